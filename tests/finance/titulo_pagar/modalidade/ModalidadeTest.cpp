// Payment instructions of a payable title on the real database, reached as a
// user does: the list's "&Altera", the detail's "Modalidade Pagamento" tab,
// "Ad&iciona" / "&Modifica" / "Excl&ui" and the modality form.
#include "core/PortaSerial.h"
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "banking/CodigosPagamento.h"
#include "banking/banco/U_Banco.h"
#include "banking/banco/U_Banco_Detalhe.h"
#include "banking/banco/U_TipoCodBar.h"
#include "finance/titulo_pagar/modalidade/Bancos.h"
#include "framework/C_PesquisaGlobal.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/modalidade/AbaModalidade.h"
#include "finance/titulo_pagar/modalidade/Modalidade.h"
#include "finance/titulo_pagar/modalidade/PaginasBoleto.h"
#include "finance/titulo_pagar/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QSerialPort>
#include <QTest>
#include <fcntl.h>
#include <stdlib.h>
#include <QSet>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

using namespace korva;

namespace modalidade_teste {

// Turns a key or code held as a double into plain digits for SQL text. The format with no decimals
// matters: the default one keeps six significant digits, so 8701000 would come out as 8.701e+06
// and a key such as 8701101 would lose its last digits.
QString n(double v) { return QString::number(v, 'f', 0); }

// The published check digits; punctuation is dropped before the check.
TEST(DocumentoFavorecido, CpfAndCnpjCheckDigits)
{
    // One document with what both checks must say of it. 52998224725 is a CPF whose two check
    // digits, worked out with modulus 11, are 2 and 5, so the same number ending in 4 is wrong by
    // its last digit. 11111111111 satisfies the arithmetic, since both digits come out as 1, and
    // is still expected to be refused: equal digits need a rule of their own. The empty text and
    // the ten-digit one cover the length.
    struct Caso {
        const char* documento;
        bool cpf, cnpj;
    } casos[] = {
        {"52998224725", true, false},        {"529.982.247-25", true, false}, {"52998224724", false, false},
        {"11111111111", false, false},       {"11222333000181", false, true}, {"11.222.333/0001-81", false, true},
        {"11222333000182", false, false},    {"", false, false},              {"5299822472", false, false},
    };
    // Both functions see each document, so a good CPF is also shown to be no CNPJ and the other
    // way round. A form that accepts either kind relies on the two answers not overlapping.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(modalidade::CPFValido(QString::fromLatin1(c.documento)), c.cpf);
        EXPECT_EQ(modalidade::CNPJValido(QString::fromLatin1(c.documento)), c.cnpj);
    }
    // Halves go to the even cent, on the binary value.
    EXPECT_DOUBLE_EQ(modalidade::ArredondaValor(2, 1000.0), 1000.0);
    // 0.125 is one eighth, which binary stores exactly, so it lies truly halfway between 0.12 and
    // 0.13. Rounding halves up would give 0.13; the even cent is 0.12. A value such as 0.135 would
    // not serve here, as its binary form is not an exact half.
    EXPECT_DOUBLE_EQ(modalidade::ArredondaValor(2, 0.125), 0.12);
}

// Company k with a supplier (savings account, Bradesco), a title of 1,000.00
// and the paying banks: 237 on CNAB 240, 399, 409, 33, 756, 104 without remittance.
class ModalidadeTest : public test::DbTest {
protected:
    // Builds the same small world before each test of the fixture: fixed clocks, a company the
    // session user may use, one supplier, one title and the paying banks. Tests add their own
    // banks, codes and rows on top, so a change to a value here, such as the supplier's bank 237
    // or the title's 1,000.00, moves expectations in many of them.
    void SetUp() override
    {
        DbTest::SetUp();
        // GoogleTest makes a new fixture object per test, so the counter has to be static to go on
        // from one test to the next. The first test works with company 871 and keys from 8701000,
        // the second with 872 and 8702000. Keys are 1000 apart and the highest offset used below
        // is 999, so two tests do not share supplier or title keys.
        static int k = 0;
        ++k;
        empresa = 870 + k;
        base = 8700000.0 + k * 1000;
        // Upper case and trimmed to agree with upper(session_user), which the statements below use
        // for the same user. The text form goes into the columns that are filled through an
        // argument, such as the creator of the title.
        usuario = UsuarioBanco().trimmed().toUpper();
        // The station's clock stands at 16 December 2026, 09:00, and the next statement sets the
        // server's date to the same day. With both fixed, the title's due date of 15 January 2027
        // stays in the future whatever day the tests run. TearDown takes the override away again,
        // since it is global to the process.
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });
        // The last argument of set_config is false, so the setting holds for the whole session and
        // not just for the current transaction.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The configuration table is read as a single row, so one is inserted only when the table
        // is empty. The update that follows then has a row to act on in either case.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // The payee's CPF or CNPJ is not checked unless a test turns this switch on. It is reset
        // here for each test, because the table of refusals further down sets it to 1 for some of
        // its cases.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 0"));
        const QString e = n(empresa), b = n(base);
        // In this script %1 is the company, %2 the key base and %3 the user; sums such as %2 + 101
        // are worked out by the server. Order follows the references: company before the user's
        // right to it, supplier before the title. Shared rows use ON CONFLICT DO NOTHING since
        // they may exist already. The supplier pays through bank 237, branch 1234-5, account
        // 98765-0, account type 2, and these values come back in the proposals checked later.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'DUP', 'Duplicata') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (%2, '%3')"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade,"
                 " codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_conta)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181', 'J', 'A', %2 + 1, 237, '1234', '5',"
                 " '98765', '0', '2');"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao, abatimento)"
                 " VALUES (%2 + 101, %1, %1, %2 + 1, %2, 'M1', '2026-12-01', '2027-01-15', '2027-01-15', 1000, 1, 'D',"
                 " '%3', 'N', 0);")
                 .arg(e, b, usuario));
        // Runs as the owner of the tables. The insert skips banks that are there already, so the
        // two updates are needed to bring existing rows to a known layout and remittance setting.
        // Bank 104 is left without either, which makes it the bank a title cannot be paid from
        // until a test changes that.
        ownerExec(QStringLiteral(
            "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (399, 'HSBC'), (409, 'UNIBANCO'),"
            " (33, 'SANTANDER'), (756, 'SICOOB'), (341, 'ITAÚ'), (104, 'CAIXA') ON CONFLICT DO NOTHING;"
            "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
            " WHERE codigo_banco IN (237, 399, 409, 33, 756, 341);"
            "UPDATE korva_fin.banco SET leiaute_pagfor = NULL, remessa_pagamento_eletronico = NULL WHERE codigo_banco = 104"));
        // The title's key as text, ready for SQL. Tests derive the keys of their instruction rows
        // from it, as in %1 + 9, which the server adds up.
        titulo = n(base + 101);
        // Selects the company for this session through the database's own function. It comes after
        // the script, which is what creates that company and the user's right to it.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Undoes what outlives the fixture. Two tests install an exception handler that writes to a
    // list on their own stack, so it must be gone once the test body has ended; the same holds for
    // the global pointer to the title list, whose object belonged to the test.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // Opens the title list as the user would and leaves it on title M1. The caller owns the form
    // and must keep it alive while dialogs run, because the global pointer set here is a plain one
    // and is also read by a test. The search must find M1, as "&Altera" acts on the current
    // record.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        // Set before the form is shown, so that code reaching the list through the global finds
        // this one. When a test opens a list per case, the earlier object has been destroyed at
        // the end of its iteration and this assignment replaces the stale address.
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        // Choosing the company in code does not pass through the closing of the combo's popup, so
        // the handler for that event is called by hand, before the search that depends on the
        // company.
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        lista->B_Pesquisa->click();
        EXPECT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("M1")));
        return lista;
    }

    // Types into a bound edit and leaves it, which is what makes the form's exit rules run. It
    // demands an edit the user could really change, read-only ones included in the refusal. A
    // failed ASSERT in here returns from this helper only and not from the test, though the test
    // is marked as failed.
    static void digita(QWidget* d, ui::DBEdit* e, const QString& texto)
    {
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled() && !e->readOnly());
        // The call may report failure although the focus is already on the edit, so the active
        // control is asked as well. Only when both say no is the focus requested a second time,
        // and that time it has to succeed, or the text would be typed with the focus elsewhere.
        if (!ui::setActiveControl(d, e) && ui::activeControl(d) != e) {
            ASSERT_TRUE(ui::setActiveControl(d, e));
        }
        // The old content is selected first so that the typed text replaces it; otherwise 600,00
        // would be added to a proposed value.
        e->selectAll();
        test::UiDriver::type(texto, e);
        // Taking the focus away fires the exit of the edit. The paying bank, for one, opens its
        // tab at this moment and not while its digits are typed, so checks made before this line
        // would see the old state.
        ui::setActiveControl(d, nullptr);
    }

    // The detail of M1 on its "Modalidade Pagamento" tab; Passo runs there, then the detail closes unsaved.
    void naAba(test::ScriptedDialogs& dialogs, std::function<void(TF_Titulo_Pagar_Detalhe*)> Passo)
    {
        // The step runs when the detail shows, after this returns: it is kept by value.
        dialogs.expectModal([Passo = std::move(Passo)](QWidget* w) {
            // EXPECT with an early return stands where ASSERT would not compile: ASSERT returns no
            // value, and this function has to return an int.
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // The tab is brought to the front before the step, because Qt reports widgets on a
            // page that is not shown as invisible and the steps check or press buttons of this
            // page.
            d->PageControl1->setCurrentWidget(d->Modalidade->TabSheet4);
            Passo(d);
            // The step has run in full by now, with the forms it opened inside it, so closing the
            // detail here ends the chain from the inside out.
            d->close();
            return 0;
        });
    }

    // On that tab, the row's form opened by "Ad&iciona" (a new row) or "&Modifica" (the current one); Passo runs on it.
    void naModalidade(test::ScriptedDialogs& dialogs, std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade*)> Passo,
                      ui::SpeedButton* AbaModalidade::*Botao = &AbaModalidade::SpeedButton1)
    {
        // Two expectations in the order the windows open: the detail, whose step presses the
        // chosen button, then the modality form. The button is a pointer to member, copied into
        // the step, so one helper serves adding and changing. Unlike the helper for the tab, this
        // one does not close the form: the given step is expected to end with a save or a close.
        naAba(dialogs, [Botao](TF_Titulo_Pagar_Detalhe* d) { test::UiDriver::pressButton(d->Modalidade->*Botao); });
        dialogs.expectModal([Passo = std::move(Passo)](QWidget* w) {
            // The form is taken from the window that appears, so a different dialog opening at
            // this point shows up as a failed cast and the step is not run on it.
            auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
            EXPECT_TRUE(m);
            if (m)
                Passo(m);
            return 0;
        });
    }

    // The list's "&Altera" through what the dialogs expect.
    static void altera(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs)
    {
        // The press brings up the detail and whatever the steps open in it. The script is verified
        // after the press, so a dialog that was expected and did not come is noticed.
        test::UiDriver::pressButton(lista.B_Altera);
        dialogs.verify();
    }
    // The same, the form's changes left unsaved on closing.
    static void alteraSemGravar(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs)
    {
        // The question is expected last, behind the boxes the test has queued for its step, since
        // it belongs to the closing of the form. Answering No is what lets a test fill the row
        // freely and leave nothing in the database.
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        altera(lista, dialogs);
    }

    // The paying bank's item of that text, picked in its combo; false (a failure) when there is none.
    static bool escolheTexto(TF_Titulo_Pagar_Detalhe_Modalidade* m, const QString& Texto)
    {
        // Before a paying bank is given the form may have no combo. The search then counts as
        // failed, like one in a hidden or disabled combo, so a missing tab gives a readable
        // failure and the caller can stop.
        QComboBox* c = m->comboModalidade();
        const int i = c && c->isVisible() && c->isEnabled() ? c->findText(Texto) : -1;
        if (i < 0) {
            ADD_FAILURE() << "no item " << Texto.toStdString();
            return false;
        }
        // Qt emits activated only for a choice made by the user; setting the index in code does
        // not. The signal is therefore emitted by hand, or the form would show the item without
        // applying its rules to the row.
        c->setCurrentIndex(i);
        emit c->activated(i);
        return true;
    }

    // The title's stored instructions in one line, for comparing at a glance: bank, code, value
    // and account type joined by bars, rows joined by semicolons in key order. concat_ws leaves
    // out nulls together with their bar, so a row without an account type reads 237|01|900.00.
    // With no rows the aggregate is null, which the tests compare with an empty string.
    QString modalidades()
    {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, valor,"
                                     " tipo_conta), ';' ORDER BY id_titulo_pagar_modalidade)"
                                     " FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }

    // The paying bank's item of that code, picked in its combo.
    static void escolhe(TF_Titulo_Pagar_Detalhe_Modalidade* m, const char* Codigo)
    {
        // This variant picks by code and not by caption, for the banks whose items come from the
        // application's own table. It needs the paying bank to be in the row already, since the
        // table is looked up by that bank and by the layout the form has read.
        QComboBox* c = m->comboModalidade();
        ASSERT_TRUE(c && c->isVisible() && c->isEnabled());
        const QString leiaute = m->leiaute_pagfor;
        const modalidade::Banco* b =
            modalidade::BancoDe(int(m->MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat()), leiaute);
        ASSERT_TRUE(b);
        const modalidade::Item* i = modalidade::ItemDe(*b, QString::fromLatin1(Codigo));
        ASSERT_TRUE(i) << Codigo;
        // The item's place in the bank's table, taken as a pointer difference, serves as the index
        // in the combo. This holds while the combo lists the items in table order; sorting or
        // filtering the combo would make the helper pick another item.
        const int indice = int(i - b->itens.data());
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }
    // Finds a widget of the form by its object name. Qt also returns hidden children, so
    // visibility is checked apart. The failure is recorded and the pointer is handed back even
    // when null, leaving the caller's own check or use to follow.
    static QWidget* campo(QWidget* m, const char* Nome)
    {
        QWidget* w = m->findChild<QWidget*>(QString::fromLatin1(Nome));
        EXPECT_TRUE(w && w->isVisible()) << Nome;
        return w;
    }
    // A plain or bound edit typed and left.
    static void digita(QWidget* d, QWidget* e, const QString& texto)
    {
        // This overload takes a general widget, so it can check visibility and enabling but not
        // the read-only state. Which of the two is called depends on the static type: a test that
        // casts the value field to DBEdit gets the stricter one.
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << (e ? e->objectName().toStdString() : "");
        if (!ui::setActiveControl(d, e) && ui::activeControl(d) != e) {
            ASSERT_TRUE(ui::setActiveControl(d, e));
        }
        // Selection applies to line edits. In another kind of widget, such as a memo, the typed
        // text joins what is there, so tests that type into a memo clear it first when the old
        // text must go.
        if (auto* l = qobject_cast<QLineEdit*>(e))
            l->selectAll();
        test::UiDriver::type(texto, e);
        ui::setActiveControl(d, nullptr);
    }
    // An option of a radio group, clicked.
    static void opcao(QWidget* m, const char* Grupo, const QString& Texto)
    {
        // The group is found by object name and the option by its exact caption, then clicked as a
        // user would, so the group's own handlers run. A caption that does not exist is reported
        // and nothing is changed.
        auto* g = m->findChild<QGroupBox*>(QString::fromLatin1(Grupo));
        ASSERT_TRUE(g && g->isVisible()) << Grupo;
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->text() == Texto) {
                r->click();
                return;
            }
        ADD_FAILURE() << "no option " << Texto.toStdString();
    }

    // Numeric keys are kept as doubles, as the data fields hand them out and take them in; whole
    // numbers of this size are exact in a double. They pass through n() on their way into SQL.
    double empresa = 0, base = 0;
    QString usuario, titulo;
};

// A boleto's 44 digits: bank, currency 9, the general digit, due factor, value in cents and 25 of free field.
QString boleto(const QString& banco, const QString& fator, const QString& valor, const QString& livre)
{
    // The text without its general digit, 43 characters: 3 of bank, the currency 9, 4 of factor,
    // 10 of value and 25 of free field. Callers must pass those widths, zeros included, or the
    // positions used by the splitting rules shift.
    const QString sem = banco + u'9' + fator + valor + livre;
    int soma = 0, peso = 2;
    // Weights run from 2 to 9 and start again, going from the last digit to the first. For bank
    // 237, factor 9876, value 0000123456 and the free field 1234567890123456789012345 the weighted
    // sum is 918.
    for (qsizetype i = sem.size() - 1; i >= 0; --i) {
        soma += sem.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not one digit, so 1 takes their place;
    // for 10 the subtraction gives 1 anyway. With the sum of 918 the remainder is 5 and the digit
    // 6, so that code begins with 23796.
    const int dv = r == 0 || r == 1 || r == 10 ? 1 : 11 - r;
    return sem.left(4) + QString::number(dv) + sem.mid(4);
}
// Its 47-digit line: three fields with their modulo-10 digits, the general digit, factor and value.
QString linhaDe(const QString& codigo)
{
    // The free field starts at index 19 of the code. Its first five digits join bank and currency
    // in a field of nine, the other twenty make two fields of ten. With three field digits, the
    // general digit and the fourteen of factor and value the line has 10 + 11 + 11 + 1 + 14 = 47
    // digits.
    const QString c1 = codigo.left(4) + codigo.mid(19, 5), c2 = codigo.mid(24, 10), c3 = codigo.mid(34, 10);
    const auto d = [](const QString& c) { return QString::number(DigitoModulo(c, 10)); };
    return c1 + d(c1) + c2 + d(c2) + c3 + d(c3) + codigo.mid(4, 1) + codigo.mid(5, 14);
}
// A collection code: "8", segment, value identifier, its general digit, value (11) and 29 of free field.
QString arrecadacao(QChar segmento, QChar identificador, const QString& valor, const QString& livre)
{
    // The widths must be 1, 1, 1, 11 and 29, which make 43 digits; the general digit then goes in
    // as the fourth and gives 44. The value is in cents, so 00000012345 means 123.45.
    const QString sem = QStringLiteral("8") + segmento + identificador + valor + livre;
    // The value identifier decides how the general digit is worked out: 6 and 7 use modulus 10,
    // the others modulus 11. Tests use both kinds, because a parser that applied one modulus to
    // both would accept only half of them.
    const int modulo = identificador == u'6' || identificador == u'7' ? 10 : 11;
    return sem.left(3) + QString::number(DigitoModulo(sem, modulo)) + sem.mid(3);
}

// Adding, changing and deleting an instruction: the proposals, the stored row and the title's portfolio value.
TEST_F(ModalidadeTest, AnInstructionIsAddedChangedAndDeletedFromTheDetail)
{
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    // One visit to the detail does the whole round: add, change, delete. The forms that the two
    // clicks open are scripted further down, in the order of the clicks. Each click returns after
    // its form has closed, so the checks on the next lines read the database as that save left it.
    naAba(dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
        AbaModalidade& aba = *d->Modalidade;
        // Without instructions the whole net value of the title is still in the portfolio, hence
        // 1000. After the row of 600 it is 1000 - 600 = 400, and deleting the last row brings it
        // back to 1000.
        EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 1000);
        ASSERT_TRUE(aba.SpeedButton1->isVisible() && aba.SpeedButton1->isEnabled());
        aba.SpeedButton1->click();
        EXPECT_EQ(modalidades(), QStringLiteral("237|01|600.00|2"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(titulo)),
                  QStringLiteral("400.00"));
        ASSERT_TRUE(aba.SpeedButton2->isEnabled());
        aba.SpeedButton2->click();
        // Still one row: changing has rewritten the stored instruction in place, with the new code
        // 03 and the new value, and kept the supplier's account type 2.
        EXPECT_EQ(modalidades(), QStringLiteral("237|03|700.00|2"));
        aba.SpeedButton3->click();
        // An empty result means no row is left for the title. The deletion went through because
        // the question scripted below is answered with Yes.
        EXPECT_EQ(modalidades(), QString());
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(titulo)),
                  QStringLiteral("1000.00"));
    });
    dialogs.expectModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
        EXPECT_TRUE(m);
        if (!m)
            return 0;
        // What a new row holds before anything is typed: the whole open value, code 01 and the
        // supplier's account type. These are the form's proposals; the paying bank is left for the
        // user, and the tab depends on it.
        db::Query& q = *m->MainTable;
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 1000);
        EXPECT_EQ(q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("01"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString(), QStringLiteral("Crédito Conta Corrente"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("2"));
        // No paying bank yet: no tab.
        EXPECT_EQ(m->abaAtual(), nullptr);
        digita(m, m->DBEdit2, QStringLiteral("237"));
        QWidget* aba = m->abaAtual();
        if (!aba) {
            ADD_FAILURE() << "no bank tab";
            return 0;
        }
        EXPECT_EQ(aba->objectName(), QStringLiteral("TabBradescoCNAB240"));
        // Code 01 has a general description while no bank is given and takes the wording of the
        // bank's own table once one is chosen, here "Crédito em Conta Corrente".
        EXPECT_EQ(m->comboModalidade()->currentText(), QStringLiteral("Crédito em Conta Corrente"));
        // T1/T3 propose the supplier as payee.
        EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("FRIGORÍFICO SERRA AZUL LTDA"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QStringLiteral("11222333000181"));
        // The proposed 1000 is replaced by a smaller amount, in the local format with a decimal
        // comma. Paying less than the title is allowed, and the rest is what the portfolio value
        // shows afterwards.
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("600,00"));
        m->B_Grava->click();
        // A save that succeeds closes the form itself; after a refusal it stays open. Other tests
        // use this visibility to tell the two apart.
        EXPECT_FALSE(m->isVisible());
        return 0;
    });
    dialogs.expectModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
        EXPECT_TRUE(m);
        if (!m)
            return 0;
        // The second form works on the row just stored, so the paying bank is not typed again and
        // the combo is ready at once. Choosing by caption here proves that the caption leads to
        // code 03.
        if (!escolheTexto(m, QStringLiteral("DOC/TED")))
            return 0;
        EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("03"));
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("700,00"));
        m->B_Grava->click();
        return 0;
    });
    // Queued after both forms, because the deletion is the last of the three actions.
    dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
    ASSERT_TRUE(lista->B_Altera->isEnabled());
    altera(*lista, dialogs);
}

