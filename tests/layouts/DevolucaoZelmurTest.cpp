/*
 * Prints the four return-invoice forms and checks both the paper and the database. The database
 * tests insert a return with devolucao(), select it, call the exported routine by name with its
 * dialogs scripted, and then read the pages from the recording sink and the state written back.
 * The page tests need no database: compoe() fills in-memory tables and calls the form's composer
 * directly. Keys and invoice numbers come from running counters, so many expected texts depend on
 * how many returns were inserted since the start or the last esvazia().
 */
#include "CadastroNota.h"
#include "DevolucaoPaginas.h"
#include "DuasCorridas.h"
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/MemTable.h"
#include "db/Session.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/devolucao/DevolucaoTeboRuvi.h"
#include "layouts/devolucao/DevolucaoZelmur.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Zelmur.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_TeboRuvi.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_VunoTreb.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_ZelmurCP.h"
#include "print/JobSink.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QDialog>
#include <QObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <tuple>
#include <vector>

using namespace korva;
using namespace korva::test;

namespace devolucao_zelmur_teste {

// These names are the keys under which chama() looks the print routines up in the export table, so
// they have to match the registered spelling exactly.
const QString kZelmur = QStringLiteral("ex_impressao_nota_devolucao_zelmur");
const QString kZelmurCP = QStringLiteral("ex_impressao_nota_devolucao_zelmurcp");
const QString kTeboRuvi = QStringLiteral("ex_impressao_nota_devolucao_teboruvi");
const QString kVunoTreb = QStringLiteral("ex_impressao_nota_devolucao_vunotreb");

// One return as a test names it: its inbound invoice of empresa, produtos
// products on its first returned invoice (valued valor each unit), that
// invoice's discounts and body observation, notas returned invoices.
struct Devolucao {
    // Decides more than the inbound row: the run moves this company's number counter, and on the
    // Zelmur export company 6 switches to another form.
    double empresa = 1;
    int produtos = 1;
    double valor = 10;
    // With 0 the return has no returned invoice, and devolucao() then stops before the discounts
    // and products, since both hang on the first one.
    int notas = 1;
    // Written in list order on the first returned invoice; tipo is the two-letter code the printed
    // label is chosen by, such as PR for DESCONTO PROMOCIONAL.
    std::vector<Desconto> descontos{};
    QString corpo{};
    const char* situacao = "P"; // of the return
    const char* entrada = "N";  // of its inbound invoice
    double cliente = 500;
    // For the TeboRuvi forms: the returned invoices' customer, the order
    // items' billing description (a second order item of the first product
    // with the same one when repetido), the ICMS base, the carrier (0: none).
    double clienteNotas = 500;
    // A null pointer leaves the order item's description NULL.
    const char* descricaoPedido = nullptr;
    bool repetido = false;
    // Equal to the fixed product total of 250 by default, which keeps the TeboRuvi remarks off the
    // page; a test that wants them sets another base, such as 200.
    double base = 250;
    // Any value above 0 is taken as a carrier's key, so it has to be 1 or 2, the two carriers
    // SetUp leaves; 0 is stored as NULL.
    double transportadora = 1;
};

// Customers 500 (a company), 501 (a person) and 502 (abroad) on their
// entities; ICMS groups 70 (12%) and 71 (a remark under decree 49113);
// carrier 1; the counters of companies 1, 6 and 8 at 100. Returns from 1.
class DevolucaoZelmurTest : public DevolucaoContextoTest {
protected:
    // The two strings are the configuration columns and their values. Form control is on by
    // default, so ZelmurCP prints the inbound number unless a test sets controla_formulario to 0.
    DevolucaoZelmurTest() : DevolucaoContextoTest("calculo_faturamento, controla_formulario", "'METODO_C', 1") {}

