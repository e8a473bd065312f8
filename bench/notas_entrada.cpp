// The inbound-invoice list's default open with 20,000 invoices and 10,000
// manifest events against 200,000 and 100,000: the cost must follow the rows
// listed (company 1's 500 of the last 60 days), not the size of the tables.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "NotasEntrada.h"

using namespace korva;
using bench::BaseNotasEntrada;

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseNotasEntrada, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_NotasEntrada20k", "Plan of the default open with 20,000 invoices:"},
         .grande = {"BM_NotasEntrada200k", "Plan of the default open with 200,000 invoices:"},
         .oQue = "the default open, 200,000 against 20,000 invoices"},
        [](benchmark::State& s, BaseNotasEntrada& b) {
            bench::abreNotasEntrada(s, b, &BaseNotasEntrada::padrao, bench::kNotasRecentes);
        },
        bench::planosDe<BaseNotasEntrada, &BaseNotasEntrada::padrao>);
}
