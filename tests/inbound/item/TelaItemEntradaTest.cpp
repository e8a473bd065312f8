// The inbound item screen as a user reaches it: an invoice opened from the
// list, "Modifica" or "Adiciona" on its items tab; how the show lays the
// screen out, how it is left, and the item checks its "&Grava" runs.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <initializer_list>

namespace korva::item_entrada_tela {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// The SQL in SetUp(), nota() and the queries spells this number out as a literal. Changed here
// alone, alteraLocalizada() would look for an invoice that nota() doesn't insert.
constexpr int kNota = 13701;
constexpr int kItem = 1370101;

// Fixture built around one invoice with one item, both under fixed ids. A test stores them with
// nota(), opens the item screen through the list and the invoice, scripts the dialogs it expects,
// and then reads the tables to see what was really written.
class TelaItemEntradaTest : public DetalheTest {
protected:
    // Besides the run before a test, several tests call this by hand inside their loops to clear
    // the last case. It must therefore stay repeatable, and the tables it empties must cover what
    // the cases insert.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The master rows go in once per run, since many of their INSERTs have no ON CONFLICT
        // clause and a second pass would insert them again. The flag is raised after semeia()
        // returns.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // atual() hands out state shared across screens, so it is reset to a fresh value;
        // otherwise an import left by one case could show up in the next.
        ImportacaoNotaEntrada::atual() = {};
        // Rows that refer to the item go first, then the item, then the invoice, so no step leaves
        // a row pointing at a deleted one. Batches, assets and locations are found by item id
        // range, which works even when the item is already gone. The configuration goes back to no
        // grid and country 1058, because the layout cases change both.
        exec(u"DELETE FROM korva_mat.lote_validade WHERE sequencial_item_entrada BETWEEN 1370100 AND 1370199;"
             "DELETE FROM korva_fis.bem WHERE sequencial_item_entrada BETWEEN 1370100 AND 1370199;"
             "DELETE FROM korva_fis.localizacao_bem WHERE sequencial_item_entrada BETWEEN 1370100 AND 1370199;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 13701;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 13701;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13701;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058"_s);
    }

