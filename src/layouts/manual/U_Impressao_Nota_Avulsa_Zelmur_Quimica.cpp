/*
 * Prints invoices on the Quimica form: a table of positions for desenho_zelmur::Imprime plus two
 * pieces of behaviour of its own. The table carries a rule that places the ICMS observations by
 * the length of the item list, and the function Vencimentos, which the drawing routine gets as a
 * callback to print the due dates of the current invoice.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Zelmur_Quimica.h"

#include "db/Query.h"
#include "layouts/manual/DesenhoZelmur.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using familia_nota_avulsa::NotaAvulsa;
using familia_nota_avulsa::Numero;
using familia_nota_avulsa::Texto;

// The titles numbered from the latest due date down, their dates listed
// from the earliest: the first row's number is the count of titles.
void Vencimentos(NotaAvulsa& n)
{
    // The inner query numbers the titles and the outer one keeps a row per due date with its
    // highest number. Titles due on the 10th, 20th and 30th get 3, 2 and 1, and the row of the
    // 10th comes first with 3.
    db::Query v;
    v.setSql(QStringList{
        QStringLiteral("SELECT DATA_VENCIMENTO Data_Vencimento, max(NUM) num"),
        QStringLiteral("  FROM (SELECT TR.DATA_VENCIMENTO, ROW_NUMBER() OVER (ORDER BY TR.DATA_VENCIMENTO DESC) NUM"),
        QStringLiteral("          FROM KORVA_MAT.NOTA_SAIDA NS"),
        QStringLiteral("          JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR ON RTR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("          JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RTR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("           AND NS.CODIGO_EMPRESA = :codigo_empresa) T"),
        QStringLiteral(" GROUP BY DATA_VENCIMENTO"),
        QStringLiteral(" ORDER BY DATA_VENCIMENTO")});
    v.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    v.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Numero(n.nota, "CODIGO_EMPRESA"));
    v.open();
    QString texto = QStringLiteral("Data Vencimento: ");
    v.first();
    // A first number of 1 means a single title, whose date follows the label directly. With no
    // title the label is printed alone. Two titles due on the same day give one row numbered 2, so
    // that date goes through the list form below.
    if (v.eof() || Numero(v, "num") <= 1) {
        if (!v.eof())
            texto += Texto(v, "Data_Vencimento");
    } else {
        for (; !v.eof(); v.next())
            texto += QStringLiteral(" / ") + Texto(v, "Data_Vencimento");
    }
    // The label takes 17 of the 60 characters. With dates of ten characters each entry needs 13,
    // so three of them fit whole and the rest is cut.
    n.rd.Imp(56, 5, texto.left(60));
}

// Thirteen items a page, the ICMS observations below short item lists,
// the client's RICMS regime choosing them, and the due dates.
const desenho_zelmur::Membro& Quimica()
{
    // linhaIcms puts the observations right below a short list: with the current row at 21 they
    // start on 22, and from row 23 on they go to the fixed row 35. filtroIcms begins with AND and
    // names the aliases IGI and C, so it can only extend a WHERE clause of a query that has both.
    static const desenho_zelmur::Membro m{
        .programa = {},
        .setup = false,
        .limite = 13, .primeiraLinha = 20, .linhaContinuada = 19,
        .linhasDeTexto = false, .textoLargura = 40, .maximoLinhas = 5,
        .xx = {4, 108}, .numero = {4, 144}, .natureza = {9, 5}, .cfop = {9, 50}, .cliente = {12, 5},
        .documento = {12, 105}, .emissao = {12, 148}, .endereco = {14, 5}, .bairro = {14, 90}, .cep = {14, 124},
        .saida = {14, 148}, .cidade = {16, 5}, .fone = {16, 66}, .uf = {16, 96}, .inscricao = {16, 106},
        .colCodigo = 6, .colDescricao = 22, .colPeso = 0, .colClassificacao = 63, .colSituacao = 67, .colUnidade = 75,
        .colQuantidade = 82, .colUnitario = 97, .colTotal = 112, .colIcms = 135, .colIpi = 142, .colIpiValor = 150,
        .mascaraIcms = QStringLiteral("#0"), .mascaraIpi = QStringLiteral("#0"), .larguraIpiValor = 0,
        .linhaIcms = [](int linhaAtual) { return linhaAtual < 23 ? linhaAtual + 1 : 35; },
        .corpo = {35, 4},
        .linhaTotais = 39,
        .transporte = {{{44, 4}, {44, 100}, {44, 104}, {44, 128}, {46, 4}, {46, 84}, {46, 122}, {46, 128},
                        {48, 12}, {48, 22}, {48, 118}, {48, 144}}},
        .tributos = {51, 3}, .linhaAposTributos = 54, .colAdicionais = 3,
        .linhaLegenda = 57, .colLegenda = {3, 18, 34, 50},
        .stubCliente = {62, 31}, .stubValor = {62, 96}, .stubNumero = {62, 142},
        .filtroIcms = QStringLiteral("   AND (IGI.REGIME_RICMS_DECRETO_49113 = 0 OR "
                                     "(IGI.REGIME_RICMS_DECRETO_49113 = 1 AND C.REGIME_RICMS_DECRETO_49113 = 1))"),
        .vencimentos = Vencimentos,
    };
    return m;
}

} // namespace

void impressao_nota_avulsa_zelmur_quimica(QObject* Owner, TRDprint* RD) { desenho_zelmur::Imprime(Owner, *RD, Quimica()); }

} // namespace korva
