/*
 * Drives the route planning window by clicks and button presses against a fake Ravex server and a
 * test database. Each test seeds its case, presses a button, and then compares three traces of the
 * run: the objects and calls the fake recorded, the rows written, and the lines of the window's
 * log, where red marks a refusal or failure. The fixture reseeds fixed keys before every test and
 * points the company's API row at the fake, so the fake has to be running first. A test plans
 * routes or scripts replies before the press that is to meet them, and opens the window before it
 * reads the log.
 */
#include "db/Query.h"
#include "db/Session.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/monitoramento/U_IntegracaoPedidosRoteirizacao.h"
#include "net/LeituraJson.h"
#include "support/FakeRavex.h"
#include "support/RespostaProfunda.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Only the company combo is searched with this constant; the SQL texts spell 1581 out, so both
// have to change together.
constexpr int kEmpresaRt = 1581;
// Given to the fake and written to the API row, so that the login the window sends is the one the
// fake expects.
const QString kSenhaRt = u"senha-rota-81"_s;
using Json = nlohmann::ordered_json;

// Returns the log's non-empty lines, or only those in one colour. The default QColor is invalid
// and means no filter. A line's colour is that of its first fragment, so a line that starts black
// and turns red later does not count as red; the begin/end test keeps a block without fragments
// from being dereferenced.
QStringList linhasRt(QTextEdit* log, const QColor& cor = QColor())
{
    QStringList r;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty() &&
            (!cor.isValid() ||
             (b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == cor)))
            r << b.text();
    return r;
}

