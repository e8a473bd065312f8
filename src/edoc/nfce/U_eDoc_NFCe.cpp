// The centre's point-of-sale road for one coupon: settings, send as NFC-e or
// NF-e, re-send, resolve, the coupon's states and its log on the tape.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/Global_Library.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Status.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/nfce/U_eDoc_NFCe_Banco.h"
#include "edoc/nfce/U_eDoc_NFCe_Sql.h"
#include "edoc/nfce/U_SAT.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/FitaRtf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>

namespace korva {

namespace nfce {

// Hands out the one shared connection that executa, the coupon queries and the commits below all
// use, so a commit in one helper also closes what another helper left pending on it.
db::Session& dbe()
{
    return Global_Library::DBXConnection();
}

// One statement on the second connection, its values bound.
int executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores) {
        // Just two bind types exist here: a QString goes as text and anything else as a float. A
        // date must therefore be passed as text and cast in the SQL, as the authorisation update
        // does with :data::timestamp.
        db::Param& par = p.add(nome, valor.typeId() == QMetaType::QString ? db::DataType::String : db::DataType::Float);
        par.setValue(valor);
    }
    return dbe().exec(sql, p).affected();
}

// A state setter's block ends in COMMIT: whatever the connection holds goes with it.
int executaComCommit(const QString& sql, const QList<QPair<QString, QVariant>>& valores, const QString& mensagem)
{
    // Returns the number of rows touched, which reservarNFCeProcessamento depends on. A failure of
    // the statement or of the commit comes out as one Exception, with the caller's message in
    // front of the cause.
    try {
        const int n = executa(sql, valores);
        if (dbe().inTransaction())
            dbe().commit();
        return n;
    } catch (...) {
        throw Exception(mensagem + ui::exceptionText(std::current_exception()));
    }
}

