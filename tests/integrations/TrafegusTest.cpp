/*
 * Drives the trip monitoring screen against a real test database and a fake HTTP service, then
 * checks what was sent, shown and stored. The fixture's SetUp writes the settings file, starts the
 * fake, and rebuilds the rows of one company and one load list whose API row points at the fake.
 * Tests adjust those rows or script the fake's replies, open the screen and press its buttons.
 * They then compare the calls in order, the coloured log lines, the codes and state kept in the
 * tables, and the call records. Table-driven tests run SetUp and TearDown by hand for each case
 * and end with one more SetUp, so that the framework's own TearDown has a fixture to take down.
 */
#include "db/Session.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "net/LeituraJson.h"
#include "net/FormatosJson.h"
#include "support/RespostaProfunda.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeTrafegus.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QColor>
#include <QDateTime>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmpresaTf = 1600;
// Also the key that most call records carry: the driver's, the assistant's and the carrier's
// searches are recorded under their own keys instead.
constexpr int kRomaneioTf = 16001;
// Shared by the fake and the API row, and distinctive enough that semSenha can search the log
// table and the screen for it.
const QString kSenhaTf = u"senha-trafegus-77"_s;
const QString kCnpjEmpresaTf = u"11222333006031"_s;
// This number and the two CPFs below go both to the fake and to the tables. A case makes a person
// or carrier unknown to the service by changing only the table's side.
const QString kCnpjTransportadorTf = u"44555666159024"_s;
const QString kCpfMotoristaTf = u"11144477735"_s;
const QString kCpfAjudanteTf = u"39053344705"_s;
// 60 characters, then 48, for the address cut.
const QString kEndereco60 = u"AVENIDA DOS BANDEIRANTES DO PLANALTO CENTRAL SUL QUADRA 1234"_s;
// The accented letters take two bytes each in UTF-8, so a length counted in bytes would differ
// from one counted in characters.
const QString kEndereco48 = u"RUA DAS CONCEIÇÕES DE SÃO JOÃO BATISTA DO NORTES"_s;

// Returns the log's lines whose first fragment has the given colour, in screen order. A line of
// mixed colours is judged by its start alone. Empty blocks are skipped, and begin() is compared
// with end() before the fragment is read, because a block without fragments has nothing to
// dereference.
QStringList linhasCor(QTextEdit* log, const QColor& cor)
{
    QStringList r;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty() && b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == cor)
            r << b.text();
    return r;
}

QStringList vermelhasTf(QTextEdit* log) { return linhasCor(log, QColor(Qt::red)); }

