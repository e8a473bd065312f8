/*
 * Cuts quantity from order lines through the cut dialog itself, then compares the row left in the
 * database. A test creates an order with one line, naLinha opens the dialog over it from the
 * order's header, corta fills and submits it, and linha reads the row back as one string. An
 * expected message must be announced to the ScriptedDialogs before the click that raises it.
 * Besides accepted and refused cuts, the tests cover a competing database session and a database
 * error during the cut.
 */
#include "Pedidos.h"

#include "db/Session.h"
#include "framework/NumEdit.h"
#include "sales/items/U_DigitacaoPedidoCorteProduto.h"
#include "support/UiDriver.h"
#include "ui/Memo.h"

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace teste_corte_produto {

const QString kMaisQueOriginal = u"Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade "
                                 u"Original do item do pedido!"_s;

class CorteProdutoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, because googletest builds a new fixture object for each test: the counter
        // survives, so successive tests get companies 990, 991 and so on.
        static int empresa = 990;
        mundo(empresa++, {{"corte_automatico_pedido", 1}});
    }

    // Keys are held as doubles; 'f' with no decimals keeps all their digits, where the default
    // format would turn 1234567 into 1.23457e+06.
    static QString n(double v) { return QString::number(v, 'f', 0); }

    // The header of an open order on its one line; cut runs on the cut dialog.
    void naLinha(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoCorteProduto&)>& cut)
    {
        peloCabecalho<TF_DigitacaoPedidoCorteProduto>(p, dialogs, &TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedido,
                                                      u"Cortar Produto do Pedido"_s, cut);
    }

    static void corta(TF_DigitacaoPedidoCorteProduto& c, const QString& quantidade, const QString& justificativa)
    {
        c.nedtQtdeCortar->setFocus();
        // With an empty quantidade nothing is typed and the field keeps what the dialog opened
        // with, which is how the zero case is submitted.
        if (!quantidade.isEmpty())
            test::UiDriver::type(quantidade, c.nedtQtdeCortar);
        c.mmJustificativa->setPlainText(justificativa);
        c.btnCortarProduto->click();
    }

    QString linha(double i)
    {
        // concat_ws skips NULLs, so the number of parts varies: 10.000|0|f is a line whose
        // quantidade_corte and justificativa_corte are both NULL, the 0 being expedido.
        return scalar(u"SELECT concat_ws('|', quantidade, quantidade_corte, expedido, justificativa_corte, "
                      "usuario_corte IS NOT NULL) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s.arg(n(i)));
    }
};

