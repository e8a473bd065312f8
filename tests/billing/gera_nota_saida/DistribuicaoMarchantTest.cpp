/*
 * Drives the marchant distribution windows, by quantity and by weight, through their fields and
 * buttons over a test database, then checks the messages shown and the rows stored. The setup runs
 * in order: empresa creates the company, agent and products, romaneio the load list and its order,
 * item the order's lines, because each step reads keys that the one before left in members. Only
 * then do quantidade or peso open a window, which shows what was stored before it. Dialogs are
 * scripted before the click that opens them, since the click does not return until they close.
 */
#include "billing/Fixture.h"

#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"
#include "billing/gera_nota_saida/U_DistribuicaoMarchantDetalhe.h"
#include "db/Field.h"
#include "support/NFe.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

using test::n;

// These texts are written as the screens show them, down to the space that ends some of them.
const QString kDadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kSairDistribuicao = QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ");
const QString kSemItens =
    QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.");
// Builds the warning shown when a typed quantity is cut back. The argument is what was still free,
// so with 4 left and 5 typed the text ends in 4.
QString maior(const char* livre)
{
    return QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") + QLatin1String(livre);
}

// A marchant's order on a FRIG load list: the marchant buys through an agent
// for end customers the agent serves; products A (KG) and B, and a composite
// C made of two A and one B.
class DistribuicaoMarchantTest : public test::FaturamentoFixture {
protected:
    // The windows are children of the invoicing screen, so they go before the base class cleans
    // up. If the parent went first it would delete them, and the smart pointers would then delete
    // them a second time.
    void TearDown() override
    {
        tq.reset();
        tp.reset();
        // The handlers set by clica and sai write to a local string of theirs, so none may outlive
        // the test.
        ui::setExceptionHandler(nullptr);
        FaturamentoFixture::TearDown();
    }

