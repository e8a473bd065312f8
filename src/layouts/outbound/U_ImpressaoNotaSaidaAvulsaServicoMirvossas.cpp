/*
 * Prints service invoices one after another on a single print job and sets each one's electronic
 * document to 'A' once its form is laid out. The exported function sets up the job, picks the
 * three queries (the host's, or a set built here) and walks the invoices; FormularioServico lays
 * out one invoice per call of Nota, and AtualizaDocumento runs the update. The invoice query is
 * shared: the walk moves it, while Nota reads its current row and opens the item and tax queries
 * for that row's sequencial_nota_saida. A refused set-up ends the run before these queries are
 * opened.
 */
#include "layouts/outbound/U_ImpressaoNotaSaidaAvulsaServicoMirvossas.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <algorithm>
#include <memory>

namespace korva {

namespace {

using familia_nota_saida::Numero;
using familia_nota_saida::Nulo;
using familia_nota_saida::Texto;

const QString kValorServicoMirvossas = QStringLiteral("###,###,##0.00");

// The host screen's three queries, when the host hands none: the invoices
// under key 0 and, of one invoice, its service items and its first ICMS line.
struct DadosHost {
    std::unique_ptr<db::Query> notas, itens, tributos;
};

// Only sets the SQL text; nothing is opened here. The aliases are the field names
// FormularioServico reads, so the host's queries must offer the same ones. itens and tributos wait
// for :sequencial_nota_saida, which Nota sets for each invoice.
DadosHost DadosDaSelecao()
{
    DadosHost d;
    d.notas = std::make_unique<db::Query>();
    d.notas->setSql(QStringList{
        QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, C.TIPO_PESSOA, C.CGC CNPJ_CLIENTE,"),
        QStringLiteral("       KORVA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       KORVA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       N.DATA_EMISSAO, N.NOTA_SAIDA, C.RAZAO_SOCIAL NOME_CLIENTE,"),
        QStringLiteral("       concat(C.ENDERECO, ' ', C.NUMERO) ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE,"),
        QStringLiteral("       C.UF UF_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral("       N.OBSERVACOES_CORPO, N.VALOR_TOTAL"),
        QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA")});
    d.itens = std::make_unique<db::Query>();
    d.itens->setSql(QStringList{
        QStringLiteral("SELECT I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL"),
        QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO")});
    d.tributos = std::make_unique<db::Query>();
    d.tributos->setSql(QStringList{
        QStringLiteral("SELECT T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO"),
        QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO = 1"),
        QStringLiteral(" ORDER BY T.ID_TRIBUTACAO_SAIDA")});
    return d;
}

QString Direita(double valor, const QString& mascara, int largura)
{
    return PreencheEsquerda(FormatFloat(mascara, valor), largura);
}

// One object serves the whole run: Nota resets m_linha and m_cabecalhoFeito at its start, so no
// layout state carries over to the next invoice. The printer and the invoice query are borrowed
// and must outlive it.
class FormularioServico {
public:
    FormularioServico(TRDprint& rd, db::Query& notas) : m_rd(rd), m_notas(notas) {}

    // Lays out one invoice in a fixed order: header, items from row 22, body text from row 47, tax
    // line and total from row 54. The caller provides the fresh page and leaves notas standing on
    // the invoice.
    void Nota(db::Query& itens, db::Query& tributos)
    {
        m_cabecalhoFeito = false;
        // Any row greater than 45 makes RegraCabecalho print the header; with m_cabecalhoFeito
        // still false it does so on the current page instead of starting another.
        m_linha = 55;
        RegraCabecalho();
        m_cabecalhoFeito = true;

        const double sequencial = Numero(m_notas, "sequencial_nota_saida");
        itens.close();
        itens.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
        itens.open();
        m_linha = 22;
        for (itens.first(); !itens.eof(); itens.next())
            Item(itens);
        itens.close();

        m_linha = std::max(m_linha, 47);
        if (!Nulo(m_notas, "Observacoes_Corpo")) {
            const QString corpo = Texto(m_notas, "Observacoes_Corpo");
            // At most 420 characters are printed; a text of 300 gives pieces of 140, 140 and 20,
            // and the empty rest is skipped.
            for (int k = 0; k < 3; ++k) {
                const QString pedaco = corpo.mid(k * 140, 140);
                if (!pedaco.isEmpty())
                    TextoCorpo(pedaco);
            }
        }

        // A short text leaves the tax line on row 54; one that used rows 47 to 55 pushes it down
        // to row 56.
        m_linha = std::max(m_linha, 54);
        tributos.close();
        tributos.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
        tributos.open();
        if (!tributos.isEmpty()) {
            tributos.first();
            m_rd.Imp(m_linha, 30, Direita(Numero(tributos, "BASE_CALCULO"), kValorServicoMirvossas, 7));
            m_rd.Imp(m_linha, 48, Direita(Numero(tributos, "ALIQUOTA"), QStringLiteral("00#.###"), 7));
            m_rd.Imp(m_linha, 79, Direita(Numero(tributos, "IMPOSTO_DEBITADO"), kValorServicoMirvossas, 10));
        }
        tributos.close();
        // Stands outside the test above, so an invoice without a tax row still gets its total.
        m_rd.Imp(m_linha, 150, Direita(Numero(m_notas, "VALOR_TOTAL"), kValorServicoMirvossas, 10));
    }

private:
    // Items fill rows 22 to 45; past them the form goes on on a new page
    // under the header again (the invoice's first header on its own page).
    void RegraCabecalho()
    {
        if (m_linha <= 45)
            return;
        if (m_cabecalhoFeito && !m_notas.eof())
            m_rd.Novapagina();
        Cabecalho();
        m_linha = 22;
    }

    // Item takes each further row through here, so the page break is checked right after the step:
    // from row 45 it goes to 46, which becomes row 22 of a new page with its header.
    void Avanca()
    {
        ++m_linha;
        RegraCabecalho();
    }

    void Cabecalho()
    {
        m_rd.Imp(13, 2, PreencheDireita(Texto(m_notas, "DESCRICAO_NATUREZA_OPERACAO"), 30));
        m_rd.Imp(13, 42, Texto(m_notas, "CODIGO_NATUREZA_OPERACAO"));
        m_rd.Imp(13, 60, FormatDateTime(QStringLiteral("dd/mm/yyyy"), m_notas.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime()));
        m_rd.ImpF(13, 140, Texto(m_notas, "NOTA_SAIDA"), {TFonte::comp17});
        m_rd.Imp(16, 13, Texto(m_notas, "NOME_CLIENTE"));
        m_rd.Imp(17, 13, Texto(m_notas, "ENDERECO_CLIENTE"));
        m_rd.Imp(17, 100, Texto(m_notas, "CIDADE_CLIENTE"));
        m_rd.Imp(17, 150, Texto(m_notas, "UF_CLIENTE"));
        m_rd.Imp(18, 13, familia_nota_saida::DocumentoCliente(Texto(m_notas, "tipo_pessoa"), Texto(m_notas, "CNPJ_CLIENTE")));
        m_rd.Imp(18, 75, Texto(m_notas, "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // Up to four description lines of 84; the rest is not printed.
    void Item(db::Query& item)
    {
        const QString d = UmaLinha(RemoveCaracteresEspeciais(Texto(item, "DESCRICAO")));
        m_rd.Imp(m_linha, 1, PreencheEsquerda(Texto(item, "CODIGO_PRODUTO"), 7));
        if (Numero(item, "QUANTIDADE") != 0)
            m_rd.Imp(m_linha, 20, Direita(Numero(item, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        m_rd.Imp(m_linha, 31, PreencheDireita(d.left(84), 84));
        // A description of 200 characters takes slices of 84, 84 and 32; one of exactly 84 needs
        // no second row, as the comparison is strict.
        for (int k = 1; k < 4 && d.size() > k * 84; ++k) {
            Avanca();
            m_rd.Imp(m_linha, 31, d.mid(k * 84, 84));
        }
        // The values go on the row of the last description slice, while code and quantity stand on
        // the first; a page break in between puts them on different pages.
        m_rd.Imp(m_linha, 124, Direita(Numero(item, "VALOR_UNITARIO"), kValorServicoMirvossas, 10));
        m_rd.Imp(m_linha, 150, Direita(Numero(item, "VALOR_TOTAL"), kValorServicoMirvossas, 10));
        Avanca();
    }

    // One piece of the body text, a row for each of its lines.
    void TextoCorpo(const QString& pedaco)
    {
        // Dropping the line feeds makes a CRLF pair count as one break at the split below. An
        // empty line still uses up a row.
        const QString limpo = SubstituiTexto(RemoveCaracteresEspeciais(pedaco), QStringLiteral("\n"), QString());
        for (const QString& parte : limpo.split(u'\r'))
            m_rd.Imp(m_linha++, 2, parte);
    }

    TRDprint& m_rd;
    db::Query& m_notas;
    int m_linha = 0;
    bool m_cabecalhoFeito = false;
};

// The server takes no alias on the column set.
void AtualizaDocumento(double sequencial)
{
    // An invoice whose id_nota_fiscal is null updates nothing, since IN does not match null.
    db::Query q;
    q.setSql(QStringList{QStringLiteral(" UPDATE korva_nfe.nota_fiscal t"), QStringLiteral("    SET situacao = 'A' "),
                         QStringLiteral("  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal "),
                         QStringLiteral("                                 FROM korva_mat.nota_saida s  "),
                         QStringLiteral("                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) ")});
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    q.execSQL();
}

} // namespace

void impressao_nota_saida_avulsa_servico_Mirvossas(QObject*, TRDprint* RDprint)
{
    TRDprint& rd = *RDprint;
    // The fixed positions above must fit this form: the rightmost amounts, 10 wide from column
    // 150, end at column 159 of 165.
    rd.TamanhoQteLinhas = 64;
    rd.TamanhoQteColunas = 165;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.UsaGerenciadorImpr = true;
    rd.Abrir();
    // A refused set-up sends nothing: no document is marked for forms never printed.
    if (!rd.Setup()) {
        rd.Descartar();
        return;
    }
    // Nor for forms that could reach no printer.
    familia_nota_saida::VerificaImpressora(rd);

    familia_nota_avulsa::ContextoImpressao& c = familia_nota_avulsa::Contexto();
    DadosHost proprios;
    // One missing query replaces all three, so the host's and the ones built here are not mixed in
    // a run.
    if (!c.notasServico || !c.itensServico || !c.tributosServico)
        proprios = DadosDaSelecao();
    db::Query& notas = proprios.notas ? *proprios.notas : *c.notasServico;
    db::Query& itens = proprios.itens ? *proprios.itens : *c.itensServico;
    db::Query& tributos = proprios.tributos ? *proprios.tributos : *c.tributosServico;

    // Each document's update stands by itself: no transaction of the layout's.
    familia_nota_saida::ComGuarda(*db::Session::defaultSession(), rd, [&] {
        // Reopened so that the run reads the selection afresh from its first row, wherever the
        // host left the query.
        notas.close();
        notas.open();
        notas.first();
        FormularioServico formulario(rd, notas);
        while (!notas.eof()) {
            formulario.Nota(itens, tributos);
            // Must come before next(), because the key is read from the row just printed.
            AtualizaDocumento(Numero(notas, "sequencial_nota_saida"));
            notas.next();
            if (!notas.eof())
                rd.Novapagina();
        }
        notas.close();
    });
    rd.Fechar();
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_saida_avulsa_servico_Mirvossas);
