/*
 * Prints product returns on an outbound invoice form and builds the queries that feed it.
 * ImprimeTeboRuvi sets up the run and hands the shared return family a callback; for each return
 * that callback sets the number, loads the returned invoices and the remarks, prints the pages and
 * then records the number. The page class counts the item lines first, prints them through the
 * shared paginator, which calls back for page changes, and closes with the totals, carrier,
 * returned invoices and remarks. SqlItens and the line printer depend on each other: a null
 * product code marks a line that is not a product.
 */
#include "layouts/devolucao/DevolucaoTeboRuvi.h"

#include "core/U_KORVA_Texto.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

namespace korva::devolucao_teboruvi {

namespace {

using blocos_nota::Imprime;
using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;
using P = paginas_proprias::PaginaTeboRuvi;

const QString kValor = QStringLiteral("###,###,##0.00");

// The outbound form's body with the return's count on every page, a page
// that fills breaking even when it is the last.
paginador::RegraQuebra Regra(const MembroTeboRuvi& m)
{
    // Fields not set below keep the outbound form's values. With antes 24 and limite 11, the first
    // page's items start at row 25 and a continued page restarts from 24.
    paginador::RegraQuebra r = m.pagina.corpo;
    r.limite = m.limite;
    r.quebraAcima = m.limite;
    r.primeiraLinha = m.antes + 1;
    r.linhaContinuada = m.antes;
    return r;
}

// The paginator's view of one return: it receives this object and works through the four
// overrides. It holds references to the return, the form's table and the printer, so it must not
// outlive them, and its page counters serve a single return.
class PaginasTeboRuvi : public paginador::FolhaQuebra {
public:
    // The number is formatted here, once, so d.numero must already be set when the object is
    // built; the header and each stub then show the same text.
    PaginasTeboRuvi(DevolucaoEmCurso& d, const MembroTeboRuvi& m)
        : m_d(d), m_m(m), m_p(m.pagina), m_rd(d.rd), m_regra(Regra(m)),
          m_numero(FormatFloat(QStringLiteral("000000"), d.numero))
    {
    }

    void Imprime(db::Dataset& notas, db::Dataset* observacoes)
    {
        // The order matters: Itens works out m_paginas, which UltimaPagina needs for its page
        // mark, and the closing blocks belong to the page where the items ended.
        ImprimeCabecalhoNota();
        Itens();
        UltimaPagina(notas, observacoes);
    }

    void Imp(int linha, int coluna, const QString& texto) override { m_rd.Imp(linha, coluna, texto); }
    void Novapagina() override { m_rd.Novapagina(); }

    void ImprimeCabecalhoNota() override
    {
        // Person type "E" has neither tax number nor state registration to show, so the header
        // prints a zeroed number and "ISENTO" whatever the row holds.
        const QString pessoa = T("TIPO_PESSOA");
        const bool isento = pessoa == QLatin1String("E");
        // Trimmed before the dot goes in after the first digit, so "1202" becomes "1.202"; a
        // leading blank would otherwise take the digit's place.
        const QString cfop = T("CODIGO_NATUREZA_OPERACAO").trimmed();
        // Each text is paired with the index of its cell in the form's table, so the order here
        // sets only the printing order, not the position.
        const std::pair<int, QString> campos[] = {
            {P::Xx, QStringLiteral("XX")},
            {P::Numero, m_numero},
            {P::Natureza, T("DESCRICAO_NATUREZA_OPERACAO").left(40)},
            {P::Cfop, cfop.left(1) + u'.' + cfop.mid(1, 15)},
            {P::Cliente, T("RAZAO_SOCIAL_CLIENTE")},
            {P::Documento, isento ? QStringLiteral("00.000.000/0000-00")
                                  : familia_nota_saida::DocumentoCliente(pessoa, T("CGC_CLIENTE"))},
            {P::Emissao, T("DATA_EMISSAO")},
            {P::Endereco, T("ENDERECO_CLIENTE")},
            {P::Bairro, T("BAIRRO_CLIENTE")},
            {P::Cep, T("CEP_CLIENTE")},
            {P::Saida, T("DATA_ENTRADA")},
            {P::Cidade, T("CIDADE_CLIENTE")},
            {P::Fone, T("FONE_CLIENTE")},
            {P::Uf, T("UF_CLIENTE")},
            {P::Inscricao, isento ? QStringLiteral("ISENTO") : T("INSCRICAO_ESTADUAL_CLIENTE")}};
        for (const auto& [k, texto] : campos)
            Campo(m_p.cabecalho[k], texto);
    }