    void SetUp() override
    {
        // Has to come first, because the inserts below go through the base fixture's helpers.
        DevolucaoContextoTest::SetUp();
        clientes({.cnpj = "11.222.333/0001-81",
                  .cpf = "529.982.247-25",
                  .formatados = true,
                  .regra71 = {{"observacao", "ICMS DIFERIDO"}, {"regime_ricms_decreto_49113", 1}}});
        transportadora();
        // At 100 a counter that was left alone can be told from one moved to a drawn number such
        // as 121 or to an inbound number such as 5001.
        for (double e : {1, 6, 8})
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", e}, {"sequencia_nota", 100}});
        // The orders of the returned invoices (TeboRuvi's item query): their
        // category checks SUFRAMA; the rules' natures and their reverse ones.
        linha("korva_ven.transportadora", {{"sequencial_transportadora", 2}, {"razao_social", "O PROPRIO CLIENTE"}, {"cgc", "."}});
        // Company 1 may already have its row, and then that row is kept.
        exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORIFICO TESTE') "
                            "ON CONFLICT DO NOTHING"));
        linha("korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 3}, {"valida_suframa", 1}});
        linha("korva_mat.natureza_operacao", {{"codigo_natureza_operacao", 5102}, {"codigo_natureza_reversa", 1202}});
        // The reverse nature has a fraction on purpose: the TeboRuvi form has to print 2202.5
        // unrounded, next to the whole 1202.
        linha("korva_mat.natureza_operacao", {{"codigo_natureza_operacao", 6102}, {"codigo_natureza_reversa", 2202.5}});
        // Ties the products to the natures through their ICMS group: group 70 sells under 5102 and
        // returns under 1202, group 71 sells under 6102 and returns under 2202.5.
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET codigo_natureza_operacao = "
                            "CASE sequencial_grupo_icms WHEN 70 THEN 5102 ELSE 6102 END"));
        // Customer 503 is the SUFRAMA one. Its registration runs to the end of 2026, past the
        // December dates the returns and their invoices carry.
        linha("korva_ven.entidade", {{"id_entidade", 1503}, {"codigo_entidade", 503}, {"nome", "MERCADO AMAZONAS LTDA"},
                                     {"uf", "SP"}, {"cpf_cnpj", "45.678.901/0001-75"}});
        linha("korva_fin.cliente", {{"codigo_cliente", 503},
                                    {"id_entidade", 1503},
                                    {"razao_social", "MERCADO AMAZONAS LTDA"},
                                    {"endereco", "AV EDUARDO RIBEIRO"},
                                    {"numero", "520"},
                                    {"bairro", "CENTRO"},
                                    {"cidade", "MIRQUELHO"},
                                    {"uf", "SP"},
                                    {"cep", "13500000"},
                                    {"cgc", "45678901000175"},
                                    {"inscricao_estadual", "110042490114"},
                                    {"tipo_pessoa", "J"},
                                    {"suframa", "200123456"},
                                    {"data_validade_suframa", "2026-12-31"}});
        // Customer 504 is of type E and has no tax number, state registration or district. The
        // TeboRuvi form prints zeros for the first, ISENTO for the second, and the gross weight it
        // leaves out for a company.
        linha("korva_ven.entidade", {{"id_entidade", 1504}, {"codigo_entidade", 504}, {"nome", "PRODUTOR RURAL ISENTO"},
                                     {"uf", "SP"}, {"cpf_cnpj", ""}});
        linha("korva_fin.cliente", {{"codigo_cliente", 504},
                                    {"id_entidade", 1504},
                                    {"razao_social", "PRODUTOR RURAL ISENTO"},
                                    {"endereco", "ESTRADA VELHA"},
                                    {"numero", "1"},
                                    {"cidade", "MIRQUELHO"},
                                    {"uf", "SP"},
                                    {"tipo_pessoa", "E"}});
    }

    // Answers the return's key.
    double devolucao(const Devolucao& d)
    {
        // Everything else is numbered from this key: return 1 gets inbound row 301 and inbound
        // number 5001, return 2 gets 302 and 5002. The expected texts spell these numbers out.
        const double id = ++m_devolucoes;
        // The offset keeps the inbound keys below 900, the key the numbering tests insert by hand
        // in the same table.
        const double entrada = 300 + id;
        // The header amounts are fixed and add up by themselves, 250 + 10 + 2.5 = 262.5. They do
        // not follow produtos or valor, so a printed header total says nothing about the item
        // lines.
        linha("korva_mat.nota_entrada", {{"sequencial_nota_entrada", entrada},
                                         {"nota_entrada", 5000 + id},
                                         {"codigo_empresa", d.empresa},
                                         {"codigo_cliente", d.cliente},
                                         {"situacao", d.entrada},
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
                                         {"sequencial_transportadora", d.transportadora > 0 ? QVariant(d.transportadora) : QVariant()}});
        linha("korva_mat.item_entrada", {{"sequencial_item_entrada", entrada},
                                         {"sequencial_nota_entrada", entrada},
                                         {"valor_total", 250},
                                         {"codigo_natureza_operacao", 1202}});
        // The credited tax stays 30, which is 12% of 250, also when a test gives another base;
        // only the base decides whether it differs from the product total.
        linha("korva_mat.tributacao_entrada", {{"id_tributacao_entrada", entrada},
                                               {"sequencial_nota_entrada", entrada},
                                               {"codigo_tipo_imposto", 1},
                                               {"codigo_tipo_tributacao", 1},
                                               {"base_calculo", d.base},
                                               {"aliquota", 12},
                                               {"imposto_creditado", 30}});
        // A return not yet printed keeps a NULL number, which estado() shows as "P/" with nothing
        // after the slash.
        const bool impressa = QString::fromLatin1(d.situacao) == u"I";
        linha("korva_ven.devolucao_cliente", {{"id_devolucao_cliente", id},
                                              {"sequencial_nota_entrada", entrada},
                                              {"situacao", d.situacao},
                                              {"numero_nota_entrada", impressa ? QVariant(5000 + id) : QVariant()}});
        // m_notas runs on across returns, so invoice numbers are consecutive over a whole test:
        // the first invoice is 4101 under key 9001. The first invoice of a return alone takes
        // clienteNotas and the body observation; the others belong to customer 500.
        for (int k = 0; k < d.notas; ++k) {
            const double nota = ++m_notas;
            linha("korva_ven.pedido", {{"sequencial_pedido", 9000 + nota}, {"codigo_empresa", 1},
                                       {"sequencial_categoria_pedido", 3}, {"codigo_cliente", k == 0 ? d.clienteNotas : 500}});
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 9000 + nota}, {"nota_saida", 4100 + nota},
                                           {"codigo_empresa", d.empresa}, {"codigo_cliente", k == 0 ? d.clienteNotas : 500},
                                           {"sequencial_pedido", 9000 + nota},
                                           {"sequencial_categoria_pedido", 3}, {"situacao", "I"},
                                           {"data_emissao", "2026-12-01"},
                                           {"observacoes_corpo", k == 0 && !d.corpo.isEmpty() ? QVariant(d.corpo) : QVariant()}});
            // The link row's key is the plain counter value, without the 9000 of the invoice key.
            // The item rows further down rely on this when they point at primeira.
            linha("korva_ven.devolucao_cliente_nota", {{"id_devolucao_cliente_nota", nota}, {"id_devolucao_cliente", id},
                                                       {"sequencial_nota_saida", 9000 + nota}});
        }
        // Discounts, order items and return items all need a first returned invoice to refer to.
        if (d.notas == 0)
            return id;
        // Counts back to the first invoice of this return: after two returns of one and three
        // invoices m_notas is 4, and 4 - 3 + 1 = 2.
        const double primeira = m_notas - d.notas + 1;
        for (const Desconto& desconto : d.descontos)
            linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", ++m_descontos},
                                                    {"sequencial_nota_saida", 9000 + primeira},
                                                    {"tipo", desconto.tipo},
                                                    {"percentual", desconto.percentual},
                                                    {"valor", desconto.valor}});
        // Product k sets its own variety: even ones are in KG with an IPI of 5% and 1.25, odd ones
        // in CX with both NULL, and every third from the first is in ICMS group 71, the one with
        // the remark. A return of one product therefore has IPI and the remark's group.
        for (int k = 0; k < d.produtos; ++k) {
            const double produto = ++m_produtos;
            linha("korva_ven.produto", {{"sequencial_produto", produto},
                                        {"codigo_produto", QString::number(1000 + produto)},
                                        {"descricao_faturamento", QStringLiteral("CORTE BOVINO %1").arg(produto)},
                                        {"codigo_unidade_medida", k % 2 ? "CX" : "KG"},
                                        {"aliquota_ipi", k % 2 ? QVariant() : QVariant(5)},
                                        {"sequencial_grupo_icms", k % 3 ? 70 : 71}});
            // Two order items of one product make the item query meet the same product line twice,
            // which the form has to print once. The keys are 100 times the product plus 0 or 1, so
            // product 3 takes 300 and 301 and cannot run into product 4.
            for (int vez = 0; vez < (d.repetido && k == 0 ? 2 : 1); ++vez)
                linha("korva_ven.item_pedido", {{"sequencial_item_pedido", 100 * produto + vez},
                                                {"sequencial_pedido", 9000 + primeira},
                                                {"sequencial_produto", produto},
                                                {"descricao_faturamento", d.descricaoPedido ? QVariant(d.descricaoPedido) : QVariant()}});
            linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", produto},
                                                   {"sequencial_nota_saida", 9000 + primeira},
                                                   {"sequencial_produto", produto},
                                                   {"valor_ipi", k % 2 ? QVariant() : QVariant(1.25)}});
            // The quantity of 2.5 is fixed, and the TeboRuvi form shows it behind the description
            // as "002,5".
            linha("korva_ven.devolucao_cliente_item", {{"id_devolucao_cliente_item", produto},
                                                       {"id_devolucao_cliente_nota", primeira},
                                                       {"sequencial_produto", produto},
                                                       {"quantidade", 2.5},
                                                       {"peso", 25.5},
                                                       {"valor_unitario", d.valor}});
        }
        return id;
    }

    // The host's call with the return screen's print dialog answered;
    // answers whether it ended in the silent cancel.
    bool imprime(const QString& exportacao, bool confirma = true)
    {
        // The answers have to be queued before the routine runs, because it opens its dialogs
        // while chama() is still waiting for it.
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        return chama(exportacao, dialogs);
    }
    // TeboRuvi: the print dialog, then RD's set-up; VunoTreb: the set-up with
    // the preview kept, then the preview, printed or closed.
    bool imprimeTeboRuvi(bool confirma = true, bool setup = true)
    {
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        // A refused print dialog ends the run before the set-up appears, so an answer for it is
        // queued just when the run gets that far.
        if (confirma)
            dialogs.expectModal(respostaSetup(setup));
        return chama(kTeboRuvi, dialogs);
    }
    bool imprimeVunoTreb(bool setup = true, bool imprimePrevia = true)
    {
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(setup, true));
        // The preview opens only after an accepted set-up; its answer is left out otherwise, or it
        // would stay unused.
        if (setup)
            dialogs.expectModal([imprimePrevia](QWidget* w) {
                // The cast also checks that the second modal is the preview. The EXPECT does not
                // stop the lambda, hence the null test before the click.
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_NE(p, nullptr);
                if (p && imprimePrevia)
                    p->printButton()->click();
                // The dialog ends as accepted whether or not it printed, so the click alone makes
                // the difference between a printed and a closed preview.
                return int(QDialog::Accepted);
            });
        return chama(kVunoTreb, dialogs);
    }
    // Runs the routine under its export name with an owner and a printer of its own, as the host
    // does. True means that it ended in SilentAbort; any other exception goes on to the test.
    bool chama(const QString& exportacao, ScriptedDialogs& dialogs)
    {
        // Each run starts from an empty sink, so the tests can ask for exactly one job although
        // they print several times.
        sink.jobs.clear();
        QObject dono;
        TRDprint rd;
        bool abortou = false;
        try {
            TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        // Placed after the catch so that an aborted run is also checked for dialogs that were
        // expected and did not come.
        dialogs.verify();
        return abortou;
    }

    // Another connection can take the numbering lock now.
    bool travaLivre()
    {
        // Needs a connection of its own, since a session does not wait for locks it holds itself.
        auto outra = database().connect2();
        // PQexec stops at the first statement that fails and answers the last result it has. When
        // another session holds the lock, LOCK TABLE gives up after 100 ms and its error comes
        // back; when it is free, the result is that of ROLLBACK, which also lets the lock go
        // again.
        PGresult* r = PQexec(outra.get(), "BEGIN; SET lock_timeout = '100ms'; "
                                          "LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE; ROLLBACK;");
        const bool livre = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        return livre;
    }

    // Brings the tables back to the state after SetUp so that the next return is number 1 again.
    // Child tables are emptied before the ones they point at. Whole tables are cleared, so rows a
    // test added by hand under keys like 900 go too, but the configuration keeps what the test
    // last set.
    void esvazia()
    {
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente; DELETE FROM korva_mat.tributacao_entrada; "
                            "DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada; "
                            "DELETE FROM korva_mat.nota_saida_desconto; DELETE FROM korva_mat.item_saida_produto; "
                            "DELETE FROM korva_mat.nota_saida; DELETE FROM korva_ven.item_pedido; "
                            "DELETE FROM korva_ven.pedido; DELETE FROM korva_ven.produto; "
                            "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100"));
        // Goes with the deletes: the case tables expect 5001 for the first return of each case,
        // and a counter left running would give 5002.
        m_devolucoes = m_notas = m_descontos = m_produtos = 0;
    }
};

