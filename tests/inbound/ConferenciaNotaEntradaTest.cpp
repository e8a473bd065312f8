// The conference tab of an inbound invoice as a user opens it from the list:
// the physical reception compared product by product (components under their
// composite product), and the purchasing console's sub-tabs.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"

#include <QBrush>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace korva::detalhe_entrada {
namespace {

// The materials, products and composition are seeded once and shared. Invoices, receptions and
// divergences belong to one test apiece, under numbers 9301 to 9308 that no two tests share.
// Nothing here deletes rows, so a new test needs numbers of its own. The two settings the tests
// switch, utiliza_console_divergencia and documento_nota_entrada, are shared rows too, so a test
// that depends on one sets it before opening the screen.
class ConferenciaNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The base set-up runs for each test; just the inserts below are held back by the flag.
        DetalheTest::SetUp();
        if (s_conferencia)
            return;
        // Set before the inserts, so a failed seed is not tried again by the next test. The flag
        // is needed because the produto and composicao inserts have no ON CONFLICT clause, unlike
        // the one for material.
        s_conferencia = true;
        // Materials 9311-9314 (9311 a composite product of 9321, weighed in kg, and 9322, counted).
        exec(u"INSERT INTO korva_mat.material (codigo_material, nome, peso_liquido, tolerancia, codigo_unidade_medida)"
             " VALUES (9311, 'NOVILHO', 2, 2.5, 'KG'), (9312, 'VACA', 1, NULL, 'KG'), (9313, 'BOI', 1, 10, 'KG'),"
             " (9314, 'BEZERRO', 1, NULL, 'KG'), (9321, 'CORTE DIANTEIRO', 1, NULL, 'KG'),"
             " (9322, 'MIUDOS', 1, NULL, 'UN') ON CONFLICT (codigo_material) DO UPDATE SET nome = EXCLUDED.nome,"
             " peso_liquido = EXCLUDED.peso_liquido, tolerancia = EXCLUDED.tolerancia,"
             " codigo_unidade_medida = EXCLUDED.codigo_unidade_medida;"
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES"
             " (9311, '9311', 'NOVILHO', 9311), (9312, '9312', 'VACA', 9312), (9313, '9313', 'BOI', 9313),"
             " (9314, '9314', 'BEZERRO', 9314), (9321, '9321', 'CORTE DIANTEIRO', 9321),"
             " (9322, '9322', 'MIUDOS', 9322);"
             "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES"
             " (9311, 9321), (9311, 9322)"_s);
    }

    // An open invoice numbered n of a category, dated as its receptions.
    void nota(int n, int categoria, const char* situacao = "A")
    {
        // QString::arg fills the lowest numbered marker left, in all its places, so the order of
        // the calls follows the numbers and not the text: n goes to both %1, categoria to %2 and
        // situacao to %3. Key and invoice number are thus the same, which lets the reception and
        // complement rows name an invoice by n. Company 301, supplier 3001 and series '1' are
        // fixed and must match in the rows that refer to it.
        exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
             " origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor,"
             " valor_total, especie, serie) VALUES (%1, %1, 301, '%3', 'M', DATE '2026-12-15', DATE '2026-12-06',"
             " %2, 1, 3001, 500, 'NFE', '1')"_s.arg(n)
                 .arg(categoria)
                 .arg(QLatin1String(situacao)));
    }

    // The unit price is fixed at 10 and the total is worked out in SQL, so a quantity of 4 gives
    // 40. No weight is stored here; the invoiced weight the tests expect is the quantity times the
    // material's peso_liquido.
    void item(int nota, int seq, int material, double quantidade)
    {
        exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
             " codigo_material, quantidade, valor_unitario, valor_total) VALUES (%1, %2, %3, %4, 10, %4 * 10)"_s
                 .arg(seq)
                 .arg(nota)
                 .arg(material)
                 .arg(quantidade));
    }

    // Opens invoice n and shows its conference tab.
    void conferencia(test::ScriptedDialogs& dialogs, int n,
                     const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // An ASSERT that fails inside drive returns from that lambda alone. The test body goes on
        // after this call, so the settings put back at the end of a test are still reached.
        alteraLocalizada(
            dialogs, n,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                // The result of the click is not looked at here; the check of the current page
                // below catches a tab that was missing or hidden.
                clicaAba(d.PageControl1, u"Conferência"_s);
                EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheetConferencia);
                drive(d);
            },
            todasSituacoes);
    }

    // Changes tab by a click at the middle of its label rather than by setting the index, so the
    // page's own reactions to a user's change run. The caption must match exactly, accents
    // included, and hidden tabs are passed over. True means that a tab was clicked, not that the
    // page changed.
    static bool clicaAba(QTabWidget* abas, const QString& texto)
    {
        QTabBar* barra = abas->tabBar();
        for (int i = 0; i < barra->count(); ++i)
            if (barra->tabText(i) == texto && abas->isTabVisible(i)) {
                test::UiDriver::clickAt(barra, barra->tabRect(i).center());
                return true;
            }
        return false;
    }

    // Hidden pages still count in QTabWidget::count(), so they are filtered out one by one. The
    // captions come in tab order, which makes a comparison with a list check the order too.
    static QStringList abasVisiveis(QTabWidget* abas)
    {
        QStringList r;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i))
                r << abas->tabText(i);
        return r;
    }

    // A grid's row as shown, its visible columns joined by "|".
    static QString linha(QTableView* g, int row)
    {
        // Reads the display text, so number formats, decimal commas and padding are part of what
        // is compared. Columns come in the model's order, and showing or hiding one in the grid
        // changes the number of cells in the text.
        QStringList r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                r << g->model()->index(row, c).data().toString();
        return r.join(u'|');
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seed would be repeated.
    static inline bool s_conferencia = false;
};