    // Creates everything that does not depend on an order and keeps the keys in members. A second
    // call in the same test replaces those keys, so later helpers work on the new company only.
    // The mode is "A" for the quantity tests and "M" for the weight tests.
    void empresa(double codigo, const char* modo = "A")
    {
        m_empresa = codigo;
        // The company code becomes the four branch digits of the CNPJ: 5101 gives the base
        // 112223335101, so companies with different codes get different numbers.
        dados->empresa(codigo, QStringLiteral("FRIG"),
                       {{"distribuicao_marchant", modo}, {"identificacao_ambiente_nfe", 1}},
                       {{"cnpj", test::cnpjDe(QStringLiteral("11222333%1").arg(int(codigo), 4, 10, QLatin1Char('0')))}});
        empresaDaSessao(codigo);
        m_agente = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_fin.representante"),
                          {{"codigo_representante", m_agente}, {"razao_social", "Agente"}, {"nome_fantasia", "Ag"}});
        // The agent and the situation must both exist before the next line, because cliente writes
        // m_agente and m_situacao into its rows.
        m_situacao = dados->novoId();
        m_marchant = cliente();
        // Codes of their own: conditions are no company's.
        m_codigo = dados->novoId();
        m_condicao = condicao(m_codigo, {30});
        // This condition exists but gets no row in condicao_situacao, which is what makes it one
        // the customers may not use.
        m_codigoNegada = dados->novoId();
        m_condicaoNegada = condicao(m_codigoNegada, {});
        // The customers' situation allows only the first condition.
        test::insereLinha(session(), QStringLiteral("korva_fin.condicao_situacao"),
                          {{"sequencial_situacao_cliente", m_situacao}, {"sequencial_condicao_pagamento", m_condicao}});
        // A's 20 is the register weight that the weight test multiplies: 2 of A on that basis
        // weigh 40. C has no weight of its own.
        m_a = produto("A", "KG", 20);
        m_b = produto("B", "UN", 5);
        m_c = produto("C", "UN", 0);
        // One C stands for two A and one B, so an order line of 2 C counts as 4 A and 2 B in the
        // quantity window.
        for (auto [filho, q] : {std::pair{m_a, 2.0}, std::pair{m_b, 1.0}})
            test::insereLinha(session(), QStringLiteral("korva_ven.composicao"),
                              {{"sequencial_produto", m_c}, {"sequencial_produto_filho", filho}, {"quantidade", q}});
    }

    // Returns the internal key, not the code. Tests type the code into the window and compare the
    // stored column with the key, so the two must not be mixed up.
    double condicao(double codigo, const std::vector<int>& dias)
    {
        const double c = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.condicao_pagamento"),
                          {{"sequencial_condicao_pagamento", c}, {"codigo_condicao_pagamento", codigo},
                           {"descricao", QStringLiteral("Condição %1").arg(codigo)}});
        // Raised before use, so instalments are numbered from 1: {30} gives instalment 1 at 30
        // days, and an empty list gives a condition without instalments.
        int parcela = 0;
        for (int d : dias)
            test::insereLinha(session(), QStringLiteral("korva_ven.parcela_condicao"),
                              {{"id_parcela_condicao", dados->novoId()}, {"sequencial_condicao_pagamento", c},
                               {"numero_parcela", ++parcela}, {"quantidade_dias", d}});
        return c;
    }

    // An end customer (an entity of the same code) of the agent.
    double cliente(double agente = 0)
    {
        // Two separate keys: c is the customer's code, repeated as the entity's code, and e only
        // joins the two rows.
        const double c = dados->novoId();
        const double e = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                          {{"id_entidade", e}, {"codigo_entidade", c}, {"fantasia", QStringLiteral("F%1").arg(c)},
                           {"nome", QStringLiteral("Cliente %1").arg(c)}});
        // The trade name starts with F and the full name with "Cliente", so a test can tell which
        // of the two a label shows.
        dados->cliente({{"codigo_cliente", c}, {"id_entidade", e}, {"nome_fantazia", QStringLiteral("F%1").arg(c)},
                        {"razao_social", QStringLiteral("Cliente %1").arg(c)},
                        {"sequencial_situacao_cliente", m_situacao}});
        // Zero stands for the agent of the current company. Another number ties the customer to a
        // different agent, which makes the window refuse it.
        test::insereLinha(session(), QStringLiteral("korva_fin.cliente_representante"),
                          {{"codigo_cliente", c}, {"codigo_representante", agente ? agente : m_agente}});
        return c;
    }

    // The code is what a user types and repeats at each empresa call, while the returned key is
    // new each time. Rows and queries therefore have to use the key.
    double produto(const char* codigo, const char* unidade, double peso)
    {
        const double p = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.produto"),
                          {{"sequencial_produto", p}, {"codigo_produto", codigo},
                           {"descricao", QStringLiteral("Produto %1").arg(QLatin1String(codigo))},
                           {"codigo_unidade_medida", unidade}, {"peso_bruto", peso}});
        return p;
    }

    // The load list with the marchant's order.
    double romaneio(const Campos& campos = {})
    {
        // Keeps the load list and order keys for item, distribui and the queries. Calling item
        // before this would attach the line to order 0, or to the order of an earlier case in a
        // loop.
        m_romaneio = dados->romaneio(m_empresa, hoje(), Campos{{"situacao", "A"}, {"distribuir", "C"}} + campos);
        m_pedido = dados->pedidoContado(m_empresa, m_romaneio,
                                 {{"situacao", "A"}, {"codigo_cliente", m_marchant}, {"codigo_representante", m_agente},
                                  {"sequencial_condicao_pagamento", m_condicao}});
        return m_romaneio;
    }

    // Without an ordered quantity, the line is ordered for exactly what is to be invoiced.
    // item(m_a, 10, 18, 12) means 12 ordered, 10 to invoice, at 18 each. The returned key is
    // needed to attach weighed boxes to the line.
    double item(double produto, double faturar, double valor, std::optional<double> pedida = {})
    {
        return dados->item(m_pedido, {{"sequencial_produto", produto}, {"quantidade", pedida.value_or(faturar)},
                                      {"quantidade_faturar", faturar}, {"valor_unitario", valor}});
    }

    // Opens a fresh invoicing screen and a fresh window over it. Both earlier windows are
    // destroyed first, so a reference from a previous quantidade or peso call must not be used
    // after the next one.
    template <class Tela> Tela& abreTela(std::unique_ptr<Tela>& t)
    {
        // The invoicing screen owns the one it opened.
        tq.reset();
        tp.reset();
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        // The window is handed nothing but the invoicing screen, so the load list must be the
        // current row there before the window is built.
        EXPECT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), m_romaneio));
        t = std::make_unique<Tela>(tela.get());
        // Shown (its show runs FormShow), so that its buttons can be pressed.
        test::UiDriver::activate(t.get());
        return *t;
    }
    TF_DistribuicaoMarchant& quantidade() { return abreTela(tq); }
    TF_DistribuicaoMarchantPeso& peso() { return abreTela(tp); }

    // Presses the button as a user does (it must be shown and enabled);
    // answers the error text the click met, if any.
    static QString clica(QWidget* botao)
    {
        // Stays null when nothing was thrown. Qt treats null and empty strings as equal, so
        // callers can compare the answer with QString().
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        test::UiDriver::pressButton(botao);
        ui::setExceptionHandler(nullptr);
        return erro;
    }
    // Runs a field's exit as leaving it does; answers the error text, if any.
    static QString sai(const std::function<void()>& saida)
    {
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        // The exit is called directly here, outside event handling, so guard takes the place of
        // the event loop in passing an exception to the handler instead of letting it end the
        // test.
        ui::guard(saida);
        ui::setExceptionHandler(nullptr);
        return erro;
    }

    // Overload for the window, not the database: types a customer's code and leaves the field.
    // Setting the text does not run the exit, and it is the exit that looks the customer up and
    // loads its distribution.
    static void cliente(TF_DistribuicaoMarchant& t, double c)
    {
        t.Edit_Cliente->setText(n(c));
        t.Edit_ClienteExit(t.Edit_Cliente);
    }

    // The item dialog: the product typed (when given), the quantity and the
    // weight (when given), and the save.
    static std::function<int(QWidget*)> item(const char* codigo, std::optional<double> qtd,
                                             std::optional<double> pesoDigitado = {})
    {
        // The captures are copies because the script runs later, when the dialog opens, long after
        // this function has returned. The code is copied as a pointer, so it has to be a literal
        // or something else that lives as long.
        return [=](QWidget* w) {
            auto* d = qobject_cast<TF_DistribuicaoMarchantDetalhe*>(w);
            EXPECT_NE(d, nullptr);
            if (!d)
                return 0;
            // The dialog edits the item query of the window that opened it, so values are set
            // there rather than in the widgets. The cast also serves the weight window, which
            // derives from the quantity one.
            db::Query& i = *static_cast<TF_DistribuicaoMarchant*>(d->parentWidget())->Q_ItemDistribuicao;
            // A null code leaves the product as it is, which is how the tests change only the
            // quantity of an existing item.
            if (codigo) {
                i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QString::fromLatin1(codigo));
                // The tests never type a price, yet find the order's 18 or 7 stored with the item.
                d->DBEdit_ProdutoExit(d->DBEdit_Produto);
            }
            // Set before the quantity's exit and the save, so that a calculated weight can still
            // replace the typed one. On the register basis, 30 typed for 2 of A ends up as 40.
            if (pesoDigitado)
                i.fieldByName(QStringLiteral("PESO_MARCHANT")).setAsFloat(*pesoDigitado);
            // Without a quantity its exit is not called from here, so a changed product is saved
            // against the quantity the item already had.
            if (qtd) {
                i.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(*qtd);
                d->DBEdit_QuantidadeExit(d->DBEdit_Quantidade);
            }
            test::UiDriver::pressButton(d->B_Grava);
            return 0;
        };
    }

    QString q(const QString& sql) { return scalar(sql); }
    // The order's distributions: customer:product=quantity[/weight] per item.
    QString distribuicoes()
    {
        // The outer joins keep headers without items, and concat skips nulls, so an empty
        // distribution of customer 7 reads "7:=". An item without weight has no slash, while 1 of
        // C at 26 kg reads "7:C=1/26.000". With no distribution at all the aggregate is null,
        // which the tests compare with QString().
        return q(QStringLiteral("SELECT string_agg(concat(d.codigo_cliente, ':', p.codigo_produto, '=', "
                                "trim_scale(i.quantidade), CASE WHEN i.peso_marchant IS NOT NULL "
                                "THEN '/' || round(i.peso_marchant, 3) END), ',' "
                                "ORDER BY d.id_distribuicao_marchant, i.id_distribuicao_marchant_item) "
                                "FROM korva_ven.distribuicao_marchant d "
                                "LEFT JOIN korva_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                                "LEFT JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                                "WHERE d.sequencial_pedido = %1")
                     .arg(n(m_pedido)));
    }
    // What the list offers: code=left.
    static QString lista(TF_DistribuicaoMarchant& t)
    {
        QStringList s;
        db::Query& p = *t.Q_Produto;
        // Rows are read by index instead of stepping through the query. The 'g' format drops
        // trailing zeros, so 5.000 appears as 5.
        for (int r = 0; r < p.recordCount(); ++r)
            s << p.fieldByName(QStringLiteral("CODIGO_PRODUTO")).valueAt(r).toString() + QLatin1Char('=') +
                     QString::number(p.fieldByName(QStringLiteral("QUANTIDADE")).valueAt(r).toDouble(), 'g', 10);
        return s.join(QLatin1Char(','));
    }
    // A distribution made elsewhere.
    double distribui(double cliente, double produto, double qtd, std::optional<double> pesoMarchant = {})
    {
        // Writes straight to the tables, past every check of the windows, so it can also store
        // more than is left. Call it before opening a window that has to count it. Without a
        // weight the column is null, whereas an explicit 0 is stored as 0.
        const double d = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.distribuicao_marchant"),
                          {{"id_distribuicao_marchant", d}, {"codigo_cliente", cliente}, {"sequencial_pedido", m_pedido}});
        test::insereLinha(session(), QStringLiteral("korva_ven.distribuicao_marchant_item"),
                          {{"id_distribuicao_marchant_item", dados->novoId()}, {"id_distribuicao_marchant", d},
                           {"sequencial_produto", produto}, {"quantidade", qtd}, {"valor_unitario", 1},
                           {"peso_marchant", pesoMarchant ? QVariant(*pesoMarchant) : QVariant()}});
        return d;
    }

    // Keys of the current case, 0 until created. They are doubles like the other numbers passed to
    // fields and queries, and n turns them into text.
    double m_codigo = 0, m_codigoNegada = 0;
    double m_empresa = 0, m_agente = 0, m_situacao = 0, m_marchant = 0, m_condicao = 0, m_condicaoNegada = 0;
    double m_a = 0, m_b = 0, m_c = 0, m_romaneio = 0, m_pedido = 0;
    // At most one of the two is set, since abreTela empties both before it makes one.
    std::unique_ptr<TF_DistribuicaoMarchant> tq;
    std::unique_ptr<TF_DistribuicaoMarchantPeso> tp;
};

