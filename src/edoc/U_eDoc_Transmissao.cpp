// The centre's NF-e send, resolve and discard, and how a manager outcome
// moves a document between its states.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMap>
#include <QTextEdit>

namespace korva {

namespace {

const QString kSomenteDigitacao = QStringLiteral(
    "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento.");
const QString kSomenteProcessamento = QStringLiteral(
    "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação.");
const QString kNumeracaoAutomatica = QStringLiteral(
    "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc.");
// Used for the reply to a whole lot. It asks for the recipient's XML, which the list by key below
// does not.
const QString kCamposLote = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario");
const QString kCamposChave = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc");

// NVL turns a null state into a blank, so a note without a state counts as out of place; a plain
// comparison with null would silently skip it. The ids come from the CLAUSULA_IN rows under key 1,
// not from a parameter, so those rows must match the selection when this runs.
const QString kSqlForaDoEstado = QStringLiteral(R"sql(SELECT /*PRG# 8175*/ count(*) N
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(NF.SITUACAO, ' ') <> :situacao)sql");

const QString kSqlNumeracao = QStringLiteral(R"sql(SELECT /*PRG# 8176*/ NF.NUMERO, NF.SERIE, NF.CHAVE_ACESSO
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :id_nota)sql");

// A zero id switches to the other one: id_cte 0 with id_nfe 77 counts the rows whose ID_NFE is 77.
// With both ids filled neither branch holds and the count is 0. A null state is read as 'D', so
// that manifest is left out.
const QString kSqlMDFeDocumentos = QStringLiteral(R"sql(SELECT /*PRG# 8177*/ count(*) N
  FROM KORVA_FIS.MDFE M
  JOIN KORVA_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = M.ID_MDFE
 WHERE NVL(M.SITUACAO_MDFE, 'D') NOT IN ('D', 'C')
   AND ((:id_cte = 0 AND D.ID_NFE = :id_nfe) OR (:id_nfe = 0 AND D.ID_CTE = :id_cte)))sql");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

} // namespace

// Takes ownership and releases the former steps. The send and resolve facades call through
// m_etapas with no null test, so it must be set before either runs.
void TF_eDoc::defineEtapas(std::unique_ptr<EtapasEnvioNFe> etapas)
{
    m_etapas = std::move(etapas);
}

void TF_eDoc::limparLog()
{
    RichProgresso->clear();
}

// "E" checks for a send, anything else for a resolve. Most failed checks only mark the result and
// go on, so the user may see several warnings in one pass; too many notes ends it at once.
bool TF_eDoc::verificaSelecaoNFe(const QString& operacao)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const bool envio = operacao == QLatin1String("E");
    bool result = true;
    db::Query& selecao = *Q_NFeSelecionada;
    if (!selecao.active() || selecao.isEmpty()) {
        d.warning(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        result = false;
    }
    // Fifty notes still pass, fifty-one are refused before the state query runs.
    if (envio && selecao.active() && selecao.recordCount() > 50) {
        d.warning(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    db::Query conta;
    conta.setSql(kSqlForaDoEstado);
    conta.paramByName(QStringLiteral("situacao")).setAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    conta.open();
    // count(*) gives one row even when nothing matches, so N needs no test for an empty result.
    // One note out of state refuses the whole selection.
    if (conta.fieldByName(QStringLiteral("N")).asInteger() > 0) {
        d.warning(envio ? kSomenteDigitacao : kSomenteProcessamento);
        result = false;
    }
    // Form code 1 needs no reason; with any other code a reason made only of spaces counts as
    // missing.
    if (envio && formaEmissaoNFe().codigo != 1 && textoMotivoContingencia().trimmed().isEmpty()) {
        d.warning(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        result = false;
    }
    return result;
}

// Checks, sends, then runs the follow-up steps in a fixed order. An exception in the lot jumps
// over depoisDoEnvio, the boletos and the integrations, but the list is reloaded and marked again
// on each way out of the try block. Only SilentAbort reaches the caller; other errors end as red
// lines in the log.
void TF_eDoc::enviarNFeFacade(db::Query& selecao)
{
    if (!verificaSelecaoNFe(QStringLiteral("E")))
        return;
    // Read once before the work, so the steps before and after the send agree even if the current
    // tab changes meanwhile.
    const bool romaneio = PageControl1->currentWidget() == tsRomaneio;
    try {
        if (!selecao.isEmpty())
            atualizarStatusNFe();
        limparLog();
        if (romaneio)
            m_etapas->antesDoEnvio(*this);
        TRetornoManager retorno;
        enviarLoteNFe(selecao, retorno);
        if (romaneio)
            m_etapas->depoisDoEnvio(*this);
        exibirLog(QString(), Qt::black);
        m_etapas->iniciarGeracaoBoletos(*this, selecao);
        marcarSelecionados(selecao);
        m_etapas->integracoesRomaneio(*this);
    } catch (const ui::SilentAbort&) {
        // The writer's own refusal, already in the log.
        marcarSelecionados(selecao);
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // Runs before the error is written, so the error is the last thing in the log, below
        // whatever the reload itself reports.
        marcarSelecionados(selecao);
        exibirLog(QString(), Qt::red);
        exibirLog(erro, Qt::red);
    }
}

QString TF_eDoc::consultaLote(double lote)
{
    // The lot number travels as a double; without the cast QString::number would print 1234567 as
    // 1.23457e+06 and the filter would not hold the number sent.
    return m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                          {{QStringLiteral("Campos"), kCamposLote},
                           {QStringLiteral("Visao"), QStringLiteral("TspdNFe")},
                           {QStringLiteral("Filtro"), QStringLiteral("lote=") + QString::number(qint64(lote))}});
}

// Reserves and writes each note, posts them all as one lot, then asks for the outcomes by lot
// number and applies them line by line. On return retorno holds the last line that matched, or is
// as the caller gave it when none did.
void TF_eDoc::enviarLoteNFe(db::Query& selecao, TRetornoManager& retorno)
{
    QString numeracao;
    consultarConfiguracaoManager(QStringLiteral("NFE"), numeracao);
    if (numeracao == QLatin1String("1"))
        throw Exception(kNumeracaoAutomatica);
    if (PageControl1->currentWidget() == tsOrdemCompra) {
        // A return goes after the entry note it belongs with, so on the purchase order tab types S
        // and E may not share a lot. The check comes before any note is reserved, so refusing
        // leaves their states alone.
        QSet<QString> tipos;
        for (selecao.first(); !selecao.eof(); selecao.next())
            tipos.insert(selecao.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString());
        if (tipos.contains(QStringLiteral("S")) && tipos.contains(QStringLiteral("E"))) {
            ui::Dialogs::instance().error(
                QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"));
            return;
        }
    }

    exibirLog(QStringLiteral("Montando lote de envio NFe..."), Qt::black);
    QStringList lote;
    const double numeroLote = gerarNumeroLote(lote);
    lote.append(QStringLiteral("Formato=tx2"));
    // Taken once, so each reply of the lot is interpreted with the same emission form description.
    const TFormaEmissao forma = formaEmissaoNFe();
    // The documents of this lot by their key: only they take a reply line.
    QMap<QString, double> enviados;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        // Another user may have sent it since the checks: it stays theirs.
        if (!reservarNFeProcessamento(id)) {
            exibirLog(QStringLiteral("NFe ") + selecao.fieldByName(QStringLiteral("NUMERO")).asString() +
                          QStringLiteral(": ") + kSomenteDigitacao,
                      Qt::red);
            continue;
        }
        TNFe nfe;
        nfe.id_nota = int(id);
        nfe.id_nota_fiscal = id;
        // Only a note whose row carries form 1 goes through this call; one with another form keeps
        // what it has.
        if (selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1)
            atribuirFormaEmissaoNFe(nfe);
        validarRegraTransportadora(id);
        QString numero, serie, chave;
        // Reads the number from the table again, since the row in the selection may be older; the
        // log line below shows this one.
        atualizarNumeracaoNFe(id, numero, serie, chave);
        gerarTx2NFe(nfe);
        lote.append(nfe.NFe);
        // Must follow gerarTx2NFe: nfe was given little more than its ids here, and a key read
        // earlier could be empty, in which case the reply line would find no note.
        enviados.insert(nfe.chave_acesso, id);
        exibirLog(QStringLiteral("NFe ") + numero + QStringLiteral(" adicionado ao lote."), Qt::black);
    }
    // With no note reserved nothing is posted, and the lot number already drawn goes unused.
    if (enviados.isEmpty())
        return;

    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
    // The reply to the post serves only the error check; the state of each note comes from the
    // separate query by lot number.
    m_manager->validaException(enviarLoteTx2(*m_manager, QStringLiteral("/ManagerAPIWeb/nfe/envia"), lote));
    exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
    const QString resposta = consultaLote(numeroLote);
    for (const QString& linha : resposta.split(QStringLiteral("\r\n"))) {
        // The key is the line's second field, by the configured delimiter.
        const QString chave = m_manager->chaveDaLinha(linha);
        // Drops blank lines, such as the piece after a final CR LF, and lines whose key is not in
        // this lot.
        if (chave.isEmpty() || !enviados.contains(chave))
            continue;
        const double id = enviados.value(chave);
        // Starts each line from an empty record, so a protocol or date of the previous note cannot
        // carry over to this one.
        retorno = TRetornoManager();
        m_manager->interpretarRetorno(int(id), chave, retorno, false, forma.descricao, linha);
        aplicarRetornoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    }
}

// Sends one note in a lot of its own with a new number. Unlike the full lot it does not reserve
// the note: it sets the state to processing outright, as its caller already works on that note.
void TF_eDoc::enviarNFeIndividual(double id, const QString& chave, TRetornoManager& retorno)
{
    exibirLog(QStringLiteral("Envio NFe..."), Qt::black);
    QStringList lote;
    const double numeroLote = gerarNumeroLote(lote);
    lote.append(QStringLiteral("Formato=tx2"));
    setarSituacaoNFeProcessamento(id);
    TNFe nfe;
    nfe.id_nota = int(id);
    nfe.id_nota_fiscal = id;
    gerarTx2NFe(nfe);
    lote.append(nfe.NFe);
    // Goes after the note's text and is added by this send only; the full lot goes without it.
    lote.append(QStringLiteral("ignorarmodo=true"));
    exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), Qt::black);
    m_manager->validaException(enviarLoteTx2(*m_manager, QStringLiteral("/ManagerAPIWeb/nfe/envia"), lote));
    exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
    const QString linha = consultaLote(numeroLote).split(QStringLiteral("\r\n")).value(0);
    retorno = TRetornoManager();
    m_manager->interpretarRetorno(int(id), chave, retorno, false, formaEmissaoNFe().descricao, linha);
    // False stops a second resend: if this reply is again an EPEC acknowledgement, the note just
    // stays in processing instead of calling back here without end.
    aplicarRetornoNFe(retorno, false);
    exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
}

// Only reads the manager's record for the key into retorno; no state is changed until the caller
// applies it.
void TF_eDoc::consultarNFe(const QString& chave, TRetornoManager& retorno, double id)
{
    const QString resposta =
        m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1"),
                       {{QStringLiteral("Campos"), kCamposChave}, {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    m_manager->lerRetornoManager(resposta, retorno, id);
}

// Walks the notes one at a time. Those with a key go through the manager, those without are simply
// put back in typing. The follow-up steps run once, after the list has been reloaded.
void TF_eDoc::resolverNFeFacade(db::Query& Q_Notas)
{
    limparLog();
    const qint16 codigo = formaEmissaoNFe().codigo;
    if (codigo != 1 && codigo != 3) {
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    if (!verificaSelecaoNFe(QStringLiteral("R")))
        return;
    try {
        if (Q_NFeSelecionada->active() && !Q_NFeSelecionada->isEmpty())
            atualizarStatusNFe();
        // Null when the query has no SEL column, and then each row is taken.
        db::Field* marca = Q_Notas.findField(QStringLiteral("SEL"));
        QList<double> resolvidas;
        for (Q_Notas.first(); !Q_Notas.eof(); Q_Notas.next()) {
            // A list of its own (the EPEC screen's) resolves only what is ticked.
            if (marca && marca->asInteger() != 1)
                continue;
            const double id = Q_Notas.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
            const QString chave = Q_Notas.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString().trimmed();
            // Collects the notes tried, whatever came of each, because the supplier steps run only
            // after the list is reopened.
            resolvidas.append(id);
            if (!chave.isEmpty()) {
                TRetornoManager retorno;
                // An ordinary error of one note is logged inside, and the loop goes on to the
                // next; a SilentAbort comes out of it and ends the loop.
                resolverNFe(id, chave, retorno);
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), Qt::black);
                // Without a key there is nothing to ask the manager by, so only the local state
                // changes.
                setarSituacaoNFeDigitacao(int(id));
                exibirLog(QStringLiteral("NFe Resolvida!!"), Qt::black);
            }
            exibirLog(QString(), Qt::black);
        }
        marcarSelecionados(Q_Notas);
        m_etapas->depoisDoEnvio(*this);
        for (double id : resolvidas)
            m_etapas->cancelarSupplierPay(*this, id);
    } catch (...) {
        const QString erro = texto(std::current_exception());
        marcarSelecionados(Q_Notas);
        exibirLog(erro, Qt::red);
    }
}

// Asks for the current state first and posts a resolve only while the note is unfinished; a note
// the manager already shows as authorised or cancelled goes straight to aplicarRetornoNFe. Errors
// are logged here and not passed on, except SilentAbort.
void TF_eDoc::resolverNFe(double id, const QString& chave, TRetornoManager& retorno)
{
    try {
        exibirLog(QStringLiteral("Consultando NFe ..."), Qt::black);
        consultarNFe(chave, retorno, id);
        // Upper case lets "Registrada" match below. An empty state counts as unfinished too, so
        // the resolve is also posted when the query brings no state.
        const QString estado = retorno.situacao.toUpper();
        if (estado == QLatin1String("P") || estado.isEmpty() || estado == QLatin1String("REGISTRADA") ||
            estado == QLatin1String("ENVIADA") || estado == QLatin1String("RECEBIDA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), Qt::black);
            exibirLog(QStringLiteral("Resolvendo NFe..."), Qt::black);
            try {
                m_manager->validaException(
                    m_manager->post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {{QStringLiteral("chaveNota"), chave}}));
            } catch (...) {
                const QString erro = texto(std::current_exception());
                // A document the manager does not know, or an expired
                // certificate, keeps its place and its emission form.
                // Otherwise it goes back to Normal even when the manager
                // fails to discard it; the resolve's error is the one logged.
                if (!erro.contains(QStringLiteral("EspdManNFeHandleNotFoundException")) &&
                    !erro.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO"))) {
                    try {
                        descartarNFe(chave);
                    } catch (const ui::SilentAbort&) {
                        throw;
                    } catch (...) {
                    }
                    setarFormaEmissaoNFe(int(id), 1, textoMotivoContingencia());
                }
                // Reached for the two excepted errors as well. The bare throw then raises the
                // resolve's exception again, since the discard's handler has already ended, and
                // the outer handler logs it; aplicarRetornoNFe is not reached.
                setarSituacaoNFeDigitacao(int(id));
                throw;
            }
            m_manager->interpretarRetorno(int(id), chave, retorno, true, formaEmissaoNFe().descricao, QString());
        }
        exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
        aplicarRetornoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

// Acts on the manager only; the note's own state is left to the caller. A failure comes out as an
// Exception with the cause's text after the prefix, so steps placed after this call do not run.
void TF_eDoc::descartarNFe(const QString& chave)
{
    try {
        m_manager->validaException(
            m_manager->post(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {{QStringLiteral("chaveNota"), chave}}));
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") +
                        texto(std::current_exception()));
    }
}

// Turns the one-letter state into the matching change of the note. The comparison is exact, and
// any state outside these five letters changes nothing. permitirReenvio allows one resend and
// matters only for P.
void TF_eDoc::aplicarRetornoNFe(TRetornoManager& retorno, bool permitirReenvio)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) {
        // The state is set before the XML is fetched, so trouble with the XML comes when the
        // authorisation is already recorded.
        setarSituacaoNFeAutorizada(retorno);
        gravarXMLNFe(retorno);
    } else if (s == QLatin1String("G")) {
        setarSituacaoNFeDenegada(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento, id,
                                  true);
    } else if (s == QLatin1String("P")) {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        // An EPEC acknowledgement goes once more alone, ignoring the mode.
        if (retorno.EPEC && permitirReenvio) {
            // The discard comes first; if it fails the exception prevents the resend, and the note
            // remains in processing.
            descartarNFe(retorno.chaveAcesso);
            enviarNFeIndividual(id, retorno.chaveAcesso, retorno);
        }
    } else if (s == QLatin1String("D")) {
        // Discarded at the manager before the local change: if the manager refuses, the note keeps
        // its state and emission form here.
        descartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(int(id));
        setarFormaEmissaoNFe(int(id), 1, textoMotivoContingencia());
    }
}

// Uses the XML that came with the reply and asks the manager for it only when there was none, as
// after a query by key.
void TF_eDoc::gravarXMLNFe(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        xml = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/xml"), {{QStringLiteral("ChaveNota"), retorno.chaveAcesso}});
        // An error reply is replaced by two blanks, so its text is not stored as the note's XML.
        if (m_manager->validaExceptionSemRetornarExcecao(xml))
            xml = QStringLiteral("  ");
    }
    gravarArquivoNFe(retorno.id_documento, xml);
}

