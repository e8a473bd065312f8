/*
 * Drives the invoicing list's prescription and delivery order buttons against a real database
 * schema and checks what is stored, listed and printed. SetUp builds a load list, an order,
 * products and an agronomist; a test then adds invoices with nota, may issue prescriptions
 * beforehand with emite, and opens the screen with lista. Dialog answers are scripted before the
 * button press that opens them, and verify is called afterwards to settle them. Print jobs land in
 * sink and non-silent exceptions in erros, so a test has to look at both to know that a run ended
 * well.
 */
#include "billing/Fixture.h"

#include "billing/impressao/U_Ordem_Carregamento.h"
#include "billing/impressao/U_Receituarios.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_Preview.h"
#include "layouts/RespostaSetup.h"
#include "print/CurrentPrinter.h"
#include "print/RecordingSink.h"
#include "print/ReportViewer.h"
#include "support/FaturamentoRun.h"
#include "support/Golden.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace korva;

namespace {

using test::n;

using Colunas = test::CenarioFaturamento::Colunas;

// An agribusiness load list whose invoices sell a herbicide in boxes of five
// litres; its base product (the litre) has a prescription for soy. The list
// stands on the load list. Every test has its own company.
class ReceituarioTest : public test::FaturamentoFixture {
protected:
    // Prepares the session, clock, print sink, search form and exception handler first, because
    // prepara already needs the company number and the scenario object.
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // The static counter outlives the fixture object, which is new for each test. The first
        // test in the process gets company 910 and the number 2510000 for its scenario, the second
        // 920 and 2520000, so their rows don't meet.
        static int k = 0;
        ++k;
        m_empresa = 900 + k * 10;
        c = std::make_unique<test::CenarioFaturamento>(session(), 2500000.0 + k * 10000.0);
        // The fixed clock lies on the same day as the issue date in nota, but after the departure
        // date of 5 December used for the delivery order, so the two dates can be told apart in
        // print.
        relogio(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        print::JobSink::setInstance(&sink);
        F_PesquisaGlobal = new TF_PesquisaGlobal();
        // Exceptions raised behind a button click arrive here instead of in the test body. A
        // silent abort is dropped as a normal way to end an action; the text of any other
        // exception is kept in erros, which the tests expect to be empty.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        prepara();
    }

    // The handler captures this and the print sink is a member, so both are unhooked before the
    // fixture is destroyed. The scenario object was built on the session and is released before
    // the base class tears down.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        print::JobSink::setInstance(nullptr);
        print::CurrentPrinter::reset();
        c.reset();
        FaturamentoFixture::TearDown();
    }

    void insere(const char* tabela, const Colunas& colunas) { c->insere(QString::fromLatin1(tabela), colunas); }

    // Stores the rows shared by the tests. The order matters: later rows carry the keys of earlier
    // ones, herbicida reads pedido, and nota needs the customer, category and rural property set
    // here.
    void prepara()
    {
        c->empresa(m_empresa, QStringLiteral("AGRI"));
        empresaDaSessao(m_empresa);
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)"));
        // There is no WHERE, so the settings apply whether the row was already there or has just
        // been inserted above.
        exec(QStringLiteral("UPDATE korva.config_korva SET faturamento_manual = 1, controla_formulario = 0"));
        exec(QStringLiteral("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES "
                            "('L', 'LITRO'), ('CX', 'CAIXA'), ('HA', 'HECTARE') ON CONFLICT DO NOTHING"));
        categoria = c->categoria();
        cliente = c->novaChave();
        insere("korva_fin.cliente", {{"codigo_cliente", cliente}, {"razao_social", QStringLiteral("José da Lavoura")}});
        romaneio = c->romaneio(m_empresa);
        // The order belongs to the load list and the customer. Invoices made by nota point to this
        // same order, which is how they reach the cultures of its items.
        pedido = c->pedido(m_empresa, romaneio, categoria, {}, {{"situacao", QStringLiteral("F")}, {"codigo_cliente", cliente}});
        c->item(pedido, 1, 1);

