// The inbound item's CFOP, ICMS and PIS/COFINS situations, credit codes,
// bases and rates, and the releases of its computed tax values, each on an
// item opened as a user opens it: the list, the invoice, "Modifica".
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace korva::item_entrada_tributacao {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// The invoice's primary key and also its number. The item's key derives from it as 13901 * 100 + 1
// = 1390101. item(), the deletes in SetUp() and the later SELECTs spell these numbers out as
// literals, so a change here must be carried to all of them.
constexpr int kNota = 13901;

// Fixture for tests that are mostly tables of rows. Reference data is seeded once and left in
// place, while the invoice, its item and the company settings are rebuilt for each row. A row can
// therefore change any of the latter without affecting the next one, but must not change what
// semeia() inserted unless it puts it back.
class TributacaoItemEntradaTest : public DetalheTest {
protected:
    // Besides the framework's call before each test, the loops below call this once per table row,
    // so everything here has to bear being run repeatedly within one test.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The flag is static because the framework builds a new fixture object for each test.
        // Several of the seed's INSERTs have no ON CONFLICT clause, so a second run would try to
        // add the same keys again.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // Rows are deleted from the dependent tables first and from the invoice last, so no row is
        // left pointing at a deleted parent. The two UPDATEs undo what single rows set: one
        // changes codigo_pais_empresa to 5860, another sets incidencia_trib_pis_cofins to 2, and
        // without the reset every later row would run under those settings.
        exec(u"DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada BETWEEN 13901 AND 13909;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN 13901 AND 13909;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 13901 AND 13909;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058,"
             " inicio_imposto_entrada_auto = NULL;"
             "UPDATE korva_fis.empresa SET incidencia_trib_pis_cofins = NULL WHERE codigo_empresa = 301"_s);
    }

    // Inserts the reference data whose differences the rows depend on. A changed value here
    // usually changes an expected number or message further down, so look for the code in the
    // tests before editing it.
    void semeia()
    {
        // Some gaps are deliberate inputs. CFOP 1103 has an allowed credit type but no credit
        // base, which triggers the parametrisation error; 1102 allows 2 and 3 of each, so a
        // default must be picked. 5102 is "DE" but outbound. The PIS observation belongs to
        // company 301, the COFINS one has no company. Material 13902 carries the classification
        // with presumed credit 60, material 13901 none. DO UPDATE is used where the tests depend
        // on the column values, DO NOTHING where the row just has to exist.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.estado (uf, nome) VALUES ('EX', 'Exterior'), ('TO', 'Tocantins')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, credito_presumido_pis_cofins)"
            " VALUES (13901, 60);"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material, id_classificacao_fiscal) VALUES (13901, 'FARINHA', 'KG', 'N', 'P', NULL),"
            " (13902, 'TRIGO', 'KG', 'N', 'P', 13901);"
            "INSERT INTO korva_mat.conversao_unidade VALUES (13901, 'KG'), (13902, 'KG');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (13901, 301, 'ALMOX', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 13901, 13901, 1), (301, 13901, 13902, 1);"
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade)"
            " VALUES (13901, 'Mühle', 'J', 1, 13901);"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
            " VALUES (13901, 13901, 'MÜHLE GMBH', '11444777000161', 'EX', 'A');"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0),"
            " ('090', 'Outras', 2, 0, 0, 0), ('040', 'Isenta', 2, 0, 0, 0), ('020', 'Com redução', 1, 0, 1, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao ="
            " EXCLUDED.codigo_tipo_tributacao, codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao,"
            " descricao = EXCLUDED.descricao;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2), ('00', 'Tributada', 'E', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, incide_custo_medio, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo,"
            " aliq_pis_cumulativo, aliq_cofins_cumulativo, possui_excecao_base_pis_cofins, deduz_icms_base_pis)"
            " VALUES ('70', 'Sem crédito', 'E', 2, 0, NULL, NULL, NULL, NULL, 0, 0),"
            " ('50', 'Com crédito', 'E', 1, 1, 1.65, 7.6, 0.65, 3, 1, 1),"
            " ('98', 'Outras entradas', 'E', 3, 0, NULL, NULL, NULL, NULL, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao ="
            " EXCLUDED.codigo_tipo_tributacao, incide_custo_medio = EXCLUDED.incide_custo_medio, descricao ="
            " EXCLUDED.descricao, operacao = 'E', aliq_pis_nao_cumulativo = EXCLUDED.aliq_pis_nao_cumulativo,"
            " aliq_cofins_nao_cumulativo = EXCLUDED.aliq_cofins_nao_cumulativo, aliq_pis_cumulativo ="
            " EXCLUDED.aliq_pis_cumulativo, aliq_cofins_cumulativo = EXCLUDED.aliq_cofins_cumulativo,"
            " possui_excecao_base_pis_cofins = EXCLUDED.possui_excecao_base_pis_cofins,"
            " deduz_icms_base_pis = EXCLUDED.deduz_icms_base_pis;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E'), (1102, 'Compra para comercialização', 'DE', 'E'),"
            " (1103, 'Compra sem crédito parametrizado', 'DE', 'E'), (2102, 'Compra de fora do estado', 'FE', 'E'),"
            " (3102, 'Compra do exterior', 'EI', 'E'), (5102, 'Venda', 'DE', 'S')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao, nome = EXCLUDED.nome,"
            " tipo_natureza = EXCLUDED.tipo_natureza;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica'), (2, 'Diferenciada'),"
            " (3, 'Por unidade') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Revenda'), (2, 'Insumo'), (3, 'Energia')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1), (1102, 2), (1102, 3), (1103, 1), (2102, 1),"
            " (3102, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1), (1102, 2), (1102, 3), (2102, 1), (3102, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
            " codigo_tipo_imposto, observacao, codigo_empresa, aliquota) VALUES"
            " (13901, 1101, 3, 'PIS', 301, 1.65), (13902, 1101, 4, 'COFINS', NULL, 7.6);"
            // A purchase; a transfer under a special regime; a freight invoice.
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, nota_transferencia_icms, possui_regime_especial,"
            " devolucao, nota_complemento, credito_ciap, frete) VALUES"
            " (13901, 'Compra', 0, 0, 1, 1, 0, 0, 0, 0, 0, 0),"
            " (13902, 'Transferência', 0, 0, 1, 1, 1, 1, 0, 0, 0, 0),"
            " (13903, 'Frete', 0, 0, 1, 1, 0, 0, 0, 0, 0, 1)"));
    }

    // Invoice 13901 of the supplier named, with one item of material 13901
    // worth 100 (10 × 10), CFOP 1101 with base 1 and type 1, ICMS "000" at 12
    // on 100, IPI "02", PIS/COFINS "70"; sql runs on it before it is opened.
    void nota(int fornecedor = 3001, int categoria = 13901, const QString& sql = {})
    {
        // Each arg() call fills the lowest marker still present, so the chain must stay in the
        // order invoice, supplier, category, although %3 appears before %2 in the text. The
        // amounts agree with each other: 10 × 10 = 100, and 12% of 100 gives the stored ICMS of
        // 12. An expected 12 later thus means the value was recomputed whenever the row first
        // stored something else, such as 50.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-11-20', %3, 1, %2,"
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
                            " VALUES (%1 * 100 + 1, %1, 13901, 13901, 'KG', 'KG', 10, 10, 10, 10, 100, 100, 10, 0, 0,"
                            " 1101, '000', 12, 100, 12, '02', '70', '70', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)")
                 .arg(kNota)
                 .arg(fornecedor)
                 .arg(categoria));
        // Runs after both inserts, so it can override any column of the item just stored, or
        // change a company setting before the form reads it.
        if (!sql.isEmpty())
            exec(sql);
    }
    // Turns a list of assignments into an UPDATE of the test item. The list goes in after SET as
    // it stands, so it uses SQL syntax with table column names, and NULL is written out to empty a
    // column.
    static QString item(const QString& atribuicoes)
    {
        return u"UPDATE korva_mat.item_entrada SET %1 WHERE sequencial_nota_entrada = 13901"_s.arg(atribuicoes);
    }

    // The item opened by "Modifica" on its invoice's items tab.
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive)
    {
        // Goes from the list to the invoice to the item, and runs drive while the item's form is
        // open. Both forms are modal, so drive has to do its checks inside the callback; the
        // reference it receives must not be kept after it returns.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // The handler is registered before the button is pressed, because the press does not
            // return until the modal form has closed. Registered afterwards, it would come too
            // late to drive the form.
            dialogs.expectModal([&](QWidget* w) {
                // If another window opens, the cast gives null: the test records a failure and
                // drive is skipped, rather than working on a form of the wrong type.
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                if (t)
                    drive(*t);
                // Drops whatever drive left unsaved, so a row that checks values in memory does
                // not leave the form with a pending edit. A test that wants its changes stored has
                // to press B_Grava itself before it returns.
                if (t && t->MainTable->state() != db::DatasetState::Browse)
                    t->MainTable->cancel();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        });
    }

    // These three read the form's dataset, not the widgets, so a check sees the values as they
    // stand before any save. nulo() is separate because an emptied field and a field holding 0 are
    // different results in several rows.
    static double v(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asFloat(); }
    static QString s(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asString(); }
    static bool nulo(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).isNull(); }
    // A control can be enabled and still refuse input, so both conditions are checked. For a
    // widget that is not a DBControl, being enabled is enough.
    static bool editavel(QWidget* w)
    {
        auto* db = dynamic_cast<ui::DBControl*>(w);
        return w->isEnabled() && !(db && db->effectiveReadOnly());
    }
    // Compares the exact state, so a partially checked box does not count as checked, which
    // isChecked() would not guarantee.
    static bool marcada(QCheckBox* c) { return c->checkState() == Qt::Checked; }
    // Changes page with a real mouse click on the tab, so the form reacts as it does for a user.
    // The page's tab has to be visible: a hidden tab has an empty rectangle and the click would
    // miss it.
    static void pagina(QTabWidget* pc, QWidget* p)
    {
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }
    // Empties the edit as a user does and leaves it.
    static void apaga(ui::DBEdit* e)
    {
        // Focus comes first because the form reacts to the edit being left, and an edit that never
        // had the focus cannot be left. The final Tab is what triggers the checks; deleting the
        // text alone would not exercise them.
        e->setFocus();
        e->selectAll();
        test::UiDriver::press(Qt::Key_Backspace, e);
        test::UiDriver::tab();
    }
    // Enters the edit and leaves it without typing.
    static void passa(ui::DBEdit* e)
    {
        // Separates leaving from changing: the exit handling runs with the text as it was, which
        // is how the rows prove that an unchanged value keeps rates and releases.
        e->setFocus();
        test::UiDriver::tab();
    }
    // The codes a search offers, and the one chosen.
    static std::function<int(QWidget*)> escolhe(QStringList* oferecidos, const QVariant& codigo)
    {
        // The returned handler holds the list by pointer, so the list must outlive the modal
        // search. The rows declare it in the same lambda that opens the search, which satisfies
        // this.
        return [oferecidos, codigo](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            // The codes are copied as text in the query's order. Rows that expect several codes
            // sort the list before comparing, so they do not depend on that order.
            for (int r = 0; r < busca->Query->recordCount(); ++r)
                *oferecidos << busca->Query->fieldByName(u"Código"_s).valueAt(r).toString();
            // locate() leaves the query on the chosen row, which is the one the form takes when
            // the search is accepted. If the code was not offered, the search is rejected and the
            // row's own checks on the field then fail.
            return busca->Query->locate(u"Código"_s, codigo) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }

    static inline bool s_semeado = false;
};

