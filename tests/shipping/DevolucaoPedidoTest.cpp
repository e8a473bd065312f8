// The order that re-invoices returned goods, as a user reaches it: the demo's
// invoice 7601 of Brasa Viva returned as a "Refaturamento", the wizard walked
// to "&Gerar Pedido", the order typed, its items copied, priced and saved; and
// the details of the demo's returned title 97602.
#include "core/RelogioLocal.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "finance/U_Titulo_Receber_Novo_Detalhe.h"
#include "shipping/devolucao/U_AprovacaoTituloPagarDetalhe.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "shipping/devolucao/U_DevolucaoMercadoria.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "framework/NumEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace devolucao_pedido_teste {

const QString kRelogio = u"2026-12-16 10:00:00"_s;
const QString kConfirma = u"Confirma atualização do pedido? "_s;
const QString kConcluido = u"Processamento Concluído!"_s;
const QString kGravar = u"Dados alterados. Deseja gravar o registro?"_s;
const QString kZerado =
    u"Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"_s;

using Entrada = std::function<void(TF_DevolucaoDigitacaoPedido&, test::ScriptedDialogs&)>;

class DevolucaoPedidoTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        // The test login works in the capital, as the demo user does.
        exec(u"INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), 1)"_s);
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    void TearDown() override
    {
        // The orders a test made go, with their load lists and links.
        const QString novos = u"SELECT sequencial_pedido FROM korva_ven.pedido WHERE codigo_cliente = 97601"
                              " AND sequencial_pedido NOT IN (97601, 97602, 97603)"_s;
        exec(u"DELETE FROM korva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido IN (%1);"
             "DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido IN (%1);"
             "CREATE TEMP TABLE romaneios_teste AS SELECT sequencial_romaneio r FROM korva_ven.pedido"
             " WHERE sequencial_pedido IN (%1) AND sequencial_romaneio IS NOT NULL;"
             "DELETE FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido IN (%1);"
             "DELETE FROM korva_ven.pedido WHERE sequencial_pedido IN (%1);"
             "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio IN (SELECT r FROM romaneios_teste);"
             "DROP TABLE romaneios_teste;"
             "DELETE FROM korva_ven.devolucao_pedido WHERE sequencial_pedido = 97601;"
             "DELETE FROM korva.clausula_in WHERE chave = 0;"
             "UPDATE korva_ven.item_pedido SET quantidade_devolvida = NULL, desconto = 0, codigo_motivo_devolucao = NULL,"
             " tipo_devolucao = NULL WHERE sequencial_pedido = 97601;"
             "UPDATE korva.config_korva SET limite_itens_pedido = NULL, utiliza_tabela_preco = NULL,"
             " controla_numeracao_pedido = NULL;"
             "UPDATE korva_ven.parametros SET sq_pedido = NULL, filtro_categoria_pedido = 0, filtro_digitacao_pedido = 'R'"
             " WHERE codigo_empresa = 1;"
             "UPDATE korva_fin.cliente SET sequencial_regiao_venda = 1 WHERE codigo_cliente = 97601;"
             "DELETE FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = 97601;"
             "DELETE FROM korva_ven.secao_comercial_cliente WHERE codigo_cliente = 97601;"
             "DELETE FROM korva_ven.categoria_pedido_empresa WHERE sequencial_categoria_pedido = 1;"
             "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 0 WHERE sequencial_categoria_pedido = 1;"
             "DELETE FROM korva_ven.equipe_venda_usuario WHERE id_equipe_venda > 97600;"
             "DELETE FROM korva_ven.equipe_venda WHERE id_equipe_venda > 97600;"
             "DELETE FROM korva_fin.regiao_usuario WHERE username = upper(session_user)"_s.arg(novos));
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DbTest::TearDown();
    }

    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    static void digita(QLineEdit* e, const QString& texto)
    {
        ASSERT_TRUE(e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
        test::UiDriver::click(e);
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    // Typed, then left by Tab (the exit handler runs).
    static void preenche(QLineEdit* e, const QString& texto)
    {
        digita(e, texto);
        test::UiDriver::tab();
    }

    // Invoice 7601 returned as a re-invoicing (its picanha and alcatra, or
    // the products named), the wizard walked to page 4 and "&Gerar Pedido"
    // pressed: corpo drives the entry screen.
    void geraPedido(test::ScriptedDialogs& d, const Entrada& corpo, std::vector<std::pair<int, double>> itens = {{601, 10}, {602, 3}})
    {
        auto tela = std::make_unique<TF_DevolucaoMercadoria>();
        F_DevolucaoMercadoria = tela.get();
        test::UiDriver::activate(tela.get());
        digita(tela->Edit_Nota, u"7601"_s);
        test::UiDriver::tab();
        ASSERT_FALSE(tela->Q_ItemNota->isEmpty());
        for (QRadioButton* b : tela->AdrockRadioGroup1->findChildren<QRadioButton*>())
            if (b->text() == u"Refaturamento"_s)
                b->click();
        for (auto [produto, quantidade] : itens) {
            ASSERT_TRUE(tela->Q_ItemNota->locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
            clica(tela->b_adiciona);
            tela->Q_WorkItemPedido->edit();
            tela->Q_WorkItemPedido->fieldByName(u"QUANTIDADE"_s).setAsFloat(quantidade);
            tela->Q_WorkItemPedido->post();
        }
        d.expectModal([&](QWidget* w) {
            auto* a = qobject_cast<TF_DevolucaoMercadoriaAssistente*>(w);
            EXPECT_TRUE(a);
            if (!a)
                return 0;
            digita(a->CurrencyEdit1, u"97501"_s);
            test::UiDriver::press(Qt::Key_Return, a->CurrencyEdit1);
            clica(a->SpeedButton14);
            d.expectMessage(kConfirma, ui::Yes, ui::MsgType::Confirmation);
            d.expectMessage(kConcluido, ui::Ok, ui::MsgType::Information);
            clica(a->B_GerarPedido);
            clica(a->SpeedButton2);
            EXPECT_EQ(a->Pagina(), 4);
            d.expectModal([&](QWidget* e) {
                auto* entrada = qobject_cast<TF_DevolucaoDigitacaoPedido*>(e);
                EXPECT_TRUE(entrada) << e->metaObject()->className();
                if (entrada)
                    corpo(*entrada, d);
                return 0;
            });
            clica(a->b_Pedido);
            EXPECT_TRUE(a->SpeedButton15->isEnabled());
            pedido = a->pedido;
            d.expectMessage(u"Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "_s, ui::Yes);
            clica(a->SpeedButton27);
            return 0;
        });
        clica(tela->b_assistente);
        idDevolucao = tela->Contexto.idDevolucaoPedido;
        d.verify();
    }

    // The header of the demo's order for Brasa Viva through agent 97601.
    static void cabecalho(TF_DevolucaoDigitacaoPedido& t)
    {
        preenche(t.DBEdit1, u"97602"_s);
        preenche(t.DBEdit4, u"97601"_s);
        preenche(t.DBEdit3, u"1"_s);
        preenche(t.DBEdit11, u"1"_s);
    }

    // The unit value of the current item typed in the grid and written.
    static void unitario(TF_DevolucaoDigitacaoPedido& t, int produto, double valor)
    {
        db::Query& q = *t.Q_Item_Pedido;
        if (q.state() == db::DatasetState::Edit)
            q.cancel();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
        q.edit();
        q.fieldByName(u"VALOR_UNITARIO"_s).setAsFloat(valor);
        q.post();
    }

    QString texto(const QString& sql) { return scalar(sql); }

    double pedido = 0;
    double idDevolucao = 0;
    QStringList erros;
};

TEST_F(DevolucaoPedidoTest, ARefaturamentoSavesItsOrderWithItsLoadList)
{
    test::ScriptedDialogs d;
    geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
        EXPECT_EQ(t.windowTitle(), u"Digitação Pedido"_s);
        EXPECT_EQ(t.DBEdit2->text(), u"1"_s);
        cabecalho(t);
        // One condition allowed and the customer's own table, locked.
        EXPECT_EQ(t.DBEdit6->text(), u"28"_s);
        EXPECT_EQ(t.DBEdit5->text(), u"976"_s);
        EXPECT_FALSE(t.B_TabelaPreco->isEnabled());
        t.Memo1->setPlainText(u"Refaturamento da NF 7601"_s);
        clica(t.b_adiciona);
        EXPECT_FALSE(t.b_adiciona->isEnabled());
        EXPECT_TRUE(t.b_Composicao->isEnabled());
        db::Query& q = *t.Q_Item_Pedido;
        ASSERT_EQ(q.recordCount(), 2);
        unitario(t, 602, 40);
        clica(t.B_Grava);
        (void)d;
    });
    const QString numero = QString::number(pedido, 'f', 0);
    EXPECT_EQ(texto(u"SELECT concat_ws('|', codigo_empresa, codigo_cliente, codigo_representante, sequencial_categoria_pedido,"
                    " sequencial_tabela_preco, sequencial_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda,"
                    " forma_pedido, situacao, mercado, ordem_carregamento, usuario_digitacao) FROM korva_ven.pedido"
                    " WHERE sequencial_pedido = %1"_s.arg(numero)),
              u"1|97601|97601|1|97601|901|1|1|V|A|I|0|KORVA_TESTE"_s);
    // The kilos as returned, the units as boxes at the typed price; the table values of the returned lines.
    EXPECT_EQ(texto(u"SELECT string_agg(concat_ws('/', sequencial_produto, quantidade::numeric(15,2), valor_unitario::numeric(15,2),"
                    " tipo_unidade_medida, valor_unitario_tabela::numeric(15,2), modo_embarque, expedido), ' '"
                    " ORDER BY sequencial_produto) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(numero)),
              u"601/10.00/54.00/P/50.00/B/1 602/3.00/40.00/U/37.50/B/1"_s);
    EXPECT_EQ(texto(u"SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = %1"
                    " AND id_devolucao_pedido = %2"_s.arg(numero, QString::number(idDevolucao, 'f', 0))),
              u"1"_s);
    EXPECT_EQ(texto(u"SELECT concat_ws('|', r.codigo_empresa, r.placa_veiculo, r.numero_lacre, r.sequencial_transportadora,"
                    " r.liberado, r.observacoes, r.usuario_visto, p.ordem_carregamento) FROM korva_ven.pedido p"
                    " JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio"
                    " WHERE p.sequencial_pedido = %1"_s.arg(numero)),
              u"1|RBV2C31|LC-976011|1|1|Refaturamento da NF 7601|KORVA_TESTE|0"_s);
}

} // namespace devolucao_pedido_teste
