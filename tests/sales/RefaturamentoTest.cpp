#include "Pedidos.h"

#include "db/Session.h"

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace teste_refaturamento {

const QString kLink = u"Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! "_s;

// An occurrence report of Cliente's order, re-invoiced from the header that
// "&Altera" opens on an order of the list in re-invoicing: products A (by the
// kilo), B (units), C (nothing left to owe), D (already on the order) and E
// (destined to another customer).
class RefaturamentoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 1100;
        mundo(empresa++);
        for (const char* codigo : {"A", "B", "C", "D", "E"}) {
            const double p = id();
            insereLinha(session(), u"korva_ven.produto"_s,
                        {{"sequencial_produto", p}, {"codigo_produto", codigo}, {"descricao", codigo},
                         {"codigo_unidade_medida", "KG"}, {"permite_carregar_producao_dia", 1}});
            produtos[codigo] = p;
        }
        origem = pedido({{"situacao", "F"}});
        transportadora = id();
        insereLinha(session(), u"korva_ven.transportadora"_s,
                    {{"sequencial_transportadora", transportadora}, {"razao_social", "Transportes"}});
        outroCliente = id();
        boletim = id();
        insereLinha(session(), u"korva_ven.boletim_ocorrencia_dev"_s,
                    {{"id_boletim_ocorrencia_dev", boletim}, {"codigo_empresa", m_empresa}, {"sequencial_pedido", origem},
                     {"refaturamento", 1}, {"pendente_refaturamento", 1}, {"uf_placa", "MS"},
                     {"placa_veiculo", "ABC1D23"}, {"placa_carreta", "AB1234"}, {"numero_lacre", "L-1"},
                     {"sequencial_transportadora", transportadora}});
        // What came back of each product: quantity, weight, unit and price.
        struct Linha {
            const char* produto;
            const char* unidade;
            double quantidade, peso, preco;
            QVariant destino;
        };
        const Linha linhas[] = {{"A", "P", 4, 8, 10, {}},
                                {"B", "U", 3, 6, 5, cliente},
                                {"C", "P", 0, 0, 10, {}},
                                {"D", "P", 2, 2, 10, {}},
                                {"E", "P", 1, 1, 10, outroCliente}};
        for (const Linha& l : linhas) {
            const double i = item(origem, {{"sequencial_produto", produtos[l.produto]}, {"tipo_unidade_medida", l.unidade},
                                           {"quantidade", l.unidade == QLatin1String("P") ? l.peso : l.quantidade},
                                           {"valor_unitario", l.preco}, {"valor_unitario_tabela", l.preco}, {"expedido", 1},
                                           {"modo_embarque", modoOrigem}});
            fontes[l.produto] = i;
            insereLinha(session(), u"korva_ven.boletim_ocorrencia_dev_item"_s,
                        {{"id_boletim_ocorrencia_dev_item", id()}, {"id_boletim_ocorrencia_dev", boletim},
                         {"sequencial_item_pedido", i}, {"sequencial_produto", produtos[l.produto]},
                         {"quantidade", l.quantidade}, {"peso", l.peso}, {"valor_unitario", l.preco},
                         {"codigo_unidade_medida", l.unidade == QLatin1String("P") ? "KG" : "UN"},
                         {"cliente_destino_refaturamento", l.destino}});
        }
        contexto.idBoletimOcorrencia = boletim;
        contexto.veiculo = {u"MS"_s, u"ABC1D23"_s, u"AB1234"_s, {}, u"L-1"_s, transportadora, {}};
    }

    static QString n(double v) { return QString::number(v, 'f', 0); }

    // An open order of the customer holding product D.
    double pedidoAberto(const Campos& campos = {})
    {
        const double p = pedido(Campos{{"situacao", "E"}, {"fechado", 0}, {"valor_total", 20}} + campos);
        item(p, {{"sequencial_produto", produtos["D"]}, {"quantidade", 2}, {"valor_unitario", 10}});
        return p;
    }

    // The list in re-invoicing and "&Altera" on the order; work runs on the
    // header, whose changes are dropped before it is left.
    void noCabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work)
    {
        tela.reset();
        abre();
        localiza();
        tela->origem = u"BO"_s;
        tela->ContextoRefaturamento = &contexto;
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([work](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            EXPECT_TRUE(h.B_AdicionaItens->isVisibleTo(&h) && h.B_AdicionaItens->isEnabled());
            work(h);
            if (h.MainTable->state() != db::DatasetState::Browse)
                h.MainTable->cancel();
            if (h.isVisible())
                h.B_Sair->click();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    // The order's lines as product=quantity/shipped/shipped flag/mode/lock.
    QString linhas(double p)
    {
        return scalar(u"SELECT string_agg(concat(pr.codigo_produto, '=', i.quantidade::numeric(15,3), '/', "
                      "i.quantidade_expedido::numeric(15,3), '/', i.expedido, '/', i.modo_embarque, '/', "
                      "i.trava_qtde_item_refaturado), ' ' ORDER BY pr.codigo_produto) FROM korva_ven.item_pedido i "
                      "JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
                      "WHERE i.sequencial_pedido = %1"_s.arg(n(p)));
    }

    // The order's closing and its load list.
    QString carga(double p)
    {
        return scalar(u"SELECT concat_ws('|', p.fechado, p.ordem_carregamento, coalesce(p.expedido, 0), r.placa_veiculo, "
                      "coalesce(r.placa_carreta, '-'), coalesce(r.placa_carreta2, '-'), r.uf_placa, r.numero_lacre, "
                      "r.sequencial_transportadora = %2, r.liberado, r.expedido) FROM korva_ven.pedido p "
                      "JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
                      "WHERE p.sequencial_pedido = %1"_s.arg(n(p), n(transportadora)));
    }

    QString links(double p)
    {
        return scalar(u"SELECT count(*) FROM korva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = %1 AND "
                      "id_boletim_ocorrencia_dev = %2 AND sequencial_romaneio IS NOT NULL"_s.arg(n(p), n(boletim)));
    }

    QString romaneioDe(double p)
    {
        return scalar(u"SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(p)));
    }

    // The action on the order's header; mensagens scripts what it says.
    void adiciona(double p, test::ScriptedDialogs& dialogs,
                  const std::function<void(test::ScriptedDialogs&)>& mensagens = {})
    {
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            if (mensagens)
                mensagens(dialogs);
            h.B_AdicionaItens->click();
        });
        dialogs.verify();
    }

    std::map<std::string, double> produtos, fontes;
    QVariant modoOrigem;
    double origem = 0, boletim = 0, outroCliente = 0, transportadora = 0;
    TContextoRefaturamento contexto;
};

// The order closed on a new load list with the vehicle's plates, the lines
// by the company's tracing and the source lines' shipping mode; D (on the
// order), C (owes nothing) and E (another customer's) not added.
TEST_F(RefaturamentoTest, TheOrderTakesWhatTheReportOwes)
{
    struct Caso {
        const char* caso;
        int rastreabilidade;
        const char* modoOrigem;
        QString linhas, carga;
        double valor;
    };
    const Caso casos[] = {
        {"untraced", 0, nullptr, u"A=8.000/4.000/1/B/0 B=3.000/3.000/1/B/0 D=2.000//0//0"_s,
         u"1|0|1|ABC 1D23|AB1234|-|MS|L-1|t|1|1"_s, 115},
        {"traced, read by the reader", 1, "L", u"A=8.000/0.000/1/L/1 B=3.000/0.000/1/L/1 D=2.000//0//0"_s,
         u"1|0|0|ABC 1D23|AB1234|-|MS|L-1|t|1|1"_s, 115},
        {"traced, shipped by hand", 1, "B", u"A=8.000/4.000/1/B/0 B=3.000/3.000/1/B/0 D=2.000//0//0"_s,
         u"1|0|0|ABC 1D23|AB1234|-|MS|L-1|t|1|1"_s, 115},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_ven.parametros SET rastreabilidade_refaturamento = %1 WHERE codigo_empresa = %2"_s.arg(
            c.rastreabilidade).arg(n(m_empresa)));
        exec(u"UPDATE korva_ven.item_pedido SET modo_embarque = %1 WHERE sequencial_pedido = %2"_s.arg(
            c.modoOrigem ? u"'%1'"_s.arg(QLatin1String(c.modoOrigem)) : u"NULL"_s, n(origem)));
        // Each case re-invoices the report afresh.
        exec(u"DELETE FROM korva_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev = %1"_s.arg(n(boletim)));
        const double p = pedidoAberto();
        test::ScriptedDialogs dialogs;
        double total = 0;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            h.B_AdicionaItens->click();
            total = h.MainTable->fieldByName(u"VALOR_TOTAL"_s).asFloat();
            EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
        });
        dialogs.verify();
        EXPECT_EQ(linhas(p), c.linhas);
        EXPECT_EQ(carga(p), c.carga);
        EXPECT_EQ(links(p), u"1"_s);
        // 20 of D, 8 kg x 10 of A and 3 x 5 of B.
        EXPECT_DOUBLE_EQ(total, c.valor);
    }
}

