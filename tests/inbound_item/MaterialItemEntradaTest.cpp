// The inbound item's material as a user enters it on a new item ("Adiciona"
// on the invoice's items tab): typed, searched or found from the supplier's
// code; the automatic tax rules it brings; the warehouse, remittance and
// occurrence-report fields.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/rules/U_MsgRegraNaoLocalizada.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace korva::item_entrada_material {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// Several rows' SQL spells 14101 out as a literal, so changing this constant alone would part
// those rows from the invoice they prepare. It is also the low end of the range 14101 to 14119
// that SetUp deletes.
constexpr int kNota = 14101;

// Fixture for every test here. SetUp brings the database to a known state, nota writes an invoice,
// and abre or adiciona opens one of its items and hands the live form to a callback, where the
// test types and checks before the form closes.
class MaterialItemEntradaTest : public DetalheTest {
protected:
    // GoogleTest runs this before each test, and the table tests call it again for each row, so
    // everything in it must stand being repeated within one test.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The master data goes in once per process. Several INSERTs in semeia have no ON CONFLICT
        // clause, so a second run would try to add the same rows again.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // Rows that carry an invoice's number go first and the invoice last. The UPDATEs undo what
        // single tests or rows switch on: the company country, the start date of the automatic
        // rules, the supplier-material setting, the supplier's nature, the IVA CFOP and the
        // simplified tax regime. A new row that changes another setting needs its reset here, or
        // it leaks into whatever runs next.
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN 14101 AND 14119;"
             "DELETE FROM korva_mat.entrada_transferencia WHERE sequencial_nota_entrada BETWEEN 14101 AND 14119;"
             "DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada BETWEEN 14101 AND 14119;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 14101 AND 14119;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058,"
             " inicio_imposto_entrada_auto = NULL, utiliza_material_fornecedor = 0;"
             "UPDATE korva_mat.fornecedor SET natureza_estabelecimento = NULL WHERE codigo_fornecedor = 3001;"
             "UPDATE korva_mat.material SET iva_codigo_cfop = NULL WHERE codigo_material BETWEEN 14101 AND 14109;"
             "UPDATE korva_ven.entidade SET simples_nacional = 0 WHERE id_entidade = 3001"_s);
    }

    // Master data that the tests read by fixed numbers. A test that changes one of these rows must
    // put it back itself unless SetUp resets it.
    void semeia()
    {
        // Rules are found by fiscal classification, not by material, and the two numbers do not
        // always agree. Materials 14101 to 14105 have the classification of the same number, but
        // 14106 and 14107 share 14101, 14108 has 14107, 14109 has 14106 and 14110 has 14108.
        // Typing 14110 therefore meets ICMS rule 14108 and no IPI or PIS/COFINS rule.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo'),"
            " ('CX', 'Caixa') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES"
            " (14101, '0201.30.00', 'Carne'), (14102, '0202.30.00', 'Carne congelada'),"
            " (14103, '0206.10.00', 'Miúdos'), (14104, '0210.20.00', 'Charque'), (14105, '1602.50.00', 'Conserva'),"
            " (14106, '1602.90.00', 'Patê'), (14107, '0504.00.11', 'Tripas'), (14108, '0504.00.90', 'Bexigas');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (14101, 301, 'CÂMARA FRIA', 1), (14105, 301, 'DEPÓSITO 5', 1), (14112, 301, 'DEPÓSITO 12', 1),"
            " (14109, 304, 'OUTRA EMPRESA', 1);"
            // 14101 plain; 14102 blocked; 14103 stocked in 14112 and 14105, its own warehouse another company's;
            // 14104 under PIS/COFINS substitution; 14105 a service; 14106 with a composition; 14107 no warehouse.
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, situacao,"
            " codigo_almoxarifado, id_classificacao_fiscal, utiliza_lote_validade) VALUES"
            " (14101, 'PICANHA', 'KG', 'P', 'D', 14101, 14101, 'N'),"
            " (14102, 'ACÉM', 'KG', 'P', 'B', 14101, 14102, 'N'),"
            " (14103, 'FÍGADO', 'KG', 'P', 'D', 14109, 14103, 'N'),"
            " (14104, 'CHARQUE', 'KG', 'P', 'D', 14101, 14104, 'N'),"
            " (14105, 'FRETE INTERNO', 'KG', 'S', 'D', 14101, 14105, 'N'),"
            " (14106, 'KIT CHURRASCO', 'KG', 'P', 'D', 14101, 14101, 'S'),"
            " (14107, 'SEM DEPÓSITO', 'KG', 'P', 'D', NULL, 14101, 'N'),"
            " (14108, 'TRIPA', 'KG', 'P', 'D', 14101, 14107, 'N'), (14109, 'PATÊ', 'KG', 'P', 'D', 14101, 14106, 'N'),"
            " (14110, 'BEXIGA', 'KG', 'P', 'D', 14101, 14108, 'N');"
            "INSERT INTO korva_mat.conversao_unidade VALUES (14101, 'KG'), (14101, 'CX');"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 14101, 14101, 1), (301, 14101, 14102, 1), (301, 14112, 14103, 1), (301, 14105, 14103, 1),"
            " (301, 14101, 14104, 1), (301, 14101, 14105, 1), (301, 14101, 14106, 1), (301, 14101, 14108, 1),"
            " (301, 14101, 14109, 1), (301, 14101, 14110, 1);"
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
            " codigo_unidade_medida, substituicao_pis_cofins) VALUES"
            " (14101, 'P14101', 'PICANHA', 14101, 'KG', 0), (14104, 'P14104', 'CHARQUE', 14104, 'KG', 1),"
            " (14106, 'P14106', 'KIT', 14106, 'KG', 0), (14107, 'P14107', 'PICANHA KIT', 14101, 'CX', 0);"
            "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES"
            " (14106, 14101, 2);"
            "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo,"
            " percentual_desconto_custo) VALUES (301, 1, 5) ON CONFLICT (codigo_empresa) DO UPDATE SET"
            " desconto_automatico_custo = 1, percentual_desconto_custo = 5;"
            // The supplier's codes: 14101 of supplier 3001, 14104 of 3005 alone.
            "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
            " VALUES (14101, 3001, 'PIC-01'), (14104, 3005, 'CHQ-05');"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0),"
            " ('010', 'Com ST', 1, 1, 0, 0), ('090', 'Outras', 2, 0, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2), ('003', 'Não gravado', 'E', 2)"
            " ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, incide_custo_medio) VALUES ('70', 'Sem crédito', 'E', 2, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E'), (2101, 'Compra para industrialização', 'FE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1), (2101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1), (2101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, devolucao, realizar_apontamento_ret_rem) VALUES"
            " (14101, 'Compra de carnes', 0, 0, 1, 1, 0, 0), (14102, 'Devolução de carnes', 0, 0, 1, 1, 1, 0),"
            " (14103, 'Retorno de armazenagem', 0, 0, 1, 1, 0, 1);"
            // The rules: ICMS, IPI and PIS/COFINS per classification of category 14101, SP to SP.
            // 14101 all three; 14102 a CFOP-free ICMS rule; 14103 crediting ICMS; 14104 no IPI rule;
            // 14105 none; 14106 an unknown ICMS situation; 14107 from MG, its IPI rule the customer's
            // entity's (3002).
            "INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
            " uf_origem, uf_destino, id_classificacao_fiscal, data_inicial, codigo_natureza_operacao,"
            " codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao,"
            " aliquota_diferimento, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota)"
            " VALUES (14101, 14101, 'SP', 'SP', 14101, DATE '2026-01-01', 1101, '010', 12, 0, 9, 4, 0, 0, 0, 0, 0, 0),"
            " (14102, 14101, 'SP', 'SP', 14102, DATE '2026-01-01', 0, NULL, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (14103, 14101, 'SP', 'SP', 14103, DATE '2026-01-01', 1101, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0),"
            " (14104, 14101, 'SP', 'SP', 14104, DATE '2026-01-01', 1101, '000', 12, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (14106, 14101, 'SP', 'SP', 14106, DATE '2026-01-01', 1101, '999', 12, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (14107, 14101, 'MG', 'SP', 14107, DATE '2026-01-01', 2101, '000', 12, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            " (14108, 14101, 'SP', 'SP', 14108, DATE '2026-01-01', 1101, '000', 12, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
            "INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,"
            " id_entidade, id_classificacao_fiscal, data_inicial, codigo_situacao_tributaria, aliquota, credita_ipi)"
            " VALUES (14101, 14101, NULL, 14101, DATE '2026-01-01', '02', 0, 0),"
            " (14102, 14101, NULL, 14102, DATE '2026-01-01', '02', 0, 0),"
            " (14107, 14101, 3002, 14107, DATE '2026-01-01', '02', 0, 0),"
            " (14103, 14101, NULL, 14103, DATE '2026-01-01', '02', 0, 0),"
            " (14106, 14101, NULL, 14106, DATE '2026-01-01', '02', 0, 0);"
            "INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,"
            " sequencial_categoria_entrada, id_classificacao_fiscal, data_inicial, codigo_base_credito,"
            " codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis,"
            " credita_cofins) VALUES"
            " (14101, 14101, 14101, DATE '2026-01-01', 1, 1, '70', 0, 0, 0, 0),"
            " (14102, 14101, 14102, DATE '2026-01-01', 0, 0, '70', 0, 0, 0, 0),"
            " (14107, 14101, 14107, DATE '2026-01-01', 1, 1, '70', 0, 0, 0, 0),"
            " (14103, 14101, 14103, DATE '2026-01-01', 1, 1, '70', 0, 0, 0, 0),"
            " (14104, 14101, 14104, DATE '2026-01-01', 1, 1, '70', 0, 0, 0, 0),"
            " (14106, 14101, 14106, DATE '2026-01-01', 1, 1, '70', 0, 0, 0, 0);"));
    }

    // Invoice n of supplier 3001 (SP) to company 301, without items.
    void nota(int n, int categoria = 14101, const char* entrada = "2026-12-15", const char* fornecedor = "3001",
              const char* cliente = "NULL")
    {
        // %1 stands twice, so key and invoice number are both n. The entry date is placed inside
        // quotes, but supplier and customer go in bare, which lets the text "NULL" become an SQL
        // null. The issue date is fixed at 2026-11-20 whatever the entry date is.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, codigo_cliente, valor_total, total_produtos, descontos,"
                            " despesas_acessorias, valor_ipi, valor_servico, frete, substituicao_icms, especie, serie,"
                            " importada)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '%3', DATE '2026-11-20', %2, 1, %4, %5,"
                            " 100, 100, 0, 0, 0, 0, 0, 0, 'NFE', '1', 0)")
                 .arg(n)
                 .arg(categoria)
                 .arg(QLatin1String(entrada))
                 .arg(QLatin1String(fornecedor))
                 .arg(QLatin1String(cliente)));
    }

    // The item of invoice n opened on its items tab by "Adiciona" (a new
    // one) or "Modifica" (the saved one); aoMostrar, the messages of its show.
    void abre(int n, test::ScriptedDialogs& dialogs, bool novo, const std::function<void(Tela&)>& drive,
              const QStringList& aoMostrar = {})
    {
        // The button press at the end runs the item form as a modal and returns when it has
        // closed. That is why everything expected of the form is queued before the press, and why
        // the lambdas can capture locals by reference.
        alteraLocalizada(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // Runs while the item form is open. The callback drive does all its typing and
            // checking here, as the form is gone once this handler returns.
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                if (t)
                    drive(*t);
                // A test leaves the item half entered on purpose. Cancelling drops the pending
                // insert or edit, so nothing is posted and the dataset is back in browse before
                // the form closes.
                if (t && t->MainTable->state() != db::DatasetState::Browse)
                    t->MainTable->cancel();
                // Zero is the rejected result of a Qt dialog, so the form closes as if the user
                // had cancelled it.
                return 0;
            });
            // Messages that come up while the form is being shown are queued after the form itself
            // but before the press, since both appear during that one call.
            for (const QString& m : aoMostrar)
                dialogs.expectMessage(m);
            // With novo false the invoice must already hold a saved item, because "Modifica" opens
            // that one instead of inserting.
            EXPECT_TRUE(test::UiDriver::pressButton(novo ? d.Itens->b_add_item : d.Itens->b_modifica_item));
        });
    }
    void adiciona(int n, test::ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive,
                  const QStringList& aoMostrar = {})
    {
        abre(n, dialogs, true, drive, aoMostrar);
    }

    // Returns the raw value, so a test can tell a null from a zero or an empty text.
    static QVariant v(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).value(); }
    // Returns the field as text, for codes and names where leading zeros count, such as "010" or
    // "02013000".
    static QString s(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asString(); }

    // GoogleTest builds a new fixture object for each test, so the flag has to be static to
    // outlive them.
    static inline bool s_semeado = false;
};

