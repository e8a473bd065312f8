/*
 * Prints invoices with one layout against a test database and checks the page, the numbers given
 * and the rows marked. DusmeraBase stores a load list of three generated invoices and opens the
 * list on it; seleciona then picks invoices by key and imprime runs the layout through the export
 * table. With controla_formulario at 1 the numbers count up from the list's numero_nota_inicial,
 * and at 0 they come from the company's sequence row. estado, sequencia and pagina read the
 * outcome back. The last tests cover a company without a sequence row, a failure halfway through
 * the marking and another workstation holding the numbering lock.
 */
#include "CadastroNota.h"
#include "LayoutTest.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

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

// One load list of company 1 (activity FRIG, state SP) invoiced by method C,
// with three generated invoices (numbers 7, 8, 9; keys 500 to 502) of one
// order each, two titles per order, the sequence row at 700; the list open on
// the load list.
class DusmeraBase : public LayoutTest {
protected:
    // The second argument names columns and the third gives their SQL values in the same order, so
    // 'METODO_C' belongs to calculo_faturamento. The two lists must be changed together.
    DusmeraBase()
        : LayoutTest(sink, "controla_formulario, calculo_faturamento, imprime_nota_saida",
                     "0, 'METODO_C', 'ex_impressao_nota_saida_dusmera'")
    {
    }

