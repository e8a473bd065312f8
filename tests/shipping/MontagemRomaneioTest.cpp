// The load-list builders as the order list's "&Gerar Romaneio" opens them:
// the available orders, the arrows, the positions, sending and closing, the
// loading-order variant and the open load-list dialog.
#include "sales/Pedidos.h"

#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "db/Params.h"
#include "db/Session.h"
#include "forms/U_ExpedicaoLogin.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "shipping/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "support/FakeDocumentManager.h"
#include "support/RegistroFalso.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <libpq-fe.h>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

QString n(double v) { return QString::number(v, 'f', 0); }

using Construtor = TF_AdicionaPedidoRomaneio;

class MontagemRomaneioTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 990;
        mundo(empresa++, {{"filtro_digitacao_pedido", "R"}, {"utiliza_ordem_entrega", 0}, {"frete_padrao", "1"}},
              {{"permite_gerar_rom_tela_pedido", 1}});
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva.config_korva)"_s);
        ownerExec(u"UPDATE korva.config_korva SET gerar_romaneio_pedido = 1"_s);
    }

    // A closed order with one item, ready for a load list.
    double disponivel(const Campos& campos = {})
    {
        const double p = pedido(campos);
        item(p);
        return p;
    }

    // "&Gerar Romaneio" on the list (searched when localizar), the builder driven.
    void noConstrutor(const std::function<void(Construtor&)>& drive, bool localizar = false)
    {
        abre();
        if (localizar)
            localiza();
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* b = qobject_cast<Construtor*>(w);
            EXPECT_NE(b, nullptr) << w->metaObject()->className();
            try {
                if (b)
                    drive(*b);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the drive raised: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "the drive raised";
            }
            return int(ui::Ok);
        });
        tela->B_Carregamento->click();
        dialogs.verify();
    }

    static std::vector<double> chaves(db::Query& q)
    {
        std::vector<double> r;
        for (int i = 0; q.active() && i < q.recordCount(); ++i)
            r.push_back(q.fieldByName(u"SEQUENCIAL_PEDIDO"_s).valueAt(i).toDouble());
        return r;
    }

    // Ctrl+click on the orders' rows of the grid.
    static void seleciona(ui::DBGrid* grid, db::Query& q, const std::vector<double>& pedidos)
    {
        grid->clearSelectedRows();
        for (double p : pedidos) {
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, p)) << p;
            grid->setCurrentRowSelected(true);
        }
    }

    // ">" on the orders, answering the new-load-list question.
    void adiciona(Construtor& b, const std::vector<double>& pedidos, bool novo = true)
    {
        seleciona(b.DBGrid1, b.Q_Pedidos, pedidos);
        test::ScriptedDialogs d;
        if (!b.Q_Pedido_Romaneio.active())
            d.expectMessage(u"Deseja gerar um novo romaneio? "_s, novo ? ui::Yes : ui::No);
        b.b_Adiciona->click();
        d.verify();
    }

    QString posicoes(const QString& romaneio)
    {
        return scalar(u"SELECT string_agg(concat(numero_pedido, ':', ordem_carregamento), ',' ORDER BY numero_pedido) "
                      "FROM korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(romaneio));
    }

    // A second connection of the same user.
    void outraConexao(const QString& sql)
    {
        auto c = database().connect();
        PGresult* r = PQexec(c.get(), sql.toUtf8().constData());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << PQerrorMessage(c.get());
        PQclear(r);
    }

    // A load list of another user or of the past, with its orders.
    double romaneio(const Campos& campos = {})
    {
        const double r = id();
        insereLinha(session(), u"korva_ven.romaneio"_s,
                    Campos{{"sequencial_romaneio", r}, {"codigo_empresa", m_empresa}, {"expedido", 0},
                           {"data", QDateTime(QDate(2026, 3, 10), QTime(8, 0))}, {"sequencial_regiao_venda", regiao},
                           {"usuario_visto", test::testUser().toUpper()}}
                        + campos);
        return r;
    }
};