// Each row types a material into a new item of invoice 14101 (prepared by its
// SQL) and leaves the code, answering the messages it expects.
TEST_F(MaterialItemEntradaTest, TheMaterialExitFillsTheNewItem)
{
    // One row of the table. An empty sql means the plain invoice is enough. The entries of
    // mensagens are the boxes expected while the code is left, and confere checks the form while
    // it is still open and unposted.
    struct Caso {
        const char* oQue;
        const char* sql;
        const char* material;
        QStringList mensagens;
        std::function<void(Tela&)> confere;
    };
    // The rows are independent of each other: the loop resets the database before each one, so
    // they can be reordered or extended freely.
    const Caso casos[] = {
        {"an unknown code stops the exit on the code", "", "14199",
         {u"Código Informado não é um material cadastrado!"_s},
         [](Tela& t) {
             // Focus back on the code shows that the exit was stopped. The null warehouse shows
             // that it stopped before filling in anything from a material.
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
             EXPECT_TRUE(v(t, "CODIGO_ALMOXARIFADO").isNull());
         }},
        {"a plain material brings its data, warehouse and discount", "", "14101", {},
         [](Tela& t) {
             EXPECT_EQ(s(t, "NOME_MATERIAL"), u"PICANHA"_s);
             EXPECT_EQ(s(t, "UNIDADE_ENTRADA"), u"KG"_s);
             EXPECT_EQ(s(t, "DESC_UNIDADE_ENTRADA"), u"Quilo"_s);
             EXPECT_EQ(s(t, "CODIGO_NCM"), u"0201.30.00"_s);
             // The same classification is held twice, once as registered with dots (0201.30.00)
             // and once as bare digits (02013000).
             EXPECT_EQ(s(t, "NCM"), u"02013000"_s);
             // The material's own warehouse is used as it stands because 14101 belongs to company
             // 301, the invoice's company. The row for material 14103 shows the other case.
             EXPECT_EQ(v(t, "CODIGO_ALMOXARIFADO").toInt(), 14101);
             EXPECT_EQ(s(t, "NOME_ALMOXARIFADO"), u"CÂMARA FRIA"_s);
             // The 5 comes from the company's parameters, which semeia sets to an automatic
             // discount of 5 percent.
             EXPECT_EQ(v(t, "PERCENTUAL_DESCONTO").toDouble(), 5);
             // Product 14101 stands in the composition table only as a component of 14106. Being
             // part of a kit does not make a material a composition.
             EXPECT_EQ(v(t, "POSSUI_COMPOSICAO").toInt(), 0);
             EXPECT_EQ(t.MainTable->fieldByName(u"QUANTIDADE_CAIXA"_s).displayFormat(), u",0"_s);
             // Without a delivered purchase order there is nothing to take a purchase unit from.
             // The last row of the table adds such an order and gets 'CX'.
             EXPECT_TRUE(v(t, "CODIGO_UNIDADE_MEDIDA").isNull());
         }},
        {"a blocked material is told and goes on", "", "14102",
         {u"Código informado pertence a um material Bloqueado, verifique!"_s},
         [](Tela& t) { EXPECT_EQ(s(t, "NOME_MATERIAL"), u"ACÉM"_s); }},
        {"another company's own warehouse: the smallest stocked one of the company", "", "14103", {},
         [](Tela& t) {
             // The material's own warehouse 14109 belongs to company 304. Company 301 stocks it in
             // 14112 and 14105, seeded in that order, so getting 14105 proves that the lowest
             // number is taken and not the first row.
             EXPECT_EQ(v(t, "CODIGO_ALMOXARIFADO").toInt(), 14105);
             EXPECT_EQ(s(t, "NOME_ALMOXARIFADO"), u"DEPÓSITO 5"_s);
         }},
        {"no warehouse at all stops on the code", "", "14107", {u"Este material não possui almoxarifado !"_s},
         [](Tela& t) {
             // Material 14107 has neither a warehouse of its own nor a stock row, so both ways of
             // finding one fail and the user is sent back to the code.
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
             // The name is already there: the warehouse is looked for after the material's data
             // has been filled in, and the stop does not undo that data.
             EXPECT_EQ(s(t, "NOME_MATERIAL"), u"SEM DEPÓSITO"_s);
         }},
        {"PIS/COFINS substitution takes no automatic discount", "", "14104", {},
         [](Tela& t) { EXPECT_EQ(v(t, "PERCENTUAL_DESCONTO").toDouble(), 0); }},
        {"a service is applied directly and its box locked", "", "14105", {},
         [](Tela& t) {
             // Material 14105 has type 'S'. The next row types the same material on a transfer
             // invoice, where this flag must not be set.
             EXPECT_EQ(v(t, "APLICACAO_DIRETA").toInt(), 1);
             EXPECT_FALSE(t.cbTipoAplicacao->isEnabled());
         }},
        {"a transfer skips batches and direct application",
         "INSERT INTO korva_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada)"
         " VALUES (14101, 14101)",
         "14105", {},
         [](Tela& t) { EXPECT_NE(v(t, "APLICACAO_DIRETA").toInt(), 1); }},
        {"a composition shows the boxes with two decimals and its batches page", "", "14106", {},
         [](Tela& t) {
             // Material 14106 belongs to product 14106, which has a component row (two of product
             // 14101). This sets the flag, and the flag goes with the wider number format checked
             // next.
             EXPECT_EQ(v(t, "POSSUI_COMPOSICAO").toInt(), 1);
             EXPECT_EQ(t.MainTable->fieldByName(u"QUANTIDADE_CAIXA"_s).displayFormat(), u",0.00"_s);
             EXPECT_EQ(s(t, "UTILIZA_LOTE_VALIDADE"), u"S"_s);
             // The page is looked up by its widget because isTabVisible takes an index, and the
             // index would change if pages were reordered.
             EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabLoteValidade)));
         }},
        {"an IVA company takes the material's five IVA values and locks them",
         "UPDATE korva.config_korva SET codigo_pais_empresa = 5860;"
         "UPDATE korva_mat.material SET iva_codigo_cfop = 1101, iva_rubro = '090', iva_inciso = 'A', iva_caixa = 2,"
         " iva_aliquota = 10 WHERE codigo_material = 14104",
         "14104", {},
         [](Tela& t) {
             // The material's CFOP 1101 goes into the item's CFOP field, and its iva_rubro '090'
             // into the tax situation field checked next. Both are values that semeia makes sure
             // exist.
             EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO").toInt(), 1101);
             EXPECT_EQ(s(t, "CODIGO_SITUACAO_TRIBUTARIA"), u"090"_s);
             EXPECT_EQ(s(t, "IVA_INCISO"), u"A"_s);
             EXPECT_EQ(v(t, "IVA_CAIXA").toInt(), 2);
             // The values come from the material's record, so the user may not type over them. The
             // CFOP and rubro edits stand for that lock here.
             EXPECT_FALSE(t.DBEdit18->isEnabled());
             EXPECT_FALSE(t.DBEditRubro->isEnabled());
         }},
        {"an IVA company's material without them is told", "UPDATE korva.config_korva SET codigo_pais_empresa = 5860",
         "14101",
         {u"ATENÇÃO! \nO Produto informado 14101 - PICANHA\n não possui Parametros IVA cadastrado para o mesmo! Por "
          "favor, verifique!"_s},
         [](Tela& t) { EXPECT_TRUE(v(t, "CODIGO_NATUREZA_OPERACAO").isNull()); }},
        {"the order the invoice delivered gives the purchase unit",
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor,"
         " codigo_empresa) VALUES (2026, 14101, 3001, 301) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " codigo_unidade_medida, aprovado) VALUES (14101, 2026, 14101, 14101, 'CX', 1)"
         " ON CONFLICT (id_item_compra) DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " numero_ordem_compra, ano_ordem_compra) VALUES (14101, 14101, 14101, 2026)",
         "14101", {},
         [](Tela& t) { EXPECT_EQ(s(t, "CODIGO_UNIDADE_MEDIDA"), u"CX"_s); }},
    };
    // Each pass is a whole scenario: reset, invoice, the row's SQL, then one item form opened and
    // closed.
    for (const Caso& c : casos) {
        // Adds the row's description to any failure inside this pass, which otherwise would show
        // just a line shared by all rows.
        SCOPED_TRACE(c.oQue);
        // The framework has called SetUp once for the whole test. This call removes the previous
        // row's invoice, so that 14101 can be inserted again, and resets the settings that row
        // changed.
        SetUp();
        // The invoice comes before the row's SQL, because some rows attach a transfer or a
        // delivered order to it.
        nota(kNota);
        // Looks at the first character, so that an empty script is not sent to the database.
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        // A new set of expected dialogs for each row keeps one row's leftovers from being counted
        // against the next.
        test::ScriptedDialogs dialogs;
        adiciona(kNota, dialogs, [&](Tela& t) {
            // The messages are queued before the typing because they come up while the code is
            // being left, inside digita.
            for (const QString& m : c.mensagens)
                dialogs.expectMessage(m);
            digita(t.DBEdit1, QString::fromLatin1(c.material));
            c.confere(t);
        });
        dialogs.verify();
    }
}

