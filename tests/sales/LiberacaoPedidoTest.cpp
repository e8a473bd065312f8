/*
 * Drives the order header screen through its own buttons against a test database and reads the
 * tables back with SQL. Each test inserts orders and lines first, then opens the header through
 * cabecalho(), which runs the test's callback while the modal is up and closes it with Cancel.
 * Messages and nested dialogs are queued on one ScriptedDialogs object before the click that
 * raises them. Errors thrown behind a button are collected by erros() rather than by a try block.
 * The stored values are compared mostly after the header has closed, so they show what each button
 * itself wrote.
 */
#include "Pedidos.h"

#include "db/DbError.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPrecoDetalhe.h"
#include "ui/DBEdit.h"

#include <QGroupBox>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The prefix of the first piece and the suffix of the last one hold for the whole joined literal,
// so this is a single QString; the break inside it is CR LF.
const QString kConfirmaCalculoTeste =
    u"ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
    "prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."_s;

// An order negotiated by its total quantity (a "P" table varying by sold
// unit), its remainder, "&Calcular" and a line's price release, from the
// header that "&Altera" opens.
class LiberacaoPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so it outlives the fixture object and each test of one run passes a number of
        // its own to mundo(), starting at 960.
        static int empresa = 960;
        mundo(empresa++);
        exec(u"UPDATE korva_ven.tabela_preco SET tipo_qtde_negociada = 'P', variacao_unidade_vendida = 1, "
             "codigo_empresa = %1 WHERE sequencial_tabela_preco = %2"_s
                 .arg(k(m_empresa), k(tabela)));
        // The UPDATE below would touch nothing on an empty table, so a row is put in first when
        // there is none.
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva.config_korva)"_s);
        // This row is shared by the whole database and not by company, so the two settings are put
        // to known values before every test here.
        ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 0, limite_itens_pedido = NULL"_s);
    }

    // Keys go into SQL text as plain digits. The default formatting of a double keeps six
    // significant digits, so 1234567 would come out as 1.23457e+06.
    static QString k(double v) { return QString::number(v, 'f', 0); }

    // A product on the order's table with its minimum price.
    double produtoMinimo(const char* codigo, double minimo, double tabelaDoPreco = 0)
    {
        // The new key doubles as the product code, so two products with the same description still
        // differ.
        const double p = id();
        insereLinha(session(), u"korva_ven.produto"_s,
                    {{"sequencial_produto", p}, {"codigo_produto", QString::number(p, 'f', 0)},
                     {"descricao", codigo}, {"codigo_unidade_medida", "UN"}, {"peso_liquido", 1}});
        // A tabelaDoPreco of 0 stands for the order's own table. The price is fixed at 10, so only
        // the minimum tells the products apart.
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", tabelaDoPreco ? tabelaDoPreco : tabela}, {"sequencial_produto", p},
                     {"preco", 10}, {"preco_minimo", minimo}});
        return p;
    }

    // The remainder on the header is counted from this planned quantity, and the order has to be
    // open for the header's buttons to be tried.
    double aberto(double prevista) { return pedido({{"situacao", "E"}, {"fechado", 0}, {"quantidade_prevista", prevista}}); }

    // The defaults come first and campos is added to them, so a caller can replace the unit price
    // of 5 or name a table for the line.
    double linha(double p, double produtoLinha, double quantidade, const Campos& campos = {})
    {
        return item(p, Campos{{"sequencial_produto", produtoLinha}, {"quantidade", quantidade},
                              {"tipo_unidade_medida", "U"}, {"valor_unitario", 5}}
                           + campos);
    }

    // The list is built anew and reloaded each time, so rows the test inserted just before are
    // found. The callback runs nested inside the click on B_Altera, and verify() follows once the
    // modal has returned. A failed ASSERT leaves only this helper, not the calling test.
    void cabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work)
    {
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([work](QWidget* w) {
            work(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            // Cancel on purpose: whatever the test then finds in the database was written by the
            // button under test and not by saving the header.
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
        dialogs.verify();
    }

    // One "price/minimum" pair per line, in key order. A missing minimum prints as "0" through
    // coalesce, while a stored one carries its decimals as in "7.0000", so the two can't be
    // confused.
    QString precos(double p)
    {
        return scalar(u"SELECT string_agg(concat(valor_unitario, '/', coalesce(valor_unitario_minimo, 0)), ' ' "
                      "ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s
                          .arg(k(p)));
    }

    // Runs work with a handler that appends the text of each exception to r. The handler refers to
    // the local r, so the earlier one must be back in place before r is returned.
    QStringList erros(const std::function<void()>& work)
    {
        QStringList r;
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&r](std::exception_ptr e) { r.append(ui::exceptionText(e)); });
        work();
        ui::setExceptionHandler(antes);
        return r;
    }
};

