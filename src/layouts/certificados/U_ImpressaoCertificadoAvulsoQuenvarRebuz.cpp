#include "layouts/certificados/U_ImpressaoCertificadoAvulsoQuenvarRebuz.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Set A for both kinds; an inedible page the observation overflows has its
// temperature one row higher.
void Ajusta(LugaresBloco& l, bool comestivel, Fecho fecho)
{
    AjusteCertificado(l, comestivel, fecho);
    if (!comestivel && fecho == Fecho::Observacao)
        l.graus.linha = 34;
}

const MembroVariantes kMembro{
    .prg = "/*PRG#8276*/",
    .comestivel = {16, 18, kColunasCertificadoA, kLugaresCertificadoA},
    .naoComestivel = {16, 18, kColunasCertificadoA, kLugaresCertificadoA},
    .ajusta = Ajusta,
};

} // namespace

void ImpressaoCertificadoSanitarioQuenvarRebuz(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembro); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, ImpressaoCertificadoSanitarioQuenvarRebuz);
