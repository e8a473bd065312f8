// The inbound item's taxes recomputed from its situations, its stock unit
// cost over complementary invoices, the roundings and the tax-field controls,
// each on an item opened as a user opens it: the list, the invoice, "Modifica".
#include "inbound/Detalhe.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

namespace korva::item_entrada_impostos {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// These keys are also spelled as literals in the SQL of the rows, and they lie in the 13801 to
// 13809 range that SetUp deletes. A new invoice key must stay in that range, or its rows survive
// into the next run. Categories, materials and the store reuse the same numbers in their own
// tables, so 13801 in a statement has to be read with its column.
constexpr int kA = 13801; // an invoice; B and C complement it in turn
constexpr int kB = 13802;
constexpr int kC = 13803;

// Two lifetimes of data meet here: reference rows, seeded once per process, and invoices with
// their items, wiped and rebuilt for every SetUp. A test that changes a reference row or a setting
// must have that change undone in SetUp, as is done for the supplier's injunction and the
// company's deduction switches.
class ImpostosItemEntradaTest : public DetalheTest {
protected:
    // Runs more often than once per test: GoogleTest calls it first, and the table-driven tests
    // call it again at the start of each row. It therefore has to work over whatever the previous
    // row left behind.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The flag is raised after semeia returns, so a seeding that throws is tried again by the
        // next SetUp. Several inserts in semeia have no ON CONFLICT clause, so a second complete
        // run would insert those rows again.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // Children go before parents: the items' taxation, the items, then the invoices. The
        // updates put back every setting that a row may switch, so that a start date, a country
        // code or an injunction set by one row cannot change the figures of the next. With the
        // start date NULL, the automatic mode is off unless a row sets it.
        exec(u"DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada BETWEEN 13801 AND 13809;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN 13801 AND 13809;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 13801 AND 13809;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058,"
             " inicio_imposto_entrada_auto = NULL;"
             "UPDATE korva_mat.fornecedor SET liminar_excluir_icms_base_pis = 0 WHERE codigo_fornecedor = 3001;"
             "UPDATE korva_fis.empresa SET deduz_icms_pis = 0, deduz_icms_cofins = 0, deduz_fecp_base_pis = 0,"
             " deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 301"_s);
    }