// Each suite has a database of its own.
class DevolucaoZelmurMapaTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurCasosTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurQuimicaTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurNumeracaoTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurGravacaoTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurFalhaTest : public DevolucaoZelmurTest {};
class DevolucaoZelmurDoisProcessosTest : public DevolucaoZelmurTest {};

// Longer than one slice of 130 characters and shorter than two, so the body observation takes two
// lines of the form.
const QString k200 = QStringLiteral("PRODUTO MANTIDO SOB REFRIGERACAO ENTRE 0 E 4 GRAUS CELSIUS DURANTE TODO O TRANSPORTE") +
                     QString(115, u'.');

TEST_F(DevolucaoZelmurMapaTest, TheFormsPrintAsTheirFieldMapsPlaceThem)
{
    struct Caso {
        const char* golden;
        QString exportacao;
        Devolucao d;
        // The company 6 form hands its job to the printer and still ends in the silent abort, so
        // true here goes together with one printed job.
        bool cancela;
    } casos[] = {
        // 23 products, 2 discounts and 2 slices: pages of 14, 13 and none.
        {"devolucao_zelmur_27_itens.txt", kZelmur,
         {.produtos = 23, .notas = 2, .descontos = {{"PR", 5, 12.5}, {"CO", 2, 3}}, .corpo = k200}, false},
        {"devolucao_zelmur_quimica.txt", kZelmur, {.empresa = 6, .produtos = 16, .descontos = {{"CO", 2, 3}}}, true},
        {"devolucao_zelmurcp.txt", kZelmurCP, {.empresa = 8, .produtos = 14}, false},
    };
    // The earlier returns stay in the database and just the selected one prints. The cases get
    // inbound numbers 5001, 5002 and 5003 in this order, so moving a case changes the numbers its
    // golden has to hold.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        seleciona({devolucao(c.d)});
        EXPECT_EQ(imprime(c.exportacao), c.cancela);
        ASSERT_EQ(sink.jobs.size(), 1);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(c.golden), sink.transcript().toUtf8());
    }
}

// ---- The pages, without a database ----

class DevolucaoZelmurPaginasTest : public ::testing::Test {
protected:
    void SetUp() override { print::JobSink::setInstance(&sink); }
    // The sink is a member of the fixture; the global pointer has to be cleared before the fixture
    // goes.
    void TearDown() override { print::JobSink::setInstance(nullptr); }

    static void campos(db::MemTable& t, std::initializer_list<const char*> textos, std::initializer_list<const char*> numeros)
    {
        CamposDaTabela(t, textos, numeros);
    }

