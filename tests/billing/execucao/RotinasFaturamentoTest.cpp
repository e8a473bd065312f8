/*
 * Runs the database's invoicing routines against a live test database and reads the stored rows
 * back as text to compare with literal strings. SetUp gives a test its own company and a scenario
 * object; the test builds load lists, orders and items through c(), calls a routine through
 * fatura() or its own SELECT, then queries the tables with q() or scalar(). Tests of locking keep
 * a transaction open on the fixture's session while a second connection runs the rival statement,
 * so what is created before startTransaction() and where commit() stands decide what the rival
 * sees. Expected texts depend on kDia, on the scenario's order numbers and on the order of the
 * calls.
 */
#include "core/DuplicataSql.h"
#include "db/DbError.h"
#include "db/Params.h"
#include "db/Session.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace korva;
using korva::db::DbError;

namespace {

// The default invoice date of fatura(). Several statements and expected texts below spell the same
// day out as '2026-12-16' or 16/12/2026, so changing it here means changing them too.
const QDate kDia(2026, 12, 16);

// Writes a key as plain digits for use inside SQL. QString::number's default format keeps six
// significant digits and would turn 1234567 into 1.23457e+06.
QString t(double v) { return QString::number(v, 'f', 0); }

// Each test works in a company of its own, so numbers of one test never meet
// another's in the suite's database.
class RotinasFaturamentoTest : public test::DbTest {
protected:
    // The base set-up comes first because the scenario is built on session(), and the scenario
    // must exist before c() dereferences it.
    void SetUp() override
    {
        DbTest::SetUp();
        // Static, so it goes on counting through the tests of one process: the first test gets
        // company 101 and the scenario number 100000, the second 102 and 200000.
        static int n = 0;
        ++n;
        m_empresa = 100 + n;
        m_cenario = std::make_unique<test::CenarioFaturamento>(session(), n * 100000.0);
        c().empresa(m_empresa);
    }

    test::CenarioFaturamento& c() { return *m_cenario; }
    double empresa() const { return m_empresa; }

    void fatura(double romaneio, const QDate& data = kDia) { c().fatura(romaneio, data); }

    // Puts the key into the statement by text replacement, on a copy since sql is const. It hits
    // every ":k" in the text, even inside a longer name or a cast such as "::korva...", so a
    // statement given to q() must have that sequence nowhere but at the key.
    QString q(const QString& sql, double chave)
    {
        return scalar(QString(sql).replace(QStringLiteral(":k"), QString::number(chave, 'f', 0)));
    }

