// The return reasons, the returns screen and the goods-return wizard on the
// demo's returns of Fogo Bravo (company 1, fixed clock), as a user reaches
// them: the returns screen, its wizard button and the wizard's own buttons.
#include "core/RelogioLocal.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "framework/NumEdit.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "shipping/devolucao/U_DevolucaoMercadoria.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "shipping/devolucao/U_MotivoDevolucao.h"
#include "shipping/devolucao/U_MotivoDevolucaoDetalhe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBCheckBox.h"
#include "ui/DBControl.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>

#include <functional>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace devolucao_teste {

// The same moment is handed to the demo loader, to the database session and, written out again, to
// the local clock in SetUp. The three must stay equal: the payable tests expect an issue date of
// 16/12/2026, and the minimum term is counted from this day.
const QString kRelogio = u"2026-12-16 10:00:00"_s;
// Asked by the update button before anything is written. Answered No, it leaves the wizard on the
// same step with the button still enabled.
const QString kConfirma = u"Confirma atualização do pedido? "_s;
const QString kConcluido = u"Processamento Concluído!"_s;
// Raised by the cancel buttons of several pages. Yes closes the wizard and No leaves it shown, so
// a script must queue this message before each cancel click.
const QString kCancela = u"Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "_s;

// The demo is loaded once for the suite, so the cases share its rows and depend on recomeca and
// TearDown to put them back. Errors that reach the UI's exception handler are gathered in erros,
// and a case fails at TearDown if any is left there.
class DevolucaoTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The false argument makes the setting last for the whole session and not just the current
        // transaction, so later statements of the case still read the fixed date.
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        // Every case meets the same rows, whichever ran before it: the
        // demo's lines carry no discount until the first reset writes 0.
        recomeca();
        // This is kRelogio spelled out as a QDateTime. Changed alone, it would make the screens
        // and the database work on different days.
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        // An exception from a click handler does not reach the test body, so it is kept here as
        // text. Silent aborts are dropped because they only stop an action and are not failures.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    // What a return wrote goes, so that each case meets the demo's rows (the
    // same invoice is never returned twice).
    void recomeca()
    {
        // The link rows are deleted first and return their title keys, so the outer delete removes
        // just the payable titles that returns created. The return rows go after the rows that
        // refer to them. The discount is reset to 0 and not NULL because itensPedido prints it,
        // and the tests expect 0.00 on an untouched line.
        exec(u"WITH l AS (DELETE FROM korva_ven.devolucao_pedido_pagar RETURNING sequencial_titulo_pagar)"
             " DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM l);"
             "DELETE FROM korva_ven.devolucao_pedido_instrucao;"
             "DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 97501 AND 97504;"
             "DELETE FROM korva_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 97501 AND 97505;"
             "UPDATE korva_ven.item_pedido SET quantidade_devolvida = NULL, desconto = 0,"
             " codigo_motivo_devolucao = NULL, tipo_devolucao = NULL WHERE sequencial_pedido BETWEEN 97501 AND 97505"_s);
    }

    // Restores what recomeca does not cover: added or changed reasons, the user's permission on
    // title kinds and the billing method. The collected errors are checked after the rows are
    // back, so a failing case still leaves the demo clean for the next.
    void TearDown() override
    {
        recomeca();
        // The demo's reasons end at 97504, so a higher code is one that a test created. Reasons
        // 97504 and 97501 are the ones the reasons test deactivates and ticks for weight loss.
        exec(u"DELETE FROM korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda > 97504;"
             "UPDATE korva_ven.motivo_devolucao_venda SET ativo = 1 WHERE codigo_motivo_devolucao_venda = 97504;"
             "UPDATE korva_ven.motivo_devolucao_venda SET quebra_peso = 0 WHERE codigo_motivo_devolucao_venda = 97501;"
             "DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
             "UPDATE korva.config_korva SET calculo_faturamento = NULL"_s);
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DbTest::TearDown();
    }

    // The global pointer is set before the screen is activated, so code that reaches the screen
    // through it finds this instance. The caller owns the screen, and the global merely borrows it
    // until the next call replaces it.
    std::unique_ptr<TF_DevolucaoMercadoria> abreTela()
    {
        auto tela = std::make_unique<TF_DevolucaoMercadoria>();
        F_DevolucaoMercadoria = tela.get();
        test::UiDriver::activate(tela.get());
        return tela;
    }

    // The invoice typed, the kind and extent chosen, the invoice's items added
    // (all when none is named) with their returned quantities.
    void preparaDevolucao(TF_DevolucaoMercadoria& t, const char* nota, int tipo, int extensao = 0,
                          std::vector<std::pair<int, double>> itens = {}, bool quebra = false)
    {
        // Leaving the field with Tab is what brings in the invoice's items. The check that follows
        // fails here, with the invoice number, instead of later on an empty list. A failed ASSERT
        // returns from this helper only; the calling test goes on.
        digita(t.Edit_Nota, QString::fromLatin1(nota));
        test::UiDriver::tab();
        ASSERT_FALSE(t.Q_ItemNota->isEmpty()) << nota;
        opcao(t.AdrockRadioGroup1, tipo);
        opcao(t.AdrockRadioGroup2, extensao);
        if (quebra)
            marca(t.CheckBox1);
        // With no items named, the product codes are collected before the first one is added,
        // because the loop below moves the same cursor with locate. The -1 means that the quantity
        // filled in by the add button is kept.
        if (itens.empty())
            for (t.Q_ItemNota->first(); !t.Q_ItemNota->eof(); t.Q_ItemNota->next())
                itens.push_back({t.Q_ItemNota->fieldByName(u"SEQUENCIAL_PRODUTO"_s).asInteger(), -1});
        for (auto [produto, quantidade] : itens) {
            ASSERT_TRUE(t.Q_ItemNota->locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
            clica(t.b_adiciona);
            // The edit relies on the work table standing on the row that the click has just added.
            // For {601, 10}, product 601 is added and 10 is written on that row. A quantity of 0
            // would be written too; only negative values are skipped.
            if (quantidade >= 0) {
                t.Q_WorkItemPedido->edit();
                t.Q_WorkItemPedido->fieldByName(u"QUANTIDADE"_s).setAsFloat(quantidade);
                t.Q_WorkItemPedido->post();
            }
        }
    }

    // The wizard shown by the returns screen's button, driven by corpo.
    void assistente(TF_DevolucaoMercadoria& t, test::ScriptedDialogs& d,
                    std::function<void(TF_DevolucaoMercadoriaAssistente&)> corpo)
    {
        // Queued before the click because the wizard is modal: the click does not return until it
        // closes, and corpo runs in the meantime. The callback returns a value, which rules out
        // the ASSERT macros, so a wrong window is reported by EXPECT and corpo is skipped.
        d.expectModal([corpo = std::move(corpo)](QWidget* w) {
            auto* a = qobject_cast<TF_DevolucaoMercadoriaAssistente*>(w);
            EXPECT_TRUE(a) << w->metaObject()->className();
            if (a)
                corpo(*a);
            return 0;
        });
        clica(t.b_assistente);
        d.verify();
    }

    // Goes from index to text to button, and then checks that the group took the index, so a click
    // that the group ignores is caught. If two options shared a text, the first button found would
    // be clicked.
    static void opcao(ui::RadioGroup* g, int indice)
    {
        const QString texto = g->items().value(indice);
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            if (b->text() == texto) {
                EXPECT_TRUE(b->isVisible() && b->isEnabled()) << texto.toStdString();
                b->click();
                EXPECT_EQ(g->itemIndex(), indice) << texto.toStdString();
                return;
            }
        ADD_FAILURE() << "sem a opção " << texto.toStdString();
    }

    // Check boxes and options take the click on their text, not across the
    // row: the click is the button's own, with the focus a click gives.
    static void marca(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        // QAbstractButton::click() does not move the focus. It is set by hand so that the field
        // being left loses it, and its leave check runs, as with a real mouse click.
        if (b->focusPolicy() & Qt::ClickFocus)
            b->setFocus(Qt::MouseFocusReason);
        b->click();
    }

    static void clica(QAbstractButton* b)
    {
        // Clicking is itself a check: a hidden or disabled button fails the case with its object
        // name. The failure ends this helper only, so the steps after it still run.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    static void digita(QLineEdit* e, const QString& texto)
    {
        // The field must accept typing before anything is sent to it. The click gives it the
        // focus, and selecting everything makes the typed text replace the old value instead of
        // being added to it.
        ASSERT_TRUE(e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
        test::UiDriver::click(e);
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    // The reason typed on page 6 and its leave check run by Enter.
    static void motivo(TF_DevolucaoMercadoriaAssistente& a, const char* codigo)
    {
        digita(a.CurrencyEdit1, QString::fromLatin1(codigo));
        test::UiDriver::press(Qt::Key_Return, a.CurrencyEdit1);
    }

    // Both messages appear inside the click, question first and result second, so they are queued
    // in that order beforehand. This is the path where the update succeeds; cases that expect a
    // refusal queue their own messages.
    static void atualiza(TF_DevolucaoMercadoriaAssistente& a, test::ScriptedDialogs& d)
    {
        d.expectMessage(kConfirma, ui::Yes, ui::MsgType::Confirmation);
        d.expectMessage(kConcluido, ui::Ok, ui::MsgType::Information);
        clica(a.B_GerarPedido);
    }

    // Gives one text per return: order, invoice, reason, type letter, order that takes the
    // abatement, user. For example, "97501/97501/97501/D/nulo/KORVA_TESTE". concat_ws skips NULLs,
    // so coalesce holds the fifth place and keeps the user in the sixth. With no returns,
    // string_agg yields NULL, which the tests compare with an empty QString.
    QString devolucoes()
    {
        return scalar(u"SELECT string_agg(concat_ws('/', sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao,"
                      " tipo_devolucao, coalesce(sequencial_pedido_abatimento::text, 'nulo'), usuario), ';'"
                      " ORDER BY id_devolucao_pedido) FROM korva_ven.devolucao_pedido"
                      " WHERE sequencial_pedido BETWEEN 97501 AND 97505"_s);
    }

    // Uses concat and not concat_ws, so a NULL becomes empty text and its slash stays. A line that
    // was never returned reads "602//0.00//": no quantity, discount 0.00, no reason, no letter.
    // Sorting by product makes the text independent of the order in which items were added.
    QString itensPedido(int pedido)
    {
        return scalar(u"SELECT string_agg(concat(sequencial_produto, '/', quantidade_devolvida, '/', desconto::numeric(15,2),"
                      " '/', codigo_motivo_devolucao, '/', tipo_devolucao), ';' ORDER BY sequencial_produto)"
                      " FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(pedido));
    }

    // Holds the texts of unexpected exceptions. A case that provokes an error on purpose must
    // compare and clear this list itself, or TearDown fails it.
    QStringList erros;
};

// Finds an edit by the database field it is bound to, ignoring case, so tests need no widget
// names. Hidden controls on the same field are passed over; null is returned when none is visible.
QWidget* porCampo(QWidget* tela, const QString& campo)
{
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<ui::DBControl*>(w); c && c->dataField().compare(campo, Qt::CaseInsensitive) == 0 &&
                                                       w->isVisible())
            return w;
    return nullptr;
}

// Looks a button up by object name, which lets the step tables name their buttons as plain text.
ui::SpeedButton* botao(QWidget* tela, const char* nome)
{
    auto* b = tela->findChild<ui::SpeedButton*>(QString::fromLatin1(nome));
    EXPECT_TRUE(b) << nome;
    return b;
}

// ---- Return reasons ----

TEST_F(DevolucaoTest, ReasonsListByFilterAndKeepTheirWeightLossOnceSaved)
{
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 0);
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        // Queued here but shown only by the click on SpeedButton21 at the end of the wizard's
        // script. The edit screens are queued inside this callback in the same way, so three modal
        // windows end up nested.
        d.expectModal([&](QWidget* w) {
            auto* l = qobject_cast<TF_MotivoDevolucao*>(w);
            EXPECT_TRUE(l);
            if (!l)
                return 0;
            db::Query& q = *l->Q_MotivoDevolucao;
            // Walks the whole query and leaves its cursor at the end, which is why the code below
            // calls locate before each edit. An entry reads code, weight loss, confirmation, as in
            // "97501 Não Sim".
            const auto lista = [&q] {
                QStringList r;
                for (q.first(); !q.eof(); q.next())
                    r << u"%1 %2 %3"_s.arg(q.fieldByName(u"CODIGO_MOTIVO_DEVOLUCAO_VENDA"_s).asString(),
                                           q.fieldByName(u"DESCRICAO_QUEBRA_PESO"_s).asString(),
                                           q.fieldByName(u"DESCRICAO_CONFIRMAR"_s).asString());
                return r.join(u", "_s);
            };
            EXPECT_EQ(lista(), u"97501 Não Sim, 97503 Sim Sim, 97504 Não Sim"_s);
            // Option 0 lists the active reasons and option 1 the inactive ones, of which the demo
            // has just 97502.
            opcao(l->rdgAtivos, 1);
            EXPECT_EQ(lista(), u"97502 Não Não"_s);
            // The rest of the case works on the active list: the count of 4 further down is the
            // three demo reasons plus the new one.
            opcao(l->rdgAtivos, 0);

            // A new reason: active, no weight loss, confirmed at reception.
            d.expectModal([&](QWidget* w2) {
                auto* m = qobject_cast<TF_MotivoDevolucaoDetalhe*>(w2);
                EXPECT_TRUE(m);
                EXPECT_TRUE(m->ckbAtivo->isChecked());
                EXPECT_TRUE(m->ckbConfirmar->isChecked());
                EXPECT_FALSE(m->ckbQuebraPeso->isChecked());
                digita(m->DBEdit1, u"Embalagem violada"_s);
                marca(m->ckbQuebraPeso);
                clica(m->B_Grava);
                return 0;
            });
            clica(l->B_Novo);
            // The new reason takes its code from the database, so it is found as the only one
            // above the demo's last code.
            EXPECT_EQ(scalar(u"SELECT concat_ws('/', descricao, quebra_peso, confirmar_motivo, ativo) FROM"
                             " korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda > 97504"_s),
                      u"Embalagem violada/1/1/1"_s);
            EXPECT_EQ(q.recordCount(), 4);

            // A weight-loss reason reopens ticked and locked; one without it can be ticked.
            struct {
                int codigo;
                bool quebra;
                bool travada;
            } casos[] = {{97503, true, true}, {97501, false, false}};
            // Both cases end with 1 in the database, by different routes. For 97503 the click on
            // the locked box changes nothing and it stays ticked; for 97501 the click ticks it,
            // and TearDown sets it back to 0.
            for (const auto& c : casos) {
                SCOPED_TRACE(c.codigo);
                EXPECT_TRUE(q.locate(u"CODIGO_MOTIVO_DEVOLUCAO_VENDA"_s, c.codigo));
                d.expectModal([&](QWidget* w2) {
                    auto* m = qobject_cast<TF_MotivoDevolucaoDetalhe*>(w2);
                    EXPECT_EQ(m->ckbQuebraPeso->isChecked(), c.quebra);
                    marca(m->ckbQuebraPeso);
                    EXPECT_EQ(m->ckbQuebraPeso->isChecked(), c.travada ? c.quebra : !c.quebra);
                    clica(m->B_Grava);
                    return 0;
                });
                clica(l->B_Altera);
                EXPECT_EQ(scalar(u"SELECT quebra_peso FROM korva_ven.motivo_devolucao_venda"
                                 " WHERE codigo_motivo_devolucao_venda = %1"_s.arg(c.codigo)),
                          u"1"_s);
            }

            // Made inactive, a reason leaves the active list when the edit screen closes.
            EXPECT_TRUE(q.locate(u"CODIGO_MOTIVO_DEVOLUCAO_VENDA"_s, 97504));
            d.expectModal([&](QWidget* w2) {
                auto* m = qobject_cast<TF_MotivoDevolucaoDetalhe*>(w2);
                marca(m->ckbAtivo);
                clica(m->B_Grava);
                return 0;
            });
            clica(l->B_Altera);
            // The filter is not touched after the edit, so a failed locate shows that the list was
            // read again when the edit screen closed.
            EXPECT_FALSE(q.locate(u"CODIGO_MOTIVO_DEVOLUCAO_VENDA"_s, 97504));
            EXPECT_EQ(scalar(u"SELECT ativo FROM korva_ven.motivo_devolucao_venda"
                             " WHERE codigo_motivo_devolucao_venda = 97504"_s),
                      u"0"_s);
            return 0;
        });
        clica(a.SpeedButton21);
        // Closes the wizard from the reason page, without a question, since no update has been
        // made.
        clica(a.SpeedButton13);
    });
}

