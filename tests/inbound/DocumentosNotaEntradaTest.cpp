// The detail's "Documentos Relacionados": an inbound invoice referred to by
// number with every refusal of the save rules, manual apportionment up to the
// invoice's value, a whole load list with its child loads, and a producer's
// NF-e whose key names another CNPJ than the farmer's property.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/documentos/U_Nota_Entrada_Documentos.h"
#include "inbound/detail/documentos/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "support/NFe.h"
#include "support/UiDriver.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

// Links documents to inbound invoice 8401 through the detail's related-documents tab and reads the
// stored links back. The kind set on that invoice decides which page of the entry screen opens:
// another inbound invoice, an outbound one by load list, a producer's NF-e, a cattle receipt or a
// CT-e. A test inserts its rows by SQL, opens the invoice on the tab, drives the modal entry
// screen and compares the links as one line of text. Where cases share a test, links stored by one
// remain for the next, so their order matters. The tests share master rows, while invoices and
// links are deleted around each test.
constexpr int kNotaDocumentos = 8401;
using TelaDocumento = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Tests may use inbound keys 8401 to 8409 and outbound keys 84011 to 84019 freely, because limpa
// deletes those ranges. Rows in other tables or outside the ranges have to be removed by the test
// that adds them, as the cattle and CT-e tests do.
class DocumentosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The master rows stay in the database between tests, so they are inserted by the first
        // test that runs; a second insert would repeat their keys.
        if (!s_documentos) {
            // Three details carry tests further down. Category 3401 both relates documents and
            // allows typing them. Load 8402 is a transhipment child of 8401, while 8403 stands
            // alone. The farmer 9401 has CNPJ 11222333000181 but the property has 11444777000161,
            // which is the difference the producer's key test depends on.
            exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                 " imprime_nota, ativa, id_modelo_documento_efd, relacionar_documentos, permitir_digitacao_manual)"
                 " VALUES (3401, 'Compra com documentos', 0, 0, 1, 1, 1, 1);"
                 "INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga, data)"
                 " VALUES (8401, NULL, 0, DATE '2026-12-10'), (8402, 8401, 1, DATE '2026-12-10'),"
                 " (8403, NULL, 0, DATE '2026-12-11');"
                 "INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)"
                 " VALUES (9401, 5, 'Pecuarista');"
                 "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade, cpf_cnpj)"
                 " VALUES (9401, 'João Criador', 'J', 1, 9401, '11.222.333/0001-81');"
                 "INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (9401, 9401);"
                 "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cnpj_propriedade)"
                 " VALUES (9401, 'Fazenda Três Marias', 9401, '11444777000161');"_s);
            s_documentos = true;
        }
        // Cleaning before the test as well as after it removes what an interrupted run may have
        // left behind.
        limpa();
    }

    void TearDown() override
    {
        // Runs before the base class tears down, while the fixture can still execute SQL.
        limpa();
        DetalheTest::TearDown();
    }

    void limpa()
    {
        // Links go first because they name rows of both invoice tables.
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada BETWEEN 8401 AND 8409;"
             "DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 84011 AND 84019;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 8401 AND 8409"_s);
    }

    // Inbound invoice seq numbered n of the supplier, worth 1000.00.
    void notaDe(int seq, int n, int fornecedor, const char* situacao = "A", int categoria = 3001)
    {
        // Chained arg calls fill the lowest remaining marker, so the calls follow the numbers %1
        // to %5 and not the order in which the markers stand in the SQL, where %4 comes before %3.
        // Swapping two calls would put a value in the wrong column.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %2, 301, '%4', 'M', DATE '2026-12-15', DATE '2026-12-06', %5, 1, %3, 1000, 1000,"
                            " 'NFE', '1')")
                 .arg(seq)
                 .arg(n)
                 .arg(fornecedor)
                 .arg(QLatin1String(situacao))
                 .arg(categoria));
    }

    // The invoice referring, of the kind given.
    void notaQueRefere(const char* tipo, int rateio = 0)
    {
        // Uses category 3401, the one that allows documents to be typed; the default 3001 would
        // leave the tab's controls locked.
        notaDe(kNotaDocumentos, kNotaDocumentos, 3001, "A", 3401);
        // The kind chooses the page of the entry screen: NE, NS, NP, RG or CT in these tests. A
        // rateio of 1 turns on manual apportionment. The statement spells out 8401, so the
        // constant above cannot be changed by itself.
        exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET tipo_documentos_relacionados = '%1', rateio_manual = %2"
                            " WHERE sequencial_nota_entrada = 8401")
                 .arg(QLatin1String(tipo))
                 .arg(rateio));
    }

    QString referencias()
    {
        // Writes a link as kind, related invoice, load list and value. concat treats NULL as empty
        // text, so an inbound link with 600.00 apportioned reads E:8402//600.00 and an outbound
        // one from a load list reads S:84011/8401/. The explicit order makes the text comparable,
        // and without links the result compares as empty.
        return scalar(u"SELECT string_agg(concat(tipo, ':', nota_entrada_relacionada, nota_saida_relacionada, '/',"
                      " sequencial_romaneio, '/', valor_rateio), ' ' ORDER BY nota_entrada_relacionada,"
                      " nota_saida_relacionada) FROM korva_mat.nota_entrada_documentos"
                      " WHERE sequencial_nota_entrada = 8401"_s);
    }

    // Invoice 8401 on its "Documentos Relacionados" tab.
    void documentos(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(dialogs, kNotaDocumentos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            QTabBar* abas = d.PageControl1->tabBar();
            const int i = d.PageControl1->indexOf(d.tsDocumentosRelacionados);
            // The tab must be visible and enabled before it is clicked; without this a click on
            // the wrong place would show up later as a puzzling failure.
            ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i));
            // Clicks the tab itself, as a user would, and does not set the page from code.
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.tsDocumentosRelacionados);
            drive(d);
        });
    }

    // "Adiciona registro " with the screen driven as it shows.
    void adiciona(test::ScriptedDialogs& dialogs, TF_Nota_Entrada_Detalhe_Novo& d, const std::function<void(TelaDocumento*)>& tela)
    {
        // Scripted before the button is pressed, because the press does not return until the modal
        // screen has closed. The callback takes a copy of tela for that later call.
        dialogs.expectModal([tela](QWidget* w) {
            auto* f = qobject_cast<TelaDocumento*>(w);
            EXPECT_TRUE(f);
            // If another kind of window opens, the expectation above records it and the drive is
            // skipped, so no null pointer is followed.
            if (f)
                tela(f);
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.Documentos->b_addDocumentosRelacionados));
    }

    // Saves the screen: refused, the screen stays and is left unsaved.
    // The search a button opens: the first column of each row it lists,
    // then the row chosen (OK) or none (Cancela).
    static QStringList busca(test::ScriptedDialogs& dialogs, QWidget* botao, bool escolhe)
    {
        QStringList linhas;
        // A disabled button would open nothing and leave the scripted modal waiting, so the
        // failure is recorded and an empty list returned.
        if (!botao->isEnabled()) {
            ADD_FAILURE() << "button " << botao->objectName().toStdString() << " is disabled";
            return linhas;
        }
        // Capturing by reference is sound here: the search opens and closes within the press
        // below, before linhas is returned.
        dialogs.expectModalDriven([&](QWidget* w) {
            db::Query& q = *static_cast<TF_PesquisaGlobal2*>(w)->Query;
            for (q.first(); !q.eof(); q.next())
                linhas << q.fields().at(0)->asString();
            // Reading the rows leaves the dataset past its end. Going back to the first one makes
            // OK choose a real row.
            q.first();
            test::UiDriver::pressButton(escolhe ? static_cast<TF_PesquisaGlobal2*>(w)->B_OK
                                                : static_cast<TF_PesquisaGlobal2*>(w)->B_Cancela);
        });
        test::UiDriver::pressButton(botao);
        return linhas;
    }

    static void gravaRecusado(test::ScriptedDialogs& dialogs, TelaDocumento* f, const QString& recusa)
    {
        // Two messages follow one another: the refusal when saving, then the question about
        // unsaved changes when leaving. The second is scripted after the first press, so the
        // visibility check in between sees the screen as the refusal left it.
        dialogs.expectMessage(recusa);
        test::UiDriver::pressButton(f->B_Grava);
        EXPECT_TRUE(f->isVisible()) << recusa.toStdString();
        // Answering No drops what was typed, so the next case starts from what is stored.
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
    }

    // Static because the test framework builds a new fixture object for each test; an ordinary
    // member would be false again every time and the master rows would be inserted twice.
    static inline bool s_documentos = false;
};

