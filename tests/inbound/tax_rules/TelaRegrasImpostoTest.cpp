// The rule viewer as `korva --demo --tela regras-imposto-entrada` opens it on
// the demo's rules: its rows, formats and resize rule, and an empty grid for
// a tax without a rule.
#include "db/Query.h"
#include "entry/ModuloTest.h"
#include "entry/Telas.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/DBVerticalGrid.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace korva::tela_regras_teste {

using namespace Qt::StringLiterals;

// Opens the inbound tax rule viewer as a modal window and reads its three vertical grids, one per
// tax. The demo data is loaded once for the suite under a fixed clock, and each test sets that
// clock on its connection again. The checks are handed to the scripted dialogs before the window
// opens and run while it is shown, ending with a press of its exit button. The first test opens
// the screen by its command-line name; the second calls the form instance directly and follows it
// until the module is released.
const QString kRelogio = u"2026-12-16 10:00:00"_s;

class TelaRegrasImpostoTest : public test::ModuloTest {
protected:
    // Once is enough because both tests only read the demo's rules.
    static void SetUpTestSuite()
    {
        test::ModuloTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        test::ModuloTest::SetUp();
        ZAVede(nullptr, host(), nullptr);
        // The last argument, false, makes the setting hold for the whole session instead of the
        // current transaction, so later queries on this connection still see the fixed clock.
        naConexao(host(), u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
    }

    // The grid's shown rows as "caption=text".
    static QStringList linhas(const ui::DBVerticalGrid* g)
    {
        QStringList l;
        // Caption i and text(i) belong to the same shown row, so comparing this list checks order,
        // captions and formats together.
        const QStringList c = g->captions();
        for (int i = 0; i < c.size(); ++i)
            l << c[i] + u'=' + g->text(i);
        return l;
    }
};

TEST_F(TelaRegrasImpostoTest, RegrasDaDemonstracaoComSeusFormatos)
{
    test::ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* t = qobject_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(w);
        // A failed ASSERT leaves only this callback; the checks after abre_tela still run.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->windowTitle(), u"Regras de Impostos de Entrada"_s);
        EXPECT_EQ(t->size(), QSize(1008, 561));
        EXPECT_EQ(t->GB_ICMS->title(), u" ICMS "_s);
        EXPECT_EQ(t->GB_IPI->title(), u" IPI "_s);
        EXPECT_EQ(t->GB_PISCOFINS->title(), u" PIS/COFINS "_s);
        EXPECT_EQ(linhas(t->Grid_ICMS), (QStringList{u"Código Regra=1"_s,
                                                     u"Código Categoria=9301"_s,
                                                     u"Categoria=Compra de matéria-prima"_s,
                                                     u"UF Origem=MT"_s,
                                                     u"UF Destino=MS"_s,
                                                     u"Natureza=Fabricante"_s,
                                                     u"Enquadramento="_s,
                                                     u"NCM=0201.30.00"_s,
                                                     u"Data Inicial=17/10/2026"_s,
                                                     u"Data Final="_s,
                                                     u"CFOP=2101"_s,
                                                     u"CST=000"_s,
                                                     u"Alíquota=12,00"_s,
                                                     u"Redução=0,00"_s,
                                                     u"ST Interna=17,00"_s,
                                                     u"ST MVA=35,50"_s,
                                                     u"ST Redução=0,00"_s,
                                                     u"Alíquota Diferimento=0,00"_s,
                                                     u"Usuário Criação=DEMO"_s,
                                                     u"Data Criação=17/10/2026 09:30"_s,
                                                     u"Usuário Alteração="_s,
                                                     u"Data Alteração="_s,
                                                     u"Alíquota Origem=12,00"_s,
                                                     u"Alíq. ICMS Interno=17,00"_s,
                                                     u"Alíquota Diferencial=5,00"_s,
                                                     u"Forma Cálculo=Base Dupla (Por Dentro)"_s}));
        // Compared in two pieces: the first seven rows and those from index 9 on. Rows 7 and 8 are
        // left out.
        const QStringList ipi = linhas(t->Grid_IPI);
        EXPECT_EQ(ipi.mid(0, 7),
                  (QStringList{u"Código Regra=1"_s, u"Código Categoria=9301"_s, u"Categoria=Compra de matéria-prima"_s,
                               u"Fornecedor=99302"_s, u"CNPJ="_s + test::cnpjDe(u"445566770002"_s),
                               u"Razão Social=EMBALAGENS PANTANAL S.A."_s, u"NCM=0201.30.00"_s}));
        EXPECT_EQ(ipi.mid(9),
                  (QStringList{u"CST=00"_s, u"Alíquota=5,00"_s, u"Usuário Criação=DEMO"_s,
                               u"Data Criação=17/10/2026 10:00"_s, u"Usuário Alteração="_s, u"Data Alteração="_s}));
        const QStringList pis = linhas(t->Grid_PISCOFINS);
        // The total is checked apart because the comparison below covers only rows 6 to 14 of the
        // 20.
        EXPECT_EQ(pis.size(), 20);
        EXPECT_EQ(pis.mid(6, 9),
                  (QStringList{u"Enquadramento=Pessoa Jurídica"_s, u"NCM=0201.30.00"_s, u"Data Inicial=17/10/2026"_s,
                               u"Data Final="_s, u"Base de Crédito=01"_s, u"Tipo de Crédito=101"_s, u"CST=50"_s,
                               u"Alíquota PIS=1,65"_s, u"Alíquota COFINS=7,60"_s}));
        // The rates' own display format, for whoever reads the fields.
        EXPECT_EQ(t->Q_PISCOFINS->fieldByName(u"ALIQUOTA_COFINS"_s).displayText(), u"7,60"_s);
        EXPECT_EQ(t->Q_ICMS->fieldByName(u"SELECIONADO"_s).asInteger(), 0);

        // The first two boxes each get a third of the width less 100, in integer division, and the
        // third box ends at the right edge. A width of 1200 gives 1100 / 3 = 366, and 700 gives
        // 200.
        for (const QSize tamanho : {QSize(1200, 600), QSize(700, 500)}) {
            t->resize(tamanho);
            const int terco = (tamanho.width() - 100) / 3;
            EXPECT_EQ(t->GB_ICMS->width(), terco);
            EXPECT_EQ(t->GB_IPI->width(), terco);
            EXPECT_EQ(t->GB_IPI->x(), terco);
            EXPECT_EQ(t->GB_PISCOFINS->x() + t->GB_PISCOFINS->width(), tamanho.width());
        }
        // Back to the opening size, so the saved picture shows the screen as it opens.
        t->resize(1008, 561);
        const QImage tela = t->grab().toImage();
        EXPECT_TRUE(tela.save(QDir::tempPath() + u"/regras-imposto-entrada.png"_s));
        EXPECT_EQ(t->B_Sair->toolTip(), u"Fechar a janela"_s);
        // Has to come last, since this press closes the window that the checks above are reading.
        EXPECT_TRUE(test::UiDriver::pressButton(t->B_Sair));
    });
    EXPECT_TRUE(abre_tela(nullptr, "regras-imposto-entrada"));
    dialogs.verify();
}