// Each material a case of the weight difference: the invoice's weight against
// the reception's, a complement invoice counted with the invoice.
TEST_F(ConferenciaNotaEntradaTest, TheReceptionGridComparesEachProductAndMarksAShortWeight)
{
    // Category 3009 is the one expected to show the physical reception; the test of the hidden
    // group uses 3001.
    nota(9301, 3009);
    item(9301, 93011, 9311, 10); // 20 kg invoiced
    item(9301, 93012, 9312, 5);  // 5 kg
    item(9301, 93013, 9313, 4);  // 4 kg, and 2 kg more by the complement
    item(9301, 93014, 9314, 3);  // 3 kg
    // The complement invoice of 9301, and another supplier's, which does not count.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
         " origem, sequencial_categoria, codigo_fornecedor, nota_complemento, serie_complemento, serie) VALUES"
         " (9302, 9302, 301, 'F', 'M', 3001, 3001, 9301, '1', '1'),"
         " (9303, 9303, 301, 'F', 'M', 3001, 3003, 9301, '1', '1')"_s);
    item(9302, 93021, 9313, 2);
    // Same number and series as the true complement, but supplier 3003 instead of 3001. If it were
    // matched without the supplier, the BOI row would show a complement of 9 instead of 2.
    item(9303, 93031, 9313, 7);
    exec(u"INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota,"
         " serie, tipo_documento) VALUES (9301, 301, DATE '2026-12-15', 9301, '1', 'N');"
         "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto,"
         " sequencial_produto, quantidade, peso) VALUES (93011, 9301, 9311, 9, 18.4), (93012, 9301, 9312, 5, 5.4),"
         " (93013, 9301, 9313, 5, 5), (93014, 9301, 9314, 3, 2.5), (93015, 9301, 9321, 3, 6.5),"
         " (93016, 9301, 9322, 2, 1.5)"_s);
    // One expected grid row: its position, its full text and whether its weight difference is
    // marked in red and bold.
    struct Caso {
        const char* nome;
        int linha;
        QString mostrada; // product, unit, tolerance, code, invoice, reception, complement, difference
        bool vermelha;
    };
    // The difference is the reception less the invoice and its complements. NOVILHO: 9 - 10 = -1
    // and 18.4 - 20 = -1.6 kg. BOI: 5 - (4 + 2) = -1, although 5 received against the 4 of the
    // invoice alone would look like a surplus. BEZERRO: 2.5 - 3 = -0.5 kg, shown as it is but left
    // black, since half to even gives 0 where rounding away from zero would give -1. The tolerance
    // is padded on the left to nine characters, hence the spaces.
    const Caso casos[] = {
        {"1,6 kg short", 0,
         u"NOVILHO|KG|    2,50%|9311|10,00|20,0000|9,00|18,4000|0,00|0,0000|0,0000|0,00|0,0000|0,00|0,0000|0,00|"
         "0,0000|0,00|-1,00|-1,6000"_s,
         true},
        {"0,4 kg over", 1,
         u"VACA|KG|    0,00%|9312|5,00|5,0000|5,00|5,4000|0,00|0,0000|0,0000|0,00|0,0000|0,00|0,0000|0,00|0,0000|"
         "0,00|0,00|0,4000"_s,
         false},
        {"1 kg short once the complement counts", 2,
         u"BOI|KG|   10,00%|9313|4,00|4,0000|5,00|5,0000|0,00|0,0000|0,0000|0,00|0,0000|0,00|2,0000|2,00|0,0000|"
         "0,00|-1,00|-1,0000"_s,
         true},
        {"half a kilogram short rounds to the even 0", 3,
         u"BEZERRO|KG|    0,00%|9314|3,00|3,0000|3,00|2,5000|0,00|0,0000|0,0000|0,00|0,0000|0,00|0,0000|0,00|"
         "0,0000|0,00|0,00|-0,5000"_s,
         false},
    };
    test::ScriptedDialogs dialogs;
    conferencia(dialogs, 9301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.grpRecepcaoFisica->isVisible());
        EXPECT_EQ(d.grpRecepcaoFisica->title(), u"Detalhes da Recepção Física"_s);
        ui::DBBandedTableView* g = d.view_RecepcaoFisica;
        // Six products were received, but 9321 and 9322 belong to the composite 9311 and appear
        // beneath it, which leaves four rows.
        ASSERT_EQ(g->model()->rowCount(), 4);
        int diferenca = -1;
        QStringList bandas;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const int b = g->columnBand(c);
            const QString banda = b >= 0 && b < g->bands().size() ? g->bands()[b].caption : QString();
            // A caption is added only when it differs from the one before, so neighbouring columns
            // of a band count once. A band split by another would turn up twice and fail the
            // comparison below.
            if (bandas.isEmpty() || bandas.last() != banda)
                bandas << banda;
            // The column is found by band and caption together, so that a weight column of another
            // band is not taken for the difference.
            if (banda == u"Diferença"_s && g->model()->headerData(c, Qt::Horizontal).toString() == u"Kg"_s)
                diferenca = c;
        }
        EXPECT_EQ(bandas.join(u'|'), u"Produto|Nota Fiscal|Recepção|Refaturamento|Ajus.Entrada(-)|Ajus.Saída(+)|"
                                     "NF Compl.|NF Dev.|Diferença"_s);
        // Stops here if the column was not found, since the loop below would otherwise ask for
        // index -1 and read the default colour and font.
        ASSERT_GE(diferenca, 0);
        for (const Caso& c : casos) {
            // Adds the case's name to the failure messages of this round, which otherwise share
            // the same source lines.
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(linha(g, c.linha), c.mostrada);
            const QModelIndex i = g->model()->index(c.linha, diferenca);
            // A default QBrush is black and a default QFont is not bold, so an unmarked cell
            // passes whether the model gives these roles explicitly or gives nothing.
            EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), c.vermelha ? QColor(Qt::red) : QColor(Qt::black));
            EXPECT_EQ(i.data(Qt::FontRole).value<QFont>().bold(), c.vermelha);
        }
        // The composite product shows its components as received, weight only in kilograms.
        EXPECT_TRUE(g->isExpanded(0));
        // VACA has no components, so there is nothing to open beneath it.
        EXPECT_FALSE(g->isExpanded(1));
        QTableView* componentes = g->detailView(0);
        ASSERT_TRUE(componentes);
        ASSERT_EQ(componentes->model()->rowCount(), 3); // two components and the footer
        // The 6.5 kg of this component are not added to the composite's row, which shows just the
        // 18.4 kg received under 9311 itself.
        EXPECT_EQ(linha(componentes, 0), u"    9321 - CORTE DIANTEIRO|KG|3,00|6,500"_s);
        // The reception holds 1.5 for this product, but its unit is UN, so the weight is expected
        // as zero while the quantity stays.
        EXPECT_EQ(linha(componentes, 1), u"    9322 - MIUDOS|UN|2,00|0,000"_s);
    });
    // The collected texts are streamed into the failure message, so a failing run shows what was
    // reported and not merely that the list had entries.
    EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
}