// Each row types (or searches) a CFOP on the item of an invoice whose header
// decides what is allowed, and checks the messages, the credits and the tabs.
TEST_F(TributacaoItemEntradaTest, TheCfopIsCheckedAgainstTheInvoiceAndGivesItsCredits)
{
    // sql takes three forms: empty for the plain item, a list of assignments for the item, or a
    // full statement beginning with UPDATE. age also receives the scripted dialogs, because an
    // expected message has to be announced just before the action that raises it.
    struct Caso {
        const char* oQue;
        int fornecedor, categoria;
        const char* sql;
        std::function<void(Tela&, test::ScriptedDialogs&)> age;
        std::function<void(Tela&)> confere;
    };
    const QString dentro = u"Não pode utilizar este CFOP, pois não é de Dentro do Estado!"_s;
    // Suppliers 3001, 3005 and 13901 stand for the company's own state, another state and abroad.
    // The CFOP types matched against them are "DE", "FE" and "EI", in that order.
    const Caso casos[] = {
        {"clearing empties the field and hides the DIFAL tab", 3005, 13901, "codigo_natureza_operacao = 2102",
         [](Tela& t, test::ScriptedDialogs&) {
             // Checked before the edit is cleared, since a tab that had been hidden from the start
             // would let the later check pass without proving anything.
             EXPECT_TRUE(t.PageControl4->isTabVisible(t.PageControl4->indexOf(t.tbDifal)));
             apaga(t.DBEdit18);
         },
         [](Tela& t) {
             EXPECT_TRUE(nulo(t, "CODIGO_NATUREZA_OPERACAO"));
             EXPECT_FALSE(t.PageControl4->isTabVisible(t.PageControl4->indexOf(t.tbDifal)));
             // The credit base is still the 1 that nota() stored: clearing the CFOP takes away the
             // DIFAL tab but leaves the credit fields alone.
             EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO"), 1);
         }},
        {"a new CFOP replaces base and type; the same again keeps the user's", 3001, 13901, "",
         [](Tela& t, test::ScriptedDialogs&) {
             // CFOP 1102 allows 2 and 3 for both base and type, and 2 is the one filled in. The
             // user then changes both to 3, which is allowed as well, and enters 1102 once more.
             // If the defaults were applied on every exit instead of on a change, both would fall
             // back to 2.
             digita(t.DBEdit18, u"1102"_s);
             EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO"), 2);
             EXPECT_EQ(v(t, "CODIGO_TIPO_CREDITO"), 2);
             EXPECT_EQ(t.DBText14->text(), u"Insumo"_s);
             EXPECT_EQ(t.DBText5->text(), u"Compra para comercialização"_s);
             // The two credit edits are on this page, so it has to be in front before they can
             // take the focus.
             pagina(t.PageControl4, t.TSPISCOFINS);
             digita(t.DBEdit49, u"3"_s);
             digita(t.DBEdit50, u"3"_s);
             digita(t.DBEdit18, u"1102"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO"), 3);
             EXPECT_EQ(v(t, "CODIGO_TIPO_CREDITO"), 3);
             EXPECT_EQ(t.DBText15->text(), u"Por unidade"_s);
         }},
        {"a CFOP without an allowed base empties the four credit fields", 3001, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             d.expectMessage(u"É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza "
                             "de Operação, para o CFOP 1103! Por favor, verifique!"_s,
                             ui::Ok, ui::MsgType::Error);
             digita(t.DBEdit18, u"1103"_s);
         },
         [](Tela& t) {
             // 1103 does have an allowed type, 1, yet the type is emptied along with the base:
             // lacking either one clears both pairs of code and description.
             for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                                   "DESCRICAO_TIPO_CREDITO"})
                 EXPECT_TRUE(nulo(t, c)) << c;
             // The focus is back on the edit although digita() left it, which is how the form
             // holds the user on a refused code.
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit18);
         }},
        {"an outbound CFOP is refused", 3001, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             d.expectMessage(u"O CFOP informado não é de Entrada! Por favor, verifique! "_s, ui::Ok, ui::MsgType::Error);
             digita(t.DBEdit18, u"5102"_s);
         },
         [](Tela& t) { EXPECT_EQ(QApplication::focusWidget(), t.DBEdit18); }},
        {"\"FE\" with the supplier in the company's state is refused", 3001, 13901, "",
         [dentro](Tela& t, test::ScriptedDialogs& d) {
             d.expectMessage(dentro, ui::Ok, ui::MsgType::Error);
             digita(t.DBEdit18, u"2102"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit18);
             // The description still belongs to 1101, the last CFOP accepted, so a refused code
             // does not bring its own description along.
             EXPECT_EQ(s(t, "DESCRICAO_NATUREZA_OPERACAO"), u"Compra para industrialização"_s);
         }},
        {"the same on a freight invoice is accepted, its description untouched", 3001, 13903, "",
         [](Tela& t, test::ScriptedDialogs&) { digita(t.DBEdit18, u"2102"_s); },
         [](Tela& t) {
             // Category 13903 has frete = 1, which lifts the state check that refused this same
             // code in the row above. The code is taken and the DIFAL tab appears, while the
             // description remains that of 1101.
             EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO"), 2102);
             EXPECT_EQ(s(t, "DESCRICAO_NATUREZA_OPERACAO"), u"Compra para industrialização"_s);
             EXPECT_NE(QApplication::focusWidget(), t.DBEdit18);
             EXPECT_TRUE(t.PageControl4->isTabVisible(t.PageControl4->indexOf(t.tbDifal)));
         }},
        {"a supplier abroad refuses a type other than \"EI\"", 13901, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             // One message is scripted for two entries: 1102 is "DE" and gets refused, then 3102
             // is "EI" and passes. This also shows that a refusal does not block the next attempt.
             d.expectMessage(u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s, ui::Ok,
                             ui::MsgType::Error);
             digita(t.DBEdit18, u"1102"_s);
             digita(t.DBEdit18, u"3102"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(s(t, "DESCRICAO_NATUREZA_OPERACAO"), u"Compra do exterior"_s);
             EXPECT_TRUE(t.PageControl4->isTabVisible(t.PageControl4->indexOf(t.tbDifal)));
         }},
        {"another state refuses a type other than \"FE\"", 3005, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             d.expectMessage(u"Não pode utilizar este CFOP, pois não é Fora do Estado!"_s, ui::Ok, ui::MsgType::Error);
             digita(t.DBEdit18, u"1102"_s);
         },
         [](Tela& t) { EXPECT_EQ(QApplication::focusWidget(), t.DBEdit18); }},
        {"a company of country 5860 skips the credit and state checks", 3001, 13901,
         "UPDATE korva.config_korva SET codigo_pais_empresa = 5860",
         [](Tela& t, test::ScriptedDialogs&) {
             // Under the default country each of these codes would raise a message for supplier
             // 3001: 1103 for its missing credit base, 2102 for its state. No message is scripted
             // here, so both have to be accepted silently.
             digita(t.DBEdit18, u"1103"_s);
             digita(t.DBEdit18, u"2102"_s);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO"), 2102);
             EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO"), 1);
         }},
        {"the search offers the company's state's CFOPs", 3001, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             // 5102 is "DE" too but outbound, so its absence shows that the search filters by
             // operation as well as by type. Choosing 1102 must fill the credits as typing does,
             // hence the base of 2.
             QStringList oferecidos;
             d.expectModal(escolhe(&oferecidos, 1102));
             test::UiDriver::press(Qt::Key_F3, t.DBEdit18);
             oferecidos.sort();
             EXPECT_EQ(oferecidos, (QStringList{u"1101"_s, u"1102"_s, u"1103"_s}));
         },
         [](Tela& t) { EXPECT_EQ(v(t, "CODIGO_BASE_CREDITO"), 2); }},
        {"the search offers every inbound CFOP on a freight invoice", 3005, 13903, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             // The supplier is in another state, yet "DE" and "EI" codes are offered next to "FE",
             // because freight drops the filter by type. The outbound 5102 is still left out. This
             // row opens the search with the button, the earlier one with F3.
             QStringList oferecidos;
             d.expectModal(escolhe(&oferecidos, 2102));
             test::UiDriver::click(t.b_cfop);
             oferecidos.sort();
             EXPECT_EQ(oferecidos, (QStringList{u"1101"_s, u"1102"_s, u"1103"_s, u"2102"_s, u"3102"_s}));
         },
         [](Tela& t) { EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO"), 2102); }},
        {"the search offers \"EI\" to a supplier abroad", 13901, 13901, "",
         [](Tela& t, test::ScriptedDialogs& d) {
             QStringList oferecidos;
             d.expectModal(escolhe(&oferecidos, 3102));
             test::UiDriver::click(t.b_cfop);
             EXPECT_EQ(oferecidos, QStringList{u"3102"_s});
         },
         [](Tela& t) { EXPECT_EQ(v(t, "CODIGO_NATUREZA_OPERACAO"), 3102); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Restores the invoice and settings left by the previous row; without it nota() would
        // insert a key that already exists.
        SetUp();
        // Text beginning with UPDATE runs as written, other text is wrapped by item(), and an
        // empty string adds nothing. A new row whose statement starts with a different keyword
        // would be taken for a list of assignments.
        nota(c.fornecedor, c.categoria, QString::fromUtf8(c.sql).startsWith(u"UPDATE"_s)
                                             ? QString::fromUtf8(c.sql)
                                             : (*c.sql ? item(QString::fromUtf8(c.sql)) : QString()));
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            c.age(t, dialogs);
            c.confere(t);
        });
        // Called once the forms have closed, so that a scripted message or search that did not
        // come up fails the row it belongs to.
        dialogs.verify();
    }
}