// Each rule before post on a new row of M1: the paying bank typed, the row's
// fields as the bank's sub-tab would hold them, "&Grava"; a refusal keeps the
// form open and nothing is written, a pass stores the row as the rule leaves it.
TEST_F(ModalidadeTest, EachCheckBeforePostRefusesWithItsBoxOrStoresTheRowAsItLeavesIt)
{
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // One row before saving and its outcome. The bank is typed, the fields are then written
    // straight into the record, and either a box refuses the save or the named columns are read
    // back. A pair with an empty value clears the field, which is how a case says that something
    // is missing. Near twins are deliberate: the same PIX row without an account type is refused
    // for bank 237 and stored for 341.
    struct Caso {
        const char* nome;
        const char* banco;
        Campos campos;
        // This text carries the decision of the whole case: when it is not empty a box with it is
        // expected, the form must stay open and no row may exist afterwards. When it is empty the
        // box type beside it has no effect.
        const char* recusa; // empty: stored
        ui::MsgType tipo;
        const char* colunas; // read back when stored
        const char* guardado;
        // Switches the check of the payee's document on for the case. Cases that do not give it
        // run with 0, so the same CNPJ ending in 82 is stored as it is in one case and refused in
        // the next, where the value is 1.
        int validar = 0;
    } casos[] = {
        {"237 PIX e-mail without @", "237",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "financeiro.serraazul.com.br"},
          {"FINALIDADE_DOC", "01"}},
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", ui::MsgType::Error, "", ""},
        {"237 PIX CPF of 12 digits", "237",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "529982247251"}, {"FINALIDADE_DOC", "01"}},
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", ui::MsgType::Error, "", ""},
        {"237 PIX key type without key", "237",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "04"}, {"CHAVE_PIX", ""}, {"FINALIDADE_DOC", "01"}},
         "O tipo de chave está marcado, necessário informar a chave pix.", ui::MsgType::Warning, "", ""},
        {"237 PIX without account type", "237",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "52998224725"}, {"TIPO_CONTA", ""},
          {"FINALIDADE_DOC", "01"}},
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
         "45.\r\nFavor Verificar!",
         ui::MsgType::Warning, "", ""},
        {"341 PIX without account type is stored", "341",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "52998224725"}, {"TIPO_CONTA", ""},
          {"FINALIDADE_DOC", "20"}},
         "", ui::MsgType::Error, "tipo_chave, chave_pix, tipo_conta", "03|52998224725"},
        {"341 PIX account type 1 becomes 01", "341",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "+5511987654321"}, {"TIPO_CONTA", "1"},
          {"FINALIDADE_DOC", ""}},
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!",
         ui::MsgType::Warning, "", ""},
        {"341 QR without service type", "341", {{"MODALIDADE_PAGAMENTO", "47"}, {"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}},
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!",
         ui::MsgType::Warning, "", ""},
        {"237 QR without account type", "237",
         {{"MODALIDADE_PAGAMENTO", "47"}, {"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}, {"TIPO_CONTA", ""},
          {"FINALIDADE_DOC", "01"}},
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!",
         ui::MsgType::Warning, "", ""},
        {"Santander 01 drops the bar code", "33",
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BARRA_BOLETO", "23797000000100000001234567890123456789012345"}},
         "", ui::MsgType::Error, "modalidade_pagamento, codigo_barra_boleto", "01"},
        {"Santander 11 keeps the bar code", "33",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "23797000000100000001234567890123456789012345"}},
         "", ui::MsgType::Error, "modalidade_pagamento, codigo_barra_boleto",
         "11|23797000000100000001234567890123456789012345"},
        {"HSBC 03 to the same bank", "399", {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", "399"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", ui::MsgType::Warning, "", ""},
        {"HSBC 01 to another bank", "399", {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "341"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", ui::MsgType::Warning, "", ""},
        {"Unibanco 02 to bank 341", "409", {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", "341"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", ui::MsgType::Warning,
         "", ""},
        {"Sicoob 11 without payment date", "756",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "75691000000100000001234567890123456789012345"},
          {"DATA_VENCIMENTO_BOLETO", "15/01/2027"}},
         "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", ui::MsgType::Error, "", ""},
        {"Sicoob 11 without due date", "756",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "75691000000100000001234567890123456789012345"},
          {"DATA_PAGAMENTO_BOLETO", "15/01/2027"}},
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", ui::MsgType::Error, "", ""},
        {"Sicoob 11 without bar code", "756", {{"MODALIDADE_PAGAMENTO", "11"}},
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", ui::MsgType::Error, "", ""},
        {"Sicoob 01 drops its social-security fields", "756",
         {{"MODALIDADE_PAGAMENTO", "01"}, {"NUMERO_REFERENCIA_TRIBUTO", "12345"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "1"}},
         "", ui::MsgType::Error, "modalidade_pagamento, numero_referencia_tributo, id_parametro_pagamento_inss, codigo_banco",
         "01|756"},
        {"document not checked", "237", {{"CNPJ_CPF_FAVORECIDO", "11222333000182"}}, "", ui::MsgType::Error,
         "cnpj_cpf_favorecido", "11222333000182"},
        {"a wrong CNPJ digit", "237", {{"CNPJ_CPF_FAVORECIDO", "11222333000182"}}, "CNPJ do Favorecido inválido !",
         ui::MsgType::Error, "", "", 1},
        {"a valid CNPJ with its punctuation", "237", {{"CNPJ_CPF_FAVORECIDO", "11.222.333/0001-81"}}, "",
         ui::MsgType::Error, "cnpj_cpf_favorecido", "11.222.333/0001-81", 1},
        {"237 31 with a dotted account", "237",
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "237"}, {"CONTA_CORRENTE_FORNECEDOR", "98.765"}},
         "Atenção! A Conta Corrente informada(98.765) possui caracteres especiais. Verifique o cadastro de Entidades!",
         ui::MsgType::Warning, "", ""},
        {"237 31 computes the digits", "237",
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "237"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
          {"DIGITO_AGENCIA_FORNECEDOR", "9"}, {"CONTA_CORRENTE_FORNECEDOR", "98765"}, {"DIGITO_CONTA_FORNECEDOR", "9"}},
         "", ui::MsgType::Error, "digito_agencia_fornecedor, digito_conta_fornecedor", "3|4"},
        {"a boleto of another value", "237", {{"VALOR_DOCUMENTO", "777"}},
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!",
         ui::MsgType::Warning, "", ""},
        {"no paying bank", "", {}, "É necessário informar o Banco! ", ui::MsgType::Error, "", ""},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written for each case and not just for those that need it, so that a case with the check
        // on does not leak into the following ones.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = %1").arg(c.validar));
        // The title must be free again for each case. A row of 400 left by a stored case would
        // reduce the open value for the next one, and the read-back at the end would find two
        // rows.
        exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1").arg(titulo));
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            if (*c.banco)
                digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            db::Query& q = *m->MainTable;
            // The fields are set after the bank has been typed, since typing it makes proposals
            // that would overwrite them. They bypass the combo on purpose: here only the checks on
            // saving are under test, and not the effects of choosing an item.
            for (const auto& [campo, valor] : c.campos) {
                db::Field& f = q.fieldByName(QString::fromLatin1(campo));
                // An empty text in the table stands for no value, so the field is cleared to null
                // and does not receive an empty string.
                if (*valor)
                    f.setAsString(QString::fromUtf8(valor));
                else
                    f.clear();
            }
            // A value below the title's 1000 for the cases as a whole, so that the limit on the
            // total does not refuse the row before the rule that the case is about.
            q.fieldByName(QStringLiteral("VALOR")).setAsFloat(400);
            m->B_Grava->click();
            // The form's visibility after the save is compared with the expected refusal in both
            // directions: a case that should pass must close it. A refused form is then closed by
            // hand, which brings the question about unsaved data.
            EXPECT_EQ(m->isVisible(), *c.recusa != 0);
            if (*c.recusa)
                m->close();
        });
        // The boxes are queued in the order they come: first the refusal while saving, then the
        // question when the form is closed. A stored case queues neither, so a surprising box is
        // not covered by the script.
        if (*c.recusa) {
            dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, c.tipo);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        altera(*lista, dialogs);
        // The case names the columns to read; a refused one names none and any column will do, as
        // no row is expected. Nulls drop out of the joined text: 03|52998224725 with three columns
        // asked for shows that the account type was left empty, and a lone 01 shows that the bar
        // code was dropped.
        const QString guardado =
            scalar(QStringLiteral("SELECT string_agg(concat_ws('|', %1), ';') FROM korva_fin.titulo_pagar_modalidade"
                                  " WHERE sequencial_titulo_pagar = %2")
                       .arg(*c.colunas ? QString::fromLatin1(c.colunas) : QStringLiteral("valor"), titulo));
        // For the case of code 31 the typed digits 9 and 9 must come back as 3 and 4. Branch 1234
        // weighted with 2, 3, 4, 5 from the right gives 30, remainder 8 by 11, so 3; account 98765
        // gives 150, remainder 7, so 4.
        EXPECT_EQ(guardado, *c.recusa ? QString() : QString::fromUtf8(c.guardado));
    }
}

// The total never passes the title's net value: 900.00 stored, a row of
// 100.00 changed to 150.00 is refused, kept at 100.00 it passes; with the
// title covered "Ad&iciona" is disabled.
TEST_F(ModalidadeTest, TheRowsNeverCommitMoreThanTheTitlesNetValue)
{
    // The two rows are written directly and add up to exactly 1000, the title's value. They carry
    // no account type, so they read back with three parts.
    exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                        " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade)"
                        " VALUES (%1 + 1, %1, 900, 237, '01', 'Crédito em Conta Corrente'),"
                        " (%1 + 2, %1, 100, 237, '01', 'Crédito em Conta Corrente')")
             .arg(titulo));
    auto lista = abreLista();
    for (const char* valor : {"150", "100"}) {
        SCOPED_TRACE(valor);
        // 900 + 150 = 1050 passes the title and is refused; 900 + 100 = 1000 fits exactly. The
        // second case also shows that the row being changed is left out of the sum, for counting
        // its stored 100 as well would give 1100 and refuse an unchanged row.
        const bool recusa = QLatin1String(valor) == QLatin1String("150");
        test::ScriptedDialogs dialogs;
        naAba(dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
            AbaModalidade& aba = *d->Modalidade;
            // Nothing is open, so a third row cannot be started. Changing an existing one must
            // still be possible, which is why the step goes on through the second button.
            EXPECT_FALSE(aba.SpeedButton1->isEnabled());
            EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 0);
            // The row to change is found by its value. The refused first pass leaves it at 100, so
            // the second pass finds it in the same way.
            ASSERT_TRUE(aba.Q_Titulo_Modalidade->locate(QStringLiteral("VALOR"), 100));
            aba.SpeedButton2->click();
        });
        dialogs.expectModal([&](QWidget* w) {
            auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
            EXPECT_TRUE(m);
            if (!m)
                return 0;
            digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QString::fromLatin1(valor));
            m->B_Grava->click();
            EXPECT_EQ(m->isVisible(), recusa);
            if (recusa)
                m->close();
            return 0;
        });
        if (recusa) {
            dialogs.expectMessage(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), ui::Ok,
                                  ui::MsgType::Warning);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        altera(*lista, dialogs);
        // Both passes end with the same rows: one because the save was refused, the other because
        // 100 was replaced by 100.
        EXPECT_EQ(modalidades(), QStringLiteral("237|01|900.00;237|01|100.00"));
    }
}

// Showing the form names the supplier's bank anew from its register (a bank
// renamed since the detail read the row); the PIX QR code row keeps none.
TEST_F(ModalidadeTest, ShowingTheFormNamesTheSuppliersBankFromItsRegister)
{
    // Two rows with the same supplier bank and different codes. For code 01 the form must show the
    // current name of the bank; for 45 the name must be empty, since such a payment goes by key
    // and not by bank and account.
    struct Caso {
        const char* modalidade;
        const char* nome; // BANCO_CREDITO on showing
    } casos[] = {
        {"01", "BANCO COOPERATIVO SICREDI"},
        {"45", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade);
        // The bank gets its old name back for each case, because the step below renames it. The
        // insert with an update on conflict works whether the bank exists or not.
        ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (748, 'SICREDI')"
                                 " ON CONFLICT (codigo_banco) DO UPDATE SET nome = 'SICREDI'"));
        exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1;"
                            "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                            " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_banco_fornecedor)"
                            " VALUES (%1 + 1, %1, 100, 237, '%2', 'Modalidade', 748)")
                 .arg(titulo, QString::fromLatin1(c.modalidade)));
        // Opened inside the loop, after the row has been written, so the detail reads the row and
        // the bank name of this case.
        auto lista = abreLista();
        test::ScriptedDialogs dialogs;
        naAba(dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
            AbaModalidade& aba = *d->Modalidade;
            ASSERT_TRUE(aba.Q_Titulo_Modalidade->locate(QStringLiteral("VALOR"), 100));
            // The detail took the name when it read the row. Renaming the bank right after this
            // check makes the copy in the dataset stale, and only a fresh look at the register can
            // then give the new name to the form.
            EXPECT_EQ(aba.Q_Titulo_Modalidade->fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("SICREDI"));
            ownerExec(QStringLiteral("UPDATE korva_fin.banco SET nome = 'BANCO COOPERATIVO SICREDI' WHERE codigo_banco = 748"));
            aba.SpeedButton2->click();
        });
        dialogs.expectModal([&](QWidget* w) {
            auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
            EXPECT_TRUE(m);
            if (!m)
                return 0;
            // The name is read from the record and not from a label, so the refresh must have
            // reached the field itself.
            EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QString::fromUtf8(c.nome));
            m->close();
            return 0;
        });
        // Nothing was typed, yet the question about unsaved data is expected: showing the form
        // writes the bank's name, or clears it, in the row, and that counts as a change.
        alteraSemGravar(*lista, dialogs);
    }
}

// A save whose write fails midway (a trigger refuses the row) leaves no row,
// the stored title as it was and the form open with the row in edit.
TEST_F(ModalidadeTest, ASaveFailingMidwayLeavesNoRowAndTheTitleUntouched)
{
    // The trigger makes the insert itself fail in the server, after the form's own checks have let
    // the row through. A failure at that point shows whether the steps of the save belong
    // together: whatever was written to the title before it must be gone as well.
    ownerExec(QStringLiteral("CREATE OR REPLACE FUNCTION public.recusa_modalidade() RETURNS trigger LANGUAGE plpgsql AS"
                             " $$ BEGIN RAISE EXCEPTION 'gravação recusada'; END $$;"
                             "CREATE TRIGGER recusa_modalidade BEFORE INSERT ON korva_fin.titulo_pagar_modalidade FOR EACH ROW"
                             " EXECUTE FUNCTION public.recusa_modalidade()"));
    QStringList erros;
    // Errors that reach the application's handler are collected and compared at the end. Silent
    // aborts are left out, because they stop an action whose message has been shown already. The
    // handler refers to the list above it, so it must not be used after the test; TearDown removes
    // it.
    ui::setExceptionHandler([&erros](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    auto lista = abreLista();
    QString antes;
    test::ScriptedDialogs dialogs;
    naAba(dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
        // The whole title row as JSON, taken before the form opens. Comparing the complete text
        // later catches a change in any column, the portfolio value included, without naming them.
        antes = scalar(QStringLiteral("SELECT row_to_json(t)::text FROM korva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                           .arg(titulo));
        d->Modalidade->SpeedButton1->click();
    });
    dialogs.expectModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
        EXPECT_TRUE(m);
        if (!m)
            return 0;
        // The bank alone is enough to make the row complete, as the value and the code are
        // proposed. The save therefore gets as far as the database.
        digita(m, m->DBEdit2, QStringLiteral("237"));
        m->B_Grava->click();
        // The failure must not cost the user the data: the form stays, and its row can be
        // corrected and saved again.
        EXPECT_TRUE(m->isVisible());
        // Back in edit, the row still cached.
        EXPECT_EQ(m->MainTable->state(), db::DatasetState::Edit);
        m->close();
        return 0;
    });
    alteraSemGravar(*lista, dialogs);
    // The trigger goes before the assertions, because a failed ASSERT leaves the test at once and
    // would skip the lines after it.
    ownerExec(QStringLiteral("DROP TRIGGER recusa_modalidade ON korva_fin.titulo_pagar_modalidade;"
                             "DROP FUNCTION public.recusa_modalidade()"));
    // Exactly one error, and as an ASSERT, since the next line reads the first element. Two would
    // mean that the same failure was reported twice.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("gravação recusada"))) << erros[0].toStdString();
    EXPECT_EQ(modalidades(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT row_to_json(t)::text FROM korva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                         .arg(titulo)),
              antes);
}

// Two workstations on one instruction of the title: B changed its PIX key
// while A had it open; A's save of another value is refused with the
// message and B's key stays.
TEST_F(ModalidadeTest, ASaveOverAPixKeyChangedElsewhereIsRefused)
{
    // The stored row both stations start from. Its key is the title's plus 9, and the same sum is
    // used below for the other station's update, for the expected message and for the final read.
    exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                        " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, tipo_chave, chave_pix)"
                        " VALUES (%1 + 9, %1, 600, 237, '01', 'Crédito em Conta Corrente', '01', 'antiga@serraazul.com.br')")
             .arg(titulo));
    // The second workstation has a connection of its own, because a change made on the form's
    // connection would not be a change from elsewhere.
    test::ConnPtr outra = database().connect2();
    QStringList erros;
    ui::setExceptionHandler([&erros](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    // Opened through the button for changing, so the form holds the row as it was read, with the
    // old key, while the other station works.
    naModalidade(
        dialogs,
        [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            EXPECT_EQ(m->MainTable->state(), db::DatasetState::Edit);
            digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("500,00"));
            // The order is the point of the test: this station has read the row and typed its
            // value, the other one then writes the key, and only after that does this one save.
            // The two change different columns, so a save that compared just its own column would
            // go through.
            test::runAsData(outra.get(), QStringLiteral("UPDATE korva_fin.titulo_pagar_modalidade SET chave_pix ="
                                                        " 'pix@serraazul.com.br' WHERE id_titulo_pagar_modalidade = %1 + 9")
                                             .arg(titulo));
            // The refusal arrives through the exception handler and not as a scripted box. The
            // form stays open in edit, with the value of 500 unsaved.
            m->B_Grava->click();
            EXPECT_TRUE(m->isVisible());
            EXPECT_EQ(m->MainTable->state(), db::DatasetState::Edit);
            m->close();
        },
        &AbaModalidade::SpeedButton2);
    alteraSemGravar(*lista, dialogs);
    // The whole message is compared, built by the same function the application uses, with table
    // and key named. The key is added up as an integer here because the title is held as text.
    EXPECT_EQ(erros, QStringList{db::RowConflict::text(
                          QStringLiteral("KORVA_FIN.TITULO_PAGAR_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE = %1").arg(titulo.toLongLong() + 9))});
    // 600.00 shows that this station's 500 was not written, and the new key shows that the other
    // station's change was not overwritten.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(valor, ' ', chave_pix) FROM korva_fin.titulo_pagar_modalidade"
                                    " WHERE id_titulo_pagar_modalidade = %1 + 9")
                         .arg(titulo)),
              QStringLiteral("600.00 pix@serraazul.com.br"));
}

// Two workstations each adding a row of 600.00 to the title of 1,000.00: the
// other one's save holds the title while this one saves; this one waits, reads
// the other's row and is refused.
TEST_F(ModalidadeTest, TwoWorkstationsCannotCommitMoreThanTheTitle)
{
    // The rival station's connection. It is first used by the main thread and later by the helper
    // thread; the two uses do not overlap, which libpq requires of one connection.
    test::ConnPtr outra = database().connect();
    // Runs one statement for the rival and frees its result. Two status values count as success,
    // since a SELECT returns rows while BEGIN and INSERT return none.
    const auto roda = [&outra](const QString& sql) {
        PGresult* r = PQexec(outra.get(), sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        EXPECT_TRUE(ok) << PQerrorMessage(outra.get());
        PQclear(r);
    };
    auto lista = abreLista();
    // The server process behind the form's own connection. It is read now, in the main thread,
    // because that connection will be busy waiting when the helper thread needs to know whether it
    // is blocked.
    const int pid = PQbackendPID(conn());
    std::thread outraEstacao;
    test::ScriptedDialogs dialogs;
    naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        digita(m, m->DBEdit2, QStringLiteral("237"));
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("600"));
        // The other workstation's save is under way: the title held, its row written, not committed.
        roda(QStringLiteral("BEGIN"));
        // The row lock on the title lasts until the rival's transaction ends, so a save that also
        // locks the title has to wait for it.
        roda(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1 FOR UPDATE").arg(titulo));
        // The rival's 600 is written but not committed, so it is still invisible to the form. Had
        // this station read the total now, it would count 0 and let its own 600 through.
        roda(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                            " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade)"
                            " VALUES (%1 + 9, %1, 600, 237, '01', 'Crédito em Conta Corrente')")
                 .arg(titulo));
        // The save below blocks the main thread inside a database call, so the commit that frees
        // it has to come from another thread. That thread opens a third connection for looking, as
        // the first is blocked and the second is in the middle of its transaction.
        outraEstacao = std::thread([&outra, pid] {
            test::ConnPtr olho = database().connect();
            // Up to 6000 looks with a pause of 10 ms, about a minute. If the wait is not seen by
            // then, the commit is sent all the same, so the test ends with a failure at worst and
            // does not hang.
            for (int i = 0; i < 6000; ++i) {
                PGresult* r = PQexec(olho.get(), QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1"
                                                                " AND wait_event_type = 'Lock'")
                                                     .arg(pid)
                                                     .toUtf8()
                                                     .constData());
                // The form's process is listed as waiting for a lock. Committing only after this
                // has been seen makes sure that the save really met the lock and did not simply
                // run later than the rival.
                const bool espera = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) > 0;
                PQclear(r);
                if (espera)
                    break;
                usleep(10000);
            }
            // Ends the rival's transaction: its row becomes visible and the title is free for the
            // waiting save.
            PQclear(PQexec(outra.get(), "COMMIT"));
        });
        // Returns after the rival has committed. The save then reads 600 from the other station,
        // and 600 + 600 = 1200 is more than 1000, so it is refused with the same box as on a
        // single station.
        m->B_Grava->click();
        EXPECT_TRUE(m->isVisible());
        m->close();
    });
    dialogs.expectMessage(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), ui::Ok,
                          ui::MsgType::Warning);
    alteraSemGravar(*lista, dialogs);
    // A joinable thread that is destroyed ends the program, so it is joined before the test is
    // left. If the step did not get as far as starting it there is nothing to join.
    if (outraEstacao.joinable())
        outraEstacao.join();
    // Only the rival's row is stored. It was inserted without an account type, so it shows three
    // parts.
    EXPECT_EQ(modalidades(), QStringLiteral("237|01|600.00"));
}

