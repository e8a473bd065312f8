#include "layouts/certificados/U_ImpressaoGuiaTransitoAvulsoRuzCatelo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The certificate's page; its date line names the town.
const MembroPar kGuiaRuzCatelo{
    .guia = true,
    .prg = "/*PRG#8939*/",
    .primeiraLinha = 14,
    .linhasPorPagina = 16,
    .item = {.descricao = 5, .peso = 76, .quantidade = 97, .natureza = 110},
    .larguraObservacao = 132,
    .rodape = {1, {22, 53, 76, 97, 110}, 4, {34, 90}, 5, {34, 90}, 6, {34, 90}, 8, {34, 90}, 9, {34, 90}, 10, 61,
               14, {39, 84, 105, 130}},
    .marcaEmBranco = "certificados/marca_ruz_catelo",
};

} // namespace

void impressao_guia_transito_ruz_catelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimePar(**Form, kGuiaRuzCatelo);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_ruz_catelo);
