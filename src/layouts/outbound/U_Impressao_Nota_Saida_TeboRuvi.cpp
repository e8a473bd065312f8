/*
 * Fills the page table of one invoice form and prints the selected invoices from it under their
 * stored numbers. Pagina() builds the table by value, PaginaTeboRuvi() keeps a single constant
 * copy, and the entry point turns that copy into a form description once, then reuses it for later
 * jobs through ImprimeNotasNumeroGravado.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_TeboRuvi.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/PaginasProprias.h"

namespace korva {

namespace {

using namespace paginas_proprias;
using P = paginas_proprias::PaginaTeboRuvi;

P Pagina()
{
    P p;
    p.programa = QStringLiteral("/*PRG#6197*/");
    const TFontes c12{TFonte::comp12}, c17{TFonte::comp17};
    p.cabecalho[P::Xx] = {{6, 52}};
    p.cabecalho[P::Numero] = {{6, 70}, {TFonte::expandido}};
    p.cabecalho[P::Natureza] = {{11, 2}, c17};
    p.cabecalho[P::Cfop] = {{11, 28}, {TFonte::comp20}};
    p.cabecalho[P::Cliente] = {{14, 2}, c17, 94};
    p.cabecalho[P::Documento] = {{14, 53}};
    p.cabecalho[P::Emissao] = {{14, 73}};
    p.cabecalho[P::Endereco] = {{16, 2}, c17, 77};
    p.cabecalho[P::Bairro] = {{16, 49}, c17, 23};
    p.cabecalho[P::Cep] = {{16, 62}};
    p.cabecalho[P::Saida] = {{16, 73}};
    p.cabecalho[P::Cidade] = {{18, 2}};
    p.cabecalho[P::Fone] = {{18, 38}, c17};
    p.cabecalho[P::Uf] = {{18, 49}};
    p.cabecalho[P::Inscricao] = {{18, 53}};
    p.cabecalho[P::Hora] = {{18, 74}};
    p.selo = {19, 14};
    p.linhaFatura = 21;
    p.porLinhaFatura = 3;
    // Due dates and values pair up by index, the value 11 columns after its date and the next pair
    // 26 further on: 8 and 19, 34 and 45, 60 and 71. Both lists need porLinhaFatura entries.
    p.colVencimento = {8, 34, 60};
    p.colValor = {19, 45, 71};

    // This assignment replaces the whole body rule, so it has to come before the star marks are
    // appended. 11 rows from 25 end at row 35, clear of the field on row 37.
    p.corpo = CorpoTransportado(25, 11);
    for (int linha : {47, 49})
        for (int coluna : {2, 20, 36, 50, 67})
            p.corpo.anulacao.push_back({linha, coluna, QString(10, u'*')});
    p.corpo.anulacao.insert(p.corpo.anulacao.end(),
                            {{52, 2, QString(20, u'*')}, {52, 53, QString(10, u'*')}, {52, 63, QStringLiteral("**")},
                             {52, 67, QString(10, u'*')}, {54, 2, QString(20, u'*')}, {54, 44, QString(20, u'*')},
                             {54, 63, QStringLiteral("**")}, {54, 67, QString(10, u'*')}, {56, 2, QStringLiteral("**")}});
    for (int coluna : {15, 33, 44, 57, 71})
        p.corpo.anulacao.push_back({56, coluna, QString(10, u'*')});
    p.fonteItem = c12;
    p.colCodigo = 2;
    p.colDescricao = 8;
    p.descricaoKg = true;
    p.colNatureza = 31;
    p.colClassificacao = 36;
    p.colSituacao = 40;
    p.colUnidade = 44;
    p.colPeso = p.colQuantidade = 45;
    p.colUnitario = 55;
    p.colTotal = 65;
    p.colAliquota = 76;
    p.colTexto = p.colSelo = 8;
    p.colTotalTexto = 65;
    p.fonteCorpo = c17;
    p.fonteDesconto = c12;

    p.autorizada = {{37, 8}, c12};
    p.folha = {65, 13};
    p.stubCliente = {{69, 24}, c17, 60};
    p.stubValor = {{69, 57}};
    p.stubNumero = {{69, 71}, {TFonte::expandido}};

    p.linhaImposto = 59;
    p.observacoes = true;
    // Entries here, and in transporte and volumes below, are told apart by their place in the list
    // alone; swapping two would swap the printed fields.
    p.totais = {{{47, 3}, {47, 20}, {47, 70}, {49, 3}, {49, 36}, {49, 50}, {49, 70}}};
    p.transporte = {{{{52, 2}}, {{52, 50}}, {{52, 53}, c12}, {{52, 65}}, {{54, 2}}, {{54, 44}}, {{54, 63}}, {{54, 66}}}};
    p.volumes = {{{56, 6}, {56, 19}, {56, 33}, {56, 56}, {56, 70}}};
    p.linhaVendedor = 57;
    p.colNcm = {2, 18, 34, 50};
    p.fonteNcm = c17;
    return p;
}

} // namespace

const P& PaginaTeboRuvi()
{
    static const P p = Pagina();
    return p;
}

void impressao_nota_saida_teboruvi(TRepasseImpressao** Form)
{
    // The korva:: prefix picks the accessor function, since the struct of the same name is visible
    // too through the using directive. The page is a static finished before f, so it also outlives
    // f.
    static const familia_nota_saida::PaginaNumeroGravado f = FormularioTeboRuvi(korva::PaginaTeboRuvi());
    familia_nota_saida::ImprimeNotasNumeroGravado(**Form, f);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_teboruvi);
