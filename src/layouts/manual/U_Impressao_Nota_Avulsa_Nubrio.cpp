/*
 * Prints a loose invoice that mixes products and services on one numbered form. The layout starts
 * from the shared numbered one and replaces its queries, marks and callbacks. AreaItens runs its
 * own item loop, keeping one row counter for products and another for services, and calls Quebra
 * to carry totals onto a new page. It also gathers the product and service sums that UltimaPagina
 * prints, so it has to run before it. Rows are written in form coordinates and shifted by kDesvio
 * when printed.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Nubrio.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioNumerado.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;

constexpr TFontes kComp17Nubrio{TFonte::comp17};
const QString kValorNubrio = QStringLiteral("###,###,##0.00");
// The form is drawn one row lower than it prints.
constexpr int kDesvio = 1;

// Products from row 22 (8 lines a page), services on rows 34 to 38, the
// carried totals over both.
class Nubrio {
public:
    // Serves first and continued pages alike, with page number 1 deciding which fields appear.
    void Cabecalho(NotaAvulsa& n)
    {
        db::Query& q = n.nota;
        const bool primeira = n.pagina == 1;
        const auto limpo = [&](const char* campo) { return RemoveCaracteresEspeciais(Texto(q, campo)); };
        Imp(n, 2, 63, QStringLiteral("XX"));
        if (primeira) {
            Imp(n, 7, 1, limpo("DESCRICAO_NATUREZA_OPERACAO").left(25));
        } else {
            // On a continued page the nature code is put in front of the description before the
            // cut at 25 characters. A four-digit code and its dash leave 20 characters for the
            // description.
            Imp(n, 2, 86, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
            Imp(n, 7, 1, (Texto(q, "CODIGO_NATUREZA_OPERACAO") + u'-' + Texto(q, "DESCRICAO_NATUREZA_OPERACAO")).left(25));
        }
        Imp(n, 7, 33, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
        Imp(n, 10, 2, limpo("NOME_CLIENTE"));
        Imp(n, 10, 63, familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
        Imp(n, 10, 85, Texto(q, "DATA_EMISSAO"));
        Imp(n, 12, 2, limpo("ENDERECO_CLIENTE"));
        Imp(n, 12, 48, limpo("BAIRRO_CLIENTE"));
        Imp(n, 12, 73, Texto(q, "CEP_CLIENTE"));
        Imp(n, 12, 85, Texto(q, "DATA_SAIDA"));
        Imp(n, 14, 2, limpo("CIDADE_CLIENTE"));
        Imp(n, 14, 45, Texto(q, "FONE_CLIENTE"));
        Imp(n, 14, 59, Texto(q, "UF_CLIENTE"));
        // Continued pages stop here, so the state registration, the time and the instalment titles
        // appear once per invoice.
        if (!primeira)
            return;
        Imp(n, 14, 63, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(q, "TIPO_PESSOA"), Texto(q, "UF_CLIENTE")));
        // The time comes from the clock at printing, not from the invoice, so a reprint shows a
        // different one.
        Imp(n, 14, 85, FormatDateTime(QStringLiteral("hh:nn:ss"), RelogioLocal::Agora()));
        // Receives the row shift as an argument because it does not print through this class's
        // Imp.
        numerada::QuatroTitulos(n, kDesvio);
    }

    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        EstadoPagina& e = n.estado;
        db::Query& item = n.itens;
        // The query is closed before the new invoice number is bound, so opening it again fetches
        // this invoice's items.
        item.close();
        item.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
        item.open();
        // A first pass counts lines to budget the pages before anything is printed. An item with
        // an observation of 70 characters counts as two lines, one with 55 or fewer as one. The
        // count is added to LinhasItens, so that field has to be zero on entry.
        for (item.first(); !item.eof(); item.next())
            e.LinhasItens += !Nulo(item, "OBSERVACAO_PRODUTO") && Texto(item, "OBSERVACAO_PRODUTO").size() > 55 ? 2 : 1;
        e.PaginasRestantes = OrcamentoPaginas(e.LinhasItens, 8);
        e.LinhaAtual = 22;
        // The same object serves each invoice of the run. Without these resets, the service row
        // and both sums would carry over from the invoice before.
        m_servico = 34;
        m_produtos = m_servicos = 0;
        for (item.first(); !item.eof(); item.next()) {
            const double valor = Numero(item, "VALOR_TOTAL");
            const QString tipo = Texto(item, "TIPO");
            // The value is added before the item is printed, so a page break in the middle of its
            // description already carries the full amount.
            e.ValorTransportado += valor;
            if (tipo == QLatin1String("P")) {
                e.ItensNaPagina += 1;
                Produto(n, item);
                m_produtos += valor;
                const QStringList pedacos = Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(item, "DESCRICAO"))), 36, 5);
                for (qsizetype p = 0; p < pedacos.size(); ++p) {
                    // The first piece shares the row with the product's figures. Each further
                    // piece takes a row of its own and is counted both for the page and for the
                    // invoice. The break check comes before printing, so a piece that no longer
                    // fits goes to the new page.
                    if (p > 0) {
                        e.LinhaAtual += 1;
                        e.ItensNaPagina += 1;
                        e.LinhasItens += 1;
                        Quebra(n, folha);
                    }
                    Imp(n, e.LinhaAtual, 7, pedacos[p]);
                }
            } else if (tipo == QLatin1String("S")) {
                const QString descricao = UmaLinha(Texto(item, "DESCRICAO"));
                // A short description uses one service row and a long one uses three, even when
                // its third piece is empty. Starting at row 34, the pieces go on 34, 35 and 36.
                if (descricao.size() <= 68) {
                    Imp(n, m_servico, 2, descricao);
                } else {
                    // The 68th character ends the first piece and starts the second.
                    const QString limpa = RemoveCaracteresEspeciais(descricao);
                    Imp(n, m_servico++, 2, limpa.left(68));
                    Imp(n, m_servico++, 2, limpa.mid(67, 68));
                    // The second piece covers 68 characters from index 67 and ends at 134, so this
                    // one continues at 135 with nothing repeated.
                    Imp(n, m_servico, 2, limpa.mid(135, 200));
                }
                m_servicos += valor;
            }
            if (!Nulo(item, "OBSERVACAO_PRODUTO")) {
                const QString observacao = RemoveCaracteresEspeciais(Texto(item, "OBSERVACAO_PRODUTO"));
                e.LinhaAtual += 1;
                // The text prints as 55 characters and then up to 100 more; the rest is dropped.
                // An observation of 70 characters gives 55 and 15. Each piece checks for a page
                // break first and then moves the row on, which leaves LinhaAtual on the next free
                // row.
                for (const QString& parte : {observacao.left(55), observacao.mid(55, 100)}) {
                    if (parte.isEmpty())
                        break;
                    e.ItensNaPagina += 1;
                    Quebra(n, folha);
                    ImpF(n, e.LinhaAtual, 7, parte, kComp17Nubrio);
                    // Because the row has already moved here, the branches below that advance it
                    // apply only to items without an observation.
                    e.LinhaAtual += 1;
                }
            } else if (tipo == QLatin1String("P")) {
                e.LinhaAtual += 1;
            } else {
                m_servico += 1;
            }
            // Checked after each item as well, so a page filled by this item is closed before the
            // next one prints.
            Quebra(n, folha);
        }
        item.close();
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        db::Query& q = n.nota;
        const auto valor = [&](const char* campo) { return FormatFloat(kValorNubrio, Numero(q, campo)); };
        const auto limpo = [&](const char* campo) { return RemoveCaracteresEspeciais(Texto(q, campo)); };
        const QString corpo = UmaLinha(Texto(q, "OBSERVACOES_CORPO"));
        int linha = 30;
        // Up to 90 characters print as one line on row 30; longer text is cut into pieces on the
        // rows below. Special characters are removed after the cut, so a piece can come out
        // shorter than its slice.
        for (const QString& fatia : corpo.size() <= 90 ? QStringList{corpo} : Fatias(corpo, 90, 4))
            Imp(n, linha++, 7, RemoveCaracteresEspeciais(fatia));
        Imp(n, 37, 82, valor("VALOR_ISS"));
        // The service and product totals are the sums AreaItens collected from the item rows, not
        // columns of the invoice.
        Imp(n, 39, 82, FormatFloat(kValorNubrio, m_servicos));
        Imp(n, 42, 8, valor("BASE_ICMS"));
        Imp(n, 42, 24, valor("IMPOSTO_ICMS"));
        Imp(n, 42, 50, QStringLiteral("0,00"));
        Imp(n, 42, 70, QStringLiteral("0,00"));
        Imp(n, 42, 82, FormatFloat(kValorNubrio, m_produtos));
        Imp(n, 44, 8, valor("FRETE"));
        Imp(n, 44, 24, QStringLiteral("0,00"));
        Imp(n, 44, 50, valor("DESPESAS_ACESSORIAS"));
        Imp(n, 44, 70, valor("VALOR_TOTAL_IPI"));
        Imp(n, 44, 82, valor("TOTAL_PRODUTOS"));
        Imp(n, 47, 4, limpo("RAZAO_SOCIAL_TRANSPORTADORA"));
        Imp(n, 47, 58, Texto(q, "TIPO_FRETE"));
        Imp(n, 47, 60, Texto(q, "PLACA_VEICULO"));
        Imp(n, 47, 75, Texto(q, "CGC_TRANSPORTADORA"));
        Imp(n, 49, 4, limpo("ENDERECO_TRANSPORTADORA"));
        Imp(n, 49, 48, limpo("CIDADE_TRANSPORTADORA"));
        Imp(n, 49, 71, Texto(q, "UF_TRANSPORTADORA"));
        Imp(n, 49, 75, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
        Imp(n, 51, 10, Texto(q, "QUANTIDADE_VOLUMES"));
        Imp(n, 51, 20, Texto(q, "ESPECIE_VOLUMES"));
        Imp(n, 51, 72, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")));
        Imp(n, 51, 85, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO")));
        OutrosImpostos(n);
    }

private:
    // Takes form coordinates and removes the shift, so row 22 prints on row 21. Calling n.rd
    // directly from this class would put the text one row too low.
    static void Imp(NotaAvulsa& n, int linha, int coluna, const QString& texto) { n.rd.Imp(linha - kDesvio, coluna, texto); }
    static void ImpF(NotaAvulsa& n, int linha, int coluna, const QString& texto, TFontes fontes)
    {
        n.rd.ImpF(linha - kDesvio, coluna, texto, fontes);
    }

    // Prints the figures on the current row and leaves the row unchanged, since AreaItens puts the
    // description on that same line. A null product code leaves its column blank.
    static void Produto(NotaAvulsa& n, db::Query& i)
    {
        const int linha = n.estado.LinhaAtual;
        if (!Nulo(i, "CODIGO_PRODUTO"))
            Imp(n, linha, 1, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5));
        Imp(n, linha, 48, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        Imp(n, linha, 52, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        Imp(n, linha, 53, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(i, "QUANTIDADE")), 7));
        Imp(n, linha, 65, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.0000"), Numero(i, "VALOR_UNITARIO")), 8));
        Imp(n, linha, 79, AlinhaDireita(FormatFloat(kValorNubrio, Numero(i, "VALOR_TOTAL")), 10));
        Imp(n, linha, 94, FormatFloat(QStringLiteral("#0"), Numero(i, "ICMS")));
    }

    // Full: the product lines of the page, or the service area passed.
    void Quebra(NotaAvulsa& n, FolhaQuebra& folha)
    {
        EstadoPagina& e = n.estado;
        // An invoice of exactly 8 lines does not break, while one of 9 breaks once the eighth is
        // counted. After a carried line has been printed, LinhaDeTransporte is 1 and the page is
        // full at 7. The service side breaks on its own as soon as its next row passes 38.
        if (!((e.ItensNaPagina >= 8 - e.LinhaDeTransporte && e.LinhasItens > 8) || m_servico > 38))
            return;
        e.TransportePendente = QStringLiteral("S");
        Imp(n, e.LinhaAtual, 28,
            QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), e.ValorTransportado));
        if (e.PaginasRestantes != 0) {
            // The marks and the footer number belong to the page being left, so both must be
            // printed before Novapagina.
            folha.AnulaTotais();
            Imp(n, 63, 5, UltimosSeis(e.NumeroFormulario));
            folha.Novapagina();
            m_servico = 35;
            folha.ImprimeCabecalhoNota();
            // The counters restart only after the header is out. The remaining-page count drops by
            // one, which ends the page changes once the budget is used up.
            e.LinhaAtual = 22;
            e.PaginasRestantes -= 1;
            e.ItensNaPagina = 0;
        }
        // The carried line takes the first product row, so the next item goes on row 23 after a
        // page change. The service row moves with it, from 35 to 36. A carried sum of zero prints
        // no line and uses no row.
        if (e.TransportePendente == QLatin1String("S") && e.ValorTransportado > 0) {
            Imp(n, e.LinhaAtual, 1,
                QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.ValorTransportado));
            e.LinhaDeTransporte = 1;
            e.TransportePendente = QStringLiteral("N");
            e.LinhaAtual += 1;
            m_servico += 1;
        }
    }

    // The other debited taxes (not ICMS, IPI or the service tax) from row 54.
    static void OutrosImpostos(NotaAvulsa& n)
    {
        db::Query t;
        // Grouping by description and rate gives one line per pair, so a tax charged at two rates
        // takes two lines.
        t.setSql(QStringList{QStringLiteral("SELECT TI.DESCRICAO, TS.ALIQUOTA, SUM(TS.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO"),
                             QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA TS"),
                             QStringLiteral("  JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TS.CODIGO_TIPO_IMPOSTO"),
                             QStringLiteral(" WHERE TS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA"),
                             QStringLiteral("   AND TS.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 11)"),
                             QStringLiteral(" GROUP BY TI.DESCRICAO, TS.ALIQUOTA"),
                             QStringLiteral(" ORDER BY TI.DESCRICAO, TS.ALIQUOTA")});
        t.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
        t.open();
        int linha = 54;
        // Right after opening, eof means the query returned nothing, and the heading is left out.
        // With rows present, the heading takes 54 and the taxes start at 55.
        if (!t.eof())
            Imp(n, linha, 2, QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
        ++linha;
        for (t.first(); !t.eof(); t.next(), ++linha) {
            Imp(n, linha, 2, Texto(t, "DESCRICAO"));
            Imp(n, linha, 14, FormatFloat(QStringLiteral("##0.00%"), Numero(t, "ALIQUOTA")));
            Imp(n, linha, 22, AlinhaDireita(FormatFloat(kValorNubrio, Numero(t, "IMPOSTO_DEBITADO")), 10));
        }
    }

    // The next free row of the service area. It is kept apart from LinhaAtual because products and
    // services fill different parts of the same page.
    int m_servico = 34;
    double m_produtos = 0;
    double m_servicos = 0;
};

Asteriscos EstrelasNubrio()
{
    const auto e = [](int n) { return QString(n, u'*'); };
    Asteriscos a{{36, 82, e(5)},  {38, 82, e(5)},  {47, 4, e(16)}, {47, 58, e(3)}, {47, 60, e(8)},
                 {47, 75, e(3)},  {49, 4, e(16)},  {49, 48, e(16)}, {49, 71, e(3)}, {49, 75, e(9)},
                 {51, 10, e(3)},  {51, 20, e(5)},  {51, 72, e(7)}, {51, 85, e(7)}};
    for (int linha : {42, 44})
        for (int coluna : {8, 24, 50, 70, 82})
            a.push_back({linha, coluna, e(6)});
    // These marks do not pass through Imp, so the shift is taken off here: row 42 becomes 41.
    // Leaving it out would print them one row below the amounts they stand for.
    for (Asterisco& x : a)
        x.linha -= kDesvio;
    return a;
}

} // namespace

// Company 3's form: every unprinted invoice numbered before its pages, the
// number printed only on continued pages.
void impressao_nota_avulsa_nubrio(QObject* Owner, TRDprint* RD)
{
    auto b = std::make_shared<Nubrio>();
    // Supplies the defaults of the numbered forms, so it must come before the fields set below,
    // which overwrite parts of it.
    LayoutAvulsa l = numerada::LayoutNumerado(true);
    l.consultaNota = numerada::ConsultaNota(QStringLiteral("PR.ENDERECO"));
    // This assignment replaces the whole list of added columns, whereas the item query below
    // appends to its list. The subquery works out the service tax per item: 200 at a rate of 5
    // adds 10. UltimaPagina reads it as VALOR_ISS.
    l.consultaNota.acrescenta = {
        {QStringLiteral("(SELECT SUM(IS_.VALOR_TOTAL * IS_.ISS / 100) FROM KORVA_MAT.ITEM_NOTA_SERVICO IS_ "
                        "WHERE IS_.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"),
         QStringLiteral("VALOR_ISS")}};
    l.consultaItens = numerada::ConsultaItens();
    l.consultaItens.unitarioComUnidade = false;
    l.consultaItens.acrescenta.emplace_back(QStringLiteral("I.TIPO"), QStringLiteral("TIPO"));
    // Sorting by type first puts the P rows before the S rows, so products are handled before
    // services. AreaItens branches on the TIPO column added above.
    l.consultaItens.ordem = QStringLiteral("I.TIPO, I.SEQUENCIAL_ITEM_NOTA_SERVICO");
    l.asteriscos = EstrelasNubrio();
    l.cabecalho = [b](NotaAvulsa& n) { b->Cabecalho(n); };
    // Takes over the item area as a whole, because the two row counters and the carried totals
    // have to be handled in one loop.
    l.areaItens = [b](NotaAvulsa& n, FolhaQuebra& folha) { b->AreaItens(n, folha); };
    l.ultimaPagina = [b](NotaAvulsa& n) { b->UltimaPagina(n); };
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva
