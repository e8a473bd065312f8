// The detail's "Histórico do Bem" and "Rateio de Frete" on the real
// database, from the list's "&Altera": the assets a line may name (those the
// invoice's items were charged to), checked on leaving the code and again on
// saving; the observation as the grid shows it; a freight invoice's links to
// its goods invoices, with the entry-date question.
#include "inbound/Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/equipamento/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "inbound/detail/frete/U_Nota_Entrada_Frete_Novo.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace korva::detalhe_entrada {
namespace bem_frete_teste {

using Historico = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

// Shown on leaving the code field. It differs from the text shown on saving by one letter,
// "lançamento" against "lançamentos", and that lets the tests tell which of the two checks refused
// the asset.
const QString kBemNaSaida = u"Bem Inválido! Não existe lançamento para o mesmo nesta nota !"_s;
const QString kBemAoGravar = u"Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"_s;

// Invoice 3341 (equipment category) charges assets 3341 and 3342; 3343 is
// charged by invoice 3342, 3344 by none. Freight invoice 3351 (entered
// 14/12) carries 3352 (same day), 3353 (11/12) and 3354, whose supplier is
// missing and which is linked already.
class BemFreteNotaEntradaTest : public DetalheTest {
protected:
    // Runs before every test and rebuilds the invoices, charges and link that TearDown() removes.
    // Categories and assets are left in place there, which is why just those two inserts carry ON
    // CONFLICT DO NOTHING.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The category decides which tab the detail shows: 3311 asks for the equipment of an item,
        // 3312 marks a freight invoice.
        exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " imprime_nota, id_modelo_documento_efd, informar_equipamento_item, frete) VALUES"
             " (3311, 'Manutenção de máquinas', 0, 0, 1, 1, 0), (3312, 'Frete de entrada', 0, 0, 1, 0, 1)"
             " ON CONFLICT DO NOTHING"_s);
        nota(3341, 301, "A", 2, 3311);
        nota(3342, 301, "A", 2, 3311);
        nota(3351, 301, "A", 2, 3312);
        nota(3352, 301, "A", 2);
        // The fourth argument counts days back from 16/12/2026: 2 gives 14/12, the freight
        // invoice's own entry date, and 5 gives 11/12, the different date that raises the
        // question.
        nota(3353, 301, "A", 5);
        nota(3354, 301, "A", 2, 3001, {}, {}, "NULL");
        // Asset codes are the ids plus 90000, so a mix-up of id and code shows at once. Asset 3342
        // is charged twice on invoice 3341, through materials 1 and 2, and the search must still
        // offer it once.
        exec(u"INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (3341, 93341, 'CALDEIRA'),"
             " (3342, 93342, 'SERRA DE CARCAÇA'), (3343, 93343, 'EMPILHADEIRA'), (3344, 93344, 'BALANÇA')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
             " codigo_material, codigo_almoxarifado, valor, id_bem) VALUES (3341, 3341, 1, 1, 100, 3341),"
             " (3342, 3341, 1, 1, 50, 3342), (3343, 3341, 2, 1, 50, 3342), (3344, 3342, 1, 1, 10, 3343);"
             "INSERT INTO korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete,"
             " sequencial_nota_entrada) VALUES (3354, 3351, 3354)"_s);
    }

    // The other suites list company 301's invoices: these go with the test.
    void TearDown() override
    {
        // Dependent rows go before the invoices they point to. History lines and freight links are
        // deleted by invoice number, because the screens add some whose ids are not known here.
        exec(u"DELETE FROM korva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada IN (3341, 3342);"
             "DELETE FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada BETWEEN 3341 AND 3344;"
             "DELETE FROM korva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 3351;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (3341, 3342, 3351, 3352, 3353, 3354)"_s);
        DetalheTest::TearDown();
    }

    // Opens invoice n from the list on the tab pagina of the detail.
    void naAba(test::ScriptedDialogs& dialogs, int n, QWidget* TF_Nota_Entrada_Detalhe_Novo::*pagina,
               const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The page comes as a pointer to member, since the detail does not exist until the list
        // has opened it. A failed ASSERT returns from this lambda alone, not from the test.
        alteraLocalizada(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            QTabBar* abas = d.PageControl1->tabBar();
            const int i = d.PageControl1->indexOf(d.*pagina);
            ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i));
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.*pagina);
            drive(d);
            // The invoice's pending edit is dropped before closing, so the detail has no header
            // change left to save.
            d.Lista->Q_Nota_Entrada->cancel();
            d.close();
        });
    }

    // The screen a button of the tab opens, driven by drive.
    template <typename Tela>
    static void tela(test::ScriptedDialogs& dialogs, QAbstractButton* botao, const std::function<void(Tela&)>& drive)
    {
        // Captures by reference are enough here: the button opens the screen modally, so drive
        // runs while tela() is still on the stack.
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<Tela*>(w);
            EXPECT_TRUE(t);
            if (t)
                drive(*t);
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(botao));
        dialogs.verify();
    }

    // Types as a user would: selecting all makes the new text replace the old, and the final Tab
    // leaves the field, which is what sets off its check and its lookup. Typing an empty text
    // would change nothing, so that case presses Delete.
    static void digita(QWidget* tela, ui::DBEdit* e, const QString& texto)
    {
        ui::setActiveControl(tela, e);
        e->selectAll();
        if (texto.isEmpty())
            test::UiDriver::press(Qt::Key_Delete, e);
        else
            test::UiDriver::type(texto, e);
        test::UiDriver::tab();
    }

    // Reads the text the grid shows in column c (0-based), from top to bottom, so a test compares
    // what the user sees and not the stored value.
    static QStringList coluna(ui::DBGrid* g, int c)
    {
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, c).data().toString();
        return r;
    }

    // The history lines of invoice 3341 as stored, in the order of their ids. They hold the
    // asset's id, not its code: choosing 93342 gives "3342:" and the observation.
    QString historico()
    {
        return scalar(u"SELECT string_agg(concat(id_bem, ':', observacoes), ' ' ORDER BY id_historico_nota_equipamento)"
                      " FROM korva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 3341"_s);
    }

    // Links of freight invoice 3351 straight from the table. Unlike the grid, this includes 3354,
    // so a list from here is one longer than the grid's.
    QString ligadas()
    {
        return scalar(u"SELECT string_agg(sequencial_nota_entrada::text, ' ' ORDER BY sequencial_nota_entrada)"
                      " FROM korva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 3351"_s);
    }
};

