// The collection-instruction screen of many titles on the real database:
// titles gathered by search, the instruction dialog, the species change with
// its account and its fine and interest, one confirmation in one transaction,
// and returns mode with its proposals, its tie to the return and its closing.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Detalhe.h"
#include "framework/C_PesquisaGlobal2.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace instrucao_teste {

// Keys travel as doubles, and this turns them into the whole-number text that SQL, edits and
// comparisons use. The fixed format matters: the default one keeps six significant digits and
// would write 9301000 as 9.301e+06.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company E (a branch of P) with the customer's five open titles I1..I5 of
// bank 1 (origin D, fine 5, interest 1.5 a day), the species: carteira,
// collection of bank 2 (0.033 % a day, fine 2), collection of bank 1; the
// accounts: bank 1 "1111" and bank 2 "2222" twice of E, bank 2 "4444" of P,
// bank 2 "5555" of an unrelated company; the instruction types: +1
// abatement (a number), +2 species change, +3 extension (a date), +4 protest
// (no complement).
class InstrucaoTituloTest : public test::DbTest {
protected:
    // Seeds the master data and the five titles under a fresh key range, so that rows of one test
    // don't collide with those of another. In the first test k is 1: companies 933 to 935, base
    // 9301000, instruction codes from 1010. The steps of 3, 1000 and 10 must stay larger than the
    // offsets the tests add to them.
    void SetUp() override
    {
        DbTest::SetUp();
        // Static because googletest builds a new fixture object for each test, so a member would
        // start again at zero. The derived fixture calls this same function and therefore shares
        // the counter.
        static int k = 0;
        ++k;
        empresa = 930 + k * 3;
        base = 9300000.0 + k * 1000;
        codigo = 1000 + k * 10;
        // Fixes the date the confirmation test expects on its instructions, 16/12/2026. The last
        // argument, false, makes the setting last for the session and not just for the current
        // transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"_s);
        // The configuration row must exist before the UPDATE below, which would otherwise match
        // nothing and report no error.
        if (scalar(u"SELECT count(*) FROM korva.config_korva"_s) == "0"_L1)
            exec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"_s);
        // Clears the two calculation settings, which the fine and interest test overwrites. Index
        // 1 has a fixed key shared by the tests, hence the ON CONFLICT clause.
        exec(u"UPDATE korva.config_korva SET calculo_mora = NULL, calculo_multa = NULL;"
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING"_s);
        const QString e = n(empresa), b = n(base), c = n(codigo);
        // Here %1 is the company, %2 the base key and %3 the instruction code base, filled in one
        // arg call. Offsets tell the rows apart: company +1 is the parent of %1 through the filial
        // row, and company +2 has no tie to either. Accounts +2 and +3 share number, agency and
        // company, so the number 2222 alone can't identify one.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES"
                 " (%1, 'Filial %1', 1), (%1 + 1, 'Matriz %1', 1), (%1 + 2, 'Outra %1', 1);"
                 "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (%1 + 1, %1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (%1);"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao,"
                 " remessa_bancaria) VALUES (%2, 'D%3', 'Duplicata', 1);"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (%2 + 1, 'Banco Um'), (%2 + 2, 'Banco Dois');"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES"
                 " (%2 + 1, %2 + 1, '0001', 'Centro'), (%2 + 2, %2 + 2, '0002', 'Norte');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                 " codigo_empresa) VALUES (%2 + 1, %2 + 1, '1111', 'Cobrança Um', %1),"
                 " (%2 + 2, %2 + 2, '2222', 'Cobrança Dois A', %1), (%2 + 3, %2 + 2, '2222', 'Cobrança Dois B', %1),"
                 " (%2 + 4, %2 + 2, '4444', 'Cobrança da Matriz', %1 + 1), (%2 + 5, %2 + 2, '5555', 'Alheia', %1 + 2);"
                 "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                 " percentual_mora_diaria, multa, cobranca_eletronica) VALUES"
                 " (%2 + 1, 'Carteira', 'CA', NULL, NULL, NULL, 0), (%2 + 2, 'Cobrança Dois', 'CO', %2 + 2, 0.033, 2, 1),"
                 " (%2 + 3, 'Cobrança Um', 'CO', %2 + 1, 0.05, 1, 0);"
                 "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES"
                 " (%2 + 1, 'Frigorífico Cliente %1', '11222333000181');"
                 "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                 " tipo_complemento, complemento, gera_remessa) VALUES"
                 " (%3 + 1, 'Abatimento', 'A', 'N', 1, 1), (%3 + 2, 'Alteração de Espécie', 'I', NULL, 0, 1),"
                 " (%3 + 3, 'Prorrogação', 'V', 'D', 1, 1), (%3 + 4, 'Protesto', 'P', NULL, 0, 0);")
                 .arg(e, b, c));
        // Title i gets the value 100 * i + 900 and falls due on December 10 + i, so I1 is 1000 due
        // on the 11th and I5 is 1400 due on the 15th. The first arg call fills %1 to %3 together;
        // the later ones each fill the lowest placeholder left, so their order must follow %4, %5,
        // %6.
        for (int i = 1; i <= 5; ++i)
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                                " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, codigo_especie,"
                                " numero_titulo, data_emissao, data_vencimento, valor, valor_recebido, codigo_indice,"
                                " id_especie_cobranca, codigo_banco, origem, multa, mora_diaria)"
                                " VALUES (%1 + %4, %2, %2, %1 + 1, %1, 'D%3', 'I%4', '2026-11-01', '2026-12-%5', %6, 0, 1,"
                                " %1 + 3, %1 + 1, 'D', 5, 1.5)")
                     .arg(n(base), n(empresa), n(codigo))
                     .arg(i)
                     .arg(10 + i)
                     .arg(i * 100 + 900));
        // Puts the session into the test's company before a screen is opened.
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(e));
    }

    void TearDown() override
    {
        // The tests own their screens through local unique_ptrs, which are gone by the time
        // TearDown runs. Clearing the global form pointer keeps it from carrying an address into
        // the next test.
        F_Instrucao_Titulo = nullptr;
        DbTest::TearDown();
    }

    // The screen as `korva --tela instrucoes` opens it, on the company's titles
    // ordered by number.
    std::unique_ptr<TF_Instrucao_Titulo> abreTela()
    {
        auto tela = std::make_unique<TF_Instrucao_Titulo>();
        tela->show();
        // Showing the screen must already have filled both combos with their defaults and left
        // confirmation disabled, since nothing is listed yet.
        EXPECT_EQ(tela->ComboBox1->currentText(), u"Favorecido"_s);
        EXPECT_EQ(tela->ComboBox2->currentText(), u"Contendo"_s);
        EXPECT_FALSE(tela->b_confirmar->isEnabled());
        // The company is chosen before the search so that the result is limited to the titles
        // seeded for this test.
        tela->DBLookupComboBox1->setKeyValue(empresa);
        // "Contendo" with an empty value excludes no title, which is how the five seeded ones are
        // gathered.
        pesquisa(*tela, u"Favorecido"_s, u"Contendo"_s, {});
        // Sorting by number gives the order 1 to 5 that later list comparisons and the order of
        // the inserted instructions depend on.
        ordena(*tela, u"Numero"_s);
        return tela;
    }

    // Fills in the column, operator and value, then presses a search button. Without a button it
    // uses B_Pesquisa, which replaces the title list; the gathering test passes SpeedButton2,
    // which adds to it.
    void pesquisa(TF_Instrucao_Titulo& t, const QString& coluna, const QString& operador, const QString& valor,
                  ui::SpeedButton* botao = nullptr)
    {
        t.ComboBox1->setCurrentText(coluna);
        t.ComboBox2->setCurrentText(operador);
        t.Word_Search->setText(valor);
        botao = botao ? botao : t.B_Pesquisa;
        // A fatal assertion leaves only this helper, and the calling test goes on. The same holds
        // for the other void helpers here.
        ASSERT_TRUE(botao->isVisible() && botao->isEnabled());
        botao->click();
    }

    // Sorts as a user would, by clicking a column title. The column is found by its field name, so
    // the test doesn't depend on column positions; an unknown name is recorded as a failure
    // instead of leaving the list silently unsorted.
    void ordena(TF_Instrucao_Titulo& t, const QString& campo)
    {
        for (int c = 0; c < t.DBGrid1->columnCount(); ++c)
            if (t.DBGrid1->columnFieldName(c) == campo) {
                t.DBGrid1->onTitleClick(c);
                return;
            }
        ADD_FAILURE() << "no column " << campo.toStdString();
    }

    // Enters the instruction type as an offset from the test's code base, so 2 in the first test
    // becomes 1012. Setting the text moves no focus, so the exit handler is called by hand; it is
    // what looks up the description and enables or clears the species fields.
    void instrucao(TF_Instrucao_Titulo& t, int tipo)
    {
        t.Edit_Instrucao->setText(n(codigo + tipo));
        t.Edit_InstrucaoExit(t.Edit_Instrucao);
    }

    // The species, local company and account of a species change.
    void especie(TF_Instrucao_Titulo& t, int especie, const QString& local, const QString& conta)
    {
        // The order of steps matters: the type enables the species edit, and leaving the species
        // decides whether the account panel shows. With an empty local company the helper stops
        // after the species, so that the caller can fill in or check the account fields itself.
        instrucao(t, 2);
        ASSERT_TRUE(t.Edit_Especie->isEnabled());
        t.Edit_Especie->setText(n(base + especie));
        t.Edit_EspecieExit(t.Edit_Especie);
        if (local.isEmpty())
            return;
        ASSERT_TRUE(t.Panel_Conta->isVisible());
        t.EdtEmpresaLocal->setText(local);
        t.EdtEmpresaLocalExit(t.EdtEmpresaLocal);
        // The account has no exit step here. Its number is resolved when the title is added, which
        // is where the tests expect the account messages and the account search.
        t.EdtContaCorrente->setText(conta);
    }

    void marca(TF_Instrucao_Titulo& t, const QList<int>& titulos)
    {
        // Selecting acts on the grid's current row, so the dataset must be moved to the title
        // first. The marks add up from one pass to the next.
        for (int i : titulos) {
            ASSERT_TRUE(t.Q_Titulo->locate(u"Chave"_s, base + i)) << i;
            t.DBGrid1->setCurrentRowSelected(true);
        }
    }

    // The dialog answered OK with a complement and an observation, or cancelled.
    static void detalhe(test::ScriptedDialogs& d, const QString& complemento, const QString& observacao, bool ok = true)
    {
        // Queues the answer before the click that opens the dialog. The lambda captures by value
        // because it runs after this helper has returned, when its parameters no longer exist.
        d.expectModalDriven([=](QWidget* w) {
            auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
            ASSERT_TRUE(f);
            // The date in the dialog is locked against editing; the confirmation test reads the
            // server date back from the stored rows.
            EXPECT_FALSE(f->AdrockDBDateTimeEdit1->isEnabled());
            if (!ok) {
                f->B_Cancela->click();
                return;
            }
            f->DBEdit1->setText(complemento);
            f->DBMemo1->setPlainText(observacao);
            ASSERT_TRUE(f->B_OK->isEnabled());
            f->B_OK->click();
        });
    }

    // Lists a key column as offsets from base, in the dataset's present order: key 9301004 with
    // base 9301000 gives "4". The walk leaves the dataset at its end, so a test that needs a
    // current title must call locate afterwards.
    QStringList chavesLista(db::Dataset& q, const QString& campo)
    {
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << n(q.fieldByName(campo).asFloat() - base);
        return l;
    }

    // Returns the stored instructions of this test's titles as one string, rows joined by
    // semicolons in the order of their sequence numbers and fields joined by bars, such as
    // 1|1|16/12/2026|true|15|Acordo comercial|-. With no rows the aggregate is null, which the
    // rollback test compares with an empty string.
    QString instrucoes()
    {
        // concat_ws skips null arguments, so a null complement or observation would shorten the
        // row and shift the fields after it. The account is replaced by a dash when null to keep
        // its place.
        return scalar(QStringLiteral(
                          "SELECT string_agg(concat_ws('|', i.sequencial_titulo_receber - %1,"
                          " i.codigo_instrucao_cobranca - %2, to_char(i.data, 'DD/MM/YYYY'),"
                          " (i.usuario = korva.uid())::text, i.complemento, i.observacao,"
                          " coalesce((i.seq_conta_corrente - %1)::text, '-')), ';' ORDER BY i.sequencial_instrucao_receber)"
                          "  FROM korva_fin.instrucao_titulo i"
                          " WHERE i.sequencial_titulo_receber BETWEEN %1 AND %1 + 99")
                          .arg(n(base), n(codigo)));
    }

    // The starting points of this test's keys: companies, most other rows, and instruction codes.
    // Whole numbers of this size are exact in a double, so subtracting a starting point yields an
    // exact offset.
    double empresa = 0, base = 0, codigo = 0;
};

