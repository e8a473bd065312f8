/*
 * Prints the Murtazela transit guide through ImprimeCompacto. The table sets the item rows, 14 to
 * 23, and the columns for the separator, continuation and observation; the foot is left to a
 * totals method of the form.
 */
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Murtazela.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Its continuation column follows where the page closes.
const MembroCompacto kMurtazela{
    .primeiraLinha = 14,
    .linhasPorPagina = 10,
    .item = {.descricao = 5, .peso = 70, .quantidade = 86, .natureza = 110},
    .colunaContinua = 122,
    .aposItens = MembroCompacto::AposItens::Separador,
    .colunaSeparador = 5,
    .larguraSeparador = 74,
    .colunaContinuaAposItens = 60,
    .colunaContinuaPedaco1 = 97,
    .colunaContinuaPedacos = 87,
    .observacaoUnida = false,
    .larguraObservacao = 119,
    .colunaObservacao = 12,
    .preenche = false,
    .somaDaPagina = false,
    .rodape = [](EstadoCompacto& e) { e.f.ImprimeTotaisGuiaTransitoMurtazela(); },
};

} // namespace

void impressao_guia_transito_murtazela(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    EstadoCompacto e{**Form};
    ImprimeCompacto(e, kMurtazela);
}

} // namespace korva

// The page size is not set here: the form's geometry table gives
// ex_impressao_guia_transito_murtazela 51 lines of 136 columns before the layout runs.
KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_murtazela);
