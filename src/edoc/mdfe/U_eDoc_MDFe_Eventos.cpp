// The MDF-e tab's events at the authority (cancellation, closing) and its
// e-mail.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace korva {

namespace {

// The server's date-time as the events carry it, with the connection's offset.
const QString kDataHoraEvento = QStringLiteral(
    "replace(to_char(korva.sysdate(), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || "
    "to_char(current_timestamp, 'TZH:TZM') DATA_HORA_EVENTO");

// kDataHoraEvento ends in its alias with no comma, so the text joined after it must start with
// FROM, as here, or with a comma, as in the closing query. It must also stay defined above both,
// since the constants are initialised in order.
const QString kSqlCancelamentoMDFe = QStringLiteral(R"sql(SELECT /*PRG# 8440*/ M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO,
       M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,
       NVL(M.DATA_CANCELAMENTO, korva.sysdate()) DATA_CANCELAMENTO_MDFE, )sql") +
                                     kDataHoraEvento + QStringLiteral(R"sql(
  FROM KORVA_FIS.MDFE M
 WHERE M.ID_MDFE = :ID_MDFE)sql");

// The closing date is the one already recorded or, when that is null, the server's current day, as
// text such as 2024-03-05. The protocol and the issuer's state and town codes go into the event
// unchanged.
const QString kSqlEncerramentoMDFe = QStringLiteral(R"sql(SELECT /*PRG# 8441*/ M.ID_MDFE, M.DATA_ENCERRAMENTO,
       M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ, )sql") +
                                     kDataHoraEvento + QStringLiteral(R"sql(,
       to_char(NVL(M.DATA_ENCERRAMENTO, korva.sysdate()), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,
       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO
  FROM KORVA_FIS.MDFE M
 WHERE M.ID_MDFE = :ID_MDFE)sql");

// The 'FA' addresses of the recipients of the documents carried and of the issuer.
const QString kSqlMDFeEmail = QStringLiteral(R"sql(SELECT /*PRG# 8442*/ DISTINCT E.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL E
 WHERE E.TIPO_MAIL = 'FA'
   AND E.ID_ENTIDADE IN (SELECT C.DESTINATARIO_ID_ENTIDADE
                           FROM KORVA_FIS.MDFE_DOCUMENTO D JOIN KORVA_FIS.CTE C ON C.ID_CTE = D.ID_CTE
                          WHERE D.ID_MDFE = :ID_MDFE
                         UNION
                         SELECT F.ID_ENTIDADE_DEST
                           FROM KORVA_FIS.MDFE_DOCUMENTO D
                           JOIN KORVA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = D.ID_NFE
                          WHERE D.ID_MDFE = :ID_MDFE
                         UNION
                         SELECT D.DESTINATARIO_ID_ENTIDADE
                           FROM KORVA_FIS.MDFE_DOCUMENTO D
                          WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NFE IS NULL
                         UNION
                         SELECT M.EMITENTE_ID_ENTIDADE FROM KORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)
 ORDER BY E.EMAIL)sql");

const QString kSomenteCancelarAutorizada =
    QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
const QString kSelecioneMDFe = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// The pointer is taken by reference, so the first call creates the query and stores it in the
// caller's member. The SQL is set only then: a given member must be passed with the same text each
// time. Later calls close it, bind the new id and reopen it.
db::Query& abre(QObject* dono, db::Query*& q, const QString& sql, double id_mdfe)
{
    if (!q) {
        q = new db::Query(dono);
        q->setSql(sql);
    }
    q->close();
    q->paramByName(QStringLiteral("ID_MDFE")).setAsFloat(id_mdfe);
    q->open();
    return *q;
}

// The numbers of the selection whose state begins with none of the letters;
// counted: the rows walked.
QStringList foraDosEstados(db::Query& selecao, const QString& letras, int& contadas)
{
    // The walk starts at the current row, not the first, so the caller positions the selection.
    // With letters "AE" and states A, E, D it returns the number of the third and sets contadas to
    // 3.
    QStringList numeros;
    contadas = 0;
    for (; !selecao.eof(); selecao.next()) {
        const QString s = selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
        // The empty test must come first, because at(0) is not valid on an empty string; a row
        // without a state is thus listed as outside.
        if (s.isEmpty() || !letras.contains(s.at(0)))
            numeros.append(selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString());
        ++contadas;
    }
    // Puts the cursor back on the first row, so the selection can be walked again after the check.
    selecao.first();
    return numeros;
}

} // namespace

bool TF_eDoc::verificarSelecaoCancelamentoMDFe(db::Query& selecao)
{
    // Needed because foraDosEstados counts from wherever the cursor stands; from the end it would
    // count no rows and the selection would seem empty.
    selecao.first();
    int contadas = 0;
    const QStringList numeros = foraDosEstados(selecao, QStringLiteral("AE"), contadas);
    ui::Dialogs& d = ui::Dialogs::instance();
    // One document in a wrong state refuses the whole selection, and the warning names the numbers
    // concerned.
    if (!numeros.isEmpty()) {
        d.warning(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + numeros.join(QLatin1Char(',')) +
                  QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
        return false;
    }
    // An empty selection also yields no numbers, so only the row count tells it from a selection
    // that passed.
    if (contadas == 0) {
        d.warning(kSelecioneMDFe);
        return false;
    }
    return true;
}

void TF_eDoc::cancelarFacadeMDFe()
{
    db::Query& selecao = *selecionarMDFe();
    if (!verificarSelecaoCancelamentoMDFe(selecao))
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")))
        return;
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    // The dialog lives for one run and reaches cancelarMDFe through F_eDocCancelamento. The guards
    // run in reverse order: the dialog is deleted first, then the buttons are enabled again.
    TF_eDocCancelamento* dialogo = new TF_eDocCancelamento(this);
    F_eDocCancelamento = dialogo;
    const auto solta = qScopeGuard([dialogo] { delete dialogo; });
    try {
        limparLog();
        // Both are cleared before the dialog opens, so a justification or a confirmation left from
        // an earlier run cannot be taken for this one.
        JustificativaCancelamento.clear();
        CancelamentoConfirmado = false;
        habilitarBotoes(false, false);
        cancelarMDFe(selecao);
    } catch (const ui::SilentAbort&) {
        // Aborts and notices pass on unchanged; other failures end in this method as a red line.
        throw;
    } catch (const ui::Notice&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // Documents handled before the failure may have changed state, so the list is read again
        // before the error is logged.
        Q_MDFe->close();
        Q_MDFe->open();
        exibirLog(QString(), Qt::red);
        exibirLog(erro, Qt::red);
    }
}

void TF_eDoc::cancelarMDFe(db::Query& selecao)
{
    // Needs the dialog that cancelarFacadeMDFe has just created. It is shown once, and the one
    // justification typed there serves all the selected documents.
    TF_eDocCancelamento& dialogo = *F_eDocCancelamento;
    dialogo.MemoJustificativaCancelamento->clear();
    ui::Dialogs::instance().showModal(&dialogo);
    // The flag is still false when the dialog was closed without confirming; nothing has been sent
    // or changed at this point.
    if (!CancelamentoConfirmado)
        return;
    atualizarStatusMDFe();
    // A failed event throws out of the loop: earlier documents stay cancelled, later ones are not
    // tried and the selection is not marked again here. A document refused for its state only
    // warns, and the next one follows.
    for (selecao.first(); !selecao.eof(); selecao.next())
        cancelarDocumentoMDFe(selecao.fieldByName(QStringLiteral("ID_MDFE")).asFloat());
    remarcarSelecaoMDFe(selecao);
}

void TF_eDoc::cancelarDocumentoMDFe(double id_mdfe)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& canc = abre(this, Q_CancelamentoMDFe, kSqlCancelamentoMDFe, id_mdfe);
    // The state is read again for this document instead of being taken from the selection. The
    // empty test comes first so that no field is read without a row.
    if (canc.isEmpty() || canc.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("A")) {
        d.warning(kSomenteCancelarAutorizada);
        return;
    }
    // Another user's cancellation may have taken it since it was read.
    if (!reservarMDFeCancelamento(id_mdfe)) {
        d.warning(kSomenteCancelarAutorizada);
        return;
    }
    if (!CancelamentoConfirmado)
        return;
    db::Session& s = *db::Session::defaultSession();
    try {
        exibirLog(QStringLiteral("Configurando Cancelamento..."), Qt::black);
        // Joins a transaction that is already open or starts one; in both cases it is this method
        // that commits or rolls it back.
        if (!s.inTransaction())
            s.startTransaction();
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), Qt::black);
        exibirLog(QStringLiteral("Recebendo Retorno..."), Qt::black);
        const QString retorno =
            m_manager->post(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"),
                            {{QStringLiteral("ChaveNota"), canc.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()},
                             {QStringLiteral("Justificativa"), JustificativaCancelamento},
                             {QStringLiteral("DHEvento"), canc.fieldByName(QStringLiteral("DATA_HORA_EVENTO")).asString()}});
        m_manager->validaException(retorno);
        // The second check reads the event's own status and also writes the cancellation, so it
        // must run before the commit. An exception from either check leads to the rollback below.
        validaRetornoCancelamentoMDFe(retorno, id_mdfe);
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        const QString erro = texto(std::current_exception());
        if (s.inTransaction())
            s.rollback();
        // Leaves as an Exception with the same text, which cancelarFacadeMDFe logs in red after
        // reopening the list.
        throw Exception(erro);
    }
}