// Follows the main path from search through dialog and confirmation to the stored rows: one dialog
// answer serves the whole selection, and the screen is then ready for the next batch.
TEST_F(InstrucaoTituloTest, FiveSelectedTitlesGetOneInstructionEachInListOrderInOneConfirmation)
{
    auto tela = abreTela();
    ASSERT_EQ(chavesLista(*tela->Q_Titulo, u"Chave"_s), (QStringList{"1", "2", "3", "4", "5"}));
    instrucao(*tela, 1);
    EXPECT_EQ(tela->Lb_Instrucao->text(), u"Abatimento"_s);
    // Type 1 changes no species, so the species edit stays disabled.
    EXPECT_FALSE(tela->Edit_Especie->isEnabled());
    // The titles are marked out of order on purpose. The instruction list must follow the order of
    // the grid, 1 to 5, and not the order of marking.
    marca(*tela, {4, 2, 5, 1, 3});
    {
        test::ScriptedDialogs d;
        detalhe(d, u"15"_s, u"Acordo comercial"_s);
        ASSERT_TRUE(tela->b_adiciona->isEnabled());
        tela->b_adiciona->click();
        d.verify();
    }
    EXPECT_EQ(chavesLista(*tela->Q_Instrucao, u"SEQUENCIAL_TITULO_RECEBER"_s), (QStringList{"1", "2", "3", "4", "5"}));
    // The total adds the values of the titles, 1000 + 1100 + 1200 + 1300 + 1400, and not the
    // complement of 15 entered for them.
    EXPECT_EQ(tela->Lb_Total->text(), u"6000.00"_s);
    EXPECT_EQ(tela->Q_Titulo->recordCount(), 0) << "the listed titles leave the title list";
    ASSERT_TRUE(tela->b_confirmar->isEnabled());
    {
        // The message is queued before the click because the box appears while the click is still
        // being handled.
        test::ScriptedDialogs d;
        d.expectMessage(u"Operação confirmada !"_s, ui::Ok, ui::MsgType::Information);
        tela->b_confirmar->click();
        d.verify();
    }
    QStringList esperado;
    // One row per title, in list order, with the same complement and observation. The dash stands
    // for no account, since an abatement carries none.
    for (int i = 1; i <= 5; ++i)
        esperado << u"%1|1|16/12/2026|true|15|Acordo comercial|-"_s.arg(i);
    EXPECT_EQ(instrucoes(), esperado.join(u';'));
    // A confirmation empties the list and also clears the instruction code. Returns mode differs
    // in this: there the code stays.
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
    EXPECT_EQ(tela->Lb_Total->text(), u"0.00"_s);
    EXPECT_FALSE(tela->b_confirmar->isEnabled());
    EXPECT_FALSE(tela->b_remove->isEnabled());
    EXPECT_TRUE(tela->Edit_Instrucao->text().isEmpty());
}