// An inbound invoice typed by number, with or without its party's CNPJ.
// The related documents are typed where the category allows typing by hand,
// in every situation but closed.
TEST_F(DocumentosNotaEntradaTest, TheCategoryAndTheSituationDecideWhetherDocumentsAreTyped)
{
    struct Caso {
        const char* situacao;
        int categoria;
        bool digita;
    };
    // Category 3401 allows typing and 3001 does not. Open and cancelled invoices of 3401 can be
    // typed in, the closed one cannot, and the two rows with 3001 are locked whatever their
    // situation.
    const Caso casos[] = {
        {"A", 3401, true}, {"A", 3001, false}, {"C", 3401, true}, {"R", 3001, false}, {"F", 3401, false},
    };
    // The five cases take keys 8405 to 8409, which is exactly up to the end of the range limpa
    // deletes. A sixth would need the range widened.
    int seq = 8405;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.situacao << " " << c.categoria);
        notaDe(seq, seq, 3001, c.situacao, c.categoria);
        test::ScriptedDialogs dialogs;
        alteraLocalizada(
            dialogs, seq,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                ui::DBLookupComboBox* tipo = d.Documentos->dbcomboTipo;
                // An enabled control may still be read-only, so both are asked before the field
                // counts as one that can be typed in.
                EXPECT_EQ(tipo->isEnabled() && !tipo->effectiveReadOnly(), c.digita);
            },
            [](TF_Nota_Entrada_Novo& l) {
                // The list may be filtering out cancelled, denied or closed invoices, so the
                // situation boxes that are visible and unticked are ticked before the invoice is
                // looked for.
                for (QCheckBox* b : {l.CkbAbertas, l.CkbCanceladas, l.CkbDenegadas, l.CkbFechadas})
                    if (b->isVisible() && !b->isChecked())
                        test::UiDriver::click(b);
            });
        dialogs.verify();
        ++seq;
    }
}

