// The items of an inbound invoice on the detail's "I&tens": the banded grid,
// a new item's defaults, the checks of a post as the item screen posts the
// row, what a post writes at once, and the deletion of ticked items.
#include "inbound/Detalhe.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "ui/Abort.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateTime>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

// The two invoices the tests share. nota() builds item keys from them, the invoice number followed
// by a two-digit position, so invoice 8101 owns items 810101, 810102 and so on. Much of the SQL
// below spells 8101, 8102 and those item keys out as literals, so a new value here also has to be
// carried into limpa(), the seeds and the expected texts. The name kImportada does not set the
// flag: what counts is the importada argument given to nota(), and two tests below run an imported
// invoice under kNota.
constexpr int kNota = 8101;
constexpr int kImportada = 8102;

// Fixture that gives each test an empty pair of invoices over master data seeded once. A test
// inserts its invoice with nota(), adjusts rows by SQL, opens the detail with altera() and acts on
// it inside the callback; it then calls verify() on the scripted dialogs and reads the result from
// the database through scalar(). Changes to the seeded rows, such as category 3001 or material
// 81001, are not undone by limpa(), so a test that makes them has to put them back itself.
class ItensNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The base is set up first, then the seeds, then the cleaning. semeiaItens() has plain
        // inserts without a conflict clause, for instance for the materials and warehouses, so it
        // is kept to one run by the flag, which is set after the seeding returned. limpa() runs
        // before each test, so rows left by one that stopped halfway do not reach the next.
        DetalheTest::SetUp();
        if (!s_itens) {
            semeiaItens();
            s_itens = true;
        }
        // The import state is one object shared through atual(). Its batch flag turns a refusal's
        // message box into an exception, and vImportandoReduvIZo lets a refused post go on, so a
        // value left over from another test would change what the posts here do.
        ImportacaoNotaEntrada::atual() = {};
        limpa();
    }

    // Both invoices and what their items left behind.
    void limpa()
    {
        // The invoice rows go last, after the rows that refer to them. Title 81031 is named by its
        // key because the advance in the locking test carries no invoice number and the filter
        // would miss it. The batch, asset, instalment and cost share tables are emptied whole,
        // which is why later checks can read them without a filter and still see just their own
        // rows.
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (8101, 8102);"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (8101, 8102);"
             "DELETE FROM korva_mat.vencimentos_nota WHERE sequencial_nota_entrada IN (8101, 8102);"
             "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada IN (8101, 8102)"
             " OR sequencial_titulo_pagar = 81031;"
             "DELETE FROM korva_mat.lote_validade; DELETE FROM korva_mat.item_entrada_bem;"
             "DELETE FROM korva_mat.item_entrada_bem_ciap;"
             "DELETE FROM korva_mat.objeto_custo_item_entrada;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (8101, 8102)"_s);
    }

    void TearDown() override
    {
        // Cleared here as well as in SetUp, since TearDown also runs after a fatal failure: a flag
        // raised just before the failure does not outlive this fixture.
        ImportacaoNotaEntrada::atual() = {};
        DetalheTest::TearDown();
    }

    // Master data chosen so that single rows trigger single rules. Warehouse 8102 belongs to
    // company 302, and material 81003 is kept by batch and inactive in warehouse 8101. Products
    // exist for 81001 and 81002; both are on the bulletin, while the container holds 81001 alone.
    // The tax situations pair a tributation type with a zero-rate flag, which the recalculation
    // cases depend on. The ICMS situations overwrite what is stored on conflict; the statements
    // ending in DO NOTHING keep an existing row as it is.
    void semeiaItens()
    {
        // Brazil by the code the company's invoices carry (as the demo has it).
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo'),"
            " ('UN', 'Unidade') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES"
            " (81001, 'CARNE BOVINA', 'KG', 'N'), (81002, 'CAIXA PAPELAO', 'UN', 'N'), (81003, 'SAL GROSSO', 'UN', 'S');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (8101, 301, 'ALMOX CENTRAL', 1), (8102, 302, 'ALMOX OUTRA', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 8101, 81001, 1), (301, 8101, 81002, 1), (301, 8101, 81003, 0);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, substituicao_tributaria,"
            " codigo_tipo_reducao, codigo_tipo_tributacao) VALUES ('000', 'Tributada', 0, 0, 1),"
            " ('020', 'Com redução', 0, 1, 1), ('010', 'Com ST', 1, 0, 1), ('040', 'Isenta', 0, 0, 2)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao,"
            " substituicao_tributaria = EXCLUDED.substituicao_tributaria,"
            " codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E'), (2101, 'Compra de fora', 'FE', 'E')"
            " ON CONFLICT DO NOTHING;"
            // The situations and credits the item checks accept.
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('049', 'Outras entradas', 'E', 3, 0),"
            " ('052', 'Isenta', 'E', 2, 0), ('050', 'Tributada', 'E', 1, 0), ('099', 'Alíquota zero', 'E', 1, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('70', 'Sem crédito', 'E', 2, 0),"
            " ('01', 'Tributada', 'E', 1, 0), ('06', 'Alíquota zero', 'E', 1, 1), ('99', 'Outras', 'E', 1, 0)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de insumos') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1), (2101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1), (2101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_exportacao,"
            " descricao_faturamento, peso_liquido, apuracao_quantidade_expedida) VALUES"
            " (81001, 81001, 'BEEF EXPORT', 'CARNE FATURADA', 1, 1), (81002, 81002, 'BOX EXPORT', 'CAIXA FATURADA', 0.5, 0);"
            "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido,"
            " sequencial_nota_entrada, operacao) VALUES (81001, 81001, 8101, 'I');"
            "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,"
            " sequencial_produto) VALUES (81001, 81001, 81001), (81002, 81001, 81002);"
            "INSERT INTO korva_ven.container (id_container, sequencial_pedido) VALUES (81001, 81001);"
            "INSERT INTO korva_ven.container_produto (id_container_produto, id_container, sequencial_produto)"
            " VALUES (81001, 81001, 81001);"
            "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) VALUES (301, 1)"
            " ON CONFLICT DO NOTHING;"));
    }

    // Invoice n of company 301 with its items: (item, material, CFOP, value).
    void nota(int n, int importada, int itens)
    {
        // The header's total and its product total are both 100 per item, so three items give 300
        // and an invoice without items has 0. Discount, expenses, IPI, services, freight and
        // substitution start at 0, which lets a test read any later amount there as the screen's
        // work. The category is 3001, the one whose settings several tests switch.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001,"
                            " %2, %2, 0, 0, 0, 0, 0, 0, 'NFE', '1', %3)")
                 .arg(n)
                 .arg(100 * itens)
                 .arg(importada));
        // Each item is 10 units at 10.00, worth 100.00, with ICMS of 12% on 100.00, 12.00 of tax,
        // 2.00 of freight and no deferral. The second is material 81002 in UN, the others material
        // 81001 in KG. The key joins the invoice and the position padded to two digits: invoice
        // 8101, position 3 gives 810103. Padding keeps the key order equal to the insertion order
        // for up to 99 items.
        for (int i = 1; i <= itens; ++i)
            exec(QStringLiteral(
                     "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                     " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                     " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total,"
                     " valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,"
                     " valor_icms_nfe, valor_icms_st, valor_frete, icms_diferido, situacao_tributaria_pis,"
                     " situacao_tributaria_cofins, situacao_tributaria_ipi, codigo_base_credito, codigo_tipo_credito)"
                     " VALUES (%1%2, %1, %3, 8101, '%4', '%4', 10, 10, 10, 10, 100, 100, 10, 1101, '000', 12, 100, 12,"
                     " %5, 2, 0, '70', '70', '049', 1, 1)")
                     .arg(n)
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i == 2 ? 81002 : 81001)
                     .arg(i == 2 ? u"UN"_s : u"KG"_s)
                     .arg(0));
    }

    void altera(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The drive callback holds the test's steps on the open detail. A fatal ASSERT inside it
        // returns from the lambda alone, so the test function still goes on to verify() and to its
        // database checks; a lambda using ASSERT also has to return void.
        alteraLocalizada(dialogs, n, drive);
    }

    // The field belongs to the dataset's current row, so the same call reads another item after
    // first(), next() or a tick. Callers therefore place the cursor before they use it.
    static db::Field& item(TF_Nota_Entrada_Detalhe_Novo& d, const char* campo)
    {
        return d.Q_Item_Entrada->fieldByName(QLatin1String(campo));
    }

    // Ticks a row's box as a user does: its cell, then Space.
    static void marca(TF_Nota_Entrada_Detalhe_Novo& d, int linha)
    {
        // linha counts from 0 in the grid's order, so on invoice 8101 marca(d, 1) ticks item
        // 810102. The cell is made current before the key is sent, because Space acts on the
        // current cell; the ticked row is then also the one item() reads.
        ui::DBBandedTableView* g = d.Itens->grd_ItensEntrada;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(linha, 0));
        test::UiDriver::press(Qt::Key_Space, g);
    }

    // The keys of the items stored for an invoice, read from the database and not from the
    // screen's dataset. string_agg returns NULL over no rows, which the callers compare with an
    // empty QString, so an empty result means that no item is left. The ORDER BY inside the
    // aggregate fixes the text, since SQL promises no order without it.
    QString itens(int n)
    {
        return scalar(QStringLiteral("SELECT string_agg(sequencial_item_entrada::text, ' ' ORDER BY sequencial_item_entrada)"
                                     " FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1")
                          .arg(n));
    }

    // The invoice's payable titles, in key order.
    QString titulos(int n)
    {
        // Finds titles by their own invoice column. An advance tied to the invoice through
        // vencimentos_nota alone does not appear here.
        return scalar(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar::text, ' ' ORDER BY"
                                     " sequencial_titulo_pagar) FROM korva_fin.titulo_pagar"
                                     " WHERE sequencial_nota_entrada = %1")
                          .arg(n));
    }

    // Static because GoogleTest builds a new fixture object for each test, while the seeded rows
    // stay in the database between them.
    static inline bool s_itens = false;
};

