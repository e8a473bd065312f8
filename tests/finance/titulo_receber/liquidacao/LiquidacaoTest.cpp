// The settlement screen on the real database: the work rows of a run, a
// direct settlement, a bank settlement of marked titles, a full return, and
// two connections racing for one title.
#include "core/PortaSerial.h"
#include "core/QuadroSerial.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "banking/ModeloPagina.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/liquidacao/LeitorCheque.h"
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Banco.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Cheque.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Conversao.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Liquidados.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Keys are held as doubles and reach the SQL text through this helper, because QString::arg on a
// double prints six significant digits by default. For 8001001 that would give 8.001e+06, while
// format 'f' with no decimals gives 8001001. The value is rounded to a whole number, so an amount
// with cents must not go through here.
QString txt(double v) { return QString::number(v, 'f', 0); }

// Company k with its parameters (fine to addition 1, interest to addition 2,
// the rebate to discount 1), types B 1x1 and D 1x2 granted to the user, an
// account the bank type may credit, history 5 and the customer's titles on
// 16/12/2026: 1 due 14/12 (two days late, fine 2 %, interest 0,50 a day),
// 2 due 20/12 with a 10 % discount until 16/12 and a rebate of 3, 3 due 31/12.
class LiquidacaoTest : public test::DbTest {
protected:
    // Builds the rows the tests rely on, in the order they refer to each other: configuration and
    // index, company, customer, accounts, bank and account, settlement types, then the three
    // titles. A test adds to this set through exec, and its expected numbers are worked out from
    // these rows, so a changed amount or date here changes results far below.
    void SetUp() override
    {
        DbTest::SetUp();
        // The counter lives as long as the process, so each set-up gets keys of its own. With k =
        // 1 the company is 801, base is 8001000 and tipos is 10; with k = 2 they are 802, 8002000
        // and 20. Offsets added to base must stay below 1000 and those added to tipos below 10, or
        // they run into the keys of the next set-up.
        static int k = 0;
        ++k;
        empresa = 800 + k;
        base = 8000000.0 + k * 1000;
        tipos = k * 10;
        // The date every expectation is computed from. The last argument, false, makes the setting
        // last for the session instead of the current transaction, so it is still there after a
        // commit. It belongs to this connection alone: a second session that opens a screen has to
        // set it again.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"_s);
        // The UPDATE below changes an existing configuration row and would touch nothing on an
        // empty table, so a row is added first. The table is shared by the tests, which is why
        // those that switch another option on switch it off again at their end.
        if (scalar(u"SELECT count(*) FROM korva.config_korva"_s) == "0"_L1)
            exec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"_s);
        exec(u"UPDATE korva.config_korva SET gera_doc_sequencial_bancario = 0, utiliza_empresa_local = 1;"
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;"_s);
        const QString e = txt(empresa), b = txt(base), t = txt(tipos);
        // Placeholder %1 is the company, %2 is base and %3 is tipos, replaced in one pass by the
        // three-argument arg. Two bank histories are created on purpose: base + 9 hangs on the
        // company and base + 5 on the bank type, so a test can tell which of them a dialog
        // proposes. There is an account for discount 1 but none for discount 2.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento)"
                 " VALUES (%1, 'Empresa %1', 1, %2 + 9);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'DP', 'Duplicata');"
                 "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (%2, 'Carteira', 'CA');"
                 "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (%2 + 1, 'Cliente Um', '11222333000181');"
                 "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
                 " (%2 + 1, %1, 3101, 'Multas'), (%2 + 2, %1, 3102, 'Juros'), (%2 + 3, %1, 4101, 'Descontos');"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1, rec_acrescimo2, rec_desconto1,"
                 " rec_acrescimo1_multa, rec_acrescimo2_mora, rec_desconto1_abatimento, rec_desconto2_desconto_ate)"
                 " VALUES (%1, %2 + 1, %2 + 2, %2 + 3, 1, 1, 1, 1);"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (%2, 'Banco');"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (%2, %2, '0001', 'Centro');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                 " codigo_empresa) VALUES (%2, %2, 'C%1', 'Conta Movimento', %1);"
                 "INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C')"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)"
                 " VALUES (%2 + 5, 'Recebimento', 'DEP'), (%2 + 9, 'Da empresa', 'DEP');"
                 "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,"
                 " codigo_historico_bancario) VALUES (%3 + 1, 'Banco', 'B', 1, %2, %2 + 5), (%3 + 2, 'A Vista', 'D', 1, NULL, NULL);"
                 "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES"
                 " (%3 + 1, upper(session_user)), (%3 + 2, upper(session_user));"
                 "INSERT INTO korva_fin.tipo_baixa_conta_corrente VALUES (%3 + 1, %2);")
                 .arg(e, b, t));
        titulo(1, "T1", "2026-12-14", 100, "multa = 2, mora_diaria = 0.5");
        titulo(2, "T2", "2026-12-20", 200, "desconto = 10, data_desconto = '2026-12-16', abatimento = 3");
        titulo(3, "T3", "2026-12-31", 300, "multa = 2");
        // The session's company is chosen last, when the company, its parameters and its titles
        // are in place.
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(e));
    }

    // Inserts one open title with key base + i for customer base + 1, then applies extra as the
    // SET list of an UPDATE. Extra must therefore hold at least one assignment, and it can
    // override a column of the insert, as T4 does with its customer. The five-string arg fills %1
    // to %5, the amount takes %6, and extra goes in last as %7, so its own text is not searched
    // for placeholders.
    void titulo(int i, const char* numero, const char* vencimento, double valor, const char* extra)
    {
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                            " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, numero_titulo, data_emissao,"
                            " data_vencimento, valor, valor_recebido, codigo_indice, id_especie_cobranca)"
                            " VALUES (%1, %2, %2, %3 + 1, %3, '%4', '2026-11-01', '%5', %6, 0, 1, %3);"
                            "UPDATE korva_fin.titulo_receber SET %7 WHERE sequencial_titulo_receber = %1")
                 .arg(txt(base + i), txt(empresa), txt(base), QString::fromLatin1(numero), QString::fromLatin1(vencimento))
                 .arg(valor)
                 .arg(QString::fromLatin1(extra)));
    }

    // The screen as the menu opens it, listing the customer's open titles.
    std::unique_ptr<TF_Recebimento_Titulo> abreTela()
    {
        // The caller owns the screen; the global F_Recebimento_Titulo is a plain pointer to it
        // that some test code reads, and TearDown sets it back to null. Keep the returned pointer
        // in a variable for as long as the screen is used, since the dialogs opened from it work
        // on its queries.
        auto tela = std::make_unique<TF_Recebimento_Titulo>();
        F_Recebimento_Titulo = tela.get();
        tela->show();
        tela->DBLookupComboBox1->setKeyValue(empresa);
        // Index 3 shows Edit2, which here takes the customer's key, whereas index 0 shows Edit1,
        // which takes a title's key. Customer and first title share the number base + 1, so the
        // text typed below looks like T1 but brings up the three titles of the customer.
        tela->ComboBox1->setCurrentIndex(3);
        // EXPECT is used instead of ASSERT because a fatal assertion returns without a value and
        // does not compile in a function that returns the screen. A failure here is reported and
        // the code goes on.
        EXPECT_TRUE(tela->Edit2->isVisible());
        tela->Edit2->setText(txt(base + 1));
        EXPECT_TRUE(tela->b_executa->isVisible() && tela->b_executa->isEnabled());
        tela->b_executa->click();
        return tela;
    }

    // The same, type codigo typed and the titles marked.
    std::unique_ptr<TF_Recebimento_Titulo> abreTela(int codigo, const QList<int>& titulos)
    {
        // Opens and searches first, then types the settlement type, then marks the rows. Marking
        // needs the list to be open already, because it looks up rows in Q_Titulo_Aberto. A title
        // that is missing ends marca early, not this function, so the screen still comes back with
        // fewer marks.
        auto tela = abreTela();
        tipo(*tela, codigo);
        marca(*tela, titulos);
        return tela;
    }

    // The code is an offset from tipos: 1 is the bank type and 2 the direct one from SetUp, 3 a
    // bank type without history, 4 the cheque type and 5 the conversion type, which tests add
    // themselves. setText moves no focus, so the exit handler is called by hand, and after it the
    // settle button has to be enabled.
    void tipo(TF_Recebimento_Titulo& t, int codigo)
    {
        t.Edit3->setText(txt(tipos + codigo));
        t.Edit3Exit(t.Edit3);
        EXPECT_TRUE(t.B_Baixar->isEnabled());
    }

    // Adds to the marks already in the grid, so a test that reuses a screen clears the selection
    // first. Each locate also moves the cursor, which leaves the last title of the list as the
    // current row. With an empty list neither marks nor cursor change.
    void marca(TF_Recebimento_Titulo& t, const QList<int>& titulos)
    {
        for (int i : titulos) {
            ASSERT_TRUE(t.Q_Titulo_Aberto->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + i));
            t.DBGrid1->setCurrentRowSelected(true);
        }
    }

    // Moves the cursor without marking. That is enough for a settlement: the current row takes
    // part in a run next to the marked ones. The species check shows it, where T2 marked with the
    // cursor on T1 names both titles, and no mark with the cursor on T1 names T1.
    void atual(TF_Recebimento_Titulo& t, int i)
    {
        ASSERT_TRUE(t.Q_Titulo_Aberto->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + i));
    }

    // The title's state in one string. concat_ws skips nulls, so an open title, with no date and
    // no type, gives just "0.00", while a settled one gives for example "16/12/2026|1|103.00". The
    // type is shown as its offset from tipos, which keeps the expected text the same for any
    // fixture key.
    QString baixa(int i)
    {
        return scalar(u"SELECT concat_ws('|', to_char(data_baixa, 'DD/MM/YYYY'), codigo_tipo_baixa - %2, valor_recebido)"
                      " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s
                          .arg(txt(base + i), txt(tipos)));
    }

    // "&Baixar" pressed through what the dialogs expect; Passo runs on the settlement dialog it opens.
    template <class Dialogo>
    static void baixaNo(TF_Recebimento_Titulo& t, test::ScriptedDialogs& dialogs, const std::function<void(Dialogo*)>& Passo)
    {
        // The expectation has to be in place before the button is pressed, because the modal
        // dialog runs inside that press and control comes back here after it has ended. If the
        // dialog is of another class the cast gives null, the failure is recorded and Passo is
        // skipped rather than called with a null pointer.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<Dialogo*>(w);
            EXPECT_TRUE(d);
            if (d)
                Passo(d);
            return 0;
        });
        test::UiDriver::pressButton(t.B_Baixar);
        dialogs.verify();
    }

    // Another workstation's session, its transaction begun (detached by the test).
    struct OutraEstacao {
        // The connection is opened in the initializer list and attached in the body, then a
        // transaction begins, so whatever the test does through sessao stays invisible to others
        // until it commits. The test must commit or roll back and detach before the object goes
        // out of scope.
        OutraEstacao() : conexao(database().connect())
        {
            sessao.attach(conexao.get());
            sessao.startTransaction();
        }
        // Declared before sessao, so it is destroyed after it: the session goes first, while the
        // connection it was attached to still exists. Swapping the two members would reverse that.
        test::ConnPtr conexao;
        db::Session sessao;
    };

    // Database errors reach the application's handler, as in the running module: kept in erros.
    void guardaErros()
    {
        // The handler captures the fixture to append to erros, so it must not outlive the test;
        // TearDown removes it. A silent abort is how a handler stops without a message for the
        // user, so it is left out of the list and does not count as an error.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    // Botao pressed while a row the dialog writes or deletes cannot be: the
    // dialog stays, one foreign-key error reached the user.
    void recusadoPelaChave(TFilter* f, ui::SpeedButton* Botao)
    {
        // The error raised by the click ends in the handler set by guardaErros, which must have
        // been called before. Exactly one entry is expected, so a caller that loops over cases
        // empties erros between them. value(0) gives an empty string on an empty list, so a
        // missing error shows as failed checks and not as an index out of range.
        Botao->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.value(0).contains(u"foreign key"_s)) << erros.join(u' ').toStdString();
    }

    void TearDown() override
    {
        // Removed first, since the handler refers to this fixture and would be left pointing at a
        // destroyed object once the test is over. The global pointer is cleared as well, because
        // the screen it named was a local of the test body and is gone by now.
        ui::setExceptionHandler(nullptr);
        F_Recebimento_Titulo = nullptr;
        DbTest::TearDown();
    }

    // Whole numbers kept as double, the type that locate and the expressions base + i use here. A
    // double holds whole numbers of this size exactly, so the comparisons with database keys are
    // safe from rounding; txt turns them into text.
    double empresa = 0, base = 0, tipos = 0;
    QStringList erros;
};

TEST_F(LiquidacaoTest, TheListShowsOpenValuesWithFineAndInterestAtTheBaseDate)
{
    auto tela = abreTela();
    db::Query& q = *tela->Q_Titulo_Aberto;
    ASSERT_EQ(q.recordCount(), 3);
    struct Caso {
        // T1 was due on 14/12, two days before the base date: the fine is 2 % of 100, that is 2,
        // the interest 2 x 0.50 = 1, and the updated value 103. T2 and T3 are not due yet, so they
        // show no fine or interest although T3 has a fine rate. T2 stays at 200: its rebate and
        // discount do not lower the listed value.
        int titulo;
        double aberto, multa, mora, atualizado;
    } casos[] = {{1, 100, 2, 1, 103}, {2, 200, 0, 0, 200}, {3, 300, 0, 0, 300}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Rows are found by key and not by position, so the check does not depend on the order in
        // which the list returns them.
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + c.titulo));
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_ABERTO"_s).asFloat(), c.aberto);
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_MULTA"_s).asFloat(), c.multa);
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_MORA"_s).asFloat(), c.mora);
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_ATUALIZADO"_s).asFloat(), c.atualizado);
    }
}

