/*
 * Puts a company and its related rows in the test database, opens the order list window over them
 * and drives it as a user does. SetUp fixes the clock, then the test calls mundo, which stores the
 * keys that pedido and item write into their own rows, so it has to run before them. abre creates
 * the window on the company mundo recorded, localiza fills the window's MainTable, and listados
 * and valor read the rows from there. All keys come from one counter that mundo starts from the
 * company number, and the window lives in tela, with a global pointer beside it.
 */
#pragma once

#include "db/Field.h"
#include "db/Query.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "support/Faturamento.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBBandedTableView.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>

namespace korva::test {

// The order list on a real database with the server's clock fixed, over a
// company whose orders have every party the list joins: region, agent,
// price table, payment condition, category, charge species, customer.
class PedidosFixture : public DbTest {
protected:
    // The base comes first because setting the clock already needs its session. The day is the one
    // pedido writes as its default issue date, so an order made without a date counts as today's.
    void SetUp() override
    {
        DbTest::SetUp();
        relogio(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    }

    void TearDown() override
    {
        // The global pointers are cleared along with the window, since tela owns what
        // F_DigitacaoPedido points to and a stale pointer would reach into the next test. The
        // window goes before the base is torn down, while the base's database session is still up.
        F_DigitacaoPedidoDetalhe = nullptr;
        tela.reset();
        F_DigitacaoPedido = nullptr;
        DbTest::TearDown();
    }

    void relogio(const QDateTime& agora)
    {
        // The false makes the setting last for the whole session instead of the current
        // transaction. It belongs to this connection, so another connection does not see the fixed
        // time.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '%1', false)")
                 .arg(agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    // Increments before returning: after mundo(810) the counter stands at 8100000 and the first
    // key is 8100001.
    double id() { return ++m_id; }

    // A picture of the window into the tests' output folder.
    static bool salvaTela(QWidget& w, const QString& arquivo)
    {
        // mkpath also succeeds when the folder already exists. The result is false when the folder
        // cannot be made or the picture cannot be written.
        const QDir saida(QCoreApplication::applicationDirPath() + QStringLiteral("/output"));
        return saida.mkpath(QStringLiteral(".")) && w.grab().save(saida.filePath(arquivo), "PNG");
    }

    // Types into a field and leaves it with Tab (sai false stays), as a user does.
    static void digita(QWidget* campo, const QString& texto, bool sai = true)
    {
        campo->setFocus();
        // Lets the focus change be handled before the first key arrives.
        QCoreApplication::processEvents();
        // In a line edit the typed text replaces the old one. Other widgets get no selection, so
        // there the keys act on whatever the widget holds.
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->selectAll();
        UiDriver::type(texto, campo);
        if (sai)
            UiDriver::tab();
        QCoreApplication::processEvents();
    }

    // The company and its parties; the test user sees every region.
    void mundo(double empresa, const Campos& parametros = {}, const Campos& funcionario = {})
    {
        m_empresa = empresa;
        // Leaves each company 9999 keys before the next company's range begins, so companies with
        // different numbers do not collide.
        m_id = empresa * 10000;
        insereLinha(session(), QStringLiteral("korva_fis.empresa"),
                    {{"codigo_empresa", empresa}, {"razao_social", QStringLiteral("Empresa %1").arg(empresa)},
                     {"ramo_atividade", "FRIG"}});
        // Fields given by the caller win over defaults of the same name, here and in the other
        // inserts that add a Campos to their own.
        insereLinha(session(), QStringLiteral("korva_ven.parametros"), Campos{{"codigo_empresa", empresa}} + parametros);
        const QString usuario = testUser().toUpper();
        // The user may already be linked to the company, and then the row stays as it is.
        exec(QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2) "
                            "ON CONFLICT DO NOTHING")
                 .arg(usuario)
                 .arg(empresa));
        // The session's company, as the host hands it over.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(empresa));
        // An employee row the test user already has is removed first, so the rights inserted next
        // are the ones in force.
        exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = '%1'").arg(usuario));
        insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                    Campos{{"username", usuario}, {"visualizar_pedidos", 1}, {"visualiza_pedidos_usuario", 0},
                           {"alterar_pedidos", 1}, {"altera_pedido_aprovado", 1}, {"cancelar_pedido", 1},
                           {"permite_liberar_preco_venda", 1}}
                        + funcionario);
        regiao = id();
        insereLinha(session(), QStringLiteral("korva_fin.regiao_venda"),
                    {{"sequencial_regiao_venda", regiao}, {"descricao", "Capital"}, {"nome", "Capital"}});
        // The agent has two keys, one as an entity and one of its own. For company 810 the entity
        // gets 8100002 and the agent 8100003.
        const double entAgente = id();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                    {{"id_entidade", entAgente}, {"codigo_entidade", entAgente}, {"nome", "Agente"}});
        agente = id();
        insereLinha(session(), QStringLiteral("korva_fin.representante"),
                    {{"codigo_representante", agente}, {"id_entidade", entAgente}, {"nome_fantasia", "Agente"}});
        tabela = id();
        insereLinha(session(), QStringLiteral("korva_ven.tabela_preco"),
                    {{"sequencial_tabela_preco", tabela}, {"descricao", "Tabela"}, {"numero_tabela", tabela},
                     {"variacao_unidade_vendida", 0}});
        condicao = id();
        insereLinha(session(), QStringLiteral("korva_ven.condicao_pagamento"),
                    {{"sequencial_condicao_pagamento", condicao}, {"codigo_condicao_pagamento", condicao},
                     {"descricao", "28 dias"}});
        categoria = id();
        insereLinha(session(), QStringLiteral("korva_ven.categoria_pedido"),
                    {{"sequencial_categoria_pedido", categoria}, {"descricao", "Venda"}});
        especie = id();
        insereLinha(session(), QStringLiteral("korva_fin.especie_cobranca"),
                    {{"id_especie_cobranca", especie}, {"descricao", "Boleto"}, {"tipo", "CO"}});
        // Ties the charge species to the agent, as the price table and the category are tied to
        // the agent further down.
        insereLinha(session(), QStringLiteral("korva_fin.especie_cobranca_repres"),
                    {{"codigo_representante", agente}, {"id_especie_cobranca", especie}});
        const double situacao = id();
        insereLinha(session(), QStringLiteral("korva_fin.situacao_cliente"),
                    {{"id_situacao_cliente", situacao}, {"descricao", "Normal"}});
        const double entCliente = id();
        // Unlike the agent, the customer uses its entity's key as its own code, so one number
        // serves both tables.
        cliente = entCliente;
        insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                    {{"id_entidade", entCliente}, {"codigo_entidade", entCliente}, {"nome", "Cliente"},
                     {"cpf_cnpj", "11222333000181"}});
        insereLinha(session(), QStringLiteral("korva_fin.cliente"),
                    {{"codigo_cliente", cliente}, {"id_entidade", entCliente}, {"razao_social", "Cliente Ltda"},
                     {"nome_fantazia", "Cliente"}, {"id_situacao_cliente", situacao}, {"tipo_pessoa", "J"}});
        // What a save checks: the customer's address down to its IBGE code,
        // its link to the agent, the category of the agent, the condition
        // the customer's situation allows with its instalment, a table of any
        // condition.
        cidade = id();
        insereLinha(session(), QStringLiteral("korva_fin.cidade"),
                    {{"codigo_cidade", cidade}, {"descricao", "Campinas"}, {"uf", "SP"},
                     {"codigo_municipio_ibge", "3509502"}});
        // Makes an eight-digit postal code, a 1 followed by the last seven digits of the city key
        // padded with zeros. City 8100010 gives 18100010, and city 10000010 would give 10000010.
        cep = QStringLiteral("1%1").arg(qint64(cidade) % 10000000, 7, 10, QLatin1Char('0'));
        insereLinha(session(), QStringLiteral("korva_fin.cep"), {{"cep", cep}, {"codigo_cidade", cidade}});
        // The entity was inserted before the postal code existed, so the code is filled in
        // afterwards. The fixed format without decimals keeps a large key from being written with
        // an exponent.
        exec(QStringLiteral("UPDATE korva_ven.entidade SET cep = '%1' WHERE id_entidade = %2").arg(cep).arg(entCliente, 0, 'f', 0));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET cep = '%1', uf = 'SP', cgc = '11222333000181', "
                            "sequencial_situacao_cliente = %2, sequencial_regiao_venda = %3 WHERE codigo_cliente = %4")
                 .arg(cep)
                 .arg(situacao, 0, 'f', 0)
                 .arg(regiao, 0, 'f', 0)
                 .arg(cliente, 0, 'f', 0));
        insereLinha(session(), QStringLiteral("korva_fin.cliente_representante"),
                    {{"codigo_cliente", cliente}, {"codigo_representante", agente}});
        insereLinha(session(), QStringLiteral("korva_ven.categoria_pedido_representante"),
                    {{"sequencial_categoria_pedido", categoria}, {"codigo_representante", agente}, {"\"DEFAULT\"", 1}});
        // One instalment at 28 days, in line with the description of the condition above.
        insereLinha(session(), QStringLiteral("korva_ven.parcela_condicao"),
                    {{"id_parcela_condicao", id()}, {"sequencial_condicao_pagamento", condicao}, {"numero_parcela", 1},
                     {"quantidade_dias", 28}});
        insereLinha(session(), QStringLiteral("korva_fin.condicao_situacao"),
                    {{"sequencial_situacao_cliente", situacao}, {"sequencial_condicao_pagamento", condicao}});
        exec(QStringLiteral("UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN' WHERE sequencial_tabela_preco = %1")
                 .arg(tabela, 0, 'f', 0));
        insereLinha(session(), QStringLiteral("korva_ven.tabela_preco_representante"),
                    {{"sequencial_tabela_preco", tabela}, {"codigo_representante", agente}});
        // The last key mundo takes, the twelfth. The next call of id, from a test or from pedido,
        // continues from 13.
        produto = id();
        insereLinha(session(), QStringLiteral("korva_ven.produto"),
                    {{"sequencial_produto", produto}, {"codigo_produto", "P1"}, {"descricao", "Picanha"},
                     {"codigo_unidade_medida", "KG"}, {"peso_liquido", 1.5}});
    }

    // An approved, closed order of today, with its parties.
    double pedido(const Campos& campos = {})
    {
        // The key also serves as the order number unless the caller gives another one. No item is
        // inserted, so an order has none until item is called for it.
        const double p = id();
        insereLinha(session(), QStringLiteral("korva_ven.pedido"),
                    Campos{{"sequencial_pedido", p}, {"codigo_empresa", m_empresa}, {"numero_pedido", p},
                           {"situacao", "A"}, {"fechado", 1}, {"id_especie_cobranca", especie},
                           {"sequencial_categoria_pedido", categoria}, {"codigo_cliente", cliente},
                           {"codigo_representante", agente}, {"sequencial_tabela_preco", tabela},
                           {"sequencial_condicao_pagamento", condicao}, {"sequencial_regiao_venda", regiao},
                           {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime(0, 0))},
                           {"usuario_digitacao", testUser().toUpper()}}
                        + campos);
        return p;
    }

    double item(double pedido, const Campos& campos = {})
    {
        // Refers to the product mundo stored. The order's key is the one pedido returned.
        const double i = id();
        insereLinha(session(), QStringLiteral("korva_ven.item_pedido"),
                    Campos{{"sequencial_item_pedido", i}, {"sequencial_pedido", pedido}, {"sequencial_produto", produto},
                           {"quantidade", 10}, {"valor_unitario", 2}, {"tipo_unidade_medida", "P"}, {"expedido", 0}}
                        + campos);
        return i;
    }

    // The list shown, on the company; nothing searched yet.
    TF_DigitacaoPedido& abre()
    {
        // The new window is built before the assignment destroys an old one. Callers that reopen
        // the list reset tela first, so that two windows are not alive together.
        tela = std::make_unique<TF_DigitacaoPedido>();
        F_DigitacaoPedido = tela.get();
        // findData gives -1 when the company is not in the combo. The check is an EXPECT because
        // ASSERT needs a function returning void, and this one returns the window.
        const int i = tela->ComboEmpresa->findData(m_empresa);
        EXPECT_GE(i, 0);
        tela->ComboEmpresa->setCurrentIndex(i);
        tela->show();
        return *tela;
    }

    // A search as the button runs it.
    void localiza()
    {
        // Nothing is scripted, as the search is expected to run without asking anything.
        ScriptedDialogs dialogs;
        tela->B_Localiza->click();
        dialogs.verify();
    }

    // "&Altera" on a listed order, and on its header the dialog one of its
    // buttons opens (the button visible and enabled, as a user finds it).
    template <class Dialogo>
    void peloCabecalho(double pedido, ScriptedDialogs& dialogs, ui::SpeedButton* TF_DigitacaoPedidoDetalhe::*botao,
                       const QString& titulo, const std::function<void(Dialogo&)>& noDialogo)
    {
        // Starts from a fresh window and a fresh search, so an order inserted after the last
        // search is in the list.
        tela.reset();
        abre();
        localiza();
        // A failed ASSERT leaves this method but not the calling test, which goes on with its next
        // statement.
        ASSERT_TRUE(tela->MainTable.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
        // The header's callback runs inside the click on B_Altera below, so the references it
        // captures are still alive. The inner dialog is scripted there, just before the button
        // that opens it is pressed. The dialog ends with Ok and then the header with Cancel.
        // Verifying the dialogs is left to the caller, who owns them.
        dialogs.expectModal([&](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            ui::SpeedButton* b = h.*botao;
            EXPECT_TRUE(b->isVisibleTo(&h) && b->isEnabled());
            dialogs.expectModal([&](QWidget* d) {
                // Dialogo has to be the type the button opens, because the cast does not check it
                // at run time.
                auto& c = *static_cast<Dialogo*>(d);
                EXPECT_EQ(c.windowTitle(), titulo);
                noDialogo(c);
                return int(ui::Ok);
            });
            b->click();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    // The listed orders' keys, in the list's order.
    std::vector<double> listados()
    {
        std::vector<double> r;
        db::Query& q = tela->MainTable;
        // A query that is not open gives an empty result, the same as a search that found nothing.
        for (int i = 0; q.active() && i < q.recordCount(); ++i)
            r.push_back(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(i).toDouble());
        return r;
    }

    // A column of the listed row of an order.
    QVariant valor(double pedido, const char* campo)
    {
        db::Query& q = tela->MainTable;
        // Keys are whole numbers small enough for a double to hold exactly, so comparing with ==
        // is reliable. An order that is not listed gives an invalid QVariant.
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(i).toDouble() == pedido)
                return q.fieldByName(QLatin1String(campo)).valueAt(i);
        return {};
    }

    double m_empresa = 0;
    double m_id = 0;
    // Keys of the parties, zero until mundo fills them.
    double regiao = 0, agente = 0, tabela = 0, condicao = 0, categoria = 0, especie = 0, cliente = 0, produto = 0;
    double cidade = 0;
    QString cep;
    // Null until abre is called.
    std::unique_ptr<TF_DigitacaoPedido> tela;
};

} // namespace korva::test