    // Master data chosen so that one value passes a check and its neighbour fails: CFOP 1101 is an
    // entry and 5101 an exit, IPI 02 is an entry and 51 an exit, and 1101 is linked to credit type
    // 1 and credit base 1 but not to 9. Material 13702 uses batches and has a product, 13701
    // doesn't use them. Supplier 13701 is a natural person, type F.
    void semeia()
    {
        // DO UPDATE is used where the tests depend on a column's value even if the row was there
        // before, as with the operation of CFOP 1101 and 5101. DO NOTHING keeps whatever row
        // already exists.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo'),"
            " ('CX', 'Caixa') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material) VALUES (13701, 'CARNE BOVINA', 'KG', 'N', 'P'), (13702, 'SAL GROSSO', 'KG', 'S', 'P');"
            "INSERT INTO korva_mat.conversao_unidade VALUES (13701, 'KG'), (13701, 'CX');"
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento) VALUES"
            " (13702, 13702, 'SAL GROSSO');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (13701, 301, 'ALMOX CENTRAL', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 13701, 13701, 1), (301, 13701, 13702, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2), ('51', 'Saída', 'S', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2), ('50', 'Com crédito', 'E', 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E'), (5101, 'Venda', 'DE', 'S')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (13701, 'ABATE'),"
            " (13702, 'DESOSSA') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade) VALUES"
            " (13701, 'José Produtor', 'F', 1, 13701);"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES"
            " (13701, 13701, 'JOSÉ PRODUTOR', '52998224725', 'SP', 'A');"
            // Moving stock with boxes; without stock; import; assets.
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, utiliza_quantidade_caixa, importacao,"
            " controle_patrimonial, operacao_controle_patrimonial) VALUES"
            " (13701, 'Compra para estoque', 0, 0, 1, 1, 1, 0, 0, NULL),"
            " (13702, 'Uso e consumo', 0, 0, 1, 0, 0, 0, 0, NULL),"
            " (13703, 'Importação', 0, 0, 1, 1, 0, 1, 0, NULL),"
            " (13704, 'Ativo imobilizado', 0, 0, 1, 1, 0, 0, 1, 'A');"));
    }

    // Invoice kNota in situation s, category c, with one item of material m.
    void nota(const char* s = "A", int categoria = 13701, int material = 13701, int importada = 0,
              const char* fornecedor = "3001")
    {
        // The ids are fixed, so SetUp() must have removed the previous invoice before this runs
        // again. Quantities, price and discounts are deliberately not zero (12 units, 3 boxes,
        // price 10, discount 1), which lets a test see when the show clears them. QString fills
        // the lowest numbered marker left with each arg(), so the calls follow %1 to %5 and not
        // the parameter order: importada is passed before material.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (13701, 13701, 301, '%1', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, %5,"
                            " 100, 100, 0, 0, 0, 0, 0, 0, 'NFE', '1', %3);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,"
                            " valor_mercadoria, valor_total, valor_unitario, percentual_desconto_item,"
                            " valor_desconto_item, codigo_natureza_operacao, codigo_situacao_tributaria, icms,"
                            " base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,"
                            " situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito, detalhes)"
                            " VALUES (1370101, 13701, %4, 13701, 'KG', 'KG', 12, 12, 12, 3, 10, 100, 100, 10, 1, 1, 1101,"
                            " '000', 12, 100, 12, '02', '70', '70', 1, 1, 'original')")
                 .arg(QLatin1String(s))
                 .arg(categoria)
                 .arg(importada)
                 .arg(material)
                 .arg(QLatin1String(fornecedor)));
    }

    // The item screen of kNota, opened by "Modifica" (or "Adiciona") on the items tab.
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&, TF_Nota_Entrada_Detalhe_Novo&)>& drive,
                  bool adiciona = false)
    {
        // Two callbacks are nested here: the outer one runs with the invoice open, the inner one
        // while the item screen is modal. drive has to leave the item screen closed or hidden, or
        // the button press below doesn't return.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // A tab widget shows just its current page, so the items tab is brought forward before
            // its buttons are pressed.
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // Queued before the button is pressed, because the press opens the modal screen and
            // gives control back after that screen has ended.
            dialogs.expectModal([&](QWidget* w) {
                // The cast gives null when some other window opens. EXPECT_TRUE records that and
                // carries on, so the test on t below keeps drive from being handed a null
                // reference.
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                if (t)
                    drive(*t, d);
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(adiciona ? d.Itens->b_add_item : d.Itens->b_modifica_item));
        }, todas);
    }

    // The list shows closed, cancelled and denied invoices too.
    static void todas(TF_Nota_Entrada_Novo& l)
    {
        // A click toggles the box, so one that is already ticked is left alone; clicking it would
        // hide those invoices again.
        for (QCheckBox* c : {l.CkbFechadas, l.CkbCanceladas, l.CkbDenegadas})
            if (!c->isChecked())
                test::UiDriver::click(c);
    }

    static bool editavel(QWidget* w)
    {
        // A data-bound control can be enabled and still refuse typing, so both conditions are
        // asked. For a widget that isn't a DBControl the cast gives null and being enabled is
        // enough.
        auto* db = dynamic_cast<ui::DBControl*>(w);
        return w->isEnabled() && !(db && db->effectiveReadOnly());
    }
    // Asks about the tab and not the page widget, since a page behind another tab is hidden
    // although the user can reach it. p must belong to pc: for a stranger indexOf() gives -1,
    // which reads as a hidden page.
    static bool pagina(QTabWidget* pc, QWidget* p) { return pc->isTabVisible(pc->indexOf(p)); }
    static void clicaPagina(QTabWidget* pc, QWidget* p)
    {
        // Goes through the tab bar with a mouse click, so the page change takes the same path as a
        // user's. Clicking the tab that is already current changes nothing; a test that needs the
        // page to be entered must first stand on another one.
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }
    QString item(const char* coluna)
    {
        // Reads the stored row, not the dataset on the screen, so it shows whether an edit reached
        // the table. The column name is pasted into the SQL as it stands.
        return scalar(QStringLiteral("SELECT %1 FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1370101")
                          .arg(QLatin1String(coluna)));
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seeding would repeat.
    static inline bool s_semeado = false;
};

