#include "layouts/certificados/U_ImpressaoGuiaTransitoAvulsoKXCDuvo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The form the screen chose by the products: edible on its longer page.
const MembroPar kComestivel{
    .guia = true,
    .prg = nullptr,
    .primeiraLinha = 16,
    .linhasPorPagina = 12,
    .item = {.descricao = 8, .peso = 70, .quantidade = 90, .natureza = 114},
    .larguraObservacao = 128,
    .rodape = {1, {32, 63, 70, 90, 114}, 3, {27, 98}, 5, {26, 103}, 7, {35, 102}, 9, {28, 97}, 11, {36, 100}, 13, 75,
               21, {50, 92, 103, 134}},
};

const MembroPar kNaoComestivel{
    .guia = true,
    .prg = nullptr,
    .primeiraLinha = 15,
    .linhasPorPagina = 9,
    .item = {.descricao = 8, .peso = 70, .quantidade = 90, .natureza = 110},
    .larguraObservacao = 128,
    .rodape = {1, {25, 57, 70, 90, 110}, 3, {32, 92}, 4, {30, 97}, 5, {37, 95}, 7, {30, 90}, 8, {39, 92}, 10, 78,
               12, {50, 95, 108, 134}},
};

} // namespace

void impressao_guia_transito_avulso_kxcduvo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    Tela& f = **Form;
    ImprimePar(f, f.layout_comestivel != 0 ? kComestivel : kNaoComestivel);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_avulso_kxcduvo);
