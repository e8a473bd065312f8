// The inbound-invoice list's rows and its search line, on the real database,
// opened by its name; the server's day is 16/12/2026.
#include "inbound/Lista.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>

#include "db/Field.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include <QTableView>

namespace korva::lista_entrada {
namespace {

// Drives the inbound-invoice list with simulated clicks and keys and compares the invoice numbers
// it shows, joined by spaces, with literal lists. The tests open the form through abreLista with a
// lambda that acts on it and closes it, then call dialogs.verify() on the scripted dialogs. Their
// expectations rest on shared seeded invoices and the fixed day kHoje, so a changed seed row can
// move several lists at once. This fixture adds nothing to ListaTest.
class LinhasNotasEntradaTest : public ListaTest {};

TEST_F(LinhasNotasEntradaTest, TheDefaultOpenListsTheCompanysLastSixtyDaysOfTheTickedSituations)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        EXPECT_EQ(l.windowTitle(), u"Notas Entrada"_s);
        EXPECT_EQ(l.Combo_Empresa->keyValue().toInt(), 301);
        // Sixty days before 16/12/2026 is 17/10/2026, so the invoices 100 and 200 days old fall
        // outside the period.
        EXPECT_EQ(l.DataInicialEd->date(), kHoje.addDays(-60));
        EXPECT_EQ(l.DataFinalEd->date(), kHoje);
        // Not listed: C, R and F unticked, 200 and 100 days old, the other companies, the
        // restricted category without the user's row, the customer return, origin X.
        EXPECT_EQ(numeros(l), u"5001 5002 5003 5004 5005 5009 5014 5017 5018 5019"_s);
        EXPECT_EQ(l.vFluxoEntrada, u"EN"_s);
        EXPECT_EQ(l.utiliza_nfe, 1);
        EXPECT_EQ(l.tipo_ambiente, 2);
        l.close();
    });
    dialogs.verify();
}

TEST_F(LinhasNotasEntradaTest, ComputedColumnsFollowTheirRows)
{
    // One expected cell: the invoice's number, the dataset field and the text it must give. An
    // empty valor expects an empty text.
    struct Caso {
        int nota;
        const char* campo;
        const char* valor;
    };
    // Columns are mostly checked with contrasting rows, so that one stuck at a single value fails:
    // ENQUADRAMENTO must give 2, 1 and 0 for 5001, 5017 and 5019.
    const Caso casos[] = {
        {5009, "DESCRICAO_SITUACAO", "FECHADA"},
        {5002, "DESCRICAO_SITUACAO", "DIVERGÊNCIAS"},
        {5001, "MDE", "Sim/Confirmado"},         // CO after CC
        {5002, "MDE", "Sim/Confirmado"},         // "1"
        {5003, "MDE", "Sim"},                    // CC after CO: the last counts
        {5003, "ULTIMO_EVENTO", "Ciência da Operação"},
        {5004, "MDE", ""},
        {5001, "UF_CLIENTE_FORNECEDOR", "SP"},   // the supplier's
        {5017, "UF_CLIENTE_FORNECEDOR", "MG"},   // no supplier: the customer's
        {5018, "UF_CLIENTE_FORNECEDOR", "GO"},   // the rural property's
        {5017, "CODIGO_CLIENTE_FORNECEDOR", "3001"},
        {5017, "NOME_CLIENTE_FORNECEDOR", "AÇOUGUE CENTRAL"},
        {5001, "ENQUADRAMENTO", "2"},            // supplier in the simplified regime
        {5017, "ENQUADRAMENTO", "1"},            // return from a final consumer
        {5019, "ENQUADRAMENTO", "0"},
        {5003, "REDUVIZO", "Sim"},
        {5001, "REDUVIZO", "Não"},
        {5019, "DESC_SITUACAO", "Autorizada"},   // the firm's own NF-e
        {5001, "DESC_SITUACAO", "Aberta"},
        {5019, "DESC_FORMA_EMISSAO", "Normal"},
        {5019, "CRIACAO", "DEMO 01/12/2026 08:30"},
        {5001, "IMPORTADA_D", "Não"},
        {5001, "NOME_CATEGORIA", "Compra de gado"},
    };
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        for (const Caso& c : casos) {
            // The expectation below is one line for the whole table; the trace names the failing
            // row, as in "5003 MDE".
            SCOPED_TRACE(std::to_string(c.nota) + " " + c.campo);
            EXPECT_EQ(coluna(l, c.nota, c.campo), QString::fromUtf8(c.valor));
        }
        l.close();
    });
    dialogs.verify();
}