TEST_F(DocumentosNotaEntradaTest, AnInboundInvoiceIsReferredByNumberOrRefused)
{
    // The cases build on one another: depois is the whole set of links after the case, not the one
    // just added. A refused case repeats the previous set, and "the same invoice again" works
    // because the case before it stored 8402.
    struct Caso {
        const char* oQue;
        const char* cnpj;
        const char* numero;
        const char* recusa; // empty: stored
        const char* depois;
    } casos[] = {
        {"no number", "", "", "Operação não permitida! Uma nota de entrada deve ser informada!", ""},
        {"a number no invoice has", "", "9999",
         "A nota de entrada informada não foi localizada. Por favor, verifique os dados!", ""},
        {"itself", "", "8401",
         "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!", ""},
        {"a cancelled invoice", "", "8403", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!", ""},
        {"a number two parties share", "", "8404",
         "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize a nota "
         "desejada pelo botão de pesquisa!",
         ""},
        {"a number of one invoice, among all parties", "", "8402", "", "E:8402//"},
        {"the same invoice again", "", "8402", "Documento já relacionado!", "E:8402//"},
        {"a shared number with the CNPJ: the first of it", "11222333000181", "8404", "", "E:8402// E:8404//"},
        // 8407 has the customer too, but its supplier's CNPJ is the one that names it.
        {"a customer's invoice by the customer's document", "52998224725", "8406", "",
         "E:8402// E:8404// E:8406//"},
    };
    // The rows supply the clashes the table needs. Keys 8404 and 8405 share number 8404 under two
    // suppliers, so the number alone is ambiguous and a CNPJ settles it. Keys 8406 and 8407 share
    // number 8406 under one supplier, until the update below changes the first.
    notaQueRefere("NE");
    notaDe(8402, 8402, 3002);
    notaDe(8403, 8403, 3001, "C");
    notaDe(8404, 8404, 3001);
    notaDe(8405, 8404, 3006);
    notaDe(8406, 8406, 3001);
    notaDe(8407, 8406, 3001);
    // After this, 8406 has a customer and no supplier, while 8407 has both. The customer's
    // document must therefore find 8406, since 8407 goes by its supplier.
    exec(u"UPDATE korva_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 3001"
         " WHERE sequencial_nota_entrada = 8406;"
         "UPDATE korva_mat.nota_entrada SET codigo_cliente = 3001 WHERE sequencial_nota_entrada = 8407"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        test::ScriptedDialogs dialogs;
        // The detail is opened anew for each case, so the links shown come from the database and
        // not from the previous case's screen.
        documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            adiciona(dialogs, d, [&](TelaDocumento* f) {
                EXPECT_EQ(f->pc_Notas->currentWidget(), f->ts_nota_entrada);
                EXPECT_FALSE(f->DBEditValorRateio->isVisible()) << "no manual apportionment";
                if (*c.cnpj)
                    digita(f->edt_fornecedor_cliente_ne, QString::fromLatin1(c.cnpj));
                if (*c.numero)
                    digita(f->edt_numero_nota_ne, QString::fromLatin1(c.numero));
                if (*c.recusa) {
                    // The refusals contain accented letters and are read as UTF-8; the link texts
                    // further down are plain ASCII.
                    gravaRecusado(dialogs, f, QString::fromUtf8(c.recusa));
                } else {
                    EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                    EXPECT_FALSE(f->isVisible());
                }
            });
            // The kind can be changed while no document is linked. Once one is, the combo locks,
            // since the stored links belong to the kind already chosen.
            EXPECT_EQ(d.Documentos->dbcomboTipo->isEnabled(), d.Documentos->q_DocumentosRelacionados->isEmpty());
        });
        dialogs.verify();
        EXPECT_EQ(referencias(), QString::fromLatin1(c.depois));
    }
}

