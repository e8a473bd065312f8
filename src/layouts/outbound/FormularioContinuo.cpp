/*
 * Prints selected meatpacking invoices on continuous forms, each as its own job that may run over
 * several pages. RepassaPlantas first decides whether another layout takes the selection;
 * otherwise ImprimeCadaNota runs ImprimeNota per invoice, from numbering by NumeraNota to marking
 * by MarcaNota. A NotaEmCurso carries the query, printer and number through the blocks. Corpo
 * feeds items, observations and freight to the paginator, which reaches the printer through
 * SaidaNota. The totals and later blocks print on the page Corpo leaves open, so they must follow
 * it.
 */
#include "layouts/outbound/FormularioContinuo.h"

#include "core/RepasseImpressao.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Caxeru.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Suvedo.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"

#include <algorithm>
#include <optional>

namespace korva::familia_nota_saida {

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// ImprimeNota calls this for the first page and SaidaNota for the later ones, so a field added
// here appears on every page.
void Cabecalho(NotaEmCurso& n, const PaginaContinua& p)
{
    ImprimeCabecalho(n, p.base);
    Imprime(n.rd, p.numeroCanhoto, n.numero, {TFonte::expandido});
}

// The paginator prints on the invoice's job; a new page gets the header.
class SaidaNota : public paginador::SaidaPaginada {
public:
    SaidaNota(NotaEmCurso& n, const PaginaContinua& p) : m_n(n), m_p(p) {}
    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    void Novapagina() override { m_n.rd.Novapagina(); }
    // The qualification is needed: a bare Cabecalho would find this member, which takes no
    // arguments, instead of the free function.
    void Cabecalho() override { familia_nota_saida::Cabecalho(m_n, m_p); }

private:
    // Both are references, so this object must not outlive the invoice or the page description;
    // Corpo keeps it as a local beside the paginator that uses it.
    NotaEmCurso& m_n;
    const PaginaContinua& m_p;
};

// The amount in words, upper-cased, in slices of 80 one row each; the
// form's extenso is consumed by the print.
void Extenso(NotaEmCurso& n, const PaginaContinua& p)
{
    TRepasseImpressao& f = n.f;
    f.Extenso1.Value = Numero(n.nota, "VALOR_TOTAL");
    f.extenso = f.Extenso1.Text().toUpper();
    int linha = p.linhaExtenso;
    while (!f.extenso.trimmed().isEmpty()) {
        // The row advances before printing, so linhaExtenso itself stays free. A text of 170
        // characters fills three rows below it with 80, 80 and 10 characters.
        ++linha;
        n.rd.Imp(linha, p.colExtenso, RemoveCaracteresEspeciais(f.extenso.left(80)));
        // Removing the printed slice is what ends the loop; a remainder of blanks only ends it
        // too, without using a row.
        f.extenso.remove(0, 80);
    }
}

void LinhaFrete(NotaEmCurso& n, const PaginaContinua& p, paginador::PaginadorTransporte& corpo, bool ms,
                double aliquota)
{
    const double frete = Numero(n.nota, "FRETE");
    // The freight row is opened without an amount, unlike the item rows, which hand their total to
    // the paginator.
    corpo.ProximaLinha();
    if (!ms) {
        corpo.Imp(p.colFrete,
                  QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                      FormatFloat(QStringLiteral("#,###,##0.00"), frete));
        return;
    }
    corpo.Imp(11, QStringLiteral("Base Cálculo FRETE:"));
    corpo.Imp(30, Valor(frete, QStringLiteral("#,###,##0.00"), 9));
    corpo.Imp(42, QStringLiteral("Valor ICMS Frete:"));
    // The rate is a percentage: a freight of 1000 at 12 gives 120.00.
    corpo.Imp(58, Valor(frete * aliquota / 100, QStringLiteral("##,##0.00"), 9));
    corpo.Imp(67, QStringLiteral(" Aliq:"));
    corpo.Imp(74, FormatFloat(QStringLiteral("##0.00"), aliquota));
}

// The body over its pages; answers the freight type of the last item row.
// The freight type of the last item line and, when the body already read
// the freight row, whether the totals print its freight as zero.
struct FimCorpo {
    QString tipoFrete;
    std::optional<bool> freteZerado;
};

// Composes items, then observations, then freight through one paginator, so all three share its
// row count and page breaks.
FimCorpo Corpo(NotaEmCurso& n, const PaginaContinua& p, const QString& estado)
{
    TRepasseImpressao& f = n.f;
    const double sequencial = Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA");
    AbreItensFrigorifico(f, sequencial);
    db::Query& item = *f.Q_Item_Nota;

    SaidaNota saida(n, p);
    paginador::PaginadorTransporte corpo(p.transporte, saida);
    corpo.Inicia();
    for (item.first(); !item.eof(); item.next()) {
        const double total = Numero(item, "TOTAL_ITEM");
        if (!Nulo(item, "CODIGO_PRODUTO")) {
            // LinhaComValor runs first, as the argument, so any page break happens before the
            // product's columns are printed on the row it returns.
            ImprimeLinhaProduto(n, p.base, corpo.LinhaComValor(total), item);
        } else if (Nulo(item, "OBSERVACAO_CORPO")) {
            // A row with neither product nor body text still passes its total to the paginator,
            // even when the amount is not printed because it is zero or negative.
            corpo.LinhaComValor(total);
            corpo.Imp(p.colDescricaoLinha, Texto(item, "DESCRICAO").left(50));
            if (total > 0)
                corpo.Imp(p.colTotalDescricao, Valor(total, kValor, 10));
        } else {
            corpo.LinhaDeTexto(Texto(item, "OBSERVACAO_CORPO"), p.colCorpo);
            // The discount follows the text, so it lands on the row where the paginator stands
            // after the text's last piece.
            if (Numero(item, "DESCONTO_SUFRAMA") != 0)
                corpo.Imp(p.colDescontoSuframa, Valor(Numero(item, "DESCONTO_SUFRAMA"), kValor, 10));
        }
    }
    QString tipoFrete;
    // Without items the freight type stays empty, and FreteDaCorrida then receives it that way.
    if (!item.isEmpty()) {
        item.last();
        tipoFrete = Texto(item, "TIPO_FRETE");
    }

    // Only a missing result falls back to the query per invoice; an empty list means there are no
    // observations and prints none.
    if (const auto observacoes = ObservacoesDaCorrida(f, sequencial)) {
        for (const QString& o : *observacoes)
            corpo.Fatias(UmaLinha(o), p.larguraObservacao, p.colObservacao);
    } else {
        AbreObservacoes(f, sequencial);
        db::Query& obs = *f.Q_Observacao;
        for (obs.first(); !obs.eof(); obs.next())
            corpo.Fatias(UmaLinha(Texto(obs, "OBSERVACAO")), p.larguraObservacao, p.colObservacao);
    }

    const bool ms = p.frete == PaginaContinua::LinhaFrete::PorEstado && estado == QLatin1String("MS");
    // The rate of the "MS" line comes from the freight row of the invoice.
    std::optional<bool> zerado;
    // The zero is never printed as a rate: LinhaFrete uses it only when ms is true, which requires
    // the PorEstado case that fills it below.
    double aliquota = 0;
    if (p.frete == PaginaContinua::LinhaFrete::PorEstado) {
        const FreteNota frete = FreteDaCorrida(f, sequencial, tipoFrete);
        zerado = frete.zerado;
        aliquota = frete.aliquota;
    }
    if (p.frete != PaginaContinua::LinhaFrete::Nenhuma && Numero(n.nota, "FRETE") > 0)
        LinhaFrete(n, p, corpo, ms, aliquota);
    return {tipoFrete, zerado};
}

void Classificacoes(NotaEmCurso& n, const PaginaContinua& p, int linha)
{
    // With four codes a row, codes 0 to 3 fill the first row and code 4 starts the next one at
    // colNcm. ncmPorLinha must not be zero, since it divides k.
    int k = 0;
    for (const auto& [codigo, ncm] : ClassificacoesDaCorrida(n, p.base.programa)) {
        if (k > 0 && k % p.ncmPorLinha == 0)
            ++linha;
        n.rd.Imp(linha, p.colNcm + (k % p.ncmPorLinha) * p.passoNcm, codigo + u'-' + ncm);
        ++k;
    }
}

void ImprimeNota(TRepasseImpressao& f, const PaginaContinua& p, db::Session& sessao, const QString& estado)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    TRDprint& rd = *f.RDprint;
    const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    // Numbering precedes all printing because the header shows the number; an invoice numbered by
    // another print leaves here by exception with nothing composed.
    const double numero = NumeraNota(f, sessao, p.base.programaNumero);
    NotaEmCurso n{f, rd, nota, FormatFloat(QStringLiteral("000000"), numero), IsencaoSuframa(nota, ValidadeSuframa::PelaHora)};
    Cabecalho(n, p);
    // The titles take the number before ImprimeTitulos prints them.
    RenumeraTitulos(f, numero);
    if (p.linhaExtenso > 0)
        Extenso(n, p);
    ImprimeTitulos(n, p.base, p.base.linhaTitulos);