    // A continued page: the authorisation over the carried label's cells,
    // the page mark and the stub.
    void AnulaTotais() override
    {
        // Counted before the mark is made, so the first continued page is number 1. The last page
        // does not pass through here for its mark.
        ++m_pagina;
        Campo(m_p.autorizada, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        blocos_nota::Imprime(m_rd, m_p.folha, Marca(m_pagina, true));
        Canhoto();
    }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }

    void Campo(const paginas_proprias::Campo& c, const QString& texto)
    {
        // A width of zero or less means the cell has no limit and the text goes out whole.
        blocos_nota::Imprime(m_rd, c.p, c.largura > 0 ? texto.left(c.largura) : texto, c.fontes);
    }

    QString Marca(int pagina, bool continua) const
    {
        // Forms without numeric marks use the shared wording, which is told whether the page
        // continues. The numeric form ignores that flag: page 2 of 3 gives "02 / 03".
        if (!m_p.marcaNumeros)
            return paginador::MarcaFolha(pagina, m_paginas, continua);
        return FormatFloat(QStringLiteral("00"), pagina) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), m_paginas);
    }

    // The stub belongs to each sheet, so both the continued page and the last page print it, with
    // the whole return's total rather than the page's.
    void Canhoto()
    {
        Campo(m_p.stubCliente, T("RAZAO_SOCIAL_CLIENTE"));
        Campo(m_p.stubValor, Valor(Numero(m_d.devolucao, "VALOR_TOTAL"), QStringLiteral("#0.00"), 10));
        Campo(m_p.stubNumero, m_numero);
    }

    void Linha(db::Dataset& i, int r)
    {
        // Column 0 in the table means the form lacks that cell, so one routine serves forms with
        // different columns.
        const auto imp = [&](int coluna, const QString& texto) {
            if (coluna > 0)
                blocos_nota::Imprime(m_rd, {r, coluna}, texto, m_p.fonteItem);
        };
        // The discount and SUFRAMA lines of SqlItens come with a null product code. They get a
        // longer description, up to 50 characters, and no code, weight, quantity, unit price or
        // rate.
        const bool produto = !Nulo(i, "CODIGO_PRODUTO");
        const QString unidade = Texto(i, "CODIGO_UNIDADE_MEDIDA");
        const bool kg = unidade == QLatin1String("KG");
        const QString descricao = Texto(i, "DESCRICAO_PRODUTO");
        if (produto) {
            imp(m_p.colCodigo, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5));
            // Where weight and quantity share one column, a "KG" product shows only its weight
            // there; descricaoKg keeps the quantity visible by adding it to a description cut at
            // 20 characters.
            imp(m_p.colDescricao, m_p.descricaoKg && kg ? descricao.left(20) + QStringLiteral(" - ") +
                                                              FormatFloat(QStringLiteral("00#.###"), Numero(i, "QUANTIDADE"))
                                                        : descricao.left(m_p.larguraDescricao));
        } else {
            imp(m_p.colDescricao, descricao.left(50));
        }
        imp(m_p.colNatureza, Texto(i, "CODIGO_NATUREZA_OPERACAO").left(25));
        imp(m_p.colClassificacao, Texto(i, "CLASSIFICACAO_FISCAL").left(4));
        imp(m_p.colSituacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        imp(m_p.colUnidade, unidade.left(2));
        const QString mascara = QStringLiteral("##,###.000");
        if (produto) {
            // One column: the weight for "KG", else the quantity.
            if (m_p.colPeso == m_p.colQuantidade) {
                imp(m_p.colPeso, Valor(Numero(i, kg ? "PESO" : "QUANTIDADE"), mascara, 12));
            } else {
                imp(m_p.colPeso, Valor(Numero(i, "PESO"), mascara, 12));
                imp(m_p.colQuantidade, Valor(Numero(i, "QUANTIDADE"), mascara, 12));
            }
            imp(m_p.colUnitario, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 9));
        }
        // A discount line carries its amount here and is printed; the SUFRAMA line's amount is
        // null, and the test leaves its cell blank instead of showing a zero.
        if (produto || !Nulo(i, "VALOR_TOTAL_PRODUTO"))
            imp(m_p.colTotal, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
        // The rate is left out when the return's client has a SUFRAMA code. That column is in the
        // returns query because ImprimeTeboRuvi asks for it.
        if (produto && T("SUFRAMA").isEmpty())
            imp(m_p.colAliquota, FormatFloat(QStringLiteral("#0"), Numero(i, "ALIQUOTA_ICMS")));
    }

