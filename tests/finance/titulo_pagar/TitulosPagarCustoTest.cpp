// The cost rows of a payable title on the real database, from the list's
// "&Altera": rows typed in the editor and each refusal of the checks, the
// rows an inbound invoice gives and locks, an allocation table, the check on
// closing that the rows add up to the title, and installments with their
// numbers, due dates, values and cost copies.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_GerarParcelasContasPagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Custo.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <libpq-fe.h>

#include <thread>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_custo_teste {

// Drives the cost distribution and the installment generator of a payable title through the real
// forms, and compares what the database then holds with short text summaries. Each test inserts
// its titles with titulo, opens the list with abreLista and passes altera a callback that works on
// the modal detail and has to close it itself. custos and parcelas read the stored rows back as
// one string, with cost codes taken relative to base so that expectations do not depend on the
// test's number. The installment tests inherit the whole setup and add gera, which runs the
// generator from inside altera. Dialogs are scripted before the click or change of focus that
// raises them.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k with its collection place k + 50; the user (staff member base + 1)
// owns the cost objects base + 1 and + 2. Commitment base + 1 ("Fretes",
// expense group) is linked in the company to both objects, base + 2 only to
// object base + 3 of nobody, base + 3 belongs to a revenue group.
class TitulosPagarCustoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // One counter serves this fixture and the one derived from it, since both run this SetUp.
        // The first test gets company 861, place 911 and base 8601000. Companies and places would
        // first overlap at the 51st test, whose company would be 911.
        static int k = 0;
        ++k;
        empresa = 860 + k;
        base = 8600000.0 + k * 1000;
        // Put in the same form as upper(session_user) in the SQL, so rows written with either of
        // them match.
        usuario = UsuarioBanco().trimmed().toUpper();
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Puts back the four settings that tests in this file change, so a test does not inherit
        // the unified chart, the approval mode, the calculation method or the cost date of the one
        // before it.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 0, calculo_faturamento = NULL,"
                                 " aprovacao_pagamento = 0, data_sistema_custo_ne = NULL"));
        const QString e = n(empresa), b = n(base);
        // Rows that others refer to go in first. %1 is the company, %2 base, %3 the user and %4 k.
        // Species base + 1 leaves the distribution optional and base + 2 requires it, which the
        // closing test relies on. The staff row is keyed by user, not by k, so it is deleted
        // before being inserted again.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, permite_excluir_distrib_fin,"
                 " alterar_distribuicao, visualizar_titulo_pagar) VALUES (upper(session_user), %2 + 1, 1, 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1),"
                 " (%1 + 50, 'Local %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1),"
                 " (upper(session_user), %1 + 50) ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, id_parametro)"
                 " VALUES (%1, %1 + 50, %2), (%1 + 50, NULL, %2 + 50);"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao,"
                 " obrigatorio_rateio_custo_pagar) VALUES (%2 + 1, 'T%4', 'Título', 0), (%2 + 2, 'R%4', 'Rateado', 1);"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, '%3'), (%2 + 2, '%3');"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 1), (%2 + 3, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181', 'J', 'A', %2 + 1),"
                 " (%2 + 2, 'CURTUME PANTANAL LTDA', '45997418000153', 'J', 'A', %2 + 2),"
                 " (%2 + 3, 'EMBALAGENS SUL PACK SA', '60701190000104', 'J', 'A', %2 + 3);"
                 "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo)"
                 " VALUES (%2 + 1, 'Despesas', 'D'), (%2 + 2, 'Receitas', 'R');"
                 "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
                 " tipo_empenho_financeiro) VALUES (%2 + 1, 'Fretes', %2 + 1, 1, 1), (%2 + 2, 'Energia', %2 + 1, 1, 1),"
                 " (%2 + 3, 'Receita de vendas', %2 + 2, 1, 1);"
                 "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)"
                 " VALUES (%2 + 1, 'Abate', 1), (%2 + 2, 'Desossa', 1), (%2 + 3, 'Caldeira', 1);"
                 "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)"
                 " VALUES (%2 + 1, %2 + 1), (%2 + 2, %2 + 1);"
                 "INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)"
                 " VALUES (%2 + 1, %1, %2 + 1), (%2 + 1, %1, %2 + 2), (%2 + 2, %1, %2 + 3), (%2 + 3, %1, %2 + 1);")
                 .arg(e, b, usuario, QString::number(k)));
        // Runs after the seed, when the company has its row, its parameters and its link to the
        // user.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    void TearDown() override
    {
        // The handler set by capturaErros captures this, so it has to go before the fixture is
        // destroyed. Resetting it is harmless for tests that set none.
        ui::setExceptionHandler(nullptr);
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = '%1'").arg(usuario));
        // The list is owned by the test body and already destroyed here, so the global is cleared
        // rather than left pointing to it.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // A title of company k, 45 days between issue and due date.
    double titulo(int i, const QString& numero, double valor, int fornecedor = 1, int especie = 1,
                  const QString& extra = {}, const QString& extraValores = {})
    {
        // Keys start above base + 100, away from the small offsets used for suppliers, objects and
        // invoices: titulo(1, ...) with base 8601000 gives 8601101.
        const double chave = base + 100 + i;
        // fornecedor and especie are offsets from base. extra and extraValores are pasted behind
        // the last column and the last value, so each must begin with its own comma and both must
        // name the same number of columns. The two due dates differ on purpose: the generator
        // starts from the original one, 10/01/2027.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                            " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao,"
                            " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, usuario_criacao,"
                            " situacao_aprovacao, numero_titulo_banco%7)"
                            " VALUES (%1, %2, %2 + 50, %3, %4, '%5', '2026-12-01', '2027-01-10', '2027-01-15', %6, 1,"
                            " 'D', upper(session_user), 'N', '.'%8)")
                 .arg(n(chave), n(empresa), n(base + fornecedor), n(base + especie), numero, QString::number(valor, 'f', 2),
                      extra, extraValores));
        return chave;
    }

    // The caller keeps ownership and F_Titulo_Pagar borrows the pointer. The combo's handler is
    // called by hand after the value is set, as if the user had closed the drop-down.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // "&Altera" on the title of that number, the detail driven by drive.
    void altera(TF_Titulo_Pagar& lista, const QString& numero, test::ScriptedDialogs& dialogs,
                const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive, double chave = 0)
    {
        // Titles are often inserted after the list was opened, so each call searches again before
        // looking for one.
        lista.B_Pesquisa->click();
        // The key is needed where several titles share a number, as the sources "NF10-1" of three
        // suppliers do. Zero means the number is enough.
        if (chave != 0)
            ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        else
            ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), numero)) << numero.toStdString();
        // Unlike the buttons, closing is left to drive: it decides whether to cancel the title's
        // edit first, and the closing test needs to see a refused close.
        dialogs.expectModal([&drive](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (d)
                drive(*d);
            return 0;
        });
        // A disabled button ignores click(), so the scripted detail would never open; this reports
        // it at once.
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    static void aba(TF_Titulo_Pagar_Detalhe& d, const QString& titulo)
    {
        // Clicks the tab as a user would. If no tab has that text nothing happens, and the
        // caller's next check on the page fails.
        QTabBar* abas = d.PageControl1->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == titulo)
                test::UiDriver::clickAt(abas, abas->tabRect(i).center());
    }

    static void clica(QAbstractButton* b)
    {
        // Stops at a button that could not be pressed, since click() on a disabled one is silently
        // ignored.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }

    // Types into an edit the user can reach, as a user does.
    static void digita(QWidget* f, ui::DBEdit* e, const QString& texto)
    {
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
        // A false result is accepted when the edit already has the focus. Otherwise the move is
        // tried again under an assertion, so text is not typed into some other control.
        if (!ui::setActiveControl(f, e) && ui::activeControl(f) != e) {
            ASSERT_TRUE(ui::setActiveControl(f, e));
        }
        // Selects the old content so that the typed text replaces it.
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    QString custos(double chave)
    {
        // Subtracting base keeps the result the same in each test: commitment base + 1, object
        // base + 2 and value 200 with origin A read "1:2:200.0000:A". concat_ws leaves out a NULL,
        // so a row without origin ends at its value. Rows come smallest value first, then by key;
        // no rows give an empty string.
        return scalar(QStringLiteral("SELECT string_agg(concat_ws(':', codigo_empenho - %2, codigo_objeto_custo - %2, valor,"
                                     " origem), ' ' ORDER BY valor, id_custo_titulo_pagar) FROM korva_fin.custo_titulo_pagar"
                                     " WHERE sequencial_titulo_pagar = %1")
                          .arg(n(chave), n(base)));
    }

    // Collects the text of exceptions that reach the interface, so a test can compare them. The
    // reference returned is to the fixture's own list, so errors raised later appear in it.
    QStringList& capturaErros()
    {
        ui::setExceptionHandler([this](std::exception_ptr e) {
            // Silent aborts are the way a step stops without telling the user anything, so they
            // are not counted as errors.
            if (!ui::isSilentAbort(e))
                m_erros << ui::exceptionText(e);
        });
        return m_erros;
    }

    double empresa = 0, base = 0;
    QString usuario;
    QStringList m_erros;
};

// A row typed in the editor: "A&diciona" on the tab, commitment and object
// typed, "&Grava". Each case shows what the checks say; the title (1.000,00)
// has no row until the last case stores one.
TEST_F(TitulosPagarCustoTest, ARowTypedInTheEditorPassesEachCheckOrSaysWhy)
{
    // A single title serves all the cases, which works because the refused ones must leave it
    // without rows.
    const double chave = titulo(1, QStringLiteral("C1"), 1000);
    const QString b = n(base);
    // The cases depend on their order, since user, title and settings carry over. The second gives
    // back the right the first took away, the third restores the right and the approval state
    // changed by the second, and the last deletes the 60-day minimum added before it. Moving a
    // case means moving its preparation too.
    struct Caso {
        const char* nome;
        QString preparo;   // SQL run first
        int empenho, objeto; // offsets from base; 0: left empty
        QString recusa;    // the box shown ("" : stored)
        ui::MsgType tipo;
        bool editor;       // false: refused before the editor opens
    } casos[] = {
        {"no right to distribute", QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0"
                                                  " WHERE username = upper(session_user)"),
         1, 1, QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira !"),
         ui::MsgType::Information, false},
        {"approved title without the right to change it",
         QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0"
                        " WHERE username = upper(session_user);"
                        "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
                        "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = %1")
             .arg(n(chave)),
         1, 1,
         QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira de Títulos Aprovados ou "
                        "Vistados !"),
         ui::MsgType::Information, false},
        {"commitment of nobody's object",
         QStringLiteral("UPDATE korva_rh.funcionario SET alterar_distribuicao = 1 WHERE username = upper(session_user);"
                        "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE sequencial_titulo_pagar = %1")
             .arg(n(chave)),
         2, 0,
         QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                        "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
         ui::MsgType::Warning, true},
        {"object not linked to the commitment", {}, 1, 3,
         QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                        "estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"),
         ui::MsgType::Warning, true},
        {"commitment without object", {}, 1, 0,
         QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"), ui::MsgType::Error, true},
        {"term shorter than the commitment's own",
         QStringLiteral("INSERT INTO korva_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)"
                        " VALUES (%1, %1 + 1, 60)")
             .arg(b),
         1, 1, QStringLiteral("O prazo de vencimento deve ser maior que 60 dias!"), ui::MsgType::Information, true},
        {"stored", QStringLiteral("DELETE FROM korva_fin.parametros_empenho WHERE id_parametro = %1").arg(b), 1, 1, {},
         ui::MsgType::Error, true},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty())
            exec(c.preparo);
        // A new script for each case, so verify inside altera speaks for that case alone.
        test::ScriptedDialogs dialogs;
        altera(*lista, QStringLiteral("C1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            aba(d, QStringLiteral("Distribuição Financeira"));
            // Confirms that the click by tab text really reached the distribution page before its
            // labels are read.
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet2);
            // Nothing distributed yet: the whole value is left.
            EXPECT_EQ(d.lblADistribuir->text(), QStringLiteral("1.000,00"));
            // These refusals come from the button itself: a message is scripted and no editor, so
            // an editor opening would be unexpected.
            if (!c.editor) {
                dialogs.expectMessage(c.recusa, ui::Ok, c.tipo);
            } else {
                dialogs.expectModal([&](QWidget* w) {
                    auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Custo*>(w);
                    EXPECT_TRUE(e);
                    if (!e)
                        return 0;
                    // A new row proposes what is still to be distributed, here the title's whole
                    // 1.000,00, which is why no case types a value.
                    EXPECT_DOUBLE_EQ(e->MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), 1000);
                    EXPECT_EQ(e->lblADistribuir->text(), QStringLiteral("1.000,00"));
                    // The label depends on the chart setting: "Empenho" while the unified chart is
                    // off, "Conta Contábil" when it is on.
                    EXPECT_EQ(e->lblEmpenho->text(), QStringLiteral("Empenho"));
                    // Must be scripted before anything is typed, because the warnings already
                    // appear when a field is left.
                    if (!c.recusa.isEmpty())
                        dialogs.expectMessage(c.recusa, ui::Ok, c.tipo);
                    digita(e, e->DBEdit3, n(base + c.empenho));
                    // Offset 0 leaves the object empty, which is how the case of a commitment
                    // without an object is produced.
                    if (c.objeto)
                        digita(e, e->DBEdit2, n(base + c.objeto));
                    // Moving to the memo makes the last typed field lose the focus, and with it
                    // runs the check made on leaving a field.
                    ui::setActiveControl(e, e->DBMemo1);
                    // The Warning cases have already been refused on leaving the field. The row is
                    // cancelled before closing, so the editor has no changes to ask about.
                    if (!c.recusa.isEmpty() && c.tipo == ui::MsgType::Warning) {
                        e->MainTable->cancel();
                        e->close();
                        return 0;
                    }
                    // The remaining cases are decided on saving. The 60-day one fails because the
                    // title has 45 days between 01/12/2026 and 15/01/2027.
                    e->B_Grava->click();
                    if (!c.recusa.isEmpty()) {
                        // A refusal on saving keeps the editor open with its changes, so closing
                        // it asks about them. The No makes sure the refused row is not stored
                        // after all.
                        EXPECT_TRUE(e->isVisible());
                        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
                        e->close();
                    }
                    return 0;
                });
            }
            clica(d.b_adiciona);
            if (c.recusa.isEmpty()) {
                EXPECT_EQ(d.lblDistribuido->text(), QStringLiteral("1.000,00"));
                EXPECT_EQ(d.lblADistribuir->text(), QStringLiteral("0,00"));
            }
            // The title itself is still in edit; cancelling it lets the detail close without
            // saving the title.
            lista->Q_TituloPagar->cancel();
            d.close();
        });
        // Checked after each case, so a refusal that stored a row all the same would show here.
        // Only the last one leaves 1:1:1000.0000.
        EXPECT_EQ(custos(chave), c.recusa.isEmpty() ? QStringLiteral("1:1:1000.0000") : QString());
    }
    // With "METODO_C" the user's counts are skipped: nobody's object passes them and is refused as not the user's.
    ownerExec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'"));
    // Links the commitment to object base + 3, which has no staff member. The link is then in
    // order, and the object's owner is the only thing left to refuse.
    exec(QStringLiteral("INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)"
                        " VALUES (%1 + 1, %2, %1 + 3)")
             .arg(n(base), n(empresa)));
    // C1 is fully distributed by now, so this part needs a title of its own with a value still
    // open.
    const double outro = titulo(2, QStringLiteral("C2"), 500);
    test::ScriptedDialogs dialogs;
    altera(*lista, QStringLiteral("C2"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        aba(d, QStringLiteral("Distribuição Financeira"));
        dialogs.expectModal([&](QWidget* w) {
            auto* e = static_cast<TF_Titulo_Pagar_Detalhe_Custo*>(w);
            // The fields are set on the dataset and not typed, which avoids the checks made on
            // leaving an edit. The refusal expected next comes from B_Grava.
            e->MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(base + 1);
            e->MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(base + 3);
            dialogs.expectMessage(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), ui::Ok,
                                  ui::MsgType::Error);
            e->B_Grava->click();
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
            e->close();
            return 0;
        });
        clica(d.b_adiciona);
        lista->Q_TituloPagar->cancel();
        d.close();
    });
    EXPECT_EQ(custos(outro), QString());
}

