// The inbound item's fixed assets, CIAP credit parcels and batches as a user
// reaches them: an invoice opened from the list, "Modifica" on its items tab,
// the item screen's lower pages.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <libpq-fe.h>

#include <thread>

namespace korva::item_entrada_patrimonio {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// The SQL below spells 14301 out instead of using this constant, so a change here has to be made
// in SetUp, nota and the tests as well. The number must also stay within the 14301 to 14309 range
// that SetUp clears. The item number 1430101 is likewise written out wherever it is read.
constexpr int kNota = 14301;

// The data comes in two layers: reference rows inserted once by semeia, and the invoice, its item,
// assets, parcels and batches, which are wiped before each test. A test writes its invoice with
// nota, drives the screen inside abreItem, then reads the tables back with scalar or bens. Many
// checks also read the tables while the screen is still open, to prove that something was written
// at once.
class PatrimonioItemEntradaTest : public DetalheTest {
protected:
    // The tests that loop over cases call this again by hand for each case, on top of the call the
    // test framework makes. It therefore has to stay repeatable: the seed is skipped by its flag
    // and the deletes work on empty tables too.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The seed runs once because some of its inserts, such as those for materials and
        // products, have no ON CONFLICT clause and use fixed keys. The deletes below leave the
        // seeded rows in place, so the later tests still find them.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // Resets the object atual() hands out to its default value. It lives in the program and
        // not in the database, so the deletes below would not clear what an earlier case left in
        // it.
        ImportacaoNotaEntrada::atual() = {};
        // Rows that refer to others go first: parcels, batches and serial rows before the item,
        // the item before its invoice. The first four tables are emptied whole, which is why tests
        // may count parcels or batches without a WHERE. The last three lose only invoices 14301 to
        // 14309.
        exec(u"DELETE FROM korva_mat.item_entrada_bem_ciap;"
             "DELETE FROM korva_mat.lote_validade;"
             "DELETE FROM korva_mat.item_entrada_bem;"
             "DELETE FROM korva_fis.localizacao_bem;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada BETWEEN 14301 AND 14309;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN 14301 AND 14309;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 14301 AND 14309"_s);
        // Assets go after the serial rows that point to them through id_bem. An empty table is
        // also what makes the first proposed asset code 1. Direct writes to this table go through
        // ownerExec throughout, not exec.
        ownerExec(u"DELETE FROM korva_fis.bem"_s);
    }

