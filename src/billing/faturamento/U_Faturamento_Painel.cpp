// Actions of the load-list panel of the invoicing screen: the billing day,
// the selection buttons, the manifest of a load list and the checks of the
// actions that open the closing, order, distribution and integration screens.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/faturamento/U_Faturamento.h"
#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"

#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/reduvizo/U_ReduvIZo.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QDateEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <vector>

namespace korva {

namespace {

// The queries and routine calls below go through the default session, so they see each other's
// work in the same transaction.
db::Session& sessao() { return *db::Session::defaultSession(); }

// Ends the running action from any depth, so callers need no return after it. The attribute is a
// promise to the compiler and holds only while ui::Abort does not come back.
[[noreturn]] void recusa(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

// The company and the day of the billing-date control, as the routines take them.
db::Params empresaEData(double empresa, const QDate& dia)
{
    // The time is set to midnight, whatever the hour now. btn_FecharClick compares DATA_SAIDA with
    // this value by equality, so a time of day in it would match no invoice dated at 00:00.
    db::Params p;
    p.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    p.add(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(QDateTime(dia, QTime(0, 0)));
    return p;
}

// Runs an opening or closing of the day; the routine's refusal is shown, not raised.
void executaBlocoDia(const QString& sql, const db::Params& p)
{
    // Only database errors are turned into a message; other exceptions go on to the caller. After
    // a refusal the caller carries on normally and reads the state of the day again.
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
    // Answers false when the user says No, and nothing has been read again then. The caller passes
    // the day it read beforehand, so the day acted on is the one shown in the question, even if
    // the refresh below changes the date control.
    if (!ui::Dialogs::instance().question(S("Deseja ") + S(acao) + S(" o Faturamento do dia ") +
                                          dia.toString(QStringLiteral("dd/MM/yyyy")) + S("?")))
        return false;
    tela.AtualizaSituacaoDataFaturamento();
    tela.AtualizaPainel();
    return true;
}

// Rows of a selection list whose tick is set, in the order shown.
std::vector<int> linhasMarcadas(db::Dataset& ds, const QString& marca)
{
    // The result holds row numbers, not keys, and the cursor is not moved. The numbers are good
    // only until the dataset is reopened or sorted again. A closed dataset gives an empty list, so
    // callers that use back() must make sure of a tick first.
    std::vector<int> linhas;
    if (!ds.active())
        return linhas;
    const db::Field& f = ds.fieldByName(marca);
    for (int r = 0; r < ds.recordCount(); ++r)
        if (f.valueAt(r).toInt() == 1)
            linhas.push_back(r);
    return linhas;
}

// Exactly one load list ticked, else the action's warning.
void exigeUm(int marcados, const char* nenhum, const char* varios)
{
    // Returns only for a count of exactly 1: 0 ends the action with the first text, 2 or more with
    // the second. This is what lets the callers take back() of linhasMarcadas afterwards.
    if (marcados == 0)
        recusa(S(nenhum));
    if (marcados > 1)
        recusa(S(varios));
}

// The load list, or one whose master it is, has an item weighed, shipped or to invoice.
bool temItensExpedidos(double romaneio)
{
    // NVL puts a child under its master. If load list 120 has master 100, its items count when 100
    // is asked for, and not when 120 is; a load list without a master counts under its own number.
    db::Params p;
    p.add(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I "
                       "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
                       "JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
                       "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
                       "AND (I.QUANTIDADE_PESO > 0 OR I.QUANTIDADE_EXPEDIDO > 0 OR I.QUANTIDADE_FATURAR > 0)"),
        p);
    return r.rows() > 0 && r.text(0, 0).toInt() > 0;
}

} // namespace

// Every ticked load list of the panel must be authorised.
static void exigeAutorizados(db::Dataset& ds)
{
    // The first ticked row with a type other than "I" ends the action. With nothing ticked the
    // loop has nothing to refuse, so the callers check the count beforehand.
    const db::Field& tipo = ds.fieldByName(QStringLiteral("TIPO_ROMANEIO"));
    for (int r : linhasMarcadas(ds, QStringLiteral("SELECAO_EDOC")))
        if (tipo.valueAt(r).toString() != QLatin1String("I"))
            recusa(S("Para continuar todas as NFes devem estar na situação \"Autorizado\"."));
}

// Opens the closing screen for the one ticked load list. The checks come first, then frete is
// worked out, and only then is the search timer stopped, so a refused closing leaves the timer as
// it was.
void TF_Faturamento::b_fechamentoClick(QObject*)
{
    exigeUm(ContaRomaneiosSelecionados(), "Não foi selecionado um romaneio para realizar o Fechamento.",
            "É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
    // The values are read by row number, independent of the cursor. The locate that follows puts
    // the cursor on the ticked row, because AlteraRegistro is handed the dataset itself and no
    // number.
    const int linha = linhasMarcadas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC")).back();
    const QVariant numero = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(linha);
    const QString local = Q_Romaneio->fieldByName(QStringLiteral("LOCAL_EXPEDICAO")).valueAt(linha).toString();
    const double modalidade = Q_Romaneio->fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).valueAt(linha).toDouble();
    if (!Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), numero))
        return;
    const double romaneio = numero.toDouble();
    // A load list for which this answers true has no closing here; the action ends without a
    // message of its own.
    if (RomaneioOrdemTransferenciaAbate(romaneio))
        return;
    if (forma_faturamento == QLatin1String("R") && local == QLatin1String("L")) {
        // Items read by a reader whose shipping is not concluded.
        db::Params p;
        p.add(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
        // An item counts when its EXPEDIDO is 0 or null and its MODO_EMBARQUE is 'L'. One such
        // item is enough to stop the closing.
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I "
                           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
                           "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(I.EXPEDIDO, 0) = 0 "
                           "AND I.MODO_EMBARQUE = 'L'"),
            p);
        if (r.rows() > 0 && r.text(0, 0).toInt() > 0) {
            ui::Dialogs::instance().error(
                S("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "));
            ui::Abort();
        }
    }
    // Reset first, since the flag is a member and outlives the click. It becomes true only if the
    // company closes freight at invoicing: with modality 0 at once, with 3 only if
    // cobrarFreteCliente says so, with other values not at all.
    frete = false;
    if (Q_Parametros->active() &&
        Q_Parametros->fieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).asFloat() == 1) {
        if (modalidade == 0)
            frete = true;
        else if (modalidade == 3)
            frete = cobrarFreteCliente(romaneio);
    }
    // The automatic search must not reopen Q_Romaneio while the closing screen works on it;
    // religaPesquisaAutomatica at the end starts the timer again if the company uses it.
    Timer1->stop();
    if (frete)
        grava_romaneio = false;
    {
        // Released also after an error; the panel then shows the load list as saved.
        F_Faturamento_Detalhe_Romaneio = new TF_Faturamento_Detalhe_Romaneio();
        // The screen is reached through a shared pointer variable, so it is deleted and set to
        // null before the panel is reopened: what runs during the reopening finds no half-closed
        // screen. The number is captured by value because the cursor may have moved by then.
        const auto libera = qScopeGuard([this, romaneio] {
            delete F_Faturamento_Detalhe_Romaneio;
            F_Faturamento_Detalhe_Romaneio = nullptr;
            ReabreRomaneios(romaneio);
        });
        F_Faturamento_Detalhe_Romaneio->AlteraRegistro(*Q_Romaneio);
    }
    // Asked after the screen has closed, so that quantities changed in it are counted.
    if (temItensExpedidos(romaneio))
        AtualizaBotoesRomaneio();
    religaPesquisaAutomatica();
}

