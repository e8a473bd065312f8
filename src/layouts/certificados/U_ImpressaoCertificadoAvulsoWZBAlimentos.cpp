#include "layouts/certificados/U_ImpressaoCertificadoAvulsoWZBAlimentos.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

const MembroPar kWZB{
    .guia = false,
    .prg = "/*PRG#8990*/",
    .primeiraLinha = 12,
    .linhasPorPagina = 11,
    .item = {.descricao = 7, .peso = 75, .quantidade = 95, .natureza = 120},
    .larguraObservacao = 130,
    .rodape = {1, {25, 55, 75, 95, 120}, 3, {25, 87}, 4, {23, 89}, 5, {32, 88}, 6, {25, 84}, 7, {32, 87}, 8, 64,
               11, {0, 87, 95, 132}, 2},
};

} // namespace

void impressao_certificado_sanitario_wzb_alimentos(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimePar(**Form, kWZB);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_wzb_alimentos);