// The value left is proposed; the sum up to the invoice's value is accepted.
TEST_F(DocumentosNotaEntradaTest, ManualApportionmentStopsAtTheInvoicesValue)
{
    // The invoice is worth 1000.00, and the cases spend it step by step. 600 leaves 400 to
    // propose; 400,01 would bring the sum to 1000,01 and is refused; keeping the proposed 400
    // reaches 1000 exactly and is accepted. The last case is proposed 0, which counts as no value
    // given.
    notaQueRefere("NE", 1);
    notaDe(8402, 8402, 3002);
    notaDe(8403, 8403, 3002);
    notaDe(8404, 8404, 3002);
    struct Caso {
        const char* numero;
        const char* proposto;
        const char* digitado; // empty: the proposed value kept
        const char* recusa;
    } casos[] = {
        {"8402", "1000", "600", ""},
        {"8403", "400", "400,01",
         "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 1000,01 ultrapassou o valor da nota "
         "Fiscal R$ 1000! Por Favor Verifique!"},
        {"8403", "400", "", ""},
        {"8404", "0", "",
         "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
         "preencher o Valor de Rateio!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        test::ScriptedDialogs dialogs;
        documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_TRUE(d.Documentos->checkRateioManual->isChecked());
            adiciona(dialogs, d, [&](TelaDocumento* f) {
                ASSERT_TRUE(f->DBEditValorRateio->isVisible());
                // Reduces the displayed amount to whole units: 1.000,00 loses its decimals at the
                // comma and its thousands dot, leaving 1000.
                EXPECT_EQ(f->DBEditValorRateio->text().section(u',', 0, 0).remove(u'.'), QString::fromLatin1(c.proposto));
                digita(f->edt_numero_nota_ne, QString::fromLatin1(c.numero));
                // An empty digitado leaves the proposal untouched, which tests that the proposed
                // value is really stored and not just displayed.
                if (*c.digitado)
                    digita(f->DBEditValorRateio, QString::fromLatin1(c.digitado));
                if (*c.recusa) {
                    gravaRecusado(dialogs, f, QString::fromUtf8(c.recusa));
                } else {
                    EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                    EXPECT_FALSE(f->isVisible());
                }
            });
        });
        dialogs.verify();
    }
    // The refused 400,01 and the rejected third document left nothing behind, so the two stored
    // values add up to the invoice's 1000.00.
    EXPECT_EQ(referencias(), u"E:8402//600.00 E:8403//400.00"_s);
}

