#include "layouts/certificados/U_ImpressaoGuiaTransitoAvulsoVirQuaso.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The certificate's page, closed before the observation when the memo has
// text, and the guide's block with the totals the item lines left.
const MembroCompacto kGuiaVirQuaso{
    .primeiraLinha = 15,
    .linhasPorPagina = 22,
    .item = {.descricao = 7, .peso = 93, .quantidade = 113, .natureza = 130},
    .colunaContinua = 120,
    .aposItens = MembroCompacto::AposItens::QuebraSeMemoCheia,
    .larguraObservacao = 150,
    .colunaObservacao = 7,
    .somaDaPagina = false,
    .rodape = [](EstadoCompacto& e) { e.f.ImprimeTotaisGuiaTransitoVirQuaso(); },
};

} // namespace

void impressao_guia_transito_virquaso(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    EstadoCompacto e{**Form};
    ImprimeCompacto(e, kGuiaVirQuaso);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_virquaso);
