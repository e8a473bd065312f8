#include "layouts/certificados/U_ImpressaoGuiaTransitoAvulsoQuenvarRebuz.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The certificate's set A, but a page the item list closes has its consignee
// (and, when inedible, its sender) one column to the right.
void Ajusta(LugaresBloco& l, bool comestivel, Fecho fecho)
{
    if (fecho != Fecho::Itens)
        return;
    l.consignatario.coluna = 107;
    if (!comestivel)
        l.remetente.coluna = 107;
}

const MembroVariantes kMembro{
    .comestivel = {16, 18, kColunasCertificadoA, kLugaresCertificadoA},
    .naoComestivel = {16, 18, kColunasCertificadoA, kLugaresCertificadoA},
    .ajusta = Ajusta,
};

} // namespace

void ImpressaoGuiaTransitoQuenvarRebuz(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembro); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, ImpressaoGuiaTransitoQuenvarRebuz);
