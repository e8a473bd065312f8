/*
 * Runs the duplicate layouts by their export names over invoices stored in a test database, and
 * compares what reaches a recording sink with golden files and with the states left in the title
 * table. DuplicataBase fills the tables, makes the invoiced-documents list and puts the invoice
 * and title keys in the in-clauses; imprime then looks a layout up by name and hands it that list.
 * Page jobs are read from sink.jobs and raw files from sink.raw, while situacoes tells which
 * titles were marked. Dialogs have to be scripted before imprime is called, and a test that prints
 * several times resets marks and sink between prints.
 */
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/duplicata/FamiliaDuplicata.h"
#include "print/PrintError.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::test;

namespace {

// Takes jobs as the recording sink does; refuses raw bytes when told to.
class Porta : public print::RecordingSink {
public:
    // The throw comes before the base call, so a refused job is never recorded and the layout sees
    // the failure at the moment it sends.
    void sendRaw(const QByteArray& bytes, const QString& porta) override
    {
        if (recusa)
            throw print::PrintError(QStringLiteral("Porta de impressão não aceita impressão direta: ") + porta);
        print::RecordingSink::sendRaw(bytes, porta);
    }
    // Off at first, so the sink behaves like its base until a test turns it on after SetUp.
    bool recusa = false;
};

// Two invoices of company 1 (1500 and 1501) with one title of collection kind
// 'CA' each: 1500-1 of 1.234,56, due a month on, with a discount and a
// remark, on an index worth 2,5 at the issue date; 1501-1 of 1.777.777,77,
// due on its issue date, with a rebate, a commercial agreement and a sale to
// a rural property. Both duplicates generated ('G').
class DuplicataBase : public LayoutTest {
protected:
    DuplicataBase() : LayoutTest(sink, "impressao_vencimento_fat", "NULL") {}

    // The rows go in before the list is made. The global F_Nota_Faturada only borrows the list
    // that lista owns, and it must be set because imprime passes the global and not the member.
    void SetUp() override
    {
        LayoutTest::SetUp();
        cria();
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        // The list starts with the query that reads titles. A layout may replace this text while
        // it prints, as DuplicataSemTituloTest checks.
        lista->sql_impressao_duplicata = lista->Q_Impressao_Duplicata->sqlText();
        // Keys 0 and 1 both receive invoices 500 and 501, and key 2 receives their titles, 5001
        // and 5011.
        for (int chave : {0, 1})
            for (double n : {500, 501}) {
                // Cleared on the first invoice only: clearing again at 501 would drop 500 and
                // leave one document to print.
                if (n == 500)
                    LimpaClausulaIn(chave);
                InsereClausulaIn(chave, n);
            }
        LimpaClausulaIn(2);
        InsereClausulaIn(2, 5001);
        InsereClausulaIn(2, 5011);
    }

    // Runs SetUp backwards, so the list and its queries are destroyed while what LayoutTest set up
    // still stands.
    void TearDown() override
    {
        lista.reset();
        LayoutTest::TearDown();
    }

    // Day first, then month, in 2026; the null time counts as midnight. For example dia(11, 3) is
    // 11 March 2026.
    static QDateTime dia(int d, int m) { return QDateTime(QDate(2026, m, d), QTime()); }

