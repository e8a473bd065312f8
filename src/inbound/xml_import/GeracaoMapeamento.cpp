#include "inbound/xml_import/GeracaoMapeamento.h"

#include <iterator>

namespace korva::xml_import {

namespace {

// One row per screen; NF-e 2.00 / CT-e 1.04 comes as a third row.
const GeracaoMapeamento kGeracoes[] = {
    // objeto, titulo, versaoNFe, versoesCTe,
    // recusaEmCaixa, regrasSoNaAbertura, categoriaFixaNaPrimeira, reducaoBase, icmsStRetido,
    // quantidadeCaixa, retornoRemessa, exigenciasCategoria, titulosAdiantamento, componenteNaFaturaSemValor, padraoPisCofins,
    // ipiUltimoLancamento, ipiNoLiquido, ordemCompraDoItem, cfopCTePorDigito, cfopLivreRO, alturaGradeCTe
    {"F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "Importação de XML CTe 3.00 e NFe 4.00", "4.00", {"3.00", "4.00"},
     false, false, false, true, true,
     true, true, true, true, true, true,
     true, true, false, false, true, 210},
    {"F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "Importação de XML CTe 2.00 e NFe 3.10", "3.10", {"2.00", ""},
     true, true, true, false, false,
     false, false, false, false, false, false,
     false, false, true, true, false, 135},
};

} // namespace

const GeracaoMapeamento& GeracaoAtual() { return kGeracoes[0]; }
const GeracaoMapeamento& GeracaoNFe310CTe200() { return kGeracoes[1]; }

const GeracaoMapeamento* GeracaoDoLayout(bool nfe, const QString& versao)
{
    for (const GeracaoMapeamento& g : kGeracoes) {
        if (nfe ? versao == QLatin1String(g.versaoNFe)
                : (versao == QLatin1String(g.versoesCTe[0]) || (*g.versoesCTe[1] && versao == QLatin1String(g.versoesCTe[1]))))
            return &g;
    }
    return nullptr;
}

} // namespace korva::xml_import