// Each row leaves the ICMS situation edit (or types into it) and checks the
// releases, the rate edits and the book-observation box.
TEST_F(TributacaoItemEntradaTest, TheIcmsSituationSwitchesItsFields)
{
    struct Caso {
        const char* oQue;
        int categoria;
        const char* sql;
        const char* digitado;
        std::function<void(Tela&)> confere;
    };
    // The situations differ by the tax type seeded for them: "000" and "020" have type 1, taxed,
    // while "040" and "090" have type 2. The book-observation rows depend on moving between those
    // two groups, or from no situation at all.
    const Caso casos[] = {
        {"a letter is dropped", 13901, "", "0X40",
         [](Tela& t) { EXPECT_EQ(s(t, "CODIGO_SITUACAO_TRIBUTARIA"), u"040"_s); }},
        {"a changed situation unchecks a released value and recomputes it", 13901,
         "valor_icms_nfe = 50, liberado_valor_icms_nfe = 1", "020",
         [](Tela& t) {
             // The stored 50 was a released value. Changing the situation withdraws the release,
             // so the value goes back to base times rate: 100 × 12% = 12.
             EXPECT_FALSE(marcada(t.chkLiberadoICMS));
             EXPECT_EQ(v(t, "LIBERADO_VALOR_ICMS_NFE1"), 0);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
             EXPECT_EQ(t.DBText6->text(), u"Com redução"_s);
         }},
        {"special regime with \"090\" leaves rate and base editable and the book box off", 13902, "", "090",
         [](Tela& t) {
             // Category 13902 is a transfer with possui_regime_especial = 1, and that combination
             // with "090" is what this row needs; the ordinary purchase category would not set it
             // up.
             EXPECT_TRUE(editavel(t.DBEdit4));
             EXPECT_TRUE(editavel(t.DBEdit43));
             EXPECT_FALSE(t.dbCheckImprimeObsLivros->isEnabled());
         }},
        {"from no situation the book box's click runs", 13901,
         "codigo_situacao_tributaria = NULL, imprime_obs_livros = 1", "040",
         [](Tela& t) {
             // The box was stored as checked, so running its click enables the observation edit.
             // In the last row the stored state is 0 and the same click leaves that edit disabled.
             EXPECT_TRUE(t.dbCheckImprimeObsLivros->isEnabled());
             EXPECT_TRUE(t.DBEditCSTOBS->isEnabled());
         }},
        {"from an untaxed to a taxed situation the book box is checked", 13901,
         "codigo_situacao_tributaria = '040', imprime_obs_livros = 0", "000",
         [](Tela& t) {
             // The flag was stored as 0 and the user did not touch the box, so the 1 comes from
             // the change of tax type alone.
             EXPECT_EQ(v(t, "IMPRIME_OBS_LIVROS"), 1);
             EXPECT_TRUE(t.DBEditCSTOBS->isEnabled());
         }},
        {"from a taxed to an untaxed situation the box's click runs on its state", 13901,
         "imprime_obs_livros = 0", "040",
         [](Tela& t) {
             EXPECT_EQ(v(t, "IMPRIME_OBS_LIVROS"), 0);
             EXPECT_FALSE(t.DBEditCSTOBS->isEnabled());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        nota(3001, c.categoria, *c.sql ? item(QString::fromUtf8(c.sql)) : QString());
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            pagina(t.PageControl4, t.TSICMS);
            digita(t.DBEdit20, QString::fromUtf8(c.digitado));
            c.confere(t);
        });
        dialogs.verify();
    }
}