// Three items that take their name from three different places, the captions of the bands, the
// number formats, and the state in which the item screen finds the dataset. The empty part between
// the first two bars of the expected caption text is a band without a caption.
TEST_F(ItensNotaEntradaTest, TheItemsTabShowsTheInvoicesItemsInSevenBands)
{
    nota(kNota, 0, 3);
    // The rate of the origin state is the internal rate less the differential: 18 - 6 = 12 for
    // this item. The other two items get neither value, so their ALIQUOTAESTADOORIGEM is expected
    // to be null and not 0.
    exec(u"UPDATE korva_mat.item_entrada SET diferencial_aliquota = 6, aliquota_icms_interno = 18"
         " WHERE sequencial_item_entrada = 810101"_s);
    // Material 81003 has no product row, so neither a container nor a bulletin text can be found
    // for this item and its name falls back to the material's own.
    exec(u"UPDATE korva_mat.item_entrada SET codigo_material = 81003, codigo_unidade_medida = 'UN'"
         " WHERE sequencial_item_entrada = 810103"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.PageControl1->isVisible());
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheetItens);
        EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheetItens)), u"I&tens"_s);
        ui::DBBandedTableView* g = d.Itens->grd_ItensEntrada;
        EXPECT_TRUE(g->isVisible());
        QStringList bandas;
        for (const auto& b : g->bands())
            bandas << b.caption;
        EXPECT_EQ(bandas.join(u'|'), u"Produto||ICMS|ST|IPI|DIFAL|PIS/PASEP|COFINS"_s);
        ASSERT_EQ(d.Q_Item_Entrada->recordCount(), 3);
        // The name: the container product's export text, the bulletin's billing text, the material's.
        struct Linha {
            const char* nome;
            QVariant origem;
        };
        // Listed in item order, because the loop walks the dataset with next(). Product 81001 is
        // both in the container and on the bulletin and shows the export text, so the container
        // comes first; 81002 is on the bulletin alone. An empty QVariant stands for a rate
        // expected to be null.
        const Linha linhas[] = {{"BEEF EXPORT", 12.0}, {"CAIXA FATURADA", QVariant()}, {"SAL GROSSO", QVariant()}};
        d.Q_Item_Entrada->first();
        for (const Linha& l : linhas) {
            SCOPED_TRACE(l.nome);
            EXPECT_EQ(item(d, "NOME_MATERIAL").asString(), QString::fromUtf8(l.nome));
            EXPECT_EQ(item(d, "ALIQUOTAESTADOORIGEM").isNull(), l.origem.isNull());
            if (!l.origem.isNull()) {
                EXPECT_DOUBLE_EQ(item(d, "ALIQUOTAESTADOORIGEM").asFloat(), l.origem.toDouble());
            }
            EXPECT_EQ(item(d, "NOME_ALMOXARIFADO").asString(), u"ALMOX CENTRAL"_s);
            d.Q_Item_Entrada->next();
        }
        EXPECT_EQ(item(d, "VALOR_TOTAL").displayFormat(), u"###,###,##0.00"_s);
        EXPECT_EQ(item(d, "VALOR_UNITARIO").displayFormat(), u"###,##0.0000000"_s);
        EXPECT_EQ(item(d, "QUANTIDADE_CAIXA").displayFormat(), u",0"_s);
        // Adding and changing open the item screen, on a new row and on the current one.
        for (QWidget* b : std::initializer_list<QWidget*>{d.Itens->b_add_item, d.Itens->b_modifica_item}) {
            // The callback looks at the dataset while the item screen is open. The 0 it returns is
            // QDialog::Rejected, so neither screen is accepted; the second press can then find the
            // dataset in Edit, which also shows that the row started by adding did not stay open
            // in Insert.
            dialogs.expectModal([&](QWidget* w) {
                EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), u"korva::TF_Nota_Entrada_Detalhe_Item_Novo"_s);
                EXPECT_EQ(d.Q_Item_Entrada->state(),
                          b == d.Itens->b_add_item ? db::DatasetState::Insert : db::DatasetState::Edit);
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(b));
        }
    });
    dialogs.verify();
}

// Once an item or a payable title (its own or an advance linked to it) was
// made for the invoice, its number, party, currency, species, series and
// dates are no longer typed.
TEST_F(ItensNotaEntradaTest, TheInvoicesIdentityIsLockedOnceItHasItemsOrTitles)
{
    // An empty titulos text means there is nothing to run after the invoice is made. The rows are
    // separate so that each source of the lock, an item, a title of the invoice and a linked
    // advance, has to work alone.
    struct Caso {
        const char* oQue;
        int itens;
        const char* titulos; // run after the invoice is made
        bool travada;
    };
    // The title row and the advance row use the same key, 81031, and differ in the link. The first
    // has the invoice in its own column; the second leaves that column out and reaches the invoice
    // through a vencimentos_nota row. A lock that looked at titulo_pagar alone would pass the
    // third case and fail the fourth.
    const Caso casos[] = {
        {"nothing yet", 0, "", false},
        {"one item", 1, "", true},
        {"one title of its own", 0,
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " data_vencimento, valor) VALUES (81031, 301, 8101, DATE '2027-01-15', 100)",
         true},
        {"an advance linked to it", 0,
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor)"
         " VALUES (81031, 301, DATE '2026-11-15', 300);"
         "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, valor_pago,"
         " sequencial_nota_entrada) VALUES (81031, 81031, 50, 8101)",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // The cases reuse the invoice and title keys, so the previous case's rows have to go
        // before nota() inserts again.
        limpa();
        nota(kNota, 0, c.itens);
        if (*c.titulos)
            exec(QString::fromLatin1(c.titulos));
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Qt reports a child of a disabled parent as disabled. Without this check a disabled
            // panel would make the locked cases pass even if the edits themselves were never
            // locked.
            ASSERT_TRUE(d.pnTopoEsquerdo->isEnabled());
            for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit4, d.DBEdit25, d.DBEdit30, d.DBEdit1,
                                                              d.DBEdtCNPJPessoa, d.DBEdit31, d.DBEdit2, d.DBEdit3,
                                                              d.DBDateEdit1, d.dbDataEmissao})
                EXPECT_EQ(w->isEnabled(), !c.travada) << w->objectName().toStdString();
            // The two dates are expected to be read-only in addition to disabled, so their state
            // is compared on both properties.
            EXPECT_EQ(d.DBDateEdit1->isReadOnly(), c.travada);
            EXPECT_EQ(d.dbDataEmissao->isReadOnly(), c.travada);
            // Moving to another tab and back keeps it.
            d.PageControl1->setCurrentWidget(d.TabSheetImpostos);
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            EXPECT_EQ(d.DBEdit2->isEnabled(), !c.travada);
            EXPECT_EQ(d.DBEdit3->isEnabled(), !c.travada);
        });
        dialogs.verify();
    }
}

