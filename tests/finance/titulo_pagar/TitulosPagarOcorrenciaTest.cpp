// The occurrences of a payable title on the real database, from the list's
// "&Altera" and the detail's "Ocorrências" tab: what a new occurrence stores
// for each kind of complement, each refusal, the delete rules and the viewer
// of a long observation.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_ocorrencia_teste {

// Drives the payable list, the title's detail and the new-occurrence window through their widgets,
// then reads the stored rows back with SQL. The fixture seeds one company with one title, under
// keys that differ from test to test. A test opens the list with abreLista and hands altera a
// lambda, which runs while the detail is open as a modal window. Windows and messages have to be
// scripted on ScriptedDialogs before the click that raises them, because that click does not
// return until they are answered. Results are compared through ocorrencias, or through the title's
// own columns for the rebate.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k with the open title O1 (1.000,00). Occurrence types, from tipo:
// + 1 a date complement, + 2 none, + 3 text filled with "." ("G"), + 4
// restricted to another user, + 5 and + 6 change the title (no complement).
class TitulosPagarOcorrenciaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // GoogleTest builds a new fixture object for each test, so the counter is static to keep
        // counting between them. The first test gets company 881, base 8801000 and tipo 88010, the
        // second 882, 8802000 and 88020. The steps of 1000 and 10 leave room for the offsets added
        // to them, the highest being base + 101 and tipo + 7; a larger offset than the step would
        // run into the next test's keys.
        static int k = 0;
        ++k;
        empresa = 880 + k;
        base = 8800000.0 + k * 1000;
        tipo = 88000 + k * 10;
        // The UPDATE below changes existing rows and inserts none, so an empty settings table
        // needs a row first.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 0, aprovacao_pagamento = 0"));
        const QString e = n(empresa), b = n(base), t = n(tipo);
        // One batch, with %1 the company, %2 base, %3 tipo and %4 the counter. The session user's
        // employee row is deleted before it is inserted, so the two rights set here are the ones
        // that count. Rows that other tests may share, such as the currency, use ON CONFLICT DO
        // NOTHING. The rows a title names (company, species, entity, supplier) come ahead of the
        // title, whose key is base + 101.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar,"
                 " permite_excluir_ocorrencia) VALUES (upper(session_user), %2 + 1, 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'O%4', 'Duplicata');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, upper(session_user));"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181', 'J', 'A', %2 + 1);"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao, numero_titulo_banco)"
                 " VALUES (%2 + 101, %1, %1, %2 + 1, %2 + 1, 'O1', '2026-12-01', '2027-01-10', '2027-01-15', 1000, 1, 'D',"
                 " upper(session_user), 'N', '.');"
                 "INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,"
                 " campo_modificacao, atualiza_titulo) VALUES (%3 + 1, 'Prorrogação acordada', 1, 'D', NULL, 0),"
                 " (%3 + 2, 'Cobrança recebida', 0, NULL, NULL, 0), (%3 + 3, 'Título em cartório', 1, 'C', 'G', 0),"
                 " (%3 + 4, 'Baixa por acordo', 0, NULL, NULL, 0), (%3 + 5, 'Primeira alteração', 0, NULL, NULL, 1),"
                 " (%3 + 6, 'Segunda alteração', 0, NULL, NULL, 1);"
                 "INSERT INTO korva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (%3 + 4, 'OUTRO');")
                 .arg(e, b, t, QString::number(k)));
        // Selects the company for the session, which has to wait until its row and the user's link
        // to it exist.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    void TearDown() override
    {
        // A test may have installed a handler that holds a reference to one of its local
        // variables. Those are gone by the time TearDown runs, so the handler must not outlive the
        // test.
        ui::setExceptionHandler(nullptr);
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        // The test body's unique_ptr has already destroyed the list at this point, so the global
        // is cleared rather than left pointing at a freed window.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // The caller owns the window, while F_Titulo_Pagar only borrows it, so the returned pointer
    // has to live as long as the list is in use. The company is put in the combo by code and no
    // drop-down is opened, which is why the handler of its closing is called by hand.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // "&Altera" on O1, the detail on its "Ocorrências" tab driven by drive, then left unchanged.
    void altera(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        // The search runs again on each call, so a list that is reused for several cases starts
        // from current rows. ASSERT macros return from the function they stand in, which is why
        // altera returns void.
        lista.B_Pesquisa->click();
        ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("O1")));
        // Queued before the click on B_Altera, since that click blocks until the detail closes.
        // The lambda can capture by reference because it runs within altera's own call.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            QTabBar* abas = d->PageControl1->tabBar();
            // The tab is found by its caption and clicked at its centre, as a user would do, and
            // not selected by index. If the caption is missing nothing is clicked, and the check
            // of the current page that follows reports it.
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == QStringLiteral("Ocorrências"))
                    test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet5);
            drive(*d);
            // Cancelling the list's query before closing drops an edit of the title, so the close
            // has no title change to ask about. Occurrences that drive has saved are not undone by
            // this: the tests still find them in the database afterwards.
            lista.Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    // In Qt, click() on a disabled button does nothing, and on a hidden one it still fires. Both
    // cases are ruled out first, so a test presses no button that the user could not press.
    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }

    static void digita(QWidget* f, QLineEdit* e, const QString& texto)
    {
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
        // Moving the focus can report false although the field did become active, so the active
        // control is looked at as well. Only when both say no is the move tried a second time, and
        // then it must succeed.
        if (!ui::setActiveControl(f, e) && ui::activeControl(f) != e) {
            ASSERT_TRUE(ui::setActiveControl(f, e));
        }
        // With the old content selected, the typed text replaces it instead of being added to it.
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    // The title's occurrences as type - tipo:complement, in creation order.
    QString ocorrencias()
    {
        // concat_ws leaves out null arguments, so a null complement would show as "2" while a
        // stored dot shows as "2:.". A date row followed by a row without complement reads
        // "1:15012027 2:.". Rows created at the same instant are put in order by their key.
        return scalar(QStringLiteral("SELECT string_agg(concat_ws(':', id_ocorrencia_pagar - %1, complemento), ' '"
                                     " ORDER BY data_criacao, id_historico_ocorrencia) FROM korva_fin.historico_ocorrencia"
                                     " WHERE sequencial_titulo_pagar = %2")
                          .arg(n(tipo), n(base + 101)));
    }

    // The rebate occurrence type: its numeric complement is the title's rebate.
    void tipoAbatimento()
    {
        // Kept out of SetUp, so a test that types tipo + 7 has to call this first.
        exec(QStringLiteral("INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento,"
                            " tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (%1 + 7,"
                            " 'Abatimento concedido', 1, 'N', 'A', 'A', 1)")
                 .arg(n(tipo)));
    }

    // A rebate occurrence added on the detail's tab and saved, as a user does.
    void adicionaAbatimento(test::ScriptedDialogs& dialogs, TF_Titulo_Pagar_Detalhe& d, const QString& complemento)
    {
        // This runs inside altera's modal handler, so a second modal window is scripted from
        // within the first, on the same ScriptedDialogs.
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(w);
            if (!e)
                return 0;
            digita(e, e->DBEdit1, n(tipo + 7));
            // Moving to the memo makes the type field lose the focus, which is when the window
            // takes in the typed type. The complement is typed after that, because the type
            // decides whether its field accepts input.
            ui::setActiveControl(e, e->DBMemo1);
            digita(e, e->edtComplemento, complemento);
            e->B_Grava->click();
            return 0;
        });
        clica(d.b_add_ocorrencia);
    }

    // Writes an occurrence straight to the table, past the screen, with a creation time of the
    // caller's choice. i is added to base for the key and tipoOcorrencia to tipo: historico(1, 5,
    // ...) in the first test of a run gives row 8801001 of type 88015. extra and valores go
    // together, the first adding column names and the second their values in the same order, and
    // both begin with a comma.
    void historico(int i, int tipoOcorrencia, const QString& criacao, const QString& extra = {}, const QString& valores = {})
    {
        exec(QStringLiteral("INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,"
                            " id_ocorrencia_pagar, complemento, usuario, data, data_criacao%5) VALUES (%1 + %2, %1 + 101,"
                            " %3, '.', upper(session_user), '2026-12-10', '%4'%6)")
                 .arg(n(base), QString::number(i), n(tipo + tipoOcorrencia), criacao, extra, valores));
    }

    // Whole numbers held in doubles. They go into SQL through n, since QString::number's default
    // format keeps six significant digits and would write 8801000 as 8.801e+06.
    double empresa = 0, base = 0, tipo = 0;
};