    void Itens()
    {
        db::Dataset& i = m_d.itens;
        paginador::EstadoPagina& e = m_estado;
        // A first pass only counts, because the page total must be known before the first page
        // mark is printed.
        for (i.first(); !i.eof(); i.next())
            e.LinhasItens += 1;
        // Discount and SUFRAMA lines count like products: with limite 11, 22 lines make 2 pages.
        // No lines give 0 pages, the loop below does not run and the last page gets no mark.
        m_paginas = int(std::ceil(e.LinhasItens / m_m.limite));
        e.PaginasRestantes = m_paginas;
        e.LinhaAtual = m_m.antes;
        for (i.first(); !i.eof(); i.next()) {
            // Opening comes before the line is drawn because it settles the row in LinhaAtual that
            // Linha prints on.
            paginador::AbreLinhaItens(e, m_regra, *this);
            e.ItensNaPagina += 1;
            Linha(i, e.LinhaAtual);
            // Added before the page is closed, so a break right after this line already finds its
            // amount in the carried total.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            paginador::FechaPaginaItens(e, m_regra, *this);
        }
    }

    void UltimaPagina(db::Dataset& notas, db::Dataset* observacoes)
    {
        // The amounts come from the return's own row, not from the sum of the item lines.
        const auto v = [&](const char* campo) { return Valor(Numero(m_d.devolucao, campo), kValor, 10); };
        const QString totais[] = {v("BASE_ICMS"),           v("IMPOSTO_ICMS"),    v("TOTAL_PRODUTOS"), v("FRETE"),
                                  v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL")};
        // Matched by position with the form's table: cell 0 is the ICMS base and cell 6 the grand
        // total. A change in the order of either list moves amounts into the wrong boxes.
        for (int k = 0; k < 7; ++k)
            blocos_nota::Imprime(m_rd, m_p.totais[k], totais[k]);
        const QString transporte[] = {T("RAZAO_SOCIAL_TRANSPORTADORA"),
                                      T("TIPO_FRETE"),
                                      T("PLACA_VEICULO"),
                                      DocumentoTransportadora(T("CGC_TRANSPORTADORA")),
                                      T("ENDERECO_TRANSPORTADORA"),
                                      T("CIDADE_TRANSPORTADORA"),
                                      T("UF_TRANSPORTADORA"),
                                      T("INSCRICAO_ESTADUAL_TRANSP")};
        // Also matched by position, but through Campo, so long carrier names and addresses are cut
        // to their cells.
        for (int k = 0; k < 8; ++k)
            Campo(m_p.transporte[k], transporte[k]);
        const QString peso = QStringLiteral("###.00");
        blocos_nota::Imprime(m_rd, m_p.volumes[0], T("QUANTIDADE_VOLUMES"));
        blocos_nota::Imprime(m_rd, m_p.volumes[1], T("ESPECIE_VOLUMES"));
        // The gross weight is printed only for person type "E"; the net weight below is printed
        // for all.
        if (T("TIPO_PESSOA") == QLatin1String("E"))
            blocos_nota::Imprime(m_rd, m_p.volumes[3], Valor(Numero(m_d.devolucao, "PESO_BRUTO"), peso, 10));
        blocos_nota::Imprime(m_rd, m_p.volumes[4], Valor(Numero(m_d.devolucao, "PESO_LIQUIDO"), peso, 10));
        // A return that fits one page carries no mark. m_pagina counts only continued pages, so
        // the last page uses m_paginas as both its number and the total.
        if (m_paginas > 1)
            blocos_nota::Imprime(m_rd, m_p.folha, Marca(m_paginas, false));
        devolucao_uma_pagina::ImprimeNotasDevolvidas(m_rd, notas, m_m.notas);
        if (observacoes) {
            // From the row after the listed invoices, one row further down.
            const int listadas = std::min(notas.recordCount(), m_m.notas.maximo);
            // The count is capped at what the block can list, so the remarks follow the rows in
            // use. With the block's heading at row 50, no invoices give row 51 and three give row
            // 55.
            int linha = listadas == 0 ? m_m.notas.cabecalho + 1 : m_m.notas.cabecalho + listadas + 2;
            // Remarks are printed only when the products' total differs from the ICMS base. Each
            // remark starts at the row the previous one returned, so they do not overlap.
            if (Numero(m_d.devolucao, "TOTAL_PRODUTOS") != Numero(m_d.devolucao, "BASE_ICMS"))
                for (observacoes->first(); !observacoes->eof(); observacoes->next())
                    linha = paginas_proprias::Fatias(m_rd, Texto(*observacoes, "OBSERVACAO"), linha, 70, 2,
                                                     TFontes{TFonte::comp17});
        }
        Canhoto();
    }

    DevolucaoEmCurso& m_d;
    const MembroTeboRuvi& m_m;
    const P& m_p;
    TRDprint& m_rd;
    const paginador::RegraQuebra m_regra;
    const QString m_numero;
    paginador::EstadoPagina m_estado;
    int m_paginas = 0, m_pagina = 0;
};

// The ICMS rules' remarks of the invoice's products.
QStringList SqlObservacoes()
{
    // The client's region and the order's category select the ICMS rule of each product. DISTINCT
    // compares the shortened text without carriage returns, so products sharing a remark print it
    // once.
    return {QStringLiteral(" SELECT DISTINCT (REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO"),
            QStringLiteral("  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO"),
            QStringLiteral("  JOIN KORVA_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
            QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("  JOIN KORVA_VEN.PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
            QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE"),
            QStringLiteral("  JOIN KORVA_MAT.ESTADO ON ESTADO.UF = CLIENTE.UF"),
            QStringLiteral("  JOIN KORVA_VEN.ITEM_GRUPO_ICMS ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
            QStringLiteral("      AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
            QStringLiteral("      AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL")};
}

} // namespace

QString DocumentoTransportadora(const QString& cgc)
{
    // An empty text also leaves here unchanged, as it holds no digit.
    if (cgc == QLatin1String(".") || !cgc.contains(QRegularExpression(QStringLiteral("\\d"))))
        return cgc;
    // FormataCNPJ works on a copy, so the caller's text stays as it was.
    QString numero = cgc;
    return FormataCNPJ(numero);
}

QStringList SqlItens(bool ordena)
{
    const QStringList frame = familia_nota_devolucao::SqlItens();
    // Reuses the family's joins from FROM onwards under a new column list. The searched texts must
    // match the family's lines exactly, here and for WHERE below; otherwise indexOf gives -1 and
    // the pieces are joined in the wrong places.
    QStringList juncoes = frame.mid(frame.indexOf(QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM")));
    juncoes.removeLast(); // its order
    const qsizetype onde = juncoes.indexOf(QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"));
    // The order item that billed the product, the rule's nature and the
    // product's classification, when it has one.
    const QStringList pedido{
        QStringLiteral("  JOIN KORVA_VEN.ITEM_PEDIDO ON ITEM_PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("      AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO ="),
        QStringLiteral("          NVL(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO, ITEM_PEDIDO.SEQUENCIAL_PRODUTO)"),
        QStringLiteral("  JOIN KORVA_MAT.NATUREZA_OPERACAO NA ON NA.CODIGO_NATUREZA_OPERACAO = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL")};
    // The extra joins must stand before WHERE, and the column list below depends on them for
    // ITEM_PEDIDO, NA and CF.
    juncoes = juncoes.mid(0, onde) + pedido + juncoes.mid(onde);
    // Column 11 is the product code: the products by it, the other lines last.
    QStringList sql{
        QStringLiteral("SELECT DISTINCT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.PESO,"),
        QStringLiteral("       CASE WHEN NVL(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, PRODUTO.CODIGO_UNIDADE_MEDIDA) = 'KG'"),
        QStringLiteral("            THEN DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO"),
        QStringLiteral("            ELSE DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO, PRODUTO.CODIGO_PRODUTO,"),
        QStringLiteral("       NVL(ITEM_PEDIDO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,"),
        QStringLiteral("       NVL(ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       CASE WHEN MOD(NA.CODIGO_NATUREZA_REVERSA * 10, 10) = 0 THEN TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999')"),
        QStringLiteral("            ELSE TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999.9') END CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS")};
    sql << juncoes;
    // Both added selects must keep the 20 columns of the first one in the same order, with NULL in
    // column 11 for Linha to recognise them. Discounts of type 'ES' are left out; the SUFRAMA line
    // needs an order category that checks it and a code still valid on the invoice's issue date.
    sql << QStringList{
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, NSD.VALOR, 0, 0, 0, NULL,"),
        QStringLiteral("       concat(DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ',"),
        QStringLiteral("                     'SF', 'DESCONTO DE '),"),
        QStringLiteral("              TRIM(concat(TO_CHAR(NSD.PERCENTUAL, '990.00'), '% ',"),
        QStringLiteral("                          CASE WHEN NSD.TIPO = 'SF' THEN '(Art. 84 do anexo I do RICMS)' END))),"),
        QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0"),
        QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO NSD"),
        QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NSD.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE NSD.TIPO <> 'ES' AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, NULL, concat('Cod. Suframa: ', CLIENTE.SUFRAMA),"),
        QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0"),
        QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_VEN.PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN KORVA_VEN.CATEGORIA_PEDIDO ON CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA = 1"),
        QStringLiteral("   AND CLIENTE.SUFRAMA IS NOT NULL AND CLIENTE.DATA_VALIDADE_SUFRAMA >= NOTA_SAIDA.DATA_EMISSAO")};
    // The numbers are positions in the select list and apply to the whole union, so a column
    // inserted before the product code would change the sort.
    if (ordena)
        sql << QStringLiteral(" ORDER BY 11, 1 ");
    return sql;
}

void ImprimeDevolucao(DevolucaoEmCurso& d, const MembroTeboRuvi& m, db::Dataset& notas, db::Dataset* observacoes)
{
    // The page object lives only for this statement, so each return starts with fresh counters and
    // carried total.
    PaginasTeboRuvi(d, m).Imprime(notas, observacoes);
}

void ImprimeTeboRuvi(QObject* owner, TRDprint* rd, const MembroTeboRuvi& m)
{
    // A single query serves all returns of the run; it is created with owner and not deleted here.
    auto* notas = new db::Query(owner);
    notas->setSql(devolucao_uma_pagina::SqlNotasDevolvidas(QString()));
    if (m.confirma && !layouts::ConfirmaImpressao())
        return;
    // The preview is only ever switched on: with m.preview false, the printer keeps the setting it
    // came with.
    if (m.preview)
        rd->OpcoesPreview.Preview = true;
    devolucao_uma_pagina::FormularioUmaPagina consulta{};
    consulta.hora = false;
    consulta.substituicao = false;
    // Linha reads SUFRAMA from the return's row to decide on the ICMS rate, so this column must
    // stay in the query.
    consulta.colunasDevolucao = {QStringLiteral("CLIENTE.SUFRAMA"), QStringLiteral("CLIENTE.DATA_VALIDADE_SUFRAMA")};
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = m.pagina.linhas;
    membro.colunas = m.pagina.colunas;
    membro.lpp = m.pagina.lpp;
    membro.fonte = m.pagina.fonte;
    membro.setup = true;
    membro.numeraNoMembro = true;
    membro.devolucoes = [owner, consulta](db::Query& devolucoes) {
        devolucao_uma_pagina::PreparaDevolucoes(owner, devolucoes, consulta);
    };
    membro.itens = SqlItens(m.ordena);
    // Captures the locals by reference, so it may be called only while ImprimeDevolucoes below is
    // running.
    membro.imprime = [&](DevolucaoEmCurso& d) {
        // Set before anything is printed, because the page object formats it on creation and the
        // same number is recorded afterwards.
        d.numero = Numero(d.devolucao, "NOTA_ENTRADA");
        // Closed and reopened so that the new key takes effect for this return.
        notas->close();
        notas->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
        notas->open();
        std::unique_ptr<db::Query> observacoes;
        if (m.observacoes) {
            // Moves to the first line to read its invoice; Itens rewinds before its own passes, so
            // the moved cursor does no harm. A return without lines looks up key 0.
            d.itens.first();
            observacoes = std::make_unique<db::Query>();
            observacoes->setSql(SqlObservacoes());
            observacoes->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
                .setAsFloat(d.itens.eof() ? 0 : Numero(d.itens, "SEQUENCIAL_NOTA_SAIDA"));
            observacoes->open();
        }
        // Without the remarks option the pointer is null, and the last page skips that block.
        ImprimeDevolucao(d, m, *notas, observacoes.get());
        // Comes after the pages, so the number is recorded only once this return has gone through
        // printing.
        familia_nota_devolucao::GravaPelaEntrada(d.devolucao, d.numero, QString());
    };
    familia_nota_devolucao::ImprimeDevolucoes(owner, *rd, membro);
}

} // namespace korva::devolucao_teboruvi