// The average cost read beside each item follows every change of the items
// and of their invoices' date and company, back-dated entries included, as
// the weighted average of all entries up to a day.
TEST_F(ItensNotaEntradaTest, TheAverageCostFollowsTheItemsAndTheirInvoices)
{
    // The starting point is two items of 10 at 10.00 on invoice 8101, dated 15 December, one for
    // each material. The second invoice begins without items; a step below dates it back to 1
    // December and fills it, which makes it the back-dated entry.
    nota(kNota, 0, 2);
    nota(kImportada, 0, 0);
    // The steps add up, each working on what the previous ones left, so their order matters. After
    // the second, material 81001 has 3 at 7.333333 and 2 without a value on 1 December, and 4 at
    // 12.5 on the 15th. The average is 21.999999 / 5 = 4.400000 from the 1st and 71.999999 / 9 =
    // 8.000000 from the 15th. The row without a value still counts its quantity, the row of
    // quantity 0 counts for nothing. The step to 10:30 explains the probes at 10:29 and 10:30.
    const char* const passos[] = {
        "UPDATE korva_mat.item_entrada SET valor_unitario = 12.5, quantidade = 4 WHERE sequencial_item_entrada = 810101",
        "UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2026-12-01' WHERE sequencial_nota_entrada = 8102;"
        "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade, valor_unitario) VALUES (810201, 8102, 81001, 8101, 3, 7.333333),"
        " (810202, 8102, 81001, 8101, 0, 99), (810203, 8102, 81001, 8101, 2, NULL)",
        "UPDATE korva_mat.item_entrada SET codigo_material = 81001 WHERE sequencial_item_entrada = 810102",
        "UPDATE korva_mat.nota_entrada SET data_entrada = TIMESTAMP '2026-12-20 10:30' WHERE sequencial_nota_entrada = 8101",
        "UPDATE korva_mat.nota_entrada SET codigo_empresa = 302 WHERE sequencial_nota_entrada = 8102",
        "UPDATE korva_mat.item_entrada SET quantidade = 5 WHERE sequencial_item_entrada = 810202",
        "DELETE FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 810101",
        "UPDATE korva_mat.item_entrada SET sequencial_nota_entrada = 8101 WHERE sequencial_item_entrada = 810201",
        "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (8101, 8102)",
    };
    // Each day, material and company where the running totals and the entries disagree.
    const QString diferencas = u"SELECT string_agg(concat(d::date, ' ', m, ' ', e, ': ', c, ' <> ', esperado), '; ')"
                               "  FROM (SELECT d, m, e, korva_mat.custo_medio(m, d, e) c,"
                               "               (SELECT coalesce(round(sum(i.valor_unitario * i.quantidade)"
                               "                                      / nullif(sum(i.quantidade), 0), 6), 0)"
                               "                  FROM korva_mat.item_entrada i"
                               "                  JOIN korva_mat.nota_entrada n"
                               "                    ON n.sequencial_nota_entrada = i.sequencial_nota_entrada"
                               "                 WHERE i.codigo_material = m AND n.codigo_empresa = e"
                               "                   AND n.data_entrada <= d AND coalesce(i.quantidade, 0) > 0) esperado"
                               "          FROM unnest(ARRAY[TIMESTAMP '2026-11-30', '2026-12-01', '2026-12-14',"
                               "                            '2026-12-15', '2026-12-20 10:29', '2026-12-20 10:30',"
                               "                            '2027-01-01']) d,"
                               "               unnest(ARRAY[81001, 81002]) m, unnest(ARRAY[301, 302]) e) x"
                               " WHERE c <> esperado"_s;
    // The query returns a row of text for disagreements alone, so an empty result means agreement
    // on all the probed days, materials and companies. Checking it before the first step separates
    // a wrong start from a wrong update.
    EXPECT_EQ(scalar(diferencas), QString());
    // A fixed figure beside the comparison: if custo_medio returned NULL, c <> esperado would be
    // NULL too and the WHERE would drop the row as if nothing differed.
    EXPECT_EQ(scalar(u"SELECT korva_mat.custo_medio(81001, TIMESTAMP '2026-12-16', 301)"_s), u"10.000000"_s);
    for (const char* passo : passos) {
        SCOPED_TRACE(passo);
        exec(QString::fromLatin1(passo));
        // Run after each step and not once at the end, where the last step has removed the items
        // and the expected cost is 0 everywhere for these two materials.
        EXPECT_EQ(scalar(diferencas), QString());
    }
}

// An imported invoice's items are posted again (their cost recomputed, their
// automatic tax rows regenerated) only when the first item's taxes call for
// it; a refused item stops the run there.
TEST_F(ItensNotaEntradaTest, TheFirstItemsTaxesDecideWhetherTheItemsCostsAreRecomputed)
{
    exec(u"INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao)"
         " VALUES ('052', 'Isenta', 2), ('050', 'Tributada', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao,"
         " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('70', 'Sem crédito', 2, 0),"
         " ('01', 'Tributada', 1, 0), ('06', 'Alíquota zero', 1, 1) ON CONFLICT DO NOTHING"_s);
    // The three situations of the first item and whether its taxes call for a new run over the
    // items.
    struct Caso {
        const char* ipi;
        const char* icms; // "010" with its substitution values
        const char* pis;
        bool recalcula;
    };
    // Read with the seeded types, a recalculation is expected when the IPI or the ICMS situation
    // is of type 1, or when the PIS situation is of type 1 without the zero-rate flag. So PIS 06,
    // type 1 at zero rate, does not count, while IPI 099, also type 1 at zero rate, does. In the
    // rows with IPI 052 and ICMS 040 the PIS situation alone decides.
    const Caso casos[] = {
        {"050", "040", "70", true},  {"099", "040", "70", true}, {"052", "000", "70", true},
        {"052", "010", "70", true},  {"052", "040", "70", false}, {"052", "040", "06", false},
        {"052", "040", "01", true},  {"052", "040", "99", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ipi) + " " + c.icms + " " + c.pis);
        limpa();
        nota(kNota, 1, 2);
        // Just the first item is changed. The second keeps ICMS 000, which would ask for a
        // recalculation by itself, so the cases expected to do nothing prove that it is not
        // consulted. The second statement filters on situation 010 and must follow the first,
        // which sets it; its figures agree, 15% of 50 being 7.5. The tax row of origin A is a
        // marker: a regeneration replaces it.
        exec(QStringLiteral("UPDATE korva_mat.item_entrada SET situacao_tributaria_ipi = '%1',"
                            " codigo_situacao_tributaria = '%2', situacao_tributaria_pis = '%3', ipi = 5,"
                            " valor_ipi_nfe = 5, aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6,"
                            " valor_pis_nfe = 1.65, valor_cofins_nfe = 7.6"
                            " WHERE sequencial_item_entrada = 810101;"
                            "UPDATE korva_mat.item_entrada SET base_calculo_icms_st = 50, aliquota_icms_st = 15,"
                            " valor_icms_st = 7.5 WHERE sequencial_item_entrada = 810101"
                            " AND codigo_situacao_tributaria = '010';"
                            "INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
                            " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, imposto_creditado, origem)"
                            " VALUES (81001, 8101, 1, 1, 999, 99, 'A')")
                 .arg(QLatin1String(c.ipi), QLatin1String(c.icms), QLatin1String(c.pis)));
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, kNota);
            // Raised by hand as a probe. The run is expected to bring it back to 0 when it
            // recalculates, and to leave the 1 when the first item's taxes do not call for it.
            d.solicita_boletim_ocorrencia = 1;
            d.Itens->atualizaDadosCustoMedioUnitario();
            EXPECT_EQ(d.solicita_boletim_ocorrencia, c.recalcula ? 0 : 1);
            EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Browse);
        });
        dialogs.verify();
        // The second sign of the run, seen in the database: the marker row has gone where the
        // automatic tax rows were regenerated and is still there where they were not.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.tributacao_entrada WHERE id_tributacao_entrada = 81001"_s),
                  c.recalcula ? u"0"_s : u"1"_s);
    }

    // The second item refused: the run stops there, still editing it.
    limpa();
    nota(kNota, 1, 2);
    // The first item keeps nota()'s ICMS 000, which starts the run, and passes its checks. The
    // deferral of 100.01, just over the limit, is on the second item, so the refusal comes in the
    // middle of the loop.
    exec(u"UPDATE korva_mat.item_entrada SET icms_diferido = 100.01 WHERE sequencial_item_entrada = 810102"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, kNota);
        dialogs.expectMessage(u"Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"_s);
        // SilentAbort stops the caller after the message box has already told the user. The
        // dataset then stands on the refused row in Edit, so whoever catches the exception still
        // has an open edit to correct or cancel.
        EXPECT_THROW(d.Itens->atualizaDadosCustoMedioUnitario(), ui::SilentAbort);
        EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Edit);
        EXPECT_EQ(item(d, "SEQUENCIAL_ITEM_ENTRADA").asFloat(), 810102);
        d.Q_Item_Entrada->cancel();
    });
    dialogs.verify();
}

// The asset an item is aggregated to is taken by its code as the item is
// posted; an empty code clears it, an unknown one leaves what was there.
TEST_F(ItensNotaEntradaTest, ThePostTakesTheAggregatedAssetByItsCode)
{
    exec(u"INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (81001, 501, 'TRATOR'), (81002, 502, 'PA')"
         " ON CONFLICT DO NOTHING"_s);
    nota(kNota, 0, 1);
    struct Caso {
        QVariant codigo;
        const char* gravado; // id_agregado stored
        const char* descricao;
    };
    // The cases share one item and run in this order without cleaning in between. The unknown code
    // 999 is expected to keep 81002 because the case before stored it, and the empty code comes
    // last so that there is something to clear. Moving a row changes what the next one should
    // find.
    const Caso casos[] = {
        {501, "81001", "TRATOR"}, {502, "81002", "PA"}, {999, "81002", "PA"}, {QVariant(), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toString().toStdString());
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, kNota);
            d.Q_Item_Entrada->edit();
            item(d, "CODIGO_AGREGADO").setValue(c.codigo);
            d.Q_Item_Entrada->post();
            EXPECT_EQ(item(d, "DESC_AGREGADO").asString(), QLatin1String(c.descricao));
        });
        dialogs.verify();
        // Read after the detail has closed, so it is the stored key that counts, not the
        // description the screen shows. A NULL id_agregado is compared as an empty text.
        EXPECT_EQ(scalar(u"SELECT id_agregado FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 810101"_s),
                  QLatin1String(c.gravado));
    }
}

