// The centre's CT-e send, resolve, discard and service status, and how a
// manager outcome moves a CT-e between its states.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/cte/U_eDoc_CTe_Manager.h"
#include "edoc/cte/U_eDoc_CTe_Retorno.h"
#include "edoc/cte/U_eDoc_CTe_Situacao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

namespace {

// Shown when Q_CTeSelecionado is closed or has no rows.
const QString kSelecione = QStringLiteral("Atenção! Selecione um CTe para prosseguir! ");
// Warns before a send, and is also the log text when a CT-e of the lot can no longer be reserved.
// The \r breaks the line inside the dialog.
const QString kSomenteDigitacao = QStringLiteral(
    "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
    "Processamento.");
const QString kSomenteProcessamento = QStringLiteral(
    "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em "
    "Digitação.");
const QString kNumeracaoAutomatica = QStringLiteral(
    "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no ManagerEdoc.");
// Fields asked for when the replies of a whole lot are read, together with the TspdCTe view. The
// names differ from those in kCamposChave: here it is xmotivo and nct, there motivo and numero, so
// the two lists can't be swapped.
const QString kCamposLote = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,"
    "xmlcteautorizado");
// Fields asked for when one CT-e is read by its key, with no Visao given. Unlike the lot's list,
// it brings neither the cancellation protocol nor the authorised XML.
const QString kCamposChave = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie");
// Fallback text for a resolve that had nothing to resolve and got no description from the manager.
const QString kResolvido = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");

// Counts the selected CT-e that are not closed or not in the wanted state, so zero means that none
// of them stands in the way. The ids come from CLAUSULA_IN under CHAVE = 1, which must hold the
// selection before this runs. NVL matters because a null state compared with <> is not true in
// Oracle, and such a row would slip out of the count.
const QString kSqlForaDoEstado = QStringLiteral(R"sql(SELECT /*PRG# 8330*/ count(*) N
  FROM KORVA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND (NVL(C.FECHADO, 0) = 0 OR NVL(C.SITUACAO, ' ') <> :situacao))sql");

// The trip's invoices of each selected CT-e that are not authorised yet.
const QString kSqlNFeViagem = QStringLiteral(R"sql(SELECT /*PRG# 8331*/ DISTINCT C.NUMERO_DOCUMENTO CTE, NF.NUMERO NFE
  FROM KORVA_FIS.CTE C
  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP
    ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO OR VP.ID_CTE = C.ID_CTE
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(NF.SITUACAO, ' ') <> 'A'
 ORDER BY 1, 2)sql");

// Lets a catch (...) block turn whatever is being handled into text for the log. Callers take the
// text first, before a further step that may raise and handle errors of its own.
QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

} // namespace

// Checks the selection before a send ("E") or, with another value, a resolve. A failed check only
// sets result to false and the next ones still run, so the user may get several warnings in one go
// instead of one per attempt.
bool TF_eDoc::verificarSelecaoCTe(const QString& operacao)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const bool envio = operacao == QLatin1String("E");
    bool result = true;
    if (!Q_CTeSelecionado->active() || Q_CTeSelecionado->isEmpty()) {
        d.warning(kSelecione);
        result = false;
    }
    db::Query conta;
    conta.setSql(kSqlForaDoEstado);
    // A send needs state D and a resolve needs state P. With three CT-e selected in D, D and P, a
    // send counts one out of state and is refused, while a resolve counts two and is refused as
    // well.
    conta.paramByName(QStringLiteral("situacao")).setAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    conta.open();
    if (conta.fieldByName(QStringLiteral("N")).asInteger() > 0) {
        d.warning(envio ? kSomenteDigitacao : kSomenteProcessamento);
        result = false;
    }
    // Invoices are looked up only when this query is open and has rows. Pending ones block a send,
    // not a resolve.
    if (Q_VerificaFat_NFe_CTe->active() && !Q_VerificaFat_NFe_CTe->isEmpty()) {
        db::Query notas;
        notas.setSql(kSqlNFeViagem);
        notas.open();
        QStringList entradas;
        for (; !notas.eof(); notas.next())
            entradas.append(QStringLiteral("CTe ") + notas.fieldByName(QStringLiteral("CTE")).asString() +
                            QStringLiteral(" - NFe ") + notas.fieldByName(QStringLiteral("NFE")).asString());
        // The entries are joined by commas into one warning, for example "CTe 10 - NFe 55,CTe 10 -
        // NFe 56" for one CT-e with two pending invoices.
        if (envio && !entradas.isEmpty()) {
            d.warning(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
                      entradas.join(QLatin1Char(',')));
            result = false;
        }
    }
    if (envio) {
        TFormaEmissao forma;
        retornaFormaEmissaoCTe(forma);
        // Emission form 5 needs a reason, and blanks don't count as one. The same text is later
        // written to the CT-e row by setarFormaEmissaoCTe.
        if (forma.codigo == 5 && textoMotivoContingencia().trimmed().isEmpty()) {
            d.warning(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
            result = false;
        }
    }
    return result;
}

