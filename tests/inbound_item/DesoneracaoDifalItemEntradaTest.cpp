// The inbound item's ICMS relief, its rate differential and the DIFAL page's
// sharing, ICMS-ST and IVA, and the value panel's exits, each on an item
// opened as a user opens it: the list, the invoice, "Modifica".
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

namespace korva::item_entrada_desoneracao {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;

// The SQL in SetUp and item() spells this number out, so a change here alone would leave the
// cleanup and the item updates on another invoice.
constexpr int kNota = 96201;
constexpr int kItem = kNota * 100 + 1;

// Tests prepare the database first and open the screen last: SetUp() cleans, nota() stores the
// invoice with its item, item() or exec() adjusts the stored rows, and abreItem() opens the item
// and runs the checks on the live form. A value stored after abreItem() has begun is not part of
// what the screen was opened on.
class DesoneracaoDifalItemTest : public DetalheTest {
protected:
    // Besides the framework's call before each test, the table-driven tests call this again for
    // every row, so it has to be repeatable and bring the invoice and the settings listed below
    // back to one starting point.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Seeding runs once per process, since several of its inserts have no ON CONFLICT clause
        // and are not written to be repeated. It comes before the updates below, which need the
        // seeded category and company parameters to exist.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // Cost rows, taxation and items go before the invoice they refer to. The updates then undo
        // the settings that tests switch on: a NULL calculo_faturamento means no method, and both
        // suppliers lose their DIFAL form and their injunction. A test that changes another
        // setting of this kind needs its reset added here, or the next row inherits it.
        exec(u"DELETE FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 96201;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 96201;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 96201;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 96201;"
             "DELETE FROM korva_fis.empresa_beneficio_icms WHERE codigo_empresa = 301;"
             "DELETE FROM korva_ven.produto WHERE codigo_material = 96201;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058,"
             " inicio_imposto_entrada_auto = NULL, calculo_faturamento = NULL;"
             "UPDATE korva_mat.categoria_nota_entrada SET possui_regime_especial = 0 WHERE sequencial_categoria = 96201;"
             "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 0 WHERE codigo_empresa = 301;"
             "UPDATE korva_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 0 WHERE codigo_empresa = 301;"
             "UPDATE korva_mat.fornecedor SET forma_calculo_difal = NULL, liminar_excluir_icms_base_pis = 0"
             " WHERE codigo_fornecedor IN (3001, 3002)"_s);
    }