    void cria()
    {
        // The invoiced-documents list shows its user's invoices of companies with a country.
        linha("korva_fis.pais", {{"id_pais", 1}});
        linha("korva_fis.empresa",
              {{"codigo_empresa", 1}, {"razao_social", "Dusmera"}, {"ramo_atividade", "FRIG"}, {"id_pais", 1}});
        // The user name is stored in capitals, whatever case testUser returns.
        linha("korva_rh.funcionario", {{"username", testUser().toUpper()}, {"codigo_funcionario", 9000}});
        linha("korva_fin.cidade", {{"codigo_cidade", 9}, {"descricao", "MIRQUELHO"}, {"uf", "SP"}});
        linha("korva_ven.entidade", {{"id_entidade", 10}, {"codigo_entidade", 310}, {"nome", "ACOUGUE BOI GORDO LTDA"}});
        // The collection address differs from the customer's own in street, number and postal
        // code, so a golden file can tell which of the two a layout took.
        linha("korva_fin.cliente", {{"codigo_cliente", 310},
                                    {"id_entidade", 10},
                                    {"razao_social", "ACOUGUE BOI GORDO LTDA"},
                                    {"endereco", "RUA DAS PALMEIRAS"},
                                    {"numero", "120"},
                                    {"bairro", "CENTRO"},
                                    {"cidade", "MIRQUELHO"},
                                    {"uf", "SP"},
                                    {"cep", "13500-000"},
                                    {"codigo_cidade", 9},
                                    {"endereco_cobranca", "CAIXA POSTAL"},
                                    {"numero_cobranca", "77"},
                                    {"cep_cobranca", "13500-100"},
                                    {"cidade_cobranca", "MIRQUELHO"},
                                    {"uf_cobranca", "SP"},
                                    {"cgc", "12345678000195"},
                                    {"inscricao_estadual", "123456789012"},
                                    {"tipo_pessoa", "J"}});
        linha("korva_fin.representante", {{"codigo_representante", 20}, {"razao_social", "ZECA REPRESENTACOES LTDA"}});
        linha("korva_fin.especie_cobranca", {{"id_especie_cobranca", 31}, {"tipo", "CA"}, {"descricao", "DUPLICATA MERCANTIL"}});
        linha("korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 150}, {"descricao", "VENDA"}});
        linha("korva_ven.romaneio", {{"sequencial_romaneio", 100}, {"codigo_empresa", 1}});
        linha("korva_fin.indice", {{"codigo_indice", 7}, {"descricao", "DOLAR"}});
        // The index has this one value, dated 11 March, the issue date. The first title falls due
        // on 10 April, a day without a value, so a lookup by due date would not find this row
        // under that date.
        linha("korva_fin.indice_valor", {{"codigo_indice", 7}, {"data", dia(11, 3)}, {"valor", 2.5}});
        linha("korva_fin.instrucao_cobranca", {{"codigo_instrucao_cobranca", 1}, {"campo_modificacao", "A"}});
        linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 1},
                                               {"inscricao_produtor", "P-778"},
                                               {"endereco", "SITIO BOA VISTA"},
                                               {"cep", "37500-000"},
                                               {"uf", "MG"}});
        linha("korva_fin.venda_pdv", {{"id_venda_pdv", 1}, {"id_propriedade_rural", 1}});
        // Invoices come before titles, because titulo reads the title's value back from the
        // invoice row.
        nota(0, 1234.56);
        nota(1, 1777777.77);
        titulo(0, {{"data_vencimento", dia(10, 4)},
                   {"desconto", 2.5},
                   {"data_desconto", dia(5, 4)},
                   {"mora_diaria", 1.5},
                   {"codigo_indice", 7}});
        titulo(1, {{"data_vencimento", dia(11, 3)}, {"desconto", 1}, {"abatimento", 25}});
        // titulo writes the link row without a sale, so the sale is attached to the second title
        // afterwards.
        exec(QStringLiteral("UPDATE korva_fin.relacionamento_titulo_receber SET id_venda_pdv = 1 "
                            "WHERE sequencial_titulo_receber = 5011"));
        linha("korva_fin.instrucao_titulo",
              {{"sequencial_instrucao_receber", 1}, {"sequencial_titulo_receber", 5011}, {"codigo_instrucao_cobranca", 1}});
        // Order 201 belongs to invoice 1501, so this discount concerns the second title and leaves
        // the first without one.
        linha("korva_ven.item_pedido", {{"sequencial_item_pedido", 1}, {"sequencial_pedido", 201}, {"desconto_contratual", 3}});
        linha("korva_fin.titulo_receber_observacao", {{"id_titulo_receber_observacao", 1},
                                                      {"sequencial_titulo_receber", 5001},
                                                      {"observacao1", "A1"},
                                                      {"observacao2", "OBS"},
                                                      {"observacao3", "X"},
                                                      {"observacao4", 12.5}});
    }

    // Invoice i: key 500 + i, number 1500 + i, order 200 + i.
    void nota(int i, double valor)
    {
        linha("korva_ven.pedido", {{"sequencial_pedido", 200 + i},
                                   {"codigo_empresa", 1},
                                   {"numero_pedido", 9000 + i},
                                   {"sequencial_romaneio", 100},
                                   {"codigo_cliente", 310},
                                   {"codigo_representante", 20},
                                   {"id_especie_cobranca", 31},
                                   {"sequencial_categoria_pedido", 150},
                                   {"situacao", "F"}});
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 500 + i},
                                       {"codigo_empresa", 1},
                                       {"sequencial_pedido", 200 + i},
                                       {"sequencial_romaneio", 100},
                                       {"origem", "A"},
                                       {"situacao", "I"},
                                       {"nota_saida", 1500 + i},
                                       {"codigo_cliente", 310},
                                       {"sequencial_categoria_pedido", 150},
                                       {"data_emissao", dia(11, 3)},
                                       {"data_saida", dia(12, 3)},
                                       {"valor_total", valor}});
    }

    // Adds the columns common to both titles to those the caller gives. campos is taken by value,
    // so the caller's list is not changed. The common columns are appended without looking for
    // duplicates: a column named in both places would appear twice, so callers pass only columns
    // that are not set here.
    void titulo(int i, Campos campos)
    {
        // Keys step by ten: i = 0 gives 5001 and i = 1 gives 5011, the numbers SetUp puts under
        // key 2.
        const double chave = 5001 + 10 * i;
        // The value comes from valor_total of invoice 500 + i, so nota(i, ...) must have run; this
        // keeps title and invoice equal without repeating the amount.
        campos.insert(campos.end(), {{"sequencial_titulo_receber", chave},
                                     {"codigo_cliente", 310},
                                     {"codigo_representante", 20},
                                     {"id_especie_cobranca", 31},
                                     {"numero_titulo", QStringLiteral("%1-1").arg(1500 + i)},
                                     {"data_emissao", dia(11, 3)},
                                     {"valor", scalar(QStringLiteral("SELECT valor_total FROM korva_mat.nota_saida "
                                                                     "WHERE sequencial_nota_saida = %1")
                                                          .arg(500 + i))
                                                   .toDouble()},
                                     {"situacao_duplicata", "G"}});
        linha("korva_fin.titulo_receber", campos);
        // The link row reuses the title's key as its own and ties the title to both its order and
        // its invoice.
        linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", chave},
                                                          {"sequencial_titulo_receber", chave},
                                                          {"sequencial_pedido", 200 + i},
                                                          {"sequencial_nota_saida", 500 + i}});
    }

    void imprime(const char* exportacao)
    {
        // The routine takes a pointer to a TRepasseImpressao pointer, and the address of a
        // TF_Nota_Faturada pointer does not convert to that. The list is therefore converted into
        // a local first, whose address holds good only during the call.
        TRepasseImpressao* repasse = F_Nota_Faturada;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(QString::fromLatin1(exportacao), FalhasImpressao::Duplicata,
                                                       &repasse);
    }

    // Gives one letter per title in key order, parted by blanks: "I I" when both are marked
    // printed, "G G" when both are still generated. string_agg leaves nulls out, so a title
    // without a state would shorten the text and fail the comparison.
    QString situacoes()
    {
        return scalar(QStringLiteral("SELECT string_agg(situacao_duplicata, ' ' ORDER BY sequencial_titulo_receber) "
                                     "FROM korva_fin.titulo_receber"));
    }

    // Texts of page 1 of job j.
    QString pagina(int j) const
    {
        // A throwaway sink holding just this job gives a transcript of it alone, so a search
        // cannot match a text of the other job. j must be a valid index into sink.jobs.
        print::RecordingSink s;
        s.jobs.append(sink.jobs.at(j));
        return s.transcript();
    }

    Porta sink;
    std::unique_ptr<TF_Nota_Faturada> lista;
};