    // The expected figures rest on the taxation types stored here. For ICMS, '000', '010' and
    // '020' are type 1, while '040' and '090' are type 2. For IPI, '00' is type 1 and '02' is type
    // 2. For PIS/COFINS, '70' is type 2, and '50' and '56' are type 1 but differ in whether they
    // enter the average cost. Changing a type changes the outcome of many rows.
    void semeia()
    {
        // Situations may already exist in the database, so their conflict clauses overwrite the
        // columns the tests depend on instead of skipping the row. DO NOTHING is kept for rows
        // where mere existence is enough.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material) VALUES (13801, 'FARINHA', 'KG', 'N', 'P'), (13802, 'AÇÚCAR', 'KG', 'N', 'P');"
            "INSERT INTO korva_mat.conversao_unidade VALUES (13801, 'KG'), (13802, 'KG');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (13801, 301, 'ALMOX', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 13801, 13801, 1), (301, 13801, 13802, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0),"
            " ('090', 'Outras', 2, 0, 0, 0), ('040', 'Isenta', 2, 0, 0, 0), ('010', 'Com ST', 1, 1, 0, 0), ('020', 'Com redução', 1, 0, 1, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao ="
            " EXCLUDED.codigo_tipo_tributacao, substituicao_tributaria = EXCLUDED.substituicao_tributaria,"
            " descricao = EXCLUDED.descricao;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2), ('00', 'Tributada', 'E', 1),"
            " ('51', 'Saída', 'S', 1) ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET codigo_tipo_tributacao ="
            " EXCLUDED.codigo_tipo_tributacao, operacao = EXCLUDED.operacao, descricao = EXCLUDED.descricao;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, incide_custo_medio) VALUES ('70', 'Sem crédito', 'E', 2, 0),"
            " ('50', 'Com crédito', 'E', 1, 1), ('56', 'Com crédito sem custo', 'E', 1, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao ="
            " EXCLUDED.codigo_tipo_tributacao, incide_custo_medio = EXCLUDED.incide_custo_medio;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            // A purchase; a transfer under a special regime; a return; a complement.
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, nota_transferencia_icms, possui_regime_especial,"
            " devolucao, nota_complemento, credito_ciap) VALUES"
            " (13801, 'Compra', 0, 0, 1, 1, 0, 0, 0, 0, 0),"
            " (13802, 'Transferência', 0, 0, 1, 1, 1, 1, 0, 0, 0),"
            " (13803, 'Devolução', 0, 0, 1, 1, 0, 0, 1, 0, 0),"
            " (13804, 'Complemento', 0, 0, 1, 1, 0, 0, 0, 1, 0),"
            " (13805, 'Ativo com CIAP', 0, 0, 1, 1, 0, 0, 0, 0, 1)"));
    }

    // Invoice n (its number n too) of supplier 3001, with one item of material m
    // worth 100 (10 × 10), ICMS "000" at 12 on 100, IPI "02", PIS/COFINS "70".
    void nota(int n, const char* situacao = "A", int categoria = 13801, int material = 13801,
              const char* entrada = "2026-12-15")
    {
        // The item's key is computed in SQL as n * 100 + 1, so invoice 13801 gets item 1380101, a
        // number that the discount test passes on literally. QString::arg fills the
        // lowest-numbered marker left, in all its places, so the calls must follow the numbers %1
        // to %5 and not the order in which the markers appear in the text. The credit flags all
        // start at 0, so the unit cost begins as 100 / 10 = 10.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (%1, %1, 301, '%2', 'M', DATE '%5', DATE '2026-11-20', %3, 1, 3001,"
                            " 100, 100, 0, 0, 0, 0, 0, 0, 'NFE', '1', 0);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,"
                            " valor_total, valor_unitario, percentual_desconto_item, valor_desconto_item,"
                            " codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,"
                            " valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,"
                            " situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito, valor_frete,"
                            " valor_ipi, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st,"
                            " credita_diferencial_aliquota)"
                            " VALUES (%1 * 100 + 1, %1, %4, 13801, 'KG', 'KG', 10, 10, 10, 10, 100, 100, 10, 0, 0,"
                            " 1101, '000', 12, 100, 12, '02', '70', '70', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)")
                 .arg(n)
                 .arg(QLatin1String(situacao))
                 .arg(categoria)
                 .arg(material)
                 .arg(QLatin1String(entrada)));
    }
    // Invoice c complements invoice o.
    void complementa(int c, int o)
    {
        exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_complemento = %2, serie_complemento = '1'"
                            " WHERE sequencial_nota_entrada = %1")
                 .arg(c)
                 .arg(o));
    }

    // The item of invoice n opened by "Modifica" on its items tab.
    void abreItem(int n, test::ScriptedDialogs& dialogs, const std::function<void(Tela&, TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // Three windows are nested: the list, the invoice and the item. The drive callback runs
        // while the item's screen is open, so its references must not be kept after it returns.
        // The todas argument lets the list find an invoice whose situation is 'F'.
        alteraLocalizada(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // The handler is registered before the button is pressed because the press opens the
            // item's screen modally. Code placed after the press would run once that screen had
            // already closed.
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                // An ASSERT macro cannot be used here, since it returns without a value and this
                // lambda returns an int. The expectation records the failure, and the check below
                // it keeps a null pointer from being dereferenced.
                EXPECT_TRUE(t);
                if (t)
                    drive(*t, d);
                // Fields set by a row leave the item in edit state, and the edit is dropped before
                // the screen closes. This covers the item's dataset alone: a test that also edits
                // the invoice's dataset has to cancel that one itself.
                if (t && t->MainTable->state() != db::DatasetState::Browse)
                    t->MainTable->cancel();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        }, todas);
    }
    // The list shows closed invoices too.
    static void todas(TF_Nota_Entrada_Novo& l)
    {
        // A click toggles the box, so it is made only when the box is clear. An unconditional
        // click would hide closed invoices whenever the box was already checked.
        if (!l.CkbFechadas->isChecked())
            test::UiDriver::click(l.CkbFechadas);
    }

    // Reads the open dataset and not the database, so it sees values that have not been posted.
    // Where a row must tell an empty field from a zero, it asks the field for isNull instead.
    static double v(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asFloat(); }
    static void poe(Tela& t, const char* campo, const QVariant& valor)
    {
        // Sets the field without typing into a control, so a row can prepare a value first and
        // then call the method under test itself.
        t.MainTable->fieldByName(QLatin1String(campo)).setValue(valor);
    }
    // The recalculation with the flags named (base, value, base IPI, value IPI,
    // base PIS/COFINS, base ISS, value PIS, value COFINS, value ISS, relief).
    static void recalcula(Tela& t, const QString& flags)
    {
        // A position beyond the end of the string counts as false, so a short string is enough.
        // "11" asks for the ICMS base and value, "0011" for the IPI base and value, "0000001100"
        // for the PIS and COFINS values, and an empty string for nothing at all. Rows with an
        // empty string show what the recalculation does regardless of the flags.
        auto f = [&flags](int i) { return flags.size() > i && flags[i] == u'1'; };
        // The situations are read from the fields at the moment of the call, so a row must set
        // them beforehand. Just three are passed, ICMS, IPI and PIS; the COFINS situation is not
        // among them. The fourth argument is fixed at false and has no place in the flags string.
        t.verifica_situacao(t.MainTable->fieldByName(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString(),
                            t.MainTable->fieldByName(u"SITUACAO_TRIBUTARIA_IPI"_s).asString(),
                            t.MainTable->fieldByName(u"SITUACAO_TRIBUTARIA_PIS"_s).asString(), false, f(0), f(1), f(2),
                            f(3), f(4), f(5), f(6), f(7), f(8), f(9));
    }
    static void clicaPagina(QTabWidget* pc, QWidget* p)
    {
        // The click lands on the tab itself, as a user's would, and several tests check where the
        // focus is afterwards. tabRect is given in the tab bar's coordinates, so the click has to
        // go to the bar and not to the tab widget.
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seeding would repeat.
    static inline bool s_semeado = false;
};

// Each row prepares invoice A's item, runs the recalculation (directly with
// its flags, or through the control a user leaves) and checks the fields.
TEST_F(ImpostosItemEntradaTest, TheRecalculationFollowsTheSituationsAndTheFlags)
{
    // The callbacks age and confere run one after the other on the same open screen, so confere
    // sees the unsaved fields that age left.
    struct Caso {
        const char* oQue;
        const char* situacao;
        int categoria;
        // Runs after nota has written the invoice, so it needs to state just what differs from
        // nota's defaults.
        const char* sql; // on the stored invoice and item, before opening
        std::function<void(Tela&)> age;
        std::function<void(Tela&)> confere;
    };
    const Caso casos[] = {
        {"a closed invoice changes nothing", "F", 13801,
         "UPDATE korva_mat.item_entrada SET situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65,"
         " base_calculo_pis = 40 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) { recalcula(t, u"1111111111"_s); },
         [](Tela& t) {
             // All ten flags are on, and still the stored figures stand. Had PIS been recomputed,
             // 1.65 on the stored base of 40 would have given 0.66.
             EXPECT_EQ(v(t, "ICMS"), 12);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 40);
             EXPECT_EQ(v(t, "VALOR_PIS_NFE"), 0);
             // nota never fills the IPI base, so a field that is still null proves that the base
             // was not even written as zero.
             EXPECT_TRUE(t.MainTable->fieldByName(u"BASE_CALCULO_IPI"_s).isNull());
         }},
        {"a transfer's \"090\" keeps the rate typed", "A", 13802,
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '090' WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             t.aliq_New = 12;
             recalcula(t, u"11"_s);
         },
         [](Tela& t) {
             // '090' is an untaxed type, yet the rate of 12 survives in this transfer category and
             // gives 12 on the base of 100. The next row keeps the category and the typed rate but
             // uses '040' and ends at 0, so it is the situation code that makes the difference.
             EXPECT_EQ(v(t, "ICMS"), 12);
             EXPECT_EQ(v(t, "REDUCAO_ICMS"), 0);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
         }},
        {"another untaxed situation loses rate and reduction", "A", 13802,
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '040', reducao_icms = 10"
         " WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             t.aliq_New = 12;
             recalcula(t, u"11"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "ICMS"), 0);
             EXPECT_EQ(v(t, "REDUCAO_ICMS"), 0);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 0);
         }},
        {"a CIAP category: no ICMS computed, bases without the shares", "A", 13805,
         "UPDATE korva_mat.nota_entrada SET despesas_acessorias = 20, descontos = 10"
         " WHERE sequencial_nota_entrada = 13801;"
         "UPDATE korva_mat.item_entrada SET base_calculo_icms = 77, despesas_acessorias = 0, desconto_nota = 0,"
         " valor_frete = 5 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) { recalcula(t, u"1111111111"_s); },
         [](Tela& t) {
             // The stored 77 is a marker that no computation here would produce. It stays although
             // the base flag is on, and the value stays at 12, where 12% of 77 would have been
             // 9.24.
             EXPECT_EQ(v(t, "BASE_CALCULO_ICMS"), 77);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
             // Merchandise 100 plus the item's own freight of 5. The invoice's expenses of 20 and
             // discount of 10 are left out; with both shares taken in, this single item would have
             // reached 115. The ISS base below leaves out the freight as well and stays at 100.
             EXPECT_EQ(v(t, "BASE_CALCULO_IPI"), 105);
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 105);
             EXPECT_EQ(v(t, "BASE_CALCULO_ISS"), 100);
         }},
        {"IPI not taxed: 100 + 10 + 5 gives 115 and rate 0", "A", 13801,
         "UPDATE korva_mat.item_entrada SET valor_frete = 10, valor_ipi = 5, ipi = 4"
         " WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) { recalcula(t, u"0011"_s); },
         [](Tela& t) {
             EXPECT_EQ(v(t, "BASE_CALCULO_IPI"), 115);
             // The stored rate of 4 is dropped because '02' is an untaxed type. Kept, it would
             // have charged 4.60 on the base of 115.
             EXPECT_EQ(v(t, "IPI"), 0);
             EXPECT_EQ(v(t, "VALOR_IPI_NFE"), 0);
         }},
        {"PIS/COFINS type 2 zeroes both rates and values", "A", 13801,
         "UPDATE korva_mat.item_entrada SET aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6,"
         " valor_pis_nfe = 1.65, valor_cofins_nfe = 7.6 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) { recalcula(t, QString()); },
         [](Tela& t) {
             // No flag is set, so the zeroing comes from the type of situation '70' alone. The
             // COFINS fields follow too, although the recalculation is handed the PIS situation
             // and not the COFINS one.
             for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
                 EXPECT_EQ(v(t, c), 0) << c;
         }},
        {"the injunction takes the ICMS out of PIS only: 82 and 100", "A", 13801,
         "UPDATE korva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 3001;"
         "UPDATE korva_fis.empresa SET deduz_icms_pis = 1 WHERE codigo_empresa = 301;"
         "",
         [](Tela& t) {
             // 18 is chosen to differ from the 12 in VALOR_ICMS_NFE. The expected 82 is 100 - 18,
             // which shows that the exclusion uses the ICMS highlighted on the document; the
             // item's own ICMS would have given 88. SetUp leaves the COFINS deduction off, so that
             // base stays at 100.
             poe(t, "VALOR_ICMS_DESTACADO_NFE", 18);
             recalcula(t, QString());
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 82);
             EXPECT_EQ(v(t, "BASE_CALCULO_COFINS"), 100);
         }},
        {"no ICMS on the document: no exclusion at all", "A", 13801,
         "UPDATE korva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 3001;"
         "UPDATE korva_fis.empresa SET deduz_icms_pis = 1 WHERE codigo_empresa = 301;"
         "",
         [](Tela& t) {
             // 55 marks both bases so that any rewriting would show. The injunction is active as
             // in the row before, but with an ICMS of 0 on the document neither base is touched,
             // not even to be set back to 100.
             poe(t, "BASE_CALCULO_PIS", 55);
             poe(t, "BASE_CALCULO_COFINS", 55);
             poe(t, "VALOR_ICMS_DESTACADO_NFE", 0);
             recalcula(t, QString());
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 55);
             EXPECT_EQ(v(t, "BASE_CALCULO_COFINS"), 55);
         }},
        {"the COFINS base comes from the PIS base", "A", 13801,
         "UPDATE korva_mat.item_entrada SET situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65,"
         " aliquota_percentual_cofins = 7.6, base_calculo_pis = 200, base_calculo_cofins = 10"
         " WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             poe(t, "VALOR_ICMS_DESTACADO_NFE", 0);
             recalcula(t, u"0000001100"_s);
         },
         [](Tela& t) {
             // The stored COFINS base of 10 is replaced by the PIS base of 200, although no base
             // flag was set. From it follow 200 × 1.65% = 3.30 and 200 × 7.6% = 15.20; the old
             // base would have given a COFINS of 0.76.
             EXPECT_EQ(v(t, "BASE_CALCULO_COFINS"), 200);
             EXPECT_DOUBLE_EQ(v(t, "VALOR_PIS_NFE"), 3.3);
             EXPECT_DOUBLE_EQ(v(t, "VALOR_COFINS_NFE"), 15.2);
         }},
        {"a relief value left from before is cleared", "A", 13802,
         "UPDATE korva_mat.item_entrada SET aliquota_desoneracao = 0, valor_desoneracao = 50"
         " WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) { recalcula(t, u"0000000001"_s); },
         [](Tela& t) { EXPECT_EQ(v(t, "VALOR_DESONERACAO"), 0); }},
        {"unchecking \"Imprime na OBS. dos Livros\" empties the group", "A", 13801,
         "UPDATE korva_mat.item_entrada SET imprime_obs_livros = 1, imprime_obs_cst_icms_nota = '000',"
         " imprime_obs_aliquota_icms = 12, imprime_obs_aliquota_reducao = 5, imprime_obs_base_calculo_icms = 100,"
         " imprime_obs_valor_icms = 12 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             // Checked before the click, so that the disabled state expected afterwards is known
             // to come from the unchecking and not from the way the screen opened.
             EXPECT_TRUE(t.DBEditCSTOBS->isEnabled());
             // The checkbox is on the ICMS page, which has to be in front before the mouse can
             // reach it.
             clicaPagina(t.PageControl4, t.TSICMS);
             test::UiDriver::click(t.dbCheckImprimeObsLivros);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "IMPRIME_OBS_LIVROS"), 0);
             // The group is emptied in two ways: the situation code becomes null, while the four
             // numbers become 0.
             EXPECT_TRUE(t.MainTable->fieldByName(u"IMPRIME_OBS_CST_ICMS_NOTA"_s).isNull());
             for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                                   "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
                 EXPECT_EQ(v(t, c), 0) << c;
             EXPECT_FALSE(t.DBEditCSTOBS->isEnabled());
         }},
        {"leaving the IPI situation changed recomputes its base", "A", 13801,
         "UPDATE korva_mat.item_entrada SET situacao_tributaria_ipi = '00', ipi = 10, valor_frete = 10"
         " WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             clicaPagina(t.PageControl4, t.TSIPI);
             digita(t.DBEdit38, u"02"_s);
         },
         [](Tela& t) {
             // Going from '00' to '02' moves the item from a taxed type to an untaxed one. The
             // base is rebuilt as 100 plus 10 of freight, and the stored rate of 10 falls to 0.
             EXPECT_EQ(v(t, "BASE_CALCULO_IPI"), 110);
             EXPECT_EQ(v(t, "IPI"), 0);
             EXPECT_EQ(t.lblDescricaoSituacaoIPI->text(), u"Isenta"_s);
         }},
        {"leaving the ICMS rate changed recomputes the value and the cost", "A", 13801,
         "UPDATE korva_mat.item_entrada SET credita_icms = 1 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             clicaPagina(t.PageControl4, t.TSICMS);
             digita(t.DBEdit4, u"18"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "ICMS"), 18);
             // The base stays at 100, so the value follows the new rate directly: 100 × 18% = 18
             // in place of the stored 12.
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 18);
             // The cost credits the new rate: 100 less 18 of ICMS, over 10.
             EXPECT_DOUBLE_EQ(v(t, "VALOR_UNITARIO"), 8.2);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Each row starts from wiped data, and the order matters: SetUp deletes, nota inserts, and
        // then the row's SQL updates what nota inserted. Run before nota, those updates would
        // match no row.
        SetUp();
        nota(kA, c.situacao, c.categoria);
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        test::ScriptedDialogs dialogs;
        abreItem(kA, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            // Both callbacks run inside the drive, while the screen exists. After abreItem
            // returns, the item's edit has been cancelled and there is nothing left to check.
            c.age(t);
            c.confere(t);
        });
        dialogs.verify();
    }
}

