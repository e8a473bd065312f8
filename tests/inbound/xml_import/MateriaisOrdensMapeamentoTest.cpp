// The current mapping screen's material band and purchase orders as the user
// fills them: materials typed or picked in the grid with their units, factor,
// stock quantity, direct application and stock location; the searches of the
// band; the purchase orders added and deleted with the cost rows they give;
// and the referenced documents the save writes.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/TestDatabase.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemModel>
#include <QDialog>

#include <functional>
#include <libpq-fe.h>

namespace korva::importacao_xml_teste {
namespace {

// Drives the mapping screen through its grid, buttons and memory tables and compares what its
// fields then hold with values worked out from a seeded database. A test builds an XML document,
// opens the screen on it with mapeia or mapeiaCTe, gives date and category with preenche, acts
// through digita, adicionaOrdem or escolheMaterial, and reads back with texto, distribuicao and
// erros. The handler of a modal dialog has to be queued before the key or button that opens it,
// because the press returns only after the dialog closes. The seeded rows are shared by the tests,
// so a changed number there changes expectations in several of them.
class MateriaisOrdensTest : public ImportacaoXmlTest {
protected:
    // The base set-up runs for each test, but the rows below go in once per process. Most of the
    // inserts have no conflict clause, so running them a second time against the same database
    // would fail on keys already taken.
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        if (s_materiais)
            return;
        // Set before the insert, so a batch that fails is not tried again by the tests that
        // follow; they then run without these rows, and the first failure reported is the one to
        // look at.
        s_materiais = true;
        // The rows are chosen as cases. Material 4702 has a location of company 4709 but stock in
        // 4703 and 4705 of company 301; 4704 has situacao 'B'; 4705 is kept in PC yet converts
        // only from KG; 4706 has the other company's location and no stock row. Order 4709 carries
        // a data_baixa, so it must not be offered. Items 47023 and 47041 have no purchase request,
        // and only 47041 has its own cost rows.
        exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, utiliza_quantidade_caixa, realizar_apontamento_ret_rem, relacionar_documentos,"
             " obrigatorio_ordem_compra) VALUES (4701, 'Compra de materiais', 0, 0, 1, 1, 1, 1),"
             " (4702, 'Frete sem documentos', 0, 0, 0, 0, 0, 0);"
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade'),"
             " ('KG', 'Quilo'), ('CX', 'Caixa'), ('PC', 'Peça') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (4709, 'Outra empresa')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
             " (4701, 301, 'Central', 1), (4703, 301, 'Oficina', 1), (4705, 301, 'Pátio', 1), (4709, 4709, 'Alheio', 1);"
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta,"
             " codigo_almoxarifado) VALUES (4701, 'Parafuso', 'PC', 'D', 0, 4701), (4702, 'Arruela', 'CX', 'D', 0, 4709),"
             " (4703, 'Porca', 'PC', 'D', 0, 4701), (4704, 'Rebite', 'PC', 'B', 0, 4701), (4705, 'Chapa', 'PC', 'D', 0, 4701),"
             " (4706, 'Tinta', 'UN', 'D', 0, 4709);"
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
             " (4701, 'PC', 1), (4701, 'UN', 2.5), (4702, 'CX', 0.3333), (4703, 'PC', 1), (4703, 'KG', 4),"
             " (4704, 'PC', 1), (4705, 'KG', 8), (4706, 'UN', 1);"
             "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material) VALUES"
             " (301, 4705, 4702), (301, 4703, 4702), (301, 4701, 4701), (301, 4705, 4701);"
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES (4701, 'Conta A', 1),"
             " (4702, 'Conta B', 1), (4703, 'Conta C', 1);"
             // The same accounts in the company's chart, which the distribution's account check reads.
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
             " (4701, 301, 4701, 'Conta A'), (4702, 301, 4702, 'Conta B'), (4703, 301, 4703, 'Conta C');"
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4701, 'Obra', 1);"
             // Open orders of the supplier: 4701 and 4704 direct; 4709 written off.
             "INSERT INTO korva_mat.processo_compra VALUES (2026, 4702), (2026, 4703);"
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
             " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta,"
             " ano_processo, numero_processo, forma_pagamento, data_baixa) VALUES"
             " (2026, 4701, 'OC-4701', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 500, 1, 'S', 1, NULL, NULL, '30 dias', NULL),"
             " (2026, 4702, 'OC-4702', 301, 3001, DATE '2026-12-02', DATE '2026-12-20', 450, 1, 'S', 0, 2026, 4702, '28 dias', NULL),"
             " (2026, 4703, 'OC-4703', 301, 3001, DATE '2026-12-03', DATE '2026-12-20', 300, 1, 'S', 0, 2026, 4703, NULL, NULL),"
             " (2026, 4704, 'OC-4704', 301, 3001, DATE '2026-12-04', DATE '2026-12-20', 100, 1, 'S', 1, NULL, NULL, NULL, NULL),"
             " (2026, 4709, 'OC-4709', 301, 3001, DATE '2026-12-05', DATE '2026-12-20', 100, 1, 'S', 0, NULL, NULL, NULL,"
             "  DATE '2026-12-06');"
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
             " quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) VALUES"
             " (47011, 2026, 4701, 4701, 10, 0, 30, 300, 1, 'A'), (47012, 2026, 4701, 4703, 10, 0, 20, 200, 1, 'E'),"
             " (47021, 2026, 4702, 4701, 10, 0, 30, 300, 1, NULL), (47022, 2026, 4702, 4701, 10, 0, 10, 100, 1, NULL),"
             " (47023, 2026, 4702, 4703, 5, 0, 10, 50, 1, NULL),"
             " (47031, 2026, 4703, 4706, 1, 0, 100, 100, 1, NULL), (47032, 2026, 4703, 4706, 1, 0, 100, 100, 1, NULL),"
             " (47033, 2026, 4703, 4706, 1, 0, 100, 100, 1, NULL), (47041, 2026, 4704, 4701, 1, 0, 100, 100, 1, 'A'),"
             " (47091, 2026, 4709, 4701, 1, 0, 100, 100, 1, NULL);"
             "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, ano_processo,"
             " numero_processo, codigo_material, tipo, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo) VALUES"
             " (47021, 47021, 2026, 4702, 4701, 2, 4705, 4701, 4701), (47022, 47022, 2026, 4702, 4701, 1, NULL, 4702, NULL),"
             " (47031, 47031, 2026, 4703, 4706, 2, NULL, 4701, NULL), (47032, 47032, 2026, 4703, 4706, 2, NULL, 4702, NULL),"
             " (47033, 47033, 2026, 4703, 4706, 2, NULL, 4703, NULL);"
             "INSERT INTO korva_mat.item_compra_custo VALUES (47041, 47041, 4703, NULL, 60), (47042, 47041, 4701, NULL, 40);"
             // A storage shipment of material 4701 to the supplier's entity.
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES"
             " (4701, 'Remessa para armazém', 1), (4702, 'Venda', 0);"
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (4701, 3001, 'Fornecedor cliente');"
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES"
             " (4701, 'PR-4701', 'Parafuso', 4701);"
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao, nota_saida, codigo_cliente,"
             " sequencial_categoria_pedido, data_saida) VALUES (4701, 301, 'I', 94701, 4701, 4701, DATE '2026-12-01'),"
             " (4702, 301, 'I', 94702, 4701, 4702, DATE '2026-12-02'), (4703, 301, 'C', 94703, 4701, 4701, DATE '2026-12-03');"
             "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)"
             " VALUES (4701, 4701, 4701), (4702, 4702, 4701), (4703, 4703, 4701);"_s);
    }

    // The items of the NF-e: code, unit, quantity and value.
    static DocumentoFiscalXml nfeItens(int numero, std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> itens)
    {
        DocumentoFiscalXml d = nfe(numero);
        for (const auto& [codigo, unidade, qtde, valor] : itens) {
            // The value given is the item's total; the product's own defaults for unit and
            // quantity are then replaced by those of the tuple, so 10.0000 of unit UN reaches the
            // screen exactly as written in the XML.
            DocumentoFiscalXml::Grupo i = produto(d, codigo, "5102", valor);
            i.com(u"prod/uCom"_s, QLatin1String(unidade)).com(u"prod/qCom"_s, QLatin1String(qtde));
        }
        return d;
    }

    // A purchase order added with the box's button, chosen by year/number;
    // what the search offered.
    static QStringList adicionaOrdem(Tela& t, ScriptedDialogs& dialogs, const QString& ordem)
    {
        // Filled by reference while the modal runs, that is, inside the pressButton call below. It
        // holds the first column of each row offered, in the order of the query, so callers can
        // check both the filter and the sorting.
        QStringList oferecidas;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                oferecidas << q.fields().at(0)->valueAt(r).toString();
            // Accepting takes the row on which the query stands, so locate is what makes the
            // choice. The loop before it reads with valueAt and does not move the query. An order
            // that is not offered fails here with its number in the message.
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), ordem)) << ordem.toStdString();
            return int(QDialog::Accepted);
        });
        // The press blocks until the handler above has answered; verify then confirms that the
        // dialog really opened, which an empty list of offered orders alone would not tell.
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_add_ordem));
        dialogs.verify();
        return oferecidas;
    }

    // The material search of a row's button: what it offered (first two
    // columns), the code chosen (empty cancels).
    static QList<QStringList> escolheMaterial(Tela& t, ScriptedDialogs& dialogs, int linha, const QString& codigo)
    {
        // Two columns are kept because the second one tells where a row comes from: with orders
        // listed it holds the year/number of the order, as AsOrdensDeCompraEOsCustosQueDao checks.
        QList<QStringList> vistos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << QStringList{q.fields().at(0)->valueAt(r).toString(), q.fields().at(1)->valueAt(r).toString()};
            // The rows are collected before this test, so a cancelled search still returns what it
            // offered.
            if (codigo.isEmpty())
                return int(QDialog::Rejected);
            // The material code is located as a number, unlike the year/number of adicionaOrdem,
            // which is located as text.
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), codigo.toDouble()));
            return int(QDialog::Accepted);
        });
        // The button belongs to one grid row, so the row is chosen by asking for the button of
        // that row and not by moving the grid's cursor first.
        EXPECT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"ProdutoPara"_s, linha)));
        dialogs.verify();
        return vistos;
    }

    static QString texto(Tela& t, int linha, const char* nome)
    {
        // Gives one comparable text for fields of different types. Strings come back as they are,
        // so an unset one reads as an empty text; a null number reads "nulo", which keeps it apart
        // from "0.000"; other numbers get three decimals. A code such as 4705 therefore reads
        // "4705.000" from a numeric field but "4701" from ProdutoPara, which is a string.
        db::Field& f = campo(t, linha, nome);
        if (f.dataType() == db::DataType::String)
            return f.asString();
        if (f.isNull())
            return u"nulo"_s;
        return f.dataType() == db::DataType::String ? f.asString() : QString::number(f.asFloat(), 'f', 3);
    }

    // The distribution rows: material, account and value.
    static QStringList distribuicao(Tela& t)
    {
        QStringList r;
        db::MemTable& d = *t.RxMDistribuicaoCusto;
        // Record numbers start at 1. The loop moves the table's own cursor and leaves it on the
        // last row, so a test that depends on the current distribution row must position it again
        // after this call.
        for (int i = 1; i <= d.recordCount(); ++i) {
            d.setRecNo(i);
            // Account and value are formatted apart: 4701 prints without decimals and 742.5 prints
            // as 742.50, giving rows like "4701 4701 742.50". The order of the rows is that of the
            // table, and the tests compare it too.
            r << u"%1 %2 %3"_s.arg(d.fieldByName(u"ProdutoPara"_s).asString())
                     .arg(d.fieldByName(u"CodigoContaContabil"_s).asFloat())
                     .arg(d.fieldByName(u"Valor"_s).asFloat(), 0, 'f', 2);
        }
        return r;
    }

    // Static because the test framework builds a new fixture object for each test. An ordinary
    // member would be false again in each SetUp and the inserts would be repeated.
    static inline bool s_materiais = false;
};

