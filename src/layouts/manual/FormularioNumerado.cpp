/*
 * Prints the item area of the numbered continuous forms and supplies their layout, queries, titles
 * and sliced texts. ImprimeItens walks the invoice's items twice, first to count lines and set the
 * page budget, then to print, and between lines it calls Quebra, which decides on a new form. Both
 * work on the invoice's EstadoPagina, so the row, the line counts, the carried sum and the pages
 * left must stay in step. The aliases added in ConsultaItens are those ImprimeItens reads, so the
 * two change together.
 */
#include "layouts/manual/FormularioNumerado.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::numerada {

using familia_nota_avulsa::EstadoPagina;
using familia_nota_avulsa::Fatias;
using familia_nota_avulsa::Nulo;
using familia_nota_avulsa::Numero;
using familia_nota_avulsa::Texto;

namespace {

constexpr TFontes kComp17{TFonte::comp17};

// The break check before each further line of an item and after each item:
// a full page carries its total and, while the budget lasts, goes on on the
// next form; the carried line follows once the total is positive.
void Quebra(NotaAvulsa& n, FolhaQuebra& folha, const Constantes& c)
{
    EstadoPagina& e = n.estado;
    // A carried line takes one of the form's lines: with limite 13 a form fills at 13 counted
    // lines while LinhaDeTransporte is 0, and at 12 once it is 1. While LinhasItens does not
    // exceed limite there is no break at all.
    if (e.ItensNaPagina >= c.limite - e.LinhaDeTransporte && e.LinhasItens > c.limite) {
        e.TransportePendente = QStringLiteral("S");
        folha.Imp(e.LinhaAtual, 28,
                  QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), e.ValorTransportado));
        if (e.PaginasRestantes != 0) {
            // AnulaTotais and rodape act on the form being left, so they come before Novapagina,
            // and the header after it. The row and the count then restart for the new form.
            folha.AnulaTotais();
            if (c.rodape)
                c.rodape(n);
            folha.Novapagina();
            folha.ImprimeCabecalhoNota();
            e.LinhaAtual = c.primeiraLinha;
            e.PaginasRestantes -= 1;
            e.ItensNaPagina = 0;
        }
    }
    // The flag falls only when the carried line is printed, so a sum of zero or less leaves it
    // pending for a later call. The line takes a row of its own: with primeiraLinha 22 the item
    // text goes on from row 23.
    if (e.TransportePendente == QLatin1String("S") && e.ValorTransportado > 0) {
        folha.Imp(e.LinhaAtual, c.colunaTransporte,
                  QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.ValorTransportado));
        e.LinhaDeTransporte = 1;
        e.TransportePendente = QStringLiteral("N");
        e.LinhaAtual += 1;
    }
}

} // namespace

familia_nota_avulsa::LayoutAvulsa LayoutNumerado(bool numeraSempre)
{
    familia_nota_avulsa::LayoutAvulsa l;
    l.linhas = 66;
    l.colunas = 166;
    l.fonte = S12cpp;
    l.confirma = false;
    l.setup = true;
    l.abortaSemSetup = true;
    l.numeracao = familia_nota_avulsa::LayoutAvulsa::Numeracao::Antes;
    l.numeraSempre = numeraSempre;
    l.numeroRodape = [](NotaAvulsa&) {};
    return l;
}

void QuatroTitulos(NotaAvulsa& n, int desvio)
{
    db::Query t;
    t.setSql(QStringList{QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
                         QStringLiteral("  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                         QStringLiteral("  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
                         QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                         QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO")});
    t.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    t.open();
    // The titles fill downwards: the first two take the left columns on rows 17 and 18, the next
    // two the right ones. The third (k = 2) with desvio 1 goes to row 16, column 50.
    static const int colunas[4][3] = {{2, 17, 31}, {2, 17, 31}, {50, 65, 78}, {50, 65, 78}};
    int k = 0;
    for (t.first(); !t.eof() && k < 4; t.next(), ++k) {
        const int linha = 17 + k % 2 - desvio;
        n.rd.Imp(linha, colunas[k][0], Texto(t, "NUMERO_TITULO"));
        n.rd.Imp(linha, colunas[k][1], Texto(t, "DATA_VENCIMENTO"));
        n.rd.Imp(linha, colunas[k][2],
                 familia_nota_avulsa::AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), Numero(t, "VALOR")), 15));
    }
}

