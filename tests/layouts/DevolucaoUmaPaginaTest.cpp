/*
 * Runs return-invoice layouts end to end against a test database and checks the pages they
 * compose, the dialogs they raise and the rows they leave behind. A test describes a return as a
 * small struct, the fixture turns it into linked rows and answers its key, and the test selects
 * one or more keys. It then runs an export by name with scripted dialogs, and reads the recorded
 * job, the return's state and the company's counter. Key counters in the fixture go on from one
 * return to the next, so the numbers a case expects depend on how many returns were made before
 * it. Selection has to come after the rows exist and before the run, and the recorded jobs are
 * emptied at the start of each run.
 */
#include "CadastroNota.h"
#include "DevolucaoPaginas.h"
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Session.h"
#include "layouts/ContextoImpressao.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <vector>

using namespace korva;
using namespace korva::test;

namespace devolucao_uma_pagina_teste {

// These texts are the keys the export table is searched with, so spelling and capitals have to
// stay exactly as they are, whatever the constant beside them is called.
const QString kCaxeru = QStringLiteral("ex_impressao_nota_devolucao_quenvar_caxeru");
const QString kSuvedo = QStringLiteral("ex_impressao_nota_devolucao_quenvar_sevudo");
const QString kQuenvar = QStringLiteral("ex_impressao_nota_devolucao_quenvar");
const QString kContinuo = QStringLiteral("ex_impressao_nota_devolucao_quenvar_continuo");
const QString kDelvoSunta = QStringLiteral("ex_impressao_nota_devolucao_delvosunta");
const QString kVurta = QStringLiteral("ex_ImpressaoNotaDevolucaoVurta");
const QString kCuxamBresto = QStringLiteral("ex_ImpressaoNotaDevolucaoCuxamBresto");
// Compared for equality when a message arrives, so a change of one character in the layouts'
// wording stops the lock checks from running.
const QString kLimite = QStringLiteral("A nota possui mais itens que o permitido!");

// One return as a test names it: its inbound invoice of empresa, its
// products on the first returned invoice (one product twice there when
// repetido; a product without code carrying its ICMS rule's two-line remark
// when linhaObservacao), that invoice's discounts, notas returned invoices
// and the inbound invoice's observations.
struct Devolucao {
    // Tests fill these fields with designated initialisers, which must follow the order of
    // declaration; a field left out keeps the default given here. The inbound and the returned
    // invoices both get this company.
    double empresa = 4;
    int produtos = 1;
    // With 0 the return has no products or discounts either, since both hang on the first returned
    // invoice.
    int notas = 1;
    std::vector<Desconto> descontos{};
    bool linhaObservacao = false;
    QString observacoes{};
    const char* situacao = "P";
    // Goes on the inbound invoice only; the returned invoices stay with customer 500.
    double cliente = 500;
    bool repetido = false;
};

// Customers 500 (a company), 501 (a person) and 502 (abroad), each on its
// entity; ICMS groups 70 (12%) and 71 (a two-line remark); carrier 1; the
// counters of companies 4, 5, 7 and 9 at 100. Returns' keys from 1.
class UmaPaginaTest : public DevolucaoContextoTest {
protected:
    UmaPaginaTest() : DevolucaoContextoTest("calculo_faturamento", "'METODO_A'") {}