// While the item screen edits a row its selection box cannot be ticked.
TEST_F(ItensNotaEntradaTest, TheSelectionBoxIsNotTickedWhileAnItemIsEdited)
{
    nota(kNota, 0, 2);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QAbstractItemModel* m = d.Itens->grd_ItensEntrada->model();
        // Asks the model again at each call, because the flag depends on the dataset's state at
        // that moment and a stored result would go stale.
        const auto marcavel = [&] { return bool(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable); };
        EXPECT_TRUE(marcavel());
        d.Q_Item_Entrada->first();
        d.Q_Item_Entrada->edit();
        EXPECT_FALSE(marcavel());
        d.Q_Item_Entrada->cancel();
        EXPECT_TRUE(marcavel());
        // A tick changes the row through the dataset as well. The box being tickable again right
        // afterwards shows that the tick leaves no edit open behind it.
        marca(d, 0);
        EXPECT_EQ(item(d, "SELECIONADO").asString(), u"1"_s);
        EXPECT_TRUE(marcavel());
    });
    dialogs.verify();
}

// Defaults set by append(), before anything is posted: the operation and ICMS situation come from
// the last item, the credits from the invoice's category, and the IPI situation depends on the
// invoice's country code.
TEST_F(ItensNotaEntradaTest, ANewItemTakesTheLastItemsCfopAndTheCategorysCredits)
{
    nota(kNota, 0, 2);
    // The second item is made different from the first, which keeps 1101 and 000. Finding 2101 and
    // 040 on the new row therefore means they came from the last item.
    exec(u"UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2101, codigo_situacao_tributaria = '040'"
         " WHERE sequencial_item_entrada = 810102"_s);
    struct Caso {
        const char* categoria; // credits of category 3001
        const char* credita_icms;
        const char* credita_ipi;
        const char* pais; // the company's country
        const char* ipi;  // the IPI CST
    };
    // The first case tells the two credits apart by giving them opposite values. The second has
    // NULL in both and expects empty fields, so a category that says nothing hands on nothing;
    // that differs from an invoice whose category does not exist, tested further down. The text of
    // categoria is pasted as it stands after SET.
    const Caso casos[] = {
        {"credita_icms = 0, credita_ipi = 1", "0", "1", "55", ""},
        {"credita_icms = NULL, credita_ipi = NULL", "", "", "598", "003"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        exec(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET %1 WHERE sequencial_categoria = 3001")
                 .arg(QLatin1String(c.categoria)));
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Written into the open header before append(), since the defaults are taken when the
            // row is created and a later change would not be seen by them.
            d.Lista->Q_Nota_Entrada->fieldByName(u"CODIGO_PAIS"_s).setAsString(QLatin1String(c.pais));
            d.Q_Item_Entrada->append();
            EXPECT_EQ(item(d, "CODIGO_NATUREZA_OPERACAO").asString(), u"2101"_s);
            EXPECT_EQ(item(d, "CODIGO_SITUACAO_TRIBUTARIA").asString(), u"040"_s);
            EXPECT_EQ(item(d, "SITUACAO_TRIBUTARIA_PIS").asString(), u"70"_s);
            EXPECT_EQ(item(d, "SITUACAO_TRIBUTARIA_COFINS").asString(), u"70"_s);
            EXPECT_EQ(item(d, "CREDITA_ICMS").asString(), QLatin1String(c.credita_icms));
            EXPECT_EQ(item(d, "CREDITA_IPI").asString(), QLatin1String(c.credita_ipi));
            EXPECT_EQ(item(d, "SITUACAO_TRIBUTARIA_IPI").asString(), QLatin1String(c.ipi));
            EXPECT_EQ(item(d, "SEQUENCIAL_NOTA_ENTRADA").asInteger(), kNota);
            // The key is already there before the post, so rows that depend on the item can refer
            // to it while it is still being typed.
            EXPECT_GT(item(d, "SEQUENCIAL_ITEM_ENTRADA").asFloat(), 0);
            EXPECT_EQ(item(d, "ICMS_DIFERIDO").asString(), u"0"_s);
            d.Q_Item_Entrada->cancel();
        });
        dialogs.verify();
    }
    // Category 3001 serves the other tests too and limpa() does not touch it, so the credits are
    // put back to NULL here.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET credita_icms = NULL, credita_ipi = NULL"
         " WHERE sequencial_categoria = 3001"_s);
    // No category row: ICMS credited, IPI not.
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // A key without a category row, set in the open header alone. The fallback, 1 for ICMS and
        // 0 for IPI, is not the same as the empty values of a category whose credits are NULL.
        d.Lista->Q_Nota_Entrada->fieldByName(u"SEQUENCIAL_CATEGORIA"_s).setAsFloat(999999);
        d.Q_Item_Entrada->append();
        EXPECT_EQ(item(d, "CREDITA_ICMS").asString(), u"1"_s);
        EXPECT_EQ(item(d, "CREDITA_IPI").asString(), u"0"_s);
        d.Q_Item_Entrada->cancel();
    });
    dialogs.verify();
}

