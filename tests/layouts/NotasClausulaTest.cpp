/*
 * Prints the outbound invoice layouts that take their invoices from a list of keys, against a real
 * test database, and checks both the paper and the tables afterwards. The fixtures share one base:
 * SetUp() lays the company data, fatura() creates and invoices orders and builds the list form,
 * seleciona() writes the chosen keys into it and imprime() runs one export by name, in that order.
 * Output comes back from the recording sink, as golden transcripts or as pages by row and column;
 * numbers and marks are read back by SQL. The closing test needs no fixture and checks the parsing
 * of the key list alone.
 */
#include "CadastroNota.h"
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/RelogioLocal.h"
#include "core/TabelaExportacoes.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/NotasPorClausula.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/FaturamentoRun.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <thread>

using namespace korva;
using namespace korva::test;

namespace {

// The names imprime() looks the routines up by. The tests also compare against them to choose
// columns and dialogs, and their case tables hold them by reference, so they must outlive every
// test.
const QString kTolvereda = QStringLiteral("ex_impressao_nota_saida_tolvereda");
const QString kTolveredaNovo = QStringLiteral("ex_ImpressaoNotaSaidaTolveredaNovo");
const QString kDalquevim = QStringLiteral("ex_impressao_nota_saida_dalquevim");
const QString kPaquimbeira = QStringLiteral("ex_impressao_nota_saida_paquimbeira");

// A page of the sink's transcript: its texts by row and column.
using Pagina = std::map<std::pair<int, int>, QString>;

// One load list of company 1 (activity AGRO, SP) invoiced by a real run: an
// order per entry of the fixture's list with that many products, each order
// with a load-list item of kind 'GE', its batches drawn from a product
// current account, and the sequence at 700.
class ClausulaBase : public LayoutTest {
protected:
    // Columns and values pair up by position: controla_formulario starts at 0, which means numbers
    // come from the database. NumeracaoClausulaTest switches it to 1 for its cases numbered by the
    // form.
    ClausulaBase() : LayoutTest(sink, "controla_formulario, calculo_faturamento", "0, 'METODO_A'") {}

    void SetUp() override
    {
        LayoutTest::SetUp();
        // The false makes the setting last for the session and not for one transaction, so it
        // survives the commits of a run. The local clock below is pinned to the same day, fifteen
        // and a half minutes later, which keeps printed dates repeatable.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30)); });
        m_c = std::make_unique<CenarioFaturamento>(session(), 10000);
        c().empresa(1, QStringLiteral("AGRO"));
        linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        linha("korva_fin.cidade", {{"codigo_cidade", 900}, {"descricao", "MIRQUELHO"}, {"uf", "SP"}});
        categoria = c().categoria();
        linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", 70}, {"codigo_grupo_icms", "07"}});
        CadastraRegraIcms(session(), {{"sequencial_categoria_pedido", categoria},
                                      {"codigo_natureza_operacao", 5101},
                                      {"observacao", "ICMS CONFORME DECRETO 45.490/00"}});
        linha("korva_mat.natureza_operacao",
              {{"codigo_natureza_operacao", 5101}, {"descricao", "VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
        CadastraTransportadora(session());
        // Holds the last number used, not the next one: the first invoice numbered from here gets
        // 701.
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 700}});
        romaneio = c().romaneio(1, {}, {{QStringLiteral("placa_veiculo"), QStringLiteral("ABC1D23")}});
    }

    void TearDown() override
    {
        // The list form goes before the base's own tear-down, while what LayoutTest set up for it
        // is still there.
        lista.reset();
        // The clock is set on no object, so it would outlast this fixture if it were not given
        // back here.
        RelogioLocal::Define({});
        LayoutTest::TearDown();
    }

    CenarioFaturamento& c() { return *m_c; }