        soja = c->novaChave();
        insere("korva_agr.cultura", {{"id_cultura", soja}, {"descricao", QStringLiteral("SOJA")}});
        const double buva = c->novaChave();
        insere("korva_agr.praga", {{"id_praga", buva}, {"nome_vulgar", QStringLiteral("BUVA")}});
        const double terrestre = c->novaChave();
        insere("korva_agr.forma_aplicacao", {{"id_forma_aplicacao", terrestre}, {"descricao", QStringLiteral("TERRESTRE")}});
        // herbicida returns the box first and the base product second, the reverse of its code
        // parameters: caixa gets the product with code 1002 and base the one with 1001.
        std::tie(caixa, base) = herbicida(QStringLiteral("1001"), QStringLiteral("1002"), soja);
        // The two texts are built longer than a trivial case so that the printed form has to cut
        // or wrap them: 12 handling lines, and 13 recommendation lines of which one is too wide
        // for a single row.
        QStringList manejo, recomendacao;
        for (int k = 1; k <= 12; ++k)
            manejo << QStringLiteral("Manejo linha %1: aplicação após a colheita").arg(k);
        for (int k = 1; k <= 13; ++k)
            recomendacao << (k == 5 ? QStringLiteral("Longa ") + QString(124, u'x') : QStringLiteral("Recomendação %1").arg(k));
        receita = c->novaChave();
        // The prescription hangs on the base product, while invoices sell the box. It can be found
        // for an invoice item only by going from the box to the litre that shares its material.
        // The handling text is joined with a bare line feed and the recommendation with carriage
        // return and line feed, so both line endings go through the printing.
        insere("korva_agr.receituario", {{"id_receituario", receita},
                                         {"sequencial_produto", base},
                                         {"id_cultura", soja},
                                         {"id_praga", buva},
                                         {"id_forma_aplicacao", terrestre},
                                         {"dose", 3},
                                         {"codigo_unidade_dose", QStringLiteral("L")},
                                         {"codigo_unidade_area", QStringLiteral("HA")},
                                         {"numero_aplicacao", 2},
                                         {"formulacao", QStringLiteral("CONCENTRADO SOLÚVEL")},
                                         {"concentracao", QStringLiteral("480 g/L")},
                                         {"epoca_aplicacao", QStringLiteral("PRÉ-PLANTIO")},
                                         {"intervalo_seguranca", QStringLiteral("NÃO DETERMINADO")},
                                         {"manejo", manejo.join(u'\n')},
                                         {"recomendacao", recomendacao.join(QStringLiteral("\r\n"))}});
        agronomo = c->novaChave();
        insere("korva_agr.agronomo", {{"id_agronomo", agronomo},
                                      {"nome", QStringLiteral("Ana Agrônoma")},
                                      {"cpf", QStringLiteral("123.456.789-09")},
                                      {"crea", QStringLiteral("CREA 5555/D")},
                                      {"visto", QStringLiteral("V-77")},
                                      {"endereco", QStringLiteral("Rua das Sementes 10")},
                                      {"bairro", QStringLiteral("Centro")},
                                      {"cidade", QStringLiteral("Rio Verde")},
                                      {"uf", QStringLiteral("GO")}});
        // A closed registration and the open one.
        insere("korva_agr.agronomo_art", {{"id_agronomo_art", c->novaChave()}, {"id_agronomo", agronomo},
                                          {"numero", 111}, {"encerrado", 1}});
        // Both registrations belong to the same agronomist and differ in number and in the closed
        // flag, so the number that gets printed shows which of the two was picked.
        insere("korva_agr.agronomo_art", {{"id_agronomo_art", c->novaChave()}, {"id_agronomo", agronomo},
                                          {"numero", 987654321}, {"encerrado", 0}});
        const double propriedade = c->novaChave();
        insere("korva_agr.propriedade_rural", {{"id_propriedade_rural", propriedade},
                                               {"nome", QStringLiteral("Fazenda Boa Vista")},
                                               {"endereco", QStringLiteral("Rodovia GO-174 km 12")},
                                               {"cidade", QStringLiteral("Rio Verde")}});
        // Kept in a member because nota writes it into the invoices and the delivery order test
        // later updates this property by key.
        m_propriedade = propriedade;
    }

    // A product sold in boxes of five litres of one material, and its base
    // product (the litre), ordered for the culture (none: without culture).
    std::pair<double, double> herbicida(const QString& codigoBase, const QString& codigoCaixa, const QVariant& cultura)
    {
        // A new material for each call keeps the pairs apart: the box and the litre of one call
        // share a material with each other and with no other product of the test.
        const double material = c->novaChave();
        insere("korva_mat.material", {{"codigo_material", material}, {"codigo_unidade_medida", QStringLiteral("L")}});
        const double b = c->novaChave(), cx = c->novaChave();
        insere("korva_ven.produto", {{"sequencial_produto", b},
                                     {"codigo_produto", codigoBase},
                                     {"descricao", QStringLiteral("HERBICIDA GLIFO ") + codigoBase},
                                     {"codigo_material", material},
                                     {"codigo_unidade_medida", QStringLiteral("L")},
                                     {"quantidade_caixa", 1}});
        // One box holds 5 units of the base product, so the four boxes that nota puts on an item
        // are 20 litres.
        insere("korva_ven.produto", {{"sequencial_produto", cx},
                                     {"codigo_produto", codigoCaixa},
                                     {"descricao", QStringLiteral("HERBICIDA GLIFO CX 5L ") + codigoCaixa},
                                     {"codigo_material", material},
                                     {"codigo_unidade_medida", QStringLiteral("CX")},
                                     {"quantidade_caixa", 5},
                                     {"metodo_conversao_unidade", QStringLiteral("M")}});
        // The order item names the base product, not the box that the invoice sells. The culture
        // therefore has to be looked up through the base product; a null culture gives a product
        // for which no prescription can be issued.
        insere("korva_ven.item_pedido", {{"sequencial_item_pedido", c->novaChave()},
                                         {"sequencial_pedido", pedido},
                                         {"sequencial_produto", b},
                                         {"id_cultura", cultura}});
        return {cx, b};
    }

    // An invoice of the order with items of the products, four boxes each.
    double nota(double numero, const QString& situacao = QStringLiteral("I"), const QList<double>& produtos = {})
    {
        // The result is this key, not the invoice number passed in. The helpers emite, receitas
        // and lista expect the key, while the dialogs and reports show the number.
        const double k = c->novaChave();
        insere("korva_mat.nota_saida", {{"sequencial_nota_saida", k},
                                        {"codigo_empresa", m_empresa},
                                        {"sequencial_pedido", pedido},
                                        {"sequencial_romaneio", romaneio},
                                        {"origem", QStringLiteral("A")},
                                        {"situacao", situacao},
                                        {"nota_saida", numero},
                                        {"especie", QStringLiteral("NF")},
                                        {"serie", QStringLiteral("1")},
                                        {"codigo_cliente", cliente},
                                        {"sequencial_categoria_pedido", categoria},
                                        {"id_propriedade_rural", m_propriedade},
                                        {"data_emissao", QDateTime(QDate(2026, 12, 16), QTime())}});
        // An empty product list means one item of the default box. The items carry no order item
        // key; a test that needs the link, as for lots, sets it afterwards.
        for (double p : produtos.isEmpty() ? QList<double>{caixa} : produtos)
            insere("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", c->novaChave()},
                                                    {"sequencial_nota_saida", k},
                                                    {"sequencial_produto", p},
                                                    {"quantidade", 4}});
        return k;
    }

    // Issues directly through the database function, with the fixture's agronomist and without the
    // screen. Called before the button is pressed, it gives an invoice that already has its
    // prescriptions and must not be issued again.
    void emite(double nota)
    {
        exec(QStringLiteral("SELECT korva_agr.pkg_emissao_receituario__imprime_receituario(%1, %2)").arg(n(agronomo), n(nota)));
    }

    // Joins the prescription numbers of the invoice in ascending order, such as "2" or "2,5".
    // Without prescriptions string_agg yields SQL NULL, which the tests compare with an empty
    // QString.
    QString receitas(double nota)
    {
        return scalar(QStringLiteral("SELECT string_agg(e.numero_receita::text, ',' ORDER BY e.numero_receita) "
                                     "FROM korva_agr.emissao_receituario e JOIN korva_mat.item_saida_produto i "
                                     "ON i.sequencial_item_saida_produto = e.id_item_saida_produto "
                                     "WHERE i.sequencial_nota_saida = %1")
                          .arg(n(nota)));
    }

    // The list on the load list with the invoices chosen in order, standing on the first.
    void lista(const QList<double>& escolhidas)
    {
        // The ASSERT macros below return from this helper only, not from the test. Callers wrap it
        // in ASSERT_NO_FATAL_FAILURE, since otherwise they would go on with a null or half-filled
        // m_lista.
        abre(m_empresa);
        // Reached as a user does: the invoicing screen on the load list, then its list shown.
        test::UiDriver::activate(tela.get());
        test::listaTodosOsEstados(*tela);
        // The load list must be the current row before its invoices are opened below.
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) << romaneio;
        m_lista = F_Nota_Faturada;
        test::UiDriver::activate(m_lista);
        m_lista->Ativa_Query(romaneio);
        // Selection works on the current row, so every invoice is located first and then marked.
        // The rows are marked in the order given, and one test relies on that order for the
        // numbers handed out.
        for (double x : escolhidas) {
            ASSERT_TRUE(m_lista->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), x)) << x;
            m_lista->DBGrid1->setCurrentRowSelected(true);
        }
        // Marking leaves the cursor on the last invoice chosen. Going back to the first gives a
        // known position, which the screen is expected to restore after a run.
        if (!escolhidas.isEmpty()) {
            ASSERT_TRUE(m_lista->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), escolhidas.front()));
        }
    }

    // The agronomist search, answered with the agronomist or left.
    void busca(test::ScriptedDialogs& dialogs, bool escolhe)
    {
        // Scripts one opening of the search and one answer. A test that expects the search twice
        // has to call this twice, before the button is pressed.
        dialogs.expectModal([this, escolhe](QWidget* w) {
            EXPECT_EQ(w, F_PesquisaGlobal);
            if (!escolhe)
                return int(QDialog::Rejected);
            // Accepting hands back the row the query stands on, so the agronomist is located
            // before the dialog is closed.
            EXPECT_TRUE(F_PesquisaGlobal->Query->locate(QStringLiteral("Código"), agronomo));
            return int(QDialog::Accepted);
        });
    }

    // The prescriptions dialog driven by drive.
    static void dialogo(test::ScriptedDialogs& dialogs, const std::function<void(TF_Receituarios&)>& drive)
    {
        // drive is captured by copy because the lambda runs after this helper has returned. What
        // drive itself captures by reference belongs to the test, so the dialog has to be served
        // while those locals still live.
        dialogs.expectModal([drive](QWidget* w) {
            auto* d = qobject_cast<TF_Receituarios*>(w);
            EXPECT_TRUE(d);
            // EXPECT_TRUE does not stop the lambda, hence the second check before the pointer is
            // dereferenced.
            if (d)
                drive(*d);
            return 0;
        });
    }

    // Gives one text per listed prescription in the query's order, invoice caption and
    // prescription number around a hash sign, as in "Nota Fiscal Nr. 501#1". It reads by row index
    // and so does not move the dialog's current record.
    static QStringList linhas(TF_Receituarios& d)
    {
        QStringList out;
        db::Query& q = *d.Q_ReceituarioB;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.fieldByName(QStringLiteral("NOTA_SAIDA")).valueAt(r).toString() + u'#' +
                       q.fieldByName(QStringLiteral("NUMERO_RECEITA")).valueAt(r).toString();
        return out;
    }

    std::unique_ptr<test::CenarioFaturamento> c;
    print::RecordingSink sink;
    // Set by lista to the global form and not deleted by the fixture; null until lista has run.
    TF_Nota_Faturada* m_lista = nullptr;
    double m_empresa = 0, categoria = 0, cliente = 0, romaneio = 0, pedido = 0, soja = 0, caixa = 0, base = 0,
           receita = 0, agronomo = 0, m_propriedade = 0;
    QStringList erros;
};

