// The inbound-invoice list, as the README walks it on company 3.
#include "support/GerenciadorDemo.h"
#include "support/Golden.h"
#include "support/UiDriver.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace korva::walk {

// korva --tela notas-entrada on company 3: the last 60 days' invoices of the
// ticked situations, the demo user's restricted category but not the other,
// never the customer return; a key typed as printed finds the invoice
// cancelled 200 days ago.
TEST_F(WalkTest, TheInboundInvoiceListFindsAnOldCancelledInvoiceByItsKey)
{
    // this is captured for scalar(), a member of the fixture; handlers that do not query the
    // database capture nothing.
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [this](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr) << Walker::texts(list).toStdString();
        const QStringList documentos = Walker::columnTexts(notas, QStringLiteral("Documento"));
        // Both lists are samples and not the full content of the grid: numbers that must be there
        // and numbers that must not. Other invoices may be added to the demo data without touching
        // this test.
        for (const char* visto : {"4001", "4002", "4033", "9035", "4036"})
            EXPECT_TRUE(documentos.contains(QLatin1String(visto))) << visto << " " << documentos.join(u' ').toStdString();
        for (const char* oculto : {"4006", "4034", "4037", "4038"})
            EXPECT_FALSE(documentos.contains(QLatin1String(oculto))) << oculto;
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        // row() has made 4001 the current row, so its manifest text is read at that row and not at
        // a fixed position.
        EXPECT_EQ(Walker::columnTexts(notas, QStringLiteral("MDe")).at(notas->currentIndex().row()),
                  QStringLiteral("Confirmação da Operação"));

        auto* campo = list->findChild<QComboBox*>(QStringLiteral("ComboCampo"));
        auto* texto = list->findChild<QLineEdit*>(QStringLiteral("Word_Search"));
        ASSERT_TRUE(campo && texto);
        const int chave = campo->findText(QStringLiteral("Chave de Acesso"));
        campo->setCurrentIndex(chave);
        // setCurrentIndex called from code does not emit activated, which Qt sends when the user
        // picks an entry. The signal is emitted by hand so that a screen listening to it reacts as
        // it would to a real choice.
        emit campo->activated(chave);
        // The table's key is 9334 while the document number on the list is 4034. Reading the
        // access key from the database keeps the test free of a copy that could drift from the
        // demo data.
        const QString k = scalar(QStringLiteral("SELECT chave_acesso_nfe FROM korva_mat.nota_entrada"
                                                " WHERE sequencial_nota_entrada = 9334"));
        ASSERT_EQ(k.size(), 44);
        // The 44 digits are broken up as on paper: 2, 4, then the CNPJ with its dots, slash and
        // dash. The pieces 2+4+2+3+3+4 make 18 and mid(18) adds the other 26, so nothing is lost
        // and six separators are added: 50 characters are typed for a key of 44.
        Walker::type(texto, k.left(2) + u'-' + k.mid(2, 4) + u'-' + k.mid(6, 2) + u'.' + k.mid(8, 3) + u'.' +
                                k.mid(11, 3) + u'/' + k.mid(14, 4) + u'-' + k.mid(18));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        // 4034 was among the invoices expected to be missing from the list above. Now it is the
        // sole row, so the search by key has to reach past the list's ordinary filters.
        EXPECT_EQ(Walker::columnTexts(notas, QStringLiteral("Documento")), QStringList{QStringLiteral("4034")});
    });
    expectMessages();
    expectFits();
}

// "&Altera" on 4001 opens "Detalhes Nota Entrada" on it; "&Sair" closes it
// with nothing to save.
TEST_F(WalkTest, TheInboundInvoiceDetailOpensOnTheListsInvoice)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        // Queued before "&Altera", which opens the detail on the grid's current row; that is why
        // row() comes first.
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4001"), [](QWidget* detalhe) {
            EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhes Nota Entrada"));
            auto* numero = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit4"));
            ASSERT_TRUE(numero);
            EXPECT_EQ(numero->text(), QStringLiteral("4001"));
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("Fornecedor")));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        // The click is checked with ASSERT because without it the detail never opens and the
        // handler above would wait for nothing.
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // Called with no texts: looking at the invoice and leaving it is expected to raise no message.
    expectMessages();
    expectFits();
}

// The closed 4006 is read with "&Reabrir Nota"; 4009, imported, keeps its
// key but takes its IPI, and its items lock its identity; model 57 numbers
// 4002's series in three digits.
TEST_F(WalkTest, TheInboundInvoiceDetailFollowsTheSituationAndTheImport)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("* Fechadas")));
        // Ticking the situation is not enough, the list has to be searched again. Without both
        // steps 4006 is missing from the grid, as the first walk of the list shows.
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        // Shared by the three detail handlers below. It checks with EXPECT because ASSERT needs a
        // function returning void, and it takes the window as a parameter since each invoice opens
        // its own detail.
        auto edicao = [](QWidget* w, const char* nome) {
            auto* e = w->findChild<QLineEdit*>(QLatin1String(nome));
            EXPECT_TRUE(e) << nome;
            return e;
        };
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4006")));
        // The reference capture is valid because the handler runs while this scope, which owns
        // edicao, is still waiting on the click and its settling.
        Walker::onNextWindow(QStringLiteral("detalhe da nota fechada 4006"), [&](QWidget* detalhe) {
            // The caption of the button tells the situation: "&Reabrir Nota" on a closed invoice,
            // "&Fechar Nota" on the open 4009 further down.
            EXPECT_NE(Walker::button(detalhe, QStringLiteral("&Reabrir Nota")), nullptr);
            EXPECT_TRUE(edicao(detalhe, "DBEdit3")->isReadOnly());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());

        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4009")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota importada 4009"), [&](QWidget* detalhe) {
            EXPECT_NE(Walker::button(detalhe, QStringLiteral("&Fechar Nota")), nullptr);
            // Read-only and disabled are told apart: the imported key can still be focused and
            // copied but not changed, while the fields locked by the items are disabled
            // altogether.
            EXPECT_TRUE(edicao(detalhe, "DBEdit_ChaveAcessoNFe")->isReadOnly());
            EXPECT_FALSE(edicao(detalhe, "DBEdit27")->isReadOnly());
            // Its items lock its number, supplier, species, series and dates.
            for (const char* nome : {"DBEdit4", "DBEdit1", "DBEdit2", "DBEdit3"})
                EXPECT_FALSE(edicao(detalhe, nome)->isEnabled()) << nome;
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());

        // 4002 has no items yet: its series follows the model typed.
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4002")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4002"), [&](QWidget* detalhe) {
            QLineEdit* modelo = edicao(detalhe, "DBEdtModeloDocumento");
            QLineEdit* serie = edicao(detalhe, "DBEdit3");
            // The contrast with 4009: there the same DBEdit3 is disabled because of the items,
            // here it can be typed in.
            EXPECT_TRUE(serie->isEnabled());
            Walker::type(modelo, QStringLiteral("57"));
            Walker::type(serie, QStringLiteral("1"));
            // The model is typed again to leave the series field, for it is then that "1" becomes
            // "001". The model's value stays 57.
            Walker::type(modelo, QStringLiteral("57"));
            EXPECT_EQ(serie->text(), QStringLiteral("001"));
            // 4002 has divergences: leaving it asks first.
            Walker::answer(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                           QStringLiteral("&Sim"));
            // The second question follows the first, so both answers are queued in that order
            // before "&Sair". The no keeps model 57 and series 001 out of the stored invoice.
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// 4004 awaits the purchasing console's analysis: read-only but for
// "Desfazer Envio" on "Conferência" > "Divergências Compra", which gives it
// back; "Enviar para Análise" sends it again.
TEST_F(WalkTest, AnInvoiceAwaitingAnalysisIsTakenBackAndSentAgain)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4004")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4004 em análise"), [&](QWidget* detalhe) {
            // The button is looked up once and the same pointer is read three times: disabled
            // while in analysis, enabled after the undo, disabled after the new sending.
            QAbstractButton* grava = Walker::button(detalhe, QStringLiteral("&Grava"));
            ASSERT_NE(grava, nullptr);
            EXPECT_FALSE(grava->isEnabled());
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Conferência")));
            // This tab sits inside "Conferência", so the outer one has to be selected first.
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Divergências Compra")));
            // The quotation marks around desfazer are part of the message, and the text is given
            // whole, so a change in its wording makes the walk fail here.
            Walker::answer(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para"
                                          " Análise?"),
                           QStringLiteral("&Sim"));
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Desfazer Envio")));
            EXPECT_TRUE(grava->isEnabled());
            Walker::answer(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                           QStringLiteral("&Sim"));
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Enviar para Análise")));
            // Saving is locked again and the undo button is back, so the invoice ends the walk in
            // the state it began with and can be used by later walks.
            EXPECT_FALSE(grava->isEnabled());
            EXPECT_NE(Walker::button(detalhe, QStringLiteral("Desfazer Envio")), nullptr);
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath()
                                                       + QStringLiteral("/walk-nota-entrada-em-analise.png")));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// A new NF-e of company 3 (category 9301, model 55) with the README's keys:
// the demo storage reads the first authorised, the second cancelled (its
// message), the third unknown until the demo manager's synchronisation
// brings it.
TEST_F(WalkTest, ATypedKeyOfANewNFeIsCheckedAtTheDemoStorage)
{
    // Needed for the third key, which is not known until the manager has synchronised. A fatal
    // failure inside the start ends the test here instead of showing up later as a wrong result on
    // the screen.
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QFile leiame(test::sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(leiame.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(leiame.readAll());
    // The keys used by the test are compared with the text of the README, so a change to one
    // without the other is noticed.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(texto.contains(test::chaveEntradaSefazDemo(n))) << n;
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        // Everything about the new invoice happens in this handler, which runs on "&Novo" at the
        // end. Nothing is selected in the list beforehand, since no existing invoice is opened.
        Walker::onNextWindow(QStringLiteral("detalhe de uma nota nova"), [&](QWidget* detalhe) {
            // The lookups take a name alone because one detail window is used throughout. EXPECT
            // again, as the lambda returns a pointer.
            auto edicao = [&](const char* nome) {
                auto* e = detalhe->findChild<QLineEdit*>(QLatin1String(nome));
                EXPECT_TRUE(e) << nome;
                return e;
            };
            auto* painel = detalhe->findChild<QWidget*>(QStringLiteral("PnConsultaChaveAcesso"));
            auto* ok = detalhe->findChild<QWidget*>(QStringLiteral("SBResultadoSefazOk"));
            auto* erro = detalhe->findChild<QWidget*>(QStringLiteral("SBResultadoSefazErro"));
            auto* rotulo = detalhe->findChild<QLabel*>(QStringLiteral("LblResultadoSefaz"));
            ASSERT_TRUE(painel && ok && erro && rotulo);
            Walker::type(edicao("DBEdit28"), QStringLiteral("9301"));
            Walker::type(edicao("DBEdit4"), QStringLiteral("4101"));
            // The panel for the key is expected once the category has been typed and left for the
            // number; on failure the window's texts tell which fields did come up.
            ASSERT_TRUE(painel->isVisible()) << Walker::texts(detalhe).toStdString();
            QLineEdit* chave = edicao("DBEdit_ChaveAcessoNFe");
            // Typing the key does not check it by itself: the number typed after it takes the
            // focus away. It also gives each key its own number: 4101, 4102 and 4103 for n = 1, 2
            // and 3.
            auto digita = [&](int n) {
                Walker::type(chave, test::chaveEntradaSefazDemo(n));
                Walker::type(edicao("DBEdit4"), QString::number(4100 + n));
            };
            digita(1);
            EXPECT_TRUE(ok->isVisible());
            EXPECT_FALSE(erro->isVisible());

            // Queued before digita(2), since the message rises from leaving the key and not from
            // saving.
            Walker::answer(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ!"),
                           QStringLiteral("OK"));
            digita(2);
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(erro->isVisible());
            // The label is read as well as the mark, because the error mark alone would not tell a
            // cancelled invoice from a key that could not be found.
            EXPECT_EQ(rotulo->text(), QStringLiteral("Nota Cancelada na SEFAZ!"));
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-chave-sefaz.png")));

            // The third key follows the cancelled one on purpose: the error mark must give way to
            // the other one, so a result left over from the previous key would be caught.
            digita(3);
            EXPECT_TRUE(ok->isVisible()) << rotulo->text().toStdString();
            EXPECT_FALSE(erro->isVisible());
            // A new invoice asks with this shorter text, while an existing one asks "Dados
            // alterados. Deseja gravar o registro?". The no means that none of the three numbers
            // is stored.
            Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Novo")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// A new invoice of the return category 9305: the header turns to a customer
// and takes the firm's NF-e number; the customer's CPF fills the code, the
// name and the state, and the producer's property is found by its road.
TEST_F(WalkTest, AReturnCategoryTurnsTheHeaderToTheCustomerTyped)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("detalhe de uma devolução nova"), [&](QWidget* detalhe) {
            auto edicao = [&](const char* nome) {
                auto* e = detalhe->findChild<QLineEdit*>(QLatin1String(nome));
                EXPECT_TRUE(e) << nome;
                return e;
            };
            Walker::type(edicao("DBEdit28"), QStringLiteral("9305"));
            // Leaving the category applies it; then the customer's CPF, left for the currency.
            Walker::type(edicao("DBEdtCNPJPessoa"), QStringLiteral("12345678909"));
            // The currency is filled for its effect on the focus: leaving the CPF is what looks
            // the customer up, and the code, name and state are checked after it.
            Walker::type(edicao("DBEdit31"), QStringLiteral("1"));
            auto* rotulo = detalhe->findChild<QLabel*>(QStringLiteral("Label1"));
            ASSERT_TRUE(rotulo);
            // The same label and the same code field serve suppliers and customers; the caption
            // shows which of the two the category has chosen.
            EXPECT_EQ(rotulo->text(), QStringLiteral("Cliente"));
            // The number is checked for being filled and locked, not for a value, because the next
            // number depends on what has been issued before.
            EXPECT_FALSE(edicao("DBEdit4")->text().isEmpty());
            EXPECT_FALSE(edicao("DBEdit4")->isEnabled());
            EXPECT_EQ(edicao("DBEdit1")->text(), QStringLiteral("9323"));
            EXPECT_EQ(edicao("DBEdtUF")->text(), QStringLiteral("MS"));
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("SEBASTIÃO RIBEIRO")));
            auto* propriedade = detalhe->findChild<QWidget*>(QStringLiteral("panel_propriedade"));
            ASSERT_TRUE(propriedade);
            EXPECT_TRUE(propriedade->isVisible());
            // The search's default field is the address: the farm's road finds it alone.
            Walker::onNextWindow(QStringLiteral("propriedades do cliente"), [](QWidget* busca) {
                QWidget* palavra = Walker::field(busca, QStringLiteral("Word_Search"));
                ASSERT_NE(palavra, nullptr) << Walker::texts(busca).toStdString();
                // The word typed is part of the address and not the farm's name. The name checked
                // afterwards on the detail can therefore only have come from the property found.
                Walker::type(palavra, QStringLiteral("Rodovia"));
                // The handler ends with the search and neither picks a row nor confirms, so it
                // relies on the road matching a single property.
                Walker::click(busca, QStringLiteral("&Localizar"));
            });
            // The button is looked up within the property panel, because a caption such as "..."
            // may well occur elsewhere on the window. This form of click takes the button itself,
            // and the string after it is just a label for the test.
            ASSERT_TRUE(Walker::click(Walker::button(propriedade, QStringLiteral("...")), QStringLiteral("propriedade")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("Fazenda Boa Esperança")));
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-devolucao-cliente.png")));
            // As with any invoice made in a walk and not meant to last, the question is answered
            // no, so the firm's number shown above is not stored with it.
            Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Novo")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// The items' search of 4001: a part of a name, in any case, finds its item;
// a code that is no number clears the box.
TEST_F(WalkTest, TheInboundItemsSearchFindsAnItemByItsName)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        Walker::onNextWindow(QStringLiteral("pesquisa nos itens da nota 4001"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            auto* campo = detalhe->findChild<QComboBox*>(QStringLiteral("cbCampoPesq"));
            auto* texto = detalhe->findChild<QLineEdit*>(QStringLiteral("edtPesq"));
            ASSERT_TRUE(itens && campo && texto);
            ASSERT_TRUE(campo->isVisible() && texto->isVisible());
            // As on the list's own search field: picking an entry from code needs the activated
            // signal sent by hand, because setCurrentIndex does not send it.
            auto escolhe = [campo](const QString& entrada) {
                const int i = campo->findText(entrada);
                campo->setCurrentIndex(i);
                emit campo->activated(i);
            };
            escolhe(QStringLiteral("Descrição"));
            // The text is a fragment in lower case, with a space, of SAL MINERAL. It shows that
            // the case is ignored and that the space takes part in the search.
            Walker::type(texto, QStringLiteral("sal m"));
            // The found item is read through the grid's current row. If the search selected
            // nothing the row is -1, and value() then gives an empty string, which fails the
            // comparison cleanly.
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Nome")).value(itens->currentIndex().row()),
                      QStringLiteral("SAL MINERAL"));
            escolhe(QStringLiteral("Código"));
            // Switching the field empties the box. This has to be checked before "x" is typed,
            // otherwise the last check could not tell which of the two steps cleared it.
            EXPECT_TRUE(texto->text().isEmpty());
            Walker::type(texto, QStringLiteral("x"));
            EXPECT_TRUE(texto->text().isEmpty());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// 4001 opens on its three items; 4017's two items, ticked, go with their
// DIFAL title after the question, and the header follows.
TEST_F(WalkTest, TheInboundInvoiceItemsAreListedAndDeleted)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        Walker::onNextWindow(QStringLiteral("itens da nota 4001"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            // The names are compared as a full list, so an item too many, one missing or a changed
            // order fails. The count of three is used again after the cancelled new item.
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Nome")),
                      (QStringList{QStringLiteral("BOI GORDO EM PÉ"), QStringLiteral("CAIXA DE PAPELÃO 30KG"),
                                   QStringLiteral("SAL MINERAL")}));
            Walker::onNextWindow(QStringLiteral("novo item da nota 4001"), [](QWidget* item) {
                EXPECT_EQ(item->windowTitle(), QStringLiteral("Detalhes Item Entrada"));
                // Answering no to the new item is what the next count rests on: the grid must
                // still have three rows, with no blank line left behind.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Nome")).size(), 3);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());

        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4017")));
        Walker::onNextWindow(QStringLiteral("itens da nota 4017"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            // Each item ticked as a user does: its row clicked, then Space on its mark.
            for (const QString& nome : Walker::columnTexts(itens, QStringLiteral("Nome"))) {
                ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), nome)) << nome.toStdString();
                // Clicking the row leaves the current cell on the column that was clicked. The
                // mark is in column 0, so the current index is moved there before Space is sent to
                // the grid.
                itens->setCurrentIndex(itens->model()->index(itens->currentIndex().row(), 0));
                korva::test::UiDriver::press(Qt::Key_Space, itens);
            }
            // One question is answered for both ticked items; had the deletion asked once for
            // each, the second would have had no answer waiting.
            Walker::answer(QStringLiteral("Deseja excluir todos os registros selecionados?"), QStringLiteral("&Sim"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Exclui")));
            EXPECT_TRUE(Walker::settled());
            // Nothing remains in the grid, while the invoice itself stays: the query at the end
            // still finds its header.
            EXPECT_EQ(itens->model()->rowCount(), 0);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // The texts are listed in the order they came up: the new item of 4001 first, the deletion on
    // 4017 after it.
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                    QStringLiteral("Deseja excluir todos os registros selecionados?")});
    expectFits();
    // The LEFT JOIN keeps the header's row although its items are gone: count(i.*) does not count
    // the null side and gives 0, and the maxima read the header's own totals. With an inner join
    // there would be no row left, the maxima would be null and the text could not show 0.00 and
    // 0.000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(count(i.*), ' ', max(n.substituicao_icms), ' ', max(n.peso_liquido))"
                                    " FROM korva_mat.nota_entrada n LEFT JOIN korva_mat.item_entrada i"
                                    " ON i.sequencial_nota_entrada = n.sequencial_nota_entrada"
                                    " WHERE n.sequencial_nota_entrada = 9317")),
              QStringLiteral("0 0.00 0.000"));
    // The title of the tax difference is looked up by its own key, as the deletion has to reach
    // the payables in the finance schema and not just the items.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 931701")),
              QStringLiteral("0"));
}

// Opening the tax tab of 4001 is enough to fill it: the lines are checked before any button is
// pressed. "Processar" is then used on lines that already exist, and the count in the grid and in
// the table shows that they are replaced or kept, not added a second time.
TEST_F(WalkTest, TheInboundInvoiceTaxesAreGeneratedOnTheFirstVisit)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        Walker::onNextWindow(QStringLiteral("impostos da nota 4001"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Imp&ostos")));
            QTableView* impostos = Walker::grid(detalhe, QStringLiteral("Tipo Imposto"));
            ASSERT_NE(impostos, nullptr);
            // ICMS appears twice, so the list is compared with its repeats and its order; a check
            // by contains() would accept a missing ICMS line.
            EXPECT_EQ(Walker::columnTexts(impostos, QStringLiteral("Tipo Imposto")),
                      (QStringList{QStringLiteral("ICMS"), QStringLiteral("ICMS"), QStringLiteral("IPI")}));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Processar")));
            EXPECT_TRUE(Walker::settled());
            // Still 3 and not 6: processing again must not double the lines generated when the tab
            // was opened.
            EXPECT_EQ(impostos->model()->rowCount(), 3);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
    // Invoice 4001 is stored under 9301. The count is limited to origem 'A', the mark the
    // generated lines carry; the lines typed by hand in a later walk are read with 'M'.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 9301"
                                    " AND origem = 'A'")),
              QStringLiteral("3"));
}