// Deleting rows: a remainder is named, the last row's deletion names the whole value.
TEST_F(TitulosPagarCustoTest, DeletingARowWarnsOfWhatIsLeftToDistribute)
{
    const double chave = titulo(1, QStringLiteral("D1"), 1000);
    // The rows add up to the title, 600 + 400 = 1000, so any shortfall reported later comes from
    // the deletions.
    exec(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                        " codigo_empenho, codigo_objeto_custo, valor) VALUES (%1 + 1, %2, %1 + 1, %1 + 1, 600),"
                        " (%1 + 2, %2, %1 + 1, %1 + 2, 400)")
             .arg(n(base), n(chave)));
    auto lista = abreLista();
    // Each pass opens the detail again and deletes one row. The first removes the 400 and misses
    // 400; the second removes the 600 that is left and misses the full 1000.
    for (const char* falta : {"400", "1000"}) {
        SCOPED_TRACE(falta);
        test::ScriptedDialogs dialogs;
        altera(*lista, QStringLiteral("D1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            aba(d, QStringLiteral("Distribuição Financeira"));
            // Puts the cursor on the row to delete: the 400 in the first pass, the only one
            // remaining in the second.
            d.Q_Custo_Titulo_Pagar->last();
            dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
            // The question comes first and the warning follows the deletion, so they are scripted
            // in that order. The amount is shown without separators or decimals, unlike the labels
            // on the tab.
            dialogs.expectMessage(QStringLiteral("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!")
                                      .arg(QLatin1String(falta)),
                                  ui::Ok, ui::MsgType::Warning);
            clica(d.b_exclui);
            lista->Q_TituloPagar->cancel();
            d.close();
        });
    }
    EXPECT_EQ(custos(chave), QString());
}

