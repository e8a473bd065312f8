// The XML import after a wrong entry day, on company 3's NF-e 97201: an
// impossible day ("31/02/2026") is refused as such when the user leaves it,
// before or after the category mapped the item; corrected, the item is as it
// was (its codes, PIS/COFINS among them) and "&Importar" writes the invoice.
#include "support/GerenciadorDemo.h"
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"

#include <QDate>
#include <QTableView>
#include <QTemporaryDir>

namespace korva::walk {

namespace {

QStringList linha(QTableView* grade, int r)
{
    QStringList t;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        t << grade->model()->index(r, c).data().toString();
    return t;
}

} // namespace

TEST_F(WalkTest, AnImpossibleEntryDayIsRefusedAndItsCorrectionKeepsTheItems)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir preferencias;
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    const QString impossivel = QStringLiteral("Data de entrada inválida: 31/02/2026 não é uma data existente.");
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));

    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            ASSERT_TRUE(chave);
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 97201"), [&](QWidget* tela) {
                QWidget* data = Walker::field(tela, QStringLiteral("edt_Data"));
                QWidget* categoria = Walker::field(tela, QStringLiteral("edt_CategoriaEntrada"));
                // Before the category: refused on leaving, the focus kept.
                Walker::type(data, QStringLiteral("31022026"));
                Walker::answer(impossivel, QStringLiteral("OK"));
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(data->hasFocus());
                Walker::type(data, hoje);
                Walker::type(categoria, QStringLiteral("9461"));
                Walker::type(data, hoje);
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("Compra de laticínios")));
                QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Líquido"));
                ASSERT_NE(itens, nullptr);
                const QStringList mapeado = linha(itens, 0);
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("PARA")).value(0), QStringLiteral("2102"));
                // After the mapping: refused again, then corrected.
                Walker::type(data, QStringLiteral("31022026"));
                Walker::answer(impossivel, QStringLiteral("OK"));
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                Walker::type(data, hoje);
                korva::test::UiDriver::tab();
                EXPECT_TRUE(Walker::settled());
                EXPECT_EQ(linha(itens, 0), mapeado);
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Und#2"), QStringLiteral("KG")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Fator"), QStringLiteral("1")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Almox"), QStringLiteral("93")));
                Walker::answer(QStringLiteral("Documento 97201 - Dados Importados com sucesso."), QStringLiteral("OK"));
                Walker::onNextWindow(QStringLiteral("o detalhe da nota 97201"),
                                     [](QWidget* detalhe) { EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair"))); });
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Importar")));
                EXPECT_TRUE(Walker::settled());
            });
            Walker::type(chave, test::chaveNFe310ImportacaoXmlDemo());
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', n.situacao, n.valor_total, i.situacao_tributaria_pis IS NOT NULL)"
                                    " FROM korva_mat.nota_entrada n JOIN korva_mat.item_entrada i"
                                    " ON i.sequencial_nota_entrada = n.sequencial_nota_entrada"
                                    " WHERE n.nota_entrada = 97201 AND n.codigo_empresa = 3")),
              QStringLiteral("A|370.00|t"));
    qunsetenv("XDG_CONFIG_HOME");
    expectMessages({impossivel + QStringLiteral(" Por favor, verifique!"), impossivel + QStringLiteral(" Por favor, verifique!"),
                    QStringLiteral("Documento 97201 - Dados Importados com sucesso.")});
}

} // namespace korva::walk