// The product list is worked out from three order lines, one of them a composite, less what
// another customer already received. The labels are checked against the order's agent and
// condition.
TEST_F(DistribuicaoMarchantTest, TheListCountsComponentsOfCompositesAndWhatIsLeftAfterTheDistributions)
{
    empresa(5101);
    romaneio();
    item(m_a, 10, 18);
    item(m_b, 3, 4, 5);  // ordered 5, 3 to invoice
    item(m_c, 2, 30);    // two A and one B each
    const double outro = cliente();
    distribui(outro, m_a, 9);
    TF_DistribuicaoMarchant& t = quantidade();
    EXPECT_EQ(t.lblPedido->text(), n(m_pedido));
    EXPECT_EQ(t.lblAgente->text(), n(m_agente) + QStringLiteral(" - Ag"));
    EXPECT_EQ(t.lblCondicaoPedido->text(), QStringLiteral("Condição %1").arg(n(m_codigo)));
    // A: 10 + 2 x 2 - 9; B: 3 + 2 x 1; C itself is no product to give.
    EXPECT_EQ(lista(t), QStringLiteral("A=5,B=5"));
    t.Q_Produto->locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("A"));
    // A reaches the order twice, at 18 on its own line and through C at 30. The list is expected
    // to carry 30.
    EXPECT_EQ(t.Q_Produto->fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(), 30);
    EXPECT_EQ(t.Q_Produto->fieldByName(QStringLiteral("PESO")).displayText(), QStringLiteral("20,000"));

    // An order without agent shows nothing.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_representante = NULL WHERE sequencial_pedido = %1")
             .arg(n(m_pedido)));
    // A new window is needed to see the changed order. Opening it destroys the first, so t is no
    // longer valid from here on.
    TF_DistribuicaoMarchant& semAgente = quantidade();
    EXPECT_TRUE(semAgente.Q_Pedido->isEmpty());
    EXPECT_EQ(lista(semAgente), QString());
}

// A quantity above what is free is not refused: the dialog warns, puts the free quantity in its
// place and saves that. Each case checks the warning and the stored quantity together.
TEST_F(DistribuicaoMarchantTest, TheItemDialogKeepsTheQuantityWithinWhatIsLeft)
{
    struct Caso {
        const char* caso;
        double antes;     // given to another customer first
        double digitada;
        const char* livre; // the message's quantity, none when accepted
        double gravada;
    };
    // A has 10 to invoice. With 6 given away 4 are free, so 4 passes and 5 is stored as 4. With
    // nothing given away, 12 is stored as 10 even though 12 were ordered.
    const Caso casos[] = {
        {"the exact remainder", 6, 4, nullptr, 4},
        {"one more is cut back", 6, 5, "4", 4},
        // Ordered 12, 10 to invoice: no more than was shipped.
        {"ordered above the quantity to invoice", 0, 12, "10", 10},
    };
    double codigo = 5200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new company per case, 5201 to 5203, with its own order and customers, so one case's
        // distributions do not reduce what the next has left.
        empresa(++codigo);
        romaneio();
        item(m_a, 10, 18, 12);
        if (c.antes)
            distribui(cliente(), m_a, c.antes);
        const double cl = cliente();
        TF_DistribuicaoMarchant& t = quantidade();
        cliente(t, cl);
        test::ScriptedDialogs dialogs;
        dialogs.expectModal(item("A", c.digitada));
        // The warning appears while the dialog is open, so it is queued after the dialog and
        // before the click.
        if (c.livre)
            dialogs.expectMessage(maior(c.livre), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
        EXPECT_EQ(q(QStringLiteral("SELECT concat(trim_scale(i.quantidade), '|', trim_scale(i.valor_unitario)) "
                                   "FROM korva_ven.distribuicao_marchant d JOIN korva_ven.distribuicao_marchant_item i "
                                   "USING (id_distribuicao_marchant) WHERE d.codigo_cliente = %1")
                        .arg(n(cl))),
                  QStringLiteral("%1|18").arg(c.gravada));
        // The header was created by the click, and the window must show its new number.
        EXPECT_EQ(t.Edit_Distribuicao->text(), n(t.sequencial_distribuicao));
        // An open transaction could go on holding the order's row, and another workstation's save
        // would wait for it.
        EXPECT_FALSE(session().inTransaction());
    }
}

