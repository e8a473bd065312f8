/*
 * Exercises the retained ICMS-ST checks of a billing load list against rows written to a test
 * database. The fixture gives each test its own company, category and tax group, and its helpers
 * chain those keys into rules, orders with products, and inbound notes. The tests then call the
 * free functions with a load list or company and compare the counts, yes/no answers or log row
 * that result. The configuration row and the two states are written once and shared by the tests
 * of the process, so a test that changes the audit flag has to put it back.
 */
#include "billing/execucao/ICMSSTRetido.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Fixed notation without decimals keeps a key readable as an integer inside SQL text, where the
// general notation can turn a large number into an exponent form.
QString inteiro(double v) { return QString::number(v, 'f', 0); }

class ICMSSTRetidoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Static because googletest builds a new fixture object for each test, and a plain member
        // would restart. The first test gets company 301 and key base 100000, the second 302 and
        // 200000, so their rows do not collide.
        static int n = 0;
        ++n;
        m_empresa = 300 + n;
        m_cenario = std::make_unique<test::CenarioFaturamento>(session(), n * 100000.0);
        c().empresa(m_empresa);
        m_categoria = c().categoria();
        m_grupo = c().novaChave();
        // Done for the first test of the process only, since a repeat would insert SP and BA
        // again.
        if (n == 1) {
            exec(QStringLiteral("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 'SE'), ('BA', 'NE')"));
            // Emptied first so that exactly one configuration row exists, with the audit flag at
            // 0.
            exec(QStringLiteral("DELETE FROM korva.config_korva"));
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        }
    }

    test::CenarioFaturamento& c() { return *m_cenario; }

    // An ICMS rule of the test's group for the category.
    void regra(const QString& destino, const QString& cst, int calcula)
    {
        // Group and category are the fixture's, so several calls in one test pile up rules for the
        // same products that differ by region, tax situation and flag.
        c().insere(QStringLiteral("korva_ven.item_grupo_icms"),
                   {{QStringLiteral("id_item_grupo_icms"), c().novaChave()},
                    {QStringLiteral("sequencial_grupo_icms"), m_grupo},
                    {QStringLiteral("sequencial_categoria_pedido"), m_categoria},
                    {QStringLiteral("destino"), destino},
                    {QStringLiteral("codigo_situacao_tributaria"), cst},
                    {QStringLiteral("calcula_icmsst_retido_ant"), calcula}});
    }

    // An item of a new product of the group (material given or none) for a customer in uf.
    double item(double romaneio, const QString& uf, double quantidade, const QVariant& material = {})
    {
        const double pedido = c().pedido(m_empresa, romaneio, m_categoria, {});
        // The state belongs to the customer, who is reached through the order just made; the rule
        // is later chosen by that state's region.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = '%1' WHERE codigo_cliente = "
                            "(SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %2)")
                 .arg(uf, inteiro(pedido)));
        const double i = c().item(pedido, quantidade, 1);
        // The product is stored under the number the item call returned, so each call brings a
        // product of its own.
        c().insere(QStringLiteral("korva_ven.produto"), {{QStringLiteral("sequencial_produto"), i},
                                                         {QStringLiteral("sequencial_grupo_icms"), m_grupo},
                                                         {QStringLiteral("codigo_material"), material}});
        return i;
    }

    double material()
    {
        const double m = c().novaChave();
        c().insere(QStringLiteral("korva_mat.material"), {{QStringLiteral("codigo_material"), m}});
        return m;
    }

    // An inbound item of the material in the company.
    void entrada(double empresa, double material, double quantidade, double retido = 1, double base = 10)
    {
        // The company sits on the note and the quantity on its item. The defaults of 1 and 10 make
        // the entry count; a zero in either one takes it out.
        const double nota = c().novaChave();
        c().insere(QStringLiteral("korva_mat.nota_entrada"), {{QStringLiteral("sequencial_nota_entrada"), nota},
                                                              {QStringLiteral("codigo_empresa"), empresa}});
        c().insere(QStringLiteral("korva_mat.item_entrada"), {{QStringLiteral("sequencial_item_entrada"), c().novaChave()},
                                                              {QStringLiteral("sequencial_nota_entrada"), nota},
                                                              {QStringLiteral("codigo_material"), material},
                                                              {QStringLiteral("quantidade"), quantidade},
                                                              {QStringLiteral("valor_icms_st_retido"), retido},
                                                              {QStringLiteral("base_calculo_icms_st_retido"), base}});
    }

    std::unique_ptr<test::CenarioFaturamento> m_cenario;
    double m_empresa = 0, m_categoria = 0, m_grupo = 0;
};