// The ten conditions of the available list, with and without the order list's hand-over.
TEST_F(MontagemRomaneioTest, TheAvailableListKeepsOnlyClosedFreeOrdersOfTheScopeAndPeriod)
{
    const double noRomaneio = romaneio();
    struct Caso {
        const char* caso;
        Campos campos;
        bool comItem;
        bool listado;
    };
    const std::vector<Caso> casos = {
        {"closed and free", {}, true, true},
        {"in a load list", {{"sequencial_romaneio", noRomaneio}}, true, false},
        {"cancelled", {{"situacao", "C"}}, true, false},
        {"refused", {{"situacao", "R"}}, true, false},
        {"open for editing", {{"fechado", 0}}, true, false},
        {"registry not enabled", {{"situacao_sintegra", "N"}}, true, false},
        {"registry blocked", {{"situacao_sintegra", "B"}}, true, false},
        {"without items", {}, false, false},
        {"emitted last month", {{"data_emissao", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}}, true, false},
        {"typed by another user", {{"usuario_digitacao", "OUTRO"}}, true, true},
    };
    std::vector<double> esperados;
    std::vector<std::pair<const char*, double>> pedidos;
    for (const Caso& c : casos) {
        const double p = c.comItem ? disponivel(c.campos) : pedido(c.campos);
        pedidos.emplace_back(c.caso, p);
        if (c.listado)
            esperados.push_back(p);
    }
    // Below the agent's minimum, but the customer has one charge species only.
    exec(u"UPDATE korva_fin.especie_cobranca_repres SET pedido_minimo = 1000 WHERE codigo_representante = %1"_s.arg(n(agente)));
    const double abaixo = disponivel();
    {
        SCOPED_TRACE("below the minimum");
        noConstrutor([&](Construtor& b) { EXPECT_EQ(chaves(b.Q_Pedidos), std::vector<double>{}); });
    }
    insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                {{"codigo_cliente", cliente}, {"id_especie_cobranca", especie}});
    esperados.push_back(abaixo);
    noConstrutor([&](Construtor& b) {
        EXPECT_EQ(chaves(b.Q_Pedidos), esperados);
        EXPECT_TRUE(b.b_Adiciona->isEnabled());
        EXPECT_EQ(b.windowTitle(), u"Adiciona Pedido ao Romaneio"_s);
        // The own-orders box leaves the other typist's order out.
        b.chkMeusPedidos->click();
        std::vector<double> meus = esperados;
        std::erase(meus, pedidos.back().second);
        EXPECT_EQ(chaves(b.Q_Pedidos), meus);
    });
}

// Key 2 handed over: the focused order only, whatever its emission date;
// the delivery-date filter drops the hand-over, the own-orders box restores it.
TEST_F(MontagemRomaneioTest, TheHandOverShowsTheListsOrderAndTheDateFilterDropsIt)
{
    const double antigo = disponivel({{"data_emissao", QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
                                      {"data_entrega", QDateTime(QDate(2026, 3, 5), QTime(0, 0))}});
    const double hoje = disponivel({{"data_entrega", QDateTime(QDate(2026, 3, 11), QTime(0, 0))}});
    exec(u"DELETE FROM korva.clausula_in WHERE chave = 2"_s);
    abre();
    tela->cbPeriodo->setCurrentIndex(4); // this month
    localiza();
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, antigo));
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto& b = *qobject_cast<Construtor*>(w);
        EXPECT_EQ(chaves(b.Q_Pedidos), std::vector<double>{antigo});
        b.CHK_FiltroData->click();
        b.EDT_DataInicial->setDate(QDate(2026, 3, 11));
        b.EDT_DataFinal->setDate(QDate(2026, 3, 11));
        b.B_Filtrar->click();
        EXPECT_EQ(chaves(b.Q_Pedidos), std::vector<double>{hoje});
        b.chkMeusPedidos->click();
        EXPECT_EQ(chaves(b.Q_Pedidos), std::vector<double>{antigo});
        return int(ui::Ok);
    });
    tela->B_Carregamento->click();
    dialogs.verify();
}

// VALOR_TOTAL by the unit rule, QTDE_MARCHANT, and two title clicks keeping one ORDER BY.
TEST_F(MontagemRomaneioTest, ValuesMarchantCountAndTitleSorting)
{
    exec(u"UPDATE korva_ven.produto SET codigo_unidade_peso = 'KG' WHERE sequencial_produto = %1"_s.arg(n(produto)));
    const Campos entrega{{"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}};
    const double pesado = pedido(entrega);
    // The line's gross weight is not the order's: the average weight (the
    // product's 1.25 kg) values and weighs it, as the order list does.
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 1.25 WHERE sequencial_produto = %1"_s.arg(n(produto)));
    item(pesado, {{"tipo_unidade_medida", "U"}, {"quantidade", 2}, {"peso_bruto", 1.5}, {"valor_unitario", 10}});
    const double unidade = pedido(entrega);
    item(unidade, {{"tipo_unidade_medida", "P"}, {"quantidade", 3}, {"valor_unitario", 2.5}});
    // A marchant agent selling to its own entity.
    const double tipo = id();
    insereLinha(session(), u"korva_fin.tipo_comissao"_s, {{"id_tipo_comissao", tipo}, {"composicao", "R"}});
    exec(u"UPDATE korva_fin.representante SET id_tipo_comissao = %1 WHERE codigo_representante = %2"_s.arg(n(tipo), n(agente)));
    exec(u"UPDATE korva_fin.representante SET id_entidade = %1 WHERE codigo_representante = %2"_s.arg(n(cliente), n(agente)));
    noConstrutor([&](Construtor& b) {
        db::Query& q = b.Q_Pedidos;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, pesado));
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_TOTAL"_s).asFloat(), 25.0);
        EXPECT_EQ(q.fieldByName(u"QTDE_MARCHANT"_s).asInteger(), 2);
        EXPECT_EQ(q.fieldByName(u"DESCRICAO_COMPOSICAO"_s).asString(), u"Repasse"_s);
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, unidade));
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_TOTAL"_s).asFloat(), 7.5);
        b.CliqueTitulo(b.DBGrid1, 3);
        b.CliqueTitulo(b.DBGrid1, 3);
        EXPECT_EQ(q.sqlText().count(u"ORDER BY \""_s), 1) << q.sqlText().toStdString();
        EXPECT_EQ(chaves(q), (std::vector<double>{unidade, pesado}));
        // Value and weight read alike in both lists.
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, pesado));
        EXPECT_EQ(q.fieldByName(u"VALOR_TOTAL"_s).displayText(), u"25,00"_s);
        EXPECT_EQ(q.fieldByName(u"PESO_TOTAL_PEDIDO"_s).displayText(), u"2,500"_s);

    });
}

