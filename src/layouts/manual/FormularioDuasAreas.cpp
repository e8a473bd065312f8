/*
 * Prints manual invoices whose items lie in two areas, products and services. ImprimeFormulario
 * turns a Formulario into a LayoutAvulsa whose callbacks all lead to one Rodada, and
 * ImprimeNotasAvulsas runs it. For the items, Rodada reads both lists and hands them to
 * ImprimeAreas, which prints through the Saida it is given. What that step learns is kept in m_fim
 * and read on the last page, so AreaItens has to come before UltimaPagina for each invoice.
 */
#include "layouts/manual/FormularioDuasAreas.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioAreaFixa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QDateTime>
#include <memory>

namespace korva::duas_areas {

namespace {

using namespace familia_nota_avulsa;
using area_fixa::Alinhado;

const QString kValor = QStringLiteral("###,###,##0.00");

// The item's own CFOP, with its decimal only when it has one.
const QString kCfopDoItem = QStringLiteral(
    "CASE WHEN mod(trunc(I.CODIGO_NATUREZA_OPERACAO * 10), 10) = 0 THEN TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, '9999') "
    "ELSE TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, '9999.9') END");

// Zero-filled to six digits: 123 gives "000123".
QString Numero6(double v) { return FormatFloat(QStringLiteral("000000"), v); }

// The carrier's number: nothing when empty, "." as it is, else formatted.
QString CnpjTransportadora(const QString& valor)
{
    if (valor.isEmpty() || valor == QLatin1String("."))
        return valor;
    QString cnpj = valor;
    return FormataCNPJ(cnpj);
}

// The output side of ImprimeAreas for one invoice. It only holds references, so it must not
// outlive the AreaItens call that makes it.
class Saida : public duas_areas::Saida {
public:
    Saida(NotaAvulsa& n, FolhaQuebra& folha, const Formulario& f) : m_n(n), m_folha(folha), m_f(f) {}

