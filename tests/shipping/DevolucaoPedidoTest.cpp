// The order that re-invoices returned goods, as a user reaches it: the demo's
// invoice 7601 of Brasa Viva returned as a "Refaturamento", the wizard walked
// to "&Gerar Pedido", the order typed, its items copied, priced and saved; and
// the details of the demo's returned title 97602.
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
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

// The demo data, the session's server date and the local clock in SetUp share this instant. Change
// them together: the same-day question depends on the date, and one case dates an order 2026-12-16
// 08:30 to raise it.
const QString kRelogio = u"2026-12-16 10:00:00"_s;
const QString kConfirma = u"Confirma atualização do pedido? "_s;
const QString kConcluido = u"Processamento Concluído!"_s;
const QString kGravar = u"Dados alterados. Deseja gravar o registro?"_s;
const QString kZerado =
    u"Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"_s;

using Entrada = std::function<void(TF_DevolucaoDigitacaoPedido&, test::ScriptedDialogs&)>;

// Fixture that drives the real screens over the demo database. geraPedido opens the entry screen
// from the wizard and hands it to the test's callback; naPagina4 stops one step earlier, at the
// wizard's page 4. Both run nested modal loops, so whatever a click will open must be queued
// before that click. After the call, pedido and idDevolucao hold the keys with which the test
// reads the tables. Errors shown to the user gather in erros, which must be empty at TearDown.
class DevolucaoPedidoTest : public test::DbTest {
protected:
    // The demo is loaded once for the whole suite. What a test changes is seen by the next one
    // unless TearDown or the test itself puts it back.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The false makes the setting last for the session instead of one transaction, so it still
        // holds for the statements the screens run later.
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        // The test login works in the capital, as the demo user does.
        exec(u"INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), 1)"_s);
        // Keeps the text of each error that would be shown, leaving out silent aborts. The handler
        // captures this fixture, so TearDown has to remove it before the object goes.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    // Some tests also call this by hand between cases, followed by SetUp, so it must be able to
    // run several times within one test.
    void TearDown() override
    {
        // The orders a test made go, with their load lists and links (97607
        // is the demo's returned order with boxes).
        const QString novos = u"SELECT sequencial_pedido FROM korva_ven.pedido WHERE codigo_cliente = 97601"
                              " AND sequencial_pedido NOT IN (97601, 97602, 97603, 97607)"_s;
        // The order of the statements matters. Each %1 becomes the query that finds the new orders
        // in the pedido table, so links, items and occurrences go while those orders can still be
        // found. The load list keys are put aside in a temporary table first, because once the
        // orders are deleted nothing tells which lists were theirs. The lists go last, when
        // neither the new orders nor 97603 point to them.
        exec(u"DELETE FROM korva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido IN (%1);"
             "DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido IN (%1);"
             "CREATE TEMP TABLE romaneios_teste AS SELECT sequencial_romaneio r FROM korva_ven.pedido"
             " WHERE sequencial_pedido IN (%1) AND sequencial_romaneio IS NOT NULL;"
             // The demo's open order, when a save listed it, has no load list again.
             "UPDATE korva_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = NULL"
             " WHERE sequencial_pedido = 97603;"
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
        // An error nobody expected fails the test here. A test that provokes one has to check it
        // and then clear the list.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DbTest::TearDown();
    }

    // Checks that a user could press the button before pressing it. A failed ASSERT leaves this
    // helper but not its caller: the click is skipped, the failure is recorded and the test goes
    // on.
    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    // Replaces the content, since the old text is selected before typing. The focus stays in the
    // field, so its exit handler has not run when this returns; preenche adds the Tab for that.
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
        naPagina4(
            d,
            [&](TF_DevolucaoMercadoriaAssistente& a) {
                // Queued before the button is pressed, because the click does not return until the
                // entry screen has closed. The callback runs inside that screen's modal loop.
                d.expectModal([&](QWidget* e) {
                    auto* entrada = qobject_cast<TF_DevolucaoDigitacaoPedido*>(e);
                    EXPECT_TRUE(entrada) << e->metaObject()->className();
                    if (entrada)
                        corpo(*entrada, d);
                    return 0;
                });
                clica(a.b_Pedido);
                EXPECT_TRUE(a.SpeedButton15->isEnabled());
                // Read after the entry screen has closed and while the wizard still exists. If the
                // test pressed "&Novo", this is the key of the last order and not of the first.
                pedido = a.pedido;
            },
            std::move(itens));
    }