// The payee a new row starts with, by paying bank (the supplier's where the
// bank's payee panels name it, none where they do not), a bank outside the
// table showing no tab, and an unknown one refused.
TEST_F(ModalidadeTest, TheSetUpGivesEachPayingBankItsTabAndItsPayee)
{
    // Bank 41 is added, and 104 gets a layout and remittance here, unlike in SetUp. That makes 104
    // an accepted paying bank, which is what the case of a known bank without a tab needs.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (41, 104)"));
    // The company gets a name and a CNPJ so that the payer field can be checked. One bank of the
    // table, 341, is expected to take it over; for the others the payer stays empty.
    ownerExec(QStringLiteral("UPDATE korva_fis.empresa SET razao_social = 'FRIGORÍFICO PAGADOR SA', cgc = '60701190000104',"
                             " tipo_pessoa = 'J' WHERE codigo_empresa = %1").arg(n(empresa)));
    // The paying bank with the tab and the names it must bring. An empty tab name means that no
    // page may be visible. The payee can be the supplier, or empty where the bank's page does not
    // start with one.
    struct Caso {
        const char* banco;
        const char* aba; // empty: none
        const char* favorecido;
        const char* documento;
        const char* pagador;
        const char* recusa;
    } casos[] = {
        {"237", "TabBradescoCNAB240", "FRIGORÍFICO SERRA AZUL LTDA", "11222333000181", "", ""},
        {"399", "TabHSBC", "FRIGORÍFICO SERRA AZUL LTDA", "11222333000181", "", ""},
        {"33", "TabSantander", "FRIGORÍFICO SERRA AZUL LTDA", "11222333000181", "", ""},
        {"341", "TabItau", "", "", "FRIGORÍFICO PAGADOR SA", ""},
        {"41", "tabBanrisul", "", "", "", ""},
        {"104", "", "", "", "", ""},
        {"999", "", "", "", "", "Banco não Localizado! Por favor, verifique!"},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            QWidget* aba = m->abaAtual();
            EXPECT_EQ(aba ? aba->objectName() : QString(), QString::fromLatin1(c.aba));
            // Counts the visible bank pages. Looking at the current page alone would not notice a
            // second tab left open beside it.
            int visiveis = 0;
            for (int i = 0; i < m->PageControl1->count(); ++i)
                visiveis += m->PageControl1->isTabVisible(i);
            EXPECT_EQ(visiveis, *c.aba ? 1 : 0);
            db::Query& q = *m->MainTable;
            EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QString::fromUtf8(c.favorecido));
            EXPECT_EQ(q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QString::fromUtf8(c.documento));
            EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_PAGADOR")).asString(), QString::fromUtf8(c.pagador));
            // The supplier may be updated from the form in these cases, since the title has no
            // payee of its own. The next test shows the opposite state.
            EXPECT_TRUE(m->B_AtualizaCadForn->isEnabled());
            m->close();
        });
        // The refusal box comes while the bank is typed, before the form is closed, so it is
        // queued ahead of the question about unsaved data.
        if (*c.recusa)
            dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, ui::MsgType::Error);
        alteraSemGravar(*lista, dialogs);
    }
}

// A title with a payee of its own gives a new row the payee's data, read-only
// in the button-face colour, and "&Atualizar Fornecedor" is disabled.
TEST_F(ModalidadeTest, ATitleWithItsOwnPayeeGivesTheRowItsPayeeReadOnly)
{
    const QString b = n(base);
    // A second supplier with an account of its own is written into the title as payee. The account
    // differs from the first supplier's in bank, branch and number, so the check below can tell
    // which of the two was proposed.
    exec(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao)"
                        " VALUES (%1 + 4, 'COOPERATIVA FAVORECIDA', '45997418000153', 'J', 'A');"
                        "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_fornecedor,"
                        " cgc, tipo_pessoa, codigo_banco, agencia, digito_agencia, conta, digito_conta)"
                        " VALUES (%1 + 7, %1 + 4, '45997418000153', 'J', 399, '0456', '1', '334455', '7');"
                        "UPDATE korva_fin.titulo_pagar SET codigo_favorecido = %1 + 4, id_conta_corrente_entidade = %1 + 7"
                        " WHERE sequencial_titulo_pagar = %1 + 101")
             .arg(b));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        digita(m, m->DBEdit2, QStringLiteral("399"));
        db::Query& q = *m->MainTable;
        // Eight fields joined and compared in one go, so a failure shows the complete proposal.
        // The branch comes back as 0456: it is text, and its leading zero must survive.
        EXPECT_EQ(QStringList({q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(),
                               q.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).asString(),
                               q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(),
                               q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString(),
                               q.fieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).asString(),
                               q.fieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).asString(),
                               q.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).asString(),
                               q.fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).asString()})
                      .join(u'|'),
                  QStringLiteral("COOPERATIVA FAVORECIDA|J|45997418000153|399|0456|1|334455|7"));
        // Name, document, bank and account stand for the payee's block on this bank's tab. A
        // missing edit is reported by name and the loop goes on, so one renamed field does not
        // hide the state of the others.
        for (const char* nome : {"edFavorecidoTabHSBC", "edCnpjCpfTabHSBC", "edBancoFornecedorTabHSBC", "edContaTabHSBC"}) {
            auto* e = m->findChild<ui::DBEdit*>(QString::fromLatin1(nome));
            if (!e) {
                ADD_FAILURE() << nome;
                continue;
            }
            EXPECT_TRUE(e->readOnly()) << nome;
            EXPECT_EQ(e->styleSheet(), QStringLiteral("background-color: palette(button);")) << nome;
        }
        // With the payee fixed by the title, the bank search would offer a change the row may not
        // take, and updating the supplier would write one party's account to the other. Both
        // buttons are therefore closed.
        EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("psqBancoTabHSBC"))->isEnabled());
        EXPECT_FALSE(m->B_AtualizaCadForn->isEnabled());
        m->close();
    });
    alteraSemGravar(*lista, dialogs);
}

// The station's reader row through a pseudo-terminal: a speed not in the list
// keeps the design's 9600, a stop-bit value other than 1 and 1.5 is two, an
// empty parity is space; no row leaves the port closed without a message; a
// port that cannot open shows the reader's message.
TEST_F(ModalidadeTest, TheReaderOpensWithTheStationsRow)
{
    // Opens the master side of a pseudo-terminal. O_NOCTTY keeps it from becoming the controlling
    // terminal of the test process. The slave side can be opened by its name only after the grant
    // and unlock calls that follow.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    // ptsname returns a buffer that a later call may overwrite, so the name is copied into a
    // string at once.
    const QString escravo = QString::fromLatin1(ptsname(mestre));
    // Closes the master when the test is left, also by a failed assertion in between. The port
    // must exist for the whole test, since each form opens it anew.
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{mestre};
    struct Caso {
        const char* nome;
        // The rest of a VALUES list, from the port to the flow control, as it goes into the
        // station's row. An empty text means that the station has no row, and the port must then
        // stay closed.
        QString linha; // empty: no row
        bool aberta;
        qint32 velocidade;
        QSerialPort::DataBits dados;
        QSerialPort::StopBits parada;
        QSerialPort::Parity paridade;
        // Filled in just for a port that is named but cannot be opened. A station without a row
        // has no reader to complain about, so that case expects no box.
        const char* mensagem;
    } casos[] = {
        {"115200, 2 stop bits, no parity named", QStringLiteral("'%1', 115200, 8, 2, '', 'Nenhum'").arg(escravo), true, 9600,
         QSerialPort::Data8, QSerialPort::TwoStop, QSerialPort::SpaceParity, ""},
        {"19200, one stop bit, none", QStringLiteral("'%1', 19200, 8, 1, 'Nenhum', 'Nenhum'").arg(escravo), true, 19200,
         QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity, ""},
        {"no row", QString(), false, 0, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity, ""},
        {"a port that is not there", QStringLiteral("'/dev/korva-sem-leitor', 9600, 8, 1, 'Nenhum', 'Nenhum'"), false, 0,
         QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity,
         "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros "
         "ou no botão \"Leitor\" desta Tela!"},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The row is found by company and station name, so the row of the former case has to go
        // before the next one is written. The name is put in upper case in both statements.
        exec(QStringLiteral("DELETE FROM korva_pcp.parametro_balanca WHERE codigo_empresa = %1 AND nome_estacao = '%2'")
                 .arg(n(EmpresaAtual().toDouble()), NomeEstacao().toUpper()));
        if (!c.linha.isEmpty())
            exec(QStringLiteral("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, nome_estacao, tipo_leitor,"
                                " porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,"
                                " controle_fluxo_leitor) VALUES (%1, '%2', 'S', %3)")
                     .arg(n(EmpresaAtual().toDouble()), NomeEstacao().toUpper(), c.linha));
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The port is opened while the form comes up, without the user doing anything. That is
            // why the state can be checked as the first thing in the step.
            EXPECT_EQ(m->ComPortLeitor->aberta(), c.aberta);
            if (c.aberta) {
                // The settings the port was opened with, which differ from the row where its text
                // is not one of the known values: in the first case a stored speed of 115200 ends
                // up as 9600.
                const ConfiguracaoSerial& s = m->ComPortLeitor->configuracao;
                EXPECT_EQ(s.porta, escravo);
                EXPECT_EQ(s.velocidade, c.velocidade);
                EXPECT_EQ(s.dados, c.dados);
                EXPECT_EQ(s.parada, c.parada);
                EXPECT_EQ(s.paridade, c.paridade);
            }
            m->B_Sair->click();
        });
        // Queued before the list's button is pressed, so the box is in the script when the form
        // tries the port.
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        alteraSemGravar(*lista, dialogs);
    }
}

// Each paying bank's "Forma de Lançamento" as the user picks it: the code and
// text written, the defaults (on a new row only), the fields cleared, the
// sub-tab shown and the service types enabled.
TEST_F(ModalidadeTest, EachBanksItemsWriteTheirCodeDefaultsAndSubTab)
{
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // One choice in a bank's combo and all that is looked at afterwards: fields, visible sub-tab
    // and service types. The two lists of service types hold values separated by spaces and may be
    // empty, when the sub-tab has no group or the case is not about it.
    struct Caso {
        const char* nome;
        const char* banco;
        const char* item;
        // Decides both how the row comes about and through which button the form opens. Defaults
        // belong to new rows, so one item gives different results: savings at bank 1 turns the
        // service type into 20 on a new row and leaves a stored 30 alone.
        bool editar;     // a stored row of the bank, with its preparation
        Campos preparo;  // set before the choice
        Campos esperado; // "" for empty
        const char* subAba;
        const char* habilitados;   // service types enabled
        const char* desabilitados; // and disabled
        const char* aviso;         // an information box first
    } casos[] = {
        {"BB savings on a new row", "1", "Crédito em Conta Poupança", false, {},
         {{"MODALIDADE_PAGAMENTO", "05"}, {"FINALIDADE_DOC", "20"}, {"TIPO_PESSOA_FAVORECIDO", "F"}}, "TabCreditoCCBB", "30",
         "20", ""},
        {"BB savings on a stored row", "1", "Crédito em Conta Poupança", true, {{"FINALIDADE_DOC", "30"}},
         {{"MODALIDADE_PAGAMENTO", "05"}, {"FINALIDADE_DOC", "30"}}, "TabCreditoCCBB", "", "", ""},
        {"BB order at disposal", "1", "OP à disposição", false, {},
         {{"MODALIDADE_PAGAMENTO", "10"}, {"CODIGO_BANCO_FORNECEDOR", ""}, {"CONTA_CORRENTE_FORNECEDOR", ""},
          {"CODIGO_AGENCIA_FORNECEDOR", ""}},
         "TabCreditoCCBB", "20 30", "", ""},
        {"Bradesco own bank's titles", "237", "Liquidação de Títulos do Próprio Banco", false, {},
         {{"MODALIDADE_PAGAMENTO", "30"}}, "TabDupBancariaBradesco", "20 98", "22", ""},
        {"Itaú property tax", "341", "IPTU", false, {}, {{"MODALIDADE_PAGAMENTO", "19"}}, "TabDupBancariaItau", "22",
         "20 98", ""},
        {"BB DARF Simples", "1", "Tributo - DARF Simples", false, {},
         {{"MODALIDADE_PAGAMENTO", "18"}, {"FINALIDADE_DOC", "98"}, {"CODIGO_RECEITA_TRIBUTO", "6106"}}, "TabTributoBB", "", "",
         ""},
        {"Bradesco IPVA", "237", "Tributo - IPVA", false, {}, {{"MODALIDADE_PAGAMENTO", "25"}}, "TabIpvaBradeco", "04",
         "01 03 09", ""},
        {"Bradesco licensing keeps the sub-tab", "237", "Tributo - Licenciamento", false, {},
         {{"MODALIDADE_PAGAMENTO", "26"}}, "TabCreditoCCBradesco", "", "01 04", ""},
        {"Bradesco PIX takes the supplier's key", "237", "Pix Transferência", false, {},
         {{"MODALIDADE_PAGAMENTO", "45"}, {"CHAVE_PIX", "financeiro@serraazul.com.br"}, {"TIPO_CHAVE", "02"},
          {"CODIGO_BANCO_FORNECEDOR", ""}, {"CONTA_CORRENTE_FORNECEDOR", ""}},
         "TabPix", "", "", ""},
        {"Bradesco credit", "237", "Crédito em Conta Corrente", false, {},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"DESCRICAO_MODALIDADE", "Crédito em Conta Corrente\t"}}, "TabCreditoCCBradesco",
         "01 02 03 05 06 07 08 09", "04", ""},
        {"Itaú PIX", "341", "PIX TRANSFERÊNCIA", false, {}, {{"MODALIDADE_PAGAMENTO", "45"}, {"FINALIDADE_DOC", "20"}},
         "tbPIX", "", "", ""},
        {"Itaú salaries card", "341", "CARTÃO SALÁRIO", false, {}, {{"MODALIDADE_PAGAMENTO", "60"}}, "TabCreditoCCItau",
         "30", "10 20", ""},
        {"Real DARF empties the payee", "356", "Tributo - DARF Normal", false, {},
         {{"MODALIDADE_PAGAMENTO", "16"}, {"RAZAO_SOCIAL_FAVORECIDO", ""}, {"TIPO_PESSOA_FAVORECIDO", ""}},
         "TabTributoReal", "", "", ""},
        {"Real other banks' titles keep the payee", "356", "Pagamento de Títulos de Outros Bancos", false, {},
         {{"MODALIDADE_PAGAMENTO", "31"}, {"RAZAO_SOCIAL_FAVORECIDO", "FRIGORÍFICO SERRA AZUL LTDA"},
          {"FINALIDADE_DOC", "98"}},
         "TabDupBancariaReal", "", "", ""},
        {"Santander credit to a supplier of another bank", "33", "Crédito em Conta Corrente", false, {},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "33"}, {"CODIGO_COMPENSACAO", "000"}},
         "TabCreditoCCSantander", "", "", "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"},
        {"Santander savings restores the supplier's bank", "33", "Crédito em Conta Poupança", false,
         {{"CODIGO_BANCO_FORNECEDOR", "1"}, {"BANCO_CREDITO", ""}},
         {{"MODALIDADE_PAGAMENTO", "05"}, {"CODIGO_BANCO_FORNECEDOR", "237"}, {"BANCO_CREDITO", "BRADESCO"}},
         "TabCreditoCCSantander", "", "", ""},
        {"Santander transfer restores the stored row's bank", "33", "Transferências para outros bancos (DOC, TED CIP e TED STR)",
         true, {{"CODIGO_BANCO_FORNECEDOR", "1"}},
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", "341"}, {"CODIGO_COMPENSACAO", "700"}},
         "TabCreditoCCSantander", "", "", ""},
        {"HSBC federal taxes", "399", "Arrecadação de Tributos Federais", false, {},
         {{"MODALIDADE_PAGAMENTO", "34"}, {"FINALIDADE_DOC", "95"}}, "TabSheet1", "", "", ""},
        {"HSBC other banks with 399", "399", "Liquidação de Títulos em Carteira em outros Bancos", false,
         {{"CODIGO_BANCO_FORNECEDOR", "399"}}, {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", ""}}, "TabSheet2",
         "", "", ""},
        {"HSBC other banks with 341", "399", "Liquidação de Títulos em Carteira em outros Bancos", false,
         {{"CODIGO_BANCO_FORNECEDOR", "341"}}, {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "341"}},
         "TabSheet2", "", "", ""},
        {"HSBC DOC leaves an empty bank empty", "399", "DOC - Documento de Crédito", false, {{"CODIGO_BANCO_FORNECEDOR", ""}},
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", ""}}, "TabSheet1", "", "", ""},
        {"HSBC credit fills an empty bank", "399", "Crédito Conta Corrente", false, {{"CODIGO_BANCO_FORNECEDOR", ""}},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "399"}, {"TIPO_CONTA", "1"}}, "TabSheet1", "", "", ""},
        {"Unibanco administrative cheque", "409", "Ordem Pagamento/Cheque Administrativo", false, {},
         {{"MODALIDADE_PAGAMENTO", "04"}, {"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", "7"},
          {"CODIGO_COMPENSACAO", "5"}},
         "TabCreditoCCUnb", "7 8", "1 2 3 4", ""},
        {"Unibanco credit of another bank", "409", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", false, {},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"FINALIDADE_DOC", "2"}}, "TabCreditoCCUnb", "1 2 3 4", "7 8", ""},
        {"Citibank administrative cheque keeps the branch", "745", "Cheque administrativo", false, {{"CODIGO_FILIAL", "004"}},
         {{"MODALIDADE_PAGAMENTO", "073"}, {"CODIGO_FILIAL", "004"}}, "TabCreditoCCCtb", "", "", ""},
        {"Citibank DOC clears the branch", "745", "DOC COMPE", false, {{"CODIGO_FILIAL", "004"}},
         {{"MODALIDADE_PAGAMENTO", "071"}, {"CODIGO_FILIAL", ""}}, "TabCreditoCCCtb", "", "", ""},
        {"Sicoob tax from the database", "756", "Tributo - DARF Normal", false, {}, {{"MODALIDADE_PAGAMENTO", "16"}},
         "TbSTributoSicoob", "", "", ""},
    };
    // Banks 1, 356 and 745 join the ones from SetUp. Bank 756 takes its items from the database
    // table and not from the application's own, so the two items the case needs have to be there
    // first.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (356, 'REAL'),"
                             " (745, 'CITIBANK') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 356, 745);"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (756, 'M', '01', 'Crédito em Conta Corrente', 'CC'),"
                             " (756, 'M', '16', 'Tributo - DARF Normal', 'TR') ON CONFLICT DO NOTHING"));
    // The supplier gets a PIX key and its type, which the choice of a PIX transfer must copy into
    // the row. It is done before the list opens, so the forms see it.
    exec(QStringLiteral("UPDATE korva_mat.fornecedor SET tipo_chave = '02', chave_pix = 'financeiro@serraazul.com.br'"
                        " WHERE codigo_fornecedor = %1 + 1")
             .arg(n(base)));
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1").arg(titulo));
        // The stored row pays to a supplier bank of 341 while the supplier's own is 237. The
        // difference shows where a restored bank comes from: the stored row gives back 341, a new
        // one takes 237.
        if (c.editar)
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"
                                " sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,"
                                " descricao_modalidade, codigo_banco_fornecedor)"
                                " VALUES (%1 + 5, %1, 100, %2, '01', 'Crédito em Conta Corrente', 341)")
                     .arg(titulo, QString::fromLatin1(c.banco)));
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // On a stored row the bank is there already. Typing it again would run the rules for a
            // change of bank and mix their proposals with the effects of the item.
            if (!c.editar)
                digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            db::Query& q = *m->MainTable;
            // Written after the bank and before the choice, so that the item meets these values
            // and not the ones the bank has proposed. A field expected to be kept can be told from
            // one that is filled in.
            for (const auto& [campo, valor] : c.preparo) {
                if (*valor)
                    q.fieldByName(QString::fromLatin1(campo)).setAsString(QString::fromLatin1(valor));
                else
                    q.fieldByName(QString::fromLatin1(campo)).clear();
            }
            // Without the item the remaining checks would look at the wrong page, so the step ends
            // here; the helper has recorded the failure.
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            // Cleared fields read as empty text, so one comparison covers both values and nulls.
            for (const auto& [campo, valor] : c.esperado)
                EXPECT_EQ(q.fieldByName(QString::fromLatin1(campo)).asString(), QString::fromUtf8(valor)) << campo;
            // The bank's tab holds an inner set of pages, one of which goes with the item. Its
            // first tab widget is taken, so a further one placed ahead of it in the page would be
            // found in its place.
            QTabWidget* sub = m->abaAtual()->findChild<QTabWidget*>();
            EXPECT_EQ(sub->currentWidget()->objectName(), QString::fromLatin1(c.subAba));
            int visiveis = 0;
            for (int k = 0; k < sub->count(); ++k)
                visiveis += sub->isTabVisible(k);
            // The other pages must be hidden and not merely behind, so that the user cannot reach
            // fields that do not belong to the chosen item.
            EXPECT_EQ(visiveis, 1);
            // The service types of the shown sub-tab, else the tab's.
            auto* r = sub->currentWidget()->findChild<ui::DBRadioGroup*>(QStringLiteral("rgTipoServico") +
                                                                        sub->currentWidget()->objectName());
            // Two further places are tried: a group named after the bank's tab, and the one with
            // its own fixed name. If none is found there are no service types to check.
            if (!r)
                r = m->abaAtual()->findChild<ui::DBRadioGroup*>(QStringLiteral("rgTipoServico") + m->abaAtual()->objectName());
            if (!r)
                r = m->abaAtual()->findChild<ui::DBRadioGroup*>(QStringLiteral("rgTipoServicoUnb"));
            // Buttons stand in the same order as the group's list of values, so the position of a
            // value gives its button. A value that is not offered is reported, as a check on
            // nothing would pass without notice.
            const auto botao = [&](const QString& v) {
                QAbstractButton* b = r->button(r->values().indexOf(v));
                if (!b)
                    ADD_FAILURE() << "no service type " << v.toStdString();
                return b;
            };
            if (r) {
                for (const QString& v : QString::fromLatin1(c.habilitados).split(u' ', Qt::SkipEmptyParts))
                    if (QAbstractButton* b = botao(v)) {
                        EXPECT_TRUE(b->isEnabled()) << v.toStdString();
                    }
                for (const QString& v : QString::fromLatin1(c.desabilitados).split(u' ', Qt::SkipEmptyParts))
                    if (QAbstractButton* b = botao(v)) {
                        EXPECT_FALSE(b->isEnabled()) << v.toStdString();
                    }
            }
            // The form is left without saving; alteraSemGravar expects the question. Each case can
            // therefore reuse the title without counting against its value.
            m->close();
        }, c.editar ? &AbaModalidade::SpeedButton2 : &AbaModalidade::SpeedButton1);
        // The information box appears while the item is being chosen, so it goes into the script
        // before the question that alteraSemGravar adds.
        if (*c.aviso)
            dialogs.expectMessage(QString::fromUtf8(c.aviso), ui::Ok, ui::MsgType::Information);
        alteraSemGravar(*lista, dialogs);
    }
}