// ---- Navigation ----

struct Passo {
    const char* acao;        // a button's name, or "CurrencyEditN=value"
    int pagina;              // -1: the wizard closed
    // Buttons in ligados must be visible and enabled. Those in desligados only have to be
    // disabled, and whether they can be seen is not checked.
    std::vector<const char*> ligados;
    std::vector<const char*> desligados;
    // Runs before the action, to queue the dialogs that the action will raise.
    std::function<void(TF_DevolucaoMercadoriaAssistente&, test::ScriptedDialogs&)> roteiro = {};
};

// Leaves the instruction screen at once, writing nothing. Having shown it is enough for the wizard
// to enable the step's forward button, as the steps that use this script check.
void instrucaoVista(TF_DevolucaoMercadoriaAssistente&, test::ScriptedDialogs& d)
{
    d.expectModal([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<TF_Instrucao_Titulo*>(w)) << w->metaObject()->className();
        return 0;
    });
}

// "&Gerar Pedido" shows the return order entry on a new order; left at once
// without saving, the order is not kept.
void entradaPedido(TF_DevolucaoMercadoriaAssistente&, test::ScriptedDialogs& d)
{
    d.expectModal([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<TF_DevolucaoDigitacaoPedido*>(w)) << w->metaObject()->className();
        return 0;
    });
}

// Queues the same messages as the fixture's atualiza but does not click, because the step loop
// clicks the button that the step names.
void atualizacao(TF_DevolucaoMercadoriaAssistente&, test::ScriptedDialogs& d)
{
    d.expectMessage(kConfirma, ui::Yes);
    d.expectMessage(kConcluido, ui::Ok);
}

// Table-driven: each case opens a new returns screen, chooses its kind, and performs its steps in
// order, comparing page and buttons after each one. The route depends on the kind, and for kind 4
// on the invoice too: after the update, 7505 ends the wizard where 7501 goes on to page 1.
TEST_F(DevolucaoTest, EveryKindWalksItsPagesButtonByButton)
{
    // These shared steps hide the fixture's helpers motivo and atualiza inside this test. Typing a
    // reason stays on page 6 and enables SpeedButton14, which most kinds use to reach the update
    // on page 0.
    const Passo motivo{"CurrencyEdit1=97501", 6, {"SpeedButton14"}, {}};
    // Once the update is done, its own button and SpeedButton1 go off, so the user can neither
    // repeat it nor go back and choose another reason.
    const Passo atualiza{"B_GerarPedido", 0, {"SpeedButton2"}, {"SpeedButton1", "B_GerarPedido"}, atualizacao};
    const Passo paraPedido{"SpeedButton14", 0, {"SpeedButton1"}, {"SpeedButton2"}};
    const struct {
        const char* nome;
        const char* nota;
        int tipo;
        int extensao;
        std::vector<Passo> passos;
        // True when the last step finishes the wizard. It stays false when the wizard is
        // cancelled, closed from the reason page, or left part-way as in the case that ends on
        // page 1.
        bool concluido;
    } casos[] = {
        {"devolução parcial", "7501", 0, 0,
         {{"", 6, {}, {"SpeedButton14"}}, motivo, paraPedido, atualiza,
          {"SpeedButton2", 1, {"SpeedButton5"}, {"SpeedButton3"}},
          {"B_Instrucao", 1, {"SpeedButton3"}, {"SpeedButton5"}, instrucaoVista},
          {"SpeedButton3", -1, {}, {}}},
         true},
        {"voltar do pedido ao motivo", "7501", 3, 1,
         {motivo, paraPedido, {"SpeedButton1", 6, {"SpeedButton14"}, {}}, paraPedido, atualiza,
          {"SpeedButton2", 1, {"SpeedButton5"}, {"SpeedButton3"}}, {"SpeedButton5", 0, {}, {}},
          {"SpeedButton2", 1, {}, {}}, {"SpeedButton26", -1, {}, {},
                                        [](auto&, test::ScriptedDialogs& d) { d.expectMessage(kCancela, ui::Yes); }}},
         false},
        {"instruções", "7501", 2, 0,
         {{"", 5, {}, {"SpeedButton11", "SpeedButton8"}},
          {"SpeedButton4", 5, {"SpeedButton8"}, {}, instrucaoVista}, {"SpeedButton8", -1, {}, {}}},
         true},
        {"devolução rejeitada", "7501", 5, 0,
         {motivo, {"SpeedButton14", 6, {"SpeedButton14"}, {}}, {"SpeedButton13", -1, {}, {}}},
         false},
        {"retorno de bonificação de categoria B", "7505", 4, 0,
         {motivo, paraPedido, atualiza, {"SpeedButton2", -1, {}, {}}},
         true},
        {"retorno de bonificação", "7501", 4, 0,
         {motivo, paraPedido, atualiza, {"SpeedButton2", 1, {}, {"SpeedButton3"}},
          {"B_Instrucao", 1, {"SpeedButton3"}, {}, instrucaoVista},
          {"SpeedButton3", 7, {"SpeedButton31"}, {"SpeedButton18"}},
          {"SpeedButton19", 1, {"SpeedButton5"}, {"SpeedButton3"}}},
         false},
        {"classificação", "7501", 6, 0,
         {motivo, paraPedido, atualiza, {"SpeedButton2", 9, {"SpeedButton33", "SpeedButton37"}, {}},
          {"SpeedButton33", 9, {"SpeedButton34"}, {"SpeedButton35", "SpeedButton37"}, instrucaoVista},
          {"SpeedButton34", -1, {}, {}}},
         true},
        {"abatimento em outra venda", "7501", 8, 0,
         {motivo, {"SpeedButton14", 10, {"SpeedButton40", "SpeedButton41"}, {"SpeedButton39"}},
          // Order 97505 has no open title of Fogo Bravo and agent 10; 97504 has.
          {"CurrencyEdit2=97505", 10, {}, {"SpeedButton39"}}, {"CurrencyEdit2=97504", 10, {"SpeedButton39"}, {}},
          {"SpeedButton39", 0, {"SpeedButton1"}, {"SpeedButton2"}}, atualiza,
          {"SpeedButton2", 5, {"SpeedButton11"}, {"SpeedButton8"}},
          {"SpeedButton4", 5, {"SpeedButton8"}, {}, instrucaoVista}, {"SpeedButton8", -1, {}, {}}},
         true},
        {"refaturamento", "7501", 1, 0,
         {motivo, paraPedido, atualiza, {"SpeedButton2", 4, {"SpeedButton16"}, {"SpeedButton15"}},
          {"b_Pedido", 4, {"SpeedButton15"}, {"SpeedButton16"}, entradaPedido},
          {"SpeedButton15", 8, {"SpeedButton22", "SpeedButton23", "SpeedButton24"}, {}},
          {"SpeedButton24", 4, {"SpeedButton15"}, {"SpeedButton16"}}, {"SpeedButton15", 8, {}, {}},
          {"SpeedButton23", 11, {"SpeedButton42", "SpeedButton43", "SpeedButton44"}, {}},
          {"SpeedButton42", 1, {"SpeedButton5"}, {"SpeedButton3"}},
          {"B_Instrucao", 1, {"SpeedButton3"}, {}, instrucaoVista}, {"SpeedButton3", -1, {}, {}}},
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp resets the rows once per test, but nearly all these cases return invoice 7501, so
        // each one needs its own reset.
        recomeca();
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, c.nota, c.tipo, c.extensao);
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            EXPECT_EQ(tela->Contexto.AssistenteAtivo, 1);
            int n = 0;
            for (const Passo& p : c.passos) {
                SCOPED_TRACE(u"passo %1 (%2)"_s.arg(++n).arg(QString::fromLatin1(p.acao)).toStdString());
                // Has to come before the click, which does not return until the dialogs it raises
                // have been answered.
                if (p.roteiro)
                    p.roteiro(a, d);
                const QString acao = QString::fromLatin1(p.acao);
                // The text is split at the equals sign: "CurrencyEdit2=97504" types 97504 into
                // CurrencyEdit2. Return then runs the field's check, which decides whether the
                // forward button is enabled.
                if (acao.startsWith(u"CurrencyEdit"_s)) {
                    auto* e = a.findChild<TNumEdit*>(acao.section(u'=', 0, 0));
                    digita(e, acao.section(u'=', 1));
                    test::UiDriver::press(Qt::Key_Return, e);
                } else if (!acao.isEmpty()) {
                    clica(botao(&a, p.acao));
                }
                // A closed wizard has no page or buttons to compare, so the walk ends here.
                if (p.pagina < 0) {
                    EXPECT_FALSE(a.isVisible());
                    break;
                }
                EXPECT_TRUE(a.isVisible());
                EXPECT_EQ(a.Pagina(), p.pagina);
                for (const char* b : p.ligados)
                    EXPECT_TRUE(botao(&a, b)->isVisible() && botao(&a, b)->isEnabled()) << b;
                for (const char* b : p.desligados)
                    EXPECT_FALSE(botao(&a, b)->isEnabled()) << b;
            }
        });
        // Read from the returns screen's context, which outlives the wizard and is where the
        // screen learns how the wizard ended.
        EXPECT_EQ(tela->Contexto.AssistenteConcluido, c.concluido);
    }
}