TEST_F(ReceituarioTest, TwoPrescriptionPagesFollowTheFormsPositions)
{
    // Issued one after the other, invoice 501 gets prescription 1 and 502 gets prescription 2. As
    // both have theirs already, pressing the button must not open the agronomist search, and none
    // is scripted.
    const double a = nota(501), b = nota(502);
    emite(a);
    emite(b);
    ASSERT_NO_FATAL_FAILURE(lista({a, b}));
    test::ScriptedDialogs dialogs;
    // The lambda adds further expectations to the same dialogs object while its own modal is being
    // served: first the message for an empty selection, then the printer set-up.
    dialogo(dialogs, [&](TF_Receituarios& d) {
        EXPECT_EQ(linhas(d), (QStringList{"Nota Fiscal Nr. 501#1", "Nota Fiscal Nr. 502#2"}));
        EXPECT_EQ(d.Q_ReceituarioB->fieldByName(QStringLiteral("PRODUTO")).asString(),
                  QStringLiteral("    1001 - HERBICIDA GLIFO 1001"));
        // Nothing chosen yet.
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"));
        d.b_imprimir->click();
        // With all rows chosen and the set-up accepted, the second click on the print button goes
        // through to the sink.
        d.btSelecionaTodos->click();
        dialogs.expectModal(test::respostaSetup(true));
        d.b_imprimir->click();
    });
    test::UiDriver::pressButton(m_lista->b_receituario);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // Both prescriptions go out in a single job. The check is an ASSERT so that the transcript is
    // not compared when the number of jobs is already wrong.
    ASSERT_EQ(sink.jobs.size(), 1);
    // Reviewed against the form: 66 x 166 at 12 cpi; the 12-line handling
    // prints its first 11 lines (rows 26 to 36), the recommendation's 13
    // lines all (37 on), its 130-character fifth line on two rows.
    test::expectGoldenIn(test::goldenDir(QStringLiteral("billing")), QStringLiteral("receituario.txt"),
                         sink.transcript().toUtf8());
}