// Every item of the five fixed combos, on a new row and on a stored one, against
// the banks' tables: the row starts full of values no rule writes, so a field a
// choice should leave is seen kept and one it should clear is seen cleared (a
// stale tax payment code among them). Effects: "X=V" written, "i:X=V" only on a
// new row, "-group" or "-FIELD" cleared, "restaura" Santander's supplier bank.
TEST_F(ModalidadeTest, EveryItemOfTheFiveBanksWritesAndClearsWhatItsTableSays)
{
    // The caption as stored, with a closing tab character where the table has one, the code it
    // writes and its effects in the small notation described above.
    struct ItemParte {
        const char* texto;
        const char* codigo;
        const char* efeito;
    };
    // What one bank expects around its items. The common effects come first, then the item's own,
    // so an item can overrule the bank: at bank 1 a new row gets service type 20 from the bank and
    // 30 from the salary card.
    struct BancoParte {
        const char* banco;
        const char* antes; // before any item
        // At the banks marked so, the INSS payment code and its key survive only the choice of
        // code 16. Starting each item with both filled in is what makes a stale pair visible.
        bool soDarfGuardaPagamento; // the payment code cleared after any item but "16"
        // The codes whose sub-tab hides both payee panels, and those that hide the payee's document.
        const char* semFavorecido;
        const char* semDocumento;
        std::vector<ItemParte> itens;
    };
    // Effects that several items share, so that their rows stay readable. Both write the service
    // type only on a new row because of the leading i.
    const char* const kBB98 = "i:FINALIDADE_DOC=98";
    const char* const kReal = "i:FINALIDADE_DOC=22;-favorecido";
    const BancoParte bancos[] = {
        {"1", "-pagamento;i:TIPO_PESSOA_FAVORECIDO=F;i:FINALIDADE_DOC=20", false, "16 17 18 21 22 23 24", "11",
         {{"Crédito em Conta Corrente", "01", "CODIGO_BANCO_FORNECEDOR=1;-contribuinte"},
          {"Crédito Administrativo", "02", "-numero;-contribuinte"},
          {"DOC/TED - Documento de Crédito", "03", "-contribuinte"},
          {"Cartão Salário", "04", "FINALIDADE_DOC=30;-contribuinte"},
          {"Crédito em Conta Poupança", "05", "i:FINALIDADE_DOC=20"},
          {"OP à disposição", "10", "-banco;-conta"},
          {"Liquidação de Títulos do próprio Banco", "30", kBB98},
          {"Pagamento de Títulos de outros Bancos", "31", kBB98},
          // No FGTS bill: a miscellaneous payment, also on a stored row.
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "FINALIDADE_DOC=98"},
          {"Tributo - DARF Normal", "16", kBB98},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kBB98},
          {"Tributo - DARF Simples", "18",
           "i:FINALIDADE_DOC=98;i:CODIGO_RECEITA_TRIBUTO=6106;i:VALOR_RECEITA_BRUTA_ACUMULADA=0"},
          {"Tributo - DARJ", "21", kBB98},
          {"Tributo - GARE-SP ICMS", "22", kBB98},
          {"Tributo - GARE-SP DR", "23", kBB98},
          {"Tributo - GARE-SP ITCMD", "24", kBB98}}},
        {"356", "-pagamento;i:TIPO_PESSOA_FAVORECIDO=F;i:TIPO_CONTRIBUINTE=2;i:FINALIDADE_DOC=20", false,
         "16 17 18 22 23 24 25 26 27", "11",
         {{"Crédito em Conta Corrente", "01", "CODIGO_BANCO_FORNECEDOR=356;-contribuinte"},
          {"Cheque Pagamento / Administrativo", "02", "-numero;-contribuinte"},
          {"DOC / TED", "03", "-contribuinte"},
          {"Recibo (OP à Disposição)", "10", "CODIGO_BANCO_FORNECEDOR=356;-numero;-contribuinte"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "FINALIDADE_DOC=98"},
          {"Tributo - DARF Normal", "16", kReal},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kReal},
          {"Tributo - DARF Simples", "18",
           "i:FINALIDADE_DOC=22;i:CODIGO_RECEITA_TRIBUTO=6106;i:VALOR_RECEITA_BRUTA_ACUMULADA=0;-favorecido"},
          {"Pagamento com Autenticação", "20", "-favorecido"},
          {"Tributo - GARE SP ICMS", "22", kReal},
          {"Tributo - GARE SP DR", "23", kReal},
          {"Tributo - GARE SP ITCMD", "24", kReal},
          {"Tributo - IPVA SP", "25", kReal},
          {"Tributo - Licenciamento SP", "26", "FINALIDADE_DOC=22;-favorecido"},
          {"Tributo - DPVAT SP", "27", "FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5;-favorecido"},
          {"Liquidação de Títulos do Próprio Banco", "30", "FINALIDADE_DOC=98"},
          {"Pagamento de Títulos de Outros Bancos", "31", "FINALIDADE_DOC=98;-contribuinte"},
          {"TED - Outra Titularidade", "41", "-contribuinte"},
          {"TED - Mesma Titularidade", "43", "-contribuinte"}}},
        // The row's bank is already 33: the account credit asks nothing.
        {"33", "-pagamento;i:FINALIDADE_DOC=20", true, "16 17 18 22 23 24 25 26 27", "",
         {{"Crédito em Conta Corrente", "01", "CODIGO_COMPENSACAO=000"},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", "restaura;CODIGO_COMPENSACAO=700"},
          {"Crédito em Conta Poupança", "05", "restaura"},
          {"Ordem de Pagamento/Recibo", "10", "restaura;-conta"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "restaura;FINALIDADE_DOC=98"},
          {"Tributo - DARF Normal", "16", "restaura"},
          {"Tributo - GPS (Guia da Previdência Social)", "17", "restaura"},
          {"Tributo - DARF Simples", "18", "restaura"},
          {"Caixa \"Autenticação\"", "20", "restaura"},
          {"Tributo - GARE SP ICMS", "22", "restaura"},
          {"Tributo - GARE SP DR", "23", "restaura"},
          {"Tributo - GARE SP ITCMD", "24", "restaura"},
          {"Tributo - IPVA SP, RS e MG", "25", "restaura"},
          {"Tributo - LICENCIAMENTO SP, RS e MG", "26", "restaura"},
          {"Tributo - DPVAT SP, RS e MG", "27", "restaura"},
          {"Liquidação de Títulos do Próprio Banco", "30", "restaura"},
          {"Liquidação de Títulos outros Bancos", "31", "restaura"},
          {"Ordem de Crédito por Teleprocessamento - OCT", "35", "restaura"}}},
        {"237", "i:TIPO_PESSOA_FAVORECIDO=F;i:TIPO_CONTRIBUINTE=2;i:FINALIDADE_DOC=01", true, "", "16 17 18 22 25 27",
         {{"Cadastro de favorecidos \t", "99", ""},
          {"Cartão Salário\t", "04", ""},
          {"Cheque Pagamento / Administrativo\t", "02", "-conta"},
          {"Crédito em Conta Corrente\t", "01", ""},
          {"Crédito em Conta Poupança\t", "05", ""},
          {"Débito em Conta Corrente\t", "50", ""},
          {"Depósito Judicial em Conta Corrente\t", "71", ""},
          {"Depósito Judicial em Poupança\t", "72", ""},
          {"DOC/TED\t", "03", ""},
          {"Extrato de Conta Corrente\t", "40", ""},
          {"Extrato de Conta Investimento\t", "73", ""},
          {"Extrato para Gestão de Caixa\t", "70", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", ""},
          {"OP à Disposição\t", "10", ""},
          {"Pagamento com Autenticação\t", "20", ""},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11", ""},
          {"Pagamento de Títulos de Outros Bancos", "31", ""},
          // The row's key is kept; the PIX payment type is the first, a credit in account.
          {"Pix QR-CODE", "47", "-banco;-conta;-TIPO_CHAVE;-CHAVE_PIX;FINALIDADE_DOC=01"},
          {"Pix Transferência", "45", "-banco;-conta;-PIX_QRCODE;FINALIDADE_DOC=01"},
          {"TED - Mesma Titularidade \t", "43", ""},
          {"TED - Outra Titularidade \t", "41", ""},
          {"TED para Transferência de Conta Investimento\t", "44", ""},
          {"Tributo - DARF Normal\t", "16", ""},
          {"Tributo - DARF Simples\t", "18", ""},
          {"Tributo - DARJ\t", "21", ""},
          {"Tributo - DPVAT\t", "27", ""},
          {"Tributo - GARE-SP DR\t", "23", ""},
          {"Tributo - GARE-SP ICMS\t", "22", ""},
          {"Tributo - GARE-SP ITCMD\t", "24", ""},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17", ""},
          {"Tributo - IPTU - Prefeituras\t", "19", ""},
          {"Tributo - IPVA\t", "25", ""},
          {"Tributo - Licenciamento\t", "26", ""}}},
        {"341", "i:TIPO_PESSOA_FAVORECIDO=F;i:TIPO_CONTRIBUINTE=2;i:FINALIDADE_DOC=20", true, "", "16 17 18 22 25 27",
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", ""},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", "-conta"},
          {"DOC \"C\"", "03", ""},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", ""},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", ""},
          {"DOC \"D\"", "07", ""},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", "-conta"},
          {"PAGAMENTO DE CONCESSIONÁRIAS", "13", ""},
          {"DARF NORMAL", "16", ""},
          {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", ""},
          {"DARF SIMPLES", "18", ""},
          {"IPTU", "19", ""},
          {"GARE - SP ICMS", "22", ""},
          {"IPVA", "25", ""},
          {"DPVAT", "27", ""},
          {"GR-PR - COM CÓDIGO DE BARRAS", "28", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", ""},
          {"TED - OUTRO TITULAR", "41", ""},
          {"TED - MESMO TITULAR", "43", ""},
          {"CARTÃO SALÁRIO", "60", ""},
          {"PIX TRANSFERÊNCIA", "45", "-banco;-conta;-PIX_QRCODE;FINALIDADE_DOC=20"},
          {"PIX QR-CODE", "47", "-banco;-conta;-TIPO_CHAVE;-CHAVE_PIX;FINALIDADE_DOC=20"}}},
    };
    // What no rule writes; bank 33 keeps Santander's account credit silent.
    const std::vector<std::pair<QString, QString>> kInicio = {
        {"CODIGO_BANCO_FORNECEDOR", "33"},       {"BANCO_CREDITO", "SANTANDER"},
        {"CODIGO_AGENCIA_FORNECEDOR", "4321"},   {"DIGITO_AGENCIA_FORNECEDOR", "1"},
        {"CONTA_CORRENTE_FORNECEDOR", "55555"},  {"DIGITO_CONTA_FORNECEDOR", "2"},
        {"FINALIDADE_DOC", "77"},                {"CODIGO_COMPENSACAO", "018"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},         {"RAZAO_SOCIAL_FAVORECIDO", "ARMAZÉNS GERAIS LTDA"},
        {"CNPJ_CPF_FAVORECIDO", "11444777000161"},
        {"TIPO_CONTRIBUINTE", "1"},              {"ID_CONTRIBUINTE", "11222333000181"},
        {"CODIGO_RECEITA_TRIBUTO", "0561"},      {"VALOR_RECEITA_BRUTA_ACUMULADA", "1500"},
        {"NUMERO_PARCELA_NOTIFICACAO", "3"},     {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
        {"ID_PARAMETRO_PAGAMENTO_INSS", "7"},    {"TIPO_CHAVE", "02"},
        {"CHAVE_PIX", "pagar@armazens.com.br"}, {"PIX_QRCODE", "00020126580014br.gov.bcb.pix"},
        {"PAGAMENTO_FGTS", "0"}};
    // Names for columns that are cleared together. The narrower group for the account number
    // leaves the branch untouched, which some items need: a cheque at bank 1 drops the account but
    // keeps branch and digit.
    const std::pair<const char*, const char*> kGrupos[] = {
        {"conta", "CODIGO_AGENCIA_FORNECEDOR;DIGITO_AGENCIA_FORNECEDOR;CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR"},
        {"numero", "CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR"},
        {"contribuinte", "TIPO_CONTRIBUINTE;ID_CONTRIBUINTE"},
        {"banco", "CODIGO_BANCO_FORNECEDOR;BANCO_CREDITO"},
        {"pagamento", "CODIGO_PARAMETRO_PAG_INSS;ID_PARAMETRO_PAGAMENTO_INSS"},
        {"favorecido", "RAZAO_SOCIAL_FAVORECIDO;TIPO_PESSOA_FAVORECIDO"}};
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (356, 'REAL')"
                             " ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 356)"));
    auto lista = abreLista();
    // Counts the choices actually made. The loops would pass silently if a table were emptied or a
    // step left early, and the total at the end guards against that.
    int casos = 0;
    for (const BancoParte& bp : bancos)
        for (const bool editar : {false, true}) {
            SCOPED_TRACE(std::string(bp.banco) + (editar ? " stored row" : " new row"));
            // The new and the stored pass of each bank start from a title without instructions.
            exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1").arg(titulo));
            // A stored row pays to 341: Santander gives it back; a new row takes the supplier's 237.
            if (editar)
                exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"
                                    " sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,"
                                    " descricao_modalidade, codigo_banco_fornecedor)"
                                    " VALUES (%1 + 5, %1, 100, %2, NULL, NULL, 341)")
                         .arg(titulo, QString::fromLatin1(bp.banco)));
            // The bank and its name that the restoring items of bank 33 must bring back. They
            // depend on the origin of the row: a stored one returns to its own 341, a new one to
            // the supplier's 237.
            const std::pair<QString, QString> restaura =
                editar ? std::pair{QStringLiteral("341"), QStringLiteral("ITAÚ")} : std::pair{QStringLiteral("237"), QStringLiteral("BRADESCO")};
            test::ScriptedDialogs dialogs;
            naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                if (!editar)
                    digita(m, m->DBEdit2, QString::fromLatin1(bp.banco));
                db::Query& q = *m->MainTable;
                QComboBox* c = m->comboModalidade();
                ASSERT_TRUE(c && c->isVisible() && c->isEnabled());
                // The combo must have exactly the items of the table. It is an ASSERT, as the loop
                // below addresses the combo by position and a missing item would shift the ones
                // after it.
                ASSERT_EQ(c->count(), int(bp.itens.size()));
                for (int pos = 0; pos < int(bp.itens.size()); ++pos) {
                    const ItemParte& it = bp.itens[pos];
                    SCOPED_TRACE(std::to_string(pos) + " " + it.codigo);
                    ++casos;
                    // The combo shows the text without its closing tab.
                    EXPECT_EQ(c->itemText(pos), QString::fromUtf8(it.texto).remove(u'\t'));
                    // The expected content of the row is built up in this map: it starts with the
                    // filled-in values, takes the effects in order, and is then compared field by
                    // field. A field without an effect thus stays in the comparison with its
                    // starting value.
                    std::map<QString, QString> esperado;
                    // One form serves the whole list, so the row is put back to the starting
                    // values before each choice. Nothing that the previous item wrote or cleared
                    // can help or spoil the next.
                    for (const auto& [campo, valor] : kInicio) {
                        q.fieldByName(campo).setAsString(valor);
                        esperado[campo] = valor;
                    }
                    // Reads the effect notation into the map. Entries are separated by semicolons
                    // and applied from left to right, so a later one wins over an earlier one for
                    // the same field.
                    const auto aplica = [&](const char* efeitos) {
                        for (QString e : QString::fromUtf8(efeitos).split(u';', Qt::SkipEmptyParts)) {
                            // A default for new rows is skipped on a stored one, where the field
                            // is then expected to keep its starting value. On a new row the mark
                            // is cut off and the rest is handled like the other entries.
                            if (e.startsWith(QLatin1String("i:"))) {
                                if (editar)
                                    continue;
                                e = e.mid(2);
                            }
                            if (e == QLatin1String("restaura")) {
                                esperado["CODIGO_BANCO_FORNECEDOR"] = restaura.first;
                                esperado["BANCO_CREDITO"] = restaura.second;
                            } else if (e.startsWith(u'-')) {
                                // The name after the minus is replaced by its list of columns if
                                // it is a group; otherwise it is taken as a column itself. So
                                // -conta empties four fields and -PIX_QRCODE just one.
                                QString campos = e.mid(1);
                                for (const auto& [g, cs] : kGrupos)
                                    if (campos == QLatin1String(g))
                                        campos = QString::fromLatin1(cs);
                                for (const QString& f : campos.split(u';'))
                                    esperado[f] = QString();
                            } else {
                                esperado[e.section(u'=', 0, 0)] = e.section(u'=', 1);
                            }
                        }
                    };
                    // The order copies the form's: effects common to the bank, code and text,
                    // effects of the item, then the payment code and the payee. Changing it would
                    // change results where two of them touch the same field, such as the service
                    // type.
                    aplica(bp.antes);
                    esperado["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(it.codigo);
                    esperado["DESCRICAO_MODALIDADE"] = QString::fromUtf8(it.texto);
                    aplica(it.efeito);
                    // Comes after the item's effects. Code 16 is the exception that keeps the
                    // pair; it is compared as text because the codes are texts.
                    if (bp.soDarfGuardaPagamento && qstrcmp(it.codigo, "16") != 0)
                        aplica("-pagamento");
                    // A new row sends no payee its panels hide; a shown one empty is the supplier (not on Itaú).
                    const auto em = [](const char* lista, const char* codigo) {
                        // The list is split at blanks and searched for the whole code, so a code
                        // is not found as a part of another one.
                        return QString::fromLatin1(lista).split(u' ').contains(QLatin1String(codigo));
                    };
                    // On a new row, a page that hides the payee also empties the document. Where
                    // the payee is shown but empty, the supplier's name comes in: code 20 at bank
                    // 356 clears the payee, and a new row then holds the supplier's name while a
                    // stored row stays empty. Bank 341 does not fill it.
                    if (!editar && em(bp.semFavorecido, it.codigo))
                        aplica("-favorecido;-CNPJ_CPF_FAVORECIDO");
                    else if (!editar && esperado["RAZAO_SOCIAL_FAVORECIDO"].isEmpty() && qstrcmp(bp.banco, "341") != 0)
                        esperado["RAZAO_SOCIAL_FAVORECIDO"] = QStringLiteral("FRIGORÍFICO SERRA AZUL LTDA");
                    // Some pages show the payee's name and hide the document. The kind of person
                    // goes with the document then, even where the bank's default has just written
                    // F.
                    if (!editar && em(bp.semDocumento, it.codigo))
                        aplica("-TIPO_PESSOA_FAVORECIDO;-CNPJ_CPF_FAVORECIDO");
                    c->setCurrentIndex(pos);
                    emit c->activated(pos);
                    // The comparison covers the starting fields as well as code and text, so a
                    // rule that touches a field it should leave is caught too.
                    for (const auto& [campo, valor] : esperado)
                        EXPECT_EQ(q.fieldByName(campo).asString(), valor) << campo.toStdString();
                }
                m->close();
            }, editar ? &AbaModalidade::SpeedButton2 : &AbaModalidade::SpeedButton1);
            alteraSemGravar(*lista, dialogs);
        }
    // Every item of the five combos, on a new row and on a stored one.
    EXPECT_EQ(casos, 218);
}

// Banrisul's save refuses PIX as the clearing chamber of another item, a PIX
// row without its key type, and a key type other than bank data without its key.
TEST_F(ModalidadeTest, BanrisulsSaveRefusesAnIncompletePix)
{
    // Bank 41 reads its items from the database, so the credit and the PIX item are created along
    // with it. The PIX messages compared below name the item by this same caption.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco = 41;"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (41, 'M', '01', 'Crédito em Conta Corrente', 'CC'),"
                             " (41, 'M', '45', 'Transferências via PIX', 'CC') ON CONFLICT DO NOTHING"));
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // The quoted caption goes into each of the three refusals, so it is kept in one place.
    const QString pix = QStringLiteral("\"Transferências via PIX\"");
    // The item, the fields set after it and the refusal, where an empty one means that the row is
    // stored. A key of blanks counts as missing. The last case passes without a key: key type 05
    // stands for payment by bank data, which needs none.
    struct Caso {
        const char* item;
        Campos campos;
        QString recusa;
    } casos[] = {
        {"Crédito em Conta Corrente", {{"CODIGO_COMPENSACAO", "009"}},
         QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = ") + pix},
        {"Transferências via PIX", {{"CODIGO_COMPENSACAO", "009"}, {"TIPO_CHAVE", ""}},
         QStringLiteral("Atenção: para Forma de Lançamento = ") + pix +
             QStringLiteral(" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique")},
        {"Transferências via PIX", {{"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "  "}},
         QStringLiteral("Atenção: para Forma de Lançamento = ") + pix +
             QStringLiteral(" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique")},
        {"Transferências via PIX", {{"TIPO_CHAVE", "05"}, {"CHAVE_PIX", ""}}, QString()},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa.toStdString());
        exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1").arg(titulo));
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QStringLiteral("41"));
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            // Set after the choice, because choosing the item fills in the clearing house and may
            // change the key; the incomplete state has to be the last one before the save.
            for (const auto& [campo, valor] : c.campos) {
                if (*valor)
                    m->MainTable->fieldByName(QString::fromLatin1(campo)).setAsString(QString::fromLatin1(valor));
                else
                    m->MainTable->fieldByName(QString::fromLatin1(campo)).clear();
            }
            // Below the title's 1000, so the only reason left for a refusal is the PIX rule under
            // test.
            m->MainTable->fieldByName(QStringLiteral("VALOR")).setAsFloat(250);
            m->B_Grava->click();
            EXPECT_EQ(m->isVisible(), !c.recusa.isEmpty());
            if (!c.recusa.isEmpty())
                m->close();
        });
        if (!c.recusa.isEmpty()) {
            dialogs.expectMessage(c.recusa, ui::Ok, ui::MsgType::Information);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        altera(*lista, dialogs);
        // The stored row carries code 45 and the account type 2 that came from the supplier. After
        // a refusal the title must have no row.
        EXPECT_EQ(modalidades(), c.recusa.isEmpty() ? QStringLiteral("41|45|250.00|2") : QString());
    }
}