    // Master data that stays for the whole run. What belongs to a single case, such as the
    // invoice, its item, cost rows and products, is stored by the tests and removed by SetUp().
    void semeia()
    {
        // The expected values rest on these rows. Unit CX has factor 12, DZ 6 and PC none;
        // material 96202 has no classification; situation 020 has a reduction type and 051 is
        // deferred. Of the category's two adjustment codes the relief test expects the one with
        // purpose ID. The operations 1102 and 2102 update tipo_natureza on conflict, because the
        // DIFAL page test depends on DE and FE even if the rows were already there.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade'),"
            " ('CX', 'Caixa'), ('DZ', 'Dúzia'), ('PC', 'Pacote') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES"
            " (96201, '21069090', 'Preparações') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material, id_classificacao_fiscal) VALUES (96201, 'BISCOITO', 'UN', 'N', 'P', 96201),"
            " (96202, 'BOLACHA SEM NCM', 'UN', 'N', 'P', NULL);"
            "INSERT INTO korva_mat.conversao_unidade VALUES (96201, 'CX', 12), (96201, 'DZ', 6), (96201, 'PC', NULL),"
            " (96202, 'CX', 12);"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (96201, 301, 'ALMOX', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 96201, 96201, 1), (301, 96201, 96202, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0),"
            " ('020', 'Com redução', 1, 0, 1, 0), ('040', 'Isenta', 2, 0, 0, 0), ('051', 'Diferida', 1, 0, 0, 1)"
            " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, incide_custo_medio) VALUES ('70', 'Sem crédito', 'E', 2, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra de outro estado', 'FE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET tipo_natureza = EXCLUDED.tipo_natureza;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, nota_transferencia_icms, possui_regime_especial,"
            " devolucao, nota_complemento, credito_ciap, controle_patrimonial, operacao_controle_patrimonial,"
            " informar_qtde_aux_mov_estoque, objeto_custo_item_nota_entrada) VALUES"
            " (96201, 'Compra', 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0),"
            " (96202, 'Compra de ativo', 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 'A', 0, 0),"
            " (96203, 'Compra com quantidade auxiliar', 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, NULL, 1, 0);"
            "INSERT INTO korva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade,"
            " sequencial_categoria_entrada, codigo_ajuste) VALUES (96201, 'SP', 'ID', 96201, 'SP10090721'),"
            " (96202, 'SP', 'OC', 96201, 'SP99999999');"
            "INSERT INTO korva_mat.parametro_materiais (codigo_empresa) VALUES (301) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (96201, 'Manutenção')"
            " ON CONFLICT DO NOTHING;"));
    }

    // Invoice 96201 of supplier fornecedor with one item of material 96201:
    // 10 boxes of 12 at 10, goods 100, ICMS "000" at 12 on 100.
    void nota(const char* situacao = "A", int categoria = 96201, int fornecedor = 3001, const char* cfop = "1102")
    {
        // Each arg() call fills the lowest-numbered marker still left, so the calls must keep the
        // order of the markers; the first one replaces every %1. The operation code stands
        // unquoted in the SQL, which lets an empty cfop become the keyword NULL. The item's key is
        // the invoice number times 100 plus 1, giving 9620101.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (%1, %1, 301, '%2', 'M', DATE '2026-12-15', DATE '2026-12-10', %3, 1, %4,"
                            " 100, 100, 0, 0, 0, 0, 0, 0, 'NFE', '1', 0);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,"
                            " valor_total, valor_unitario, percentual_desconto_item, valor_desconto_item,"
                            " codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,"
                            " valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,"
                            " situacao_tributaria_cofins, valor_frete, valor_ipi, credita_icms, credita_ipi,"
                            " credita_pis, credita_cofins, credita_icms_st, credita_diferencial_aliquota,"
                            " aplicacao_direta)"
                            " VALUES (%1 * 100 + 1, %1, 96201, 96201, 'CX', 'CX', 10, 120, 10, 10, 100, 100, 10, 0,"
                            " 0, %5, '000', 12, 100, 12, '02', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 0)")
                 .arg(kNota)
                 .arg(QLatin1String(situacao))
                 .arg(categoria)
                 .arg(fornecedor)
                 .arg(*cfop ? QLatin1String(cfop) : QLatin1String("NULL")));
    }
    // Takes a bare SET list, comma separated and without a trailing comma. It changes the stored
    // row only, so the tests call it after nota() and before the item is opened.
    void item(const QString& sets)
    {
        exec(u"UPDATE korva_mat.item_entrada SET "_s + sets + u" WHERE sequencial_nota_entrada = 96201"_s);
    }

    // The item opened by "Modifica" on the invoice's items tab; drive runs on it.
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&, TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The form is modal, so everything nests: the invoice opens, its items tab is selected,
        // and the press on "Modifica" does not return until the item form has closed. The drive
        // function therefore runs inside that press.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // Registered before the button is pressed; afterwards would be too late, as the press
            // itself waits for the modal form.
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                // EXPECT with a separate check instead of ASSERT, because ASSERT returns without a
                // value and this lambda must return an int.
                EXPECT_TRUE(t);
                if (t)
                    drive(*t, d);
                // An edit still open is cancelled so that the form closes from Browse. Changes
                // left pending by a test are thus dropped, and the checks have to read the form's
                // dataset while drive is running, not the database afterwards.
                if (t && t->MainTable->state() != db::DatasetState::Browse)
                    t->MainTable->cancel();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        }, todasSituacoes);
    }
    // For tests that expect no message. A test that does expect one uses the other overload, since
    // the message must be registered on the same dialogs object that opens the form.
    void abreItem(const std::function<void(Tela&)>& drive)
    {
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) { drive(t); });
        dialogs.verify();
    }

    // Reads the dataset field and not the editor's text, so a check sees the value the form would
    // store, whatever the editor's display format.
    static double v(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asFloat(); }
    static bool nulo(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).isNull(); }
    static QString s(Tela& t, const char* campo) { return t.MainTable->fieldByName(QLatin1String(campo)).asString(); }
    // Clicks the middle of the tab as a user would, so focus moves with it; the DIFAL test relies
    // on that. The tab must be visible, because Qt gives a null rectangle for a hidden one and the
    // click would land elsewhere.
    static void clicaPagina(QTabWidget* pc, QWidget* p)
    {
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }
    // Asks whether the tab is shown in the bar. The page's own isVisible() would also be false for
    // a shown tab that is merely not the current one.
    static bool paginaVisivel(QTabWidget* pc, QWidget* p) { return pc->isTabVisible(pc->indexOf(p)); }
    // Enters an edit and leaves it without typing.
    static void passa(ui::DBEdit* e)
    {
        // Focus in and Tab out run the editor's exit with its value unchanged, the counterpart of
        // digita(), which types a new one.
        e->setFocus();
        test::UiDriver::tab();
    }

    // Static because the framework builds a new fixture object for each test; an ordinary member
    // would start false every time and seed again.
    static inline bool s_semeado = false;
};