    // The same return walked to the wizard's page 4, where pagina4 acts; the
    // wizard is cancelled after it.
    void naPagina4(test::ScriptedDialogs& d, const std::function<void(TF_DevolucaoMercadoriaAssistente&)>& pagina4,
                   std::vector<std::pair<int, double>> itens = {{601, 10}, {602, 3}})
    {
        auto tela = std::make_unique<TF_DevolucaoMercadoria>();
        F_DevolucaoMercadoria = tela.get();
        test::UiDriver::activate(tela.get());
        // Leaving the invoice field by Tab brings the invoice's items, which the next assertion
        // needs before any can be chosen.
        digita(tela->Edit_Nota, u"7601"_s);
        test::UiDriver::tab();
        ASSERT_FALSE(tela->Q_ItemNota->isEmpty());
        // The option is found by its text, so its place in the group does not matter.
        for (QRadioButton* b : tela->AdrockRadioGroup1->findChildren<QRadioButton*>())
            if (b->text() == u"Refaturamento"_s)
                b->click();
        for (auto [produto, quantidade] : itens) {
            ASSERT_TRUE(tela->Q_ItemNota->locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
            clica(tela->b_adiciona);
            // The quantity goes into the current line of the work dataset, which is the one just
            // added. It must be set before the next product is added.
            tela->Q_WorkItemPedido->edit();
            tela->Q_WorkItemPedido->fieldByName(u"QUANTIDADE"_s).setAsFloat(quantidade);
            tela->Q_WorkItemPedido->post();
        }
        // The whole walk through the wizard is queued here and runs when b_assistente is pressed
        // below. By then tela has its work lines, which the wizard works from.
        d.expectModal([&](QWidget* w) {
            auto* a = qobject_cast<TF_DevolucaoMercadoriaAssistente*>(w);
            EXPECT_TRUE(a);
            if (!a)
                return 0;
            digita(a->CurrencyEdit1, u"97501"_s);
            test::UiDriver::press(Qt::Key_Return, a->CurrencyEdit1);
            clica(a->SpeedButton14);
            // Both messages appear while B_GerarPedido is being clicked, first the question and
            // then the notice, so they are queued in that order before the click.
            d.expectMessage(kConfirma, ui::Yes, ui::MsgType::Confirmation);
            d.expectMessage(kConcluido, ui::Ok, ui::MsgType::Information);
            clica(a->B_GerarPedido);
            clica(a->SpeedButton2);
            EXPECT_EQ(a->Pagina(), 4);
            pagina4(*a);
            // Cancelling closes the wizard, but an order kept by the entry screen outlives it: the
            // tests read its rows after this function returns, and TearDown deletes them.
            d.expectMessage(u"Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "_s, ui::Yes);
            clica(a->SpeedButton27);
            return 0;
        });
        clica(tela->b_assistente);
        // Taken from the screen's context while tela still exists; the screen is destroyed when
        // this function ends.
        idDevolucao = tela->Contexto.idDevolucaoPedido;
        d.verify();
    }

    // The header of the demo's order for Brasa Viva through agent 97601.
    static void cabecalho(TF_DevolucaoDigitacaoPedido& t)
    {
        // Each field is left by Tab before the next is typed, because the exits fill in what
        // depends on them: after the customer the price table is already there. The first field
        // takes the code 97602, while the order stores 97601 as its representative.
        preenche(t.DBEdit1, u"97602"_s);
        preenche(t.DBEdit4, u"97601"_s);
        preenche(t.DBEdit3, u"1"_s);
        preenche(t.DBEdit11, u"1"_s);
    }

    // The unit value of the current item typed in the grid and written.
    static void unitario(TF_DevolucaoDigitacaoPedido& t, int produto, double valor)
    {
        db::Query& q = *t.Q_Item_Pedido;
        // A pending edit is dropped first, so that moving to another product starts from a settled
        // line and does not carry half-typed values along.
        if (q.state() == db::DatasetState::Edit)
            q.cancel();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
        q.edit();
        q.fieldByName(u"VALOR_UNITARIO"_s).setAsFloat(valor);
        // The post runs the same item checks as typing in the grid would, so a price under the
        // minimum raises its message here.
        q.post();
    }

    QString texto(const QString& sql) { return scalar(sql); }
    // A value the module's role may not read (its rows are written only).
    QString comoDados(const QString& sql)
    {
        // The value passes through a session setting: one statement computes it and stores it as
        // text, the next reads the setting back without touching the table. The query must give a
        // single value, since it stands inside parentheses as an expression.
        exec(u"SELECT set_config('teste.valor', (%1)::text, false)"_s.arg(sql));
        return scalar(u"SELECT current_setting('teste.valor')"_s);
    }

    // Keys are held as double and turned into text with 'f' and no decimals. Qt's default format
    // has six significant digits, so a key such as 1234567 would come out as 1.23457e+06 and match
    // no row.
    double pedido = 0;
    double idDevolucao = 0;
    // Texts of the errors shown since SetUp, in order, one entry for each.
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
        // With both returned products in the order nothing is left to copy, so the button goes
        // off. It comes back once a copied line is deleted, as the copying test shows.
        EXPECT_FALSE(t.b_adiciona->isEnabled());
        EXPECT_TRUE(t.b_Composicao->isEnabled());
        db::Query& q = *t.Q_Item_Pedido;
        ASSERT_EQ(q.recordCount(), 2);
        // Product 601 is copied at 54.00 but 602 at zero, so this is the price still to be typed.
        unitario(t, 602, 40);
        clica(t.B_Grava);
        (void)d;
    });
    const QString numero = QString::number(pedido, 'f', 0);
    // The edits show codes while the row keeps keys: table 976 is stored as 97601 and condition 28
    // as 901. concat_ws leaves out nulls, so a column not filled would shorten the text and fail
    // the comparison.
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
    // The link belongs to the order and not to its items: two lines were copied, yet there is one
    // row joining this order to this return.
    EXPECT_EQ(texto(u"SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = %1"
                    " AND id_devolucao_pedido = %2"_s.arg(numero, QString::number(idDevolucao, 'f', 0))),
              u"1"_s);
    // The inner join gives a row only when the order points to an existing load list, so an order
    // without one would return nothing. The notes typed in Memo1 are expected in the list's
    // observacoes.
    EXPECT_EQ(texto(u"SELECT concat_ws('|', r.codigo_empresa, r.placa_veiculo, r.numero_lacre, r.sequencial_transportadora,"
                    " r.liberado, r.observacoes, r.usuario_visto, p.ordem_carregamento) FROM korva_ven.pedido p"
                    " JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio"
                    " WHERE p.sequencial_pedido = %1"_s.arg(numero)),
              u"1|RBV2C31|LC-976011|1|1|Refaturamento da NF 7601|KORVA_TESTE|0"_s);
    // Without the numbering control no occurrence row is written.
    EXPECT_EQ(comoDados(u"SELECT count(*) FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido = %1"_s.arg(numero)), u"0"_s);
}

// "Grava" makes one load list for every order under selection key 0: the two
// typed here ("&Novo" saves the first and starts the next) and an open order
// the session listed there, each linked with loading order 0; the customer's
// orders not listed keep their own load list.
TEST_F(DevolucaoPedidoTest, SavingLinksEveryOrderUnderKeyZeroToOneLoadList)
{
    const QString mesmaData = u"Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"_s;
    const QString romaneios = u"SELECT count(*) FROM korva_ven.romaneio"_s;
    // Counted beforehand, so the comparison rests on the lists made here and not on how many the
    // demo holds.
    const QString antes = texto(romaneios);
    QString primeiro;
    test::ScriptedDialogs d;
    geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
        // Written on the screen's own session, after the wizard cleared the key.
        InsereClausulaIn(0, 97603);
        cabecalho(t);
        clica(t.b_adiciona);
        unitario(t, 602, 40);
        // Taken before "&Novo", which puts the key of the next order in the same place.
        primeiro = QString::number(t.Assistente->pedido, 'f', 0);
        clica(t.B_Novo);
        ASSERT_NE(QString::number(t.Assistente->pedido, 'f', 0), primeiro);
        // The new order starts with a blank header, so everything has to be typed again.
        EXPECT_TRUE(t.DBEdit4->text().isEmpty());
        // The first order is of today: asked when the customer is left, again when
        // the save leaves it (the focus went back to it after the species), and on the post.
        for (int i = 0; i < 3; ++i)
            d.expectMessage(mesmaData, ui::Yes, ui::MsgType::Confirmation);
        cabecalho(t);
        clica(t.b_adiciona);
        ASSERT_EQ(t.Q_Item_Pedido->recordCount(), 2);
        unitario(t, 602, 40);
        clica(t.B_Grava);
        EXPECT_FALSE(t.isVisible());
    });
    const QString segundo = QString::number(pedido, 'f', 0);
    // Two orders were typed and a third one was listed, but the count rises by one. The query
    // below also needs the second order's list to differ from 97601: otherwise its subquery is
    // empty, the cross join gives no rows and the comparison fails.
    EXPECT_EQ(texto(romaneios).toInt(), antes.toInt() + 1);
    // Order, loading order, load list ("novo": the second order's, made now).
    EXPECT_EQ(texto(u"SELECT string_agg(concat_ws('/', p.sequencial_pedido, coalesce(p.ordem_carregamento::text, '-'),"
                    " CASE WHEN p.sequencial_romaneio = n.sequencial_romaneio THEN 'novo'"
                    " ELSE coalesce(p.sequencial_romaneio::text, '-') END), ' '"
                    " ORDER BY p.sequencial_pedido NOT IN (97601, 97602, 97603), p.sequencial_pedido)"
                    " FROM korva_ven.pedido p, (SELECT sequencial_romaneio FROM korva_ven.pedido"
                    " WHERE sequencial_pedido = %1 AND sequencial_romaneio <> 97601) n"
                    " WHERE p.codigo_cliente = 97601 AND p.sequencial_pedido <> 97607"_s.arg(segundo)),
              u"97601/-/97601 97602/-/97601 97603/0/novo %1/0/novo %2/0/novo"_s.arg(primeiro, segundo));
}