TEST_F(ReceituarioTest, IssuingAsksOneAgronomistListsIssuedInvoicesAndSkipsInvalidOnes)
{
    // The keys are created in this order, but what counts for numbering is who gets issued first:
    // 601 takes number 1 here, before the screen is opened.
    const double jaEmitida = nota(601), a = nota(602), b = nota(603), cancelada = nota(604, QStringLiteral("C"));
    emite(jaEmitida);
    // The first chosen invoice also sells a product whose order has no culture.
    const auto [semCultura, baseSemCultura] = herbicida(QStringLiteral("2001"), QStringLiteral("2002"), {});
    (void)baseSemCultura;
    // One item can be issued and the other cannot, so the run must skip a product without giving
    // up the whole invoice.
    const double comOutro = nota(605, QStringLiteral("I"), {caixa, semCultura});
    // The marking order decides the numbers: 605 takes 2, 601 keeps 1, 602 takes 3, 604 is
    // cancelled and takes none, 603 takes 4.
    ASSERT_NO_FATAL_FAILURE(lista({comOutro, jaEmitida, a, cancelada, b}));

    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("As receitas para os produtos 2002 não foram geradas porque não possuem "
                                         "culturas no cadastro de pedidos !"));
    // One search for the whole run: the issued invoice needs none.
    busca(dialogs, true);
    // The dialog lists by invoice number, not by order of choice, so the prescription numbers read
    // 1, 3, 4, 2 from top to bottom.
    dialogo(dialogs, [&](TF_Receituarios& d) {
        EXPECT_EQ(linhas(d), (QStringList{"Nota Fiscal Nr. 601#1", "Nota Fiscal Nr. 602#3", "Nota Fiscal Nr. 603#4",
                                          "Nota Fiscal Nr. 605#2"}));
    });
    test::UiDriver::pressButton(m_lista->b_receituario);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The cancelled invoice was among those chosen and an agronomist was given, yet it must end
    // without a prescription.
    EXPECT_EQ(receitas(cancelada), QString());
    EXPECT_EQ(receitas(comOutro), QStringLiteral("2")) << "the product without culture has none";
    // Back on the invoice it stood on.
    EXPECT_EQ(m_lista->Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(), comOutro);

    // A second run lists them again and issues nothing more; the cancelled
    // invoice, without prescriptions, still asks for the agronomist first.
    dialogs.expectMessage(QStringLiteral("As receitas para os produtos 2002 não foram geradas porque não possuem "
                                         "culturas no cadastro de pedidos !"));
    // The selection from the first run is still in place, so nothing is marked again. Leaving the
    // search must not disturb the invoices that already have prescriptions, and the four rows stay
    // listed.
    busca(dialogs, false);
    dialogo(dialogs, [&](TF_Receituarios& d) { EXPECT_EQ(d.Q_ReceituarioB->recordCount(), 4); });
    test::UiDriver::pressButton(m_lista->b_receituario);
    dialogs.verify();
    // The same numbers as after the first run: a repeated issue would add a second number to one
    // of the three parts.
    EXPECT_EQ(receitas(jaEmitida) + u'/' + receitas(a) + u'/' + receitas(b), QStringLiteral("1/3/4"));
    EXPECT_EQ(receitas(comOutro), QStringLiteral("2"));
}