// Company 1581 plans its routes at Ravex (API 1581, every route-planning
// resource at the fake). Order 158101 of customer 15811 (type 1581, at
// Dourados, no delivery place) has a line of 12,5 kg of product 15811 at
// 59,5; order 158102 of the same customer goes to delivery place 15812
// (Itaporã, with its own coordinates) with lines of products 15812 and 15811.
// Truck 15811 "ABC 1234" of owner 15811 (CNPJ) is of type 15811. The server's
// clock is fixed at 30/12/2026 10:00.
class RoteirizacaoRavexTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_fake = std::make_unique<test::FakeRavex>(u"korva.rota"_s, kSenhaRt);
        m_fake->start();
        // The last argument false keeps the setting for the whole session instead of the current
        // transaction, so it still holds in the transactions the window opens later on this
        // connection.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-30 10:00:00', false)"_s);
        // Tests count log rows by their text, so rows of an earlier test would spoil the counts.
        exec(u"DELETE FROM korva_mat.integracao_log"_s);
        // Clears whatever an earlier test left under the fixed keys, so that the inserts below can
        // use them again. Rows that point at others go first: order lines before orders, and
        // orders before load lists, since an order carries its load list's number. Order 158103
        // belongs to company 1582, so orders are deleted by number and not by company.
        for (const QString& sql :
             {u"DELETE FROM korva_ven.pedido_integracao WHERE sequencial_pedido IN (158101, 158102, 158103)"_s,
              u"DELETE FROM korva_ven.retorno_roteirizador_pedido WHERE codigo_empresa = 1581"_s,
              u"DELETE FROM korva_ven.retorno_roteirizador_inconsis WHERE codigo_empresa = 1581"_s,
              u"DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido IN (158101, 158102, 158103)"_s,
              u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido IN (158101, 158102, 158103)"_s,
              u"DELETE FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s,
              u"DELETE FROM korva_ven.retorno_roteirizador WHERE codigo_empresa = 1581"_s,
              u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1581"_s,
              u"DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 1581"_s,
              u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 1581"_s,
              u"DELETE FROM korva_fin.local_entrega WHERE id_local_entrega = 15812"_s,
              u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 15811"_s,
              u"DELETE FROM korva_ven.entidade WHERE id_entidade = 15811"_s,
              u"DELETE FROM korva_fin.tipo_cliente WHERE sequencial_tipo_cliente = 1581"_s,
              u"DELETE FROM korva_ven.produto WHERE sequencial_produto IN (15811, 15812)"_s,
              u"DELETE FROM korva_fro.equipamento WHERE codigo_equipamento IN (15811, 15812)"_s,
              u"DELETE FROM korva_fro.proprietario WHERE codigo_proprietario = 15811"_s,
              u"DELETE FROM korva_fro.tipo_frota WHERE codigo_tipo = 15811"_s})
            exec(sql);
        // The companies and the user's link are not among the deletes above, so they may still be
        // there from the test before; ON CONFLICT lets them stand.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1581, 'ROTAS') "
             "ON CONFLICT DO NOTHING"_s);
        // Company 1582 exists only to own order 158103, the one an import for 1581 has to refuse.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1582, 'OUTRA') "
             "ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 1581) "
             "ON CONFLICT DO NOTHING"_s);
        // Ties the company to API row 1581. The 44 comes back as "unidadeId" in the order sent to
        // Ravex.
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, "
             "id_embarcador_ravex, frete_padrao) VALUES (1581, 'X', 1581, 44, 55, 1)"_s);
        // The address is asked of the fake here, after start(). Both values go in through one
        // arg() call, so a percent sign in the first is not taken for a place marker by the
        // second.
        exec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
             "(1581, 'Ravex', '%1', 'korva.rota', '%2')"_s.arg(m_fake->baseUrl(), kSenhaRt));
        // Each resource name is paired with the fake's path for it, and the path is stored in the
        // stored_procedure column. The cancel test finds its log rows through these names.
        const QList<std::pair<const char*, const char*>> recursos{
            {"Authenticate", test::FakeRavex::kLogin},
            {"enviarGrupoReferencia", test::FakeRavex::kGrupoReferencia},
            {"obterEstado", test::FakeRavex::kEstado},
            {"obterCidade", test::FakeRavex::kCidade},
            {"enviarPontoReferencia", test::FakeRavex::kPontoReferencia},
            {"enviarProdutos", test::FakeRavex::kProduto},
            {"enviarPedido", test::FakeRavex::kPedido},
            {"enviarItensPedido", test::FakeRavex::kItemPedido},
            {"enviarTipoVeiculo", test::FakeRavex::kTipoVeiculo},
            {"localizarTransportadora", test::FakeRavex::kTransportadora},
            {"enviarVeiculo", test::FakeRavex::kVeiculo},
            {"obterRotas", test::FakeRavex::kRotas},
            {"obterItensRota", test::FakeRavex::kItensRota},
            {"cancelarRota", test::FakeRavex::kCancelarRota},
            {"cancelarPedido", test::FakeRavex::kCancelarPedido}};
        // Raised before use, so the fifteen resources get the ids 15811 to 15825.
        int id = 15810;
        for (const auto& [nome, caminho] : recursos)
            ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                      "nome_recurso, stored_procedure, codigo_empresa) VALUES (%1, 1581, '%2', '%3', 1581)"_s.arg(++id)
                          .arg(QLatin1String(nome), QLatin1String(caminho)));
        exec(u"INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (1581, 'ATACADO')"_s);
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, fone) VALUES (15811, 'AÇOUGUE ROTA', '(67) 3421-0000')"_s);
        // Several values are stored in a form that differs from the one sent: the postcode loses
        // its hyphen, the coordinates change their point for a comma, and street and number are
        // joined as "Rua Um, 10".
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, "
             "cgc, inscricao_estadual, e_mail, contato, sequencial_tipo_cliente, id_entidade, latitude, longitude) "
             "VALUES (15811, 'AÇOUGUE ROTA', 'Rua Um', '10', 'Centro', 'DOURADOS', 'MS', '79800-000', '11222333000181', "
             "'28300001', 'rota@acougue.com', 'Ana', 1581, 15811, '-22.22', '-54.81')"_s);
        // Number and district are NULL on purpose: the point made from this place must show a
        // street without a comma and a district of one space.
        exec(u"INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, endereco, "
             "numero, bairro, cidade, uf, cep, latitude, longitude) VALUES (15812, 15812, 15811, 'Rua do Depósito', "
             "NULL, NULL, 'ITAPORÃ', 'MS', '79890-000', '-22.07', '-54.79')"_s);
        // The gross weights 1 and 5.2 are far enough apart to tell which product an order's weight
        // was taken from.
        exec(u"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido, "
             "unidade_medida_indea) VALUES (15811, 'A1', 'COSTELA', 1, 1, 'KG'), (15812, 'B2', 'LINGUIÇA', 5.2, 5, 'UN')"_s);
        // The totals agree with the lines below: 12.5 × 59.5 = 743.75, and 10 × 26 + 20 × 52 =
        // 1300. Order 158103 has no lines, since it is only ever refused.
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente, data_emissao, "
             "data_entrega, valor_total, sequencial_local_entrega, observacao) VALUES "
             "(158101, 1581, 'A', 15811, '2026-12-29 09:00', '2026-12-31 08:00', 743.75, NULL, 'Manhã'), "
             "(158102, 1581, 'A', 15811, '2026-12-29 09:00', '2026-12-31 08:00', 1300, 15812, NULL), "
             "(158103, 1582, 'A', 15811, '2026-12-29 09:00', NULL, 10, NULL, NULL)"_s);
        exec(u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, valor_unitario) VALUES (1581011, 158101, 15811, 12.5, 59.5), "
             "(1581021, 158102, 15812, 10, 26), (1581022, 158102, 15811, 20, 52)"_s);
        exec(u"INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg, capacidade_m3) "
             "VALUES (15811, 'TRUCK', 14000.5, 48.5)"_s);
        exec(u"INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) "
             "VALUES (15811, 'TRANSPORTES ROTA', '11444777000161')"_s);
        // Both trucks carry the same plate, one with spaces around it, and neither has the hyphen
        // a route uses. A route for "ABC-1234" has to end at the active 15811. The inactive 15812
        // is lighter, so the type's tare is 8500 and not 7000.
        exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, numero_placa, "
             "tipo_rodado, codigo_tipo, codigo_proprietario, tara, numero_patrimonio, ativo_inativo) VALUES "
             "(15811, 'TRUCK ROTA', ' ABC 1234 ', 'ABC1234', '02', 15811, 15811, 8500, 'F-1', 'A'), "
             "(15812, 'TRUCK VELHO', 'ABC 1234', 'ABC1234', '03', 15811, 15811, 7000, 'F-2', 'I')"_s);
    }

    // The window goes first, while the fake and the database connection it works with are still
    // there.
    void TearDown() override
    {
        m_tela.reset();
        m_fake.reset();
        DbTest::TearDown();
    }

    // Opens the window and picks company 1581. The reference belongs to m_tela, so a second call
    // leaves an earlier one dangling. The check cannot be an ASSERT, which needs a void function;
    // with the company absent the test is marked failed and runs on with no company chosen.
    TF_IntegracaoPedidosRoteirizacao& abre()
    {
        m_tela = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        m_tela->show();
        const int i = m_tela->cbEmpresa->findData(kEmpresaRt);
        EXPECT_GE(i, 0);
        m_tela->cbEmpresa->setCurrentIndex(i);
        return *m_tela;
    }
    // Selects a row through a real click, so the window's own click handling runs. The key must
    // equal the text of column 0 exactly, and each row up to the match needs an item there.
    static void escolhe(QTableWidget* g, const QString& chave)
    {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0)->text() == chave) {
                // visualItemRect answers in viewport coordinates, so the click has to go to the
                // viewport and not to the table.
                test::UiDriver::clickAt(g->viewport(), g->visualItemRect(g->item(i, 0)).center());
                return;
            }
        // Does not end the test: the steps after it run with whatever was selected before.
        ADD_FAILURE() << "no row " << chave.toStdString();
    }
    // Reads through m_tela, so abre() must have been called.
    QTextEdit* log() { return m_tela->monitoramento()->RichEdit1; }
    QString um(const QString& sql) { return scalar(sql); }

    std::unique_ptr<test::FakeRavex> m_fake;
    // Declared after the fake, so that even without the resets in TearDown the window is destroyed
    // before it.
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> m_tela;
};

