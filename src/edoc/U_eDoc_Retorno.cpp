// The readers of the document manager's text replies (error replies,
// consultation lines, the proc XML in CDATA): outside input, kept in a unit
// of their own for the fuzzers.
#include "edoc/U_eDoc_Manager.h"

#include "core/Excecao.h"
#include "net/Segredos.h"

#include <QDebug>
#include <QUrl>

namespace korva {

namespace {

// Cuts the next field off the text: up to the delimiter, which goes with it;
// without one, the field runs to the end.
QString proximoCampo(QString& resto, const QString& delimitador)
{
    // An empty delimiter counts as missing, since a search for an empty text succeeds at position
    // 0 and every field would come out empty.
    const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (p < 0) {
        QString campo = resto;
        resto.clear();
        return campo;
    }
    QString campo = resto.left(p);
    // With "|" as delimiter, "100|Autorizado" gives "100" and leaves "Autorizado". Once the text
    // is used up, further calls return empty fields, so a short line needs no special handling.
    resto.remove(0, p + delimitador.size());
    return campo;
}

} // namespace

QString ManagerEDoc::urlServidor(const QString& host, const QString& porta)
{
    // The password travels in every request: plain http only when the
    // setting names it, and then the log says so.
    const QString h = host.trimmed();
    if (h.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)) {
        qWarning().noquote() << QStringLiteral("Atenção: o gerenciador de documentos %1 é acessado por http, sem "
                                               "criptografia; a senha vai em texto claro.")
                                    .arg(h);
        return h + QLatin1Char(':') + porta.trimmed();
    }
    const bool comEsquema = h.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    return (comEsquema ? h : QStringLiteral("https://") + h) + QLatin1Char(':') + porta.trimmed();
}

// Percent-encodes everything but letters, digits and "-", ".", "_", "~": "a&b" becomes "a%26b".
QByteArray LeitorManagerEDoc::CodificaURL(const QString& Texto)
{
    return QUrl::toPercentEncoding(Texto);
}

QByteArray ManagerEDoc::cookie(const TConfiguracaoManager& c)
{
    // Encoded values: a password with "&", "=" or ";" keeps the cookie's form.
    return "ManagerAPIWeb=cnpj=" + CodificaURL(c.cnpj) + "&grupo=" + CodificaURL(c.grupo) +
           "&usuario=" + CodificaURL(c.usuario) + "&senha=" + CodificaURL(c.senha) + ";";
}

// Replaces the configured secrets with "***". Exceptions that quote a reply or an inner error pass
// through here, because their text ends up in logs and dialogs; a new one should do the same.
QString LeitorManagerEDoc::mascara(QString texto) const
{
    return net::maskSecrets(std::move(texto), m_segredos, QStringLiteral("***"));
}

// The word anywhere in the reply, in any letter case, marks it as an error. This is the test for
// callers that do not want an exception.
bool LeitorManagerEDoc::validaExceptionSemRetornarExcecao(const QString& retorno) const
{
    return retorno.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
}

// Does nothing for a normal reply and throws for an error one. The first field is dropped and the
// next two parts are joined by a blank: with "|" as delimiter, "EXCEPTION|EErro|Falha" throws
// "EErro Falha".
void LeitorManagerEDoc::validaException(const QString& retorno) const
{
    if (!validaExceptionSemRetornarExcecao(retorno))
        return;
    QString resto = retorno;
    const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    // A reply without the delimiter is shown whole.
    if (p < 0)
        throw Exception(mascara(retorno.trimmed()));
    resto.remove(0, p + delimitador.size());
    const QString nome = proximoCampo(resto, delimitador);
    throw Exception(mascara(nome + QLatin1Char(' ') + resto));
}

// Takes the authorised document's XML out of the CDATA block that closes a reply line.
QString LeitorManagerEDoc::extrairXMLProc(const QString& texto) const
{
    // Nine characters is the length of "<![CDATA[", which is expected at the very start of the
    // text.
    const QString resto = texto.mid(9);
    // CT-e has its own closing tag; the other types are read with the NF-e one.
    const QString fecho = tipo == TTipoDocumentoManager::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
    const qsizetype p = resto.indexOf(fecho);
    // Without its closing tag there is no whole XML to keep.
    if (p < 0)
        return {};
    // The cut falls right after the closing tag, so the end of the CDATA block stays out.
    return resto.left(p + fecho.size());
}