    // The rows are stored before the queries are opened on them. A test that changes the
    // parameters later has to call abreParametros again for the list to work with the new values.
    void SetUp() override
    {
        LayoutTest::SetUp();
        cria();
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        // Numbers come from the database unless a test sets this to 1 after SetUp.
        lista->controla_formulario = 0;
        abreParametros();
        abre(*lista->Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", 100);
        abre(*lista->Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", 100);
        lista->Ativa_Query(100);
    }

    // The list goes first, while the connection its queries were opened on is still set up.
    void TearDown() override
    {
        lista.reset();
        LayoutTest::TearDown();
    }

    // Closes the query before setting the parameter, so the same helper serves for a first opening
    // and for reading the row again after a change.
    static void abre(db::Query& q, const char* parametro, double valor)
    {
        q.close();
        q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
        q.open();
    }
    void abreParametros() { abre(*lista->Q_Parametros, "codigo_empresa", 1); }

    void cria()
    {
        // Companies 6 and 60 are there for the page cases that move invoice 502 to them. The
        // parameters and the sequence row below are stored for company 1 alone.
        for (int e : {1, 6, 60})
            linha("korva_fis.empresa",
                  {{"codigo_empresa", e}, {"razao_social", "Dusmera"}, {"ramo_atividade", "FRIG"}, {"uf", "SP"}});
        linha("korva_ven.parametros", {{"codigo_empresa", 1},
                                       {"utiliza_selo_fiscal", 0},
                                       {"imprime_frete_nota", 1},
                                       {"percentual_base", 0},
                                       {"imprime_tipo_nota", 1},
                                       {"imprime_ipi_nota", 0}});
        linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        linha("korva_mat.natureza_operacao",
              {{"codigo_natureza_operacao", 5101}, {"descricao", "VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
        linha("korva_ven.entidade", {{"id_entidade", 10},
                                     {"codigo_entidade", 310},
                                     {"nome", "ACOUGUE BOI GORDO LTDA"},
                                     {"endereco", "RUA DAS PALMEIRAS"},
                                     {"numero", "120"},
                                     {"bairro", "CENTRO"},
                                     {"cidade", "MIRQUELHO"},
                                     {"uf", "SP"},
                                     {"cep", "13500-000"},
                                     {"fone", "(19) 3333-4444"},
                                     {"cpf_cnpj", "12.345.678/0001-95"},
                                     {"rg_inscricao", "123456789012"}});
        linha("korva_ven.entidade", {{"id_entidade", 11}, {"codigo_entidade", 20}, {"nome", "REPRESENTANTE"}});
        // The customer shares id_entidade 10 with the entity above, where the address and tax
        // number are kept. The page cases change tipo_pessoa here and cpf_cnpj there.
        linha("korva_fin.cliente", {{"codigo_cliente", 310},
                                    {"id_entidade", 10},
                                    {"razao_social", "ACOUGUE BOI GORDO LTDA"},
                                    {"uf", "SP"},
                                    {"sequencial_regiao_venda", 4},
                                    {"tipo_pessoa", "J"}});
        linha("korva_fin.representante", {{"codigo_representante", 20}, {"id_entidade", 11}});
        linha("korva_fin.especie_cobranca", {{"id_especie_cobranca", 30}, {"tipo", "CO"}});
        // The series '2' reaches an invoice only when it is printed: nota stores none, so estado
        // reads "G//7" before a print and "I/2/701" after it.
        linha("korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 150},
                                             {"descricao", "VENDA"},
                                             {"especie", "NF"},
                                             {"serie", "2"},
                                             {"destaca_icms", 1},
                                             {"categoria_serosa", 0},
                                             {"calcula_icms_sobre_frete", 0}});
        CadastraTransportadora(session());
        linha("korva_ven.romaneio",
              {{"sequencial_romaneio", 100}, {"codigo_empresa", 1}, {"placa_veiculo", "ABC1234"}});
        linha("korva_fis.classificacao_fiscal",
              {{"id_classificacao_fiscal", 3}, {"codigo_classificacao", "A"}, {"codigo_ncm", "02012010"}});
        linha("korva_ven.produto", {{"sequencial_produto", 60},
                                    {"codigo_produto", "101"},
                                    {"descricao_faturamento", "TRASEIRO BOVINO RESFRIADO"},
                                    {"codigo_unidade_medida", "KG"},
                                    {"sequencial_grupo_icms", 70},
                                    {"id_classificacao_fiscal", 3}});
        // The page cases look for this text and one of them puts it back after changing it, so the
        // literals have to be changed together.
        CadastraRegraIcms(session(), {{"observacao", "ICMS CONFORME DECRETO 45.490/00 ART. 52"}});
        // The row holds the last number used and not the next one: from 700, the first invoice
        // printed gets 701.
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 700}});
        for (int i = 0; i < 3; ++i)
            nota(i);
    }

    // Invoice i: key 500 + i, number 7 + i, order 200 + i, one item, two titles.
    void nota(int i)
    {
        // The invoices differ on purpose, so that one golden file covers several paths: the first
        // has a promotional discount and texts of its own, the second a kind of volume made of
        // blanks, the third no carrier. Their keys, 500 to 502, are what seleciona takes.
        const double pedido = 200 + i, chave = 500 + i;
        linha("korva_ven.pedido", {{"sequencial_pedido", pedido},
                                   {"codigo_empresa", 1},
                                   {"numero_pedido", 9000 + i},
                                   {"sequencial_romaneio", 100},
                                   {"codigo_cliente", 310},
                                   {"codigo_representante", 20},
                                   {"id_especie_cobranca", 30},
                                   {"sequencial_categoria_pedido", 150},
                                   {"data_emissao", QDateTime(QDate(2026, 3, 2), QTime())},
                                   {"desconto_promocional", i == 0 ? 5 : 0},
                                   {"situacao", "F"}});
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                       {"codigo_empresa", 1},
                                       {"sequencial_pedido", pedido},
                                       {"sequencial_romaneio", 100},
                                       {"origem", "A"},
                                       {"situacao", "G"},
                                       {"nota_saida", 7 + i},
                                       {"codigo_cliente", 310},
                                       {"sequencial_transportadora", i == 2 ? QVariant() : QVariant(40)},
                                       {"sequencial_categoria_pedido", 150},
                                       {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"data_saida", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"total_produtos", 2628.5},
                                       {"valor_total", 2628.5},
                                       {"frete", 0},
                                       {"tipo_frete", "C"},
                                       {"uf", "SP"},
                                       {"quantidade_volumes", 12},
                                       {"especie_volumes", i == 1 ? QVariant("  ") : QVariant("CAIXAS")},
                                       {"peso_bruto", 160.4},
                                       {"observacoes", i == 0 ? QVariant("ENTREGA NA DOCA 3") : QVariant()},
                                       {"observacoes_corpo", i == 0 ? QVariant("PEDIDO DO CLIENTE 4471.\r\nENTREGAR "
                                                                               "ANTES DAS 6 HORAS.")
                                                                    : QVariant()}});
        // The figures agree with the invoice: 12% of 2.628,50 is 315,42.
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", chave},
                                             {"sequencial_nota_saida", chave},
                                             {"codigo_tipo_imposto", 1},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", 5101},
                                             {"base_calculo", 2628.5},
                                             {"aliquota", 12},
                                             {"imposto_debitado", 315.42},
                                             {"observacoes", "VENDA NO ESTADO"}});
        // The item is priced by weight: 150,2 at 17,5 gives the 2.628,50 stored as the invoice's
        // total. The quantity of 10 plays no part in that sum.
        item(chave, 1, 10, 150.2, 17.5);
        // The document starts as "7" on the three invoices, even on those numbered 8 and 9.
        // Printing replaces it with the number given, as the form test checks.
        linha("korva_ven.conta_corrente_entidade",
              {{"id_conta_corrente_entidade", chave}, {"sequencial_nota_saida", chave}, {"documento", "7"}});
        // Titles start out numbered after the order, 9000-1 and 9000-2 for the first one, so a
        // change to the invoice's number at printing can be seen.
        CadastraTitulo(session(), chave, pedido, 1, QStringLiteral("%1-1").arg(9000 + i));
        CadastraTitulo(session(), chave, pedido, 2, QStringLiteral("%1-2").arg(9000 + i));
    }

    void item(double nota, int n, double quantidade, double peso, double unitario)
    {
        // The key is the invoice's key times 100 plus the item number: item 2 of invoice 502 is
        // 50202. n has to stay below 100, or the key would run into the next invoice's range.
        const double id = nota * 100 + n;
        // The IPI value is fixed at 131,43, which is 5% of 2.628,50 rounded, and the extra items
        // of the page cases carry it too, whatever their weight and price.
        linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", id},
                                               {"sequencial_nota_saida", nota},
                                               {"sequencial_produto", 60},
                                               {"quantidade", quantidade},
                                               {"peso_liquido", peso},
                                               {"valor_unitario", unitario},
                                               {"aliquota_ipi", 5},
                                               {"valor_ipi", 131.43}});
    }

    // Clears key 0 before filling it, so a call replaces the selection before it; an empty list
    // leaves nothing selected.
    void seleciona(std::initializer_list<double> notas)
    {
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
    }

    // Prints what the last seleciona chose, with failures handled as those of invoices. The setup
    // dialog must be scripted before the call.
    void imprime()
    {
        TRepasseImpressao* repasse = F_Nota_Faturada;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(QStringLiteral("ex_impressao_nota_saida_dusmera"),
                                                       FalhasImpressao::NotaSaida, &repasse);
    }

    // Joins state, series and number with slashes. concat treats a null as empty text, so an
    // invoice without a series reads "G//7" and the whole result does not turn null.
    QString estado(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }
    QString sequencia(int empresa = 1)
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1")
                          .arg(empresa));
    }

    // Texts of the first page of the last job by row and column.
    std::map<std::pair<int, int>, QString> pagina() const
    {
        // Matches a transcript line such as r7 c148 left {expandido} "000701" after its item
        // number, and captures row, column and text. The text runs to the last quote of the line,
        // so quotes inside it are kept.
        static const QRegularExpression l(QStringLiteral("^  #\\d+ r(\\d+) c(\\d+) \\w+ \\{[^}]*\\} \"(.*)\"$"));
        std::map<std::pair<int, int>, QString> textos;
        bool primeira = false;
        for (const QString& s : sink.transcript().split(u'\n')) {
            // Set by the heading of page 1 and cleared by that of any other page; the colon keeps
            // page 10 from passing for page 1. Jobs are read in turn and a later text replaces an
            // earlier one at the same place, so a caller that wants one job alone empties
            // sink.jobs before printing.
            if (s.startsWith(QLatin1String("page ")))
                primeira = s.startsWith(QLatin1String("page 1:"));
            const QRegularExpressionMatch m = l.match(s);
            if (primeira && m.hasMatch())
                textos[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
        }
        // An empty map means that no text was recorded on a first page.
        return textos;
    }

    print::RecordingSink sink;
    std::unique_ptr<TF_Nota_Faturada> lista;
};