    const FimCorpo fim = Corpo(n, p, estado);
    // The freight row read once an invoice: the body's reading serves the totals.
    ImprimeTotais(n, p.base,
                  fim.freteZerado ? *fim.freteZerado : FreteDaCorrida(f, sequencial, fim.tipoFrete).zerado);
    ImprimeTransporte(n, p.base);
    ImprimeProdutor(n, p.base);
    // With the summary at row 60 and codes at row 63, five summary rows move the codes to row 65,
    // while two rows leave them at 63.
    int linhaNcm = p.linhaNcm;
    // An exempt invoice gets the SUFRAMA line in place of both the ICMS summary and the reference
    // prices.
    if (n.suframa) {
        if (!Nulo(nota, "SUFRAMA"))
            Imprime(rd, p.base.suframaLinha, QStringLiteral("CADASTRO SUFRAMA Nº ") + Texto(nota, "SUFRAMA"));
    } else if (!Texto(nota, "UF_CLIENTE").isEmpty()) {
        // A summary reaching the codes' first row pushes them below its last.
        if (Numero(*f.Q_Parametros, "PERCENTUAL_BASE") == 0)
            linhaNcm = std::max(linhaNcm, p.base.linhaResumo + ImprimeResumoDaCorrida(n, p.base));
        // A block whose first row is its last prints nothing: its price lookups are not run.
        if (p.base.pauta.cabecalho < p.base.pauta.ultima)
            ImprimePauta(n, p.base);
    }
    Classificacoes(n, p, linhaNcm);
    ImprimeMotorista(n, p.base);
    ImprimeRodape(n, p.base);
    if (p.depoisDoRodape)
        p.depoisDoRodape(n);
    // Marking comes last because it commits: an error in any earlier step leaves the number and
    // titles uncommitted, to be rolled back.
    MarcaNota(f, sessao, numero);
}

} // namespace