    // Material 14301 has no batch control and serves the asset tests; 14302 to 14304 have it and
    // serve the batch tests. Categories 14301 to 14303 turn asset control on with operations A, T
    // and R, while 14304 and 14305 leave it off. The tests choose their screen layout through
    // these numbers alone.
    void semeia()
    {
        // Statements run in this order so that a row exists before another names it: units, then
        // materials, then products and stock. Most shared codes keep a row that is already there.
        // Tax situation 000 and operation 1551 are the exceptions: on conflict they are updated,
        // so the column set there has the value given here whatever was stored before.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade'),"
            " ('CX', 'Caixa'), ('FR', 'Frasco') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material) VALUES (14301, 'BALANÇA', 'UN', 'N', 'M'), (14302, 'VACINA', 'UN', 'S', 'P'),"
            " (14303, 'SORO', 'UN', 'S', 'P'), (14304, 'LUVA', 'UN', 'S', 'P');"
            "INSERT INTO korva_mat.conversao_unidade VALUES (14301, 'UN'), (14302, 'UN'), (14303, 'UN'), (14304, 'UN');"
            // The vaccine in units, boxes of 10 and vials of 5; the serum only in boxes; the glove only in units.
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao,"
            " codigo_unidade_medida, quantidade_caixa) VALUES"
            " (14302, 14302, 'V-UN', 'VACINA UNIDADE', 'UN', 1), (14303, 14302, 'V-CX', 'VACINA CAIXA', 'CX', 10),"
            " (14304, 14302, 'V-FR', 'VACINA FRASCO', 'FR', 5), (14305, 14303, 'S-CX', 'SORO CAIXA', 'CX', 10),"
            " (14306, 14304, 'L-UN', 'LUVA UNIDADE', 'UN', 1);"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (14301, 301, 'ALMOX CENTRAL', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 14301, 14301, 1), (301, 14301, 14302, 1), (301, 14301, 14303, 1), (301, 14301, 14304, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1551, 'Compra de ativo imobilizado', 'DE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1551, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1551, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (14301, 'ABATE'),"
            " (14302, 'DESOSSA') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, controle_patrimonial, operacao_controle_patrimonial)"
            " VALUES (14301, 'Aquisição de ativo', 0, 0, 1, 1, 1, 'A'), (14302, 'Transferência de ativo', 0, 0, 1, 1, 1, 'T'),"
            " (14303, 'Retorno de conserto', 0, 0, 1, 1, 1, 'R'), (14304, 'Uso com lote', 0, 0, 1, 0, 0, NULL),"
            " (14305, 'Compra com lote', 0, 0, 1, 1, 0, NULL);"));
        // The three asset categories differ in what the depreciation test needs: 1431 depreciates
        // at 10, 1432 depreciates but has rate 0, and 1433 does not depreciate. Brand and model
        // have codes, 31 and 7, that differ from their ids, both 1431, so a field that mixed up
        // code and id would find nothing.
        ownerExec(QStringLiteral(
            "INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) VALUES"
            " (1431, 'MÁQUINAS', 1, 10), (1432, 'MÓVEIS', 1, 0), (1433, 'TERRENOS', 0, 0);"
            "INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES (1431, 31, 'TOLEDO');"
            "INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao) VALUES"
            " (1431, 7, 1431, 'PRIX 3');"
            "INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (1431, 'GALPÃO', 14301)"));
    }

    // Invoice kNota in situation s and category c, with one item of material m.
    void nota(const char* s, int categoria, int material, double quantidade, double unitario, const char* origem = "M")
    {
        // Each arg call fills the lowest numbered marker still left, so the calls must keep the
        // order %1 to %7: situation, category, material, quantity, total, origin, unit price. For
        // quantity 3 at 1000, %5 is 3000 and the ICMS value is round(3000 * 0.12, 2), or 360.00.
        // No initial asset code is given, so a code found there later came from the screen or its
        // save.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (14301, 14301, 301, '%1', '%6', DATE '2026-12-15', DATE '2026-12-06', %2, 1, 3001,"
                            " %5, %5, 0, 0, 0, 0, 0, 0, 'NFE', '1', 0);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total,"
                            " valor_unitario, percentual_desconto_item, valor_desconto_item, codigo_natureza_operacao,"
                            " codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi,"
                            " situacao_tributaria_pis, situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito)"
                            " VALUES (1430101, 14301, %3, 14301, 'UN', 'UN', %4, %4, %4, %7, %5, %5, %7, 0, 0, 1551,"
                            " '000', 12, %5, round(%5 * 0.12, 2), '02', '70', '70', 1, 1)")
                 .arg(QLatin1String(s))
                 .arg(categoria)
                 .arg(material)
                 .arg(quantidade)
                 .arg(quantidade * unitario)
                 .arg(QLatin1String(origem))
                 .arg(unitario));
    }

    // The item screen of kNota, opened by "Modifica" on the items tab.
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive)
    {
        // The first callback works on the invoice screen, the second prepares the list from which
        // the invoice is opened. The references captured here are only used while this call runs.
        alteraLocalizada(
            dialogs, kNota,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                d.PageControl1->setCurrentWidget(d.TabSheetItens);
                // The handler is queued before the button press that opens the screen. All of
                // drive runs inside it, so an ASSERT that fails in drive leaves only drive; the
                // handler still returns and the code after it still runs.
                dialogs.expectModal([&](QWidget* w) {
                    auto* t = qobject_cast<Tela*>(w);
                    EXPECT_TRUE(t);
                    if (t)
                        drive(*t);
                    return 0;
                });
                EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
                // Abandons an edit still open on the invoice's own record once the item screen is
                // done. What the item screen has already written stays in the tables for the test
                // to read.
                d.Lista->Q_Nota_Entrada->cancel();
            },
            [](TF_Nota_Entrada_Novo& l) {
                // A click toggles, so boxes already checked are left alone. The extra situations
                // matter to the transfer test, which sets its invoice to 'F' and then opens it
                // again by this same path.
                for (QCheckBox* c : {l.CkbFechadas, l.CkbCanceladas, l.CkbDenegadas})
                    if (!c->isChecked())
                        test::UiDriver::click(c);
            });
    }

    // Tells whether the page's tab is offered, not whether it is the current page. A widget that
    // is not a page of pc gives index -1, which also counts as not visible.
    static bool pagina(QTabWidget* pc, QWidget* p) { return pc->isTabVisible(pc->indexOf(p)); }
    // Clicks the middle of the tab as a user would, instead of setting the current page. The page
    // must be offered: a hidden tab has a null rectangle, so there would be nothing to hit.
    static void clicaPagina(QTabWidget* pc, QWidget* p)
    {
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }
    // The asset tab's page p, as a user brings it up.
    static void patrimonio(Tela& t, QWidget* p)
    {
        // The outer page comes first, since the inner tab bar can only be clicked once the page
        // that holds it is showing.
        clicaPagina(t.PageControl1, t.TabSheet1);
        clicaPagina(t.pcPatrimonio, p);
    }
    // Row and column are model indexes counted from 0. The rectangle is in viewport coordinates,
    // hence the click on the viewport and not on the grid. A cell without a rectangle fails the
    // ASSERT, which ends this helper but not the calling test.
    static void clicaCelula(ui::DBGrid* g, int linha, int coluna)
    {
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        ASSERT_TRUE(r.isValid());
        test::UiDriver::clickAt(g->viewport(), r.center());
    }
    // Opens a grid cell's editor with a double click, types over what it
    // holds, Enter; then clicks the cell of row depois (-1: none).
    static void digitaCelula(ui::DBGrid* g, int linha, int coluna, const QString& texto, int depois)
    {
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        ASSERT_TRUE(r.isValid());
        test::UiDriver::clickAt(g->viewport(), r.center());
        test::UiDriver::doubleClickAt(g->viewport(), r.center());
        QWidget* editor = nullptr;
        // The open editor is looked up as a visible direct child of the viewport, because the view
        // puts its cell editors there. Hidden children are passed over, so an editor left from an
        // earlier cell is not typed into.
        for (QWidget* w : g->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                editor = w;
        ASSERT_TRUE(editor) << "the cell did not open";
        // Only a line edit has its old text selected, so that typing replaces it; without this,
        // 9,99 would be added to the old 10. Another kind of editor gets the keys as it stands.
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->selectAll();
        test::UiDriver::type(texto, editor);
        test::UiDriver::press(Qt::Key_Return, editor);
        // Going to another row is part of the input: callers read the table straight after this
        // call and expect the changed row to be there.
        if (depois >= 0)
            clicaCelula(g, depois, coluna);
    }
    // "&Grava" of the item screen; the close asks about the locations.
    static void grava(test::ScriptedDialogs& dialogs, Tela& t)
    {
        // The question is queued before the press that raises it. This helper suits only a save
        // that gets as far as that question; a save refused earlier has its own message, so the
        // transfer test presses B_Grava itself. Whether the screen closed is left to the caller to
        // check.
        dialogs.expectMessageStartingWith(u"A soma das quantidades informada na aba Patrimônio"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava));
    }
    // Leaves without saving the item. Pass false for localizacoes when the exit raises no location
    // question, as with operation R, since the queued question would then go unanswered.
    static void sai(test::ScriptedDialogs& dialogs, Tela& t, bool localizacoes = true)
    {
        // An edit still pending would make the exit ask whether to save, as the batch test shows
        // with "Dados alterados". Cancelling is skipped in Browse state, where there is no edit to
        // drop.
        if (t.MainTable->state() != db::DatasetState::Browse)
            t.MainTable->cancel();
        if (localizacoes)
            dialogs.expectMessageStartingWith(u"A soma das quantidades informada na aba Patrimônio"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    }
    // Picks the parcel count n in the list with the arrow keys.
    static void parcelas(Tela& t, int n)
    {
        // The list index is taken as the count itself, so index 0 stands for no count chosen. Each
        // key press moves one entry, and the screen sees every step as it would from a user.
        t.cbNumeroParcela->setFocus();
        // The limit of 60 steps keeps the loop from running forever if n is not in the list or the
        // keys have no effect. The check after it then reports the index reached.
        for (int k = 0; k < 60 && t.cbNumeroParcela->currentIndex() != n; ++k)
            test::UiDriver::press(t.cbNumeroParcela->currentIndex() < n ? Qt::Key_Down : Qt::Key_Up, t.cbNumeroParcela);
        EXPECT_EQ(t.cbNumeroParcela->currentIndex(), n);
    }
    // Joins one value per asset of item 1430101 in code order, such as "41 42 43". The argument
    // goes into the SQL as it is, so an expression works too. string_agg skips nulls, which would
    // shift the positions, so a column that may be null has to be passed with coalesce, as the
    // serial number is.
    QString bens(const char* coluna = "codigo_bem")
    {
        return scalar(QStringLiteral("SELECT string_agg(%1::text, ' ' ORDER BY codigo_bem) FROM korva_fis.bem"
                                     " WHERE sequencial_item_entrada = 1430101")
                          .arg(QLatin1String(coluna)));
    }

    // Static because the framework builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seed would run twice.
    static inline bool s_semeado = false;
};