TEST_F(RoteirizacaoRavexTest, AnOrderGoesWithItsReferenceDataAndIsMarkedIntegrated)
{
    auto& tela = abre();
    escolhe(tela.grdPedidos, u"158101"_s);
    test::UiDriver::pressButton(tela.btnEnviaPedidos);
    // On a failure the whole log is printed, not just the red lines, to show how far the run came.
    EXPECT_TRUE(linhasRt(log(), Qt::red).isEmpty()) << linhasRt(log()).join(u'\n').toStdString();

    // The type and the customer become a group and a point; the state and
    // the city found by their names, stored on the customer (no place), the
    // city asked by the state id just stored.
    EXPECT_EQ(m_fake->objetos(u"grupo"_s).size(), 1);
    EXPECT_EQ(um(u"SELECT concat(id_uf_ravex, '/', id_cidade_ravex) FROM korva_fin.cliente WHERE codigo_cliente = 15811"_s),
              u"50/5003702"_s);
    EXPECT_EQ(m_fake->chamadas(u"cidade"_s).first().ids.value(u"estadoId"_s), u"50"_s);
    const Json ponto = Json::parse(m_fake->objetos(u"ponto"_s).first().toStdString());
    // ordered_json keeps the members as they arrived, so comparing the dump checks their order as
    // well as their values. The group id is the key under which the fake holds the one group it
    // was sent.
    EXPECT_EQ(ponto.dump(),
              (R"({"codigo":"15811","tipoPessoa":"F","cnPjCpf":"11222333000181","numeroIdentificacao":"28300001",)"
               R"("nome":"AÇOUGUE ROTA","telefone":"6734210000","email":"rota@acougue.com","contato":"Ana",)"
               R"("endereco":"Rua Um, 10","complemento":"","bairro":"Centro","cep":"79800000","latitude":"-22,22",)"
               R"("longitude":"-54,81","grupoReferenciaId":")" +
               std::to_string(m_fake->objetos(u"grupo"_s).firstKey()) + R"(","cidadeId":"5003702"})"));
    // The line: its quantity in the regional format, its price with a point.
    const Json item = Json::parse(m_fake->objetos(u"itemPedido"_s).first().toStdString());
    EXPECT_EQ(item["quantidade"], "12,5");
    EXPECT_EQ(item["valorUnitario"], "59.5");
    const Json pedido = Json::parse(m_fake->objetos(u"pedido"_s).first().toStdString());
    // 12.5 kg at a gross weight of 1 gives 12.50, with two decimals and a point, unlike the
    // quantity of the line.
    EXPECT_EQ(pedido["pesoBruto"], "12.50");
    // The delivery time of 08:00 is expected unshifted, although the text ends in Z.
    EXPECT_EQ(pedido["estimativaEntrega"], "2026-12-31T08:00:00.000Z");
    EXPECT_EQ(pedido["unidadeId"], "44");
    EXPECT_EQ(um(u"SELECT concat(situacao_pedido, situacao_integracao, nome_arquivo) FROM korva_ven.pedido_integracao "
                 "WHERE sequencial_pedido = 158101"_s),
              u"FEAPI"_s);
    EXPECT_TRUE(linhasRt(log()).contains(u"Pedido integrado com sucesso..."_s));

    // The second order: customer and type at Ravex, neither sent again; the
    // place's address and coordinates; the lower product code's weight.
    escolhe(tela.grdPedidos, u"158102"_s);
    test::UiDriver::pressButton(tela.btnEnviaPedidos);
    EXPECT_EQ(m_fake->objetos(u"grupo"_s).size(), 1);
    EXPECT_EQ(m_fake->objetos(u"ponto"_s).size(), 1);
    // Three order lines but two products: 15811 went with the first order, so only 15812 is added
    // now.
    EXPECT_EQ(m_fake->objetos(u"produto"_s).size(), 2);
    // The fake keeps orders by its own ids, so the second one is looked up by its number instead
    // of by position.
    QByteArray segundo;
    for (const QByteArray& p : m_fake->objetos(u"pedido"_s))
        if (Json::parse(p.toStdString())["numero"] == "158102")
            segundo = p;
    // 20 × 1 from product A1 alone; with the 10 × 5.2 of B2 the sum would be 72.
    EXPECT_EQ(Json::parse(segundo.toStdString())["pesoBruto"], "20.00");
    // One line from the first order and two from the second.
    EXPECT_EQ(m_fake->objetos(u"itemPedido"_s).size(), 3);
}

