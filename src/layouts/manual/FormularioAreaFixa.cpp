/*
 * Prints invoices on forms whose places are fixed, from a FormularioAreaFixa that says where each
 * field goes. ImprimeAreaFixa turns that description into a LayoutAvulsa and hands it to
 * ImprimeNotasAvulsas, whose steps call back here for the header with the titles, then the item
 * area, then the last page. The steps share one NotaAvulsa: the printer, the current invoice row,
 * the item query and the page state with the form number. The item area either flows over further
 * pages through a paginator or fills one counted block that is refused when it exceeds its limit.
 * The other public functions serve as building blocks with positions of their own, and the Quenvar
 * ones add a company dispatch and a common plant geometry.
 */
#include "layouts/manual/FormularioAreaFixa.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Caxeru.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Suvedo.h"
#include "print/PrintFormat.h"
#include "print/TExtenso.h"
#include "print/TRDprint.h"

#include <algorithm>

namespace korva::area_fixa {

using namespace familia_nota_avulsa;

namespace {

constexpr TFontes kComp12{TFonte::comp12};
// Fills the totals cells that have no amount to show, so that they print a zero and not a blank.
const QString kZero = QStringLiteral("0,00");

// A line of 0 or less stands for a field the form does not have, so the callers can pass every
// field without testing it. Calls to rd.ImpF do not come through here and need a real position or
// a test of their own.
void Imp(TRDprint& rd, Posicao p, const QString& texto)
{
    if (p.linha > 0)
        rd.Imp(p.linha, p.coluna, texto);
}

// At least six digits, filled with zeros: 1234 prints as 001234. The number comes from the page
// state and not from the invoice row, so header and stub show the same one.
QString NumeroFormulario(const NotaAvulsa& n) { return FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario); }

// Binds the current invoice's sequence to the statement's parameter and opens it. parametro has to
// be the name used in the SQL, and the caller owns q: the reference returned is that same query.
db::Query& AbrePorNota(db::Query& q, NotaAvulsa& n, const QStringList& sql, const char* parametro)
{
    q.setSql(sql);
    q.paramByName(QLatin1String(parametro)).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.open();
    return q;
}

} // namespace

// Reads only the current invoice row and n.estado, so it can be repeated on every continued page
// with the same result.
void ImprimeCabecalho(NotaAvulsa& n, const Cabecalho& c)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    // Clients of type E get fixed texts for document and state registration, whatever the row
    // holds in those columns.
    const bool estrangeiro = Texto(q, "TIPO_PESSOA") == QLatin1String("E");
    const QString natureza = Texto(q, "CODIGO_NATUREZA_OPERACAO").trimmed();
    Imp(rd, c.xx, QStringLiteral("XX"));
    rd.ImpF(c.numero.linha, c.numero.coluna, NumeroFormulario(n), c.fonteNumero);
    if (c.numeroCanhoto.linha > 0)
        rd.ImpF(c.numeroCanhoto.linha, c.numeroCanhoto.coluna, NumeroFormulario(n), kComp12);
    // A default-constructed font means the page's current font. With a font of its own the field
    // goes straight to ImpF, without the line test.
    if (c.fonteNatureza == TFontes{})
        Imp(rd, c.natureza, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    else
        rd.ImpF(c.natureza.linha, c.natureza.coluna, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(40), c.fonteNatureza);
    // Sets a dot after the first digit: 5102 becomes 5.102.
    Imp(rd, c.cfop, natureza.left(1) + u'.' + natureza.mid(1, 15));
    Imp(rd, c.cliente, Texto(q, "NOME_CLIENTE"));
    Imp(rd, c.documento, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"),
                                                                            Texto(q, "CGC_CLIENTE")));
    Imp(rd, c.emissao, Texto(q, "DATA_EMISSAO"));
    Imp(rd, c.endereco, Texto(q, "ENDERECO_CLIENTE"));
    Imp(rd, c.bairro, Texto(q, "BAIRRO_CLIENTE"));
    Imp(rd, c.cep, Texto(q, "CEP_CLIENTE"));
    Imp(rd, c.saida, Texto(q, "DATA_SAIDA"));
    Imp(rd, c.cidade, Texto(q, "CIDADE_CLIENTE"));
    Imp(rd, c.fone, Texto(q, "FONE_CLIENTE"));
    Imp(rd, c.uf, Texto(q, "UF_CLIENTE"));
    Imp(rd, c.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The test here, on top of the one in Imp, keeps HORA_SAIDA from being read for a form without
    // that field. The column exists only because ImprimeAreaFixa adds it to the query.
    if (c.hora.linha > 0)
        Imp(rd, c.hora, Texto(q, "HORA_SAIDA"));
}