// A second copy adds only what the order lacks: the deleted line comes back,
// the one still there is not doubled.
TEST_F(DevolucaoPedidoTest, CopyingAgainAddsOnlyTheProductsNotYetInTheOrder)
{
    test::ScriptedDialogs d;
    geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
        cabecalho(t);
        clica(t.b_adiciona);
        db::Query& q = *t.Q_Item_Pedido;
        if (q.state() == db::DatasetState::Edit)
            q.cancel();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, 602));
        d.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        clica(t.b_exclui);
        // Deleting one of the two copied lines leaves something to copy, so the button is on
        // again.
        EXPECT_TRUE(t.b_adiciona->isEnabled());
        clica(t.b_adiciona);
        // The list keeps repeated products, so a doubled line would read "601 601 602".
        EXPECT_EQ(texto(u"SELECT string_agg(sequencial_produto::text, ' ' ORDER BY sequencial_produto) FROM korva_ven.item_pedido"
                        " WHERE sequencial_pedido = %1"_s.arg(QString::number(t.Assistente->pedido, 'f', 0))),
                  u"601 602"_s);
        // The line that came back has no price again, so leaving asks. The Yes lets the order be
        // deleted.
        d.expectMessage(kZerado, ui::Yes);
        clica(t.B_Sair);
    });
}

// The item and its components change together: a component that cannot be
// written keeps the kit's item as it was.
TEST_F(DevolucaoPedidoTest, AFailingCompositionKeepsTheItem)
{
    // The trigger refuses product 602 at quantity 0, which is how the composition writes a
    // component, so the ordinary copy is not touched. It is made as the owner of the schema, and
    // its error comes from the database in the middle of the replacement.
    ownerExec(u"CREATE FUNCTION korva_ven.teste_recusa_componente() RETURNS trigger LANGUAGE plpgsql AS $$"
              " BEGIN RAISE EXCEPTION 'componente recusado'; END $$;"
              "CREATE TRIGGER teste_recusa_componente BEFORE INSERT ON korva_ven.item_pedido"
              " FOR EACH ROW WHEN (NEW.sequencial_produto = 602 AND NEW.quantidade = 0)"
              " EXECUTE FUNCTION korva_ven.teste_recusa_componente()"_s);
    test::ScriptedDialogs d;
    geraPedido(
        d,
        [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            cabecalho(t);
            clica(t.b_adiciona);
            clica(t.b_Composicao);
            // One row is left, the kit with its 2 units: neither was the kit removed nor did
            // component 601 stay behind.
            EXPECT_EQ(texto(u"SELECT string_agg(concat(sequencial_produto, '/', quantidade::numeric(15,0)), ' ') FROM"
                            " korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(QString::number(t.Assistente->pedido, 'f', 0))),
                      u"97601/2"_s);
            // With a price on the kit, leaving the screen does not ask about zero values, and no
            // such question is queued.
            unitario(t, 97601, 95);
            clica(t.B_Sair);
            (void)d;
        },
        {{97601, 2}});
    // Removed before the assertions, because a failed ASSERT ends the test at once and the trigger
    // would stay in the database for the tests after it.
    ownerExec(u"DROP TRIGGER teste_recusa_componente ON korva_ven.item_pedido; DROP FUNCTION korva_ven.teste_recusa_componente()"_s);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(u"componente recusado"_s)) << erros.front().toStdString();
    // The error was expected and has been checked. Left in the list, it would fail the test in
    // TearDown.
    erros.clear();
}

// Leaving the screen: an order without items goes with its link, one with a
// zero price asks first, one with prices stays without a load list.
TEST_F(DevolucaoPedidoTest, ClosingWithoutSavingDeletesAnOrderLeftEmptyOrAtZero)
{
    struct Caso {
        const char* nome;
        bool excluiItens;
        double preco602; // 0 leaves the copied zero
        std::vector<ui::Button> respostas;
        // Four counts in one text: "1/2/1/0" is the order kept with its two items and its link to
        // the return but no load list, and "0/0/0/0" is everything gone.
        const char* pedidos; // orders, items, links and load lists left
    };
    const Caso casos[] = {
        {"sem itens", true, 0, {}, "0/0/0/0"},
        {"valor zerado, Sim", false, 0, {ui::Yes}, "0/0/0/0"},
        {"valor zerado, Não e depois com preço", false, 0, {ui::No}, "1/2/1/0"},
        {"com preços", false, 40, {}, "1/2/1/0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs d;
        geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            cabecalho(t);
            clica(t.b_adiciona);
            if (c.excluiItens)
                while (!t.Q_Item_Pedido->isEmpty()) {
                    // The question comes once for every line deleted, so one answer is queued on
                    // each turn of the loop.
                    d.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
                    clica(t.b_exclui);
                }
            if (c.preco602 > 0)
                unitario(t, 602, c.preco602);
            // Drops an open edit, so that the screen closes on the values already written and not
            // on a line still being changed.
            if (!t.Q_Item_Pedido->isEmpty() && t.Q_Item_Pedido->state() == db::DatasetState::Edit)
                t.Q_Item_Pedido->cancel();
            // The answers are queued before "Sair" because the question appears during that click.
            // The rows with no answers must close without asking.
            for (ui::Button r : c.respostas)
                d.expectMessage(kZerado, r, ui::MsgType::Confirmation);
            clica(t.B_Sair);
            // After No the same button is pressed a second time. With 40 typed for 602 no zero is
            // left, so the screen now closes without a question and keeps the order.
            if (!c.respostas.empty() && c.respostas.front() == ui::No) {
                // The screen stays: the price typed, it closes keeping the order.
                EXPECT_TRUE(t.isVisible());
                unitario(t, 602, 40);
                t.Q_Item_Pedido->cancel();
                clica(t.B_Sair);
            }
            EXPECT_FALSE(t.isVisible());
        });
        const QString n = QString::number(pedido, 'f', 0);
        // The last count looks at the same order again but takes it only with a load list, so 0
        // there means that leaving did not make one.
        EXPECT_EQ(texto(u"SELECT concat_ws('/', (SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = %1),"
                        " (SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1),"
                        " (SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = %1),"
                        " (SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = %1 AND sequencial_romaneio IS NOT NULL))"_s
                            .arg(n)),
                  QString::fromLatin1(c.pedidos));
        // Each case starts from the restored demo. The calls stay balanced: SetUp runs last in the
        // loop, and the framework's own TearDown follows the final case.
        TearDown();
        SetUp();
    }
}

