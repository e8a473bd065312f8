/*
 * Cuts the protocol, status, message or XML out of the manager's text replies about CT-es. The
 * functions work on their arguments alone and share no state, so they can be called in any order.
 */
#include "edoc/cte/U_eDoc_CTe_Retorno.h"

namespace korva {

RetornoCancelamentoCTe LerRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador)
{
    QString resto = retorno;
    // An empty delimiter counts as not found, so the whole reply becomes the protocol. "77|135|ok"
    // split at "|" gives 77, 135 and ok.
    const auto campo = [&] {
        const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        QString c = p < 0 ? resto : resto.left(p);
        resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
        return c;
    };
    RetornoCancelamentoCTe r;
    r.protocolo = campo();
    r.status = campo().trimmed();
    r.motivo = resto;
    return r;
}

QString XmlCancelamentoCTe(const QString& resposta)
{
    const QString resto = resposta.mid(9);
    const QString fecho = QStringLiteral("</procEventoCTe>");
    const qsizetype p = resto.indexOf(fecho);
    return p < 0 ? QString() : resto.left(p + fecho.size());
}

QString ServicoParalisadoCTe(const QString& retorno)
{
    if (!retorno.toUpper().contains(QStringLiteral("PARALISADO")))
        return {};
    // 108 is tested first and wins if both numbers occur.
    if (retorno.contains(QStringLiteral("108")))
        return QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente");
    if (retorno.contains(QStringLiteral("109")))
        return QStringLiteral("SEFAZ: Serviço paralizado sem Previsão");
    return {};
}

TRetornoInutilizacaoCTe LerRetornoInutilizacaoCTe(const QString& retorno)
{
    QString texto = retorno.trimmed();
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    texto.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Without a blank the word is empty and the text stays whole, so a one-word reply ends up as
    // the message.
    const auto palavra = [&texto] {
        const qsizetype branco = texto.indexOf(QLatin1Char(' '));
        const QString p = branco < 0 ? QString() : texto.left(branco);
        texto.remove(0, branco < 0 ? 0 : branco + 1);
        return p;
    };
    TRetornoInutilizacaoCTe r;
    r.protocolo = palavra().trimmed();
    palavra();
    r.mensagem = texto.trimmed();
    return r;
}

} // namespace korva