TEST_F(ICMSSTRetidoTest, CountsTheItemsWhoseRuleComputesTheRetainedTax)
{
    // destino holds a region, not a state: SP leads to SE and BA to NE through the estado rows.
    // The NE rule with '010' has the flag set but must not make the BA item count.
    regra(QStringLiteral("SE"), QStringLiteral("060"), 1);
    regra(QStringLiteral("NE"), QStringLiteral("060"), 0);
    regra(QStringLiteral("NE"), QStringLiteral("010"), 1);
    const double r = c().romaneio(m_empresa);
    item(r, QStringLiteral("SP"), 1);
    item(r, QStringLiteral("SP"), 2);
    item(r, QStringLiteral("BA"), 3);  // its region's '060' rule does not compute it
    // A child load list's orders are not the load list's own.
    item(c().romaneio(m_empresa, r), QStringLiteral("SP"), 4);
    // The two SP items have quantities 1 and 2, so 2 is the number of items and not the sum, 3.
    EXPECT_EQ(UtilizaICMSSTRet(r), 2);
    EXPECT_EQ(UtilizaICMSSTRet(c().romaneio(m_empresa)), 0);
}

TEST_F(ICMSSTRetidoTest, InboundQuantitiesWithRetainedTaxCoverTheProducts)
{
    const double m1 = material(), m2 = material();
    entrada(m_empresa, m1, 6);
    entrada(m_empresa, m1, 4);
    entrada(m_empresa, m1, 50, 0);     // no retained value
    entrada(m_empresa, m1, 50, 1, 0);  // no retained base
    entrada(m_empresa + 1000, m1, 50); // another company
    entrada(m_empresa, m2, 3);
    entrada(m_empresa, 0, 5);          // items without material

    struct Caso {
        double empresa, material, qtd;
        bool suficiente;
    };
    // Usable stock of m1 is 6 + 4 = 10: asking for exactly 10 is enough, 10.5 is not. A material
    // without entries has 0, which covers a request for 0 but not for 0.1.
    const Caso casos[] = {
        {m_empresa, m1, 10, true}, {m_empresa, m1, 10.5, false}, {m_empresa, m2, 3, true},
        {0, m1, 1, false},         {m_empresa, 999999, 0, true}, {m_empresa, 999999, 0.1, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.empresa).arg(k.material).arg(k.qtd).toStdString());
        EXPECT_EQ(ExisteQtdSuficiente(k.empresa, k.material, k.qtd), k.suficiente);
    }

    // A product's quantities add up over the load list; one short product fails it.
    const double r = c().romaneio(m_empresa);
    item(r, QStringLiteral("SP"), 7, m1);
    const double outro = item(r, QStringLiteral("SP"), 3, m2);
    EXPECT_TRUE(VerificaICMSRetido(r, m_empresa));
    EXPECT_FALSE(VerificaICMSRetido(r, 0));
    // Raises the m2 product from 3 to 4 against an inbound 3, while m1 still needs 7 of 10; one
    // short product turns the answer.
    exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade = 4 WHERE sequencial_item_pedido = %1").arg(inteiro(outro)));
    EXPECT_FALSE(VerificaICMSRetido(r, m_empresa));
    // A product without material is looked up as material 0.
    const double semMaterial = c().romaneio(m_empresa);
    // Its 5 units are matched by the 5 entered above under material 0.
    item(semMaterial, QStringLiteral("SP"), 5);
    EXPECT_TRUE(VerificaICMSRetido(semMaterial, m_empresa));
}

TEST_F(ICMSSTRetidoTest, TheAuditRowUnlessTheAuditFlagIsSet)
{
    exec(QStringLiteral("DELETE FROM korva.log_korva"));
    // The answer is false whether or not a row is written, so the log table has to show which
    // happened.
    EXPECT_FALSE(GeraLogKorva(1234));
    // The coalesce yields 'vazios' only when all three value columns are null. concat_ws drops
    // nulls, so a missing field would shorten the text and fail the comparison.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT concat_ws('|', usuario = upper(session_user), data IS NOT NULL, form, action, observacao, "
                  "coalesce(campo, valor_anterior, valor_atual, 'vazios')) FROM korva.log_korva")),
              QStringLiteral("t|t|F_Faturamento|Insert|SEQUENCIAL_ROMANEIO 1234 - ICMS-ST Retido Anteriormente não foi "
                             "gerado para alguns itens porque não foi encontrado quantidade suficiente de alguns "
                             "produtos nas Notas de Entrada.|vazios"));
    exec(QStringLiteral("UPDATE korva.config_korva SET ativa_log_auditoria = 1"));
    EXPECT_FALSE(GeraLogKorva(1235));
    // Put back because the fixture writes the configuration row only for the first test.
    exec(QStringLiteral("UPDATE korva.config_korva SET ativa_log_auditoria = 0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.log_korva")), QStringLiteral("1"));
}

} // namespace