// The header's checks on saving, each refusal with its text; the order's key
// goes under selection key 0 only once the checks before it have passed.
TEST_F(DevolucaoPedidoTest, TheHeaderChecksRefuseWithTheirTexts)
{
    // One row describes a whole attempt: data changed before the wizard opens, data changed after
    // the header is typed, what goes in the optional fields, and the refusal expected.
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* depois; // after the header is typed
        // Null and empty differ here: null leaves the team filter out of the case, "" turns it on
        // with nothing typed, and "999" types a team.
        const char* equipe; // typed in the team field (filter "E")
        const char* secao;  // typed in the section field
        const char* mensagem;
        // A saved order counts 2: copying the items saves the header first and writes one row, and
        // "Grava" writes another. The wrong section counts 1, because it is refused after the key
        // has been written; the other refusals come before that and count 0.
        int chave0; // rows of the order under key 0: one per save that passed the checks before it
        bool grava;
    };
    const Caso casos[] = {
        {"cliente sem região", "UPDATE korva_fin.cliente SET sequencial_regiao_venda = NULL WHERE codigo_cliente = 97601",
         nullptr, nullptr, nullptr,
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região"
         " \r na tela de seleção de pedidos.",
         0, false},
        {"categoria do cliente (filtro 1)", "", "UPDATE korva_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 1",
         nullptr, nullptr, "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!",
         0, false},
        {"categoria sem a empresa (filtro 0)", "",
         "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 1", nullptr,
         nullptr, "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!", 0, false},
        {"categoria com a empresa", "",
         "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 1;"
         "INSERT INTO korva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (1, 1)",
         nullptr, nullptr, nullptr, 2, true},
        {"seção de outro cliente",
         "INSERT INTO korva_ven.secao_comercial (id_secao_comercial, descricao) VALUES (97601, 'Restaurantes'),"
         " (97602, 'Varejo') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial) VALUES (97601, 97601)",
         nullptr, nullptr, "97602", "Seção inválida para o cliente informado !", 1, false},
        {"equipe: uma",
         "UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (97601, 761, 'Food Service');"
         "INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (97601, upper(session_user))",
         nullptr, "", nullptr, nullptr, 2, true},
        {"equipe: duas",
         "UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (97601, 761, 'Food Service'),"
         " (97602, 762, 'Varejo');"
         "INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (97601, upper(session_user)),"
         " (97602, upper(session_user))",
         nullptr, "", nullptr,
         "O usuário \"KORVA_TESTE\" possui permissão de cadastro de pedidos \nem várias Equipes de Vendas. Informe a Equipe de "
         "Vendas para continuar.",
         0, false},
        {"equipe: digitada desconhecida",
         "UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (97601, 761, 'Food Service');"
         "INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (97601, upper(session_user))",
         nullptr, "999", nullptr,
         "O usuário \"KORVA_TESTE\" não possui permissão de cadastro de pedidos\nna Equipe de Venda informada ou a equipe de "
         "venda não existe.\n\nInforme uma Equipe de Venda válida!",
         0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        test::ScriptedDialogs d;
        geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            const bool porEquipe = c.equipe != nullptr;
            // The two panels exclude each other: under the team filter the team is asked for,
            // otherwise the sales region.
            EXPECT_EQ(t.Panel_EquipeVenda->isVisible(), porEquipe);
            EXPECT_EQ(t.Panel_RegiaoVenda->isVisible(), !porEquipe);
            // The agent is one of the user's teams' in this mode: the demo's agent joins them.
            if (porEquipe)
                exec(u"INSERT INTO korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante)"
                     " SELECT id_equipe_venda, 97601 FROM korva_ven.equipe_venda WHERE id_equipe_venda > 97600"_s);
            cabecalho(t);
            // The category's own exit refuses it too: changed after it, so that the save checks it.
            if (c.depois && *c.depois)
                exec(QString::fromUtf8(c.depois));
            if (c.secao) {
                EXPECT_TRUE(t.Panel_Secao->isVisible());
                preenche(t.DBEdit9, QString::fromLatin1(c.secao));
            }
            if (c.equipe && *c.equipe)
                preenche(t.dbEquipeVenda, QString::fromLatin1(c.equipe));
            // Leaving the customer again before the save goes on to the category, whose exit checks it too.
            if (c.depois && QByteArray(c.depois).contains("permissao_empresa = 1") && c.mensagem)
                d.expectMessage(u"Essa Categoria não pertence a este Cliente ou Representante!"_s, ui::Ok);
            // Queued after the category's own warning, because the click below raises them in that
            // order: first the exit of the field, then the check of the save.
            if (c.mensagem)
                d.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok);
            // Copying the items needs a saved header, so this click runs all the header's checks.
            // A refused header leaves the item list empty.
            clica(t.b_adiciona);
            EXPECT_EQ(t.Q_Item_Pedido->recordCount(), c.grava ? 2 : 0);
            if (!c.grava) {
                // The refused header is still unsaved, so leaving asks whether to save it. No
                // drops the order without running the checks again.
                d.expectMessage(kGravar, ui::No);
                clica(t.B_Sair);
            } else {
                unitario(t, 602, 40);
                clica(t.B_Grava);
            }
            // Counted inside the callback, while the screen is at hand to give the order's key.
            // Filtering by that key leaves out whatever else stands under key 0.
            EXPECT_EQ(texto(u"SELECT count(*) FROM korva.clausula_in WHERE chave = 0 AND numero = %1"_s.arg(
                          QString::number(t.Assistente->pedido, 'f', 0))),
                      QString::number(c.chave0));
        });
        // TearDown deletes the teams but not their members, so the members go here, before it
        // runs.
        exec(u"DELETE FROM korva_ven.equipe_venda_membro WHERE id_equipe_venda > 97600"_s);
        TearDown();
        SetUp();
    }
}

