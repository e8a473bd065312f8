// Actions of the load-list panel of the invoicing screen: the billing day,
// the selection buttons and the manifest of a load list.
#include "billing/U_Faturamento.h"

#include "db/DbError.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QDateEdit>
#include <QScopeGuard>
#include <QTableView>

#include <vector>

namespace korva {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

db::Session& sessao() { return *db::Session::defaultSession(); }

// Callers rely on this never returning: the statements after a recusa run only when its condition
// did not hold.
[[noreturn]] void recusa(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

// The company and the day of the billing-date control, as the routines take them.
db::Params empresaEData(double empresa, const QDate& dia)
{
    // The names must match the placeholders in the SQL: the open and close routines and the
    // contingency count all take this same pair.
    db::Params p;
    p.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    // The day is sent as a timestamp at midnight, so the time of the click never takes part.
    p.add(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(QDateTime(dia, QTime(0, 0)));
    return p;
}

// Runs an opening or closing of the day; the routine's refusal is shown, not raised.
void executaBlocoDia(const QString& sql, const db::Params& p)
{
    // Only database errors are swallowed, so the callers go on and refresh the day's status even
    // after a refusal. Any other exception passes through.
    try {
        sessao().exec(sql, p);
    } catch (const db::DbError& e) {
        ui::Dialogs::instance().information(S("Erro: ") + e.message());
    }
}

// The question before opening or closing the day; on Yes the date control
// and the counters are read again first.
bool confirmaDia(TF_Faturamento& tela, const char* acao, const QDate& dia)
{
    // The verb is spliced into the sentence, so acao must be an infinitive such as Abrir or
    // Fechar. On No nothing is refreshed and the caller stops.
    if (!ui::Dialogs::instance().question(S("Deseja ") + S(acao) + S(" o Faturamento do dia ") +
                                          dia.toString(QStringLiteral("dd/MM/yyyy")) + S("?")))
        return false;
    tela.AtualizaSituacaoDataFaturamento();
    tela.AtualizaPainel();
    return true;
}

} // namespace

void TF_Faturamento::btn_abrirClick(QObject*)
{
    // Read once, before the question. The refresh in confirmaDia may touch the screen, but the day
    // sent to the routine remains the one the user confirmed.
    const QDate dia = AdrockDateTimeEdit3_new->date();
    if (!confirmaDia(*this, "Abrir", dia))
        return;
    executaBlocoDia(QStringLiteral("SELECT korva_mat.pkg_nota_saida__abrir_data_faturamento("
                                   ":CODIGO_EMPRESA::numeric, :DATA_FATURAMENTO::timestamp)"),
                    empresaEData(EmpresaSelecionada(), dia));
    // Runs whether the routine succeeded or refused, so the screen shows the state the database
    // really has.
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btn_FecharClick(QObject*)
{
    const QDate dia = AdrockDateTimeEdit3_new->date();
    if (!confirmaDia(*this, "Fechar", dia))
        return;
    // The same parameters serve the contingency count and the closing, which keeps both on the
    // same company and day.
    const db::Params p = empresaEData(EmpresaSelecionada(), dia);
    // Contingency invoices of the day not yet transmitted.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.NOTA_SAIDA N "
                       "JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                       "WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.DATA_SAIDA = :DATA_FATURAMENTO "
                       "AND N.ORIGEM = 'A' AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2, 3, 4, 5)"),
        p);
    // The second question appears only when the count is above zero: with 0 the day is closed at
    // once, with 2 the user must agree, and No leaves before the closing routine is called.
    if (r.rows() > 0 && r.text(0, 0).toInt() > 0 &&
        !ui::Dialogs::instance().question(
            S("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?")))
        return;
    executaBlocoDia(QStringLiteral("SELECT korva_mat.pkg_nota_saida__fechar_data_faturamento("
                                   ":CODIGO_EMPRESA::numeric, :DATA_FATURAMENTO::timestamp)"),
                    p);
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(QObject*)
{
    AtualizaPainel();
}

void TF_Faturamento::b_SelecionarTodosClick(QObject*)
{
    MarcaTodosRomaneios(1);
}

void TF_Faturamento::b_DesmarcarTodosClick(QObject*)
{
    MarcaTodosRomaneios(0);
}

void TF_Faturamento::b_InverterSelecaoClick(QObject*)
{
    InverteSelecaoRomaneios();
}

void TF_Faturamento::btnGerarMDFeClick(QObject*)
{
    // Exactly one marked load list passes: 0 and 2 are both refused, each with its own message,
    // before anything is changed.
    const int marcados = ContaMDFeSelecionados();
    if (marcados == 0)
        recusa(S("Não foi selecionado um Romaneio para gerar o MDFe."));
    if (marcados > 1)
        recusa(S("É permitido selecionar apenas 1 romaneio para gerar o MDFe."));

    // locate moves the current row, which the grid would otherwise paint. The scope guard turns
    // painting on again on every way out, including the exceptions that leave through recusa or a
    // failing statement.
    grdMDFe->setUpdatesEnabled(false);
    const auto descongela = qScopeGuard([this] { grdMDFe->setUpdatesEnabled(true); });
    if (!Q_MDFe->isEmpty()) {
        // The marked numbers are gathered by row index before the processing starts, so the later
        // moves of the current row cannot disturb the scan.
        std::vector<double> romaneios;
        const db::Field& selecao = Q_MDFe->fieldByName(QStringLiteral("SELECAO"));
        const db::Field& numero = Q_MDFe->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        for (int r = 0; r < Q_MDFe->recordCount(); ++r)
            if (selecao.valueAt(r).toInt() == 1)
                romaneios.push_back(numero.valueAt(r).toDouble());
        for (double romaneio : romaneios) {
            // The fields read below are those of the current row, so each list must be located
            // first; a number no longer found is skipped.
            if (!Q_MDFe->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
                continue;
            // A filled ID_MDFE means the load list already has a manifest, and a second one is
            // refused.
            if (!Q_MDFe->fieldByName(QStringLiteral("ID_MDFE")).isNull())
                recusa(S("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."));
            if (Q_MDFe->fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asInteger() == 0) {
                // The manifest goes out in the company's name: a carrier with its CNPJ must exist.
                db::Params e;
                e.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
                const db::Result t = sessao().exec(
                    QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) FROM KORVA_VEN.TRANSPORTADORA T "
                                   "JOIN KORVA_FIS.EMPRESA E ON E.CGC = T.CNPJ "
                                   "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                    e);
                // A count of zero ends the run before the manifest routine is called, with the
                // carrier's code and name in the message.
                if (t.rows() == 0 || t.text(0, 0).toInt() == 0)
                    recusa(S("Não é possível gerar o MDFe porque a transportadora \"") +
                           Q_MDFe->fieldByName(QStringLiteral("CODIGO_TRANSPORTADORA")).asString() + S(" - ") +
                           Q_MDFe->fieldByName(QStringLiteral("NOME_TRANSPORTADORA")).asString() +
                           S("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
                             "encontrada uma transportadora com o mesmo CNPJ cadastrado."));
            }
            db::Params m;
            m.add(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
            // Unlike the opening and closing of the day, a database error is not caught here: it
            // leaves the handler before the completion message.
            sessao().exec(QStringLiteral("SELECT /*PRG# 4405*/ korva_fis.pkg_mdfe__faturar_mdfe_romaneio("
                                         ":seq_romaneio::numeric, 1)"),
                          m);
        }
    }
    ui::Dialogs::instance().information(S("Operação concluída."));
    // Repeats the search, because the rows in the list were read before the manifest was
    // generated.
    B_LocalizaClick(B_Localiza);
}

} // namespace korva