// Adds nothing to DuplicataBase but a suite name; the rows and the list are still set up afresh
// for each test.
class TolveredaTest : public DuplicataBase {};

// The conditions are asked once and serve both titles, while the setup is asked once per title.
// The typed 3% is set into a fixed sentence that the list keeps in CondEspeciais.
TEST_F(TolveredaTest, EachTitleIsAJobOfItsOwnMarkedPrintedWhenItsSetupIsConfirmed)
{
    ScriptedDialogs dialogs;
    dialogs.expectInput(QString(), QStringLiteral("3%"));
    dialogs.expectModal(respostaSetup(true));
    dialogs.expectModal(respostaSetup(true));
    imprime("ex_impressao_duplicata_tolvereda");
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("duplicata_tolvereda.txt"),
                   sink.transcript().toUtf8());
    EXPECT_EQ(situacoes(), "I I");
    EXPECT_EQ(lista->CondEspeciais, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES");
    EXPECT_TRUE(lista->VerificouCondEspeciais);
}

class TolveredaCasosTest : public DuplicataBase {};

TEST_F(TolveredaCasosTest, ConditionsRefusedSetupAndATaxNumberWithoutDigits)
{
    struct Caso {
        const char* caso;
        // nullopt cancels the prompt, which is not the same as a blank answer: a cancelled prompt
        // prints the proposed 5,00%, a blank one prints no sentence.
        std::optional<QString> resposta;
        bool confirma;
        const char* cgc;
        // Texts expected in the first title's job.
        std::vector<QString> textos;
        const char* situacoes;
    };
    // The texts are transcript fragments with row, column, alignment and style, so a text that
    // moves or changes style fails as well as one that changes wording. The case with a refused
    // setup expects no text, since it has no job to search.
    const Caso casos[] = {
        {"blank conditions", QStringLiteral("  "), true, "12345678000195",
         {QStringLiteral("r14 c38 left {comp17} \"\""), QStringLiteral("r14 c40 left {} \" \"")}, "I I"},
        {"prompt cancelled: the proposed value", std::nullopt, true, "12345678000195",
         {QStringLiteral("\"APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES\"")}, "I I"},
        {"refused setup keeps the duplicate generated", QStringLiteral("3%"), false, "12345678000195", {}, "G G"},
        {"a tax number without digits prints as stored", QStringLiteral("3%"), true, "ISENTO",
         {QStringLiteral("r20 c39 left {comp17} \"ISENTO\"")}, "I I"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A confirmed case leaves the titles at 'I'. Without going back to 'G' here, the refused
        // case could not show that it left them unmarked.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'G'"));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET cgc = '%1'").arg(QString::fromLatin1(c.cgc)));
        sink.jobs.clear();
        // The print before leaves this true, as the test above shows. Each case scripts the
        // conditions prompt again, so it has to start from false.
        lista->VerificouCondEspeciais = false;
        ScriptedDialogs dialogs;
        dialogs.expectInput(QString(), c.resposta);
        // Two setups are scripted even when the answer is no: refusing the first title does not
        // keep the second from being asked.
        dialogs.expectModal(respostaSetup(c.confirma));
        dialogs.expectModal(respostaSetup(c.confirma));
        imprime("ex_impressao_duplicata_tolvereda");
        dialogs.verify();
        EXPECT_EQ(sink.jobs.size(), c.confirma ? 2 : 0);
        // The size check above does not end the test when it fails, so isEmpty is looked at first
        // to keep pagina(0) from reading a job that does not exist.
        for (const QString& t : c.textos)
            EXPECT_TRUE(!sink.jobs.isEmpty() && pagina(0).contains(t)) << t.toStdString();
        EXPECT_EQ(situacoes(), QString::fromLatin1(c.situacoes));
    }
}

class PaquimbeiraDuplicataTest : public DuplicataBase {};

// This layout asks for a setup per title but for no conditions, and it leaves the titles at 'G'
// even though both jobs were printed.
TEST_F(PaquimbeiraDuplicataTest, ValuesEachDuplicateThroughItsIndexAndWritesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    dialogs.expectModal(respostaSetup(true));
    imprime("ex_impressao_duplicata_paquimbeira");
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("duplicata_paquimbeira.txt"),
                   sink.transcript().toUtf8());
    // 1.234,56 at 2,5; the title without an index at its own value.
    EXPECT_TRUE(pagina(0).contains(QStringLiteral("r12 c30 left {} \"  3.086,40\"")));
    // Amounts are filled with blanks on the left to ten characters, as in "  3.086,40"; this one
    // has twelve and prints whole instead of being cut.
    EXPECT_TRUE(pagina(1).contains(QStringLiteral("r12 c30 left {} \"1.777.777,77\"")));
    EXPECT_TRUE(pagina(1).contains(QStringLiteral("r14 c50 left {comp12} \"_\"")));
    EXPECT_EQ(situacoes(), "G G");
}