// With the unified chart an account taking one object forces it and locks the field.
TEST_F(TitulosPagarCustoTest, AnAccountWithASingleObjectForcesIt)
{
    ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 1"));
    // Account base + 1 takes a cost centre and is linked to object base + 2 alone. That single
    // link is the condition for the object to be filled in.
    exec(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                        " possui_centro_custo) VALUES (%1 + 1, %2, %1 + 1, 'Fretes sobre compras', 1);"
                        "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)"
                        " VALUES (%1 + 1, %1 + 2)")
             .arg(n(base), n(empresa)));
    const double chave = titulo(1, QStringLiteral("U1"), 250);
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, QStringLiteral("U1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        aba(d, QStringLiteral("Distribuição Financeira"));
        EXPECT_TRUE(d.Panel12->isVisible());
        dialogs.expectModal([&](QWidget* w) {
            auto* e = static_cast<TF_Titulo_Pagar_Detalhe_Custo*>(w);
            EXPECT_EQ(e->lblEmpenho->text(), QStringLiteral("Conta Contábil"));
            digita(e, e->DBEdit3, n(base + 1));
            // Leaving the account field is what fills in the object, so its text is read only
            // after the focus has moved.
            ui::setActiveControl(e, e->DBMemo1);
            EXPECT_EQ(e->DBEdit2->text(), n(base + 2));
            // The object can be neither typed nor picked: the edit is read-only and its search
            // button is disabled.
            EXPECT_TRUE(e->DBEdit2->isReadOnly());
            EXPECT_FALSE(e->b_objeto->isEnabled());
            e->B_Grava->click();
            EXPECT_FALSE(e->isVisible());
            return 0;
        });
        clica(d.b_adiciona);
        lista->Q_TituloPagar->cancel();
        d.close();
    });
    // The account's number is stored in the commitment column, so it reads 1 relative to base,
    // with the forced object 2 and the whole value of 250.
    EXPECT_EQ(custos(chave), QStringLiteral("1:2:250.0000"));
}

