#include "entry/ImpressoraHost.h"

#include "print/TRDprint.h"

extern "C" korva::TRDprint* cria_impressora_texto()
{
    korva::CarregaModulo();
    auto* rd = new korva::TRDprint;
    rd->UsaGerenciadorImpr = true;
    return rd;
}

extern "C" void libera_impressora_texto(korva::TRDprint* Impressora) { delete Impressora; }
