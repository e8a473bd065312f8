#include "host/EmbeddedCluster.h"
#include "host/Loopback.h"
#include "host/PgConnection.h"
#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QDeadlineTimer>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

struct Execucao {
    int codigo = -1;
    QString saida;
    QString erros;
};

// The program run as a user runs it, with these settings.
Execucao korva(const QStringList& argumentos, const QProcessEnvironment& ambiente)
{
    // The program's path from ctest, like the source tree's.
    const QString programa = qEnvironmentVariable("KORVA_PROGRAM");
    if (programa.isEmpty())
        ADD_FAILURE() << "KORVA_PROGRAM is not set (tests run through ctest)";
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    p.waitForFinished(-1);
    Execucao e;
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// The environment without any connection setting of libpq's.
QProcessEnvironment semConexao()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGDATABASE", "PGUSER", "PGSERVICE", "PGPASSWORD",
                             "PGPASSFILE", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "KORVA_PGPORT", "KORVA_CONFIG"})
        env.remove(QString::fromLatin1(nome));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return env;
}

// A picture of a screen: a real size and more than one colour.
void esperaImagemDeTela(const QString& arquivo)
{
    const QImage imagem(arquivo);
    ASSERT_FALSE(imagem.isNull()) << arquivo.toStdString();
    EXPECT_GE(imagem.width(), 400);
    EXPECT_GE(imagem.height(), 300);
    QSet<QRgb> cores;
    for (int y = 0; y < imagem.height(); y += 7)
        for (int x = 0; x < imagem.width(); x += 7)
            cores.insert(imagem.pixel(x, y));
    EXPECT_GT(cores.size(), 1);
}

// What a cluster leaves of itself once its server is stopped.
void apagaCluster(const QString& cluster)
{
    QDir(cluster).removeRecursively();
    QFile::remove(cluster + u".pw"_s);
    QFile::remove(cluster + u".lock"_s);
    if (::geteuid() == 0)
        QDir().rmdir(QFileInfo(cluster).absolutePath());
}

// A fresh home folder, as on a new machine: the first run makes the embedded
// cluster and its demo data, a second one reuses them.
class EmbeddedHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_home = std::make_unique<QTemporaryDir>();
        s_ambiente = semConexao();
        s_ambiente.insert(u"HOME"_s, s_home->path());
        s_dados = QDir(s_home->path()).filePath(u".local/share/korva"_s);
        s_cluster = host::EmbeddedCluster::folderFor(s_dados);
        s_primeira = korva({u"--demo"_s, u"--screenshot"_s, imagem(u"modal"_s)}, s_ambiente);
    }

    static void TearDownTestSuite()
    {
        // The runs stopped the server they started; what is left is files.
        apagaCluster(s_cluster);
        s_home.reset();
    }

    static QString imagem(const QString& nome) { return QDir(s_home->path()).filePath(nome + u".png"_s); }

    static inline std::unique_ptr<QTemporaryDir> s_home;
    static inline QProcessEnvironment s_ambiente;
    static inline QString s_dados;
    static inline QString s_cluster;
    static inline Execucao s_primeira;
};

TEST_F(EmbeddedHostTest, FirstRunShowsTheScreenAndTellsTheSecondUsersPasswordOnce)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    esperaImagemDeTela(imagem(u"modal"_s));
    EXPECT_TRUE(s_primeira.saida.contains(u"supervisor, password "_s)) << s_primeira.saida.toStdString();

    const Execucao segunda = korva({u"--demo"_s, u"--modeless"_s, u"--screenshot"_s, imagem(u"modeless"_s)},
                                   s_ambiente);

    ASSERT_EQ(segunda.codigo, 0) << segunda.erros.toStdString();
    esperaImagemDeTela(imagem(u"modeless"_s));
    EXPECT_FALSE(segunda.saida.contains(u"password"_s)) << segunda.saida.toStdString();
}