// An allocation table, applied once the user agrees, spreads the title's value by its percentages.
TEST_F(TitulosPagarCustoTest, AnAllocationTableIsAppliedAfterTheQuestion)
{
    // The percentages add up to 100.0000. On a title of 100 they give 33.3333 and 66.6667, stored
    // to the cent as 33.33 and 66.67, which still total 100.00.
    ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 1;"
                             "INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (%1, 'Abate e desossa');"
                             "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
                             " codigo_objeto_custo, percentual) VALUES (%1 + 1, %1, %1 + 1, %1 + 1, 33.3333),"
                             " (%1 + 2, %1, %1 + 1, %1 + 2, 66.6667)")
                  .arg(n(base)));
    // The table's rows are the database's to spread: no right to type rows is asked.
    ownerExec(QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE username = '%1'")
                  .arg(usuario));
    const double chave = titulo(1, QStringLiteral("T1"), 100);
    auto lista = abreLista();
    // No comes first: it must leave the title without rows, so the Yes that follows starts from
    // the same state.
    for (int resposta : {ui::No, ui::Yes}) {
        test::ScriptedDialogs dialogs;
        altera(*lista, QStringLiteral("T1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            aba(d, QStringLiteral("Distribuição Financeira"));
            ASSERT_TRUE(d.Edit2->isVisible());
            ui::setActiveControl(&d, d.Edit2);
            d.Edit2->selectAll();
            test::UiDriver::type(n(base), d.Edit2);
            // Leaving the edit looks up the table's description, which the label shows and the
            // question then quotes.
            ui::setActiveControl(&d, d.DBGrid2);
            EXPECT_EQ(d.Label44->text(), QStringLiteral("Abate e desossa"));
            dialogs.expectMessage(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Abate e desossa?"),
                                  resposta);
            clica(d.SpeedButton5);
            EXPECT_EQ(d.DBGrid2->model()->rowCount(), resposta == ui::Yes ? 2 : 0);
            lista->Q_TituloPagar->cancel();
            d.close();
        });
        // Rows spread from a table carry the origin T, which tells them apart from typed rows,
        // whose origin is empty.
        EXPECT_EQ(custos(chave), resposta == ui::Yes ? QStringLiteral("1:1:33.3300:T 1:2:66.6700:T") : QString());
    }
}