// The same message answers a material that exists but has situacao 'B' (4704) and a text that is
// no code at all ("abc").
const QString kErroMaterial = u"Material não existe ou está bloqueado!"_s;

// Codes typed into the grid: the units, factor and quantities they derive,
// the location without purchase orders, and the codes refused.
TEST_F(MateriaisOrdensTest, OMaterialDigitadoNaGrade)
{
    // One row per case of the table below, in the same order. The quantities differ so that factor
    // times quantity can be told from the plain quantity: 10 x 2.5 gives 25, 2 x 4 gives 8, and
    // the last row's 10 x 1 stays 10 until its factor is typed over.
    DocumentoFiscalXml d = nfeItens(4711, {{"M-1", "UN", "10.0000", "100.00"}, {"M-2", "UN", "3.0000", "30.00"},
                                           {"M-3", "kg", "2.0000", "20.00"}, {"M-4", "UN", "1.0000", "10.00"},
                                           {"M-5", "UN", "1.0000", "10.00"}, {"M-6", "UN", "1.0000", "10.00"},
                                           {"M-7", "UN", "10.0000", "10.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4701"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 7);
        EXPECT_EQ(erros(), QStringList{});
        // An empty erro means the code is accepted. The two refusals leave different rows: an
        // unknown or blocked material empties the code as well, while a refused unit keeps the
        // code and the stock unit PC and leaves factor, converted quantity and location null.
        const struct {
            int linha;
            const char* codigo;
            QString erro;
            QString produto, unidade, estoque, fator, convertida, almoxarifado;
        } casos[] = {
            // The XML unit converted: its factor.
            {0, "4701", {}, u"4701"_s, u"UN"_s, u"PC"_s, u"2.500"_s, u"25.000"_s, u"4701.000"_s},
            // Not converted: the material's own unit; 3 x 0.3333 rounds to 1.000; the
            // own location is another company's: the lowest of the company's holding it.
            {1, "4702", {}, u"4702"_s, u"CX"_s, u"CX"_s, u"0.333"_s, u"1.000"_s, u"4703.000"_s},
            // kg of the XML meets KG.
            {2, "4703", {}, u"4703"_s, u"KG"_s, u"PC"_s, u"4.000"_s, u"8.000"_s, u"4701.000"_s},
            {3, "4704", kErroMaterial, u""_s, u""_s, u""_s, u"nulo"_s, u"nulo"_s, u"nulo"_s},
            // Its own unit PC is none of its conversions: the unit refused.
            {4, "4705", u"Unidade de Medida não cadastrada para este material!"_s, u"4705"_s, u""_s, u"PC"_s, u"nulo"_s,
             u"nulo"_s, u"nulo"_s},
            {5, "abc", kErroMaterial, u""_s, u""_s, u""_s, u"nulo"_s, u"nulo"_s, u"nulo"_s},
            // No stock row in the company: its own location stays.
            {6, "4706", {}, u"4706"_s, u"UN"_s, u"UN"_s, u"1.000"_s, u"10.000"_s, u"4709.000"_s},
        };
        // The rows are typed one after the other on the same screen. Each check of erros expects
        // only the message of its own case, so a message is read once and does not come back for
        // the next row.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            digita(t, c.linha, "ProdutoPara", QLatin1String(c.codigo));
            EXPECT_EQ(erros(), c.erro.isEmpty() ? QStringList{} : QStringList{c.erro});
            EXPECT_EQ(texto(t, c.linha, "ProdutoPara"), c.produto);
            EXPECT_EQ(texto(t, c.linha, "UnidadeMaterial"), c.unidade);
            EXPECT_EQ(texto(t, c.linha, "UnidadeEstoque"), c.estoque);
            EXPECT_EQ(texto(t, c.linha, "FatorConversao").left(5), c.fator.left(5));
            EXPECT_EQ(texto(t, c.linha, "QuantidadeConvertida"), c.convertida);
            EXPECT_EQ(texto(t, c.linha, "CodigoAlmoxarifado"), c.almoxarifado);
            // Only a row that got a unit has its quantities derived. The purchase quantity is then
            // the quantity of the XML, unconverted, and without any order listed the material is
            // not applied directly.
            if (!c.unidade.isEmpty()) {
                EXPECT_EQ(texto(t, c.linha, "QuantidadeCompra"), texto(t, c.linha, "ProdutoQtde"));
                EXPECT_EQ(texto(t, c.linha, "AplicacaoDireta"), u"0.000"_s);
            }
        }
        EXPECT_EQ(campo(t, 0, "DescricaoProdutoPara").asString(), u"Parafuso"_s);

        // The factor typed: the quantities follow; cleared, they stay.
        digita(t, 6, "FatorConversao", u"2,5"_s);
        // The factor is typed with a decimal comma. Row 6 has quantity 10, so 2,5 gives 25.000; an
        // emptied factor must not turn that into zero or null.
        EXPECT_EQ(texto(t, 6, "QuantidadeConvertida"), u"25.000"_s);
        digita(t, 6, "FatorConversao", u""_s);
        EXPECT_EQ(texto(t, 6, "QuantidadeConvertida"), u"25.000"_s);
        EXPECT_EQ(texto(t, 6, "QuantidadeCompra"), u"10.000"_s);
        EXPECT_EQ(erros(), QStringList{});

        // The refused unit left its material: cleared by hand.
        digita(t, 4, "ProdutoPara", u""_s);
        // A code typed over a mapped row re-derives every mapped row with the
        // XML unit as stored: kg no longer meets KG, the factor of KG stays.
        digita(t, 0, "ProdutoPara", u"4706"_s);
        // No message is expected because row 4 was emptied first. Material 4705 would have been
        // derived again together with the other mapped rows, and its unit PC is still none of its
        // conversions.
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_EQ(texto(t, 0, "UnidadeMaterial"), u"UN"_s);
        // Row 2 shows the effect of the second pass: its unit goes from KG to the material's own
        // PC while its factor remains 4.000, so unit and factor no longer come from the same
        // conversion row. Row 6, whose factor had been emptied, gets the 1 of its conversion back.
        EXPECT_EQ(texto(t, 2, "UnidadeMaterial"), u"PC"_s);
        EXPECT_EQ(texto(t, 2, "FatorConversao"), u"4.000"_s);
        EXPECT_EQ(texto(t, 6, "FatorConversao"), u"1.000"_s);
    });
}

