#include "core/PastaPrivada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace korva;

namespace {

// TMPDIR on a folder of the test while it lives.
class TmpdirDoTeste {
public:
    TmpdirDoTeste() : m_antes(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(m_pasta.path())); }
    ~TmpdirDoTeste() { qputenv("TMPDIR", m_antes); }
    TmpdirDoTeste(const TmpdirDoTeste&) = delete;
    TmpdirDoTeste& operator=(const TmpdirDoTeste&) = delete;
    QString path() const { return QDir(m_pasta.path()).canonicalPath(); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
};

mode_t modo(const QString& caminho)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode : 0;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One folder of an unguessable name per temporary folder, the user's alone;
// made again when it went away.
TEST(PastaPrivada, UmaPastaDoUsuarioDeNomeImprevisivel)
{
    TmpdirDoTeste tmp;
    const QString pasta = PastaPrivada();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(tmp.path()) + QStringLiteral("/korva-[^/]{6}/$"))
                    .match(pasta)
                    .hasMatch())
        << pasta.toStdString();
    EXPECT_EQ(modo(pasta) & 07777, mode_t(0700));
    EXPECT_TRUE(S_ISDIR(modo(pasta)));
    EXPECT_EQ(PastaPrivada(), pasta);

    TmpdirDoTeste outra;
    EXPECT_TRUE(PastaPrivada().startsWith(outra.path() + u'/'));
    ASSERT_TRUE(QDir(PastaPrivada()).removeRecursively());
    const QString nova = PastaPrivada();
    EXPECT_TRUE(QFileInfo(nova).isDir());
}

// A folder opened to others meanwhile is not used again.
TEST(PastaPrivada, UmaPastaAbertaAOutrosEDeixada)
{
    TmpdirDoTeste tmp;
    const QString pasta = PastaPrivada();
    ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 0755), 0);
    EXPECT_NE(PastaPrivada(), pasta);
}

// The file is written 0600; a link at its name is refused and what it
// points at stays as it was.
TEST(PastaPrivada, GravaSemSeguirLink)
{
    TmpdirDoTeste tmp;
    const QString arquivo = PastaPrivada() + QStringLiteral("boleto.pdf");
    EXPECT_EQ(GravaSemSeguirLink(arquivo, "primeiro e longo"), QString());
    EXPECT_EQ(GravaSemSeguirLink(arquivo, "segundo"), QString());
    EXPECT_EQ(conteudo(arquivo), QByteArray("segundo"));
    EXPECT_EQ(modo(arquivo) & 07777, mode_t(0600));

    const QString alvo = tmp.path() + QStringLiteral("/alvo");
    ASSERT_EQ(GravaSemSeguirLink(alvo, "intacto"), QString());
    const QString link = PastaPrivada() + QStringLiteral("link.pdf");
    ASSERT_TRUE(QFile::link(alvo, link));
    EXPECT_FALSE(GravaSemSeguirLink(link, "plantado").isEmpty());
    EXPECT_EQ(conteudo(alvo), QByteArray("intacto"));
}