TEST_F(DevolucaoTest, TheReasonPageRefusesZeroAndLetsAnUnknownCodePass)
{
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 0);
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        d.expectMessage(u"É necessário informar o motivo da Devolução! "_s, ui::Ok, ui::MsgType::Information);
        motivo(a, "0");
        EXPECT_FALSE(a.SpeedButton14->isEnabled());
        // After the refusal the focus is back in the field, so the user can correct the code
        // straight away.
        EXPECT_EQ(QApplication::focusWidget(), a.CurrencyEdit1);
        motivo(a, "99999");
        EXPECT_TRUE(a.SpeedButton14->isEnabled());
        // For a code that does not exist, the empty description is the only sign on the page: the
        // forward button is enabled as for a known reason.
        EXPECT_EQ(a.Label16->text(), QString());
        motivo(a, "97503");
        EXPECT_EQ(a.Label16->text(), u"Quebra de peso no transporte"_s);
        // The border offers no close: closing the window leaves it shown.
        EXPECT_FALSE(a.windowFlags() & Qt::WindowCloseButtonHint);
        a.close();
        EXPECT_TRUE(a.isVisible());
        clica(a.SpeedButton13);
    });
}

TEST_F(DevolucaoTest, TheManualExportShowsOnlyUnderMethodE)
{
    for (const char* metodo : {"METODO_E", "METODO_A"}) {
        SCOPED_TRACE(metodo);
        recomeca();
        // Set before the screen opens, so the method is in place whenever the screen or the wizard
        // reads it. TearDown sets it back to NULL.
        exec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QString::fromLatin1(metodo)));
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, "7501", 1);
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            atualiza(a, d);
            clica(a.SpeedButton2);
            // The button is on page 8, which kind 1 reaches only after the order entry has been
            // shown: page 4, the entry, then SpeedButton15.
            entradaPedido(a, d);
            clica(a.b_Pedido);
            clica(a.SpeedButton15);
            EXPECT_EQ(a.b_ExpManual->isVisible(), QByteArray(metodo) == "METODO_E");
            d.expectMessage(kCancela, ui::Yes);
            clica(a.SpeedButton32);
        });
    }
}

TEST_F(DevolucaoTest, CancelRemovesEveryWorkedItemThroughTheReturnsScreen)
{
    // Invoice 7501 has three lines, so 3 keeps them all and the removal loop below does nothing. 0
    // empties the list, to cover a cancel with nothing to remove.
    for (int itens : {3, 0}) {
        SCOPED_TRACE(itens);
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, "7501", 0);
        while (tela->Q_WorkItemPedido->recordCount() > itens)
            clica(tela->b_remove);
        int chamadas = 0;
        // The original callback is copied before it is replaced, and the counter forwards to it,
        // so items are really removed while being counted. The copy is captured by reference and
        // must live until the wizard has closed.
        const std::function<void()> remove = tela->Contexto.RemoveItem;
        tela->Contexto.RemoveItem = [&] {
            ++chamadas;
            remove();
        };
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            // Answered No first, to show that the wizard stays open and the same button can be
            // pressed again.
            d.expectMessage(kCancela, ui::No, ui::MsgType::Warning);
            clica(a.SpeedButton25);
            EXPECT_TRUE(a.isVisible());
            d.expectMessage(kCancela, ui::Yes);
            clica(a.SpeedButton25);
        });
        // One call per item: 3 calls for three items and none for an empty list.
        EXPECT_EQ(chamadas, itens);
        EXPECT_TRUE(tela->Q_WorkItemPedido->isEmpty());
        EXPECT_FALSE(tela->Contexto.AssistenteConcluido);
    }
}

// ---- The update of the returned order ----