// The band's search buttons and F3: the rows each search offers, a cancel
// that changes nothing, and the returned shipment's check.
TEST_F(MateriaisOrdensTest, AsPesquisasDaBandaDoMaterial)
{
    DocumentoFiscalXml d = nfeItens(4712, {{"M-1", "UN", "10.0000", "100.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4701"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // Cancelled: the row as it was.
        escolheMaterial(t, dialogs, 0, {});
        // After a cancel the code must still be empty, which also shows that opening the search
        // writes nothing to the row before an answer is given.
        EXPECT_EQ(texto(t, 0, "ProdutoPara"), u""_s);
        // Without orders every usable material, by code.
        const QList<QStringList> vistos = escolheMaterial(t, dialogs, 0, u"4701"_s);
        QStringList codigos;
        for (const QStringList& v : vistos)
            codigos << v[0];
        // Checked by presence and not as a full list, because the search without orders offers
        // materials beyond those this test names. 4704 is left out for the same situacao 'B' that
        // makes the typed code refused.
        EXPECT_TRUE(codigos.contains(u"4701"_s));
        EXPECT_FALSE(codigos.contains(u"4704"_s));
        EXPECT_EQ(texto(t, 0, "ProdutoPara"), u"4701"_s);
        EXPECT_EQ(texto(t, 0, "UnidadeMaterial"), u"UN"_s);
        EXPECT_EQ(erros(), QStringList{});

        // All cases act on row 0, which by now holds material 4701, and run in this order on one
        // screen. The locations are those of its stock rows in company 301 and the units are its
        // conversions. Of the three shipments only 94701 qualifies: 94702 has a category that is
        // not a storage shipment and 94703 has situacao 'C'. An empty escolhido marks a column
        // where F3 has no search.
        const struct {
            const char* coluna;
            QStringList oferecidos;
            QString escolhido, esperado;
        } casos[] = {
            {"CodigoAlmoxarifado", {u"4701"_s, u"4705"_s}, u"4705"_s, u"4705.000"_s},
            {"UnidadeMaterial", {u"PC"_s, u"UN"_s}, u"PC"_s, u"PC"_s},
            {"NotaRemessa", {u"94701"_s}, u"94701"_s, u"94701.000"_s},
            {"QtdeCxPc", {}, {}, u"nulo"_s},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.coluna);
            // The grid index is looked up by field name, so the test keeps working when columns
            // are moved. F3 acts on the current cell, which is why the column has to be visible
            // and the grid focused before the key is sent.
            const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(c.coluna));
            ASSERT_FALSE(t.grdItens->isColumnHidden(coluna));
            t.grdItens->setFocus();
            t.grdItens->setCurrentIndex(t.grdItens->model()->index(0, coluna));
            QStringList vistos;
            // For QtdeCxPc no handler is queued and F3 is pressed only once, further down. The
            // list seen stays empty and the field stays null, which is what the case expects.
            if (!c.escolhido.isEmpty()) {
                // Cancelled first, then chosen.
                dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
                test::UiDriver::press(Qt::Key_F3, t.grdItens);
                dialogs.verify();
                // The list is collected in this second opening only, so the cancelled one does not
                // put the rows in twice.
                dialogs.expectModal([&](QWidget*) {
                    db::Query& q = *F_PesquisaGlobal5->Query;
                    for (int r = 0; r < q.recordCount(); ++r)
                        vistos << q.fields().at(0)->valueAt(r).toString();
                    EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), c.escolhido));
                    return int(QDialog::Accepted);
                });
            }
            test::UiDriver::press(Qt::Key_F3, t.grdItens);
            dialogs.verify();
            // A picked value can leave the row in edit. Posting it closes the edit before the
            // field is read and before the next case moves to another column.
            if (t.RxMemoryData->state() != db::DatasetState::Browse)
                t.RxMemoryData->post();
            EXPECT_EQ(vistos, c.oferecidos);
            EXPECT_EQ(texto(t, 0, c.coluna), c.esperado);
        }
        // Both values follow from picks made in the loop: the shipment number 94701 brought its
        // internal sequence 4701, and the change of unit from UN to PC brought the factor from 2.5
        // to 1.
        EXPECT_EQ(texto(t, 0, "SequencialNotaSaida"), u"4701.000"_s);
        EXPECT_EQ(texto(t, 0, "FatorConversao"), u"1.000"_s);
        // A sale, a cancelled shipment, an unknown number: refused; emptied: cleared.
        for (const QString& n : {u"94702"_s, u"94703"_s, u"1"_s}) {
            digita(t, 0, "NotaRemessa", n);
            EXPECT_EQ(erros(), QStringList{u"Nota Remessa inválido ou não localizada."_s}) << n.toStdString();
            EXPECT_EQ(texto(t, 0, "NotaRemessa"), u"94701.000"_s);
        }
        digita(t, 0, "NotaRemessa", u""_s);
        // Emptying the number has to clear the internal sequence too; otherwise the row would stay
        // tied to shipment 4701 with no number on view.
        EXPECT_EQ(texto(t, 0, "SequencialNotaSaida"), u"nulo"_s);
        EXPECT_EQ(erros(), QStringList{});
        // The units table has 'KG' in capitals, so accepting "kg" shows that the check ignores
        // case. A unit that is not registered is reported by an exception and not through erros.
        EXPECT_NO_THROW(t.validaUnidadeMedida(u"kg"_s));
        EXPECT_THROW(t.validaUnidadeMedida(u"LT"_s), std::runtime_error);
    });
}

