/*
 * Prints the Parovinque invoice on pages 160 columns wide, with the items spread over as many
 * pages as they need. Corpo does the spreading and is run twice with the same records: first on a
 * Folha that prints nothing, to learn the page count, then on one that prints, so that each page's
 * mark can name the total. Pagina drives one invoice from header to stub, and the shared
 * numbered-invoice printer calls it through the table built in Formulario. The paginated body sits
 * in a named namespace, apart from the drawing, and reaches the paper only through the FolhaQuebra
 * interface.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Parovinque.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/PaginasProprias.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <limits>

namespace korva {

namespace parovinque {

namespace {

// The marks of a continued page: the authorization sentence in row 39 and asterisks over the
// fields of totals and carrier. The two loops add ten marks, five columns in each of rows 42 and
// 44.
paginador::RegraQuebra Quebra()
{
    paginador::RegraQuebra r;
    r.limite = 17;
    r.primeiraLinha = 19;
    r.anulacao = {{39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")}};
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            r.anulacao.push_back({linha, coluna, QStringLiteral("******")});
    r.anulacao.insert(r.anulacao.end(),
                      {{47, 2, QString(16, u'*')}, {47, 94, QStringLiteral("**")}, {47, 102, QString(8, u'*')},
                       {47, 128, QString(8, u'*')}, {49, 2, QString(16, u'*')}, {49, 82, QString(16, u'*')},
                       {49, 120, QStringLiteral("***")}, {49, 128, QString(9, u'*')}, {51, 5, QStringLiteral("***")},
                       {51, 20, QStringLiteral("*****")}, {51, 116, QString(7, u'*')}, {51, 142, QString(7, u'*')}});
    return r;
}

} // namespace

// Built once and returned by reference; it stays valid until the program ends, so callers need not
// copy it.
const paginador::RegraQuebra& Regra()
{
    static const paginador::RegraQuebra r = Quebra();
    return r;
}

// Spreads the records over pages and answers how many were needed. A plain record takes one row,
// drawn by the caller's imprime; a body text is cut and printed here. The result must depend on
// the records alone, because the dry run and the real run have to reach the same count.
int Corpo(paginador::FolhaQuebra& folha, const std::vector<Registro>& registros,
          const std::function<void(size_t k, int linha)>& imprime)
{
    const paginador::RegraQuebra& r = Regra();
    paginador::EstadoPagina e;
    // One row above primeiraLinha, since the break check moves to the next row: the first record
    // starts from 18 and is printed in 19.
    e.LinhaAtual = r.primeiraLinha - 1;
    e.LinhasItens = double(registros.size());
    // The allowance of breaks is the pages the invoice takes.
    e.PaginasRestantes = std::numeric_limits<double>::max();
    // Starts at 1 for the page already begun, so an invoice without a break answers 1.
    int paginas = 1;
    // Passes each call on to the caller's sheet unchanged and counts the new pages on the way,
    // which spares the sheets any counting for Corpo.
    struct Contagem : paginador::FolhaQuebra {
        Contagem(paginador::FolhaQuebra& f, int& n) : folha(f), paginas(n) {}
        void Imp(int l, int c, const QString& t) override { folha.Imp(l, c, t); }
        void AnulaTotais() override { folha.AnulaTotais(); }
        void NumeroRodape() override { folha.NumeroRodape(); }
        void Novapagina() override
        {
            folha.Novapagina();
            ++paginas;
        }
        void ImprimeCabecalhoNota() override { folha.ImprimeCabecalhoNota(); }
        paginador::FolhaQuebra& folha;
        int& paginas;
    } contagem(folha, paginas);
    for (size_t k = 0; k < registros.size(); ++k) {
        const Registro& registro = registros[k];
        // Checked before the record is drawn, so that a break closes the full page and repeats the
        // header before the record gets its row.
        paginador::QuebraPaginaItens(e, r, contagem);
        if (!registro.corpo) {
            ++e.ItensNaPagina;
            imprime(k, e.LinhaAtual);
        } else {
            // Each carriage return a line of its own, checked before it.
            e.LinhaAtual -= 1;
            QString pedaco;
            for (const QChar c : registro.texto) {
                // A return followed by a line feed counts as one line end; the return ends the
                // piece and the line feed is dropped.
                if (c == u'\n')
                    continue;
                if (c != u'\r') {
                    pedaco += c;
                    continue;
                }
                paginador::QuebraPaginaItens(e, r, contagem);
                ++e.ItensNaPagina;
                // The text entered the total as a single record, so each return adds the row it
                // brings.
                e.LinhasItens += 1;
                // An empty piece prints nothing but has already taken its row, which keeps blank
                // lines in the text.
                if (!pedaco.isEmpty())
                    contagem.Imp(e.LinhaAtual, 1, pedaco);
                pedaco.clear();
            }
            // What follows the last return. A text that ends in a return has nothing left here and
            // takes no further row.
            if (!pedaco.isEmpty()) {
                ++e.ItensNaPagina;
                ++e.LinhaAtual;
                contagem.Imp(e.LinhaAtual, 1, pedaco);
            }
        }
        // Added after the record is drawn, so a break before the next record carries the value of
        // what is already on paper.
        e.ValorTransportado += registro.total;
    }
    return paginas;
}

} // namespace parovinque

namespace {

using namespace familia_nota_saida;
using paginas_proprias::Fatias;

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPrograma = QStringLiteral("/*PRG#7592*/");