    // Numbers of the company's invoices of a load list, in key order.
    QStringList numeros(double romaneio)
    {
        // string_agg over no rows is NULL, which arrives here as an empty text; SkipEmptyParts
        // turns that into an empty list instead of a list holding one empty string. Ordering by
        // the key shows the numbers in the order the invoices were made.
        return q(QStringLiteral("SELECT string_agg(nota_saida::text, ',' ORDER BY sequencial_nota_saida) "
                                "FROM korva_mat.nota_saida WHERE sequencial_romaneio = :k"),
                 romaneio)
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // A load list of one approved order with one item, ready to invoice.
    double romaneioSimples(double categoria)
    {
        // The empty condition list means the order has no instalment plan; the item is worth 1 x
        // 10.
        const double r = c().romaneio(empresa());
        c().item(c().pedido(empresa(), r, categoria, {}), 1, 10);
        return r;
    }

    // Two load lists of one series; the first invoiced in a transaction left open.
    std::pair<double, double> doisRomaneiosOPrimeiroNumerado()
    {
        // Both load lists are made before the transaction starts. A rollback therefore undoes the
        // invoicing alone, and a second connection can see r2 while r1's run is still uncommitted.
        // The caller has to end the transaction with commit() or rollback().
        const double cat = c().categoria();
        const double r1 = romaneioSimples(cat);
        const double r2 = romaneioSimples(cat);
        session().startTransaction();
        fatura(r1);
        return {r1, r2};
    }

    std::unique_ptr<test::CenarioFaturamento> m_cenario;
    double m_empresa = 0;
};

TEST_F(RotinasFaturamentoTest, InvoicesEachApprovedOrderOfTheLoadListAndItsChild)
{
    // The two categories share the species and differ in the series, which is what separates their
    // numbering: orders of cat go on from 41, those of outraSerie from 500.
    const double cat = c().categoria(QStringLiteral("NFE"), QStringLiteral("1"));
    const double outraSerie = c().categoria(QStringLiteral("NFE"), QStringLiteral("2"));
    const double trinta = c().condicao({30, 60});
    // Earlier invoices: the series' highest is 41; another series' numbers do not count.
    c().insere(QStringLiteral("korva_mat.nota_saida"), {{QStringLiteral("sequencial_nota_saida"), c().novaChave()},
                                                        {QStringLiteral("codigo_empresa"), empresa()},
                                                        {QStringLiteral("especie"), QStringLiteral("NFE")},
                                                        {QStringLiteral("serie"), QStringLiteral("1")},
                                                        {QStringLiteral("nota_saida"), 41}});
    c().insere(QStringLiteral("korva_mat.nota_saida"), {{QStringLiteral("sequencial_nota_saida"), c().novaChave()},
                                                        {QStringLiteral("codigo_empresa"), empresa()},
                                                        {QStringLiteral("especie"), QStringLiteral("NFE")},
                                                        {QStringLiteral("serie"), QStringLiteral("2")},
                                                        {QStringLiteral("nota_saida"), 500}});

    const double mestre = c().romaneio(empresa());
    const double filho = c().romaneio(empresa(), mestre);
    const double p1 = c().pedido(empresa(), mestre, cat, trinta);
    // Arguments after the order are quantity, unit value and weight. With the next item the order
    // comes to 3 x 10.01 + 1 x 5 = 35.03, an amount that does not halve to whole cents.
    const double i1 = c().item(p1, 3, 10.01, 30);
    c().item(p1, 1, 5, 10);
    // The two lots, 2 and 1, make up the item's quantity of 3; the invoice item has to take both
    // over.
    c().lote(i1, QStringLiteral("L1"), 2, 20);
    c().lote(i1, QStringLiteral("L2"), 1, 10);
    const double p2 = c().pedido(empresa(), mestre, cat, {});
    c().item(p2, 2, 7.5, 20);
    // Situation 'E' instead of the approved 'A': the run has to pass this order by although it
    // hangs on the same load list as p1 and p2.
    const double pendente = c().pedido(empresa(), mestre, cat, {}, {{QStringLiteral("situacao"), QStringLiteral("E")}});
    c().item(pendente, 1, 1);
    const double p3 = c().pedido(empresa(), filho, outraSerie, trinta);
    c().item(p3, 4, 2.5, 40);

    // Both runs share one transaction, so the numbers drawn by the first are uncommitted but
    // already visible to the second.
    session().startTransaction();
    fatura(mestre);
    fatura(filho);
    session().commit();

    // Two approved orders of series 1 follow 41 as 42 and 43. The 500 of series 2 has no bearing
    // on them and is followed by 501 for the child's order.
    EXPECT_EQ(numeros(mestre), (QStringList{QStringLiteral("42"), QStringLiteral("43")}));
    EXPECT_EQ(numeros(filho), QStringList{QStringLiteral("501")});

    struct Nota {
        double pedido, romaneio, total;
        int itens, lotes;
        QString titulos;  // number:value:days after the date
    };
    // A title number is the order's number, here the order's key plus 50000, then a dash and the
    // instalment. For key 100007 the first title would be 150007-1.
    const auto ped = [](double p) { return QString::number(p + 50000, 'f', 0); };
    // 35.03 in two parts is 17.515, cut to 17.51, and the last title takes the rest, 17.52. The
    // order without a condition gets a single title due on the invoice date itself, hence 15.00
    // and 0 days.
    const Nota notas[] = {
        {p1, mestre, 35.03, 2, 2, ped(p1) + "-1:17.51:30," + ped(p1) + "-2:17.52:60"},
        {p2, mestre, 15.00, 1, 0, ped(p2) + "-1:15.00:0"},
        {p3, filho, 10.00, 1, 0, ped(p3) + "-1:5.00:30," + ped(p3) + "-2:5.00:60"},
    };
    for (const Nota& n : notas) {
        SCOPED_TRACE(n.pedido);
        const QString nota = q(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida "
                                              "WHERE sequencial_pedido = :k"),
                               n.pedido);
        // Stops the test here because an empty text would become key 0 and the queries below would
        // then compare results of no invoice.
        ASSERT_FALSE(nota.isEmpty());
        const double k = nota.toDouble();
        // concat_ws leaves NULLs out together with their separator, so a column that was not
        // filled shortens the text and fails the comparison.
        EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', origem, situacao, to_char(data_saida, 'DD/MM/YYYY'), "
                                   "to_char(data_emissao, 'DD/MM/YYYY'), sequencial_romaneio, valor_total, especie) "
                                   "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :k"),
                    k),
                  QStringLiteral("A|G|16/12/2026|16/12/2026|%1|%2|NFE")
                      .arg(QString::number(n.romaneio, 'f', 0), QString::number(n.total, 'f', 2)));
        // The inner join also proves the link: an invoice without its electronic counterpart gives
        // no row, and so an empty text.
        EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', nf.situacao, nf.forma_emissao) FROM korva_mat.nota_saida n "
                                   "JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
                                   "WHERE n.sequencial_nota_saida = :k"),
                    k),
                  QStringLiteral("D|1"));
        EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = :k"), k)
                      .toInt(),
                  n.itens);
        EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.item_saida_produto_lote l "
                                   "JOIN korva_mat.item_saida_produto i USING (sequencial_item_saida_produto) "
                                   "WHERE i.sequencial_nota_saida = :k"),
                    k)
                      .toInt(),
                  n.lotes);
        // Subtracting two dates gives a whole number of days in PostgreSQL, which is the third
        // part of a title's text. The casts name pg_catalog so the search path has no say in which
        // type is meant. q() fills in just the invoice key, so the order key goes in beforehand
        // through the n_pedido marker.
        EXPECT_EQ(q(QStringLiteral("SELECT string_agg(concat(t.numero_titulo, ':', t.valor, ':', "
                                   "t.data_vencimento::pg_catalog.date - '2026-12-16'::pg_catalog.date), ',' "
                                   "ORDER BY t.numero_titulo) "
                                   "FROM korva_fin.relacionamento_titulo_receber r "
                                   "JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber) "
                                   "WHERE r.sequencial_nota_saida = :k AND r.titulo_adiantamento = 0 "
                                   "AND t.valor_icmsst_antecipado = 0 AND r.sequencial_pedido = n_pedido"
                                   ).replace(QStringLiteral("n_pedido"), QString::number(n.pedido, 'f', 0)),
                    k),
                  n.titulos);
        // The run moves an order from 'A' to 'F' once it has an invoice, and that is what keeps a
        // later run from taking it again.
        EXPECT_EQ(q(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = :k"), n.pedido),
                  QStringLiteral("F"));
    }
    // The pending order stays as it was; quantities to invoice are kept.
    EXPECT_EQ(q(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = :k"), pendente),
              QStringLiteral("E"));
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_pedido = :k"), pendente),
              QStringLiteral("0"));
    EXPECT_EQ(q(QStringLiteral("SELECT quantidade_faturar FROM korva_ven.item_pedido WHERE sequencial_item_pedido = :k"), i1),
              QStringLiteral("3.000"));

    // A second call finds nothing approved left.
    fatura(mestre);
    // p1 and p2 now stand at 'F' and the pending order at 'E', so the repeated call adds no third
    // invoice.
    EXPECT_EQ(numeros(mestre).size(), 2);
}

// Each instalment is due its own days after the invoice: the titles, the
// order's due dates and a duplicate of an invoice without titles agree.
TEST_F(RotinasFaturamentoTest, EachInstalmentIsDueItsOwnDaysAfterTheInvoice)
{
    const double cond = c().condicao({30, 60, 90});
    const double r = c().romaneio(empresa());
    const double p = c().pedido(empresa(), r, c().categoria(), cond);
    c().item(p, 3, 100);
    fatura(r, QDate(2026, 12, 1));
    // The days are counted from the invoice date, not in calendar months: 1 December plus 30, 60
    // and 90 days gives these dates, while month steps would give the first of January, February
    // and March.
    const QString datas = QStringLiteral("31/12/2026 - 30/01/2027 - 01/03/2027");
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ' - ' "
                               "ORDER BY t.numero_titulo) FROM korva_fin.relacionamento_titulo_receber rt "
                               "JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber) "
                               "WHERE rt.sequencial_pedido = :k"),
                p),
              datas);
    // Given the date, the condition and the company, the routine works the dates out by itself and
    // must return them in the same joined format as the query above.
    EXPECT_EQ(scalar(QStringLiteral("SELECT korva_ven.pkg_pedido__vencimento_titulos('2026-12-01', %1, %2)")
                         .arg(t(cond), t(empresa()))),
              datas);
    // Without its titles the invoice's duplicates take the same dates.
    exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = %1").arg(t(p)));
    // The two-argument arg() fills both markers in one pass, so a percent sign inside the embedded
    // query text would not be taken for a marker. The links to the titles were deleted just
    // before, which makes this query compute the dates from the payment condition.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(to_char(d.data_vencimento, 'DD/MM/YYYY'), ' - ' "
                                    "ORDER BY d.data_vencimento) FROM (%1) d WHERE d.sequencial_nota_saida IN "
                                    "(SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %2)")
                         .arg(duplicata_sql::duplicataSemTitulo(), t(p))),
              datas);
}