TEST_F(DevolucaoTest, TheUpdateRegistersTheReturnAndItsItemsWithTheirTypeLetter)
{
    // The letter follows the kind, except that the weight-loss mark wins over it: kind 3 gives Q
    // with the mark and B without. The expected items are sorted by product, so adding 601 and
    // then 1 still reads "1/5.000..." first, and lines not returned keep their empty places.
    const struct {
        const char* nome;
        const char* nota;
        int tipo;
        bool quebra;
        std::vector<std::pair<int, double>> itens;
        const char* devolucao;
        int pedido;
        const char* itensPedido;
    } casos[] = {
        {"devolução", "7501", 0, false, {{601, 10}, {1, 5}}, "97501/97501/97501/D/nulo/KORVA_TESTE", 97501,
         "1/5.000/0.00/97501/D;601/10.000/0.00/97501/D;602//0.00//"},
        {"quebra de peso em bonificação", "7501", 3, true, {{602, 2}}, "97501/97501/97501/Q/nulo/KORVA_TESTE", 97501,
         "1//0.00//;601//0.00//;602/2.000/0.00/97501/Q"},
        {"bonificação", "7505", 3, false, {{1, 15}}, "97505/97505/97501/B/nulo/KORVA_TESTE", 97505,
         "1/15.000/0.00/97501/B"},
        {"retorno de bonificação", "7505", 4, false, {}, "97505/97505/97501/B/nulo/KORVA_TESTE", 97505, "1//0.00//"},
        {"refaturamento", "7501", 1, false, {{601, 1}}, "97501/97501/97501/R/nulo/KORVA_TESTE", 97501,
         "1//0.00//;601/1.000/0.00/97501/R;602//0.00//"},
        // Invoiced through the distribution of 97503: its invoice is the one registered.
        {"pedido agrupado", "7502", 0, false, {{601, 20}}, "97502/97503/97501/D/nulo/KORVA_TESTE", 97502,
         "601/20.000/0.00/97501/D"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        recomeca();
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, c.nota, c.tipo, 0, c.itens, c.quebra);
        // An empty list makes preparaDevolucao add every item, so they are taken out again here.
        // This covers an update with no items, where the return is registered and the order's
        // lines stay as they were.
        if (c.itens.empty())
            while (!tela->Q_WorkItemPedido->isEmpty())
                clica(tela->b_remove);
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            atualiza(a, d);
            EXPECT_TRUE(a.atualiza_item);
            EXPECT_FALSE(a.B_GerarPedido->isEnabled());
            // Cancelling is just a short way out of the wizard at this point. The rows written by
            // the update are still there for the checks below.
            d.expectMessage(kCancela, ui::Yes);
            clica(a.SpeedButton25);
        });
        EXPECT_EQ(devolucoes(), QString::fromLatin1(c.devolucao));
        EXPECT_EQ(itensPedido(c.pedido), QString::fromLatin1(c.itensPedido));
        // The context must hold the key of the row just written, which is the highest one because
        // the return was registered last.
        EXPECT_EQ(tela->Contexto.idDevolucaoPedido,
                  scalar(u"SELECT max(id_devolucao_pedido) FROM korva_ven.devolucao_pedido"_s).toDouble());
    }
}

// Order 97502 was invoiced through order 97503, and normally registers as "97502/97503/...". With
// the title's link to 97503 removed, the return has to register its own invoice:
// "97502/97502/...".
TEST_F(DevolucaoTest, TheGroupedInvoiceFallsBackToTheReturnedOneWithoutADistributionTitle)
{
    exec(u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_pedido = NULL"
         " WHERE id_relacionamento_titulo_receber = 97503"_s);
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7502", 0);
    // The returns screen has already marked the order as grouped before the wizard opens, even
    // though the link is missing.
    EXPECT_EQ(tela->Contexto.pedidoAgrupado, 1);
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        motivo(a, "97501");
        clica(a.SpeedButton14);
        atualiza(a, d);
        d.expectMessage(kCancela, ui::Yes);
        clica(a.SpeedButton25);
    });
    // recomeca does not cover this table, so the link is put back by hand, and before the check,
    // so the row is restored whatever the result.
    exec(u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_pedido = 97503"
         " WHERE id_relacionamento_titulo_receber = 97503"_s);
    EXPECT_EQ(devolucoes(), u"97502/97502/97501/D/nulo/KORVA_TESTE"_s);
}

TEST_F(DevolucaoTest, AnAbatementRegistersItsOrderAndDiscountsItsLine)
{
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 8, 0, {{602, 4}});
    // The work table still stands on the line just added, so the discount goes to product 602.
    tela->Q_WorkItemPedido->edit();
    tela->Q_WorkItemPedido->fieldByName(u"DESCONTO"_s).setAsFloat(12.5);
    tela->Q_WorkItemPedido->post();
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        motivo(a, "97501");
        clica(a.SpeedButton14);
        // Kind 8 goes from the reason to page 10, where the order that takes the abatement is
        // typed. SpeedButton39 is enabled only by an order that qualifies, and it leads on to the
        // update.
        digita(a.CurrencyEdit2, u"97504"_s);
        test::UiDriver::press(Qt::Key_Return, a.CurrencyEdit2);
        clica(a.SpeedButton39);
        atualiza(a, d);
        d.expectMessage(kCancela, ui::Yes);
        clica(a.SpeedButton25);
    });
    EXPECT_EQ(devolucoes(), u"97501/97501/97501/O/97504/KORVA_TESTE"_s);
    EXPECT_EQ(itensPedido(97501), u"1//0.00//;601//0.00//;602/4.000/12.50/97501/O"_s);
    // The other order's line for the same product gets the discount, reason and letter but no
    // quantity, because nothing was returned from that order. The quantity of 4 stands on 97501
    // alone.
    EXPECT_EQ(itensPedido(97504), u"602//12.50/97501/O"_s);
}

// A failing item leaves nothing: the retry registers the return once.
TEST_F(DevolucaoTest, AFailingItemStoresNothingAndTheRetryRegistersOnce)
{
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 0, 0, {{601, 10}});
    // A product the order does not have, second in the list.
    db::MemTable& w = *tela->Q_WorkItemPedido;
    // Appended straight to the work table, since the add button can only offer products of the
    // invoice. Item 601 comes first and is valid, so finding its line untouched after the error
    // shows that the whole update was undone.
    w.append();
    w.fieldByName(u"SEQUENCIAL_PRODUTO"_s).setAsFloat(2);
    w.fieldByName(u"QUANTIDADE"_s).setAsFloat(1);
    w.fieldByName(u"DESCONTO"_s).setAsFloat(0);
    w.post();
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        motivo(a, "97501");
        clica(a.SpeedButton14);
        d.expectMessage(kConfirma, ui::Yes);
        d.expectMessage(u"Produto 2 não consta do pedido 97501"_s, ui::Ok, ui::MsgType::Error);
        clica(a.B_GerarPedido);
        // After the failure the step is open again: the update and back buttons are enabled and
        // the forward button is off, so the user can correct the list and retry.
        EXPECT_FALSE(a.atualiza_item);
        EXPECT_FALSE(a.SpeedButton2->isEnabled());
        EXPECT_TRUE(a.SpeedButton1->isEnabled());
        EXPECT_TRUE(a.B_GerarPedido->isEnabled());
        EXPECT_EQ(devolucoes(), QString());
        EXPECT_EQ(itensPedido(97501), u"1//0.00//;601//0.00//;602//0.00//"_s);
        // The bad row is removed so that the retry can succeed. The expected single return at the
        // end shows that the failed attempt left no row of its own.
        ASSERT_TRUE(w.locate(u"SEQUENCIAL_PRODUTO"_s, 2));
        w.remove();
        // "No" changes nothing and keeps the step.
        d.expectMessage(kConfirma, ui::No);
        clica(a.B_GerarPedido);
        EXPECT_TRUE(a.B_GerarPedido->isEnabled());
        atualiza(a, d);
        d.expectMessage(kCancela, ui::Yes);
        clica(a.SpeedButton25);
    });
    EXPECT_EQ(devolucoes(), u"97501/97501/97501/D/nulo/KORVA_TESTE"_s);
    EXPECT_EQ(itensPedido(97501), u"1//0.00//;601/10.000/0.00/97501/D;602//0.00//"_s);
}

