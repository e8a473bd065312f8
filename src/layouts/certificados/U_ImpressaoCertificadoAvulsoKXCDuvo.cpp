#include "layouts/certificados/U_ImpressaoCertificadoAvulsoKXCDuvo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaPar.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

const MembroPar kKXCDuvo{
    .guia = false,
    .prg = "/*PRG#8938*/",
    .primeiraLinha = 14,
    .linhasPorPagina = 10,
    .item = {.descricao = 5, .peso = 78, .quantidade = 95, .natureza = 111},
    .larguraObservacao = 132,
    .rodape = {0, {20, 54, 78, 95, 111}, 2, {25, 93}, 3, {24, 94}, 4, {28, 93}, 5, {25, 92}, 6, {29, 93}, 7, 61,
               9, {0, 95, 105, 134}, 1},
};

} // namespace

void impressao_certificado_sanitario_avulso_kxcduvo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimePar(**Form, kKXCDuvo);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_avulso_kxcduvo);