// The search lists the supplier's materials and the unlinked ones, blocked
// ones in red; a cancelled search leaves the item alone; a pick runs the exit.
TEST_F(MaterialItemEntradaTest, TheSearchOffersTheSuppliersMaterialsAndPaintsTheBlocked)
{
    // This setting turns on the link between suppliers and materials that the test relies on.
    // SetUp puts it back to 0 for the next test.
    exec(u"UPDATE korva.config_korva SET utiliza_material_fornecedor = 1"_s);
    nota(kNota);
    test::ScriptedDialogs dialogs;
    adiciona(kNota, dialogs, [&](Tela& t) {
        // Filled inside the search's handler and checked after it has closed. A failure then reads
        // as a plain missing code instead of breaking off the modal.
        QStringList oferecidos;
        QVariant corAcem, corPicanha;
        // First pass through the search: read the whole list and the colours, then cancel.
        dialogs.expectModal([&](QWidget*) {
            db::Query* q = F_PesquisaGlobal2->Query;
            for (q->first(); !q->eof(); q->next())
                oferecidos << q->fieldByName(u"Código"_s).asString();
            ui::DatasetModel* m = F_PesquisaGlobal2->DBGrid1->datasetModel();
            for (int r = 0; r < m->rowCount(); ++r) {
                // The code is read from the query by row while the colour comes from the grid's
                // model, so this relies on both having their rows in the same order. The column is
                // found by name, not by position.
                const QString codigo = q->valueAt(r, q->fieldByName(u"Código"_s).index()).toString();
                if (codigo == u"14102"_s)
                    corAcem = m->data(m->index(r, 0), Qt::ForegroundRole);
                if (codigo == u"14101"_s)
                    corPicanha = m->data(m->index(r, 0), Qt::ForegroundRole);
            }
            // Closes the search without a choice, so the item must still have no material
            // afterwards.
            return 0; // cancelled
        });
        test::UiDriver::click(t.b_fornecedor);
        EXPECT_TRUE(oferecidos.contains(u"14101"_s)); // linked to supplier 3001
        EXPECT_TRUE(oferecidos.contains(u"14103"_s)); // linked to none
        EXPECT_FALSE(oferecidos.contains(u"14104"_s)); // linked to 3005 alone
        // If 14102 were not listed at all, corAcem would be an empty variant and its default brush
        // would be black, so this also proves that the blocked material is offered.
        EXPECT_EQ(corAcem.value<QBrush>().color(), QColor(Qt::red));
        // An invalid variant means that the model gives no colour of its own and the grid uses its
        // normal one. It would also be invalid if the row were missing, but the check above
        // already found 14101 in the list.
        EXPECT_FALSE(corPicanha.isValid());
        EXPECT_TRUE(v(t, "CODIGO_MATERIAL").isNull());
        // The search form is a shared global, so the painting handler must be removed when the
        // search ends. Left in place it would still be attached when the form is next used for
        // something else.
        EXPECT_FALSE(F_PesquisaGlobal2->OnDrawColumnCell);
        // F3 in the code picks through the same search.
        dialogs.expectModal([&](QWidget*) {
            db::Query* q = F_PesquisaGlobal2->Query;
            // The empty body is intended: the loop only moves the cursor until it rests on 14101,
            // the row that OK will pick. If the code were not there it would stop at the end of
            // the query.
            for (q->first(); !q->eof() && q->fieldByName(u"Código"_s).asString() != u"14101"_s; q->next()) {
            }
            test::UiDriver::click(F_PesquisaGlobal2->B_OK);
            // A result of 1 is Qt's accepted dialog, the counterpart of the 0 used for cancelling.
            return 1;
        });
        // F3 is handled by the code's edit, so the focus is put there first as it would be for a
        // user.
        t.DBEdit1->setFocus();
        test::UiDriver::press(Qt::Key_F3, t.DBEdit1);
        EXPECT_EQ(v(t, "CODIGO_MATERIAL").toInt(), 14101);
        // The name proves that the pick ran the material exit and did not merely store the code.
        EXPECT_EQ(s(t, "NOME_MATERIAL"), u"PICANHA"_s);
        // With the button disabled F3 opens nothing.
        t.b_fornecedor->setEnabled(false);
        // No modal is queued at this point, so a search that opened would be an unexpected dialog.
        // The shortcut has to respect the button's state.
        test::UiDriver::press(Qt::Key_F3, t.DBEdit1);
    });
    dialogs.verify();
}

