/*
 * Prints invoices on a form of 100 lines by 165 columns, with one area for products and one for
 * services. The entry point fills a LayoutAvulsa whose hooks all call one shared Tesvar object.
 * AreaItens loads both lists and passes them to ImprimeAreas, which calls back into SaidaTesvar to
 * print each row and to change pages. AreaItens also records whether the invoice has services, and
 * UltimaPagina reads that, so the areas must be printed before the last page is completed.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Tesvar.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/DuasAreas.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioAreaFixa.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QDateTime>
#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;
using area_fixa::Alinhado;

constexpr TFontes kExpandido{TFonte::expandido};
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAsteriscos = QStringLiteral("********");

// Every field the last page fills, voided on the pages that continue.
std::vector<paginador::Marca> Anulacao(std::initializer_list<std::pair<int, std::initializer_list<int>>> linhas)
{
    // Expands each line with its columns into one mark per pair: {66, {23, 52}} gives two marks,
    // at (66, 23) and (66, 52).
    std::vector<paginador::Marca> marcas;
    for (const auto& [linha, colunas] : linhas)
        for (int coluna : colunas)
            marcas.push_back({linha, coluna, kAsteriscos});
    return marcas;
}

const area_fixa::Cabecalho kCabecalho{.xx = {7, 102}, .numero = {5, 100}, .natureza = {12, 12}, .cfop = {12, 58},
                                      .cliente = {15, 12}, .documento = {15, 110}, .emissao = {15, 144},
                                      .endereco = {17, 12}, .bairro = {17, 86}, .cep = {17, 120}, .saida = {17, 144},
                                      .cidade = {19, 12}, .fone = {19, 80}, .uf = {19, 97}, .inscricao = {19, 104},
                                      .hora = {}, .fonteNumero = kExpandido};

const area_fixa::Transporte kTransporte{
    .razao = {71, 12}, .tipoFrete = {71, 93}, .placa = {71, 98}, .cgc = {71, 130}, .endereco = {73, 12},
    .cidade = {73, 87}, .uf = {73, 114}, .inscricao = {73, 133}, .volumes = {75, 15}, .especie = {75, 30},
    .pesoBruto = {75, 116}, .pesoLiquido = {75, 141}, .mascaraPeso = QStringLiteral("###.000"), .fontePlaca = {}};

// The two areas' fields through the run's item queries.
class SaidaTesvar : public duas_areas::Saida {
public:
    // Keeps references only, so the invoice, the service query and the page object must outlive
    // it; AreaItens creates it for a single call of ImprimeAreas.
    SaidaTesvar(NotaAvulsa& n, db::Query& servicos, FolhaQuebra& folha) : m_n(n), m_servicos(servicos), m_folha(folha)
    {
    }

    void Produto(int indice, int r) override
    {
        db::Query& i = m_n.itens;
        // The area routine counts items from 0 and records count from 1, so index 0 is record 1.
        // This works because Itens copies every record in query order; a filter there would make
        // the rows point at other records.
        i.setRecNo(indice + 1);
        TRDprint& rd = m_n.rd;
        // A null product code leaves the cell blank rather than printing a number.
        if (!Nulo(i, "CODIGO_PRODUTO"))
            rd.Imp(r, 7, Alinhado(Numero(i, "CODIGO_PRODUTO"), QStringLiteral("#####"), 7));
        rd.Imp(r, 64, Alinhado(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        rd.Imp(r, 73, Texto(i, "CODIGO_CLASSIFICACAO").left(4));
        rd.Imp(r, 78, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(r, 84, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(r, 91, Alinhado(Numero(i, "PESO"), QStringLiteral("#####.00"), 6));
        rd.Imp(r, 104, Alinhado(Numero(i, "VALOR_UNITARIO"), kValor, 9));
        rd.Imp(r, 125, Alinhado(Numero(i, "VALOR_TOTAL"), kValor, 10));
        rd.Imp(r, 139, FormatFloat(QStringLiteral("#0"), Numero(i, "ICMS")));
        rd.Imp(r, 144, FormatFloat(QStringLiteral("#0.0"), Numero(i, "IPI")));
    }

    void Servico(int indice, int r) override
    {
        db::Query& s = m_servicos;
        s.setRecNo(indice + 1);
        m_n.rd.Imp(r, 8, Alinhado(Numero(s, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        m_n.rd.Imp(r, 108, Alinhado(Numero(s, "VALOR_UNITARIO"), kValor, 9));
        m_n.rd.Imp(r, 125, Alinhado(Numero(s, "VALOR_TOTAL"), kValor, 10));
    }

    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes) override
    {
        m_n.rd.ImpF(linha, coluna, texto, fontes);
    }
    void Novapagina() override
    {
        // The break comes first, so that the header lands on the new page.
        m_folha.Novapagina();
        m_folha.ImprimeCabecalhoNota();
    }

private:
    NotaAvulsa& m_n;
    db::Query& m_servicos;
    FolhaQuebra& m_folha;
};

std::vector<duas_areas::Item> Itens(db::Query& q)
{
    // Walks the query to its end and keeps only the total, the withheld tax and the description
    // for the layout; SaidaTesvar later goes back to the records by number for the other fields.
    std::vector<duas_areas::Item> itens;
    for (q.first(); !q.eof(); q.next())
        itens.push_back({Numero(q, "VALOR_TOTAL"), Numero(q, "IRRF"), Texto(q, "DESCRICAO")});
    return itens;
}

db::Query& AbrePorNota(db::Query& q, NotaAvulsa& n, const char* parametro)
{
    // Closing first lets the same query serve one invoice after another, as n.itens does. The text
    // must already be set, and parametro must match its placeholder.
    q.close();
    q.paramByName(QLatin1String(parametro)).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.open();
    return q;
}

class Tesvar {
public:
    void Cabecalho(NotaAvulsa& n)
    {
        area_fixa::ImprimeCabecalho(n, kCabecalho);
        if (n.pagina == 1)
            area_fixa::ImprimeTitulos(n, {{26, 28, 29}, {59, 85, 113, 139}}, QString());
        else
            n.rd.Imp(19, 114, DataServidor().toString(QStringLiteral("HH:mm:ss")));
    }

    // Both areas, then the observations below the products, counted.
    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        // The run's own item query holds the products, type P; the services need a text of type S,
        // in a query local to this call.
        ConsultaItens consulta;
        consulta.tipo = QStringLiteral("S");
        db::Query servicos;
        servicos.setSql(SqlItens(consulta));
        AbrePorNota(n.itens, n, "SEQ_NOTA");
        AbrePorNota(servicos, n, "SEQ_NOTA");
        // Set afresh for each invoice, since one Tesvar object serves the whole run.
        m_servicos = !servicos.isEmpty();
        SaidaTesvar saida(n, servicos, folha);
        const duas_areas::Estado e =
            duas_areas::ImprimeAreas(ConstantesTesvar(), n.estado.NumeroFormulario, Itens(n.itens), Itens(servicos), saida);
        int linha = e.LinhaAtual + 1;
        // Counts the lines of body and ICMS observations together. With two for the body and three
        // for each ICMS record, six full records reach 20 and a seventh makes 23. The count goes
        // to RecusaAreaFixa after the printing.
        int contagem = 0;
        const auto observacao = [&](const QString& texto, int pedacos) {
            for (const QString& pedaco : Fatias(UmaLinha(texto), 133, pedacos)) {
                n.rd.Imp(linha++, 16, pedaco);
                ++contagem;
            }
        };
        observacao(Texto(n.nota, "OBSERVACOES_CORPO"), 2);
        db::Query icms;
        icms.setSql(SqlObservacoesIcms());
        for (AbrePorNota(icms, n, "sequencial_nota_saida"); !icms.eof(); icms.next())
            observacao(Texto(icms, "OBSERVACAO"), 3);
        RecusaAreaFixa(contagem, 20);
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        // An invoice without services leaves the three service tax cells blank.
        if (m_servicos)
            ColunaIss(n);
        area_fixa::ImprimeTotais(n, {.linha1 = 66, .linha2 = 68, .colunas = {23, 52, 83, 111, 141}, .substituicao = false},
                                 kTransporte);
        area_fixa::ImprimeAdicionais(n, {78, 12}, 6);
        area_fixa::ImprimeResumo(n, {.linha = 79, .colunas = {93, 97, 111, 129, 146}, .cabecalho = area_fixa::Posicao{78, 92}},
                                 QString());
        area_fixa::ImprimeLegenda(n, {.linha = 85, .colunas = {91, 107, 123, 139}, .maximo = 8}, QString());
    }

private:
    // The service tax: the highest rate, the ISS debited, the services' sum.
    static void ColunaIss(NotaAvulsa& n)
    {
        // Services of 100 at 2% and 300 at 5% print 5 as the rate and 400 as the sum. The ISS
        // comes from the tax table, so it need not equal the rate times the sum.
        db::Query v;
        v.setSql(QStringList{QStringLiteral("SELECT SUM(valor_total) valor_total_servico, MAX(iss) aliquota_iss"),
                             QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO"),
                             QStringLiteral(" WHERE sequencial_nota_saida = :Sequencial"),
                             QStringLiteral("   AND tipo = 'S'")});
        AbrePorNota(v, n, "Sequencial");
        db::Query iss;
        iss.setSql(QStringList{QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
                               QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
                               QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial"),
                               QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 11")});
        AbrePorNota(iss, n, "Sequencial");
        n.rd.Imp(56, 144, Alinhado(Numero(v, "aliquota_iss"), QStringLiteral("#0.0"), 10));
        n.rd.Imp(59, 144, Alinhado(Numero(iss, "Valor_ISS"), kValor, 10));
        n.rd.Imp(62, 144, Alinhado(Numero(v, "valor_total_servico"), kValor, 10));
    }

    bool m_servicos = false;
};

} // namespace

const duas_areas::Constantes& ConstantesTesvar()
{
    // The cells in anulacao repeat those that UltimaPagina fills for totals and transport, and
    // anulacaoServicos the three cells of ColunaIss in column 144; each pair must stay in step.
    static const duas_areas::Constantes c{
        .linhaProdutos = 30, .linhaContinuada = 26, .colunaDescricao = 16, .larguraDescricao = 45,
        .pedacosDescricao = 4, .larguraEstimativa = 45, .maximoEstimativa = 4, .linhaServicos = 52,
        .colunaServico = 20, .larguraServico = 80, .linhasBloco = 5, .minimoProdutos = 10, .servicosRetidos = 12,
        .colunaImposto = 8, .fonteImposto = {TFonte::comp12}, .colunaTransportar = 28,
        .transporteProdutos = {26, 8}, .transporteServicos = {52, 2}, .numero = {69, 71}, .fonteNumero = kExpandido,
        .anulacao = Anulacao({{66, {23, 52, 83, 111, 141}},
                              {68, {23, 52, 83, 111, 141}},
                              {71, {12, 93, 98, 130}},
                              {73, {12, 87, 114, 133}},
                              {75, {15, 30, 116, 141}}}),
        .anulacaoServicos = Anulacao({{56, {144}}, {59, {144}}, {62, {144}}})};
    return c;
}

// The print dialog first; the preview on, through which alone the forms
// reach paper, so that run marks them.
void impressao_nota_avulsa_tesvar(QObject* Owner, TRDprint* RD)
{
    // Each lambda holds a share of the object, so it lives as long as they do and carries
    // m_servicos from AreaItens to UltimaPagina.
    auto t = std::make_shared<Tesvar>();
    LayoutAvulsa l;
    l.linhas = 100;
    l.colunas = 165;
    l.fonte = S20cpp;
    l.lpp = Oito;
    l.confirma = true;
    l.abrePreview = true;
    l.gravaNoPreview = true;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    // Puts the entity's code before its name: code 12 and name ABC print as 12 - ABC.
    l.consultaNota.substitui = {{QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    l.consultaItens.produto = true;
    l.consultaItens.tipo = QStringLiteral("P");
    l.cabecalho = [t](NotaAvulsa& n) { t->Cabecalho(n); };
    l.areaItens = [t](NotaAvulsa& n, FolhaQuebra& folha) { t->AreaItens(n, folha); };
    l.ultimaPagina = [t](NotaAvulsa& n) { t->UltimaPagina(n); };
    // Prints nothing: the header has its own place for the number, at (5, 100).
    l.numeroRodape = [](NotaAvulsa&) {};
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_tesvar);