// The demo's lists opened by name, each in its company: the order list of
// the shipping plant, the receivable titles and their settlement, company 3's
// inbound invoices.
TEST_F(EmbeddedHostTest, TheListsOpenByName)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    for (const auto& [tela, empresa] : {std::pair{u"pedidos"_s, u"4"_s}, std::pair{u"titulos-receber"_s, u"1"_s},
                                         std::pair{u"liquidacao"_s, u"1"_s},
                                         std::pair{u"titulos-pagar"_s, u"1"_s},
                                         std::pair{u"liberacao-preco"_s, u"4"_s},
                                         std::pair{u"instrucoes"_s, u"1"_s},
                                         std::pair{u"fretes-ctrc"_s, u"1"_s},
                                         std::pair{u"devolucao"_s, u"1"_s},
                                         std::pair{u"layout-nota-fiscal"_s, u"1"_s},
                                         std::pair{u"cep"_s, u"1"_s},
                                         std::pair{u"notas-entrada"_s, u"3"_s},
                                         std::pair{u"regras-imposto-entrada"_s, u"3"_s},
                                         std::pair{u"roteirizacao"_s, u"58"_s}}) {
        SCOPED_TRACE(tela.toStdString());
        const Execucao aberta =
            korva({u"--demo"_s, u"--company"_s, empresa, u"--tela"_s, tela, u"--screenshot"_s, imagem(tela)}, s_ambiente);
        ASSERT_EQ(aberta.codigo, 0) << aberta.erros.toStdString();
        esperaImagemDeTela(imagem(tela));
    }
}

TEST_F(EmbeddedHostTest, TheDemoWritesItsSettingsOnceAndNeverOverAnExistingFile)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    const QString ini = QDir(s_home->path()).filePath(u".config/korva/korva.ini"_s);
    QFile escrito(ini);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << "the first run writes the demo's settings";
    const QString texto = QString::fromUtf8(escrito.readAll());
    escrito.close();
    EXPECT_TRUE(texto.contains(u"arquivo_pdf="_s + s_dados + u"/notas_fiscais.pdf"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"cnpj_planta_1="_s)) << texto.toStdString();
    EXPECT_TRUE(s_primeira.saida.contains(u"demo settings written to "_s + ini)) << s_primeira.saida.toStdString();

    // A file of the site's own stays as it is.
    const QByteArray proprio = "[lumovask]\ncnpj_planta_1=99888777000100\n";
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly | QIODevice::Truncate));
    escrito.write(proprio);
    escrito.close();
    const Execucao outra = korva({u"--demo"_s, u"--screenshot"_s, imagem(u"ajustes"_s)}, s_ambiente);
    ASSERT_EQ(outra.codigo, 0) << outra.erros.toStdString();
    EXPECT_FALSE(outra.saida.contains(u"demo settings written"_s)) << outra.saida.toStdString();
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), proprio);
}

// --nota-saida names the demo's outbound layout: only an outbound-invoice
// export of the module's table of the list's kind, checked before the
// database is touched.
TEST_F(EmbeddedHostTest, TheDemoTakesAnOutboundLayoutByName)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    struct Caso {
        const char* caso;
        QString exportacao;
        int codigo;
    };
    const Caso casos[] = {
        {"a manual invoice's (kind C)", u"ex_impressao_nota_avulsa_lumovask"_s, 2},
        {"the service invoice's (kind C)", u"ex_impressao_nota_saida_avulsa_servico_Mirvossas"_s, 2},
        {"a duplicate's (kind A, not an invoice form)", u"ex_impressao_duplicata_dusmera"_s, 2},
        {"an unknown one", u"ex_impressao_nota_saida_inexistente"_s, 2},
        {"a life-cycle export", u"ZAVede"_s, 2},
        {"an outbound layout", u"ex_impressao_nota_saida_lernodunvalquisa"_s, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const Execucao e = korva({u"--demo"_s, u"--nota-saida"_s, c.exportacao, u"--screenshot"_s, imagem(u"layout"_s)},
                                 s_ambiente);
        EXPECT_EQ(e.codigo, c.codigo) << e.erros.toStdString();
        if (c.codigo == 2) {
            EXPECT_TRUE(e.erros.contains(u"--nota-saida takes an outbound-invoice layout export"_s)) << e.erros.toStdString();
        }
    }
    host::EmbeddedCluster cluster(s_cluster);
    cluster.prepare();
    const host::PgConnection demo = cluster.connectDemoUser();
    EXPECT_EQ(demo.scalar(u"SELECT string_agg(imprime_nota_saida, ',') FROM korva.config_korva"_s),
              u"ex_impressao_nota_saida_lernodunvalquisa"_s);
    // The demo's own layout again for the other tests.
    cluster.setOutboundLayout(u"ex_impressao_nota_saida_lumovask"_s);
    EXPECT_EQ(demo.scalar(u"SELECT string_agg(imprime_nota_saida, ',') FROM korva.config_korva"_s),
              u"ex_impressao_nota_saida_lumovask"_s);
}