TEST_F(RoteirizacaoRavexTest, APlacesStateAndCityAreStoredOnItAndARefusedLineResumesOnTheNextRun)
{
    exec(u"UPDATE korva_fin.cliente SET id_integracao_ravex = NULL"_s);
    auto& tela = abre();
    // The scripted refusal serves one call. The first press uses it up, and the second meets the
    // fake's normal answers without any reset here.
    m_fake->roteiro(u"itemPedido"_s, 422, R"({"success":false,"message":"Produto desconhecido"})");
    escolhe(tela.grdPedidos, u"158102"_s);
    test::UiDriver::pressButton(tela.btnEnviaPedidos);
    EXPECT_EQ(um(u"SELECT concat(id_uf_ravex, '/', id_cidade_ravex) FROM korva_fin.local_entrega "
                 "WHERE id_local_entrega = 15812"_s),
              u"50/5004304"_s);
    // concat leaves NULLs out, so a bare slash means that neither id was written to the customer.
    EXPECT_EQ(um(u"SELECT concat(id_uf_ravex, '/', id_cidade_ravex) FROM korva_fin.cliente WHERE codigo_cliente = 15811"_s),
              u"/"_s);
    const Json ponto = Json::parse(m_fake->objetos(u"ponto"_s).first().toStdString());
    EXPECT_EQ(ponto["endereco"], "Rua do Depósito");
    EXPECT_EQ(ponto["bairro"], " ");
    EXPECT_EQ(ponto["latitude"], "-22,07");
    // A refused line: nothing said, the run stops, the order not marked.
    EXPECT_EQ(m_fake->objetos(u"itemPedido"_s).size(), 0);
    // The missing red line is part of what is expected: a refused order line shows only in the
    // order staying unmarked.
    EXPECT_TRUE(linhasRt(log(), Qt::red).isEmpty());
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.pedido_integracao WHERE sequencial_pedido = 158102"_s), u"0"_s);
    // The next run sends only the missing lines and marks the order.
    test::UiDriver::pressButton(tela.btnEnviaPedidos);
    // These counts are totals over both runs. Two lines, two products and one order for an order
    // of two lines mean that nothing reached the fake twice.
    EXPECT_EQ(m_fake->objetos(u"itemPedido"_s).size(), 2);
    EXPECT_EQ(m_fake->objetos(u"produto"_s).size(), 2);
    EXPECT_EQ(m_fake->objetos(u"pedido"_s).size(), 1);
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.pedido_integracao WHERE sequencial_pedido = 158102"_s), u"1"_s);
}

