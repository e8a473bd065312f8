/*
 * Cuts text out of two replies by plain string searches; a missing marker yields an empty string,
 * not an error.
 */
#include "edoc/actions/U_eDoc_Cancelamento_Retorno.h"

namespace korva {

QString MensagemRetornoCancelamento(const QString& retorno, const QString& delimitador)
{
    // An empty delimiter matches at position 0 twice, so the whole reply would pass as the
    // message.
    if (delimitador.isEmpty())
        return {};
    const qsizetype primeiro = retorno.indexOf(delimitador);
    if (primeiro < 0)
        return {};
    const qsizetype segundo = retorno.indexOf(delimitador, primeiro + delimitador.size());
    if (segundo < 0)
        return {};
    return retorno.mid(segundo + delimitador.size());
}

QString XmlCancelamento(const QString& resposta)
{
    static const QString fecho = QStringLiteral("</procCancNFe>");
    const QString resto = resposta.mid(9);
    const qsizetype p = resto.indexOf(fecho);
    if (p < 0)
        return {};
    return resto.left(p + fecho.size());
}

} // namespace korva
