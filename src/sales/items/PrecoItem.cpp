// The price rules of an order line that need no database.
#include "sales/items/PrecoItem.h"

#include "core/Utilitarios.h"
#include "db/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korva {

// The table's prices are compared at 4 places by the system's Arredonda
// (ties to even), as the order line's price rule names it.
PrecoEscolhido EscolhePrecoTabela(const PrecosTabela& p)
{
    PrecoEscolhido r;
    const double minimo = Arredonda(p.minimo, 4);
    r.precoTabela = minimo > 0 ? minimo : Arredonda(p.tabela, 4);
    const QString tabela = db::formatFloat(QStringLiteral("###,###,##0.0000"), r.precoTabela);
    if (Arredonda(p.liberado, 4) > 0) {
        r.preco = Arredonda(p.liberado, 4);
        r.descricao = QString::fromUtf8("(*Preço Liberado*) - Valor Tabela: ") + tabela;
        return r;
    }
    if (Arredonda(p.promocao, 4) > 0) {
        r.preco = Arredonda(p.promocao, 4);
        r.descricao = QString::fromUtf8("(*Preço Promocional*) - Valor Tabela: ") + tabela;
    } else {
        r.preco = r.precoTabela;
    }
    if (Arredonda(p.acordo, 4) > 0) {
        r.preco = Arredonda(p.acordo, 4);
        r.descricao = QString::fromUtf8("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + tabela;
    }
    return r;
}

LimitePreco ExcedePrecoMaximo(double ValorUnitario, double PrecoLiberado, double PrecoMaximo, bool CampanhaFifo)
{
    LimitePreco r;
    const double u = Arredonda(ValorUnitario, 4);
    const double maximo = Arredonda(PrecoMaximo, 4);
    r.limite = Arredonda(PrecoLiberado, 4) > 0 ? Arredonda(PrecoLiberado, 4) : maximo;
    // A table without a maximum (0) limits nothing.
    r.excede = u != 0 && maximo > 0 && !CampanhaFifo && u > maximo && u > r.limite;
    return r;
}

double TruncaCasas(int Casas, double Valor)
{
    // The decimal value as typed, not the binary product's last digits.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", Valor * std::pow(10.0, Casas));
    return std::trunc(std::strtod(texto, nullptr)) / std::pow(10.0, Casas);
}

double Truncar(double Valor, bool ManterMetade)
{
    double inteiro = 0;
    const double f = std::modf(Valor, &inteiro);
    const double a = f * 100 + 0.0001;
    double d = 0;
    const double resto = std::modf(a, &d);
    const int e = int(std::trunc(resto * 10));
    if (e >= 5 && ManterMetade)
        return Valor;
    return inteiro + d / 100 + (e >= 5 ? 0.01 : 0);
}

double Trunca(double vr) { return std::trunc(vr * 1000) / 1000; }

double ValorTotalLinha(double ValorUnitario, double Quantidade, double Desconto, double xPeso, bool UnidadesDeQuilo,
                       bool SemArredondar)
{
    double g = ValorUnitario * Quantidade;
    if (UnidadesDeQuilo)
        g = ValorUnitario * Quantidade * xPeso;
    const double t = g - Desconto / 100 * g;
    // A line value: ties to the even neighbour (Arredonda), as the system states.
    return SemArredondar ? t : Arredonda(t, 2);
}

} // namespace korva
