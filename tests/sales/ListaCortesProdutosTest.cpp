/*
 * Drives the product cut list, the form an order's header opens with its button, and checks what
 * it shows and what it writes. The fixture stores boxes, orders and cut lines straight in the
 * database. Each test then opens the form through naLista and works it inside a lambda with
 * filters, ticks and buttons. Expected messages are queued on the scripted dialogs before the
 * click that raises them. Form state is checked inside the lambda, while the saved lines are read
 * back as text by linhas and cortado once the form is done.
 */
#include "Pedidos.h"

#include "db/Session.h"
#include "sales/items/U_DigitacaoPedidoListaCortesProdutos.h"
#include "ui/DBBandedTableView.h"
#include "ui/RadioGroup.h"

#include <QRadioButton>
#include <QTabWidget>

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace teste_lista_cortes {

// Shared by the "yes" and "no" discard cases, which differ only in the answer given.
const QString kDescarta = u"Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. "
                          "Confirma Operação?"_s;

// Adds to the order fixture a second product and a storage address, so that stock can be given to
// either product. The helpers below write rows, work the form or read results back as one string.
class ListaCortesProdutosTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static because the test framework builds a new fixture object for each test. The counter
        // outlives them, so the tests of one run get companies 960, 961 and so on, and do not list
        // each other's orders.
        static int empresa = 960;
        mundo(empresa++, {{"corte_automatico_pedido", 1}});
        // Fixed codes 101 and 102 let linhas sort and name the products the same way in each run,
        // while their ids change. Each product also gets a material code of its own, equal to its
        // id.
        exec(u"UPDATE korva_ven.produto SET codigo_produto = '101', codigo_material = %1 WHERE sequencial_produto = %1"_s
                 .arg(n(produto)));
        // Sold by the unit at 2 kg net, against the first product, which the tests sell by weight.
        outro = id();
        insereLinha(session(), u"korva_ven.produto"_s,
                    {{"sequencial_produto", outro}, {"codigo_produto", "102"}, {"descricao", "Costela"},
                     {"codigo_unidade_medida", "UN"}, {"peso_liquido", 2}, {"codigo_material", outro}});
        almoxarifado = id();
        insereLinha(session(), u"korva_mat.almoxarifado"_s,
                    {{"codigo_almoxarifado", almoxarifado}, {"codigo_empresa", m_empresa}, {"descricao", "Câmaras"}});
        const double camara = id();
        // The room is open to sales. Boxes reach the company through a chain of rows: box, pallet,
        // address, room, warehouse. A break in it would cut the stock off from the company.
        insereLinha(session(), u"korva_mat.camara"_s,
                    {{"id_camara", camara}, {"codigo_camara", "C1"}, {"descricao", "Câmara 1"},
                     {"codigo_almoxarifado", almoxarifado}, {"nao_disponivel_venda", 0}});
        endereco = id();
        insereLinha(session(), u"korva_mat.endereco_almoxarifado"_s,
                    {{"id_endereco_almoxarifado", endereco}, {"id_camara", camara}, {"descricao", "C1-A01"}});
    }

    // Ids are held as doubles, and Qt's default conversion keeps six digits: 1234567 would become
    // 1.23457e+06 in the SQL. Fixed notation without decimals gives the whole id.
    static QString n(double v) { return QString::number(v, 'f', 0); }

    // Boxes of a product stored today in the company's room.
    void estoque(double produtoEstocado, int caixas, double pesoCaixa)
    {
        const double pallet = id();
        insereLinha(session(), u"korva_pcp.pallet"_s,
                    {{"id_pallet", pallet}, {"situacao", "C"}, {"id_endereco_almoxarifado", endereco}});
        // A count of zero or less stores an empty pallet and no boxes, which the "no stock" case
        // relies on.
        for (int i = 0; i < caixas; ++i) {
            const double caixa = id();
            // A box counts as quantity 1 whatever it weighs, so units in stock equal boxes, and
            // kilos are boxes times pesoCaixa.
            insereLinha(session(), u"korva_pcp.lote_entrada"_s,
                        {{"id_lote_entrada", caixa}, {"numero_caixa", caixa}, {"sequencial_produto", produtoEstocado},
                         {"id_pallet", pallet}, {"data_producao", QDateTime(QDate(2026, 3, 9), QTime(8, 0))},
                         {"quantidade", 1}, {"peso_liquido", pesoCaixa}});
        }
    }

    // A line cut earlier by someone, pending unless the fields say otherwise.
    double corte(double pedido, const Campos& campos)
    {
        // The defaults leave out quantidade_corte, so the caller must give it. A cut stays pending
        // while it is neither fully reclaimed nor discarded.
        return item(pedido, Campos{{"quantidade", 0}, {"quantidade_original", 10}, {"quantidade_resgatada", 0},
                                   {"data_corte", QDateTime(QDate(2026, 3, 10), QTime(9, 0))},
                                   {"usuario_corte", "VENDAS"}, {"justificativa_corte", "Sem estoque"}}
                                + campos);
    }

    // The order's header on its lines, the list opened by its button.
    void naLista(double p, test::ScriptedDialogs& dialogs,
                 const std::function<void(TF_DigitacaoPedidoListaCortesProdutos&)>& lista)
    {
        // The lambda receives the open form. Queries and widgets of the list are read there, and
        // the database is checked after this call returns.
        peloCabecalho<TF_DigitacaoPedidoListaCortesProdutos>(p, dialogs, &TF_DigitacaoPedidoDetalhe::btnListaCortesProdutos,
                                                             u"Lista de Cortes de Produtos"_s, lista);
    }

    // A column of the rows of a list, joined.
    static QString coluna(db::Query& q, const char* campo)
    {
        // Values come in list order, so a comparison checks the sorting as well as the content. An
        // empty list gives an empty string.
        QStringList r;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.fieldByName(QLatin1String(campo)).valueAt(i).toString();
        return r.join(u'|');
    }

    // The tick of a cut's row, as a click on its "..." cell gives it.
    static void marca(TF_DigitacaoPedidoListaCortesProdutos& c, double item)
    {
        // Row r is used for both the grid's model and the query, so this holds only while the two
        // keep the same order.
        QAbstractItemModel* m = c.grdPendentes->model();
        const db::Field& chave = c.Q_Pendentes.fieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s);
        for (int r = 0; r < m->rowCount(); ++r)
            if (chave.valueAt(r).toDouble() == item) {
                const QModelIndex cell = m->index(r, 0);
                // A failed ASSERT leaves only this helper, not the test that called it. The flag
                // is checked first because a row that refuses ticks would make the later button
                // checks meaningless.
                ASSERT_TRUE(m->flags(cell) & Qt::ItemIsUserCheckable);
                ASSERT_TRUE(m->setData(cell, Qt::Checked, Qt::CheckStateRole));
                return;
            }
        FAIL() << "cut " << item << " not listed";
    }

    // Options are found by caption, and one that matches none leaves the filter as it was. A click
    // is used rather than setting the state, so the form's click handling runs too.
    static void filtro(TF_DigitacaoPedidoListaCortesProdutos& c, const QString& opcao)
    {
        for (QRadioButton* b : c.rdgTipoFiltro->findChildren<QRadioButton*>())
            if (b->text() == opcao)
                b->click();
    }

    QString linhas(double p)
    {
        // One "code:quantity:unit kind:unit value:shipped" group for each line, such as
        // 102:3.000:U:3.0000:0. The database formats the numbers, so expected texts must carry its
        // decimals. concat_ws skips nulls, so a null column shortens the group instead of leaving
        // a gap.
        return scalar(u"SELECT string_agg(concat_ws(':', pr.codigo_produto, i.quantidade, i.tipo_unidade_medida, "
                      "i.valor_unitario, i.expedido), ' ' ORDER BY pr.codigo_produto, i.sequencial_item_pedido) FROM "
                      "korva_ven.item_pedido i "
                      "JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = %1"_s
                          .arg(n(p)));
    }

    QString cortado(double i)
    {
        // The last part is a boolean printed as t or f, so 7.000|5.000|f reads as 7 cut, 5
        // reclaimed, not discarded.
        return scalar(u"SELECT concat_ws('|', quantidade_corte, quantidade_resgatada, usuario_descarte IS NOT NULL) FROM "
                      "korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(n(i)));
    }

    // Ids set by SetUp before each test: the second product, the warehouse and the address its
    // pallets stand on.
    double outro = 0, almoxarifado = 0, endereco = 0;
};