// Each case spoils one thing on an otherwise valid item and expects its own message, the dataset
// still in Edit and the stored row unchanged. The cases run once as a user would meet them and,
// for those marked lote, a second time in batch mode.
TEST_F(ItensNotaEntradaTest, EachCheckRefusesThePostWithItsMessageAndWritesNothing)
{
    nota(kNota, 0, 1);
    // A null mensagem marks an input that must be accepted. lote marks the refusals repeated in
    // the batch pass; the accepted cases have it false, so that pass consists of refusals alone.
    struct Caso {
        const char* nome;
        std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> prepara;
        const char* mensagem; // nullptr: the post goes through
        bool lote;            // a "(batch)" refusal
    };
    auto poeItem = [](std::initializer_list<std::pair<const char*, QVariant>> valores) {
        return [valores](TF_Nota_Entrada_Detalhe_Novo& d) {
            for (const auto& [campo, v] : valores)
                item(d, campo).setValue(v);
        };
    };
    // A box category; where the auxiliary quantity is typed (the billing
    // method M), with or without the bulletin's line shipped loose.
    auto caixas = [this](bool auxiliar, bool solto) {
        // Runs from prepara, with the detail already open and the item in Edit, so the bulletin's
        // line is changed just before the post that checks it. Both branches write the link, NULL
        // or 81001, so a case does not inherit the previous one's. Zero boxes are expected to pass
        // in one combination: auxiliary quantity typed and no line shipped loose. The outer values
        // are captured by copy because the returned function runs long after caixas() has ended.
        return [this, auxiliar, solto](TF_Nota_Entrada_Detalhe_Novo& d) {
            exec(QStringLiteral("UPDATE korva_ven.boletim_ocorrencia_dev_item SET sequencial_item_pedido = %1"
                                " WHERE id_boletim_ocorrencia_dev_item = 81001")
                     .arg(solto ? u"81001"_s : u"NULL"_s));
            d.utilizaQuantidadeCaixa = 1;
            d.Lista->vCalculoFaturamento = auxiliar ? u"METODO_M"_s : QString();
            item(d, "QUANTIDADE_CAIXA").setAsFloat(0);
        };
    };
    // The deferral rows test both ends of the range: 0 and 100 are accepted, -1 and 100.01
    // refused. For the negative cost, the released base of -1,000,000 at 10% makes a differential
    // of -100,000 against an item worth 100.00. The three box cases depend on the category flag
    // and the loose order line inserted after this table. Where several checks could stop a row,
    // the message expected is that of the first one reached, so a changed order of the checks
    // shows up here.
    const Caso casos[] = {
        {"stock quantity 0 on a stock category",
         [](TF_Nota_Entrada_Detalhe_Novo& d) {
             d.obriga_ordem_compra = 1;
             item(d, "QUANTIDADE_UND").setAsFloat(0);
         },
         "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
         "conversão(Cadastro do Material) da unidade de medida informada!",
         true},
        {"stock quantity 0 without stock, order or contract",
         [](TF_Nota_Entrada_Detalhe_Novo& d) {
             d.obriga_ordem_compra = 0;
             d.contrato_despesa = 0;
             item(d, "QUANTIDADE_UND").setAsFloat(0);
         },
         nullptr, false},
        {"deferred 100", poeItem({{"ICMS_DIFERIDO", 100.0}}), nullptr, false},
        {"deferred 0", poeItem({{"ICMS_DIFERIDO", 0.0}}), nullptr, false},
        {"deferred 100.01", poeItem({{"ICMS_DIFERIDO", 100.01}}),
         "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", true},
        {"deferred -1", poeItem({{"ICMS_DIFERIDO", -1.0}}),
         "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", true},
        {"clearance EX", poeItem({{"UF_DESEMBARACO", u"EX"_s}}), "UF do desembaraço deve ser diferente de EX!", true},
        // The post recomputes the cost and its differential from the row: a negative
        // released differential base makes it negative.
        {"negative unit cost",
         poeItem({{"LIBERA_BASE_DIF_ALIQUOTA", 1}, {"BASE_DIFERENCIAL_ALIQUOTA", -1000000.0}, {"DIFERENCIAL_ALIQUOTA", 10.0}}),
         "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não "
         "está maior que o Total de Produtos/Serviços!",
         true},
        {"substitution without base", poeItem({{"CODIGO_SITUACAO_TRIBUTARIA", u"010"_s}, {"BASE_CALCULO_ICMS_ST", 0.0}}),
         "Informe Base Calculo ICMS ST ", false},
        {"ST value without format", poeItem({{"VALOR_ICMS_ST", 50.0}}),
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
         "Formato!",
         false},
        {"format 2 zeroes the value and asks for the withheld base",
         poeItem({{"VALOR_ICMS_ST", 50.0}, {"FORMATO_ICMS_ST_RETIDO", 2}}),
         "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
         "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
         false},
        {"books observation empty", poeItem({{"IMPRIME_OBS_LIVROS", 1}}),
         "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da "
         "nota do fornecedor!",
         false},
        {"warehouse of another company", poeItem({{"CODIGO_ALMOXARIFADO", 8102}}),
         "ATENÇÃO: O almoxarifado 8102 não pertence a empresa 301, ou não pertence ao material 81001! Por favor, "
         "verifique! ",
         false},
        {"warehouse inactive for the material", poeItem({{"CODIGO_MATERIAL", 81003}}),
         "Operação não permitida! Almoxarifado 8101 desativado para o Material 81003! Verifique o cadastro de "
         "Materiais!",
         false},
        {"remittance required",
         [](TF_Nota_Entrada_Detalhe_Novo& d) { d.vRealizaApontamentoRetornoNotaRemessa = 1; },
         "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por "
         "Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
         false},
        // An invoice of Brazil stops earlier, at the situation checks; another reaches this one.
        {"unknown CST",
         [](TF_Nota_Entrada_Detalhe_Novo& d) {
             item(d, "CODIGO_SITUACAO_TRIBUTARIA").setAsString(u"999"_s);
             poe(d, "CODIGO_PAIS", u"598"_s);
         },
         "Código Situação Tributária ICMS inválido!", true},
        {"unknown CST of an invoice of Brazil", poeItem({{"CODIGO_SITUACAO_TRIBUTARIA", u"999"_s}}),
         "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", false},
        {"reduction CST without reduction", poeItem({{"CODIGO_SITUACAO_TRIBUTARIA", u"020"_s}, {"REDUCAO_ICMS", 0.0}}),
         "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
         "Redução.",
         true},
        {"double DIFAL base without the internal rate",
         [](TF_Nota_Entrada_Detalhe_Novo& d) {
             d.Lista->Q_Nota_Entrada->fieldByName(u"FORMA_CALCULO_DIFAL"_s).setAsString(u"D"_s);
             item(d, "DIFERENCIAL_ALIQUOTA").setAsFloat(6);
             item(d, "ALIQUOTA_ICMS_INTERNO").setAsFloat(0);
         },
         "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial "
         "de Alíquota.",
         true},
        {"no boxes on a box category", caixas(false, false),
         "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", false},
        {"no boxes, auxiliary quantity typed, nothing shipped loose", caixas(true, false), nullptr, false},
        {"no boxes, auxiliary quantity typed, a bulletin line shipped loose", caixas(true, true),
         "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", false},
    };
    // The invoice's bulletin returns item 81001, an order line shipped loose.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET informar_qtde_aux_mov_estoque = 1 WHERE sequencial_categoria = 3001;"
         "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (81001, 301) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque)"
         " VALUES (81001, 81001, 'L') ON CONFLICT DO NOTHING"_s);
    // The first pass expects a message box and SilentAbort. The second repeats the marked cases
    // with vImportacaoEmLote on, where no box may appear and an Exception with one general text is
    // thrown instead.
    for (bool emLote : {false, true}) {
        for (const Caso& c : casos) {
            if (emLote && !c.lote)
                continue;
            SCOPED_TRACE(std::string(c.nome) + (emLote ? " (batch)" : ""));
            test::ScriptedDialogs dialogs;
            altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                d.Q_Item_Entrada->edit();
                c.prepara(d);
                if (!c.mensagem) {
                    // Kept out of the database, so that every row starts from the same item.
                    item(d, "VALOR_MERCADORIA").setAsFloat(0);
                    // With a merchandise value of 0 the post passes the checks and leaves the
                    // stored row alone, as AnItemWithoutValueIsPostedButNotWritten shows. The case
                    // proves acceptance without altering the item for the cases that follow.
                    d.Q_Item_Entrada->post();
                    EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Browse);
                    return;
                }
                // Raised just for the post and lowered again below, so that cancelling and closing
                // the detail run in the ordinary mode. Should an unexpected exception skip the
                // lowering, TearDown clears the state.
                ImportacaoNotaEntrada::atual().vImportacaoEmLote = emLote;
                if (emLote) {
                    try {
                        d.Q_Item_Entrada->post();
                        ADD_FAILURE() << "posted";
                    } catch (const Exception& e) {
                        // The user's text of the case is not compared here: in batch mode the
                        // refusals share this general message.
                        EXPECT_EQ(e.Message(), u"Multi CTe importado com inconsistências."_s);
                    }
                } else {
                    dialogs.expectMessage(QString::fromUtf8(c.mensagem));
                    EXPECT_THROW(d.Q_Item_Entrada->post(), ui::SilentAbort);
                }
                ImportacaoNotaEntrada::atual().vImportacaoEmLote = false;
                // A refusal must leave the row open with what was typed, so that the user can
                // correct it. The cancel afterwards discards the spoiled values before the detail
                // closes.
                EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Edit) << "still editing";
                d.Q_Item_Entrada->cancel();
            });
            dialogs.verify();
            // The values nota() stored, in columns that some of the cases change on the screen.
            // coalesce is needed because concat skips a NULL, which would leave an empty clearance
            // state hard to see. The tax count below is 0 from the start, since nota() creates no
            // such rows, so one found there would come from a regeneration that should not have
            // run.
            EXPECT_EQ(scalar(u"SELECT concat(codigo_material, ' ', codigo_almoxarifado, ' ', icms_diferido, ' ',"
                             " valor_unitario::numeric(10,2), ' ', coalesce(uf_desembaraco, '-'))"
                             " FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 810101"_s),
                      u"81001 8101 0.0000 10.00 -"_s);
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8101"_s),
                      u"0"_s)
                << "nothing regenerated";
        }
    }
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET informar_qtde_aux_mov_estoque = NULL WHERE sequencial_categoria = 3001;"
         "UPDATE korva_ven.boletim_ocorrencia_dev_item SET sequencial_item_pedido = NULL"
         " WHERE id_boletim_ocorrencia_dev_item = 81001;"
         "DELETE FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 81001"_s);
}

// One mismatch met in two ways: typed by a user, the post is refused; with vImportandoReduvIZo
// set, the same post goes through and the problem is added to a list.
TEST_F(ItensNotaEntradaTest, ABatchItemWhoseLotsDifferIsRefusedOrRecordedDuringAnImport)
{
    nota(kNota, 0, 1);
    // The item has 100 in stock units and its single batch row 95, so they differ by 5. The
    // material has to be switched to batch control for the check to apply, since it is seeded with
    // N.
    exec(u"UPDATE korva_mat.item_entrada SET quantidade_und = 100 WHERE sequencial_item_entrada = 810101;"
         "UPDATE korva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 81001;"
         "INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade)"
         " VALUES (81001, 810101, 95)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, kNota);
        d.Q_Item_Entrada->edit();
        dialogs.expectMessage(u"Quantidade da Nota divergente da Quantidade do Lote!"_s);
        // The conversion to stock units comes before the batch check and the refusal does not take
        // it back: QUANTIDADE was 10 when the row was opened and reads 100 after the failed post.
        EXPECT_THROW(d.Q_Item_Entrada->post(), ui::SilentAbort);
        EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Edit);
        // The quantity in stock units was already converted (a kilogram item).
        EXPECT_DOUBLE_EQ(item(d, "QUANTIDADE").asFloat(), 100);
        // The row is still in Edit from the refusal, so the same data is posted a second time. No
        // message is scripted for it; the proof that the mismatch was noticed is the one entry in
        // errosRegistrados.
        ImportacaoNotaEntrada::atual().vImportandoReduvIZo = true;
        d.Q_Item_Entrada->post();
        EXPECT_EQ(ImportacaoNotaEntrada::atual().errosRegistrados, QStringList{u"Multi CTe importado com inconsistências."_s});
    });
    dialogs.verify();
    // Material 81001 is used by most invoices here and is seeded once, so leaving it under batch
    // control would make later posts ask for batches.
    exec(u"UPDATE korva_mat.material SET utiliza_lote_validade = 'N' WHERE codigo_material = 81001"_s);
}