// Opens the same screen as b_fechamentoClick with frete always on, for the load list the cursor is
// on and not for the ticked one. Neither the parameters nor the modality are consulted.
void TF_Faturamento::b_freteClick(QObject*)
{
    frete = true;
    grava_romaneio = false;
    Timer1->stop();
    const double romaneio = RomaneioCorrente();
    {
        // Set up before the screen is created, so that frete is cleared and the panel reopened
        // even if the creation fails; deleting a null pointer does nothing. Clearing frete keeps
        // the freight mode from lasting beyond this click.
        const auto libera = qScopeGuard([this, romaneio] {
            delete F_Faturamento_Detalhe_Romaneio;
            F_Faturamento_Detalhe_Romaneio = nullptr;
            frete = false;
            ReabreRomaneios(romaneio);
        });
        F_Faturamento_Detalhe_Romaneio = new TF_Faturamento_Detalhe_Romaneio();
        F_Faturamento_Detalhe_Romaneio->AlteraRegistro(*Q_Romaneio);
    }
    // The button and the menu item for invoicing are switched together, and off as well as on, so
    // they cannot disagree after the freight screen closes.
    const bool comItens = temItensExpedidos(romaneio);
    b_faturar->setEnabled(comItens);
    Faturar1->setEnabled(comItens);
    religaPesquisaAutomatica();
}