// The work rows of a bank run over every title, at two base dates.
TEST_F(LiquidacaoTest, TheWorkRowsCarryAdditionsDiscountsAndTheirAccounts)
{
    // With base date 16/12 T2 still gets its discount of 10 %, 20.00 next to the rebate of 3.00;
    // on 17/12 the discount is past and just the rebate is left. T1 is then three days late, 1.50
    // of interest. On 05/01/2027 it is 22 days late, 11.00, and T3 five days late, 2 % of 300 =
    // 6.00. The net amount expected for T2 remains 200.00 in all four cases.
    struct Caso {
        const char* base;
        const char* esperado; // per title: bruto|liquido|a1|a2|d1|d2|ca1|ca2|cd1|cd2
        // An assignment for the parameters row, empty by default so that the cases that leave it
        // out get the standard setting. With rec_acrescimo2_multa = 1 the second addition of T1 is
        // 3.50, the fine of 2 plus 1.50 of interest, while the net of 103.50 counts the fine once.
        const char* parametros = "";
    } casos[] = {
        {"2026-12-17",
         "1:100.00|103.50|2.00|3.50|0.00|0.00|1|2||;2:200.00|200.00|0.00|0.00|3.00|0.00|||3|;"
         "3:300.00|300.00|0.00|0.00|0.00|0.00||||",
         "rec_acrescimo2_multa = 1"},
        {"2026-12-16",
         "1:100.00|103.00|2.00|1.00|0.00|0.00|1|2||;2:200.00|200.00|0.00|0.00|3.00|20.00|||3|;"
         "3:300.00|300.00|0.00|0.00|0.00|0.00||||"},
        {"2026-12-17",
         "1:100.00|103.50|2.00|1.50|0.00|0.00|1|2||;2:200.00|200.00|0.00|0.00|3.00|0.00|||3|;"
         "3:300.00|300.00|0.00|0.00|0.00|0.00||||"},
        // A base date past T3's due date, the server's day before it: late at the base date.
        {"2027-01-05",
         "1:100.00|113.00|2.00|11.00|0.00|0.00|1|2||;2:200.00|200.00|0.00|0.00|3.00|0.00|||3|;"
         "3:300.00|306.00|6.00|0.00|0.00|0.00|1|||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        // Puts the switch back to 0 before each case, because the first case turns it on and the
        // same company serves the whole loop. The screen is opened after this, so it works with
        // the settings of its own case.
        exec(u"UPDATE korva_fin.parametros SET rec_acrescimo2_multa = 0 WHERE codigo_empresa = %1"_s.arg(txt(empresa)));
        if (*c.parametros)
            exec(u"UPDATE korva_fin.parametros SET %1 WHERE codigo_empresa = %2"_s.arg(QString::fromLatin1(c.parametros),
                                                                                         txt(empresa)));
        auto tela = abreTela();
        // Setting the date from code does not leave the field, so the exit handler that
        // recalculates for the new base date is called directly. It runs before the type is chosen
        // and the rows are marked.
        tela->DataBase->setDate(QDate::fromString(QString::fromLatin1(c.base), Qt::ISODate));
        tela->DataBaseExit(tela->DataBase);
        tipo(*tela, 1);
        marca(*tela, {1, 2, 3});
        test::ScriptedDialogs dialogs;
        // The dialog is looked at and left without OK, so no movement or receipt is written, and
        // the work rows the run prepared can be read afterwards. More than one title gives the
        // document text DIVERSOS; a single title would show its own number.
        dialogs.expectModal([&](QWidget* w) {
            auto* banco = qobject_cast<TF_Recebimento_Titulo_Banco*>(w);
            EXPECT_TRUE(banco);
            if (banco) {
                EXPECT_EQ(banco->Edit7->text(), u"DIVERSOS"_s);
            }
            return 0;
        });
        tela->B_Baixar->click();
        dialogs.verify();
        // Reads the work rows back as one line per title, with account keys given as offsets from
        // base, so 1 and 2 are the accounts for fines and interest and 3 the one for discounts. A
        // missing account is turned into an empty text because concat_ws would skip a null and
        // shift the columns after it.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_titulo_receber - %1, ':', concat_ws('|', valor_bruto,"
                         " valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,"
                         " coalesce((conta_acrescimo1 - %1)::text, ''), coalesce((conta_acrescimo2 - %1)::text, ''),"
                         " coalesce((conta_desconto1 - %1)::text, ''), coalesce((conta_desconto2 - %1)::text, ''))), ';'"
                         " ORDER BY sequencial_titulo_receber) FROM work_recebimento"_s.arg(txt(base))),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(LiquidacaoTest, ThreeTitlesByBankGiveOneMovementOfTheSumAndThreeReceipts)
{
    // The full path of a bank settlement: the run fills the work rows, the dialog shows their sum,
    // and OK writes one movement with a receipt per title. The checks then go from the dialog to
    // the movement, the receipts, the titles and finally the list of the screen.
    auto tela = abreTela(1, {1, 2, 3});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Banco>(*tela, dialogs, [&](TF_Recebimento_Titulo_Banco* banco) {
        // The type's history replaces the company's.
        EXPECT_EQ(banco->Edit5->text(), txt(base + 5));
        EXPECT_EQ(banco->Label_Historico->text(), u"Recebimento"_s);
        EXPECT_EQ(banco->Edit3->text(), u"C%1"_s.arg(txt(empresa)));
        // The sum of the net amounts, 103 for T1 with fine and interest plus 200 and 300. The
        // dialog shows it with a decimal comma, while the same amount comes back from the database
        // as 603.00.
        EXPECT_EQ(banco->Label9->text(), u"603,00"_s);
        EXPECT_TRUE(banco->B_OK->isVisible() && banco->B_OK->isEnabled());
        banco->B_OK->click();
        EXPECT_FALSE(banco->isVisible());
    });
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', count(*), sum(valor), min(origem), min(documento))"
                     " FROM korva_fin.movimento_bancario WHERE codigo_empresa = %1"_s.arg(txt(empresa))),
              u"1|603.00|R|DIVERSOS"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.recebimento_titulo r JOIN korva_fin.movimento_bancario m"
                     " USING (sequencial_movimento_bancario) WHERE m.codigo_empresa = %1 AND r.data = '2026-12-16'"_s
                         .arg(txt(empresa))),
              u"3"_s);
    EXPECT_EQ(baixa(1), u"16/12/2026|1|103.00"_s);
    EXPECT_EQ(baixa(2), u"16/12/2026|1|200.00"_s);
    EXPECT_EQ(baixa(3), u"16/12/2026|1|300.00"_s);
    // The list was read before the settlement, so a count of 0 shows that the screen has run its
    // search again after the dialog closed.
    EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), 0);
}

TEST_F(LiquidacaoTest, ADirectSettlementSavedRecordsOneReceiptAndOneLeftRecordsNone)
{
    // The run that leaves without saving comes first, so that T3 is still open when the second run
    // settles it. Both use a fresh screen on the same title, and the difference between them is
    // the button pressed. Leaving an untouched dialog asks no question, so no message is expected
    // here.
    for (bool grava : {false, true}) {
        SCOPED_TRACE(grava);
        auto tela = abreTela();
        tipo(*tela, 2);
        atual(*tela, 3);
        test::ScriptedDialogs dialogs;
        baixaNo<TF_Recebimento_Titulo_Banco_Detalhe>(*tela, dialogs, [&](TF_Recebimento_Titulo_Banco_Detalhe* d) {
            EXPECT_TRUE(d->AdrockDBDateTimeEdit1->isEnabled());
            (grava ? d->B_Grava : d->B_Sair)->click();
        });
        // A direct settlement is kept in recebimento_fatura and has no bank movement, unlike the
        // bank type, whose receipts are in recebimento_titulo.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1"_s
                             .arg(txt(base + 3))),
                  grava ? u"1"_s : u"0"_s);
        EXPECT_EQ(baixa(3), grava ? u"16/12/2026|2|300.00"_s : u"0.00"_s);
    }
}

TEST_F(LiquidacaoTest, AFullReturnSettlesDirectlyWithZeroAmountsAndNoAccounts)
{
    auto tela = abreTela();
    // Set before the settle button is pressed, since the run reads it when it builds the work row.
    // T1 is chosen because it is late and would otherwise carry a fine of 2 and interest of 1;
    // with T3, which has no additions, part of the result would be the same without the flag.
    tela->devolucao_integral = true;
    tipo(*tela, 2);
    atual(*tela, 1);
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
        if (d)
            d->B_Grava->click();
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
    // The fourth item is the first account found among the four columns. When none is filled it is
    // null and concat_ws drops it, so the expected text has three parts, and a fourth part would
    // show that an account was stored.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', valor_bruto, valor_liquido, acrescimo1 + acrescimo2 + desconto1 + desconto2,"
                     " coalesce(conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)::text)"
                     " FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1"_s.arg(txt(base + 1))),
              u"0.00|0.00|0.00"_s);
}

TEST_F(LiquidacaoTest, ADiscountWithoutItsAccountRefusesTheSave)
{
    auto tela = abreTela();
    tipo(*tela, 2);
    atual(*tela, 3);
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
        if (!d)
            return 0;
        db::Query& q = *tela->Q_Recebimento_Titulo;
        // One cent is enough to require the account, and the parameters of the fixture give none
        // for discount 2. The value is set on the query field behind the dialog, which also makes
        // the net amount follow: 300 - 0.01 = 299.99.
        q.fieldByName(u"DESCONTO2"_s).setAsFloat(0.01);
        // The message appears while the click is still running, so it must be expected before the
        // click. After the refusal the dialog stays open with its row changed, which is why
        // leaving it brings up the question about saving; No drops the change and no receipt is
        // left.
        dialogs.expectMessage(u"Falta Conta Desconto 2 !"_s, ui::Ok, ui::MsgType::Error);
        d->B_Grava->click();
        EXPECT_EQ(d->Tag, 0);
        EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR_LIQUIDO"_s).asFloat(), 299.99);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        d->B_Sair->click();
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1"_s
                         .arg(txt(base + 3))),
              u"0"_s);
}

// A holds the title in its open transaction: B is refused, then after A's
// receipt is committed B finds it settled; one receipt exists. A detail
// saved from a copy read before leaves it settled.
TEST_F(LiquidacaoTest, TwoConnectionsOnOneTitleSettleItOnce)
{
    OutraEstacao outra;
    db::Session& a = outra.sessao;
    // Takes the title for settlement within the transaction of the other station and keeps it
    // until that transaction ends. The screen of this connection can still list the title and open
    // the dialog; it is the save that is refused.
    TravaTitulosLiquidacao(a, {base + 3});

    auto tela = abreTela();
    tipo(*tela, 2);
    atual(*tela, 3);
    test::ScriptedDialogs dialogs;
    const auto grava = [&](QWidget* w) {
        if (auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w))
            d->B_Grava->click();
        return 0;
    };
    // The expectations are queued in the order in which the two windows appear: first the detail
    // dialog, whose save is pressed, then the message raised by that save.
    dialogs.expectModal(grava);
    dialogs.expectMessage(u"O título T3 está sendo liquidado por outro usuário."_s, ui::Ok, ui::MsgType::Error);
    tela->B_Baixar->click();
    dialogs.verify();

    // The other station writes its receipt in the same transaction that holds the title and
    // commits both together, so there is no moment at which the title is free and still without a
    // receipt. The second attempt here therefore meets a different message: no longer in use by
    // another user, but already settled.
    a.exec(u"INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,"
           " valor_liquido, data) VALUES (%1, %2, 300, 300, '2026-12-16')"_s.arg(txt(base + 3), txt(tipos + 2)));
    // B's list still shows the title: its copy was read before A's commit.
    a.commit();
    dialogs.expectModal(grava);
    dialogs.expectMessage(u"Título receber inexistente nesta empresa ou já liquidado !"_s, ui::Ok, ui::MsgType::Error);
    tela->B_Baixar->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1"_s
                         .arg(txt(base + 3))),
              u"1"_s);
    // A stale detail's save writes the title's settlement columns as it read them.
    exec(u"UPDATE korva_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0, codigo_tipo_baixa = NULL"
         " WHERE sequencial_titulo_receber = %1"_s.arg(txt(base + 3)));
    EXPECT_EQ(baixa(3), u"16/12/2026|2|300.00"_s);
    // Each connection keeps its own work rows.
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(a.exec(u"SELECT count(*) FROM work_recebimento"_s).get(), 0, 0)), u"0"_s);
    // The refused attempt leaves its one work row in this connection, while the count taken
    // through the other session is 0. Code that needs an empty work table has to empty its own and
    // cannot disturb another user's.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM work_recebimento"_s), u"1"_s);
    a.detach();
}

// T1 paid in two parts, the rest from another workstation, costs what one
// payment costs: the fine once, the interest of the days late once.
TEST_F(LiquidacaoTest, ATitlePaidInTwoPartsPaysItsFineAndInterestOnce)
{
    // Lists the receipts of T1 in the order they were written. In the first part the gross 60
    // carries the whole fine of 2 and the interest of 1, so 63 is paid; the second part is 40 with
    // no additions. Together 103, the same as a single payment on that day.
    const QString recebidos = u"SELECT string_agg(concat_ws('|', valor_bruto, valor_liquido, acrescimo1, acrescimo2), ';'"
                              " ORDER BY id_recebimento_titulo) FROM korva_fin.recebimento_titulo"
                              " WHERE sequencial_titulo_receber = %1"_s.arg(txt(base + 1));
    // The bank dialog on T1; Parte types the gross of its work row, if any.
    const auto pagaNoBanco = [&](const QString& parte, const QString& total) {
        auto tela = abreTela(1, {1});
        test::ScriptedDialogs dialogs;
        baixaNo<TF_Recebimento_Titulo_Banco>(*tela, dialogs, [&](TF_Recebimento_Titulo_Banco* b) {
            if (!parte.isEmpty()) {
                dialogs.expectModal([&](QWidget* w) {
                    auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
                    EXPECT_TRUE(d);
                    if (!d)
                        return 0;
                    d->RadioBruto->setChecked(true);
                    // The field is made active, filled through key events and then left by
                    // clearing the active control. Leaving it is what hands the typed text to the
                    // row and recalculates the net, so it has to happen before save is clicked.
                    // The gross option is checked first, because it decides which of the two
                    // amounts can be typed.
                    ui::setActiveControl(d, d->DBEdit1);
                    d->DBEdit1->selectAll();
                    test::UiDriver::type(parte, d->DBEdit1);
                    ui::setActiveControl(d, nullptr);
                    d->B_Grava->click();
                    return 0;
                });
                test::UiDriver::pressButton(b->b_modifica);
            }
            EXPECT_EQ(b->Label9->text(), total);
            b->B_OK->click();
            EXPECT_FALSE(b->isVisible());
        });
    };
    pagaNoBanco(u"60,00"_s, u"63,00"_s);
    EXPECT_EQ(scalar(recebidos), u"60.00|63.00|2.00|1.00"_s);

    test::ConnPtr conexao = database().connect();
    db::Session outra;
    outra.attach(conexao.get());
    // The fixed date and the company are settings of a session, so the second connection needs its
    // own. Without the date the interest would be computed for the day on which the test runs.
    outra.exec(u"SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"_s);
    outra.exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(txt(empresa)));
    // Screens opened from here on take the second connection, which is how the other workstation
    // is played. The fixture's own queries keep using the first one, so what they see below has
    // been committed by the other.
    db::Session::setDefaultSession(&outra);
    {
        auto tela = abreTela();
        ASSERT_TRUE(tela->Q_Titulo_Aberto->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + 1));
        db::Query& q = *tela->Q_Titulo_Aberto;
        // After the first part 40 is open. Fine and interest are 0 although the title is still two
        // days late, because both were charged with the part already paid.
        EXPECT_EQ(u"%1|%2|%3|%4"_s.arg(q.fieldByName(u"VALOR_ABERTO"_s).asFloat())
                      .arg(q.fieldByName(u"VALOR_MULTA"_s).asFloat())
                      .arg(q.fieldByName(u"VALOR_MORA"_s).asFloat())
                      .arg(q.fieldByName(u"VALOR_ATUALIZADO"_s).asFloat()),
                  u"40|0|0|40"_s);
    }
    pagaNoBanco(QString(), u"40,00"_s);
    // The default is put back before the second session is detached, so no screen or query is
    // created on a session without a connection.
    db::Session::setDefaultSession(&session());
    outra.detach();
    EXPECT_EQ(scalar(recebidos), u"60.00|63.00|2.00|1.00;40.00|40.00|0.00|0.00"_s);
    EXPECT_EQ(baixa(1), u"16/12/2026|1|103.00"_s);
    EXPECT_EQ(scalar(u"SELECT sum(valor) FROM korva_fin.movimento_bancario WHERE codigo_empresa = %1"_s.arg(txt(empresa))),
              u"103.00"_s);
}

// Typed cents are the receipt's: the movement is the sum of what the receipts store.
TEST_F(LiquidacaoTest, TheMovementAndTheReceiptAgreeToTheCent)
{
    struct Caso {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"1,005", "1.01"}, {"10,075", "10.08"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto tela = abreTela(1, {3});
        test::ScriptedDialogs dialogs;
        baixaNo<TF_Recebimento_Titulo_Banco>(*tela, dialogs, [&](TF_Recebimento_Titulo_Banco* b) {
            dialogs.expectModal([&](QWidget* w) {
                if (auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w)) {
                    d->RadioBruto->setChecked(true);
                    ui::setActiveControl(d, d->DBEdit1);
                    d->DBEdit1->selectAll();
                    test::UiDriver::type(QString::fromLatin1(c.digitado), d->DBEdit1);
                    ui::setActiveControl(d, nullptr);
                    d->B_Grava->click();
                }
                return 0;
            });
            test::UiDriver::pressButton(b->b_modifica);
            b->B_OK->click();
        });
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', m.valor, r.valor_bruto, r.valor_liquido) FROM korva_fin.recebimento_titulo r"
                         " JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)"
                         " WHERE r.sequencial_titulo_receber = %1"_s.arg(txt(base + 3))),
                  u"%1|%1|%1"_s.arg(QString::fromLatin1(c.gravado)));
        // Takes the receipt away before the movement it refers to, which also opens T3 again for
        // the next amount.
        exec(u"DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = %1;"
             "DELETE FROM korva_fin.movimento_bancario WHERE codigo_empresa = %2"_s.arg(txt(base + 3), txt(empresa)));
    }
}

// "&Detalhes" shows the current title, "Sair" closes it without a question.
// T2 has no commitment, so the titles' list leaves it out: no empty title is
// opened for it. Nothing is written either way.
TEST_F(LiquidacaoTest, DetailsShowTheCurrentTitleAndNeverAnEmptyOne)
{
    // Gives T1 a commitment and leaves T2 without one, which is the difference the two halves of
    // the test turn on: the first title can be shown and the second gets a message.
    exec(u"INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (%1 + 60, 'Vendas');"
         "UPDATE korva_fin.titulo_receber SET codigo_empenho = %1 + 60 WHERE sequencial_titulo_receber = %1 + 1"_s
             .arg(txt(base)));
    const QString titulos = u"SELECT string_agg(concat_ws('|', numero_titulo, valor, data_vencimento), ';'"
                            " ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber"_s;
    // A snapshot of number, amount and due date over the whole table, compared again at the end.
    // Any write to these columns by the detail dialog would show, including one on a title other
    // than the two looked at.
    const QString antes = scalar(titulos);
    auto tela = abreTela();
    test::ScriptedDialogs dialogs;
    atual(*tela, 1);
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        EXPECT_EQ(d->MainTable->fieldByName(u"NUMERO_TITULO"_s).asString(), u"T1"_s);
        // Read-only: the title is not in edit.
        EXPECT_EQ(d->MainTable->state(), db::DatasetState::Browse);
        EXPECT_TRUE(d->B_Sair->isEnabled());
        EXPECT_FALSE(d->B_Grava->isEnabled());
        d->B_Sair->click();
        EXPECT_FALSE(d->isVisible());
        return 0;
    });
    ASSERT_TRUE(tela->B_Detalhes->isEnabled());
    test::UiDriver::pressButton(tela->B_Detalhes);
    dialogs.verify();

    atual(*tela, 2);
    dialogs.expectMessage(u"O título T2 não tem conta e não pode ser exibido."_s, ui::Ok, ui::MsgType::Information);
    test::UiDriver::pressButton(tela->B_Detalhes);
    dialogs.verify();
    EXPECT_EQ(scalar(titulos), antes);
}