// The run's titles carry what the title and settlement screens read of them:
// the order's agent and collection species with the species' bank, title
// species and commitment, the company's currency, origin 'F', the first due
// date; a bank-collection species its fine and daily interest as the title
// screens compute them (rates 10 and 2 on 1.000,00), any other none.
TEST_F(RotinasFaturamentoTest, TheRunsTitlesCarryTheSpeciesCommitmentFineAndInterest)
{
    // The key especie serves twice, for the title species and for the collection species, so the
    // expected text below shows it in two places.
    const double agente = c().novaChave(), especie = c().novaChave(), empenho = c().novaChave();
    // The bank and the currency index have fixed codes that another test may have inserted
    // already, hence ON CONFLICT DO NOTHING. The other rows use new keys and cannot clash that
    // way.
    exec(QStringLiteral("INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (%1, 'Agente');"
                        "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                        " VALUES (%2, 'DM', 'Duplicata');"
                        "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (%3, 'Vendas');"
                        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco') ON CONFLICT DO NOTHING;"
                        "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;"
                        "UPDATE korva_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = %4;"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                        " multa, percentual_mora_diaria, sequencial_especie_titulo, codigo_empenho)"
                        " VALUES (%2, 'Boleto', 'CO', 237, 10, 2, %2, %3)")
             .arg(t(agente), t(especie), t(empenho), t(empresa())));
    // The methods are set with an UPDATE further down, which would change nothing in an empty
    // table, so a row is ensured first.
    if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
    struct Caso {
        const char* tipo;
        // Written as SQL text with its own quotes, so that the same marker can take either a
        // string or the keyword NULL.
        const char* mora; // CALCULO_MORA, CALCULO_MULTA
        const char* multa;
        // The title is worth 10 x 100 = 1000.00, with rates 10 and 2. METODO_C for the fine also
        // stores its amount, 10 % = 100.00; otherwise there is none, shown as "-". For the
        // interest METODO_C stores the rate, 2, while NULL stores the daily amount, 2 % of 1000.00
        // = 20. The lower-case spelling counts the same. With species type CA both are zero.
        const char* esperado; // multa|valor_multa|mora_diaria
    } casos[] = {
        {"CO", "'METODO_C'", "NULL", "10.0000|-|2.0000"},
        {"CO", "'metodo_c'", "'METODO_C'", "10.0000|100.00|2.0000"},
        {"CO", "NULL", "'METODO_A'", "10.0000|-|20.0000"},
        {"CA", "NULL", "NULL", "0.0000|-|0.0000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(k.tipo), QLatin1String(k.mora), QLatin1String(k.multa))
                         .toStdString());
        // The settings row carries no company, so these values reach beyond this test's company; a
        // test that depends on them has to set them itself.
        exec(QStringLiteral("UPDATE korva.config_korva SET calculo_mora = %1, calculo_multa = %2;"
                            "UPDATE korva_fin.especie_cobranca SET tipo = '%3' WHERE id_especie_cobranca = %4")
                 .arg(QLatin1String(k.mora), QLatin1String(k.multa), QLatin1String(k.tipo), t(especie)));
        // A new load list and order for each case, because the previous one is already invoiced
        // and a run would find nothing in it.
        const double r = c().romaneio(empresa());
        const double p = c().pedido(empresa(), r, c().categoria(), c().condicao({30}),
                                    {{QStringLiteral("id_especie_cobranca"), especie},
                                     {QStringLiteral("codigo_representante"), agente}});
        c().item(p, 10, 100);
        fatura(r, QDate(2026, 12, 1));
        // valor_multa may be NULL, and concat_ws would drop it without a trace; coalesce puts a
        // "-" in its place so the fields keep their positions. With one instalment of 30 days the
        // original and the current due date are both 31/12/2026.
        EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', t.codigo_representante, t.id_especie_cobranca, t.codigo_banco,"
                                   " t.sequencial_especie_titulo, t.codigo_especie, t.codigo_empenho, t.codigo_indice,"
                                   " t.origem, to_char(t.data_vencimento_original, 'DD/MM/YYYY'),"
                                   " to_char(t.data_vencimento, 'DD/MM/YYYY'), t.valor, t.multa,"
                                   " coalesce(t.valor_multa::text, '-'), t.mora_diaria)"
                                   " FROM korva_fin.relacionamento_titulo_receber rt"
                                   " JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber)"
                                   " WHERE rt.sequencial_pedido = :k"),
                    p),
                  QStringLiteral("%1|%2|237|%2|DM|%3|1|F|31/12/2026|31/12/2026|1000.00|%4")
                      .arg(t(agente), t(especie), t(empenho), QLatin1String(k.esperado)));
    }
}

// A fine fixed as an amount (METODO_C) on a large title: the run stores the
// rate and the amount apart (50.000,00 at 2 % is 1.000,00, beyond MULTA's
// numeric(7,4)), and the settlement charges the amount once, whatever the
// rate would give on what is open.
TEST_F(RotinasFaturamentoTest, AFineFixedAsAnAmountFitsAndIsChargedOnce)
{
    const double especie = c().novaChave();
    exec(QStringLiteral("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                        " VALUES (%1, 'DM', 'Duplicata');"
                        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco') ON CONFLICT DO NOTHING;"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                        " multa, percentual_mora_diaria, sequencial_especie_titulo)"
                        " VALUES (%1, 'Boleto', 'CO', 237, 2, 0, %1)")
             .arg(t(especie)));
    if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
    // Both methods are set, the interest to NULL, so that values left by another test do not
    // decide the result.
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_multa = 'METODO_C', calculo_mora = NULL"));
    const double r = c().romaneio(empresa());
    const double p = c().pedido(empresa(), r, c().categoria(), c().condicao({30}),
                                {{QStringLiteral("id_especie_cobranca"), especie}});
    // 10 x 5000 = 50000.00, chosen so that the fine of 2 % is 1000.00. A numeric(7,4) column ends
    // at 999.9999 and could not hold it.
    c().item(p, 10, 5000);
    fatura(r, QDate(2026, 12, 1));
    const QString titulo = q(QStringLiteral("SELECT t.sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber rt"
                                            " JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber)"
                                            " WHERE rt.sequencial_pedido = :k"),
                             p);
    // The key goes into the statements below as text; an empty one would make them invalid SQL, so
    // the test ends here instead.
    ASSERT_FALSE(titulo.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', valor, multa, valor_multa) FROM korva_fin.titulo_receber"
                                    " WHERE sequencial_titulo_receber = %1")
                         .arg(titulo)),
              QStringLiteral("50000.00|2.0000|1000.00"));
    // The title is due on 31/12/2026. The due date itself still counts as on time, the next day
    // brings the full amount, and further delay does not raise it.
    struct Caso {
        const char* nome;
        const char* dia;
        const char* multa;
    } casos[] = {
        {"on the due date", "2026-12-31", "0"},
        {"a day late", "2027-01-01", "1000.00"},
        {"a month late: still once", "2027-02-01", "1000.00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(scalar(QStringLiteral("SELECT korva_fin.pkg_titulo_receber__valor_multa(%1, TIMESTAMP '%2')")
                             .arg(titulo, QLatin1String(k.dia))),
                  QLatin1String(k.multa));
    }
    // A part received late with its additions: the fine is not charged again.
    exec(QStringLiteral("INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura,"
                        " sequencial_titulo_receber, data, valor_bruto, acrescimo1, acrescimo2)"
                        " VALUES (%1, %2, DATE '2027-01-05', 10000, 1000, 0)")
             .arg(t(c().novaChave()), titulo));
    // 10000 of the 50000 has been received together with 1000 of additions. At 2 % the open 40000
    // would give 800, but since the fixed fine has been charged the result has to be 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT korva_fin.pkg_titulo_receber__valor_multa(%1, TIMESTAMP '2027-01-10')")
                         .arg(titulo)),
              QStringLiteral("0"));
}

