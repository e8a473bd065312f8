/*
 * Creates and deletes the text printer within the module, and fills the print context shared
 * through Contexto() ahead of an export.
 */
#include "entry/ImpressoraHost.h"

#include "layouts/ContextoImpressao.h"
#include "print/TRDprint.h"

extern "C" korva::TRDprint* cria_impressora_texto()
{
    korva::CarregaModulo();
    auto* rd = new korva::TRDprint;
    rd->UsaGerenciadorImpr = true;
    return rd;
}

extern "C" void libera_impressora_texto(korva::TRDprint* Impressora) { delete Impressora; }

extern "C" void define_contexto_impressao(const double* Propriedade, const double* Devolucao)
{
    korva::layouts::ContextoImpressao& c = korva::layouts::Contexto();
    // Null becomes an invalid QVariant, so a passed 0.0 still counts as a value.
    c.propriedadeRural = Propriedade ? QVariant(*Propriedade) : QVariant();
    c.devolucao = Devolucao ? QVariant(*Devolucao) : QVariant();
    c.confirma = nullptr;
}