// Each row works the PIS/COFINS tab as a user does and checks what it wrote.
TEST_F(TributacaoItemEntradaTest, ThePisCofinsFieldsFollowTheirSituationAndCredits)
{
    // Here sql is either a list of assignments for the item or a full UPDATE, told apart in the
    // loop as in the CFOP test. Supplier and category are the same for all rows, so they are not
    // part of the struct.
    struct Caso {
        const char* oQue;
        const char* sql;
        std::function<void(Tela&, test::ScriptedDialogs&)> age;
        std::function<void(Tela&)> confere;
    };
    const Caso casos[] = {
        {"clearing the credit base empties its description without a check", "",
         [](Tela& t, test::ScriptedDialogs&) { apaga(t.DBEdit49); },
         [](Tela& t) {
             EXPECT_TRUE(nulo(t, "DESCRICAO_BASE_CREDITO"));
             EXPECT_TRUE(t.DBText14->text().isEmpty());
         }},
        {"a credit type the CFOP does not allow keeps the user there", "",
         [](Tela& t, test::ScriptedDialogs& d) {
             // tipo_credito_cfop allows 1101 type 1 and nothing else. Type 2 exists in its own
             // table, so what is refused is the pairing with the CFOP, not an unknown code.
             d.expectMessage(u"Tipo de Crédito não permitido para o CFOP 1101! "_s, ui::Ok, ui::MsgType::Error);
             digita(t.DBEdit50, u"2"_s);
         },
         [](Tela& t) {
             EXPECT_TRUE(s(t, "DESCRICAO_TIPO_CREDITO").isEmpty());
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit50);
         }},
        {"the situation's search sets COFINS too", "",
         [](Tela& t, test::ScriptedDialogs& d) {
             // Compare with the next row: choosing "98" in the search writes COFINS at once, while
             // typing the same code leaves COFINS at the "70" from nota().
             QStringList oferecidos;
             d.expectModal(escolhe(&oferecidos, u"98"_s));
             test::UiDriver::click(t.b_sit_pis_cofins);
             oferecidos.sort();
             EXPECT_EQ(oferecidos, (QStringList{u"50"_s, u"70"_s, u"98"_s}));
         },
         [](Tela& t) {
             EXPECT_EQ(s(t, "SITUACAO_TRIBUTARIA_COFINS"), u"98"_s);
             EXPECT_EQ(t.DBText16->text(), u"Outras entradas"_s);
         }},
        {"typing the situation leaves COFINS to the save", "",
         [](Tela& t, test::ScriptedDialogs&) { digita(t.DBEdit51, u"98"_s); },
         [](Tela& t) { EXPECT_EQ(s(t, "SITUACAO_TRIBUTARIA_COFINS"), u"70"_s); }},
        {"type 1 with cost incidence: both boxes checked and locked, the non-cumulative rates", "",
         [](Tela& t, test::ScriptedDialogs&) { digita(t.DBEdit51, u"50"_s); },
         [](Tela& t) {
             EXPECT_TRUE(marcada(t.cbPis) && marcada(t.cbCofins));
             EXPECT_FALSE(t.cbPis->isEnabled() || t.cbCofins->isEnabled());
             // SetUp() leaves the company's incidence NULL, which selects the non-cumulative pair,
             // 1.65 and 7.6. The next row sets it to 2 and gets the cumulative pair of the same
             // situation, 0.65 and 3.
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_PIS"), 1.65);
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6);
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 100);
             // The base is filled with the goods value of 100, so 7.6% gives 7.6. The double
             // comparison allows for the rounding of that product.
             EXPECT_DOUBLE_EQ(v(t, "VALOR_COFINS_NFE"), 7.6);
             EXPECT_EQ(v(t, "POSSUI_EXCECAO_BASE_PIS_COFINS"), 1);
             EXPECT_EQ(v(t, "DEDUZ_ICMS_BASE_PIS"), 1);
         }},
        {"the same for a cumulative company",
         "UPDATE korva_fis.empresa SET incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 301",
         [](Tela& t, test::ScriptedDialogs&) { digita(t.DBEdit51, u"50"_s); },
         [](Tela& t) {
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_PIS"), 0.65);
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_COFINS"), 3);
         }},
        {"an unchanged situation keeps the typed rates",
         "situacao_tributaria_pis = '50', aliquota_percentual_pis = 2, aliquota_percentual_cofins = 9",
         [](Tela& t, test::ScriptedDialogs&) { passa(t.DBEdit51); },
         [](Tela& t) {
             // 2 and 9 match neither of the seeded pairs, so finding them unchanged proves that
             // leaving the edit did not reload the rates of "50".
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_PIS"), 2);
             EXPECT_EQ(v(t, "ALIQUOTA_PERCENTUAL_COFINS"), 9);
         }},
        {"a PIS base of 500 emptied resets both releases and recomputes",
         "situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6,"
         " base_calculo_pis = 500, base_calculo_cofins = 500, valor_pis_nfe = 5, valor_cofins_nfe = 6,"
         " liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1",
         [](Tela& t, test::ScriptedDialogs&) {
             // Confirms that the stored releases reached the boxes when the item was opened;
             // otherwise finding them unchecked afterwards would prove nothing.
             EXPECT_TRUE(marcada(t.chkLiberadoPIS) && marcada(t.chkLiberadoCOFINS));
             apaga(t.DBEdit52);
         },
         [](Tela& t) {
             EXPECT_FALSE(marcada(t.chkLiberadoPIS) || marcada(t.chkLiberadoCOFINS));
             EXPECT_EQ(v(t, "LIBERADO_VALOR_PIS_NFE1") + v(t, "LIBERADO_VALOR_COFINS_NFE1"), 0);
             // PIS on its emptied base; COFINS keeps its own base of 500.
             EXPECT_EQ(v(t, "VALOR_PIS_NFE"), 0);
             // 500 × 7.6% = 38 replaces the released 6. Emptying the PIS base revokes the COFINS
             // release as well, even though the COFINS base is untouched.
             EXPECT_EQ(v(t, "VALOR_COFINS_NFE"), 38);
         }},
        {"an empty PIS base emptied resets neither release",
         "situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65, base_calculo_pis = NULL,"
         " valor_pis_nfe = 5, valor_cofins_nfe = 6, liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1",
         [](Tela& t, test::ScriptedDialogs&) { passa(t.DBEdit52); },
         [](Tela& t) {
             // The base was already NULL, so leaving the edit changes nothing and the released 5
             // and 6 stand. The trigger is a changed base, not an empty one.
             EXPECT_TRUE(marcada(t.chkLiberadoPIS) && marcada(t.chkLiberadoCOFINS));
             EXPECT_EQ(v(t, "VALOR_PIS_NFE"), 5);
             EXPECT_EQ(v(t, "VALOR_COFINS_NFE"), 6);
         }},
        {"the ISS base recomputes the ISS value", "aliquota_iss = 5",
         [](Tela& t, test::ScriptedDialogs&) {
             // The loop opens the PIS/COFINS page for every row, so this row has to move to the
             // ISS page itself. There 200 × 5% = 10.
             pagina(t.PageControl4, t.TSISS);
             digita(t.DBEdit58, u"200"_s);
         },
         [](Tela& t) { EXPECT_EQ(v(t, "VALOR_ISS"), 10); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        const QString sql = QString::fromUtf8(c.sql);
        nota(3001, 13901, sql.startsWith(u"UPDATE"_s) ? sql : (sql.isEmpty() ? QString() : item(sql)));
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            pagina(t.PageControl4, t.TSPISCOFINS);
            c.age(t, dialogs);
            c.confere(t);
        });
        dialogs.verify();
    }
}

