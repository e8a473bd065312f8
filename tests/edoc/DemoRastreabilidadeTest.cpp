/*
 * Sends a load list that also reports to the traceability service and checks both results:
 * authorised invoices and one document sent per order. The fixture writes a configuration file of
 * its own naming the service library, and gives the fake a folder whose call log is read back
 * afterwards. Both environment variables must be in place before the centre sends.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "support/ScriptedDialogs.h"
#include "DemoEDoc.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The demo's load list 1165 of company 3, which reports to the traceability
// service, through the fake of the outside library as the demo has it.
class DemoRastreabilidadeTest : public test::DemoEDocBase {
protected:
    void SetUp() override
    {
        DemoEDocBase::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // Saved before it is replaced below, so that TearDown can put it back.
        m_config = qgetenv("KORVA_CONFIG");
        const QString ini = m_pasta.filePath(u"korva.ini"_s);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The library's path comes from the environment the tests are run in, which has to provide
        // it.
        f.write("[safetrace]\nbiblioteca=" + qgetenv("KORVA_SAFETRACE_LIB") + "\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Closing writes out the buffered text before the variable points anyone at the file.
        f.close();
        qputenv("KORVA_CONFIG", QFile::encodeName(ini));
        qputenv("KORVA_SAFETRACE_FAKE", QFile::encodeName(m_pasta.path()));
    }
    void TearDown() override
    {
        qputenv("KORVA_CONFIG", m_config);
        qunsetenv("KORVA_SAFETRACE_FAKE");
        DemoEDocBase::TearDown();
    }
    QString chamadas()
    {
        QFile f(m_pasta.filePath(u"chamadas"_s));
        // A missing file reads as no calls, so the test fails on a plain comparison.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_pasta;
    QByteArray m_config;
};

TEST_F(DemoRastreabilidadeTest, EnviaAuthorisesTheLoadListAndSendsEachOrdersDocument)
{
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    InsereClausulaIn(14, 1165);
    QString log;
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 2);
        EXPECT_TRUE(centro.btnEnvia->isVisible() && centro.btnEnvia->isEnabled());
        centro.btnEnvia->click();
        log = centro.RichProgresso->toPlainText();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT string_agg(situacao, ' ' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                     "WHERE id_nota_fiscal IN (8961, 8962)"_s),
              u"A A"_s);
    EXPECT_TRUE(log.contains(u"Iniciando o envio do XML da Safe Trace... Romaneio: 1165\nEnvio do XML Concluído!"_s))
        << log.toStdString();
    // Two equal lines, one call for each of the orders 8961 and 8962, with fields parted by tabs.
    EXPECT_EQ(chamadas(), u"https://rastreio.demo/ws\tdemo\tdemo\nhttps://rastreio.demo/ws\tdemo\tdemo\n"_s);
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_ven.safetrace WHERE sequencial_romaneio = 1165"_s), u"E"_s);
    // Both orders must hold a document whose first box follows the opening of the list directly;
    // an empty list of boxes would not match.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.safetrace_pedido WHERE sequencial_pedido IN (8961, 8962) "
                     "AND xml_remessa LIKE '%<caixas><caixa>%'"_s),
              u"2"_s);
}

} // namespace
} // namespace korva
