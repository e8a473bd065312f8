#include "host/DemoSettings.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The demo's settings go where the module reads them, only when no file is
// there: a site's own file is never touched.
TEST(DemoSettings, AreWrittenOnlyWhenTheSettingsFileIsMissing)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString modelo = test::sourceDir() + u"/db/demo/korva.ini"_s;
    const QString dados = pasta.filePath(u"dados/korva"_s);
    struct Caso {
        const char* caso;
        QByteArray existente; // the file there before, if any
        bool escrito;
    };
    const Caso casos[] = {
        {"no file", {}, true},
        {"a site's file", "[impressoras]\nLPT1=fila:epson\n", false},
        {"an empty file", "", false},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString arquivo = pasta.filePath(u"config%1/korva/korva.ini"_s.arg(++i));
        if (c.escrito == false) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(arquivo).absolutePath()));
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.existente);
        }
        EXPECT_EQ(host::DemoSettings::writeIfMissing(arquivo, modelo, dados), c.escrito);
        if (!c.escrito) {
            EXPECT_EQ(conteudo(arquivo), c.existente);
            continue;
        }
        const QSettings s(arquivo, QSettings::IniFormat);
        EXPECT_EQ(s.value(u"impressao/arquivo_pdf"_s).toString(), host::DemoSettings::pdfFile(dados));
        EXPECT_EQ(s.value(u"lumovask/cnpj_planta_1"_s).toString(), u"11222333000181"_s);
        EXPECT_EQ(s.value(u"lumovask/cnpj_planta_2"_s).toString(), u"11222333000262"_s);
        // A text with commas is one value, not a list.
        EXPECT_TRUE(s.value(u"paquimbeira/endereco_devolucao_embalagem"_s).toString().startsWith(u"CENTRAL DE RECEBIMENTO"_s));
        // The dot-matrix forms print to files of the user's data folder.
        EXPECT_EQ(s.value(u"impressoras/PRN"_s).toString(), u"arquivo:"_s + QDir::cleanPath(dados) + u"/matricial_prn.prn"_s);
        EXPECT_TRUE(QFileInfo(dados).isDir()) << "the PDF's folder is there to be written";
        // Secrets are read only from a file of the owner alone.
        const QFileDevice::Permissions todos(0x7077); // owner, group and others, not the "user" aliases
        EXPECT_EQ((QFileInfo(arquivo).permissions() & todos).toInt(),
                  (QFileDevice::ReadOwner | QFileDevice::WriteOwner).toInt());
    }
}

} // namespace
} // namespace korva
