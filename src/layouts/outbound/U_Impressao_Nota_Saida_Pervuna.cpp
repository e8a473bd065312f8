#include "layouts/outbound/U_Impressao_Nota_Saida_Pervuna.h"

#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The load list's driver and the tax id of the driver's entity, on the
// carrier's row; a load list without one prints neither.
void Motorista(NotaEmCurso& n)
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral("SELECT F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE "),
                         QStringLiteral("  FROM KORVA_VEN.ROMANEIO R, KORVA_RH.FUNCIONARIO F, KORVA_VEN.ENTIDADE E "),
                         QStringLiteral(" WHERE F.CODIGO_FUNCIONARIO  = R.CODIGO_MOTORISTA "),
                         QStringLiteral("   AND E.ID_ENTIDADE         = F.ID_ENTIDADE "),
                         QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ")});
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(Numero(n.nota, "SEQUENCIAL_ROMANEIO"));
    q.open();
    if (q.isEmpty())
        return;
    n.rd.Imp(67, 12, Texto(q, "NOME_MOTORISTA"));
    n.rd.Imp(67, 133, DocumentoCliente(Texto(q, "TIPO_ENTIDADE"), Texto(q, "CPF_CNPJ")));
}

const PaginaFrigorifico& Pagina()
{
    static const PaginaFrigorifico p = [] {
        PaginaFrigorifico p{};
        p.linhas = 100;
        p.colunas = 165;
        p.numero = {7, 106};
        p.natureza = {13, 12};
        p.cfop = {13, 58};
        p.cliente = {17, 12};
        p.documento = {17, 110};
        p.emissao = {17, 149};
        p.endereco = {19, 12};
        p.bairro = {19, 86};
        p.cep = {19, 120};
        p.saida = {19, 149};
        p.cidade = {22, 12};
        p.fone = {22, 66};
        p.uf = {22, 97};
        p.inscricao = {22, 104};
        p.linhasTituloColuna = {25, 27, 28};
        p.colunasTitulo = {59, 85, 113, 139};
        p.linhaItens = 33;
        p.colCodigo = 10;
        p.colDescricao = 20;
        p.larguraDescricao = 45;
        p.colQuantidade = 79;
        p.colSituacao = 91;
        p.colUnidade = 98;
        p.colPeso = 109;
        p.pesoPorUnidadeFaturamento = false;
        p.colUnitario = 115;
        p.colTotal = 143;
        p.colAliquota = 156;
        p.colTexto = 20;
        p.larguraDescricaoTexto = 40;
        p.omitePonto = true;
        p.colTotalTexto = 145;
        p.larguraFatia = 133;
        p.fraseFrete = PaginaFrigorifico::Frase::Nenhuma;
        // The refused invoice prints nothing: its job is discarded.
        p.caixaLimite = ui::MsgType::Warning;
        p.descartaNoLimite = true;
        p.linhaTotais = 60;
        p.linhaTotais2 = 63;
        p.colTotais = {23, 52, 83, 111, 141};
        p.substituicao = true;
        // The carrier's row holds the driver (own step), the payer and the plate.
        p.tipoFrete = {67, 99};
        p.placa = {67, 104};
        p.fontePlaca = {TFonte::comp12};
        p.volumes = {72, 15};
        p.especie = {72, 45};
        p.pesoBruto = {72, 125};
        p.pesoLiquido = {72, 145};
        p.pedido = {76, 10};
        // Below the order line, in the pauta's place, which it excludes: over
        // the order line it would garble both.
        p.suframaLinha = {78, 12};
        p.pauta = {79, 84, 79, 12, 21, 24};
        p.depoisDoRodape = Motorista;
        return p;
    }();
    return p;
}

} // namespace

void impressao_nota_saida_pervuna(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, Pagina()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_pervuna);