// Despite the name it updates no table: it reads the stored number, series and key into the
// arguments, and leaves them untouched when the note is not found.
void TF_eDoc::atualizarNumeracaoNFe(double id, QString& numero, QString& serie, QString& chave)
{
    db::Query q;
    q.setSql(kSqlNumeracao);
    q.paramByName(QStringLiteral("id_nota")).setAsFloat(id);
    q.open();
    if (q.isEmpty())
        return;
    numero = q.fieldByName(QStringLiteral("NUMERO")).asString();
    serie = q.fieldByName(QStringLiteral("SERIE")).asString();
    chave = q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
}

// Reopens the active list and ticks again the notes that were in selecao. Its own errors are only
// logged, so when called from a handler it does not replace the error being dealt with.
void TF_eDoc::marcarSelecionados(db::Query& selecao)
{
    try {
        // The ids are copied before the list is closed, because selecao may be that same list and
        // would lose its rows.
        QList<double> ids;
        for (int r = 0; r < selecao.recordCount(); ++r)
            ids.append(selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).valueAt(r).toDouble());
        db::Query* lista = queryAtiva();
        lista->close();
        lista->open();
        // The one NF-e's list is read-only: nothing to mark there, its labels
        // show the state the action left.
        db::Field* sel = lista->canModify() ? lista->findField(QStringLiteral("SEL")) : nullptr;
        for (double id : ids) {
            // A note that no longer fits the list's filter after the reload is passed over.
            if (!lista->locate(QStringLiteral("ID_NOTA_FISCAL"), id))
                continue;
            if (sel) {
                lista->edit();
                sel->setAsInteger(1);
                lista->post();
            }
            if (lista == Q_NFe)
                grpCancelamento->setVisible(lista->fieldByName(QStringLiteral("SITUACAO")).asString() ==
                                            QLatin1String("C"));
        }
        lista->first();
        if (lista == Q_NFe)
            mostraNFe();
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::black);
    }
}

// Pass 0 for the kind of document not being asked about: (0, 77) asks about NF-e 77, (55, 0) about
// CT-e 55.
bool TF_eDoc::documentoEmMDFeAtivo(double id_cte, double id_nfe)
{
    db::Query q;
    q.setSql(kSqlMDFeDocumentos);
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(id_cte);
    q.paramByName(QStringLiteral("id_nfe")).setAsFloat(id_nfe);
    q.open();
    return q.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

} // namespace korva