    // Goes back to the product's record in the open query to print its columns on row r. This
    // relies on Itens having read the same query in the same order, and on the query staying open
    // meanwhile.
    void Produto(int indice, int r) override
    {
        db::Query& i = m_n.itens;
        // indice counts from 0 and records from 1, so index 0 is record 1.
        i.setRecNo(indice + 1);
        const ColunasProduto& c = m_f.produto;
        // A column of 0 means the form does not have it, and the text is dropped.
        const auto imp = [&](int coluna, const QString& texto) {
            if (coluna > 0)
                Imprime(m_n.rd, {r, coluna, c.fonte}, texto);
        };
        // A null code leaves its place blank.
        if (!Nulo(i, "CODIGO_PRODUTO"))
            imp(c.codigo, Alinhado(Numero(i, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5));
        // The test in imp comes too late to spare the field read, as its arguments are worked out
        // first; so this field and the weight are read only where the form has the column.
        if (c.cfop > 0)
            imp(c.cfop, Texto(i, "CODIGO_NATUREZA_OPERACAO").left(25));
        imp(c.classificacao, Texto(i, "CODIGO_CLASSIFICACAO").left(4));
        imp(c.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        imp(c.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        if (c.peso > 0)
            imp(c.peso, Alinhado(Numero(i, "PESO"), QStringLiteral("##,###.000"), 12));
        imp(c.quantidade, Alinhado(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        imp(c.unitario, Alinhado(Numero(i, "VALOR_UNITARIO"), kValor, 9));
        imp(c.total, Alinhado(Numero(i, "VALOR_TOTAL"), kValor, 10));
        imp(c.icms, FormatFloat(QStringLiteral("#0"), Numero(i, "ICMS")));
    }

    // A service's line holds its description pieces alone.
    void Servico(int, int) override {}

    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    // A default font set means none was asked for and goes through plain Imp, the same rule as in
    // Imprime.
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes) override
    {
        if (fontes == TFontes{})
            m_n.rd.Imp(linha, coluna, texto);
        else
            m_n.rd.ImpF(linha, coluna, texto, fontes);
    }
    // The order matters: the stub belongs to the page being left, so it is printed before the
    // feed, and the header follows on the new page. The false tells the stub that more pages come;
    // UltimaPagina passes true.
    void Novapagina() override
    {
        if (m_f.canhoto)
            m_f.canhoto(m_n, false);
        m_folha.Novapagina();
        m_folha.ImprimeCabecalhoNota();
    }

private:
    NotaAvulsa& m_n;
    FolhaQuebra& m_folha;
    const Formulario& m_f;
};

// Reads to the end of the query and leaves it there. An item's position in the list is the index
// that Produto turns back into a record number.
std::vector<Item> Itens(db::Query& q)
{
    std::vector<Item> itens;
    for (q.first(); !q.eof(); q.next())
        itens.push_back({Numero(q, "VALOR_TOTAL"), Numero(q, "IRRF"), Texto(q, "DESCRICAO")});
    return itens;
}

// Holds the form and what one callback leaves for a later one; a single object serves all the
// invoices of a run.
class Rodada {
public:
    explicit Rodada(const Formulario& f) : m_f(f) {}

    // Runs for continued pages too: the titles go on page 1 only, and later pages get the server's
    // time instead. A foreign customer ("E") gets the fixed number mask and "ISENTO" whatever the
    // row holds.
    void Cabecalho(NotaAvulsa& n)
    {
        const duas_areas::Cabecalho& c = m_f.cabecalho;
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const bool estrangeiro = Texto(q, "TIPO_PESSOA") == QLatin1String("E");
        const QString natureza = Texto(q, "CODIGO_NATUREZA_OPERACAO").trimmed();
        Imprime(rd, c.xx, QStringLiteral("XX"));
        Imprime(rd, c.numero, Numero6(n.estado.NumeroFormulario));
        Imprime(rd, c.natureza, Texto(q, "DESCRICAO_NATUREZA_OPERACAO"));
        Imprime(rd, c.cfop, natureza.left(1) + u'.' + natureza.mid(1, 15));
        Imprime(rd, c.cliente, Texto(q, "NOME_CLIENTE"));
        Imprime(rd, c.documento,
                estrangeiro ? QStringLiteral("00.000.000/0000-00")
                            : familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
        Imprime(rd, c.emissao, Texto(q, "DATA_EMISSAO"));
        Imprime(rd, c.endereco, Texto(q, "ENDERECO_CLIENTE"));
        Imprime(rd, c.bairro, Texto(q, "BAIRRO_CLIENTE"));
        Imprime(rd, c.cep, Texto(q, "CEP_CLIENTE"));
        Imprime(rd, c.saida, Texto(q, "DATA_SAIDA"));
        Imprime(rd, c.cidade, Texto(q, "CIDADE_CLIENTE"));
        Imprime(rd, c.fone, Texto(q, "FONE_CLIENTE"));
        Imprime(rd, c.uf, Texto(q, "UF_CLIENTE"));
        Imprime(rd, c.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
        if (n.pagina == 1)
            Titulos(n);
        else
            Imprime(rd, c.hora, DataServidor().toString(QStringLiteral("HH:mm:ss")));
    }

    // The products come from n.itens, whose SQL was set up for type "P" in ImprimeFormulario, so
    // it is only reopened with this invoice's key; the services need a query of their own. The
    // form must have its areas set.
    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        ConsultaItens consulta;
        consulta.tipo = QStringLiteral("S");
        db::Query servicos;
        servicos.setSql(SqlItens(consulta));
        AbrePorNota(n.itens, n, "SEQ_NOTA");
        AbrePorNota(servicos, n, "SEQ_NOTA");
        m_fim.servicos = !servicos.isEmpty();
        Saida saida(n, folha, m_f);
        const Estado e = ImprimeAreas(*m_f.areas, n.estado.NumeroFormulario, Itens(n.itens), Itens(servicos), saida);
        // The row where ImprimeAreas ended, kept for the form's ultimaPagina step.
        m_fim.linhaAposProdutos = e.LinhaAtual;
    }

    // The form's own step comes first and gets m_fim, then the totals and carrier, then the stub
    // marked as the last one.
    void UltimaPagina(NotaAvulsa& n)
    {
        if (m_f.ultimaPagina)
            m_f.ultimaPagina(n, m_fim);
        TotaisETransporte(n);
        if (m_f.canhoto)
            m_f.canhoto(n, true);
    }

private:
    // All the titles, as many a line as the row has places.
    void Titulos(NotaAvulsa& n)
    {
        // The form must give at least one place, as the title's index is taken modulo their
        // number.
        const auto& lugares = m_f.titulos.lugares;
        db::Query t;
        t.setSql(SqlTitulos());
        AbrePorNota(t, n, "sequencial_nota_saida");
        int linha = m_f.titulos.linha;
        std::size_t k = 0;
        for (t.first(); !t.eof(); t.next(), ++k) {
            // With three places, the fourth title (k = 3) gets place 0 and moves down one row.
            const std::size_t lugar = k % lugares.size();
            if (k > 0 && lugar == 0)
                linha += 1;
            const QString mascara = k > 0 && lugar == 0 ? QStringLiteral("###,##0.00") : kValor;
            // A place is a pair of columns: the due date's, then the value's.
            n.rd.Imp(linha, lugares[lugar].first, Texto(t, "DATA_VENCIMENTO"));
            n.rd.Imp(linha, lugares[lugar].second, PreencheEsquerda(FormatFloat(mascara, Numero(t, "VALOR")), 10));
        }
    }

    void TotaisETransporte(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const Totais& t = m_f.totais;
        const auto valor = [&](const Campo& c, double v) { Imprime(rd, c, Alinhado(v, kValor, 10)); };
        valor(t.base, Numero(q, "BASE_ICMS"));
        valor(t.imposto, Numero(q, "IMPOSTO_ICMS"));
        // Summed from the product lines alone, so the services are not in this amount, while the
        // total below comes from the invoice row.
        valor(t.produtos, ValorDoTipo(n, QStringLiteral("P")));
        valor(t.frete, Numero(q, "FRETE"));
        valor(t.despesas, Numero(q, "DESPESAS_ACESSORIAS"));
        valor(t.ipi, Numero(q, "VALOR_TOTAL_IPI"));
        valor(t.total, Numero(q, "VALOR_TOTAL"));
        const Transporte& c = m_f.transporte;
        Imprime(rd, c.razao, Texto(q, "RAZAO_SOCIAL_TRANSPORTADORA"));
        Imprime(rd, c.tipoFrete, Texto(q, "TIPO_FRETE"));
        Imprime(rd, c.placa, Texto(q, "PLACA_VEICULO"));
        Imprime(rd, c.cgc, CnpjTransportadora(Texto(q, "CGC_TRANSPORTADORA")));
        Imprime(rd, c.endereco, Texto(q, "ENDERECO_TRANSPORTADORA"));
        Imprime(rd, c.cidade, Texto(q, "CIDADE_TRANSPORTADORA"));
        Imprime(rd, c.uf, Texto(q, "UF_TRANSPORTADORA"));
        Imprime(rd, c.inscricao, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
        Imprime(rd, c.volumes, Texto(q, "QUANTIDADE_VOLUMES"));
        Imprime(rd, c.especie, Texto(q, "ESPECIE_VOLUMES"));
        Imprime(rd, c.marca, Texto(q, "MARCA"));
        Imprime(rd, c.pesoBruto, Alinhado(Numero(q, "PESO_BRUTO"), QStringLiteral("###.00"), 10));
        Imprime(rd, c.pesoLiquido, Alinhado(Numero(q, "PESO_LIQUIDO"), QStringLiteral("###.00"), 10));
    }

    // A reference: the Formulario given to ImprimeFormulario must live as long as the callbacks
    // that share this object.
    const Formulario& m_f;
    // Written by AreaItens for each invoice, read by UltimaPagina.
    Fim m_fim;
};

} // namespace

// A row of 0 or less means the field is not on this form. A width above 0 keeps only that many
// characters from the left; 0 prints the text whole.
void Imprime(TRDprint& rd, const Campo& c, const QString& texto)
{
    if (c.linha <= 0)
        return;
    const QString t = c.largura > 0 ? texto.left(c.largura) : texto;
    if (c.fonte == TFontes{})
        rd.Imp(c.linha, c.coluna, t);
    else
        rd.ImpF(c.linha, c.coluna, t, c.fonte);
}

// Closes first because a query such as n.itens is used again for the next invoice with a new key.
// parametro must match the name in the SQL, and n.nota must stand on the invoice wanted.
void AbrePorNota(db::Query& q, NotaAvulsa& n, const char* parametro)
{
    q.close();
    q.paramByName(QLatin1String(parametro)).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.open();
}

// A SUM without GROUP BY answers one row even when no line matches, its value then null, so the
// row is read without an eof test.
double ValorDoTipo(NotaAvulsa& n, const QString& tipo)
{
    db::Query v;
    v.setSql(QStringList{QStringLiteral("SELECT SUM(valor_total) valor_total"),
                         QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO"),
                         QStringLiteral(" WHERE sequencial_nota_saida = :Sequencial"),
                         QStringLiteral("   AND tipo = :tipo")});
    // Bound before AbrePorNota, which sets the key and opens the query at once.
    v.paramByName(QStringLiteral("tipo")).setAsString(tipo);
    AbrePorNota(v, n, "Sequencial");
    return Numero(v, "valor_total");
}

void ImprimeFormulario(QObject* owner, TRDprint& rd, const Formulario& f)
{
    // Each callback below holds its own copy of this pointer, so they all see the same m_fim and
    // the Rodada lives as long as the last of them.
    auto r = std::make_shared<Rodada>(f);
    LayoutAvulsa l;
    l.linhas = f.linhas;
    l.colunas = f.colunas;
    l.fonte = f.fonte;
    l.lpp = f.lpp;
    l.confirma = f.confirma;
    l.setup = true;
    l.spooler = true;
    l.abrePreview = true;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    l.consultaNota.substitui = {{QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    l.consultaNota.acrescenta = f.acrescenta;
    l.consultaItens.produto = true;
    l.consultaItens.tipo = QStringLiteral("P");
    // Adds the item's CFOP under the name that Produto reads: 5101 comes without a decimal, 5101.2
    // with it.
    if (f.cfopDoItem)
        l.consultaItens.acrescenta = {{kCfopDoItem, QStringLiteral("CODIGO_NATUREZA_OPERACAO")}};
    l.cabecalho = [r](NotaAvulsa& n) { r->Cabecalho(n); };
    l.areaItens = [r](NotaAvulsa& n, FolhaQuebra& folha) { r->AreaItens(n, folha); };
    l.ultimaPagina = [r](NotaAvulsa& n) { r->UltimaPagina(n); };
    // Does nothing on purpose at the foot: the form number is printed by Cabecalho at its own
    // place.
    l.numeroRodape = [](NotaAvulsa&) {};
    ImprimeNotasAvulsas(owner, rd, l);
}

} // namespace korva::duas_areas
