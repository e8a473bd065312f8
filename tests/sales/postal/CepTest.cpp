#include "sales/U_CEP.h"
#include "sales/WS_CEP.h"

#include "support/ConfiguracaoTeste.h"
#include "support/FakeCepService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::test {
namespace {

const char kHash[] = "hash-de-teste-7f3a";
const char kInfo[] = "info-de-teste-91c2";

// The lookup against the fake service, on a real database; each test's
// codes and cities are its own (the suite shares one database).
class CepTest : public DbTest {
protected:
    CepTest() : servico(QString::fromLatin1(kHash), QString::fromLatin1(kInfo)) {}

    void SetUp() override
    {
        DbTest::SetUp();
        servico.start();
        configura(servico.endereco(), 2000);
    }

    void configura(const QString& endereco, int tempo, const char* hash = kHash)
    {
        config.reset();
        config = std::make_unique<ConfiguracaoTeste>(
            u"[cep]\nendereco=%1\ntempo_limite_ms=%2\nhash_aut=%3\ninfo=%4\n"_s.arg(endereco).arg(tempo).arg(
                QString::fromLatin1(hash), QString::fromLatin1(kInfo))
                .toUtf8());
    }

    int cidades(const QString& nome)
    {
        return scalar(u"SELECT count(*) FROM korva_fin.cidade WHERE descricao = '%1'"_s.arg(nome)).toInt();
    }
    int ceps(const QString& cep) { return scalar(u"SELECT count(*) FROM korva_fin.cep WHERE cep = '%1'"_s.arg(cep)).toInt(); }