// A new Banrisul row changing its code: from a title code to a TED the bar-code
// type goes, from a DOC it stays; the TED takes clearing house "018" and the
// group is disabled.
TEST_F(ModalidadeTest, BanrisulsClearingKeepsTheBarCodeTypeBetweenAccountCodes)
{
    // Three kinds of code are needed: a title code, and two that pay into an account. The fourth
    // entry belongs to another list of the table, the payment types, and gives one of them a
    // description.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco = 41;"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao)"
                             " VALUES (41, 'M', '03', 'DOC/TED'), (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos'),"
                             " (41, 'M', '41', 'TED - Outra Titularidade'), (41, 'D', '20', 'Pagamento Fornecedor')"
                             " ON CONFLICT DO NOTHING"));
    // The item chosen before the TED, and what the change leaves behind. After a title code the
    // bar-code type is emptied; after another account code it stays at 5.
    struct Caso {
        const char* antes;
        const char* tipoCodBar; // after the change to "41"
        const char* finalidade; // Banrisul's defaults go only into empty fields
    } casos[] = {{"Pagamento de Títulos de Outros Bancos", "", "3"}, {"DOC/TED", "5", "20"}};
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QStringLiteral("41"));
            if (!escolheTexto(m, QString::fromUtf8(c.antes)))
                return;
            // Written between the two choices, so the first choice cannot affect it and what is
            // seen afterwards is the work of the second alone. The row is not saved, so the type
            // need not exist.
            m->MainTable->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(5);
            if (!escolheTexto(m, QStringLiteral("TED - Outra Titularidade")))
                return;
            db::Query& q = *m->MainTable;
            EXPECT_EQ(q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("41"));
            EXPECT_EQ(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), QString::fromLatin1(c.tipoCodBar));
            EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString(), QStringLiteral("018"));
            // Coming from DOC/TED, the field was filled with 20 already and the TED leaves it.
            // Coming from the title code it was empty, and the TED puts in its own 3.
            EXPECT_EQ(q.fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QString::fromLatin1(c.finalidade));
            EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("rgpBanrisulCamaraCompensacao"))->isEnabled());
            // The bank's own payment types from the database.
            auto* tipo = m->findChild<QComboBox*>(QStringLiteral("lkpFINALIDADE_DOCtabBanrisul"));
            EXPECT_TRUE(tipo && tipo->isVisible());
            // The combo shows the description that belongs to the payment type in the row. For 20
            // there is one in the table; 3 has none there, so the text is empty.
            if (tipo) {
                EXPECT_EQ(tipo->currentText(),
                          QLatin1String(c.finalidade) == QLatin1String("20") ? QStringLiteral("Pagamento Fornecedor") : QString());
            }
            EXPECT_EQ(m->abaAtual()->findChild<QTabWidget*>()->currentWidget()->objectName(),
                      QStringLiteral("tabBanrisulContaCorrente"));
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// Bradesco with a layout other than CNAB 240 opens its own tab; TED CIP shows
// its page with the value read-only and "C" on a new row, TED STR the value
// editable. HSBC's federal taxes lock the account and show the social-security code.
TEST_F(ModalidadeTest, TheOlderLayoutsShowTheirPagesAndLockTheirFields)
{
    // The tab depends on the bank and its layout together: with this layout the same bank 237
    // opens TabBradesco, whereas the other tests get the page for CNAB 240.
    ownerExec(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR 500' WHERE codigo_banco = 237"));
    // An item of an older page with the code, the inner page and its caption. Two items may share
    // a page: both kinds of TED use TabSheet_doc, and only the caption and the state of the value
    // tell them apart.
    struct Caso {
        const char* banco;
        const char* aba;
        const char* item;
        const char* codigo;
        const char* pagina;
        const char* titulo;
        // Names are given without the suffix of the tab, which is added when the edit is looked
        // up: edValor on TabBradesco is edValorTabBradesco.
        std::vector<std::pair<const char*, bool>> gravaveis; // edit name (tab suffix added) and editable
        const char* campoLivre;
    } casos[] = {
        {"237", "TabBradesco", "TED CIP", "07", "TabSheet_doc", "TED CIP", {{"edValor", false}}, "C"},
        {"237", "TabBradesco", "TED STR", "08", "TabSheet_doc", "TED STR", {{"edValor", true}}, ""},
        {"237", "TabBradesco", "Crédito Conta Corrente Real Time", "05", "TabSheet_cc", "Crédito em Conta Corrente Real Time",
         {{"edValor", true}}, ""},
        {"399", "TabHSBC", "Arrecadação de Tributos Federais", "34", "TabSheet1", "Arrecadação de Tributos Federeais",
         {{"edAgencia", false}, {"edConta", false}}, ""},
        {"399", "TabHSBC", "Crédito em Conta Poupança", "05", "TabSheet1", "Crédito em Conta Poupança",
         {{"edAgencia", false}, {"edConta", true}}, ""},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            QWidget* aba = m->abaAtual();
            // The step stops if another tab came up, since the items and edits below exist only on
            // the expected one. The name found is part of the message.
            if (!aba || aba->objectName() != QLatin1String(c.aba)) {
                ADD_FAILURE() << "tab " << (aba ? aba->objectName().toStdString() : std::string("none"));
                return;
            }
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            db::Query& q = *m->MainTable;
            EXPECT_EQ(q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QString::fromLatin1(c.codigo));
            EXPECT_EQ(q.fieldByName(QStringLiteral("CAMPO_LIVRE")).asString(), QString::fromLatin1(c.campoLivre));
            auto* sub = aba->findChild<QTabWidget*>();
            EXPECT_EQ(sub->currentWidget()->objectName(), QString::fromLatin1(c.pagina));
            // The caption changes with the item, so it is read from the tab bar at the current
            // index and not from the page.
            EXPECT_EQ(sub->tabText(sub->currentIndex()), QString::fromUtf8(c.titulo));
            for (const auto& [nome, gravavel] : c.gravaveis) {
                auto* e = m->findChild<ui::DBEdit*>(QString::fromLatin1(nome) + QString::fromLatin1(c.aba));
                if (!e) {
                    ADD_FAILURE() << nome;
                    continue;
                }
                // Read-only and disabled are different states. These older pages lock an edit by
                // making it read-only, so its text stays legible, and that is the property to look
                // at.
                EXPECT_EQ(!e->readOnly(), gravavel) << nome;
            }
            if (QLatin1String(c.banco) == QLatin1String("399")) {
                // The panel for the social-security code belongs to the federal taxes, code 34.
                // The savings case on the same tab makes sure that it goes away again for other
                // codes.
                EXPECT_EQ(m->findChild<QWidget*>(QStringLiteral("pnlInssHSBC"))->isVisible(),
                          QLatin1String(c.codigo) == QLatin1String("34"));
            }
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// A tax code shows its own panels on the tax sub-tab, with the exercise's format in
// its caption; a code paid without an account leaves the payee's account closed;
// Safra's cheque has no clearing house.
TEST_F(ModalidadeTest, EachCodeShowsItsTaxPanelsAndLeavesTheAccountItUses)
{
    // One item and the state of its page. The words in the lists are parts of object names,
    // completed with a prefix and the page's or tab's name when they are looked up.
    struct Caso {
        const char* banco;
        const char* item;
        const char* subAba;
        // A null pointer marks an item that is no tax, and the checks on panels are then skipped.
        // An empty string would not do, as it could be meant as an empty caption.
        const char* exercicio; // caption; null: not a tax code
        const char* mostra;
        const char* esconde;
        // Three states in one number, because most tax pages are not checked for it: -1 means the
        // edit is not looked at, and only 0 and 1 lead to a comparison.
        int referencia; // reference number enabled (1), disabled (0), not looked at (-1)
        const char* fechados; // payee-account edits disabled (tab suffix added)
        const char* abertos;
    } casos[] = {
        {"1", "Tributo - DARF Normal", "TabTributoBB", "Exercício (DDMMAAAA)", "exercicio outras",
         "receita inscricao parcela divida servico", -1, "", ""},
        {"1", "Tributo - DARJ", "TabTributoBB", "Exercício (MMAAAA) / N° Parcela", "exercicio inscricao",
         "outras receita parcela divida", -1, "", ""},
        {"1", "OP à disposição", "TabCreditoCCBB", nullptr, "", "", -1,
         "edBancoFornecedor edAgencia edDigitoAgencia edConta edDigitoConta", ""},
        {"1", "Crédito Administrativo", "TabCreditoCCBB", nullptr, "", "", -1, "edAgencia edConta",
         "edBancoFornecedor"},
        {"356", "Tributo - GPS (Guia da Previdência Social)", "TabTributoReal", "Exercício (\"MMAAAA\")",
         "exercicio outras referencia servico", "receita parcela", 0, "", ""},
        {"356", "Crédito em Conta Corrente", "TabCreditoCCReal", nullptr, "", "", -1, "edBancoFornecedor",
         "edAgencia edConta"},
        {"33", "Tributo - DARF Normal", "TabTributoSantander", "Exercício (\"DDMMAAAA\")",
         "exercicio outras referencia servico", "receita inscricao", 1, "", ""},
        {"237", "Tributo - GARE-SP ICMS", "TabTributoBradesco", "Exercício (MMAAAA)",
         "exercicio parcela inscricao divida honorario servico", "outras receita pagamento referencia", -1, "", ""},
        {"237", "Cheque Pagamento / Administrativo", "TabCreditoCCBradesco", nullptr, "", "", -1, "edAgencia edConta",
         "edBancoFornecedor"},
        {"341", "DARF SIMPLES", "TabTributoItau", "Exercício (DDMMAAAA)", "exercicio receita outras servico",
         "pagamento referencia parcela honorario", -1, "", ""},
        {"409", "Tributo - DARF Simples", "TabTributoUnb", "Exercício (AAAAMMDD)", "exercicio receita outras servico",
         "tipoDocumento parcela inscricao divida fgts", 0, "", ""},
        {"409", "Tributo - GPS (Guia da Previdência Social)", "TabTributoUnb", "Exercício (AAAAMM)",
         "exercicio tipoDocumento pagamento", "receita", 1, "", ""},
        {"756", "Tributo - GPS", "TbSTributoSicoob", "Exercício (MMAAAA)", "exercicio", "referencia pagamento", -1, "", ""},
    };
    // Bank 422 and the GPS item of 756 take their items from the database, so these are added
    // here. The items of the other banks in the table come from the application.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (356, 'REAL'),"
                             " (422, 'SAFRA') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 356, 422);"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (756, 'M', '17', 'Tributo - GPS', 'TR'), (422, 'M', 'CHQ', 'Cheque Administrativo', 'CC'),"
                             " (422, 'M', 'TED', 'TED', 'CC') ON CONFLICT DO NOTHING"));
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            auto* sub = m->abaAtual()->findChild<QTabWidget*>();
            QWidget* pagina = sub->currentWidget();
            EXPECT_EQ(pagina->objectName(), QString::fromLatin1(c.subAba));
            const QString nome = pagina->objectName();
            if (c.exercicio) {
                // The format of the tax period differs by bank and by tax, such as MMAAAA or
                // AAAAMMDD, and the caption is where the user learns of it.
                EXPECT_EQ(pagina->findChild<QLabel*>(QStringLiteral("lblexercicio") + nome)->text(), QString::fromUtf8(c.exercicio));
                // A panel's name is the prefix, the word and the page: pnl + exercicio +
                // TabTributoBB. Shown and hidden panels are listed separately, so a panel named in
                // neither list is not checked.
                for (const QString& p : QString::fromLatin1(c.mostra).split(u' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(pagina->findChild<QWidget*>(QStringLiteral("pnl") + p + nome)->isVisible()) << p.toStdString();
                for (const QString& p : QString::fromLatin1(c.esconde).split(u' ', Qt::SkipEmptyParts))
                    EXPECT_FALSE(pagina->findChild<QWidget*>(QStringLiteral("pnl") + p + nome)->isVisible()) << p.toStdString();
                if (c.referencia >= 0) {
                    // The edit itself is looked at, not its panel: the panel can be visible while
                    // the number is closed, as it is for the GPS at bank 356.
                    EXPECT_EQ(pagina->findChild<QWidget*>(QStringLiteral("edreferencia") + nome)->isEnabled(), c.referencia == 1);
                }
            }
            // The edits for the payee's account belong to the bank's tab and carry its name,
            // unlike the tax panels above, which carry the name of the inner page.
            const QString aba = m->abaAtual()->objectName();
            for (const QString& e : QString::fromLatin1(c.fechados).split(u' ', Qt::SkipEmptyParts))
                EXPECT_FALSE(m->findChild<QWidget*>(e + aba)->isEnabled()) << e.toStdString();
            for (const QString& e : QString::fromLatin1(c.abertos).split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(m->findChild<QWidget*>(e + aba)->isEnabled()) << e.toStdString();
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
    // Safra: a TED sets its clearing house; the cheque shows none.
    for (const char* codigo : {"TED", "CHQ"}) {
        // Both items of bank 422 are chosen on new rows in forms of their own, so the clearing
        // house that the TED sets cannot be what the cheque shows.
        SCOPED_TRACE(codigo);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QStringLiteral("422"));
            const bool cheque = QLatin1String(codigo) == QLatin1String("CHQ");
            if (!escolheTexto(m, cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("TED")))
                return;
            auto* sub = m->abaAtual()->findChild<QTabWidget*>();
            // One inner page serves both items under different captions.
            EXPECT_EQ(sub->tabText(sub->currentIndex()),
                      cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta"));
            EXPECT_EQ(m->findChild<QWidget*>(QStringLiteral("pnlSafraCamaraCompensacao"))->isVisible(), !cheque);
            // The TED writes clearing house 02. For the cheque the panel is hidden and the field
            // must be empty too, since a hidden value would still be saved with the row.
            EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString(),
                      cheque ? QString() : QStringLiteral("02"));
            EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("OUT"));
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// The bar-code field grid reaches the row on save: each named field takes the
// grid's value, a row without a name writes nothing, and typing never adds a
// grid row. The Citibank branches come back from the server in their order.
TEST_F(ModalidadeTest, TheBarCodeGridReachesTheRowOnSave)
{
    // The type's key is the title range plus 501, and its field rows use that key times ten plus a
    // running number, so they cannot meet those of other tests.
    const QString t = n(base + 501);
    ownerExec(QStringLiteral("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                             " VALUES (%1, 237, 'BRADESCO CARTEIRA 09', 0);"
                             "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao,"
                             " nome_campo, posicao, tamanho, tipo) VALUES (%1 * 10 + 1, %1, 1, 'Nosso Número', 'NOSSO_NUMERO', 20, 11, 0),"
                             " (%1 * 10 + 2, %1, 2, 'Carteira', 'CARTEIRA', 31, 2, 0)")
                  .arg(t));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        // The query text is a member of the form and is run here on its own, without the search
        // window. It must give 11 branches with São Paulo first and code 021 last, which fixes
        // both content and order.
        db::Query filiais;
        filiais.setSql(m->SQL_FilialCitiBank);
        filiais.open();
        EXPECT_EQ(filiais.recordCount(), 11);
        EXPECT_EQ(filiais.fields().at(1)->asString(), QStringLiteral("SÃO PAULO"));
        filiais.last();
        EXPECT_EQ(filiais.fields().at(0)->asString(), QStringLiteral("021"));
        digita(m, m->DBEdit2, QStringLiteral("237"));
        escolhe(m, "30");
        // The two values are in the record before the type is chosen. Choosing it builds the grid,
        // and the grid must pick up what the row already holds.
        m->MainTable->fieldByName(QStringLiteral("NOSSO_NUMERO")).setAsString(QStringLiteral("12345678901"));
        m->MainTable->fieldByName(QStringLiteral("CARTEIRA")).setAsString(QStringLiteral("09"));
        digita(m, campo(m, "dbtTipoCodBarBradesco"), t);
        EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("lblTipoCodBarBradesco"))->text(), QStringLiteral("BRADESCO CARTEIRA 09"));
        // One grid row per field defined for the type, in this case two.
        EXPECT_EQ(m->Q_Grid->recordCount(), 2);
        // The grid offers a fixed set of fields, so a new row is refused. The exception is the
        // silent one: the attempt ends without a message to the user.
        EXPECT_THROW(m->Q_Grid->append(), ui::SilentAbort);
        EXPECT_EQ(m->Q_Grid->fieldByName(QStringLiteral("DESCRICAO_CAMPO")).asString(), QStringLiteral("Nosso Número"));
        EXPECT_EQ(m->Q_Grid->fieldByName(QStringLiteral("VALOR_CAMPO")).asString(), QStringLiteral("12345678901"));
        // The grid's value edit writes its one column on leaving.
        m->Q_Grid->next();
        digita(m, campo(m, "DBEdit157"), QStringLiteral("06"));
        EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("CARTEIRA")).asString(), QStringLiteral("06"));
        // Record and grid disagree from here on: the number is gone from the record and still
        // stands in the grid. The save has to settle which one counts.
        m->MainTable->fieldByName(QStringLiteral("NOSSO_NUMERO")).clear();
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("300,00"));
        m->B_Grava->click();
        // Closed by a successful save, so the list's button is used below without expecting a
        // question.
        EXPECT_FALSE(m->isVisible());
    });
    altera(*lista, dialogs);
    // Posting writes every grid value first: the cleared number comes back from the grid.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', nosso_numero, carteira, valor, id_tipo_codbar) FROM"
                                    " korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1")
                         .arg(titulo)),
              QStringLiteral("12345678901|06|300.00|") + t);
}

// Banrisul's clearing house chosen as PIX on a credit item is refused with its
// box; on the PIX item it opens the key panel.
// Unibanco's GPS list: each code with the document type it asks for, the rows
// by type; the type search writes the chosen code's type, not its code, the
// code search its code; cancelling writes nothing; the code's F3 works only
// while its button shows (GPS only).
TEST_F(ModalidadeTest, UnibancosGpsSearchesWriteTheCodeAndItsDocumentType)
{
    // The list of GPS codes is looked at twice: first through its SQL, then through the two search
    // buttons that show it. Both must offer the same 76 rows.
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query gps;
        gps.setSql(m->SQL_TipoDocUnb);
        gps.open();
        EXPECT_EQ(gps.recordCount(), 76);
        QStringList tipos, codigos;
        for (gps.first(); !gps.eof(); gps.next()) {
            codigos << gps.fields().at(0)->asString();
            tipos << gps.fields().at(2)->asString();
        }
        QStringList ordenados = tipos;
        // A sorted copy of the types must equal the list as it came, which proves the order
        // without writing out 76 values. The set on the next check proves that no code appears
        // twice.
        std::stable_sort(ordenados.begin(), ordenados.end());
        EXPECT_EQ(tipos, ordenados);
        EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()).size(), 76);
        // One sample for each document type that is looked at, with its description. Codes with a
        // text of their own and codes with the general wording are both among them.
        struct Codigo {
            const char* codigo;
            const char* tipo;
            const char* descricao;
        } kCodigos[] = {
            {"4006", "1", "Código de pagamento GPS 4006 – DEBCAD"},
            {"6009", "2", "Código de pagamento GPS 6009 – Referência"},
            {"2100", "3", "Empresas em Geral – CNPJ"},
            {"2208", "6", "Empresas em Geral – CEI"},
            {"1007", "7", "Contribuinte Individual – Recolhimento Mensal – NIT/PIS/PASEP"},
            {"9008", "8", "Código de pagamento GPS 9008 – Número do benefício"},
            {"4308", "9", "Código de pagamento GPS 4308 – Número do título de cobrança"},
        };
        for (const Codigo& c : kCodigos) {
            SCOPED_TRACE(c.codigo);
            EXPECT_TRUE(gps.locate(QStringLiteral("Código"), QString::fromLatin1(c.codigo)));
            EXPECT_EQ(gps.fields().at(2)->asString(), QString::fromLatin1(c.tipo));
            EXPECT_EQ(gps.fields().at(1)->asString(), QString::fromUtf8(c.descricao));
        }
        digita(m, m->DBEdit2, QStringLiteral("409"));
        escolhe(m, "07");
        db::Query& q = *m->MainTable;
        // Scripts one search and presses its button. The expectation refers to this function's own
        // parameters, which works because the click returns only after the search window has
        // closed.
        const auto escolheNaLista = [&](const char* botao, const char* codigo) {
            dialogs.expectModal([&](QWidget* p) {
                auto* l = qobject_cast<TF_PesquisaGlobal*>(p);
                EXPECT_TRUE(l);
                if (!l)
                    return int(QDialog::Rejected);
                EXPECT_EQ(l->Query->recordCount(), 76);
                // A null code means that the user cancels: the window is rejected without a choice
                // and the row must keep its value.
                if (!codigo)
                    return int(QDialog::Rejected);
                EXPECT_TRUE(l->Query->locate(QStringLiteral("Código"), QString::fromLatin1(codigo)));
                return int(QDialog::Accepted);
            });
            qobject_cast<QAbstractButton*>(campo(m, botao))->click();
            // Nothing may be left in the script, so the window really opened. For this check to
            // work the question about unsaved data cannot be queued up front, as usual, and is
            // added at the very end of the step.
            EXPECT_EQ(dialogs.remaining(), 0);
        };
        // The search beside the document type returns another column than the one for the code:
        // choosing 2100 writes its type 3.
        escolheNaLista("psqTipoDocUnb", "2100");
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("3"));
        // 1007 belongs to type 7, yet the document type stays at 3. The code search writes the
        // code alone, so the two fields can differ until the user brings them together.
        escolheNaLista("psqCodPagGPSUnb", "1007");
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_RECEITA_TRIBUTO")).asString(), QStringLiteral("1007"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("3"));
        escolheNaLista("psqTipoDocUnb", nullptr);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("3"));
        // F3 in the code opens the list while the GPS item is chosen, not for DARF.
        QWidget* receita = campo(m, "edCodigoReceitaTabTributoUnb");
        // Any window serves here, as the point is that F3 opens one; it is rejected at once so
        // that the row does not change.
        dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        test::UiDriver::press(Qt::Key_F3, receita);
        EXPECT_EQ(dialogs.remaining(), 0);
        // With another item chosen the button disappears, and pressing F3 in the same edit must
        // bring nothing up. No window is scripted for it.
        escolhe(m, "06");
        EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("psqCodPagGPSUnb"))->isVisible());
        test::UiDriver::press(Qt::Key_F3, receita);
        EXPECT_EQ(dialogs.remaining(), 0);
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->close();
    });
    altera(*lista, dialogs);
}