// Follows one item through four steps on the same window: created with 10 of A, refused 11,
// lowered to 7, turned into B. Each step starts from the rows the previous one left, so their
// order matters.
TEST_F(DistribuicaoMarchantTest, ChangingAnItemGivesBackItsOwnQuantityButNotToAnotherProduct)
{
    empresa(5301);
    romaneio();
    item(m_a, 10, 18);
    item(m_b, 4, 7);
    const double cl = cliente();
    TF_DistribuicaoMarchant& t = quantidade();
    cliente(t, cl);
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectModal(item("A", 10));
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
    }
    // A product given away completely disappears from the list instead of staying at 0.
    EXPECT_EQ(lista(t), QStringLiteral("B=4"));
    // Nothing of A is left, yet the item of 10 may be anything up to 10.
    {
        test::ScriptedDialogs dialogs;
        // The free quantity is the 0 left plus the item's own 10. So 11 is cut back to 10 and the
        // stored row ends as it was.
        dialogs.expectModal(item(nullptr, 11)).expectMessage(maior("10"), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(t.b_modifica), QString());
        dialogs.verify();
        EXPECT_EQ(distribuicoes(), QStringLiteral("%1:A=10").arg(n(cl)));
    }
    {
        test::ScriptedDialogs dialogs;
        // Lowering 10 to 7 returns 3, which brings A back into the list as A=3.
        dialogs.expectModal(item(nullptr, 7));
        EXPECT_EQ(clica(t.b_modifica), QString());
        dialogs.verify();
        EXPECT_EQ(distribuicoes(), QStringLiteral("%1:A=7").arg(n(cl)));
        EXPECT_EQ(lista(t), QStringLiteral("A=3,B=4"));
    }
    // The item becomes B: A's 7 are not B's to take.
    {
        test::ScriptedDialogs dialogs;
        // No quantity is typed, so the 7 from A is checked against B's own 4 and cut back to it.
        dialogs.expectModal(item("B", {})).expectMessage(maior("4"), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(t.b_modifica), QString());
        dialogs.verify();
    }
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:B=4").arg(n(cl)));
    // All 10 of A are free again, and B is gone because its 4 are now taken.
    EXPECT_EQ(lista(t), QStringLiteral("A=10"));
    // The unit price follows the product: it was 18 as A and must be 7 as B.
    EXPECT_EQ(q(QStringLiteral("SELECT trim_scale(valor_unitario) FROM korva_ven.distribuicao_marchant_item i "
                               "JOIN korva_ven.distribuicao_marchant d USING (id_distribuicao_marchant) "
                               "WHERE d.sequencial_pedido = %1")
                    .arg(n(m_pedido))),
              QStringLiteral("7"));
    // A product the order does not have (its field's exit runs again on the
    // save), and a quantity of nothing.
    {
        const QString semProduto =
            QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! ");
        test::ScriptedDialogs dialogs;
        dialogs.expectModal(item("Z", {}))
            .expectMessage(semProduto, ui::Ok, ui::MsgType::Warning)
            .expectMessage(semProduto, ui::Ok, ui::MsgType::Warning)
            .expectMessage(QStringLiteral("Quantidade Informada deve ser maior que zero!"), ui::Ok,
                           ui::MsgType::Warning);
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
    }
    // The failed item leaves the existing distribution as it was.
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:B=4").arg(n(cl)));
}

// The header is stored before its first item, so leaving the item dialog can strand an empty one.
// The test follows that header through the window's button and then through the title bar's close.
TEST_F(DistribuicaoMarchantTest, ADistributionLeftWithoutItemsIsReportedAndDeletedOnEveryWayOut)
{
    empresa(5401);
    romaneio();
    item(m_a, 10, 18);
    const double cl = cliente();
    TF_DistribuicaoMarchant& t = quantidade();
    cliente(t, cl);
    // The dialog left without saving: the header stays, without items.
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        // The header is stored before the dialog shows.
        dialogs.expectMessage(kDadosAlterados, ui::No, ui::MsgType::Confirmation);
        // The number is known only after the click has stored the header, so these two messages
        // are queued from inside the dialog's script.
        dialogs.expectMessage(QStringLiteral("A distribuição de código %1 não possue itens. Verifique.")
                                  .arg(n(t.sequencial_distribuicao)),
                              ui::Ok, ui::MsgType::Information);
        test::UiDriver::pressButton(static_cast<TF_DistribuicaoMarchantDetalhe*>(w)->B_Sair);
        return 0;
    });
    EXPECT_EQ(clica(t.b_adiciona), QString());
    dialogs.verify();
    // The customer with nothing after it: the header exists and has no item.
    EXPECT_EQ(distribuicoes(), n(cl) + QStringLiteral(":="));

    // "Sair" asks, as products are left, and then deletes it.
    dialogs.expectMessage(kSairDistribuicao, ui::No, ui::MsgType::Confirmation);
    test::UiDriver::pressButton(t.B_Sair);
    dialogs.verify();
    EXPECT_EQ(distribuicoes(), n(cl) + QStringLiteral(":="));
    dialogs.expectMessage(kSairDistribuicao, ui::Yes, ui::MsgType::Confirmation)
        .expectMessage(kSemItens, ui::Ok, ui::MsgType::Information);
    // The button can only be pressed in a visible window. If it is still visible, this changes
    // nothing.
    t.show();
    test::UiDriver::pressButton(t.B_Sair);
    dialogs.verify();
    EXPECT_EQ(distribuicoes(), QString());

    // The title bar's close asks nothing and deletes it too; a distribution
    // with items stays.
    const double comItens = distribui(cliente(), m_a, 2);
    // Inserted behind the window's back, so the clean-up has to cover empty distributions of the
    // order that this window did not create.
    test::insereLinha(session(), QStringLiteral("korva_ven.distribuicao_marchant"),
                      {{"id_distribuicao_marchant", dados->novoId()}, {"codigo_cliente", cl},
                       {"sequencial_pedido", m_pedido}});
    TF_DistribuicaoMarchant& outra = quantidade();
    outra.show();
    dialogs.expectMessage(kSemItens, ui::Ok, ui::MsgType::Information);
    outra.close();
    dialogs.verify();
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(id_distribuicao_marchant::text, ',') FROM korva_ven.distribuicao_marchant "
                               "WHERE sequencial_pedido = %1")
                    .arg(n(m_pedido))),
              n(comItens));
    EXPECT_FALSE(session().inTransaction());
}

