/*
 * Prints the selected invoices under the number already stored in NOTA_SAIDA, each in its own job,
 * and records them as printed. ImprimeNotasNumeroGravado walks Q_Imprime_Nota: it opens the job,
 * has the page composed, looks up the series, marks the invoice in a transaction and closes the
 * job. Pagina sends the items through Corpo twice, first to a silent output to count pages and
 * then to the printer, and fills the fixed blocks on the last page. Nota carries the printer,
 * current row and page count through these steps.
 */
#include "layouts/outbound/FormularioNumeroGravado.h"

#include "core/Configuracao.h"
#include "core/RepasseImpressao.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/JobSink.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <memory>

namespace korva::familia_nota_saida {

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kValorResumo = QStringLiteral("#,###,##0.00");

std::unique_ptr<db::Query> Consulta(const QStringList& sql, const char* parametro, double valor)
{
    return ConsultaAberta(sql, parametro, valor);
}

// The billing type's printer port of the invoice; none: the message and the
// silent cancel.
QString PortaDoTipo(const PaginaNumeroGravado& p, db::Query& nota)
{
    const QString especie = Texto(nota, "ESPECIE");
    const QString categoria = Texto(nota, "CATEGORIA_PEDIDO_NOTA");
    // NS with category 99 takes type 4 and NA with category 150 type 5. Other pairs, NS with 150
    // among them, fall to type 3.
    const double tipo = especie == QLatin1String("NS") && categoria == QLatin1String("99")    ? 4
                        : especie == QLatin1String("NA") && categoria == QLatin1String("150") ? 5
                                                                                               : 3;
    // p.programa is spliced in right after SELECT, here and in the other statements, so it must be
    // text that SQL accepts at that place.
    const auto porta = Consulta({QStringLiteral(" SELECT ") + p.programa +
                                     QStringLiteral(" porta_impressora FROM KORVA_VEN.TIPO_FATURAMENTO "),
                                 QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento ")},
                                "tipo_faturamento", tipo);
    if (porta->isEmpty()) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
        ui::Abort();
    }
    return Texto(*porta, "porta_impressora");
}

// What the steps of one invoice share. Apart from the number and the page count it holds
// references only, so it must not outlive the printer or the open query. paginas stays 1 until the
// trial run in Pagina sets it.
struct Nota {
    TRepasseImpressao& f;
    TRDprint& rd;
    db::Query& nota;
    const PaginaNumeroGravado& p;
    QString numero;
    int paginas = 1;
};

void Cabecalho(Nota& n) { blocos_nota::Cabecalho(n.rd, n.nota, n.p.cabecalho, n.numero); }

void Rodape(Nota& n, bool final)
{
    // Serves the pages that continue as well as the last, which alone takes the layout's own label
    // for the total. The amount is the whole invoice's on each of them, not a page subtotal.
    const PaginaNumeroGravado& p = n.p;
    db::Query& nota = n.nota;
    // The label counts toward the width: its 9 characters leave 31 for the name when the width is
    // 40.
    Imprime(n.rd, p.rodapeCliente,
            (QStringLiteral("Cliente: ") + Texto(nota, "NOME_CLIENTE")).left(p.larguraRodapeCliente));
    Imprime(n.rd, p.rodapeValor,
            (final ? p.rotuloValorFinal : QStringLiteral("Valor Total: ")) +
                FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")));
    // The label takes 18 of the 70 characters, which leaves 52 for the place. The cut comes before
    // the special characters are removed, so the printed text can be shorter.
    if (!Nulo(nota, "FILIAL_LOCAL_ENTREGA"))
        Imprime(n.rd, p.rodapeLocal,
                RemoveCaracteresEspeciais(
                    (QStringLiteral("Local de Entrega: ") + Texto(nota, "FILIAL_LOCAL_ENTREGA")).left(70)));
    Imprime(n.rd, p.rodapeNumero, n.numero, {TFonte::expandido});
}

// The paginator on the invoice's job: a page that continues gets its mark
// and foot, the next its header.
class SaidaNota : public paginador::SaidaPaginada {
public:
    explicit SaidaNota(Nota& n) : m_n(n) {}
    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    void Novapagina() override
    {
        // Mark and foot go out before the page break, while their own page is still the current
        // one, and m_pagina rises only after it. Over three pages this method prints the marks of
        // pages 1 and 2; Pagina prints that of page 3.
        Imprime(m_n.rd, m_n.p.folhaContinua, paginador::MarcaFolha(m_pagina, m_n.paginas, true));
        Rodape(m_n, false);
        m_n.rd.Novapagina();
        ++m_pagina;
    }
    // The qualified name is needed to reach the free function, since the bare one would find this
    // method.
    void Cabecalho() override { familia_nota_saida::Cabecalho(m_n); }

private:
    Nota& m_n;
    int m_pagina = 1;
};

// The comparison is exact, dots and spaces included, so a description with a number filled in no
// longer matches and prints as usual.
bool LacreSemNumero(db::Query& item) { return Texto(item, "DESCRICAO") == QLatin1String("NUMERO DO LACRE..........:  ."); }

// The item rows over their pages; answers the row of the last.
int Corpo(Nota& n, db::Query& item, paginador::PaginadorTransporte& corpo, bool imprime)
{
    // Runs twice over the same items, and both runs must take the same rows or the page count in
    // the marks would be wrong. So imprime holds back only LinhaProduto, which writes straight to
    // the printer; the other output goes through the paginator to whichever target it was given.
    const PaginaNumeroGravado& p = n.p;
    corpo.Inicia();
    for (item.first(); !item.eof(); item.next()) {
        // Skipped before the paginator hears of it, so the line takes no row and its total is not
        // passed on.
        if (p.omiteLacreSemNumero && LacreSemNumero(item))
            continue;
        const double total = Numero(item, "TOTAL_ITEM");
        // A body text's lines each take a row of the page, all on one page.
        if (Nulo(item, "CODIGO_PRODUTO") && !Nulo(item, "OBSERVACAO_CORPO")) {
            corpo.LinhaDeTextoInteira(Texto(item, "OBSERVACAO_CORPO"), p.colCorpo, total);
            continue;
        }
        // The paginator hands out the row, so this comes before either kind of line is written.
        // Only LinhaProduto needs r, as corpo.Imp takes just a column.
        const int r = corpo.LinhaComValor(total);
        if (!Nulo(item, "CODIGO_PRODUTO")) {
            if (imprime)
                blocos_nota::LinhaProduto(n.rd, r, item, p.produto, false);
        } else {
            corpo.Imp(p.colTexto, Texto(item, "DESCRICAO").left(40));
            // A text line without a value leaves the total column blank instead of printing a
            // zero.
            if (total > 0)
                corpo.Imp(p.colTotalTexto, Valor(total, kValor, 10));
        }
    }
    corpo.Termina();
    // Read after Termina has closed the body; Pagina puts the NCM line one row below it.
    return corpo.linha();
}

// The text made one line, in the layout's three slices, each not empty on a
// row of its own from linha.
void Fatias(Nota& n, int& linha, const QString& texto)
{
    // With widths of 60, 70 and 70, a text of 100 characters takes two rows, of 60 and 40, and the
    // empty third slice takes none. Characters past the 200th are not printed.
    const QString umaLinha = UmaLinha(texto);
    qsizetype inicio = 0;
    for (int k = 0; k < 3; ++k) {
        // mid gives an empty string once inicio is past the end, so short texts need no length
        // test.
        const QString fatia = umaLinha.mid(inicio, n.p.larguraFatias[k]);
        inicio += n.p.larguraFatias[k];
        if (fatia.isEmpty())
            continue;
        n.rd.Imp(linha, n.p.colFatias[k], fatia);
        // Raised only for a printed slice; the caller's linha thus stays on the next free row from
        // one text to the next.
        ++linha;
    }
}

void Observacoes(Nota& n, double sequencial)
{
    const PaginaNumeroGravado& p = n.p;
    // A layout without a statement of its own uses the common observations. One that has it must
    // supply both texts, each with the SEQUENCIAL_NOTA_SAIDA parameter.
    if (p.observacaoCliente.isEmpty()) {
        AbreObservacoes(n.f, sequencial);
    } else {
        db::Query& obs = *n.f.Q_Observacao;
        obs.close();
        obs.clearSql();
        // Both counts have to be zero or less for the client's statement; one of them above zero
        // is enough to take the order's. The two queries are read as they stand, without being
        // reopened.
        const bool porCliente = Numero(*n.f.Q_VerificaMarchant, "quantidade") <= 0 &&
                                Numero(*n.f.Q_VerificaDistribuicao, "quantidade") <= 0;
        obs.setSql(porCliente ? p.observacaoCliente : p.observacaoPedido);
        obs.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(sequencial);
        obs.open();
    }
    // For such a layout observations print only when the ICMS base differs from the product total.
    // The comparison is exact, with no tolerance for cents.
    if (p.soComDiferenca && Numero(n.nota, "TOTAL_PRODUTOS") == Numero(n.nota, "BASE_ICMS"))
        return;
    int linha = p.linhaObservacoes;
    db::Query& obs = *n.f.Q_Observacao;
    for (obs.first(); !obs.eof(); obs.next())
        Fatias(n, linha, Texto(obs, "OBSERVACAO"));
}

// The order's body note; a failure to read it leaves it out.
void CorpoPedido(Nota& n, double sequencial)
{
    const PaginaNumeroGravado& p = n.p;
    QStringList textos;
    try {
        // The savepoint confines a failed read to this statement, so the session can go on with
        // the rest of the invoice. The texts are gathered here and printed afterwards, so a
        // failure halfway prints none of the note.
        n.f.sessao().savepointCall([&] {
            // Carriage returns are removed before the cut, so they do not use up the
            // larguraCorpoPedido characters. The arg call applies to the second literal alone and
            // leaves p.programa as it is.
            const auto q = Consulta(
                {QStringLiteral("SELECT ") + p.programa +
                 QStringLiteral(" SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%1) OBSERVACAO   FROM "
                                "KORVA_VEN.PEDIDO                                                 , "
                                "KORVA_MAT.NOTA_SAIDA                                         WHERE "
                                "NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND "
                                "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   ")
                     .arg(p.larguraCorpoPedido)},
                "Sequencial_Nota_Saida", sequencial);
            for (q->first(); !q->eof(); q->next())
                textos << Texto(*q, "OBSERVACAO");
        });
    } catch (const std::exception&) {
        return;
    }
    int linha = p.linhaCorpoPedido;
    for (const QString& t : textos)
        Fatias(n, linha, t);
}

// Contract, order note and quotation; answers the row after them.
int Exportacao(Nota& n, double sequencial)
{
    const PaginaNumeroGravado& p = n.p;
    const auto contrato = Consulta({QStringLiteral("SELECT ") + p.programa +
                                        QStringLiteral(" KORVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "),
                                    QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N"),
                                    QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")},
                                   "seq_nota_saida", sequencial);
    if (!contrato->isEmpty() && !Nulo(*contrato, "Numero_Contrato"))
        Imprime(n.rd, p.contrato, Texto(*contrato, "Numero_Contrato"));
    const auto obs = Consulta({QStringLiteral(" select ") + p.programa +
                                   QStringLiteral(" REPLACE(observacao_nota,CHR(13),'') observacao from korva_ven.pedido "),
                               QStringLiteral("  where sequencial_pedido = :sequencial ")},
                              "sequencial", Numero(n.nota, "SEQUENCIAL_PEDIDO"));
    if (!obs->isEmpty()) {
        const QString texto = Texto(*obs, "observacao");
        // Slices of 73 characters on consecutive rows. A note of 146 fills two; one of 147 opens a
        // third if fatiasNotaPedido allows it. The first row is written even when the note is
        // empty.
        for (int k = 0; k < p.fatiasNotaPedido; ++k)
            if (k == 0 || texto.size() > 73 * k)
                n.rd.Imp(p.linhaNotaPedido + k, 2, texto.mid(73 * k, 73));
    }
    const auto cotacao = Consulta(
        {QStringLiteral("           SELECT ") + p.programa + u' ',
         // A currency without a description still gives its label.
         QStringLiteral("                  concat('COTACAO ', m.descricao, ' R$') desc_cotacao,   "),
         QStringLiteral("                                   C.valor_taxa_cambio valor_cotacao   "),
         QStringLiteral("                              FROM korva_ven.container_produto CP,     "),
         QStringLiteral("                                   korva_ven.invoice I,                "),
         QStringLiteral("                                   korva_ven.container C,               "),
         QStringLiteral("                                   korva_ven.ordem_venda O,             "),
         QStringLiteral("                                   korva_fin.indice m                   "),
         QStringLiteral("                             WHERE CP.id_container       = C.id_container  "),
         QStringLiteral("                               AND I.id_invoice          = C.id_invoice    "),
         QStringLiteral("                               AND i.id_ordem_venda      = O.id_ordem_venda "),
         QStringLiteral("                               AND o.codigo_moeda        = m.codigo_indice   "),
         QStringLiteral("                               AND C.sequencial_pedido   = :sequencial_pedido "),
         // The first row: one that stays the same from print to print.
         QStringLiteral("                             ORDER BY CP.id_container_produto ")},
        "sequencial_pedido", Numero(n.nota, "SEQUENCIAL_PEDIDO"));
    // Without a container for this order the field stays blank.
    if (!cotacao->isEmpty())
        Imprime(n.rd, p.cotacao,
                Texto(*cotacao, "desc_cotacao") + FormatFloat(QStringLiteral("###,###,##0.000"),
                                                              Numero(*cotacao, "valor_cotacao")));
    // Fixed by the layout, whatever number of rows the order note took.
    return p.linhaAposExportacao;
}

// The ICMS summary when the base is not reduced; answers its last row (the
// title's when none prints).
int Resumo(Nota& n, double sequencial)
{
    const PaginaNumeroGravado& p = n.p;
    int linha = p.tituloResumo.linha;
    // Nothing prints with any other percentage, but the title's row is still answered because the
    // block that follows counts from it.
    if (Numero(*n.f.Q_Parametros, "PERCENTUAL_BASE") != 0)
        return linha;
    Imprime(n.rd, p.tituloResumo,
            QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    db::Query& resumo = *n.f.Q_Resumo;
    resumo.close();
    resumo.paramByName(QStringLiteral("Sequencial_nota_saida")).setAsFloat(sequencial);
    resumo.open();
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        // Raised before printing, so the first record falls under the title and the final value is
        // the last row used: a title on 40 and three records answer 43.
        ++linha;
        const std::array<QString, 5> textos = {
            PreencheEsquerda(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7),
            PreencheEsquerda(FormatFloat(kValorResumo, Numero(resumo, "BASE_CALCULO")), 12),
            PreencheDireita(Texto(resumo, "OBSERVACAO"), 22),
            PreencheEsquerda(FormatFloat(kValorResumo, Numero(resumo, "IMPOSTO_DEBITADO")), 12),
            FormatFloat(QStringLiteral("##0.00"), Numero(resumo, "ALIQUOTA"))};
        for (int k = 0; k < 5; ++k)
            n.rd.Imp(linha, p.colResumo[k], textos[k]);
    }
    resumo.close();
    return linha;
}

// The reference-price lines of the items priced below the tax table, from
// the row after the summary's last (at least the layout's title row).
void Pauta(Nota& n, db::Query& item, int ultimaResumo)
{
    const PaginaNumeroGravado& p = n.p;
    // With linhaPauta 45, a summary ending on 43 leaves the title on 45, while one ending on 47
    // pushes it to 48.
    const int titulo = std::max(p.linhaPauta, ultimaResumo + 1);
    const int limite = n.paginas > 1 ? p.limitePautaPaginas : p.limitePauta;
    const double precos = TabelaPauta(n.f, p.programa);
    db::Query& reducao = *n.f.Q_VerificaReducao;
    // The prices are gathered once, before the loop. The loop rewinds item itself, so it does not
    // matter where this call leaves the cursor.
    const std::map<double, double> precoPauta = PrecosPauta(*n.f.Q_VerificaPauta, item, precos);
    int linha = titulo;
    for (item.first(); !item.eof(); item.next()) {
        // linha is the last row used, so the limit row can still be filled but not passed. When
        // the title's own row has reached the limit, nothing prints at all.
        if (linha >= limite)
            break;
        reducao.close();
        reducao.paramByName(QStringLiteral("Sequencial_Produto")).setAsFloat(Numero(item, "Sequencial_Produto"));
        reducao.paramByName(QStringLiteral("Sequencial_Pedido")).setAsFloat(Numero(n.nota, "SEQUENCIAL_PEDIDO"));
        reducao.open();
        const auto achado = precoPauta.find(Numero(item, "Sequencial_Produto"));
        // A product without a reference price gets no line, nor does one sold at or above it; an
        // equal price counts as not below.
        if (achado == precoPauta.end() || achado->second <= Numero(item, "VALOR_UNITARIO"))
            continue;
        ++linha;
        // Example: 100 kg at a reference price of 12 against an item total of 1000 gives a
        // difference of 200. A reduction of 40 percent leaves a base of 120, and a rate of 12
        // percent makes the ICMS 14.40.
        const double diferenca = Numero(item, "PESO_LIQUIDO") * achado->second - Numero(item, "TOTAL_ITEM");
        // Both values must be present for the rule to count. Otherwise the two rates are zero: the
        // base is the whole difference and the ICMS prints as zero.
        const bool regra = !reducao.isEmpty() && !Nulo(reducao, "reducao") && !Nulo(reducao, "aliquota");
        const double taxaReducao = regra ? Numero(reducao, "reducao") / 100 : 0;
        const double taxa = regra ? Numero(reducao, "aliquota") / 100 : 0;
        const double base = diferenca - diferenca * taxaReducao;
        // The title waits for the first qualifying item, so an invoice without one shows no empty
        // heading.
        if (linha == titulo + 1)
            n.rd.Imp(titulo, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
        n.rd.Imp(linha, 16, PreencheEsquerda(Texto(item, "CODIGO_PRODUTO"), 7));
        n.rd.Imp(linha, 28, PreencheEsquerda(FormatFloat(kValorResumo, base), 12));
        n.rd.Imp(linha, 35, PreencheEsquerda(FormatFloat(kValorResumo, base * taxa), 12));
    }
    reducao.close();
}

// ZelmurCP's "NS" of category 99: the firm's new registration and address,
// installation values, on the three rows after linha.
void LinhasNs99(Nota& n, int linha)
{
    const char* chaves[] = {"zelmurcp/ns99_inscricao", "zelmurcp/ns99_endereco", "zelmurcp/ns99_cidade"};
    for (const char* chave : chaves) {
        // Raised even when the value is unset, so a missing one leaves its row blank and the
        // others keep their places.
        ++linha;
        const QString texto = LeConfiguracao(QString::fromLatin1(chave)).toString();
        if (!texto.isEmpty())
            n.rd.Imp(linha, 2, texto);
    }
}

// "Data Vencimento: " and the due dates of the invoice's titles.
void Vencimentos(Nota& n, double sequencial)
{
    const PaginaNumeroGravado& p = n.p;
    // Row 0 means that the layout has no such field, so the query is not run.
    if (p.vencimentos.linha == 0)
        return;
    // max(num) counts the rows before the grouping, in the order of the dates.
    db::Query q;
    q.setSql(QStringList{
        QStringLiteral("SELECT ") + p.programa + QStringLiteral(" t.Data_Vencimento, max(t.num) num"),
        QStringLiteral("  FROM (SELECT tr.Data_Vencimento, ROW_NUMBER() OVER (ORDER BY tr.Data_Vencimento) num"),
        QStringLiteral("          FROM korva_fin.relacionamento_titulo_receber rtr"),
        QStringLiteral("          LEFT JOIN KORVA_MAT.nota_saida ns ON ns.SEQUENCIAL_NOTA_SAIDA = rtr.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("          LEFT JOIN korva_fin.titulo_receber tr"),
        QStringLiteral("                 ON tr.sequencial_titulo_receber = rtr.sequencial_titulo_receber"),
        QStringLiteral("         WHERE ns.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("           AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) t"),
        QStringLiteral(" GROUP BY t.Data_Vencimento"),
        QStringLiteral(" ORDER BY t.Data_Vencimento")});
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Numero(n.nota, "CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    q.open();
    q.first();
    QString texto = QStringLiteral("Data Vencimento: ");
    if (!q.isEmpty() && Numero(q, "num") <= 1)
        texto += Texto(q, "Data_Vencimento");
    else
        for (q.first(); !q.eof(); q.next())
            texto += QStringLiteral(" / ") + Texto(q, "Data_Vencimento");
    // An invoice without titles prints the label alone. The label takes 17 of the 60 characters,
    // which leaves 43 for the dates, and the cut may fall inside one.
    Imprime(n.rd, p.vencimentos, texto.left(60));
}

void Classificacoes(Nota& n, db::Query& ncm, int linha)
{
    int k = 0;
    // At most eight entries, four to a row: k from 0 to 3 stays on linha and 4 to 7 goes to the
    // next, so k = 5 lands on the second row at colNcm[1]. Further records are dropped.
    for (ncm.first(); !ncm.eof() && k < 8; ncm.next(), ++k)
        n.rd.Imp(linha + k / 4, n.p.colNcm[k % 4],
                 Texto(ncm, "Codigo_Classificacao") + u'-' + Texto(ncm, "Classificacao_Fiscal"));
}

// Composes one invoice from header to final foot. Pages change only during the second run of the
// items, so the blocks printed after it land on the last page.
void Pagina(Nota& n)
{
    TRepasseImpressao& f = n.f;
    const PaginaNumeroGravado& p = n.p;
    db::Query& nota = n.nota;
    const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    Cabecalho(n);
    if (Numero(*f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        Imprime(n.rd, p.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"));
    NotaEmCurso emCurso{f, n.rd, nota, n.numero, false};
    // Read twice, for the NCM line under the items and for the grid at the end, so it stays alive
    // through the page and each reader rewinds it.
    const auto ncm = ConsultaClassificacoes(emCurso, p.programa);

    AbreItensFrigorifico(f, sequencial);
    db::Query& item = *f.Q_Item_Nota;
    // The pages the items take, for the page marks of every page.
    {
        // The trial uses the same p.corpo and the same records as the real run. Its count must be
        // in n.paginas before SaidaNota prints the first mark.
        paginador::SaidaMuda muda;
        paginador::PaginadorTransporte ensaio(p.corpo, muda);
        Corpo(n, item, ensaio, false);
        n.paginas = ensaio.paginas();
    }
    SaidaNota saida(n);
    paginador::PaginadorTransporte corpo(p.corpo, saida);
    int linha = Corpo(n, item, corpo, true);
    QString tipoFrete;
    if (!item.isEmpty()) {
        // The run over the items leaves the cursor past the end, so it is moved back to read the
        // last one's freight type for FreteZerado. Without items the type stays empty.
        item.last();
        tipoFrete = Texto(item, "TIPO_FRETE");
    }

    QStringList codigos;
    for (ncm->first(); !ncm->eof(); ncm->next())
        codigos << Texto(*ncm, "Classificacao_Fiscal");
    // Printed even when there is no classification, and then it shows only the label.
    n.rd.Imp(linha + 1, p.colNcmTexto, QStringLiteral("NCM: ") + codigos.join(QStringLiteral(" / ")));

    Observacoes(n, sequencial);
    CorpoPedido(n, sequencial);
    if (n.paginas > 1)
        Imprime(n.rd, p.autorizada, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));

    const bool freteZerado = FreteZerado(f, sequencial, tipoFrete);
    if (!Nulo(nota, "OBSERVACOES"))
        Imprime(n.rd, p.observacoes, Texto(nota, "OBSERVACOES"));
    blocos_nota::Totais(n.rd, nota, p.totais, freteZerado);
    // p is const and serves the other invoices too, so the Marca position is cleared on a copy.
    // Any one of the four conditions below is enough to clear it.
    blocos_nota::BlocoTransporte transporte = p.transporte;
    const QString especie = Texto(nota, "ESPECIE");
    const double categoria = Numero(nota, "CATEGORIA_PEDIDO_NOTA");
    if (especie == QLatin1String("NS") || especie == QLatin1String("NA") || categoria == 99 || categoria == 150)
        transporte.campos[blocos_nota::BlocoTransporte::Marca] = {};
    blocos_nota::Transporte(n.rd, nota, transporte);

    // An empty state selects the export block, which takes the place of the summary, the reference
    // prices and the due dates together.
    if (Texto(nota, "UF_CLIENTE").isEmpty()) {
        linha = Exportacao(n, sequencial);
    } else {
        const int resumo = Resumo(n, sequencial);
        // The three configured rows replace the reference prices for this kind of invoice. Both
        // start from the row that Resumo answered.
        if (p.linhasNs99 && especie == QLatin1String("NS") && categoria == 99)
            LinhasNs99(n, resumo);
        else
            Pauta(n, item, resumo);
        Vencimentos(n, sequencial);
        linha = p.linhaAposNacional;
    }
    // A fixed row set by the layout overrides the one from either branch. It also moves the
    // classifications, which start one row below unless linhaNcm is set.
    if (p.folhaFinal.linha > 0)
        linha = p.folhaFinal.linha;
    if (n.paginas > 1)
        n.rd.Imp(linha, p.folhaFinal.coluna, paginador::MarcaFolha(n.paginas, n.paginas, false));
    Classificacoes(n, *ncm, p.linhaNcm > 0 ? p.linhaNcm : linha + 1);
    Rodape(n, true);
}

// The company's series from the sales parameters; none: the message and
// the silent cancel.
QString Serie(const PaginaNumeroGravado& p, double empresa)
{
    const auto q = Consulta({QStringLiteral("select ") + p.programa +
                                 QStringLiteral(" controla_numeracao_nota, serie from korva_ven.parametros "),
                             QStringLiteral(" where codigo_empresa = :empresa ")},
                            "empresa", empresa);
    // Tested before the missing series, so a company with numbering control 0 gets series 1 even
    // when its own field is null. A company without a parameters row does not qualify and goes on
    // to the message.
    if (p.serieUmSemControle && !q->isEmpty() && Numero(*q, "controla_numeracao_nota") == 0)
        return QStringLiteral("1");
    if (q->isEmpty() || Nulo(*q, "serie")) {
        ui::Dialogs::instance().warning(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de "
                                                       "Vendas, na aba Faturamento, para a empresa ") +
                                        FloatToStr(empresa) + u'.');
        ui::Abort();
    }
    return Texto(*q, "serie");
}

// Printed with the series; a number another printed invoice of that series
// holds is refused by the routine.
void MarcaImpressa(TRepasseImpressao& f, const QString& serie)
{
    db::Session& sessao = f.sessao();
    db::Query& nota = *f.Q_Imprime_Nota;
    db::Query marca;
    // The routine is called through a SELECT, so it runs when the query is opened; its result is
    // not read.
    marca.setSql(QStringList{QStringLiteral("SELECT korva_mat.pkg_nota_saida__marca_impressa("),
                             QStringLiteral("  :sequencial_nota_saida, :sequencial_pedido, :serie)")});
    marca.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"));
    marca.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Numero(nota, "SEQUENCIAL_PEDIDO"));
    marca.paramByName(QStringLiteral("serie")).setAsString(serie);
    // One transaction per invoice: the mark is committed at once, and a failure in a later invoice
    // does not undo it. If open throws, the commit is not reached.
    sessao.startTransaction();
    marca.open();
    marca.close();
    sessao.commit();
}

} // namespace

// Both rows use the same five columns. With rows 60 and 63, the second value of each falls at
// 60,44 and 63,44.
blocos_nota::BlocoTotais TotaisNasLinhas(int linha1, int linha2)
{
    blocos_nota::BlocoTotais b;
    const std::array<int, 5> colunas = {12, 44, 80, 110, 138};
    for (int k = 0; k < 5; ++k) {
        b.linha1[k] = {linha1, colunas[k]};
        b.linha2[k] = {linha2, colunas[k]};
    }
    return b;
}

void ImprimeNotasNumeroGravado(TRepasseImpressao& f, const PaginaNumeroGravado& p)
{
    db::Session& sessao = f.sessao();
    TRDprint& rd = *f.RDprint;
    // Set once, because all the jobs of the run share this printer; only the port can change from
    // one invoice to the next.
    rd.TamanhoQteLinhas = p.linhas;
    rd.TamanhoQteColunas = p.colunas;
    rd.TamanhoQteLPP = p.lpp;
    rd.FonteTamanhoPadrao = p.fonte;
    // The print manager is turned off when each invoice picks its own port, which is then set just
    // before its job opens.
    rd.UsaGerenciadorImpr = !p.portaPorTipo;
    if (p.preview)
        rd.OpcoesPreview.Preview = true;
    // The form's fields run past its declared width.
    rd.AceitaTextoLargo = true;
    db::Query& nota = *f.Q_Imprime_Nota;
    if (p.dialogo) {
        int copias = 1;
        // A refusal returns before any query is opened or invoice marked. The number of copies
        // accepted holds for every job of the run.
        if (!ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias))
            return;
        rd.NumerodeCopias = copias;
    }
    ComGuarda(sessao, rd, [&] {
        // A job per invoice, sent as one: a file chosen keeps them all. The
        // invoices are marked as they are composed, so what was kept goes
        // out even when a later one fails.
        print::JobSink::Lote lote;
        try {
            AbreNotasSelecionadas(f);
            while (!nota.eof()) {
                if (p.portaPorTipo)
                    rd.PortaComunicacao = PortaDoTipo(p, nota);
                rd.Abrir();
                // A refused set-up sends nothing: that invoice is not marked.
                if (p.setupAposAbrir && !rd.Setup()) {
                    rd.Descartar();
                    // The cursor must advance before the continue, or the loop would come back to
                    // the same invoice without end.
                    nota.next();
                    continue;
                }
                VerificaImpressora(rd);
                // A field of the form, overwritten on each pass, so it holds the number of the
                // invoice being printed.
                f.numero_nota_inicial = Numero(nota, "NOTA_SAIDA");
                Nota n{f, rd, nota, p, FormatFloat(QStringLiteral("000000"), f.numero_nota_inicial)};
                // A layout's own page replaces Pagina entirely, while the series and the mark are
                // still handled here.
                if (p.paginaPropria)
                    p.paginaPropria(f, rd, nota, n.numero);
                else
                    Pagina(n);
                // A preview shows the pages after this: the layouts that reach
                // paper only through it mark the invoice as they compose it.
                const QString serie = Serie(p, Numero(nota, "CODIGO_EMPRESA"));
                if (!p.soNaoImpressa || Texto(nota, "SITUACAO") != QLatin1String("I"))
                    MarcaImpressa(f, serie);
                // From here on the row is the next invoice's, so nothing that reads nota for this
                // one may come later. Fechar needs only what was already composed.
                nota.next();
                rd.Fechar();
            }
            nota.close();
        } catch (...) {
            // The error is held while the batch is concluded and then passed on to ComGuarda
            // unchanged. The normal conclui stands outside the try, so an error thrown by it does
            // not lead here and conclude the batch twice.
            const std::exception_ptr erro = std::current_exception();
            lote.conclui();
            std::rethrow_exception(erro);
        }
        lote.conclui();
    });
}

} // namespace korva::familia_nota_saida