// The cases share one title, so its rows add up: after the three that store, the string is
// "1:15012027 2:. 3:.", and the refused fourth has to leave it as it is.
TEST_F(TitulosPagarOcorrenciaTest, ANewOccurrenceStoresItsComplementOrSaysWhatIsMissing)
{
    const struct Caso {
        const char* nome;
        int tipo;
        const char* complemento; // typed; null: the field is left as the type leaves it
        const char* guardado;    // stored; null: refused
        const char* recusa;
        // Read only when recusa is set; in the cases that store, the value just fills the column.
        ui::MsgType tipoRecusa;
    } casos[] = {
        {"a date keeps its digits", 1, "15012027", "15012027", nullptr, ui::MsgType::Warning},
        {"no complement stores a dot", 2, nullptr, ".", nullptr, ui::MsgType::Warning},
        {"a text the type fills", 3, nullptr, ".", nullptr, ui::MsgType::Warning},
        {"a date not typed", 1, nullptr, nullptr, "Por Favor informe o Complemento!", ui::MsgType::Warning},
    };
    auto lista = abreLista();
    QStringList esperado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            // Scripted before the add button is clicked; it runs while the detail is still open
            // underneath.
            dialogs.expectModal([&](QWidget* w) {
                auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(w);
                EXPECT_TRUE(e);
                if (!e)
                    return 0;
                EXPECT_EQ(e->windowTitle(), QStringLiteral("Detalhes Ocorrências"));
                // The occurrence's date cannot be edited here. It is compared with DataServidor
                // and not with the computer's clock, because SetUp fixes the server's day at
                // 16/12/2026.
                EXPECT_FALSE(e->DBDateEdit1->isEnabled());
                EXPECT_EQ(e->DBDateEdit1->date(), DataServidor().date());
                digita(e, e->DBEdit1, n(tipo + c.tipo));
                // Leaving the type field is what brings in the description, so the label can be
                // checked only after this.
                ui::setActiveControl(e, e->DBMemo1);
                EXPECT_EQ(e->DBText1->text(), e->MainTable->fieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).asString());
                if (c.complemento)
                    digita(e, e->edtComplemento, QString::fromLatin1(c.complemento));
                else
                    EXPECT_EQ(e->edtComplemento->isEnabled(), c.tipo == 1);
                // The refusal comes up during the click on B_Grava and so has to be scripted ahead
                // of it.
                if (c.recusa)
                    dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, c.tipoRecusa);
                e->B_Grava->click();
                // A refused save keeps the window open with its data still pending. Closing it
                // then asks whether to save, and the answer No is what leaves the table without a
                // fourth row.
                if (c.recusa) {
                    EXPECT_TRUE(e->isVisible());
                    dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
                    e->close();
                }
                return 0;
            });
            clica(d.b_add_ocorrencia);
            // Checked while the detail is still open: the save leaves in the list's Log_Korva a
            // text that starts with the key of the title, not that of the occurrence.
            if (c.guardado) {
                EXPECT_TRUE(lista->Log_Korva.startsWith(QStringLiteral("Chave: %1; Emissao: ").arg(n(base + 101))))
                    << lista->Log_Korva.toStdString();
            }
        });
        if (c.guardado)
            esperado << QStringLiteral("%1:%2").arg(c.tipo).arg(QLatin1String(c.guardado));
        // Read after altera has cancelled the title and closed the detail, so a row found here was
        // written by the occurrence's own save.
        EXPECT_EQ(ocorrencias(), esperado.join(u' '));
    }
    // Three rows for four cases, as the last was refused. Comparing data with the truncated
    // data_criacao shows that the first holds the day alone, without the time.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = %1"
                                    " AND usuario = upper(session_user) AND data = date_trunc('day', data_criacao)")
                         .arg(n(base + 101))),
              QStringLiteral("3"));

    // A type restricted to another user is refused when the field is left.
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(w);
            if (!e)
                return 0;
            dialogs.expectMessage(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a "
                                                 "pagar: \"Baixa por acordo\".  Por favor, verifique!")
                                      .arg(UsuarioBanco()),
                                  ui::Ok, ui::MsgType::Error);
            // Type tipo + 4 is the one with a row in ocorrencia_pagar_usuario, and that row names
            // OUTRO. The types used above have no such row and were accepted, so a type without
            // listed users is open to the session user.
            digita(e, e->DBEdit1, n(tipo + 4));
            ui::setActiveControl(e, e->DBMemo1);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
            e->close();
            return 0;
        });
        clica(d.b_add_ocorrencia);
    });
    EXPECT_EQ(ocorrencias(), esperado.join(u' '));
}

// The rows are inserted by SQL and shared by the cases, which run in order, so a later case
// depends on what the earlier ones left.
TEST_F(TitulosPagarOcorrenciaTest, DeletingFollowsTheUsersRightAndTheRowsOrigin)
{
    historico(1, 5, QStringLiteral("2026-12-10 10:00:00"));
    historico(2, 6, QStringLiteral("2026-12-10 11:00:00"));
    historico(3, 2, QStringLiteral("2026-12-10 12:00:00"));
    // Has the same type as row 3, so both show as "2:." and are told apart by their key. The added
    // columns carry the marks of a row made by the fixed-day rule, the ground for its refusal
    // below.
    historico(4, 2, QStringLiteral("2026-12-10 13:00:00"), QStringLiteral(", sequencial_nota_entrada, origem, observacao"),
              QStringLiteral(", 1, 'A', '(CVF) Vencimento fixo no dia 10'"));
    // Ties row 3 to logistics occurrence base + 77, the number its refusal must show.
    exec(QStringLiteral("INSERT INTO korva_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia)"
                        " VALUES (%1 + 77, %1 + 3)")
             .arg(n(base)));
    const QString ordem = QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                         "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                         "criada deverá ser a primeira a ser excluída.");
    // linha is the row's key minus base, and restam what ocorrencias must return after the case.
    // An empty mensagem means that the delete goes through, and tipo is then not read. Row 1 is
    // refused while the newer title-changing row 2 exists; once row 2 is gone ("5:. 2:. 2:.") the
    // same delete of row 1 works and leaves "2:. 2:.".
    const struct Caso {
        const char* nome;
        int linha;
        QString mensagem;
        ui::MsgType tipo;
        const char* restam;
    } casos[] = {
        {"title-changing rows go last first", 1, ordem, ui::MsgType::Error, "5:. 6:. 2:. 2:."},
        {"a logistics occurrence's row",
         3,
         QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a "
                        "exclusão pela tela de Ocorrência de Logística.")
             .arg(n(base + 77)),
         ui::MsgType::Information,
         "5:. 6:. 2:. 2:."},
        {"a row of the fixed-day rule", 4,
         QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
                        "Fixo. Por favor verifique."),
         ui::MsgType::Error, "5:. 6:. 2:. 2:."},
        {"the last title-changing row", 2, {}, ui::MsgType::Error, "5:. 2:. 2:."},
        {"then the first one", 1, {}, ui::MsgType::Error, "2:. 2:."},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(d.Q_HistoricoOcorrencia->locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), base + c.linha));
            // The order of the dialogs is part of the check. The logistics refusal comes at once,
            // without the question, while the other two refusals come after the user has answered
            // Yes.
            if (c.mensagem.isEmpty())
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
            else if (c.linha == 3)
                dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
            else {
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
                dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
            }
            clica(d.b_del_ocorrencia);
        });
        EXPECT_EQ(ocorrencias(), QString::fromLatin1(c.restam));
    }

    // Without the employee's right nothing is deleted.
    exec(QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE username = upper(session_user)"));
    // The two rows left, 3 and 4, would each be refused on their own grounds too. Getting the
    // message about the right, with no question before it, shows that the right is checked first.
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogs.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::Ok,
                              ui::MsgType::Information);
        clica(d.b_del_ocorrencia);
    });
    EXPECT_EQ(ocorrencias(), QStringLiteral("2:. 2:."));

    // Nor for a user without an employee row.
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
    // A missing employee row has to act like a right of 0, with the same message. TearDown's
    // delete of that row then simply finds nothing.
    test::ScriptedDialogs semFuncionario;
    altera(*lista, semFuncionario, [&](TF_Titulo_Pagar_Detalhe& d) {
        semFuncionario.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::Ok,
                                     ui::MsgType::Information);
        clica(d.b_del_ocorrencia);
    });
    EXPECT_EQ(ocorrencias(), QStringLiteral("2:. 2:."));
}

