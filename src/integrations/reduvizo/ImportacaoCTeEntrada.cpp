#include "integrations/reduvizo/ImportacaoCTeEntrada.h"

namespace korva {

namespace {

std::unique_ptr<TImportacaoCTeEntrada>& instalacao()
{
    static std::unique_ptr<TImportacaoCTeEntrada> i;
    return i;
}

} // namespace

TImportacaoCTeEntrada* TImportacaoCTeEntrada::instalada() { return instalacao().get(); }

void TImportacaoCTeEntrada::instala(std::unique_ptr<TImportacaoCTeEntrada> importacao)
{
    instalacao() = std::move(importacao);
}

} // namespace korva