// What each filter lists: the customer's pending cuts of every order or of
// this one, in kilos and units by the line's average weight, with the stock
// of the product; fully reclaimed and other customers' cuts never; the
// discarded on their own page.
TEST_F(ListaCortesProdutosTest, TheFiltersListTheCustomersPendingAndDiscardedCuts)
{
    estoque(produto, 3, 10);
    const double atual = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double anterior = pedido({{"data_emissao", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}});
    const double alheio = pedido({{"codigo_cliente", cliente + 1}});
    const double meu = corte(atual, {{"quantidade_corte", 2}, {"valor_unitario", 20}});
    const double pesado = corte(anterior, {{"quantidade_corte", 4.5}, {"valor_unitario", 20}, {"peso_medio_estoque", 2}});
    // A cut kept in units: its weight is 7 x 2.5 = 17.5 kg and its value 7 x 3 = 21. This product
    // has no boxes here, so both of its stock columns are 0.
    const double unidades = corte(anterior, {{"sequencial_produto", outro}, {"tipo_unidade_medida", "U"},
                                             {"quantidade_corte", 7}, {"valor_unitario", 3}, {"peso_medio_estoque", 2.5}});
    // Nothing of this one is left to reclaim, 3 of 3, so it must appear under neither filter.
    corte(anterior, {{"quantidade_corte", 3}, {"quantidade_resgatada", 3}});
    corte(anterior, {{"quantidade_corte", 1}, {"data_descarte", QDateTime(QDate(2026, 3, 10), QTime(11, 0))},
                     {"usuario_descarte", "VENDAS"}});
    corte(alheio, {{"quantidade_corte", 5}});
    item(atual);
    // 3 boxes of 10 kg stored, less the 10 kg still open on this order; 2 kg
    // are 2 units of the product's 1.5 kg.
    struct Caso {
        const char* filtro;
        QString itens, pedidos, qtde, kg, unidade, total, caixas, peso;
        bool botoes;
    };
    // Weight cuts are valued by kilos, not by units: 2 x 20 = 40 and 4.5 x 20 = 90. A part unit
    // counts as a whole one, which is how 2 kg at 1.5 kg gives 2. The order's open line lowers the
    // free weight from 30 to 20 but leaves the count of 3 boxes alone.
    const Caso casos[] = {
        {"Todos", n(meu) + u'|' + n(pesado) + u'|' + n(unidades), n(atual) + u'|' + n(anterior) + u'|' + n(anterior),
         u"2|3|7"_s, u"2|4.5|17.5"_s, u"KG|KG|UN"_s, u"40|90|21"_s, u"3|3|0"_s, u"20|20|0"_s, true},
        {"Meu Pedido", n(meu), n(atual), u"2"_s, u"2"_s, u"KG"_s, u"40"_s, u"3"_s, u"20"_s, true},
    };
    test::ScriptedDialogs dialogs;
    naLista(atual, dialogs, [&](TF_DigitacaoPedidoListaCortesProdutos& c) {
        EXPECT_EQ(c.pgcCortes->currentIndex(), 0);
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.filtro);
            filtro(c, QString::fromUtf8(k.filtro));
            db::Query& q = c.Q_Pendentes;
            EXPECT_EQ(coluna(q, "SEQUENCIAL_ITEM_PEDIDO"), k.itens);
            EXPECT_EQ(coluna(q, "NUMERO_PEDIDO"), k.pedidos);
            EXPECT_EQ(coluna(q, "QTDE_CORTE"), k.qtde);
            EXPECT_EQ(coluna(q, "PESO_CORTE"), k.kg);
            EXPECT_EQ(coluna(q, "CODIGO_UNIDADE_MEDIDO"), k.unidade);
            EXPECT_EQ(coluna(q, "VALOR_TOTAL_ITEM"), k.total);
            EXPECT_EQ(coluna(q, "DISPONIVEL_CAIXA"), k.caixas);
            EXPECT_EQ(coluna(q, "DISPONIVEL_PESO"), k.peso);
            EXPECT_EQ(c.btnRecuperar->isEnabled(), k.botoes);
            EXPECT_EQ(c.btnSelecionarTodos->isEnabled(), k.botoes);
            // The filter governs the discarded page too. The one discarded cut belongs to the
            // earlier order, so it drops out under "Meu Pedido".
            EXPECT_EQ(c.Q_Descartados.recordCount(), QLatin1String(k.filtro) == QLatin1String("Todos") ? 1 : 0);
        }
        // The selection helpers, over every row; only the tick is edited.
        filtro(c, u"Todos"_s);
        QAbstractItemModel* m = c.grdPendentes->model();
        for (int col = 1; col < m->columnCount(); ++col)
            EXPECT_FALSE(m->flags(m->index(0, col)) & Qt::ItemIsEditable) << col;
        c.btnSelecionarTodos->click();
        EXPECT_EQ(coluna(c.Q_Pendentes, "FLAG"), u"1|1|1"_s);
        // Starting from 0|1|0 makes the inversion touch both kinds of row. From all clear it could
        // not be told from selecting everything.
        c.btnDesmarcarTodos->click();
        marca(c, pesado);
        c.btnInverterSelecao->click();
        EXPECT_EQ(coluna(c.Q_Pendentes, "FLAG"), u"1|0|1"_s);
    });
    dialogs.verify();
    // An order without cuts of its own: nothing to reclaim or discard.
    const double semCortes = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(semCortes);
    test::ScriptedDialogs outros;
    naLista(semCortes, outros, [&](TF_DigitacaoPedidoListaCortesProdutos& c) {
        // The form opens on every order of the customer: the three pending cuts show before a
        // filter is chosen, although this order has none.
        EXPECT_EQ(c.Q_Pendentes.recordCount(), 3);
        filtro(c, u"Meu Pedido"_s);
        EXPECT_TRUE(c.Q_Pendentes.isEmpty());
        EXPECT_FALSE(c.btnRecuperar->isEnabled());
        EXPECT_FALSE(c.btnDescartar->isEnabled());
        EXPECT_FALSE(c.btnInverterSelecao->isEnabled());
    });
    outros.verify();
}