bool TF_eDoc::reservarMDFeCancelamento(double id_mdfe)
{
    db::Session& s = *db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("ID_MDFE")).setAsFloat(id_mdfe);
    int tomada = 0;
    try {
        s.transact([&] {
            // Test and change are one statement, so two users cannot both take the same document:
            // the first UPDATE turns A into P, and the second finds no row in state A and affects
            // 0.
            tomada = s.exec(QStringLiteral("UPDATE /*PRG# 8443*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', "
                                           "USUARIO_TRANSMISSAO = trim(upper(session_user)) "
                                           "WHERE ID_MDFE = :ID_MDFE AND SITUACAO_MDFE = 'A'"),
                            p)
                         .affected();
        });
    } catch (...) {
        // The prefix tells a failure of the reservation from one of the event itself; no request
        // has been sent for this document yet.
        throw Exception(QStringLiteral("Problemas ao setar a MDFe em processamento\r") +
                        texto(std::current_exception()));
    }
    return tomada > 0;
}

QString TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe)
{
    const RetornoEventoMDFe r = lerRetornoCancelamentoMDFe(retorno, m_manager->delimitador);
    // Status 135 is the only one taken as a registered event. Anything else, an empty status
    // included, throws the manager's message before the row is touched.
    if (r.status != QLatin1String("135"))
        throw Exception(r.mensagem);
    db::Params p;
    p.add(QStringLiteral("ID_MDFE")).setAsFloat(id_mdfe);
    p.add(QStringLiteral("PROTOCOLO")).setAsString(r.protocolo.trimmed());
    p.add(QStringLiteral("JUSTIFICATIVA")).setAsString(JustificativaCancelamento);
    // Runs inside the transaction of cancelarDocumentoMDFe, which commits it. The statement does
    // not test the state again; the caller's reservation has already settled who may cancel.
    db::Session::defaultSession()->exec(
        QStringLiteral("UPDATE /*PRG# 8444*/ KORVA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, "
                       "JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = trim(upper(session_user)), "
                       "SITUACAO_MDFE = 'C' WHERE ID_MDFE = :ID_MDFE"),
        p);
    exibirLog(QString(), Qt::darkGreen);
    exibirLog(r.mensagem, Qt::darkGreen);
    return r.status;
}