// The tab by the category's operation: acquisition, transfer, return from repair.
TEST_F(PatrimonioItemEntradaTest, TheTabIsLaidOutByTheOperation)
{
    struct Caso {
        int categoria;
        bool inicial, existente, categorias, acumulada, seriePlaca, ciap, objetoCusto, local;
    };
    // Acquisition and transfer differ only in acumulada, the accumulated depreciation field. The
    // return from repair is the opposite of the acquisition in every flag: an existing asset is
    // named, so there is no initial code, category panel, serial page or CIAP.
    const Caso casos[] = {
        {14301, true, false, true, false, true, true, true, false},
        {14302, true, false, true, true, true, true, true, false},
        {14303, false, true, false, true, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        // Clears the previous case's invoice. nota uses the same invoice and item numbers each
        // time, so without this the second case would insert them again.
        SetUp();
        nota("A", c.categoria, 14301, 3, 1000);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            ASSERT_TRUE(pagina(t.PageControl1, t.TabSheet1));
            clicaPagina(t.PageControl1, t.TabSheet1);
            EXPECT_EQ(t.DBEdit34->isVisible(), c.inicial);
            EXPECT_EQ(t.DBEdit34->isEnabled(), c.inicial);
            EXPECT_EQ(t.DBEdit29->isVisible(), c.existente);
            EXPECT_EQ(t.pnlCategoria->isVisible(), c.categorias);
            EXPECT_EQ(t.DBEdit30->isEnabled(), c.categorias);
            EXPECT_EQ(t.pnlCIAP->isVisible(), c.ciap);
            EXPECT_EQ(pagina(t.pcPatrimonio, t.tsSeriePlaca), c.seriePlaca);
            EXPECT_EQ(pagina(t.pcPatrimonio, t.tsCiap), c.ciap);
            EXPECT_FALSE(pagina(t.pcPatrimonio, t.tsAgregado)); // three units, not one
            EXPECT_EQ(pagina(t.pcLocalizacao, t.tsObjetoCusto), c.objetoCusto);
            // isVisibleTo asks whether the control would show if the given parent did. Plain
            // isVisible would be false for any control on a page that is not current, whatever the
            // operation.
            EXPECT_EQ(t.DBEdit23->isVisibleTo(t.tsLocal), c.local);
            EXPECT_EQ(t.DBEdit27->isVisibleTo(t.pnlBaseDepreciacao), c.acumulada);
            // The question about the locations is expected only in the cases that have the cost
            // object page.
            sai(dialogs, t, c.objetoCusto);
        });
        dialogs.verify();
    }
}