familia_nota_avulsa::ConsultaNota ConsultaNota(const QString& enderecoPropriedade)
{
    familia_nota_avulsa::ConsultaNota c;
    c.propriedade = QStringLiteral("KORVA_AGR.PROPRIEDADE_RURAL");
    // Chooses between the customer's own expression and the property's by whether the invoice
    // names a property. The two-argument arg fills both places in one pass, so a percent sign
    // inside the first expression is not taken for a place.
    const auto porPropriedade = [](const QString& sem, const QString& com) {
        return QStringLiteral("CASE WHEN NOTA_SAIDA.ID_PROPRIEDADE_RURAL IS NULL THEN %1 ELSE %2 END").arg(sem, com);
    };
    c.substitui = {{porPropriedade(QStringLiteral("concat(E.ENDERECO, ' ', E.NUMERO)"), enderecoPropriedade),
                    QStringLiteral("ENDERECO_CLIENTE")},
                   {porPropriedade(QStringLiteral("CASE WHEN E.UF = 'EX' THEN NULL ELSE E.RG_INSCRICAO END"),
                                   QStringLiteral("PR.INSCRICAO_ESTADUAL")),
                    QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")}};
    return c;
}

familia_nota_avulsa::ConsultaItens ConsultaItens()
{
    familia_nota_avulsa::ConsultaItens c;
    c.produto = true;
    c.unitarioComUnidade = true;
    c.acrescenta = {{QStringLiteral("P.OBSERVACAO"), QStringLiteral("OBSERVACAO_PRODUTO")},
                    {QStringLiteral("VM.UTILIZA_LOTE_VALIDADE"), QStringLiteral("UTILIZA_LOTE_VALIDADE")}};
    // Left joins, so an item without a material or a line row still comes out.
    c.juncoes = {QStringLiteral("  LEFT JOIN KORVA_MAT.V_MATERIAL VM ON VM.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                 QStringLiteral("  LEFT JOIN KORVA_VEN.LINHA L ON L.CODIGO_LINHA = P.SEQUENCIAL_LINHA")};
    return c;
}

bool ImprimeItens(NotaAvulsa& n, FolhaQuebra& folha, const Constantes& c)
{
    EstadoPagina& e = n.estado;
    db::Query& item = n.itens;
    item.close();
    item.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    item.open();
    // A carry left pending by the invoice before must not show on this one. The line counts and
    // the carried sum are only added to below, so they are expected at zero on entry.
    e.TransportePendente.clear();
    bool lote = false;
    for (item.first(); !item.eof(); item.next()) {
        // One line an item and one more for an observation over 55 characters. Further description
        // slices join LinhasItens only while printing, after the budget is set.
        e.LinhasItens += 1;
        if (!Nulo(item, "OBSERVACAO_PRODUTO")) {
            if (Texto(item, "OBSERVACAO_PRODUTO").size() > 55)
                e.LinhasItens += 1;
            if (Texto(item, "UTILIZA_LOTE_VALIDADE") == QLatin1String("S"))
                lote = true;
        }
    }
    e.PaginasRestantes = familia_nota_avulsa::OrcamentoPaginas(e.LinhasItens, c.limite);
    e.LinhaAtual = c.primeiraLinha;
    // Counted, checked, then printed: a line that fills the page goes to the next.
    const auto linhaSeguinte = [&] {
        e.LinhaAtual += 1;
        e.ItensNaPagina += 1;
    };
    for (item.first(); !item.eof(); item.next()) {
        // Added before the item's lines are printed, so a break inside its description or
        // observation already carries its full value.
        e.ValorTransportado += Numero(item, "VALOR_TOTAL");
        e.ItensNaPagina += 1;
        c.item(n, item, e.LinhaAtual);
        const QStringList pedacos =
            Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(item, "DESCRICAO"))), c.larguraDescricao, 5);
        for (qsizetype p = 0; p < pedacos.size(); ++p) {
            // The first slice shares the row of the item's other fields. Each further one moves
            // down, is counted and passes Quebra before it is printed, since the break may change
            // the row.
            if (p > 0) {
                linhaSeguinte();
                e.LinhasItens += 1;
                Quebra(n, folha, c);
            }
            n.rd.Imp(e.LinhaAtual, c.colunaDescricao, pedacos[p]);
        }
        e.LinhaAtual += 1;
        if (!Nulo(item, "OBSERVACAO_PRODUTO")) {
            QString observacao = Texto(item, "OBSERVACAO_PRODUTO");
            if (c.limpaObservacao)
                observacao = RemoveCaracteresEspeciais(observacao);
            // The row has already moved down after the description, so here the line is only
            // counted. An observation of 120 characters gives 55 and then 65; beyond 155 nothing
            // is printed.
            e.ItensNaPagina += 1;
            Quebra(n, folha, c);
            n.rd.ImpF(e.LinhaAtual, c.colunaObservacao, observacao.left(55), kComp17);
            e.LinhaAtual += 1;
            if (observacao.size() > 55) {
                e.ItensNaPagina += 1;
                Quebra(n, folha, c);
                n.rd.ImpF(e.LinhaAtual, c.colunaObservacao, observacao.mid(55, 100), kComp17);
                e.LinhaAtual += 1;
            }
        }
        Quebra(n, folha, c);
    }
    item.close();
    return lote;
}

void TextoEmFatias(NotaAvulsa& n, const QString& texto, int linha, int coluna, int curto, int largura, TFontes fontes,
                   bool limpa)
{
    const auto limpo = [&](const QString& t) { return limpa ? RemoveCaracteresEspeciais(t) : t; };
    if (texto.size() <= curto) {
        n.rd.Imp(linha, coluna, limpo(texto));
        return;
    }
    // The text is cut first and each slice cleaned afterwards, so limpa does not move the cuts. An
    // empty font set means the default pitch, hence Imp instead of ImpF.
    for (const QString& fatia : Fatias(texto, largura, 4)) {
        if (fontes == TFontes{})
            n.rd.Imp(linha++, coluna, limpo(fatia));
        else
            n.rd.ImpF(linha++, coluna, limpo(fatia), fontes);
    }
}

} // namespace korva::numerada