    FakeCepService servico;
    std::unique_ptr<ConfiguracaoTeste> config;
    TF_CEP cep;
};

// The service's address: a bare host is https, a host without a path takes
// the default one.
TEST(CepEnderecoTest, ABareHostIsHttpsWithTheDefaultPath)
{
    struct Caso {
        const char* nome;
        QByteArray ini;
        QString endereco; // empty: refused
    };
    const QString caminho = QString::fromLatin1(kCaminhoPadraoIQVRCep);
    const QList<Caso> casos = {
        {"host only", "[cep]\nendereco=cep.example.com.br\n", u"https://cep.example.com.br"_s + caminho},
        {"host and port", "[cep]\nendereco=cep.example.com.br:8443\n", u"https://cep.example.com.br:8443"_s + caminho},
        {"a scheme of its own", "[cep]\nendereco=http://127.0.0.1:18093/\n", u"http://127.0.0.1:18093"_s + caminho},
        {"a path of its own", "[cep]\nendereco=https://h.example/ws/cep\n", u"https://h.example/ws/cep"_s},
        {"no setting", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConfiguracaoTeste config(c.ini);
        try {
            EXPECT_EQ(EnderecoServicoCep(), c.endereco);
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(c.endereco.isEmpty()) << e.what();
        }
    }
}

// A found code: the hyphen restored, the city made on first use and reused,
// the postal code stored once, only the first of several addresses taken.
TEST_F(CepTest, AFoundCodeFillsTheRecordAndTheLocalTablesOnce)
{
    servico.adiciona({u"4205407"_s, u"88015100"_s, u"RUA FELIPE SCHMIDT"_s, u"SC"_s, u"CIDADE UM"_s, u"CENTRO"_s});
    servico.adiciona({u"4205407"_s, u"88015100"_s, u"RUA OUTRA"_s, u"SC"_s, u"CIDADE UM"_s, u"TRINDADE"_s});
    servico.adiciona({u"4205407"_s, u"88010001"_s, u"PRACA XV"_s, u"SC"_s, u"CIDADE UM"_s, u"CENTRO"_s});
    ScriptedDialogs dialogs;
    ASSERT_EQ(cep.Consulta(u"88015-100"_s), 0);
    EXPECT_EQ(cep.Dados.CEP, u"88015-100"_s);
    EXPECT_EQ(cep.Dados.Endereco, u"RUA FELIPE SCHMIDT"_s);
    EXPECT_EQ(cep.Dados.Bairro, u"CENTRO"_s);
    EXPECT_EQ(cep.Dados.Municipio, u"CIDADE UM"_s);
    EXPECT_EQ(cep.Dados.UF, u"SC"_s);
    EXPECT_EQ(cep.Dados.CodigoMunicipio, u"4205407"_s);
    const double cidade = cep.Dados.IDCidade;
    EXPECT_GT(cidade, 0);
    EXPECT_EQ(scalar(u"SELECT concat(codigo_cidade, '/', uf, '/', codigo_municipio_ibge) FROM korva_fin.cidade "
                     "WHERE descricao = 'CIDADE UM'"_s),
              u"%1/SC/4205407"_s.arg(cidade));
    EXPECT_EQ(scalar(u"SELECT concat(logradouro, '/', codigo_cidade, '/', bairro) FROM korva_fin.cep WHERE cep = '88015-100'"_s),
              u"RUA FELIPE SCHMIDT/%1/CENTRO"_s.arg(cidade));
    // Again, and another code of the same city.
    ASSERT_EQ(cep.Consulta(u"88015-100"_s), 0);
    ASSERT_EQ(cep.Consulta(u"88010-001"_s), 0);
    EXPECT_EQ(cep.Dados.IDCidade, cidade);
    EXPECT_EQ(cidades(u"CIDADE UM"_s), 1);
    EXPECT_EQ(ceps(u"88015-100"_s), 1);
    EXPECT_EQ(ceps(u"88010-001"_s), 1);
    // A city written otherwise by the service is another city.
    servico.adiciona({u"4205407"_s, u"88020300"_s, u"RUA TRES"_s, u"SC"_s, u"Cidade Um"_s, u"CENTRO"_s});
    ASSERT_EQ(cep.Consulta(u"88020-300"_s), 0);
    EXPECT_NE(cep.Dados.IDCidade, cidade);
    EXPECT_EQ(cidades(u"Cidade Um"_s), 1);
    EXPECT_TRUE(dialogs.records().isEmpty());
    for (const auto& r : servico.requests()) {
        EXPECT_EQ(r.headers.value(u"soapaction"_s), u"\"urn:U_QVR-IQVRCep#ConsultaCep\""_s);
        EXPECT_TRUE(r.body.contains("<cep xsi:type=\"xsd:string\">8")) << r.body.constData();
    }
}

// Another user's look-up of the same new city, still in its transaction:
// this one waits for it and then takes the city it made, not a second one.
TEST_F(CepTest, TwoLookUpsOfOneNewCityMakeItOnce)
{
    servico.adiciona({u"4202404"_s, u"89010000"_s, u"RUA XV DE NOVEMBRO"_s, u"SC"_s, u"CIDADE CORRIDA"_s, u"CENTRO"_s});
    ConnPtr outro = database().connect();
    const auto roda = [&](const char* sql) {
        PGresult* r = PQexec(outro.get(), sql);
        const ExecStatusType st = PQresultStatus(r);
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK ? std::string() : erro;
    };
    ASSERT_EQ(roda("BEGIN"), "");
    ASSERT_EQ(roda("SELECT pg_advisory_xact_lock(hashtext('SC/CIDADE CORRIDA'))"), "");
    ASSERT_EQ(roda("INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                   "VALUES (nextval('korva_fin.sq_cidade'), 'CIDADE CORRIDA', 'SC', 4202404)"),
              "");
    std::string fim;
    std::thread outroUsuario([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        fim = roda("COMMIT");
    });
    ScriptedDialogs dialogs;
    const int r = cep.Consulta(u"89010-000"_s);
    outroUsuario.join();
    EXPECT_EQ(fim, "");
    ASSERT_EQ(r, 0);
    EXPECT_EQ(cidades(u"CIDADE CORRIDA"_s), 1);
    EXPECT_EQ(scalar(u"SELECT codigo_cidade FROM korva_fin.cidade WHERE descricao = 'CIDADE CORRIDA'"_s).toDouble(),
              cep.Dados.IDCidade);
    EXPECT_EQ(ceps(u"89010-000"_s), 1);
}

// What gives -1 and what gives 9, and which of them reach the service.
TEST_F(CepTest, NotFoundMalformedAndFailures)
{
    servico.adiciona({u"3526902"_s, u"13480000"_s, u"AV CAMPINAS"_s, u"SP"_s, u"CIDADE DOIS"_s, u"CENTRO"_s});
    // A city name longer than the table takes: the database refuses it.
    servico.adiciona({u"3526902"_s, u"13480999"_s, u"AV LONGA"_s, u"SP"_s, QString(150, u'X'), u"CENTRO"_s});
    struct Caso {
        const char* caso;
        QString cep;
        FakeCepService::Modo modo;
        int esperado;
        bool pede; // a request reaches the service
    } casos[] = {
        {"none", u"13480-001"_s, FakeCepService::Modo::Normal, -1, true},
        {"no hyphen", u"13480000"_s, FakeCepService::Modo::Normal, -1, false},
        {"hyphen misplaced", u"1348-0000"_s, FakeCepService::Modo::Normal, -1, false},
        {"ten characters", u"13480-0000"_s, FakeCepService::Modo::Normal, -1, false},
        {"fault", u"13480-000"_s, FakeCepService::Modo::Fault, 9, true},
        {"HTTP 500", u"13480-000"_s, FakeCepService::Modo::Http500, 9, true},
        {"dropped connection", u"13480-000"_s, FakeCepService::Modo::Queda, 9, true},
        {"database error", u"13480-999"_s, FakeCepService::Modo::Normal, 9, true},
        {"found", u"13480-000"_s, FakeCepService::Modo::Normal, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        servico.setModo(c.modo);
        const int antes = servico.requestCount();
        EXPECT_EQ(cep.Consulta(c.cep), c.esperado);
        EXPECT_EQ(servico.requestCount() - antes, c.pede ? 1 : 0);
    }
    EXPECT_EQ(ceps(u"13480-999"_s), 0);
    EXPECT_EQ(cidades(QString(150, u'X').left(100)), 0);
}

// A late answer ends as a failure within the time-out; wrong access values
// are refused by the service; no address set sends nothing.
TEST_F(CepTest, TimeOutRefusedAccessAndNoAddress)
{
    servico.adiciona({u"4209102"_s, u"89201100"_s, u"RUA DO PRINCIPE"_s, u"SC"_s, u"CIDADE TRES"_s, u"CENTRO"_s});
    configura(servico.endereco(), 500);
    servico.setModo(FakeCepService::Modo::Atraso, 3000);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(cep.Consulta(u"89201-100"_s), 9);
    EXPECT_LT(relogio.elapsed(), 1500);
    servico.setModo(FakeCepService::Modo::Normal);
    configura(servico.endereco(), 2000, "outro-hash");
    EXPECT_EQ(cep.Consulta(u"89201-100"_s), 9);
    EXPECT_EQ(cidades(u"CIDADE TRES"_s), 0);
    configura(servico.baseUrl(), 2000);
    EXPECT_EQ(cep.Consulta(u"89201-100"_s), 0) << "a bare host takes the default path";
    const int antes = servico.requestCount();
    configura(QString(), 2000);
    EXPECT_EQ(cep.Consulta(u"89201-100"_s), 9);
    EXPECT_EQ(servico.requestCount(), antes);
}

// The search by address as the form shows it: the service's rows in the
// grid with the hyphen, OK looks the chosen one up; Cancel gives -2.
TEST_F(CepTest, TheAddressSearchFillsTheGridAndOkLooksTheRowUp)
{
    servico.adiciona({u"4205407"_s, u"88015777"_s, u"RUA QUATRO"_s, u"SC"_s, u"CIDADE QUATRO"_s, u"CENTRO"_s});
    servico.adiciona({u"4205407"_s, u"88015778"_s, u"RUA QUATRO B"_s, u"SC"_s, u"CIDADE QUATRO"_s, u"CENTRO"_s});
    ScriptedDialogs dialogs;
    int linhas = -1;
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = qobject_cast<TF_CEP*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->spnLimite->value(), 30);
        f->edtMunic->setText(u"CIDADE QUATRO"_s);
        f->edtUf->setText(u"SC"_s);
        ASSERT_TRUE(f->B_Localiza->isVisible() && f->B_Localiza->isEnabled());
        f->B_Localiza->click();
        linhas = f->CDS.recordCount();
        EXPECT_EQ(f->CDS.fieldByName(u"Cep"_s).asString(), u"88015-777"_s);
        f->CDS.setRecNo(2);
        f->B_OK->click();
    });
    EXPECT_EQ(cep.Pesquisa(), 0);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(cep.Dados.CEP, u"88015-778"_s);
    EXPECT_TRUE(servico.requests().at(0).body.contains("<limit xsi:type=\"xsd:int\">30</limit>"));
    EXPECT_EQ(servico.requests().at(0).headers.value(u"soapaction"_s), u"\"urn:U_QVR-IQVRCep#ConsultaEndereco\""_s);
    dialogs.expectModalDriven([](QWidget* w) { qobject_cast<TF_CEP*>(w)->B_Cancela->click(); });
    EXPECT_EQ(cep.Pesquisa(), -2);
    dialogs.verify();
}

} // namespace
} // namespace korva::test