    // Orders of the given product counts (the instalments of each), invoiced;
    // answers the invoices in the orders' order.
    std::vector<double> fatura(const std::vector<int>& produtos, const std::vector<int>& parcelas = {30, 60},
                               bool lotes = true)
    {
        // One payment condition serves all the orders of a call, so each of them gets the same
        // instalments.
        const double condicao = c().condicao(parcelas);
        std::vector<double> pedidos;
        // Product codes run on over the orders and do not restart: fatura({40, 15}) gives 101 to
        // 140 to the first order and 141 to 155 to the second. Tests find a product on paper by
        // this count.
        int codigo = 100;
        for (int n : produtos) {
            const double pedido = c().pedido(1, romaneio, categoria, condicao,
                                             {{QStringLiteral("sequencial_transportadora"), 40},
                                              {QStringLiteral("pedido_cliente"), QStringLiteral("OC-77")},
                                              {QStringLiteral("observacao_nota"), QStringLiteral("ENTREGAR NA PORTARIA 2")}});
            for (int i = 0; i < n; ++i) {
                // The figures grow with the line, so the rows of one order can be told apart: the
                // third product (i = 2) gets 22 and 12.5, and its batch is drawn for the same 22.
                const double quilos = 20 + i;
                const double item = c().item(pedido, quilos, 10.5 + i, quilos);
                linha("korva_ven.produto", {{"sequencial_produto", item},
                                            {"codigo_produto", QString::number(++codigo)},
                                            {"descricao_faturamento", QStringLiteral("RACAO BOVINA %1").arg(codigo)},
                                            {"codigo_unidade_medida", "KG"},
                                            {"sequencial_grupo_icms", 70}});
                // Without batches there is no current account either, so documentos() has nothing
                // to read for these invoices.
                if (!lotes)
                    continue;
                // One account per batch, starting at document 0. A number other than 0 found here
                // later was therefore written by a print run.
                const double conta = c().novaChave();
                linha("korva_ven.conta_corrente_produto", {{"seq_conta_corrente", conta}, {"documento", 0}});
                const double lote = c().lote(item, QStringLiteral("L%1").arg(codigo), quilos, quilos);
                exec(QStringLiteral("UPDATE korva_ven.item_pedido_lote SET sequencial_conta_corrente = %1 "
                                    "WHERE id_item_pedido_lote = %2")
                         .arg(conta)
                         .arg(lote));
            }
            pedidos.push_back(pedido);
        }
        // No WHERE: every customer the scenario has made gets this address and becomes a company.
        // A test that wants a person changes it after fatura().
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP', codigo_cidade = 900, endereco = 'RUA A', "
                            "numero = '10', bairro = 'CENTRO', cidade = 'MIRQUELHO', cep = '13500-000', "
                            "fone = '(19) 3333-4444', cgc = '12345678000195', inscricao_estadual = '123456789012', "
                            "tipo_pessoa = 'J'"));
        // The invoices exist only from here on. The load-list items need their keys and the update
        // of volumes and carrier needs their rows, so both have to follow this call.
        c().fatura(romaneio, QDate(2026, 12, 16));
        std::vector<double> notas;
        for (double p : pedidos) {
            // Looked up order by order, because the callers rely on notas[i] belonging to
            // produtos[i].
            const double n = scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida "
                                                   "WHERE sequencial_pedido = %1")
                                        .arg(p))
                                 .toDouble();
            linha("korva_ven.item_romaneio", {{"id_item_romaneio", c().novaChave()},
                                              {"sequencial_romaneio", romaneio},
                                              {"sequencial_nota_saida", n},
                                              {"sequencial_pedido", p},
                                              {"tipo_item", "GE"}});
            notas.push_back(n);
        }
        // Applies to every invoice in the table, not just those of this call.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_transportadora = 40, quantidade_volumes = 12, "
                            "especie_volumes = 'SACOS', peso_bruto = 480.5, data_saida = '2026-12-16 10:30:00'"));
        // The global points at the form the fixture owns, and imprime() reads the global. A second
        // call to fatura() would replace the form, along with any hook or number a test had set on
        // it.
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        return notas;
    }

    void seleciona(const std::vector<double>& notas)
    {
        // The cast writes a key as plain digits. QString::number on a double keeps six significant
        // digits and would turn 1000001 into 1e+06, which is not a whole number between commas.
        QStringList chaves;
        for (double n : notas)
            chaves << QString::number(qint64(n));
        lista->clausula_in = chaves.join(u',');
    }

    void imprime(const QString& exportacao)
    {
        // The routine takes the address of a base-class pointer, and the address of a
        // TF_Nota_Faturada pointer does not convert to that, hence the local variable. Exceptions
        // of the run pass through to the test.
        TRepasseImpressao* repasse = F_Nota_Faturada;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(exportacao, FalhasImpressao::NotaSaida, &repasse);
    }

    QString estado(double chave)
    {
        // Answers for example "I/1/701": state, series, number. concat() skips nulls, so a missing
        // series would leave "I//701" and not a null result.
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }
    // The titles numbered after their invoice, as a printed invoice's are.
    void numeraTitulos()
    {
        // Keeps the last character of the old title number as the instalment: a title ending in 3,
        // of invoice 4321, becomes "4321-3". Titles reach their invoice through the order, so
        // fatura() must have run.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber t SET numero_titulo = concat(n.nota_saida, '-', "
                            "lpad(right(t.numero_titulo, 1), 1)) FROM korva_fin.relacionamento_titulo_receber r, "
                            "korva_mat.nota_saida n WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                            "AND n.sequencial_pedido = r.sequencial_pedido"));
    }
    // Leaves the invoices' items without batches (no batch text in their
    // observation, which would count its own line).
    void semLotes(double nota)
    {
        // Removes the batches from the invoice's items only. Those of the order and their current
        // accounts stay, and documentos() still finds them.
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto_lote l USING korva_mat.item_saida_produto i "
                            "WHERE l.sequencial_item_saida_produto = i.sequencial_item_saida_produto "
                            "AND i.sequencial_nota_saida = %1")
                 .arg(nota));
    }
    QString sequencia()
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"));
    }
    // The numbers stamped on the current accounts of the invoice's batches.
    QString documentos(double chave)
    {
        // Goes through the order's batches, not the invoice's. DISTINCT folds equal numbers into
        // one, so an invoice whose accounts were all stamped alike answers a single number, while
        // a partial stamping would show as "0 701".
        return scalar(QStringLiteral("SELECT string_agg(DISTINCT c.documento::text, ' ') "
                                     "FROM korva_mat.nota_saida n "
                                     "JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido "
                                     "JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido "
                                     "JOIN korva_ven.conta_corrente_produto c ON c.seq_conta_corrente = l.sequencial_conta_corrente "
                                     "WHERE n.sequencial_nota_saida = %1")
                          .arg(chave));
    }

    // The pages of the last job.
    std::vector<Pagina> paginas() const
    {
        // Captures row, column and text of one transcript entry. The last group is greedy up to
        // the closing quote at the end of the line, so quotes inside a printed text stay part of
        // it.
        static const QRegularExpression l(QStringLiteral("^  #\\d+ r(\\d+) c(\\d+) \\w+ \\{[^}]*\\} \"(.*)\"$"));
        std::vector<Pagina> resultado;
        if (sink.jobs.empty())
            return resultado;
        print::RecordingSink ultimo;
        const QString t = sink.transcript();
        // Earlier jobs stay in the transcript until a test clears the sink, so reading starts at
        // the last job header.
        const qsizetype inicio = t.lastIndexOf(QLatin1String("job: "));
        for (const QString& s : t.mid(inicio).split(u'\n')) {
            // A new page opens an empty map even if no text follows, so the size of the result is
            // the page count.
            if (s.startsWith(QLatin1String("page ")))
                resultado.emplace_back();
            const QRegularExpressionMatch m = l.match(s);
            // Texts ahead of the first page header are dropped. Two texts at the same place leave
            // the later one.
            if (!resultado.empty() && m.hasMatch())
                resultado.back()[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
        }
        return resultado;
    }

    // Jobs pile up here over several runs. Tests that print more than once clear them first;
    // otherwise a run that sent nothing would be judged by the job before it.
    print::RecordingSink sink;
    // Null until fatura() has run, so seleciona() and imprime() depend on it.
    std::unique_ptr<TF_Nota_Faturada> lista;
    std::unique_ptr<CenarioFaturamento> m_c;
    double categoria = 0, romaneio = 0;
};

