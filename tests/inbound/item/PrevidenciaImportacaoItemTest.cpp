// The item screen's "Previdência" and "Importação" as a user reaches them:
// an invoice opened from the list, "Modifica" on its items tab, the tab
// clicked; the retentions computed by the database, the suspension
// processes' dialog, the import pages and their additions.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/importacao/U_Nota_Entrada_Item_Importacao.h"
#include "inbound/item/previdencia/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "inbound/item/previdencia/U_Nota_Entrada_Item_Previdencia.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace korva::item_previdencia {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
using Processos = TF_Nota_Entrada_Detalhe_Item_Processos;
using Adicao = TF_NotaEntradaDetalheItemAdicao_Novo;

// Number of the one invoice each test works on. It also serves as its primary key, and SetUp and
// the SQL of the tests repeat it as the literal 14401, so changing it here alone would make
// abreItem look for an invoice that nobody inserts.
constexpr int kNota = 14401;

// Fixture for the tests of the two tabs. SetUp leaves the database without invoice kNota, nota
// inserts it in the shape a case needs, and abreItem walks from the list to the item screen and
// hands it to the test. The remaining helpers act on the widgets as a mouse or keyboard would, or
// read back the record on screen or the saved row.
class PrevidenciaImportacaoItemTest : public DetalheTest {
protected:
    // Runs before each test and is also called by hand inside tests that loop over cases, because
    // each case inserts the same keys again. It therefore has to be repeatable: the master data
    // goes in once, the invoice and all that hangs on it are deleted on each call.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // GoogleTest builds a new fixture object per test, so the flag is static. The seed has
        // plain INSERTs with fixed keys and must not run a second time.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        // The current import data is held in one shared object, so it is put back to its default
        // state; otherwise a case could start with what the previous one left there.
        ImportacaoNotaEntrada::atual() = {};
        // Deletes from the bottom up: processes, additions, lots and taxes first, then the items,
        // then the invoice, so that no row is removed while others still refer to it. The two
        // configuration values are set on each call too, so a test does not depend on what ran
        // before it.
        exec(u"DELETE FROM korva_mat.item_entrada_processo WHERE sequencial_item_entrada >= 1440100;"
             "DELETE FROM korva_mat.item_entrada_adicao WHERE sequencial_item_entrada >= 1440100;"
             "DELETE FROM korva_mat.lote_validade WHERE sequencial_item_entrada >= 1440100;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 14401;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 14401;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 14401;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058"_s);
    }

    // Master data shared by all tests of the class and left in place between them. Rows that may
    // already exist use ON CONFLICT; the others take keys of their own, mostly from 14401 up.
    void semeia()
    {
        // One batch in dependency order: materials before their stock, entities before suppliers,
        // tax types before their category links, processes before their suspensions. Operation
        // 1101 is linked to credit type 1 and credit base 1, the same codes nota writes into the
        // item. Entity 14404 has no supplier row, so only a lookup by entity can find it.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material) VALUES (14401, 'LIMPEZA DA SALA DE ABATE', 'UN', 'N', 'S'),"
            " (14402, 'SERRA DE CARCAÇA IMPORTADA', 'UN', 'N', 'P');"
            "INSERT INTO korva_mat.conversao_unidade VALUES (14401, 'UN'), (14402, 'UN');"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (14401, 301, 'ALMOX SERVIÇOS', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 14401, 14401, 1), (301, 14401, 14402, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.estado (uf, nome) VALUES ('EX', 'Exterior'), ('PR', 'Paraná') ON CONFLICT DO NOTHING;"
            // A supplier paying on gross revenue, an active and an inactive exporter.
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade) VALUES"
            " (14401, 'Limpadora Brilho', 'J', 1, 14401), (14402, 'Hamburg Maschinen GmbH', 'J', 1, 14402),"
            " (14403, 'Old Export Ltd', 'J', 1, 14403), (14404, 'Comercial Importadora Sul', 'J', 1, 14404);"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao,"
            " previdencia_sobre_receita_bru) VALUES"
            " (14401, 14401, 'LIMPADORA BRILHO', '11222333000181', 'SP', 'A', 1),"
            " (14402, 14402, 'HAMBURG MASCHINEN GMBH', NULL, 'EX', 'A', 0),"
            " (14403, 14403, 'OLD EXPORT LTD', NULL, 'EX', 'I', 0);"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, utiliza_quantidade_caixa, importacao,"
            " controle_patrimonial) VALUES (14401, 'Serviços tomados', 0, 0, 1, 1, 0, 0, 0),"
            " (14402, 'Importação', 0, 0, 1, 1, 0, 1, 0);"
            // Retention types: open to every category; linked to another one only; linked to this one.
            "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,"
            " reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos, reinf_aliquota_20_anos,"
            " reinf_aliquota_25_anos, permitir_aliquotas_diversas, permitir_todas_categorias) VALUES"
            " (14401, 'INSS RETIDO', 1, 1, 11, 3.5, 4, 3, 2, 0, 1),"
            " (14402, 'INSS DE OUTRA CATEGORIA', 1, 1, 11, 3.5, 4, 3, 2, 0, 0),"
            " (14403, 'INSS SERVIÇOS TOMADOS', 1, 1, 11, 3.5, 4, 3, 2, 1, 0);"
            "INSERT INTO korva_fis.tipo_imposto_categoria_entrada VALUES (14402, 14402), (14403, 14401);"
            // Company 301 is a branch of 302 not associated with it; 303 is unrelated.
            "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) VALUES (302, 301, 0);"
            "INSERT INTO korva_fis.reinf_processo VALUES"
            " (14401, 302, 2, '50012345620248260100', DATE '2024-01-01', NULL),"
            " (14402, 303, 1, '10000000000000000001', DATE '2024-01-01', NULL);"
            "INSERT INTO korva_fis.reinf_processo_suspensao VALUES"
            " (14401, 14401, '1', '01', DATE '2024-03-05'), (14402, 14401, '2', '04', DATE '2024-06-10'),"
            " (14403, 14402, '1', '03', DATE '2024-02-01');"));
    }

    // Invoice kNota of supplier f in situation s and category c, with item
    // 1440101 of goods 1000, expenses 50 and a discount share of 30.
    void nota(const char* s = "A", int categoria = 14401, const char* fornecedor = "3001", int semDesconto = 0,
              const char* base = "NULL", int material = 14401)
    {
        // QString::arg fills the lowest-numbered marker first, so the calls below must follow the
        // numbers 1 to 6 and not the order of the markers in the text, where the material (%6)
        // comes before %4 and %5. Supplier and base are inserted without quotes, which lets "NULL"
        // become a real SQL null and "250" a number. The total of 1020 is 1000 + 50 − 30.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (14401, 14401, 301, '%1', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, %3,"
                            " 1020, 1000, 30, 50, 0, 0, 0, 0, 'NFE', '1', 0);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total,"
                            " valor_unitario, despesas_acessorias, desconto_nota, nao_considera_desconto,"
                            " codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,"
                            " valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,"
                            " situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito, prev_base_calculo,"
                            " tpvia_transporte_intermediario, import_tipo_intermediador, import_valor_adicional_renov)"
                            " VALUES (1440101, 14401, %6, 14401, 'UN', 'UN', 1, 1, 1, 1000, 1000, 1000, 1020, 50, 30,"
                            " %4, 1101, '000', 0, 0, 0, '02', '70', '70', 1, 1, %5, 1, 1, 0)")
                 .arg(QLatin1String(s))
                 .arg(categoria)
                 .arg(QLatin1String(fornecedor))
                 .arg(semDesconto)
                 .arg(QLatin1String(base))
                 .arg(material));
    }

    // The item screen of kNota on its tab aba of page control pc, by "Modifica".
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive, bool adiciona = false)
    {
        // Each window is modal and blocks the call that opens it, so its script is registered
        // before the button is pressed. The item's script is thus nested in the invoice's and runs
        // inside pressButton. The drive callback has to leave the item screen itself. With
        // adiciona the screen opens on a new item instead of the existing one.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                // EXPECT_TRUE only records the failure and goes on, so the pointer is tested again
                // before it is dereferenced.
                if (t)
                    drive(*t);
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(adiciona ? d.Itens->b_add_item : d.Itens->b_modifica_item));
        }, todas);
    }

    // Prepares the invoice list before the search by ticking the boxes for closed, cancelled and
    // denied invoices. Without it an invoice in situation "F" could not be opened from the list.
    static void todas(TF_Nota_Entrada_Novo& l)
    {
        // Only boxes still unticked are clicked, since a click on a ticked one would take it off
        // again.
        for (QCheckBox* c : {l.CkbFechadas, l.CkbCanceladas, l.CkbDenegadas})
            if (!c->isChecked())
                test::UiDriver::click(c);
    }

    // Clicks the middle of the tab instead of calling setCurrentWidget, so the page changes the
    // way a user changes it, with the focus and page events that go with it. The page must belong
    // to pc: otherwise indexOf gives -1, the rectangle is empty and the click misses the wanted
    // tab.
    static void clicaPagina(QTabWidget* pc, QWidget* p)
    {
        QTabBar* abas = pc->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(pc->indexOf(p)).center());
    }
    static void previdencia(Tela& t) { clicaPagina(t.PageControl4, t.TSPrevidencia); }
    // Clicks 6 pixels from the left edge at half height, for example (6, 10) on a box 20 high.
    // That is where the indicator sits; the centre of a control wider than its caption can lie
    // outside the area that reacts.
    static void marca(QAbstractButton* b) { test::UiDriver::clickAt(b, QPoint(6, b->height() / 2)); }
    // Tells whether a user could type here now. A widget on a page that is not open is not
    // visible, so the page must be clicked first or the answer is false.
    static bool editavel(QWidget* w)
    {
        // QWidget is not a base of DBControl here, so this is a cross cast that gives null for a
        // plain widget; such a widget is judged by visibility and enabling alone.
        auto* db = dynamic_cast<ui::DBControl*>(w);
        return w->isVisible() && w->isEnabled() && !(db && db->effectiveReadOnly());
    }
    // Reads the record held by the screen, including edits not yet saved. Compare item(), which
    // reads the database.
    static double valor(Tela& t, const char* c) { return t.MainTable->fieldByName(QLatin1String(c)).asFloat(); }
    static QString texto(Tela& t, const char* c) { return t.MainTable->fieldByName(QLatin1String(c)).asString(); }
    // Reads the saved row of item 1440101, so an edit still pending on the screen does not show.
    // Numbers come back as the database writes them, for example "10.00". The column name goes
    // into the SQL unquoted and must be a literal from the test.
    QString item(const char* coluna)
    {
        return scalar(QStringLiteral("SELECT %1 FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1440101")
                          .arg(QLatin1String(coluna)));
    }
    // The process dialog's rows: "number=amount", in order.
    static QStringList linhas(Processos& p)
    {
        QStringList l;
        db::Query& q = *p.qryItemProcesso;
        // The rows are read by index, so the dialog's current record stays where it is. The number
        // is taken as displayed, with its mask, but the amount as a raw value: 40 gives "=40" and
        // not a currency text.
        for (int r = 0; r < q.recordCount(); ++r)
            l << q.fieldByName(u"numero_processo"_s).displayTextAt(r) + u'=' +
                     QString::number(q.fieldByName(u"valor"_s).valueAt(r).toDouble());
        return l;
    }
    // Types into the "Valor Retido" cell of row r.
    static void digitaValor(Processos& p, int r, const QString& v)
    {
        // The column is addressed by position: 5 is "Valor Retido", so a column added before it in
        // the grid means changing this index. The click opens the cell's editor, and the Return at
        // the end commits it.
        ui::DBBandedTableView* g = p.grdProcessosItemEntradaDBTableView1;
        const QModelIndex c = g->model()->index(r, 5);
        test::UiDriver::clickAt(g->viewport(), g->visualRect(c).center());
        // The in-place editor exists only after the click and is found through the focus. Its old
        // text is selected first so that the typed amount replaces it instead of being added to
        // it.
        QWidget* editor = QApplication::focusWidget();
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->selectAll();
        test::UiDriver::type(v, editor);
        test::UiDriver::press(Qt::Key_Return, editor);
    }
    // The process search answers with suspension id, or is cancelled (0).
    static void pesquisaProcesso(test::ScriptedDialogs& dialogs, int id, QStringList* oferecidos = nullptr)
    {
        // Only registers the answer; the search opens later, when the caller presses the button.
        // By then this function has returned, so id and the pointer are captured by value, and the
        // list behind oferecidos must still be alive at that moment.
        dialogs.expectModal([id, oferecidos](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            // The ids on offer are collected before the decision to cancel, so a cancelled search
            // (id 0) can still report them.
            if (oferecidos)
                for (int r = 0; r < busca->Query->recordCount(); ++r)
                    *oferecidos << busca->Query->fieldByName(u"ID"_s).valueAt(r).toString();
            if (id == 0)
                return int(QDialog::Rejected);
            // Accepting takes the row the query stands on, so it is moved to the wanted suspension
            // first.
            EXPECT_TRUE(busca->Query->locate(u"ID"_s, id));
            return int(QDialog::Accepted);
        });
    }

    // Shared by all tests of the class in one run; see SetUp.
    static inline bool s_semeado = false;
};

// Ticking the box takes the base once: goods plus expenses, less the
// discount share unless the item ignores discounts; a base already there stays.
TEST_F(PrevidenciaImportacaoItemTest, TickingTheRetentionTakesItsBaseOnceAndUntickingLocksTheTab)
{
    // The three ways to a base: 1000 + 50 − 30 = 1020; 1000 + 50 = 1050 when the item ignores
    // discounts; and 250, already present and left alone. The second case starts with 0 instead of
    // NULL, which shows that a zero base also counts as not yet taken.
    struct Caso {
        const char* oQue;
        int semDesconto;
        const char* base;
        double esperada;
    } const casos[] = {
        {"less the discount share", 0, "NULL", 1020},
        {"discounts not considered", 1, "0", 1050},
        {"a base already typed", 0, "250", 250},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Removes the invoice of the previous case, whose keys nota is about to insert again.
        SetUp();
        nota("A", 14401, "3001", c.semDesconto, c.base);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            TF_Nota_Entrada_Item_Previdencia& p = *t.Previdencia;
            previdencia(t);
            EXPECT_EQ(p.pgctrlPrevidRetencoes->currentWidget(), p.tbPrincipal);
            // Before the box is ticked the tax type may be either disabled or read-only; only a
            // field that accepts typing would fail here.
            EXPECT_FALSE(p.edtTipoImposto->isEnabled() && !p.edtTipoImposto->isReadOnly());
            marca(p.chkPossuiContribuicao);
            // Read straight after the click with nothing saved in between: the base is already in
            // the record on screen.
            EXPECT_EQ(valor(t, "PREV_BASE_CALCULO"), c.esperada);
            for (QWidget* w : std::initializer_list<QWidget*>{p.edtTipoImposto, p.edtTipoServico, p.edtPrevBaseCalculo,
                                                              p.edtPrincipalSub})
                EXPECT_TRUE(editavel(w)) << w->objectName().toStdString();
            EXPECT_TRUE(p.btnTipoImposto->isEnabled());
            EXPECT_TRUE(p.lblPrevProcessoPrincipal->isEnabled());
            EXPECT_TRUE(p.chkLiberaRetencaoPrincipal->isEnabled());
            // Unticking locks lookups, links and inputs; their values stay.
            marca(p.chkPossuiContribuicao);
            // Unticking does not clear the base. With the first case 1020 is still there, though
            // the field that shows it is now disabled and read-only.
            EXPECT_EQ(valor(t, "PREV_BASE_CALCULO"), c.esperada);
            EXPECT_FALSE(p.edtPrevBaseCalculo->isEnabled());
            EXPECT_TRUE(p.edtPrevBaseCalculo->isReadOnly());
            EXPECT_FALSE(p.btnTipoImposto->isEnabled());
            EXPECT_FALSE(p.lblPrevProcessoPrincipal->isEnabled());
            EXPECT_FALSE(p.chkLiberaRetencaoPrincipal->isEnabled());
            // The box itself stays usable.
            EXPECT_TRUE(p.chkPossuiContribuicao->isEnabled());
            // Drops the pending edit so that the screen is left with nothing to save and the
            // seeded row stays as it was.
            t.MainTable->cancel();
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
    }
    // A closed invoice: nothing on the tab can be clicked, the base stays empty.
    SetUp();
    // The list shows a closed invoice only because abreItem ticks the filter boxes through todas.
    nota("F");
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        previdencia(t);
        // The click is sent although the box should not react; the checks after it prove that
        // neither the box nor the base changed.
        marca(t.Previdencia->chkPossuiContribuicao);
        EXPECT_NE(t.chkPossuiContribuicao->checkState(), Qt::Checked);
        EXPECT_TRUE(t.MainTable->fieldByName(u"PREV_BASE_CALCULO"_s).isNull());
        EXPECT_FALSE(t.lblPrevProcessoPrincipal->isEnabled());
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
}

// The tax type gives the rates (CPRB for a supplier on gross revenue), the
// database the retentions, the screen the totals; a released principal is
// kept while the additional follows its bases, and unreleasing computes it again.
TEST_F(PrevidenciaImportacaoItemTest, TheTaxTypeGivesTheRatesTheDatabaseTheRetentionsAndAReleaseKeepsATypedOne)
{
    // Both rates apply to a base of 1020: 1020 × 11 % = 112,20 for the ordinary supplier and 1020
    // × 3,5 % = 35,70 for supplier 14401, which is seeded as paying on gross revenue. The tax type
    // is the same in both cases, so only the supplier can make the difference.
    struct Caso {
        const char* fornecedor;
        double aliquota, principal;
    } const casos[] = {{"3001", 11, 112.2}, {"14401", 3.5, 35.7}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fornecedor);
        SetUp();
        nota("A", 14401, c.fornecedor);
        // The box is ticked in the database, not by a click, and no base is given; the amounts
        // expected below still rest on 1020. The subcontracted 2,20 is there to be deducted from
        // the principal: 112,20 − 2,20 = 110.
        exec(u"UPDATE korva_mat.item_entrada SET prev_possui_contribuicao = 1, prev_retencao_subcontratado = 2.2"
             " WHERE sequencial_item_entrada = 1440101"_s);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            TF_Nota_Entrada_Item_Previdencia& p = *t.Previdencia;
            previdencia(t);
            digita(p.edtTipoImposto, u"14401"_s);
            EXPECT_EQ(p.txtTipoImposto->text(), u"INSS RETIDO"_s);
            EXPECT_EQ(valor(t, "PREV_ALIQUOTA"), c.aliquota);
            EXPECT_EQ(valor(t, "PREV_ALIQUOTA_25_ANOS"), 2);
            EXPECT_EQ(valor(t, "PREV_RETENCAO_PRINCIPAL"), c.principal);
            EXPECT_EQ(valor(t, "PREV_TOTAL_PRINCIPAL"), c.principal - 2.2);
            // The rates of this type are not to be changed here.
            EXPECT_TRUE(p.edtPrincipalAliq->isReadOnly());
            clicaPagina(p.pgctrlPrevidRetencoes, p.tbAdicional);
            digita(p.edt15Anos, u"100"_s);
            digita(p.edt25Anos, u"333,33"_s);
            // 100 × 4 % + 333,33 × 2 % = 4 + 6,6666: 10,67.
            EXPECT_EQ(valor(t, "PREV_RETENCAO_ADICIONAL"), 10.67);
            // Sums of decimal fractions are not exact in binary, hence the comparison with
            // tolerance. For the first supplier: 112,20 − 2,20 + 10,67 = 120,67; for the second
            // 35,70 − 2,20 + 10,67 = 44,17.
            EXPECT_DOUBLE_EQ(valor(t, "PREV_TOTAL_GERAL"), c.principal - 2.2 + 10.67);

            clicaPagina(p.pgctrlPrevidRetencoes, p.tbPrincipal);
            // The computed principal cannot be typed over until its release box is ticked. The
            // page is opened first, because editavel also answers false for a field on a hidden
            // page.
            EXPECT_FALSE(editavel(p.edtPrincipalRetApurada));
            marca(p.chkLiberaRetencaoPrincipal);
            EXPECT_TRUE(editavel(p.edtPrincipalRetApurada));
            // The background colour is what tells the user that the amount is released; the text
            // turns grey again once the release is taken back.
            EXPECT_EQ(p.edtPrincipalRetApurada->palette().color(QPalette::Base), QColor(255, 255, 174));
            digita(p.edtPrincipalRetApurada, u"50"_s);
            EXPECT_DOUBLE_EQ(valor(t, "PREV_TOTAL_PRINCIPAL"), 50 - 2.2);
            // The new base would give 220 at 11 % or 70 at 3,5 %, but the released 50 has to
            // survive it.
            digita(p.edtPrevBaseCalculo, u"2000"_s);
            EXPECT_EQ(valor(t, "PREV_RETENCAO_PRINCIPAL"), 50);
            clicaPagina(p.pgctrlPrevidRetencoes, p.tbAdicional);
            // The additional is not released and goes on following its bases: 200 × 4 % + 333,33 ×
            // 2 % = 14,67. Together with the typed principal, 50 − 2,20 = 47,80, the grand total
            // is 62,47.
            digita(p.edt15Anos, u"200"_s);
            EXPECT_EQ(valor(t, "PREV_RETENCAO_ADICIONAL"), 14.67);
            EXPECT_DOUBLE_EQ(valor(t, "PREV_TOTAL_GERAL"), 47.8 + 14.67);
            clicaPagina(p.pgctrlPrevidRetencoes, p.tbPrincipal);
            marca(p.chkLiberaRetencaoPrincipal);
            EXPECT_FALSE(editavel(p.edtPrincipalRetApurada));
            EXPECT_EQ(p.edtPrincipalRetApurada->palette().color(QPalette::Text), QColor(128, 128, 128));
            // Without the release the amount is worked out from the base typed meanwhile: 2000 ×
            // rate / 100 is the rate × 20, so 220 or 70. The typed 50 is lost.
            EXPECT_EQ(valor(t, "PREV_RETENCAO_PRINCIPAL"), c.aliquota * 20);
            t.MainTable->cancel();
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        dialogs.verify();
    }
}

// Unknown codes warn, empty the description and keep the code; a type linked
// to another category is unknown here, one linked to this category lets its
// rates be changed; the search offers the same types.
TEST_F(PrevidenciaImportacaoItemTest, UnknownTaxAndServiceTypesWarnAndKeepTheirCode)
{
    nota();
    exec(u"UPDATE korva_mat.item_entrada SET prev_possui_contribuicao = 1 WHERE sequencial_item_entrada = 1440101"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        TF_Nota_Entrada_Item_Previdencia& p = *t.Previdencia;
        previdencia(t);
        // 14499 does not exist at all; 14402 exists but is linked only to category 14402, while
        // this invoice is in 14401. Both must behave alike.
        for (const QString& codigo : {u"14499"_s, u"14402"_s}) {
            SCOPED_TRACE(codigo.toStdString());
            // Registered before the typing, because the message comes up while digita is still
            // running.
            dialogs.expectMessage(u"Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo "
                                  "Imposto!"_s,
                                  ui::Ok, ui::MsgType::Warning);
            digita(p.edtTipoImposto, codigo);
            // The focus is back in the field, so the user can correct the code at once; the
            // rejected code stays in the record while its description is null.
            EXPECT_EQ(QApplication::focusWidget(), p.edtTipoImposto);
            EXPECT_TRUE(t.MainTable->fieldByName(u"DESCRICAO_TIPO_IMPOSTO"_s).isNull());
            EXPECT_EQ(texto(t, "CODIGO_TIPO_IMPOSTO"), codigo);
        }
        dialogs.expectModal([](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            QStringList oferecidos;
            for (int r = 0; r < busca->Query->recordCount(); ++r)
                oferecidos << busca->Query->fieldByName(u"Código"_s).valueAt(r).toString();
            // Sorted because only the set matters: 14401 is open to every category and 14403 is
            // linked to this one. 14402, refused when typed, must not be on offer either.
            oferecidos.sort();
            EXPECT_EQ(oferecidos, (QStringList{u"14401"_s, u"14403"_s}));
            EXPECT_EQ(busca->Query->fieldCount(), 2);
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, 14403));
            return int(QDialog::Accepted);
        });
        // F3 in the code field opens the search, whose answer was registered above. Choosing a row
        // fills code and description without typing.
        test::UiDriver::press(Qt::Key_F3, p.edtTipoImposto);
        EXPECT_EQ(p.txtTipoImposto->text(), u"INSS SERVIÇOS TOMADOS"_s);
        // Type 14403 is seeded with permitir_aliquotas_diversas = 1, which unlocks the rate; with
        // 14401 the same field is read-only.
        EXPECT_TRUE(editavel(p.edtPrincipalAliq));

        dialogs.expectMessage(u"Código tipo serviço informado não foi encontrado."_s, ui::Ok, ui::MsgType::Warning);
        digita(p.edtTipoServico, u"999"_s);
        EXPECT_EQ(texto(t, "CODIGO_TIPO_SERVICO"), u"999"_s);
        EXPECT_TRUE(p.txtTipoServico->text().isEmpty());
        // The field still holds the rejected 999, so it is selected to be replaced. The name is
        // looked up when the field is left, here by moving the focus to the base.
        p.edtTipoServico->selectAll();
        test::UiDriver::type(u"100000001"_s, p.edtTipoServico);
        p.edtPrevBaseCalculo->setFocus();
        EXPECT_EQ(p.txtTipoServico->text(), u"Limpeza, conservação ou zeladoria"_s);
        t.MainTable->cancel();
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
}

// "Detalhes" saves the item, even when no process is then added; the dialog
// lists the item's rows of its kind among the head office's processes, adds
// through the search (a cancelled one leaves nothing), refuses a zero amount,
// writes each change at once and hands its total back.
TEST_F(PrevidenciaImportacaoItemTest, TheProcessesDialogSavesTheItemListsTheKindAndHandsItsTotalBack)
{
    nota();
    // The stored amounts agree with their bases and rates, so computing them again changes
    // nothing: 1000 × 11 % = 110 and 1000 × 4 % = 40. Of the three processes, one is principal (P)
    // and two are additional (A); the one of 7 belongs to company 303, which is unrelated to the
    // item's company.
    exec(u"UPDATE korva_mat.item_entrada SET prev_possui_contribuicao = 1, codigo_tipo_imposto = 14401,"
         " codigo_tipo_servico = 100000001, prev_aliquota = 11, prev_retencao_principal = 110,"
         " prev_retencao_subcontratado = 30, prev_retencao_adicional = 40, prev_base_calculo = 1000,"
         " prev_base_15_anos = 1000, prev_aliquota_15_anos = 4"
         " WHERE sequencial_item_entrada = 1440101;"
         "INSERT INTO korva_mat.item_entrada_processo VALUES (14401, 1440101, 'P', 14401, 20),"
         " (14402, 1440101, 'A', 14402, 40), (14403, 1440101, 'A', 14403, 7)"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        TF_Nota_Entrada_Item_Previdencia& p = *t.Previdencia;
        previdencia(t);
        // 110 − 30 − 20 = 60; 40 − (40 + 7) = −7: the row check reads them all.
        EXPECT_EQ(valor(t, "PREV_TOTAL_PRINCIPAL"), 60);
        // Leaves an unsaved edit on the record, so that the check inside the dialog can tell
        // whether the item was really written before it opened.
        digita(p.edtPrincipalSub, u"10"_s);
        clicaPagina(p.pgctrlPrevidRetencoes, p.tbAdicional);
        // The script waits for the click on the link further down. It registers the answers of the
        // searches and messages that the dialog itself opens, each just before the action that
        // needs it.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<Processos*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            EXPECT_EQ(d->windowTitle(), u"Valores não retidos por Processos Administrativos/Judiciais"_s);
            // The item was written before the dialog opened.
            EXPECT_EQ(item("prev_retencao_subcontratado"), u"10.00"_s);
            // One row out of three: the principal one is of the other kind, and the additional one
            // of 7 hangs on a process outside the head office. The footer adds up only what is
            // listed, 40.
            EXPECT_EQ(linhas(*d), QStringList{u"5001234.56.2024.8.26.0100=40"_s});
            EXPECT_EQ(d->grdProcessosItemEntradaDBTableView1->footerText(u"VALOR"_s), u"R$ 40,00"_s);

            QStringList oferecidos;
            // First a cancelled search. It still reports its offer, which is wider than the
            // dialog's list: suspension 14403 of the unrelated company is included. The record
            // count afterwards shows that no empty row was left behind.
            pesquisaProcesso(dialogs, 0, &oferecidos);
            EXPECT_TRUE(test::UiDriver::pressButton(d->b_add_obj_custo_empenho));
            oferecidos.sort();
            EXPECT_EQ(oferecidos, (QStringList{u"14401"_s, u"14402"_s, u"14403"_s}));
            EXPECT_EQ(d->qryItemProcesso->recordCount(), 1);

            // Now accepted: the new row comes after the existing one, at index 1, and the
            // descriptions of the suspension are filled in from the chosen process.
            pesquisaProcesso(dialogs, 14401);
            EXPECT_TRUE(test::UiDriver::pressButton(d->b_add_obj_custo_empenho));
            EXPECT_EQ(d->qryItemProcesso->fieldByName(u"descricao_indicativo_suspensao"_s).asString(),
                      u"Liminar em Mandado de Segurança"_s);
            EXPECT_EQ(d->qryItemProcesso->fieldByName(u"descricao_tipo_processo"_s).asString(), u"Judicial"_s);
            dialogs.expectMessage(u"O valor retido não foi informado"_s, ui::Ok, ui::MsgType::Error);
            // Zero counts as not informed. The dialog stays open and the row stays in insert
            // state, so the amount can be corrected without searching again.
            digitaValor(*d, 1, u"0"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d->B_Sair));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->qryItemProcesso->state(), db::DatasetState::Insert);
            // With an amount present the same button closes the dialog. The decimal comma of the
            // screen becomes 12.50 in the table.
            digitaValor(*d, 1, u"12,5"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d->B_Sair));
            return 0;
        });
        test::UiDriver::click(p.lblPrevProcessoAdicional);
        // Checks the table itself while the item is still being edited: the new row is stored
        // already, and the rows the dialog did not list are untouched.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(tipo, ':', id_reinf_processo_suspensao, '=', valor), ' '"
                         " ORDER BY tipo, id_reinf_processo_suspensao) FROM korva_mat.item_entrada_processo"
                         " WHERE sequencial_item_entrada = 1440101"_s),
                  u"A:14401=12.50 A:14402=40.00 A:14403=7.00 P:14401=20.00"_s);
        // The dialog hands back the total of its own rows, 40 + 12,50 = 52,50, without the 7 it
        // does not show. The additional total is then 40 − 52,50 = −12,50; a negative total is
        // kept as it is.
        EXPECT_EQ(valor(t, "PREV_VALOR_PROCESSO_ADICIONAL"), 52.5);
        EXPECT_EQ(valor(t, "PREV_TOTAL_ADICIONAL"), -12.5);
        // The total handed back is a change to the item, so the record is in edit again although
        // it was saved before the dialog.
        EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);

        // The principal's dialog: its row deleted, the total 0.
        clicaPagina(p.pgctrlPrevidRetencoes, p.tbPrincipal);
        // The same dialog class opened from the principal's link lists only rows of kind P.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<Processos*>(w);
            if (!d)
                return 0;
            EXPECT_EQ(linhas(*d), QStringList{u"5001234.56.2024.8.26.0100=20"_s});
            EXPECT_TRUE(test::UiDriver::pressButton(d->b_exc_obj_custo_empenho));
            EXPECT_TRUE(test::UiDriver::pressButton(d->B_Sair));
            return 0;
        });
        test::UiDriver::click(p.lblPrevProcessoPrincipal);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada_processo"
                         " WHERE sequencial_item_entrada = 1440101 AND tipo = 'P'"_s),
                  u"0"_s);
        // With its only row deleted the principal's process total is zero, not left at 20, and the
        // result is 110 − 10 − 0 = 100.
        EXPECT_EQ(valor(t, "PREV_VALOR_PROCESSO_PRINCIPAL"), 0);
        EXPECT_EQ(valor(t, "PREV_TOTAL_PRINCIPAL"), 100);
        t.MainTable->cancel();
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
}

// The import pages empty what their choices exclude; codes that name nothing
// empty their names with no message.
TEST_F(PrevidenciaImportacaoItemTest, TheImportPagesEmptyWhatTheirChoicesExclude)
{
    // Category 14402 is the one seeded with importacao = 1, and the check on the tab's visibility
    // below rests on it.
    nota("A", 14402, "3001", 0, "NULL", 14402);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        TF_Nota_Entrada_Item_Importacao& i = *t.Importacao;
        // ASSERT and not EXPECT: if the page is hidden, the clicks that follow would have no
        // target. It ends only this callback.
        ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TS_Importacao)));
        clicaPagina(t.PageControl1, t.TS_Importacao);
        ASSERT_EQ(i.pcImportacao->currentWidget(), i.tsDeclaracao);
        // Each field gets a code that is found and then one that is not, so the second shows an
        // old name being emptied. "pr" is found in spite of its lower case. "EX" is in the state
        // table, yet it must give no name here. Exporter 14403 exists but is inactive, so its
        // entity is emptied along with its name.
        struct Codigo {
            ui::DBEdit* edit;
            const char* digitado;
            QLabel* nome;
            const char* esperado;
            const char* entidade; // the field the code fills, or none
            const char* valorEntidade;
        } const codigos[] = {
            {i.DBEdit66, "pr", i.DBTxtUFDesembaraco, "Paraná", nullptr, nullptr},
            {i.DBEdit66, "EX", i.DBTxtUFDesembaraco, "", nullptr, nullptr},
            {i.DBEdtExportador, "14402", i.DBTxtExportador, "HAMBURG MASCHINEN GMBH", "ID_ENTIDADE_EXPORTADOR", "14402"},
            {i.DBEdtExportador, "14403", i.DBTxtExportador, "", "ID_ENTIDADE_EXPORTADOR", ""},
        };
        for (const Codigo& c : codigos) {
            SCOPED_TRACE(c.digitado);
            digita(c.edit, QLatin1String(c.digitado));
            EXPECT_EQ(c.nome->text(), QString::fromUtf8(c.esperado));
            if (c.entidade) {
                EXPECT_EQ(texto(t, c.entidade), QLatin1String(c.valorEntidade));
            }
        }
        // Only the name was emptied: the code that names nothing stays in the record.
        EXPECT_EQ(texto(t, "UF_DESEMBARACO"), u"EX"_s);

        clicaPagina(i.pcImportacao, i.tsIntermediador);
        // The item is seeded with intermediary type 1, for which the field is hidden. The second
        // button, index 1, brings it up; only then can a code be typed.
        EXPECT_FALSE(i.DBIntermediador->isVisible());
        marca(i.rgTipoIntermediador->button(1));
        ASSERT_TRUE(editavel(i.DBIntermediador));
        digita(i.DBIntermediador, u"14404"_s);
        EXPECT_EQ(i.DBTxtIntermediador->text(), u"Comercial Importadora Sul"_s);
        // Going back to the first button must clear both the id and the name. Hiding the field
        // alone would leave an intermediary in the record that the user no longer sees.
        marca(i.rgTipoIntermediador->button(0));
        EXPECT_FALSE(i.DBIntermediador->isVisible());
        EXPECT_TRUE(t.MainTable->fieldByName(u"IMPORT_ID_ENTIDADE_INTER"_s).isNull());
        EXPECT_TRUE(t.MainTable->fieldByName(u"NOME_INTERMEDIADOR"_s).isNull());

        // The additional value is offered for the transport route the item is seeded with.
        // Choosing the fourth button hides it and puts it back to 0, so the 85,50 typed before
        // cannot be saved unseen.
        ASSERT_TRUE(editavel(i.DBEValorAdicionalRenovacao));
        digita(i.DBEValorAdicionalRenovacao, u"85,5"_s);
        EXPECT_EQ(valor(t, "IMPORT_VALOR_ADICIONAL_RENOV"), 85.5);
        marca(i.rgViaTransporteIntermediador->button(3));
        EXPECT_FALSE(i.DBEValorAdicionalRenovacao->isVisible());
        EXPECT_EQ(valor(t, "IMPORT_VALOR_ADICIONAL_RENOV"), 0);
        t.MainTable->cancel();
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
    });
    dialogs.verify();
}

// An addition on an item being inserted saves the item first; the form takes
// three characters of number and refuses, in order, an empty number and a
// manufacturer that is no active supplier, the row still editing.
TEST_F(PrevidenciaImportacaoItemTest, AnAdditionSavesTheItemFirstAndIsRefusedInOrder)
{
    nota("A", 14402, "3001", 0, "NULL", 14402);
    // Only the invoice is wanted here: the item is to come from the screen, through the "add"
    // button that abreItem presses when its last argument is true.
    exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 14401"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        TF_Nota_Entrada_Item_Importacao& i = *t.Importacao;
        // The rest of the test depends on a new, unsaved item; with an existing one, saving first
        // would prove nothing.
        ASSERT_EQ(t.MainTable->state(), db::DatasetState::Insert);
        // The item as the material and value pages leave it.
        db::Query& item = *t.MainTable;
        // The situations first, as typed before the values they govern.
        for (auto [c, v] : {std::pair{"CODIGO_UNIDADE_MEDIDA", "UN"}, std::pair{"UNIDADE_ENTRADA", "UN"},
                            std::pair{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, std::pair{"SITUACAO_TRIBUTARIA_IPI", "02"},
                            std::pair{"SITUACAO_TRIBUTARIA_PIS", "70"}, std::pair{"UF_DESEMBARACO", "PR"},
                            std::pair{"NUMERO_DI", "2612345678"}, std::pair{"LOCAL_DESEMBARACO", "Paranaguá"}})
            item.fieldByName(QLatin1String(c)).setAsString(QString::fromUtf8(v));
        // Filled directly in the record because the pages that normally do it are not the subject
        // here. The values must be complete enough for the item to be saved when the addition is
        // opened, and they agree with each other: 500 × 12 % = 60 of ICMS.
        for (auto [c, v] : {std::pair{"CODIGO_MATERIAL", 14402}, std::pair{"CODIGO_ALMOXARIFADO", 14401},
                            std::pair{"QUANTIDADE", 1}, std::pair{"QUANTIDADE_CONVERSAO", 1},
                            std::pair{"QUANTIDADE_UND", 1}, std::pair{"VALOR_UNITARIO_ITEM", 500},
                            std::pair{"VALOR_MERCADORIA", 500}, std::pair{"VALOR_TOTAL", 500},
                            std::pair{"VALOR_UNITARIO", 500}, std::pair{"CODIGO_NATUREZA_OPERACAO", 1101},
                            std::pair{"CODIGO_BASE_CREDITO", 1}, std::pair{"CODIGO_TIPO_CREDITO", 1},
                            std::pair{"BASE_CALCULO_ICMS", 500}, std::pair{"VALOR_ICMS_NFE", 60},
                            std::pair{"TIPO_DI", 0},
                            std::pair{"ID_ENTIDADE_EXPORTADOR", 14402}, std::pair{"BASE_CALCULO_IMPORTACAO", 500},
                            std::pair{"DESPESAS_ADUANEIRAS", 0}, std::pair{"IOF", 0}})
            item.fieldByName(QLatin1String(c)).setAsFloat(v);
        // The rate last: a changed ICMS value works the rate out again.
        item.fieldByName(u"ICMS"_s).setAsFloat(12);
        // A valid date with an invalid QTime gives midnight, so both fields hold plain dates.
        for (const char* c : {"DATA_REGISTRO_DI", "DATA_DESEMBARACO"})
            item.fieldByName(QLatin1String(c)).setValue(QDateTime(QDate(2026, 12, 1), QTime()));
        clicaPagina(t.PageControl1, t.TS_Importacao);
        clicaPagina(i.pcImportacao, i.tsAdicao);
        // Everything in this script happens inside the press of the add button below, which
        // returns only when the form is closed.
        dialogs.expectModal([&](QWidget* w) {
            auto* a = qobject_cast<Adicao*>(w);
            EXPECT_TRUE(a);
            if (!a)
                return 0;
            EXPECT_EQ(a->windowTitle(), u"Adição"_s);
            // The count is 1 while the form is still open, so the item was inserted before it. An
            // addition refers to its item by key and needs the saved row.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 14401"_s),
                      u"1"_s);
            // Number and manufacturer are both missing at this point, but only the message about
            // the number is expected: the first failed check ends the attempt.
            dialogs.expectMessage(u"O campo número adição deve ser informado!"_s, ui::Ok, ui::MsgType::Warning);
            EXPECT_TRUE(test::UiDriver::pressButton(a->B_Grava));
            EXPECT_TRUE(a->isVisible());
            a->DBEdtNumeroAdicao->setFocus();
            // Four characters are typed and the last one is not taken: "0012" leaves "001". The
            // leading zeros stay, as the number is text.
            test::UiDriver::type(u"0012"_s, a->DBEdtNumeroAdicao);
            EXPECT_EQ(a->DBEdtNumeroAdicao->text(), u"001"_s);
            // 14403 is a supplier, but inactive, so it shows no name and is refused in the same
            // way as a missing code.
            digita(a->DBEdtCodFabricante, u"14403"_s);
            EXPECT_TRUE(a->DBTxtFabricante->text().isEmpty());
            dialogs.expectMessage(u"Código do Fabricante inválido ou não informado!"_s, ui::Ok, ui::MsgType::Warning);
            EXPECT_TRUE(test::UiDriver::pressButton(a->B_Grava));
            EXPECT_TRUE(a->isVisible());
            // The refusal did not cancel the row: the number typed before is still there, and only
            // the manufacturer has to be corrected.
            EXPECT_EQ(a->MainTable->state(), db::DatasetState::Insert);
            digita(a->DBEdtCodFabricante, u"14402"_s);
            EXPECT_EQ(a->DBTxtFabricante->text(), u"HAMBURG MASCHINEN GMBH"_s);
            digita(a->DBEdtDesconto, u"12,34"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(a->B_Grava));
            return 0;
        });
        EXPECT_TRUE(test::UiDriver::pressButton(i.SpeedButton12));
        // The item went from insert to edit: it was saved for the addition and stays open for
        // further changes.
        EXPECT_EQ(t.MainTable->state(), db::DatasetState::Edit);
        // Found through the invoice, because the item got its key when it was saved and the test
        // does not know it. The number keeps its zeros and the discount its two decimals.
        EXPECT_EQ(scalar(u"SELECT concat(a.numero_adicao, ':', a.codigo_fabricante, ':', a.desconto)"
                         " FROM korva_mat.item_entrada_adicao a JOIN korva_mat.item_entrada i"
                         " ON i.sequencial_item_entrada = a.sequencial_item_entrada"
                         " WHERE i.sequencial_nota_entrada = 14401"_s),
                  u"001:14402:12.34"_s);
        EXPECT_EQ(i.Q_Adicao->recordCount(), 1);
        // The answer to the question is registered before the press. After the confirmation the
        // addition is gone from the table at once, without the item being saved again.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(i.SpeedButton14));
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada_adicao a JOIN korva_mat.item_entrada i"
                         " ON i.sequencial_item_entrada = a.sequencial_item_entrada"
                         " WHERE i.sequencial_nota_entrada = 14401"_s),
                  u"0"_s);
        t.MainTable->cancel();
        t.hide();
    }, true);
    dialogs.verify();
}

} // namespace
} // namespace korva::item_previdencia