// The closed 98401 lies in the company's closed ICMS/IPI assessment:
// "&Reabrir Nota" says so and the invoice stays closed.
TEST_F(WalkTest, AClosedInboundInvoiceInAClosedAssessmentIsNotReopened)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        // A closed invoice shows in the list only with this situation ticked and the search run
        // again, as for 4006.
        ASSERT_TRUE(Walker::click(list, QStringLiteral("* Fechadas")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("98401")));
        Walker::onNextWindow(QStringLiteral("nota 98401 na apuração fechada"), [](QWidget* detalhe) {
            // The refusal is a message with a single "OK", so there is nothing to decide; the text
            // is split over three literals, which the compiler joins into one.
            Walker::answer(QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já "
                                          "está fechada. Por favor, reabra a apuração para prosseguir com a reabertura "
                                          "da Nota!"),
                           QStringLiteral("OK"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Reabrir Nota")));
            EXPECT_TRUE(Walker::settled());
            // The button still offers the reopening, so the screen has not switched to the open
            // state; the query at the end checks the same in the table.
            EXPECT_NE(Walker::button(detalhe, QStringLiteral("&Reabrir Nota")), nullptr);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está "
                                   "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!")});
    // F is the stored mark of a closed invoice. Checking it in the database covers the case where
    // the screen looks unchanged but the row was updated.
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 98401")),
              QStringLiteral("F"));
}