// Each cut as the dialog takes it: the shipped mark at 0, the refusals
// leaving the line as it was.
TEST_F(CorteProdutoTest, TheCutsOfALine)
{
    struct Caso {
        const char* caso;
        Campos linha;
        QString quantidade, justificativa;
        QString mensagem;
        QString depois;
        // Read before the cut is made, so it counts earlier cuts only: 4,000 for a line that ends
        // at 10.000.
        QString mostrada; // "Quantidade Já Cortada"
    };
    // A cut moves its amount from quantidade to quantidade_corte, bounded by quantidade_original.
    // With 4 of 10 already cut, 6 more gives 0 and 10 and sets expedido, while 7 would make 11 and
    // is refused.
    const Caso casos[] = {
        {"10.000 kg cut by 10.000", {{"quantidade", 10}, {"quantidade_original", 10}}, u"10"_s, u"Sem estoque"_s, {},
         u"0.000|10.000|1|Sem estoque|t"_s, u"0,000 QUILOS"_s},
        {"past the remainder", {{"quantidade", 6}, {"quantidade_original", 10}, {"quantidade_corte", 4}}, u"7"_s,
         u"Falta"_s, kMaisQueOriginal, u"6.000|4.000|0|f"_s, u"4,000 QUILOS"_s},
        {"up to the remainder", {{"quantidade", 6}, {"quantidade_original", 10}, {"quantidade_corte", 4}}, u"6"_s,
         u"Falta"_s, {}, u"0.000|10.000|1|Falta|t"_s, u"4,000 QUILOS"_s},
        {"units in part", {{"quantidade", 7}, {"quantidade_original", 7}, {"tipo_unidade_medida", "U"}}, u"2"_s,
         u"Caixas avariadas"_s, {}, u"5.000|2.000|0|Caixas avariadas|t"_s, u"0 UNIDADE"_s},
        {"zero", {{"quantidade", 10}, {"quantidade_original", 10}}, {}, u"Sem estoque"_s,
         u"A quantidade à cortar deve ser maior que zero!"_s, u"10.000|0|f"_s, u"0,000 QUILOS"_s},
        {"no justification", {{"quantidade", 10}, {"quantidade_original", 10}}, u"3"_s, {},
         u"A Justificativa deve ser preenchida!"_s, u"10.000|0|f"_s, u"0,000 QUILOS"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
        const double i = item(p, c.linha);
        // Cleared first so that the closing t of linha can only come from the cut.
        exec(u"UPDATE korva_ven.item_pedido SET usuario_corte = NULL WHERE sequencial_item_pedido = %1"_s.arg(n(i)));
        test::ScriptedDialogs dialogs;
        naLinha(p, dialogs, [&](TF_DigitacaoPedidoCorteProduto& d) {
            EXPECT_EQ(d.lblQuantidadeCortada->text(), c.mostrada);
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            corta(d, c.quantidade, c.justificativa);
            // A refusal leaves the dialog open.
            EXPECT_EQ(d.isVisible(), !c.mensagem.isEmpty());
        });
        dialogs.verify();
        EXPECT_EQ(linha(i), c.depois);
    }
}

// Two users cutting one line past its original: the second, waiting on the
// line's lock, finds the first's cut and is refused.
TEST_F(CorteProdutoTest, TwoCutsOfOneLineNeverPassTheOriginal)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double i = item(p, {{"quantidade", 10}, {"quantidade_original", 10}});
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    test::ScriptedDialogs dialogs;
    naLinha(p, dialogs, [&](TF_DigitacaoPedidoCorteProduto& d) {
        // Starts once the dialog is already open, so the dialog was loaded with 10 uncut while
        // this transaction holds the row with 6 cut.
        segunda.startTransaction();
        segunda.exec(u"UPDATE korva_ven.item_pedido SET quantidade = 4, quantidade_corte = 6 WHERE "
                     "sequencial_item_pedido = %1"_s.arg(n(i)));
        // The click in corta blocks this thread on the row lock, so the commit has to come from
        // another one. The 400 ms give the click time to reach the lock first; the cut then meets
        // 6 + 6 = 12 against an original of 10.
        std::thread outroCorte([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            segunda.commit();
        });
        dialogs.expectMessage(kMaisQueOriginal);
        corta(d, u"6"_s, u"Sem estoque"_s);
        // Joined inside the lambda, since destroying a joinable std::thread terminates the
        // program.
        outroCorte.join();
    });
    dialogs.verify();
    segunda.detach();
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', quantidade, quantidade_corte) FROM korva_ven.item_pedido WHERE "
                     "sequencial_item_pedido = %1"_s.arg(n(i))),
              u"4.000|6.000"_s);
}

// A failure inside the cut's block writes nothing and leaves the
// replication mode off.
TEST_F(CorteProdutoTest, AFailingCutLeavesTheReplicationModeOff)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double i = item(p, {{"quantidade", 10}, {"quantidade_original", 10}});
    // Raises only for the justification FALHA and lets other updates through. The trigger belongs
    // to the table, not to this order's line, so it is dropped again below.
    ownerExec(u"CREATE FUNCTION korva_ven.teste_recusa_corte() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.justificativa_corte = 'FALHA' THEN RAISE EXCEPTION 'corte recusado'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER teste_recusa_corte BEFORE UPDATE ON korva_ven.item_pedido FOR EACH ROW "
              "EXECUTE FUNCTION korva_ven.teste_recusa_corte()"_s);
    test::ScriptedDialogs dialogs;
    naLinha(p, dialogs, [&](TF_DigitacaoPedidoCorteProduto& d) {
        // The application's error handler shows the database's message.
        corta(d, u"3"_s, u"FALHA"_s);
        EXPECT_TRUE(d.isVisible());
    });
    dialogs.verify();
    ownerExec(u"DROP TRIGGER teste_recusa_corte ON korva_ven.item_pedido; DROP FUNCTION korva_ven.teste_recusa_corte()"_s);
    EXPECT_EQ(linha(i), u"10.000|0|f"_s);
    // With true as second argument an undefined setting gives NULL instead of an error, so the
    // check fails only on 1.
    EXPECT_NE(scalar(u"SELECT coalesce(current_setting('korva.replicacao', true), '')"_s), u"1"_s);
}

} // namespace teste_corte_produto
