// The automatic inbound tax rules on the real server: the switch and the
// three lookups, level by level.
#include "db/Session.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace korva::regra_imposto_teste {

using namespace Qt::StringLiterals;

// Runs the ICMS, IPI and PIS/COFINS lookups and the automatic-tax switch against rows that the
// tests insert themselves. The fixture empties the three rule tables before each test, its helpers
// insert rules with chosen columns left open, and the tests read back the id in element 0 of the
// returned list. The level tests add the least specific rule first, so each better rule has to
// displace the one that was winning. The last two tests make the ICMS query fail and walk the
// configuration row through the states that turn the switch on and off.
const QDateTime kEntrada(QDate(2026, 3, 10), QTime(8, 0));
constexpr int kCategoria = 3101;

class RegraImpostoEntradaTest : public test::DbTest {
protected:
    // Rules left by an earlier test would compete in the next lookup, so the three rule tables
    // start empty. The category and classification rows use ON CONFLICT DO NOTHING because the
    // script runs again before each test and may find them already there.
    void SetUp() override
    {
        test::DbTest::SetUp();
        exec(u"DELETE FROM korva_fis.parametro_imp_ent_icms; DELETE FROM korva_fis.parametro_imp_ent_ipi;"
             " DELETE FROM korva_fis.parametro_imp_ent_piscofins;"
             " INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES"
             " (3101, 'Compra para revenda'), (3102, 'Uso e consumo') ON CONFLICT DO NOTHING;"
             " INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES"
             " (501, '02013000'), (502, '02023000') ON CONFLICT DO NOTHING;"_s);
    }

    // A rule of the category and SP to PR; null stands for SQL NULL.
    void icms(int id, const char* natureza, const char* enquadramento, const char* classificacao,
              const char* inicio = "NULL", const char* fim = "NULL", int categoria = kCategoria)
    {
        // The text arguments are pasted in as SQL, which is why 2, NULL and a TIMESTAMP literal
        // can share one parameter type. Each arg call fills the lowest markers left: the id takes
        // %1, the five strings %2 to %6, and the category %7, although %7 stands second in VALUES.
        exec(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms,"
                            " sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,"
                            " enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final,"
                            " codigo_natureza_operacao, codigo_situacao_tributaria, aliquota)"
                            " VALUES (%1, %7, 'SP', 'PR', %2, %3, %4, %5, %6, 1102, '000', 12)")
                 .arg(id)
                 .arg(QLatin1String(natureza), QLatin1String(enquadramento), QLatin1String(classificacao),
                      QLatin1String(inicio), QLatin1String(fim))
                 .arg(categoria));
    }
    // The classification and entity are SQL text, so NULL leaves a column open. The fixed '00' and
    // 5 are what NiveisDoIPI expects in elements 5 and 6.
    void ipi(int id, const char* classificacao, const char* entidade)
    {
        exec(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi,"
                            " sequencial_categoria_entrada, id_classificacao_fiscal, id_entidade,"
                            " codigo_situacao_tributaria, aliquota) VALUES (%1, 3101, %2, %3, '00', 5)")
                 .arg(id)
                 .arg(QLatin1String(classificacao), QLatin1String(entidade)));
    }
    // PIS and COFINS get different rates, 1.65 and 7.6, so reading them from each other's element
    // would show.
    void piscofins(int id, const char* classificacao, const char* enquadramento, const char* entidade)
    {
        exec(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,"
                            " sequencial_categoria_entrada, id_classificacao_fiscal, enquadramento_estabelecimento,"
                            " id_entidade, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)"
                            " VALUES (%1, 3101, %2, %3, %4, '50', 1.65, 7.6)")
                 .arg(id)
                 .arg(QLatin1String(classificacao), QLatin1String(enquadramento), QLatin1String(entidade)));
    }

    // Works for both shapes of answer: a full row starts with the rule's id, and a lookup without
    // a match returns a single 0.
    static int id(const TRetornaRegra& r) { return r.value(0).toInt(); }
    // The defaults fit the most specific rule, 2/1/501, so a test passes only the argument it
    // wants to vary.
    static TRetornaRegra regraICMS(int natureza = 2, int enquadramento = 1, int classificacao = 501,
                                   const QDateTime& entrada = kEntrada)
    {
        return RetornaRegraICMS(kCategoria, u"SP"_s, u"PR"_s, natureza, enquadramento, classificacao, entrada);
    }
};