TEST_F(TelaItemEntradaTest, TheCaptionAndTheModifyBridgeOpenTheScreen)
{
    nota();
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(t.windowTitle(), u"Detalhes Item Entrada"_s);
        EXPECT_EQ(t.width(), 1018);
        // The screen edits the invoice screen's own dataset and not a copy. Cancelling MainTable
        // in a test therefore also ends the edit on the invoice side.
        EXPECT_EQ(t.MainTable, d.Q_Item_Entrada);
        // The bridge has already put the record in edit before the screen shows. That is why
        // leaving asks the save question below although nothing was typed.
        EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(t.lblNomeMaterial->text(), u"CARNE BOVINA"_s);
        EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_Novo, &t);
        // The retained ICMS-ST formats start with an empty entry.
        ASSERT_GE(t.Q_FormatoICMSSTRetido->recordCount(), 3);
        // The count above is asserted first, so an empty list stops the callback there instead of
        // reaching the null check.
        t.Q_FormatoICMSSTRetido->first();
        EXPECT_TRUE(t.Q_FormatoICMSSTRetido->fieldByName(u"CODIGO"_s).isNull());
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        EXPECT_FALSE(t.isVisible());
    });
    dialogs.verify();
}

// The company's country and the category decide pages, boxes, zeroing and focus.
TEST_F(TelaItemEntradaTest, TheShowLaysTheItemOutByCountryCategoryAndConfiguration)
{
    // One layout case. confere runs while the screen is open and its record is in edit; oQue
    // labels a failure in the trace.
    struct Caso {
        const char* oQue;
        int pais;
        int categoria;
        int compraGrade;
        int importada;
        std::function<void(Tela&)> confere;
    };
    // The first row is the baseline and each later one changes a single setting from it: country,
    // category, grid or imported flag. A difference in layout can so be put down to that one
    // setting.
    const Caso casos[] = {
        {"a Brazilian company", 1058, 13701, 0, 0,
         [](Tela& t) {
             for (QWidget* p : {t.TSICMS, t.TSICMSST, t.TSIPI, t.TSPISCOFINS, t.TSISS})
                 EXPECT_TRUE(pagina(t.PageControl4, p)) << p->objectName().toStdString();
             EXPECT_FALSE(pagina(t.PageControl4, t.TSIVA));
             // The element type is written out because these controls are of different classes,
             // and a plain brace list of mixed pointer types has no common type to deduce. The
             // pages above share one class and don't need it.
             for (QWidget* c : std::initializer_list<QWidget*>{t.cbIcms, t.cbIpi, t.cbPis, t.cbCofins, t.CBICMSST,
                                                               t.cbxDifAliquota})
                 EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
             EXPECT_EQ(t.GroupBox2->height(), 89);
             EXPECT_EQ(t.Label10->y(), 68);
             EXPECT_EQ(t.DBEdit10->y(), 64);
             EXPECT_EQ(t.PageControl4->currentWidget(), t.TSICMS);
             // Moving stock: the quantities are typed and kept; the focus on the boxes.
             EXPECT_TRUE(t.DBEdit19->isVisible());
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit19, t.DBEdit13, t.DBEdit3, t.DBEdit12, t.DBEdit17})
                 EXPECT_TRUE(editavel(w)) << w->objectName().toStdString();
             // nota() stored 12 and the show must leave it so; in the category without stock the
             // same field is expected to be 0.
             EXPECT_EQ(t.MainTable->fieldByName(u"QUANTIDADE_CONVERSAO"_s).asFloat(), 12);
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
         }},
        {"an IVA company", 5860, 13701, 0, 0,
         [](Tela& t) {
             for (QWidget* p : {t.TSICMS, t.TSICMSST, t.TSIPI, t.TSPISCOFINS, t.TSISS})
                 EXPECT_FALSE(pagina(t.PageControl4, p)) << p->objectName().toStdString();
             EXPECT_TRUE(pagina(t.PageControl4, t.TSIVA));
             for (QWidget* c : std::initializer_list<QWidget*>{t.cbIcms, t.cbIpi, t.cbPis, t.cbCofins, t.CBICMSST,
                                                               t.cbxDifAliquota})
                 EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
             // With the tax boxes hidden, the label and the edit both move up by 51 pixels (68 to
             // 17 and 64 to 13), keeping the 4 pixels between them, and the group shrinks by 44,
             // from 89 to 45.
             EXPECT_EQ(t.GroupBox2->height(), 45);
             EXPECT_EQ(t.Label10->y(), 17);
             EXPECT_EQ(t.DBEdit10->y(), 13);
             // The ICMS page that is current for a Brazilian company is hidden here, so the
             // selection has to land on the page that remains.
             EXPECT_EQ(t.PageControl4->currentWidget(), t.TSIVA);
         }},
        {"a category without stock", 1058, 13702, 0, 0,
         [](Tela& t) {
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit19, t.DBEdit13, t.DBEdit3, t.DBEdit12, t.DBEdit17})
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             // In this order the stored values are 3, 12, 12, 10, 1 and 1, so a zero in any of
             // them comes from the show and not from the insert. The clearing sits in the open
             // edit, which the loop below cancels.
             for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                   "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
                 EXPECT_EQ(t.MainTable->fieldByName(QLatin1String(c)).asFloat(), 0) << c;
             EXPECT_FALSE(t.DBEdit19->isVisible());
         }},
        {"purchases by grid", 1058, 13701, 1, 0,
         [](Tela& t) {
             EXPECT_FALSE(t.DBEdit1->isEnabled());
             EXPECT_FALSE(t.b_fornecedor->isEnabled());
             EXPECT_FALSE(t.DBEdit11->isEnabled());
             // DBEdit1, which takes the focus in the baseline, is disabled here, so the focus is
             // expected on DBEdit13 instead.
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit13);
         }},
        {"an imported invoice", 1058, 13701, 0, 1,
         [](Tela& t) {
             // What makes this invoice imported is its own importada flag; the category is still
             // 13701 and not the import category 13703. editavel() is used rather than isEnabled()
             // so that a read-only control counts as locked too.
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBLookupComboBox1, t.DBEdit19, t.DBEdit15})
                 EXPECT_TRUE(editavel(w)) << w->objectName().toStdString();
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit1, t.DBEdit11, t.DBEdit13, t.DBEdit3, t.DBEdit12,
                                                               t.DBEdit17, t.DBEdit46, t.DBMemo1})
                 EXPECT_FALSE(editavel(w)) << w->objectName().toStdString();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Removes the previous case's invoice, whose ids nota() is about to reuse. It has to come
        // before the UPDATE below, because it also sets the country and the grid option back to
        // their defaults.
        SetUp();
        exec(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = %1, compra_grade = %2")
                 .arg(c.pais)
                 .arg(c.compraGrade));
        nota("A", c.categoria, 13701, c.importada);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            c.confere(t);
            // Ends the edit first, so that "&Sair" finds nothing pending and closes without the
            // save question, which this script doesn't expect.
            t.MainTable->cancel();
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
    }
}

