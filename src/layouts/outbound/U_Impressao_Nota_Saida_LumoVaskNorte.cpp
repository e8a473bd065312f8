/*
 * Prints the northern plant's invoice through the shared LumoVask printer, from a table of
 * positions and one extra block. That block, Vencimentos, is handed over as a callback; it first
 * asks whether the order's collection kind qualifies and only then lists the instalments' due
 * dates in one line.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_LumoVaskNorte.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "layouts/outbound/FormularioLumoVask.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// "Venc. " and each instalment's due date followed by two blanks, for an
// order billed by a collection kind of type 'CO'.
void Vencimentos(NotaLumoVask& n)
{
    // Serves only as a test: the row's content is never read, just whether one exists. The inner
    // join also rules out an order without a collection kind.
    db::Query cobranca;
    cobranca.setSql(QStringList{QStringLiteral("Select 1 "), QStringLiteral("  from korva_ven.pedido p,"),
                                QStringLiteral("       korva_fin.especie_cobranca e"),
                                QStringLiteral(" where p.sequencial_pedido = :sequencial_pedido "),
                                QStringLiteral("   and p.id_especie_cobranca = e.id_especie_cobranca"),
                                QStringLiteral("   and e.tipo = 'CO' ")});
    cobranca.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Numero(n.nota, "SEQUENCIAL_PEDIDO"));
    cobranca.open();
    if (cobranca.isEmpty())
        return;
    // Shared by the form's invoices, so it is closed and reopened with this invoice's key; the
    // rows of the invoice before would otherwise be listed.
    db::Query& fatura = *n.f.Q_Fatura;
    fatura.close();
    fatura.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    fatura.open();
    QString texto = QStringLiteral("Venc. ");
    // The dates are joined into a single string and printed once, so the line grows with the
    // number of instalments; an invoice with none prints the bare prefix.
    for (fatura.first(); !fatura.eof(); fatura.next())
        texto += Texto(fatura, "data_vencimento") + QStringLiteral("  ");
    // Row 56 is linhaAbate in the table below. When n.abate is set the due dates go above that
    // row, in 55, and otherwise below it, in 57, so a change of linhaAbate has to be matched here.
    n.rd.ImpF(n.abate ? 55 : 57, 1, texto, {TFonte::comp17});
}

MembroLumoVask Membro()
{
    MembroLumoVask m;
    m.componente = &TRepasseImpressao::RDprint;
    m.colunas = 166;
    m.confirmacao = MembroLumoVask::Confirmacao::Setup;
    m.metodoItens = QStringLiteral("METODO_E");
    m.xx = {2, 60};
    m.numero = {2, 86};
    m.natureza = {7, 2};
    m.cfop = {7, 30};
    m.cliente = {10, 2};
    m.documento = {10, 62};
    m.emissao = {10, 86};
    m.endereco = {12, 2};
    m.bairro = {12, 52};
    m.cep = {12, 73};
    m.saida = {12, 86};
    m.hora = {14, 86};
    m.cidade = {14, 2};
    m.fone = {14, 37};
    m.uf = {14, 56};
    m.inscricao = {14, 62};
    m.selo = {15, 10};
    m.primeiraItem = 23;
    m.mascaraCodigo = QStringLiteral("#####");
    m.colItens = {1, 7, 50, 54, 56, 64, 72, 83, 94};
    m.linhaCorpo = 34;
    m.observacoes = {38, 40};
    m.linhaTotais = 40;
    m.linhaTotais2 = 42;
    m.colTotais = {8, 24, 50, 70, 82};
    m.transporte = {{{45, 2}, {45, 55}, {45, 59}, {45, 75}, {47, 2}, {47, 48}, {47, 70}, {47, 75}, {49, 10}, {49, 20},
                     {49, 67}, {49, 84}}};
    m.adicionaisDe = 52;
    m.adicionaisAte = 55;
    m.colAdicionais = 2;
    m.linhaAbate = 56;
    m.abateEmpresa1 = QStringLiteral("GADO ABATIDO NO FRIGORIFICO LUMO VASK LTDA ");
    m.rg = {61, 54};
    m.numeroRodape = {61, 86};
    m.clienteRodape = {63, 20};
    m.valorRodape = {63, 75};
    // Hands Vencimentos to the shared printer, which supplies it with the current invoice and the
    // abate flag that decides its row.
    m.blocoProprio = Vencimentos;
    return m;
}

} // namespace

void impressao_nota_saida_lumovasknorte(TRepasseImpressao** Form)
{
    static const MembroLumoVask membro = Membro();
    ImprimeNotasLumoVask(**Form, membro);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_lumovasknorte);
