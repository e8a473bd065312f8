/*
 * Prints the blocks that invoice forms share by pairing fields of the current record with places
 * from a table each form supplies. Header, totals and carrier texts go through Imprime, which
 * drops a text whose row is 0, so one routine serves forms with different layouts. The product
 * line and the sliced producer statement write to the printer directly; in the product line a
 * column of 0 switches off only the quantity, classification, weight and IPI columns. Nothing is
 * kept between calls and no function moves the dataset, so the caller must stand on the record to
 * print.
 */
#include "layouts/BlocosNota.h"

#include "core/U_KORVA_Texto.h"
#include "db/Dataset.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::blocos_nota {

namespace {

using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

} // namespace

void Imprime(TRDprint& rd, Posicao p, const QString& texto, TFontes fontes)
{
    // Only the row decides: a place with a row and column 0 is still printed.
    if (p.linha == 0)
        return;
    if (fontes == TFontes{})
        rd.Imp(p.linha, p.coluna, texto);
    else
        rd.ImpF(p.linha, p.coluna, texto, fontes);
}

// Each text is built before Imprime looks at its row, so the fields are read even for places this
// form leaves out; HORA_SAIDA is the exception.
void Cabecalho(TRDprint& rd, db::Dataset& nota, const BlocoCabecalho& b, const QString& numero)
{
    Imprime(rd, b.xx, QStringLiteral("XX"));
    Imprime(rd, b.numero, numero, {TFonte::expandido});
    Imprime(rd, b.natureza, Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), b.fonteNatureza);
    const QString cfop = Texto(nota, "CODIGO_NATUREZA_OPERACAO").trimmed();
    // "5101" becomes "5" + "." + "101", printed as "5.101"; an empty code still prints the dot.
    Imprime(rd, b.cfop, cfop.left(1) + u'.' + cfop.mid(1, 15));
    Imprime(rd, b.cliente, Texto(nota, "NOME_CLIENTE"));
    const QString pessoa = Texto(nota, "TIPO_PESSOA");
    const bool estrangeiro = pessoa == QLatin1String("E");
    // For kind "E" the stored number is not read at all: the fixed zero mask takes its place.
    Imprime(rd, b.documento,
            estrangeiro ? QStringLiteral("00.000.000/0000-00")
                        : familia_nota_saida::DocumentoCliente(pessoa, Texto(nota, "CGC_CLIENTE")));
    Imprime(rd, b.emissao, Texto(nota, "DATA_EMISSAO"));
    Imprime(rd, b.endereco, Texto(nota, "ENDERECO_CLIENTE"));
    Imprime(rd, b.bairro, Texto(nota, "BAIRRO_CLIENTE"));
    Imprime(rd, b.cep, Texto(nota, "CEP_CLIENTE"));
    Imprime(rd, b.saida, Texto(nota, "DATA_SAIDA"));
    Imprime(rd, b.cidade, Texto(nota, "CIDADE_CLIENTE"));
    Imprime(rd, b.fone, Texto(nota, "FONE_CLIENTE"));
    Imprime(rd, b.uf, Texto(nota, "UF_CLIENTE"));
    Imprime(rd, b.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Texto(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    // Repeats Imprime's row test so that HORA_SAIDA is read only for a form that prints it.
    if (b.hora.linha > 0)
        Imprime(rd, b.hora, Texto(nota, "HORA_SAIDA"));
}

void Totais(TRDprint& rd, db::Dataset& nota, const BlocoTotais& b, bool freteZerado)
{
    // Formats one numeric field of the invoice in the common money mask.
    const auto v = [&](const char* campo) { return FormatFloat(kValor, Numero(nota, campo)); };
    const QString zero = QStringLiteral("0,00");
    // The substitution fields are read only when the form asks for them; otherwise the literal
    // "0,00" fills both places.
    const QString linha1[5] = {v("BASE_ICMS"), v("IMPOSTO_ICMS"), b.substituicao ? v("BASE_ICMS_SUBSTITUICAO") : zero,
                               b.substituicao ? v("IMPOSTO_ICMS_SUBSTITUICAO") : zero, v("TOTAL_PRODUTOS")};
    // freteZerado changes only the printed freight: VALOR_TOTAL goes out as stored and is not
    // recalculated without it.
    const QString linha2[5] = {freteZerado ? zero : v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"),
                               v("VALOR_TOTAL")};
    // Column order sends linha1[0], linha2[0], linha1[1], linha2[1] and so on; the texts and
    // places are the same as row by row.
    if (b.porColuna) {
        for (int k = 0; k < 5; ++k) {
            Imprime(rd, b.linha1[k], linha1[k], b.fontes);
            Imprime(rd, b.linha2[k], linha2[k], b.fontes);
        }
        return;
    }
    for (int k = 0; k < 5; ++k)
        Imprime(rd, b.linha1[k], linha1[k], b.fontes);
    for (int k = 0; k < 5; ++k)
        Imprime(rd, b.linha2[k], linha2[k], b.fontes);
}

void Transporte(TRDprint& rd, db::Dataset& nota, const BlocoTransporte& b, const std::optional<QString>& especie,
                const std::optional<double>& pesoLiquido)
{
    using C = BlocoTransporte;
    // With a width the weight goes through Valor, which pads it; with width 0 only the mask shapes
    // it.
    const auto peso = [&](double valor) {
        return b.larguraPeso > 0 ? Valor(valor, b.mascaraPeso, b.larguraPeso) : FormatFloat(b.mascaraPeso, valor);
    };
    // Only the fields the form prints are read: not every invoice query has them all.
    const auto texto = [&](int campo) -> QString {
        switch (campo) {
        case C::Razao: return Texto(nota, "RAZAO_SOCIAL_TRANSPORTADORA");
        case C::TipoFrete: return Texto(nota, "TIPO_FRETE");
        case C::Placa: return Texto(nota, "PLACA_VEICULO");
        case C::Cgc: {
            const QString cgc = Texto(nota, "CGC_TRANSPORTADORA");
            // Only a 14-character number is masked; any other length is printed as stored.
            return b.mascaraCgc && cgc.size() == 14 ? familia_nota_saida::MascaraCNPJ(cgc) : cgc;
        }
        case C::Endereco: return Texto(nota, "ENDERECO_TRANSPORTADORA");
        case C::Cidade: {
            const QString cidade = Texto(nota, "CIDADE_TRANSPORTADORA");
            return b.larguraCidade > 0 ? cidade.left(b.larguraCidade) : cidade;
        }
        case C::Uf: return Texto(nota, "UF_TRANSPORTADORA");
        case C::Inscricao: return Texto(nota, "INSCRICAO_ESTADUAL_TRANSP");
        case C::Volumes: return Texto(nota, "QUANTIDADE_VOLUMES");
        // A species handed in wins even when it is an empty string, since only the presence of the
        // optional is tested.
        case C::Especie: return especie ? *especie : Texto(nota, "ESPECIE_VOLUMES");
        case C::Marca: return Texto(nota, "MARCA");
        case C::PesoBruto: return peso(Numero(nota, "PESO_BRUTO"));
        // Likewise a net weight of 0 handed in replaces the invoice's own.
        case C::PesoLiquido: return peso(pesoLiquido ? *pesoLiquido : Numero(nota, "PESO_LIQUIDO"));
        // Stands for Pedido, the one index of the loop below without a case; a new Campo added
        // before Campos without its own case would print the order line as well.
        default: return QStringLiteral("Pedido No. - ") + Texto(nota, "NUMERO_PEDIDO");
        }
    };
    for (int k = 0; k < C::Campos; ++k) {
        // This test must come before texto(k) is called, as it is what keeps the fields of
        // unprinted places from being read.
        if (b.campos[k].linha == 0)
            continue;
        if (k == C::Volumes && b.volumesSeNaoZero && Numero(nota, "QUANTIDADE_VOLUMES") == 0)
            continue;
        Imprime(rd, b.campos[k], texto(k), k == C::Placa && b.fontePlaca ? *b.fontePlaca : b.fontes);
    }
}

// Answers the last row written so that the caller can place what follows; 0 means nothing was
// printed.
int Produtor(TRDprint& rd, db::Dataset* lista, Posicao p, const std::vector<std::pair<int, QString>>& produtores,
             int fatia)
{
    // The null test comes first because the later ones use the list.
    if (p.linha == 0 || !lista || !lista->active() || lista->isEmpty() || Nulo(*lista, "SIF"))
        return 0;
    const double empresa = Numero(*lista, "CODIGO_EMPRESA");
    QString nome = Texto(*lista, "RAZAO_SOCIAL_EMPRESA");
    // The loop does not stop at a match, so with a repeated company code the last entry names the
    // producer.
    for (const auto& [codigo, produtor] : produtores)
        if (empresa == codigo)
            nome = produtor;
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome + QStringLiteral(" SIF ") + Texto(*lista, "SIF");
    if (fatia == 0) {
        Imprime(rd, p, texto);
        return p.linha;
    }
    const QString linha = UmaLinha(texto);
    int ultima = 0;
    // With fatia 40, a text of 90 characters gives pieces of 40, 40 and 10 on rows p.linha to
    // p.linha + 2; anything past 120 characters is not printed.
    for (int k = 0; k < 3; ++k) {
        const QString pedaco = linha.mid(k * fatia, fatia);
        // A slice past the end of the text is empty, so ultima stays on the last row really used.
        if (pedaco.isEmpty())
            continue;
        ultima = p.linha + k;
        rd.Imp(ultima, p.coluna, pedaco);
    }
    return ultima;
}

void LinhaProduto(TRDprint& rd, int r, db::Dataset& item, const ColunasProduto& c, bool suframa)
{
    // The code's mask is built from its width: 7 gives seven "#".
    rd.Imp(r, c.codigo,
           familia_nota_saida::CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QString(c.larguraCodigo, u'#'),
                                             c.larguraCodigo));
    rd.Imp(r, c.descricao, Texto(item, "DESCRICAO").left(c.larguraDescricao));
    const double quantidade = Numero(item, "QUANTIDADE");
    // Formatted even for a quantity of 0, because the weight column below may print this same
    // text.
    const QString quantidadeTexto = Valor(quantidade, QStringLiteral("00#.###"), c.larguraQuantidade);
    // A quantity of 0 leaves its column blank instead of printing zeros.
    if (quantidade != 0 && c.quantidade > 0)
        rd.Imp(r, c.quantidade, quantidadeTexto);
    if (c.classificacao > 0)
        rd.Imp(r, c.classificacao, Texto(item, "CODIGO_CLASSIFICACAO").left(c.larguraClassificacao));
    rd.Imp(r, c.situacao, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(r, c.unidade, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3));
    // An item with a billing unit is billed by its quantity: it goes in the weight column.
    if (c.peso > 0)
        rd.Imp(r, c.peso,
               !c.pesoPorUnidadeFaturamento || Nulo(item, "CODIGO_UNIDADE_MEDIDA_FATURAM")
                   ? Valor(Numero(item, "PESO_LIQUIDO"), QStringLiteral("#####.00"), c.larguraPeso)
                   : quantidadeTexto);
    rd.Imp(r, c.unitario, Valor(Numero(item, "VALOR_UNITARIO"), kValor, 10));
    rd.Imp(r, c.total, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10));
    // Under SUFRAMA the rate's place stays blank, and ALIQUOTA_ICMS is not read.
    if (!suframa)
        rd.Imp(r, c.aliquota, FormatFloat(c.mascaraAliquota, Numero(item, "ALIQUOTA_ICMS")));
    if (c.aliquotaIpi > 0)
        rd.Imp(r, c.aliquotaIpi, FormatFloat(QStringLiteral("#0"), Numero(item, "ALIQUOTA_IPI")));
    if (c.valorIpi > 0)
        rd.Imp(r, c.valorIpi, FormatFloat(kValor, Numero(item, "VALOR_IPI")));
}

} // namespace korva::blocos_nota
