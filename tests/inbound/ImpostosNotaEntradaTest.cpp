// The detail's "Imp&ostos": the lines generated on the first visit,
// "Processar" replacing only the generated ones in one transaction, the CFOP
// combo's checks against both states and its search, the grid's filter, the
// manual lines of the tax-line screen, the other taxes and withholdings of
// their own screen, the closed assessments that keep an invoice closed (in
// the database too), and what a tab change reloads and generates.
#include "inbound/Detalhe.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "db/Session.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "ui/ComboBox.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"
#include "support/UiDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace korva::detalhe_entrada {
namespace {

// The key of the one invoice that the tests build, open and delete again. The SQL strings below
// repeat it as a literal, so a new value here alone would make abre() look for an invoice that
// nota() does not insert.
constexpr int kNotaImpostos = 8201;
using Linha = TF_Nota_Entrada_Detalhe_Tributacao_Novo;
using Outra = TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

// Reference rows such as tax types, CFOPs and the supplier abroad are written once and shared by
// all tests of the class, while invoice 8201 is removed before each test and rebuilt by nota() and
// linha(). A test that changes a shared row must put it back, or the tests after it start from
// other data.
class ImpostosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The supplier and category inserts carry no ON CONFLICT clause, unlike the other inserts
        // of the block, so the block counts on running once.
        if (!s_impostos) {
            // Each CFOP has its own nature kind: 1101 is DE, 2101 is FE and 3101 is EI. Type 22 is
            // closed to categories in general and linked to 3012 alone, and withholding code 8201
            // is linked to type 20 while 8202 is linked to nothing. The refusals tested below rest
            // on these gaps, so adding a link here can turn a refusal into an accepted line.
            exec(QStringLiteral(
                "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)"
                " VALUES (1101, 'Compra para industrialização', 'DE', 'E'), (2101, 'Compra de fora', 'FE', 'E'),"
                " (3101, 'Compra do exterior', 'EI', 'E') ON CONFLICT (codigo_natureza_operacao) DO UPDATE"
                " SET nome = EXCLUDED.nome, tipo_natureza = EXCLUDED.tipo_natureza, operacao = 'E';"
                "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
                " VALUES (3201, 3004, 'EXPORTADORA DO PRATA', '11444777000161', 'EX', 'A');"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, frete, id_modelo_documento_efd) VALUES (3201, 'Frete de compra', 0, 0, 1, 1);"
                // The inbound types: IRRF with its codes, a fixed-rate withholding, one of cattle purchases only.
                "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte,"
                " incluir_dirf, tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, permitir_todas_categorias,"
                " base_calculo_cumulativa) VALUES (1, 'ICMS', 1, 0, 0, 'V', NULL, 1, 0), (3, 'PIS', 1, 0, 0, 'V', NULL,"
                " 1, 0), (11, 'ISS', 1, 0, 0, 'V', NULL, 1, 0), (20, 'IRRF', 1, 1, 1, 'V', NULL, 1, 0),"
                " (21, 'INSS RETIDO', 1, 1, 0, 'F', 11, 1, 0), (22, 'FUNRURAL', 1, 0, 0, 'V', NULL, 0, 1)"
                " ON CONFLICT (codigo_tipo_imposto) DO UPDATE SET descricao = EXCLUDED.descricao, entrada = 1,"
                " retencao_fonte = EXCLUDED.retencao_fonte, incluir_dirf = EXCLUDED.incluir_dirf,"
                " tipo_aliquota_imp_retencao = EXCLUDED.tipo_aliquota_imp_retencao,"
                " aliquota_fixa_imp_retencao = EXCLUDED.aliquota_fixa_imp_retencao,"
                " permitir_todas_categorias = EXCLUDED.permitir_todas_categorias,"
                " base_calculo_cumulativa = EXCLUDED.base_calculo_cumulativa;"
                "INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) SELECT p.id_pais, t.codigo_tipo_imposto"
                " FROM korva_fis.pais p, korva_fis.tipo_imposto t WHERE p.id_pais = 1"
                " AND t.codigo_tipo_imposto IN (1, 3, 11, 20, 21, 22) ON CONFLICT DO NOTHING;"
                "INSERT INTO korva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada)"
                " VALUES (22, 3012) ON CONFLICT DO NOTHING;"
                "INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES"
                " (8201, '1708', 'Serviços profissionais'), (8202, '5952', 'Retenção de contribuições')"
                " ON CONFLICT DO NOTHING;"
                "INSERT INTO korva_fis.tipo_imposto_ret_permitido (id_tipo_retencao_irrf, codigo_tipo_imposto)"
                " VALUES (8201, 20) ON CONFLICT DO NOTHING;"
                "INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
                " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao)"
                " VALUES (8201, 1101, 1, 3, NULL, 'Outras conforme regulamento') ON CONFLICT DO NOTHING;"
                // Categories that keep a tax book show the taxes tab; with a
                // debit account, the other taxes too.
                "UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1, conta_debito = 1"
                " WHERE sequencial_categoria IN (3001, 3201);"));
            s_impostos = true;
        }
        // Clearing happens before the test and not in this TearDown, so rows left by a test that
        // stopped halfway cannot reach the next one.
        limpa();
    }

    void TearDown() override
    {
        // Some tests change the company's country setting and the code of country 1. Putting them
        // back here and not at the end of those tests makes it happen even when a failed ASSERT
        // leaves the test body early. The assessments go too, since a closed one would keep later
        // invoices of that period from being reopened.
        exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 1058;"
             "UPDATE korva_fis.pais SET codigo_pais = '1058' WHERE id_pais = 1;"
             "DELETE FROM korva_fis.apuracao_icms WHERE id_apuracao_icms = 8201;"
             "DELETE FROM korva_fis.apuracao_pis_cofins WHERE id_apuracao_pis_cofins = 8201"_s);
        DetalheTest::TearDown();
    }

    void limpa()
    {
        // Items and tax lines go before the invoice they point to. Other tables that refer to the
        // invoice are not touched here: a test that writes to them clears them itself.
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8201;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8201;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8201"_s);
    }

    // Invoice 8201 of company 301 (SP) from the supplier, with items of the CFOP.
    void nota(int fornecedor, int categoria, int cfop, int itens, const char* situacao = "A")
    {
        // Chained arg() calls fill the lowest marker still left, so the calls go supplier,
        // category, total, situation, although %4 comes first in the text. The total is 250 per
        // item: two items give 500, and an invoice without items has a total of 0.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (8201, 8201, 301, '%4', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, %1,"
                            " %3, %3, 'NFE', '1')")
                 .arg(fornecedor)
                 .arg(categoria)
                 .arg(250 * itens)
                 .arg(QLatin1String(situacao)));
        // The index is appended to 82010, so the first two items get the keys 820101 and 820102.
        // Each item carries 12% of 250, which is 30, and this is why one item leads to a generated
        // ICMS line of 30.00 and two items to 60.00.
        for (int i = 1; i <= itens; ++i)
            exec(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                                " quantidade, valor_total, codigo_natureza_operacao, icms, base_calculo_icms,"
                                " valor_icms_nfe) VALUES (82010%1, 8201, 1, 250, %2, 12, 250, 30)")
                     .arg(i)
                     .arg(cfop));
    }

    // A tax line of invoice 8201 written straight to the table.
    void linha(int tipo, int tributacao, int cfop, double valor, const char* origem)
    {
        // Base, rate, withheld mark and release mark are left null, so a test that needs them must
        // set them with an update of its own. The key comes from the sequence, which lets outras()
        // list lines in the order they were written. Type and treatment are both plain integers
        // side by side, and swapping them would compile.
        exec(QStringLiteral("INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
                            " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, imposto_creditado,"
                            " origem) VALUES (nextval('korva_mat.sq_tributacao_entrada'), 8201, %1, %2, %3, %4, '%5')")
                 .arg(tipo)
                 .arg(tributacao)
                 .arg(cfop)
                 .arg(valor)
                 .arg(QLatin1String(origem)));
    }

    // Invoice 8201 opened from the list with every situation listed.
    void abre(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The second callback works on the list screen before the invoice is located. A box is
        // clicked only when it is visible and not yet checked, because a click on a checked one
        // would turn it off and hide the closed or cancelled invoices that some tests open.
        alteraLocalizada(dialogs, kNotaImpostos, drive, [](TF_Nota_Entrada_Novo& l) {
            for (QCheckBox* c : {l.CkbAbertas, l.CkbCanceladas, l.CkbFechadas})
                if (c->isVisible() && !c->isChecked())
                    test::UiDriver::click(c);
        });
    }

    // The same, on its "Imp&ostos" tab.
    void impostos(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // Entering the tab is not neutral: when the invoice has items but no tax lines, the visit
        // itself generates lines. Tests that want a fixed starting set either write lines first or
        // build the invoice without items.
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            aba(d, d.TabSheetImpostos);
            drive(d);
        });
    }

    // A failed ASSERT returns from this helper alone, so the caller carries on with whatever page
    // is current. The failure is still recorded, but later failures in the same test may just
    // follow from it.
    static void aba(TF_Nota_Entrada_Detalhe_Novo& d, QWidget* pagina)
    {
        // The tab bar is clicked, as a user would do it, instead of setting the index. A hidden or
        // disabled tab would swallow that click, so its state is checked first, and the current
        // page is checked afterwards because a click gives no result of its own.
        QTabBar* abas = d.PageControl1->tabBar();
        const int i = d.PageControl1->indexOf(pagina);
        ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i) && abas->isVisible());
        test::UiDriver::clickAt(abas, abas->tabRect(i).center());
        ASSERT_EQ(d.PageControl1->currentWidget(), pagina);
    }

    // The lines as (origin, type, value), in key order.
    QString linhas()
    {
        // Two generated lines and one typed line read as "A1:60.00 A2:0.00 M2:5.00". A null origin
        // is printed as A but sorts by its null, which PostgreSQL puts last. With no lines at all
        // string_agg gives null, which the tests compare with an empty QString.
        return scalar(u"SELECT string_agg(concat(nvl(origem, 'A'), codigo_tipo_imposto, ':', imposto_creditado), ' '"
                      " ORDER BY origem, codigo_tipo_imposto) FROM korva_mat.tributacao_entrada"
                      " WHERE sequencial_nota_entrada = 8201"_s);
    }

    // The walk moves the query's own cursor and leaves it at the end. Since menus and buttons
    // follow the current row, a test that goes on to use them has to position the query again.
    QStringList tipos(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        QStringList r;
        db::Query& q = *d.Q_Grid_Tributacao;
        for (q.first(); !q.eof(); q.next())
            r << q.fieldByName(u"TIPO_IMPOSTO"_s).asString();
        return r;
    }

    // The modal screen of that class, driven when it shows.
    template <class Tela>
    static void naTela(test::ScriptedDialogs& dialogs, const std::function<void(Tela*)>& drive)
    {
        // This only queues the handler, so it must be called before the action that opens the
        // screen. The callback is captured by value because it runs later. An ASSERT cannot be
        // used inside a lambda that returns a value, hence the EXPECT followed by the test for
        // null.
        dialogs.expectModal([drive](QWidget* w) {
            auto* f = qobject_cast<Tela*>(w);
            EXPECT_TRUE(f);
            if (f)
                drive(f);
            return 0;
        });
    }

    // A click on the row of the grid whose field holds the value.
    static void clicaLinha(ui::DBTableView* g, db::Query& q, const QString& campo, const QVariant& valor)
    {
        // Values are read with valueAt(), which leaves the current record alone, so it is the
        // click that moves the grid. The query's row number is used as the model's row number, and
        // the row must lie inside the viewport for the click to land. Values are compared as text,
        // and the first match wins.
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(campo).valueAt(i).toString() == valor.toString()) {
                const QModelIndex c = g->model()->index(i, 0);
                test::UiDriver::clickAt(g->viewport(), g->visualRect(c).center());
                return;
            }
        ADD_FAILURE() << "no row with " << campo.toStdString() << " " << valor.toString().toStdString();
    }

    // A click on a check box's or option's box, where it takes the click.
    static void marca(QAbstractButton* b)
    {
        // Qt ignores clicks on a check box or option outside its mark and label, so the middle of
        // a wide control may miss. A point near the left edge, at half height, hits the mark.
        test::UiDriver::clickAt(b, QPoint(6, b->height() / 2));
    }

    // The click moves the focus first, so whatever the previous control does on losing it happens
    // before any typing. In a line edit the old text is selected and the typed text replaces it;
    // in other widgets the text is just typed in.
    static void digita(QWidget* e, const QString& texto)
    {
        test::UiDriver::click(e);
        if (auto* l = qobject_cast<QLineEdit*>(e))
            l->selectAll();
        test::UiDriver::type(texto, e);
    }

    // The other-tax lines as (type:base:rate:value:withheld:released:code).
    QString outras()
    {
        // Types 1 and 2 are left out, since the visit generates them and they would blur the
        // comparison. concat() prints a null as nothing, so a line without a withholding code
        // shows two colons in a row, as in "21:200.00:11.0000:22.00:0:0::M".
        return scalar(u"SELECT string_agg(concat(codigo_tipo_imposto, ':', base_calculo, ':', aliquota, ':',"
                      " imposto_creditado, ':', destacado, ':', liberado_imposto_creditado, ':', id_tipo_retencao_irrf,"
                      " ':', origem), ' ' ORDER BY id_tributacao_entrada) FROM korva_mat.tributacao_entrada"
                      " WHERE sequencial_nota_entrada = 8201 AND codigo_tipo_imposto NOT IN (1, 2)"_s);
    }

    // GoogleTest builds a new fixture object for each test, so the flag has to be static to
    // outlive one of them.
    static inline bool s_impostos = false;
};