// The arrows on a new load list: positions, removal, invoiced refusal, the
// emptied load list deleted.
TEST_F(MontagemRomaneioTest, ArrowsAttachRenumberAndGiveOrdersBack)
{
    const double a = disponivel(), b1 = disponivel(), c = disponivel();
    QString numero;
    noConstrutor([&](Construtor& b) {
        adiciona(b, {c, a});
        numero = b.sequencial_romaneio;
        ASSERT_FALSE(numero.isEmpty());
        EXPECT_EQ(b.gbRomaneio->title(), u" Romaneio Número - "_s + numero);
        EXPECT_EQ(posicoes(numero), u"%1:1,%2:2"_s.arg(n(a), n(c)));
        EXPECT_FALSE(b.B_Sair->isEnabled());
        EXPECT_TRUE(b.b_enviar->isEnabled());
        EXPECT_EQ(b.Label4->text(), u"2"_s);
        // Not shipped yet, the load list weighs what its orders will carry
        // (ten kilograms at 2,00 each).
        EXPECT_EQ(b.Label5->text(), u"20,000 KG"_s);
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, a));
        EXPECT_EQ(b.Q_Pedido_Romaneio.fieldByName(u"VALOR_TOTAL"_s).displayText(), u"20,00"_s);
        EXPECT_EQ(b.Q_Pedido_Romaneio.fieldByName(u"PESO_TOTAL_PEDIDO"_s).displayText(), u"10,000"_s);
        EXPECT_EQ(chaves(b.Q_Pedidos), std::vector<double>{b1});
        EXPECT_EQ(scalar(u"SELECT concat(usuario_visto, ':', expedido, ':', codigo_modalidade_frete) FROM "
                         "korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)),
                  test::testUser().toUpper() + u":0:1"_s);
        EXPECT_EQ(scalar(u"SELECT usuario_inclusao_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(a))),
                  test::testUser().toUpper());
        // ">>" onto the load list on screen appends after the highest position.
        b.b_Adiciona_Todos->click();
        EXPECT_EQ(posicoes(numero), u"%1:1,%2:3,%3:2"_s.arg(n(a), n(b1), n(c)));
        // The down arrow on the first, the up arrow disabled on position 1.
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, a));
        EXPECT_FALSE(b.b_Sobe->isEnabled());
        b.b_Desce->click();
        EXPECT_EQ(posicoes(numero), u"%1:2,%2:3,%3:1"_s.arg(n(a), n(b1), n(c)));
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, b1));
        EXPECT_FALSE(b.b_Desce->isEnabled());
        // Invoiced by someone else meanwhile: nothing is removed.
        outraConexao(u"UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = %1"_s.arg(n(c)));
        seleciona(b.DBGrid2, b.Q_Pedido_Romaneio, {a, c});
        {
            test::ScriptedDialogs d;
            d.expectMessage(u"Operação não Permitida! O Pedido (%1), está Faturado!"_s.arg(n(c)), ui::Ok,
                            ui::MsgType::Error);
            b.b_Remove->click();
            d.verify();
        }
        EXPECT_EQ(posicoes(numero), u"%1:2,%2:3,%3:1"_s.arg(n(a), n(b1), n(c)));
        exec(u"UPDATE korva_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = %1"_s.arg(n(c)));
        seleciona(b.DBGrid2, b.Q_Pedido_Romaneio, {a});
        b.b_Remove->click();
        EXPECT_EQ(posicoes(numero), u"%1:2,%2:1"_s.arg(n(b1), n(c)));
        b.b_Remove_Todos->click();
        EXPECT_EQ(posicoes(numero), QString());
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)), u"0"_s);
        EXPECT_TRUE(b.B_Sair->isEnabled());
        EXPECT_EQ(b.gbRomaneio->title(), u"Romaneio"_s);
    });
}