    // A return of linhas product rows valued valor each, then a slice when
    // fatia is given, on the member's form.
    void compoe(const devolucao_zelmur::MembroZelmur& m, int linhas, double valor, const QString& fatia)
    {
        // The tables carry the field names the form asks for, texts and numbers apart. A field
        // missing here has to be added when the form begins to read it.
        db::MemTable d, i, notas;
        campos(d, {"DESCRICAO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "RAZAO_SOCIAL_CLIENTE", "TIPO_PESSOA",
                   "CGC_CLIENTE", "DATA_EMISSAO", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE", "DATA_ENTRADA",
                   "CIDADE_CLIENTE", "FONE_CLIENTE", "UF_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE",
                   "RAZAO_SOCIAL_TRANSPORTADORA", "TIPO_FRETE", "PLACA_VEICULO", "CGC_TRANSPORTADORA",
                   "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "UF_TRANSPORTADORA", "INSCRICAO_ESTADUAL_TRANSP",
                   "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES"},
               {"BASE_ICMS", "IMPOSTO_ICMS", "TOTAL_PRODUTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI",
                "VALOR_TOTAL", "PESO_BRUTO", "PESO_LIQUIDO"});
        // One row with nothing set: the header fields are there but empty, and what the tests
        // compare comes from the item lines and the page furniture.
        d.append();
        d.post();
        campos(i, {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "OBSERVACAO", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA"},
               {"PESO", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL_PRODUTO", "ALIQUOTA_ICMS", "VALOR_DESCONTO"});
        for (int k = 0; k < linhas; ++k) {
            i.append();
            // The codes count up from 100, so a code found on a page tells which line it is: 113
            // is the fourteenth.
            i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QString::number(100 + k));
            i.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).setValue(valor);
            i.post();
        }
        // A slice is a row with just its observation. It comes after the products, where the form
        // prints it, and takes part in the line count as one row.
        if (!fatia.isEmpty()) {
            i.append();
            i.fieldByName(QStringLiteral("OBSERVACAO")).setValue(fatia);
            i.post();
        }
        // Without rows no returned invoice is listed, so the reference block at row 53 stays
        // empty.
        campos(notas, {"NOTA_SAIDA", "DATA_EMISSAO"}, {});
        TRDprint rd;
        // The page geometry is set before Abrir(), which begins the job with it. The column count
        // is the part that differs between the members of this family.
        rd.TamanhoQteLinhas = 66;
        rd.TamanhoQteColunas = m.colunas;
        rd.TamanhoQteLPP = Seis;
        rd.FonteTamanhoPadrao = S20cpp;
        rd.AceitaTextoLargo = true;
        rd.Abrir();
        // 5001 is the number of the note; the form pads it to six digits, "005001".
        familia_nota_devolucao::DevolucaoEmCurso em{rd, d, i, 5001};
        devolucao_zelmur::ImprimeDevolucao(em, m, notas);
        rd.Fechar();
    }

    print::RecordingSink sink;
};

// Per case: the pages, and on each page the rows of its first and last item
// line, its carry lines and its page mark.
TEST_F(DevolucaoZelmurPaginasTest, PagesBreakAtFourteenLinesThenThirteenAfterTheBroughtForwardLine)
{
    const auto& zelmur = FormularioDevolucaoZelmur();
    const auto& cp = FormularioDevolucaoZelmurCP();
    using Textos = std::vector<std::tuple<int, int, int, QString>>; // page, row, column, text
    struct Caso {
        const char* nome;
        const devolucao_zelmur::MembroZelmur& m;
        int linhas;
        double valor;
        QString fatia;
        int paginas;
        // Keyed by page, row and column. An expected empty text says that nothing may stand at
        // that place.
        Textos esperado;
    } casos[] = {
        {"13 lines: one page, no mark", zelmur, 13, 10, {}, 1,
         {{1, 20, 2, "    100"}, {1, 32, 2, "    112"}, {1, 33, 28, ""}, {1, 56, 2, ""}}},
        {"14 lines: a last page without lines", zelmur, 14, 10, {}, 2,
         {{1, 33, 2, "    113"}, {1, 34, 28, "A TRANSPORTAR....    140,00"}, {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 56, 2, "Folha 01 / 02 - Continua..."}, {1, 62, 144, "005001"}, {2, 21, 10, ""},
          {2, 22, 2, ""}, {2, 56, 2, "Folha 02 / 02"}, {2, 53, 23, ""}}},
        {"27 lines: 14, 13 and none", zelmur, 27, 10, {}, 3,
         {{2, 21, 10, "DE TRANSPORTE .....  140,00"}, {2, 22, 2, "    114"}, {2, 34, 2, "    126"},
          {2, 35, 28, "A TRANSPORTAR....    270,00"}, {2, 56, 2, "Folha 02 / 03 - Continua..."},
          {3, 21, 10, ""}, {3, 56, 2, "Folha 03 / 03"}}},
        {"27 lines of no value: 14 a page, fewer pages", zelmur, 27, 0, {}, 2,
         {{2, 21, 2, "    114"}, {2, 33, 2, "    126"}, {2, 21, 10, ""}, {2, 56, 2, "Folha 03 / 03"}}},
        {"a slice of two lines counts one", zelmur, 12, 10, QStringLiteral("PRIMEIRA\rSEGUNDA"), 1,
         {{1, 32, 2, "PRIMEIRA"}, {1, 33, 2, "SEGUNDA"}, {1, 34, 28, ""}}},
        {"zelmurcp 14: the carried total over the authorisation", cp, 14, 10, {}, 2,
         {{1, 25, 2, "    100"}, {1, 38, 2, "    113"}, {1, 39, 28, "A TRANSPORTAR....    140,00"},
          {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, 52, 2, "Folha 01 / 02 - Continua..."},
          {1, 63, 144, "005001"}, {2, 22, 10, ""}, {2, 52, 2, "Folha 02 / 02"}}},
    };
    // The lines are worth 10 each, so the carried total shows the count: 14 lines give 140,00 and
    // 27 give 270,00. A page breaks as soon as it is full, even with no line left, which is why 14
    // lines make a second page. Page 2 spends row 21 on the brought-forward line and has 13 left,
    // rows 22 to 34; with lines of no value that line is absent and the items begin on row 21.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        compoe(c.m, c.linhas, c.valor, c.fatia);
        ASSERT_EQ(sink.jobs.size(), 1);
        ASSERT_EQ(sink.jobs[0].job.pages.size(), c.paginas);
        for (const auto& [p, r, col, texto] : c.esperado) {
            const auto textos = TextosDaPagina(sink.jobs[0].job, p);
            const auto it = textos.find({r, col});
            // A place that was not printed on is missing from the map and is read as an empty
            // text, so expectations of "" work without a case of their own.
            EXPECT_EQ(it == textos.end() ? QString() : it->second, texto) << "page " << p << " r" << r << " c" << col;
        }
    }
    // On ZelmurCP's row 39 the carried total is placed after the authorisation.
    sink.jobs.clear();
    // TextosDaPagina is keyed by position and loses the order of printing, so this is read from
    // the transcript. The order matters because column 28 lies inside the authorisation text that
    // begins at column 12.
    compoe(cp, 14, 10, {});
    const QString t = sink.transcript();
    const qsizetype autorizada = t.indexOf(QStringLiteral("r39 c12"));
    EXPECT_GT(autorizada, 0);
    // The search starts at the authorisation, so a carried total placed before it would not be
    // found and indexOf would answer -1.
    EXPECT_GT(t.indexOf(QStringLiteral("r39 c28"), autorizada), autorizada);
}

// ---- What one return shows ----