void TF_eDoc::btnEncerraClick(QObject*)
{
    encerrarFacade();
}

void TF_eDoc::encerrarFacade()
{
    // With another tab active the call ends without a message and before the question.
    if (!abaMDFeAtiva())
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")))
        return;
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    try {
        limparLog();
        habilitarBotoes(false, false);
        encerrarMDFe(*selecionarMDFe());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // An exception skips the marking at the end of encerrarMDFe, so it is done here for the
        // documents that were selected.
        remarcarSelecaoMDFe(*selecionarMDFe());
        exibirLog(QString(), Qt::red);
        exibirLog(erro, Qt::red);
    }
}

void TF_eDoc::encerrarMDFe(db::Query& selecao)
{
    // The consultation after the event reads the closing fields of an MDF-e.
    const TTipoDocumentoManager tipo = m_manager->tipo;
    m_manager->tipo = TTipoDocumentoManager::MDFe;
    // Restores the previous type on an exception too, so later calls through the same manager do
    // not keep working as MDF-e.
    const auto volta = qScopeGuard([this, tipo] { m_manager->tipo = tipo; });
    atualizarStatusMDFe();
    for (selecao.first(); !selecao.eof(); selecao.next())
        encerrarDocumentoMDFe(selecao.fieldByName(QStringLiteral("ID_MDFE")).asFloat());
    remarcarSelecaoMDFe(selecao);
}