TEST_F(TitulosPagarOcorrenciaTest, AClickOnTheDescriptionShowsALongObservation)
{
    // The sentence has 62 characters with its final space, so five of them make 310, more than the
    // 250 expected in the viewer.
    const QString longa = QStringLiteral("Fornecedor pediu a prorrogação por atraso na entrega do gado. ").repeated(5);
    historico(1, 2, QStringLiteral("2026-12-10 10:00:00"), QStringLiteral(", observacao"), QStringLiteral(", '%1'").arg(longa));
    historico(2, 2, QStringLiteral("2026-12-10 11:00:00"));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        ui::DBGrid* g = d.DBGrid4;
        // Clicks the cell in column 4, counted from zero. The event goes to the viewport because
        // that is the widget in which a Qt item view receives the mouse, and visualRect gives its
        // coordinates. Row 0 is expected to be the older occurrence, the one with the observation.
        const auto clicaDescricao = [g](int linha) {
            const QRect r = g->visualRect(g->model()->index(linha, 4));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        };
        // Declared outside the handler so that the text can still be compared after the viewer has
        // closed.
        QString mostrado;
        dialogs.expectModal([&](QWidget* w) {
            auto* v = qobject_cast<TF_Titulo_Pagar_Ocorrencia*>(w);
            EXPECT_TRUE(v);
            if (v) {
                EXPECT_EQ(v->windowTitle(), QStringLiteral("Observação"));
                mostrado = v->mObservacao->toPlainText();
            }
            return 0;
        });
        clicaDescricao(0);
        // The one scripted viewer must be used up by now, so that the second click has no script
        // left that could answer a viewer.
        EXPECT_EQ(dialogs.remaining(), 0);
        EXPECT_EQ(mostrado, longa.left(250));
        // Without an observation nothing opens.
        clicaDescricao(1);
    });
}