// An inbound invoice's title takes its rows from the invoice when the tab
// opens, entered on or after the setting's date only; those rows cannot be
// added to or deleted here.
TEST_F(TitulosPagarCustoTest, AnInvoiceTitleTakesTheInvoicesRowsAndLocksThem)
{
    // The invoice is entered on 05/12/2026. With the setting at 10/12 it is too early and gives no
    // rows; with 30/11 it does. The title is 500 of the invoice's 1000, so each cost is halved:
    // 600 becomes 300 and 400 becomes 200, marked with origin A.
    struct Caso {
        const char* desde;
        QString gerado;
    } casos[] = {{"2026-12-10", {}}, {"2026-11-30", QStringLiteral("1:2:200.0000:A 1:1:300.0000:A")}};
    auto lista = abreLista();
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        ++i;
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = '%1'").arg(QLatin1String(c.desde)));
        // Keys are spread by i so the two rounds do not meet: the first uses invoice base + 1 with
        // costs base + 10 and + 11, the second base + 2 with base + 20 and + 21.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada, valor_total)"
                            " VALUES (%1 + %2, 'M', '2026-12-05', 1000);"
                            "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
                            " codigo_empenho, codigo_objeto_custo, valor) VALUES (%1 + 10 * %2, %1 + %2, %1 + 1, %1 + 1, 600),"
                            " (%1 + 10 * %2 + 1, %1 + %2, %1 + 1, %1 + 2, 400)")
                 .arg(n(base)).arg(i));
        const QString numero = QStringLiteral("NE%1").arg(i);
        const double chave = titulo(i, numero, 500, 1, 1, QStringLiteral(", sequencial_nota_entrada"),
                                    QStringLiteral(", %1").arg(n(base + i)));
        // titulo writes the origin D, so it is changed afterwards to M, the same origin as the
        // invoice.
        exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = %1").arg(n(chave)));
        test::ScriptedDialogs dialogs;
        altera(*lista, numero, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            aba(d, QStringLiteral("Distribuição Financeira"));
            // No button has been pressed yet: the rows, where there are any, were made by opening
            // the tab.
            EXPECT_EQ(d.DBGrid2->model()->rowCount(), c.gerado.isEmpty() ? 0 : 2);
            if (!c.gerado.isEmpty()) {
                // One text serves both refusals, the deletion and the added row.
                const QString trava = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de "
                                                     "Títulos originados de Notas de Entrada, é necessário ajustar a "
                                                     "Distribuição Financeira da Nota!");
                // The user is asked first, and the refusal comes only after the Yes.
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
                dialogs.expectMessage(trava, ui::Ok, ui::MsgType::Error);
                clica(d.b_exclui);
                dialogs.expectModal([&](QWidget* w) {
                    auto* e = static_cast<TF_Titulo_Pagar_Detalhe_Custo*>(w);
                    // Commitment and object are a valid pair of the user's own, so the checks on
                    // the fields pass and the refusal on saving is due to the invoice alone.
                    digita(e, e->DBEdit3, n(base + 1));
                    digita(e, e->DBEdit2, n(base + 1));
                    ui::setActiveControl(e, e->DBMemo1);
                    dialogs.expectMessage(trava, ui::Ok, ui::MsgType::Error);
                    e->B_Grava->click();
                    dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
                    e->close();
                    return 0;
                });
                clica(d.b_adiciona);
            }
            lista->Q_TituloPagar->cancel();
            d.close();
        });
        // Compared after both attempts, so the rows must be exactly those the invoice gave,
        // neither fewer nor more.
        EXPECT_EQ(custos(chave), c.gerado);
    }
}