// Checks who may receive a distribution, which is a customer of the order's agent whose latest
// history entry is not a block, and then how the payment condition is checked, stored and found
// again.
TEST_F(DistribuicaoMarchantTest, CustomersOfTheAgentNotBlockedAndTheirConditions)
{
    empresa(5501);
    romaneio();
    item(m_a, 10, 18);
    // The agent number is new and has no row of its own. The link to a number other than m_agente
    // is enough.
    const double deOutro = cliente(dados->novoId());
    const double bloqueado = cliente();
    const double liberado = cliente();
    const auto historico = [&](double c, int dia, const char* tipo) {
        test::insereLinha(session(), QStringLiteral("korva_fin.historico_bloqueio_cliente"),
                          {{"id_historico_bloqueio", dados->novoId()}, {"codigo_cliente", c},
                           {"data", QDateTime(QDate(2026, 3, dia), QTime(0, 0))}, {"tipo", tipo}});
    };
    // Blocked on its latest date; the other released later the same day.
    historico(bloqueado, 2, "L");
    historico(bloqueado, 5, "B");
    historico(liberado, 5, "B");
    // It has the same date and time as the block above, so only the order of insertion makes it
    // the later of the two.
    historico(liberado, 5, "L");
    // Inserted last but dated first: taking the newest row by key alone would find this block and
    // refuse the customer.
    historico(liberado, 1, "B");
    TF_DistribuicaoMarchant& t = quantidade();
    const QString recusa = QStringLiteral("Cliente bloqueado ou não pertence a este Agente!");
    for (double c : {deOutro, bloqueado}) {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(recusa, ui::Ok, ui::MsgType::Error);
        t.Edit_Cliente->setText(n(c));
        // The refusal must come as a message only, with no error text reaching the handler.
        EXPECT_EQ(sai([&] { t.Edit_ClienteExit(t.Edit_Cliente); }), QString());
        dialogs.verify();
    }
    cliente(t, liberado);
    EXPECT_EQ(t.lblCliente->text(), QStringLiteral("F%1").arg(n(liberado)));
    EXPECT_TRUE(t.SqlPesquisaCliente().contains(n(m_agente)));

    // A condition not allowed is only warned about, and stored.
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "),
                              ui::Ok, ui::MsgType::Warning);
        // The code is typed here, while the row checked below holds the condition's key.
        t.Edit_Condicao->setText(n(m_codigoNegada));
        t.Edit_CondicaoExit(t.Edit_Condicao);
        dialogs.verify();
        dialogs.expectModal(item("A", 2));
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
    }
    EXPECT_EQ(q(QStringLiteral("SELECT sequencial_condicao_pagamento FROM korva_ven.distribuicao_marchant "
                               "WHERE codigo_cliente = %1")
                    .arg(n(liberado))),
              n(m_condicaoNegada));
    // The allowed one is named, and saving the header again stores it.
    t.Edit_Condicao->setText(n(m_codigo));
    t.Edit_CondicaoExit(t.Edit_Condicao);
    EXPECT_EQ(t.lblCondicao->text(), QStringLiteral("Condição %1").arg(n(m_codigo)));
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectModal(item("A", 3));
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
    }
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:A=2,%1:A=3").arg(n(liberado)));
    // A single value, not two joined by a comma: the second item went into the same header, and
    // the new condition replaced the refused one there.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(sequencial_condicao_pagamento::text, ',') "
                               "FROM korva_ven.distribuicao_marchant WHERE codigo_cliente = %1")
                    .arg(n(liberado))),
              n(m_condicao));

    // Coming back to the customer finds its distribution and condition.
    TF_DistribuicaoMarchant& outra = quantidade();
    cliente(outra, liberado);
    EXPECT_EQ(outra.Edit_Condicao->text(), n(m_codigo));
    EXPECT_EQ(outra.lblCondicao->text(), QStringLiteral("Condição %1").arg(n(m_codigo)));
    // Both items were saved by the previous window, so finding them proves that the customer's
    // exit reloads the stored distribution.
    EXPECT_EQ(outra.Q_ItemDistribuicao->recordCount(), 2);
    EXPECT_TRUE(outra.b_desfaz->isEnabled());
    // A condition without a customer is refused.
    TF_DistribuicaoMarchant& vazia = quantidade();
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Por favor Informe um cliente!"), ui::Ok, ui::MsgType::Information);
    vazia.Edit_Condicao->setText(n(m_codigo));
    EXPECT_EQ(sai([&] { vazia.Edit_CondicaoExit(vazia.Edit_Condicao); }), QString());
    dialogs.verify();
}

