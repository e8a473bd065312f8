// An inbound item's financial distribution as a user reaches it: the list,
// the invoice, "Modifica" on the item, then the page "Distribuição
// Financeira" with its lines, trip expenses and apportionment table.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "support/TestDatabase.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QThread>

#include <atomic>
#include <thread>

namespace korva::item_entrada_distribuicao {
namespace {

using detalhe_entrada::DetalheTest;
using namespace Qt::StringLiterals;
using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using Despesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

// The fixture's SQL writes 96401 out literally, also as the key of the material, the warehouse,
// the category and others. Changing this constant alone would change only which invoice the tests
// open, not which one nota() creates.
constexpr int kNota = 96401; // one direct-application item of material 96401 in warehouse 96401

// Expected from the "add" button itself: when the lines already use up the item's value, no line
// screen opens.
const QString kSemSaldo = u"Não há mais Saldo a ser Distribuído!!!"_s;
// Reaches the user in two ways here: as a message on "&Grava" when the typed value exceeds the
// known balance, and as an error collected in m_erros when another session's line turns up only
// during the save.
const QString kMaiorQueSaldo = u"Valor maior que saldo a ser Distribuído!!!"_s;

// Reference data is seeded once and kept. What a test changes is wiped before the next one, and
// each test makes its own invoice with nota(), because value and discount differ. The tests act
// through the real screens and then mostly compare the stored rows, read back by linhas(), so a
// screen that shows the right thing but stores another still fails.
class DistribuicaoItemEntradaTest : public DetalheTest {
protected:
    // semeia() may run only once: many of its inserts use fixed keys with no ON CONFLICT, so a
    // second run would insert the same rows again. limpa() runs before a test and not after it, so
    // the last test's rows stay in the database until the next SetUp().
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
        limpa();
    }

    // Puts back whatever the tests alter: rows of the invoice, flags of the category, the
    // material's group and the general configuration. A test that changes another shared setting
    // must add its reset here, or later tests inherit it. The table-driven tests also call it
    // between their cases.
    void limpa()
    {
        // Dependent rows go before what they refer to: the document row that ties invoice 96401 to
        // 96402 is deleted before 96402, and lines, taxes and items before invoice 96401. The
        // update of the trip expenses has no WHERE, so every expense is free again, whichever line
        // held it.
        exec(u"DELETE FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 96401;"
             "DELETE FROM korva_fis.localizacao_bem WHERE sequencial_item_entrada = 9640101;"
             "UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 0 WHERE sequencial_categoria = 96401;"
             "DELETE FROM korva_mat.grupo_conta_contabil WHERE codigo_familia = 96401;"
             "DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 96401;"
             "DELETE FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 96402;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 96402;"
             "UPDATE korva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 96401;"
             "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 96401;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 96401;"
             "UPDATE korva_mat.material SET codigo_grupo = 1 WHERE codigo_material = 96401;"
             "UPDATE korva_mat.categoria_nota_entrada SET informar_equipamento_item = 0, exige_os_mnt_aplicacao_direta = 0,"
             " tipo_os_aplicacao_direta = NULL WHERE sequencial_categoria = 96401;"
             "UPDATE korva.config_korva SET compra_grade = 0, codigo_pais_empresa = 1058,"
             " inicio_imposto_entrada_auto = NULL, plano_contas_unificado = 0"_s);
    }