TEST_F(DevolucaoZelmurCasosTest, EachReturnShowsWhatItsRowsHold)
{
    // Property 78 has no district, which prints as 0. Key 77, used by another case, has no row at
    // all, and there the customer's own address is printed.
    linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 78},
                                           {"endereco", "ESTRADA DO CAPAO KM 4"},
                                           {"cidade", "ITAPIRA"},
                                           {"cep", "13970000"},
                                           {"uf", "SP"},
                                           {"inscricao_produtor", "P0123456789"}});
    // One letter per expected slice, 130 + 130 + 40, so a cut one character off would show as a
    // mixed line.
    const QString k300 = QString(130, u'A') + QString(130, u'B') + QString(40, u'C');
    using Textos = std::vector<std::tuple<int, int, QString>>;
    struct Caso {
        const char* nome;
        Devolucao d;
        QVariant propriedade;
        Textos esperado;
    } casos[] = {
        {"a body observation of 300 characters: three slices", {.produtos = 1, .corpo = k300}, {},
         {{21, 2, QString(130, u'A')}, {22, 2, QString(130, u'B')}, {23, 2, QString(40, u'C')}}},
        {"one of 130 characters: one slice", {.produtos = 1, .corpo = QString(130, u'A')}, {},
         {{21, 2, QString(130, u'A')}, {22, 2, ""}}},
        {"a PR discount and one of no value; ES left out", {.produtos = 1, .descontos = {{"PR", 5, 12.5}, {"CO", 2, 0}, {"ES", 1, 1}}}, {},
         {{21, 12, "DESCONTO PROMOCIONAL.....:  5.00%"}, {21, 120, "     12,50"}, {22, 12, "DESCONTO CONCEDIDO.......:  2.00%"},
          {22, 120, ""}, {23, 12, ""}}},
        {"discounts before slices", {.produtos = 0, .descontos = {{"CO", 2, 3}}, .corpo = QStringLiteral("FRAGIL")}, {},
         {{20, 12, "DESCONTO CONCEDIDO.......:  2.00%"}, {21, 2, "FRAGIL"}}},
        {"five returned invoices: four listed", {.notas = 5}, {},
         {{53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {54, 23, "NOTA FISCAL Nro. 4105 EMITIDA EM: 01/12/2026"},
          {57, 23, "NOTA FISCAL Nro. 4108 EMITIDA EM: 01/12/2026"}, {58, 23, ""}}},
        {"a customer abroad", {.cliente = 502}, {}, {{12, 104, "../-"}, {14, 124, ""}, {16, 95, ""}, {16, 106, ""}}},
        {"a person's tax id", {.cliente = 501}, {}, {{12, 104, "529.982.247-25"}}},
        {"a company's tax id", {}, {}, {{12, 2, "500 - FRIGORIFICO BOA CARNE LTDA"}, {12, 104, "11.222.333/0001-81"}}},
        {"a property without a district prints 0", {}, 78,
         {{14, 4, "ESTRADA DO CAPAO KM 4"}, {14, 90, "0"}, {16, 106, "P0123456789"}}},
        {"a property without a row: the customer's address", {}, 77, {{14, 4, "RUA DAS FLORES 120"}, {14, 90, "CENTRO"}}},
    };
    // No esvazia() between the cases, so invoice numbers run on: the four cases before the one
    // with five returned invoices use 4101 to 4104, and its list begins at 4105. A case added or
    // moved above it shifts these numbers.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona({devolucao(c.d)});
        // Set in every pass, null included, so a property given to one case does not reach the
        // next.
        layouts::Contexto().propriedadeRural = c.propriedade;
        EXPECT_FALSE(imprime(kZelmur));
        ASSERT_EQ(paginas(), 1);
        const auto p = pagina();
        for (const auto& [r, col, texto] : c.esperado) {
            const auto it = p.find({r, col});
            EXPECT_EQ(it == p.end() ? QString() : it->second, texto) << "r" << r << " c" << col;
        }
    }
}

// The selected return's company chooses the form for the whole selection.
TEST_F(DevolucaoZelmurQuimicaTest, CompanySixSelectedPrintsEveryReturnOnItsForm)
{
    struct Caso {
        const char* nome;
        double selecionada, outra;
        bool quimica;
    } casos[] = {{"company 6 selected", 6, 1, true}, {"another company selected", 1, 6, false}};
    // The selected return is inserted first but put last in the selection, so the form cannot be
    // the right one merely because it follows the first return in the list.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double selecionada = devolucao({.empresa = c.selecionada});
        const double outra = devolucao({.empresa = c.outra});
        seleciona({outra, selecionada}, selecionada);
        EXPECT_EQ(imprime(kZelmur), c.quimica);
        ASSERT_EQ(paginas(), 2);
        for (int p : {1, 2}) {
            // The entry box's mark: 108 on the company-6 form, 123 on Zelmur's.
            EXPECT_EQ(pagina(p).count({4, c.quimica ? 108 : 123}), 1u) << "page " << p;
        }
        // Both returns are marked even where the run ended in the silent abort, as it does when
        // company 6 is selected.
        EXPECT_EQ(estado(selecionada), QStringLiteral("I/%1").arg(5000 + selecionada));
        EXPECT_EQ(estado(outra), QStringLiteral("I/%1").arg(5000 + outra));
    }
    // Without IPI the rate and value print as zeros.
    esvazia();
    // Product 1 carries 5% and 1.25 of IPI and product 2 has NULL in both, so rows 20 and 21 show
    // the two cases below each other.
    seleciona({devolucao({.empresa = 6, .produtos = 2})});
    imprime(kZelmur);
    EXPECT_EQ(pagina()[std::make_pair(20, 142)], QStringLiteral("5"));
    EXPECT_EQ(pagina()[std::make_pair(20, 150)], QStringLiteral("1,25"));
    EXPECT_EQ(pagina()[std::make_pair(21, 142)], QStringLiteral("0"));
    EXPECT_EQ(pagina()[std::make_pair(21, 150)], QStringLiteral("0,00"));
}

// ---- Numbers and what a run writes ----

// ZelmurCP's number by the configuration, database after each case.
TEST_F(DevolucaoZelmurNumeracaoTest, ZelmurCPDrawsAboveTheSeriesSixNumbersUnderTheLock)
{
    struct Caso {
        const char* nome;
        // Pasted into the UPDATE as it stands, which lets a case set SQL NULL with the word
        // itself.
        const char* controla;
        bool numeros;               // series '6' numbers 120 (inbound) and 118 (outbound)
        // The first letter is the return's state and the third its inbound invoice's, so "P/I" is
        // a return not printed whose inbound invoice is.
        std::vector<const char*> devolucoes; // return's state / inbound invoice's
        std::vector<QString> impressos, depois;
        QString contadorDepois;
    } casos[] = {
        {"maxima 120 and 118", "0", true, {"P/N"}, {"000121"}, {"I/121"}, "121"},
        {"a reprint", "0", true, {"I/N"}, {"005001"}, {"I/5001"}, "5001"},
        {"no series 6 number", "0", false, {"P/N"}, {"000000"}, {"I/0"}, "100"},
        {"form control on", "1", true, {"P/N"}, {"005001"}, {"I/5001"}, "5001"},
        {"form control unset", "NULL", true, {"P/N"}, {"005001"}, {"I/5001"}, "5001"},
        {"two returns of one run", "0", true, {"P/N", "P/N"}, {"000121", "000122"}, {"I/121", "I/122"}, "122"},
        {"an inbound invoice printed draws nothing", "0", true, {"P/I"}, {"005001"}, {"P/"}, "100"},
    };
    // With form control at 0 the number is one above the larger of the two series 6 maxima of
    // company 8: 120 inbound and 118 outbound give 121, and a second return in the same run takes
    // 122. With it on or unset, on a reprint, or with the inbound invoice printed, nothing is
    // drawn and the inbound number 5001 prints.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        esvazia();
        // Set in each pass because esvazia() leaves the configuration alone.
        exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        if (c.numeros) {
            linha("korva_mat.nota_entrada", {{"sequencial_nota_entrada", 900}, {"nota_entrada", 120}, {"codigo_empresa", 8},
                                             {"codigo_cliente", 500}, {"serie", "6"}, {"especie", "NF"}});
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 900}, {"nota_saida", 118}, {"codigo_empresa", 8},
                                           {"codigo_cliente", 500}, {"serie", "6"}, {"especie", "NF"}});
            // Another company's and another series' numbers do not count.
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 901}, {"nota_saida", 900}, {"codigo_empresa", 1},
                                           {"codigo_cliente", 500}, {"serie", "6"}, {"especie", "NF"}});
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 902}, {"nota_saida", 800}, {"codigo_empresa", 8},
                                           {"codigo_cliente", 500}, {"serie", "1"}, {"especie", "NF"}});
        }
        std::vector<double> ids;
        for (const char* estados : c.devolucoes) {
            const QString e = QString::fromLatin1(estados);
            // Named arrays, because Devolucao keeps bare pointers: these have to stay alive until
            // devolucao() has read the letters.
            const QByteArray devolucao8 = e.left(1).toLatin1(), entrada8 = e.mid(2, 1).toLatin1();
            ids.push_back(devolucao({.empresa = 8, .situacao = devolucao8.constData(), .entrada = entrada8.constData()}));
        }
        seleciona(ids);
        EXPECT_FALSE(imprime(kZelmurCP));
        ASSERT_EQ(paginas(), int(ids.size()));
        // The returns in the database's order.
        QStringList impressos, depois, esperados, esperadosDepois;
        for (size_t k = 0; k < ids.size(); ++k) {
            // The number stands twice on the form, in row 4 and in row 63, and both places have to
            // agree.
            EXPECT_EQ(pagina(int(k) + 1)[std::make_pair(63, 144)], pagina(int(k) + 1)[std::make_pair(4, 144)]);
            impressos << pagina(int(k) + 1)[std::make_pair(4, 144)];
            depois << estado(ids[k]);
            esperados << c.impressos[k];
            esperadosDepois << c.depois[k];
        }
        // The run takes the returns in whatever order the database gives them, so the numbers are
        // compared as sorted lists. Sorting as text is enough here because the texts of one case
        // have the same length.
        impressos.sort();
        depois.sort();
        EXPECT_EQ(impressos, esperados);
        EXPECT_EQ(depois, esperadosDepois);
        EXPECT_EQ(contador(8), c.contadorDepois);
        // The lock has to end with the run, drawn number or not; one left behind would make the
        // next run of another user wait.
        EXPECT_TRUE(travaLivre());
    }
}

