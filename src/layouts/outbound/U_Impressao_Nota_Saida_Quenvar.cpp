/*
 * Prints the selected invoices by describing an 86 by 160 form as rows and columns, which
 * ImprimeNotasFrigorifico then reads for the actual printing. The entry point first lets
 * RepassaPlantas hand the selection over, and prints here only if that call returns. The page
 * description is built on first use and shared afterwards, so nothing belonging to one invoice may
 * go into it. What changes per invoice reaches Extenso through the invoice in progress, and the
 * row it returns places the titles.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/FormularioContinuo.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The amount in words in slices of 80 from row 25; the titles start on the
// row of its last slice.
int Extenso(NotaEmCurso& n)
{
    TRepasseImpressao& f = n.f;
    // The words come from Value, so the amount must be set before Text is read. The uncut
    // upper-case text stays in the form object until the next invoice overwrites it.
    f.Extenso1.Value = Numero(n.nota, "VALOR_TOTAL");
    f.extenso = f.Extenso1.Text().toUpper();
    int linha = 25;
    const QString primeira = RemoveCaracteresEspeciais(f.extenso.mid(0, 80));
    if (!primeira.isEmpty())
        n.rd.Imp(linha, 14, primeira);
    // Slices are cut before cleaning, so the cuts stay at 80 and 160 whatever the cleaning takes
    // out. An empty slice uses no row: 100 characters fill row 25, the last 20 go to row 26, and
    // 26 is returned. Text past 240 characters is not printed.
    for (int k = 1; k < 3; ++k) {
        const QString fatia = RemoveCaracteresEspeciais(f.extenso.mid(80 * k, 80));
        if (fatia.isEmpty())
            continue;
        n.rd.Imp(++linha, 14, fatia);
    }
    return linha;
}

const PaginaFrigorifico& Pagina()
{
    static const PaginaFrigorifico p = [] {
        PaginaFrigorifico p{};
        p.linhas = 86;
        p.colunas = 160;
        p.programa = QStringLiteral("/*PRG#7780*/");
        p.numero = {4, 98};
        p.xx = {6, 98};
        p.natureza = {12, 1};
        p.fonteNatureza = {TFonte::comp17};
        p.cfop = {12, 51};
        p.cliente = {16, 1};
        p.documento = {16, 96};
        p.emissao = {16, 140};
        p.endereco = {19, 1};
        p.bairro = {19, 83};
        p.cep = {19, 112};
        p.saida = {19, 140};
        p.cidade = {21, 1};
        p.fone = {21, 61};
        p.uf = {21, 89};
        p.inscricao = {21, 96};
        p.hora = {21, 140};
        p.antesDosTitulos = Extenso;
        // These rows are offsets from the row Extenso returns. With three slices that is 27, so
        // the five titles take rows 27 to 31, just above the items at 32. A slice from column 14
        // ends at 93, clear of the titles at 101.
        for (int k = 0; k < 5; ++k)
            p.titulos.push_back({k, 101, 123, 145});
        p.linhaItens = 32;
        p.colCodigo = 1;
        p.colDescricao = 11;
        p.colQuantidade = 60;
        p.colClassificacao = 69;
        p.colSituacao = 76;
        p.colUnidade = 84;
        p.colPeso = 97;
        p.colUnitario = 113;
        p.colTotal = 135;
        p.colAliquota = 149;
        p.colTexto = 11;
        p.colTotalTexto = 135;
        p.larguraFatia = 143;
        p.linhaTotais = 56;
        p.linhaTotais2 = 59;
        p.colTotais = {19, 50, 85, 115, 145};
        p.substituicao = true;
        p.transportadora = {63, 2};
        p.tipoFrete = {63, 95};
        p.placa = {63, 100};
        p.fontePlaca = {TFonte::comp12};
        p.cgcTransportadora = {63, 126};
        p.enderecoTransportadora = {65, 2};
        p.cidadeTransportadora = {65, 90};
        p.ufTransportadora = {65, 120};
        p.inscricaoTransportadora = {65, 126};
        p.volumes = {68, 11};
        p.especie = {68, 20};
        p.marca = {68, 51};
        p.pesoBruto = {68, 120};
        p.pesoLiquido = {68, 146};
        p.pedido = {70, 23};
        p.produtor = {71, 2};
        p.fatiaProdutor = 0;
        p.suframaLinha = {73, 2};
        p.linhaResumo = 72;
        p.colResumo = {81, 90, 103, 128, 145};
        p.larguraObsResumo = 22;
        p.pauta = {73, 77, 73, 2, 11, 24};
        p.linhaNcm = 77;
        p.colNcm = {84, 100, 116, 132};
        p.motorista = {78, 2};
        p.larguraMotorista = 80;
        p.linhaRodape = 86;
        p.colRodapeCliente = 36;
        p.larguraRodapeCliente = 60;
        p.colRodapeValor = 104;
        return p;
    }();
    return p;
}

} // namespace

void impressao_nota_saida_quenvar(TRepasseImpressao** Form)
{
    // This must come first: for a handed-over company the silent cancel leaves the function here,
    // which keeps the same selection from printing a second time below.
    RepassaPlantas(Form, false);
    ImprimeNotasFrigorifico(**Form, Pagina());
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_quenvar);