// One post and what it reaches: the item's row, the invoice's tax rows and the header's sums. A
// tick is done first to show that it goes through the same dataset without any of this.
TEST_F(ItensNotaEntradaTest, APostWritesTheRowTheTaxRowsAndTheHeadersTotalsAtOnce)
{
    nota(kNota, 0, 2);
    // Three earlier tax rows, told apart by origin. The one marked A carries wrong figures on
    // purpose, 999 and 99, so it is easy to see whether it was replaced. The one marked M must
    // survive. The one without an origin is expected to disappear like an automatic row.
    exec(u"INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
         " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, imposto_creditado, origem) VALUES"
         " (81001, 8101, 1, 1, 999, 99, 'A'), (81002, 8101, 1, 3, 50, 0, 'M'), (81003, 8101, 2, 1, 1, 1, NULL)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, kNota);
        // A tick posts without checks and writes nothing.
        marca(d, 1);
        EXPECT_EQ(item(d, "SELECIONADO").asString(), u"1"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8101"_s),
                  u"3"_s);
        d.Q_Item_Entrada->first();
        d.Q_Item_Entrada->edit();
        // The typed figures agree with each other, so no check gets in the way: 12% of 200 is 24
        // and 15% of 50 is 7.5. Situation 010 brings substitution with it, which is why its base
        // has to be filled.
        item(d, "BASE_CALCULO_ICMS").setAsFloat(200);
        item(d, "VALOR_ICMS_NFE").setAsFloat(24);
        item(d, "CODIGO_SITUACAO_TRIBUTARIA").setAsString(u"010"_s);
        item(d, "BASE_CALCULO_ICMS_ST").setAsFloat(50);
        item(d, "ALIQUOTA_ICMS_ST").setAsFloat(15);
        item(d, "VALOR_ICMS_ST").setAsFloat(7.5);
        item(d, "VALOR_FRETE").setAsFloat(3);
        d.Q_Item_Entrada->post();
        // The open header already shows the sum, without the detail being reopened.
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"SUBSTITUICAO_ICMS"_s).asFloat(), 7.5);
    });
    dialogs.verify();
    // The figures follow from both items. ICMS: base 200 + 100 = 300 and tax 24 + 12 = 36. The
    // second tax line has the two merchandise values, 200, and no credit. Header: freight 3 + 2 =
    // 5, substitution 7.50, net weight 10 kg + 10 boxes of 0.5 kg = 15. The total is 200 of
    // products + 7.50 + 5.00 = 212.50.
    EXPECT_EQ(scalar(u"SELECT concat(base_calculo_icms, ' ', valor_icms_nfe, ' ', valor_icms_st)"
                     " FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 810101"_s),
              u"200.00 24.00 7.50"_s);
    // The automatic rows regenerated from both items, the typed one kept.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(codigo_tipo_imposto, '/', codigo_tipo_tributacao, '/',"
                     " codigo_natureza_operacao, '/', base_calculo, '/', imposto_creditado, '/', origem), ' '"
                     " ORDER BY codigo_tipo_imposto, origem, codigo_tipo_tributacao)"
                     " FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8101"_s),
              u"1/1/1101/300.00/36.00/A 1/3//50.00/0.00/M 2/3/1101/200.00/0.00/A"_s);
    // ICMS-ST and freight summed; weights: the kilogram item's quantity, the
    // box item's 10 boxes of 0.5 kg.
    EXPECT_EQ(scalar(u"SELECT concat(substituicao_icms, ' ', frete, ' ', valor_imposto_importacao, ' ', peso_liquido,"
                     " ' ', peso_bruto, ' ', valor_total) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8101"_s),
              u"7.50 5.00 0.00 15.000 15.000 212.50"_s);
}

// Merchandise value 0 ends the edit as a normal post does, but neither the item nor its tax rows
// reach the database. Other tests here use this to get an accepted post that leaves their data as
// it was.
TEST_F(ItensNotaEntradaTest, AnItemWithoutValueIsPostedButNotWritten)
{
    nota(kNota, 0, 1);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.Q_Item_Entrada->edit();
        item(d, "VALOR_MERCADORIA").setAsFloat(0);
        d.Q_Item_Entrada->post();
        EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Browse);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT valor_mercadoria FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 810101"_s),
              u"100.00"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8101"_s), u"0"_s);
}

// Two invoices with different rules: on a typed one single items may be deleted, on an imported
// one all the remaining items have to be ticked. The second part also follows the rows hanging on
// the items and on the invoice down to the last deletion.
TEST_F(ItensNotaEntradaTest, DeletingTickedItems)
{
    nota(kNota, 0, 2);
    {
        // A typed invoice: nothing ticked, then one item of two.
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, kNota);
            // Without a tick the current row is not taken as the choice: the user is told and
            // nothing is deleted.
            dialogs.expectMessage(u"Não há ítens selecionados!"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
            marca(d, 1);
            dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::Yes);
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
            EXPECT_EQ(d.Q_Item_Entrada->recordCount(), 1);
        });
        dialogs.verify();
        // Item 810101 is the one left, 10 kg, so the net weight becomes 10.000. The product total
        // stays at the 200.00 that nota() gave for two items: the deletion does not lower it.
        EXPECT_EQ(itens(kNota), u"810101"_s);
        // The header follows the remaining kilogram item.
        EXPECT_EQ(scalar(u"SELECT concat(peso_liquido, ' ', total_produtos) FROM korva_mat.nota_entrada"
                         " WHERE sequencial_nota_entrada = 8101"_s),
                  u"10.000 200.00"_s);
    }
    nota(kImportada, 1, 5);
    exec(u"INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
         " codigo_tipo_imposto, codigo_tipo_tributacao, diferencial_aliquota, origem) VALUES"
         " (81021, 8102, 1, 4, 6, 'M');"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " sequencial_tributacao_entrada, valor) VALUES (81021, 301, 8102, 81021, 6), (81022, 301, 8102, NULL, 500);"
         "INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada) VALUES"
         " (81021, 810201), (81022, 810202);"
         "INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, etiqueta_impressa)"
         " VALUES (81023, 810203, 10, 1)"_s);
    const QString todos = u"810201 810202 810203 810204 810205"_s;
    test::ScriptedDialogs dialogs;
    altera(dialogs, kImportada, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, kImportada);
        ASSERT_EQ(d.Q_Item_Entrada->recordCount(), 5);
        for (int r : {0, 1, 2})
            marca(d, r);
        // Three ticks out of five are not enough on an imported invoice. The refusal comes before
        // the confirmation, so no other message is scripted, and the ticks stay: two more complete
        // the set.
        dialogs.expectMessage(u"Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido "
                              "excluir itens individuais quando a Nota Fiscal for importada por XML"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
        EXPECT_EQ(itens(kImportada), todos);
        for (int r : {3, 4})
            marca(d, r);
        // No to the confirmation, then No to the printed labels of the third.
        dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
        EXPECT_EQ(itens(kImportada), todos);
        dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::Yes);
        // The No concerns the third item alone. The other four are deleted in the same run, so
        // declining the labels skips an item and does not cancel the whole deletion.
        dialogs.expectMessageStartingWith(u"Atenção!Existem etiquetas impressas"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
        EXPECT_EQ(itens(kImportada), u"810203"_s);
        // One item is still there, so the title of the tax line must not go yet: both titles are
        // counted.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 8102"_s), u"2"_s);
        // The last item goes with the invoice's DIFAL title.
        dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::Yes);
        // No new tick is made for this press. Item 810203 is still ticked from before and is now
        // the only row, which satisfies the rule that all be ticked. This time Yes to the labels
        // lets it go.
        dialogs.expectMessageStartingWith(u"Atenção!Existem etiquetas impressas"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
        EXPECT_EQ(d.Q_Item_Entrada->recordCount(), 0);
    });
    dialogs.verify();
    EXPECT_EQ(itens(kImportada), QString());
    // With the last item the title on the type 4 line has gone; the invoice's ordinary title
    // remains. The checks below look for rows orphaned by the deletion, assets and batch, and for
    // weights brought down to 0.
    EXPECT_EQ(titulos(kImportada), u"81022"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada_bem WHERE id_item_entrada_bem IN (81021, 81022)"_s),
              u"0"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.lote_validade WHERE id_lote_validade = 81023"_s), u"0"_s);
    EXPECT_EQ(scalar(u"SELECT concat(peso_liquido, ' ', peso_bruto) FROM korva_mat.nota_entrada"
                     " WHERE sequencial_nota_entrada = 8102"_s),
              u"0.000 0.000"_s);
}