    void SetUp() override
    {
        // The base class goes first because the rows below need what it prepares.
        DevolucaoContextoTest::SetUp();
        clientes();
        // Every product made later points at classification 1.
        linha("korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", 1}, {"codigo_classificacao", "02013"},
                                                 {"codigo_ncm", "02013000"}});
        transportadora();
        // These are all the companies the tests give to returns. At 100 the counters lie below
        // every inbound number, which start at 5001, so a first print has to raise them.
        for (double e : {4, 5, 7, 9})
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", e}, {"sequencia_nota", 100}});
    }

    // Answers the return's key.
    double devolucao(const Devolucao& d)
    {
        // Return 1 gets inbound key 301 and inbound number 5001. That number is what the page
        // shows and what the state and the counter are checked against.
        const double id = ++m_devolucoes;
        const double entrada = 300 + id;
        // The totals are fixed and agree among themselves, 250 + 10 freight + 2.5 expenses =
        // 262.5, but they do not follow the number of products. Observations left empty are stored
        // as null, not as an empty text.
        linha("korva_mat.nota_entrada", {{"sequencial_nota_entrada", entrada},
                                         {"nota_entrada", 5000 + id},
                                         {"codigo_empresa", d.empresa},
                                         {"codigo_cliente", d.cliente},
                                         {"situacao", "N"},
                                         {"data_entrada", "2026-12-16"},
                                         {"data_emissao", "2026-12-15"},
                                         {"total_produtos", 250},
                                         {"valor_total", 262.5},
                                         {"frete", 10},
                                         {"despesas_acessorias", 2.5},
                                         {"especie_volumes", "CAIXAS"},
                                         {"peso_bruto", 1252.5},
                                         {"peso_liquido", 1250},
                                         {"tipo_frete", "C"},
                                         {"sequencial_transportadora", 1},
                                         {"observacoes", d.observacoes.isEmpty() ? QVariant() : QVariant(d.observacoes)}});
        // One inbound item carries the whole 250 however many products the return has; the
        // products themselves are given by the return's own item rows further down.
        linha("korva_mat.item_entrada", {{"sequencial_item_entrada", entrada},
                                         {"sequencial_nota_entrada", entrada},
                                         {"valor_total", 250},
                                         {"codigo_natureza_operacao", 1202}});
        // 12% of the base of 250 gives the 30 credited.
        linha("korva_mat.tributacao_entrada", {{"id_tributacao_entrada", entrada},
                                               {"sequencial_nota_entrada", entrada},
                                               {"codigo_tipo_imposto", 1},
                                               {"codigo_tipo_tributacao", 1},
                                               {"base_calculo", 250},
                                               {"aliquota", 12},
                                               {"imposto_creditado", 30}});
        // The inbound number is filled in only for a return already printed, so for any other
        // situation a number found after the run was written by the run.
        linha("korva_ven.devolucao_cliente", {{"id_devolucao_cliente", id},
                                              {"sequencial_nota_entrada", entrada},
                                              {"situacao", d.situacao},
                                              {"numero_nota_entrada", QString::fromLatin1(d.situacao) == u"I" ? QVariant(5000 + id) : QVariant()}});
        // The count carries on across returns: six invoices for a first return are keys 9001 to
        // 9006 with numbers 4101 to 4106, and the next return starts at 9007.
        for (int k = 0; k < d.notas; ++k) {
            const double nota = ++m_notas;
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 9000 + nota}, {"nota_saida", 4100 + nota},
                                           {"codigo_empresa", d.empresa}, {"codigo_cliente", 500},
                                           {"sequencial_categoria_pedido", 3}, {"situacao", "I"},
                                           {"data_emissao", "2026-12-01"}});
            linha("korva_ven.devolucao_cliente_nota", {{"id_devolucao_cliente_nota", nota}, {"id_devolucao_cliente", id},
                                                       {"sequencial_nota_saida", 9000 + nota}});
        }
        // Goes back to the first invoice of this return: with 6 made in all and 6 of them its own,
        // 6 - 6 + 1 = 1. For no invoices it would point one past the last, at a row that does not
        // exist, hence the return below.
        const double primeira = m_notas - d.notas + 1;
        // Items come from a returned invoice.
        if (d.notas == 0)
            return id;
        // Discounts belong to the first returned invoice alone, in the order the test lists them.
        for (const Desconto& desconto : d.descontos)
            linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", ++m_descontos},
                                                    {"sequencial_nota_saida", 9000 + primeira},
                                                    {"tipo", desconto.tipo},
                                                    {"percentual", desconto.percentual},
                                                    {"valor", desconto.valor}});
        // The remark's product is one more than produtos, so 12 products with the remark make 13
        // items. With produtos 0 and no remark nothing is inserted, and a discount can then be
        // looked for on the first item row.
        for (int k = 0; k < d.produtos + (d.linhaObservacao ? 1 : 0); ++k) {
            const double produto = ++m_produtos;
            // True only for the extra item, which comes last because k reaches produtos on that
            // pass alone.
            const bool semCodigo = k == d.produtos;
            // Every item has a product of its own, so product 1 has code 1001 and the units
            // alternate KG, CX, KG. Group 71 in place of 70 is what brings the two-line remark.
            linha("korva_ven.produto", {{"sequencial_produto", produto},
                                        {"codigo_produto", semCodigo ? QVariant() : QVariant(QString::number(1000 + produto))},
                                        {"descricao_faturamento", QStringLiteral("CORTE BOVINO %1").arg(produto)},
                                        {"codigo_unidade_medida", k % 2 ? "CX" : "KG"},
                                        {"id_classificacao_fiscal", 1},
                                        {"sequencial_grupo_icms", semCodigo ? 71 : 70}});
            // A repeated product gets two rows on the returned invoice but still one on the
            // return, and the page is expected to show it twice.
            for (int vez = 0; vez < (d.repetido && k == 0 ? 2 : 1); ++vez)
                linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", ++m_itensSaida},
                                                       {"sequencial_nota_saida", 9000 + primeira},
                                                       {"sequencial_produto", produto}});
            // The product's key serves as this row's key too, which stays unique because no
            // product is used for two items.
            linha("korva_ven.devolucao_cliente_item", {{"id_devolucao_cliente_item", produto},
                                                       {"id_devolucao_cliente_nota", primeira},
                                                       {"sequencial_produto", produto},
                                                       {"quantidade", 2.5},
                                                       {"peso", 25.5},
                                                       {"valor_unitario", 10}});
        }
        return id;
    }

    // The host's call; answers whether it ended in the silent cancel.
    bool imprime(const QString& exportacao)
    {
        // Emptied before the call, so job and page counts after it speak of this run alone, also
        // when it throws.
        sink.jobs.clear();
        QObject dono;
        TRDprint rd;
        try {
            // An export is reached by its name, as the host does it, and gets an owner object and
            // a printer that live only as long as this call.
            TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
        } catch (const ui::SilentAbort&) {
            // Only the silent cancel is turned into an answer. Any other exception goes on to the
            // test, which the missing-selection test relies on.
            return true;
        }
        return false;
    }

    // The run with RD's set-up answered and, when recusa, the limit's
    // message, at which no lock of the run may be held any more.
    bool roda(const QString& exportacao, bool recusa = false, bool confirma = true)
    {
        // The scripted dialogs have to be in place before the run starts and are verified after it
        // ends, so that an expected dialog that never came fails the test.
        DialogosDoLimite dialogs(*this);
        dialogs.expectModal(respostaSetup(confirma));
        if (recusa)
            dialogs.expectMessage(kLimite, ui::Ok, ui::MsgType::Information);
        const bool abortou = imprime(exportacao);
        dialogs.verify();
        // Counted apart from the script, so an accepted return is also checked for showing no
        // limit message at all.
        EXPECT_EQ(dialogs.mensagens, recusa ? 1 : 0);
        return abortou;
    }

    // True when another connection can lock every return and counter now.
    bool semTravas()
    {
        // Row locks do not stop the session that holds them, so the question has to be put from a
        // second connection.
        auto outra = database().connect2();
        // NOWAIT fails at once on a locked row, and the lock timeout bounds the wait for the table
        // lock, which NOWAIT does not cover. The closing ROLLBACK gives back what this check
        // locked.
        PGresult* r = PQexec(outra.get(), "BEGIN; SET lock_timeout = '100ms'; "
                                          "SELECT 1 FROM korva_ven.devolucao_cliente FOR UPDATE NOWAIT; "
                                          "SELECT 1 FROM korva_mat.nota_saida_sequencia FOR UPDATE NOWAIT; ROLLBACK;");
        // For several statements in one call libpq hands back the last result, and the first error
        // ends the series. Command OK therefore means that ROLLBACK was reached and both selects
        // got their locks.
        const bool livre = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        return livre;
    }

    // Looks at the transaction and the locks at the very moment the limit's message is shown,
    // because after the run a late release could no longer be told from an early one.
    class DialogosDoLimite : public ScriptedDialogs {
    public:
        explicit DialogosDoLimite(UmaPaginaTest& t) : m_t(t) {}
        int message(const QString& text, ui::MsgType type, int buttons, const QString& caption,
                    int defaultButton) override
        {
            if (text == kLimite) {
                ++mensagens;
                EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
                EXPECT_TRUE(m_t.semTravas());
            }
            // The message still goes through the script, which decides whether it was expected and
            // what is answered.
            return ScriptedDialogs::message(text, type, buttons, caption, defaultButton);
        }
        int mensagens = 0;

    private:
        UmaPaginaTest& m_t;
    };

    // Kept apart from the product count, since a repeated product takes two of these keys and the
    // two counts drift apart.
    int m_itensSaida = 0;
};

