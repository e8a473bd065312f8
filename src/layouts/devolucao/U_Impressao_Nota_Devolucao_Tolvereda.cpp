/*
 * Prints returns on the Tolvereda form, carrying the rows over as many pages as needed. The entry
 * points give a column layout to the shared return printer, whose callback builds a
 * DevolucaoTolvereda for a return. That object prints the header, lets the shared item walker
 * place the rows, and ends with the totals page. The walker works through the object's overrides
 * and the page state they share, so the line number and the carried value must be kept right by
 * the code that prints a row.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tolvereda.h"

#include "core/Configuracao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "db/Dataset.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Tolvereda.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <cmath>

namespace korva {

namespace {

using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::CodigoProduto;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;
using paginador::Marca;
using paginador::RegraQuebra;

const QString kValor = QStringLiteral("###,###,##0.00");

// The outbound form's break over 19 lines (18 after a brought-forward line),
// breaking only a return of more than one page; its stars where the return
// form's fields stand, and "DIVERSAS" on continued pages only.
RegraQuebra Regra()
{
    // Starts from the outbound rule, so a change to that form's marks reaches the returns too; the
    // tests below match its marks by exact line and column.
    RegraQuebra r = RegraTolvereda();
    r.limite = 19;
    r.quebraAcima = 20;
    for (Marca& m : r.anulacao) {
        if ((m.linha == 41 || m.linha == 43) && m.coluna == 115)
            m.coluna = 114;
        // The mark at (46, 95) becomes three stars at (46, 109), the place where UltimaPagina
        // prints UF_TRANSPORTADORA.
        if (m.linha == 46 && m.coluna == 95)
            m = Marca{46, 109, QStringLiteral("***")};
    }
    r.anulacao.push_back(Marca{50, 64, QStringLiteral("DIVERSAS")});
    return r;
}

// The layout is held by reference and must outlive the object. The number is cut once here and
// then used both at the head and at the foot, so the two agree.
class DevolucaoTolvereda : public familia_nota_saida::FolhaDoRd {
public:
    DevolucaoTolvereda(DevolucaoEmCurso& d, const LayoutTolvereda& l)
        : FolhaDoRd(d.rd), m_d(d), m_l(l), m_numero(familia_nota_avulsa::UltimosSeis(d.numero))
    {
    }

    void Imprime()
    {
        Cabecalho(false);
        Itens();
        UltimaPagina();
    }

    // The pages that carry on get the footer fields through this override; the last page gets them
    // from UltimaPagina.
    void AnulaTotais() override { Rodape(); }
    void ImprimeCabecalhoNota() override { Cabecalho(true); }

private:
    QString T(const char* campo) { return Texto(m_d.devolucao, campo); }

    void Cabecalho(bool continuada)
    {
        m_rd.Imp(3, 112, QStringLiteral("X"));
        m_rd.Imp(3, 130, m_numero);
        m_rd.Imp(8, 24, T("DESCRICAO_NATUREZA_OPERACAO").left(25));
        m_rd.Imp(8, 50, T("CODIGO_NATUREZA_OPERACAO"));
        m_rd.Imp(11, 24, T("CODIGO_CLIENTE") + QStringLiteral("- ") + T("RAZAO_SOCIAL_CLIENTE"));
        m_rd.Imp(11, 101, T("CGC_CLIENTE"));
        m_rd.Imp(11, 126, T("DATA_EMISSAO"));
        m_rd.Imp(13, 24, T("ENDERECO_CLIENTE"));
        m_rd.Imp(13, 81, T("BAIRRO_CLIENTE"));
        const QString cep = T("CEP_CLIENTE");
        // A continued page puts the hyphen in, so 12345678 prints as 12345-678, while the first
        // page prints the field as stored.
        m_rd.Imp(13, 109, continuada ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
        const QString entrada = T("DATA_ENTRADA");
        // DATA_ENTRADA is one text holding date and time: the first ten characters go in this box
        // and the rest, from the eleventh on, in the box two lines below. A text with the date
        // alone leaves the lower box empty.
        m_rd.Imp(13, 126, entrada.left(10));
        m_rd.Imp(15, 24, T("CIDADE_CLIENTE"));
        m_rd.Imp(15, 75, T("FONE_CLIENTE"));
        m_rd.Imp(15, 92, T("UF_CLIENTE"));
        m_rd.Imp(15, 102, T("INSCRICAO_ESTADUAL_CLIENTE"));
        m_rd.Imp(15, 126, entrada.mid(10, 20));
    }

    void LinhaItem(db::Dataset& i, int r)
    {
        m_rd.Imp(r, 24, CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("######"), 7));
        m_rd.Imp(r, 33, Texto(i, "DESCRICAO_PRODUTO").left(25));
        m_rd.Imp(r, m_l.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, m_l.peso, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("##0.000#"), 10));
        // The value columns come from the outbound form's routine with the same layout, so both
        // forms keep them in step.
        ValoresItemTolvereda(m_rd, r, i, m_l);
    }

    // Each item and its rule's observation count a line each.
    void Itens()
    {
        db::Dataset& i = m_d.itens;
        const RegraQuebra regra = Regra();
        paginador::EstadoPagina& e = m_estado;
        // This count must match what the print function below uses up: one line, or two with an
        // observation. If they differed, the break would be decided on a wrong number of lines.
        const auto linhas = [](db::Dataset& i) { return Nulo(i, "OBSERVACAO") ? 1 : 2; };
        familia_nota_saida::ItensComOrcamento(i, regra, e, *this, 18, 20, linhas, [&](db::Dataset& i) {
            LinhaItem(i, e.LinhaAtual);
            if (!Nulo(i, "OBSERVACAO")) {
                e.ItensNaPagina += 1;
                e.LinhaAtual += 1;
                m_rd.Imp(e.LinhaAtual, 33, UmaLinha(Texto(i, "OBSERVACAO")).left(80));
            }
            // Added once the item is printed, so a break before the next item brings forward a sum
            // that includes this one.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
        });
    }

    // The fields of every page.
    void Rodape()
    {
        m_rd.Imp(53, 78, QStringLiteral("CODIGO DO POSTO FISCAL: ") +
                             LeConfiguracao(QStringLiteral("tolvereda/codigo_posto_fiscal")).toString());
        m_rd.Imp(64, 124, m_numero);
    }

    void UltimaPagina()
    {
        const QString observacao = UmaLinha(T("OBSERVACAO"));
        for (int k = 0; k < 3 && observacao.size() > 80 * k; ++k)
            m_rd.Imp(36 + k, 33, observacao.mid(80 * k, 80));
        const auto v = [&](const char* campo, int largura) { return Valor(Numero(m_d.devolucao, campo), kValor, largura); };
        m_rd.Imp(41, 24, v("BASE_ICMS", 15));
        m_rd.Imp(41, 41, v("IMPOSTO_ICMS", 15));
        // The boxes printed as 0,00 are fixed text; no field of the return is read for them.
        m_rd.Imp(41, 72, QStringLiteral("0,00"));
        m_rd.Imp(41, 94, QStringLiteral("0,00"));
        m_rd.Imp(41, 105, v("TOTAL_PRODUTOS", 21));
        m_rd.Imp(43, 24, v("FRETE", 15));
        m_rd.Imp(43, 52, QStringLiteral("0,00"));
        m_rd.Imp(43, 94, QStringLiteral("0,00"));
        m_rd.Imp(43, 105, v("VALOR_TOTAL", 21));
        m_rd.Imp(46, 24, T("RAZAO_SOCIAL_TRANSPORTADORA"));
        m_rd.Imp(46, 91, T("TIPO_FRETE"));
        m_rd.Imp(46, 109, T("UF_TRANSPORTADORA"));
        m_rd.Imp(46, 114, T("CGC_TRANSPORTADORA"));
        m_rd.Imp(48, 24, T("ENDERECO_TRANSPORTADORA"));
        m_rd.Imp(48, 81, T("CIDADE_TRANSPORTADORA"));
        m_rd.Imp(50, 30, T("QUANTIDADE_VOLUMES"));
        m_rd.Imp(50, 46, T("ESPECIE_VOLUMES"));
        m_rd.Imp(50, 102, Valor(Numero(m_d.devolucao, "PESO_BRUTO"), QStringLiteral("#,##0.000"), 9));
        m_rd.Imp(50, 119, Valor(Numero(m_d.devolucao, "PESO_LIQUIDO"), QStringLiteral("#,##0.000"), 9));
        Rodape();
    }

    DevolucaoEmCurso& m_d;
    const LayoutTolvereda& m_l;
    QString m_numero;
    // Starts fresh with the object, so no line count or carried value passes from one return to
    // the next.
    paginador::EstadoPagina m_estado;
};

} // namespace

void ImprimeDevolucaoTolvereda(familia_nota_devolucao::DevolucaoEmCurso& d, const LayoutTolvereda& layout)
{
    DevolucaoTolvereda(d, layout).Imprime();
}

void ImprimeDevolucoesTolvereda(QObject* Owner, TRDprint* RD, const LayoutTolvereda& layout)
{
    familia_nota_devolucao::MembroDevolucao membro;
    // A layout without an IPI rate column has 0 here, and the item query is then left as it is;
    // otherwise it gains the rate and the value together.
    if (layout.aliquotaIpi > 0)
        membro.consultaItens.acrescenta = {{QStringLiteral("ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI"), QStringLiteral("ALIQUOTA_IPI")},
                                           {QStringLiteral("ITEM_SAIDA_PRODUTO.VALOR_IPI"), QStringLiteral("VALOR_IPI")}};
    // The function captures the layout by reference, which holds because it is used only while the
    // call below runs.
    membro.imprime = [&](DevolucaoEmCurso& d) { ImprimeDevolucaoTolvereda(d, layout); };
    familia_nota_devolucao::ImprimeDevolucoes(Owner, *RD, membro);
}

void impressao_nota_devolucao_tolvereda(QObject* Owner, TRDprint* RD)
{
    // The default layout is a temporary that lives until this call returns, long enough for the
    // printing done inside it.
    ImprimeDevolucoesTolvereda(Owner, RD, LayoutTolvereda{});
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_tolvereda);
