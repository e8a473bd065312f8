/*
 * Drives the order header, the item screen and their dialogs as a user would, against a PostgreSQL
 * database, and checks both what the widgets show and what the tables hold afterwards. SetUp gives
 * each test a company number, a priced product and its own product line; a test then adds orders
 * and lines and enters through cabecalho or telaItem. Dialogs are modal, so a callback or an
 * answer has to be queued in ScriptedDialogs before the click that opens the dialog. The derived
 * fixtures add shipping criteria, stored stock and export invoices on the same path. Settings in
 * korva.config_korva outlive a test, so they are reset in SetUp or put back at the end.
 */
#include "Pedidos.h"

#include "db/DbError.h"

#include "framework/C_PesquisaGlobal5.h"
#include "sales/items/PrecoItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "sales/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "sales/items/U_DigitacaoPedidoDetalheReserva.h"
#include "support/UiDriver.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBTableView.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <libpq-fe.h>

#include <utility>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// Which price wins and how it is cut and rounded: no database.
TEST(PrecoItemTest, PrecedenceRoundingAndTotals)
{
    struct Caso {
        const char* caso;
        PrecosTabela precos;
        double preco;
        const char* descricao;
    };
    // The five prices stand in the order released, agreement, promotion, minimum, table, and 0
    // means there is none. The first row's label quotes 7,0000 and not 12: a minimum other than 0
    // takes the place of the table's price, just as 11.2 beats 12.3456 in the fifth row. A price
    // that comes from the minimum or the table carries no label.
    const Caso casos[] = {
        {"released wins", {8.5, 9.0, 9.5, 7, 12}, 8.5, "(*Preço Liberado*) - Valor Tabela: 7,0000"},
        {"agreement over promotion", {0, 9.0, 9.5, 0, 12}, 9.0,
         "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 12,0000"},
        {"promotion", {0, 0, 9.5, 0, 12}, 9.5, "(*Preço Promocional*) - Valor Tabela: 12,0000"},
        {"minimum 0, table", {0, 0, 0, 0, 12.3456}, 12.3456, ""},
        {"minimum over table", {0, 0, 0, 11.2, 12.3456}, 11.2, ""},
        {"each rounded to 4 places, halves to even", {0, 0, 0, 0, 12.34565}, 12.3456, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const PrecoEscolhido e = EscolhePrecoTabela(c.precos);
        // The comparison allows a few units in the last binary place, which decimals such as
        // 12.3456 need because they have no exact binary form.
        EXPECT_DOUBLE_EQ(e.preco, c.preco);
        EXPECT_EQ(e.descricao, QString::fromUtf8(c.descricao));
    }
    // The cut keeps the typed decimals: 19.99 stays, 12.34567 loses its 7.
    EXPECT_DOUBLE_EQ(TruncaCasas(4, 19.99), 19.99);
    EXPECT_DOUBLE_EQ(TruncaCasas(4, 12.34567), 12.3456);
    EXPECT_DOUBLE_EQ(TruncaCasas(4, 10.00004), 10.0);
    // The cut goes towards zero, so a negative price loses digits without growing in size:
    // -1.23456 gives -1.2345, where rounding down would give -1.2346.
    EXPECT_DOUBLE_EQ(TruncaCasas(4, -1.23456), -1.2345);
    // Line totals: 50 units of a kilo product at 2.5 kg and 10.00 a kilo;
    // cents halves to even; the foreign-currency total unrounded.
    EXPECT_DOUBLE_EQ(ValorTotalLinha(10, 50, 0, 2.5, true, false), 1250.00);
    // 10.125 is exact in binary, so this is a true half: 1012.5 cents go to the even 1012. The
    // next row's 1037.5 cents go to the even 1038, which shows that halves are not simply dropped.
    EXPECT_DOUBLE_EQ(ValorTotalLinha(10.125, 1, 0, 0, false, false), 10.12);
    EXPECT_DOUBLE_EQ(ValorTotalLinha(10.375, 1, 0, 0, false, false), 10.38);
    // The last argument marks the foreign-currency total, and the same 10.125 that became 10.12
    // above comes back whole.
    EXPECT_DOUBLE_EQ(ValorTotalLinha(10.125, 1, 0, 0, false, true), 10.125);
    // The third argument lowers the total: 100.00 with 10 gives 90.00.
    EXPECT_DOUBLE_EQ(ValorTotalLinha(100, 1, 10, 0, false, false), 90.0);
    // Truncar: halves up judged on the third place; the 5860 twist keeps them.
    EXPECT_DOUBLE_EQ(Truncar(2.344), 2.34);
    EXPECT_DOUBLE_EQ(Truncar(2.345), 2.35);
    // With the flag set, a third place that would have rounded up is kept as it is, so 2.345 stays
    // 2.345. The next line shows that a third place of 4 is still cut away.
    EXPECT_DOUBLE_EQ(Truncar(2.345, true), 2.345);
    EXPECT_DOUBLE_EQ(Truncar(2.344, true), 2.34);
    // Trunca keeps three places and does not round: 1.23456 gives 1.234, where rounding would give
    // 1.235.
    EXPECT_DOUBLE_EQ(Trunca(1.23456), 1.234);
}

// An order's lines on the header, reached from the list's "&Altera".
class ItensPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so the number goes on from test to test within one run: the first gets 890, the
        // next 891. Rows left by an earlier test then belong to another company.
        static int empresa = 890;
        mundo(empresa++);
        // The product line that ties the product to the agent. Tests that add further products
        // give them this key when the agent may sell them, and a fresh id when he may not.
        linha = id();
        // Product codes are unique in a real registry: one per test here.
        codigo = u"P%1"_s.arg(chave(produto));
        // Puts the product in a known state: sold by units, shipped in mode 'L', with no weight
        // unit. The three values go in through one arg call, so that text inserted for one marker
        // is not searched for the next.
        exec(u"UPDATE korva_ven.produto SET sequencial_linha = %1, tipo_unidade_expedicao = 'U', "
             "forma_expedicao_padrao = 'L', codigo_unidade_peso = NULL, codigo_produto = '%3' WHERE sequencial_produto = %2"_s
                 .arg(chave(linha), chave(produto), codigo));
        // Without this row the product exit refuses the product, as its line would not be released
        // to the agent.
        insereLinha(session(), u"korva_ven.linha_representante"_s,
                    {{"sequencial_linha", linha}, {"codigo_representante", agente}});
        // Four decimal places on purpose: the price shows whether a total is rounded to cents and
        // whether a price is cut at the fourth place. Most of the totals expected below derive
        // from it.
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", produto}, {"preco", 12.3456}});
        // The table's price is the line's: the user may not change it.
        const double tipo = id();
        // With 0 the item screen fetches the price of a new line by itself. Tests that type a new
        // line's price set the flag to 1, and then nothing is looked up.
        insereLinha(session(), u"korva_ven.tipo_tabela"_s, {{"id_tipo_tabela", tipo}, {"permitir_alterar_preco", 0}});
        exec(u"UPDATE korva_ven.tabela_preco SET id_tipo_tabela = %1 WHERE sequencial_tabela_preco = %2"_s.arg(
            chave(tipo), chave(tabela)));
        // The settings are updated in many places without a WHERE clause, and an update of an
        // empty table would do nothing without a word. The condition keeps a second row from being
        // added by the next test.
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva.config_korva)"_s);
        // These two settings are put back before each test, so a test that changes them need not
        // restore them. Others, such as calculo_faturamento, are restored by the tests that set
        // them.
        ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 0, limite_itens_pedido = NULL"_s);
    }

    // Keys are doubles here. Fixed notation without decimals writes them as whole numbers in SQL;
    // the default format would turn 1000000 into 1e+06.
    static QString chave(double v) { return QString::number(v, 'f', 0); }

    // An order that can still be edited: situacao 'E' and not closed. Returns its key, to which
    // item then adds lines.
    double aberto() { return pedido({{"situacao", "E"}, {"fechado", 0}}); }

    // The header on the order, look running while it shows.
    void cabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& look)
    {
        // Starts from a new list each time, so that what an earlier naLista set on the old one is
        // gone and orders added since can be found. naLista itself stays set and runs again on the
        // new list.
        tela.reset();
        abre();
        if (naLista)
            naLista();
        localiza();
        // A failed ASSERT leaves cabecalho and not the calling test, which goes on without the
        // header having been shown.
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        // Queued before the click below. look is copied into the callback, and the header is
        // closed with Cancel when it returns, so what a test expects to be stored must have been
        // written while look ran.
        dialogs.expectModal([look](QWidget* w) {
            // The cast is not checked at run time: the button has to open this very class.
            look(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        // The click comes back once the modal header has closed, so look has run completely by the
        // time the next line is reached.
        tela->B_Altera->click();
        dialogs.verify();
    }

    using Cabecalho = TF_DigitacaoPedidoDetalhe;
    using Item = TF_DigitacaoPedidoDetalheProduto;
    // Which of the header's two buttons telaItem presses: a new line, or a change to the line the
    // header stands on.
    enum Botao { Adiciona, Altera };

    // The item screen from the header's button on order p, look running
    // while it shows and answering resultado; depois runs on the header after.
    void telaItem(double p, test::ScriptedDialogs& dialogs, Botao botao,
                  const std::function<void(Item&, Cabecalho&)>& look,
                  const std::function<void(Cabecalho&)>& depois = {}, int resultado = int(ui::Ok))
    {
        // Two dialogs nested in each other: the outer callback runs on the header and queues the
        // inner one for the item screen before pressing the button. look is given both screens,
        // because the line being edited lives in the header's Q_Item_Pedido. Capturing by
        // reference works because cabecalho returns only after both have closed.
        cabecalho(p, dialogs, [&](Cabecalho& h) {
            dialogs.expectModal([&](QWidget* w) {
                look(*static_cast<Item*>(w), h);
                return resultado;
            });
            test::UiDriver::pressButton(botao == Adiciona ? h.B_Adiciona : h.B_Altera);
            // Runs after the press has returned, when the item screen is closed but the header is
            // still open. This is the place to look at the header's own list and totals.
            if (depois)
                depois(h);
        });
    }

    // The errors the action reaches the user with (silent aborts left out).
    static QStringList errosDe(const std::function<void()>& acao)
    {
        QStringList erros;
        // The former handler is kept to be put back after the action. Meanwhile errors go into the
        // list and not to the user, so a test does not have to queue a message box for them.
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&erros](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        // The action has to finish its work before it returns and must not let an exception
        // escape: the handler is exchanged for just this call.
        acao();
        ui::setExceptionHandler(antes);
        return erros;
    }

    // Closing fires the exit of the field in use: the unit price's saves again.
    static void sai(test::ScriptedDialogs& dialogs, TF_DigitacaoPedidoDetalheProduto& t, const QString& denovo = {})
    {
        // Queued first because the field's exit runs before the screen asks about unsaved data.
        // The caller passes denovo when the focus is still in a field whose exit will be refused
        // once more.
        if (!denovo.isEmpty())
            dialogs.expectMessage(denovo);
        // Answered No, so the line being edited is dropped and the database keeps what it had.
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        t.B_Sair->click();
    }

    QString linhas(double p)
    {
        // One text for all the lines of an order, in the order of their keys: code, quantity,
        // price, unit, shipping mode, table. The numbers carry their columns' decimals, as in
        // 50.000 and 12.3456. concat leaves out nulls, hence the coalesce, which makes a missing
        // table readable as 'null'. An order without lines gives an empty text.
        return scalar(u"SELECT string_agg(concat(p.codigo_produto, ':', i.quantidade, ':', i.valor_unitario, ':', "
                      "i.tipo_unidade_medida, ':', i.modo_embarque, ':', coalesce(i.sequencial_tabela_preco::text, "
                      "'null')), ',' ORDER BY i.sequencial_item_pedido) FROM korva_ven.item_pedido i JOIN "
                      "korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = %1"_s
                          .arg(chave(p)));
    }

    double linha = 0;
    // What the tests type into Codigo_Produto, and the start of each entry that linhas returns for
    // this product.
    QString codigo;
    // Runs on the list before it finds the order: its origin, its settings.
    std::function<void()> naLista;
};

// What the grid shows: units of a weight line never under 1, cancelled
// lines red and out of the totals and the weight, the minimum price from
// the price function; change and delete on an empty list only note it.
TEST_F(ItensPedidoTest, TheGridShowsTheLines)
{
    // At 1 kg a unit, the weight of a line sold by units equals its number of units, which keeps
    // the weight label easy to follow.
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 1 WHERE sequencial_produto = %1"_s.arg(chave(produto)));
    exec(u"UPDATE korva_ven.item_preco SET preco_minimo = 11.5 WHERE sequencial_produto = %1"_s.arg(chave(produto)));
    const double p = aberto();
    // Three lines: 0.4 kg at 10.00 makes 4.00, 2 units at 12.50 make 25.00, and the cancelled 5 kg
    // at 3.00 would make 15.00 if it were counted.
    item(p, {{"quantidade", 0.4}, {"valor_unitario", 10}, {"tipo_unidade_medida", "P"}});
    item(p, {{"quantidade", 2}, {"valor_unitario", 12.5}, {"tipo_unidade_medida", "U"}});
    item(p, {{"quantidade", 5}, {"valor_unitario", 3}, {"tipo_unidade_medida", "P"}, {"rotulo", "CANCELADO"}});
    exec(u"UPDATE korva_ven.tabela_preco SET variacao_unidade_vendida = 1 WHERE sequencial_tabela_preco = %1"_s.arg(
        chave(tabela)));
    // A second order without lines, for the buttons at the end.
    const double vazio = aberto();
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        db::Query& q = h.Q_Item_Pedido;
        ASSERT_EQ(q.recordCount(), 3);
        const auto v = [&q](const char* f, int r) { return q.fieldByName(QLatin1String(f)).valueAt(r); };
        // The shown quantity is lifted from 0.4 to 1, while the line's total further down is still
        // 4.00: the total is worked out from the stored quantity and not from the one shown.
        EXPECT_DOUBLE_EQ(v("QUANTIDADE_ITEM", 0).toDouble(), 1);
        EXPECT_EQ(v("TIPO_UNIDADE_MEDIDA", 0).toString(), u"KG"_s);
        EXPECT_EQ(v("TIPO_UNIDADE_MEDIDA", 1).toString(), u"UN"_s);
        EXPECT_DOUBLE_EQ(v("VALOR_TOTAL", 0).toDouble(), 4.0);
        EXPECT_DOUBLE_EQ(v("VALOR_TOTAL", 1).toDouble(), 25.0);
        // 4.00 + 25.00 without the cancelled 15.00. The field is read on the cancelled line
        // itself, which carries the order's total like the others.
        EXPECT_DOUBLE_EQ(v("VALOR_TOTAL_GERAL_PEDIDO", 2).toDouble(), 29.0);
        EXPECT_EQ(v("PRECO_MINIMO", 0).toString(), u"11,5000"_s);
        // 0.4 kg from the first line and 2 units of 1 kg from the second; the cancelled 5 kg are
        // left out.
        EXPECT_EQ(h.lblPesoPedido->text(), u"Peso: 2,400"_s);
        const auto cor = [&h](int r) {
            return h.cxGridItens->model()->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
        };
        EXPECT_EQ(cor(2), QColor(Qt::red));
        // Below the minimum: red for a user who may release prices.
        EXPECT_EQ(cor(0), QColor(Qt::red));
        // 12.50 is above the minimum of 11.50, so this line keeps the normal colour, while the
        // first one at 10.00 does not.
        EXPECT_NE(cor(1), QColor(Qt::red));
        EXPECT_TRUE(h.B_Adiciona->isEnabled());
        // Fixes column 3 as the one the hints below are asked for.
        EXPECT_EQ(h.cxGridItens->model()->headerData(3, Qt::Horizontal).toString(), u"Nº Itens"_s);
        // The hint of "Nº Itens": on its cells only, once per line.
        ASSERT_FALSE(h.cxGridItens->isColumnHidden(3));
        QWidget* vp = h.cxGridItens->viewport();
        // Asks for the hint of a cell by sending the viewport the event that a resting mouse
        // causes. An earlier hint has to be gone first, or its text would be taken for the new
        // one. An empty result means that no hint came up.
        const auto dica = [&](int r, int col) {
            QToolTip::hideText();
            // The hint fades out on a timer of its own: waited for, however
            // loaded the machine.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 120000));
            const QPoint pos = h.cxGridItens->visualRect(h.cxGridItens->model()->index(r, col)).center();
            QHelpEvent e(QEvent::ToolTip, pos, vp->mapToGlobal(pos));
            QApplication::sendEvent(vp, &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const QString texto = u"Base de calculo para variação de preços por unidade vendida"_s;
        EXPECT_EQ(dica(0, 3), texto);
        // The same cell again gives nothing, since the hint has been shown for this line. Another
        // line shows it once more.
        EXPECT_EQ(dica(0, 3), QString());
        EXPECT_EQ(dica(1, 3), texto);
        EXPECT_EQ(dica(1, 0), QString());
        EXPECT_EQ(dica(1, 3), texto);
    });
    test::ScriptedDialogs nada;
    cabecalho(vazio, nada, [&](TF_DigitacaoPedidoDetalhe& h) {
        for (ui::SpeedButton* b : {h.B_Altera, h.B_Exclui}) {
            // Set to false before each click, so that true can only come from the click. No dialog
            // is queued for either button: on an empty list there is nothing to open and nothing
            // to ask.
            h.realiza_consulta = false;
            b->click();
            EXPECT_TRUE(h.realiza_consulta);
        }
    });
}

// A line typed on "Detalhe Itens": the product's unit and shipping mode,
// the table's price, the total; "Grava" twice saves it once; the line on
// the order's own table is stored without one.
TEST_F(ItensPedidoTest, ALineIsAddedOnTheItemScreen)
{
    // The price is per kilo and a unit weighs 2.5 kg, so the total has to pass through the weight:
    // 50 units are 125 kg, and 125 × 12.3456 = 1543.20.
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 2.5, codigo_unidade_medida = 'KG' WHERE sequencial_produto = %1"_s
             .arg(chave(produto)));
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
        EXPECT_EQ(t.windowTitle(), u"Detalhe Itens"_s);
        // The screen has to fit a display of 1366 by 768.
        EXPECT_LE(t.width(), 1366);
        EXPECT_LE(t.height(), 768);
        // Typing the code and leaving the field runs the product exit, which brings the
        // description, the shipping mode and the price checked below.
        digita(t.Codigo_Produto, codigo);
        EXPECT_EQ(t.DBText1->text(), u"Picanha"_s);
        EXPECT_EQ(t.AdrockDBRadioGroup2->itemIndex(), 0);
        digita(t.DBEdit2, u"50"_s, false);
        // The quantity is left towards the product and not towards the unit price, because leaving
        // the price of a complete line saves it. The events are then processed so that the exit
        // has run before the fields are read.
        t.Codigo_Produto->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(t.DBEdit3->text(), u"12,3456"_s);
        EXPECT_EQ(t.lbMedia->text(), u"2,500"_s);
        EXPECT_EQ(t.DBText3->text(), u"1.543,20"_s);
        // Leaves a picture of the filled screen in a folder beside the test program; the folder is
        // created if it is missing.
        const QDir saida(QCoreApplication::applicationDirPath() + u"/output"_s);
        EXPECT_TRUE(saida.mkpath(u"."_s));
        EXPECT_TRUE(t.grab().save(saida.filePath(u"detalhe_itens.png"_s), "PNG"));
        // The first click saves and closes the screen. The second stands for an impatient double
        // click and must not write a second line, which the record count on the header confirms.
        t.B_Grava->click();
        t.B_Grava->click();
    }, [&](Cabecalho& h) {
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
        // With a line on the order, this header field is locked.
        EXPECT_FALSE(h.DBEdit4->isEnabled());
        // The order's total follows; the header saves it with its own save.
        EXPECT_DOUBLE_EQ(h.MainTable->fieldByName(u"VALOR_TOTAL"_s).asFloat(), 1543.20);
    });
    // The last part is 'null' because the line's price table is the order's own: a table is stored
    // on the line only when it differs.
    EXPECT_EQ(linhas(p), codigo + u":50.000:12.3456:U:L:null"_s);
}