TEST_F(ImpostosNotaEntradaTest, TheFirstVisitGeneratesOnceAndProcessarKeepsTheManualLines)
{
    nota(3001, 3001, 1101, 2);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheetImpostos)), u"Imp&ostos"_s);
        aba(d, d.TabSheetImpostos);
        EXPECT_EQ(linhas(), u"A1:60.00 A2:0.00"_s);
        TF_Nota_Entrada_Impostos& t = *d.Impostos;
        EXPECT_EQ(t.Edit1->count(), 1);
        EXPECT_EQ(t.Edit1->currentText(), u"1101"_s);
        EXPECT_EQ(t.Label32->text(), u"Compra para industrialização"_s);
        EXPECT_EQ(tipos(d), (QStringList{u"ICMS"_s, u"IPI"_s}));
        EXPECT_FALSE(t.Panel13->isVisible());
        EXPECT_FALSE(t.encontrouDivergencia);
        // A second visit finds lines and generates nothing.
        exec(u"UPDATE korva_mat.tributacao_entrada SET imposto_creditado = 1 WHERE sequencial_nota_entrada = 8201"
             " AND codigo_tipo_imposto = 1"_s);
        // The typed line has the same type and CFOP as the generated type 2 line, so the origin is
        // what tells them apart when "Processar" clears its own. The ICMS value forced to 1 is the
        // marker: if the second visit generated again, it would read 60.00.
        linha(2, 2, 1101, 5, "M");
        aba(d, d.TabSheetItens);
        aba(d, d.TabSheetImpostos);
        EXPECT_EQ(linhas(), u"A1:1.00 A2:0.00 M2:5.00"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 3);
        // "Processar" twice: one set of generated lines, the typed one kept.
        for (int vez = 0; vez < 2; ++vez)
            ASSERT_TRUE(test::UiDriver::pressButton(t.b_gera_tributacao));
        // The marker value 1.00 is gone, so the generated lines really were rebuilt. Had the
        // second press added lines instead of replacing them, A1 and A2 would appear twice.
        EXPECT_EQ(linhas(), u"A1:60.00 A2:0.00 M2:5.00"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 3);
        // A generated line is not deleted from the grid.
        d.Q_Grid_Tributacao->first();
        // The menu entry follows the query's current row, not a click in the grid. The check
        // relies on the query listing a generated line first.
        EXPECT_FALSE(t.MenuItem3->isEnabled());
        // The walk may also stop at the end of the query without finding a typed line. The origin
        // is therefore checked once more before the menu entry is tested.
        while (d.Q_Grid_Tributacao->fieldByName(u"ORIGEM"_s).asString() != u"M"_s && !d.Q_Grid_Tributacao->eof())
            d.Q_Grid_Tributacao->next();
        EXPECT_EQ(d.Q_Grid_Tributacao->fieldByName(u"ORIGEM"_s).asString(), u"M"_s);
        EXPECT_TRUE(t.MenuItem3->isEnabled());
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, AFailingGeneratorKeepsThePreviousLines)
{
    nota(3001, 3001, 1101, 1);
    // The existing line has origin A, which is the kind "Processar" deletes. It can only survive
    // the failure below if that deletion is rolled back together with the failed generation.
    linha(1, 1, 1101, 7, "A");
    // A rate the tax line cannot hold makes the generator fail.
    exec(u"UPDATE korva_mat.item_entrada SET icms = 1000 WHERE sequencial_nota_entrada = 8201"_s);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The visit found a line and generated nothing, so the bad rate has not been used yet. The
        // error expected below can then come from the button alone.
        EXPECT_EQ(linhas(), u"A1:7.00"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->b_gera_tributacao));
        EXPECT_EQ(linhas(), u"A1:7.00"_s);
        // The server's refusal reaches the error handler.
        ASSERT_EQ(m_erros.size(), 1);
        // The error is taken out of the list, not just read, so m_erros is empty again when the
        // screen closes.
        EXPECT_TRUE(m_erros.takeFirst().contains(u"numeric field overflow"_s));
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, TheCfopIsCheckedAgainstBothStates)
{
    const QString dentro = u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s;
    const QString fora = u"Não pode utilizar esta CFOP, pois não é Fora do Estado!"_s;
    const QString exterior = u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s;
    // An empty recusa means the CFOP is accepted. Supplier 3001 stands for the company's own
    // state, 3005 for another one and 3201 for abroad. The last two cases use 1101 with supplier
    // 3005, the same pair refused under "interstate DE", so they pass only because the freight
    // category or the country setting switches the state check off.
    struct Caso {
        const char* nome;
        int fornecedor, categoria;
        const char* cfop;
        QString recusa;
        int pais = 1058;
    } casos[] = {
        {"unknown", 3001, 3001, "9999", u"CFOP inexistente !"_s},
        {"same state DE", 3001, 3001, "1101", {}},
        {"same state FE", 3001, 3001, "2101", dentro},
        {"interstate FE", 3005, 3001, "2101", {}},
        {"interstate DE", 3005, 3001, "1101", fora},
        {"abroad EI", 3201, 3001, "3101", {}},
        {"abroad DE", 3201, 3001, "1101", exterior},
        {"freight checks nothing", 3005, 3201, "1101", {}},
        {"5860 checks nothing", 3005, 3001, "1101", {}, 5860},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // The setting is written in each round, not just for the case that differs, so no round
        // depends on the one before it.
        exec(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = %1").arg(c.pais));
        // Without items the combo starts empty and checks nothing at the visit.
        nota(c.fornecedor, c.categoria, 1101, c.pais == 5860 ? 1 : 0);
        test::ScriptedDialogs dialogs;
        impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Impostos& t = *d.Impostos;
            // The visit may already have run the check when the invoice has an item, as in the
            // last case. Clearing the flag makes the assertion below speak for the typed CFOP
            // alone.
            t.encontrouDivergencia = false;
            if (!c.recusa.isEmpty())
                dialogs.expectMessage(c.recusa);
            t.Edit1->setFocus();
            t.Edit1->lineEdit()->selectAll();
            test::UiDriver::type(QString::fromLatin1(c.cfop), t.Edit1->lineEdit());
            // The check runs when the combo loses the focus, not while typing, so the refusal must
            // already be queued when Tab is pressed.
            test::UiDriver::tab();
            EXPECT_EQ(t.encontrouDivergencia, !c.recusa.isEmpty());
            if (c.recusa.isEmpty()) {
                EXPECT_FALSE(t.Label32->text().isEmpty());
            }
            if (c.pais == 5860) {
                // This is why the last case needs an item: with one, the visit generates lines,
                // and under this setting they read IPI and IVA where the first test gets ICMS and
                // IPI.
                EXPECT_EQ(tipos(d), (QStringList{u"IPI"_s, u"IVA"_s}));
            }
        });
        dialogs.verify();
    }
}