// The supplier's own code finds its material, or says it is unknown and
// keeps the typed code.
TEST_F(MaterialItemEntradaTest, TheSuppliersCodeFindsItsMaterial)
{
    nota(kNota);
    test::ScriptedDialogs dialogs;
    adiciona(kNota, dialogs, [&](Tela& t) {
        // Edit1 is typed and left by hand because the second part needs control over focus and
        // selection.
        t.Edit1->setFocus();
        test::UiDriver::type(u"PIC-01"_s, t.Edit1);
        // Leaving the edit starts the lookup; typing alone does nothing that is checked here.
        test::UiDriver::tab();
        EXPECT_EQ(v(t, "CODIGO_MATERIAL").toInt(), 14101);
        EXPECT_EQ(s(t, "NOME_MATERIAL"), u"PICANHA"_s);
        EXPECT_EQ(s(t, "CODIGO_MATERIAL_FORNECEDOR"), u"PIC-01"_s);
        // Unit and warehouse are filled as well, so finding the material by the supplier's code
        // brings the same data as typing the material's own code.
        EXPECT_EQ(s(t, "UNIDADE_ENTRADA"), u"KG"_s);
        EXPECT_EQ(v(t, "CODIGO_ALMOXARIFADO").toInt(), 14101);

        dialogs.expectMessage(u"Código Material Fornecedor não Cadastrado !"_s);
        t.Edit1->setFocus();
        // Without the selection the new text would be added to "PIC-01" instead of replacing it.
        t.Edit1->selectAll();
        // The code exists, but it is linked to supplier 3005 and the invoice is from 3001. The
        // lookup must be limited to the invoice's supplier, or it would find material 14104.
        test::UiDriver::type(u"CHQ-05"_s, t.Edit1); // another supplier's
        test::UiDriver::tab();
        EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
        // After a failed lookup the old material stays while the supplier's code shows the new
        // text, so the two fields no longer describe the same thing until the user settles it.
        EXPECT_EQ(v(t, "CODIGO_MATERIAL").toInt(), 14101);
        EXPECT_EQ(s(t, "CODIGO_MATERIAL_FORNECEDOR"), u"CHQ-05"_s);
    });
    dialogs.verify();
}