// Two users attaching one order: the one who comes second is told and the
// rest of the selection is attached.
TEST_F(MontagemRomaneioTest, AnOrderTakenByAnotherUserMeanwhileIsSkipped)
{
    const double outro = romaneio();
    const double a = disponivel(), tomado = disponivel();
    noConstrutor([&](Construtor& b) {
        outraConexao(u"UPDATE korva_ven.pedido SET sequencial_romaneio = %1 WHERE sequencial_pedido = %2"_s.arg(
            n(outro), n(tomado)));
        seleciona(b.DBGrid1, b.Q_Pedidos, {a, tomado});
        test::ScriptedDialogs d;
        d.expectMessage(u"Deseja gerar um novo romaneio? "_s, ui::Yes);
        d.expectMessage(u"O pedido %1 já está em outro romaneio e não foi incluído neste."_s.arg(n(tomado)), ui::Ok,
                        ui::MsgType::Information);
        b.b_Adiciona->click();
        d.verify();
        EXPECT_EQ(chaves(b.Q_Pedido_Romaneio), std::vector<double>{a});
        EXPECT_EQ(scalar(u"SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(tomado))),
                  n(outro));
        b.b_Remove_Todos->click();
    });
}

// Marchant orders travel alone; a shipped batch locks "<" and "<<".
TEST_F(MontagemRomaneioTest, MarchantOrdersAndShippedBatches)
{
    const double tipo = id();
    insereLinha(session(), u"korva_fin.tipo_comissao"_s, {{"id_tipo_comissao", tipo}, {"composicao", "R"}});
    const double entidade = id();
    insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", entidade}, {"nome", "Marchant"}});
    const double marchant = id();
    insereLinha(session(), u"korva_fin.representante"_s,
                {{"codigo_representante", marchant}, {"id_entidade", entidade}, {"id_tipo_comissao", tipo}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", marchant}, {"id_especie_cobranca", especie}});
    const double proprio = id();
    insereLinha(session(), u"korva_fin.cliente"_s,
                {{"codigo_cliente", proprio}, {"id_entidade", entidade}, {"razao_social", "Marchant"},
                 {"id_situacao_cliente", scalar(u"SELECT id_situacao_cliente FROM korva_fin.cliente WHERE codigo_cliente = %1"_s.arg(n(cliente))).toDouble()}});
    const Campos doMarchant{{"codigo_representante", marchant}, {"codigo_cliente", proprio},
                            {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}};
    const double m1 = disponivel(doMarchant);
    const double m2 = disponivel(doMarchant);
    const double normal = disponivel();
    const QString aviso = u" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! "_s;
    noConstrutor([&](Construtor& b) {
        seleciona(b.DBGrid1, b.Q_Pedidos, {m1, m2});
        {
            test::ScriptedDialogs d;
            d.expectMessage(aviso, ui::Ok, ui::MsgType::Error);
            b.b_Adiciona->click();
            d.verify();
        }
        EXPECT_FALSE(b.Q_Pedido_Romaneio.active());
        seleciona(b.DBGrid1, b.Q_Pedidos, {m1, normal});
        {
            test::ScriptedDialogs d;
            d.expectMessage(u" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! "
                            "Os pedidos: %1, não serão incluidos no romaneio!"_s.arg(n(m1)),
                            ui::Ok, ui::MsgType::Information);
            d.expectMessage(u"Deseja gerar um novo romaneio? "_s, ui::Yes);
            b.b_Adiciona->click();
            d.verify();
        }
        EXPECT_EQ(chaves(b.Q_Pedido_Romaneio), std::vector<double>{normal});
        EXPECT_TRUE(b.b_Remove_Todos->isEnabled());
        insereLinha(session(), u"korva_ven.item_pedido_lote"_s,
                    {{"id_item_pedido_lote", id()},
                     {"sequencial_item_pedido",
                      scalar(u"SELECT sequencial_item_pedido FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(n(normal))).toDouble()}});
        b.b_Sobe->click();
        b.Q_Pedido_Romaneio.close();
        b.Q_Pedido_Romaneio.open();
        EXPECT_FALSE(b.b_Remove->isEnabled());
        EXPECT_FALSE(b.b_Remove_Todos->isEnabled());
        exec(u"DELETE FROM korva_ven.item_pedido_lote"_s);
        b.Q_Pedido_Romaneio.close();
        b.Q_Pedido_Romaneio.open();
        b.b_Remove_Todos->click();
        // One marchant order alone gets a load list of its own.
        adiciona(b, {m1});
        EXPECT_EQ(chaves(b.Q_Pedido_Romaneio), std::vector<double>{m1});
        seleciona(b.DBGrid1, b.Q_Pedidos, {normal});
        test::ScriptedDialogs d;
        d.expectMessage(u"O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "_s, ui::Ok,
                        ui::MsgType::Information);
        b.b_Adiciona->click();
        d.verify();
        b.b_Remove_Todos->click();
    });
}

// Sending: no sales-parameters row refuses and keeps everything; with the
// delivery order the positions are reversed; closing answered No gives back.
TEST_F(MontagemRomaneioTest, SendingReversesThePositionsAndClosingGivesBack)
{
    const double a = disponivel(), b1 = disponivel(), c = disponivel();
    exec(u"UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = %1"_s.arg(n(categoria)));
    QString numero;
    noConstrutor([&](Construtor& b) {
        adiciona(b, {a, b1, c});
        numero = b.sequencial_romaneio;
        exec(u"CREATE TEMP TABLE parametros_guardados AS SELECT * FROM korva_ven.parametros WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        {
            test::ScriptedDialogs d;
            d.expectMessage(u"É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "_s,
                            ui::Ok, ui::MsgType::Warning);
            b.b_enviar->click();
            d.verify();
        }
        EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)), u"0"_s);
        EXPECT_TRUE(b.b_enviar->isEnabled());
        exec(u"INSERT INTO korva_ven.parametros SELECT * FROM parametros_guardados"_s);
        exec(u"UPDATE korva_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        b.Edit1->setText(u"Doca 3"_s);
        b.b_enviar->click();
        EXPECT_EQ(posicoes(numero), u"%1:3,%2:2,%3:1"_s.arg(n(a), n(b1), n(c)));
        EXPECT_EQ(scalar(u"SELECT concat(expedido, ':', observacoes) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)),
                  u"1:Doca 3"_s);
        EXPECT_FALSE(b.Q_Pedido_Romaneio.active());
        EXPECT_TRUE(b.B_Sair->isEnabled());
        // A new load list, then closed answering No.
        const double d1 = disponivel();
        b.Q_Pedidos.close();
        b.Q_Pedidos.open();
        adiciona(b, {d1});
        const QString outro = b.sequencial_romaneio;
        test::ScriptedDialogs d;
        d.expectMessage(u"Deseja enviar o romaneio gerado para expedição ?"_s, ui::No);
        b.close();
        d.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(outro)), u"0"_s);
        EXPECT_EQ(scalar(u"SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(d1))), QString());
    });
}

// A load list the builder makes of two orders is open, a plain shipment from
// the plant: once shipped, the invoicing screen's " Romaneio " tab lists it
// among the load lists not invoiced.
TEST_F(MontagemRomaneioTest, TheBuiltLoadListIsOpenAndListedForInvoicing)
{
    const double a = disponivel(), b1 = disponivel();
    exec(u"UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = %1"_s.arg(n(categoria)));
    exec(u"UPDATE korva_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    QString numero;
    noConstrutor([&](Construtor& b) {
        adiciona(b, {a, b1});
        numero = b.sequencial_romaneio;
        b.b_enviar->click();
    });
    ASSERT_FALSE(numero.isEmpty());
    // Open, shipped from the plant, no export and no transshipment.
    EXPECT_EQ(scalar(u"SELECT concat_ws(':', situacao, expedido, local_expedicao, exportacao, possui_romaneio_transbordo) "
                     "FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)),
              u"A:1:L:0:0"_s);
    // What shipping writes: the quantities to invoice.
    exec(u"UPDATE korva_ven.item_pedido SET quantidade_faturar = quantidade WHERE sequencial_pedido IN (%1, %2)"_s.arg(n(a), n(b1)));
    db::Params p;
    p.add(u"codigo_empresa"_s).setAsFloat(m_empresa);
    const db::Result r = session().exec(faturamento_sql::romaneiosNaoFaturados(), p);
    QStringList listados;
    for (int i = 0; i < r.rows(); ++i)
        listados << r.text(i, 1) + u':' + r.text(i, 3) + u':' + r.text(i, 6);
    EXPECT_TRUE(listados.contains(numero + u":2:P"_s)) << listados.join(u' ').toStdString();
}

// Sending refuses mixed freight modalities and, after the registry check
// shown, a customer blocked in its history (named once per order); nothing is sent.
TEST_F(MontagemRomaneioTest, SendingRefusesMixedFreightAndABlockedCustomer)
{
    exec(u"UPDATE korva_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const double a = disponivel({{"codigo_modalidade_frete", 1}}), b1 = disponivel({{"codigo_modalidade_frete", 2}});
    insereLinha(session(), u"korva_fin.historico_bloqueio_cliente"_s,
                {{"id_historico_bloqueio", id()}, {"codigo_cliente", cliente},
                 {"data", QDateTime(QDate(2026, 3, 1), QTime(8, 0))}, {"tipo", u"B"_s}});
    noConstrutor([&](Construtor& b) {
        adiciona(b, {a, b1});
        const QString numero = b.sequencial_romaneio;
        {
            test::ScriptedDialogs d;
            d.expectMessage(u"Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
                            "Frete diferentes. Verifique!"_s,
                            ui::Ok, ui::MsgType::Warning);
            b.b_enviar->click();
            d.verify();
        }
        exec(u"UPDATE korva_ven.pedido SET codigo_modalidade_frete = 1 WHERE sequencial_romaneio = %1"_s.arg(numero));
        {
            test::ScriptedDialogs d;
            d.expectModalDriven([](QWidget* w) {
                for (int i = 0; i < 50; ++i)
                    QCoreApplication::processEvents();
                w->close();
            });
            d.expectMessage(u"OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). \r%2\r%2\r"_s.arg(numero, n(cliente)),
                            ui::Ok, ui::MsgType::Error);
            b.b_enviar->click();
            d.verify();
        }
        EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)), u"0"_s);
        EXPECT_TRUE(b.b_enviar->isEnabled());
        b.b_Remove_Todos->click();
    });
}

// A customer the registry could not check: the question answered Yes, the
// user's right and the shipping login release the load list.
TEST_F(MontagemRomaneioTest, AnUncheckedCustomerIsReleasedWithTheRightAndTheLogin)
{
    test::RegistroFalso registro;
    registro.inicia();
    insereLinha(session(), u"korva_nfe.parametros"_s, {{"codigo_empresa", m_empresa}});
    exec(registro.sqlEmpresa(m_empresa));
    exec(u"UPDATE korva_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE username = '%1'"_s.arg(
        test::testUser().toUpper()));
    registro.manager->enqueue(test::FakeDocumentManager::Reply{500, "erro", 0});
    const double a = disponivel();
    noConstrutor([&](Construtor& b) {
        adiciona(b, {a});
        const QString numero = b.sequencial_romaneio;
        test::ScriptedDialogs d;
        d.expectModalDriven([](QWidget* w) {
            auto* t = static_cast<TF_FaturamentoConsultaClienteSefaz*>(w);
            for (int i = 0; i < 50 && !t->redtResultado->toPlainText().endsWith(u"+------------+"_s); ++i)
                QCoreApplication::processEvents();
            t->close();
        });
        d.expectMessage(u"Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
                        "Expedição?"_s,
                        ui::Yes, ui::MsgType::Confirmation);
        d.expectModalDriven([](QWidget* w) {
            auto* l = static_cast<TF_ExpedicaoLogin*>(w);
            l->Senha->setText(test::testPassword());
            test::UiDriver::pressButton(l->B_OK);
        });
        b.b_enviar->click();
        d.verify();
        EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(numero)), u"1"_s);
        EXPECT_EQ(scalar(u"SELECT situacao_sefaz_expedicao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(a))),
                  u"N"_s);
    });
    EXPECT_EQ(registro.manager->requestCount(), 1);
    registro.encerra();
}

// "Romaneio" reopens one of the user's unsent load lists, unless its orders
// are with the route planner and the user lacks the right.
TEST_F(MontagemRomaneioTest, RomaneioReopensAnUnsentLoadListUnlessTheRoutePlannerHasIt)
{
    exec(u"UPDATE korva_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const double livre = romaneio(), roteirizado = romaneio();
    const double pLivre = pedido({{"sequencial_romaneio", livre}, {"ordem_carregamento", 1}});
    item(pLivre);
    const double pRoteirizado = pedido({{"sequencial_romaneio", roteirizado}, {"ordem_carregamento", 1}});
    insereLinha(session(), u"korva_ven.pedido_integracao"_s,
                {{"id_pedido_integracao", id()}, {"sequencial_pedido", pRoteirizado}, {"integracao", "PATHFIND"},
                 {"situacao_integracao", "E"}});
    noConstrutor([&](Construtor& b) {
        ASSERT_TRUE(b.b_Romaneio->isVisible() && b.b_Romaneio->isEnabled());
        const auto escolhe = [](test::ScriptedDialogs& d, double numero) {
            d.expectModal([numero](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), numero));
                return int(QDialog::Accepted);
            });
        };
        {
            test::ScriptedDialogs d;
            escolhe(d, roteirizado);
            d.expectMessage(u"Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado "
                            "no Pathfind! Verifique!"_s,
                            ui::Ok, ui::MsgType::Warning);
            b.b_Romaneio->click();
            d.verify();
        }
        EXPECT_FALSE(b.Q_Pedido_Romaneio.active());
        {
            test::ScriptedDialogs d;
            escolhe(d, livre);
            b.b_Romaneio->click();
            d.verify();
        }
        EXPECT_EQ(chaves(b.Q_Pedido_Romaneio), std::vector<double>{pLivre});
        EXPECT_EQ(b.gbRomaneio->title(), u" Romaneio Número - "_s + n(livre));
        EXPECT_FALSE(b.existe_romaneio);
        EXPECT_TRUE(b.b_enviar->isEnabled());
        EXPECT_FALSE(b.B_Sair->isEnabled());
        EXPECT_TRUE(b.b_Remove_Todos->isEnabled());
        b.b_Remove_Todos->click();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(n(livre))), u"0"_s);
    });
}

// A load list the builder reopened free and another workstation sent to the
// route planner meanwhile: the database refuses the builder's removal and its
// arrow without the right, with the builder's text, and nothing moves; with
// the right both go through.
TEST_F(MontagemRomaneioTest, ALoadListSentToTheRoutePlannerMeanwhileKeepsItsCargoWithoutTheRight)
{
    exec(u"UPDATE korva_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const double r = romaneio();
    const double a = pedido({{"sequencial_romaneio", r}, {"ordem_carregamento", 1}});
    item(a);
    const double c = pedido({{"sequencial_romaneio", r}, {"ordem_carregamento", 2}});
    item(c);
    const QString semDireito = u"Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
                               "integrado no Pathfind! Verifique!"_s;
    noConstrutor([&](Construtor& b) {
        {
            test::ScriptedDialogs d;
            d.expectModal([r](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), r));
                return int(QDialog::Accepted);
            });
            b.b_Romaneio->click();
            d.verify();
        }
        ASSERT_EQ(chaves(b.Q_Pedido_Romaneio), (std::vector<double>{a, c}));
        outraConexao(u"INSERT INTO korva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, "
                     "situacao_integracao) VALUES (%1, %2, 'E')"_s.arg(n(id()), n(a)));
        const QString antes = u"%1:1,%2:2"_s.arg(n(a), n(c));
        ASSERT_TRUE(b.b_Remove_Todos->isEnabled());
        // The error as the application's handler gets it.
        QStringList erros;
        const ui::ExceptionHandler handlerAntes = ui::exceptionHandler();
        ui::setExceptionHandler([&erros](std::exception_ptr e) { erros.append(ui::exceptionText(e)); });
        const auto voltaHandler = qScopeGuard([&handlerAntes] { ui::setExceptionHandler(handlerAntes); });
        b.b_Remove_Todos->click();
        EXPECT_EQ(erros, QStringList{semDireito});
        EXPECT_EQ(posicoes(n(r)), antes);
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, a));
        ASSERT_TRUE(b.b_Desce->isEnabled());
        b.b_Desce->click();
        EXPECT_EQ(erros, (QStringList{semDireito, semDireito}));
        EXPECT_EQ(posicoes(n(r)), antes);
        exec(u"UPDATE korva_rh.funcionario SET permite_alterar_rom_integrado = 1 WHERE username = '%1'"_s.arg(
            test::testUser().toUpper()));
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, a));
        b.b_Desce->click();
        EXPECT_EQ(posicoes(n(r)), u"%1:2,%2:1"_s.arg(n(a), n(c)));
        b.b_Remove_Todos->click();
        EXPECT_EQ(posicoes(n(r)), QString());
        EXPECT_EQ(erros.size(), 2);
    });
}