// What the lines still miss of the planned 100: the achieved total rounded
// to units, halves to even, never below 0.
TEST_F(LiberacaoPedidoTest, TheRemainderOfThePlannedQuantity)
{
    struct Caso {
        double alcancado;
        double restante;
    };
    // Counted from 100: 99.6 rounds to 100 and leaves 0; 99.5 is a tie and goes to the even 100,
    // leaving 0; 98.5 is a tie and goes to the even 98, leaving 2, where rounding halves up would
    // leave 1; 120 would give -20 and is held at 0.
    const Caso casos[] = {{99.6, 0}, {99.5, 0}, {98.5, 2}, {120, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alcancado);
        const double p = aberto(100);
        linha(p, produto, c.alcancado);
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_TRUE(h.gbQtdeNegociadaMixProduto->isVisible());
            EXPECT_TRUE(h.btnCalcular->isEnabled());
            EXPECT_EQ(h.MainTable->fieldByName(u"RESTANTE_MIX_PRODUTO"_s).asFloat(), c.restante);
            EXPECT_EQ(h.edtRestante->text().toDouble(), c.restante) << h.edtRestante->text().toStdString();
        });
    }
}

// "&Calcular" on planned 100 and achieved 98.5: Yes stores 98 and reprices
// every line with a positive minimum from the order's table (also the line
// with a table of its own); No changes nothing; a line whose update fails
// halfway leaves all four as they were.
TEST_F(LiberacaoPedidoTest, CalcularRepricesEveryLineOrNone)
{
    const double propria = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", propria}, {"descricao", "Própria"}, {"numero_tabela", propria},
                 {"tipo_preco", "UN"}, {"codigo_empresa", m_empresa}});
    const double a = produtoMinimo("Alcatra", 7);
    const double b = produtoMinimo("Bisteca", 0);
    const double c = produtoMinimo("Cupim", 8);
    // The third product has a minimum of 25 on the line's own table and 8 on the order's. Seeing 8
    // after the recalculation proves which table was read.
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", propria}, {"sequencial_produto", c}, {"preco", 30}, {"preco_minimo", 25}});
    const double d = produtoMinimo("Fraldinha", 9);
    // falha means that exactly one error has to reach the handler. outraEstacao picks the way it
    // is provoked: a trigger when false, a competing update when true.
    struct Caso {
        const char* caso;
        int resposta;
        bool falha;
        const char* prevista;
        const char* precos;
        bool outraEstacao = false; // another workstation priced the third line after the screen read it
    };
    // The lines add up to 40 + 30 + 20 + 8.5 = 98.5, which rounds to 98. The second line has a
    // minimum of 0 and so stays at 5 without one. In both failing cases 98.000 is still expected
    // while the prices are back at their old values: the planned quantity is stored apart from the
    // repricing and survives its rollback.
    const Caso casos[] = {
        {"Yes", ui::Yes, false, "98.000", "7.0000/7.0000 5.0000/0 8.0000/8.0000 9.0000/9.0000"},
        {"No", ui::No, false, "100.000", "5.0000/0 5.0000/0 5.0000/0 5.0000/0"},
        {"the third line fails", ui::Yes, true, "98.000", "5.0000/0 5.0000/0 5.0000/0 5.0000/0"},
        {"the third line priced elsewhere meanwhile", ui::Yes, true, "98.000", "5.0000/0 5.0000/0 12.0000/0 5.0000/0", true},
    };
    // A connection of its own, so the competing update comes from outside the session the screen
    // works on.
    test::ConnPtr outra = database().connect2();
    for (const Caso& k0 : casos) {
        SCOPED_TRACE(k0.caso);
        const double p = aberto(100);
        linha(p, a, 40);
        linha(p, b, 30);
        const double terceira = linha(p, c, 20, {{"sequencial_tabela_preco", propria}});
        linha(p, d, 8.5);
        // The trigger raises for the third line only and lets the others through. The lines before
        // it can thus be updated already when the error comes, which is what makes the rollback
        // visible.
        if (k0.falha && !k0.outraEstacao)
            ownerExec(u"CREATE OR REPLACE FUNCTION korva_ven.teste_falha_item() RETURNS trigger LANGUAGE plpgsql AS $$ "
                      "BEGIN IF NEW.sequencial_item_pedido = %1 THEN RAISE EXCEPTION 'falha no preço'; END IF; "
                      "RETURN NEW; END $$; CREATE TRIGGER teste_falha_item BEFORE UPDATE ON korva_ven.item_pedido "
                      "FOR EACH ROW EXECUTE FUNCTION korva_ven.teste_falha_item()"_s
                          .arg(k(terceira)));
        test::ScriptedDialogs dialogs;
        QStringList falhas;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // This has to happen while the header is open and its lines are read. Done earlier,
            // the screen would simply load the price of 12 and there would be no conflict.
            if (k0.outraEstacao)
                test::runAsData(outra.get(), u"UPDATE korva_ven.item_pedido SET valor_unitario = 12"
                                             " WHERE sequencial_item_pedido = %1"_s.arg(k(terceira)));
            dialogs.expectMessage(kConfirmaCalculoTeste, k0.resposta, ui::MsgType::Confirmation);
            ASSERT_TRUE(h.btnCalcular->isVisible() && h.btnCalcular->isEnabled());
            falhas = erros([&] { h.btnCalcular->click(); });
            // The four lines must still be shown after a success, a refusal and a failure alike.
            EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 4);
        });
        // Dropped before the next case, whose updates on the same table would otherwise pass
        // through it too.
        if (k0.falha && !k0.outraEstacao)
            ownerExec(u"DROP TRIGGER teste_falha_item ON korva_ven.item_pedido"_s);
        EXPECT_EQ(falhas.size(), k0.falha ? 1 : 0) << falhas.join(u'\n').toStdString();
        if (k0.outraEstacao && !falhas.isEmpty()) {
            // The message has to name the table and the key of the line, which tells a conflict on
            // that row from an error of another kind.
            EXPECT_EQ(falhas.front(),
                      db::RowConflict::text(u"KORVA_VEN.ITEM_PEDIDO, SEQUENCIAL_ITEM_PEDIDO = %1"_s.arg(k(terceira))));
        }
        EXPECT_EQ(scalar(u"SELECT quantidade_prevista FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(k(p))),
                  QLatin1String(k0.prevista));
        EXPECT_EQ(precos(p), QLatin1String(k0.precos));
    }
}