TEST_F(ConferenciaNotaEntradaTest, WithoutACategoryReceptionTheGroupIsHidden)
{
    nota(9304, 3001);
    // The invoice does have an item, so the group is not hidden for want of products.
    item(9304, 93041, 9312, 5);
    test::ScriptedDialogs dialogs;
    conferencia(dialogs, 9304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.grpRecepcaoFisica->isVisible());
        // The query must stay closed too: hiding the group alone would still leave the comparison
        // being read for an invoice that does not show it.
        EXPECT_FALSE(d.Q_DivergenciaRecepcaoFisica->active());
    });
}

// With the purchasing console the note's tab lists the divergences not sent to
// it; the console's sub-tabs list those it holds and those it resolved.
TEST_F(ConferenciaNotaEntradaTest, TheConsoleSubTabsListTheSentAndTheResolvedDivergences)
{
    // Three divergences, one for each sub-tab: 93051 is in no occurrence, 93052 is in the pending
    // occurrence 9351 and 93053 in the resolved 9352.
    nota(9305, 3001, "V");
    exec(u"INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada,"
         " descricao, valor_a, valor_b, tipo, situacao) VALUES (93051, 9305, 'Quantidade acima da ordem', '12', '10',"
         " 'O', 'P'), (93052, 9305, 'Preço diferente da ordem', '52', '50', 'A', 'P'),"
         " (93053, 9305, 'Peso recebido menor', '480', '500', 'A', 'P');"
         "INSERT INTO korva_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, necessita_justificativa)"
         " VALUES (9301, 'Acordo com o fornecedor', 1);"
         "INSERT INTO korva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada,"
         " id_ocorrencias_compras, situacao, justificativa, usuario_criacao, usuario_aprovacao) VALUES"
         " (9351, 9305, 9301, 'P', NULL, 'COMPRADOR', NULL),"
         " (9352, 9305, 9301, 'R', 'Desconto no próximo pedido', 'COMPRADOR', 'GERENTE');"
         "INSERT INTO korva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia,"
         " id_nota_entrada_divergencia, tipo_divergencia, situacao) VALUES (93521, 9351, 93052, 'NO', 'P'),"
         " (93522, 9352, 93053, 'NF', 'A')"_s);
    // naNota is the number of rows expected in the note's own tab: all 3 without the console, and
    // just 93051 with it, because the other two are held by occurrences.
    struct Caso {
        int console;
        QStringList abas;
        int naNota;
    };
    for (const Caso& c : {Caso{0, {u"Divergências Nota"_s}, 3},
                          Caso{1, {u"Divergências Nota"_s, u"Divergências Compra"_s, u"Divergências Resolvidas"_s}, 1}}) {
        SCOPED_TRACE(c.console);
        // The row for company 301 may exist from the first round or from another test, so it is
        // inserted or updated. It is set before the screen opens, which is when the sub-tabs are
        // checked.
        exec(u"INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES"
             " (301, %1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_console_divergencia = %1"_s.arg(c.console));
        test::ScriptedDialogs dialogs;
        conferencia(dialogs, 9305, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(abasVisiveis(d.pgcConferencia), c.abas);
            EXPECT_EQ(d.view_Conferencia->model()->rowCount(), c.naNota);
            EXPECT_EQ(linha(d.view_Conferencia, 0), u"O|Quantidade acima da ordem|12|10"_s);
            // Leaves the lambda, not the loop: the round without the console ends here, as the
            // other two tabs are hidden.
            if (!c.console)
                return;
            ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Compra"_s));
            ASSERT_EQ(d.view_DivergenciaCompra->model()->rowCount(), 1);
            EXPECT_EQ(linha(d.view_DivergenciaCompra, 0), u"A|Preço diferente da ordem|52|50"_s);
            auto* id = d.tbsDivergenciaCompra->findChild<ui::DBEdit*>(u"DBText_ID_NOTA_ENTRADA_OCORRENCIA"_s);
            auto* situacao = d.tbsDivergenciaCompra->findChild<ui::DBEdit*>(u"DBText_SITUACAO_OCORRENCIA"_s);
            // findChild returns null when no child has that name and type, so both pointers are
            // checked before their texts are read.
            ASSERT_TRUE(id && situacao);
            EXPECT_EQ(id->text(), u"9351"_s);
            EXPECT_EQ(situacao->text(), u"Pendente"_s);
            EXPECT_EQ(d.b_EnviarAnalise->text(), u"Enviar para Análise"_s);
            ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Resolvidas"_s));
            ASSERT_EQ(d.view_ItensOcorrencias->model()->rowCount(), 1);
            // The codes appear as words: 'NF' as Nota Entrada x Físico, the item's 'A' as Aprovada
            // and the occurrence's 'R' as Resolvida. The two blank cells, after COMPRADOR and
            // after GERENTE, are columns the insert gives no value.
            EXPECT_EQ(linha(d.view_ItensOcorrencias, 0),
                      u"9352|Acordo com o fornecedor|Desconto no próximo pedido|COMPRADOR||GERENTE||"
                      "Peso recebido menor|Nota Entrada x Físico|Aprovada|Resolvida"_s);
            ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Nota"_s));
            // Checked again after visiting the other sub-tabs, whose lists must not have changed
            // this one.
            EXPECT_EQ(d.view_Conferencia->model()->rowCount(), 1);
        });
    }
    // The setting belongs to the company and not to the invoice, so it is put back for the tests
    // that follow.
    exec(u"UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 301"_s);
    EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
}