// The company's own order sequence, the occurrence row written before the
// order, and a sequence name that does not exist.
TEST_F(DevolucaoPedidoTest, ANewOrderTakesTheCompanysSequenceAndItsOccurrence)
{
    // The sequence is made by the schema's owner and the application's role is granted its use,
    // since the order's key is drawn under that role. The high start makes the key easy to tell
    // from the demo's.
    ownerExec(u"CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido_teste START 880001;"
              "GRANT USAGE ON SEQUENCE korva_ven.sq_pedido_teste TO korva_user"_s);
    exec(u"UPDATE korva_ven.parametros SET sq_pedido = 'korva_ven.sq_pedido_teste' WHERE codigo_empresa = 1;"
         "UPDATE korva.config_korva SET controla_numeracao_pedido = 1"_s);
    test::ScriptedDialogs d;
    geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
        // The key is drawn when the entry screen opens, before anything is typed, so it is already
        // known here.
        EXPECT_EQ(t.Assistente->pedido, 880001);
        // Written at once, before the order exists.
        EXPECT_EQ(comoDados(u"SELECT concat_ws('/', codigo_empresa, usuario_ult_alt_pedido, status_pedido, status_faturamento)"
                            " FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido = 880001"_s),
                  u"1/KORVA_TESTE/0/0"_s);
        EXPECT_EQ(texto(u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = 880001"_s), u"0"_s);
        // No discards the order, but the occurrence row written for it on opening stays behind.
        d.expectMessage(kGravar, ui::No);
        clica(t.B_Sair);
    });
    // Deleted by key because TearDown would miss it: it finds the new orders in the pedido table,
    // and this one was never written there.
    exec(u"DELETE FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido = 880001;"
         "UPDATE korva_ven.parametros SET sq_pedido = 'korva_ven.sq_nao_existe' WHERE codigo_empresa = 1;"
         "UPDATE korva.config_korva SET controla_numeracao_pedido = 0"_s);
    // The insert fails with the sequence's own message, each time the button
    // is pressed: no entry screen and no occurrence row.
    test::ScriptedDialogs d2;
    // naPagina4 is used directly, since geraPedido would wait for an entry screen that does not
    // open when the sequence is missing.
    naPagina4(d2, [&](TF_DevolucaoMercadoriaAssistente& a) {
        // The second press has to fail exactly like the first, which shows that the first failure
        // left nothing half done in the wizard.
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            clica(a.b_Pedido);
            EXPECT_EQ(erros, QStringList{u"Sequence korva_ven.sq_nao_existe não existe!"_s});
            // Cleared on each turn, so the next comparison sees the error of its own press and
            // TearDown finds none.
            erros.clear();
            EXPECT_TRUE(a.SpeedButton15->isEnabled()); // the page moves on, as after any step
            EXPECT_EQ(comoDados(u"SELECT count(*) FROM korva_ven.ocorrencia_pedido"
                                " WHERE usuario_ult_alt_pedido = upper(session_user)"_s),
                      u"0"_s);
        }
    });
}

// The items' checks before each is written: the item limit, the price
// table, the minimum and base prices; kind 1 keeps the copied table value.
TEST_F(DevolucaoPedidoTest, AnItemIsCheckedAgainstTheLimitAndThePrices)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        // Added to the two lines the copy brings: 8 make ten stored items and 9 make eleven.
        int extras; // items stored besides the two copied
        double valor;
        const char* mensagem;
    };
    // The minimum is compared at two decimals: 9.996 rounds to 10.00 and passes, 9.994 rounds to
    // 9.99 and is refused. These two rows take away the base table, so the item's own minimum
    // decides; with the base table in place the floor for this product is 36.00.
    const Caso casos[] = {
        {"limite 10 com 10", "UPDATE korva.config_korva SET limite_itens_pedido = 10", 8, 41,
         "Quantidade de itens maior que a quantidade permitida."},
        {"limite 10 com 11", "UPDATE korva.config_korva SET limite_itens_pedido = 10", 9, 41, nullptr},
        {"fora da tabela", "DELETE FROM korva_ven.item_preco WHERE sequencial_tabela_preco = 97601 AND sequencial_produto = 602",
         0, 41, "Este produto não pertence à esta tabela! "},
        {"mínimo 10,00 com 9,996",
         "UPDATE korva.config_korva SET utiliza_tabela_preco = 1;"
         "UPDATE korva_ven.tabela_preco SET sequencial_tabela_base = NULL WHERE sequencial_tabela_preco = 97601;"
         "UPDATE korva_ven.item_preco SET preco_minimo = 10 WHERE sequencial_tabela_preco = 97601 AND sequencial_produto = 602",
         0, 9.996, nullptr},
        {"mínimo 10,00 com 9,994",
         "UPDATE korva.config_korva SET utiliza_tabela_preco = 1;"
         "UPDATE korva_ven.tabela_preco SET sequencial_tabela_base = NULL WHERE sequencial_tabela_preco = 97601;"
         "UPDATE korva_ven.item_preco SET preco_minimo = 10 WHERE sequencial_tabela_preco = 97601 AND sequencial_produto = 602",
         0, 9.994, "Valor unitário não pode ser menor que 10,00 !"},
        {"tabela base sem liberado nem promoção", "UPDATE korva.config_korva SET utiliza_tabela_preco = 1", 0, 30,
         "Valor unitário não pode ser menor que 36,00 !"},
        {"tabela base alcançada", "UPDATE korva.config_korva SET utiliza_tabela_preco = 1", 0, 36, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString::fromUtf8(c.preparo));
        test::ScriptedDialogs d;
        geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            cabecalho(t);
            clica(t.b_adiciona);
            const QString n = QString::number(t.Assistente->pedido, 'f', 0);
            // Written straight to the table and not through the screen's dataset, so they skip the
            // item checks and are there when the limit is tested on the next post.
            for (int i = 0; i < c.extras; ++i)
                exec(u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                     " quantidade, valor_unitario, tipo_unidade_medida) VALUES (nextval('korva_ven.sq_item_pedido'), %1, 1,"
                     " 1, 20, 'P')"_s.arg(n));
            if (c.mensagem)
                d.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok);
            db::Query& q = *t.Q_Item_Pedido;
            if (q.state() == db::DatasetState::Edit)
                q.cancel();
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, 602));
            q.edit();
            q.fieldByName(u"VALOR_UNITARIO"_s).setAsFloat(c.valor);
            // guard turns the refusal into false, so a post that is refused does not leave the
            // callback and the state after it can be examined.
            const bool gravou = ui::guard([&] { q.post(); });
            EXPECT_EQ(gravou, c.mensagem == nullptr);
            // Kind 1: the table value stays what the copy wrote.
            EXPECT_EQ(texto(u"SELECT concat_ws('/', valor_unitario::numeric(15,3), valor_unitario_tabela::numeric(15,2))"
                            " FROM korva_ven.item_pedido WHERE sequencial_pedido = %1 AND sequencial_produto = 602"_s.arg(n)),
                      gravou ? u"%1/37.50"_s.arg(c.valor, 0, 'f', 3) : u"0.000/37.50"_s);
            // A refused post leaves the line in edit with the rejected price; it has to be dropped
            // before the screen can close quietly.
            if (q.state() == db::DatasetState::Edit)
                q.cancel();
            // Gives every line a price directly in the table, without the checks, so that leaving
            // does not raise the zero-value question in the refused cases.
            exec(u"UPDATE korva_ven.item_pedido SET valor_unitario = 40 WHERE sequencial_pedido = %1"_s.arg(n));
            clica(t.B_Sair);
        });
        // Puts back the price tables, which TearDown does not touch. The UPDATE restores the
        // minimum of an existing row, and the INSERT matters only after the case that deleted the
        // row; otherwise the conflict clause skips it.
        exec(u"UPDATE korva_ven.tabela_preco SET sequencial_tabela_base = 97602 WHERE sequencial_tabela_preco = 97601;"
             "UPDATE korva_ven.item_preco SET preco_minimo = 37.50 WHERE sequencial_tabela_preco = 97601 AND sequencial_produto = 602;"
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)"
             " VALUES (97601, 602, 40.00, 37.50) ON CONFLICT DO NOTHING"_s);
        TearDown();
        SetUp();
    }
}