QDateTime dataServidor()
{
    // The time comes from the database, so it does not depend on the clock of the machine that
    // runs the program. Any failure is replaced by one fixed message, and the original cause is
    // dropped.
    try {
        db::Query q(nullptr, &dbe());
        q.setSql(QStringLiteral("SELECT /*PRG# 8660*/ korva.sysdate() \"Data\" FROM DUAL"));
        q.open();
        return q.fieldByName(QStringLiteral("Data")).asDateTime();
    } catch (...) {
        throw Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

} // namespace nfce

using nfce::dbe;
using nfce::executa;
using nfce::executaComCommit;
using nfce::setarSituacaoNFCeCancelada;

namespace {

const QString kSeparador = QString(40, QLatin1Char('-'));
// Serves as the refusal's text and also as its marker: enviarDocumentoPDV puts it in
// descricaoRetorno and EnviarNFCe compares against the whole string, so both must keep using this
// constant.
const QString kSomenteDigitacao = QStringLiteral(
    "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento.");
const QString kSomenteProcessamento = QStringLiteral(
    "Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em Digitação.");
// Both consultations, the one after a send and the one by key, ask for this same list in this same
// order, so their readers meet one reply layout. Change it together with those readers.
const QString kCampos = QStringLiteral(
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario");
// Looked for inside error and reply texts. It decides the exceptionStandBy flag, whether
// ResolverNFCe discards the document, and whether the off-line mark is cleared.
const QString kStandBy = QStringLiteral("EspdManNFCeStandByException");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// Gives the path segment of the manager's address. Any type other than teNFCE yields "nfe".
QString palavraTipo(TTipoEnvioNFCe tipo)
{
    return tipo == teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe");
}

QVariant idCupomValor(double id)
{
    // Keeps the id a double inside the QVariant, so that executa binds it as a float and not as
    // text.
    return QVariant(id);
}

// Tries the formats in order on the first 19 characters, which cuts off fractions and a zone
// offset: "2024-05-10T14:22:31-03:00" is read as 14:22:31 through the third format. A date alone
// gives midnight. Empty or unreadable text gives this machine's current time, so the result is a
// valid date in either case.
QDateTime dataDoManager(const QString& texto)
{
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(texto.trimmed().left(19), QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return QDateTime::currentDateTime();
}

// Writes state, protocol, date and access key in one statement, so an authorised coupon does not
// appear without its protocol. The row is found by r.id_documento, which the reader of the reply
// must have filled.
void setarSituacaoNFCeAutorizada(const TRetornoManager& r)
{
    executaComCommit(QStringLiteral("UPDATE /*PRG# 8620*/ KORVA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = "
                                    ":protocolo, DATA_AUTORIZACAO = :data::timestamp, CHAVE_ACESSO = :chave "
                                    "WHERE ID_CUPOM = :id"),
                     {{QStringLiteral("protocolo"), r.protocolo},
                      {QStringLiteral("data"),
                       dataDoManager(r.dataAutorizacao).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("chave"), r.chaveAcesso},
                      {QStringLiteral("id"), idCupomValor(r.id_documento)}},
                     QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "));
}

// Shared by the one-letter setters below. It changes the state whatever the row held before; the
// one conditional change is reservarNFCeProcessamento.
void setarSituacao(double id, const char* letra, const QString& mensagem)
{
    executaComCommit(QStringLiteral("UPDATE /*PRG# 8621*/ KORVA_PDV.CUPOM SET SITUACAO = :situacao WHERE ID_CUPOM = :id"),
                     {{QStringLiteral("situacao"), QString::fromLatin1(letra)}, {QStringLiteral("id"), idCupomValor(id)}},
                     mensagem);
}

void setarSituacaoNFCeDenegada(double id)
{
    setarSituacao(id, "G", QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

void setarSituacaoNFCeDigitacao(double id)
{
    setarSituacao(id, "D", QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void setarSituacaoNFCeProcessamento(double id)
{
    setarSituacao(id, "P", QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

void setarSituacaoNFCeNaoTransmitido(double id)
{
    setarSituacao(id, "B", QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r"));
}

// D to P only for a coupon still in typing: another sender that took it
// keeps it, and it is not posted twice.
bool reservarNFCeProcessamento(double id)
{
    // The test and the change are a single UPDATE, so of two senders only one finds the row still
    // in D. That one gets 1 affected row and true; the other gets 0 rows and false. The commit
    // makes the P visible to other sessions before anything is posted.
    return executaComCommit(QStringLiteral("UPDATE /*PRG# 8622*/ KORVA_PDV.CUPOM SET SITUACAO = 'P' "
                                           "WHERE ID_CUPOM = :id AND SITUACAO = 'D'"),
                            {{QStringLiteral("id"), idCupomValor(id)}},
                            QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r")) > 0;
}

// Moves the emission date to the server's present time, but only within the same month and before
// authorisation. A coupon emitted on 3 February and sent on the 10th takes the time of the 10th;
// one emitted on 31 January and sent on 1 February keeps its date. With an empty message, a
// failure carries just the cause.
void atualizarDataEmissaoNFCe(double id)
{
    // The clock's time, not the day's midnight: the authority refuses a coupon
    // emitted long before its receipt.
    executaComCommit(QStringLiteral("UPDATE /*PRG# 8623*/ KORVA_PDV.CUPOM SET DATA_EMISSAO = korva.sysdate() "
                                    "WHERE ID_CUPOM = :id AND to_char(DATA_EMISSAO, 'MMYYYY') = "
                                    "to_char(korva.sysdate(), 'MMYYYY') AND DATA_AUTORIZACAO IS NULL"),
                     {{QStringLiteral("id"), idCupomValor(id)}}, QString());
}

void gravarTX2NFCe(double id, const QString& lote)
{
    try {
        executa(QStringLiteral("UPDATE /*PRG# 8624*/ KORVA_PDV.CUPOM SET TXT2 = :txt2 WHERE ID_CUPOM = :id"),
                {{QStringLiteral("txt2"), lote}, {QStringLiteral("id"), idCupomValor(id)}});
    } catch (...) {
        // The text is kept for reference only: the send goes on without it.
    }
}

// The session is set here because callers may create the query without one. The query is left open
// on the coupon's row, and its values are those of this moment: later updates need a new read.
void abreCupom(db::Query& q, double id)
{
    q.setSession(&dbe());
    q.setSql(sqlnfce::kNFCe);
    q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
    q.open();
}

// Reads the state again from the database, for use after a send has changed it through other
// statements.
QString situacaoCupom(double id)
{
    db::Query q;
    abreCupom(q, id);
    return q.fieldByName(QStringLiteral("SITUACAO")).asString();
}

} // namespace

// ---- settings ----

void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log)
{
    // The connection type is stored before anything is checked, so it changes even when the method
    // later returns early or throws.
    FtipoConexao = tipoConexao;
    if (!Q_Parametros_NFCe_DBE)
        Q_Parametros_NFCe_DBE = new db::Query(this);
    Q_Parametros_NFCe_DBE->setSession(&dbe());
    Q_Parametros_NFCe_DBE->setSql(sqlnfce::kParametrosDBE);
    Q_Parametros_NFCe_DBE->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    Q_Parametros_NFCe_DBE->paramByName(QStringLiteral("SEQUENCIAL_PDV")).setAsFloat(Sequencial_PDV);
    Q_Parametros_NFCe_DBE->open();
    db::Query* q = Q_Parametros_NFCe_DBE;
    // With tcBDE the values come from Q_Parametros instead, which must already exist with its SQL
    // set, since it is not created here. It is closed first so that the new company's parameter
    // takes effect on opening.
    if (tipoConexao == tcBDE) {
        Q_Parametros->close();
        Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa);
        Q_Parametros->open();
        q = Q_Parametros;
    }
    // With no settings row the manager keeps its earlier configuration and fOrigemEnvioNota its
    // earlier value; no error is raised.
    if (q->isEmpty())
        return;
    // Stops at the first blank setting with that setting's own message. Text made only of spaces
    // counts as blank. As the throw comes before configura, the manager does not receive a
    // half-filled configuration.
    const auto valor = [q](const char* campo, const QString& mensagem) {
        const QString v = q->fieldByName(QLatin1String(campo)).asString().trimmed();
        if (v.isEmpty())
            throw Exception(mensagem);
        return v;
    };
    TConfiguracaoManager c;
    c.host = valor("EDOC_HOST", QStringLiteral("Atenção! Host não configurado!"));
    c.porta = valor("EDOC_PORTA", QStringLiteral("Atenção! Porta não configurada!"));
    c.grupo = valor("EDOC_GRUPO", QStringLiteral("Atenção! Grupo não configurado!"));
    c.usuario = valor("EDOC_USUARIO", QStringLiteral("Atenção! Usuario não configurado!"));
    c.senha = valor("EDOC_SENHA", QStringLiteral("Atenção! Senha não configurada!"));
    c.delimitador = valor("EDOC_DELIMITADOR", QStringLiteral("Atenção! Delimitador não configurado!"));
    // The one value taken without a check: an empty CNPJ passes on to the manager.
    c.cnpj = q->fieldByName(QStringLiteral("CNPJ")).asString();
    m_manager->configura(c);
    // This origin decides in RegistrarLogNFCe whether log lines also go to the database, so the
    // settings must be loaded before the first send.
    fOrigemEnvioNota = Origem_Envio_log;
}

// ---- log ----

void TF_eDoc::corFitaNFCe(QTextEdit*, const QColor& cor)
{
    // Sets the format for lines logged from now on; text already on the tape keeps its colour.
    // Starting from a fresh QTextCharFormat stops earlier attributes from carrying over. Colours
    // other than black are also bold.
    m_formatoFitaNFCe = QTextCharFormat();
    m_formatoFitaNFCe.setForeground(cor);
    m_formatoFitaNFCe.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
}

// Does two jobs. The word "Gravar" is a command that stores the tape and adds no line; other text
// is appended to the tape. The point of sale and the sending thread also store on each call,
// provided idCupom is above 0, so passing 0 means tape only.
void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom)
{
    const bool gravar = Ocorrencia == QLatin1String("Gravar");
    if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar) && idCupom > 0) {
        try {
            QString manter = QStringLiteral("   ");
            if (mmFita)
                manter = ui::FitaParaRtf(*mmFita->document());
            // In the centre the row may already hold the point of sale's log, so the stored text
            // is loaded into a hidden document, the present tape is added to it, and the joined
            // text replaces the column. Writing the tape alone would erase the earlier log.
            if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
                db::Query q(nullptr, &dbe());
                q.setSql(QStringLiteral("SELECT /*PRG# 8625*/ LOG_OPERACAO_VENDA FROM KORVA_PDV.CUPOM WHERE ID_CUPOM = :id"));
                q.paramByName(QStringLiteral("id")).setAsFloat(idCupom);
                q.open();
                // The centre's tape goes after what the point of sale logged.
                QTextDocument oculto;
                if (!q.isEmpty())
                    ui::RtfParaFita(q.fieldByName(QStringLiteral("LOG_OPERACAO_VENDA")).asString(), oculto);
                ui::RtfParaFita(manter, oculto);
                manter = ui::FitaParaRtf(oculto);
            }
            // With a tape, its whole content goes to LOG_OPERACAO_VENDA. It is taken before the
            // new line is appended below, so this line reaches the row at the next save. Without a
            // tape, only the current occurrence goes to LOG_OPERACAO_ENVIO, masked, cut to 4000
            // characters and replacing the previous one.
            if (mmFita)
                executa(QStringLiteral("UPDATE /*PRG# 8626*/ KORVA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :log "
                                       "WHERE ID_CUPOM = :id"),
                        {{QStringLiteral("log"), manter}, {QStringLiteral("id"), idCupomValor(idCupom)}});
            else
                executa(QStringLiteral("UPDATE /*PRG# 8627*/ KORVA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = "
                                       "substr(:log::varchar, 1, 4000) WHERE ID_CUPOM = :id"),
                        {{QStringLiteral("log"), m_manager->mascara(Ocorrencia)},
                         {QStringLiteral("id"), idCupomValor(idCupom)}});
        } catch (...) {
            // A log that can't be stored raises an error and is not ignored, so callers must
            // expect this method to throw.
            throw Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") +
                            texto(std::current_exception()));
        }
    }
    // Writes through its own cursor at the end of the document, so the user's cursor and selection
    // don't decide where the line lands. The block break is skipped on an empty tape, which would
    // otherwise begin with a blank line.
    if (mmFita && !gravar) {
        QTextCursor c(mmFita->document());
        c.movePosition(QTextCursor::End);
        if (!mmFita->document()->isEmpty())
            c.insertBlock();
        c.insertText(QStringLiteral("   ") + m_manager->mascara(Ocorrencia), m_formatoFitaNFCe);
    }
}

// ---- lot number and stored reply ----

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // Both lots draw a new number on every read.
    return dbe().nextval(TipoEnvio == teNFCE ? QStringLiteral("korva_pdv.sq_numero_lote_nfce")
                                             : QStringLiteral("korva_pdv.sq_numero_lote_nfe"));
}

// Only the XML passes through limparXMLRetorno; the manager's reply is stored as received. There
// is no commit here, and an error is raised again with its own message.
void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ,
                                    double id_cupom)
{
    try {
        executa(QStringLiteral("UPDATE /*PRG# 8628*/ KORVA_PDV.CUPOM SET XML_SEFAZ = :xml, RETORNO_SEFAZ = :retorno "
                               "WHERE ID_CUPOM = :id"),
                {{QStringLiteral("xml"), limparXMLRetorno(XMLEnvio_RetornadoSEFAZ)},
                 {QStringLiteral("retorno"), RetornoSEFAZ},
                 {QStringLiteral("id"), idCupomValor(id_cupom)}});
    } catch (...) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") +
                        texto(std::current_exception()));
    }
}

// Clears the off-line contingency mark when the reply speaks of a late emission date or of
// stand-by, and does nothing for other replies, an empty one included. Rows whose mark is not 1
// are left alone. The unaccented search text fits a reply that ResolverNFCe has already passed
// through ReplaceCaracteres.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    if (!retorno.contains(QStringLiteral("DATA-HORA DE EMISSAO ATRASADA"), Qt::CaseInsensitive) &&
        !retorno.contains(kStandBy, Qt::CaseInsensitive))
        return;
    executa(QStringLiteral("UPDATE /*PRG# 8629*/ KORVA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 "
                           "WHERE RESOLVER_CONTINGENCIA_OFFLINE = 1 AND ID_CUPOM = :id"),
            {{QStringLiteral("id"), idCupomValor(idCupom)}});
}