// Run twice: the link kept once, nothing added again; a second order of the
// report joins the load list while the first is not invoiced, a new one
// gets its own after that.
TEST_F(RefaturamentoTest, RunsAgainAndFurtherOrdersShareTheOpenLoadList)
{
    const double p = pedidoAberto();
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [](TF_DigitacaoPedidoDetalhe& h) {
        h.B_AdicionaItens->click();
        h.B_AdicionaItens->click();
    });
    dialogs.verify();
    EXPECT_EQ(links(p), u"1"_s);
    EXPECT_EQ(linhas(p), u"A=8.000/4.000/1/B/0 B=3.000/3.000/1/B/0 D=2.000//0//0"_s);
    const double segundo = pedidoAberto();
    adiciona(segundo, dialogs);
    EXPECT_EQ(romaneioDe(segundo), romaneioDe(p));
    // The report owes nothing more: the second order takes D only (its own).
    EXPECT_EQ(linhas(segundo), u"D=2.000//0//0"_s);
    exec(u"UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (%1, %2)"_s.arg(n(p), n(segundo)));
    const double terceiro = pedidoAberto();
    adiciona(terceiro, dialogs);
    EXPECT_NE(romaneioDe(terceiro), romaneioDe(p));
    EXPECT_FALSE(romaneioDe(terceiro).isEmpty());
}

