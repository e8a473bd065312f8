/*
 * Prints returns over as many pages as their rows need, on the Lacurova form or Tevoluma's copy.
 * The entry point may first hand the selection to another plant's form; otherwise it gives the
 * shared return printer the queries and a callback run for a return. The callback builds a Paginas
 * object, which prints the header, the rows, the totals and the returned invoices in that order.
 * Paginas is also the sheet the page-break rule writes to, and the two share one page state
 * holding the line, the counters and the value carried forward.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Lacurova.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Caxeru.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Suvedo.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Lacurova.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Tevoluma.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QObject>
#include <cmath>
#include <exception>

namespace korva {

namespace {

using namespace devolucao_uma_pagina;
using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

// The same tag goes into the company lookup, the item query, the returned invoices' query and the
// member's settings, for both plants.
const QString kPrograma = QStringLiteral("/*PRG #7956*/");
const QString kValor = QStringLiteral("###,###,##0.00");

// The body's columns; its break is the plant's outbound form's.
struct Corpo {
    int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, aliquota;
    int descontoTexto, descontoValor, linhasTexto, observacao;
    Posicao rodape, numeroAoLado;
    paginador::RegraTransporte regra;
};

// The formulario part serves the shared header, totals, carrier and invoice routines. Its own
// itens stay empty, because the rows here are printed by Paginas from corpo.
struct FormularioPlanta {
    FormularioUmaPagina formulario;
    Corpo corpo;
};

// Tevoluma's return marks the carrier's name from column 3 and its volumes
// and species with five stars, where its outbound form differs.
paginador::RegraTransporte RegraTevoluma()
{
    paginador::RegraTransporte r = RegraTransporteTevoluma();
    for (paginador::Marca& m : r.anulacao) {
        // The mark at (58, 2) moves to (58, 3), the one at (62, 5) becomes five stars at (62, 11),
        // and the one at (62, 23) stays put with five stars. The new column is worked out from the
        // old one before the mark is overwritten.
        if (m.linha == 58 && m.coluna == 2)
            m.coluna = 3;
        else if (m.linha == 62 && (m.coluna == 5 || m.coluna == 23))
            m = {62, m.coluna == 5 ? 11 : 23, QStringLiteral("*****")};
    }
    return r;
}

// Each position as (Lacurova, Tevoluma).
FormularioPlanta Formulario(bool tevoluma)
{
    const auto p = [tevoluma](Posicao l, Posicao t) { return tevoluma ? t : l; };
    const auto c = [tevoluma](int l, int t) { return tevoluma ? t : l; };
    FormularioPlanta f{
        .formulario =
            {.linhas = 88,
             .colunas = 165,
             .lpp = Oito,
             .programa = kPrograma,
             .cabecalho = {.xx = p({3, 112}, {2, 115}), .numero = p({1, 147}, {3, 147}), .natureza = {9, c(2, 3)},
                           .cfop = {9, c(48, 55)}, .cliente = {c(13, 12), 3}, .documento = {c(13, 12), 104},
                           .emissao = {c(13, 12), 150}, .endereco = {c(16, 14), 3}, .bairro = {c(16, 14), 90},
                           .cep = {c(16, 14), 119}, .entrada = {c(16, 14), 150}, .cidade = {c(19, 16), 3},
                           .fone = p({19, 66}, {16, 64}), .uf = p({19, 95}, {16, 93}), .inscricao = {c(19, 16), 103},
                           .hora = {c(19, 16), 150},
                           .fonteNatureza = {tevoluma ? TFonte::comp17 : TFonte::comp20}},
             .itens = {},
             .totais = tevoluma ? Totais(52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145}, true)
                                : Totais(53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145}, true),
             .transporte = Transporte({{p({60, 3}, {58, 3}), p({60, 92}, {58, 99}), p({60, 98}, {58, 107}),
                                        p({60, 133}, {58, 133}), p({62, 3}, {60, 3}), p({62, 80}, {60, 96}),
                                        p({62, 119}, {60, 126}), p({62, 133}, {60, 133}), p({65, 11}, {62, 11}),
                                        p({65, 23}, {62, 23}), p({65, 117}, {62, 125}), p({65, 145}, {62, 149})}}),
             .notas = {.cabecalho = c(68, 64), .coluna = 3, .maximo = c(9, 13)}},
        .corpo = {.codigo = c(1, 2), .descricao = c(10, 14), .quantidade = c(53, 61), .classificacao = c(64, 71),
                  .situacao = c(70, 79), .unidade = c(75, 89), .peso = c(79, 100), .unitario = c(88, 120),
                  .total = c(110, 140), .aliquota = c(132, 153), .descontoTexto = c(10, 14), .descontoValor = 135,
                  .linhasTexto = 8, .observacao = c(10, 11), .rodape = p({81, 147}, {83, 147}),
                  .numeroAoLado = p({}, {69, 108}), .regra = tevoluma ? RegraTevoluma() : RegraTransporteLacurova()}};
    // Set for both plants' rules, because ProximaLinha fills LinhasAdiante for the last row's
    // observation block.
    f.corpo.regra.olhaAdiante = true;
    return f;
}