// Saving an item of three units makes three assets from the initial code up,
// each with its serial row, whether the proposed code was free or taken.
TEST_F(PatrimonioItemEntradaTest, SavingAnItemOfThreeMakesItsAssetsAndSerialRows)
{
    // digitado has three meanings: null keeps the proposal, an empty string clears the field, and
    // other text is typed over it. The input step below tells null and empty apart, so they are
    // not interchangeable.
    struct Caso {
        const char* oQue;
        const char* antes;    // assets already there (as the registry writes them)
        const char* digitado; // typed in "Código do Bem" (null: the proposal kept)
        const char* proposto; // what entering the field proposed
        const char* codigos;  // the item's assets afterwards
    };
    // The proposal is one above the highest code of any company: 40 gives 41 whether company 301
    // or 302 owns it. A free 20 is kept and counted up to 22. A typed 40 that belongs to company
    // 302 passes the field, but the save moves on to 41, 42 and 43. A cleared field ends in the
    // same codes.
    const Caso casos[] = {
        {"no asset yet", "", nullptr, "1", "1 2 3"},
        {"a free code typed", "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES"
                              " (1, 40, 'OUTRO', 301)",
         "20", "41", "20 21 22"},
        {"another company's code", "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES"
                                   " (1, 40, 'OUTRO', 302)",
         "40", "41", "41 42 43"},
        {"a cleared code", "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES"
                           " (1, 40, 'OUTRO', 301)",
         "", "41", "41 42 43"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        if (*c.antes)
            ownerExec(QString::fromUtf8(c.antes));
        nota("A", 14301, 14301, 3, 1000);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            patrimonio(t, t.tsBem);
            // Entering the field is what fills in the proposal, so the focus has to come before
            // the text is read.
            t.DBEdit34->setFocus();
            EXPECT_EQ(t.DBEdit34->text(), QLatin1String(c.proposto));
            if (c.digitado && *c.digitado) {
                digita(t.DBEdit34, QString::fromUtf8(c.digitado));
            } else if (c.digitado) {
                // An empty value is entered by hand: select, Delete, then Tab, so that the field
                // is really left while empty.
                t.DBEdit34->selectAll();
                test::UiDriver::press(Qt::Key_Delete, t.DBEdit34);
                test::UiDriver::tab();
            }
            digita(t.DBEdit30, u"balança rodoviária"_s);
            digita(t.DBEdit22, u"1431"_s);
            // The brand is typed before the model, because model 7 is registered under brand 31.
            // Both fields take the code, not the id.
            digita(t.DBEdit25, u"31"_s);
            digita(t.DBEdit24, u"7"_s);
            EXPECT_EQ(t.DBTextModelo->text(), u"PRIX 3"_s);
            grava(dialogs, t);
            EXPECT_FALSE(t.isVisible());
        });
        dialogs.verify();
        EXPECT_EQ(bens(), QLatin1String(c.codigos));
        // The description was typed in lower case and is stored in capitals, accented letters
        // included. Each asset carries the unit price of 1000, not the item's total of 3000.
        EXPECT_EQ(bens("descricao"), u"BALANÇA RODOVIÁRIA BALANÇA RODOVIÁRIA BALANÇA RODOVIÁRIA"_s);
        EXPECT_EQ(bens("valor_aquisicao"), u"1000.00 1000.00 1000.00"_s);
        // The expected value is the first of the listed codes, "41" out of "41 42 43". The item
        // therefore records the code really given, even where 40 was typed or the field was
        // cleared.
        EXPECT_EQ(scalar(u"SELECT codigo_bem_inicial FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1430101"_s),
                  QString::fromLatin1(c.codigos).section(u' ', 0, 0));
        // Serial rows are read in the order of their own ids and must give the same codes in the
        // same order, so the first row stands for the asset of the initial code.
        EXPECT_EQ(scalar(u"SELECT string_agg(b.codigo_bem::text, ' ' ORDER BY s.id_item_entrada_bem)"
                         " FROM korva_mat.item_entrada_bem s JOIN korva_fis.bem b ON b.id_bem = s.id_bem"
                         " WHERE s.sequencial_item_entrada = 1430101"_s),
                  QLatin1String(c.codigos));
    }

    // Editing the item touches only the asset of the initial code; a serial
    // number typed is written at once, and the grid adds no row.
    test::ScriptedDialogs dialogs;
    // Goes on from the state left by the last case, codes 41 to 43. There is deliberately no SetUp
    // or nota here; a case added at the end of the table changes what this part starts from.
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsSeriePlaca);
        ASSERT_EQ(t.Q_SeriePlaca->recordCount(), 3);
        EXPECT_FALSE(t.dbgSeriePlaca->readOnly());
        digitaCelula(t.dbgSeriePlaca, 0, 2, u"SN-001"_s, 1);
        EXPECT_EQ(scalar(u"SELECT string_agg(coalesce(numero_serie, '-'), ' ' ORDER BY id_item_entrada_bem)"
                         " FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = 1430101"_s),
                  u"SN-001 - -"_s);
        // The asset the row stands for takes the serial too.
        EXPECT_EQ(bens("coalesce(numero_serie, '-')"), u"SN-001 - -"_s);
        // Both attempts are refused, which guard reports as false, and the count stays at 3: the
        // grid keeps one row for each unit of the item.
        EXPECT_FALSE(ui::guard([&] { t.Q_SeriePlaca->append(); }));
        EXPECT_FALSE(ui::guard([&] { t.Q_SeriePlaca->remove(); }));
        EXPECT_EQ(t.Q_SeriePlaca->recordCount(), 3);
        clicaPagina(t.pcPatrimonio, t.tsBem);
        digita(t.DBEdit30, u"balança nova"_s);
        grava(dialogs, t);
    });
    dialogs.verify();
    EXPECT_EQ(bens("descricao"), u"BALANÇA NOVA BALANÇA RODOVIÁRIA BALANÇA RODOVIÁRIA"_s);
}

// The field refuses a code of the same company's asset; a unit price of 0
// cannot be posted from the tab, even without CIAP.
TEST_F(PatrimonioItemEntradaTest, TheInitialCodeIsCheckedAndTheTabPostsOnlyBelowTheUnitPrice)
{
    ownerExec(u"INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES (1, 40, 'OUTRO', 301)"_s);
    // The unit price of 0 is the point of this invoice. The tab demands a CIAP value strictly
    // below the unit price, and 0,00 is not below 0,00, so the post is refused although no credit
    // was entered.
    nota("A", 14301, 14301, 3, 0);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        dialogs.expectMessage(u"O Código do Bem informado já existe! Por favor verifique"_s, ui::Ok,
                              ui::MsgType::Information);
        digita(t.DBEdit34, u"40"_s);
        // After the refusal the focus is still in the field, so the next code is typed straight
        // into it.
        EXPECT_EQ(QApplication::focusWidget(), t.DBEdit34);
        dialogs.expectMessage(u"ATENÇÃO! O valor ICMS unitário do CIAP 0,00 (Aba Patrimônio) deve ser menor que o valor "
                              "unitário do item 0,00"_s,
                              ui::Ok, ui::MsgType::Error);
        digita(t.DBEdit34, u"50"_s);
        sai(dialogs, t);
    });
    dialogs.verify();
    // The exit cancelled the edit, so the accepted code 50 was not stored either. coalesce makes
    // the null visible as "-".
    EXPECT_EQ(scalar(u"SELECT coalesce(codigo_bem_inicial, '-') FROM korva_mat.item_entrada"
                     " WHERE sequencial_item_entrada = 1430101"_s),
              u"-"_s);
}

