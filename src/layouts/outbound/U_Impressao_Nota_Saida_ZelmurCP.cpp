#include "layouts/outbound/U_Impressao_Nota_Saida_ZelmurCP.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"

#include <array>

namespace korva {

namespace {

using namespace familia_nota_saida;

// Zelmur's form with its rows lower down and its own stub.
PaginaNumeroGravado Pagina()
{
    PaginaNumeroGravado p = PaginaZelmur();
    p.programa = QStringLiteral("/*PRG#6721*/");
    p.portaPorTipo = true;
    p.setupAposAbrir = true;
    p.numero = {4, 144};
    p.xx = {8, 102};
    p.natureza = {14, 2};
    p.cfop = {14, 49};
    p.cliente = {17, 2};
    p.documento = {17, 104};
    p.emissao = {17, 148};
    p.endereco = {19, 4};
    p.bairro = {19, 79};
    p.cep = {19, 124};
    p.saida = {19, 148};
    p.cidade = {21, 4};
    p.fone = {21, 66};
    p.uf = {21, 95};
    p.inscricao = {21, 106};
    p.selo = {22, 10};

    p.corpo.primeiraLinha = 25;
    p.corpo.limite = 13;
    p.corpo.anulacao = {{39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")}};
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            p.corpo.anulacao.push_back({linha, coluna, QStringLiteral("******")});
    p.corpo.anulacao.insert(p.corpo.anulacao.end(),
                            {{47, 2, QString(16, u'*')}, {47, 98, QStringLiteral("**")}, {47, 102, QString(8, u'*')},
                             {47, 128, QString(8, u'*')}, {49, 2, QString(16, u'*')}, {49, 82, QString(16, u'*')},
                             {49, 120, QStringLiteral("***")}, {49, 128, QString(9, u'*')},
                             {51, 12, QStringLiteral("***")}, {51, 20, QStringLiteral("*****")},
                             {51, 116, QString(7, u'*')}, {51, 142, QString(7, u'*')}});
    blocos_nota::ColunasProduto& c = p.produto;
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
    for (int k = 0; k < 5; ++k) {
        const int coluna = std::array{12, 44, 80, 110, 138}[k];
        p.totais.linha1[k] = {42, coluna};
        p.totais.linha2[k] = {44, coluna};
    }
    p.transporte.campos = {{{47, 2}, {47, 99}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120}, {49, 128},
                            {51, 12}, {51, 20}, {51, 50}, {51, 116}, {51, 142}, {52, 30}}};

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
    static const PaginaNumeroGravado p = Pagina();
    return p;
}

void impressao_nota_saida_zelmurcp(TRepasseImpressao** Form) { ImprimeNotasNumeroGravado(**Form, PaginaZelmurCP()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_zelmurcp);