// "&Composição" replaces the kit by its two cuts; a product without
// composition keeps its item.
TEST_F(DevolucaoPedidoTest, TheCompositionReplacesAKitByItsComponents)
{
    test::ScriptedDialogs d;
    geraPedido(
        d,
        [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            cabecalho(t);
            clica(t.b_adiciona);
            db::Query& q = *t.Q_Item_Pedido;
            const QString n = QString::number(t.Assistente->pedido, 'f', 0);
            // Reads the stored lines as product, quantity and loading mode, so each step compares
            // with what the table holds and not with what the grid shows.
            const auto produtos = [&] {
                return texto(u"SELECT string_agg(concat(sequencial_produto, '/', quantidade::numeric(15,0), '/',"
                             " modo_embarque), ' ' ORDER BY sequencial_produto) FROM korva_ven.item_pedido"
                             " WHERE sequencial_pedido = %1"_s.arg(n));
            };
            EXPECT_EQ(produtos(), u"97601/2/B"_s);
            // With the composition rows deleted the kit counts as a plain product: the notice
            // appears and the item is left as it was.
            d.expectMessage(u"Este produto não possui composição!"_s, ui::Ok, ui::MsgType::Information);
            exec(u"DELETE FROM korva_ven.composicao WHERE sequencial_produto = 97601"_s);
            clica(t.b_Composicao);
            EXPECT_EQ(produtos(), u"97601/2/B"_s);
            // Puts the demo's two components back, which the next step needs and which later tests
            // count on.
            exec(u"INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade)"
                 " VALUES (97601, 601, 1), (97601, 602, 1)"_s);
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, 97601));
            clica(t.b_Composicao);
            // The kit's 2 units are not spread over the cuts: both come with quantity 0 and keep
            // the kit's loading mode B. The kit's own line is gone.
            EXPECT_EQ(produtos(), u"601/0/B 602/0/B"_s);
            EXPECT_EQ(q.recordCount(), 2);
            // The components come without a price, so leaving asks, and Yes lets the order be
            // deleted.
            d.expectMessage(kZerado, ui::Yes);
            clica(t.B_Sair);
        },
        {{97601, 2}});
}

