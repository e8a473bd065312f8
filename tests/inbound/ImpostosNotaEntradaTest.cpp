// The ICMS/IPI group of the detail's "Imp&ostos": the lines generated on the
// first visit, "Processar" replacing only the generated ones in one
// transaction, the CFOP combo's checks against both states, the grid's filter.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "ui/ComboBox.h"
#include "ui/SpeedButton.h"
#include "support/UiDriver.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace korva::detalhe_entrada {
namespace {

constexpr int kNotaImpostos = 8201;

class ImpostosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_impostos) {
            exec(QStringLiteral(
                "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)"
                " VALUES (1101, 'Compra para industrialização', 'DE', 'E'), (2101, 'Compra de fora', 'FE', 'E'),"
                " (3101, 'Compra do exterior', 'EI', 'E') ON CONFLICT (codigo_natureza_operacao) DO UPDATE"
                " SET nome = EXCLUDED.nome, tipo_natureza = EXCLUDED.tipo_natureza, operacao = 'E';"
                "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
                " VALUES (3201, 3004, 'EXPORTADORA DO PRATA', '11444777000161', 'EX', 'A');"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, frete, id_modelo_documento_efd) VALUES (3201, 'Frete de compra', 0, 0, 1, 1);"
                // Categories that keep a tax book show the taxes tab.
                "UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1 WHERE sequencial_categoria IN (3001, 3201);"));
            s_impostos = true;
        }
        limpa();
    }

    void TearDown() override
    {
        exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 1058"_s);
        DetalheTest::TearDown();
    }

    void limpa()
    {
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8201;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8201;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8201"_s);
    }

    // Invoice 8201 of company 301 (SP) from the supplier, with items of the CFOP.
    void nota(int fornecedor, int categoria, int cfop, int itens)
    {
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (8201, 8201, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, %1,"
                            " %3, %3, 'NFE', '1')")
                 .arg(fornecedor)
                 .arg(categoria)
                 .arg(250 * itens));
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
        exec(QStringLiteral("INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
                            " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, imposto_creditado,"
                            " origem) VALUES (nextval('korva_mat.sq_tributacao_entrada'), 8201, %1, %2, %3, %4, '%5')")
                 .arg(tipo)
                 .arg(tributacao)
                 .arg(cfop)
                 .arg(valor)
                 .arg(QLatin1String(origem)));
    }

    void abre(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(dialogs, kNotaImpostos, drive);
    }

    static void aba(TF_Nota_Entrada_Detalhe_Novo& d, QWidget* pagina)
    {
        QTabBar* abas = d.PageControl1->tabBar();
        const int i = d.PageControl1->indexOf(pagina);
        ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i) && abas->isVisible());
        test::UiDriver::clickAt(abas, abas->tabRect(i).center());
        ASSERT_EQ(d.PageControl1->currentWidget(), pagina);
    }

    // The lines as (origin, type, value), in key order.
    QString linhas()
    {
        return scalar(u"SELECT string_agg(concat(nvl(origem, 'A'), codigo_tipo_imposto, ':', imposto_creditado), ' '"
                      " ORDER BY origem, codigo_tipo_imposto) FROM korva_mat.tributacao_entrada"
                      " WHERE sequencial_nota_entrada = 8201"_s);
    }

    QStringList tipos(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        QStringList r;
        db::Query& q = *d.Q_Grid_Tributacao;
        for (q.first(); !q.eof(); q.next())
            r << q.fieldByName(u"TIPO_IMPOSTO"_s).asString();
        return r;
    }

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
        linha(2, 2, 1101, 5, "M");
        aba(d, d.TabSheetItens);
        aba(d, d.TabSheetImpostos);
        EXPECT_EQ(linhas(), u"A1:1.00 A2:0.00 M2:5.00"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 3);
        // "Processar" twice: one set of generated lines, the typed one kept.
        for (int vez = 0; vez < 2; ++vez)
            ASSERT_TRUE(test::UiDriver::pressButton(t.b_gera_tributacao));
        EXPECT_EQ(linhas(), u"A1:60.00 A2:0.00 M2:5.00"_s);
        EXPECT_EQ(d.Q_Grid_Tributacao->recordCount(), 3);
        // A generated line is not deleted from the grid.
        d.Q_Grid_Tributacao->first();
        EXPECT_FALSE(t.MenuItem3->isEnabled());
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
    linha(1, 1, 1101, 7, "A");
    // A rate the tax line cannot hold makes the generator fail.
    exec(u"UPDATE korva_mat.item_entrada SET icms = 1000 WHERE sequencial_nota_entrada = 8201"_s);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aba(d, d.TabSheetImpostos);
        EXPECT_EQ(linhas(), u"A1:7.00"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Impostos->b_gera_tributacao));
        EXPECT_EQ(linhas(), u"A1:7.00"_s);
        // The server's refusal reaches the error handler.
        ASSERT_EQ(m_erros.size(), 1);
        EXPECT_TRUE(m_erros.takeFirst().contains(u"numeric field overflow"_s));
    });
    dialogs.verify();
}

TEST_F(ImpostosNotaEntradaTest, TheCfopIsCheckedAgainstBothStates)
{
    const QString dentro = u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s;
    const QString fora = u"Não pode utilizar esta CFOP, pois não é Fora do Estado!"_s;
    const QString exterior = u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s;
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
        exec(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = %1").arg(c.pais));
        // Without items the combo starts empty and checks nothing at the visit.
        nota(c.fornecedor, c.categoria, 1101, c.pais == 5860 ? 1 : 0);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            aba(d, d.TabSheetImpostos);
            TF_Nota_Entrada_Impostos& t = *d.Impostos;
            t.encontrouDivergencia = false;
            if (!c.recusa.isEmpty())
                dialogs.expectMessage(c.recusa);
            t.Edit1->setFocus();
            t.Edit1->lineEdit()->selectAll();
            test::UiDriver::type(QString::fromLatin1(c.cfop), t.Edit1->lineEdit());
            test::UiDriver::tab();
            EXPECT_EQ(t.encontrouDivergencia, !c.recusa.isEmpty());
            if (c.recusa.isEmpty())
                EXPECT_FALSE(t.Label32->text().isEmpty());
            if (c.pais == 5860)
                EXPECT_EQ(tipos(d), (QStringList{u"IPI"_s, u"IVA"_s}));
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
        linha(11, 1, 2101, 3, "M");
        linha(1, 6, 2101, 3, "M");
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            aba(d, d.TabSheetImpostos);
            // Kind 6 is never shown; ISS only when the invoice is not freight.
            EXPECT_EQ(tipos(d), categoria == 3201 ? QStringList{} : QStringList{u"ISS"_s});
        });
        dialogs.verify();
    }
}

TEST_F(ImpostosNotaEntradaTest, AnInvoiceWithoutLinesLeavesTheComboEmpty)
{
    nota(3001, 3001, 1101, 0);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aba(d, d.TabSheetImpostos);
        TF_Nota_Entrada_Impostos& t = *d.Impostos;
        EXPECT_EQ(t.Edit1->count(), 0);
        EXPECT_TRUE(t.Label32->text().isEmpty());
        EXPECT_FALSE(t.b_gera_tributacao->isEnabled());
        dialogs.expectMessage(u"Não existe Tributação gerada para ser removida!"_s);
        t.MenuItem3->trigger();
        dialogs.expectMessage(u"Informe a Natureza de Operação!"_s);
        t.MenuItem1->trigger();
        EXPECT_EQ(linhas(), QString());
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::detalhe_entrada