// Each row enters a material on an invoice under the automatic rules (from
// 1 March 2026 unless the row's SQL says otherwise) and checks what the
// rules set and lock.
TEST_F(MaterialItemEntradaTest, TheAutomaticRulesSetAndLockTheTaxFields)
{
    // Like the table of the material exit, with the invoice's own data added. The fields sql,
    // categoria, entrada, fornecedor and cliente decide which rules can be found, antes queues the
    // dialogs expected during the exit, and confere checks the item afterwards.
    struct Caso {
        const char* oQue;
        const char* sql;
        int categoria;
        const char* entrada;
        const char* fornecedor;
        const char* cliente;
        const char* material;
        std::function<void(Tela&, test::ScriptedDialogs&)> antes;
        std::function<void(Tela&)> confere;
    };
    // For rows in which the exit should show no dialog.
    auto nada = [](Tela&, test::ScriptedDialogs&) {};
    const Caso casos[] = {
        {"30 November against a 1 December start: no rules", "UPDATE korva.config_korva SET inicio_imposto_entrada_auto"
         " = DATE '2026-12-01'", 14101, "2026-11-30", "3001", "NULL", "14101", nada,
         [](Tela& t) {
             // The hidden button is the visible sign that the rules are off for this invoice. The
             // entry date lies one day before the start set by the row's SQL, so the CFOP stays
             // free to type.
             EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
             EXPECT_TRUE(t.DBEdit18->isEnabled());
             EXPECT_TRUE(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").isNull());
         }},
        {"a return category: no rules", "", 14102, "2026-12-15", "3001", "NULL", "14101", nada,
         [](Tela& t) {
             // Date and material are those of the next row; the difference is category 14102,
             // which is marked as a return. The category alone is enough to switch the rules off.
             EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
             EXPECT_TRUE(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").isNull());
         }},
        {"the three rules set and lock their fields", "", 14101, "2026-12-15", "3001", "NULL", "14101", nada,
         [](Tela& t) {
             EXPECT_TRUE(t.btnVisualizaRegrasImpostos->isVisible());
             // The ids of the rules used are stored on the item, which is what the rule viewer
             // reads later.
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").toInt(), 14101);
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_IPI").toInt(), 14101);
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_PISCOFINS").toInt(), 14101);
             EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO").toInt(), 1101);
             EXPECT_EQ(s(t, "CODIGO_SITUACAO_TRIBUTARIA"), u"010"_s);
             EXPECT_EQ(v(t, "ICMS").toDouble(), 12);
             EXPECT_EQ(v(t, "ALIQUOTA_ICMS_ST").toDouble(), 4); // the MVA column, not the internal 9
             EXPECT_EQ(s(t, "SITUACAO_TRIBUTARIA_IPI"), u"02"_s);
             EXPECT_EQ(s(t, "SITUACAO_TRIBUTARIA_PIS"), u"70"_s);
             EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO").toInt(), 1);
             // Every field that a rule has filled must be closed to typing, otherwise the item
             // could differ from the rules it names. The object name in the failure text tells
             // which edit was left open.
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit18, t.b_cfop, t.DBEdit20, t.DBEdit4, t.DBEdit38,
                                                                t.DBEdit51, t.DBEdit49, t.DBEdit50})
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             // A zero differential leaves its edit locked.
             EXPECT_FALSE(t.DBEdit45->isEnabled());
             // The rule has a rate of 12 but credita_icms 0, so a rate by itself does not credit
             // the tax. The row for material 14103 has the same rate with the credit on.
             EXPECT_EQ(v(t, "CREDITA_ICMS").toInt(), 0);
         }},
        {"CFOP 0 and no situation leave both open, the rate locked", "", 14101, "2026-12-15", "3001", "NULL",
         "14102", [](Tela&, test::ScriptedDialogs& d) {
             // Material 14102 is blocked, so its warning comes up first; the rules are still
             // applied after it.
             d.expectMessage(u"Código informado pertence a um material Bloqueado, verifique!"_s);
         },
         [](Tela& t) {
             // The rule has CFOP 0 and a null situation. Both count as not decided by the rule and
             // are left to the user, while its rate of 7 is decided and therefore locked.
             EXPECT_TRUE(t.DBEdit18->isEnabled());
             EXPECT_TRUE(t.DBEdit20->isEnabled());
             EXPECT_FALSE(t.DBEdit4->isEnabled());
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").toInt(), 14102);
         }},
        {"supplier 0: the customer's state and entity choose the rules", "", 14101, "2026-12-15", "NULL", "3001",
         "14108", nada,
         [](Tela& t) {
             // With a null supplier the origin is taken from customer 3001. Material 14108 has
             // classification 14107, whose single ICMS rule is from MG to SP, so finding it proves
             // that the customer's state was used.
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").toInt(), 14107);
             // This IPI rule is tied to entity 3002, the customer's entity. A lookup by any other
             // entity would not find it.
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_IPI").toInt(), 14107);
         }},
        {"credita_icms 1 credits ICMS and locks its box", "", 14101, "2026-12-15", "3001", "NULL", "14103", nada,
         [](Tela& t) {
             // Rule 14103 is the crediting one. The cost test further down uses the same material
             // to show what the credit does to the unit cost.
             EXPECT_EQ(v(t, "CREDITA_ICMS").toInt(), 1);
             EXPECT_FALSE(t.cbIcms->isEnabled());
         }},
        {"only the IPI rule missing: its group alone, the ICMS emptied again", "", 14101, "2026-12-15", "3001",
         "NULL", "14104",
         [](Tela&, test::ScriptedDialogs& d) {
             // Material 14104 has an ICMS and a PIS/COFINS rule but none for IPI. One missing rule
             // is enough to open this dialog and to refuse the material's taxes as a whole.
             d.expectModal([](QWidget* w) {
                 auto* m = qobject_cast<TF_MsgRegraNaoLocalizada*>(w);
                 EXPECT_TRUE(m);
                 if (!m)
                     return 0;
                 EXPECT_EQ(m->windowTitle(), u"ATENÇÃO"_s);
                 // isHidden tells whether the group itself was hidden, independent of its parent
                 // being on screen, which makes it the right test for a choice made by the dialog.
                 EXPECT_TRUE(m->gbICMS->isHidden());
                 EXPECT_FALSE(m->gbIPI->isHidden());
                 EXPECT_TRUE(m->gbPISCOFINS->isHidden());
                 EXPECT_EQ(m->width(), 618);
                 // The dialog shrinks to what it shows: with the IPI group alone it comes to 164 +
                 // 70 + 5 + 32 = 271.
                 EXPECT_EQ(m->height(), 164 + 70 + 5 + 32);
                 // The hidden ICMS group leaves no gap: the IPI group moves up to 164, the place
                 // where the first shown group starts.
                 EXPECT_EQ(m->gbIPI->y(), 164);
                 return 0;
             });
         },
         [](Tela& t) {
             // The ICMS rule had been found and applied before the IPI lookup failed, so its
             // values have to be taken back. Otherwise the item would keep half a set of taxes.
             EXPECT_TRUE(v(t, "ICMS").isNull());
             EXPECT_TRUE(v(t, "CODIGO_NATUREZA_OPERACAO").isNull());
             // Emptying the values does not open the edits again. The user has to return to the
             // code, where the focus now is, and choose another material.
             EXPECT_FALSE(t.DBEdit4->isEnabled());
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
         }},
        {"IPI and PIS/COFINS missing: their two groups stacked", "", 14101, "2026-12-15", "3001", "NULL", "14110",
         [](Tela&, test::ScriptedDialogs& d) {
             d.expectModal([](QWidget* w) {
                 auto* m = qobject_cast<TF_MsgRegraNaoLocalizada*>(w);
                 EXPECT_TRUE(m);
                 if (!m)
                     return 0;
                 EXPECT_TRUE(m->gbICMS->isHidden());
                 EXPECT_EQ(m->gbIPI->y(), 164);
                 // The second group begins below the first one and a gap of 5: 164 + 70 + 5 = 239.
                 EXPECT_EQ(m->gbPISCOFINS->y(), 164 + 70 + 5);
                 // Two shown groups with a gap each: 164 + 70 + 88 + 10 + 32 = 364.
                 EXPECT_EQ(m->height(), 164 + 70 + 88 + 2 * 5 + 32);
                 // Saves a picture of the dialog to the temporary folder for looking at. The test
                 // only checks that it could be written, not what it shows.
                 EXPECT_TRUE(m->grab().toImage().save(QDir::tempPath() + u"/regra-nao-localizada.png"_s));
                 return 0;
             });
         },
         [](Tela& t) { EXPECT_TRUE(v(t, "ICMS").isNull()); }},
        {"nature 3 and regime 2 are named; no rule at all shows the three groups",
         "UPDATE korva_mat.fornecedor SET natureza_estabelecimento = 3 WHERE codigo_fornecedor = 3001;"
         "UPDATE korva_ven.entidade SET simples_nacional = 1 WHERE id_entidade = 3001",
         14101, "2026-12-15", "3001", "NULL", "14105",
         [](Tela&, test::ScriptedDialogs& d) {
             // Material 14105 has a classification without any rule, so all three groups appear
             // and the dialog has its full size.
             d.expectModal([](QWidget* w) {
                 auto* m = qobject_cast<TF_MsgRegraNaoLocalizada*>(w);
                 EXPECT_TRUE(m);
                 if (!m)
                     return 0;
                 // The supplier's nature is stored as the number 3 and shown as text. The row's
                 // SQL sets it and SetUp clears it again.
                 EXPECT_EQ(m->DBEdit6->text(), u"Operador Logístico"_s);
                 EXPECT_EQ(m->DBEdit7->text(), u"Simples Nacional"_s);
                 // The regime appears in two places of the dialog, and both must be translated
                 // from the stored number.
                 EXPECT_EQ(m->DBEdit15->text(), u"Simples Nacional"_s);
                 // All three groups with a gap each: 164 + 125 + 70 + 88 + 15 + 32 = 494.
                 EXPECT_EQ(m->height(), 164 + 125 + 70 + 88 + 3 * 5 + 32);
                 // The last group lies below the other two and their gaps: 164 + 125 + 70 + 10 =
                 // 369.
                 EXPECT_EQ(m->gbPISCOFINS->y(), 164 + 125 + 70 + 2 * 5);
                 return 0;
             });
         },
         [](Tela&) {}},
        {"a handler refusing inside the ICMS rule stops before IPI and PIS/COFINS", "", 14101, "2026-12-15", "3001",
         "NULL", "14109",
         [](Tela&, test::ScriptedDialogs& d) {
             // Told twice, as when typed: the changed situation's release
             // revocation checks it, then the exit's own check refuses it.
             d.expectMessage(u"Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"_s);
             // Each call stands for one box, so the same text has to be queued twice.
             d.expectMessage(u"Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"_s);
             // The refusal inside the rule is caught and reported with its cause, "Operação
             // cancelada.", on a line of its own. The form stays open and usable.
             d.expectMessage(u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: \n"
                             "Operação cancelada."_s);
         },
         [](Tela& t) {
             // The id of the ICMS rule stays on the item although its values are emptied.
             EXPECT_EQ(v(t, "ID_PARAMETRO_IMP_ENT_ICMS").toInt(), 14106);
             // An IPI rule does exist for this classification (14106), so the null shows that it
             // was never looked for and not that it was missing.
             EXPECT_TRUE(v(t, "ID_PARAMETRO_IMP_ENT_IPI").isNull());
             EXPECT_TRUE(v(t, "ICMS").isNull());
             EXPECT_FALSE(t.DBEdit4->isEnabled());
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        // Must stand between SetUp, which clears the start date, and the row's SQL, which may set
        // a later one.
        exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'"_s);
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        nota(kNota, c.categoria, c.entrada, c.fornecedor, c.cliente);
        test::ScriptedDialogs dialogs;
        adiciona(kNota, dialogs, [&](Tela& t) {
            // The expected dialogs are queued first, because typing the code makes them appear.
            c.antes(t, dialogs);
            digita(t.DBEdit1, QString::fromLatin1(c.material));
            c.confere(t);
        });
        dialogs.verify();
    }
}

// A saved item of 100 for 10 kg: leaving its code under a rule crediting
// ICMS at 12 % takes the 12 out of its unit cost; a rule without the credit
// leaves the cost whole.
TEST_F(MaterialItemEntradaTest, ARuleCreditingICMSTakesItOutOfTheUnitCost)
{
    // Both rows have an ICMS rate of 12, so the difference in cost comes from the credit alone.
    // The warehouse is one in which company 301 stocks the material.
    struct Caso {
        const char* oQue;
        const char* material;
        const char* almoxarifado;
        int credita;
        double custo;
    };
    // For the credited row 12 % of 100 is 12, which leaves 88 over 10 kg, or 8.80 per kg. Without
    // the credit it stays 100 / 10 = 10.
    const Caso casos[] = {
        {"credited", "14103", "14105", 1, 8.8},
        {"not credited", "14101", "14101", 0, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'"_s);
        nota(kNota);
        // The item needs its values saved beforehand, since the exit works the unit cost out again
        // from them. It starts with a cost of 10, so only the credited row has to change it.
        exec(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total,"
                            " valor_unitario) VALUES (1410101, 14101, %1, %2, 'KG', 'KG', 10, 10, 10, 10, 100, 100, 10)")
                 .arg(QLatin1String(c.material), QLatin1String(c.almoxarifado)));
        test::ScriptedDialogs dialogs;
        abre(kNota, dialogs, false, [&](Tela& t) {
            // Types the code that the item already has. Leaving the edit is enough to apply the
            // rules, even when the material stays the same.
            digita(t.DBEdit1, QString::fromLatin1(c.material));
            EXPECT_EQ(v(t, "CREDITA_ICMS").toInt(), c.credita);
            // The cost comes from a floating-point division, so it is compared within a small
            // tolerance.
            EXPECT_NEAR(v(t, "VALOR_UNITARIO").toDouble(), c.custo, 1e-9);
        });
        dialogs.verify();
    }
}

// The viewer shows the rules the item holds; an item without any calls it
// with three zero ids.
TEST_F(MaterialItemEntradaTest, TheViewerOpensWithTheItemsRules)
{
    exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'"_s);
    nota(kNota);
    test::ScriptedDialogs dialogs;
    adiciona(kNota, dialogs, [&](Tela& t) {
        // Inside a lambda a failed ASSERT leaves only the lambda. It keeps the clicks below from
        // running on a button that cannot be pressed.
        ASSERT_TRUE(t.btnVisualizaRegrasImpostos->isVisible());
        // Two openings of the viewer on one item: first before any material is entered, then with
        // material 14101, whose three rules all have the id 14101.
        for (int esperado : {0, 14101}) {
            dialogs.expectModal([&](QWidget* w) {
                auto* r = qobject_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(w);
                EXPECT_TRUE(r);
                if (r) {
                    // The ids are read from the viewer while it is open. With no rule on the item
                    // a null id must arrive as 0.
                    EXPECT_EQ(r->vID_ParametroICMS, esperado);
                    EXPECT_EQ(r->vID_ParametroIPI, esperado);
                    EXPECT_EQ(r->vID_ParametroPISCOFINS, esperado);
                }
                return 0;
            });
            test::UiDriver::click(t.btnVisualizaRegrasImpostos);
            // Entered after the first viewer has closed, so that the second pass finds the rules
            // on the item.
            if (esperado == 0)
                digita(t.DBEdit1, u"14101"_s);
        }
    });
    dialogs.verify();
}

// The remittance number: only an issued storage remittance of the supplier
// with a line of the material is found; clearing it clears its key.
TEST_F(MaterialItemEntradaTest, TheRemittanceIsAnIssuedStorageRemittanceOfTheMaterial)
{
    // Two remittances that differ in number, date and status: 7001 is issued ('I') and 7002 is not
    // ('P'). SetUp does not clear outgoing invoices, so the test deletes its own first. Customer
    // 3001 is moved to entity 3001 for the time of the test, which makes the remittances count as
    // the supplier's.
    exec(u"INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem)"
         " VALUES (14101, 'Remessa para armazenagem', 1) ON CONFLICT DO NOTHING;"
         "DELETE FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 14101 AND 14102;"
         "DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 14101 AND 14102;"
         "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao, nota_saida,"
         " sequencial_categoria_pedido, codigo_cliente, data_saida) VALUES"
         " (14101, 301, 'I', 7001, 14101, 3001, DATE '2026-11-01'),"
         " (14102, 301, 'P', 7002, 14101, 3001, DATE '2026-11-02');"
         "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)"
         " VALUES (14101, 14101, 14101), (14102, 14102, 14101);"
         "UPDATE korva_fin.cliente SET id_entidade = 3001 WHERE codigo_cliente = 3001"_s);
    // Category 14103 is the one marked for reporting returns of remittances, and it is what makes
    // the panel appear.
    nota(kNota, 14103);
    test::ScriptedDialogs dialogs;
    adiciona(kNota, dialogs, [&](Tela& t) {
        EXPECT_TRUE(t.pnlNotaSaida->isVisible());
        // In Qt right() is x + width - 1, so the next free pixel is one further. The neighbouring
        // panel must touch this one without gap or overlap.
        EXPECT_EQ(t.pnlFabricante->x(), t.pnlNotaSaida->geometry().right() + 1);
        // The material goes in first because the remittance is searched among those that have a
        // line with it.
        digita(t.DBEdit1, u"14101"_s);
        digita(t.edtNotaRemessa, u"7001"_s);
        // The user types the invoice number 7001, and the item stores the key 14101.
        EXPECT_EQ(v(t, "SEQUENCIAL_NOTA_SAIDA").toInt(), 14101);
        dialogs.expectMessage(u"Atenção! Nota Remessa não localizada. Por favor verifique."_s);
        digita(t.edtNotaRemessa, u"7002"_s); // not issued
        // A number that is not found also removes the key of the one found before, so the item
        // cannot keep pointing to 7001 while showing 7002.
        EXPECT_TRUE(v(t, "SEQUENCIAL_NOTA_SAIDA").isNull());
        EXPECT_EQ(QApplication::focusWidget(), t.edtNotaRemessa);
        // Brings the key back, so that the clearing below has something to clear.
        digita(t.edtNotaRemessa, u"7001"_s);
        t.edtNotaRemessa->setFocus();
        t.edtNotaRemessa->selectAll();
        test::UiDriver::press(Qt::Key_Delete, t.edtNotaRemessa);
        test::UiDriver::tab();
        // An empty number is accepted without a message, unlike an unknown one.
        EXPECT_TRUE(v(t, "SEQUENCIAL_NOTA_SAIDA").isNull());
    });
    dialogs.verify();
    // Puts the customer's entity back. The tax-rule row without a supplier depends on customer
    // 3001 belonging to entity 3002.
    exec(u"UPDATE korva_fin.cliente SET id_entidade = 3002 WHERE codigo_cliente = 3001"_s);
}

// The warehouse check of a distribution line, the fuel test and the
// occurrence-report lock: the routines other pages call, on the open screen.
TEST_F(MaterialItemEntradaTest, TheWarehouseCheckTheFuelTestAndTheReportLock)
{
    // Material 14101 gets the fuel group without a family, 14104 both group and family. The
    // earlier invoice is 14119, inside the range that SetUp deletes, and it has the number 14101,
    // so it matches the invoice of the test by number, series and supplier.
    exec(u"INSERT INTO korva_fro.parametro_empresa VALUES (301, 14101, 14101) ON CONFLICT DO NOTHING;"
         "UPDATE korva_mat.material SET codigo_grupo = 14101, codigo_familia = NULL WHERE codigo_material = 14101;"
         "INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (14101, 'Diesel') ON CONFLICT DO NOTHING;"
         "UPDATE korva_mat.material SET codigo_grupo = 14101, codigo_familia = 14101 WHERE codigo_material = 14104;"
         // An earlier invoice of the same number, series and supplier with material 14101 in warehouse 14101,
         // which has physical-reception rows.
         "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, especie, serie,"
         " importada) VALUES (14119, 14101, 301, 'F', 'M', DATE '2026-11-10', DATE '2026-11-05', 14101, 1, 3001,"
         " 'NFE', '1', 0);"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado) VALUES (1411901, 14119, 14101, 14101);"
         "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa) VALUES (14101, 301)"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto,"
         " codigo_almoxarifado) VALUES (14101, 14101, 14101) ON CONFLICT DO NOTHING"_s);
    nota(kNota);
    test::ScriptedDialogs dialogs;
    adiciona(kNota, dialogs, [&](Tela& t) {
        digita(t.DBEdit1, u"14101"_s);
        // The group alone is not enough: the fuel test needs the family to match too, as it does
        // for 14104 below.
        EXPECT_FALSE(t.MaterialFamiliaCombustivel()); // the fuel group, another family
        EXPECT_TRUE(t.ValidaNotaAlmoxarifado());      // the same warehouse
        // Code and name are both set on the dataset, because the message quotes the name from
        // there and would otherwise show the old one beside the new code.
        t.MainTable->fieldByName(u"CODIGO_ALMOXARIFADO"_s).setAsInteger(14105);
        t.MainTable->fieldByName(u"NOME_ALMOXARIFADO"_s).setAsString(u"DEPÓSITO 5"_s);
        // The date in the message is the earlier invoice's issue date, 5 November, not its entry
        // date of the 10th.
        dialogs.expectMessage(u"O Almoxarifado: 14105 - DEPÓSITO 5 está Divergente do Almoxarifado 14101 - CÂMARA FRIA"
                              " Informado nos Itens da Nota: 14101 Série: 1 Emitida Dia: 05/11/2026 Por Favor,"
                              " Verifique o Almoxarifado!"_s);
        // The check does not return false on a mismatch. It shows its message and throws, so
        // callers are stopped without a second message and must not count on a false result.
        EXPECT_THROW(t.ValidaNotaAlmoxarifado(), ui::SilentAbort);
        // The warehouse still differs, but the earlier invoice has no line of material 14104, so
        // there is nothing to compare with.
        t.MainTable->fieldByName(u"CODIGO_MATERIAL"_s).setAsInteger(14104); // another material
        EXPECT_TRUE(t.MaterialFamiliaCombustivel());
        EXPECT_TRUE(t.ValidaNotaAlmoxarifado());
    });
    dialogs.verify();
    // Without the reception row warehouse 14101 no longer has any physical reception from this
    // test's data.
    exec(u"DELETE FROM korva_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 14101"_s);
    // A second invoice with its own number, 14102, which the earlier invoice does not share. The
    // first one is left in place.
    nota(14102);
    adiciona(14102, dialogs, [&](Tela& t) {
        digita(t.DBEdit1, u"14101"_s);
        t.MainTable->fieldByName(u"CODIGO_ALMOXARIFADO"_s).setAsInteger(14105);
        EXPECT_TRUE(t.ValidaNotaAlmoxarifado()); // no row passes
    });
    dialogs.verify();
}

// An invoice taking a return's occurrence report: the item is named by the
// export description of a product shipped in a container of the report's
// order, else by its billing description; its quantity and values lock.
TEST_F(MaterialItemEntradaTest, TheOccurrenceReportNamesTheItemAndLocksItsValues)
{
    // The second pass repeats the first without the container, so the change of name can only come
    // from the shipment.
    for (bool container : {true, false}) {
        SCOPED_TRACE(container ? "shipped in a container" : "no container");
        // Removes the invoice of the pass before, as both passes insert the same number.
        SetUp();
        nota(kNota, 14104);
        // Order 14101 ties everything together: the outgoing invoice, the report and the container
        // all carry it, and the report names the incoming invoice. The container rows are deleted
        // in both passes, so the second one does not find those of the first.
        exec(QStringLiteral(
                 "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao,"
                 " utiliza_permissao_usuario, imprime_nota, id_modelo_documento_efd, estoque, devolucao,"
                 " solicitar_boletim_ocorrencia) VALUES (14104, 'Retorno de exportação', 0, 0, 1, 1, 0, 1)"
                 " ON CONFLICT DO NOTHING;"
                 "UPDATE korva_ven.produto SET descricao_exportacao = 'BEEF RUMP CAP',"
                 " descricao_faturamento = 'PICANHA BOVINA RESFRIADA' WHERE sequencial_produto = 14101;"
                 "DELETE FROM korva_ven.container_produto WHERE id_container_produto = 14101;"
                 "DELETE FROM korva_ven.container WHERE id_container = 14101;"
                 "DELETE FROM korva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 14101;"
                 "DELETE FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 14101;"
                 "DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 14103;"
                 "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_cliente, nota_saida)"
                 " VALUES (14103, 14101, 3001, 9103);"
                 "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido,"
                 " codigo_cliente, codigo_empresa, operacao, nota_entrada, gera_recepcao_fisica,"
                 " sequencial_nota_entrada) VALUES (14101, DATE '2026-12-10', 14101, 3001, 301, 'I', 1, 0, 14101);"
                 "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item,"
                 " id_boletim_ocorrencia_dev, sequencial_produto, sequencial_pedido, quantidade) VALUES"
                 " (14101, 14101, 14101, 14101, 10);")
             + (container ? QStringLiteral("INSERT INTO korva_ven.container (id_container, sequencial_pedido) VALUES"
                                           " (14101, 14101);"
                                           "INSERT INTO korva_ven.container_produto (id_container_produto, id_container,"
                                           " sequencial_produto) VALUES (14101, 14101, 14101);")
                          : QString()));
        test::ScriptedDialogs dialogs;
        adiciona(kNota, dialogs, [&](Tela& t) {
            digita(t.DBEdit1, u"14101"_s);
            // The material's own name, PICANHA, is replaced in both cases. The export description
            // wins when the product was shipped in a container, and the billing description is the
            // fallback.
            EXPECT_EQ(s(t, "NOME_MATERIAL"), container ? u"BEEF RUMP CAP"_s : u"PICANHA BOVINA RESFRIADA"_s);
            // Queued before the focus moves, because entering the edit is what brings the message
            // up.
            dialogs.expectMessage(u"Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
                                  "vinculado na Nota de Entrada "_s);
            // Only entering the field is needed; nothing is typed. The locks are checked after it.
            t.DBEdit3->setFocus();
            for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit13, t.DBEdit3, t.DBEdit14})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        });
        dialogs.verify();
    }
}

