// The readers of the SAT service's replies: outside input, in a unit of their
// own for the fuzzer.
#include "edoc/nfce/U_SAT_Retorno.h"

#include "core/Excecao.h"

#include <QDate>

namespace korva {

namespace {

// Splits the SAT service's delimited text replies into TRetornoSAT and turns error replies into
// exceptions. Callers run validaExceptionSAT first; the reader for the operation then checks that
// the delimiter occurs and takes the fields from left to right. No state is kept between calls.
const QString kSemDelimitador = QStringLiteral(
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.");

void exigeDelimitador(const QString& retorno, const QString& delimitador)
{
    // The empty case needs its own test, because contains() is true for an empty string.
    if (delimitador.isEmpty() || !retorno.contains(delimitador))
        throw Exception(kSemDelimitador);
}

// The next field: up to the delimiter, or the rest when none follows.
QString proximo(QString& resto, const QString& delimitador)
{
    const qsizetype p = resto.indexOf(delimitador);
    if (p < 0) {
        // The rest is now empty, so further calls return empty fields instead of failing.
        QString campo = resto;
        resto.clear();
        return campo;
    }
    QString campo = resto.left(p);
    resto.remove(0, p + delimitador.size());
    return campo;
}

} // namespace

// With "|", "EXCEPTION|12|Falha" raises " Falha"; with fewer delimiters, less is cut off.
void validaExceptionSAT(const QString& retorno, const QString& delimitador)
{
    if (!retorno.toUpper().contains(QStringLiteral("EXCEPTION")))
        return;
    QString resto = retorno;
    if (!delimitador.isEmpty())
        for (int i = 0; i < 2; ++i) {
            const qsizetype p = resto.indexOf(delimitador);
            if (p >= 0)
                resto.remove(0, p + delimitador.size());
        }
    throw Exception(QStringLiteral(" ") + resto);
}

TRetornoSAT lerRetornoEnvioSAT(const QString& retorno, const QString& delimitador)
{
    exigeDelimitador(retorno, delimitador);
    TRetornoSAT r;
    QString resto = retorno.trimmed();
    r.protocolo = proximo(resto, delimitador);
    r.chave = proximo(resto, delimitador);
    // Not read with proximo, since the description keeps its leading delimiter: "06000|ok" gives
    // "06000" and "|ok".
    const qsizetype p = resto.indexOf(delimitador);
    r.stat = p < 0 ? resto : resto.left(p);
    r.descricao = p < 0 ? QString() : resto.mid(p);
    return r;
}

TRetornoSAT lerRetornoConsultaSAT(const QString& retorno, const QString& delimitador)
{
    exigeDelimitador(retorno, delimitador);
    TRetornoSAT r;
    QString resto = retorno.trimmed();
    QStringList campos;
    // A short reply still yields ten entries, so the indexes below stay in range.
    for (int i = 0; i < 10; ++i)
        campos << proximo(resto, delimitador);
    r.chave = campos[0];
    r.stat = campos[2];
    // "YYYY-MM-DD": anything else leaves no date.
    const QDate data = QDate::fromString(QString(campos[4]).remove(QLatin1Char('-')), QStringLiteral("yyyyMMdd"));
    if (data.isValid())
        r.dataEmissao = data.toString(QStringLiteral("dd/MM/yyyy"));
    r.horaEmissao = campos[5];
    r.numeroCupom = campos[6];
    r.descricao = campos[9];
    return r;
}

// Unlike a sale's reply, there is no key between protocol and status.
TRetornoSAT lerRetornoCancelamentoSAT(const QString& retorno, const QString& delimitador)
{
    exigeDelimitador(retorno, delimitador);
    TRetornoSAT r;
    QString resto = retorno.trimmed();
    r.protocolo = proximo(resto, delimitador);
    const qsizetype p = resto.indexOf(delimitador);
    r.stat = p < 0 ? resto : resto.left(p);
    r.descricao = p < 0 ? QString() : resto.mid(p);
    return r;
}

} // namespace korva
