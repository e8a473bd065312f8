#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Zelmur.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/DevolucaoZelmur.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Zelmur_Quimica.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"
#include "ui/Abort.h"

namespace korva {

namespace {

using namespace devolucao_zelmur;
using C = blocos_nota::BlocoTransporte;

// The outbound form's cells: the entry box's mark further right, the weight
// of the returned item further left, the freight type and the weights where
// the return form has them.
MembroZelmur Membro()
{
    const familia_nota_saida::PaginaNumeroGravado& p = PaginaZelmur();
    MembroZelmur m;
    m.programa = QStringLiteral("/*PRG#6214*/");
    m.cabecalho = CabecalhoDe(p.cabecalho);
    m.cabecalho.xx = {4, 123};
    m.produto = p.produto;
    m.produto.peso = 55;
    m.anulacao = p.corpo.anulacao;
    m.autorizada = {m.anulacao.front().linha, m.anulacao.front().coluna};
    m.folha = p.folhaContinua;
    m.rodape = p.rodapeNumero;
    m.totais = p.totais;
    m.transporte = TransporteDe(p.transporte);
    m.transporte.campos[C::TipoFrete] = {44, 98};
    m.transporte.campos[C::PesoBruto] = {48, 96};
    m.transporte.campos[C::PesoLiquido] = {48, 118};
    m.marca = p.transporte.campos[C::Marca];
    return m;
}

} // namespace

const MembroZelmur& FormularioDevolucaoZelmur()
{
    static const MembroZelmur m = Membro();
    return m;
}

void impressao_nota_devolucao_zelmur(QObject* Owner, TRDprint* RD)
{
    if (devolucao_uma_pagina::EmpresaDaDevolucaoSelecionada(QStringLiteral("/*PRG#6214*/")) == 6) {
        impressao_nota_devolucao_zelmur_quimica(Owner, RD);
        ui::Abort();
    }
    ImprimeZelmur(Owner, RD, FormularioDevolucaoZelmur());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_zelmur);