// The three arguments of ChamaTela are the ICMS, IPI and PIS/COFINS rules in that order; the 0 in
// the middle asks for no IPI rule while the other two grids show rule 2.
TEST_F(TelaRegrasImpostoTest, SemRegraDeIPIAGradeFicaVazia)
{
    test::ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* t = qobject_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(w);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->Grid_IPI->hasRecord());
        // Without a record the model has no column, yet the captions remain, so the grid still
        // shows its row names beside empty space.
        EXPECT_EQ(t->Grid_IPI->model()->columnCount(), 0);
        EXPECT_EQ(t->Grid_IPI->captions().first(), u"Código Regra"_s);
        EXPECT_EQ(t->Grid_ICMS->text(0), u"2"_s);
        // The positions follow the ICMS rows listed in the first test: 11 is the CST, 21 the
        // change date and 25 the calculation form.
        EXPECT_EQ(t->Grid_ICMS->text(11), u"020"_s);
        EXPECT_EQ(t->Grid_ICMS->text(21), u"06/12/2026 14:00"_s); // Data Alteração
        EXPECT_EQ(t->Grid_ICMS->text(25), u"Base Única (Por Fora)"_s);
        EXPECT_EQ(t->Grid_PISCOFINS->text(0), u"2"_s);
        EXPECT_EQ(t->Grid_PISCOFINS->text(6), QString()); // no framing
        EXPECT_TRUE(test::UiDriver::pressButton(t->B_Sair));
    });
    RegrasImpostoEntrada().ChamaTela(2, 0, 2);
    // Closing only hides the form; the global pointer still leads to it.
    EXPECT_FALSE(F_Nota_Entrada_Detalhe_Item_RegrasImposto->isVisible());
    dialogs.verify();
    // The one instance lives until the module ends.
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* antes = F_Nota_Entrada_Detalhe_Item_RegrasImposto;
    EXPECT_EQ(&RegrasImpostoEntrada(), antes);
    // Releasing the module also resets the global pointer, so code that runs later finds null and
    // not an old address.
    LibExit();
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
}

} // namespace korva::tela_regras_teste