// The row of the first text at coluna that starts with inicio (0: none).
int Linha(const Pagina& p, int coluna, const QString& inicio)
{
    // The map is ordered by row and then by column, so the first match is the topmost one. An
    // empty inicio matches whatever text stands in the column.
    for (const auto& [lugar, texto] : p)
        if (lugar.second == coluna && texto.startsWith(inicio))
            return lugar.first;
    return 0;
}

class TolveredaGoldenTest : public ClausulaBase {};

TEST_F(TolveredaGoldenTest, TwentyOneLinesOnBothForms)
{
    const std::vector<double> notas = fatura({21});
    linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 5},
                                           {"endereco", "FAZENDA BOA VISTA, KM 12"},
                                           {"bairro", "ZONA RURAL"},
                                           {"cidade", "MIRQUELHO"},
                                           {"cep", "13501-000"},
                                           {"uf", "SP"},
                                           {"cnpj", "11222333000181"},
                                           {"inscricao_estadual", "987654321000"},
                                           {"telefone", "(19) 3555-0000"}});
    // ajuste is SQL run just before the case prints. The cases share one invoice and depend on
    // their order: printing leaves it at 'I', and the second case puts it back to 'G' along with
    // the property it names.
    struct Caso {
        const QString& exportacao;
        const char* golden;
        const char* ajuste;
    } casos[] = {
        {kTolvereda, "tolvereda_21_linhas.txt", "SELECT 1"},
        // A person's invoice naming a property with a CNPJ takes the company mask.
        {kTolveredaNovo, "tolvereda_novo_propriedade.txt",
         "UPDATE korva_mat.nota_saida SET id_propriedade_rural = 5, situacao = 'G'"},
    };
    // After fatura(), which had made the customer a company.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909'"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.golden);
        sink.jobs.clear();
        exec(QString::fromLatin1(k.ajuste));
        seleciona(notas);
        imprime(k.exportacao);
        ASSERT_EQ(sink.jobs.size(), 1);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(k.golden), sink.transcript().toUtf8());
    }
}