// A line beyond the customer's limits is refused on "Grava" and not
// written; under them it is. Units of 2.5 kg at 12.3456: 100 make 3,086.40
// and 20 make 617.28 against a per-order limit of 1,000.00; 30 make 925.92
// and 3 make 92.59 against the 100.00 of credit an approved order of 900.00
// leaves of 1,000.00.
TEST_F(ItensPedidoTest, ALineBeyondTheCustomersLimitsIsRefused)
{
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 2.5, codigo_unidade_medida = 'KG' WHERE sequencial_produto = %1"_s
             .arg(chave(produto)));
    // recusada and gravada are the two quantities tried, one over the limit and one under it;
    // mensagem is the warning that the first must raise. Both are numbers in text form, as they
    // are typed.
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        const char* recusada;
        const char* gravada;
        QString mensagem;
    };
    const Caso casos[] = {
        {"per order",
         [&] { exec(u"UPDATE korva_fin.cliente SET limite_pedido = 1000 WHERE codigo_cliente = %1"_s.arg(chave(cliente))); },
         "100", "20", u"Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"_s},
        {"credit less the other open orders",
         [&] {
             // The per-order limit of the case before is cleared, so that the credit alone can
             // refuse the line. The customer and the order's category must both ask for the block.
             exec(u"UPDATE korva_fin.cliente SET limite_pedido = NULL, limite_credito = 1000, bloqueio_limite = 1"
                  " WHERE codigo_cliente = %1"_s.arg(chave(cliente)));
             exec(u"UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = %1"_s
                      .arg(chave(categoria)));
             // 900 kg at 1.00 on an approved order. The order of the first case, still in 'E' with
             // its 617.28, does not use up credit, or the 3 units of this case would be refused as
             // well.
             item(pedido({{"situacao", "A"}}), {{"quantidade", 900}, {"valor_unitario", 1}, {"tipo_unidade_medida", "P"}});
         },
         "30", "3", u"Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Runs before the order is created and opened, so that the screens find the limits already
        // in place.
        c.prepara();
        const double p = aberto();
        // Both quantities are tried on the same order. The refused one leaves no line behind, so
        // the second starts from an empty order too.
        for (const char* quantidade : {c.recusada, c.gravada}) {
            SCOPED_TRACE(quantidade);
            // This compares the pointers and not the texts. It works because the loop variable is
            // a copy of one of the two pointers held in c.
            const bool recusa = quantidade == c.recusada;
            test::ScriptedDialogs dialogs;
            telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
                digita(t.Codigo_Produto, codigo);
                digita(t.DBEdit2, QLatin1String(quantidade), false);
                t.Codigo_Produto->setFocus();
                QCoreApplication::processEvents();
                if (recusa)
                    dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
                t.B_Grava->click();
                // A refusal keeps the screen open with the line still being edited, so the line
                // has to be given up by hand. A saved line has closed the screen already.
                if (recusa) {
                    EXPECT_TRUE(t.isVisible());
                    sai(dialogs, t);
                }
            });
            dialogs.verify();
            EXPECT_EQ(linhas(p), recusa ? QString() : u"%1:%2.000:12.3456:U:L:null"_s.arg(codigo, QLatin1String(quantidade)));
        }
    }
}

// The order's stored total is its lines' value whatever reaches them: two
// lines added on the item screen, a price changed there, a line deleted on
// the header; a header save for a discount values the order anew (here
// after its product's weight changed, which no line write saw). Units of
// 2.5 kg: 50 and 10 at 12.3456 make 1,543.20 and 308.64; 50 at 10.00 make
// 1,250.00, and 1,500.00 at 3 kg.
TEST_F(ItensPedidoTest, TheStoredTotalFollowsTheLinesAndTheDiscounts)
{
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 2.5, codigo_unidade_medida = 'KG' WHERE sequencial_produto = %1"_s
             .arg(chave(produto)));
    // No discount conditions are left, so the only discount that can reach this order is the one
    // typed further down.
    exec(u"DELETE FROM korva_ven.condicao_desconto"_s);
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"desconto_promocional", 0}});
    // Reads the stored values, not the header's. concat leaves a null out, so an order whose total
    // was never written shows as "/0.00".
    const auto guardado = [&] {
        return scalar(u"SELECT concat(valor_total, '/', desconto_promocional) FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s
                          .arg(chave(p)));
    };
    EXPECT_EQ(guardado(), u"/0.00"_s);
    for (const auto& [q, total] : {std::pair{"50", "1543.20/0.00"}, std::pair{"10", "1851.84/0.00"}}) {
        // A plain copy, since before C++20 a lambda may not capture a name from a structured
        // binding.
        const char* quantidade = q;
        SCOPED_TRACE(quantidade);
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
            digita(t.Codigo_Produto, codigo);
            digita(t.DBEdit2, QLatin1String(quantidade), false);
            t.Codigo_Produto->setFocus();
            QCoreApplication::processEvents();
            t.B_Grava->click();
        });
        dialogs.verify();
        // Checked after each line: 1543.20 after the first, and with 308.64 more 1851.84 after the
        // second.
        EXPECT_EQ(guardado(), QLatin1String(total));
    }
    // Keys rise as lines are added, so the smallest is the line of 50 and the largest the line of
    // 10.
    const QString primeira = scalar(u"SELECT min(sequencial_item_pedido) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s
                                        .arg(chave(p)));
    const QString segunda = scalar(u"SELECT max(sequencial_item_pedido) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s
                                       .arg(chave(p)));
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](Cabecalho& h) {
        ASSERT_TRUE(h.Q_Item_Pedido.locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, primeira.toDouble()));
        dialogs.expectModal([&](QWidget* w) {
            // Leaving the price of a complete line saves it.
            digita(static_cast<Item*>(w)->DBEdit3, u"10"_s);
            return int(ui::Ok);
        });
        test::UiDriver::pressButton(h.B_Altera);
        // Read while the header is still open, so the total must have been written by the line's
        // own save: 50 × 2.5 × 10.00 = 1250.00, plus the untouched 308.64.
        EXPECT_EQ(guardado(), u"1558.64/0.00"_s);
        ASSERT_TRUE(h.Q_Item_Pedido.locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, segunda.toDouble()));
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        test::UiDriver::pressButton(h.B_Exclui);
        // The deleted line takes its 308.64 out at once, again without a save of the header.
        EXPECT_EQ(guardado(), u"1250.00/0.00"_s);
    });
    dialogs.verify();
    // Changes the weight behind the screens. The stored total stays at 1250.00, as the next check
    // shows, until something values the order anew.
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 3 WHERE sequencial_produto = %1"_s.arg(chave(produto)));
    EXPECT_EQ(guardado(), u"1250.00/0.00"_s);
    // The agent may give a promotional discount (the tab reads the customer's state): typed on the discounts tab,
    // "&Adiciona" saves the header with it.
    exec(u"INSERT INTO korva_mat.estado (uf, nome) SELECT uf, uf FROM korva_fin.cliente WHERE codigo_cliente = %1 "
         "ON CONFLICT (uf) DO NOTHING"_s.arg(chave(cliente)));
    // Gives the agent the right to a promotional discount, without which the discounts tab is not
    // there to be used.
    exec(u"UPDATE korva_fin.representante SET desconto_promocional = 1 WHERE codigo_representante = %1"_s.arg(chave(agente)));
    cabecalho(p, dialogs, [&](Cabecalho& h) {
        ASSERT_TRUE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.TabSheet1)));
        h.PageControl1->setCurrentWidget(h.TabSheet1);
        ASSERT_TRUE(h.DBEdit2->isVisible() && h.DBEdit2->isEnabled());
        digita(h.DBEdit2, u"5"_s);
        // Goes back to the page that holds "&Adiciona", whichever it is, because a button on a
        // hidden page could not be pressed as a user does it.
        for (int i = 0; i < h.PageControl1->count(); ++i)
            if (h.PageControl1->widget(i)->isAncestorOf(h.B_Adiciona))
                h.PageControl1->setCurrentIndex(i);
        // The item screen itself is of no interest here and is cancelled at once. What counts is
        // that the header is saved before it opens.
        dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        test::UiDriver::pressButton(h.B_Adiciona);
        // 50 units × 3 kg × 10.00 = 1500.00, with the new weight. The discount of 5 is stored
        // beside the total and not taken off it, which would have given 1425.00.
        EXPECT_EQ(guardado(), u"1500.00/5.00"_s);
    });
    dialogs.verify();
}

// The customer's credit is read again when a line is begun, after its post
// and after a delete: orders another workstation approved meanwhile count.
// With automatic cuts a loose line beyond the stock shown is noted and kept;
// a change counts the line's own old quantity back.
TEST_F(ItensPedidoTest, TheCreditIsReadAgainWithEachLineAndTheStockNote)
{
    // Far above all the debts built up here, so that the credit is read but never refuses a line.
    exec(u"UPDATE korva_fin.cliente SET limite_credito = 100000 WHERE codigo_cliente = %1"_s.arg(chave(cliente)));
    exec(u"UPDATE korva_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = %1"_s.arg(chave(m_empresa)));
    // Stands for another workstation: a further approved order worth exactly valor, as it holds
    // valor kilos at 1.00.
    const auto aprovado = [&](double valor) {
        item(pedido({{"situacao", "A"}}), {{"quantidade", valor}, {"valor_unitario", 1}, {"tipo_unidade_medida", "P"}});
    };
    // What the screen knows, taken from the header's query and not from the database. The number
    // moves only when the query is read again.
    const auto pendente = [](Cabecalho& h) {
        return h.Q_Credito_Cliente.fieldByName(u"VALOR_DEBITO_PEDIDOS_PENDENTES"_s).asFloat();
    };
    const QString nota = u"Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"_s;
    aprovado(100);
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](Cabecalho& h) {
        EXPECT_EQ(pendente(h), 100);
        // Approved after the header had read 100. Seeing 300 inside the item screen proves that
        // starting a line reads the credit anew.
        aprovado(200);
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<Item*>(w);
            EXPECT_EQ(pendente(h), 300) << "a new line reads the credit again";
            aprovado(50);
            digita(t.Codigo_Produto, codigo);
            digita(t.DBEdit2, u"5"_s, false);
            t.Codigo_Produto->setFocus();
            QCoreApplication::processEvents();
            // No stock shown: the whole line goes to the cuts.
            dialogs.expectMessage(nota, ui::Ok, ui::MsgType::Information);
            // The note informs and does not stop the save, unlike the warnings about limits: the
            // line is written and the screen closes.
            t.B_Grava->click();
            return int(ui::Ok);
        });
        test::UiDriver::pressButton(h.B_Adiciona);
        // 100 + 200 + 50: the last order was approved while the item screen was open, so only a
        // reading after the post can include it.
        EXPECT_EQ(pendente(h), 350) << "a post reads the credit again";
        // A change to less than the line held needs no stock; to more, only the difference.
        for (const auto& [q, avisa] : {std::pair{"4", false}, std::pair{"6", true}}) {
            const char* quantidade = q;
            SCOPED_TRACE(quantidade);
            const bool aviso = avisa;
            dialogs.expectModal([&](QWidget* w) {
                auto& t = *static_cast<Item*>(w);
                // Queued before the typing, because leaving the quantity may already save the line
                // and show the note.
                if (aviso)
                    dialogs.expectMessage(nota, ui::Ok, ui::MsgType::Information);
                digita(t.DBEdit2, QLatin1String(quantidade));
                // If leaving the field has saved the line, the screen is closed and the button
                // must not be pressed again.
                if (t.isVisible())
                    t.B_Grava->click();
                return int(ui::Ok);
            });
            test::UiDriver::pressButton(h.B_Altera);
        }
        aprovado(25);
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        test::UiDriver::pressButton(h.B_Exclui);
        // 350 and the 25 approved just before the delete. The reading belongs to the delete
        // itself, as no line was begun or posted in between.
        EXPECT_EQ(pendente(h), 375) << "a delete reads the credit again";
    });
    dialogs.verify();
    EXPECT_EQ(linhas(p), QString());
}

// Enter on an empty product leaves the screen; nothing is written.
TEST_F(ItensPedidoTest, EnterOnAnEmptyProductLeaves)
{
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    // Taken inside the callback, while the screen object certainly exists, and checked after the
    // dialog has ended.
    bool fechou = false;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
        t.Codigo_Produto->setFocus();
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        // Return on the empty product closes the screen. The new line has been started by then, so
        // the question about unsaved data comes first and is answered No.
        test::UiDriver::press(Qt::Key_Return, t.Codigo_Produto);
        QCoreApplication::processEvents();
        fechou = !t.isVisible();
    }, {}, int(ui::Cancel));
    EXPECT_TRUE(fechou);
    EXPECT_EQ(linhas(p), QString());
}