// Opens an existing distribution by its number and undoes it, after first answering no. Another
// customer's distribution of the same order must survive.
TEST_F(DistribuicaoMarchantTest, UndoingADistributionDeletesItWithItsItems)
{
    empresa(5601);
    romaneio();
    item(m_a, 10, 18);
    const double cl = cliente();
    const double fica = distribui(cliente(), m_a, 1);
    const double d = distribui(cl, m_a, 4);
    TF_DistribuicaoMarchant& t = quantidade();
    t.Edit_Distribuicao->setText(n(d));
    t.Edit_DistribuicaoExit(t.Edit_Distribuicao);
    EXPECT_EQ(t.Edit_Cliente->text(), n(cl));
    // Opened by number, the window shows the full name, while typing the customer in this window
    // shows the trade name.
    EXPECT_EQ(t.lblCliente->text(), QStringLiteral("Cliente %1").arg(n(cl)));
    // 10 less the 1 and the 4 already given.
    EXPECT_EQ(lista(t), QStringLiteral("A=5"));
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Deseja desfazer a Distribuição %1 ?").arg(n(d)), ui::No);
    test::UiDriver::pressButton(t.b_desfaz);
    dialogs.verify();
    // Answering no must leave the item in place.
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant = %1")
                    .arg(n(d))),
              QStringLiteral("1"));
    dialogs.expectMessage(QStringLiteral("Deseja desfazer a Distribuição %1 ?").arg(n(d)), ui::Yes);
    test::UiDriver::pressButton(t.b_desfaz);
    dialogs.verify();
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(id_distribuicao_marchant::text, ',') FROM korva_ven.distribuicao_marchant "
                               "WHERE sequencial_pedido = %1")
                    .arg(n(m_pedido))),
              n(fica));
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant = %1")
                    .arg(n(d))),
              QStringLiteral("0"));
    EXPECT_EQ(t.Edit_Distribuicao->text(), QStringLiteral("0"));
    // Undoing returns the 4, so only the other customer's 1 is still taken from the 10.
    EXPECT_EQ(lista(t), QStringLiteral("A=9"));
    // An unknown number is only warned about.
    dialogs.expectMessage(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"), ui::Ok,
                          ui::MsgType::Warning);
    // The number just deleted serves as the unknown one.
    t.Edit_Distribuicao->setText(n(d));
    t.Edit_DistribuicaoExit(t.Edit_Distribuicao);
    dialogs.verify();
}

// Two workstations distributing the whole remainder of a product: the second
// save waits for the first and then finds nothing left.
TEST_F(DistribuicaoMarchantTest, OfTwoDistributingTheWholeRemainderOneIsRefused)
{
    empresa(5701);
    romaneio();
    item(m_a, 10, 18);
    const double cl = cliente();
    const double outro = cliente();
    TF_DistribuicaoMarchant& t = quantidade();
    cliente(t, cl);

    // A second connection is needed because a transaction does not wait for its own row locks.
    test::ConnPtr outra = database().connect2();
    const auto roda = [&](const QString& sql) { test::runAsData(outra.get(), sql); };
    std::thread commit;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = static_cast<TF_DistribuicaoMarchantDetalhe*>(w);
        db::Query& i = *t.Q_ItemDistribuicao;
        i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("A"));
        d->DBEdit_ProdutoExit(d->DBEdit_Produto);
        // At this moment all 10 are still free, so leaving the field raises no warning. The one
        // expected must come from the check made again on the save.
        i.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(10);
        d->DBEdit_QuantidadeExit(d->DBEdit_Quantidade);
        // Meanwhile the other saves all 10 under the order's lock.
        const double dist = dados->novoId();
        roda(QStringLiteral("BEGIN"));
        // Holds the order's row until the COMMIT, which is what makes the window's save wait.
        roda(QStringLiteral("SELECT 1 FROM korva_ven.pedido WHERE sequencial_pedido = %1 FOR UPDATE").arg(n(m_pedido)));
        roda(QStringLiteral("INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, "
                            "sequencial_pedido) VALUES (%1, %2, %3)")
                 .arg(n(dist), n(outro), n(m_pedido)));
        roda(QStringLiteral("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, "
                            "id_distribuicao_marchant, sequencial_produto, quantidade) VALUES (%1, %2, %3, 10)")
                 .arg(n(dados->novoId()), n(dist), n(m_a)));
        // The save below blocks this thread until the lock is released, so the COMMIT has to come
        // from another one or both would wait forever. The pause gives the save time to reach the
        // lock. From here until the join, only the new thread uses the second connection.
        commit = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            roda(QStringLiteral("COMMIT"));
        });
        // Returns only after the other side has committed. The save then counts its 10 and finds 0
        // free.
        test::UiDriver::pressButton(d->B_Grava);
        dialogs.expectMessage(kDadosAlterados, ui::No, ui::MsgType::Confirmation);
        test::UiDriver::pressButton(d->B_Sair);
        // The window shows this one after the dialog has returned, so queuing it after the press
        // is still in time.
        dialogs.expectMessage(QStringLiteral("A distribuição de código %1 não possue itens. Verifique.")
                                  .arg(n(t.sequencial_distribuicao)),
                              ui::Ok, ui::MsgType::Information);
        return 0;
    });
    // Although written below the script, this is queued before the dialog runs, so it comes ahead
    // of the messages that the script adds.
    dialogs.expectMessage(maior("0"), ui::Ok, ui::MsgType::Warning);
    EXPECT_EQ(clica(t.b_adiciona), QString());
    // The thread exists only if the dialog opened, and destroying a thread that was not joined
    // would end the program.
    if (commit.joinable())
        commit.join();
    dialogs.verify();
    // The sum is 10 and not 20, so nothing was given away twice. The window's own header has no
    // items and adds nothing.
    EXPECT_EQ(q(QStringLiteral("SELECT trim_scale(sum(i.quantidade)) FROM korva_ven.distribuicao_marchant d "
                               "JOIN korva_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                               "WHERE d.sequencial_pedido = %1")
                    .arg(n(m_pedido))),
              QStringLiteral("10"));
    EXPECT_FALSE(session().inTransaction());
}

