/*
 * Describes one invoice form as a table of rows and columns and prints the selected invoices on
 * it. Pagina() fills the table at its first call and returns that same constant object from then
 * on; the entry point passes it, with the job behind Form, to ImprimeNotasFrigorifico, which does
 * the printing. There is no drawing logic here: a field moves on the paper when its numbers
 * change, within the 96 rows by 150 columns declared.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Suvedo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FamiliaNotaSaida.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The Caxeru program on the Suvedo form: four titles, no stub.
const PaginaFrigorifico& Pagina()
{
    static const PaginaFrigorifico p = [] {
        PaginaFrigorifico p{};
        p.linhas = 96;
        p.colunas = 150;
        p.programaNumero = QStringLiteral("/*PRG#7926*/");
        p.programa = QStringLiteral("/*PRG#7926*/");
        p.xx = {2, 85};
        p.numero = {2, 120};
        p.natureza = {7, 5};
        p.cfop = {7, 47};
        p.cliente = {10, 5};
        p.documento = {11, 88};
        p.emissao = {11, 123};
        p.endereco = {12, 5};
        p.bairro = {13, 81};
        p.cep = {13, 103};
        p.saida = {13, 123};
        p.cidade = {14, 5};
        p.fone = {15, 61};
        p.uf = {15, 81};
        p.inscricao = {15, 92};
        p.hora = {15, 123};
        p.linhaTitulos = 0;
        // With linhaTitulos at 0 the first number of a slot is the form row itself: the first two
        // titles share row 17, at columns 12 and 79, and the next two share row 18. The Tevoluma
        // page uses the other style, a base row with offsets.
        p.titulos = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};
        p.linhaItens = 20;
        p.colCodigo = 6;
        p.colDescricao = 16;
        p.colQuantidade = 72;
        p.colSituacao = 83;
        p.colUnidade = 87;
        p.colPeso = 91;
        p.colUnitario = 100;
        p.colTotal = 118;
        p.colAliquota = 133;
        // Free text starts in the description's column, so colDescricao and colTexto need to move
        // together to stay aligned.
        p.colTexto = 16;
        p.colTotalTexto = 122;
        p.larguraFatia = 122;
        p.linhaTotais = 39;
        p.linhaTotais2 = 41;
        // One set of columns for both total rows, 39 and 41: a shift here moves the two rows
        // together.
        p.colTotais = {21, 46, 75, 101, 126};
        p.transportadora = {45, 5};
        p.tipoFrete = {45, 89};
        p.placa = {45, 92};
        p.cgcTransportadora = {45, 120};
        p.enderecoTransportadora = {46, 5};
        p.cidadeTransportadora = {47, 74};
        p.ufTransportadora = {47, 102};
        p.inscricaoTransportadora = {47, 120};
        p.volumes = {48, 11};
        p.especie = {48, 32};
        p.marca = {48, 52};
        p.pesoBruto = {49, 100};
        p.pesoLiquido = {49, 120};
        p.pedido = {50, 30};
        p.produtor = {51, 5};
        p.fatiaProdutor = 48;
        p.suframaLinha = {55, 5};
        p.linhaResumo = 51;
        p.colResumo = {54, 63, 76, 95, 111};
        p.larguraObsResumo = 18;
        // The first product under its heading on row 61; the later ones go
        // back to row 57, as the program has them.
        p.pauta = {60, 61, 57, 5, 14, 27};
        p.linhaNcm = 59;
        p.colNcm = {54, 70, 86, 102};
        p.motorista = {61, 5};
        p.larguraMotorista = 100;
        p.linhaRodape = 64;
        p.colRodapeData = 20;
        p.colRodapeCliente = 36;
        p.larguraRodapeCliente = 52;
        p.colRodapeValor = 90;
        p.colRodapeNumero = 118;
        return p;
    }();
    return p;
}

} // namespace

void impressao_nota_saida_quenvar_suvedo(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, Pagina()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_quenvar_suvedo);
