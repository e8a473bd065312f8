#include "layouts/certificados/U_ImpressaoCertificadoAvulsoRuzCatelo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// A blank mark prints the plant's text of the installation.
const MembroPar kRuzCatelo{
    .guia = false,
    .prg = "/*PRG#8938*/",
    .primeiraLinha = 14,
    .linhasPorPagina = 16,
    .item = {.descricao = 5, .peso = 76, .quantidade = 97, .natureza = 110},
    .larguraObservacao = 132,
    .rodape = {1, {22, 53, 76, 97, 110}, 4, {34, 90}, 5, {34, 90}, 6, {34, 90}, 8, {34, 90}, 9, {34, 90}, 10, 61,
               14, {0, 76, 100, 120}, 3},
    .marcaEmBranco = "certificados/marca_ruz_catelo",
};

} // namespace

void impressao_certificado_sanitario_ruz_catelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimePar(**Form, kRuzCatelo);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_ruz_catelo);