// The first tab's menu keys: F9 runs the search while its button shows,
// Insert adds the title whose key is typed; on the settled tab they are off.
TEST_F(LiquidacaoTest, F9SearchesAndInsertAddsTheTypedTitle)
{
    // The screen is built here and not by abreTela, because that helper already runs the search
    // with its button, and the first thing to prove is that F9 does so. The window is activated so
    // that the simulated keys reach it.
    auto tela = std::make_unique<TF_Recebimento_Titulo>();
    F_Recebimento_Titulo = tela.get();
    tela->show();
    test::UiDriver::activate(tela.get());
    tela->DBLookupComboBox1->setKeyValue(empresa);
    tela->ComboBox1->setCurrentIndex(3);
    tela->Edit2->setText(txt(base + 1));
    tela->DBGrid1->setFocus();
    test::UiDriver::press(Qt::Key_F9);
    EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), 3);

    // With a title key as the criterion, Insert puts the typed key into the list, runs the search
    // and empties the field for the next key. The list then holds T2 alone, so the three titles
    // found before by customer are not kept.
    tela->ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(tela->Edit1->isVisible());
    tela->Edit1->setFocus();
    tela->Edit1->setText(txt(base + 2));
    test::UiDriver::press(Qt::Key_Insert);
    EXPECT_EQ(tela->clausula_in_titulo, txt(base + 2));
    EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), 1);
    EXPECT_TRUE(tela->Edit1->text().isEmpty());

    // On the second tab the same key press must change nothing. The field is filled with T3 and
    // the clause is compared with its earlier value, so a key that still worked there would be
    // seen at once.
    tela->PageControl1->setCurrentIndex(1);
    tela->ComboBox1->setFocus();
    tela->Edit1->setText(txt(base + 3));
    test::UiDriver::press(Qt::Key_Insert);
    EXPECT_EQ(tela->clausula_in_titulo, txt(base + 2));
}

// Inside a transaction held by the caller, a direct and a bank settlement
// then a rollback leave no record behind.
TEST_F(LiquidacaoTest, InsideTheCallersTransactionARollbackUndoesBothSettlements)
{
    auto tela = abreTela();
    // The screen is opened first and the transaction begun by the test afterwards, as a caller
    // would hold it. From here no step of the settlements may commit: a commit would end this
    // transaction, and the rollback at the end could no longer remove what was written.
    session().startTransaction();
    tela->devolucao = true;
    tipo(*tela, 2);
    atual(*tela, 3);
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        if (auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w))
            d->B_Grava->click();
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
    tipo(*tela, 1);
    marca(*tela, {1, 2});
    dialogs.expectModal([&](QWidget* w) {
        auto* b = qobject_cast<TF_Recebimento_Titulo_Banco*>(w);
        if (!b)
            return 0;
        // Dropping a title stays inside the caller's transaction too.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        // Two titles were marked and one is dropped here, so the bank settlement writes one
        // receipt. Which of them goes does not matter, since the check below counts receipts by
        // company.
        b->b_exclui->click();
        EXPECT_TRUE(session().inTransaction());
        b->B_OK->click();
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
    // Looks at the transaction after both dialogs have closed. If one of them had committed or
    // rolled back by itself, the session would no longer be in a transaction, even though the
    // counts might still look right.
    EXPECT_TRUE(session().inTransaction());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.recebimento_titulo r JOIN korva_fin.titulo_receber t"
                     " USING (sequencial_titulo_receber) WHERE t.codigo_empresa = %1"_s.arg(txt(empresa))),
              u"1"_s);
    // After the rollback there must be no direct receipt, no bank movement and three open titles:
    // 0|0|3. The titles count too, because their settlement columns are changed along with the
    // receipts.
    session().rollback();
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.recebimento_fatura f JOIN"
                     " korva_fin.titulo_receber t USING (sequencial_titulo_receber) WHERE t.codigo_empresa = %1),"
                     " (SELECT count(*) FROM korva_fin.movimento_bancario WHERE codigo_empresa = %1),"
                     " (SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = %1 AND data_baixa IS NULL))"_s
                         .arg(txt(empresa))),
              u"0|0|3"_s);
}

// The bank dialog on titles 1 and 2, case by case; each case's records are
// removed after it, which reopens the titles.
TEST_F(LiquidacaoTest, TheBankDialogCases)
{
    exec(u"INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente)"
         " VALUES (%1 + 3, 'Banco sem histórico', 'B', 1, %2);"
         "INSERT INTO korva_fin.tipo_baixa_usuario VALUES (%1 + 3, upper(session_user));"
         "INSERT INTO korva_fin.tipo_baixa_conta_corrente VALUES (%1 + 3, %2)"_s.arg(txt(tipos), txt(base)));
    // With no movement the sum, the document and the key are null and skipped, so the text is just
    // "0". With one movement it has four parts; the loop below cuts the key off, because its value
    // cannot be known beforehand.
    const QString movimentos = u"SELECT concat_ws('|', count(*), sum(valor), min(documento), min(sequencial_movimento_bancario)::text)"
                               " FROM korva_fin.movimento_bancario WHERE codigo_empresa = %1"_s.arg(txt(empresa));
    const QString recebimentos = u"SELECT count(*) FROM korva_fin.recebimento_titulo r JOIN korva_fin.titulo_receber t"
                                 " USING (sequencial_titulo_receber) WHERE t.codigo_empresa = %1"_s.arg(txt(empresa));
    // One row is one scenario: dirige works the open dialog, and the two texts say what must be in
    // the database when it has closed. The cases share the fixture's company, so each must leave
    // it as found; a scenario that adds rows of its own removes them itself.
    struct Caso {
        const char* nome;
        int tipo;
        bool reservada;
        std::function<void(TF_Recebimento_Titulo_Banco&, test::ScriptedDialogs&)> dirige;
        const char* movimento; // count|sum|document (the key checked apart)
        const char* recebidos;
    } casos[] = {
        {"the reserved key is the document and the movement's key", 1, true,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs&) {
             // With the numbering option on, the document field is filled with a number instead of
             // DIVERSOS. It is parsed to prove that it is a number and nothing more; the loop
             // later compares the stored document with the key of the movement.
             bool numero = false;
             b.Edit7->text().toLongLong(&numero);
             EXPECT_TRUE(numero) << b.Edit7->text().toStdString();
             b.B_OK->click();
         },
         "1|303.00", "2"},
        {"a type without history leaves it empty and the description '-'", 3, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             // The type without a history does not fall back on the history of the company, base +
             // 9: the field stays empty. OK then refuses for missing data, and the dialog has to
             // be cancelled.
             EXPECT_EQ(b.Edit5->text(), QString());
             EXPECT_EQ(b.Label_Historico->text(), u"-"_s);
             d.expectMessage(u"Falta Dados !"_s, ui::Ok, ui::MsgType::Error);
             b.B_OK->click();
             b.B_Cancela->click();
         },
         "0", "0"},
        {"every title dropped records a movement of 0 and no receipt", 1, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             // Both titles are removed from the run inside the dialog, each after its own
             // question. The total falls to 0,00 and OK is still accepted, which leaves a movement
             // of 0.00 without receipts.
             for (int i = 0; i < 2; ++i) {
                 d.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
                 ASSERT_TRUE(b.b_exclui->isVisible() && b.b_exclui->isEnabled());
                 b.b_exclui->click();
             }
             EXPECT_EQ(b.Label9->text(), u"0,00"_s);
             b.B_OK->click();
         },
         "1|0.00|DIVERSOS", "0"},
        {"a document already used for the account and species is refused", 1, true,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             // The clash is created while the dialog is open: same account, species and document
             // as the one about to be saved. The row is deleted again before the dialog is
             // cancelled, so that the count of movements for the company is 0 when the loop checks
             // it.
             exec(u"INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                  " codigo_especie_movimento, documento, valor, codigo_empresa) VALUES (%1 + 99, %1, 'DEP', 'DOC-1', 1, %2)"_s
                      .arg(txt(base), txt(empresa)));
             b.Edit7->setText(u"DOC-1"_s);
             d.expectMessage(u"ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"_s, ui::Ok,
                             ui::MsgType::Error);
             b.B_OK->click();
             exec(u"DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1 + 99"_s.arg(txt(base)));
             b.B_Cancela->click();
         },
         "0", "0"},
        {"a history that is not a whole number rolls everything back, the dialog open", 1, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             b.Edit5->setText(u"12A"_s);
             d.expectMessage(u"'12A' is not a valid integer value"_s);
             b.B_OK->click();
             EXPECT_TRUE(b.isVisible());
             // The filter looks for work rows whose movement key differs from 1; null keys do not
             // match it. None may be left, so a key put there during the failed attempt has been
             // taken back with the rest.
             EXPECT_EQ(scalar(u"SELECT count(*) FROM work_recebimento WHERE sequencial_movimento_bancario <> 1"_s), u"0"_s);
             b.B_Cancela->click();
         },
         "0", "0"},
        {"an unknown account is refused and nothing is written", 1, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             b.Edit3->setText(u"XYZ"_s);
             d.expectMessage(u"Número de Conta Corrente Inválido !"_s, ui::Ok, ui::MsgType::Error);
             b.B_OK->click();
             EXPECT_TRUE(b.isVisible());
             b.B_Cancela->click();
         },
         "0", "0"},
        {"with Líquido checked the net amount gives the gross one", 1, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             d.expectModal([&](QWidget* w) {
                 auto* det = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
                 EXPECT_TRUE(det);
                 if (!det)
                     return 0;
                 EXPECT_TRUE(det->DBEdit1->isEnabled());
                 det->RadioLiquido->click();
                 EXPECT_TRUE(det->DBEdit6->isEnabled());
                 EXPECT_FALSE(det->DBEdit1->isEnabled());
                 // The amounts are set on the work query of the screen, reached through the global
                 // pointer because the scenario receives just the bank dialog. With the net option
                 // chosen the gross is worked out backwards on save: 90 - 2 - 1 = 87. The total
                 // becomes 90 + 200 = 290.
                 db::Query& w2 = *F_Recebimento_Titulo->Q_Recebimento_Titulo;
                 w2.fieldByName(u"VALOR_LIQUIDO"_s).setAsFloat(90);
                 det->B_Grava->click();
                 // Title 1 carries 2 of fine and 1 of interest.
                 EXPECT_DOUBLE_EQ(w2.fieldByName(u"VALOR_BRUTO"_s).asFloat(), 87);
                 return 0;
             });
             ASSERT_TRUE(b.b_modifica->isVisible() && b.b_modifica->isEnabled());
             // Title 1's row chosen in the grid: the work rows come in no order of their own.
             ASSERT_TRUE(F_Recebimento_Titulo->Q_Recebimento_Titulo->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + 1));
             b.b_modifica->click();
             EXPECT_EQ(b.Label9->text(), u"290,00"_s);
             b.B_OK->click();
         },
         "1|290.00|DIVERSOS", "2"},
        {"a second OK writes once", 1, false,
         [&](TF_Recebimento_Titulo_Banco& b, test::ScriptedDialogs& d) {
             // The first OK settles both titles. The button is clicked a second time on the same
             // dialog object; the titles are then found settled and refused, so there is still one
             // movement with two receipts and not a second pair.
             b.B_OK->click();
             d.expectMessage(u"Título receber inexistente nesta empresa ou já liquidado !"_s, ui::Ok, ui::MsgType::Error);
             b.B_OK->click();
         },
         "1|303.00|DIVERSOS", "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the screen is opened, so the dialog of this case finds the numbering
        // option as the case wants it. The boolean goes in as 1 or 0.
        exec(u"UPDATE korva.config_korva SET gera_doc_sequencial_bancario = %1"_s.arg(c.reservada ? 1 : 0));
        auto tela = abreTela(c.tipo, {1, 2});
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* banco = qobject_cast<TF_Recebimento_Titulo_Banco*>(w);
            EXPECT_TRUE(banco);
            if (banco)
                c.dirige(*banco, dialogs);
            return 0;
        });
        tela->B_Baixar->click();
        dialogs.verify();
        QString m = scalar(movimentos);
        // With a reserved key the document is a number that cannot be written in the table of
        // cases. Its equality with the movement's key is checked by the query, and the text is
        // then cut to count and sum, for example "1|303.00".
        if (c.reservada && m.startsWith(u"1|"_s)) {
            // The movement's key is the document shown.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.movimento_bancario WHERE codigo_empresa = %1"
                             " AND documento = sequencial_movimento_bancario::text"_s.arg(txt(empresa))),
                      u"1"_s);
            m = m.section(u'|', 0, 1);
        } else if (m.count(u'|') == 3) {
            m = m.section(u'|', 0, 2);
        }
        EXPECT_EQ(m, QString::fromLatin1(c.movimento));
        EXPECT_EQ(scalar(recebimentos), QString::fromLatin1(c.recebidos));
        // Receipts go before the movements they refer to. Deleting them is what opens titles 1 and
        // 2 again, as the next line checks for the first one; the following case needs both open.
        exec(u"DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber IN (%1 + 1, %1 + 2);"
             "DELETE FROM korva_fin.movimento_bancario WHERE codigo_empresa = %2"_s.arg(txt(base), txt(empresa)));
        EXPECT_EQ(baixa(1), u"0.00"_s);
    }
}

// The criteria: a key typed twice is listed once; a month chooses the due
// month of any year; a forbidden species stops the run naming the titles.
TEST_F(LiquidacaoTest, TheCriteriaAndTheSpeciesCheck)
{
    auto tela = abreTela();
    struct Mes {
        const char* mes;
        int titulos;
    } meses[] = {{"0", 3}, {"12", 3}, {"3", 0}};
    for (const Mes& m : meses) {
        SCOPED_TRACE(m.mes);
        tela->Edit_Mes->setText(QString::fromLatin1(m.mes));
        tela->b_executa->click();
        EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), m.titulos);
    }
    // T3 now falls due in March of another year. Month 3, still in the field from the loop above,
    // finds it, so the month is compared without the year.
    exec(u"UPDATE korva_fin.titulo_receber SET data_vencimento = '2027-03-10' WHERE sequencial_titulo_receber = %1"_s
             .arg(txt(base + 3)));
    tela->b_executa->click();
    EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), 1);

    tela->ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(tela->Edit1->isVisible());
    // T1 is entered twice and T2 once, and the clause holds each key once. The month field still
    // says 3 while T1 and T2 are due in December, yet both are listed: a search by title key does
    // not apply the month.
    for (int t : {1, 1, 2}) {
        tela->Edit1->setText(txt(base + t));
        tela->Edit1Exit(tela->Edit1);
    }
    EXPECT_EQ(tela->Q_Titulo_Aberto->recordCount(), 2);
    EXPECT_EQ(tela->clausula_in_titulo, u"%1,%2"_s.arg(txt(base + 1), txt(base + 2)));

    {
        // Without a parameters row the run has no accounts to put on the additions and discounts,
        // so it stops with a warning. The row is not put back, and the cases below run without it:
        // they still get the message about the species, so that check comes before the one for the
        // parameters.
        exec(u"DELETE FROM korva_fin.parametros WHERE codigo_empresa = %1"_s.arg(txt(empresa)));
        tipo(*tela, 1);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! É preciso configurar a tabela de parâmetros financeiros!"_s, ui::Ok,
                              ui::MsgType::Warning);
        tela->B_Baixar->click();
        dialogs.verify();
    }
    // The row links the bank type to the charging species of the titles, and the link forbids the
    // pair instead of allowing it. It is added after the parameters case, which would otherwise
    // meet this message first.
    exec(u"INSERT INTO korva_fin.tipo_baixa_especie_cobranca VALUES (%1 + 1, %2)"_s.arg(txt(tipos), txt(base)));
    tipo(*tela, 1);
    struct Caso {
        QList<int> marcados;
        int atual;
        const char* titulos;
    } casos[] = {{{2}, 2, "T2"}, {{}, 1, "T1"}, {{2}, 1, "T1, T2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulos);
        tela->DBGrid1->clearSelectedRows();
        marca(*tela, c.marcados);
        atual(*tela, c.atual);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(
            u"O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): %1!"_s.arg(
                QString::fromLatin1(c.titulos)),
            ui::Ok, ui::MsgType::Information);
        tela->B_Baixar->click();
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM work_recebimento"_s), u"0"_s);
    }
}