// Each suite has a database of its own.
class UmaPaginaMapaTest : public UmaPaginaTest {};
class UmaPaginaLimiteTest : public UmaPaginaTest {};
class UmaPaginaCasosTest : public UmaPaginaTest {};
class UmaPaginaPaginasTest : public UmaPaginaTest {};
class UmaPaginaVaziaTest : public UmaPaginaTest {};
class UmaPaginaDespachoTest : public UmaPaginaTest {};
class UmaPaginaSemSelecaoTest : public UmaPaginaTest {};
class UmaPaginaGravacaoTest : public UmaPaginaTest {};

// The sentence is 80 characters with its closing space, and 120 dots bring it to 200.
const QString k200 = QStringLiteral("MERCADORIA DEVOLVIDA POR AVARIA NO TRANSPORTE, CONFORME LAUDO DA TRANSPORTADORA ") +
                     QString(120, u'.');

TEST_F(UmaPaginaMapaTest, TheFormsPrintAsTheirFieldMapsPlaceThem)
{
    struct Caso {
        const char* golden;
        QString exportacao;
        Devolucao d;
    } casos[] = {
        {"devolucao_caxeru.txt", kCaxeru,
         {.empresa = 4, .produtos = 12, .notas = 6, .descontos = {{"PR", 5, 12.5}, {"CO", 2, 3}},
          .linhaObservacao = true, .observacoes = k200}},
        {"devolucao_suvedo.txt", kSuvedo, {.empresa = 5, .produtos = 3, .notas = 10, .descontos = {{"CO", 2, 3}}}},
        {"devolucao_quenvar.txt", kQuenvar,
         {.empresa = 7, .produtos = 3, .notas = 2, .descontos = {{"PR", 5, 12.5}}, .linhaObservacao = true,
          .observacoes = k200}},
        {"devolucao_delvosunta.txt", kDelvoSunta, {.empresa = 9, .produtos = 3, .notas = 7, .observacoes = k200}},
        {"devolucao_vurta.txt", kVurta, {.empresa = 9, .produtos = 3, .notas = 7, .descontos = {{"PR", 5, 12.5}}}},
        {"devolucao_cuxambresto.txt", kCuxamBresto, {.empresa = 9, .produtos = 12, .notas = 2}},
    };
    // Keys run on through the cases, so the second form prints return 2 with inbound number 5002.
    // A case added or moved in the middle changes the numbers in the golden files of those after
    // it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(roda(c.exportacao));
        // The transcript below is taken from the job, so the test stops here when there is none.
        ASSERT_EQ(sink.jobs.size(), 1);
        // The time of entry is the server's clock.
        QString t = sink.transcript();
        // The mask is as wide as the time it replaces, eight characters, so the columns after it
        // stay where they were. Dates have no colons and are left alone.
        t.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("HH:MM:SS"));
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(c.golden), t.toUtf8());
    }
}

