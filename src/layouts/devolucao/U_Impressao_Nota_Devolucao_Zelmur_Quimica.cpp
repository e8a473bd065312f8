#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Zelmur_Quimica.h"

#include "layouts/devolucao/DevolucaoZelmur.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur_Quimica.h"

#include <algorithm>

namespace korva {

namespace {

using namespace devolucao_zelmur;
using C = blocos_nota::BlocoTransporte;

// The company-6 outbound form's cells: the authorisation on row 37, the
// continued page's marks without the tax number's, registration's and
// volumes' boxes, the carrier without them and without weights.
MembroZelmur Membro()
{
    const familia_nota_saida::PaginaNumeroGravado& p = PaginaZelmurQuimica();
    MembroZelmur m;
    m.colunas = 166;
    m.ipi = true;
    m.cabecalho = CabecalhoDe(p.cabecalho);
    m.antes = 19;
    m.continuada = 19;
    m.produto = p.produto;
    m.anulacao = p.corpo.anulacao;
    std::erase_if(m.anulacao, [](const paginador::Marca& k) {
        return (k.linha == 44 || k.linha == 46) && k.coluna == 128 ? true : k.linha == 48 && k.coluna == 12;
    });
    m.autorizada = {37, 12};
    m.anulacao.insert(m.anulacao.begin(), {37, 12, PaginaZelmur().corpo.anulacao.front().texto});
    m.folha = p.folhaContinua;
    m.rodape = p.rodapeNumero;
    m.totais = p.totais;
    m.transporte = TransporteDe(p.transporte);
    for (C::Campo campo : {C::Cgc, C::Inscricao, C::Volumes, C::PesoBruto, C::PesoLiquido})
        m.transporte.campos[campo] = {};
    m.transporte.campos[C::Especie] = {48, 21};
    m.marca = p.transporte.campos[C::Marca];
    return m;
}

} // namespace

const MembroZelmur& FormularioDevolucaoZelmurQuimica()
{
    static const MembroZelmur m = Membro();
    return m;
}

void impressao_nota_devolucao_zelmur_quimica(QObject* Owner, TRDprint* RD)
{
    ImprimeZelmur(Owner, RD, FormularioDevolucaoZelmurQuimica());
}

} // namespace korva
