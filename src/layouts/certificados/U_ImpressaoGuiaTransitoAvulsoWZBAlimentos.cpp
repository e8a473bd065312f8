#include "layouts/certificados/U_ImpressaoGuiaTransitoAvulsoWZBAlimentos.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Edible or not, the same form; the consignee cut to its box.
const MembroPar kGuiaWZB{
    .guia = true,
    .prg = nullptr,
    .primeiraLinha = 12,
    .linhasPorPagina = 12,
    .item = {.descricao = 13, .peso = 75, .quantidade = 95, .natureza = 119},
    .larguraObservacao = 125,
    .rodape = {0, {33, 64, 75, 95, 119}, 1, {36, 100}, 2, {34, 104}, 3, {44, 102}, 4, {36, 97}, 5, {45, 101}, 6, 87,
               9, {38, 84, 95, 132}},
    .corteConsignatario = 34,
};

} // namespace

void impressao_guia_transito_wzb_alimentos(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimePar(**Form, kGuiaWZB);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_wzb_alimentos);