// First and continued pages share the whole layout except the issue date, which stands in column
// 146 on the first and 148 on the others.
blocos_nota::BlocoCabecalho Cabecalho(bool primeira)
{
    blocos_nota::BlocoCabecalho b;
    b.numero = {3, 144};
    b.natureza = {8, 1};
    b.fonteNatureza = {TFonte::comp17};
    b.cfop = {8, 56};
    b.cliente = {11, 1};
    b.documento = {11, 104};
    b.emissao = {11, primeira ? 146 : 148};
    b.endereco = {13, 1};
    b.bairro = {13, 80};
    b.cep = {13, 124};
    b.saida = {13, 146};
    b.cidade = {15, 1};
    b.fone = {15, 66};
    b.uf = {15, 97};
    b.inscricao = {15, 106};
    return b;
}

// What the drawing functions share for one invoice. It holds references, so it lives no longer
// than the call to Pagina, and paginas stays 1 until the dry run in Itens sets it.
struct Nota {
    TRepasseImpressao& f;
    TRDprint& rd;
    db::Query& nota;
    QString numero;
    int paginas = 1;
};

void ImprimeCabecalho(Nota& n, bool primeira)
{
    // Both layouts are built once and reused for later pages and invoices.
    static const blocos_nota::BlocoCabecalho inicial = Cabecalho(true), continua = Cabecalho(false);
    Imprime(n.rd, {3, 103}, QStringLiteral("XX"), {TFonte::comp12});
    blocos_nota::Cabecalho(n.rd, n.nota, primeira ? inicial : continua, n.numero);
}

// The foot of a page in row 63: customer cut to 60 characters, total and number. NumeroRodape
// prints it on continued pages, Pagina on the last.
void Stub(Nota& n)
{
    n.rd.Imp(63, 40, (QStringLiteral("Cliente: ") + Texto(n.nota, "NOME_CLIENTE")).left(60));
    n.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + FormatFloat(kValor, Numero(n.nota, "VALOR_TOTAL")));
    Imprime(n.rd, {63, 144}, n.numero, {TFonte::expandido});
}

// A continued page's mark and stub before the next page and its header.
class Folha : public paginador::FolhaQuebra {
public:
    // With imprime false the sheet goes through the same breaks but sends nothing to the printer,
    // which is how the pages are counted beforehand.
    explicit Folha(Nota& n, bool imprime) : m_n(n), m_imprime(imprime) {}
    void Imp(int linha, int coluna, const QString& texto) override
    {
        if (m_imprime)
            m_n.rd.Imp(linha, coluna, texto);
    }
    void NumeroRodape() override
    {
        // Counts the pages closed by a break. In an invoice of three pages it reaches 1 and then
        // 2; the third page gets its mark from Pagina.
        ++m_pagina;
        if (!m_imprime)
            return;
        m_n.rd.Imp(59, 2, paginador::MarcaFolha(m_pagina, m_n.paginas, true));
        Stub(m_n);
    }
    void Novapagina() override
    {
        if (m_imprime)
            m_n.rd.Novapagina();
    }
    void ImprimeCabecalhoNota() override
    {
        if (m_imprime)
            ImprimeCabecalho(m_n, false);
    }

private:
    Nota& m_n;
    bool m_imprime;
    int m_pagina = 0;
};