// An account number of the head company is found for its branch.
TEST_F(LiquidacaoTest, AnAccountNumberIsResolvedThroughTheHeadCompany)
{
    // The head company takes the key empresa + 100, which stays clear of the companies of other
    // set-ups while fewer than a hundred of them run in one process.
    const QString matriz = txt(empresa + 100);
    // The account for the fine belongs to the head company alone, and the parameters of the branch
    // point to it. T1 is late and so carries a fine; its work row must end up with account base +
    // 7, not with an empty one for want of an account in the branch itself.
    exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (%1, 'Matriz');"
         "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (%1, %2);"
         "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
         " VALUES (%3 + 7, %1, 5501, 'Multas da matriz');"
         "UPDATE korva_fin.parametros SET rec_acrescimo1 = %3 + 7 WHERE codigo_empresa = %2"_s
             .arg(matriz, txt(empresa), txt(base)));
    auto tela = abreTela(1, {1});
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        // One work row shows its title's number as the document.
        if (auto* b = qobject_cast<TF_Recebimento_Titulo_Banco*>(w)) {
            EXPECT_EQ(b->Edit7->text(), u"T1"_s);
        }
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT conta_acrescimo1 - %1 FROM work_recebimento"_s.arg(txt(base))), u"7"_s);
}

} // namespace

// ---- Settlement by post-dated cheque ----

namespace {

// Type C granted to the user, crediting the company's account; cheques get
// the species CH of the parameters.
QString tipoCheque(double tipos, double base, double empresa)
{
    // Returns the SQL and leaves running it to the caller. The keys base + 7 and tipos + 4 differ
    // from those of the conversion set-up, so one test can run both. It needs the parameters row
    // to exist, because the species for cheques is stored there by an UPDATE.
    return u"INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
           " VALUES (%2 + 7, 'CH', 'Cheque');"
           "UPDATE korva_fin.parametros SET sequencial_especie_cheque = %2 + 7 WHERE codigo_empresa = %3;"
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente)"
           " VALUES (%1 + 4, 'Cheque Pré-Datado', 'C', 1, %2);"
           "INSERT INTO korva_fin.tipo_baixa_usuario VALUES (%1 + 4, upper(session_user));"
           "INSERT INTO korva_fin.tipo_baixa_conta_corrente VALUES (%1 + 4, %2)"_s.arg(txt(tipos), txt(base), txt(empresa));
}

// Types as a user does: the field is clicked, its content selected and replaced by key events, so
// the handlers of the control take part. The fatal check stops before typing into a hidden,
// disabled or read-only field, but it ends this helper and not the test that called it.
void digita(ui::DBEdit* e, const QString& texto)
{
    ASSERT_TRUE(e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
    test::UiDriver::click(e);
    e->selectAll();
    test::UiDriver::type(texto, e);
}

// Adds one cheque through "Adiciona": the value typed unless empty (the
// prefilled one kept); check sees the entry dialog before it is filled.
void adicionaCheque(TF_Recebimento_Titulo_Cheque& c, test::ScriptedDialogs& d, const QString& numero,
                    const QString& valor, const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&)>& check = {})
{
    // The handler for the entry dialog is registered first, because the dialog runs inside the
    // click on the add button at the end. check is called before anything is typed and so sees the
    // values proposed; an empty valor leaves the proposed amount, which for a first cheque is the
    // whole net total.
    d.expectModal([&](QWidget* w) {
        auto* e = qobject_cast<TF_Recebimento_Titulo_Cheque_Detalhe*>(w);
        EXPECT_TRUE(e);
        if (!e)
            return 0;
        if (check)
            check(*e);
        digita(e->DBEdit2, u"0001"_s);
        digita(e->DBEdit3, u"123456"_s);
        digita(e->DBEdit5, numero);
        if (!valor.isEmpty())
            digita(e->DBEdit9, valor);
        EXPECT_TRUE(e->B_Grava->isVisible() && e->B_Grava->isEnabled());
        e->B_Grava->click();
        return 0;
    });
    ASSERT_TRUE(c.SpeedButton1->isVisible() && c.SpeedButton1->isEnabled());
    c.SpeedButton1->click();
}

} // namespace

TEST_F(LiquidacaoTest, ChequesPayOneTitleOrSeveralAndTheirTotalsMustAgreeToTheCent)
{
    exec(tipoCheque(tipos, base, empresa));
    // Also the collection number a new cheque gets, and its dates by the day.
    const QString cheques = u"SELECT concat_ws('|', count(*), sum(valor), min(codigo_cliente) - %1, min(tipo_pessoa),"
                            " min(sequencial_conta_corrente) - %1, min(codigo_especie), min(numero_cobranca),"
                            " count(*) FILTER (WHERE data = date_trunc('day', data)"
                            "   AND vencimento IS NOT DISTINCT FROM date_trunc('day', vencimento))) FROM korva_fin.v_cheque_pre"
                            " WHERE codigo_empresa = %2"_s.arg(txt(base), txt(empresa));
    // Receipts are counted as distinct, since the join repeats a receipt for each cheque linked to
    // it. One title paid by three cheques gives 1|3 and three titles paid by one cheque give 3|3.
    const QString recebidos = u"SELECT concat_ws('|', count(DISTINCT r.id_recebimento_titulo_cheque), count(l.*))"
                              " FROM korva_fin.recebimento_titulo_cheque r JOIN korva_fin.titulo_receber t"
                              " USING (sequencial_titulo_receber)"
                              " LEFT JOIN korva_fin.link_recebimento_cheque l USING (id_recebimento_titulo_cheque)"
                              " WHERE t.codigo_empresa = %1"_s.arg(txt(empresa));
    // The cases follow one rule: one title may be paid by several cheques or several titles by one
    // cheque, but not several by several. That is why the add button goes off after the first
    // cheque of a run with three titles, and stays on for a run with one.
    struct Caso {
        const char* nome;
        QList<int> titulos;
        std::function<void(TF_Recebimento_Titulo_Cheque&, test::ScriptedDialogs&)> dirige;
        const char* cheques;
        const char* recebidos;
        const char* baixa1;
    } casos[] = {
        {"one title, three cheques: one receipt and three links", {1},
         [&](TF_Recebimento_Titulo_Cheque& c, test::ScriptedDialogs& d) {
             // The first cheque is offered the whole 103,00 and the second one no amount at all,
             // so the later ones have to be typed. 40 + 40 + 23 gives the 103 that OK requires.
             adicionaCheque(c, d, u"000101"_s, u"40,00"_s, [&](TF_Recebimento_Titulo_Cheque_Detalhe& e) {
                 // The first cheque is prefilled with the net total and the title's client.
                 EXPECT_EQ(e.DBEdit9->text(), u"103,00"_s);
                 EXPECT_EQ(e.DBEdit6->text(), txt(base + 1));
                 EXPECT_EQ(e.Label_Cliente->text(), u"Cliente Um"_s);
                 EXPECT_EQ(e.DBEdit12->text(), u"CH"_s);
             });
             adicionaCheque(c, d, u"000102"_s, u"40,00"_s,
                            [](TF_Recebimento_Titulo_Cheque_Detalhe& e) { EXPECT_EQ(e.DBEdit9->text(), QString()); });
             adicionaCheque(c, d, u"000103"_s, u"23,00"_s);
             EXPECT_EQ(c.Label_Cheques->text(), u"103,00"_s);
             c.B_OK->click();
         },
         "3|103.00|1|F|0|CH|0|3", "1|3", "16/12/2026|4|103.00"},
        {"three titles, one cheque: Adiciona off after it, back on when it goes", {1, 2, 3},
         [&](TF_Recebimento_Titulo_Cheque& c, test::ScriptedDialogs& d) {
             EXPECT_EQ(c.Label_Total->text(), u"603,00"_s);
             adicionaCheque(c, d, u"000201"_s, QString());
             EXPECT_FALSE(c.SpeedButton1->isEnabled());
             d.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
             c.SpeedButton3->click();
             EXPECT_TRUE(c.SpeedButton1->isEnabled());
             EXPECT_EQ(c.Label_Cheques->text(), u"0,00"_s);
             adicionaCheque(c, d, u"000202"_s, QString());
             EXPECT_FALSE(c.SpeedButton1->isEnabled());
             c.B_OK->click();
         },
         "1|603.00|1|F|0|CH|0|1", "3|3", "16/12/2026|4|103.00"},
        {"one cent short is refused, then cancel deletes both cheques", {1},
         [&](TF_Recebimento_Titulo_Cheque& c, test::ScriptedDialogs& d) {
             // 100.00 + 2.99 is one cent below the 103.00 of the title. The refusal keeps the
             // dialog open, and the query that follows still finds both cheques: they are written
             // when they are added and not by OK. For that reason cancelling has to delete them.
             adicionaCheque(c, d, u"000301"_s, u"100,00"_s);
             adicionaCheque(c, d, u"000302"_s, u"2,99"_s);
             d.expectMessage(u"Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r"
                             "Processamento Cancelado."_s,
                             ui::Ok, ui::MsgType::Warning);
             c.B_OK->click();
             EXPECT_TRUE(c.isVisible());
             // F4 does nothing here.
             test::UiDriver::press(Qt::Key_F4, &c);
             EXPECT_TRUE(c.isVisible());
             EXPECT_EQ(scalar(cheques), u"2|102.99|1|F|0|CH|0|2"_s);
             c.B_Cancela->click();
         },
         "0|0", "0|0", "0.00"},
        {"three titles: a second cheque through \"&Novo\" is dropped and the entry closes", {1, 2, 3},
         [&](TF_Recebimento_Titulo_Cheque& c, test::ScriptedDialogs& d) {
             d.expectModal([&](QWidget* w) {
                 auto* e = qobject_cast<TF_Recebimento_Titulo_Cheque_Detalhe*>(w);
                 EXPECT_TRUE(e);
                 if (!e)
                     return 0;
                 digita(e->DBEdit2, u"0001"_s);
                 digita(e->DBEdit3, u"123456"_s);
                 digita(e->DBEdit5, u"000801"_s);
                 // The button saves the cheque just typed and would go on to a new one. As three
                 // titles allow a single cheque, the entry closes instead, and the one saved
                 // covers the whole 603,00.
                 EXPECT_TRUE(e->B_Novo->isVisible() && e->B_Novo->isEnabled());
                 e->B_Novo->click();
                 EXPECT_FALSE(e->isVisible());
                 return 0;
             });
             c.SpeedButton1->click();
             EXPECT_FALSE(c.SpeedButton1->isEnabled());
             EXPECT_EQ(c.Label_Cheques->text(), u"603,00"_s);
             c.B_OK->click();
         },
         "1|603.00|1|F|0|CH|0|1", "3|3", "16/12/2026|4|103.00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears what the previous case left, from the links to the receipts to the cheques, so
        // that no row is deleted while another still refers to it. The receipts are found through
        // their titles, since they are matched by the company of the title.
        exec(u"DELETE FROM korva_fin.link_recebimento_cheque; DELETE FROM korva_fin.recebimento_titulo_cheque r"
             " USING korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"
             "   AND t.codigo_empresa = %1; DELETE FROM korva_fin.cheque_pre WHERE codigo_empresa = %1"_s.arg(txt(empresa)));
        auto tela = abreTela(4, caso.titulos);
        test::ScriptedDialogs dialogs;
        baixaNo<TF_Recebimento_Titulo_Cheque>(*tela, dialogs, [&](TF_Recebimento_Titulo_Cheque* c) {
            EXPECT_EQ(c->windowTitle(), u"Detalhes Recebimento"_s);
            EXPECT_EQ(c->Edit3->text(), u"C%1"_s.arg(txt(empresa)));
            caso.dirige(*c, dialogs);
            EXPECT_FALSE(c->isVisible());
        });
        EXPECT_EQ(scalar(cheques), QString::fromUtf8(caso.cheques));
        EXPECT_EQ(scalar(recebidos), QString::fromUtf8(caso.recebidos));
        EXPECT_EQ(baixa(1), QString::fromUtf8(caso.baixa1));
        exec(u"UPDATE korva_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0, codigo_tipo_baixa = NULL"
             " WHERE codigo_empresa = %1"_s.arg(txt(empresa)));
    }
}

// ---- The cheque reader ----

namespace {

// Modulo 10 with weights 2 and 1 from the right, the digits of each product added.
int modulo10(const QString& digitos)
{
    // Example with 3410745, from the right: 5x2=10 gives 1, 4x1=4, 7x2=14 gives 5, 0, 1x2=2,
    // 4x1=4, 3x2=6. The sum is 22 and the digit 10 - 2 = 8. A product is 18 at most, so adding its
    // tens and units is enough. The last remainder turns a result of 10 into 0 when the sum ends
    // in 0.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = digitos.at(i).digitValue() * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

// A CMC-7 line with its separators and check digits: bank, agency, clearing
// code, cheque number, type and the ten-digit account.
QString cmc7(const QString& banco, const QString& agencia, const QString& cheque, const QString& conta)
{
    // The second group is built first because its check digit closes the first group. For bank
    // 341, agency 0745 and cheque 000871 it is 0180008715 with digit 5, so the first group is
    // 34107455. The third encloses the account between the digit of bank and agency and its own
    // digit. That makes 8 + 10 + 12 = 30 digits between the separators, the length the entry
    // dialog accepts.
    const QString g2 = u"018"_s + cheque + u"5"_s;
    const QString g1 = banco + agencia + QString::number(modulo10(g2));
    const QString g3 = QString::number(modulo10(banco + agencia)) + conta + QString::number(modulo10(conta));
    return u"<"_s + g1 + u"<"_s + g2 + u">"_s + g3 + u":"_s;
}

// Waits while running the event loop, which a plain sleep would not do: data from the port is
// delivered through events. It returns as soon as the condition holds, or after ms with the
// condition's last value. With a condition that is always false it serves as a pause during which
// events are handled.
bool espera(const std::function<bool()>& pronto, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pronto() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pronto();
}

} // namespace

TEST(LeitorChequeTest, TheStationRowSetsThePortAsTheTableSays)
{
    // The starting settings, applied anew for each row so that nothing carries over from one case
    // to the next.
    const ConfiguracaoSerial antes;
    struct Caso {
        ParametroLeitor linha;
        qint32 velocidade;
        QSerialPort::DataBits dados;
        QSerialPort::StopBits parada;
        QSerialPort::Parity paridade;
        QSerialPort::FlowControl fluxo;
    } casos[] = {
        {{u"S"_s, u"COM1"_s, u"9600"_s, u"8"_s, u"1.5"_s, u"Ímpar"_s, u"Hardware"_s}, 9600, QSerialPort::Data8,
         QSerialPort::OneAndHalfStop, QSerialPort::OddParity, QSerialPort::HardwareControl},
        {{u"S"_s, u"COM1"_s, u"57600"_s, u"9"_s, u"1"_s, u"Nenhum"_s, u"Xon"_s}, 2400, QSerialPort::Data7,
         QSerialPort::OneStop, QSerialPort::NoParity, QSerialPort::NoFlowControl},
        {{u"S"_s, u"COM1"_s, u"38400"_s, u"5"_s, u"3"_s, u"Impar"_s, u"Software"_s}, 38400, QSerialPort::Data5,
         QSerialPort::TwoStop, QSerialPort::SpaceParity, QSerialPort::SoftwareControl},
        {{u"S"_s, u"COM1"_s, {}, {}, {}, u"Marca"_s, u"Nenhum"_s}, 2400, QSerialPort::Data7, QSerialPort::TwoStop,
         QSerialPort::MarkParity, QSerialPort::NoFlowControl},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.linha.velocidade.toString() + u' ' + c.linha.paridade).toStdString());
        const ConfiguracaoSerial r = AplicaParametroLeitor(antes, c.linha);
        EXPECT_EQ(r.porta, u"COM1"_s);
        EXPECT_EQ(r.velocidade, c.velocidade);
        EXPECT_EQ(r.dados, c.dados);
        EXPECT_EQ(r.parada, c.parada);
        EXPECT_EQ(r.paridade, c.paridade);
        EXPECT_EQ(r.fluxo, c.fluxo);
    }
}

