#include "Pedidos.h"

#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace korva;
using test::Campos;
using test::operator+;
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

    static QString chave(double v) { return QString::number(v, 'f', 0); }

    // A category linked to the agent, with its flags.
    double categoriaCom(const Campos& flags)
    {
        const double c = id();
        insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                    Campos{{"sequencial_categoria_pedido", c}, {"descricao", "Outra"}, {"ativa", 1}} + flags);
        insereLinha(session(), u"korva_ven.categoria_pedido_representante"_s,
                    {{"sequencial_categoria_pedido", c}, {"codigo_representante", agente}});
        return c;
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
                h.PageControl1->setCurrentWidget(h.Tab_LocalEntrega);
                EXPECT_TRUE(salvaTela(h, u"entrega.png"_s));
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

// Another place chosen in the combo: the header's save writes the
// place's number, the column the invoice and its NF-e read the place by.
TEST_F(EntregaPedidoTest, TheChosenPlaceIsSavedWithTheOrder)
{
    local("Centro");
    const double segundo = local("Cambuí");
    const double p = pedido({{"fechado", 0}});
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.PageControl1->setCurrentWidget(h.Tab_LocalEntrega);
        // Unticking "Endereço Principal" ticks "Outro" and opens the places.
        ASSERT_TRUE(h.check_enderecoprincipal->isVisible() && h.check_enderecoprincipal->isEnabled());
        h.check_enderecoprincipal->click();
        EXPECT_TRUE(h.check_outro->isChecked());
        ASSERT_TRUE(h.DBLookupComboBox2->isEnabled());
        // The places in their order: the second is the one in Cambuí.
        const int i = 1;
        ASSERT_EQ(h.DBLookupComboBox2->count(), 2);
        h.DBLookupComboBox2->setCurrentIndex(i);
        emit h.DBLookupComboBox2->activated(i);
        EXPECT_EQ(h.lb_bairro_local_entrega->text(), u"Bairro: Cambuí"_s);
        dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No);
        h.B_Grava->click();
    });
    dialogs.verify();
    EXPECT_EQ(coluna(p, "sequencial_local_entrega"), chave(segundo));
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

// The category's tabs at start-up: "EXP" or a foreign customer shows the
// export tab, GERAR_NOTA_REMESSA the shipment-on-behalf tab; a hidden tab's
// fields are cleared. On the first order another category hides both; the
// remittance customer must be the agent's, the port's description follows
// its code.
TEST_F(EntregaPedidoTest, TheCategorysTabsAndTheirFields)
{
    const double porto = id();
    insereLinha(session(), u"korva_ven.porto"_s, {{"sequencial_porto", porto}, {"descricao", "Santos"}, {"uf", "SP"}});
    const double estranho = id();
    insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", estranho}, {"codigo_entidade", estranho}, {"nome", "Outro"}});
    insereLinha(session(), u"korva_fin.cliente"_s, {{"codigo_cliente", estranho}, {"id_entidade", estranho}});
    struct Caso {
        const char* caso;
        QVariant subOperacao;
        int remessa;
        const char* uf;
        bool exportacao, contaOrdem;
    };
    const Caso casos[] = {
        {"export, on behalf", u"EXP"_s, 1, "SP", true, true},
        {"foreign customer", QVariant(), 0, "EX", true, false},
        {"plain", QVariant(), 0, "SP", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_fin.cliente SET uf = '%1' WHERE codigo_cliente = %2"_s.arg(QLatin1String(c.uf), chave(cliente)));
        const double categoria = categoriaCom({{"sub_operacao", c.subOperacao}, {"gerar_nota_remessa", c.remessa}});
        const double p = pedido({{"fechado", 0}, {"sequencial_categoria_pedido", categoria}, {"sequencial_porto", porto},
                                 {"codigo_cliente_remessa", cliente}, {"observacao_nota_remessa", "Por conta e ordem"}});
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            const auto f = [&h](const char* n) { return h.MainTable->fieldByName(QLatin1String(n)).value(); };
            EXPECT_EQ(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.Tab_Exp)), c.exportacao);
            EXPECT_EQ(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.tabRemessaContaOrdem)), c.contaOrdem);
            EXPECT_EQ(f("SEQUENCIAL_PORTO").isNull(), !c.exportacao);
            EXPECT_EQ(f("CODIGO_CLIENTE_REMESSA").isNull(), !c.contaOrdem);
            EXPECT_EQ(h.DBMemo6->toPlainText().isEmpty(), !c.contaOrdem);
            if (c.contaOrdem) {
                ASSERT_TRUE(h.PageControl1->isTabEnabled(h.PageControl1->indexOf(h.tabRemessaContaOrdem)));
                h.PageControl1->setCurrentWidget(h.tabRemessaContaOrdem);
                dialogs.expectMessage(u"Cliente não Encontrado"_s, ui::Ok, ui::MsgType::Error);
                digita(h.DBEdit15, chave(estranho));
                EXPECT_TRUE(f("CODIGO_CLIENTE_REMESSA").isNull() && f("RAZAO_CLIENTE_REMESSA").isNull());
                digita(h.DBEdit15, chave(cliente));
                EXPECT_EQ(f("RAZAO_CLIENTE_REMESSA").toString(), u"Cliente"_s);
                h.PageControl1->setCurrentWidget(h.Tab_Exp);
                digita(h.DBEdit14, chave(porto + 1000));
                EXPECT_EQ(f("DESCRICAO_PORTO").toString(), QString());
                digita(h.DBEdit14, chave(porto));
                EXPECT_EQ(f("DESCRICAO_PORTO").toString(), u"Santos"_s);
                h.PageControl1->setCurrentWidget(h.Tab_Produto);
                digita(h.DBEdit3, chave(this->categoria));
                EXPECT_FALSE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.Tab_Exp)));
                EXPECT_FALSE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.tabRemessaContaOrdem)));
                EXPECT_TRUE(f("SEQUENCIAL_PORTO").isNull() && f("CODIGO_CLIENTE_REMESSA").isNull());
                EXPECT_TRUE(h.DBMemo6->toPlainText().isEmpty());
            }
            // Cleared or typed: the row has changes.
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        });
        dialogs.verify();
        // Nothing saved: the stored order keeps its fields.
        EXPECT_EQ(coluna(p, "concat(sequencial_porto, '/', codigo_cliente_remessa)"),
                  chave(porto) + u'/' + chave(cliente));
    }
}

