/*
 * Checks which orders the list's search finds for each field, operator, period and situation, and
 * what Enter, the change button and a double click then open. SetUp inserts four orders that
 * differ in day, situation, customer and region, and opens the window last. Most tests set the
 * controls through escolhe and digita and compare the sorted keys from busca with the orders they
 * expect. One test calls MontaCondicaoPesquisa directly, without the window. Each test works on a
 * company of its own, so orders left by another test stay out of its results.
 */
#include "Pedidos.h"

#include "core/EConvertError.h"
#include "sales/orders/PesquisaPedido.h"
#include "support/UiDriver.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The search of the order list over orders of today and of yesterday, of
// two customers, two regions and a sales team.
class PesquisaPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so it goes on counting from test to test: 810, 811 and so on. The team takes the
        // same number before the increment, which makes its search text E-810 in the first test.
        static int empresa = 810;
        equipe = empresa;
        mundo(empresa++);
        // The situation mundo creates is held in a local variable there, so the second customer
        // needs one made here.
        const double situacao = id();
        insereLinha(session(), QStringLiteral("korva_fin.situacao_cliente"),
                    {{"id_situacao_cliente", situacao}, {"descricao", "Normal"}});
        // Taken after mundo, so this key is greater than the first customer's. The "customer >"
        // case depends on that.
        outroCliente = id();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                    {{"id_entidade", outroCliente}, {"codigo_entidade", outroCliente}, {"nome", "Outro"},
                     {"cpf_cnpj", "11444777000161"}});
        insereLinha(session(), QStringLiteral("korva_fin.cliente"),
                    {{"codigo_cliente", outroCliente}, {"id_entidade", outroCliente}, {"razao_social", "Outro SA"},
                     {"nome_fantazia", "Outro"}, {"tipo_pessoa", "J"},
                     {"id_situacao_cliente", situacao}});
        outraRegiao = id();
        insereLinha(session(), QStringLiteral("korva_fin.regiao_venda"),
                    {{"sequencial_regiao_venda", outraRegiao}, {"descricao", "Interior"}, {"nome", "Interior"}});
        insereLinha(session(), QStringLiteral("korva_ven.equipe_venda"),
                    {{"id_equipe_venda", equipe}, {"codigo_equipe_venda", equipe}, {"descricao", "Atacado"}});
        insereLinha(session(), QStringLiteral("korva_ven.equipe_venda_usuario"),
                    {{"id_equipe_venda", equipe}, {"username", test::testUser().toUpper()}});
        // The numbers are chosen to overlap: 7001 and 7012 share their start, 7001 and 8001 their
        // end. The keys rise in the order of creation, aprovado, ontem, cancelado, doOutro, and
        // the expected lists follow that order.
        aprovado = pedido({{"numero_pedido", 7001}});
        // The one order outside today. It is found when the period reaches back to it or when the
        // search ignores the period.
        ontem = pedido({{"numero_pedido", 7012}, {"situacao", "E"},
                        {"data_emissao", QDateTime(QDate(2026, 3, 10), QTime(9, 0))}});
        cancelado = pedido({{"numero_pedido", 8001}, {"situacao", "C"}, {"fechado", 0}, {"id_equipe_venda", equipe}});
        doOutro = pedido({{"numero_pedido", 8002}, {"codigo_cliente", outroCliente},
                          {"sequencial_regiao_venda", outraRegiao}});
        // The cancelled order gets no item, so it is listed without contributing to the item
        // query.
        for (double p : {aprovado, ontem, doOutro})
            item(p);
        abre();
    }

    // A combo item chosen as a user chooses it (its close-up runs).
    static void escolhe(QComboBox* c, int item)
    {
        // Changing the index in code does not emit activated, which Qt sends for a user's choice,
        // so the signal is emitted by hand for the handlers that listen to it.
        c->setCurrentIndex(item);
        emit c->activated(item);
    }

    // Hides the fixture's digita of the same name. It sends keys to the search field and does not
    // leave it. With an empty text the Delete key alone clears the field.
    void digita(const QString& texto)
    {
        tela->edtPesquisa->setFocus();
        tela->edtPesquisa->selectAll();
        QTest::keyClick(tela->edtPesquisa, Qt::Key_Delete);
        QTest::keyClicks(tela->edtPesquisa, texto);
    }

    // Sorts by key, so the comparisons do not depend on the order in which the list shows its
    // rows.
    std::vector<double> busca()
    {
        localiza();
        auto r = listados();
        std::sort(r.begin(), r.end());
        return r;
    }

    double equipe = 0, outroCliente = 0, outraRegiao = 0;
    double aprovado = 0, ontem = 0, cancelado = 0, doOutro = 0;
};

