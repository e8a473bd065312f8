/*
 * Prints a transit guide by filling a compact-form description and passing it, with the state
 * built on the caller's form, to the shared ImprimeCompacto. The description is rebuilt on each
 * call because its columns and first row follow the configured billing method.
 */
#include "layouts/certificados/U_impressaoGuiaTransitoAvulsoCavuro.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

void impressaoGuiaTransitoCavuro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    // The billing method moves the form five columns and a row.
    const bool metodoC = BuscaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
    // Added to each column below but not to the 126 width: the description starts at 15, or at 10
    // under METODO_C.
    const int s = metodoC ? -5 : 0;
    const MembroCompacto m{
        .primeiraLinha = metodoC ? 11 : 12,
        .linhasPorPagina = 12,
        .item = {.descricao = s + 15, .peso = s + 76, .quantidade = s + 97, .natureza = s + 113},
        .colunaContinua = s + 125,
        .aposItens = MembroCompacto::AposItens::Separador,
        .colunaSeparador = s + 15,
        .observacaoUnida = false,
        .larguraObservacao = 126,
        .colunaObservacao = s + 15,
        .preenche = false,
        .somaDaPagina = false,
        .rodape = [](EstadoCompacto& e) { e.f.ImprimeTotaisGuiaTransitoCavuro(); },
    };
    EstadoCompacto e{**Form};
    ImprimeCompacto(e, m);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressaoGuiaTransitoCavuro);
