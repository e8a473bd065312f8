// The prints of a range of load lists of the invoicing screen: delivery
// orders, duplicates and boletos.
#include "billing/faturamento/U_Faturamento.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "billing/impressao/U_Ordem_Carregamento.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "print/ReportPrinter.h"
#include "print/TRDprint.h"
#include "ui/Dialogs.h"

#include <QDateEdit>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

const QString kSemDuplicatas = u"Não há duplicatas a serem impressas !"_s;
const QString kSemBoletos = u"Não há boletos a serem impressos !"_s;
const QString kSemBoletosBanco = u"Não há boletos a serem impressos para este banco!"_s;

// Keys read from the database, written as plain numbers.
QString lista(const QList<double>& notas)
{
    // The result goes straight into an "in (...)" of the boleto texts: keys 12 and 15 give
    // "12,15". An empty list gives an empty text, which no "in ()" accepts, so
    // b_imprime_boletoClick tests for it first.
    QStringList l;
    for (double n : notas)
        l << db::floatToStr(n);
    return l.join(u',');
}

} // namespace

// The dialog is one shared object that keeps its values after it closes. NotasDoIntervalo and the
// boleto methods read the range, the bank and the dates back from it, so this call has to come
// before them. A false answer means nothing may be printed.
bool TF_Faturamento::AbreParametrosImpressao(bool Boleto)
{
    TF_Faturamento_Impressao_Parametros& d = *F_Faturamento_Impressao_Parametros;
    d.MostraCamposBoleto(Boleto);
    ui::Dialogs::instance().showModal(&d);
    return d.Confirmado;
}

// Both ends of the range count, as BETWEEN includes them; a first number above the last gives an
// empty list, not an error. The load list's number is selected only because a DISTINCT query can
// sort just by columns it selects.
QList<double> TF_Faturamento::NotasDoIntervalo()
{
    const TF_Faturamento_Impressao_Parametros& d = *F_Faturamento_Impressao_Parametros;
    db::Params p;
    p.add(u"sequencial_romaneio_inicial"_s).setAsFloat(d.Romaneio_Inicial->Value());
    p.add(u"sequencial_romaneio_final"_s).setAsFloat(d.Romaneio_Final->Value());
    const db::Result r = db::Session::defaultSession()->exec(
        u"SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio "
        "FROM KORVA_MAT.Nota_Saida N, KORVA_VEN.Romaneio R "
        " WHERE n.sequencial_romaneio = r.sequencial_romaneio "
        "   AND r.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final "
        "   AND n.situacao IN ('G','I') "
        " ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida"_s,
        p);
    QList<double> notas;
    // Column 0 is the invoice key; the load list's number in column 1 is left unread.
    for (int k = 0; k < r.rows(); ++k)
        notas << r.text(k, 0).toDouble();
    return notas;
}

void TF_Faturamento::b_ordem_entregaClick(QObject*)
{
    // The timer stands still while the dialog is open and the print runs. The guard calls
    // religaPesquisaAutomatica on every way out, a cancelled dialog and an exception included.
    Timer1->stop();
    const auto religa = qScopeGuard([this] { religaPesquisaAutomatica(); });
    if (!AbreParametrosImpressao(false))
        return;
    OrdemCarregamento->Imprime(NotasDoIntervalo(), this);
}

void TF_Faturamento::b_imprime_duplicataClick(QObject*)
{
    Timer1->stop();
    const auto religa = qScopeGuard([this] { religaPesquisaAutomatica(); });
    if (!AbreParametrosImpressao(false))
        return;

    // The layouts read their invoices under key 0: it gets them as key 1 does.
    const QList<double> notas = NotasDoIntervalo();
    TF_Nota_Faturada& l = *F_Nota_Faturada;
    // The list and both clause keys are emptied before the range is known to hold anything, so an
    // empty range also drops what an earlier selection left there.
    l.clausula_in.clear();
    LimpaClausulaIn(1);
    LimpaClausulaIn(0);
    for (double n : notas) {
        // The comma goes in front of each key but the first: 7 and 9 become "7,9".
        if (!l.clausula_in.isEmpty())
            l.clausula_in += u',';
        l.clausula_in += db::floatToStr(n);
        InsereClausulaIn(1, n);
        InsereClausulaIn(0, n);
    }
    // Tested after the clauses are emptied and before the layout runs, so a layout is not started
    // without invoices.
    if (notas.isEmpty()) {
        ui::Dialogs::instance().information(kSemDuplicatas);
        return;
    }
    // Reset for this run, so the answer found for an earlier print is not taken over.
    l.VerificouCondEspeciais = false;
    // A list never shown has chosen no duplicate text yet: the plain one.
    if (l.sql_impressao_duplicata.isEmpty())
        l.sql_impressao_duplicata = l.Q_Impressao_Duplicata->sqlText();
    // Imprime takes the address of a TRepasseImpressao pointer, and the address of a
    // TF_Nota_Faturada pointer does not convert to it; hence the local variable, which lives until
    // the call returns.
    TRepasseImpressao* repasse = F_Nota_Faturada;
    TabelaExportacoes::Imprime<RotinaNotaFaturada>(BuscaConfig(u"imprime_duplicata"_s).toString().trimmed(),
                                                   FalhasImpressao::Duplicata, &repasse);
}