// Situation "O" hides the batch page; "A" shows it, and choosing it makes the
// first batch once. A cancelled invoice's item opened after an editable one is
// only read.
TEST_F(TelaItemEntradaTest, TheBatchPageAndTheReadOnlySituations)
{
    // With the import page beside it, the batch page is chosen as a user chooses it.
    nota("O", 13703, 13702);
    {
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            // Material 13702 uses batches, so the page would have a reason to show. The same item
            // shows it below once the invoice is in situation A, which leaves the situation as the
            // cause.
            EXPECT_FALSE(pagina(t.PageControl1, t.TabLoteValidade));
            EXPECT_FALSE(t.B_Grava->isEnabled());
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
    }
    // The invoice and item of the first part stay in place and only the situation changes; calling
    // SetUp() here would delete them.
    exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 13701"_s);
    const QString lotes = u"SELECT count(*) FROM korva_mat.lote_validade WHERE sequencial_item_entrada = 1370101"_s;
    test::ScriptedDialogs dialogs;
    // abreItem() opens the item screen once per invoice screen. Here it must open three times from
    // the same one, to show that a read-only opening undoes what the editable one before it had
    // set.
    alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.TabSheetItens);
        dialogs.expectModal([&](QWidget* w) {
            Tela& t = *qobject_cast<Tela*>(w);
            EXPECT_TRUE(pagina(t.PageControl1, t.TabLoteValidade));
            EXPECT_TRUE(t.B_Grava->isEnabled());
            EXPECT_TRUE(editavel(t.DBEdit13));
            EXPECT_EQ(t.height(), 742);
            // Standing on the import page first makes the next click a real page change. The count
            // of 0 also shows that opening the screen doesn't create a batch by itself.
            clicaPagina(t.PageControl1, t.TS_Importacao);
            EXPECT_EQ(scalar(lotes), u"0"_s);
            clicaPagina(t.PageControl1, t.TabLoteValidade);
            // The batch is already in the table at this point, while the item is still being
            // edited, so it doesn't wait for "&Grava".
            EXPECT_EQ(scalar(lotes), u"1"_s);
            EXPECT_EQ(t.Q_LoteValidade->recordCount(), 1);
            // The new batch is filled from the item: its unit is the item's KG, and its product is
            // the one registered for material 13702.
            EXPECT_EQ(t.Q_LoteValidade->fieldByName(u"CODIGO_UNIDADE_MEDIDA"_s).asString(), u"KG"_s);
            EXPECT_EQ(scalar(u"SELECT sequencial_produto FROM korva_mat.lote_validade"
                             " WHERE sequencial_item_entrada = 1370101"_s),
                      u"13702"_s);
            // Leaves and comes back: the page now finds a batch, so the count has to stay at 1 and
            // not grow with each visit.
            clicaPagina(t.PageControl1, t.TS_Importacao);
            clicaPagina(t.PageControl1, t.TabLoteValidade);
            EXPECT_EQ(scalar(lotes), u"1"_s);
            // Left by cancelling and hiding instead of "&Sair", whose check of the batch total has
            // a test of its own further down.
            t.MainTable->cancel();
            t.hide();
            return 0;
        });
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        // The situation is changed on the open invoice, so both openings reuse the same invoice
        // screen. The batch made above still exists, yet its page must be hidden again.
        for (const char* s : {"C", "R"}) {
            SCOPED_TRACE(s);
            poe(d, "SITUACAO", QLatin1String(s));
            dialogs.expectModal([&](QWidget* w) {
                Tela& t = *qobject_cast<Tela*>(w);
                EXPECT_FALSE(t.B_Grava->isEnabled());
                EXPECT_FALSE(t.B_Novo->isEnabled());
                EXPECT_FALSE(editavel(t.DBEdit13));
                EXPECT_FALSE(editavel(t.DBEdit4));
                EXPECT_FALSE(t.MenuItem1->isEnabled());
                EXPECT_FALSE(pagina(t.PageControl1, t.TabLoteValidade));
                EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        }
        // Drops the situation put on the open invoice, so the invoice screen is left with no
        // pending change.
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// No lower page: 515 pixels; the import page alone: 742; the window is kept on the screen.
TEST_F(TelaItemEntradaTest, TheHeightFollowsTheLowerPagesAndTheWindowStaysOnTheScreen)
{
    // Category 13701 with the default material has no batches, import or assets, so nothing is
    // left for the lower pages and the screen is 227 pixels shorter than with the import page.
    for (auto [categoria, altura] : {std::pair{13701, 515}, std::pair{13703, 742}}) {
        SCOPED_TRACE(categoria);
        SetUp();
        nota("A", categoria);
        test::ScriptedDialogs dialogs;
        // altura is copied by an init-capture because it is a structured binding, which a lambda
        // can't capture by plain name or reference before C++20.
        abreItem(dialogs, [&, altura = altura](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            EXPECT_EQ(t.height(), altura);
            EXPECT_EQ(t.PageControl1->isVisible(), altura == 742);
            // 40 pixels past the left edge must come back to 0. The events are processed first, so
            // that a correction made in answer to the move is done before the position is read.
            t.move(-40, 10);
            QApplication::processEvents();
            EXPECT_EQ(t.x(), 0);
            t.MainTable->cancel();
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
    }
}

// The close: the batches' total against the stock quantity, the assets spread
// over their locations, the question and its answers, a closed invoice.
TEST_F(TelaItemEntradaTest, TheCloseChecksBatchesSpreadsAssetsAndAsks)
{
    // Batches of 10 for 12 in stock: refused, still editing; 12 closes.
    nota("A", 13701, 13702);
    exec(u"INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade) VALUES"
         " (1370101, 1370101, 10), (1370102, 1370101, 0)"_s);
    {
        // Three presses of "&Sair" go through the close in order: the batch total refuses, the
        // question answered Cancel stays, and the question answered No leaves. In the first press
        // just the error is scripted, so the question must not appear while the total is wrong.
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            dialogs.expectMessage(u"Quantidade da Nota divergente da Quantidade do Lote!"_s, ui::Ok, ui::MsgType::Error);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
            // Changed in the table behind the screen's back, so the next close has to add up the
            // stored batches afresh: 12 against the 12 in stock.
            exec(u"UPDATE korva_mat.lote_validade SET quantidade = 12 WHERE id_lote_validade = 1370101"_s);
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Cancel);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_FALSE(t.isVisible());
        });
        dialogs.verify();
        // The empty batch went before the question.
        EXPECT_EQ(scalar(u"SELECT string_agg(id_lote_validade::text, ' ') FROM korva_mat.lote_validade"
                         " WHERE sequencial_item_entrada = 1370101"_s),
                  u"1370101"_s);
    }

    // Locations of 2 and 3 over four assets; then 1 and a row of 0 that takes the rest.
    struct Caso {
        // The quantities of the two locations, in the order of their ids. The text is split at a
        // comma followed by one space, so that separator must be kept.
        const char* quantidades;
        const char* objetos; // the assets' cost objects, in order
    };
    // With 2 and 3, the first two assets go to 13701 and the other location asks for three but
    // gets the two that are left. With 1 and 0, the first asset goes to 13701 and the zero row
    // takes the remaining three.
    for (const Caso& c : {Caso{"2, 3", "13701 13701 13702 13702"}, Caso{"1, 0", "13701 13702 13702 13702"}}) {
        SCOPED_TRACE(c.quantidades);
        SetUp();
        nota("A", 13704);
        const QStringList q = QString::fromLatin1(c.quantidades).split(u", "_s);
        // The assets are inserted without a cost object, so whatever the query at the end finds
        // was written by the close. Their ids fix the order in which they are handed out.
        exec(QStringLiteral("INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada,"
                            " codigo_objeto_custo, quantidade) VALUES (1370101, 1370101, 13701, %1),"
                            " (1370102, 1370101, 13702, %2);"
                            "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, sequencial_item_entrada) VALUES"
                            " (1370101, 1370101, 'BEM 1', 1370101), (1370102, 1370102, 'BEM 2', 1370101),"
                            " (1370103, 1370103, 'BEM 3', 1370101), (1370104, 1370104, 'BEM 4', 1370101)")
                 .arg(q[0], q[1]));
        // The purchase quantity differs from the locations': asked, and Yes goes on.
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            EXPECT_TRUE(pagina(t.PageControl1, t.TabSheet1));
            EXPECT_TRUE(pagina(t.pcLocalizacao, t.tsObjetoCusto));
            // The locations add up to 5 in one case and 1 in the other, and neither is the item's
            // 12, so this question comes up in both, ahead of the save question.
            dialogs.expectMessage(u"A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá "
                                  "ser igual a quantidade Compra do Item da Nota! Deseja continuar?"_s,
                                  ui::Yes);
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
        // Read after the save question was answered No, so the spread over the assets is kept even
        // though the item's own changes are dropped.
        EXPECT_EQ(scalar(u"SELECT string_agg(codigo_objeto_custo::text, ' ' ORDER BY id_bem) FROM korva_fis.bem"
                         " WHERE sequencial_item_entrada = 1370101"_s),
                  QLatin1String(c.objetos));
    }
}

// "&Sair" of a closed invoice's item discards what was typed without asking;
// No on a new item leaves nothing behind.
TEST_F(TelaItemEntradaTest, LeavingDiscardsOnAClosedInvoiceAndANewItemAnsweredNo)
{
    nota("F");
    {
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            EXPECT_FALSE(t.B_Grava->isEnabled());
            // Written through the dataset rather than typed, so locked controls don't stand in the
            // way and there is a change for "&Sair" to discard. No dialog is scripted, hence any
            // question would fail the test.
            t.MainTable->fieldByName(u"DETALHES"_s).setAsString(u"mudado"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_FALSE(t.isVisible());
            EXPECT_EQ(t.MainTable->fieldByName(u"DETALHES"_s).asString(), u"original"_s);
        });
        dialogs.verify();
    }
    EXPECT_EQ(item("detalhes"), u"original"_s);

    // Clears the closed invoice, since the next one is stored under the same ids.
    SetUp();
    nota("A");
    test::ScriptedDialogs dialogs;
    abreItem(
        dialogs,
        [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            EXPECT_EQ(t.MainTable->state(), db::DatasetState::Insert);
            EXPECT_TRUE(t.DBEdit1->isEnabled());
            EXPECT_TRUE(t.cbTipoAplicacao->isEnabled());
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_FALSE(t.isVisible());
        },
        true);
    dialogs.verify();
    // The 1 is the item nota() stored. An insert that survived the No would make it 2.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 13701"_s), u"1"_s);
}