// An invoice split into its instalments: each the share cut at the cent, the
// last the rest, so that the titles add up to the invoice and none is negative.
TEST_F(RotinasFaturamentoTest, TheTitlesOfAnInvoiceAddUpToItsValue)
{
    // Cutting instead of rounding is what keeps the last title from going negative. 0.05 in 7
    // parts is 0.007: cut, six titles of 0.00 leave 0.05, whereas rounded up to 0.01 they would
    // take 0.06 and leave -0.01. Likewise 1000 / 7 is cut to 142.85, six of them make 857.10, and
    // the last gets 142.90.
    struct Caso {
        double valor;
        int parcelas;
        const char* titulos;
    } casos[] = {
        {100.00, 3, "33.33 33.33 33.34"},
        {0.01, 2, "0.00 0.01"},
        {1000.00, 7, "142.85 142.85 142.85 142.85 142.85 142.85 142.90"},
        {0.05, 7, "0.00 0.00 0.00 0.00 0.00 0.00 0.05"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulos);
        const double r = c().romaneio(empresa());
        // The parentheses matter: they build a vector of parcelas elements, each 30 days. Braces
        // would make a vector of the two numbers themselves.
        const double p = c().pedido(empresa(), r, c().categoria(), c().condicao(std::vector<int>(caso.parcelas, 30)));
        c().item(p, 1, caso.valor);
        fatura(r);
        // The titles share one due date, so the number gives the order. It sorts as text, which
        // holds up to nine instalments; "-10" would come before "-2".
        EXPECT_EQ(q(QStringLiteral("SELECT string_agg(t.valor::text, ' ' ORDER BY t.numero_titulo) "
                                   "FROM korva_fin.relacionamento_titulo_receber rt "
                                   "JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber) "
                                   "WHERE rt.sequencial_pedido = :k"),
                    p),
                  QString::fromLatin1(caso.titulos));
    }
}

TEST_F(RotinasFaturamentoTest, WithoutDateTheCompanysInvoicingDateIsUsed)
{
    const double r = romaneioSimples(c().categoria());
    // Sets the server date the routine works with. The time of 15:30 is there on purpose, to show
    // that it does not reach the invoice.
    exec(QStringLiteral("SET korva.data_servidor = '2026-12-20 15:30:00'"));
    db::Params p;
    p.add(QStringLiteral("r")).setValue(r);
    // Calls the routine with the load list alone, unlike the other runs here, which pass a date;
    // the routine then has to find the date by itself.
    session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(:r)"), p);
    EXPECT_EQ(q(QStringLiteral("SELECT to_char(data_saida, 'DD/MM/YYYY HH24:MI') FROM korva_mat.nota_saida "
                               "WHERE sequencial_romaneio = :k"),
                r),
              QStringLiteral("20/12/2026 00:00"));
}

TEST_F(RotinasFaturamentoTest, ARolledBackRunLeavesNoGap)
{
    const auto [r1, r2] = doisRomaneiosOPrimeiroNumerado();
    // Read inside the open transaction, so the uncommitted number is visible; the company is new
    // and its first invoice is number 1.
    EXPECT_EQ(numeros(r1), QStringList{QStringLiteral("1")});
    session().rollback();
    EXPECT_TRUE(numeros(r1).isEmpty());
    // The rollback has to bring back the order's situation along with removing the invoice, or the
    // next run would not find the order.
    EXPECT_EQ(q(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_romaneio = :k"), r1),
              QStringLiteral("A"));

    // The next runs take the number the failed one had, then the next.
    session().startTransaction();
    // r2 goes first so that it takes the number r1 held before the rollback. A PostgreSQL sequence
    // would not pass this test, since its values are not returned on rollback.
    fatura(r2);
    fatura(r1);
    session().commit();
    EXPECT_EQ(numeros(r2), QStringList{QStringLiteral("1")});
    EXPECT_EQ(numeros(r1), QStringList{QStringLiteral("2")});
}

TEST_F(RotinasFaturamentoTest, TwoConnectionsNumberOneAfterTheOther)
{
    const auto [r1, r2] = doisRomaneiosOPrimeiroNumerado();

    // The second workstation waits for the company's numbering lock.
    test::ConnPtr outra = database().connect2();
    const QByteArray sql = QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(%1, DATE '2026-12-16')")
                               .arg(QString::number(r2, 'f', 0))
                               .toUtf8();
    // Sends without waiting. The rival blocks until this same thread commits, so a call that
    // waited for its result here would not come back to do it.
    ASSERT_EQ(PQsendQuery(outra.get(), sql.constData()), 1);
    bool esperando = false;
    // Polls for up to 100 x 50 ms, five seconds, until the rival is seen waiting. pg_locks shows
    // the current state and not the transaction's snapshot, so polling inside the open transaction
    // works. The count must be exactly one, so another advisory waiter on the server would disturb
    // it.
    for (int i = 0; i < 100 && !esperando; ++i) {
        esperando = scalar(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_locks "
                                          "WHERE locktype = 'advisory' AND NOT granted")) == QLatin1String("1");
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // EXPECT and not ASSERT: on failure the commit below still runs and lets the other connection
    // go on.
    EXPECT_TRUE(esperando);
    session().commit();

    // Blocks until the rival's statement ends, which the commit above makes possible.
    PGresult* res = PQgetResult(outra.get());
    EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK) << PQresultErrorMessage(res);
    PQclear(res);
    // libpq considers a query finished once PQgetResult returns null, so the remaining results are
    // read and freed.
    while ((res = PQgetResult(outra.get())))
        PQclear(res);
    EXPECT_EQ(numeros(r1), QStringList{QStringLiteral("1")});
    // Number 2 shows that the rival read the highest number after the lock was granted and not
    // before it waited; otherwise it would have drawn 1 as well.
    EXPECT_EQ(numeros(r2), QStringList{QStringLiteral("2")});
}