// A species that must be apportioned: closing compares the totals as texts to the cent.
TEST_F(TitulosPagarCustoTest, ClosingChecksTheRowsAddUpToTheTitleToTheCent)
{
    // With 400.004 the rows total 1000.004, which reads 1.000,00 like the title and passes. With
    // 400.01 they total 1000.01, which reads 1.000,01 and is refused.
    struct Caso {
        const char* numero;
        const char* segunda;
        bool recusa;
    } casos[] = {{"R1", "400.004", false}, {"R2", "400.01", true}};
    auto lista = abreLista();
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // The last argument picks species base + 2, the one that requires the distribution; with
        // the default species the totals would not matter on closing.
        const double chave = titulo(++i, QString::fromLatin1(c.numero), 1000, 1, 2);
        exec(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                            " codigo_empenho, codigo_objeto_custo, valor) VALUES (%1 + 10 * %3, %2, %1 + 1, %1 + 1, 600),"
                            " (%1 + 10 * %3 + 1, %2, %1 + 1, %1 + 2, %4)")
                 .arg(n(base), n(chave)).arg(i).arg(QLatin1String(c.segunda)));
        test::ScriptedDialogs dialogs;
        altera(*lista, QString::fromLatin1(c.numero), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            if (c.recusa)
                dialogs.expectMessage(QStringLiteral("O total do rateio custo ( 1.000,01 ) não confere com o \nvalor do "
                                                     "título ( 1.000,00 ) !"),
                                      ui::Ok, ui::MsgType::Error);
            // The title's edit is not cancelled first here, because the close itself is what is
            // being tested.
            d.close();
            // A refused close leaves the detail open; an accepted one hides it.
            EXPECT_EQ(d.isVisible(), c.recusa);
            if (c.recusa) {
                // Changes the stored row behind the open window. The next close succeeds only
                // because the check reads the rows again and does not reuse its earlier total.
                exec(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET valor = 400 WHERE sequencial_titulo_pagar = %1"
                                    " AND valor = 400.01")
                         .arg(n(chave)));
                d.close();
                EXPECT_FALSE(d.isVisible());
            }
        });
    }
}

// "G&erar Parcelas" from an alteration: the generator driven as a user
// does, then the installments stored besides the source.
class TitulosPagarParcelasTest : public TitulosPagarCustoTest {
protected:
    // Finds the option by the text the user sees, not by its position. If no button has that text
    // the loop ends and the helper fails with the text it looked for.
    static void escolhe(ui::RadioGroup* g, const QString& texto)
    {
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->text() == texto) {
                ASSERT_TRUE(r->isVisible() && r->isEnabled());
                r->click();
                return;
            }
        FAIL() << texto.toStdString();
    }

    // Number:due date:value of the supplier's titles other than the source, by number.
    QString parcelas(int fornecedor, double fonte, const QString& padrao = QStringLiteral("%"))
    {
        // All three values are put in at once, so the % signs inside padrao are not taken for
        // further placeholders. concat_ws leaves out a missing due date or origin, so a title
        // without them reads as number and value only. Key order is the order in which the
        // installments were written.
        return scalar(QStringLiteral("SELECT string_agg(concat_ws(':', numero_titulo, to_char(data_vencimento, 'DD/MM/YYYY'),"
                                     " valor, origem), ' ' ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar"
                                     " WHERE codigo_fornecedor = %1 AND sequencial_titulo_pagar <> %2"
                                     " AND numero_titulo LIKE '%3'")
                          .arg(n(base + fornecedor), n(fonte), padrao));
    }

    // The generator on the source's detail: count, mode, "Previsão" when asked, and OK.
    void gera(TF_Titulo_Pagar& lista, const QString& numero, int quantidade, const QString& modo, bool previsao,
              const QStringList& mensagens, test::ScriptedDialogs& dialogs, double chave = 0)
    {
        altera(lista, numero, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            dialogs.expectModal([&](QWidget* w) {
                auto* g = qobject_cast<TF_GerarParcelasContasPagar*>(w);
                EXPECT_TRUE(g);
                if (!g)
                    return 0;
                // The generator starts with one installment and with the title's original due
                // date, not the current one of 15/01/2027.
                EXPECT_EQ(g->Edit1->text(), QStringLiteral("1"));
                EXPECT_EQ(g->cxDateEdit1->text(), QStringLiteral("10/01/2027"));
                ui::setActiveControl(g, g->Edit1);
                g->Edit1->selectAll();
                test::UiDriver::type(QString::number(quantidade), g->Edit1);
                escolhe(g->AdrockRadioGroup1, modo);
                // Choosing the forecast shows the panel with the local company already filled in.
                // It is cleared here to bring about the refusal for a missing place.
                if (previsao) {
                    escolhe(g->cxRadioGroup1, QStringLiteral("Previsão"));
                    EXPECT_TRUE(g->Panel2->isVisible());
                    EXPECT_EQ(g->EditEmpresaLocal->text(), n(empresa + 50));
                    g->EditEmpresaLocal->clear();
                }
                // The confirmation is asked in each run, even the one refused afterwards, so it is
                // scripted ahead of the other messages.
                dialogs.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
                // An empty list means that no box may follow the confirmation, which is what a run
                // ending in an exception needs.
                for (const QString& m : mensagens)
                    dialogs.expectMessage(m, ui::Ok);
                g->B_OK->click();
                g->close();
                return 0;
            });
            // Only now is the generator opened; everything it will meet was scripted above. The
            // title's edit is then cancelled so the detail can close.
            clica(d.b_parcela);
            lista.Q_TituloPagar->cancel();
            d.close();
        }, chave);
    }
};

