/*
 * Lays out an invoice's products and services in two areas of the same form, breaking pages when
 * either has more to print. ImprimeAreas builds a Rodada, whose Executa loop prints at most one
 * product per turn and then lets ImprimePaginaNota fill the service block and break the page.
 * Rows, counters and running totals are kept in one Estado, which is returned at the end. Output
 * goes through Saida and positions come from Constantes, so the algorithm itself runs no query.
 */
#include "layouts/manual/DuasAreas.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "print/Acentos.h"
#include "print/PrintFormat.h"

#include <algorithm>
#include <cmath>

namespace korva::duas_areas {

namespace {

// Applied before cutting, so the piece widths count the characters that will really be printed.
QString Plana(const QString& descricao) { return UmaLinha(RemoveCaracteresEspeciais(descricao)); }

} // namespace

// The first piece may have its own width; 0 means the common one. With 30 for the first and 40
// after it, 100 characters give pieces of 30, 40 and 30, if pedacosDescricao allows three. Text
// beyond that number of pieces is dropped, and an empty text gives no piece.
QStringList Pedacos(const Constantes& c, const QString& texto)
{
    const int primeiro = c.larguraPrimeiroPedaco > 0 ? c.larguraPrimeiroPedaco : c.larguraDescricao;
    QStringList pedacos;
    for (qsizetype inicio = 0; pedacos.size() < c.pedacosDescricao && inicio < texto.size();) {
        const int largura = pedacos.isEmpty() ? primeiro : c.larguraDescricao;
        pedacos << texto.mid(inicio, largura);
        inicio += largura;
    }
    return pedacos;
}

namespace {

// One run over one invoice. m_p and m_s are the next product and service to finish; they move
// forward only once that entry is completely printed, or passed over as a discount.
class Rodada {
public:
    Rodada(const Constantes& c, const std::vector<Item>& produtos, const std::vector<Item>& servicos, Saida& saida)
        : m_c(c), m_produtos(produtos), m_servicos(servicos), m_saida(saida)
    {
    }

    Estado Executa(double numero)
    {
        m_e.NumeroFormulario = numero;
        m_e.LinhaAtual = m_c.linhaProdutos;
        m_e.LinhaServico = m_c.linhaServicos;
        Estimativas();
        // A turn may print no product, when ProdutoEntra holds the last one back; the call to
        // ImprimePaginaNota then has to move the services on.
        while (ProdutosSobrando() || ServicosSobrando()) {
            if (ProdutoEntra())
                ImprimeProduto();
            ImprimePaginaNota();
        }
        return m_e;
    }

private:
    bool ProdutosSobrando() const { return m_p < m_produtos.size(); }
    bool ServicosSobrando() const { return m_s < m_servicos.size(); }

    void Estimativas()
    {
        // Kept as a double so that ceil works on a real quotient: 100 characters over 40 give 2.5
        // and so 3, where an integer division would give 2.
        const double largura = m_c.larguraEstimativa;
        for (const Item& i : m_produtos) {
            m_e.ProdutosRestantes += 1;
            if (i.descricao.size() > m_c.larguraEstimativa)
                m_e.ProdutosRestantes += std::min<double>(std::ceil(i.descricao.size() / largura), m_c.maximoEstimativa);
        }
        for (const Item& i : m_servicos) {
            m_e.ServicosRestantes += 1;
            if (i.descricao.size() > m_c.larguraEstimativa)
                m_e.ProdutosRestantes += std::ceil(i.descricao.size() / largura);
        }
    }

    // The last product waits for the services while many passes are left;
    // but when the service block cannot start either (too few product lines
    // on the page), the product prints, so that every turn prints something.
    bool ProdutoEntra() const
    {
        if (!ProdutosSobrando())
            return false;
        // With 1 product pass left, 5 service passes, servicosRetidos 3 and 10 lines on a page
        // whose minimoProdutos is 8, the product waits. The last test is the reverse of the one
        // that opens the service block in ImprimePaginaNota, so one of the two can go ahead.
        return m_e.ProdutosRestantes > 1 || m_e.ServicosRestantes <= m_c.servicosRetidos ||
               m_e.ItensNaPagina < m_c.minimoProdutos;
    }

