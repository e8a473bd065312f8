/*
 * Prints customer returns on a 66-line form, with page breaks driven by the shared paginador. The
 * entry function sets up the run and passes callbacks to ImprimeDevolucoes; for each return,
 * Paginas prints the header, the items and the closing blocks. Paginas is also the sheet handed to
 * QuebraPaginaItens, and the two share the row, counters and carried total in EstadoPagina.
 * Positions come from two forms built once, one for a first page and one for continued pages.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Parovinque.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Parovinque.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QObject>
#include <cmath>

namespace korva {

namespace {

using namespace devolucao_uma_pagina;
using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

// The header of a first page; a continued one has its issue date at 148.
FormularioUmaPagina Formulario(bool continuada)
{
    // Only the issue date depends on continuada. The closing blocks are the same in both forms,
    // and Paginas takes them from the first.
    return {.linhas = 66,
            .colunas = 96,
            .lpp = Seis,
            .hora = false,
            .substituicao = false,
            .cabecalho = {.xx = {3, 119}, .numero = {3, 144}, .natureza = {8, 1}, .cfop = {8, 56}, .cliente = {11, 1},
                          .documento = {11, 104}, .emissao = {11, continuada ? 148 : 146}, .endereco = {13, 1},
                          .bairro = {13, 80}, .cep = {13, 124}, .entrada = {13, 146}, .cidade = {15, 1},
                          .fone = {15, 66}, .uf = {15, 97}, .inscricao = {15, 106},
                          .hora = {}, .fonteNatureza = {TFonte::comp17}},
            .itens = {},
            .totais = Totais(42, {12, 44, 80, 110, 138}, 44, {12, 44, 80, 110, 138}, false),
            .transporte = [] {
                // The carrier's number is the layout's own; the weights as "###.00".
                blocos_nota::BlocoTransporte b =
                    Transporte({{{47, 1}, {47, 94}, {47, 102}, {}, {49, 1}, {49, 82}, {49, 120}, {49, 128}, {51, 5},
                                 {51, 20}, {51, 116}, {51, 142}}});
                b.mascaraPeso = QStringLiteral("###.00");
                b.larguraPeso = 0;
                return b;
            }(),
            .notas = {.cabecalho = 54, .coluna = 23, .maximo = 4}};
}

const FormularioUmaPagina& Pagina(bool continuada)
{
    // Both forms are built on the first call and live until the program ends, so the references
    // handed out stay valid.
    static const FormularioUmaPagina primeira = Formulario(false), seguinte = Formulario(true);
    return continuada ? seguinte : primeira;
}

const paginador::RegraQuebra& Regra()
{
    // Works on a copy, so the mask changes for returns only and parovinque's own rule stays as it
    // is.
    static const paginador::RegraQuebra r = [] {
        paginador::RegraQuebra r = parovinque::Regra();
        r.mascaraTransporte = QStringLiteral("###,##0.00");
        return r;
    }();
    return r;
}

// The return query of the design with the return's own observation and
// the carrier's kind of person.
QStringList SqlDevolucoesParovinque(bool propriedade)
{
    // The lines below are placed by searching for whole lines of this query, leading spaces
    // included, so SqlDevolucoes must keep those two texts exactly.
    QStringList sql = devolucao_uma_pagina::SqlDevolucoes(Pagina(false), propriedade);
    // Goes in just before FROM and opens with a comma, which makes it the end of the select list.
    sql.insert(sql.indexOf(QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE")),
               QStringLiteral("       , DEVOLUCAO_CLIENTE.OBSERVACAO, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP"));
    // Searched after the insertion above, which has moved the later lines down by one.
    const qsizetype transportadora =
        sql.indexOf(QStringLiteral("       ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA"));
    // Has to stand behind the TRANSPORTADORA join it refers to. As a left join it drops no return
    // when the carrier has no entity; the kind of person is then null.
    sql.insert(transportadora + 1, QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA"));
    sql.insert(transportadora + 2, QStringLiteral("       ON ENTIDADE_TRANSPORTADORA.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE"));
    return sql;
}

// One object per return: the page counter and the carried total start fresh with it.
class Paginas : public paginador::FolhaQuebra {
public:
    explicit Paginas(DevolucaoEmCurso& d) : m_d(d), m_rd(d.rd), m_numero(FormatFloat(QStringLiteral("000000"), d.numero)) {}

    // Itens leaves the last page open, and all that follows it here goes on that page. The
    // observation, totals and carrier therefore appear once, at the end. An empty notas is
    // skipped.
    void Imprime(const std::function<void()>& notas)
    {
        ImprimeCabecalho(m_rd, m_d.devolucao, Pagina(false), m_d.numero);
        Itens();
        const QString observacao = UmaLinha(T("OBSERVACAO"));
        // Three rows of 152 characters: a text of 400 gives 152, 152 and 96 on rows 37 to 39, and
        // anything past 456 is dropped.
        for (int k = 0; k < 3 && 152 * k < observacao.size(); ++k)
            m_rd.Imp(37 + k, 1, observacao.mid(152 * k, 152));
        const FormularioUmaPagina& f = Pagina(false);
        Totais(m_rd, m_d.devolucao, f.totais, true);
        Transporte(m_rd, m_d.devolucao, f.transporte);
        // Fills the position left empty in the carrier block.
        m_rd.Imp(47, 128, DocumentoTransportadora());
        // A return of one page carries no page mark. Here the last page is also the total, so no
        // counter is needed.
        if (m_paginas > 1)
            m_rd.Imp(59, 2, paginador::MarcaFolha(m_paginas, m_paginas, false));
        if (notas)
            notas();
        Rodape();
    }

    void Imp(int linha, int coluna, const QString& texto) override { m_rd.Imp(linha, coluna, texto); }
    // The page counter against the pages counted at the start, and the
    // footer of every page.
    void NumeroRodape() override
    {
        // Counted before printing: the first page closed is page 1. The last page does not pass
        // here, as Imprime gives it its mark and footer.
        ++m_pagina;
        m_rd.Imp(59, 2, paginador::MarcaFolha(m_pagina, m_paginas, true));
        Rodape();
    }
    void Novapagina() override { m_rd.Novapagina(); }
    void ImprimeCabecalhoNota() override { ImprimeCabecalho(m_rd, m_d.devolucao, Pagina(true), m_d.numero); }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }

    void Rodape()
    {
        // The cut includes the label's 9 characters, which leaves 51 for the name.
        m_rd.Imp(63, 40, (QStringLiteral("Cliente: ") + T("RAZAO_SOCIAL_CLIENTE")).left(60));
        m_rd.Imp(63, 105, QStringLiteral("Valor Total: ") + FormatFloat(kValor, Numero(m_d.devolucao, "VALOR_TOTAL")));
        blocos_nota::Imprime(m_rd, {63, 144}, m_numero, TFontes{TFonte::expandido});
    }

    // A number without digits prints as stored: it cannot be read as one.
    QString DocumentoTransportadora()
    {
        QString cgc = T("CGC_TRANSPORTADORA");
        const QString tipo = T("TIPO_PESSOA_TRANSP");
        if (cgc == QLatin1String(".") || SomenteNumeros(cgc).isEmpty())
            return cgc;
        // J is formatted as a CNPJ and F as a CPF; with another kind, or none, the number prints
        // as stored.
        if (tipo == QLatin1String("J"))
            return FormataCNPJ(cgc);
        if (tipo == QLatin1String("F"))
            return FormataCPF(cgc);
        return cgc;
    }

    // Goods in KG are laid out differently: the quantity joins the description and the weight
    // takes the quantity's place at 91. Other units print their quantity at 94, or nothing when it
    // is 0.
    void LinhaProduto(db::Dataset& i, int r)
    {
        const bool kg = Texto(i, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
        const double quantidade = Numero(i, "QUANTIDADE");
        const QString mascaraQuantidade = QStringLiteral("00#.###");
        m_rd.Imp(r, 2, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
        m_rd.Imp(r, 14, Texto(i, "DESCRICAO_PRODUTO").left(40) +
                            (kg ? QStringLiteral(" - ") + FormatFloat(mascaraQuantidade, quantidade) : QString()));
        const QString peso = Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 12);
        m_rd.Imp(r, 55, peso);
        m_rd.Imp(r, 77, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, 85, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        if (kg)
            m_rd.Imp(r, 91, peso);
        else if (quantidade != 0)
            m_rd.Imp(r, 94, Valor(quantidade, mascaraQuantidade, 7));
        m_rd.Imp(r, 106, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
        m_rd.Imp(r, 126, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
        m_rd.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), Numero(i, "ALIQUOTA_ICMS")));
    }

    // 17 rows a page, checked before each row; a page closes only when
    // another row follows.
    void Itens()
    {
        // The page total is worked out before the loop because the mark of the first page closed
        // already shows it.
        db::Dataset& i = m_d.itens;
        const paginador::RegraQuebra& regra = Regra();
        m_e.LinhasItens = i.recordCount();
        m_paginas = int(std::ceil(m_e.LinhasItens / 17));
        m_e.PaginasRestantes = m_paginas;
        m_e.LinhaAtual = 18;
        for (i.first(); !i.eof(); i.next()) {
            // Comes before the row is printed, since it settles the page and row the item goes on:
            // the loop itself never moves LinhaAtual.
            paginador::QuebraPaginaItens(m_e, regra, *this);
            m_e.ItensNaPagina += 1;
            // A row without a product code is a text line: its description, and at the total's
            // column a discount if it is above 0.
            if (!Nulo(i, "CODIGO_PRODUTO")) {
                LinhaProduto(i, m_e.LinhaAtual);
            } else {
                m_rd.Imp(m_e.LinhaAtual, 14, Texto(i, "DESCRICAO_PRODUTO").left(40));
                if (Numero(i, "VALOR_DESCONTO") > 0)
                    m_rd.Imp(m_e.LinhaAtual, 126, Valor(Numero(i, "VALOR_DESCONTO"), QStringLiteral("#,0.00;0"), 10));
            }
            // Added after the break check, so a carried total holds just the rows already printed.
            m_e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
        }
    }

    DevolucaoEmCurso& m_d;
    TRDprint& m_rd;
    QString m_numero;
    // Shared with QuebraPaginaItens, which gets it at every row.
    paginador::EstadoPagina m_e;
    // m_paginas is fixed once Itens starts; m_pagina counts the pages closed so far.
    int m_paginas = 0, m_pagina = 0;
};

} // namespace

// Prints a single return, without marking it. notas is called between the carrier block and the
// footer and may be empty.
void ImprimeDevolucaoParovinque(DevolucaoEmCurso& d, const std::function<void()>& notas) { Paginas(d).Imprime(notas); }

void impressao_nota_devolucao_parovinque(QObject* Owner, TRDprint* RD)
{
    auto* notas = new db::Query(Owner);
    notas->setSql(SqlNotasDevolvidas(QString()));
    // Nothing is printed or marked if the user does not confirm.
    if (!layouts::ConfirmaImpressao())
        return;
    const FormularioUmaPagina& f = Pagina(false);
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = f.linhas;
    membro.colunas = f.colunas;
    membro.lpp = f.lpp;
    membro.fonte = S20cpp;
    // The inbound invoice's number, nothing locked.
    membro.numera = [](db::Query& d, bool&) { return Numero(d, "NOTA_ENTRADA"); };
    // The query builder is passed as a function, to be called with the propriedade flag.
    membro.devolucoes = [Owner](db::Query& devolucoes) {
        DevolucoesDaPropriedade(Owner, devolucoes, QString(), SqlDevolucoesParovinque);
    };
    membro.itens = devolucao_uma_pagina::SqlItens(QString());
    // By the inbound invoice's state: a printed or cancelled one is not
    // written; nor is a return printed before.
    membro.depois = [](DevolucaoEmCurso& d) {
        const auto impressaOuCancelada = [&](const char* campo) {
            const QString situacao = Texto(d.devolucao, campo);
            return situacao == QLatin1String("I") || situacao == QLatin1String("C");
        };
        // Both the inbound invoice and the return must be neither printed nor cancelled. A return
        // left unmarked here has still been printed.
        if (!impressaOuCancelada("SITUACAO") && !impressaOuCancelada("SITUACAO_DEVOLUCAO"))
            familia_nota_devolucao::MarcaImpressa(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"), d.numero,
                                                  Numero(d.devolucao, "CODIGO_EMPRESA"));
    };
    // notas is captured as a pointer, so every return uses the same query, closed and bound again
    // to its own id.
    membro.imprime = [notas](DevolucaoEmCurso& d) {
        ImprimeDevolucaoParovinque(d, [&] {
            notas->close();
            notas->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
            notas->open();
            ImprimeNotasDevolvidas(d.rd, *notas, Pagina(false).notas);
        });
    };
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, membro);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_parovinque);