// One title at a time: a cancelled dialog adds nothing, a row leaves the
// title list and comes back when removed; the dialog's checks keep it open.
TEST_F(InstrucaoTituloTest, OneTitleAtATimeLeavesTheListAndComesBackWhenRemoved)
{
    auto tela = abreTela();
    instrucao(*tela, 1);
    ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 2));
    {
        test::ScriptedDialogs d;
        // The last argument makes the helper press Cancel, so the two empty texts are not used.
        detalhe(d, {}, {}, false);
        tela->b_adiciona->click();
        d.verify();
    }
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
    EXPECT_EQ(tela->Q_Titulo->recordCount(), 5);
    EXPECT_FALSE(tela->b_remove->isEnabled());
    {
        test::ScriptedDialogs d;
        // Capturing by reference works here because the dialog runs inside the click below, while
        // d is still in scope.
        d.expectModalDriven([&](QWidget* w) {
            auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
            ASSERT_TRUE(f);
            f->DBEdit1->setText(u"-3"_s);
            test::ScriptedDialogs* self = &d;
            // The error box opens from within the OK click, on top of the dialog that is still
            // being driven, so it has to be queued from inside this callback just before that
            // click.
            self->expectMessage(u"Não são permitidos valores negativos!"_s, ui::Ok, ui::MsgType::Error);
            f->B_OK->click();
            EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
            // The second attempt succeeds in the same dialog. The decimal comma is kept as typed,
            // as the check of COMPLEMENTO shows.
            f->DBEdit1->setText(u"7,5"_s);
            f->B_OK->click();
        });
        tela->b_adiciona->click();
        d.verify();
    }
    ASSERT_EQ(tela->Q_Instrucao->recordCount(), 1);
    EXPECT_EQ(tela->Q_Instrucao->fieldByName(u"COMPLEMENTO"_s).asString(), u"7,5"_s);
    // Nothing was marked this time, so the current title is the one added, and it has left the
    // title list. The total is its value, 1100.
    EXPECT_FALSE(tela->Q_Titulo->locate(u"Chave"_s, base + 2));
    EXPECT_EQ(tela->Lb_Total->text(), u"1100.00"_s);
    ASSERT_TRUE(tela->b_remove->isEnabled());
    // Removing undoes the addition in full: the title can be found again, the total returns to
    // zero and confirmation is disabled.
    tela->b_remove->click();
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
    EXPECT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 2));
    EXPECT_EQ(tela->Lb_Total->text(), u"0.00"_s);
    EXPECT_FALSE(tela->b_confirmar->isEnabled());

    // A date complement must be a date.
    instrucao(*tela, 3);
    test::ScriptedDialogs d;
    d.expectModalDriven([&](QWidget* w) {
        auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
        ASSERT_TRUE(f);
        // The text has the form of a date but names a day that doesn't exist, so a check of the
        // format alone would let it through.
        f->DBEdit1->setText(u"31/02/2027"_s);
        d.expectMessage(u"Data inválida. Por favor, verifique!"_s, ui::Ok, ui::MsgType::Error);
        f->B_OK->click();
        EXPECT_TRUE(f->isVisible());
        f->B_Cancela->click();
    });
    tela->b_adiciona->click();
    d.verify();
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
}