// A link the database refuses: the order, its lines and links deleted, no
// load list left behind, and the reason shown.
TEST_F(RefaturamentoTest, AFailingLinkUndoesTheOrder)
{
    const double p = pedidoAberto();
    const QString romaneios = u"SELECT count(*) FROM korva_ven.romaneio"_s;
    const QString antes = scalar(romaneios);
    ownerExec(u"CREATE FUNCTION korva_ven.teste_recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "RAISE EXCEPTION 'vinculo recusado'; END $$; "
              "CREATE TRIGGER teste_recusa_vinculo BEFORE INSERT ON korva_ven.boletim_pedido_refaturado FOR EACH ROW "
              "EXECUTE FUNCTION korva_ven.teste_recusa_vinculo()"_s);
    test::ScriptedDialogs dialogs;
    adiciona(p, dialogs, [](test::ScriptedDialogs& d) {
        d.expectMessageStartingWith(u"Não foi possível incluir o pedido. \r"_s + kLink + u'\r');
    });
    ownerExec(u"DROP TRIGGER teste_recusa_vinculo ON korva_ven.boletim_pedido_refaturado; "
              "DROP FUNCTION korva_ven.teste_recusa_vinculo()"_s);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = %1), "
                     "(SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1), "
                     "(SELECT count(*) FROM korva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = %1))"_s.arg(n(p))),
              u"0|0|0"_s);
    EXPECT_EQ(scalar(romaneios), antes);
    // The report stays waiting: the screen's option keeps it.
    EXPECT_EQ(scalar(u"SELECT pendente_refaturamento FROM korva_ven.boletim_ocorrencia_dev WHERE "
                     "id_boletim_ocorrencia_dev = %1"_s.arg(n(boletim))),
              u"1"_s);
}

