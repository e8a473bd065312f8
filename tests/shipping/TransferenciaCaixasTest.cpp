// Shipped boxes moved between orders on the real server: the screen's order
// and item checks, its moves by the four buttons with the label control, and
// the invoice cancellation's entry points with their undo.
#include "framework/NumEdit.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "shipping/devolucao/U_DevolucaoExportacaoProdutosManual.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QColor>
#include <QLabel>
#include <QScopeGuard>

#include <functional>

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace transferencia_caixas_teste {

using Tela = expedicao::TF_ExportacaoProdutosExpedidos;

// Asked by the buttons that move the ticked boxes. The text must match the screen's word for word,
// as the scripted dialogs are given it literally.
const QString kPergunta =
    u"Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"_s;
// Asked instead by the ">>" button, which moves the whole list and needs no ticks.
const QString kPerguntaTodas =
    u"Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"_s;

// Orders 10510 (A, open), 10520 (B, open), 10530 (cancelled), 10540
// (invoiced); products 10501 (composed of 10502, itself of 10503), 10504
// plain, 10505 plain and missing from B; boxes 105xx.
class TransferenciaCaixasTest : public test::DbTest {
protected:
    // The demo data is loaded once for the suite; the rows that the tests change are rebuilt in
    // SetUp.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(u"2026-12-17 10:00:00"_s);
    }

    // Gives each test the same orders and boxes, whatever the previous one moved, and catches the
    // errors the screens raise.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        // Silent aborts are dropped, since the screen has already told the user why it stopped.
        // Other exceptions end up as text in erros, which most tests expect to be empty at the
        // end.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        // Rows that point to others are deleted before the rows they point to, and the inserts run
        // the other way round. Boxes are deleted by their own id, so one that a test moved to
        // another order goes too. Category 30 gets its flag back to 0 because one test sets it to
        // 1. Order A starts with five boxes: T10551 on item 10511, T10552 and T10555 on 10512,
        // T10553 and T10554 on 10513. Order B starts with none.
        ownerExec(u"DELETE FROM korva_ven.controle_etiqueta WHERE numero_caixa LIKE 'T105%';"
                  "DELETE FROM korva_ven.consistencia_item_recepcao WHERE numero_caixa LIKE 'T105%';"
                  "DELETE FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 10500 AND 10599;"
                  "DELETE FROM korva_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 10500 AND 10599;"
                  "DELETE FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 10500 AND 10599;"
                  "DELETE FROM korva_ven.composicao WHERE sequencial_produto BETWEEN 10500 AND 10599;"
                  "DELETE FROM korva_ven.grupo_produto WHERE id_grupo_produto BETWEEN 10500 AND 10599;"
                  "DELETE FROM korva_ven.produto WHERE sequencial_produto BETWEEN 10500 AND 10599;"
                  "UPDATE korva_ven.categoria_pedido SET gera_consistencia_entrada = 0"
                  " WHERE sequencial_categoria_pedido = 30;"
                  "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES"
                  " (10501, '10501', 'Kit churrasco'), (10502, '10502', 'Kit traseiro'), (10503, '10503', 'Picanha'),"
                  " (10504, '10504', 'Alcatra'), (10505, '10505', 'Maminha');"
                  "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES"
                  " (10501, 10502), (10502, 10503);"
                  "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente,"
                  " sequencial_categoria_pedido) VALUES (10510, 3, 'A', 13, 30), (10520, 3, 'A', 13, 30),"
                  " (10530, 3, 'C', 13, 30), (10540, 3, 'F', 13, 30);"
                  "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " quantidade) VALUES (10511, 10510, 10503, 2), (10512, 10510, 10504, 2), (10513, 10510, 10505, 2),"
                  " (10521, 10520, 10501, 2), (10522, 10520, 10504, 1), (10523, 10520, 10504, 1),"
                  " (10541, 10540, 10504, 1);"
                  "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                  " sequencial_produto, numero_caixa, peso, quantidade, peso_embalagem) VALUES"
                  " (10551, 10511, 10503, 'T10551', 10, 1, 0.5), (10552, 10512, 10504, 'T10552', 12, 1, 0.5),"
                  " (10553, 10513, 10505, 'T10553', 9, 1, 0.5), (10554, 10513, 10505, 'T10554', 8, 1, 0.5),"
                  " (10555, 10512, 10504, 'T10555', 11, 1, 0.5), (10556, 10541, 10504, 'T10556', 7, 1, 0.5);"_s);
    }

    // verify runs while the scripted dialogs still exist. The exception handler captures this
    // fixture, so it must be removed before the fixture goes away.
    void TearDown() override
    {
        m_dialogos->verify();
        m_dialogos.reset();
        ui::setExceptionHandler({});
        DbTest::TearDown();
    }

    // Where each box of the list is, as "box:item".
    QString caixas(const QString& lista = u"10551, 10552, 10553, 10554, 10555"_s)
    {
        // The ids go into the IN list as text, and sorting by box number makes the result
        // comparable as one string. Untouched, the default list starts "T10551:10511
        // T10552:10512".
        return scalar(u"SELECT string_agg(numero_caixa || ':' || sequencial_item_pedido, ' ' ORDER BY numero_caixa)"
                      " FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote IN (%1)"_s.arg(lista));
    }
    QString controles()
    {
        // One entry per control row, as "box:origin>destination". The id as second sort key gives
        // two rows of one box a fixed order, so a duplicate would show up. With no rows string_agg
        // yields NULL, which the tests compare with an empty QString.
        return scalar(u"SELECT string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' ||"
                      " sequencial_pedido_destino, ' ' ORDER BY numero_caixa, id_controle_etiqueta)"
                      " FROM korva_ven.controle_etiqueta WHERE numero_caixa LIKE 'T105%'"_s);
    }

    // The screen with both orders typed and left, and both item fields.
    void carrega(Tela& t, double origem, double destino, double itemOrigem = 0, double itemDestino = 0)
    {
        // The fields are left in the order a user would fill them, each order before its item. An
        // item of 0 means the whole order. Items are typed by product number, such as 10504, not
        // by the number of the order item row.
        for (const auto& par : {std::pair{t.nedtPedOrigem, origem}, std::pair{t.Edt_ItemOrigem, itemOrigem},
                                std::pair{t.nedtPedDestino, destino}, std::pair{t.Edt_ItemDestino, itemDestino}}) {
            TNumEdit* campo = par.first;
            campo->SetValue(par.second);
            // The guard keeps a check that aborts from leaving the loop, so the remaining fields
            // are still filled and left.
            ui::guard([campo] { campo->onExit(campo); });
        }
    }
    // Ticks the boxes on the grid, as Ctrl+click does.
    static void marca(ui::DBGrid* grade, const QStringList& caixas)
    {
        // Works on the dataset behind the grid: locate makes the box the current row, and only
        // then can that row be selected. Selections add up from box to box.
        db::Dataset& q = *grade->dataSource()->dataset();
        for (const QString& c : caixas) {
            // A failed ASSERT leaves only this helper, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(q.locate(u"NUMERO_CAIXA"_s, c)) << c.toStdString();
            grade->setCurrentRowSelected(true);
        }
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    // Texts of the exceptions that were not silent aborts, in the order they were raised.
    QStringList erros;
};