TEST_F(ImpostosNotaEntradaTest, AFreightInvoiceShowsNoIssLine)
{
    for (int categoria : {3001, 3201}) {
        SCOPED_TRACE(categoria);
        limpa();
        nota(3005, categoria, 2101, 1);
        // Both lines are there before the visit, so nothing is generated and the grid can show
        // these two at most. The two rounds differ in the category alone, which ties the missing
        // ISS line to freight.
        linha(11, 1, 2101, 3, "M");
        linha(1, 6, 2101, 3, "M");
        test::ScriptedDialogs dialogs;
        impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Kind 6 is never shown; ISS only when the invoice is not freight.
            EXPECT_EQ(tipos(d), categoria == 3201 ? QStringList{} : QStringList{u"ISS"_s});
        });
        dialogs.verify();
    }
}

TEST_F(ImpostosNotaEntradaTest, AnInvoiceWithoutLinesLeavesTheComboEmpty)
{
    // The combo is filled from what the invoice holds, so without items or tax lines there is no
    // CFOP to choose and nothing for "Processar" to work on.
    nota(3001, 3001, 1101, 0);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Impostos& t = *d.Impostos;
        EXPECT_EQ(t.Edit1->count(), 0);
        EXPECT_TRUE(t.Label32->text().isEmpty());
        EXPECT_FALSE(t.b_gera_tributacao->isEnabled());
        dialogs.expectMessage(u"Não existe Tributação gerada para ser removida!"_s);
        // With no line at all the entry still answers, with a message. That differs from a
        // generated line, for which the other tests find the entry disabled.
        t.MenuItem3->trigger();
        dialogs.expectMessage(u"Informe a Natureza de Operação!"_s);
        t.MenuItem1->trigger();
        // A CFOP that is no number adds no other tax either.
        dialogs.expectMessage(u"CFOP inexistente !"_s);
        // The same text is refused twice by two separate checks: first when the combo loses the
        // focus, as an unknown CFOP, then by the button, which needs a number before it can open
        // the other-tax screen.
        t.Edit1->setFocus();
        test::UiDriver::type(u"abc"_s, t.Edit1->lineEdit());
        test::UiDriver::tab();
        dialogs.expectMessage(u"A Natureza de Operação \"abc\" não é um número válido!"_s, ui::Ok, ui::MsgType::Error);
        ASSERT_TRUE(test::UiDriver::pressButton(t.b_add_tributacao));
        EXPECT_EQ(linhas(), QString());
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, TheSearchOffersTheNaturesOfTheTwoStates)
{
    // Only the three seeded CFOPs are compared, so further natures in the test database do not
    // disturb the result. The freight case uses the supplier abroad and still expects all three,
    // since the category lifts the restriction by state.
    struct Caso {
        const char* nome;
        int fornecedor, categoria;
        QStringList oferecidas;
    } casos[] = {
        {"same state", 3001, 3001, {u"1101"_s}},
        {"interstate", 3005, 3001, {u"2101"_s}},
        {"abroad", 3201, 3001, {u"3101"_s}},
        {"freight", 3201, 3201, {u"1101"_s, u"2101"_s, u"3101"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        nota(c.fornecedor, c.categoria, 1101, 0);
        test::ScriptedDialogs dialogs;
        impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
                EXPECT_TRUE(p);
                // A search screen of another class is rejected at once, because the lines below
                // would use a null pointer.
                if (!p)
                    return int(QDialog::Rejected);
                QStringList codigos;
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    codigos << p->Query->fieldByName(u"Código"_s).asString();
                for (const QString& n : {u"1101"_s, u"2101"_s, u"3101"_s})
                    EXPECT_EQ(codigos.contains(n), c.oferecidas.contains(n)) << n.toStdString();
                // Accepting the search hands over its current record, so locate() decides which
                // CFOP reaches the combo. The loop above left the query at its end, and without
                // this step there would be no valid choice.
                EXPECT_TRUE(p->Query->locate(u"Código"_s, c.oferecidas.first()));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->SpeedButton1));
            EXPECT_EQ(d.Impostos->Edit1->currentText(), c.oferecidas.first());
            EXPECT_FALSE(d.Impostos->Label32->text().isEmpty());
        });
        dialogs.verify();
    }
}

