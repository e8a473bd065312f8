// Reading the manager's NFS-e replies: consultation lines by their field
// names, and the RPS a "the RPS exists" reply names.
#include "edoc/nfse/U_eDoc_NFSe.h"

#include <QMap>
#include <QStringList>

namespace korva {

// The consultations send this list as their "Campos", and linhaNFSePorCampos pairs it by position
// with the values of the reply, so request and reading must share the same list.
const QString kCamposNFSe = QStringLiteral(
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// Values are paired with names, then written out in the fixed order below, which adds "cstat".
// With "|" as delimiter, "55|123|ok" becomes "55|123||ok" followed by eight empty fields. Missing
// values stay empty, so later positions never shift.
QString linhaNFSePorCampos(const QString& campos, const QString& linha, const QString& delimitador)
{
    if (delimitador.isEmpty())
        return linha;
    const QStringList nomes = campos.split(QLatin1Char(','));
    const QStringList valores = linha.split(delimitador);
    QMap<QString, QString> porNome;
    for (qsizetype i = 0; i < nomes.size() && i < valores.size(); ++i)
        porNome.insert(nomes[i].trimmed().toLower(), valores[i]);
    static const char* const ordem[] = {"nprotocolo", "idintegracao", "cstat",  "motivo", "situacao", "envemail",
                                        "email",      "dtcancelamento", "dtautorizacao", "nrps", "serie", "nprotcanc"};
    QStringList saida;
    for (const char* nome : ordem)
        saida.append(porNome.value(QLatin1String(nome)));
    return saida.join(delimitador);
}

namespace {

// Returns an empty text when the opening mark or its ")" is missing. From "rps(12) série(1)" the
// two calls take "12" and "1".
QString entre(const QString& linha, const QString& inicio)
{
    const qsizetype a = linha.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (a < 0)
        return {};
    const qsizetype de = a + inicio.size();
    const qsizetype ate = linha.indexOf(QLatin1Char(')'), de);
    return ate < 0 ? QString() : linha.mid(de, ate - de).trimmed();
}

} // namespace

RpsExistente rpsDaLinha(const QString& linha)
{
    return {entre(linha, QStringLiteral("rps(")), entre(linha, QStringLiteral("série("))};
}

} // namespace korva