// The write-back after the pages, by the inbound invoice's state; the print
// dialog refused writes nothing.
TEST_F(DevolucaoZelmurGravacaoTest, APrintedReturnIsMarkedUnderItsInboundNumber)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* entrada;
        bool confirma;
        QString depois, contadorDepois;
        int paginas;
    } casos[] = {
        {"printed", "P", "N", true, "I/5001", "5001", 1},
        {"a reprint", "I", "N", true, "I/5001", "5001", 1},
        {"its inbound invoice printed", "P", "I", true, "P/", "100", 1},
        {"its inbound invoice cancelled", "P", "C", true, "P/", "100", 1},
        {"the print dialog refused", "P", "N", false, "P/", "100", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        esvazia();
        const double id = devolucao({.situacao = c.situacao, .entrada = c.entrada});
        seleciona({id});
        // A refused print dialog returns quietly rather than by the silent abort, so false is
        // expected in every case here.
        EXPECT_FALSE(imprime(kZelmur, c.confirma));
        EXPECT_EQ(sink.jobs.size(), c.confirma ? 1 : 0);
        EXPECT_EQ(paginas(), c.paginas);
        if (c.paginas > 0) {
            EXPECT_EQ(pagina()[std::make_pair(62, 144)], QStringLiteral("005001"));
        }
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(contador(1), c.contadorDepois);
    }
}

// An error in the run leaves nothing marked, nothing on paper and the lock free.
TEST_F(DevolucaoZelmurFalhaTest, AnErrorMidRunUndoesTheWholeRun)
{
    // Form control off sends the run through the numbering lock, so the test can also see that an
    // error lets it go.
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 0"));
    const double a = devolucao({.empresa = 8});
    const double b = devolucao({.empresa = 8});
    // The third return's write-back fails after two were written.
    const double c = devolucao({.empresa = 8});
    // The WHEN clause limits the trigger to the third return, so the updates of the other two go
    // through and have something to undo.
    ownerExec(QStringLiteral("CREATE FUNCTION public.zelmur_falha() RETURNS trigger LANGUAGE plpgsql AS "
                             "$$BEGIN RAISE EXCEPTION 'falha no meio'; END$$; "
                             "CREATE TRIGGER zelmur_falha BEFORE UPDATE ON korva_ven.devolucao_cliente FOR EACH ROW "
                             "WHEN (OLD.id_devolucao_cliente = %1) EXECUTE FUNCTION public.zelmur_falha()")
                  .arg(c));
    seleciona({a, b, c});
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    QObject dono;
    TRDprint rd;
    // Called without chama(), which an exception would leave before its dialogs.verify(); here the
    // exception is caught first and the dialogs are checked afterwards.
    EXPECT_THROW(TabelaExportacoes::Procura<RotinaDonoImpressora>(kZelmurCP)(&dono, &rd), std::runtime_error);
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    // Rolled back with the failed one: the returns are P without a number again and the counter
    // below is at its starting 100.
    EXPECT_EQ(estado(a), QStringLiteral("P/"));
    EXPECT_EQ(estado(b), QStringLiteral("P/"));
    EXPECT_EQ(contador(8), QStringLiteral("100"));
    EXPECT_TRUE(travaLivre());
}

// This process prints returns 1 and 2 while a second one, this program run
// again (SegundoProcessoDevolucaoZelmurTest), prints 3 and 4 of the same company; a
// third connection holds the numbering lock until both wait for it.
TEST_F(DevolucaoZelmurDoisProcessosTest, TwoProcessesNeverShareAZelmurCPNumber)
{
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 0"));
    // The highest series 6 number is 120, so the four returns have to end up with 121 to 124.
    linha("korva_mat.nota_entrada", {{"sequencial_nota_entrada", 900}, {"nota_entrada", 120}, {"codigo_empresa", 8},
                                     {"codigo_cliente", 500}, {"serie", "6"}, {"especie", "NF"}});
    for (int k = 0; k < 4; ++k)
        devolucao({.empresa = 8});
    // The filter names the test the second process runs, and the variable tells that test it was
    // started from here. The lambda is this process's half of the work.
    DuasCorridas(database(), "SegundoProcessoDevolucaoZelmurTest.*", "KORVA_SEGUNDA_ZELMURCP", [&] {
        seleciona({1, 2});
        imprime(kZelmurCP);
    });
    QStringList numeros;
    for (double k : {1, 2, 3, 4})
        numeros << estado(k);
    // Which process gets which number is open, so the states are sorted before the comparison. Two
    // returns with the same number, or a gap, would change the joined text.
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("I/121 I/122 I/123 I/124"));
    EXPECT_EQ(contador(8), QStringLiteral("124"));
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoDevolucaoZelmurTest : public ::testing::Test {};

TEST_F(SegundoProcessoDevolucaoZelmurTest, PrintsTheOtherReturns)
{
    // Answers false in an ordinary run of the whole program, where the body is not run and the
    // test reports itself as skipped.
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_ZELMURCP", [](print::RecordingSink& segundo) {
        // The print context is global. The guard clears it also when the ASSERT below leaves the
        // lambda early.
        const auto fim = qScopeGuard([] { layouts::Contexto() = {}; });
        // Stands in for the print dialog, as there are no scripted dialogs in this process.
        layouts::Contexto().confirma = [] { return true; };
        ChamaNoDono(kZelmurCP, {3, 4});
        ASSERT_EQ(segundo.jobs.size(), 1);
        EXPECT_EQ(segundo.jobs[0].job.pages.size(), 2);
    });
    if (!filho)
        GTEST_SKIP() << "run by DevolucaoZelmurDoisProcessosTest";
}

// ---- TeboRuvi and VunoTreb ----