// "Imp&ostos" of 4092: an exempt ICMS line typed from the grid's menu, an
// IRRF withheld under its code among the other taxes; 4091, a freight
// invoice, lists its ISS and the INSS withheld there, never in its grid.
TEST_F(WalkTest, TheInboundInvoiceTakesAManualTaxLineAndAWithholding)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4092")));
        Walker::onNextWindow(QStringLiteral("impostos digitados da nota 4092"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Imp&ostos")));
            QTableView* impostos = Walker::grid(detalhe, QStringLiteral("Tipo Imposto"));
            ASSERT_NE(impostos, nullptr);
            // Only the base is typed. The other values of the line, such as its tax type and its
            // taxation, are the ones the window starts with, and the query at the end shows them
            // as 1 and 2.
            Walker::onNextWindow(QStringLiteral("linha de imposto"), [](QWidget* linha) {
                Walker::type(Walker::field(linha, QStringLiteral("DBEdit1")), QStringLiteral("100"));
                EXPECT_TRUE(Walker::click(linha, QStringLiteral("&Grava")));
            });
            // The grid's own menu adds a line to the main taxes. The button with the same caption,
            // clicked on the detail further down, adds one to the other taxes, so the two must not
            // be swapped.
            EXPECT_TRUE(Walker::menu(impostos, QStringLiteral("Adiciona")));
            EXPECT_TRUE(Walker::settled());
            // Three rows with the typed one among them.
            EXPECT_EQ(impostos->model()->rowCount(), 3);
            Walker::onNextWindow(QStringLiteral("imposto retido"), [](QWidget* outro) {
                // The type 20 goes in first and the code 1708 after it; then come the base and the
                // rate. With 1000 at 1,5 % the tax is 15,00, the value the final query expects.
                Walker::type(Walker::field(outro, QStringLiteral("DBEdit4")), QStringLiteral("20"));
                Walker::type(Walker::field(outro, QStringLiteral("DBEdit5")), QStringLiteral("1708"));
                Walker::type(Walker::field(outro, QStringLiteral("DBEdit1")), QStringLiteral("1000"));
                Walker::type(Walker::field(outro, QStringLiteral("DBEdit2")), QStringLiteral("1,5"));
                EXPECT_TRUE(Walker::click(outro, QStringLiteral("&Grava")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona")));
            EXPECT_TRUE(Walker::settled());
            // This lookup needs the caption "Imposto", while the main grid is found by "Tipo
            // Imposto"; they are two separate grids on the same tab.
            QTableView* outros = Walker::grid(detalhe, QStringLiteral("Imposto"));
            ASSERT_NE(outros, nullptr);
            EXPECT_EQ(Walker::columnTexts(outros, QStringLiteral("Imposto")), QStringList{QStringLiteral("IRRF")});
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-impostos-entrada.png")));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4091")));
        Walker::onNextWindow(QStringLiteral("impostos do frete 4091"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Imp&ostos")));
            // The freight invoice shows the split between the grids: ICMS alone in the main one,
            // the ISS and the withheld INSS in the other. No line is typed here, so what is listed
            // was there on opening.
            EXPECT_EQ(Walker::columnTexts(Walker::grid(detalhe, QStringLiteral("Tipo Imposto")),
                                          QStringLiteral("Tipo Imposto")),
                      QStringList{QStringLiteral("ICMS")});
            EXPECT_EQ(Walker::columnTexts(Walker::grid(detalhe, QStringLiteral("Imposto")), QStringLiteral("Imposto")),
                      (QStringList{QStringLiteral("ISS"), QStringLiteral("INSS RETIDO")}));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
    // Each line reads type:taxation:base:credit:shown:withholding. PostgreSQL's concat turns nulls
    // into nothing, so the exempt line ends in two colons, 1:2:100.00:0.00::, while the IRRF has
    // its tax and marks, 20:1:1000.00:15.00:0:1. The ORDER BY makes 1 come before 20, and origem
    // 'M' leaves generated lines out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(codigo_tipo_imposto, ':', codigo_tipo_tributacao, ':',"
                                    " base_calculo, ':', imposto_creditado, ':', destacado, ':', id_tipo_retencao_irrf),"
                                    " ' ' ORDER BY codigo_tipo_imposto) FROM korva_mat.tributacao_entrada"
                                    " WHERE sequencial_nota_entrada = 9392 AND origem = 'M'")),
              QStringLiteral("1:2:100.00:0.00:: 20:1:1000.00:15.00:0:1"));
}

// 4045's "Anexos": its DANFE, the supplier's script and its title's receipt;
// a click on the script is refused as a program; "Histórico do Bem" lists
// the boiler's line; freight invoice 4046's "Rateio de Frete" its two invoices.
TEST_F(WalkTest, TheInboundInvoiceAttachmentsRefuseTheSupplierScript)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4045")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4045"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Histórico do Bem")));
            QTableView* historico = Walker::grid(detalhe, QStringLiteral("Observação"));
            ASSERT_NE(historico, nullptr);
            // One line for one asset: 930001, the boiler. The grid itself is found by its
            // "Observação" column, and the asset is read from "Bem".
            EXPECT_EQ(Walker::columnTexts(historico, QStringLiteral("Bem")), QStringList{QStringLiteral("930001")});
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Anexos")));
            QTableView* anexos = Walker::grid(detalhe, QStringLiteral("Arquivo"));
            ASSERT_NE(anexos, nullptr);
            EXPECT_EQ(Walker::columnTexts(anexos, QStringLiteral("Arquivo")),
                      (QStringList{QStringLiteral("danfe_4045.pdf"), QStringLiteral("diagnostico.sh"),
                                   QStringLiteral("recibo_4045.txt")}));
            // The last attachment belongs to the payable title and not to the invoice; the origin
            // column must say so and name the title, NF-4045/1.
            EXPECT_EQ(Walker::columnTexts(anexos, QStringLiteral("Origem")).last(), QStringLiteral("Título - NF-4045/1"));
            // Queued before the row is clicked, as the click on the file name is already the
            // attempt to open it. No program is expected to start: the message is the whole
            // outcome.
            Walker::answer(QStringLiteral("Arquivo executável: não será aberto. Salve-o e verifique antes de abrir."),
                           QStringLiteral("OK"));
            ASSERT_TRUE(Walker::row(anexos, QStringLiteral("Arquivo"), QStringLiteral("diagnostico.sh")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-anexos-nota-entrada.png")));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());

        // The second invoice is opened from the same list, after the first detail has been left;
        // the grid pointer is still the list's.
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4046")));
        Walker::onNextWindow(QStringLiteral("detalhe do frete 4046"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Rateio de Frete")));
            QTableView* notas = Walker::grid(detalhe, QStringLiteral("Razão Social"));
            ASSERT_NE(notas, nullptr);
            QStringList ligadas = Walker::columnTexts(notas, QStringLiteral("Nota Entrada"));
            // Sorted before the comparison, because the walk is about which invoices share the
            // freight and not about the order in which the grid lists them.
            ligadas.sort();
            EXPECT_EQ(ligadas, (QStringList{QStringLiteral("4001"), QStringLiteral("4003")}));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // One message in the whole walk, although three tabs of 4045 and one of 4046 were opened.
    expectMessages({QStringLiteral("Arquivo executável: não será aberto. Salve-o e verifique antes de abrir.")});
    expectFits();
}

// "Modifica" on 4001's salt opens the item screen with its batch page: the
// whole window, 742 pixels high (740 beside a display's panel), on a
// 1366x768 display.
TEST_F(WalkTest, TheInboundItemScreenOpensOnTheBatchItem)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4001")));
        Walker::onNextWindow(QStringLiteral("itens da nota 4001"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            // The item is chosen by name, so "Modifica" acts on the salt and not on the first row.
            // The batch page depends on that choice.
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("SAL MINERAL")));
            Walker::onNextWindow(QStringLiteral("item SAL MINERAL"), [](QWidget* item) {
                EXPECT_EQ(item->windowTitle(), QStringLiteral("Detalhes Item Entrada"));
                // The height is given as a range to allow for both cases, 740 and 742, while the
                // width must be exact.
                EXPECT_GE(item->height(), 740);
                EXPECT_LE(item->height(), 742);
                EXPECT_EQ(item->width(), 1018);
                auto* paginas = item->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
                ASSERT_NE(paginas, nullptr);
                EXPECT_TRUE(paginas->isVisible());
                // The bottom edge of the pages is translated into the window's coordinates and
                // must not lie below the window. A tab widget that is visible but cut off at the
                // bottom would pass the check above and fail here.
                EXPECT_LE(paginas->mapTo(item, QPoint(0, paginas->height())).y(), item->height());
                // The page is read from the current index: the screen has to open on the batch
                // page by itself, as the walk selects no tab.
                EXPECT_EQ(paginas->tabText(paginas->currentIndex()), QStringLiteral("Lote Validade"));
                EXPECT_TRUE(item->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-item-entrada.png")));
                // The item is left without saving, so the salt of 4001 stays as the other walks
                // expect it.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

// 4382 complements the price of 4381 and was entered after the automatic tax
// rules started: its item's tax fields are locked, "Regras" shows, and its
// unit cost counts both invoices over 4381's quantity.
TEST_F(WalkTest, TheComplementaryInvoiceItemIsLockedAndCostsOverItsOrigin)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4382")));
        Walker::onNextWindow(QStringLiteral("itens da nota 4382"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("BOI GORDO EM PÉ")));
            Walker::onNextWindow(QStringLiteral("item BOI GORDO EM PÉ"), [](QWidget* item) {
                QAbstractButton* regras = Walker::button(item, QStringLiteral("Regras"));
                ASSERT_NE(regras, nullptr);
                EXPECT_TRUE(regras->isVisible());
                // The same kind of lock as on a new item with its rules found, here on an item
                // that already exists. The name goes into the failure text to tell the fields
                // apart.
                for (const char* nome : {"DBEdit18", "DBEdit20", "DBEdit4", "DBEdit38", "cbIcms"}) {
                    auto* w = item->findChild<QWidget*>(QLatin1String(nome));
                    ASSERT_NE(w, nullptr) << nome;
                    EXPECT_FALSE(w->isEnabled()) << nome;
                }
                auto* custo = item->findChild<QLineEdit*>(QStringLiteral("DBEdit10"));
                ASSERT_NE(custo, nullptr);
                // The cost is compared by its beginning, so the number of further decimals shown
                // by the field is left open; the value found is printed if it differs.
                EXPECT_TRUE(custo->text().startsWith(QStringLiteral("9,58"))) << custo->text().toStdString();
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            // The invoice of origin shows and stays: nothing changed, nothing asked on leaving.
            auto* origem = detalhe->findChild<QLineEdit*>(QStringLiteral("dbNFOrigem"));
            ASSERT_NE(origem, nullptr);
            EXPECT_TRUE(origem->isVisible());
            EXPECT_EQ(origem->text(), QStringLiteral("4381"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // This query looks the invoice up by its document number, nota_entrada, not by the sequencial
    // used in most others. The link to 4381 must still be there after the detail was opened and
    // left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT nota_complemento FROM korva_mat.nota_entrada WHERE nota_entrada = 4382")),
              QStringLiteral("4381"));
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

} // namespace korva::walk

namespace korva::walk {

// "Importar XML" on company 3: the demo manager's NF-e 7461 of Laticínios
// Vale Verde opens the current mapping screen on its header and issuer, with
// the supplier's advance taken and its duplicates less it; its category maps
// the items, Insert previews today's divergences, the supplier's order gives
// the butter its material and cost row, and "&Importar" writes, closes and
// opens the invoice; 7462 comes from no supplier; the folder's
// CT-e 7471, read as a file, shows the paper invoice it carries and, in the
// freight category, its carrier's plan.
TEST_F(WalkTest, TheXmlImportOpensTheCurrentScreenOnADemoNFeAndACTeFile)
{
    // The three NF-e keys are served by this demo manager, so without it there is nothing to
    // import; a fatal failure in the start ends the test at once.
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir preferencias;
    // The import screen's preferences go to a temporary folder, so what an earlier run or a real
    // user left behind cannot change the columns or values checked here.
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    QFile leiame(test::sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(leiame.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(leiame.readAll());
    // The README, the demo manager and this test have to name the same three keys; the failing
    // number is printed.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(readme.contains(test::chaveImportacaoXmlDemo(n))) << n;
    // The name has no extension, both in the README and in what is typed into the dialog later.
    // The file itself ends in .xml, which is why the existence check adds it.
    const QString cte = QStringLiteral("CTe50261244556677004688570010000074711470074710");
    EXPECT_TRUE(readme.contains(cte));
    const QString arquivoCte = test::sourceDir() + QStringLiteral("/db/demo/xml_cte/") + cte;
    ASSERT_TRUE(QFile::exists(arquivoCte + QStringLiteral(".xml")));

    // The reference capture is needed for arquivoCte, used in the dialog's last step; it outlives
    // the handlers, as they run before openByName returns.
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        // One dialog serves three imports in a row: NF-e 7461, NF-e 7462 and the CT-e file. The
        // handler for each screen is queued right before its own "&Importa", so a screen opening
        // at the wrong step is met by the wrong checks and fails.
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Dados XML"));
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            ASSERT_TRUE(chave);
            // The loading offers the supplier's advance first.
            Walker::answer(QStringLiteral("Foi localizado um título de adiantamento"), QStringLiteral("&Sim"));
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 7461"), [](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("7461"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Laticínios Vale Verde"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Títulos a Pagar")));
                // The section belongs to the CT-e, where the same text is expected to be present.
                // The pair of checks shows that the one screen adapts to the document.
                EXPECT_FALSE(t.contains(QStringLiteral("Documentos Referenciados")));
                // Entered today in the dairy purchases: the rules in force map
                // both items, the cheese to its learned material.
                const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("9461"));
                // Typing the date a second time leaves the category, which applies it. The date is
                // already there from the first time, so the rules in force today are the ones
                // used.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("Compra de laticínios")));
                QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Líquido"));
                ASSERT_NE(itens, nullptr);
                // The cheese, 740,00, is row 0 and the butter, 240,00, is row 1. The row numbers
                // used below rest on this order.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Valor Líquido")),
                          (QStringList{QStringLiteral("740,00"), QStringLiteral("240,00")}));
                QStringList proprios; // the firm's code: the second "Código"
                // The header "Código" occurs more than once: vistos++ runs only on that caption,
                // so it is 0 at the first and 1 at the second, the one read here.
                for (int c = 0, vistos = 0; c < itens->model()->columnCount(); ++c)
                    if (itens->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") && vistos++ == 1)
                        for (int r = 0; r < itens->model()->rowCount(); ++r)
                            proprios << itens->model()->index(r, c).data().toString();
                // The second code is empty at this point, and the purchase order is what fills it
                // further on.
                EXPECT_EQ(proprios, (QStringList{QStringLiteral("94611"), QString()}));
                // The advance taken at loading, then the duplicates less it.
                QTableView* titulos = Walker::grid(tela, QStringLiteral("Observação"));
                ASSERT_NE(titulos, nullptr);
                // The advance of 150,00 and the duplicates of 150,00, 300,00 and 380,00 add up to
                // 980,00, which is the cheese's 740,00 plus the butter's 240,00. Had the advance
                // not been taken off, the total would be 150,00 too high.
                EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Valor")),
                          (QStringList{QStringLiteral("150,00"), QStringLiteral("150,00"), QStringLiteral("300,00"),
                                       QStringLiteral("380,00")}));
                // The order counts too: the advance is the first row, and the two rows of 150,00
                // can be told apart only by this text.
                EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Observação")).value(0), QStringLiteral("Adiantamento"));
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-nfe.png")));
                // Insert: today's divergences.
                Walker::onNextWindow(QStringLiteral("as divergências de hoje"), [](QWidget* preview) {
                    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Visualização"));
                    EXPECT_TRUE(Walker::click(preview, QStringLiteral("&Sair")));
                });
                // The key is sent to the date field, any field of the screen that can hold the
                // focus; the preview must be queued first, as the key opens it.
                korva::test::UiDriver::press(Qt::Key_Insert, Walker::field(tela, QStringLiteral("edt_Data")));
                EXPECT_TRUE(Walker::settled());
                Walker::onNextWindow(QStringLiteral("as regras do item"), [](QWidget* regras) {
                    EXPECT_EQ(regras->windowTitle(), QStringLiteral("Regras de Impostos de Entrada"));
                    EXPECT_TRUE(Walker::click(regras, QStringLiteral("&Sair")));
                });
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("Regras")));
                EXPECT_TRUE(Walker::settled());
                // The supplier's order 2026/96501 added, the butter given
                // material 96501 by the "..." of its "Código": the order's
                // materials first; its purchase request applies it directly
                // into "Depósito seco" and the distribution box shows the
                // request's account. The cheese in kilograms at the general
                // store; "&Importar" writes invoice 7461, closes it and opens
                // it in the detail.
                auto* adiciona = tela->findChild<QAbstractButton*>(QStringLiteral("b_add_ordem"));
                ASSERT_TRUE(adiciona);
                // Both the order and the material are picked by the handler that escolheNaPesquisa
                // returns: it finds the row, selects it and confirms with "&OK", so the search is
                // closed when the click below has settled.
                Walker::onNextWindow(QStringLiteral("ordens do fornecedor"),
                                     escolheNaPesquisa(QStringLiteral("ORDEM COMPRA"), QStringLiteral("2026/96501")));
                ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adicionar ordem")));
                EXPECT_TRUE(Walker::settled());
                QTableView* ordens = Walker::grid(tela, QStringLiteral("Prazo Pagamento"));
                ASSERT_NE(ordens, nullptr);
                EXPECT_EQ(Walker::columnTexts(ordens, QStringLiteral("Prazo Pagamento")), QStringList{QStringLiteral("28 dias")});
                // Found again as a number, since the cell has to be addressed by row and column
                // and not just read.
                int codigo = -1;
                for (int c = 0, vistos = 0; c < itens->model()->columnCount(); ++c)
                    if (itens->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") && vistos++ == 1)
                        codigo = c;
                ASSERT_GE(codigo, 0);
                // The grid's one "..." shows on the cell once it is clicked.
                const QModelIndex celula = itens->model()->index(1, codigo);
                // The click goes to the viewport, the widget that receives the mouse in an item
                // view, and visualRect is in the viewport's coordinates, so the centre needs no
                // conversion.
                korva::test::UiDriver::clickAt(itens->viewport(), itens->visualRect(celula).center());
                EXPECT_EQ(itens->currentIndex(), celula);
                auto* busca = itens->viewport()->findChild<QAbstractButton*>(QStringLiteral("ProdutoParaBotao"));
                ASSERT_TRUE(busca);
                EXPECT_TRUE(busca->geometry().intersects(itens->visualRect(celula)));
                // One button for the whole grid, placed over the clicked cell, and not one for
                // each row. This is why the cell is clicked before the button is looked up.
                EXPECT_EQ(itens->viewport()->findChildren<QAbstractButton*>().size(), 1);
                Walker::onNextWindow(QStringLiteral("materiais"),
                                     escolheNaPesquisa(QStringLiteral("CÓDIGO"), QStringLiteral("96501")));
                ASSERT_TRUE(Walker::click(busca, QStringLiteral("... do material da manteiga")));
                EXPECT_TRUE(Walker::settled());
                // The code is read from the cell the search was opened on. The direct application,
                // the store and the name are then checked in the same row, as they come with the
                // material and are not typed.
                EXPECT_EQ(itens->model()->index(1, codigo).data().toString(), QStringLiteral("96501"));
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Ap.D")).value(1), QStringLiteral("1"));
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Almox")).value(1), QStringLiteral("96502"));
                QStringList linha;
                for (int c = 0; c < itens->model()->columnCount(); ++c)
                    linha << itens->model()->index(1, c).data().toString();
                EXPECT_TRUE(linha.contains(QStringLiteral("Manteiga de primeira"))) << linha.join(u'|').toStdString();
                auto* caixa = tela->findChild<QGroupBox*>(QStringLiteral("GBDistribuicao"));
                ASSERT_TRUE(caixa);
                EXPECT_TRUE(caixa->isVisible());
                EXPECT_EQ(caixa->title(), QStringLiteral("Distribuição Financeira"));
                QTableView* distribuicao = Walker::grid(tela, QStringLiteral("Conta Contábil"));
                ASSERT_NE(distribuicao, nullptr);
                // The distribution covers the butter's 240,00; the cheese goes into stock and has
                // no line here.
                EXPECT_EQ(Walker::columnTexts(distribuicao, QStringLiteral("Valor")), QStringList{QStringLiteral("240,00")});
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-materiais.png")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Und#2"), QStringLiteral("KG")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Fator"), QStringLiteral("1")));
                // The store is typed for the cheese alone. The butter already has 96502, brought
                // by its purchase request.
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Almox"), QStringLiteral("93")));
                // With the factor at 1 the cheese's stock quantity is 40,000, and the butter's is
                // 20,000, the whole quantity of the order. This is checked before importing
                // because the closing compares the invoice with the order.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Qtde Estoque")),
                          (QStringList{QStringLiteral("40,000"), QStringLiteral("20,000")}));
                Walker::answer(QStringLiteral("Documento 7461 - Dados Importados com sucesso."), QStringLiteral("OK"));
                // Two things follow the one click on "&Importar": the success message and the new
                // invoice's detail. Both are queued before it.
                Walker::onNextWindow(QStringLiteral("o detalhe da nota 7461"), [](QWidget* detalhe) {
                    const QString d = Walker::texts(detalhe);
                    // The butter brings the order's whole 20 kg: the close
                    // finds nothing to hold it, and leaving asks nothing.
                    EXPECT_TRUE(d.contains(QStringLiteral("&Reabrir Nota"))) << d.toStdString();
                    EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
                });
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Importar")));
                EXPECT_TRUE(Walker::settled());
            });
            Walker::type(chave, test::chaveImportacaoXmlDemo(1));
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());

            // For 7462 a message is queued and no window: without a registered supplier the
            // mapping screen is not expected to open.
            Walker::answer(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("OK"));
            Walker::type(chave, test::chaveImportacaoXmlDemo(2));
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());

            // The dialog changes kind: the same field that took a key now takes a file's path, and
            // the changed caption is checked before it is used.
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("CTe")));
            EXPECT_TRUE(Walker::texts(dialogo).contains(QStringLiteral("Arquivo XML")));
            Walker::onNextWindow(QStringLiteral("a tela do CT-e 7471"), [](QWidget* tela) {
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("7471"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Transportes Vale Verde"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Documentos Referenciados")));
                QTableView* docs = Walker::grid(tela, QStringLiteral("Chave Acesso"));
                ASSERT_NE(docs, nullptr);
                // One referenced document of kind NF, the paper invoice carried; an electronic one
                // would be listed under another kind.
                EXPECT_EQ(Walker::columnTexts(docs, QStringLiteral("Espécie")), QStringList{QStringLiteral("NF")});
                // The freight category: the carrier's plan.
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("96601"));
                // The date comes after the category here, so a single typing both fills it and
                // applies the category.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
                EXPECT_TRUE(Walker::settled());
                QTableView* titulos = Walker::grid(tela, QStringLiteral("Observação"));
                ASSERT_NE(titulos, nullptr);
                // The three instalments add up to 385,40. They are not equal: the last one is 0,05
                // higher than the others.
                EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Valor")),
                          (QStringList{QStringLiteral("128,45"), QStringLiteral("128,45"), QStringLiteral("128,50")}));
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-cte.png")));
                // The CT-e is looked at and left, not imported, so 7461 is the one document this
                // walk writes.
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
            });
            Walker::type(chave, arquivoCte);
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(dialogo->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-dados-xml.png")));
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
    });
    // Removed while the temporary folder still exists, so that tests running afterwards in this
    // process do not look for their settings in it.
    qunsetenv("XDG_CONFIG_HOME");
    // In the order they appeared: the advance while 7461 was loading, its success, then the
    // missing supplier of 7462. The first is given in full here, while its answer was queued with
    // the opening words alone.
    expectMessages({QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja "
                                   "adicionar esse título na Nota Entrada?"),
                    QStringLiteral("Documento 7461 - Dados Importados com sucesso."),
                    QStringLiteral("Fornecedor não cadastrado")});
    expectFits();
}