// ---- checks ----

bool TF_eDoc::verificaSituacaoNFCe(db::Query& Q_NFCe, const QString& acao, const TFormaEmissao& forma)
{
    // "E" asks for a send and "R" for a resolve. The checks don't stop at the first failure: a
    // send of a coupon in P with form 9 and no reason shows two warnings and returns false once.
    // The state comes from the row the caller opened, not from a new read.
    ui::Dialogs& d = ui::Dialogs::instance();
    const QString situacao = Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString();
    bool result = true;
    if (acao == QLatin1String("E") && situacao != QLatin1String("D")) {
        d.warning(kSomenteDigitacao);
        result = false;
    }
    if (acao == QLatin1String("R") && situacao != QLatin1String("P")) {
        d.warning(kSomenteProcessamento);
        result = false;
    }
    // Form code 1 needs no reason; any other code does, and a reason of blanks counts as missing.
    if (acao == QLatin1String("E") && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        d.warning(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        result = false;
    }
    return result;
}

// Passed as a callback to the readers of the manager's reply. On failure it warns and returns an
// empty string, so a missing description does not break the reading of an outcome that already
// exists.
QString TF_eDoc::obterDescricaoSituacaoNFCe(const QString& situacao)
{
    try {
        db::Query q(nullptr, &dbe());
        q.setSql(QStringLiteral("SELECT /*PRG# 8630*/ SUBSTR(KORVA_PDV.DESCRICAO_SITUACAO(:situacao::varchar), 1, 100) "
                                "DESCRICAO FROM DUAL"));
        q.paramByName(QStringLiteral("situacao")).setAsString(situacao);
        q.open();
        return q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    } catch (...) {
        ui::Dialogs::instance().warning(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") +
                                        texto(std::current_exception()));
        return {};
    }
}

// ---- send ----

bool TF_eDoc::EnviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio)
{
    // This row is read before the updates below, so the check further down judges the state found
    // here. A change by another sender after this point is caught later by the reservation in
    // enviarDocumentoPDV.
    db::Query Q_NFCe;
    abreCupom(Q_NFCe, idCupom);
    if (Q_NFCe.fieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).asInteger() != FormaEmissaoSelecionada.codigo)
        // A coupon already transmitted keeps its emission form.
        executa(QStringLiteral("UPDATE /*PRG# 8631*/ KORVA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :tipo "
                               "WHERE ID_CUPOM = :id AND NVL(ID_TRANSMITIDO, 0) = 0"),
                {{QStringLiteral("tipo"), QVariant(double(FormaEmissaoSelecionada.codigo))},
                 {QStringLiteral("id"), idCupomValor(idCupom)}});
    // Done before the document is built and sent. The update has its own conditions, so it runs
    // even for a coupon that the check below then refuses.
    atualizarDataEmissaoNFCe(idCupom);
    if (!verificaSituacaoNFCe(Q_NFCe, QStringLiteral("E"), FormaEmissaoSelecionada))
        return false;

    TRetornoManager retorno;
    if (TipoEnvio == teNFCE)
        retorno = enviarNFCeDocumento(mmFita, FormaEmissaoSelecionada, idCupom);
    else if (TipoEnvio == TeNFE)
        retorno = enviarNFeDocumentoPDV(mmFita, FormaEmissaoSelecionada, idCupom, retorno);
    // A CF-e goes by the SAT's own send: here only its state answers.

    if (retorno.descricaoRetorno.contains(QStringLiteral("Exception")) || retorno.descricaoRetorno == kSomenteDigitacao)
        return false;
    // The answer comes from the coupon's stored state, read again after the send. Authorised and
    // denied both count as finished, since neither is to be sent again.
    const QString situacao = situacaoCupom(idCupom);
    if (situacao == QLatin1String("A") || situacao == QLatin1String("G"))
        return true;
    // Without a final state, a normal emission (code 1) has failed, while a contingency one counts
    // as done. A coupon still in D thus gives false with code 1 and true with code 9.
    return FormaEmissaoSelecionada.codigo != 1;
}