class DusmeraFormularioTest : public DusmeraBase {};

// The three invoices share one job with a page each, and the sequence row at 700 has no say in
// their numbers.
TEST_F(DusmeraFormularioTest, NumberedByTheFormFrom1500)
{
    lista->controla_formulario = 1;
    lista->numero_nota_inicial = 1500;
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501, 502});
    imprime();
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 3);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("dusmera_tres_notas.txt"),
                   sink.transcript().toUtf8());
    EXPECT_EQ(estado(500), "I/2/1500");
    EXPECT_EQ(estado(501), "I/2/1501");
    EXPECT_EQ(estado(502), "I/2/1502");
    // The company's row follows the forms and ends at the last number used, 1502, while the list
    // moves on to the next one, 1503.
    EXPECT_EQ(sequencia(), "1502");
    EXPECT_EQ(lista->numero_nota_inicial, 1503);
    // The part before the hyphen becomes the invoice's number and the installment after it stays:
    // 9000-1 turns into 1500-1.
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_receber) "
                     "FROM korva_fin.titulo_receber"),
              "1500-1 1500-2 1501-1 1501-2 1502-1 1502-2");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "3");
    // The three documents stored as "7" now carry the number of their own invoice.
    EXPECT_EQ(scalar("SELECT string_agg(documento, ' ' ORDER BY id_conta_corrente_entidade) "
                     "FROM korva_ven.conta_corrente_entidade"),
              "1500 1501 1502");
    // The print must end its own transaction; one left open would keep its changes from other
    // connections.
    EXPECT_FALSE(session().inTransaction());
}