// Dalquevim: 40 products over three pages, five titles two a row; Paquimbeira:
// 15 products, the first with an observation of 130 characters (17 lines),
// five instalments of which four print.
class ClausulaGoldenTest : public ClausulaBase {};

TEST_F(ClausulaGoldenTest, DalquevimFortyProductsAndPaquimbeiraSeventeenLines)
{
    struct Caso {
        const QString& exportacao;
        int produtos;
        const char* golden;
    } casos[] = {{kDalquevim, 40, "dalquevim_40_produtos.txt"}, {kPaquimbeira, 15, "paquimbeira_17_linhas.txt"}};
    std::vector<int> produtos;
    for (const Caso& k : casos)
        produtos.push_back(k.produtos);
    // Invoiced without batches, and with the ICMS observation removed below, so that no extra text
    // adds lines to the products. Five instalments are one more than Paquimbeira has room for.
    const std::vector<double> notas = fatura(produtos, {30, 60, 90, 120, 150}, false);
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULL"));
    numeraTitulos();
    // Code 141 is the first product of the second order, as Dalquevim's forty take 101 to 140. The
    // sentence is 140 characters long and the cut at 130 ends it right after SECO.
    exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = '%1' WHERE codigo_produto = '141'")
             .arg(QStringLiteral("PRODUTO REGISTRADO NO MAPA SOB O NUMERO SP-000123-4.000001, VALIDADE DE DOZE MESES A "
                                 "PARTIR DA FABRICACAO, CONSERVAR EM LOCAL SECO E AREJADO")
                      .left(130)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].golden);
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        // These two forms open their set-up before printing and the script accepts it. Tolvereda
        // opens none, which is why its golden test scripts no dialog.
        dialogs.expectModal(respostaSetup(true));
        seleciona({notas[i]});
        imprime(casos[i].exportacao);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(casos[i].golden),
                       sink.transcript().toUtf8());
    }
}

// Where each form breaks its items: the pages, the carry line's row on the
// first page, the brought-forward line's row on the second, and the row of
// the last product on the page that holds it.
class PaginasClausulaTest : public ClausulaBase {};

TEST_F(PaginasClausulaTest, RowsOfTheBreakOnEachForm)
{
    // A 0 in transportar or transporte means the line must be absent, which is also what Linha()
    // answers then. For Tolvereda with 45 products, page 1 takes 20 on rows 19 to 38 and carries
    // on row 39; page 2 takes 19 on rows 20 to 38, and the last six end on row 25 of page 3.
    struct Caso {
        const QString& exportacao;
        int produtos;
        bool desconto;
        int paginas, transportar, transporte, ultimaLinha;
    } casos[] = {
        {kTolvereda, 20, false, 1, 0, 0, 38},
        {kTolvereda, 21, false, 2, 39, 19, 20},
        // Page 2 holds 19 lines after its brought-forward line: 40 to 45 on page 3.
        {kTolvereda, 45, false, 3, 39, 19, 25},
        {kDalquevim, 10, false, 1, 0, 0, 30},
        {kDalquevim, 17, false, 1, 0, 0, 37},
        // 18 rows break and use up the budget of one page: the second holds the totals.
        {kDalquevim, 18, false, 2, 39, 0, 38},
        {kDalquevim, 40, false, 3, 39, 21, 26},
        {kPaquimbeira, 16, false, 1, 0, 0, 36},
        {kPaquimbeira, 17, false, 2, 38, 22, 23},
        // The discount row counts one line and prints nothing.
        {kPaquimbeira, 16, true, 2, 38, 22, 36},
    };
    // A single invoicing run makes the invoices of all the cases, so notas[i] is that of casos[i]
    // and product codes add up over the table.
    std::vector<int> produtos;
    for (const Caso& k : casos)
        produtos.push_back(k.produtos);
    const std::vector<double> notas = fatura(produtos, {30});
    // Observations and batch texts take lines of their own. With them gone the row counts above
    // depend on the number of products; Tolvereda keeps its batches and its rows still hold.
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULL"));
    for (size_t i = 0; i < std::size(casos); ++i)
        if (casos[i].exportacao != kTolvereda)
            semLotes(notas[i]);
    // The discount is tied to the last invoice, so the case that expects it has to stay last in
    // the table.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1},
                                            {"sequencial_nota_saida", notas.back()},
                                            {"tipo", "PR"},
                                            {"percentual", 2.5},
                                            {"valor", 12.5}});
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& k = casos[i];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.exportacao).arg(k.produtos).toStdString());
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        if (k.exportacao != kTolvereda)
            dialogs.expectModal(respostaSetup(true));
        seleciona({notas[i]});
        imprime(k.exportacao);
        dialogs.verify();
        const std::vector<Pagina> p = paginas();
        // An assertion that stops the test, because the pages are indexed right below.
        ASSERT_EQ(int(p.size()), k.paginas);
        const bool tolvereda = k.exportacao == kTolvereda;
        // The forms place the same words in different columns. A wrong column here reads as a
        // missing line, not as an error.
        const int colTransportar = tolvereda ? 32 : 28;
        const int colTransporte = tolvereda ? 32 : k.exportacao == kDalquevim ? 10 : 1;
        EXPECT_EQ(Linha(p[0], colTransportar, QStringLiteral("A TRANSPORTAR")), k.transportar);
        if (k.paginas > 1) {
            EXPECT_EQ(Linha(p[1], colTransporte, QStringLiteral("DE TRANSPORTE")), k.transporte);
        }
        // The last product's code: 100 + its number over the whole run.
        int codigo = 100;
        // For the second case this gives 100 + 20 + 21 = 141, the code of the last of its 21
        // products.
        for (size_t j = 0; j <= i; ++j)
            codigo += casos[j].produtos;
        const int colCodigo = tolvereda ? 24 : k.exportacao == kDalquevim ? 1 : 2;
        int ultima = 0;
        for (const Pagina& pg : p)
            if (const int r = Linha(pg, colCodigo, QString()); r > 0)
                for (const auto& [lugar, texto] : pg)
                    if (lugar.second == colCodigo && texto.trimmed() == QString::number(codigo))
                        ultima = lugar.first;
        EXPECT_EQ(ultima, k.ultimaLinha);
    }
}

// Numbers and write-backs, the database after each run: two invoices (one for
// Dalquevim's three), their batches drawn from current accounts.
class NumeracaoClausulaTest : public ClausulaBase {};

TEST_F(NumeracaoClausulaTest, NumbersAndWriteBacksOfEachForm)
{
    const std::vector<double> n = fatura({1, 1, 1});
    // Keeps the numbers given by the invoicing as "key:number" pairs between commas, from which
    // each case restores them.
    const QString original = scalar(QStringLiteral("SELECT string_agg(concat(sequencial_nota_saida, ':', nota_saida), ',') "
                                                   "FROM korva_mat.nota_saida"));
    // impressos goes by page and estados by invoice, and the two can differ: in the Tolvereda
    // reprint page 1 shows 701, the second invoice's, and page 2 shows 4321, the first's. "%1" to
    // "%3" stand for an invoice's own number from the invoicing. An empty impressos or a proximo
    // of 0 leaves that check out.
    struct Caso {
        const char* caso;
        const QString& exportacao;
        int notas;
        double sequencia;      // the sequence before
        double formulario;     // the list's first number (0: numbering by the database)
        bool reimpressao;      // the first invoice printed before as 4321
        QStringList impressos; // printed numbers (the forms that print them)
        QStringList estados;   // state/series/number after
        QString sequenciaDepois;
        QStringList documentos; // numbers stamped on the batches' accounts
        double proximo;         // the list's number afterwards
    };
    // From 999999 the next number is 1000001, not 1000000, whose last six digits would print as
    // 000000. Numbering by the form leaves the sequence at 700 and the invoice its own number.
    // There Tolvereda counts by one (500, 501, next 502), Dalquevim and Paquimbeira by two (500,
    // 502, next 504).
    const std::vector<Caso> casos = {
        {"tolvereda past six zeros", kTolvereda, 2, 999999, 0, false, {"000001", "000002"},
         {"I/1/1000001", "I/1/1000002"}, "1000002", {"0", "0"}, 1000002},
        {"tolvereda last six digits", kTolvereda, 1, 1234566, 0, false, {"234567"}, {"I/1/1234567"}, "1234567", {"0"},
         1234567},
        {"tolvereda reprint", kTolvereda, 2, 700, 0, true, {"701", "4321"}, {"I/1/4321", "I/1/701"}, "701", {"0", "0"}, 4321},
        {"tolvereda by the form", kTolvereda, 2, 700, 500, false, {"500", "501"}, {"G/1/%1", "G/1/%2"}, "700", {"0", "0"},
         502},
        {"dalquevim by the database", kDalquevim, 2, 700, 0, false, {"%1", "%2"}, {"I/1/%1", "I/1/%2"}, "700",
         {"0", "0"}, 0},
        {"dalquevim by the form", kDalquevim, 3, 700, 1500, false, {"1500", "1502", "1504"},
         {"I/U/%1", "I/U/%2", "I/U/%3"}, "700", {"0", "0", "0"}, 1506},
        {"paquimbeira past six zeros", kPaquimbeira, 2, 999999, 0, false, {}, {"I/1/1000001", "I/1/1000002"}, "1000002",
         {"1000001", "1000002"}, 1000002},
        {"paquimbeira by the form", kPaquimbeira, 2, 700, 500, false, {}, {"I/U/%1", "I/U/%2"}, "700", {"500", "502"},
         504},
        {"paquimbeira reprint marked again", kPaquimbeira, 1, 700, 0, true, {}, {"I/1/4321"}, "700", {"4321"}, 4321},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Back to the run's state.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida n SET situacao = 'G', serie = '1', nota_saida = "
                            "split_part(split_part(',' || '%1' || ',', ',' || n.sequencial_nota_saida || ':', 2), ',', 1)::numeric")
                 .arg(original));
        exec(QStringLiteral("UPDATE korva_ven.conta_corrente_produto SET documento = 0"));
        // Fixed notation without decimals: the default format for a double would write 1234566 as
        // 1.23457e+06 and lose digits.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(k.sequencia, 0, 'f', 0));
        exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(k.formulario > 0 ? 1 : 0));
        if (k.reimpressao)
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = 4321 "
                                "WHERE sequencial_nota_saida = %1")
                     .arg(n[0]));
        // The form already exists when the configuration row changes, so its own copy of the
        // switch and its first number are set to match.
        lista->controla_formulario = k.formulario > 0 ? 1 : 0;
        lista->numero_nota_inicial = k.formulario;
        // Read after the reset and the reprint mark, so a reprinted invoice's own number is 4321
        // here.
        QStringList proprios;
        for (int i = 0; i < 3; ++i)
            proprios << scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                                   .arg(n[i]));
        const auto com = [&](QString t) {
            // The doubled percent leaves one behind: arg(1) turns "%%1" into "%1", and that text
            // is then replaced by the first invoice's number.
            for (int i = 0; i < 3; ++i)
                t = t.replace(QStringLiteral("%%1").arg(i + 1), proprios[i]);
            return t;
        };
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        if (k.exportacao != kTolvereda)
            dialogs.expectModal(respostaSetup(true));
        seleciona(std::vector<double>(n.begin(), n.begin() + k.notas));
        imprime(k.exportacao);
        dialogs.verify();
        const std::vector<Pagina> p = paginas();
        for (int i = 0; i < k.impressos.size(); ++i) {
            const int coluna = k.exportacao == kTolvereda ? 130 : 124;
            // at() throws if the page or the place is missing, so a number printed elsewhere fails
            // the test as well. Paquimbeira's cases list no printed numbers and never get here.
            EXPECT_EQ(p.at(i).at({3, coluna}), com(k.impressos[i]));
        }
        for (int i = 0; i < k.notas; ++i) {
            EXPECT_EQ(estado(n[i]), com(k.estados[i])) << i;
            EXPECT_EQ(documentos(n[i]), k.documentos[i]) << i;
        }
        EXPECT_EQ(sequencia(), k.sequenciaDepois);
        if (k.proximo > 0) {
            EXPECT_EQ(lista->numero_nota_inicial, k.proximo);
        }
        // Whatever the way of numbering, the run must have closed its transaction.
        EXPECT_FALSE(session().inTransaction());
    }
}