// Company 1600 monitors its trips at Trafegus (API 1600, its resources at the
// fake, application code 123). Load list 16001 of the truck TST 1A60, driver
// 1600 and assistant 1601, carrier 1600: orders 160011 and 160012 of customer
// 16001 (loading orders 1 and 2, the second at a delivery place) under one
// authorised CT-e, 160013 of a customer abroad and 160014 of a customer in
// Paraná without CT-e. The fake knows the driver, the assistant and the
// carrier; the server's clock is fixed at 30/12/2026 10:00:00.
class TrafegusTest : public test::DbTest {
protected:
    // Can run again over its own leftovers, which the case loops rely on: they call it while the
    // framework's first SetUp is still in place. Settings and fake are replaced by new ones, and
    // the rows are deleted before they are inserted.
    void SetUp() override
    {
        DbTest::SetUp();
        // The previous one first: each gives back the file it found.
        m_config.reset();
        // The code written here must be the one given to the fake below, since semSenha expects it
        // on every call.
        m_config = std::make_unique<test::ConfiguracaoTeste>("[trafegus]\ncodigo_aplicacao=123\n");
        ASSERT_TRUE(m_config->valida());
        // Login, password and application code have to agree with the API row and the settings
        // file. The vehicle is deliberately not made known here, so a test that wants it found
        // adds it itself.
        m_fake = std::make_unique<test::FakeTrafegus>(u"korva.teste"_s, kSenhaTf, u"123"_s);
        m_fake->adicionaMotorista(kCpfMotoristaTf, 501);
        m_fake->adicionaAjudante(kCpfAjudanteTf, 601);
        m_fake->adicionaTransportador(kCnpjTransportadorTf, 701);
        // Started before the inserts because its base URL is written into the API row further
        // down.
        m_fake->start();
        // The false makes the setting last for the whole session rather than the current
        // transaction, so the screen's later statements on this session see the same clock.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-30 10:00:00', false)"_s);
        // Rows that refer to others go first, for example cte_viagem_pedido before cte_viagem and
        // cte, and orders before their load list, so that no reference blocks a delete. The call
        // log is emptied completely, which is why registros() can list it without a filter.
        for (const char* sql :
             {"DELETE FROM korva_mat.integracao_log", "DELETE FROM korva_fis.cte_viagem_pedido WHERE id_cte_viagem = 1600",
              "DELETE FROM korva_fis.cte_viagem WHERE id_cte_viagem = 1600", "DELETE FROM korva_fis.cte WHERE id_cte = 1600",
              "DELETE FROM korva_mat.nota_saida WHERE sequencial_romaneio = 16001",
              "DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 160011 AND 160014",
              "DELETE FROM korva_ven.pedido WHERE sequencial_romaneio = 16001",
              "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 16001",
              "DELETE FROM korva_fin.local_entrega WHERE sequencial_local_entrega = 1600",
              "DELETE FROM korva_fin.cliente WHERE codigo_cliente BETWEEN 16000 AND 16003",
              "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1600",
              "DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 1600",
              "DELETE FROM korva_ven.parametros WHERE codigo_empresa = 1600",
              "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario IN (1600, 1601)",
              "DELETE FROM korva_fro.equipamento WHERE codigo_equipamento = 1600",
              "DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora = 1600",
              "DELETE FROM korva_ven.entidade WHERE id_entidade BETWEEN 26001 AND 26003"})
            exec(QString::fromLatin1(sql));
        // The company is not among the deletes above, so a second SetUp finds it already there,
        // and ON CONFLICT keeps that from failing. The same holds for the user's link to it and
        // for the cities.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, numero, "
             "bairro, cidade, uf, cep) VALUES (1600, 'FRIGORIFICO TRAFEGUS', 'FRIGORÍFICO TRAFEGUS', '%1', "
             "'RUA DA INDUSTRIA', '600', 'CENTRO', 'CAMPO GRANDE', 'MS', '79002-000') ON CONFLICT DO NOTHING"_s
                 .arg(kCnpjEmpresaTf));
        // Links the database user of this very session to the company, whatever name the test
        // connection uses.
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 1600) "
             "ON CONFLICT DO NOTHING"_s);
        // id_api_carga_trafegus names the API row inserted next. That is how the company's
        // parameters lead to the fake's address.
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, "
             "codigo_pgr_padrao) VALUES (1600, 'T', 1600, 77)"_s);
        exec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
             "(1600, 'Trafegus', '%1', 'korva.teste', '%2')"_s.arg(m_fake->baseUrl(), kSenhaTf));
        // Resource name and address. A search address ending in a slash gets the key appended, so
        // "/api/veiculo/" becomes "/api/veiculo/TST1A60". In the status addresses ":id_viagem"
        // gives way to the trip's code, as in "/api/viagem/5001/status".
        const QList<std::pair<const char*, const char*>> recursos{
            {"Authenticate", "/api/login"},
            {"BuscarVeiculo", "/api/veiculo/"},
            {"EnviarVeiculo", "/api/veiculo"},
            {"BuscarMotorista", "/api/motorista/"},
            {"EnviarMotorista", "/api/motorista"},
            {"BuscarAjudante", "/api/ajudante/"},
            {"EnviarAjudante", "/api/ajudante"},
            {"BuscarTransportador", "/api/transportador/"},
            {"EnviarTransportador", "/api/transportador"},
            {"InserirViagem", "/api/viagem"},
            {"AtualizarViagem", "/api/viagem/:id_viagem/status"},
            {"cancelarViagem", "/api/viagem/:id_viagem/status"},
            // The abort records' resources.
            {"enviarViagem", "/api/viagem"},
            {"efetivarviagem", "/api/viagem/:id_viagem/status"},
            {"AtualizarVeiculo", "/api/veiculo/"},
            {"AtualizarMotorista", "/api/motorista/"},
            {"AtualizarAjudante", "/api/ajudante/"}};
        // Incremented before use, so the first resource gets 16001.
        int id = 16000;
        // The address is kept in the stored_procedure column. Name and address are filled in by
        // one two-argument arg() call, so a percent sign in the first could not be taken for the
        // place of the second.
        for (const auto& [nome, caminho] : recursos)
            ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                      "nome_recurso, stored_procedure, codigo_empresa) VALUES (%1, 1600, '%2', '%3', 1600)"_s.arg(++id)
                          .arg(QLatin1String(nome), QLatin1String(caminho)));
        // The driver's and the assistant's CPF are read through these rows: cases change cpf_cnpj
        // here to alter the search address. The ids 26001 and 26002 also come back as keys of
        // their call records.
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (26001, 'PEDRO MOTORISTA', '%1'), "
             "(26002, 'PAULO AJUDANTE', '%2'), (26003, 'TRANSPORTES TESTE LTDA', '%3')"_s
                 .arg(kCpfMotoristaTf, kCpfAjudanteTf, kCnpjTransportadorTf));
        // The carrier's number stands here and in its entity row. The search follows cgc of this
        // table: a case that changes only this column sees the new number in the request.
        exec(u"INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) "
             "VALUES (1600, 'TRANSPORTES TESTE LTDA', '%1', 26003)"_s.arg(kCnpjTransportadorTf));
        exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade) VALUES "
             "('MOT1600', 1600, 'PEDRO MOTORISTA', 26001), ('AJU1601', 1601, 'PAULO AJUDANTE', 26002)"_s);
        // The plate has no space here but has one on the load list ("TST 1A60"). The requests are
        // expected with the form without it.
        exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento, placa, numero_placa, uf_placa, tipo_rodado) "
             "VALUES (1600, 'TST1A60', 'TST1A60', 'MS', '01')"_s);
        exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
             "(3550308, 'SÃO PAULO', 'SP', '3550308'), (4106902, 'CURITIBA', 'PR', '4106902') ON CONFLICT DO NOTHING"_s);
        // The customers vary the input of the trip document: a CNPJ with punctuation, a number
        // with blanks around it, a 60-character address, a foreign customer without CNPJ,
        // postcode, coordinates or city code, and one without number or coordinates. Customer
        // 16000 carries the company's own CNPJ and has coordinates but no address.
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, "
             "bairro, cidade, uf, cep, latitude, longitude, codigo_cidade) VALUES "
             "(16000, 'FRIGORIFICO TRAFEGUS', 'FRIGORIFICO', '%1', NULL, NULL, NULL, NULL, 'MS', NULL, -20.4697, "
             "-54.6201, NULL), "
             "(16001, 'AÇOUGUE SÃO JOÃO LTDA', 'AÇOUGUE SÃO JOÃO DAS CONCEIÇÕES DO SUL', '22.333.444/0060-31', '%2', "
             "' 1234 ', 'BELA VISTA', 'SÃO PAULO', 'SP', '01310-100', -23.56140123, -46.65590456, 3550308), "
             "(16002, 'CARNES DEL SUR', 'CARNES DEL SUR', NULL, 'CALLE MAYOR', '10', 'CENTRO', 'ASUNCION', 'EX', "
             "NULL, NULL, NULL, NULL), "
             "(16003, 'MERCADO CURITIBA', 'MERCADO CURITIBA', '22333444016002', '%2', NULL, 'CENTRO', 'CURITIBA', "
             "'PR', '80000-000', NULL, NULL, 4106902)"_s
                 .arg(kCnpjEmpresaTf, kEndereco60));
        // Belongs to customer 16001 but has its own address and coordinates, so the two orders of
        // that customer lead to different points.
        exec(u"INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, "
             "endereco, numero, bairro, cidade, uf, cep, latitude, longitude, codigo_cidade) VALUES (1600, 1600, "
             "16001, '%1', '1234', 'MOOCA', 'SÃO PAULO', 'SP', '03100-000', -23.55, -46.6, 3550308)"_s
                 .arg(kEndereco48));
        // Starts at state 0 with no trip code, which estado() shows as "0/". The assistant sits in
        // the first slot, codigo_entregador; one case moves it to codigo_entregador2.
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, codigo_veiculo, "
             "codigo_motorista, codigo_entregador, placa_veiculo, sequencial_transportadora, status_monitoramento, "
             "polyline_roteirizador) VALUES (16001, 1600, 'A', 1600, 1600, 1601, 'TST 1A60', 1600, '0', 'abc~def')"_s);
        // Order, customer, loading order, delivery place, NF-e value, destination state.
        struct Pedido {
            // The order number also serves as the id of its NF-e and of its outgoing invoice,
            // which keeps the three rows of an order easy to match.
            int pedido, cliente, ordem;
            // Pasted into the SQL without quotes, so the text "NULL" becomes a real NULL.
            const char* local;
            // Kept as text so that the decimals reach the SQL exactly as written.
            const char* valor;
            const char* ufDest;
        };
        // These values add up to 12346.1 in nota_fiscal. After the loop the outgoing invoice of
        // 160011 is set to 10000, so nota_saida adds up to 10000 + 2000 + 300 + 45.6 = 12345.6.
        // The two tables then differ, and a total taken from the wrong one would show.
        const Pedido pedidos[] = {{160011, 16001, 1, "NULL", "10000.5", "SP"},
                                  {160012, 16001, 2, "1600", "2000", "SP"},
                                  {160013, 16002, 3, "NULL", "300", "EX"},
                                  {160014, 16003, 4, "NULL", "45.6", "PR"}};
        for (const Pedido& p : pedidos) {
            exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
                 "ordem_carregamento, sequencial_local_entrega) VALUES (%1, 1600, 16001, %2, %3, %4)"_s.arg(p.pedido)
                     .arg(p.cliente)
                     .arg(p.ordem)
                     .arg(QLatin1String(p.local)));
            // The document number is the order number less 150000, so order 160011 has NF-e 10011.
            // The issuer's state is MS throughout, which makes each of these invoices interstate
            // until a test changes uf_dest.
            exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, "
                 "valor_total, emit_uf, uf_dest) VALUES (%1, 'A', 1600, %2, %3, 'MS', '%4')"_s.arg(p.pedido)
                     .arg(p.pedido - 150000)
                     .arg(QLatin1String(p.valor), QLatin1String(p.ufDest)));
            // Ties the order, the load list and the NF-e together; %1 stands three times because
            // the ids are equal.
            exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                 "sequencial_romaneio, situacao, codigo_cliente, valor_total, id_nota_fiscal) VALUES "
                 "(%1, 1600, %1, 16001, 'I', %2, %3, %1)"_s.arg(p.pedido)
                     .arg(p.cliente)
                     .arg(QLatin1String(p.valor)));
        }
        // 12345,6 in all.
        exec(u"UPDATE korva_mat.nota_saida SET valor_total = 10000 WHERE sequencial_nota_saida = 160011"_s);
        // Situation 'A' is what makes the CT-e count. Setting it to 'C' in a later case removes it
        // from the document.
        exec(u"INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, "
             "valor_prestacao_servico_total) VALUES (1600, 1600, 8801, 'A', 450.5)"_s);
        exec(u"INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (1600, 1600)"_s);
        // Reaches the orders through their outgoing invoices. 160013 and 160014 get no link and so
        // have no CT-e.
        exec(u"INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, "
             "sequencial_nota_saida) VALUES (16001, 1600, 1600, 160011), (16002, 1600, 1600, 160012)"_s);
    }

    // Takes the screen down first, while the fake and the settings it was opened with still exist.
    // Resetting an empty pointer does nothing, so this also works after a test that opened no
    // screen.
    void TearDown() override
    {
        m_tela.reset();
        m_fake.reset();
        m_config.reset();
        DbTest::TearDown();
    }

    // Sets the company and the load list before show(), so they are in place when the screen
    // appears. The reference stays valid until the next abre() or TearDown, since m_tela owns the
    // screen.
    TF_IntegracaoMonitoramentoViagens& abre()
    {
        m_tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        m_tela->vCodigoEmpresa = kEmpresaTf;
        m_tela->vSequencialRomaneio = kRomaneioTf;
        m_tela->show();
        return *m_tela;
    }

    // The answer is scripted before the button is pressed because the question comes up during the
    // press. Even the trip already cancelled goes through here, so the question is expected before
    // the state is checked.
    void cancela(TF_IntegracaoMonitoramentoViagens& tela)
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::Yes);
        test::UiDriver::pressButton(tela.btn_Cancela);
        dialogs.verify();
    }

    // State and trip code as one text. PostgreSQL's concat turns NULL into nothing, so a load list
    // without a trip reads "0/". The tests use 0 for not sent, 1 for scheduled, 2 for confirmed
    // and 3 for cancelled.
    QString estado()
    {
        return scalar(u"SELECT concat(status_monitoramento, '/', id_viagem_trafegus) FROM korva_ven.romaneio "
                      "WHERE sequencial_romaneio = 16001"_s);
    }
    // The codes kept: vehicle, driver, assistant.
    QString codigos()
    {
        // A code not yet stored leaves its place empty: "401//" means that only the vehicle's is
        // known, and "//" that none is.
        return scalar(u"SELECT concat((SELECT id_integracao_trafegus FROM korva_fro.equipamento WHERE "
                      "codigo_equipamento = 1600), '/', (SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE "
                      "codigo_funcionario = 1600), '/', (SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE "
                      "codigo_funcionario = 1601))"_s);
    }

    // The call records: resource|identificador|situacao|chave.
    QStringList registros()
    {
        // The records come in the order they were written. A NULL field becomes empty text, which
        // is why a record without a key ends in "|". A record whose resource row is gone would
        // drop out through the join.
        const QString t = scalar(
            u"SELECT string_agg(concat(r.nome_recurso, '|', l.identificador, '|', l.situacao, '|', l.chave), ';' "
            "ORDER BY l.id_integracao_log) FROM korva_mat.integracao_log l "
            "JOIN korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso"_s);
        // Splitting an empty text would give a list with one empty entry, so no records has to be
        // handled apart.
        return t.isEmpty() ? QStringList() : t.split(u';');
    }

    // Body of the first call with this method and exact path; the path excludes the query string.
    // Without such a call the result is empty, and a comparison with an expected body fails.
    QByteArray enviado(const QString& metodo, const QString& caminho)
    {
        for (const auto& c : m_fake->chamadas())
            if (c.metodo == metodo && c.caminho == caminho)
                return c.corpo;
        return {};
    }

    // No record, line or dialog holds the password, and every call carried the login and the code.
    void semSenha()
    {
        // arg() replaces only "%1", so the pattern becomes the password between two LIKE
        // wildcards. concat keeps a NULL column from making the whole text NULL and hiding the
        // others.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                         "mensagem_retorno, identificador) LIKE '%%1%'"_s.arg(kSenhaTf)),
                  u"0"_s);
        // The screen's log is checked only when a screen is open, so this has to run before
        // TearDown if it is to count.
        if (m_tela) {
            EXPECT_FALSE(m_tela->RichEdit1->toPlainText().contains(kSenhaTf));
        }
        for (const auto& c : m_fake->chamadas()) {
            // 401 is the HTTP status for missing or wrong credentials, so its absence shows that
            // the login was accepted.
            EXPECT_NE(c.status, 401) << c.caminho.toStdString();
            EXPECT_EQ(c.aplicacao, u"123"_s) << c.caminho.toStdString();
        }
    }

    // Held by pointer so that SetUp can release the old settings before it writes new ones.
    // Members are destroyed in reverse order of declaration, which gives the same order as
    // TearDown: screen, fake, settings.
    std::unique_ptr<test::ConfiguracaoTeste> m_config;
    std::unique_ptr<test::FakeTrafegus> m_fake;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> m_tela;
};