TEST_F(ImpostosNotaEntradaTest, AManualLineIsExemptOrOtherTakesTheRemarkAndIsDeleted)
{
    nota(3001, 3001, 1101, 1);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Impostos& t = *d.Impostos;
        naTela<Linha>(dialogs, [&](Linha* f) {
            EXPECT_EQ(f->windowTitle(), u"Nota Entrada Tributação Detalhe "_s);
            EXPECT_EQ(f->rtipoimposto->itemIndex(), 0);
            // A new line starts exempt: never taxed, its rate and value not typed.
            EXPECT_EQ(f->cx->itemIndex(), 1);
            // Only options 1 and 2 can be chosen on a typed line; the other three stay disabled.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f->cx->button(i)->isEnabled(), i == 1 || i == 2) << i;
            EXPECT_FALSE(f->DBEdit2->isEnabled());
            EXPECT_FALSE(f->DBEdit3->isEnabled());
            EXPECT_TRUE(f->DBEdit1->hasFocus());
            // No target is given, so the text goes to whichever control has the focus. The focus
            // check just before is therefore a condition for this step and not only a test of the
            // screen.
            test::UiDriver::type(u"250"_s);
            // Option index 2 is stored as treatment 3, as the query after the screen closes shows.
            // Treatment 3 of type 1 under CFOP 1101 is the combination that has a seeded remark,
            // so the remark field fills itself here, which it could not do under another option.
            marca(f->cx->button(2));
            digita(f->DBEdit4, u"12"_s);
            EXPECT_EQ(f->DBEdit5->text(), u"Outras conforme regulamento"_s);
            test::UiDriver::click(f->DBEdit5);
            // Tab past the last control leaves the panel: saved and closed.
            test::UiDriver::tab();
            EXPECT_FALSE(f->isVisible());
        });
        t.MenuItem1->trigger();
        // The filter on origin M skips the two generated lines. The CFOP 1101 was not typed on the
        // tax-line screen; it matches the one in the combo. The 12 typed in DBEdit4 ends up in
        // aliquota_icms_corresp, with four decimals.
        EXPECT_EQ(scalar(u"SELECT concat(codigo_tipo_imposto, ':', codigo_tipo_tributacao, ':', base_calculo, ':',"
                         " aliquota_icms_corresp, ':', codigo_natureza_operacao, ':', observacoes)"
                         " FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8201 AND origem = 'M'"_s),
                  u"1:3:250.00:12.0000:1101:Outras conforme regulamento"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 3);
        // A generated line is not deleted; the typed one is, after the question.
        clicaLinha(t.view_Tributacao, *d.Q_Grid_Tributacao, u"ORIGEM"_s, u"A"_s);
        EXPECT_FALSE(t.MenuItem3->isEnabled());
        clicaLinha(t.view_Tributacao, *d.Q_Grid_Tributacao, u"ORIGEM"_s, u"M"_s);
        ASSERT_TRUE(t.MenuItem3->isEnabled());
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        t.MenuItem3->trigger();
        // Only the typed line is gone. The generated pair still has the 30.00 that one item gives.
        EXPECT_EQ(linhas(), u"A1:30.00 A2:0.00"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 2);
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, AFreightInvoiceOpensTheTaxLineReadOnly)
{
    nota(3005, 3201, 2101, 1);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        naTela<Linha>(dialogs, [&](Linha* f) {
            // The list type is spelled out because the controls are pointers to different classes,
            // and C++ cannot deduce a common element type from them.
            for (QWidget* c : std::initializer_list<QWidget*>{f->DBEdit1, f->rtipoimposto, f->cx, f->DBEdit2, f->DBEdit3,
                                                              f->DBEdit4, f->DBEdit5})
                EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        });
        d.Impostos->MenuItem1->trigger();
        // Opening the screen for a new line stores nothing by itself, so a read-only visit leaves
        // just the generated lines.
        EXPECT_EQ(linhas(), u"A1:30.00 A2:0.00"_s);
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, AWithholdingTakesItsFixedRateAndARetypedBaseRecomputesTheValue)
{
    nota(3001, 3001, 1101, 1);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Impostos& t = *d.Impostos;
        naTela<Outra>(dialogs, [&](Outra* f) {
            EXPECT_EQ(f->windowTitle(), u"Detalhes Imposto"_s);
            EXPECT_TRUE(f->DBEdit4->hasFocus());
            // Type 21 is seeded with kind F and a rate of 11, which is why the rate is filled in
            // and locked. Its incluir_dirf is 0, so the code panel stays hidden, while type 20 in
            // the next test has 1 and shows it.
            test::UiDriver::type(u"21"_s);
            test::UiDriver::tab();
            // Fixed rate: put in and locked; no withholding return, no code.
            EXPECT_EQ(f->DBText3->text(), u"INSS RETIDO"_s);
            EXPECT_FALSE(f->DBEdit2->isEnabled());
            EXPECT_EQ(f->MainTable->fieldByName(u"ALIQUOTA"_s).asFloat(), 11);
            EXPECT_FALSE(f->PanelCodigoRetencao->isVisible());
            EXPECT_TRUE(f->DBEdit1->hasFocus());
            test::UiDriver::type(u"100"_s);
            test::UiDriver::tab();
            // The value is computed from base and rate: 11% of 100 is 11. It stays read-only until
            // the release box is checked.
            EXPECT_DOUBLE_EQ(f->MainTable->fieldByName(u"IMPOSTO_CREDITADO"_s).asFloat(), 11);
            EXPECT_TRUE(f->DBEdit3->readOnly());
            // Released: the value is typed, on light yellow.
            marca(f->chkLiberadoImposto);
            EXPECT_FALSE(f->DBEdit3->readOnly());
            EXPECT_EQ(f->DBEdit3->palette().color(QPalette::Base), QColor(255, 255, 128));
            EXPECT_TRUE(f->DBEdit3->hasFocus());
            // Without the selection the 12 would be mixed with the digits already there. The value
            // 12 is chosen to differ from the computed 11, so the later recalculation can be seen.
            f->DBEdit3->selectAll();
            test::UiDriver::type(u"12"_s);
            // A new base takes the release back and recomputes.
            digita(f->DBEdit1, u"200"_s);
            test::UiDriver::tab();
            EXPECT_FALSE(f->chkLiberadoImposto->isChecked());
            // 11% of 200 is 22, so the typed 12 is discarded. If the release stayed on, a value
            // typed for the old base would be saved with the new one.
            EXPECT_DOUBLE_EQ(f->MainTable->fieldByName(u"IMPOSTO_CREDITADO"_s).asFloat(), 22);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.b_add_tributacao));
        // A withholding is stored as not shown on the invoice; the generated lines stay one set.
        EXPECT_EQ(outras(), u"21:200.00:11.0000:22.00:0:0::M"_s);
        EXPECT_EQ(linhas(), u"A1:30.00 A2:0.00 M21:22.00"_s);
        // Outside Brazil the list holds every tax of kind 1.
        QStringList nomes;
        for (t.Q_Outra_Tributacao->first(); !t.Q_Outra_Tributacao->eof(); t.Q_Outra_Tributacao->next())
            nomes << t.Q_Outra_Tributacao->fieldByName(u"NOME_IMPOSTO"_s).asString();
        // Sorting makes the comparison independent of the query's order. The generated ICMS line
        // is in the list and the generated IPI line is not.
        nomes.sort();
        EXPECT_EQ(nomes, (QStringList{u"ICMS"_s, u"INSS RETIDO"_s}));
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, TheWithholdingCodeAndTheBaseAreCheckedBeforeTheLineIsSaved)
{
    nota(3001, 3001, 1101, 1);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        naTela<Outra>(dialogs, [&](Outra* f) {
            // A type of another category's purchases is refused.
            dialogs.expectMessageStartingWith(u"Atenção! Este tipo de imposto não é permitido para esta operação"_s);
            // Type 22 is linked to category 3012, while this invoice is of category 3001. Only the
            // start of the message is compared, so its remaining text is not fixed by this test.
            test::UiDriver::type(u"22"_s);
            test::UiDriver::tab();
            EXPECT_TRUE(f->DBEdit4->hasFocus());
            f->DBEdit4->selectAll();
            test::UiDriver::type(u"20"_s);
            test::UiDriver::tab();
            EXPECT_TRUE(f->PanelCodigoRetencao->isVisible());
            EXPECT_TRUE(f->DBEdit5->hasFocus());
            // The three codes fail or pass at different steps: "0" matches no seeded code, 5952
            // exists but is not linked to type 20, and 1708 exists and is linked. The accepted one
            // must come last, because it lets the focus leave the field that the next round would
            // type into.
            struct Codigo {
                const char* texto;
                QString recusa;
            } codigos[] = {
                {"0", u"Atenção! Código Retenção não localizado. Por favor verifique."_s},
                {"5952", u"Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                         "Tipo Imposto!"_s},
                {"1708", {}},
            };
            for (const Codigo& c : codigos) {
                SCOPED_TRACE(c.texto);
                if (!c.recusa.isEmpty())
                    dialogs.expectMessage(c.recusa, ui::Ok, ui::MsgType::Warning);
                f->DBEdit5->selectAll();
                test::UiDriver::type(QString::fromLatin1(c.texto));
                test::UiDriver::tab();
                // A refused code keeps the focus in the field, an accepted one lets it go. The
                // next round depends on this, as its text is sent to the focused control.
                EXPECT_EQ(f->DBEdit5->hasFocus(), !c.recusa.isEmpty());
            }
            EXPECT_EQ(f->DBText1->text(), u"Serviços profissionais"_s);
            // The base is held against the invoice's total after rounding to cents.
            digita(f->DBEdit1, u"250,01"_s);
            digita(f->DBEdit2, u"1,5"_s);
            test::UiDriver::tab();
            dialogs.expectMessage(u"ATENÇÃO: a base de cálculo informada (250,01) está maior que o total da nota (250,00)"_s,
                                  ui::Ok, ui::MsgType::Warning);
            test::UiDriver::pressButton(f->B_Grava);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->DBEdit1->hasFocus());
            f->DBEdit1->selectAll();
            // 250,004 is above the total of 250,00 as typed, but rounds to 250,00 and passes,
            // whereas 250,01 stays above it after rounding. The withheld value then follows from
            // the rounded base: 1.5% of 250.00 is 3.75.
            test::UiDriver::type(u"250,004"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
            EXPECT_FALSE(f->isVisible());
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->b_add_tributacao));
        // The 8201 near the end is the key of the withholding code's row, not the typed 1708 and
        // not the invoice.
        EXPECT_EQ(outras(), u"20:250.00:1.5000:3.75:0:0:8201:M"_s);
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, AFreightInvoiceIsOfferedTypesItsSaveRefuses)
{
    // The list of other taxes depends on this code, and the last check of the test needs the
    // Brazilian form of it. TearDown puts the former code back.
    exec(u"UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1"_s);
    nota(3005, 3201, 2101, 1);
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        naTela<Outra>(dialogs, [&](Outra* f) {
            dialogs.expectModal([&](QWidget* s) {
                auto* p = qobject_cast<TF_PesquisaGlobal*>(s);
                EXPECT_TRUE(p);
                if (!p)
                    return int(QDialog::Rejected);
                QStringList codigos;
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    codigos << p->Query->fieldByName(u"Código"_s).asString();
                // Type 1 is left out for the freight invoice, and type 22 is left out because it
                // is tied to category 3012. The codes are ordered as numbers; as text, 11 would
                // come before 3.
                EXPECT_EQ(codigos, (QStringList{u"3"_s, u"11"_s, u"20"_s, u"21"_s}));
                EXPECT_TRUE(p->Query->locate(u"Código"_s, u"3"_s));
                return int(QDialog::Accepted);
            });
            EXPECT_TRUE(test::UiDriver::pressButton(f->b_imposto));
            EXPECT_EQ(f->DBText3->text(), u"PIS"_s);
            digita(f->DBEdit1, u"100"_s);
            // The search offers PIS and its name is shown, but the save applies a stricter rule
            // for freight. The message must be queued before the button is pressed.
            dialogs.expectMessage(u"Tipo imposto inválido !"_s, ui::Ok, ui::MsgType::Error);
            test::UiDriver::pressButton(f->B_Grava);
            EXPECT_TRUE(f->DBEdit4->hasFocus());
            // ISS is a freight invoice's other tax.
            f->DBEdit4->selectAll();
            // The base of 100 typed for the refused type stays in the screen, so a new type is
            // enough for the save to succeed.
            test::UiDriver::type(u"11"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->b_add_tributacao));
        // No rate was given, so rate and value are stored as zero. ISS is stored with the withheld
        // mark at 1, while the withholdings in the tests above are stored with 0.
        EXPECT_EQ(outras(), u"11:100.00:0.0000:0.00:1:0::M"_s);
        // Listed among the other taxes of a freight invoice of Brazil.
        EXPECT_EQ(d.Impostos->Q_Outra_Tributacao->recordCount(), 1);
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, TheOtherTaxesListedByCountryAndOpenedReadOnlyOnAClosedInvoice)
{
    // The lines are the same in each case; only the country code and the situation differ. Under
    // code 55 the lines of types 1 and 11 drop out, so two of the four remain, and closing or
    // cancelling the invoice does not change what is listed.
    struct Caso {
        const char* nome;
        const char* pais;
        const char* situacao;
        QStringList listados;
    } casos[] = {
        {"Brazil", "55", "A", {u"IRRF"_s, u"INSS RETIDO"_s}},
        {"elsewhere", "1058", "A", {u"ICMS"_s, u"ISS"_s, u"IRRF"_s, u"INSS RETIDO"_s}},
        {"closed", "55", "F", {u"IRRF"_s, u"INSS RETIDO"_s}},
        {"cancelled", "55", "C", {u"IRRF"_s, u"INSS RETIDO"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        exec(QStringLiteral("UPDATE korva_fis.pais SET codigo_pais = '%1' WHERE id_pais = 1").arg(QLatin1String(c.pais)));
        nota(3001, 3001, 1101, 0, c.situacao);
        linha(1, 1, 1101, 4, "M");
        linha(11, 1, 1101, 5, "M");
        linha(20, 1, 1101, 6, "M");
        // This is the one generated line among the four. It gives the open cases a row on which
        // changing and deleting must both be disabled.
        linha(21, 1, 1101, 7, "A");
        test::ScriptedDialogs dialogs;
        impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Impostos& t = *d.Impostos;
            QStringList nomes;
            db::Query& q = *t.Q_Outra_Tributacao;
            // valueAt() reads the names without moving the cursor. In the closed cases the grid is
            // disabled and no row can be clicked, so the query must still stand on its first line,
            // IRRF, for the checks below.
            for (int i = 0; i < q.recordCount(); ++i)
                nomes << q.fieldByName(u"NOME_IMPOSTO"_s).valueAt(i).toString();
            EXPECT_EQ(nomes, c.listados);
            const bool aberta = QLatin1String(c.situacao) == QLatin1String("A");
            // A generated line is neither opened nor deleted; a closed invoice's grid
            // stays on its first line.
            EXPECT_EQ(t.view_OutrosImpostos->isEnabled(), aberta);
            if (aberta) {
                clicaLinha(t.view_OutrosImpostos, q, u"NOME_IMPOSTO"_s, u"INSS RETIDO"_s);
                EXPECT_FALSE(t.b_modifica_tributacao->isEnabled());
                EXPECT_FALSE(t.b_del_tributacao->isEnabled());
                clicaLinha(t.view_OutrosImpostos, q, u"NOME_IMPOSTO"_s, u"IRRF"_s);
            }
            EXPECT_EQ(q.fieldByName(u"NOME_IMPOSTO"_s).asString(), u"IRRF"_s);
            EXPECT_TRUE(t.b_modifica_tributacao->isEnabled());
            // A typed line of a closed invoice is opened to be read, never deleted.
            EXPECT_EQ(t.b_del_tributacao->isEnabled(), aberta);
            EXPECT_EQ(t.b_add_tributacao->isEnabled(), aberta);
            // This leaves the callback of the current case only. The loop goes on, and the closed
            // and cancelled cases continue with the read-only screen.
            if (aberta)
                return;
            naTela<Outra>(dialogs, [&](Outra* f) {
                for (QWidget* e : std::initializer_list<QWidget*>{f->DBEdit4, f->b_imposto, f->DBEdit1, f->DBEdit2,
                                                                  f->DBEdit3, f->chkLiberadoImposto, f->B_Grava,
                                                                  f->B_Novo})
                    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
                EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
            });
            ASSERT_TRUE(test::UiDriver::pressButton(t.b_modifica_tributacao));
        });
        dialogs.verify();
    }
}

// Another workstation changed the line after this detail read it.
TEST_F(ImpostosNotaEntradaTest, AnOtherTaxChangedElsewhereIsNotOverwritten)
{
    nota(3001, 3001, 1101, 1);
    linha(21, 1, 1101, 11, "M");
    // linha() leaves these columns null. They are set so that the screen starts from a complete
    // line in which 11% of 100 matches the stored value 11.
    exec(u"UPDATE korva_mat.tributacao_entrada SET base_calculo = 100, aliquota = 11, liberado_imposto_creditado = 0"
         " WHERE sequencial_nota_entrada = 8201 AND codigo_tipo_imposto = 21"_s);
    test::ConnPtr outra = database().connect();
    test::ScriptedDialogs dialogs;
    impostos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The order matters: the detail has already read the line when the second connection
        // changes it. Written before the screen opened, the change would simply be loaded and
        // there would be no conflict to detect.
        naConexao(outra.get(), u"UPDATE korva_mat.tributacao_entrada SET base_calculo = 200, imposto_creditado = 22"
                               " WHERE sequencial_nota_entrada = 8201 AND codigo_tipo_imposto = 21"_s);
        naTela<Outra>(dialogs, [&](Outra* f) {
            digita(f->DBEdit1, u"150"_s);
            test::UiDriver::pressButton(f->B_Grava);
            // The refused save leaves the screen open with the typed base still in it, and that is
            // why closing it next brings up the question about saving.
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
        });
        // The question appears when the screen is left, after the handler's last step. Answering
        // No drops the typed 150; Yes would try the same save again.
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->b_modifica_tributacao));
    });
    dialogs.verify();
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_TRUE(m_erros.first().startsWith(u"O registro foi alterado por outro usuário"_s)) << m_erros.first().toStdString();
    m_erros.clear();
    // The other workstation's 200 and 22 are still stored. The withheld mark is empty here because
    // linha() never set it, unlike lines saved by the screen.
    EXPECT_EQ(outras(), u"21:200.00:11.0000:22.00::0::M"_s);
}