// "&Grava" asks for the tax and service types of an item with a social-security
// retention before anything else.
TEST_F(TelaItemEntradaTest, SavingAnItemWithARetentionAsksForItsTypes)
{
    nota();
    // nota() leaves the retention flag and the two types unset, so raising the flag alone gives an
    // item with a retention and no types.
    exec(u"UPDATE korva_mat.item_entrada SET prev_possui_contribuicao = 1 WHERE sequencial_item_entrada = 1370101"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
        EXPECT_EQ(t.chkPossuiContribuicao->checkState(), Qt::Checked);
        EXPECT_TRUE(t.chkLiberaRetencaoPrincipal->isEnabled());
        dialogs.expectMessage(u"Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da "
                              "Nota de Entrada!"_s,
                              ui::Ok, ui::MsgType::Warning);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava));
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
        // Takes the record out of edit and hides the screen, so the test ends without the save
        // question that "&Sair" would raise.
        t.MainTable->cancel();
        t.hide();
    });
    dialogs.verify();
}

// The item post refuses by the first failing check, in order, and writes nothing.
TEST_F(TelaItemEntradaTest, TheSaveRefusesByEachItemCheckInOrder)
{
    // One refusal: how to provoke it and the exact text and kind of message it must give.
    struct Quebra {
        const char* sql; // breaks one check on the stored item (or the invoice); null: typed on the screen
        const char* mensagem;
        ui::MsgType tipo;
    };
    // The rows stand in the order in which the save runs its checks, and their positions matter:
    // the callback below tests k against 3 (ICMS), 4 (IPI) and 5 (PIS/Cofins). A row added or
    // moved means changing those numbers as well.
    const Quebra quebras[] = {
        {"UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 5101",
         "O CFOP informado não é de Entrada! Por favor, verifique! ", ui::MsgType::Error},
        {"UPDATE korva_mat.item_entrada SET codigo_base_credito = 9",
         "Base de Crédito não permitido para o CFOP 1101! ", ui::MsgType::Error},
        {"UPDATE korva_mat.item_entrada SET codigo_tipo_credito = 9",
         "Tipo de Crédito não permitido para o CFOP 1101! ", ui::MsgType::Error},
        {nullptr, "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", ui::MsgType::Error},
        {nullptr,
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!",
         ui::MsgType::Error},
        {nullptr, "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!", ui::MsgType::Error},
        {"UPDATE korva_mat.item_entrada SET situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65,"
         " aliquota_percentual_cofins = 7.6, valor_pis_nfe = 1.65, valor_cofins_nfe = 7.6, base_calculo_pis = 100,"
         " base_calculo_cofins = 100;"
         "UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 13701",
         "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
         "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins.",
         ui::MsgType::Warning},
    };
    // Each round leaves the checks before k passing. For k = 2 the credit type and the supplier
    // are broken in the tables and the ICMS and IPI situations on the screen, and the credit type
    // must be the one reported. For k = 6 just the last statement runs and nothing but DETALHES is
    // typed.
    for (int k = 0; k < int(std::size(quebras)); ++k) {
        SCOPED_TRACE(k);
        SetUp();
        nota();
        // This check and every later one fail: the first of them speaks.
        for (int j = int(std::size(quebras)) - 1; j >= k; --j)
            if (quebras[j].sql)
                exec(QString::fromUtf8(quebras[j].sql));
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            t.MainTable->fieldByName(u"DETALHES"_s).setAsString(u"mudado"_s);
            // The situations are typed here: the show checks the stored ones at once.
            if (k <= 3)
                t.MainTable->fieldByName(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setAsString(u"999"_s);
            // Situation 51 is registered but seeded as an exit, so it gets past a lookup and fails
            // on the operation, unlike the ICMS 999 above, which isn't seeded at all.
            if (k <= 4)
                t.MainTable->fieldByName(u"SITUACAO_TRIBUTARIA_IPI"_s).setAsString(u"51"_s);
            // Typed in this round alone. In the earlier ones the stored 50 stays, which is a
            // registered entry situation and so fails just the rule about natural persons.
            if (k == 5)
                t.MainTable->fieldByName(u"SITUACAO_TRIBUTARIA_PIS"_s).setAsString(u"ZZ"_s);
            // One message is scripted although several checks would fail, so the save has to stop
            // at the first refusal.
            dialogs.expectMessage(QString::fromUtf8(quebras[k].mensagem), ui::Ok, quebras[k].tipo);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava));
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
            t.MainTable->cancel();
            t.hide();
        });
        dialogs.verify();
        // DETALHES was changed to "mudado" before saving. Finding the old text shows that the
        // refused save wrote no part of the item.
        EXPECT_EQ(item("detalhes"), u"original"_s);
    }
}

