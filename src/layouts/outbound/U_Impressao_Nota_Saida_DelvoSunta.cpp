/*
 * Describes one invoice form as a table of positions and leaves the printing to
 * ImprimeNotasFrigorifico. PaginaDelvoSunta builds the table, and the exported function passes it
 * on with the form. Moving a box means changing a number here, but a second form starts from the
 * same table, so the change can reach it too.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_DelvoSunta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FamiliaNotaSaida.h"

namespace korva {

using namespace familia_nota_saida;

const PaginaFrigorifico& PaginaDelvoSunta()
{
    // Built on the first call and kept for the life of the program. Callers get a const reference
    // to this one object, so a form that needs other rows must copy it before changing them.
    static const PaginaFrigorifico p = [] {
        // The braces value-initialise the page, so a field without its own initialiser or an
        // assignment below starts at zero or empty.
        PaginaFrigorifico p{};
        p.linhas = 100;
        p.colunas = 165;
        p.programa = QStringLiteral("/*PRG#7869*/");
        // Positions are pairs of row and column, here row 4, column 106.
        p.numero = {4, 106};
        p.xx = {6, 108};
        p.natureza = {14, 12};
        p.cfop = {14, 58};
        p.cliente = {18, 12};
        p.documento = {18, 110};
        p.emissao = {18, 149};
        p.saida = {20, 149};
        p.endereco = {21, 12};
        p.bairro = {21, 86};
        p.cep = {21, 120};
        p.cidade = {23, 12};
        p.fone = {23, 66};
        p.uf = {23, 97};
        p.inscricao = {23, 104};
        p.linhasTituloColuna = {26, 28, 29};
        p.colunasTitulo = {59, 85, 113, 139};
        p.linhaItens = 34;
        p.colCodigo = 11;
        p.colDescricao = 20;
        // Forty-five characters from column 20 end at 64, well before the quantity at 79.
        p.larguraDescricao = 45;
        p.colQuantidade = 79;
        p.colSituacao = 91;
        p.colUnidade = 99;
        p.colPeso = 109;
        p.pesoPorUnidadeFaturamento = false;
        p.colUnitario = 124;
        p.colTotal = 145;
        p.colAliquota = 157;
        p.colTexto = 20;
        p.larguraDescricaoTexto = 40;
        p.omitePonto = true;
        p.colTotalTexto = 145;
        p.larguraFatia = 133;
        p.fraseFrete = PaginaFrigorifico::Frase::Nenhuma;
        p.linhaTotais = 61;
        p.linhaTotais2 = 64;
        p.colTotais = {23, 52, 83, 111, 141};
        p.transportadora = {68, 12};
        p.tipoFrete = {68, 99};
        p.placa = {68, 104};
        p.fontePlaca = {TFonte::comp12};
        p.cgcTransportadora = {68, 133};
        p.enderecoTransportadora = {71, 12};
        p.cidadeTransportadora = {71, 87};
        p.ufTransportadora = {71, 127};
        p.inscricaoTransportadora = {71, 133};
        p.volumes = {73, 15};
        p.especie = {73, 28};
        p.marca = {73, 59};
        p.pesoBruto = {73, 120};
        p.pesoLiquido = {73, 141};
        p.pedido = {75, 23};
        p.suframaLinha = {79, 12};
        p.cabecalhoResumo = {78, 97};
        p.linhaResumo = 79;
        p.colResumo = {98, 104, 117, 135, 152};
        p.larguraObsResumo = 22;
        // Five entries a column pair, rows 80 to 84, pairs 24 apart.
        p.pauta = {79, 84, 79, 12, 21, 24};
        p.linhaNcm = 85;
        // Four columns, 16 apart.
        p.colNcm = {97, 113, 129, 145};
        return p;
    }();
    return p;
}

// Dereferences Form twice, so neither pointer may be null.
void impressao_nota_saida_delvosunta(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, PaginaDelvoSunta()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_delvosunta);