// At bank 41, the third option of the clearing house is clicked while the item is a plain credit
// in account. The form must answer with its information box and leave the item as it is. The box
// is queued after the step is defined but before the list's button is pressed, which is when the
// step runs.
TEST_F(ModalidadeTest, BanrisulsPixClearingHouseIsOnlyForThePixItem)
{
    // Only the two items needed are created; neither is the PIX item, so the row cannot slip over
    // to it.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco = 41;"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao)"
                             " VALUES (41, 'M', '01', 'Crédito em Conta Corrente'), (41, 'M', '10', 'OP à Disposição')"
                             " ON CONFLICT DO NOTHING"));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        digita(m, m->DBEdit2, QStringLiteral("41"));
        if (!escolheTexto(m, QStringLiteral("Crédito em Conta Corrente")))
            return;
        auto* camara = m->findChild<ui::DBRadioGroup*>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
        // The group has to be enabled for code 01. If it were not, the click would do nothing and
        // the missing box would be the only, less clear, sign of it.
        if (!camara || !camara->isEnabled()) {
            ADD_FAILURE() << "clearing house not enabled for 01";
            return;
        }
        // Options are addressed by position, counted from 0. The click goes through the button, so
        // the group's change handler runs as it would for the user.
        camara->button(2)->click();
        // Fails when the key edit is enabled and the row has left code 01 at the same time. One of
        // the two alone does not count against the form.
        EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("edt_Banrisul_chave_pix"))->isEnabled() &&
                     m->MainTable->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() != QLatin1String("01"));
        m->close();
    });
    dialogs.expectMessage(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                          ui::Ok, ui::MsgType::Information);
    alteraSemGravar(*lista, dialogs);
}

// The first Bradesco tab's and HSBC's groups as the user leaves them: the DDA
// details only for another bank, same ownership narrowing the purposes, the
// one-digit account types made "01", the real-time credit's balance-check time,
// HSBC's service type locked for federal taxes and proposed on leaving the account type.
TEST_F(ModalidadeTest, TheOlderLayoutsGroupsFollowTheCodeAndTheirExits)
{
    // Sends bank 237 to its older tab, as in the test of the older pages; the groups looked at
    // here exist there under their design names.
    ownerExec(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR 500' WHERE codigo_banco = 237"));
    using Campos = std::vector<std::pair<const char*, const char*>>;
    using Passo = std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade*)>;
    // Enters a group and goes on to the value, which fires the group's exit rule. The second move
    // is not checked for success, because a rule may put the focus on another group, and one of
    // the cases expects just that.
    const auto sai = [](TF_Titulo_Pagar_Detalhe_Modalidade* m, const char* nome) {
        auto* g = m->findChild<QWidget*>(QString::fromLatin1(nome));
        ASSERT_TRUE(g && g->isVisible() && g->isEnabled()) << nome;
        ui::setActiveControl(m, g);
        // On to the value, as a Tab would; an exit rule may send the focus elsewhere.
        ui::setActiveControl(m, m->campoValor());
    };
    // A widget that does not exist counts as not visible. Cases that expect a hidden panel
    // therefore also pass if the panel is not there at all.
    const auto visivel = [](TF_Titulo_Pagar_Detalhe_Modalidade* m, const char* nome) {
        auto* w = m->findChild<QWidget*>(QString::fromLatin1(nome));
        return w && w->isVisible();
    };
    // A case in four stages: fields set before the item, an action after it, the fields expected,
    // and checks on the widgets. The two functions may be left empty and are tested before they
    // are called.
    struct Caso {
        const char* nome;
        const char* banco;
        const char* item;
        Campos preparo;
        Passo acao;
        Campos esperado;
        Passo verifica;
    } casos[] = {
        {"DDA of bank 237", "237", "Rastreamento de Titulo (DDA)", {{"CODIGO_BANCO_FORNECEDOR", "237"}}, {}, {},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_FALSE(visivel(m, "pnlDDA")); }},
        {"DDA of bank 1", "237", "Rastreamento de Titulo (DDA)", {{"CODIGO_BANCO_FORNECEDOR", "1"}}, {}, {},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_TRUE(visivel(m, "pnlDDA")); }},
        {"DDA without a bank", "237", "Rastreamento de Titulo (DDA)", {{"CODIGO_BANCO_FORNECEDOR", ""}}, {}, {},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_FALSE(visivel(m, "pnlDDA")); }},
        {"DOC of the same owner", "237", "DOC - Documento Ordem de Crédito", {{"FINALIDADE_DOC", ""}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
             // The second option says that both accounts have the same owner. The click alone is
             // not enough: the purposes are narrowed when the group is left.
             m->findChild<ui::DBRadioGroup*>(QStringLiteral("AdrockRadioGroup2"))->button(1)->click();
             sai(m, "AdrockRadioGroup2");
         },
         {{"CAMPO_LIVRE", "D"}, {"FINALIDADE_DOC", "1"}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
             EXPECT_FALSE(visivel(m, "AdrockRadioGroup3"));
             EXPECT_TRUE(visivel(m, "AdrockRadioGroup4"));
             // The group for the same owner offers just two purposes, 1 and 12, and it replaces
             // the full list, which is hidden. The row is put on the first of them.
             EXPECT_EQ(m->findChild<ui::DBRadioGroup*>(QStringLiteral("AdrockRadioGroup4"))->values(),
                       QStringList({QStringLiteral("1"), QStringLiteral("12")}));
             QWidget* reduzida = m->findChild<QWidget*>(QStringLiteral("AdrockRadioGroup4"));
             // The focus may sit on the group or on one of its buttons, so both count as having
             // arrived there.
             EXPECT_TRUE(ui::activeControl(m) == reduzida || reduzida->isAncestorOf(ui::activeControl(m)));
         }},
        {"DOC purposes leaving a savings account", "237", "DOC - Documento Ordem de Crédito",
         {{"TIPO_CONTA", "2"}, {"FINALIDADE_DOC", "3"}}, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { sai(m, "AdrockRadioGroup3"); },
         {{"TIPO_CONTA", "01"}}, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_TRUE(visivel(m, "AdrockRadioGroup3")); }},
        {"DOC purposes leaving a joint account", "237", "DOC - Documento Ordem de Crédito",
         {{"TIPO_CONTA", "11"}, {"FINALIDADE_DOC", "3"}}, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { sai(m, "AdrockRadioGroup3"); },
         {{"TIPO_CONTA", "11"}}, {}},
        {"real-time credit", "237", "Crédito Conta Corrente Real Time", {}, {}, {},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
             // The real-time credit needs a time for the balance check and hides the document
             // group; the plain credit in the case after it is the exact reverse on the same page.
             EXPECT_TRUE(visivel(m, "edHoraConsultaSaldoCC"));
             EXPECT_FALSE(visivel(m, "AdrockRadioGroup5"));
         }},
        {"account credit", "237", "Crédito Conta Corrente", {}, {}, {{"TIPO_DOCUMENTO", "05"}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
             EXPECT_FALSE(visivel(m, "edHoraConsultaSaldoCC"));
             EXPECT_TRUE(visivel(m, "AdrockRadioGroup5"));
         }},
        {"HSBC federal taxes", "399", "Arrecadação de Tributos Federais", {}, {}, {{"FINALIDADE_DOC", "95"}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_TRUE(m->findChild<ui::DBRadioGroup*>(QStringLiteral("AdrockDBRadioGroup12"))->readOnly()); }},
        {"HSBC account credit", "399", "Crédito Conta Corrente", {{"FINALIDADE_DOC", ""}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { sai(m, "AdrockDBRadioGroup6"); }, {{"FINALIDADE_DOC", "20"}},
         [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) { EXPECT_FALSE(m->findChild<ui::DBRadioGroup*>(QStringLiteral("AdrockDBRadioGroup12"))->readOnly()); }},
    };
    auto lista = abreLista();
    // Each case opens a form of its own on a new row, since the groups keep state from one item to
    // the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            db::Query& q = *m->MainTable;
            // These go in before the item is chosen, because the item's rules read them: the DDA
            // details depend on the supplier bank that is in the row at that moment.
            for (const auto& [campo, valor] : c.preparo) {
                if (*valor)
                    q.fieldByName(QString::fromLatin1(campo)).setAsString(QString::fromLatin1(valor));
                else
                    q.fieldByName(QString::fromLatin1(campo)).clear();
            }
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            // The action works on the page that the item has opened, so it cannot come earlier.
            // Its result is read straight afterwards: the type 2 becomes 01 on leaving, while 11,
            // which has two digits, stays.
            if (c.acao)
                c.acao(m);
            for (const auto& [campo, valor] : c.esperado)
                EXPECT_EQ(q.fieldByName(QString::fromLatin1(campo)).asString(), QString::fromUtf8(valor)) << campo;
            if (c.verifica)
                c.verifica(m);
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// A bill with bar code on Banco do Brasil and Real: "98" as service type while it
// is no FGTS payment; ticked as FGTS, the tax sub-tab shows beside it with only
// its FGTS panel.
TEST_F(ModalidadeTest, AnFgtsBillShowsTheTaxSubTabWithItsFgtsPanel)
{
    // Both banks take their items from the application's own table, so the bank rows with a layout
    // and remittance are all the database has to supply.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (356, 'REAL')"
                             " ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 356)"));
    const std::pair<const char*, const char*> bancos[] = {{"1", "TabBrasil"}, {"356", "TabReal"}};
    auto lista = abreLista();
    for (const auto& par : bancos) {
        // Plain variables for the two halves of the pair, since C++17 does not let a lambda
        // capture the names of a structured binding and the step below needs both.
        const char* const banco = par.first;
        const char* const aba = par.second;
        SCOPED_TRACE(banco);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(banco));
            if (!escolheTexto(m, QStringLiteral("Pagamento de Contas e Tributos com Código de Barras")))
                return;
            db::Query& q = *m->MainTable;
            auto* sub = m->abaAtual()->findChild<QTabWidget*>();
            EXPECT_EQ(q.fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("98"));
            // The tax page, third in the inner tabs, is hidden while the bill is an ordinary one.
            // The same index is looked at again after the box is ticked.
            EXPECT_FALSE(sub->isTabVisible(2));
            auto* fgts = m->findChild<QCheckBox*>(QStringLiteral("ckbFGTS") + QString::fromLatin1(aba));
            if (!fgts || !fgts->isVisible()) {
                ADD_FAILURE() << "no FGTS box";
                return;
            }
            // The focus goes to the box, the click ticks it, and moving on to the value leaves it
            // again. The checks follow after that, so they hold whether the form reacts to the
            // click or to the exit.
            ui::setActiveControl(m, fgts);
            fgts->click();
            ui::setActiveControl(m, m->campoValor());
            EXPECT_EQ(q.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asString(), QStringLiteral("1"));
            // The bill's page must remain, as its bar code is still needed; the tax page appears
            // in addition. This is the case where two inner pages are visible together.
            EXPECT_TRUE(sub->isTabVisible(1));
            EXPECT_TRUE(sub->isTabVisible(2));
            QWidget* tributo = sub->widget(2);
            // The tax page is visible as a tab but not in front, so Qt would call its panels
            // invisible. Asking for visibility relative to the page tells whether a panel would be
            // seen once the page is opened. Of the four looked at, only the FGTS panel may be.
            for (const char* p : {"fgts", "exercicio", "outras", "receita"})
                EXPECT_EQ(tributo->findChild<QWidget*>(QStringLiteral("pnl") + QString::fromLatin1(p) + tributo->objectName())
                              ->isVisibleTo(tributo),
                          QLatin1String(p) == QLatin1String("fgts"))
                    << p;
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// The PIX sub-tab takes the key and its type for a transfer and the QR code for a
// QR payment, on Bradesco CNAB 240, Itaú and Sofisa; Bradesco pays both as a credit in account.
TEST_F(ModalidadeTest, ThePixSubTabOpensTheKeyOrTheQrCode)
{
    // Bank 637 takes its two PIX items from the database; those of 237 and 341 come from the
    // application's table.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (637, 'SOFISA') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco = 637;"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (637, 'M', '45', 'PIX Transferência', 'PX'), (637, 'M', '47', 'PIX QR-CODE', 'PX')"
                             " ON CONFLICT DO NOTHING"));
    // The same two payments at three banks, whose pages differ in name but follow one rule. The
    // service type depends on the bank: 20 at 341, 01 at the other two.
    struct Caso {
        const char* banco;
        const char* item;
        const char* subAba;
        bool chave; // key and key type editable, QR code read-only; the reverse otherwise
        const char* finalidade;
    } casos[] = {
        {"237", "Pix Transferência", "TabPix", true, "01"},
        {"237", "Pix QR-CODE", "TabPix", false, "01"},
        {"341", "PIX TRANSFERÊNCIA", "tbPIX", true, "20"},
        {"341", "PIX QR-CODE", "tbPIX", false, "20"},
        {"637", "PIX Transferência", "tabSofisaPIX", true, "01"},
        {"637", "PIX QR-CODE", "tabSofisaPIX", false, "01"},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            auto* sub = m->abaAtual()->findChild<QTabWidget*>();
            QWidget* pix = sub->currentWidget();
            EXPECT_EQ(pix->objectName(), QString::fromLatin1(c.subAba));
            const QString nome = pix->objectName();
            // The three inputs carry the name of their page as a suffix, so the lookup is the same
            // for the three banks. If one is missing the step ends, as the checks below use all
            // three.
            auto* tipo = pix->findChild<ui::DBRadioGroup*>(QStringLiteral("rgTipoChave") + nome);
            auto* chave = pix->findChild<ui::DBMemo*>(QStringLiteral("edChavePix") + nome);
            auto* qr = pix->findChild<ui::DBMemo*>(QStringLiteral("edQrCode") + nome);
            if (!tipo || !chave || !qr) {
                ADD_FAILURE() << "no PIX fields";
                return;
            }
            // All three stay visible in both cases. The one that does not apply is read-only and
            // not hidden, so the state of each has to be asked separately.
            EXPECT_TRUE(tipo->isVisible() && chave->isVisible() && qr->isVisible());
            // Key type and key open together and the QR code is their opposite, so one flag of the
            // case settles the three.
            EXPECT_EQ(tipo->readOnly(), !c.chave);
            EXPECT_EQ(chave->readOnly(), !c.chave);
            EXPECT_EQ(qr->readOnly(), c.chave);
            EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QString::fromLatin1(c.finalidade));
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// Whole groups that a code locks or hides: Banco do Brasil's and Real's title
// service types for the title codes, Banco do Brasil's credit service types for
// the salary card, Santander's clearing house and account type outside transfers,
// Sofisa's clearing house fixed for a TED, Banrisul's account type only for PIX,
// Sicoob's payee panel hidden for a tax, Real's DPVAT without a parcel.
TEST_F(ModalidadeTest, SomeCodesLockOrHideTheirSubTabsGroups)
{
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (356, 'REAL')"
                             " ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 356)"));
    // One group, or one edit, in the state an item leaves it. Several cases share an item and
    // differ in the group, and pairs such as savings and transfer at bank 33 show the same group
    // hidden and shown.
    struct Caso {
        const char* banco;
        const char* item;
        const char* grupo;
        bool visivel;
        // Independent of visibility: a hidden group is listed as enabled, because hiding does not
        // disable it in Qt. A rule that changed from hiding to disabling would be noticed.
        bool habilitado;
    } casos[] = {
        {"1", "Liquidação de Títulos do próprio Banco", "rgTipoServicoTabDupBancariaBB", true, false},
        {"1", "Pagamento de Contas e Tributos com Código de Barras", "rgTipoServicoTabDupBancariaBB", true, true},
        {"1", "Cartão Salário", "rgTipoServicoTabCreditoCCBB", false, true},
        {"1", "DOC/TED - Documento de Crédito", "rgTipoServicoTabCreditoCCBB", true, true},
        {"356", "Pagamento de Títulos de Outros Bancos", "rgTipoServicoTabDupBancariaReal", true, false},
        {"33", "Transferências para outros bancos (DOC, TED CIP e TED STR)", "rgCamaraCompensacaoTabCreditoCCSantander", true,
         true},
        {"33", "Transferências para outros bancos (DOC, TED CIP e TED STR)", "rgTipoContaTabCreditoCCSantander", true, true},
        {"33", "Crédito em Conta Poupança", "rgCamaraCompensacaoTabCreditoCCSantander", false, true},
        {"33", "Crédito em Conta Poupança", "rgTipoServicoTabCreditoCCSantander", true, true},
        {"637", "TED - Outra Titularidade", "rgSofisaCamaraCompensacao", true, false},
        {"637", "Crédito em Conta Corrente", "rgSofisaCamaraCompensacao", true, true},
        {"41", "Transferências via PIX", "rgBanrisulTipoConta", true, true},
        {"41", "Crédito em Conta Corrente", "rgBanrisulTipoConta", true, false},
        {"756", "Tributo - DARF Normal", "PnlFavorecidoCPF_CNPJSicoob", false, true},
        {"756", "Crédito em Conta Corrente", "PnlFavorecidoCPF_CNPJSicoob", true, true},
        {"356", "Tributo - DPVAT SP", "pnlParcelaIpvaTabIpvaReal", false, true},
        {"356", "Tributo - IPVA SP", "pnlParcelaIpvaTabIpvaReal", true, true},
        {"356", "Tributo - IPVA SP", "edRenavamTabIpvaReal", true, true},
    };
    // Banks 41, 637 and 756 read their items from the database, so the ones the table names are
    // created here. Banks 1, 33 and 356 need no items.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL'), (637, 'SOFISA')"
                             " ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (41, 637);"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (41, 'M', '01', 'Crédito em Conta Corrente', 'CC'),"
                             " (41, 'M', '45', 'Transferências via PIX', 'CC'), (637, 'M', '01', 'Crédito em Conta Corrente', 'CC'),"
                             " (637, 'M', '41', 'TED - Outra Titularidade', 'CC'), (756, 'M', '01', 'Crédito em Conta Corrente', 'CC'),"
                             " (756, 'M', '16', 'Tributo - DARF Normal', 'TR') ON CONFLICT DO NOTHING"));
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.item) + " " + c.grupo);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            if (!escolheTexto(m, QString::fromUtf8(c.item)))
                return;
            // The lookup includes hidden children, so a hidden group is found and its state can be
            // compared; a null pointer means that the name is wrong.
            auto* g = m->findChild<QWidget*>(QString::fromLatin1(c.grupo));
            if (!g) {
                ADD_FAILURE() << "no group";
                return;
            }
            EXPECT_EQ(g->isVisible(), c.visivel);
            EXPECT_EQ(g->isEnabled(), c.habilitado);
            m->close();
        });
        alteraSemGravar(*lista, dialogs);
    }
}

// Without rows the portfolio value is what is still open after the settlements
// made outside any instruction, never below zero, and a row may be added only
// while something is open.
TEST_F(ModalidadeTest, WithoutRowsThePortfolioIsTheOpenAmountNeverNegative)
{
    // A settlement on a title of 1000 with the portfolio value it leaves: 300 paid leaves 700,
    // 1000 leaves nothing, and 1200 would give -200, which is shown as 0. A row may be added in
    // the first case alone.
    struct Caso {
        const char* pago;
        double carteira;
        bool adiciona;
    } casos[] = {{"300", 700, true}, {"1000", 0, false}, {"1200", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago);
        // The payment replaces that of the former case and uses the title's key as its own. It is
        // made outside any instruction, so it reduces the open amount directly.
        ownerExec(QStringLiteral("DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = %1;"
                                 "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data,"
                                 " codigo_tipo_baixa, usuario, data_criacao, moeda_pagamento, valor_bruto, valor_liquido,"
                                 " valor_cotacao) VALUES (%1, %1, '2026-12-10', '1', 'TESTE', '2026-12-10', 1, %2, %2, 1)")
                      .arg(titulo, QString::fromLatin1(c.pago)));
        // Opened after the payment is written, since the list reads the title when the search
        // runs.
        auto lista = abreLista();
        test::ScriptedDialogs dialogs;
        naAba(dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
            // The value is checked on the screen's dataset here and in the table after the detail
            // has closed, so the corrected figure must also have been stored.
            EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), c.carteira);
            EXPECT_EQ(d->Modalidade->SpeedButton1->isEnabled(), c.adiciona);
        });
        // No question is expected: opening and closing the detail must not count as a change to
        // the title, although the portfolio value has been brought up to date.
        altera(*lista, dialogs);
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(titulo))
                      .toDouble(),
                  c.carteira);
    }
}

// Every paying bank's every "Forma de Lançamento" leaves the form within the screen.
TEST_F(ModalidadeTest, EveryBanksEveryItemFitsTheScreen)
{
    // Adds the banks that SetUp does not provide. For those with items in the database a few are
    // created, chosen so that different kinds of page come up: a tax, a PIX payment, a cheque.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (41, 'BANRISUL'),"
                             " (356, 'REAL'), (422, 'SAFRA'), (637, 'SOFISA'), (745, 'CITIBANK') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (1, 41, 356, 422, 637, 745);"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)"
                             " VALUES (41, 'M', '16', 'Tributo - DARF Normal', 'TR'), (41, 'M', '45', 'Transferências via PIX', 'CC'),"
                             " (422, 'M', 'CHQ', 'Cheque Administrativo', 'CC'), (422, 'M', 'COB', 'Cobrança', 'TT'),"
                             " (637, 'M', '18', 'Tributo - DARF Simples', 'TR'), (637, 'M', '47', 'PIX QR-CODE', 'PX'),"
                             " (756, 'M', '16', 'Tributo - DARF Normal', 'TR') ON CONFLICT DO NOTHING"));
    const char* const bancos[] = {"1", "33", "41", "237", "341", "356", "399", "409", "422", "637", "745", "756"};
    auto lista = abreLista();
    for (const char* banco : bancos) {
        SCOPED_TRACE(banco);
        test::ScriptedDialogs dialogs;
        naModalidade(dialogs, [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            digita(m, m->DBEdit2, QString::fromLatin1(banco));
            QComboBox* combo = m->comboModalidade();
            if (!combo) {
                ADD_FAILURE() << "no combo";
                return;
            }
            // The items are walked through in one form without clearing anything in between, so
            // the size is also measured with what earlier items have opened or left behind.
            for (int i = 0; i < combo->count(); ++i) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                // The minimum size hint is the least the layout can be squeezed to. If it is above
                // the limit the window cannot be made to fit, whatever the user does; the current
                // size would say nothing about that.
                const QSize minimo = m->minimumSizeHint();
                // Limits of 1366 by 740 pixels. The item's text goes with the failure, since the
                // bank alone would not tell which page is too large.
                EXPECT_LE(minimo.width(), 1366) << combo->itemText(i).toStdString();
                EXPECT_LE(minimo.height(), 740) << combo->itemText(i).toStdString();
            }
            m->close();
        });
        // At bank 33 the credit in account warns when the supplier's bank is another one, and the
        // supplier here has 237. The walk reaches that item once, so one box is expected, compared
        // by its beginning.
        if (QLatin1String(banco) == QLatin1String("33"))
            dialogs.expectMessageStartingWith(QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor"));
        alteraSemGravar(*lista, dialogs);
    }
}

} // namespace modalidade_teste