// Every road that hands out an NF-e number of a company's series (the run,
// a manual invoice, an inbound invoice the firm issues: a return) takes the
// one numbering lock and the one counter: whichever comes second waits for
// the first's commit and takes the next number, whatever the species'
// spelling; a number stored twice across the tables is refused.
TEST_F(RotinasFaturamentoTest, EveryRoadOfAnNfeNumberWaitsForTheOtherAndTakesTheNext)
{
    // A category with imprime_nota = 1 marks an inbound invoice that the firm itself issues, which
    // makes it take its number from the same counter as the outbound ones.
    const double categoriaEntrada = c().novaChave();
    exec(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, imprime_nota)"
                        " VALUES (%1, 'Devolução própria', 1)")
             .arg(t(categoriaEntrada)));
    // Spelled 'NFe' on purpose: the two other roads store 'NFE', and the numbering must treat them
    // as one species.
    const double categoria = c().categoria(QStringLiteral("NFe"), QStringLiteral("1"));
    // Each road's statement on a connection, with the key of what it stores.
    struct Via {
        const char* nome;
        std::function<QString(double)> sql;
        QString numero; // what it took, by the key
    };
    const QString e = t(empresa());
    const Via execucao{"invoicing run",
                     [&](double romaneio) {
                         return QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(%1, DATE '2026-12-16')")
                             .arg(t(romaneio));
                     },
                     QStringLiteral("SELECT max(nota_saida) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1")};
    const Via devolucao{"inbound return",
                        [&](double chave) {
                            // Lock first, then draw and store the number. Sent as one string
                            // through PQsendQuery, the two statements form a single implicit
                            // transaction, so the lock still stands when the insert runs.
                            return QStringLiteral("SELECT korva_mat.trava_numeracao_nota_saida(%1);"
                                                  " INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada,"
                                                  " nota_entrada, codigo_empresa, situacao, origem, sequencial_categoria,"
                                                  " serie, especie) VALUES (%2, korva_mat.gerar_numero_nfe(%1, 'DS'),"
                                                  " %1, 'A', 'D', %3, '1', 'NFE')")
                                .arg(e, t(chave), t(categoriaEntrada));
                        },
                        QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada"
                                       " WHERE sequencial_nota_entrada = %1")};
    const Via avulsa{"manual invoice",
                     [&](double chave) {
                         // The same two steps as for the inbound return, but into the outbound
                         // table; lock and counter are per company, so both get the same argument.
                         return QStringLiteral("SELECT korva_mat.trava_numeracao_nota_saida(%1);"
                                               " INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa,"
                                               " nota_saida, especie, serie, situacao)"
                                               " VALUES (%2, %1, korva_mat.gerar_numero_nfe(%1, 'NS'), 'NFE', '1', 'G')")
                             .arg(e, t(chave));
                     },
                     QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")};
    // The order within a pair matters: the first holds the lock, the second waits. The run meets
    // the inbound return in both roles and also meets another run.
    const std::pair<const Via*, const Via*> pares[] = {
        {&devolucao, &execucao}, {&execucao, &devolucao}, {&avulsa, &execucao}, {&devolucao, &avulsa}, {&execucao, &execucao},
    };
    // A key for each road's run: a load list ready to invoice, else a new key.
    const auto chave = [&](const Via* v) {
        // Compared by address, so the pairs must point at the variables above and not at copies of
        // them.
        if (v != &execucao)
            return c().novaChave();
        const double r = c().romaneio(empresa());
        c().item(c().pedido(empresa(), r, categoria, {}), 1, 10);
        return r;
    };
    // Asking for the number does not use it up: the first road of the first pair is expected to
    // take this very value. A number counts as taken once an invoice with it is stored.
    int esperado = scalar(QStringLiteral("SELECT korva_mat.gerar_numero_nfe(%1, 'NS')").arg(e)).toInt();
    for (const auto& [primeira, segunda] : pares) {
        SCOPED_TRACE(std::string(primeira->nome) + " then " + segunda->nome);
        // Both keys, and with them the load lists of the runs, are made before the transaction
        // starts; otherwise the second connection could not see its load list.
        const double k1 = chave(primeira), k2 = chave(segunda);
        session().startTransaction();
        if (primeira == &execucao)
            fatura(k1);
        else
            exec(primeira->sql(k1));
        // The run as the other workstation's user; the stores as the data's loader.
        test::ConnPtr outra = segunda == &execucao ? database().connect2() : database().connectOwner();
        // The byte array is a temporary that lives to the end of this expression, which is enough,
        // as PQsendQuery no longer needs the text when it returns.
        ASSERT_EQ(PQsendQuery(outra.get(), segunda->sql(k2).toUtf8().constData()), 1);
        bool esperando = false;
        for (int i = 0; i < 100 && !esperando; ++i) {
            esperando = scalar(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_locks "
                                              "WHERE locktype = 'advisory' AND NOT granted")) == QLatin1String("1");
            if (!esperando)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(esperando);
        session().commit();
        // A run gives one result, the other roads one for each of their two statements with
        // different success codes, so the check is for an error and not for one particular status.
        while (PGresult* res = PQgetResult(outra.get())) {
            EXPECT_NE(PQresultStatus(res), PGRES_FATAL_ERROR) << PQresultErrorMessage(res);
            PQclear(res);
        }
        // The road that went first has the lower number and the one that waited the next,
        // whichever tables they write to.
        EXPECT_EQ(scalar(primeira->numero.arg(t(k1))).toInt(), esperado);
        EXPECT_EQ(scalar(segunda->numero.arg(t(k2))).toInt(), esperado + 1);
        // A pair uses two numbers, and the next pair carries on from there in the same company and
        // series.
        esperado += 2;
    }
    // A number stored again, in either table and either spelling, is refused.
    const int usado = esperado - 1;
    // The chained arg() calls fill the lowest marker still open: the key goes to %1, the number to
    // %2, then the company to %3, even where %3 stands before %2 in the text.
    const QString repetidas[] = {
        QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                       " situacao, origem, sequencial_categoria, serie, especie) VALUES (%1, %2, %3, 'A', 'D', %4, '1',"
                       " 'NFe')")
            .arg(t(c().novaChave())).arg(usado).arg(e, t(categoriaEntrada)),
        QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie,"
                       " serie, situacao) VALUES (%1, %3, %2, 'nfe', '1', 'G')")
            .arg(t(c().novaChave())).arg(usado).arg(e),
    };
    for (const QString& sql : repetidas) {
        SCOPED_TRACE(sql.toStdString());
        try {
            exec(sql);
            ADD_FAILURE() << "a number stored twice";
        } catch (const std::exception& erro) {
            // Just a part of the message is compared, so whatever surrounds it in the error text
            // may differ between the two tables.
            EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(QStringLiteral("já pertence a outra nota fiscal")))
                << erro.what();
        }
    }
}

