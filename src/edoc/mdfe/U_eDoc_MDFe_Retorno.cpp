// The MDF-e's readers without a database: consultation lines by field name,
// the cancellation reply and the technical notes' dates.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include <QMap>

namespace korva {

// The consultation sends this list as Campos and linhaMDFePorCampos reads the reply with it, so
// the order here is the column order. It asks for nlote but not for cstat.
const QString kCamposEnvioMDFe = QStringLiteral(
    "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtEncerramento,nprotenc,nlote");

// Pairs names and values by position, then writes them in the fixed order of ordem: nlote, absent
// there, is dropped, and cstat, when not asked for, leaves an empty column so the later ones keep
// their place.
QString linhaMDFePorCampos(const QString& campos, const QString& linha, const QString& delimitador)
{
    if (delimitador.isEmpty())
        return linha;
    const QStringList nomes = campos.split(QLatin1Char(','));
    const QStringList valores = linha.split(delimitador);
    QMap<QString, QString> porNome;
    // A short line leaves its last names unmapped, and they come out empty.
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

RetornoEventoMDFe lerRetornoCancelamentoMDFe(const QString& retorno, const QString& delimitador)
{
    RetornoEventoMDFe r;
    if (delimitador.isEmpty()) {
        r.protocolo = retorno;
        return r;
    }
    // Cuts at the first two delimiters: with ";" the reply "12;135;a;b" gives protocol 12, status
    // 135, message "a;b".
    const qsizetype a = retorno.indexOf(delimitador);
    r.protocolo = a < 0 ? retorno : retorno.left(a);
    if (a < 0)
        return r;
    const QString resto = retorno.mid(a + delimitador.size());
    const qsizetype b = resto.indexOf(delimitador);
    r.status = (b < 0 ? resto : resto.left(b)).trimmed();
    r.mensagem = b < 0 ? QString() : resto.mid(b + delimitador.size());
    return r;
}

bool notaTecnicaMDFeVigente(const QDate& vigencia, const QDate& hoje)
{
    // The starting day itself counts as in force; 2021-01-01 or earlier never does.
    return vigencia.isValid() && vigencia > QDate(2021, 1, 1) && vigencia <= hoje;
}

} // namespace korva
