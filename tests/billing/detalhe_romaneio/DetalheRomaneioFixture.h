#pragma once

#include "billing/Fixture.h"

#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <functional>

namespace korva::test {

// A pending load list of the closing screen: two orders of one customer,
// each with one item shipped without reader, of one product sold by weight.
struct CenarioFechamento {
    double empresa = 0, romaneio = 0, cliente = 0, categoria = 0, produto = 0, especie = 0;
    double pedido1 = 0, pedido2 = 0, item1 = 0, item2 = 0;
};

class DetalheRomaneioFixture : public FaturamentoFixture {
protected:
    // The company (Brazil), its customer, category and product, and the load list.
    CenarioFechamento monta(double empresa, const Campos& parametros = {}, const Campos& romaneio = {},
                            const Campos& item = {})
    {
        CenarioFechamento c;
        c.empresa = empresa;
        const double pais = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fis.pais"), {{"id_pais", pais}, {"codigo_pais", "55"}});
        dados->empresa(empresa, QStringLiteral("FRIG"), parametros, {{"id_pais", pais}});
        c.cliente = dados->cliente({{"limite_pedido", 0}, {"tipo_limite_pedido", "P"}});
        c.categoria = dados->categoria();
        c.especie = dados->especieCobranca();
        c.produto = produto(QStringLiteral("KG"), 1);
        c.romaneio = dados->romaneio(empresa, hoje(),
                                     Campos{{"situacao", "A"}, {"codigo_modalidade_frete", 2}, {"data_saida", hoje()}}
                                         + romaneio);
        c.pedido1 = pedido(c, c.cliente);
        c.pedido2 = pedido(c, c.cliente);
        c.item1 = itemB(c.pedido1, c.produto, item);
        c.item2 = itemB(c.pedido2, c.produto, item);
        return c;
    }

    double produto(const QString& unidade, double pesoLiquido, const Campos& campos = {})
    {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.produto"),
                    Campos{{"sequencial_produto", id},
                           {"codigo_produto", QString::number(qint64(id) % 10000)},
                           {"descricao", QStringLiteral("Produto %1").arg(id)},
                           {"codigo_unidade_medida", unidade},
                           {"peso_liquido", pesoLiquido}}
                        + campos);
        return id;
    }

    double pedido(const CenarioFechamento& c, double cliente, const Campos& campos = {})
    {
        return dados->pedido(c.empresa, c.romaneio,
                             Campos{{"codigo_cliente", cliente},
                                    {"sequencial_categoria_pedido", c.categoria},
                                    {"id_especie_cobranca", c.especie},
                                    {"expedido", 1},
                                    {"data_emissao", hoje()}}
                                 + campos);
    }

    // An item sold by weight, 10 ordered at 5 a kilo, nothing typed yet.
    double itemB(double pedido, double produto, const Campos& campos = {})
    {
        return dados->item(pedido, Campos{{"sequencial_produto", produto},
                                          {"quantidade", 10},
                                          {"quantidade_original", 10},
                                          {"quantidade_faturar", 10},
                                          {"valor_unitario", 5},
                                          {"modo_embarque", "B"},
                                          {"tipo_unidade_medida", "P"},
                                          {"expedido", 1}}
                                       + campos);
    }

    // The invoicing screen on the company, standing on the load list.
    void painel(const CenarioFechamento& c)
    {
        if (!tela) {
            abre(c.empresa);
            listaTodosOsEstados(*tela);
        } else {
            tela->ReabreRomaneios(c.romaneio);
        }
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), c.romaneio));
    }

    // Opens the closing screen on the load list as the closing button does
    // and runs the steps while it is shown.
    void naTela(const CenarioFechamento& c, ScriptedDialogs& dialogs,
                const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& passos)
    {
        painel(c);
        dialogs.expectModal([&](QWidget* w) {
            passos(*qobject_cast<TF_Faturamento_Detalhe_Romaneio*>(w));
            return int(ui::Cancel);
        });
        F_Faturamento_Detalhe_Romaneio = new TF_Faturamento_Detalhe_Romaneio();
        F_Faturamento_Detalhe_Romaneio->Espera = [this](int) { ++esperas; };
        ui::guard([&] { F_Faturamento_Detalhe_Romaneio->AlteraRegistro(*tela->Q_Romaneio); });
        delete F_Faturamento_Detalhe_Romaneio;
        F_Faturamento_Detalhe_Romaneio = nullptr;
    }

    // Runs a handler as the event dispatcher does; answers the error text.
    static QString clica(const std::function<void()>& acao)
    {
        // The caller's handler comes back afterwards: a press inside another
        // press must not leave this one pointing at a finished frame.
        QString erro;
        const ui::ExceptionHandler anterior = ui::exceptionHandler();
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        ui::guard(acao);
        ui::setExceptionHandler(anterior);
        return erro;
    }
    // A button as the user presses it: shown and enabled, or the test fails.
    static QString clica(QAbstractButton* botao)
    {
        EXPECT_FALSE(botao->isHidden()) << botao->text().toStdString();
        EXPECT_TRUE(botao->isEnabled()) << botao->text().toStdString();
        return clica([botao] { botao->click(); });
    }

    // Sets a load-list field in the closing screen's edit.
    void poe(const char* campo, const QVariant& valor)
    {
        tela->Q_Romaneio->fieldByName(QString::fromLatin1(campo)).setValue(valor);
    }

    QString linhaRomaneio(double romaneio)
    {
        return scalar(QStringLiteral("SELECT row_to_json(r)::text FROM korva_ven.romaneio r WHERE sequencial_romaneio = %1")
                          .arg(romaneio, 0, 'f', 0));
    }
    QString itens(double romaneio)
    {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('/', i.sequencial_item_pedido, i.quantidade_expedido, "
                                     "i.quantidade_peso, i.quantidade, i.expedido, i.cancelado, i.rotulo), ';' "
                                     "ORDER BY i.sequencial_item_pedido) FROM korva_ven.item_pedido i "
                                     "JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido "
                                     "WHERE p.sequencial_romaneio = %1")
                          .arg(romaneio, 0, 'f', 0));
    }

    // Types a quantity and a weight in the items grid's row of item and posts it.
    static void digita(TF_Faturamento_Detalhe_Romaneio& t, double item, double quantidade, double peso)
    {
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
        t.Q_Item_Pedido->edit();
        t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setAsFloat(quantidade);
        t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_PESO")).setAsFloat(peso);
        t.Q_Item_Pedido->post();
    }

    void TearDown() override
    {
        delete F_Faturamento_Detalhe_Romaneio;
        F_Faturamento_Detalhe_Romaneio = nullptr;
        FaturamentoFixture::TearDown();
    }

    int esperas = 0;
};

} // namespace korva::test
