/*
 * Prints customer returns on a 66-line, 140-column form by filling a MembroDevolucao and handing
 * it to ImprimeDevolucoes, which drives the run. The member supplies the two queries, the
 * numbering, the page printing and the marking. For each return a fresh page object prints header,
 * items, observation, totals and carrier, in that order, and the item routine gets that object so
 * that a page break can call back for its header and foot. The number is the inbound invoice's
 * own, so no counter is touched; marking changes only the return's state. The block of returned
 * invoices comes in as a callback, which lets other callers of the page routine leave it out.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalquevime.h"

#include "core/RelogioLocal.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Dalquevim.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QObject>
#include <cmath>
#include <optional>

namespace korva {

namespace {

using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

// Only the address columns depend on propriedade; the rest of the statement is the same either
// way. The inbound invoice and the customer are inner joins, so a return lacking either is not
// selected, while carrier, customer type and nature are left joins and may be missing. A missing
// carrier is named 'O PROPRIO', and a freight type other than 'C', null included, becomes '2'.
QStringList SqlDevolucoes(bool propriedade)
{
    QStringList sql{
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE.OBSERVACAO, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,"),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.SITUACAO,"),
        QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,"),
        QStringLiteral("       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,"),
        QStringLiteral("       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,"),
        QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,")};
    // This fragment lands in the middle of the select list: the line after it starts with a column
    // and no comma, so the fragment has to end with one.
    sql << devolucao_uma_pagina::SqlEndereco(propriedade);
    sql << QStringList{
        QStringLiteral("       CLIENTE.CGC CGC_CLIENTE, CLIENTE.TIPO_PESSOA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
        QStringLiteral("       DECODE(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"
                       " RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral("       TRANSPORTADORA.PLACA_VEICULO,"),
        QStringLiteral("       KORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       KORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI"),
        QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA"),
        QStringLiteral("       ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO ="),
        QStringLiteral("       KORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral(" WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from korva.clausula_in where chave = 0)"),
        QStringLiteral(" ORDER BY NOTA_ENTRADA.NOTA_ENTRADA")};
    return sql;
}

// The frame's product rows with the classification, by product code.
QStringList SqlItens()
{
    QStringList sql = familia_nota_devolucao::SqlItens(
        {.acrescenta = {{QStringLiteral("CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO"), QStringLiteral("CODIGO_CLASSIFICACAO")},
                        {QStringLiteral("PRODUTO.EMBALAGEM"), QStringLiteral("EMBALAGEM")}}});
    // The search is for the frame's join line, character for character. If that text changes
    // there, indexOf gives -1 and the new join is inserted at position 0, ahead of the SELECT, so
    // the two must be changed together.
    const int produto = int(sql.indexOf(
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO")));
    // The join goes right after PRODUTO's because its ON clause uses
    // PRODUTO.ID_CLASSIFICACAO_FISCAL. It is a left join, so a product without a classification
    // keeps its row.
    sql.insert(produto + 1, QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL"));
    sql.insert(produto + 2, QStringLiteral("       ON CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL"));
    // Replaces the frame's final line, which therefore has to be its whole ORDER BY clause.
    sql.last() = QStringLiteral(" ORDER BY PRODUTO.CODIGO_PRODUTO");
    return sql;
}

// Adds up the volumes of the outbound invoices linked to one return: invoices with 3 and 5 volumes
// give 8. Without a GROUP BY the sum always yields one row, holding null when no invoice is
// linked.
const QStringList kVolumes{QStringLiteral(" SELECT SUM(ns.quantidade_volumes) volumes "),
                           QStringLiteral("   FROM korva_mat.nota_saida ns"),
                           QStringLiteral("   JOIN korva_ven.devolucao_cliente_nota dcn ON dcn.sequencial_nota_saida = ns.sequencial_nota_saida"),
                           QStringLiteral("  WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente")};

const QStringList kClassificacao{QStringLiteral("SELECT CODIGO_CLASSIFICACAO, CODIGO_NCM DESCRICAO"),
                                 QStringLiteral("  FROM KORVA_FIS.CLASSIFICACAO_FISCAL")};

const QString kMarca = QStringLiteral("UPDATE korva_ven.devolucao_cliente "
                                      "   SET situacao = 'I' "
                                      " WHERE id_devolucao_cliente = :id_devolucao_cliente ");

// The pages of a single return. It is passed to ItensComOrcamento as the sheet, and the two
// overrides supply the number and header of the pages a break opens. It keeps a reference to the
// return in progress, so it must not outlive it.
class PaginasDalquevime : public familia_nota_saida::FolhaDoRd {
public:
    // The number arrives as a double, so it is written without decimals before UltimosSeis gets
    // it. It is kept as text so that the header and both foot rows print the same thing.
    explicit PaginasDalquevime(DevolucaoEmCurso& d)
        : FolhaDoRd(d.rd), m_d(d), m_numero(UltimosSeis(FormatFloat(QStringLiteral("0"), d.numero)))
    {
    }

    void Imprime(const QString& volumes, const std::function<void()>& notas)
    {
        // The order matters: Itens may move on to further pages, and what is printed after it
        // belongs to the last one. Printing the totals or the carrier earlier would put them on
        // the first page.
        Cabecalho(false);
        Itens();
        const QString observacao = UmaLinha(T("OBSERVACAO"));
        // At most three rows of 80 characters, from row 36. A text of 170 characters prints 80, 80
        // and 10 on rows 36 to 38; what lies beyond 240 is left out, and an empty text prints no
        // row.
        for (int k = 0; k < 3 && 80 * k < observacao.size(); ++k)
            m_rd.Imp(36 + k, 30, observacao.mid(80 * k, 80));
        Totais();
        Transporte(volumes);
        // Callers may pass no block at all, and calling an empty std::function would throw.
        if (notas)
            notas();
        m_rd.Imp(62, 124, m_numero);
    }

    // Row 63 here, against row 62 where Imprime closes the last page; the two positions are set
    // separately, so moving one does not move the other.
    void NumeroRodape() override { m_rd.Imp(63, 124, m_numero); }
    void ImprimeCabecalhoNota() override { Cabecalho(true); }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }

    // A continued page: the postal code cut and the entry's time in place of
    // the workstation's.
    void Cabecalho(bool continuada)
    {
        m_rd.Imp(2, 109, QStringLiteral("X"));
        m_rd.Imp(3, 124, m_numero);
        m_rd.Imp(7, 2, T("DESCRICAO_NATUREZA_OPERACAO").left(25));
        m_rd.Imp(7, 47, T("CODIGO_NATUREZA_OPERACAO"));
        m_rd.Imp(10, 2, T("RAZAO_SOCIAL_CLIENTE"));
        m_rd.Imp(10, 90, familia_nota_saida::DocumentoCliente(T("TIPO_PESSOA"), T("CGC_CLIENTE")));
        m_rd.Imp(10, 125, T("DATA_EMISSAO"));
        m_rd.Imp(12, 2, T("ENDERECO_CLIENTE"));
        m_rd.Imp(12, 65, T("BAIRRO_CLIENTE"));
        const QString cep = T("CEP_CLIENTE");
        // On a continued page 12345678 reads 12345-678; on the first page the code prints just as
        // the query returned it.
        m_rd.Imp(12, 104, continuada ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
        const QString entrada = T("DATA_ENTRADA");
        // The entry date's text is split by position: the first ten characters are the date, and
        // what follows, leading blank included, is the time used on continued pages. The split
        // relies on a text laid out as dd/mm/yyyy hh:nn:ss.
        m_rd.Imp(12, 125, entrada.left(10));
        m_rd.Imp(14, 2, T("CIDADE_CLIENTE"));
        m_rd.Imp(14, 84, T("UF_CLIENTE"));
        m_rd.Imp(14, 90, T("INSCRICAO_ESTADUAL_CLIENTE"));
        // In the mask nn stands for minutes. The first page takes the time at which its header is
        // printed, so two returns of one run may show different times.
        m_rd.Imp(14, 126, continuada ? entrada.mid(10) : FormatDateTime(QStringLiteral("hh:nn:ss"), RelogioLocal::Agora()));
    }

    void LinhaItem(db::Dataset& i, int r)
    {
        m_rd.Imp(r, 1, PreencheEsquerda(Texto(i, "CODIGO_PRODUTO"), 8));
        m_rd.Imp(r, 10, Texto(i, "DESCRICAO_PRODUTO").left(50));
        m_rd.Imp(r, 62, Texto(i, "CODIGO_CLASSIFICACAO"));
        m_rd.Imp(r, 67, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, 74, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
        m_rd.Imp(r, 84, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("##0.000#"), 10));
        m_rd.Imp(r, 95, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
        m_rd.Imp(r, 115, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 11));
        // The mask depends on whether the rate is null: # demands no digit, while 0 makes a stored
        // rate of zero still print its 0.
        m_rd.Imp(r, 132, Valor(Numero(i, "ALIQUOTA_ICMS"), Nulo(i, "ALIQUOTA_ICMS") ? QStringLiteral("###%")
                                                                                   : QStringLiteral("0%"), 5));
    }

    // 18 items a page counted by the break; an item's observation takes a
    // line of the page too.
    void Itens()
    {
        db::Dataset& i = m_d.itens;
        // The outbound form's break; a total not 0 is brought forward, negative too.
        paginador::RegraQuebra regra = RegraDalquevim();
        regra.transporteSeNaoZero = true;
        paginador::EstadoPagina& e = m_estado;
        familia_nota_saida::ItensComOrcamento(i, regra, e, *this, 20, 18, {}, [&](db::Dataset& i) {
            LinhaItem(i, e.LinhaAtual);
            if (!Nulo(i, "OBSERVACAO")) {
                // Count and row both advance by one for the extra line. An item on row 24 prints
                // its observation on row 25 and leaves LinhaAtual at 25. Without the count the
                // page would take more lines than the break allows for; without the row the next
                // item would land on the observation.
                e.ItensNaPagina += 1;
                m_rd.Imp(e.LinhaAtual + 1, 15, UmaLinha(Texto(i, "OBSERVACAO")).left(80));
                e.LinhaAtual += 1;
            }
            // The running sum of item totals is what a page break brings forward: after items of
            // 100 and 50 it holds 150. It has to be kept here, since this callback is where the
            // item's total is read.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
        });
    }

    void Totais()
    {
        // The amounts come from the return's own row, not from the sum kept in m_estado, so they
        // do not depend on how the items were split over pages.
        const auto v = [&](const char* campo, int largura) { return Valor(Numero(m_d.devolucao, campo), kValor, largura); };
        m_rd.Imp(42, 10, v("BASE_ICMS", 15));
        m_rd.Imp(42, 35, v("IMPOSTO_ICMS", 15));
        // Boxes for which no amount is read carry the fixed text 0,00 rather than staying blank.
        m_rd.Imp(42, 72, QStringLiteral("0,00"));
        m_rd.Imp(42, 99, QStringLiteral("0,00"));
        m_rd.Imp(42, 114, v("TOTAL_PRODUTOS", 21));
        m_rd.Imp(44, 10, v("FRETE", 15));
        m_rd.Imp(44, 72, QStringLiteral("0,00"));
        m_rd.Imp(44, 91, v("VALOR_TOTAL_IPI", 15));
        m_rd.Imp(44, 114, v("VALOR_TOTAL", 21));
    }

    void Transporte(const QString& volumes)
    {
        const auto peso = [&](const char* campo) {
            return Valor(Numero(m_d.devolucao, campo), QStringLiteral("#,##0.000"), 9);
        };
        m_rd.Imp(47, 2, T("RAZAO_SOCIAL_TRANSPORTADORA"));
        m_rd.Imp(47, 81, T("TIPO_FRETE"));
        m_rd.Imp(47, 85, T("PLACA_VEICULO"));
        m_rd.Imp(47, 107, T("CGC_TRANSPORTADORA"));
        m_rd.Imp(49, 2, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(49, 64, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(49, 101, T("UF_TRANSPORTADORA"));
        m_rd.Imp(49, 107, T("INSCRICAO_ESTADUAL_TRANSP"));
        // The count is not a column of the return's query, so it comes in from the caller already
        // as text.
        m_rd.Imp(51, 4, volumes);
        m_rd.Imp(51, 21, T("ESPECIE_VOLUMES"));
        m_rd.Imp(51, 103, peso("PESO_BRUTO"));
        m_rd.Imp(51, 126, peso("PESO_LIQUIDO"));
    }

    DevolucaoEmCurso& m_d;
    QString m_numero;
    // Shared between Itens and the page break: row, items on the page and the sum carried. It
    // starts fresh because each return gets its own object.
    paginador::EstadoPagina m_estado;
};

QString Volumes(double devolucao)
{
    db::Query volumes;
    volumes.setSql(kVolumes);
    volumes.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(devolucao);
    volumes.open();
    return Texto(volumes, "volumes");
}

// The state alone, inside the run: no number is stored and the counter is
// left as it is. A cancelled inbound invoice's return is not written.
void Marca(DevolucaoEmCurso& d)
{
    if (Texto(d.devolucao, "SITUACAO") == QLatin1String("C"))
        return;
    db::Params p;
    p.add(QStringLiteral("id_devolucao_cliente")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
    db::Session::defaultSession()->exec(kMarca, p);
}

} // namespace

// A temporary object per call, so nothing of one return's page state reaches the next.
void ImprimeDevolucaoDalquevime(DevolucaoEmCurso& d, const QString& volumes, const std::function<void()>& notas)
{
    PaginasDalquevime(d).Imprime(volumes, notas);
}

void impressao_nota_devolucao_dalquevime(QObject* Owner, TRDprint* RD)
{
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = 66;
    membro.colunas = 140;
    membro.lpp = Seis;
    membro.fonte = S12cpp;
    // Under either setting of controla_formulario the form carries its
    // inbound invoice's number; nothing is locked.
    membro.numera = [](db::Query& d, bool&) { return Numero(d, "NOTA_ENTRADA"); };
    // SqlDevolucoes is passed as a function, not called here, so the choice between its two
    // address variants is left to DevolucoesDaPropriedade.
    membro.devolucoes = [Owner](db::Query& devolucoes) {
        devolucao_uma_pagina::DevolucoesDaPropriedade(Owner, devolucoes, QString(), SqlDevolucoes);
    };
    membro.itens = SqlItens();
    membro.depois = Marca;
    // The table's having a row is all the block asks of it, the same for
    // every return of the run.
    auto* classificacao = new db::Query(Owner);
    classificacao->setSql(kClassificacao);
    // Prepared once for the whole run and reopened with a new id for each return.
    auto* notas = new db::Query(Owner);
    notas->setSql(devolucao_uma_pagina::SqlNotasDevolvidas(QString()));
    std::optional<bool> comClassificacao;
    // This callback captures the function's locals by reference, so it may be used only while
    // ImprimeDevolucoes below is running.
    membro.imprime = [&](DevolucaoEmCurso& d) {
        // An unset optional means the table has not been asked yet. It is asked at the first
        // return printed, so a run with no returns never opens it.
        if (!comClassificacao) {
            classificacao->open();
            comClassificacao = !classificacao->isEmpty();
            classificacao->close();
        }
        const double id = Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE");
        ImprimeDevolucaoDalquevime(d, Volumes(id), [&] {
            if (!*comClassificacao)
                return;
            // Closed before the new id is set, or the rows of the previous return would still be
            // the open ones.
            notas->close();
            notas->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(id);
            notas->open();
            devolucao_uma_pagina::ImprimeNotasDevolvidas(d.rd, *notas, {.cabecalho = 53, .coluna = 23, .maximo = 4});
        });
    };
    // RD is dereferenced here, so it must not be null.
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, membro);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_dalquevime);