// Each row sets the method, the header, the company and the item, opens the
// item and runs the relief; the amount, reason and code are then checked.
TEST_F(DesoneracaoDifalItemTest, TheReliefFollowsTheMethodTheHeaderAndTheBenefits)
{
    // A marker, not an amount: no row expects -1, while 0, 10 and -120 are all real results.
    const double semNada = -1; // the amount stays as it was stored
    // The rows fall into three outcomes: the stored values are kept, all three are cleared, or an
    // amount is computed, in which case the reason and code may still be left alone.
    struct Caso {
        const char* oQue;
        // Empty leaves the method NULL as SetUp() set it.
        const char* metodo;
        // Runs after the common starting values are stored, so it can override any of them.
        const char* sql; // on the stored invoice, item and company
        // A public body gets the plain rate: 10 % of the base 100 is 10. The deferred row grosses
        // the goods up: 880 / (1 - 0.12) = 1000, less 880 is 120. With a reduction of 50, 940 *
        // 0.94 / 0.88 = 1004.0909..., less 940 is 64.0909.... A rate of 100 would make the divisor
        // 0, so the stored 50 stays.
        double valor;    // expected amount (semNada: the stored 50)
        const char* motivo; // expected reason, "" for null
        const char* codigo; // expected code, "" for null
    };
    // Stored before each row: rate 10, amount 50, reason 9, code "X1".
    const Caso casos[] = {
        {"no method changes nothing", "", "", semNada, "9", "X1"},
        {"an unknown method changes nothing", "METODO_X", "", semNada, "9", "X1"},
        {"a public body without SUFRAMA: F1, reason 8", "METODO_M",
         "UPDATE korva_mat.nota_entrada SET orgao_publico = 1 WHERE sequencial_nota_entrada = 96201", 10, "8", "X1"},
        {"a SUFRAMA valid on the entry date: F1, reason 7", "METODO_H",
         "UPDATE korva_mat.nota_entrada SET suframa = '200100400', data_validade_suframa = DATE '2026-12-15'"
         " WHERE sequencial_nota_entrada = 96201",
         10, "7", "X1"},
        {"an expired SUFRAMA goes to the table: no benefit clears", "METODO_M",
         "UPDATE korva_mat.nota_entrada SET suframa = '200100400', data_validade_suframa = DATE '2026-12-14'"
         " WHERE sequencial_nota_entrada = 96201",
         0, "", ""},
        {"METODO_O keeps with any SUFRAMA", "METODO_O",
         "UPDATE korva_mat.nota_entrada SET suframa = '200100400', data_validade_suframa = DATE '2020-01-01'"
         " WHERE sequencial_nota_entrada = 96201",
         semNada, "9", "X1"},
        {"a company not demanding a benefit clears", "METODO_E", "", 0, "", ""},
        {"a rate 0 clears", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '000', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET aliquota_desoneracao = 0 WHERE sequencial_nota_entrada = 96201",
         0, "", ""},
        {"an amount already 0 keeps reason and code", "METODO_E",
         "UPDATE korva_mat.item_entrada SET valor_desoneracao = 0 WHERE sequencial_nota_entrada = 96201", 0, "9",
         "X1"},
        {"type 1, benefit, no resolution keeps", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '000', 'SP810001')",
         semNada, "9", "X1"},
        {"deferred: 880 at 12 gives 120, reason 9, the category's code", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '051', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '051', aliquota_desoneracao = 12,"
         " valor_mercadoria = 880, possui_resolucao_icms_sefaz = 1, cod_ajuste_icms_desonerado = NULL"
         " WHERE sequencial_nota_entrada = 96201",
         120, "9", "SP10090721"},
        {"the item's own code wins", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '051', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '051', aliquota_desoneracao = 12,"
         " valor_mercadoria = 880, possui_resolucao_icms_sefaz = 1 WHERE sequencial_nota_entrada = 96201",
         120, "9", "X1"},
        {"a reduction of 50: 940 gives 64.0909..., unrounded", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '020', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '020', aliquota_desoneracao = 12,"
         " reducao_icms = 50, valor_mercadoria = 940, possui_resolucao_icms_sefaz = 1"
         " WHERE sequencial_nota_entrada = 96201",
         940 * (1 - 0.12 * 0.5) / 0.88 - 940, "9", "X1"},
        {"a reduction type without a reduction clears", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '020', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '020', aliquota_desoneracao = 12,"
         " reducao_icms = 0, valor_mercadoria = 940, possui_resolucao_icms_sefaz = 1"
         " WHERE sequencial_nota_entrada = 96201",
         0, "", ""},
        {"a rate of 100 keeps instead of dividing by zero", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '051', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '051', aliquota_desoneracao = 100,"
         " valor_mercadoria = 880, possui_resolucao_icms_sefaz = 1 WHERE sequencial_nota_entrada = 96201",
         semNada, "9", "X1"},
        {"a negative amount is stored, reason and code left", "METODO_E",
         "UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 301;"
         "INSERT INTO korva_fis.empresa_beneficio_icms VALUES (301, '051', 'SP810001');"
         "UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '051', aliquota_desoneracao = 12,"
         " valor_mercadoria = -880, possui_resolucao_icms_sefaz = 1, motivo_desoneracao_icms = 7"
         " WHERE sequencial_nota_entrada = 96201",
         -120, "7", "X1"},
    };
    // The two SUFRAMA dates lie on either side of the limit. The invoice is entered on 2026-12-15:
    // a validity ending that day still counts, one ending the day before does not.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Each row starts from a clean invoice; without this, nota() would insert the same keys
        // again and the previous row's benefits and method would still apply.
        SetUp();
        nota();
        // All of them non-empty, so that a kept value can be told from a cleared one.
        item(u"aliquota_desoneracao = 10, valor_desoneracao = 50, motivo_desoneracao_icms = 9,"
             " cod_ajuste_icms_desonerado = 'X1'"_s);
        if (*c.metodo)
            exec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QLatin1String(c.metodo)));
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        abreItem([&](Tela& t) {
            // Called directly, without typing or leaving a field, so the row tests the calculation
            // alone on the values the screen was opened with.
            t.CalculaDesoneracaoItem();
            // The tolerance is for the division by 0.88, which is not exact in binary.
            EXPECT_NEAR(v(t, "VALOR_DESONERACAO"), c.valor == semNada ? 50 : c.valor, 1e-9);
            EXPECT_EQ(s(t, "MOTIVO_DESONERACAO_ICMS"), QLatin1String(c.motivo));
            EXPECT_EQ(s(t, "COD_AJUSTE_ICMS_DESONERADO"), QLatin1String(c.codigo));
        });
    }
}

