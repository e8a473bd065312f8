/*
 * Composes whole invoices from a table of positions, PaginaTeboRuvi, on a job that is already
 * open. FormularioTeboRuvi wraps the table as a form whose paginaPropria calls ImprimeTeboRuvi for
 * each invoice. That routine prints the header and due dates, then sends the item rows through a
 * PaginadorTransporte, whose page breaks come back through Saida to finish one page and head the
 * next. Tax line, totals, carrier and classification codes follow the body, so they land on the
 * last page. Folha carries the invoice's state, and its page count must be known before the body
 * starts, because the marks of the earlier pages print it.
 */
#include "layouts/outbound/PaginasProprias.h"

#include "core/RepasseImpressao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <algorithm>
#include <cmath>

namespace korva::paginas_proprias {

using namespace familia_nota_saida;
using P = PaginaTeboRuvi;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kMedida = QStringLiteral("##,###.000");

QString Alinhado(double valor, const QString& mascara, int largura)
{
    // Filling on the left lines up the last digits of amounts printed below each other.
    return PreencheEsquerda(FormatFloat(mascara, valor), largura);
}

void Poe(TRDprint& rd, const Campo& c, const QString& texto)
{
    // A width of 0 prints the text whole; a positive one cuts it but does not pad it.
    Imprime(rd, c.p, c.largura > 0 ? texto.left(c.largura) : texto, c.fontes);
}

// One invoice on its job: its table, its pages and where the body stands.
struct Folha {
    const PaginaTeboRuvi& p;
    TRepasseImpressao& f;
    TRDprint& rd;
    db::Query& nota;
    QString numero;
    // Stays 0 until ImprimeTeboRuvi has opened the items. The members above it are mostly
    // references, so a Folha must not outlive the call that built it.
    int paginas = 0;
};

// First and continuing pages share this header; primeira only decides the hour, which later pages
// show when horaContinua is set.
void Cabecalho(Folha& n, bool primeira)
{
    const auto& c = n.p.cabecalho;
    db::Query& nota = n.nota;
    Poe(n.rd, c[P::Xx], QStringLiteral("XX"));
    Poe(n.rd, c[P::Numero], n.numero);
    Poe(n.rd, c[P::Natureza], Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    const QString cfop = Texto(nota, "CODIGO_NATUREZA_OPERACAO").trimmed();
    // Puts a point after the first digit: "5102" prints as "5.102".
    Poe(n.rd, c[P::Cfop], cfop.left(1) + u'.' + cfop.mid(1, 15));
    Poe(n.rd, c[P::Cliente], Texto(nota, "NOME_CLIENTE"));
    const QString pessoa = Texto(nota, "TIPO_PESSOA");
    // Person kind "E" replaces both the tax number and the state registration with fixed texts,
    // whatever the customer's record holds.
    const bool estrangeiro = pessoa == QLatin1String("E");
    Poe(n.rd, c[P::Documento],
        estrangeiro ? QStringLiteral("00.000.000/0000-00") : DocumentoCliente(pessoa, Texto(nota, "CGC_CLIENTE")));
    const std::pair<int, const char*> campos[] = {{P::Emissao, "DATA_EMISSAO"}, {P::Endereco, "ENDERECO_CLIENTE"},
                                                  {P::Bairro, "BAIRRO_CLIENTE"}, {P::Cep, "CEP_CLIENTE"},
                                                  {P::Saida, "DATA_SAIDA"},      {P::Cidade, "CIDADE_CLIENTE"},
                                                  {P::Fone, "FONE_CLIENTE"},     {P::Uf, "UF_CLIENTE"}};
    for (const auto& [k, campo] : campos)
        Poe(n.rd, c[k], Texto(nota, campo));
    Poe(n.rd, c[P::Inscricao], estrangeiro ? QStringLiteral("ISENTO") : Texto(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The time is asked for again on each page that shows it, so the pages of one invoice may
    // differ by some seconds.
    if (primeira || n.p.horaContinua)
        Poe(n.rd, c[P::Hora], DataServidor().toString(QStringLiteral("HH:mm:ss")));
}

QString Marca(const Folha& n, int pagina, bool continua)
{
    // With marcaNumeros the second of three pages reads "02 / 03" and continua plays no part;
    // otherwise the paginator words the mark and needs to know whether another page follows.
    if (!n.p.marcaNumeros)
        return paginador::MarcaFolha(pagina, n.paginas, continua);
    return FormatFloat(QStringLiteral("00"), pagina) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), n.paginas);
}

void Stub(Folha& n)
{
    // Printed once per page: Saida calls it before each break, ImprimeTeboRuvi at the end for the
    // last page. The amount is the invoice's total on every page, not the page's own.
    const PaginaTeboRuvi& p = n.p;
    Poe(n.rd, p.stubCliente, Texto(n.nota, p.nomeStub));
    Poe(n.rd, p.stubValor, Alinhado(Numero(n.nota, "VALOR_TOTAL"), QStringLiteral("#0.00"), 10));
    Poe(n.rd, p.stubPlaca, Texto(n.nota, "PLACA_VEICULO"));
    Poe(n.rd, p.stubNumero, n.numero);
}

const QString kAutorizada = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

// The paginator on the invoice's job: after the void marks, the
// authorisation line (over the carry line's label on its row), the mark and
// the stub; the next page's header without the first page's rows.
class Saida : public paginador::SaidaPaginada {
public:
    explicit Saida(Folha& n) : m_n(n) {}
    // The carry lines in comp12, the void marks in the default font.
    void Imp(int linha, int coluna, const QString& texto) override
    {
        // The paginator hands over only a place and a text, so a void mark is known by its exact
        // row and column in the form's own list. A carry line set to the same place would take the
        // default font too.
        const auto& marcas = m_n.p.corpo.anulacao;
        const bool marca = std::any_of(marcas.begin(), marcas.end(), [&](const paginador::Marca& m) {
            return m.linha == linha && m.coluna == coluna;
        });
        Imprime(m_n.rd, {linha, coluna}, texto, marca ? TFontes{} : TFontes{TFonte::comp12});
    }
    void Novapagina() override
    {
        // Counts the pages that end in a break. For an invoice of three pages it marks 1 and 2
        // here, and ImprimeTeboRuvi marks the third. Everything for the page being left must be
        // printed before the job moves on.
        ++m_pagina;
        Poe(m_n.rd, m_n.p.autorizada, kAutorizada);
        Imprime(m_n.rd, m_n.p.folha, Marca(m_n, m_pagina, true));
        Stub(m_n);
        m_n.rd.Novapagina();
    }
    void Cabecalho() override { paginas_proprias::Cabecalho(m_n, false); }

private:
    Folha& m_n;
    int m_pagina = 0;
};

void Fatura(Folha& n, NotaEmCurso& emCurso)
{
    const PaginaTeboRuvi& p = n.p;
    db::Query& fatura = AbreFatura(emCurso);
    // The due dates fill a row and then go on below. With porLinhaFatura at 3 the fifth one has k
    // = 4, so it takes the second row and position 1. The divisor must be at least 1 and no larger
    // than the two column lists.
    for (int k = 0; !fatura.eof(); fatura.next(), ++k) {
        const int linha = p.linhaFatura + k / p.porLinhaFatura, posicao = k % p.porLinhaFatura;
        n.rd.Imp(linha, p.colVencimento[posicao], Texto(fatura, "DATA_VENCIMENTO"));
        n.rd.Imp(linha, p.colValor[posicao], Alinhado(Numero(fatura, "VALOR"), kValor, 10));
    }
    fatura.close();
}

void Produto(const PaginaTeboRuvi& p, TRDprint& rd, int linha, db::Query& item, bool suframa)
{
    // A column of 0 leaves its field out, which is how a form drops what it has no room for.
    const auto poe = [&](int coluna, const QString& texto) {
        if (coluna > 0)
            Imprime(rd, {linha, coluna}, texto, p.fonteItem);
    };
    const bool kg = Texto(item, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
    const QString descricao = Texto(item, "DESCRICAO");
    poe(p.colCodigo, CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5));
    // For goods by the kilo the quantity joins the description, which is cut to 20 characters
    // instead of larguraDescricao to make room for it.
    poe(p.colDescricao, p.descricaoKg && kg ? descricao.left(20) + QStringLiteral(" - ") +
                                                  FormatFloat(QStringLiteral("00#.###"), Numero(item, "QUANTIDADE"))
                                            : descricao.left(p.larguraDescricao));
    poe(p.colNatureza, Texto(item, "CODIGO_NATUREZA_OPERACAO").left(25));
    poe(p.colClassificacao, Texto(item, "CODIGO_CLASSIFICACAO").left(4));
    poe(p.colSituacao, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
    poe(p.colUnidade, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3));
    // When weight and quantity share a column only one may print, or they would overlap: the net
    // weight for KG, the quantity for other units. With separate columns both print.
    if (p.colPeso == p.colQuantidade) {
        poe(p.colPeso, Alinhado(Numero(item, kg ? "PESO_LIQUIDO" : "QUANTIDADE"), kMedida, 12));
    } else {
        poe(p.colPeso, Alinhado(Numero(item, "PESO_LIQUIDO"), kMedida, 12));
        poe(p.colQuantidade, Alinhado(Numero(item, "QUANTIDADE"), kMedida, 12));
    }
    poe(p.colUnitario, Alinhado(Numero(item, "VALOR_UNITARIO"), kValor, 9));
    poe(p.colTotal, Alinhado(Numero(item, "TOTAL_ITEM"), kValor, 10));
    // Under the SUFRAMA exemption the rate stays blank instead of showing a figure.
    if (!suframa)
        poe(p.colAliquota, Alinhado(Numero(item, "ALIQUOTA_ICMS"), QStringLiteral("#0"), 2));
}

// The item rows over their pages; the load's seal row only on its first
// invoice, taking its row either way.
void Corpo(Folha& n, db::Query& item, bool suframa)
{
    const PaginaTeboRuvi& p = n.p;
    // The invoice with the lowest order of its load is the one that shows the seal row.
    const bool primeiraDaCarga = Numero(n.nota, "ORDEM_CARREGAMENTO") == Numero(n.nota, "MENOR_ORDEM_CARREGAMENTO");
    Saida saida(n);
    // The paginator calls back into saida, which is therefore declared first and destroyed last.
    paginador::PaginadorTransporte corpo(p.corpo, saida);
    corpo.Inicia();
    for (item.first(); !item.eof(); item.next()) {
        const double total = Numero(item, "TOTAL_ITEM");
        // Taken before the kind of row is known, so every record uses a line and adds its total to
        // the carried sum. The seal row skipped below depends on this order, and so does the page
        // count, which is made from the number of records.
        const int linha = corpo.LinhaComValor(total);
        // A record with a product code is a product row; without one it is a body note if it has
        // that text, and otherwise a plain text row, with TIPO 3 as the seal.
        if (!Nulo(item, "CODIGO_PRODUTO")) {
            Produto(p, n.rd, linha, item, suframa);
        } else if (!Nulo(item, "OBSERVACAO_CORPO")) {
            Imprime(n.rd, {linha, p.colCorpo}, UmaLinha(Texto(item, "OBSERVACAO_CORPO")), p.fonteCorpo);
            if (Numero(item, "DESCONTO_SUFRAMA") != 0)
                Imprime(n.rd, {linha, p.colTotalTexto}, Alinhado(Numero(item, "DESCONTO_SUFRAMA"), kValor, 10),
                        p.fonteDesconto);
        } else {
            const bool lacre = Numero(item, "TIPO") == 3;
            if (lacre && !primeiraDaCarga)
                continue;
            Imprime(n.rd, {linha, lacre ? p.colSelo : p.colTexto}, Texto(item, "DESCRICAO").left(40), p.fonteItem);
            // A text row shows an amount only when it has a positive one.
            if (total > 0)
                Imprime(n.rd, {linha, p.colTotalTexto}, Alinhado(total, kValor, 10), p.fonteItem);
        }
    }
    corpo.Termina();
}

// The ICMS discount of a sale to a public body, or the reduced bases by rate.
void LinhaImposto(Folha& n, double sequencial)
{
    const int linha = n.p.linhaImposto;
    // The two cases exclude each other: a sale to a public body returns here even when it has no
    // discount to show.
    if (Numero(n.nota, "VENDA_ORGAO_PUBLICO") != 0) {
        // Each item is rounded before the sum. A base of 1000.00 with a reduction of 20 and a rate
        // of 18 gives 1000 - 200 = 800, and 18% of that is 144.00.
        const auto q = ConsultaAberta(
            {QStringLiteral(" SELECT SUM(V.VALOR_ICMS) VALOR_ICMS"), QStringLiteral("   FROM ("),
             QStringLiteral("          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) "
                            "* (IG.ALIQUOTA_ICMS / 100 )),2) VALOR_ICMS"),
             QStringLiteral("            FROM KORVA_VEN.ITEM_GRUPO_ICMS IG,   "),
             QStringLiteral("                 KORVA_MAT.ESTADO ES,            "),
             QStringLiteral("                 KORVA_MAT.ITEM_SAIDA_PRODUTO IP,"),
             QStringLiteral("                 KORVA_MAT.NOTA_SAIDA NS,        "),
             QStringLiteral("                 KORVA_VEN.PEDIDO PE,            "),
             QStringLiteral("                 KORVA_FIN.CLIENTE CL,           "),
             QStringLiteral("                 KORVA_VEN.PRODUTO PR            "),
             QStringLiteral("           WHERE IP.SEQUENCIAL_NOTA_SAIDA       = :sequencial_nota_saida         "),
             QStringLiteral("             AND PR.SEQUENCIAL_PRODUTO          = IP.SEQUENCIAL_PRODUTO          "),
             QStringLiteral("             AND NS.SEQUENCIAL_NOTA_SAIDA       = IP.SEQUENCIAL_NOTA_SAIDA       "),
             QStringLiteral("             AND ES.UF                          = CL.UF                          "),
             QStringLiteral("             AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO "),
             QStringLiteral("             AND IG.SEQUENCIAL_GRUPO_ICMS       = PR.SEQUENCIAL_GRUPO_ICMS       "),
             QStringLiteral("             AND CL.CODIGO_CLIENTE              = NS.CODIGO_CLIENTE              "),
             QStringLiteral("             AND IG.DESTINO                     = ES.CODIGO_REGIAO_UF            "),
             QStringLiteral("             AND NS.SEQUENCIAL_PEDIDO           = PE.SEQUENCIAL_PEDIDO           "),
             QStringLiteral("             AND IG.ALIQUOTA_ICMS                > 0 "), QStringLiteral("        )V")},
            "sequencial_nota_saida", sequencial);
        // A SUM without GROUP BY yields one row even if no item matches, so isEmpty alone would
        // not hold the line back; the amount must be positive as well.
        if (!q->isEmpty() && Numero(*q, "VALOR_ICMS") > 0)
            Imprime(n.rd, {linha, 2},
                    QStringLiteral("Valor do ICMS descontado R$ ") +
                        FormatFloat(QStringLiteral("#,###,##0.00"), Numero(*q, "VALOR_ICMS")),
                    {TFonte::comp12});
        return;
    }
    // The join repeats a tax row for each matching item, and DISTINCT folds the copies before the
    // sum: one row of 500.00 on an invoice with two items counts as 500.00, not 1000.00. The label
    // comes ready from the query, as in "Base C.Reduz.12%.R$" for a rate of 12.
    const auto q = ConsultaAberta(
        {QStringLiteral(" SELECT V.ALIQUOTA,"),
         QStringLiteral("        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO, "),
         QStringLiteral("        SUM(V.BASE_CALCULO) BASE_CALCULO"), QStringLiteral("   FROM ("),
         QStringLiteral("          SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO"),
         QStringLiteral("            FROM KORVA_VEN.ITEM_GRUPO_ICMS,"), QStringLiteral("                 KORVA_MAT.ESTADO,"),
         QStringLiteral("                 KORVA_MAT.ITEM_SAIDA_PRODUTO,"), QStringLiteral("                 KORVA_MAT.NOTA_SAIDA,"),
         QStringLiteral("                 KORVA_VEN.PEDIDO,"), QStringLiteral("                 KORVA_FIN.CLIENTE,"),
         QStringLiteral("                 KORVA_VEN.PRODUTO,"), QStringLiteral("                 KORVA_FIS.TRIBUTACAO_SAIDA "),
         QStringLiteral("           WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
         QStringLiteral("             AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO "),
         QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA "),
         QStringLiteral("             AND ESTADO.UF                                   = CLIENTE.UF "),
         QStringLiteral("             AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO "),
         QStringLiteral("             AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
         QStringLiteral("             AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE "),
         QStringLiteral("             AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF "),
         QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO "),
         QStringLiteral("             AND NULLIF(RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES), '') IS NOT NULL "),
         QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
         QStringLiteral("             AND TRIBUTACAO_SAIDA.ALIQUOTA > 0 "),
         QStringLiteral("             AND ITEM_GRUPO_ICMS.REDUCAO   > 0 "),
         // The rates in order: the same print each time.
         QStringLiteral("        )V GROUP BY ALIQUOTA ORDER BY ALIQUOTA ")},
        "sequencial_nota_saida", sequencial);
    bool primeira = true;
    for (q->first(); !q->eof(); q->next(), primeira = false) {
        Imprime(n.rd, {linha, primeira ? 2 : 27}, Texto(*q, "OBSERVACAO"), {TFonte::comp17});
        Imprime(n.rd, {linha, primeira ? 15 : 40}, Alinhado(Numero(*q, "BASE_CALCULO"), kValor, 10), {TFonte::comp17});
    }
}

void Totais(Folha& n, bool freteZerado)
{
    const auto v = [&](const char* campo) { return Alinhado(Numero(n.nota, campo), kValor, 10); };
    // The order here is the order of the positions in p.totais. A waived freight prints as zero,
    // while the invoice total stays as stored and is not worked out again.
    const QString textos[7] = {v("BASE_ICMS"),
                               v("IMPOSTO_ICMS"),
                               v("TOTAL_PRODUTOS"),
                               freteZerado ? PreencheEsquerda(QStringLiteral("0,00"), 10) : v("FRETE"),
                               v("DESPESAS_ACESSORIAS"),
                               v("VALOR_TOTAL_IPI"),
                               v("VALOR_TOTAL")};
    for (int k = 0; k < 7; ++k)
        Imprime(n.rd, n.p.totais[k], textos[k]);
}

void Transporte(Folha& n)
{
    const PaginaTeboRuvi& p = n.p;
    db::Query& nota = n.nota;
    const QString inscricao = Texto(nota, "INSCRICAO_ESTADUAL_TRANSP");
    // The order must match p.transporte. A state registration stored as "0" counts as none and
    // prints blank.
    const QString textos[8] = {Texto(nota, "RAZAO_SOCIAL_TRANSPORTADORA"), Texto(nota, "TIPO_FRETE"),
                               Texto(nota, "PLACA_VEICULO"), DocumentoTransportadora(nota),
                               Texto(nota, "ENDERECO_TRANSPORTADORA"), Texto(nota, "CIDADE_TRANSPORTADORA"),
                               Texto(nota, "UF_TRANSPORTADORA"),
                               inscricao == QLatin1String("0") ? QString() : inscricao};
    for (int k = 0; k < 8; ++k)
        Poe(n.rd, p.transporte[k], textos[k]);
    const QString peso = QStringLiteral("###.00");
    Imprime(n.rd, p.volumes[0], Texto(nota, "QUANTIDADE_VOLUMES"));
    Imprime(n.rd, p.volumes[1], Texto(nota, "ESPECIE_VOLUMES"));
    Imprime(n.rd, p.volumes[2], Texto(nota, "MARCA"));
    // The gross weight appears only for a foreign customer; the net weight prints for all of them.
    if (Texto(nota, "TIPO_PESSOA") == QLatin1String("E"))
        Imprime(n.rd, p.volumes[3], Alinhado(Numero(nota, "PESO_BRUTO"), peso, 10));
    Imprime(n.rd, p.volumes[4], Alinhado(Numero(nota, "PESO_LIQUIDO"), peso, 10));
    // A form without the seller's block leaves this row at 0. The block takes two rows, and its
    // columns are fixed here rather than in the table.
    if (p.linhaVendedor > 0) {
        const TFontes c17{TFonte::comp17};
        const int l = p.linhaVendedor;
        Imprime(n.rd, {l, 13},
                QStringLiteral("Vendedor: ") + Texto(nota, "NOME_FANTASIA_REPRESENTANTE").left(30) +
                    Texto(nota, "FONE_REPRESENTANTE"),
                c17);
        Imprime(n.rd, {l + 1, 7}, Texto(nota, "NUMERO_PEDIDO"), c17);
        Imprime(n.rd, {l + 1, 28}, Texto(nota, "CODIGO_REPRESENTANTE"), c17);
        Imprime(n.rd, {l + 1, 35},
                QStringLiteral("Seq.") + FormatFloat(QStringLiteral("000"), Numero(nota, "ORDEM_CARREGAMENTO")));
    }
}

} // namespace

QString DocumentoTransportadora(db::Dataset& nota)
{
    QString cgc = Texto(nota, "CGC_TRANSPORTADORA");
    // Tested before the person type, so a lone "." comes back as it is and never reaches the CNPJ
    // or CPF formatting. A type other than J or F also returns the number as stored.
    if (cgc == QLatin1String("."))
        return cgc;
    const QString tipo = Texto(nota, "TIPO_PESSOA_TRANSP");
    if (tipo == QLatin1String("J"))
        return FormataCNPJ(cgc);
    if (tipo == QLatin1String("F"))
        return FormataCPF(cgc);
    return cgc;
}

db::Query& ObservacoesMetodoC(TRepasseImpressao& f, double sequencial)
{
    // Runs the text of Q_Observacao_MetodoC on the shared Q_Observacao. Whatever that query held
    // before is lost, and it comes back open, for the caller to read before anything else uses it.
    db::Query& obs = *f.Q_Observacao;
    obs.close();
    obs.clearSql();
    obs.setSql(f.Q_Observacao_MetodoC->sqlText());
    obs.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    obs.open();
    return obs;
}

void Classificacoes(TRDprint& rd, db::Dataset& ncm, int linha, const std::array<int, 4>& colunas, int porLinha,
                    TFontes fontes)
{
    int k = 0;
    // Stops after eight codes. With four to a row the sixth has k = 5 and goes one row down, in
    // the second column. porLinha must lie between 1 and 4, the size of colunas.
    for (ncm.first(); !ncm.eof() && k < 8; ncm.next(), ++k)
        Imprime(rd, {linha + k / porLinha, colunas[k % porLinha]},
                Texto(ncm, "Codigo_Classificacao") + u'-' + Texto(ncm, "Classificacao_Fiscal"), fontes);
}

int Fatias(TRDprint& rd, const QString& texto, int linha, int largura, int coluna, TFontes fontes)
{
    // Joined into one line first, so the slices are cut by width alone. With a width of 70, a text
    // of 160 characters gives rows of 70, 70 and 20; anything past three slices is not printed.
    // The result is the next free row, unchanged for an empty text.
    const QString umaLinha = UmaLinha(texto);
    for (int k = 0; k < 3; ++k) {
        const QString fatia = umaLinha.mid(k * largura, largura);
        if (!fatia.isEmpty())
            Imprime(rd, {linha++, coluna}, fatia, fontes);
    }
    return linha;
}

paginador::RegraQuebra CorpoTransportado(int primeiraLinha, int limite)
{
    paginador::RegraQuebra r;
    r.primeiraLinha = primeiraLinha;
    r.limite = limite;
    r.umaMenosAposTransporte = false;
    r.quebraNoFim = false;
    const QString pontos(43, u'.');
    r.colunaTransportar = r.colunaTransporte = 8;
    // Label and amount add up to the same length in both carry lines, 58 + 9 and 57 + 10, both 67.
    // Changing one of the four values means changing its partner.
    r.rotuloTransportar = QStringLiteral("A TRANSPORTAR") + pontos + QStringLiteral("  ");
    r.rotuloTransporte = QStringLiteral("DE TRANSPORTE") + pontos + u' ';
    r.larguraTransportar = 9;
    r.larguraTransporte = 10;
    return r;
}

familia_nota_saida::PaginaNumeroGravado FormularioTeboRuvi(const PaginaTeboRuvi& p)
{
    familia_nota_saida::PaginaNumeroGravado f;
    f.linhas = p.linhas;
    f.colunas = p.colunas;
    f.lpp = p.lpp;
    f.fonte = p.fonte;
    f.portaPorTipo = p.portaPorTipo;
    f.setupAposAbrir = true;
    f.preview = true;
    f.serieUmSemControle = true;
    f.soNaoImpressa = true;
    // The table is captured by reference, so it must live as long as the returned form is in use;
    // a temporary passed in would leave the function reading a dead object.
    f.paginaPropria = [&p](TRepasseImpressao& form, TRDprint& rd, db::Query& nota, const QString& numero) {
        ImprimeTeboRuvi(form, rd, nota, numero, p);
    };
    return f;
}

// Composes one invoice and neither opens nor closes the job; that is left to the caller.
void ImprimeTeboRuvi(TRepasseImpressao& f, TRDprint& rd, db::Query& nota, const QString& numero,
                     const PaginaTeboRuvi& p)
{
    const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    Folha n{p, f, rd, nota, numero};
    Cabecalho(n, true);
    // Worked out once, so the item rows and the later queries on the invoice go by the same
    // answer.
    const bool suframa = IsencaoSuframa(nota, ValidadeSuframa::PeloDia);
    if (Numero(*f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        Imprime(rd, p.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"));
    NotaEmCurso emCurso{f, rd, nota, numero, suframa};
    Fatura(n, emCurso);

    db::Query& item = *f.Q_Item_Nota;
    // Q_Item_Nota is shared between forms, so its statement is set again for each invoice before
    // the key is bound.
    item.close();
    item.setSql((p.itensGeral ? f.Q_Item_Nota_Geral : f.Q_Item_Nota_TeboRuvi)->sql());
    item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    item.open();
    // The cast keeps the fraction that ceil needs: 45 records at 20 to a page give 2.25 and so 3
    // pages, where whole division would give 2. Exactly 40 give 2, and an invoice without items
    // gives 0, treated below as a single page. The count takes every page to hold limite rows; a
    // body rule that gave later pages fewer would print a wrong total.
    n.paginas = int(std::ceil(double(item.recordCount()) / p.corpo.limite));
    Corpo(n, item, suframa);
    QString tipoFrete;
    if (!item.isEmpty()) {
        // Corpo leaves the query past its end, so it is moved back. The freight type comes from
        // the last record, and stays empty when that is a note or a seal.
        item.last();
        if (!Nulo(item, "CODIGO_PRODUTO"))
            tipoFrete = Texto(item, "TIPO_FRETE");
    }

    int linha = p.linhaImposto;
    if (p.linhaImposto > 0)
        LinhaImposto(n, sequencial);
    // From here linha is the next free row. It moves on whether or not the tax line printed
    // anything, so with linhaImposto at 60 the observations start at 61.
    ++linha;
    if (p.observacoes) {
        db::Query& obs = ObservacoesMetodoC(f, sequencial);
        // The observations are printed only when the products' total differs from the ICMS base.
        if (Numero(nota, "TOTAL_PRODUTOS") != Numero(nota, "BASE_ICMS"))
            for (obs.first(); !obs.eof(); obs.next())
                linha = Fatias(rd, Texto(obs, "OBSERVACAO"), linha, 70, 2, {TFonte::comp17});
    }
    // Saida has put this line on the earlier pages; here the last page gets it. An invoice of one
    // page goes without it, as it does without the page mark below.
    if (n.paginas > 1)
        Imprime(rd, p.autorizada.p, kAutorizada);
    const bool freteZerado = FreteZerado(f, sequencial, tipoFrete);
    Totais(n, freteZerado);
    Transporte(n);
    if (n.paginas > 1)
        Imprime(rd, p.folha, Marca(n, n.paginas, false));

    const auto ncm = ConsultaClassificacoes(emCurso, p.programa);
    // Without a fixed row the codes follow the observations. If these filled rows 61 and 62, the
    // codes start at 63, or at 64 on an invoice of several pages.
    if (p.linhaNcm > 0)
        linha = n.paginas > 1 ? p.linhaNcmPaginas : p.linhaNcm;
    else if (n.paginas > 1)
        ++linha;
    Classificacoes(rd, *ncm, linha, p.colNcm, p.ncmPorLinha, p.fonteNcm);
    // Closes the last page, which no page break reaches.
    Stub(n);
}

} // namespace korva::paginas_proprias