// The category's search button puts the chosen code in and maps the items.
TEST_F(MateriaisOrdensTest, ACategoriaPelaPesquisa)
{
    DocumentoFiscalXml d = nfeItens(4713, {{"M-1", "UN", "1.0000", "10.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        // The category is left empty on purpose, so that the description checked below can come
        // only from the code picked in the search.
        preenche(t, u"16122026"_s, u""_s);
        dialogs.expectModal([](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), 4701));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.b_Pesquisa));
        dialogs.verify();
        EXPECT_EQ(t.lblCategoria->text(), u"Compra de materiais"_s);
        EXPECT_EQ(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Direct application and stock location of a material by the orders listed.
TEST_F(MateriaisOrdensTest, AplicacaoDiretaEAlmoxarifadoPelasOrdens)
{
    // The expected values follow from the seeded items. Item 47011 has tipo_aplicacao 'A' and
    // gives 1, item 47012 has 'E' and gives 0. Under order 4702, material 4701 has two items whose
    // requests are of kind 2 and kind 1, and the result is still direct application with location
    // 4705. Material 4706, in neither order, gets location 0 under the direct order but keeps its
    // own 4709 under the other.
    const struct {
        const char* ordem;
        const char* material;
        QString aplicacao, almoxarifado;
    } casos[] = {
        // Direct orders: the item's kind of application, the material's own location.
        {"2026/4701", "4701", u"1.000"_s, u"4701.000"_s},
        {"2026/4701", "4703", u"0.000"_s, u"4701.000"_s},
        {"2026/4701", "4706", u"0.000"_s, u"0.000"_s},
        // By the purchase request: kind 2 and its location; without a request.
        {"2026/4702", "4701", u"1.000"_s, u"4705.000"_s},
        {"2026/4702", "4703", u"0.000"_s, u"4701.000"_s},
        // A material of no item listed keeps its own.
        {"2026/4702", "4706", u"0.000"_s, u"4709.000"_s},
    };
    int numero = 4720;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ordem) + " " + c.material);
        // A new number and a new screen for each case, so that neither the orders listed nor the
        // mapping of the case before reaches this one.
        DocumentoFiscalXml d = nfeItens(++numero, {{"M-1", "UN", "1.0000", "10.00"}});
        mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
            preenche(t, u"16122026"_s, u"4701"_s);
            // The order has to be listed before the code is typed, since it is the typing that
            // derives application and location from the orders present at that moment.
            adicionaOrdem(t, dialogs, QLatin1String(c.ordem));
            EXPECT_EQ(t.Memo_OrdemCompra, QStringList{QLatin1String(c.ordem)});
            digita(t, 0, "ProdutoPara", QLatin1String(c.material));
            EXPECT_EQ(erros(), QStringList{});
            EXPECT_EQ(texto(t, 0, "AplicacaoDireta"), c.aplicacao);
            EXPECT_EQ(texto(t, 0, "CodigoAlmoxarifado"), c.almoxarifado);
        });
    }
}