class DusmeraBancoTest : public DusmeraBase {};

TEST_F(DusmeraBancoTest, NumberedByTheDatabaseFrom700AndKeptOnAReprint)
{
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501, 502});
    imprime();
    dialogs.verify();
    EXPECT_EQ(estado(500), "I/2/701");
    EXPECT_EQ(estado(501), "I/2/702");
    EXPECT_EQ(estado(502), "I/2/703");
    EXPECT_EQ(sequencia(), "703");
    // Under database numbering the list ends on the last number given, 703, and not on the one
    // after it as with the form.
    EXPECT_EQ(lista->numero_nota_inicial, 703);
    const QString t = sink.transcript();
    // Numbers are filled with zeros to six digits and printed twice on the page, at row 7 and
    // again at row 68.
    for (const char* n : {"000701", "000702", "000703"}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(t.contains(QStringLiteral("r7 c148 left {expandido} \"%1\"").arg(QLatin1String(n))));
        EXPECT_TRUE(t.contains(QStringLiteral("r68 c107 left {expandido} \"%1\"").arg(QLatin1String(n))));
    }
    // A printed invoice printed again keeps its number: no number is taken.
    ScriptedDialogs again;
    again.expectPrintSetup(true);
    seleciona({501});
    imprime();
    again.verify();
    EXPECT_EQ(estado(501), "I/2/702");
    EXPECT_EQ(sequencia(), "703");
    // The sink was not emptied between the prints, so the two matches are the first print of 702
    // and its reprint.
    EXPECT_EQ(sink.transcript().count(QStringLiteral("r68 c107 left {expandido} \"000702\"")), 2);
    EXPECT_FALSE(session().inTransaction());
}

class DusmeraCasosTest : public DusmeraBase {};