TEST_F(ReceituarioTest, LeavingTheSearchLeavesTheInvoicesWithoutPrescriptionsOut)
{
    const double emitida = nota(701), a = nota(702), b = nota(703);
    emite(emitida);
    // The issued invoice stands between the two others, so refusing the first must not end the run
    // before the rest has been looked at.
    ASSERT_NO_FATAL_FAILURE(lista({a, emitida, b}));
    test::ScriptedDialogs dialogs;
    // Left for the first, the search opens again for the next one without prescriptions.
    busca(dialogs, false);
    // An accepted agronomist is reused for the rest of a run, but a refusal is not remembered. The
    // chosen invoices a and b each open the search, while 701 opens none, which makes two.
    busca(dialogs, false);
    dialogo(dialogs, [&](TF_Receituarios& d) { EXPECT_EQ(linhas(d), QStringList{"Nota Fiscal Nr. 701#1"}); });
    test::UiDriver::pressButton(m_lista->b_receituario);
    dialogs.verify();
    // Joining the two results lets one comparison cover both: it is empty only when neither
    // invoice has a prescription.
    EXPECT_EQ(receitas(a) + receitas(b), QString());
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(ReceituarioTest, WithoutSelectionNothingIsIssued)
{
    const double a = nota(801);
    ASSERT_NO_FATAL_FAILURE(lista({}));
    // Standing on an invoice is not the same as selecting it. The cursor is on a row here, and the
    // message must still appear.
    ASSERT_TRUE(m_lista->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), a));
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    test::UiDriver::pressButton(m_lista->b_receituario);
    dialogs.verify();
    EXPECT_EQ(receitas(a), QString());
    // A refused printer set-up prints nothing and ends silently.
    emite(a);
    // Imprime_Receituario is called directly, without the dialog in which prescriptions are
    // chosen, so the test itself puts their keys into clausula_in under key 0.
    exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) SELECT 0, id_emissao_receituario "
                        "FROM korva_agr.emissao_receituario"));
    dialogs.expectModal(test::respostaSetup(false));
    ui::guard([&] { m_lista->Imprime_Receituario(); });
    dialogs.verify();
    // The two checks belong together: no job shows that the refusal stopped the printing, and an
    // empty erros shows that it ended without a reported exception.
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// ---- the delivery order ----

