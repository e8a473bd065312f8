/*
 * Works out an inbound item's shares of the invoice amounts, then its ICMS base and tax. The steps
 * depend on each other: shares first, then the optional rounding remainder, then the base that
 * uses them, and last the tax on that base. The tax situation picks the branch, and the company's
 * country picks between tax added to the base and tax contained in it. The remainder step reads
 * the other items from the database, so their shares must already be stored there.
 */
#include "core/U_KORVA_ICMS.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"

#include <QVariant>

#include <memory>

namespace korva {

namespace {

// A company in Paraguay: the tax is included in the price.
constexpr int PaisParaguai = 5860;

// The shared ICMS computation rounds ties to the even neighbour on the binary
// value (Arredonda), the rule the system states for it.
double centavos(double valor) { return Arredonda(valor, 2); }

// The item's share of an invoice amount, in proportion to its goods value.
double proporcao(double ValorMercadoria, double TotalNota)
{
    // The original divides by the total and fails on zero.
    if (TotalNota == 0)
        throw Exception(QStringLiteral("Floating point division by zero"));
    // A percentage, not a fraction: goods of 250 in a total of 1000 give 25, and the callers
    // divide by 100 again.
    return ValorMercadoria * 100 / TotalNota;
}

// Returns the query with its SQL set but not opened; the caller owns it, binds the parameters and
// opens it.
std::unique_ptr<db::Query> consulta(const QString& sql)
{
    auto q = std::make_unique<db::Query>(nullptr, db::Session::defaultSession());
    q->setSql(sql);
    return q;
}

} // namespace

void CalculaBaseICMSEntrada(double& Aliquota, double& Reducao, double& Base, double DescontosNota,
                            double ValorMercadoria, double TotalNota, double DespesasNota, double ValorFrete,
                            double ValorIPI, double TipoTributacao, double RateiaDiferenca, double& DescontoItem,
                            double& DespesasItem, double& ValorICMS, double AtualizaBase, double CalculaImposto,
                            double SequencialNotaEntrada, double SequencialItemEntrada, double NaoConsideraDesconto,
                            double TributacaoEspecial, double PercentualDiferido)
{
    // The shares are rebuilt from zero, so values the caller passed in are discarded. With 25
    // percent of the goods and an invoice discount of 40, the item gets 10. TotalNota may be zero
    // only when the invoice has neither discount nor expenses.
    DescontoItem = 0;
    DespesasItem = 0;
    if (DescontosNota > 0)
        DescontoItem = centavos(proporcao(ValorMercadoria, TotalNota) * DescontosNota / 100);
    if (DespesasNota > 0)
        DespesasItem = centavos(DespesasNota * proporcao(ValorMercadoria, TotalNota) / 100);
    // Must run before the base is computed, since it changes both shares by reference.
    if (RateiaDiferenca == 1)
        AjustaRateioItemEntrada(DescontoItem, DespesasItem, ValorMercadoria, DescontosNota, DespesasNota,
                                SequencialItemEntrada, SequencialNotaEntrada);

    // Captures by reference, so it sees the adjusted shares and a Reducao set to zero further
    // down. With v = 1100, a discount share of 100 and a reduction of 10 percent, the base is 990
    // when the discount is disregarded and 900 otherwise.
    const auto recalculaBase = [&] {
        const double v = ValorMercadoria + ValorIPI + DespesasItem + ValorFrete;
        if (NaoConsideraDesconto != 0)
            Base = centavos(v - centavos(v * Reducao / 100));
        else
            Base = centavos(v - DescontoItem - centavos(Reducao * (v - DescontoItem) / 100));
    };
    // The part of the tax that remains due: 30 percent deferred leaves a factor of 0.7.
    const double fatorDiferido = 1 - PercentualDiferido / 100;
    const bool tributado = TipoTributacao == 1;

    if (!tributado && TributacaoEspecial == 0) {
        // Cleared before the base is recalculated, so an untaxed item's new base carries no
        // reduction.
        Aliquota = 0;
        Reducao = 0;
        if (Base == 0 || AtualizaBase == 1)
            recalculaBase();
        // Without CalculaImposto the caller's ValorICMS stays as it was.
        if (CalculaImposto == 1)
            ValorICMS = 0;
        return;
    }
    // Uses the base and rate as received and ignores AtualizaBase and CalculaImposto: base 200,
    // rate 17 and half deferred give 17. An untaxed item with a TributacaoEspecial other than 0 or
    // 1 continues on the taxed path.
    if (!tributado && TributacaoEspecial == 1) {
        ValorICMS = centavos(Base * Aliquota / 100) * fatorDiferido;
        return;
    }

    // A base already filled in is kept unless an update is asked for, and goods without value
    // never replace it.
    if ((Base == 0 || AtualizaBase == 1) && ValorMercadoria > 0)
        recalculaBase();
    if (CalculaImposto != 1)
        return;
    if (BuscaConfig(QStringLiteral("codigo_pais_empresa")).toDouble() != PaisParaguai) {
        ValorICMS = centavos(Base * Aliquota / 100);
    } else {
        auto nota = consulta(QStringLiteral(R"sql(select n.codigo_indice
  from korva_mat.nota_entrada n
 where n.sequencial_nota_entrada = :p_sequencial_nota_entrada)sql"));
        nota->paramByName(QStringLiteral("p_sequencial_nota_entrada")).setAsFloat(SequencialNotaEntrada);
        nota->open();
        // Whole amounts in the national currency, cents in any other.
        const QVariant moedaNacional = BuscaConfig(QStringLiteral("moeda_nacional"));
        // A missing invoice, a null currency or an unset national currency all fall back to two
        // decimals.
        const bool nacional = !nota->isEmpty() && !nota->field(0).isNull() && !moedaNacional.isNull() &&
                              nota->field(0).asFloat() == moedaNacional.toDouble();
        const int casas = nacional ? 0 : 2;
        Base = Arredonda(Base, casas);
        // Extracts the tax contained in the price: base 110 at 10 percent gives 110 / 11 = 10, and
        // the base becomes 100. A zero rate would divide by zero, hence the test. Base is
        // overwritten with the net amount, so a base kept from the caller must still include the
        // tax.
        ValorICMS = Aliquota != 0 ? Arredonda(Base / ((Aliquota + 100) / Aliquota), casas) : 0;
        Base = Base - ValorICMS;
    }
    ValorICMS = ValorICMS * fatorDiferido;
}

// The difference is the invoice amount minus the stored shares of the other items and this item's
// share. A discount of 10.00 over three equal items gives 3.33 each; 10.00 - (6.66 + 3.33) leaves
// 0.01, and the item chosen below ends with 3.34.
void AjustaRateioItemEntrada(double& DescontoItem, double& DespesasItem, double ValorProduto, double DescontoNota,
                             double DespesasNota, double SequencialItemEntrada, double SequencialNotaEntrada)
{
    // The other items of the invoice; every row carries the same sums.
    auto outros = consulta(QStringLiteral(R"sql(
SELECT nvl(t.descontos,0) - (nvl(t.desconto_nota,0) + :p_valor_desconto ) diferenca_desconto
     ,nvl(t.despesas_acessorias,0) - (nvl(t.acrescimo_nota,0) + :p_valor_acrescimo) diferenca_despesas_acessorias
     ,t.sequencial_item_entrada
     ,t.total_produtos_item + :p_valor_produto total_produtos_item
     ,t.total_produtos_nota
 FROM (
   SELECT SUM(ie.despesas_acessorias) over() acrescimo_nota
         ,SUM(ie.desconto_nota)  over() desconto_nota
         ,SUM(ie.valor_total)    over() total_produtos_item
         ,ie.valor_total
         ,ie.sequencial_item_entrada
         ,nvl(:p_desconto_nota::numeric,0) descontos
         ,nvl(:p_acrescimo_nota::numeric,0) despesas_acessorias
         ,nvl(ne.total_produtos,0) + nvl(ne.valor_servico,0) total_produtos_nota
     FROM korva_mat.nota_entrada ne
         ,korva_mat.item_entrada ie
    WHERE ne.sequencial_nota_entrada = ie.sequencial_nota_entrada
      AND ne.sequencial_nota_entrada = :p_sequencial_nota_entrada
      AND ie.sequencial_item_entrada <> :p_sequencial_item_entrada
 )t WHERE ((t.descontos > 0) OR (t.despesas_acessorias > 0))
  ORDER BY t.valor_total DESC, t.sequencial_item_entrada
  LIMIT 1)sql"));
    outros->paramByName(QStringLiteral("p_valor_desconto")).setAsFloat(DescontoItem);
    outros->paramByName(QStringLiteral("p_valor_acrescimo")).setAsFloat(DespesasItem);
    outros->paramByName(QStringLiteral("p_valor_produto")).setAsFloat(ValorProduto);
    outros->paramByName(QStringLiteral("p_desconto_nota")).setAsFloat(DescontoNota);
    outros->paramByName(QStringLiteral("p_acrescimo_nota")).setAsFloat(DespesasNota);
    outros->paramByName(QStringLiteral("p_sequencial_nota_entrada")).setAsFloat(SequencialNotaEntrada);
    outros->paramByName(QStringLiteral("p_sequencial_item_entrada")).setAsFloat(SequencialItemEntrada);
    outros->open();
    // No row means that this is the only stored item, or that the invoice has neither discount nor
    // expenses; the shares then stay unchanged.
    if (outros->isEmpty())
        return;
    const double diferencaDesconto = outros->fieldByName(QStringLiteral("diferenca_desconto")).asFloat();
    const double diferencaDespesas = outros->fieldByName(QStringLiteral("diferenca_despesas_acessorias")).asFloat();
    if (diferencaDesconto == 0 && diferencaDespesas == 0)
        return;

    // Ties of value go to the first item, so the remainder always lands on one.
    auto maior = consulta(QStringLiteral(R"sql(SELECT sequencial_item_entrada
  FROM korva_mat.item_entrada
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
  ORDER BY valor_total DESC, sequencial_item_entrada
  LIMIT 1)sql"));
    maior->paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(SequencialNotaEntrada);
    maior->open();
    // Only the chosen item takes the remainder; for any other item the call changes nothing. The
    // item must already be stored to be found here.
    if (!maior->isEmpty() && maior->field(0).asFloat() == SequencialItemEntrada) {
        DescontoItem += diferencaDesconto;
        DespesasItem += diferencaDespesas;
    }
}

} // namespace korva