// A saved item on an invoice that delivered an order of its material: the
// purchase unit it has is kept when the code is left; the order's size grid
// is copied onto it when asked.
TEST_F(MaterialItemEntradaTest, AnItemOfADeliveredOrderKeepsItsUnitAndCopiesTheOrdersGrid)
{
    nota(kNota);
    // The item is saved in 'KG' while the order has the same material in 'CX', so the unit shows
    // which side won. The order has two grid rows, to prove that more than one is copied.
    exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und,"
         " quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total, valor_unitario)"
         " VALUES (1410101, 14101, 14101, 14101, 'KG', 'KG', 10, 10, 10, 10, 100, 100, 10);"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor,"
         " codigo_empresa) VALUES (2026, 14101, 3001, 301) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " codigo_unidade_medida, aprovado) VALUES (14101, 2026, 14101, 14101, 'CX', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " numero_ordem_compra, ano_ordem_compra) VALUES (14101, 14101, 14101, 2026);"
         "DELETE FROM korva_mat.item_compra_grade WHERE id_item_compra = 14101;"
         "INSERT INTO korva_mat.item_compra_grade (id_item_compra_grade, id_item_compra, t1, t2, destino, tipo)"
         " VALUES (14101, 14101, 4, 6, 'LOJA 1', 'Q'), (14102, 14101, 1, 0, 'LOJA 2', 'Q')"_s);
    test::ScriptedDialogs dialogs;
    abre(kNota, dialogs, false, [&](Tela& t) {
        digita(t.DBEdit1, u"14101"_s);
        // A new item would take 'CX' from the order, as the exit table shows. A unit that is
        // already set is left alone.
        EXPECT_EQ(s(t, "CODIGO_UNIDADE_MEDIDA"), u"KG"_s);
        // Takes the material and the invoice. 14101 is on the delivered order, 14102 is not.
        EXPECT_TRUE(t.ExisteItemOrdemCompra(14101, kNota));
        EXPECT_FALSE(t.ExisteItemOrdemCompra(14102, kNota));
        // Called directly, on an item that is already saved, so the copied rows have a parent to
        // belong to.
        t.Verifica_Insercao_Automatica();
    });
    dialogs.verify();
    // Read after the form has closed and any pending edit was cancelled, so the rows cannot depend
    // on the item being posted. Sorting by destination makes the text stable: LOJA 1 with 4 and 6,
    // then LOJA 2 with 1 and 0.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(destino, ':', t1, '/', t2), ' ' ORDER BY destino)"
                     " FROM korva_mat.item_entrada_grade WHERE sequencial_item_entrada = 1410101"_s),
              u"LOJA 1:4/6 LOJA 2:1/0"_s);
}

} // namespace
} // namespace korva::item_entrada_material