// The checks of a post, each on a changed line: the refused ones say why,
// keep the screen editing and write nothing.
TEST_F(ItensPedidoTest, ThePostChecksTheLine)
{
    struct Caso {
        const char* caso;
        // Runs while the item screen is already open, so the change counts as made by someone else
        // in the meantime and only the checks of the post can notice it.
        std::function<void(double pedido)> prepara;
        const char* preco;
        const char* mensagem; // empty: saved
        const char* gravado;  // the stored price when saved
    };
    const auto tabelas = [this](double) {
        ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 1"_s);
        exec(u"UPDATE korva_ven.tipo_tabela SET permitir_alterar_preco = 1"_s);
    };
    // Builds the preparation for a given minimum. The inner function holds copies of valor and
    // tabelas because it is called long after minimo has returned.
    const auto minimo = [this, tabelas](double valor) {
        return [this, tabelas, valor](double p) {
            tabelas(p);
            exec(u"UPDATE korva_ven.item_preco SET preco_minimo = %1 WHERE sequencial_produto = %2"_s.arg(valor).arg(
                chave(produto)));
        };
    };
    // The typed price is cut to four places before it is compared. 10.00004 becomes 10.0000 and
    // falls below 10.0001, while 19.99 must stay 19.99 and pass its equal minimum: a cut that
    // slipped to 19.9899 would refuse it.
    const Caso casos[] = {
        {"price cut to 4 places", [](double) {}, "12,34567", "", "12.3456"},
        {"price kept", [](double) {}, "12,3456", "", "12.3456"},
        {"10.00004 under a floor of 10.0001", minimo(10.0001), "10,00004", "Valor unitário não pode ser menor que 10,0001 !",
         nullptr},
        {"19.99 on a floor of 19.99", minimo(19.99), "19,99", "", "19.9900"},
        {"invoiced meanwhile",
         [this](double p) { exec(u"UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = %1"_s.arg(chave(p))); },
         "13", "Alteração não permitida! O Pedido já foi faturado!", nullptr},
        {"product no longer sold on the table",
         [this](double) {
             exec(u"UPDATE korva_ven.item_preco SET venda_liberada = 0 WHERE sequencial_produto = %1"_s.arg(chave(produto)));
         },
         "13", "Este produto não está liberado na tabela de preço ! ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share these settings, and the one before may have changed them, so each starts
        // from the same values.
        ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 0"_s);
        exec(u"UPDATE korva_ven.tipo_tabela SET permitir_alterar_preco = 0"_s);
        exec(u"UPDATE korva_ven.item_preco SET preco_minimo = NULL, venda_liberada = 1"_s);
        const double p = aberto();
        // Stored at 12, which none of the typed prices equals, so a save is visible in the text
        // that linhas gives. The table is written on the line here; a successful save clears it,
        // since it is the order's own.
        item(p, {{"quantidade", 2}, {"valor_unitario", 12}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"},
                 {"sequencial_tabela_preco", tabela}});
        const QString antes = linhas(p);
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            dialogs.expectModal([&](QWidget* w) {
                auto& t = *static_cast<TF_DigitacaoPedidoDetalheProduto*>(w);
                EXPECT_FALSE(t.Codigo_Produto->isEnabled());
                c.prepara(p);
                // An empty message means that the price is accepted. The test looks at the first
                // character, which is the terminating zero in that case.
                if (*c.mensagem)
                    dialogs.expectMessage(QString::fromUtf8(c.mensagem));
                // Leaving the price of a complete line saves it.
                digita(t.DBEdit3, QString::fromUtf8(c.preco));
                EXPECT_EQ(t.isVisible(), *c.mensagem != 0);
                if (*c.mensagem) {
                    // After a refusal the dataset is still in Edit: the user can correct the value
                    // without opening the line again.
                    EXPECT_EQ(h.Q_Item_Pedido.state(), db::DatasetState::Edit);
                    // If the focus has stayed in the price, closing the screen runs its exit again
                    // and the same refusal appears a second time. If it has moved on, only the
                    // question about unsaved data comes.
                    sai(dialogs, t, t.DBEdit3->hasFocus() ? QString::fromUtf8(c.mensagem) : QString());
                }
                return int(ui::Ok);
            });
            // Taken from the header before the item screen opens, for comparison after a refusal.
            const double total = h.MainTable->fieldByName(u"VALOR_TOTAL"_s).asFloat();
            h.B_Altera->click();
            // A refused post leaves the order's total alone.
            if (*c.mensagem) {
                EXPECT_DOUBLE_EQ(h.MainTable->fieldByName(u"VALOR_TOTAL"_s).asFloat(), total);
            }
        });
        // gravado is null for the refused cases, and then the stored line must read exactly as
        // before, its table included.
        if (c.gravado)
            EXPECT_EQ(linhas(p), codigo + u":2.000:%1:U:L:null"_s.arg(QString::fromUtf8(c.gravado)));
        else
            EXPECT_EQ(linhas(p), antes);
    }
}

// The item limit refuses an eleventh line and never a change.
TEST_F(ItensPedidoTest, TheItemLimit)
{
    // The ten lines added next fill the order up to the limit, so one more is too many while a
    // change keeps the count at ten.
    ownerExec(u"UPDATE korva.config_korva SET limite_itens_pedido = 10"_s);
    const double p = aberto();
    for (int i = 0; i < 10; ++i)
        item(p, {{"quantidade", 1}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "B"}});
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<TF_DigitacaoPedidoDetalheProduto*>(w);
            digita(t.Codigo_Produto, codigo);
            digita(t.DBEdit2, u"3"_s, false);
            // The limit is checked on "Grava" and not when the new line is begun: the product and
            // the quantity can still be typed.
            dialogs.expectMessage(u"Quantidade de itens maior que a quantidade permitida."_s, ui::Ok, ui::MsgType::Warning);
            t.B_Grava->click();
            EXPECT_TRUE(t.isVisible());
            sai(dialogs, t);
            return int(ui::Ok);
        });
        h.B_Adiciona->click();
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<TF_DigitacaoPedidoDetalheProduto*>(w);
            // The same full order takes a change, as the number of lines stays the same.
            digita(t.DBEdit2, u"4"_s, false);
            t.B_Grava->click();
            return int(ui::Ok);
        });
        h.B_Altera->click();
    });
    // Ten lines, nine of 1 unit and the changed one of 4, make 13. A new line written by mistake
    // would show in both numbers.
    EXPECT_EQ(scalar(u"SELECT concat(count(*), '/', sum(quantidade)) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s
                         .arg(chave(p))),
              u"10/13.000"_s);
}

// A delete asks, takes the line's export rows with it and lowers the
// order's total; one the database refuses leaves everything as it was.
TEST_F(ItensPedidoTest, DeletingALine)
{
    const double p = aberto();
    const double i = item(p, {{"quantidade", 2}, {"valor_unitario", 10}, {"tipo_unidade_medida", "U"}});
    const double j = item(p, {{"quantidade", 1}, {"valor_unitario", 10}, {"tipo_unidade_medida", "U"}});
    // One export row for each line, so that the count of what is left tells which rows went with
    // which line.
    for (double l : {i, j})
        insereLinha(session(), u"korva_ven.item_pedido_exportacao"_s,
                    {{"id_item_pedido_exportacao", id()}, {"sequencial_item_pedido", l}});
    // The database refuses the second line's delete.
    ownerExec(u"CREATE FUNCTION korva_ven.falha_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF OLD.sequencial_item_pedido = %1 THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN OLD; END $$; "
              "CREATE TRIGGER falha_exclusao BEFORE DELETE ON korva_ven.item_pedido "
              "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_exclusao()"_s.arg(chave(j)));
    // Lines left, a slash, export rows left that still belong to a line of this order. "2/2" is
    // the start.
    const auto resta = [&] {
        return scalar(u"SELECT concat((SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1), '/', "
                      "(SELECT count(*) FROM korva_ven.item_pedido_exportacao e JOIN korva_ven.item_pedido i USING "
                      "(sequencial_item_pedido) WHERE i.sequencial_pedido = %1))"_s.arg(chave(p)));
    };
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.Q_Item_Pedido.locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, i));
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        h.B_Exclui->click();
        // The first line is gone and its export row with it; the second line's pair is untouched.
        EXPECT_EQ(resta(), u"1/1"_s);
        ASSERT_TRUE(h.Q_Item_Pedido.locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, j));
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        // The refusal reaches the user as the database's message.
        const QStringList erros = errosDe([&] { test::UiDriver::pressButton(h.B_Exclui); });
        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros.front().contains(u"falha de teste"_s)) << erros.front().toStdString();
        // Still one line with its export row: the failed delete must not leave the line behind
        // without the rows that belong to it.
        EXPECT_EQ(resta(), u"1/1"_s);
        // The list on the screen keeps the line as well, so it still agrees with the database.
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
    });
    // The trigger would stay on the table for whatever runs next.
    ownerExec(u"DROP TRIGGER falha_exclusao ON korva_ven.item_pedido"_s);
}

// A composed product on a re-invoicing order turns into its components,
// quantity and price 0, manual; a failure at the second component leaves
// the line as it was.
TEST_F(ItensPedidoTest, CompositionReplacesTheLine)
{
    const double filho1 = id(), filho2 = id();
    // Two products to serve as components, named by their keys so that the result can be told
    // apart in linhas.
    for (double f : {filho1, filho2})
        insereLinha(session(), u"korva_ven.produto"_s,
                    {{"sequencial_produto", f}, {"codigo_produto", u"C%1"_s.arg(chave(f))}, {"descricao", "Corte"},
                     {"peso_liquido", 1}, {"sequencial_linha", linha}});
    for (double f : {filho1, filho2})
        ownerExec(u"INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (%1, %2)"_s.arg(
            chave(produto), chave(f)));
    // Fails on the second component alone, and only while the session's setting teste.falha is
    // '1'. The second argument of current_setting gives null where the setting is missing, so
    // sessions that never set it are not disturbed.
    ownerExec(u"CREATE FUNCTION korva_ven.falha_componente() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.sequencial_produto = %1 AND current_setting('teste.falha', true) = '1' THEN "
              "RAISE EXCEPTION 'falha de teste'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_componente BEFORE INSERT ON korva_ven.item_pedido "
              "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_componente()"_s.arg(chave(filho2)));
    // The failure comes first and the success second, each on an order of its own; the trigger
    // stays in place and the setting decides.
    for (bool falha : {true, false}) {
        SCOPED_TRACE(falha);
        // The false makes the setting last for the session and not just for one transaction. It
        // has to be made on the session that the screens write with.
        session().exec(u"SELECT set_config('teste.falha', '%1', false)"_s.arg(falha ? 1 : 0));
        const double p = aberto();
        item(p, {{"quantidade", 2}, {"valor_unitario", 10}, {"tipo_unidade_medida", "U"}});
        const QString antes = linhas(p);
        // The button for the composition shows on an order opened from a list with this origin.
        naLista = [this] { tela->origem = u"BO"_s; };
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](Cabecalho& h) {
            EXPECT_TRUE(h.b_Composicao->isVisible());
            // A failure reaches the user as the database's message.
            const QStringList erros = errosDe([&] { test::UiDriver::pressButton(h.b_Composicao); });
            if (falha) {
                EXPECT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
                if (!erros.isEmpty()) {
                    EXPECT_TRUE(erros.front().contains(u"falha de teste"_s)) << erros.front().toStdString();
                }
            } else {
                EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
            }
        });
        // By the time the second component fails, the first has been dealt with. The unchanged
        // text shows that this work was undone together with the rest. In the good case the
        // original line is gone and the two components stand in its place.
        if (falha)
            EXPECT_EQ(linhas(p), antes);
        else
            EXPECT_EQ(linhas(p), u"C%1:0.000:0.0000:U:B:null,C%2:0.000:0.0000:U:B:null"_s.arg(chave(filho1), chave(filho2)));
    }
}

} // namespace

namespace {

// The product exit on a new line: what it refuses and what it leaves.
TEST_F(ItensPedidoTest, TheProductExit)
{
    // Adds a product that has a price on the order's table and returns its code, a letter followed
    // by its key. campos carries what sets the case apart, such as another product line or a
    // material. As the price is there, a refusal must come from somewhere else.
    const auto novo = [this](const char* cod, const Campos& campos) {
        const double p = id();
        insereLinha(session(), u"korva_ven.produto"_s,
                    Campos{{"sequencial_produto", p}, {"codigo_produto", u"%1%2"_s.arg(QLatin1String(cod), chave(p))},
                           {"descricao", "Outro"}, {"peso_liquido", 1}, {"sequencial_linha", linha}}
                        + campos);
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", p}, {"preco", 9}});
        return u"%1%2"_s.arg(QLatin1String(cod), chave(p));
    };
    // A product line with no row in linha_representante, so it is not the agent's.
    const double outraLinha = id();
    const QString foraDaLinha = novo("L", {{"sequencial_linha", outraLinha}});
    const double material = id();
    insereLinha(session(), u"korva_mat.material"_s, {{"codigo_material", material}});
    const QString bloqueado = novo("B", {{"codigo_material", material}});
    // Two entries in the material's history: 'L' on the 1st and 'B' on the 5th. The later one
    // decides, so the material is blocked although it was once released.
    ownerExec(u"INSERT INTO korva_mat.historico_bloqueio_material VALUES (%1, %2, 'L', '2026-03-01', 'X'), "
              "(%3, %2, 'B', '2026-03-05', 'X')"_s.arg(chave(id()), chave(material), chave(id())));
    // A return invoice without any items: whatever product is typed on an order that refers to it
    // is not on the invoice.
    const double nota = id();
    ownerExec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada) VALUES (%1)"_s.arg(chave(nota)));
    // A second material without any history, so that the block cannot be what refuses this
    // product.
    const double semNota = id();
    insereLinha(session(), u"korva_mat.material"_s, {{"codigo_material", semNota}});
    const QString foraDaNota = novo("N", {{"codigo_material", semNota}});
    struct Caso {
        const char* caso;
        QString produto;
        bool devolucao;
        const char* mensagem;
        bool fica; // the product stays typed
    };
    const Caso casos[] = {
        {"a line not released to the agent", foraDaLinha, false,
         "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
         "cadastro do agente.",
         false},
        {"a blocked material", bloqueado, false, "Não é possível realizar esta operação com um material bloqueado", true},
        {"a product not on the return invoice", foraDaNota, true,
         "Este produto não pertence à tabela de preço selecionada ! ", false},
        {"not on the table", u"XYZ"_s, false, "Este produto não pertence à tabela de preço selecionada ! ", false},
        {"the agent's product", codigo, false, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = c.devolucao ? pedido({{"situacao", "E"}, {"fechado", 0}, {"nota_devolucao", nota}}) : aberto();
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
            // Queued before the code is typed, as the message comes up while the field is being
            // left.
            if (*c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            digita(t.Codigo_Produto, c.produto);
            EXPECT_EQ(t.Codigo_Produto->text(), c.fica ? c.produto : QString());
            // Refused: no price was looked up.
            EXPECT_EQ(t.DBEdit3->text().isEmpty(), *c.mensagem != 0);
            // The comparison goes through std::string and so compares the text. This refusal alone
            // is checked for the title of its window.
            if (c.caso == std::string("a blocked material")) {
                EXPECT_EQ(dialogs.records().last().caption, u"Material bloqueado"_s);
            }
            // Closing leaves the product edit: a blocked one is refused
            // again, and "Sair" drops the line and leaves.
            if (c.fica && *c.mensagem) {
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
                t.B_Sair->click();
                EXPECT_FALSE(t.isVisible());
            } else {
                sai(dialogs, t);
            }
        });
        EXPECT_EQ(linhas(p), QString());
    }
}

// The averages of a weight line and its price again on each quantity of a
// FIFO campaign line; a campaign line under its campaign price is refused
// and loses its quantity and price.
TEST_F(ItensPedidoTest, AveragesAndTheFifoCampaign)
{
    // A heavy product shipped by weight: the quantity is typed in kilos and the screen shows how
    // many units of 30 kg that makes.
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 30, tipo_unidade_expedicao = 'P' WHERE sequencial_produto = %1"_s
             .arg(chave(produto)));
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
        digita(t.Codigo_Produto, codigo);
        // 100 kg over 30 kg are 3.33 and show as 3; 20 kg are 0.67 and show as 1, so the number is
        // not simply cut.
        for (const auto& [quilos, unidades] : {std::pair{"100", "3"}, std::pair{"20", "1"}}) {
            digita(t.DBEdit2, QString::fromLatin1(quilos), false);
            t.Codigo_Produto->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(t.lbDescMedia->text(), u"Unidade Média :"_s);
            EXPECT_EQ(t.lbMedia->text(), QString::fromLatin1(unidades));
        }
        sai(dialogs, t);
    });
    // The campaign's price above the table's.
    insereLinha(session(), u"korva_ven.campanha_fifo"_s,
                {{"id_campanha_fifo", id()}, {"descricao", "Giro"}, {"sequencial_produto", produto}, {"preco", 13}});
    // The campaign took its key inside the call above. Keys follow one another, so the next one
    // less 1 is the campaign's; no other key may be drawn between the two statements.
    const double campanha = id() - 1;
    exec(u"UPDATE korva_ven.tipo_tabela SET permitir_alterar_preco = 1"_s);
    const double comCampanha = aberto();
    // The stored price of 14 is above the campaign's 13. The line is valid as it stands, and only
    // the new pricing brings it below.
    item(comCampanha, {{"quantidade", 2}, {"valor_unitario", 14}, {"tipo_unidade_medida", "P"}, {"modo_embarque", "L"},
                       {"id_campanha_fifo", campanha}});
    test::ScriptedDialogs fifo;
    telaItem(comCampanha, fifo, Altera, [&](Item& t, Cabecalho& h) {
        // The price of a campaign line is locked even though the table lets users change prices.
        EXPECT_FALSE(t.DBEdit3->isEnabled());
        digita(t.DBEdit2, u"3"_s, false);
        // Takes the focus away from the quantity without giving it to another field, so the exit
        // of the quantity runs and nothing else does.
        ui::setActiveControl(&t, nullptr);
        // Priced again though the user may change prices: the table's.
        EXPECT_EQ(t.DBEdit3->text(), u"12,3456"_s);
        // 12.3456 from the table is below the campaign's 13.0000, so the save is refused.
        fifo.expectMessage(u"Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 13,0000 ) !"_s);
        t.B_Grava->click();
        EXPECT_TRUE(t.isVisible());
        // The refusal empties both fields, so the user has to enter the quantity again. The stored
        // line still has its 2 kg at 14, as the check after the screen shows.
        EXPECT_TRUE(h.Q_Item_Pedido.fieldByName(u"QUANTIDADE"_s).isNull());
        EXPECT_TRUE(h.Q_Item_Pedido.fieldByName(u"VALOR_UNITARIO"_s).isNull());
        sai(fifo, t);
    });
    EXPECT_EQ(linhas(comCampanha), codigo + u":2.000:14.0000:P:L:null"_s);
}