// Each title takes one column, with its number, due date and value on the three lines. Titles
// beyond the columns given are not printed.
void ImprimeTitulos(NotaAvulsa& n, const TitulosEmColunas& t, const QString& programa)
{
    db::Query q;
    AbrePorNota(q, n, SqlTitulos(programa), "sequencial_nota_saida");
    std::size_t k = 0;
    for (q.first(); !q.eof() && k < t.colunas.size(); q.next(), ++k) {
        const int coluna = t.colunas[k];
        n.rd.Imp(t.linhas[0], coluna, PreencheEsquerda(Texto(q, "NUMERO_TITULO"), 20));
        n.rd.Imp(t.linhas[1], coluna, PreencheEsquerda(Texto(q, "DATA_VENCIMENTO"), 20));
        n.rd.Imp(t.linhas[2], coluna, PreencheEsquerda(Valor(Numero(q, "VALOR")), 20));
    }
}

namespace {

// Chooses among three arrangements: titles in columns, running text when the form lists no places,
// or one listed place for each title.
void ImprimeTitulos(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    if (f.titulosEmColunas) {
        ImprimeTitulos(n, *f.titulosEmColunas, f.programa);
        return;
    }
    // The optional step prints what stands above the titles and answers the line where they begin;
    // ExtensoCorrido builds such a step.
    const int primeira = f.antesDosTitulos ? f.antesDosTitulos(n) : f.linhaTitulos;
    db::Query t;
    AbrePorNota(t, n, SqlTitulos(f.programa), "sequencial_nota_saida");
    std::size_t k = 0;
    int linha = primeira;
    int coluna = 1;
    for (t.first(); !t.eof(); t.next(), ++k) {
        const QString valor = FormatFloat(QStringLiteral("###,###,##0.00"), Numero(t, "VALOR"));
        if (f.titulos.empty()) {
            const QString texto = Texto(t, "NUMERO_TITULO") + QStringLiteral("  ") + Texto(t, "DATA_VENCIMENTO") +
                                  QStringLiteral("  ") + valor;
            // Running text wraps before a title that would pass the cut. With texts of 26
            // characters, titles start at columns 1, 37 and 73; for a cut of 90 the third gives 26
            // + 73 = 99 and goes to column 1 of the next line.
            if (texto.size() + coluna > f.corteTitulos) {
                ++linha;
                coluna = 1;
            }
            n.rd.Imp(linha, coluna, texto);
            coluna += int(texto.size()) + 10;
            continue;
        }
        // The form has no place for further titles, so the rest of the query is left unread.
        if (k >= f.titulos.size())
            break;
        // The place's line is an offset from the first title line, so the whole group moves with
        // primeira.
        const LugarTitulo& l = f.titulos[k];
        n.rd.Imp(primeira + l.linha, l.numero, Texto(t, "NUMERO_TITULO"));
        n.rd.Imp(primeira + l.linha, l.vencimento, Texto(t, "DATA_VENCIMENTO"));
        n.rd.Imp(primeira + l.linha, l.valor, PreencheEsquerda(valor, 10));
    }
}

// The fields in the order of the form's columns table: the code, the
// description (its first piece), then the rest.
void ImprimeItem(TRDprint& rd, int r, const ColunasItem& c, db::Query& i, const QString& descricao)
{
    // Column 0 leaves a field out of the form. The values are read before this test, as arguments,
    // so the item query has to supply every column named below even for a form that omits it.
    const auto imp = [&](int coluna, const QString& texto) {
        if (coluna > 0)
            rd.Imp(r, coluna, texto);
    };
    imp(c.codigo, AlinhaDireita(Texto(i, "CODIGO_PRODUTO"), c.larguraCodigo));
    imp(c.descricao, descricao);
    // The leading zeros of the mask keep at least three integer digits: a quantity of 5 prints as
    // 005.
    imp(c.quantidade, Alinhado(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), c.larguraQuantidade));
    imp(c.classificacao, Texto(i, "CODIGO_CLASSIFICACAO").left(c.larguraClassificacao));
    imp(c.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    imp(c.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
    imp(c.peso, Alinhado(Numero(i, "PESO"), QStringLiteral("#####.00"), c.larguraPeso));
    imp(c.unitario, Alinhado(Numero(i, "VALOR_UNITARIO"), QStringLiteral("###,###,##0.0000"), c.larguraUnitario));
    imp(c.total, Alinhado(Numero(i, "VALOR_TOTAL"), QStringLiteral("###,###,##0.00"), 10));
    imp(c.icms, FormatFloat(QStringLiteral("#0.0"), Numero(i, "ICMS")));
    imp(c.ipi, FormatFloat(QStringLiteral("#0.0"), Numero(i, "IPI")));
}

// The first piece shares the line with the item's other fields and each further one takes a line
// of its own. A whole description is a single piece, neither cut nor stripped of special
// characters.
QStringList Descricao(db::Query& i, const FormularioAreaFixa& f)
{
    if (f.descricaoInteira)
        return {Texto(i, "DESCRICAO")};
    return Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(i, "DESCRICAO"))), f.larguraDescricao, f.pedacosDescricao);
}