    void ImprimeProduto()
    {
        const Item& i = m_produtos[m_p];
        // Added before the description is printed, because a break between its pieces prints this
        // total as carried.
        m_e.ValorTransportado += i.valor;
        // A discount counts in the total and uses up a row in both cases, but it is printed here
        // only when the invoice has no services.
        if (i.desconto) {
            if (m_servicos.empty())
                m_saida.Desconto(false, int(m_p), m_e.LinhaAtual);
            ++m_p;
            m_e.LinhaAtual += 1;
            m_e.ProdutosRestantes -= 1;
            return;
        }
        m_saida.Produto(int(m_p), m_e.LinhaAtual);
        m_e.ItensNaPagina += 1;
        const QStringList pedacos = Pedacos(m_c, Plana(i.descricao));
        for (qsizetype k = 0; k < pedacos.size(); ++k) {
            if (k > 0) {
                // The row moves before the page check, which may start a new form and reset it;
                // the piece then prints on the row that results.
                m_e.LinhaAtual += 1;
                m_e.ItensNaPagina += 1;
                ImprimePaginaNota();
            }
            Descricao(m_e.LinhaAtual, m_c.colunaDescricao, pedacos[k]);
        }
        // Advanced last: while the pieces are printing the product still counts as left, so a
        // break in the middle sees that the invoice goes on.
        ++m_p;
        m_e.LinhaAtual += 1;
        m_e.ProdutosRestantes -= 1;
    }

    void ImprimePaginaNota()
    {
        // Services are printed when the products are finished or the page holds enough product
        // lines; until then the page simply goes on. After the block, anything left in either area
        // forces a new form.
        if (!ProdutosSobrando() || m_e.ItensNaPagina >= m_c.minimoProdutos) {
            BlocoServicos();
            m_e.LinhaServico = m_saida.FimDoBloco(m_e.LinhaServico);
            const bool resta = ProdutosSobrando() || ServicosSobrando() || !m_e.DescricaoServicoPendente.isEmpty();
            m_e.TransportePendente = resta ? QStringLiteral("S") : QStringLiteral("N");
        }
        if (m_e.TransportePendente == QLatin1String("S"))
            QuebraPagina();
    }

    // One pass a service line: a new service's fields and first piece, a
    // second piece when the block has room, the withheld tax once the
    // service is done. The last pass waits while products are left.
    void BlocoServicos()
    {
        m_e.ServicosNoBloco = 0;
        while (ServicosSobrando() && m_e.ServicosNoBloco < m_c.linhasBloco &&
               !(ProdutosSobrando() && m_e.ServicosRestantes == 1)) {
            const Item& i = m_servicos[m_s];
            m_e.ServicosNoBloco += 1;
            if (i.desconto) {
                m_saida.Desconto(true, int(m_s), m_e.LinhaServico + 1);
                ++m_s;
                m_e.LinhaServico += 1;
                m_e.ServicosRestantes -= 1;
                continue;
            }
            // A non-empty text means a service begun in an earlier pass, possibly on another form,
            // so its fields and value are not repeated. With larguraServico 50, a description of
            // 120 prints 50 and 50 in one pass and 20 in the next.
            QString& pendente = m_e.DescricaoServicoPendente;
            if (pendente.isEmpty()) {
                m_e.ValorTransportadoServicos += i.valor;
                m_saida.Servico(int(m_s), m_e.LinhaServico);
                pendente = Plana(i.descricao);
            }
            PedacoServico(pendente.left(m_c.larguraServico));
            pendente.remove(0, m_c.larguraServico);
            // A single character left goes with the next pass.
            if (pendente.size() >= 2) {
                // The block is full: the rest stays pending and m_s stays on this service, so the
                // next block resumes the same description.
                if (m_e.ServicosNoBloco == m_c.linhasBloco)
                    return;
                m_e.LinhaServico += 1;
                m_e.ServicosNoBloco += 1;
                const QString segundo = pendente.left(m_c.larguraServico);
                PedacoServico(m_c.segundoSemAcentos ? RemoveAcentos(segundo) : segundo);
                pendente.remove(0, m_c.larguraServico);
            }
            if (pendente.isEmpty()) {
                if (i.irrf > 0)
                    ImpostoRetido(i);
                ++m_s;
            }
            m_e.LinhaServico += 1;
            m_e.ServicosRestantes -= 1;
        }
    }

    // Prints the tax accumulated so far, not this service's share. At 2%, services of 1000 and 500
    // print 20.00 and then 30.00.
    void ImpostoRetido(const Item& i)
    {
        m_e.LinhaServico += 1;
        m_e.ImpostoRendaRetido += i.irrf / 100 * i.valor;
        const QString taxa =
            m_c.taxaNoImposto ? FormatFloat(QStringLiteral("#0"), i.irrf) + QStringLiteral("% : ") : QString();
        m_saida.ImpF(m_e.LinhaServico, m_c.colunaImposto,
                     QStringLiteral("Imposto de Renda Retido na Fonte ") + taxa +
                         FormatFloat(QStringLiteral("###,###,##0.00"), m_e.ImpostoRendaRetido),
                     m_c.fonteImposto);
    }