TRetornoManager TF_eDoc::enviarNFCeDocumento(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom)
{
    TRetornoManager r;
    enviarDocumentoPDV(mmFita, forma, idCupom, teNFCE, r);
    return r;
}

// Works on its own copy of retorno and returns it; the caller's object changes only through the
// assignment of the result.
TRetornoManager TF_eDoc::enviarNFeDocumentoPDV(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom,
                                               TRetornoManager retorno)
{
    limparLog();
    enviarDocumentoPDV(mmFita, forma, idCupom, TeNFE, retorno);
    return retorno;
}

// Carries one coupon through the whole send: check the numbering, reserve, build, post, consult,
// store the reply, apply the state, print. Errors end on the tape and in saida.descricaoRetorno,
// not as an exception, unless the logging itself fails.
void TF_eDoc::enviarDocumentoPDV(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom, TTipoEnvioNFCe tipo,
                                 TRetornoManager& saida)
{
    const bool ehNFCe = tipo == teNFCE;
    const QString palavra = ehNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
    const QString caminho = QStringLiteral("/ManagerAPIWeb/") + palavraTipo(tipo);
    try {
        QString numeracao;
        // Asked before a lot number is drawn or the state touched, so a refusal over automatic
        // numbering leaves the coupon as it was and it can still be sent.
        consultarConfiguracaoManager(ehNFCe ? QStringLiteral("NFCE") : QStringLiteral("NFE"), numeracao);
        if (numeracao == QLatin1String("1"))
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") +
                            (ehNFCe ? QStringLiteral("NFC-e") : QStringLiteral("NF-e")) +
                            QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
        // The header lines must come before the document's own. The lot number is turned into an
        // integer first because QString::number writes a double with six significant digits:
        // 1234567 would become "1.23457e+06".
        QStringList lote{QStringLiteral("Formato=tx2"),
                         QStringLiteral("NumLote=") + QString::number(qint64(GerarNFCeNumeroLote(tipo)))};
        corFitaNFCe(mmFita, Qt::black);
        if (ehNFCe)
            RegistrarLogNFCe(QString(), mmFita, idCupom);
        RegistrarLogNFCe(kSeparador, mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral("Início do Envio da ") + palavra + QStringLiteral(" a SEFAZ"), mmFita,
                         idCupom);
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
        // From here on the coupon is in P, already committed. The handlers below don't put it
        // back, so after an error in between it is ResolverNFCe or ReenviarNFCe that settles it.
        if (!reservarNFCeProcessamento(idCupom)) {
            corFitaNFCe(mmFita, Qt::red);
            RegistrarLogNFCe(kSomenteDigitacao, mmFita, idCupom);
            saida.descricaoRetorno = kSomenteDigitacao;
        } else {
            TNFCe documento;
            documento.id_NFCe = idCupom;
            documento.TipoEnvio = tipo;
            gerarConteudoNFCe(documento, mmFita);
            lote.append(documento.NFCe);
            db::Query Q_NFCe;
            // A fresh read after the content was built, so that the key used for the consultation
            // and the printing is the one the row holds now.
            abreCupom(Q_NFCe, idCupom);
            const QString chave = Q_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
            if (ehNFCe) {
                // In the access key's layout the 35th digit is the emission form. A key made with
                // form 9 but now sent with form 1 gets the extra line; sent with form 9 it
                // doesn't. A key shorter than 35 characters counts as "0" and adds nothing.
                const QString digito = chave.size() >= 35 ? chave.mid(34, 1) : QStringLiteral("0");
                if (!chave.isEmpty() && digito == QLatin1String("9") && digito != QString::number(forma.codigo))
                    lote.append(QStringLiteral("ignorarmodo=true"));
            }
            gravarTX2NFCe(idCupom, textoTx2(lote));

            RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, idCupom);
            RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
            // The send's own answer is kept just for its error text. The outcome is read from the
            // consultation that follows, so the two calls must stay in this order.
            const QString envio = enviarLoteTx2(*m_manager, caminho + QStringLiteral("/envia"), lote);
            // Several records may exist for one key; descending handle order brings the latest
            // first.
            const QString resposta = m_manager->get(
                caminho + QStringLiteral("/consulta"),
                {{QStringLiteral("Campos"), kCampos},
                 {QStringLiteral("Visao"), ehNFCe ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")},
                 {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave},
                 {QStringLiteral("Ordem"), QStringLiteral("handle desc")}});
            RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), mmFita, idCupom);
            // The NF-e's reading stays apart from what the send hands back.
            TRetornoManager lido;
            TRetornoManager& r = ehNFCe ? saida : lido;
            // For an NF-e this reading goes into the local object, so EnviarNFCe sees in the
            // result only refusals and errors, and takes the outcome from the stored state.
            interpretarRetornoNFCe(resposta, m_manager->delimitador, forma.descricao, tipo, idCupom, r,
                                   [this](const QString& s) { return obterDescricaoSituacaoNFCe(s); });
            // Stored before the state is applied and before validaException, so the manager's
            // reply is already written when either of them raises an error.
            GravarXMLRetornoSefaz(r.xmlDestinatario, resposta, idCupom);
            aplicarRetornoNFCe(r, mmFita, tipo);
            // An authorised document skips this, so an exception text left in the send's answer
            // can't turn an authorisation into an error. For an NF-e the description is joined in
            // front, because its reading does not reach the caller.
            if (r.situacao != QLatin1String("A"))
                m_manager->validaException(ehNFCe ? envio : QString(r.descricaoRetorno + envio));
            if (r.eMailEnviado.trimmed() == QLatin1String("Sim"))
                RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + r.destinatariosEmail, nullptr, 0);
            if (r.situacao == QLatin1String("A")) {
                corFitaNFCe(mmFita, Qt::darkGreen);
                RegistrarLogNFCe(QStringLiteral("   Autorizado o uso da ") + palavra, mmFita, idCupom);
                ImprimirNFe_NFCeManagerEdoc(QString(), chave, tipo, QStringLiteral("I"));
            } else {
                // In contingency a document that was only registered is still good to hand over.
                // "REGISTRADA" with form 9 gives a green line and a print; the same state with
                // form 1 gives a red line and no print.
                const bool aceita = forma.codigo != 1 &&
                                    (r.situacao == QLatin1String("R") || r.situacao == QLatin1String("ENVIADA") ||
                                     r.situacao == QLatin1String("REGISTRADA"));
                corFitaNFCe(mmFita, aceita ? QColor(Qt::darkGreen) : QColor(Qt::red));
                RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, idCupom);
                // A document issued in contingency prints as an authorised one.
                if (aceita)
                    ImprimirNFe_NFCeManagerEdoc(QString(), chave, tipo, QStringLiteral("I"));
            }
        }
    } catch (const ui::SilentAbort&) {
        // The content's own refusal, already in red on the tape.
    } catch (...) {
        // Masked once, before the text reaches both the tape and the caller. EnviarNFCe recognises
        // a failure by the word "Exception" inside this description.
        const QString erro = m_manager->mascara(texto(std::current_exception()));
        corFitaNFCe(mmFita, Qt::red);
        RegistrarLogNFCe(QStringLiteral("   ") + erro, mmFita, idCupom);
        saida.descricaoRetorno = erro;
        // Assigned either way, so an ordinary error also clears a stand-by flag left by an earlier
        // send.
        exceptionStandBy = erro.contains(kStandBy, Qt::CaseInsensitive);
    }
    // Outside the try, so the closing lines follow a success, a refusal and a caught error alike.
    // The colour returns to black first, or they would keep the red or green of the outcome.
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da ") + palavra + QStringLiteral(" a SEFAZ"), mmFita, idCupom);
    RegistrarLogNFCe(kSeparador, mmFita, idCupom);
}

