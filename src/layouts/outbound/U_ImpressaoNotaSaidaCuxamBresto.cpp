/*
 * Describes one invoice form as a table of positions and leaves the printing to the shared
 * ImprimeNotasFrigorifico. Pagina builds the table, and the exported function passes it on with
 * the caller's form object. The one piece of drawing done here is Parcelas, which the table
 * carries in faturaPropria so that the shared run can use it for the instalments.
 */
#include "layouts/outbound/U_ImpressaoNotaSaidaCuxamBresto.h"

#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The instalments from row 18, column 1, one after the other ten columns
// apart; one that would pass column 146 starts the next row.
void Parcelas(NotaEmCurso& n)
{
    // The loop starts from the row AbreFatura leaves the query on, so an invoice without
    // instalments prints nothing.
    db::Query& fatura = AbreFatura(n);
    int linha = 18, coluna = 1;
    for (; !fatura.eof(); fatura.next()) {
        const QString texto = Texto(fatura, "numero_titulo") + QStringLiteral("  ") +
                              Texto(fatura, "data_vencimento") + QStringLiteral("  ") +
                              FormatFloat(QStringLiteral("###,###,##0.00"), Numero(fatura, "valor"));
        // With texts of 30 characters the first three start at columns 1, 41 and 81; the fourth
        // would start at 121, and 121 + 30 passes 146, so it goes to row 19, column 1. The items
        // begin at row 21.
        if (coluna + texto.size() > 146) {
            ++linha;
            coluna = 1;
        }
        n.rd.Imp(linha, coluna, texto);
        coluna += int(texto.size()) + 10;
    }
    fatura.close();
}

const PaginaFrigorifico& Pagina()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Positions are row first, then column; fields not set here keep the defaults of
    // PaginaFrigorifico.
    static const PaginaFrigorifico p = [] {
        PaginaFrigorifico p{};
        p.linhas = 66;
        p.colunas = 160;
        p.lpp = Seis;
        p.xx = {4, 96};
        p.numero = {4, 128};
        p.natureza = {9, 1};
        p.fonteNatureza = {TFonte::comp17};
        p.cfop = {9, 52};
        p.cliente = {12, 1};
        p.documento = {12, 96};
        p.emissao = {12, 138};
        p.endereco = {14, 1};
        p.bairro = {14, 83};
        p.cep = {14, 111};
        p.saida = {14, 138};
        p.cidade = {16, 1};
        p.fone = {16, 68};
        p.uf = {16, 90};
        p.inscricao = {16, 96};
        p.faturaPropria = Parcelas;
        p.linhaItens = 21;
        p.colCodigo = 1;
        p.larguraCodigo = 5;
        p.colDescricao = 9;
        p.colClassificacao = 76;
        p.colSituacao = 84;
        p.colUnidade = 93;
        p.colPeso = 97;
        p.pesoPorUnidadeFaturamento = false;
        p.colUnitario = 108;
        p.colTotal = 127;
        p.colAliquota = 145;
        p.colDescricaoTexto = 9;
        p.larguraDescricaoTexto = 40;
        p.colTexto = 11;
        p.colTotalTexto = 135;
        p.avancaUltimaLinhaTexto = true;
        p.larguraFatia = 143;
        p.fraseFrete = PaginaFrigorifico::Frase::ComFrete;
        p.limiteLinhas = 13;
        p.linhaTotais = 41;
        p.linhaTotais2 = 43;
        p.colTotais = {19, 50, 85, 115, 140};
        p.transportadora = {46, 2};
        p.tipoFrete = {46, 73};
        p.placa = {46, 79};
        p.fontePlaca = {TFonte::comp12};
        p.cgcTransportadora = {46, 105};
        p.enderecoTransportadora = {48, 2};
        p.cidadeTransportadora = {48, 70};
        p.ufTransportadora = {48, 97};
        p.inscricaoTransportadora = {48, 105};
        p.volumes = {50, 11};
        p.especie = {50, 20};
        p.marca = {50, 51};
        p.pesoBruto = {50, 105};
        p.pesoLiquido = {50, 138};
        p.pedido = {51, 23};
        return p;
    }();
    return p;
}

} // namespace

// Both pointer levels are followed at once, so Form and what it points to must be set.
void ImpressaoNotaSaidaCuxamBresto(TRepasseImpressao** Form) { ImprimeNotasFrigorifico(**Form, Pagina()); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, ImpressaoNotaSaidaCuxamBresto);