// The grids' keys: Insert adds the current title, Ctrl+Delete removes the row.
TEST_F(InstrucaoTituloTest, TheGridsKeysAddAndRemove)
{
    auto tela = abreTela();
    instrucao(*tela, 4);
    // The key presses go to focused widgets, so the window is made active before a grid takes the
    // focus.
    test::UiDriver::activate(tela.get());
    ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 3));
    {
        test::ScriptedDialogs d;
        d.expectModalDriven([](QWidget* w) {
            auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
            ASSERT_TRUE(f);
            f->DBMemo1->setPlainText(u"Pelo teclado"_s);
            // Insert is pressed inside the memo, where it must act as OK and not be taken by the
            // text editor.
            test::UiDriver::press(Qt::Key_Insert, f->DBMemo1);
            EXPECT_FALSE(f->isVisible()) << "Insert presses OK";
        });
        tela->DBGrid1->setFocus();
        test::UiDriver::press(Qt::Key_Insert, tela->DBGrid1);
        d.verify();
    }
    ASSERT_EQ(chavesLista(*tela->Q_Instrucao, u"SEQUENCIAL_TITULO_RECEBER"_s), QStringList{u"3"_s});
    tela->DBGrid2->setFocus();
    // Delete is sent with Ctrl while the instruction grid has the focus; the title must then be
    // back in the title list.
    test::UiDriver::press(Qt::Key_Delete, tela->DBGrid2, Qt::ControlModifier);
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
    EXPECT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 3));
}

// The species and account fields by instruction type and species, as a table.
TEST_F(InstrucaoTituloTest, TheSpeciesChangeNeedsAnAccountOfItsBankInTheLocalCompanyOrItsParent)
{
    auto tela = abreTela();
    const QString e = n(empresa);
    // One row per combination of species, local company and account number. An empty mensagens
    // means that the title is added without a message, and chaveConta is then the expected account
    // offset, or a dash for none.
    struct Caso {
        const char* nome;
        int especie;
        QString local, conta;
        QStringList mensagens;
        bool adiciona;
        QString chaveConta; // the row's account, base-relative
    } casos[] = {
        {"the parent's account", 2, e, u"4444"_s, {}, true, u"4"_s},
        {"an unrelated company's account", 2, e, u"5555"_s,
         {u"Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"_s}, false, {}},
        {"no account", 2, e, {},
         {u"Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."_s},
         false, {}},
        {"no local company", 2, {}, {}, {u"Informe a Empresa Local!"_s}, false, {}},
        {"a bank of its own company", 3, e, u"1111"_s, {}, true, u"1"_s},
        {"a species without an account", 1, {}, {}, {}, true, u"-"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Sets just the type and species. The local company and account are filled in below,
        // because some rows leave one or both of them empty.
        especie(*tela, c.especie, {}, {});
        // Species 1 has no bank, so it needs no account and its panel stays hidden.
        EXPECT_EQ(tela->Panel_Conta->isVisible(), c.especie != 1);
        if (tela->Panel_Conta->isVisible()) {
            tela->EdtEmpresaLocal->setText(c.local);
            // The exit handler is skipped for an empty company, so that the complaint about it
            // comes from the add button, where the row expects it.
            if (!c.local.isEmpty())
                tela->EdtEmpresaLocalExit(tela->EdtEmpresaLocal);
            tela->EdtContaCorrente->setText(c.conta);
        }
        ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 1));
        test::ScriptedDialogs d;
        for (const QString& m : c.mensagens)
            d.expectMessage(m);
        // A species change is added without the instruction dialog, so the script holds nothing
        // but the row's error messages. A dialog opening here would be unexpected.
        tela->b_adiciona->click();
        d.verify();
        ASSERT_EQ(tela->Q_Instrucao->recordCount(), c.adiciona ? 1 : 0);
        if (c.adiciona) {
            db::Dataset& i = *tela->Q_Instrucao;
            EXPECT_EQ(n(i.fieldByName(u"ID_ESPECIE_COBRANCA"_s).asFloat() - base), n(c.especie));
            // The complement of a species change is the key of the new species, and the
            // observation is filled with a dot, since no dialog asks for either.
            EXPECT_EQ(i.fieldByName(u"COMPLEMENTO"_s).asString(), n(base + c.especie));
            EXPECT_EQ(i.fieldByName(u"OBSERVACAO"_s).asString(), u"."_s);
            const db::Field& conta = i.fieldByName(u"SEQUENCIAL_CONTA_CORRENTE"_s);
            EXPECT_EQ(conta.isNull() ? u"-"_s : n(conta.asFloat() - base), c.chaveConta);
            // Puts title 1 back into the title list and empties the instruction list, which the
            // locate and the row count of the next pass rely on.
            tela->b_remove->click();
        }
    }
    // Another type clears and disables the species and the account.
    especie(*tela, 2, e, u"4444"_s);
    instrucao(*tela, 4);
    EXPECT_FALSE(tela->Edit_Especie->isEnabled());
    EXPECT_TRUE(tela->Edit_Especie->text().isEmpty());
    EXPECT_TRUE(tela->EdtContaCorrente->text().isEmpty());
    EXPECT_FALSE(tela->Panel_Conta->isVisible());
    ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 1));
    test::ScriptedDialogs d;
    d.expectModalDriven([](QWidget* w) {
        auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->DBEdit1->isEnabled()) << "a type without complement";
        EXPECT_EQ(f->DBEdit1->text(), u"."_s);
        f->B_OK->click();
    });
    tela->b_adiciona->click();
    d.verify();
    ASSERT_EQ(tela->Q_Instrucao->recordCount(), 1);
    // The species and account entered before the switch must not leak into an instruction of
    // another type.
    EXPECT_TRUE(tela->Q_Instrucao->fieldByName(u"ID_ESPECIE_COBRANCA"_s).isNull());
    EXPECT_TRUE(tela->Q_Instrucao->fieldByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).isNull());
}

