#include "layouts/devolucao/U_Impressao_Nota_Devolucao_ZelmurCP.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/DevolucaoZelmur.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_ZelmurCP.h"

namespace korva {

namespace {

using namespace devolucao_zelmur;
using C = blocos_nota::BlocoTransporte;

// The outbound form's cells: items from row 25 (23 on a continued page),
// the freight type one column left, no weights.
MembroZelmur Membro()
{
    const familia_nota_saida::PaginaNumeroGravado& p = PaginaZelmurCP();
    MembroZelmur m;
    m.colunas = 166;
    m.numeroProprio = true;
    m.cabecalho = CabecalhoDe(p.cabecalho);
    m.antes = 24;
    m.continuada = 21;
    m.produto = p.produto;
    m.anulacao = p.corpo.anulacao;
    m.autorizada = {m.anulacao.front().linha, m.anulacao.front().coluna};
    m.folha = p.folhaContinua;
    m.rodape = p.rodapeNumero;
    m.totais = p.totais;
    m.transporte = TransporteDe(p.transporte);
    m.transporte.campos[C::TipoFrete] = {47, 98};
    m.transporte.campos[C::PesoBruto] = {};
    m.transporte.campos[C::PesoLiquido] = {};
    m.marca = p.transporte.campos[C::Marca];
    return m;
}

} // namespace

const MembroZelmur& FormularioDevolucaoZelmurCP()
{
    static const MembroZelmur m = Membro();
    return m;
}

void impressao_nota_devolucao_zelmurcp(QObject* Owner, TRDprint* RD)
{
    ImprimeZelmur(Owner, RD, FormularioDevolucaoZelmurCP());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_zelmurcp);