// The dialog of open load lists: sealed after the search, 91 days, the team
// creator rule, the close box; then the variant's shared positions.
TEST_F(MontagemRomaneioTest, ChoosingAnOpenLoadListAndTheVariantsSharedPosition)
{
    exec(u"UPDATE korva_ven.parametros SET utiliza_ordem_carregamento = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    insereLinha(session(), u"korva_fin.regiao_usuario"_s,
                {{"username", test::testUser().toUpper()}, {"sequencial_regiao_venda", regiao}});
    const double aberto = romaneio();
    for (int i = 1; i <= 4; ++i)
        pedido({{"sequencial_romaneio", aberto}, {"ordem_carregamento", i}});
    const double antigo = romaneio({{"data", QDateTime(QDate(2025, 12, 10), QTime(8, 0))}});
    const double lacrado = romaneio();
    const double x = disponivel(), y = disponivel(), z = disponivel();
    struct Caso {
        const char* caso;
        double numero;
        bool lacrarAntes;
        bool aceito;
    };
    for (const Caso& c : {Caso{"91 days old", antigo, false, false}, Caso{"sealed after the search", lacrado, true, false}}) {
        SCOPED_TRACE(c.caso);
        TF_DigitacaoPedidoSelecionaRomaneio dialogo;
        dialogo.NumEdit1->SetValue(c.numero);
        if (c.lacrarAntes)
            outraConexao(u"UPDATE korva_ven.romaneio SET numero_lacre = 'L1' WHERE sequencial_romaneio = %1"_s.arg(n(c.numero)));
        test::ScriptedDialogs d;
        d.expectMessage(u"Atenção! Romaneio não encontrado."_s, ui::Ok, ui::MsgType::Information);
        dialogo.show();
        dialogo.B_Sair->click();
        d.verify();
        EXPECT_TRUE(dialogo.isVisible());
    }
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc cancels" : "the close box cancels");
        TF_DigitacaoPedidoSelecionaRomaneio dialogo;
        dialogo.show();
        if (esc)
            test::UiDriver::press(Qt::Key_Escape, &dialogo);
        else
            dialogo.close();
        EXPECT_TRUE(dialogo.cancela);
    }
    {
        SCOPED_TRACE("team mode: the creator in none of the orders' teams");
        EXPECT_EQ(scalar(u"SELECT count(*) FROM ("_s + TF_DigitacaoPedidoSelecionaRomaneio::Candidatos(u"E"_s)
                         + u") c WHERE c.\"Romaneio\" = %1"_s.arg(n(aberto))),
                  u"0"_s);
    }
    noConstrutor([&](Construtor& b) {
        EXPECT_NE(qobject_cast<TF_AdicionaPedidoRomaneioCarregamento*>(&b), nullptr);
        EXPECT_EQ(b.windowTitle(), u"-"_s);
        EXPECT_FALSE(b.chkMeusPedidos->isVisible());
        seleciona(b.DBGrid1, b.Q_Pedidos, {x, y, z});
        test::ScriptedDialogs d;
        d.expectMessage(u"Deseja gerar um novo romaneio? "_s, ui::No);
        d.expectModal([&](QWidget* w) {
            auto& s = *qobject_cast<TF_DigitacaoPedidoSelecionaRomaneio*>(w);
            s.NumEdit1->SetValue(aberto);
            s.B_Sair->click();
            return int(ui::Ok);
        });
        b.b_Adiciona->click();
        d.verify();
        EXPECT_EQ(b.sequencial_romaneio, n(aberto));
        EXPECT_EQ(scalar(u"SELECT string_agg(ordem_carregamento::text, ',' ORDER BY sequencial_pedido) FROM "
                         "korva_ven.pedido WHERE sequencial_pedido IN (%1, %2, %3)"_s.arg(n(x), n(y), n(z))),
                  u"7,7,7"_s);
        // The up arrow on a shared position: it swaps with position 4, the others stay shared.
        ASSERT_TRUE(b.Q_Pedido_Romaneio.locate(u"SEQUENCIAL_PEDIDO"_s, y));
        b.b_Sobe->click();
        EXPECT_EQ(scalar(u"SELECT string_agg(ordem_carregamento::text, ',' ORDER BY sequencial_pedido) FROM "
                         "korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(n(aberto))),
                  u"1,2,3,7,7,4,7"_s);
        // Closing is refused while the load list is on screen.
        b.close();
        EXPECT_TRUE(b.isVisible());
        b.b_Remove_Todos->click();
    });
}

// Two users moving orders of one load list: 1..n without gap or twin.
TEST_F(MontagemRomaneioTest, PositionMovesOfTwoConnectionsKeepTheSequence)
{
    const double r = romaneio();
    std::vector<double> pedidos;
    for (int i = 1; i <= 6; ++i)
        pedidos.push_back(pedido({{"sequencial_romaneio", r}, {"ordem_carregamento", i}}));
    auto c1 = database().connect();
    auto c2 = database().connect();
    for (int rodada = 0; rodada < 20; ++rodada) {
        const QString sobe = u"SELECT korva_ven.pkg_pedido__adianta_ordem_carregamento(%1, %2)"_s.arg(n(r), n(pedidos[rodada % 6]));
        const QString desce = u"SELECT korva_ven.pkg_pedido__retarda_ordem_carregamento(%1, %2)"_s.arg(n(r), n(pedidos[(rodada * 5) % 6]));
        PQsendQuery(c1.get(), sobe.toUtf8().constData());
        PQsendQuery(c2.get(), desce.toUtf8().constData());
        for (PGconn* c : {c1.get(), c2.get()})
            while (PGresult* res = PQgetResult(c)) {
                EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK) << PQerrorMessage(c);
                PQclear(res);
            }
    }
    EXPECT_EQ(scalar(u"SELECT string_agg(ordem_carregamento::text, ',' ORDER BY ordem_carregamento) FROM "
                     "korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(n(r))),
              u"1,2,3,4,5,6"_s);
}

} // namespace