TEST_F(EmbeddedHostTest, TheClusterIsPrivateAndItsUsersOrdinary)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    struct stat pasta {};
    ASSERT_EQ(::stat(QFile::encodeName(s_cluster).constData(), &pasta), 0);
    EXPECT_EQ(pasta.st_mode & 0777, 0700u);
    struct stat senhas {};
    ASSERT_EQ(::stat(QFile::encodeName(s_cluster + u"/demo.pgpass"_s).constData(), &senhas), 0);
    EXPECT_EQ(senhas.st_mode & 0777, 0600u);
    EXPECT_EQ(senhas.st_uid, ::geteuid());
    if (::geteuid() == 0) {
        // As root: a folder the server's own user owns, outside root's home.
        EXPECT_NE(pasta.st_uid, 0u);
        EXPECT_FALSE(s_cluster.startsWith(s_home->path()));
    } else {
        EXPECT_TRUE(s_cluster.startsWith(s_dados));
    }

    host::EmbeddedCluster cluster(s_cluster);
    cluster.prepare();
    const host::PgConnection demo = cluster.connectDemoUser();
    EXPECT_EQ(demo.scalar(u"SELECT session_user"_s), u"demo"_s);
    EXPECT_EQ(demo.scalar(u"SELECT rolsuper::text FROM pg_roles WHERE rolname = session_user"_s), u"false"_s);
    EXPECT_EQ(demo.scalar(u"SELECT pg_has_role(session_user, 'korva_owner', 'MEMBER')::text"_s), u"false"_s);
    EXPECT_EQ(demo.scalar(u"SELECT ramo_atividade FROM korva_fis.empresa WHERE codigo_empresa = 1"_s), u"FRIG"_s);
    EXPECT_EQ(demo.scalar(u"SELECT count(*) FROM korva_rh.funcionario WHERE username = upper(session_user)"_s),
              u"1"_s);
    EXPECT_EQ(demo.scalar(u"SHOW password_encryption"_s), u"scram-sha-256"_s);

    // The second user's printed password proves him, and only it does.
    const QRegularExpressionMatch senha =
        QRegularExpression(u"supervisor, password (\\S+)"_s).match(s_primeira.saida);
    ASSERT_TRUE(senha.hasMatch());
    auto entra = [&](const QByteArray& password) {
        return host::PgConnection::open({{"host", QFile::encodeName(cluster.socketFolder())},
                                         {"port", "5433"},
                                         {"dbname", "korva"},
                                         {"user", "supervisor"},
                                         {"password", password},
                                         {"passfile", "/dev/null"}});
    };
    EXPECT_NO_THROW(entra(senha.captured(1).toUtf8()));
    EXPECT_THROW(entra("errada"), std::runtime_error);
}