// The CT-e's counter (one row per company, korva_mat.gerar_numero_cte): a
// second workstation waits on the row the first took and gets the next one.
TEST_F(RotinasFaturamentoTest, TheCteCounterHandsOutOneNumberPerWorkstation)
{
    const QString e = t(empresa());
    session().startTransaction();
    // Unlike the NF-e number, this one is used up by the call itself, without storing a document.
    // The row it changes stays locked until the transaction ends.
    const int primeiro = scalar(QStringLiteral("SELECT korva_mat.gerar_numero_cte(%1)").arg(e)).toInt();
    test::ConnPtr outra = database().connectOwner();
    ASSERT_EQ(PQsendQuery(outra.get(), QStringLiteral("SELECT korva_mat.gerar_numero_cte(%1)").arg(e).toUtf8().constData()),
              1);
    bool esperando = false;
    for (int i = 0; i < 100 && !esperando; ++i) {
        // A session waiting for a row shows up in pg_locks as waiting on the other's transaction
        // and not on an advisory lock, so no lock type is asked for here.
        esperando = scalar(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_locks WHERE NOT granted")) != QLatin1String("0");
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(esperando);
    session().commit();
    QString segundo;
    while (PGresult* res = PQgetResult(outra.get())) {
        if (PQresultStatus(res) == PGRES_TUPLES_OK)
            segundo = QString::fromUtf8(PQgetvalue(res, 0, 0));
        else
            ADD_FAILURE() << PQresultErrorMessage(res);
        PQclear(res);
    }
    // The second call went on from the committed row. Had it worked with the value it saw before
    // waiting, both would hold the same number.
    EXPECT_EQ(segundo.toInt(), primeiro + 1);
}

TEST_F(RotinasFaturamentoTest, ALockHeldTooLongIsAnErrorOfTheRun)
{
    const auto [r1, r2] = doisRomaneiosOPrimeiroNumerado();

    test::ConnPtr outra = database().connect2();
    db::Session s2;
    // The session works on the connection owned by outra, which is declared first and therefore
    // destroyed after it.
    s2.attach(outra.get());
    db::Params p;
    p.add(QStringLiteral("r")).setValue(r2);
    try {
        // This call waits on the thread that itself holds the lock, so no commit can come to its
        // aid: the test goes on because the wait has a limit and ends in an error.
        s2.exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(:r, DATE '2026-12-16')"), p);
        ADD_FAILURE() << "numbered while the lock was held";
    } catch (const DbError& e) {
        // The caller gets a readable message with the company's number in place of the database's
        // own text about the lock.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("A numeração das notas fiscais da empresa %1 está em uso por outro faturamento. "
                                 "Tente novamente.")
                      .arg(t(empresa())));
    }
    session().rollback();
    // The refused run stored nothing for its load list, and with the first rolled back the company
    // is left without invoices of either.
    EXPECT_TRUE(numeros(r2).isEmpty());
}

TEST_F(RotinasFaturamentoTest, OpeningAndClosingTheInvoicingDay)
{
    // Gives back the error's text, or an empty string on success, so that a step can compare both
    // outcomes in one way. The routine's name is put in as text because a function name cannot be
    // a bound parameter.
    const auto chama = [this](const char* rotina, const QDate& dia) -> QString {
        db::Params p;
        p.add(QStringLiteral("e")).setValue(empresa());
        p.add(QStringLiteral("d")).setAsDate(dia);
        try {
            session().exec(QStringLiteral("SELECT korva_mat.pkg_nota_saida__%1(:e, :d)").arg(QLatin1String(rotina)), p);
        } catch (const DbError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    // Holds %1 for the company and %2 for the day. A day without a row gives an empty text, and
    // concat_ws drops unset fields, so an open day has three parts and a closed one five.
    const QString estado = QStringLiteral(
        "SELECT concat_ws('|', situacao, usuario_abertura, to_char(data_abertura, 'HH24:MI'), usuario_fechamento, "
        "to_char(data_fechamento, 'HH24:MI')) FROM korva_fis.controle_data_faturamento "
        "WHERE codigo_empresa = %1 AND data_faturamento = DATE '%2'");
    const QString eu = scalar(QStringLiteral("SELECT upper(session_user)"));
    // Fixes the clock at 07:45, which makes the opening and closing times in the expected texts
    // predictable.
    exec(QStringLiteral("SET korva.data_servidor = '2026-12-16 07:45:00'"));

    struct Passo {
        const char* rotina;
        QDate dia;
        QString erro, estado;
    };
    const QDate outro(2026, 12, 17);
    // The steps build on each other and must stay in this order. Closing needs an open day and
    // opening a day that is not open; a closed day may be opened again, and its text then falls
    // back to three parts, which shows that the closing user and time are cleared. A refused step
    // leaves the state as it was.
    const Passo passos[] = {
        {"fechar_data_faturamento", kDia, QStringLiteral("A Data de Faturamento 16/12/2026 não está aberta!"), {}},
        {"abrir_data_faturamento", kDia, {}, "A|" + eu + "|07:45"},
        {"abrir_data_faturamento", kDia, QStringLiteral("A Data de Faturamento 16/12/2026 já está aberta!"),
         "A|" + eu + "|07:45"},
        {"fechar_data_faturamento", kDia, {}, "F|" + eu + "|07:45|" + eu + "|07:45"},
        {"fechar_data_faturamento", kDia, QStringLiteral("A Data de Faturamento 16/12/2026 não está aberta!"),
         "F|" + eu + "|07:45|" + eu + "|07:45"},
        {"abrir_data_faturamento", kDia, {}, "A|" + eu + "|07:45"},
        {"abrir_data_faturamento", outro, {}, {}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.rotina), p.dia.toString()).toStdString());
        EXPECT_EQ(chama(p.rotina, p.dia), p.erro);
        // The state is read for 2026-12-16 alone. The step on the other day shows just that a
        // second day may open while the first is still open.
        if (p.dia == kDia) {
            EXPECT_EQ(scalar(estado.arg(t(empresa())).arg(QStringLiteral("2026-12-16"))), p.estado);
        }
    }
    // A pending row ('P', made elsewhere) opens as well.
    exec(QStringLiteral("UPDATE korva_fis.controle_data_faturamento SET situacao = 'P' WHERE codigo_empresa = %1")
             .arg(t(empresa())));
    // The day was open and would have been refused; set to 'P' it opens again. The count of 2
    // below shows that the existing row is reused and no third is inserted.
    EXPECT_EQ(chama("abrir_data_faturamento", outro), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.controle_data_faturamento WHERE codigo_empresa = %1")
                         .arg(t(empresa()))),
              QStringLiteral("2"));
}