// Each row builds a chain of invoices, opens one item and recomputes its unit cost.
TEST_F(ImpostosItemEntradaTest, TheUnitCostWalksTheComplementChain)
{
    // The cost is the value of the opened item's material summed over the linked invoices, divided
    // by the quantity of the origin. Quantities of complements are not added: in the chain A, B,
    // A, invoice B still holds 10 units and the result is 150 / 10 = 15, not 150 / 20 = 7.5.
    struct Caso {
        const char* oQue;
        // Invoices are linked here, through the complemented invoice's number and series '1'. This
        // works because nota gives each invoice its key as its number. In rows without a link, B
        // and C hold the same material worth 100 each and must not enter the cost of A.
        const char* sql; // after invoices A, B and C exist, each with one item
        // Opening B has to give the same cost as opening A, so the walk works from either end of
        // the chain.
        int aberta;
        // For the discount row, the item is half of the products, 1,000 of 2,000, and bears half
        // of the 100: 1,000 - 50 = 950. With ICMS credited, 12% of that 950 is 114, which leaves
        // 836.
        double custo;
    };
    // The ICMS flag subtracts from the cost while the ST flag adds to it. With a reduction of 100
    // the reduced base would be 0, yet 12% of the full 100 is credited, giving 88. A retained ST
    // of 7 gives 107 when it stands in for an ST of 0, but beside an ST of 5 the cost is 105. In
    // the DIFAL row the stored value is 0, so the 4 comes from the difference of 4 points on 100.
    const Caso casos[] = {
        {"an item alone", "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (13802, 13803)", kA, 10},
        {"origin A and complement B, from A", "UPDATE korva_mat.item_entrada SET valor_mercadoria = 50,"
                                              " quantidade_und = 0 WHERE sequencial_nota_entrada = 13802;"
                                              "UPDATE korva_mat.nota_entrada SET nota_complemento = 13801,"
                                              " serie_complemento = '1' WHERE sequencial_nota_entrada = 13802",
         kA, 15},
        {"origin A and complement B, from B over A's quantity",
         "UPDATE korva_mat.item_entrada SET valor_mercadoria = 50, quantidade_und = 0 WHERE sequencial_nota_entrada = 13802;"
         "UPDATE korva_mat.nota_entrada SET nota_complemento = 13801, serie_complemento = '1'"
         " WHERE sequencial_nota_entrada = 13802",
         kB, 15},
        {"a complement without the material is passed through",
         "UPDATE korva_mat.item_entrada SET codigo_material = 13802 WHERE sequencial_nota_entrada = 13802;"
         "UPDATE korva_mat.item_entrada SET valor_mercadoria = 30 WHERE sequencial_nota_entrada = 13803;"
         "UPDATE korva_mat.nota_entrada SET nota_complemento = 13801, serie_complemento = '1'"
         " WHERE sequencial_nota_entrada = 13802;"
         "UPDATE korva_mat.nota_entrada SET nota_complemento = 13802, serie_complemento = '1'"
         " WHERE sequencial_nota_entrada = 13803",
         kA, 13},
        {"a chain A, B, A stops with each counted once",
         "UPDATE korva_mat.item_entrada SET valor_mercadoria = 50 WHERE sequencial_nota_entrada = 13802;"
         "UPDATE korva_mat.nota_entrada SET nota_complemento = 13801, serie_complemento = '1'"
         " WHERE sequencial_nota_entrada = 13802;"
         "UPDATE korva_mat.nota_entrada SET nota_complemento = 13802, serie_complemento = '1'"
         " WHERE sequencial_nota_entrada = 13801",
         kA, 15},
        {"1,000.00 of 2,000.00 with an invoice discount of 100.00",
         "UPDATE korva_mat.nota_entrada SET total_produtos = 2000, descontos = 100 WHERE sequencial_nota_entrada = 13801;"
         "UPDATE korva_mat.item_entrada SET valor_mercadoria = 1000, quantidade_und = 1"
         " WHERE sequencial_nota_entrada = 13801",
         kA, 950},
        {"the same with ICMS 12 credited",
         "UPDATE korva_mat.nota_entrada SET total_produtos = 2000, descontos = 100 WHERE sequencial_nota_entrada = 13801;"
         "UPDATE korva_mat.item_entrada SET valor_mercadoria = 1000, quantidade_und = 1, credita_icms = 1"
         " WHERE sequencial_nota_entrada = 13801",
         kA, 836},
        {"a reduction of 100 credits on the unreduced value",
         "UPDATE korva_mat.item_entrada SET quantidade_und = 1, credita_icms = 1, reducao_icms = 100,"
         " codigo_situacao_tributaria = '020' WHERE sequencial_nota_entrada = 13801",
         kA, 88},
        {"the retained ST counts when credited and the ST is 0",
         "UPDATE korva_mat.item_entrada SET quantidade_und = 1, credita_icms_st = 1, valor_icms_st = 0,"
         " valor_icms_st_retido = 7 WHERE sequencial_nota_entrada = 13801",
         kA, 107},
        {"the retained ST does not count beside an ST",
         "UPDATE korva_mat.item_entrada SET quantidade_und = 1, credita_icms_st = 1, valor_icms_st = 5,"
         " valor_icms_st_retido = 7 WHERE sequencial_nota_entrada = 13801",
         kA, 105},
        {"the retained ST does not count uncredited",
         "UPDATE korva_mat.item_entrada SET quantidade_und = 1, credita_icms_st = 0, valor_icms_st = 0,"
         " valor_icms_st_retido = 7 WHERE sequencial_nota_entrada = 13801",
         kA, 100},
        {"the DIFAL counts with \"DIF (+)\" unchecked",
         "UPDATE korva_mat.item_entrada SET quantidade_und = 1, credita_diferencial_aliquota = 0,"
         " aliquota_icms_interno = 16, aliquota_estado_origem = 12, diferencial_aliquota = 4,"
         " valor_diferencial_aliquota = 0 WHERE sequencial_nota_entrada = 13801",
         kA, 104},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        // All three invoices exist before the row's SQL runs, so a row can change, link or empty
        // each of them with plain updates and deletes. B and C take the complement category 13804,
        // while A keeps nota's default purchase category.
        nota(kA);
        nota(kB, "A", 13804);
        nota(kC, "A", 13804);
        exec(QString::fromUtf8(c.sql));
        test::ScriptedDialogs dialogs;
        abreItem(c.aberta, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            // "ICMS (-)" clicked twice: the flag back as it was, the cost recomputed.
            test::UiDriver::click(t.cbIcms);
            test::UiDriver::click(t.cbIcms);
            EXPECT_DOUBLE_EQ(v(t, "VALOR_UNITARIO"), c.custo);
            // The screen keeps the cost in a member as well as in the field, and both have to
            // agree after the recalculation.
            EXPECT_DOUBLE_EQ(t.Custo_medio_unit_new, c.custo);
        });
        dialogs.verify();
    }
}

