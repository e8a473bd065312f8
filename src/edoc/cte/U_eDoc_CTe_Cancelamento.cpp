// The centre's cancellation of CT-e: the selection check, the dialog's run and
// each CT-e's steps, the database's part held until the manager confirms.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/cte/U_eDoc_CTe_Manager.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace korva {

namespace {

// The left joins keep the CT-e when its issuer, company or state is missing; CNPJ or FUSO is then
// null. DATA_CANCELAMENTO_CTE falls back to the database's clock when no date is stored, and it is
// the one cancelaCTe passes on. The time zone comes from the state of the company, not of the
// issuer.
const QString kSqlCancelamentoCTe = QStringLiteral(R"sql(SELECT /*PRG# 8360*/ C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO,
       C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO, C.NUMERO_DOCUMENTO,
       korva.so_numero(E.CPF_CNPJ) CNPJ,
       NVL(C.DATA_CANCELAMENTO, korva.sysdate()) DATA_CANCELAMENTO_CTE,
       ES.FUSO_HORARIO FUSO
  FROM KORVA_FIS.CTE C
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  LEFT JOIN KORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.ESTADO ES ON ES.UF = EM.UF
 WHERE C.ID_CTE = :id_cte)sql");

// A partly received title counts too: any amount above zero is enough, while a null amount is not
// counted.
const QString kSqlTituloRecebido = QStringLiteral(R"sql(SELECT /*PRG# 8361*/ count(*) N
  FROM KORVA_FIS.CTE_TITULO_RECEBER CT
 WHERE CT.ID_CTE = :id_cte
   AND korva_fin.pkg_titulo_receber__valor_recebido_todos(CT.SEQUENCIAL_TITULO_RECEBER) > 0)sql");

// A CT-e without a category reads 0 through the left join and NVL, so it is cancelled through the
// manager.
const QString kSqlForaSistema = QStringLiteral(R"sql(SELECT /*PRG# 8362*/ NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) N
  FROM KORVA_FIS.CTE C
  LEFT JOIN KORVA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
 WHERE C.ID_CTE = :id_cte)sql");

// Only a CT-e still authorised goes to processing: a second user cancelling
// it at the same time waits for the row and then finds it taken.
const QString kProcessamento = QStringLiteral(
    "UPDATE /*PRG# 8363*/ korva_fis.cte SET situacao = 'P', usuario_transmissao = trim(upper(session_user)) "
    "WHERE id_cte = :id_cte AND situacao = 'A'");

const QString kSqlCancelarCTe = QStringLiteral(
    "SELECT /*PRG# 8364*/ korva_fis.pkg_cte__cancelar_cte(:id_cte::numeric, :data_cancelamento::timestamp, 'C')");

// Used twice in cancelaCTe: when the fresh read finds another state, and when the update finds the
// row already taken.
const QString kSomenteAutorizada =
    QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

db::Params idCte(double id)
{
    db::Params p;
    p.add(QStringLiteral("id_cte")).setAsFloat(id);
    return p;
}

} // namespace

// Nothing is changed until the selection passes, the question is answered with yes and the dialog
// confirms. Each CT-e is then cancelled on its own, and the endorsement step follows over the same
// selection.
void TF_eDoc::cancelarCTeFacade()
{
    db::Query& selecao = *selecionarCTe();
    if (!verificaSelecaoCancelamentoCTe(selecao))
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?")))
        return;
    // The parameters are read again for the company of the active list; without an open list
    // holding a row the company goes as null.
    db::Query* lista = queryAtiva();
    Q_ParametrosVendas->close();
    Q_ParametrosVendas->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(lista && lista->active() && !lista->isEmpty() ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                                : QVariant());
    Q_ParametrosVendas->open();
    habilitarBotoes(false, false);
    // Gives the buttons back on every way out, including the two rethrows below. As locals are
    // destroyed in reverse order, emCTe is gone before this runs.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    const ManagerEmCTe emCTe(*this);
    {
        // gerenciaCancelamentoCTe reaches the dialog through F_eDocCancelamento without testing
        // it, so the pointer is set first. The guard clears it before deleting, so it never points
        // at a dead dialog.
        auto* dialogo = new TF_eDocCancelamento(this);
        F_eDocCancelamento = dialogo;
        const auto libera = qScopeGuard([&] {
            F_eDocCancelamento = nullptr;
            delete dialogo;
        });
        limparLog();
        // Both are reset before the dialog opens: a confirmation or a justification left from an
        // earlier run must not count for this one.
        JustificativaCancelamento.clear();
        CancelamentoConfirmado = false;
        try {
            gerenciaCancelamentoCTe(selecao);
        } catch (const ui::SilentAbort&) {
            // These two exception types go up unchanged and skip the endorsement step.
            throw;
        } catch (const ui::Notice&) {
            throw;
        } catch (...) {
            // Other errors end in the log and the run goes on to the endorsement, because earlier
            // CT-e may already be cancelled. With three selected and the second failing, the first
            // stays cancelled and the third is not tried.
            const QString erro = texto(std::current_exception());
            remarcarSelecaoCTe(selecao);
            exibirLog(QString(), Qt::red);
            exibirLog(erro, Qt::red);
        }
    }
    // The endorsement of the CT-e just cancelled is cancelled with it.
    averbarSeguroCTe(selecao);
}