// One user's two programs on the embedded cluster: the one that started the
// server ends first and leaves it to the other, the last one stops it.
TEST_F(EmbeddedHostTest, TheServerStopsWithTheLastProgramOnIt)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    const auto responde = [](const host::EmbeddedCluster& c) {
        try {
            return c.connectDemoUser().scalar(u"SELECT 1"_s) == u"1"_s;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    auto primeiro = std::make_unique<host::EmbeddedCluster>(s_cluster);
    ASSERT_FALSE(responde(*primeiro)) << "the runs before stopped their server";
    primeiro->prepare();
    ASSERT_TRUE(responde(*primeiro));
    {
        host::EmbeddedCluster segundo(s_cluster);
        segundo.prepare();
        primeiro.reset();
        EXPECT_TRUE(responde(segundo));
    }
    EXPECT_FALSE(responde(host::EmbeddedCluster(s_cluster)));
}

// The program on a server named by connection settings, whose server clock
// fails: the export's exception reaches standard error.
class HostFailureTest : public test::DbTest {};

TEST_F(HostFailureTest, AnExportsExceptionEndsTheProgramWithAnError)
{
    // CASCADE: column defaults use the clock too (this suite's copy only).
    ownerExec(u"DROP FUNCTION korva.sysdate() CASCADE"_s);
    QProcessEnvironment base = semConexao();
    base.insert(u"PGHOST"_s, test::testHost());
    base.insert(u"PGPORT"_s, QString::fromUtf8(qgetenv("KORVA_PGPORT")));
    base.insert(u"PGPASSWORD"_s, test::testPassword());
    base.insert(u"PGPASSFILE"_s, u"/dev/null"_s);
    struct Caso {
        const char* caso;
        QStringList argumentos;
        bool variaveis;
    };
    const Caso casos[] = {
        {"PG* variables", {}, true},
        {"connection string", {u"dbname=%1 user=%2"_s.arg(database().name(), test::testUser())}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QProcessEnvironment env = base;
        if (c.variaveis) {
            env.insert(u"PGDATABASE"_s, database().name());
            env.insert(u"PGUSER"_s, test::testUser());
        }

        const Execucao e = korva(c.argumentos, env);

        EXPECT_EQ(e.codigo, 1);
        EXPECT_TRUE(e.erros.contains(u"sysdate"_s)) << e.erros.toStdString();
    }
}


// --print reaches only the manual-invoice exports, with whole-number keys;
// --tela only the host's table of screens.
class HostPrintTest : public test::DbTest {
protected:
    QProcessEnvironment ambiente()
    {
        QProcessEnvironment env = semConexao();
        env.insert(u"PGHOST"_s, test::testHost());
        env.insert(u"PGPORT"_s, QString::fromUtf8(qgetenv("KORVA_PGPORT")));
        env.insert(u"PGPASSWORD"_s, test::testPassword());
        env.insert(u"PGPASSFILE"_s, u"/dev/null"_s);
        env.insert(u"PGDATABASE"_s, database().name());
        env.insert(u"PGUSER"_s, test::testUser());
        return env;
    }
};

// The help a new user asks for first is Portuguese, Qt's own lines included.
TEST_F(HostPrintTest, TheHelpIsInPortuguese)
{
    const Execucao e = korva({u"--help"_s}, ambiente());
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    for (const QString& dito : {u"Uso:"_s, u"Opções:"_s, u"Mostra a ajuda"_s, u"banco embutido"_s,
                                u"Código da empresa da sessão."_s, u"menu \"Telas\""_s})
        EXPECT_TRUE(e.saida.contains(dito)) << dito.toStdString() << "\n" << e.saida.toStdString();
    for (const QString& ingles : {u"Usage:"_s, u"Options:"_s, u"Displays"_s, u"Company code"_s})
        EXPECT_FALSE(e.saida.contains(ingles)) << ingles.toStdString() << "\n" << e.saida.toStdString();
}

TEST_F(HostPrintTest, OnlyManualInvoiceExportsWithNumericKeys)
{
    const QProcessEnvironment env = ambiente();
    struct Caso {
        QStringList argumentos;
        int codigo;
        QString erro;
    } casos[] = {
        {{u"--print"_s, u"ex_impressao_nota_saida_lumovask"_s, u"1"_s}, 2, u"manual-invoice print export"_s},
        {{u"--print"_s, u"ZAVede"_s, u"1"_s}, 2, u"manual-invoice print export"_s},
        {{u"--print"_s, u"ex_impressao_nota_avulsa_lumovask"_s, u"12a"_s}, 2, u"an invoice key is a whole number"_s},
        {{u"--print"_s, u"ex_impressao_nota_avulsa_lumovask"_s}, 2, u"the keys of the invoices"_s},
        {{u"--print"_s, u"ex_impressao_nota_avulsa_inexistente"_s, u"700"_s}, 1,
         u"export missing: ex_impressao_nota_avulsa_inexistente"_s},
        // Return-invoice exports are taken, other names of the family are not.
        {{u"--print"_s, u"ex_impressao_nota_devolucao_inexistente"_s, u"700"_s}, 1,
         u"export missing: ex_impressao_nota_devolucao_inexistente"_s},
        {{u"--print"_s, u"ex_ImpressaoNotaDevolucaoInexistente"_s, u"700"_s}, 1,
         u"export missing: ex_ImpressaoNotaDevolucaoInexistente"_s},
        {{u"--print"_s, u"impressao_nota_devolucao_tolvereda"_s, u"1"_s}, 2, u"return-invoice one"_s},
        {{u"--print"_s, u"ex_impressao_nota_devolucao_tolvereda;x"_s, u"1"_s}, 2, u"return-invoice one"_s},
        {{u"--print"_s, u"ex_impressao_nota_devolucao_tolvereda"_s, u"1x"_s}, 2, u"an invoice key is a whole number"_s},
        {{u"--print"_s, u"ex_impressao_nota_devolucao_tolvereda"_s, u"--devolucao"_s, u"1x"_s, u"1"_s}, 2,
         u"--devolucao takes a whole number"_s},
        {{u"--print"_s, u"ex_impressao_nota_devolucao_tolvereda"_s, u"--propriedade"_s, u"-3"_s, u"1"_s}, 2,
         u"--propriedade takes a whole number"_s},
        {{u"--devolucao"_s, u"5"_s}, 2, u"--devolucao takes a whole number, with --print"_s},
        {{u"--print"_s, u"ex_impressao_nota_avulsa_lumovask"_s, u"--devolucao"_s, u"5"_s, u"1"_s}, 2,
         u"goes with a return-invoice export"_s},
        {{u"--tela"_s, u"inexistente"_s}, 2, u"--tela takes one of the screens"_s},
        {{u"--tela"_s, u"ZAVede"_s}, 2, u"--tela takes one of the screens"_s},
        // The point of sale's stand-in is one of them.
        {{u"--tela"_s, u"PDV"_s}, 2, u"--tela takes one of the screens: nfce"_s},
        {{u"--tela"_s, u"CTE"_s}, 2, u"cte, viagem"_s},
        {{u"--tela"_s, u"ordem-compra"_s, u"1x"_s}, 2, u"a key is a whole number"_s},
        {{u"--tela"_s, u"viagem"_s, u"12a"_s}, 2, u"a key is a whole number"_s},
        {{u"--tela"_s, u"nfse"_s, u"7x"_s}, 2, u"a key is a whole number"_s},
        {{u"--tela"_s, u"pedidos"_s, u"5704"_s}, 2, u"that screen takes no keys"_s},
        {{u"--tela"_s, u"titulos-receber"_s, u"1"_s}, 2, u"that screen takes no keys"_s},
        {{u"--tela"_s, u"liquidacao"_s, u"1"_s}, 2, u"that screen takes no keys"_s},
        {{u"--tela"_s, u"fretes-ctrc"_s, u"99701"_s}, 2, u"that screen takes no keys"_s},
        {{u"--tela"_s, u"layout-nota-fiscal"_s, u"1"_s}, 2, u"that screen takes no keys"_s},
        {{u"--tela"_s, u"nfe"_s, u"9971"_s, u"9972"_s}, 2, u"that screen takes one key"_s},
        {{u"--tela"_s, u"nfe"_s, u"99x"_s}, 2, u"a key is a whole number"_s},
        {{u"--print"_s, u"ex_impressao_nota_avulsa_lumovask"_s, u"--tela"_s, u"x"_s, u"1"_s}, 2,
         u"go alone"_s},
        {{u"--nota-saida"_s, u"ex_impressao_nota_saida_lumovask"_s}, 2, u"embedded demo database only"_s},
        {{u"--demo"_s, u"--nota-saida"_s, u"ex_impressao_nota_saida_lumovask"_s}, 2,
         u"--demo fills the embedded database only"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Execucao e = korva(c.argumentos, env);
        EXPECT_EQ(e.codigo, c.codigo) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(c.erro)) << e.erros.toStdString();
    }
}


// korva --tela certificado: one whole-number key, a manual invoice's; the
// screen opens offscreen and --screenshot closes it. --certificado and
// --guia take an export of their own document, on the embedded database only.
class HostCertificadoTest : public HostPrintTest {};

TEST_F(HostCertificadoTest, TheCertificateScreenOpensForAManualInvoiceAndRefusesTheRest)
{
    exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf) "
         "VALUES (1, 'FRIGORIFICO BARRETOS LTDA', 'BARRETOS', 'SP')"_s);
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida) "
         "VALUES (86, 1, 'M', 'I', 4086), (87, 1, 'V', 'I', 4087)"_s);
    const QProcessEnvironment env = ambiente();
    QTemporaryDir pasta;
    const QString imagem = pasta.filePath(u"certificado.png"_s);
    const Execucao aberta = korva({u"--tela"_s, u"certificado"_s, u"86"_s, u"--screenshot"_s, imagem}, env);
    ASSERT_EQ(aberta.codigo, 0) << aberta.erros.toStdString();
    esperaImagemDeTela(imagem);

    struct Caso {
        QStringList argumentos;
        int codigo;
        QString erro;
    } casos[] = {
        {{u"--tela"_s, u"certificado"_s}, 2, u"that screen takes one key"_s},
        {{u"--tela"_s, u"certificado"_s, u"86"_s, u"87"_s}, 2, u"that screen takes one key"_s},
        {{u"--tela"_s, u"certificado"_s, u"8x6"_s}, 2, u"a key is a whole number"_s},
        {{u"--tela"_s, u"Certificado"_s, u"86"_s}, 2, u"--tela takes one of the screens"_s},
        // Not a manual invoice.
        {{u"--tela"_s, u"certificado"_s, u"87"_s}, 1, u"no manual invoice has that key"_s},
        {{u"--tela"_s, u"certificado"_s, u"86"_s, u"--certificado"_s, u"ex_impressao_guia_transito_quenvar"_s}, 2,
         u"--certificado takes a certificate print export"_s},
        {{u"--tela"_s, u"certificado"_s, u"86"_s, u"--guia"_s, u"ex_impressao_nota_avulsa_lumovask"_s}, 2,
         u"--guia takes a transit-guide print export"_s},
        {{u"--tela"_s, u"certificado"_s, u"86"_s, u"--certificado"_s, u"ex_impressao_certificado_sanitario_quenvar"_s},
         2, u"embedded database's layouts only"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Execucao e = korva(c.argumentos, env);
        EXPECT_EQ(e.codigo, c.codigo) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(c.erro)) << e.erros.toStdString();
    }
}

