// The XML import after a wrong entry day, on company 3's NF-e 7461 (the
// current screen, its category's automatic rules in force from a day): an
// impossible day ("31/02/2026") is refused as such when the user leaves it,
// before and after the category mapped the items; corrected, the items are
// as they were (their PIS/COFINS codes kept) and "&Importar" writes the
// invoice.
#include "support/GerenciadorDemo.h"
#include "support/UiDriver.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace korva::walk {

namespace {

// Flattens the displayed text of every cell, row by row, so that two states of the grid can be
// compared in one step. Two rows of three columns give six strings, and an empty grid gives an
// empty list.
QStringList linhas(QTableView* grade)
{
    QStringList t;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            t << grade->model()->index(r, c).data().toString();
    return t;
}

} // namespace

// Enters the impossible day twice, once before the category and once after it has mapped the
// items. A snapshot of the grid taken between the two shows whether the refusal or the correction
// changed any cell. The import is then completed to show that the codes also reach the database.
TEST_F(WalkTest, AnImpossibleEntryDayIsRefusedAndItsCorrectionKeepsTheItems)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir preferencias;
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    // Without the closing request that the box adds. The answers below are given this shorter
    // text, while the recorded messages are compared with the full one.
    const QString impossivel = QStringLiteral("Data de entrada inválida: 31/02/2026 não é uma data existente.");
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));

    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            ASSERT_TRUE(chave);
            // This question comes up while the invoice is loading, so its answer is prepared
            // before the screen's own callback and before the click on &Importa.
            Walker::answer(QStringLiteral("Foi localizado um título de adiantamento"), QStringLiteral("&Sim"));
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 7461"), [&](QWidget* tela) {
                QWidget* data = Walker::field(tela, QStringLiteral("edt_Data"));
                QWidget* categoria = Walker::field(tela, QStringLiteral("edt_CategoriaEntrada"));
                // Before the category: refused on leaving.
                Walker::type(data, QStringLiteral("31022026"));
                // Prepared before the Tab key, because leaving the field is what raises the box.
                Walker::answer(impossivel, QStringLiteral("OK"));
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                // Kept as typed, for the user to correct.
                EXPECT_EQ(qobject_cast<QLineEdit*>(data)->text(), QStringLiteral("31/02/2026"));
                // A valid day first, then the category, then the day again, the same sequence as
                // in the other import walks.
                Walker::type(data, hoje);
                Walker::type(categoria, QStringLiteral("9461"));
                Walker::type(data, hoje);
                EXPECT_TRUE(Walker::settled());
                // The same grid pointer serves the rest of this callback, from the snapshot to the
                // last cell edited.
                QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Líquido"));
                ASSERT_NE(itens, nullptr);
                // The rules in force map both items.
                const QStringList mapeado = linhas(itens);
                // Two entries, so the grid has exactly two items and each got its code.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("PARA#4")),
                          (QStringList{QStringLiteral("50"), QStringLiteral("50")}));
                // After the mapping: refused again, then corrected.
                Walker::type(data, QStringLiteral("31022026"));
                // Each refusal needs its own answer, so this one is for the second box.
                Walker::answer(impossivel, QStringLiteral("OK"));
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                Walker::type(data, hoje);
                // No answer is prepared for this Tab, as a valid day should raise no box.
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                // Compares every cell with the snapshot, not only the tax codes, so a second
                // mapping that altered any displayed value would show.
                EXPECT_EQ(linhas(itens), mapeado);
                // The rest as the demo's guide has it: the order gives the
                // butter its material, the cheese its unit and store.
                auto* adiciona = tela->findChild<QAbstractButton*>(QStringLiteral("b_add_ordem"));
                ASSERT_TRUE(adiciona);
                // The search window opens during the click below, so the choice to make in it is
                // registered first.
                Walker::onNextWindow(QStringLiteral("ordens do fornecedor"),
                                     escolheNaPesquisa(QStringLiteral("ORDEM COMPRA"), QStringLiteral("2026/96501")));
                ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adicionar ordem")));
                EXPECT_TRUE(Walker::settled());
                // Finds the second column headed "Código". The counter moves only on a matching
                // heading: the first match compares 0 with 1 and is passed over, the second
                // compares 1 with 1 and is taken. With fewer than two such columns the value stays
                // -1 and the assertion stops the callback.
                int codigo = -1;
                for (int c = 0, vistos = 0; c < itens->model()->columnCount(); ++c)
                    if (itens->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") && vistos++ == 1)
                        codigo = c;
                ASSERT_GE(codigo, 0);
                // Row 1 is the second item, the butter; the cheese is row 0.
                const QModelIndex celula = itens->model()->index(1, codigo);
                // visualRect is in viewport coordinates, so the click goes to the viewport. The
                // search button is looked up only after this click, among the viewport's children.
                korva::test::UiDriver::clickAt(itens->viewport(), itens->visualRect(celula).center());
                auto* busca = itens->viewport()->findChild<QAbstractButton*>(QStringLiteral("ProdutoParaBotao"));
                ASSERT_TRUE(busca);
                Walker::onNextWindow(QStringLiteral("materiais"),
                                     escolheNaPesquisa(QStringLiteral("CÓDIGO"), QStringLiteral("96501")));
                ASSERT_TRUE(Walker::click(busca, QStringLiteral("... do material da manteiga")));
                EXPECT_TRUE(Walker::settled());
                // The three remaining values go to row 0, the cheese, before the import is
                // started.
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Und#2"), QStringLiteral("KG")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Fator"), QStringLiteral("1")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Almox"), QStringLiteral("93")));
                Walker::answer(QStringLiteral("Documento 7461 - Dados Importados com sucesso."), QStringLiteral("OK"));
                // The detail is closed untouched, which lets the click on &Importar return.
                Walker::onNextWindow(QStringLiteral("o detalhe da nota 7461"),
                                     [](QWidget* detalhe) { EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair"))); });
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Importar")));
                EXPECT_TRUE(Walker::settled());
            });
            // Typed last, once the advance question's answer and the screen's callback are both
            // waiting.
            Walker::type(chave, test::chaveImportacaoXmlDemo(1));
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
    });
    // Joins the stored codes of all the invoice's items. string_agg skips NULLs, so an item that
    // lost its code would give "50" instead of "50,50". Both codes are equal, so the order of the
    // rows doesn't matter.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(i.situacao_tributaria_pis, ',')"
                                    " FROM korva_mat.nota_entrada n JOIN korva_mat.item_entrada i"
                                    " ON i.sequencial_nota_entrada = n.sequencial_nota_entrada"
                                    " WHERE n.nota_entrada = 7461 AND n.codigo_empresa = 3")),
              QStringLiteral("50,50"));
    // The screens are closed by now, and the temporary folder is removed only when the test
    // returns.
    qunsetenv("XDG_CONFIG_HOME");
    // The full text of the box, as it is recorded.
    const QString caixa = impossivel + QStringLiteral(" Por favor, verifique!");
    // The box is listed twice, once for the refusal before the mapping and once for the one after
    // it. The corrected day adds nothing between the second refusal and the success message.
    expectMessages({QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja "
                                   "adicionar esse título na Nota Entrada?"),
                    caixa, caixa, QStringLiteral("Documento 7461 - Dados Importados com sucesso.")});
}

} // namespace korva::walk