// The access key is the second field, the same place lerRetornoManager reads it from; a line
// without the delimiter has none.
QString LeitorManagerEDoc::chaveDaLinha(const QString& linha) const
{
    if (delimitador.isEmpty() || !linha.contains(delimitador))
        return {};
    QString resto = linha;
    proximoCampo(resto, delimitador);
    return proximoCampo(resto, delimitador);
}

// Reads one consultation line into the structure and reduces the manager's situation word to the
// one-letter code used by the screens. Fields are taken strictly by position, so the order of the
// calls below is the line's format.
void LeitorManagerEDoc::lerRetornoManager(const QString& linha, TRetornoManager& retorno, double id_documento) const
{
    try {
        // Looks at the whole line, as the word may stand in any field; the blanks around it keep
        // longer words from matching.
        const bool palavraEPEC = linha.contains(QStringLiteral(" EPEC "));
        QString resto = linha;
        const auto campo = [&] { return proximoCampo(resto, delimitador); };

        // Each call consumes one field. Adding, removing or swapping a line here shifts every
        // field after it.
        retorno.protocolo = campo();
        retorno.chaveAcesso = campo();
        retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
        // Counted from 0 in the 44-digit access key: digit 34 is the issue form and digits 20 and
        // 21 the model. A shorter key simply gives empty texts.
        retorno.formaEmissao = retorno.chaveAcesso.mid(34, 1);
        retorno.modeloDocumento = retorno.chaveAcesso.mid(20, 2);
        // EPEC is accepted for model 55 only, by the word in the line or by issue form 4 in the
        // key. It must be known before the situation is worked out below.
        retorno.EPEC = retorno.modeloDocumento == QLatin1String("55") &&
                       (palavraEPEC || retorno.formaEmissao == QLatin1String("4"));
        retorno.codigoRetorno = campo();
        retorno.descricaoRetorno = campo();
        retorno.situacao = campo();
        retorno.eMailEnviado = campo();
        retorno.destinatariosEmail = campo();
        retorno.dataCancelamento = campo();
        retorno.dataAutorizacao = campo();
        retorno.numero_documento = campo();
        retorno.serie_documento = campo();
        retorno.protocoloCancelamento = campo();
        // The tail differs by type: MDF-e has two closing fields, the others may carry the XML.
        // The XML is taken from all the remaining text, not as a field, so a delimiter inside it
        // does no harm.
        if (tipo == TTipoDocumentoManager::MDFe) {
            retorno.dataEncerramento = campo();
            retorno.protocoloEncerramento = campo();
        } else if (!resto.trimmed().isEmpty()) {
            retorno.xmlDestinatario = extrairXMLProc(resto);
        }

        const QString situacao = retorno.situacao.toUpper();
        const QString motivo = retorno.descricaoRetorno.toUpper();
        // A rejection may speak of a document already authorised. "REJEITADA" with such a reason
        // becomes P, still in process, and not D; the same goes for a note in EPEC.
        const bool autorizado = motivo.contains(QStringLiteral("AUTORIZADO"));
        // A word that matches no branch stays in the structure as it came.
        if (situacao == QLatin1String("ENCERRADA"))
            retorno.situacao = QStringLiteral("E");
        else if (situacao == QLatin1String("AUTORIZADA"))
            retorno.situacao = QStringLiteral("A");
        else if (situacao == QLatin1String("CANCELADA"))
            retorno.situacao = QStringLiteral("C");
        else if (situacao == QLatin1String("DENEGADA"))
            retorno.situacao = QStringLiteral("G");
        else if ((situacao == QLatin1String("REJEITADA") || situacao == QLatin1String("INUTILIZADA")) && !autorizado &&
                 !retorno.EPEC)
            retorno.situacao = QStringLiteral("D");
        else if ((situacao == QLatin1String("REJEITADA") || situacao == QLatin1String("RECEBIDA")) &&
                 (autorizado || retorno.EPEC))
            retorno.situacao = QStringLiteral("P");
        // These reasons override whatever the branches above decided: a "REJEITADA" with
        // "DUPLICIDADE" in its reason first becomes D and ends as P. The search is made in
        // capitals, so new entries must be in capitals too.
        for (const char* emProcessamento : {"INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE"})
            if (motivo.contains(QLatin1String(emProcessamento))) {
                retorno.situacao = QStringLiteral("P");
                break;
            }

        // NFS-e, or a reader without the description function, shows the situation itself. An
        // empty situation leaves the description untouched.
        if (!retorno.situacao.isEmpty())
            retorno.descricaoSituacao = tipo == TTipoDocumentoManager::NFSe || !descricaoSituacao
                                            ? retorno.situacao
                                            : descricaoSituacao(retorno.situacao);
        retorno.id_documento = id_documento;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                        mascara(QString::fromUtf8(e.what())));
    }
}