// The three raw-file layouts: the golden bytes of the two duplicates, and
// whether they mark the duplicates printed.
struct Bruto {
    const char* exportacao;
    const char* golden;
    const char* situacoes;
};
// Shared with DuplicataPortaTest, which uses the names alone: with the port refused no layout may
// mark, whatever situacoes says here.
const Bruto kBrutos[] = {
    {"ex_impressao_duplicata_sorvenpilo", "duplicata_sorvenpilo.prn", "I I"},
    {"ex_impressao_duplicata_lernodunvalquisa", "duplicata_lernodunvalquisa.prn", "G G"},
    {"ex_impressao_duplicata_dusmera", "duplicata_dusmera.prn", "I I"},
};

class DuplicataBrutaTest : public DuplicataBase {};

TEST_F(DuplicataBrutaTest, TwoInvoicesAreOneRawJobOf73LinesToThePort)
{
    for (const Bruto& b : kBrutos) {
        SCOPED_TRACE(b.exportacao);
        // Two of the three layouts mark the titles, so each layout starts again from 'G'; raw is
        // emptied too, so that the count of one job below concerns this layout alone.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'G'"));
        sink.raw.clear();
        imprime(b.exportacao);
        ASSERT_EQ(sink.raw.size(), 1);
        EXPECT_EQ(sink.raw[0].porta, "PRN");
        const QByteArray bytes = sink.raw[0].bytes;
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(b.golden), bytes);
        // Splitting at LF leaves the CR at the end of each part and gives one part more than there
        // are lines, the last one empty.
        const QList<QByteArray> linhas = bytes.split('\n');
        // 73 lines, each ended by CR LF.
        ASSERT_EQ(linhas.size(), 74);
        EXPECT_TRUE(linhas.last().isEmpty());
        EXPECT_EQ(linhas[0], QByteArray("\x1B\x0F\r"));
        EXPECT_EQ(linhas[36], QByteArray("\x1B\x0F\r"));
        EXPECT_EQ(linhas[72], QByteArray("\x1B\x12\r"));
        // The second amount's words go on past 90 characters.
        EXPECT_FALSE(bytes.contains("E SETENTA E SETE CENTAVOS\r\n\r\n")) << "words cut";
        EXPECT_EQ(situacoes(), QString::fromLatin1(b.situacoes));
    }
    // Nothing is written to disk.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Dup.txt")));
    // Where the backslash is not a path separator this is a plain relative name, so it looks in
    // the working directory, like the check before it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("C:\\Dup.txt")));
}