void TF_Faturamento::b_PedidosClick(QObject*)
{
    exigeUm(ContaRomaneiosSelecionados(), "Não foi selecionado um romaneio para exibir os pedidos.",
            "É permitido selecionar apenas 1 romaneio para exibir os pedidos .");
    Timer1->stop();
    // exigeUm has let exactly one tick through, so back() is that row. The orders shown are those
    // of the ticked load list, even when the cursor stands on another.
    const int linha = linhasMarcadas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC")).back();
    ExibePedidosRomaneio(Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(linha).toDouble());
}

void TF_Faturamento::b_distribuirClick(QObject*)
{
    // The parameter picks the screen: "A" and "M" each have their own, and any other value, or
    // parameters not loaded, leads to TF_Gera_Nota_Saida at the end.
    const QString modo = Q_Parametros->active()
                             ? Q_Parametros->fieldByName(QStringLiteral("DISTRIBUICAO_MARCHANT")).asString()
                             : QString();
    if (modo == QLatin1String("A")) {
        auto tela = std::make_unique<TF_DistribuicaoMarchant>(this);
        F_DistribuicaoMarchant = tela.get();
        ui::Dialogs::instance().showModal(tela.get());
        return;
    }
    if (modo == QLatin1String("M")) {
        auto tela = std::make_unique<TF_DistribuicaoMarchantPeso>(this);
        F_DistribuicaoMarchantPeso = tela.get();
        ui::Dialogs::instance().showModal(tela.get());
        return;
    }
    // Only this last branch stops the automatic search, and it starts it again after the screen
    // has been destroyed at the end of the block.
    Timer1->stop();
    {
        auto tela = std::make_unique<TF_Gera_Nota_Saida>(this);
        F_Gera_Nota_Saida = tela.get();
        ui::Dialogs::instance().showModal(tela.get());
    }
    religaPesquisaAutomatica();
}

// Marks the load list under the cursor with distribuir = 'C' directly in the table, without
// opening a screen.
void TF_Faturamento::Distribuir1Click(QObject*)
{
    Timer1->stop();
    db::Params p;
    p.add(QStringLiteral("sequencial_romaneio")).setAsFloat(RomaneioCorrente());
    sessao().exec(QStringLiteral(" update /*PRG# 4405*/ korva_ven.romaneio set distribuir = 'C' "
                                 "where sequencial_romaneio = :sequencial_romaneio"),
                  p);
    // The update goes past the dataset on screen, so the search is run again to show the new
    // state.
    B_LocalizaClick(B_Localiza);
    religaPesquisaAutomatica();
}