// The relief rate, typed on a special-regime item: a new rate revokes the
// released amount and recomputes it; the same rate only recalculates.
TEST_F(DesoneracaoDifalItemTest, TheReliefRateIsTypedWhereTheCategoryAllowsIt)
{
    // Set before the item is opened, because the form decides on opening which relief fields are
    // enabled.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE sequencial_categoria = 96201;"
         "UPDATE korva.config_korva SET calculo_faturamento = 'METODO_M'"_s);
    nota();
    // Stored as released, so that the checkbox has something to lose when the new rate is typed.
    item(u"aliquota_desoneracao = 0, valor_desoneracao = 0, libera_valor_desoneracao = 1"_s);
    exec(u"UPDATE korva_mat.nota_entrada SET orgao_publico = 1 WHERE sequencial_nota_entrada = 96201"_s);
    abreItem([&](Tela& t) {
        EXPECT_TRUE(t.Edt_AliquotaDesoneracao->isEnabled());
        EXPECT_TRUE(t.chkLiberadaValorDesoneracao->isEnabled());
        EXPECT_TRUE(t.Edt_ValorDesoneracao->isEnabled());
        clicaPagina(t.PageControl4, t.TSICMS);
        digita(t.Edt_AliquotaDesoneracao, u"10"_s);
        EXPECT_EQ(t.chkLiberadaValorDesoneracao->checkState(), Qt::Unchecked);
        EXPECT_NEAR(v(t, "VALOR_DESONERACAO"), 10, 1e-9); // 10 % of the base 100, a public body
        EXPECT_EQ(s(t, "MOTIVO_DESONERACAO_ICMS"), u"8"_s);
        // The same rate again: the reason typed over stays, the amount is the recalculation's.
        t.MainTable->fieldByName(u"MOTIVO_DESONERACAO_ICMS"_s).setAsFloat(7);
        passa(t.Edt_AliquotaDesoneracao);
        EXPECT_EQ(s(t, "MOTIVO_DESONERACAO_ICMS"), u"7"_s);
    });
    // Neither a special regime nor a return: the fields are off and emptied.
    SetUp();
    nota();
    // Three non-zero values, so the zeros checked below can only come from opening the form.
    item(u"aliquota_desoneracao = 4, valor_desoneracao = 3, libera_valor_desoneracao = 1"_s);
    abreItem([&](Tela& t) {
        EXPECT_FALSE(t.Edt_AliquotaDesoneracao->isEnabled());
        EXPECT_FALSE(t.chkLiberadaValorDesoneracao->isEnabled());
        EXPECT_EQ(v(t, "ALIQUOTA_DESONERACAO"), 0);
        EXPECT_EQ(v(t, "VALOR_DESONERACAO"), 0);
        // The column libera_valor_desoneracao is read through a dataset field whose name ends in
        // 1.
        EXPECT_EQ(v(t, "LIBERA_VALOR_DESONERACAO1"), 0);
    });
}

TEST_F(DesoneracaoDifalItemTest, TheDifalPageFollowsTheCfop)
{
    // 2102 is seeded as FE, an operation from another state, and shows the page. 1102 is DE and
    // does not, and neither does an item without an operation, which nota() stores as NULL.
    const std::pair<const char*, bool> casos[] = {{"2102", true}, {"1102", false}, {"", false}};
    for (const auto& [cfop, aba] : casos) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const bool visivel = aba;
        SCOPED_TRACE(cfop);
        SetUp();
        nota("A", 96201, 3002, cfop);
        abreItem([&](Tela& t) {
            EXPECT_EQ(paginaVisivel(t.PageControl4, t.tbDifal), visivel);
            EXPECT_EQ(t.tbDifal->isEnabled(), visivel);
        });
    }
}

// The origin rate typed against the internal one; "DIF (+)" by the company's
// switch; the simple differential only for a classified material.
TEST_F(DesoneracaoDifalItemTest, TheRateDifferentialAndItsMarking)
{
    // The differential is the distance between the two rates, whichever is higher, and the amount
    // is that percentage of the ICMS base: 6 % of 100 is 6. The 99 is the stored amount, expected
    // back only where the material has no classification and nothing is recomputed.
    struct Caso {
        const char* oQue;
        int material;
        double interno, origem;
        bool marcaEmpresa;
        double diferencial;
        Qt::CheckState dif;
        double valor; // VALOR_DIFERENCIAL_ALIQUOTA after leaving the rate
    };
    const Caso casos[] = {
        {"12 against 18 gives 6, marked", 96201, 18, 12, true, 6, Qt::Checked, 6},
        {"18 against 12 gives 6 too", 96201, 12, 18, true, 6, Qt::Checked, 6},
        {"without the company's switch: unmarked", 96201, 18, 12, false, 6, Qt::Unchecked, 6},
        {"a differential of 0 unmarks", 96201, 12, 12, true, 0, Qt::Unchecked, 0},
        {"no classification: no recomputed amount", 96202, 18, 12, true, 6, Qt::Checked, 99},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        nota("A", 96201, 3002, "2102");
        // The stored origin rate 7 is used by no row, so typing 12 or 18 is always a change. The
        // mark is stored as 1, which makes the two unmarked rows show that it is actively removed.
        item(u"codigo_material = %1, aliquota_icms_interno = %2, aliquota_estado_origem = 7,"
             " credita_diferencial_aliquota = 1, valor_diferencial_aliquota = 99"_s.arg(c.material).arg(c.interno));
        exec(u"UPDATE korva_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = %1 WHERE codigo_empresa = 301"_s
                 .arg(c.marcaEmpresa ? 1 : 0));
        abreItem([&](Tela& t) {
            // The situation's exit of the show has computed the amount: put back the stored one.
            t.MainTable->fieldByName(u"VALOR_DIFERENCIAL_ALIQUOTA"_s).setAsFloat(99);
            clicaPagina(t.PageControl4, t.tbDifal);
            digita(t.Edt_AliquotaEstadoOrigem, QString::number(c.origem));
            // Exact comparison is enough here, as rates and results are small whole numbers.
            EXPECT_EQ(v(t, "DIFERENCIAL_ALIQUOTA"), c.diferencial);
            EXPECT_EQ(t.cbxDifAliquota->checkState(), c.dif);
            // The checkbox and the field behind it are compared separately, so a box redrawn
            // without its value being stored would fail.
            EXPECT_EQ(v(t, "CREDITA_DIFERENCIAL_ALIQUOTA"), c.dif == Qt::Checked ? 1 : 0);
            EXPECT_EQ(v(t, "VALOR_DIFERENCIAL_ALIQUOTA"), c.valor);
        });
    }
    // A closed invoice: the show leaves the stored differential as it is.
    for (const char* situacao : {"A", "F"}) {
        SCOPED_TRACE(situacao);
        SetUp();
        nota(situacao, 96201, 3002, "2102");
        // The stored 0 contradicts the rates 18 and 12 on purpose: an open invoice is corrected to
        // 6 and marked on opening, a closed one keeps the 0 even though the company's switch is
        // on.
        item(u"aliquota_icms_interno = 18, aliquota_estado_origem = 12, diferencial_aliquota = 0"_s);
        exec(u"UPDATE korva_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 1 WHERE codigo_empresa = 301"_s);
        abreItem([&](Tela& t) {
            const bool aberta = *situacao == 'A';
            EXPECT_EQ(v(t, "DIFERENCIAL_ALIQUOTA"), aberta ? 6 : 0);
            EXPECT_EQ(t.cbxDifAliquota->checkState(), aberta ? Qt::Checked : Qt::Unchecked);
        });
    }
}