// The category brings its rate and life; a rate typed gives the life unrounded.
TEST_F(PatrimonioItemEntradaTest, TheDepreciationFollowsTheCategoryAndTheRate)
{
    nota("A", 14301, 14301, 3, 1000);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        // With no category chosen yet the depreciation page is hidden; category 1433, which does
        // not depreciate, hides it again further down.
        EXPECT_FALSE(pagina(t.pcPatrimonio, t.tsDepreciacao));
        digita(t.DBEdit22, u"1431"_s);
        EXPECT_TRUE(pagina(t.pcPatrimonio, t.tsDepreciacao));
        // The life in years is 100 divided by the rate, so category 1431 at 10 gives 10. Its rate
        // field is locked, while category 1432, whose rate is 0, leaves the field open for typing.
        EXPECT_EQ(t.MainTable->fieldByName(u"VIDA_UTIL_BEM"_s).asFloat(), 10);
        EXPECT_FALSE(t.DBEdit31->isEnabled());
        digita(t.DBEdit22, u"1433"_s);
        EXPECT_FALSE(pagina(t.pcPatrimonio, t.tsDepreciacao));
        digita(t.DBEdit22, u"1432"_s);
        EXPECT_EQ(t.DBTextCategoria->text(), u"MÓVEIS"_s);
        clicaPagina(t.pcPatrimonio, t.tsDepreciacao);
        ASSERT_TRUE(t.DBEdit31->isEnabled());
        // A rate of 3 gives 33.333..., compared as a full double to show that nothing rounds it. A
        // rate of 0 gives a life of 0 instead of a division by zero.
        for (auto [taxa, vida] : {std::pair{"3", 100.0 / 3}, std::pair{"0", 0.0}}) {
            digita(t.DBEdit31, QLatin1String(taxa));
            EXPECT_DOUBLE_EQ(t.MainTable->fieldByName(u"VIDA_UTIL_BEM"_s).asFloat(), vida) << taxa;
        }
        sai(dialogs, t);
    });
    dialogs.verify();
}

// A return from repair brings an existing asset: one written off is not
// offered by the search but is still taken when typed, with its data.
TEST_F(PatrimonioItemEntradaTest, AReturnFromRepairTakesTheAssetTyped)
{
    // Both assets are complete and differ mainly in the write-off date, which only 77 has. Ids 1
    // and 2 differ from codes 76 and 77, so the later check for ID_BEM 2 proves that the code was
    // translated.
    ownerExec(u"INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, id_categoria, id_marca_bem,"
              " id_modelo_bem, numero_serie, taxa_depreciacao, vida_util, id_local, data_baixa) VALUES"
              " (1, 76, 'BALANÇA ATIVA', 301, 1431, 1431, 1431, 'S-76', 10, 10, 1431, NULL),"
              " (2, 77, 'BALANÇA BAIXADA', 301, 1431, 1431, 1431, 'S-77', 10, 10, 1431, DATE '2026-01-31')"_s);
    nota("A", 14303, 14301, 1, 1000);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(p);
            if (p) {
                // Of the two assets only 76, the one without a write-off date, may be listed.
                EXPECT_EQ(p->Query->recordCount(), 1);
            }
            // The search is dismissed without a choice, so the data checked below can only come
            // from the code typed next.
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(test::UiDriver::pressButton(t.SpeedButton8));
        digita(t.DBEdit29, u"77"_s);
        auto f = [&t](const char* c) { return t.MainTable->fieldByName(QLatin1String(c)).asString(); };
        EXPECT_EQ(f("DESCRICAO_BEM"), u"BALANÇA BAIXADA"_s);
        EXPECT_EQ(f("ID_BEM"), u"2"_s);
        EXPECT_EQ(f("NUMERO_SERIE_BEM"), u"S-77"_s);
        EXPECT_EQ(f("DESC_MARCA_BEM"), u"TOLEDO"_s);
        EXPECT_EQ(f("DESC_LOCAL"), u"GALPÃO"_s);
        sai(dialogs, t, false);
    });
    dialogs.verify();
}

// Two workstations saving two items at once with one proposed code: the
// second waits for the first and takes the codes after its.
TEST_F(PatrimonioItemEntradaTest, TwoWorkstationsSavingAtOnceGetDistinctCodes)
{
    nota("A", 14301, 14301, 3, 1000);
    // The only open marker is the item number. Both callers pass '1' as the initial code, as two
    // screens would that were opened before either one saved.
    const QString inclui = u"SELECT korva_mat.pkg_item_entrada__incluir_bem(14301, 3, %1, 'BALANÇA', NULL, NULL, NULL,"
                           " NULL, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL, NULL,"
                           " NULL, NULL, NULL, NULL, NULL)"_s;
    // Two separate connections are needed, because a session does not wait for its own locks.
    test::ConnPtr primeira = database().connect();
    test::ConnPtr segunda = database().connect();
    auto roda = [](PGconn* c, const QString& sql) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        // The text is copied into a QString before PQclear, since the pointer from PQgetvalue
        // belongs to the result and dies with it.
        const QString valor = ok && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        EXPECT_TRUE(ok) << PQerrorMessage(c);
        PQclear(r);
        return valor;
    };
    roda(primeira.get(), u"BEGIN"_s);
    EXPECT_EQ(roda(primeira.get(), inclui.arg(1430101)), u"1"_s);
    // The process number is read before the thread starts. After that the second connection is
    // busy with its own call, and one connection must not be used from two threads at once.
    const QString pid = roda(segunda.get(), u"SELECT pg_backend_pid()"_s);
    QString daSegunda;
    // PQexec blocks until the server answers, so the waiting call needs a thread of its own. The
    // thread writes daSegunda, which may be read only after the join.
    std::thread outra([&] { daSegunda = roda(segunda.get(), inclui.arg(1430102)); });
    // The second workstation waits on the codes' lock before the first commits.
    QString esperando;
    for (int k = 0; k < 20000 && esperando != u"1"_s; ++k)
        esperando = roda(primeira.get(), QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1"
                                                        " AND wait_event_type = 'Lock'")
                                             .arg(pid));
    // The commit has to come before the join. The second call waits for a lock held by the first
    // transaction, so joining first would leave both waiting forever.
    roda(primeira.get(), u"COMMIT"_s);
    outra.join();
    // The first transaction took 1, 2 and 3, so the second starts at 4 although it also asked for
    // 1.
    EXPECT_EQ(daSegunda, u"4"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_item_entrada, ':', codigo_bem), ' ' ORDER BY codigo_bem)"
                     " FROM korva_fis.bem"_s),
              u"1430101:1 1430101:2 1430101:3 1430102:4 1430102:5 1430102:6"_s);
}