// What a run leaves when it stops or is refused.
class FalhasClausulaTest : public ClausulaBase {};

TEST_F(FalhasClausulaTest, FailuresRefusalsAndEmptyLists)
{
    // The blocks below build on each other: Tolvereda's failure must leave the counter at 700 for
    // Paquimbeira to take 701 and 702, and the third invoice stays unprinted for the refusals.
    const std::vector<double> n = fatura({1, 1, 1});
    // The lock is probed from a second connection, because the one that printed would not be held
    // back by its own lock.
    auto outra = database().connect2();

    // Tolvereda failing at its third invoice: nothing on paper or marked, the
    // counter as before, the lock free.
    {
        int aberturas = 0;
        // Uses the opening of the items query, once per invoice, to fail at a chosen one. Two
        // invoices have been worked through by then, and the checks below show that their numbers
        // and marks went back with the third.
        lista->Q_Item_Nota_Tolvereda->afterOpen = [&](db::Dataset&) {
            if (++aberturas == 3)
                throw Exception(QStringLiteral("falha de teste"));
        };
        seleciona(n);
        EXPECT_THROW(imprime(kTolvereda), Exception);
        // The hook refers to a counter local to this block and must not outlive it.
        lista->Q_Item_Nota_Tolvereda->afterOpen = nullptr;
        EXPECT_TRUE(sink.jobs.empty());
        for (double k : n)
            EXPECT_EQ(estado(k).left(2), "G/");
        EXPECT_EQ(sequencia(), "700");
        EXPECT_TRUE(TravaLivre(outra.get()));
        EXPECT_FALSE(session().inTransaction());
    }
    // Paquimbeira failing in its second: the first printed and marked, the
    // second numbered, its pages sent.
    {
        int aberturas = 0;
        lista->Q_Obs_Paqui->afterOpen = [&](db::Dataset&) {
            if (++aberturas == 2)
                throw Exception(QStringLiteral("falha de teste"));
        };
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true));
        seleciona({n[0], n[1]});
        EXPECT_THROW(imprime(kPaquimbeira), Exception);
        dialogs.verify();
        lista->Q_Obs_Paqui->afterOpen = nullptr;
        ASSERT_EQ(sink.jobs.size(), 1);
        // Unlike Tolvereda, the invoices are written one at a time: 701 is complete, while 702 has
        // its number and mark but its batch accounts are still at 0, since the failure comes
        // before they are stamped.
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
        EXPECT_EQ(estado(n[0]), "I/1/701");
        EXPECT_EQ(documentos(n[0]), "701");
        EXPECT_EQ(estado(n[1]), "I/1/702");
        EXPECT_EQ(documentos(n[1]), "0");
        EXPECT_EQ(sequencia(), "702");
        EXPECT_TRUE(TravaLivre(outra.get()));
    }
    // A refused set-up: the silent cancel, nothing sent or written; a list
    // that is not keys: refused before any query; an empty list: the job
    // opened and closed without a page.
    const QString antes = estado(n[2]);
    for (const QString* e : {&kDalquevim, &kPaquimbeira, &kTolvereda}) {
        SCOPED_TRACE(e->toStdString());
        const bool setup = *e != kTolvereda;
        // Tolvereda has no set-up to refuse, so for it only the bad list and the empty list are
        // tried.
        if (setup) {
            sink.jobs.clear();
            ScriptedDialogs dialogs;
            dialogs.expectModal(respostaSetup(false));
            seleciona({n[2]});
            EXPECT_THROW(imprime(*e), ui::SilentAbort);
            dialogs.verify();
            EXPECT_TRUE(sink.jobs.empty());
            EXPECT_EQ(estado(n[2]), antes);
        }
        sink.jobs.clear();
        lista->clausula_in = QStringLiteral("1,2) OR (1=1");
        // Closed beforehand, so that finding it inactive afterwards proves this run did not open
        // it.
        lista->Q_Imprime_Nota->close();
        try {
            // No set-up is scripted for this call, even for the forms that have one.
            imprime(*e);
            ADD_FAILURE() << "not refused";
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), QStringLiteral("A lista de notas selecionadas é inválida: \"1,2) OR (1=1\"."));
        }
        EXPECT_FALSE(lista->Q_Imprime_Nota->active());
        EXPECT_TRUE(sink.jobs.empty());

        sink.jobs.clear();
        ScriptedDialogs vazia;
        // An empty list is not an error: the set-up is still asked for, and the run ends with the
        // printers closed and the invoice untouched.
        if (setup)
            vazia.expectModal(respostaSetup(true));
        lista->clausula_in.clear();
        imprime(*e);
        vazia.verify();
        // A job without a page sends nothing.
        EXPECT_TRUE(sink.jobs.empty());
        EXPECT_FALSE(lista->RDprint1->aberto() || lista->RDprint2->aberto() || lista->RDprint3->aberto());
        EXPECT_EQ(estado(n[2]), antes);
    }
}