// A released differential base keeps what was typed; unreleasing recomputes it.
TEST_F(DesoneracaoDifalItemTest, UnreleasingTheDifferentialBaseRecomputesAndLocksIt)
{
    nota("A", 96201, 3002, "2102");
    // 77 is neither the ICMS base 100 nor derived from the rates, so it shows that a released base
    // survives opening.
    item(u"aliquota_icms_interno = 18, aliquota_estado_origem = 12, diferencial_aliquota = 6,"
         " base_diferencial_aliquota = 77, libera_base_dif_aliquota = 1"_s);
    abreItem([&](Tela& t) {
        clicaPagina(t.PageControl4, t.tbDifal);
        EXPECT_EQ(v(t, "BASE_DIFERENCIAL_ALIQUOTA"), 77);
        // Must hold before the click, which only toggles: from an unchecked box it would release
        // the base instead of taking the release back.
        ASSERT_EQ(t.CKLIBERABASEDIF->checkState(), Qt::Checked);
        test::UiDriver::click(t.CKLIBERABASEDIF);
        // Back to the item's ICMS base of 100, and the amount follows at 6 % of it.
        EXPECT_EQ(v(t, "BASE_DIFERENCIAL_ALIQUOTA"), 100);
        EXPECT_EQ(v(t, "VALOR_DIFERENCIAL_ALIQUOTA"), 6);
        EXPECT_TRUE(t.DBEditBASEDIFERENCIAL->readOnly());
        // Releasing again only unlocks the editor; the second click is checked for that alone.
        test::UiDriver::click(t.CKLIBERABASEDIF);
        EXPECT_FALSE(t.DBEditBASEDIFERENCIAL->readOnly());
    });
}

// "Calcular" on the DIFAL page, one row per sharing case.
TEST_F(DesoneracaoDifalItemTest, CalcularSharesTheDifferenceBetweenTheStates)
{
    // With a single base of 1000, 18 less 12 gives 60. A reduction of 10 leaves 900 for the
    // poverty fund, 2 % of which is 18, and the destination share drops to 42. A null aviso means
    // that no message may be expected.
    struct Caso {
        const char* oQue;
        const char* forma; // the supplier's form, "" for none ("U")
        const char* sql;   // the item's DIFAL inputs
        const char* aviso;
        double base, destino, inicio, pobreza;
    };
    const char* const kAviso = "A Alíquota UF Término não foi informada.\rPor Favor Verifique!";
    // The double base takes the 120 of interstate ICMS out of 1000 and grosses 880 up by 18 + 2:
    // 880 / 0.80 = 1100. Then 20 % of 1100 is 220, less 120 is 100, less the fund's 20 is 80. With
    // 99 + 2 the divisor would fall below 0, so 99 is used alone: 880 / 0.01 = 88000, and 87120 -
    // 120 - 20 = 86980.
    const Caso casos[] = {
        {"single base, PART empty taken as 100", "",
         "difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, difal_percentual_partilha = NULL",
         nullptr, 1000, 60, 0, 0},
        {"single base, a reduced destination base for the poverty fund", "",
         "difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, difal_aliquota_reducao_destino = 10,"
         " difal_percentual_pobreza = 2, difal_percentual_partilha = 100",
         nullptr, 1000, 42, 0, 18},
        {"no destination rate: zeros and the warning", "", "difal_aliquota_icms_destino = 0, difal_aliquota_interestadual = 12",
         kAviso, 0, 0, 0, 0},
        {"no interstate rate: zeros, no warning", "", "difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 0",
         nullptr, 0, 0, 0, 0},
        {"goods 0 keeps the amounts", "",
         "difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, valor_mercadoria = 0", nullptr, 5, 5, 5,
         5},
        {"double base: BASE 1100, FCP 20, shares 80 and 0", "D",
         "difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, difal_percentual_pobreza = 2,"
         " difal_percentual_partilha = 100",
         nullptr, 1100, 80, 0, 20},
        {"double base: DEST 99 with POB 2 falls back to DEST", "D",
         "difal_aliquota_icms_destino = 99, difal_aliquota_interestadual = 12, difal_percentual_pobreza = 2,"
         " difal_percentual_partilha = 100",
         nullptr, 88000, 86980, 0, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        nota("A", 96201, 3002, "2102");
        const QString entradas = QString::fromUtf8(c.sql);
        // The four results start at 5, which separates the row that keeps them from the rows that
        // write zeros. The goods value is added only when the row does not set it, since one
        // UPDATE cannot assign the same column twice.
        item(u"base_calculo_icms = 1000, difal_base_icms_destino = 5, difal_valor_icms_destino = 5,"
             " difal_valor_icms_inicio = 5, difal_valor_combate_pobreza = 5, "_s + entradas +
             (entradas.contains(u"valor_mercadoria"_s) ? QString() : u", valor_mercadoria = 1000"_s));
        if (*c.forma)
            exec(u"UPDATE korva_mat.fornecedor SET forma_calculo_difal = '%1' WHERE codigo_fornecedor = 3002"_s.arg(
                QLatin1String(c.forma)));
        // Own dialogs object, because one row has to register its warning on it.
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            // The recalculations of the show leave the goods and base typed.
            t.MainTable->fieldByName(u"BASE_CALCULO_ICMS"_s).setAsFloat(1000);
            clicaPagina(t.PageControl4, t.tbDifal);
            // Selecting the page puts the focus on the destination base. This is also the starting
            // point that makes the later focus check meaningful.
            EXPECT_EQ(QApplication::focusWidget(), t.edtDifaBaseCalcUFTermino);
            if (c.aviso)
                dialogs.expectMessage(QString::fromUtf8(c.aviso));
            EXPECT_TRUE(test::UiDriver::pressButton(t.btnCalculoDifal));
            EXPECT_NEAR(v(t, "DIFAL_BASE_ICMS_DESTINO"), c.base, 1e-9);
            EXPECT_NEAR(v(t, "DIFAL_VALOR_ICMS_DESTINO"), c.destino, 1e-9);
            EXPECT_NEAR(v(t, "DIFAL_VALOR_ICMS_INICIO"), c.inicio, 1e-9);
            EXPECT_NEAR(v(t, "DIFAL_VALOR_COMBATE_POBREZA"), c.pobreza, 1e-9);
            // Holds in every row, including the one that stores NULL and those that do not set the
            // share at all.
            EXPECT_EQ(v(t, "DIFAL_PERCENTUAL_PARTILHA"), 100);
            // The form comes from the supplier; SetUp() leaves it NULL, and then "U" is expected
            // on the item.
            EXPECT_EQ(s(t, "FORMA_CALCULO_DIFAL"), *c.forma ? QString::fromUtf8(c.forma) : u"U"_s);
            // After the warning the cursor stands in the rate that was missing, ready to be typed.
            if (c.aviso) {
                EXPECT_EQ(QApplication::focusWidget(), t.edtDifaAliquotaUFDestino);
            }
        });
        dialogs.verify();
    }
}