// Two accounts carry the number 2222, so the screen can't choose and opens the search. Closing
// that search without a choice must also give up the addition.
TEST_F(InstrucaoTituloTest, AnAccountNumberTwiceOpensTheSearchAndCancellingAddsNothing)
{
    auto tela = abreTela();
    especie(*tela, 2, n(empresa), u"2222"_s);
    ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 1));
    test::ScriptedDialogs d;
    d.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal2*>(w);
        // This callback returns a value, so a fatal assertion, which returns nothing, can't be
        // used; hence the plain check followed by the if.
        EXPECT_TRUE(p);
        if (p) {
            // The three are both 2222 accounts of the company and 4444 of its parent. Account 5555
            // is of the same bank but belongs to the unrelated company.
            EXPECT_EQ(p->Query->recordCount(), 3) << "every account of the bank in the company and its parent";
        }
        return int(QDialog::Rejected);
    });
    tela->b_adiciona->click();
    d.verify();
    EXPECT_TRUE(tela->Q_Instrucao->isEmpty());
}

// The recomputed fine and daily interest after a species change, by settings.
TEST_F(InstrucaoTituloTest, TheSpeciesChangeRecomputesFineAndInterestForAnotherBankOnly)
{
    // Title 1 is worth 1000, and species 2 has a fine of 2 and a daily rate of 0.033. The first
    // row expects the fine as 2 % of the value, 20.00, with the interest left at 0.0330; the
    // second expects the fine as 2.00 and the interest as 0.033 % of the value, 0.3300. Species 3
    // is of bank 1, the bank the titles are seeded with, and leaves 5.00 and 1.5000 in place.
    struct Caso {
        const char* mora;
        const char* multa;
        int especie;
        QString conta;
        const char* esperado; // multa|mora_diaria of title 1 (1000.00)
    } casos[] = {
        {"metodo_c", "METODO_C", 2, u"4444"_s, "20.00|0.0330"},
        {"METODO_A", "METODO_A", 2, u"4444"_s, "2.00|0.3300"},
        {"METODO_C", "METODO_C", 3, u"1111"_s, "5.00|1.5000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // Restores the fine and interest too, because an earlier pass has already overwritten them
        // on the same title.
        exec(u"UPDATE korva.config_korva SET calculo_mora = '%1', calculo_multa = '%2';"
             "UPDATE korva_fin.titulo_receber SET multa = 5, mora_diaria = 1.5 WHERE sequencial_titulo_receber = %3"_s
                 .arg(QString::fromLatin1(c.mora), QString::fromLatin1(c.multa), n(base + 1)));
        // The screen is opened anew in each pass, after the settings have been changed.
        auto tela = abreTela();
        especie(*tela, c.especie, n(empresa), c.conta);
        ASSERT_TRUE(tela->Q_Titulo->locate(u"Chave"_s, base + 1));
        test::ScriptedDialogs d;
        tela->b_adiciona->click();
        d.expectMessage(u"Operação confirmada !"_s);
        tela->b_confirmar->click();
        d.verify();
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', to_char(multa, 'FM990.00'), to_char(mora_diaria, 'FM990.0000'))"
                         " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(n(base + 1))),
                  QString::fromLatin1(c.esperado));
        // Clears the instruction this pass recorded, so that the next one starts with none on
        // title 1.
        exec(u"DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber = %1"_s.arg(n(base + 1)));
    }
}

TEST_F(InstrucaoTituloTest, AFailingSecondInsertRollsBackTheConfirmationAndKeepsTheList)
{
    auto tela = abreTela();
    instrucao(*tela, 4);
    marca(*tela, {1, 2});
    {
        test::ScriptedDialogs d;
        detalhe(d, {}, u"Protestar"_s);
        tela->b_adiciona->click();
        d.verify();
    }
    ASSERT_EQ(tela->Q_Instrucao->recordCount(), 2);
    // The second title goes before the confirmation.
    exec(u"DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(n(base + 2)));
    QString erro;
    // An exception raised in the click goes to the installed handler, so the test puts in one that
    // keeps its text. The earlier handler is restored straight after the click, since this one
    // refers to the local erro.
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
    tela->b_confirmar->click();
    ui::setExceptionHandler(antes);
    EXPECT_TRUE(erro.contains(u"instrucao_titulo"_s)) << erro.toStdString();
    // No row may remain, not even the one for title 1, whose insert came before the failure.
    EXPECT_EQ(instrucoes(), QString());
    // The list and the enabled button let the user try again, and the transaction must not be left
    // open.
    EXPECT_EQ(tela->Q_Instrucao->recordCount(), 2);
    EXPECT_TRUE(tela->b_confirmar->isEnabled());
    EXPECT_FALSE(session().inTransaction());
}

// "Pesquisar e Incluir" gathers titles over searches; the company's cap
// limits the instruction search; a second sort replaces the first.
TEST_F(InstrucaoTituloTest, SearchesGatherTitlesTheCapLimitsTypesAndSortsReplaceEachOther)
{
    auto tela = abreTela();
    instrucao(*tela, 1);
    for (const QString& numero : {u"I2"_s, u"I4"_s}) {
        test::ScriptedDialogs d;
        // This search button also goes on to add an instruction, which opens the dialog.
        // Cancelling it leaves the title found in the title list, so the gathering itself can be
        // checked.
        detalhe(d, {}, {}, false);
        pesquisa(*tela, u"Numero"_s, u"="_s, numero, tela->SpeedButton2);
        d.verify();
    }
    EXPECT_EQ(chavesLista(*tela->Q_Titulo, u"Chave"_s), (QStringList{"2", "4"})) << "the union of both searches";
    // The ordinary search button replaces what was gathered. Values from 1300 upward leave I4 with
    // 1300, the limit itself, and I5 with 1400.
    pesquisa(*tela, u"Valor"_s, u">="_s, u"1300"_s);
    ordena(*tela, u"Vencimento"_s);
    ordena(*tela, u"Valor"_s);
    // The second sort must take the place of the first one's clause; appending another would make
    // the statement invalid.
    EXPECT_EQ(tela->Q_Titulo->sqlText().count(u"ORDER BY \""_s), 1);
    EXPECT_TRUE(tela->Q_Titulo->sqlText().endsWith(u"ORDER BY \"Valor\""_s));
    EXPECT_EQ(chavesLista(*tela->Q_Titulo, u"Chave"_s), (QStringList{"4", "5"}));

    // The cap is written as an SQL expression. "%1 + 3" becomes the code of the extension type, so
    // type 4 lies above it, while NULL means no cap.
    struct Caso {
        const char* limite;
        bool comQuatro;
    } casos[] = {{"%1 + 3", false}, {"NULL", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite);
        const QString limite = QString::fromLatin1(c.limite);
        // arg is applied only when the text has a placeholder, as NULL has none to fill.
        exec(u"UPDATE korva_fin.parametros SET codigo_instrucao_cobranca = %1 WHERE codigo_empresa = %2"_s.arg(
            limite.contains(u'%') ? limite.arg(n(codigo)) : limite, n(empresa)));
        // The parameter was changed while the screen was open, so the screen is hidden and shown
        // again before the search is checked.
        tela->hide();
        tela->show();
        test::ScriptedDialogs d;
        d.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            QStringList nossos;
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) {
                const double v = p->Query->fieldByName(u"Código"_s).asFloat() - codigo;
                // Keeps the codes of this test's range, since the table can also hold instruction
                // types seeded by other tests.
                if (v > 0 && v < 10)
                    nossos << n(v);
            }
            EXPECT_EQ(nossos.contains(u"4"_s), c.comQuatro) << nossos.join(u',').toStdString();
            // The cap is inclusive: type 3 equals it and is still offered.
            EXPECT_TRUE(nossos.contains(u"3"_s));
            // The search returns its current row when accepted, so the position set here is what
            // makes type 3 appear in the edit afterwards.
            EXPECT_TRUE(p->Query->locate(u"Código"_s, codigo + 3));
            return int(QDialog::Accepted);
        });
        tela->b_instrucao->click();
        d.verify();
        EXPECT_EQ(tela->Edit_Instrucao->text(), n(codigo + 3));
        EXPECT_EQ(tela->Lb_Instrucao->text(), u"Prorrogação"_s);
    }
}