TEST_F(RotinasFaturamentoTest, PositionAndLettersOfATitleNumber)
{
    // Positions count from 1, and 0 means that there is no dash. "MC123-2" has its dash at 6,
    // keeps "MC-" once the digits are gone, and becomes "42" plus "-2" when renumbered.
    struct Caso {
        QString numero;
        int pos;
        QString letras, renumerado;
    };
    // The renumbering keeps the part from the first "-"; without one, SUBSTR
    // from position 0 keeps the whole old number.
    const Caso casos[] = {
        {QStringLiteral("123-1"), 4, QStringLiteral("-"), QStringLiteral("42-1")},
        {QStringLiteral("MC123-2"), 6, QStringLiteral("MC-"), QStringLiteral("42-2")},
        {QStringLiteral("ABC"), 0, QStringLiteral("ABC"), QStringLiteral("42ABC")},
        {QStringLiteral("7"), 0, QString(), QStringLiteral("427")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.numero.toStdString());
        db::Params p;
        p.add(QStringLiteral("t")).setAsString(k.numero);
        // The result depends on which SUBSTR is chosen, hence the varchar casts. PostgreSQL's own
        // substr('ABC', 0, 3) gives "AB", as it counts position 0 as a place before the text; the
        // expected "42ABC" needs one that starts at the first character.
        db::Result r = session().exec(
            QStringLiteral("SELECT KORVA.POS(:t, '-'), KORVA.SO_CARACTER(:t), "
                           "TO_CHAR(42::numeric) || SUBSTR(:t::varchar, KORVA.POS(:t, '-'), LENGTH(:t::varchar))"),
            p);
        EXPECT_EQ(r.text(0, 0).toInt(), k.pos);
        EXPECT_EQ(r.text(0, 1), k.letras);
        EXPECT_EQ(r.text(0, 2), k.renumerado);
    }
    // A NULL text gives 0, the same as a text without the dash, and not NULL.
    EXPECT_EQ(scalar(QStringLiteral("SELECT korva.pos(NULL, '-')")), QStringLiteral("0"));
}

TEST_F(RotinasFaturamentoTest, MarchantInvoicesWithReceivableAndPayableTitles)
{
    const double cat = c().categoria();
    const double r = c().romaneio(empresa());
    // The order itself is worth 10 x 3 = 30 and belongs to a client the scenario chose; the
    // distribution below goes to another client, with its own values and payment condition.
    const double pedido = c().pedido(empresa(), r, cat, {});
    c().item(pedido, 10, 3);
    const double final = c().cliente();
    const double dist = c().novaChave();
    const double duas = c().condicao({10, 20});
    c().insere(QStringLiteral("korva_ven.distribuicao_marchant"), {{QStringLiteral("id_distribuicao_marchant"), dist},
                                                                   {QStringLiteral("codigo_cliente"), final},
                                                                   {QStringLiteral("sequencial_pedido"), pedido},
                                                                   {QStringLiteral("sequencial_condicao_pagamento"), duas}});
    // 4 and 1 units at 2.50 make 12.50, and the line of quantity 0 adds nothing to the value.
    for (double qtd : {4.0, 0.0, 1.0})
        c().insere(QStringLiteral("korva_ven.distribuicao_marchant_item"),
                   {{QStringLiteral("id_distribuicao_marchant_item"), c().novaChave()},
                    {QStringLiteral("id_distribuicao_marchant"), dist},
                    {QStringLiteral("sequencial_produto"), 1},
                    {QStringLiteral("quantidade"), qtd},
                    {QStringLiteral("valor_unitario"), 2.5}});

    fatura(r);
    db::Params p;
    p.add(QStringLiteral("r")).setValue(r);
    p.add(QStringLiteral("d")).setAsDate(kDia);
    const QString marchant = QStringLiteral("SELECT korva_ven.pkg_nota_saida__gera_nota_marchant(:r, :d)");
    session().exec(marchant, p);
    // The repeat must not make another invoice: the load list keeps two, the order's own as number
    // 1 and the distribution's as number 2.
    session().exec(marchant, p);  // nothing left to distribute

    EXPECT_EQ(numeros(r), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const QString nota = q(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida "
                                          "WHERE id_distribuicao_marchant = :k"),
                           dist);
    // The invoice goes to the distribution's client but still points to the original order.
    EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', codigo_cliente, valor_total, sequencial_pedido, origem) "
                               "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :k"),
                nota.toDouble()),
              QStringLiteral("%1|12.50|%2|A").arg(t(final)).arg(t(pedido)));
    const QString numeroPedido = QString::number(pedido + 50000, 'f', 0);
    // 12.50 over the two instalments is 6.25 each, to be received from the distribution's client.
    // The numbers start with the original order's number.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(concat(t.numero_titulo, ':', t.valor, ':', t.codigo_cliente), ',' "
                               "ORDER BY t.numero_titulo) FROM korva_fin.relacionamento_titulo_receber x "
                               "JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber) "
                               "WHERE x.sequencial_nota_saida = :k"),
                nota.toDouble()),
              QStringLiteral("%1-1:6.25:%2,%1-2:6.25:%2").arg(numeroPedido).arg(t(final)));
    const QString cliente = q(QStringLiteral("SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = :k"),
                              pedido);
    // The same two amounts are also owed to the order's own client, who appears here as the
    // supplier. These titles carry the prefix MC and fall due 10 and 20 days after the invoice, by
    // the distribution's condition.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(concat(t.numero_titulo, ':', t.valor, ':', t.codigo_fornecedor, ':', "
                               "t.data_vencimento::pg_catalog.date - '2026-12-16'::pg_catalog.date), ',' ORDER BY t.numero_titulo) "
                               "FROM korva_fin.relacionamento_titulo_pagar x "
                               "JOIN korva_fin.titulo_pagar t USING (sequencial_titulo_pagar) "
                               "WHERE x.sequencial_nota_saida = :k"),
                nota.toDouble()),
              QStringLiteral("MC%1-1:6.25:%2:10,MC%1-2:6.25:%2:20").arg(numeroPedido, cliente));
}

TEST_F(RotinasFaturamentoTest, TheLoadListsManifestAsTheMdfeTabShowsIt)
{
    const double r = c().romaneio(empresa(), {}, {{QStringLiteral("placa_veiculo"), QStringLiteral("ABC1D23")}});
    const double pedido = c().pedido(empresa(), r, c().categoria(), {});
    // 2 x 10 gives the manifest's total of 20.00, and 55 is the item's weight, which comes back as
    // 55.000.
    c().item(pedido, 2, 10, 55);
    fatura(r);
    db::Params p;
    p.add(QStringLiteral("r")).setValue(r);
    const QString mdfe = QStringLiteral("SELECT korva_fis.pkg_mdfe__faturar_mdfe_romaneio(:r, 1)");
    session().exec(mdfe, p);
    EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', codigo_empresa, situacao_mdfe, numero_mdfe, forma_emissao, "
                               "valor_total, peso_total, placa_veiculo1) FROM korva_fis.v_mdfe "
                               "WHERE sequencial_romaneio = :k"),
                r),
              QStringLiteral("%1|D|1|1|20.00|55.000|ABC1D23").arg(t(empresa())));
    // A load list can have one manifest. The same call, made again, must be refused with the load
    // list's number in the message.
    try {
        session().exec(mdfe, p);
        ADD_FAILURE() << "a second manifest was made";
    } catch (const DbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O Romaneio %1 já possui MDFe.").arg(t(r)));
    }
}