class DevolucaoTeboRuviMapaTest : public DevolucaoZelmurTest {};
class DevolucaoTeboRuviCasosTest : public DevolucaoZelmurTest {};
class DevolucaoTeboRuviGravacaoTest : public DevolucaoZelmurTest {};

TEST_F(DevolucaoTeboRuviMapaTest, TheFormsPrintAsTheirFieldMapsPlaceThem)
{
    // 10 products, an SF discount and the SUFRAMA line of the first of four
    // returned invoices; the products differ from the ICMS base: remarks.
    seleciona({devolucao({.produtos = 10, .notas = 4, .descontos = {{"SF", 7, 17.5}}, .cliente = 503,
                          .clienteNotas = 503, .descricaoPedido = "CORTE ESPECIAL DO PEDIDO", .base = 200})});
    // The default base is overridden with 200 against products of 250, which is what brings the
    // remarks onto the page.
    EXPECT_FALSE(imprimeTeboRuvi());
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("devolucao_teboruvi.txt"), sink.transcript().toUtf8());
    // 14 products and two discounts.
    seleciona({devolucao({.produtos = 14, .notas = 2, .descontos = {{"PR", 5, 12.5}, {"CO", 2, 3}}})});
    // 14 products and two discounts are 16 lines, one more than a VunoTreb page holds, so this
    // golden includes a page break with its carry lines.
    EXPECT_FALSE(imprimeVunoTreb());
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("devolucao_vunotreb.txt"), sink.transcript().toUtf8());
}

// The pages without a database: a return of linhas lines valued valor.
class DevolucaoTeboRuviPaginasTest : public DevolucaoZelmurPaginasTest {
protected:
    // The same idea as the base fixture's compoe(), which it hides. The items have no observation
    // field, and the whole page geometry comes from the member because the two forms differ in all
    // of it.
    void compoe(const devolucao_teboruvi::MembroTeboRuvi& m, int linhas, double valor)
    {
        db::MemTable d, i, notas;
        campos(d, {"DESCRICAO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "RAZAO_SOCIAL_CLIENTE", "TIPO_PESSOA",
                   "CGC_CLIENTE", "DATA_EMISSAO", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE", "DATA_ENTRADA",
                   "CIDADE_CLIENTE", "FONE_CLIENTE", "UF_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE", "SUFRAMA",
                   "RAZAO_SOCIAL_TRANSPORTADORA", "TIPO_FRETE", "PLACA_VEICULO", "CGC_TRANSPORTADORA",
                   "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "UF_TRANSPORTADORA", "INSCRICAO_ESTADUAL_TRANSP",
                   "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES"},
               {"BASE_ICMS", "IMPOSTO_ICMS", "TOTAL_PRODUTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI",
                "VALOR_TOTAL", "PESO_BRUTO", "PESO_LIQUIDO"});
        d.append();
        d.post();
        campos(i, {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA",
                   "CODIGO_NATUREZA_OPERACAO", "CLASSIFICACAO_FISCAL"},
               {"PESO", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL_PRODUTO", "ALIQUOTA_ICMS"});
        for (int k = 0; k < linhas; ++k) {
            i.append();
            i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QString::number(100 + k));
            i.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).setValue(valor);
            i.post();
        }
        campos(notas, {"NOTA_SAIDA", "DATA_EMISSAO"}, {});
        TRDprint rd;
        rd.TamanhoQteLinhas = m.pagina.linhas;
        rd.TamanhoQteColunas = m.pagina.colunas;
        rd.TamanhoQteLPP = m.pagina.lpp;
        rd.FonteTamanhoPadrao = m.pagina.fonte;
        rd.AceitaTextoLargo = true;
        rd.Abrir();
        familia_nota_devolucao::DevolucaoEmCurso em{rd, d, i, 5001};
        // Composes the one return straight onto the open job, with the empty table of returned
        // invoices.
        devolucao_teboruvi::ImprimeDevolucao(em, m, notas, nullptr);
        rd.Fechar();
    }
};

TEST_F(DevolucaoTeboRuviPaginasTest, PagesHoldTheirCountAndAFullLastPageBreaks)
{
    const auto& tebo = FormularioDevolucaoTeboRuvi();
    const auto& vuno = FormularioDevolucaoVunoTreb();
    const QString autorizada = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    // The dots between the carry label and its amount, the same number on both forms.
    const QString pontos(43, u'.');
    using Textos = std::vector<std::tuple<int, int, int, QString>>; // page, row, column, text
    struct Caso {
        const char* nome;
        const devolucao_teboruvi::MembroTeboRuvi& m;
        int linhas;
        double valor;
        int paginas;
        Textos esperado;
    } casos[] = {
        {"teboruvi 11: one page", tebo, 11, 10, 1,
         {{1, 25, 2, "  100"}, {1, 35, 2, "  110"}, {1, 36, 8, ""}, {1, 65, 13, ""}, {1, 69, 71, "005001"}}},
        {"teboruvi 12", tebo, 12, 10, 2,
         {{1, 36, 8, "A TRANSPORTAR" + pontos + "     110,00"}, {1, 37, 8, autorizada}, {1, 47, 2, QString(10, u'*')},
          {1, 65, 13, "Folha 01 / 02 - Continua..."}, {1, 69, 71, "005001"}, {2, 25, 8, "DE TRANSPORTE" + pontos + "     110,00"},
          {2, 26, 2, "  111"}, {2, 65, 13, "Folha 02 / 02"}, {2, 69, 71, "005001"}}},
        {"teboruvi 22: a third page without lines", tebo, 22, 10, 3,
         {{2, 26, 2, "  111"}, {2, 36, 2, "  121"}, {2, 65, 13, "Folha 02 / 02 - Continua..."}, {3, 25, 8, ""},
          {3, 65, 13, "Folha 02 / 02"}}},
        {"teboruvi 23: row 37 the authorisation after the carry line", tebo, 23, 10, 3,
         {{2, 37, 8, autorizada}, {3, 25, 8, "DE TRANSPORTE" + pontos + "     220,00"}, {3, 26, 2, "  122"}}},
        {"teboruvi 12 of no value: no brought-forward line", tebo, 12, 0, 2, {{2, 25, 2, "  111"}, {2, 25, 8, ""}}},
        {"vunotreb 15: one page", vuno, 15, 10, 1, {{1, 32, 1, "  100"}, {1, 46, 1, "  114"}, {1, 89, 153, ""}, {1, 90, 151, "005001"}}},
        {"vunotreb 16", vuno, 16, 10, 2,
         {{1, 47, 8, "A TRANSPORTAR" + pontos + "     150,00"}, {1, 60, 3, QString(10, u'*')}, {1, 89, 153, "01 / 02"},
          {1, 90, 151, "005001"}, {2, 32, 8, "DE TRANSPORTE" + pontos + "     150,00"}, {2, 33, 1, "  115"},
          {2, 89, 153, "02 / 02"}, {2, 90, 151, "005001"}}},
        {"vunotreb 30: a third page without lines", vuno, 30, 10, 3,
         {{2, 47, 1, "  129"}, {2, 89, 153, "02 / 02"}, {3, 32, 8, ""}, {3, 60, 3, "      0,00"}}},
    };
    // TeboRuvi holds 11 lines, rows 25 to 35, and VunoTreb 15, rows 32 to 46. The brought-forward
    // line comes on top of that count: page 2 still takes 11, one row lower. A single full page
    // does not break, but a full later page does, so 22 and 30 lines each open a third page
    // without lines, and 23 carry 220,00 to it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        compoe(c.m, c.linhas, c.valor);
        ASSERT_EQ(sink.jobs.size(), 1);
        ASSERT_EQ(sink.jobs[0].job.pages.size(), c.paginas);
        for (const auto& [p, r, col, texto] : c.esperado) {
            const auto textos = TextosDaPagina(sink.jobs[0].job, p);
            const auto it = textos.find({r, col});
            EXPECT_EQ(it == textos.end() ? QString() : it->second, texto) << "page " << p << " r" << r << " c" << col;
        }
    }
}