// Returns mode: order 1 of the company holds titles R11 (100.00, abatement
// 10.00), R12 (2000.00) and R13 (1000.00); return 1 is being recorded, return
// 2 is an earlier one; the financial parameters name codes +1 to +8.
class InstrucaoDevolucaoTest : public InstrucaoTituloTest {
protected:
    // The base fixture must run first: it sets the key range and inserts the parameters row that
    // the UPDATE below changes. Codes +1 to +4 serve species with electronic collection and +5 to
    // +8 the others, in the order classification, partial, integral, abatement on another sale.
    void SetUp() override
    {
        InstrucaoTituloTest::SetUp();
        const QString b = n(base);
        exec(QStringLiteral(
                 "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido) VALUES (%1, %2, %1);"
                 "INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (%1 + 1, %1),"
                 " (%1 + 2, %1);"
                 "UPDATE korva_fin.parametros SET classificacao_com_envio = %3 + 1, codigo_instrucao_parcial = %3 + 2,"
                 " codigo_instrucao_integral = %3 + 3, devolucao_outra_venda_c_envio = %3 + 4,"
                 " classificacao_sem_envio = %3 + 5, instrucao_parcial_deposito = %3 + 6,"
                 " instrucao_integral_deposito = %3 + 7, devolucao_outra_venda_s_envio = %3 + 8 WHERE codigo_empresa = %2")
                 .arg(b, n(empresa), n(codigo)));
        const struct {
            int k;
            double valor, abatimento;
        } titulos[] = {{11, 100, 10}, {12, 2000, 0}, {13, 1000, 0}};
        // The titles take offsets 11 to 13, clear of the base fixture's 1 to 5, and are of species
        // 2. The relation row ties each of them to the order, and that tie is what brings them
        // into the list in returns mode.
        for (const auto& t : titulos)
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                                " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, codigo_especie,"
                                " numero_titulo, data_emissao, data_vencimento, valor, valor_recebido, abatimento,"
                                " codigo_indice, id_especie_cobranca, codigo_banco, origem)"
                                " VALUES (%1 + %3, %2, %2, %1 + 1, %1, 'DP', 'R%3', '2026-11-01', '2026-12-30', %4, 0, %5,"
                                " 1, %1 + 2, %1 + 2, 'F');"
                                "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
                                " sequencial_titulo_receber, sequencial_pedido) VALUES (%1 + %3, %1 + %3, %1)")
                     .arg(b, n(empresa))
                     .arg(t.k)
                     .arg(t.valor)
                     .arg(t.abatimento));
    }

    // Describes a return of the order without any totals; a test adds those its case needs. Return
    // +1 is the one being recorded, while +2 stands for the earlier one.
    TContextoDevolucao contexto(int tipo, int extensao)
    {
        TContextoDevolucao c;
        c.tipo = tipo;
        c.extensao = extensao;
        c.sequencialPedido = base;
        c.idDevolucaoPedido = base + 1;
        c.codigoInstrucaoIntegral = codigo + 1;
        return c;
    }

    // The screen as the returns process opens it, driven while it is shown.
    void abreDevolucao(const TContextoDevolucao& c, test::ScriptedDialogs& d,
                       const std::function<void(TF_Instrucao_Titulo&)>& drive)
    {
        auto tela = std::make_unique<TF_Instrucao_Titulo>();
        // The script is queued first because AbreDevolucao shows the screen modally and comes back
        // only once it is closed. The drive function therefore runs inside that call, where the
        // caller's locals are still alive.
        d.expectModalDriven([&](QWidget* w) {
            auto* t = qobject_cast<TF_Instrucao_Titulo*>(w);
            ASSERT_TRUE(t);
            EXPECT_TRUE(t->devolucao);
            // In returns mode the titles come from the order, so free searching is switched off.
            EXPECT_FALSE(t->B_Pesquisa->isEnabled());
            drive(*t);
        });
        tela->AbreDevolucao(c, codigo + 1, false);
        // The mode ends with the call, so the same screen object isn't left in returns mode.
        EXPECT_FALSE(tela->devolucao);
    }
};