// One pass gathers what both tests need, so the warning can name all the refused numbers at once.
// The cursor is left on the first row.
bool TF_eDoc::verificaSelecaoCancelamentoCTe(db::Query& Lista)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    QStringList naoAutorizadas;
    int scan = 0;
    for (Lista.first(); !Lista.eof(); Lista.next()) {
        if (Lista.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
            naoAutorizadas.append(Lista.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
        if (Lista.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 3)
            ++scan;
    }
    Lista.first();
    if (!naoAutorizadas.isEmpty()) {
        d.warning(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + naoAutorizadas.join(QLatin1Char(',')) +
                  QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
        return false;
    }
    // An empty list gets here because the loop found nothing to refuse.
    if (Lista.isEmpty()) {
        d.warning(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
        return false;
    }
    TFormaEmissao forma;
    retornaFormaEmissaoCTe(forma);
    // Only this direction is refused. In mode 1, a selection of five with one CT-e of
    // FORMA_EMISSAO 3 gives scan = 1 and stops; in mode 3 the CT-e of other forms pass.
    if (forma.codigo != 3 && scan > 0) {
        d.warning(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
                                 "selecionada transmitida em Contigência SCAN "));
        return false;
    }
    return true;
}

void TF_eDoc::gerenciaCancelamentoCTe(db::Query& Lista)
{
    TF_eDocCancelamento& dialogo = *F_eDocCancelamento;
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.validaReimpressao(0);
    ui::Dialogs::instance().showModal(&dialogo);
    // The modal result is not used: CancelamentoConfirmado alone tells a confirmed dialog from a
    // closed one.
    if (!CancelamentoConfirmado)
        return;
    // Asked before any CT-e is touched; if it raises, the whole selection stays as it was.
    statusServicoCTe();
    // The ids first: the steps below reopen the centre's queries.
    QList<double> ids;
    for (int r = 0; r < Lista.recordCount(); ++r)
        ids.append(Lista.fieldByName(QStringLiteral("ID_CTE")).valueAt(r).toDouble());
    // A CT-e refused with a warning only skips itself, while an exception ends the loop.
    for (double id : ids)
        cancelaCTe(id);
    // Reached only when no step raised; on an error the handler in cancelarCTeFacade marks the
    // selection again.
    remarcarSelecaoCTe(Lista);
}

bool TF_eDoc::possuiTituloRecebidoCTe(double IdCTe)
{
    db::Query q;
    q.setSql(kSqlTituloRecebido);
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    q.open();
    return q.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

double TF_eDoc::documentoEmitidoForaSistema(double IdCTe)
{
    db::Query q;
    q.setSql(kSqlForaSistema);
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    q.open();
    // An id that finds no row counts as 0, the same as a CT-e issued within the system.
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("N")).asFloat();
}

// Refusals come first and change nothing. Then the row is taken with state 'P', the database's
// cancellation is run but held in a transaction, the manager is asked, and the held work is
// committed or rolled back by the answer.
void TF_eDoc::cancelaCTe(double IdCTe)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Built once and owned by the form. executaCancelamentoCTe reads the stored justification from
    // this same query, so it must stay open on the current CT-e.
    if (!Q_CancelamentoCTe) {
        Q_CancelamentoCTe = new db::Query(this);
        Q_CancelamentoCTe->setSql(kSqlCancelamentoCTe);
    }
    db::Query& canc = *Q_CancelamentoCTe;
    canc.close();
    canc.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    canc.open();
    // The state is read again here because the list was checked before the dialog, and another
    // user may have changed it meanwhile.
    if (canc.isEmpty() || canc.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
        d.warning(kSomenteAutorizada);
        return;
    }
    const QString manifesto = situacaoMDFeDoDocumento(0, IdCTe);
    // The test is for null, not for empty: a manifest whose situation came back as an empty text
    // would still block.
    if (!manifesto.isNull()) {
        d.warning(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a "
                                 "situação \"") +
                  manifesto + QStringLiteral("\"!"));
        return;
    }
    if (possuiTituloRecebidoCTe(IdCTe)) {
        d.warning(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                                 "cancele a baixa do Titulo se quiser continuar o Cancelamento!"));
        return;
    }
    db::Session& s = *db::Session::defaultSession();
    // The count of updated rows tells who won: 1 means this session moved the CT-e from 'A' to
    // 'P', 0 that it was no longer 'A'.
    int tomada = 0;
    try {
        s.transact([&] { tomada = s.exec(kProcessamento, idCte(IdCTe)).affected(); });
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao setar a CTe em processamento\r") + texto(std::current_exception()));
    }
    if (tomada == 0) {
        // Another user's cancellation took it since it was read.
        d.warning(kSomenteAutorizada);
        return;
    }
    MensagemCancelamentoCTe.clear();
    if (!CancelamentoConfirmado)
        return;
    exibirLog(QStringLiteral("Configurando Cancelamento..."), Qt::black);
    // A transaction already open is used as it is. The rows changed below stay locked in
    // PostgreSQL until the manager's answer is handled.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        // Must come before the post for two reasons: a refusal by the database package stops the
        // run before the manager is told, and this call fills JustificativaCancelamento, which the
        // post sends.
        executaCancelamentoCTe(IdCTe, canc.fieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).asDateTime());
        if (documentoEmitidoForaSistema(IdCTe) != 0) {
            // The authority never saw it: the database's cancellation is all.
            s.commit();
            return;
        }
        const QString chave = canc.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString().trimmed();
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), Qt::black);
        exibirLog(QStringLiteral("Recebendo Retorno..."), Qt::black);
        // Every value goes as a form field of its own, encoded: a typed "&"
        // or "=" stays in the justification.
        const QString retorno =
            m_manager->post(QStringLiteral("/ManagerAPIWeb/cte/cancela"),
                            {{QStringLiteral("ChaveNota"), chave},
                             {QStringLiteral("Justificativa"), JustificativaCancelamento},
                             {QStringLiteral("fuso"), canc.fieldByName(QStringLiteral("FUSO")).asString()},
                             {QStringLiteral("CNPJ"), canc.fieldByName(QStringLiteral("CNPJ")).asString()},
                             {QStringLiteral("Grupo"), Q_Parametros->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()}});
        m_manager->validaException(retorno);
        QString status;
        // Records the protocol and commits the held work with it; raises for
        // a code other than 101 and 135.
        validaRetornoCancelamentoCTe(retorno, status, IdCTe);
        // The commit happens only if the answer's handling left the transaction open.
        if (s.inTransaction())
            s.commit();
        // Runs after the commit, so with no transaction open an error here reaches the handler
        // without undoing the cancellation.
        setarSituacaoCTeCancelado(chave, QStringLiteral("N"), IdCTe);
    } catch (...) {
        // The text is taken before the rollback and the message box. Rethrown, it ends the loop
        // over the CT-e and is logged in red by cancelarCTeFacade, which is where the message box
        // sends the user.
        const QString erro = texto(std::current_exception());
        if (s.inTransaction())
            s.rollback();
        d.error(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
                               "vermelho no campo \"Progresso\" !"));
        throw Exception(erro);
    }
}

