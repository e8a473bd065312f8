/*
 * Prints a run of invoices on the Tolvereda form, over as many pages as their items need.
 * ImprimeNotasTolvereda opens the invoice query, sets up the printer and then, inside one
 * transaction, numbers the invoices and gives each numbered one a NotaTolvereda of its own. That
 * object prints header, title, items and closing fields in this order, and the paginator calls
 * back into it at a page break. Regra() supplies the break, and LayoutTolvereda the columns and
 * switches in which the newer form differs.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Tolvereda.h"

#include "core/Configuracao.h"
#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/NotasPorClausula.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QStringList>
#include <cmath>

namespace korva {

namespace {

using namespace familia_nota_saida;
using paginador::EstadoPagina;
using paginador::Marca;
using paginador::RegraQuebra;

// The 0 places keep a zero amount visible with two decimals, while the # places add no leading
// zeros.
const QString kValor = QStringLiteral("###,###,##0.00");

// The list's invoice query with the customer's address and tax data of the
// rural property named on the invoice, when there is one.
const QString kNotas = QStringLiteral(R"sql(SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,
       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.VALOR_ICMS_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       DECODE(NOTA_SAIDA.TIPO_FRETE,'C','1','2') TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       NVL(PROPRIEDADE_RURAL.ENDERECO, CAST(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) AS VARCHAR)) ENDERECO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CNPJ, CLIENTE.CGC)) CGC_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL, CLIENTE.INSCRICAO_ESTADUAL))
           INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.TELEFONE, CLIENTE.FONE)) FONE_CLIENTE,
       NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CEP, CLIENTE.CEP)) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.UF, CLIENTE.UF)) UF_CLIENTE,
       PROPRIEDADE_RURAL.CNPJ CNPJ_PR,
       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)
           RAZAO_SOCIAL_TRANSPORTADORA,
       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       ROMANEIO.PLACA_VEICULO, ROMANEIO.TIPO_TRANSPORTE,
       PEDIDO.CODIGO_EMPRESA, PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA,
       concat(REPRESENTANTE.CODIGO_REPRESENTANTE, '-', REPRESENTANTE.NOME_FANTASIA) REPRESENTANTE_FANTASIA,
       KORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       KORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       KORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       KORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       KORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       KORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
  FROM KORVA_MAT.NOTA_SAIDA
  JOIN KORVA_VEN.PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
  JOIN KORVA_VEN.ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.REPRESENTANTE ON REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
  LEFT JOIN KORVA_VEN.TRANSPORTADORA
         ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_COOP.PROPRIEDADE_RURAL
         ON NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL
 WHERE 1 = 1)sql");

// The configuration picks which due date is shown: 'O' gives the original one, anything else the
// current one. The sort uses the current date in both cases, and Titulo() prints just the first
// row, so this order decides which title appears.
const QStringList kTitulos{
    QStringLiteral(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', "
                   "T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, "),
    QStringLiteral("         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral(" FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KORVA_FIN.TITULO_RECEBER T, KORVA.CONFIG_KORVA C "),
    QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER "),
    QStringLiteral(" AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO "),
    QStringLiteral(" ORDER BY T.DATA_VENCIMENTO  ")};

QString Mascarado(const QString& t, bool juridica)
{
    return juridica ? MascaraCNPJ(t) : MascaraCPF(t);
}

// The break of the Tolvereda form: 20 counted lines, the page budget, both
// lines at column 32, the row 18 a continued page restarts from, and the
// brought-forward line for any total but 0 (a page of negative values too).
RegraQuebra Regra()
{
    RegraQuebra r;
    r.limite = 20;
    r.transporteSeNaoZero = true;
    r.primeiraLinha = 19;
    r.colunaTransportar = 32;
    r.colunaTransporte = 32;
    r.linhaContinuada = 18;
    const auto estrelas = [](int n) { return QString(n, u'*'); };
    // The marks below stand in the cells that UltimaPagina fills with amounts, carrier, volumes
    // and weights. They are separate literals, so moving a closing field means moving its stars
    // here as well.
    for (int c : {24, 52, 72, 94, 115})
        r.anulacao.push_back(Marca{41, c, estrelas(6)});
    for (int c : {24, 52, 94, 115})
        r.anulacao.push_back(Marca{43, c, estrelas(6)});
    r.anulacao.push_back(Marca{46, 24, estrelas(16)});
    r.anulacao.push_back(Marca{48, 24, estrelas(16)});
    r.anulacao.push_back(Marca{46, 95, estrelas(7)});
    r.anulacao.push_back(Marca{48, 81, estrelas(7)});
    r.anulacao.push_back(Marca{50, 102, estrelas(7)});
    r.anulacao.push_back(Marca{50, 119, estrelas(7)});
    r.anulacao.push_back(Marca{46, 114, estrelas(8)});
    r.anulacao.push_back(Marca{48, 114, estrelas(9)});
    r.anulacao.push_back(Marca{50, 30, estrelas(3)});
    r.anulacao.push_back(Marca{50, 46, estrelas(5)});
    return r;
}

// One invoice being printed. It keeps references to the job, the layout and the open invoice
// query, and reads the query's current row throughout, so it must be used up before the query
// moves on and cannot outlive the layout passed in.
class NotaTolvereda : public FolhaDoRd {
public:
    NotaTolvereda(TRepasseImpressao& f, const LayoutTolvereda& l, double numero)
        : FolhaDoRd(*f.RDprint1), m_f(f), m_l(l), m_nota(*f.Q_Imprime_Nota), m_valorNumero(numero),
          m_numero(UltimosSeis(FormatFloat(QStringLiteral("0"), numero)))
    {
    }

    // The order matters: Itens leaves in m_estado the row that UltimaPagina continues from. Titulo
    // stands apart from Cabecalho because the header is repeated on continued pages and the title
    // line is not.
    void Imprime()
    {
        Cabecalho();
        Titulo();
        Itens();
        UltimaPagina();
    }

    // Called by the paginator when a page is left unfinished. The stars come from the break rule;
    // this adds the fields that such a page shares with the last one, which gets them from
    // UltimaPagina instead.
    void AnulaTotais() override { TodaPagina(); }
    void ImprimeCabecalhoNota() override { Cabecalho(); }

private:
    QString T(const char* campo) { return Texto(m_nota, campo); }

    void Cabecalho()
    {
        // The header runs again for every continued page, so the customer's type is asked once and
        // kept. Null means not asked yet; a customer without a row is stored as "", which is empty
        // but not null, so that answer is not looked up again.
        if (m_tipoPessoa.isNull()) {
            db::Query tipo;
            tipo.setSql(QStringLiteral("select tipo_pessoa from korva_fin.cliente where codigo_cliente = :codigo_cliente"));
            tipo.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(Numero(m_nota, "CODIGO_CLIENTE"));
            tipo.open();
            m_tipoPessoa = tipo.isEmpty() ? QStringLiteral("") : Texto(tipo, "tipo_pessoa");
        }
        // Chooses the CNPJ or the CPF mask. The newer form also looks at the rural property,
        // because the query puts the property's CNPJ in CGC_CLIENTE when there is one: a customer
        // of another type than J then still gets the CNPJ mask.
        const bool juridica =
            m_tipoPessoa == QLatin1String("J") || (m_l.novo && !T("CNPJ_PR").isEmpty());
        m_rd.Imp(3, 104, QStringLiteral("X"));
        m_rd.Imp(3, 130, m_numero);
        m_rd.Imp(8, 24, T("DESCRICAO_NATUREZA_OPERACAO").left(25));
        m_rd.Imp(8, 50, T("CODIGO_NATUREZA_OPERACAO"));
        m_rd.Imp(11, 24, T("CODIGO_CLIENTE") + QStringLiteral("- ") + T("RAZAO_SOCIAL_CLIENTE"));
        m_rd.Imp(11, 101, Mascarado(T("CGC_CLIENTE"), juridica));
        m_rd.Imp(11, 126, T("DATA_EMISSAO"));
        m_rd.Imp(13, 24, T("ENDERECO_CLIENTE"));
        m_rd.Imp(13, 81, T("BAIRRO_CLIENTE"));
        m_rd.Imp(13, 109, T("CEP_CLIENTE"));
        // One text feeds two boxes: of "dd/mm/yyyy hh:mm:ss" the first 10 characters go to row 13
        // and the rest, with its leading space, to row 15. A text without a time leaves the second
        // box empty.
        const QString saida = T("DATA_SAIDA");
        m_rd.Imp(13, 126, saida.left(10));
        m_rd.Imp(15, 24, T("CIDADE_CLIENTE"));
        m_rd.Imp(15, 75, T("FONE_CLIENTE"));
        m_rd.Imp(15, 92, T("UF_CLIENTE"));
        m_rd.Imp(15, 102, T("INSCRICAO_ESTADUAL_CLIENTE"));
        m_rd.Imp(15, 126, saida.mid(10, 20));
    }

    void Titulo()
    {
        db::Query titulos;
        titulos.setSql(kTitulos);
        titulos.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Numero(m_nota, "SEQUENCIAL_PEDIDO"));
        titulos.open();
        if (titulos.isEmpty())
            return;
        titulos.first();
        const QString numero = Texto(titulos, "NUMERO_TITULO");
        // Just the part after the first dash is kept, and the invoice's own number goes in front:
        // title "88-2" on invoice 4567 prints as "Titulo : 4567-2". Without a dash nothing follows
        // the invoice number's dash.
        const qsizetype traco = numero.indexOf(u'-');
        m_rd.Imp(16, 45, QStringLiteral("Titulo : ") + FormatFloat(QStringLiteral("0"), m_valorNumero) + u'-' +
                             (traco < 0 ? QString() : numero.mid(traco + 1)) + QStringLiteral("  VENC : ") +
                             Texto(titulos, "DATA_VENCIMENTO") + QStringLiteral(" Valor : ") + Texto(titulos, "VALOR"));
    }

    void LinhaProduto(db::Dataset& i, int r)
    {
        m_rd.Imp(r, 20, Texto(i, "CODIGO_GRUPO"));
        m_rd.Imp(r, 24, CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("######"), 7));
        // Cut at 25 characters, the name ends at column 57 and stays clear of the quantity at 60.
        m_rd.Imp(r, 33, Texto(i, "NOME_PRODUTO").left(25));
        m_rd.Imp(r, 60, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("###"), 3));
        m_rd.Imp(r, 65, QStringLiteral("PC"));
        // From here on the columns come from the layout; those up to "PC" are the same for both
        // forms.
        m_rd.Imp(r, m_l.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, m_l.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
        m_rd.Imp(r, m_l.peso, Valor(Numero(i, "PESO_LIQUIDO"), QStringLiteral("##0.000#"), 10));
        ValoresItemTolvereda(m_rd, r, i, m_l);
    }

    // Products, descriptions and observations; a description or an
    // observation counts two lines, an observation takes two rows.
    void Itens()
    {
        db::Query& i = *m_f.Q_Item_Nota_Tolvereda;
        AbreItensDaNota(m_f, i);
        const RegraQuebra regra = Regra();
        // A reference to the member, not a local copy: the row reached has to survive this method
        // for UltimaPagina.
        EstadoPagina& e = m_estado;
        // The lambda prints one record and adds what that record costs beyond the single line the
        // loop counts. Twelve products and four observations make 12 + 8 = 20 counted lines, a
        // full page.
        ItensComOrcamento(i, regra, e, *this, 18, regra.limite, {}, [&](db::Dataset& i) {
            // A record with an item id is a product, and it alone feeds the total carried to the
            // next page. Without an id, the observation field decides between a description and an
            // observation.
            if (Numero(i, "ID_ITEM_SAIDA_PRODUTO") != 0) {
                LinhaProduto(i, e.LinhaAtual);
                e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            } else if (Nulo(i, "OBSERVACAO")) {
                m_rd.Imp(e.LinhaAtual, 33, Texto(i, "NOME_PRODUTO").left(35));
                m_rd.Imp(e.LinhaAtual, 101, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 11));
                e.ItensNaPagina += 1;
            } else {
                m_rd.Imp(e.LinhaAtual, 24, UmaLinha(Texto(i, "OBSERVACAO")));
                e.ItensNaPagina += 1;
                // Moves past the second row an observation takes. A description skips this step:
                // it counts two lines but uses one row.
                e.LinhaAtual += 1;
            }
        });
    }

    // The fields of every page.
    void TodaPagina()
    {
        m_rd.Imp(50, 64, QStringLiteral("DIVERSAS"));
        m_rd.Imp(50, 83, T("NUMERO_PEDIDO"));
        const QString pedidoCliente = T("PEDIDO_CLIENTE");
        // "S/N" and "-" are entered in place of a missing customer order number, so the reference
        // line is left out for them.
        if (pedidoCliente != QLatin1String("S/N") && pedidoCliente != QLatin1String("-"))
            m_rd.Imp(51, 55, QStringLiteral("Ref. Pedido Nº ") + pedidoCliente);
        m_rd.Imp(53, 78, QStringLiteral("CODIGO DO POSTO FISCAL: ") +
                             LeConfiguracao(QStringLiteral("tolvereda/codigo_posto_fiscal")).toString());
        m_rd.Imp(59, 78, T("REPRESENTANTE_FANTASIA"));
        m_rd.Imp(64, 124, m_numero);
    }

    void UltimaPagina()
    {
        // The order's note goes one row below the place where the items stopped: with LinhaAtual
        // at 30 it prints on row 31. The invoice's own observations have a fixed place instead.
        int r = m_estado.LinhaAtual;
        if (!Nulo(m_nota, "OBSERVACAO_NOTA")) {
            r += 1;
            m_rd.Imp(r, 24, UmaLinha(T("OBSERVACAO_NOTA")));
        }
        if (!Nulo(m_nota, "OBSERVACOES"))
            m_rd.Imp(39, 45, T("OBSERVACOES"));
        const auto v = [&](const char* campo, int largura) { return Valor(Numero(m_nota, campo), kValor, largura); };
        m_rd.Imp(41, 24, v("BASE_ICMS", 15));
        m_rd.Imp(41, 41, v("IMPOSTO_ICMS", 15));
        m_rd.Imp(41, 72, v("BASE_ICMS_SUBSTITUICAO", 15));
        m_rd.Imp(41, 94, v("IMPOSTO_ICMS_SUBSTITUICAO", 15));
        m_rd.Imp(41, 105, v("TOTAL_PRODUTOS", 21));
        m_rd.Imp(43, 24, v("FRETE", 15));
        // Fixed text, as is the cell at column 94: neither is read from the invoice query.
        m_rd.Imp(43, 52, QStringLiteral("0,00"));
        m_rd.Imp(43, 94, QStringLiteral("0,00"));
        m_rd.Imp(43, 105, v("VALOR_TOTAL", 21));
        // With the seller's own transport the form says so on row 44 and the freight code is left
        // blank; otherwise the code is 1 for type 'C' and 2 for anything else, as the query
        // decodes it.
        const bool propria = T("TIPO_TRANSPORTE") == QLatin1String("PR");
        if (propria)
            m_rd.Imp(44, 65, QStringLiteral("CARGA PROPRIA"));
        m_rd.Imp(46, 24, T("RAZAO_SOCIAL_TRANSPORTADORA"));
        if (!propria)
            m_rd.Imp(46, 91, T("TIPO_FRETE"));
        m_rd.Imp(46, 95, T("PLACA_VEICULO"));
        m_rd.Imp(46, 109, T("UF_TRANSPORTADORA"));
        m_rd.Imp(46, 114, T("CGC_TRANSPORTADORA"));
        m_rd.Imp(48, 24, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(48, 81, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(48, 114, T("INSCRICAO_ESTADUAL_TRANSP"));
        m_rd.Imp(50, 30, T("QUANTIDADE_VOLUMES"));
        m_rd.Imp(50, 46, T("ESPECIE_VOLUMES"));
        m_rd.Imp(50, 102, Valor(Numero(m_nota, "PESO_BRUTO"), QStringLiteral("#,##0.000"), 9));
        m_rd.Imp(50, 119, Valor(Numero(m_nota, "PESO_LIQUIDO"), QStringLiteral("#,##0.000"), 9));
        const double icmsFrete = Numero(m_nota, "VALOR_ICMS_FRETE");
        if (!Nulo(m_nota, "VALOR_ICMS_FRETE") && icmsFrete != 0) {
            m_rd.Imp(58, 24, QStringLiteral("ICMS do Frete R$ ") + FormatFloat(kValor, icmsFrete) +
                                 QStringLiteral(" , a ser recolhido em conta"));
            m_rd.Imp(59, 24, QStringLiteral(" grafica."));
        }
        // No page break follows the last page, so the shared fields have to be printed from here.
        TodaPagina();
    }

    TRepasseImpressao& m_f;
    const LayoutTolvereda& m_l;
    db::Query& m_nota;
    double m_valorNumero;
    QString m_numero;
    QString m_tipoPessoa;
    // Page, row and carried total of this invoice. A new object per invoice starts it afresh, so
    // no total passes from one invoice to the next.
    EstadoPagina m_estado;
};

} // namespace

// Returned by value, so a caller can change cells in its own copy without touching this form.
paginador::RegraQuebra RegraTolvereda() { return Regra(); }

void ValoresItemTolvereda(TRDprint& rd, int linha, db::Dataset& item, const LayoutTolvereda& l)
{
    // With the default columns the total takes 122 to 132 and the rate starts at 133, with no gap:
    // a wider total would need the rate moved.
    rd.Imp(linha, l.unitario, Valor(Numero(item, "VALOR_UNITARIO"), kValor, 10));
    rd.Imp(linha, l.total, Valor(Numero(item, "VALOR_TOTAL_PRODUTO"), kValor, 11));
    const auto taxa = [&](const char* campo, int coluna) {
        // Null and zero are kept apart: a rate of 0 prints with the mask "0%", a missing one with
        // the layout's mask.
        const QString mascara = Nulo(item, campo) ? QString::fromLatin1(l.mascaraAliquotaNula) : QStringLiteral("0%");
        rd.Imp(linha, coluna, Valor(Numero(item, campo), mascara, l.larguraAliquota));
    };
    taxa("ALIQUOTA_ICMS", l.aliquota);
    if (l.aliquotaIpi > 0)
        taxa("ALIQUOTA_IPI", l.aliquotaIpi);
    if (l.valorIpi > 0)
        rd.Imp(linha, l.valorIpi, Valor(Numero(item, "VALOR_IPI"), QStringLiteral("###,##0.00"), 9));
}

void ImprimeNotasTolvereda(TRepasseImpressao& f, const LayoutTolvereda& layout)
{
    TRDprint& rd = *f.RDprint1;
    AbreNotasClausula(f, kNotas, QStringLiteral("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
                      QStringLiteral("NOTA_SAIDA.NOTA_SAIDA"));
    // The page set-up is complete before Abrir starts the job; the 68 rows leave room for the
    // number repeated on row 64.
    rd.FonteTamanhoPadrao = S17cpp;
    rd.TamanhoQteColunas = 80;
    rd.TamanhoQteLinhas = 68;
    rd.TamanhoQteLPP = Oito;
    // The form's columns pass the 80 declared, as the component prints them.
    rd.AceitaTextoLargo = true;
    if (layout.novo)
        rd.UsaGerenciadorImpr = true;
    rd.Abrir();
    CorridaTransacao corrida(f, rd);
    corrida.Executa([&] {
        db::Query& nota = *f.Q_Imprime_Nota;
        bool primeira = true;
        for (; !nota.eof(); nota.next()) {
            const auto numero = corrida.Numera();
            // An invoice that gets no number is passed over before any page is started, so it
            // leaves no blank sheet.
            if (!numero)
                continue;
            // Abrir already provides the first page. If the first of three invoices is skipped,
            // the second uses that page and the third is the first to ask for a new one.
            if (!primeira)
                rd.Novapagina();
            primeira = false;
            NotaTolvereda(f, layout, *numero).Imprime();
        }
        nota.close();
    });
}

// The default layout is a temporary that lasts until the call returns, long enough for the
// references the invoices keep to it.
void impressao_nota_saida_tolvereda(TRepasseImpressao** Form) { ImprimeNotasTolvereda(**Form, LayoutTolvereda{}); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_tolvereda);