TEST_F(RotinasFaturamentoTest, EarlyInvoicingTiesTheLoadListToTheInvoice)
{
    const double cat = c().categoria();
    // The invoice made ahead comes from a load list of its own. It is tied afterwards to an order
    // on r that has not been invoiced.
    const double antes = c().romaneio(empresa());
    c().item(c().pedido(empresa(), antes, cat, {}), 1, 10);
    fatura(antes);
    const double nota = q(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida "
                                         "WHERE sequencial_romaneio = :k"),
                          antes)
                            .toDouble();
    const double r = c().romaneio(empresa());
    const double pedido = c().pedido(empresa(), r, cat, {});
    c().item(pedido, 1, 10);

    db::Params p;
    p.add(QStringLiteral("r")).setValue(r);
    p.add(QStringLiteral("n")).setValue(nota);
    const QString antecipado = QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento_antecipado(:r, :n)");
    session().exec(antecipado, p);
    // The tie writes the order into sequencial_pedido_faturado and moves the invoice from its
    // first load list to r.
    EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', sequencial_pedido_faturado, sequencial_romaneio) "
                               "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :k"),
                nota),
              QStringLiteral("%1|%2").arg(t(pedido)).arg(t(r)));
    // The order counts as invoiced through the tie, although no run was made over its load list.
    EXPECT_EQ(q(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = :k"), pedido),
              QStringLiteral("F"));
    try {
        session().exec(antecipado, p);
        ADD_FAILURE() << "tied twice";
    } catch (const DbError& e) {
        // The second attempt is recognised by the order already written on the invoice, and the
        // message names that order.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("A Nota Fiscal antecipada já está vinculada ao pedido %1.").arg(t(pedido)));
    }
}

// Two workstations tie two advance invoices to one load list at once: the
// second meets the run's lock and changes nothing.
TEST_F(RotinasFaturamentoTest, EarlyInvoicingTakesTheRunsLockOnTheLoadList)
{
    const double cat = c().categoria();
    // Two finished invoices compete for one order, so it is the order and not the invoice that the
    // two sessions contend for.
    QList<double> notas;
    for (int i = 0; i < 2; ++i) {
        const double antes = c().romaneio(empresa());
        c().item(c().pedido(empresa(), antes, cat, {}), 1, 10);
        fatura(antes);
        notas << q(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_romaneio = :k"),
                   antes)
                     .toDouble();
    }
    const double r = c().romaneio(empresa());
    const double pedido = c().pedido(empresa(), r, cat, {});
    c().item(pedido, 1, 10);
    // The second connection sees committed rows alone, so what was set up has to be committed
    // before the two meet.
    session().commit();
    const QString ligadas = QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_pedido_faturado = %1")
                                .arg(t(pedido));

    session().startTransaction();
    db::Params p;
    p.add(QStringLiteral("r")).setValue(r);
    p.add(QStringLiteral("n")).setValue(notas[0]);
    // Stays uncommitted, so the first session keeps its lock on the load list while the second
    // tries.
    session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento_antecipado(:r, :n)"), p);

    test::ConnPtr outra = database().connect2();
    db::Session s2;
    s2.attach(outra.get());
    // Without the lock the second would wait on the order's row; it must not.
    s2.exec(QStringLiteral("SET lock_timeout = '5s'"));
    db::Params p2;
    p2.add(QStringLiteral("r")).setValue(r);
    p2.add(QStringLiteral("n")).setValue(notas[1]);
    try {
        s2.exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento_antecipado(:r, :n)"), p2);
        ADD_FAILURE() << "a second advance invoice was tied";
    } catch (const DbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O Romaneio %1 está sendo faturado por outro usuário.").arg(t(r)));
    }
    session().commit();
    // The order key is already in the statement, which has no ":k", so the 0 passed to q() goes
    // unused.
    EXPECT_EQ(q(ligadas, 0), QStringLiteral("1"));
    // The refused invoice has to remain untied; coalesce shows the NULL as "-".
    EXPECT_EQ(q(QStringLiteral("SELECT coalesce(sequencial_pedido_faturado::text, '-') FROM korva_mat.nota_saida "
                               "WHERE sequencial_nota_saida = :k"),
                notas[1]),
              QStringLiteral("-"));
    // Once the first has committed, the second reads the orders as they are now.
    try {
        // The lock is free by now, so the refusal has another reason: the order stands at 'F' and
        // no approved order is left on the load list.
        s2.exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento_antecipado(:r, :n)"), p2);
        ADD_FAILURE() << "a second advance invoice was tied";
    } catch (const DbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O Romaneio %1 não possui pedidos aprovados para faturar.").arg(t(r)));
    }
    EXPECT_EQ(q(ligadas, 0), QStringLiteral("1"));
}

TEST_F(RotinasFaturamentoTest, DigitableLinesReachTheElectronicInvoices)
{
    // The invoice is made on the child, while the routine below is called with the master, so the
    // routine has to reach the child's invoices by itself.
    const double mestre = c().romaneio(empresa());
    const double filho = c().romaneio(empresa(), mestre);
    const double seis = c().condicao({30, 30});
    c().item(c().pedido(empresa(), filho, c().categoria(), seis), 1, 10);
    fatura(filho);
    // With -1 this substr gives the last character, so the title ending in "-1" gets "L1" and the
    // one ending in "-2" gets "L2". The company filter leaves the titles of other tests alone.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET linha_digitavel = 'L' || substr(numero_titulo, -1) "
                        "WHERE codigo_empresa_local = %1")
             .arg(t(empresa())));
    db::Params p;
    p.add(QStringLiteral("r")).setValue(mestre);
    p.add(QStringLiteral("e")).setValue(empresa());
    session().exec(QStringLiteral("SELECT korva_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(:r, :e)"), p);
    // The lines of the invoice's two titles end up in one field of the electronic invoice, in the
    // order of the instalments and with a space between them.
    EXPECT_EQ(q(QStringLiteral("SELECT nf.linha_digitavel FROM korva_mat.nota_saida n "
                               "JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
                               "WHERE n.sequencial_romaneio = :k"),
                filho),
              QStringLiteral("L1 L2"));
}

} // namespace