void TF_Faturamento::b_ReduvIZoClick(QObject*)
{
    exigeUm(ContaRomaneiosSelecionados(), "Não foi selecionado um romaneio para realizar a integração Multi CTe.",
            "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
    // Runs after the count check, since it lets an empty selection through.
    exigeAutorizados(*Q_Romaneio);
    // Asked here as well, so that the screen does not open while the button is disabled, however
    // the method was called.
    if (!b_ReduvIZo->isEnabled())
        return;
    {
        auto tela = std::make_unique<TF_ReduvIZo>(this);
        // The ticked load list, wherever the cursor stands.
        const int linha = linhasMarcadas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC")).back();
        tela->setSequencialRomaneio(Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(linha).toDouble());
        ui::Dialogs::instance().showModal(tela.get());
    }
    // Comes after the block, so the screen is already destroyed when the search runs again and
    // brings in what it changed.
    B_LocalizaClick(B_Localiza);
}

void TF_Faturamento::b_MonitoramentoClick(QObject*)
{
    // Several ticks are allowed here, unlike the actions that use exigeUm; what counts is that at
    // least one is set and that all of them are authorised.
    if (ContaRomaneiosSelecionados() == 0)
        recusa(S("Não foi selecionado um romaneio para realizar o monitoramento."));
    exigeAutorizados(*Q_Romaneio);
    if (!b_Monitoramento->isEnabled())
        return;
    // Trimmed because the code is compared exactly below: "T " with a trailing blank would match
    // neither layout.
    const QString layout = Q_Parametros->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString().trimmed();
    const double romaneio = RomaneioCorrente();
    if (layout == QLatin1String("T")) {
        // Trafegus starts again from a trip the centre left pending.
        db::Params p;
        p.add(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio);
        // The condition on 'P' limits the reset to a pending trip; with any other status the
        // statement changes no row.
        sessao().exec(QStringLiteral("UPDATE korva_ven.romaneio SET status_monitoramento = '0' "
                                     "WHERE sequencial_romaneio = :sequencial_romaneio AND status_monitoramento = 'P'"),
                      p);
    }
    {
        auto tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        tela->vCodigoEmpresa = int(EmpresaSelecionada());
        tela->vSequencialRomaneio = romaneio;
        // Under this layout the screen is told who opened it and has no resolve button; the cancel
        // button moves to x = 81 and keeps its height on the form.
        if (layout == QLatin1String("X")) {
            tela->vForm = QStringLiteral("Faturamento");
            tela->btn_Resolve->setVisible(false);
            tela->btn_Cancela->move(81, tela->btn_Cancela->y());
        }
        ui::Dialogs::instance().showModal(tela.get());
    }
    B_LocalizaClick(B_Localiza);
}

void TF_Faturamento::b_eDocMDFeClick(QObject*)
{
    if (ContaMDFeSelecionados() == 0)
        recusa(S("Selecione um romaneio para continuar!"));
    // The chosen ids are handed over through a numbered list, here 16, while b_eDocClick uses 14.
    // It is emptied first so that ids from an earlier click do not come along.
    LimpaClausulaIn(16);
    const db::Field& chave = Q_MDFe->fieldByName(QStringLiteral("ID_MDFE"));
    for (int r : linhasMarcadas(*Q_MDFe, QStringLiteral("SELECAO"))) {
        const QVariant id = chave.valueAt(r);
        // Refused in the middle of the loop, the action leaves the ids inserted so far in list 16;
        // the clearing at the start of the next click removes them.
        if (id.toString().trimmed().isEmpty())
            recusa(S("Para continuar todos os romaneios selecionados devem estar com situação diferente de "
                     "\"Sem MDFe\"."));
        InsereClausulaIn(16, id.toDouble());
    }
    {
        F_eDoc = new TF_eDoc(this);
        // F_eDoc is a shared pointer variable, so it is set back to null after the delete, also
        // when gerenciarMDFe throws.
        const auto libera = qScopeGuard([] {
            delete F_eDoc;
            F_eDoc = nullptr;
        });
        F_eDoc->gerenciarMDFe();
    }
    setExibindoNotasPaineis(0);
    // The counters belong to the billing day, so they are read again only when the company
    // controls that date.
    if (FparametroControleDataFaturamento == 1)
        AtualizaPainel();
}

void TF_Faturamento::b_eDocClick(QObject*)
{
    // 1.
    if (ContaRomaneiosSelecionados() == 0)
        recusa(S("Selecione um romaneio para continuar."));
    // 2. only invoiced or authorised load lists
    LimpaClausulaIn(14);
    // The fields are looked up once and then read by row number, so the user's place in the grid
    // does not change while the ticks are checked.
    const db::Field& tipo = Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO"));
    const db::Field& numero = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    for (int r : linhasMarcadas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC"))) {
        const QString t = tipo.valueAt(r).toString();
        // Both "F" and "I" pass here, whereas exigeAutorizados accepts "I" alone.
        if (t != QLatin1String("F") && t != QLatin1String("I"))
            recusa(S("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou "
                     "\"Autorizado\"."));
        InsereClausulaIn(14, numero.valueAt(r).toDouble());
    }
    // 3. Q_RomaneioMestre: their child load lists
    const db::Result filhos = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4405*/ R.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO R "
                       "WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C "
                       "WHERE C.CHAVE = 14) ORDER BY R.SEQUENCIAL_ROMANEIO"));
    // The query result is complete before the first insert, so the rows added to list 14 do not
    // feed back into it. With 100 ticked and 101 and 102 under it, the list ends as 100, 101, 102.
    // Only one level is followed: a child of 101 would not be fetched.
    for (int r = 0; r < filhos.rows(); ++r)
        InsereClausulaIn(14, filhos.text(r, 0).toDouble());
    // 4. the centre is freed and the panel told so, also when it fails
    {
        F_eDoc = new TF_eDoc(this);
        // Resetting the panels inside the guard makes it happen after an error too, and only once
        // the screen is gone.
        const auto libera = qScopeGuard([this] {
            delete F_eDoc;
            F_eDoc = nullptr;
            setExibindoNotasPaineis(0);
        });
        // The day and the company are passed on only under billing-date control; otherwise these
        // fields of the screen keep the values it was created with. The day travels as dd/MM/yyyy
        // text, so the format must match what the screen expects.
        if (FparametroControleDataFaturamento == 1) {
            F_eDoc->vParametroDataFaturamento = 1;
            F_eDoc->vDataFaturamento = AdrockDateTimeEdit3_new->date().toString(QStringLiteral("dd/MM/yyyy"));
            F_eDoc->vCodigoEmpresa = EmpresaSelecionada();
        }
        F_eDoc->gerenciarRomaneio();
    }
    // 5.
    if (FparametroControleDataFaturamento == 1)
        AtualizaPainel();
    // Done after the guard has run, so the panel is read again with the screen closed and its
    // changes in place.
    AtualizaEmpresa();
    ReabreRomaneios(0);
}