QString FraseCif(NotaAvulsa& n)
{
    return QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
           FormatFloat(QStringLiteral("#,###,##0.00"), Numero(n.nota, "FRETE"));
}

// ImprimeTotais shows the freight only for type 2, so for type 1 this sentence is where the amount
// appears.
bool ComCif(NotaAvulsa& n)
{
    return Texto(n.nota, "TIPO_FRETE") == QLatin1String("1") && Numero(n.nota, "FRETE") > 0;
}

// The run's item query serves one invoice after another: it is closed, bound to the current
// invoice and opened again, while its SQL stays as it was set.
db::Query& AbreItens(NotaAvulsa& n)
{
    db::Query& i = n.itens;
    i.close();
    i.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    i.open();
    return i;
}

// The paginator's output on the invoice's form: every new page repeats the
// header, not the titles.
class SaidaNota : public paginador::SaidaPaginada {
public:
    SaidaNota(NotaAvulsa& n, const FormularioAreaFixa& f) : m_n(n), m_f(f) {}
    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    // Keeps n.pagina in step with the forms, as the layout's steps read the form number within the
    // invoice from it.
    void Novapagina() override
    {
        m_n.rd.Novapagina();
        ++m_n.pagina;
    }
    void Cabecalho() override;

private:
    // References only: the object lives inside CorpoContinuo, within the life of both.
    NotaAvulsa& m_n;
    const FormularioAreaFixa& m_f;
};