// Each reclaim as the Part's cases go: the whole cut added to the order's
// line of the product, recorded as reclaimed what the boxes cover; a new
// line for a product the order lacks; no stock, nothing; beyond the
// per-order limit or with nothing ticked, a warning and nothing written.
TEST_F(ListaCortesProdutosTest, TheReclaimsOfACut)
{
    // One reclaim: the stock and order before it, then the message, the saved lines and the form's
    // state expected after it.
    struct Caso {
        const char* caso;
        int caixas;            // of the other product free for the order, 2 kg each
        bool linhaNaOrdem;     // the order already sells the product (3 units)
        bool marcado;
        double limitePedido;   // 0: none
        // Empty when the reclaim must go through without a message.
        QString mensagem;
        QString linhas;        // the order's lines after it
        QString fonte;         // corte|resgatada|descartado of the source
        // The form closes once the reclaim has run, even if no stock let it add anything, and
        // stays open after a warning.
        bool fecha;
    };
    const QString umaLinha = u"101:10.000:P:2.0000:0"_s;
    // In the first case the line grows by the whole cut, 3 + 7 = 10, while only the 5 units in
    // boxes are recorded as reclaimed. With 9 boxes all 7 are covered and recorded. In the limit
    // case the order's 20 plus even the 5 stocked units at 3 make 35, above 30.
    const Caso casos[] = {
        {"7 units with 5 boxes", 5, true, true, 0, {}, umaLinha + u" 102:10.000:U:3.0000:0"_s, u"7.000|5.000|f"_s, true},
        {"a product the order lacks", 9, false, true, 0, {}, umaLinha + u" 102:7.000:U:3.0000:0"_s, u"7.000|7.000|f"_s,
         true},
        {"no stock", -3, true, true, 0, {}, umaLinha + u" 102:3.000:U:3.0000:0"_s, u"7.000|0.000|f"_s, true},
        {"beyond the per-order limit", 5, true, true, 30, u"Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"_s,
         umaLinha + u" 102:3.000:U:3.0000:0"_s, u"7.000|0.000|f"_s, false},
        {"nothing ticked", 5, true, false, 0, u"Não há itens selecionados para recuperar!"_s,
         umaLinha + u" 102:3.000:U:3.0000:0"_s, u"7.000|0.000|f"_s, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Marks the boxes of earlier cases as shipped, so that only this case's boxes count as
        // stock.
        exec(u"UPDATE korva_pcp.lote_entrada SET expedido = 1 WHERE expedido = 0"_s);
        // The order's own 3 units take 3 of the boxes stored.
        estoque(outro, k.caixas + (k.linhaNaOrdem ? 3 : 0), 2);
        // The customer is shared by all the cases, so the limit is written each time, 0 included,
        // or the 30 would carry over to the next case.
        exec(u"UPDATE korva_fin.cliente SET limite_pedido = %1 WHERE codigo_cliente = %2"_s.arg(k.limitePedido).arg(n(cliente)));
        const double atual = pedido({{"situacao", "E"}, {"fechado", 0}, {"valor_total", 20}});
        item(atual);
        if (k.linhaNaOrdem)
            item(atual, {{"sequencial_produto", outro}, {"tipo_unidade_medida", "U"}, {"quantidade", 3}, {"valor_unitario", 3}});
        const double anterior = pedido();
        const double fonte = corte(anterior, {{"sequencial_produto", outro}, {"tipo_unidade_medida", "U"},
                                              {"quantidade", 0}, {"quantidade_original", 7}, {"quantidade_corte", 7},
                                              {"valor_unitario", 3}, {"peso_medio_estoque", 2}, {"modo_embarque", "B"}});
        test::ScriptedDialogs dialogs;
        naLista(atual, dialogs, [&](TF_DigitacaoPedidoListaCortesProdutos& c) {
            if (k.marcado)
                marca(c, fonte);
            // Queued before the click, because the message is raised while the click is still
            // being handled.
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Warning);
            c.btnRecuperar->click();
            EXPECT_EQ(c.isVisible(), !k.fecha);
        });
        dialogs.verify();
        EXPECT_EQ(linhas(atual), k.linhas);
        EXPECT_EQ(cortado(fonte), k.fonte);
        // Out of the next case's list and stock.
        exec(u"UPDATE korva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido IN (%1, %2)"_s.arg(n(atual), n(anterior)));
        exec(u"DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(n(anterior)));
    }
    // The reclaims must not leave this session setting at 1. The true argument makes a setting
    // that was never set come back as null instead of an error, and coalesce turns that into an
    // empty string.
    EXPECT_NE(scalar(u"SELECT coalesce(current_setting('korva.replicacao', true), '')"_s), u"1"_s);
}

// A discard after its question: the ticked cut leaves the pending list for
// the discarded one; "No" or nothing ticked writes nothing.
TEST_F(ListaCortesProdutosTest, ADiscardAfterItsQuestion)
{
    struct Caso {
        const char* caso;
        bool marcado;
        QString mensagem;
        int resposta;
        bool descartado;
    };
    const Caso casos[] = {
        {"yes", true, kDescarta, ui::Yes, true},
        {"no", true, kDescarta, ui::No, false},
        {"nothing ticked", false, u"Não há itens selecionados para realizar o descarte!"_s, ui::Ok, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const double atual = pedido({{"situacao", "E"}, {"fechado", 0}});
        item(atual);
        const double fonte = corte(pedido(), {{"quantidade_corte", 4}});
        test::ScriptedDialogs dialogs;
        naLista(atual, dialogs, [&](TF_DigitacaoPedidoListaCortesProdutos& c) {
            // Counts are taken before the click because cuts of earlier cases stay in the lists.
            // The "no" case leaves its cut pending, so the last case starts with 2 pending and 1
            // discarded.
            const int pendentes = c.Q_Pendentes.recordCount();
            const int descartados = c.Q_Descartados.recordCount();
            if (k.marcado)
                marca(c, fonte);
            dialogs.expectMessage(k.mensagem, k.resposta);
            c.btnDescartar->click();
            EXPECT_EQ(c.Q_Pendentes.recordCount(), pendentes - (k.descartado ? 1 : 0));
            EXPECT_EQ(c.Q_Descartados.recordCount(), descartados + (k.descartado ? 1 : 0));
            // Unlike a reclaim, a discard keeps the form open.
            EXPECT_TRUE(c.isVisible());
        });
        dialogs.verify();
        // A discard only marks the cut: the 4 cut and the 0 reclaimed stay as they were.
        EXPECT_EQ(cortado(fonte), k.descartado ? u"4.000|0.000|t"_s : u"4.000|0.000|f"_s);
        if (k.descartado) {
            EXPECT_EQ(scalar(u"SELECT usuario_descarte FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s
                                 .arg(n(fonte))),
                      test::testUser().toUpper());
        }
    }
}

// Two users reclaiming one cut: the second waits on the cut's lock, finds
// it reclaimed by the first and adds nothing.
TEST_F(ListaCortesProdutosTest, TwoReclaimsOfOneCutReclaimItOnce)
{
    // The order's own line takes 3 of these 9, leaving 6 units free. Lack of stock therefore
    // cannot be what stops the second reclaim.
    estoque(outro, 9, 2);
    const double atual = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(atual);
    item(atual, {{"sequencial_produto", outro}, {"tipo_unidade_medida", "U"}, {"quantidade", 3}, {"valor_unitario", 3}});
    const double fonte = corte(pedido(), {{"sequencial_produto", outro}, {"tipo_unidade_medida", "U"},
                                          {"quantidade_corte", 7}, {"valor_unitario", 3}});
    // A separate connection is needed, since a transaction's row lock does not block its own
    // session. The session works on a connection held by outra, and is detached before that goes
    // away.
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    test::ScriptedDialogs dialogs;
    naLista(atual, dialogs, [&](TF_DigitacaoPedidoListaCortesProdutos& c) {
        // Ticked before the other update, so the form still shows the cut as pending when the
        // button is clicked.
        marca(c, fonte);
        // The other user's reclaim, still open when this one starts.
        segunda.startTransaction();
        segunda.exec(u"UPDATE korva_ven.item_pedido SET quantidade_resgatada = 7 WHERE sequencial_item_pedido = %1"_s
                         .arg(n(fonte)));
        // The commit must come from another thread, because the click keeps this one waiting on
        // the lock. The 400 ms give the click time to reach the locked row first.
        std::thread outroResgate([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            segunda.commit();
        });
        c.btnRecuperar->click();
        // Joined inside the lambda: a std::thread destroyed while still joinable ends the program.
        outroResgate.join();
    });
    dialogs.verify();
    segunda.detach();
    EXPECT_EQ(linhas(atual), u"101:10.000:P:2.0000:0 102:3.000:U:3.0000:0"_s);
    EXPECT_EQ(cortado(fonte), u"7.000|7.000|f"_s);
}

} // namespace teste_lista_cortes
