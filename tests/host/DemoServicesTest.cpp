/*
 * Runs the demo's service programs on loopback ports and checks how host::DemoServices starts
 * them, hands out their ports, writes their addresses and reports a failed start. A test starts a
 * folder of programs, asks port() where a named service listens and probes that port with
 * answers(). Expected addresses are built from those same ports, so no port number is fixed here.
 * The settings are checked in temporary files, the parameter rows in a test database that first
 * gets the demo load plan and then rowUpdates(). The last test goes round DemoServices and runs
 * the manager program directly.
 */
#include "host/DemoServices.h"
#include "host/DemoSettings.h"
#include "host/LoadPlan.h"
#include "host/Loopback.h"
#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::answers;

// A port this test holds, as another program's service would.
struct HeldPort {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Stays 0 unless bind, listen and getsockname all succeed, so a test can tell that nothing is
    // held.
    int port = 0;
    HeldPort()
    {
        // The zeroed address leaves sin_port at 0, which lets the system pick a free port;
        // getsockname then overwrites the address with the port chosen.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 1) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
    }
    // Closing the socket gives the port back, so the object has to outlive the program that is
    // meant to find the port taken.
    ~HeldPort() { ::close(fd); }
};

const QStringList kEndpoints{u"gerenciador"_s, u"sat"_s, u"armazenamento"_s, u"cep"_s, u"averbacao"_s,
                             u"monitoramento"_s, u"checkout"_s, u"pathfind"_s, u"trafegus"_s, u"tms"_s, u"ravex"_s};

// Two demos on one machine (two users, or the walk beside scripts/run): each
// gets ports of its own and reaches its own services, and a service ends with
// the demo that started it.
TEST(DemoServices, TwoDemosSideBySideEachOnPortsOfItsOwn)
{
    // Held by pointer so that it can be destroyed in mid-test while the second demo keeps running.
    auto first = std::make_unique<host::DemoServices>();
    host::DemoServices second;
    ASSERT_TRUE(first->start(host::DemoServices::defaultFolder())) << first->failures().join(u'\n').toStdString();
    ASSERT_TRUE(second.start(host::DemoServices::defaultFolder())) << second.failures().join(u'\n').toStdString();
    // A set drops duplicates: eleven names in two demos give 22 only if no port is shared, within
    // one demo or between the two.
    QSet<int> ports;
    for (const QString& e : kEndpoints) {
        ports << first->port(e) << second.port(e);
        EXPECT_TRUE(answers(first->port(e))) << e.toStdString();
        EXPECT_TRUE(answers(second.port(e))) << e.toStdString();
    }
    EXPECT_EQ(ports.size(), 2 * kEndpoints.size());
    EXPECT_FALSE(ports.contains(0));
    // Read before the reset, as afterwards there is no object left to ask.
    const int gone = first->port(u"gerenciador"_s);
    // The next check comes with no wait between, so the destructor must have ended the services by
    // the time it returns.
    first.reset();
    EXPECT_FALSE(answers(gone));
    EXPECT_TRUE(answers(second.port(u"gerenciador"_s)));
}

