/*
 * Prints the LernoDunValquisa form by filling a table of rows, columns and masks and handing it to
 * the shared LumoVask printer. The table also carries PedidoEFrete as a callback for the rows from
 * 51 down, which chooses between the ICMS summary of Resumo and a transport-service block. That
 * callback reads Q_Parametros and Q_Frete without opening them, so it depends on the totals having
 * been printed first.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_LernoDunValquisa.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/outbound/FormularioLumoVask.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

QString Valor12(double v) { return Valor(v, QStringLiteral("#,###,##0.00"), 12); }
QString Taxa(double v) { return FormatFloat(QStringLiteral("##0.00"), v); }

// The ICMS summary; with the freight shown apart, each line less the
// freight's share and the freight's own line after them.
void Resumo(NotaLumoVask& n, bool freteApart, double frete, double aliquotaFrete)
{
    TRDprint& rd = n.rd;
    rd.Imp(52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
    // Q_Resumo belongs to the form and serves one invoice after another, so it is closed before
    // the new key is set and opened again for this invoice's rows.
    db::Query& resumo = *n.f.Q_Resumo;
    resumo.close();
    resumo.paramByName(QStringLiteral("Sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    resumo.open();
    // Starts on the heading's row and is raised before each print, so two summary lines take rows
    // 53 and 54 and the freight's own line takes 55. Without any summary line the freight goes to
    // 53.
    int linha = 52;
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        ++linha;
        rd.Imp(linha, 2, TRepasseImpressao::RetRec(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        if (!freteApart) {
            rd.Imp(linha, 10, Valor12(Numero(resumo, "BASE_CALCULO")));
            rd.Imp(linha, 25, Valor12(Numero(resumo, "IMPOSTO_DEBITADO")));
            rd.Imp(linha, 39, Taxa(Numero(resumo, "ALIQUOTA")));
            continue;
        }
        rd.Imp(linha, 11, Valor12(Numero(resumo, "BASE_CALCULO") - frete));
        rd.Imp(linha, 24, PreencheDireita(Texto(resumo, "OBSERVACAO"), 22));
        // The freight's tax is its rate applied to its amount: a freight of 200.00 at 12 takes
        // 24.00 off here, and the same 24.00 is printed on the freight's own line.
        rd.Imp(linha, 49, Valor12(Numero(resumo, "IMPOSTO_DEBITADO") - aliquotaFrete * frete / 100));
        rd.Imp(linha, 66, Taxa(Numero(resumo, "ALIQUOTA")));
    }
    resumo.close();
    if (freteApart) {
        ++linha;
        rd.Imp(linha, 2, QStringLiteral("Base de Cálculo do Frete: "));
        rd.Imp(linha, 31, Valor12(frete));
        rd.Imp(linha, 57, QStringLiteral("ICMS Frete: "));
        rd.Imp(linha, 66, Valor12(aliquotaFrete * frete / 100));
    }
}

void PedidoEFrete(NotaLumoVask& n)
{
    TRDprint& rd = n.rd;
    rd.Imp(51, 20, QStringLiteral("Pedido No. - ") + Texto(n.nota, "Numero_Pedido"));
    // The parameters and the freight rate as the totals reopened them.
    db::Query& par = *n.f.Q_Parametros;
    db::Query& freteNota = *n.f.Q_Frete;
    const double percentual = Numero(par, "PERCENTUAL_BASE");
    const bool imprimeFrete = Numero(par, "imprime_frete_nota") == 1;
    const double frete = Numero(n.nota, "frete");
    // An invoice without a freight row counts as rate 0, so no field is read from an empty result
    // and the freight's tax comes out as zero.
    const double aliquota = freteNota.isEmpty() ? 0 : Numero(freteNota, "ALIQUOTA_ICMS");
    // A base percentage of zero selects the ICMS summary. A positive one selects the
    // transport-service block, and only when the freight is to be printed; otherwise the order
    // line stands alone.
    if (percentual == 0) {
        Resumo(n, imprimeFrete, frete, aliquota);
    } else if (percentual > 0 && imprimeFrete) {
        // The percentage reduces the freight to its taxable base, and the rate then applies to
        // that base: 20 percent of a 500.00 freight gives 100.00, and at rate 17 the tax to
        // withhold is 17.00.
        const double base = percentual * frete / 100;
        rd.Imp(52, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        rd.Imp(53, 5, QStringLiteral("VALOR DA PRESTACAO R$        ") + Valor12(frete));
        rd.Imp(54, 5, QStringLiteral("BASE DE CALCULO    R$        ") + Valor12(base));
        rd.Imp(55, 5, QStringLiteral("ICMS A SER RETIDO  R$        ") + Valor12(aliquota * base / 100));
    }
}

MembroLumoVask Membro()
{
    MembroLumoVask m;
    m.componente = &TRepasseImpressao::RDprint;
    m.colunas = 166;
    m.metodoItens = QStringLiteral("METODO_J");
    m.xx = {2, 61};
    m.numero = {2, 88};
    m.natureza = {7, 2};
    m.cfop = {7, 31};
    m.cliente = {10, 2};
    m.documento = {10, 62};
    m.emissao = {10, 86};
    m.endereco = {12, 2};
    m.bairro = {12, 53};
    m.cep = {12, 73};
    m.saida = {12, 86};
    m.cidade = {14, 2};
    m.fone = {14, 37};
    m.uf = {14, 57};
    m.inscricao = {14, 62};
    m.selo = {15, 10};
    m.primeiraItem = 23;
    m.mascaraCodigo = QStringLiteral("#####");
    m.colItens = {1, 7, 51, 55, 57, 65, 72, 83, 94};
    m.linhaCorpo = 34;
    m.observacoes = {38, 40};
    m.linhaTotais = 40;
    m.linhaTotais2 = 42;
    m.colTotais = {14, 30, 55, 70, 82};
    m.transporte = {{{45, 2}, {45, 57}, {45, 59}, {45, 75}, {47, 2}, {47, 48}, {47, 70}, {47, 75}, {49, 10}, {49, 20},
                     {49, 67}, {49, 84}}};
    m.colAdicionais = 11;
    m.numeroRodape = {61, 86};
    m.clienteRodape = {63, 20};
    m.valorRodape = {63, 75};
    m.blocoProprio = PedidoEFrete;
    return m;
}

} // namespace

void impressao_nota_saida_lernodunvalquisa(TRepasseImpressao** Form)
{
    // Built on the first call and kept for later ones; being const, it carries nothing over from
    // one print run to the next.
    static const MembroLumoVask membro = Membro();
    ImprimeNotasLumoVask(**Form, membro);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_lernodunvalquisa);