// An acquisition's credit spread over 48 parcels by the routine, their months
// from the entry date; the save then passes.
TEST_F(PatrimonioItemEntradaTest, AnAcquisitionSpreadsItsCreditOverFortyEightParcels)
{
    nota("A", 14301, 14301, 1, 1000);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        digita(t.DBEdit30, u"balança"_s);
        test::UiDriver::click(t.chkGerarCIAP);
        ASSERT_TRUE(t.DBValorCredito->isVisible());
        // In an acquisition the count is not chosen: the list stays hidden and the field is set to
        // 48 by the check box.
        EXPECT_FALSE(t.cbNumeroParcela->isVisible());
        EXPECT_EQ(t.MainTable->fieldByName(u"NUMERO_PARCELA_CIAP_BEM"_s).asFloat(), 48);
        // 480 over 48 parcels gives exactly 10 each, so the sum check at the save meets no
        // rounding. The original value is filled in from the credit.
        digita(t.DBValorCredito, u"480"_s);
        EXPECT_EQ(t.MainTable->fieldByName(u"VALOR_ORIGINAL_CIAP_BEM"_s).asFloat(), 480);
        EXPECT_TRUE(test::UiDriver::pressButton(t.bGerarParcelas));
        clicaPagina(t.pcPatrimonio, t.tsCiap);
        ASSERT_EQ(t.Q_CiapBem->recordCount(), 48);
        t.Q_CiapBem->first();
        // Year and month are joined as text. The entry date of 15/12/2026 puts the first parcel in
        // 2026 12, and the 48th falls 47 months later, in 2030 11.
        EXPECT_EQ(t.Q_CiapBem->fieldByName(u"ANO"_s).asString() + t.Q_CiapBem->fieldByName(u"MES"_s).asString(),
                  u"202612"_s);
        t.Q_CiapBem->last();
        EXPECT_EQ(t.Q_CiapBem->fieldByName(u"ANO"_s).asString() + t.Q_CiapBem->fieldByName(u"MES"_s).asString(),
                  u"203011"_s);
        // Column 3 holds the parcel value. It is locked for an acquisition, while the transfer
        // test finds the same column open.
        EXPECT_TRUE(t.dbgCiap->columns()[3].readOnly);
        grava(dialogs, t);
        EXPECT_FALSE(t.isVisible());
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat(count(*), ' ', sum(valor), ' ', min(valor), ' ', max(valor))"
                     " FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 1430101"_s),
              u"48 480.0000 10.0000 10.0000"_s);
    EXPECT_EQ(bens("valor_base_ciap"), u"480.00"_s);
}

// A transfer chooses its parcels and types the original value; parcels edited
// to another sum refuse the save and the close; a closed invoice's parcels
// cannot be edited.
TEST_F(PatrimonioItemEntradaTest, ATransferChoosesItsParcelsAndTheirSumIsChecked)
{
    nota("A", 14302, 14301, 1, 1000);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        digita(t.DBEdit30, u"balança"_s);
        test::UiDriver::click(t.chkGerarCIAP);
        ASSERT_TRUE(t.cbNumeroParcela->isVisible());
        // Both refusals of "Gerar Parcelas", before anything is written.
        parcelas(t, 10);
        dialogs.expectMessage(u"O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"_s, ui::Ok,
                              ui::MsgType::Error);
        EXPECT_TRUE(test::UiDriver::pressButton(t.bGerarParcelas));
        // The credit is still missing at this point as well, yet the message is about the count,
        // so the count is checked first.
        parcelas(t, 0);
        dialogs.expectMessage(u"O número de parcelas do CIAP deve ser informado. Por favor verifique!"_s, ui::Ok,
                              ui::MsgType::Error);
        EXPECT_TRUE(test::UiDriver::pressButton(t.bGerarParcelas));
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada_bem_ciap"_s), u"0"_s);

        // The credit proposes 48 and its original value; 10 chosen give 10,000
        // each, and the original equal to the credit is cleared to be typed.
        digita(t.DBValorCredito, u"100"_s);
        // Typing the credit sets the count back to 48, so the number of parcels has to be chosen
        // after the credit, as the next step does.
        EXPECT_EQ(t.MainTable->fieldByName(u"NUMERO_PARCELA_CIAP_BEM"_s).asFloat(), 48);
        EXPECT_EQ(t.MainTable->fieldByName(u"VALOR_ORIGINAL_CIAP_BEM"_s).asFloat(), 100);
        parcelas(t, 10);
        // 100 over 10 parcels is 10. The value is compared as a number and then as painted, with
        // three decimals and a decimal comma.
        EXPECT_EQ(t.edtValorParcela->Value(), 10);
        EXPECT_EQ(t.edtValorParcela->paintedText(), u"10,000"_s);
        t.DBValorOriginal->setFocus();
        EXPECT_EQ(t.MainTable->fieldByName(u"VALOR_ORIGINAL_CIAP_BEM"_s).asFloat(), 0);
        EXPECT_TRUE(t.DBValorOriginal->isEnabled());
        digita(t.DBValorOriginal, u"150"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(t.bGerarParcelas));
        clicaPagina(t.pcPatrimonio, t.tsCiap);
        ASSERT_EQ(t.Q_CiapBem->recordCount(), 10);
        EXPECT_FALSE(t.dbgCiap->columns()[3].readOnly);
        t.Q_CiapBem->cancel();
        // Nine parcels stay at 10 and one becomes 9,99, so the sum is 99,99 against a credit of
        // 100. The edit itself is written without complaint; only the save and the exit compare
        // the sum.
        digitaCelula(t.dbgCiap, 0, 3, u"9,99"_s, 1);
        EXPECT_EQ(scalar(u"SELECT sum(valor) FROM korva_mat.item_entrada_bem_ciap"_s), u"99.9900"_s);
        dialogs.expectMessage(u"A Soma das parcelas do CIAP (R$ 99,99) não confere com o valor do Crédito (R$ 100,00). "
                              "\rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"_s,
                              ui::Ok, ui::MsgType::Information);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava));
        EXPECT_TRUE(t.isVisible());
        // A credit of 0 clears the count.
        patrimonio(t, t.tsBem);
        digita(t.DBValorCredito, u"0"_s);
        EXPECT_TRUE(t.MainTable->fieldByName(u"NUMERO_PARCELA_CIAP_BEM"_s).isNull());
        // Nor is it left so; the parcel set right again, it is.
        t.MainTable->cancel();
        // The cancel has just undone the credit of 0, so the sum is held against 100 again and the
        // exit is refused like the save.
        dialogs.expectMessageStartingWith(u"A Soma das parcelas do CIAP (R$ 99,99)"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        ASSERT_TRUE(t.isVisible());
        clicaPagina(t.pcPatrimonio, t.tsCiap);
        // Back at 10 the parcels add up to 100, and the same exit now goes through.
        digitaCelula(t.dbgCiap, 0, 3, u"10"_s, 1);
        sai(dialogs, t);
    });
    dialogs.verify();

    // The invoice is closed directly in the table, between two openings of the screen, so the
    // second opening loads it as closed.
    exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 14301"_s);
    abreItem(dialogs, [&](Tela& t) {
        t.PageControl1->setCurrentWidget(t.TabSheet1);
        t.pcPatrimonio->setCurrentWidget(t.tsCiap);
        EXPECT_TRUE(t.dbgCiap->columns()[3].readOnly);
        t.pcPatrimonio->setCurrentWidget(t.tsSeriePlaca);
        EXPECT_TRUE(t.dbgSeriePlaca->readOnly());
        sai(dialogs, t);
    });
    dialogs.verify();
}