void Produto(TRDprint& rd, int r, db::Query& item)
{
    // For items sold by KG the quantity column shows the net weight, and the quantity itself is
    // appended to the description. Other units print their quantity, or leave the column blank
    // when it is zero.
    const bool kg = Texto(item, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
    const double quantidade = Numero(item, "QUANTIDADE");
    const QString mascaraQuantidade = QStringLiteral("00#.###");
    rd.Imp(r, 2, CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
    rd.Imp(r, 14, Texto(item, "DESCRICAO").left(40) +
                      (kg ? QStringLiteral(" - ") + FormatFloat(mascaraQuantidade, quantidade) : QString()));
    rd.Imp(r, 70, Texto(item, "CODIGO_CLASSIFICACAO").left(4));
    rd.Imp(r, 77, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(r, 85, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3));
    if (kg)
        rd.Imp(r, 91, Valor(Numero(item, "PESO_LIQUIDO"), QStringLiteral("#,###,###.000"), 12));
    else if (quantidade != 0)
        rd.Imp(r, 94, Valor(quantidade, mascaraQuantidade, 7));
    rd.Imp(r, 106, Valor(Numero(item, "VALOR_UNITARIO"), QStringLiteral("###,###,##0.0000"), 10));
    rd.Imp(r, 126, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10));
    rd.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), Numero(item, "ALIQUOTA_ICMS")));
}

// The items over their pages: counted by a dry run first, for the marks.
void Itens(Nota& n, db::Query& item)
{
    // Holds one record for each row of the query, in the same order, since the drawing below finds
    // its row by position.
    std::vector<parovinque::Registro> registros;
    for (item.first(); !item.eof(); item.next()) {
        const bool produto = !Nulo(item, "CODIGO_PRODUTO");
        // A product code wins over a body text, so a row with both is printed as a product.
        const bool corpo = !produto && !Nulo(item, "OBSERVACAO_CORPO");
        registros.push_back({corpo, corpo ? Texto(item, "OBSERVACAO_CORPO") : QString(), Numero(item, "TOTAL_ITEM")});
    }
    {
        // Its breaks set n.paginas, which the printing sheet needs from its first mark on. A
        // separate sheet is used so that the page counter of the real run starts at zero.
        Folha ensaio(n, false);
        n.paginas = parovinque::Corpo(ensaio, registros, [](size_t, int) {});
    }
    Folha folha(n, true);
    parovinque::Corpo(folha, registros, [&](size_t k, int linha) {
        // Record k is row k counted from the first, so the query is rewound and moved forward for
        // each drawn record.
        item.first();
        item.moveBy(int(k));
        if (!Nulo(item, "CODIGO_PRODUTO")) {
            Produto(n.rd, linha, item);
            return;
        }
        n.rd.Imp(linha, 14, Texto(item, "DESCRICAO").left(40));
        // A row without a product shows its description, and its amount only when that is above
        // zero.
        if (Numero(item, "TOTAL_ITEM") > 0)
            n.rd.Imp(linha, 126, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10));
    });
}

// The export customer's contract and order note; answers the row after.
int Exportacao(Nota& n, double sequencial)
{
    const auto contrato = ConsultaAberta(
        {QStringLiteral("SELECT ") + kPrograma +
             QStringLiteral(" KORVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "),
         QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N"), QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")},
        "seq_nota_saida", sequencial);
    if (!contrato->isEmpty())
        n.rd.Imp(52, 60, Texto(*contrato, "Numero_Contrato"));
    const auto obs = ConsultaAberta(
        {QStringLiteral(" select ") + kPrograma +
             QStringLiteral(" REPLACE(observacao_nota,CHR(13),'') observacao from korva_ven.pedido "),
         QStringLiteral("  where sequencial_pedido = :sequencial ")},
        "sequencial", Numero(n.nota, "SEQUENCIAL_PEDIDO"));
    if (!obs->isEmpty()) {
        // The query has already removed the carriage returns; the text is brought to a single line
        // before it is cut, so the slices count printable text.
        const QString texto = UmaLinha(RemoveCaracteresEspeciais(Texto(*obs, "observacao")));
        // Slices of 79 characters in rows 54 to 58, at most 395 in all. A note of 100 characters
        // takes row 54 and puts its last 21 in row 55.
        for (int k = 0; k < 5 && (k == 0 || texto.size() > 79 * k); ++k)
            n.rd.Imp(54 + k, 1, texto.mid(79 * k, 79));
    }
    // Stays 58 however many slices were printed, so the classifications start in row 59 for each
    // such invoice.
    return 58;
}