TEST_F(LinhasNotasEntradaTest, TheClosedBoxListsWrittenOffInvoicesAndAllCompaniesArePermittedOnes)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // A click toggles, so this relies on the five boxes being ticked when the list opens. With
        // the next click only CkbFechadas is left on.
        for (QCheckBox* c : {l.CkbAbertas, l.CkbDivergentes, l.CkbAdvertencia, l.ChkAgAnalise, l.ChkAnalisado})
            test::UiDriver::click(c);
        test::UiDriver::click(l.CkbFechadas);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
        EXPECT_EQ(numeros(l), u"5008 5009"_s);

        // CkbFechadas stays ticked from before. CkbDivergentes and CkbAdvertencia stay off, which
        // is why 5002 and 5003 are missing from the list below.
        for (QCheckBox* c : {l.CkbAbertas, l.ChkAgAnalise, l.ChkAnalisado})
            test::UiDriver::click(c);
        const int todas = l.Combo_Empresa->findText(u"<Todas>"_s);
        ASSERT_GE(todas, 0);
        // No press of btnLocaliza follows: choosing the company must bring the new rows by itself.
        escolhe(l.Combo_Empresa, todas);
        // 303 is not the user's; 302's O and L come with the boxes ticked.
        EXPECT_EQ(numeros(l), u"5001 5004 5005 5008 5009 5011 5014 5017 5018 5019 5021 5022"_s);
        l.close();
    });
    dialogs.verify();
}

TEST_F(LinhasNotasEntradaTest, WithoutTheConsoleTheTwoBoxesAreHiddenAndTheirRowsStillListed)
{
    // Changed before the list opens, as the boxes' visibility is checked straight after opening.
    exec(u"UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 301"_s);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        EXPECT_FALSE(l.ChkAgAnalise->isVisible());
        EXPECT_FALSE(l.ChkAnalisado->isVisible());
        // A control: isVisible() is also false for the children of a form not shown, so a
        // neighbouring box must be visible for the two results above to mean hidden.
        EXPECT_TRUE(l.CkbFechadas->isVisible());
        // A substring of the joined list, so it holds only while 5004 and 5005 stand next to each
        // other in this order.
        EXPECT_TRUE(numeros(l).contains(u"5004 5005"_s)) << numeros(l).toStdString();
        l.close();
    });
    dialogs.verify();
    // Puts the 1 back for the tests that click ChkAgAnalise and ChkAnalisado.
    exec(u"UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 301"_s);
}

// As empty as the other fixture; a name of its own lets a test filter run the search tests apart.
class PesquisaListaNotasEntradaTest : public ListaTest {};

