/*
 * Prints a freight bill's manifests by placing text at fixed rows and columns of the page.
 * ImprimeDoFrete runs the whole job: it opens the printer, gets the rows from Relatorio, hands
 * them to Imprime, calls the caller's marking function and closes. Imprime splits the rows into
 * pages and calls the header and footer functions. All of them write to the same TRDprint, so the
 * order of the calls decides which page a text lands on.
 */
#include "shipping/fretes/ManifestoLayout.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Params.h"
#include "db/Session.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::manifesto {

namespace {

// k12 serves the manifest number and the blank on row 1; the other texts printed with a font use
// k17.
const TFontes k17{TFonte::comp17};
const TFontes k12{TFonte::comp12};

} // namespace

// The loop reads the columns by position, so a change to the SELECT's order must be made in the
// indices too; column 7, ID_MANIFESTO_CARGA, is not copied. The LEFT JOIN keeps an invoice without
// a customer, while the other joins drop a row that has no match.
QList<Linha> Relatorio(db::Session& Sessao, double IdFreteCtrc)
{
    db::Params p;
    p.add(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(IdFreteCtrc);
    const db::Result r = Sessao.exec(QStringLiteral(R"sql(SELECT /*PRG# 5124*/ F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO,
       N.NOTA_SAIDA, N.SERIE SERIE_NOTA, N.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA,
       C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA, M.OBSERVACAO, E.CIDADE CIDADE_EMPRESA
  FROM KORVA_PEC.MANIFESTO_CARGA M
  JOIN KORVA_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  JOIN KORVA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
 WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC
 ORDER BY N.NOTA_SAIDA, M.NUMERO_MANIFESTO, I.ID_ITEM_MANIFESTO_CARGA)sql"),
                                     p);
    QList<Linha> linhas;
    for (int k = 0; k < r.rows(); ++k) {
        Linha l;
        l.numeroCtrc = r.text(k, 0);
        l.serieConhecimento = r.text(k, 1);
        l.notaSaida = r.text(k, 2);
        l.serieNota = r.text(k, 3);
        l.valorTotal = r.text(k, 4).toDouble();
        l.placa = r.text(k, 5);
        l.numeroManifesto = r.text(k, 6).toDouble();
        l.cliente = r.text(k, 8);
        l.empresa = r.text(k, 9);
        l.observacao = r.text(k, 10);
        l.cidadeEmpresa = r.text(k, 11);
        linhas << l;
    }
    return linhas;
}

// The city and the manifest number come from the row passed in, which is the first of its page.
// The number is padded to six digits, so 123 prints as 000123.
void ImprimeCabecalhoManifesto(TRDprint& Rd, const Linha& L, const QDate& Hoje)
{
    Rd.Imp(0, 1, QStringLiteral(" "));
    Rd.ImpF(1, 1, QStringLiteral(" "), k12);
    Rd.ImpF(3, 60, QStringLiteral("PLACA:"), k17);
    Rd.ImpF(3, 68, L.placa, k17);
    Rd.ImpF(4, 123, L.cidadeEmpresa, k17);
    Rd.ImpF(4, 151, FormatFloat(QStringLiteral("000000"), L.numeroManifesto), k12);
    Rd.ImpF(5, 122, Hoje.toString(QStringLiteral("dd")), k17);
    Rd.ImpF(5, 125, QStringLiteral("DE"), k17);
    // The month name has columns 128 to 140 before the next DE at 141.
    Rd.ImpF(5, 128, MesExtenso(Hoje.month()).toUpper(), k17);
    Rd.ImpF(5, 141, QStringLiteral("DE"), k17);
    Rd.ImpF(5, 144, Hoje.toString(QStringLiteral("yyyy")), k17);
}

// Row 45 lies below the last invoice row, 41, so the footer never overwrites one. The month has
// ten columns here, 140 to 149.
void ImprimeRodapeManifesto(TRDprint& Rd, const QString& Observacao, const QString& Cidade, const QDate& Hoje)
{
    Rd.ImpF(45, 2, Observacao, k17);
    Rd.ImpF(45, 114, Cidade, k17);
    Rd.ImpF(45, 131, QStringLiteral(" / "), k17);
    Rd.ImpF(45, 134, Hoje.toString(QStringLiteral("dd")), k17);
    Rd.ImpF(45, 137, QStringLiteral("DE"), k17);
    Rd.ImpF(45, 140, MesExtenso(Hoje.month()).toUpper(), k17);
    Rd.ImpF(45, 150, QStringLiteral("DE"), k17);
    Rd.ImpF(45, 153, Hoje.toString(QStringLiteral("yyyy")), k17);
}

void Imprime(TRDprint& Rd, const QList<Linha>& Linhas, const QString& CidadeRodape, const QDate& Hoje)
{
    // Also protects the last() call at the end, which must not be made on an empty list.
    if (Linhas.isEmpty())
        return;
    bool cabecalho = true;
    int linha = 9;
    for (const Linha& l : Linhas) {
        // The header waits for a row to print, since it takes its plate, city and number from that
        // row.
        if (cabecalho) {
            ImprimeCabecalhoManifesto(Rd, l, Hoje);
            linha = 9;
            cabecalho = false;
        }
        Rd.ImpF(linha, 2, l.numeroCtrc, k17);
        Rd.ImpF(linha, 17, l.serieConhecimento, k17);
        Rd.ImpF(linha, 25, l.notaSaida, k17);
        Rd.ImpF(linha, 39, l.serieNota, k17);
        Rd.ImpD(linha, 58, FormatFloat(QStringLiteral("0.00"), l.valorTotal), k17);
        Rd.ImpF(linha, 65, l.empresa, k17);
        Rd.ImpF(linha, 115, l.cliente, k17);
        ++linha;
        // A page holds 33 rows, 9 to 41. With 40 invoices, the 33rd moves linha to 42, which
        // prints the footer and starts a page; the other 7 take rows 9 to 15 and the closing
        // footer follows the loop.
        if (linha > 41) {
            ImprimeRodapeManifesto(Rd, l.observacao, CidadeRodape, Hoje);
            Rd.Novapagina();
            cabecalho = true;
        }
    }
    ImprimeRodapeManifesto(Rd, Linhas.last().observacao, CidadeRodape, Hoje);
}

// Abrir stands before the try and Fechar after it, so Descartar runs only for a failure between
// the two. The exception is then passed on to the caller.
void ImprimeDoFrete(TRDprint& Rd, db::Session& Sessao, double IdFreteCtrc, double Empresa,
                    const std::function<void()>& MarcaImpresso)
{
    Rd.Abrir();
    try {
        Rd.VerificaDestino();
        const QList<Linha> linhas = Relatorio(Sessao, IdFreteCtrc);
        // The footer's city belongs to the company passed in, whereas the header's comes from the
        // company of the invoice.
        const QString cidade = BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CIDADE"),
                                          QStringLiteral("CODIGO_EMPRESA"), {}, Empresa)
                                   .toString();
        // The date is read once for the whole job, so all its pages agree even if midnight passes
        // meanwhile.
        Imprime(Rd, linhas, cidade, RelogioLocal::Agora().date());
        // The caller must pass a callable: an empty std::function throws here, which discards the
        // job.
        MarcaImpresso();
    } catch (...) {
        Rd.Descartar();
        throw;
    }
    Rd.Fechar();
}

} // namespace korva::manifesto