// Two returns of one invoiced line: the second may take only what the first
// left of the 50 invoiced; the discounts add up and only that line changes.
TEST_F(DevolucaoTest, ReturnsOfALineNeverExceedWhatTheInvoiceCarried)
{
    // Makes one complete return of product 601 with a new screen and wizard. A null recusa expects
    // success; otherwise it is the error text expected after the confirmation. recomeca is not
    // called between the returns, because each one has to build on what the earlier ones left.
    const auto devolve = [&](double quantidade, double desconto, const char* recusa) {
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, "7501", 0, 0, {{601, quantidade}});
        db::MemTable& w = *tela->Q_WorkItemPedido;
        ASSERT_TRUE(w.locate(u"SEQUENCIAL_PRODUTO"_s, 601));
        w.edit();
        w.fieldByName(u"DESCONTO"_s).setAsFloat(desconto);
        w.post();
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            if (recusa) {
                d.expectMessage(kConfirma, ui::Yes);
                d.expectMessage(QString::fromUtf8(recusa), ui::Ok, ui::MsgType::Error);
                clica(a.B_GerarPedido);
                EXPECT_TRUE(a.B_GerarPedido->isEnabled());
            } else {
                atualiza(a, d);
            }
            d.expectMessage(kCancela, ui::Yes);
            clica(a.SpeedButton25);
        });
        d.verify();
    };
    devolve(30, 10, nullptr);
    EXPECT_EQ(itensPedido(97501), u"1//0.00//;601/30.000/10.00/97501/D;602//0.00//"_s);
    // After 30 of 50, only 20 are left, so 21 is refused. The line stays at 30.000 and 10.00,
    // which shows that the refused discount of 5 was not added either.
    devolve(21, 5, "A quantidade devolvida do produto 601 ultrapassa o que a nota faturou: restam 20 a devolver.");
    EXPECT_EQ(itensPedido(97501), u"1//0.00//;601/30.000/10.00/97501/D;602//0.00//"_s);
    devolve(20, 5, nullptr);
    // Exactly what is left is accepted: 30 + 20 = 50.000, and the discounts add up to 10 + 5 =
    // 15.00.
    EXPECT_EQ(itensPedido(97501), u"1//0.00//;601/50.000/15.00/97501/D;602//0.00//"_s);
}

// ---- The receivable steps ----

TEST_F(DevolucaoTest, TheInstructionScreenGetsTheKindsPresetOnTheRightOrdersTitles)
{
    // The preset depends on more than the kind. Kind 0 gives 97501 for a partial return, 97502 for
    // an integral one and 97503 with the weight-loss mark. The titles are normally those of the
    // returned order, but an abatement lists the other order's title, and the grouped order lists
    // the one of the order it was invoiced through.
    const struct {
        const char* nome;
        const char* nota;
        int tipo;
        int extensao;
        bool quebra;
        const char* instrucao;
        const char* titulos;
    } casos[] = {
        {"devolução parcial", "7501", 0, 0, false, "97501", "97501,97502"},
        {"devolução integral", "7501", 0, 1, false, "97502", "97501,97502"},
        {"quebra de peso", "7501", 0, 0, true, "97503", "97501,97502"},
        {"classificação", "7501", 6, 1, false, "97503", "97501,97502"},
        {"bonificação", "7505", 3, 0, false, "97504", ""},
        {"abatimento em outra venda", "7501", 8, 0, false, "97505", "97504"},
        {"pedido agrupado", "7502", 0, 0, false, "97501", "97503"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        recomeca();
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, c.nota, c.tipo, c.extensao, {}, c.quebra);
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            // Only the abatement has a page between the reason and the update, where the other
            // order must be given.
            if (c.tipo == 8) {
                digita(a.CurrencyEdit2, u"97504"_s);
                test::UiDriver::press(Qt::Key_Return, a.CurrencyEdit2);
                clica(a.SpeedButton39);
            }
            atualiza(a, d);
            clica(a.SpeedButton2);
            d.expectModal([&](QWidget* w) {
                auto* i = qobject_cast<TF_Instrucao_Titulo*>(w);
                // The cast can fail, so the flag is read only when the window is the right one,
                // and the rest of the script is skipped otherwise.
                EXPECT_TRUE(i && i->devolucao);
                if (!i)
                    return 0;
                EXPECT_EQ(i->Edit_Instrucao->text(), QString::fromLatin1(c.instrucao));
                QStringList chaves;
                for (i->Q_Titulo->first(); !i->Q_Titulo->eof(); i->Q_Titulo->next())
                    chaves << i->Q_Titulo->fieldByName(u"Chave"_s).asString();
                // Which titles, not their order: the list has no order of its own.
                chaves.sort();
                EXPECT_EQ(chaves.join(u','), QString::fromLatin1(c.titulos));
                // The search controls are locked so that the user cannot replace the return's
                // titles with others while in this mode.
                for (QWidget* x : std::initializer_list<QWidget*>{i->ComboBox1, i->ComboBox2, i->CheckBox1,
                                                                  i->DBLookupComboBox1, i->B_Pesquisa, i->b_seleciona})
                    EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
                // The totals of the returned items as the screen reads them.
                EXPECT_EQ(i->contextoDevolucao.totalDesconto, tela->Contexto.totalDesconto);
                return 0;
            });
            // The same screen is opened from a different page in each route: page 9 for kind 6,
            // page 5 for kind 8 and page 1 for the others. Each page has its own instruction and
            // cancel buttons, so the cancel below is chosen the same way.
            const char* instrucao = c.tipo == 6 ? "SpeedButton33" : (c.tipo == 8 ? "SpeedButton4" : "B_Instrucao");
            clica(botao(&a, instrucao));
            d.expectMessage(kCancela, ui::Yes);
            clica(botao(&a, c.tipo == 6 ? "SpeedButton36" : (c.tipo == 8 ? "SpeedButton30" : "SpeedButton26")));
        });
    }
}

TEST_F(DevolucaoTest, TheContextTotalsComeFromTheInvoiceLinesForTheReturnedQuantity)
{
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 0, 0, {{601, 10}, {602, 40}});
    // The current row is 602, the last one added. Its discount of 5 is counted apart from the
    // value of the returned goods.
    tela->Q_WorkItemPedido->edit();
    tela->Q_WorkItemPedido->fieldByName(u"DESCONTO"_s).setAsFloat(5);
    tela->Q_WorkItemPedido->post();
    const TContextoDevolucao& c = tela->Contexto;
    // 601: 10 of 50 (2600.00, ST 78.00); 602: all of it (1550.00, ST 46.50).
    EXPECT_DOUBLE_EQ(c.totalDesconto2, 2070.00);
    EXPECT_DOUBLE_EQ(c.totalValorIcmsSt, 62.10);
    EXPECT_DOUBLE_EQ(c.totalDesconto, 2132.10);
    EXPECT_DOUBLE_EQ(c.descontoSobrepreco, 5.00);
    // The item's discount enters this total only: 2132.10 + 5.00 = 2137.10. The value shown on the
    // screen stays at 2132.10.
    EXPECT_DOUBLE_EQ(c.totalGeral, 2137.10);
    EXPECT_DOUBLE_EQ(tela->Edit_ValorDevolucao->Value(), 2132.10);
}