TEST_F(DusmeraCasosTest, EdgeCasesOfThePage)
{
    // The helpers return a function instead of doing the work, so that a change is made when the
    // loop reaches its case and not while the table is built. The text is copied into the function
    // because the argument is gone by then.
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    // nota has already stored item 1, so counting starts at 2 and itens(12) leaves twelve items.
    // The discount is raised to 10 because the subtotal rows are printed only with one.
    const auto itens = [this](int n) {
        return [this, n] {
            exec(QStringLiteral("UPDATE korva_ven.pedido SET desconto_promocional = 10 WHERE sequencial_pedido = 202"));
            for (int i = 2; i <= n; ++i)
                item(502, i, 1, 10, 5);
        };
    };
    // Undoes itens for any count: the keys above 50201 are the ones it added, and 0 is the
    // discount nota gave order 202.
    const auto semItens = [this] {
        exec(QStringLiteral("UPDATE korva_ven.pedido SET desconto_promocional = 0 WHERE sequencial_pedido = 202"));
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = 502 "
                            "AND sequencial_item_saida_produto > 50201"));
    };
    // Changes the row and opens Q_Parametros again, since the list took its parameters when SetUp
    // opened that query.
    const auto parametro = [this](const QString& s) {
        return [this, s] {
            exec(QStringLiteral("UPDATE korva_ven.parametros SET ") + s);
            abreParametros();
        };
    };
    // The values cria stored for the columns the cases change. A case that touches another column
    // of parametros must add it here, or the cases after it would run with the changed value.
    const QString padrao = QStringLiteral("percentual_base = 0, imprime_frete_nota = 1, imprime_ipi_nota = 0");
    // Moves the order and its invoice together, so that the two do not name different companies.
    const auto empresa = [this](int e) {
        return [this, e] {
            exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_empresa = %1 WHERE sequencial_pedido = 202").arg(e));
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = %1 WHERE sequencial_nota_saida = 502")
                     .arg(e));
        };
    };
    struct Caso {
        const char* caso;
        // desfaz has to undo all that aplica changed, because the cases run one after another on
        // the same rows.
        std::function<void()> aplica, desfaz;
        // (row, column) -> text; an empty text: nothing printed there.
        std::vector<std::tuple<int, int, QString>> esperado;
    };
    // Rows move with the number of items: ten and twelve both put the subtotal at row 36 and the
    // group observation at 39, while fifteen put them at 37 and 41. For an individual the first
    // eleven digits of 12.345.678/0001-95 print as 123.456.780-00, and an empty tax number leaves
    // just the marks of the mask, "../-". Row and column are part of the expectation, so a notice
    // that moves fails even with its wording unchanged.
    const std::vector<Caso> casos = {
        {"no promotional discount: no subtotal", [] {}, [] {},
         {{35, 121, QString()}, {36, 121, QString()}, {60, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E "
                                                                             "ASSINADO POR EXTENSO E DATADO.")}}},
        {"twelve items with a discount", itens(12), semItens,
         {{36, 121, QStringLiteral("SUBTOTAL.........: ")},
          {37, 121, QStringLiteral("DESCONTO (10,00%) :")},
          {38, 147, QStringLiteral("................. ")},
          {39, 121, QStringLiteral("VALOR TOTAL......: ")},
          {39, 9, QStringLiteral("ICMS CONFORME DECRETO 45.490/00 ART. 52")}}},
        {"fifteen items with a discount", itens(15), semItens,
         {{37, 121, QStringLiteral("SUBTOTAL.........: ")},
          {40, 121, QStringLiteral("VALOR TOTAL......: ")},
          {41, 9, QStringLiteral("ICMS CONFORME DECRETO 45.490/00 ART. 52")}}},
        {"ten items take the rows of twelve", itens(10), semItens,
         {{36, 121, QStringLiteral("SUBTOTAL.........: ")}, {39, 9, QStringLiteral("ICMS CONFORME DECRETO 45.490/00 ART. 52")}}},
        {"an individual customer", sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'")),
         {{17, 115, QStringLiteral("123.456.780-00")}, {21, 120, QStringLiteral("ISENTO")}}},
        {"an empty tax id", sql(QStringLiteral("UPDATE korva_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 10")),
         sql(QStringLiteral("UPDATE korva_ven.entidade SET cpf_cnpj = '12.345.678/0001-95' WHERE id_entidade = 10")),
         {{17, 115, QStringLiteral("../-")}}},
        {"without carrier", [] {}, [] {}, {{50, 9, QStringLiteral("O PROPRIO")}}},
        {"a body text of 160 characters and a group observation of 139",
         [this] {
             db::Params p;
             // The change of letter marks where the line must break: 150 characters fill row 39
             // and the ten b's go on to row 40. The observation of 139 then fits on row 41, which
             // leaves row 42 empty.
             p.add(QStringLiteral("c")).setAsString(QString(150, u'a') + QString(10, u'b'));
             p.add(QStringLiteral("o")).setAsString(QString(139, u'o'));
             test::asData(session(), [&] {
                 session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = :c "
                                               "WHERE sequencial_nota_saida = 502"),
                                p);
                 session().exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = :o"), p);
             });
         },
         [this] {
             // Puts both texts back: none in the body, as nota stored it, and the group's
             // observation from cria.
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 502"));
             exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = "
                                 "'ICMS CONFORME DECRETO 45.490/00 ART. 52'"));
         },
         {{39, 9, QString(150, u'a')}, {40, 9, QString(10, u'b')}, {41, 9, QString(139, u'o')}, {42, 9, QString()},
          {42, 10, QString()}}},
        {"a negative base share: the notice follows the observations", parametro(QStringLiteral("percentual_base = -1")),
         parametro(padrao),
         {{57, 10, QString()}, {41, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E "
                                                       "DATADO.")},
          {42, 10, QStringLiteral("Pedido No. - 9002")}}},
        {"a freight service share", parametro(QStringLiteral("percentual_base = 20")), parametro(padrao),
         {{57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
          {58, 10, QStringLiteral("VALOR DA PRESTACAO R$                0,00")},
          {59, 10, QStringLiteral("RESPONSAVEL PELO ICMS - CAVURO EXPORT. DE ALIM. E LOGISTICA LTDA")},
          {60, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")}}},
        {"the IPI column set", parametro(QStringLiteral("imprime_ipi_nota = 1")), parametro(padrao),
         {{28, 70, QStringLiteral("     150,200")}, {28, 142, QStringLiteral("12,00")}, {28, 148, QStringLiteral("5,00")},
          {28, 154, QStringLiteral("  131,43")}, {45, 116, QStringLiteral("0,00")}, {28, 77, QString()}}},
        {"company 6: the ICMS base before the notice", empresa(6), empresa(1),
         {{60, 10, QStringLiteral("BASE ICMS(R$ 2.628,50)")},
          {61, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")},
          {69, 115, QString()}}},
        {"company 60: the order number at the foot", empresa(60), empresa(1),
         {{69, 115, QStringLiteral("Pedido No. - 9002")}, {60, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E "
                                                                                 "ASSINADO POR EXTENSO E DATADO.")}}},
    };
    // Numbering by the form keeps the cases apart from the sequence row. A company without such a
    // row is refused under database numbering, and 6 and 60 have none.
    lista->controla_formulario = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.aplica();
        // pagina reads all the jobs in the sink, so the one from the case before has to go first.
        sink.jobs.clear();
        // Each print moves this on, so it goes back to 1500 to give the cases the same start.
        lista->numero_nota_inicial = 1500;
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(true);
        // The cases print invoice 502, which nota left without discount, carrier or texts of its
        // own, so what a case adds is easy to tell from the rest.
        seleciona({502});
        imprime();
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        const auto textos = pagina();
        for (const auto& [l, coluna, texto] : c.esperado) {
            SCOPED_TRACE(QStringLiteral("r%1 c%2").arg(l).arg(coluna).toStdString());
            const auto it = textos.find({l, coluna});
            // An empty text asks for the place to be missing from the map. A text printed there
            // fails the check even if it is empty, since pagina records that too.
            if (texto.isEmpty())
                EXPECT_EQ(it, textos.end()) << (it == textos.end() ? std::string() : it->second.toStdString());
            else if (it == textos.end())
                ADD_FAILURE() << "nothing printed";
            else
                EXPECT_EQ(it->second, texto);
        }
        // Runs after the checks, so the next case finds the rows as SetUp left them, apart from
        // what the print itself marked.
        c.desfaz();
    }
}

class DusmeraSemSequenciaTest : public DusmeraBase {};

TEST_F(DusmeraSemSequenciaTest, ACompanyWithoutASequenceRowIsRefusedAndNothingIsMarked)
{
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia"));
    ScriptedDialogs dialogs;
    // The setup is asked and confirmed before the refusal, so the dialog has to be scripted
    // although nothing comes of it.
    dialogs.expectPrintSetup(true);
    seleciona({500, 501});
    // The message is compared as well as the type, hence a try block; reaching the line after
    // imprime means that no exception came.
    try {
        imprime();
        ADD_FAILURE() << "printed without a sequence";
    } catch (const korva::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A empresa 1 não tem sequência de notas fiscais "
                                              "(KORVA_MAT.NOTA_SAIDA_SEQUENCIA): cadastre o último número de "
                                              "formulário usado pela empresa antes de imprimir."));
    }
    dialogs.verify();
    // State, series and number are still those nota stored, for the first invoice as well as for
    // the second.
    EXPECT_EQ(estado(500), "G//7");
    EXPECT_EQ(estado(501), "G//8");
    EXPECT_FALSE(session().inTransaction());
}

