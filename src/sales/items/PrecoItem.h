#pragma once

#include <QString>

namespace korva {

// What the price function answered for a line, the prices the choice reads.
struct PrecosTabela {
    double liberado = 0;
    double acordo = 0;
    double promocao = 0;
    double minimo = 0;
    double tabela = 0;
};

// The unit price of a line and where it came from: released, agreement,
// promotion, minimum (when above 0), table; each rounded to 4 places first.
struct PrecoEscolhido {
    double preco = 0;
    double precoTabela = 0; // v_preco_tabela
    QString descricao;      // lb_descricao_preco
};
PrecoEscolhido EscolhePrecoTabela(const PrecosTabela& p);

// The maximum price of a line: the limit is the released price when there
// is one, else the maximum; it is passed only above both (each taken to 4
// places). A unit price of 0, a FIFO line or a table without a maximum
// is never over.
struct LimitePreco {
    bool excede = false;
    double limite = 0;
};
LimitePreco ExcedePrecoMaximo(double ValorUnitario, double PrecoLiberado, double PrecoMaximo, bool CampanhaFifo);

// Cut to Casas places towards zero, the value first taken to 15
// significant digits (19.99 * 10^4 must stay 199900).
double TruncaCasas(int Casas, double Valor);
// Two places, halves up judged on the third; with ManterMetade (a 5860
// order in the foreign currency) a value whose third place is 5 or more is
// returned unchanged.
double Truncar(double Valor, bool ManterMetade = false);
double Trunca(double vr);

// The line's net total: units of a kilo product by their average weight,
// less the discount, in cents halves to even unless SemArredondar.
double ValorTotalLinha(double ValorUnitario, double Quantidade, double Desconto, double xPeso, bool UnidadesDeQuilo,
                       bool SemArredondar);

} // namespace korva