// The commission a user may set, by his mode: 0 never lower, 1 never
// higher, 2 anything.
TEST_F(ItensPedidoTest, TheCommissionModes)
{
    // The company must allow changes to the commission of a line at all; what this user may do
    // with it is set for each case below.
    exec(u"UPDATE korva_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = %1"_s.arg(m_empresa));
    struct Caso {
        int modo;
        const char* comissao;
        const char* mensagem;
    };
    // The comparison point is the 5 that the order and its line carry: 4 is lower and 6 is higher.
    const Caso casos[] = {
        {0, "4", "Usuário não possui permissão para reduzir o percentual de comissão!"},
        {0, "6", ""},
        {1, "6", "Usuário não possui permissão para aumentar o percentual de comissão!"},
        {1, "4", ""},
        {2, "1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.comissao);
        // The user is the one the screens are logged in as. His name is stored in capitals, hence
        // toUpper.
        exec(u"UPDATE korva_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = %1 "
             "WHERE username = '%2'"_s.arg(c.modo).arg(test::testUser().toUpper()));
        // The commission the product gets on this order is 5.
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"comissao", 5}});
        item(p, {{"quantidade", 2}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"},
                 {"comissao", 5}});
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
            EXPECT_TRUE(t.DBEdit1->isVisible());
            digita(t.DBEdit1, QString::fromLatin1(c.comissao));
            if (*c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            t.B_Grava->click();
            // Screen still open means refused, screen closed means saved; the message decides
            // which is expected.
            EXPECT_EQ(t.isVisible(), *c.mensagem != 0);
            if (*c.mensagem)
                sai(dialogs, t);
        });
        // The update never writes the commission: only the post's check reads it.
        EXPECT_EQ(scalar(u"SELECT comissao FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(chave(p))),
                  u"5.0000"_s);
    }
}

// "Desativar Validação da Ordem de Venda" is shown to a holder of the right
// alone, and saved for him (the server refuses it to anyone else).
TEST_F(ItensPedidoTest, TheSalesOrderValidationIsSwitchedOffOnlyWithTheRight)
{
    // The same steps without the right and with it; direito is also the value expected in the
    // database at the end.
    for (int direito : {0, 1}) {
        SCOPED_TRACE(direito);
        exec(u"UPDATE korva_rh.funcionario SET permite_desativar_validacao = %1 WHERE username = '%2'"_s.arg(direito).arg(
            test::testUser().toUpper()));
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
        item(p, {{"quantidade", 2}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
            t.PageControl1->setCurrentWidget(t.TabCriterioExpedicao);
            EXPECT_EQ(t.DBCheckBox2->isVisible(), direito == 1);
            // Without the right there is no box to click, and the line is saved as it is, leaving
            // 0 in the column.
            if (direito == 1)
                t.DBCheckBox2->click();
            t.B_Grava->click();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_EQ(scalar(u"SELECT desativar_contrato FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(chave(p))),
                  QString::number(direito));
    }
}

// Changing the shipping mode of a line: refused once batches were read,
// otherwise a manual line counts as shipped.
TEST_F(ItensPedidoTest, ShippingModeOfAShippedLine)
{
    for (bool lotes : {true, false}) {
        SCOPED_TRACE(lotes);
        const double p = aberto();
        const double i = item(p, {{"quantidade", 2}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"},
                                  {"modo_embarque", "L"}});
        // A batch row on the line stands for goods already read out of the stock.
        if (lotes)
            insereLinha(session(), u"korva_ven.item_pedido_lote"_s,
                        {{"id_item_pedido_lote", id()}, {"sequencial_item_pedido", i}, {"sequencial_produto", produto}});
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // With batches the line may be changed, not deleted.
            EXPECT_EQ(h.B_Exclui->isEnabled(), !lotes);
            dialogs.expectModal([&](QWidget* w) {
                auto& t = *static_cast<TF_DigitacaoPedidoDetalheProduto*>(w);
                EXPECT_TRUE(t.AdrockDBRadioGroup2->isEnabled());
                // The group's two buttons stand in the order of the modes: the first is 'L' and
                // the second, clicked below, is 'B'.
                auto botoes = t.AdrockDBRadioGroup2->findChildren<QAbstractButton*>();
                // An ASSERT cannot be used here because it returns without a value and the
                // callback has to return an int, so the failure is recorded and the dialog ended
                // by hand.
                if (botoes.size() != 2) {
                    ADD_FAILURE() << botoes.size();
                    return int(ui::Ok);
                }
                botoes[1]->click();
                // Moves the focus away so that the choice has reached the line before it is saved.
                t.Codigo_Produto->setFocus();
                QCoreApplication::processEvents();
                if (lotes)
                    dialogs.expectMessage(
                        u"Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de "
                        "Expedição\"!"_s);
                t.B_Grava->click();
                EXPECT_EQ(t.isVisible(), lotes);
                if (lotes)
                    sai(dialogs, t);
                return int(ui::Ok);
            });
            h.B_Altera->click();
        });
        // Mode and shipped flag in one text: "L0" is the line untouched, and "B1" is a manual line
        // that counts as shipped from the moment of the save.
        EXPECT_EQ(scalar(u"SELECT concat(modo_embarque, expedido) FROM korva_ven.item_pedido WHERE "
                         "sequencial_item_pedido = %1"_s.arg(chave(i))),
                  lotes ? u"L0"_s : u"B1"_s);
    }
}

// The item buttons as the line moves: closed orders only change; a line
// with batches is not deleted; under "METODO_C" moving changes nothing.
TEST_F(ItensPedidoTest, TheItemButtonsFollowTheLine)
{
    struct Caso {
        const char* caso;
        const char* metodo;
        int fechado;
        bool lotes;
        bool adiciona, altera, exclui;
    };
    // The second and third cases differ in the method alone. With batches the delete is switched
    // off under "METODO_A", while under "METODO_C" it stays on. A closed order leaves just the
    // change.
    const Caso casos[] = {
        {"open", "METODO_A", 0, false, true, true, true},
        {"a line with batches", "METODO_A", 0, true, true, true, false},
        {"METODO_C leaves them", "METODO_C", 0, true, true, true, true},
        {"closed", "METODO_C", 1, false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QLatin1String(c.metodo)));
        const double p = pedido({{"situacao", "E"}, {"fechado", c.fechado}});
        const double i = item(p, {{"quantidade", 1}, {"valor_unitario", 10}, {"tipo_unidade_medida", "U"}});
        // Only for the cases with batches; the row alone is what makes the delete unavailable.
        if (c.lotes)
            insereLinha(session(), u"korva_ven.item_pedido_lote"_s,
                        {{"id_item_pedido_lote", id()}, {"sequencial_item_pedido", i}, {"sequencial_produto", produto}});
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(h.B_Adiciona->isEnabled(), c.adiciona);
            EXPECT_EQ(h.B_Altera->isEnabled(), c.altera);
            EXPECT_EQ(h.B_Exclui->isEnabled(), c.exclui);
            // The grid's Ctrl+Del asks only when its button may delete.
            test::UiDriver::activate(&h);
            h.cxGridItens->setFocus();
            // The number of dialogs before the key press. The difference afterwards tells whether
            // the key led to the question, which a check of the record count could not show.
            const auto antes = dialogs.records().size();
            // Answered No, so the line is still there in all the cases and the count of 1 holds
            // for each of them.
            if (c.exclui)
                dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::No);
            test::UiDriver::press(Qt::Key_Delete, h.cxGridItens, Qt::ControlModifier);
            EXPECT_EQ(dialogs.records().size() - antes, c.exclui ? 1 : 0);
            EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
        });
    }
    // These settings would otherwise reach the tests that follow.
    ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = NULL, utiliza_tabela_preco = 0"_s);
}

} // namespace

namespace {

// The page "Comissão" lists the order's commission entries, credits less
// debits in its total.
TEST_F(ItensPedidoTest, TheCommissionPage)
{
    const double p = aberto();
    item(p, {{"quantidade", 1}, {"valor_unitario", 10}, {"tipo_unidade_medida", "U"}});
    const double especieComissao = id();
    ownerExec(u"INSERT INTO korva_fin.especie_comissao VALUES (%1, 'Venda')"_s.arg(chave(especieComissao)));
    // A credit of 10 on a base of 200 and a debit of 2.5 on a base of 50. Agent, order and kind
    // are the same in both rows, so their markers are used twice.
    ownerExec(u"INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, "
              "sequencial_pedido, id_especie_comissao, data_criacao, operacao, valor_base, aliquota_comissao, valor) "
              "VALUES (%1, %2, %3, %4, '2026-03-11', 'C', 200, 5, 10), (%5, %2, %3, %4, '2026-03-12', 'D', 50, 5, 2.5)"_s
                  .arg(chave(id()), chave(agente), chave(p), chave(especieComissao), chave(id())));
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        const int pagina = h.PageControl1->indexOf(h.tabComissao);
        ASSERT_TRUE(h.PageControl1->isTabVisible(pagina));
        h.PageControl1->setCurrentIndex(pagina);
        EXPECT_EQ(h.Q_ItemComissao.recordCount(), 2);
        EXPECT_EQ(h.cxGridComissao->model()->index(0, 6).data().toString(), u"200,00"_s);
        // 10 - 2.50 = 7.50. Added up without regard to the operation, it would show 12,50.
        EXPECT_EQ(h.lblComissaoTotal->text(), u"7,50"_s);
    });
}

} // namespace

namespace {

// Re-invoicing: a weight line's new quantity is what ships, in kilos and
// in boxes of its product's weight.
TEST_F(ItensPedidoTest, AReinvoicedLineShipsItsQuantity)
{
    const double p = aberto();
    // A line of 10 kg with manual shipping. Its quantity is changed to 15 below, and the shipped
    // amounts must follow.
    const double i = item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "P"},
                              {"modo_embarque", "B"}});
    naLista = [this] { tela->origem = u"BO"_s; };
    test::ScriptedDialogs dialogs;
    cabecalho(p, dialogs, [&](Cabecalho& h) {
        // On an order opened for re-invoicing no lines are added; the existing ones can be
        // changed.
        EXPECT_FALSE(h.B_Adiciona->isEnabled());
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<Item*>(w);
            EXPECT_FALSE(t.Codigo_Produto->isEnabled());
            // isVisibleTo asks whether the panel would show within its screen, whatever the state
            // of the windows above it.
            EXPECT_TRUE(t.pnlRefaturamento->isVisibleTo(&t));
            digita(t.DBEdit2, u"15"_s, false);
            t.B_Grava->click();
            EXPECT_FALSE(t.isVisible());
            return int(ui::Ok);
        });
        h.B_Altera->click();
    });
    // Kilos ordered, kilos shipped, boxes shipped and gross kilos. The three weights follow the
    // typed 15, while the third value is a count of boxes and so differs.
    EXPECT_EQ(scalar(u"SELECT concat(quantidade, ':', quantidade_peso, ':', quantidade_expedido, ':', quantidade_peso_bruto) "
                     "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(chave(i))),
              u"15.000:15.000:10.000:15.000"_s);
}

} // namespace

namespace {

// F3 in the product edit searches the agent's products on the order's
// table; the one chosen runs the product exit as if typed.
TEST_F(ItensPedidoTest, F3FindsTheProduct)
{
    // A product of the table whose line is not the agent's is not offered.
    const double outro = id();
    insereLinha(session(), u"korva_ven.produto"_s,
                {{"sequencial_produto", outro}, {"codigo_produto", u"Q%1"_s.arg(chave(outro))}, {"descricao", "Outro"},
                 {"peso_liquido", 1}, {"sequencial_linha", id()}});
    // The other product has a price on the same table, so the product line is the one thing that
    // can keep it out of the search.
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", outro}, {"preco", 5}});
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
        QStringList oferecidos;
        // Queued before F3 is sent. The callback notes what the search offers, puts the cursor on
        // the wanted product and accepts, which takes over the row the cursor is on. Column 1
        // holds the product code.
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                oferecidos << q.fields().at(1)->valueAt(r).toString();
            EXPECT_TRUE(q.locate(q.fields().at(1)->fieldName(), codigo));
            return int(QDialog::Accepted);
        });
        t.Codigo_Produto->setFocus();
        // The key goes straight to the field, so it does not depend on the window being the active
        // one.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(t.Codigo_Produto, &f3);
        EXPECT_EQ(oferecidos, QStringList{codigo});
        // Description and price are filled in although nothing was typed: the chosen product has
        // gone through the same exit as a typed one.
        EXPECT_EQ(t.DBText1->text(), u"Picanha"_s);
        EXPECT_EQ(t.DBEdit3->text(), u"12,3456"_s);
        sai(dialogs, t);
    });
}

} // namespace

namespace {

// Fast entry: leaving the unit price of a complete new line saves it and
// opens the next one; Enter on its empty product leaves.
TEST_F(ItensPedidoTest, FastEntrySavesAndStartsTheNextLine)
{
    // With this right the price is left for the user to type, and the price is the field whose
    // exit saves the line.
    exec(u"UPDATE korva_ven.tipo_tabela SET permitir_alterar_preco = 1"_s);
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho& h) {
        digita(t.Codigo_Produto, codigo);
        // The user may price it: nothing looked up.
        EXPECT_EQ(t.DBEdit3->text(), QString());
        digita(t.DBEdit2, u"4"_s);
        // Leaving the price completes the line. It is saved without the "Grava" button, and the
        // same screen goes on with an empty line.
        digita(t.DBEdit3, u"11,5"_s);
        EXPECT_TRUE(t.isVisible());
        // Insert again and not Browse: the next line has been started already, with an empty
        // product.
        EXPECT_EQ(h.Q_Item_Pedido.state(), db::DatasetState::Insert);
        EXPECT_EQ(t.Codigo_Produto->text(), QString());
        t.Codigo_Produto->setFocus();
        // The line just started counts as unsaved data. It is dropped here, so the header ends
        // with one line.
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        test::UiDriver::press(Qt::Key_Return, t.Codigo_Produto);
        QCoreApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    }, [&](Cabecalho& h) {
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
    });
    EXPECT_EQ(linhas(p), codigo + u":4.000:11.5000:U:L:null"_s);
}

// Under the simplified process a new line is shipped by hand, so the order
// counts as shipped from its first line: the user without ALTERAR_PEDIDOS
// goes on typing it on the workstation that shipped that line, and another
// workstation may not change it.
TEST_F(ItensPedidoTest, AHandShippedOrderIsTypedOnWithoutTheRight)
{
    exec(u"UPDATE korva_ven.tipo_tabela SET permitir_alterar_preco = 1"_s);
    // Takes the right to change orders away from the user. Without the exception for the
    // workstation that shipped the line, the second line would be refused.
    exec(u"UPDATE korva_rh.funcionario SET alterar_pedidos = 0 WHERE username = '%1'"_s.arg(test::testUser().toUpper()));
    const double p = aberto();
    // Set on the list before the order is opened, as the header and the item screen are opened
    // from there.
    naLista = [this] { tela->ProcessoSimplificadoExpedicaoManual = 1; };
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho& h) {
        // The first pass leaves the order counted as shipped, so it is the second pass that shows
        // typing can go on.
        for (const auto& [quantidade, preco] : {std::pair{u"4"_s, u"11,5"_s}, std::pair{u"2"_s, u"10"_s}}) {
            digita(t.Codigo_Produto, codigo);
            digita(t.DBEdit2, quantidade);
            digita(t.DBEdit3, preco);
            EXPECT_EQ(h.Q_Item_Pedido.state(), db::DatasetState::Insert);
        }
        t.Codigo_Produto->setFocus();
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        test::UiDriver::press(Qt::Key_Return, t.Codigo_Produto);
        QCoreApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    }, [&](Cabecalho& h) {
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 2);
    });
    EXPECT_EQ(linhas(p), codigo + u":4.000:11.5000:U:B:null,"_s + codigo + u":2.000:10.0000:U:B:null"_s);
    // A second connection under the same settings of the user. To the database it is another
    // workstation, as it did not ship the line.
    test::ConnPtr outra = database().connect2();
    // Called through libpq directly, so that the error can be taken apart. The temporary byte
    // array lives until the call has returned, so its pointer stays valid for that long.
    PGresult* r = PQexec(outra.get(), u"UPDATE korva_ven.item_pedido SET quantidade = 1 WHERE sequencial_pedido = %1"_s
                                          .arg(chave(p))
                                          .toUtf8()
                                          .constData());
    // The primary message alone, without the details PostgreSQL adds around it, so it can be
    // compared word for word.
    EXPECT_EQ(QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)),
              u"ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"_s);
    PQclear(r);
    EXPECT_EQ(linhas(p), codigo + u":4.000:11.5000:U:B:null,"_s + codigo + u":2.000:10.0000:U:B:null"_s);
}

} // namespace

