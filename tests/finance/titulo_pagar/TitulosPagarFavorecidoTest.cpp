// The payee of a payable title, from the list's "&Altera" and the
// "Favorecido" tab: a payee chosen in the search over the supplier's payee
// accounts, one typed, one whose account the supplier never registered.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_favorecido_teste {

// Fixed notation with no decimals keeps keys whole in SQL and in typed text: 9801002 stays
// "9801002", where the default format would give "9.801e+06".
QString n(double v) { return QString::number(v, 'f', 0); }

// Supplier base + 1 registered accounts of the payees base + 2 (a company) and
// base + 3 (a person); base + 4 is a supplier without such an account.
class TitulosPagarFavorecidoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The static counter outlives the fixture object, so each set-up in one process gets its
        // own keys: the first uses company 981 and base 9801000, the second 982 and 9802000.
        // Offsets added to base must stay below 1000. The local company is the company plus 50, so
        // the two ranges stay apart for 50 set-ups.
        static int k = 0;
        ++k;
        empresa = 980 + k;
        base = 9800000.0 + k * 1000;
        // The update that follows changes only rows that exist, so an empty table first gets one.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // The document texts expected by the tests depend on these masks, so they are set here
        // instead of relying on what the database holds.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = 0,"
                                 " mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_'"));
        const QString e = n(empresa), b = n(base);
        // %1 is the company, %2 the base and %3 the counter; sums such as %2 + 1 are worked out by
        // the server. Rows with fixed keys, like currency 1 and bank 1, are shared between set-ups
        // and tolerate conflicts. The employee row belongs to the session user, so an earlier one
        // is deleted first. In the account rows id_entidade is the supplier that registered the
        // account and id_entidade_favorecido the payee it pays.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar)"
                 " VALUES (upper(session_user), %2 + 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1),"
                 " (%1 + 50, 'Local %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1),"
                 " (upper(session_user), %1 + 50) ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, id_parametro)"
                 " VALUES (%1, %1 + 50, %2), (%1 + 50, NULL, %2 + 50);"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'F%3', 'Frete');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, upper(session_user));"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 1), (%2 + 3, 1), (%2 + 4, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'TRANSPORTES RIO PARDO LTDA', '45997418000153', 'J', 'A', %2 + 1),"
                 " (%2 + 2, 'POSTO CHAPADÃO LTDA', '11222333000181', 'J', 'A', %2 + 2),"
                 " (%2 + 3, 'JOSÉ APARECIDO DA SILVA', '52998224725', 'F', 'A', %2 + 3),"
                 " (%2 + 4, 'EMBALAGENS SUL PACK SA', '60701190000104', 'J', 'A', %2 + 4);"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,"
                 " cgc, tipo_pessoa, codigo_banco, agencia, digito_agencia, conta, digito_conta)"
                 " VALUES (%2 + 1, %2 + 1, %2 + 2, '11222333000181', 'J', 1, '3344', '5', '10203', '7'),"
                 " (%2 + 2, %2 + 1, %2 + 3, '52998224725', 'F', 1, '1520', '0', '88017', '3');"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao)"
                 " VALUES (%2 + 101, %1, %1 + 50, %2 + 1, %2 + 1, 'FV1', '2026-12-01', '2027-01-10', '2027-01-10', 700, 1,"
                 " 'D', upper(session_user), 'N');")
                 .arg(e, b, QString::number(k)));
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    void TearDown() override
    {
        // The filter is the user alone, so links to other titles' species go too, not just the one
        // added by this set-up.
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user)"));
        // The global was pointed at a list living on the stack of favorecido(), which has ended by
        // now; the next test must not find that old address.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // "&Altera" on FV1, on its "Favorecido" tab, left unchanged afterwards.
    void favorecido(test::ScriptedDialogs& dialogs, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        TF_Titulo_Pagar lista;
        F_Titulo_Pagar = &lista;
        lista.show();
        // The close-up handler is called by hand with the combo as its sender, standing in for a
        // user who picks the company from the list.
        lista.Combo_Empresa->setKeyValue(empresa);
        lista.Combo_EmpresaCloseUp(lista.Combo_Empresa);
        lista.B_Pesquisa->click();
        ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("FV1")));
        // Registered before the click on B_Altera, because the modal window runs inside that click
        // and nothing after it could drive the window.
        dialogs.expectModal([&](QWidget* w) {
            // EXPECT with an explicit return is used because the lambda returns int: a gtest
            // ASSERT contains a bare return and compiles only in void functions.
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // The tab is found by its caption, so its position may change, and is clicked as a
            // user would. Without a match nothing is clicked, and the check on the current page
            // reports it.
            QTabBar* abas = d->PageControl1->tabBar();
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == QStringLiteral("Favorecido"))
                    test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            EXPECT_EQ(d->PageControl1->currentWidget(), d->tbFavorecido);
            // A failed ASSERT inside drive leaves only drive, so the cancel and the close below
            // still run.
            drive(*d);
            // The edit is dropped on the list's query before the window is closed, so no pending
            // change to FV1 is left there.
            lista.Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        // A disabled Qt button ignores click(), so this check shows the cause before the expected
        // window fails to appear.
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    // A missing edit yields a marker such as "<sem edtContaFavorecido>", never an empty text, so a
    // check for a cleared field cannot pass because the field was renamed.
    static QString texto(TF_Titulo_Pagar_Detalhe& d, const char* nome)
    {
        auto* e = d.findChild<ui::DBEdit*>(QString::fromLatin1(nome));
        return e ? e->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
    }

    // Doubles hold whole numbers of this size exactly, so sums like base + 2 compare without
    // rounding.
    double empresa = 0, base = 0;
};

