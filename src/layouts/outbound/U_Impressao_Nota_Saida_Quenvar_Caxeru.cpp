/*
 * Prints the selected invoices on a 96-row form whose foot repeats the products on a stub.
 * ImprimeNotasFrigorifico does the printing from a page description built once on first use, and
 * calls Canhoto through it after the footer. Canhoto reads the same invoice and item queries as
 * the rest of the form, so it has to rewind the items itself and leaves them at their end.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Caxeru.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The stub: the customer, the load list and the number, the issue date and
// the products again.
void Canhoto(NotaEmCurso& n)
{
    TRDprint& rd = n.rd;
    rd.Imp(70, 11, Texto(n.nota, "NOME_CLIENTE").left(52));
    // The cut to 52 applies to the joined text, so a long load list number would shorten the
    // invoice number after the slash.
    rd.Imp(70, 75, (Texto(n.nota, "SEQUENCIAL_ROMANEIO") + u'/' + n.numero).left(52));
    rd.Imp(70, 114, Texto(n.nota, "DATA_EMISSAO"));
    db::Query& item = *n.f.Q_Item_Nota;
    const QString valor = QStringLiteral("###,###,##0.00");
    int linha = 72;
    // The row advances in the loop header, so a record without a product code is skipped but still
    // leaves its row blank. A product, a text and a product print on rows 72 and 74, with 73
    // empty. Record 25 falls on row 96, the last of the form.
    for (item.first(); !item.eof(); item.next(), ++linha) {
        if (Nulo(item, "CODIGO_PRODUTO"))
            continue;
        rd.Imp(linha, 9, CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
        // Seventy characters from column 17 end at 86, well before the weight at 101; a longer
        // description is cut.
        rd.Imp(linha, 17, Texto(item, "DESCRICAO").left(70));
        rd.Imp(linha, 101, Valor(Numero(item, "PESO_LIQUIDO"), QStringLiteral("#####.00"), 7));
        rd.Imp(linha, 108, Valor(Numero(item, "VALOR_UNITARIO"), valor, 10));
        rd.Imp(linha, 122, Valor(Numero(item, "TOTAL_ITEM"), valor, 10));
    }
}

const PaginaFrigorifico& Pagina()
{
    static const PaginaFrigorifico p = [] {
        PaginaFrigorifico p{};
        p.linhas = 96;
        p.colunas = 150;
        p.programa = QStringLiteral("/*PRG#7889*/");
        p.xx = {3, 87};
        p.numero = {3, 120};
        p.natureza = {8, 5};
        p.cfop = {8, 48};
        p.cliente = {11, 5};
        p.documento = {11, 92};
        p.emissao = {11, 123};
        p.endereco = {13, 5};
        p.bairro = {13, 81};
        p.cep = {13, 104};
        p.saida = {13, 123};
        p.cidade = {15, 5};
        p.fone = {15, 61};
        p.uf = {15, 83};
        p.inscricao = {15, 92};
        p.hora = {15, 123};
        // With a base of 0 the rows in the title list are the form's own rows, not offsets. Titles
        // fill it in pairs, left then right: 1 and 2 on row 17, 3 and 4 on row 18, and 5 alone on
        // the right of row 19, which leaves row 20 free above the items.
        p.linhaTitulos = 0;
        p.titulos = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
        p.linhaItens = 21;
        p.colCodigo = 6;
        p.colDescricao = 16;
        p.colQuantidade = 68;
        p.colSituacao = 78;
        p.colUnidade = 82;
        p.colPeso = 91;
        p.colUnitario = 104;
        p.colTotal = 122;
        p.colAliquota = 134;
        p.colTexto = 16;
        p.colTotalTexto = 122;
        p.larguraFatia = 122;
        p.linhaTotais = 43;
        p.linhaTotais2 = 45;
        p.colTotais = {21, 46, 75, 101, 126};
        p.transportadora = {48, 5};
        p.tipoFrete = {48, 89};
        p.placa = {48, 92};
        p.cgcTransportadora = {48, 120};
        p.enderecoTransportadora = {50, 5};
        p.cidadeTransportadora = {50, 74};
        p.ufTransportadora = {50, 102};
        p.inscricaoTransportadora = {50, 120};
        p.volumes = {52, 11};
        p.especie = {52, 32};
        p.marca = {52, 52};
        p.pesoBruto = {52, 100};
        p.pesoLiquido = {52, 120};
        p.pedido = {54, 30};
        p.produtor = {55, 5};
        p.fatiaProdutor = 48;
        p.suframaLinha = {55, 5};
        p.linhaResumo = 55;
        p.colResumo = {54, 63, 76, 95, 111};
        p.larguraObsResumo = 18;
        p.pauta = {57, 61, 57, 5, 14, 27};
        p.linhaNcm = 62;
        p.colNcm = {54, 70, 86, 102};
        p.motorista = {63, 5};
        p.larguraMotorista = 100;
        p.linhaRodape = 66;
        p.colRodapeData = 20;
        p.colRodapeCliente = 36;
        p.larguraRodapeCliente = 52;
        p.colRodapeValor = 90;
        p.colRodapeNumero = 118;
        // The stub starts at row 70, below the footer's 66. Moving the footer down means moving
        // the fixed rows in Canhoto too.
        p.depoisDoRodape = Canhoto;
        return p;
    }();
    return p;
}

} // namespace

// No hand-over by company happens here: the general layout sends company 4 to this one, so passing
// the selection on again could bring it straight back.
void impressao_nota_saida_quenvar_caxeru(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, Pagina()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_quenvar_caxeru);