// Sends the selected CT-e as one lot: checks, service status, lot, insurance endorsement, then a
// refreshed list. Errors end up as a red log line instead of reaching the caller, except
// SilentAbort, which passes through.
void TF_eDoc::enviarCTe(db::Query& selecao)
{
    // Declared outside the try, so it also lives through the catch blocks and the refresh they do.
    const ManagerEmCTe emCTe(*this);
    try {
        if (!verificarSelecaoCTe(QStringLiteral("E")))
            return;
        if (!selecao.isEmpty())
            statusServicoCTe();
        // Cleared after the checks and the status query, so the log shows this send alone.
        limparLog();
        TRetornoManager retorno;
        enviarLoteCTe(selecao, retorno);
        exibirLog(QString(), Qt::black);
        averbarSeguroCTe(selecao);
        // The list shows the states the send left.
        remarcarSelecaoCTe(selecao);
    } catch (const ui::SilentAbort&) {
        // Passed on without a log line and without refreshing the list.
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // The list is refreshed on failure too, since some CT-e may already have changed state.
        // That call handles its own errors, so the original message is still logged after it.
        remarcarSelecaoCTe(selecao);
        exibirLog(erro, Qt::red);
    }
}

// Builds the lot, sends it, then reads the lot back from the manager and applies each reply to its
// CT-e. A CT-e is reserved as in processing before its lines are built, so from that point on each
// way out has to settle its state.
void TF_eDoc::enviarLoteCTe(db::Query& selecao, TRetornoManager& retorno)
{
    QString numeracao;
    consultarConfiguracaoManager(QStringLiteral("CTE"), numeracao);
    // Tested before a CT-e is reserved, so this refusal leaves no state to undo.
    if (numeracao == QLatin1String("1"))
        throw Exception(kNumeracaoAutomatica);

    exibirLog(QStringLiteral("Montando lote de envio CTe..."), Qt::black);
    QStringList lote;
    // Fills the opening lines of the lot and gives its number, which the reply query below uses as
    // its filter. The Formato line follows, and the CT-e records come after both.
    const double numeroLote = montarLoteCTe(lote);
    lote.append(QStringLiteral("Formato=tx2"));
    TFormaEmissao forma;
    retornaFormaEmissaoCTe(forma);
    // The CT-e of this lot by their key: only they take a reply line.
    QMap<QString, double> enviados;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const double id = selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat();
        const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        // Comes before the reservation: a CT-e that fails here is left out of the lot with its
        // state unchanged, and the others go on.
        if (!validarVeiculosCTe(numero, id))
            continue;
        // Another user may have sent it since the checks: it stays theirs.
        if (!reservarCTeProcessamento(id)) {
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(": ") + kSomenteDigitacao, Qt::red);
            continue;
        }
        TCTe cte;
        cte.id_cte = id;
        // The emission form is written first because montarCTe comes after it and builds the
        // record of the same CT-e. An error here stops the whole lot, as it is rethrown to
        // enviarCTe, which logs it.
        try {
            setarFormaEmissaoCTe(cte);
            montarCTe(cte);
        } catch (...) {
            // Not sent: it goes back to typing.
            setarSituacaoCTeDigitacao(id);
            throw;
        }
        lote.append(cte.CTe);
        // The access key is known only after montarCTe has filled the record. It leads back from a
        // reply line to the id, since the selection is no longer walked at that point.
        enviados.insert(cte.chave_acesso, id);
        exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), Qt::black);
    }
    // A lot without CT-e would only be refused.
    if (enviados.isEmpty())
        return;
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
    m_manager->validaException(enviarLoteTx2(*m_manager, QStringLiteral("/ManagerAPIWeb/cte/envia"), lote));

    // The lot number passes through qint64 because QString::number on a double switches to
    // exponent form for large values: 1234567.0 would become "1.23457e+06" and the filter would
    // match nothing.
    const QString resposta = m_manager->get(
        QStringLiteral("/ManagerAPIWeb/cte/consulta"),
        {{QStringLiteral("Campos"), kCamposLote},
         {QStringLiteral("Visao"), QStringLiteral("TspdCTe")},
         {QStringLiteral("Filtro"), QStringLiteral("lote=") + QString::number(qint64(numeroLote))}});
    // Reads the selection again now that the send has changed states. The loop below doesn't
    // depend on it: it takes its ids from enviados.
    selecao.close();
    selecao.open();
    // One reply line per CT-e, separated by \r\n. Lines with no key, such as the empty piece after
    // a final separator, and lines with a key that is not in this lot are passed over.
    for (const QString& linha : resposta.split(QStringLiteral("\r\n"))) {
        const QString chave = m_manager->chaveDaLinha(linha);
        if (chave.isEmpty() || !enviados.contains(chave))
            continue;
        const double id = enviados.value(chave);
        try {
            // Starts from a blank result for each line, so that a field missing in one reply
            // doesn't keep the value of the CT-e before it. The caller is left with the last one
            // read.
            retorno = TRetornoManager();
            m_manager->interpretarRetorno(int(id), chave, retorno, false, forma.descricao, linha);
            // With false, a refused CT-e goes back to typing without a discard at the manager.
            atualizarSituacaoCTe(retorno, false);
            exibirRetornoCTe(retorno);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            // A bad reply concerns its own CT-e only. The emission form is still written to the
            // row, a second failure there is swallowed, and the loop goes on to the next line
            // after logging the first error.
            const QString erro = texto(std::current_exception());
            TCTe cte;
            cte.id_cte = id;
            try {
                setarFormaEmissaoCTe(cte);
            } catch (...) {
            }
            exibirLog(erro, Qt::red);
        }
    }
}

