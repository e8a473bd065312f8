/*
 * Prints manual invoices on the two-area forms TeboRuvi and VunoTreb and on Cosvelanta, and checks
 * the pages, the marking and what remains after an error. DuasAreasNotaTest supplies the extra
 * rows and scripts the dialogs: rodaForm answers the print set-up of the first two forms,
 * rodaCosvelanta a print dialog and a preview. A test creates its data, selects the invoices, runs
 * one form and then reads the texts by page, row and column and the state through estado. The
 * forms differ in when they write: a preview run leaves the database alone on TeboRuvi and
 * VunoTreb but marks on Cosvelanta.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kTeboRuvi = QStringLiteral("ex_impressao_nota_avulsa_teboruvi");
const QString kVunoTreb = QStringLiteral("ex_impressao_nota_avulsa_vunotreb");
const QString kCosvelanta = QStringLiteral("ex_impressao_nota_avulsa_cosvelanta");

// Company 1's manual invoices on the two-area forms: the items' CFOP 5101
// and 5101.5, services with their withheld income tax.
class DuasAreasNotaTest : public AreaFixaTest {
protected:
    // The base set-up runs first; the two tax situations are added for the items that refer to
    // them, 000 without a reduction and 020 with 30 percent off the ICMS base.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        linha("korva_fis.situacao_tributaria", {{"codigo_situacao_tributaria", "000"}, {"reducao_base_icms", 0}});
        linha("korva_fis.situacao_tributaria", {{"codigo_situacao_tributaria", "020"}, {"reducao_base_icms", 30}});
    }

    // Adds service k to an invoice that already exists. Quantity is 1, so unit value and total are
    // the same; without irrf nothing is withheld.
    void servico(double chave, int k, const QString& descricao, double valor, double irrf = 0)
    {
        // The offset of 50 keeps services clear of the products: invoice 800 has products from
        // 80001 and services from 80051, which holds while there are at most 50 products.
        linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", chave * 100 + 50 + k},
                                              {"sequencial_nota_saida", chave},
                                              {"tipo", "S"},
                                              {"descricao", descricao},
                                              {"quantidade", 1},
                                              {"valor_unitario", valor},
                                              {"valor_total", valor},
                                              {"irrf", irrf},
                                              {"iss", 5},
                                              {"codigo_situacao_tributaria", "000"},
                                              {"codigo_unidade_medida", "UN"}});
    }

    // Adds the invoice's ISS row, of tax type 11. One per invoice, as its key is fixed: 8001 for
    // invoice 800. The amount isn't worked out from the services, so the caller has to pass one
    // that agrees with them.
    void iss(double chave, double valor)
    {
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", chave * 10 + 1},
                                             {"sequencial_nota_saida", chave},
                                             {"codigo_tipo_imposto", 11},
                                             {"codigo_tipo_tributacao", 1},
                                             {"imposto_debitado", valor}});
    }

    // The set-up answered (preview on or off, or refused); the preview, when
    // on, closed by the user, its print button checked off. VunoTreb's print
    // dialog first. Answers whether the run ended in the silent abort.
    bool rodaForm(const QString& exportacao, bool confirma = true, bool preview = false, bool dialogo = true)
    {
        // Dialogs are scripted in the order in which they open, so the expectations below have to
        // follow the run: VunoTreb's print dialog, the set-up, then the preview.
        ScriptedDialogs dialogs;
        if (exportacao == kVunoTreb)
            dialogs.expectPrintSetup(dialogo);
        // When VunoTreb's print dialog is cancelled the run stops there, so neither set-up nor
        // preview may be expected.
        if (exportacao != kVunoTreb || dialogo) {
            dialogs.expectModal(respostaSetup(confirma, preview));
            if (confirma && preview)
                dialogs.expectModal([](QWidget* w) {
                    // EXPECT_NE doesn't stop the function, hence the second test of p before it is
                    // used.
                    auto* p = qobject_cast<print::PreviewWindow*>(w);
                    EXPECT_NE(p, nullptr);
                    if (p) {
                        EXPECT_FALSE(p->printButton()->isEnabled()) << "a preview that writes nothing prints nothing";
                    }
                    return int(QDialog::Accepted);
                });
        }
        return rodaCom(dialogs, exportacao);
    }

    QString estado(double chave) { return estadoDa(chave, 1); }

    // Cosvelanta's print dialog, then its preview, whose print button sends
    // the forms.
    bool rodaCosvelanta(bool confirma = true, bool previa = true)
    {
        // The preview is scripted only when it will open: not after a cancelled print dialog, and
        // not when previa is false because the selection yields no form.
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        if (confirma && previa)
            dialogs.expectModal([](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_NE(p, nullptr);
                if (p)
                    p->printButton()->click();
                // Printing comes from the click; the accepted result only closes the preview.
                return int(QDialog::Accepted);
            });
        return rodaCom(dialogs, kCosvelanta);
    }

    // Adds discount k, with key 8001 for the first one of invoice 800. Percentage and value are
    // stored as given and not checked against each other here.
    void desconto(double chave, int k, const char* tipo, double percentual, double valor)
    {
        linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", chave * 10 + k},
                                                {"sequencial_nota_saida", chave},
                                                {"tipo", tipo},
                                                {"percentual", percentual},
                                                {"valor", valor}});
    }
};

// ---- Golden transcripts ----

class TeboRuviGoldenTest : public DuasAreasNotaTest {};

// A public body: eleven products (the items' CFOP with and without a
// decimal), three services with IRRF 1.5 on 1000 and 1 on 200, four titles,
// a discount of 10%: the ICMS spared, the additional observations, the ICMS
// observation; two forms.
TEST_F(TeboRuviGoldenTest, APublicBodyWithItsIcmsDiscountOverTwoForms)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS ARTIGO 350 DO ANEXO DE CARNES BOVINAS E SUINAS "
                                "RESFRIADAS OU CONGELADAS")});
    notaDa(800, 1, 11);
    titulos(800, 4);
    // Only the second item gets the CFOP with a decimal, so both spellings stand on the same page.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_natureza_operacao = "
                        "CASE WHEN sequencial_item_nota_servico = 80002 THEN 5101.5 ELSE 5101 END"));
    // The flag belongs to the order category, not to the client; all categories are set, whichever
    // one the invoice uses.
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_orgao_publico = 1"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA COZINHA DO HOSPITAL', "
                        "observacoes_adicionais = 'EMPENHO 2026NE000451' WHERE sequencial_nota_saida = 800"));
    linha("korva_mat.nota_saida_desconto",
          {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", 800}, {"tipo", "CO"}, {"percentual", 10}, {"valor", 11.55}});
    // The accented description also takes non-ASCII characters through the transcript, which is
    // compared as UTF-8.
    servico(800, 1, QStringLiteral("MANUTENÇÃO DA CÂMARA FRIA DO CLIENTE NA UNIDADE SUL"), 1000, 1.5);
    servico(800, 2, QStringLiteral("FRETE DE RETORNO"), 200, 1);
    servico(800, 3, QStringLiteral("ARMAZENAGEM"), 50);
    // 62.5 is the 5 percent that servico stores, taken on 1000 + 200 + 50 = 1250.
    iss(800, 62.5);
    seleciona({800});
    EXPECT_FALSE(rodaForm(kTeboRuvi));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_teboruvi_orgao_publico.txt"),
                   transcricao().toUtf8());
    // The number is the invoice's own, not one drawn from the counter; the counter, like the four
    // titles, is set to it.
    EXPECT_EQ(estado(800), "I/123/123-2,123-3,123-4,123-5/123");
}

// Not a public body: the reduced-base summary by rate in place of the
// additional observations.
class TeboRuviResumoTest : public DuasAreasNotaTest {};

// Items and ICMS group both get situation 020 with its reduction of 30, and a second tax row adds
// another rate, so the summary has two lines to tell apart.
TEST_F(TeboRuviResumoTest, TheReducedBaseSummaryOnOneForm)
{
    observacoes({QStringLiteral("BASE REDUZIDA CONFORME CONVENIO")});
    notaDa(800, 1, 3);
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_situacao_tributaria = '020', codigo_natureza_operacao = 5101"));
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET codigo_situacao_tributaria = '020', reducao = 30"));
    // This text must not show up: the summary takes the rows from 59 on where the additional
    // observations would stand.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'NAO IMPRESSA' WHERE sequencial_nota_saida = 800"));
    // The 7 percent group, with 1.4 as 7 percent of 20. The 12 percent line checked below doesn't
    // come from this row.
    linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 8002},
                                         {"sequencial_nota_saida", 800},
                                         {"codigo_tipo_imposto", 1},
                                         {"codigo_tipo_tributacao", 1},
                                         {"codigo_natureza_operacao", 5101},
                                         {"base_calculo", 20},
                                         {"aliquota", 7},
                                         {"imposto_debitado", 1.4}});
    seleciona({800});
    EXPECT_FALSE(rodaForm(kTeboRuvi));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_teboruvi_base_reduzida.txt"),
                   transcricao().toUtf8());
    // The lower rate comes first, 7 percent on row 59 and 12 percent on row 60.
    EXPECT_EQ(em(1, 59, 2), "Base Calc.Reduzida7%.R$");
    EXPECT_EQ(em(1, 60, 2), "Base Calc.Reduzida12%.R$");
    EXPECT_EQ(em(1, 60, 29), "     31,50");
}

class VunoTrebGoldenTest : public DuasAreasNotaTest {};

// Eleven products, two services, five titles two a line, the body, an ICMS
// observation and the additional observations: two forms, the stub on each.
TEST_F(VunoTrebGoldenTest, TwoFormsWithFiveTitles)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaDa(800, 1, 11);
    // Title k is worth 1000 + k, which lets a value found on the page tell which title was printed
    // there: 1.005,00 is the fifth.
    titulos(800, 5);
    exec(QStringLiteral("UPDATE korva_fin.cliente SET nome_fantazia = 'MERCADO VUNOTREB'"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', "
                        "observacoes_adicionais = 'PEDIDO 5530' WHERE sequencial_nota_saida = 800"));
    servico(800, 1, QStringLiteral("MANUTENCAO DA CAMARA FRIA"), 300, 1.5);
    servico(800, 2, QStringLiteral("FRETE DE RETORNO"), 200);
    seleciona({800});
    EXPECT_FALSE(rodaForm(kVunoTreb));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_vunotreb.txt"), transcricao().toUtf8());
    EXPECT_EQ(em(1, 90, 80), "MERCADO VUNOTREB");
    // The stub shows the invoice number filled with zeros to six digits, and repeats it on the
    // second form.
    EXPECT_EQ(em(1, 90, 151), "000123");
    EXPECT_EQ(em(2, 90, 151), "000123");
    EXPECT_EQ(em(1, 27, 52), "  1.005,00") << "the fifth title, first of the third line";
    EXPECT_EQ(estado(800), "I/123/123-2,123-3,123-4,123-5,123-6/123");
}

// ---- Edge cases ----

class DuasAreasCasosTest : public DuasAreasNotaTest {};

// Each case starts from the same invoice of two products with 121 characters of additional
// observations, then applies its own change. That length passes the limits by little: TeboRuvi
// cuts it into 70 and 51, VunoTreb prints 60 and 60 and drops the last character. A client of type
// E gets a document of zeros and "ISENTO" on both forms, whatever the database holds.
TEST_F(DuasAreasCasosTest, ClientsCarriersObservationsAndOrigin)
{
    struct Caso {
        const char* caso;
        // A reference to one of the constants at the top, which outlive the table; the loop
        // compares and prints by it.
        const QString& exportacao;
        const char* sql;
        Textos textos;
    } casos[] = {
        {"TeboRuvi: a foreign client", kTeboRuvi, "UPDATE korva_fin.cliente SET tipo_pessoa = 'E'",
         {{1, 14, 53, QStringLiteral("00.000.000/0000-00")}, {1, 18, 53, QStringLiteral("ISENTO")}}},
        {"VunoTreb: a foreign client", kVunoTreb, "UPDATE korva_fin.cliente SET tipo_pessoa = 'E'",
         {{1, 15, 110, QStringLiteral("00.000.000/0000-00")}, {1, 20, 115, QStringLiteral("ISENTO")}}},
        {"TeboRuvi: the carrier's 14 digits formatted", kTeboRuvi, "",
         {{1, 52, 65, QStringLiteral("98.765.432/0001-98")}, {1, 52, 2, QStringLiteral("TRANSPORTES RAPIDO LTDA")}}},
        {"TeboRuvi: no carrier number: nothing", kTeboRuvi, "UPDATE korva_ven.transportadora SET cgc = ''",
         {{1, 52, 65, ""}}},
        {"VunoTreb: a dot as it is", kVunoTreb, "UPDATE korva_ven.transportadora SET cgc = '.'",
         {{1, 67, 135, QStringLiteral(".")}}},
        {"TeboRuvi: a registered product, no reduced base: no additional observations", kTeboRuvi, "",
         {{1, 59, 2, ""}}},
        {"TeboRuvi: no registered product: the additional observations in pieces of 70", kTeboRuvi,
         "UPDATE korva_mat.item_nota_servico SET codigo_produto = NULL",
         {{1, 59, 2, QString(70, u'A')}, {1, 60, 2, QString(51, u'A')}}},
        {"VunoTreb: 121 characters of additional observations: 120 on 82 and 83", kVunoTreb, "",
         {{1, 82, 26, QString(60, u'A')}, {1, 83, 26, QString(60, u'A')}, {1, 84, 26, ""}}},
        {"VunoTreb: the body after the last product, 150 a line", kVunoTreb,
         "UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('B', 160, 'B')",
         {{1, 33, 1, QString(150, u'B')}, {1, 34, 1, QString(10, u'B')}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        notaDa(800, 1, 2);
        // Written before the case's SQL, so that a case can still replace it.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(QString(121, u'A')));
        if (*c.sql)
            exec(QString::fromLatin1(c.sql));
        seleciona({800});
        EXPECT_FALSE(rodaForm(c.exportacao));
        ASSERT_EQ(paginas(), 1);
        confere(c.textos);
        // Only the situation is compared here; numbers and counter are the business of the test on
        // what a run writes.
        EXPECT_EQ(estado(800).left(1), "I");
    }
    // Not of manual origin: neither printed nor marked.
    for (const QString& exportacao : {kTeboRuvi, kVunoTreb}) {
        // Origin "F" instead of the manual one. The dialogs still open, since rodaForm scripts
        // them as for any other run, but the invoice is passed over and keeps "G".
        limpa();
        nota(805, 1, QStringLiteral("F"));
        seleciona({805});
        EXPECT_FALSE(rodaForm(exportacao));
        // Either no job or a job without pages will do; what counts is that nothing was printed.
        EXPECT_TRUE(sink.jobs.isEmpty() || paginas() == 0);
        EXPECT_EQ(estado(805).left(1), "G");
    }
}

// ---- What each run writes ----

class DuasAreasGravacaoTest : public DuasAreasNotaTest {};

// The runs that must not write come first, while the invoice is still "G". Once it is marked a
// further run is a reprint, which writes nothing anyway, and these checks would prove nothing.
TEST_F(DuasAreasGravacaoTest, OnlyARunThatReachesPaperMarks)
{
    for (const QString& exportacao : {kTeboRuvi, kVunoTreb}) {
        SCOPED_TRACE(exportacao.toStdString());
        limpa();
        notaDa(800, 1, 1);
        // Invoice 4570, title 123-2 and counter 4566 all differ, so a write to any of them can be
        // seen in the state.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4570"));
        seleciona({800});
        EXPECT_FALSE(rodaForm(exportacao, true, true));
        EXPECT_EQ(estado(800), "G/4570/123-2/4566") << "the preview writes nothing";
        EXPECT_FALSE(rodaForm(exportacao, false));
        EXPECT_TRUE(sink.jobs.isEmpty());
        EXPECT_EQ(estado(800), "G/4570/123-2/4566") << "a refused set-up writes nothing";
        if (exportacao == kVunoTreb) {
            // The last argument cancels the print dialog, which only VunoTreb has; the run ends
            // before the report is opened.
            EXPECT_FALSE(rodaForm(exportacao, true, false, false));
            EXPECT_FALSE(rd->aberto()) << "a cancelled dialog opens nothing";
            EXPECT_EQ(estado(800), "G/4570/123-2/4566");
        }
        EXPECT_FALSE(rodaForm(exportacao));
        EXPECT_EQ(estado(800), "I/4570/4570-2/4570") << "the preview off: marked under its own number";
        // The print above moved the counter to 4570. Back at 4566, it would betray a reprint that
        // sets it again.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566 WHERE codigo_empresa = 1"));
        EXPECT_FALSE(rodaForm(exportacao));
        // The reprint still produces its page; only the writing is left out.
        EXPECT_EQ(paginas(), 1);
        EXPECT_EQ(estado(800), "I/4570/4570-2/4566") << "a reprint writes nothing";
    }
}

class DuasAreasFalhaTest : public DuasAreasNotaTest {};

// The two invoices are marked one after the other, and each marking stands alone: the failure on
// 801 takes back its own changes but not those of 800.
TEST_F(DuasAreasFalhaTest, AnErrorInTheSecondInvoiceLeavesTheFirstMarked)
{
    // The trigger raises an error only when 801 is about to become "I", so inserting the test data
    // and marking 800 go through. It is created once, ahead of the loop, because a second CREATE
    // under the same name would fail.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_mat.falha_segunda_duas_areas() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_nota_saida = 801 AND NEW.situacao = 'I' THEN RAISE EXCEPTION 'falha de teste'; END IF; "
        "RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_duas_areas BEFORE UPDATE ON korva_mat.nota_saida "
        "FOR EACH ROW EXECUTE FUNCTION korva_mat.falha_segunda_duas_areas()"));
    for (const QString& exportacao : {kTeboRuvi, kVunoTreb}) {
        SCOPED_TRACE(exportacao.toStdString());
        limpa();
        notaDa(800, 1, 1);
        notaDa(801, 1, 1);
        seleciona({800, 801});
        // The dialogs are scripted by hand, without rodaForm, so that the exception comes straight
        // out of imprime and verify is called after it.
        ScriptedDialogs dialogs;
        if (exportacao == kVunoTreb)
            dialogs.expectPrintSetup(true);
        dialogs.expectModal(respostaSetup(true, false));
        // Empties the sink so that the single job counted below belongs to this form's run.
        sink.jobs.clear();
        EXPECT_ANY_THROW(imprime(exportacao));
        dialogs.verify();
        EXPECT_EQ(estado(800).left(1), "I");
        EXPECT_EQ(estado(801).left(1), "G");
        EXPECT_FALSE(session().inTransaction());
        ASSERT_EQ(sink.jobs.size(), 1) << "the composed forms go out";
        // The page of 801 is among them: it was composed before its marking failed.
        EXPECT_EQ(paginas(), 2);
    }
}

// ---- Cosvelanta ----

class CosvelantaGoldenTest : public DuasAreasNotaTest {};

// Both kinds with two discounts, seven titles (six printed), the payment
// condition, the ICMS groups' observation and a tax observation.
TEST_F(CosvelantaGoldenTest, BothKindsDiscountsAndSevenInstalments)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaDa(800, 1, 3);
    // One title more than the form prints; the sixth, worth 1.006,00, is looked for on row 22.
    titulos(800, 7);
    linha("korva_ven.condicao_pagamento",
          {{"sequencial_condicao_pagamento", 7}, {"descricao", "30/60/90/120/150/180/210 DIAS"}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 7, "
                        "observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2' WHERE sequencial_nota_saida = 800"));
    servico(800, 1, QStringLiteral("ARMAZENAGEM EM CÂMARA FRIA A MENOS DEZOITO GRAUS COM CONTROLE DIARIO"), 300);
    servico(800, 2, QStringLiteral("DESCARGA"), 100);
    // The values fit a total of 431.50: 2 percent is 8.63 and 1 percent 4.315, stored as 4.31.
    desconto(800, 1, "CO", 2, 8.63);
    desconto(800, 2, "PR", 1, 4.31);
    // 5 percent of the services' 300 + 100.
    iss(800, 20);
    // Tied to the invoice by the CFOP 5101 and by tax type 1. Its 50 characters are more than a
    // line takes, so they come out as 46 on row 71 and 4 on row 72.
    linha("korva_mat.observacao_imposto", {{"id_observacao_imposto", 1},
                                           {"sequencial_natureza_operacao", 5101},
                                           {"codigo_tipo_imposto", 1},
                                           {"observacao", QString(50, u'T')}});
    seleciona({800});
    EXPECT_FALSE(rodaCosvelanta());
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_cosvelanta.txt"), transcricao().toUtf8());
    EXPECT_EQ(em(1, 21, 1), "Condicao.:30/60/90/120/150/180/210 DIAS");
    EXPECT_EQ(em(1, 22, 82), "     1.006,00") << "the sixth title";
    EXPECT_EQ(em(1, 71, 7), QString(46, u'T'));
    EXPECT_EQ(em(1, 72, 7), QStringLiteral("TTTT"));
}

class CosvelantaCasosTest : public DuasAreasNotaTest {};

// The limit and the cut differ: up to 48 characters go out whole on row 70, but at 49 the text
// changes font and is cut at 45, leaving 4 for row 71. The last case makes the query for the tax
// observations fail, which must cost neither the rest of the page nor the marking.
TEST_F(CosvelantaCasosTest, ObservationsClientsAndAFailingTaxObservationQuery)
{
    struct Caso {
        const char* caso;
        const char* sql;
        Textos textos;
    } casos[] = {
        {"48 characters: whole, in the standard font", "UPDATE korva_mat.nota_saida SET observacoes_adicionais = rpad('A', 48, 'A')",
         {{1, 70, 7, QString(48, u'A')}, {1, 71, 7, ""}}},
        {"49: comp12 slices of 45", "UPDATE korva_mat.nota_saida SET observacoes_adicionais = rpad('A', 49, 'A')",
         {{1, 70, 7, QString(45, u'A')}, {1, 71, 7, QStringLiteral("AAAA")}}},
        {"a foreign client: its telephone, postal code and state empty",
         "UPDATE korva_fin.cliente SET uf = 'EX', tipo_pessoa = 'E'; UPDATE korva_ven.entidade SET uf = 'EX'",
         {{1, 14, 2, QStringLiteral("ACOUGUE BOI GORDO LTDA")}, {1, 18, 45, ""}, {1, 16, 73, ""}, {1, 18, 59, ""}}},
        {"the tax observations unreadable: the rest printed",
         "ALTER TABLE korva_mat.observacao_imposto RENAME COLUMN observacao TO texto",
         {{1, 70, 7, QStringLiteral("PEDIDO 77")}, {1, 84, 87, QStringLiteral("000123")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        notaDa(800, 1, 2);
        // The text that the last case looks for; the first two replace it with their own.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'PEDIDO 77'"));
        // ALTER TABLE needs the table's owner, the plain updates don't. No check for an empty
        // string is needed, as all the cases have SQL. The renaming case stands last, so no other
        // row of the table runs without the column.
        if (QLatin1String(c.sql).startsWith(QLatin1String("ALTER")))
            ownerExec(QString::fromLatin1(c.sql));
        else
            exec(QString::fromLatin1(c.sql));
        seleciona({800});
        EXPECT_FALSE(rodaCosvelanta());
        ASSERT_EQ(paginas(), 1);
        confere(c.textos);
        EXPECT_EQ(estado(800).left(1), "I") << "the run goes on to the marking";
        // In PostgreSQL a failed statement blocks its transaction until it is rolled back, so the
        // failing query must not leave one open.
        EXPECT_FALSE(session().inTransaction());
    }
    // Not of manual origin: neither printed nor marked.
    limpa();
    nota(805, 1, QStringLiteral("F"));
    seleciona({805});
    // The print dialog is accepted, but with no form to show the preview doesn't open and must not
    // be scripted.
    EXPECT_FALSE(rodaCosvelanta(true, false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(805).left(1), "G");
}

class CosvelantaGravacaoTest : public DuasAreasNotaTest {};

// Unlike TeboRuvi and VunoTreb, this form marks in the run that shows the preview, and it leaves
// the counter alone: 4566 stays through the cancel, the print and the reprint.
TEST_F(CosvelantaGravacaoTest, ThePreviewRunMarksUnderItsOwnNumberTheCounterStays)
{
    notaDa(800, 1, 1);
    // A number other than the titles' 123, so that renumbering shows as 456-2.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 456"));
    seleciona({800});
    EXPECT_FALSE(rodaCosvelanta(false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_FALSE(rd->aberto()) << "a cancel opens nothing";
    EXPECT_EQ(estado(800), "G/456/123-2/4566");
    EXPECT_FALSE(rodaCosvelanta());
    EXPECT_EQ(estado(800), "I/456/456-2/4566") << "'I', the titles renumbered, the counter untouched";
    // Without this change a reprint that renumbered the titles would write 456-2 over 456-2 and go
    // unnoticed.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = '999-2'"));
    EXPECT_FALSE(rodaCosvelanta());
    EXPECT_EQ(estado(800), "I/456/999-2/4566") << "a reprint writes nothing";
}

class CosvelantaFalhaTest : public DuasAreasNotaTest {};

// As on the other two forms, the marking of 800 outlasts the failure on 801.
TEST_F(CosvelantaFalhaTest, AnErrorInTheSecondInvoiceLeavesTheFirstMarked)
{
    // Rejects only the update that would set 801 to "I"; the inserts and the marking of 800 pass.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_mat.falha_segunda_cosvelanta() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_nota_saida = 801 AND NEW.situacao = 'I' THEN RAISE EXCEPTION 'falha de teste'; END IF; "
        "RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_cosvelanta BEFORE UPDATE ON korva_mat.nota_saida "
        "FOR EACH ROW EXECUTE FUNCTION korva_mat.falha_segunda_cosvelanta()"));
    notaDa(800, 1, 1);
    notaDa(801, 1, 1);
    seleciona({800, 801});
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    // The preview is closed without a click on its print button, yet 800 ends up marked: on this
    // form the marking doesn't wait for the printing.
    dialogs.expectModal([](QWidget*) { return int(QDialog::Accepted); });
    sink.jobs.clear();
    EXPECT_ANY_THROW(imprime(kCosvelanta));
    dialogs.verify();
    EXPECT_EQ(estado(800).left(1), "I");
    EXPECT_EQ(estado(801).left(1), "G");
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