void TF_Faturamento::b_imprime_boletoClick(QObject*)
{
    Timer1->stop();
    const auto religa = qScopeGuard([this] { religaPesquisaAutomatica(); });
    if (!AbreParametrosImpressao(true))
        return;
    const QList<double> notas = NotasDoIntervalo();
    // Both printing methods paste the keys into an "in (...)", so an empty range has to stop here.
    if (notas.isEmpty()) {
        ui::Dialogs::instance().information(kSemBoletos);
        return;
    }
    // Just "M" leads to the pre-printed forms; whatever else the dialog holds goes to the page
    // printer.
    if (F_Faturamento_Impressao_Parametros->Metodo_Impressao == u"M")
        ImprimeBoletosMatricial(lista(notas));
    else
        ImprimeBoletosLaser(lista(notas));
}

// Every title goes to the routine of the first title's bank, as the bank's
// own pre-printed forms take them.
void TF_Faturamento::ImprimeBoletosMatricial(const QString& Notas)
{
    const TF_Faturamento_Impressao_Parametros& d = *F_Faturamento_Impressao_Parametros;
    db::Query& q = *Q_Impressao_Boleto;
    // The text is rebuilt from the saved one on each print. Without that, the conditions appended
    // by the previous print would still be there and a second "order by" would follow the first.
    q.close();
    q.setSql(sql_impressao_boleto);
    q.addSql(u"and nota_saida.sequencial_nota_saida in ("_s + Notas + u")"_s);
    q.addSql(u"order by titulo_receber.numero_titulo"_s);
    q.paramByName(u"numero_primeiro_boleto"_s).setAsFloat(d.boleto_1->Value());
    q.paramByName(u"banco"_s).setAsFloat(d.Banco);
    q.paramByName(u"data_base"_s).setAsDate(d.AdrockDateTimeEdit1->date());
    q.open();
    // The bank's routine is looked up from the first row, so there has to be one.
    if (q.eof()) {
        ui::Dialogs::instance().error(kSemBoletosBanco);
        return;
    }
    const QString rotina = BuscaValor(u"KORVA_FIN.BANCO"_s, u"PROCEDURE_IMPRIME_BOLETO"_s, u"CODIGO_BANCO"_s, QString(),
                                      q.fieldByName(u"codigo_banco"_s).value())
                               .toString();
    // The routine receives addresses of pointers, so both need a named variable that outlives the
    // call. The query arrives open, on its first row.
    db::Query* consulta = &q;
    TRDprint* impressora = RDprint.get();
    TabelaExportacoes::Imprime<RotinaBoleto>(rotina, FalhasImpressao::BoletoBanco, &consulta, &impressora);
}

// Each title is numbered by the database in its own transaction before it
// is filled and printed; the range warning never stops the print.
void TF_Faturamento::ImprimeBoletosLaser(const QString& Notas)
{
    const TF_Faturamento_Impressao_Parametros& d = *F_Faturamento_Impressao_Parametros;
    // Taken from the current row of the screen's load list. The open and not empty tests come
    // first, because the fields can't be read without a row; failing them, the plain text is used.
    const bool marchant = Q_Romaneio->active() && !Q_Romaneio->isEmpty()
                          && (Q_Romaneio->fieldByName(u"MARCHANT"_s).asFloat() > 0
                              || Q_Romaneio->fieldByName(u"DISTRIBUIR"_s).asString() == u"C");
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.close();
    q.setSql(marchant ? sql_imp_boleto_laser_marchant : sql_impressao_boleto_laser);
    // The two criteria blocks of the text are switched off, and the "where" on the invoice keys is
    // appended in their place.
    AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
    q.addSql(u" where t.sequencial_nota_saida in ("_s + Notas + u") "_s);
    q.addSql(u" order by t.numero_titulo "_s);
    q.paramByName(u"BANCO"_s).setAsFloat(d.Banco);
    q.paramByName(u"DATA_BASE"_s).setAsDate(d.AdrockDateTimeEdit1->date());
    q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
    q.open();
    if (q.eof()) {
        ui::Dialogs::instance().error(kSemBoletosBanco);
        return;
    }
    // A refusal ends the print before any title is filled.
    if (!BoletosNotaLiberados(q.fieldByName(u"sequencial_nota_saida"_s).asFloat()))
        return;

    TF_eDocImpressaoBoleto boletos(this);
    // The service works on this screen's query and not on a copy: the row the loop below stands on
    // is the title it fills.
    boletos.Q_Impressao_Boleto_Laser = &q;
    // The abatement follows this screen's company ("<Todas>" has no row).
    boletos.DescontoAbatimentoDaTela = Q_Parametros->active() && !Q_Parametros->isEmpty()
                                       && Q_Parametros->fieldByName(u"DESCONTO_ABATIMENTO_BOLETO"_s).asFloat() == 1;
    // Every boleto of the run in one job.
    print::ReportPrinter::Lote lote;
    // The order matters for each row: parameters opened, boleto filled, then printed. The same
    // object is refilled each time, so a boleto has to be printed before the next row is taken.
    for (q.first(); !q.eof(); q.next()) {
        boletos.AbreParametros();
        boletos.PreencherBoleto(0, RegrasBoletoFaturamento);
        boletos.gbBoleto.Imprimir();
    }
    // Reached only when the whole loop has run; an exception from a title skips it.
    lote.conclui();
}

} // namespace korva