class DusmeraFalhaTest : public DusmeraBase {};

TEST_F(DusmeraFalhaTest, TheSecondMarkingFailsTheFirstStaysAndTheLockIsFree)
{
    // The trigger raises an error only when invoice 501 is about to become 'I', so 500 is marked
    // before the failure and 502 is never reached.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_mat.falha_segunda_nota() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_nota_saida = 501 AND NEW.situacao = 'I' THEN RAISE EXCEPTION 'falha de teste'; END IF; "
        "RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_nota BEFORE UPDATE ON korva_mat.nota_saida "
        "FOR EACH ROW EXECUTE FUNCTION korva_mat.falha_segunda_nota()"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501, 502});
    EXPECT_ANY_THROW(imprime());
    dialogs.verify();
    // Each invoice is marked in a transaction of its own: 500 keeps its number 701 when 501 fails,
    // and the rollback takes back only what was done for 501.
    EXPECT_EQ(estado(500), "I/2/701");
    EXPECT_EQ(estado(501), "G//8");
    EXPECT_EQ(estado(502), "G//9");
    // The counter stands at the last number that was kept. The 702 meant for invoice 501 was
    // undone with its marking, so no gap is left.
    EXPECT_EQ(sequencia(), "701");
    // The two titles of invoice 500 were renumbered together with it, 701-1 and 701-2.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo LIKE '701-%'"), "2");
    EXPECT_FALSE(session().inTransaction());
    // Asked from a second connection, because PostgreSQL does not make a session wait for a lock
    // it holds itself; the failed session would find the lock free either way.
    auto outra = database().connect2();
    EXPECT_TRUE(TravaLivre(outra.get()));
}

class DusmeraConcorrenciaTest : public DusmeraBase {};

TEST_F(DusmeraConcorrenciaTest, AnotherWorkstationsNumberIsNeverShared)
{
    // Another workstation holds the lock between its read (701) and its marking.
    auto conexao = database().connect2();
    // The other side takes 701 and keeps the lock for 400 milliseconds, long enough for the print
    // below to start and have to wait.
    EstacaoQueGrava outra(conexao.get(), 1, 701, std::chrono::milliseconds(400));
    // The lock must be held before imprime begins; otherwise the print could take 701 first and
    // the test would prove nothing about waiting.
    ASSERT_TRUE(outra.travou());
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500});
    imprime();
    // Waits for the other side to finish, so that the values read below are final.
    outra.espera();
    dialogs.verify();
    // The row stood at 700 and the other workstation used 701, so this invoice gets 702. Had the
    // print read the counter before the lock was released, it would have taken 701 as well.
    EXPECT_EQ(estado(500), "I/2/702");
    EXPECT_EQ(sequencia(), "702");
}

} // namespace