// Unchecking "Gerar CIAP" zeroes the four fields, posts the item and deletes
// its parcels at once, without asking.
TEST_F(PatrimonioItemEntradaTest, UncheckingGerarCiapRemovesTheParcels)
{
    nota("A", 14301, 14301, 1, 1000);
    // The item's fields and the parcels are written to agree, 48 times 10 being 480, as if the
    // screen had generated them. The check box then opens already checked, and one click unchecks
    // it.
    exec(u"UPDATE korva_mat.item_entrada SET gerar_ciap_bem = 1, valor_base_ciap_bem = 480, numero_parcela_ciap_bem = 48,"
         " valor_original_ciap_bem = 480 WHERE sequencial_item_entrada = 1430101;"
         "SELECT korva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(1430101, 48, 480, 10)"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        patrimonio(t, t.tsBem);
        ASSERT_EQ(t.chkGerarCIAP->checkState(), Qt::Checked);
        test::UiDriver::click(t.chkGerarCIAP);
        EXPECT_FALSE(t.DBValorCredito->isVisible());
        // Read while the screen is still open and before any save, which is what proves that the
        // click alone deleted the parcels.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada_bem_ciap"_s), u"0"_s);
        // The count is stored as 0 here, whereas typing a credit of 0, as in the transfer test,
        // leaves it null.
        EXPECT_EQ(scalar(u"SELECT concat(gerar_ciap_bem, ' ', valor_base_ciap_bem, ' ', valor_original_ciap_bem, ' ',"
                         " numero_parcela_ciap_bem) FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1430101"_s),
                  u"0 0.00 0.00 0"_s);
        sai(dialogs, t);
    });
    dialogs.verify();
}

// The database's rounding at four decimals decides the parcels' sum check.
TEST_F(PatrimonioItemEntradaTest, TheParcelsSumIsComparedAtFourDecimals)
{
    nota("A", 14301, 14301, 1, 1000);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        struct Caso {
            double total, credito;
            bool confere;
        };
        // 100.00004 and 100.00001 both round to 100.0000 and match. 100.00005 rounds up to
        // 100.0001 and no longer equals 100.0000. 99.99 differs well before the fourth decimal.
        // Comparing the raw doubles would wrongly tell the first pair apart.
        for (const Caso& c : {Caso{100.00004, 100.00001, true}, Caso{100.00005, 100.0000, false},
                              Caso{99.99, 100.00, false}})
            EXPECT_EQ(t.Redonda(c.total, 4) == t.Redonda(c.credito, 4), c.confere) << c.total;
        sai(dialogs, t);
    });
    dialogs.verify();
}