TEST_F(RoteirizacaoRavexTest, TheVehicleGoesWithItsTypeUnlessItsCarrierIsKnown)
{
    // No carrier has been added to the fake yet, so the search by the owner's CNPJ finds nothing
    // and the run goes on to send type and vehicle.
    auto& tela = abre();
    escolhe(tela.grdVeiculos, u"15811"_s);
    test::UiDriver::pressButton(tela.btnEnviaCarga);
    EXPECT_TRUE(linhasRt(log(), Qt::red).isEmpty()) << linhasRt(log()).join(u'\n').toStdString();
    const Json tipo = Json::parse(m_fake->objetos(u"tipoVeiculo"_s).first().toStdString());
    // "peso" is the capacity in cubic metres, "cubagem" in kilograms, regional;
    // the tare the type's heaviest vehicle's (the fleet keeps whole kilograms).
    EXPECT_EQ(tipo.dump(), R"({"nome":"TRANSPORTES ROTA","peso":"48,5","cubagem":"14000,5","tara":"8500",)"
                           R"("descricao":"","ehCavalo":false})");
    EXPECT_TRUE(linhasRt(log()).contains(u"Transportadora não localizada"_s));
    const Json veiculo = Json::parse(m_fake->objetos(u"veiculo"_s).first().toStdString());
    // The search found no carrier, so the vehicle goes with an empty carrier id rather than being
    // held back.
    EXPECT_EQ(veiculo["transportadoraId"], "");
    // The same two capacities as in the type, but here the 48.5 keeps its point while the 14000,5
    // has the regional comma.
    EXPECT_EQ(veiculo["peso"], "48.5");
    EXPECT_EQ(veiculo["tara"], "8500");
    EXPECT_EQ(veiculo["cubagem"], "14000,5");
    EXPECT_EQ(veiculo["eixos"], "2");
    EXPECT_FALSE(um(u"SELECT id_integracao_ravex FROM korva_fro.equipamento WHERE codigo_equipamento = 15811"_s).isEmpty());

    // A carrier Ravex knows: its id stored, no line, no vehicle sent.
    exec(u"UPDATE korva_fro.equipamento SET id_integracao_ravex = NULL WHERE codigo_equipamento = 15811"_s);
    // Uses the CNPJ of owner 15811, so the next press finds the carrier. The vehicle's id was
    // cleared just before, so a stored id cannot be what keeps the vehicle from being sent.
    const int transportadora = m_fake->adicionaTransportadora(u"11444777000161"_s);
    test::UiDriver::pressButton(tela.btnEnviaCarga);
    // Still the one type and one vehicle of the first press.
    EXPECT_EQ(m_fake->objetos(u"tipoVeiculo"_s).size(), 1);
    EXPECT_EQ(m_fake->objetos(u"veiculo"_s).size(), 1);
    // The first press wrote this very line, so the check also relies on each run starting with an
    // emptied log.
    EXPECT_FALSE(linhasRt(log()).contains(u"Transportadora não localizada"_s));
    EXPECT_EQ(um(u"SELECT id_integracao_ravex FROM korva_fro.proprietario WHERE codigo_proprietario = 15811"_s),
              QString::number(transportadora));
}