// 4131 of Rio Verde's branch takes the head office's order OC-4131: the
// order's two items come in and the invoice totals 770,00; "Fin&anceiro"
// offers the branch's advances and attaches the settled one, then "Título a
// Pagar" opens on the 570,00 left. Serra Azul's freight 4132 gets its
// carrier's 30 % and 70 % titles at once.
TEST_F(WalkTest, TheInboundInvoiceTakesAPurchaseOrderAnAdvanceAndItsCarriersTitles)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [this](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4131")));
        Walker::onNextWindow(QStringLiteral("ordem de compra da nota 4131"), [this](QWidget* detalhe) {
            // The order is typed by its number in a small window and saved there. The detail stays
            // open meanwhile, and its grids are read after the click has settled.
            Walker::onNextWindow(QStringLiteral("ordem OC-4131"), [](QWidget* ordem) {
                Walker::type(Walker::field(ordem, QStringLiteral("DBEdit1")), QStringLiteral("OC-4131"));
                EXPECT_TRUE(Walker::click(ordem, QStringLiteral("&Grava")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona Ordem")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(Walker::grid(detalhe, QStringLiteral("Prazo Pagamento")),
                                          QStringLiteral("Prazo Pagamento")),
                      QStringList{QStringLiteral("30/60 dias da entrega")});
            // Queried while the detail is still open: the two items are already in the table at
            // this moment, before the detail itself is left. The 770.00 is the total that the
            // distribution has to reach.
            EXPECT_EQ(scalar(QStringLiteral("SELECT concat(count(*), ' ', sum(valor_total)) FROM korva_mat.item_entrada"
                                            " WHERE sequencial_nota_entrada = 9431")),
                      QStringLiteral("2 770.00"));
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Fin&anceiro")));
            // The titles wait until the whole value is distributed.
            QAbstractButton* adicionaTitulo = Walker::button(detalhe, QStringLiteral("Adiciona Título"));
            ASSERT_NE(adicionaTitulo, nullptr);
            EXPECT_FALSE(adicionaTitulo->isEnabled());
            Walker::onNextWindow(QStringLiteral("distribuição da nota 4131"), [](QWidget* linha) {
                EXPECT_EQ(linha->windowTitle(), QStringLiteral("Detalhes Distribuição Financeira"));
                auto* valor = linha->findChild<QLineEdit*>(QStringLiteral("DBEdit4"));
                ASSERT_NE(valor, nullptr);
                // The text is cut at the decimal comma and freed of thousands dots: "770,00" gives
                // "770", and a "1.770,00" would give "1770". The number of decimals shown thus
                // does not matter.
                EXPECT_EQ(valor->text().section(u',', 0, 0).remove(u'.'), QStringLiteral("770"));
                Walker::type(linha->findChild<QLineEdit*>(QStringLiteral("DBEdit2")), QStringLiteral("9692"));
                Walker::type(linha->findChild<QLineEdit*>(QStringLiteral("DBEdit1")), QStringLiteral("9683"));
                EXPECT_TRUE(Walker::click(linha, QStringLiteral("&Grava")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona registro")));
            EXPECT_TRUE(Walker::settled());
            // The same button as before, now enabled, because one line carries the whole 770. The
            // value was offered by the window and not typed, so the line needed just its two
            // codes.
            EXPECT_TRUE(adicionaTitulo->isEnabled());
            Walker::onNextWindow(QStringLiteral("adiantamentos da filial"), [](QWidget* adiantamentos) {
                QTableView* titulos = Walker::grid(adiantamentos, QStringLiteral("Número Título"));
                ASSERT_NE(titulos, nullptr);
                EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Número Título")),
                          (QStringList{QStringLiteral("ADT-9131"), QStringLiteral("ADT-9132")}));
                // Only ADT-9131 is attached. The other advance must still be listed afterwards,
                // which shows that the button acts on the chosen row and not on the whole grid.
                ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Número Título"), QStringLiteral("ADT-9131"), true));
                EXPECT_TRUE(Walker::click(adiantamentos, QStringLiteral("Adiciona no Vencimento")));
                EXPECT_TRUE(Walker::columnTexts(titulos, QStringLiteral("Número Título")).contains(QStringLiteral("ADT-9132")));
                EXPECT_TRUE(Walker::click(adiantamentos, QStringLiteral("&Sair")));
            });
            // The second window of the same click: "Adiciona Título" first offers the advances
            // and, after they are left, opens the title. The handlers are queued in that order.
            Walker::onNextWindow(QStringLiteral("título a pagar da nota 4131"), [](QWidget* titulo) {
                // What is left to pay: 770,00 less the advance of 200,00 gives 570,00.
                EXPECT_TRUE(Walker::texts(titulo).contains(QStringLiteral("570,00"))) << Walker::texts(titulo).toStdString();
                EXPECT_TRUE(Walker::click(titulo, QStringLiteral("&Sair")));
            });
            // The title of 570,00 is refused on leaving, so the advance is the one title in the
            // grid below.
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona Título")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(Walker::grid(detalhe, QStringLiteral("Vencimento")), QStringLiteral("Título")),
                      QStringList{QStringLiteral("ADT-9131")});
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4132")));
        Walker::onNextWindow(QStringLiteral("títulos do frete 4132"), [this](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Fin&anceiro")));
            // No window is queued for this click: the carrier's plan makes the titles directly,
            // where 4131 had to go through two windows.
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona Título")));
            EXPECT_TRUE(Walker::settled());
            // 30 % and 70 % of 1.000,00.
            EXPECT_EQ(Walker::columnTexts(Walker::grid(detalhe, QStringLiteral("Vencimento")), QStringLiteral("Valor")),
                      (QStringList{QStringLiteral("300,00"), QStringLiteral("700,00")}));
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-titulos-entrada.png")));
            // Each title reads value:term, the term being the due date less the issue date. The
            // first falls due on the day of issue, and its zero interval prints as 00:00:00, so
            // the text 300.00:00:00:00 is 300.00, a colon and the interval. The second is due
            // after 30 days.
            EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(valor, ':', data_vencimento - data_emissao), ' '"
                                            " ORDER BY data_vencimento) FROM korva_fin.titulo_pagar"
                                            " WHERE sequencial_nota_entrada = 9432")),
                      QStringLiteral("300.00:00:00:00 700.00:30 days"));
            // The plan's titles go together.
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Exclui Título")));
            // One click removes both titles, with no question to answer; the empty grid is checked
            // next and the table once the list is closed.
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::grid(detalhe, QStringLiteral("Vencimento"))->model()->rowCount(), 0);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 9432")),
              QStringLiteral("0"));
}

// "&Fechar Nota" on 4062, priced above its purchase order, leaves it with a
// warning (the list of divergences shows); "&Baixar Divergências" on the
// conference tab takes a justification and closes it. 4061 agrees with its
// order: it closes at once and "Protocolo" previews its title's protocol.
TEST_F(WalkTest, AnInboundInvoiceClosesAndItsWarningIsWrittenOff)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4062")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4062"), [](QWidget* detalhe) {
            // The list of divergences comes up because of the closing, so it has to be queued
            // before "&Fechar Nota".
            Walker::onNextWindow(QStringLiteral("divergências da nota 4062"), [](QWidget* lista) {
                EXPECT_EQ(lista->windowTitle(), QStringLiteral("Detalhes Divergências"));
                QTableView* divergencias = Walker::grid(lista, QStringLiteral("Ocorrência"));
                ASSERT_NE(divergencias, nullptr);
                // A single divergence, of type A, the kind that is a warning. It is what makes the
                // writing off possible in the steps below.
                EXPECT_EQ(Walker::columnTexts(divergencias, QStringLiteral("Tipo")), QStringList{QStringLiteral("A")});
                EXPECT_TRUE(Walker::click(lista, QStringLiteral("&Sair")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("&Fechar Nota")));
            EXPECT_TRUE(Walker::settled());
            // The invoice is not closed yet at this point: the detail shows the warning, and the
            // button for reopening is looked for only after the write-off.
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("ADVERTÊNCIAS")));
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Conferência")));
            Walker::onNextWindow(QStringLiteral("justificativa da baixa"), [](QWidget* justificativa) {
                EXPECT_EQ(justificativa->windowTitle(), QStringLiteral("Informe uma Justificativa..."));
                auto* memo = justificativa->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                ASSERT_TRUE(memo);
                memo->setFocus();
                // The text is inserted as a whole after the memo has the focus; it has to match
                // the justification read from the table at the end, letter for letter.
                memo->insertPlainText(QStringLiteral("Preço combinado com o comprador"));
                EXPECT_TRUE(Walker::click(justificativa, QStringLiteral("&OK")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("&Baixar Divergências")));
            EXPECT_TRUE(Walker::settled());
            // The write-off also closes the invoice: "&Fechar Nota" is not clicked a second time,
            // and yet the reopening is offered.
            EXPECT_NE(Walker::button(detalhe, QStringLiteral("&Reabrir Nota")), nullptr);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());

        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4061")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4061"), [](QWidget* detalhe) {
            // No window is queued here, unlike for 4062: the invoice agrees with its order, so no
            // list of divergences is expected.
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("&Fechar Nota")));
            EXPECT_TRUE(Walker::settled());
            // The protocol is opened after the closing, and its preview must be a single page for
            // the one title.
            Walker::onNextWindow(QStringLiteral("protocolo da nota 4061"), [](QWidget* previa) {
                EXPECT_TRUE(Walker::texts(previa).contains(QStringLiteral("Página 1 de 1")));
                EXPECT_TRUE(Walker::click(previa, QStringLiteral("&Sair")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Protocolo")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages();
    expectFits();
    // Each invoice reads number, situation and justification. 4061 closed without a write-off, so
    // nothing follows its colon: "4061F:". 4062 is F as well and carries the text typed:
    // "4062F:Preço combinado com o comprador". The keys 9361 and 9362 are theirs, and the ORDER BY
    // fixes which comes first.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(nota_entrada, situacao, ':', justificativa_baixa_divergen),"
                                    " ' ' ORDER BY nota_entrada) FROM korva_mat.nota_entrada"
                                    " WHERE sequencial_nota_entrada IN (9361, 9362)")),
              QStringLiteral("4061F: 4062F:Preço combinado com o comprador"));
}

// Company 1 writes warnings off through approval: "&Baixar Divergências" on
// 4064, once its close left it with a warning, files a pending request and
// locks the screen but for saving, leaving and reopening the divergences.
TEST_F(WalkTest, AWorkflowCompanyFilesAnApprovalRequestForItsWarning)
{
    // The 1 is the company. The same buttons on company 3 close the invoice at once, so the walk
    // depends on this argument.
    openByName(QStringLiteral("notas-entrada"), 1, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4064")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4064"), [](QWidget* detalhe) {
            // The closing that leaves the warning has to come first, as there is nothing to write
            // off before it; the list it shows is simply left.
            Walker::onNextWindow(QStringLiteral("divergências da nota 4064"), [](QWidget* lista) {
                EXPECT_TRUE(Walker::click(lista, QStringLiteral("&Sair")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("&Fechar Nota")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Conferência")));
            Walker::onNextWindow(QStringLiteral("justificativa do pedido"), [](QWidget* justificativa) {
                auto* memo = justificativa->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                ASSERT_TRUE(memo);
                memo->setFocus();
                memo->insertPlainText(QStringLiteral("Reajuste do frete do gado"));
                EXPECT_TRUE(Walker::click(justificativa, QStringLiteral("&OK")));
            });
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("&Baixar Divergências")));
            EXPECT_TRUE(Walker::settled());
            // Looked up after the request is filed, when the caption offers the reopening of the
            // divergences. It stays enabled while "&Fechar Nota" is locked, which is how the lock
            // is told from a screen that is disabled as a whole.
            QAbstractButton* reabrir = Walker::button(detalhe, QStringLiteral("Rea&brir Divergências"));
            ASSERT_NE(reabrir, nullptr);
            EXPECT_TRUE(reabrir->isEnabled());
            EXPECT_FALSE(Walker::button(detalhe, QStringLiteral("&Fechar Nota"))->isEnabled());
            auto* situacao = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdtSituacaoWorkflow"));
            ASSERT_TRUE(situacao);
            // The screen says "Pendente" where the table has P; both are checked, here and in the
            // query at the end.
            EXPECT_EQ(situacao->text(), QStringLiteral("Pendente"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages();
    expectFits();
    // All requests of the invoice are joined into one text, so a second request filed by mistake
    // would show up as extra text and fail the comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, ':', justificativa), ' ') FROM"
                                    " korva_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 9364")),
              QStringLiteral("P:Reajuste do frete do gado"));
}

} // namespace korva::walk

namespace korva::walk {

// Invoice 96401 of Moinho São Jorge (company 3): its direct-application item
// ROLAMENTO 6205 (500,00) is distributed on "Distribuição Financeira": a line
// of 200,00 on MANUTENÇÃO DE MÁQUINAS, the supplier's trip expense of 300,00
// through "Despesa"; the item then leaves fully distributed.
TEST_F(WalkTest, TheDirectApplicationItemIsDistributedToItsCommitmentAndATripExpense)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("96401")));
        Walker::onNextWindow(QStringLiteral("itens da nota 96401"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            // The item is picked by name because the distribution belongs to this item, the one
            // applied directly, and "Modifica" opens the row selected.
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("ROLAMENTO 6205")));
            Walker::onNextWindow(QStringLiteral("item ROLAMENTO 6205"), [](QWidget* item) {
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("Distribuição Financeira")));
                Walker::onNextWindow(QStringLiteral("Detalhes da Distribuição Financeira"), [](QWidget* linha) {
                    QWidget* valor = Walker::field(linha, QStringLiteral("Valor"));
                    ASSERT_NE(valor, nullptr);
                    Walker::type(valor, QStringLiteral("200"));
                    QWidget* conta = Walker::field(linha, QStringLiteral("Conta Contábil"));
                    ASSERT_NE(conta, nullptr);
                    Walker::type(conta, QStringLiteral("96401"));
                    // The account is the last field typed, so the focus has to be moved away by
                    // hand; its description is filled after that. Checking it proves that the code
                    // was recognised before the line is saved.
                    korva::test::UiDriver::tab();
                    auto* descricao = linha->findChild<QLineEdit*>(QStringLiteral("DBText2"));
                    ASSERT_NE(descricao, nullptr);
                    EXPECT_EQ(descricao->text(), QStringLiteral("MANUTENÇÃO DE MÁQUINAS"));
                    EXPECT_TRUE(Walker::click(linha, QStringLiteral("&Grava")));
                });
                ASSERT_TRUE(Walker::click(item, QStringLiteral("Adiciona")));
                Walker::onNextWindow(QStringLiteral("Distribuição Financiera de Despesa"), [](QWidget* despesas) {
                    QTableView* grade = Walker::grid(despesas, QStringLiteral("Viagem"));
                    ASSERT_NE(grade, nullptr);
                    // Both open trip expenses are offered. Only the one of 300,00 is ticked, as it
                    // completes the 200,00 already distributed to the item's 500,00.
                    EXPECT_EQ(Walker::columnTexts(grade, QStringLiteral("Viagem")),
                              (QStringList{QStringLiteral("96401"), QStringLiteral("96402")}));
                    // The expense ticked as a user does: its row clicked, then Space on its mark.
                    ASSERT_TRUE(Walker::row(grade, QStringLiteral("Viagem"), QStringLiteral("96401")));
                    // The mark's column is found by its caption, so its place in the grid may
                    // change. The current cell must be on it, because Space acts on the current
                    // cell.
                    grade->setCurrentIndex(
                        grade->model()->index(grade->currentIndex().row(), Walker::column(grade, QStringLiteral("Selecionado"))));
                    korva::test::UiDriver::press(Qt::Key_Space, grade);
                    EXPECT_TRUE(Walker::click(despesas, QStringLiteral("&Grava")));
                });
                ASSERT_TRUE(Walker::click(item, QStringLiteral("Despesa")));
                EXPECT_TRUE(Walker::settled());
                QTableView* linhas = Walker::grid(item, QStringLiteral("Empenho"));
                ASSERT_NE(linhas, nullptr);
                // The grid holds the typed line and the one made from the expense: 200,00 plus
                // 300,00, the item's full value.
                EXPECT_EQ(Walker::columnTexts(linhas, QStringLiteral("Valor")),
                          (QStringList{QStringLiteral("200,00"), QStringLiteral("300,00")}));
                // The no concerns the item's own record. The two distribution lines were saved by
                // their own "&Grava" and remain, as the queries below show.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // Both lines went to commitment 96401, although only the first had its account typed. Ordered
    // by their key, the typed line comes before the expense's.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(codigo_empenho, ':', valor), ' '"
                                    " ORDER BY id_objeto_custo_item_entrada) FROM korva_mat.objeto_custo_item_entrada"
                                    " WHERE sequencial_nota_entrada = 96401")),
              QStringLiteral("96401:200.00 96401:300.00"));
    // The link is written on the trip expense itself: once it points to a distribution line it is
    // no longer free. Trip 96402 was not ticked and is not part of this check.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 96401"
                                    " AND id_objeto_custo_item_entrada IS NOT NULL")),
              QStringLiteral("1"));
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

} // namespace korva::walk
