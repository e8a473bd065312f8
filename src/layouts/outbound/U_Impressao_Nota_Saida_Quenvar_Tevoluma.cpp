/*
 * Lays out an invoice form that may run over several pages and prints the selected invoices on it.
 * One constant table, built at the first call of Pagina(), holds the field positions, the
 * page-break rule with its star marks, and a hook that prints the number again. The entry point
 * hands the table to ImprimeNotasContinuas, while RegraTransporteTevoluma exposes just the break
 * rule from the same object, so both work from the same numbers.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Tevoluma.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/FormularioContinuo.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Continuo.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The form number once more, beside the summary.
void NumeroAoLado(NotaEmCurso& n) { n.rd.Imp(69, 108, n.numero); }

const PaginaContinua& Pagina()
{
    static const PaginaContinua p = [] {
        PaginaContinua p{};
        // b is another name for the part of p shared with the single-page forms, not a copy: what
        // is set through b is already in p when p is returned.
        PaginaFrigorifico& b = p.base;
        b.linhas = 88;
        b.colunas = 165;
        b.programa = QStringLiteral("/*PRG#7780*/");
        b.xx = {2, 102};
        b.numero = {3, 145};
        p.numeroCanhoto = {83, 145};
        b.natureza = {9, 3};
        b.fonteNatureza = {TFonte::comp17};
        b.cfop = {9, 55};
        b.cliente = {12, 3};
        b.documento = {12, 104};
        b.emissao = {12, 150};
        b.endereco = {14, 3};
        b.bairro = {14, 90};
        b.cep = {14, 119};
        b.saida = {14, 150};
        b.cidade = {16, 3};
        b.fone = {16, 64};
        b.uf = {16, 93};
        b.inscricao = {16, 103};
        b.hora = {16, 150};
        p.linhaExtenso = 18;
        p.colExtenso = 17;
        b.linhaTitulos = 19;
        // Six title slots, one to a row: the offsets 0 to 5 are added to linhaTitulos, so they
        // fill rows 19 to 24 and leave the body's first row, 27, free.
        for (int k = 0; k < 6; ++k)
            b.titulos.push_back({k, 107, 130, 149});

        p.transporte.primeiraLinha = 27;
        // 25 rows counted from 27 end at row 51, just above the totals on 52. A higher limit or a
        // later first row would run the body into them.
        p.transporte.limite = 25;
        // These ten marks repeat the cells of linhaTotais, linhaTotais2 and colTotais below. The
        // two lists are not linked, so a total that moves needs its stars moved too.
        for (int linha : {52, 54})
            for (int coluna : {19, 50, 85, 115, 145})
                p.transporte.anulacao.push_back({linha, coluna, QStringLiteral("********")});
        p.transporte.anulacao.insert(
            p.transporte.anulacao.end(),
            {{58, 2, QStringLiteral("********")}, {58, 99, QStringLiteral("*")}, {58, 107, QStringLiteral("********")},
             {58, 133, QStringLiteral("********")}, {60, 3, QStringLiteral("********")},
             {60, 96, QStringLiteral("********")}, {60, 126, QStringLiteral("**")},
             {60, 133, QStringLiteral("********")}, {62, 5, QStringLiteral("********")},
             {62, 23, QStringLiteral("********")}, {62, 125, QStringLiteral("********")},
             {62, 149, QStringLiteral("********")}});
        ColunasItensQuenvar(p);
        // Set after the helper has worked on p, so the freight choice made here is the one that
        // stands.
        p.frete = PaginaContinua::LinhaFrete::Cif;

        b.linhaTotais = 52;
        b.colTotais = {19, 50, 85, 115, 145};
        b.linhaTotais2 = 54;
        b.transportadora = {58, 3};
        b.tipoFrete = {58, 99};
        b.placa = {58, 107};
        b.cgcTransportadora = {58, 133};
        b.enderecoTransportadora = {60, 3};
        b.cidadeTransportadora = {60, 96};
        b.ufTransportadora = {60, 126};
        b.inscricaoTransportadora = {60, 133};
        b.volumes = {62, 11};
        b.especie = {62, 23};
        b.marca = {62, 55};
        b.pesoBruto = {62, 125};
        b.pesoLiquido = {62, 149};
        b.pedido = {65, 3};
        b.produtor = {66, 3};
        b.produtores = {{2, QStringLiteral("FRIGORIFICO SERU DALMO S/A")},
                        {6, QStringLiteral("IND. COM. ALIM. NOVA LUVEM LTDA")},
                        {9, QStringLiteral("TIBRE IND. COM. ALIM. LTDA.")}};
        b.suframaLinha = {67, 3};
        b.linhaResumo = 69;
        b.colResumo = {3, 12, 26, 46, 65};
        b.larguraObsResumo = 22;
        // Its first row is its last: no reference price prints, and none is looked up.
        b.pauta = {71, 71, 73, 3, 11, 24};
        p.linhaNcm = 70;
        p.colNcm = 3;
        // One code to a row leaves no second column to step to, hence a passoNcm of 0.
        p.ncmPorLinha = 1;
        p.passoNcm = 0;
        b.motorista = {75, 2};
        b.larguraMotorista = 80;
        b.linhaRodape = 84;
        b.colRodapeCliente = 40;
        b.larguraRodapeCliente = 60;
        b.colRodapeValor = 108;
        // The hook carries its own literal position, row 69, which is also linhaResumo: moving the
        // summary does not move this number along with it.
        p.depoisDoRodape = NumeroAoLado;
        return p;
    }();
    return p;
}

} // namespace

void impressao_nota_saida_quenvar_tevoluma(TRepasseImpressao** Form) { ImprimeNotasContinuas(Form, Pagina()); }

// A reference into the static page, not a copy; it stays valid for the rest of the run, and
// calling this first simply builds the page earlier.
const paginador::RegraTransporte& RegraTransporteTevoluma() { return Pagina().transporte; }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_quenvar_tevoluma);