// "&Reabrir Nota" of a closed invoice is refused while an assessment of its
// period is closed, and so is the reopening written straight to the table.
TEST_F(ImpostosNotaEntradaTest, AClosedAssessmentKeepsTheInvoiceClosed)
{
    const QString ambas = u"Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já "
                          "estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"_s;
    const QString icms = u"Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por "
                         "favor, reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    const QString pis = u"Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. "
                        "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    // The two closing dates are pieces of SQL and not values, so that NULL can be passed without
    // quotes. NULL means the assessment exists but is still open.
    struct Caso {
        const char* nome;
        const char *fechamentoIcms, *fechamentoPis;
        QString mensagem;
    } casos[] = {
        {"both closed", "DATE '2027-01-05'", "DATE '2027-01-05'", ambas},
        {"ICMS/IPI only", "DATE '2027-01-05'", "NULL", icms},
        {"PIS/COFINS only", "NULL", "DATE '2027-01-05'", pis},
        {"neither", "NULL", "NULL", {}},
    };
    // The invoice is created once, outside the loop. Each refused case must leave it closed for
    // the next one, and "neither" has to stay last because it really reopens the invoice.
    nota(3001, 3001, 1101, 1, "F");
    exec(u"UPDATE korva_mat.item_entrada SET credita_pis = 1 WHERE sequencial_nota_entrada = 8201;"
         // Another company's closed period does not count.
         "INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
         " data_fechamento) VALUES (8202, 302, DATE '2026-12-01', DATE '2026-12-31', DATE '2027-01-05')"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both assessments run from 1 to 31 December 2026, which holds the invoice's entry date,
        // the 15th, and its issue date, the 6th. They are deleted first because each round uses
        // the same keys, so only the closing dates change between rounds.
        exec(QStringLiteral("DELETE FROM korva_fis.apuracao_icms WHERE id_apuracao_icms = 8201;"
                            "DELETE FROM korva_fis.apuracao_pis_cofins WHERE id_apuracao_pis_cofins = 8201;"
                            "INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial,"
                            " data_final, data_fechamento) VALUES (8201, 301, DATE '2026-12-01', DATE '2026-12-31', %1);"
                            "INSERT INTO korva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa,"
                            " data_inicial, data_final, data_fechamento) VALUES (8201, 301, DATE '2026-12-01',"
                            " DATE '2026-12-31', %2)")
                 .arg(QLatin1String(c.fechamentoIcms), QLatin1String(c.fechamentoPis)));
        // The direct update is tried only where it must be refused. In the last case it would
        // succeed and reopen the invoice before the button could be tested.
        if (!c.mensagem.isEmpty()) {
            // The module's role writing the reopening itself.
            QString recusa;
            try {
                session().exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 8201"_s);
            } catch (const db::DbError& e) {
                recusa = e.message();
                // 42501 is PostgreSQL's code for insufficient privilege. If the update raised
                // nothing, this check would not run, but recusa would stay empty and the
                // comparison after the block would fail.
                EXPECT_EQ(e.sqlState(), u"42501"_s);
            }
            EXPECT_EQ(recusa, c.mensagem);
        }
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The caption also proves that the invoice is still closed at the start of this round,
            // so the press below asks for a reopening.
            ASSERT_EQ(d.b_conferir_nota->text(), u"&Reabrir Nota"_s);
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
            EXPECT_TRUE(test::UiDriver::pressButton(d.b_conferir_nota));
        });
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8201"_s),
                  c.mensagem.isEmpty() ? u"A"_s : u"F"_s);
    }
    // This row belongs to company 302 and has its own key, which TearDown does not remove.
    exec(u"DELETE FROM korva_fis.apuracao_icms WHERE id_apuracao_icms = 8202"_s);
}