// The search offers the supplier's payees; a company shows its CNPJ, a person its CPF, each with its mask.
TEST_F(TitulosPagarFavorecidoTest, APayeeChosenOrTypedShowsItsAccountAndDocument)
{
    const QString b = n(base);
    test::ScriptedDialogs dialogs;
    favorecido(dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Queued from inside the detail window's own handler: F3 below opens the search on top of
        // that window.
        dialogs.expectModal([&](QWidget* p) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(p);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            QStringList oferecidos;
            for (int r = 0; r < busca->Query->recordCount(); ++r)
                oferecidos << busca->Query->fieldByName(QStringLiteral("Razão Social")).valueAt(r).toString();
            // Sorted so that the comparison does not depend on the order in which the search
            // returns its rows.
            oferecidos.sort();
            // The whole list is compared, which also proves that base + 1 itself and base + 4,
            // which has no account, are not offered.
            EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA"), QStringLiteral("POSTO CHAPADÃO LTDA")}));
            // The cursor must rest on the chosen payee before the dialog is accepted.
            EXPECT_TRUE(busca->Query->locate(QStringLiteral("Código"), base + 2));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(d.btnFavorecido->isVisible() && d.btnFavorecido->isEnabled());
        ui::setActiveControl(&d, d.edtFavorecido);
        test::UiDriver::press(Qt::Key_F3, d.edtFavorecido);
        EXPECT_EQ(texto(d, "edtRazaoFavorecido"), QStringLiteral("POSTO CHAPADÃO LTDA"));
        EXPECT_EQ(d.lblCNPJ->text(), QStringLiteral("CNPJ"));
        // The account stores bare digits, 11222333000181; the punctuation comes from the company
        // mask.
        EXPECT_EQ(d.edtCgcFavorecido->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(texto(d, "edtBancoFavorecido"), QStringLiteral("1-BANCO DO BRASIL"));
        // Branch and check digit are separate columns, '3344' and '5', joined by a dash; the
        // account number follows the same pattern.
        EXPECT_EQ(texto(d, "edtAgenciaFavorecido"), QStringLiteral("3344-5"));
        EXPECT_EQ(texto(d, "edtContaFavorecido"), QStringLiteral("10203-7"));
        // The person typed in the code: the exit fills the rest.
        d.edtFavorecido->selectAll();
        test::UiDriver::type(n(base + 3), d.edtFavorecido);
        test::UiDriver::press(Qt::Key_Tab, d.edtFavorecido);
        EXPECT_EQ(texto(d, "edtRazaoFavorecido"), QStringLiteral("JOSÉ APARECIDO DA SILVA"));
        EXPECT_EQ(d.lblCNPJ->text(), QStringLiteral("CPF"));
        EXPECT_EQ(d.edtCgcFavorecido->text(), QStringLiteral("529.982.247-25"));
        EXPECT_EQ(texto(d, "edtContaFavorecido"), QStringLiteral("88017-3"));
        // The person type is also checked in the table's field, not only through the label and
        // mask.
        EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).asString(), QStringLiteral("F"));
    });
}

// A supplier whose account the title's supplier never registered: the payee's data are cleared and the exit refused.
TEST_F(TitulosPagarFavorecidoTest, AnUnknownPayeeIsClearedAndRefused)
{
    test::ScriptedDialogs dialogs;
    favorecido(dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        // A valid payee is entered first so that there is something to clear; otherwise empty
        // fields could simply mean that none was ever loaded.
        ui::setActiveControl(&d, d.edtFavorecido);
        d.edtFavorecido->selectAll();
        test::UiDriver::type(n(base + 3), d.edtFavorecido);
        test::UiDriver::press(Qt::Key_Tab, d.edtFavorecido);
        ASSERT_EQ(texto(d, "edtRazaoFavorecido"), QStringLiteral("JOSÉ APARECIDO DA SILVA"));
        // Tab moved the focus on, so it is brought back for the second code.
        ui::setActiveControl(&d, d.edtFavorecido);
        d.edtFavorecido->selectAll();
        // base + 4 is an existing, active supplier, so only the missing account row can explain
        // the refusal.
        test::UiDriver::type(n(base + 4), d.edtFavorecido);
        // Queued before Tab, since the warning appears while the field is being left.
        dialogs.expectMessage(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), ui::Ok, ui::MsgType::Warning);
        test::UiDriver::press(Qt::Key_Tab, d.edtFavorecido);
        // Focus still on the code shows that the exit was refused.
        EXPECT_EQ(ui::activeControl(&d), d.edtFavorecido);
        // Qt treats null and empty strings as equal, so either counts as cleared; the streamed
        // name tells which field failed.
        for (const char* c : {"edtRazaoFavorecido", "edtBancoFavorecido", "edtAgenciaFavorecido", "edtContaFavorecido"})
            EXPECT_EQ(texto(d, c), QString()) << c;
        EXPECT_TRUE(d.MainTable->fieldByName(QStringLiteral("CGC_FAVORECIDO")).isNull());
    });
}

} // namespace titulos_pagar_favorecido_teste