// The supplier's injunction: "Calcular" recomputes the PIS/COFINS bases.
TEST_F(DesoneracaoDifalItemTest, TheInjunctionRecomputesThePisBaseAfterCalcular)
{
    for (int liminar : {0, 1}) {
        SCOPED_TRACE(liminar);
        SetUp();
        nota("A", 96201, 3002, "2102");
        item(u"difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, base_calculo_pis = 55,"
             " base_calculo_cofins = 55, valor_icms_destacado_nfe = 12"_s);
        exec(u"UPDATE korva_mat.fornecedor SET liminar_excluir_icms_base_pis = %1 WHERE codigo_fornecedor = 3002"_s.arg(liminar));
        abreItem([&](Tela& t) {
            // Written again on the open form, so whatever opening did to the base does not count
            // and any change from 55 is the button's.
            t.MainTable->fieldByName(u"BASE_CALCULO_PIS"_s).setAsFloat(55);
            t.MainTable->fieldByName(u"VALOR_ICMS_DESTACADO_NFE"_s).setAsFloat(12);
            clicaPagina(t.PageControl4, t.tbDifal);
            EXPECT_TRUE(test::UiDriver::pressButton(t.btnCalculoDifal));
            // With the injunction the button brings the base to 100, the item's goods value;
            // without it the 55 is left untouched.
            EXPECT_EQ(v(t, "BASE_CALCULO_PIS"), liminar ? 100 : 55);
        });
    }
}

// ICMS-ST without credit: a format chosen copies the value into the one with
// credit; the empty format copies nothing.
TEST_F(DesoneracaoDifalItemTest, TheIcmsStFormatCopiesTheValueWithoutCredit)
{
    // The keys walk a list in which the empty entry stands above 1 and 1 above 2. Each row starts
    // on a neighbour of the format it wants, so a single key press is one real change of
    // selection.
    struct Caso {
        const char* guardado; // the stored format
        int tecla;
        const char* escolhido;
        double valor;
    };
    const Caso casos[] = {{"2", Qt::Key_Up, "1", 7}, {"1", Qt::Key_Down, "2", 7}, {"1", Qt::Key_Up, "", 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolhido);
        SetUp();
        nota();
        // The two amounts differ, so 7 in the field with credit proves the copy and 3 proves that
        // nothing was copied.
        item(u"valor_icms_st = 3, valor_icms_st_retido = 7, formato_icms_st_retido = "_s + QLatin1String(c.guardado));
        abreItem([&](Tela& t) {
            clicaPagina(t.PageControl4, t.TSICMSST);
            t.DBLCBFormatoICMSST->setFocus();
            test::UiDriver::press(c.tecla, t.DBLCBFormatoICMSST);
            EXPECT_EQ(s(t, "FORMATO_ICMS_ST_RETIDO"), QLatin1String(c.escolhido));
            EXPECT_EQ(v(t, "VALOR_ICMS_ST"), c.valor);
        });
    }
    // Typed into the value without credit under format 1.
    SetUp();
    nota();
    item(u"valor_icms_st = 3, valor_icms_st_retido = 7, formato_icms_st_retido = 1"_s);
    abreItem([&](Tela& t) {
        clicaPagina(t.PageControl4, t.TSICMSST);
        // Under format 1 the editor has to be open; typing into a disabled one would change
        // nothing and the check below would mislead.
        ASSERT_TRUE(t.DbEdtValorSAproveitamentoICMSST->isEnabled());
        digita(t.DbEdtValorSAproveitamentoICMSST, u"9"_s);
        EXPECT_EQ(v(t, "VALOR_ICMS_ST"), 9);
    });
}