TEST(LeitorChequeTest, TheFramerCutsPacketsAcrossReadsAndDropsWhatIsOutsideThem)
{
    QuadroSerial q;
    // Both marks are two bytes long, so a read may end in the middle of one. The first call
    // returns nothing, since its packet is still open. The second completes 12345 and ends with
    // the first byte of the next opening mark, which must be kept: the third call begins with the
    // other byte and still yields "a".
    q.setMarcas(QByteArray("\x02<"), QByteArray(":\x03"));
    EXPECT_EQ(q.recebe(QByteArray("lixo\x02<123")), QStringList());
    EXPECT_EQ(q.recebe(QByteArray("45:\x03\x02")), QStringList{u"12345"_s});
    EXPECT_EQ(q.recebe(QByteArray("<a:\x03xx\x02<b:\x03")), (QStringList{u"a"_s, u"b"_s}));
    // More bytes than the limit, without any mark among them, must not yield a packet or stop the
    // framer: the packet sent after them is cut out as usual.
    EXPECT_EQ(q.recebe(QByteArray(QuadroSerial::kLimite + 10, '9')), QStringList());
    EXPECT_EQ(q.recebe(QByteArray("\x02<c:\x03")), QStringList{u"c"_s});
}

TEST_F(LiquidacaoTest, TheChequeReaderFillsTheChequeFromItsFramesAndTheTypedLine)
{
    exec(tipoCheque(tipos, base, empresa));
    exec(u"UPDATE korva.config_korva SET utiliza_leitor_cheque = 1"_s);
    // Puts the configuration back when the scope is left, also when a fatal assertion returns
    // early. The row is shared by the tests, and with the option left on the entry dialog of a
    // later cheque test would expect a reader.
    struct Devolve {
        std::function<void()> f;
        ~Devolve() { f(); }
    } devolve{[this] { exec(u"UPDATE korva.config_korva SET utiliza_leitor_cheque = 0"_s); }};
    // A pseudo-terminal plays the reader: the test writes to the master side and the dialog opens
    // the other side by name as its serial port. grantpt and unlockpt must come before that name
    // can be opened, and O_NOCTTY keeps the device from becoming the controlling terminal of the
    // process.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    // ptsname returns a pointer into storage that a later call may overwrite, so the name is
    // copied into a string at once.
    const QString escravo = QString::fromLatin1(ptsname(mestre));
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{mestre};
    // The row is looked up by company and station name, so it is stored under the name NomeEstacao
    // gives for this machine. Its port is the other end of the pseudo-terminal.
    exec(u"INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, nome_estacao, tipo_leitor, porta_leitor,"
         " bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)"
         " VALUES (%1, '%2', 'S', '%3', 9600, 8, 1, 'Nenhum', 'Nenhum')"_s.arg(txt(empresa), NomeEstacao(), escravo));
    // The line already begins with < and ends with :, so the two bytes added around it complete
    // the opening and closing marks the framer looks for. The byte count is compared to be sure
    // that the whole frame went out.
    const auto envia = [&](const QString& linha) {
        const QByteArray q = "\x02" + linha.toLatin1() + "\x03";
        ASSERT_EQ(::write(mestre, q.constData(), size_t(q.size())), q.size());
    };
    const QString primeira = cmc7(u"341"_s, u"0745"_s, u"000871"_s, u"0000123456"_s);
    const QString digitada = cmc7(u"001"_s, u"3064"_s, u"004512"_s, u"0000654321"_s);
    auto tela = abreTela(4, {1});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Cheque>(*tela, dialogs, [&](TF_Recebimento_Titulo_Cheque* c) {
        dialogs.expectModal([&](QWidget* w2) {
            auto* e = qobject_cast<TF_Recebimento_Titulo_Cheque_Detalhe*>(w2);
            EXPECT_TRUE(e);
            if (!e)
                return 0;
            EXPECT_TRUE(e->B_Porta->isVisible() && e->ComLed->isVisible());
            EXPECT_EQ(e->ComLed->toolTip(), u"Leitor Ativado"_s);
            EXPECT_TRUE(e->DBEdit1->isReadOnly() && e->DBEdit4->isReadOnly() && !e->b_banco->isEnabled());
            // A frame is accepted while the entry dialog is the active window, so it is activated
            // before the first frame is sent. Further down the same dialog loses activation, a
            // second frame arrives and the bank must still be 341.
            test::UiDriver::activate(e);
            envia(primeira);
            // The frame arrives later, through the event loop, so the test waits for the line
            // field to fill before it compares the others. The account was sent as 0000123456 and
            // shows as 123456, while agency and cheque number keep their zeros.
            EXPECT_TRUE(espera([&] { return !e->DBEdit4->text().isEmpty(); }));
            EXPECT_EQ(e->DBEdit1->text(), u"341"_s);
            EXPECT_EQ(e->DBEdit_Banco->text(), QString());
            EXPECT_EQ(e->DBEdit2->text(), u"0745"_s);
            EXPECT_EQ(e->DBEdit5->text(), u"000871"_s);
            EXPECT_EQ(e->DBEdit3->text(), u"123456"_s);
            EXPECT_EQ(e->DBEdit4->text().size(), 30);
            // While another window is active a frame is dropped.
            test::UiDriver::activate(c);
            envia(digitada);
            // Nothing is expected to happen, so there is no condition to wait for. The pause gives
            // the frame time to arrive and be dropped; checking at once would pass even if it were
            // taken a moment later.
            espera([] { return false; }, 300);
            EXPECT_EQ(e->DBEdit1->text(), u"341"_s);
            test::UiDriver::activate(e);
            // The line typed with its separators, then 29 digits.
            struct Caso {
                QString linha;
                const char* recusa;
                const char* banco;
            } casos[] = {
                {digitada, nullptr, "1"},
                {digitada.left(digitada.size() - 2) + u":"_s, "Quantidade de caracteres inválida para o código de barras !", "1"},
                {primeira, nullptr, "341"},
            };
            for (const Caso& k : casos) {
                SCOPED_TRACE(k.linha.toStdString());
                // A refused line leaves the field unlocked for the next one.
                if (e->DBEdit4->isReadOnly()) {
                    EXPECT_TRUE(e->B_CodigoBarra->isVisible() && e->B_CodigoBarra->isEnabled());
                    e->B_CodigoBarra->click();
                }
                EXPECT_FALSE(e->DBEdit4->isReadOnly());
                e->DBEdit4->selectAll();
                test::UiDriver::type(k.linha, e->DBEdit4);
                if (k.recusa)
                    dialogs.expectMessage(QString::fromUtf8(k.recusa), ui::Ok, ui::MsgType::Error);
                // Clicking another field leaves the line field, and leaving it is what checks and
                // splits the line. The message for a refused line must therefore be expected
                // before this click. After an accepted line the field is read-only again.
                test::UiDriver::click(e->DBEdit9);
                EXPECT_EQ(e->DBEdit1->text(), QString::fromUtf8(k.banco));
                EXPECT_EQ(e->DBEdit4->isReadOnly(), !k.recusa);
            }
            e->B_Grava->click();
            return 0;
        });
        c->SpeedButton1->click();
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', codigo_banco, codigo_agencia, numero_cheque, numero_conta,"
                         " length(codigo_barra)) FROM korva_fin.cheque_pre WHERE codigo_empresa = %1"_s.arg(txt(empresa))),
                  u"341|0745|000871|123456|30"_s);
        c->B_Cancela->click();
    });
    // Without the station's row the port stays closed and the line locked.
    exec(u"DELETE FROM korva_pcp.parametro_balanca WHERE codigo_empresa = %1"_s.arg(txt(empresa)));
    // The title is marked once more for the second run on the same screen. Without a row for the
    // station the dialog must still open, with the reader shown as off and the unlock button
    // available, so that a line can be typed by hand.
    marca(*tela, {1});
    baixaNo<TF_Recebimento_Titulo_Cheque>(*tela, dialogs, [&](TF_Recebimento_Titulo_Cheque* c) {
        dialogs.expectModal([&](QWidget* w2) {
            auto* e = qobject_cast<TF_Recebimento_Titulo_Cheque_Detalhe*>(w2);
            EXPECT_TRUE(e);
            if (!e)
                return 0;
            EXPECT_EQ(e->ComLed->toolTip(), u"Leitor Desativado"_s);
            EXPECT_TRUE(e->DBEdit4->isReadOnly() && e->B_CodigoBarra->isEnabled() && e->DBEdit1->isReadOnly());
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            e->B_Sair->click();
            return 0;
        });
        c->SpeedButton1->click();
        c->B_Cancela->click();
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_empresa = %1"_s.arg(txt(empresa))), u"0"_s);
}

TEST_F(LiquidacaoTest, InsideTheCallersTransactionTheChequeSettlementCommitsNothing)
{
    exec(tipoCheque(tipos, base, empresa));
    auto tela = abreTela();
    session().startTransaction();
    tela->devolucao = true;
    tipo(*tela, 4);
    marca(*tela, {1, 2});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Cheque>(*tela, dialogs, [&](TF_Recebimento_Titulo_Cheque* c) {
        adicionaCheque(*c, dialogs, u"000701"_s, QString());
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        // The first cheque is removed and replaced inside the transaction of the caller. Adding
        // and deleting each write to the database at once, so both are places where a commit of
        // their own could slip in.
        c->SpeedButton3->click();
        adicionaCheque(*c, dialogs, u"000702"_s, QString());
        EXPECT_TRUE(session().inTransaction());
        c->B_OK->click();
        EXPECT_FALSE(c->isVisible());
    });
    const QString escritos = u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_empresa = %1),"
                             " (SELECT count(*) FROM korva_fin.recebimento_titulo_cheque r JOIN korva_fin.titulo_receber t"
                             " USING (sequencial_titulo_receber) WHERE t.codigo_empresa = %1),"
                             " (SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = %1 AND data_baixa IS NULL))"_s
                                 .arg(txt(empresa));
    EXPECT_TRUE(session().inTransaction());
    // One cheque, two receipts and one title still open, T3. The count is taken inside the
    // transaction; after the rollback it must read 0|0|3, which also shows that the cheque written
    // before OK has gone.
    EXPECT_EQ(scalar(escritos), u"1|2|1"_s);
    session().rollback();
    EXPECT_EQ(scalar(escritos), u"0|0|3"_s);
}

TEST_F(LiquidacaoTest, AConversionOverTwoCustomersStopsAndKeepsItsWorkRows)
{
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (%1 + 2, 'Cliente Dois', '11444777000161');"
         "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (%2 + 5, 'Conversão', 'V', 1);"
         "INSERT INTO korva_fin.tipo_baixa_usuario VALUES (%2 + 5, upper(session_user))"_s.arg(txt(base), txt(tipos)));
    const QByteArray outro = u"codigo_cliente = %1"_s.arg(txt(base + 2)).toLatin1();
    // T4 belongs to the second customer through the extra assignment. The text is kept in a named
    // byte array, because titulo receives a bare pointer that must stay valid during the call.
    titulo(4, "T4", "2026-12-28", 150, outro.constData());
    auto tela = abreTela();
    // The two titles belong to different customers, so a search by customer could not list them
    // together. They are entered by key instead.
    tela->ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(tela->Edit1->isVisible());
    for (int t : {1, 4}) {
        tela->Edit1->setText(txt(base + t));
        tela->Edit1Exit(tela->Edit1);
    }
    tipo(*tela, 5);
    struct Caso {
        QList<int> titulos;
        const char* mensagem;
        ui::MsgType tipo;
    } casos[] = {
        {{1, 4}, "ATENÇÃO: Os titulos devem ser do mesmo cliente !", ui::MsgType::Error},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        tela->DBGrid1->clearSelectedRows();
        marca(*tela, c.titulos);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, c.tipo);
        tela->B_Baixar->click();
        dialogs.verify();
        // Two work rows remain after the refusal, as many as titles were marked: the customers are
        // compared once the rows have been written, and the rows are not taken back. The run that
        // follows with T1 alone must not be disturbed by them.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM work_recebimento"_s), QString::number(c.titulos.size()));
    }
    // One customer's title opens the conversion dialog.
    tela->DBGrid1->clearSelectedRows();
    marca(*tela, {1});
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* c = qobject_cast<TF_Recebimento_Titulo_Conversao*>(w);
        EXPECT_TRUE(c);
        if (c)
            c->B_Cancela->click();
        return 0;
    });
    tela->B_Baixar->click();
    dialogs.verify();
}

// ---- Conversion into new titles ----

namespace {

// Type 5 converts; species NPR (one for all); commitment base + 60 of a revenue group (the
// titles' own), base + 61 of an expense group, base + 62 a revenue group's
// code that is also a leaf account of the company.
QString conversao(double tipos, double base, double empresa)
{
    // Returns SQL for the caller to run, after the titles exist, because its last statement gives
    // them their commitment. The species is inserted when no row has the code NPR yet, since it is
    // looked up by code and a second set-up would add another. Commitment base + 62 and the ledger
    // account have the same key, which the unified chart of accounts depends on.
    return u"INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (%1 + 5, 'Conversão', 'V', 1);"
           "INSERT INTO korva_fin.tipo_baixa_usuario VALUES (%1 + 5, upper(session_user));"
           "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
           " SELECT %2 + 8, 'NPR', 'Nota promissória'"
           "  WHERE NOT EXISTS (SELECT 1 FROM korva_fin.especie_titulo WHERE codigo_especie = 'NPR');"
           "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES"
           " (%2 + 60, 'Receitas', 'R'), (%2 + 61, 'Despesas', 'D');"
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES"
           " (%2 + 60, 'Vendas', %2 + 60), (%2 + 61, 'Fretes', %2 + 61), (%2 + 62, 'Renegociações', %2 + 60);"
           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
           " VALUES (%2 + 62, %3, %2 + 62, 'Renegociações');"
           "UPDATE korva_fin.titulo_receber SET codigo_empenho = %2 + 60 WHERE codigo_empresa = %3"_s
        .arg(txt(tipos), txt(base), txt(empresa));
}

void digitaData(ui::DBDateEdit* e, const QString& texto)
{
    ASSERT_TRUE(e->isVisible() && e->isEnabled()) << e->objectName().toStdString();
    test::UiDriver::click(e);
    e->selectAll();
    test::UiDriver::type(texto, e);
}

// One new title through "&Adiciona": the value typed unless empty (the
// proposed one kept), due on vencimento; check sees the dialog first.
void adicionaTitulo(TF_Recebimento_Titulo_Conversao& c, test::ScriptedDialogs& d, const QString& valor,
                    const QString& vencimento,
                    const std::function<void(TF_Recebimento_Titulo_Conversao_Detalhe&)>& check = {})
{
    d.expectModal([&](QWidget* w) {
        auto* e = qobject_cast<TF_Recebimento_Titulo_Conversao_Detalhe*>(w);
        EXPECT_TRUE(e);
        if (!e)
            return 0;
        if (check)
            check(*e);
        // The date is typed first and left with Tab, so the handling tied to leaving it is over
        // before the amount is typed. An empty valor keeps the amount proposed, which is the part
        // of the total not yet covered by new titles.
        digitaData(e->DBDateEdit_VencOriginal, vencimento);
        test::UiDriver::tab();
        if (!valor.isEmpty())
            digita(e->DBEdit_Valor, valor);
        EXPECT_TRUE(e->B_Grava->isVisible() && e->B_Grava->isEnabled());
        e->B_Grava->click();
        return 0;
    });
    ASSERT_TRUE(c.b_adiciona->isVisible() && c.b_adiciona->isEnabled());
    c.b_adiciona->click();
}

} // namespace