// The unit price from the merchandise, the merchandise from the price, the
// total, and the invoice-discount field of the detail.
TEST_F(ImpostosItemEntradaTest, PriceTotalsAndTheInvoiceDiscount)
{
    nota(kA);
    // A second item on the same invoice, keyed 1380102 to follow the 1380101 that nota creates.
    // Its discount of 3 is what the last part of the test finds when it adds up the invoice's
    // items.
    exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und,"
         " quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total, valor_desconto_item,"
         " codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis)"
         " VALUES (1380102, 13801, 13802, 13801, 'KG', 'KG', 1, 1, 1, 30, 30, 30, 3, 1101, '000', '02', '70')"_s);
    test::ScriptedDialogs dialogs;
    abreItem(kA, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo& d) {
        // Quantity 0: a division error, the unit price as it was.
        poe(t, "VALOR_UNITARIO_ITEM", 0);
        poe(t, "QUANTIDADE_CONVERSAO", 0);
        // The exception reaches the caller, and the price is still 0 afterwards. The price has to
        // be 0 at this point, because a positive one is not recomputed and would never meet the
        // division.
        EXPECT_THROW(t.Valor_Unitario_Item(nullptr), Exception);
        EXPECT_EQ(v(t, "VALOR_UNITARIO_ITEM"), 0);
        poe(t, "QUANTIDADE_CONVERSAO", 4);
        poe(t, "VALOR_DESCONTO_ITEM", 20);
        // The price is taken before the discount: merchandise 100 plus discount 20, over 4 units,
        // gives 30. Without adding the discount back it would be 25.
        t.Valor_Unitario_Item(nullptr);
        EXPECT_EQ(v(t, "VALOR_UNITARIO_ITEM"), 30);
        t.Valor_Unitario_Item(nullptr); // a positive price stays
        EXPECT_EQ(v(t, "VALOR_UNITARIO_ITEM"), 30);

        // A discount of 150.00 on 2 × 50.00: warned, dropped, merchandise 100.00.
        poe(t, "QUANTIDADE_CONVERSAO", 2);
        poe(t, "VALOR_UNITARIO_ITEM", 50);
        poe(t, "VALOR_DESCONTO_ITEM", 150);
        // Announced before the call, because the warning opens inside Valor_Total_Item and needs
        // its answer there.
        dialogs.expectMessage(u"O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."_s, ui::Ok,
                              ui::MsgType::Warning);
        t.Valor_Total_Item(nullptr);
        EXPECT_EQ(v(t, "VALOR_DESCONTO_ITEM"), 0);
        // 2 × 50 with the rejected discount already dropped. Taking the 150 off would have made
        // the merchandise negative.
        EXPECT_EQ(v(t, "VALOR_MERCADORIA"), 100);
        poe(t, "VALOR_IPI", 5);
        poe(t, "VALOR_ICMS_ST", 2);
        // Starts from the merchandise of 100 just computed and adds the IPI of 5 and the ST of 2,
        // which gives 107.
        t.Valor_Total(nullptr);
        EXPECT_EQ(v(t, "VALOR_TOTAL"), 107);

        // The other item carries 3.00 of discount: the invoice's field greys.
        t.configurarCampoDesconto(1380101, 0, u"N"_s);
        // The first argument names an item to leave out of the sum. Without 1380101 the other
        // item's 3 remains, which is enough to disable the field.
        EXPECT_FALSE(d.Itens->DBEdit8->isEnabled());
        // With "N" the sum decides just whether the field is enabled; the invoice's own discount
        // keeps its 0. With "S", as below, the sum is also written to the invoice.
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DESCONTOS"_s).asFloat(), 0);
        // Key 0 matches no item, so nothing is left out and the full sum of 3 reaches the invoice.
        t.configurarCampoDesconto(0, 0, u"S"_s);
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DESCONTOS"_s).asFloat(), 3);
        // Leaving out the item that carries the 3 brings the sum to 0, so the invoice's field
        // opens again and its discount returns to 0.
        t.configurarCampoDesconto(1380102, 0, u"S"_s);
        EXPECT_TRUE(d.Itens->DBEdit8->isEnabled());
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DESCONTOS"_s).asFloat(), 0);
        // The calls with "S" left the invoice's dataset with an edit pending. abreItem cancels the
        // item's dataset but not this one.
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

TEST_F(ImpostosItemEntradaTest, TheThreeRoundings)
{
    nota(kA);
    test::ScriptedDialogs dialogs;
    abreItem(kA, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
        struct Caso {
            double x, redonda, valores, r;
        };
        // 0.125 and 0.625 are exact in binary, so these are true ties and not values that already
        // lie slightly to one side. Redonda and R move them away from zero, while RedondaValores
        // gives 0.12 and 0.62. The negative row shows that the sign mirrors the result. A decimal
        // such as 0.135 would not do, since its binary form is not exactly halfway.
        for (const Caso& c : {Caso{0.125, 0.13, 0.12, 0.13}, Caso{0.625, 0.63, 0.62, 0.63}, Caso{-0.125, -0.13, -0.12, -0.13}}) {
            SCOPED_TRACE(c.x);
            EXPECT_DOUBLE_EQ(t.Redonda(c.x, 2), c.redonda);
            EXPECT_DOUBLE_EQ(t.RedondaValores(c.x, 2), c.valores);
            EXPECT_DOUBLE_EQ(t.R(c.x), c.r);
        }
    });
    dialogs.verify();
}