TEST_F(BemFreteNotaEntradaTest, TheSearchOffersTheChargedAssetsAndTheGridShows40Then50Characters)
{
    // 60 characters with a tab among them.
    const QString obs = u"Troca da válvula\tteste hidrostático a 12 kgf e pintura nova"_s.leftJustified(60, u'.');
    test::ScriptedDialogs dialogs;
    naAba(dialogs, 3341, &TF_Nota_Entrada_Detalhe_Novo::TabSheetEquipamento, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Historico_Bem& h = *d.HistoricoBem;
        // Category 3311 is not a freight category, so the freight tab stays hidden.
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TabSheetFrete)));
        tela<Historico>(dialogs, h.b_AdicionaHistorico, [&](Historico& t) {
            EXPECT_EQ(t.windowTitle(), u"Detalhes Histórico do Equipamento"_s);
            dialogs.expectModal([&](QWidget* w) {
                auto* busca = qobject_cast<TF_PesquisaGlobal*>(w);
                EXPECT_TRUE(busca);
                if (!busca)
                    return int(QDialog::Rejected);
                QStringList oferecidos;
                for (int r = 0; r < busca->Query->recordCount(); ++r)
                    oferecidos << busca->Query->fieldByName(u"Código"_s).valueAt(r).toString();
                // Sorted because the test is about which assets are offered, not about their
                // order.
                oferecidos.sort();
                EXPECT_EQ(oferecidos, (QStringList{u"93341"_s, u"93342"_s}));
                // Moves the search to the second asset before accepting; the row it stands on is
                // the one the screen takes.
                EXPECT_TRUE(busca->Query->locate(u"Código"_s, 93342));
                return int(QDialog::Accepted);
            });
            test::UiDriver::press(Qt::Key_F3, t.DBEdit4);
            EXPECT_EQ(t.DBEdit4->text(), u"93342"_s);
            EXPECT_EQ(t.DBText5->text(), u"SERRA DE CARCAÇA"_s);
            ui::setActiveControl(&t, t.DBMemo1);
            test::UiDriver::type(obs, t.DBMemo1);
            // The tab character stays in the text and does not move the focus out of the memo.
            EXPECT_EQ(t.DBMemo1->toPlainText(), obs);
            t.B_Grava->click();
            EXPECT_FALSE(t.isVisible());
        });
        // The full 60 characters are stored; the shortening below belongs to the grid.
        EXPECT_EQ(historico(), u"3342:"_s + obs);
        // Right after an insert the grid shows 40 characters, which here end at the "12" of "12
        // kgf".
        EXPECT_EQ(coluna(h.view_HistoricoEquip, 2), QStringList{obs.left(40)});

        // A change reads the lines again: 50 characters.
        tela<Historico>(dialogs, h.b_ModificaHist, [&](Historico& t) { t.B_Grava->click(); });
        // Saving without a change is enough to read the lines again; 50 characters end at the
        // "pin" of "pintura".
        EXPECT_EQ(coluna(h.view_HistoricoEquip, 2), QStringList{obs.left(50)});
        EXPECT_EQ(coluna(h.view_HistoricoEquip, 0), QStringList{u"93342"_s});
    });
    dialogs.verify();
}