TEST_F(PesquisaPedidoTest, EachFieldAndOperatorNarrowsTheList)
{
    const QString numeroCliente = QString::number(outroCliente, 'f', 0);
    struct Caso {
        const char* caso;
        int campo;
        int operador; // 0 Iniciado, 1 Finalizado, 2 Contendo, 3 "=", 4 "<", ..., 8 "<>"
        QString texto;
        std::vector<double> esperado;
    };
    // A number search reaches yesterday's order, while the team, region and customer searches stay
    // within today. The text %01 with "starting" shows that a typed percent sign still acts as a
    // wildcard: it matches 7001, 7012 and 8001, which all contain 01, but not 8002.
    const Caso casos[] = {
        {"no text: today's", 0, 3, {}, {aprovado, cancelado, doOutro}},
        {"number =, yesterday's too", 0, 3, u"7012"_s, {ontem}},
        {"number starting", 0, 0, u"70"_s, {aprovado, ontem}},
        {"number ending", 0, 1, u"01"_s, {aprovado, cancelado}},
        {"number <>", 0, 8, u"7001"_s, {ontem, cancelado, doOutro}},
        {"number = with a quote", 0, 3, u"70'01"_s, {}},
        {"a typed % is the value's own", 0, 0, u"%01"_s, {aprovado, ontem, cancelado}},
        {"customer =", 3, 3, numeroCliente, {doOutro}},
        {"customer >", 3, 6, QString::number(cliente, 'f', 0), {doOutro}},
        {"CNPJ =", 4, 3, u"11444777000161"_s, {doOutro}},
        {"CNPJ with a quote is text", 4, 2, u"' OR '1'='1"_s, {}},
        {"team by its digits", 5, 3, u"E-"_s + QString::number(equipe), {cancelado}},
        {"region", 6, 3, QString::number(outraRegiao, 'f', 0), {doOutro}},
        {"region 0: every region", 6, 3, u"0"_s, {aprovado, cancelado, doOutro}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        escolhe(tela->cbCampo, c.campo);
        tela->cbOperador->setCurrentIndex(c.operador);
        digita(c.texto);
        EXPECT_EQ(busca(), c.esperado);
    }
    // A number field with a text that is no number says so and lists nothing.
    escolhe(tela->cbCampo, 3);
    // The operator is still "=" from the last case, and that case left the list open, so the
    // closing check below proves that the failed search closed it.
    digita(u"ABC"_s);
    QStringList conversoes, outros;
    // An exception raised by the button's handler goes to this application-wide handler and not to
    // the test. The replacement captures local lists, so the previous handler has to be put back
    // before they go out of scope.
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    ui::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const EConvertError& err) {
            conversoes << err.message();
        } catch (...) {
            // A silent abort has no message for the user and is not counted as an error.
            if (!ui::isSilentAbort(e))
                outros << ui::exceptionText(e);
        }
    });
    {
        test::ScriptedDialogs dialogs;
        test::UiDriver::pressButton(tela->B_Localiza);
        dialogs.verify();
    }
    ui::setExceptionHandler(antes);
    // An ASSERT, because front is called next and needs an element. The other messages are printed
    // to show what came instead.
    ASSERT_EQ(conversoes.size(), 1) << outros.join(u'\n').toStdString();
    EXPECT_TRUE(conversoes.front().contains(u"ABC"_s)) << conversoes.front().toStdString();
    EXPECT_TRUE(outros.isEmpty()) << outros.join(u'\n').toStdString();
    EXPECT_FALSE(tela->MainTable.active());
}

// The condition never carries the typed text: the value is bound.
TEST_F(PesquisaPedidoTest, TheConditionBindsTheTypedValue)
{
    struct Caso {
        int campo, operador;
        QString texto, marcador;
        QVariant valor;
    };
    // The marker names the place in the query where the condition goes. Number fields bind a
    // number, so E-12 becomes 12, and text operators bind the text with its wildcards, so 70
    // becomes 70%. Region 00 and a text of blanks give no marker and no value, meaning no
    // condition at all.
    const Caso casos[] = {
        {0, 0, u"70"_s, u"/*FILTRO_PEDIDO*/"_s, u"70%"_s},
        {2, 3, u"55"_s, u"/*FILTRO_ROMANEIO*/"_s, 55.0},
        {4, 2, u"1'2;"_s, u"/*FILTRO*/"_s, u"%1'2;%"_s},
        {5, 3, u"E-12"_s, u"/*FILTRO*/"_s, 12.0},
        {6, 3, u"00"_s, {}, {}},
        {1, 3, u"  "_s, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const CondicaoPesquisa r = MontaCondicaoPesquisa(c.campo, c.operador, c.texto);
        EXPECT_EQ(r.marcador, c.marcador);
        EXPECT_EQ(r.valor, c.valor);
        // Each string contains the empty one, so a text that is blank after trimming is left out
        // of this check.
        EXPECT_FALSE(r.condicao.contains(c.texto.trimmed()) && !c.texto.trimmed().isEmpty());
        EXPECT_TRUE(r.valido);
    }
}

TEST_F(PesquisaPedidoTest, ANumberTextIgnoresAndDisablesThePeriodAndTheSituations)
{
    // Only the approved ones, and a number of yesterday's pending order.
    tela->chkTodasSituacoes->click();
    // The first click cleared all the boxes, so now the approved one stands alone and the
    // cancelled order drops out.
    tela->chkAprovados->click();
    EXPECT_EQ(busca(), (std::vector<double>{aprovado, doOutro}));
    // This order is of yesterday and pending, so the period or the situation box would each
    // exclude it if they still applied.
    digita(u"7012"_s);
    for (QWidget* w : {static_cast<QWidget*>(tela->cbPeriodo), static_cast<QWidget*>(tela->cbTipoData),
                       static_cast<QWidget*>(tela->gbSituacao), static_cast<QWidget*>(tela->chkLiberacaoPreco)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(busca(), (std::vector<double>{ontem}));
    // Clearing the text gives the period and the situations back.
    digita({});
    EXPECT_TRUE(tela->cbPeriodo->isEnabled());
    EXPECT_TRUE(tela->gbSituacao->isEnabled());
    // The load-list field likewise; the customer field does not.
    escolhe(tela->cbCampo, 3);
    digita(u"1"_s);
    EXPECT_TRUE(tela->cbPeriodo->isEnabled());
}

TEST_F(PesquisaPedidoTest, NoneOrAllSituationBoxesDoNotFilter)
{
    EXPECT_TRUE(tela->chkTodasSituacoes->isChecked());
    tela->chkTodasSituacoes->click();
    EXPECT_FALSE(tela->chkCancelados->isChecked());
    // With no box checked the cancelled order is listed too. Yesterday's stays out, because the
    // period still applies.
    EXPECT_EQ(busca(), (std::vector<double>{aprovado, cancelado, doOutro}));
    tela->chkCancelados->click();
    EXPECT_EQ(busca(), (std::vector<double>{cancelado}));
    // Together with the cancelled box these six make seven checked, one short of all. The click on
    // the last box is what turns the "all" box on again.
    for (QCheckBox* c : {tela->chkIncompletos, tela->chkPendentes, tela->chkExpedidos, tela->chkEmExpedicao,
                         tela->chkAprovados, tela->chkFaturados})
        c->click();
    EXPECT_FALSE(tela->chkTodasSituacoes->isChecked());
    tela->chkReprovados->click();
    EXPECT_TRUE(tela->chkTodasSituacoes->isChecked());
    EXPECT_EQ(busca().size(), 3u);
}

TEST_F(PesquisaPedidoTest, ThePeriodsAndTheDateType)
{
    struct Caso {
        QDate hoje;
        int item;
        QDate de, ate;
    };
    // The eleventh is a Wednesday, the ninth a Monday and the first a Sunday. Weeks run from
    // Monday to Sunday, so on the first the current week began on 23 February.
    const QDate qua(2026, 3, 11), seg(2026, 3, 9), primeiro(2026, 3, 1);
    const Caso casos[] = {
        {qua, 0, qua, qua},
        {qua, 1, QDate(2026, 3, 10), QDate(2026, 3, 10)},
        {qua, 2, seg, qua},
        {seg, 2, seg, seg},
        {qua, 3, QDate(2026, 3, 2), QDate(2026, 3, 8)},
        {primeiro, 2, QDate(2026, 2, 23), primeiro}, // a Sunday is the end of its week
        {qua, 4, primeiro, qua},
        {primeiro, 5, QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2026, 1, 15), 5, QDate(2025, 12, 1), QDate(2025, 12, 31)},
    };
    for (const Caso& c : casos) {
        // Periodo takes the day as an argument, so these cases do not depend on the server's fixed
        // clock. The last case crosses into the previous year.
        const auto [de, ate] = TF_DigitacaoPedido::Periodo(c.item, c.hoje);
        EXPECT_EQ(de, c.de) << c.hoje.toString().toStdString() << " " << c.item;
        EXPECT_EQ(ate, c.ate) << c.hoje.toString().toStdString() << " " << c.item;
    }
    // The last minute of the period's last day is in it.
    const double tarde = pedido({{"data_emissao", QDateTime(QDate(2026, 3, 10), QTime(23, 59))}});
    escolhe(tela->cbPeriodo, 1);
    EXPECT_EQ(busca(), (std::vector<double>{ontem, tarde}));
    // Custom: the date edits; invoiced: the invoicing date.
    escolhe(tela->cbPeriodo, 6);
    EXPECT_TRUE(tela->pnlData->isVisible());
    tela->Data->setDate(QDate(2026, 3, 1));
    tela->DataFinal->setDate(QDate(2026, 3, 12));
    // The range covers the four orders of SetUp and the late one just added.
    EXPECT_EQ(busca().size(), 5u);
    // This is the one order given an invoicing date, and it falls on the last day of the range,
    // again after midnight. With the date type switched, the others no longer match.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET data_faturamento = '2026-03-12 08:00' WHERE sequencial_pedido = %1")
             .arg(QString::number(doOutro, 'f', 0)));
    tela->cbTipoData->setCurrentIndex(1);
    EXPECT_EQ(busca(), (std::vector<double>{doOutro}));
}

// Enter in the order number with "=" and one order found opens its change.
TEST_F(PesquisaPedidoTest, EnterOnOneOrderNumberOpensItsChange)
{
    digita(u"7001"_s);
    {
        test::ScriptedDialogs dialogs;
        QString aberto;
        // The header is read while it is open, inside the callback, and then closed with Cancel.
        dialogs.expectModal([&](QWidget* w) {
            aberto = static_cast<TF_DigitacaoPedidoDetalhe*>(w)->MainTable->fieldByName(u"NUMERO_PEDIDO"_s).asString();
            return int(ui::Cancel);
        });
        QTest::keyClick(tela->edtPesquisa, Qt::Key_Return);
        dialogs.verify();
        EXPECT_EQ(aberto, u"7001"_s);
    }
    // Several found, or another operator: only the search.
    tela->cbOperador->setCurrentIndex(0);
    // Starting with 70 finds 7001 and 7012. No dialog is scripted, as the header is not expected
    // to open.
    digita(u"70"_s);
    test::ScriptedDialogs dialogs;
    QTest::keyClick(tela->edtPesquisa, Qt::Key_Return);
    EXPECT_EQ(listados().size(), 2u);
    dialogs.verify();
}

// The change of a shipped order needs its right, the change of an approved
// order of a category that needs approval its own; a contract's order opens
// by a double click though its button is disabled.
TEST_F(PesquisaPedidoTest, TheRightsToChangeShippedAndApprovedOrders)
{
    const QString eu = test::testUser().toUpper();
    // Applies to every category, so the approved orders below all fall under the approval rule.
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET necessita_aprovacao = 'S'"));
    // The order itself keeps the default approved situation. The loading mode on its item is what
    // makes it count as shipped.
    const double expedido = pedido({{"numero_pedido", 9001}});
    item(expedido, {{"modo_embarque", "B"}});
    const double idContrato = id();
    insereLinha(session(), QStringLiteral("korva_pcp.contrato"),
                {{"id_contrato", idContrato}, {"numero_contrato", "CT-77"}});
    const double contrato = pedido({{"numero_pedido", 9002}, {"id_contrato", idContrato}});
    item(contrato);
    struct Caso {
        const char* caso;
        double pedido;
        const char* direitos;
        QString aviso; // empty: the header opens
    };
    const QString semExpedido =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"_s;
    const QString semAprovado =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"_s;
    // The first four cases grant one right and withhold the other, which shows which of the two is
    // asked for. The shipped order is approved as well, yet it opens without the approval right.
    const Caso casos[] = {
        {"shipped without the right", expedido, "alterar_pedidos = 0, altera_pedido_aprovado = 1", semExpedido},
        {"shipped with it", expedido, "alterar_pedidos = 1, altera_pedido_aprovado = 0", {}},
        {"approved without the right", aprovado, "alterar_pedidos = 1, altera_pedido_aprovado = 0", semAprovado},
        {"approved with it", aprovado, "alterar_pedidos = 0, altera_pedido_aprovado = 1", {}},
        {"pending order, no rights", cancelado, "alterar_pedidos = 0, altera_pedido_aprovado = 0", {}},
    };
    escolhe(tela->cbPeriodo, 4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("UPDATE korva_rh.funcionario SET %1 WHERE username = '%2'").arg(QLatin1String(c.direitos), eu));
        // Searching again after the rights change also enables the button that a refused case left
        // disabled. The ASSERT on the button in the next round depends on it.
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, c.pedido));
        ASSERT_TRUE(tela->B_Altera->isEnabled());
        test::ScriptedDialogs dialogs;
        if (c.aviso.isEmpty())
            dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        else
            dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
        tela->B_Altera->click();
        dialogs.verify();
        if (!c.aviso.isEmpty()) {
            EXPECT_FALSE(tela->B_Altera->isEnabled());
        }
    }
    // Both rights are granted, so the disabled button that follows comes from the contract and not
    // from a missing right.
    exec(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_pedidos = 1, altera_pedido_aprovado = 1 WHERE username = '%1'")
             .arg(eu));
    localiza();
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, contrato));
    EXPECT_FALSE(tela->B_Altera->isEnabled());
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
    int coluna = 0;
    // The column is found by its field, so the test does not depend on the column order. The grid
    // must have this column, or the loop would not end on it.
    while (tela->grd_Pedido->columnFieldName(coluna) != u"NUMERO_PEDIDO"_s)
        ++coluna;
    // recNo counts from one and the model's rows from zero. The cell is scrolled into view before
    // its rectangle is used, because the clicks go to viewport coordinates.
    const QModelIndex celula = tela->grd_Pedido->model()->index(tela->MainTable.recNo() - 1, coluna);
    tela->grd_Pedido->scrollTo(celula);
    QTest::mouseClick(tela->grd_Pedido->viewport(), Qt::LeftButton, {}, tela->grd_Pedido->visualRect(celula).center());
    QTest::mouseDClick(tela->grd_Pedido->viewport(), Qt::LeftButton, {},
                       tela->grd_Pedido->visualRect(celula).center());
    dialogs.verify();
}