// On the demo: the layouts set as the owner, then the screen for the demo's
// invoice of both kinds; a name the module does not export changes nothing.
TEST_F(EmbeddedHostTest, TheDemosCertificateScreenTakesTheLayoutsGiven)
{
    ASSERT_EQ(s_primeira.codigo, 0) << s_primeira.erros.toStdString();
    const Execucao e = korva({u"--tela"_s, u"certificado"_s, u"99086"_s, u"--certificado"_s,
                              u"ex_impressao_certificado_sanitario_quenvar"_s, u"--guia"_s,
                              u"ex_impressao_guia_transito_rebuz"_s, u"--screenshot"_s, imagem(u"certificado"_s)},
                             s_ambiente);
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString();
    esperaImagemDeTela(imagem(u"certificado"_s));
    const Execucao outra = korva({u"--tela"_s, u"certificado"_s, u"99086"_s, u"--guia"_s,
                                  u"ex_impressao_guia_transito_inexistente"_s},
                                 s_ambiente);
    EXPECT_EQ(outra.codigo, 2) << outra.erros.toStdString();
    EXPECT_TRUE(outra.erros.contains(u"take print exports of the module"_s)) << outra.erros.toStdString();

    host::EmbeddedCluster cluster(s_cluster);
    cluster.prepare();
    const host::PgConnection demo = cluster.connectDemoUser();
    EXPECT_EQ(demo.scalar(u"SELECT concat(imprime_certificado_inspecao, ' ', imprime_guia_transito) "
                          "FROM korva.config_korva"_s),
              u"ex_impressao_certificado_sanitario_quenvar ex_impressao_guia_transito_rebuz"_s);
}