// "Liberar Preço de Venda" on a line of an order negotiated per order on a
// table that does not vary: a new release filled from the order and locked,
// the planned quantity its quantity; the same key again opens it for
// change; the hand-over is empty and the lines read again after each.
TEST_F(LiberacaoPedidoTest, ALinesPriceIsReleasedFromTheOrder)
{
    exec(u"UPDATE korva_ven.tabela_preco SET variacao_unidade_vendida = 0 WHERE sequencial_tabela_preco = %1"_s.arg(k(tabela)));
    const double a = produtoMinimo("Alcatra", 9);
    // Planned 10 and sold 10 leave a remainder of 0, without which the release is refused, as the
    // next test shows.
    const double p = aberto(10);
    const double l = linha(p, a, 10, {{"valor_unitario", 10}});
    // Sets the line's price, opens the header and releases the line, saving in the detail screen.
    // nova says whether the release is expected as a new record or as the stored one being
    // changed. Both prices used, 10 and 10.5, are not below the table's 10, so no band is needed.
    const auto libera = [&](double preco, bool nova) {
        exec(u"UPDATE korva_ven.item_pedido SET valor_unitario = %1 WHERE sequencial_item_pedido = %2"_s.arg(preco).arg(k(l)));
        test::ScriptedDialogs dialogs;
        cabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // The detail screen opens on top of the header, so its callback is queued inside the
            // header's and runs within the click on btnLiberarPrecoVenda.
            dialogs.expectModal([&](QWidget* w) {
                auto& d = *static_cast<TF_LiberacaoPrecoDetalhe*>(w);
                EXPECT_EQ(d.windowTitle(), u"Detalhes da Liberação de Preço"_s);
                db::Dataset& r = F_LiberacaoPreco->MainTable;
                EXPECT_EQ(r.state(), nova ? db::DatasetState::Insert : db::DatasetState::Edit);
                EXPECT_EQ(r.fieldByName(u"Preço Liberado"_s).asFloat(), preco);
                // What comes from the order is locked together with its search button; the
                // released price in DBEdit4 stays open to the user.
                for (QWidget* c : {static_cast<QWidget*>(d.DBEdit1), static_cast<QWidget*>(d.DBEdit2),
                                   static_cast<QWidget*>(d.DBEdit3), static_cast<QWidget*>(d.SpeedButton8)})
                    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
                EXPECT_TRUE(d.DBEdit4->isEnabled());
                EXPECT_EQ(d.B_Novo->isEnabled(), !nova);
                if (nova) {
                    EXPECT_EQ(r.fieldByName(u"Cliente"_s).asString(), u"Cliente"_s);
                    EXPECT_EQ(r.fieldByName(u"Preço Anterior"_s).asFloat(), 10);
                }
                d.B_Grava->click();
                return int(ui::Ok);
            });
            ASSERT_TRUE(h.btnLiberarPrecoVenda->isVisible() && h.btnLiberarPrecoVenda->isEnabled());
            h.btnLiberarPrecoVenda->click();
            EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.isEmpty());
            EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
        });
    };
    // The first release stores one row with the line's price, the planned 10 as its quantity, and
    // the keys of the line and the company.
    libera(10, true);
    EXPECT_EQ(scalar(u"SELECT concat(count(*), ':', max(preco_liberado), ':', max(peso_minimo_liberacao), ':', "
                     "max(sequencial_item_pedido), ':', max(codigo_empresa)) FROM korva_ven.liberacao_preco "
                     "WHERE sequencial_produto = %1"_s.arg(k(a))),
              u"1:10.0000:10.000:%1:%2"_s.arg(k(l), k(m_empresa)));
    // The count stays at 1 and the price becomes 10.5, so the second release changed the first row
    // instead of adding one.
    libera(10.5, false);
    EXPECT_EQ(scalar(u"SELECT concat(count(*), ':', max(preco_liberado)) FROM korva_ven.liberacao_preco "
                     "WHERE sequencial_produto = %1"_s.arg(k(a))),
              u"1:10.5000"_s);
}