// Reopens the visible list and ticks again the CT-e that were selected. It is called from catch
// blocks, so its own errors are logged and not thrown.
void TF_eDoc::remarcarSelecaoCTe(db::Query& selecao)
{
    try {
        // Ids are copied before the list is closed, as reopening it drops the ticks. If the
        // selection isn't open, the list is refreshed with nothing ticked.
        QList<double> ids;
        if (selecao.active())
            for (int r = 0; r < selecao.recordCount(); ++r)
                ids.append(selecao.fieldByName(QStringLiteral("ID_CTE")).valueAt(r).toDouble());
        // Only the CT-e and trip lists are reopened here; with another list active nothing is
        // done.
        db::Query* lista = queryAtiva();
        if (lista != Q_Cte && lista != Q_Viagem)
            return;
        // Raised while the code itself edits SEL. The scope guard lowers it on every exit,
        // including an exception from the reopen or a post.
        m_marcandoCTe = true;
        const auto fim = qScopeGuard([this] { m_marcandoCTe = false; });
        lista->close();
        lista->open();
        db::Field& sel = lista->fieldByName(QStringLiteral("SEL"));
        // A CT-e that is no longer in the reopened list is not found and loses its tick.
        for (double id : ids)
            if (lista->locate(QStringLiteral("ID_CTE"), id)) {
                lista->edit();
                sel.setAsInteger(1);
                lista->post();
            }
        lista->first();
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::black);
    }
}