// Two workstations printing one company never share a number: the other one
// waits for the numbering lock that Tolvereda holds to the end of its run and
// Paquimbeira while it numbers one invoice.
class ConcorrenciaClausulaTest : public ClausulaBase {};

TEST_F(ConcorrenciaClausulaTest, TwoConnectionsNeverPrintOneNumber)
{
    const std::vector<double> n = fatura({1, 1, 1, 1});
    // itens is a pointer to a member of the form, the items query each layout opens. It is
    // resolved on the current form inside the loop and tells the test when an invoice is in
    // progress.
    struct Caso {
        const QString& exportacao;
        double a, b;
        db::Query* TF_Nota_Faturada::*itens;
    } casos[] = {{kTolvereda, n[0], n[1], &TF_Nota_Faturada::Q_Item_Nota_Tolvereda},
                 {kPaquimbeira, n[2], n[3], &TF_Nota_Faturada::Q_Item_Pedido}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.exportacao.toStdString());
        // Two separate connections, because the probe runs on this thread while the other
        // workstation's thread may be waiting on its own, and one libpq connection cannot serve
        // two threads at once.
        auto sonda = database().connect2();
        auto outra = database().connect2();
        QString numeroOutra;
        std::vector<bool> livre;
        std::thread estacao;
        db::Query& itens = *(lista.get()->*k.itens);
        // Runs at the opening of each invoice's items. The first time it notes whether the lock is
        // free and starts the other workstation; the second time the thread already exists and
        // only the lock is noted.
        itens.afterOpen = [&](db::Dataset&) {
            livre.push_back(TravaLivre(sonda.get()));
            if (estacao.joinable())
                return;
            estacao = std::thread([&] { numeroOutra = NumeraOutraNota(outra.get(), 1); });
            // Give the other workstation the time to reach the lock.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        };
        const int antes = sequencia().toInt();
        ScriptedDialogs dialogs;
        if (k.exportacao != kTolvereda)
            dialogs.expectModal(respostaSetup(true));
        seleciona({k.a, k.b});
        // A throw leaving here would skip the join, and destroying a thread that is still joinable
        // ends the whole process.
        EXPECT_NO_THROW(imprime(k.exportacao));
        if (estacao.joinable())
            estacao.join();
        dialogs.verify();
        itens.afterOpen = nullptr;
        // Tolvereda holds the lock over both pages; Paquimbeira's second
        // invoice waited for the other workstation.
        EXPECT_EQ(livre, k.exportacao == kTolvereda ? (std::vector<bool>{false, false}) : (std::vector<bool>{true, true}));
        // Takes what follows the second slash, "701" out of "I/1/701".
        const QStringList numeros = {estado(k.a).section(u'/', 2), estado(k.b).section(u'/', 2), numeroOutra};
        EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3) << numeros.join(u' ').toStdString();
        // Two invoices and the other workstation's one: from 700 the sequence must stand at 703,
        // with no number skipped or given twice.
        EXPECT_EQ(sequencia().toInt(), antes + 3);
    }
}