// Has to equal the page the fake itself gives for an unknown vehicle: the case without
// "EnviarVeiculo" scripts nothing and still expects this text on the screen.
const QString kPagina404 = u"<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>"_s;

// Each case presses the send button once and checks the chain of vehicle, driver, assistant,
// carrier and trip. A step that finds its record goes on, one that does not tries to register it,
// and some failures end the chain, which shows in the calls that are missing at the end.
TEST_F(TrafegusTest, MasterDataIsFoundOrRegisteredAsTrafegusAnswers)
{
    using R = test::FakeTrafegus::Resposta;
    const QString veiculo = u"GET /api/veiculo/TST1A60"_s, motorista = u"GET /api/motorista/"_s + kCpfMotoristaTf,
                  ajudante = u"GET /api/ajudante/"_s + kCpfAjudanteTf,
                  transportador = u"GET /api/transportador/"_s + kCnpjTransportadorTf;
    // The unsuccessful search is recorded as pending and the insert that follows gets a record of
    // its own. Vehicle records use the load list as key, the driver's the entity, and the
    // carrier's its CNPJ.
    const QString regVeiculo = u"BuscarVeiculo|BuscarVeiculo Placa: TST1A60 CONSULTA|Integração Pendente (Cliente)|16001"_s;
    const QString regMotorista = u"BuscarMotorista|BuscarMotorista Romaneio: 16001 CONSULTA|Integração Concluida|26001"_s;
    const QString regTransportador =
        u"BuscarTransportador|BuscarTransportador Romaneio: 16001 CONSULTA|Integração Concluida|"_s + kCnpjTransportadorTf;
    // A send that goes through ends with the trip's insert and its confirmation. Each case has a
    // new fake, so the trip's code is 5001 every time.
    const QStringList viagem{u"POST /api/viagem"_s, u"PUT /api/viagem/5001/status"_s};
    struct Caso {
        const char* caso;
        // May hold several statements separated by semicolons; empty when the fixture's rows are
        // used as they are.
        QString ajuste;                                   // SQL before the screen opens
        std::function<void(test::FakeTrafegus&)> prepara; // the fake's knowledge and script
        // Compared as a whole and in order, so an extra call fails the case as much as a missing
        // one.
        QStringList chamadas;
        // Empty means that no red line may appear.
        QStringList vermelhas;
        QString codigos;   // vehicle/driver/assistant kept
        QString estado;
        QStringList registros; // empty: not compared
    };
    // Codes in the 9000s are handed out by the fake on registration, the others are those it was
    // told. In the first case the vehicle is registered as 9001, while driver 501 and assistant
    // 601 are found, giving "9001/501/601". In the second the vehicle is known as 401 and the
    // driver is the first to be registered: "401/9001/601". Codes obtained before a failure stay
    // stored, as "401/501/" shows, although the state remains "0/".
    const Caso casos[] = {
        {"vehicle unknown: its page of 404, then registered; driver found in a list; assistant and carrier found",
         {}, [](test::FakeTrafegus&) {},
         QStringList{veiculo, u"POST /api/veiculo"_s, motorista, ajudante, transportador} + viagem, {},
         u"9001/501/601"_s, u"2/5001"_s,
         {regVeiculo, u"EnviarVeiculo|EnviarVeiculo Placa: TST1A60 INCLUSÃO|Integração Concluida|16001"_s, regMotorista,
          u"BuscarAjudante|BuscarAjudante Romaneio:16001 CONSULTA|Integração Concluida|26002"_s, regTransportador,
          u"InserirViagem|InserirViagem Romaneio: 16001 INCLUSÃO|Integração Concluida|16001"_s,
          u"AtualizarViagem|Efetivando viagem INCLUSÃO|Integração Concluida|16001"_s}},
        {"driver and carrier unknown: registered, the driver's empty \"error\" array accepted",
         u"UPDATE korva_ven.entidade SET cpf_cnpj = '15350946056' WHERE id_entidade = 26001; "
         "UPDATE korva_ven.transportadora SET cgc = '11222333000181' WHERE sequencial_transportadora = 1600"_s,
         [](test::FakeTrafegus& f) { f.adicionaVeiculo(u"TST1A60"_s, 401); },
         QStringList{veiculo, u"GET /api/motorista/15350946056"_s, u"POST /api/motorista"_s, ajudante,
                     u"GET /api/transportador/11222333000181"_s, u"POST /api/transportador"_s} +
             viagem,
         {}, u"401/9001/601"_s, u"2/5001"_s, {}},
        {"the only assistant in the second slot: the address alone, its insert refused, the send goes on",
         u"UPDATE korva_ven.romaneio SET codigo_entregador = NULL, codigo_entregador2 = 1601 "
         "WHERE sequencial_romaneio = 16001"_s,
         [](test::FakeTrafegus& f) { f.adicionaVeiculo(u"TST1A60"_s, 401); },
         QStringList{veiculo, motorista, u"GET /api/ajudante/"_s, u"POST /api/ajudante"_s, transportador} + viagem,
         {u"Falha! "_s}, u"401/501/"_s, u"2/5001"_s,
         {u"BuscarVeiculo|BuscarVeiculo Placa: TST1A60 CONSULTA|Integração Concluida|16001"_s, regMotorista,
          u"BuscarAjudante|BuscarAjudante Romaneio:16001 CONSULTA|Integração Pendente (Cliente)|"_s,
          u"EnviarAjudante|EnviarAjudante Romaneio: 16001 INCLUSÃO|Integração Pendente (Cliente)|"_s,
          u"EnviarAjudante|EnviarAjudante Romaneio: 16001 INCLUSÃO|Integração Pendente (Falha)|"_s, regTransportador,
          u"InserirViagem|InserirViagem Romaneio: 16001 INCLUSÃO|Integração Concluida|16001"_s,
          u"AtualizarViagem|Efetivando viagem INCLUSÃO|Integração Concluida|16001"_s}},
        {"assistant found only deeper: the search's exception path and failure record",
         {}, [](test::FakeTrafegus& f) {
             f.adicionaVeiculo(u"TST1A60"_s, 401);
             // Takes precedence over the assistant the fake already knows. The reply is a 200, but
             // its code lies inside "dados" instead of at the top level, so 602 is not stored and
             // neither carrier nor trip is requested.
             f.roteiro(u"GET"_s, u"/api/ajudante/"_s, {R{200, R"({"dados":[{"codigo":602}]})"}});
         },
         {veiculo, motorista, ajudante},
         {u"Atenção! Falha na Busca do Ajudante - {\"dados\":[{\"codigo\":602}]}"_s}, u"401/501/"_s, u"0/"_s,
         {u"BuscarVeiculo|BuscarVeiculo Placa: TST1A60 CONSULTA|Integração Concluida|16001"_s, regMotorista,
          u"BuscarAjudante|BuscarAjudante Romaneio:16001 CONSULTA|Integração Concluida|26002"_s,
          u"BuscarAjudante|BuscarAjudante Romaneio:16001 INCLUSÃO|Integração Concluida|16001"_s}},
        {"driver insert whose \"error\" is a string: its line, then the search's, and the search's record",
         {}, [](test::FakeTrafegus& f) {
             f.adicionaVeiculo(u"TST1A60"_s, 401);
             // The driver is known to the fake, so the not-found page has to be scripted to lead
             // the screen to the insert. The script names the address up to its slash and applies
             // to the search with the CPF behind it.
             f.roteiro(u"GET"_s, u"/api/motorista/"_s, {R{404, kPagina404.toUtf8(), "text/html"}});
             // "error" is a text here, whereas the fake's own refusals carry an array. That
             // difference selects the path with two red lines, the insert's and then the search's,
             // instead of the single "Falha! " line.
             f.roteiro(u"POST"_s, u"/api/motorista"_s, {R{400, R"({"error":"CPF bloqueado"})"}});
         },
         {veiculo, motorista, u"POST /api/motorista"_s},
         {u"Atenção! Falha no Envio do Motorista - {\"error\":\"CPF bloqueado\"}"_s,
          u"Atenção! Falha na Busca de Motorista - "_s + kPagina404},
         u"401//"_s, u"0/"_s, {}},
        {"driver insert refused with an array and no code: \"Falha! \" and the array, the send stopped",
         u"UPDATE korva_ven.entidade SET cpf_cnpj = '11144477736' WHERE id_entidade = 26001"_s,
         [](test::FakeTrafegus& f) { f.adicionaVeiculo(u"TST1A60"_s, 401); },
         {veiculo, u"GET /api/motorista/11144477736"_s, u"POST /api/motorista"_s},
         {u"Falha! [{\"mensagem\":\"CPF inválido\"}]"_s}, u"401//"_s, u"0/"_s,
         {u"BuscarVeiculo|BuscarVeiculo Placa: TST1A60 CONSULTA|Integração Concluida|16001"_s,
          u"BuscarMotorista|BuscarMotorista Romaneio: 16001 CONSULTA|Integração Pendente (Cliente)|26001"_s,
          u"EnviarMotorista|EnviarMotorista Romaneio: 16001 INCLUSÃO|Integração Pendente (Falha)|26001"_s}},
        {"\"EnviarVeiculo\" missing from the console: the insert's line, the search's, its record with 999",
         u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1600 AND nome_recurso = 'EnviarVeiculo'"_s,
         [](test::FakeTrafegus&) {}, {veiculo},
         {u"Atenção, recurso login não parametrizado no Console de Integração"_s,
          u"Atenção! Falha na Busca de Veículo - "_s + kPagina404},
         u"//"_s, u"0/"_s,
         {regVeiculo, u"BuscarVeiculo|BuscarVeiculo Placa: TST1A60 INCLUSÃO|Integração Pendente (Falha)|16001"_s}},
    };
    for (const Caso& c : casos) {
        // Puts the case's text into every failure message below, as the checks are the same lines
        // for all cases.
        SCOPED_TRACE(c.caso);
        // Undoes the previous case's changes to rows, codes and log, and gives an unscripted fake.
        // For the first case it repeats what the framework has just done.
        SetUp();
        if (!c.ajuste.isEmpty())
            exec(c.ajuste);
        // Has to follow SetUp, which replaces the fake, and precede the button, which starts the
        // calls.
        c.prepara(*m_fake);
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        EXPECT_EQ(m_fake->resumo(), c.chamadas);
        EXPECT_EQ(vermelhasTf(tela.RichEdit1), c.vermelhas);
        EXPECT_EQ(codigos(), c.codigos);
        EXPECT_EQ(estado(), c.estado);
        if (!c.registros.isEmpty()) {
            EXPECT_EQ(registros(), c.registros);
        }
        // Reads the fake's calls and the screen, so it comes before TearDown releases both.
        semSenha();
        TearDown();
    }
    // The last case has already torn the fixture down and the framework will do so once more; this
    // sets it up again for that.
    SetUp();
}

