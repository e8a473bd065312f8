/*
 * Gives each walk test its own copy of the demo database and its own settings file, then opens the
 * module's real screens over it with callbacks that act as the user. demoTemplate() prepares one
 * demo database per server day, and SetUp copies it and exports the settings path that the rest of
 * the process reads. The opening methods share one order: connect, hand over language and company
 * on that connection, load the module, register the callback for the next window, run the screen,
 * close the module. The callback must be registered first, because the call that shows the screen
 * returns only after the screen closes. A separate owner connection, m_reader, checks what the
 * module stored.
 */
#include "walk/WalkFixture.h"

#include "host/DemoMenu.h"

#include "entry/Faturamento.h"
#include "host/DemoSettings.h"
#include "host/HandOver.h"
#include "host/ManualInvoicePrint.h"
#include "host/ModuleLibrary.h"
#include "host/PgConnection.h"
#include "host/ScreenByName.h"
#include "print/CurrentPrinter.h"
#include "support/Golden.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>


namespace korva::walk {

namespace {

// Runs one or several statements separated by semicolons. PQexec sends them as one transaction
// unless the text has its own BEGIN or COMMIT, and it returns the last result or the first error,
// so one status check covers a whole batch of UPDATEs.
void run(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    // Copied before PQclear, because the message text belongs to the result.
    const std::string error = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("SQL failed: " + error);
}

// The demo as scripts/run loads it, the demo users'
// rows given to the test's logins; each scenario gets a copy of it (loading
// the demo for each one took most of the walk's time).
const test::TestDatabase& demoTemplate()
{
    // Kept for the life of the process together with the day's name it was made from. When the
    // name differs, the old copy is released before the new one is made.
    static std::unique_ptr<test::TestDatabase> demo;
    static QString of;
    // The run's demo database of the server's day, which other programs load
    // too: a walk that runs past the server's midnight takes the new day's.
    const QString today = test::demoDatabase();
    if (demo && of == today)
        return *demo;
    demo.reset();
    // Held in a local until the updates below succeed. If one throws, demo stays empty and the
    // next call starts again rather than handing out a half-prepared database.
    auto made = std::make_unique<test::TestDatabase>(today);
    {
        // The inner block ends this session before the database is handed out for copying, since
        // PostgreSQL refuses to use a database with other open sessions as a template.
        test::ConnPtr owner = made->connectOwner();
        // The demo's login and its second user are the test's two logins.
        run(owner.get(), QStringLiteral("UPDATE korva_rh.funcionario SET username = upper('%1') WHERE username = 'DEMO';"
                                        "UPDATE korva_rh.funcionario SET username = upper('%2') WHERE username = "
                                        "'SUPERVISOR'")
                             .arg(test::testUser(), test::testUser2()));
        // Likewise the demo user's sales team and credit-request rows.
        run(owner.get(), QStringLiteral("UPDATE korva_ven.equipe_venda_usuario SET username = upper('%1') WHERE username = "
                                        "'DEMO'; UPDATE korva_ven.permissao_analise_credito SET usuario = upper('%1') "
                                        "WHERE usuario = 'DEMO'; UPDATE korva_fin.especie_titulo_usuario SET usuario = "
                                        "upper('%1') WHERE usuario = 'DEMO'; UPDATE korva_ven.faixa_liberacao_preco_user "
                                        "SET usuario = upper('%1') WHERE usuario = 'DEMO';"
                                        "UPDATE korva_mat.categoria_entrada_usuario SET usuario = upper('%1') WHERE usuario = 'DEMO'")
                             .arg(test::testUser()));
        // And the settlement types granted to the two.
        run(owner.get(), QStringLiteral("UPDATE korva_fin.tipo_baixa_usuario SET usuario = upper('%1') WHERE usuario = 'DEMO';"
                                        "UPDATE korva_fin.tipo_baixa_usuario SET usuario = upper('%2') WHERE usuario = "
                                        "'SUPERVISOR'")
                             .arg(test::testUser(), test::testUser2()));
    }
    demo = std::move(made);
    of = today;
    return *demo;
}

} // namespace

// Order matters here: the settings need the folder, and the reader needs the database. A fatal
// failure makes gtest skip the test body but still run TearDown, which therefore has to cope with
// members that were never set.
void WalkTest::SetUp()
{
    Walker::install();
    // Each scenario is a new session: no printer or file chosen yet.
    print::CurrentPrinter::reset();
    ASSERT_TRUE(m_folder.isValid());
    try {
        // Caught here so that a database that can't be made is reported with its own text as a
        // fatal failure.
        m_db = std::make_unique<test::TestDatabase>(demoTemplate().name());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    const QString settings = m_folder.filePath(QStringLiteral("korva.ini"));
    // Written as korva --demo writes them.
    ASSERT_TRUE(host::DemoSettings::writeIfMissing(settings, test::sourceDir() + QStringLiteral("/db/demo/korva.ini"),
                                                   m_folder.path()));
    // The variable belongs to the whole process, so each SetUp overwrites the previous test's
    // path. startDocumentManager reads it back to find the same file.
    qputenv("KORVA_CONFIG", QFile::encodeName(settings));
    m_reader = m_db->connectOwner();
    (void)Walker::takeMessages();
    (void)Walker::takeOversized();
}

void WalkTest::TearDown()
{
    // Released in reverse order of creation: services, then the reader's session, then the
    // database, because PostgreSQL doesn't drop a database that still has sessions. Resetting an
    // empty pointer does nothing, so this also works after a SetUp that stopped early.
    m_services.reset();
    m_reader.reset();
    m_db.reset();
}

host::PgConnection WalkTest::connect() const
{
    // The password is passed directly and the password file is pointed at /dev/null, so libpq
    // can't pick up an entry from the developer's own file. An unset or empty KORVA_PGPORT means
    // port 5433.
    return host::PgConnection::open(host::PgConnection::Parameters{
        {"host", test::testHost().toUtf8()},
        {"port", qEnvironmentVariableIsEmpty("KORVA_PGPORT") ? QByteArray("5433") : qgetenv("KORVA_PGPORT")},
        {"dbname", m_db->name().toUtf8()},
        {"user", test::testUser().toUtf8()},
        {"password", test::testPassword().toUtf8()},
        {"passfile", "/dev/null"}});
}

// Hands over language 1 and company 1. Both a nonzero result and an error passed to the callback
// fail the test.
void WalkTest::printManualInvoices(const QString& exportName, const QStringList& keys)
{
    host::PgConnection connection = connect();
    host::HandOver::write(connection, 1, 1);
    host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    EXPECT_EQ(host::printManualInvoices(module, connection, exportName, keys,
                                        [](const char* what) { ADD_FAILURE() << what; }),
              0);
    module.close();
}

void WalkTest::openScreen(const QString& name, const QStringList& keys)
{
    const host::ScreenName* screen = host::findScreen(name);
    // Stops before screen is dereferenced below. It leaves only this helper; the calling test goes
    // on unless it checks for fatal failures itself.
    ASSERT_NE(screen, nullptr) << name.toStdString();
    host::PgConnection connection = connect();
    host::HandOver::write(connection, 1, 1);
    host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    EXPECT_EQ(host::openScreen(module, connection, *screen, keys, [](const char* what) { ADD_FAILURE() << what; }), 0);
    module.close();
}

void WalkTest::open(int company, const std::function<void(QWidget*)>& body)
{
    open(company, 1, body);
}

host::PgConnection WalkTest::connectByPasswordFile() const
{
    const QString passfile = m_folder.filePath(QStringLiteral("pgpass"));
    QFile f(passfile);
    // Throws instead of asserting, since gtest's fatal assertions can't be used in a function that
    // returns a value.
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + passfile.toStdString());
    // The three stars match any host, port and database, so a further connection by the same user
    // to the copied database finds this line too.
    f.write(QStringLiteral("*:*:*:%1:%2\n").arg(test::testUser(), test::testPassword()).toUtf8());
    f.close();
    // Must come before connecting: on Unix, libpq ignores a password file that group or others can
    // access.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return host::PgConnection::open(host::PgConnection::Parameters{
        {"host", test::testHost().toUtf8()},
        {"port", qEnvironmentVariableIsEmpty("KORVA_PGPORT") ? QByteArray("5433") : qgetenv("KORVA_PGPORT")},
        {"dbname", m_db->name().toUtf8()},
        {"user", test::testUser().toUtf8()},
        {"passfile", QFile::encodeName(passfile)}});
}