// The items' rate differential comes back from the post as the invoice's
// generated DIFAL lines, one per CFOP and differential; the DIFAL title on
// one of them goes with the last item, the invoice's other title stays.
TEST_F(ItensNotaEntradaTest, TheItemsRateDifferentialIsTheDifalLineItsTitleHangsOn)
{
    // Four items of 100.00, three of them with a differential: 6 on the first, typed on the
    // screen, 6 on the second and 4 on the third. The fourth has 0 and should add no line.
    nota(kNota, 0, 4);
    // (item, differential, base, value): the first is typed on the screen.
    const struct {
        int item;
        double diferencial, base, valor;
    } itensDifal[] = {{2, 6, 100, 6}, {3, 4, 100, 4}, {4, 0, 0, 0}};
    // Writes the items straight to the database before the detail opens, so the later post of the
    // first item has to gather the differentials of rows it did not edit itself.
    for (const auto& c : itensDifal)
        exec(QStringLiteral("UPDATE korva_mat.item_entrada SET diferencial_aliquota = %2,"
                            " base_diferencial_aliquota = %3, valor_diferencial_aliquota = %4"
                            " WHERE sequencial_item_entrada = 81010%1")
                 .arg(c.item)
                 .arg(c.diferencial)
                 .arg(c.base)
                 .arg(c.valor));
    // Limited to tributation type 4, which keeps the ordinary ICMS line out of the text. Ordering
    // by the differential makes the 4-point line come before the 6-point one.
    const auto difal = [this] {
        return scalar(u"SELECT string_agg(concat(codigo_tipo_imposto, '/', codigo_natureza_operacao, '/', base_calculo,"
                      " '/', aliquota, '/', imposto_creditado, '/', diferencial_aliquota, '/', origem), ' '"
                      " ORDER BY diferencial_aliquota) FROM korva_mat.tributacao_entrada"
                      " WHERE sequencial_nota_entrada = 8101 AND codigo_tipo_tributacao = 4"_s);
    };
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, kNota);
        d.Q_Item_Entrada->first();
        d.Q_Item_Entrada->edit();
        item(d, "DIFERENCIAL_ALIQUOTA").setAsFloat(6);
        item(d, "BASE_DIFERENCIAL_ALIQUOTA").setAsFloat(100);
        item(d, "VALOR_DIFERENCIAL_ALIQUOTA").setAsFloat(6);
        d.Q_Item_Entrada->post();
        // Items 1 and 2 have the same CFOP and differential and merge into one line: base 100 +
        // 100 = 200, value 6 + 6 = 12. Item 3 makes a line of its own with 100 and 4. The ordinary
        // ICMS line read next still sums the four items, 400 and 4 x 12 = 48.
        EXPECT_EQ(difal(), u"1/1101/100.00/4.0000/4.00/4.0000/A 1/1101/200.00/6.0000/12.00/6.0000/A"_s);
        // The invoice's own ICMS line is not touched by the differential.
        EXPECT_EQ(scalar(u"SELECT concat(base_calculo, '/', imposto_creditado) FROM korva_mat.tributacao_entrada"
                         " WHERE sequencial_nota_entrada = 8101 AND codigo_tipo_imposto = 1"
                         " AND codigo_tipo_tributacao = 1"_s),
                  u"400.00/48.00"_s);
        // The DIFAL title comes from outside, hung on the six-point line.
        exec(u"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
             " sequencial_tributacao_entrada, valor) SELECT 81041, 301, 8101, id_tributacao_entrada, 12"
             " FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8101 AND diferencial_aliquota = 6;"
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
             " valor) VALUES (81042, 301, 8101, 400)"_s);
        // The first title took its tax line's key by a SELECT, because that key is generated by
        // the post and cannot be written as a literal. It has to be hung there after the post, or
        // the regeneration would have replaced the line under it.
        EXPECT_EQ(titulos(kNota), u"81041 81042"_s);
        for (int r = 0; r < 4; ++r)
            marca(d, r);
        dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
    });
    dialogs.verify();
    EXPECT_EQ(itens(kNota), QString());
    // The title tied to the differential line is gone and the plain one is kept, the same outcome
    // as for the imported invoice above but with lines the post generated itself.
    EXPECT_EQ(titulos(kNota), u"81042"_s);
}

// Another workstation changed the second ticked item since the screen read
// it: the first goes, the second stays whole with its asset row, the third
// was not ticked.
TEST_F(ItensNotaEntradaTest, AFailedDeletionLeavesThatItemWithItsRows)
{
    nota(kNota, 0, 3);
    // Both ticked items get an asset row and an instalment row, so it can be seen for each item
    // whether its dependants share its fate.
    exec(u"INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada) VALUES"
         " (81031, 810101), (81032, 810102);"
         "INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada,"
         " numero_parcela, valor) VALUES (81031, 810101, 1, 10), (81032, 810102, 1, 10)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        marca(d, 0);
        marca(d, 1);
        // Has to run after the detail has read the items: the screen still holds a total of 100
        // for item 810102 while the database has 101, and the deletion of that row no longer
        // matches what is stored.
        exec(u"UPDATE korva_mat.item_entrada SET valor_total = 101 WHERE sequencial_item_entrada = 810102"_s);
        dialogs.expectMessage(u"Deseja excluir todos os registros selecionados?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_exclui_item));
        // Of three rows one was deleted. The failure on the second does not bring the first back,
        // so each item is deleted as a unit of its own.
        EXPECT_EQ(d.Q_Item_Entrada->recordCount(), 2);
    });
    dialogs.verify();
    EXPECT_EQ(m_erros.size(), 1) << "the conflict is reported";
    m_erros.clear();
    EXPECT_EQ(itens(kNota), u"810102 810103"_s);
    // Asset row 81032 and, below, its instalment belong to the item that could not be deleted.
    // Their presence shows that the item's dependants are not lost when the item itself stays.
    EXPECT_EQ(scalar(u"SELECT string_agg(id_item_entrada_bem::text, ' ') FROM korva_mat.item_entrada_bem"_s),
              u"81032"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(id_item_entrada_bem_ciap::text, ' ') FROM korva_mat.item_entrada_bem_ciap"_s),
              u"81032"_s);
}

// A category with cost objects per item: the shares must make the item's
// value to the cent (a difference only warns) and, where maintenance orders
// are demanded, its quantity on an open invoice.
TEST_F(ItensNotaEntradaTest, TheCostSharesAreCheckedAgainstTheItem)
{
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1,"
         " exige_os_mnt_aplicacao_direta = 1 WHERE sequencial_categoria = 3001"_s);
    // One cost share per case, given by its value and its maintenance-order quantity, with the
    // header's situation beside it. grava tells whether the post goes through, which is separate
    // from whether a message appears.
    struct Caso {
        const char* nome;
        const char* valor; // the share of an item of 100.00 with 2.00 freight
        int ordens;        // maintenance-order quantity of the share (the item has 10)
        const char* situacao;
        const char* mensagem;
        bool grava;
    };
    // The value to reach is 100.00 plus 2.00 of freight, 102.00. At 101.99 the user is warned and
    // the post still goes on. A quantity of 9 against the item's 10 is refused in situation A and
    // passes without a word in situation F, so the same share gives two results depending on the
    // header.
    const Caso casos[] = {
        {"shares make the value", "102.00", 10, "A", nullptr, true},
        {"a cent short warns and posts", "101.99", 10, "A",
         "O total do rateio custo ( 101,99 ) não confere com o \r\nvalor da nota ( 102,00 ) !", true},
        {"orders of 9 for 10 on an open invoice", "102.00", 9, "A",
         "A quantidade ( 9 ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( 10 ) ! Por "
         "Favor verifique!",
         false},
        {"orders of 9 for 10 on a closed invoice", "102.00", 9, "F", nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(kNota, 0, 1);
        exec(QStringLiteral("DELETE FROM korva_mat.objeto_custo_item_entrada;"
                            "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                            " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao)"
                            " VALUES (81001, 8101, 81001, 8101, %1, %2)")
                 .arg(QLatin1String(c.valor))
                 .arg(c.ordens));
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Set in the open header alone, after loading, so the detail is opened in situation A
            // in all the cases and the check sees the case's own value.
            d.Lista->Q_Nota_Entrada->fieldByName(u"SITUACAO"_s).setAsString(QLatin1String(c.situacao));
            d.Q_Item_Entrada->edit();
            // Not written, so the header is not saved: the check alone decides.
            item(d, "VALOR_UNITARIO_ITEM").setAsFloat(0);
            // Registered for the warning and for the refusal alike; the branches below separate
            // them by whether post() returns or throws SilentAbort.
            if (c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            if (c.grava) {
                d.Q_Item_Entrada->post();
                EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Browse);
            } else {
                EXPECT_THROW(d.Q_Item_Entrada->post(), ui::SilentAbort);
                EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Edit);
                d.Q_Item_Entrada->cancel();
            }
        });
        dialogs.verify();
        // limpa() is not called in this loop, and the next nota() inserts the same keys, so the
        // item and then its invoice are removed here.
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8101;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8101"_s);
    }
    // The two settings go back to NULL, otherwise the items posted by other tests under category
    // 3001 would be asked for cost shares.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = NULL,"
         " exige_os_mnt_aplicacao_direta = NULL WHERE sequencial_categoria = 3001"_s);
}