// Batches: "Adiciona" offers products by the material's packings and posts a
// batch at 0, which the close deletes; an expiry of today is refused by the
// server's clock (the list's, 16/12/2026); the total in stock units is held
// against the item.
TEST_F(PatrimonioItemEntradaTest, BatchesAreAddedCheckedAndHeldAgainstTheItem)
{
    // The products offered: the own-unit product alone (1), the two others (3), all (0).
    struct Oferta {
        int material;
        const char* produtos;
        const char* quantidade; // of the first product, for 100 units
    };
    // The glove has only its own-unit product, so that one is offered. The vaccine has boxes and
    // vials besides, and its unit product is left out. 100 units are 100 gloves at factor 1, or 10
    // boxes at factor 10.
    for (const Oferta& o : {Oferta{14304, "L-UN", "100"}, Oferta{14302, "V-CX V-FR", "10"},
                            Oferta{14303, "S-CX", "10"}}) {
        SCOPED_TRACE(o.material);
        SetUp();
        nota("A", 14305, o.material, 100, 1);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            clicaPagina(t.PageControl1, t.TabLoteValidade);
            // Runs after the page is opened, so the counts below cover only the two batches added
            // by the loop.
            exec(u"DELETE FROM korva_mat.lote_validade"_s);
            // Two batches are added so that one can be filled in while the other stays at 0 for
            // the close to delete.
            for (int vez = 0; vez < 2; ++vez) {
                dialogs.expectModal([&](QWidget* w) {
                    auto* p = qobject_cast<TF_PesquisaGlobal*>(w);
                    EXPECT_TRUE(p);
                    if (!p)
                        return int(QDialog::Rejected);
                    QStringList codigos;
                    for (p->Query->first(); !p->Query->eof(); p->Query->next())
                        codigos << p->Query->field(0).asString();
                    EXPECT_EQ(codigos.join(u' '), QLatin1String(o.produtos));
                    // Reading the codes left the query past its last row. Accepting takes the
                    // current record, so it has to go back to the first product, the one the
                    // quantity in the table is meant for.
                    p->Query->first();
                    return int(QDialog::Accepted);
                });
                EXPECT_TRUE(test::UiDriver::pressButton(t.b_AdicionaLote));
            }
            // Posted at 0, without date or batch number; the second takes the item's quantity.
            EXPECT_EQ(scalar(u"SELECT concat(count(*), ' ', sum(quantidade)) FROM korva_mat.lote_validade"_s),
                      u"2 0.0000"_s);
            ASSERT_EQ(t.Q_LoteValidade->recordCount(), 2);
            // Fills the second batch, row 1, and then clicks row 0 to leave it. For the vaccine 10
            // boxes of 10 make the total of 100 checked next.
            digitaCelula(t.DBGrid2, 1, 4, QLatin1String(o.quantidade), 0);
            EXPECT_EQ(t.Q_TotalLote->fieldByName(u"QUANTIDADE"_s).asFloat(), 100);
            // Answering No drops the changes to the item. The batches were already written, so the
            // filled one survives the exit.
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            EXPECT_FALSE(t.isVisible());
        });
        dialogs.verify();
        // The close deleted the batch of 0.
        EXPECT_EQ(scalar(u"SELECT string_agg(quantidade::text, ' ') FROM korva_mat.lote_validade"_s),
                  QString::fromLatin1(o.quantidade) + u".0000"_s);
    }

    // Two batches of 5 boxes of 10 against 100 units; today refused, tomorrow accepted.
    SetUp();
    nota("A", 14305, 14302, 100, 1);
    // Product 14303 is the box of 10, so each batch is worth 50 units and the two together match
    // the item's 100.
    exec(u"INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,"
         " data_validade, numero_lote_fabrica) VALUES (14301, 1430101, 14303, 5, DATE '2027-06-30', 'L1'),"
         " (14302, 1430101, 14303, 5, DATE '2027-06-30', 'L2')"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        clicaPagina(t.PageControl1, t.TabLoteValidade);
        EXPECT_EQ(t.Q_TotalLote->fieldByName(u"QUANTIDADE"_s).asFloat(), 100);
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_ModificaLote));
        t.Q_LoteValidade->cancel();
        dialogs.expectMessage(u"Data de Validade tem que ser maior que a Data Atual !"_s, ui::Ok, ui::MsgType::Error);
        // The date is typed as day, month and year without separators. The expiry must be strictly
        // later than today, so 16/12/2026 is refused and the stored date stays.
        digitaCelula(t.DBGrid2, 0, 5, u"16122026"_s, 1);
        EXPECT_EQ(scalar(u"SELECT data_validade FROM korva_mat.lote_validade WHERE id_lote_validade = 14301"_s),
                  u"2027-06-30"_s);
        // Drops the refused edit, so the next date starts from the stored row.
        t.Q_LoteValidade->cancel();
        digitaCelula(t.DBGrid2, 0, 5, u"17122026"_s, 1);
        EXPECT_EQ(scalar(u"SELECT data_validade FROM korva_mat.lote_validade WHERE id_lote_validade = 14301"_s),
                  u"2026-12-17"_s);
        // 60 units beside 50: refused, and still written.
        dialogs.expectMessage(u"Quantidade do Lote não pode ser maior que a Quantidade da Nota !"_s, ui::Ok,
                              ui::MsgType::Error);
        // 6 boxes and 5 boxes make 110 units against the item's 100. The exit further down finds
        // the same difference and refuses to close.
        digitaCelula(t.DBGrid2, 0, 4, u"6"_s, 1);
        EXPECT_EQ(scalar(u"SELECT string_agg(quantidade::text, ' ' ORDER BY id_lote_validade) FROM korva_mat.lote_validade"_s),
                  u"6.0000 5.0000"_s);
        t.MainTable->cancel();
        dialogs.expectMessage(u"Quantidade da Nota divergente da Quantidade do Lote!"_s, ui::Ok, ui::MsgType::Error);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        // Sets both batches back to 5 behind the screen's back. The exit then passes, so it has to
        // read the total from the table again and not rely on what it held before.
        exec(u"UPDATE korva_mat.lote_validade SET quantidade = 5"_s);
        t.MainTable->cancel();
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
}

// A return invoice changes only the expiry date of its batches.
TEST_F(PatrimonioItemEntradaTest, AReturnInvoiceWritesOnlyTheExpiryDate)
{
    // Origin R, in place of the default M, is what makes this a return invoice. 10 units against a
    // batch of 10 in the unit product keep the totals equal, so the exit has nothing to object to.
    nota("A", 14305, 14302, 10, 1, "R");
    exec(u"INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,"
         " data_validade, numero_lote_fabrica) VALUES (14301, 1430101, 14302, 10, DATE '2027-06-30', 'L1')"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        clicaPagina(t.PageControl1, t.TabLoteValidade);
        EXPECT_FALSE(t.b_AdicionaLote->isEnabled());
        EXPECT_FALSE(t.b_ExcluiLote->isEnabled());
        // Column 5, the expiry date, is the only one left open.
        for (int i = 0; i < t.DBGrid2->columnCount(); ++i)
            EXPECT_EQ(t.DBGrid2->columns()[i].readOnly, i != 5) << i;
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_ModificaLote));
        t.Q_LoteValidade->cancel();
        // Another workstation renames the batch meanwhile: the date alone is written over it.
        exec(u"UPDATE korva_mat.lote_validade SET numero_lote_fabrica = 'OUTRO'"_s);
        // There is only one batch, so there is no other row to go to: -1 skips the helper's click,
        // and the next line clicks another column of the same row instead.
        digitaCelula(t.DBGrid2, 0, 5, u"31122027"_s, -1);
        clicaCelula(t.DBGrid2, 0, 6);
        t.MainTable->cancel();
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
    // The screen had loaded batch number L1. Finding OUTRO here shows that it wrote the date alone
    // and did not put its old copy of the row back.
    EXPECT_EQ(scalar(u"SELECT concat(data_validade, ' ', numero_lote_fabrica) FROM korva_mat.lote_validade"_s),
              u"2027-12-31 OUTRO"_s);
}

} // namespace
} // namespace korva::item_entrada_patrimonio
