/*
 * Derives the ZelmurCP page from a copy of Zelmur's and prints the selected invoices on it. Some
 * blocks are given new positions outright, others are moved by an offset from the values
 * inherited, so those follow any change made to the Zelmur page.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_ZelmurCP.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// Zelmur's form with its rows lower down and its own stub.
PaginaNumeroGravado Pagina()
{
    // The copy is taken by value; PaginaZelmur() itself stays as it was.
    PaginaNumeroGravado p = PaginaZelmur();
    p.programa = QStringLiteral("/*PRG#6721*/");
    p.portaPorTipo = true;
    p.setupAposAbrir = true;
    p.cabecalho.numero = {4, 144};
    p.cabecalho.xx = {8, 102};
    p.cabecalho.natureza = {14, 2};
    p.cabecalho.cfop = {14, 49};
    p.cabecalho.cliente = {17, 2};
    p.cabecalho.documento = {17, 104};
    p.cabecalho.emissao = {17, 148};
    p.cabecalho.endereco = {19, 4};
    p.cabecalho.bairro = {19, 79};
    p.cabecalho.cep = {19, 124};
    p.cabecalho.saida = {19, 148};
    p.cabecalho.cidade = {21, 4};
    p.cabecalho.fone = {21, 66};
    p.cabecalho.uf = {21, 95};
    p.cabecalho.inscricao = {21, 106};
    p.selo = {22, 10};

    // The header's lower rows and the items start five rows further down (20 becomes 25), but the
    // part below moves by three, so one item row fewer is allowed.
    p.corpo.primeiraLinha = 25;
    p.corpo.limite = 13;
    // The totals, the carrier and their void marks three rows lower.
    for (paginador::Marca& m : p.corpo.anulacao)
        m.linha += 3;
    // The totals go from rows 39 and 41 to 42 and 44, still level with their marks moved above.
    for (auto* linha : {&p.totais.linha1, &p.totais.linha2})
        for (blocos_nota::Posicao& l : *linha)
            l.linha += 3;
    for (blocos_nota::Posicao& l : p.transporte.campos)
        l.linha += 3;
    blocos_nota::ColunasProduto& c = p.produto;
    // Code and description keep columns 2 and 12, so the description gains room: the weight now
    // starts at 72, not 58.
    c.peso = 72;
    c.classificacao = 83;
    c.situacao = 88;
    c.unidade = 94;
    c.quantidade = 99;
    c.unitario = 119;
    c.total = 145;
    c.aliquota = 156;
    p.colCorpo = 3;
    p.folhaContinua = {52, 2};

    p.linhaObservacoes = 37;
    p.colFatias = {3, 3, 3};
    p.soComDiferenca = false;
    p.linhaCorpoPedido = 39;
    p.autorizada = {39, 88};

    p.contrato = {52, 60};
    p.linhaNotaPedido = 53;
    p.fatiasNotaPedido = 7;
    p.cotacao = {55, 2};
    p.linhaAposExportacao = 60;
    p.tituloResumo = {53, 2};
    p.linhaPauta = 55;
    p.limitePauta = 60;
    p.limitePautaPaginas = 59;
    p.linhasNs99 = true;
    p.linhaAposNacional = 60;
    p.folhaFinal = {52, 2};
    p.linhaNcm = 60;

    p.rodapeCliente = {63, 63};
    p.larguraRodapeCliente = 50;
    p.rodapeValor = {63, 115};
    p.rodapeNumero = {63, 144};
    p.rodapeLocal = {64, 30};
    p.rotuloValorFinal = QStringLiteral("Total: ");
    return p;
}

} // namespace

const PaginaNumeroGravado& PaginaZelmurCP()
{
    // The first call here also builds Zelmur's page, whatever order the source files are
    // initialised in.
    static const PaginaNumeroGravado p = Pagina();
    return p;
}

// The company is not looked at here, so an invoice of company 6 prints on this page as well.
void impressao_nota_saida_zelmurcp(TRepasseImpressao** Form) { ImprimeNotasNumeroGravado(**Form, PaginaZelmurCP()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_zelmurcp);