// By weight: 10 of A shipped in boxes of 250 kg in all, A weighing 20 in its
// register; a first customer took 4 with 110 kg.
TEST_F(DistribuicaoMarchantTest, TheWeightFollowsTheChosenBasisOnceSomeWeightWasDistributed)
{
    struct Caso {
        const char* caso;
        int base;
        double quantidade;
        double pesoAntes; // of the first customer's item
        const char* peso;  // stored for the second one (typed 30)
    };
    // The register gives 2 x 20 = 40. The shipped average is 250 / 10 = 25, so 2 weigh 50. What is
    // left is (250 - 110) / (10 - 4) = 23.333, so 2 weigh 46.667.
    const Caso casos[] = {
        {"product's average", 0, 2, 110, "40.000"},
        {"shipped average", 1, 2, 110, "50.000"},
        // 140 kg left for 6: 23.333 each.
        {"what is left", 2, 2, 110, "46.667"},
        {"what is left, below one counts as one", 2, 0.5, 110, "23.333"},
        {"nothing weighed yet: as typed", 1, 2, 0, "30.000"},
    };
    double codigo = 5800;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        empresa(++codigo, "M");
        romaneio();
        const double i = item(m_a, 10, 18);
        // Two boxes of 125 kg make the 250 kg shipped for this line.
        for (int l = 0; l < 2; ++l)
            test::insereLinha(session(), QStringLiteral("korva_ven.item_pedido_lote"),
                              {{"id_item_pedido_lote", dados->novoId()}, {"sequencial_item_pedido", i},
                               {"sequencial_produto", m_a}, {"peso", 125}});
        // In the last case the weight is stored as 0, not null: quantity was given but no weight,
        // and the typed 30 has to stay.
        distribui(cliente(), m_a, 4, c.pesoAntes);
        const double cl = cliente();
        TF_DistribuicaoMarchantPeso& t = peso();
        EXPECT_TRUE(t.Edit_Distribuicao->isHidden());
        // The basis is chosen before the item dialog opens, because the weight is worked out
        // there.
        t.rgPeso->setItemIndex(c.base);
        cliente(t, cl);
        EXPECT_EQ(t.lblCliente->text(), QStringLiteral("Cliente %1").arg(n(cl)));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal(item("A", c.quantidade, 30));
        EXPECT_EQ(clica(t.b_adiciona), QString());
        dialogs.verify();
        // In the case below one, the quantity is still stored as 0.5. Only the weight is
        // calculated as if it were 1.
        EXPECT_EQ(q(QStringLiteral("SELECT concat(trim_scale(i.quantidade), '/', round(i.peso_marchant, 3), '/', "
                                   "trim_scale(i.valor_unitario)) FROM korva_ven.distribuicao_marchant d "
                                   "JOIN korva_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                                   "WHERE d.codigo_cliente = %1")
                        .arg(n(cl))),
                  QStringLiteral("%1/%2/18").arg(c.quantidade).arg(QLatin1String(c.peso)));
    }
}

// Covers what the weight window does differently: it lists the order's own lines, totals the
// weights of the boxes, and checks the customer and the collection species before it stores a
// header.
TEST_F(DistribuicaoMarchantTest, TheWeightScreenListsShippedWeightsAndRefusesAHeaderWithoutCustomer)
{
    empresa(5901, "M");
    romaneio();
    const double i = item(m_c, 2, 30);
    // C ships as its components' boxes.
    exec(QStringLiteral("UPDATE korva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = %1").arg(n(m_c)));
    // Only the components' boxes count, 40 + 10 = 50 kg, which is 25 for each of the 2 C. The 999
    // recorded for C itself would stand out at once if it were added.
    for (auto [produto, kg] : {std::pair{m_a, 40.0}, std::pair{m_b, 10.0}, std::pair{m_c, 999.0}})
        test::insereLinha(session(), QStringLiteral("korva_ven.item_pedido_lote"),
                          {{"id_item_pedido_lote", dados->novoId()}, {"sequencial_item_pedido", i},
                           {"sequencial_produto", produto}, {"peso", kg}});
    const double especie = dados->especieCobranca(QStringLiteral("CO"));
    TF_DistribuicaoMarchantPeso& t = peso();
    // The order's own item, not its components.
    EXPECT_EQ(lista(t), QStringLiteral("C=2"));
    EXPECT_EQ(t.Q_Produto->fieldByName(QStringLiteral("PESO_DISTRIBUICAO")).asFloat(), 50);
    EXPECT_EQ(t.Q_Produto->fieldByName(QStringLiteral("PESO_MEDIO_EMBARCADO")).asFloat(), 25);

    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Informe um Cliente !"));
    EXPECT_EQ(clica(t.b_adiciona), QString());
    dialogs.verify();
    // The check comes before the header is stored, so no empty distribution is left behind.
    EXPECT_EQ(distribuicoes(), QString());

    // A boleto species without a bank account is refused.
    const double cl = cliente();
    cliente(t, cl);
    t.Edit_Especie->setText(n(especie));
    t.Edit_EspecieExit(t.Edit_Especie);
    dialogs.expectMessage(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por "
                                         "Espécie de Cobrança! Verifique! "));
    EXPECT_EQ(clica(t.b_adiciona), QString());
    dialogs.verify();
    // As with the customer, the refusal leaves no header.
    EXPECT_EQ(distribuicoes(), QString());
    // The same species is accepted once an account row exists for it, with nothing else changed.
    test::insereLinha(session(), QStringLiteral("korva_fin.conta_corrente_especie"),
                      {{"id_especie_cobranca", especie}, {"sequencial_conta_corrente", 1}});
    // No weight has been given out yet, so the typed 26 is stored as it stands.
    dialogs.expectModal(item("C", 1, 26));
    EXPECT_EQ(clica(t.b_adiciona), QString());
    dialogs.verify();
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:C=1/26.000").arg(n(cl)));
    EXPECT_EQ(q(QStringLiteral("SELECT id_especie_cobranca FROM korva_ven.distribuicao_marchant WHERE codigo_cliente = %1")
                    .arg(n(cl))),
              n(especie));
    // The list follows the saved item.
    EXPECT_EQ(t.Q_Produto->fieldByName(QStringLiteral("PESO_A_DISTRIBUIR")).asFloat(), 24);
    // The customer's number shows now, and the next item joins the same
    // distribution; so it does when the customer is chosen again.
    EXPECT_FALSE(t.Edit_Distribuicao->isHidden());
    EXPECT_TRUE(t.b_desfaz->isEnabled());
    // Some weight is given now: the typed one gives way to the shipped
    // average (50 kg for 2).
    t.rgPeso->setItemIndex(1);
    // 24 is typed, but the shipped average of 25 is what gets stored.
    dialogs.expectModal(item("C", 1, 24));
    EXPECT_EQ(clica(t.b_adiciona), QString());
    dialogs.verify();
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:C=1/26.000,%1:C=1/25.000").arg(n(cl)));
    // Copied now because the next call to peso destroys this window.
    const double numero = t.sequencial_distribuicao;
    TF_DistribuicaoMarchantPeso& outra = peso();
    EXPECT_TRUE(outra.Edit_Distribuicao->isHidden());
    cliente(outra, cl);
    EXPECT_FALSE(outra.Edit_Distribuicao->isHidden());
    EXPECT_EQ(outra.Edit_Distribuicao->text(), n(numero));
    EXPECT_EQ(outra.Q_ItemDistribuicao->recordCount(), 2);
}