const FormularioPlanta& Planta(bool tevoluma)
{
    // Paginas and the print callbacks keep references into these two tables, so they are static
    // and are not rebuilt for a return.
    static const FormularioPlanta lacurova = Formulario(false), copiaTevoluma = Formulario(true);
    return tevoluma ? copiaTevoluma : lacurova;
}

// The item query of the design counted on every row, by description.
QStringList SqlItens()
{
    // The qualifier is needed: the bare name would find this function, which takes no argument,
    // and not the shared one.
    QStringList interna = devolucao_uma_pagina::SqlItens(kPrograma);
    // This relies on the shared query keeping its whole ORDER BY in its last string. If that order
    // grew to two strings, half of it would stay inside the subquery.
    interna.removeLast(); // its order
    // COUNT(1) OVER() has no partition, so each row carries the full count: seven rows all say 7,
    // and Itens knows the total from the first. The ID settles the order of rows with equal
    // descriptions.
    return QStringList{QStringLiteral("SELECT %1 I.*, COUNT(1) OVER() QTD_ITENS FROM (").arg(kPrograma)} + interna +
           QStringList{QStringLiteral(") I ORDER BY I.DESCRICAO_PRODUTO, I.ID_DEVOLUCAO_CLIENTE_NOTA")};
}

// One object serves one return: its counters and carried value start at zero and run on over that
// return's pages. It holds references only, so the return and the form must outlive it.
class Paginas : public paginador::FolhaQuebra {
public:
    Paginas(DevolucaoEmCurso& d, const FormularioPlanta& f) : m_d(d), m_rd(d.rd), m_f(f.formulario), m_c(f.corpo) {}

    void Imprime(const std::function<void()>& notas)
    {
        // Only the first header is asked for here; those of later pages come when the break rule
        // calls ImprimeCabecalhoNota. The totals and carrier follow Itens so that they fall on the
        // last page.
        ImprimeCabecalhoNota();
        Itens();
        Totais(m_rd, m_d.devolucao, m_f.totais, false);
        Transporte(m_rd, m_d.devolucao, m_f.transporte);
        if (m_c.numeroAoLado.linha > 0)
            m_rd.Imp(m_c.numeroAoLado.linha, m_c.numeroAoLado.coluna, FormatFloat(QStringLiteral("000000"), m_d.numero));
        if (notas)
            notas();
    }

    void Imp(int linha, int coluna, const QString& texto) override { m_rd.Imp(linha, coluna, texto); }
    void Novapagina() override { m_rd.Novapagina(); }
    void ImprimeCabecalhoNota() override
    {
        ImprimeCabecalho(m_rd, m_d.devolucao, m_f, m_d.numero);
        blocos_nota::Imprime(m_rd, m_c.rodape, FormatFloat(QStringLiteral("000000"), m_d.numero),
                             TFontes{TFonte::expandido});
        // One line above the body, because ProximaLinha adds one before anything prints: with a
        // first line of 30, this sets 29 and the first row lands on 30.
        m_e.LinhaAtual = m_c.regra.primeiraLinha - 1;
    }

private:
    // One more line of the body: the counters, then the break test (the
    // last row looking ahead to the observation block).
    void ProximaLinha()
    {
        // The counters move before the test, and the test may turn the page and reset the line.
        // Callers must therefore read m_e.LinhaAtual after this call, never keep a value from
        // before it.
        m_e.LinhaAtual += 1;
        m_e.ItensNaPagina += 1;
        m_linhas += 1;
        // With four single-line rows and an observation of three lines, calls one to three pass 0
        // and the fourth passes 3, so the break can take the block into account.
        m_e.LinhasAdiante = m_linhas == m_quantidade ? m_linhasObservacao : 0;
        paginador::QuebraPaginaTransporte(m_e, m_c.regra, *this);
    }