TEST_F(BemFreteNotaEntradaTest, AnAssetNotChargedIsRefusedOnLeavingTheCodeAndOnSaving)
{
    test::ScriptedDialogs dialogs;
    naAba(dialogs, 3341, &TF_Nota_Entrada_Detalhe_Novo::TabSheetEquipamento, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        tela<Historico>(dialogs, d.HistoricoBem->b_AdicionaHistorico, [&](Historico& t) {
            // Empty, charged by another invoice, charged by none.
            for (const QString& codigo : {QString(), u"93343"_s, u"93344"_s}) {
                SCOPED_TRACE(codigo.toStdString());
                // Queued before typing, because the Tab inside digita() is what raises the
                // message.
                dialogs.expectMessage(kBemNaSaida, ui::Ok, ui::MsgType::Information);
                digita(&t, t.DBEdit4, codigo);
                dialogs.verify();
                // The focus goes back to the code, so the user cannot move on with a refused
                // asset.
                EXPECT_EQ(ui::activeControl(&t), t.DBEdit4);
            }
            // 93341 is charged to this invoice, so the same field now accepts it and shows its
            // description.
            digita(&t, t.DBEdit4, u"93341"_s);
            EXPECT_EQ(t.DBText5->text(), u"CALDEIRA"_s);
            // Another workstation takes the asset off the invoice before the save.
            exec(u"DELETE FROM korva_mat.objeto_custo_item_entrada WHERE id_bem = 3341"_s);
            // The code was valid when it was left, and its charge is gone now. The refusal shows
            // that saving looks the charge up again and does not rely on the earlier check.
            dialogs.expectMessage(kBemAoGravar, ui::Ok, ui::MsgType::Information);
            t.B_Grava->click();
            dialogs.verify();
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(historico(), QString());
            // The refused line is still being edited, so leaving asks about it; No discards it and
            // nothing reaches the history.
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            t.B_Sair->click();
        });
        EXPECT_EQ(historico(), QString());
    });
    dialogs.verify();
}

TEST_F(BemFreteNotaEntradaTest, AFreightInvoiceLinksItsGoodsInvoicesAskingOnlyForAnotherEntryDate)
{
    using Frete = TF_Nota_Entrada_Frete_Novo;
    test::ScriptedDialogs dialogs;
    naAba(dialogs, 3351, &TF_Nota_Entrada_Detalhe_Novo::TabSheetFrete, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Rateio_Frete& f = *d.RateioFrete;
        // 3354 is linked, but without its supplier it is not listed.
        EXPECT_EQ(f.view_FreteNota->model()->rowCount(), 0);
        tela<Frete>(dialogs, f.B_Adiciona_Nota, [&](Frete& t) {
            EXPECT_EQ(t.windowTitle(), u"Rateio de Frete"_s);
            // The supplier is typed first, because the invoice number is looked up among that
            // supplier's invoices.
            digita(&t, t.DBEdit1, u"3001"_s);
            EXPECT_EQ(t.DBText1->text(), u"PECUÁRIA BOA VISTA LTDA"_s);
            digita(&t, t.DBEdit2, u"3352"_s);
            // 3352 was entered on 14/12 like the freight invoice, so no question is queued and the
            // screen closes at once.
            t.B_Grava->click();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_EQ(ligadas(), u"3352 3354"_s);
        EXPECT_EQ(coluna(f.view_FreteNota, 1), QStringList{u"3352"_s});

        // Another entry date asks with both dates; No leaves no link.
        const QString pergunta = u"A nota entrada 3353 a qual irá fazer o rateio possui data entrada 11/12/2026"
                                 " diferente da nota do frete 14/12/2026, deseja prosseguir ?"_s;
        // No comes first because it leaves the links as they were, so Yes can then be tried on the
        // same invoice 3353.
        for (int resposta : {ui::No, ui::Yes}) {
            tela<Frete>(dialogs, f.B_Adiciona_Nota, [&](Frete& t) {
                digita(&t, t.DBEdit1, u"3001"_s);
                digita(&t, t.DBEdit2, u"3353"_s);
                dialogs.expectMessage(pergunta, resposta, ui::MsgType::Confirmation);
                t.B_Grava->click();
                dialogs.verify();
                // After No the screen stays open with the typed data, and leaving it asks once
                // more. After Yes the link is saved and there is nothing left to discard.
                if (resposta == ui::No) {
                    EXPECT_TRUE(t.isVisible());
                    EXPECT_EQ(ligadas(), u"3352 3354"_s);
                    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                    t.B_Sair->click();
                }
            });
        }
        EXPECT_EQ(ligadas(), u"3352 3353 3354"_s);
        // Three links are stored but two are listed, as 3354 has no supplier.
        EXPECT_EQ(coluna(f.view_FreteNota, 1), (QStringList{u"3352"_s, u"3353"_s}));

        // Deleting asks first.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        // Deletes the grid's current line. The test does not fix which one that is, so it counts:
        // the grid goes from 2 lines to 1, and the stored links, read after the detail has closed,
        // from 3 to 2.
        ASSERT_TRUE(test::UiDriver::pressButton(f.B_Exclui_Nota));
        EXPECT_EQ(f.view_FreteNota->model()->rowCount(), 1);
    });
    dialogs.verify();
    EXPECT_EQ(ligadas().split(u' ').size(), 2);
}

// The goods invoice found by its searches: the supplier's (also F3), then
// the number among that supplier's invoices of the header's company, which
// waits for a supplier. A number of no invoice or with a fraction stops the
// save and links nothing.
TEST_F(BemFreteNotaEntradaTest, TheGoodsInvoiceIsSearchedByItsSupplierAndAnUnknownNumberIsRefused)
{
    using Frete = TF_Nota_Entrada_Frete_Novo;
    // The searches' rows, column col (0-based), and the row of escolhe chosen.
    auto pesquisa = [](test::ScriptedDialogs& dialogs, int col, QStringList& vistos, const QString& escolhe) {
        // vistos is held by reference and filled when the search opens, so the caller's list must
        // still exist then; col and escolhe are copied because pesquisa has returned by that time.
        dialogs.expectModal([col, &vistos, escolhe](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            vistos.clear();
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                vistos << p->Query->fields().at(col)->asString();
            // The loop above leaves the query at its end, so it has to be placed on the wanted row
            // before the search is accepted.
            EXPECT_TRUE(p->Query->locate(p->Query->fields().at(col)->fieldName(), escolhe));
            return int(QDialog::Accepted);
        });
    };
    test::ScriptedDialogs dialogs;
    naAba(dialogs, 3351, &TF_Nota_Entrada_Detalhe_Novo::TabSheetFrete, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Rateio_Frete& f = *d.RateioFrete;
        tela<Frete>(dialogs, f.B_Adiciona_Nota, [&](Frete& t) {
            EXPECT_TRUE(t.b_fornecedor->isEnabled());
            EXPECT_FALSE(t.b_Nota->isEnabled()) << "no supplier yet";
            QStringList fornecedores, notas;
            // The supplier's code is in column 1 of its search, while the invoice number further
            // down is in column 0.
            pesquisa(dialogs, 1, fornecedores, u"3001"_s);
            ui::setActiveControl(&t, t.DBEdit1);
            test::UiDriver::press(Qt::Key_F3, t.DBEdit1);
            dialogs.verify();
            EXPECT_TRUE(fornecedores.contains(u"3001"_s));
            EXPECT_EQ(t.DBText1->text(), u"PECUÁRIA BOA VISTA LTDA"_s);
            // The chosen supplier enables the invoice search. ASSERT is used because pressing a
            // disabled button would make the steps after it meaningless.
            ASSERT_TRUE(t.b_Nota->isEnabled());
            pesquisa(dialogs, 0, notas, u"3352"_s);
            ASSERT_TRUE(test::UiDriver::pressButton(t.b_Nota));
            dialogs.verify();
            // 3353 is offered in spite of its other entry date: the date is questioned on saving
            // and does not narrow the search.
            EXPECT_TRUE(notas.contains(u"3352"_s) && notas.contains(u"3353"_s));
            EXPECT_FALSE(notas.contains(u"3354"_s)) << "another supplier's";
            EXPECT_EQ(t.DBEdit2->text(), u"3352"_s);
            t.B_Grava->click();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_EQ(ligadas(), u"3352 3354"_s);

        struct Caso {
            const char* nome;
            const char* numero;
            QString erro; // the error form's text; empty: the message box
        } casos[] = {
            {"a number of no invoice", "999999", {}},
            {"a number with a fraction", "3352,5", u"não é um valor inteiro válido"_s},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            tela<Frete>(dialogs, f.B_Adiciona_Nota, [&](Frete& t) {
                digita(&t, t.DBEdit1, u"3001"_s);
                digita(&t, t.DBEdit2, QString::fromUtf8(c.numero));
                // The message box is expected just for the unknown number; the fraction's error
                // arrives through m_erros.
                if (c.erro.isEmpty())
                    dialogs.expectMessage(u"Nota de entrada não encontrada!"_s, ui::Ok, ui::MsgType::Error);
                t.B_Grava->click();
                dialogs.verify();
                EXPECT_TRUE(t.isVisible());
                if (!c.erro.isEmpty()) {
                    // ASSERT, because first() on an empty list is not allowed.
                    ASSERT_EQ(m_erros.size(), 1);
                    EXPECT_TRUE(m_erros.first().contains(c.erro)) << m_erros.first().toStdString();
                    // Emptied so that this expected error is not counted again later.
                    m_erros.clear();
                }
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                t.B_Sair->click();
            });
            // The link to 3352 saved earlier in this test is still there, and the refused numbers
            // have added none.
            EXPECT_EQ(ligadas(), u"3352 3354"_s);
        }
    });
    dialogs.verify();
}

} // namespace bem_frete_teste
} // namespace korva::detalhe_entrada
