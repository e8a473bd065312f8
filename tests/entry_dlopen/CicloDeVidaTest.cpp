#include "entry/Faturamento.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        throw std::runtime_error(std::string("test setting missing (run through scripts/test): ") + name);
    return v;
}

PGconn* connectAs(const std::string& db, const std::string& user, const std::string& password)
{
    const std::string host = env("KORVA_TEST_PGHOST");
    const std::string port = env("KORVA_PGPORT");
    const char* keys[] = {"host", "port", "dbname", "user", "password", "passfile", nullptr};
    const char* vals[] = {host.c_str(), port.c_str(), db.c_str(), user.c_str(), password.c_str(), "/dev/null",
                          nullptr};
    PGconn* c = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string e = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("connection failed: " + e);
    }
    return c;
}

std::string run(PGconn* c, const std::string& sql)
{
    PGresult* r = PQexec(c, sql.c_str());
    const ExecStatusType st = PQresultStatus(r);
    std::string out = st == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(err + " in " + sql);
    return out;
}

// A copy of the template database for this test, and a connection to it as
// the ordinary test role, as a host has.
class CicloDeVidaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = "t_dlopen_" + std::to_string(getpid());
        PGconn* admin = connectAs("postgres", env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
        run(admin, "CREATE DATABASE " + m_db + " TEMPLATE " + env("KORVA_TEST_TEMPLATE"));
        PQfinish(admin);
        m_conn = connectAs(m_db, env("KORVA_TEST_USER"), env("KORVA_TEST_PASSWORD"));
    }

    void TearDown() override
    {
        PQfinish(m_conn);
        PGconn* admin = connectAs("postgres", env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
        // A closed connection's backend ends a moment later; the owner may
        // not end another role's, so the drop waits for it.
        const std::string restantes = "SELECT count(*) FROM pg_stat_activity WHERE datname = '" + m_db + "'";
        for (int i = 0; i < 200 && run(admin, restantes) != "0"; ++i)
            usleep(50000);
        run(admin, "DROP DATABASE IF EXISTS " + m_db + " WITH (FORCE)");
        PQfinish(admin);
    }

    std::string m_db;
    PGconn* m_conn = nullptr;
};

QWidget* telaVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("korva::TF_Faturamento"))
            return w;
    return nullptr;
}

TEST_F(CicloDeVidaTest, LoadAttachOpenReleaseUnload)
{
    run(m_conn, "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");
    // The server's clock as the local one, so that the modal screen opens.
    run(m_conn, "SELECT set_config('korva.data_servidor', '" +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString() +
                    "', false)");
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    void* modulo = dlopen(env("KORVA_MODULE_PATH").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    const auto zaVede = reinterpret_cast<korva::ZAVedeFn>(dlsym(modulo, "ZAVede"));
    const auto executa = reinterpret_cast<korva::executa_faturamentoFn>(dlsym(modulo, "executa_faturamento"));
    const auto libExit = reinterpret_cast<korva::LibExitFn>(dlsym(modulo, "LibExit"));
    ASSERT_TRUE(zaVede && executa && libExit);
    // Loading does nothing by itself: the start waits for the first call.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    zaVede(nullptr, m_conn, nullptr);
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr); // the module's own
    EXPECT_EQ(run(m_conn, "SELECT count(*) FROM korva.korva_session"), "0");
    EXPECT_EQ(run(m_conn, "SHOW search_path"), "oracle, pg_catalog, public");

    // Modal: the screen runs its loop until something closes it (the screen
    // lets pending events run while it is made, so it is waited for).
    QString modal;
    QTimer fecha;
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            fecha.stop();
            modal = QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    });
    fecha.start();
    executa(nullptr, true);
    EXPECT_EQ(modal, QStringLiteral("korva::TF_Faturamento"));
    EXPECT_EQ(telaVisivel(), nullptr);

    // Modeless: the screen lives on after the call.
    executa(nullptr, false);
    QPointer<QWidget> tela = telaVisivel();
    ASSERT_FALSE(tela.isNull());

    // The multiple-selection search, a hidden window of the module's.
    QPointer<QWidget> multipla;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("korva::TF_PesquisaGlobal5Report"))
            multipla = w;
    ASSERT_FALSE(multipla.isNull());

    libExit();
    libExit();
    EXPECT_FALSE(tela.isNull()); // both left for the unload
    EXPECT_FALSE(multipla.isNull());

    ASSERT_EQ(dlclose(modulo), 0);
    EXPECT_TRUE(tela.isNull());
    EXPECT_TRUE(multipla.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(dlopen(env("KORVA_MODULE_PATH").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module stayed loaded";
    // The connection was the host's all along.
    EXPECT_EQ(run(m_conn, "SELECT 1"), "1");
}

} // namespace