class OrdemEntregaTest : public ReceituarioTest {
protected:
    // Presses the delivery order button and returns the previewed pages. They are copied while the
    // preview is open, because the viewer belongs to that form. The result stays empty when the
    // modal is some other window.
    QList<print::ReportPage> ordem(test::ScriptedDialogs& dialogs)
    {
        QList<print::ReportPage> paginas;
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_Preview*>(w);
            EXPECT_TRUE(p);
            if (p)
                paginas = p->ppViewer1->pages();
            return 0;
        });
        test::UiDriver::pressButton(m_lista->b_ordem_entrega);
        dialogs.verify();
        return paginas;
    }

    // Collects the texts of one named item in one band, page by page and in placement order. Empty
    // texts are kept, so position n in a detail list stays on the n-th detail row and lists of
    // different items can be compared side by side.
    static QStringList textos(const QList<print::ReportPage>& paginas, const QString& banda, const QString& nome)
    {
        QStringList out;
        for (const print::ReportPage& p : paginas)
            for (const print::PlacedItem& it : p.itemsOf(banda))
                if (it.name == nome)
                    out << it.text;
        return out;
    }
};

TEST_F(OrdemEntregaTest, TheLoadListsValidInvoicesWithTheDateInWordsAndTheVolumes)
{
    // The trailing blanks of the city are deliberate test data: the date line below expects "Rio
    // Verde," with none left before the comma.
    exec(QStringLiteral("UPDATE korva_fis.empresa SET cidade = 'Rio Verde   ', uf = 'GO', cgc = '11.222.333/0001-81' "
                        "WHERE codigo_empresa = %1").arg(n(m_empresa)));
    // The departure day differs from the clock and the issue date, both on 16 December, so "05 de
    // dezembro" in the footer can come from the load list alone.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET data_saida = '2026-12-05 07:30', placa_veiculo = 'ABC1D23', "
                        "nome_motorista = 'João Motorista' WHERE sequencial_romaneio = %1").arg(n(romaneio)));
    exec(QStringLiteral("UPDATE korva_agr.propriedade_rural SET complemento = 'Entrar na porteira azul' "
                        "WHERE id_propriedade_rural = %1").arg(n(m_propriedade)));
    const double a = nota(901, QStringLiteral("G")), b = nota(902, QStringLiteral("I"));
    nota(903, QStringLiteral("C"));
    nota(904, QStringLiteral("R"));
    // The boxes of the first invoice's item come from two lots.
    const double itemPedido = scalar(QStringLiteral("SELECT sequencial_item_pedido FROM korva_ven.item_pedido WHERE "
                                                    "sequencial_produto = %1").arg(n(base))).toDouble();
    // Links the item of the first invoice alone to the order item. The second invoice's item stays
    // without a link, which is why its volumes are expected to be empty.
    exec(QStringLiteral("UPDATE korva_mat.item_saida_produto SET sequencial_item_pedido = %1 "
                        "WHERE sequencial_nota_saida = %2").arg(n(itemPedido), n(a)));
    // The lots add up to the item: 1 + 3 = 4 boxes and 5 + 15 = 20 litres. L-02 is stored first,
    // so the expected "L-01: 3, L-02: 1" shows ordering by lot and not by insertion.
    c->lote(itemPedido, QStringLiteral("L-02"), 1, 5);
    c->lote(itemPedido, QStringLiteral("L-01"), 3, 15);
    ASSERT_NO_FATAL_FAILURE(lista({}));
    // With nothing selected and the cursor on the second invoice, the first one would be lost if
    // the order followed either the selection or the current row.
    ASSERT_TRUE(m_lista->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), b));

    test::ScriptedDialogs dialogs;
    const QList<print::ReportPage> paginas = ordem(dialogs);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_EQ(paginas.size(), 1);
    // The whole load list, whatever the selection: the valid invoices only.
    EXPECT_EQ(textos(paginas, QStringLiteral("detail"), QStringLiteral("DBNOTA_SAIDA")), (QStringList{"901", "902"}));
    // Quantities stay in the unit sold, 4 boxes, and are not converted to 20 litres.
    EXPECT_EQ(textos(paginas, QStringLiteral("detail"), QStringLiteral("DBQUANTIDADE")), (QStringList{"4", "4"}));
    EXPECT_EQ(textos(paginas, QStringLiteral("detail"), QStringLiteral("DBDESCRICAO_UNIDADE")),
              (QStringList{"CAIXA", "CAIXA"}));
    EXPECT_EQ(textos(paginas, QStringLiteral("detail"), QStringLiteral("DBVOLUMES")), (QStringList{"L-01: 3, L-02: 1", ""}));
    // A single text here and in the group header also shows that both invoices share one group,
    // because textos would return one entry for every repetition of the band.
    EXPECT_EQ(textos(paginas, QStringLiteral("groupFooter"), QStringLiteral("DBDATA_EXTENSO")),
              QStringList{"Rio Verde, 05 de dezembro de 2026"});
    EXPECT_EQ(textos(paginas, QStringLiteral("groupHeader"), QStringLiteral("DBRAZAO_SOCIAL_CLIENTE")),
              QStringList{"José da Lavoura"});
    // The invoices go to the rural property.
    EXPECT_EQ(textos(paginas, QStringLiteral("groupHeader"), QStringLiteral("DBENDERECO_PROPRIEDADE")),
              QStringList{"Rodovia GO-174 km 12"});
    EXPECT_EQ(textos(paginas, QStringLiteral("groupHeader"), QStringLiteral("DBITINERARIO")),
              QStringList{"Entrar na porteira azul"});
    EXPECT_EQ(textos(paginas, QStringLiteral("groupHeader"), QStringLiteral("DBNOME_MOTORISTA")),
              QStringList{"João Motorista"});
    EXPECT_EQ(textos(paginas, QStringLiteral("pageHeader"), QStringLiteral("DBSEQUENCIAL_ROMANEIO")),
              QStringList{db::formatFloat(QStringLiteral("#,0;-#,0"), romaneio)});
    EXPECT_EQ(textos(paginas, QStringLiteral("pageHeader"), QStringLiteral("DBDATA_SAIDA_ROMANEIO")),
              QStringList{"05/12/2026"});
    EXPECT_EQ(textos(paginas, QStringLiteral("pageHeader"), QStringLiteral("ppLabelTitulo")), QStringList{"Ordem de Entrega"});
    // The run leaves the keys of the invoices it printed under key 0, which checks the choice of
    // invoices a second time, independent of the page layout.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 0")),
              n(a) + u',' + n(b));
    // The logo is read once per list.
    EXPECT_EQ(m_lista->OrdemCarregamento->ppImage1->tag, 1);
    ui::guard([&] { m_lista->OrdemCarregamento->RP_Ordem_Carregamento.generate(); });
    EXPECT_EQ(m_lista->OrdemCarregamento->ppImage1->tag, 1);
}

TEST_F(OrdemEntregaTest, ALoadListWithoutValidInvoicesPrintsNothing)
{
    const double a = nota(951, QStringLiteral("C"));
    nota(952, QStringLiteral("R"));
    // The cancelled invoice is selected and the load list is not empty, so the message must depend
    // on there being no valid invoice, not on missing rows or a missing selection.
    ASSERT_NO_FATAL_FAILURE(lista({a}));
    test::ScriptedDialogs dialogs;
    // The message is the one dialog scripted here; no preview is expected.
    dialogs.expectMessage(QStringLiteral("Não há ordens de entrega a serem impressas !"));
    test::UiDriver::pressButton(m_lista->b_ordem_entrega);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