// Runs inside the transaction cancelaCTe opened and neither commits nor rolls back itself.
void TF_eDoc::executaCancelamentoCTe(double IdCTe, const QDateTime& DataCancelamento)
{
    // The order is the typed text, then the one stored with the CT-e, then the fixed sentence.
    // Blanks alone count as nothing typed, but a real text is kept as typed, outer spaces
    // included. The result stays in the member because cancelaCTe sends it afterwards.
    if (JustificativaCancelamento.trimmed().isEmpty()) {
        const QString guardada =
            Q_CancelamentoCTe && Q_CancelamentoCTe->active() && !Q_CancelamentoCTe->isEmpty()
                ? Q_CancelamentoCTe->fieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).asString()
                : QString();
        JustificativaCancelamento = guardada.isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : guardada;
    }
    db::Params p = idCte(IdCTe);
    p.add(QStringLiteral("data_cancelamento")).setAsDateTime(DataCancelamento);
    db::Session& s = *db::Session::defaultSession();
    // The user is set on the same session and ahead of the cancellation, so the package function
    // runs with it already in place.
    s.exec(QStringLiteral("SELECT /*PRG# 8365*/ korva.pkg_korva__set_usuario(upper(session_user)::varchar)"));
    s.exec(kSqlCancelarCTe, p);
}

} // namespace korva
