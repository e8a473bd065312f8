/*
 * Prints the selected outbound invoices on a fixed row-and-column form and marks each one as
 * printed. The entry point opens the invoices with kNotas and gives the page loop a callback that
 * builds a new NotaDalquevim per invoice, so the number, page state and carried total never pass
 * from one invoice to the next. Imprime then writes header, titles, items and totals before it
 * updates the database. Item rows go through ItensComOrcamento, which shares m_estado with the row
 * callback and takes its break limits from RegraDalquevim. What does outlive an invoice is the
 * form's numero_nota_inicial.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Dalquevim.h"

#include "core/RelogioLocal.h"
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

#include <cmath>

namespace korva {

namespace {

using namespace familia_nota_saida;
using paginador::EstadoPagina;
using paginador::RegraQuebra;

// The 0 placeholders keep a zero amount visible as a digit with two decimals instead of a blank
// box.
const QString kValor = QStringLiteral("###,###,##0.00");

// Ends in WHERE 1 = 1 so that further conditions can be joined on with AND. An invoice needs a GE
// or EX row in ITEM_ROMANEIO, with its order and romaneio, to come back at all. The carrier is a
// left join: without one its name becomes O PROPRIO and its key is null, which
// DocumentoTransportadora tests. TIPO_FRETE turns C into 1 and everything else, null included,
// into 2.
const QString kNotas = QStringLiteral(R"sql(SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,
       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       DECODE(NOTA_SAIDA.TIPO_FRETE,'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA,
       CLIENTE.UF UF_CLIENTE, CLIENTE.SUFRAMA,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL,
       ROMANEIO.PLACA_VEICULO,
       KORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       KORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       KORVA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       KORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       KORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       KORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
  FROM KORVA_MAT.NOTA_SAIDA
  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
  JOIN KORVA_VEN.ITEM_ROMANEIO ON ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
                              AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE', 'EX')
  JOIN KORVA_VEN.PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = ITEM_ROMANEIO.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_VEN.TRANSPORTADORA
         ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = PEDIDO.SEQUENCIAL_TRANSPORTADORA
 WHERE 1 = 1)sql");

// The join drops a carrier whose ID_ENTIDADE is null or has no match, so an empty result is a
// normal outcome that the caller handles.
const QStringList kEntidadeTransportadora{
    QStringLiteral("SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ"),
    QStringLiteral("  FROM KORVA_VEN.TRANSPORTADORA T, KORVA_VEN.ENTIDADE E"),
    QStringLiteral(" WHERE T.ID_ENTIDADE = E.ID_ENTIDADE"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP")};

// Lives for one invoice and reads the current row of m_nota throughout, so the cursor must stay on
// that invoice until Marca has run. It holds references into the form, which must outlive it.
class NotaDalquevim : public FolhaDoRd {
public:
    // Dereferences RDprint2 and Q_Imprime_Nota at once, so both must exist on the form before an
    // invoice is built.
    explicit NotaDalquevim(TRepasseImpressao& f)
        : FolhaDoRd(*f.RDprint2), m_f(f), m_nota(*f.Q_Imprime_Nota)
    {
    }

    // The order matters: the number has to be ready before the header prints it, and Marca comes
    // last so that an exception while printing leaves the invoice unmarked.
    void Imprime()
    {
        // With form control at 0 the number is the invoice's own and overwrites the counter;
        // otherwise the counter left by the previous invoice is used as it stands.
        if (m_f.controla_formulario == 0)
            m_f.numero_nota_inicial = Numero(m_nota, "NOTA_SAIDA");
        m_numero = UltimosSeis(FormatFloat(QStringLiteral("0"), m_f.numero_nota_inicial));
        Cabecalho();
        Titulos();
        Itens();
        UltimaPagina();
        Marca();
    }

    // Uses the stored text, so the foot of a page repeats the same number as its header.
    void NumeroRodape() override { m_rd.Imp(63, 124, m_numero); }
    // Repeats the header alone; the titles are printed once, from Imprime, and do not return
    // through this override.
    void ImprimeCabecalhoNota() override { Cabecalho(); }

private:
    QString T(const char* campo) { return Texto(m_nota, campo); }

    void Cabecalho()
    {
        m_rd.Imp(2, 90, QStringLiteral("XX"));
        m_rd.Imp(3, 124, m_numero);
        ImprimeCabecalhoClausula(m_rd, m_nota,
                                 {.natureza = {7, 2}, .cfop = {7, 47}, .cliente = {10, 2}, .documento = {10, 90},
                                  .emissao = {10, 125}, .endereco = {12, 2}, .bairro = {12, 65}, .cep = {12, 104},
                                  .saida = {12, 125}, .cidade = {14, 2}, .uf = {14, 84}, .inscricao = {14, 90}});
        // The hour is the clock at the moment of printing, not a field of the invoice, so a
        // reprint or a repeated header can show a later time. In this mask nn stands for minutes,
        // as mm would mean the month.
        m_rd.Imp(14, 126, FormatDateTime(QStringLiteral("hh:nn:ss"), RelogioLocal::Agora()));
    }

    // Two titles a row from row 17, as many rows as they need.
    void Titulos()
    {
        db::Query& t = *m_f.Q_TituloNota;
        // Closed first because the query still belongs to the previous invoice; the new key takes
        // effect on the open.
        t.close();
        t.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next(), ++n) {
            // Even n goes to the left half and odd n to the right, 64 columns on: n = 0 prints at
            // row 17 column 2, n = 1 at row 17 column 66, n = 2 at row 18 column 2.
            const int linha = 17 + n / 2;
            const int desvio = n % 2 == 0 ? 0 : 64;
            m_rd.Imp(linha, 2 + desvio, Texto(t, "NUMERO_TITULO"));
            m_rd.Imp(linha, 24 + desvio, Texto(t, "VENCIMENTO"));
            m_rd.Imp(linha, 44 + desvio, Valor(Numero(t, "VALOR_PARCELA"), kValor, 21));
        }
        t.close();
    }

    void LinhaProduto(db::Dataset& i, int r)
    {
        m_rd.Imp(r, 1, PreencheEsquerda(Texto(i, "CODIGO_PRODUTO"), 8));
        // Fifty characters from column 10 end at column 59, short of the classification at 62.
        m_rd.Imp(r, 10, Texto(i, "NOME_PRODUTO").left(50));
        m_rd.Imp(r, 62, Texto(i, "CLASSIFICACAO_FISCAL"));
        m_rd.Imp(r, 67, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, 74, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
        m_rd.Imp(r, 84, Valor(Numero(i, "QUANTIDADE"), QStringLiteral(",0.00"), 6));
        m_rd.Imp(r, 95, Valor(Numero(i, "VALOR_UNITARIO"), QStringLiteral("#,##0.00####"), 12));
        // Fourteen columns from 119 reach 131, right up to the rate at 132, so neither can be
        // widened alone.
        m_rd.Imp(r, 119, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), QStringLiteral("##,###,##0.00#"), 14));
        m_rd.Imp(r, 132, AliquotaDoItem(i));
    }

    void Itens()
    {
        db::Query& i = *m_f.Q_Item_Pedido;
        AbreItensDaNota(m_f, i);
        const RegraQuebra regra = RegraDalquevim();
        // An alias of m_estado, so the callback changes the same row and counters that
        // ItensComOrcamento works with.
        EstadoPagina& e = m_estado;
        ItensComOrcamento(i, regra, e, *this, 20, regra.limite, {}, [&](db::Dataset& i) {
            // A row is a product when its item id is not zero, otherwise a remark. Only products
            // feed ValorTransportado, the sum brought forward when the page breaks. A row with
            // neither an id nor a remark prints nothing.
            if (Numero(i, "ID_ITEM_SAIDA_PRODUTO") != 0) {
                LinhaProduto(i, e.LinhaAtual);
                e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            } else if (!Nulo(i, "OBSERVACAO")) {
                // The remark goes one row below the current one and then claims that row in both
                // counters. With LinhaAtual at 25 it prints on 26 and LinhaAtual becomes 26;
                // without the two increments the page budget would not know of the extra row.
                m_rd.Imp(e.LinhaAtual + 1, 15, UmaLinha(Texto(i, "OBSERVACAO")));
                e.ItensNaPagina += 1;
                e.LinhaAtual += 1;
            }
        });
    }

    // The carrier's tax number by its entity's kind, else its own as a CNPJ.
    QString DocumentoTransportadora()
    {
        QString documento;
        // Without a carrier there is no key to look up, so the query is skipped.
        if (!Nulo(m_nota, "SEQUENCIAL_TRANSPORTADORA")) {
            db::Query e;
            e.setSql(kEntidadeTransportadora);
            e.paramByName(QStringLiteral("SEQUENCIAL_TRANSP")).setAsFloat(Numero(m_nota, "SEQUENCIAL_TRANSPORTADORA"));
            e.open();
            if (!e.isEmpty())
                documento = DocumentoCliente(Texto(e, "TIPO_ENTIDADE"), Texto(e, "CPF_CNPJ"));
        }
        // Reached with an empty text when there is no carrier, no entity row, or no document from
        // the entity.
        return documento.isEmpty() ? MascaraCNPJ(T("CGC_TRANSPORTADORA")) : documento;
    }

    // Fills the boxes that RegraDalquevim stars out on pages that continue, so a box moved here
    // has to be moved there too.
    void UltimaPagina()
    {
        const auto v = [&](const char* campo, int largura) { return Valor(Numero(m_nota, campo), kValor, largura); };
        const auto peso = [&](const char* campo) {
            return Valor(Numero(m_nota, campo), QStringLiteral("#,##0.000"), 9);
        };
        m_rd.Imp(42, 10, v("BASE_ICMS", 15));
        m_rd.Imp(42, 35, v("IMPOSTO_ICMS", 15));
        // This box and the other 0,00 ones are fixed text, not read from the invoice.
        m_rd.Imp(42, 72, QStringLiteral("0,00"));
        m_rd.Imp(42, 99, QStringLiteral("0,00"));
        m_rd.Imp(42, 114, v("TOTAL_PRODUTOS", 21));
        m_rd.Imp(44, 10, v("FRETE", 15));
        m_rd.Imp(44, 72, QStringLiteral("0,00"));
        m_rd.Imp(44, 91, v("VALOR_TOTAL_IPI", 12));
        m_rd.Imp(44, 114, v("VALOR_TOTAL", 21));
        m_rd.Imp(47, 2, T("RAZAO_SOCIAL_TRANSPORTADORA"));
        m_rd.Imp(47, 81, T("TIPO_FRETE"));
        m_rd.Imp(47, 85, T("PLACA_VEICULO"));
        m_rd.Imp(47, 107, DocumentoTransportadora());
        m_rd.Imp(49, 2, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(49, 64, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(49, 101, T("UF_TRANSPORTADORA"));
        m_rd.Imp(49, 107, T("INSCRICAO_ESTADUAL_TRANSP"));
        m_rd.Imp(51, 4, T("QUANTIDADE_VOLUMES"));
        m_rd.Imp(51, 21, T("ESPECIE_VOLUMES"));
        m_rd.Imp(51, 103, peso("PESO_BRUTO"));
        m_rd.Imp(51, 126, peso("PESO_LIQUIDO"));
        m_rd.Imp(54, 10, UmaLinha(T("OBSERVACAO_NOTA")));
        // The closing page gets its number here, after its totals.
        NumeroRodape();
    }

    // The state (and, under the form's numbers, the series) committed at once;
    // then the form's number moves on, again when the setting says so.
    void Marca()
    {
        // Bound once for either statement, since both use the same single parameter.
        db::Params p;
        p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        db::Session& sessao = m_f.sessao();
        sessao.exec(m_f.controla_formulario != 0
                        ? QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U'"
                                         " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")
                        : QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"
                                         " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                    p);
        // Committing per invoice keeps earlier ones marked if a later one fails.
        sessao.commit();
        if (m_f.controla_formulario != 0)
            m_f.numero_nota_inicial += 1;
        if (BuscaConfig(QStringLiteral("controla_formulario")).toDouble() > 0)
            m_f.numero_nota_inicial += 1;
    }

    TRepasseImpressao& m_f;
    db::Query& m_nota;
    // Set by Imprime before the first header; header and footer only read it.
    QString m_numero;
    EstadoPagina m_estado;
};

} // namespace

// Outside the unnamed namespace because the header offers it to the return's form as well.
paginador::RegraQuebra RegraDalquevim()
{
    paginador::RegraQuebra r;
    // Itens also hands this limit to ItensComOrcamento, and the 20 it passes there is one row
    // above primeiraLinha.
    r.limite = 18;
    r.quebraAcima = 17;
    r.primeiraLinha = 21;
    r.linhaContinuada = 20;
    const auto m = [&](int linha, int coluna, int n) {
        // Each mark is a run of n stars starting at the given place: m(47, 82, 3) covers columns
        // 82 to 84.
        r.anulacao.push_back(paginador::Marca{linha, coluna, QString(n, u'*')});
    };
    // Five columns on two rows give ten runs of six stars over the tax and total boxes.
    for (int c : {14, 40, 63, 93, 123}) {
        m(42, c, 6);
        m(44, c, 6);
    }
    m(47, 6, 16), m(47, 82, 3), m(47, 87, 8), m(47, 102, 3), m(47, 114, 8);
    m(49, 6, 16), m(49, 65, 16), m(49, 102, 3), m(49, 114, 9);
    m(51, 6, 3), m(51, 28, 5), m(51, 103, 7), m(51, 127, 7);
    return r;
}

void impressao_nota_saida_dalquevim(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    // Has to come before the loop, because the callback prints from the query opened here.
    AbreNotasClausula(f, kNotas, QStringLiteral("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
                      QStringLiteral("NOTA_SAIDA.NOTA_SAIDA"));
    PaginaTrabalho pagina;
    pagina.nota = [&](const std::function<void()>& comeca) -> std::optional<QString> {
        // Runs before anything of the invoice is printed.
        comeca();
        NotaDalquevim(f).Imprime();
        return std::nullopt;
    };
    ImprimeNotasTrabalho(f, *f.RDprint2, pagina);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_dalquevim);
