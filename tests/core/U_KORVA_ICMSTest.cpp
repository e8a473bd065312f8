/*
 * Checks how CalculaBaseICMSEntrada works out the ICMS base, the tax and the shares of invoice
 * discount and expenses for one item of an incoming invoice. Tables of inputs with expected
 * outputs go through one helper that calls the routine and compares the six arguments it may
 * write. The configuration row set up before each test gives the country and national currency,
 * which decide the Paraguayan rules and their rounding. The remainder tests call the routine item
 * by item and store the shares in between, because it reads the shares of the other items from the
 * database.
 */
#include "core/Excecao.h"
#include "core/U_KORVA_ICMS.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::test::DbTest;

namespace {

class ICMSTest : public DbTest {
protected:
    // The suite shares one database: each test starts from empty tables.
    void SetUp() override
    {
        DbTest::SetUp();
        // Items go before the invoices they belong to. The configuration row has to exist, because
        // the Paraguay test changes it with an UPDATE.
        exec("DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada; DELETE FROM korva.config_korva;"
             "INSERT INTO korva.config_korva (codigo_pais_empresa, moeda_nacional) VALUES (1058, 1)");
    }
};

// One item's inputs and what the routine leaves in the arguments it writes.
struct Item {
    // The cases name the fields they set, and C++ accepts such initialisers in declaration order
    // only, so moving a field here breaks them.
    const char* descricao;
    double aliquota = 0, reducao = 0, base = 0;
    double descontosNota = 0, valorMercadoria = 0, totalNota = 0, despesasNota = 0, frete = 0, ipi = 0;
    // Type 1 is taxed and 2 untaxed. With atualizaBase 0 a base already filled is kept, but a base
    // of 0 is computed all the same.
    double tipoTributacao = 1, atualizaBase = 1, calculaImposto = 1, naoConsideraDesconto = 0;
    // diferido is the percentage of tax put off: 50 turns a tax of 60 into 30.
    double tributacaoEspecial = 0, diferido = 0;
    double nota = 1, item = 1;
    // expected
    double eAliquota = 0, eReducao = 0, eBase = 0, eDesconto = 0, eDespesas = 0, eICMS = 0;
};

// Rate, reduction and base are read and written through the same arguments, so they are copied to
// leave the case unchanged. With rateia at 0 the remainder rule is off.
void confere(const Item& c, double rateia = 0)
{
    SCOPED_TRACE(c.descricao);
    double aliquota = c.aliquota, reducao = c.reducao, base = c.base;
    // -1 marks an output that was not written. The shares are expected as 0 even when there is
    // nothing to share, so the routine has to set them; an expected tax of -1 means it was left
    // alone.
    double desconto = -1, despesas = -1, icms = -1;
    CalculaBaseICMSEntrada(aliquota, reducao, base, c.descontosNota, c.valorMercadoria, c.totalNota, c.despesasNota,
                           c.frete, c.ipi, c.tipoTributacao, rateia, desconto, despesas, icms, c.atualizaBase,
                           c.calculaImposto, c.nota, c.item, c.naoConsideraDesconto, c.tributacaoEspecial, c.diferido);
    EXPECT_DOUBLE_EQ(aliquota, c.eAliquota);
    EXPECT_DOUBLE_EQ(reducao, c.eReducao);
    EXPECT_DOUBLE_EQ(base, c.eBase);
    EXPECT_DOUBLE_EQ(desconto, c.eDesconto);
    EXPECT_DOUBLE_EQ(despesas, c.eDespesas);
    EXPECT_DOUBLE_EQ(icms, c.eICMS);
}

} // namespace

