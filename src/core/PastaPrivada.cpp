#include "core/PastaPrivada.h"

#include "core/Excecao.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva {

namespace {

// The user's own folder, no link, open to no one else.
bool ePrivada(const QString& pasta)
{
    struct stat st {};
    const QByteArray caminho = QFile::encodeName(pasta);
    return ::lstat(caminho.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && (st.st_mode & 077) == 0;
}

// The user reads the module's words: the causes a user can act on named in
// Portuguese, the rest by the system's number.
QString erroDoSistema(int erro)
{
    switch (erro) {
    case ELOOP:
        return QStringLiteral("o nome é um link");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("sem espaço em disco");
    case EROFS:
        return QStringLiteral("disco somente para leitura");
    default:
        return QStringLiteral("erro %1 do sistema").arg(erro);
    }
}

} // namespace

QString PastaPrivada()
{
    // A test (or a host) may point TMPDIR elsewhere: the folder follows it.
    static QString base;
    static QString pasta;
    const QString agora = QDir::tempPath();
    if (agora == base && !pasta.isEmpty() && ePrivada(pasta))
        return pasta;
    QByteArray modelo = QFile::encodeName(agora + QStringLiteral("/korva-XXXXXX"));
    // mkdtemp makes the folder 0700 under a name no one can guess ahead.
    if (!::mkdtemp(modelo.data()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta de trabalho em ") + agora + QStringLiteral(": ") +
                        erroDoSistema(errno));
    const QString feita = QFile::decodeName(modelo);
    if (!ePrivada(feita))
        throw Exception(QStringLiteral("A pasta de trabalho ") + feita + QStringLiteral(" não é privada do usuário."));
    base = agora;
    pasta = feita + u'/';
    return pasta;
}

QString GravaSemSeguirLink(const QString& caminho, const QByteArray& dados)
{
    const QByteArray nome = QFile::encodeName(caminho);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return erroDoSistema(errno);
    qsizetype escritos = 0;
    while (escritos < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + escritos, size_t(dados.size() - escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int erro = errno;
            ::close(fd);
            return erroDoSistema(n < 0 ? erro : EIO);
        }
        escritos += n;
    }
    if (::close(fd) != 0)
        return erroDoSistema(errno);
    return {};
}

} // namespace korva
