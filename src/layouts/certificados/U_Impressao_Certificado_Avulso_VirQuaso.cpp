/*
 * Prints the VirQuaso sanitary certificate by handing ImprimeCompacto a table of rows, columns and
 * widths. The foot texts are not in the table: its two callbacks, one for the normal foot and one
 * for the observation foot, call totals methods of the form through the state's f.
 */
#include "layouts/certificados/U_Impressao_Certificado_Avulso_VirQuaso.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

const MembroCompacto kVirQuaso{
    .primeiraLinha = 15,
    .linhasPorPagina = 22,
    .item = {.descricao = 7, .peso = 93, .quantidade = 113, .natureza = 130},
    .colunaContinua = 120,
    .larguraObservacao = 150,
    .colunaObservacao = 7,
    .rodape = [](EstadoCompacto& e) { e.f.ImprimeTotaisCertificadoSanitarioVirQuaso(); },
    .rodapeObservacao = [](EstadoCompacto& e) { e.f.ImprimeTotaisGuiaTransitoVirQuaso(); },
};

} // namespace

void impressao_certificado_sanitario_virquaso(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    EstadoCompacto e{**Form};
    ImprimeCompacto(e, kVirQuaso);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_virquaso);