// Runs the exit checks of the order and item fields as a table, with a new screen for each case.
// The invoiced origin appears three times: refused as it stands, accepted under either the
// cancellation or the returns flag. A cancelled destination stays refused even during a
// cancellation.
TEST_F(TransferenciaCaixasTest, OrderAndItemChecksRefuseWhatCannotMove)
{
    struct Caso {
        const char* nome;
        double origem, destino;
        double itemOrigem; // -1: the destination is checked instead; -2: neither
        bool cancelamento;
        const char* mensagem; // nullptr: accepted
        bool devolucao = false;
    };
    // A refused case expects exactly one message, so the fields before the faulty one must pass.
    // In "both zero" the origin 0 is accepted without a word, and the complaint about equal orders
    // comes when the destination 0 is left.
    const Caso casos[] = {
        {"unknown origin", 10599, 0, -2, false, "Pedido Inexistente ou já Faturado!"},
        {"invoiced origin", 10540, 0, -2, false, "Pedido Inexistente ou já Faturado!"},
        {"invoiced origin, cancellation", 10540, 10520, -1, true, nullptr},
        {"invoiced origin, returns wizard", 10540, 10520, -1, false, nullptr, true},
        {"cancelled destination", 10510, 10530, -1, false, "Pedido Inexistente, Cancelado ou já Faturado!"},
        {"cancelled destination, cancellation", 10510, 10530, -1, true,
         "Pedido Inexistente, Cancelado ou já Faturado!"},
        {"invoiced destination", 10510, 10540, -1, false, "Pedido Inexistente, Cancelado ou já Faturado!"},
        {"equal orders", 10510, 10510, -1, false, "Pedido de Origem e Destino iguais, verifique!"},
        {"both zero", 0, 0, -1, false, "Pedido de Origem e Destino iguais, verifique!"},
        {"unknown item", 10510, 0, 10599, false, "Item Pedido inexistente!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Tela t;
        // Both flags are set before any field is left, because the exit checks depend on them.
        t.executandoCancelamentoNFe = c.cancelamento;
        t.executandoDevolucao = c.devolucao;
        if (c.mensagem)
            m_dialogos->expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        t.nedtPedOrigem->SetValue(c.origem);
        ui::guard([&] { t.nedtPedOrigemExit(t.nedtPedOrigem); });
        if (c.itemOrigem >= 0) {
            t.Edt_ItemOrigem->SetValue(c.itemOrigem);
            ui::guard([&] { t.Edt_ItemOrigemExit(t.Edt_ItemOrigem); });
        } else if (c.itemOrigem == -1) {
            t.nedtPedDestino->SetValue(c.destino);
            ui::guard([&] { t.nedtPedDestinoExit(t.nedtPedDestino); });
        }
        // Verifying inside the loop ties a message that never came to the case named in the trace.
        m_dialogos->verify();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// An origin with composed or similar products is refused as a whole order but accepted for a
// single product. The two reasons are set up one after the other, so each message has just one
// possible cause.
TEST_F(TransferenciaCaixasTest, ComposedOrSimilarOriginsMoveOnlyItemByItem)
{
    const QString composto = u"O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"_s;
    const QString similar = u"O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"_s;
    // Product 10503 is in box T10551 on item 10511, so this flag alone makes order A a composed
    // one.
    ownerExec(u"UPDATE korva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 10503"_s);
    {
        Tela t;
        m_dialogos->expectMessage(composto, ui::Ok, ui::MsgType::Error);
        carrega(t, 10510, 10520);
        EXPECT_FALSE(t.Q_Origem->active());
        // One product is accepted.
        t.Edt_ItemOrigem->SetValue(10504);
        ui::guard([&] { t.Edt_ItemOrigemExit(t.Edt_ItemOrigem); });
        // T10552 and T10555 are the two alcatra boxes of order A.
        EXPECT_EQ(t.Q_Origem->recordCount(), 2);
        EXPECT_EQ(t.lb_ItemOrigem->text(), u"Alcatra"_s);
    }
    // The composition flag is cleared first. The new group row then names 10505, the product of
    // item 10513, as a substituted one, which makes order A a similar one.
    ownerExec(u"UPDATE korva_ven.produto SET romaneio_composicao = 0 WHERE sequencial_produto = 10503;"
              "INSERT INTO korva_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido)"
              " VALUES (10590, 10599, 10505)"_s);
    {
        Tela t;
        m_dialogos->expectMessage(similar, ui::Ok, ui::MsgType::Error);
        carrega(t, 10510, 10520);
        EXPECT_FALSE(t.Q_Origem->active());
    }
    // A destination without the product is still accepted.
    ownerExec(u"DELETE FROM korva_ven.grupo_produto WHERE id_grupo_produto = 10590"_s);
    Tela t;
    carrega(t, 10510, 10520, 10505, 10505);
    EXPECT_EQ(t.Lb_ItemDestino->text(), QString());
    // 0 stands for no target item: product 10505 has none on order B. The destination list opens
    // all the same.
    EXPECT_EQ(t.nSeqItemPedidoDestino, 0);
    EXPECT_TRUE(t.Q_Destino->active());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Follows the same boxes through three moves: ticked ones from A to B, one back to A, then all of
// A. Each step starts from the state the previous one left, so their order matters.
TEST_F(TransferenciaCaixasTest, MovesFollowTheTargetItemsAndKeepTheLabelControl)
{
    // With the category flag on, the three rows show three outcomes. T10551 moves and its row
    // changes from 10510 to 10520. T10553 stays on A and its row is deleted. T10554 also stays,
    // but its row was already under 10520 and is kept.
    ownerExec(u"UPDATE korva_ven.categoria_pedido SET gera_consistencia_entrada = 1 WHERE sequencial_categoria_pedido = 30;"
              "INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido,"
              " numero_caixa) VALUES (10551, 10510, 'T10551'), (10553, 10510, 'T10553'), (10554, 10520, 'T10554')"_s);
    Tela t;
    carrega(t, 10510, 10520);
    ASSERT_EQ(t.Q_Origem->recordCount(), 5);
    ASSERT_TRUE(t.btnOrigemDestino->isEnabled());
    // The component's component goes to the kit, the alcatra to its first
    // item; maminha is missing from B and named once.
    ASSERT_NO_FATAL_FAILURE(marca(t.cxGridOrigem, {u"T10551"_s, u"T10552"_s, u"T10553"_s, u"T10554"_s}));
    m_dialogos->expectMessage(kPergunta, ui::Yes);
    // T10553 and T10554 hold the same product, hence the single line. The product code is padded
    // with zeros to eight digits, and a carriage return separates it from the sentence.
    m_dialogos->expectMessage(u"Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                              "transferidos.\r00010505 - Maminha"_s,
                              ui::Ok, ui::MsgType::Information);
    t.btnOrigemDestino->click();
    // T10551 holds 10503, which is a part of 10502, itself a part of 10501, the product of item
    // 10521. The match therefore goes down two levels of composition.
    EXPECT_EQ(caixas(), u"T10551:10521 T10552:10522 T10553:10513 T10554:10513 T10555:10512"_s);
    // Moved boxes carry their control beside the missing one.
    EXPECT_EQ(controles(), u"T10551:10510>10520 T10552:10510>10520"_s);
    // A moved box's consistency follows it; the source's category drops
    // what is left on the source order.
    EXPECT_EQ(scalar(u"SELECT string_agg(numero_caixa || ':' || sequencial_pedido, ' ' ORDER BY numero_caixa)"
                     " FROM korva_ven.consistencia_item_recepcao WHERE numero_caixa LIKE 'T105%'"_s),
              u"T10551:10520 T10554:10520"_s);
    // Source and target items recount their boxes; only the target ones are shipped.
    EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_item_pedido || ':' || coalesce(quantidade_expedido, -1) || '/' ||"
                     " coalesce(expedido, 0), ' ' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido"
                     " WHERE sequencial_item_pedido IN (10511, 10512, 10521, 10522)"_s),
              u"10511:0.000/0 10512:1.000/0 10521:1.000/1 10522:1.000/1"_s);
    // The screen reloads both lists after the run: five boxes less the two moved leave three on
    // the origin side.
    EXPECT_EQ(t.Q_Origem->recordCount(), 3);
    EXPECT_EQ(t.Q_Destino->recordCount(), 2);

    // Back from B to A deletes the control row and writes none.
    ASSERT_NO_FATAL_FAILURE(marca(t.cxGridDestino, {u"T10552"_s}));
    m_dialogos->expectMessage(kPergunta, ui::Yes);
    t.btnDestinoOrigem->click();
    // The way back also matches by product: alcatra finds item 10512 on order A, where the box
    // came from.
    EXPECT_EQ(caixas(u"10552"_s), u"T10552:10512"_s);
    EXPECT_EQ(controles(), u"T10551:10510>10520"_s);

    // All of A by ">>": each moved box gets its row, the maminha stays.
    m_dialogos->expectMessage(kPerguntaTodas, ui::Yes);
    m_dialogos->expectMessage(u"Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                              "transferidos.\r00010505 - Maminha"_s,
                              ui::Ok, ui::MsgType::Information);
    t.btnOrigemDestinoTodos->click();
    // T10555 joins T10552 on item 10522, although that item orders a quantity of 1 and 10523 holds
    // the same product. The ordered quantity does not limit a target item.
    EXPECT_EQ(caixas(), u"T10551:10521 T10552:10522 T10553:10513 T10554:10513 T10555:10522"_s);
    // T10552 has a control row again, written anew after the way back had deleted the first one.
    EXPECT_EQ(controles(), u"T10551:10510>10520 T10552:10510>10520 T10555:10510>10520"_s);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Covers two decisions made when the button is pressed: which of several matching items takes the
// box, and whether boxes may leave an invoiced order.
TEST_F(TransferenciaCaixasTest, AChosenTargetItemTakesTheBoxAndAnInvoicedSourceIsRefused)
{
    {
        Tela t;
        carrega(t, 10510, 10520, 10504, 10504);
        // Set after carrega, since leaving the destination item field works on this value too.
        // Product 10504 has the items 10522 and 10523 on order B; without a choice the first would
        // take the box.
        t.nSeqItemPedidoDestino = 10523;
        ASSERT_NO_FATAL_FAILURE(marca(t.cxGridOrigem, {u"T10552"_s}));
        m_dialogos->expectMessage(kPergunta, ui::Yes);
        t.btnOrigemDestino->click();
        EXPECT_EQ(caixas(u"10552"_s), u"T10552:10523"_s);
    }
    struct Caso {
        const char* nome;
        bool devolucao, cancelamento, recusa;
    };
    // Either flag alone is enough to lift the refusal; only the plain screen keeps it.
    for (const Caso& c : {Caso{"plain", false, false, true}, Caso{"wizard", true, false, false},
                          Caso{"cancellation", false, true, false}}) {
        SCOPED_TRACE(c.nome);
        // An accepted case moves T10556 to order B, so the box goes back to the invoiced order
        // before each case.
        ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 10541 WHERE id_item_pedido_lote = 10556"_s);
        Tela t;
        t.executandoDevolucao = c.devolucao;
        t.executandoCancelamentoNFe = true; // an invoiced origin is only found so
        carrega(t, 10540, 10520);
        // From here on the flag has the case's own value, so the button's check is tested and not
        // the one on the origin field.
        t.executandoCancelamentoNFe = c.cancelamento;
        ASSERT_NO_FATAL_FAILURE(marca(t.cxGridOrigem, {u"T10556"_s}));
        // The question comes first even in the refused case; the refusal follows the Yes.
        m_dialogos->expectMessage(kPergunta, ui::Yes);
        if (c.recusa)
            m_dialogos->expectMessage(u"Não é permitido exportar caixas de Pedidos já Faturados!"_s, ui::Ok,
                                      ui::MsgType::Error);
        ui::guard([&] { t.btnOrigemDestino->click(); });
        // Refused, the box is still on item 10541; accepted, it goes to 10522, the first alcatra
        // item of order B.
        EXPECT_EQ(caixas(u"10556"_s), c.recusa ? u"T10556:10541"_s : u"T10556:10522"_s);
        m_dialogos->verify();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Two users listed the same box; the second one's move finds it gone.
TEST_F(TransferenciaCaixasTest, ABoxTakenMeanwhileFailsTheWholeRun)
{
    Tela t;
    carrega(t, 10510, 10520);
    // T10555 is still free when the button is pressed. It is ticked too, to show that one lost box
    // holds back the others.
    ASSERT_NO_FATAL_FAILURE(marca(t.cxGridOrigem, {u"T10555"_s, u"T10552"_s}));
    // The other user moves 10552 first.
    ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 10523 WHERE id_item_pedido_lote = 10552"_s);
    m_dialogos->expectMessage(kPergunta, ui::Yes);
    t.btnOrigemDestino->click();
    // Unlike the refusals shown as messages, this one is an exception that reaches the handler.
    // The ASSERT protects the access to erros[0] below.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(u"A caixa T10552 foi transferida por outro usuário"_s)) << erros[0].toStdString();
    // T10552 stays where the other user put it, and T10555 has not left item 10512.
    EXPECT_EQ(caixas(u"10552, 10555"_s), u"T10552:10523 T10555:10512"_s);
    EXPECT_EQ(controles(), QString());
    // The failed run must also end its transaction, or the session's next work would still be
    // inside it.
    EXPECT_FALSE(session().inTransaction());
}

// Two users, each with the screen on a connection of their own, listed the
// same box: the first one's move takes it, the second one's whole run fails
// naming it and keeps nothing, also the box it had moved before.
TEST_F(TransferenciaCaixasTest, TwoScreensOnTwoConnectionsMoveOneBoxOnce)
{
    // Declared before the session that uses it: attach receives only the raw pointer, so the
    // connection has to live longer than the session.
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    // Runs a piece of work with the second session as the default one. The scope guard puts the
    // first session back even if the work throws; otherwise later steps would silently run on the
    // wrong connection.
    const auto naSegunda = [&](const std::function<void()>& trabalho) {
        db::Session::setDefaultSession(&segunda);
        const auto volta = qScopeGuard([this] { db::Session::setDefaultSession(&session()); });
        trabalho();
    };
    Tela primeira;
    carrega(primeira, 10510, 10520);
    Tela outraTela;
    // Both screens read their lists before either one moves anything, so the second still shows
    // T10552 on order A when its button is pressed.
    naSegunda([&] { carrega(outraTela, 10510, 10520); });
    ASSERT_NO_FATAL_FAILURE(marca(primeira.cxGridOrigem, {u"T10552"_s}));
    ASSERT_NO_FATAL_FAILURE(marca(outraTela.cxGridOrigem, {u"T10555"_s, u"T10552"_s}));

    m_dialogos->expectMessage(kPergunta, ui::Yes);
    primeira.btnOrigemDestino->click();
    EXPECT_EQ(caixas(u"10552, 10555"_s), u"T10552:10522 T10555:10512"_s);
    EXPECT_EQ(controles(), u"T10552:10510>10520"_s);

    m_dialogos->expectMessage(kPergunta, ui::Yes);
    // The click needs the second session as default again, as naSegunda had restored the first one
    // after loading.
    naSegunda([&] { outraTela.btnOrigemDestino->click(); });
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(u"A caixa T10552 foi transferida por outro usuário; nada foi transferido."_s))
        << erros[0].toStdString();
    EXPECT_FALSE(segunda.inTransaction());
    EXPECT_EQ(caixas(u"10552, 10555"_s), u"T10552:10522 T10555:10512"_s);
    EXPECT_EQ(controles(), u"T10552:10510>10520"_s);
    // Only item 10522 is marked as shipped, and that comes from the first screen's move; the
    // failed run leaves no mark on any of the three items.
    EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_item_pedido || ':' || coalesce(expedido, 0), ' '"
                     " ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido"
                     " WHERE sequencial_item_pedido IN (10521, 10522, 10523)"_s),
              u"10521:0 10522:1 10523:0"_s);
    // The second screen's lists show the boxes where they are now.
    EXPECT_EQ(outraTela.Q_Origem->recordCount(), 4);
    // The one box on order B is T10552, moved by the first screen; the other four are still on the
    // origin side.
    EXPECT_EQ(outraTela.Q_Destino->recordCount(), 1);
    // The session lets go of the connection before outra closes it at the end of the test.
    segunda.detach();
}

// The cancellation hands both orders to the screen, which moves everything while it is being shown
// and asks no question. A second screen then undoes the transfer from the two order numbers alone,
// with nothing kept from the first.
TEST_F(TransferenciaCaixasTest, TheCancellationMovesAllOnShowAndItsUndoBringsThemBack)
{
    // Order 10510 without its maminha: plain products only.
    ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 10512 WHERE id_item_pedido_lote IN (10553, 10554);"
              "UPDATE korva_ven.item_pedido SET sequencial_produto = 10504 WHERE sequencial_item_pedido = 10513"_s);
    // The boxes get the product of their new item, so that box and item agree when targets are
    // matched by product.
    ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_produto = 10504 WHERE id_item_pedido_lote IN (10553, 10554)"_s);
    {
        Tela t;
        bool travada = false;
        // The callback runs while the screen is open and must be scripted beforehand, as the call
        // below returns only after the screen is closed. It notes whether the fields are locked
        // and then leaves by the exit button.
        m_dialogos->expectModal([&](QWidget*) {
            travada = !t.nedtPedOrigem->isEnabled() && !t.btnOrigemDestinoTodos->isEnabled() &&
                      !t.btnPsqPedDestino->isEnabled();
            t.B_Sair->click();
            return 0;
        });
        t.SetarPedidoOrigemDestino(10510, 10520);
        EXPECT_TRUE(travada);
        // True because nothing was left to move; the composed order in the next test ends with
        // false.
        EXPECT_TRUE(t.vFinalizadaTransferencia);
    }
    // All four alcatra boxes end up on 10522, and T10551 goes to the kit on 10521.
    EXPECT_EQ(caixas(), u"T10551:10521 T10552:10522 T10553:10522 T10554:10522 T10555:10522"_s);
    {
        Tela t;
        EXPECT_TRUE(t.DesfazerTransferenciaPedidoOrigemDestino(10510, 10520));
    }
    // Order A now has two alcatra items, 10512 and 10513, and all four boxes come back to the
    // first. T10551 is not part of this comparison.
    EXPECT_EQ(caixas(u"10552, 10553, 10554, 10555"_s), u"T10552:10512 T10553:10512 T10554:10512 T10555:10512"_s);
    // The undo deletes the control rows as well, for all five boxes.
    EXPECT_EQ(controles(), QString());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// With a composed product on the origin, showing the screen moves nothing and leaves the fields
// open for the user. The second half shows when the undo refuses and when it succeeds.
TEST_F(TransferenciaCaixasTest, TheCancellationOfAComposedOrderLeavesTheUserToMoveAndTheUndoRefusesLeftBoxes)
{
    ownerExec(u"UPDATE korva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 10503"_s);
    {
        Tela t;
        m_dialogos->expectModal([&](QWidget*) {
            // The item field must stay usable, since such an order can only be moved item by item.
            EXPECT_TRUE(t.Edt_ItemOrigem->isEnabled());
            t.B_Sair->click();
            return 0;
        });
        t.SetarPedidoOrigemDestino(10510, 10520);
        // The screen was closed with nothing moved, so the transfer does not count as finished.
        EXPECT_FALSE(t.vFinalizadaTransferencia);
    }
    // Puts a single box on order B directly in the database, past the screen, so it has no control
    // row. The other four remain on A.
    ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 10522 WHERE id_item_pedido_lote = 10552"_s);
    {
        Tela t;
        m_dialogos->expectMessage(
            u"Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
            "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos "
            "de Destino"_s,
            ui::Ok, ui::MsgType::Error);
        EXPECT_FALSE(t.DesfazerTransferenciaPedidoOrigemDestino(10510, 10520));
    }
    ownerExec(u"UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 10512 WHERE id_item_pedido_lote = 10552"_s);
    Tela t;
    // With T10552 back on order A there is nothing to bring back, and the undo reports success
    // without a message.
    EXPECT_TRUE(t.DesfazerTransferenciaPedidoOrigemDestino(10510, 10520));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The manual export types the shipped quantities of the first order of
// selection key 0; the quantity to invoice follows in the same update.
TEST_F(TransferenciaCaixasTest, TheManualExportWritesEachPostedRowAtOnce)
{
    // Without a selected order the form still opens, with order 0 and its item list closed.
    session().exec(u"DELETE FROM korva.clausula_in WHERE chave = 0"_s);
    {
        TF_DevolucaoExportacaoProdutosManual t;
        t.FormShow(&t);
        EXPECT_EQ(t.EditPedido->Value(), 0);
        EXPECT_FALSE(t.Q_Item_Pedido->active());
    }
    // The higher order number is inserted first, so showing 10510 proves that the form takes the
    // lowest number and not the first row inserted.
    session().exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 10520), (0, 10510)"_s);
    TF_DevolucaoExportacaoProdutosManual t;
    t.FormShow(&t);
    EXPECT_EQ(t.EditPedido->Value(), 10510);
    ASSERT_EQ(t.Q_Item_Pedido->recordCount(), 3);
    // The typed columns light yellow, the read-only ones not.
    const QAbstractItemModel& m = *t.DBGrid1->model();
    // Columns 2 and 3 are the typed ones. The others give no background, which reads back as a
    // default QColor.
    for (int coluna = 0; coluna < 4; ++coluna) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(m.data(m.index(1, coluna), Qt::BackgroundRole).value<QColor>(),
                  coluna >= 2 ? QColor(253, 254, 224) : QColor());
    }
    db::Query& q = *t.Q_Item_Pedido;
    // The cursor must be on item 10512 before edit, which works on the current row.
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, 10512));
    q.edit();
    q.fieldByName(u"QUANTIDADE_EXPEDIDO"_s).setAsFloat(7);
    q.fieldByName(u"QUANTIDADE_PESO"_s).setAsFloat(84.5);
    q.post();
    // Only the shipped quantity and the weight were typed. The quantity to invoice becomes 7.000,
    // taken from the shipped quantity and not from the weight of 84.5.
    EXPECT_EQ(scalar(u"SELECT quantidade_expedido || '/' || quantidade_peso || '/' || quantidade_faturar"
                     " FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 10512"_s),
              u"7.000/84.500/7.000"_s);
    // Nothing is waiting for a later apply step: post has already written the row.
    EXPECT_FALSE(q.updatesPending());
    // No new rows; an unknown order keeps what is shown.
    ui::guard([&] { q.append(); });
    EXPECT_EQ(q.recordCount(), 3);
    t.EditPedido->SetValue(10599);
    t.EditPedidoExit(t.EditPedido);
    EXPECT_EQ(q.recordCount(), 3);
    // Order 10599 does not exist, so the label still names client 13, the client of order 10510.
    EXPECT_EQ(t.Label4->text(), scalar(u"SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = 13"_s));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

} // namespace transferencia_caixas_teste