PaginaFrigorifico BaseContinua()
{
    // The empty braces zero the plain rows and columns, and row 0 means not on this form for the
    // optional blocks; members with their own defaults keep them.
    PaginaFrigorifico b{};
    b.totaisPorColuna = false;
    b.substituicao = true;
    b.fontePlaca = {TFonte::comp12};
    b.larguraQuantidade = 8;
    b.larguraPeso = 10;
    b.larguraPesoTransporte = 10;
    return b;
}

QString RepassaPlantas(TRepasseImpressao** Form, bool estadoEmpresa)
{
    TRepasseImpressao& f = **Form;
    db::Query empresa;
    if (estadoEmpresa)
        empresa.setSql(QStringList{QStringLiteral(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf"),
                                   QStringLiteral("   FROM korva_mat.nota_saida ns,"),
                                   QStringLiteral("        korva_fis.empresa e"),
                                   QStringLiteral("  WHERE ns.sequencial_nota_saida = :nota_saida"),
                                   QStringLiteral("   and  e.codigo_empresa = ns.codigo_empresa")});
    else
        empresa.setSql(QStringList{QStringLiteral(" SELECT /*PRG#6197*/ codigo_empresa"),
                                   QStringLiteral("   FROM korva_mat.nota_saida"),
                                   QStringLiteral("  WHERE sequencial_nota_saida = :nota_saida")});
    AbreEmpresaDaLista(f, empresa);
    // No invoice gives company 0, which matches neither plant, so printing continues here.
    const double codigo = empresa.isEmpty() ? 0 : Numero(empresa, "codigo_empresa");
    // The state is read only when asked for, as the shorter query has no uf column.
    const QString estado = estadoEmpresa && !empresa.isEmpty() ? Texto(empresa, "uf") : QString();
    empresa.close();
    if (codigo == 4 || codigo == 5) {
        if (codigo == 4)
            impressao_nota_saida_quenvar_caxeru(Form);
        else
            impressao_nota_saida_quenvar_suvedo(Form);
        // The abort keeps the caller from going on to ImprimeCadaNota and printing the selection a
        // second time.
        ui::Abort();
    }
    return estado;
}

void ImprimeNotasContinuas(TRepasseImpressao** Form, const PaginaContinua& p)
{
    // The state comes from the list's current invoice and serves the freight line of every invoice
    // in the run.
    const QString estado = RepassaPlantas(Form, p.estadoEmpresa);
    TRepasseImpressao& f = **Form;
    ImprimeCadaNota(f, p.base.linhas, p.base.colunas,
                    [&](db::Session& sessao) { ImprimeNota(f, p, sessao, estado); });
}

} // namespace korva::familia_nota_saida