// A load list brings its invoices and its child loads' (the master stored
// for a transhipment), leaving out the referenced, cancelled and denied.
TEST_F(DocumentosNotaEntradaTest, ALoadListBringsEveryInvoiceStillAvailable)
{
    notaQueRefere("NS");
    // One row for each reason to take or leave an invoice. 84011 is on the load list and 84013 on
    // its child load 8402, so both are taken. 84012 is cancelled, 84014 denied, and 84015 is
    // already linked by the second insert.
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente,"
         " nota_saida, serie, especie, situacao, data_emissao, valor_total) VALUES"
         " (84011, 301, 8401, 3001, 7011, '1', 'NFE', 'A', DATE '2026-12-10', 100),"
         " (84012, 301, 8401, 3001, 7012, '1', 'NFE', 'C', DATE '2026-12-10', 100),"
         " (84013, 301, 8402, 3001, 7013, '1', 'NFE', 'A', DATE '2026-12-10', 100),"
         " (84014, 301, 8401, 3001, 7014, '1', 'NFE', 'R', DATE '2026-12-10', 100),"
         " (84015, 301, 8401, 3001, 7015, '1', 'NFE', 'A', DATE '2026-12-10', 100);"
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
         " nota_saida_relacionada, tipo, sequencial_romaneio) VALUES (84001, 8401, 84015, 'S', 8401)"_s);
    // The same load list is typed twice. The first pass stores 84011 and 84013; the second finds
    // nothing left to bring and is refused, with the links unchanged.
    for (const char* recusa : {"", "Não existem notas disponíveis para o romaneio informado!"}) {
        SCOPED_TRACE(recusa);
        test::ScriptedDialogs dialogs;
        documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            adiciona(dialogs, d, [&](TelaDocumento* f) {
                EXPECT_EQ(f->pc_Notas->currentWidget(), f->ts_nota_saida);
                digita(f->edt_romaneio_ns, u"8401"_s);
                if (*recusa) {
                    gravaRecusado(dialogs, f, QString::fromUtf8(recusa));
                } else {
                    EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                    EXPECT_FALSE(f->isVisible());
                }
            });
            // Three links in both passes: the two brought by the list and the one that was there
            // beforehand.
            EXPECT_EQ(d.Documentos->q_DocumentosRelacionados->recordCount(), 3);
        });
        dialogs.verify();
        // Invoice 84013 belongs to load 8402 but is stored with 8401, the master load that was
        // typed.
        EXPECT_EQ(referencias(), u"S:84011/8401/ S:84013/8401/ S:84015/8401/"_s);
    }
}