// A remainder above 0 refuses the release; an agent the release's exit
// refuses gives its message and writes nothing; the hand-over is emptied.
TEST_F(LiberacaoPedidoTest, ARefusedReleaseWritesNothing)
{
    const double a = produtoMinimo("Alcatra", 9);
    const double falta = aberto(100);
    // 98.5 of 100 leaves a remainder of 2, so the button answers with an error and no detail
    // screen is expected.
    linha(falta, a, 98.5);
    test::ScriptedDialogs dialogs;
    cabecalho(falta, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectMessage(u"Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior "
                              "que zero"_s,
                              ui::Ok, ui::MsgType::Error);
        h.btnLiberarPrecoVenda->click();
    });
    const double completo = aberto(10);
    linha(completo, a, 10);
    // The representative has no active flag of its own here; it is the entity behind it that is
    // switched off.
    exec(u"UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM "
         "korva_fin.representante WHERE codigo_representante = %1)"_s.arg(k(agente)));
    cabecalho(completo, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        dialogs.expectMessage(u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "_s,
                              ui::Ok, ui::MsgType::Error);
        h.btnLiberarPrecoVenda->click();
        EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.isEmpty());
        // The refused release must not leave a half-made record open in the list's dataset, which
        // other screens share through the global.
        EXPECT_NE(F_LiberacaoPreco->MainTable.state(), db::DatasetState::Insert);
    });
    // Both orders sell this one product, so a single count covers both refusals.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.liberacao_preco WHERE sequencial_produto = %1"_s.arg(k(a))),
              u"0"_s);
}

} // namespace