TEST_F(DevolucaoTeboRuviCasosTest, EachReturnShowsWhatItsRowsHold)
{
    using Textos = std::vector<std::tuple<int, int, QString>>;
    struct Caso {
        const char* nome;
        Devolucao d;
        // Empty restores the usual ICMS DIFERIDO in the loop below, so a long remark does not stay
        // for the next case.
        QString observacao; // the rule's remark (group 71)
        Textos esperado;
    } casos[] = {
        {"equal product lines print once", {.produtos = 1, .descricaoPedido = "CORTE ESPECIAL", .repetido = true}, {},
         {{25, 8, "CORTE ESPECIAL - 002,5"}, {26, 2, ""}}},
        {"the reverse natures", {.produtos = 2}, {}, {{25, 31, " 2202.5"}, {26, 31, " 1202"}}},
        {"a PR discount adds its value", {.produtos = 1, .descontos = {{"PR", 5, 12.5}}}, {},
         {{26, 8, "DESCONTO PROMOCIONAL.....:  5.00%"}, {26, 65, "     12,50"}, {36, 8, ""}}},
        {"an E customer", {.cliente = 504}, {},
         {{14, 53, "00.000.000/0000-00"}, {18, 53, "ISENTO"}, {56, 56, "   1252,50"}, {56, 70, "   1250,00"}}},
        {"a company's gross weight is left out", {}, {}, {{56, 56, ""}, {14, 53, "11.222.333/0001-81"}}},
        {"a SUFRAMA customer: its line, no rates", {.produtos = 1, .cliente = 503, .clienteNotas = 503}, {},
         {{25, 76, ""}, {26, 8, "Cod. Suframa: 200123456"}, {26, 65, ""}}},
        {"a remark cut at 210", {.base = 200}, QString(300, u'R'),
         {{62, 2, QString(70, u'R')}, {64, 2, QString(70, u'R')}, {65, 2, ""}}},
        {"no remarks when the products are the ICMS base", {}, {}, {{62, 2, ""}}},
        {"four returned invoices: three listed, remarks from 64", {.notas = 4, .base = 200}, {},
         {{59, 2, "ENTRADA DEVOLUCAO REFERENTE A:"}, {63, 2, ""}, {64, 2, "ICMS DIFERIDO"}}},
        {"the carrier's tax number punctuated", {}, {}, {{52, 2, "TRANSPORTES RAPIDO SUL LTDA"}, {52, 65, "11.444.777/0001-61"}}},
        {"a carrier \".\"", {.transportadora = 2}, {}, {{52, 65, "."}}},
        {"no carrier", {.transportadora = 0}, {}, {{52, 2, "O PROPRIO"}, {52, 65, ""}}},
    };
    // The products print in order from row 25. Product 1 is in group 71 and shows 2202.5, product
    // 2 in group 70 shows 1202. The remark comes from group 71 too and fills three lines of 70
    // characters from row 62, so of 300 characters 90 are dropped; with four returned invoices the
    // list takes rows 59 to 62 and the remark moves to row 64.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The text is put between quotes as it is, so a remark in the table above must not contain
        // one.
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = %1 WHERE sequencial_grupo_icms = 71")
                 .arg(c.observacao.isEmpty() ? QStringLiteral("'ICMS DIFERIDO'") : u'\'' + c.observacao + u'\''));
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(imprimeTeboRuvi());
        ASSERT_EQ(paginas(), 1);
        const auto p = pagina();
        for (const auto& [r, col, texto] : c.esperado) {
            const auto it = p.find({r, col});
            EXPECT_EQ(it == p.end() ? QString() : it->second, texto) << "r" << r << " c" << col;
        }
    }
}

// The write-back by the inbound invoice's state; VunoTreb's preview run is
// marked before the preview shows, printed or not; a refusal writes nothing.
TEST_F(DevolucaoTeboRuviGravacaoTest, APrintedReturnIsMarkedUnderItsInboundNumber)
{
    // The ways a run can go, each mapped below to one call of the print helpers; the SemDialogo,
    // SemSetup and SemImprimir ones stop at that point.
    enum Forma { TeboRuvi, TeboRuviSemDialogo, TeboRuviSemSetup, VunoTreb, VunoTrebSemImprimir, VunoTrebSemSetup };
    struct Caso {
        const char* nome;
        Forma forma;
        const char* situacao;
        const char* entrada;
        QString depois;
        // Jobs that reached the printer. It is separate from the state because a closed preview
        // gives 0 jobs and yet a marked return.
        int trabalhos;
    } casos[] = {
        {"teboruvi printed", TeboRuvi, "P", "N", "I/5001", 1},
        {"teboruvi a reprint written again", TeboRuvi, "I", "N", "I/5001", 1},
        {"teboruvi its inbound invoice cancelled", TeboRuvi, "P", "C", "P/", 1},
        {"teboruvi the print dialog refused", TeboRuviSemDialogo, "P", "N", "P/", 0},
        {"teboruvi the set-up refused", TeboRuviSemSetup, "P", "N", "P/", 0},
        {"vunotreb printed from the preview", VunoTreb, "P", "N", "I/5001", 1},
        {"vunotreb the preview closed", VunoTrebSemImprimir, "P", "N", "I/5001", 0},
        {"vunotreb its inbound invoice printed", VunoTreb, "P", "I", "P/", 1},
        {"vunotreb the set-up refused", VunoTrebSemSetup, "P", "N", "P/", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        esvazia();
        const double id = devolucao({.situacao = c.situacao, .entrada = c.entrada});
        seleciona({id});
        // Each value has to appear in this chain: one that is added to the enum and forgotten here
        // would run as the last branch, VunoTreb with its set-up refused.
        const bool abortou = c.forma == TeboRuvi              ? imprimeTeboRuvi()
                             : c.forma == TeboRuviSemDialogo  ? imprimeTeboRuvi(false)
                             : c.forma == TeboRuviSemSetup    ? imprimeTeboRuvi(true, false)
                             : c.forma == VunoTreb            ? imprimeVunoTreb()
                             : c.forma == VunoTrebSemImprimir ? imprimeVunoTreb(true, false)
                                                              : imprimeVunoTreb(false);
        // Refusing the set-up ends in the silent abort, while refusing TeboRuvi's print dialog
        // just returns; neither prints or marks anything.
        EXPECT_EQ(abortou, c.forma == TeboRuviSemSetup || c.forma == VunoTrebSemSetup);
        EXPECT_EQ(sink.jobs.size(), c.trabalhos);
        EXPECT_EQ(estado(id), c.depois);
    }
}

} // namespace devolucao_zelmur_teste