// The items tab reloads the invoice's items; an empty invoice with the
// configuration's generation saves its header and takes the items its
// purchase order still has to deliver, once.
TEST_F(ImpostosNotaEntradaTest, TheItemsTabReloadsAndGeneratesFromTheOrders)
{
    // The first line has 10 ordered and 4 received, so 6 are still to come; the second has 3 and
    // none received. The third line, with 5 of material 8202, is not approved and must be left
    // out, which gives the expected "8201x6 8202x3".
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (8201, 'PARAFUSO'), (8202, 'PORCA')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
         " (8201, 301, 'Central') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor) VALUES"
         " (2026, 8201, 3001) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " quantidade, quantidade_recebida, valor_unitario, codigo_almoxarifado, aprovado) VALUES"
         " (8201, 2026, 8201, 8201, 10, 4, 2.5, 8201, 1), (8202, 2026, 8201, 8202, 3, 0, 1, 8201, 1),"
         " (8203, 2026, 8201, 8202, 5, 0, 1, 8201, 0) ON CONFLICT DO NOTHING"_s);
    // The cast to float8 drops trailing zeros, so a quantity prints as 6 whatever the number of
    // decimals in the column.
    auto itens = [this] {
        return scalar(u"SELECT string_agg(concat(codigo_material, 'x', quantidade::float8), ' ' ORDER BY codigo_material)"
                      " FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8201"_s);
    };
    struct Caso {
        const char* nome;
        int gerar;
        const char* esperados;  // the items stored after the visits
        const char* documento;  // the header's typed document, stored only by the save
    } casos[] = {
        {"generation off", 0, "", ""},
        {"generation on", 1, "8201x6 8202x3", "DOC-8201"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        exec(QStringLiteral("UPDATE korva.config_korva SET gerar_item_entrada = %1").arg(c.gerar));
        nota(3001, 3001, 1101, 0);
        // This row ties the purchase order to the invoice. The order is present in both rounds, so
        // the setting alone decides whether items appear.
        exec(u"INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
             " numero_ordem_compra, ano_ordem_compra) VALUES (8201, 8201, 8201, 2026)"_s);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.DBEdit25->isEnabled());
            // The digita() of this class hides the one inherited from DetalheTest, so the base
            // version has to be named in full.
            DetalheTest::digita(d.DBEdit25, u"DOC-8201"_s);
            // Going to the taxes first makes the next click a real change of tab, which is what
            // triggers the reload. The invoice has no items at this point, so this visit has
            // nothing to generate taxes from.
            aba(d, d.TabSheetImpostos);
            aba(d, d.TabSheetItens);
            EXPECT_EQ(d.Q_Item_Entrada->recordCount(), c.gerar ? 2 : 0);
            EXPECT_EQ(d.cbCampoPesq->currentIndex(), 0);
            EXPECT_TRUE(d.edtPesq->text().isEmpty());
            // A second visit finds the items and generates nothing more.
            aba(d, d.TabSheetImpostos);
            aba(d, d.TabSheetItens);
            EXPECT_EQ(d.Q_Item_Entrada->recordCount(), c.gerar ? 2 : 0);
        });
        dialogs.verify();
        EXPECT_EQ(itens(), QLatin1String(c.esperados));
        // The document number was typed but never saved by hand. Finding it in the table shows
        // that the generation saved the header first, and its absence in the other case shows that
        // changing tabs alone saves nothing.
        EXPECT_EQ(scalar(u"SELECT documento FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8201"_s),
                  QLatin1String(c.documento));
    }
    exec(u"UPDATE korva.config_korva SET gerar_item_entrada = 0;"
         "DELETE FROM korva_mat.ordem_compra_entregue WHERE id_ordem_compra_entregue = 8201"_s);
}

