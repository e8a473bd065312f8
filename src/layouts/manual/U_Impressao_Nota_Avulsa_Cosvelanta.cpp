/*
 * Prints invoices on a form with one area for products and one for services, followed by totals,
 * carrier and observations. The exported routine at the end fills a LayoutAvulsa and runs
 * ImprimeNotasAvulsas, which calls back into one shared Cosvelanta object for the header, the item
 * area and the last page. AreaItens reads both lists and lets ImprimeAreas decide the rows and
 * breaks, while Saida prints the fields it is asked for. AreaItens must run before UltimaPagina,
 * which depends on its note of whether the invoice has services.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Cosvelanta.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/manual/DuasAreas.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioDuasAreas.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/Acentos.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kUnitario = QStringLiteral("###,##0.0000");

// The text filled with blanks to the width, on the right side for "D";
// nothing is cut.
QString AlinhaTexto(const QString& texto, int largura, const QString& lado)
{
    // Zero or less means the text already fills the width and goes back unchanged, so a long
    // figure runs past its column. Six characters in a width of 10 give four blanks, in front for
    // "D", behind for any other side.
    const int falta = largura - int(texto.size());
    if (falta <= 0)
        return texto;
    return lado == QLatin1String("D") ? QString(falta, u' ') + texto : texto + QString(falta, u' ');
}

QString Direita(double v, const QString& mascara, int largura) { return AlinhaTexto(FormatFloat(mascara, v), largura, QStringLiteral("D")); }
// Ten characters in all: the figure filled to nine, then the sign.
QString Percentual(double v) { return Direita(v, QStringLiteral("##0.00"), 9) + u'%'; }

// One list of the invoice (products or services): its items, then its
// discounts once when it has an item, keyed as text (the discounts last).
QStringList SqlLista(const QString& tipo)
{
    // Anything but "P" counts as services. Only the literal P or S goes into the SQL, not the text
    // of tipo.
    const bool produtos = tipo == QLatin1String("P");
    // The WITH clause takes the key once, so both halves of the union read it as P.S from a single
    // parameter. Unit '0' zeroes quantity and unit price for products, but only the quantity for
    // services. A discount row has its percentage under VALOR_UNITARIO and its amount under
    // VALOR_TOTAL, where Desconto reads them. Its CHAVE is null, and nulls sort last in an
    // ascending order.
    return {QStringLiteral("WITH P AS (SELECT :seq_nota::numeric S)"),
            QStringLiteral("SELECT * FROM ("),
            QStringLiteral("SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO::text CHAVE, 'I' TIPO, I.CODIGO_PRODUTO,"),
            produtos ? QStringLiteral("       ltrim(I.DESCRICAO) DESCRICAO,") : QStringLiteral("       I.DESCRICAO,"),
            QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.QUANTIDADE END QUANTIDADE,"),
            produtos ? QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.VALOR_UNITARIO END VALOR_UNITARIO,")
                     : QStringLiteral("       I.VALOR_UNITARIO,"),
            QStringLiteral("       I.VALOR_TOTAL, I.ICMS, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA"),
            QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I, P"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = P.S AND I.TIPO = '%1'").arg(QLatin1String(produtos ? "P" : "S")),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT NULL, 'D', NULL,"),
            QStringLiteral("       CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'"),
            QStringLiteral("                   WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **'"),
            QStringLiteral("                   ELSE '' END,"),
            QStringLiteral("       0, D.PERCENTUAL, D.VALOR, 0, '', ''"),
            QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D, P"),
            QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = P.S"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("                WHERE I.SEQUENCIAL_NOTA_SAIDA = P.S AND I.TIPO = '%1')").arg(QLatin1String(produtos ? "P" : "S")),
            QStringLiteral(") X ORDER BY CHAVE")};
}

std::vector<duas_areas::Item> Itens(db::Query& q)
{
    // The list keeps the query's order, so element 0 is record 1; Saida relies on this when it
    // turns an index back into a record. Discounts are in the same list, marked by the last
    // member.
    std::vector<duas_areas::Item> itens;
    for (q.first(); !q.eof(); q.next())
        itens.push_back({Numero(q, "VALOR_TOTAL"), 0, Texto(q, "DESCRICAO"), Texto(q, "TIPO") == QLatin1String("D")});
    return itens;
}

// The body observations from a row: one row down (four for more than 90
// characters), then in slices of 90 at column 7, at most four.
int Corpo(NotaAvulsa& n, int linha)
{
    const QString corpo = UmaLinha(Texto(n.nota, "OBSERVACOES_CORPO"));
    // The answer is the first row of the text, not the one after it. A body of 200 characters with
    // linha 30 starts on row 34, takes rows 34 to 36 and answers 34; an empty one answers 31.
    linha += corpo.size() > 90 ? 4 : 1;
    const QStringList fatias = Fatias(corpo, 90, 4);
    for (qsizetype k = 0; k < fatias.size(); ++k)
        n.rd.Imp(linha + int(k), 7, fatias[k]);
    return linha;
}

// Characters 1-46, 47-92, 93-138, 139-184 and 185-209 at column 7, each
// slice printed on the row, which then moves down.
void ImprimeObservacaoFatias(const QString& observacao, int& linha, TRDprint& rd)
{
    // The row is the caller's own variable, so a further observation goes on below this one. A
    // text of 100 characters takes three rows (46, 46 and 8); past 209 characters the rest is
    // dropped.
    const QString texto = UmaLinha(observacao);
    for (const QString& fatia : {texto.mid(0, 46), texto.mid(46, 46), texto.mid(92, 46), texto.mid(138, 46), texto.mid(184, 25)})
        if (!fatia.isEmpty())
            rd.Imp(linha++, 7, fatia);
}

// Carries out what ImprimeAreas asks for: the fields of a given item on a given row, a plain text
// at a place, or a new form. The routine knows only indexes and rows; this class finds the record
// and the columns.
class Saida : public duas_areas::Saida {
public:
    Saida(NotaAvulsa& n, db::Query& produtos, db::Query& servicos, FolhaQuebra& folha, bool primeiroServico)
        : m_n(n), m_produtos(produtos), m_servicos(servicos), m_folha(folha), m_primeiroServico(primeiroServico)
    {
    }

    void Produto(int indice, int r) override
    {
        db::Query& i = m_produtos;
        // Indexes count from 0 and records from 1. Each call positions the query itself, so it
        // does not matter in which order the items are asked for.
        i.setRecNo(indice + 1);
        TRDprint& rd = m_n.rd;
        // An item without a product code leaves the column untouched.
        if (!Nulo(i, "CODIGO_PRODUTO"))
            rd.Imp(r, 1, Direita(Numero(i, "CODIGO_PRODUTO"), QStringLiteral("######"), 6));
        rd.Imp(r, 57, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        // Three characters are all that fit between column 62 and the quantity at 65.
        rd.Imp(r, 62, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(r, 65, Direita(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        // Ten wide from 74, so it ends at 83 and the total starts right after it at 84. The
        // filling does not cut, so a longer figure would run into the next column.
        rd.Imp(r, 74, Direita(Numero(i, "VALOR_UNITARIO"), kUnitario, 10));
        rd.Imp(r, 84, Direita(Numero(i, "VALOR_TOTAL"), kValor, 10));
        rd.Imp(r, 95, Direita(Numero(i, "ICMS"), QStringLiteral("#0"), 2));
    }

    // Services have their own columns and neither code, tax situation nor rate; their total stands
    // at 74, where a product has its unit price.
    void Servico(int indice, int r) override
    {
        db::Query& s = m_servicos;
        s.setRecNo(indice + 1);
        m_n.rd.Imp(r, 50, Direita(Numero(s, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        m_n.rd.Imp(r, 65, Direita(Numero(s, "VALOR_UNITARIO"), kUnitario, 10));
        m_n.rd.Imp(r, 74, Direita(Numero(s, "VALOR_TOTAL"), kValor, 10));
    }

    void Desconto(bool servicos, int indice, int r) override
    {
        // The index belongs to the list the flag names, because discounts are numbered together
        // with the items of their own list.
        db::Query& d = servicos ? m_servicos : m_produtos;
        d.setRecNo(indice + 1);
        const QString descricao = RemoveAcentos(UmaLinha(Texto(d, "DESCRICAO")));
        TRDprint& rd = m_n.rd;
        if (servicos) {
            // Cut at 36 and filled to 38, so it covers columns 8 to 45. The percentage and the
            // amount use the unit price and total columns of a service.
            rd.Imp(r, 8, AlinhaTexto(descricao.left(36), 38, QStringLiteral("E")));
            rd.Imp(r, 65, Percentual(Numero(d, "VALOR_UNITARIO")));
            rd.Imp(r, 74, Direita(Numero(d, "VALOR_TOTAL"), kValor, 10));
        } else {
            // Printed whole here, with the percentage and the amount under a product's unit price
            // and total.
            rd.Imp(r, 8, descricao);
            rd.Imp(r, 74, Percentual(Numero(d, "VALOR_UNITARIO")));
            rd.Imp(r, 84, Direita(Numero(d, "VALOR_TOTAL"), kValor, 10));
        }
    }

    // An invoice of services alone prints its body in the service area of
    // every form.
    int FimDoBloco(int linha) override { return m_primeiroServico ? Corpo(m_n, linha) : linha; }

    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes) override
    {
        // An empty font set means the form's default pitch, which is Imp without fonts.
        if (fontes == TFontes{})
            m_n.rd.Imp(linha, coluna, texto);
        else
            m_n.rd.ImpF(linha, coluna, texto, fontes);
    }
    void Novapagina() override
    {
        // The header belongs to the new form, so the page must change first.
        m_folha.Novapagina();
        m_folha.ImprimeCabecalhoNota();
    }

private:
    // References to the invoice and to AreaItens' local queries: the object must not outlive that
    // call.
    NotaAvulsa& m_n;
    db::Query& m_produtos;
    db::Query& m_servicos;
    FolhaQuebra& m_folha;
    bool m_primeiroServico;
};

std::vector<paginador::Marca> Anulacao()
{
    std::vector<paginador::Marca> m;
    // Takes pairs of column and number of stars, so {8, 6} on row 58 is six stars from column 8.
    // Rows and columns are those UltimaPagina prints at; a field moved there has to be moved here
    // too.
    const auto estrelas = [&](int linha, std::initializer_list<std::pair<int, int>> lugares) {
        for (const auto& [coluna, n] : lugares)
            m.push_back({linha, coluna, QString(n, u'*')});
    };
    estrelas(58, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}});
    estrelas(60, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}});
    estrelas(63, {{4, 16}, {56, 1}, {60, 8}, {75, 8}});
    estrelas(65, {{4, 16}, {48, 16}, {70, 2}, {75, 9}});
    estrelas(67, {{10, 3}, {20, 5}, {72, 7}, {85, 7}});
    return m;
}

// The callbacks of one run on a single object. It keeps nothing between invoices but m_servicos,
// which AreaItens sets anew for each.
class Cosvelanta {
public:
    void Cabecalho(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const QString natureza = Texto(q, "CODIGO_NATUREZA_OPERACAO");
        rd.Imp(3, 86, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
        rd.Imp(4, 63, QStringLiteral("XX"));
        // Code and description share the field, cut to 30 characters on the first form and 25 on
        // later ones, so it ends before the code printed alone at column 33.
        rd.Imp(11, 1, (natureza + u'-' + Texto(q, "DESCRICAO_NATUREZA_OPERACAO")).left(n.pagina == 1 ? 30 : 25));
        rd.Imp(11, 33, natureza);
        rd.Imp(14, 2, Texto(q, "NOME_CLIENTE"));
        rd.Imp(14, 63, familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
        rd.Imp(14, 86, Texto(q, "DATA_EMISSAO"));
        rd.Imp(16, 2, Texto(q, "ENDERECO_CLIENTE"));
        rd.Imp(16, 49, Texto(q, "BAIRRO_CLIENTE"));
        rd.Imp(16, 73, Texto(q, "CEP_CLIENTE"));
        rd.Imp(16, 86, Texto(q, "DATA_SAIDA"));
        rd.Imp(18, 2, Texto(q, "CIDADE_CLIENTE"));
        rd.Imp(18, 45, Texto(q, "FONE_CLIENTE"));
        rd.Imp(18, 59, Texto(q, "UF_CLIENTE"));
        rd.Imp(18, 63, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(q, "TIPO_PESSOA"),
                                         Texto(q, "UF_CLIENTE")));
        // The titles go on the invoice's first form only; continued forms repeat the rest of the
        // header.
        if (n.pagina == 1)
            Titulos(n);
    }

    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        db::Query produtos;
        produtos.setSql(SqlLista(QStringLiteral("P")));
        db::Query servicos;
        servicos.setSql(SqlLista(QStringLiteral("S")));
        duas_areas::AbrePorNota(produtos, n, "seq_nota");
        duas_areas::AbrePorNota(servicos, n, "seq_nota");
        // Assigned for each invoice, so a services flag from the one before does not stay.
        m_servicos = !servicos.isEmpty();
        // True only without a single product row. Saida then prints the body observations in the
        // service area, and the call to Corpo below is skipped.
        const bool primeiroServico = produtos.isEmpty() && m_servicos;
        Saida saida(n, produtos, servicos, folha, primeiroServico);
        // Both lists are read to the end before the printing starts, so moving the queries to
        // single records inside Saida does not disturb the reading.
        const duas_areas::Estado e = duas_areas::ImprimeAreas(ConstantesCosvelanta(), n.estado.NumeroFormulario,
                                                              Itens(produtos), Itens(servicos), saida);
        // With products the body is printed once, below the last row used. An invoice with neither
        // products nor services prints no body.
        if (!produtos.isEmpty())
            Corpo(n, e.LinhaAtual);
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        if (m_servicos) {
            // Rows 53 and 48 lie inside the service block, but at column 84, just past a service's
            // total, which ends at 83. The void marks for services use the same two rows.
            rd.Imp(53, 84, Direita(duas_areas::ValorDoTipo(n, QStringLiteral("S")), kValor, 10));
            db::Query iss;
            iss.setSql(QStringList{QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) VALOR_ISS"),
                                   QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
                                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                                   QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 11")});
            duas_areas::AbrePorNota(iss, n, "SEQUENCIAL_NOTA_SAIDA");
            rd.Imp(48, 84, Direita(Numero(iss, "VALOR_ISS"), kValor, 10));
        }
        // Not filled to a width, so these figures start at their column instead of ending at a
        // common edge.
        const auto v = [&](const char* campo) { return FormatFloat(kValor, Numero(q, campo)); };
        // Stands in three fields that this form prints as zero whatever the invoice holds.
        const QString zero = QStringLiteral("0,00");
        // The last figure is the sum of the product items alone; the invoice's full total is the
        // last one on row 60.
        const std::pair<int, QString> linha58[] = {
            {8, v("BASE_ICMS")}, {24, v("IMPOSTO_ICMS")}, {50, zero}, {70, zero},
            {82, FormatFloat(kValor, duas_areas::ValorDoTipo(n, QStringLiteral("P")))}};
        const std::pair<int, QString> linha60[] = {
            {8, v("FRETE")}, {24, zero}, {50, v("DESPESAS_ACESSORIAS")}, {70, v("VALOR_TOTAL_IPI")}, {82, v("VALOR_TOTAL")}};
        for (const auto& [coluna, texto] : linha58)
            rd.Imp(58, coluna, texto);
        for (const auto& [coluna, texto] : linha60)
            rd.Imp(60, coluna, texto);
        const auto t = [&](int linha, int coluna, const char* campo) { rd.Imp(linha, coluna, Texto(q, campo)); };
        t(63, 4, "RAZAO_SOCIAL_TRANSPORTADORA");
        t(63, 56, "TIPO_FRETE");
        t(63, 60, "PLACA_VEICULO");
        t(63, 75, "CGC_TRANSPORTADORA");
        t(65, 4, "ENDERECO_TRANSPORTADORA");
        t(65, 48, "CIDADE_TRANSPORTADORA");
        t(65, 70, "UF_TRANSPORTADORA");
        t(65, 75, "INSCRICAO_ESTADUAL_TRANSP");
        t(67, 10, "QUANTIDADE_VOLUMES");
        t(67, 20, "ESPECIE_VOLUMES");
        rd.Imp(67, 72, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")));
        rd.Imp(67, 85, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO")));
        // Adicionais answers the first free row, where the tax observations go on. With nothing
        // printed that is row 70, after a text of 100 characters row 73.
        int linha = Adicionais(n);
        ObservacoesImposto(n, linha);
        // The number goes on the last form here because the layout's numeroRodape does nothing.
        // The place is the same as numero in ConstantesCosvelanta.
        rd.Imp(84, 87, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
    }

private:
    void Titulos(NotaAvulsa& n)
    {
        db::Query t;
        t.setSql(QStringList{
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
            QStringLiteral("  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
            QStringLiteral("  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO")});
        duas_areas::AbrePorNota(t, n, "SEQUENCIAL_NOTA_SAIDA");
        // Without titles the payment condition is not printed either.
        if (t.isEmpty())
            return;
        n.rd.Imp(21, 1, QStringLiteral("Condicao.:") + Texto(n.nota, "DESCRICAO_PAGAMENTO"));
        static const int colunas[][2] = {{28, 36}, {51, 59}, {74, 82}};
        int k = 0;
        // Six at most, filled downwards: k % 2 chooses row 21 or 22 and k / 2 the pair of columns.
        // The fourth (k = 3) goes to row 22, with its date at 51 and its value at 59.
        for (t.first(); !t.eof() && k < 6; t.next(), ++k) {
            const int linha = 21 + k % 2;
            n.rd.Imp(linha, colunas[k / 2][0], Texto(t, "DATA_VENCIMENTO"));
            n.rd.Imp(linha, colunas[k / 2][1], Direita(Numero(t, "VALOR"), kValor, 13));
        }
    }

    // The ICMS groups' observations of the invoice's category joined by "/",
    // else the invoice's own: up to 48 whole, else in comp12 slices of 45.
    // Answers the row after the last one printed.
    int Adicionais(NotaAvulsa& n)
    {
        db::Query a;
        // DISTINCT keeps an observation shared by several groups from being repeated. An invoice
        // without items finds none and falls back on its own text.
        a.setSql(QStringList{
            QStringLiteral("SELECT DISTINCT IGI.OBSERVACAO FROM KORVA_VEN.ITEM_GRUPO_ICMS IGI"),
            QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_CATEGORIA_PEDIDO = IGI.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :p_sequencial_nota_saida"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)")});
        duas_areas::AbrePorNota(a, n, "p_sequencial_nota_saida");
        QStringList textos;
        for (a.first(); !a.eof(); a.next())
            textos << UmaLinha(Texto(a, "OBSERVACAO"));
        QString texto = textos.join(u'/');
        // The invoice's own observations are used only when the groups gave no text at all; the
        // two are not combined.
        if (texto.isEmpty() && !Nulo(n.nota, "OBSERVACOES_ADICIONAIS"))
            texto = UmaLinha(Texto(n.nota, "OBSERVACOES_ADICIONAIS"));
        int linha = 70;
        if (texto.isEmpty())
            return linha;
        if (texto.size() <= 48) {
            n.rd.Imp(linha, 7, texto);
            return linha + 1;
        }
        // Three slices of 45 and one of 42, so 177 characters at most. A text of 100 gives 45, 45
        // and 10 on rows 70 to 72.
        for (const QString& fatia : {texto.mid(0, 45), texto.mid(45, 45), texto.mid(90, 45), texto.mid(135, 42)})
            if (!fatia.isEmpty())
                n.rd.ImpF(linha++, 7, fatia, {TFonte::comp12});
        return linha;
    }

    // A failing read of the tax observations leaves what was printed and the
    // run going; the savepoint keeps an open transaction usable.
    static void ObservacoesImposto(NotaAvulsa& n, int linha)
    {
        // Only a database error is caught here; any other exception leaves the routine. Rows
        // already printed stay on the form.
        try {
            db::Session::defaultSession()->savepointCall([&] {
                db::Query o;
                o.setSql(QStringList{
                    QStringLiteral("SELECT DISTINCT OI.SEQUENCIAL_NATUREZA_OPERACAO, OI.OBSERVACAO"),
                    QStringLiteral("  FROM KORVA_MAT.OBSERVACAO_IMPOSTO OI"),
                    QStringLiteral("  JOIN KORVA_FIS.TRIBUTACAO_SAIDA T ON T.CODIGO_NATUREZA_OPERACAO = OI.SEQUENCIAL_NATUREZA_OPERACAO"),
                    QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO = OI.CODIGO_TIPO_IMPOSTO"),
                    QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")});
                duas_areas::AbrePorNota(o, n, "sequencial_nota_saida");
                // linha moves on with each slice, so the observations follow one another without a
                // gap.
                for (o.first(); !o.eof(); o.next())
                    ImprimeObservacaoFatias(Texto(o, "OBSERVACAO"), linha, n.rd);
            });
        } catch (const db::DbError&) {
        }
    }

    // Set by AreaItens and read by UltimaPagina of the same invoice.
    bool m_servicos = false;
};

} // namespace

// Products from 26, twelve lines a form, services from 42, thirteen; slices
// of 45 without accents, filled to 38; the continued form's stub by the
// last-six rule.
const duas_areas::Constantes& ConstantesCosvelanta()
{
    // Built on the first call and shared afterwards, the void marks included. The products' twelve
    // lines end on row 37 and the services' thirteen on row 54, which keeps both above the totals
    // on row 58.
    static const duas_areas::Constantes c{
        .linhaProdutos = 26, .linhaContinuada = 26, .colunaDescricao = 8, .larguraDescricao = 45,
        .pedacosDescricao = 5, .larguraEstimativa = 45, .maximoEstimativa = 4, .linhaServicos = 42,
        .colunaServico = 5, .larguraServico = 45, .linhasBloco = 13, .minimoProdutos = 12, .servicosRetidos = 12,
        .colunaImposto = 5, .fonteImposto = {}, .colunaTransportar = 28, .transporteProdutos = {26, 2},
        .transporteServicos = {42, 2}, .numero = {84, 87}, .fonteNumero = {}, .anulacao = Anulacao(),
        .anulacaoServicos = {{53, 86, QStringLiteral("******")}, {48, 86, QStringLiteral("******")}},
        .larguraPrimeiroPedaco = 0, .fonteDescricao = {}, .segundoSemAcentos = false, .taxaNoImposto = false,
        .fonteServico = {}, .pedacosSemAcentos = true, .larguraPedaco = 38, .numeroUltimosSeis = true};
    return c;
}

// The print dialog first; the preview on, through which alone the forms
// reach paper, so that run marks them under their own number (the titles
// renumbered, the company's counter as it was).
void impressao_nota_avulsa_cosvelanta(QObject* Owner, TRDprint* RD)
{
    // The lambdas hold the object by shared pointer, so copies of the layout still reach the same
    // m_servicos. A copy of the object in each would leave UltimaPagina with a flag AreaItens
    // never set.
    auto c = std::make_shared<Cosvelanta>();
    LayoutAvulsa l;
    l.linhas = 88;
    l.colunas = 166;
    l.fonte = S12cpp;
    l.lpp = Oito;
    l.confirma = true;
    l.abrePreview = true;
    l.gravaNoPreview = true;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    l.marcaContador = false;
    // Adds the column DESCRICAO_PAGAMENTO to the invoice query, which Titulos prints as the
    // payment condition. As a subquery it leaves an invoice without a condition in the result,
    // with a null there.
    l.consultaNota.acrescenta = {
        {QStringLiteral("(SELECT CPG.DESCRICAO FROM KORVA_VEN.CONDICAO_PAGAMENTO CPG "
                        "WHERE CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO)"),
         QStringLiteral("DESCRICAO_PAGAMENTO")}};
    l.cabecalho = [c](NotaAvulsa& n) { c->Cabecalho(n); };
    l.areaItens = [c](NotaAvulsa& n, FolhaQuebra& folha) { c->AreaItens(n, folha); };
    l.ultimaPagina = [c](NotaAvulsa& n) { c->UltimaPagina(n); };
    l.numeroRodape = [](NotaAvulsa&) {};
    ImprimeNotasAvulsas(Owner, *RD, l);
    // Cleared once the run has returned; an exception out of it skips this line.
    RD->Tag = 0;
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_cosvelanta);