    // Reference rows shared by all tests, inserted in the order in which they refer to each other.
    // Company 301, where the invoice is, and 303 are both branches of 302; the unified-chart cases
    // depend on this. The numbers are cited literally by the tests, so changing one here means
    // changing the expectations too.
    void semeia()
    {
        // Rows that a base database may already hold use ON CONFLICT, with DO UPDATE where the
        // tests need a given column value. The contrasts matter: commitment 96401 has a cost
        // object of the user in company 301 and 96402 has none; fleet order 96402 is closed and
        // 96403 open; expenses 96401 and 96402 use an account of 301, and 96403 one of 302; the
        // apportionment table splits 60 and 40.
        exec(QStringLiteral(
            "UPDATE korva_fis.pais SET codigo_pais = '55' WHERE id_pais = 1;"
            "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (96401, 'MANUTENÇÃO');"
            "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES"
            " (96401, 'Despesas', 'D'), (96402, 'Patrimônio', 'P');"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
            " possui_centro_custo, sequencial_grupo_empenho) VALUES"
            " (96401, 301, 96401, 'MANUTENÇÃO DE MÁQUINAS', 0, 96401);"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
            " tipo_empenho_financeiro, codigo_conta_contabil) VALUES"
            " (96401, 'MANUTENÇÃO DE MÁQUINAS', 96401, 1, 1, 96401), (96402, 'FRETES', 96401, 1, 1, NULL),"
            " (96403, 'BENFEITORIAS', 96402, 1, 1, NULL);"
            "INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho,"
            " permite_todas_contas_consumo) VALUES (96401, 1, 'PEÇAS', 96401, 0);"
            "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade,"
            " tipo_material, codigo_familia, codigo_grupo) VALUES (96401, 'ROLAMENTO', 'KG', 'N', 'M', 96401, 1);"
            "INSERT INTO korva_mat.conversao_unidade VALUES (96401, 'KG', 1);"
            "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
            " (96401, 301, 'MANUTENÇÃO', 1);"
            "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
            " (301, 96401, 96401, 1);"
            "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
            " substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES ('000', 'Tributada', 1, 0, 0, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
            "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
            " codigo_tipo_tributacao) VALUES ('02', 'Isenta', 'E', 2) ON CONFLICT (codigo_situacao_ipi) DO UPDATE"
            " SET codigo_tipo_tributacao = 2, operacao = 'E';"
            "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
            " codigo_tipo_tributacao, incide_custo_medio) VALUES ('70', 'Sem crédito', 'E', 2, 0)"
            " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 2, operacao = 'E';"
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES"
            " (1101, 'Compra para industrialização', 'DE', 'E')"
            " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;"
            "INSERT INTO korva_fis.tipo_credito_pis_cofins VALUES (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.base_credito_cfop VALUES (1101, 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, id_modelo_documento_efd, estoque, objeto_custo_item_nota_entrada,"
            " informar_equipamento_item) VALUES (96401, 'Aplicação direta', 0, 0, 1, 1, 1, 0);"
            // The supplier's trip expenses: two open with an account of 301, one of another company's.
            "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES"
            " (96401, 96401, 'CAMINHÃO BAÚ', 301);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
            " possui_centro_custo) VALUES (96402, 302, 96401, 'MANUTENÇÃO OESTE', 0);"
            "INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,"
            " quantidade, despesa_valor, id_bem, codigo_conta_contabil) VALUES"
            " (96401, 96401, 3001, 10, 50, 96401, 96401), (96402, 96402, 3001, 0, 30, NULL, 96401),"
            " (96403, 96403, 3001, 0, 20, NULL, 96402);"
            "INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (96401, 'OFICINA E FRETES');"
            // The user's cost objects; accounts of the parent 302 and of its other branch 303.
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (96401, 'OFICINA', 1),"
            " (96402, 'FROTA', 1), (96403, 'DESATIVADO', 0);"
            "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) VALUES ('KORVA_TESTE', 96401, 'TESTE')"
            " ON CONFLICT (username) DO UPDATE SET codigo_funcionario = 96401;"
            "INSERT INTO korva_ger.objeto_custo_funcionario VALUES (96401, 96401), (96402, 96401), (96403, 96401);"
            "INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES"
            " (96401, 301, 96401);"
            "INSERT INTO korva_fis.filial VALUES (302, 301), (302, 303);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
            " possui_centro_custo, sequencial_grupo_empenho) VALUES (96404, 302, 96404, 'DA MATRIZ', 1, 96401),"
            " (96405, 303, 96405, 'DA OUTRA FILIAL', 1, 96401), (96406, 301, 96406, 'COM UM OBJETO', 1, 96401);"
            "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (96406, 96402);"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
            " tipo_empenho_financeiro) VALUES (96404, 'CONTA DA MATRIZ', 96401, 1, 1),"
            " (96405, 'CONTA DA OUTRA FILIAL', 96401, 1, 1), (96406, 'CONTA COM UM OBJETO', 96401, 1, 1);"
            "INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome, permite_todas_contas_consumo) VALUES"
            " (96401, 2, 'CONSUMO LIVRE', 1);"
            // A truck without cost object; service orders.
            "INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo) VALUES"
            " (96402, 96402, 'TRATOR', 301, 96401);"
            "INSERT INTO korva_fro.equipamento (codigo_equipamento, id_bem, ativo_inativo) VALUES (96401, 96401, 'A'),"
            " (96402, 96402, 'A');"
            "INSERT INTO korva_man.ordem_servico (sequencial_ordem_servico, descricao_ordem_servico, data_abertura) VALUES"
            " (96401, 'TROCA DE ROLAMENTO', DATE '2026-12-01');"
            "INSERT INTO korva_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura,"
            " data_encerramento) VALUES (96402, 96402, DATE '2026-11-01', DATE '2026-11-10'),"
            " (96403, 96402, DATE '2026-12-02', NULL);"
            "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
            " percentual) VALUES (96401, 96401, 96401, 60), (96402, 96401, 96402, 40)"));
    }

    // Invoice 96401 with its item of value (goods and total) v, the header's discount d.
    void nota(double v, double d = 0)
    {
        // The discount reaches only the header: with v = 100 and d = 10 the invoice has goods of
        // 100 and a total of 90, while the item keeps 100 with no discount of its own. The
        // quantity is 10, so the unit value is v / 10. The item is marked as direct application;
        // cases that need the other account checks turn that off afterwards.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, descontos, despesas_acessorias,"
                            " valor_ipi, valor_servico, frete, substituicao_icms, especie, serie, importada)"
                            " VALUES (96401, 96401, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-11-20', 96401, 1, 3001,"
                            " %1 - %2, %1, %2, 0, 0, 0, 0, 0, 'NFE', '1', 0);"
                            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,"
                            " quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,"
                            " valor_total, valor_unitario, percentual_desconto_item, valor_desconto_item,"
                            " codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,"
                            " valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,"
                            " situacao_tributaria_cofins, codigo_base_credito, codigo_tipo_credito, valor_frete,"
                            " valor_ipi, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st,"
                            " credita_diferencial_aliquota, aplicacao_direta)"
                            " VALUES (9640101, 96401, 96401, 96401, 'KG', 'KG', 10, 10, 10, %1 / 10, %1, %1, %1 / 10,"
                            " 0, 0, 1101, '000', 12, %1, %1 * 0.12, '02', '70', '70', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1)")
                 .arg(v)
                 .arg(d));
    }
    // Writes a line straight into the table, past the screen and its balance check, to set up an
    // item that is already partly or fully distributed. The caller chooses the id, which must not
    // be in use; no sequence is involved.
    void linhaGravada(int id, double valor, const char* empenho = "96401")
    {
        // The markers are filled by number, not by place: valor is %2 although it comes last in
        // the VALUES, after the commitment in %3.
        exec(QStringLiteral("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                            " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, valor)"
                            " VALUES (%1, 96401, 96401, 96401, %3, %2)")
                 .arg(id)
                 .arg(valor)
                 .arg(QLatin1String(empenho)));
    }
    // The stored lines as one text in id order, such as "96401:60.00 96402:40.00", so a single
    // comparison checks number, order, commitments and values. Without lines the aggregate is
    // NULL, which the tests compare with an empty QString.
    QString linhas()
    {
        return scalar(u"SELECT string_agg(concat(codigo_empenho, ':', valor), ' ' ORDER BY id_objeto_custo_item_entrada)"
                      " FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 96401"_s);
    }

    // The item opened by "Modifica" on the invoice's items tab.
    void abreItem(test::ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive)
    {
        // Control passes inwards: the invoice opens, its items tab is shown, the button opens the
        // item screen, and drive runs while that screen is open. Tests therefore nest their steps
        // in lambdas, and code placed after abreItem() sees the database once the screens are
        // done.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetItens);
            // The handler is registered before the button is pressed, because a modal screen holds
            // the press until it closes; registering it afterwards would be too late. naLinha()
            // and naTelaDeDespesas() follow the same order.
            dialogs.expectModal([&](QWidget* w) {
                auto* t = qobject_cast<Tela*>(w);
                EXPECT_TRUE(t);
                if (t) {
                    // Checked before the page is made current, so that a page the screen has
                    // hidden is reported as such instead of as failures in the steps that follow.
                    EXPECT_TRUE(t->PageControl1->isTabVisible(t->PageControl1->indexOf(t->TabSheet2)));
                    t->PageControl1->setCurrentWidget(t->TabSheet2);
                    drive(*t);
                }
                // The item may still be in edit or insert when drive ends. Cancelling drops the
                // item's pending edits before the screen closes. Lines saved by their own screen
                // are not undone by this, as the tests find them in the table afterwards.
                if (t && t->MainTable->state() != db::DatasetState::Browse)
                    t->MainTable->cancel();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(d.Itens->b_modifica_item));
        });
    }
    // The line screen opened by a button of the page.
    static void naLinha(test::ScriptedDialogs& dialogs, QWidget* botao, const std::function<void(Linha&)>& drive)
    {
        // Serves both adding and modifying, depending on the button given. Saving is left to
        // drive: if it does not click B_Grava, the line is dropped, which the account checks use
        // to try several codes and leave nothing stored.
        dialogs.expectModal([&](QWidget* w) {
            auto* l = qobject_cast<Linha*>(w);
            EXPECT_TRUE(l);
            if (l) {
                EXPECT_EQ(l->windowTitle(), u"Detalhes da Distribuição Financeira"_s);
                drive(*l);
            }
            return 0;
        });
        EXPECT_TRUE(test::UiDriver::pressButton(botao));
    }
    static void naTelaDeDespesas(test::ScriptedDialogs& dialogs, Tela& t, const std::function<void(Despesas&)>& drive)
    {
        // Like naLinha(), for the trip expenses. Here too drive decides how the screen ends, by
        // pressing btnGravar to write lines or B_Sair to leave without any.
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<Despesas*>(w);
            EXPECT_TRUE(e);
            if (e)
                drive(*e);
            return 0;
        });
        EXPECT_TRUE(test::UiDriver::pressButton(t.btnDespesa));
    }
    // The trips now listed, in the query's order, so a search shows up as a shorter list. Values
    // are read by row index, without stepping the query through its records, so a test can call
    // this between a selection and the next action.
    static QStringList viagens(Despesas& e)
    {
        QStringList v;
        db::Query& q = *e.Q_ViagemDespesa;
        for (int r = 0; r < q.recordCount(); ++r)
            v << q.fieldByName(u"ID_CTE_VIAGEM"_s).valueAt(r).toString();
        return v;
    }
    static void marca(Despesas& e, int viagem)
    {
        db::Query& q = *e.Q_ViagemDespesa;
        // ASSERT returns only from this helper, not from the test that called it: if the trip is
        // not listed, the failure is recorded, no key is pressed and the caller goes on.
        ASSERT_TRUE(q.locate(u"ID_CTE_VIAGEM"_s, viagem));
        e.grdClientes->setFocus();
        // recNo() counts from 1 and the model's rows from 0, so record 1 is row 0. The grid gets
        // the focus and the current cell first, because the space key acts on the current row.
        e.grdClientes->setCurrentIndex(e.grdClientes->model()->index(q.recNo() - 1, 0));
        test::UiDriver::press(Qt::Key_Space, e.grdClientes);
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would start as false every time and the seed would run again.
    static inline bool s_semeado = false;
};

// Each case: the invoice, the lines already stored, the value typed on a new
// line (empty keeps the proposal) and what the user sees and keeps.
TEST_F(DistribuicaoItemEntradaTest, ANewLineProposesWhatIsLeftAndKeepsWithinTheItem)
{
    struct Caso {
        // Given to SCOPED_TRACE, so a failure inside the shared loop names its case.
        const char* oQue;
        // Passed to nota(): the item's value and the discount that only the invoice header
        // carries.
        double valor, desconto;
        // Stored as one line before the item screen opens; zero stores none, so the item starts
        // without lines.
        double jaDistribuido;
        const char* proposto; // the value the new line shows; nullptr: no line opens
        QString digitado;
        QString mensagem; // shown on "&Grava" or on "Adiciona"
        // What linhas() must give at the end. nullptr also means that the new line is not saved,
        // and the result must then be empty.
        const char* gravadas;
    };
    // The proposal is value less header discount less what is distributed: 100 - 60 = 40, so
    // typing 50 is refused and only the old 60 stays. With a discount of 10 the proposal is 90,
    // yet 100 is accepted, as the limit is the item's own value. Both the zero-value item and the
    // full one have nothing left, but only the full one is refused a new line.
    const Caso casos[] = {
        {"nothing distributed: the line proposes all", 100, 0, 0, "100", {}, {}, "96401:100.00"},
        {"over the balance: refused", 100, 0, 60, "40", u"50"_s, kMaiorQueSaldo, "96401:60.00"},
        {"the invoice discount's share may be exceeded", 100, 10, 0, "90", u"100"_s, {}, "96401:100.00"},
        {"a zero-value item still opens a line", 0, 0, 0, "0", {}, {}, nullptr},
        {"a full item takes no more lines", 100, 0, 100, nullptr, {}, kSemSaldo, "96401:100.00"},
    };
    // SetUp() cleans only once per test, so each case clears the tables and makes its own invoice.
    // The dialog script is new as well, which keeps one case's expected messages from being met by
    // another's.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        nota(c.valor, c.desconto);
        if (c.jaDistribuido > 0)
            linhaGravada(96490, c.jaDistribuido);
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            // No line screen is expected here: the button answers with the message and the handler
            // ends.
            if (!c.proposto) {
                dialogs.expectMessage(c.mensagem);
                EXPECT_TRUE(test::UiDriver::pressButton(t.b_add_obj_custo_empenho));
                return;
            }
            naLinha(dialogs, t.b_add_obj_custo_empenho, [&](Linha& l) {
                // Read before anything is typed, as this is the value the screen itself worked
                // out.
                EXPECT_EQ(l.DBEdit3->text(), QLatin1String(c.proposto));
                EXPECT_TRUE(l.DBEdit4->isHidden()); // the category asks for no asset
                if (!c.digitado.isEmpty())
                    digita(l.DBEdit3, c.digitado);
                digita(l.DBEdit2, u"96401"_s);
                EXPECT_EQ(l.DBText2->text(), u"MANUTENÇÃO DE MÁQUINAS"_s);
                // Queued only now, right before the save that raises it. Typing the value and the
                // commitment must pass without any message.
                if (!c.mensagem.isEmpty())
                    dialogs.expectMessage(c.mensagem);
                // The refused case also clicks: its gravadas holds the earlier line of 60, so the
                // pointer is set and the save is attempted.
                if (c.gravadas)
                    l.B_Grava->click();
            });
        });
        // Comes after abreItem() has returned, when all screens of the case have closed and the
        // expected dialogs have had their chance to appear.
        dialogs.verify();
        EXPECT_EQ(linhas(), c.gravadas ? QLatin1String(c.gravadas) : QString());
    }
}

// Each case: what the category, the item and the chart make of the line
// screen, and what the user sees typing into it.
TEST_F(DistribuicaoItemEntradaTest, TheLineScreenChecksItsAccountAssetAndOrders)
{
    // Which text appears tells which check ran. This one belongs to direct application, kContaB to
    // the unified chart and kEmpenhoC to plain commitments. An account refused with the wrong text
    // would mean that the screen took the wrong path.
    const QString kContaA = u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo "
                            "famila deste material! Verifique o cadastro de Conta Contábil!"_s;
    const QString kContaB = u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                            "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"_s;
    const QString kEmpenhoC = u"Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                              "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"_s;
    // Comes from the cost object's own check, here set off by choosing an asset that has no cost
    // object.
    const QString kObjeto = u"Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"_s;
    struct Caso {
        const char* oQue;
        // Needs the invoice to exist, since several cases update its item. An empty string means
        // that the settings left by limpa() and nota() are used as they are.
        const char* sql; // after the invoice is made
        // The steps on the open line screen. The lambdas hold the message texts by reference,
        // which works because both live in this test's body and nothing keeps the lambdas beyond
        // it.
        std::function<void(test::ScriptedDialogs&, Linha&)> age;
    };
    // nota() makes a direct-application item, so the first cases and the asset and order cases run
    // on that path. Those for commitments and the unified chart set aplicacao_direta to 0 first;
    // without it the direct-application check would answer in their place.
    const Caso casos[] = {
        {"direct application: a commitment outside the group's is refused", "",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // The material's group 1 names commitment 96401 and does not allow all accounts, so
             // 96402 is refused and its description stays empty.
             d.expectMessage(kContaA);
             digita(l.DBEdit2, u"96402"_s);
             EXPECT_TRUE(l.DBText2->text().isEmpty());
         }},
        {"direct application: any group type passes the typed check", "UPDATE korva_mat.material SET codigo_grupo = 2",
         [&](test::ScriptedDialogs&, Linha& l) {
             // Group 2 allows all consumption accounts. Commitment 96403 belongs to a commitment
             // group of type P, unlike the others, and is still accepted when typed.
             digita(l.DBEdit2, u"96403"_s);
             EXPECT_EQ(l.DBText2->text(), u"BENFEITORIAS"_s);
         }},
        {"commitments: one outside the user's cost objects is refused",
         "UPDATE korva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_nota_entrada = 96401",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // Only commitment 96401 is tied to a cost object in company 301, and the user has
             // that object. The first code therefore raises the message and the second is taken
             // without one, which also shows that a refusal does not block the field.
             d.expectMessage(kEmpenhoC);
             digita(l.DBEdit2, u"96402"_s);
             digita(l.DBEdit2, u"96401"_s);
             EXPECT_EQ(l.DBText2->text(), u"MANUTENÇÃO DE MÁQUINAS"_s);
         }},
        {"unified chart: the parent's account passes, its other branch's does not",
         "UPDATE korva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_nota_entrada = 96401;"
         "UPDATE korva.config_korva SET plano_contas_unificado = 1",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // Account 96404 belongs to 302, the parent of the invoice's company 301. Account
             // 96405 belongs to 303, another branch of that parent, and is refused although it is
             // in the same group of companies.
             digita(l.DBEdit2, u"96404"_s);
             EXPECT_EQ(l.DBText2->text(), u"CONTA DA MATRIZ"_s);
             EXPECT_FALSE(l.DBEdit1->isReadOnly()); // cost centres, no listed object
             d.expectMessage(kContaB);
             digita(l.DBEdit2, u"96405"_s);
         }},
        {"unified chart: an account with one cost object fills and locks it; none clears it",
         "UPDATE korva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_nota_entrada = 96401;"
         "UPDATE korva.config_korva SET plano_contas_unificado = 1",
         [&](test::ScriptedDialogs&, Linha& l) {
             // Account 96406 uses cost centres and lists a single object, 96402, so there is
             // nothing to choose: the screen fills it and locks the field. Account 96401 uses no
             // cost centres, so the object filled before must go and the field stays locked.
             digita(l.DBEdit2, u"96406"_s);
             EXPECT_EQ(l.DBText1->text(), u"FROTA"_s);
             EXPECT_TRUE(l.DBEdit1->isReadOnly());
             digita(l.DBEdit2, u"96401"_s);
             EXPECT_TRUE(l.DBEdit1->text().isEmpty());
             EXPECT_TRUE(l.DBEdit1->isReadOnly());
         }},
        {"unified chart, related invoices: only the accounts of their distributions",
         "UPDATE korva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_nota_entrada = 96401;"
         "UPDATE korva.config_korva SET plano_contas_unificado = 1;"
         "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, valor_total, especie, serie)"
         " VALUES (96402, 96402, 301, 'F', 'M', DATE '2026-12-01', DATE '2026-12-01', 96401, 1, 3001, 10, 'NFE', '1');"
         "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
         " codigo_conta_contabil, valor) VALUES (96401, 96402, 96404, 96404, 10);"
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
         " nota_entrada_relacionada, tipo) VALUES (96401, 96401, 96402, 'E')",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // The document row ties this invoice to 96402, whose distribution holds only
             // commitment 96404. That one passes, while 96401, accepted in the other unified-chart
             // case above, is refused here.
             digita(l.DBEdit2, u"96404"_s);
             EXPECT_EQ(l.DBText2->text(), u"CONTA DA MATRIZ"_s);
             d.expectMessage(kContaB);
             digita(l.DBEdit2, u"96401"_s);
         }},
        {"unified chart, other documents: only the stock-expense account of the material's group",
         "UPDATE korva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_nota_entrada = 96401;"
         "UPDATE korva.config_korva SET plano_contas_unificado = 1;"
         "INSERT INTO korva_mat.grupo_conta_contabil VALUES (96401, 1, 301, 96401);"
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo)"
         " VALUES (96401, 96401, 'I')",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // The document has no related invoice, so the account comes from the row stored for
             // family 96401, group 1 and company 301, which names 96401. Account 96404 of the
             // parent, accepted without documents, is now refused.
             d.expectMessage(kContaB);
             digita(l.DBEdit2, u"96404"_s);
             digita(l.DBEdit2, u"96401"_s);
             EXPECT_EQ(l.DBText2->text(), u"MANUTENÇÃO DE MÁQUINAS"_s);
         }},
        {"an asset asked and not given refuses the line",
         "UPDATE korva_mat.categoria_nota_entrada SET informar_equipamento_item = 1",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // A valid commitment is given first, so the missing asset is the one thing left to
             // stop the save. The screen must then still be open, with the line unsaved.
             digita(l.DBEdit2, u"96401"_s);
             d.expectMessage(u"É obrigatório a escolha um patrimônio.!"_s);
             l.B_Grava->click();
             EXPECT_TRUE(l.isVisible());
         }},
        {"no asset asked: no asset row", "",
         [&](test::ScriptedDialogs&, Linha& l) {
             EXPECT_TRUE(l.DBEdit4->isHidden());
             // The layout closes up when the asset row is hidden: the group box is 80 high here
             // and 110 in the next case, where the row is shown.
             EXPECT_EQ(l.DBEdit1->y(), 50);
             EXPECT_EQ(l.GroupBox1->height(), 80);
         }},
        {"an asset without cost object empties it, which its check refuses",
         "UPDATE korva_mat.categoria_nota_entrada SET informar_equipamento_item = 1",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // The asset brings its cost object along. This truck has none, so the field becomes
             // 0, and the object's check refuses that with its message. The asset itself stays
             // chosen, as its description shows. The message is queued after the commitment,
             // because typing the asset raises it.
             EXPECT_FALSE(l.DBEdit4->isHidden());
             EXPECT_EQ(l.GroupBox1->height(), 110);
             digita(l.DBEdit2, u"96401"_s);
             d.expectMessage(kObjeto);
             digita(l.DBEdit4, u"96401"_s);
             EXPECT_EQ(l.DBText5->text(), u"CAMINHÃO BAÚ"_s);
             EXPECT_EQ(l.DBEdit1->text(), u"0"_s);
         }},
        {"a maintenance order of the invoice's purchases comes on a new line; an unknown one is cleared",
         "UPDATE korva_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'M';"
         // The order's purchase request was made for the maintenance order.
         "INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 96401)"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo,"
         " sequencial_ordem_servico) VALUES (96401, 2026, 96401, 96401) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo)"
         " VALUES (2026, 96401, 2026, 96401) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " ano_ordem_compra, numero_ordem_compra) VALUES (96401, 96401, 2026, 96401)",
         [&](test::ScriptedDialogs&, Linha& l) {
             // The order number is reached step by step: invoice, delivered purchase order
             // 2026/96401, its process, the purchase request, maintenance order 96401. The
             // quantity of 10,00 equals the item's quantity. An unknown order is cleared together
             // with its description, and no message is expected.
             EXPECT_FALSE(l.grpManutencaoIndustrial->isHidden());
             EXPECT_EQ(l.DBEditNROS->text(), u"96401"_s);
             EXPECT_EQ(l.DBTextDescOS->text(), u"TROCA DE ROLAMENTO"_s);
             EXPECT_EQ(l.DBEditQTOS->text(), u"10,00"_s);
             digita(l.DBEditNROS, u"96499"_s);
             EXPECT_TRUE(l.DBEditNROS->text().isEmpty());
             EXPECT_TRUE(l.DBTextDescOS->text().isEmpty());
         }},
        {"a closed fleet order is refused, an open one taken",
         "UPDATE korva_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'F',"
         " informar_equipamento_item = 1",
         [&](test::ScriptedDialogs& d, Linha& l) {
             // Type F shows the fleet group and hides the industrial one. The asset is typed
             // before the order because both orders belong to its equipment, 96402. Order 96402
             // has a closing date and is refused and cleared; 96403 has none, is taken, and shows
             // its opening date.
             EXPECT_FALSE(l.gpOrdemServicoFrotas->isHidden());
             EXPECT_TRUE(l.grpManutencaoIndustrial->isHidden());
             digita(l.DBEdit2, u"96401"_s);
             digita(l.DBEdit4, u"96402"_s);
             EXPECT_EQ(l.DBText1->text(), u"OFICINA"_s); // the asset's cost object
             d.expectMessage(u"ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."_s);
             digita(l.DBEdit6, u"96402"_s);
             EXPECT_TRUE(l.DBEdit6->text().isEmpty());
             digita(l.DBEdit6, u"96403"_s);
             EXPECT_EQ(l.DBText6->text(), u"02/12/2026"_s);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        // limpa() leaves this table alone. Left behind, the delivered purchase order would bring
        // its maintenance order into later cases, and a repeated run would insert the same key
        // again.
        exec(u"DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 96401"_s);
        nota(100);
        // Tests the first character, so that an empty string sends no statement at all.
        if (*c.sql)
            exec(QString::fromUtf8(c.sql));
        test::ScriptedDialogs dialogs;
        abreItem(dialogs, [&](Tela& t) {
            naLinha(dialogs, t.b_add_obj_custo_empenho, [&](Linha& l) { c.age(dialogs, l); });
        });
        dialogs.verify();
        // No case saves a line: most never click B_Grava, and the one that does is refused for its
        // missing asset.
        EXPECT_EQ(linhas(), QString());
    }
}

// With lines the material is locked; deleting the last frees it.
TEST_F(DistribuicaoItemEntradaTest, TheMaterialIsLockedWhileTheItemHasLines)
{
    nota(100);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        EXPECT_TRUE(t.DBEdit1->isEnabled());
        // The line is saved by its own screen while the item screen stays open, so the item screen
        // must lock the material and refresh its total at once, without being reopened.
        naLinha(dialogs, t.b_add_obj_custo_empenho, [&](Linha& l) {
            digita(l.DBEdit3, u"70"_s);
            digita(l.DBEdit2, u"96401"_s);
            l.B_Grava->click();
        });
        EXPECT_FALSE(t.DBEdit1->isEnabled());
        EXPECT_EQ(t.lblTotalDistribuicao->text(), u"70,00"_s);
        // Changing the line's value from the grid's double click.
        naLinha(dialogs, t.b_modify_obj_custo_empenho, [&](Linha& l) {
            // With 70 stored only 30 is left, yet 80 is accepted: when a line is changed, its own
            // old value must not count against the balance, so the limit is 100 and not 30.
            EXPECT_EQ(l.DBEdit3->text(), u"70"_s);
            digita(l.DBEdit3, u"80"_s);
            l.B_Grava->click();
        });
        EXPECT_EQ(linhas(), u"96401:80.00"_s);
        // ui::Yes is the answer given to the question. After the deletion the item has no lines,
        // so the material can be changed again.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_exc_obj_custo_empenho));
        EXPECT_TRUE(t.DBEdit1->isEnabled());
    });
    dialogs.verify();
    EXPECT_EQ(linhas(), QString());
}

// The other workstation's line, not yet committed, holds the item: this one
// waits for it and is then refused, so the lines stay within the item.
TEST_F(DistribuicaoItemEntradaTest, TwoWorkstationsAddingToOneItemCannotOverDistributeIt)
{
    nota(100);
    // A second session that plays the other workstation. Its line stays invisible to the screen
    // until it commits, so the screen still takes the whole 100 as free.
    test::ConnPtr outra = database().connect2();
    // Runs one statement and frees its result whatever the outcome. An INSERT reports COMMAND_OK
    // and a SELECT TUPLES_OK, so both count as success. A libpq connection must not be used by two
    // threads at once; here the main thread uses it before the helper starts, and then only the
    // helper does.
    auto roda = [&outra](const char* sql) {
        PGresult* r = PQexec(outra.get(), sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    };
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        naLinha(dialogs, t.b_add_obj_custo_empenho, [&](Linha& l) {
            digita(l.DBEdit3, u"60"_s);
            digita(l.DBEdit2, u"96401"_s);
            // The other's line of 60, as its own screen saves it: inserted, the item held.
            ASSERT_TRUE(roda("BEGIN"));
            ASSERT_TRUE(roda("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                             " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, valor)"
                             " VALUES (nextval('korva_mat.sq_objeto_custo_item_entrada'), 96401, 96401, 96401, 96401, 60)"));
            // Runs the distribution check inside the open transaction, so what it locks stays
            // locked until the COMMIT. This is what the save below has to wait for.
            ASSERT_TRUE(roda("SELECT korva_mat.pkg_item_entrada__confere_distribuicao(96401, 96401, 96401)"));
            // Set by the helper thread and read by the test after join(); it tells whether a
            // waiting session was really seen.
            std::atomic<bool> esperou = false;
            // A second thread is needed because the click below blocks this one inside the
            // database. Only the COMMIT sent from here can release it; sent after the click, it
            // would never be reached.
            std::thread outroUsuario([&] {
                // Looks through a connection of its own, so that the other workstation's open
                // transaction is left untouched while polling.
                test::ConnPtr olha = database().connect();
                // Up to 3000 looks with pauses of 10 ms, so about 30 seconds at least. If no wait
                // shows up, the thread commits anyway and the test fails on esperou instead of
                // hanging.
                for (int i = 0; i < 3000 && !esperou; ++i) {
                    PGresult* r = PQexec(olha.get(), "SELECT count(*) FROM pg_locks WHERE NOT granted");
                    // The value is read only if the query succeeded, thanks to the short circuit.
                    // pg_locks covers the whole server, so any session waiting for a lock counts,
                    // not just the one saving here.
                    esperou = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) > 0;
                    PQclear(r);
                    if (!esperou)
                        QThread::msleep(10);
                }
                roda("COMMIT");
            });
            l.B_Grava->click();
            // Joined before esperou is checked, so the thread has finished and no longer uses the
            // locals it captured by reference.
            outroUsuario.join();
            EXPECT_TRUE(esperou);
            // After the COMMIT the two lines would make 60 + 60 = 120 on an item of 100. The
            // refusal comes from the save, not from the screen's earlier balance, so it is found
            // among the collected errors.
            EXPECT_EQ(m_erros.join(u'|'), kMaiorQueSaldo);
            m_erros.clear();
            EXPECT_TRUE(l.isVisible()); // the line stays on screen, unsaved
        });
    });
    dialogs.verify();
    // An empty text also splits into one piece, so this alone does not prove that a line exists.
    // The sum of 60.00 below does, and shows that it is one line of 60.
    EXPECT_EQ(linhas().split(u' ').size(), 1);
    EXPECT_EQ(scalar(u"SELECT sum(valor) FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 96401"_s),
              u"60.00"_s);
}

// The supplier's open expenses of the company are listed once; a typed
// value goes to the line; deleting the line frees its expense.
TEST_F(DistribuicaoItemEntradaTest, TripExpensesBecomeLinesOnce)
{
    nota(100);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        // Nothing selected: nothing written.
        naTelaDeDespesas(dialogs, t, [&](Despesas& e) {
            EXPECT_EQ(e.windowTitle(), u"Distribuição Financiera de Despesa"_s);
            EXPECT_FALSE(e.B_Novo->isVisible());
            // Expense 96403 is missing because its account belongs to company 302.
            EXPECT_EQ(viagens(e), (QStringList{u"96401"_s, u"96402"_s}));
            EXPECT_EQ(e.ComboCampo->currentText(), u"Cód. Veiculo"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnGravar));
        });
        EXPECT_EQ(linhas(), QString());
        naTelaDeDespesas(dialogs, t, [&](Despesas& e) {
            // A number column searched for letters.
            e.ComboCampo->setCurrentText(u"Valor Despesa"_s);
            e.edPesquisa->setText(u"abc"_s);
            dialogs.expectMessage(u"Valor Inválido!"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnLocalizar));
            // A refused search leaves the list as it was.
            EXPECT_EQ(viagens(e).size(), 2);
            // Lower-case text finds the upper-case description; the inversion changes only the rows shown.
            e.ComboCampo->setCurrentText(u"Descrição Veiculo"_s);
            e.ComboBox2->setCurrentText(u"Contendo"_s);
            e.edPesquisa->setText(u"baú"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnLocalizar));
            EXPECT_EQ(viagens(e), QStringList{u"96401"_s});
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnInverterTodosImportar));
            // Only trip 96401 is listed at this point, so the inversion must mark it and leave the
            // hidden 96402 alone.
            EXPECT_EQ(e.Q_ViagemDespesa->fieldByName(u"SELECIONADO"_s).asInteger(), 1);
            e.edPesquisa->clear();
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnLocalizar));
            EXPECT_EQ(viagens(e).size(), 2);
            marca(e, 96401);
            // The rectangle is in viewport coordinates, so the click goes to the grid's viewport
            // and not to the grid. Column 8 is where the value is typed; the row again is recNo()
            // less 1.
            const QRect celula = e.grdClientes->visualRect(e.grdClientes->model()->index(e.Q_ViagemDespesa->recNo() - 1, 8));
            test::UiDriver::clickAt(e.grdClientes->viewport(), celula.center());
            test::UiDriver::type(u"80"_s);
            test::UiDriver::press(Qt::Key_Return);
            // The label has text before the amount, so only its end is compared. With the 30 of
            // expense 96402 included, the total would be 110,00.
            EXPECT_TRUE(e.lblTotal->text().endsWith(u"80,00"_s)) << e.lblTotal->text().toStdString();
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnGravar));
        });
        // The line takes the typed 80, not the 50 stored in the expense.
        EXPECT_EQ(linhas(), u"96401:80.00"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 96401"
                         " AND id_objeto_custo_item_entrada IS NOT NULL"_s),
                  u"1"_s);
        // A linked expense is not offered again; the line from it is locked but for its service orders.
        naTelaDeDespesas(dialogs, t, [&](Despesas& e) {
            EXPECT_EQ(viagens(e), QStringList{u"96402"_s});
            EXPECT_TRUE(test::UiDriver::pressButton(e.B_Sair));
        });
        // Value and commitment come from the expense, so the line screen opens with both disabled,
        // along with the button that looks up the commitment.
        naLinha(dialogs, t.b_modify_obj_custo_empenho, [&](Linha& l) {
            EXPECT_FALSE(l.DBEdit3->isEnabled());
            EXPECT_FALSE(l.DBEdit2->isEnabled());
            EXPECT_FALSE(l.b_empenho->isEnabled());
        });
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_exc_obj_custo_empenho));
        naTelaDeDespesas(dialogs, t, [&](Despesas& e) {
            // Trip 96401 is listed again, so deleting the line also removed the link from its
            // expense.
            EXPECT_EQ(viagens(e), (QStringList{u"96401"_s, u"96402"_s}));
            EXPECT_TRUE(test::UiDriver::pressButton(e.B_Sair));
        });
    });
    dialogs.verify();
    EXPECT_EQ(linhas(), QString());
}

// Two workstations save the same expense: the second save is refused and
// rolled back whole.
TEST_F(DistribuicaoItemEntradaTest, TwoWorkstationsSavingOneTripExpenseMakeOneLine)
{
    nota(100);
    test::ConnPtr outra = database().connect2();
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        naTelaDeDespesas(dialogs, t, [&](Despesas& e) {
            // Both expenses are marked while still free. The other session links 96402 only after
            // this, so the list on screen is out of date when it is saved.
            EXPECT_TRUE(test::UiDriver::pressButton(e.btnMarcarTodosImportar));
            // The other workstation took the second meanwhile.
            PGresult* r = PQexec(outra.get(), "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                                              " sequencial_nota_entrada, codigo_material, codigo_almoxarifado,"
                                              " codigo_empenho, valor) VALUES (96499, 96401, 96401, 96401, 96401, 30);"
                                              "UPDATE korva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = 96499"
                                              " WHERE id_cte_viagem_despesa = 96402");
            // Both statements go in one PQexec call, which runs them as a single transaction and
            // returns the last result. COMMAND_OK therefore means that the line and the link are
            // both committed before the save.
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outra.get());
            PQclear(r);
            test::UiDriver::pressButton(e.btnGravar);
            // The first 96402 is the expense and the second its trip; the seed gives them the same
            // number.
            EXPECT_EQ(m_erros.join(u'|'), u"A despesa 96402 da viagem 96402 já foi incluída em outra distribuição financeira."_s);
            m_erros.clear();
        });
    });
    dialogs.verify();
    // The 30.00 is the other workstation's line. This one would have written 50 and 30, and since
    // the 50 is missing too, the refusal of the second expense undid the first.
    EXPECT_EQ(linhas(), u"96401:30.00"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL"_s),
              u"1"_s);
}

// Locations adding up to more than the purchase quantity are told, and kept.
TEST_F(DistribuicaoItemEntradaTest, LocationsOverThePurchaseQuantityAreToldAndKept)
{
    nota(100);
    linhaGravada(96490, 100); // distributed, so that the item saves
    // Set before the invoice is opened, so that the item screen finds the asset control of its
    // category already on.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'"
         " WHERE sequencial_categoria = 96401"_s);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        t.PageControl1->setCurrentWidget(t.TabSheet1);
        t.pcLocalizacao->setCurrentWidget(t.tsObjetoCusto);
        // The page that holds the location tabs is reached through its child and then made current
        // in the outer tab widget, so that the grid is visible and can be clicked.
        QWidget* localizacao = t.pcLocalizacao->parentWidget();
        t.pcPatrimonio->setCurrentWidget(localizacao);
        EXPECT_TRUE(test::UiDriver::pressButton(t.b_AdicionaHistorico));
        db::Query& l = *t.Q_Localizacao_Bem;
        // ASSERT and not EXPECT, because typing into the grid means nothing unless the button has
        // started a new record.
        ASSERT_EQ(l.state(), db::DatasetState::Insert);
        // The row is worked out at each call from the current record, again recNo() less 1, so the
        // helper stays right if the record moves between the two cells.
        auto celula = [&t, &l](int coluna) {
            const QRect r = t.grdLocalizacao->visualRect(t.grdLocalizacao->model()->index(l.recNo() - 1, coluna));
            test::UiDriver::clickAt(t.grdLocalizacao->viewport(), r.center());
        };
        celula(0);
        test::UiDriver::type(u"96401"_s);
        test::UiDriver::press(Qt::Key_Return);
        celula(2);
        test::UiDriver::type(u"20"_s);
        // The item's quantity is 10 and 20 is typed. The message is queued before the Return that
        // ends the cell. It only informs: the 20 is found in the table at the end.
        dialogs.expectMessage(u"A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "_s);
        test::UiDriver::press(Qt::Key_Return);
        // Return may already have posted the record, so it is posted here only if it is still
        // pending.
        if (l.state() != db::DatasetState::Browse)
            l.post();
        EXPECT_EQ(l.fieldByName(u"DESCRICAO"_s).asString(), u"OFICINA"_s);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat(codigo_objeto_custo, ':', quantidade) FROM korva_fis.localizacao_bem"
                     " WHERE sequencial_item_entrada = 9640101"_s),
              u"96401:20.0000"_s);
}

// In the unified chart the table fills the item's lines by its shares.
TEST_F(DistribuicaoItemEntradaTest, TheApportionmentTableFillsTheLines)
{
    // After SetUp(), whose limpa() turns the unified chart off, and before the item screen opens,
    // where the table's panel is shown.
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = 1"_s);
    nota(100);
    test::ScriptedDialogs dialogs;
    abreItem(dialogs, [&](Tela& t) {
        EXPECT_TRUE(t.pnlTabela->isVisible());
        // The description is looked up when the field is left, so the number is typed with the
        // focus in the field and followed by a tab.
        t.Edit2->setFocus();
        test::UiDriver::type(u"96401"_s, t.Edit2);
        test::UiDriver::tab();
        EXPECT_EQ(t.lblTabela->text(), u"OFICINA E FRETES"_s);
        // Emptied, the description stays; applying then only saves the item.
        t.Edit2->clear();
        t.Edit2->setFocus();
        test::UiDriver::tab();
        EXPECT_EQ(t.lblTabela->text(), u"OFICINA E FRETES"_s);
        // With the number empty the button asks nothing, as no message is queued, and writes no
        // lines.
        EXPECT_TRUE(test::UiDriver::pressButton(t.SpeedButton2));
        EXPECT_EQ(linhas(), QString());
        // The number is set without leaving the field, so no new lookup happens; the description
        // in the question is the one kept from before.
        t.Edit2->setText(u"96401"_s);
        dialogs.expectMessage(u"Deseja incluir a Distribuição Financeira com base na Tabela OFICINA E FRETES?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(t.SpeedButton2));
        EXPECT_EQ(t.Q_Objeto_Custo_Empenho->recordCount(), 2);
    });
    dialogs.verify();
    // The shares are applied to the item's 100: 60% gives 60.00 for commitment 96401 and 40% gives
    // 40.00 for 96402, which distributes the item in full.
    EXPECT_EQ(linhas(), u"96401:60.00 96402:40.00"_s);
}

} // namespace
} // namespace korva::item_entrada_distribuicao
