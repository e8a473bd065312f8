/*
 * Describes an 88 by 165 form that may run over several pages, and leaves the printing to
 * ImprimeNotasContinuas. The description has two layers: the base holds the fields common to the
 * single-page layouts, and the outer part adds the page break, the carried total and the body
 * columns. It is built once, and RegraTransporteContinuo exposes the break rule from that same
 * object, so printing and any other reader of the rule agree.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Continuo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioContinuo.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

const PaginaContinua& Pagina()
{
    static const PaginaContinua p = [] {
        PaginaContinua p{};
        // The reference writes straight into the description being built, so both layers are
        // filled before it is returned.
        PaginaFrigorifico& b = p.base;
        b.linhas = 88;
        b.colunas = 165;
        b.programa = QStringLiteral("/*PRG#7780*/");
        b.xx = {3, 102};
        b.numero = {4, 147};
        p.numeroCanhoto = {85, 147};
        b.natureza = {10, 3};
        b.fonteNatureza = {TFonte::comp17};
        b.cfop = {10, 55};
        b.cliente = {13, 3};
        b.documento = {13, 104};
        b.emissao = {13, 150};
        b.endereco = {15, 3};
        b.bairro = {15, 90};
        b.cep = {15, 119};
        b.saida = {15, 150};
        b.cidade = {17, 3};
        b.fone = {17, 64};
        b.uf = {17, 93};
        b.inscricao = {17, 103};
        b.hora = {17, 150};
        p.estadoEmpresa = true;
        p.linhaExtenso = 19;
        p.colExtenso = 17;
        b.linhaTitulos = 21;
        // Offsets from row 21: the four titles take rows 21 to 24, clear of the body that starts
        // at 28.
        for (int k = 0; k < 4; ++k)
            b.titulos.push_back({k, 107, 130, 149});

        p.transporte.primeiraLinha = 28;
        p.transporte.limite = 25;
        // Two rows by five columns give ten asterisk marks at exactly the places of the totals
        // below. Moving linhaTotais, linhaTotais2 or colTotais means changing these numbers as
        // well.
        for (int linha : {57, 59})
            for (int coluna : {19, 50, 85, 115, 145})
                p.transporte.anulacao.push_back({linha, coluna, QStringLiteral("********")});
        // These twelve marks follow the carrier and volume rows 63, 65 and 67. Their length suits
        // the field: one asterisk for the freight type, two for the state. Some start a few
        // columns beside the field they belong to.
        p.transporte.anulacao.insert(
            p.transporte.anulacao.end(),
            {{63, 2, QStringLiteral("********")}, {63, 99, QStringLiteral("*")}, {63, 107, QStringLiteral("********")},
             {63, 133, QStringLiteral("********")}, {65, 2, QStringLiteral("********")},
             {65, 96, QStringLiteral("********")}, {65, 126, QStringLiteral("**")},
             {65, 133, QStringLiteral("********")}, {67, 5, QStringLiteral("********")},
             {67, 23, QStringLiteral("********")}, {67, 128, QStringLiteral("********")},
             {67, 151, QStringLiteral("********")}});
        ColunasItensQuenvar(p);
        p.frete = PaginaContinua::LinhaFrete::PorEstado;

        b.linhaTotais = 57;
        b.colTotais = {19, 50, 85, 115, 145};
        b.linhaTotais2 = 59;
        b.transportadora = {63, 3};
        b.tipoFrete = {63, 99};
        b.placa = {63, 107};
        b.cgcTransportadora = {63, 133};
        b.enderecoTransportadora = {65, 3};
        b.cidadeTransportadora = {65, 96};
        b.ufTransportadora = {65, 126};
        b.inscricaoTransportadora = {65, 133};
        b.volumes = {67, 11};
        b.especie = {67, 23};
        b.marca = {67, 55};
        b.pesoBruto = {67, 125};
        b.pesoLiquido = {67, 149};
        b.pedido = {70, 23};
        b.produtor = {71, 3};
        b.produtores = {{2, QStringLiteral("FRIGORIFICO SERU DALMO S/A")},
                        {6, QStringLiteral("IND. COM. ALIM. NOVA LUVEM LTDA")}};
        b.suframaLinha = {73, 3};
        b.linhaResumo = 72;
        b.colResumo = {87, 93, 110, 125, 143};
        b.larguraObsResumo = 22;
        b.pauta = {73, 77, 73, 3, 11, 24};
        p.linhaNcm = 76;
        p.colNcm = 88;
        // Four codes to a row, 16 columns apart: 88, 104, 120 and 136, with a fifth back at 88 on
        // row 77. The driver's text on row 78 ends at column 81, left of them.
        p.ncmPorLinha = 4;
        p.passoNcm = 16;
        b.motorista = {78, 2};
        b.larguraMotorista = 80;
        b.linhaRodape = 85;
        b.colRodapeCliente = 40;
        b.larguraRodapeCliente = 60;
        b.colRodapeValor = 108;
        return p;
    }();
    return p;
}

} // namespace

// Sets columns only, never rows, and overwrites what the page held, so a form that needs a
// different column must set it after this call. A change here moves the items on both forms that
// share it.
void ColunasItensQuenvar(familia_nota_saida::PaginaContinua& p)
{
    p.base.colCodigo = 2;
    p.base.colDescricao = 14;
    p.base.colQuantidade = 61;
    p.base.colClassificacao = 71;
    p.base.colSituacao = 79;
    p.base.colUnidade = 89;
    p.base.colPeso = 100;
    p.base.colUnitario = 120;
    p.base.colTotal = 140;
    p.base.colAliquota = 153;
    p.colDescricaoLinha = 14;
    p.colTotalDescricao = 140;
    p.colCorpo = 11;
    p.colDescontoSuframa = 140;
    p.colObservacao = 14;
    p.larguraObservacao = 143;
}

// Form goes on as received, not dereferenced, because the hand-over for companies 4 and 5 takes
// place inside the shared routine.
void impressao_nota_saida_quenvar_continuo(TRepasseImpressao** Form) { ImprimeNotasContinuas(Form, Pagina()); }

// The reference points into a static object, so it stays valid until the program ends; a first
// call from here builds the page.
const paginador::RegraTransporte& RegraTransporteContinuo() { return Pagina().transporte; }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_quenvar_continuo);