// In the first case (1130 - 100) less 10% is 927, and 18% of that is 166.86. When the discount
// stays out of the base, 1130 less 10% is 1017 and the tax 183.06; the discount share is still
// returned as 100.
TEST_F(ICMSTest, BaseEImposto)
{
    // Goods 1000, IPI 50 and freight 30 of an invoice of 2000 with a discount
    // of 200 and expenses of 100: shares 100 and 50, V = 1130.
    const Item casos[] = {
        {.descricao = "taxed, reduction after the discount",
         .aliquota = 18, .reducao = 10, .descontosNota = 200, .valorMercadoria = 1000, .totalNota = 2000,
         .despesasNota = 100, .frete = 30, .ipi = 50,
         .eAliquota = 18, .eReducao = 10, .eBase = 927, .eDesconto = 100, .eDespesas = 50, .eICMS = 166.86},
        {.descricao = "discount not in the base",
         .aliquota = 18, .reducao = 10, .descontosNota = 200, .valorMercadoria = 1000, .totalNota = 2000,
         .despesasNota = 100, .frete = 30, .ipi = 50, .naoConsideraDesconto = 1,
         .eAliquota = 18, .eReducao = 10, .eBase = 1017, .eDesconto = 100, .eDespesas = 50, .eICMS = 183.06},
        {.descricao = "taxed, base already set and kept: only the tax",
         .aliquota = 18, .base = 800, .valorMercadoria = 1000, .totalNota = 1000, .atualizaBase = 0,
         .eAliquota = 18, .eBase = 800, .eICMS = 144},
        {.descricao = "taxed, empty base is computed",
         .aliquota = 12, .valorMercadoria = 500, .totalNota = 500, .atualizaBase = 0,
         .eAliquota = 12, .eBase = 500, .eICMS = 60},
        {.descricao = "taxed, no goods value: the base is not computed",
         .aliquota = 12, .valorMercadoria = 0, .totalNota = 500, .frete = 40,
         .eAliquota = 12, .eBase = 0, .eICMS = 0},
        {.descricao = "taxed, tax not asked: left as it was",
         .aliquota = 12, .valorMercadoria = 500, .totalNota = 500, .calculaImposto = 0,
         .eAliquota = 12, .eBase = 500, .eICMS = -1},
        {.descricao = "taxed, deferred half",
         .aliquota = 12, .valorMercadoria = 500, .totalNota = 500, .diferido = 50,
         .eAliquota = 12, .eBase = 500, .eICMS = 30},
        {.descricao = "untaxed: rate and reduction cleared, base without reduction, no tax",
         .aliquota = 18, .reducao = 10, .base = 1, .valorMercadoria = 1000, .totalNota = 1000, .tipoTributacao = 2,
         .eBase = 1000, .eICMS = 0},
        {.descricao = "untaxed, base kept when set and not asked to update",
         .aliquota = 18, .reducao = 10, .base = 700, .valorMercadoria = 1000, .totalNota = 1000, .tipoTributacao = 2,
         .atualizaBase = 0, .calculaImposto = 0, .eBase = 700, .eICMS = -1},
        {.descricao = "untaxed 090 under special taxation: base untouched, tax deferred",
         .aliquota = 12, .reducao = 10, .base = 1000, .valorMercadoria = 300, .totalNota = 300, .tipoTributacao = 2,
         .atualizaBase = 1, .calculaImposto = 0, .tributacaoEspecial = 1, .diferido = 25,
         .eAliquota = 12, .eReducao = 10, .eBase = 1000, .eICMS = 90},
        {.descricao = "a share's half cent goes to the even cent",
         .valorMercadoria = 1, .totalNota = 8, .despesasNota = 1, .tipoTributacao = 2, .calculaImposto = 0,
         .eBase = 1.12, .eDespesas = 0.12, .eICMS = -1},
        {.descricao = "the other half cent goes up to the even cent",
         .valorMercadoria = 3, .totalNota = 8, .despesasNota = 1, .tipoTributacao = 2, .calculaImposto = 0,
         .eBase = 3.38, .eDespesas = 0.38, .eICMS = -1},
    };
    // Shares round to cents with halves going to the even cent: 1/8 is 0.125 and gives 0.12, 3/8
    // is 0.375 and gives 0.38. Both are exact in binary, so they are true ties. In the special
    // taxation case 12% of 1000 is 120, less 25% deferred is 90, written although calculaImposto
    // is 0.
    for (const Item& c : casos)
        confere(c);
}