// The items and the conference tabs show what was written since the screen
// read them, on each visit.
TEST_F(ImpostosNotaEntradaTest, TheItemsAndConferenceTabsReloadOnEachVisit)
{
    // Page and query are pointers to members because the table is built before any screen exists.
    // They are resolved on the open screen inside the callback.
    struct Caso {
        const char* aba;
        QWidget* TF_Nota_Entrada_Detalhe_Novo::*pagina;
        db::Query* TF_Nota_Entrada_Detalhe_Novo::*consulta;
        const char* escrita;
    } casos[] = {
        {"I&tens", &TF_Nota_Entrada_Detalhe_Novo::TabSheetItens, &TF_Nota_Entrada_Detalhe_Novo::Q_Item_Entrada,
         "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (8201, 'PARAFUSO') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
         " (8201, 301, 'Central') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade,"
         " valor_total, codigo_natureza_operacao, codigo_material, codigo_almoxarifado)"
         " VALUES (8201099, 8201, 1, 1, 1101, 8201, 8201)"},
        {"Conferência", &TF_Nota_Entrada_Detalhe_Novo::TabSheetConferencia, &TF_Nota_Entrada_Detalhe_Novo::Q_Compra,
         "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada,"
         " descricao, valor_a, valor_b, tipo, situacao) VALUES (8201, 8201, 'Preço diferente da ordem', '52', '50',"
         " 'A', 'P')"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba);
        // The divergence rows refer to the invoice, so they go before limpa() deletes it.
        exec(u"DELETE FROM korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8201"_s);
        limpa();
        nota(3001, 3001, 1101, 1);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            aba(d, d.*c.pagina);
            db::Query& q = *(d.*c.consulta);
            // The count is taken after a first visit, so it already includes everything that visit
            // loaded.
            const int antes = q.recordCount();
            exec(QLatin1String(c.escrita));
            aba(d, d.TabSheetImpostos);
            // The new row is in the table, but the query still shows the old count while another
            // tab is current. This pins the reload to entering the tab, since a change there could
            // not otherwise be told from a reload on leaving it.
            EXPECT_EQ(q.recordCount(), antes);
            aba(d, d.*c.pagina);
            EXPECT_EQ(q.recordCount(), antes + 1);
        });
        dialogs.verify();
    }
    exec(u"DELETE FROM korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8201"_s);
}

// The returned-remittance column is the category's, shown on the items tab.
TEST_F(ImpostosNotaEntradaTest, TheItemsTabShowsTheRemittanceColumnByTheCategory)
{
    for (int aponta : {0, 1}) {
        SCOPED_TRACE(aponta);
        limpa();
        // Category 3001 is used by most of the tests here, so the mark is set back to 0 once both
        // rounds are done.
        exec(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = %1"
                            " WHERE sequencial_categoria = 3001")
                 .arg(aponta));
        nota(3001, 3001, 1101, 1);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            aba(d, d.TabSheetImpostos);
            aba(d, d.TabSheetItens);
            // It starts as false, so a missing column would look the same as a hidden one. The
            // round with the mark at 1 rules that out, because there the column must be found and
            // visible.
            bool mostrada = false;
            for (const ui::DatasetModel::Column& col : d.Itens->grd_ItensEntrada->columns())
                if (col.fieldName == u"NOTA_REMESSA"_s)
                    mostrada = col.visible;
            EXPECT_EQ(mostrada, aponta == 1);
        });
        dialogs.verify();
    }
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 0 WHERE sequencial_categoria = 3001"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