    // Padding comes after the accents are removed, so the final text has at least larguraPedaco
    // characters; longer text is not cut. A default font falls back to fonteDescricao, and if that
    // is default too the text goes out through Imp with no font.
    void Descricao(int linha, int coluna, QString texto, TFontes fonte = {})
    {
        if (m_c.pedacosSemAcentos)
            texto = RemoveAcentos(texto);
        if (m_c.larguraPedaco > 0)
            texto = texto.leftJustified(m_c.larguraPedaco);
        if (fonte == TFontes{})
            fonte = m_c.fonteDescricao;
        if (fonte == TFontes{})
            m_saida.Imp(linha, coluna, texto);
        else
            m_saida.ImpF(linha, coluna, texto, fonte);
    }

    void PedacoServico(const QString& texto) { Descricao(m_e.LinhaServico, m_c.colunaServico, texto, m_c.fonteServico); }

    void QuebraPagina()
    {
        const QString transportar = QStringLiteral("A TRANSPORTAR....    ");
        const QString mascaraTransportar = QStringLiteral("##,###,##0.00");
        // The totals are never reset between forms, so a carried line shows the sum since the
        // invoice began. An area with nothing to carry prints no such line, here or on the next
        // form.
        if (m_e.ValorTransportado > 0)
            m_saida.Imp(m_e.LinhaAtual, m_c.colunaTransportar, transportar + FormatFloat(mascaraTransportar, m_e.ValorTransportado));
        if (m_e.ValorTransportadoServicos > 0)
            m_saida.Imp(m_e.LinhaServico, m_c.colunaTransportar,
                        transportar + FormatFloat(mascaraTransportar, m_e.ValorTransportadoServicos));
        for (const paginador::Marca& m : m_c.anulacao)
            m_saida.Imp(m.linha, m.coluna, m.texto);
        // The service stars are left out for an invoice without services, whose service area was
        // never used.
        if (!m_servicos.empty())
            for (const paginador::Marca& m : m_c.anulacaoServicos)
                m_saida.Imp(m.linha, m.coluna, m.texto);
        const QString numero = m_c.numeroUltimosSeis ? familia_nota_avulsa::UltimosSeis(m_e.NumeroFormulario)
                                                     : FormatFloat(QStringLiteral("000000"), m_e.NumeroFormulario);
        m_saida.ImpF(m_c.numero.linha, m_c.numero.coluna, numero, m_c.fonteNumero);
        m_saida.Novapagina();
        m_e.paginas += 1;
        // Both areas go back to their starting rows before the carried lines are placed, since
        // those may push them down by one.
        m_e.LinhaAtual = m_c.linhaContinuada;
        m_e.LinhaServico = m_c.linhaServicos;
        m_e.TransportePendente = QStringLiteral("N");
        const QString transporte = QStringLiteral("DE TRANSPORTE ..... ");
        const QString mascaraTransporte = QStringLiteral("###,###,##0.00");
        if (m_e.ValorTransportado > 0) {
            m_saida.Imp(m_c.transporteProdutos.linha, m_c.transporteProdutos.coluna,
                        transporte + FormatFloat(mascaraTransporte, m_e.ValorTransportado));
            // The carried line counts as one line of the new page. With linhaContinuada 20 the
            // products resume at row 21 with one line already used.
            m_e.ItensNaPagina = 1;
            m_e.LinhaAtual = m_c.linhaContinuada + 1;
        }
        if (m_e.ValorTransportadoServicos > 0) {
            m_saida.Imp(m_c.transporteServicos.linha, m_c.transporteServicos.coluna,
                        transporte + FormatFloat(mascaraTransporte, m_e.ValorTransportadoServicos));
            m_e.LinhaServico = m_c.linhaServicos + 1;
        }
    }

    // The constants, both lists and the output belong to the caller of ImprimeAreas and must live
    // through the call; Estado is the one part that is copied out.
    const Constantes& m_c;
    const std::vector<Item>& m_produtos;
    const std::vector<Item>& m_servicos;
    Saida& m_saida;
    Estado m_e;
    std::size_t m_p = 0;
    std::size_t m_s = 0;
};

} // namespace

Estado ImprimeAreas(const Constantes& c, double numeroFormulario, const std::vector<Item>& produtos,
                    const std::vector<Item>& servicos, Saida& saida)
{
    return Rodada(c, produtos, servicos, saida).Executa(numeroFormulario);
}

} // namespace korva::duas_areas