// Each screen's writes are the step's: committed when it closes, rolled back
// when it raises.
TEST_F(DevolucaoTest, TheSettlementStepCommitsWhatItsScreenWroteOrNothing)
{
    // The first run lets the settlement screen close normally, the second makes it throw.
    // Everything else is the same, so the stored remark alone tells a commit from a rollback.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        recomeca();
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, "7501", 0, 1);
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            atualiza(a, d);
            // Pages 2 and 3 follow only page 8 of an integral "Devolução", which
            // no button of that kind leads to: the page is set as its forward
            // button finds it.
            a.Notebook1->setCurrentIndex(8);
            clica(a.SpeedButton23);
            EXPECT_EQ(a.Pagina(), 2);
            // The way on to the settlement page is closed until the instruction screen has been
            // shown.
            EXPECT_FALSE(a.SpeedButton7->isEnabled());
            d.expectModal([](QWidget* w) {
                auto* i = qobject_cast<TF_Instrucao_Titulo*>(w);
                EXPECT_TRUE(i && i->Edit_Instrucao->text() == u"97502"_s);
                return 0;
            });
            clica(a.SpeedButton6);
            EXPECT_FALSE(a.SpeedButton9->isEnabled());
            clica(a.SpeedButton7);
            EXPECT_EQ(a.Pagina(), 3);
            d.expectModal([&](QWidget* w) {
                auto* r = qobject_cast<TF_Recebimento_Titulo*>(w);
                EXPECT_TRUE(r);
                if (!r)
                    return 0;
                // The screen must know both that it serves a return and that the return is
                // integral. Its client and filters are filled in by the wizard and locked.
                EXPECT_TRUE(r->devolucao);
                EXPECT_TRUE(r->devolucao_integral);
                EXPECT_EQ(r->Edit2->text(), u"4"_s);
                EXPECT_EQ(r->Label_Nome->text(), u"Churrascaria Fogo Bravo Ltda"_s);
                for (QWidget* x : std::initializer_list<QWidget*>{r->DBLookupComboBox1, r->DBLookupComboBox2,
                                                                  r->DataBase, r->ComboBox1, r->Edit2, r->Edit_Mes,
                                                                  r->b_cliente})
                    EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
                // The screen writes inside the step's transaction.
                EXPECT_TRUE(db::Session::defaultSession()->inTransaction());
                // Takes the place of a real settlement: a single change on title 97501 that is
                // easy to look for afterwards. It uses the default session, so it belongs to the
                // transaction that the step has opened.
                db::Session::defaultSession()->exec(
                    u"UPDATE korva_fin.titulo_receber SET observacao = 'baixa da devolução'"
                    " WHERE sequencial_titulo_receber = 97501"_s);
                // Leaves the modal callback as an exception from the screen would. The step has to
                // roll back, and the text must still reach the exception handler.
                if (falha)
                    throw std::runtime_error("falha da liquidação");
                return 0;
            });
            clica(a.B_BaixaTitulo);
            // The transaction must be closed in both runs. One left open would take the following
            // statements into it.
            EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
            // The same in both runs: the wizard can be finished from here even when the settlement
            // failed.
            EXPECT_TRUE(a.SpeedButton10->isEnabled());
            EXPECT_FALSE(a.SpeedButton12->isEnabled());
            clica(a.SpeedButton10);
        });
        EXPECT_EQ(scalar(u"SELECT coalesce(observacao, '-') FROM korva_fin.titulo_receber"
                         " WHERE sequencial_titulo_receber = 97501"_s),
                  falha ? u"-"_s : u"baixa da devolução"_s);
        // The error is expected in the second run, so it is compared and then cleared; otherwise
        // TearDown would report it as a failure.
        EXPECT_EQ(erros, falha ? QStringList{u"falha da liquidação"_s} : QStringList{});
        erros.clear();
        // The remark is outside what recomeca restores, so it is cleared here before the next run
        // reads it.
        exec(u"UPDATE korva_fin.titulo_receber SET observacao = NULL WHERE sequencial_titulo_receber = 97501"_s);
    }
}

TEST_F(DevolucaoTest, TheReceivableStepOpensANewTitleInReturnsMode)
{
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 4);
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        EXPECT_FALSE(a.titulo_devolucao);
        motivo(a, "97501");
        clica(a.SpeedButton14);
        atualiza(a, d);
        clica(a.SpeedButton2);
        // The instruction screen is accepted without looking at it, since it only has to be shown
        // to enable SpeedButton3, which leads to page 7.
        d.expectModal([](QWidget*) { return 0; });
        clica(a.B_Instrucao);
        clica(a.SpeedButton3);
        d.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            EXPECT_TRUE(t) << w->metaObject()->className();
            // The detail screen is opened through the receivables screen, so that screen's global
            // must exist and be in returns mode while the detail is shown.
            EXPECT_TRUE(F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->TituloDevolucao);
            // If the cast failed, Inactive is compared instead, so the check fails without using a
            // null pointer.
            EXPECT_EQ(t ? t->MainTable->state() : db::DatasetState::Inactive, db::DatasetState::Insert);
            return 0;
        });
        clica(a.SpeedButton20);
        // The detail was left without saving, yet the step is marked as done and SpeedButton18,
        // which finishes the wizard, is enabled.
        EXPECT_TRUE(a.titulo_devolucao);
        EXPECT_TRUE(a.SpeedButton18->isEnabled());
        clica(a.SpeedButton18);
    });
    EXPECT_TRUE(tela->Contexto.AssistenteConcluido);
}

// ---- The payable steps ----

