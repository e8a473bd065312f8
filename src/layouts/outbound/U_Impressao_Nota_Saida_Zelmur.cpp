/*
 * Lays out the Zelmur invoice page and prints the selected invoices on it. Pagina() fills in the
 * description, PaginaZelmur() keeps one copy of it, and ImprimeNotasNumeroGravado does the
 * printing from it. Before that the entry function looks up the company of the current invoice and
 * may hand the work to the company-6 form. The other two Zelmur pages start as copies of this one,
 * so a change of position here moves them too wherever they don't set their own.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur_Quimica.h"
#include "ui/Abort.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// Positions are {row, column} pairs. A field not set here stays as PaginaNumeroGravado starts it.
PaginaNumeroGravado Pagina()
{
    PaginaNumeroGravado p;
    p.programa = QStringLiteral("/*PRG#6197*/");
    p.cabecalho.xx = {4, 106};
    p.cabecalho.numero = {4, 144};
    p.cabecalho.natureza = {9, 2};
    p.cabecalho.cfop = {9, 49};
    p.cabecalho.cliente = {12, 2};
    p.cabecalho.documento = {12, 104};
    p.cabecalho.emissao = {12, 148};
    p.cabecalho.endereco = {14, 4};
    p.cabecalho.bairro = {14, 90};
    p.cabecalho.cep = {14, 124};
    p.cabecalho.saida = {14, 148};
    p.cabecalho.cidade = {16, 4};
    p.cabecalho.fone = {16, 66};
    p.cabecalho.uf = {16, 95};
    p.cabecalho.inscricao = {16, 106};
    p.selo = {17, 10};

    p.corpo.primeiraLinha = 20;
    // Fourteen rows from row 20 end at row 33, just above the observations at 34.
    p.corpo.limite = 14;
    // This mark must stay first in the list: the company-6 page drops its authorisation line by
    // erasing begin().
    p.corpo.anulacao = {{36, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")}};
    // Ten marks, five on each of rows 39 and 41, the same rows TotaisNasLinhas receives below.
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            p.corpo.anulacao.push_back({linha, coluna, QStringLiteral("******")});
    p.corpo.anulacao.insert(p.corpo.anulacao.end(),
                            {{44, 2, QString(16, u'*')}, {44, 98, QStringLiteral("**")}, {44, 102, QString(8, u'*')},
                             {44, 128, QString(8, u'*')}, {46, 2, QString(16, u'*')}, {46, 82, QString(16, u'*')},
                             {46, 120, QStringLiteral("***")}, {46, 128, QString(9, u'*')},
                             {48, 12, QStringLiteral("***")}, {48, 20, QStringLiteral("*****")},
                             {48, 116, QString(7, u'*')}, {48, 142, QString(7, u'*')}});
    blocos_nota::ColunasProduto& c = p.produto;
    c.codigo = 2;
    c.descricao = 12;
    c.peso = 58;
    c.classificacao = 70;
    c.larguraClassificacao = 4;
    c.situacao = 75;
    c.unidade = 81;
    c.quantidade = 87;
    c.unitario = 100;
    c.total = 120;
    c.aliquota = 136;
    c.pesoPorUnidadeFaturamento = false;
    p.folhaContinua = {56, 2};

    p.linhaObservacoes = 34;
    p.linhaCorpoPedido = 36;
    p.autorizada = {36, 88};
    p.observacoes = {38, 40};
    p.totais = TotaisNasLinhas(39, 41);
    // The order of the entries matters, as the company-6 page picks them by BlocoTransporte's
    // index constants.
    p.transporte.campos = {{{44, 2}, {44, 99}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120}, {46, 128},
                            {48, 12}, {48, 20}, {48, 50}, {48, 116}, {48, 142}, {49, 30}}};
    p.transporte.fontePlaca = TFontes{TFonte::comp12};
    p.transporte.volumesSeNaoZero = true;

    p.contrato = {49, 60};
    p.linhaNotaPedido = 50;
    p.fatiasNotaPedido = 3;
    p.cotacao = {53, 2};
    p.linhaAposExportacao = 58;
    p.tituloResumo = {50, 2};
    p.colResumo = {2, 11, 24, 49, 66};
    p.linhaPauta = 52;
    p.limitePauta = 56;
    p.limitePautaPaginas = 55;
    p.linhaAposNacional = 56;
    p.folhaFinal = {0, 2};
    p.colNcm = {2, 18, 34, 50};

    p.rodapeCliente = {61, 30};
    p.rodapeValor = {61, 95};
    p.rodapeLocal = {62, 30};
    p.rodapeNumero = {62, 144};
    return p;
}

} // namespace

const PaginaNumeroGravado& PaginaZelmur()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const PaginaNumeroGravado p = Pagina();
    return p;
}

void impressao_nota_saida_zelmur(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    db::Query empresa;
    empresa.setSql(QStringList{QStringLiteral(" SELECT /*PRG#6197*/ codigo_empresa"),
                               QStringLiteral("   FROM korva_mat.nota_saida"),
                               QStringLiteral("  WHERE sequencial_nota_saida = :nota_saida")});
    AbreEmpresaDaLista(f, empresa);
    // An empty result is tested before the field is read; it goes on to the ordinary Zelmur page.
    if (!empresa.isEmpty() && Numero(empresa, "codigo_empresa") == 6) {
        impressao_nota_saida_zelmur_quimica(Form);
        // Without this the call would go on below and print the same selection again on the Zelmur
        // page.
        ui::Abort();
    }
    empresa.close();
    ImprimeNotasNumeroGravado(f, PaginaZelmur());
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_zelmur);