TEST_F(RegraImpostoEntradaTest, CadaNivelDoICMSQuandoFaltamOsMaisEspecificos)
{
    // Arguments: nature 2, framing 1, classification 501. Each level's rule,
    // its "unset" columns alternating between null and 0.
    struct Nivel {
        // SQL text rather than a number, so that one table can hold a value, NULL and 0 for the
        // same column.
        const char* natureza;
        const char* enquadramento;
        const char* classificacao;
    } niveis[] = {
        {"2", "1", "501"}, {"2", "1", "NULL"}, {"2", "0", "501"}, {"NULL", "1", "501"},
        {"2", "NULL", "0"}, {"0", "NULL", "501"}, {"NULL", "1", "0"}, {"NULL", "0", "NULL"},
    };
    // Runs from the least specific level and deletes nothing. At level 8 rule 92 is the only
    // match; at level 1 rule 99 must beat 92 to 98, which all still fit the arguments.
    for (int nivel = 8; nivel >= 1; --nivel) {
        SCOPED_TRACE(nivel);
        const Nivel& n = niveis[nivel - 1];
        // Lower ids for the less specific levels: the level decides, not the id.
        icms(100 - nivel, n.natureza, n.enquadramento, n.classificacao);
        // Near misses of the level: another nature, classification, category.
        icms(200 + nivel, "3", n.enquadramento, n.classificacao);
        // Uses 502 even where the level leaves the classification open, so the row always names a
        // classification that the call does not pass.
        icms(300 + nivel, n.natureza, n.enquadramento, "502");
        // Equal to the level's rule in each column but the category, so only the category filter
        // keeps it out.
        icms(400 + nivel, n.natureza, n.enquadramento, n.classificacao, "NULL", "NULL", 3102);
        const TRetornaRegra r = regraICMS();
        // Asserted before the elements are indexed, because a failed lookup returns a list of one.
        ASSERT_EQ(r.size(), 28);
        EXPECT_EQ(id(r), 100 - nivel);
        EXPECT_EQ(r[1].toInt(), kCategoria);
        EXPECT_EQ(r[2].toString(), u"SP"_s);
        EXPECT_EQ(r[8].toInt(), 1102);
        EXPECT_EQ(r[9].toString(), u"000"_s);
        EXPECT_EQ(r[10].toDouble(), 12.0);
        EXPECT_TRUE(r[27].isNull());
    }
}

// Separates a stored 0 from a null framing when the argument itself is 0: the 0 is equal to it,
// while the null is found only by a level that looks for an unset framing.
TEST_F(RegraImpostoEntradaTest, EnquadramentoZeroNoIgualENoSemValor)
{
    icms(10, "2", "NULL", "501"); // level 3 for a framing of 0
    icms(20, "2", "0", "501");    // level 1
    // Both rules fit, and 20 wins in spite of its higher id because equality on all three columns
    // is asked first.
    EXPECT_EQ(id(regraICMS(2, 0, 501)), 20);
    exec(u"DELETE FROM korva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 20"_s);
    EXPECT_EQ(id(regraICMS(2, 0, 501)), 10);
    // A null framing never equals an argument of 0 at an "=" level.
    icms(5, "NULL", "NULL", "NULL");
    // Rule 5 has the lowest id but is open in all three columns; rule 10 still names the nature
    // and the classification, so its level comes earlier.
    EXPECT_EQ(id(regraICMS(2, 0, 501)), 10);
}