TEST_F(TitulosPagarParcelasTest, InstallmentsTakeTheirNumbersDatesValuesAndCosts)
{
    const QString ok = QStringLiteral("Parcelas geradas com sucesso !");
    // From 10/01/2027, "Projeção Dias" adds 30 days each time: 09/02, 11/03, 10/04. "Dia Fixo"
    // keeps day 10 of the following months and "Data Fixa" repeats the date. Numbers go on after
    // the dash, from NF10-1 to NF10-2; without a dash, 500 leads to -501. With an invoice of 1000,
    // the source and two installments use 900, so the last gets 100. The three NF10-1 sources have
    // different suppliers, so their installment numbers do not clash.
    struct Caso {
        const char* nome;
        const char* numero;
        double valor;
        int fornecedor, quantidade;
        const char* modo;
        bool previsao;
        double totalNota; // 0: no invoice
        QStringList mensagens;
        QString esperado;
    } casos[] = {
        {"days", "NF10-1", 300, 1, 3, "Projeção Dias", false, 0, {ok},
         QStringLiteral("NF10-2:09/02/2027:300.00:D NF10-3:11/03/2027:300.00:D NF10-4:10/04/2027:300.00:D")},
        {"day of the month", "NF10-1", 300, 2, 3, "Dia Fixo", false, 0, {ok},
         QStringLiteral("NF10-2:10/02/2027:300.00:D NF10-3:10/03/2027:300.00:D NF10-4:10/04/2027:300.00:D")},
        {"fixed date", "NF10-1", 300, 3, 3, "Data Fixa", false, 0, {ok},
         QStringLiteral("NF10-2:10/01/2027:300.00:D NF10-3:10/01/2027:300.00:D NF10-4:10/01/2027:300.00:D")},
        // The last closes the invoice: 1.000,00 less the three titles before it.
        {"invoice remainder", "NF20-1", 300, 1, 3, "Projeção Dias", false, 1000, {ok},
         QStringLiteral("NF20-2:09/02/2027:300.00:D NF20-3:11/03/2027:300.00:D NF20-4:10/04/2027:100.00:D")},
        {"no separator", "500", 300, 2, 2, "Projeção Dias", false, 0, {ok},
         QStringLiteral("-501:09/02/2027:300.00:D -502:11/03/2027:300.00:D")},
        {"forecast without a place", "PV-1", 300, 3, 2, "Projeção Dias", true, 0,
         {QStringLiteral("É necessário informar a Empresa Local!  ")}, {}},
    };
    auto lista = abreLista();
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++i;
        double fonte = 0;
        if (c.totalNota > 0) {
            // Only the invoice's total matters here, because the last installment is worked out
            // from it.
            exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, origem, valor_total)"
                                " VALUES (%1 + %2, 'M', %3)")
                     .arg(n(base)).arg(i).arg(c.totalNota));
            fonte = titulo(i, QString::fromLatin1(c.numero), c.valor, c.fornecedor, 1, QStringLiteral(", sequencial_nota_entrada"),
                           QStringLiteral(", %1").arg(n(base + i)));
        } else {
            fonte = titulo(i, QString::fromLatin1(c.numero), c.valor, c.fornecedor);
        }
        test::ScriptedDialogs dialogs;
        // The source is passed by key, since searching for NF10-1 alone could find another
        // supplier's title.
        gera(*lista, QString::fromLatin1(c.numero), c.quantidade, QString::fromUtf8(c.modo), c.previsao, c.mensagens, dialogs,
             fonte);
        const QString numero = QString::fromLatin1(c.numero);
        // "NF10-1" gives the prefix "NF10-" and "500" gives "-". This keeps out titles that an
        // earlier case left for the same supplier: NF20 and NF10 both use supplier 1.
        const QString prefixo = numero.contains(QLatin1Char('-')) ? numero.left(numero.indexOf(QLatin1Char('-')) + 1)
                                                                   : QStringLiteral("-");
        EXPECT_EQ(parcelas(c.fornecedor, fonte, prefixo + QStringLiteral("%")), c.esperado);
    }
}

// A list narrowed by a filter to the source: after the installments the detail
// shows the last of them, read through the list's own text, not the filter's.
TEST_F(TitulosPagarParcelasTest, AfterTheInstallmentsTheDetailShowsTheLastThroughAFilteredList)
{
    const double fonte = titulo(1, QStringLiteral("FL-1"), 200);
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    lista->AplicaFiltro(QStringLiteral("NUMERO_TITULO = 'FL-1'"));
    // Confirms that the filter leaves just the source. Without that, finding a single row later
    // would prove nothing about the filter.
    ASSERT_EQ(lista->Q_TituloPagar->recordCount(), 1);
    // The detail is scripted here and not through altera, which would click the search button
    // first and so run the list again.
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarParcelasContasPagar*>(w);
            EXPECT_TRUE(g);
            if (!g)
                return 0;
            ui::setActiveControl(g, g->Edit1);
            g->Edit1->selectAll();
            // No mode is chosen, so the installments follow the option the generator opens with;
            // the dates expected at the end show steps of 30 days.
            test::UiDriver::type(QStringLiteral("2"), g->Edit1);
            dialogs.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
            dialogs.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"), ui::Ok);
            g->B_OK->click();
            g->close();
            return 0;
        });
        clica(d->b_parcela);
        db::Query& t = *lista->Q_TituloPagar;
        // The list still holds one row, but it is now FL-3, which the filter on FL-1 would have
        // excluded, and it is open for editing as the source was.
        EXPECT_EQ(t.recordCount(), 1);
        EXPECT_EQ(t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("FL-3"));
        EXPECT_EQ(t.state(), db::DatasetState::Edit);
        t.cancel();
        d->close();
        return 0;
    });
    lista->B_Altera->click();
    dialogs.verify();
    EXPECT_EQ(parcelas(1, fonte, QStringLiteral("FL-%")), QStringLiteral("FL-2:09/02/2027:200.00:D FL-3:11/03/2027:200.00:D"));
}