// The key of a producer's NF-e must carry the property's CNPJ.
TEST_F(DocumentosNotaEntradaTest, AProducersKeyOfAnotherCnpjNamesBoth)
{
    notaQueRefere("NP");
    // The key is built with number 321 and series 1, the same values typed below, so the CNPJ is
    // the one thing that disagrees. It is the farmer's own CNPJ, which shows that the property's
    // takes precedence when it has one.
    const QString chave = test::chaveAcesso(35, QDate(2026, 12, 6), u"11222333000181"_s, 55, 1, 321, 1, 10000321);
    test::ScriptedDialogs dialogs;
    documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        adiciona(dialogs, d, [&](TelaDocumento* f) {
            ASSERT_EQ(f->pc_Notas->currentWidget(), f->TabNP);
            EXPECT_EQ(f->DBComboBox1->text(), u"NFP"_s);
            // An invoice of species NFP takes no key; the edit opens when the model chosen below
            // changes the species to NFe.
            EXPECT_FALSE(f->DBEdit10ChaveAcesso->isEnabled());
            f->DBLookupComboBox1->setCurrentIndex(2);
            // Setting the index from code does not emit activated, which Qt reserves for a choice
            // made by the user, so the signal is emitted by hand for the screen to react to the
            // new model.
            emit f->DBLookupComboBox1->activated(2);
            EXPECT_EQ(f->DBComboBox1->text(), u"NFe"_s);
            ASSERT_TRUE(f->DBEdit10ChaveAcesso->isEnabled());
            digita(f->DBEdit10ChaveAcesso, chave);
            digita(f->DBEdit1, u"321"_s);
            digita(f->DBEdit8, u"1"_s);
            digita(f->DBEdit2, u"9401"_s);
            // Typing 9401 must bring both the farmer and the property, since the check that
            // follows compares the key with the property's CNPJ.
            EXPECT_EQ(f->txt_pecuarista->text(), u"João Criador"_s);
            EXPECT_EQ(f->txt_propriedade->text(), u"Fazenda Três Marias"_s);
            // Scripted here and not through gravaRecusado, because this refusal must also be of
            // the error kind and that helper has no parameter for it.
            dialogs.expectMessage(u"O CNPJ 11222333000181 informado na chave de acesso diverge do CNPJ cadastrado na "
                                  "Propriedade rural ou Entidade 11444777000161 !"_s,
                                  ui::Ok, ui::MsgType::Error);
            test::UiDriver::pressButton(f->B_Grava);
            EXPECT_TRUE(f->isVisible());
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
        });
    });
    dialogs.verify();
    EXPECT_EQ(referencias(), QString());
}

// A load list's invoices are stored one by one: one the database refuses
// stops the rest with its error and closes the screen, those before stay
// linked, and the same load list typed again brings what is still missing.
TEST_F(DocumentosNotaEntradaTest, ALoadListStoppedPartwayBringsTheRestWhenTypedAgain)
{
    notaQueRefere("NS");
    // All three invoices are available, and 84013 lies in the middle. Refusing that one shows both
    // halves of the rule: what came before it is kept and what comes after it is not reached.
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente,"
         " nota_saida, serie, especie, situacao, data_emissao, valor_total) VALUES"
         " (84011, 301, 8401, 3001, 7011, '1', 'NFE', 'A', DATE '2026-12-10', 100),"
         " (84013, 301, 8402, 3001, 7013, '1', 'NFE', 'A', DATE '2026-12-10', 100),"
         " (84015, 301, 8401, 3001, 7015, '1', 'NFE', 'A', DATE '2026-12-10', 100)"_s);
    // The server refuses the reference to 84013 while the trigger stands.
    ownerExec(u"CREATE FUNCTION korva_mat.teste_recusa_referencia() RETURNS trigger LANGUAGE plpgsql AS"
              " $f$ BEGIN RAISE EXCEPTION 'Referência recusada'; END $f$;"
              "CREATE TRIGGER teste_recusa_referencia BEFORE INSERT ON korva_mat.nota_entrada_documentos FOR EACH ROW"
              " WHEN (NEW.nota_saida_relacionada = 84013) EXECUTE FUNCTION korva_mat.teste_recusa_referencia()"_s);
    // Can run more than once, thanks to IF EXISTS: it is called at the end of each pass and again
    // by the guard. The trigger goes before the function it depends on.
    auto desfaz = [] {
        ownerExec(u"DROP TRIGGER IF EXISTS teste_recusa_referencia ON korva_mat.nota_entrada_documentos;"
                  "DROP FUNCTION IF EXISTS korva_mat.teste_recusa_referencia()"_s);
    };
    // Covers a test that ends early; a trigger left standing would disturb later tests that link
    // 84013.
    const auto sempre = qScopeGuard(desfaz);
    // The same input twice with different outcomes: the first time the trigger stops it after
    // 84011, the second time it completes the three links without repeating the first.
    const struct {
        const char* quando;
        QString depois;
        bool erro;
    } vezes[] = {{"refused partway", u"S:84011/8401/"_s, true},
                 {"typed again", u"S:84011/8401/ S:84013/8401/ S:84015/8401/"_s, false}};
    for (const auto& v : vezes) {
        SCOPED_TRACE(v.quando);
        test::ScriptedDialogs dialogs;
        documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            adiciona(dialogs, d, [&](TelaDocumento* f) {
                digita(f->edt_romaneio_ns, u"8401"_s);
                // The result of the press and the state of the screen are left unchecked, because
                // the first pass ends in an error and the second in a normal save.
                test::UiDriver::pressButton(f->B_Grava);
            });
        });
        dialogs.verify();
        EXPECT_EQ(referencias(), v.depois);
        // Works in both directions: the database's error must be there in the first pass and
        // absent in the second. On failure the errors collected are printed.
        EXPECT_EQ(m_erros.join(u' ').contains(u"Referência recusada"_s), v.erro) << m_erros.join(u'\n').toStdString();
        m_erros.clear();
        // Lifts the refusal after the first pass, so the second meets a server that accepts 84013.
        desfaz();
    }
}