// The credit rates of the item's post: the observation's rate, over the
// presumed credit of the classification; 0 when none or when the lookup fails.
TEST_F(TributacaoItemEntradaTest, TheCreditRatesComeFromTheObservationsAndAFailureCountsAsZero)
{
    // The item is switched to material 13902, the one with a classification. With material 13901
    // there would be no presumed credit to apply to the observation's rate.
    nota(3001, 13901, item(u"codigo_material = 13902, situacao_tributaria_pis = '50', credita_pis = 1,"
                           " credita_cofins = 1, aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6,"
                           " base_calculo_pis = 100, base_calculo_cofins = 100"_s));
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        // The result is a fraction: 1.65% × 60% = 0.99%, or 0.0099, and for COFINS 7.6% × 60% =
        // 4.56%, or 0.0456. BuscaAliquotaImposto, called below, answers in percent and without the
        // presumed credit. The tolerance absorbs floating-point error in the products.
        EXPECT_NEAR(t.BuscaAliquotaPisCofins(*t.MainTable, 3), 0.0099, 1e-12);
        EXPECT_NEAR(t.BuscaAliquotaPisCofins(*t.MainTable, 4), 0.0456, 1e-12);
        // CFOP 1102 has no observation, so the answer is 0. For 1101, company 302 gets 0 for PIS
        // because that observation names company 301, but 7.6 for COFINS because an observation
        // without a company applies to it too.
        EXPECT_EQ(t.BuscaAliquotaImposto(301, 1102, 3), 0);
        EXPECT_EQ(t.BuscaAliquotaImposto(302, 1101, 3), 0);
        EXPECT_EQ(t.BuscaAliquotaImposto(302, 1101, 4), 7.6);
    });
    dialogs.verify();

    // Saving: the lookups run inside the save's transaction; one that fails
    // answers 0 and the item is still stored.
    ownerExec(u"ALTER TABLE korva_mat.observacao_imposto RENAME COLUMN aliquota TO aliquota_fora"_s);
    // With the column renamed, the rate query fails while the save is under way. In PostgreSQL a
    // failed statement aborts its transaction, so the item can be stored only if the lookup keeps
    // its failure to itself.
    abreItem(dialogs, [&](Tela& t) { EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava)); });
    dialogs.verify();
    // The column must get its name back before anything else reads it: the second save below
    // depends on it, and SetUp() does not restore table structure.
    ownerExec(u"ALTER TABLE korva_mat.observacao_imposto RENAME COLUMN aliquota_fora TO aliquota"_s);
    EXPECT_EQ(scalar(u"SELECT aliquota_pis FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1390101"_s)
                  .toDouble(),
              0);
    // Nothing is edited this time; the save alone has to look the rate up again and replace the
    // stored 0.
    abreItem(dialogs, [&](Tela& t) { EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava)); });
    dialogs.verify();
    // The column holds a percentage, 0.99, where BuscaAliquotaPisCofins gave the fraction 0.0099
    // for the same item.
    EXPECT_DOUBLE_EQ(
        scalar(u"SELECT aliquota_pis FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1390101"_s).toDouble(),
        0.99);
}

