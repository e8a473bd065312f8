/*
 * Holds the database functions korva.extenso and korva.formata_cnpj to the texts the program
 * expects. Amounts go to both the SQL function and TExtenso and must read the same, and CNPJ
 * numbers are compared with fixed results.
 */
#include "print/TExtenso.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

class ExtensoBancoTest : public test::DbTest {};

} // namespace

// The database's amount in words is the module's: one wording.
TEST_F(ExtensoBancoTest, MesmaRedacaoQueTExtenso)
{
    // Kept as text, so that the database gets the exact decimal while TExtenso gets the nearest
    // double. The list has cents alone, 100 beside 101, and round thousands and millions, where
    // the wording changes.
    const char* const valores[] = {"0",        "0.01",       "0.5",       "1",          "1.01",        "2",
                                   "15",       "20",         "21.21",     "99.99",      "100",         "101",
                                   "110",      "199",        "200",       "999",        "1000",        "1001",
                                   "1100",     "1200",       "1230",      "1234.56",    "2000",        "10000",
                                   "100000",   "100100",     "999999.99", "1000000",    "1000001",     "1001000",
                                   "2000000",  "2500000",    "1234567.89", "1000000000", "3000000000.1", "1000000000000"};
    for (const char* v : valores) {
        SCOPED_TRACE(v);
        TExtenso e;
        e.Value = QString::fromLatin1(v).toDouble();
        EXPECT_EQ(scalar(u"SELECT korva.extenso(%1::numeric)"_qs.arg(QLatin1String(v))).toStdString(),
                  e.Text().toStdString());
    }
    // A null amount reads as zero and does not give a null text.
    EXPECT_EQ(scalar(u"SELECT korva.extenso(NULL)"_qs).toStdString(), "zero reais");
}

TEST_F(ExtensoBancoTest, FormataCnpj)
{
    struct Caso {
        const char* entrada;
        const char* saida;
    };
    // Thirteen digits are filled with a zero on the left: 1222333000181 becomes
    // 01.222.333/0001-81. A number already formatted stays the same, and an empty one stays empty.
    const Caso casos[] = {
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"1222333000181", "01.222.333/0001-81"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(scalar(u"SELECT korva.formata_cnpj('%1')"_qs.arg(QLatin1String(c.entrada))).toStdString(), c.saida);
    }
}
