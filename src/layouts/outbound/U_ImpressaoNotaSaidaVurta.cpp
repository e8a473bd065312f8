/*
 * Derives one invoice form from another: Pagina takes PaginaDelvoSunta's table, moves its fields
 * to new rows, and the exported function gives the result to the shared ImprimeNotasFrigorifico.
 * What is not overridden follows DelvoSunta, so a change to that table also reaches this form.
 */
#include "layouts/outbound/U_ImpressaoNotaSaidaVurta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_DelvoSunta.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// DelvoSunta's page with Vurta's rows; columns and widths stay.
const PaginaFrigorifico& Pagina()
{
    static const PaginaFrigorifico p = [] {
        // Works on a copy, so DelvoSunta's own page is not altered. Assigning linha alone keeps
        // the inherited column, while a full pair, as for numero, tipoFrete or placa, replaces row
        // and column together.
        PaginaFrigorifico p = PaginaDelvoSunta();
        p.numero = {1, 127};
        p.xx = {};
        p.natureza.linha = 11;
        p.cfop.linha = 11;
        p.cliente.linha = p.documento.linha = p.emissao.linha = 15;
        p.endereco.linha = p.bairro.linha = p.cep.linha = p.saida.linha = 18;
        p.cidade.linha = p.fone.linha = p.uf.linha = p.inscricao.linha = 20;
        p.linhasTituloColuna = {23, 24, 26};
        p.linhaItens = 31;
        p.linhaTotais = 58;
        p.linhaTotais2 = 61;
        p.transportadora.linha = p.cgcTransportadora.linha = 65;
        p.tipoFrete = {65, 102};
        p.placa = {65, 107};
        p.enderecoTransportadora.linha = p.cidadeTransportadora.linha = p.ufTransportadora.linha =
            p.inscricaoTransportadora.linha = 67;
        p.volumes.linha = p.especie.linha = p.marca.linha = p.pesoBruto.linha = p.pesoLiquido.linha = 70;
        p.pedido = {71, 43};
        p.suframaLinha = {76, 12};
        p.cabecalhoResumo = {75, 97};
        p.linhaResumo = 76;
        // Six entries a column pair, rows 77 to 82.
        p.pauta = {76, 82, 76, 12, 21, 24};
        p.linhaNcm = 82;
        return p;
    }();
    return p;
}

} // namespace

void ImpressaoNotaSaidaVurta(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, Pagina()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, ImpressaoNotaSaidaVurta);