TEST_F(DevolucaoTest, ThePayableStepLaunchesTheReturnsTitleAndLinksItOnlyWhenSaved)
{
    // Every page that can launch the payable title is run twice, saved and cancelled. After a save
    // the page's launch button either goes off or turns into "&Concluir", so a second title cannot
    // be launched. An empty avancar means that the page has no caption to compare.
    const struct {
        const char* nome;
        int tipo;
        int pagina;
        bool grava;
        std::vector<const char*> ligados;
        std::vector<const char*> desligados;
        const char* avancar;
    } casos[] = {
        {"página 0 gravado", 7, 0, true, {"SpeedButton2"}, {"SpeedButton1", "SpeedButton25", "B_GerarPedido"}, "&Concluir"},
        {"página 0 cancelado", 7, 0, false, {"SpeedButton2", "SpeedButton1", "SpeedButton25"}, {"B_GerarPedido"},
         "&Avançar"},
        {"página 9 gravado", 6, 9, true, {"SpeedButton34"}, {"SpeedButton35", "SpeedButton33"}, ""},
        {"página 9 cancelado", 6, 9, false, {"SpeedButton34", "SpeedButton35"}, {"SpeedButton33"}, ""},
        {"página 11 gravado", 1, 11, true, {"SpeedButton42", "SpeedButton44"}, {"SpeedButton43"}, "&Concluir"},
        {"página 11 cancelado", 1, 11, false, {"SpeedButton42", "SpeedButton43", "SpeedButton44"}, {}, "&Avançar"},
    };
    // The test user may launch duplicates.
    exec(u"INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
         " VALUES (96, upper(session_user)) ON CONFLICT DO NOTHING"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        recomeca();
        test::ScriptedDialogs d;
        auto tela = abreTela();
        preparaDevolucao(*tela, "7501", c.tipo, 0, {{601, 5}});
        assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
            motivo(a, "97501");
            clica(a.SpeedButton14);
            atualiza(a, d);
            // One script serves the three pages, because the same title screen opens with the same
            // values and only the button that opens it differs.
            const auto detalhe = [&](QWidget* w) {
                auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
                EXPECT_TRUE(t) << w->metaObject()->className();
                if (!t)
                    return 0;
                db::Query& q = *t->MainTable;
                EXPECT_EQ(q.state(), db::DatasetState::Insert);
                EXPECT_EQ(q.fieldByName(u"CODIGO_EMPRESA"_s).asInteger(), 1);
                EXPECT_EQ(q.fieldByName(u"CODIGO_FORNECEDOR"_s).asInteger(), 97501);
                // 5 of 50 of 2600.00 with its ICMS-ST.
                EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR"_s).asFloat(), 267.80);
                EXPECT_EQ(q.fieldByName(u"DATA_EMISSAO"_s).asDateTime().date(), QDate(2026, 12, 16));
                if (c.grava) {
                    digita(qobject_cast<QLineEdit*>(porCampo(t, u"NUMERO_TITULO"_s)), u"DEV-7501"_s);
                    digita(qobject_cast<QLineEdit*>(porCampo(t, u"DATA_VENCIMENTO_ORIGINAL"_s)), u"15/01/2027"_s);
                    clica(t->B_Grava);
                } else {
                    // Leaving without saving raises the question because the screen opens with a
                    // record in insertion. Answered No, the title is discarded and the wizard must
                    // not count it as launched.
                    d.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                    clica(t->B_Sair);
                }
                return 0;
            };
            // On page 0 SpeedButton2 itself opens the title. On page 9 a separate button does. On
            // page 11 the second option has to be chosen first, since SpeedButton42 with the
            // option left as it opens goes to page 1 instead.
            if (c.pagina == 0) {
                d.expectModal(detalhe);
                clica(a.SpeedButton2);
            } else if (c.pagina == 9) {
                clica(a.SpeedButton2);
                d.expectModal(detalhe);
                clica(a.SpeedButton37);
            } else {
                clica(a.SpeedButton2);
                entradaPedido(a, d);
                clica(a.b_Pedido);
                clica(a.SpeedButton15);
                clica(a.SpeedButton23);
                opcao(a.cxRadioGroup1, 1);
                d.expectModal(detalhe);
                clica(a.SpeedButton42);
            }
            EXPECT_EQ(a.Pagina(), c.pagina);
            // Stays zero unless the title was really saved, so it tells the wizard whether there
            // is a title to link.
            EXPECT_EQ(a.gerou_titulo != 0, c.grava);
            for (const char* b : c.ligados)
                EXPECT_TRUE(botao(&a, b)->isEnabled()) << b;
            for (const char* b : c.desligados)
                EXPECT_FALSE(botao(&a, b)->isEnabled()) << b;
            if (*c.avancar) {
                EXPECT_EQ(botao(&a, c.pagina == 0 ? "SpeedButton2" : "SpeedButton42")->text(),
                          QString::fromUtf8(c.avancar));
            }
            // A saved title lets the wizard be finished from its own page. The cancelled runs
            // leave through the page's cancel button and its question, so they must not count as
            // concluded.
            if (c.grava) {
                clica(botao(&a, c.pagina == 0 ? "SpeedButton2" : (c.pagina == 9 ? "SpeedButton34" : "SpeedButton42")));
            } else {
                d.expectMessage(kCancela, ui::Yes);
                clica(botao(&a, c.pagina == 0 ? "SpeedButton25" : (c.pagina == 9 ? "SpeedButton36" : "SpeedButton44")));
            }
        });
        EXPECT_EQ(tela->Contexto.AssistenteConcluido, c.grava);
        // The joins give a row only when the link points to both an existing return and an
        // existing title. With nothing linked the result is NULL, compared as an empty QString.
        EXPECT_EQ(scalar(u"SELECT concat_ws('/', t.codigo_empresa, t.codigo_fornecedor, t.valor,"
                         " to_char(t.data_emissao, 'DD/MM/YYYY'))"
                         " FROM korva_ven.devolucao_pedido_pagar l"
                         " JOIN korva_ven.devolucao_pedido p ON p.id_devolucao_pedido = l.id_devolucao_pedido"
                         " JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar"_s),
                  c.grava ? u"1/97501/267.80/16/12/2026"_s : QString());
        // Counts by number and not through the link, so a title saved but left unlinked would also
        // be noticed.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_pagar WHERE numero_titulo = 'DEV-7501'"_s),
                  c.grava ? u"1"_s : u"0"_s);
        exec(u"WITH l AS (DELETE FROM korva_ven.devolucao_pedido_pagar RETURNING sequencial_titulo_pagar)"
             " DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM l);"
             "DELETE FROM korva_ven.devolucao_pedido;"
             "UPDATE korva_ven.item_pedido SET quantidade_devolvida = NULL, desconto = 0,"
             " codigo_motivo_devolucao = NULL, tipo_devolucao = NULL WHERE sequencial_pedido BETWEEN 97501 AND 97505"_s);
    }
}


// The returns' new payable title closed with "Sim" while its due date falls
// short of the company's minimum term: it is saved and held back with the
// term's message; the date typed again, a second "Sim" saves it over the
// screen's own first save (no conflict, not a second title) and closes.
TEST_F(DevolucaoTest, TheReturnsTitleHeldBackByTheTermIsSavedOnceWithTheSecondYes)
{
    exec(u"INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
         " VALUES (96, upper(session_user)) ON CONFLICT DO NOTHING"_s);
    // The update would change nothing if the company had no parameter row, so one is inserted
    // first when it is missing.
    ownerExec(u"INSERT INTO korva_fin.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS"
              " (SELECT 1 FROM korva_fin.parametros WHERE codigo_empresa = 1);"
              "UPDATE korva_fin.parametros SET dias_minimo_vencimento = 60 WHERE codigo_empresa = 1"_s);
    // Runs however the test ends, so the 60-day term cannot stay behind and hold back the titles
    // of other tests.
    const auto semPrazo = qScopeGuard([] {
        ownerExec(u"UPDATE korva_fin.parametros SET dias_minimo_vencimento = NULL WHERE codigo_empresa = 1"_s);
    });
    recomeca();
    test::ScriptedDialogs d;
    auto tela = abreTela();
    preparaDevolucao(*tela, "7501", 7, 0, {{601, 5}});
    assistente(*tela, d, [&](TF_DevolucaoMercadoriaAssistente& a) {
        motivo(a, "97501");
        clica(a.SpeedButton14);
        atualiza(a, d);
        d.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(t) << w->metaObject()->className();
            if (!t)
                return 0;
            digita(qobject_cast<QLineEdit*>(porCampo(t, u"NUMERO_TITULO"_s)), u"DEV-7501"_s);
            // 15/01/2027 is 30 days after the fixed date of 16/12/2026, short of the 60 required.
            digita(qobject_cast<QLineEdit*>(porCampo(t, u"DATA_VENCIMENTO_ORIGINAL"_s)), u"15/01/2027"_s);
            // Both messages come from the one click on B_Sair: the question first, then the term's
            // message, after which the screen stays open.
            d.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes);
            d.expectMessage(u"O prazo de vencimento deve ser maior que 60 dias!"_s, ui::Ok, ui::MsgType::Information);
            clica(t->B_Sair);
            EXPECT_TRUE(t->isVisible());
            // The new date goes to the current due date, not to the original one typed before.
            // 20/02/2027 is 66 days after the fixed date, so the second Yes passes the term and
            // closes the screen.
            digita(qobject_cast<QLineEdit*>(porCampo(t, u"DATA_VENCIMENTO"_s)), u"20/02/2027"_s);
            d.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes);
            clica(t->B_Sair);
            EXPECT_FALSE(t->isVisible());
            return 0;
        });
        // The first click opens the title and comes back with it saved. The same button then reads
        // "&Concluir", and the second click finishes the wizard.
        clica(a.SpeedButton2);
        EXPECT_NE(a.gerou_titulo, 0);
        EXPECT_EQ(a.SpeedButton2->text(), u"&Concluir"_s);
        clica(a.SpeedButton2);
    });
    EXPECT_TRUE(tela->Contexto.AssistenteConcluido);
    // One link with the corrected date shows that the second save updated the title and that the
    // wizard linked it once.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', t.numero_titulo, to_char(t.data_vencimento, 'DD/MM/YYYY')), ',')"
                     " FROM korva_ven.devolucao_pedido_pagar l"
                     " JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar"_s),
              u"DEV-7501/20/02/2027"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_pagar WHERE numero_titulo = 'DEV-7501'"_s), u"1"_s);
    exec(u"WITH l AS (DELETE FROM korva_ven.devolucao_pedido_pagar RETURNING sequencial_titulo_pagar)"
         " DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM l);"
         "DELETE FROM korva_ven.devolucao_pedido;"
         "UPDATE korva_ven.item_pedido SET quantidade_devolvida = NULL, desconto = 0,"
         " codigo_motivo_devolucao = NULL, tipo_devolucao = NULL WHERE sequencial_pedido BETWEEN 97501 AND 97505"_s);
}
} // namespace devolucao_teste
