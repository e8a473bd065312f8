// The customer-order number of an order derived from another, written as the
// user leaves its field.
#include "Pedidos.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace pedido_cliente_teste {

class PedidoClienteTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 990;
        mundo(empresa++);
    }

    static QString k(double v) { return QString::number(v, 'f', 0); }
};

// Two workstations on a derived order: the number A types is written over the
// number A's screen read only. B's number saved meanwhile is kept and A sees
// the message; without B, the number written becomes the number as read,
// which the header's own save compares with.
TEST_F(PedidoClienteTest, TheNumberIsWrittenOnlyOverTheNumberTheScreenRead)
{
    test::ConnPtr outra = database().connect2();
    for (const bool outraEstacao : {false, true}) {
        SCOPED_TRACE(outraEstacao);
        const double origem = pedido();
        const double p = pedido({{"sequencial_pedido_origem", origem}, {"pedido_cliente", "OC-1"}, {"fechado", 0}});
        item(p);
        tela.reset();
        abre();
        tela->origem = u"CA"_s; // the order typing's own list
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        test::ScriptedDialogs dialogs;
        QStringList erros;
        dialogs.expectModal([&](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            QTabBar* abas = h.PageControl1->tabBar();
            test::UiDriver::clickAt(abas, abas->tabRect(h.PageControl1->indexOf(h.Tab_LocalEntrega)).center());
            EXPECT_EQ(h.PageControl1->currentWidget(), h.Tab_LocalEntrega);
            EXPECT_TRUE(h.DBEdit12->isVisible() && h.DBEdit12->isEnabled() && !h.DBEdit12->isReadOnly());
            if (outraEstacao)
                test::runAsData(outra.get(), u"UPDATE korva_ven.pedido SET pedido_cliente = 'OC-B'"
                                             " WHERE sequencial_pedido = %1"_s.arg(k(p)));
            const ui::ExceptionHandler antes = ui::exceptionHandler();
            ui::setExceptionHandler([&erros](std::exception_ptr e) {
                if (!ui::isSilentAbort(e))
                    erros << ui::exceptionText(e);
            });
            digita(h.DBEdit12, u"OC-2"_s);
            ui::setExceptionHandler(antes);
            if (!outraEstacao) {
                // The number as read is the one written: the header's row check compares with it.
                EXPECT_EQ(h.MainTable->fieldByName(u"PEDIDO_CLIENTE"_s).oldValue().toString(), u"OC-2"_s);
            }
            h.MainTable->cancel();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
        EXPECT_EQ(erros, outraEstacao ? QStringList{db::RowConflict::text(
                                            u"KORVA_VEN.PEDIDO, SEQUENCIAL_PEDIDO = %1"_s.arg(k(p)))}
                                      : QStringList());
        EXPECT_EQ(scalar(u"SELECT pedido_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(k(p))),
                  outraEstacao ? u"OC-B"_s : u"OC-2"_s);
    }
}

} // namespace pedido_cliente_teste