// The price already contains the tax, so the base is the price divided by 1.10: 105000.40 gives
// 95454.91 and a tax of 9545.49. In the national currency both are whole, 95455 and 9545, and
// still add up to 105000.
TEST_F(ICMSTest, ParaguaiImpostoIncluidoNoPreco)
{
    // Invoice 1 is in currency 1, the national one, and invoice 2 in another. Invoice 3 is not
    // stored, and its amounts keep their cents like those of invoice 2.
    exec("UPDATE korva.config_korva SET codigo_pais_empresa = 5860, moeda_nacional = 1;"
         "INSERT INTO korva_mat.nota_entrada VALUES (1, 1, 105000.40, 0), (2, 2, 105000.40, 0)");
    const Item casos[] = {
        {.descricao = "national currency: whole amounts, the tax taken out of the base",
         .aliquota = 10, .valorMercadoria = 105000.40, .totalNota = 105000.40, .nota = 1,
         .eAliquota = 10, .eBase = 95455, .eICMS = 9545},
        {.descricao = "another currency: cents",
         .aliquota = 10, .valorMercadoria = 105000.40, .totalNota = 105000.40, .nota = 2,
         .eAliquota = 10, .eBase = 95454.91, .eICMS = 9545.49},
        {.descricao = "invoice not found: cents",
         .aliquota = 10, .valorMercadoria = 105000.40, .totalNota = 105000.40, .nota = 3,
         .eAliquota = 10, .eBase = 95454.91, .eICMS = 9545.49},
        {.descricao = "no rate: no tax, the base rounded",
         .valorMercadoria = 105000.40, .totalNota = 105000.40, .nota = 1, .eBase = 105000, .eICMS = 0},
        {.descricao = "deferred, national currency",
         .aliquota = 10, .valorMercadoria = 110000, .totalNota = 110000, .diferido = 50, .nota = 1,
         .eAliquota = 10, .eBase = 100000, .eICMS = 5000},
    };
    for (const Item& c : casos)
        confere(c);
}

// The invoice total is a divisor only when there is a discount or an expense to share. A total of
// 0 therefore works without them and raises Exception with either, as the two calls show: discount
// 10 first, then expenses 5.
TEST_F(ICMSTest, TotalZeroComDescontoFalha)
{
    const Item semRateio{.descricao = "no discount nor expense: nothing divides",
                         .aliquota = 12, .valorMercadoria = 100, .totalNota = 0,
                         .eAliquota = 12, .eBase = 100, .eICMS = 12};
    confere(semRateio);
    double aliquota = 12, reducao = 0, base = 0, desconto = 0, despesas = 0, icms = 0;
    EXPECT_THROW(CalculaBaseICMSEntrada(aliquota, reducao, base, 10, 100, 0, 0, 0, 0, 1, 0, desconto, despesas, icms,
                                        1, 1, 1, 1, 0, 0, 0),
                 Exception);
    EXPECT_THROW(CalculaBaseICMSEntrada(aliquota, reducao, base, 0, 100, 0, 5, 0, 0, 1, 0, desconto, despesas, icms, 1,
                                        1, 1, 1, 0, 0, 0),
                 Exception);
}

namespace {

// The shares of one item with the remainder rule on, as an item screen
// computes them before it stores the item.
struct Rateio {
    double desconto;
    double despesas;
};

// Calls the routine as untaxed, with no tax asked and with rate, freight and IPI at 0, so that
// only the shares matter. The 1 after the tax type turns the remainder rule on.
Rateio rateia(double nota, double item, double valor, double total, double descontos, double despesas)
{
    double aliquota = 0, reducao = 0, base = 0, desconto = 0, despesa = 0, icms = 0;
    CalculaBaseICMSEntrada(aliquota, reducao, base, descontos, valor, total, despesas, 0, 0, 2, 1, desconto, despesa,
                           icms, 1, 0, nota, item, 0, 0, 0);
    return {desconto, despesa};
}

} // namespace