// The body over as many pages as it takes: items, body text, ICMS
// observations and the CIF line, each line checked before it is placed.
void CorpoContinuo(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    SaidaNota saida(n, f);
    paginador::PaginadorTransporte corpo(*f.continuacao, saida);
    // Has to come before the first line is requested from the paginator.
    corpo.Inicia();
    db::Query& i = AbreItens(n);
    for (i.first(); !i.eof(); i.next()) {
        const QStringList pedacos = Descricao(i, f);
        // The line is requested as an argument, so a page break made by that request comes before
        // any field of the item is printed. The item's value goes along with it; the further
        // description lines below bring none, so each item is counted once.
        ImprimeItem(n.rd, corpo.LinhaComValor(Numero(i, "VALOR_TOTAL")), f.item, i, pedacos.value(0));
        for (qsizetype p = 1; p < pedacos.size(); ++p) {
            corpo.ProximaLinha();
            corpo.Imp(f.item.descricao, pedacos[p]);
        }
    }
    // No maximum of pieces is given here, whereas the fixed area stops at two for the body text
    // and three for each ICMS observation.
    corpo.Fatias(UmaLinha(Texto(n.nota, "OBSERVACOES_CORPO")), f.larguraCorpo, f.colObservacao);
    db::Query icms;
    AbrePorNota(icms, n, SqlObservacoesIcms(f.programa), "sequencial_nota_saida");
    for (icms.first(); !icms.eof(); icms.next())
        corpo.Fatias(UmaLinha(Texto(icms, "OBSERVACAO")), f.larguraIcms, f.colIcms);
    if (f.colCif > 0 && ComCif(n)) {
        corpo.ProximaLinha();
        corpo.Imp(f.colCif, FraseCif(n));
    }
}

// Items, observations and the CIF line, counted; the count is checked once
// all of it is on the page.
void AreaItens(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    // With a continuation the body has no fixed size, so linhaItens, contagemComBranco and limite
    // play no part.
    if (f.continuacao) {
        CorpoContinuo(n, f);
        return;
    }
    db::Query& i = AbreItens(n);
    // linhaItens is the line above the first item, because the loop advances before it prints: 40
    // puts the first item on 41. contagem counts the printed lines, which are what the limit is
    // compared with.
    int linha = f.linhaItens;
    int contagem = 0;
    for (i.first(); !i.eof(); i.next()) {
        ++linha;
        ++contagem;
        const QStringList pedacos = Descricao(i, f);
        ImprimeItem(n.rd, linha, f.item, i, pedacos.value(0));
        for (qsizetype p = 1; p < pedacos.size(); ++p) {
            ++linha;
            ++contagem;
            n.rd.Imp(linha, f.item.descricao, pedacos[p]);
        }
    }
    // Up to here linha was the last line used; from here on it is the next free one.
    ++linha;
    const auto observacao = [&](const QString& texto, int largura, int pedacos) {
        for (const QString& pedaco : Fatias(UmaLinha(texto), largura, pedacos)) {
            n.rd.Imp(linha, f.colObservacao, pedaco);
            ++linha;
            ++contagem;
        }
    };
    observacao(Texto(n.nota, "OBSERVACOES_CORPO"), f.larguraCorpo, 2);
    db::Query icms;
    AbrePorNota(icms, n, SqlObservacoesIcms(f.programa), "sequencial_nota_saida");
    for (icms.first(); !icms.eof(); icms.next())
        observacao(Texto(icms, "OBSERVACAO"), f.larguraIcms, 3);
    // A blank line sets the CIF sentence apart while there is room. It moves linha but is not
    // counted.
    if (contagem < f.contagemComBranco)
        ++linha;
    if (f.colCif > 0 && ComCif(n)) {
        ++contagem;
        n.rd.Imp(linha, f.colCif, FraseCif(n));
    }
    // Comes after the CIF line so that this line counts too. The refusal ends the run by the
    // silent abort, which leaves the invoice unmarked.
    RecusaAreaFixa(contagem, f.limite);
}

} // namespace