class DuplicataSemTituloTest : public DuplicataBase {};

TEST_F(DuplicataSemTituloTest, AMarchantLoadListWithoutTitlesPrintsEachInstallmentAndMarksNothing)
{
    // Invoice 1502 of a marchant order paid in two installments, without titles.
    linha("korva_fin.representante", {{"codigo_representante", 21}, {"id_tipo_comissao", 3}});
    linha("korva_ven.condicao_pagamento", {{"sequencial_condicao_pagamento", 1}, {"descricao", "30/60"}});
    linha("korva_ven.parcela_condicao",
          {{"id_parcela_condicao", 1}, {"sequencial_condicao_pagamento", 1}, {"numero_parcela", 1}, {"quantidade_dias", 30}});
    linha("korva_ven.parcela_condicao",
          {{"id_parcela_condicao", 2}, {"sequencial_condicao_pagamento", 1}, {"numero_parcela", 2}, {"quantidade_dias", 60}});
    // Makes invoice 502, number 1502, on order 202. titulo is not called for it, so it has no
    // title row.
    nota(2, 500);
    // nota gives the order representative 20 and no payment terms; both are changed here, once the
    // order exists.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_representante = 21, sequencial_condicao_pagamento = 1 "
                        "WHERE sequencial_pedido = 202"));
    // SetUp does not load the list, so this test loads load list 100, which nota writes on its
    // invoices.
    lista->Ativa_Query(100);
    ASSERT_FALSE(lista->Q_Nota_Fiscal->isEmpty());
    // Keys 0 and 1 are narrowed to the new invoice. Key 2 still holds the two titles from SetUp,
    // which belong to other invoices.
    for (int chave : {0, 1}) {
        LimpaClausulaIn(chave);
        InsereClausulaIn(chave, 502);
    }
    // Kept so that the checks below can prove the layout swapped the list's query for the one that
    // reads installments.
    const QString dupla = lista->sql_impressao_duplicata;

    imprime("ex_impressao_duplicata_dusmera");
    ASSERT_EQ(sink.raw.size(), 1);
    const QList<QByteArray> linhas = sink.raw[0].bytes.split('\n');
    ASSERT_EQ(linhas.size(), 74);
    EXPECT_TRUE(linhas[10].contains("001502") && linhas[10].contains("500,00") && linhas[10].contains("10/04/2026"));
    EXPECT_TRUE(linhas[46].contains("10/05/2026"));
    EXPECT_EQ(lista->sql_impressao_duplicata, lista->Q_DuplicataSemTitulo->sqlText());
    EXPECT_NE(lista->sql_impressao_duplicata, dupla);
    // These are the titles of invoices 1500 and 1501; their untouched state shows that the print
    // did not mark titles of documents outside the selection.
    EXPECT_EQ(situacoes(), "G G");

    // The Paquimbeira layout's fall-back reads the invoices under key 0.
    ScriptedDialogs dialogs;
    // The list enters this second print with the installment query already in place, and the setup
    // is asked once per installment.
    dialogs.expectModal(respostaSetup(true));
    dialogs.expectModal(respostaSetup(true));
    imprime("ex_impressao_duplicata_paquimbeira");
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(pagina(0).contains(QStringLiteral("r12 c30 left {} \"    500,00\"")));
    EXPECT_TRUE(pagina(1).contains(QStringLiteral("r12 c53 left {comp12} \"10/05/2026\"")));
    EXPECT_EQ(situacoes(), "G G");
}

