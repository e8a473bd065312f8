/*
 * Prints the Paquimbeira invoices with a paginator for the items and a class, NotaPaquimbeira,
 * that lays out one invoice. The entry function opens the selected invoices and gives the print
 * loop a callback that numbers the invoice, prints it and marks it, in that order. The number and
 * the mark are committed separately, with the printing between them. The form's queries and
 * numero_nota_inicial are shared state: the page reads the current row of Q_Imprime_Nota, and the
 * mark uses the number set before the page.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Paquimbeira.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/NotasPorClausula.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace korva {

namespace {

using namespace familia_nota_saida;
using paginador::EstadoPagina;
using paginador::Marca;
using paginador::RegraQuebra;

constexpr TFontes kComp17{TFonte::comp17};
const QString kValor = QStringLiteral("###,###,##0.00");

// One row per invoice: the order is the one of its first load-list item of
// kind 'GE' or 'EX'.
const QString kNotas = QStringLiteral(R"sql(SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SITUACAO,
       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.OBSERVACAO_NOTA,
       N.DATA_EMISSAO, N.DATA_SAIDA, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.FRETE, N.QUANTIDADE_VOLUMES,
       N.ESPECIE_VOLUMES, N.PESO_BRUTO, N.PESO_LIQUIDO, DECODE(N.TIPO_FRETE,'C','1','2') TIPO_FRETE,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.TIPO_PESSOA, C.CGC CGC_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN concat(PR.NOME, '-', PR.ENDERECO)
            ELSE concat(C.ENDERECO, ' ', C.NUMERO) END ENDERECO_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN ' ' ELSE C.BAIRRO END BAIRRO_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.INSCRICAO_ESTADUAL ELSE C.INSCRICAO_ESTADUAL END
           INSCRICAO_ESTADUAL_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE C.CIDADE END CIDADE_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE C.CEP END CEP_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE C.UF END UF_CLIENTE,
       T.SEQUENCIAL_TRANSPORTADORA,
       concat(NVL(T.RAZAO_SOCIAL, 'O PROPRIO'), ' - ', NVL(R.NOME_MOTORISTA, F.NOME)) TRANSPORTATORA_E_MOTORISTA,
       concat(T.ENDERECO, ' ', T.NUMERO) ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA, T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       R.PLACA_VEICULO,
       KORVA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       KORVA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       KORVA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       KORVA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  JOIN KORVA_VEN.PEDIDO P
    ON P.SEQUENCIAL_PEDIDO = (SELECT MIN(I.SEQUENCIAL_PEDIDO) FROM KORVA_VEN.ITEM_ROMANEIO I
                               WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                                 AND I.TIPO_ITEM IN ('GE', 'EX'))
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
 WHERE 1 = 1)sql");

// Gives a row for each receivable title tied to the invoice's order, by title number. Fator reads
// the first row only, so the sort decides which title's index applies.
const QStringList kIndice{
    QStringLiteral("SELECT korva_fin.valor_indice(T.CODIGO_INDICE, :p_data_base) VALOR_INDICE, I.DESCRICAO"),
    QStringLiteral("  FROM KORVA_FIN.TITULO_RECEBER T, KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"),
    QStringLiteral("       KORVA_VEN.PEDIDO P, KORVA_MAT.NOTA_SAIDA N, KORVA_FIN.INDICE I"),
    QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND I.CODIGO_INDICE = T.CODIGO_INDICE"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :p_sequencial_nota_saida"),
    QStringLiteral(" ORDER BY T.NUMERO_TITULO")};

// The inner join gives no row for a carrier without an entity, and DocumentoTransportadora relies
// on that to fall back to the carrier's own number.
const QStringList kEntidadeTransportadora{
    QStringLiteral("SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ"),
    QStringLiteral("  FROM KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA T"),
    QStringLiteral(" WHERE E.ID_ENTIDADE = T.ID_ENTIDADE"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP")};

// The rule by which the items break over pages. Its asterisk marks lie in the rows that
// UltimaPagina fills with totals and carrier data, so a field moved there has to be moved here
// too.
RegraQuebra Regra()
{
    RegraQuebra r;
    r.limite = 16;
    r.quebraAcima = 15;
    r.soAntesDoFim = true;
    r.primeiraLinha = 21;
    r.linhaContinuada = 22;
    r.avanca = false;
    r.colunaTransporte = 1;
    // Adds one mark of n asterisks; m(47, 58, 2), for instance, stands for two asterisks at row
    // 47, column 58.
    const auto m = [&](int linha, int coluna, int n) { r.anulacao.push_back(Marca{linha, coluna, QString(n, u'*')}); };
    for (int c : {8, 24, 50, 70, 82}) {
        m(42, c, 6);
        m(44, c, 6);
    }
    m(47, 4, 16), m(47, 58, 2), m(47, 60, 8), m(47, 75, 3);
    m(49, 4, 16), m(49, 48, 16), m(49, 71, 3), m(49, 75, 9);
    m(51, 10, 3), m(51, 20, 5), m(51, 72, 7), m(51, 85, 7);
    return r;
}

// Lays out the invoice on the current row of Q_Imprime_Nota. It keeps references to the form and
// its queries, so it must not outlive them, and a new object is made for each invoice so that
// m_estado starts with fresh counters.
class NotaPaquimbeira : public FolhaDoRd {
public:
    explicit NotaPaquimbeira(TRepasseImpressao& f) : FolhaDoRd(*f.RDprint3), m_f(f), m_nota(*f.Q_Imprime_Nota) {}

    // The items may run over several pages, so the totals come last and land on the page where the
    // items ended. The instalments are printed before the items and therefore stand on the first
    // page only.
    void Imprime()
    {
        Cabecalho();
        Parcelas();
        Itens();
        UltimaPagina();
    }

    // Gives a page closed by a break the order number and the registration text, which the last
    // page receives through UltimaPagina.
    void AnulaTotais() override { TodaPagina(); }
    // Repeats the header on a continued page without the instalments.
    void ImprimeCabecalhoNota() override { Cabecalho(); }

private:
    QString T(const char* campo) { return Texto(m_nota, campo); }

    void Cabecalho()
    {
        m_rd.Imp(2, 63, QStringLiteral("XX"));
        ImprimeCabecalhoClausula(m_rd, m_nota,
                                 {.natureza = {7, 2}, .cfop = {7, 34}, .cliente = {10, 2}, .documento = {10, 64},
                                  .emissao = {10, 87}, .endereco = {12, 2}, .bairro = {12, 48}, .cep = {12, 73},
                                  .saida = {12, 87}, .cidade = {14, 2}, .uf = {14, 60}, .inscricao = {14, 64}});
    }

    // The instalments' factor: 1 for the index "REAL" and for titles without
    // an index, else the index's value on the issue date.
    double Fator()
    {
        db::Query q;
        q.setSql(kIndice);
        // The index is valued on the invoice's issue date and not on the day of printing, so a
        // reprint asks for the same day's value.
        q.paramByName(QStringLiteral("p_data_base")).setAsDateTime(m_nota.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
        q.paramByName(QStringLiteral("p_sequencial_nota_saida")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        q.open();
        if (q.isEmpty() || Texto(q, "DESCRICAO").toUpper() == QLatin1String("REAL"))
            return 1;
        // One factor serves all printed instalments, even when their titles carry different
        // indexes, because only the first title's row is read.
        return Numero(q, "VALOR_INDICE");
    }

    // Four instalments, two by two; later ones are not printed.
    void Parcelas()
    {
        db::Query& t = *m_f.Q_TituloNota;
        t.close();
        t.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        t.open();
        const double fator = Fator();
        struct Lugar {
            int linha, numero, vencimento, valor, largura;
        };
        // The slots fill downwards: the first two instalments take rows 17 and 18 on the left, the
        // next two the same rows on the right, with a wider amount.
        constexpr Lugar kLugares[] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {17, 50, 65, 78, 21}, {18, 50, 65, 78, 21}};
        int n = 0;
        for (t.first(); !t.eof() && n < 4; t.next(), ++n) {
            const Lugar& l = kLugares[n];
            m_rd.Imp(l.linha, l.numero, Texto(t, "numero_titulo"));
            m_rd.Imp(l.linha, l.vencimento, Texto(t, "vencimento"));
            // The instalment is multiplied by the factor before formatting: 100.00 with an index
            // value of 5.25 is printed as 525.00.
            m_rd.Imp(l.linha, l.valor, Valor(Numero(t, "valor_parcela") * fator, kValor, l.largura));
        }
        t.close();
    }

    // The rows a product takes: one without an observation, two with up to 55 characters, three
    // beyond that. An observation of 55 characters gives 2 and one of 56 gives 3. The paginator
    // receives this function and Itens advances by it, so it has to agree with the rows Itens
    // really prints.
    static int Linhas(db::Dataset& i)
    {
        if (Nulo(i, "OBSERVACAO_PRODUTO"))
            return 1;
        return Texto(i, "OBSERVACAO_PRODUTO").size() > 55 ? 3 : 2;
    }

    void LinhaProduto(db::Dataset& i, int r)
    {
        m_rd.Imp(r, 2, Texto(i, "CODIGO_PRODUTO"));
        // Cut to 25 and 20 characters around the slash, at most 46 in compressed type, to stay
        // clear of the tax code at column 48.
        m_rd.ImpF(r, 8, Texto(i, "NOME_PRODUTO").left(25) + u'/' + Texto(i, "NOME_LINHA").left(20), kComp17);
        m_rd.Imp(r, 48, Texto(i, "codigo_situacao_tributaria"));
        m_rd.Imp(r, 52, Texto(i, "codigo_unidade_medida"));
        m_rd.Imp(r, 55, Valor(Numero(i, "QUANTIDADE"), QStringLiteral(",0.00"), 6));
        m_rd.Imp(r, 65, Valor(Numero(i, "VALOR_UNITARIO"), QStringLiteral("#,##0.000000"), 12));
        m_rd.Imp(r, 79, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), QStringLiteral("##,###,##0.00#"), 14));
        m_rd.Imp(r, 92, AliquotaDoItem(i));
    }

    void Itens()
    {
        db::Query& i = *m_f.Q_Item_Pedido;
        // Opens the items for the current invoice; it has to come before the paginator walks the
        // query.
        AbreItensDaNota(m_f, i);
        EstadoPagina& e = m_estado;
        // The 21 and 15 passed below are the same numbers as primeiraLinha and quebraAcima in
        // Regra, so moving or resizing the item block means changing both places.
        const RegraQuebra regra = Regra();
        // Every row counts, those that print nothing too.
        ItensComOrcamento(i, regra, e, *this, 21, 15, Linhas, [&](db::Dataset& i) {
            // A row without a product item leaves the print row and the carried value as they are.
            if (Numero(i, "ID_ITEM_SAIDA_PRODUTO") != 0) {
                LinhaProduto(i, e.LinhaAtual);
                const QString obs = Texto(i, "OBSERVACAO_PRODUTO");
                if (!Nulo(i, "OBSERVACAO_PRODUTO")) {
                    m_rd.ImpF(e.LinhaAtual + 1, 7, obs.left(55), kComp17);
                    // Only the observation's extra rows are added here, one for each row printed,
                    // so that a long observation uses up the page's allowance like further items.
                    e.ItensNaPagina += 1;
                    if (obs.size() > 55) {
                        // The second row takes up to 120 characters from position 55 on. An
                        // observation of 100 characters is split into 55 and 45, and what lies
                        // beyond 175 is not printed.
                        m_rd.ImpF(e.LinhaAtual + 2, 7, obs.mid(55, 120), kComp17);
                        e.ItensNaPagina += 1;
                    }
                }
                // Moves by the same count the paginator was given, which leaves the next product
                // directly under this one's last observation row.
                e.LinhaAtual += Linhas(i);
                e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            }
        });
    }

    // The lines common to continued and last pages; both AnulaTotais and UltimaPagina call it, so
    // a change here shows on each page of the invoice.
    void TodaPagina()
    {
        m_rd.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + T("NUMERO_PEDIDO"));
        m_rd.Imp(40, 78, LeConfiguracao(QStringLiteral("paquimbeira/texto_registro")).toString());
    }

    QString DocumentoTransportadora()
    {
        // The registered entity comes first, because its type tells DocumentoCliente which kind of
        // document to format. Without a carrier, or without an entity for it, the number stored
        // with the invoice's carrier is formatted as a CNPJ.
        if (!Nulo(m_nota, "SEQUENCIAL_TRANSPORTADORA")) {
            db::Query e;
            e.setSql(kEntidadeTransportadora);
            e.paramByName(QStringLiteral("SEQUENCIAL_TRANSP")).setAsFloat(Numero(m_nota, "SEQUENCIAL_TRANSPORTADORA"));
            e.open();
            if (!e.isEmpty())
                return DocumentoCliente(Texto(e, "TIPO_ENTIDADE"), Texto(e, "CPF_CNPJ"));
        }
        return MascaraCNPJ(T("CGC_TRANSPORTADORA"));
    }

    // Fills the lower part of the page on which the items ended: observations, totals, carrier and
    // the packaging declaration. It reads m_nota, so the invoice query must still stand on the
    // same row as when the header was printed.
    void UltimaPagina()
    {
        db::Query& obs = *m_f.Q_Obs_Paqui;
        obs.close();
        obs.paramByName(QStringLiteral("seq_nota")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        obs.open();
        // Raised before each print, so the first observation goes to row 34.
        int linha = 33;
        for (obs.first(); !obs.eof(); obs.next())
            m_rd.Imp(++linha, 2, UmaLinha(Texto(obs, "Observacao")));
        TodaPagina();
        // Reads an amount of the current invoice by its column name and formats it without a fixed
        // width, unlike the calls to Valor.
        const auto v = [&](const char* campo) { return FormatFloat(kValor, Numero(m_nota, campo)); };
        const QString zero = QStringLiteral("0,00");
        m_rd.Imp(42, 3, v("BASE_ICMS"));
        m_rd.Imp(42, 22, v("IMPOSTO_ICMS"));
        m_rd.Imp(42, 50, zero);
        m_rd.Imp(42, 70, zero);
        m_rd.Imp(42, 82, v("TOTAL_PRODUTOS"));
        m_rd.Imp(44, 3, v("FRETE"));
        m_rd.Imp(44, 22, zero);
        m_rd.Imp(44, 50, zero);
        m_rd.Imp(44, 70, zero);
        m_rd.Imp(44, 82, v("VALOR_TOTAL"));
        m_rd.ImpF(47, 4, T("TRANSPORTATORA_E_MOTORISTA"), kComp17);
        m_rd.Imp(47, 58, T("TIPO_FRETE"));
        m_rd.Imp(47, 60, T("PLACA_VEICULO"));
        m_rd.Imp(47, 75, DocumentoTransportadora());
        m_rd.Imp(49, 4, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(49, 48, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(49, 71, T("UF_TRANSPORTADORA"));
        m_rd.Imp(49, 75, T("INSCRICAO_ESTADUAL_TRANSP"));
        m_rd.Imp(51, 10, T("QUANTIDADE_VOLUMES"));
        m_rd.Imp(51, 20, T("ESPECIE_VOLUMES"));
        m_rd.Imp(51, 72, Valor(Numero(m_nota, "PESO_BRUTO"), QStringLiteral("#,##0.000"), 9));
        m_rd.Imp(51, 85, Valor(Numero(m_nota, "PESO_LIQUIDO"), QStringLiteral("#,##0.000"), 9));
        m_rd.Imp(54, 10, UmaLinha(T("OBSERVACAO_NOTA")));
        const QString declaracao = DeclaracaoEmbalagemPaquimbeira();
        // Cuts the declaration by position into seven rows, 53 to 59: six of 60 characters and a
        // last one of 40, which starts at character 360. Text beyond 400 characters is not
        // printed. Special characters are removed after the cut, so the positions count the
        // original text.
        for (int s = 0; s < 7; ++s)
            m_rd.ImpF(53 + s, 2, RemoveCaracteresEspeciais(declaracao.mid(s * 60, s < 6 ? 60 : 40)), kComp17);
    }

    TRepasseImpressao& m_f;
    db::Query& m_nota;
    EstadoPagina m_estado;
};

} // namespace

// The address follows the closing colon directly. UltimaPagina cuts the result by position, so a
// longer wording shifts the cuts and leaves less room for the address.
QString DeclaracaoEmbalagemPaquimbeira()
{
    return QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                          "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                          "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
           LeConfiguracao(QStringLiteral("paquimbeira/endereco_devolucao_embalagem")).toString();
}

void impressao_nota_saida_paquimbeira(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    db::Session& sessao = f.sessao();
    db::Query& nota = *f.Q_Imprime_Nota;
    // Selects the invoices before the print loop starts; the callback then works on whichever row
    // of this query is current.
    AbreNotasClausula(f, kNotas, QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("N.NOTA_SAIDA"));
    PaginaTrabalho pagina;
    pagina.fonte = S12cpp;
    // Handles one invoice. A returned text means that the invoice was refused before its page
    // began; nullopt means that it was printed and marked.
    pagina.nota = [&](const std::function<void()>& comeca) -> std::optional<QString> {
        // Numbered and committed before the page: the lock is held only
        // while one invoice takes its number.
        if (f.controla_formulario == 0) {
            // An invoice in situation "I" keeps its stored number, so printing it again takes none
            // from the sequence.
            if (Texto(nota, "SITUACAO") == QLatin1String("I")) {
                f.numero_nota_inicial = Numero(nota, "NOTA_SAIDA");
            } else {
                // The lock comes before the check: testing first would let another print run take
                // the invoice between the test and the numbering.
                TravaSequencia(sessao);
                if (const auto outra = ImpressaPorOutra(f)) {
                    // Ends the transaction before leaving, so that a refused invoice does not hold
                    // up other print runs.
                    sessao.rollback();
                    return outra;
                }
                f.numero_nota_inicial = PulaSeisZeros(ProximaNota(Numero(nota, "CODIGO_EMPRESA")));
                // When the number cannot be stored the exception leaves before the commit and
                // before the page, so no paper is printed with a number the database does not
                // hold.
                if (!GravaAtualizaNota(f, f.numero_nota_inicial))
                    throw Exception(
                        QStringLiteral("A nota fiscal %1 foi alterada durante a impressão.").arg(Texto(nota, "NOTA_SAIDA")));
                sessao.commit();
            }
        }
        // Called once the number is settled and before the first printed field, so a refused
        // invoice never gets this far.
        comeca();
        NotaPaquimbeira(f).Imprime();

        db::Query marca;
        // The marking is done by a database function called from a SELECT, so opening the query is
        // what runs it.
        marca.setSql(QStringLiteral("SELECT korva_mat.pkg_nota_saida__marca_paquimbeira(:sequencial_nota_saida, "
                                    ":nota_saida, :controla_formulario)"));
        marca.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"));
        // Takes the number just printed, which is why numero_nota_inicial may only be raised after
        // this query has run.
        marca.paramByName(QStringLiteral("nota_saida")).setAsFloat(f.numero_nota_inicial);
        marca.paramByName(QStringLiteral("controla_formulario")).setAsFloat(f.controla_formulario);
        marca.open();
        // Commits the mark by itself. If the marking fails, the number committed earlier stays
        // with the invoice.
        sessao.commit();
        if (f.controla_formulario != 0)
            f.numero_nota_inicial += 1;
        if (BuscaConfig(QStringLiteral("controla_formulario")).toDouble() > 0)
            f.numero_nota_inicial += 1;
        return std::nullopt;
    };
    ImprimeNotasTrabalho(f, *f.RDprint3, pagina);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_paquimbeira);
