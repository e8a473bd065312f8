#include "layouts/certificados/U_Impressao_Certificado_Avulso_SorvenPilo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_LumoVask.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

const MembroBlocoObservacao kSorvenPilo{
    .primeiraLinha = 11, .linhasPorPagina = 12, .coluna = 9,
    .item = {.descricao = 9, .peso = 76, .quantidade = 97, .natureza = 110},
    .caixas = CaixasCertificadoLumoVask(),
    .continua = true,
    .trocaNotas = true,
    .visualiza = true,
};

} // namespace

void impressao_certificado_sanitario_sorvenpilo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeBlocoObservacao(**Form, kSorvenPilo);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_sorvenpilo);