// Orders added and deleted; the cost rows the listed orders give the
// directly applied items.
TEST_F(MateriaisOrdensTest, AsOrdensDeCompraEOsCustosQueDao)
{
    DocumentoFiscalXml d = nfe(4731);
    // The first item is worth 1000.00 with a discount of 10.00, so the amount to be shared is
    // 990.00. The second has no discount and a value that three equal shares cannot divide
    // exactly.
    produto(d, "M-1", "5102", "1000.00").com(u"prod/uCom"_s, u"UN"_s).com(u"prod/vDesc"_s, u"10.00"_s);
    produto(d, "M-2", "5102", "100.00").com(u"prod/uCom"_s, u"UN"_s).com(u"prod/qCom"_s, u"1.0000"_s);
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4701"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 2);
        ASSERT_EQ(campo(t, 0, "DescontoItem").asFloat(), 10.0);
        // Only the supplier's open orders; the same one twice gives two rows.
        const QStringList oferecidas = adicionaOrdem(t, dialogs, u"2026/4702"_s);
        // Order 2026/4709 belongs to the same supplier and is approved and sent like the others;
        // it is missing here because it has a data_baixa.
        EXPECT_EQ(oferecidas, (QStringList{u"2026/4701"_s, u"2026/4702"_s, u"2026/4703"_s, u"2026/4704"_s}));
        adicionaOrdem(t, dialogs, u"2026/4702"_s);
        EXPECT_EQ(t.RxMemoryOrdemCompra->recordCount(), 2);
        EXPECT_EQ(t.Memo_OrdemCompra, (QStringList{u"2026/4702"_s, u"2026/4702"_s}));
        // The new row is the current one after an order is added, so this reads the payment term
        // copied from forma_pagamento of order 4702. Order 4703 has none.
        EXPECT_EQ(t.RxMemoryOrdemCompra->fieldByName(u"PRAZO_PAGAMENTO"_s).asString(), u"28 dias"_s);
        adicionaOrdem(t, dialogs, u"2026/4703"_s);

        // The orders' materials come first in the material search.
        const QList<QStringList> vistos = escolheMaterial(t, dialogs, 0, u"4701"_s);
        // Guards the two index reads below. The orders' rows come first, ordered by material: 4701
        // and then 4703, the second column naming the order that brought them.
        ASSERT_GE(vistos.size(), 3);
        EXPECT_EQ(vistos[0], (QStringList{u"4701"_s, u"2026/4702"_s}));
        EXPECT_EQ(vistos[2], (QStringList{u"4703"_s, u"2026/4702"_s}));
        // A kind 2 request: applied directly; 300 and 100 share 1000.00 less 10.00.
        EXPECT_EQ(texto(t, 0, "AplicacaoDireta"), u"1.000"_s);
        EXPECT_TRUE(t.GBDistribuicao->isVisible());
        // Items 47021 and 47022 are worth 300 and 100, 400 together: 990.00 x 300 / 400 = 742.50
        // for account 4701 and 990.00 x 100 / 400 = 247.50 for 4702. The accounts come from the
        // two requests. Order 4702 is listed twice at this point, yet it gives each row once.
        EXPECT_EQ(distribuicao(t), (QStringList{u"4701 4701 742.50"_s, u"4701 4702 247.50"_s}));
        // Three equal shares of 100.00: each term rounded.
        escolheMaterial(t, dialogs, 1, u"4706"_s);
        // The first two rows belong to item 0 and are skipped. 100.00 / 3 gives 33.33 three times,
        // 99.99 in all: the remaining cent is not added to any row.
        EXPECT_EQ(distribuicao(t).mid(2), (QStringList{u"4706 4701 33.33"_s, u"4706 4702 33.33"_s, u"4706 4703 33.33"_s}));
        EXPECT_EQ(erros(), QStringList{});

        // Deleting asks; the items keep what the orders gave them.
        t.RxMemoryOrdemCompra->first();
        dialogs.expectMessage(u"Confirma exclusão do registro selecionado?"_s, ui::No);
        ASSERT_TRUE(test::UiDriver::pressButton(t.b_exclui_ordem));
        // Answering No leaves all three rows: order 4702 twice and order 4703.
        EXPECT_EQ(t.RxMemoryOrdemCompra->recordCount(), 3);
        dialogs.expectMessage(u"Confirma exclusão do registro selecionado?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(t.b_exclui_ordem));
        dialogs.verify();
        // The first row is one of the two copies of 4702, so deleting it leaves the other in the
        // list. Deletion works on the row, not on the order number.
        EXPECT_EQ(t.Memo_OrdemCompra, (QStringList{u"2026/4702"_s, u"2026/4703"_s}));
        EXPECT_EQ(texto(t, 0, "AplicacaoDireta"), u"1.000"_s);
        EXPECT_EQ(texto(t, 0, "CodigoAlmoxarifado"), u"4705.000"_s);
        // Two rows of the first item and three of the second. Deleting an order does not take away
        // cost rows already derived, and the call made for the save must find these five and add
        // nothing.
        EXPECT_EQ(distribuicao(t).size(), 5);
        // Rows already there: the save derives none.
        t.buscaEmpenhoItensOrdemCompra();
        EXPECT_EQ(distribuicao(t).size(), 5);
    });
}

