// The inbound invoice's financial distribution and related documents, as the
// README walks them on company 3.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QLineEdit>
#include <QTableView>

namespace korva::walk {

// 4052 "Fin&anceiro": a line for the 2.000,00 left on commitment 9692 and
// cost object 9683, its account brought by the commitment.
TEST_F(WalkTest, TheInboundInvoiceValueIsSpreadOverACommitment)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4052")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4052"), [&](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Fin&anceiro")));
            QTableView* linhas = Walker::grid(detalhe, QStringLiteral("Objeto Custo"));
            ASSERT_NE(linhas, nullptr) << Walker::texts(detalhe).toStdString();
            // The invoice starts with one distribution line, the baseline for the count of two
            // after the new one is saved.
            EXPECT_EQ(Walker::columnTexts(linhas, QStringLiteral("Objeto Custo")), QStringList{QStringLiteral("Abate")});
            Walker::onNextWindow(QStringLiteral("linha da distribuição"), [](QWidget* linha) {
                EXPECT_EQ(linha->windowTitle(), QStringLiteral("Detalhes Distribuição Financeira"));
                auto* empenho = linha->findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
                auto* objeto = linha->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
                auto* conta = linha->findChild<QLineEdit*>(QStringLiteral("DBEdit3"));
                // The three edits are checked together, before they are typed into or read.
                // ASSERT_NE would need one line for each.
                ASSERT_TRUE(empenho && objeto && conta);
                // The value is already in the new line: "2.000,00" is cut at the comma to "2.000"
                // and loses its dot to become "2000". Nothing is typed into this field, so
                // "&Grava" stores the amount the screen offered.
                EXPECT_EQ(linha->findChild<QLineEdit*>(QStringLiteral("DBEdit4"))->text().section(u',', 0, 0).remove(u'.'),
                          QStringLiteral("2000"));
                // The account is never typed here. It is read after the commitment and the cost
                // object have both been entered, and has to show 9692 by then.
                Walker::type(empenho, QStringLiteral("9692"));
                Walker::type(objeto, QStringLiteral("9683"));
                EXPECT_EQ(conta->text(), QStringLiteral("9692"));
                EXPECT_TRUE(Walker::click(linha, QStringLiteral("&Grava")));
            });
            // The handler for the line's window is registered above, before this click opens it.
            // The same order holds for the detail window and "&Altera" below.
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona registro")));
            EXPECT_TRUE(Walker::settled());
            // The grid found before the line was added is read again: the "Abate" line plus the
            // new one make two.
            EXPECT_EQ(Walker::columnTexts(linhas, QStringLiteral("Objeto Custo")).size(), 2);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages();
    // The sum is read from the database, not from the grid: the new 2,000.00 on top of the
    // 1,000.00 already distributed gives 3000.00. The 9352 here is the invoice's internal key,
    // while the list is searched by document number 4052.
    EXPECT_EQ(scalar(QStringLiteral("SELECT sum(valor) FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 9352")),
              QStringLiteral("3000.00"));
    expectFits();
}

// 4051 relates load list 99351: its NF 9351 and 9352, not the cancelled
// 9353; a second time nothing is left.
TEST_F(WalkTest, AFreightInvoiceRelatesALoadListsInvoices)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4051")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4051"), [&](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Documentos Relacionados")));
            // Both rounds run on the same open detail window, so the second meets the relations
            // the first one saved. The order matters: only the second round is prepared for the
            // message that no invoices are left.
            for (const char* vez : {"primeira", "segunda"}) {
                Walker::onNextWindow(QStringLiteral("documento relacionado, %1 vez").arg(QLatin1String(vez)),
                                     [vez](QWidget* documento) {
                                         auto* romaneio = documento->findChild<QLineEdit*>(QStringLiteral("edt_romaneio_ns"));
                                         ASSERT_TRUE(romaneio);
                                         Walker::type(romaneio, QStringLiteral("99351"));
                                         // QLatin1String compares the characters. Comparing the
                                         // two const char* values directly would compare
                                         // addresses.
                                         if (QLatin1String(vez) == QLatin1String("segunda")) {
                                             // In the second round the refusal leaves the window
                                             // open with the load list still typed in. That is why
                                             // a second answer, to the save question, and "&Sair"
                                             // follow, where the first round needs "&Grava" alone.
                                             Walker::answer(QStringLiteral("Não existem notas disponíveis para o romaneio informado!"),
                                                            QStringLiteral("OK"));
                                             EXPECT_TRUE(Walker::click(documento, QStringLiteral("&Grava")));
                                             Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                            QStringLiteral("&Não"));
                                             EXPECT_TRUE(Walker::click(documento, QStringLiteral("&Sair")));
                                         } else {
                                             EXPECT_TRUE(Walker::click(documento, QStringLiteral("&Grava")));
                                         }
                                     });
                ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona registro")));
                EXPECT_TRUE(Walker::settled());
            }
            QTableView* documentos = Walker::grid(detalhe, QStringLiteral("Cliente/Fornecedor"));
            ASSERT_NE(documentos, nullptr);
            // Sorting makes the check independent of the order of the rows. The whole list is
            // compared, so the cancelled 9353 would fail it, and so would a 9351 or 9352 related
            // twice by the second round.
            QStringList numeros = Walker::columnTexts(documentos, QStringLiteral("Documento"));
            numeros.sort();
            EXPECT_EQ(numeros, (QStringList{QStringLiteral("9351"), QStringLiteral("9352")}));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// korva --tela nota-entrada-documentos: 4001 typed by number on 4052.
TEST_F(WalkTest, TheQuickEntryRelatesAnInvoiceByItsNumber)
{
    // This screen opens without going through the invoice list, so the test never names the
    // invoice that receives the relation. The query at the end has to work it out.
    openByName(QStringLiteral("nota-entrada-documentos"), 3, QStringLiteral("Detalhes Documentos Relacionados"),
               [](QWidget* tela) {
                   auto* numero = tela->findChild<QLineEdit*>(QStringLiteral("edt_numero_nota_ne"));
                   ASSERT_TRUE(numero);
                   Walker::type(numero, QStringLiteral("4001"));
                   EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Grava")));
               });
    expectMessages();
    // The screen's invoice: the company's newest open one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(tipo, nota_entrada_relacionada), ' ')"
                                    " FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada ="
                                    " (SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE codigo_empresa = 3"
                                    " AND situacao = 'A' ORDER BY data_entrada DESC, sequencial_nota_entrada DESC"
                                    " LIMIT 1)")),
              QStringLiteral("E9301"));
    expectFits();
}

} // namespace korva::walk
