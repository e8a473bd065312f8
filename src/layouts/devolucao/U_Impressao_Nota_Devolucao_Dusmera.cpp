/*
 * Prints returns one page each, with positions and numbering options taken from a
 * LayoutDevolucaoDusmera, so that several forms can share the routine. After the print dialog is
 * confirmed, the run reads the chosen property and fills a MembroDevolucao whose callbacks bind
 * parameters, pick the number, print the page and write the result back. Numera, Mantem and the
 * set jaImpressas work together: the step after the page must skip the returns whose stored data
 * has to stay as it is. The lock is taken at most once a run, and only if a number has to come
 * from the counter.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dusmera.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <set>

namespace korva {

namespace {

using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

// The property chosen on the return screen; a null value reads "0".
const QStringList kPropriedade{
    QStringLiteral("SELECT nvl(endereco, '0') endereco, nvl(bairro, '0') bairro, nvl(cidade, '0') cidade,"),
    QStringLiteral("       nvl(cep, '0') cep, nvl(uf, '0') uf, nvl(inscricao_produtor, '0') inscricao_produtor"),
    QStringLiteral("  FROM korva_coop.propriedade_rural"),
    QStringLiteral(" WHERE id_propriedade_rural = :propriedade")};

// The credited ICMS of the inbound invoice by nature of operation.
const QStringList kNaturezas{
    QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,"),
    QStringLiteral("       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO"),
    QStringLiteral("  FROM KORVA_MAT.TRIBUTACAO_ENTRADA"),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1"),
    QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 3")};

// The property's values stand for the six address columns of every return.
const char* const kEnderecoPropriedade[][2] = {
    {"ENDERECO_CLIENTE", "endereco"}, {"BAIRRO_CLIENTE", "bairro"},           {"INSCRICAO_ESTADUAL_CLIENTE", "inscricao_produtor"},
    {"CIDADE_CLIENTE", "cidade"},     {"CEP_CLIENTE", "cep"},                 {"UF_CLIENTE", "uf"}};

// Adapts the shared query to this routine: troca gives an existing alias a new expression,
// acrescenta adds columns. Both depend on flags that other steps test again, so a change here
// needs its match in prepara or in Totais.
familia_nota_devolucao::ConsultaDevolucao Consulta(const LayoutDevolucaoDusmera& l, bool comPropriedade)
{
    familia_nota_devolucao::ConsultaDevolucao c;
    c.semPropriedade = true;
    c.ordem.clear();
    // A customer without its entity row has no return printed.
    c.juncoes = {QStringLiteral("  JOIN KORVA_VEN.ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE"),
                 QStringLiteral("  CROSS JOIN KORVA.CONFIG_KORVA")};
    // With METODO_C the tax number comes from ENTIDADE and TRANSLATE drops the characters that
    // have no counterpart, so 12.345/6-7 becomes 1234567; otherwise it is the customer's number as
    // stored. State 'EX' gives an empty text in both cases. CONFIG_KORVA is cross joined for this
    // test and must hold exactly one row: none would select no return, two would select each one
    // twice.
    c.troca = {{QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("concat(ENTIDADE.CODIGO_ENTIDADE, ' - ', ENTIDADE.NOME)")},
               {QStringLiteral("CGC_CLIENTE"),
                QStringLiteral("CASE WHEN CONFIG_KORVA.CALCULO_FATURAMENTO = 'METODO_C'\n"
                               "            THEN DECODE(ENTIDADE.UF, 'EX', '', TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', "
                               "'0123456789'))\n"
                               "            ELSE DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC) END")}};
    // ENDERECO_CLIENTE, for one, becomes CAST(:p_endereco AS VARCHAR); the cast gives a bare
    // parameter a type in the select list. The parameters exist only under this flag, and prepara
    // fills them under the same one.
    if (comPropriedade)
        for (const auto& [alias, campo] : kEnderecoPropriedade)
            c.troca.push_back({QLatin1String(alias), QStringLiteral("CAST(:p_%1 AS VARCHAR)").arg(QLatin1String(campo))});
    c.acrescenta = {{QStringLiteral("NOTA_ENTRADA.PLACA_VEICULO"), QStringLiteral("PLACA_VEICULO")}};
    // Totais reads these two columns under the same layout flag, so they must be selected whenever
    // it prints them.
    if (l.substituicao)
        c.acrescenta.insert(c.acrescenta.end(),
                            {{QStringLiteral("KORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"),
                              QStringLiteral("BASE_ICMS_SUBSTITUICAO")},
                             {QStringLiteral("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"),
                              QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")}});
    return c;
}

void Imp(TRDprint& rd, const CelulaDevolucao& c, const QString& texto) { rd.ImpF(c.linha, c.coluna, texto, c.fonte); }

// Prints one return on one page. It holds references to the return and the layout, both of which
// must outlive it; it is built as a temporary for each page.
class DevolucaoDusmera {
public:
    DevolucaoDusmera(DevolucaoEmCurso& d, const LayoutDevolucaoDusmera& l, QObject* owner)
        : m_d(d), m_l(l), m_rd(d.rd), m_owner(owner)
    {
    }

    void Imprime()
    {
        Cabecalho();
        Itens();
        Observacao();
        Totais();
        Naturezas();
        Imp(m_rd, m_l.numeroPe, FormatFloat(QStringLiteral("0"), m_d.numero));
    }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }
    QString V(const char* campo) { return FormatFloat(kValor, Numero(m_d.devolucao, campo)); }

    void Cabecalho()
    {
        // Here and at the foot the number is formatted from the same value, the one the step after
        // the page may write back.
        Imp(m_rd, m_l.numeroTopo, FormatFloat(QStringLiteral("0"), m_d.numero));
        blocos_nota::Imprime(m_rd, m_l.cabecalho.xx, QStringLiteral("XX"));
        devolucao_uma_pagina::ImprimeCliente(m_rd, m_d.devolucao, m_l.cabecalho);
    }

    // One row per item, with no page limit: items past the body print over
    // the rows below it, as the form has them.
    void Itens()
    {
        db::Dataset& i = m_d.itens;
        int r = m_l.primeiroItem;
        for (i.first(); !i.eof(); i.next(), ++r) {
            if (m_l.codigo > 0)
                m_rd.Imp(r, m_l.codigo, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
            m_rd.Imp(r, m_l.descricao, Texto(i, "DESCRICAO_PRODUTO").left(53));
            m_rd.Imp(r, m_l.peso, Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 12));
            m_rd.Imp(r, m_l.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
            m_rd.Imp(r, m_l.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
            m_rd.Imp(r, m_l.quantidade, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
            m_rd.Imp(r, m_l.unitario, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
            m_rd.Imp(r, m_l.total, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
            m_rd.Imp(r, m_l.aliquota, FormatFloat(m_l.mascaraAliquota, Numero(i, "ALIQUOTA_ICMS")));
        }
    }

    void Observacao()
    {
        const QString o = UmaLinha(T("OBSERVACAO"));
        // Up to 120 characters go on one row; a longer text is cut at 150 instead. One of 200
        // prints 150 and 50, one of 130 fits whole on the first row and leaves the second empty,
        // and what lies beyond 300 is not printed.
        if (o.size() <= 120) {
            m_rd.Imp(m_l.observacao, m_l.colunaObservacao, o);
            return;
        }
        m_rd.Imp(m_l.observacao, m_l.colunaObservacao, o.left(150));
        m_rd.Imp(m_l.observacao + 1, m_l.colunaObservacao, o.mid(150, 150));
    }

    void Totais()
    {
        // Both totals rows use the same five columns, so moving one column moves a box in each
        // row.
        const int* c = m_l.colunasTotais;
        const QString zero = QStringLiteral("0,00");
        m_rd.Imp(m_l.totais, c[0], V("BASE_ICMS"));
        m_rd.Imp(m_l.totais, c[1], V("IMPOSTO_ICMS"));
        // Without the layout's substitution flag the query has no such columns, so the fixed text
        // is printed and nothing is read.
        m_rd.Imp(m_l.totais, c[2], m_l.substituicao ? V("BASE_ICMS_SUBSTITUICAO") : zero);
        m_rd.Imp(m_l.totais, c[3], m_l.substituicao ? V("IMPOSTO_ICMS_SUBSTITUICAO") : zero);
        m_rd.Imp(m_l.totais, c[4], V("TOTAL_PRODUTOS"));
        m_rd.Imp(m_l.totais2, c[0], V("FRETE"));
        m_rd.Imp(m_l.totais2, c[1], zero);
        m_rd.Imp(m_l.totais2, c[2], V("DESPESAS_ACESSORIAS"));
        m_rd.Imp(m_l.totais2, c[3], V("VALOR_TOTAL_IPI"));
        m_rd.Imp(m_l.totais2, c[4], V("VALOR_TOTAL"));
        const int* t = m_l.colunasTransportadora;
        m_rd.Imp(m_l.transportadora, t[0], T("RAZAO_SOCIAL_TRANSPORTADORA"));
        m_rd.Imp(m_l.transportadora, t[1], T("TIPO_FRETE"));
        m_rd.ImpF(m_l.transportadora, t[2], T("PLACA_VEICULO"), {TFonte::comp12});
        m_rd.Imp(m_l.transportadora, t[3], T("CGC_TRANSPORTADORA"));
        const int* t2 = m_l.colunasTransportadora2;
        m_rd.Imp(m_l.transportadora2, t2[0], T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(m_l.transportadora2, t2[1], T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(m_l.transportadora2, t2[2], T("UF_TRANSPORTADORA"));
        m_rd.Imp(m_l.transportadora2, t2[3], T("INSCRICAO_ESTADUAL_TRANSP"));
        const int* v = m_l.colunasVolumes;
        m_rd.Imp(m_l.volumes, v[0], T("QUANTIDADE_VOLUMES"));
        m_rd.Imp(m_l.volumes, v[1], T("ESPECIE_VOLUMES"));
        m_rd.Imp(m_l.volumes, v[2], FormatFloat(QStringLiteral("###.000"), Numero(m_d.devolucao, "PESO_BRUTO")));
        m_rd.Imp(m_l.volumes, v[3], FormatFloat(QStringLiteral("###.000"), Numero(m_d.devolucao, "PESO_LIQUIDO")));
    }

    void Naturezas()
    {
        // The heading is printed before the query runs, so it appears even when the invoice has no
        // matching line.
        Imp(m_rd, m_l.breakdown, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        auto* n = new db::Query(m_owner);
        n->setSql(kNaturezas);
        n->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(Numero(m_d.devolucao, "SEQUENCIAL_NOTA_ENTRADA"));
        n->open();
        // The lines are placed relative to the heading. With it at row 57, column 10, they start
        // on row 58 at columns 10, 19, 32, 57 and 74. The default foot number stands on row 68,
        // which leaves ten rows above it.
        const int c = m_l.breakdown.coluna;
        int r = m_l.breakdown.linha + 1;
        for (n->first(); !n->eof(); n->next(), ++r) {
            m_rd.Imp(r, c, PreencheEsquerda(Texto(*n, "CODIGO_NATUREZA_OPERACAO"), 7));
            m_rd.Imp(r, c + 9, Valor(Numero(*n, "BASE_CALCULO"), QStringLiteral("#,###,##0.00"), 12));
            m_rd.Imp(r, c + 22, PreencheDireita(Texto(*n, "OBSERVACAO"), 22));
            m_rd.Imp(r, c + 47, Valor(Numero(*n, "IMPOSTO_CREDITADO"), QStringLiteral("#,###,##0.00"), 12));
            m_rd.Imp(r, c + 64, FormatFloat(QStringLiteral("##0.00"), Numero(*n, "ALIQUOTA")));
        }
    }

    DevolucaoEmCurso& m_d;
    const LayoutDevolucaoDusmera& m_l;
    TRDprint& m_rd;
    QObject* m_owner;
};

// An inbound invoice printed keeps what it has (and so, on the forms that
// skip it, a cancelled one).
bool Mantem(const LayoutDevolucaoDusmera& l, db::Dataset& d)
{
    // 'I' is kept on every form, 'C' only where gravaCancelada is false; with the default layout a
    // cancelled invoice is thus numbered and written back like an open one. Numera and the step
    // after the page both ask this, and their answers must agree, or a number could be drawn and
    // never stored.
    const QString entrada = Texto(d, "SITUACAO");
    return entrada == QLatin1String("I") || (!l.gravaCancelada && entrada == QLatin1String("C"));
}

// With controla_formulario not 0 (or none), or an inbound invoice kept, the
// inbound invoice's number (a number drawn for a return never written back
// would be drawn again by the next); else the counter's next, whole, under
// the run's lock.
// A return another workstation printed meanwhile prints its stored number
// and is not written again (jaImpressas).
double Numera(const LayoutDevolucaoDusmera& l, db::Query& d, bool& travada, std::set<double>& jaImpressas)
{
    // A missing setting counts like a value other than 0: the inbound invoice's number is used,
    // with no lock.
    const QVariant controla = BuscaConfig(QStringLiteral("controla_formulario"));
    if (controla.isNull() || controla.toDouble() != 0 || Mantem(l, d))
        return Numero(d, "NOTA_ENTRADA");
    // travada belongs to the run, so later returns find the lock already taken. It is set only
    // after the call, so a lock that throws is not recorded as held.
    if (!travada) {
        familia_nota_saida::TravaSequencia(*db::Session::defaultSession());
        travada = true;
    }
    const double id = Numero(d, "ID_DEVOLUCAO_CLIENTE");
    // Looked up only once the lock is held. Checked earlier, another workstation could store a
    // number between the look and the draw, and the return would get a second one.
    if (const auto gravado = familia_nota_devolucao::NumeroGravado(id)) {
        jaImpressas.insert(id);
        return *gravado;
    }
    return familia_nota_saida::ProximaNota(Numero(d, "CODIGO_EMPRESA"));
}

} // namespace

void ImprimeDevolucoesDusmera(QObject* Owner, TRDprint* RD, const LayoutDevolucaoDusmera& l)
{
    // Asked before anything else, so declining leaves the database and the printer untouched.
    if (!layouts::ConfirmaImpressao())
        return;
    auto* propriedade = new db::Query(Owner);
    propriedade->setSql(kPropriedade);
    const QVariant id = layouts::Contexto().propriedadeRural;
    // A cleared parameter is null, and a comparison with null matches no row. With no property
    // chosen the query is therefore empty and the customer's own address is kept.
    if (id.isNull())
        propriedade->paramByName(QStringLiteral("propriedade")).clear();
    else
        propriedade->paramByName(QStringLiteral("propriedade")).setAsFloat(id.toDouble());
    propriedade->open();
    // This one value decides whether the query has the p_ parameters and whether prepara sets
    // them; binding them without the columns would look for parameters that are not there.
    const bool comPropriedade = !propriedade->isEmpty();

    familia_nota_devolucao::MembroDevolucao m;
    m.linhas = l.linhas;
    m.colunas = l.colunas;
    m.lpp = Seis;
    m.fonte = S20cpp;
    m.consulta = Consulta(l, comPropriedade);
    m.consultaItens.valorPorPeso = true;
    m.prepara = [&](db::Query& q) {
        if (comPropriedade)
            for (const auto& [alias, campo] : kEnderecoPropriedade)
                q.paramByName(QStringLiteral("p_") + QLatin1String(campo)).setAsString(Texto(*propriedade, campo));
    };
    // Lives for the whole run because numera fills it and depois reads it. Ids are compared as
    // doubles, which works since both sides read the same field of the same row.
    std::set<double> jaImpressas;
    m.numera = [&](db::Query& d, bool& travada) { return Numera(l, d, travada, jaImpressas); };
    m.imprime = [&](DevolucaoEmCurso& d) { DevolucaoDusmera(d, l, Owner).Imprime(); };
    // After the page, whichever way the number came.
    m.depois = [&](DevolucaoEmCurso& d) {
        if (Mantem(l, d.devolucao) || jaImpressas.count(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE")))
            return;
        // Stores the very number that was printed. When controla_formulario is not 0, that is the
        // inbound invoice's own number.
        familia_nota_devolucao::MarcaImpressa(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"), d.numero,
                                              Numero(d.devolucao, "CODIGO_EMPRESA"));
    };
    // Set before the run starts printing, and not put back afterwards, so RD keeps the layout's
    // preview setting.
    RD->OpcoesPreview.Preview = l.preview;
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, m);
}

void impressao_nota_devolucao_dusmera(QObject* Owner, TRDprint* RD)
{
    // The default layout is a temporary. It lives until this call returns, which covers the
    // callbacks that hold it by reference.
    ImprimeDevolucoesDusmera(Owner, RD, LayoutDevolucaoDusmera{});
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_dusmera);