TEST_F(PesquisaListaNotasEntradaTest, EachFieldWithThreeOperators)
{
    // campo and operador are positions in ComboCampo and ComboOperador, so reordering either box's
    // entries changes what the rows below test.
    struct Caso {
        int campo, operador;
        QString texto;
        const char* lista;
    };
    // Cut twice below: the last 20 characters single out 5006, while the first 30 are shared by
    // the keys of fifteen invoices.
    const QString k5006 = chave(5006);
    // Operator 0 matches inside the value: "01" finds 5001, 5014, 5017, 5018 and 5019, but not
    // 5002. Operator 3 is equality, and 4 with 5003 leaves the smaller numbers 5001 and 5002. Key
    // searches also bring 5006, 5007, 5008, 5010 and 5020, which the default list leaves out.
    const Caso casos[] = {
        {0, 3, u"5003"_s, "5003"},
        {0, 4, u"5003"_s, "5001 5002"},
        {0, 0, u"01"_s, "5001 5014 5017 5018 5019"},
        {1, 2, k5006.right(20), "5006"},                    // any situation
        {1, 1, k5006.left(30), "5001 5002 5003 5004 5005 5006 5007 5008 5009 5010 5014 5017 5018 5019 5020"},
        {1, 3, chave(5011), ""},                             // another company's
        {2, 3, u"3002"_s, "5019"},
        {2, 6, u"3001"_s, "5019"},
        {2, 0, u"300"_s, "5001 5002 5003 5004 5005 5009 5014 5017 5018 5019"},
        {3, 3, u"11.444.777/0001-61"_s, "5019"},
        {3, 1, u"529.982"_s, "5017"},                        // the customer's, without supplier
        {3, 8, u"11222333000181"_s, "5017 5019"},
        {4, 0, u"O'REILLY"_s, "5019"},                       // the quote is a character
        {4, 1, u"AÇOUGUE"_s, "5017"},
        {4, 3, u"PECUÁRIA BOA VISTA LTDA"_s, "5001 5002 5003 5004 5005 5009 5014 5018"},
        {4, 0, u"O_R"_s, "5019"},                            // "_" a wildcard
    };
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.campo).arg(c.operador).arg(c.texto).toStdString());
            // The field goes first because choosing it also sets an operator: the tests below find
            // "=" after field 1 and "Contendo" after field 4. In the other order the row's
            // operator could be lost.
            escolhe(l.ComboCampo, c.campo);
            escolhe(l.ComboOperador, c.operador);
            test::UiDriver::type(c.texto, l.Word_Search);
            test::UiDriver::press(Qt::Key_Return, l.Word_Search);
            // Tells a search that ran and found nothing, as with the key of 5011, from a refused
            // one, which leaves the query closed.
            EXPECT_TRUE(l.Q_Nota_Entrada->active());
            EXPECT_EQ(numeros(l), QString::fromUtf8(c.lista));
        }
        l.close();
    });
    dialogs.verify();
}

TEST_F(PesquisaListaNotasEntradaTest, ALetterInTheDocumentIsRefusedAndNothingOpens)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        escolhe(l.ComboCampo, 0);
        test::UiDriver::type(u"12a"_s, l.Word_Search);
        // Scripted before the press, because the message opens while the press is still running.
        dialogs.expectMessage(u"Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
        EXPECT_FALSE(l.Q_Nota_Entrada->active());
        l.close();
    });
    dialogs.verify();
}

TEST_F(PesquisaListaNotasEntradaTest, AKeyTypedWithPunctuationFindsTheOldCancelledInvoiceWithBoxesAndDatesOff)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        escolhe(l.ComboCampo, 1);
        EXPECT_EQ(l.ComboOperador->currentText(), u"="_s);
        const QString k = chave(5010);
        // As the key is printed on a DANFE, in groups.
        QString impressa;
        // i % 8 is 0 for the groups at 0, 8, 16 and so on, which end in a period; those at 4, 12,
        // 20 end in a hyphen. The search must drop both, and the closing slash.
        for (int i = 0; i < k.size(); i += 4)
            impressa += k.mid(i, 4) + (i % 8 ? u"-"_s : u"."_s);
        impressa += u"/"_s;
        test::UiDriver::type(impressa, l.Word_Search);
        // The boxes and dates go off as soon as the key is typed, before any search. The list's
        // type is spelled out because check boxes and date editors share no deduced pointer type.
        for (QWidget* w : std::initializer_list<QWidget*>{l.CkbAbertas, l.CkbCanceladas, l.CkbFechadas, l.DataInicialEd,
                                                          l.DataFinalEd})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
        EXPECT_EQ(numeros(l), u"5010"_s);
        // Emptying the line is enough to turn the filters on again; no search is needed.
        l.Word_Search->clear();
        EXPECT_TRUE(l.CkbCanceladas->isEnabled());
        EXPECT_TRUE(l.DataInicialEd->isEnabled());
        l.close();
    });
    dialogs.verify();
}