namespace modalidade_teste {

// A bar-code type of the supplier's bank 237: five code rows (CAMPO_LIVRE in two
// pieces) and two line rows.
QString sqlTipoBradesco(const QString& t)
{
    // Each field row says which part of the text becomes which column: position counted from 1,
    // length, and 0 for the code or 1 for the typed line. The piece of CAMPO_LIVRE with order 5 is
    // inserted before the one with order 4, so joining the pieces as they were written, and not by
    // their order, would give the wrong text.
    return QStringLiteral("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                       " VALUES (%1, 237, 'BRADESCO PADRÃO', 0);"
                       "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao,"
                       " nome_campo, posicao, tamanho, tipo) VALUES"
                       " (%1 * 10 + 1, %1, 1, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 0),"
                       " (%1 * 10 + 2, %1, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0),"
                       " (%1 * 10 + 3, %1, 3, 'Nosso Número', 'NOSSO_NUMERO', 20, 11, 0),"
                       " (%1 * 10 + 5, %1, 5, 'Livre', 'CAMPO_LIVRE', 34, 5, 0),"
                       " (%1 * 10 + 4, %1, 4, 'Livre', 'CAMPO_LIVRE', 31, 3, 0),"
                       " (%1 * 10 + 6, %1, 1, 'Nosso Número', 'NOSSO_NUMERO', 11, 10, 1),"
                       " (%1 * 10 + 7, %1, 2, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1)")
        .arg(t);
}

// The boleto pages of HSBC and Santander: what leaving the bar-code field
// checks by page, modality and layout, what Enter splits by the type's rows.
TEST_F(ModalidadeTest, ABoletoCodeOrLineIsCheckedOnLeavingAndSplitByItsTypesRows)
{
    // The type's key. It is used in the script that creates the type and typed into the type field
    // of each page.
    const QString tipo = n(base + 502);
    ownerExec(sqlTipoBradesco(tipo));
    // A valid code for 1,234.56, with factor 9876 and a free field in which neighbouring digits
    // differ, so that a piece cut one place off does not match. Its general digit comes out as 6.
    const QString c = boleto(QStringLiteral("237"), QStringLiteral("9876"), QStringLiteral("0000123456"),
                             QStringLiteral("1234567890123456789012345"));
    const QString l = linhaDe(c);
    // The samples are first put to the application's own checks. If they failed here, the cases
    // meant to pass would fail for a reason that has nothing to do with the form.
    ASSERT_TRUE(ValidaCodigoBarras(c));
    ASSERT_TRUE(ValidaLinhaDigitavel(l));
    // The general digit raised by one, wrapping at 10 so that it stays a single digit: 6 becomes
    // 7. The rest of the code is intact, so just this digit can cause the refusal.
    const QString cErrado = c.left(4) + QString::number((c.at(4).digitValue() + 1) % 10) + c.mid(5);
    // Index 20 is the check digit of the second field, behind the ten digits at 10 to 19. Changing
    // it leaves the pieces that the rules cut out untouched, so the wrong line can still be split
    // into the same values.
    const QString lErrada = l.left(20) + QString::number((l.at(20).digitValue() + 1) % 10) + l.mid(21);
    // 1.234,59 in place of 1.234,56: its three field digits agree, its general digit does not.
    const QString lOutroValor = linhaDe(c.left(9) + QStringLiteral("0000123459") + c.mid(19));
    // The message for a code whose digit does not agree. It also answers a code of 43 digits,
    // which is refused by its digit and not by its length.
    const QString codigoIncorreto =
        QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    // What the five code rows give: factor 9876, value 0000123456 read as cents and so 1234.56,
    // the number 12345678901 from position 20, and the free text from 31 to 38 put together from
    // 234 and 56789.
    const QString porCodigo = QStringLiteral("FATOR_VENCIMENTO=9876;VALOR_DOCUMENTO=1234.56;NOSSO_NUMERO=") + c.mid(19, 11) +
                              QStringLiteral(";CAMPO_LIVRE=") + c.mid(30, 3) + c.mid(33, 5);
    // The line rows find the same amount elsewhere: its ten digits are the last of the 47. The
    // number comes from position 11, where the second field of the line starts.
    const QString porLinha = QStringLiteral("NOSSO_NUMERO=") + l.mid(10, 10) + QStringLiteral(";VALOR_DOCUMENTO=") +
                             QString::number(l.mid(37, 10).toDouble() / 100, 'f', 2);
    // Enter splits, then moves on as Enter does: the field is left.
    enum Acao { Sai, Enter };
    // A text typed as code or as line on a bank's page, the boxes it brings and the columns it
    // fills. The same text can end differently by code: a wrong line is refused under 31 and goes
    // through under 30. Refusal and splitting are separate matters, as the case shows in which
    // Enter splits first and leaving refuses afterwards.
    struct Caso {
        const char* nome;
        const char* banco;
        const char* codigo;
        bool linha;
        QString texto;
        Acao acao;
        QStringList mensagens;
        // Columns not named here must be null after the case. An empty text is therefore a strict
        // statement and not a missing one: nothing may have been written.
        QString colunas; // "FIELD=value;...", empty: nothing split
    } casos[] = {
        {"HSBC 31: a line validated and split by the line rows", "399", "31", true, l, Sai, {}, porLinha},
        {"HSBC 30: a wrong line not validated, still split", "399", "30", true, lErrada, Sai, {},
         QStringLiteral("NOSSO_NUMERO=") + lErrada.mid(10, 10) + QStringLiteral(";VALOR_DOCUMENTO=") +
             QString::number(lErrada.mid(37, 10).toDouble() / 100, 'f', 2)},
        {"a line of 48 keeps the field's 47", "399", "31", true, l + u'0', Sai, {}, porLinha},
        {"a wrong line digit", "399", "31", true, lErrada, Sai,
         {QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")}, QString()},
        {"a line of another value, refused by its bar code's general digit", "399", "31", true, lOutroValor, Sai,
         {QStringLiteral("Atenção! Linha Digitável Incorreta!\rO dígito verificador geral da linha %1 não confere!")
              .arg(lOutroValor)},
         QString()},
        {"a code of 45", "399", "31", false, c + u'1', Sai,
         {QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")}, QString()},
        {"a wrong code digit", "399", "31", false, cErrado, Sai, {codigoIncorreto}, QString()},
        {"a code of 43 refused by its digit", "399", "31", false, c.left(43), Sai, {codigoIncorreto}, QString()},
        {"Enter splits a code: pieces joined in order, the value in cents", "399", "31", false, c, Enter, {}, porCodigo},
        {"Enter splits although leaving then refuses", "399", "31", false, cErrado, Enter, {codigoIncorreto}, porCodigo},
        {"a code shorter than the rows", "399", "30", false, QStringLiteral("2379987600"), Enter,
         {QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                         "banco!\rExistem campos parametrizados que vão até a posição 38 e o código de barras informado "
                         "possui apenas 10 posições.")},
         QString()},
        {"\"!\" is never split", "399", "30", false, QStringLiteral("!"), Enter, {}, QString()},
        {"Santander stores the code of a line", "33", "31", true, l, Sai, {},
         porLinha + QStringLiteral(";CODIGO_BARRA_BOLETO=") + c},
    };
    const char* const kColunas[] = {"FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "NOSSO_NUMERO", "CAMPO_LIVRE", "CODIGO_BARRA_BOLETO"};
    test::ScriptedDialogs dialogs;
    // One form for the whole table. Going through the cases in a single session also tests the
    // changes between code and line and between the banks.
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query& q = *m->MainTable;
        QString bancoAtual;
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            // The bank and the bar-code type are typed when the bank differs from that of the case
            // before. Typing the bank again would run its proposals anew and could replace the
            // type.
            if (bancoAtual != QLatin1String(k.banco)) {
                digita(m, m->DBEdit2, QString::fromLatin1(k.banco));
                bancoAtual = QString::fromLatin1(k.banco);
                escolhe(m, k.codigo);
                const modalidade::PaginaBoleto* p = m->paginaBoleto();
                ASSERT_TRUE(p);
                digita(m, campo(m, p->tipo), tipo);
            }
            // The code is chosen for each case, since it decides which checks apply on leaving the
            // field. The page is asked for afterwards, as it depends on bank and code together.
            escolhe(m, k.codigo);
            const modalidade::PaginaBoleto* p = m->paginaBoleto();
            ASSERT_TRUE(p);
            // The columns are emptied so that a value left by the case before cannot pass for a
            // result of this one.
            for (const char* c : kColunas)
                q.fieldByName(QString::fromLatin1(c)).clear();
            // Whether the text is a code or a line is stated by the group and not guessed from its
            // length, so the option has to be set before the text is typed.
            opcao(m, p->grupo, k.linha ? QStringLiteral("Linha Digitável") : QStringLiteral("Código de Barra"));
            auto* edit = static_cast<ui::Edit*>(campo(m, p->codBarras));
            // Queued before the typing, as the boxes appear while the field is being left. Enter
            // also leaves it, so both ways use the same list.
            for (const QString& t : k.mensagens)
                dialogs.expectMessage(t, ui::Ok, ui::MsgType::Error);
            if (k.acao == Sai) {
                digita(m, edit, k.texto);
            } else {
                // The steps of digita are repeated without its last one: that helper leaves the
                // field itself, whereas here the Return key must be what triggers the splitting
                // and the move.
                ui::setActiveControl(m, edit);
                edit->selectAll();
                test::UiDriver::type(k.texto, edit);
                test::UiDriver::press(Qt::Key_Return, edit);
            }
            // Gathers the columns that have a value, in the notation of the table. The amount is
            // formatted with two decimals, for it is a number in the record and its plain text
            // could be shorter.
            QStringList vistos;
            for (const char* c : kColunas)
                if (!q.fieldByName(QString::fromLatin1(c)).isNull())
                    vistos << QString::fromLatin1(c) + u'=' +
                                  (QLatin1String(c) == QLatin1String("VALOR_DOCUMENTO")
                                       ? QString::number(q.fieldByName(QString::fromLatin1(c)).asFloat(), 'f', 2)
                                       : q.fieldByName(QString::fromLatin1(c)).asString());
            QStringList esperados = k.colunas.split(u';', Qt::SkipEmptyParts);
            // Both lists are sorted, because the order in which the columns are named says nothing
            // about the result.
            std::sort(vistos.begin(), vistos.end());
            std::sort(esperados.begin(), esperados.end());
            EXPECT_EQ(vistos, esperados);
            // Verified within the loop, so a box that did not come is reported under the name of
            // its case. For this to work nothing else may be waiting, which is why the question
            // about unsaved data is queued after the loop.
            dialogs.verify();
            // The clear button empties the field and leaves the record alone.
            qobject_cast<QAbstractButton*>(campo(m, p->limpa))->click();
            EXPECT_TRUE(edit->text().isEmpty());
            // The focus goes back to the bank, away from the emptied edit, so that the next case
            // starts from a neutral place and the edit is not left in the middle of its changes.
            ui::setActiveControl(m, m->DBEdit2);
        }
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    auto lista = abreLista();
    // The walk is handed over as the step. It refers to variables of this test, which stay alive
    // because the step runs inside the call on the next line.
    naModalidade(dialogs, percorre);
    altera(*lista, dialogs);
}

} // namespace modalidade_teste

namespace modalidade_teste {

// A type and its field defined in the bank register ("Cadastro" beside the
// paying bank), then a line scanned through a pseudo-terminal: the packet lands
// in the page's field by bank and modality, and leaving it splits it.
TEST_F(ModalidadeTest, ATypeDefinedInTheRegisterSplitsALineScannedThroughTheReader)
{
    // The test plays the reader: it holds the master side and writes to it, while the form reads
    // the slave side as its serial port.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{mestre};
    // Names the slave side as the station's reader port, with a speed from the list, so the form
    // opens it on showing. The row is found by company and station name and replaces one that may
    // exist.
    exec(QStringLiteral("DELETE FROM korva_pcp.parametro_balanca WHERE codigo_empresa = %1 AND nome_estacao = '%2';"
                        "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, nome_estacao, tipo_leitor, porta_leitor,"
                        " bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)"
                        " VALUES (%1, '%2', 'S', '%3', 19200, 8, 1, 'Nenhum', 'Nenhum')")
             .arg(n(EmpresaAtual().toDouble()), NomeEstacao().toUpper(), QString::fromLatin1(ptsname(mestre))));
    // The type is created through the screens, which assign its key, so afterwards it can be found
    // only by its description. A leftover with the same text would make that lookup ambiguous. The
    // field rows go first, as they refer to the type.
    ownerExec(QStringLiteral("DELETE FROM korva_fin.config_boleto WHERE id_tipo_codbar IN"
                             " (SELECT id_tipo_codbar FROM korva_fin.tipo_codbar WHERE descricao = 'HSBC DO LEITOR');"
                             "DELETE FROM korva_fin.tipo_codbar WHERE descricao = 'HSBC DO LEITOR'"));
    // The free field consists of five groups of equal digits, so it is easy to see which part was
    // cut out: the ten digits of the second line field are 6666677777.
    const QString c = boleto(QStringLiteral("237"), QStringLiteral("9876"), QStringLiteral("0000050000"),
                             QStringLiteral("5555566666777778888899999"));
    const QString l = linhaDe(c);
    // Sends a text as the reader does, with carriage return and line feed at the end, and waits
    // until it has arrived. The wait keeps Qt's event loop running, without which the port's data
    // would not be handled, and ends after five seconds at the latest.
    const auto le = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m, const QString& texto, const std::function<bool()>& chegou) {
        const QByteArray bytes = texto.toLatin1() + "\r\n";
        ASSERT_EQ(::write(mestre, bytes.constData(), bytes.size()), bytes.size());
        EXPECT_TRUE(QTest::qWaitFor(chegou, 5000));
        Q_UNUSED(m);
    };
    test::ScriptedDialogs dialogs;
    // Goes down through four windows: bank register, bank detail, bar-code type, field. Each
    // expectation is set inside the window before it, just ahead of the click that opens the next,
    // so the script follows the nesting and each window is closed after the inner one has gone.
    const auto cadastra = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        dialogs.expectModal([&](QWidget* w) {
            auto* lista = qobject_cast<TF_Banco*>(w);
            EXPECT_TRUE(lista);
            if (!lista)
                return 0;
            EXPECT_TRUE(lista->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 237));
            dialogs.expectModal([&](QWidget* w2) {
                auto* d = qobject_cast<TF_Banco_Detalhe*>(w2);
                EXPECT_TRUE(d);
                if (!d)
                    return 0;
                // The types are on a page of their own, which has to be in front before its button
                // is clicked, like the tab of the detail.
                d->PageControl1->setCurrentWidget(d->findChild<QWidget*>(QStringLiteral("TabTiposCodBar")));
                dialogs.expectModal([&](QWidget* w3) {
                    auto* t = qobject_cast<TF_TipoCodBar*>(w3);
                    EXPECT_TRUE(t);
                    if (!t)
                        return 0;
                    // The type needs its description before a field can be added to it; the type's
                    // key links the two in the table read below.
                    digita(t, t->DBEdit1, QStringLiteral("HSBC DO LEITOR"));
                    dialogs.expectModal([&](QWidget* w4) {
                        auto* f = qobject_cast<TF_Config_Boleto*>(w4);
                        EXPECT_TRUE(f);
                        if (!f)
                            return 0;
                        // One field for the typed line: NOSSO_NUMERO from position 11, ten digits
                        // long. It is the second field of the line, without its check digit.
                        opcao(f, "rgTipo", QStringLiteral("Linha Digitável"));
                        digita(f, f->DBEdit2, QStringLiteral("NOSSO_NUMERO"));
                        digita(f, f->findChild<QWidget*>(QStringLiteral("DBEdit4")), QStringLiteral("11"));
                        digita(f, f->findChild<QWidget*>(QStringLiteral("DBEdit5")), QStringLiteral("10"));
                        f->B_Grava->click();
                        return 0;
                    });
                    t->btnAdiciona->click();
                    // The type window is left by its exit button. The type is nevertheless found
                    // in the table afterwards, so adding the field has stored it.
                    t->B_Sair->click();
                    return 0;
                });
                d->findChild<QAbstractButton*>(QStringLiteral("btnTipoAdiciona"))->click();
                d->B_Sair->click();
                return 0;
            });
            lista->B_Altera->click();
            lista->B_Sair->click();
            return 0;
        });
        // The button beside the paying bank opens the register. This is done while the modality
        // form is open, so the new type must be usable without leaving the form.
        ASSERT_TRUE(m->SpeedButton7->isVisible() && m->SpeedButton7->isEnabled());
        m->SpeedButton7->click();
    };
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        // Without an open port nothing sent would arrive, and the waits below would run into their
        // limits one after the other, so the step ends here in that case.
        ASSERT_TRUE(m->ComPortLeitor->aberta());
        db::Query& q = *m->MainTable;
        // No paying bank yet: the packet has nowhere to go.
        dialogs.expectMessage(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), ui::Ok,
                              ui::MsgType::Error);
        // The packet's arrival is seen by the box it causes: once the script is empty the message
        // has been shown. The packet itself is dropped, as no bank says where it belongs.
        le(m, l, [&] { return dialogs.remaining() == 0; });
        digita(m, m->DBEdit2, QStringLiteral("399"));
        escolhe(m, "31");
        cadastra(m);
        // The key given by the register. It is typed into the form further down, so an empty
        // result must stop the step.
        const QString tipo =
            scalar(QStringLiteral("SELECT id_tipo_codbar FROM korva_fin.tipo_codbar WHERE descricao = 'HSBC DO LEITOR'"));
        ASSERT_FALSE(tipo.isEmpty());
        // Position, length and kind as typed, and an order of 1 that nobody entered: the screen
        // numbers the first field itself.
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', nome_campo, posicao, tamanho, tipo, ordem) FROM korva_fin.config_boleto"
                                        " WHERE id_tipo_codbar = %1")
                             .arg(tipo)),
                  QStringLiteral("NOSSO_NUMERO|11|10|1|1"));
        digita(m, campo(m, "dbtTipoCodBarHSBC"), tipo);
        opcao(m, "rgTipoLayoutHSBC", QStringLiteral("Linha Digitável"));
        auto* edit = static_cast<ui::Edit*>(campo(m, "edtCodBarHSBC"));
        // Waits until the edit holds the text without the line ending. That the packet goes to
        // this edit follows from the bank and the item chosen before.
        le(m, l, [&] { return edit->text() == l; });
        // Nothing is split until the field is left.
        EXPECT_TRUE(q.fieldByName(QStringLiteral("NOSSO_NUMERO")).isNull());
        // The reader puts the text into the edit without giving it the focus. It is entered and
        // left here so that the same exit rule runs as after typing.
        ui::setActiveControl(m, edit);
        ui::setActiveControl(m, nullptr);
        EXPECT_EQ(q.fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), l.mid(10, 10));
        // The grid shows the new value as well, so the value taken from the line and the grid,
        // which is written to the row on saving, agree.
        EXPECT_EQ(m->Q_Grid->fieldByName(QStringLiteral("VALOR_CAMPO")).asString(), l.mid(10, 10));
        // Santander: a bill ("11") goes to the bills page's code, a boleto ("31") to the boleto page.
        digita(m, m->DBEdit2, QStringLiteral("33"));
        escolhe(m, "11");
        // A collection code for 123.45 with identifier 8, so its digit uses modulus 11. It must be
        // valid, for the bills page checks what it receives.
        const QString conta = arrecadacao(u'1', u'8', QStringLiteral("00000012345"), QString(29, u'3'));
        // For a bill the code is seen in the record itself, while for the boleto further down it
        // is seen in an edit of the page.
        le(m, conta, [&] { return q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString() == conta; });
        escolhe(m, "31");
        auto* santander = static_cast<ui::Edit*>(campo(m, "edtCodBarSantander"));
        le(m, c, [&] { return santander->text() == c; });
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    auto lista = abreLista();
    naModalidade(dialogs, percorre);
    altera(*lista, dialogs);
}

} // namespace modalidade_teste

