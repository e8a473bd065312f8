/*
 * Describes the 88 by 165 form of this layout for ImprimeNotasContinuas, which does all the
 * printing and page breaking. The description is built once on first use, and both the entry point
 * and RegraTransporteLacurova read that one object. Its rows depend on each other: titles, body,
 * totals, carrier and footer follow downwards, and the asterisk marks repeat the places of the
 * totals and carrier fields. A field moved in one place therefore has to be moved in the other.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Lacurova.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioContinuo.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

const PaginaContinua& Pagina()
{
    static const PaginaContinua p = [] {
        // The braces give every field its default first, so a field not set below, such as the row
        // for the amount in words, keeps that default.
        PaginaContinua p{};
        PaginaFrigorifico& b = p.base;
        b.linhas = 88;
        b.colunas = 165;
        b.programa = QStringLiteral("/*PRG#7780*/");
        b.xx = {3, 104};
        b.numero = {1, 147};
        p.numeroCanhoto = {81, 147};
        b.natureza = {9, 2};
        b.fonteNatureza = {TFonte::comp20};
        b.cfop = {9, 48};
        b.cliente = {13, 3};
        b.documento = {13, 104};
        b.emissao = {13, 150};
        b.endereco = {16, 3};
        b.bairro = {16, 90};
        b.cep = {16, 119};
        b.saida = {16, 150};
        b.cidade = {19, 3};
        b.fone = {19, 66};
        b.uf = {19, 95};
        b.inscricao = {19, 103};
        b.hora = {19, 150};
        // Titles 1 to 4 on the left, 5 to 9 on the right.
        b.linhaTitulos = 22;
        for (int k = 0; k < 4; ++k)
            b.titulos.push_back({k, 22, 34, 50});
        // The offset starts again at 0, so title 5 shares row 22 with title 1. Only title 9
        // reaches row 26, which still leaves row 27 free above the body.
        for (int k = 0; k < 5; ++k)
            b.titulos.push_back({k, 60, 75, 85});

        p.transporte.primeiraLinha = 28;
        p.transporte.limite = 24;
        // The two totals rows need a loop each because their first columns differ, 18 on row 53
        // and 19 on row 56. They must stay equal to colTotais and colTotais2.
        for (int coluna : {18, 45, 80, 110, 145})
            p.transporte.anulacao.push_back({53, coluna, QStringLiteral("********")});
        for (int coluna : {19, 45, 80, 110, 145})
            p.transporte.anulacao.push_back({56, coluna, QStringLiteral("********")});
        // Marks for the carrier and volume rows 60, 62 and 65, eight asterisks each except one for
        // the freight type and two for the state. With the ten above they make 22.
        p.transporte.anulacao.insert(
            p.transporte.anulacao.end(),
            {{60, 2, QStringLiteral("********")}, {60, 92, QStringLiteral("*")}, {60, 98, QStringLiteral("********")},
             {60, 133, QStringLiteral("********")}, {62, 3, QStringLiteral("********")},
             {62, 80, QStringLiteral("********")}, {62, 119, QStringLiteral("**")},
             {62, 133, QStringLiteral("********")}, {65, 5, QStringLiteral("********")},
             {65, 23, QStringLiteral("********")}, {65, 117, QStringLiteral("********")},
             {65, 145, QStringLiteral("********")}});
        b.colCodigo = 1;
        b.colDescricao = 10;
        b.colQuantidade = 53;
        b.colClassificacao = 64;
        b.colSituacao = 70;
        b.colUnidade = 75;
        b.colPeso = 79;
        b.colUnitario = 88;
        b.colTotal = 110;
        b.colAliquota = 132;
        // Discount and seal lines keep their total at 140, past the products' 110.
        p.colDescricaoLinha = 10;
        p.colTotalDescricao = 140;
        p.colCorpo = 11;
        p.colDescontoSuframa = 140;
        p.colObservacao = 10;
        p.larguraObservacao = 143;
        // No freight line goes into the body here, so the choice by state that the other
        // continuous form makes does not apply.
        p.frete = PaginaContinua::LinhaFrete::Nenhuma;

        b.linhaTotais = 53;
        b.colTotais = {18, 45, 80, 110, 145};
        b.linhaTotais2 = 56;
        // The second totals row has its own columns because it starts one column further right
        // than the first; the other four are the same.
        b.colTotais2 = std::array{19, 45, 80, 110, 145};
        b.transportadora = {60, 3};
        b.tipoFrete = {60, 92};
        b.placa = {60, 98};
        b.cgcTransportadora = {60, 133};
        b.enderecoTransportadora = {62, 3};
        b.cidadeTransportadora = {62, 80};
        b.ufTransportadora = {62, 119};
        b.inscricaoTransportadora = {62, 133};
        b.volumes = {65, 11};
        b.especie = {65, 23};
        b.marca = {65, 55};
        b.pesoBruto = {65, 117};
        b.pesoLiquido = {65, 145};
        b.pedido = {67, 23};
        b.produtor = {68, 3};
        b.produtores = {{2, QStringLiteral("FRIGORIFICO SERU DALMO S/A")},
                        {6, QStringLiteral("IND. COM. ALIM. NOVA LUVEM LTDA")}};
        b.suframaLinha = {69, 3};
        b.linhaResumo = 71;
        b.colResumo = {3, 10, 26, 44, 60};
        b.larguraObsResumo = 22;
        // Its first row is its last: no reference price prints, and none is looked up.
        b.pauta = {72, 72, 73, 3, 11, 24};
        p.linhaNcm = 73;
        p.colNcm = 3;
        // One code to a row, so the column step is never needed and stays 0. Codes run down column
        // 3 from row 73, and three of them fill the rows above the driver's text on 76.
        p.ncmPorLinha = 1;
        p.passoNcm = 0;
        b.motorista = {76, 2};
        b.larguraMotorista = 80;
        // The footer stands three rows below the stub's number on row 81, so the two are placed
        // separately and have to be moved separately.
        b.linhaRodape = 84;
        b.colRodapeCliente = 2;
        b.larguraRodapeCliente = 60;
        b.colRodapeValor = 68;
        return p;
    }();
    return p;
}

} // namespace

// Takes the same route as the other continuous form; only the page description differs, so a
// change in the shared routine affects both.
void impressao_nota_saida_lacurova(TRepasseImpressao** Form) { ImprimeNotasContinuas(Form, Pagina()); }

// Hands out the very rule the printing uses, not a copy. It is constant and lives as long as the
// program, so a caller may keep the reference.
const paginador::RegraTransporte& RegraTransporteLacurova() { return Pagina().transporte; }

} // namespace korva

// The first argument is the same for each layout here, so the function name is what tells this
// entry from the others.
KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_lacurova);