// With the console in use, the purchase divergences are sent to analysis and
// the sending undone from their tab: the invoice waits read-only meanwhile,
// and the sending is undone only while the console has resolved none.
TEST_F(ConferenciaNotaEntradaTest, TheDivergencesAreSentToAnalysisAndTheSendingUndone)
{
    nota(9306, 3001, "D");
    exec(u"INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada,"
         " descricao, valor_a, valor_b, tipo, situacao) VALUES (93061, 9306, 'Preço diferente da ordem', '52', '50',"
         " 'A', 'P');"
         "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES"
         " (301, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_console_divergencia = 1"_s);
    // Joins the present and the earlier situation into one text, such as "O/D". The coalesce tells
    // NULL from an empty string: NULL reads "D/-" and an empty string "D/", a difference the
    // checks below rely on.
    const QString estado = u"SELECT concat(situacao, '/', coalesce(situacao_anterior, '-')) FROM korva_mat.nota_entrada"
                           " WHERE sequencial_nota_entrada = 9306"_s;
    const QString enviar = u"Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    const QString desfazer = u"Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    test::ScriptedDialogs dialogs;
    conferencia(dialogs, 9306, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Compra"_s));
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        // No leaves everything as it was.
        dialogs.expectMessage(enviar, ui::No);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        EXPECT_EQ(scalar(estado), u"D/-"_s);
        EXPECT_TRUE(d.B_Grava->isEnabled());

        // The answer is scripted before the press, because the question comes up while the click
        // is being handled.
        dialogs.expectMessage(enviar, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // The invoice goes to O and its former D moves to situacao_anterior, from where the undo
        // takes it back.
        EXPECT_EQ(scalar(estado), u"O/D"_s);
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        // This button stays usable while saving, closing and the tax tab are locked, since it is
        // the way back out of the analysis.
        EXPECT_TRUE(d.b_EnviarAnalise->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.b_conferir_nota->isEnabled());
        EXPECT_EQ(d.b_conferir_nota->text(), u"&Fechar Nota"_s);
        EXPECT_FALSE(d.TabSheetImpostos->isEnabled());

        // The console resolved one: the sending stays.
        exec(u"UPDATE korva_mat.nota_entrada_divergencia SET situacao = 'R' WHERE id_nota_entrada_divergencia = 93061"_s);
        // Two dialogs in this order: the user confirms first, and the refusal follows. The row and
        // the button must then be as they were before the press.
        dialogs.expectMessage(desfazer, ui::Yes)
            .expectMessage(u"É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes"
                           " de Desfazer o Envio!"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        EXPECT_EQ(scalar(estado), u"O/D"_s);
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Desfazer Envio"_s);

        exec(u"UPDATE korva_mat.nota_entrada_divergencia SET situacao = 'P' WHERE id_nota_entrada_divergencia = 93061"_s);
        dialogs.expectMessage(desfazer, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // The screen's own undo leaves situacao_anterior as an empty string, not as the NULL it
        // had before the first send, so the text ends at the slash.
        EXPECT_EQ(scalar(estado), u"D/"_s);
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.TabSheetImpostos->isEnabled());
        // Sent once more so that the second opening below finds the invoice already in situation
        // O.
        dialogs.expectMessage(enviar, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
    });
    // The same object scripts the next opening, so the messages of this one are settled first.
    dialogs.verify();
    // Shown again, the invoice awaiting analysis can only be taken back.
    conferencia(dialogs, 9306, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Compra"_s));
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.b_conferir_nota->isEnabled());
        dialogs.expectMessage(desfazer, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // This opening did not do the sending, so the D it restores has to come from the stored
        // row and not from anything remembered on the screen.
        EXPECT_EQ(scalar(estado), u"D/"_s);
        EXPECT_TRUE(d.B_Grava->isEnabled());
    });
    dialogs.verify();
    exec(u"UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 301"_s);
    EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
}

// Another workstation sends or takes back the same invoice while this screen
// is open: nothing is overwritten and the screen follows the stored row; an
// unsaved header change is saved before the send.
TEST_F(ConferenciaNotaEntradaTest, AnotherWorkstationsSendingIsNeverOverwritten)
{
    nota(9307, 3001, "D");
    exec(u"INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada,"
         " descricao, valor_a, valor_b, tipo, situacao) VALUES (93071, 9307, 'Preço diferente da ordem', '52', '50',"
         " 'A', 'P');"
         "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES"
         " (301, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_console_divergencia = 1;"
         "UPDATE korva.config_korva SET documento_nota_entrada = 1"_s);
    // The document edit is shown only where the installation asks for it.
    const auto semDocumento = qScopeGuard([this] { exec(u"UPDATE korva.config_korva SET documento_nota_entrada = NULL"_s); });
    // As in the test before, "-" stands for NULL. Here it also tells who undid the sending: the
    // other workstation's UPDATE writes NULL, the screen's own undo an empty string.
    const QString estado = u"SELECT concat(situacao, '/', coalesce(situacao_anterior, '-')) FROM korva_mat.nota_entrada"
                           " WHERE sequencial_nota_entrada = 9307"_s;
    const QString enviar = u"Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    const QString desfazer = u"Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    test::ScriptedDialogs dialogs;
    conferencia(dialogs, 9307, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Compra"_s));
        // A header change not saved yet goes with the send.
        ASSERT_TRUE(d.DBEdit25->isVisible() && d.DBEdit25->isEnabled());
        // Typed but not saved: B_Grava is not pressed before the send, so the value found in the
        // table below can only have been stored along with it.
        digita(d.DBEdit25, u"DOC-9307"_s);
        dialogs.expectMessage(enviar, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        EXPECT_EQ(scalar(estado), u"O/D"_s);
        EXPECT_EQ(scalar(u"SELECT documento FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9307"_s),
                  u"DOC-9307"_s);
        // The edit must still show the value after the send, when the screen has taken up the new
        // situation.
        EXPECT_EQ(d.DBEdit25->text(), u"DOC-9307"_s);

        // The other workstation takes it back first.
        exec(u"UPDATE korva_mat.nota_entrada SET situacao = situacao_anterior, situacao_anterior = NULL"
             " WHERE sequencial_nota_entrada = 9307"_s);
        dialogs.expectMessage(desfazer, ui::Yes)
            .expectMessage(u"O envio desta Nota Fiscal de Entrada para Análise já foi desfeito em outra estação."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // The "-" shows that the row is just as the other workstation left it. Had this screen
        // carried out its undo as well, the text would be "D/".
        EXPECT_EQ(scalar(estado), u"D/-"_s);
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        EXPECT_TRUE(d.B_Grava->isEnabled());

        // The other workstation sends it first: its earlier situation is kept.
        exec(u"UPDATE korva_mat.nota_entrada SET situacao_anterior = situacao, situacao = 'O'"
             " WHERE sequencial_nota_entrada = 9307"_s);
        // The screen still offers to send, since it last saw D, while the stored row is already in
        // O. The user confirms and is then told so.
        dialogs.expectMessage(enviar, ui::Yes)
            .expectMessage(u"As divergências desta Nota Fiscal de Entrada já foram enviadas para Análise em outra"
                           " estação."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // A second send made without looking at the stored row would have copied O into
        // situacao_anterior, giving "O/O" and losing the D needed for the undo.
        EXPECT_EQ(scalar(estado), u"O/D"_s);
        EXPECT_EQ(d.b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        EXPECT_FALSE(d.B_Grava->isEnabled());
    });
    dialogs.verify();
    EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
}

// After the screen reloaded the row twice for another workstation's send and
// undo, a header value typed next reaches the row when its edit is left.
TEST_F(ConferenciaNotaEntradaTest, AValueTypedAfterTheRaceReloadsReachesTheRow)
{
    // No divergence is inserted: this test follows just the invoice row through the send, the undo
    // and the save.
    nota(9308, 3001, "D");
    exec(u"INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES"
         " (301, 1) ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_console_divergencia = 1;"
         "UPDATE korva.config_korva SET documento_nota_entrada = 1"_s);
    // Runs when the test's scope is left, by an early return too. The guard has to be kept in a
    // named variable, because a temporary would reset the setting at once.
    const auto semDocumento = qScopeGuard([this] { exec(u"UPDATE korva.config_korva SET documento_nota_entrada = NULL"_s); });
    const QString enviar = u"Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    const QString desfazer = u"Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"_s;
    test::ScriptedDialogs dialogs;
    conferencia(dialogs, 9308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(clicaAba(d.pgcConferencia, u"Divergências Compra"_s));
        dialogs.expectMessage(enviar, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // The other workstation takes it back first: the screen reloads again.
        exec(u"UPDATE korva_mat.nota_entrada SET situacao = situacao_anterior, situacao_anterior = NULL"
             " WHERE sequencial_nota_entrada = 9308"_s);
        // This press finds the row already taken back, so the screen reloads a second time after
        // the reload that followed its own send.
        dialogs.expectMessage(desfazer, ui::Yes)
            .expectMessage(u"O envio desta Nota Fiscal de Entrada para Análise já foi desfeito em outra estação."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_EnviarAnalise));
        // Read-only is checked as well, since the edit was locked along with the invoice during
        // the analysis and must accept typing again after the reloads.
        ASSERT_TRUE(d.DBEdit25->isVisible() && d.DBEdit25->isEnabled() && !d.DBEdit25->isReadOnly());
        digita(d.DBEdit25, u"DOC-9308"_s);
        // Looks at the list's dataset before anything is saved. A value lost between the edit and
        // the field fails here, one lost in saving fails at the query of the table below.
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DOCUMENTO"_s).asString(), u"DOC-9308"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
        EXPECT_EQ(scalar(u"SELECT documento FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9308"_s),
                  u"DOC-9308"_s);
    });
    dialogs.verify();
    EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
}

} // namespace
} // namespace korva::detalhe_entrada