    // The caller has already ruled out a null product code and opened line r, so no break is
    // tested here. The cuts keep a field off its neighbour: on Lacurova, 40 characters of
    // description from column 10 end at 49, before the quantity at 53.
    void LinhaProduto(db::Dataset& i, int r)
    {
        m_rd.Imp(r, m_c.codigo, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
        m_rd.Imp(r, m_c.descricao, Texto(i, "DESCRICAO_PRODUTO").left(40));
        m_rd.Imp(r, m_c.quantidade, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 8));
        m_rd.Imp(r, m_c.classificacao, Texto(i, "CLASSIFICACAO_FISCAL").left(5));
        m_rd.Imp(r, m_c.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, m_c.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        m_rd.Imp(r, m_c.peso, Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 10));
        m_rd.Imp(r, m_c.unitario, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
        m_rd.Imp(r, m_c.total, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
        m_rd.Imp(r, m_c.aliquota, FormatFloat(QStringLiteral("#0.0"), Numero(i, "ALIQUOTA_ICMS")));
    }

    // A remark by its carriage returns, each later piece a body line of its
    // own (counted as a row too) with the break tested before it.
    void LinhasTexto(const QString& texto)
    {
        // Line feeds are dropped and carriage returns split, so a text of A, CR, LF, B, CR, LF
        // gives A, B and an empty last piece, which is then removed. An empty piece in the middle
        // stays as a blank line, and an empty text stays as one piece.
        QStringList pedacos = SubstituiTexto(RemoveCaracteresEspeciais(texto), QStringLiteral("\n"), QString()).split(u'\r');
        if (pedacos.size() > 1 && pedacos.last().isEmpty())
            pedacos.removeLast();
        for (qsizetype k = 0; k < pedacos.size(); ++k) {
            // Itens has already opened a line for the first piece; opening another would leave a
            // blank line before the remark.
            if (k > 0)
                ProximaLinha();
            m_rd.Imp(m_e.LinhaAtual, m_c.linhasTexto, pedacos[k]);
        }
    }

    void Itens()
    {
        db::Dataset& i = m_d.itens;
        const QString observacao = UmaLinha(Texto(m_d.devolucao, "OBSERVACOES"));
        // Dividing by 141.0 keeps the fraction for the rounding up: 300 characters give 2.13 and
        // so 3 lines, where integer division would give 2. An empty observation gives 0.
        m_linhasObservacao = int(std::ceil(observacao.trimmed().size() / 141.0));
        i.first();
        // Read while the cursor is on the first row; an empty return has no row to read it from
        // and counts as 0.
        m_quantidade = i.eof() ? 0 : int(Numero(i, "QTD_ITENS"));
        for (; !i.eof(); i.next()) {
            // The break comes before the row is printed and before its value is added, so the
            // value carried forward covers only rows already on paper.
            ProximaLinha();
            // Three kinds of row share the query: one with a product code is an item, one with
            // neither code nor OBSERVACAO is a discount line, and one with OBSERVACAO alone is a
            // remark.
            if (!Nulo(i, "CODIGO_PRODUTO")) {
                LinhaProduto(i, m_e.LinhaAtual);
                m_e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            } else if (Nulo(i, "OBSERVACAO")) {
                m_rd.Imp(m_e.LinhaAtual, m_c.descontoTexto, Texto(i, "DESCRICAO_PRODUTO").left(40));
                if (Numero(i, "VALOR_DESCONTO") > 0)
                    m_rd.Imp(m_e.LinhaAtual, m_c.descontoValor,
                             Valor(Numero(i, "VALOR_DESCONTO"), QStringLiteral("#,0.00;0"), 10));
            } else {
                LinhasTexto(Texto(i, "OBSERVACAO"));
            }
        }
        // A return without rows prints no observation, though its header, totals and carrier still
        // print.
        if (m_quantidade == 0)
            return;
        // A block longer than the page's rest goes on on the next page, with
        // the carry lines, rather than over the totals.
        m_quantidade = -1;
        QString resto = observacao;
        while (!resto.trimmed().isEmpty()) {
            // With m_quantidade at -1 the row counter can no longer match it, so the observation's
            // own lines ask for no look-ahead.
            ProximaLinha();
            // A text of 300 characters prints as pieces of 141, 141 and 18. Once only blanks
            // remain the loop stops, so they take no line.
            m_rd.Imp(m_e.LinhaAtual, m_c.observacao, resto.left(141));
            resto.remove(0, 141);
        }
    }

    DevolucaoEmCurso& m_d;
    TRDprint& m_rd;
    const FormularioUmaPagina& m_f;
    const Corpo& m_c;
    paginador::EstadoPagina m_e;
    // m_linhas is not reset at a page turn, unlike the line in m_e. m_quantidade holds the row
    // count during the items and -1 during the observation.
    int m_linhas = 0, m_quantidade = 0, m_linhasObservacao = 0;
};

} // namespace

void ImprimeDevolucaoLacurovaOuTevoluma(DevolucaoEmCurso& d, bool tevoluma, const std::function<void()>& notas)
{
    Paginas(d, Planta(tevoluma)).Imprime(notas);
}

void ImprimeLacurovaOuTevoluma(QObject* Owner, TRDprint* RD, bool tevoluma)
{
    // If the lookup fails, zero passes both company tests below and the plant's own form prints.
    int empresa = 0;
    try {
        empresa = int(EmpresaDaDevolucaoSelecionada(kPrograma));
    } catch (const std::exception&) {
        ui::Dialogs::instance().message(QStringLiteral("Nota Fiscal não encontrada para impressão."),
                                        ui::MsgType::Warning, ui::Ok, QStringLiteral(".:: Advertência ::."));
    }
    // The plants' forms print the whole selection; the caller learns of it
    // by the silent cancel.
    if (empresa == 4) {
        impressao_nota_devolucao_quenvar_caxeru(Owner, RD);
        ui::Abort();
    }
    if (empresa == 5) {
        impressao_nota_devolucao_quenvar_suvedo(Owner, RD);
        ui::Abort();
    }
    const FormularioPlanta& f = Planta(tevoluma);
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = f.formulario.linhas;
    membro.colunas = f.formulario.colunas;
    membro.lpp = f.formulario.lpp;
    membro.fonte = S20cpp;
    membro.setup = true;
    membro.numeroDaEntrada = true;
    membro.programa = kPrograma;
    // The query text is built when the shared helper asks for it, for the value of daPropriedade
    // it passes.
    membro.devolucoes = [Owner, &f](db::Query& devolucoes) {
        DevolucoesDaPropriedade(Owner, devolucoes, QString(),
                                [&f](bool daPropriedade) { return SqlDevolucoes(f.formulario, daPropriedade); });
    };
    membro.itens = SqlItens();
    // Runs for one return at a time. The inner function opens the returned invoices only when
    // Imprime reaches them, after the carrier, so their block falls on the last page and uses the
    // current return's ID.
    membro.imprime = [Owner, tevoluma, &f](DevolucaoEmCurso& d) {
        ImprimeDevolucaoLacurovaOuTevoluma(d, tevoluma, [&] {
            db::Query notas(Owner);
            notas.setSql(SqlNotasDevolvidas(kPrograma));
            notas.paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
            notas.open();
            ImprimeNotasDevolvidas(d.rd, notas, f.formulario.notas);
        });
    };
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, membro);
}

void impressao_nota_devolucao_quenvar_lacurova(QObject* Owner, TRDprint* RD) { ImprimeLacurovaOuTevoluma(Owner, RD, false); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar_lacurova);