namespace {

// A new line's defaults: manual shipping under the simplified process or on
// a return invoice, the day's production not loaded under "METODO_J".
TEST_F(ItensPedidoTest, TheDefaultsOfANewLine)
{
    struct Caso {
        const char* caso;
        const char* metodo;
        int simplificado;
        bool devolucao;
        const char* modo;
        int producaoDia;
    };
    // Each case changes one thing against the plain one, so a wrong default points to its cause:
    // the method touches just the production flag, while the simplified process and the return
    // invoice touch just the shipping mode.
    const Caso casos[] = {
        {"plain", "METODO_A", 0, false, "L", 1},
        {"METODO_J", "METODO_J", 0, false, "L", 0},
        {"simplified manual shipping", "METODO_A", 1, false, "B", 1},
        {"a return invoice", "METODO_A", 0, true, "B", 1},
    };
    const double nota = id();
    ownerExec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada) VALUES (%1)"_s.arg(chave(nota)));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QLatin1String(c.metodo)));
        const double p = c.devolucao ? pedido({{"situacao", "E"}, {"fechado", 0}, {"nota_devolucao", nota}}) : aberto();
        // simplificado is copied into the function because naLista stays in the fixture after this
        // turn of the loop has ended.
        naLista = [this, simplificado = c.simplificado] { tela->ProcessoSimplificadoExpedicaoManual = simplificado; };
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho& h) {
            db::Query& q = h.Q_Item_Pedido;
            // Read as soon as the screen is open, before anything is typed: the defaults come with
            // the start of the line.
            EXPECT_EQ(q.fieldByName(u"MODO_EMBARQUE"_s).asString(), QLatin1String(c.modo));
            EXPECT_EQ(q.fieldByName(u"PERMITE_CARREGAR_PRODUCAO_DIA"_s).asInteger(), c.producaoDia);
            EXPECT_EQ(q.fieldByName(u"TIPO_UNIDADE_MEDIDA"_s).asString(), u"U"_s);
            EXPECT_EQ(q.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat(), p);
            // The line has its key from the start and not only once it is saved.
            EXPECT_GT(q.fieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).asFloat(), 0);
            // A return invoice's lock gives way to the user's shipping-mode right.
            EXPECT_EQ(t.AdrockDBRadioGroup2->isEnabled(), !c.simplificado);
            sai(dialogs, t);
        });
    }
    // Back to neutral settings, as calculo_faturamento is not reset by SetUp.
    ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = NULL, utiliza_tabela_preco = 0"_s);
}

// A shipped line takes no quantity below what was shipped.
TEST_F(ItensPedidoTest, AShippedLineKeepsItsShippedQuantity)
{
    const double p = aberto();
    // 10 kg ordered, of which 8 kg are marked as shipped. The 7 typed below is under the shipped
    // 8, not just under the ordered 10.
    const double i = item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "P"},
                              {"modo_embarque", "L"}, {"quantidade_peso", 8}, {"expedido", 1}});
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
        digita(t.DBEdit2, u"7"_s, false);
        dialogs.expectMessage(u"Este Item está Expedido. Somente quantidades maiores do que a expedida (8,000) serão "
                              "aceitas."_s);
        t.B_Grava->click();
        EXPECT_TRUE(t.isVisible());
        sai(dialogs, t);
    });
    EXPECT_EQ(scalar(u"SELECT quantidade FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(chave(i))),
              u"10.000"_s);
}

// Two workstations on one line: B saved 12 while A had the line open; A's
// save of 15 is refused with the message and B's quantity stays.
TEST_F(ItensPedidoTest, ASaveOverALineAnotherWorkstationSavedIsRefused)
{
    const double p = aberto();
    const double i = item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "P"},
                              {"modo_embarque", "L"}});
    // The second workstation. Its update is committed on its own and does not wait for the item
    // screen.
    test::ConnPtr outra = database().connect2();
    test::ScriptedDialogs dialogs;
    QStringList erros;
    telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
        // Typed but not saved, so the screen still works from the line as it was with 10.
        digita(t.DBEdit2, u"15"_s, false);
        test::runAsData(outra.get(),
                        u"UPDATE korva_ven.item_pedido SET quantidade = 12 WHERE sequencial_item_pedido = %1"_s.arg(chave(i)));
        // The save finds that the row is no longer the one it had read. The refusal arrives as an
        // error and not as a queued message, so it is collected through errosDe.
        erros = errosDe([&] { t.B_Grava->click(); });
        EXPECT_TRUE(t.isVisible());
        sai(dialogs, t);
    });
    // The expected text comes from the same function that words the conflict, so the table and the
    // key of the row are what this line checks.
    EXPECT_EQ(erros, QStringList{db::RowConflict::text(u"KORVA_VEN.ITEM_PEDIDO, SEQUENCIAL_ITEM_PEDIDO = %1"_s.arg(chave(i)))});
    EXPECT_EQ(scalar(u"SELECT quantidade FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(chave(i))),
              u"12.000"_s);
}

// A release of the day for the order's parties prices a new line, the label
// telling where the price came from; over the maximum price a line is
// refused, sent to approval under "METODO_O" for a category that needs it,
// and a release above the maximum raises the limit to itself.
TEST_F(ItensPedidoTest, ReleasedAndMaximumPricesOfANewLine)
{
    // Below the table's own 12.3456, so a new line at the normal price is over the maximum without
    // any typing.
    exec(u"UPDATE korva_ven.item_preco SET preco_maximo = 12 WHERE sequencial_tabela_preco = %1"_s.arg(chave(tabela)));
    // A release names company, customer, agent, table and product together, and all of them are
    // those of the order; preco is what it grants.
    const auto libera = [&](double preco) {
        insereLinha(session(), u"korva_ven.liberacao_preco"_s,
                    {{"id_liberacao_preco", id()}, {"codigo_empresa", m_empresa}, {"codigo_cliente", cliente},
                     {"codigo_representante", agente}, {"sequencial_tabela_preco", tabela},
                     {"sequencial_produto", produto}, {"preco_anterior", 12.3456}, {"preco_liberado", preco},
                     {"data_vencimento", QDateTime(QDate(2026, 3, 11), QTime(0, 0))}, {"usuario", "OUTRO"}});
    };
    ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 1"_s);
    const QString maximo = u"O valor máximo permitido é de R$ 12,0000"_s;
    struct Caso {
        const char* caso;
        double liberado;      // 0: none
        const char* metodo;
        const char* aprovacao;
        QString aviso;        // empty: no message
        QString preco, rotulo;
        bool grava;
    };
    // Without a release the price is 12.3456, over the maximum of 12: refused under "METODO_C",
    // but let through with a notice under "METODO_O" when the category needs approval. With a
    // release, 11.5 is within the maximum and 12.5 is beyond it, and yet both are saved without a
    // message.
    const Caso casos[] = {
        {"over the maximum: refused", 0, "METODO_C", "N", maximo, u"12,3456"_s, {}, false},
        {"to approval", 0, "METODO_O", "S", maximo + u". O Pedido será enviado para Aprovação!"_s, u"12,3456"_s, {},
         true},
        {"released under the table", 11.5, "METODO_C", "N", {}, u"11,5000"_s,
         u"(*Preço Liberado*) - Valor Tabela: 12,3456"_s, true},
        {"a release above the maximum raises it", 12.5, "METODO_C", "N", {}, u"12,5000"_s,
         u"(*Preço Liberado*) - Valor Tabela: 12,3456"_s, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes the release of the case before, which would otherwise price this one.
        exec(u"DELETE FROM korva_ven.liberacao_preco WHERE codigo_empresa = %1"_s.arg(chave(m_empresa)));
        if (c.liberado > 0)
            libera(c.liberado);
        ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QLatin1String(c.metodo)));
        exec(u"UPDATE korva_ven.categoria_pedido SET necessita_aprovacao = '%1' WHERE sequencial_categoria_pedido = %2"_s
                 .arg(QLatin1String(c.aprovacao), chave(categoria)));
        const double p = aberto();
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho&) {
            digita(t.Codigo_Produto, codigo);
            digita(t.DBEdit2, u"2"_s, false);
            t.Codigo_Produto->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(t.DBEdit3->text(), c.preco);
            // The label is filled when a release sets the price, and it still quotes the table's
            // 12,3456 and not the released price.
            EXPECT_EQ(t.lb_descricao_preco->text(), c.rotulo);
            if (!c.aviso.isEmpty())
                dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            t.B_Grava->click();
            if (!c.grava)
                sai(dialogs, t);
        });
        EXPECT_EQ(linhas(p).isEmpty(), !c.grava) << linhas(p).toStdString();
    }
    ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = NULL, utiliza_tabela_preco = 0"_s);
}

// Multi-table mode: the line takes one of the tables the order may use from
// the panel's combo; the line's table is checked for the order's condition
// by its kind, then blocked, then as the order's parties'.
TEST_F(ItensPedidoTest, TheLinesOwnTableInMultiTableMode)
{
    ownerExec(u"UPDATE korva.config_korva SET multi_tabela_app_pedido = 1"_s);
    exec(u"UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN' WHERE sequencial_tabela_preco = %1"_s.arg(chave(tabela)));
    // Adds a price table that belongs to the agent and prices the product at 11, so nothing but
    // the point under test can speak against it.
    const auto nova = [&](double numero, const char* tipo, const char* descricao) {
        const double t = id();
        insereLinha(session(), u"korva_ven.tabela_preco"_s,
                    {{"sequencial_tabela_preco", t}, {"numero_tabela", numero}, {"tipo_preco", tipo},
                     {"descricao", descricao}, {"variacao_unidade_vendida", 0}});
        insereLinha(session(), u"korva_ven.tabela_preco_representante"_s,
                    {{"sequencial_tabela_preco", t}, {"codigo_representante", agente}});
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", t}, {"sequencial_produto", produto}, {"preco", 11}});
        return t;
    };
    // The order's own table is the agent's already (the fixture's).
    const double semCondicao = nova(2, "CA", "Prazo");
    const double bloqueada = nova(3, "UN", "Suspensa");
    insereLinha(session(), u"korva_ven.ocorrencia_tabela_preco"_s,
                {{"sequencial_tabela_preco", bloqueada}, {"data", QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
                 {"situacao", "B"}});
    const double outra = nova(4, "UN", "Outra");
    // Takes the table away from the agent again. With no customer linked either, it belongs to no
    // party of the order.
    exec(u"DELETE FROM korva_ven.tabela_preco_representante WHERE sequencial_tabela_preco = %1"_s.arg(chave(outra)));
    struct Caso {
        const char* caso;
        double tabela;
        QString aviso;
    };
    const Caso casos[] = {
        {"CA without the order's condition", semCondicao,
         u"Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"_s},
        {"blocked", bloqueada, u"Não é possível realizar esta operação com uma Tabela Bloqueada!"_s},
        {"of no party", outra, u"Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"_s},
    };
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho& h) {
        EXPECT_TRUE(t.pnlTabelaPreco->isVisible());
        EXPECT_TRUE(t.cmbTabelaPreco->isEnabled());
        EXPECT_EQ(t.cmbTabelaPreco->text(), u"Tabela"_s);
        // The order's own, "Prazo" and "Suspensa". A blocked table is still offered; it is refused
        // when the line is checked.
        EXPECT_EQ(t.Q_TabelaPreco.recordCount(), 3) << "the agent's, the other one of no party left out";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            // The table is put on the line directly, past the combo, which would not offer the
            // last one. validaTabelaPrecoItem then shows its warning and ends with a silent abort,
            // so the caller stops without a second message.
            h.Q_Item_Pedido.fieldByName(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(c.tabela);
            dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            EXPECT_THROW(t.validaTabelaPrecoItem(&t), ui::SilentAbort);
        }
        // The combo on "Prazo": the product is asked again.
        const int i = t.cmbTabelaPreco->findText(u"Prazo"_s);
        EXPECT_GE(i, 0);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand further down.
        t.cmbTabelaPreco->setCurrentIndex(i);
        dialogs.expectMessage(
            u"Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"_s,
            ui::Ok, ui::MsgType::Warning);
        emit t.cmbTabelaPreco->activated(i);
        // The screen has taken the table over as its current one even though the warning was
        // shown.
        EXPECT_EQ(t.vSequencialTabelaPreco, semCondicao);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        t.B_Sair->click();
    }, {}, int(ui::Cancel));
    // Multi-table mode would change how later tests see the item screen.
    ownerExec(u"UPDATE korva.config_korva SET multi_tabela_app_pedido = 0"_s);
}

} // namespace

// The shipping criteria of a line, on "Critério Expedição": each saved by
// its own dialog after the line; the units of the line, counted through the
// product's composition, bound the criteria; kilos are not counted.
class CriterioExpedicaoTest : public ItensPedidoTest {
protected:
    void SetUp() override
    {
        ItensPedidoTest::SetUp();
        // The right to see the criteria tab; criterios insists that the tab is visible.
        exec(u"UPDATE korva_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE username = '%1'"_s.arg(
            test::testUser().toUpper()));
        // A fixed clock: dates the dialogs fill in by themselves become 11/03, and the ages of
        // boxes can be counted back from 9:30.
        relogio(QDateTime(QDate(2026, 3, 11), QTime(9, 30)));
    }

    // The item screen on the line, look running on its criteria tab; a
    // line not saved by a criterion's dialog is left with the question.
    void criterios(double p, test::ScriptedDialogs& dialogs,
                   const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& look, bool pergunta = false)
    {
        // Opens the line for a change, runs look on the criteria tab and returns to the general
        // page before leaving. Saving a criterion saves the line first, so there is nothing to ask
        // on the way out; where none was saved, pergunta expects the question.
        telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
            const int aba = t.PageControl1->indexOf(t.TabCriterioExpedicao);
            EXPECT_TRUE(t.PageControl1->isTabVisible(aba));
            t.PageControl1->setCurrentIndex(aba);
            look(t);
            t.PageControl1->setCurrentWidget(t.TabGeral);
            if (pergunta)
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            t.B_Sair->click();
        });
        dialogs.verify();
    }

    // The criteria dialog from button b, typed and saved; a refusal's text
    // is answered and the dialog left unsaved.
    static void detalhe(test::ScriptedDialogs& dialogs, QAbstractButton* b, const QString& inicial, const QString& final_,
                        const QString& quantidade, const QString& recusa = {})
    {
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao*>(w);
            EXPECT_EQ(d.windowTitle(), u"Detalhes Critério Expedição"_s);
            EXPECT_TRUE(d.pnlData->isVisible());
            // A null text leaves the date that the dialog proposes, while any other text is typed
            // over it.
            if (!inicial.isNull())
                digita(d.edtDataInicial, inicial);
            if (!final_.isNull())
                digita(d.edtDataFinal, final_);
            digita(d.edtQuantidade, quantidade, false);
            if (!recusa.isEmpty())
                dialogs.expectMessage(recusa, ui::Ok, ui::MsgType::Warning);
            d.B_Grava->click();
            // The dialog closes on a save and stays on a refusal. A refused criterion is then
            // given up, or the dialog would stand in the way of the next step.
            EXPECT_EQ(d.isVisible(), !recusa.isEmpty());
            if (!recusa.isEmpty()) {
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                d.B_Sair->click();
            }
            return int(ui::Ok);
        });
        // The callback above refers to the arguments by reference. That holds because the click
        // returns only after the dialog has closed.
        b->click();
    }

    QString gravados(double linha)
    {
        // One entry for each criterion, in the order they were added: quantity, kind, dates,
        // author. The author reads 'user' when it is the logged-in one and is empty otherwise,
        // since the CASE then gives null and concat leaves it out.
        return scalar(u"SELECT string_agg(concat(quantidade::int, ':', criterio, ':', to_char(data_inicial, 'DD/MM'), '-', "
                      "to_char(data_final, 'DD/MM'), ':', CASE WHEN upper(usuario_criacao) = upper(session_user) THEN 'user' END), ',' ORDER BY "
                      "id_criterio_expedicao) FROM korva_ven.criterio_expedicao WHERE sequencial_item_pedido = %1"_s
                          .arg(chave(linha)));
    }

    static QString excede(int total, int pedido)
    {
        // total is what the criteria would add up to with the refused one, pedido the number of
        // units of the line.
        return u"Quantidade do critério(%1) deve ser menor ou igual a quantidade do Pedido(%2)!!\n\n"
               "Obs: Aqui é considerado a quantidade da composição do produto."_s.arg(total).arg(pedido);
    }
};

