#include "layouts/manual/U_Impressao_Nota_Avulsa_VunoTreb.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "db/Query.h"
#include "layouts/manual/DuasAreas.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioDuasAreas.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_avulsa;

const QString kDez(10, u'*');

std::vector<paginador::Marca> Anulacao()
{
    std::vector<paginador::Marca> m;
    const auto estrelas = [&](int linha, const QString& texto, std::initializer_list<int> colunas) {
        for (int coluna : colunas)
            m.push_back({linha, coluna, texto});
    };
    estrelas(60, kDez, {3, 40, 77, 115, 145});
    estrelas(63, kDez, {3, 40, 77, 115, 145});
    estrelas(67, QString(20, u'*'), {3});
    estrelas(67, QStringLiteral("**"), {89, 124});
    estrelas(67, kDez, {105, 135});
    estrelas(69, QString(20, u'*'), {3, 75});
    estrelas(69, QStringLiteral("**"), {124});
    estrelas(69, kDez, {135});
    estrelas(72, QStringLiteral("**"), {3});
    estrelas(72, kDez, {30, 45, 75, 105, 150});
    return m;
}

// The body and ICMS observations from the line after the products, in
// pieces at column 1, above the service area (line 45); the additional
// observations on 82 and 83.
void UltimaPagina(NotaAvulsa& n, const duas_areas::Fim& fim)
{
    int linha = fim.linhaAposProdutos;
    const auto pedacos = [&](QString texto, int largura) {
        for (texto = UmaLinha(texto); !texto.trimmed().isEmpty() && linha < 45; texto.remove(0, largura))
            n.rd.Imp(linha++, 1, texto.left(largura));
    };
    pedacos(Texto(n.nota, "OBSERVACOES_CORPO"), 150);
    db::Query icms;
    icms.setSql(SqlObservacoesIcms(QStringLiteral("/*PRG#7962*/")));
    for (duas_areas::AbrePorNota(icms, n, "sequencial_nota_saida"); !icms.eof(); icms.next())
        pedacos(Texto(icms, "OBSERVACAO"), 145);
    if (!Nulo(n.nota, "OBSERVACOES_ADICIONAIS")) {
        const QStringList adicionais = Fatias(UmaLinha(Texto(n.nota, "OBSERVACOES_ADICIONAIS")), 60, 2);
        for (qsizetype k = 0; k < adicionais.size(); ++k)
            n.rd.Imp(82 + int(k), 26, adicionais[k]);
    }
}

// On every form; the routine prints the number of the forms that continue.
void Canhoto(NotaAvulsa& n, bool ultima)
{
    n.rd.Imp(90, 80, Texto(n.nota, "NOME_FANTAZIA"));
    n.rd.Imp(90, 132, Texto(n.nota, "PLACA_VEICULO"));
    if (ultima)
        n.rd.Imp(90, 151, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
}

const duas_areas::Formulario& FormularioVunoTreb()
{
    // g++ 12 takes the titles' vector for uninitialised when it destroys it on the unwind path.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    static const duas_areas::Formulario f{
        .linhas = 96, .colunas = 175, .lpp = Oito, .fonte = S20cpp, .confirma = true, .areas = &ConstantesVunoTreb(),
        .cabecalho = {.xx = {4, 110}, .numero = {4, 155}, .natureza = {11, 2, {}, 40}, .cfop = {11, 62},
                      .cliente = {15, 2}, .documento = {15, 110}, .emissao = {15, 151}, .endereco = {17, 2},
                      .bairro = {17, 90}, .cep = {17, 130}, .saida = {17, 151}, .cidade = {20, 2}, .fone = {20, 75},
                      .uf = {20, 103}, .inscricao = {20, 115}, .hora = {20, 152}},
        .titulos = {25, {{90, 52}, {149, 120}}},
        .produto = {.codigo = 1, .cfop = 0, .classificacao = 87, .situacao = 93, .unidade = 100, .peso = 69,
                    .quantidade = 103, .unitario = 122, .total = 145, .icms = 160},
        .totais = {.base = {60, 3}, .imposto = {60, 40}, .produtos = {60, 145}, .frete = {63, 3},
                   .despesas = {63, 60}, .ipi = {63, 110}, .total = {63, 145}},
        .transporte = {.razao = {67, 2}, .tipoFrete = {67, 89}, .placa = {67, 105}, .cgc = {67, 135},
                       .endereco = {69, 2}, .cidade = {69, 75}, .uf = {69, 124}, .inscricao = {69, 135},
                       .volumes = {72, 6}, .especie = {72, 30}, .marca = {72, 50}, .pesoBruto = {72, 90},
                       .pesoLiquido = {72, 150}},
        .acrescenta = {{QStringLiteral("CLIENTE.NOME_FANTAZIA"), QStringLiteral("NOME_FANTAZIA")}},
        .cfopDoItem = false,
        .canhoto = Canhoto,
        .ultimaPagina = UltimaPagina};
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return f;
}

} // namespace

// TeboRuvi's areas on the larger form: products from 31 with the
// description at column 11 in the default pitch, services from 45 in comp12;
// the break voids no service totals and the stub carries the number.
const duas_areas::Constantes& ConstantesVunoTreb()
{
    static const duas_areas::Constantes c{
        .linhaProdutos = 31, .linhaContinuada = 31, .colunaDescricao = 11, .larguraDescricao = 32,
        .pedacosDescricao = 7, .larguraEstimativa = 27, .maximoEstimativa = 4, .linhaServicos = 45,
        .colunaServico = 8, .larguraServico = 27, .linhasBloco = 5, .minimoProdutos = 10, .servicosRetidos = 12,
        .colunaImposto = 8, .fonteImposto = {TFonte::comp12}, .colunaTransportar = 28,
        .transporteProdutos = {31, 8}, .transporteServicos = {45, 2}, .numero = {90, 151}, .fonteNumero = {},
        .anulacao = Anulacao(), .anulacaoServicos = {}, .larguraPrimeiroPedaco = 27, .fonteDescricao = {},
        .segundoSemAcentos = true, .taxaNoImposto = false, .fonteServico = {TFonte::comp12}};
    return c;
}

// The print dialog first; then as TeboRuvi: the set-up's preview switch
// decides whether the run reaches paper and marks the invoices.
void impressao_nota_avulsa_vunotreb(QObject* Owner, TRDprint* RD)
{
    duas_areas::ImprimeFormulario(Owner, *RD, FormularioVunoTreb());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_vunotreb);