// The automatic mode, "ICMS Destacado Nota", the credit boxes, the IVA page
// and the IPI release.
TEST_F(ImpostosItemEntradaTest, TheTaxFieldControls)
{
    // There is no separate action here as in the recalculation table: confere both drives the
    // controls and checks them, since several rows make a call and look at its effect more than
    // once.
    struct Caso {
        const char* oQue;
        int categoria;
        const char* entrada;
        const char* sql;
        std::function<void(Tela&)> confere;
    };
    // Shared by the rows that need the automatic mode within reach. The remaining rows keep the
    // NULL from SetUp, so they are manual even though their entry date of 2026-12-15 is later than
    // this start.
    const char* inicio = "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-12-01'";
    const Caso casos[] = {
        {"a return category is never automatic", 13803, "2026-12-15", inicio,
         [](Tela& t) {
             // The entry date is two weeks past the start, so the date alone would make this
             // invoice automatic. The return category overrides it.
             EXPECT_FALSE(t.vImpostoEntradaAutomatico);
             EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
             EXPECT_TRUE(t.DBEdit20->isEnabled());
         }},
        {"entered the day before the start: editable", 13801, "2026-11-30", inicio,
         [](Tela& t) {
             EXPECT_FALSE(t.vImpostoEntradaAutomatico);
             EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit18, t.DBEdit20, t.DBEdit4, t.DBEdit38, t.cbIcms})
                 EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
         }},
        {"entered on the start: locked, the rules shown, the boxes left", 13801, "2026-12-01", inicio,
         [](Tela& t) {
             // The start date itself counts as automatic; together with the row before, which is
             // one day earlier, this fixes the boundary.
             EXPECT_TRUE(t.vImpostoEntradaAutomatico);
             EXPECT_TRUE(t.btnVisualizaRegrasImpostos->isVisible());
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit18, t.b_cfop, t.DBEdit20, t.DBEdit4, t.DBEdit38,
                                                               t.SpeedButton11, t.DBEdit51, t.DBEdit53, t.cbIcms, t.cbPis})
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             // The grey background is checked apart from the enabled state, as a control can be
             // disabled without its base colour changing.
             EXPECT_EQ(t.DBEdit4->palette().color(QPalette::Base), QColor(240, 240, 240));
             // Asks for all the credits, and in the automatic mode none of the boxes may react.
             // They were clear on opening, since nota stores every credit flag as 0.
             t.MarcaCreditosImpostos(1, 1, 1, 1, 1);
             for (ui::DBCheckBox* c : {t.cbIcms, t.CBICMSST, t.cbIpi, t.cbPis, t.cbCofins})
                 EXPECT_EQ(c->checkState(), Qt::Unchecked) << c->objectName().toStdString();
         }},
        {"PIS/COFINS type 1 without incidence leaves PIS and COFINS", 13801, "2026-12-15", "",
         [](Tela& t) {
             t.MarcaCreditosImpostos(1, 0, 0, 1, 1);
             EXPECT_EQ(t.cbIcms->checkState(), Qt::Checked);
             EXPECT_EQ(t.cbIpi->checkState(), Qt::Checked);
             EXPECT_EQ(t.cbPis->checkState(), Qt::Unchecked);
             EXPECT_EQ(t.cbCofins->checkState(), Qt::Unchecked);
             // The boxes and the dataset have to agree: a checked box stands for 1 in its field
             // and an unchecked one for 0.
             EXPECT_EQ(v(t, "CREDITA_ICMS"), 1);
             EXPECT_EQ(v(t, "CREDITA_PIS"), 0);
         }},
        {"\"ICMS Destacado Nota\" by the situation's type", 13801, "2026-12-15", "",
         [](Tela& t) {
             for (int tipo : {0, 2}) {
                 t.HabilitaIcmsDestacado(tipo);
                 EXPECT_TRUE(t.Edt_ValorIcmsDestacadoNfe->isEnabled()) << tipo;
                 EXPECT_FALSE(t.Edt_ValorIcmsDestacadoNfe->readOnly()) << tipo;
             }
             // A taxed situation: off and read-only.
             t.HabilitaIcmsDestacado(1);
             EXPECT_FALSE(t.Edt_ValorIcmsDestacadoNfe->isEnabled());
             EXPECT_TRUE(t.Edt_ValorIcmsDestacadoNfe->readOnly());
             // Unknown: off, read-only as it was.
             t.HabilitaIcmsDestacado(-1);
             EXPECT_FALSE(t.Edt_ValorIcmsDestacadoNfe->isEnabled());
             // The read-only state is the one left by the call with type 1 just before, so the
             // order of the calls matters. Straight after type 0 or 2 the field would not be
             // read-only.
             EXPECT_TRUE(t.Edt_ValorIcmsDestacadoNfe->readOnly());
         }},
        {"\"ICMS Destacado Nota\" of a closed invoice", 13801, "2026-12-15",
         "UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             // The same two types that open the field on an open invoice leave it disabled here,
             // so the invoice's situation comes before the tax type.
             for (int tipo : {0, 2}) {
                 t.HabilitaIcmsDestacado(tipo);
                 EXPECT_FALSE(t.Edt_ValorIcmsDestacadoNfe->isEnabled()) << tipo;
             }
         }},
        {"an IPI change unchecks its release first", 13801, "2026-12-15",
         "UPDATE korva_mat.item_entrada SET situacao_tributaria_ipi = '00', liberado_valor_ipi_nfe = 1, ipi = 10,"
         " valor_ipi_nfe = 3, base_calculo_ipi = 90 WHERE sequencial_nota_entrada = 13801",
         [](Tela& t) {
             // Establishes that the release was loaded as checked; otherwise finding it unchecked
             // later would prove nothing.
             EXPECT_EQ(t.chkLiberadoIPI->checkState(), Qt::Checked);
             clicaPagina(t.PageControl4, t.TSIPI);
             // Bringing the page forward puts the focus on the IPI situation, so the new code is
             // typed as a user would and then takes effect on leaving the field.
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit38);
             digita(t.DBEdit38, u"02"_s);
             // Revoked before the recalculation, which then rewrites the released 3.
             EXPECT_EQ(t.chkLiberadoIPI->checkState(), Qt::Unchecked);
             // The stored 90 gives way to the merchandise of 100, as this item has no freight and
             // no IPI value to add.
             EXPECT_EQ(v(t, "BASE_CALCULO_IPI"), 100);
             EXPECT_EQ(v(t, "VALOR_IPI_NFE"), 0);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        // The entry date is the row's own, because the automatic mode is decided by comparing it
        // with the start date.
        nota(kA, "A", c.categoria, 13801, c.entrada);
        // Rows with nothing to change hold an empty string, and the check of its first character
        // skips the statement for them.
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        test::ScriptedDialogs dialogs;
        abreItem(kA, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) { c.confere(t); });
        dialogs.verify();
    }
}