TEST_F(RoteirizacaoRavexTest, ARouteBecomesALoadListWithItsAcceptedOrders)
{
    // The order of the other company stands between the two good ones, so the test also shows that
    // the import goes on after a refusal. Only the first order brings a loading position.
    const int rota = m_fake->planejaRota(u"ABC-1234"_s, 152340,
                                         {{u"158101"_s, 2}, {u"158103"_s, std::nullopt}, {u"158102"_s, std::nullopt}});
    auto& tela = abre();
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    EXPECT_EQ(linhasRt(log(), Qt::red), QStringList{u"Pedido não é da empresa corrente"_s});
    const QString romaneio = um(u"SELECT sequencial_romaneio FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s);
    // Ends the test here if there is no load list, because its number is put into the queries
    // below.
    ASSERT_FALSE(romaneio.isEmpty());
    // The 152340 metres of the route become 152.34 km, and the plate leads to the active truck
    // 15811.
    EXPECT_EQ(um(u"SELECT concat(id_integracao_ravex, '|', km_final, '|', codigo_veiculo, '|', liberado, expedido, '|', "
                 "tipo_transporte, frete, local_expedicao, '|', codigo_modalidade_frete) FROM korva_ven.romaneio "
                 "WHERE sequencial_romaneio = %1"_s.arg(romaneio)),
              u"%1|152.34|15811|10|PREL|1"_s.arg(rota));
    // The refused 158103 leaves no row, and 158102, which came without a loading position, is
    // stored with 2. The plate is kept as Ravex wrote it.
    EXPECT_EQ(um(u"SELECT string_agg(concat(sequencial_pedido, ':', ordem_carregamento, ':', placa), ',' "
                 "ORDER BY sequencial_pedido) FROM korva_ven.retorno_roteirizador_pedido WHERE codigo_empresa = 1581"_s),
              u"158101:2:ABC-1234,158102:2:ABC-1234"_s);
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_romaneio = %1 "
                 "AND usuario_inclusao_romaneio IS NOT NULL"_s.arg(romaneio)),
              u"2"_s);
    // The refusal logged as pending; no summary row for an import that stopped.
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador = "
                 "'Atualização de Ítens Rotas Pendente INCLUSÃO'"_s),
              u"1"_s);
    // An import that finds no routes at all does write such a row, as the next test shows; the
    // refusal is what keeps it away here.
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador LIKE 'Rotas finalizada%'"_s), u"0"_s);
}