// The sum of a line's criteria may reach its 20 units and not pass them. A changed criterion is
// counted with its new quantity in place of the old one.
TEST_F(CriterioExpedicaoTest, TheCriteriaBoundTheLinesUnits)
{
    const double p = aberto();
    const double l =
        item(p, {{"quantidade", 20}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
    test::ScriptedDialogs dialogs;
    criterios(p, dialogs, [&](TF_DigitacaoPedidoDetalheProduto& t) {
        // A line without criteria starts on the production date, with the choice open; the grid
        // shows the date columns that go with it and hides the others.
        EXPECT_TRUE(t.rbDataProducao->isChecked());
        EXPECT_TRUE(t.rbDataProducao->isEnabled());
        EXPECT_FALSE(t.gridCriterio->isColumnHidden(0));
        EXPECT_TRUE(t.gridCriterio->isColumnHidden(2));
        // A final date before the initial one; equal dates are one day.
        detalhe(dialogs, t.B_IncluiCriterio, u"12/03/2026"_s, u"11/03/2026"_s, u"10"_s,
                u"Data Inicial Deve Ser Menor Que a Data Final"_s);
        detalhe(dialogs, t.B_IncluiCriterio, u"11/03/2026"_s, u"11/03/2026"_s, u"10"_s);
        EXPECT_EQ(t.Q_CriterioExpedicao.recordCount(), 1);
        // The choice is the stored criterion's now.
        EXPECT_FALSE(t.rbDataProducao->isEnabled());
        // 10 are stored, and 15 more would make 25 for 20 units. The 8 after it make 18 and are
        // accepted.
        detalhe(dialogs, t.B_IncluiCriterio, {}, {}, u"15"_s, excede(25, 20));
        detalhe(dialogs, t.B_IncluiCriterio, {}, {}, u"8"_s);
        // 8 + 10 - 10 + 12 = 20.
        ASSERT_TRUE(t.Q_CriterioExpedicao.locate(u"QUANTIDADE"_s, 10));
        // The located criterion of 10 is replaced and not added to: 8 + 13 = 21 is one too many,
        // and 8 + 12 = 20 just fits.
        detalhe(dialogs, t.B_AlteraCriterio, {}, {}, u"13"_s, excede(21, 20));
        detalhe(dialogs, t.B_AlteraCriterio, {}, {}, u"12"_s);
    });
    // The changed criterion keeps its place in front because the entries are sorted by key and not
    // by quantity.
    EXPECT_EQ(gravados(l), u"12:P:11/03-11/03:user,8:P:11/03-11/03:user"_s);
}

// What the quantity of a criterion is measured against: components of a composed product, nothing
// for a line in kilos. It also covers two cases where the user may not touch the criteria, a
// campaign line and rows added automatically.
TEST_F(CriterioExpedicaoTest, CompositionKilosCampaignAndAutomaticRows)
{
    struct Caso {
        const char* caso;
        const char* unidade;
        double campanha;
        bool composto;
        bool automatico;
        const char* quantidade;
        const char* mensagem; // empty: saved
    };
    // mensagem has three meanings: empty for a save, null for a refusal with the text that excede
    // gives, and otherwise the text of the refusal itself.
    const Caso casos[] = {
        // 10 units of a product of 3 components each: 30.
        {"composed: 30 taken", "U", 0, true, false, "30", ""},
        {"composed: 31 refused", "U", 0, true, false, "31", nullptr},
        {"kilos are not counted", "P", 0, false, false, "500", ""},
        {"a campaign's criteria are the loading's", "U", 1, false, false, "1",
         "Para a campanha FIFO o critério de Expedição será incluido automaticamente!"},
        {"automatic rows stay", "U", 0, false, true, "1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The product is shared by the cases, so the components of an earlier one have to go
        // first.
        exec(u"DELETE FROM korva_ven.composicao WHERE sequencial_produto = %1"_s.arg(chave(produto)));
        // Components of 1 and 2 make 3 for each unit, so 10 units allow 30.
        if (c.composto)
            for (int quantidade : {1, 2})
                insereLinha(session(), u"korva_ven.composicao"_s,
                            {{"sequencial_produto", produto}, {"sequencial_produto_filho", id()}, {"quantidade", quantidade}});
        const double p = aberto();
        const double l = item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", c.unidade},
                                  {"modo_embarque", "L"}, {"id_campanha_fifo", c.campanha}});
        // Inserted without an author and with the kind 'V', so the tab has to open on the expiry
        // date and not on the production date.
        if (c.automatico)
            ownerExec(u"INSERT INTO korva_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, "
                      "quantidade, automatico, criterio, data_inicial, data_final) VALUES (%1, %2, 4, 1, 'V', "
                      "'2026-03-01', '2026-03-02')"_s.arg(chave(id()), chave(l)));
        // Includes the automatic row where there is one, so "nothing changed" can be checked in
        // the same way for all the refused cases.
        const QString antes = gravados(l);
        test::ScriptedDialogs dialogs;
        criterios(p, dialogs, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            // Both buttons answer with a warning and open no dialog. The early return skips the
            // steps for typed criteria.
            if (c.automatico) {
                EXPECT_TRUE(t.rbDataValidade->isChecked());
                for (const auto& [b, texto] :
                     {std::pair{t.B_AlteraCriterio, "Critério de Expedição incluido automaticamente, não será possível Alterar !"},
                      std::pair{t.B_ExcluiCriterio,
                                "Critério de Expedição incluido automaticamente, não será possível Excluir !"}}) {
                    dialogs.expectMessage(QString::fromUtf8(texto), ui::Yes, ui::MsgType::Warning);
                    b->click();
                }
                return;
            }
            if (c.campanha != 0) {
                dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Yes, ui::MsgType::Warning);
                t.B_IncluiCriterio->click();
                return;
            }
            // Only the cases with a dialog get here. A null message stands for the one case over
            // the limit: 31 for 30.
            detalhe(dialogs, t.B_IncluiCriterio, {}, {}, QString::fromLatin1(c.quantidade),
                    c.mensagem ? QString() : excede(31, 30));
        }, c.automatico || c.campanha != 0);
        if (c.automatico || c.campanha != 0 || !c.mensagem)
            EXPECT_EQ(gravados(l), antes);
        else
            EXPECT_EQ(gravados(l), QString::fromLatin1(c.quantidade) + u":P:11/03-11/03:user"_s);
    }
}

// Stored stock of the product: boxes on pallets at addresses of a selling
// room and of the picking room of the company's default warehouse.
class EstoqueItemTest : public CriterioExpedicaoTest {
protected:
    void SetUp() override
    {
        CriterioExpedicaoTest::SetUp();
        material = id();
        exec(u"INSERT INTO korva_mat.material (codigo_material) VALUES (%1)"_s.arg(chave(material)));
        // Units of 2 kg and an incubation of 24 hours: boxes produced less than a day before the
        // clock are not ready to be reserved.
        exec(u"UPDATE korva_ven.produto SET codigo_material = %1, peso_liquido = 2, principal = 1, tempo_incubacao = 24 "
             "WHERE sequencial_produto = %2"_s.arg(chave(material), chave(produto)));
        const double almoxarifado = id();
        insereLinha(session(), u"korva_mat.almoxarifado"_s,
                    {{"codigo_almoxarifado", almoxarifado}, {"codigo_empresa", m_empresa}, {"descricao", "Central"}});
        // Creates a room with one address in it and returns both keys. naoVende set to 1 makes it
        // a room whose stock is not for sale.
        const auto camara = [&](const char* descricao, int naoVende) {
            const double c = id(), e = id();
            insereLinha(session(), u"korva_mat.camara"_s,
                        {{"id_camara", c}, {"codigo_camara", chave(c)}, {"descricao", descricao},
                         {"codigo_almoxarifado", almoxarifado}, {"nao_disponivel_venda", naoVende}});
            insereLinha(session(), u"korva_mat.endereco_almoxarifado"_s,
                        {{"id_endereco_almoxarifado", e}, {"id_camara", c}, {"descricao", u"%1-01"_s.arg(descricao)}});
            return std::pair{c, e};
        };
        venda = camara("Venda", 0).second;
        fechada = camara("Bloqueada", 1).second;
        // Here both keys are needed: the address to put pallets there, and the room to enter it as
        // the company's picking room. For the other two rooms the address is enough.
        const auto [separacao, enderecoSeparacao] = camara("Separacao", 0);
        picking = enderecoSeparacao;
        exec(u"UPDATE korva_ven.parametros SET almoxarifado_padrao = %1, id_camara_separacao = %2 WHERE codigo_empresa = %3"_s
                 .arg(chave(almoxarifado), chave(separacao), chave(m_empresa)));
    }

    // A pallet at an address with n boxes produced horas before the clock.
    double pallet(double endereco, int n, int horas = 48, const char* situacao = "C")
    {
        // By default the boxes are 48 hours old, past the incubation, and the pallet is in the
        // stored state 'C'. With n = 0 the pallet is empty and can be given boxes of another kind
        // one by one.
        const double p = id();
        insereLinha(session(), u"korva_pcp.pallet"_s,
                    {{"id_pallet", p}, {"situacao", situacao}, {"id_endereco_almoxarifado", endereco}});
        for (int i = 0; i < n; ++i)
            caixa(p, horas);
        return p;
    }
    double caixa(double p, int horas, int expedido = 0)
    {
        // The box number is the box's key, so a search by number can be checked with the key.
        // expedido set to 1 makes it a box that has left the stock.
        const double c = id();
        insereLinha(session(), u"korva_pcp.lote_entrada"_s,
                    {{"id_lote_entrada", c}, {"numero_caixa", c}, {"sequencial_produto", produto}, {"id_pallet", p},
                     {"data_producao", QDateTime(QDate(2026, 3, 11), QTime(9, 30)).addSecs(-3600 * horas)},
                     {"data_validade", QDateTime(QDate(2026, 4, 30), QTime())}, {"peso_liquido", 2},
                     {"expedido", expedido}});
        return c;
    }

    // The line's reservations: pallets with their quantities, then boxes.
    QString reservas(double linha)
    {
        // Pallets as key and reserved quantity, a bar, then the keys of single boxes, each in the
        // order they were reserved. "|" alone means no reservation at all.
        return scalar(u"SELECT concat((SELECT string_agg(concat(id_pallet, ':', quantidade_reservada::int), ',' ORDER BY "
                      "id_item_reserva_pallet) FROM korva_ven.item_reserva_pallet WHERE sequencial_item_pedido = %1), '|', "
                      "(SELECT string_agg(id_lote_entrada::text, ',' ORDER BY id_item_reserva_caixa) FROM "
                      "korva_ven.item_reserva_caixa WHERE sequencial_item_pedido = %1))"_s.arg(chave(linha)));
    }

    // A selection dialog from its button on the item screen: antes sees the
    // list, the rows whose key is given are ticked, "&Reservar" answered Yes.
    template <class Dialogo>
    static void reserva(test::ScriptedDialogs& dialogs, QAbstractButton* b, const QList<double>& marcar,
                        const std::function<void(Dialogo&)>& antes = {})
    {
        // One helper serves both dialogs: this decides which key column is searched and which
        // question is expected.
        const bool caixa = std::is_same_v<Dialogo, TF_DigitacaoPedidoDetalheReservaCaixa>;
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<Dialogo*>(w);
            EXPECT_EQ(d.B_Grava->text(), u"&Reservar"_s);
            if (antes)
                antes(d);
            // Ticks the rows through the dataset, one edit and post for each, as the grid's check
            // column would.
            for (double k : marcar) {
                EXPECT_TRUE(d.Q_Selecao.locate(caixa ? u"ID_LOTE_ENTRADA"_s : u"ID_PALLET"_s, k)) << k;
                d.Q_Selecao.edit();
                d.Q_Selecao.fieldByName(u"SELECIONADO"_s).setAsInteger(1);
                d.Q_Selecao.post();
            }
            // Queued after the ticks and right before the button, since antes may have used other
            // dialogs first.
            dialogs.expectMessage(caixa ? u"Deseja incluir as Caixas selecionados na reserva?"_s
                                        : u"Deseja incluir os Pallet's selecionados na reserva?"_s,
                                  ui::Yes);
            d.B_Grava->click();
            return int(ui::Ok);
        });
        b->click();
    }

    // The item screen on line l of order p, on its criteria tab.
    void reservas(double p, const std::function<void(TF_DigitacaoPedidoDetalheProduto&, test::ScriptedDialogs&)>& look)
    {
        // The reservations are written by their own dialogs and not with the line, so the line is
        // still unsaved on leaving, and the question is expected.
        test::ScriptedDialogs dialogs;
        criterios(p, dialogs, [&](TF_DigitacaoPedidoDetalheProduto& t) { look(t, dialogs); }, true);
    }

    // The values of a column from the first row to the last. The order is kept, so it can be
    // compared with the expected sorting as well as the content.
    static QList<double> chaves(db::Query& q, const char* campo)
    {
        QList<double> r;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.fieldByName(QLatin1String(campo)).valueAt(i).toDouble();
        return r;
    }

    double material = 0, venda = 0, fechada = 0, picking = 0;
};