// A rebate occurrence: the database makes the title's rebate the sum of its
// rebate occurrences; the screen re-reads the title and writes nothing of it.
TEST_F(TitulosPagarOcorrenciaTest, ARebateOccurrenceChangesTheTitlesRebateWhichTheScreenReReads)
{
    tipoAbatimento();
    const QString abatimento = QStringLiteral("SELECT abatimento FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                                   .arg(n(base + 101));
    auto lista = abreLista();
    // The cases build on each other: 50,00 gives 50.00, another 25.50 makes 75.50, and deleting
    // that last row goes back to 50.00. One value is typed with a comma and one with a point, and
    // both must be read as decimals. guardado is the database's own text, with a point and two
    // decimals.
    const struct Caso {
        const char* complemento; // typed; null: the last row deleted
        const char* guardado;
    } casos[] = {{"50,00", "50.00"}, {"25.50", "75.50"}, {nullptr, "50.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        test::ScriptedDialogs dialogs;
        altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            if (c.complemento) {
                adicionaAbatimento(dialogs, d, QString::fromLatin1(c.complemento));
            } else {
                d.Q_HistoricoOcorrencia->last();
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
                clica(d.b_del_ocorrencia);
            }
            EXPECT_EQ(scalar(abatimento), QLatin1String(c.guardado));
            // The shown title holds the stored rebate and nothing of it waits to be written.
            EXPECT_DOUBLE_EQ(d.MainTable->fieldByName(QStringLiteral("ABATIMENTO")).asFloat(),
                             QString::fromLatin1(c.guardado).toDouble());
            EXPECT_FALSE(RegistroAlterado(d.MainTable));
        });
        // Asked again after the detail was cancelled and closed, to show that leaving it does not
        // put the earlier rebate back.
        EXPECT_EQ(scalar(abatimento), QLatin1String(c.guardado));
    }
}

} // namespace titulos_pagar_ocorrencia_teste

namespace titulos_pagar_ocorrencia_teste {

// The rebate the occurrence's trigger wrote after the occurrence's save is
// the title's rebate as read: the title's own next save, of its observation,
// is no conflict and keeps the rebate.
TEST_F(TitulosPagarOcorrenciaTest, TheTitlesSaveAfterARebateOccurrenceIsNoConflict)
{
    tipoAbatimento();
    QStringList erros;
    // Collects the text of errors that reach the handler, so the test can show them at the end.
    // Silent aborts are left out, since they stop an action without being an error to report. The
    // lambda refers to the local erros, and TearDown removes it.
    ui::setExceptionHandler([&erros](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Saved first, so the trigger changes the title's row while the detail that will save the
        // title is already open on it.
        adicionaAbatimento(dialogs, d, QStringLiteral("50,00"));
        QTabBar* abas = d.PageControl1->tabBar();
        test::UiDriver::clickAt(abas, abas->tabRect(d.PageControl1->indexOf(d.TabSheet1)).center());
        ASSERT_TRUE(d.edmObservacao->isVisible());
        ui::setActiveControl(&d, d.edmObservacao);
        test::UiDriver::type(QStringLiteral("ABATIMENTO COMBINADO"), d.edmObservacao);
        clica(d.B_Grava);
        // The detail closes itself when its save succeeds, so a window that is still visible means
        // that the save was stopped.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // Both values are read together: the observation comes from the title's save and the 50.00
    // from the trigger. A save that wrote back the rebate from before the occurrence would change
    // the first part.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(abatimento, '|', observacao) FROM korva_fin.titulo_pagar"
                                    " WHERE sequencial_titulo_pagar = %1")
                         .arg(n(base + 101))),
              QStringLiteral("50.00|ABATIMENTO COMBINADO"));
}

} // namespace titulos_pagar_ocorrencia_teste