// The details of the demo's returned title 97602: its instruction, the two
// discounted lines with the reversal row, the account and its sums.
TEST_F(DevolucaoPedidoTest, TheReturnDetailsShowInstructionsItemsAndCommission)
{
    // The login sees every receivable title, as the demo user does.
    exec(u"INSERT INTO korva_rh.funcionario (username, nome, visualizar_titulo_receber) VALUES (upper(session_user), 'Teste', 1)"_s);
    struct Caso {
        const char* nome;
        const char* preparo;
        // Each line reads product, discount, commission discount and kind of return, as in
        // "Picanha resfriada/540.00/33.00/Refaturamento".
        const char* itens;
    };
    // Each product is repeated for every account row that counts as a reversal. Normally that is
    // the 33.00 row alone; without its species the 135.00 commission counts too, and two products
    // give four lines. With operation 'C' no row qualifies and the list is empty. With no account
    // row for the order the products still appear, at 0.00.
    const Caso casos[] = {
        {"estorno e comissão", "", "Picanha resfriada/540.00/33.00/Refaturamento Alcatra resfriada/120.00/33.00/Devolução"},
        {"linha sem espécie", "UPDATE korva_fin.conta_corrente_agente SET id_especie_comissao = NULL WHERE id_conta_corrente_agente = 97601",
         "Picanha resfriada/540.00/135.00/Refaturamento Picanha resfriada/540.00/33.00/Refaturamento "
         "Alcatra resfriada/120.00/135.00/Devolução Alcatra resfriada/120.00/33.00/Devolução"},
        {"só comissão", "UPDATE korva_fin.especie_comissao SET operacao = 'C' WHERE id_especie_comissao = 97602", ""},
        {"sem conta", "UPDATE korva_fin.conta_corrente_agente SET sequencial_pedido = 0 WHERE sequencial_pedido = 97602",
         "Picanha resfriada/540.00/0.00/Refaturamento Alcatra resfriada/120.00/0.00/Devolução"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        test::ScriptedDialogs d;
        TF_AprovacaoTituloPagarDetalhe t;
        // Set before the screen is activated, because its queries run for this title when it is
        // shown.
        t.SequencialTituloReceber = 97602;
        test::UiDriver::activate(&t);
        EXPECT_EQ(t.windowTitle(), u"Detalhes da Devolução"_s);
        db::Query& q = *t.Q_Comissao;
        QStringList itens;
        for (q.first(); !q.eof(); q.next())
            itens << u"%1/%2/%3/%4"_s.arg(q.fieldByName(u"Produto"_s).asString(),
                                         QString::number(q.fieldByName(u"Desconto"_s).asFloat(), 'f', 2),
                                         QString::number(q.fieldByName(u"Desc. Comissão"_s).asFloat(), 'f', 2),
                                         q.fieldByName(u"TIPO_DEVOLUCAO"_s).asString());
        EXPECT_EQ(itens.join(u' '), QString::fromUtf8(c.itens));
        // The remaining checks need the untouched demo, since the other cases change the account
        // rows behind these sums.
        if (!*c.preparo) {
            EXPECT_EQ(t.Q_Detalhes->fieldByName(u"REPRESENTANTE"_s).asString(), u"00097601 - Marcos Antunes Representações"_s);
            EXPECT_EQ(t.Q_Detalhes->fieldByName(u"NOTA_SAIDA"_s).asString(), u"7602"_s);
            EXPECT_EQ(t.Q_Instrucao->recordCount(), 1);
            EXPECT_EQ(t.Q_Instrucao->fieldByName(u"DESCRICAO"_s).asString(), u"Abatimento parcial por devolução"_s);
            // The sums are plain numbers in their shortest form, so 2700.00 reads "2700". They are
            // the order's value, its commission and the part taken back.
            EXPECT_EQ(u"%1/%2/%3"_s.arg(t.Q_ContaCorrente->fieldByName(u"VALOR_PEDIDO"_s).asFloat())
                          .arg(t.Q_ContaCorrente->fieldByName(u"VALOR_COMISSAO"_s).asFloat())
                          .arg(t.Q_ContaCorrente->fieldByName(u"EXTORNO_COMISSAO"_s).asFloat()),
                      u"2700/135/33"_s);
            // Approval mode: the order opens read-only in the entry.
            EXPECT_TRUE(t.b_imprime->isEnabled());
            d.expectModal([](QWidget* w) {
                auto* e = qobject_cast<TF_DevolucaoDigitacaoPedido*>(w);
                EXPECT_TRUE(e) << w->metaObject()->className();
                if (!e)
                    return 0;
                EXPECT_EQ(e->DBEdit4->text(), u"97601"_s);
                // Either being disabled or being read-only satisfies this; what matters is that
                // the customer cannot be changed.
                EXPECT_FALSE(e->DBEdit4->isEnabled() && !e->DBEdit4->isReadOnly());
                EXPECT_FALSE(e->B_Grava->isEnabled());
                EXPECT_TRUE(e->B_Sair->isEnabled());
                EXPECT_EQ(e->Q_Item_Pedido->recordCount(), 2);
                e->close();
                return 0;
            });
            clica(t.b_imprime);
            // The title read-only in its detail.
            d.expectModal([](QWidget* w) {
                auto* r = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
                EXPECT_TRUE(r) << w->metaObject()->className();
                if (!r)
                    return 0;
                // What the screen does once shown, in its modal loop.
                QApplication::processEvents();
                EXPECT_FALSE(r->b_del_instrucao->isEnabled());
                EXPECT_FALSE(r->b_parcela->isVisible());
                EXPECT_TRUE(r->B_Sair->isEnabled());
                return 0;
            });
            clica(t.b_detalhe);
            d.verify();
            // History mode: "&Pedido" stays off.
            t.hide();
            // The screen is hidden and activated again so that what it does on being shown runs
            // once more, this time with the history flag and the history order already set.
            t.titulo_historico = true;
            t.SequencialPedidoHistorico = 97602;
            test::UiDriver::activate(&t);
            EXPECT_FALSE(t.b_imprime->isEnabled());
        }
        t.hide();
        // TearDown does not restore these tables. Both account rows carry their own key as
        // species, so a single statement rebuilds either of them.
        exec(u"UPDATE korva_fin.conta_corrente_agente SET id_especie_comissao = id_conta_corrente_agente, sequencial_pedido = 97602"
             " WHERE id_conta_corrente_agente IN (97601, 97602);"
             "UPDATE korva_fin.especie_comissao SET operacao = 'D' WHERE id_especie_comissao = 97602"_s);
    }
    // Removed here because TearDown leaves this table alone, and the row would let later tests see
    // every receivable title.
    exec(u"DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
}

// The header's exits as the user types: the connected agent under "E", an
// agent outside the user's teams, the customer's latest block, the same-day
// question, the discounts the agent allows.
TEST_F(DevolucaoPedidoTest, TheHeaderExitsCheckWhatIsTyped)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        std::vector<std::pair<QString, ui::Button>> mensagens; // shown while the header is typed
        // A refusal does not clear the field: the customer's code stays typed in the refused rows
        // as well.
        const char* cliente;                                    // what the customer edit holds after
        const char* regiao;     // typed in the region field after the customer (nullptr: not typed)
        const char* nomeRegiao; // the region's name shown then; empty: refused without a message, the focus kept
    };
    const QString bloqueado = u"Não é possível realizar esta operação com um Cliente Bloqueado!"_s;
    // The block with the latest date decides: 'L' on 1 December followed by 'B' on the 10th
    // refuses the customer, and the reverse order lets it through. For the same-day question the
    // day counts and not the hour, so an order of 08:30 is found at 10:00. SetUp gives the user
    // region 1, so region 2 passes only with visualizar_pedidos set.
    const Caso casos[] = {
        {"bloqueio mais recente 'B'",
         "INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
         " (97601, 97601, TIMESTAMP '2026-12-01', 'L'), (97602, 97601, TIMESTAMP '2026-12-10', 'B')",
         {{bloqueado, ui::Ok}}, "97601", nullptr, nullptr},
        {"bloqueio antigo, liberado depois",
         "INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
         " (97601, 97601, TIMESTAMP '2026-12-01', 'B'), (97602, 97601, TIMESTAMP '2026-12-10', 'L')",
         {}, "97601", nullptr, nullptr},
        {"pedido do cliente hoje, Não",
         "UPDATE korva_ven.pedido SET data_emissao = TIMESTAMP '2026-12-16 08:30' WHERE sequencial_pedido = 97603",
         {{u"Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"_s, ui::No}},
         "97601", nullptr, nullptr},
        // The user works in the capital only.
        {"região do usuário", "", {}, "97601", "1", "Capital"},
        {"região de outro usuário", "", {}, "97601", "2", ""},
        {"região de outro usuário, vendo todos os pedidos",
         "INSERT INTO korva_rh.funcionario (username, nome, visualizar_pedidos) VALUES (upper(session_user), 'Teste', 1)",
         {}, "97601", "2", "Interior"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        test::ScriptedDialogs d;
        geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            preenche(t.DBEdit1, u"97602"_s);
            // Queued after the agent and before the customer, because the exit of the customer
            // field is what raises them.
            for (const auto& [texto, resposta] : c.mensagens)
                d.expectMessage(texto, resposta);
            preenche(t.DBEdit4, u"97601"_s);
            EXPECT_EQ(t.DBEdit4->text(), QString::fromLatin1(c.cliente));
            if (c.regiao) {
                EXPECT_TRUE(t.Panel_RegiaoVenda->isVisible());
                preenche(t.DBEdit7, QString::fromLatin1(c.regiao));
                EXPECT_EQ(t.Assistente->Q_Pedido->fieldByName(u"REGIAO_VENDA"_s).asString(),
                          QString::fromUtf8(c.nomeRegiao));
                // The two go together: an empty region name means the exit refused the region and
                // kept the focus, a filled one means the focus moved on.
                EXPECT_EQ(QApplication::focusWidget() == t.DBEdit7, !*c.nomeRegiao);
            }
            // Refused: the customer's own table did not come.
            EXPECT_EQ(t.DBEdit5->text().isEmpty(), !c.mensagens.empty());
            // The discounts are checked only where the customer was accepted, since a refusal
            // stops before the rest of the header is filled.
            if (c.mensagens.empty()) {
                // Agent 97601 gives the promotional discount only.
                const int pagina = t.PageControl1->indexOf(t.Tab_Descontos);
                EXPECT_TRUE(t.PageControl1->isTabVisible(pagina));
                // isVisibleTo tells whether the field would show once its page is open. isVisible
                // would be false for both fields while another page is in front.
                EXPECT_FALSE(t.dbDescontoFinanceiro->isVisibleTo(t.Tab_Descontos));
                EXPECT_TRUE(t.dbDescontoPromocional->isVisibleTo(t.Tab_Descontos));
            }
            // The header was typed but not saved, so leaving asks; No drops it in the refused and
            // in the accepted cases alike.
            d.expectMessage(kGravar, ui::No);
            clica(t.B_Sair);
            d.verify();
        });
        // Order 97603 gets its earlier date back, otherwise the same-day question would come up in
        // the next cases. TearDown restores neither this date nor the employee row.
        exec(u"UPDATE korva_ven.pedido SET data_emissao = TIMESTAMP '2026-12-14' WHERE sequencial_pedido = 97603;"
             "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
        TearDown();
        SetUp();
    }
}