// A company of IVA: the page focuses "Rubro", which cannot be left empty.
TEST_F(ImpostosItemEntradaTest, TheIvaPageAndItsRubro)
{
    // Has to precede the opening of the screen, as the IVA page is tested on a screen opened under
    // this country code. The next SetUp puts 1058 back.
    exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 5860"_s);
    nota(kA);
    test::ScriptedDialogs dialogs;
    abreItem(kA, dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
        // Goes to another page first, so that the click on the IVA page is a real change of page.
        // A click on the tab already in front would change nothing and so would not move the
        // focus.
        clicaPagina(t.PageControl4, t.tbDifal);
        clicaPagina(t.PageControl4, t.TSIVA);
        EXPECT_EQ(QApplication::focusWidget(), t.DBEditRubro);
        // Selecting everything lets a single Delete empty the field, whatever the length of the
        // code in it.
        t.DBEditRubro->selectAll();
        test::UiDriver::press(Qt::Key_Delete, t.DBEditRubro);
        test::UiDriver::tab();
        // The focus is still on the field after Tab: an empty code holds the user there, and the
        // description checked next is empty as well.
        EXPECT_EQ(QApplication::focusWidget(), t.DBEditRubro);
        EXPECT_TRUE(t.MainTable->fieldByName(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).asString().isEmpty());
        test::UiDriver::type(u"090"_s, t.DBEditRubro);
        test::UiDriver::tab();
        EXPECT_NE(QApplication::focusWidget(), t.DBEditRubro);
        EXPECT_EQ(t.lblDescricaoRubro->text(), u"Outras"_s);
        // '090' is an untaxed type, and this is an ordinary purchase, so nota's rate of 12 falls
        // to 0. The transfer row of the recalculation test keeps its rate under the same code.
        EXPECT_EQ(v(t, "ICMS"), 0);
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::item_entrada_impostos