// Each row clicks a release box or leaves an edit, and checks the flags and
// the values recomputed.
TEST_F(TributacaoItemEntradaTest, TheReleasesAreTakenAndRevoked)
{
    struct Caso {
        const char* oQue;
        const char* sql;
        std::function<void(Tela&)> age;
        std::function<void(Tela&)> confere;
    };
    // Sets all six releases, together with the PIS, IPI and ISS situations, base and rate that go
    // with them. Two rows share it, so that the same starting state shows both outcomes: freight
    // merely passed over and freight changed.
    const char* todas = "liberado_valor_icms_nfe = 1, tributacao_alterada_manual = 1, liberado_valor_ipi_nfe = 1,"
                        " liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1, liberado_valor_iss = 1,"
                         " situacao_tributaria_pis = '50', situacao_tributaria_ipi = '00', base_calculo_iss = 100, aliquota_iss = 2";
    // Adds up six flags of 0 or 1, so 6 means all are set and 0 means none is. Five of the
    // dataset's field names end in 1, unlike the table columns used in the SQL;
    // TRIBUTACAO_ALTERADA_MANUAL is the same in both.
    auto flags = [](Tela& t) {
        double soma = 0;
        for (const char* c : {"LIBERADO_VALOR_ICMS_NFE1", "TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_IPI_NFE1",
                              "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
            soma += v(t, c);
        return soma;
    };
    const Caso casos[] = {
        {"the ICMS value box without a situation stays unchecked", "codigo_situacao_tributaria = NULL",
         [](Tela& t) { test::UiDriver::click(t.chkLiberadoICMS); },
         [](Tela& t) {
             // With no situation the click is undone: the box, the flag and the value edit all
             // have to agree, since a checked box over a read-only edit would mislead the user.
             EXPECT_FALSE(marcada(t.chkLiberadoICMS));
             EXPECT_EQ(v(t, "LIBERADO_VALOR_ICMS_NFE1"), 0);
             EXPECT_TRUE(t.DBEdit44->isReadOnly());
         }},
        {"the ICMS value box releases the value", "",
         [](Tela& t) { test::UiDriver::click(t.chkLiberadoICMS); },
         [](Tela& t) {
             EXPECT_EQ(v(t, "LIBERADO_VALOR_ICMS_NFE1"), 1);
             EXPECT_TRUE(editavel(t.DBEdit44));
             EXPECT_EQ(QApplication::focusWidget(), t.DBEdit44);
         }},
        {"the ISS box with a rate of 0 stays unchecked", "base_calculo_iss = 100, aliquota_iss = 0",
         [](Tela& t) {
             // The loop opens the ICMS page, so rows about other taxes bring up their own page
             // before they click. Here a base of 100 is present and the rate of 0 alone prevents
             // the release.
             pagina(t.PageControl4, t.TSISS);
             test::UiDriver::click(t.chkLiberadoISS);
         },
         [](Tela& t) {
             EXPECT_FALSE(marcada(t.chkLiberadoISS));
             EXPECT_TRUE(t.DBEdit60->isReadOnly());
         }},
        {"the ICMS base box unchecks the value box and recomputes on the typed base",
         "base_calculo_icms = 80, valor_icms_nfe = 50, liberado_valor_icms_nfe = 1",
         [](Tela& t) { test::UiDriver::click(t.chkLiberadaBaseICMS); },
         [](Tela& t) {
             // Releasing the base and releasing the value exclude each other here. The base of 80
             // is kept rather than put back to 100, and the value follows from it: 80 × 12% = 9.6
             // in place of 50.
             EXPECT_EQ(v(t, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
             EXPECT_EQ(v(t, "LIBERADO_VALOR_ICMS_NFE1"), 0);
             EXPECT_EQ(v(t, "BASE_CALCULO_ICMS"), 80);
             EXPECT_DOUBLE_EQ(v(t, "VALOR_ICMS_NFE"), 9.6);
         }},
        {"unchecking the PIS box recomputes PIS only and stores both flags",
         "situacao_tributaria_pis = '50', aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6,"
         " base_calculo_pis = 100, base_calculo_cofins = 100, valor_pis_nfe = 5, valor_cofins_nfe = 6,"
         " liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1",
         [](Tela& t) {
             pagina(t.PageControl4, t.TSPISCOFINS);
             test::UiDriver::click(t.chkLiberadoPIS);
         },
         [](Tela& t) {
             EXPECT_EQ(v(t, "LIBERADO_VALOR_PIS_NFE1"), 0);
             EXPECT_EQ(v(t, "LIBERADO_VALOR_COFINS_NFE1"), 1);
             // PIS goes back to 100 × 1.65% = 1.65. COFINS would come to 7.6 if it were recomputed
             // too, so the 6 shows that its release still holds.
             EXPECT_DOUBLE_EQ(v(t, "VALOR_PIS_NFE"), 1.65);
             EXPECT_EQ(v(t, "VALOR_COFINS_NFE"), 6);
         }},
        {"freight left unchanged keeps every release", todas,
         [](Tela& t) { passa(t.DBEdit46); },
         [flags](Tela& t) { EXPECT_EQ(flags(t), 6); }},
        {"a changed freight revokes every release and recomputes", todas,
         [](Tela& t) { digita(t.DBEdit46, u"10"_s); },
         [flags](Tela& t) {
             // The freight of 10 enters the ICMS base, 100 + 10 = 110, and 12% of that is 13.2.
             // The ISS base stays at 100, so freight does not add to it.
             EXPECT_EQ(flags(t), 0);
             EXPECT_EQ(v(t, "BASE_CALCULO_ICMS"), 110);
             EXPECT_DOUBLE_EQ(v(t, "VALOR_ICMS_NFE"), 13.2);
             EXPECT_EQ(v(t, "BASE_CALCULO_ISS"), 100);
         }},
        {"the ICMS base left unchanged recomputes the value, not the PIS base",
         "valor_icms_nfe = 50, base_calculo_pis = 70",
         [](Tela& t) { passa(t.DBEdit43); },
         [](Tela& t) {
             // The stored 50 had no release, so passing through the base is enough to bring it
             // back to 12. The PIS base of 70 would change if the exit also refreshed the bases
             // that depend on this one.
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
             EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), 70);
         }},
        {"\"Não Considerar Desconto nos Impostos\" revokes the six and recomputes, not the relief",
         "liberado_valor_icms_nfe = 1, tributacao_alterada_manual = 1, valor_icms_nfe = 50, liberado_valor_iss = 1,"
         " base_calculo_iss = 100, aliquota_iss = 2, valor_iss = 9, valor_desoneracao = 7, aliquota_desoneracao = 10,"
         " motivo_desoneracao_icms = 9",
         [](Tela& t) { test::UiDriver::click(t.cbNaoConsideraDesconto); },
         [flags](Tela& t) {
             // The released values return to their formulas: ICMS 100 × 12% = 12 instead of 50,
             // and ISS 100 × 2% = 2 instead of 9. The relief is left out of this recomputation and
             // keeps its stored 7.
             EXPECT_EQ(flags(t), 0);
             EXPECT_EQ(v(t, "NAO_CONSIDERA_DESCONTO"), 1);
             EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 12);
             EXPECT_EQ(v(t, "VALOR_ISS"), 2);
             EXPECT_EQ(v(t, "VALOR_DESONERACAO"), 7);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        nota(3001, 13901, *c.sql ? item(QString::fromUtf8(c.sql)) : QString());
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            // Opened before age runs, because the release boxes and edits of ICMS sit on this page
            // and a control on a hidden page cannot be clicked.
            pagina(t.PageControl4, t.TSICMS);
            c.age(t);
            c.confere(t);
        });
        dialogs.verify();
    }
}

// A release is stored with the item and applied when it is shown again.
TEST_F(TributacaoItemEntradaTest, AReleaseIsSavedAndShownAgain)
{
    nota();
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        pagina(t.PageControl4, t.TSICMS);
        // The release has to come before the typing, since the value edit is read-only until the
        // box is checked. 15 is chosen to differ from the computed 12, so a recomputation at any
        // later point would show.
        test::UiDriver::click(t.chkLiberadoICMS);
        digita(t.DBEdit44, u"15"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Grava));
    });
    dialogs.verify();
    // Flag and value are read as one string, so a single comparison covers both; the value carries
    // the column's two decimals, hence 15.00.
    EXPECT_EQ(scalar(u"SELECT concat(liberado_valor_icms_nfe, '/', valor_icms_nfe) FROM korva_mat.item_entrada"
                     " WHERE sequencial_item_entrada = 1390101"_s),
              u"1/15.00"_s);
    // Opening the item again must restore the release from the stored flag and must not recompute:
    // a value of 12 here would mean the user's 15 was lost just by looking at the item.
    abreItem(dialogs, [&](Tela& t) {
        EXPECT_TRUE(marcada(t.chkLiberadoICMS));
        EXPECT_TRUE(editavel(t.DBEdit44));
        EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 15);
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::item_entrada_tributacao