void TF_Faturamento::SpeedButton11Click(QObject*)
{
    // The argument is the tick to set: 1 here, 0 in SpeedButton10Click. linhasMarcadas looks for
    // the same 1.
    MarcaTodosMDFe(1);
}

void TF_Faturamento::SpeedButton10Click(QObject*)
{
    MarcaTodosMDFe(0);
}

void TF_Faturamento::cxGrid1SelecaoChange(QObject*)
{
    // A changed tick clears the flag that b_freteClick and a closing with freight also clear.
    grava_romaneio = false;
}

void TF_Faturamento::btn_abrirClick(QObject*)
{
    // Read once and kept: the question, the routine and its parameters all use this one day,
    // though confirmaDia refreshes the screen in between.
    const QDate dia = AdrockDateTimeEdit3_new->date();
    if (!confirmaDia(*this, "Abrir", dia))
        return;
    executaBlocoDia(QStringLiteral("SELECT korva_mat.pkg_nota_saida__abrir_data_faturamento("
                                   ":CODIGO_EMPRESA::numeric, :DATA_FATURAMENTO::timestamp)"),
                    empresaEData(EmpresaSelecionada(), dia));
    // Runs after a refusal too, since executaBlocoDia only shows the error; the screen then
    // displays the state the day really has.
    AtualizaSituacaoDataFaturamento();
}

// Closes the billing day. Up to two questions come before the routine is called, and a No to
// either leaves the day as it is.
void TF_Faturamento::btn_FecharClick(QObject*)
{
    const QDate dia = AdrockDateTimeEdit3_new->date();
    if (!confirmaDia(*this, "Fechar", dia))
        return;
    // One parameter set serves both the count and the closing, so both look at the same company
    // and day.
    const db::Params p = empresaEData(EmpresaSelecionada(), dia);
    // Contingency invoices of the day not yet transmitted.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.NOTA_SAIDA N "
                       "JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                       "WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.DATA_SAIDA = :DATA_FATURAMENTO "
                       "AND N.ORIGEM = 'A' AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2, 3, 4, 5)"),
        p);
    // Untransmitted contingency invoices do not forbid the closing: the user is asked only if
    // there is at least one, and may go on.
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
    // Like the MDFe buttons, 1 sets the ticks and 0 in b_DesmarcarTodosClick clears them.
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

