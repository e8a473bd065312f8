/*
 * Holds the text work around fetching and reading a fiscal XML: judging the manager's reply,
 * building its address, checking what the user typed and converting between file bytes and text.
 * The functions keep no state and show nothing; a Recusa... function returns the message to show,
 * or nothing when the input passes. For bytes the order matters: RecusaBytesXml first, then
 * TextoArquivoXml, because the latter falls back to another encoding instead of reporting an
 * error. XmlEmUtf8 then turns such text back into bytes for a parser.
 */
#include "inbound/xml_import/RetornoManagerXml.h"

#include "db/Format.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>

namespace korva::xml_import {

QString TextoNotaNaoEncontrada()
{
    return QString::fromUtf8(
        "Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1) Integridade do XML ( Pode estar "
        "corrompido).\r\n2) Está salvo em formato ANSI.\r\nCaso afirmativo siga os seguintes passos:\r\n1) Descarte o "
        "XML enviado pelo fornecedor.\r\n2) Efetue o download do XML no site da receita federal utilizando a chave de "
        "acesso da nota e o Certificado Digital.\r\n3) Salve em formato ANSI.\r\n4) Importe novamente na pasta do "
        "edoc.\r\n5) Tente novamente.");
}

std::optional<FalhaRetornoXml> TrataRetornoServidor(const QString& retorno, const QString& delimitador)
{
    const QString maiusculo = retorno.toUpper();
    if (!maiusculo.contains(QLatin1String("EXCEPTION")))
        return std::nullopt;
    // Tested before the delimiter is looked for, since this case replaces the manager's own text
    // with the fixed instructions.
    if (maiusculo.contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION")))
        return FalhaRetornoXml{TextoNotaNaoEncontrada(), true};
    QString resto = retorno;
    // Cuts up to two leading parts: with ";" as delimiter, "Exception;12;Falha" becomes "12;Falha"
    // and then "Falha". With a single delimiter the text after it is kept. An empty delimiter is
    // skipped, because indexOf would find it at position 0.
    for (int vez = 0; vez < 2 && !delimitador.isEmpty(); ++vez) {
        const qsizetype p = resto.indexOf(delimitador);
        if (p < 0)
            break;
        resto = resto.mid(p + delimitador.size());
    }
    return FalhaRetornoXml{resto, false};
}

QString EnderecoServidorXml(const QString& host, const QString& porta)
{
    const QString h = host.trimmed();
    const QString base = h.left(4) == QLatin1String("http") ? h : QStringLiteral("http://") + h;
    return base + QLatin1Char(':') + porta.trimmed();
}

namespace {

// The encoding the declaration names, in lower case; empty without one.
QString codificacaoDeclarada(const QByteArray& b)
{
    static const QRegularExpression declaracao(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9_.:-]+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so this step cannot fail whatever the real encoding
    // is. The first 200 bytes are enough for a declaration, which has to open the document.
    const QRegularExpressionMatch m = declaracao.match(QString::fromLatin1(b.left(200)));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

} // namespace

QString MensagemXmlGrande(qint64 tamanho)
{
    return QString::fromUtf8("O arquivo XML tem %1 MB, acima do limite de %2 MB de um documento fiscal: não foi importado.")
        .arg(double(tamanho) / (1024 * 1024), 0, 'f', 1)
        .arg(kTamanhoMaximoXml / (1024 * 1024));
}

std::optional<QString> RecusaBytesXml(const QByteArray& bytes)
{
    if (bytes.size() > kTamanhoMaximoXml)
        return MensagemXmlGrande(bytes.size());
    // The mark has to go first: the pattern is anchored at the start and would not match behind
    // it.
    const QByteArray b = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QString nome = codificacaoDeclarada(b);
    // A text that declares nothing keeps the older Windows-1252 reading;
    // one that declares UTF-8 must be it.
    if (nome != QLatin1String("utf-8") && nome != QLatin1String("utf8"))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts when its result becomes a QString, so hasError means something only
    // after this line. Stateless makes a sequence cut off at the end count as an error instead of
    // waiting for more bytes.
    const QString texto = utf8.decode(b);
    if (!utf8.hasError())
        return std::nullopt;
    return QString::fromUtf8("O arquivo XML não está na codificação que declara (UTF-8): há bytes que não são UTF-8. "
                             "Obtenha novamente o XML do documento.");
}

std::optional<QString> RecusaChaveAcesso(const QString& chave)
{
    const QString c = chave.trimmed();
    bool digitos = c.size() == 44;
    // Compared with '0' to '9' and not through isDigit, which also accepts digits of other scripts
    // that would upset the sum below.
    for (const QChar ch : c)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    // Returning here is what makes the fixed positions 42 and 43 below valid.
    if (!digitos)
        return QString::fromUtf8("Chave inválida! A chave de acesso tem 44 dígitos, a informada tem %1 caracteres.")
            .arg(c.size());
    // Modulo 11 over the first 43 digits, from right to left, with weights 2 to 9 repeating:
    // position 42 weighs 2, position 35 weighs 9 and position 34 weighs 2 again.
    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (c.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A remainder of 4 gives digit 7; remainders 0 and 1 would give 11 and 10, which are no single
    // digit, so both become 0.
    const int digito = resto <= 1 ? 0 : 11 - resto;
    if (c.at(43).unicode() - u'0' != digito)
        return QString::fromUtf8("Chave inválida! O dígito verificador da chave de acesso não confere.");
    return std::nullopt;
}

std::optional<QString> RecusaDataEntrada(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    // A mask left blank still holds its slashes, so emptiness is judged by digits alone. A
    // half-typed "12/  /" has digits but is no date, and is refused.
    if (digitos.isEmpty() || QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return std::nullopt;
    return QString::fromUtf8("Data de entrada inválida: %1 não é uma data existente. Por favor, verifique!")
        .arg(texto.trimmed());
}

QString TextoArquivoXml(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.mid(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(b);
    // UTF-8 is tried before the declaration is believed, so a file saved as UTF-8 that still
    // declares ISO-8859-1 reads correctly. Plain ASCII passes here too, with the same text.
    if (!utf8.hasError())
        return texto;
    // Only the declaration is looked at: its encoding name, in its quotes.
    const QString nome = codificacaoDeclarada(b);
    if (nome == QLatin1String("iso-8859-1") || nome == QLatin1String("latin1") || nome == QLatin1String("latin-1"))
        return QString::fromLatin1(b);
    return db::fromWindows1252(b);
}

QByteArray XmlEmUtf8(const QString& texto)
{
    // The back reference requires the closing quote to be the same as the opening one.
    // encoding='ISO-8859-1' becomes encoding="UTF-8" and the rest of the declaration stays.
    static const QRegularExpression declaracao(
        QStringLiteral(R"(^(\s*<\?xml[^>]*encoding\s*=\s*)(["'])[^"']*\2)"), QRegularExpression::CaseInsensitiveOption);
    QString t = texto;
    const QRegularExpressionMatch m = declaracao.match(t);
    // Leaving the old name would make a parser decode these UTF-8 bytes by the wrong table and
    // garble the accents. Text without a declared encoding needs no change, as XML defaults to
    // UTF-8.
    if (m.hasMatch())
        t.replace(m.capturedStart(0), m.capturedLength(0), m.captured(1) + QStringLiteral("\"UTF-8\""));
    return t.toUtf8();
}

QString RetiraCaracteres(const QString& retorno)
{
    // In this order: the later steps meet what the earlier ones left of text
    // read in a wrong code page.
    static const struct {
        const char* de;
        const char* para;
    } kTroca[] = {
        {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"},
        {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ã", "a"},
        {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"},
        {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
        {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"},
        {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"},
        {"Ó", "O"}, {"Ò", "O"}, {"Ô", "O"}, {"Ö", "O"}, {"Õ", "O"},
        {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"ö", "o"}, {"õ", "o"},
        {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"},
        {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"},
        {"Ç", "C"}, {"ç", "c"}, {"ý", "y"}, {"Ý", "Y"},
        {"%", "e"}, {"$", "s"}, {"&", "e"}, {"#", "e"}, {"@", "a"},
        {"°", ""},
        {"#", "e"},
        {"º", ""}, {"ª", ""}, {"^", ""}, {"~", ""}, {"´", ""}, {"`", ""},
        {"Å", "A"}, {"Æ", "A"},
        {"Ð", "D"}, {"Ò", "O"}, {"Ø", "O"}, {"Ý", "Y"}, {"Þ", "P"}, {"ß", "B"}, {"ð", "O"}, {"ø", "O"},
        {"ý", "y"}, {"þ", "P"}, {"ÿ", "y"},
        {"Ã‡Ãƒ", "CA"},
        {"*", ""},
        {"A‡", "C"},
        {"i»¿", ""}, {"¿", ""},
        {"A§", "C"}, {"A£", "a"},
        {"‡", ""},
        {"A£o", "ao"}, {"A©", "e"},
        {"§", ""}, {"£", ""}, {"‡", ""}, {"£", ""}, {"©", ""},
    };
    // Each pair runs over the whole text before the next one starts: "Peças & Cia" ends as "Pecas
    // e Cia". Trimming comes last because a removed sign can leave a space at the edge, as in "º
    // Nota".
    QString t = retorno;
    for (const auto& troca : kTroca)
        t.replace(QString::fromUtf8(troca.de), QString::fromUtf8(troca.para), Qt::CaseSensitive);
    return t.trimmed();
}

} // namespace korva::xml_import
