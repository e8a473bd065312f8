/*
 * Places the shared blocks of wide invoice forms on the printer by row and column. The functions
 * keep no state between calls: they read the invoice row the caller has open, or run one query by
 * the invoice's key and drop it on return. Totais and Asteriscos use the same columns and the same
 * step of two rows, so the stars fall where the amounts would. Transporte and Asteriscos likewise
 * take the same twelve places in the same order.
 */
#include "layouts/manual/FormularioContinuoLargo.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::continuo_largo {

namespace {

using familia_nota_avulsa::Numero;
using familia_nota_avulsa::Texto;

const QString kValor = QStringLiteral("###,###,##0.00");
constexpr TFontes kComp12{TFonte::comp12};
const std::array<int, 5> kColunasTotais{12, 44, 80, 110, 138};

// The SQL must name :sequencial_nota_saida, since the key is bound by that name. Callers pass a
// query they have just made, so nothing is closed first.
void Abre(db::Query& q, const QStringList& sql, double chave)
{
    q.setSql(sql);
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(chave);
    q.open();
}

} // namespace

// "5101" becomes "5.101"; an empty code still gives the "." alone.
QString Cfop(const QString& codigo)
{
    const QString c = codigo.trimmed();
    return c.left(1) + u'.' + c.mid(1, 15);
}

// For "E" the mask is answered without reading CGC_CLIENTE.
QString DocumentoCliente(db::Dataset& nota)
{
    const QString pessoa = Texto(nota, "TIPO_PESSOA");
    if (pessoa == QLatin1String("E"))
        return QStringLiteral("00.000.000/0000-00");
    return familia_nota_saida::DocumentoCliente(pessoa, Texto(nota, "CGC_CLIENTE"));
}

// Keeps the query's row order and an entry for each row, even where the field is empty; no rows
// give an empty list.
QStringList Linhas(const QStringList& sql, double chave, const char* campo)
{
    db::Query q;
    Abre(q, sql, chave);
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << Texto(q, campo);
    return linhas;
}

// With linha 40 the rows are 40 and 42. Three of the ten places hold a fixed "0,00": the third and
// fourth of the first row and the second of the second.
void Totais(TRDprint& rd, db::Dataset& nota, int linha)
{
    const auto valor = [&](const char* campo) { return FormatFloat(kValor, Numero(nota, campo)); };
    const QString zero = QStringLiteral("0,00");
    const std::array<QString, 5> primeira{valor("BASE_ICMS"), valor("IMPOSTO_ICMS"), zero, zero, valor("TOTAL_PRODUTOS")};
    const std::array<QString, 5> segunda{valor("FRETE"), zero, valor("DESPESAS_ACESSORIAS"), valor("VALOR_TOTAL_IPI"),
                                         valor("VALOR_TOTAL")};
    for (std::size_t k = 0; k < 5; ++k) {
        rd.Imp(linha, kColunasTotais[k], primeira[k]);
        rd.Imp(linha + 2, kColunasTotais[k], segunda[k]);
    }
}

void Transporte(TRDprint& rd, db::Dataset& nota, const std::array<Posicao, 12>& p, const QString& cgc,
                const QString& mascaraPeso)
{
    // The order here is the order of p: text k goes to place k, so a change to one needs the same
    // change in the other and in the star widths of Asteriscos.
    const std::array<QString, 12> textos{Texto(nota, "RAZAO_SOCIAL_TRANSPORTADORA"),
                                         Texto(nota, "TIPO_FRETE"),
                                         Texto(nota, "PLACA_VEICULO"),
                                         cgc,
                                         Texto(nota, "ENDERECO_TRANSPORTADORA"),
                                         Texto(nota, "CIDADE_TRANSPORTADORA"),
                                         Texto(nota, "UF_TRANSPORTADORA"),
                                         Texto(nota, "INSCRICAO_ESTADUAL_TRANSP"),
                                         Texto(nota, "QUANTIDADE_VOLUMES"),
                                         Texto(nota, "ESPECIE_VOLUMES"),
                                         FormatFloat(mascaraPeso, Numero(nota, "PESO_BRUTO")),
                                         FormatFloat(mascaraPeso, Numero(nota, "PESO_LIQUIDO"))};
    for (std::size_t k = 0; k < textos.size(); ++k) {
        // Index 2 is the plate, the one text with its own font; it moves if a text is put in
        // before it.
        if (k == 2)
            rd.ImpF(p[k].linha, p[k].coluna, textos[k], kComp12);
        else
            rd.Imp(p[k].linha, p[k].coluna, textos[k]);
    }
}

// Prints nothing: it answers 22 marks, ten for the totals and twelve for the carrier's places.
familia_nota_avulsa::Asteriscos Asteriscos(int linhaTotais, const std::array<Posicao, 12>& transporte)
{
    familia_nota_avulsa::Asteriscos a;
    for (int linha : {linhaTotais, linhaTotais + 2})
        for (int coluna : kColunasTotais)
            a.push_back({linha, coluna, QStringLiteral("******")});
    // Star counts by place, in the order of Transporte's texts: 16 for the name, 2 for the freight
    // type, 8 for the plate and so on.
    static const std::array<int, 12> tamanhos{16, 2, 8, 8, 16, 16, 3, 9, 3, 5, 7, 7};
    for (std::size_t k = 0; k < transporte.size(); ++k)
        a.push_back({transporte[k].linha, transporte[k].coluna, QString(tamanhos[k], u'*')});
    return a;
}

// titulo.coluna moves the heading only; the rows below have fixed columns.
int Tributos(TRDprint& rd, double chave, Posicao titulo, const QString& programa)
{
    db::Query t;
    Abre(t, familia_nota_avulsa::SqlTributacao(programa), chave);
    int linha = titulo.linha;
    if (!t.eof())
        rd.Imp(linha, titulo.coluna,
               QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    // Leaves the heading out: with it on row 50 and three tax lines, rows 51 to 53 are printed and
    // 3 is answered. Without tax lines there is no heading and the answer is 0.
    int linhas = 0;
    for (t.first(); !t.eof(); t.next(), ++linhas) {
        ++linha;
        rd.Imp(linha, 2, PreencheEsquerda(Texto(t, "CODIGO_NATUREZA_OPERACAO"), 7));
        rd.Imp(linha, 11, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,##0.00"), Numero(t, "BASE_CALCULO")), 12));
        rd.Imp(linha, 24, PreencheDireita(Texto(t, "OBSERVACOES"), 22));
        rd.Imp(linha, 49, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,##0.00"), Numero(t, "IMPOSTO_DEBITADO")), 12));
        rd.Imp(linha, 66, FormatFloat(QStringLiteral("##0.00"), Numero(t, "ALIQUOTA")));
    }
    return linhas;
}

void Legenda(TRDprint& rd, double chave, int linha, const std::array<int, 4>& colunas, const QString& programa)
{
    db::Query l;
    Abre(l, familia_nota_avulsa::SqlLegenda(programa), chave);
    int k = 0;
    // Entry k = 5 goes to linha + 1 at colunas[1]; entries after the eighth are dropped.
    for (l.first(); !l.eof() && k < 8; l.next(), ++k)
        rd.Imp(linha + k / 4, colunas[k % 4], Texto(l, "CODIGO_CLASSIFICACAO") + u'-' + Texto(l, "CODIGO_NCM"));
}

} // namespace korva::continuo_largo