// ---- The limit ----

// Each form at its last line and one past it; a refused return stops the
// run with the message and nothing of it is kept: no job, neither return
// marked, no lock held while the message shows.
TEST_F(UmaPaginaLimiteTest, PastItsCountedLinesTheRunStopsAndNothingIsKept)
{
    // A short observation, which still uses up room: caxeru takes 20 products alone but refuses
    // the same 20 with this text.
    const QString fatia = QStringLiteral("ENTREGA RECUSADA NA PORTARIA");
    struct Caso {
        const char* nome;
        QString exportacao;
        double empresa;
        int produtos;
        QString observacoes;
        // The suvedo cases show what the text costs there: 18 products fit and 19 do not, while
        // with the text 16 fit and 17 do not, so it counts as two lines.
        bool recusa;
    } casos[] = {
        {"caxeru 20", kCaxeru, 4, 20, {}, false},
        {"caxeru 20 and a slice", kCaxeru, 4, 20, fatia, true},
        {"quenvar 20", kQuenvar, 7, 20, {}, false},
        {"quenvar 20 and a slice", kQuenvar, 7, 20, fatia, true},
        {"delvosunta 20", kDelvoSunta, 9, 20, {}, false},
        {"delvosunta 20 and a slice", kDelvoSunta, 9, 20, fatia, true},
        {"vurta 20", kVurta, 9, 20, {}, false},
        {"vurta 20 and a slice", kVurta, 9, 20, fatia, true},
        {"suvedo 18", kSuvedo, 5, 18, {}, false},
        {"suvedo 19", kSuvedo, 5, 19, {}, true},
        {"suvedo 16 and a slice", kSuvedo, 5, 16, fatia, false},
        {"suvedo 17 and a slice", kSuvedo, 5, 17, fatia, true},
        {"cuxambresto 13", kCuxamBresto, 9, 13, {}, false},
        {"cuxambresto 14", kCuxamBresto, 9, 14, {}, true},
        {"cuxambresto 12 and 200 characters", kCuxamBresto, 9, 12, k200, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A one-product return that would fit by itself. It shares the run with the long one, so
        // its state shows that a refusal covers the whole selection.
        const double antes = devolucao({.empresa = c.empresa});
        const double longa = devolucao({.empresa = c.empresa, .produtos = c.produtos, .observacoes = c.observacoes});
        seleciona({antes, longa}, longa);
        // A refusal ends in the silent cancel, so the run's answer and the expected refusal are
        // the same value.
        EXPECT_EQ(roda(c.exportacao, c.recusa), c.recusa);
        EXPECT_EQ(sink.jobs.size(), c.recusa ? 0 : 1);
        EXPECT_EQ(paginas(), c.recusa ? 0 : 2);
        // States read as situation, slash, inbound number. In the first case the two returns end
        // as I/5001 and I/5002, while refused ones stay P/ with no number.
        const QString marcada = c.recusa ? QStringLiteral("P/") : QStringLiteral("I/");
        EXPECT_EQ(estado(antes), marcada + (c.recusa ? QString() : QString::number(5000 + antes)));
        EXPECT_EQ(estado(longa), marcada + (c.recusa ? QString() : QString::number(5000 + longa)));
        // Asked again after the run, which also covers the accepted cases, where no message gave
        // occasion to check.
        EXPECT_TRUE(semTravas());
    }
}

// ---- What one return shows ----

TEST_F(UmaPaginaCasosTest, EachReturnShowsWhatItsRowsHold)
{
    // Property 78 has a row and 77 has none, so the cases can tell the property's address from the
    // fallback to the customer's own.
    linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 78},
                                           {"endereco", "ESTRADA DO CAPAO KM 4"},
                                           {"bairro", "ZONA RURAL"},
                                           {"cidade", "ITAPIRA"},
                                           {"cep", "13970000"},
                                           {"uf", "SP"},
                                           {"inscricao_produtor", "P0123456789"}});
    using Textos = std::vector<std::tuple<int, int, QString>>;
    struct Caso {
        const char* nome;
        QString exportacao;
        Devolucao d;
        QVariant propriedade;
        // Row, column and text of single fields. The repeated product's code is expected on rows
        // 22 and 23 and again on 72 and 73.
        Textos esperado;
    } casos[] = {
        // First: its product is the first made.
        {"one product twice on the invoice", kCaxeru, {.repetido = true}, {},
         {{22, 6, "   1001"}, {23, 6, "   1001"}, {72, 9, "   1001"}, {73, 9, "   1001"}}},
        {"no returned invoices", kCaxeru, {.notas = 0}, {}, {{55, 5, ""}, {56, 5, ""}, {22, 6, ""}}},
        {"a discount of 0", kCaxeru, {.produtos = 0, .descontos = {{"PR", 0, 0}}}, {},
         {{22, 16, "DESCONTO PROMOCIONAL.....:  0.00%"}, {22, 122, ""}}},
        {"a discount neither PR nor CO", kCaxeru, {.produtos = 0, .descontos = {{"AC", 5, 1}}}, {},
         {{22, 16, "5.00%"}, {22, 122, "      1,00"}}},
        {"an ES discount is left out", kCaxeru, {.produtos = 0, .descontos = {{"ES", 5, 1}}}, {}, {{22, 16, ""}}},
        {"a customer abroad", kCaxeru, {.cliente = 502}, {},
         {{11, 92, "../-"}, {13, 104, ""}, {15, 83, ""}, {15, 92, ""}}},
        {"a property without a row", kCaxeru, {}, 77, {{13, 5, "RUA DAS FLORES 120"}, {15, 92, "110042490114"}}},
        {"a property's address", kCaxeru, {}, 78,
         {{13, 5, "ESTRADA DO CAPAO KM 4"}, {13, 81, "ZONA RURAL"}, {13, 104, "13970000"}, {15, 5, "ITAPIRA"},
          {15, 92, "P0123456789"}}},
        {"a company's tax id punctuated", kDelvoSunta, {.empresa = 9}, {}, {{18, 101, "11.222.333/0001-81"}}},
        {"a person's tax id punctuated", kDelvoSunta, {.empresa = 9, .cliente = 501}, {},
         {{18, 101, "529.982.247-25"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona({devolucao(c.d)});
        // Set for every case, also to an empty value, so that one case's property cannot reach the
        // next.
        layouts::Contexto().propriedadeRural = c.propriedade;
        EXPECT_FALSE(roda(c.exportacao));
        ASSERT_EQ(paginas(), 1);
        // An empty text: nothing there, or an empty field.
        const auto p = pagina();
        for (const auto& [r, col, texto] : c.esperado) {
            // Looked up with find so that a missing field counts as an empty text and the two
            // compare equal.
            const auto it = p.find({r, col});
            EXPECT_EQ(it == p.end() ? QString() : it->second, texto) << "r" << r << " c" << col;
        }
    }
}

TEST_F(UmaPaginaPaginasTest, EveryReturnHasAPageOfItsOwn)
{
    const double a = devolucao({.produtos = 2});
    const double b = devolucao({.produtos = 1});
    seleciona({a, b});
    EXPECT_FALSE(roda(kCaxeru));
    ASSERT_EQ(paginas(), 2);
    // In the order the database gives them.
    const QSet<QString> numeros{pagina(1)[std::make_pair(3, 120)], pagina(2)[std::make_pair(3, 120)]};
    // A set compares the numbers without regard to page order, and it would shrink to one entry if
    // both pages showed the same return. Two zeros in front make 5001 the six-digit 005001.
    EXPECT_EQ(numeros, (QSet<QString>{QStringLiteral("00%1").arg(5000 + a), QStringLiteral("00%1").arg(5000 + b)}));
}

// Nothing selected: the set-up is asked, the job goes out without a page.
TEST_F(UmaPaginaVaziaTest, AnEmptySelectionComposesNoPage)
{
    // Made but not selected, so there is a pending return the run could wrongly pick up; as the
    // first in this suite it has key 1.
    devolucao({});
    seleciona({});
    EXPECT_FALSE(roda(kCaxeru));
    EXPECT_EQ(paginas(), 0);
    EXPECT_EQ(estado(1), QStringLiteral("P/"));
}

// ---- The company's form ----

// The form a run took, by where it prints the number.
QString Formulario(const std::map<std::pair<int, int>, QString>& p)
{
    // The three forms put the number at different places, so one field is enough to tell them
    // apart; the first place found decides.
    if (p.count({3, 120}))
        return QStringLiteral("caxeru");
    if (p.count({2, 120}))
        return QStringLiteral("suvedo");
    if (p.count({4, 117}))
        return QStringLiteral("quenvar");
    // A page with the number at none of these places gets a name no case expects, so the
    // comparison fails with a readable text.
    return QStringLiteral("none");
}

TEST_F(UmaPaginaDespachoTest, TheSelectedReturnsCompanyChoosesTheForm)
{
    struct Caso {
        const char* nome;
        QString exportacao;
        double empresa;
        // With 0 the inbound invoice still says company 4, yet the expected form is the export's
        // default, so the choice hangs on the returned invoices.
        int notas;
        QString formulario;
        // The Quenvar export ends in the silent cancel when it hands the run to another form, as
        // for companies 4 and 5; the dispatcher ends normally on whichever form it picks.
        bool cancela;
    } casos[] = {
        {"quenvar 4", kQuenvar, 4, 1, "caxeru", true},
        {"quenvar 5", kQuenvar, 5, 1, "suvedo", true},
        {"quenvar 7", kQuenvar, 7, 1, "quenvar", false},
        {"quenvar without invoices", kQuenvar, 4, 0, "quenvar", false},
        {"dispatcher 4", kContinuo, 4, 1, "caxeru", false},
        {"dispatcher 5", kContinuo, 5, 1, "suvedo", false},
        {"dispatcher 7", kContinuo, 7, 1, "suvedo", false},
        {"dispatcher without invoices", kContinuo, 4, 0, "suvedo", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double selecionada = devolucao({.empresa = c.empresa, .notas = c.notas});
        // Another company's return goes on the same form.
        const double outra = devolucao({.empresa = c.empresa == 4 ? 5.0 : 4.0});
        // The second argument names the return whose company decides. The other one comes from
        // company 4 or 5, whichever differs, so a form chosen per return would show on its page.
        seleciona({outra, selecionada}, selecionada);
        EXPECT_EQ(roda(c.exportacao), c.cancela);
        ASSERT_EQ(paginas(), 2);
        EXPECT_EQ(Formulario(pagina(1)), c.formulario);
        EXPECT_EQ(Formulario(pagina(2)), c.formulario);
        // Holds for the cancelled cases too: here the cancel comes with the pages printed and the
        // returns marked, unlike the limit's refusal, which keeps nothing.
        EXPECT_EQ(estado(selecionada), QStringLiteral("I/%1").arg(5000 + selecionada));
        EXPECT_EQ(estado(outra), QStringLiteral("I/%1").arg(5000 + outra));
    }
}

TEST_F(UmaPaginaSemSelecaoTest, WithoutASelectedReturnTheDispatcherWarnsAndPrintsOnSuvedo)
{
    const double d = devolucao({.empresa = 4});
    seleciona({d});
    // Only the single selected return is taken away, after the selection was made; the list still
    // holds d, so there is a page to print.
    layouts::Contexto().devolucao = QVariant();
    {
        // Calls imprime directly because roda scripts no warning. The block ends this script
        // before the next one begins.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Nota Fiscal não encontrada para impressão."), ui::Ok,
                              ui::MsgType::Warning);
        dialogs.expectModal(respostaSetup(true));
        EXPECT_FALSE(imprime(kContinuo));
        dialogs.verify();
        // Guards the call to front below, which needs at least one record.
        ASSERT_FALSE(dialogs.records().isEmpty());
        EXPECT_EQ(dialogs.records().front().caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(Formulario(pagina()), QStringLiteral("suvedo"));
    }
    // The Quenvar layout's lookup fails before anything prints.
    exec(QStringLiteral("UPDATE korva_ven.devolucao_cliente SET situacao = 'P', numero_nota_entrada = NULL"));
    // The update above puts the return back to P, since the first run had marked it; otherwise the
    // last check could not show that this run wrote nothing. No dialog is scripted because the
    // lookup throws before one is asked for.
    ScriptedDialogs dialogs;
    EXPECT_THROW(imprime(kQuenvar), Exception);
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(d), QStringLiteral("P/"));
}

// ---- What a run writes ----

TEST_F(UmaPaginaGravacaoTest, APrintedReturnKeepsItsInboundNumberAndTheCounterNeverGoesBack)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        double contador;
        bool confirma;
        // The counter moves only when a pending return is printed and its number is higher: 100
        // becomes 5001 but 9000 stays. A reprint leaves 100 although 5001 is above it, and a
        // cancelled return prints its page without changing anything.
        QString depois, contadorDepois;
        int paginas;
    } casos[] = {
        {"printed", "P", 100, true, "I/5001", "5001", 1},
        {"a reprint", "I", 100, true, "I/5001", "100", 1},
        {"cancelled", "C", 100, true, "C/", "100", 1},
        {"a counter above the number", "P", 9000, true, "I/5001", "9000", 1},
        {"set-up refused", "P", 100, false, "P/", "100", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows that point at others are deleted before the rows they point at. The returned
        // invoices and products stay, which is why their key counters are not set back. The
        // counter is set for all companies at once.
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente; DELETE FROM korva_mat.tributacao_entrada; "
                            "DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada; "
                            "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1")
                 .arg(c.contador));
        // Starting over gives each case return 1 with inbound number 5001, which the expected
        // texts are written for; it works only because the old rows were just deleted.
        m_devolucoes = 0;
        const double id = devolucao({.situacao = c.situacao});
        seleciona({id});
        // A refused set-up ends in the silent cancel, so the answer is the opposite of confirma.
        EXPECT_EQ(roda(kCaxeru, false, c.confirma), !c.confirma);
        EXPECT_EQ(paginas(), c.paginas);
        // A refused set-up leaves no page to read the number from.
        if (c.paginas > 0) {
            // The number is on the page even for the cancelled return, whose own number column is
            // and stays null, so it is taken from the inbound invoice.
            EXPECT_EQ(pagina()[std::make_pair(3, 120)], QStringLiteral("005001"));
        }
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(contador(4), c.contadorDepois);
    }
}

} // namespace devolucao_uma_pagina_teste