// The commercial stock by the configured reading; the shipping day is the
// order's, else its delivery day, else today.
TEST_F(EstoqueItemTest, TheCommercialStockByVersionAndDay)
{
    // Five boxes for sale, one in the closed room and one that has been shipped and must not count
    // in any case.
    pallet(venda, 5);
    pallet(fechada, 1);
    caixa(pallet(venda, 0), 48, 1);
    // Another open order, delivered on the 20th: 4 units still to ship.
    const double outro = pedido({{"situacao", "E"}, {"fechado", 0}, {"data_entrega", QDateTime(QDate(2026, 3, 20), QTime())}});
    item(outro, {{"quantidade", 4}, {"tipo_unidade_medida", "U"}});
    struct Caso {
        const char* caso;
        int versao;
        bool entrega;
        const char* caixas; // empty: no row
        const char* peso;
    };
    // Version 1 counts 5 + 1 boxes and takes off the line's own 3, leaving 3. Version 2 counts the
    // 5 for sale and leaves 2. Shipping on the 20th also takes off the 4 of the other order: 5 - 3
    // - 4 = -2, so a shortage is shown as a negative number. The weights are the boxes at 2 kg.
    const Caso casos[] = {
        {"version 1: every room, less the order's 3", 1, false, "3", "6"},
        {"version 2: selling rooms only", 2, false, "2", "4"},
        {"shipping on the 20th: the other order counts", 2, true, "-2", "-4"},
        {"another version reads nothing", 3, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET versao_estoque_comercial = %1"_s.arg(c.versao));
        const double p = c.entrega ? pedido({{"situacao", "E"}, {"fechado", 0},
                                             {"data_embarque", QDateTime(QDate(2026, 3, 20), QTime())}})
                                   : aberto();
        item(p, {{"quantidade", 3}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
            EXPECT_TRUE(t.gbEstoqueComercial->isVisible());
            EXPECT_FALSE(t.gbEstoqueVendas->isVisible());
            db::Query& q = t.Q_Estoque_venda;
            EXPECT_TRUE(q.active());
            // An unknown version leaves the query open but without a row, which is different from
            // a row that says 0.
            if (!*c.caixas) {
                EXPECT_TRUE(q.isEmpty());
            } else {
                EXPECT_FALSE(q.isEmpty());
                EXPECT_EQ(q.fieldByName(u"DISPONIVEL_CAIXA"_s).asString(), QLatin1String(c.caixas));
                EXPECT_EQ(q.fieldByName(u"DISPONIVEL_PESO"_s).asString(), QLatin1String(c.peso));
            }
            // Reading the stock again by the button must come to the same answer as opening the
            // screen did.
            t.B_AtualizaEstoqueComercial->click();
            EXPECT_EQ(q.isEmpty(), !*c.caixas);
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            t.B_Sair->click();
        });
        // Takes this order out of the open ones. Its 3 units would otherwise lower the stock of
        // the next case.
        exec(u"UPDATE korva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = %1"_s.arg(chave(p)));
    }
}

// The campaigns of the order's company, agent and table in force on its
// day that hold the product: offered after the product, searched, typed.
TEST_F(EstoqueItemTest, TheFifoCampaignOfANewLine)
{
    exec(u"UPDATE korva_ven.produto SET peso_liquido = 2.5, codigo_unidade_medida = 'KG' WHERE sequencial_produto = %1"_s
             .arg(chave(produto)));
    // A campaign valid through March for the company and the order's table. Whether it holds the
    // product and which agent it is for are left to the caller.
    const auto campanha = [&](const char* descricao, bool comProduto, double representante) {
        const double c = id();
        insereLinha(session(), u"korva_ven.campanha_fifo"_s,
                    {{"id_campanha_fifo", c}, {"descricao", descricao}, {"codigo_empresa", m_empresa}, {"preco", 11},
                     {"data_vigencia_inicial", QDateTime(QDate(2026, 3, 1), QTime())},
                     {"data_vigencia_final", QDateTime(QDate(2026, 3, 31), QTime())}});
        if (comProduto)
            insereLinha(session(), u"korva_ven.campanha_fifo_item"_s, {{"id_campanha_fifo", c}, {"sequencial_produto", produto}});
        insereLinha(session(), u"korva_ven.campanha_fifo_representante"_s,
                    {{"id_campanha_fifo", c}, {"codigo_representante", representante}});
        insereLinha(session(), u"korva_ven.campanha_fifo_tabela_preco"_s,
                    {{"id_campanha_fifo", c}, {"sequencial_tabela_preco", tabela}});
        return c;
    };
    // The two campaigns differ in the product alone: the second does not hold it and so must not
    // be offered.
    const double giro = campanha("Giro de estoque", true, agente);
    const double semProduto = campanha("Outros cortes", false, agente);
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Adiciona, [&](Item& t, Cabecalho& h) {
        EXPECT_FALSE(t.PnlItemPedidoCampanhaFIFO->isVisible());
        digita(t.Codigo_Produto, codigo);
        EXPECT_TRUE(t.PnlItemPedidoCampanhaFIFO->isVisible());
        // The focus goes to the campaign as soon as the product is known to have one, so the user
        // is led to it before the quantity.
        EXPECT_TRUE(t.edtI_CamanhaFIFO->hasFocus());
        // The search lists the one holding the product, then its caption goes back.
        const QString titulo = F_PesquisaGlobal5 ? F_PesquisaGlobal5->windowTitle() : u"Pesquisa "_s;
        dialogs.expectModal([&](QWidget* s) {
            EXPECT_EQ(s->windowTitle(), u"Pesquisa Campanha FIFO"_s);
            auto* q = static_cast<TF_PesquisaGlobal5*>(s)->Query;
            EXPECT_EQ(q->recordCount(), 1);
            EXPECT_EQ(q->fields().at(1)->asString(), u"Giro de estoque"_s);
            // Cancelled, so nothing is taken over from the search and the field is still free for
            // the typed numbers.
            return int(ui::Cancel);
        });
        t.B_Campanha->click();
        EXPECT_EQ(F_PesquisaGlobal5->windowTitle(), titulo);
        // A campaign that exists but is not among those offered for this product is answered with
        // this text, while a number that belongs to no campaign gets the other one below. Both
        // leave the user in the field.
        const QString fora = u"Data de vigência da campanha %1 está fora da data de emissão deste pedido!"_s.arg(
            chave(semProduto));
        dialogs.expectMessage(fora, ui::Ok, ui::MsgType::Warning);
        digita(t.edtI_CamanhaFIFO, chave(semProduto));
        EXPECT_TRUE(t.edtI_CamanhaFIFO->hasFocus());
        dialogs.expectMessage(u"Não foi localizado Campanha. Por favor verifique."_s, ui::Ok, ui::MsgType::Warning);
        digita(t.edtI_CamanhaFIFO, u"999999"_s);
        digita(t.edtI_CamanhaFIFO, chave(giro));
        EXPECT_EQ(h.Q_Item_Pedido.fieldByName(u"DESCRICAO_CAMPANHA"_s).asString(), u"Giro de estoque"_s);
        // The quota is read for the campaign's share once the campaign is accepted, not for the
        // product in general.
        EXPECT_DOUBLE_EQ(t.Q_Disponibilidade.paramByName(u"P_ID_CAMPANHA_FIFO"_s).asFloat(), giro);
        // Cleared: no description, the quota read without a campaign.
        digita(t.edtI_CamanhaFIFO, u"0"_s);
        EXPECT_EQ(h.Q_Item_Pedido.fieldByName(u"DESCRICAO_CAMPANHA"_s).asString(), QString());
        EXPECT_DOUBLE_EQ(t.Q_Disponibilidade.paramByName(u"P_ID_CAMPANHA_FIFO"_s).asFloat(), 0);
        EXPECT_TRUE(t.Q_Disponibilidade.active());
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        t.B_Sair->click();
    });
    // An agent outside every campaign: nothing offered, the field cleared.
    exec(u"DELETE FROM korva_ven.campanha_fifo_representante"_s);
    test::ScriptedDialogs outro;
    telaItem(p, outro, Adiciona, [&](Item& t, Cabecalho& h) {
        // Puts a campaign on the line before the product is typed, to show that the product exit
        // removes one that is not on offer and does not just hide the panel.
        h.Q_Item_Pedido.fieldByName(u"ID_CAMPANHA_FIFO"_s).setAsFloat(giro);
        digita(t.Codigo_Produto, codigo);
        EXPECT_FALSE(t.PnlItemPedidoCampanhaFIFO->isVisible());
        EXPECT_DOUBLE_EQ(h.Q_Item_Pedido.fieldByName(u"ID_CAMPANHA_FIFO"_s).asFloat(), 0);
        outro.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        t.B_Sair->click();
    });
}

// The sales quota of the region on the order's day.
TEST_F(EstoqueItemTest, TheSalesQuota)
{
    // The category decides which stock the screen shows: with this flag it is the sales quota, and
    // the group for the commercial stock is hidden.
    exec(u"UPDATE korva_ven.categoria_pedido SET utiliza_cota_estoque = 1 WHERE sequencial_categoria_pedido = %1"_s.arg(
        chave(categoria)));
    const double dia = id(), dp = id();
    insereLinha(session(), u"korva_ven.disponibilidade_venda"_s,
                {{"id_disponibilidade_venda", dia}, {"codigo_empresa", m_empresa},
                 {"data", QDateTime(QDate(2026, 3, 11), QTime())}});
    insereLinha(session(), u"korva_ven.disponibilidade_produto"_s,
                {{"id_disponibilidade_produto", dp}, {"id_disponibilidade_venda", dia}, {"sequencial_produto", produto}});
    // 50 at the start and 5 moved in, less 20 sold, leave 35; at 2 kg each they weigh 70. The
    // line's own 3 units are not taken off.
    insereLinha(session(), u"korva_ven.disponibilidade_regiao"_s,
                {{"id_disponibilidade_produto", dp}, {"sequencial_regiao_venda", regiao}, {"quantidade_inicial", 50},
                 {"quantidade_realocada", 5}, {"vendido", 20}});
    const double p = aberto();
    item(p, {{"quantidade", 3}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho&) {
        EXPECT_TRUE(t.gbEstoqueVendas->isVisible());
        EXPECT_FALSE(t.gbEstoqueComercial->isVisible());
        db::Query& q = t.Q_Disponibilidade;
        EXPECT_FALSE(q.isEmpty());
        EXPECT_EQ(q.fieldByName(u"DISPONIVEL"_s).asString(), u"35"_s);
        EXPECT_EQ(q.fieldByName(u"DISPONIVEL_PESO"_s).asString(), u"70"_s);
        // Sold by others while the screen is open. The 35 turn into 25 only when the button reads
        // the quota again.
        exec(u"UPDATE korva_ven.disponibilidade_regiao SET vendido = 30"_s);
        t.B_AtualizaEstoqueVendas->click();
        EXPECT_EQ(q.fieldByName(u"DISPONIVEL"_s).asString(), u"25"_s);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        t.B_Sair->click();
    });
}

using Caixas = TF_DigitacaoPedidoDetalheReservaCaixa;
using Pallets = TF_DigitacaoPedidoDetalheReservaPallet;

// A line of 10 reserves a pallet of 6, two boxes ("Faltam:" 02), what a
// pallet of 8 still covers (2); a fully reserved line writes nothing, a box
// more is refused; each reservation deleted on its own.
TEST_F(EstoqueItemTest, PalletsAndBoxesReservedForALine)
{
    // The ages fall from 60 to 25 hours, so the oldest stock comes first and the lists below can
    // be compared in this order.
    const double p1 = pallet(venda, 6, 60), p2 = pallet(venda, 8, 50), p3 = pallet(venda, 2, 40);
    const double p4 = pallet(venda, 2, 30), p5 = pallet(venda, 1, 25);
    // Never offered: boxes within the 24 h of incubation, shipped, in the
    // picking room or a room that does not sell, on a pallet being picked or
    // neither stored nor in inventory.
    pallet(venda, 2, 10);
    // A shipped box on the first pallet: it is offered as 6 boxes and not 7, though the
    // reservation list will later show what it physically holds.
    caixa(p1, 60, 1);
    pallet(picking, 2);
    pallet(fechada, 2);
    pallet(venda, 2, 48, "E");
    const double separando = pallet(venda, 2);
    insereLinha(session(), u"korva_ven.lote_separacao_ocorrencia"_s,
                {{"id_lote_separacao_ocorrencia", id()}, {"id_pallet", separando}});
    const double p = aberto();
    const double l =
        item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
    reservas(p, [&](TF_DigitacaoPedidoDetalheProduto& t, test::ScriptedDialogs& dialogs) {
        EXPECT_EQ(t.lbTotalItem->text(), u"10"_s);
        EXPECT_EQ(t.lbFaltam->text(), u"10"_s);
        reserva<Pallets>(dialogs, t.B_ReservaPallet, {p1}, [&](Pallets& d) {
            EXPECT_EQ(d.windowTitle(), u"Detalhe - Seleção de Pallet"_s);
            EXPECT_EQ(chaves(d.Q_Selecao, "ID_PALLET"), (QList<double>{p1, p2, p3, p4, p5}));
            EXPECT_EQ(chaves(d.Q_Selecao, "QUANTIDADE"), (QList<double>{6, 8, 2, 2, 1}));
        });
        // 10 - 6 = 4. Numbers under ten are shown with a leading zero, except for 0 itself.
        EXPECT_EQ(t.lbFaltam->text(), u"04"_s);
        QList<double> deP3;
        reserva<Caixas>(dialogs, t.B_ReservaCaixa, {}, [&](Caixas& d) {
            EXPECT_EQ(d.windowTitle(), u"Detalhe - Seleção de Caixas"_s);
            // 8 + 2 + 2 + 1: the boxes of the reserved pallet are no longer offered one by one.
            EXPECT_EQ(d.Q_Selecao.recordCount(), 13);
            // The word matches inside the box number; none shows all.
            const double uma = d.Q_Selecao.fieldByName(u"ID_LOTE_ENTRADA"_s).valueAt(5).toDouble();
            // Cuts the first two digits off the box number, so the word can only be found inside
            // the number and not at its start.
            d.Word_Search->setText(chave(uma).mid(2));
            test::UiDriver::press(Qt::Key_Return, d.Word_Search);
            EXPECT_EQ(chaves(d.Q_Selecao, "ID_LOTE_ENTRADA"), QList<double>{uma});
            d.Word_Search->clear();
            d.B_Pesquisa->click();
            EXPECT_EQ(d.Q_Selecao.recordCount(), 13);
            // "Selecionar Todos" ticks what the grid's filter shows.
            d.edtFiltroGrade->setText(chave(p3));
            d.b_SelecionarTodos->click();
            d.edtFiltroGrade->clear();
            for (int r = 0; r < d.Q_Selecao.recordCount(); ++r)
                if (d.Q_Selecao.fieldByName(u"SELECIONADO"_s).valueAt(r).toInt() == 1)
                    deP3 << d.Q_Selecao.fieldByName(u"ID_LOTE_ENTRADA"_s).valueAt(r).toDouble();
            EXPECT_EQ(deP3.size(), 2);
        });
        // 4 - 2 = 2, and these are left for the pallet of 8 that follows.
        EXPECT_EQ(t.lbFaltam->text(), u"02"_s);
        EXPECT_EQ(t.Q_ReservaCaixa.recordCount(), 2);
        reserva<Pallets>(dialogs, t.B_ReservaPallet, {p2}, [&](Pallets& d) {
            // p1 is reserved as a whole, and p3 has no box left to give, so neither is listed any
            // more.
            EXPECT_EQ(chaves(d.Q_Selecao, "ID_PALLET"), (QList<double>{p2, p4, p5}));
        });
        EXPECT_EQ(t.lbFaltam->text(), u"0"_s);
        // Fully reserved: a box more is refused with the line's quantity, nothing is written.
        QStringList erros;
        // The handler stays in place while the next dialog runs and collects whatever arrives,
        // silent aborts included, so the count of one below covers those too.
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&](std::exception_ptr e) { erros << ui::exceptionText(e); });
        QList<double> deP4;
        reserva<Caixas>(dialogs, t.B_ReservaCaixa, {}, [&](Caixas& d) {
            deP4 = chaves(d.Q_Selecao, "ID_LOTE_ENTRADA").mid(0, 2);
            // Ticks all and takes all the ticks off again, so that only the two boxes ticked next
            // count. It also shows that the second button undoes the first.
            d.b_SelecionarTodos->click();
            d.b_DesmarcarTodos->click();
            for (double k : deP4) {
                d.Q_Selecao.locate(u"ID_LOTE_ENTRADA"_s, k);
                d.Q_Selecao.edit();
                d.Q_Selecao.fieldByName(u"SELECIONADO"_s).setAsInteger(1);
                d.Q_Selecao.post();
            }
        });
        ui::setExceptionHandler(antes);
        // Two boxes were ticked and one error came: the work stops at the first refusal. The 10 in
        // the text is the quantity of the line.
        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros.front().contains(u"As reservas do item já cobrem a sua quantidade (10)."_s))
            << erros.front().toStdString();
        EXPECT_EQ(t.lbFaltam->text(), u"0"_s);
        EXPECT_EQ(t.Q_ReservaCaixa.recordCount(), 2);
        // Fully reserved: the pallet ticked is not written.
        reserva<Pallets>(dialogs, t.B_ReservaPallet, {p5});
        EXPECT_EQ(t.Q_ReservaPallet.recordCount(), 2);
        // "Qtde." is what the pallet holds, its shipped box too.
        ASSERT_TRUE(t.Q_ReservaPallet.locate(u"ID_PALLET"_s, p1));
        EXPECT_DOUBLE_EQ(t.Q_ReservaPallet.fieldByName(u"QUANTIDADE"_s).asFloat(), 7);
        EXPECT_DOUBLE_EQ(t.Q_ReservaPallet.fieldByName(u"QUANTIDADE_RESERVADA"_s).asFloat(), 6);
        dialogs.expectMessage(u"Deseja excluir o Pallet da reserva?"_s, ui::Yes);
        t.B_ExcluiReservaPallet->click();
        // The pallet gives back its 6, and just those: the two boxes and the 2 taken from the
        // other pallet stay reserved.
        EXPECT_EQ(t.lbFaltam->text(), u"06"_s);
        // Answered No, which must leave the boxes as they were.
        dialogs.expectMessage(u"Deseja excluir a Caixa da reserva?"_s, ui::No);
        t.B_ExcluiReservaCaixa->click();
        EXPECT_EQ(t.Q_ReservaCaixa.recordCount(), 2);
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reserva_caixa WHERE sequencial_item_pedido = %1"_s.arg(chave(l))),
              u"2"_s);
    // The second pallet holds 8 but covers only the 2 that were missing when it was chosen.
    EXPECT_TRUE(reservas(l).startsWith(chave(p2) + u":2|"_s)) << reservas(l).toStdString();
}

// A line of 2 units holds two boxes: of three ticked the third is refused,
// the dialog stays, the two stay reserved.
TEST_F(EstoqueItemTest, ALineHoldsNoMoreBoxesThanItsUnits)
{
    const double p3 = pallet(venda, 3, 60);
    // 2.5 units on purpose: only whole boxes can be reserved, so the line has room for two.
    const double l = item(aberto(), {{"quantidade", 2.5}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"},
                                     {"modo_embarque", "L"}});
    QStringList erros;
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    ui::setExceptionHandler([&](std::exception_ptr e) { erros << ui::exceptionText(e); });
    // The order was created inside the call that added the line, so its key is read back from the
    // line.
    reservas(scalar(u"SELECT sequencial_pedido FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(chave(l)))
                 .toDouble(),
             [&](TF_DigitacaoPedidoDetalheProduto& t, test::ScriptedDialogs& dialogs) {
                 dialogs.expectModal([&](QWidget* w) {
                     auto& d = *static_cast<Caixas*>(w);
                     // Limits the list to this pallet before all are ticked, so exactly three
                     // boxes go into the reservation.
                     d.edtFiltroGrade->setText(chave(p3));
                     d.b_SelecionarTodos->click();
                     dialogs.expectMessage(u"Deseja incluir as Caixas selecionados na reserva?"_s, ui::Yes);
                     d.B_Grava->click();
                     // After a refusal the dialog stays open, so the user sees which boxes are
                     // left.
                     EXPECT_TRUE(d.isVisible());
                     return int(ui::Cancel);
                 });
                 t.B_ReservaCaixa->click();
             });
    ui::setExceptionHandler(antes);
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros.front().contains(u"As reservas do item já cobrem a sua quantidade (2)."_s)) << erros.front().toStdString();
    // The two boxes before the refused one stay: each box is reserved on its own and is not undone
    // by a later failure.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reserva_caixa WHERE sequencial_item_pedido = %1"_s.arg(chave(l))),
              u"2"_s);
}

