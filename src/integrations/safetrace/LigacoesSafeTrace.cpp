/*
 * Turns the text of the link setting into a map from link name to server name. The configured
 * variant first brings the setting into one text, then uses the same parser, so both obey the same
 * rules.
 */
#include "integrations/safetrace/LigacoesSafeTrace.h"

#include "core/Configuracao.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace korva {

namespace {

bool nomeValido(const QString& nome)
{
    // The narrow alphabet matters because the server name is later placed into SQL as a schema,
    // where it cannot be a parameter.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,63}$"));
    return re.match(nome).hasMatch();
}

} // namespace

QMap<QString, QString> LigacoesSafeTrace(const QString& texto)
{
    QMap<QString, QString> ligacoes;
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("[\\r\\n,;]")), Qt::SkipEmptyParts);
    for (const QString& bruta : linhas) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty())
            continue;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const QString ligacao = linha.left(igual).trimmed();
        const QString servidor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
        // Without an equals sign the entry is refused, as is an empty side: "A=" fails on the
        // server name.
        if (igual < 0 || !nomeValido(ligacao) || !nomeValido(servidor))
            throw std::runtime_error(
                QStringLiteral("Configuração safetrace/ligacoes inválida: \"%1\" (use LIGACAO=servidor, só letras, "
                               "dígitos e _)")
                    .arg(linha.left(80))
                    .toStdString());
        // A repeated link keeps its last server: "a=X;A=Y" gives A with y.
        ligacoes.insert(ligacao.toUpper(), servidor.toLower());
    }
    return ligacoes;
}

QMap<QString, QString> LigacoesSafeTraceConfiguradas()
{
    const QVariant v = LeConfiguracao(QStringLiteral("safetrace/ligacoes"));
    // QSettings reads a value with commas as a list.
    const QString texto =
        v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char('\n')) : v.toString();
    return LigacoesSafeTrace(texto);
}

} // namespace korva
