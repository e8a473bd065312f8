/*
 * Reads the installation's INI file and turns its text into checked values. Every read goes
 * through LeConfiguracao, which works out the path and opens the settings anew on each call; the
 * other readers add their own rule for missing, empty or malformed values. Loading the module also
 * registers two of the readers with the network code, which calls them for its reply limit and its
 * plain-http permission.
 */
#include "core/Configuracao.h"

#include "net/LimiteResposta.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace korva {

QString ArquivoConfiguracao()
{
    const QString env = qEnvironmentVariable("KORVA_CONFIG");
    // An empty KORVA_CONFIG counts as unset.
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

QString LeSegredoConfiguracao(const QString& chave)
{
    const QString arquivo = ArquivoConfiguracao();
    struct stat st {};
    // The settings file is read through its link, so the file checked is the file read.
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return {};
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 0100600 becomes 0600 and passes, 0644 fails. The match is exact, so even the stricter 0400
    // is refused.
    const mode_t modo = st.st_mode & 07777;
    if (st.st_uid != ::geteuid() || (modo != 0600 && modo != 0640))
        throw std::runtime_error(QStringLiteral("O segredo %1 não é lido do arquivo de configuração %2: outros usuários "
                                                "podem lê-lo ou alterá-lo. O arquivo deve ser do próprio usuário, com "
                                                "permissões 0600 ou 0640.")
                                     .arg(chave, arquivo)
                                     .toStdString());
    return LeConfiguracao(chave).toString();
}

QString LeSegredoConfiguracaoObrigatorio(const QString& chave)
{
    const QString v = LeSegredoConfiguracao(chave);
    // A settings file that cannot be found also ends here, because LeSegredoConfiguracao returns
    // an empty text for it.
    if (v.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Configuração da instalação ausente: %1 (%2)").arg(chave, ArquivoConfiguracao()).toStdString());
    return v;
}

int TempoConfiguracao(const QString& chave, int padrao)
{
    const QVariant v = LeConfiguracao(chave);
    // Only a missing key takes padrao, which is not checked itself. A key present with an empty
    // value goes on to the conversion and raises the error.
    if (!v.isValid())
        return padrao;
    bool ok = false;
    // Surrounding spaces are accepted, so " 500 " gives 500; "0", "-5", "1.5" and numbers too
    // large for an int are refused.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok || n <= 0)
        throw std::runtime_error(QStringLiteral("Configuração da instalação inválida: %1 deve ser um número inteiro "
                                                "positivo, não \"%2\" (%3)")
                                     .arg(chave, v.toString(), ArquivoConfiguracao())
                                     .toStdString());
    return n;
}

void VerificaTemposConfiguracao()
{
    static const char* const kTempos[] = {
        "sefaz/tempo_limite_ms",      "edoc/tempo_conexao_ms",      "edoc/tempo_limite_ms",
        "webhook/tempo_limite_ms",    "checkout/tempo_limite_ms",   "office/tempo_limite",        "plugboleto/espera_pdf_ms",
        "plugboleto/espera_lote_ms",  "plugboleto/tempo_conexao_ms", "plugboleto/tempo_limite_ms",
        "cep/tempo_limite_ms",        "averbacao/tempo_limite_ms",  "tms/tempo_conexao_ms",
        "tms/tempo_limite_ms",        "monitoramento/tempo_limite_ms", "monitoramento_rotas/tempo_conexao_ms",
        "monitoramento_rotas/tempo_limite_ms",
    };
    // The results are dropped, since only the error matters; the 1 merely lets missing keys pass.
    // The first bad value ends the loop, and a new time-out is checked here only once it is in the
    // list.
    for (const char* chave : kTempos)
        TempoConfiguracao(QString::fromLatin1(chave), 1);
}

qint64 TamanhoMaximoEntrada()
{
    bool ok = false;
    const qint64 mib = LeConfiguracao(QStringLiteral("limites/tamanho_maximo_mib"), 64).toLongLong(&ok);
    // Text that is no number, zero and negative values fall back to 64 without an error, giving
    // 67108864 bytes. The product is computed in 64 bits, so 4096 MiB still fits.
    return (ok && mib > 0 ? mib : 64) * 1024 * 1024;
}

QString TextoTamanhoMaximo(qint64 bytes) { return net::replyLimitText(bytes); }

namespace {

// The outside services' replies take the installation's limit too.
[[maybe_unused]] const bool s_limiteRegistrado = (net::setReplyLimitSource(&TamanhoMaximoEntrada), true);

// A secret over plain http only where the installation says so.
bool PermiteHttp() { return LeConfiguracao(QStringLiteral("integracoes/permite_http"), false).toBool(); }
// The variable exists for its initialiser, which registers the function during static
// initialisation. The function is passed, not its result, so the setting is read when it is
// called.
[[maybe_unused]] const bool s_httpRegistrado = (net::setPlainHttpSource(&PermiteHttp), true);

} // namespace

} // namespace korva