TEST_F(LiquidacaoTest, AConversionProposesTheRestAndRecordsItsItemsWhenTheTotalsAgree)
{
    exec(conversao(tipos, base, empresa));
    // Recognises the new titles by their number, which equals their own key; the titles of the
    // fixture are numbered T1 to T3 and do not match. One string carries count, sum, species,
    // origin, numbers, customer, first and last due date and commitment.
    const QString novos = u"SELECT concat_ws('|', count(*), sum(t.valor), min(e.codigo_especie), min(t.origem),"
                          " min(t.numero_titulo_banco), bool_and(t.numero_titulo = abs(t.sequencial_titulo_receber)::text),"
                          " min(t.codigo_cliente) - %1, min(to_char(t.data_vencimento, 'DD/MM')),"
                          " max(to_char(t.data_vencimento, 'DD/MM')), min(t.codigo_empenho) - %1)"
                          " FROM korva_fin.titulo_receber t JOIN korva_fin.especie_titulo e USING (sequencial_especie_titulo)"
                          " WHERE t.codigo_empresa = %2 AND t.codigo_cliente = %1 + 1 AND t.numero_titulo = abs(t.sequencial_titulo_receber)::text"_s
                              .arg(txt(base), txt(empresa));
    // Origins and new titles are items of the same conversion, each filling one of the two key
    // columns, so count() on a column gives the items of that side. Their amounts add up to twice
    // the converted value: 500 + 500 = 1000.00.
    const QString conversoes = u"SELECT concat_ws('|', count(DISTINCT c.sequencial_conversao), min(c.codigo_cliente) - %1,"
                               " min(to_char(c.data, 'DD/MM/YYYY')), count(i.sequencial_titulo_origem),"
                               " count(i.sequencial_titulo_destino), sum(i.valor), min(i.tipo_baixa) - %2)"
                               " FROM korva_fin.conversao_receber c JOIN korva_fin.item_conversao_receber i"
                               " USING (sequencial_conversao) WHERE c.codigo_cliente = %1 + 1"_s
                                   .arg(txt(base), txt(tipos));
    auto tela = abreTela(5, {2, 3});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
        EXPECT_EQ(c->windowTitle(), u"Detalhes Recebimento"_s);
        EXPECT_EQ(c->Label_Cliente->text(), txt(base + 1) + u" - Cliente Um"_s);
        EXPECT_EQ(c->Label_Origem->text(), u"500,00"_s);
        // The amount proposed is what is still missing: 500,00 at first, 250,00 after the first
        // title, 0,01 after 249,99 has been typed and 0,00 when nothing is missing. The title of
        // 0,00 is the current one after it is added and is deleted again before the final OK.
        adicionaTitulo(*c, dialogs, u"250,00"_s, u"15/01/2027"_s, [&](TF_Recebimento_Titulo_Conversao_Detalhe& e) {
            EXPECT_EQ(e.DBEdit_Valor->text(), u"500,00"_s);
            EXPECT_EQ(e.DBEdit_Especie->text(), u"NPR"_s);
            EXPECT_EQ(e.DBEdit_Numero->text(), e.DBEdit_Chave->text());
            EXPECT_EQ(e.DBEdit_NumeroBanco->text(), u"."_s);
            EXPECT_EQ(e.Label_Cliente->text(), u"Cliente Um"_s);
            EXPECT_EQ(e.Label_Empenho->text(), u"Empenho"_s);
            EXPECT_EQ(e.DBDateEdit_Emissao->text(), u"16/12/2026"_s);
        });
        EXPECT_EQ(c->Label_Destino->text(), u"250,00"_s);
        adicionaTitulo(*c, dialogs, u"249,99"_s, u"15/02/2027"_s, [](TF_Recebimento_Titulo_Conversao_Detalhe& e) {
            EXPECT_EQ(e.DBEdit_Valor->text(), u"250,00"_s);
            // Due on its original date: the due date is not typed here.
            EXPECT_FALSE(e.DBDateEdit_Vencimento->isEnabled());
        });
        dialogs.expectMessage(u"Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                              "Processamento Cancelado."_s,
                              ui::Ok, ui::MsgType::Warning);
        c->B_OK->click();
        EXPECT_TRUE(c->isVisible());
        // The new titles are already stored at this point, but the conversion itself is written by
        // OK. After the refusal there must be no conversion, while the dialog keeps its titles so
        // that the missing cent can be added.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1"_s.arg(txt(base))),
                  u"0"_s);
        adicionaTitulo(*c, dialogs, QString(), u"15/03/2027"_s, [](TF_Recebimento_Titulo_Conversao_Detalhe& e) {
            EXPECT_EQ(e.DBEdit_Valor->text(), u"0,01"_s);
        });
        adicionaTitulo(*c, dialogs, QString(), u"15/04/2027"_s, [](TF_Recebimento_Titulo_Conversao_Detalhe& e) {
            EXPECT_EQ(e.DBEdit_Valor->text(), u"0,00"_s);
        });
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        EXPECT_TRUE(c->b_exclui->isEnabled());
        c->b_exclui->click();
        EXPECT_EQ(c->Label_Destino->text(), u"500,00"_s);
        c->B_OK->click();
        EXPECT_FALSE(c->isVisible());
    });
    // Three titles of 250.00, 249.99 and 0.01, due from 15/01 to 15/03. The one due on 15/04 was
    // deleted; had another been removed in its place, the last date or the sum would differ.
    EXPECT_EQ(scalar(novos), u"3|500.00|NPR|D|.|t|1|15/01|15/03|60"_s);
    EXPECT_EQ(scalar(conversoes), u"1|1|16/12/2026|2|3|1000.00|5"_s);
    EXPECT_EQ(baixa(2), u"16/12/2026|5|200.00"_s);
    EXPECT_EQ(baixa(3), u"16/12/2026|5|300.00"_s);
    EXPECT_EQ(baixa(1), u"0.00"_s);
}

TEST_F(LiquidacaoTest, ANewTitlesCommitmentMustBeARevenueOrALeafAccountOfTheCompany)
{
    exec(conversao(tipos, base, empresa));
    const QString grupo = u"O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"_s;
    const QString grupoConta = u"A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"_s;
    const QString conta = u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                          "É necessário configurá-la no cadastro de Plano de Contas! "_s;
    struct Caso {
        const char* nome;
        int unificado;
        QString empenho;
        QString recusa;
        const char* rotulo;
    } casos[] = {
        {"expense group", 0, txt(base + 61), grupo, "Empenho"},
        {"empty", 0, QString(), grupo, "Empenho"},
        {"unified chart, expense group", 1, txt(base + 61), grupoConta, "Conta Contábil"},
        {"unified chart, revenue but no account", 1, txt(base + 60), conta, "Conta Contábil"},
        {"unified chart, the company's leaf account", 1, txt(base + 62), QString(), "Conta Contábil"},
        {"revenue group", 0, txt(base + 60), QString(), "Empenho"},
    };
    auto tela = abreTela();
    tipo(*tela, 5);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The option is set before the dialog is opened, since it also decides the label of the
        // field. The screen itself is reused for all six cases, so its marks are cleared each
        // time.
        exec(u"UPDATE korva.config_korva SET plano_contas_unificado = %1"_s.arg(caso.unificado));
        tela->DBGrid1->clearSelectedRows();
        marca(*tela, {3});
        test::ScriptedDialogs dialogs;
        baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
            dialogs.expectModal([&](QWidget* w2) {
                auto* e = qobject_cast<TF_Recebimento_Titulo_Conversao_Detalhe*>(w2);
                EXPECT_TRUE(e);
                if (!e)
                    return 0;
                EXPECT_EQ(e->Label_Empenho->text(), QString::fromUtf8(caso.rotulo));
                digitaData(e->DBDateEdit_VencOriginal, u"10/01/2027"_s);
                test::UiDriver::tab();
                if (caso.empenho.isEmpty()) {
                    test::UiDriver::click(e->DBEdit_Empenho);
                    e->DBEdit_Empenho->selectAll();
                    // An empty text cannot be typed over the selection, as no key would be sent
                    // and the proposed commitment would stay. The selected text is deleted with
                    // the key instead.
                    test::UiDriver::press(Qt::Key_Delete, e->DBEdit_Empenho);
                } else {
                    digita(e->DBEdit_Empenho, caso.empenho);
                }
                if (!caso.recusa.isEmpty()) {
                    dialogs.expectMessage(caso.recusa, ui::Ok, ui::MsgType::Error);
                    e->B_Grava->click();
                    EXPECT_TRUE(e->isVisible());
                    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                    e->B_Sair->click();
                } else {
                    e->B_Grava->click();
                    EXPECT_FALSE(e->isVisible());
                }
                return 0;
            });
            c->b_adiciona->click();
            EXPECT_EQ(c->Q_Titulo_Destino->recordCount(), caso.recusa.isEmpty() ? 1 : 0);
            // Cancelling also deletes the title accepted in the last two cases, so the count below
            // is 0 for every case and the next one starts without new titles.
            c->B_Cancela->click();
        });
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_cliente = %1 + 1 AND numero_titulo = abs(sequencial_titulo_receber)::text"_s.arg(txt(base))),
                  u"0"_s);
    }
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = 0"_s);
}

TEST_F(LiquidacaoTest, RemovingEveryOriginLeavesNothingToConvert)
{
    exec(conversao(tipos, base, empresa));
    auto tela = abreTela(5, {2, 3});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
        // The answer No must leave the total at 500,00. T2 is then located and removed, which
        // leaves 300,00, and the second removal takes T3, the one row still there. With no origin
        // left OK refuses, even though origins and new titles both add up to 0,00.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::No);
        c->b_exclui_origem->click();
        EXPECT_EQ(c->Label_Origem->text(), u"500,00"_s);
        EXPECT_TRUE(tela->Q_Recebimento_Titulo->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + 2));
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        c->b_exclui_origem->click();
        EXPECT_EQ(c->Label_Origem->text(), u"300,00"_s);
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        c->b_exclui_origem->click();
        EXPECT_EQ(c->Label_Origem->text(), u"0,00"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM work_recebimento"_s), u"0"_s);
        dialogs.expectMessage(u"Dados inválidos ! Processo Cancelado."_s, ui::Ok, ui::MsgType::Error);
        c->B_OK->click();
        EXPECT_TRUE(c->isVisible());
        c->B_Cancela->click();
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1"_s.arg(txt(base))), u"0"_s);
}