// Two users of one machine run the demo of one build at the same time, as
// scripts/run does: each program makes and fills a cluster of its own,
// reaches its own document manager on a port of its own, and keeps its rows
// to itself; one ending leaves the other's database and services answering.
class TwoDemosTest : public ::testing::Test {
protected:
    struct Demo {
        QTemporaryDir home;
        QString cluster;
        QProcess programa;
    };

    void TearDown() override
    {
        for (Demo* d : {&m_a, &m_b}) {
            d->programa.terminate();
            d->programa.waitForFinished(-1);
            if (d->cluster.isEmpty())
                continue;
            // Ended by a signal, the program left its server running.
            QProcess pg;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"KORVA_PGPORT"_s, u"5433"_s);
            pg.setProcessEnvironment(env);
            pg.start(test::sourceDir() + u"/scripts/pg"_s, {u"stop"_s, d->cluster});
            pg.waitForFinished(-1);
            apagaCluster(d->cluster);
        }
    }

    // korva --demo as that user runs it, left open.
    static void inicia(Demo& d)
    {
        QProcessEnvironment env = semConexao();
        env.insert(u"HOME"_s, d.home.path());
        d.cluster = host::EmbeddedCluster::folderFor(QDir(d.home.path()).filePath(u".local/share/korva"_s));
        d.programa.setProcessEnvironment(env);
        d.programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        d.programa.start(qEnvironmentVariable("KORVA_PROGRAM"), {u"--demo"_s, u"--modeless"_s});
        d.programa.waitForStarted(-1);
    }

    // The program's own connection to its cluster, once it has opened it,
    // and its services written down (they start once its window shows).
    static bool conectado(const Demo& d)
    {
        if (!QFileInfo::exists(d.cluster + u"/ready"_s))
            return false;
        try {
            const host::PgConnection c = host::EmbeddedCluster(d.cluster).connectDemoUser();
            return c.scalar(u"SELECT count(*) FROM pg_stat_activity WHERE usename = 'demo'"
                            " AND pid <> pg_backend_pid()"_s) != u"0"_s &&
                   test::answers(gerenciador(d));
        } catch (const std::exception&) {
            return false;
        }
    }

    static QString consulta(const Demo& d, const QString& sql)
    {
        return host::EmbeddedCluster(d.cluster).connectDemoUser().scalar(sql);
    }

    static int gerenciador(const Demo& d)
    {
        return consulta(d, u"SELECT edoc_porta::text FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s).toInt();
    }

    Demo m_a, m_b;
};