// The addresses go where the module reads them: the demo settings' addresses
// (the rest of the file kept; a site's own file untouched) and the demo's
// parameter rows of company 3.
TEST(DemoServices, WritesTheAddressesIntoTheSettingsAndTheDemoRows)
{
    host::DemoServices services;
    ASSERT_TRUE(services.start(host::DemoServices::defaultFolder()));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"korva.ini"_s);
    ASSERT_TRUE(host::DemoSettings::writeIfMissing(path, test::sourceDir() + u"/db/demo/korva.ini"_s, folder.path()));
    // Works on the file just laid down from the template, so the checks below see both the
    // replaced addresses and the keys kept from it.
    services.writeSettings(path);
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(u"cep/endereco"_s).toString(),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"cep"_s)));
    EXPECT_EQ(settings.value(u"averbacao/endereco"_s).toString(),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"averbacao"_s)));
    EXPECT_EQ(settings.value(u"armazenamento_xml/endereco"_s).toString(),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"armazenamento"_s)));
    EXPECT_EQ(settings.value(u"cep/hash_aut"_s).toString(), u"demo-hash"_s);
    EXPECT_EQ(settings.value(u"lumovask/cnpj_planta_1"_s).toString(), u"11222333000181"_s);
    EXPECT_TRUE(QFile(path).permissions() & QFileDevice::ReadOwner);
    EXPECT_FALSE(QFile(path).permissions() & QFileDevice::ReadOther);
    // A site's own file (its own service, no endorsement section) stays as it is.
    const QString proprio = folder.filePath(u"proprio.ini"_s);
    const QByteArray texto = "[cep]\nendereco=https://cep.example.com.br\n[lumovask]\ncnpj_planta_1=99888777000100\n";
    {
        // The inner scope closes the file, and so flushes it, before writeSettings looks at it.
        QFile f(proprio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    services.writeSettings(proprio);
    QFile lido(proprio);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    // Compared byte by byte: even a rewrite with the same values in another order or layout would
    // fail.
    EXPECT_EQ(lido.readAll(), texto);

    test::TestDatabase db;
    test::ConnPtr owner = db.connectOwner();
    // One statement (or script); the server's message when it fails.
    const auto exec = [&](const QByteArray& sql, const QStringList& values = {}) {
        // Owns the UTF-8 buffers that the pointers refer to, so it has to live until PQexecParams
        // returns.
        QList<QByteArray> bytes;
        std::vector<const char*> pointers;
        for (const QString& v : values)
            bytes << v.toUtf8();
        for (const QByteArray& b : bytes)
            pointers.push_back(b.constData());
        // PQexec accepts a script of several statements, PQexecParams only one; the load files
        // therefore go without values and the row updates can carry theirs.
        PGresult* r = values.isEmpty() ? PQexec(owner.get(), sql.constData())
                                       : PQexecParams(owner.get(), sql.constData(), int(pointers.size()), nullptr,
                                                      pointers.data(), nullptr, nullptr, 0);
        // Status and message are taken out before PQclear, which frees the result they come from.
        const auto status = PQresultStatus(r);
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? std::string() : error;
    };
    for (const QString& name : host::loadPlanFiles(test::sourceDir() + u"/db"_s, u"demo")) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The third argument, false, sets the value for the session and not just the transaction;
        // it is set again before each file.
        ASSERT_EQ(exec("SELECT set_config('korva.data_servidor', '', false);\n" + f.readAll()), "")
            << name.toStdString();
    }
    // Comes after the load because an UPDATE that matches no row still reports success; the values
    // are read back below for the same reason.
    for (const auto& [sql, values] : services.rowUpdates())
        ASSERT_EQ(exec(sql.toUtf8(), values), "");
    // Reads the first column of the first row as text; an SQL NULL comes back as an empty string.
    const auto scalar = [&](const char* sql) {
        PGresult* r = PQexec(owner.get(), sql);
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    };
    const QString manager = QString::number(services.port(u"gerenciador"_s));
    EXPECT_EQ(scalar("SELECT edoc_porta::text FROM korva_nfe.parametros WHERE codigo_empresa = 3"), manager);
    EXPECT_EQ(scalar("SELECT edoc_porta FROM korva_pdv.parametros WHERE codigo_empresa = 3"), manager);
    // This column takes the manager's port too, not that of armazenamento, whose address went into
    // the settings file.
    EXPECT_EQ(scalar("SELECT xml_porta::text FROM korva_nfe.parametros WHERE codigo_empresa = 3"), manager);
    // DISTINCT folds equal ports into one: two rows with 40001 give "40001", while 40001 and 40002
    // give "40001,40002" and fail.
    EXPECT_EQ(scalar("SELECT string_agg(DISTINCT sat_porta, ',') FROM korva_pdv.pdv WHERE sat_ip IS NOT NULL"),
              QString::number(services.port(u"sat"_s)));
    EXPECT_EQ(scalar("SELECT web_service_url FROM korva_ven.parametros WHERE codigo_empresa = 18"),
              u"http://127.0.0.1:%1/sivirafull/Service.asmx"_s.arg(services.port(u"monitoramento"_s)));
    EXPECT_EQ(scalar("SELECT url FROM korva_mat.integracao_api WHERE id_integracao_api = 90"),
              u"http://127.0.0.1:%1/api"_s.arg(services.port(u"checkout"_s)));
    EXPECT_EQ(scalar("SELECT url FROM korva_mat.integracao_api WHERE id_integracao_api = 1159"),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"pathfind"_s)));
    EXPECT_EQ(scalar("SELECT url FROM korva_mat.integracao_api WHERE id_integracao_api = 1160"),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"trafegus"_s)));
    EXPECT_EQ(scalar("SELECT url FROM korva_mat.integracao_api WHERE id_integracao_api = 1156"),
              u"http://127.0.0.1:%1/RUD.WebService"_s.arg(services.port(u"tms"_s)));
    EXPECT_EQ(scalar("SELECT url FROM korva_mat.integracao_api WHERE id_integracao_api = 1158"),
              u"http://127.0.0.1:%1"_s.arg(services.port(u"ravex"_s)));
}

