// A key search of the inbound-invoice list (every situation, any date) with
// 20,000 invoices and 10,000 manifest events against 200,000 and 100,000:
// the cost must follow the one invoice found, not the size of the tables.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "NotasEntrada.h"

using namespace korva;
using bench::BaseNotasEntrada;

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseNotasEntrada, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_NotasEntradaChave20k", "Plan of the key search with 20,000 invoices:"},
         .grande = {"BM_NotasEntradaChave200k", "Plan of the key search with 200,000 invoices:"},
         .oQue = "a key search, 200,000 against 20,000 invoices"},
        [](benchmark::State& s, BaseNotasEntrada& b) { bench::abreNotasEntrada(s, b, &BaseNotasEntrada::chave, 1); },
        bench::planosDe<BaseNotasEntrada, &BaseNotasEntrada::chave>);
}