// Cancelling the dialog deletes what it wrote, the cheques or the new titles,
// together: while one of them cannot go (another settlement took it
// meanwhile) all stay, and the dialog with them.
TEST_F(LiquidacaoTest, CancellingDeletesTheChequesOrTheNewTitlesTogetherOrKeepsThemAll)
{
    guardaErros();
    const QString b = txt(base), e = txt(empresa);
    // One row describes a dialog from start to end: its set-up, two items, the SQL that counts
    // them, the SQL that makes the second one undeletable and the SQL that frees it. Strings and
    // functions are used so that one loop body can serve two dialogs that have different members.
    struct Caso {
        const char* nome;
        QString preparo;
        int tipo;
        std::function<void(TFilter&, test::ScriptedDialogs&)> adiciona; // two items
        QString escritos;      // the items written, counted
        QString toma, devolve; // the second item taken by another settlement, then let go
        std::function<QString(TFilter&)> total;
        const char* totalEsperado;
        QString cabecalhos; // what else it wrote, counted; empty: nothing else
    } casos[] = {
        {"cheques", tipoCheque(tipos, base, empresa), 4,
         [](TFilter& f, test::ScriptedDialogs& d) {
             auto& c = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
             adicionaCheque(c, d, u"000401"_s, u"100,00"_s);
             adicionaCheque(c, d, u"000402"_s, u"206,00"_s);
         },
         u"SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_empresa = %1"_s.arg(e),
         u"INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber)"
         " VALUES (nextval('korva_fin.sq_recebimento_titulo_cheque'), %1);"
         "INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)"
         " SELECT currval('korva_fin.sq_recebimento_titulo_cheque'), max(sequencial_cheque_pre)"
         "   FROM korva_fin.cheque_pre WHERE codigo_empresa = %2"_s.arg(txt(base + 2), e),
         u"DELETE FROM korva_fin.link_recebimento_cheque l USING korva_fin.cheque_pre p"
         " WHERE p.sequencial_cheque_pre = l.sequencial_cheque_pre AND p.codigo_empresa = %1"_s.arg(e),
         [](TFilter& f) { return static_cast<TF_Recebimento_Titulo_Cheque&>(f).Label_Cheques->text(); }, "306,00", QString()},
        {"new titles", conversao(tipos, base, empresa), 5,
         [](TFilter& f, test::ScriptedDialogs& d) {
             auto& c = static_cast<TF_Recebimento_Titulo_Conversao&>(f);
             adicionaTitulo(c, d, u"100,00"_s, u"10/01/2027"_s);
             adicionaTitulo(c, d, QString(), u"10/02/2027"_s);
         },
         u"SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_cliente = %1 + 1"
         " AND numero_titulo = abs(sequencial_titulo_receber)::text"_s.arg(b),
         u"INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_bruto,"
         " valor_liquido) SELECT %1 + 70, max(sequencial_titulo_receber), 1, 1 FROM korva_fin.titulo_receber"
         "  WHERE codigo_cliente = %1 + 1 AND numero_titulo = abs(sequencial_titulo_receber)::text"_s.arg(b),
         u"DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = %1 + 70"_s.arg(b),
         [](TFilter& f) { return static_cast<TF_Recebimento_Titulo_Conversao&>(f).Label_Destino->text(); }, "300,00",
         u"SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1"_s.arg(b)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(caso.preparo);
        // recusadoPelaChave expects exactly one error, so the one left by the previous case has to
        // go.
        erros.clear();
        auto tela = abreTela(caso.tipo, {3});
        test::ScriptedDialogs dialogs;
        baixaNo<TFilter>(*tela, dialogs, [&](TFilter* f) {
            caso.adiciona(*f, dialogs);
            EXPECT_EQ(scalar(caso.escritos), u"2"_s);
            exec(caso.toma);
            // One of the two items could be deleted and the other not. The count must still be 2
            // and the displayed total unchanged, so the deletion of the first is undone when the
            // second fails. Once the item is free again, the same button must remove both and
            // close the dialog.
            recusadoPelaChave(f, f->B_Cancela);
            EXPECT_EQ(scalar(caso.escritos), u"2"_s);
            EXPECT_EQ(caso.total(*f), QString::fromLatin1(caso.totalEsperado));
            exec(caso.devolve);
            f->B_Cancela->click();
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_EQ(scalar(caso.escritos), u"0"_s);
        EXPECT_EQ(baixa(3), u"0.00"_s);
        if (!caso.cabecalhos.isEmpty()) {
            EXPECT_EQ(scalar(caso.cabecalhos), u"0"_s);
        }
    }
}

// A case a run, each on a company of its own: one settles a title the other marks.
class FalhaNoMeioTest : public LiquidacaoTest, public ::testing::WithParamInterface<int> {};

// An item whose write fails midway (its cheque's link, its new title's
// conversion item: the row was taken away behind the dialog's back) leaves
// no receipt nor conversion, and the dialog open with its items; put back,
// OK records them all.
TEST_P(FalhaNoMeioTest, AnItemFailingMidwayLeavesNothingAndKeepsTheDialogAndItsItems)
{
    guardaErros();
    const QString b = txt(base), e = txt(empresa);
    // The same test for a new title as elsewhere, by number equal to key. abs() keeps a title in
    // the count while its key is negated, which is how an item is made to fail here.
    const QString novo = u"codigo_cliente = %1 + 1 AND numero_titulo = abs(sequencial_titulo_receber)::text"_s.arg(b);
    struct Caso {
        const char* nome;
        QString preparo;
        int tipo;
        QList<int> titulos;
        std::function<void(TFilter&, test::ScriptedDialogs&)> adiciona; // two items
        QString escritos;   // receipts or conversions | links or receipts | items
        QString tira, devolve;
        int titulo;         // settled at last
        const char* baixa;
    } casos[] = {
        {"a cheque's link", tipoCheque(tipos, base, empresa), 4, {1},
         [](TFilter& f, test::ScriptedDialogs& d) {
             auto& c = static_cast<TF_Recebimento_Titulo_Cheque&>(f);
             adicionaCheque(c, d, u"000501"_s, u"50,00"_s);
             adicionaCheque(c, d, u"000502"_s, u"53,00"_s);
         },
         u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.recebimento_titulo_cheque"
         " WHERE sequencial_titulo_receber = %1), (SELECT count(*) FROM korva_fin.link_recebimento_cheque l"
         " JOIN korva_fin.cheque_pre p USING (sequencial_cheque_pre) WHERE p.codigo_empresa = %2),"
         " (SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_empresa = %2))"_s.arg(txt(base + 1), e),
         u"UPDATE korva_fin.cheque_pre SET sequencial_cheque_pre = -sequencial_cheque_pre"
         " WHERE sequencial_cheque_pre = (SELECT max(sequencial_cheque_pre) FROM korva_fin.cheque_pre"
         "                                  WHERE codigo_empresa = %1)"_s.arg(e),
         u"UPDATE korva_fin.cheque_pre SET sequencial_cheque_pre = -sequencial_cheque_pre"
         " WHERE sequencial_cheque_pre < 0 AND codigo_empresa = %1"_s.arg(e),
         1, "16/12/2026|4|103.00"},
        {"a conversion item", conversao(tipos, base, empresa), 5, {1, 2},
         [](TFilter& f, test::ScriptedDialogs& d) {
             auto& c = static_cast<TF_Recebimento_Titulo_Conversao&>(f);
             // A conversion adds up the gross amounts: T1 counts 100 and T2 200. Through the bank
             // the same two titles come to 303, because there the fine and the interest of T1 are
             // added.
             EXPECT_EQ(c.Label_Origem->text(), u"300,00"_s);
             adicionaTitulo(c, d, u"120,00"_s, u"10/01/2027"_s);
             adicionaTitulo(c, d, QString(), u"10/02/2027"_s);
         },
         u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1),"
         " (SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber IN (%1 + 1, %1 + 2)),"
         " (SELECT count(*) FROM korva_fin.titulo_receber WHERE %2))"_s.arg(b, novo),
         u"UPDATE korva_fin.titulo_receber SET sequencial_titulo_receber = -sequencial_titulo_receber"
         " WHERE sequencial_titulo_receber = (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber"
         "                                     WHERE %1)"_s.arg(novo),
         u"UPDATE korva_fin.titulo_receber SET sequencial_titulo_receber = -sequencial_titulo_receber"
         " WHERE sequencial_titulo_receber < 0 AND %1"_s.arg(novo),
         2, "16/12/2026|5|200.00"},
    };
    // Both rows are built, but just the set-up of the chosen one is executed. The values given at
    // the instantiation are indexes into this table, so a new case needs its index there as well.
    const Caso& caso = casos[GetParam()];
    SCOPED_TRACE(caso.nome);
    exec(caso.preparo);
    auto tela = abreTela(caso.tipo, caso.titulos);
    test::ScriptedDialogs dialogs;
    baixaNo<TFilter>(*tela, dialogs, [&](TFilter* f) {
        caso.adiciona(*f, dialogs);
        exec(caso.tira);
        recusadoPelaChave(f, f->B_OK);
        // No receipt or conversion and no link, but both items still stored: the failure undoes
        // what OK wrote and leaves what was added before it. After the row is put back the counts
        // become 1|2|2, which reads one receipt, two links and two cheques, or one conversion, two
        // receipts and two new titles.
        EXPECT_EQ(scalar(caso.escritos), u"0|0|2"_s);
        exec(caso.devolve);
        f->B_OK->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(scalar(caso.escritos), u"1|2|2"_s);
    EXPECT_EQ(baixa(caso.titulo), QString::fromLatin1(caso.baixa));
}
INSTANTIATE_TEST_SUITE_P(ChequeEConversao, FalhaNoMeioTest, ::testing::Values(0, 1));

// A cheque or conversion settlement of a title another connection is
// settling is refused on OK, and leaves nothing written.
TEST_F(LiquidacaoTest, AChequeOrConversionOfATitleAnotherConnectionIsSettlingIsRefused)
{
    const QString b = txt(base);
    struct Caso {
        const char* nome;
        QString preparo;
        int tipo;
        std::function<void(TFilter&, test::ScriptedDialogs&)> adiciona; // one item
        QString escritos;
    } casos[] = {
        {"cheque", tipoCheque(tipos, base, empresa), 4,
         [](TFilter& f, test::ScriptedDialogs& d) {
             adicionaCheque(static_cast<TF_Recebimento_Titulo_Cheque&>(f), d, u"000601"_s, QString());
         },
         u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.recebimento_titulo_cheque"
         " WHERE sequencial_titulo_receber = %1), (SELECT count(*) FROM korva_fin.cheque_pre"
         " WHERE codigo_empresa = %2))"_s.arg(txt(base + 1), txt(empresa))},
        {"conversion", conversao(tipos, base, empresa), 5,
         [](TFilter& f, test::ScriptedDialogs& d) {
             adicionaTitulo(static_cast<TF_Recebimento_Titulo_Conversao&>(f), d, QString(), u"10/01/2027"_s);
         },
         u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1),"
         " (SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_cliente = %1 + 1"
         " AND numero_titulo = abs(sequencial_titulo_receber)::text))"_s.arg(b)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(caso.preparo);
        OutraEstacao outra;
        db::Session& a = outra.sessao;
        // The other station takes T1 before the screen is opened and holds it through the whole
        // case. Listing the title, opening the dialog and adding an item still work; the refusal
        // comes with OK.
        TravaTitulosLiquidacao(a, {base + 1});

        auto tela = abreTela(caso.tipo, {1});
        test::ScriptedDialogs dialogs;
        baixaNo<TFilter>(*tela, dialogs, [&](TFilter* f) {
            caso.adiciona(*f, dialogs);
            dialogs.expectMessage(u"O título T1 está sendo liquidado por outro usuário."_s, ui::Ok, ui::MsgType::Error);
            f->B_OK->click();
            EXPECT_TRUE(f->isVisible());
            f->B_Cancela->click();
        });
        // Releases the title for the next case and ends the transaction before the session is
        // detached. Detaching has to come before outra goes out of scope at the end of the loop
        // body.
        a.rollback();
        a.detach();
        EXPECT_EQ(scalar(caso.escritos), u"0|0"_s);
        EXPECT_EQ(baixa(1), u"0.00"_s);
    }
}

// The list read before another session's receipt of T1 was committed: each
// kind of settlement refuses the title by its number and writes nothing.
TEST_F(LiquidacaoTest, ATitleChangedAfterItWasListedIsRefused)
{
    const QString alterado = u"O título T1 foi alterado por outro usuário depois de listado. Atualize a lista."_s;
    // Counts the three kinds of receipt, the movements, the cheques and the conversions, and ends
    // with the amount still open. The expected text has a single 1, the receipt of 60 written by
    // the other session, and 100 - 60 = 40.00 open.
    const QString escritos =
        u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = %1),"
        " (SELECT count(*) FROM korva_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = %1),"
        " (SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1),"
        " (SELECT count(*) FROM korva_fin.movimento_bancario WHERE codigo_empresa = %2),"
        " (SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_empresa = %2),"
        " (SELECT count(*) FROM korva_fin.conversao_receber WHERE codigo_cliente = %3 + 1),"
        " korva_fin.pkg_titulo_receber__valor_aberto(%1, '9999-12-31'))"_s.arg(txt(base + 1), txt(empresa), txt(base));
    exec(tipoCheque(tipos, base, empresa));
    exec(conversao(tipos, base, empresa));
    struct Caso {
        const char* nome;
        int tipo;
        std::function<void(TFilter&, test::ScriptedDialogs&)> adiciona; // one item of a cheque or conversion
    } casos[] = {
        {"bank", 1, {}},
        {"direct", 2, {}},
        {"cheque", 4,
         [](TFilter& f, test::ScriptedDialogs& d) {
             adicionaCheque(static_cast<TF_Recebimento_Titulo_Cheque&>(f), d, u"000701"_s, QString());
         }},
        {"conversion", 5,
         [](TFilter& f, test::ScriptedDialogs& d) {
             adicionaTitulo(static_cast<TF_Recebimento_Titulo_Conversao&>(f), d, QString(), u"10/01/2027"_s);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The screen reads its list before the other session writes. The title is then still open
        // with 40 left, so it is not refused as settled; what gives the change away is that it
        // differs from what was listed.
        auto tela = abreTela(caso.tipo, {1});
        {
            OutraEstacao outra;
            outra.sessao.exec(u"INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa,"
                              " valor_bruto, valor_liquido, data) VALUES (%1, %2, 60, 60, '2026-12-16')"_s
                                  .arg(txt(base + 1), txt(tipos + 2)));
            outra.sessao.commit();
            outra.sessao.detach();
        }
        test::ScriptedDialogs dialogs;
        // The direct type opens the detail dialog and is saved with B_Grava, while the other three
        // kinds go through a dialog with OK and Cancel. For the bank type adiciona is empty, and
        // an empty std::function must not be called, hence the check before it.
        if (caso.tipo == 2) {
            dialogs.expectModal([&](QWidget* w) {
                if (auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w))
                    d->B_Grava->click();
                return 0;
            });
            dialogs.expectMessage(alterado, ui::Ok, ui::MsgType::Error);
            tela->B_Baixar->click();
            dialogs.verify();
        } else {
            baixaNo<TFilter>(*tela, dialogs, [&](TFilter* f) {
                if (caso.adiciona)
                    caso.adiciona(*f, dialogs);
                dialogs.expectMessage(alterado, ui::Ok, ui::MsgType::Error);
                f->B_OK->click();
                EXPECT_TRUE(f->isVisible());
                f->B_Cancela->click();
            });
        }
        EXPECT_EQ(scalar(escritos), u"0|0|1|0|0|0|40.00"_s);
        // Deleting the receipt of the other session opens T1 for its full 100 again, so the next
        // case starts from the same state.
        exec(u"DELETE FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1"_s.arg(txt(base + 1)));
    }
}

// "Im&prime" prints the promissory note of the new title under the cursor only.
TEST_F(LiquidacaoTest, PrintingShowsTheNoteOfTheCurrentNewTitleOnly)
{
    exec(conversao(tipos, base, empresa));
    auto tela = abreTela(5, {2, 3});
    QString modelo, chave;
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
        adicionaTitulo(*c, dialogs, u"123,45"_s, u"10/01/2027"_s);
        adicionaTitulo(*c, dialogs, QString(), u"10/02/2027"_s);
        // Back on the first new title.
        EXPECT_TRUE(c->Q_Titulo_Destino->locate(u"VALOR"_s, 123.45));
        // The key has to be read while the dialog is open, since Cancel deletes the new titles and
        // the row would be gone. It is needed afterwards to replace it in the printed text.
        chave = c->Q_Titulo_Destino->fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asString();
        dialogs.expectModal([&](QWidget* p) {
            auto* preview = qobject_cast<TF_Preview*>(p);
            EXPECT_TRUE(preview);
            if (preview)
                modelo = test::modeloPaginas(preview->ppViewer1->pages());
            return 0;
        });
        EXPECT_TRUE(c->B_Imprime->isVisible() && c->B_Imprime->isEnabled());
        c->B_Imprime->click();
        c->B_Cancela->click();
    });
    ASSERT_FALSE(chave.isEmpty());
    // One frame shape is counted for each note, so 1 means that the second title was not printed.
    // The key and the name of the company change with the fixture counter, so they are replaced by
    // fixed words before the comparison with the stored file.
    EXPECT_EQ(modelo.count(u"QRShapeMoldura"_s), 1);
    test::expectGoldenIn(test::goldenDir(u"finance"_s), u"nota_promissoria_conversao.txt"_s,
                         modelo.replace(u'"' + chave + u'"', u"\"CHAVE\""_s)
                             .replace(u"Empresa "_s + txt(empresa), u"Empresa EMPRESA"_s)
                             .toUtf8());
}

namespace {

// The user's own statement (not test data): its error, or empty.
QString recusaDe(db::Session& s, const QString& sql)
{
    // Turns a database error into its message, so that a refusal can be compared as text; an empty
    // string means the statement ran. Another kind of exception is not caught and fails the test.
    try {
        s.exec(sql);
    } catch (const db::DbError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// Cancelling a conversion reopens its origins and drops its new titles, only
// for a user who may cancel and while no new title was received; a cheque's
// deletion takes its links and receipts, and its titles reopen.
TEST_F(LiquidacaoTest, TheDatabaseUndoesAConversionOrAChequeAsAWhole)
{
    exec(conversao(tipos, base, empresa));
    exec(tipoCheque(tipos, base, empresa));
    auto tela = abreTela(5, {2, 3});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
        adicionaTitulo(*c, dialogs, u"250,00"_s, u"10/01/2027"_s);
        adicionaTitulo(*c, dialogs, QString(), u"10/02/2027"_s);
        c->B_OK->click();
    });
    const QString chave =
        scalar(u"SELECT max(sequencial_conversao) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1"_s.arg(txt(base)));
    ASSERT_FALSE(chave.isEmpty());
    // Items of the conversion, new titles and reopened origins. After a conversion of two titles
    // into two it reads 4|2|0, and after it has been cancelled 0|0|2. The refusals in between must
    // leave the first text unchanged.
    const QString estado = u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = %1),"
                           " (SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_cliente = %2 + 1"
                           "   AND numero_titulo = sequencial_titulo_receber::text),"
                           " (SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (%2 + 2, %2 + 3)"
                           "   AND data_baixa IS NULL))"_s.arg(chave, txt(base));
    EXPECT_EQ(scalar(estado), u"4|2|0"_s);
    const QString cancela = u"SELECT korva_fin.pkg_conversao_receber__cancelar(%1)"_s.arg(chave);
    // Kept with its placeholder open: arg(0) takes the right away and arg(1) gives it, and arg
    // fills both places where %1 stands. The row is found by user name and updated if it exists,
    // so it can be run repeatedly.
    const QString direito = u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), %1)"
                            " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = %1"_s;
    exec(direito.arg(0));
    EXPECT_EQ(recusaDe(session(), cancela), u"Usuário sem permissão para cancelar liquidações."_s);
    exec(direito.arg(1));
    // One new title received: the customer would owe both.
    const QString recebido = scalar(u"SELECT min(sequencial_titulo_receber) FROM korva_fin.titulo_receber"
                                    " WHERE codigo_cliente = %1 + 1 AND numero_titulo = sequencial_titulo_receber::text"_s
                                        .arg(txt(base)));
    // A receipt on one of the new titles blocks the cancellation of the whole conversion. Deleting
    // the receipt lifts the block, and the same statement then succeeds.
    exec(u"INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_bruto, valor_liquido)"
         " VALUES (%1 + 71, %2, 10, 10)"_s.arg(txt(base), recebido));
    EXPECT_EQ(recusaDe(session(), cancela),
              u"A conversão %1 não pode ser cancelada: o título %2 já foi recebido."_s.arg(chave, recebido));
    EXPECT_EQ(scalar(estado), u"4|2|0"_s);
    exec(u"DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = %1 + 71"_s.arg(txt(base)));
    EXPECT_EQ(recusaDe(session(), cancela), QString());
    EXPECT_EQ(scalar(estado), u"0|0|2"_s);
    EXPECT_EQ(baixa(2), u"0.00"_s);

    // A cheque paying titles 1 and 2: deleting it reopens both.
    exec(u"INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, valor) VALUES (%1 + 72, %2, 303);"
         "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
         " codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (%1 + 72, %1 + 1, %3 + 4, 103, 103, '2026-12-16'),"
         " (%1 + 73, %1 + 2, %3 + 4, 200, 200, '2026-12-16');"
         "INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)"
         " VALUES (%1 + 72, %1 + 72), (%1 + 73, %1 + 72)"_s.arg(txt(base), txt(empresa), txt(tipos)));
    EXPECT_EQ(baixa(1), u"16/12/2026|4|103.00"_s);
    EXPECT_EQ(recusaDe(session(), u"SELECT korva_fin.pkg_cheque_pre__excluir(%1 + 72)"_s.arg(txt(base))), QString());
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = %1 + 72),"
                     " (SELECT count(*) FROM korva_fin.recebimento_titulo_cheque WHERE id_recebimento_titulo_cheque IN (%1 + 72, %1 + 73)),"
                     " (SELECT count(*) FROM korva_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = %1 + 72))"_s
                         .arg(txt(base))),
              u"0|0|0"_s);
    EXPECT_EQ(baixa(1), u"0.00"_s);
    EXPECT_EQ(baixa(2), u"0.00"_s);
    // The right is stored under the user name, not under the company of the fixture, so it would
    // carry over to other tests that run as the same user.
    exec(direito.arg(0));
}

// ---- The settled records ----

namespace {

// The settled tab as a user reaches it: its tab, the day 16/12/2026, a type.
TS_Titulos_Liquidados& liquidados(TF_Recebimento_Titulo& t, double tipo = 0)
{
    t.PageControl1->setCurrentIndex(1);
    TS_Titulos_Liquidados& l = *t.Liquidados;
    l.DateEdit3->setDate(QDate(2026, 12, 16));
    l.DateEdit4->setDate(QDate(2026, 12, 16));
    l.ComboBox_Tipo->setKeyValue(tipo);
    EXPECT_TRUE(l.SpeedButton1->isVisible() && l.SpeedButton1->isEnabled());
    l.SpeedButton1->click();
    return l;
}

QString linhas(TS_Titulos_Liquidados& l)
{
    // Reads the rows through valueAt, by index, which does not move the cursor that the tests rely
    // on for the current settlement. The rows are sorted because the order of the list is not part
    // of what is checked, and an empty list gives an empty string.
    QStringList r;
    db::Query& q = *l.Q_Baixa;
    for (int i = 0; i < q.recordCount(); ++i) {
        QStringList c;
        for (const char* f : {"ESPECIE", "DOCUMENTO", "VALOR", "DESCRICAO_HISTORICO"})
            c << q.fieldByName(QString::fromLatin1(f)).valueAt(i).toString();
        r << c.join(u'|');
    }
    r.sort();
    return r.join(u' ');
}

} // namespace