// The remainder runs down in the list's order: pallets of 6 and 8 for 10
// reserve 6 and 4 and the next one ticked is left.
TEST_F(EstoqueItemTest, PalletsCoverTheRemainderInOrder)
{
    const double p1 = pallet(venda, 6, 60), p2 = pallet(venda, 8, 50), p3 = pallet(venda, 2, 40);
    const double p = aberto();
    const double l =
        item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
    reservas(p, [&](TF_DigitacaoPedidoDetalheProduto& t, test::ScriptedDialogs& dialogs) {
        // All three are ticked. The first takes 6 of the 10, the second the remaining 4 of its 8,
        // and nothing is left for the third.
        reserva<Pallets>(dialogs, t.B_ReservaPallet, {p1, p2, p3});
        EXPECT_EQ(t.lbFaltam->text(), u"0"_s);
    });
    EXPECT_EQ(reservas(l), u"%1:6,%2:4|"_s.arg(chave(p1), chave(p2)));
}

// Two users on one box, or on a box and its pallet: the first keeps it,
// the second is told; the box dialog writes nothing after the refused box
// and stays open, the pallet dialog closes.
TEST_F(EstoqueItemTest, TheSecondReservationOfABoxOrItsPalletIsRefused)
{
    const double p1 = pallet(venda, 2, 60), p2 = pallet(venda, 3, 50);
    const double p = aberto();
    const double l =
        item(p, {{"quantidade", 10}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "U"}, {"modo_embarque", "L"}});
    const double outra = item(aberto(), {{"quantidade", 10}, {"tipo_unidade_medida", "U"}});
    test::ConnPtr colega = database().connect2();
    // Runs outside a transaction block, so the colleague's reservation is committed and in force
    // before the dialog saves. The reservation is a function called through SELECT, and success
    // therefore shows as a result with rows.
    const auto reservaColega = [&](const QString& sql) {
        PGresult* r = PQexec(colega.get(), sql.toUtf8().constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(colega.get());
        PQclear(r);
    };
    QStringList erros;
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    ui::setExceptionHandler([&](std::exception_ptr e) { erros << ui::exceptionText(e); });
    double primeira = 0;
    reservas(p, [&](TF_DigitacaoPedidoDetalheProduto& t, test::ScriptedDialogs& dialogs) {
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<Caixas*>(w);
            // Read before the colleague acts, so the dialog still offers the box that is about to
            // be taken. It is the first in the list, and the refusal comes before any other box
            // has been written.
            const QList<double> caixas = chaves(d.Q_Selecao, "ID_LOTE_ENTRADA");
            primeira = caixas.at(0);
            reservaColega(u"SELECT korva_ven.pkg_reserva_item__reserva_caixa(%1, %2)"_s.arg(chave(outra), chave(primeira)));
            d.b_SelecionarTodos->click();
            dialogs.expectMessage(u"Deseja incluir as Caixas selecionados na reserva?"_s, ui::Yes);
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            return int(ui::Cancel);
        });
        t.B_ReservaCaixa->click();
        // The list is already open when the colleague takes one box of this pallet. One box is
        // enough to refuse the pallet as a whole.
        reserva<Pallets>(dialogs, t.B_ReservaPallet, {p2}, [&](Pallets&) {
            reservaColega(u"SELECT korva_ven.pkg_reserva_item__reserva_caixa(%1, (SELECT min(id_lote_entrada) FROM "
                          "korva_pcp.lote_entrada WHERE id_pallet = %2))"_s.arg(chave(outra), chave(p2)));
        });
        EXPECT_EQ(t.Q_ReservaPallet.recordCount(), 0);
    });
    ui::setExceptionHandler(antes);
    ASSERT_EQ(erros.size(), 2) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros.at(0).contains(u"Caixa %1 já reservada por outro usuário."_s.arg(chave(primeira))))
        << erros.at(0).toStdString();
    EXPECT_TRUE(erros.at(1).contains(u"Pallet %1 já reservado por outro usuário."_s.arg(chave(p2))))
        << erros.at(1).toStdString();
    // Neither dialog has left anything on this line, although four further boxes had been ticked
    // in the first one.
    EXPECT_EQ(reservas(l), u"|"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reserva_caixa WHERE sequencial_item_pedido = %1"_s.arg(chave(outra))),
              u"2"_s);
    (void)p1;
}

// An indirect export: the line's tab lists the inbound invoices it exports;
// the search offers the invoices of operation 1501/2501 with a balance, never
// one the line holds; the exported total must be the line's quantity.
class ExportacaoItemTest : public ItensPedidoTest {
protected:
    void SetUp() override
    {
        ItensPedidoTest::SetUp();
        // With 0 the export tab follows the order's category; with 1 it is switched off, as the
        // last test shows.
        ownerExec(u"UPDATE korva.config_korva SET utiliza_exportacao = 0"_s);
        // The category makes the order an indirect export, which needs both values: the operation
        // and the flag.
        exec(u"UPDATE korva_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1 WHERE "
             "sequencial_categoria_pedido = %1"_s.arg(chave(categoria)));
        material = id();
        exec(u"INSERT INTO korva_mat.material (codigo_material) VALUES (%1)"_s.arg(chave(material)));
        // Invoices are held by material and not by product, so the product needs one to find its
        // inbound invoices.
        exec(u"UPDATE korva_ven.produto SET codigo_material = %1 WHERE sequencial_produto = %2"_s.arg(chave(material),
                                                                                                      chave(produto)));
        fornecedor = id();
        insereLinha(session(), u"korva_mat.fornecedor"_s, {{"codigo_fornecedor", fornecedor}, {"razao_social", "Granja Sul"}});
    }

    // An inbound invoice with one item of the material. natureza is the operation that decides
    // whether the search offers it, and quantidade is the balance it starts with.
    double nota(double natureza, double quantidade)
    {
        const double n = id();
        insereLinha(session(), u"korva_mat.nota_entrada"_s,
                    {{"sequencial_nota_entrada", n}, {"nota_entrada", n - m_empresa * 10000}, {"serie", "1"},
                     {"especie", "NFE"}, {"codigo_fornecedor", fornecedor},
                     {"data_entrada", QDateTime(QDate(2026, 3, 2), QTime())}});
        insereLinha(session(), u"korva_mat.item_entrada"_s,
                    {{"sequencial_item_entrada", id()}, {"sequencial_nota_entrada", n}, {"codigo_material", material},
                     {"quantidade", quantidade}, {"codigo_natureza_operacao", natureza}, {"unidade_entrada", "KG"}});
        return n;
    }

    // The export dialog from button b: R.E., invoice (found with the search
    // when escolhe is set, the offered keys put in oferecidas) and quantity.
    static void linhaExportacao(test::ScriptedDialogs& dialogs, QAbstractButton* b, const QString& re,
                                double escolhe, const QString& quantidade, QList<double>* oferecidas = nullptr,
                                const QString& recusa = {})
    {
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao*>(w);
            EXPECT_EQ(d.windowTitle(), u"Detalhe Itens Exportação"_s);
            // A key of 0 leaves the invoice alone, which serves the refusals and the change of a
            // stored row.
            if (escolhe != 0) {
                dialogs.expectModal([&](QWidget*) {
                    db::Query& q = *F_PesquisaGlobal5->Query;
                    // The loop runs only when the caller wants the list. All offered keys are
                    // noted before one is chosen, so a missing or surplus invoice can be told.
                    for (int r = 0; oferecidas && r < q.recordCount(); ++r)
                        *oferecidas << q.fields().at(0)->valueAt(r).toDouble();
                    EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), escolhe));
                    return int(QDialog::Accepted);
                });
                d.B_NotaEntrada->click();
                EXPECT_EQ(d.MainTable->fieldByName(u"FORNECEDOR"_s).asString().endsWith(u"-Granja Sul"_s), true);
            }
            // A null text leaves the field untouched, empty on a new row and with its old number
            // on a change.
            if (!re.isNull())
                digita(d.edtNumeroRE, re);
            digita(d.edtQuantidadeExportada, quantidade, false);
            if (!recusa.isEmpty())
                dialogs.expectMessage(recusa, ui::Ok, ui::MsgType::Error);
            d.B_Grava->click();
            EXPECT_EQ(d.isVisible(), !recusa.isEmpty());
            // Still open after a refusal; the row is then dropped, so the next call starts afresh.
            if (d.isVisible()) {
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                d.B_Sair->click();
            }
            return int(ui::Ok);
        });
        b->click();
    }

    static QString diferenca(const char* sentido, const char* exportada, const char* pedido)
    {
        // The quantities go in as plain text, written as the message shows them, without decimals.
        return u"Atenção! Na aba exportação, a quantidade informada que será exportada está %1 que a quantidade do item "
               "do Pedido! Quantidade exportada:%2, Quantidade do pedido:%3.  Por Favor verifique!"_s
            .arg(QLatin1String(sentido), QLatin1String(exportada), QLatin1String(pedido));
    }

    double material = 0, fornecedor = 0;
};

// A line of 100 kg is exported from two invoices. It can be saved at exactly 100 and at neither 60
// nor 110, and an invoice stays in the search only while it has a balance and is not on the line
// yet.
TEST_F(ExportacaoItemTest, TheExportedTotalMustBeTheLinesQuantity)
{
    // The second operation is written 2501.3, so a subdivision of 2501 counts as well. The invoice
    // with 5102 is there to be left out.
    const double n1 = nota(1501, 100), n4 = nota(2501.3, 50);
    nota(5102, 100);
    // Used up: 60 exported by an issued service invoice, 40 on an open order.
    const double n3 = nota(1501, 100);
    const double servico = id();
    insereLinha(session(), u"korva_mat.nota_saida"_s, {{"sequencial_nota_saida", servico}, {"situacao", "I"}});
    const double itemServico = id();
    insereLinha(session(), u"korva_mat.item_nota_servico"_s,
                {{"sequencial_item_nota_servico", itemServico}, {"sequencial_nota_saida", servico}});
    insereLinha(session(), u"korva_mat.item_nota_exportacao"_s,
                {{"id_item_nota_exportacao", id()}, {"sequencial_item_nota_servico", itemServico},
                 {"sequencial_nota_entrada", n3}, {"codigo_material", material}, {"quantidade", 60}});
    // Another order takes the last 40: 100 - 60 - 40 = 0, so this invoice must not be offered
    // although its operation is right.
    const double outra = item(aberto(), {{"quantidade", 40}});
    insereLinha(session(), u"korva_ven.item_pedido_exportacao"_s,
                {{"id_item_pedido_exportacao", id()}, {"sequencial_item_pedido", outra}, {"sequencial_nota_entrada", n3},
                 {"codigo_material", material}, {"quantidade_exportada", 40}, {"numero_re", "RE-0"}});
    const double p = aberto();
    const double l = item(p, {{"quantidade", 100}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "P"},
                              {"modo_embarque", "L"}});
    test::ScriptedDialogs dialogs;
    telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho& h) {
        EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabExportacao)));
        // The line was stored with 'L'. Opening it on an indirect export turns it to manual
        // shipping and locks the choice.
        EXPECT_EQ(h.Q_Item_Pedido.fieldByName(u"MODO_EMBARQUE"_s).asString(), u"B"_s);
        EXPECT_FALSE(t.AdrockDBRadioGroup2->isEnabled());
        t.PageControl1->setCurrentWidget(t.TabExportacao);
        EXPECT_TRUE(t.gbExportacaoIndireta->isVisible());
        EXPECT_EQ(t.lbTituloQtdeExportacao->text(), u"Quilos"_s);
        EXPECT_EQ(t.lbQtdeExportacao->text(), u"100,000"_s);
        // No R.E., then no quantity: refused.
        linhaExportacao(dialogs, t.B_IncluiExportacao, {}, 0, u"10"_s, nullptr,
                        u"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor "
                        "verifique!"_s);
        linhaExportacao(dialogs, t.B_IncluiExportacao, u"RE-1"_s, 0, u"0"_s, nullptr,
                        u"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"_s);
        // Both refused rows are gone, so the total below starts from nothing.
        EXPECT_TRUE(t.Q_ItemPedidoExportacao.isEmpty());
        QList<double> oferecidas;
        linhaExportacao(dialogs, t.B_IncluiExportacao, u"RE-1"_s, n1, u"60"_s, &oferecidas);
        EXPECT_EQ(oferecidas, (QList<double>{n1, n4}));
        // 60 of the 100 kg are covered. The check comes on "Grava" and refuses too little just as
        // it later refuses too much.
        dialogs.expectMessage(diferenca("menor", "60", "100"), ui::Ok, ui::MsgType::Error);
        t.B_Grava->click();
        EXPECT_TRUE(t.isVisible());
        oferecidas.clear();
        // The first invoice still has 40 of its 100 left, yet it is not offered again because this
        // line already holds it.
        linhaExportacao(dialogs, t.B_IncluiExportacao, u"RE-2"_s, n4, u"50"_s, &oferecidas);
        EXPECT_EQ(oferecidas, QList<double>{n4});
        EXPECT_EQ(t.lbTotalExportado->text(), u" 110,000"_s);
        dialogs.expectMessage(diferenca("maior", "110", "100"), ui::Ok, ui::MsgType::Error);
        t.B_Grava->click();
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(t.Q_ItemPedidoExportacao.locate(u"NUMERO_RE"_s, u"RE-2"_s));
        // Changes only the quantity of the second row: 60 + 40 = 100, and the line can be saved.
        linhaExportacao(dialogs, t.B_AlteraExportacao, {}, 0, u"40"_s);
        t.B_Grava->click();
        EXPECT_FALSE(t.isVisible());
    });
    // The middle part tells whether the row belongs to the first invoice: true for the first row
    // and false for the second, which is on the other one.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(numero_re, ':', sequencial_nota_entrada = %2, ':', "
                     "quantidade_exportada::int), ',' ORDER BY id_item_pedido_exportacao) FROM "
                     "korva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = %1"_s.arg(chave(l), chave(n1))),
              u"RE-1:t:60,RE-2:f:40"_s);
}

// The tab by the configuration and the order's category.
TEST_F(ExportacaoItemTest, TheTabByConfigurationAndCategory)
{
    struct Caso {
        const char* caso;
        int utiliza;
        const char* subOperacao;
        int indireta;
        bool aba, grupo;
    };
    // aba is the tab as a whole, grupo the part for indirect exports within it. A direct export
    // has the tab without that group, and utiliza set to 1 removes both whatever the category
    // says.
    const Caso casos[] = {
        {"indirect export", 0, "EXP", 1, true, true},
        {"direct export", 0, "EXP", 0, true, false},
        {"not an export", 0, "VEN", 1, false, false},
        {"the configuration turns it off", 1, "EXP", 1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET utiliza_exportacao = %1"_s.arg(c.utiliza));
        exec(u"UPDATE korva_ven.categoria_pedido SET sub_operacao = '%1', venda_exportacao_indireta = %2 WHERE "
             "sequencial_categoria_pedido = %3"_s.arg(QLatin1String(c.subOperacao)).arg(c.indireta).arg(chave(categoria)));
        const double p = aberto();
        item(p, {{"quantidade", 5}, {"valor_unitario", 12.3456}, {"tipo_unidade_medida", "P"}, {"modo_embarque", "L"}});
        test::ScriptedDialogs dialogs;
        telaItem(p, dialogs, Altera, [&](Item& t, Cabecalho& h) {
            EXPECT_EQ(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabExportacao)), c.aba);
            // Asked relative to the tab, as the tab is not the page in front and plain visibility
            // would be false in all the cases.
            EXPECT_EQ(t.gbExportacaoIndireta->isVisibleTo(t.TabExportacao), c.grupo);
            // Only the indirect export changes the stored 'L' to 'B' on opening.
            EXPECT_EQ(h.Q_Item_Pedido.fieldByName(u"MODO_EMBARQUE"_s).asString(), c.grupo ? u"B"_s : u"L"_s);
            // Nothing exported yet: an indirect export cannot be left.
            if (c.grupo)
                dialogs.expectMessage(diferenca("menor", "0", "5"), ui::Ok, ui::MsgType::Error);
            else
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            // On an indirect export nothing has been exported for the 5 kg, so even leaving is
            // refused and the screen stays. In the other cases the usual question is answered No
            // and it closes.
            t.B_Sair->click();
            EXPECT_EQ(t.isVisible(), c.grupo);
        });
    }
}