TEST_F(InstrucaoDevolucaoTest, TheSpeciesProposesTheInstructionOfTheReturnsKindAndExtent)
{
    using C = TContextoDevolucao;
    // A row gives the kind and extent of the return and the species typed, then the expected code
    // offset. Species 2 and 3 differ in electronic collection, so the same partial return yields 2
    // with one and 6 with the other. Weight loss turns a partial return into the classification
    // code, 1.
    struct Caso {
        const char* nome;
        int tipo, extensao;
        bool quebra;
        int especie; // 2 electronic, 3 not
        int proposta;
    } casos[] = {
        {"partial return, electronic", C::Devolucao, C::Parcial, false, 2, 2},
        {"partial return with weight loss", C::Devolucao, C::Parcial, true, 2, 1},
        {"partial return, deposit", C::Devolucao, C::Parcial, false, 3, 6},
        {"classification, deposit", C::Classificacao, C::Parcial, false, 3, 5},
        {"integral re-invoicing, electronic", C::Refaturamento, C::Integral, false, 2, 3},
        {"integral return, deposit", C::Devolucao, C::Integral, false, 3, 7},
        {"abatement on another sale", C::DevolucaoAbatimentoOutraVenda, C::Parcial, false, 2, 4},
        {"abatement on another sale, deposit", C::DevolucaoAbatimentoOutraVenda, C::Parcial, false, 3, 8},
        {"bonus: the instruction stays", C::Bonificacao, C::Parcial, false, 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TContextoDevolucao r = contexto(c.tipo, c.extensao);
        r.quebraPeso = c.quebra;
        test::ScriptedDialogs d;
        abreDevolucao(r, d, [&](TF_Instrucao_Titulo& t) {
            EXPECT_EQ(chavesLista(*t.Q_Titulo, u"Chave"_s), (QStringList{"11", "12", "13"}));
            // Type 2 is entered first because it is what enables the species edit. It is also the
            // code the bonus row expects to find unchanged after the species is left.
            instrucao(t, 2);
            t.Edit_Especie->setText(n(base + c.especie));
            t.Edit_EspecieExit(t.Edit_Especie);
            EXPECT_EQ(n(t.Edit_Instrucao->text().toDouble() - codigo), n(c.proposta));
        });
        d.verify();
    }
}

// The complement proposed for a title, as the dialog shows it.
TEST_F(InstrucaoDevolucaoTest, TheComplementIsProposedFromTheReturnByTheFirstRuleThatApplies)
{
    using C = TContextoDevolucao;
    // Each row fills the totals one rule works with. Grouped on R11: the open value is 100 - 10 =
    // 90, so 95 is cut to 90 and 50 stays. Integral: 1200 + 34.50 = 1234.50 fits into R12's 2000,
    // but exceeds R13's 1000, which is then proposed. The value 2.675 is stored slightly below
    // itself in a double, so naive rounding would give 2,67 and not 2,68.
    struct Caso {
        const char* nome;
        int titulo;
        std::function<void(TContextoDevolucao&)> prepara;
        const char* proposta;
    } casos[] = {
        {"composition O", 12, [](C& r) { r.composicao = u"O"_s, r.descontoSobrepreco = 0.005; }, "0,01"},
        {"composition O, down", 12, [](C& r) { r.composicao = u"O"_s, r.descontoSobrepreco = 12.344; }, "12,34"},
        {"composition O, half up", 12, [](C& r) { r.composicao = u"O"_s, r.descontoSobrepreco = 2.675; }, "2,68"},
        {"grouped, above the value", 11, [](C& r) { r.pedidoAgrupado = 1, r.totalDesconto = 95; }, "90"},
        {"grouped, within the value", 11, [](C& r) { r.pedidoAgrupado = 1, r.totalDesconto = 50; }, "50"},
        {"integral within the open value", 12,
         [](C& r) { r.extensao = C::Integral, r.totalDesconto2 = 1200, r.totalValorIcmsSt = 34.5; }, "1.234,50"},
        {"integral over the open value", 13,
         [](C& r) { r.extensao = C::Integral, r.totalDesconto2 = 1200, r.totalValorIcmsSt = 34.5; }, "1000"},
        {"otherwise the total", 13, [](C& r) { r.totalGeral = 321.5; }, "321,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TContextoDevolucao r = contexto(C::Devolucao, C::Parcial);
        c.prepara(r);
        test::ScriptedDialogs d;
        abreDevolucao(r, d, [&](TF_Instrucao_Titulo& t) {
            // The proposal depends on the current title, because its open value limits some of the
            // amounts.
            ASSERT_TRUE(t.Q_Titulo->locate(u"Chave"_s, base + c.titulo));
            // Queued while the screen itself is being driven, as the dialog opens on top of it.
            d.expectModalDriven([&](QWidget* w) {
                auto* f = qobject_cast<TF_Instrucao_Titulo_Detalhe*>(w);
                ASSERT_TRUE(f);
                // Compares the text and not the number, as the rules differ in format: one writes
                // 1.234,50 and others 1000 or 321,5.
                EXPECT_EQ(f->DBEdit1->text(), QString::fromLatin1(c.proposta));
                f->B_Cancela->click();
            });
            t.b_adiciona->click();
            EXPECT_TRUE(t.Q_Instrucao->isEmpty());
        });
        d.verify();
    }
    EXPECT_DOUBLE_EQ(Truncar(2.674), 2.67);
}

// Inside the returns process's transaction: every row tied to the return and
// under key 5, the instructed titles leave the list; its rollback undoes all.
// The order's titles by due date, whatever order the rows were stored in
// (R12's change moves it after the others in the table).
TEST_F(InstrucaoDevolucaoTest, TheOrdersTitlesAreListedByDueDate)
{
    // R12 keeps its due date of 2026-12-30, R13 moves to January 15 and R11 to January 30, so the
    // expected order 12, 13, 11 differs from the order of the keys.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_vencimento = DATE '2027-01-30' WHERE sequencial_titulo_receber = %1 + 11;"
                        "UPDATE korva_fin.titulo_receber SET data_vencimento = DATE '2027-01-15' WHERE sequencial_titulo_receber = %1 + 13;"
                        "UPDATE korva_fin.titulo_receber SET multa = 1 WHERE sequencial_titulo_receber = %1 + 12")
             .arg(n(base)));
    session().startTransaction();
    test::ScriptedDialogs d;
    abreDevolucao(contexto(TContextoDevolucao::Devolucao, TContextoDevolucao::Parcial), d, [&](TF_Instrucao_Titulo& t) {
        EXPECT_EQ(chavesLista(*t.Q_Titulo, u"Chave"_s), (QStringList{u"12"_s, u"13"_s, u"11"_s}));
        marca(t, {13});
        detalhe(d, u"40"_s, u"Devolução parcial"_s);
        t.b_adiciona->click();
        d.expectMessage(u"Operação confirmada !"_s);
        t.b_confirmar->click();
        // The confirmation reloads the list without R13, and the reload must keep the order.
        EXPECT_EQ(chavesLista(*t.Q_Titulo, u"Chave"_s), (QStringList{u"12"_s, u"11"_s})) << "still by due date";
        t.close();
    });
    d.verify();
    session().rollback();
}