// Copies the current form's description to the record, and writes its code and the contingency
// reason to the CT-e row. The record must already carry id_cte, which picks the row.
void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte)
{
    TFormaEmissao forma;
    retornaFormaEmissaoCTe(forma);
    cte.descricaoFormaEmissao = forma.descricao;
    gravarFormaEmissaoCTe(cte.id_cte, forma.codigo, textoMotivoContingencia());
}

// Settles CT-e left in processing, one by one. Since resolverUmCTe logs its own errors, a failure
// in one doesn't stop the rest; endorsement and refresh come once, after the loop.
void TF_eDoc::resolverCTe(db::Query& selecao)
{
    const ManagerEmCTe emCTe(*this);
    limparLog();
    TFormaEmissao forma;
    retornaFormaEmissaoCTe(forma);
    // Tested before the selection checks, so a form other than 1 gives this warning alone.
    if (forma.codigo != 1) {
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    try {
        if (!verificarSelecaoCTe(QStringLiteral("R")) || selecao.isEmpty())
            return;
        statusServicoCTe();
        for (selecao.first(); !selecao.eof(); selecao.next()) {
            // A new result for each CT-e, so nothing is carried over from the one before.
            TRetornoManager retorno;
            resolverUmCTe(selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat(),
                          selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString().trimmed(), retorno);
            exibirLog(QString(), Qt::black);
        }
        averbarSeguroCTe(selecao);
        remarcarSelecaoCTe(selecao);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        remarcarSelecaoCTe(selecao);
        exibirLog(erro, Qt::red);
    }
}

// Asks the manager for the state first and calls its resolve only if that state is still open.
// Either way the result goes through the same update and log line as a send.
void TF_eDoc::resolverUmCTe(double id, const QString& chave, TRetornoManager& retorno)
{
    try {
        exibirLog(QStringLiteral("Consultando CTe ..."), Qt::black);
        consultarCTe(chave, retorno, id);
        const QString estado = retorno.situacao.toUpper();
        // These states, or none, need a resolve. The comparison is in upper case, so "Registrada"
        // matches. A CT-e found as "A" skips the resolve and is marked authorised straight from
        // the query.
        if (estado == QLatin1String("P") || estado.trimmed().isEmpty() || estado == QLatin1String("REGISTRADA") ||
            estado == QLatin1String("ENVIADA") || estado == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), Qt::black);
            exibirLog(QStringLiteral("Resolvendo CTe..."), Qt::black);
            try {
                const QString resposta =
                    m_manager->post(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {{QStringLiteral("chaveNota"), chave}});
                // Tested before validaException, so that a stopped service gives its own notice in
                // red. The exception then takes the failure path below.
                if (verificarServicoParalisado(resposta))
                    throw Exception(QStringLiteral("Operação abortada."));
                m_manager->validaException(resposta);
                TFormaEmissao forma;
                retornaFormaEmissaoCTe(forma);
                m_manager->interpretarRetorno(int(id), chave, retorno, true, forma.descricao, QString());
            } catch (...) {
                const QString erro = texto(std::current_exception());
                // A CT-e the manager does not know has nothing to discard there.
                if (!erro.contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) {
                    // A failed discard is only logged: the CT-e must still go back to typing, and
                    // the resolve error must still be rethrown to the outer catch, which logs it.
                    try {
                        descartarCTe(chave);
                    } catch (...) {
                        exibirLog(texto(std::current_exception()), Qt::red);
                    }
                }
                setarSituacaoCTeDigitacao(id);
                throw;
            }
        } else if (retorno.descricaoRetorno.trimmed().isEmpty()) {
            // Text that came from the manager is kept; the fallback fills a blank only.
            retorno.descricaoRetorno = kResolvido;
        }
        exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
        atualizarSituacaoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

// Reads one CT-e by its key, limited to one row, and lets lerRetornoManager fill the result.
// Errors go to the caller.
void TF_eDoc::consultarCTe(const QString& chave, TRetornoManager& retorno, double id)
{
    const QString resposta = m_manager->get(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1"),
        {{QStringLiteral("Campos"), kCamposChave}, {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    m_manager->lerRetornoManager(resposta, retorno, id);
}

void TF_eDoc::consultarFacade(const QString& chave, TRetornoManager& retorno, double id)
{
    // The CT-e path needs the CT-e tab active and the MDF-e tab not active. Any other combination
    // is read as an NF-e.
    if (abaCTeAtiva() && !abaMDFeAtiva())
        consultarCTe(chave, retorno, id);
    else
        consultarNFe(chave, retorno, id);
}

// Applies the state letter of a result to the CT-e row. The letters are compared exactly, so a
// word such as "REGISTRADA", or a blank, changes no state, though the XML is still stored.
void TF_eDoc::atualizarSituacaoCTe(TRetornoManager& retorno, bool resolve)
{
    gravarXmlCTe(retorno);
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) {
        setarSituacaoCTeAutorizado(retorno);
    } else if (s == QLatin1String("G")) {
        setarSituacaoCTeDenegado(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoCTeCancelado(retorno.chaveAcesso, QStringLiteral("R"), id);
    } else if (s == QLatin1String("P")) {
        setarSituacaoCTeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // When resolving, the discard comes first: if it throws, the row is not put back to
        // typing.
        if (resolve)
            descartarCTe(retorno.chaveAcesso);
        // The send took it out of typing: a refused one goes back.
        setarSituacaoCTeDigitacao(id);
    }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& r)
{
    const QString& s = r.situacao;
    const QString inicio = QStringLiteral("CTe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    // Cancelled, or in processing under FS-DA, is shown as a good outcome and without the return
    // code. P under another form falls through to the red line below.
    if (s == QLatin1String("C") || (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA"))) {
        exibirLog(inicio + r.descricaoRetorno, Qt::darkGreen);
        return;
    }
    const QString linha = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        exibirLog(linha, Qt::red);
    else if (s == QLatin1String("A"))
        exibirLog(linha, Qt::darkGreen);
    else
        exibirLog(linha, Qt::black);
}

void TF_eDoc::statusServicoCTe()
{
    // The disabled button marks a check already made, so a send or resolve started meanwhile skips
    // the query. The timer is started only after a status that passed both validations.
    if (!btnAtualizaStatus->isEnabled())
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), Qt::black);
    const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    if (verificarCertificadoVencido(retorno))
        return;
    m_manager->validaException(retorno);
    validarStatusCTe(retorno);
    // Drops the "Consultando" line once the service has answered properly.
    limparLog();
    TimerAtualizaStatus->start();
}

// Shows or hides the failure panel, with the progress and manager groups visible only while the
// panel is not. isHidden tells an explicit hide from a parent that isn't on screen yet, which
// isVisible would not.
void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto)
{
    // Hidden already: the buttons are the running action's, not the panel's.
    if (!exibir && pnlFalhaComunicacao->isHidden())
        return;
    QFont fonte = lblFalhaComunicacao->font();
    // Long text gets a small font at the top left so it fits. A text of 99 characters is still
    // large and centred; one of 100 is small.
    if (texto.size() > 99) {
        fonte.setPointSize(8);
        fonte.setBold(false);
        lblFalhaComunicacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblFalhaComunicacao->setText(texto);
    } else {
        fonte.setPointSize(12);
        fonte.setBold(true);
        lblFalhaComunicacao->setAlignment(Qt::AlignCenter);
        lblFalhaComunicacao->setText(QStringLiteral("\r\n\r\n") + texto);
    }
    lblFalhaComunicacao->setFont(fonte);
    lblFalhaComunicacao->setWordWrap(true);
    pnlFalhaComunicacao->setVisible(exibir);
    // Looked up by object name; a group that isn't found is skipped.
    for (const char* nome : {"grpProgresso", "grpGerenciador"})
        if (auto* g = findChild<QGroupBox*>(QLatin1String(nome)))
            g->setVisible(!exibir);
    habilitarBotoes(!exibir, true);
    // Must follow habilitarBotoes, so this button stays enabled even while the panel is shown.
    btnObservacoesViagem->setEnabled(true);
}

void TF_eDoc::descartarCTe(const QString& chave)
{
    try {
        m_manager->validaException(
            m_manager->post(QStringLiteral("/ManagerAPIWeb/cte/descarta"), {{QStringLiteral("chaveNota"), chave}}));
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // Nothing left to discard.
        if (erro.contains(QStringLiteral("não foi encontrad")))
            return;
        throw Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + erro);
    }
}

// Stores the XML that came with the result or, without one, fetches it by key. A failed fetch
// leaves the row as it is and doesn't stop the change of state that follows.
void TF_eDoc::gravarXmlCTe(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = m_manager->get(QStringLiteral("/ManagerAPIWeb/cte/xml"),
                                 {{QStringLiteral("ChaveNota"), retorno.chaveAcesso}});
        } catch (...) {
            xml.clear();
        }
        // An error text sent back as a normal reply is turned into blanks, so it is not stored as
        // XML.
        if (xml.toUpper().contains(QStringLiteral("EXCEPTION")))
            xml = QStringLiteral("  ");
    }
    // Blanks are no XML: the row keeps what it had.
    if (xml.trimmed().isEmpty())
        return;
    gravarXmlArquivoCTe(retorno.id_documento, xml);
}