// The items come through selection key 2 of each connection: another
// connection's key 2 neither shows here nor is cleared by the search.
TEST_F(PesquisaPedidoTest, TwoConnectionsKeepTheirOwnListedOrders)
{
    test::ConnPtr outra = database().connectOwner();
    // Returns the first value of the first row, or an empty string when the statement gives no
    // rows, as the INSERT does. The value is copied into the QString before PQclear frees the
    // result it points into.
    const auto naOutra = [&](const char* sql) {
        PGresult* r = PQexec(outra.get(), sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                : QString();
        PQclear(r);
        return v;
    };
    // Plants yesterday's order under key 2 of the other connection. If the searches shared their
    // keys, its item would show up below.
    naOutra(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, %1)")
                .arg(QString::number(ontem, 'f', 0))
                .toUtf8()
                .constData());
    EXPECT_EQ(busca(), (std::vector<double>{aprovado, cancelado, doOutro}));
    std::set<double> pedidosDosItens;
    db::Query& itens = tela->Q_ItemPedido;
    for (int r = 0; r < itens.recordCount(); ++r)
        pedidosDosItens.insert(itens.fieldByName(u"SEQUENCIAL_PEDIDO"_s).valueAt(r).toDouble());
    // The cancelled order was listed but has no item, so two orders remain.
    EXPECT_EQ(pedidosDosItens, (std::set<double>{aprovado, doOutro}));
    // The other connection still has exactly the one number it inserted, so this search neither
    // removed it nor added its own.
    EXPECT_EQ(naOutra("SELECT string_agg(numero::text, ' ') FROM korva.clausula_in WHERE chave = 2"),
              QString::number(ontem, 'f', 0));
}

} // namespace