// The proportional shares are 3.33 and 6.67, which three times over make 9.99 and 20.01. Item 1
// takes what the others leave: 10 - 6.66 is 3.34 and 20 - 13.34 is 6.66.
TEST_F(ICMSTest, RestoDoRateioNoItemDeMaiorValor)
{
    // Three items of equal value, inserted last key first; discount 10.00 and
    // expenses 20.00 over 300.00.
    exec("INSERT INTO korva_mat.nota_entrada VALUES (1, 1, 300, 0);"
         "INSERT INTO korva_mat.item_entrada VALUES (3, 1, 100, NULL, NULL), (2, 1, 100, NULL, NULL),"
         " (1, 1, 100, NULL, NULL)");
    struct Passo {
        double item;
        Rateio esperado;
    };
    // Each item is stored once computed; the first in value order (ties by
    // key) takes the remainder once the other two are stored.
    const Passo passos[] = {{3, {3.33, 6.67}}, {2, {3.33, 6.67}}, {1, {3.34, 6.66}}};
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.item);
        const Rateio r = rateia(1, p.item, 100, 300, 10, 20);
        EXPECT_DOUBLE_EQ(r.desconto, p.esperado.desconto);
        EXPECT_DOUBLE_EQ(r.despesas, p.esperado.despesas);
        // The next call reads these stored shares. Without this step item 1 would not find the
        // other two filled in, and the discount would add up to 9.99.
        exec(QStringLiteral("UPDATE korva_mat.item_entrada SET desconto_nota = %1, despesas_acessorias = %2"
                            " WHERE sequencial_item_entrada = %3")
                 .arg(r.desconto)
                 .arg(r.despesas)
                 .arg(p.item));
    }
    EXPECT_EQ(scalar("SELECT sum(desconto_nota) || '/' || sum(despesas_acessorias) FROM korva_mat.item_entrada"),
              QStringLiteral("10.00/20.00"));
    // Computed again with every share stored, each keeps its own.
    EXPECT_DOUBLE_EQ(rateia(1, 1, 100, 300, 10, 20).desconto, 3.34);
    // Item 2 is not first in value order, so it keeps its proportional share even though the other
    // two are stored.
    EXPECT_DOUBLE_EQ(rateia(1, 2, 100, 300, 10, 20).desconto, 3.33);
}

// A sum over no other items is null in SQL; that must not wipe out the share already computed.
TEST_F(ICMSTest, RateioDeUmItemSo)
{
    // No other item: the proportional share stays, which is the whole total.
    exec("INSERT INTO korva_mat.nota_entrada VALUES (1, 1, 33.33, 0);"
         "INSERT INTO korva_mat.item_entrada VALUES (1, 1, 33.33, NULL, NULL)");
    const Rateio r = rateia(1, 1, 33.33, 33.33, 1, 2.5);
    EXPECT_DOUBLE_EQ(r.desconto, 1);
    EXPECT_DOUBLE_EQ(r.despesas, 2.5);
}

// Item 1 has 5 and 5 stored, yet 0 and 0 come back: the shares follow from the totals passed in
// and not from what the row holds.
TEST_F(ICMSTest, RateioSemDescontoNemDespesa)
{
    // With neither total positive the query finds nothing and nothing changes.
    exec("INSERT INTO korva_mat.nota_entrada VALUES (1, 1, 300, 0);"
         "INSERT INTO korva_mat.item_entrada VALUES (1, 1, 200, 5, 5), (2, 1, 100, NULL, NULL)");
    const Rateio r = rateia(1, 1, 200, 300, 0, 0);
    EXPECT_DOUBLE_EQ(r.desconto, 0);
    EXPECT_DOUBLE_EQ(r.despesas, 0);
}