// Generates the manifest of the one ticked load list. Everything is checked before the routine is
// called, and a refusal ends the action without the closing message or a new search.
void TF_Faturamento::btnGerarMDFeClick(QObject*)
{
    const int marcados = ContaMDFeSelecionados();
    if (marcados == 0)
        recusa(S("Não foi selecionado um Romaneio para gerar o MDFe."));
    if (marcados > 1)
        recusa(S("É permitido selecionar apenas 1 romaneio para gerar o MDFe."));

    // The locate below moves the cursor; with updates off the grid does not flicker. The guard
    // turns drawing on again, also when a refusal throws.
    grdMDFe->setUpdatesEnabled(false);
    const auto descongela = qScopeGuard([this] { grdMDFe->setUpdatesEnabled(true); });
    if (!Q_MDFe->isEmpty()) {
        // The numbers are copied out before the first locate, so the loop does not depend on where
        // the cursor goes.
        std::vector<double> romaneios;
        const db::Field& selecao = Q_MDFe->fieldByName(QStringLiteral("SELECAO"));
        const db::Field& numero = Q_MDFe->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        for (int r = 0; r < Q_MDFe->recordCount(); ++r)
            if (selecao.valueAt(r).toInt() == 1)
                romaneios.push_back(numero.valueAt(r).toDouble());
        for (double romaneio : romaneios) {
            if (!Q_MDFe->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
                continue;
            // A load list that already has an ID_MDFE is refused, so a second click does not
            // generate another manifest for it.
            if (!Q_MDFe->fieldByName(QStringLiteral("ID_MDFE")).isNull())
                recusa(S("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."));
            if (Q_MDFe->fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asInteger() == 0) {
                // The manifest goes out in the company's name: a carrier registered
                // with the company's cgc must exist.
                db::Params e;
                e.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
                // The company and the carrier are matched by equal CGC. One carrier is enough; a
                // count of 0 leads to the refusal, which names the load list's own carrier.
                const db::Result t = sessao().exec(
                    QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) FROM KORVA_VEN.TRANSPORTADORA T "
                                   "JOIN KORVA_FIS.EMPRESA E ON E.CGC = T.CGC "
                                   "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                    e);
                if (t.rows() == 0 || t.text(0, 0).toInt() == 0)
                    recusa(S("Não é possível gerar o MDFe porque a transportadora \"") +
                           Q_MDFe->fieldByName(QStringLiteral("CODIGO_TRANSPORTADORA")).asString() + S(" - ") +
                           Q_MDFe->fieldByName(QStringLiteral("NOME_TRANSPORTADORA")).asString() +
                           S("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
                             "encontrada uma transportadora com o mesmo CNPJ cadastrado."));
            }
            db::Params m;
            m.add(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
            // A database error is not caught here: it leaves the method, so the message that the
            // operation is concluded appears only when the routine has run through.
            sessao().exec(QStringLiteral("SELECT /*PRG# 4405*/ korva_fis.pkg_mdfe__faturar_mdfe_romaneio("
                                         ":seq_romaneio::numeric, 1)"),
                          m);
        }
    }
    ui::Dialogs::instance().information(S("Operação concluída."));
    B_LocalizaClick(B_Localiza);
}

void TF_Faturamento::religaPesquisaAutomatica()
{
    // Counterpart of the Timer1->stop() calls above: actions that stop the timer call this when
    // their screen has closed. If the parameters are not loaded, or the company does not use the
    // automatic search, the timer stays off.
    if (Q_Parametros->active() && Q_Parametros->fieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")).asFloat() == 1)
        Timer1->start();
}

} // namespace korva