TEST_F(RoteirizacaoRavexTest, AnEmptyWindowAndAnUnknownPlateAsTheImportSaysThem)
{
    auto& tela = abre();
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    EXPECT_TRUE(linhasRt(log()).contains(u"Nenhuma Roteirização Disponível..."_s)) << linhasRt(log()).join(u'\n').toStdString();
    // Finding nothing counts as a finished import and is logged as one.
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador = "
                 "'Rotas finalizada e Concluído INCLUSÃO'"_s),
              u"1"_s);
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s), u"0"_s);
    // The window's start is the import's own logged time.
    EXPECT_TRUE(m_fake->chamadas(u"rotas"_s).first().consulta.startsWith(u"pDataInicial=2026-12-30T00:00:00.000Z"_s));

    // The plate matches neither truck, while order 158101 is a good one, so only the vehicle can
    // be the cause of the refusal.
    m_fake->planejaRota(u"XYZ-9999"_s, 1000, {{u"158101"_s, 1}});
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    EXPECT_TRUE(linhasRt(log(), Qt::red).contains(u"Atenção! Veículo não cadastrado, verifique no console de integração"_s));
    // The order number is 0 because the route is refused as a whole, before its orders count.
    EXPECT_EQ(um(u"SELECT concat(descricao_inconsistencia, '|', placa, '|', sequencial_pedido) "
                 "FROM korva_ven.retorno_roteirizador_inconsis WHERE codigo_empresa = 1581"_s),
              u"Veículo não cadastrado.|XYZ-9999|0"_s);
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s), u"0"_s);
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador = 'Atualização de Rotas Pendente INCLUSÃO'"_s),
              u"1"_s);
    // The refused route must not leave a transaction open on the session the window shares with
    // the test.
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

// Routes and a route's items answered nested far past the limit: refused
// with the message, no load list, nothing left half-written.
TEST_F(RoteirizacaoRavexTest, ADeeplyNestedReplyIsRefusedWithAMessageAndWritesNothing)
{
    auto& tela = abre();
    // Status 200 makes the depth of the body the only reason to refuse the reply.
    m_fake->roteiro(u"rotas"_s, 200, test::respostaProfunda("data"));
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    // Has to be an ASSERT, since last() on an empty list is undefined.
    ASSERT_FALSE(linhasRt(log(), Qt::red).isEmpty());
    EXPECT_TRUE(linhasRt(log(), Qt::red).last().contains(net::mensagemJsonProfundo()))
        << linhasRt(log()).join(u'\n').toStdString();
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s), u"0"_s);

    // The scripted reply for the routes was used up by the first press, so this route is listed
    // normally and the run fails one step later, at the route's items.
    m_fake->planejaRota(u"ABC-1234"_s, 5000, {{u"158101"_s, 1}});
    m_fake->roteiro(u"itensRota"_s, 200, test::respostaProfunda("data"));
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    EXPECT_TRUE(linhasRt(log(), Qt::red).last().contains(net::mensagemJsonProfundo()))
        << linhasRt(log()).join(u'\n').toStdString();
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.romaneio WHERE codigo_empresa = 1581"_s), u"0"_s);
    // The route itself had been read by then, so this checks that no order row survives from the
    // half-done import.
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_ven.retorno_roteirizador_pedido WHERE codigo_empresa = 1581"_s), u"0"_s);
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