// Paquimbeira's instalments times their index on the issue date: a title
// without an index, or of the index "REAL", prints its value.
class ParcelasPaquimbeiraTest : public ClausulaBase {};

TEST_F(ParcelasPaquimbeiraTest, InstalmentsTimesTheirIndex)
{
    // One product and one instalment leave a single title, so the value read below and the place
    // read on the page belong to the same one.
    const std::vector<double> n = fatura({1}, {30});
    numeraTitulos();
    linha("korva_fin.indice", {{"codigo_indice", 1}, {"descricao", "Real"}});
    linha("korva_fin.indice", {{"codigo_indice", 2}, {"descricao", "SACA DE SOJA"}});
    // Only index 2 gets a value for the issue date. Index 1 has none, and its title must still
    // print unchanged.
    linha("korva_fin.indice_valor", {{"codigo_indice", 2}, {"data", QDateTime(QDate(2026, 12, 16), QTime())}, {"valor", 1.25}});
    const QString valor = scalar(QStringLiteral("SELECT valor FROM korva_fin.titulo_receber"));
    // indice goes into the SQL as it stands, so "NULL" becomes a real null. With index 2 a title
    // of 200.00 would print as 250.00.
    struct Caso {
        const char* indice;
        double fator;
    } casos[] = {{"NULL", 1}, {"1", 1}, {"2", 1.25}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.indice);
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = %1").arg(QLatin1String(k.indice)));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true));
        seleciona(n);
        imprime(kPaquimbeira);
        dialogs.verify();
        // Row 17, column 31 holds the first instalment's value; it is trimmed because the
        // comparison is with the bare number.
        EXPECT_EQ(paginas().at(0).at({17, 31}).trimmed(),
                  db::formatFloat(QStringLiteral("###,###,##0.00"), valor.toDouble() * k.fator));
        // Back to 'G', so that the next case prints a new invoice and not a reprint.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
    }
}

// The list's keys as the one array the queries bind: whole numbers between
// commas, nothing else.
TEST(ChavesClausula, OnlyWholeNumbersBetweenCommas)
{
    // Blanks around the whole list are dropped but one after a comma is refused, as are empty
    // places, signs and braces. The empty list is valid and gives an empty array, "{}", which is
    // not the same as a refusal.
    struct Caso {
        const char* clausula;
        const char* chaves; // nullptr: refused
    } casos[] = {
        {"", "{}"},
        {"501", "{501}"},
        {"501,502,1000000", "{501,502,1000000}"},
        {" 501,502 ", "{501,502}"},
        {"1,2) OR (1=1", nullptr},
        {"1,,2", nullptr},
        {"1,2,", nullptr},
        {"-1", nullptr},
        {"1.5", nullptr},
        {"1;2", nullptr},
        {"1, 2", nullptr},
        {"{1,2}", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clausula);
        if (c.chaves)
            EXPECT_EQ(familia_nota_saida::ChavesClausula(QString::fromLatin1(c.clausula)), QString::fromLatin1(c.chaves));
        else
            EXPECT_THROW(familia_nota_saida::ChavesClausula(QString::fromLatin1(c.clausula)), Exception);
    }
}

} // namespace