void ImprimeTotais(NotaAvulsa& n, const Totais& t, const Transporte& c, const QString& aliasSubstituicao)
{
    db::Query& q = n.nota;
    const auto v = [&](const char* campo) { return Valor(Numero(q, campo)); };
    // The substitution columns are in the query only when the form asks for them, so without the
    // switch they must not be read and their cells get zero.
    const bool substituicao = t.substituicao;
    const QString linha1[] = {v("BASE_ICMS"), v("IMPOSTO_ICMS"), substituicao ? v("BASE_ICMS_SUBSTITUICAO") : kZero,
                              substituicao ? Valor(Numero(q, aliasSubstituicao.toLatin1().constData())) : kZero,
                              v("TOTAL_PRODUTOS")};
    // Freight of another type than 2 prints as zero here. The second cell is zero on every form.
    const QString linha2[] = {Texto(q, "TIPO_FRETE") == QLatin1String("2") ? v("FRETE") : kZero, kZero,
                              v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL")};
    // A first column of 0 means that the second row stands under the columns of the first.
    const std::array<int, 5>& colunas2 = t.colunas2[0] > 0 ? t.colunas2 : t.colunas;
    for (std::size_t k = 0; k < t.colunas.size(); ++k) {
        n.rd.Imp(t.linha1, t.colunas[k], linha1[k]);
        n.rd.Imp(t.linha2, colunas2[k], linha2[k]);
    }
    TRDprint& rd = n.rd;
    Imp(rd, c.razao, Texto(q, "RAZAO_SOCIAL_TRANSPORTADORA"));
    Imp(rd, c.tipoFrete, Texto(q, "TIPO_FRETE"));
    if (c.fontePlaca == TFontes{})
        Imp(rd, c.placa, Texto(q, "PLACA_VEICULO"));
    else
        rd.ImpF(c.placa.linha, c.placa.coluna, Texto(q, "PLACA_VEICULO"), c.fontePlaca);
    Imp(rd, c.cgc, Texto(q, "CGC_TRANSPORTADORA"));
    Imp(rd, c.endereco, Texto(q, "ENDERECO_TRANSPORTADORA"));
    Imp(rd, c.cidade, Texto(q, "CIDADE_TRANSPORTADORA"));
    Imp(rd, c.uf, Texto(q, "UF_TRANSPORTADORA"));
    Imp(rd, c.inscricao, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
    Imp(rd, c.volumes, Texto(q, "QUANTIDADE_VOLUMES"));
    Imp(rd, c.especie, Texto(q, "ESPECIE_VOLUMES"));
    Imp(rd, c.pesoBruto, PreencheEsquerda(FormatFloat(c.mascaraPeso, Numero(q, "PESO_BRUTO")), c.larguraPeso));
    Imp(rd, c.pesoLiquido, PreencheEsquerda(FormatFloat(c.mascaraPeso, Numero(q, "PESO_LIQUIDO")), c.larguraPeso));
}

int ImprimeResumo(NotaAvulsa& n, const ResumoIcms& r, const QString& programa)
{
    if (r.linha == 0)
        return 0;
    db::Query t;
    AbrePorNota(t, n, SqlTributacao(programa), "sequencial_nota_saida");
    // The heading appears only when at least one tax row follows it.
    if (r.cabecalho && !t.isEmpty())
        n.rd.Imp(r.cabecalho->linha, r.cabecalho->coluna,
                 QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    const std::array<int, 5>& c = r.colunas;
    const QString mascara = QStringLiteral("#,###,##0.00");
    int linha = r.linha;
    for (t.first(); !t.eof(); t.next(), ++linha) {
        n.rd.Imp(linha, c[0], PreencheEsquerda(Texto(t, "CODIGO_NATUREZA_OPERACAO"), 7));
        n.rd.Imp(linha, c[1], PreencheEsquerda(FormatFloat(mascara, Numero(t, "BASE_CALCULO")), 12));
        n.rd.Imp(linha, c[2], PreencheDireita(Texto(t, "OBSERVACOES"), 22));
        n.rd.Imp(linha, c[3], PreencheEsquerda(FormatFloat(mascara, Numero(t, "IMPOSTO_DEBITADO")), 12));
        n.rd.Imp(linha, c[4], FormatFloat(QStringLiteral("##0.00"), Numero(t, "ALIQUOTA")));
    }
    return linha - r.linha;
}

void ImprimeLegenda(NotaAvulsa& n, const Legenda& g, const QString& programa)
{
    if (g.linha == 0)
        return;
    db::Query l;
    // The alias given to the query has to match the column name read in the loop.
    AbrePorNota(l, n, SqlLegenda(programa, QStringLiteral("Classificacao_Fiscal")), "sequencial_nota_saida");
    // Must not be 0, as it divides k below. With four columns the sixth entry has k = 5 and goes
    // to the second row, second column.
    const int colunas = int(g.colunas.size());
    int k = 0;
    for (l.first(); !l.eof() && (g.maximo == 0 || k < g.maximo); l.next(), ++k)
        n.rd.Imp(g.linha + k / colunas, g.colunas[std::size_t(k % colunas)],
                 Texto(l, "Codigo_Classificacao") + u'-' + Texto(l, "Classificacao_Fiscal"));
}

// Slices of 70 characters on consecutive lines, at most pedacos of them; a null text prints
// nothing.
void ImprimeAdicionais(NotaAvulsa& n, Posicao p, int pedacos)
{
    if (Nulo(n.nota, "OBSERVACOES_ADICIONAIS"))
        return;
    int linha = p.linha;
    for (const QString& pedaco : Fatias(UmaLinha(Texto(n.nota, "OBSERVACOES_ADICIONAIS")), 70, pedacos))
        n.rd.Imp(linha++, p.coluna, pedaco);
}

namespace {

// The statement of the producing plant, when the company has a SIF.
QString Produtor(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    const double empresa = Numero(n.nota, "CODIGO_EMPRESA");
    // An empty answer means no statement. produtorSempre lifts only the need for a SIF; a company
    // listed in semProdutor stays without the statement either way.
    if ((Nulo(n.nota, "SIF") && !f.produtorSempre) || std::find(f.semProdutor.begin(), f.semProdutor.end(), empresa) != f.semProdutor.end())
        return QString();
    QString nome = Texto(n.nota, "RAZAO_SOCIAL_EMPRESA");
    // A fixed name for the company replaces the one in its record.
    for (const auto& [codigo, fixo] : f.produtores)
        if (codigo == empresa)
            nome = fixo;
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome + QStringLiteral(" SIF ") + Texto(n.nota, "SIF");
}

// Answers the tax rows printed.
int ImprimeTributos(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    return ImprimeResumo(n, {.linha = f.linhaTributos, .colunas = f.colTributos, .cabecalho = f.cabecalhoTributos},
                         f.programa);
}

void ImprimeCanhoto(NotaAvulsa& n, const Canhoto& c)
{
    db::Query& q = n.nota;
    if (c.data > 0)
        n.rd.Imp(c.linha, c.data, Texto(q, "DATA_EMISSAO"));
    // The cut includes the nine characters of the label: a width of 52 leaves 43 for the name.
    n.rd.Imp(c.linha, c.cliente, (QStringLiteral("Cliente: ") + Texto(q, "NOME_CLIENTE")).left(c.larguraCliente));
    n.rd.Imp(c.linha, c.valor, QStringLiteral("Valor Total: ") + Valor(Numero(q, "VALOR_TOTAL")));
    if (c.numero > 0)
        n.rd.ImpF(c.linha, c.numero, NumeroFormulario(n), kComp12);
}

// Runs once the item area is done. The order matters for the additional text, which may depend on
// how many tax rows were printed.
void UltimaPagina(NotaAvulsa& n, const FormularioAreaFixa& f)
{
    ImprimeTotais(n, f.totais, f.transporte, f.aliasSubstituicao);
    const QString produtor = Produtor(n, f);
    const bool adicionais = !Nulo(n.nota, "OBSERVACOES_ADICIONAIS");
    const QString textoAdicional = UmaLinha(Texto(n.nota, "OBSERVACOES_ADICIONAIS"));
    if (f.caixa) {
        // Shared by both calls of the lambda below, so the additional text starts right under the
        // producer's statement, or at the top of the box when there is none.
        int linha = f.caixa->linha;
        const auto caixa = [&](const QString& texto, int pedacos) {
            for (const QString& pedaco : Fatias(texto, 48, pedacos))
                n.rd.Imp(linha++, f.caixa->coluna, pedaco);
        };
        if (!produtor.isEmpty())
            caixa(UmaLinha(produtor), 3);
        if (adicionais)
            caixa(textoAdicional, 6);
    }
    if (f.produtorLinha && !produtor.isEmpty())
        n.rd.Imp(f.produtorLinha->linha, f.produtorLinha->coluna, produtor);
    const auto adicionaisDesde = [&](int linha, int coluna) { ImprimeAdicionais(n, {linha, coluna}, f.pedacosAdicionais); };
    // At a place of their own they come before the tax rows; without one,
    // on the rows after them.
    if (f.adicionais && adicionais)
        adicionaisDesde(f.adicionais->linha, f.adicionais->coluna);
    const int tributos = ImprimeTributos(n, f);
    if (!f.adicionais && f.produtorLinha && adicionais)
        adicionaisDesde(f.linhaTributos + tributos, f.produtorLinha->coluna);
    ImprimeLegenda(n, {.linha = f.linhaLegenda, .colunas = f.colLegenda, .maximo = f.maximoLegenda}, f.programa);
    if (f.canhoto)
        ImprimeCanhoto(n, *f.canhoto);
    if (f.depoisDoCanhoto)
        f.depoisDoCanhoto(n);
}

void SaidaNota::Cabecalho() { ImprimeCabecalho(m_n, m_f.cabecalho); }

} // namespace

// For a selection of company 4 or 5 the sibling layout prints everything and the call does not
// return, as the dispatch ends in the silent abort.
void DespachaPlantasQuenvar(QObject* owner, TRDprint* rd)
{
    DespachaEmpresa(owner, rd, {{4, impressao_nota_avulsa_quenvar_caxeru}, {5, impressao_nota_avulsa_quenvar_suvedo}});
}

// The dispatch comes first, before a job is opened here. A layout from its list that came through
// this function would be dispatched to itself again; it has to use ImprimeAreaFixa.
void ImprimeQuenvar(QObject* owner, TRDprint* rd, const FormularioAreaFixa& f)
{
    DespachaPlantasQuenvar(owner, rd);
    ImprimeAreaFixa(owner, *rd, f);
}

// Sets what the plants share and takes the lines that differ from linhas. The header positions,
// the item columns and the program comment are not set here and remain for the caller to fill in.
FormularioAreaFixa PlantaQuenvar(const LinhasPlanta& linhas)
{
    FormularioAreaFixa f{.linhas = 96, .colunas = 150, .lpp = Oito};
    f.linhaItens = linhas.itens;
    if (linhas.caixa > 0)
        f.caixa = Posicao{linhas.caixa, 5};
    f.linhaTributos = linhas.tributos;
    f.linhaLegenda = linhas.legenda;
    f.linhaTitulos = 17;
    // Left and right groups; the fifth title in the right group of its row.
    f.titulos = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}, {2, 79, 104, 123}};
    f.colObservacao = f.colCif = 16;
    f.larguraCorpo = f.larguraIcms = 122;
    // The two values work together. After 18 lines the blank is added and the CIF sentence lands
    // on the area's 20th line; after 19 there is no blank and it lands on that same line. After 20
    // it would be the 21st and the invoice is refused.
    f.contagemComBranco = 19;
    f.limite = 20;
    // The second row of totals stands two lines below the first.
    f.totais = {.linha1 = linhas.totais, .linha2 = linhas.totais + 2, .colunas = {21, 46, 75, 101, 126},
                .substituicao = true};
    f.transporte.mascaraPeso = QStringLiteral("###.00");
    f.colTributos = {54, 63, 76, 95, 111};
    f.colLegenda = {54, 70, 86, 102};
    f.canhoto = Canhoto{.linha = linhas.canhoto, .data = 20, .cliente = 36, .larguraCliente = 52, .valor = 90, .numero = 118};
    return f;
}

// Answers a step for antesDosTitulos that spells out the invoice total in capitals, starting on
// the line after linha. The titles' line is fixed and does not move with the length of the text.
// Both numbers are captured by value because the step outlives this call.
std::function<int(NotaAvulsa&)> ExtensoCorrido(int linha, int linhaTitulos)
{
    return [linha, linhaTitulos](NotaAvulsa& n) {
        TExtenso extenso;
        extenso.Value = Numero(n.nota, "VALOR_TOTAL");
        QString resto = extenso.Text().toUpper();
        // Cuts every 80 characters without regard to words: 190 characters take three lines of 80,
        // 80 and 30. Special characters are removed only after the cut.
        for (int r = linha + 1; !resto.trimmed().isEmpty(); ++r, resto.remove(0, 80))
            n.rd.Imp(r, 17, RemoveCaracteresEspeciais(resto.left(80)));
        return linhaTitulos;
    };
}

QString Valor(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// A number wider than largura is printed whole and runs past its column, since AlinhaDireita cuts
// nothing.
QString Alinhado(double v, const QString& mascara, int largura) { return AlinhaDireita(FormatFloat(mascara, v), largura); }

// The steps below hold f by reference. They are called only during ImprimeNotasAvulsas, so f has
// to live until this function returns.
void ImprimeAreaFixa(QObject* owner, TRDprint& rd, const FormularioAreaFixa& f)
{
    LayoutAvulsa l;
    l.linhas = f.linhas;
    l.colunas = f.colunas;
    l.fonte = S20cpp;
    l.lpp = f.lpp;
    // The family's own dialog is off, and RD's set-up right after the job opens takes its place: a
    // refusal there ends the run before anything is read.
    l.confirma = false;
    l.setup = true;
    l.spooler = f.spooler;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    l.programaMarca = f.programa;
    l.consultaNota.programa = f.programa;
    // Needed for the EMP columns added below, which come from this join.
    l.consultaNota.empresa = true;
    l.consultaNota.semTransportadora = f.semTransportadora;
    // The client's name carries its code in front, as in "12 - NAME", on the header and on the
    // stub alike. The form's own replacements follow it.
    l.consultaNota.substitui = {
        {QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    l.consultaNota.substitui.insert(l.consultaNota.substitui.end(), f.substitui.begin(), f.substitui.end());
    l.consultaNota.acrescenta = {{QStringLiteral("to_char(korva.sysdate(), 'HH24:MI:SS')"), QStringLiteral("HORA_SAIDA")},
                                 {QStringLiteral("EMP.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_EMPRESA")},
                                 {QStringLiteral("EMP.SIF"), QStringLiteral("SIF")}};
    // Must go by the same switch and alias as ImprimeTotais, which reads both columns by these
    // names.
    if (f.totais.substituicao) {
        const QString chave = QStringLiteral("(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)");
        l.consultaNota.acrescenta.insert(
            l.consultaNota.acrescenta.end(),
            {{QStringLiteral("KORVA_FIS.BASE_ICMS_SUBSTITUICAO") + chave, QStringLiteral("BASE_ICMS_SUBSTITUICAO")},
             {QStringLiteral("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO") + chave, f.aliasSubstituicao}});
    }
    l.consultaItens.programa = f.programa;
    l.consultaItens.produto = true;
    l.consultaItens.unidadePeso = f.unidadePeso;
    // The titles belong to this step alone; the pages added by the paginator repeat only the
    // header, through SaidaNota.
    l.cabecalho = [&f](NotaAvulsa& n) {
        ImprimeCabecalho(n, f.cabecalho);
        ImprimeTitulos(n, f);
    };
    // Takes the place of the family's item distribution. The break sheet goes unused because
    // AreaItens does its own paging or counting.
    l.areaItens = [&f](NotaAvulsa& n, FolhaQuebra&) { AreaItens(n, f); };
    l.ultimaPagina = [&f](NotaAvulsa& n) { UltimaPagina(n, f); };
    // A step that does nothing, not an unset one: calling an empty std::function throws.
    l.numeroRodape = [](NotaAvulsa&) {};
    ImprimeNotasAvulsas(owner, rd, l);
}

} // namespace korva::area_fixa