// ---- consultation and outcome ----

TRetornoManager TF_eDoc::consultarNFCePorChave(const QString& chave, TTipoEnvioNFCe tipo, double idCupom)
{
    // Only asks and interprets; the coupon's state is not written here. Callers pass the result to
    // aplicarRetornoNFCe when the row has to follow it. Network and reading errors go up to the
    // caller.
    const QString resposta = m_manager->get(
        QStringLiteral("/ManagerAPIWeb/") + palavraTipo(tipo) + QStringLiteral("/consulta"),
        {{QStringLiteral("limite"), QStringLiteral("1")},
         {QStringLiteral("Campos"), kCampos},
         {QStringLiteral("Visao"), tipo == teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")},
         {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    TRetornoManager r;
    lerRetornoManagerNFCe(resposta, m_manager->delimitador, r, idCupom,
                          [this](const QString& s) { return obterDescricaoSituacaoNFCe(s); });
    // Codes 100 and 150 both mean authorised, 150 being authorisation out of time, and the code
    // may also arrive in the description. The raw text is then replaced by a readable one: an
    // NFC-e with 150 gets the late wording, while an NF-e has one wording for both.
    if (r.descricaoRetorno == QLatin1String("100") || r.codigoRetorno == QLatin1String("100") ||
        r.codigoRetorno == QLatin1String("150")) {
        if (tipo != teNFCE)
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == QLatin1String("150"))
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
    return r;
}

// Translates the manager's state into the coupon's. A state outside these branches, such as C,
// leaves the row unchanged; ReenviarNFCe handles the cancelled case itself.
void TF_eDoc::aplicarRetornoNFCe(TRetornoManager& retorno, QTextEdit* mmFita, TTipoEnvioNFCe tipo)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) {
        setarSituacaoNFCeAutorizada(retorno);
    } else if (s == QLatin1String("G")) {
        // A denied document also has a protocol, date and key to keep, so it is first written as
        // authorised and then marked G. In the opposite order the coupon would end in A.
        setarSituacaoNFCeAutorizada(retorno);
        setarSituacaoNFCeDenegada(id);
    } else if (s == QLatin1String("P")) {
        setarSituacaoNFCeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // A rejected document leaves the manager, so that it can be sent again.
        DescartarNFCe(id, retorno.chaveAcesso, mmFita, tipo);
        // Comes after the discard: if DescartarNFCe throws, the coupon does not return to typing
        // while the manager may still hold the document.
        setarSituacaoNFCeDigitacao(id);
    } else if (s == QLatin1String("R") || s == QLatin1String("ENVIADA") || s == QLatin1String("RECEBIDA") ||
               s == QLatin1String("REGISTRADA") || s.isEmpty()) {
        // Without a final answer, or with none at all, the coupon goes back to typing, which is
        // the one state reservarNFCeProcessamento accepts for a new send.
        setarSituacaoNFCeDigitacao(id);
    }
}

// ---- resolve and re-send ----

QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    // Returns the manager's reply to the resolve request, or an empty string when the state did
    // not allow it or the request failed. Errors go to the tape. The log calls pass id 0, so this
    // method writes to the tape and not to the coupon's log.
    const QString palavra = TipoEnvio == teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
    QString result;
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + palavra + QStringLiteral("..."), mmFita, 0);
    try {
        TRetornoManager r = consultarNFCePorChave(chave_Acesso, TipoEnvio, id_cupom);
        const QString s = r.situacao;
        if (s != QLatin1String("P") && s != QLatin1String("REGISTRADA") && s != QLatin1String("ENVIADA") &&
            s != QLatin1String("RECEBIDA") && s != QLatin1String("REJEITADA")) {
            RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado "
                                            "ou Recebido podem ser resolvidos!"),
                             mmFita, 0);
        } else {
            RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, 0);
            // The request below blocks this thread, so the tape is repainted first. User input
            // stays excluded, or a click could start another operation in the middle of this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            try {
                QElapsedTimer tempo;
                tempo.start();
                const QString resposta =
                    m_manager->post(QStringLiteral("/ManagerAPIWeb/") + palavraTipo(TipoEnvio) +
                                        QStringLiteral("/resolve"),
                                    {{QStringLiteral("chaveNota"), chave_Acesso}});
                RegistrarLogNFCe(QStringLiteral("Tempo de processamento Sefaz..: ") +
                                     QTime(0, 0).addMSecs(int(tempo.elapsed())).toString(QStringLiteral("HH:mm:ss")),
                                 nullptr, 0);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                // The accented letters as the SAT unit replaces them.
                result = TF_SAT::ReplaceCaracteres(resposta);
                // Checked after the reply was put in the result, so the caller still receives the
                // text when this raises an error. TratarRejeicaoManagerNFCe needs it in exactly
                // that case.
                m_manager->validaException(resposta);
                // The resolve request's reply does not decide the state; the document is consulted
                // again and that answer is applied.
                r = consultarNFCePorChave(chave_Acesso, TipoEnvio, id_cupom);
                aplicarRetornoNFCe(r, mmFita, TipoEnvio);
                RegistrarLogNFCe(r.descricaoRetorno, mmFita, 0);
            } catch (...) {
                const QString erro = m_manager->mascara(texto(std::current_exception()));
                RegistrarLogNFCe(QStringLiteral("   ") + erro, mmFita, 0);
                exceptionStandBy = erro.contains(kStandBy, Qt::CaseInsensitive);
                // With these three errors the document is not discarded: the manager doesn't have
                // it, or is in contingency or on stand-by. Other errors remove it there, so that
                // the coupon can be sent anew.
                if (!erro.contains(QStringLiteral("EspdManNFCeHandleNotFoundException")) &&
                    !erro.contains(QStringLiteral("O ManagerEdoc está em modo de contingência")) &&
                    !erro.contains(kStandBy)) {
                    // A failed discard is only logged, so that the coupon still returns to typing
                    // below.
                    try {
                        DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
                    } catch (...) {
                        RegistrarLogNFCe(QStringLiteral("   ") + m_manager->mascara(texto(std::current_exception())),
                                         mmFita, 0);
                    }
                }
                // Reached after any error of the resolve step, with or without a discard, so the
                // coupon does not stay in P.
                setarSituacaoNFCeDigitacao(id_cupom);
            }
        }
    } catch (...) {
        // A failure of the first consultation ends here with a line on the tape; the coupon's
        // state is then unchanged.
        RegistrarLogNFCe(QStringLiteral("   ") + m_manager->mascara(texto(std::current_exception())), mmFita, 0);
    }
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    return result;
}