// Fills the structure from the line or from a consultation by key, then lets a contingency receipt
// override it. The mode is compared in capitals, but the messages use it as it was passed.
void LeitorManagerEDoc::interpretarRetorno(int id_documento, const QString& chave, TRetornoManager& retorno,
                                     bool consultarPorChave, const QString& modo, const QString& linha) const
{
    try {
        const QString l = linha.toUpper();
        const QString m = modo.toUpper();
        // Decided from the raw line before anything is parsed. Each mode has its own signs: for
        // EPEC the line needs "EPEC", "124" and either "RECEBIDO" or "ENVIAD", the latter covering
        // both "ENVIADO" and "ENVIADA".
        bool contingencia = false;
        if (m == QLatin1String("FS-DA"))
            contingencia = l.contains(QStringLiteral("REGISTRADA")) && l.contains(QStringLiteral("999"));
        else if (m == QLatin1String("CONTINGENCIA"))
            contingencia = l.contains(QStringLiteral("REGISTRADA"));
        else if (m == QLatin1String("DPEC"))
            contingencia = l.contains(QStringLiteral("DPEC")) && l.contains(QStringLiteral("124")) &&
                           l.contains(QStringLiteral("RECEBIDO"));
        else if (m == QLatin1String("EPEC"))
            contingencia = l.contains(QStringLiteral("EPEC")) && l.contains(QStringLiteral("124")) &&
                           (l.contains(QStringLiteral("RECEBIDO")) || l.contains(QStringLiteral("ENVIAD")));

        if (consultarPorChave) {
            // The consultation is a function supplied from outside; without it this path fails
            // with a clear message instead of an empty call.
            if (!consultaPorChave)
                throw Exception(QStringLiteral("Consulta por chave não configurada."));
            consultaPorChave(chave, retorno);
        } else {
            lerRetornoManager(linha, retorno, id_documento);
        }
        // Set again here because the consultation by key is not given the id.
        retorno.id_documento = id_documento;

        if (retorno.EPEC && retorno.codigoRetorno == QLatin1String("468"))
            retorno.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz "
                                                       "Nacional e Realize a Trasmissão da NFe Novamente.");
        // Must come after the reading, which would otherwise overwrite these values. A document
        // registered in contingency counts as P with code 999 for FS-DA and MDF-e, or 124 for DPEC
        // and EPEC, whatever the line's own fields said.
        if (contingencia) {
            retorno.codigoRetorno = m == QLatin1String("FS-DA") || m == QLatin1String("CONTINGENCIA")
                                        ? QStringLiteral("999")
                                        : QStringLiteral("124");
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
            retorno.descricaoRetorno = m == QLatin1String("CONTINGENCIA")
                                           ? QStringLiteral("MDFe emitido em Contingência")
                                           : QStringLiteral("NFe emitida em Contingência ") + modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                        mascara(QString::fromUtf8(e.what())));
    }
}

} // namespace korva