// The return invoice typed on an order of a category that invoices missing
// products: an invoiced, a cancelled, one of a category without bulletin and
// one of another customer are refused; the open one of the customer names
// itself.
TEST_F(EntregaPedidoTest, TheReturnInvoiceMustBeOpenAndTheCustomers)
{
    const double comBoletim = id(), semBoletim = id();
    insereLinha(session(), u"korva_mat.categoria_nota_entrada"_s,
                {{"sequencial_categoria", comBoletim}, {"descricao", "Devolução"}, {"solicitar_boletim_ocorrencia", 1}});
    insereLinha(session(), u"korva_mat.categoria_nota_entrada"_s,
                {{"sequencial_categoria", semBoletim}, {"descricao", "Compra"}, {"solicitar_boletim_ocorrencia", 0}});
    const auto nota = [&](int numero, const char* situacao, double categoriaNota, double doCliente) {
        const double n = id();
        insereLinha(session(), u"korva_mat.nota_entrada"_s,
                    {{"sequencial_nota_entrada", n}, {"nota_entrada", numero}, {"serie", "1"}, {"situacao", situacao},
                     {"sequencial_categoria", categoriaNota}, {"codigo_cliente", doCliente}, {"codigo_empresa", m_empresa}});
        return n;
    };
    const double aberta = nota(771, "A", comBoletim, cliente);
    const double falta = categoriaCom({{"faturamento_produto_falta", 1}});
    const double p = pedido({{"fechado", 0}, {"sequencial_categoria_pedido", falta}, {"nota_devolucao", aberta}});
    const QString recusa = u"Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste "
                           "pedido! Por favor Verifique!"_s;
    struct Caso {
        const char* caso;
        double nota;
        bool aceita;
    };
    const Caso casos[] = {
        {"invoiced", nota(772, "F", comBoletim, cliente), false},
        {"cancelled", nota(773, "C", comBoletim, cliente), false},
        {"no bulletin", nota(774, "A", semBoletim, cliente), false},
        {"another customer", nota(775, "A", comBoletim, cliente + 1000), false},
        {"open, own", nota(776, "A", comBoletim, cliente), true},
    };
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.pnlNotaDevolucao->isVisible());
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            if (!c.aceita)
                dialogs.expectMessage(recusa, ui::Ok, ui::MsgType::Error);
            digita(h.DBNotaDevolucao, chave(c.nota));
            dialogs.verify();
            EXPECT_EQ(h.NotaDevolucao_Ok, c.aceita);
            if (c.aceita) {
                EXPECT_EQ(h.MainTable->fieldByName(u"DESC_ENTRADA_DEV"_s).asString(), u"Nota: 776 Série: 1"_s);
                EXPECT_EQ(h.MainTable->fieldByName(u"NRO_NOTA_DEV"_s).asInteger(), 776);
            } else {
                EXPECT_EQ(QApplication::focusWidget(), h.DBNotaDevolucao);
            }
        }
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
    });
    dialogs.verify();
}

// The reserved invoice number's panel: only for a company of country 5860
// and a category that reserves numbers.
TEST_F(EntregaPedidoTest, TheReservedNumberPanelByCountryAndCategory)
{
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva)"_s);
    struct Caso {
        const char* caso;
        QVariant pais;
        int reservada;
        bool visivel;
    };
    const Caso casos[] = {
        {"5860, reserving", 5860, 1, true},
        {"5860, not reserving", 5860, 0, false},
        {"other country", 55, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET codigo_pais_empresa = %1"_s.arg(c.pais.toString()));
        const double p = pedido({{"fechado", 0},
                                 {"sequencial_categoria_pedido", categoriaCom({{"utiliza_numeracao_nf_reservada", c.reservada}})}});
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(!h.pnlNumeroReservado->isHidden(), c.visivel);
        });
        dialogs.verify();
    }
    ownerExec(u"UPDATE korva.config_korva SET codigo_pais_empresa = NULL"_s);
}

} // namespace