TEST_F(InstrucaoDevolucaoTest, AConfirmationInsideTheReturnsTransactionTiesEveryRowAndARollbackLeavesNothing)
{
    // Reads two things as one text: the titles whose instructions are tied to return +1, and the
    // numbers stored under key 5. When neither has rows concat_ws yields an empty text, which is
    // the expected result after the rollback.
    const QString ligados = QStringLiteral(
        "SELECT concat_ws('|', (SELECT string_agg((i.sequencial_titulo_receber - %1)::text, ',' ORDER BY 1)"
        "   FROM korva_fin.instrucao_titulo i JOIN korva_ven.devolucao_pedido_instrucao l USING (sequencial_instrucao_receber)"
        "  WHERE l.id_devolucao_pedido = %1 + 1),"
        " (SELECT string_agg((numero - %1)::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 5))")
                                .arg(n(base));
    session().startTransaction();
    test::ScriptedDialogs d;
    abreDevolucao(contexto(TContextoDevolucao::Devolucao, TContextoDevolucao::Parcial), d, [&](TF_Instrucao_Titulo& t) {
        marca(t, {11, 13});
        detalhe(d, u"40"_s, u"Devolução parcial"_s);
        t.b_adiciona->click();
        // This differs from the ordinary mode, where a title leaves the list as soon as it is
        // added.
        EXPECT_EQ(t.Q_Titulo->recordCount(), 3) << "the list keeps the titles until confirmed";
        d.expectMessage(u"Operação confirmada !"_s);
        ASSERT_TRUE(t.b_confirmar->isEnabled());
        t.b_confirmar->click();
        EXPECT_EQ(chavesLista(*t.Q_Titulo, u"Chave"_s), QStringList{u"12"_s});
        EXPECT_EQ(t.Edit_Instrucao->text(), n(codigo + 1)) << "the code stays for the next titles";
        t.close();
    });
    d.verify();
    EXPECT_TRUE(session().inTransaction()) << "the screen neither commits nor rolls back";
    // Read before the rollback, within the open transaction, so the rows are visible though
    // nothing has been committed.
    EXPECT_EQ(scalar(ligados), u"11,13|11,13"_s);
    session().rollback();
    EXPECT_EQ(scalar(ligados), QString());
}

// An integral return whose instructed total differs from its value: "No"
// removes what this screen recorded and keeps it open; another return's
// instruction stays.
TEST_F(InstrucaoDevolucaoTest, NoOnClosingRemovesOnlyThisReturnsInstructions)
{
    // The earlier return's instruction: a complement of 100 on R12, tied to return +2. It counts
    // toward the total compared on closing, yet must survive the removal.
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                        " codigo_instrucao_cobranca, data, complemento) VALUES (%1 + 50, %1 + 12, %2 + 1, '2026-12-10', '100');"
                        "INSERT INTO korva_ven.devolucao_pedido_instrucao VALUES (%1 + 2, %1 + 50)")
             .arg(n(base), n(codigo)));
    TContextoDevolucao r = contexto(TContextoDevolucao::Devolucao, TContextoDevolucao::Integral);
    r.totalDesconto = 500;
    // Inside the returns process's transaction, as the wizard opens the screen: what this
    // transaction recorded goes back without the right to delete instructions.
    session().startTransaction();
    test::ScriptedDialogs d;
    abreDevolucao(r, d, [&](TF_Instrucao_Titulo& t) {
        ASSERT_TRUE(t.Q_Titulo->locate(u"Chave"_s, base + 13));
        detalhe(d, u"200"_s, {});
        t.b_adiciona->click();
        d.expectMessage(u"Operação confirmada !"_s);
        t.b_confirmar->click();
        // The amount shown is 100 from the earlier return plus the 200 just confirmed, which
        // differs from the return's 500. Answering No takes back the 200, so the next attempt to
        // close reports 100.
        d.expectMessage(u"Valor da Instrução (R$ 300,00) não confere com o Valor Total da Devolução (R$ 500,00)."
                        " Deseja Continuar!"_s,
                        ui::No);
        t.close();
        EXPECT_TRUE(t.isVisible()) << "No keeps the screen open";
        d.expectMessage(u"Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 500,00)."
                        " Deseja Continuar!"_s,
                        ui::Yes);
        // Closing is tried again with the amounts still different; this time Yes lets the screen
        // close in spite of that.
        t.close();
        EXPECT_FALSE(t.isVisible());
    });
    d.verify();
    // The transaction is committed so that the check covers what remains stored: instruction +50
    // alone, with the one of 200 gone.
    session().commit();
    EXPECT_EQ(scalar(u"SELECT string_agg((sequencial_instrucao_receber - %1)::text, ',') FROM korva_fin.instrucao_titulo"
                     " WHERE sequencial_titulo_receber BETWEEN %1 + 11 AND %1 + 13"_s.arg(n(base))),
              u"50"_s);
}

} // namespace instrucao_teste