// Only the calendar day of the dates counts. For an entry on 10 March at 08:00, a rule from 23:00
// to 00:00 of that same day is valid although its start is later than its end, and one that ended
// on the 9th at 23:59:59 is over.
TEST_F(RegraImpostoEntradaTest, ValidadePorDiasInteirosEDesempate)
{
    struct Caso {
        const char* nome;
        const char* inicio;
        const char* fim;
        bool vale;
    } casos[] = {
        {"fim ontem", "NULL", "TIMESTAMP '2026-03-09 23:59:59'", false},
        {"hoje a hoje", "TIMESTAMP '2026-03-10 23:00:00'", "TIMESTAMP '2026-03-10 00:00:00'", true},
        {"começa amanhã", "TIMESTAMP '2026-03-11 00:00:00'", "NULL", false},
        {"sem datas", "NULL", "NULL", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.parametro_imp_ent_icms"_s);
        icms(7, "2", "1", "501", c.inicio, c.fim);
        const TRetornaRegra r = regraICMS();
        EXPECT_EQ(r.size(), c.vale ? 28 : 1);
        EXPECT_EQ(id(r), c.vale ? 7 : 0);
    }
    // Two valid rules at one level: the lowest id.
    exec(u"DELETE FROM korva_fis.parametro_imp_ent_icms"_s);
    // Written as 31, 30, 32, so the expected rule is neither the first nor the last row inserted.
    icms(31, "2", "1", "501");
    icms(30, "2", "1", "501");
    icms(32, "2", "1", "501");
    EXPECT_EQ(id(regraICMS()), 30);
    // No rule at all: exactly one element, 0.
    EXPECT_EQ(RetornaRegraICMS(kCategoria, u"MG"_s, u"PR"_s, 2, 1, 501, kEntrada), TRetornaRegra{0});
}

// The ids do not follow the levels: taking the lowest id would fail once 40 is added, and taking
// the highest would fail once 20 is added.
TEST_F(RegraImpostoEntradaTest, NiveisDoIPI)
{
    // Classification 501, entity 9001.
    const int preparadas = session().preparedStatements();
    ipi(30, "NULL", "9001"); // level 3: classification unset, any entity
    EXPECT_EQ(id(RetornaRegraIPI(kCategoria, 501, 9001, kEntrada)), 30);
    ipi(20, "501", "9002"); // level 2: another entity's rule, accepted
    EXPECT_EQ(id(RetornaRegraIPI(kCategoria, 501, 9001, kEntrada)), 20);
    ipi(40, "501", "9001"); // level 1
    const TRetornaRegra r = RetornaRegraIPI(kCategoria, 501, 9001, kEntrada);
    ASSERT_EQ(r.size(), 14);
    EXPECT_EQ(id(r), 40);
    EXPECT_EQ(r[5].toString(), u"00"_s);
    EXPECT_EQ(r[6].toDouble(), 5.0);
    EXPECT_EQ(RetornaRegraIPI(3102, 501, 9001, kEntrada), TRetornaRegra{0});
    // Every IPI lookup ran the one statement the session prepared once.
    EXPECT_EQ(session().preparedStatements(), preparadas + 1);
}

TEST_F(RegraImpostoEntradaTest, NiveisDoPISCOFINS)
{
    // Classification 501, framing 1, entity 9001; each level in turn.
    piscofins(50, "NULL", "3", "9002"); // level 5
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 9001, kEntrada)), 50);
    // Framing 3 and entity 9002 both differ from the arguments, so this level compares neither and
    // goes by the classification alone.
    piscofins(45, "501", "3", "9002"); // level 4
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 9001, kEntrada)), 45);
    // A matching entity with an open framing beats rule 45 but loses to rule 25 below, so the
    // framing weighs more than the entity.
    piscofins(35, "501", "0", "9001"); // level 3
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 9001, kEntrada)), 35);
    piscofins(25, "501", "1", "NULL"); // level 2
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 9001, kEntrada)), 25);
    piscofins(15, "501", "1", "9001"); // level 1
    const TRetornaRegra r = RetornaRegraPISCOFINS(kCategoria, 501, 1, 9001, kEntrada);
    ASSERT_EQ(r.size(), 19);
    EXPECT_EQ(id(r), 15);
    EXPECT_EQ(r[9].toDouble(), 1.65);
    EXPECT_EQ(r[10].toDouble(), 7.6);
    // Entity 0: level 1 takes a rule whose entity is null or 0.
    piscofins(12, "501", "1", "0");
    // Rules 12 (entity 0) and 25 (entity null) both fit here and the lower id wins; rule 15 names
    // entity 9001 and does not fit.
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 0, kEntrada)), 12);
    exec(u"DELETE FROM korva_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 12"_s);
    EXPECT_EQ(id(RetornaRegraPISCOFINS(kCategoria, 501, 1, 0, kEntrada)), 25);
}

