#include "Pedidos.h"

#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace korva;
using test::Campos;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The delivery and freight tabs of an order's header, from "&Altera".
class EntregaPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 970;
        mundo(empresa++);
        exec(u"INSERT INTO korva_fis.modalidade_frete_nfe VALUES (0, 'Emitente'), (1, 'Destinatário') ON CONFLICT DO NOTHING"_s);
    }

    void noCabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work)
    {
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([work](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            work(h);
            if (h.isVisible())
                h.B_Sair->click();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    QString coluna(double p, const char* c)
    {
        return scalar(u"SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(QLatin1String(c)).arg(p, 0, 'f', 0));
    }

    double local(const char* bairro)
    {
        const double l = id();
        insereLinha(session(), u"korva_fin.local_entrega"_s,
                    {{"id_local_entrega", l}, {"sequencial_local_entrega", l}, {"codigo_cliente", cliente},
                     {"endereco", "Rua A"}, {"numero", "1"}, {"bairro", bairro}, {"cidade", "Campinas"}, {"uf", "SP"}});
        return l;
    }
};

// The place boxes: the order's place shown on "Outro"; "Endereço Principal"
// ticked clears it; a customer without places shows empty labels.
TEST_F(EntregaPedidoTest, ThePlaceBoxesFollowTheOrdersPlace)
{
    local("Centro");
    const double segundo = local("Cambuí");
    struct Caso {
        const char* caso;
        QVariant local;
        bool outro;
        const char* bairro;
    };
    const Caso casos[] = {
        {"second place", segundo, true, "Bairro: Cambuí"},
        {"no place", QVariant(), false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = pedido({{"fechado", 0}, {"sequencial_local_entrega", c.local}});
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_TRUE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.Tab_LocalEntrega)));
            EXPECT_EQ(h.check_outro->isChecked(), c.outro);
            EXPECT_EQ(h.check_enderecoprincipal->isChecked(), !c.outro);
            EXPECT_EQ(h.DBLookupComboBox2->isEnabled(), c.outro);
            EXPECT_EQ(h.lb_bairro_local_entrega->text(), QString::fromUtf8(c.bairro));
            EXPECT_EQ(h.localEntregaEscolhido(), c.outro ? c.local : QVariant());
            // No re-delivery: its page stays hidden.
            EXPECT_FALSE(h.PageControlEntrega->isTabVisible(h.PageControlEntrega->indexOf(h.tabHistoricoReentrega)));
            if (c.outro) {
                h.check_enderecoprincipal->setEnabled(true);
                h.check_enderecoprincipal->click();
                EXPECT_FALSE(h.check_outro->isChecked());
                EXPECT_EQ(h.lb_bairro_local_entrega->text(), QString());
                EXPECT_TRUE(h.MainTable->fieldByName(u"SEQUENCIAL_LOCAL_ENTREGA"_s).isNull());
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            }
        });
        dialogs.verify();
    }
}

// Unticking "Data Entrega" clears the date; modality 1 unticks the charge
// and zeroes the freight; a customer that demands its order number cannot
// save an order with items while it is "S/N".
TEST_F(EntregaPedidoTest, DateFreightAndTheCustomersOrderNumber)
{
    exec(u"UPDATE korva_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
    const double p = pedido({{"fechado", 0}, {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))},
                             {"codigo_modalidade_frete", 0}, {"cobrar_frete_venda", 1}, {"valor_frete", 40},
                             {"pedido_cliente", "S/N"}});
    item(p);
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_TRUE(h.chkCobrarFrete->isEnabled() && h.chkCobrarFrete->isChecked());
        EXPECT_FALSE(h.edtValorFrete->isReadOnly());
        h.CheckBox1->click();
        EXPECT_FALSE(h.dtDataEntrega->isEnabled());
        EXPECT_TRUE(h.MainTable->fieldByName(u"DATA_ENTREGA"_s).isNull());
        h.dblkModalidadeFrete->setCurrentIndex(h.dblkModalidadeFrete->findText(u"1 - Destinatário"_s));
        emit h.dblkModalidadeFrete->activated(h.dblkModalidadeFrete->currentIndex());
        EXPECT_EQ(h.MainTable->fieldByName(u"CODIGO_MODALIDADE_FRETE"_s).asInteger(), 1);
        EXPECT_FALSE(h.chkCobrarFrete->isEnabled() || h.chkCobrarFrete->isChecked());
        EXPECT_EQ(h.MainTable->fieldByName(u"VALOR_FRETE"_s).asFloat(), 0);
        EXPECT_TRUE(h.edtValorFrete->isReadOnly());
        dialogs.expectMessage(u"Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"_s,
                              ui::Ok, ui::MsgType::Error);
        h.B_Grava->click();
        EXPECT_TRUE(h.isVisible());
        // Nor leave it so.
        dialogs.expectMessage(u"Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"_s,
                              ui::Ok, ui::MsgType::Error);
    });
    dialogs.verify();
    EXPECT_EQ(coluna(p, "concat(pedido_cliente, '/', codigo_modalidade_frete, '/', valor_frete)"), u"S/N/0/40.0000"_s);
}

} // namespace
