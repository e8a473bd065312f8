/*
 * Prints invoices on a wider form with the same page type and printing path as TeboRuvi, changing
 * the table and not the code. Pagina() fills the table, PaginaVunoTreb() keeps one constant copy
 * of it, and the entry point derives the form description from that copy at the first job and
 * reuses it afterwards.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_VunoTreb.h"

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
    p.linhas = 96;
    p.colunas = 175;
    p.lpp = Oito;
    p.fonte = S20cpp;
    // Turned off here, while the TeboRuvi page leaves it at its default; that form sends its job
    // to the port of the billing type.
    p.portaPorTipo = false;
    const std::pair<int, Posicao> cabecalho[] = {
        {P::Xx, {4, 110}},      {P::Numero, {4, 155}},   {P::Natureza, {11, 2}}, {P::Cfop, {11, 62}},
        {P::Cliente, {15, 2}},  {P::Documento, {15, 110}}, {P::Emissao, {15, 151}}, {P::Endereco, {17, 2}},
        {P::Bairro, {17, 90}},  {P::Cep, {17, 130}},     {P::Saida, {17, 151}},  {P::Cidade, {20, 2}},
        {P::Fone, {20, 75}},    {P::Uf, {20, 103}},      {P::Inscricao, {20, 115}}, {P::Hora, {20, 152}}};
    // Each pair names its slot, so the order of the list does not matter. Just the position is
    // given: font and width keep their defaults, unlike several TeboRuvi fields.
    for (const auto& [k, posicao] : cabecalho)
        p.cabecalho[k] = {posicao};
    p.horaContinua = true;
    p.linhaFatura = 25;
    p.porLinhaFatura = 2;
    p.colVencimento = {90, 149};
    // Here the value stands to the left of its due date: 52 before 90, then 120 before 149. The
    // pairs still match by index, two to a row.
    p.colValor = {52, 120};

    // Must come before the star marks, since it replaces the whole body rule. 20 rows from 32 end
    // at row 51, above the totals on 60.
    p.corpo = CorpoTransportado(32, 20);
    for (int linha : {60, 63})
        for (int coluna : {3, 40, 77, 115, 145})
            p.corpo.anulacao.push_back({linha, coluna, QString(10, u'*')});
    p.corpo.anulacao.insert(p.corpo.anulacao.end(),
                            {{67, 3, QString(20, u'*')}, {67, 89, QStringLiteral("**")}, {67, 105, QString(10, u'*')},
                             {67, 124, QStringLiteral("**")}, {67, 135, QString(10, u'*')}, {69, 3, QString(20, u'*')},
                             {69, 75, QString(20, u'*')}, {69, 124, QStringLiteral("**")}, {69, 135, QString(10, u'*')},
                             {72, 3, QStringLiteral("**")}});
    for (int coluna : {30, 45, 75, 105, 150})
        p.corpo.anulacao.push_back({72, coluna, QString(10, u'*')});
    p.colCodigo = 1;
    p.colDescricao = 11;
    p.colPeso = 69;
    p.colClassificacao = 87;
    p.colSituacao = 93;
    p.colUnidade = 100;
    p.colQuantidade = 103;
    p.colUnitario = 122;
    p.colTotal = 145;
    p.colAliquota = 160;
    p.colTexto = 2;
    p.colSelo = 11;
    p.colTotalTexto = 65;
    p.fonteCorpo = {TFonte::comp20};

    p.folha = {89, 153};
    p.marcaNumeros = true;
    p.nomeStub = "NOME_FANTAZIA";
    p.stubCliente = {{90, 80}};
    p.stubPlaca = {{90, 132}};
    p.stubNumero = {{90, 151}};

    p.totais = {{{60, 3}, {60, 40}, {60, 145}, {63, 3}, {63, 40}, {63, 110}, {63, 145}}};
    p.transporte = {{{{67, 2}}, {{67, 89}}, {{67, 105}}, {{67, 135}}, {{69, 2}}, {{69, 75}}, {{69, 124}}, {{69, 135}}}};
    p.volumes = {{{72, 6}, {72, 30}, {72, 50}, {72, 90}, {72, 150}}};
    p.linhaNcm = 77;
    p.linhaNcmPaginas = 78;
    // With one code to a row the column never changes, so the four places repeat the same value.
    p.colNcm = {2, 2, 2, 2};
    p.ncmPorLinha = 1;
    return p;
}

} // namespace

const P& PaginaVunoTreb()
{
    static const P p = Pagina();
    return p;
}

void impressao_nota_saida_vunotreb(TRepasseImpressao** Form)
{
    // The page is a static completed before f is built and destroyed after it, so f can rely on it
    // throughout.
    static const familia_nota_saida::PaginaNumeroGravado f = FormularioTeboRuvi(PaginaVunoTreb());
    familia_nota_saida::ImprimeNotasNumeroGravado(**Form, f);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_vunotreb);
