/*
 * Tests the document converter against a shell script that takes the place of the real program,
 * and the wait on the print queue against a scripted queue. ConversorConfigurado writes the script
 * and an ini file into a temporary folder and points KORVA_CONFIG at it, so a ConversorSoffice has
 * to be created while that object lives. The script records its arguments, which the tests read
 * back through lidos.
 */
#include "framework/ConversorOffice.h"
#include "framework/FilaImpressao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::ConversorSoffice;
using korva::ErroConversao;

namespace {

// An installation file naming a stand-in converter: a script that records
// its arguments one per line, then acts as the case says.
class ConversorConfigurado {
public:
    // The old KORVA_CONFIG is read in the initializer list, before the body replaces it, and the
    // destructor puts it back. The variable belongs to the whole process, so two of these objects
    // must be nested, never interleaved.
    explicit ConversorConfigurado(const QString& corpo, int tempoLimite = 30) : m_antes(qgetenv("KORVA_CONFIG"))
    {
        programa = m_pasta.filePath(u"soffice"_s);
        argumentos = m_pasta.filePath(u"argumentos.txt"_s);
        QFile script(programa);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The single ">" empties the record at each start, so it holds the arguments of the latest
        // run only.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(argumentos) + "'\n" +
                     corpo.toUtf8() + "\n");
        // The script must be closed before it is run: the text has to be on disk, and Linux
        // refuses to execute a file that is open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString ini = m_pasta.filePath(u"korva.ini"_s);
        QFile config(ini);
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[office]\nconversor=" + QFile::encodeName(programa) +
                     "\ntempo_limite=" + QByteArray::number(tempoLimite) + "\n");
        config.close();
        qputenv("KORVA_CONFIG", QFile::encodeName(ini));
    }
    ~ConversorConfigurado() { qputenv("KORVA_CONFIG", m_antes); }
    ConversorConfigurado(const ConversorConfigurado&) = delete;
    ConversorConfigurado& operator=(const ConversorConfigurado&) = delete;

    // Gives an empty list if the script has not run. Empty arguments are skipped, so they do not
    // count in the size.
    QStringList lidos() const
    {
        QFile f(argumentos);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

    QString programa;
    QString argumentos;

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
};

} // namespace

TEST(ConversorSoffice, RunsTheConfiguredProgramWithAnArgumentVectorAndAProfileOfItsOwn)
{
    // The stand-in writes "<outdir>/<base>.<format>" as soffice does.
    ConversorConfigurado conf(u"eval \"saida=\\${$(($# - 1))}\"; for a; do f=\"$a\"; done\n"
                              u"base=$(basename \"$f\"); touch \"$saida/${base%.*}.pdf\""_s);
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(u"contrato; rm -rf x $(id).docx0.docx"_s);
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(documento).open(QIODevice::WriteOnly);

    ConversorSoffice conversor;
    ASSERT_TRUE(conversor.disponivel());
    const QString pdf = conversor.converte(documento, u"pdf"_s, pasta.path());
    EXPECT_EQ(pdf, QDir(pasta.path()).filePath(u"contrato; rm -rf x $(id).docx0.pdf"_s));
    EXPECT_TRUE(QFile::exists(pdf));
    const QStringList args = conf.lidos();
    ASSERT_EQ(args.size(), 9);
    EXPECT_TRUE(args[0].startsWith(u"-env:UserInstallation=file:///"_s)) << args[0].toStdString();
    EXPECT_EQ(args.mid(1, 7), (QStringList{u"--headless"_s, u"--norestore"_s, u"--nolockcheck"_s, u"--convert-to"_s,
                                           u"pdf"_s, u"--outdir"_s, QDir(pasta.path()).absolutePath()}));
    // The name with blanks and shell characters arrives as one argument.
    EXPECT_EQ(args[8], documento);

    // The profile stays the converter's own from one call to the next.
    conversor.converte(documento, u"pdf"_s, pasta.path());
    EXPECT_EQ(conf.lidos()[0], args[0]);
}

TEST(ConversorSoffice, FailuresAndTimeOutsRaise)
{
    struct Caso {
        const char* nome;
        QString corpo;
        int tempoLimite;
    };
    // The second case ends with code 0, which shows that a good exit code is not enough: the
    // output file has to exist. The third sleeps 20 seconds against a limit of 1.
    const Caso casos[] = {
        {"sai com erro", u"echo 'Error: source file could not be loaded' >&2; exit 1"_s, 30},
        {"não escreve nada", u"exit 0"_s, 30},
        {"excede o tempo", u"sleep 20"_s, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConversorConfigurado conf(c.corpo, c.tempoLimite);
        QTemporaryDir pasta;
        const QString documento = pasta.filePath(u"a.docx"_s);
        QFile(documento).open(QIODevice::WriteOnly);
        ConversorSoffice conversor;
        EXPECT_THROW(conversor.converte(documento, u"pdf"_s, pasta.path()), ErroConversao);
    }

    // A configured program that is not there is no converter.
    ConversorConfigurado conf(u"exit 0"_s);
    // The ini file still names the program, so disponivel has to look for the file and not just
    // for the setting.
    QFile::remove(conf.programa);
    EXPECT_FALSE(ConversorSoffice().disponivel());
}

TEST(FilaImpressao, WaitsWhileTheQueueHoldsJobs)
{
    class Fila : public korva::FilaImpressao {
    public:
        // The 5 after the 0 must stay unread: the wait ends at the first empty answer. Each
        // question is preceded by a pause of 500, so even a queue that is empty from the start
        // costs one pause.
        std::vector<int> respostas{2, 1, 0, 5};
        QStringList passos;
        int contarTrabalhos(const QString& fila) override
        {
            const int n = respostas.front();
            respostas.erase(respostas.begin());
            passos << fila + u'=' + QString::number(n);
            return n;
        }
        // Only notes the pause, so the test takes no real time.
        void aguarda(int ms) override { passos << QString::number(ms); }
    } fila;
    korva::FilaImpressao::setInstance(&fila);
    korva::AguardaFilaImpressao(u"laser"_s);
    // The instance is a local object, so the pointer is cleared before it goes out of scope.
    korva::FilaImpressao::setInstance(nullptr);
    EXPECT_EQ(fila.passos, (QStringList{u"500"_s, u"laser=2"_s, u"500"_s, u"laser=1"_s, u"500"_s, u"laser=0"_s}));
}