// A discount typed on the header and left: the item then opens with its own
// discount edits closed; none on the header leaves them open.
TEST_F(TelaItemEntradaTest, TheHeadersDiscountLeftDecidesTheItemsDiscountEdits)
{
    // Stored once for both cases: each of them cancels the item and the invoice at its end, so the
    // second starts from the stored header discount of 0 again.
    nota();
    struct Caso {
        const char* desconto;
        bool editaveis;
    };
    for (const Caso& c : {Caso{"5", false}, Caso{"0", true}}) {
        SCOPED_TRACE(c.desconto);
        test::ScriptedDialogs dialogs;
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            ASSERT_TRUE(d.Itens->DBEdit8->isEnabled());
            digita(d.Itens->DBEdit8, QLatin1String(c.desconto));
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                // A plain return is needed because the ASSERT macros work only in functions
                // returning void, and this callback returns an int.
                if (!t)
                    return 0;
                for (QWidget* e : std::initializer_list<QWidget*>{t->DBEdit12, t->DBEdit17})
                    EXPECT_EQ(editavel(e), c.editaveis) << e->objectName().toStdString();
                t->MainTable->cancel();
                t->hide();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
            // Drops the discount typed on the header, which would otherwise stay pending on the
            // invoice when its screen is left.
            d.Lista->Q_Nota_Entrada->cancel();
        }, todas);
        dialogs.verify();
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'|').toStdString();
        // Emptied so that the second case is judged on its own errors and not on those of the
        // first.
        m_erros.clear();
    }
}

} // namespace
} // namespace korva::item_entrada_tela
