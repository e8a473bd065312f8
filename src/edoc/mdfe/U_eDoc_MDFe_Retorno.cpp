// The MDF-e's readers without a database: consultation lines by field name
// and the technical notes' dates.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include <QMap>

namespace korva {

const QString kCamposEnvioMDFe = QStringLiteral(
    "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtEncerramento,nprotenc,nlote");

QString linhaMDFePorCampos(const QString& campos, const QString& linha, const QString& delimitador)
{
    if (delimitador.isEmpty())
        return linha;
    const QStringList nomes = campos.split(QLatin1Char(','));
    const QStringList valores = linha.split(delimitador);
    QMap<QString, QString> porNome;
    for (qsizetype i = 0; i < nomes.size() && i < valores.size(); ++i)
        porNome.insert(nomes[i].trimmed().toLower(), valores[i]);
    static const char* const ordem[] = {"nprotenvio", "chave", "cstat", "motivo", "situacao", "envemail", "email",
                                        "dtcancelamento", "dtautorizacao", "nmdf", "serie", "nprotcanc",
                                        "dtencerramento", "nprotenc"};
    QStringList saida;
    for (const char* nome : ordem)
        saida.append(porNome.value(QLatin1String(nome)));
    return saida.join(delimitador);
}

bool notaTecnicaMDFeVigente(const QDate& vigencia, const QDate& hoje)
{
    return vigencia.isValid() && vigencia > QDate(2021, 1, 1) && vigencia <= hoje;
}

} // namespace korva
