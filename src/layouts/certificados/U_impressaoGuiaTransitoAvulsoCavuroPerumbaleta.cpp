/*
 * Prints a transit guide from one constant compact-form description, which ImprimeCompacto applies
 * to the state built on the caller's form.
 */
#include "layouts/certificados/U_impressaoGuiaTransitoAvulsoCavuroPerumbaleta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Shared by all calls, so it holds nothing of a single print: the foot lambda captures nothing and
// reaches the form through the state it receives.
const MembroCompacto kCavuroPerumbaleta{
    .primeiraLinha = 11,
    .linhasPorPagina = 12,
    .item = {.descricao = 2, .peso = 68, .quantidade = 92, .natureza = 108},
    .colunaContinua = 120,
    .aposItens = MembroCompacto::AposItens::Separador,
    .colunaSeparador = 3,
    .observacaoUnida = false,
    .larguraObservacao = 126,
    .colunaObservacao = 10,
    .preenche = false,
    .somaDaPagina = false,
    .rodape = [](EstadoCompacto& e) { ImprimeRodapeCavuroPerumbaleta(e.f); },
};

} // namespace

void impressao_guia_transito_cavuro_perumbaleta(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    EstadoCompacto e{**Form};
    ImprimeCompacto(e, kCavuroPerumbaleta);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_cavuro_perumbaleta);
