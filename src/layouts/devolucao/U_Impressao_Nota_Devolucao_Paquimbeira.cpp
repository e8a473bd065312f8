/*
 * Prints customer returns on a 66 x 140 form by filling a MembroDevolucao with SQL and callbacks
 * and handing it to ImprimeDevolucoes. For a return, preparaItens reads the returned invoices and
 * binds the reference line, numera picks the form number, imprime lays out the pages and depois
 * marks the return. Products, remarks and the reference come from one union query and are told
 * apart by OBSERVACAO. A page that is carried over gets asterisks in its totals; the real figures
 * go on the last one. The property is looked up once and shared by the whole run.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Paquimbeira.h"

#include "core/Configuracao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Paquimbeira.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QStringList>
#include <cmath>
#include <memory>

namespace korva {

namespace {

using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

constexpr TFontes kComp17{TFonte::comp17};
const QString kValor = QStringLiteral("###,###,##0.00");

// The returned invoices in number order; the first one's property serves the
// whole run.
const QStringList kNotasDevolvidas{
    QStringLiteral("SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL"),
    QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA NS"),
    QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
    QStringLiteral(" ORDER BY NS.NOTA_SAIDA")};

// Propriedade::valor asks for these aliases. Once a row is found, its columns replace the
// customer's even where the property has no value: a null city prints as 0 and the district as a
// blank.
const QStringList kPropriedade{
    QStringLiteral("SELECT concat(nome, '-', nvl(endereco, '0')) endereco, ' ' bairro, nvl(cidade, '0') cidade,"),
    QStringLiteral("       nvl(cep, '0') cep, nvl(uf, '0') uf, nvl(inscricao_estadual, '0') inscricao_produtor"),
    QStringLiteral("  FROM korva_agr.propriedade_rural"),
    QStringLiteral(" WHERE id_propriedade_rural = :propriedade")};

// Adds up over the invoices of the return: two of them with 3 and 5 volumes print 8.
const QStringList kVolumes{
    QStringLiteral("SELECT SUM(ns.quantidade_volumes) volumes"),
    QStringLiteral("  FROM korva_mat.nota_saida ns"),
    QStringLiteral("  JOIN korva_ven.devolucao_cliente_nota dcn ON dcn.sequencial_nota_saida = ns.sequencial_nota_saida"),
    QStringLiteral(" WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente")};

// The joins of the product lines and of the ICMS remarks: the returned item
// on the outbound item of its product, the ICMS rule of the base product (the
// material's one per box in the material's unit).
const QString kJuncoes = QStringLiteral(R"sql(
  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM I
  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.ID_DEVOLUCAO_CLIENTE_NOTA = I.ID_DEVOLUCAO_CLIENTE_NOTA
  JOIN KORVA_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.ITEM_SAIDA_PRODUTO ISP
       ON ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.MATERIAL ON MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL
  JOIN KORVA_VEN.PRODUTO PRODUTO_P
       ON PRODUTO_P.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL
      AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA AND PRODUTO_P.QUANTIDADE_CAIXA = 1
  JOIN KORVA_MAT.FAMILIA ON FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA
  JOIN KORVA_MAT.GRUPO ON GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL
       ON CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL = PRODUTO_P.ID_CLASSIFICACAO_FISCAL
  JOIN KORVA_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
  JOIN KORVA_MAT.ESTADO ON ESTADO.UF = CLIENTE.UF
  JOIN KORVA_VEN.GRUPO_ICMS ON GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS
  JOIN KORVA_VEN.ITEM_GRUPO_ICMS
       ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
      AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
      AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO)sql");

// The product columns of a row that is no product.
const QString kVazias = QStringLiteral(
    "0, 0, 0, CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(0 AS NUMERIC), "
    "CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(NULL AS NUMERIC), CAST(0 AS NUMERIC), ");

// Product lines first, then the distinct remarks, then the reference line
// (bound); a row with OBSERVACAO is no product.
QStringList SqlItens()
{
    // The three branches must keep the same 13 columns in the same order, since the names come
    // from the first: kVazias stands for the first 12 and OBSERVACAO is the last. A new product
    // column needs an entry in kVazias too. Product rows carry a null OBSERVACAO, which is what
    // Itens tests. Except for the fiscal classification the joins are inner, so an item without an
    // ICMS rule for the customer's region and the order category gives no row.
    return {QStringLiteral(R"sql(SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.QUANTIDADE * I.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO,
       concat(SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO, 1, 25), '/', SUBSTR(LINHA.DESCRICAO, 1, 20)) DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,
       CASE WHEN KORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM__NUMERO_LOTE(I.ID_DEVOLUCAO_CLIENTE_ITEM) IS NULL
            THEN SUBSTR(PRODUTO.OBSERVACAO, 1, 85)
            ELSE concat(SUBSTR(PRODUTO.OBSERVACAO, 1, 85), '     Lotes: ',
                        KORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM__NUMERO_LOTE(I.ID_DEVOLUCAO_CLIENTE_ITEM)) END
           OBSERVACAO_PRODUTO,
       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,
       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, CAST(NULL AS VARCHAR) OBSERVACAO)sql") +
                kJuncoes + QStringLiteral(R"sql(
  JOIN KORVA_VEN.LINHA ON LINHA.SEQUENCIAL_LINHA = PRODUTO.SEQUENCIAL_LINHA
 WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
UNION ALL
SELECT DISTINCT )sql") + kVazias + QStringLiteral(R"sql(CAST(ITEM_GRUPO_ICMS.OBSERVACAO AS VARCHAR))sql") +
                kJuncoes + QStringLiteral(R"sql(
 WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND ITEM_GRUPO_ICMS.OBSERVACAO IS NOT NULL
UNION ALL
SELECT )sql") + kVazias + QStringLiteral("CAST(:REFERENCIA AS VARCHAR)")};
}

// The property's values, when the run found one, over the customer's.
struct Propriedade {
    // Null until the first return's items are prepared. An empty result counts as no property.
    std::unique_ptr<db::Query> q;
    QString valor(db::Dataset& d, const char* propria, const char* cliente) const
    {
        return q && !q->isEmpty() ? Texto(*q, propria) : Texto(d, cliente);
    }
};

// Lays out one return. The counters and the running total start at zero with the object, so each
// return needs an object of its own. It holds references and must not outlive the return or the
// property.
class DevolucaoPaquimbeira {
public:
    DevolucaoPaquimbeira(DevolucaoEmCurso& d, const Propriedade& p) : m_d(d), m_p(p), m_rd(d.rd) {}

    // Itens may close several pages and prints the header of each new one itself. UltimaPagina
    // writes on the page that is then open, so it has to come last.
    void Imprime()
    {
        Cabecalho();
        Itens();
        UltimaPagina();
    }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }
    QString V(const char* campo) { return FormatFloat(kValor, Numero(m_d.devolucao, campo)); }

    // Called again by Quebra for each further page. Name and document stay the customer's; the
    // address, district, postcode, city, state and registration can come from the property.
    void Cabecalho()
    {
        m_rd.Imp(2, 75, QStringLiteral("XX"));
        m_rd.Imp(7, 2, T("DESCRICAO_NATUREZA_OPERACAO").left(25));
        m_rd.Imp(7, 34, T("CODIGO_NATUREZA_OPERACAO"));
        m_rd.Imp(10, 2, T("RAZAO_SOCIAL_CLIENTE"));
        m_rd.Imp(10, 64, familia_nota_saida::DocumentoCliente(T("TIPO_PESSOA"), T("CGC_CLIENTE")));
        m_rd.Imp(10, 87, T("DATA_EMISSAO"));
        db::Dataset& d = m_d.devolucao;
        m_rd.Imp(12, 2, m_p.valor(d, "endereco", "ENDERECO_CLIENTE"));
        m_rd.Imp(12, 48, m_p.valor(d, "bairro", "BAIRRO_CLIENTE"));
        m_rd.Imp(12, 73, m_p.valor(d, "cep", "CEP_CLIENTE"));
        m_rd.Imp(12, 87, T("DATA_ENTRADA").left(10));
        m_rd.Imp(14, 2, m_p.valor(d, "cidade", "CIDADE_CLIENTE"));
        m_rd.Imp(14, 60, m_p.valor(d, "uf", "UF_CLIENTE"));
        m_rd.Imp(14, 64, m_p.valor(d, "inscricao_produtor", "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // One more, two more past 30 characters: the estimate counts a product
    // observation so, whatever it prints on.
    static int Estimativa(db::Dataset& i)
    {
        // Remark and reference rows have no product observation either, so they count as one line
        // even when their text takes two.
        if (Nulo(i, "OBSERVACAO_PRODUTO"))
            return 1;
        return Texto(i, "OBSERVACAO_PRODUTO").size() <= 30 ? 2 : 3;
    }

    // Takes one to three rows: the product, then its observation in slices of 55 and 100
    // characters. m_linha ends on the last row used, m_ocupada follows it and m_itensPagina grows
    // by one per row; Itens and Quebra rely on all three.
    void Produto(db::Dataset& i)
    {
        const int r = m_linha;
        m_rd.Imp(r, 2, Texto(i, "CODIGO_PRODUTO"));
        m_rd.Imp(r, 8, Texto(i, "DESCRICAO_PRODUTO").left(39));
        m_rd.Imp(r, 48, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        // Both at 53, as the form's map has them: the quantity takes the cells.
        m_rd.Imp(r, 53, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
        m_rd.Imp(r, 53, PreencheEsquerda(FormatFloat(QStringLiteral("##0.000#"), Numero(i, "QUANTIDADE")), 10));
        m_rd.Imp(r, 65, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
        m_rd.Imp(r, 79, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 11));
        // A missing rate goes through a mask without a compulsory digit, a rate of 0 through one
        // that shows it.
        m_rd.Imp(r, 94, Nulo(i, "ALIQUOTA_ICMS") ? FormatFloat(QStringLiteral("###%"), 0)
                                                 : FormatFloat(QStringLiteral("0%"), Numero(i, "ALIQUOTA_ICMS")));
        m_ocupada = r;
        ++m_itensPagina;
        if (!Nulo(i, "OBSERVACAO_PRODUTO")) {
            const QString o = UmaLinha(Texto(i, "OBSERVACAO_PRODUTO"));
            m_rd.ImpF(m_ocupada = ++m_linha, 8, o.left(55), kComp17);
            ++m_itensPagina;
            if (o.size() > 55) {
                // Characters 56 to 155; the rest is dropped. As the query builds the text, 85
                // characters of observation and 12 of the lot label leave 58 for the lots.
                m_rd.ImpF(m_ocupada = ++m_linha, 8, o.mid(55, 100), kComp17);
                ++m_itensPagina;
            }
        }
        // Runs over the whole return, not the page: Quebra prints it without resetting it.
        m_total += Numero(i, "VALOR_TOTAL_PRODUTO");
    }

    // On the row below the current one, which stays; a long one's second
    // part on the row after it, which the row then reaches.
    void Observacao(db::Dataset& i)
    {
        const QString o = UmaLinha(Texto(i, "OBSERVACAO"));
        // With the last product on row 25 the loop sets m_linha to 26, so the first remark goes on
        // 27 and row 26 stays blank; the next remark follows on 28.
        m_rd.ImpF(m_ocupada = m_linha + 1, 2, o.left(55), kComp17);
        ++m_itensPagina;
        if (o.size() > 55) {
            // The increment comes first: from m_linha 26 the second part goes on row 28 and
            // m_linha ends at 27, so the next remark gets row 29.
            m_rd.ImpF(m_ocupada = ++m_linha + 1, 2, o.mid(55, 100), kComp17);
            ++m_itensPagina;
        }
    }

    // Walks the rows twice, first to estimate the pages, then to print. The page test stands after
    // the row, so a break never parts a product from its observation.
    void Itens()
    {
        db::Dataset& i = m_d.itens;
        int estimativa = 0;
        for (i.first(); !i.eof(); i.next())
            estimativa += Estimativa(i);
        // 15 lines to a page, rounded up: 20 products without observation give 2 pages and so at
        // most one break.
        m_restantes = int(std::ceil(estimativa / 15.0));
        // The loop moves down before it prints, which makes 22 the first row used.
        m_linha = m_ocupada = 21;
        for (i.first(); !i.eof(); i.next()) {
            ++m_linha;
            // On a new page the carried total takes row 22 and pushes the product to 23. While the
            // total is still 0 the line is held back and m_pendente stays set.
            if (m_pendente && m_total != 0) {
                m_rd.Imp(m_linha, 1, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(kValor, m_total));
                // From here on a page takes one item line less, the one the carried total uses.
                m_transporte = 1;
                m_pendente = false;
                m_ocupada = m_linha++;
            }
            if (Nulo(i, "OBSERVACAO"))
                Produto(i);
            else
                Observacao(i);
            // The first page breaks once 15 lines are counted, a page with a carried total once 14
            // are, so with single-line products both end on row 36. A product with two observation
            // rows can bring the first page to 17. On the last estimated page no break is made,
            // whatever the count.
            if (m_itensPagina > 14 - m_transporte && m_restantes > 1)
                Quebra();
        }
    }

    // Below whatever the page printed last.
    void Quebra()
    {
        // The order matters: the total and the asterisks belong to the page being closed and go
        // before Novapagina, the header and the fresh counters to the next one. After 15 single
        // lines the total lands on row 37.
        m_pendente = true;
        m_linha = m_ocupada + 1;
        m_rd.Imp(m_linha, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), m_total));
        AnulaTotais();
        m_rd.Novapagina();
        Cabecalho();
        m_linha = m_ocupada = 21;
        --m_restantes;
        m_itensPagina = 0;
    }

    // Covers the totals, carrier and volume boxes of a page that is not the last. The positions
    // are those UltimaPagina fills, so a box moved there has to move here too.
    void AnulaTotais()
    {
        const auto estrelas = [&](int linha, int coluna, int n) { m_rd.Imp(linha, coluna, QString(n, u'*')); };
        for (int c : {8, 24, 50, 70, 82}) {
            estrelas(42, c, 6);
            estrelas(44, c, 6);
        }
        estrelas(47, 4, 16), estrelas(47, 58, 3), estrelas(47, 60, 8), estrelas(47, 75, 3);
        estrelas(49, 4, 16), estrelas(49, 48, 16), estrelas(49, 71, 3), estrelas(49, 75, 9);
        estrelas(51, 10, 3), estrelas(51, 20, 5), estrelas(51, 72, 7), estrelas(51, 85, 7);
        Registro();
        // Not padded and cut to the last six digits: 1234 prints as 1234, 1234567 as 234567. The
        // last page has its number on row 61, padded to six.
        m_rd.Imp(63, 5, FormatFloat(QStringLiteral("0"), m_d.numero).right(6));
    }

    // Both page endings call this, so the text stands on every page of a return.
    void Registro() { m_rd.Imp(40, 78, LeConfiguracao(QStringLiteral("paquimbeira/texto_registro")).toString()); }

    void UltimaPagina()
    {
        const QString obs = UmaLinha(T("OBSERVACAO"));
        // Up to 180 characters on rows 36 to 38: a text of 130 gives slices of 60, 60 and 10.
        for (int s = 0; s < 3; ++s)
            if (const QString fatia = obs.mid(s * 60, 60); !fatia.isEmpty())
                m_rd.ImpF(36 + s, 2, fatia, kComp17);
        // The boxes that take this get a fixed text, not a value of the return.
        const QString zero = QStringLiteral("0,00");
        m_rd.Imp(42, 8, V("BASE_ICMS"));
        m_rd.Imp(42, 24, V("IMPOSTO_ICMS"));
        m_rd.Imp(42, 50, zero);
        m_rd.Imp(42, 70, zero);
        m_rd.Imp(42, 82, V("TOTAL_PRODUTOS"));
        m_rd.Imp(44, 8, V("FRETE"));
        m_rd.Imp(44, 24, zero);
        m_rd.Imp(44, 50, zero);
        m_rd.Imp(44, 70, V("VALOR_TOTAL_IPI"));
        m_rd.Imp(44, 82, V("VALOR_TOTAL"));
        Registro();
        m_rd.Imp(47, 4, T("RAZAO_SOCIAL_TRANSPORTADORA"));
        m_rd.Imp(47, 58, T("TIPO_FRETE"));
        m_rd.Imp(47, 60, T("PLACA_VEICULO"));
        m_rd.Imp(47, 75, T("CGC_TRANSPORTADORA"));
        m_rd.Imp(49, 4, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(49, 48, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(49, 71, T("UF_TRANSPORTADORA"));
        m_rd.Imp(49, 75, T("INSCRICAO_ESTADUAL_TRANSP"));
        // The volumes come from the returned invoices, not from the return's own row, hence a
        // query of their own.
        db::Query volumes;
        volumes.setSql(kVolumes);
        volumes.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(Numero(m_d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
        volumes.open();
        m_rd.Imp(51, 10, Texto(volumes, "volumes"));
        m_rd.Imp(51, 20, T("ESPECIE_VOLUMES"));
        m_rd.Imp(51, 72, Valor(Numero(m_d.devolucao, "PESO_BRUTO"), QStringLiteral("#,##0.000"), 9));
        m_rd.Imp(51, 85, Valor(Numero(m_d.devolucao, "PESO_LIQUIDO"), QStringLiteral("#,##0.000"), 9));
        Declaracao();
        m_rd.Imp(61, 5, FormatFloat(QStringLiteral("000000"), m_d.numero));
    }

    // Slices of 60 (the last up to 40) joined by line breaks: the first at
    // (53, 2), each later one where its break takes it, the next row from
    // column 1, behind its space.
    void Declaracao()
    {
        // At most 6 x 60 + 40 = 400 characters, on rows 53 to 59, so the number on row 61 stays
        // clear.
        const QString texto = DeclaracaoEmbalagemPaquimbeira();
        for (int s = 0; s < 7; ++s) {
            const QString fatia = texto.mid(s * 60, 60).left(s < 6 ? 60 : 40);
            if (fatia.isEmpty())
                break;
            if (s == 0)
                m_rd.ImpF(53, 2, fatia, kComp17);
            else
                m_rd.ImpF(53 + s, 1, u' ' + fatia, kComp17);
        }
    }

    DevolucaoEmCurso& m_d;
    const Propriedade& m_p;
    TRDprint& m_rd;
    // m_linha is the current row and m_ocupada the last one printed, which a remark puts one
    // ahead. m_itensPagina counts lines since the last break, m_transporte is the line lost to the
    // carried total, and m_restantes the estimated pages left, the open one included.
    int m_linha = 0, m_ocupada = 0, m_itensPagina = 0, m_transporte = 0, m_restantes = 0;
    // Set by a break, cleared once the carried total is printed.
    bool m_pendente = false;
    double m_total = 0;
};

// "DEVOLUCAO REFERENTE NF(s): " and the returned invoices' numbers; empty
// without returned invoices.
QString Referencia(db::Query& notas)
{
    // Invoices 101 and 102 give "DEVOLUCAO REFERENTE NF(s): 101/102". The walk leaves notas at its
    // end.
    QStringList numeros;
    for (notas.first(); !notas.eof(); notas.next())
        numeros << Texto(notas, "NOTA_SAIDA");
    return numeros.isEmpty() ? QString() : QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") + numeros.join(u'/');
}

// A printed return, one of kind 'T' and (configuration not 0, or none) every
// return print their inbound invoice's number; the others the frame's.
double Numera(db::Query& d, bool& travada)
{
    // With the configuration missing or not 0, the return's state and kind play no part. travada
    // is touched only through NumeraSobTrava.
    const QVariant controla = BuscaConfig(QStringLiteral("controla_formulario"));
    if (controla.isNull() || controla.toDouble() != 0 || Texto(d, "SITUACAO_DEVOLUCAO") == QLatin1String("I") ||
        Texto(d, "TIPO_NOTA") == QLatin1String("T"))
        return Numero(d, "NOTA_ENTRADA");
    return familia_nota_devolucao::NumeraSobTrava(d, travada);
}

} // namespace

// The callbacks hold notas, primeira and propriedade by reference, so they may run only while this
// function does.
void impressao_nota_devolucao_paquimbeira(QObject* Owner, TRDprint* RD)
{
    auto* notas = new db::Query(Owner);
    notas->setSql(kNotasDevolvidas);
    Propriedade propriedade;
    bool primeira = true;

    familia_nota_devolucao::MembroDevolucao m;
    m.linhas = 66;
    m.colunas = 140;
    m.lpp = Seis;
    m.fonte = S12cpp;
    m.setup = true;
    m.consulta.semPropriedade = true;
    // Numera reads TIPO_NOTA and UltimaPagina PLACA_VEICULO from the return's row under these
    // names.
    m.consulta.acrescenta = {{QStringLiteral("DEVOLUCAO_CLIENTE.TIPO_NOTA"), QStringLiteral("TIPO_NOTA")},
                             {QStringLiteral("NOTA_ENTRADA.PLACA_VEICULO"), QStringLiteral("PLACA_VEICULO")}};
    m.itens = SqlItens();
    // One query serves all returns, so it is closed and bound anew for each.
    m.preparaItens = [&](db::Query& itens, db::Dataset& d) {
        notas->close();
        notas->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d, "ID_DEVOLUCAO_CLIENTE"));
        notas->open();
        // The first return's first returned invoice names the property.
        if (primeira) {
            // Cleared whatever the lookup finds: if the first return yields no property, the later
            // ones print the customer's address too.
            primeira = false;
            propriedade.q = std::make_unique<db::Query>();
            propriedade.q->setSql(kPropriedade);
            db::Param& p = propriedade.q->paramByName(QStringLiteral("propriedade"));
            // A null parameter equals no id in SQL, so the query comes back empty and valor falls
            // back to the customer's columns.
            if (notas->isEmpty() || Nulo(*notas, "ID_PROPRIEDADE_RURAL"))
                p.clear();
            else
                p.setAsFloat(Numero(*notas, "ID_PROPRIEDADE_RURAL"));
            propriedade.q->open();
        }
        // Has to follow the property lookup, which reads the first invoice, because Referencia
        // moves notas to its end.
        itens.paramByName(QStringLiteral("REFERENCIA")).setAsString(Referencia(*notas));
    };
    m.numera = Numera;
    m.imprime = [&](DevolucaoEmCurso& d) { DevolucaoPaquimbeira(d, propriedade).Imprime(); };
    // In the run's transaction: the return marked and its batches stamped.
    m.depois = [](DevolucaoEmCurso& d) {
        // A reprint of a return already marked leaves its mark and batches alone.
        if (Texto(d.devolucao, "SITUACAO_DEVOLUCAO") == QLatin1String("I"))
            return;
        db::Query marca;
        marca.setSql(QStringLiteral("SELECT korva_ven.pkg_devolucao__marca_paquimbeira(:id_devolucao_cliente, :nota)"));
        marca.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
        marca.paramByName(QStringLiteral("nota")).setAsFloat(d.numero);
        // Opened for what the function does; its result is not read.
        marca.open();
    };
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, m);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_paquimbeira);