// A cattle receipt referred through its producer invoice: the invoice brings
// its number and date, the receipt and the receipt's freight, which the grid
// shows as the document's value.
TEST_F(DocumentosNotaEntradaTest, AProducerInvoiceBringsItsCattleReceiptAndFreight)
{
    notaQueRefere("RG");
    // Receipt 9411 has a freight of 350 and is dated the 5th, while its producer invoice is number
    // 5511 of the 4th. The different dates tell which of the two the screen shows.
    exec(u"INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (9411);"
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete, data_emissao)"
         " VALUES (9411, 9411, 350, DATE '2026-12-05');"
         "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota,"
         " id_ordem_compra_gado, data_emissao, serie, especie, id_entidade) VALUES (9411, 9411, 5511, 9411,"
         " DATE '2026-12-04', '2', 'NFP', 9401);"
         // Another receipt's invoice, which the receipt's search leaves out.
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (9412);"
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete, data_emissao)"
         " VALUES (9412, 9412, 100, DATE '2026-12-05');"
         "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota,"
         " id_ordem_compra_gado, data_emissao, serie, especie, id_entidade) VALUES (9412, 9412, 5512, 9412,"
         " DATE '2026-12-04', '2', 'NFP', 9401)"_s);
    // These tables are outside what limpa cleans. The links go first, then the producer invoices,
    // the receipts and the orders, so that rows are deleted before those they refer to. The guard
    // also runs when an assertion ends the test early.
    const auto sempre = qScopeGuard([this] {
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8401;"
             "DELETE FROM korva_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor IN (9411, 9412);"
             "DELETE FROM korva_pec.recebimento_gado WHERE id_recebimento_gado IN (9411, 9412);"
             "DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (9411, 9412)"_s);
    });
    test::ScriptedDialogs dialogs;
    documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        adiciona(dialogs, d, [&](TelaDocumento* f) {
            ASSERT_EQ(f->pc_Notas->currentWidget(), f->TabNFP);
            // The edit takes the invoice's key, 9411; its number, 5511, appears in the description
            // next to it.
            digita(f->EDTnfp, u"9411"_s);
            EXPECT_EQ(f->txt_nota_rg->text(), u"5511 - 04/12/2026"_s);
            EXPECT_EQ(f->edtRecebimento->text(), u"9411"_s);
            // The producer's invoices narrowed by the receipt it brought, bound.
            EXPECT_EQ(busca(dialogs, f->BT_NFP, true), QStringList{u"9411"_s});
            // Choosing the invoice from the search must leave the receipt as it was when the key
            // was typed.
            EXPECT_EQ(f->edtRecebimento->text(), u"9411"_s);
            EXPECT_EQ(f->edtSerie->text(), u"2"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
            EXPECT_FALSE(f->isVisible());
        });
        db::Query& q = *d.Documentos->q_DocumentosRelacionados;
        // Stops here if the link is missing, since the fields below are read from the current row.
        ASSERT_EQ(q.recordCount(), 1);
        // The 350,00 is the receipt's freight; the producer invoice was inserted without a value
        // of its own.
        EXPECT_EQ(q.fieldByName(u"VALOR_TOTAL"_s).displayText(), u"350,00"_s);
        EXPECT_EQ(q.fieldByName(u"DESCRICAO_NOTA"_s).asString(), u"5511 - 04/12/2026"_s);
    });
    dialogs.verify();
    // The invoice's kind is RG but the link is stored as R, with the keys of both the producer
    // invoice and the receipt.
    EXPECT_EQ(scalar(u"SELECT concat(tipo, ':', id_nota_fiscal_produtor, '/', id_recebimento_gado) FROM"
                     " korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8401"_s),
              u"R:9411/9411"_s);
}

