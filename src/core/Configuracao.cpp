#include "core/Configuracao.h"

#include "net/LimiteResposta.h"

#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace korva {

QString ArquivoConfiguracao()
{
    const QString env = qEnvironmentVariable("KORVA_CONFIG");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/korva/korva.ini");
}

QVariant LeConfiguracao(const QString& chave, const QVariant& def)
{
    QSettings s(ArquivoConfiguracao(), QSettings::IniFormat);
    return s.value(chave, def);
}

QString LeConfiguracaoObrigatoria(const QString& chave)
{
    const QString v = LeConfiguracao(chave).toString();
    if (v.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Configuração da instalação ausente: %1 (%2)").arg(chave, ArquivoConfiguracao()).toStdString());
    return v;
}

qint64 TamanhoMaximoEntrada()
{
    bool ok = false;
    const qint64 mib = LeConfiguracao(QStringLiteral("limites/tamanho_maximo_mib"), 64).toLongLong(&ok);
    return (ok && mib > 0 ? mib : 64) * 1024 * 1024;
}

QString TextoTamanhoMaximo(qint64 bytes) { return net::replyLimitText(bytes); }

namespace {

// The outside services' replies take the installation's limit too.
[[maybe_unused]] const bool s_limiteRegistrado = (net::setReplyLimitSource(&TamanhoMaximoEntrada), true);

} // namespace

} // namespace korva