// Two workstations importing one window: each order lands on one load list.
TEST_F(RoteirizacaoRavexTest, TwoWorkstationsImportingOneWindowPlaceEachOrderOnce)
{
    m_fake->planejaRota(u"ABC-1234"_s, 5000, {{u"158101"_s, 1}, {u"158102"_s, 2}});
    // Station B gets a connection and a session of its own, so its window works in separate
    // transactions.
    test::ConnPtr conexaoB = database().connect();
    db::Session estacaoB;
    estacaoB.attach(conexaoB.get());
    db::Session* estacaoA = db::Session::defaultSession();
    // Makes B's session the default while f runs. The guard puts A's back however f ends;
    // otherwise the fixture's window would go on working through B's connection.
    const auto comB = [&](const std::function<void()>& f) {
        db::Session::setDefaultSession(&estacaoB);
        const auto volta = qScopeGuard([&] { db::Session::setDefaultSession(estacaoA); });
        f();
    };
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> telaB;
    // B's window is opened before A imports, so it was set up when both orders were still free.
    comB([&] {
        telaB = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        telaB->show();
        telaB->cbEmpresa->setCurrentIndex(telaB->cbEmpresa->findData(kEmpresaRt));
    });
    auto& tela = abre();
    // The two imports run one after the other: A commits its load list first, then B meets the
    // same route.
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    QStringList vermelhasB;
    comB([&] {
        test::UiDriver::pressButton(telaB->btnProcessaRetorno);
        vermelhasB = linhasRt(telaB->monitoramento()->RichEdit1, Qt::red);
    });
    // One red line for each order of the route, and no others.
    EXPECT_EQ(vermelhasB, (QStringList{u"Pedido já está vinculado a um romaneio"_s,
                                       u"Pedido já está vinculado a um romaneio"_s}));
    // A second load list holding either order would make this 2.
    EXPECT_EQ(um(u"SELECT count(DISTINCT sequencial_romaneio) FROM korva_ven.pedido "
                 "WHERE sequencial_pedido IN (158101, 158102)"_s),
              u"1"_s);
    // The window is destroyed while its own session is the default one, not at the end of the
    // test, when A's would be.
    comB([&] { telaB.reset(); });
}

TEST_F(RoteirizacaoRavexTest, ARouteIsCancelledWithItsOrders)
{
    m_fake->planejaRota(u"ABC-1234"_s, 5000, {{u"158101"_s, 1}});
    auto& tela = abre();
    test::UiDriver::pressButton(tela.btnProcessaRetorno);
    // Without a row, item(0, 0) would be null and the next line would crash.
    ASSERT_GT(tela.grdRotas->rowCount(), 0);
    // Copied before the press, so the later comparison does not depend on what the grid shows
    // after the cancellation.
    const QString retorno = tela.grdRotas->item(0, 0)->text();
    escolhe(tela.grdRotas, retorno);
    test::UiDriver::pressButton(tela.btnCancelarRotas);
    EXPECT_TRUE(linhasRt(log()).contains(u"Roteirização Cancelada com sucesso..."_s)) << linhasRt(log()).join(u'\n').toStdString();
    EXPECT_EQ(m_fake->chamadas(u"cancelarRota"_s).first().ids.value(u"roteiro_integracao_ravex"_s), retorno);
    // One row for the route and one for its single order.
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                 "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso IN ('cancelarRota', "
                 "'cancelarPedido')"_s),
              u"2"_s);

    // A refused order cancellation fails the route's.
    m_fake->roteiro(u"cancelarPedido"_s, 409, R"({"success":false,"message":"Pedido em rota"})");
    // Pressed again without a new click on the grid; only the scripted 409 for the order differs
    // from the first time.
    test::UiDriver::pressButton(tela.btnCancelarRotas);
    const QStringList r = linhasRt(log(), Qt::red);
    // Needed before r[1] is read. The route's own failure is the second of the two red lines.
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[1].startsWith(u"Atenção! Falha no Cancelamento da Roteirização - "_s));
    EXPECT_EQ(um(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador = "
                 "'Cancelamento da Roteirização Pendente INCLUSÃO'"_s),
              u"1"_s);
}

} // namespace