// The header's discount and expenses spread over the items when the user
// leaves their edits: shares by value, the rounding rest on the largest item
// and its last cost share, all or nothing.
TEST_F(ItensNotaEntradaTest, TheHeadersDiscountAndExpensesAreSpreadOverTheItems)
{
    // The cost shares are tied to an item by material and warehouse, not by its key. nota() gives
    // items 1 and 3 the same material, so item 3 is moved to 81003 to keep it from claiming item
    // 1's shares. The discount and expense columns are set to 0 because nota() leaves them out and
    // concat would drop a NULL from the expected text. ajuste runs last, so a case can override
    // any of this.
    auto prepara = [this](const char* ajuste) {
        limpa();
        nota(kNota, 0, 3);
        // Item 1 is the largest, with two cost shares; item 2 has one, item 3 (another material) none.
        exec(u"UPDATE korva_mat.item_entrada SET valor_total = 100.01, valor_mercadoria = 100.01"
             " WHERE sequencial_item_entrada = 810101;"
             "UPDATE korva_mat.item_entrada SET codigo_material = 81003 WHERE sequencial_item_entrada = 810103;"
             "UPDATE korva_mat.item_entrada SET desconto_nota = 0, despesas_acessorias = 0"
             " WHERE sequencial_nota_entrada = 8101;"
             "UPDATE korva_mat.nota_entrada SET total_produtos = 300.01 WHERE sequencial_nota_entrada = 8101;"
             "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
             " codigo_material, codigo_almoxarifado, valor) VALUES (81001, 8101, 81001, 8101, 60),"
             " (81002, 8101, 81001, 8101, 40.01), (81003, 8101, 81002, 8101, 100)"_s);
        if (ajuste)
            exec(QString::fromUtf8(ajuste));
    };
    // Discount and expense share of each item, in item order, as stored.
    auto partes = [this] {
        return scalar(u"SELECT string_agg(concat(desconto_nota, '/', despesas_acessorias), ' '"
                      " ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8101"_s);
    };
    // The first two values belong to item 1 and the third to item 2, since the shares are listed
    // by their own key.
    auto cotas = [this] {
        return scalar(u"SELECT string_agg(valor::text, ' ' ORDER BY id_objeto_custo_item_entrada)"
                      " FROM korva_mat.objeto_custo_item_entrada"_s);
    };
    struct Caso {
        const char* nome;
        const char* ajuste; // SQL before the detail opens
        const char* edicao; // DBEdit8 (discount) or DBEdit9 (expenses)
        const char* valor;
        const char* mensagem; // the box shown, if any
        int resposta;
        const char* partes; // discount/expense share of each item afterwards
        const char* cotas;  // the cost shares afterwards
    };
    // A discount of 10 over 300.01 gives 3.33 to each item, 9.99 together; the missing 0.01 goes
    // to item 1, which gets 3.34. Its last cost share takes the change, 40.01 - 3.34 = 36.67, and
    // the first stays at 60.00; item 2's share becomes 96.67. Expenses of 30 add 10.00 each. Once
    // item 2 has a discount of its own, the whole 10 lands on item 1, 40.01 - 10 = 30.01, and item
    // 3 gets nothing either.
    const Caso casos[] = {
        {"the same discount again", nullptr, "DBEdit8", "0", nullptr, 0, "0.00/0.00 0.00/0.00 0.00/0.00",
         "60.00 40.01 100.00"},
        {"a discount of 10 with the rest on the largest", nullptr, "DBEdit8", "10", nullptr, 0,
         "3.34/0.00 3.33/0.00 3.33/0.00", "60.00 36.67 96.67"},
        {"expenses of 30", nullptr, "DBEdit9", "30", nullptr, 0, "0.00/10.00 0.00/10.00 0.00/10.00",
         "60.00 50.01 110.00"},
        {"items with their own discounts take no share",
         "UPDATE korva_mat.item_entrada SET valor_desconto_item = 1 WHERE sequencial_item_entrada = 810102",
         "DBEdit8", "10", nullptr, 0, "10.00/0.00 0.00/0.00 0.00/0.00", "60.00 30.01 100.00"},
        {"services only take expenses",
         "UPDATE korva_mat.nota_entrada SET total_produtos = 0, valor_servico = 300.01 WHERE sequencial_nota_entrada = 8101",
         "DBEdit9", "30", nullptr, 0, "0.00/10.00 0.00/10.00 0.00/10.00", "60.00 50.01 110.00"},
        {"hand-changed taxes kept on No",
         "UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 810103",
         "DBEdit8", "10",
         "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
         "reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
         ui::No, "0.00/0.00 0.00/0.00 0.00/0.00", "60.00 40.01 100.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows are prepared before the detail opens, because it spreads over the items and
        // header it has loaded.
        prepara(c.ajuste);
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            auto* e = d.findChild<ui::DBEdit*>(QLatin1String(c.edicao));
            ASSERT_TRUE(e);
            // The answer has to be waiting before the value is typed: leaving the edit starts the
            // spreading and with it the question.
            if (c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem), c.resposta);
            digita(e, QString::fromUtf8(c.valor));
            if (c.resposta == ui::No) {
                EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DESCONTOS"_s).asFloat(), 0) << "put back";
            }
        });
        dialogs.verify();
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        m_erros.clear();
        // Compared after the detail has closed, so both texts are what was stored. In the case
        // answered with No they equal the starting values, which means that the question came
        // before any share was written.
        EXPECT_EQ(partes(), QString::fromUtf8(c.partes));
        EXPECT_EQ(cotas(), QString::fromUtf8(c.cotas));
    }

    // No products, no services: expenses are refused.
    prepara("UPDATE korva_mat.nota_entrada SET total_produtos = 0 WHERE sequencial_nota_entrada = 8101");
    test::ScriptedDialogs dialogs;
    altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // nota() leaves the service value at 0 and prepara has set the product total to 0, so
        // there is nothing to spread over. With the service value filled, the same zero product
        // total is accepted in the cases above.
        dialogs.expectMessage(u"Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"_s);
        digita(d.Itens->DBEdit9, u"30"_s);
    });
    dialogs.verify();
    EXPECT_EQ(partes(), u"0.00/0.00 0.00/0.00 0.00/0.00"_s);

    // A failure at the second item (its cost share cannot grow) changes no item.
    prepara("UPDATE korva_mat.objeto_custo_item_entrada SET valor = 9999999999999.99 WHERE id_objeto_custo_item_entrada = 81003");
    test::ScriptedDialogs falha;
    altera(falha, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Each item would take 10.00. Item 1 can be changed, but item 2's cost share is already at
        // 9999999999999.99 and cannot take 10.00 more, so the failure comes after work has been
        // done.
        digita(d.Itens->DBEdit9, u"30"_s);
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DESPESAS_ACESSORIAS"_s).asFloat(), 0) << "put back";
    });
    falha.verify();
    // One error for the whole operation. The checks that follow show item 1 back at 0.00 and its
    // share still 40.01, not 50.01, so the spreading is undone as a whole.
    EXPECT_EQ(m_erros.size(), 1) << m_erros.join(u'\n').toStdString();
    m_erros.clear();
    EXPECT_EQ(partes(), u"0.00/0.00 0.00/0.00 0.00/0.00"_s);
    EXPECT_EQ(cotas(), u"60.00 40.01 9999999999999.99"_s);
}

// An import category's item needs its declaration and an import base above
// 0; customs expenses and IOF of 0 pass.
TEST_F(ItensNotaEntradaTest, AnImportItemNeedsItsDeclarationAndAnImportBase)
{
    nota(kNota, 0, 1);
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET importacao = 1 WHERE sequencial_categoria = 3001"_s);
    // Puts the category back on leaving the test body by whatever way, a fatal assertion or an
    // exception included. Left at 1, importacao would make the other tests' items ask for a
    // declaration. The guard runs before TearDown, while the fixture can still execute SQL.
    const auto semImportacao = qScopeGuard([this] {
        exec(u"UPDATE korva_mat.categoria_nota_entrada SET importacao = NULL WHERE sequencial_categoria = 3001"_s);
    });
    // Each case names the one field that departs from a complete declaration. The empty and the
    // zero value are different inputs here: customs expenses are refused when empty and accepted
    // at 0, while the import base is refused at 0.
    const struct {
        const char* nome;
        const char* campo; // emptied, or 0 where a number
        QVariant valor;
        const char* mensagem; // nullptr: the post goes through
    } casos[] = {
        {"no declaration type", "TIPO_DI", QVariant(), "Para nota de importação é necessário informar o Tipo DI!"},
        {"no exporter", "ID_ENTIDADE_EXPORTADOR", QVariant(), "Código do exportador incorreto ou não informado!"},
        {"import base 0", "BASE_CALCULO_IMPORTACAO", 0.0,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
        {"no customs expenses", "DESPESAS_ADUANEIRAS", QVariant(),
         "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
        {"customs expenses and IOF 0", "IOF", 0.0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        altera(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.Q_Item_Entrada->edit();
            // A full and valid declaration is written first and the case's field is overwritten
            // afterwards; in the other order the valid value would cover the one under test.
            // Customs expenses and IOF are 0 in this set, so the last case, which sets IOF to 0
            // again, posts it unchanged. QDateTime takes midnight when it is given a valid date
            // and a null time.
            for (const auto& [campo, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                     {"TIPO_DI", 1}, {"NUMERO_DI", u"DI-81001"_s}, {"DATA_REGISTRO_DI", QDateTime(kHoje, QTime())},
                     {"ID_ENTIDADE_EXPORTADOR", 3001}, {"UF_DESEMBARACO", u"SP"_s},
                     {"LOCAL_DESEMBARACO", u"Santos"_s}, {"DATA_DESEMBARACO", QDateTime(kHoje, QTime())},
                     {"BASE_CALCULO_IMPORTACAO", 100.0}, {"DESPESAS_ADUANEIRAS", 0.0}, {"IOF", 0.0}})
                item(d, campo).setValue(v);
            item(d, c.campo).setValue(c.valor);
            if (!c.mensagem) {
                // Keeps the accepted post out of the database, as in the other tests, so the item
                // and the invoice stay as nota() made them.
                item(d, "VALOR_MERCADORIA").setAsFloat(0);
                d.Q_Item_Entrada->post();
                EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Browse);
                return;
            }
            dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(d.Q_Item_Entrada->post(), ui::SilentAbort);
            EXPECT_EQ(d.Q_Item_Entrada->state(), db::DatasetState::Edit);
            // Drops the declaration fields of the refused row. The cases share one invoice without
            // cleaning in between, so none of them may leave anything stored.
            d.Q_Item_Entrada->cancel();
        });
        dialogs.verify();
    }
}

} // namespace
} // namespace korva::detalhe_entrada