// At saving, direct orders give the items' rows by the order items' own
// apportionment, only when no row exists.
TEST_F(MateriaisOrdensTest, OsCustosDerivadosAoGravar)
{
    DocumentoFiscalXml d = nfeItens(4741, {{"M-1", "UN", "1.0000", "200.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4701"_s);
        // Order 4704 is direct and its only item, 47041, has no purchase request; its accounts
        // stand in item_compra_custo, with 60 for account 4703 and 40 for 4701.
        adicionaOrdem(t, dialogs, u"2026/4704"_s);
        digita(t, 0, "ProdutoPara", u"4701"_s);
        EXPECT_EQ(texto(t, 0, "AplicacaoDireta"), u"1.000"_s);
        // A direct order gives application 1 at the typing but no cost rows yet. This is the empty
        // state on which the derivation at saving depends.
        EXPECT_EQ(distribuicao(t), QStringList{});
        // Called before the derivation, as a separate step that records in ordemCompraDireta that
        // the listed order is a direct one.
        t.verificaOrdemCompraDireta();
        EXPECT_EQ(t.ordemCompraDireta, 1);
        t.buscaEmpenhoItensOrdemCompra();
        // The item's value of 200.00 is shared 40 to 60: 80.00 for account 4701 and 120.00 for
        // 4703. The rows come out by account, not in the order in which they were inserted.
        EXPECT_EQ(distribuicao(t), (QStringList{u"4701 4701 80.00"_s, u"4701 4703 120.00"_s}));
        EXPECT_EQ(erros(), QStringList{});
    });
}

