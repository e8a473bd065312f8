/*
 * Runs the print and write-back queries held by a TF_Nota_Faturada form against a real billing run
 * in the test database, and checks their rows, columns, line order and stored results. The base
 * fixture seeds two orders, bills them and keeps the keys of both invoices. Derived fixtures add
 * ways to open a query by name, flatten one column to text, append a selection to a query's text
 * or replace an order's titles. A test then changes seeded rows with SQL and opens the query
 * again, so its expectations rest on the seed plus the updates made before. The query objects are
 * found on the form and reused, so each is closed before its parameters or text change and holds
 * one result at a time.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/Faturamento.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::test;

namespace {

// A real run of one load list: order 1 with two products of one ICMS group in
// two instalments (30 and 60 days), order 2 with one product and no payment
// condition (one title at the date). Customers in SP, in the city 900; the
// orders' collection kind is a duplicate one ("CA").
class DadosImpressaoBase : public DbTest {
protected:
    // Seeds in dependency order: region, city and tax rule first, then orders, products and
    // customers, then the billing run, and last the form. The tests' expected numbers are worked
    // out from these rows, so a changed quantity, price or rate here moves results in several
    // tests.
    void SetUp() override
    {
        DbTest::SetUp();
        // Pins the date and time the database functions read as the server's. AtualizaNotaCTest
        // expects exactly this moment as the order's print date, so the two values must change
        // together.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        m_c = std::make_unique<CenarioFaturamento>(session(), 10000);
        c().empresa(1);
        // The region code links a state to a tax rule: rule 80 below has the same code as its
        // destination. ItemPedidoTest adds a state with another region to show what happens when
        // no rule matches.
        linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        linha("korva_fin.cidade", {{"codigo_cidade", 900}, {"descricao", "MIRQUELHO"}, {"uf", "SP"}});
        categoria = c().categoria();
        // The blanks around the code are deliberate input. The Tolvereda layout is expected to
        // print it trimmed and in brackets, as "(07)".
        linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", 70}, {"codigo_grupo_icms", " 07 "}});
        // The one tax rule both orders' products fall under. Its observation holds a carriage
        // return and line feed inside the text, because the layouts differ in how they print that
        // break: one drops the carriage return, another keeps it.
        linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", 80},
                                            {"sequencial_grupo_icms", 70},
                                            {"sequencial_categoria_pedido", categoria},
                                            {"destino", "SE"},
                                            {"codigo_situacao_tributaria", "000"},
                                            {"aliquota_icms", 12},
                                            {"observacao", "ICMS CONFORME\r\n DECRETO 45.490/00"}});
        romaneio = c().romaneio(1);
        pedido1 = c().pedido(1, romaneio, categoria, c().condicao({30, 60}));
        // The arguments are quantity 10, unit price 17.5 and weight 150.2. Valued by weight this
        // item is 17.5 x 150.2 = 2628.5, valued by quantity it is 175, and both figures are
        // expected by different layouts. The returned number serves as the product's key from here
        // on.
        item1 = c().item(pedido1, 10, 17.5, 150.2);
        // Only this item gets a batch. The second item has none, which is how a test can tell a
        // weight read from batches (150.2 here, NULL there) from one read from the item.
        c().lote(item1, QStringLiteral("L1"), 10, 150.2);
        item2 = c().item(pedido1, 2, 16.9, 98.75);
        // An empty condition means no instalments, so this order yields a single title where order
        // 1 yields two. That gives three titles in the whole run.
        pedido2 = c().pedido(1, romaneio, categoria, {});
        const double i3 = c().item(pedido2, 1, 5, 10);
        // The product code order (101, 2050) is the reverse of the order in which the items were
        // entered (2050, then 101). A layout sorting by code and one sorting by item therefore
        // give visibly different results.
        produto(item1, "2050", "DIANTEIRO BOVINO");
        produto(item2, "101", "TRASEIRO BOVINO");
        produto(i3, "300", "COSTELA BOVINA");
        // Applies to every collection kind in the table, so the titles of both invoices count as
        // duplicates for the duplicate queries.
        exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET tipo = 'CA'"));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP', codigo_cidade = 900, endereco = 'RUA A', "
                            "numero = '10', cidade = 'MIRQUELHO'"));

        c().fatura(romaneio, QDate(2026, 12, 16));
        // The invoice keys are assigned during the run, so they are looked up through the order.
        // QString::arg writes a double with six significant digits, which keeps keys of up to six
        // digits exact in the SQL text.
        nota1 = scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                           .arg(pedido1))
                    .toDouble();
        nota2 = scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                           .arg(pedido2))
                    .toDouble();
        // Created after the run. The form is never shown; the tests only use the query objects
        // found under it.
        lista = std::make_unique<TF_Nota_Faturada>();
    }

    void TearDown() override
    {
        // The form and the queries under it go before the base class tears the database fixture
        // down, so no open query outlives that step.
        lista.reset();
        DbTest::TearDown();
    }

    CenarioFaturamento& c() { return *m_c; }

    // Short form of insereLinha on the test's own session. Columns left out of the list get
    // whatever default the table gives them, which is why later tests can set further columns with
    // UPDATE.
    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    // Inserts the product row for a key that an order item already carries. Every product starts
    // in tax group 70 with unit KG; tests that need another unit, a material or a classification
    // update the row afterwards.
    void produto(double sequencial, const char* codigo, const char* descricao)
    {
        linha("korva_ven.produto", {{"sequencial_produto", sequencial},
                                    {"codigo_produto", codigo},
                                    {"descricao_faturamento", descricao},
                                    {"codigo_unidade_medida", "KG"},
                                    {"sequencial_grupo_icms", 70}});
    }

    // Looks the query up by object name among the form's children. A misspelt or renamed query
    // throws with its name as the message, so the test fails pointing at the query instead of
    // dereferencing null.
    db::Query& consulta(const char* nome)
    {
        auto* q = lista->findChild<db::Query*>(QString::fromLatin1(nome));
        if (!q)
            throw std::runtime_error(nome);
        return *q;
    }

    std::unique_ptr<CenarioFaturamento> m_c;
    std::unique_ptr<TF_Nota_Faturada> lista;
    // Keys are kept as double because parameters are bound with setAsFloat and the scenario
    // helpers hand them out that way. item1 and item2 hold product keys, not the keys of the item
    // rows.
    double categoria = 0, romaneio = 0, pedido1 = 0, pedido2 = 0, nota1 = 0, nota2 = 0, item1 = 0, item2 = 0;
};

// Every print data set prepares and runs on the run's invoices: its rows and
// the columns the layouts read by name.
class DadosImpressaoTest : public DadosImpressaoBase {};

// One table of cases drives all the queries: parameters, expected row count and the columns that
// must exist. The extra rows inserted first are what make several of those counts differ from the
// plain run.
TEST_F(DadosImpressaoTest, EveryDataSetRunsWithTheColumnsTheLayoutsRead)
{
    // Selection of the duplicate layouts that restrict to key 1.
    exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, %1)").arg(nota1));
    // Two equal ICMS lines and another rate make two summary lines; the IPI line is not one. They
    // stand in place of the lines the run wrote.
    exec(QStringLiteral("DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = %1").arg(nota1));
    // Four tax lines meant to give two summary rows: the two lines with code 5101 at 12 merge into
    // one with a count of 2, code 5405.5 at 18 stands alone, and the line of tax type 2 is left
    // out.
    const struct {
        int imposto;
        double cfop, aliquota;
    } linhas[] = {{1, 5101, 12}, {1, 5101, 12}, {1, 5405.5, 18}, {2, 5101, 10}};
    // The run has already used this table's sequence, so each key is taken from it rather than
    // numbered by hand, which could collide with an existing row.
    for (const auto& l : linhas)
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida",
                                              scalar(QStringLiteral("SELECT nextval('korva_fis.sq_tributacao_saida')")).toDouble()},
                                             {"sequencial_nota_saida", nota1},
                                             {"codigo_tipo_imposto", l.imposto},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", l.cfop},
                                             {"base_calculo", 100},
                                             {"aliquota", l.aliquota},
                                             {"imposto_debitado", l.aliquota},
                                             {"observacoes", "OBSERVACAO DA LINHA DE IMPOSTO"}});
    // A discount of type PR becomes a body line of its own. It accounts for the third row of the
    // first body query and one of the four rows in the general and Tolvereda ones.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", nota1},
                                            {"tipo", "PR"}, {"percentual", 2.5}, {"valor", 12.5}});
    // Two prices in one table, 19.9 and 0. Q_VerificaPauta is expected to return a row for the
    // first product and none for the second, so a price of zero counts the same as no price.
    linha("korva_ven.item_preco", {{"sequencial_tabela_preco", 5}, {"sequencial_produto", item1}, {"preco", 19.9}});
    linha("korva_ven.item_preco", {{"sequencial_tabela_preco", 5}, {"sequencial_produto", item2}, {"preco", 0}});

    using Parametros = std::vector<std::pair<const char*, double>>;
    // Shared by the body queries so that they are held to one set of column names. Layouts look
    // columns up by name at print time, so a renamed column would not show up when the query is
    // merely opened.
    const char* const colunasCorpo =
        "TIPO,SEQUENCIAL_PRODUTO,CODIGO_PRODUTO,CODIGO_REPRESENTANTE,CODIGO_NATUREZA_OPERACAO,TIPO_FRETE,DESCRICAO,"
        "PESO_LIQUIDO,CODIGO_SITUACAO_TRIBUTARIA,CODIGO_UNIDADE_MEDIDA,QUANTIDADE,VALOR_UNITARIO,TOTAL_ITEM,"
        "DESCONTO_SUFRAMA,ALIQUOTA_ICMS,ALIQUOTA_IPI,VALOR_IPI,CODIGO_CLASSIFICACAO,CLASSIFICACAO_FISCAL,"
        "OBSERVACAO_CORPO,TIPO_UNIDADE_MEDIDA,QUANTIDADE_REGISTROS,TOTAL_PRODUTOS";
    const char* const colunasAgro =
        "OBSERVACAO,ID_ITEM_SAIDA_PRODUTO,SEQUENCIAL_PRODUTO,QUANTIDADE,VALOR_UNITARIO,DESCONTO,CODIGO_PRODUTO,"
        "NOME_PRODUTO,CLASSIFICACAO_FISCAL,CODIGO_UNIDADE_MEDIDA,SEQUENCIAL_GRUPO_ICMS,ALIQUOTA_IPI,ALIQUOTA_ICMS,"
        "QUANTIDADE_CAIXA,EMBALAGEM,OBSERVACAO_PRODUTO,SUBSTITUICAO_TRIBUTARIA,CODIGO_ICMS,MARGEM_LUCRO,"
        "REDUCAO_SUBSTITUICAO,ANULACAO_PROPORCIONAL,ICMS_INTERNO,PESO_BRUTO,SUBSTITUICAO_PIS_COFINS,"
        "DESCONTA_DIFERENCA_ICMS,NOME_GRUPO,NOME_LINHA,VALOR_SUBSTITUICAO,"
        "PESO_LIQUIDO,CODIGO_SITUACAO_TRIBUTARIA,VALOR_TOTAL_PRODUTO";
    const char* const colunasDuplicata =
        "sequencial_titulo_receber,data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,"
        "sequencial_nota_saida,nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,uf";
    // One expected outcome per query and parameter set. The same query may appear more than once
    // with other parameters, as Q_Fatura does: two rows for invoice 1 with its two instalments,
    // one for invoice 2.
    struct Caso {
        const char* consulta;
        Parametros parametros;
        int linhas;
        const char* colunas;
    } casos[] = {
        // Titles of invoice 1 (two instalments) and of invoice 2 (one).
        {"Q_Impressao_Duplicata", {}, 3, colunasDuplicata},
        {"Q_Impressao_Duplicata_MetodoC", {}, 3, colunasDuplicata},
        {"Q_Duplicata_Marchant", {}, 3, colunasDuplicata},
        // Every invoice has titles.
        {"Q_DuplicataSemTitulo", {}, 0,
         "data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,sequencial_nota_saida,"
         "nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,bairro,uf"},
        // Only invoice 1 is under key 1.
        {"Q_Impressao_Duplicata_Paquimbeira", {}, 2,
         "sequencial_titulo_receber,Data_Emissao,nota_saida,valor_nota_saida,valor_duplicata,numero_titulo,"
         "data_vencimento,desconto,data_desconto,razao_social,endereco_cobranca,praca_pagamento,UF_Cobranca,"
         "CEP_Cobranca,Tipo_Pessoa,CGC,inscricao_estadual,mora_diaria"},
        // Two products and the discount; the general layout adds the rule's observation.
        {"Q_Item_Nota_TeboRuvi", {{"SEQUENCIAL_NOTA_SAIDA", nota1}}, 3, colunasCorpo},
        {"Q_Item_Nota_Geral", {{"SEQUENCIAL_NOTA_SAIDA", nota1}}, 4, colunasCorpo},
        {"Q_Item_Nota_Geral", {{"SEQUENCIAL_NOTA_SAIDA", nota2}}, 2, colunasCorpo},
        {"Q_Item_Nota_Tolvereda", {{"SEQ_NOTA", nota1}}, 4,
         "OBSERVACAO,ID_ITEM_SAIDA_PRODUTO,SEQUENCIAL_PRODUTO,QUANTIDADE,VALOR_UNITARIO,DESCONTO,CODIGO_PRODUTO,"
         "SEQUENCIAL_ITEM_PEDIDO,CODIGO_GRUPO,NOME_PRODUTO,CLASSIFICACAO_FISCAL,CODIGO_UNIDADE_MEDIDA,"
         "SEQUENCIAL_GRUPO_ICMS,ALIQUOTA_ICMS,ALIQUOTA_IPI,VALOR_IPI,PESO_LIQUIDO,CODIGO_SITUACAO_TRIBUTARIA,"
         "VALOR_TOTAL_PRODUTO"},
        // Items, the discount and the rule's observation; the observation lines: the rule's.
        {"Q_Item_Pedido", {{"SEQ_NOTA", nota1}}, 4, colunasAgro},
        {"Q_Obs_Paqui", {{"SEQ_NOTA", nota1}}, 1, "OBSERVACAO"},
        {"Q_Fatura", {{"sequencial_nota_saida", nota1}}, 2, "numero_titulo,data_vencimento,valor"},
        {"Q_Fatura", {{"sequencial_nota_saida", nota2}}, 1, "numero_titulo,data_vencimento,valor"},
        // The titles still carry the order's number, not the invoice's.
        {"Q_TituloNota", {{"SEQUENCIAL_NOTA_SAIDA", nota1}}, 0,
         "TOTAL_TITULOS,NUMERO_TITULO,VALOR_PARCELA,VALOR,VENCIMENTO"},
        {"Q_Resumo", {{"SEQUENCIAL_NOTA_SAIDA", nota1}}, 2,
         "CODIGO_NATUREZA_OPERACAO,BASE_CALCULO,ALIQUOTA,IMPOSTO_DEBITADO,OBSERVACAO,CONTADOR"},
        {"Q_PesquisaEmpresa", {{"codigo_empresa", 1}, {"sequencial_nota_saida", nota2}}, 1,
         "CODIGO_EMPRESA,UF_EMPRESA,UF_NOTA"},
        {"Q_VerificaPauta", {{"produtos", item1}, {"sequencial_tabela_preco", 5}}, 1, "sequencial_produto,preco"},
        {"Q_VerificaPauta", {{"produtos", item2}, {"sequencial_tabela_preco", 5}}, 0, "sequencial_produto,preco"},
        {"Q_VerificaReducao", {{"sequencial_pedido", pedido1}, {"sequencial_produto", item2}}, 1, "aliquota,reducao"},
        // Both products have no freight type: one group.
        {"Q_Nota_Farinha", {{"sequencial_nota_saida", nota1}}, 1, "total,aliquota,tipo_frete,contador"},
    };
    // Runs each case against the form's own query object. SCOPED_TRACE adds the query's name to
    // any failure, since all cases share the same assertions.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.consulta);
        db::Query& q = consulta(k.consulta);
        // A repeated query name gives back the same object, so the earlier result is closed before
        // new parameters are set.
        q.close();
        for (const auto& [nome, valor] : k.parametros)
            q.paramByName(QString::fromLatin1(nome)).setAsFloat(valor);
        // An assertion rather than an expectation: if the query cannot be opened, a row count or
        // column check on it means nothing. It ends the whole test, so the cases after the failing
        // one are not run.
        ASSERT_NO_THROW(q.open());
        EXPECT_EQ(q.recordCount(), k.linhas);
        // findField returns null for an unknown name, so one run reports every missing column of a
        // query instead of stopping at the first.
        for (const QString& coluna : QString::fromLatin1(k.colunas).split(u','))
            EXPECT_NE(q.findField(coluna), nullptr) << coluna.toStdString();
        q.close();
    }

    // The summary: whole operation codes without decimals, others with one.
    db::Query& resumo = consulta("Q_Resumo");
    // The loop closed this query after its last use, so the parameter can be set and the query
    // opened again directly.
    resumo.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota1);
    resumo.open();
    EXPECT_EQ(resumo.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), "5101");
    // The count comes from the two equal lines inserted above, 5101 at 12 twice.
    EXPECT_EQ(resumo.fieldByName(QStringLiteral("CONTADOR")).asInteger(), 2);
    // The stored text is "OBSERVACAO DA LINHA DE IMPOSTO"; the summary keeps its first 20
    // characters. The twentieth is the blank after LINHA, so the trailing space is part of the
    // expected value.
    EXPECT_EQ(resumo.fieldByName(QStringLiteral("OBSERVACAO")).asString(), "OBSERVACAO DA LINHA ");
    resumo.next();
    EXPECT_EQ(resumo.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), "5405.5");
}

// The order of the body lines the layouts print one after another.
class OrdemLinhasTest : public DadosImpressaoBase {
protected:
    // One column of every row, comma-separated (empty for NULL).
    QString coluna(db::Query& q, const char* nome)
    {
        // The joined text shows the number of rows as well as their values, because an empty value
        // still leaves its comma: "101,2050,," is four rows, the last two without a product code.
        QStringList v;
        // Starts at the first row wherever the cursor was and runs to the end, so the cursor is no
        // longer on the first row when the caller goes on.
        for (q.first(); !q.eof(); q.next())
            v << q.fieldByName(QString::fromLatin1(nome)).asString();
        return v.join(u',');
    }

    // Opens a query that takes a single numeric parameter. The reference points to the form's
    // object, not to a copy: calling this again with the same name replaces the rows seen through
    // a reference obtained earlier.
    db::Query& abre(const char* nome, const char* parametro, double valor)
    {
        db::Query& q = consulta(nome);
        q.close();
        q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
        q.open();
        return q;
    }
};

// Contrasts two layouts over the same invoice: one sorts items by product code and values them
// with the discount in the total, the other follows the order's items and reads weights from
// batches.
TEST_F(OrdemLinhasTest, ItemLinesOfTheGeneralAndTolveredaLayouts)
{
    // Gives both layouts one discount line between the products and the rule's observation, so its
    // place in the order can be checked.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", nota1},
                                            {"tipo", "PR"}, {"percentual", 2.5}, {"valor", 12.5}});
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET codigo_natureza_operacao = 5101"));
    // The general layout prints the item's own rate, not the rule's.
    exec(QStringLiteral("UPDATE korva_mat.item_saida_produto SET aliquota_icms = 7 WHERE sequencial_produto = %1")
             .arg(item2));

    // Products in code order, then the discount and the rule's observation.
    db::Query& geral = abre("Q_Item_Nota_Geral", "SEQUENCIAL_NOTA_SAIDA", nota1);
    // The line type sets the sequence of the body: 1 for a product, 2 for a discount, 12 for the
    // rule's observation.
    EXPECT_EQ(coluna(geral, "TIPO"), "1,1,2,12");
    EXPECT_EQ(coluna(geral, "CODIGO_PRODUTO"), "101,2050,,");
    EXPECT_EQ(coluna(geral, "CODIGO_NATUREZA_OPERACAO"), "5101,5101,,");
    // Product 101 shows the 7 just written to its item, and product 2050 shows its item's 0. The
    // rule's 12 appears nowhere, which proves that the rate does not come from the rule.
    EXPECT_EQ(coluna(geral, "ALIQUOTA_ICMS"), "7,0,0,0");
    geral.last();
    // The rule's text was stored with a carriage return and line feed; this layout prints only the
    // line feed. The total checked next is built from 17.5 x 150.2 = 2628.5, from 16.9 x 98.75 =
    // 1668.875 rounded to 1668.88, and from the discount of 12.5, compared with a small tolerance
    // because it is a sum of doubles.
    EXPECT_EQ(geral.fieldByName(QStringLiteral("OBSERVACAO_CORPO")).asString(), "ICMS CONFORME\n DECRETO 45.490/00");
    // Items without a unit are valued by their weight.
    EXPECT_NEAR(geral.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), 2628.5 + 1668.88 + 12.5, 1e-9);

    // Items in the order's item order (product 2050 was ordered first), the
    // batches' weight where there are batches, then the other lines; a rule
    // marked for the decree's regime only for a customer under it.
    struct Caso {
        // Each case gives the mark on the rule, the mark on the customer and the expected product
        // codes. "2050,101,,," would be five rows; "2050,101,," is four (two products, discount,
        // observation) and "2050,101," is three, with the observation gone because the rule is
        // marked and the customer is not.
        int regraMarcada, clienteMarcado;
        const char* produtos;
    } casos[] = {{0, 0, "2050,101,,"}, {1, 0, "2050,101,"}, {1, 1, "2050,101,,"}};
    for (const Caso& k : casos) {
        // Combines both marks into one number for the failure message: 0, 10 or 11.
        SCOPED_TRACE(k.regraMarcada * 10 + k.clienteMarcado);
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET regime_ricms_decreto_49113 = %1").arg(k.regraMarcada));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET regime_ricms_decreto_49113 = %1").arg(k.clienteMarcado));
        db::Query& t = abre("Q_Item_Nota_Tolvereda", "SEQ_NOTA", nota1);
        EXPECT_EQ(coluna(t, "CODIGO_PRODUTO"), QString::fromLatin1(k.produtos));
        t.first();
        // The group code was stored as " 07 "; the layout trims it and puts it in brackets.
        EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO_GRUPO")).asString(), "(07)");
        // Weight and total of product 2050 come from its batch: 150.2, and 150.2 x 17.5 = 2628.5.
        EXPECT_EQ(t.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat(), 150.2);
        EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).asFloat(), 2628.5);
        t.next();
        // Product 101 has no batch, so weight and total are NULL rather than 0. Its item weight of
        // 98.75 is not used as a fallback here.
        EXPECT_TRUE(t.fieldByName(QStringLiteral("PESO_LIQUIDO")).isNull());
        EXPECT_TRUE(t.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).isNull());
        // With equal marks in these cases the rule applies and its observation is the last row. In
        // the remaining case the last row is the discount, so there is no such text to check.
        if (k.regraMarcada == k.clienteMarcado) {
            t.last();
            // This layout puts the group code before the observation and keeps the carriage
            // return, unlike the general layout.
            EXPECT_EQ(t.fieldByName(QStringLiteral("OBSERVACAO")).asString(), "(07) ICMS CONFORME\r\n DECRETO 45.490/00");
        }
    }
}

// The order's delivery place (the place number its header saves) prints as
// the invoice's delivery lines.
class LocalEntregaTest : public OrdemLinhasTest {};

// The place is added and tied to the order after the invoice was issued, and it still prints. The
// query therefore reads it through the order when it runs, not from a value stored on the invoice.
TEST_F(LocalEntregaTest, TheOrdersDeliveryPlacePrintsOnItsInvoice)
{
    // The row's id (501) and its place number (7) differ on purpose: the order stores 7, so a join
    // on the id would find nothing and the lines would be missing.
    linha("korva_fin.local_entrega", {{"id_local_entrega", 501}, {"sequencial_local_entrega", 7},
                                      {"razao_social", "FILIAL CENTRO"}, {"endereco", "RUA ENTREGA"}, {"numero", "50"},
                                      {"bairro", "DISTRITO"}, {"cidade", "MIRQUELHO"}, {"cep", "13500-000"}, {"uf", "SP"}});
    exec(QStringLiteral("UPDATE korva_ven.pedido SET sequencial_local_entrega = 7 WHERE sequencial_pedido = %1").arg(pedido1));
    db::Query& geral = abre("Q_Item_Nota_Geral", "SEQUENCIAL_NOTA_SAIDA", nota1);
    QStringList entrega;
    // Types 8 and 9 are the two delivery lines, name with street and district with city. Other
    // lines are skipped so that products and observations do not matter here.
    for (geral.first(); !geral.eof(); geral.next())
        if (geral.fieldByName(QStringLiteral("TIPO")).asInteger() >= 8 && geral.fieldByName(QStringLiteral("TIPO")).asInteger() <= 9)
            entrega << geral.fieldByName(QStringLiteral("OBSERVACAO_CORPO")).asString();
    EXPECT_EQ(entrega, (QStringList{QStringLiteral("Local de Entrega: FILIAL CENTRO Endereco: RUA ENTREGA 50"),
                                    QStringLiteral("Bairro: DISTRITO Cidade: MIRQUELHO Cep: 13500-000 UF: SP")}));
}

// The Suframa lines of the three body variants.
class SuframaTest : public OrdemLinhasTest {};

// Checks how three body queries react to the customer's code and its expiry date. Each expected
// text is built from up to three lines, so a missing, extra or misplaced line shows in the
// comparison.
TEST_F(SuframaTest, SuframaLinesOfTheBodyVariants)
{
    // Switches the check on for every order category, so both the code and the expiry date of the
    // customer come into play.
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET valida_suframa = 1"));
    // The discount's value, 30, is expected in DESCONTO_SUFRAMA. Its percentage, 7, does not
    // appear in any of the expected lines.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", nota1},
                                            {"tipo", "SF"}, {"percentual", 7}, {"valor", 30}});
    // The lines after the products (the SF discount is never a discount line).
    const auto outras = [&](const char* consulta) {
        db::Query& q = abre(consulta, "SEQUENCIAL_NOTA_SAIDA", nota1);
        QStringList v;
        // Skips the products (type 1) and writes each other line as type:discount:text, joined
        // with a bar. A discount line of type 2 would show up here, so its absence for the SF
        // discount is checked too.
        for (q.first(); !q.eof(); q.next())
            if (q.fieldByName(QStringLiteral("TIPO")).asInteger() > 1)
                v << QStringLiteral("%1:%2:%3")
                         .arg(q.fieldByName(QStringLiteral("TIPO")).asString(),
                              q.fieldByName(QStringLiteral("DESCONTO_SUFRAMA")).asString(),
                              q.fieldByName(QStringLiteral("OBSERVACAO_CORPO")).asString());
        return v.join(u'|');
    };
    // Same type and amount as the next text but another wording: the Frig query labels the
    // discount differently from the other two.
    const QString frig = QStringLiteral("10:30:Desconto Referente ICMS Suframa");
    const QString desconto = QStringLiteral("10:30:Desconto de 12% (Art. 84 do anexo I do RICMS)");
    const QString codigo = QStringLiteral("11:0:Cod. Suframa: 200.1");
    const QString observacao = QStringLiteral("12:0:ICMS CONFORME\n DECRETO 45.490/00");
    struct Caso {
        const char* suframa;
        const char* validade;
        // Expected text per query. An empty string means no line beyond the products, and it
        // compares equal to joining an empty list.
        QString frig, teboRuvi, geral;
    } casos[] = {
        {"200.1", "2027-01-31", frig, desconto + u'|' + codigo, desconto + u'|' + codigo + u'|' + observacao},
        // Only the TeboRuvi layout gives the discount to a customer without a code.
        {nullptr, "2027-01-31", {}, desconto, observacao},
        {"200.1", "2026-12-01", {}, {}, observacao},
    };
    for (const Caso& k : casos) {
        // fromLatin1 turns a null pointer into a null string, so the case without a code can be
        // traced like the others.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(k.suframa), QString::fromLatin1(k.validade)).toStdString());
        db::Params p;
        // An invalid QVariant binds SQL NULL, which a value pasted into the statement as quoted
        // text could not express. The casts in the statement then give the parameters their types,
        // since a bare NULL has none.
        p.add(QStringLiteral("s"), db::DataType::String).setValue(k.suframa ? QVariant(k.suframa) : QVariant());
        p.add(QStringLiteral("v"), db::DataType::String).setValue(QString::fromLatin1(k.validade));
        test::asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_fin.cliente SET suframa = :s::varchar, "
                                          "data_validade_suframa = :v::timestamp"),
                           p);
        });
        // Three outcomes meet here. With a valid code all queries print the discount; without a
        // code only the TeboRuvi query does; with an expiry before the run's day none does. The
        // general query prints the rule's observation in all three cases.
        EXPECT_EQ(outras("Q_Item_Nota_Frig"), k.frig);
        EXPECT_EQ(outras("Q_Item_Nota_TeboRuvi"), k.teboRuvi);
        EXPECT_EQ(outras("Q_Item_Nota_Geral"), k.geral);
    }
}

// What the duplicate texts print of the run's titles; the layouts append
// their selection to the text.
class DuplicatasTest : public OrdemLinhasTest {
protected:
    // Opens a duplicate query with a selection added to the end of its text, the way the layouts
    // do. The caller's condition must start with a blank and fit where the text stops, either as a
    // further "and" or as an "order by".
    db::Query& duplicatas(const char* nome, const QString& condicao)
    {
        db::Query& q = consulta(nome);
        q.close();
        // Saves the text only on the first call for a query. By the second call the object already
        // holds text plus condition, and appending to that would pile one selection on top of
        // another.
        if (!desenho.contains(q.objectName()))
            desenho.insert(q.objectName(), q.sqlText());
        q.setSql(desenho.value(q.objectName()) + condicao);
        q.open();
        return q;
    }

    QHash<QString, QString> desenho; // the texts as the list holds them
};

// Walks the duplicate queries through due date, number, value and address, then removes the
// invoice's links to its titles to reach the query for invoices without any. That step comes last
// because the other queries need the links.
TEST_F(DuplicatasTest, DueDateNumberValueAndAddressOfEachText)
{
    // Restricts to invoice 1 and sorts by title number. The aliases nf and tit are those used
    // inside the query texts, so renaming them there breaks this condition.
    const QString daNota1 = QStringLiteral(" and nf.sequencial_nota_saida = %1 order by tit.numero_titulo").arg(nota1);
    // Number and total are read back from the invoice instead of being written as constants, since
    // the run assigns them.
    const QString numero = scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                                      .arg(nota1));
    const QString total = scalar(QStringLiteral("SELECT valor_total FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                                     .arg(nota1));
    // Gives all titles the same original due date, far from their current ones. Two equal dates in
    // a result then mean the original was used; two different ones mean the current.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_vencimento_original = DATE '2027-02-01'"));
    // Changes only the customer of invoice 1. The billing address is a separate pair of columns,
    // so the normal address stays "RUA A 10" and both can be checked.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET endereco_cobranca = 'CAIXA POSTAL', numero_cobranca = '5' "
                        "WHERE codigo_cliente = (SELECT codigo_cliente FROM korva_mat.nota_saida "
                        "WHERE sequencial_nota_saida = %1)").arg(nota1));
    // The Paquimbeira query reads its invoices from the list under key 1, in addition to the
    // condition appended here. Without this row it would return nothing.
    exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, %1)").arg(nota1));

    // The first due date when the collection kind says so.
    struct Caso {
        // "O" selects the original due date. "V" and NULL both give the current one, which is the
        // run's day plus 30 and plus 60 days.
        const char* impressao;
        const char* vencimentos;
    } casos[] = {{"O", "01/02/2027,01/02/2027"}, {"V", "15/01/2027,14/02/2027"}, {nullptr, "15/01/2027,14/02/2027"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.impressao ? k.impressao : "null");
        // The value is written into the statement with its quotes, or as a bare NULL, so that an
        // unset kind is really NULL and not an empty text.
        exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET impressao_vencimento_fat = %1")
                 .arg(k.impressao ? QStringLiteral("'%1'").arg(QString::fromLatin1(k.impressao)) : QStringLiteral("NULL")));
        // The rule on due dates is the same in these three queries, so one loop covers them. Every
        // call rebuilds the text from the saved one.
        for (const char* nome : {"Q_Impressao_Duplicata", "Q_Impressao_Duplicata_MetodoC", "Q_Impressao_Duplicata_Paquimbeira"}) {
            SCOPED_TRACE(nome);
            db::Query& q = duplicatas(nome, daNota1);
            QStringList datas;
            for (q.first(); !q.eof(); q.next())
                datas << q.fieldByName(QStringLiteral("data_vencimento")).asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            EXPECT_EQ(datas.join(u','), QString::fromLatin1(k.vencimentos));
        }
    }

    db::Query& dup = duplicatas("Q_Impressao_Duplicata", daNota1);
    EXPECT_EQ(coluna(dup, "endereco"), "RUA A 10,RUA A 10");
    EXPECT_EQ(coluna(dup, "descricao"), "MIRQUELHO,MIRQUELHO");
    // The marchant's duplicate is the invoice: its number and its total.
    db::Query& marchant = duplicatas("Q_Duplicata_Marchant", daNota1);
    // Both rows show the invoice's number with "-1", although they stand for two titles: there is
    // one row per title, but number and value are the invoice's.
    EXPECT_EQ(coluna(marchant, "numero_titulo"), numero + "-1," + numero + "-1");
    marchant.last();
    EXPECT_EQ(marchant.fieldByName(QStringLiteral("valor")).asFloat(), total.toDouble());
    // The billing address when the customer has one.
    db::Query& paq = duplicatas("Q_Impressao_Duplicata_Paquimbeira", daNota1);
    // This query prefers the billing address set above, while the first duplicate query still
    // printed the normal one for the same customer.
    EXPECT_EQ(coluna(paq, "endereco_cobranca"), "CAIXA POSTAL 5,CAIXA POSTAL 5");
    EXPECT_EQ(paq.fieldByName(QStringLiteral("valor_nota_saida")).asFloat(), total.toDouble());
    EXPECT_EQ(paq.fieldByName(QStringLiteral("valor_duplicata")).asFloat(), 104.4);

    // An invoice without titles: one duplicate per instalment of its order's
    // condition, each due its own days after the issue.
    exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %1").arg(nota1));
    db::Query& sem = duplicatas("Q_DuplicataSemTitulo", QStringLiteral(" order by nf.sequencial_nota_saida"));
    // Two rows from the instalments of 30 and 60 days. The appended text has no filter, and only
    // this invoice shows up because invoice 2 still has its title.
    EXPECT_EQ(coluna(sem, "numero_titulo"), numero + u',' + numero);
    sem.first();
    // First instalment: the issue date plus 30 days.
    EXPECT_EQ(sem.fieldByName(QStringLiteral("data_vencimento")).asDateTime().date(), QDate(2027, 1, 15));
    EXPECT_TRUE(sem.fieldByName(QStringLiteral("data_desconto")).isNull());
}

// The agribusiness items: the tax data of the base product, the retained tax
// of products whose base product retains it, in the base product's unit.
class ItemPedidoTest : public OrdemLinhasTest {};

// Builds a material with a base product and ties both items of invoice 1 to it. The items then
// take tax group, rates and retained tax from that base product rather than from their own rows.
TEST_F(ItemPedidoTest, BaseProductTaxDataRetainedTaxAndObservationLines)
{
    // The descriptions sort the opposite way from the codes: "A QUILO" comes before "CAIXA", but
    // CX before KG. The item order expected below can therefore only come from the description.
    linha("korva_mat.unidade_medida", {{"codigo_unidade_medida", "KG"}, {"descricao", "A QUILO"}});
    linha("korva_mat.unidade_medida", {{"codigo_unidade_medida", "CX"}, {"descricao", "CAIXA"}});
    linha("korva_mat.grupo_material", {{"codigo_grupo_material", 5}, {"nome", "BOVINOS"}});
    linha("korva_mat.material", {{"codigo_material", 1}, {"codigo_unidade_medida", "KG"}, {"codigo_grupo_material", 5}});
    linha("korva_fis.situacao_tributaria", {{"codigo_situacao_tributaria", "010"}, {"substituicao_tributaria", 1}});
    // Rule for group 71, the base product's group. With margin 30, internal rate 18 and rate 12,
    // the substitution tax on 175 is 175 x 1.3 = 227.5, 18% of it is 40.95, and less the 21
    // already charged that leaves 19.95.
    linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", 81},
                                        {"sequencial_grupo_icms", 71},
                                        {"sequencial_categoria_pedido", categoria},
                                        {"destino", "SE"},
                                        {"codigo_situacao_tributaria", "010"},
                                        {"aliquota_icms", 12},
                                        {"margem_lucro", 30},
                                        {"reducao_substituicao", 0},
                                        {"anulacao_proporcional", 0},
                                        {"icms_interno", 18}});
    // The base product of material 1 carries the tax data.
    linha("korva_ven.produto", {{"sequencial_produto", 999},
                                {"codigo_produto", "9"},
                                {"codigo_material", 1},
                                {"quantidade_caixa", 1},
                                {"codigo_unidade_medida", "KG"},
                                {"sequencial_grupo_icms", 71},
                                {"substituicao_pis_cofins", 1},
                                {"substituicao_retencao", 1},
                                {"valor_unitario_retencao", 2},
                                {"aliquota_retencao", 10}});
    // The product's observation ends in a separator, and the query puts the batch after it, giving
    // "SIF 12 - L1".
    exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_material = 1, quantidade_caixa = 1, observacao = 'SIF 12 - ' "
                        "WHERE sequencial_produto = %1").arg(item1));
    // Four units per box and another unit than the base product, so the retained-tax base of this
    // product depends on the conversion method tested below.
    exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_material = 1, quantidade_caixa = 4, codigo_unidade_medida = 'CX' "
                        "WHERE sequencial_produto = %1").arg(item2));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes = 'ENTREGA RAPIDA' WHERE sequencial_nota_saida = %1")
             .arg(nota1));

    db::Query& q = abre("Q_Item_Pedido", "SEQ_NOTA", nota1);
    // Items by their unit's description ("A QUILO" before "CAIXA"), then the
    // invoice's observation and one retained-tax line per product.
    EXPECT_EQ(coluna(q, "CODIGO_PRODUTO"), "2050,101,,,");
    // Both items report group 71 although their own rows still say 70. The lines that are not
    // items carry 0.
    EXPECT_EQ(coluna(q, "SEQUENCIAL_GRUPO_ICMS"), "71,71,0,0,0");
    EXPECT_EQ(coluna(q, "NOME_GRUPO"), "BOVINOS,BOVINOS,0,BOVINOS,BOVINOS");
    q.first();
    EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).asString(), "SIF 12 - L1");
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_ICMS")).asString(), "    ");
    // Here the total is quantity x price, 10 x 17.5 = 175, where the Tolvereda query gives 2628.5
    // for the same item by weight.
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).asFloat(), 175);
    // 175 x 1.3 x 18% - 175 x 12%
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_SUBSTITUICAO")).asFloat(), 19.95);
    // Two steps pass both items and reach the third row, the invoice's own observation.
    q.next();
    q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), "ENTREGA RAPIDA");

    // The retained-tax base: the quantity as it is for one per box, else
    // divided or multiplied by the box by the base product's conversion.
    struct Caso {
        // "E" divides and "M" multiplies. Product 101 has quantity 2 and 4 per box: 2 / 4 = 0.5,
        // times the unit value 2 is a base of 1.00, and 10% of it is 0.10. Multiplied, 2 x 4 = 8
        // gives 16.00 and 1.60. Product 2050 has 1 per box, so its 10 x 2 = 20.00 and 2.00 hold
        // for both methods.
        const char* metodo;
        const char* linha101;
    } casos[] = {{"E", "PRODUTO 101 (TRASEIRO BOVINO)                   B.C.S.T.:      1.00    ICMS ST RETIDO:      0.10"},
                 {"M", "PRODUTO 101 (TRASEIRO BOVINO)                   B.C.S.T.:     16.00    ICMS ST RETIDO:      1.60"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.metodo);
        // The method is set on the base product (999), not on the items, because the conversion is
        // read from there.
        exec(QStringLiteral("UPDATE korva_ven.produto SET metodo_conversao_unidade = '%1' WHERE sequencial_produto = 999")
                 .arg(QString::fromLatin1(k.metodo)));
        db::Query& obs = abre("Q_Obs_Paqui", "SEQ_NOTA", nota1);
        // The order of lines is fixed as well: the note for the base product's PIS/COFINS mark,
        // the invoice's observation, then the products by code. The blanks inside the texts are
        // part of what is compared.
        EXPECT_EQ(coluna(obs, "OBSERVACAO"),
                  QStringLiteral("* Pis e Cofins recolhido antecipado conf. Lei 10.147/00,ENTREGA RAPIDA,") +
                      QString::fromLatin1(k.linha101) +
                      QStringLiteral(",PRODUTO 2050 (DIANTEIRO BOVINO)                  B.C.S.T.:     20.00    ICMS ST RETIDO:      2.00"));
    }

    // An invoice naming a rural property takes the rule of the property's state.
    linha("korva_mat.estado", {{"uf", "MG"}, {"codigo_regiao_uf", "SU"}});
    // The property lies in a state of region SU, for which neither rule has a destination. The
    // invoice is then left without a matching rule even though its customer's state has one.
    linha("korva_agr.propriedade_rural", {{"id_propriedade_rural", 1}, {"uf", "MG"}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 1 WHERE sequencial_nota_saida = %1")
             .arg(nota1));
    // Reopens the object that q refers to, so q now shows these rows too.
    db::Query& fazenda = abre("Q_Item_Pedido", "SEQ_NOTA", nota1);
    // The items' rates are NULL, not 0, when no rule matches; the items themselves are still
    // listed. The other lines keep their fixed 0.
    EXPECT_EQ(coluna(fazenda, "ALIQUOTA_ICMS"), ",,0,0,0");
    EXPECT_EQ(coluna(fazenda, "CODIGO_SITUACAO_TRIBUTARIA"), ",,,,");
}

// The write-backs after printing: the invoice, its order, the sequence, the
// entity's account and the titles, which take the form number followed by the
// old number from its "-" on (the whole old number when it has none).
// The items' fiscal classification (an outer join: a product may have none)
// and IPI: the classification's rate in the plain item query and the base
// product's in the agribusiness one, the item's own rate and value elsewhere.
class ClassificacaoTest : public OrdemLinhasTest {};

// Uses different rates at each source, 5 on the classification and 4 on the item, so the value a
// query returns tells where it was read.
TEST_F(ClassificacaoTest, ItemQueriesReadTheClassificationAndTheIpi)
{
    linha("korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", 3},
                                             {"codigo_classificacao", "A"},
                                             {"codigo_ncm", "0201.30.00"},
                                             {"aliquota_ipi", 5}});
    // Only product 2050 is classified. Product 101 must still be listed, with empty codes, which
    // would fail if the classification were joined with an inner join.
    exec(QStringLiteral("UPDATE korva_ven.produto SET id_classificacao_fiscal = 3 WHERE codigo_produto = '2050'"));
    exec(QStringLiteral("UPDATE korva_mat.item_saida_produto SET aliquota_ipi = 4, valor_ipi = 7.51 "
                        "WHERE sequencial_produto = %1")
             .arg(item1));
    struct Caso {
        // One row per query with its parameter name, the columns to compare and the values
        // expected for product 2050. Product 101 is expected to give empty codes and 0 throughout.
        const char* consulta;
        const char* parametro;
        const char* ncm;             // columns holding the NCM code
        const char* classificacao;   // column of the letter code, if any
        double aliquotaIpi, valorIpi; // of product 2050; -1: no such column
    } casos[] = {
        {"Q_Item_Nota", "SEQUENCIAL_NOTA_SAIDA", "NBM,CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", 5, 7.51},
        {"Q_Item_Nota_MetodoC", "SEQUENCIAL_NOTA_SAIDA", "NBM,CODIGO_NCM,CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO",
         4, 7.51},
        {"Q_Item_Nota_Frig", "SEQUENCIAL_NOTA_SAIDA", "CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", 4, 7.51},
        {"Q_Item_Nota_TeboRuvi", "SEQUENCIAL_NOTA_SAIDA", "CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", 4, 7.51},
        {"Q_Item_Nota_Geral", "SEQUENCIAL_NOTA_SAIDA", "CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", 4, 7.51},
        {"Q_Item_Nota_Tolvereda", "SEQ_NOTA", "CLASSIFICACAO_FISCAL", nullptr, 4, 7.51},
        {"Q_Item_Pedido", "SEQ_NOTA", "CLASSIFICACAO_FISCAL", nullptr, 5, -1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.consulta);
        db::Query& q = abre(k.consulta, k.parametro, nota1);
        int vistos = 0;
        for (q.first(); !q.eof(); q.next()) {
            // Discount and observation lines have no product code, or not one of these, and are
            // passed over.
            const QString codigo = q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
            if (codigo != QLatin1String("2050") && codigo != QLatin1String("101"))
                continue;
            SCOPED_TRACE(codigo.toStdString());
            ++vistos;
            const bool classificado = codigo == QLatin1String("2050");
            for (const QString& c : QString::fromLatin1(k.ncm).split(u','))
                EXPECT_EQ(q.fieldByName(c).asString(), classificado ? QStringLiteral("0201.30.00") : QString())
                    << c.toStdString();
            if (k.classificacao) {
                EXPECT_EQ(q.fieldByName(QString::fromLatin1(k.classificacao)).asString(),
                          classificado ? QStringLiteral("A") : QString());
            }
            EXPECT_EQ(q.fieldByName(QStringLiteral("ALIQUOTA_IPI")).asFloat(), classificado ? k.aliquotaIpi : 0);
            // The agribusiness query has no column for the IPI value, and fieldByName is called
            // only for queries that do.
            if (k.valorIpi >= 0) {
                EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_IPI")).asFloat(), classificado ? k.valorIpi : 0);
            }
        }
        // Makes sure both products were really seen. Without it a query returning no product rows
        // would pass, as the checks sit inside the loop.
        EXPECT_EQ(vistos, 2);
        q.close();
    }
}

class AtualizacaoBase : public DadosImpressaoBase {
protected:
    // Describes one title and how it is linked to order 1. With neither flag set it belongs to
    // invoice 1; if both are set, semNota wins and no invoice is stored.
    struct Titulo {
        const char* numero;
        int adiantamento;
        bool outraNota; // linked to the order but to the other invoice
        bool semNota;   // linked to the order only
    };

    // Replaces order 1's links with these titles; their keys are kTitulo + 1, 2, ...
    static constexpr int kTitulo = 90000;
    // The parameter hides the fixture's form of the same name inside this method. Titles are
    // numbered from 1 in the order given, and numero() takes that same position.
    void titulos(std::initializer_list<Titulo> lista)
    {
        // Removes the links only. The run's own titles stay in their table but no longer belong to
        // order 1, so an update that finds titles through the links leaves them alone.
        exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = %1")
                 .arg(pedido1));
        int n = 0;
        for (const Titulo& t : lista) {
            ++n;
            linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", kTitulo + n}, {"numero_titulo", t.numero}, {"valor", 10}});
            // An empty QVariant stores NULL as the invoice, which makes the title one that is
            // known only through the order.
            linha("korva_fin.relacionamento_titulo_receber",
                  {{"id_relacionamento_titulo_receber", kTitulo + n},
                   {"sequencial_titulo_receber", kTitulo + n},
                   {"sequencial_pedido", pedido1},
                   {"sequencial_nota_saida", t.semNota ? QVariant() : QVariant(t.outraNota ? nota2 : nota1)},
                   {"titulo_adiantamento", t.adiantamento}});
        }
    }

    QString numero(int titulo)
    {
        return scalar(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                          .arg(kTitulo + titulo));
    }

    QString nota(double chave)
    {
        // Condenses the four columns a print changes into one text to compare before and after.
        // concat_ws leaves NULL values out along with their separator, so a column without a value
        // shortens the text.
        return scalar(QStringLiteral("SELECT concat_ws('/', situacao, serie, especie, nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    // Runs a write-back with its parameters. Strings are bound as text and everything else as a
    // number, so an integer such as 42 also goes in as a float.
    void executa(const char* nome, const std::vector<std::pair<const char*, QVariant>>& parametros)
    {
        db::Query& q = consulta(nome);
        q.close();
        for (const auto& [p, v] : parametros) {
            if (v.typeId() == QMetaType::QString)
                q.paramByName(QString::fromLatin1(p)).setAsString(v.toString());
            else
                q.paramByName(QString::fromLatin1(p)).setAsFloat(v.toDouble());
        }
        // The update runs inside a transaction the caller opens and commits; the results read
        // afterwards are committed ones. If execSQL throws, the commit is not reached.
        session().startTransaction();
        q.execSQL();
        session().commit();
    }
};

class AtualizaNotaCTest : public AtualizacaoBase {};

TEST_F(AtualizaNotaCTest, MarksTheInvoiceWithItsSeriesAndRenumbersEveryTitleOfIt)
{
    // One title for each way of being linked or numbered: two with a suffix after "-", one of them
    // known only through the order, an advance without "-", a plain number, and one of the other
    // invoice that must stay as it is.
    titulos({{"9000-1", 0, false, false},
             {"9000-2", 0, false, true},
             {"ADT7", 1, false, false},
             {"9000", 0, false, false},
             {"8000-1", 0, true, false}});
    linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 41}});
    // One account entry per invoice, so the update can be seen to reach the first and spare the
    // second.
    linha("korva_ven.conta_corrente_entidade", {{"id_conta_corrente_entidade", 1}, {"sequencial_nota_saida", nota1},
                                                {"documento", "7"}});
    linha("korva_ven.conta_corrente_entidade", {{"id_conta_corrente_entidade", 2}, {"sequencial_nota_saida", nota2},
                                                {"documento", "8"}});
    const QString antes1 = nota(nota1), antes2 = nota(nota2);
    const QString situacao = scalar(
        QStringLiteral("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(nota1));
    // The number as read before printing. The write-back takes it together with the status and
    // only acts while the invoice still holds both.
    const double lida = scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE "
                                              "sequencial_nota_saida = %1")
                                   .arg(nota1))
                            .toDouble();
    const auto marca = [&](const QString& situacaoLida, double notaLida) {
        executa("Q_Atualiza_NotaC", {{"serie", QStringLiteral("U")},
                                     {"especie", QStringLiteral("NF")},
                                     {"nota", 42},
                                     {"sequencial_nota_saida", nota1},
                                     {"sequencial_pedido", pedido1},
                                     {"empresa", 1},
                                     {"situacao_lida", situacaoLida},
                                     {"nota_lida", notaLida}});
    };
    // Read before another print numbered it: nothing is written.
    marca(situacao, lida + 1000);
    // The number passed was 1000 too high, so the condition failed. Invoice, titles and sequence
    // are checked because a partial update would leave them out of step with each other.
    EXPECT_EQ(nota(nota1), antes1);
    EXPECT_EQ(numero(1), QStringLiteral("9000-1"));
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "41");

    marca(situacao, lida);

    // The invoice now has status I, the given series and kind, and form number 42.
    EXPECT_EQ(nota(nota1), "I/U/NF/42");
    EXPECT_EQ(nota(nota2), antes2);
    // Advance titles too; a title of the other invoice keeps its number.
    const char* const esperados[] = {"42-1", "42-2", "42ADT7", "429000", "8000-1"};
    // "9000-1" keeps what starts at its "-" and becomes "42-1". "ADT7" and "9000" have no "-", so
    // they are kept whole behind the new number: "42ADT7" and "429000". The title without an
    // invoice is renumbered as well, through its order.
    for (int t = 1; t <= 5; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(numero(t), QString::fromLatin1(esperados[t - 1]));
    }
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "42");
    EXPECT_EQ(scalar("SELECT string_agg(documento, ',' ORDER BY id_conta_corrente_entidade) "
                     "FROM korva_ven.conta_corrente_entidade"),
              "42,8");
    // The print date is the server date set in SetUp, not the machine's clock. The count of 1
    // shows that order 2 was not marked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws(',', (SELECT to_char(data_impressao_nota, 'YYYY-MM-DD HH24:MI') "
                                    "FROM korva_ven.pedido WHERE sequencial_pedido = %1), (SELECT count(*) FROM "
                                    "korva_ven.pedido WHERE data_impressao_nota IS NOT NULL))")
                         .arg(pedido1)),
              "2026-12-16 10:00,1");

    // The titles now carry the invoice's number: the invoice's title list finds
    // those whose number is it and a two-character suffix.
    db::Query& q = consulta("Q_TituloNota");
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota1);
    q.open();
    QStringList achados;
    for (q.first(); !q.eof(); q.next())
        achados << q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
    // Of the titles now starting with 42, "42ADT7" and "429000" have four characters after the
    // number and are left out. In the first test this query found nothing, because the titles
    // still carried the order's number.
    EXPECT_EQ(achados.join(u','), "42-1,42-2");
    q.first();
    EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_TITULOS")).asInteger(), 2);
    // The sum of both titles, 10 each, repeated on the row of each title.
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 20);
}

class AtualizaTituloTest : public AtualizacaoBase {};

// The counterpart to the full write-back: it takes no series, status or number read before, and
// must leave the invoice and the order untouched.
TEST_F(AtualizaTituloTest, RenumbersOnlyTheTitles)
{
    // "9000-12" checks that a longer suffix survives whole, and "ADT-7" that the text before the
    // "-" is dropped even when it is not a number.
    titulos({{"9000-1", 0, false, false},
             {"9000-12", 0, false, false},
             {"9000", 0, false, true},
             {"ADT-7", 1, false, false},
             {"8000-1", 0, true, false}});
    const QString antes1 = nota(nota1);

    executa("Q_Atualiza_Titulo", {{"nota", 77}, {"sequencial_pedido", pedido1}, {"sequencial_nota_saida", nota1}});

    // "ADT-7" becomes "77-7", whereas an advance without "-" would be kept whole behind the
    // number. The last title belongs to the other invoice and does not change.
    const char* const esperados[] = {"77-1", "77-12", "779000", "77-7", "8000-1"};
    for (int t = 1; t <= 5; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(numero(t), QString::fromLatin1(esperados[t - 1]));
    }
    EXPECT_EQ(nota(nota1), antes1);
    // No order gets a print date from this query, unlike the full write-back.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "0");
    // executa() commits what it starts, so an open transaction here would mean that the query had
    // begun another one.
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