void TF_eDoc::encerrarDocumentoMDFe(double id_mdfe)
{
    db::Query& enc = abre(this, Q_EncerramentoMDFe, kSqlEncerramentoMDFe, id_mdfe);
    // A missing row or another state only warns and returns, so the loop in encerrarMDFe goes on
    // with the next document.
    if (enc.isEmpty() || enc.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("A")) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
        return;
    }
    db::Session& s = *db::Session::defaultSession();
    try {
        exibirLog(QStringLiteral("Configurando Encerramento..."), Qt::black);
        if (!s.inTransaction())
            s.startTransaction();
        const QString chave = enc.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
        exibirLog(QStringLiteral("Carregando dados Encerramento..."), Qt::black);
        exibirLog(QStringLiteral("Recebendo Retorno..."), Qt::black);
        // The closing place is always the issuer's town.
        const QString retorno = m_manager->post(
            QStringLiteral("/ManagerAPIWeb/mdfe/encerra"),
            {{QStringLiteral("ChaveNota"), chave},
             {QStringLiteral("DHEvento"), enc.fieldByName(QStringLiteral("DATA_HORA_EVENTO")).asString()},
             {QStringLiteral("NumProtocolo"), enc.fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).asString()},
             {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
             {QStringLiteral("DataEncerramento"), enc.fieldByName(QStringLiteral("DATA_ENCERRAMENTO_MDFE")).asString()},
             {QStringLiteral("CodUfEncerramento"), enc.fieldByName(QStringLiteral("EMITENTE_UF_CODIGO_IBGE")).asString()},
             {QStringLiteral("CodMunicipioEncerramento"),
              enc.fieldByName(QStringLiteral("EMITENTE_MUNICIPIO_CODIGO")).asString()}});
        m_manager->validaException(retorno);
        exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
        // The transaction ends before the consultation, because the manager has already accepted
        // the closing. If a later call throws, the rollback below acts only on a transaction
        // opened since.
        if (s.inTransaction())
            s.commit();
        TRetornoManager consulta;
        // The new state comes from this consultation, not from the reply to the event. It must run
        // first, because it fills consulta, which the next two calls use to set the state and show
        // the result.
        consultarMDFe(chave, consulta, id_mdfe);
        setarSituacaoMDFeEncerrado(consulta);
        exibirRetornoMDFe(consulta);
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // Shown for the document that failed, ahead of the red line it mentions: encerrarFacade
        // writes that line once the exception reaches it.
        ui::Dialogs::instance().error(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a "
                                                     "mensagem destacada em vermelho no campo \"Progresso\" !"));
        if (s.inTransaction())
            s.rollback();
        throw Exception(erro);
    }
}

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe(db::Query& selecao)
{
    int contadas = 0;
    // There is no first() here, so the caller must pass the selection standing on its first row;
    // rows before the cursor would be neither checked nor counted.
    const QStringList numeros = foraDosEstados(selecao, QStringLiteral("AC"), contadas);
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!numeros.isEmpty()) {
        d.warning(QStringLiteral("Para a(s) mdfe(s) ") + numeros.join(QLatin1Char(',')) +
                  QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                 "de MDFes Autorizadas ou Canceladas! "));
        return false;
    }
    if (contadas == 0) {
        d.warning(kSelecioneMDFe);
        return false;
    }
    return true;
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(db::Query& selecao)
{
    // enviarEmailMDFe keeps its ordinary failures to itself as red lines, so one document's error
    // does not stop the next; only a silent abort ends the loop.
    for (selecao.first(); !selecao.eof(); selecao.next())
        enviarEmailMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(),
                        selecao.fieldByName(QStringLiteral("ID_MDFE")).asInteger(),
                        selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString());
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, int id_mdfe, const QString& numero)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), Qt::black);
        exibirLog(QStringLiteral("Carregando parâmetros..."), Qt::black);
        db::Query& emails = abre(this, Q_MDFeEmail, kSqlMDFeEmail, id_mdfe);
        // Each address gets its own request. The first failure leaves this loop, so the document's
        // remaining addresses are skipped. With no address registered the body never runs and only
        // the two preparation lines are logged.
        for (; !emails.eof(); emails.next()) {
            const QString email = emails.fieldByName(QStringLiteral("EMAIL")).asString();
            // Each request carries only its own fields; an empty one stays out.
            const QList<QPair<QString, QString>> campos = {
                {QStringLiteral("EmailDestinatario"), email},
                {QStringLiteral("ChaveNota"), chave},
                {QStringLiteral("EmailCCo"), QString()},
                {QStringLiteral("EmailCC"), QString()},
                {QStringLiteral("Assunto"), QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais")},
                {QStringLiteral("Texto"),
                 QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")},
                {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
            // One line per filled field, in the order above, each ending in CR LF. With both copy
            // fields empty, a normal request has five lines: recipient, key, subject, text and the
            // PDF flag.
            QString lista;
            for (const auto& [campo, valor] : campos)
                if (!valor.isEmpty())
                    lista += LinhaTx2(campo, valor) + QStringLiteral("\r\n");
            exibirLog(QStringLiteral("Enviando email..."), Qt::black);
            const QString retorno = m_manager->postTexto(QStringLiteral("/ManagerAPIWeb/mdfe/email"), lista);
            exibirLog(QStringLiteral("Recuperando retorno..."), Qt::black);
            // Comes before the green line, so an address is reported as sent only when the
            // manager's reply passed.
            m_manager->validaException(retorno);
            exibirLog(textoRetornoEmail(retorno) + QStringLiteral("! MDFe: ") + numero +
                          QStringLiteral(" ! Destinatário :") + email,
                      Qt::darkGreen);
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        habilitarBotoes(true, false);
        // The failure stops here as a red line, which lets gerenciaReenvioEmailsMDFe go on to the
        // next document.
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

bool TF_eDoc::verificaSelecaoExportaXMLMDFe(db::Query& selecao)
{
    int contadas = 0;
    // States A and C pass, as for the e-mail. With states A, C, P, only the third number is named
    // in the warning, yet the export of all three is refused.
    const QStringList numeros = foraDosEstados(selecao, QStringLiteral("AC"), contadas);
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!numeros.isEmpty()) {
        d.warning(QStringLiteral("O(s) MDFe(s) ") + numeros.join(QLatin1Char(',')) +
                  QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de "
                                 "MDFes Autorizados ou Cancelados! "));
        return false;
    }
    // Tested after the states because an empty selection gives no numbers either; the False answer
    // ends exportarXmlMDFeFacade before its question and the folder dialog.
    if (contadas == 0) {
        d.warning(kSelecioneMDFe);
        return false;
    }
    return true;
}

} // namespace korva
