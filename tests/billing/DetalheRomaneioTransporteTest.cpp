// The header lookups of the closing screen: F3 opens the search of the edit's
// own button, the exits fill the names and refuse inactive entities, and the
// carrier decides the CT-e order and the transport page.
#include "DetalheRomaneioFixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>

using namespace korva;
using namespace korva::test;

namespace {

// Keeps the global search form alive for the length of a test and can add people to look up. The
// first test drives that form through the pointer F_PesquisaGlobal while it is open; the second
// uses just the carriers it inserts itself.
class DetalheRomaneioTransporteTest : public DetalheRomaneioFixture {
protected:
    void SetUp() override
    {
        DetalheRomaneioFixture::SetUp();
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    }
    void TearDown() override
    {
        // The form goes before the base tear-down, the reverse of SetUp, so it does not outlive
        // what the base fixture set up. The pointer is then cleared, as it is global and would
        // otherwise dangle into the next test.
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        DetalheRomaneioFixture::TearDown();
    }

    // A person is two rows: the employee holds the code and the name, and the entity it points to
    // holds the active flag. An inactive person is the same pair with ativa at 0.
    double pessoa(double codigo, const char* nome, int ativa)
    {
        const double entidade = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", entidade}, {"ativa", ativa}});
        insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                    {{"username", QStringLiteral("P%1").arg(codigo)}, {"codigo_funcionario", codigo}, {"nome", nome},
                     {"id_entidade", entidade}});
        return codigo;
    }
};

TEST_F(DetalheRomaneioTransporteTest, F3InTheSecondDelivererOpensItsSearchAndTheExitsNameOrRefuse)
{
    CenarioFechamento c = monta(701);
    pessoa(7011, "Zé Entregador", 1);
    pessoa(7012, "Inativo da Silva", 0);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The search lists people by name; Enter chooses the first.
        dialogs.expectModalDriven([&](QWidget*) {
            // These steps run while the search is open, which is why they are registered before F3
            // is pressed. Of the two people inserted, "entregador" fits just "Zé Entregador", so
            // taking the first row must give 7011.
            F_PesquisaGlobal->RadioButton1->setChecked(true);
            F_PesquisaGlobal->Word_Search->setFocus();
            F_PesquisaGlobal->Word_Search->setText(QStringLiteral("entregador"));
            UiDriver::press(Qt::Key_Return, F_PesquisaGlobal->Word_Search);
            UiDriver::press(Qt::Key_Return);
        });
        t.DBE_Entregador2->setFocus();
        UiDriver::press(Qt::Key_F3, t.DBE_Entregador2);
        dialogs.verify();
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_ENTREGADOR2")).asFloat(), 7011);
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("ENTREGADOR_NOME2")).asString(), QStringLiteral("Zé Entregador"));
        // The first deliverer is still null, which shows that the choice went to the field of the
        // edit that had the focus and not to its neighbour.
        EXPECT_TRUE(tela->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).isNull());

        struct Caso {
            const char* caso;
            ui::DBEdit* TF_Faturamento_Detalhe_Romaneio::*edit;
            const char *codigo, *nome;
            double valor;
            QString mensagem, esperado;
        };
        const Caso casos[] = {
            {"driver", &TF_Faturamento_Detalhe_Romaneio::DBEdit8, "CODIGO_MOTORISTA", "MOTORISTA_NOME", 7011, {},
             QStringLiteral("Zé Entregador")},
            {"unknown deliverer", &TF_Faturamento_Detalhe_Romaneio::DBEdit9, "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", 99, {},
             QString()},
            {"inactive deliverer 1", &TF_Faturamento_Detalhe_Romaneio::DBEdit9, "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", 7012,
             QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
             QStringLiteral("Inativo da Silva")},
            {"inactive driver", &TF_Faturamento_Detalhe_Romaneio::DBEdit8, "CODIGO_MOTORISTA", "MOTORISTA_NOME", 7012,
             QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
             QStringLiteral("Inativo da Silva")},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe(k.codigo, k.valor);
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Error);
            // The handler is called directly, so the case does not depend on where the focus was.
            // An inactive person gets the error and the name as well: 7012 ends with "Inativo da
            // Silva" shown, while the unknown 99 gives an empty name and no message.
            ui::DBEdit* e = t.*k.edit;
            EXPECT_EQ(clica([&] { e->onExit(e); }), QString());
            dialogs.verify();
            EXPECT_EQ(tela->Q_Romaneio->fieldByName(QString::fromLatin1(k.nome)).asString(), k.esperado);
        }
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheCarrierShowsItsCteOrderAndTheTransportPageByItsManifestFlags)
{
    const double e = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"ativa", 1}});
    const double cte = dados->transportadora({{"id_entidade", e}, {"gerar_conhecimento_transporte", 1}});
    const double mdfe = dados->transportadora({{"id_entidade", e}, {"mdfe_gerar", 1}, {"gera_mdfe_automatico", 1}});
    CenarioFechamento c = monta(702);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // Asks for the tab and not the page, because a page is hidden whenever another tab is
        // current.
        const auto transporte = [&] { return t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tbsTransporte)); };
        struct Caso {
            const char* caso;
            QVariant transportadora;
            bool pedidoCTe, paginaTransporte;
        };
        const Caso casos[] = {{"CT-e carrier", cte, true, false},
                              {"manifest carrier", mdfe, false, true},
                              {"no carrier", QVariant(), false, false}};
        // Set once and not again between the cases, so the check after the loop sees what the last
        // exit left. The row with no carrier has to stay last for that check to hold.
        poe("ID_CTE_PEDIDO", 5);
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe("SEQUENCIAL_TRANSPORTADORA", k.transportadora);
            EXPECT_EQ(clica([&] { t.DBEdit2Exit(t.DBEdit2); }), QString());
            // isHidden tells whether the edit itself was hidden; isVisible would also be false
            // when a parent is not showing.
            EXPECT_EQ(!t.edtPedidoCTe->isHidden(), k.pedidoCTe);
            EXPECT_EQ(transporte(), k.paginaTransporte);
        }
        // Clearing the carrier clears the CT-e order; changing it kept it.
        EXPECT_TRUE(tela->Q_Romaneio->fieldByName(QStringLiteral("ID_CTE_PEDIDO")).isNull());
    });
    dialogs.verify();
}

} // namespace