// Compares the manager's state with the coupon's before sending anything. Authorised and cancelled
// documents only bring the row up to date, those under way are resolved, and just a document the
// manager doesn't know may be sent again. True means no further send is needed.
bool TF_eDoc::ReenviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    db::Query Q_NFCe;
    abreCupom(Q_NFCe, idCupom);
    const QString chave = Q_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
    // Without an access key there is nothing to consult, and the coupon is not sent from here.
    if (chave.isEmpty())
        return false;
    const QString situacao = Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString();
    const QString ignorado = Q_NFCe.fieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).asString();
    corFitaNFCe(mmFita, Qt::black);
    // Not inside a try: if the manager can't be reached, the error goes to the caller and nothing
    // is re-sent, since the document might already be authorised.
    TRetornoManager r = consultarNFCePorChave(chave, TipoEnvio, idCupom);
    const QString s = r.situacao;
    if (s == QLatin1String("A")) {
        if (situacao != QLatin1String("A")) {
            RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a "
                                            "atualização da situação no sistema."),
                             mmFita, idCupom);
            setarSituacaoNFCeAutorizada(r);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (s == QLatin1String("C")) {
        if (situacao != QLatin1String("C")) {
            RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a "
                                            "atualização da situação no sistema."),
                             mmFita, idCupom);
            // As a cancellation from here: the off-line side and the code-05 receipts too.
            try {
                // The cancellation touches more than one place, so it is committed as a whole or
                // rolled back as a whole. The state read at the start is passed along as the
                // previous one.
                setarSituacaoNFCeCancelada(
                    idCupom, dataDoManager(r.dataCancelamento).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                    QStringLiteral("Cancelamento da NFCe"), UserName, situacao);
                if (dbe().inTransaction())
                    dbe().commit();
            } catch (...) {
                if (dbe().inTransaction())
                    dbe().rollback();
                throw Exception(QStringLiteral("Problemas ao setar a situação da NFCe para Cancelada!\r") +
                                texto(std::current_exception()));
            }
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (s == QLatin1String("RECEBIDA") || s == QLatin1String("ENVIADA") || s == QLatin1String("REGISTRADA") ||
        s == QLatin1String("P")) {
        // ResolverNFCe keeps its errors to itself and returns only text, so the outcome has to
        // come from the new consultation below and not from its result.
        const QString resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // Only a pending document may have its off-line mark cleared by the resolve reply.
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resolvido, idCupom);
        r = consultarNFCePorChave(chave, TipoEnvio, idCupom);
        aplicarRetornoNFCe(r, mmFita, TipoEnvio);
        return r.situacao == QLatin1String("A");
    }
    // The manager knows the document in some other state, so it is not posted again. The
    // description is consulted afresh and logged, and the result is true when the check finds no
    // exception in it.
    if (!s.isEmpty()) {
        r = consultarNFCePorChave(chave, TipoEnvio, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return !m_manager->validaExceptionSemRetornarExcecao(r.descricaoRetorno);
    }
    // The manager does not know the document.
    if (situacao == QLatin1String("P"))
        setarSituacaoNFCeDigitacao(idCupom);
    // The coupon found in P was put back to D above, as EnviarNFCe reads the row again and refuses
    // anything but D. The variable still holds the state read at the start. Only the pair ignorado
    // "N" and state "I" avoids the send; that coupon is marked B below and the method returns
    // false.
    if (ignorado != QLatin1String("N") || situacao != QLatin1String("I"))
        return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    setarSituacaoNFCeNaoTransmitido(idCupom);
    RegistrarLogNFCe(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
    return false;
}

} // namespace korva
