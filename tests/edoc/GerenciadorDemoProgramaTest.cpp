#include "edoc/U_eDoc_Manager.h"

#include "net/HttpClient.h"
#include "support/FakeHttpServer.h"
#include "support/GerenciadorDemo.h"
#include "support/NFe.h"
#include "support/Pdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The demo's document manager as scripts/run starts it (no platform named):
// it starts, answers the centre's calls for company 3, draws the DANFE of an
// NF-e it authorised as a PDF and ends on SIGTERM.
TEST(GerenciadorDemoProgramaTest, StartsDrawsTheDanfeOfAnAuthorisedNFeAndEndsOnTerm)
{
    const int porta = test::FakeHttpServer::closedPort();
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(u"QT_QPA_PLATFORM"_s);
    // One day for the program's documents and the key asked below, whatever
    // midnight passes between.
    const QDate dia = QDate::currentDate();
    ambiente.insert(u"KORVA_DEMO_DIA"_s, dia.toString(Qt::ISODate));
    programa.setProcessEnvironment(ambiente);
    programa.start(QCoreApplication::applicationDirPath() + u"/korva_gerenciador_demo"_s, {QString::number(porta)});
    ASSERT_TRUE(programa.waitForStarted(10000)) << programa.errorString().toStdString();
    QByteArray saida;
    QElapsedTimer relogio;
    relogio.start();
    while (!saida.contains('\n') && programa.state() == QProcess::Running && relogio.elapsed() < 30000) {
        programa.waitForReadyRead(200);
        saida += programa.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("http://127.0.0.1:" + QByteArray::number(porta)))
        << saida.toStdString() << programa.readAllStandardError().toStdString();

    // The DANFE of the EPEC NF-e 8511 it holds authorised, as "Preview" asks it.
    const test::FakeDocumentManager::Credentials c = test::credenciaisGerenciadorDemo();
    ManagerEDoc manager;
    manager.configura({u"http://127.0.0.1"_s, QString::number(porta), c.grupo, c.user, c.password, u"|"_s, c.cnpj});
    const QString chave = test::chaveDemo(8511, dia, u'4');
    const QString endereco = manager
                                 .get(u"/ManagerAPIWeb/nfe/imprime"_s,
                                      {{u"ChaveNota"_s, chave}, {u"url"_s, u"1"_s}, {u"ModoImpressao"_s, u"PDF"_s}})
                                 .trimmed();
    ASSERT_TRUE(endereco.startsWith(u"http://127.0.0.1:"_s)) << endereco.toStdString();
    net::HttpRequest pedido;
    pedido.url = endereco;
    net::HttpClient http;
    const QByteArray pdf = http.get(pedido).body;
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(200).toStdString();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile f(pasta.filePath(u"danfe.pdf"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    EXPECT_EQ(test::paginasPdf(f.fileName()), 1);
    EXPECT_TRUE(test::textoPdf(f.fileName()).contains(u"DANFE - NF-e 8511"_s)) << test::textoPdf(f.fileName()).toStdString();

    programa.terminate();
    ASSERT_TRUE(programa.waitForFinished(10000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
}

} // namespace
} // namespace korva