// Never throws: a failure gives an empty xml, and the cancellation is still recorded without it.
void TF_eDoc::buscarXmlCancelamentoCTe(const QString& chave, QString& xml)
{
    try {
        const QString resposta = m_manager->get(
            QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1"),
            {{QStringLiteral("Campos"), QStringLiteral("xmlctecancelamento")},
             {QStringLiteral("Visao"), QStringLiteral("TspdCTe")},
             {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        m_manager->validaException(resposta);
        xml = XmlCancelamentoCTe(resposta);
    } catch (...) {
        xml.clear();
    }
}

// Logs the notice in red when there is one and returns true, which makes resolverUmCTe abort.
bool TF_eDoc::verificarServicoParalisado(const QString& retorno)
{
    const QString aviso = ServicoParalisadoCTe(retorno);
    if (!aviso.isEmpty())
        exibirLog(aviso, Qt::red);
    return !aviso.isEmpty();
}

// Reads the cancellation date and XML from the manager before writing the row. A failed state
// query stops it, while a missing XML does not. Type "R" is what a resolve or send result passes.
void TF_eDoc::setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id)
{
    const ManagerEmCTe emCTe(*this);
    TRetornoManager consulta;
    consultarCTe(chave, consulta, id);
    QString xml;
    buscarXmlCancelamentoCTe(chave, xml);
    gravarCTeCancelado(id, xml, consulta.dataCancelamento, tipo == QLatin1String("R"));
}

void TF_eDoc::validaRetornoCancelamentoCTe(const QString& retorno, QString& status, double id)
{
    const RetornoCancelamentoCTe r = LerRetornoCancelamentoCTe(retorno, m_manager->delimitador);
    const QString& protocolo = r.protocolo;
    // Status and message are set before the test, so the caller can read them even when the
    // exception is thrown. Only 101 and 135 get as far as writing the row.
    status = r.status;
    MensagemCancelamentoCTe = r.motivo;
    if (status != QLatin1String("101") && status != QLatin1String("135"))
        throw Exception(MensagemCancelamentoCTe);
    gravarRetornoCancelamentoCTe(id, protocolo, JustificativaCancelamento);
    exibirLog(QString(), Qt::darkGreen);
    exibirLog(MensagemCancelamentoCTe, Qt::darkGreen);
}

} // namespace korva