// The customer's registry status: blocked adds nothing, not consulted asks;
// a credit refusal stops at the first line.
TEST_F(RefaturamentoTest, RegistryStatusAndCreditStopTheLines)
{
    struct Caso {
        const char* caso;
        const char* sintegra;
        bool semCredito;
        std::function<void(test::ScriptedDialogs&)> mensagens;
        QString linhas;
    };
    const QString pergunta = u"Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                             u"Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha "
                             u"restrição."_s;
    const Caso casos[] = {
        {"blocked", "B", false,
         [](test::ScriptedDialogs& d) {
             d.expectMessage(u"Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."_s, ui::Ok,
                             ui::MsgType::Error);
         },
         u"D=2.000//0//0"_s},
        {"not consulted, stop", "N", false,
         [&](test::ScriptedDialogs& d) { d.expectMessage(pergunta, ui::No, ui::MsgType::Confirmation); },
         u"D=2.000//0//0"_s},
        {"not consulted, go on", "N", false,
         [&](test::ScriptedDialogs& d) { d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation); },
         u"A=8.000/4.000/1/B/0 B=3.000/3.000/1/B/0 D=2.000//0//0"_s},
        {"over the credit", nullptr, true,
         [](test::ScriptedDialogs& d) {
             d.expectMessage(u"Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"_s, ui::Ok,
                             ui::MsgType::Warning);
         },
         u"D=2.000//0//0"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"DELETE FROM korva_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev = %1"_s.arg(n(boletim)));
        exec(u"UPDATE korva_fin.cliente SET limite_credito = %1, bloqueio_limite = %2 WHERE codigo_cliente = %3"_s.arg(
            c.semCredito ? 50 : 0).arg(c.semCredito ? 1 : 0).arg(n(cliente)));
        exec(u"UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = %1 WHERE sequencial_categoria_pedido = %2"_s
                 .arg(c.semCredito ? 1 : 0)
                 .arg(n(categoria)));
        const double p = pedidoAberto(c.sintegra ? Campos{{"situacao_sintegra", c.sintegra}} : Campos{});
        test::ScriptedDialogs dialogs;
        adiciona(p, dialogs, c.mensagens);
        EXPECT_EQ(linhas(p), c.linhas);
        // Linked and closed before the lines, whatever stopped them.
        EXPECT_EQ(links(p), u"1"_s);
    }
}

// Two users re-invoicing one report at once: the second waits on the
// report's row and joins the first one's load list.
TEST_F(RefaturamentoTest, TwoReinvoicingsOfOneReportShareOneLoadList)
{
    const double primeiro = pedidoAberto();
    const double p = pedidoAberto();
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    const double romaneio = id();
    segunda.startTransaction();
    segunda.exec(u"SELECT 1 FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = %1 FOR UPDATE"_s.arg(
        n(boletim)));
    test::runAsData(outra.get(), u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, liberado, expedido) "
                                 "VALUES (%1, %2, 1, 1); INSERT INTO korva_ven.boletim_pedido_refaturado "
                                 "(id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, "
                                 "sequencial_pedido) VALUES (nextval('korva_ven.sq_boletim_pedido_refaturado'), %3, %1, %4)"_s
                                     .arg(n(romaneio), n(m_empresa), n(boletim), n(primeiro)));
    std::thread outroUsuario([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        segunda.commit();
    });
    test::ScriptedDialogs dialogs;
    adiciona(p, dialogs);
    outroUsuario.join();
    segunda.detach();
    EXPECT_EQ(romaneioDe(p), n(romaneio));
    EXPECT_EQ(scalar(u"SELECT count(DISTINCT sequencial_romaneio) FROM korva_ven.boletim_pedido_refaturado WHERE "
                     "id_boletim_ocorrencia_dev = %1"_s.arg(n(boletim))),
              u"1"_s);
}

} // namespace teste_refaturamento