class DuplicataPortaTest : public DuplicataBase {};

TEST_F(DuplicataPortaTest, ARefusedPortLeavesTheDuplicatesGenerated)
{
    sink.recusa = true;
    for (const Bruto& b : kBrutos) {
        SCOPED_TRACE(b.exportacao);
        // No reset is needed between the layouts, because none of them may change a title when the
        // port refuses.
        EXPECT_THROW(imprime(b.exportacao), print::PrintError);
        // The raw test shows two of these layouts marking 'I' once their bytes are sent, so "G G"
        // here means the marking depends on the port having taken the job.
        EXPECT_EQ(situacoes(), "G G");
        // A transaction left open by one failed layout would carry over into the next turn of the
        // loop.
        EXPECT_FALSE(session().inTransaction());
    }
}

TEST(FamiliaDuplicata, WordsDatesAndMasks)
{
    TF_Nota_Faturada f;
    // Words shorter than a line: asterisks to the end of it and whole lines after.
    const QStringList um = familia_duplicata::ExtensoFormulario(f, 1);
    // A line holds 43 characters: "UM REAL " takes 8 and 35 asterisks fill the rest. The list's
    // texto1 keeps the same filled line in small letters.
    EXPECT_EQ(um[0], QStringLiteral("UM REAL ") + QString(35, u'*'));
    EXPECT_EQ(um[1], QString(43, u'*'));
    EXPECT_EQ(um[2], QString(43, u'*'));
    EXPECT_EQ(f.texto1, QStringLiteral("um real ") + QString(35, u'*'));
    // The raw variant gives the same words without asterisks, and the lines left over are empty.
    const QStringList bruto = familia_duplicata::ExtensoBruto(f, 1);
    EXPECT_EQ(bruto, (QStringList{"UM REAL", "", ""}));
    // The day takes two digits, so the 1st prints as 01, and the month is in capitals, cedilla
    // included.
    EXPECT_EQ(familia_duplicata::DataExtenso(QDateTime(QDate(2026, 3, 1), QTime())), "01 DE MARÇO DE 2026");
    // Short numbers are filled with zeros to the full length before the mask: "4567" becomes
    // 00000004567 and prints as 000.000.045-67. A number already masked comes out the same, and a
    // text without digits, empty or not, is returned as stored.
    struct Caso {
        const char* cgc;
        const char* tipo;
        const char* impresso;
    } casos[] = {{"12345678000195", "J", "12.345.678/0001-95"},
                 {"123.456.789-01", "F", "123.456.789-01"},
                 {"4567", "F", "000.000.045-67"},
                 {"", "J", ""},
                 {"ISENTO", "J", "ISENTO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cgc);
        EXPECT_EQ(familia_duplicata::Documento(QString::fromLatin1(c.cgc), QString::fromLatin1(c.tipo)),
                  QString::fromLatin1(c.impresso));
    }
}

} // namespace