TEST_F(TwoDemosTest, TwoUsersDemosStartSideBySideEachWithItsOwnDatabaseAndManager)
{
    inicia(m_a);
    inicia(m_b);
    ASSERT_NE(m_a.cluster, m_b.cluster);
    // Both first runs build their clusters at once; each ends up connected.
    const QDeadlineTimer limite(std::chrono::minutes(10));
    while (!(conectado(m_a) && conectado(m_b)) && !limite.hasExpired()) {
        ASSERT_NE(m_a.programa.state(), QProcess::NotRunning) << "the first demo ended";
        ASSERT_NE(m_b.programa.state(), QProcess::NotRunning) << "the second demo ended";
        QThread::msleep(200);
    }
    ASSERT_TRUE(conectado(m_a) && conectado(m_b));

    // Each database points at its own manager, and both answer.
    const int a = gerenciador(m_a), b = gerenciador(m_b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(test::answers(a)) << a;
    EXPECT_TRUE(test::answers(b)) << b;
    // Each user's settings name that user's own services.
    const auto cep = [](const Demo& d) {
        return QSettings(QDir(d.home.path()).filePath(u".config/korva/korva.ini"_s), QSettings::IniFormat)
            .value(u"cep/endereco"_s)
            .toString();
    };
    EXPECT_TRUE(cep(m_a).startsWith(u"http://127.0.0.1:"_s)) << cep(m_a).toStdString();
    EXPECT_NE(cep(m_a), cep(m_b));
    // A row one writes is not in the other's database.
    host::EmbeddedCluster(m_a.cluster)
        .execAsOwner(u"UPDATE korva_fis.empresa SET razao_social = $1 WHERE codigo_empresa = 1"_s, {u"SÓ DA A"_s});
    const QString empresa = u"SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = 1"_s;
    EXPECT_EQ(consulta(m_a, empresa), u"SÓ DA A"_s);
    EXPECT_NE(consulta(m_b, empresa), u"SÓ DA A"_s);

    // The first one ends: its manager goes, the second's database and
    // manager still answer.
    m_a.programa.terminate();
    ASSERT_TRUE(m_a.programa.waitForFinished(-1));
    // Its services end on the program's death, each as it gets the signal.
    const QDeadlineTimer fim(std::chrono::seconds(30));
    while (test::answers(a) && !fim.hasExpired())
        QThread::msleep(100);
    EXPECT_FALSE(test::answers(a));
    EXPECT_TRUE(test::answers(b));
    EXPECT_EQ(gerenciador(m_b), b);
}

} // namespace
} // namespace korva