TEST_F(DesoneracaoDifalItemTest, AnIvaBaseTypedMarksTheTaxationAsChangedByHand)
{
    // The same exit is taken with and without a new value, to show that the mark comes from the
    // change and not from leaving the field.
    for (bool muda : {false, true}) {
        SCOPED_TRACE(muda);
        SetUp();
        // Replaces the country code 1058 of SetUp() before the item opens, since the checks need
        // the IVA page and its editors.
        exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 5860"_s);
        nota();
        item(u"tributacao_alterada_manual = 0"_s);
        abreItem([&](Tela& t) {
            clicaPagina(t.PageControl4, t.TSIVA);
            ASSERT_TRUE(t.DBEditBaseIVA->isEnabled());
            if (muda)
                digita(t.DBEditBaseIVA, u"50"_s);
            else
                passa(t.DBEditBaseIVA);
            EXPECT_EQ(v(t, "TRIBUTACAO_ALTERADA_MANUAL"), muda ? 1 : 0);
            // The value typed by hand marks it too, and recomputes nothing.
            digita(t.DBEditImpostoIVA, u"4"_s);
            EXPECT_EQ(v(t, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
            // The IVA amount lives in the same field as the ICMS amount, and the IVA rate in the
            // field ICMS.
            EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 4);
        });
    }
}

// The IVA rate left unchanged keeps the value; a new one recomputes it, and
// neither marks the taxation as changed by hand.
TEST_F(DesoneracaoDifalItemTest, AnIvaRateTypedRecomputesTheValue)
{
    exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 5860"_s);
    nota();
    item(u"tributacao_alterada_manual = 0"_s);
    abreItem([&](Tela& t) {
        clicaPagina(t.PageControl4, t.TSIVA);
        // The value as the show's situation exit computed it.
        const double mostrado = v(t, "VALOR_ICMS_NFE");
        passa(t.DBEditAliquotaIVA);
        EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), mostrado);
        digita(t.DBEditAliquotaIVA, u"18"_s);
        EXPECT_EQ(v(t, "ICMS"), 18);
        // Only the fact of a new amount is checked. The stored rate is 12, so 18 is a real change.
        EXPECT_NE(v(t, "VALOR_ICMS_NFE"), mostrado);
        EXPECT_EQ(v(t, "TRIBUTACAO_ALTERADA_MANUAL"), 0);
    });
}

// The purchase quantity converted into the stock quantity by the unit's factor.
TEST_F(DesoneracaoDifalItemTest, ThePurchaseQuantityIsConvertedByTheUnit)
{
    // The stock quantity is the purchase quantity times the unit's factor: 10 * 12 = 120, and 0
    // for the unit whose factor is NULL. The asset tab depends on the purchase quantity and not on
    // the stock quantity: one box shows it although 12 units go into stock.
    struct Caso {
        const char* oQue;
        int categoria;
        const char* unidade;
        const char* quantidade;
        double estoque;
        bool agregado;
    };
    const Caso casos[] = {
        {"10 boxes of 12 give 120", 96201, "CX", "10", 120, false},
        {"a unit without a factor gives 0", 96201, "PC", "10", 0, false},
        {"typed stock quantity stays as typed", 96203, "CX", "10", 7, false},
        {"one asset under \"A\" shows \"Agregado\"", 96202, "CX", "1", 12, true},
        {"two hide it", 96202, "CX", "2", 24, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        SetUp();
        // Only the row with the auxiliary quantity runs under a method; the other rows keep the
        // NULL of SetUp().
        if (c.categoria == 96203)
            exec(u"UPDATE korva.config_korva SET calculo_faturamento = 'METODO_M'"_s);
        nota("A", c.categoria);
        // The stored 7 is the result of no conversion in the table, so it can only remain if the
        // typed quantity was respected.
        item(u"codigo_unidade_medida = '%1', quantidade_und = 7"_s.arg(QLatin1String(c.unidade)));
        abreItem([&](Tela& t) {
            digita(t.DBEdit13, QString::fromUtf8(c.quantidade));
            EXPECT_EQ(v(t, "QUANTIDADE_UND"), c.estoque);
            // The tab is checked only for the asset category; the flag in the other rows is a
            // filler.
            if (c.categoria == 96202) {
                EXPECT_EQ(t.pcPatrimonio->isTabVisible(t.pcPatrimonio->indexOf(t.tsAgregado)), c.agregado);
            }
        });
    }
}

// Every key released in the unit box runs the quantity's exit.
TEST_F(DesoneracaoDifalItemTest, AnyKeyInTheUnitBoxConvertsAgain)
{
    nota();
    // No factor leads to 999, so each new value proves that a conversion took place.
    item(u"quantidade_und = 999"_s);
    abreItem([&](Tela& t) {
        t.DBLookupComboBox1->setFocus();
        // The right arrow leaves the unit at CX, and 10 * 12 = 120 is computed all the same. The
        // down arrow then moves to DZ with factor 6, giving 60.
        test::UiDriver::press(Qt::Key_Right, t.DBLookupComboBox1);
        EXPECT_EQ(s(t, "CODIGO_UNIDADE_MEDIDA"), u"CX"_s);
        EXPECT_EQ(v(t, "QUANTIDADE_UND"), 120);
        test::UiDriver::press(Qt::Key_Down, t.DBLookupComboBox1);
        EXPECT_EQ(s(t, "CODIGO_UNIDADE_MEDIDA"), u"DZ"_s);
        EXPECT_EQ(v(t, "QUANTIDADE_UND"), 60);
    });
}

// A price or discount left unchanged revokes nothing and spreads nothing.
TEST_F(DesoneracaoDifalItemTest, UnchangedValuesKeepTheReleasesAndTheInvoiceDiscount)
{
    nota();
    // The amount 7 is not what 12 % of 100 gives, so a recalculation would show. The item's
    // discount of 3 is not on the invoice, whose own discount is stored as 0.
    item(u"liberado_valor_icms_nfe = 1, valor_icms_nfe = 7, valor_desconto_item = 3"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo& d) {
        // A reference into the invoice's dataset, not the item's, which is why this test needs the
        // overload that also hands over the invoice form.
        db::Field& descontos = d.Lista->Q_Nota_Entrada->fieldByName(u"DESCONTOS"_s);
        ASSERT_EQ(t.chkLiberadoICMS->checkState(), Qt::Checked);
        passa(t.DBEdit3);
        EXPECT_EQ(t.chkLiberadoICMS->checkState(), Qt::Checked);
        EXPECT_EQ(v(t, "VALOR_ICMS_NFE"), 7);
        // If leaving the discount unchanged spread it, the invoice would now show 3 instead of 0.
        passa(t.DBEdit17);
        EXPECT_EQ(descontos.asFloat(), 0);
        // A new price revokes the release and the value follows.
        digita(t.DBEdit3, u"11"_s);
        EXPECT_EQ(t.chkLiberadoICMS->checkState(), Qt::Unchecked);
        EXPECT_EQ(v(t, "LIBERADO_VALOR_ICMS_NFE1"), 0);
        // Ten boxes at 11 are 110, less the item's discount of 3.
        EXPECT_NEAR(v(t, "VALOR_MERCADORIA"), 107, 1e-9);
        EXPECT_NE(v(t, "VALOR_ICMS_NFE"), 7);
        // A new discount is the invoice's.
        digita(t.DBEdit17, u"5"_s);
        EXPECT_EQ(descontos.asFloat(), 5);
    });
    dialogs.verify();
}