// From the distribute button to the invoices: two customers distributed on
// the screen, then the run makes an invoice of each with its titles.
TEST_F(DistribuicaoMarchantTest, TheRunInvoicesEachDistributionMadeOnTheScreen)
{
    // In mode "A" the distribute button must open the quantity window and not the weight one,
    // which the script checks by type.
    empresa(6001);
    const double categoria =
        dados->categoria({{"especie", "NFE"}, {"serie", "1"}, {"consulta_sit_cliente_sefaz", 0}});
    // Pending (no vehicle yet): the list offers "Distribuir" on it.
    romaneio();
    // The order made by romaneio has no category or collection species, and the invoicing run at
    // the end is given both here.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET sequencial_categoria_pedido = %1, id_especie_cobranca = %2 "
                        "WHERE sequencial_pedido = %3")
             .arg(n(categoria), n(dados->especieCobranca()), n(m_pedido)));
    item(m_a, 10, 18);
    const double c1 = cliente(), c2 = cliente();

    // Opened by hand and not through quantidade, since here the window has to come from the
    // distribute button itself.
    abre(m_empresa);
    test::UiDriver::activate(tela.get());
    test::listaTodosOsEstados(*tela);
    // The load list chosen in the list, as a user clicks its row: the
    // buttons follow it.
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), m_romaneio));
    // Record numbers start at 1 and model rows at 0.
    const QModelIndex linha = tela->cxGrid1->model()->index(tela->Q_Romaneio->recNo() - 1, 1);
    // Without scrolling, the row could lie outside the visible area and the click would miss it.
    tela->cxGrid1->scrollTo(linha);
    test::UiDriver::clickAt(tela->cxGrid1->viewport(), tela->cxGrid1->visualRect(linha).center());
    ASSERT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), m_romaneio);
    test::ScriptedDialogs dialogs;
    // The item dialogs open inside this one, so their scripts are queued behind it and used in
    // turn: 6 for the first customer, 4 for the second.
    dialogs.expectModal([&](QWidget* w) {
        auto* t = qobject_cast<TF_DistribuicaoMarchant*>(w);
        EXPECT_NE(t, nullptr);
        EXPECT_EQ(qobject_cast<TF_DistribuicaoMarchantPeso*>(w), nullptr);
        if (!t)
            return 0;
        // The global pointer must refer to the window that is open.
        EXPECT_EQ(F_DistribuicaoMarchant, t);
        cliente(*t, c1);
        t->Edit_Condicao->setText(n(m_codigo));
        t->Edit_CondicaoExit(t->Edit_Condicao);
        test::UiDriver::pressButton(t->b_adiciona);
        cliente(*t, c2);
        test::UiDriver::pressButton(t->b_adiciona);
        // Nothing is asked on the way out, because 6 + 4 give away all 10.
        test::UiDriver::pressButton(t->B_Sair);
        return 0;
    });
    dialogs.expectModal(item("A", 6)).expectModal(item("A", 4));
    EXPECT_EQ(clica(tela->b_distribuir), QString());
    dialogs.verify();
    EXPECT_EQ(distribuicoes(), QStringLiteral("%1:A=6,%2:A=4").arg(n(c1), n(c2)));

    // The shipping gives it its vehicle: apt, it is invoiced.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET placa_veiculo = 'ABC1D23', uf_placa = 'SP', numero_lacre = 'L-1' "
                        "WHERE sequencial_romaneio = %1")
             .arg(n(m_romaneio)));
    // The vehicle was written straight to the table, so the list is read again before the row is
    // used.
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), m_romaneio));
    // The mark is posted through the query because the run works on the load lists selected in the
    // screen.
    tela->Q_Romaneio->edit();
    tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
    tela->Q_Romaneio->post();
    dialogs.expectMessage(QStringLiteral("Confirma a geração do Faturamento ?"), ui::Yes)
        .expectMessage(QStringLiteral("Processamento Concluído!"), ui::Ok);
    EXPECT_EQ(clica(tela->b_faturar), QString());
    dialogs.verify();
    // The marchant's own invoice (number 1) and one per customer, with its
    // receivable titles and the payable ones owed to the marchant; the
    // order's titles all take the number of its first invoice.
    EXPECT_EQ(q(QStringLiteral(
                  "SELECT string_agg(concat_ws('|', n.nota_saida, n.codigo_cliente, n.valor_total, "
                  "(SELECT string_agg(t.numero_titulo, '+' ORDER BY t.numero_titulo) "
                  "FROM korva_fin.relacionamento_titulo_receber x JOIN korva_fin.titulo_receber t "
                  "USING (sequencial_titulo_receber) WHERE x.sequencial_nota_saida = n.sequencial_nota_saida), "
                  "(SELECT string_agg(concat(t.numero_titulo, '@', t.codigo_fornecedor), '+' ORDER BY t.numero_titulo) "
                  "FROM korva_fin.relacionamento_titulo_pagar x JOIN korva_fin.titulo_pagar t "
                  "USING (sequencial_titulo_pagar) WHERE x.sequencial_nota_saida = n.sequencial_nota_saida)), ';' "
                  "ORDER BY n.id_distribuicao_marchant) FROM korva_mat.nota_saida n "
                  "WHERE n.sequencial_romaneio = %1")
                    .arg(n(m_romaneio))),
              QStringLiteral("2|%1|108.00|1-1|MC1-1@%3;3|%2|72.00|1-1|MC1-1@%3;1|%3|180.00|1-1")
                  .arg(n(c1), n(c2), n(m_marchant)));
    EXPECT_FALSE(session().inTransaction());
}

// F9 anywhere in the screen is "Atualizar", which has no visible menu item:
// without a customer it asks for one, as the button does.
TEST_F(DistribuicaoMarchantTest, F9UpdatesAsTheButtonDoes)
{
    empresa(5191);
    romaneio();
    item(m_a, 10, 18);
    TF_DistribuicaoMarchant& t = quantidade();
    test::UiDriver::activate(&t);
    // The focus starts in another field, so the last check shows that the refusal moved it to the
    // customer.
    t.Edit_Condicao->setFocus();
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Por favor Informe um cliente!"));
    // Sent as a key press and not as a call, so the test also covers the shortcut reaching its
    // action.
    test::UiDriver::press(Qt::Key_F9);
    dialogs.verify();
    EXPECT_TRUE(t.Edit_Cliente->hasFocus());
}

} // namespace