void WalkTest::openWithMenu(int company, const std::function<void(QWidget*)>& body)
{
    // The flag is read twice inside open(): it selects the password-file connection, and it
    // installs the menu once the screen is up.
    m_menu = true;
    open(company, 1, body);
    m_menu = false;
}

void WalkTest::open(int company, int language, const std::function<void(QWidget*)>& body)
{
    // The menu's screens open their own second connections, as the
    // embedded cluster's password file lets them.
    host::PgConnection connection = m_menu ? connectByPasswordFile() : connect();
    host::HandOver::write(connection, language, company);
    host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    const auto zaVede = module.symbol<ZAVedeFn>("ZAVede");
    const auto executa = module.symbol<executa_faturamentoFn>("executa_faturamento");
    const auto libExit = module.symbol<LibExitFn>("LibExit");
    bool walked = false;
    // The callback receives whichever window comes next, so it checks the title itself. An
    // unexpected window has its texts reported and, if it is a dialog, is rejected so that its
    // modal loop can end; walked then stays false and the last check fails as well.
    Walker::onNextWindow(QStringLiteral("Faturamento de Saída"), [&](QWidget* screen) {
        if (screen->windowTitle() != QStringLiteral("Faturamento de Saída")) {
            ADD_FAILURE() << "abriu antes da tela: " << Walker::texts(screen).toStdString();
            if (auto* d = qobject_cast<QDialog*>(screen))
                d->reject();
            return;
        }
        if (m_menu)
            host::installScreenMenu(screen, module, [](const char* what) { ADD_FAILURE() << what; });
        // A fatal assertion inside body returns only from body, so the settled check and the close
        // below still run.
        body(screen);
        EXPECT_TRUE(Walker::settled()) << "janelas esperadas que não abriram";
        walked = true;
        screen->close();
    });
    // An exception from the module becomes a test failure here, so that libExit and the module's
    // close still run.
    try {
        zaVede(nullptr, connection.get(), nullptr);
        executa(nullptr, true);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    // Called before close(), because the pointer leads into the loaded module and can't be used
    // once that is unloaded.
    libExit();
    module.close();
    EXPECT_TRUE(walked);
}

void WalkTest::openByName(const QString& name, int company, const QString& title,
                          const std::function<void(QWidget*)>& body)
{
    const host::ScreenName* screen = host::findScreen(name);
    ASSERT_NE(screen, nullptr) << name.toStdString();
    host::PgConnection connection = connectByPasswordFile();
    host::HandOver::write(connection, 1, company);
    host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    bool walked = false;
    Walker::onNextWindow(title, [&](QWidget* w) {
        // Unlike open(), a wrong title is only recorded: body still runs on the window, and its
        // own checks may then fail too.
        EXPECT_EQ(w->windowTitle(), title) << Walker::texts(w).toStdString();
        body(w);
        EXPECT_TRUE(Walker::settled()) << "janelas esperadas que não abriram";
        walked = true;
        w->close();
    });
    EXPECT_EQ(host::openScreen(module, connection, *screen, {}, [](const char* what) { ADD_FAILURE() << what; }), 0);
    module.close();
    EXPECT_TRUE(walked);
}

void WalkTest::startDocumentManager()
{
    // Held in a member so that the services go on running after this method returns, until
    // TearDown.
    m_services = std::make_unique<host::DemoServices>();
    EXPECT_TRUE(m_services->start(host::DemoServices::defaultFolder()))
        << m_services->failures().join(QLatin1Char('\n')).toStdString();
    // Every service of the demo's list runs, as a fresh clone's first run starts them.
    QStringList listed = host::DemoServices::listed(host::DemoServices::defaultFolder());
    QStringList running = m_services->running();
    // Both lists are sorted because only their contents matter, not the order of starting. The
    // emptiness check is needed since two empty lists would compare equal.
    listed.sort();
    running.sort();
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_EQ(running.join(u' ').toStdString(), listed.join(u' ').toStdString());
    // Writes into the file SetUp exported, so call this method before opening a screen that needs
    // the services.
    m_services->writeSettings(qEnvironmentVariable("KORVA_CONFIG"));
    for (const auto& [sql, values] : m_services->rowUpdates()) {
        // Owns the UTF-8 text that pointers refers to, so it has to outlive the PQexecParams call.
        // An empty value is sent as an empty string, not as NULL.
        std::vector<QByteArray> bytes;
        std::vector<const char*> pointers;
        for (const QString& v : values)
            bytes.push_back(v.toUtf8());
        for (const QByteArray& b : bytes)
            pointers.push_back(b.constData());
        // With no types, lengths or formats given, the parameters go as text and the server infers
        // their types. Only a statement that returns no rows passes the check below.
        PGresult* r = PQexecParams(m_reader.get(), sql.toUtf8().constData(), int(pointers.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
}

// Runs on the reader's own session, so it sees only what the module has committed. A failed query
// also returns an empty string, but it fails the test as well.
QString WalkTest::scalar(const QString& sql)
{
    PGresult* r = PQexec(m_reader.get(), sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string error = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        ADD_FAILURE() << error;
    return out;
}

// Built from the same folder that SetUp gave to the settings, so both name the same file.
QString WalkTest::pdfFile() const { return host::DemoSettings::pdfFile(m_folder.path()); }

void WalkTest::expectFits()
{
    // SetUp discarded the entries left by earlier walks, so what is taken here belongs to this
    // scenario.
    const QStringList over = Walker::takeOversized();
    EXPECT_TRUE(over.isEmpty()) << over.join(QLatin1Char('\n')).toStdString();
}

} // namespace korva::walk