// A CT-e is referred by its number when one of its parties is the invoice's
// supplier and no other invoice refers to it; another invoice's CT-e fills
// nothing.
TEST_F(DocumentosNotaEntradaTest, ACteOfTheSupplierIsReferredAndAnotherInvoicesIsNot)
{
    notaQueRefere("CT");
    // This second invoice exists to own CT-e 9422, which makes that document unavailable to 8401
    // even though the same supplier issued both.
    notaDe(8402, 8402, 3001);
    const QString chave = test::chaveAcesso(35, QDate(2026, 12, 6), u"11222333000181"_s, 57, 1, 9421, 1, 10009421);
    // Both CT-e name entity 3001 as issuer, so the supplier condition is met by both and the
    // existing link is what sets them apart.
    exec(u"INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, chave_acesso, data_emissao, situacao,"
         " emitente_id_entidade) VALUES (9421, 9421, '1', 'CTe', '%1', DATE '2026-12-06', 'A', 3001),"
         " (9422, 9422, '1', 'CTe', NULL, DATE '2026-12-06', 'A', 3001);"
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
         " id_cte) VALUES (84021, 8402, 'C', 9422)"_s.arg(chave));
    // Deletes links by CT-e and not by invoice, which covers the link of 8402 as well as the one
    // the test adds to 8401.
    const auto sempre = qScopeGuard([this] {
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE id_cte IN (9421, 9422);"
             "DELETE FROM korva_fis.cte WHERE id_cte IN (9421, 9422)"_s);
    });
    test::ScriptedDialogs dialogs;
    documentos(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        adiciona(dialogs, d, [&](TelaDocumento* f) {
            ASSERT_EQ(f->pc_Notas->currentWidget(), f->TabCTe);
            // The search lists the supplier's CT-e no other invoice refers to.
            EXPECT_EQ(busca(dialogs, f->spbBuscaCTe, false), QStringList{u"9421"_s});
            digita(f->edtNumeroCTe, u"9422"_s);
            EXPECT_EQ(f->edtChaveAcessoCTe->text(), QString()) << "another invoice's CT-e";
            // The search above was cancelled, so the key and species that appear now come from the
            // typed number.
            digita(f->edtNumeroCTe, u"9421"_s);
            EXPECT_EQ(f->edtChaveAcessoCTe->text(), chave);
            EXPECT_EQ(f->edtEspecieCTe->text(), u"CTe"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
            EXPECT_FALSE(f->isVisible());
        });
    });
    dialogs.verify();
    // Limited to 8401, so the link that 8402 holds to 9422 does not appear and the single new link
    // is expected.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(tipo, ':', id_cte), ' ' ORDER BY id_cte) FROM"
                     " korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8401"_s),
              u"C:9421"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