// A service that cannot start is named, with what it said, and the roads it
// leaves unanswered; the others still start.
TEST(DemoServices, AServiceThatDoesNotStartIsNamedWithTheRoadsItLeaves)
{
    QTemporaryDir folder;
    const QString real = host::DemoServices::defaultFolder();
    const QStringList files = host::DemoServices::listed(real) << u"demo_services.txt"_s;
    // The program left out gets a plain file instead. Were it linked as well, opening it for
    // writing would follow the link and overwrite the real program.
    for (const QString& program : files)
        if (program != u"korva_averbacao_demo"_s)
            ASSERT_TRUE(QFile::link(real + u'/' + program, folder.filePath(program)));
    QFile broken(folder.filePath(u"korva_averbacao_demo"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("#!/bin/sh\necho 'korva_averbacao_demo: não abriu a porta 0: sem rede' >&2\nexit 1\n");
    // Closed before the start: the script must be on disk, and Linux refuses to execute a file
    // still open for writing.
    broken.close();
    broken.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    host::DemoServices services;
    // False means that at least one service failed, not that none runs; the checks at the end
    // probe two that do.
    EXPECT_FALSE(services.start(folder.path()));
    ASSERT_EQ(services.failures().size(), 1);
    const QString failure = services.failures().first();
    EXPECT_TRUE(failure.contains(u"korva_averbacao_demo"_s)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(u"sem rede"_s)) << failure.toStdString();
    // The script never prints this text, so DemoServices has to add it to the program's own
    // message.
    EXPECT_TRUE(failure.contains(u"averbação dos CT-e"_s)) << failure.toStdString();
    // A service that did not start has port 0, which is why the first test refuses 0 among its
    // ports.
    EXPECT_EQ(services.port(u"averbacao"_s), 0);
    EXPECT_TRUE(answers(services.port(u"gerenciador"_s)));
    EXPECT_TRUE(answers(services.port(u"cep"_s)));
}

// The manager names the port that failed: its SAT port taken, the message is
// the SAT's with that port, not the manager's own.
TEST(DemoServices, TheManagerNamesThePortThatFailed)
{
    const HeldPort held;
    // With 0 the program would be asked for any free port and nothing would collide.
    ASSERT_GT(held.port, 0);
    QProcess p;
    p.start(host::DemoServices::defaultFolder() + u"/korva_gerenciador_demo"_s, {u"0"_s, QString::number(held.port)});
    // Also fails if the program never started or is still running after 30 seconds, as it would be
    // had it opened its ports.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(said.contains(u"o SAT não abriu a porta %1"_s.arg(held.port))) << said.toStdString();
}

} // namespace
} // namespace korva