namespace modalidade_teste {

// The bills page of the five banks that have one: a collection code split into
// its blocks, value and due date; the four blocks checked one by one and
// building the code; the due date locked when the code carries it.
TEST_F(ModalidadeTest, ABillsCodeOrItsFourBlocksFillTheRecordOnEachBillsPage)
{
    // Banks 41, 637 and 756 get their bills item from the database. Its caption is the same at the
    // three, which the choice by text below relies on.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL'), (637, 'SOFISA')"
                             " ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
                             " WHERE codigo_banco IN (41, 637);"
                             "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo) VALUES"
                             " (41, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB'),"
                             " (637, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB'),"
                             " (756, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB')"
                             " ON CONFLICT DO NOTHING"));
    // Value identifier 8 (modulus 11) with a due date at position 20; 6 (modulus 10) without one.
    const QString comData = arrecadacao(u'1', u'8', QStringLiteral("00000012345"),
                                        QStringLiteral("0000") + QStringLiteral("20270115") + QString(17, u'0'));
    // A value of 543.21 and a free field of nines, in which the place of the due date holds
    // 99999999, no date at all. The identifier 6 covers the other modulus.
    const QString semData = arrecadacao(u'1', u'6', QStringLiteral("00000054321"), QString(29, u'9'));
    TCodBarFEBRABAN d;
    // The application's own function provides the four blocks of the typed line with their check
    // digits. An empty answer means that the code was accepted; the date passed in is the day it
    // is reckoned from and keeps the result independent of the calendar.
    ASSERT_TRUE(DecompoeCodBarFEBRABAN(comData, d, QDateTime(QDate(2026, 12, 1), QTime())).isEmpty());
    const QString blocos[] = {d.linhaDigitavelBloco1, d.linhaDigitavelBloco2, d.linhaDigitavelBloco3, d.linhaDigitavelBloco4};
    QString bloco3Errado = blocos[2];
    // The last of the block's twelve digits is its check digit. It is raised by one, wrapping at
    // 10, so the block is wrong by this digit alone.
    bloco3Errado[11] = QChar(u'0' + (bloco3Errado.at(11).digitValue() + 1) % 10);
    test::ScriptedDialogs dialogs;
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query& q = *m->MainTable;
        // The pages come from the application's table, with the names of their widgets, so a page
        // added there is walked through here as well.
        for (const modalidade::PaginaConta& p : modalidade::PaginasConta()) {
            SCOPED_TRACE(p.subAba);
            digita(m, m->DBEdit2, QString::number(p.banco));
            QComboBox* combo = m->comboModalidade();
            ASSERT_TRUE(combo);
            // Banks 33 and 237 have the item in the application's table and are served by its
            // code. The others are searched by caption; if that finds nothing, the choice by code
            // is tried too.
            const int i = p.banco == 33 || p.banco == 237 ? -1
                                                          : combo->findText(QStringLiteral("Pagamento de Contas e Tributos com Código de Barras"));
            if (i < 0) {
                escolhe(m, "11");
            } else {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
            }
            // The columns may still hold what the bank before left in the row, so they are emptied
            // before the first code is typed.
            for (const char* c : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "VALOR_DOCUMENTO"})
                q.fieldByName(QString::fromLatin1(c)).clear();
            // The code with its due date: blocks, value, date, and the date locked.
            digita(m, campo(m, p.codBarras), comData);
            EXPECT_EQ(q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString(),
                      blocos[0] + blocos[1] + blocos[2] + blocos[3]);
            EXPECT_EQ(q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).asString(), blocos[2]);
            // The eleven digits 00000012345 are cents, so the payment's value becomes 123.45. It
            // replaces the 1000 proposed for the new row.
            EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 123.45);
            EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDateTime().date(), QDate(2027, 1, 15));
            // A date that comes from the code is not the user's to change, so the edit is locked.
            // The code without a date, typed right afterwards in the same edit, must open it
            // again.
            EXPECT_TRUE(static_cast<ui::DBEdit*>(campo(m, p.vencimento))->readOnly());
            // Santander keeps the amount twice.
            EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).isNull(), p.banco != 33);
            // Without a date the due date stays editable.
            digita(m, campo(m, p.codBarras), semData);
            EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 543.21);
            EXPECT_FALSE(static_cast<ui::DBEdit*>(campo(m, p.vencimento))->readOnly());
            // The four blocks: block 3 wrong is refused alone, right it builds the code.
            opcao(m, p.grupo, QStringLiteral("Linha Digitável"));
            // With the line chosen, the code becomes a result of the blocks and its edit is closed
            // to typing.
            EXPECT_TRUE(static_cast<ui::DBEdit*>(campo(m, p.codBarras))->readOnly());
            // The button for the line empties the blocks that the code has filled in. The code
            // column is cleared separately, since it is the one whose construction is to be seen.
            qobject_cast<QAbstractButton*>(campo(m, p.limpaLinha))->click();
            q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
            dialogs.expectMessage(QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. "
                                                 "Por favor verifique."),
                                  ui::Ok, ui::MsgType::Warning);
            // Banrisul and Sofisa send each refusal elsewhere: a missing block 1 to the code, a wrong digit to block 1.
            const bool foraDoBloco = p.banco == 41 || p.banco == 637;
            // Block 2 is typed while block 1 is empty. The refusal moves the focus, and where it
            // goes depends on the bank.
            digita(m, campo(m, p.blocos[1]), blocos[1]);
            // The focus is set by an event posted to the queue, after the exit that was refused
            // has finished. Without handling the queue the check on the next line would still see
            // the old state.
            QCoreApplication::processEvents();
            EXPECT_EQ(ui::activeControl(m), campo(m, foraDoBloco ? p.codBarras : p.blocos[1]));
            // Starts again with empty blocks, so that the following part is about the check digit
            // alone and not about the order.
            qobject_cast<QAbstractButton*>(campo(m, p.limpaLinha))->click();
            digita(m, campo(m, p.blocos[0]), blocos[0]);
            digita(m, campo(m, p.blocos[1]), blocos[1]);
            dialogs.expectMessage(QStringLiteral("Atenção! Dígito Verificardo não confere!"), ui::Ok, ui::MsgType::Error);
            digita(m, campo(m, p.blocos[2]), bloco3Errado);
            QCoreApplication::processEvents();
            // After the wrong digit, banks 41 and 637 send the user to block 1 and the others back
            // to block 3 itself.
            EXPECT_EQ(ui::activeControl(m), campo(m, foraDoBloco ? p.blocos[0] : p.blocos[2]));
            // Three blocks are typed and one of them is wrong, so there must be no code yet. Block
            // 2, which was right, keeps its value, and the user need not type it again.
            EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull());
            EXPECT_EQ(q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO2")).asString(), blocos[1]);
            digita(m, campo(m, p.blocos[2]), blocos[2]);
            // The fourth block completes the line. The code is then put together from the four
            // without their check digits, and it equals the one the blocks were taken from.
            digita(m, campo(m, p.blocos[3]), blocos[3]);
            EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(), comData);
            // The due date is taken from the built code as well, so typing the line and typing the
            // code leave the same data.
            EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDateTime().date(), QDate(2027, 1, 15));
            opcao(m, p.grupo, QStringLiteral("Código de Barra"));
            // The code's clear button empties the column.
            qobject_cast<QAbstractButton*>(campo(m, p.limpaCodigo))->click();
            // Here the button acts on a bound edit, so the column is emptied with it. On the
            // boleto pages the edit is free text and the record is left alone.
            EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull());
            ui::setActiveControl(m, m->DBEdit2);
        }
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    auto lista = abreLista();
    naModalidade(dialogs, percorre);
    altera(*lista, dialogs);
}

} // namespace modalidade_teste

namespace modalidade_teste {

// The paying bank proposes the supplier's bank from its three sources and
// refuses a bank without remittance; "&Atualizar Fornecedor" writes back the
// key or the account, and only those columns.
TEST_F(ModalidadeTest, ThePayingBankProposesTheSuppliersBankAndTheSupplierIsUpdated)
{
    // The supplier of the title, whose stored columns are read after each update.
    const QString fornecedor = n(base + 1);
    // The remittance setting holds a text here and the number 1 in the other banks. Bank 1 is
    // accepted below with this text, so a bank counts as having remittance by more than the one
    // value.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 'pagfor'"
                             " WHERE codigo_banco = 1"));
    // Account, key type and key of the supplier in one text. Nulls are skipped, so a result made
    // of key type and key alone proves that no account column was written.
    const QString fornecedorNoRegistro = QStringLiteral(
        "SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_chave,"
        " chave_pix) FROM korva_mat.fornecedor WHERE codigo_fornecedor = %1").arg(fornecedor);
    test::ScriptedDialogs dialogs;
    // Presses the update button with its question answered by Yes. The second box differs by
    // outcome; where the text is empty none is expected, as is the case for the key at bank 341.
    const auto atualiza = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m, const QString& mensagem) {
        dialogs.expectMessage(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                             "cadastro do fornecedor?"),
                              ui::Yes);
        if (!mensagem.isEmpty())
            dialogs.expectMessage(mensagem, ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(m->B_AtualizaCadForn->isVisible() && m->B_AtualizaCadForn->isEnabled());
        m->B_AtualizaCadForn->click();
    };
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query& q = *m->MainTable;
        // A bank without remittance is no paying bank.
        dialogs.expectMessage(QStringLiteral("Banco não Localizado! Por favor, verifique!"), ui::Ok, ui::MsgType::Error);
        digita(m, m->DBEdit2, QStringLiteral("104"));
        // After the refusal the next bank is typed straight into the same edit, over the selected
        // digits, as a user would correct it.
        m->DBEdit2->selectAll();
        test::UiDriver::type(QStringLiteral("341"), m->DBEdit2);
        ui::setActiveControl(m, nullptr);
        // Supplier without a bank: its entity's first active account.
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString(), QStringLiteral("756"));
        // The supplier's own bank is empty, so the entity's accounts decide. The first of them, at
        // 341, is inactive and is passed over; the second, at 756, is proposed with its name.
        EXPECT_EQ(q.fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("SICOOB"));
        // 341 "45": the key, in upper case, and nothing of the account.
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("45"));
        q.fieldByName(QStringLiteral("TIPO_CHAVE")).setAsString(QStringLiteral("02"));
        q.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(QStringLiteral("pagar@serraazul.com.br"));
        // The branch is filled in although this payment goes by key. It must not reach the
        // supplier now, and it shows up in the second update, which does write the account.
        q.fieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).setAsString(QStringLiteral("4321"));
        atualiza(m, QString());
        // Only the key and its type are stored. The key was given in lower case and is written in
        // upper case.
        EXPECT_EQ(scalar(fornecedorNoRegistro), QStringLiteral("02|PAGAR@SERRAAZUL.COM.BR"));
        // 1 "45": the account.
        digita(m, m->DBEdit2, QStringLiteral("1"));
        // The same code 45 at bank 1 updates the account instead of the key, so bank and code
        // decide together. The key written before stays, since the second update leaves its
        // columns alone.
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("45"));
        q.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).setAsString(QStringLiteral("77889"));
        q.fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).setAsString(QStringLiteral("3"));
        atualiza(m, QStringLiteral("Dados atualizados!"));
        // The supplier's bank 756 and the branch 4321 come from the row, together with the new
        // account 77889-3. The branch digit is null and therefore does not appear between them.
        EXPECT_EQ(scalar(fornecedorNoRegistro), QStringLiteral("756|4321|77889|3|02|PAGAR@SERRAAZUL.COM.BR"));
        // A supplier row that is not there is no update.
        db::Field& codigo = F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
        // The supplier's code in the list is changed to one that does not exist, and is put back
        // at once after the try, because the list goes on using this record.
        const QVariant antes = codigo.value();
        codigo.setAsFloat(base + 999);
        // An update that finds no supplier changes no row and raises no error in the database, so
        // the form has to look at the number of rows to give this message.
        atualiza(m, QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"));
        codigo.setValue(antes);
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    // The supplier has no bank of its own; its entity an inactive and an active account.
    exec(QStringLiteral("UPDATE korva_mat.fornecedor SET codigo_banco = NULL, codigo_agencia = NULL, digito_agencia = NULL,"
                        " conta_corrente = NULL, digito_conta_corrente = NULL WHERE codigo_fornecedor = %1;"
                        "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, ativo)"
                        " VALUES (%2 + 1, %1, 341, 0), (%2 + 2, %1, 756, 1)")
             .arg(fornecedor, n(base)));
    // Opened after the supplier has lost its bank and the two accounts have been added, for the
    // proposals are read from there.
    auto lista = abreLista();
    naModalidade(dialogs, percorre);
    altera(*lista, dialogs);
    // The module's role writes the account and the key, no other column of the supplier.
    PGresult* r = PQexec(conn(), QStringLiteral("UPDATE korva_mat.fornecedor SET razao_social = 'OUTRA' WHERE codigo_fornecedor = %1")
                                     .arg(fornecedor)
                                     .toUtf8()
                                     .constData());
    // 42501 is PostgreSQL's state for insufficient privilege. The statement itself is correct, so
    // the refusal comes from rights granted by column: the form's connection may write the account
    // and the key, but not the name.
    EXPECT_EQ(QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)), QStringLiteral("42501"));
    PQclear(r);
}

// A stored row's supplier bank comes back when the paying bank is left; the
// boleto page proposes its bank's default type once; the PIX key follows its type.
TEST_F(ModalidadeTest, TheStoredBankTheDefaultTypeAndThePixKeyFollowTheirRules)
{
    // The default type of bank 341; the one with the next key belongs to the same bank without
    // being the default.
    const QString padrao = n(base + 503);
    ownerExec(QStringLiteral("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                             " VALUES (%1, 341, 'ITAÚ PADRÃO', 1), (%1 + 1, 341, 'ITAÚ OUTRO', 0)")
                  .arg(padrao));
    // A stored instruction on the boleto page of bank 399, whose supplier bank is 341. It is
    // opened for changing, since giving back a stored bank makes sense for such a row only.
    exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
                        " codigo_indice, codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor)"
                        " VALUES (%1, %2, 100, 1, 399, '30', 341)")
             .arg(n(base + 601), titulo));
    test::ScriptedDialogs dialogs;
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query& q = *m->MainTable;
        EXPECT_EQ(q.state(), db::DatasetState::Edit);
        // An unsaved change of the supplier bank gives way to the stored one.
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsFloat(237);
        digita(m, m->DBEdit2, QStringLiteral("399"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString(), QStringLiteral("341"));
        // The default type of 341 once; a type chosen in between stays.
        digita(m, campo(m, "DBEdit13"), QStringLiteral("237"));
        // Bank 237 has no default type, so nothing is proposed for it. This also leaves the field
        // empty, which is the state in which the default of 341 can be filled in.
        EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).isNull());
        digita(m, campo(m, "DBEdit13"), QStringLiteral("341"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), padrao);
        EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("lblTipoCodBarHSBC"))->text(), QStringLiteral("ITAÚ PADRÃO"));
        EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("Label21"))->text(), QStringLiteral("ITAÚ"));
        // The other type of the same bank is chosen by hand. When bank 341 is then typed once more
        // the default must not push it out, so the proposal is for an empty field.
        digita(m, campo(m, "dbtTipoCodBarHSBC"), n(base + 504));
        digita(m, campo(m, "DBEdit13"), QStringLiteral("341"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), n(base + 504));
        // Itaú's PIX page: a type change empties the key, the phone gets +55, CPF needs 11 or 14, e-mail goes up.
        digita(m, m->DBEdit2, QStringLiteral("341"));
        escolhe(m, "45");
        auto* chave = static_cast<ui::DBMemo*>(campo(m, "edChavePixtbPIX"));
        // A key of the old type is useless for the new one, so the change of type has to empty it.
        // The value is put straight into the record to have something to lose.
        q.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(QStringLiteral("antiga"));
        opcao(m, "rgTipoChavetbPIX", QStringLiteral("Telefone"));
        EXPECT_TRUE(q.fieldByName(QStringLiteral("CHAVE_PIX")).isNull());
        ui::setActiveControl(m, chave);
        test::UiDriver::type(QStringLiteral("5x1"), chave);
        // The letter is dropped while typing, and the country code +55 goes in front of the two
        // digits that remain: 5x1 becomes +5551.
        EXPECT_EQ(chave->toPlainText(), QStringLiteral("+5551"));
        ui::setActiveControl(m, nullptr);
        opcao(m, "rgTipoChavetbPIX", QStringLiteral("CPF/CNPJ"));
        // Queued before the key is typed: the length is checked when the field is left. The text
        // has 12 digits, one more than a CPF and two fewer than a CNPJ.
        dialogs.expectMessage(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), ui::Ok,
                              ui::MsgType::Error);
        ui::setActiveControl(m, chave);
        chave->clear();
        test::UiDriver::type(QStringLiteral("529982247251"), chave);
        ui::setActiveControl(m, nullptr);
        // The refusal keeps the focus in the key, so that the user corrects it there. The memo is
        // then cleared before the type is changed, because the wrong key would be refused again on
        // leaving.
        EXPECT_EQ(ui::activeControl(m), chave);
        chave->clear();
        opcao(m, "rgTipoChavetbPIX", QStringLiteral("E-mail"));
        ui::setActiveControl(m, chave);
        test::UiDriver::type(QStringLiteral("pix@serraazul.com.br"), chave);
        ui::setActiveControl(m, nullptr);
        // The e-mail was typed in lower case and is stored in upper case when the field is left.
        EXPECT_EQ(q.fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("PIX@SERRAAZUL.COM.BR"));
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    auto lista = abreLista();
    // Opened with the button for changing, on the row inserted above; it is the only one, so it is
    // the current row of the grid.
    naModalidade(dialogs, percorre, &AbaModalidade::SpeedButton2);
    altera(*lista, dialogs);
}

} // namespace modalidade_teste

namespace modalidade_teste {

// The small rules of some fields, one case a row: the bank and item, what the
// row holds first, the field typed and left, what the row then holds.
TEST_F(ModalidadeTest, SmallFieldRulesFillOrRefuseAsTheirPageSays)
{
    // Besides bank 1, a payment code for INSS is registered under this test's own key, so that the
    // form can find 2100 and return its key and description.
    ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;"
                             "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 'pagfor'"
                             " WHERE codigo_banco = 1;"
                             "INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)"
                             " VALUES (%1, '2100', 'EMPRESAS EM GERAL - CNPJ') ON CONFLICT DO NOTHING")
                  .arg(n(base + 701)));
    // A field is typed and left, and other fields must follow. The item is given by its code. The
    // middle list holds what the row contains before, with an empty value for null, so that a
    // filled-in or emptied field can be told from one that was so already.
    struct Caso {
        const char* nome;
        const char* banco;
        const char* item;
        std::vector<std::pair<const char*, const char*>> antes;
        const char* campo;
        const char* texto;
        const char* mensagem; // error box, empty: none
        std::vector<std::pair<const char*, const char*>> depois;
    } casos[] = {
        {"Banco do Brasil paying to bank 1 empties the clearing house", "1", "01", {{"CODIGO_COMPENSACAO", "018"}},
         "edBancoFornecedorTabBrasil", "1", "", {{"CODIGO_COMPENSACAO", ""}, {"BANCO_CREDITO", "BANCO DO BRASIL"}}},
        {"an INSS code on a tax page", "341", "16", {}, "edpagamentoTabTributoItau", "2100", "",
         {{"ID_PARAMETRO_PAGAMENTO_INSS", "701"}, {"DESCRICAO_PARAMETRO_PAG_INSS", "EMPRESAS EM GERAL - CNPJ"}}},
        {"an unknown INSS code on a tax page", "341", "16", {}, "edpagamentoTabTributoItau", "9999",
         "Atenção! \rCódigo de Pagamento não localizado!",
         {{"ID_PARAMETRO_PAGAMENTO_INSS", ""}, {"DESCRICAO_PARAMETRO_PAG_INSS", ""}}},
        {"HSBC's favoured name makes a person", "399", "01", {{"TIPO_PESSOA_FAVORECIDO", "J"}}, "edFavorecidoTabHSBC",
         "COOPERATIVA SUL LTDA", "", {{"TIPO_PESSOA_FAVORECIDO", "F"}}},
        {"HSBC's payee document brings purpose 20", "399", "01", {{"FINALIDADE_DOC", ""}}, "edCnpjCpfTabHSBC",
         "11222333000181", "", {{"FINALIDADE_DOC", "20"}}},
    };
    test::ScriptedDialogs dialogs;
    const auto percorre = [&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
        db::Query& q = *m->MainTable;
        // The cases share one form and one row; bank and item are set anew for each, which also
        // opens the page on which the field lies.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            digita(m, m->DBEdit2, QString::fromLatin1(c.banco));
            escolhe(m, c.item);
            // Comes after bank and item, because both make proposals of their own, such as the
            // service type, and would fill what the case wants empty.
            for (const auto& [f, v] : c.antes)
                *v ? q.fieldByName(QString::fromLatin1(f)).setAsString(QString::fromUtf8(v)) : q.fieldByName(QString::fromLatin1(f)).clear();
            if (*c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
            digita(m, campo(m, c.campo), QString::fromUtf8(c.texto));
            for (const auto& [f, v] : c.depois) {
                QString esperado = QString::fromUtf8(v);
                // The key of the INSS code differs from test to test, so the table holds the short
                // number 701 and the real key is put in its place when comparing.
                if (esperado == QLatin1String("701"))
                    esperado = n(base + 701);
                EXPECT_EQ(q.fieldByName(QString::fromLatin1(f)).asString(), esperado) << f;
            }
        }
        // Citibank's branch from its whole list, the code as text and its name beside it.
        ownerExec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)"
                                 " VALUES (745, 'CITIBANK', 'CNAB 240', 'pagfor') ON CONFLICT (codigo_banco) DO UPDATE"
                                 " SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 'pagfor'"));
        // Bank 745 becomes a paying bank while the form is already open. It is accepted all the
        // same, so the register is asked when the bank is typed and not once at the start.
        digita(m, m->DBEdit2, QStringLiteral("745"));
        // The branch applies to the administrative cheque, code 073; for a DOC at this bank the
        // branch is cleared, so its search belongs to this item.
        escolhe(m, "073");
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            // The search opens with the full list of branches, without a filter taken from the
            // row.
            EXPECT_EQ(p->Query->recordCount(), 11);
            EXPECT_TRUE(p->Query->locate(QStringLiteral("Código"), QStringLiteral("004")));
            return int(QDialog::Accepted);
        });
        qobject_cast<QAbstractButton*>(campo(m, "psqFilialCitiBank"))->click();
        // The code must keep its leading zeros. If it went through a number on its way, 4 would
        // arrive here.
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_FILIAL")).asString(), QStringLiteral("004"));
        EXPECT_FALSE(m->findChild<QLabel*>(QStringLiteral("lblFilialCtb"))->text().isEmpty());
        // The tab's own "Cadastrar Bancos" opens the register, which is released when it closes.
        dialogs.expectModal([&](QWidget* w) {
            auto* r = qobject_cast<TF_Banco*>(w);
            EXPECT_TRUE(r);
            // While the register is open, its global pointer refers to this very window. After the
            // window has closed it must be null, so that no later code reaches a form that has
            // been released.
            EXPECT_EQ(F_Banco, r);
            if (r)
                r->B_Sair->click();
            return 0;
        });
        qobject_cast<QAbstractButton*>(campo(m, "cadBancoTabCitibank"))->click();
        EXPECT_EQ(F_Banco, nullptr);
        // The cases have changed the row many times, but nothing was saved, so a single question
        // is left to expect when the form is closed.
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        m->B_Sair->click();
    };
    auto lista = abreLista();
    naModalidade(dialogs, percorre);
    altera(*lista, dialogs);
}

} // namespace modalidade_teste