TEST_F(TrafegusTest, TheInsertsSendTheirObjectsWrappedAndTheFoundCarrierWritesNothing)
{
    // Driver and assistant unknown at Trafegus; the vehicle's old code replaced.
    exec(u"UPDATE korva_ven.entidade SET cpf_cnpj = '15350946056' WHERE id_entidade = 26001"_s);
    // A CPF the fake was not told about, so the search fails and the assistant is registered.
    exec(u"UPDATE korva_ven.entidade SET cpf_cnpj = '71428793860' WHERE id_entidade = 26002"_s);
    // An old code in place shows that the registration overwrites it: the check below expects
    // 9001.
    exec(u"UPDATE korva_fro.equipamento SET id_integracao_trafegus = '1' WHERE codigo_equipamento = 1600"_s);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    test::UiDriver::pressButton(tela.btn_Envia);
    // Inserts send an array under the name of the kind, even for a single object. The updates
    // tested at the end send the bare object.
    EXPECT_EQ(enviado(u"POST"_s, u"/api/veiculo"_s), QByteArray(R"({"veiculo":[{"placa":"TST1A60","tipo_veiculo":"3"}]})"));
    EXPECT_EQ(enviado(u"POST"_s, u"/api/motorista"_s),
              QByteArray(R"({"motorista":[{"cpf_motorista":"15350946056","nome":"PEDRO MOTORISTA"}]})"));
    EXPECT_EQ(enviado(u"POST"_s, u"/api/ajudante"_s),
              QByteArray(R"({"ajudante":[{"cpf_ajudante":"71428793860","nome":"PAULO AJUDANTE"}]})"));
    // The assistant's code is the reply's "codigo_embarcador"; the carrier is found, nothing written for it.
    EXPECT_EQ(codigos(), u"9001/9002/9003"_s);
    EXPECT_FALSE(m_fake->resumo().contains(u"POST /api/transportador"_s));
    // For a search, which has no body, the record's request field holds the full address called.
    EXPECT_EQ(scalar(u"SELECT json_envio FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r ON "
                     "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso = 'BuscarVeiculo'"_s),
              m_fake->baseUrl() + u"/api/veiculo/TST1A60"_s);
    // The list is exact: the screen announces a missing assistant before registering it, but no
    // such green line is expected for the vehicle or the driver.
    EXPECT_EQ(linhasCor(tela.RichEdit1, QColor(Qt::darkGreen)),
              (QStringList{u"Veículo enviado com sucesso!"_s, u"Motorista enviado com sucesso!"_s,
                           u"Ajudante não encontrado, iniciando inclusão do ajudante"_s, u"Ajudante enviado com sucesso!"_s,
                           u"Transportador encontrado"_s, u"Viagem enviado com sucesso!"_s,
                           u"Viagem Efetivada com sucesso!"_s}));
    EXPECT_EQ(estado(), u"2/5001"_s);
    // The service's numbers differ from the load list's. Its status 1 is a confirmed trip, which
    // the load list keeps as 2.
    EXPECT_EQ(m_fake->statusViagem(5001), 1);
    semSenha();
}