// In PostgreSQL a failed statement blocks the rest of its transaction until something is rolled
// back. The second log row and the commit can therefore succeed only if the lookup confines its
// own failure.
TEST_F(RegraImpostoEntradaTest, FalhaDentroDaTransacaoDaZeroESalvaOResto)
{
    // This rule would match if the table could be read, so a 0 below comes from the failure and
    // not from a missing rule.
    icms(7, "2", "1", "501");
    ownerExec(u"ALTER TABLE korva_fis.parametro_imp_ent_icms RENAME TO parametro_imp_ent_icms_fora"_s);
    const int antes = scalar(u"SELECT count(*) FROM korva.log_korva"_s).toInt();
    session().startTransaction();
    session().exec(u"INSERT INTO korva.log_korva (usuario, data, form, action) VALUES"
                   " (upper(session_user), korva.sysdate(), 'T', 'antes')"_s);
    const TRetornaRegra r = regraICMS();
    session().exec(u"INSERT INTO korva.log_korva (usuario, data, form, action) VALUES"
                   " (upper(session_user), korva.sysdate(), 'T', 'depois')"_s);
    session().commit();
    ownerExec(u"ALTER TABLE korva_fis.parametro_imp_ent_icms_fora RENAME TO parametro_imp_ent_icms"_s);
    EXPECT_EQ(r, TRetornaRegra{0});
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.log_korva"_s).toInt(), antes + 2);
    // Outside a transaction the same failure gives 0 too.
    ownerExec(u"ALTER TABLE korva_fis.parametro_imp_ent_icms RENAME TO parametro_imp_ent_icms_fora"_s);
    const TRetornaRegra fora = regraICMS();
    ownerExec(u"ALTER TABLE korva_fis.parametro_imp_ent_icms_fora RENAME TO parametro_imp_ent_icms"_s);
    EXPECT_EQ(fora, TRetornaRegra{0});
    EXPECT_EQ(id(regraICMS()), 7);
}

// The cases build on each other: the first deletes the configuration row, the second inserts one,
// the next two update it and the last keeps it as it is. Their order has to stay.
TEST_F(RegraImpostoEntradaTest, ChaveDoImpostoAutomatico)
{
    struct Caso {
        const char* nome;
        const char* configuracao; // SQL that leaves the configuration so
        QDateTime entrada;
        bool utiliza;
        bool inicioNulo; // RetornaInicio gives Null (no row)
        bool aplica;
    } casos[] = {
        {"sem linha", "DELETE FROM korva.config_korva", kEntrada, false, true, false},
        {"início nulo", "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)", kEntrada, false, false, false},
        {"10 de março às 8h", "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-03-10 00:00:00'",
         kEntrada, true, false, true},
        {"9 de março às 23h59", "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-03-10 12:00:00'",
         QDateTime(QDate(2026, 3, 9), QTime(23, 59)), true, false, false},
        {"data de entrada vazia", "SELECT 1", QDateTime(), true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString::fromUtf8(c.configuracao));
        const bool utiliza = UtilizaImpostoEntradaAutomatico();
        const QVariant inicio = RetornaInicioImpostoEntradaAuto();
        EXPECT_EQ(utiliza, c.utiliza);
        EXPECT_EQ(inicio.isNull(), c.inicioNulo);
        // A row without a start date is not reported as Null: it gives the date 1899-12-30, and
        // the switch stays off.
        if (!c.inicioNulo && !c.utiliza) {
            EXPECT_EQ(inicio.toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        }
        // The decision compares days as well: an entry on the 9th at 23:59 is before a start on
        // the 10th, and an empty entry date never applies the rules even with the switch on.
        const DecisaoImpostoEntrada d = DecideImpostoEntradaAutomatico(utiliza, inicio, c.entrada);
        EXPECT_EQ(d.vImpostoEntradaAutomatico, c.aplica);
        EXPECT_EQ(d.btnVisualizaRegrasImpostosVisivel, c.aplica);
    }
}

} // namespace korva::regra_imposto_teste