TEST_F(PesquisaListaNotasEntradaTest, TheEmitterCodeNamesTheSupplierOnLeaving)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // Qt gives keyboard focus only within the active window, and the name lookup below hangs
        // on focus leaving Word_Search.
        test::UiDriver::activate(&l);
        EXPECT_FALSE(l.btnPesquisaEmitente->isVisible());
        escolhe(l.ComboCampo, 2);
        EXPECT_TRUE(l.btnPesquisaEmitente->isVisible());
        EXPECT_EQ(l.Word_Search->maximumWidth(), 50);
        l.Word_Search->setFocus();
        test::UiDriver::type(u"3001"_s, l.Word_Search);
        // Leaving the line looks the name up; neither Return nor the search button is used.
        test::UiDriver::tab();
        EXPECT_EQ(l.lbEmitente->text(), u"PECUÁRIA BOA VISTA LTDA"_s);
        // The supplier search: 3002 chosen.
        dialogs.expectModalDriven([&](QWidget* w) {
            // Runs inside the button press further down, while the dialog is open. A null cast
            // means that another dialog came up.
            auto* pesquisa = qobject_cast<TF_PesquisaGlobal5Report*>(w);
            ASSERT_TRUE(pesquisa);
            db::Query& q = *pesquisa->Query;
            // The row is found by its code, so the order of the results does not matter; -1
            // remains if 3002 is absent.
            int linha = -1;
            for (int i = 0; i < q.recordCount(); ++i)
                if (q.fields().at(0)->valueAt(i).toInt() == 3002)
                    linha = i;
            ASSERT_GE(linha, 0);
            QTableView* g = pesquisa->cxGrid1;
            const QModelIndex celula = g->model()->index(linha, 1);
            // A cell outside the viewport has a rectangle that cannot be clicked, so it is
            // scrolled into view first.
            g->scrollTo(celula);
            test::UiDriver::clickAt(g->viewport(), g->visualRect(celula).center());
            test::UiDriver::click(pesquisa->B_OK);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnPesquisaEmitente));
        EXPECT_EQ(l.Word_Search->text(), u"3002"_s);
        EXPECT_EQ(l.lbEmitente->text(), u"TRANSPORTES O'REILLY"_s);
        // Moving to the name field must drop the supplier's name shown for the code field.
        escolhe(l.ComboCampo, 4);
        EXPECT_EQ(l.ComboOperador->currentText(), u"Contendo"_s);
        EXPECT_TRUE(l.lbEmitente->text().isEmpty());
        l.close();
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::lista_entrada

namespace korva::lista_entrada {
namespace {

// The import screens open one invoice by its key; CHAVE drops the period.
TEST_F(LinhasNotasEntradaTest, TheKeyParametersOpenOneInvoiceWhateverItsDate)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        db::Query& q = *l.Q_Nota_Entrada;
        // Closed before the parameter changes and reopened after, so that the rows come from the
        // new value.
        q.close();
        q.paramByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).setAsFloat(5003);
        q.open();
        EXPECT_EQ(numeros(l), u"5003"_s);
        q.close();
        // Back to null, so that CHAVE alone decides the next opening.
        q.paramByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).clear();
        q.paramByName(u"CHAVE"_s).setAsFloat(5020);
        q.open();
        // 5020 is not in the default list, so the parameter must have brought it in.
        EXPECT_EQ(numeros(l), u"5020"_s);
        // The search puts the designed text and its period back.
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
        EXPECT_EQ(numeros(l), u"5001 5002 5003 5004 5005 5009 5014 5017 5018 5019"_s);
        l.close();
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::lista_entrada