// Compares the whole trip document with a stored one, then repeats the send with single facts
// changed and looks only at the member each affects.
TEST_F(TrafegusTest, TheTripDocumentCarriesTheLoadListAsTrafegusReadsIt)
{
    m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    test::UiDriver::pressButton(tela.btn_Envia);
    // Stops here if the send failed, since there would be no document 5001 to compare; the message
    // then shows the screen's log.
    ASSERT_EQ(estado(), u"2/5001"_s) << tela.RichEdit1->toPlainText().toStdString();
    QByteArray documento = m_fake->documento(5001);
    // The dates are local with the workstation's offset (or "Z").
    const QString fuso =
        net::dataHoraComFuso(QDateTime(QDate(2026, 12, 30), QTime(10, 10))).mid(QStringLiteral("2026-12-30T10:10:00.000").size());
    // Cutting a formatted date after its milliseconds leaves just the offset, for example
    // "-03:00". It is replaced only before a closing quote, that is, at the end of a JSON text, so
    // that the stored document matches in any time zone.
    documento.replace(fuso.toUtf8() + "\"", "{fuso}\"");
    test::expectGoldenIn(test::sourceDir() + u"/tests/integrations/golden"_s, u"trafegus_viagem.json"_s, documento);

    struct Caso {
        const char* caso;
        QString ajuste;
        const char* membro; // of the trip object
        QByteArray esperado; // its JSON text
    };
    // With uf_dest set to MS, the issuer's state, no invoice crosses a state border and the code
    // becomes "1". The expected text includes the quotes, so a JSON number 1 would not pass.
    const Caso casos[] = {
        {"no interstate invoice", u"UPDATE korva_nfe.nota_fiscal SET uf_dest = 'MS' WHERE id_nota_fiscal BETWEEN 160011 AND 160014"_s,
         "viag_ttra_codigo", R"("1")"},
        {"no authorised CT-e: no point nor the destination has one",
         u"UPDATE korva_fis.cte SET situacao = 'C' WHERE id_cte = 1600"_s, "conhecimentos", "null"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
        exec(c.ajuste);
        TF_IntegracaoMonitoramentoViagens& t = abre();
        test::UiDriver::pressButton(t.btn_Envia);
        // The false turns parse exceptions off: a missing or broken document gives a value that is
        // no object, and the check below reports it with the screen's log.
        const auto j = nlohmann::json::parse(m_fake->documento(5001).toStdString(), nullptr, false);
        ASSERT_TRUE(j.is_object()) << t.RichEdit1->toPlainText().toStdString();
        const auto& v = j["viagem"][0];
        // Here absence is checked, at every point and at the destination, so the case's "null" is
        // not compared with anything.
        if (QLatin1String(c.membro) == QLatin1String("conhecimentos")) {
            for (const auto& l : v["locais"])
                EXPECT_FALSE(l.contains("conhecimentos"));
            EXPECT_FALSE(v["destino"].contains("conhecimentos"));
        } else {
            EXPECT_EQ(QByteArray::fromStdString(v[c.membro].dump()), c.esperado);
        }
        TearDown();
    }
    SetUp();
}

// With the load list cancelled the trip's data comes back empty, yet the screen still sends a
// document. The refusal comes from the service, and the test follows it to the flags, the state
// and the record.
TEST_F(TrafegusTest, ACancelledLoadListSendsAnEmptyTripThatTrafegusRefuses)
{
    using R = test::FakeTrafegus::Resposta;
    m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
    // No carrier in the trip's data: the search appends nothing; Trafegus answers it anyway.
    m_fake->roteiro(u"GET"_s, u"/api/transportador/"_s, {R{200, R"({"codigo":701})"}});
    exec(u"UPDATE korva_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 16001"_s);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    test::UiDriver::pressButton(tela.btn_Envia);
    // The array still holds one object, but without members. The trip document is sent indented,
    // unlike the compact bodies of the inserts.
    EXPECT_EQ(enviado(u"POST"_s, u"/api/viagem"_s), QByteArray("{\n  \"viagem\": [\n    {}\n  ]\n}"));
    EXPECT_EQ(vermelhasTf(tela.RichEdit1), QStringList{u"[{\"mensagem\":\"Viagem sem dados\"}]"_s});
    EXPECT_TRUE(tela.vErro);
    EXPECT_FALSE(tela.vViagemFaturada);
    EXPECT_EQ(estado(), u"0/"_s);
    // No status call follows a refused insert.
    EXPECT_EQ(m_fake->resumo().last(), u"POST /api/viagem"_s);
    EXPECT_EQ(registros().last(), u"InserirViagem|InserirViagem Romaneio: 16001 INCLUSÃO|Integração Pendente (Falha)|16001"_s);
}

// A vehicle search answered with a reply nested far past the limit: refused
// with the message, nothing sent after it, nothing written.
TEST_F(TrafegusTest, ADeeplyNestedReplyIsRefusedWithAMessageAndChangesNothing)
{
    using R = test::FakeTrafegus::Resposta;
    // The status is 200, so it is the reply's depth and not an HTTP error that causes the refusal.
    m_fake->roteiro(u"GET"_s, u"/api/veiculo/"_s, {R{200, test::respostaProfunda("error")}});
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    // Taken before the send so that the check holds whatever state the fixture starts with.
    const QString antes = estado();
    test::UiDriver::pressButton(tela.btn_Envia);
    // Must stop the test when it fails, because first() on an empty list is not allowed.
    ASSERT_EQ(vermelhasTf(tela.RichEdit1).size(), 1);
    EXPECT_TRUE(vermelhasTf(tela.RichEdit1).first().contains(net::mensagemJsonProfundo()))
        << vermelhasTf(tela.RichEdit1).first().toStdString();
    // The refused reply is not read as "vehicle not found", which would have led to an insert.
    EXPECT_EQ(m_fake->resumo(), QStringList{u"GET /api/veiculo/TST1A60"_s});
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(tela.vViagemFaturada);
}

// Follows one trip through its states: sent but not confirmed (1), confirmed by Resolve (2), then
// cancelled (3), with a reply that does not count as acceptance before the confirmation and before
// the cancellation. The steps build on each other, so their order matters.
TEST_F(TrafegusTest, TheTripIsConfirmedResolvedAndCancelledAsTrafegusAnswers)
{
    using R = test::FakeTrafegus::Resposta;
    m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
    // The confirmation's address holds the code twice.
    ownerExec(u"UPDATE korva_mat.integracao_recurso SET stored_procedure = '/api/viagem/:id_viagem/status?viagem=:id_viagem' "
              "WHERE id_integracao_api = 1600 AND nome_recurso = 'AtualizarViagem'"_s);
    // Serves one call only. The confirmation after the send gets it, and the later one from
    // Resolve is answered by the fake itself.
    m_fake->roteiro(u"PUT"_s, u"/api/viagem/"_s, {R{200, R"({"mensagem":"Em análise"})"}});
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    test::UiDriver::pressButton(tela.btn_Envia);
    // Answered 200: not confirmed, the reply in red, a record with 200; the trip stays scheduled.
    EXPECT_EQ(estado(), u"1/5001"_s);
    // Set because the trip was accepted, even though its confirmation was not.
    EXPECT_TRUE(tela.vViagemFaturada);
    EXPECT_EQ(vermelhasTf(tela.RichEdit1), QStringList{u"{\"mensagem\":\"Em análise\"}"_s});
    // The body starts with a blank, which is why one follows the bar in the expected text.
    EXPECT_EQ(scalar(u"SELECT concat(l.situacao, '|', l.json_envio) FROM korva_mat.integracao_log l JOIN "
                     "korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso "
                     "WHERE r.nome_recurso = 'AtualizarViagem'"_s),
              u"Integração Concluida| {\"status_viagem\": {\"id_novo_status\": 1}}"_s);
    // Envia again is refused; Resolve confirms.
    test::UiDriver::pressButton(tela.btn_Envia);
    EXPECT_EQ(vermelhasTf(tela.RichEdit1).last(), u"Atenção Viagem Agendada, utilize a opção resolve!"_s);
    // Resolve sends only the confirmation for the stored code 5001; it does not insert the trip
    // again.
    test::UiDriver::pressButton(tela.btn_Resolve);
    EXPECT_EQ(estado(), u"2/5001"_s);
    EXPECT_EQ(m_fake->statusViagem(5001), 1);
    const auto chamadas = m_fake->chamadas();
    // The last call made, thus the one from Resolve and not the earlier one that was answered 200.
    const auto confirmacao = chamadas.last();
    EXPECT_EQ(confirmacao.caminho, u"/api/viagem/5001/status"_s);
    EXPECT_EQ(confirmacao.corpo, QByteArray(R"( {"status_viagem": {"id_novo_status": 1}})"));
    // alvo keeps the query string that caminho leaves out, so it shows that both places of the
    // code were filled in.
    EXPECT_EQ(confirmacao.alvo, u"/api/viagem/5001/status?viagem=5001"_s);

    // Cancela answered 200: the reply in red, the state kept, no record.
    m_fake->roteiro(u"PUT"_s, u"/api/viagem/"_s, {R{200, R"({"mensagem":"Aguardando"})"}});
    // Counted before the press, to show that a cancellation not accepted writes no record.
    const int antes = registros().size();
    cancela(tela);
    EXPECT_EQ(estado(), u"2/5001"_s);
    EXPECT_EQ(vermelhasTf(tela.RichEdit1).last(), u"{\"mensagem\":\"Aguardando\"}"_s);
    EXPECT_EQ(registros().size(), antes);
    // At 2 and at 1 Cancela cancels; at 3 the checks refuse it, nothing sent.
    for (const char* s : {"2", "1"}) {
        SCOPED_TRACE(s);
        // Sets the state back by SQL while the trip code stays, so the second round cancels 5001
        // again from state 1.
        exec(u"UPDATE korva_ven.romaneio SET status_monitoramento = '%1' WHERE sequencial_romaneio = 16001"_s.arg(
            QLatin1String(s)));
        // The first round has already cancelled trip 5001 at the fake, so the acceptance of the
        // second is scripted: a 201 with status 2.
        if (QLatin1String(s) == QLatin1String("1"))
            m_fake->roteiro(u"PUT"_s, u"/api/viagem/"_s, {R{201, R"({"cod_viagem":5001,"status":2})"}});
        cancela(tela);
        EXPECT_EQ(estado(), u"3/5001"_s);
        EXPECT_EQ(registros().last(), u"cancelarViagem|Cancelamento viagem INCLUSÃO|Integração Concluida|16001"_s);
    }
    // Status 2 at the service is a cancelled trip, whereas the load list keeps 3 for it.
    EXPECT_EQ(m_fake->statusViagem(5001), 2);
    // Compared after the press to show that the refusal is made locally, from the stored state.
    const int chamadasAntes = m_fake->chamadas().size();
    cancela(tela);
    EXPECT_EQ(vermelhasTf(tela.RichEdit1).last(), u"Atenção, Viagem Cancelada"_s);
    EXPECT_EQ(m_fake->chamadas().size(), chamadasAntes);
    EXPECT_EQ(estado(), u"3/5001"_s);
    semSenha();
}

// (An empty or HTML reply of 2xx is read by each operation's own rule.)
TEST_F(TrafegusTest, TransportFailuresOfTheVehicleSearchNameTrafegusAndTheCause)
{
    struct Caso {
        const char* caso;
        int status; // 0: nothing listens (refused), -1: TLS to a plain server
        QByteArray corpo;
        const char* tipo;
        // The 3000 ms of the time-out case exceed the 500 ms limit set below; the others answer at
        // once or not at all.
        int atrasoMs;
        QString causa;
    };
    const Caso casos[] = {
        {"time-out", 200, "{}", "application/json", 3000, u"sem resposta no tempo"_s},
        {"refused", 0, {}, "", 0, u"conexão recusada"_s},
        {"TLS", -1, {}, "", 0, u"certificado inválido"_s},
        {"HTTP 500 without a body", 500, {}, "text/plain", 0, u"erro do serviço 500"_s},
        {"HTTP 404 without a body", 404, {}, "text/plain", 0, u"erro do serviço 404"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        // The fixture's settings with a short time-out (the old file goes first).
        m_config.reset();
        // Writes the application code again, because this file replaces the fixture's and the
        // screen sends nothing without it.
        m_config = std::make_unique<test::ConfiguracaoTeste>(
            "[trafegus]\ncodigo_aplicacao=123\n[monitoramento]\ntempo_limite_ms=500\n");
        test::FakeHttpServer bruto;
        // Runs on the server's thread and refers to the current case, so the server is stopped
        // before the case ends.
        const auto responde = [&c](const httplib::Request&, httplib::Response& res) {
            if (c.atrasoMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(c.atrasoMs));
            res.status = c.status;
            res.set_content(c.corpo.toStdString(), c.tipo);
        };
        // Searches and inserts get the same answer on any path, since a failed search may lead on
        // to an insert.
        bruto.server().Get(".*", responde);
        bruto.server().Post(".*", responde);
        bruto.start();
        // Status 0 points at a port where nothing listens. With -1 the address says https while
        // the server speaks plain HTTP, so the handshake fails and no request is answered.
        const QString url = c.status == 0    ? u"http://127.0.0.1:%1"_s.arg(test::FakeHttpServer::closedPort())
                            : c.status == -1 ? u"https://127.0.0.1:%1"_s.arg(bruto.port())
                                             : bruto.baseUrl();
        // Overrides the fake's address that SetUp wrote, before the screen is opened.
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 1600"_s.arg(url));
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        // The search or, where a failed search reads as "not found", the insert
        // that follows: its red line names the service and the cause.
        const QStringList vermelhas = vermelhasTf(tela.RichEdit1);
        ASSERT_FALSE(vermelhas.isEmpty());
        // Start and end are checked apart because the words between depend on the operation: "na
        // Busca de" for the search, "no Envio de" or "do" for the insert.
        EXPECT_TRUE(vermelhas.first().startsWith(u"Atenção! Falha n"_s)) << vermelhas.first().toStdString();
        EXPECT_TRUE(vermelhas.first().endsWith(u" Veículo - Falha na comunicação com o serviço Trafegus: "_s + c.causa))
            << vermelhas.first().toStdString();
        // libcurl's own time-out text begins with "Operation timed out"; the screen has to show
        // the translated cause instead.
        EXPECT_FALSE(tela.RichEdit1->toPlainText().contains(u"Operation"_s));
        bruto.stop();
        TearDown();
    }
    SetUp();
}

// Covers the two ways a trip's insert can fail after the request went out: the reply is cut off,
// or it is an acceptance whose code does not fit the load list. In both the state stays "0/", and
// the last record stands under "enviarViagem" instead of "InserirViagem".
TEST_F(TrafegusTest, AFailedSendLeavesItsAbortRecordAndAnAcceptedTripNotWrittenKeepsItsCode)
{
    using R = test::FakeTrafegus::Resposta;
    struct Caso {
        const char* caso;
        // The fourth value, true in the first case, makes the fake break the connection during the
        // reply.
        R resposta;          // of the trip's insert
        QStringList vermelhas;
        QString registro;    // the abort record: situacao|json_retorno contains
        QString retorno;
    };
    // For "V-77" the second red line carries the code, since the trip exists at the service while
    // the load list holds no trace of it. The record says "Integração Concluida" for the same
    // reason, whereas the broken connection leaves "ERRO DESCONHECIDO".
    const Caso casos[] = {
        {"the service gone during the trip's insert", R{201, {}, "application/json", true},
         {u"Atenção! Falha no Envio de Viagem - Falha na comunicação com o serviço Trafegus: conexão interrompida, "
          "verique no console de integração"_s},
         // The call log keeps libcurl's words.
         u"enviarViagem|InserirViagem Romaneio: 16001 INCLUSÃO|ERRO DESCONHECIDO|16001"_s,
         u"transfer closed with 1 bytes remaining to read"_s},
        {"accepted with a code the load list cannot hold", R{201, R"({"cod_viagem":"V-77","error":[]})"},
         {u"Atenção! Falha no Envio de Viagem - {\"cod_viagem\":\"V-77\",\"error\":[]}, verique no console de integração"_s,
          u"Atenção! A viagem V-77 foi registrada na Trafegus, mas não foi gravada no romaneio"_s},
         u"enviarViagem|InserirViagem Romaneio: 16001 INCLUSÃO|Integração Concluida|16001"_s,
         u"{\"cod_viagem\":\"V-77\",\"error\":[]}"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
        m_fake->roteiro(u"POST"_s, u"/api/viagem"_s, {c.resposta});
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        EXPECT_EQ(vermelhasTf(tela.RichEdit1), c.vermelhas);
        EXPECT_EQ(registros().last(), c.registro);
        // Only the newest record is read, because the searches before the insert have left theirs
        // too.
        EXPECT_EQ(scalar(u"SELECT json_retorno FROM korva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"_s),
                  c.retorno);
        // The document is the failure record's request.
        EXPECT_TRUE(scalar(u"SELECT json_envio FROM korva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"_s)
                        .startsWith(u"{\n  \"viagem\""_s));
        EXPECT_EQ(estado(), u"0/"_s);
        EXPECT_FALSE(m_fake->resumo().contains(u"PUT /api/viagem/5001/status"_s));
        semSenha();
        TearDown();
    }
    SetUp();
}

TEST_F(TrafegusTest, WithoutTheApplicationCodeNothingIsSent)
{
    // First no setting at all, then the value 12. Both are treated as not configured and give the
    // same line and record.
    for (const QByteArray& ini : {QByteArray(), QByteArray("[trafegus]\ncodigo_aplicacao=12\n")}) {
        SCOPED_TRACE(ini.toStdString());
        SetUp();
        test::ConfiguracaoTeste sem(ini);
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        // The check comes before the first request, so not even the vehicle search goes out.
        EXPECT_TRUE(m_fake->chamadas().isEmpty());
        EXPECT_EQ(vermelhasTf(tela.RichEdit1),
                  QStringList{u"Atenção, código de aplicação da Trafegus (trafegus/codigo_aplicacao) não configurado "
                              "nesta instalação"_s});
        // The record is made under the vehicle search, the step at which the send stopped.
        EXPECT_EQ(registros(),
                  QStringList{u"BuscarVeiculo|Aplicação Pendente INCLUSÃO|Integração Pendente (Falha)|16001"_s});
        TearDown();
    }
    SetUp();
}

// The updates have no caller: called as the screen's interface.
TEST_F(TrafegusTest, TheUpdatesWriteTheCodeTrafegusGivesBack)
{
    using R = test::FakeTrafegus::Resposta;
    m_fake->adicionaVeiculo(u"TST1A60"_s, 401);
    // The driver's update is addressed by this stored code ("/api/motorista/501"), while the
    // assistant's uses the CPF.
    exec(u"UPDATE korva_rh.funcionario SET id_motorista_trafegus = 501 WHERE codigo_funcionario = 1600"_s);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    // Without the send button the API id and the login have to be supplied by hand before the
    // updates are called.
    tela.vIdApi = 1600;
    ASSERT_TRUE(tela.Autenticacao(1600, u"Authenticate"_s));
    EXPECT_TRUE(tela.AtualizarVeiculo(u"AtualizarVeiculo"_s, 1600));
    EXPECT_TRUE(tela.AtualizarMotorista(u"AtualizarMotorista"_s, 1600));
    // 602 differs from the 601 the fake knows, so finding it in the table proves that the code was
    // taken from this reply.
    m_fake->roteiro(u"PUT"_s, u"/api/ajudante/"_s, {R{200, R"({"codigo_embarcador":602})"}});
    EXPECT_TRUE(tela.AtualizarAjudante(u"AtualizarAjudante"_s, 1600));
    EXPECT_EQ(m_fake->resumo(), (QStringList{u"PUT /api/veiculo/TST1A60"_s, u"PUT /api/motorista/501"_s,
                                             u"PUT /api/ajudante/"_s + kCpfAjudanteTf}));
    // The plain object, without the array that the insert puts around it.
    EXPECT_EQ(enviado(u"PUT"_s, u"/api/veiculo/TST1A60"_s), QByteArray(R"({"placa":"TST1A60","tipo_veiculo":"3"})"));
    EXPECT_EQ(codigos(), u"401/501/602"_s);
    EXPECT_EQ(registros(), (QStringList{u"AtualizarVeiculo|TST1A60 ALTERAÇÃO|Integração Concluida|16001"_s,
                                        u"AtualizarMotorista|16001 ALTERAÇÃO|Integração Concluida|26001"_s,
                                        u"AtualizarAjudante|16001 ALTERAÇÃO|Integração Concluida|26002"_s}));
    // Not 200: nothing more. A 200 without the top-level code: the exception path.
    m_fake->roteiro(u"PUT"_s, u"/api/motorista/"_s, {R{404, kPagina404.toUtf8(), "text/html"}, R{200, R"({"dados":[{"codigo":5}]})"}});
    // Uses the first scripted reply, the 404: the method still returns true and leaves no record.
    // The next call gets the 200.
    EXPECT_TRUE(tela.AtualizarMotorista(u"AtualizarMotorista"_s, 1600));
    EXPECT_EQ(registros().size(), 3);
    // The nested code raises the abort exception only after the red line has been written, so the
    // log can be checked afterwards.
    EXPECT_THROW(tela.AtualizarMotorista(u"AtualizarMotorista"_s, 1600), ui::SilentAbort);
    EXPECT_EQ(vermelhasTf(tela.RichEdit1).last(),
              u"Atenção! Falha na Atualização do Motorista - {\"dados\":[{\"codigo\":5}]}"_s);
    // The screen's fields still describe the failed call: its resource, its load list and the 200
    // it was answered with.
    EXPECT_EQ(tela.vRecurso, u"AtualizarMotorista"_s);
    EXPECT_EQ(tela.vIdentificador, u"16001"_s);
    EXPECT_EQ(tela.vStatusCode, 200);
    semSenha();
}

} // namespace
