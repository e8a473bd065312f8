// Readers of the manager's replies to voiding and e-mail, and the export's
// file names: kept apart from the screens for the fuzzers.
#include "edoc/actions/U_eDoc_RetornoAcoes.h"

#include "core/Excecao.h"

#include <QDir>

namespace korva {

namespace {

// Drops the text up to and including the first comma (nothing without one).
void cortaAteVirgula(QString& texto)
{
    const qsizetype p = texto.indexOf(QLatin1Char(','));
    if (p >= 0)
        texto.remove(0, p + 1);
}

} // namespace

bool inutilizacaoAceita(const QString& Retorno)
{
    const QString maiusculo = Retorno.toUpper();
    return !Retorno.contains(QStringLiteral("EXCEPTION")) && !maiusculo.contains(QStringLiteral("REJEICAO")) &&
           maiusculo.contains(QStringLiteral("|102|"));
}

void validaExceptionInutilizacao(const QString& Retorno)
{
    if (inutilizacaoAceita(Retorno))
        return;
    QString resto = Retorno;
    cortaAteVirgula(resto);
    cortaAteVirgula(resto);
    resto = resto.trimmed();
    // A refusal is never shown without a text.
    throw Exception(resto.isEmpty() ? Retorno.trimmed() : resto);
}

TRetornoInutilizacao lerRetornoInutilizacao(const QString& Retorno)
{
    QString texto = Retorno.trimmed();
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    texto.replace(QLatin1Char(';'), QLatin1Char(' '));
    TRetornoInutilizacao r;
    const qsizetype branco = texto.indexOf(QLatin1Char(' '));
    if (branco > 0) {
        r.protocolo = texto.left(branco);
        texto.remove(0, branco + 1);
    }
    // An acceptance without its protocol cannot be stored as voided.
    if (r.protocolo.trimmed().isEmpty())
        throw Exception(QStringLiteral("Retorno sem protocolo de inutilização: ") + Retorno.trimmed());
    cortaAteVirgula(texto);
    r.mensagem = texto.trimmed();
    return r;
}

QString textoRetornoEmail(const QString& Retorno)
{
    QString texto = Retorno;
    texto.remove(QStringLiteral("OK,"));
    return texto;
}

QString arquivoDaChave(const QString& pasta, const QString& chave, const QString& extensao)
{
    bool digitos = chave.size() == 44;
    for (QChar c : chave)
        digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digitos)
        throw Exception(QStringLiteral("Chave de acesso inválida para o arquivo %1: \"").arg(extensao.toUpper()) + chave +
                        QLatin1Char('"'));
    return QDir(pasta).filePath(chave + QLatin1Char('.') + extensao);
}

} // namespace korva