// The box shows only for NF-e documents of a category without another demand.
TEST_F(MateriaisOrdensTest, SemOrdemDeCompraParaCTeOuOutraExigencia)
{
    DocumentoFiscalXml n = nfeItens(4751, {{"M-1", "UN", "1.0000", "10.00"}});
    mapeia(n, [&](Tela& t, ScriptedDialogs&) {
        // The same screen is given one category and then the other, so the button has to follow a
        // change of category and not only the one first entered.
        preenche(t, u"16122026"_s, u"3103"_s);
        EXPECT_FALSE(t.b_add_ordem->isVisible());
        preenche(t, u"16122026"_s, u"4701"_s);
        EXPECT_TRUE(t.b_add_ordem->isVisible());
    });
    DocumentoFiscalXml c = cte(4752);
    mapeiaCTe(c, [&](Tela& t, ScriptedDialogs&) {
        // Category 4701 showed the button for the NF-e above, so here it is the kind of document
        // that hides it.
        preenche(t, u"16122026"_s, u"4701"_s);
        EXPECT_FALSE(t.b_add_ordem->isVisible());
        // F3 in the unit column of a CT-e opens nothing.
        const int coluna = t.grdItens->datasetModel()->columnOf(u"UnidadeMaterial"_s);
        t.grdItens->setFocus();
        t.grdItens->setCurrentIndex(t.grdItens->model()->index(0, coluna));
        test::UiDriver::press(Qt::Key_F3, t.grdItens);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// The distribution's searches: the accounts a material's group allows and
// the user's cost objects, those of the account when it has two or more.
TEST_F(MateriaisOrdensTest, AsContasEOsObjetosDeCustoDaDistribuicao)
{
    // The chart accounts may already be there from SetUp, hence the update on conflict. Group 1
    // lists accounts 4702 and 4704, the latter inactive; group 2 has its own account 4701; group 3
    // allows all. Account 4705 is active but sits in a group of type 'R'. The employee row is tied
    // to the session's user, keeping a code already present, and the cost objects are then linked
    // to whichever code it ended up with: 4701, 4702 and the inactive 4703, but not 4704.
    exec(u"INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
         " (4701, 301, 4701, 'Consumo'), (4702, 301, 4702, 'Manutenção'), (4703, 301, 4703, 'Frota')"
         " ON CONFLICT (codigo_conta_contabil) DO UPDATE SET descricao = EXCLUDED.descricao;"
         "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (4701, 'Despesas', 'D'),"
         " (4702, 'Receitas', 'R');"
         "UPDATE korva_ger.empenho SET sequencial_grupo_empenho = 4701, codigo_conta_contabil = codigo_empenho"
         " WHERE codigo_empenho BETWEEN 4701 AND 4703;"
         "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, sequencial_grupo_empenho) VALUES"
         " (4704, 'Inativa', 0, 4701), (4705, 'Receita', 1, 4702);"
         "INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (47, 'Manutenção');"
         "INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo)"
         " VALUES (47, 1, 'Listadas', NULL, 0), (47, 2, 'A sua', 4701, 0), (47, 3, 'Todas', NULL, 1);"
         "INSERT INTO korva_mat.grupo_objeto_empenho VALUES (47, 1, 4702), (47, 1, 4704);"
         "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_familia,"
         " codigo_grupo) VALUES (4707, 'Graxa', 'UN', 'D', 47, 1), (4708, 'Óleo', 'UN', 'D', 47, 2),"
         " (4709, 'Estopa', 'UN', 'D', 47, 3);"
         "INSERT INTO korva_mat.conversao_unidade VALUES (4707, 'UN', 1), (4708, 'UN', 1), (4709, 'UN', 1);"
         "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4702, 'Frota', 1),"
         " (4703, 'Inativo', 0), (4704, 'De outro', 1);"
         "INSERT INTO korva_rh.funcionario (username, codigo_funcionario) VALUES (upper(session_user), 4701)"
         " ON CONFLICT (username) DO UPDATE SET codigo_funcionario = COALESCE(korva_rh.funcionario.codigo_funcionario, 4701);"
         "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)"
         " SELECT o, codigo_funcionario FROM korva_rh.funcionario, unnest(ARRAY[4701, 4702, 4703]) o"
         "  WHERE username = upper(session_user);"
         "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (4701, 4702), (4702, 4701), (4702, 4704);"_s);
    DocumentoFiscalXml d = nfeItens(4791, {{"M-1", "UN", "1.0000", "10.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4701"_s);
        // Calls the search by its kind number, 8 for accounts and 9 for cost objects, and always
        // cancels. The output text must stay empty, so one search leaves nothing behind for the
        // next.
        const auto oferecidos = [&](int tipo) {
            QStringList vistos;
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                for (int r = 0; r < q.recordCount(); ++r)
                    vistos << q.fields().at(0)->valueAt(r).toString();
                return int(QDialog::Rejected);
            });
            QString escolhido;
            t.pesquisaColunaGrade(tipo, escolhido);
            dialogs.verify();
            EXPECT_EQ(escolhido, u""_s);
            return vistos;
        };
        // Material 4707 gets only 4702, since the other account of its group is inactive; 4708
        // gets the account of its group; 4709 gets the three active expense accounts, without the
        // inactive 4704 and without 4705 of the 'R' group.
        const struct {
            const char* material;
            QStringList contas;
        } casos[] = {{"4707", {u"4702"_s}}, {"4708", {u"4701"_s}}, {"4709", {u"4701"_s, u"4702"_s, u"4703"_s}}};
        // The code is typed over the same row each time, because the account search takes its
        // group from the material the row holds at that moment.
        for (const auto& c : casos) {
            digita(t, 0, "ProdutoPara", QLatin1String(c.material));
            EXPECT_EQ(oferecidos(8), c.contas) << c.material;
        }
        db::MemTable& dist = *t.RxMDistribuicaoCusto;
        // Account 4701 is linked to one cost object only, which is below two, so the user's active
        // objects 4701 and 4702 are both offered. Account 4702 is linked to 4701 and 4704, so the
        // restriction applies, and of those two only 4701 belongs to the user.
        for (const auto& [conta, objetos] : {std::pair{4701, QStringList{u"4701"_s, u"4702"_s}},
                                             std::pair{4702, QStringList{u"4701"_s}}}) {
            // The appended row becomes the current one, and the object search reads its account
            // from there. It is posted before the search, so the account is already part of the
            // row.
            dist.append();
            dist.fieldByName(u"CodigoContaContabil"_s).setAsFloat(conta);
            // A row with an account needs a value.
            dist.fieldByName(u"Valor"_s).setAsFloat(1);
            dist.post();
            EXPECT_EQ(oferecidos(9), objetos) << conta;
        }
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Two workstations consolidating their orders at once through the selection
// table: each reads back its own lines only.
TEST_F(MateriaisOrdensTest, DuasEstacoesConsolidamCadaUmaAsSuasOrdens)
{
    // A second connection, with a session of its own, stands in for the other workstation; the
    // screen keeps using its own.
    test::ConnPtr outra = database().connect2();
    // Runs one statement on the second connection and returns the first cell, or an empty text for
    // a command or an empty result. The cell's memory belongs to the PGresult, so it is copied
    // into the QString before PQclear.
    const auto roda = [&](const char* sql) {
        PGresult* r = PQexec(outra.get(), sql);
        const ExecStatusType e = PQresultStatus(r);
        EXPECT_TRUE(e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK) << PQerrorMessage(outra.get());
        const QString v = e == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    };
    DocumentoFiscalXml d = nfeItens(4771, {{"M-1", "UN", "1.0000", "10.00"}});
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4701"_s);
        adicionaOrdem(t, dialogs, u"2026/4702"_s);
        adicionaOrdem(t, dialogs, u"2026/4702"_s);
        adicionaOrdem(t, dialogs, u"2026/4703"_s);
        // The other workstation's consolidation under way.
        roda("INSERT INTO korva.clausula_in (chave, caracter) VALUES (98, '2026/4701'), (99, 'OC-4701')");
        t.carregaOrdensCompraSelecionadas();
        // Order 4702 was added twice and comes back once, which is the consolidation. The other
        // session's 2026/4701 must not appear, although it was written to the same table just
        // before.
        EXPECT_EQ(t.Memo_OrdemCompra, (QStringList{u"2026/4702"_s, u"2026/4703"_s}));
        // The other side of the same rule: whatever the screen writes and removes in the table for
        // its own consolidation, the two lines of the other session must still be there unchanged.
        EXPECT_EQ(roda("SELECT string_agg(concat(chave, ' ', caracter), '|' ORDER BY chave) FROM korva.clausula_in"
                       " WHERE chave IN (98, 99)"),
                  u"98 2026/4701|99 OC-4701"_s);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// The documents a CT-e refers to, written for the new invoice.
TEST_F(MateriaisOrdensTest, OsDocumentosReferenciadosGravados)
{
    const QDate emissao(2026, 12, 1);
    // The three keys are built for three outcomes: the first is registered with tipo_documento
    // '0', the second, issued by the own company, with '1', and the third is not registered at
    // all.
    const QString entrada = test::chaveAcesso(35, emissao, kCnpjOutro, 55, 1, 47001, 1, 47001);
    const QString saida = test::chaveAcesso(35, emissao, kCnpjEmpresa, 55, 1, 47002, 1, 47002);
    const QString nenhuma = test::chaveAcesso(35, emissao, kCnpjOutro, 55, 1, 47003, 1, 47003);
    // Three invoices are created as targets: 47001 for the category that writes nothing, 47002 for
    // the paper invoices and 47003 for the keys. Invoice 47002 is also the one the first key
    // points to. Two producer invoices share number, series and date and differ only in value.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor) VALUES"
         " (47001, 301, 3001), (47002, 301, 3001), (47003, 301, 3001);"
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, tipo_documento, sequencial_nota)"
         " VALUES (47001, 301, '%1', '0', 47002), (47002, 301, '%2', '1', 4701);"
         "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, serie, especie, numero_nota_fiscal_produtor,"
         " data_emissao, valor_total) VALUES (47001, '1', 'NFP', 501, DATE '2026-12-01', 999),"
         " (47002, '1', 'NFP', 502, DATE '2026-12-01', 150), (47003, '1', 'NFP', 502, DATE '2026-12-01', 250);"_s
             .arg(entrada, saida));
    // A CT-e names electronic keys or paper invoices, never both.
    DocumentoFiscalXml chaves = cte(4761);
    for (const QString& k : {entrada, saida, nenhuma})
        chaves.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, k);
    DocumentoFiscalXml notas = cte(4762);
    // Number 501 is registered with 999 but sent with 0.00, and is still found: a zero value is
    // not compared. The two lines of 502 are told apart by 150.00 and 250.00. Number 503 is not
    // registered, and 504 has a model other than 04.
    const struct {
        const char* mod;
        const char* nota;
        const char* valor;
    } nfs[] = {{"04", "501", "0.00"}, {"04", "502", "150.00"}, {"04", "502", "250.00"}, {"04", "503", "10.00"},
               {"02", "504", "10.00"}};
    for (const auto& n : nfs)
        notas.novo(u"infCTeNorm/infDoc/infNF"_s)
            .com(u"mod"_s, QLatin1String(n.mod)).com(u"serie"_s, u"1"_s).com(u"nDoc"_s, QLatin1String(n.nota))
            .com(u"dEmi"_s, u"2026-12-01"_s).com(u"vNF"_s, QLatin1String(n.valor));
    // Maps one CT-e and saves its documents twice, first under category 4702 for invoice 47001 and
    // then under 4701 for the invoice given. The count is checked before any category is entered,
    // so the rows come from the XML alone.
    const auto grava = [&](const DocumentoFiscalXml& d, int linhas, double nota) {
        mapeiaCTe(d, [&](Tela& t, ScriptedDialogs&) {
            ASSERT_EQ(t.RxMemoryDocRelacionados->recordCount(), linhas);
            // A category that relates no documents writes none.
            preenche(t, u"16122026"_s, u"4702"_s);
            t.gravaDocumentosRelacionados(47001);
            preenche(t, u"16122026"_s, u"4701"_s);
            t.gravaDocumentosRelacionados(nota);
            EXPECT_EQ(erros(), QStringList{});
        });
    };
    grava(notas, 5, 47002);
    grava(chaves, 3, 47003);
    // Both runs called the save for 47001 under category 4702, whose relacionar_documentos is 0,
    // so one count covers the two of them.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 47001"_s),
              u"0"_s);
    // Every column a row does not set is null.
    const QString sql = u"SELECT string_agg(concat_ws(' ', modelo, tipo, nota_entrada_relacionada, nota_saida_relacionada,"
                        " id_nota_fiscal_produtor, serie, numero_documento, to_char(data_emissao, 'YYYY-MM-DD'),"
                        " chave_acesso IN ('%1', '%2', '%3')), '|' ORDER BY id_nota_entrada_documentos)"
                        " FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = %4"_s.arg(entrada, saida, nenhuma);
    EXPECT_EQ(scalar(sql.arg(47002)), u"NFP R 47001|NFP R 47002|NFP R 47003|NFP I 1 503 2026-12-01|"_s);
    EXPECT_EQ(scalar(sql.arg(47003)), u"NFE E 47002 t|NFE S 4701 t|NFE I t"_s);
}

} // namespace
} // namespace korva::importacao_xml_teste