// Under the sales-team filter: the connected user's agent is proposed, locked
// unless of type "S" or "G"; an agent of none of the user's teams is refused
// with the two-line warning, the focus kept in the agent edit.
TEST_F(DevolucaoPedidoTest, UnderTheTeamFilterTheConnectedAgentIsProposed)
{
    exec(u"UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO korva_rh.funcionario (username, nome, id_entidade) VALUES (upper(session_user), 'Teste', 97602)"_s);
    // The loop does not call TearDown between the types, because that would set the filter back to
    // 'R' and the second type would run without the team filter.
    for (const char* tipo : {"V", "S"}) {
        SCOPED_TRACE(tipo);
        exec(u"UPDATE korva_fin.representante SET tipo_agente = '%1' WHERE codigo_representante = 97601"_s.arg(
            QString::fromLatin1(tipo)));
        test::ScriptedDialogs d;
        geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs& d) {
            // The employee row points to entity 97602, and that is the code the agent field shows,
            // already filled before anything is typed.
            EXPECT_EQ(t.DBEdit1->text(), u"97602"_s);
            const bool livre = QByteArray(tipo) == "S";
            EXPECT_EQ(t.DBEdit1->isReadOnly(), !livre);
            EXPECT_EQ(t.b_representante->isEnabled(), livre);
            // Typing another agent is possible only for type "S"; for "V" the field is read-only
            // and digita would fail.
            if (livre) {
                // Agent 10's entity is in none of the user's teams.
                d.expectMessage(u"Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"_s,
                                ui::Ok, ui::MsgType::Warning);
                digita(t.DBEdit1, u"70100"_s);
                test::UiDriver::tab();
                EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
            }
            d.expectMessage(kGravar, ui::No);
            clica(t.B_Sair);
        });
    }
    // Puts the agent's type back to 'S' and removes the employee row, neither of which TearDown
    // does.
    exec(u"UPDATE korva_fin.representante SET tipo_agente = 'S' WHERE codigo_representante = 97601;"
         "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
}

// The load list and the linking of its orders are one piece of work: when
// the linking fails, no load list is left.
TEST_F(DevolucaoPedidoTest, AFailedLinkingLeavesNoLoadList)
{
    // The trigger watches updates of the load list column for this customer. Inserting the order
    // still works, so the failure comes after the new load list has been written and while the
    // orders are being linked to it.
    ownerExec(u"CREATE FUNCTION korva_ven.teste_recusa_romaneio() RETURNS trigger LANGUAGE plpgsql AS $$"
              " BEGIN RAISE EXCEPTION 'vinculo recusado'; END $$;"
              "CREATE TRIGGER teste_recusa_romaneio BEFORE UPDATE OF sequencial_romaneio ON korva_ven.pedido"
              " FOR EACH ROW WHEN (NEW.codigo_cliente = 97601) EXECUTE FUNCTION korva_ven.teste_recusa_romaneio()"_s);
    // Counts the lists with the plate that a list saved from this return carries, so one left
    // behind by the failure would raise the number.
    const QString romaneios = u"SELECT count(*) FROM korva_ven.romaneio WHERE placa_veiculo = 'RBV2C31'"_s;
    const QString antes = texto(romaneios);
    test::ScriptedDialogs d;
    geraPedido(d, [&](TF_DevolucaoDigitacaoPedido& t, test::ScriptedDialogs&) {
        cabecalho(t);
        clica(t.b_adiciona);
        unitario(t, 602, 40);
        clica(t.B_Grava);
        // The close failed: the screen stays.
        EXPECT_TRUE(t.isVisible());
        // Clears the mark of a finished order, so that the second close just leaves. With the mark
        // set the linking would be tried again and the trigger would add a second error.
        t.efetivado = false;
        clica(t.B_Sair);
    });
    // Dropped before the checks and before TearDown, which itself updates the load list of this
    // customer's order 97603 and would be refused by the trigger.
    ownerExec(u"DROP TRIGGER teste_recusa_romaneio ON korva_ven.pedido; DROP FUNCTION korva_ven.teste_recusa_romaneio()"_s);
    EXPECT_EQ(texto(romaneios), antes);
    // The order itself survives the failure, still without a load list: what was undone is the
    // list and its links.
    EXPECT_EQ(texto(u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = %1 AND sequencial_romaneio IS NULL"_s
                        .arg(QString::number(pedido, 'f', 0))),
              u"1"_s);
    // One error exactly, from "Grava"; the close after it must not add another.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(u"vinculo recusado"_s)) << erros.front().toStdString();
    erros.clear();
}

} // namespace devolucao_pedido_teste