// Draws one invoice: header, items over their pages, then the lower part of the last page. Header
// and items come first because the item breaks decide which page the rest falls on and whether it
// needs a page mark.
void Pagina(TRepasseImpressao& f, TRDprint& rd, db::Query& nota, const QString& numero)
{
    Nota n{f, rd, nota, numero};
    const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    ImprimeCabecalho(n, true);
    if (Numero(*f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"));

    // Fills Q_Item_Nota for this invoice; Itens and the freight type below both read it.
    AbreItensFrigorifico(f, sequencial);
    db::Query& item = *f.Q_Item_Nota;
    Itens(n, item);
    QString tipoFrete;
    if (!item.isEmpty()) {
        // The freight type is taken from the last item, after the drawing has moved the query
        // about. Without items it stays empty and goes to FreteZerado like that.
        item.last();
        tipoFrete = Texto(item, "TIPO_FRETE");
    }

    int linha = 37;
    db::Query& obs = paginas_proprias::ObservacoesMetodoC(f, sequencial);
    // The observations are printed only when the products' total differs from the ICMS base; when
    // the two are equal, linha stays at 37.
    if (Numero(nota, "TOTAL_PRODUTOS") != Numero(nota, "BASE_ICMS"))
        for (obs.first(); !obs.eof(); obs.next())
            linha = Fatias(rd, Texto(obs, "OBSERVACAO"), linha, 152, 1);
    // The last page of a divided invoice carries the sentence that its continued pages receive
    // through the marks of Quebra, so the wording is kept the same in both places.
    if (n.paginas > 1)
        rd.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));

    const bool freteZerado = FreteZerado(f, sequencial, tipoFrete);
    blocos_nota::Totais(rd, nota, TotaisNasLinhas(42, 44), freteZerado);
    blocos_nota::BlocoTransporte transporte;
    using C = blocos_nota::BlocoTransporte;
    transporte.campos[C::Razao] = {47, 1};
    transporte.campos[C::TipoFrete] = {47, 94};
    transporte.campos[C::Placa] = {47, 102};
    transporte.fontePlaca = TFontes{TFonte::comp12};
    transporte.campos[C::Endereco] = {49, 1};
    transporte.campos[C::Cidade] = {49, 82};
    transporte.campos[C::Uf] = {49, 120};
    transporte.campos[C::Inscricao] = {49, 128};
    transporte.campos[C::Volumes] = {51, 5};
    transporte.volumesSeNaoZero = true;
    transporte.campos[C::Especie] = {51, 20};
    transporte.campos[C::Marca] = {51, 54};
    transporte.campos[C::PesoBruto] = {51, 116};
    transporte.campos[C::PesoLiquido] = {51, 142};
    transporte.campos[C::Pedido] = {52, 30};
    blocos_nota::Transporte(rd, nota, transporte);
    // No digit in a "J" or "F" carrier's number raises here: the pages go out unmarked.
    rd.Imp(47, 128, paginas_proprias::DocumentoTransportadora(nota));

    // A customer without a state is treated as foreign and gets the contract and order note. The
    // others get the ICMS summary, provided the base percentage is zero.
    if (Texto(nota, "UF_CLIENTE").isEmpty()) {
        linha = Exportacao(n, sequencial);
    } else if (Numero(*f.Q_Parametros, "PERCENTUAL_BASE") == 0) {
        rd.Imp(54, 1, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        PaginaFrigorifico resumo{};
        resumo.linhaResumo = 55;
        resumo.colResumo = {1, 10, 23, 48, 65};
        resumo.larguraObsResumo = 22;
        NotaEmCurso emCurso{f, rd, nota, numero, false};
        linha = 54 + ImprimeResumo(emCurso, resumo);
    }
    // The same number twice, as this is the last page; the final false sets it apart from the
    // marks of continued pages, which pass true.
    if (n.paginas > 1)
        rd.Imp(linha, 2, paginador::MarcaFolha(n.paginas, n.paginas, false));
    ++linha;
    NotaEmCurso emCurso{f, rd, nota, numero, false};
    const auto ncm = ConsultaClassificacoes(emCurso, kPrograma);
    paginas_proprias::Classificacoes(rd, *ncm, linha, {1, 18, 34, 50}, 4);
    // The last page's stub, for which no break comes to print it.
    Stub(n);
}

// Settings for the shared numbered-invoice printer. With paginaPropria the page itself is drawn by
// Pagina instead of from positions in the table.
PaginaNumeroGravado Formulario()
{
    PaginaNumeroGravado p;
    p.programa = kPrograma;
    p.colunas = 160;
    p.portaPorTipo = false;
    p.dialogo = true;
    p.serieUmSemControle = true;
    p.paginaPropria = Pagina;
    return p;
}

} // namespace

void impressao_nota_saida_parovinque(TRepasseImpressao** Form)
{
    static const PaginaNumeroGravado p = Formulario();
    ImprimeNotasNumeroGravado(**Form, p);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_parovinque);
