/*
 * Describes the LumoVask page as a table of positions, fonts and masks and passes it with the form
 * to ImprimeNotasLumoVask, which does the printing. No block of its own is attached, so a change
 * of layout here is a change of numbers in Membro.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_LumoVask.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioLumoVask.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

constexpr TFontes kNormal{TFonte::normal};
constexpr TFontes kComp12{TFonte::comp12};

// Positions are pairs of row and column on a page 96 columns wide. Fields left unset keep the
// defaults of MembroLumoVask, so a new field there reaches this form through its default.
MembroLumoVask Membro()
{
    MembroLumoVask m;
    m.componente = &TRepasseImpressao::RDprint4;
    m.colunas = 96;
    m.metodoItens = QStringLiteral("METODO_E");
    m.regraSeisDigitos = true;
    m.fonteCabecalho = kNormal;
    m.xx = {3, 60};
    m.numero = {3, 86};
    m.natureza = {8, 2};
    m.naturezaComCodigo = true;
    m.cfop = {8, 30};
    m.cliente = {11, 2};
    m.documento = {11, 62};
    m.emissao = {11, 85};
    m.endereco = {13, 2};
    m.bairro = {13, 53};
    m.cep = {13, 73};
    m.saida = {13, 85};
    m.hora = {14, 86};
    m.cidade = {15, 2};
    m.fone = {15, 38};
    m.uf = {15, 57};
    m.inscricao = {15, 62};
    m.selo = {16, 10};
    m.primeiraItem = 19;
    m.fonteItens = kComp12;
    m.mascaraCodigo = QStringLiteral("####");
    m.larguraUnidade = 2;
    m.colItens = {1, 7, 51, 55, 57, 65, 72, 83, 94};
    m.linhaCorpo = 35;
    m.observacoes = {39, 40};
    m.fonteTotais = kNormal;
    m.linhaTotais = 41;
    m.linhaTotais2 = 43;
    m.colTotais = {8, 24, 50, 70, 82};
    m.transporte = {{{46, 2}, {46, 56}, {46, 59}, {46, 75}, {48, 2}, {48, 48}, {48, 71}, {48, 75}, {50, 10}, {50, 20},
                     {50, 67}, {50, 84}}};
    m.mascaraCgcTransportadora = true;
    m.larguraCidadeTransportadora = 18;
    // The additional texts may use rows 53 to 56, between the carrier's last row, 50, and the
    // slaughter line in 57. Moving one of these blocks means checking the other two.
    m.adicionaisDe = 53;
    m.adicionaisAte = 56;
    m.colAdicionais = 2;
    m.linhaAbate = 57;
    m.fonteAbate = kComp12;
    m.abateEmpresa1 = QStringLiteral("GADO ABATIDO NO FRIGOIFICO LUMO VASK LTDA ");
    m.fonteRodape = kComp12;
    m.rg = {62, 54};
    m.numeroRodape = {62, 86};
    m.clienteRodape = {64, 20};
    m.valorRodape = {64, 75};
    return m;
}

} // namespace

void impressao_nota_saida_lumovask(TRepasseImpressao** Form)
{
    static const MembroLumoVask membro = Membro();
    ImprimeNotasLumoVask(**Form, membro);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_lumovask);