// The source's rows copied, the last taking the difference to the installment,
// also for a user who may not type rows; a copy that fails leaves its
// installment out whole and those before it in.
TEST_F(TitulosPagarParcelasTest, EachInstallmentIsWrittenWithItsCostsOrNotAtAll)
{
    const double fonte = titulo(1, QStringLiteral("CP-1"), 250);
    // The rows total 300 on a title of 250. Copied to an installment of 250, the first keeps its
    // 100 and the last gets the difference, 150, instead of its own 200.
    exec(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                        " codigo_empenho, codigo_objeto_custo, valor) VALUES (%1 + 1, %2, %1 + 1, %1 + 1, 100),"
                        " (%1 + 2, %2, %1 + 1, %1 + 2, 200)")
             .arg(n(base), n(fonte)));
    // Takes away the right to type rows, to show that copying them does not ask for it.
    ownerExec(QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE username = '%1'")
                  .arg(usuario));
    // Makes the database refuse a cost row only when its title is CP-3. The first installment can
    // be written whole, and the second fails after its title row has been inserted.
    ownerExec(QStringLiteral("CREATE FUNCTION public.recusa_custo_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                             " IF (SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar ="
                             " NEW.sequencial_titulo_pagar) = 'CP-3' THEN RAISE EXCEPTION 'custo recusado'; END IF;"
                             " RETURN NEW; END $$;"
                             "CREATE TRIGGER recusa_custo_teste BEFORE INSERT ON korva_fin.custo_titulo_pagar FOR EACH ROW"
                             " EXECUTE FUNCTION public.recusa_custo_teste()"));
    // Installed before the generator runs, so the trigger's exception is collected here.
    QStringList& erros = capturaErros();
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    // No message is expected after the confirmation: the run ends in the exception and must not
    // report success.
    gera(*lista, QStringLiteral("CP-1"), 3, QStringLiteral("Projeção Dias"), false, {}, dialogs);
    // Removed before the assertions, because a failed ASSERT leaves the test at once and the
    // trigger would stay behind. The trigger goes first, as the function cannot be dropped while
    // it is in use.
    ownerExec(QStringLiteral("DROP TRIGGER recusa_custo_teste ON korva_fin.custo_titulo_pagar;"
                             "DROP FUNCTION public.recusa_custo_teste()"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(QStringLiteral("custo recusado")));
    // Three were asked for and one remains. CP-3 is gone together with its refused costs, and the
    // run did not go on to CP-4.
    EXPECT_EQ(parcelas(1, fonte), QStringLiteral("CP-2:09/02/2027:250.00:D"));
    const QString parcela = scalar(QStringLiteral("SELECT sequencial_titulo_pagar FROM korva_fin.titulo_pagar"
                                                  " WHERE numero_titulo = 'CP-2' AND codigo_fornecedor = %1")
                                       .arg(n(base + 1)));
    EXPECT_EQ(custos(parcela.toDouble()), QStringLiteral("1:1:100.0000 1:2:150.0000"));
}

// Two workstations on one source: the second waits for the first's
// installment and then finds its number taken.
TEST_F(TitulosPagarParcelasTest, ASecondRunOnTheSameSourceStopsAtTheTakenNumber)
{
    const double fonte = titulo(1, QStringLiteral("DP-1"), 400);
    test::ConnPtr outra = database().connect2();
    // BEGIN opens a transaction that is left open, so the lock on the source lasts until this
    // connection commits. PQexec returns the result of the last statement, hence the check for
    // returned rows.
    PGresult* r = PQexec(outra.get(),
                         QStringLiteral("BEGIN; SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1"
                                        " FOR UPDATE;")
                             .arg(n(fonte))
                             .toUtf8()
                             .constData());
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(outra.get());
    PQclear(r);
    // The other run writes DP-2 while it holds the source and commits a moment later.
    r = PQexec(outra.get(), QStringLiteral("SET ROLE korva_carga_teste;"
                                           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,"
                                           " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, valor)"
                                           " SELECT %1 + 900, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo,"
                                           " 'DP-2', 400 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2;"
                                           "RESET ROLE")
                                .arg(n(base), n(fonte))
                                .toUtf8()
                                .constData());
    // The last statement is RESET ROLE, so success is a plain command result; had an earlier one
    // failed, its error would be returned instead.
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outra.get());
    PQclear(r);
    // The commit needs its own thread, because the test's thread is by then inside the generator,
    // waiting for the locked source. The 700 ms give the generator time to reach that wait. Until
    // the join, only this thread uses the second connection.
    std::thread fim([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        PQclear(PQexec(outra.get(), "COMMIT"));
    });
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    // Two installments are asked for, but the first number, DP-2, is already taken. The run ends
    // with that message and without the one for success.
    gera(*lista, QStringLiteral("DP-1"), 2, QStringLiteral("Projeção Dias"), false,
         {QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                         "empresa!")},
         dialogs);
    // The thread has to finish before the stored titles are read and before its connection is
    // closed at the end of the test.
    fim.join();
    // The one DP-2 is the other connection's, recognisable by its missing due date and origin. The
    // second run wrote neither its own DP-2 nor a DP-3.
    EXPECT_EQ(parcelas(1, fonte), QStringLiteral("DP-2:400.00"));
}

} // namespace titulos_pagar_custo_teste
