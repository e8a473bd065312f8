// The readers of the manager's NFC-e replies (status, consultation lines):
// outside input, in a unit of their own for the fuzzer.
#include "edoc/nfce/U_eDoc_NFCe_Retorno.h"

#include "core/Excecao.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"

namespace korva {

namespace {

// Pascal's Pos: 1-based, 0 when missing.
qsizetype pos(const QString& agulha, const QString& texto)
{
    // indexOf answers -1 when nothing is found, which the added 1 turns into 0.
    return texto.indexOf(agulha) + 1;
}

// Deletes the first n characters (none when n is not positive).
void apaga(QString& texto, qsizetype n)
{
    if (n > 0)
        texto.remove(0, n);
}

// The text before the marker (all of it when missing), "|" and ";" as blanks.
QString ate(const QString& texto, const QString& marcador)
{
    const qsizetype p = pos(marcador, texto);
    // A missing marker gives an empty string, so the status field read with it stays blank. With
    // the marker at position 5, the four characters before it are taken.
    QString parte = p > 0 ? texto.left(p - 1) : QString();
    parte.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return parte.trimmed();
}

// The next field: up to the delimiter, or the rest when none follows.
QString proximo(QString& resto, const QString& delimitador)
{
    // An empty delimiter is treated as not found. indexOf would match it at 0, and each call would
    // then return an empty field without consuming anything.
    const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (p < 0) {
        QString campo = resto;
        // Once the rest is used up, further calls return empty fields, so a short reply leaves its
        // last fields blank instead of failing.
        resto.clear();
        return campo;
    }
    QString campo = resto.left(p);
    resto.remove(0, p + delimitador.size());
    return campo;
}

} // namespace

TStatusNFCe ValidarStatusNFCe(const QString& retorno, TStatusNFCe result)
{
    // The reply is consumed from the left: each step deletes up to and including a marker, then
    // reads up to the next one. The steps therefore depend on the order AMBIENTE, MODOATUAL, SCAN,
    // NORMAL.
    QString t = retorno;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t = t.trimmed();
    // A missing marker is position 0: the deletes count from the start.
    apaga(t, pos(QStringLiteral("AMBIENTE="), t) + 8);
    result.Ambiente = ate(t, QStringLiteral("MODOATUAL"));
    // "MODOATUAL=" has 10 characters, so with a 1-based position p, deleting p + 9 ends exactly on
    // the equals sign. Found at 1, it removes 10.
    apaga(t, pos(QStringLiteral("MODOATUAL="), t) + 9);
    const QString modo = ate(t, QStringLiteral("NORMAL="));
    // The comparison is case-sensitive, and a mode not listed here leaves Modo as the caller
    // passed it in.
    if (modo == QLatin1String("Normal"))
        result.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        result.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        result.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        result.Modo = 3;
    // Deletes the 5-character marker and the three characters after it; the NORMAL= step below
    // likewise takes its 7 characters and four more.
    apaga(t, pos(QStringLiteral("SCAN="), t) + 7);
    result.SitScan = ate(t, QStringLiteral("NORMAL="));
    apaga(t, pos(QStringLiteral("NORMAL="), t) + 10);
    result.SitSefaz = ate(t, QStringLiteral("[Estatística]"));
    return result;
}

QString limparXMLRetorno(QString xml)
{
    // Removes nine characters, the length of "<![CDATA[", from the start of the text, so the
    // wrapper is expected to open the reply. The final "<" of the search text belongs to the
    // document and stays.
    if (xml.toUpper().contains(QStringLiteral("<![CDATA[<")))
        xml.remove(0, 9);
    // Two backslashes, "linedelimiter" and "]]>" make 18 characters. This goes before the plain
    // "]]>" search, which would otherwise take the ending and leave the delimiter text in the
    // document.
    const qsizetype d = xml.indexOf(QStringLiteral("\\\\linedelimiter]]>"));
    if (d >= 0)
        xml.remove(d, 18);
    const qsizetype f = xml.indexOf(QStringLiteral("]]>"));
    if (f >= 0)
        xml.remove(f, 3);
    return xml;
}

void lerRetornoManagerNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r, double idCupom,
                           const std::function<QString(const QString&)>& descricao)
{
    // Only the first line of the reply is read; further lines are dropped.
    QString resto = retorno.section(QStringLiteral("\r\n"), 0, 0);
    // Each call consumes one field from resto, so the assignments below must stay in the order in
    // which the manager sends the fields.
    const auto campo = [&] { return proximo(resto, delimitador); };
    r.protocolo = campo();
    r.chaveAcesso = campo();
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = campo();
    r.descricaoRetorno = campo();
    r.situacao = campo();
    r.eMailEnviado = campo();
    r.destinatariosEmail = campo();
    r.dataCancelamento = campo();
    r.dataAutorizacao = campo();
    r.numero_documento = campo();
    r.serie_documento = campo();
    r.protocoloCancelamento = campo();
    // What remains after the twelve fields is the document, taken whole, so a delimiter inside the
    // XML doesn't cut it. A blank remainder leaves xmlDestinatario untouched.
    if (!resto.trimmed().isEmpty())
        r.xmlDestinatario = resto;
    r.id_documento = idCupom;

    // Turns the manager's word into the one-letter state used in the coupon. A word not listed,
    // such as REGISTRADA, stays as it came.
    const QString palavra = r.situacao.toUpper();
    if (palavra == QLatin1String("AUTORIZADA"))
        r.situacao = QStringLiteral("A");
    else if (palavra == QLatin1String("CANCELADA"))
        r.situacao = QStringLiteral("C");
    else if (palavra == QLatin1String("DENEGADA"))
        r.situacao = QStringLiteral("G");
    else if (palavra == QLatin1String("REJEITADA") || palavra == QLatin1String("INUTILIZADA"))
        r.situacao = QStringLiteral("D");

    // The description can overrule the state just set: a "REJEITADA" reply first becomes 'D', but
    // if its reason mentions "Duplicidade" it ends as 'P', since the document may already be at
    // SEFAZ.
    const QString motivo = r.descricaoRetorno.toUpper();
    bool pendente = false;
    for (const char* palavraPendente :
         {"INDEVIDO", "EXISTE NFE JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE", "INVALIDCONTENTTYPE",
          "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "ENVIADA", "ENVIADO"})
        if (motivo.contains(QLatin1String(palavraPendente))) {
            pendente = true;
            break;
        }
    // The accented wording is compared apart from the list because QLatin1String reads each byte
    // as one character, which doesn't suit UTF-8 text.
    if (!pendente && motivo.contains(QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ")))
        pendente = true;
    // A listed phrase forces 'P' even over 'A' or 'C'. A reason containing "NULL" is weaker and
    // doesn't replace a state beginning with A, C or G.
    if (pendente)
        r.situacao = QStringLiteral("P");
    else if (motivo.contains(QStringLiteral("NULL")) && !r.situacao.startsWith(QLatin1Char('A')) &&
             !r.situacao.startsWith(QLatin1Char('C')) && !r.situacao.startsWith(QLatin1Char('G')))
        r.situacao = QStringLiteral("P");

    // Done last so that the description matches the final letter; the callback may be empty.
    if (!r.situacao.isEmpty() && descricao)
        r.descricaoSituacao = descricao(r.situacao);
}

void interpretarRetornoNFCe(const QString& retorno, const QString& delimitador, const QString& modo,
                            TTipoEnvioNFCe tipo, double idCupom, TRetornoManager& r,
                            const std::function<QString(const QString&)>& descricao)
{
    try {
        const QString l = retorno.toUpper();
        // Tells whether the reply confirms an emission in the given contingency mode. "FS-DA",
        // "DPEC" and "OFFLINE" need their words in the reply, while "FSDA" and "Contingencia
        // Offline" are accepted without looking at it.
        bool reconhecida = false;
        if (modo == QLatin1String("FS-DA"))
            reconhecida = l.contains(QStringLiteral("REGISTRADA")) && l.contains(QStringLiteral("999"));
        else if (modo == QLatin1String("DPEC"))
            reconhecida = l.contains(QStringLiteral("DPEC")) && l.contains(QStringLiteral("124")) &&
                          l.contains(QStringLiteral("RECEBIDO"));
        else if (modo == QLatin1String("OFFLINE"))
            reconhecida = l.contains(QStringLiteral("REGISTRADA"));
        else if (modo == QLatin1String("FSDA") || modo == QLatin1String("Contingencia Offline"))
            reconhecida = true;

        // Read into a separate object first, so an exception during the reading leaves r
        // unchanged. The copy leaves out protocoloCancelamento, so r keeps the one it had.
        TRetornoManager lido;
        lerRetornoManagerNFCe(retorno, delimitador, lido, idCupom, descricao);
        r.id_documento = idCupom;
        r.protocolo = lido.protocolo;
        r.chaveAcesso = lido.chaveAcesso;
        r.digitoChaveAcesso = lido.digitoChaveAcesso;
        r.codigoRetorno = lido.codigoRetorno;
        r.descricaoRetorno = lido.descricaoRetorno;
        r.situacao = lido.situacao;
        r.descricaoSituacao = lido.descricaoSituacao;
        r.eMailEnviado = lido.eMailEnviado;
        r.destinatariosEmail = lido.destinatariosEmail;
        r.descricaoFormaEmissao = lido.descricaoFormaEmissao;
        r.dataCancelamento = lido.dataCancelamento;
        r.dataAutorizacao = lido.dataAutorizacao;
        r.numero_documento = lido.numero_documento;
        r.serie_documento = lido.serie_documento;
        r.xmlDestinatario = lido.xmlDestinatario;

        // Runs after the copy because it overrides what was read. In "OFFLINE" the state becomes
        // 'R'; in the two modes accepted without a check even an 'A' becomes 'P', and only a
        // literal REGISTRADA is kept.
        if (reconhecida) {
            if (modo == QLatin1String("FS-DA")) {
                r.codigoRetorno = QStringLiteral("999");
            } else if (modo == QLatin1String("DPEC")) {
                r.codigoRetorno = QStringLiteral("124");
            } else if (modo == QLatin1String("OFFLINE")) {
                r.situacao = QStringLiteral("R");
                r.descricaoSituacao = QStringLiteral("Em Digitação");
            } else if (r.situacao != QLatin1String("REGISTRADA")) {
                r.situacao = QStringLiteral("P");
                r.descricaoSituacao = QStringLiteral("Processamento");
            }
            r.descricaoRetorno = (tipo == TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                : QStringLiteral("NFCe emitida em Contingência ")) +
                                 modo;
            r.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
                        QString::fromUtf8(e.what()));
    }
}

namespace {

void tresCampos(const QString& retorno, const QString& delimitador, QString& primeiro, QString& segundo,
                QString& resto)
{
    // The third part is everything after the second delimiter, delimiters included: with a comma,
    // "77,102,Aceita, sem ressalva" gives "77", "102" and "Aceita, sem ressalva".
    resto = retorno.trimmed();
    primeiro = proximo(resto, delimitador);
    segundo = proximo(resto, delimitador);
}

} // namespace

void lerRetornoCancelamentoNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r)
{
    tresCampos(retorno, delimitador, r.protocoloCancelamento, r.codigoRetorno, r.descricaoRetorno);
}

void lerRetornoInutilizacaoNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r)
{
    tresCampos(retorno, delimitador, r.protocolo, r.codigoRetorno, r.descricaoRetorno);
    // The reply is also kept whole and untrimmed, so the caller can still see it when the split
    // leaves fields empty.
    r.retorno_completo = retorno;
}

void validaRetornoInutilizacaoNFCe(const QString& retorno, const QString& delimitador)
{
    // All three conditions must hold: an acceptance that also mentions an exception or a
    // rejection, in any letter case, is still raised as an error.
    if (inutilizacaoAceita(retorno) && !retorno.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive) &&
        !retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive))
        return;
    QString protocolo, codigo, resto;
    tresCampos(retorno, delimitador, protocolo, codigo, resto);
    // Prefers the description. When the reply has fewer than three fields, as a plain error
    // message does, the whole text is raised so that the message isn't empty.
    throw Exception(resto.isEmpty() ? retorno.trimmed() : resto);
}

} // namespace korva