// Unchecking "Aplicação Direta": refused while the item has distribution
// lines; otherwise the item's cost rows go at once.
TEST_F(DesoneracaoDifalItemTest, UncheckingDirectApplicationDeletesTheCostRowsOrIsRefused)
{
    // The rows differ only in codigo_empenho: a cost row that has one counts as a distribution
    // line and blocks the change, one without it is deleted.
    for (bool comLinha : {true, false}) {
        SCOPED_TRACE(comLinha);
        SetUp();
        nota();
        // Direct application is a material's or a service's, never a product's.
        exec(u"UPDATE korva_mat.material SET tipo_material = 'M' WHERE codigo_material = 96201"_s);
        item(u"aplicacao_direta = 1"_s);
        // The cost row is tied to the item by invoice, material and warehouse, so these three must
        // match what nota() stores.
        exec(u"INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
             " codigo_material, codigo_almoxarifado, valor, codigo_empenho) VALUES (96201, 96201, 96201, 96201, 100, %1)"_s
                 .arg(comLinha ? u"96201"_s : u"NULL"_s));
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t, TF_Nota_Entrada_Detalhe_Novo&) {
            ASSERT_EQ(t.cbTipoAplicacao->checkState(), Qt::Checked);
            if (comLinha)
                dialogs.expectMessage(u"Não é possível desabilitar esta opção, pois existe uma ou mais distribuições "
                                      "financeiras relacionadas !"_s);
            // In the refused case the click is undone: the box is checked again and the
            // distribution tab stays visible.
            test::UiDriver::click(t.cbTipoAplicacao);
            EXPECT_EQ(t.cbTipoAplicacao->checkState(), comLinha ? Qt::Checked : Qt::Unchecked);
            EXPECT_EQ(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabSheet2)), comLinha);
            EXPECT_EQ(t.DBMemo1->isEnabled(), false);
        });
        dialogs.verify();
        // Read from the database after the form has closed. Since abreItem() cancels an edit still
        // open, a missing row shows that the deletion did not wait for the item to be saved.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 96201"_s),
                  comLinha ? u"1"_s : u"0"_s);
    }
}

// The material's products against those of its own unit in boxes of one.
TEST_F(DesoneracaoDifalItemTest, TheProductsOfTheMaterialsOwnUnitAreCounted)
{
    // The material's own unit is UN. Once it has a product in UN with one per box, all its
    // products count, hence 3 and 1; with only a box of 12 the result is 0.
    const std::pair<const char*, int> casos[] = {
        {"(96201, 96201, 'UN', 1), (96202, 96201, 'CX', 12), (96203, 96201, 'DZ', 6)", 3},
        {"(96201, 96201, 'UN', 1)", 1},
        {"(96202, 96201, 'CX', 12)", 0},
    };
    for (const auto& [produtos, quantos] : casos) {
        // Copied out of the structured binding for the lambda below.
        const int conta = quantos;
        SCOPED_TRACE(produtos);
        SetUp();
        exec(u"INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_unidade_medida,"
             " quantidade_caixa) VALUES "_s + QString::fromUtf8(produtos));
        nota();
        // The count is the method's return value, taken from the open form because the method
        // works on the item's material.
        abreItem([&](Tela& t) { EXPECT_EQ(t.ContaProdutosUnidadeMaterial(), conta); });
    }
}

} // namespace
} // namespace korva::item_entrada_desoneracao