// A movement of three titles, one of them of another type: listed once per
// type; its titles cancelled one by one leave the movement the rest, the
// last takes it away.
TEST_F(LiquidacaoTest, TheSettledTabListsAMovementPerTypeAndCancelsItsTitlesOneByOne)
{
    const QString b = txt(base), t = txt(tipos);
    // The movement of 583 is the sum of the net amounts 103, 180 and 300. T1 and T2 carry the bank
    // type and T3 the direct one, so the same movement appears twice without a type filter and
    // once with it. Even then its detail shows all three titles.
    exec(u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), 1)"
         " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = 1;"
         "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
         " codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empresa)"
         " VALUES (%1 + 80, %1, 'DEP', 'DOC-80', '2026-12-16', 583, %1 + 5, %3);"
         "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES"
         " (%1 + 81, %1 + 1, %1 + 80, %2 + 1, 100, 103, '2026-12-16'), (%1 + 82, %1 + 2, %1 + 80, %2 + 1, 200, 180, '2026-12-16'),"
         " (%1 + 83, %1 + 3, %1 + 80, %2 + 2, 300, 300, '2026-12-16')"_s.arg(b, t, txt(empresa)));
    auto tela = abreTela();
    TS_Titulos_Liquidados& l = liquidados(*tela);
    EXPECT_EQ(linhas(l), u"DEP|DOC-80|583|Recebimento DEP|DOC-80|583|Recebimento"_s);
    EXPECT_EQ(l.Label_Quantidade->text(), u"2"_s);
    liquidados(*tela, tipos + 1);
    EXPECT_EQ(linhas(l), u"DEP|DOC-80|583|Recebimento"_s);
    EXPECT_EQ(l.Label_Valor_Total->text(), u"583,00"_s);
    EXPECT_EQ(l.Q_Recebimento->recordCount(), 3);
    EXPECT_TRUE(l.b_cancelar->isEnabled());
    EXPECT_FALSE(l.B_Imprime->isVisible());
    const QString movimento = u"SELECT concat_ws('|', (SELECT valor FROM korva_fin.movimento_bancario"
                              " WHERE sequencial_movimento_bancario = %1 + 80), (SELECT count(*) FROM korva_fin.titulo_receber"
                              " WHERE sequencial_titulo_receber BETWEEN %1 + 1 AND %1 + 3 AND data_baixa IS NULL))"_s.arg(b);
    struct Passo {
        int titulo;
        const char* lista;
        const char* banco;
    } passos[] = {
        {1, "DEP|DOC-80|480|Recebimento", "480.00|1"},
        {3, "DEP|DOC-80|180|Recebimento", "180.00|2"},
        {2, "", "3"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.titulo);
        ASSERT_TRUE(l.Q_Recebimento->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + p.titulo));
        ASSERT_TRUE(l.SpeedButton2->isVisible() && l.SpeedButton2->isEnabled());
        l.SpeedButton2->click();
        EXPECT_EQ(linhas(l), QString::fromUtf8(p.lista));
        EXPECT_EQ(scalar(movimento), QString::fromUtf8(p.banco));
    }
    // Nothing left: nothing to cancel, change or show.
    EXPECT_FALSE(l.b_cancelar->isEnabled());
    EXPECT_FALSE(l.b_modifica->isEnabled());
    EXPECT_FALSE(l.Q_Recebimento->active());
    exec(u"UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = upper(session_user)"_s);
}

// Two users cancelling two titles of one movement: the second waits for the
// first and leaves the movement the third title's net.
TEST_F(LiquidacaoTest, TwoUsersCancellingTwoTitlesOfOneMovementLeaveItTheThirdsNet)
{
    const QString b = txt(base), t = txt(tipos);
    exec(u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), 1)"
         " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = 1;"
         "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
         " codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empresa)"
         " VALUES (%1 + 80, %1, 'DEP', 'DOC-80', '2026-12-16', 583, %1 + 5, %3);"
         "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES"
         " (%1 + 81, %1 + 1, %1 + 80, %2 + 1, 100, 103, '2026-12-16'), (%1 + 82, %1 + 2, %1 + 80, %2 + 1, 200, 180, '2026-12-16'),"
         " (%1 + 83, %1 + 3, %1 + 80, %2 + 1, 300, 300, '2026-12-16')"_s.arg(b, t, txt(empresa)));
    OutraEstacao outra;
    db::Session& a = outra.sessao;
    // Cancels T1 without committing, so the movement stays locked by the other session and its new
    // amount is not visible here yet.
    a.exec(u"SELECT korva_fin.pkg_liquidacao__cancela_titulo_movimento(%1 + 80, %1 + 1)"_s.arg(b));
    auto tela = abreTela();
    TS_Titulos_Liquidados& l = liquidados(*tela, tipos + 1);
    ASSERT_TRUE(l.Q_Recebimento->locate(u"SEQUENCIAL_TITULO_RECEBER"_s, base + 2));
    // The other user commits while this one waits on the movement.
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        a.commit();
    });
    l.SpeedButton2->click();
    confirma.join();
    a.detach();
    // 583 - 103 - 180 = 300. Had the second cancellation started from the amount read before the
    // other commit, it would have left 403.
    EXPECT_EQ(scalar(u"SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1 + 80"_s.arg(b)),
              u"300.00"_s);
    EXPECT_EQ(linhas(l), u"DEP|DOC-80|300|Recebimento"_s);
    exec(u"UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = upper(session_user)"_s);
}

// Without the right to cancel the accounts still change, and only they:
// the detail's amounts stay as recorded.
TEST_F(LiquidacaoTest, WithoutTheRightToCancelADirectSettlementsAccountsStillChangeAndOnlyThey)
{
    const QString b = txt(base), t = txt(tipos);
    // A receipt of T1 with an addition of 3 on account base + 1 and no discount. The right to
    // cancel is set to 0 explicitly, because the user's row may already exist from another test.
    exec(u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), 0)"
         " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = 0;"
         "INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
         " valor_bruto, acrescimo1, valor_liquido, data, conta_acrescimo1) VALUES (%1 + 84, %1 + 1, %2 + 2, 100, 3, 103,"
         " '2026-12-16', %1 + 1)"_s.arg(b, t));
    auto tela = abreTela();
    TS_Titulos_Liquidados& l = liquidados(*tela);
    EXPECT_EQ(linhas(l), u"T I T|T1|103|A Vista"_s);
    EXPECT_FALSE(l.b_cancelar->isEnabled());
    EXPECT_FALSE(l.SpeedButton2->isEnabled());
    ASSERT_TRUE(l.b_modifica->isVisible() && l.b_modifica->isEnabled());
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        EXPECT_TRUE(d->DBEdit1->isReadOnly() && d->DBEdit6->isReadOnly() && d->DBEdit7->isReadOnly());
        // The account of the first addition is replaced by number, 3102, which is key base + 2.
        // The account typed for the first discount must not be stored, as that discount is zero;
        // the query shows '-' for it, a text that keeps the other columns in their places.
        digita(d->DBEdit11, u"3102"_s);
        digita(d->DBEdit13, u"4101"_s);
        d->B_Grava->click();
        return 0;
    });
    l.b_modifica->click();
    dialogs.verify();
    // A zero discount keeps no account.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', conta_acrescimo1 - %1, coalesce((conta_desconto1 - %1)::text, '-'), valor_bruto,"
                     " acrescimo1, valor_liquido,"
                     " to_char(data, 'DD/MM/YYYY')) FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = %1 + 84"_s.arg(b)),
              u"2|-|100.00|3.00|103.00|16/12/2026"_s);
    // The next run works on the work table again.
    EXPECT_TRUE(tela->Q_Recebimento_Titulo->sqlText().contains(u"FROM WORK_RECEBIMENTO W"_s));
}

// A conversion is listed with its new titles' total; its notes print; it
// cancels only while no new title was received.
TEST_F(LiquidacaoTest, TheSettledTabPrintsAndCancelsAConversion)
{
    exec(conversao(tipos, base, empresa));
    exec(u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), 1)"
         " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = 1"_s);
    guardaErros();
    auto tela = abreTela(5, {2, 3});
    test::ScriptedDialogs dialogs;
    baixaNo<TF_Recebimento_Titulo_Conversao>(*tela, dialogs, [&](TF_Recebimento_Titulo_Conversao* c) {
        adicionaTitulo(*c, dialogs, u"200,00"_s, u"10/01/2027"_s);
        adicionaTitulo(*c, dialogs, QString(), u"10/02/2027"_s);
        c->B_OK->click();
    });
    TS_Titulos_Liquidados& l = liquidados(*tela, tipos + 5);
    const QString chave =
        scalar(u"SELECT max(sequencial_conversao) FROM korva_fin.conversao_receber WHERE codigo_cliente = %1 + 1"_s.arg(txt(base)));
    // The conversion is listed under its own key as the document, with 500, the sum of its two new
    // titles of 200 and 300.
    EXPECT_EQ(linhas(l), u"CONV.|%1|500|CONVERSÃO DE TÍTULOS"_s.arg(chave));
    EXPECT_EQ(l.Q_Recebimento_Conversao->recordCount(), 2);
    EXPECT_FALSE(l.b_modifica->isEnabled());
    ASSERT_TRUE(l.B_Imprime->isVisible() && l.B_Imprime->isEnabled());
    int notas = 0;
    dialogs.expectModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TF_Preview*>(w))
            notas = int(test::modeloPaginas(p->ppViewer1->pages()).count(u"QRShapeMoldura"_s));
        return 0;
    });
    l.B_Imprime->click();
    dialogs.verify();
    // Printing from this tab gives a note for each new title of the conversion, whereas the button
    // of the conversion dialog prints the current one.
    EXPECT_EQ(notas, 2);

    const QString novo = scalar(u"SELECT min(sequencial_titulo_destino) FROM korva_fin.item_conversao_receber"
                                " WHERE sequencial_conversao = %1"_s.arg(chave));
    exec(u"INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_bruto, valor_liquido)"
         " VALUES (%1 + 85, %2, 10, 10)"_s.arg(txt(base), novo));
    // The question is answered Yes, and the refusal then comes from the database through the
    // exception handler, so it is found in erros and not as an expected message. The conversion
    // must still be listed. After the receipt is deleted the same two steps succeed.
    dialogs.expectMessage(u"Deseja Realmente Cancelar a Baixa ?"_s, ui::Yes);
    ASSERT_TRUE(l.b_cancelar->isEnabled());
    l.b_cancelar->click();
    dialogs.verify();
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.value(0).contains(u"já foi recebido"_s)) << erros.join(u' ').toStdString();
    EXPECT_EQ(l.Q_Baixa->recordCount(), 1);
    exec(u"DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = %1 + 85"_s.arg(txt(base)));
    dialogs.expectMessage(u"Deseja Realmente Cancelar a Baixa ?"_s, ui::Yes);
    l.b_cancelar->click();
    dialogs.verify();
    EXPECT_TRUE(l.Q_Baixa->isEmpty());
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_cliente = %1 + 1"
                     " AND numero_titulo = sequencial_titulo_receber::text), (SELECT count(*) FROM korva_fin.titulo_receber"
                     " WHERE sequencial_titulo_receber IN (%1 + 2, %1 + 3) AND data_baixa IS NULL))"_s.arg(txt(base))),
              u"0|2"_s);
    exec(u"UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = upper(session_user)"_s);
}

// "C&ancelar" takes a whole settlement of each kind in one go; "No" keeps it.
TEST_F(LiquidacaoTest, CancellingASettlementOfEachKindReopensItsTitles)
{
    const QString b = txt(base), t = txt(tipos);
    exec(tipoCheque(tipos, base, empresa));
    // One settlement of each kind on its own title: T1 direct, T2 through a bank movement and T3
    // by cheque. They are written straight into the tables, so the test depends on the settled tab
    // and not on the dialogs that would create them.
    exec(u"INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES (upper(session_user), 1)"
         " ON CONFLICT (username) DO UPDATE SET cancelar_liquidacao = 1;"
         "INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
         " valor_bruto, valor_liquido, data) VALUES (%1 + 84, %1 + 1, %2 + 2, 100, 103, '2026-12-16');"
         "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
         " codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empresa)"
         " VALUES (%1 + 80, %1, 'DEP', 'DOC-80', '2026-12-16', 180, %1 + 5, %3);"
         "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto, valor_liquido, data)"
         " VALUES (%1 + 82, %1 + 2, %1 + 80, %2 + 1, 200, 180, '2026-12-16');"
         "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, numero_cheque, valor, data)"
         " VALUES (%1 + 72, %3, '000901', 300, '2026-12-16');"
         "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
         " codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (%1 + 73, %1 + 3, %2 + 4, 300, 300, '2026-12-16');"
         "INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)"
         " VALUES (%1 + 73, %1 + 72)"_s.arg(b, t, txt(empresa)));
    auto tela = abreTela();
    TS_Titulos_Liquidados& l = liquidados(*tela);
    EXPECT_EQ(linhas(l), u"DEP|DOC-80|180|Recebimento P R E|000901|300|Cheque Pré-Datado T I T|T1|103|A Vista"_s);
    struct Caso {
        const char* especie;
        int titulo;
        const char* resta;
    } casos[] = {
        {"DEP", 2, "P R E|000901|300|Cheque Pré-Datado T I T|T1|103|A Vista"},
        {"P R E", 3, "T I T|T1|103|A Vista"},
        {"T I T", 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        ASSERT_TRUE(l.Q_Baixa->locate(u"ESPECIE"_s, QString::fromUtf8(c.especie)));
        ASSERT_TRUE(l.b_cancelar->isVisible() && l.b_cancelar->isEnabled());
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Deseja Realmente Cancelar a Baixa ?"_s, ui::No);
        l.b_cancelar->click();
        // After No the date is still there. Just the first part of the text is compared, because
        // type and amount differ between the three titles.
        EXPECT_EQ(baixa(c.titulo).section(u'|', 0, 0), u"16/12/2026"_s);
        dialogs.expectMessage(u"Deseja Realmente Cancelar a Baixa ?"_s, ui::Yes);
        l.b_cancelar->click();
        dialogs.verify();
        EXPECT_EQ(linhas(l), QString::fromUtf8(c.resta));
        EXPECT_EQ(baixa(c.titulo), u"0.00"_s);
    }
    // Cancelling the settlement must also remove its carrier, the movement or the cheque, and not
    // merely its receipt. The direct settlement has none.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1 + 80),"
                     " (SELECT count(*) FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = %1 + 72))"_s.arg(b)),
              u"0|0"_s);
    exec(u"UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0 WHERE username = upper(session_user)"_s);
}

// "&Modifica" on a title of a bank movement and of a cheque writes that
// receipt's accounts.
TEST_F(LiquidacaoTest, TheAccountsOfABankAndAChequeReceiptChange)
{
    const QString b = txt(base), t = txt(tipos);
    exec(tipoCheque(tipos, base, empresa));
    // Both receipts carry an addition of 3 and no account for it, so that there is an amount the
    // typed account can be stored for; a zero amount would keep none. T2 is paid through the
    // movement, 180 + 3 = 183, and T3 by the cheque, 300 + 3 = 303.
    exec(u"INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
         " codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empresa)"
         " VALUES (%1 + 80, %1, 'DEP', 'DOC-80', '2026-12-16', 183, %1 + 5, %3);"
         "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto, acrescimo1, valor_liquido, data)"
         " VALUES (%1 + 82, %1 + 2, %1 + 80, %2 + 1, 180, 3, 183, '2026-12-16');"
         "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, numero_cheque, valor, data)"
         " VALUES (%1 + 72, %3, '000901', 303, '2026-12-16');"
         "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
         " codigo_tipo_baixa, valor_bruto, acrescimo1, valor_liquido, data)"
         " VALUES (%1 + 73, %1 + 3, %2 + 4, 300, 3, 303, '2026-12-16');"
         "INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)"
         " VALUES (%1 + 73, %1 + 72)"_s.arg(b, t, txt(empresa)));
    auto tela = abreTela();
    TS_Titulos_Liquidados& l = liquidados(*tela);
    struct Caso {
        const char* especie;
        const char* tabela;
        const char* chave;
    } casos[] = {
        {"DEP", "recebimento_titulo", "id_recebimento_titulo = %1 + 82"},
        {"P R E", "recebimento_titulo_cheque", "id_recebimento_titulo_cheque = %1 + 73"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        ASSERT_TRUE(l.Q_Baixa->locate(u"ESPECIE"_s, QString::fromUtf8(c.especie)));
        ASSERT_TRUE(l.b_modifica->isVisible() && l.b_modifica->isEnabled());
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            digita(d->DBEdit11, u"3102"_s);
            d->B_Grava->click();
            return 0;
        });
        l.b_modifica->click();
        dialogs.verify();
        // Account 3102 is key base + 2, so the first part is 2 for both. The net amount is
        // compared as well, to show that saving the account left it alone: 183 for the movement,
        // whose species begins with D, and 303 for the cheque.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', conta_acrescimo1 - %1, valor_liquido) FROM korva_fin.%2 WHERE %3"_s.arg(
                      b, QString::fromLatin1(c.tabela), QString::fromLatin1(c.chave).arg(b))),
                  u"2|%1.00"_s.arg(c.especie[0] == 'D' ? 183 : 303));
    }
}
