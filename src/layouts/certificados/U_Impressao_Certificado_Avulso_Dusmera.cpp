#include "layouts/certificados/U_Impressao_Certificado_Avulso_Dusmera.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "core/U_KORVA.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

void impressao_certificado_sanitario_dusmera(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    Tela& f = **Form;
    const bool metodoC = BuscaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
    const int s = metodoC ? -10 : 0;
    const MembroCompacto m{
        .primeiraLinha = metodoC ? 13 : 12,
        .linhasPorPagina = 10,
        .item = {.descricao = 15 + s, .peso = 76 + s, .quantidade = 97 + s, .natureza = 113 + s},
        .colunaContinua = 125 + s,
        .aposItens = MembroCompacto::AposItens::Separador,
        .colunaSeparador = 15 + s,
        .observacaoUnida = false,
        .larguraObservacao = 126,
        .colunaObservacao = 15 + s,
        .preenche = false,
        .rodape = [](EstadoCompacto& e) { e.f.ImprimeTotaisCertificadoSanitario(); },
    };
    EstadoCompacto e{f};
    ImprimeCompacto(e, m);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_dusmera);
