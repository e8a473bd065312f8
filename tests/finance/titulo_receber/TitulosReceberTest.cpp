// The receivable titles list and its detail screen on the real database:
// the list's status filter, a hand-entered title saved and refused, the
// correspondent-bank account swap and the settlement history.
#include "core/PastaPrivada.h"
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "banking/ModeloPagina.h"
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "core/Shell.h"
#include "finance/titulo_receber/U_Acompanhamento_Titulo_Receber.h"
#include "finance/titulo_receber/ListaReceber.h"
#include "finance/titulo_receber/U_GerarParcelasContasReceber.h"
#include "finance/titulo_receber/U_Titulo_Receber_Aprovacao.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_Notify.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/DBGrid.h"
#include "ui/CheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/RadioGroup.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <vector>
#include <libpq-fe.h>

#include <chrono>
#include <thread>

using namespace korva;

namespace {

// Fixed notation without decimals, for keys and codes that go into SQL text. QString::number's
// default of six significant digits would turn 7001001 into 7.001e+06, which no longer names the
// row. A fraction would be rounded away, so amounts are passed in other ways.
QString n(double v) { return QString::number(v, 'f', 0); }

// The files the module opens, by their kind, instead of opening them.
class Abridor : public Shell {
public:
    // Registering in the constructor means the object takes over file opening for as long as it is
    // in scope. A test therefore declares it before the step that produces the file.
    Abridor() { Shell::setInstance(this); }
    // Takes the registration back, so that nothing later calls through a pointer to an object that
    // has left its test's stack.
    ~Abridor() override { Shell::setInstance(nullptr); }
    bool open(const QString& file) override
    {
        // Keeps the suffix alone. The expectation can then be plain "pdf", whatever name the
        // module gave the file.
        abertos << QFileInfo(file).suffix();
        // Tells the caller that the file was opened, so the module goes on as it would after a
        // successful opening.
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

// Finds a grid column by the field it shows, without regard to case, and gives its index for use
// with the grid's model. The result is -1 when no column shows the field, so the caller asserts on
// it before building a model index.
int colunaDoCampo(const ui::DBGrid& grade, const QString& campo)
{
    for (int c = 0; c < grade.columnCount(); ++c)
        if (grade.columnFieldName(c).compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Company k of the suite with its species, commitment of a revenue group,
// customers (one inactive), a bank with a correspondent and the titles A
// (open), V (overdue) and L (settled on its own row), on 16/12/2026.
class TitulosReceberTest : public test::DbTest {
protected:
    // Builds the data of one test under keys of its own. Rows go in after those they name: the
    // correspondent account is inserted before the account that points to it, and the customers,
    // species and commitment before the titles. Tests then address rows as base plus a small
    // offset, for example base + 1 for the active customer and also for title A, since each table
    // has its own keys.
    void SetUp() override
    {
        DbTest::SetUp();
        // An error past a pressed button is what the user would see: kept
        // here for the test to look at.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            // A silent abort ends an action whose message has already been shown, so it is not an
            // error to collect. What is left goes into erros, where grava reports it as a failure
            // or a test examines it.
            if (!ui::isSilentAbort(e))
                erros.push_back(e);
        });
        // Counts the fixtures set up in this process, including those of the derived installment
        // class, which shares this function. The first test gets company 701 and base 7001000, the
        // second 702 and 7002000. A test may thus use offsets below 1000 without reaching the keys
        // of the next one.
        static int k = 0;
        ++k;
        empresa = 700 + k;
        base = 7000000.0 + k * 1000;
        // Pins the day the database takes as today. The false makes the setting last for the
        // session instead of the transaction. Title V, due 30/11/2026, is therefore 16 days
        // overdue whenever the tests run.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The configuration table may already hold its row, so one is inserted only when the table
        // is empty. The UPDATE that follows has no WHERE and needs a row to act on.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // These settings are written again for each test. One that turns on the unified chart or
        // changes the foreign currency does not decide how the next one starts. The currencies 1
        // and 2 are shared by all the test companies, hence the ON CONFLICT.
        exec(QStringLiteral(
            "UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0,"
            " conta_corrente_titulo_receber = 1, plano_contas_unificado = 0, utiliza_emitente_titulo = 1;"
            "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$')"
            " ON CONFLICT DO NOTHING;"));
        const QString e = n(empresa), b = n(base);
        // %1 is the company and %2 the base. The species code is "D" plus the company, such as
        // D701, and tests type it in that form. Customer base + 1 belongs to an active entity and
        // base + 2 to an inactive one. Account base + 1, at bank base + 1, points to account base
        // + 2 at bank base + 2.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'D%1', 'Duplicata');"
                 "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (%2, 'Receitas', 'R');"
                 "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho)"
                 " VALUES (%2, 'Vendas', %2);"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 0);"
                 "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade, cgc)"
                 " VALUES (%2 + 1, 'Cliente Ativo', %2 + 1, '11222333000181'), (%2 + 2, 'Cliente Inativo', %2 + 2, NULL);"
                 // Bank 1 collects through bank 2: its account points to one at bank 2.
                 "INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (%2 + 1, 'Banco Cobrador', 1),"
                 " (%2 + 2, 'Banco Correspondente', 0);"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)"
                 " VALUES (%2 + 1, %2 + 1, '0001', 'Centro'), (%2 + 2, %2 + 2, '0002', 'Sul');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                 " codigo_empresa) VALUES (%2 + 2, %2 + 2, '22222', 'Conta Correspondente', %1);"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                 " codigo_empresa, seq_conta_correspondente) VALUES (%2 + 1, %2 + 1, '11111', 'Conta Cobradora', %1, %2 + 2);")
                 .arg(e, b));
        // The three titles take keys base + 1 to base + 3. The installment tests leave out exactly
        // this range when they look for the titles they have made.
        titulo(1, "A", "2027-01-20", 100, {});
        titulo(2, "V", "2026-11-30", 200, {});
        titulo(3, "L", "2026-12-01", 300, QStringLiteral("2026-12-05"));
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Inserts a title of the active customer under key base + i. An empty baixa leaves it open:
    // nothing received, no settlement date or user. With a date the whole value counts as
    // received, as for L: 300 of 300 on 05/12/2026. No receipt row is written, so the settlement
    // lives on the title's own row.
    void titulo(int i, const char* numero, const char* vencimento, double valor, const QString& baixa)
    {
        // The first arg call fills %1 to %5 in one pass. Each later call then takes the lowest
        // marker still left: the value %6, the received value %7, and the settlement's date and
        // user %8 and %9. Those last two carry their own quotes, so that NULL can go in bare.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                            " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, codigo_empenho, numero_titulo,"
                            " data_emissao, data_vencimento_original, data_vencimento, valor, valor_recebido, codigo_indice,"
                            " origem, data_baixa, usuario_baixa)"
                            " VALUES (%1, %2, %2, %3 + 1, %3, %3, '%4', '2026-11-01', '%5', '%5', %6, %7, 1, 'D', %8, %9)")
                 .arg(n(base + i), n(empresa), n(base), QString::fromLatin1(numero), QString::fromLatin1(vencimento))
                 .arg(valor)
                 .arg(baixa.isEmpty() ? 0 : valor)
                 .arg(baixa.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(baixa),
                      baixa.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'FULANO'")));
    }

    // The list as the menu shows it, on this test's company.
    std::unique_ptr<TF_Titulo_Receber_Novo> abreLista()
    {
        return test::abreListaReceber(empresa);
    }

    // Gives the numbers of the listed titles in sorted order, so that expectations do not depend
    // on how the list is ordered. Repeated rows stay: a title listed once per invoice appears as
    // "V V".
    static QStringList numeros(TF_Titulo_Receber_Novo& l)
    {
        QStringList r;
        db::Query& q = *l.Q_Titulo_Receber;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.fieldByName(QStringLiteral("NUMERO_TITULO")).valueAt(i).toString();
        r.sort();
        return r;
    }

    // The detail that Botao of the list opens ("&Novo", "&Altera"); drive runs on it and the list's row.
    static void noDetalhe(TF_Titulo_Receber_Novo& lista, test::ScriptedDialogs& dialogs, QWidget* Botao,
                          const std::function<void(TF_Titulo_Receber_Novo_Detalhe*, db::Query&)>& drive)
    {
        // The script has to be in place before the button is pressed. The detail runs modally
        // inside the press, and drive is executed there, so the code after pressButton runs once
        // the detail has gone.
        dialogs.expectModal([&](QWidget* w) {
            drive(qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w), *lista.Q_Titulo_Receber);
            return 0;
        });
        test::UiDriver::pressButton(Botao);
        dialogs.verify();
    }

    // "Adiciona" of the detail's "Instruções" tab; drive runs on the instruction form it opens.
    static void adicionaInstrucao(TF_Titulo_Receber_Novo_Detalhe& d, test::ScriptedDialogs& dialogs,
                                  const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Instrucao*)>& drive)
    {
        // Meant to be called from inside a driver of the detail, so the instruction form opens as
        // a second modal over it. The script is not verified here; the helper that opened the
        // detail does that after both windows are gone.
        dialogs.expectModal([&](QWidget* w) {
            drive(qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao*>(w));
            return 0;
        });
        test::UiDriver::pressButton(d.b_add_instrucao);
    }

    // The list's current title opened by "&Altera" on one of its tabs; drive
    // runs there, the row is then cancelled and the detail closed.
    static void naAba(TF_Titulo_Receber_Novo& lista, test::ScriptedDialogs& dialogs,
                      QWidget* TF_Titulo_Receber_Novo_Detalhe::*aba,
                      const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& drive)
    {
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            // The tab is passed as a pointer to member because the detail does not exist yet when
            // the caller names it. It is resolved on the window that has just opened.
            QWidget* pagina = d->*aba;
            EXPECT_TRUE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(pagina)));
            // Changing the page also makes the tab read its data, so drive finds the queries of
            // that tab loaded.
            d->PageControl1->setCurrentWidget(pagina);
            drive(*d);
            // The row is cancelled before the window closes. Closing with changed data brings up
            // the question whether to save the record, and no answer to it is scripted here.
            lista.Q_Titulo_Receber->cancel();
            d->close();
            return 0;
        });
        lista.B_Altera->click();
        dialogs.verify();
    }

    void TearDown() override
    {
        // The list belonged to the test body and is already destroyed at this point. The global is
        // cleared so that it does not go on naming it.
        F_Titulo_Receber_Novo = nullptr;
        // The handler captured this fixture, so it is removed before the fixture itself is
        // destroyed.
        ui::setExceptionHandler(nullptr);
        DbTest::TearDown();
    }

    // Bank 341's collection for this company (agency 1234-5, account 67890-1,
    // beneficiary 7654321-8, wallet 109 as species base, an account still
    // being approved) on title Titulo, nosso número 12345678.
    void cobranca341(double Titulo)
    {
        // The agency and the account take key base + 341; the species and the approval row take
        // base. The inserts of bank, species and sales parameters tolerate existing rows, because
        // the credit-bureau test has stored the same species key before it calls this. The
        // approval row has homologado 0, and the tests that make a boleto here expect the warning
        // about an account in that state.
        exec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (341, 'BANCO 341', 'C')"
                            " ON CONFLICT DO NOTHING;"
                            "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)"
                            " VALUES (%1 + 341, 341, '1234', '5', 'AGÊNCIA 341');"
                            "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta,"
                            " digito, nome, codigo_empresa, codigo_cedente, digito_cedente, codigo_empresa_banco)"
                            " VALUES (%1 + 341, %1 + 341, '67890', '1', 'CONTA 341', %3, '7654321', '8', '1234567');"
                            "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa)"
                            " VALUES (%1, 'COBRANÇA REGISTRADA', 'CO', '109', 2) ON CONFLICT DO NOTHING;"
                            "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado,"
                            " versao_chave_boleto) VALUES (%1, %1 + 341, 0, 1);"
                            "INSERT INTO korva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (%3, 0)"
                            " ON CONFLICT (codigo_empresa) DO UPDATE SET desconto_abatimento_boleto = 0;"
                            "UPDATE korva_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = %1 + 341,"
                            " id_especie_cobranca = %1, numero_titulo_banco = '12345678' WHERE sequencial_titulo_receber = %2")
                 .arg(n(base), n(Titulo), n(empresa)));
    }

    // Doubles, because the fields are read with asFloat and compared with these directly. Whole
    // numbers of this size are exact in a double, so equality is reliable.
    double empresa = 0, base = 0;
    // Filled by the handler set in SetUp, from code that runs behind a pressed button. A test that
    // expects an error reads it here and then empties the list, so that the next step starts
    // clean.
    std::vector<std::exception_ptr> erros;

    // The detail's save pressed as a user presses it: no error reaches the
    // user (a refusal's message and its silent abort end the save quietly).
    void grava(TF_Titulo_Receber_Novo_Detalhe* d)
    {
        // Drops what an earlier step left, so that the failures reported below belong to this
        // press.
        erros.clear();
        test::UiDriver::pressButton(d->B_Grava);
        for (const std::exception_ptr& e : erros)
            ADD_FAILURE() << "error past the save: " << ui::exceptionText(e).toStdString();
        erros.clear();
    }

    // The save as above; a refusal (its box, empty: none) stops it, and the
    // detail is then closed with its row cancelled.
    void gravaOuRecusa(test::ScriptedDialogs& dialogs, TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t, const QString& recusa,
                       ui::MsgType tipo)
    {
        // The box is queued before the press, since it appears while the save is still running.
        // With an empty recusa nothing is queued, and tipo has no effect.
        if (!recusa.isEmpty())
            dialogs.expectMessage(recusa, ui::Ok, tipo);
        grava(d);
        // An accepted save closes the detail by itself, so there is nothing left to do. A refused
        // one leaves it open with its row still being edited, which is why the cancel and the
        // close follow.
        if (recusa.isEmpty())
            return;
        t.cancel();
        d->close();
    }
};

// Each row's values at the server's day, read once per row: what is open
// after the receipts up to the day (a later one does not count), the fine and
// the interest of an overdue title, nothing more of a title settled by hand;
// the same as the routines give for each title.
TEST_F(TitulosReceberTest, TheListShowsEachTitlesOpenAndUpdatedValuesAtTheServersDay)
{
    const QString b = n(base);
    // Title A gets two receipts around the pinned day of 16/12/2026: 40 on the 10th, which counts,
    // and 25 on the 20th, which does not. Title V gets a fine of 2 and a daily interest of 1.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET multa = 2, mora_diaria = 1"
                        " WHERE sequencial_titulo_receber = %1 + 2;"
                        "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
                        " valor_bruto, valor_liquido, data) VALUES (%1 + 1, %1 + 1, 40, 40, '2026-12-10'),"
                        " (%1 + 2, %1 + 1, 25, 25, '2026-12-20')")
             .arg(b));
    auto lista = abreLista();
    // The three boxes are, in order, open, settled and overdue titles. With all of them checked,
    // A, L and V are listed together.
    for (QCheckBox* box : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
        box->setChecked(true);
    lista->B_Pesquisa->click();
    db::Query& q = *lista->Q_Titulo_Receber;
    struct Caso {
        int titulo;
        // For A, 100 less the 40 received leaves 60 open, and the updated value is the same
        // because it is not yet due. V's 220 fits 200 plus 2 % of it (4) plus 16 days at 1. L was
        // settled by hand, so nothing is open and its 300 count as received.
        double aberto, atualizado, recebido;
    } casos[] = {{1, 60, 60, 40}, {2, 200, 220, 0}, {3, 0, 0, 300}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), base + c.titulo));
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(), c.aberto);
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat(), c.atualizado);
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_RECEBIDO_GRID")).asFloat(), c.recebido);
        // The same two amounts are asked of the database routines for the pinned day at midnight
        // and compared as text, such as "60.00/60.00". The list and the routines therefore have to
        // agree with each other, not just with the table above.
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', korva_fin.pkg_titulo_receber__valor_aberto(%1, t),"
                                        " korva_fin.pkg_titulo_receber__valor_atualizado(%1, t))"
                                        " FROM (SELECT TIMESTAMP '2026-12-16 00:00:00' t) d")
                             .arg(n(base + c.titulo))),
                  QStringLiteral("%1/%2").arg(c.aberto, 0, 'f', 2).arg(c.atualizado, 0, 'f', 2));
    }
}

TEST_F(TitulosReceberTest, TheStatusBoxesChooseOpenSettledAndOverdueTitles)
{
    auto lista = abreLista();
    struct Caso {
        // The wanted state of the three boxes. The combination with none checked is left out,
        // since unchecking the last box makes the list check another one.
        bool aberto, liquidado, vencido;
        const char* esperado;
    } casos[] = {
        {true, false, false, "A"},      {true, true, false, "A L"}, {true, false, true, "A V"},
        {false, true, false, "L"},      {false, true, true, "L V"}, {false, false, true, "V"},
        {true, true, true, "A L V"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // Boxes that already match are left alone, and each state is read when its turn comes. The
        // order of the cases matters: clicking off the last checked box checks another one. A case
        // for overdue titles alone needs the overdue box already on, or unchecking the settled box
        // would check the open one again after the loop has passed it.
        for (auto [box, marca] : {std::pair{lista->CheckBox1, c.aberto}, std::pair{lista->CheckBox2, c.liquidado},
                                  std::pair{lista->CheckBox3, c.vencido}})
            if (box->isChecked() != marca)
                box->click();
        ASSERT_TRUE(lista->B_Pesquisa->isVisible() && lista->B_Pesquisa->isEnabled());
        lista->B_Pesquisa->click();
        EXPECT_EQ(numeros(*lista).join(u' '), QString::fromLatin1(c.esperado));
    }
}

TEST_F(TitulosReceberTest, AHandTitleIsSavedForAnActiveCustomerAndRefusedForAnInactiveOne)
{
    auto lista = abreLista();
    struct Caso {
        double cliente;
        // A null message means that the save is accepted. The first case is refused under the same
        // number that the second one saves, so the second also shows that the refusal left nothing
        // behind.
        const char* mensagem;
        const char* numero = "NOVO-1";
        bool aprovacao = false; // the company's hand-typed titles need approval
        // The stored row as number=value/origin/manual/approval. SQL's concat skips a NULL, so a
        // title without an approval situation ends in a bare slash.
        const char* gravado = "NOVO-1=150.00/D/1/";
    } casos[] = {
        {base + 2, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {base + 1, nullptr},
        // Stored in editing, as the screen shows it, not as approved.
        {base + 1, nullptr, "NOVO-2", true, "NOVO-2=150.00/D/1/P"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // From this case on the company requires approval of titles typed by hand. It stays in
        // force, so the case has to come last.
        if (c.aprovacao)
            exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, obrig_aprov_receber_manuais) VALUES (%1, 1)")
                     .arg(n(empresa)));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            EXPECT_TRUE(d);
            db::Query& t = *lista->Q_Titulo_Receber;
            // The origin and the company are already on the new row when the detail opens; the
            // test fills in the rest.
            EXPECT_EQ(t.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
            EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), empresa);
            // The values go straight into the dataset and not through the edits, so the edits'
            // exit handlers do not run. The one that matters here, the customer's, is called by
            // hand further down.
            t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(QStringLiteral("D%1").arg(n(empresa)));
            t.fieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QString::fromLatin1(c.numero));
            t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(c.cliente);
            t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(base);
            t.fieldByName(QStringLiteral("VALOR")).setAsFloat(150);
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDateTime(QDateTime(QDate(2027, 1, 30), QTime()));
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(QDateTime(QDate(2027, 1, 30), QTime()));
            // Leaving the customer's edit fills its name and checks its entity.
            if (c.mensagem) {
                dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
                // Called directly, the handler lets its silent abort reach the test. In the save
                // below the same abort passes through the button's handler, where it is filtered
                // out.
                EXPECT_THROW(d->DBEdit2Exit(d->DBEdit2), ui::SilentAbort);
                // The save checks the customer again, so the same message is queued a second time.
                dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
                grava(d); // the message, and the save stops there
                t.cancel();
                d->close();
            } else {
                d->DBEdit2Exit(d->DBEdit2);
                // The label shows the registration number of the active customer from the fixture,
                // which proves that leaving the edit looked the customer up.
                EXPECT_EQ(d->Label32->text(), QStringLiteral("11222333000181"));
                grava(d);
            }
            return 0;
        });
        // A click on a disabled button does nothing in Qt, and the test would then fail later and
        // less clearly.
        ASSERT_TRUE(lista->B_Novo->isVisible() && lista->B_Novo->isEnabled());
        lista->B_Novo->click();
        dialogs.verify();
        // With no matching row string_agg gives NULL, which reads as an empty string. That is what
        // a refused case expects.
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(numero_titulo, '=', valor, '/', origem, '/', manual, '/',"
                                        " situacao_aprovacao), ' ') FROM korva_fin.titulo_receber"
                                        " WHERE codigo_empresa = %1 AND numero_titulo = '%2'")
                             .arg(n(empresa), QString::fromLatin1(c.numero))),
                  c.mensagem ? QString() : QString::fromUtf8(c.gravado));
    }
}

// A title typed on the collecting bank's account is registered on its
// correspondent account; the typed one is kept as its correspondent data.
TEST_F(TitulosReceberTest, AnAccountOfACorrespondentBankIsSwappedForItsCorrespondent)
{
    auto lista = abreLista();
    lista->CheckBox1->setChecked(true);
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
        // The detail may open with the row merely being browsed. Fields can be set only in an
        // editing state, so editing is started when it has not been already.
        if (t.state() == db::DatasetState::Browse)
            t.edit();
        // Bank and account base + 1 are the collecting pair. The fixture links that account to
        // base + 2, which is where the save has to move the title.
        t.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(base + 1);
        t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(base + 1);
        t.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(QStringLiteral("11111"));
        grava(d);
    });
    // The keys are shown less the base. "2/2/1/1" reads as bank and account base + 2 on the title,
    // with the typed bank and account base + 1 kept as the correspondent data.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_banco - %1, '/', sequencial_conta_corrente - %1, '/',"
                                    " banco_correspondente - %1, '/', seq_conta_correspondente - %1)"
                                    " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                         .arg(n(base), n(base + 1))),
              QStringLiteral("2/2/1/1"));

    // A later save of the title keeps the swap (the value is the header's: the user holds ALTERAR_TITULO).
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                        "INSERT INTO korva_rh.funcionario (username, alterar_titulo) VALUES (upper(session_user), '1')"));
    // The guard removes the user's right even when an ASSERT leaves the test early.
    const auto semDireito = qScopeGuard(
        [this] { exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)")); });
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
        if (t.state() == db::DatasetState::Browse)
            t.edit();
        t.fieldByName(QStringLiteral("VALOR")).setAsFloat(120);
        grava(d);
    });
    // The second save changes the value alone. The four keys have to stay as they were: the bank
    // now on the title has no correspondent, so there is nothing to swap again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_banco - %1, '/', sequencial_conta_corrente - %1, '/',"
                                    " banco_correspondente - %1, '/', seq_conta_correspondente - %1, '/', valor)"
                                    " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                         .arg(n(base), n(base + 1))),
              QStringLiteral("2/2/1/1/120.00"));
}

// A title stored elsewhere holding every lock of the screen on its header
// (the company under replication, the index after a receipt, an advance's
// customer, a boleto species' bank, the local company and discount an
// instruction changed) shows them locked, and its save, with the fine typed,
// writes them back as they are: the database takes it.
TEST_F(TitulosReceberTest, ATitleHoldingTheScreensLocksIsSavedWithThemAsTheyAre)
{
    const QString e = n(empresa), b = n(base), chave = n(base + 10);
    exec(QStringLiteral("UPDATE korva.config_korva SET utiliza_replicacao_dados = 1;"
                        "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                        "INSERT INTO korva_rh.funcionario (username, alterar_titulo, visualizar_titulo_receber)"
                        " VALUES (upper(session_user), '1', 1)"));
    // The replication switch is not among the settings that SetUp writes, so it is put back here,
    // on an early exit too.
    const auto desfaz = qScopeGuard([this] {
        exec(QStringLiteral("UPDATE korva.config_korva SET utiliza_replicacao_dados = NULL;"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
    });
    // Each row causes one of the locks checked below. The species that names a bank locks the
    // bank, the receipt locks the index, and the refund tied to an advance locks the customer. Of
    // the two instructions, the one on field "L" locks the local company and the one on field "T"
    // the discount with its day. The company is locked by the replication switch set above.
    ownerExec(QStringLiteral(
                  "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco)"
                  " VALUES (%2 + 10, 'Cobrança', 'CO', %2 + 1);"
                  "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
                  " codigo_cliente, sequencial_especie_titulo, codigo_empenho, numero_titulo, data_emissao,"
                  " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, codigo_banco, id_especie_cobranca,"
                  " data_desconto, multa)"
                  " VALUES (%3, %1, %1, %2 + 1, %2, %2, 'TRAVAS', '2026-11-01', '2027-01-20', '2027-01-20', 100, 1, 'D',"
                  " %2 + 1, %2 + 10, '2026-12-20 08:30', 0);"
                  "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido)"
                  " VALUES (%3, %3, 10);"
                  "INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao)"
                  " VALUES (%3, 500, '2026-11-01');"
                  "INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,"
                  " sequencial_titulo_receber) VALUES (%3, %3, %3);"
                  "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)"
                  " VALUES (%2 + 20, 'Troca de local', 'L'), (%2 + 21, 'Concede desconto', 'T');"
                  "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                  " codigo_instrucao_cobranca) VALUES (%2 + 20, %3, %2 + 20), (%2 + 21, %3, %2 + 21)")
                  .arg(e, b, chave));
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("TRAVAS")));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        // An edit counts as locked when it is either disabled or read-only, since both stop the
        // user. The checks further down that look at isEnabled alone are stricter.
        EXPECT_FALSE(d->DBEdit13->isEnabled() && !d->DBEdit13->effectiveReadOnly()) << "index";
        EXPECT_FALSE(d->DBEdit2->isEnabled() && !d->DBEdit2->effectiveReadOnly()) << "customer";
        EXPECT_FALSE(d->DBEdit27->isEnabled() && !d->DBEdit27->effectiveReadOnly()) << "bank";
        EXPECT_FALSE(d->DBEdit30->isEnabled() && !d->DBEdit30->effectiveReadOnly()) << "company";
        EXPECT_FALSE(d->DBEdit11->isEnabled()) << "local company";
        EXPECT_FALSE(d->DBEdit7->isEnabled()) << "discount";
        EXPECT_FALSE(d->DBDateEdit4->isEnabled()) << "discount's day";
        // The fine is still free and is the one thing typed. The save then has a real change to
        // write while it carries the locked values along.
        ASSERT_TRUE(d->DBEdit5->isEnabled() && !d->DBEdit5->effectiveReadOnly());
        // The edit is made active and its text selected first, so that the typed 3 replaces the
        // old fine instead of being added to it.
        EXPECT_TRUE(ui::setActiveControl(d, d->DBEdit5));
        d->DBEdit5->selectAll();
        test::UiDriver::type(QStringLiteral("3"), d->DBEdit5);
        grava(d);
        EXPECT_FALSE(d->isVisible());
    });
    // trim_scale removes trailing zeros, so the fine reads 3. The discount's day was inserted with
    // the time 08:30 and is expected at 00:00. The two comparisons at the end come out as t when
    // the company and the local company are still the test's own.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', trim_scale(multa), trim_scale(desconto),"
                                    " to_char(data_desconto, 'DD/MM HH24:MI'), codigo_indice, codigo_cliente - %2,"
                                    " codigo_banco - %2, codigo_empresa = %1, codigo_empresa_local = %1)"
                                    " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %3")
                         .arg(e, b, chave)),
              QStringLiteral("3|0|20/12 00:00|1|1|1|t|t"));
}

// A discount typed, then an instruction that changes it added on the
// instruction tab: the title is saved with the discount on the way, the
// instruction recorded, the discount then locked and the last save writes it
// back; the user's own statement may no longer change it.
TEST_F(TitulosReceberTest, AnInstructionChangingTheDiscountIsAddedAfterItAndThenLocksIt)
{
    const QString e = n(empresa), b = n(base), chave = n(base + 11);
    // The user gets the right to see titles but not the one to alter them. The statement run at
    // the end of the test on the same user's connection is made under this profile.
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                        "INSERT INTO korva_rh.funcionario (username, visualizar_titulo_receber) VALUES (upper(session_user), 1)"));
    const auto desfaz =
        qScopeGuard([this] { exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)")); });
    // Instruction type base + 22 acts on field "T", the discount. It asks for no complement and
    // does not update the title, so the form can be saved with the code alone.
    ownerExec(QStringLiteral(
                  "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
                  " codigo_cliente, sequencial_especie_titulo, codigo_empenho, numero_titulo, data_emissao,"
                  " data_vencimento_original, data_vencimento, valor, codigo_indice, origem)"
                  " VALUES (%3, %1, %1, %2 + 1, %2, %2, 'DESCONTO', '2026-11-01', '2027-01-20', '2027-01-20', 100, 1, 'D');"
                  "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                  " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber)"
                  " VALUES (%2 + 22, 'Concede desconto', 'T', 'C', 0, 0, 1)")
                  .arg(e, b, chave));
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("DESCONTO")));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        ASSERT_TRUE(d->DBEdit7->isEnabled() && !d->DBEdit7->effectiveReadOnly());
        EXPECT_TRUE(ui::setActiveControl(d, d->DBEdit7));
        d->DBEdit7->selectAll();
        // The discount is typed and not saved by hand. When the instruction form opens, the title
        // still holds this 5 as a pending change.
        test::UiDriver::type(QStringLiteral("5"), d->DBEdit7);
        d->PageControl1->setCurrentWidget(d->TabSheet5);
        adicionaInstrucao(*d, dialogs, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao* f) {
            EXPECT_TRUE(ui::setActiveControl(f, f->DBEdit1));
            f->DBEdit1->selectAll();
            test::UiDriver::type(n(base + 22), f->DBEdit1);
            test::UiDriver::pressButton(f->B_Grava);
            EXPECT_FALSE(f->isVisible());
        });
        // The lock takes effect as soon as the instruction exists, with the detail still open. The
        // save that follows runs with the discount already locked.
        EXPECT_FALSE(d->DBEdit7->isEnabled());
        grava(d);
        EXPECT_FALSE(d->isVisible());
    });
    dialogs.verify();
    // Reads the discount and the number of instructions together. "5|1" means that both the typed
    // discount and the instruction arrived, and the same query is used again after the refused
    // statement.
    const QString gravado = QStringLiteral("SELECT concat_ws('|', trim_scale(desconto), (SELECT count(*) FROM korva_fin.instrucao_titulo i"
                                           " WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber))"
                                           " FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = %1")
                                .arg(chave);
    EXPECT_EQ(scalar(gravado), QStringLiteral("5|1"));
    // This goes round the screen: a plain UPDATE on the connection the application uses. It shows
    // that the lock is kept by the database and not just by a disabled edit.
    const test::RespostaSqlUsuario r = test::executaNaConexaoDoUsuario(
        conn(), QStringLiteral("UPDATE korva_fin.titulo_receber SET desconto = 9 WHERE sequencial_titulo_receber = %1").arg(chave));
    // 42501 is PostgreSQL's code for insufficient privilege. The message names the title by its
    // number.
    EXPECT_EQ(r.sqlstate, QStringLiteral("42501")) << r.erro.toStdString();
    EXPECT_EQ(r.erro, QStringLiteral("Título a receber DESCONTO não pode ser alterado."));
    EXPECT_EQ(scalar(gravado), QStringLiteral("5|1"));
}

// The history of a settled title without receipts is its own row; a pending
// invoice settlement shows as waiting for approval.
TEST_F(TitulosReceberTest, TheHistoryShowsTheTitlesOwnSettlementAndAPendingOne)
{
    // A settlement still pending ("P") on title V, the overdue one, for 50. It has not been
    // received, yet the history has to show it.
    exec(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber,"
                        " situacao, data, valor_bruto, valor_liquido) VALUES (%1, %1, 'P', '2026-12-10', 50, 50)")
             .arg(n(base + 2)));
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    struct Caso {
        const char* numero;
        // Each history row is written as species/net value/situation. L has no receipts and yields
        // its own settlement of 300. V yields the pending 50, and A has no rows, so its text is
        // empty.
        const char* linhas;
    } casos[] = {{"L", "BAI/300.00/Aprovação"}, {"V", "FAT/50.00/Aguardando Aprovação"}, {"A", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)))
            << numeros(*lista).join(u' ').toStdString();
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
            QStringList linhas;
            db::Query& b = *d->Q_Baixa;
            // The rows are read by index and kept in the order the query gives them.
            for (int i = 0; i < b.recordCount(); ++i)
                linhas << QStringLiteral("%1/%2/%3")
                              .arg(b.fieldByName(QStringLiteral("ESPECIE")).valueAt(i).toString(),
                                   QString::number(b.fieldByName(QStringLiteral("VALOR_LIQUIDO")).valueAt(i).toDouble(), 'f', 2),
                                   b.fieldByName(QStringLiteral("SITUACAO")).valueAt(i).toString());
            EXPECT_EQ(linhas.join(u' '), QString::fromUtf8(c.linhas));
            // No foreign currency configured for receipts: the compact totals.
            EXPECT_EQ(d->Panel4->maximumHeight(), 93);
            EXPECT_TRUE(d->pMoedaEstrangeira->isHidden());
            d->close();
        });
        lista->Q_Titulo_Receber->cancel();
    }
}

// A boleto species (CO) of the "Diversos" origin fixes and locks the bank
// and brings its rates; the value's exit applies them by the configured
// methods (METODO_C: interest as given, fine as a percentage of the value).
TEST_F(TitulosReceberTest, ABoletoSpeciesBringsItsBankAndRatesByTheConfiguredMethods)
{
    // The species is tied to bank base + 2 and carries a daily interest of 2 and a fine of 10. The
    // cases below turn these two rates into amounts.
    exec(QStringLiteral("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                        " percentual_mora_diaria, multa) VALUES (%1, 'Boleto', 'CO', %2, 2, 10)")
             .arg(n(base + 9), n(base + 2)));
    struct Caso {
        const char *mora, *multa;
        // All the cases use a value of 1000. With METODO_C the interest stays at 2; without a
        // method it becomes 2 % of 1000, which is 20. With METODO_C the fine becomes 10 % of 1000,
        // which is 100; with METODO_A or none it stays at 10.
        double moraDiaria, valorMulta;
    } casos[] = {{"METODO_C", "METODO_A", 2, 10}, {"METODO_C", "METODO_C", 2, 100}, {nullptr, nullptr, 20, 10}};
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(QString::fromLatin1(c.mora), QString::fromLatin1(c.multa)).toStdString());
        // Puts the quotes on here, so that a missing method can be stored as a bare NULL.
        const auto texto = [](const char* t) { return t ? QStringLiteral("'%1'").arg(QString::fromLatin1(t)) : QStringLiteral("NULL"); };
        exec(QStringLiteral("UPDATE korva.config_korva SET calculo_mora = %1, calculo_multa = %2").arg(texto(c.mora), texto(c.multa)));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            EXPECT_EQ(d->AdrockDBRadioGroup1->itemIndex(), 0);
            // An account of the other bank is set first. When the species then brings its own
            // bank, this account no longer fits, and the test can see it being cleared.
            t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(base + 1);
            t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(base + 9);
            // The fields were set in the dataset, so the exit that reacts to the species is called
            // by hand. It fills in the bank and its name, clears the account and locks the bank's
            // controls.
            d->DBEdit8Exit(d->DBEdit8);
            EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat(), base + 2);
            EXPECT_EQ(t.fieldByName(QStringLiteral("NOME_BANCO")).asString(), QStringLiteral("Banco Correspondente"));
            EXPECT_TRUE(t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull());
            EXPECT_FALSE(d->DBEdit27->isEnabled());
            EXPECT_FALSE(d->b_banco->isEnabled());
            t.fieldByName(QStringLiteral("VALOR")).setAsFloat(1000);
            // The rates are worked out when the value's edit is left, because they depend on the
            // value. The value is therefore set first.
            d->DBEdit4Exit(d->DBEdit4);
            EXPECT_EQ(t.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat(), c.moraDiaria);
            EXPECT_EQ(t.fieldByName(QStringLiteral("MULTA")).asFloat(), c.valorMulta);
            EXPECT_FALSE(d->DBEdit6->isEnabled());
            EXPECT_FALSE(d->DBEdit5->isEnabled());
            t.cancel();
            d->close();
        });
    }
}

// The tabs read when they become active: a title that was the origin of two
// conversions lists the origin items of both and the destinations of the
// last; the commission reversal names its destination title; the
// credit-bureau notice lists the titles of its item and enables the viewer.
TEST_F(TitulosReceberTest, TheConversionCommissionAndCreditBureauTabsShowWhatTheTitleTookPartIn)
{
    const QString b = n(base), a = n(base + 1), v = n(base + 2), l = n(base + 3);
    // Title A is the origin of two conversions: the first gives V, the second gives L and carries
    // a settlement type with gerar_estorno_comissao 2. The credit-bureau item belongs to A and
    // lists A and V as its documents.
    exec(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, gerar_estorno_comissao)"
                        " VALUES (%1, 'Conversão', 2);"
                        "INSERT INTO korva_fin.conversao_receber (sequencial_conversao) VALUES (%1 + 1), (%1 + 2);"
                        "INSERT INTO korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao,"
                        " sequencial_titulo_origem, sequencial_titulo_destino, tipo_baixa, valor)"
                        " VALUES (%1 + 1, %1 + 1, %2, %3, NULL, 100), (%1 + 2, %1 + 2, %2, %4, %1, 100);"
                        "INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber,"
                        " indicador_tipo_comunicado, valor_boleto) VALUES (%1, %2, 'B', 300);"
                        "INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber)"
                        " VALUES (%1, %2), (%1, %3);")
             .arg(b, a, v, l));
    auto lista = abreLista();
    lista->CheckBox1->setChecked(true);
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        // Reads one field of all rows in query order and joins the values with spaces. Nothing is
        // sorted, so the order counts in the expectations.
        const auto coluna = [](db::Query& q, const char* campo) {
            QStringList r;
            for (int i = 0; i < q.recordCount(); ++i)
                r << q.fieldByName(QString::fromLatin1(campo)).valueAt(i).toString();
            return r.join(u' ');
        };
        // Changing the page is what starts the reading. The queries are therefore looked at after
        // the change and not when the detail opens.
        d->PageControl1->setCurrentWidget(d->TabConversao);
        // "A A" is the origin item of each of the two conversions. The destination shows L alone,
        // since it follows the last conversion and leaves out V of the first.
        EXPECT_EQ(coluna(*d->Q_Origem, "NUMERO_TITULO"), QStringLiteral("A A"));
        EXPECT_EQ(coluna(*d->Q_Destino, "NUMERO_TITULO"), QStringLiteral("L"));
        d->PageControl1->setCurrentWidget(d->TabSheet8);
        EXPECT_TRUE(d->Pnl_ComissaoConversao->isVisibleTo(d));
        // The label's text ends in a carriage return, which is part of the expected value.
        EXPECT_EQ(d->Lbl_TituloConversao->text(), QStringLiteral("L, chave %1\r").arg(l));
        d->PageControl1->setCurrentWidget(d->TabSerasa);
        EXPECT_EQ(coluna(*d->Q_OrigemSerasa, "NUMERO_TITULO"), QStringLiteral("A V"));
        EXPECT_TRUE(d->btnVisualizaBoletoSerasa->isEnabled());
        d->PageControl1->setCurrentWidget(d->TabSheet1);
        // Going back to the first page hides the panel again, so it does not stay in view on a tab
        // it does not belong to.
        EXPECT_TRUE(d->Pnl_ComissaoConversao->isHidden());
        d->close();
    });
}

// The export writes a header and one line a title, in Windows-1252 with CRLF
// to the chosen name plus ".csv"; a name with the separator is quoted so the
// columns after it stay in place.
TEST_F(TitulosReceberTest, TheExportQuotesATextWithTheSeparator)
{
    // The comma in the name is also the separator of the file. Without quotes this customer would
    // push the columns after it one place to the right.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET razao_social = 'Silva, Souza & Cia' WHERE codigo_cliente = %1")
             .arg(n(base + 1)));
    auto lista = abreLista();
    lista->CheckBox1->setChecked(true);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    QTemporaryDir pasta;
    // The name is given without a suffix, and the file is opened below as the same name plus
    // ".csv".
    const QString nome = QDir(pasta.path()).filePath(QStringLiteral("titulos"));
    test::ScriptedDialogs dialogs;
    // The script answers the file dialog with the chosen name first and then takes the closing
    // message, in the order the export shows them.
    dialogs.expectOpenFile(nome);
    dialogs.expectMessage(QStringLiteral("Arquivo gerado !"), ui::Ok, ui::MsgType::Information);
    ASSERT_TRUE(lista->b_exportar->isVisible() && lista->b_exportar->isEnabled());
    lista->b_exportar->click();
    dialogs.verify();
    QFile arquivo(nome + QStringLiteral(".csv"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // E9 is the letter é in Windows-1252. The literal is split after it because a hex escape takes
    // all the hex digits that follow, and the "c" of the next letters is one of them.
    EXPECT_TRUE(bytes.startsWith("Empresa ,Chave ,Esp\xE9" "cie ,Titulo ,")) << bytes.left(40).toStdString();
    const QList<QByteArray> linhas = bytes.split('\n');
    // The header, three titles and an empty last piece after the final line break make five. An
    // export without the closing break would give four.
    ASSERT_EQ(linhas.size(), 5) << bytes.toStdString();
    EXPECT_TRUE(linhas.last().isEmpty());
    // The text was split at the line feed alone, so the carriage return of each CRLF must still
    // end the line.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(linhas.at(i).endsWith('\r')) << i;
    // Starts after the header. In each title's line one comma belongs to the customer's name,
    // which is why one is taken off before the separators are counted.
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(linhas.at(i).contains(",\"Silva, Souza & Cia\",")) << linhas.at(i).toStdString();
        // 15 columns: 14 separators outside the quotes.
        EXPECT_EQ(linhas.at(i).count(',') - 1, 14) << linhas.at(i).toStdString();
    }
}

// A hand title may be dated back as many days as the accounting parameter
// says, never ahead; its due date moves past weekends and the company's
// holidays in the same save.
TEST_F(TitulosReceberTest, TheEmissionWindowAndTheDueDateMovedPastWeekendAndHoliday)
{
    // The client's clock is pinned as well as the server's, both to 16/12/2026 10:00, so the
    // allowed window does not move with the day the test is run.
    RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
    // Three days back from 16/12 gives a window of 13/12 to 16/12. The holiday is entered for the
    // test's own company, on Monday 08/02/2027.
    exec(QStringLiteral("INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)"
                        " ON CONFLICT (nome) DO UPDATE SET valor_n = 3;"
                        "INSERT INTO korva_fin.feriado_empresa (codigo_empresa, data, descricao)"
                        " VALUES (%1, '2027-02-08', 'Feriado')")
             .arg(n(empresa)));
    const QString recusa =
        QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 13/12/2026 e 16/12/2026");
    struct Caso {
        const char* numero;
        QDate emissao, vencimento;
        // E-1 lies exactly on the first allowed day and passes; its due date moves from Saturday
        // 02/01 to Monday 04/01. E-4 falls on Sunday 07/02, where the next day is the holiday, so
        // it moves two days to 09/02. E-2 and E-3 lie one day outside the window, one at each end.
        const char* gravado; // the stored due date; none when refused
    } casos[] = {
        {"E-1", QDate(2026, 12, 13), QDate(2027, 1, 2), "2027-01-04"},  // Saturday: Monday
        {"E-2", QDate(2026, 12, 12), QDate(2027, 1, 4), nullptr},       // four days back
        {"E-3", QDate(2026, 12, 17), QDate(2027, 1, 4), nullptr},       // tomorrow
        {"E-4", QDate(2026, 12, 16), QDate(2027, 2, 7), "2027-02-09"},  // Sunday, then the holiday
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            // A shorthand for the many field assignments below. It holds the row's query by
            // reference, so it works on the row the detail is editing.
            const auto f = [&t](const char* campo) -> db::Field& { return t.fieldByName(QString::fromLatin1(campo)); };
            f("CODIGO_ESPECIE").setAsString(QStringLiteral("D%1").arg(n(empresa)));
            f("NUMERO_TITULO").setAsString(QString::fromLatin1(c.numero));
            f("CODIGO_EMPENHO").setAsFloat(base);
            f("VALOR").setAsFloat(80);
            f("DATA_EMISSAO").setAsDateTime(QDateTime(c.emissao, QTime()));
            f("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(QDateTime(c.vencimento, QTime()));
            f("DATA_VENCIMENTO").setAsDateTime(QDateTime(c.vencimento, QTime()));
            // A null stored date marks a refusal, and the window's message is then expected.
            // Otherwise the empty text tells the helper that the save must go through.
            gravaOuRecusa(dialogs, d, t, c.gravado ? QString() : recusa, ui::MsgType::Warning);
        });
        // Reads the due date back from the table, because the move past weekend and holiday has to
        // be in the stored row. A refused title has no row, which gives an empty text.
        EXPECT_EQ(scalar(QStringLiteral("SELECT to_char(data_vencimento, 'YYYY-MM-DD') FROM korva_fin.titulo_receber"
                                        " WHERE codigo_empresa = %1 AND numero_titulo = '%2'")
                             .arg(n(empresa), QString::fromLatin1(c.numero))),
                  c.gravado ? QString::fromLatin1(c.gravado) : QString());
    }
    // The clock is set for the whole process, so the replacement is withdrawn before the next
    // test.
    RelogioLocal::Define({});
}

// The totals panel shrinks to the foreign rows it shows: none configured,
// the configured currencies, or the title's own foreign receipts.
TEST_F(TitulosReceberTest, TheTotalsPanelFitsTheForeignRowsItShows)
{
    exec(QStringLiteral("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (3, 'Euro', 'EUR')"
                        " ON CONFLICT DO NOTHING"));
    struct Caso {
        const char* estrangeira1;
        int conta;
        // The expected heights follow the rows shown. Without a foreign currency the panel is 74
        // high, and with the configured one and no international account it is 93 with both rows.
        // With the international account the receipts decide: none gives 80, one currency gives 87
        // with one row, two give 104 with both.
        QList<int> moedas; // currencies of the title's receipts
        int altura;
        bool linha1, linha2;
    } casos[] = {
        {"NULL", 0, {}, 74, false, false}, {"2", 0, {}, 93, true, true}, {"2", 1, {}, 80, false, false},
        {"2", 1, {2}, 87, true, false},    {"2", 1, {2, 3}, 104, true, true},
    };
    auto lista = abreLista();
    // Counts on across the cases instead of starting again, so each receipt gets a fresh key from
    // base + 101 upwards.
    int recebimento = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.altura);
        // The receipts of title A are removed together with the change of settings. Each case then
        // starts with none and adds the currencies it needs.
        exec(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = %1, conta_moeda_internacional = %2;"
                            "DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = %3")
                 .arg(QString::fromLatin1(c.estrangeira1))
                 .arg(c.conta)
                 .arg(n(base + 1)));
        for (int moeda : c.moedas)
            exec(QStringLiteral("INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
                                " valor_liquido, moeda_recebimento, sequencial_movimento_bancario) VALUES (%1, %2, 10, %3, NULL)")
                     .arg(n(base + 100 + ++recebimento), n(base + 1))
                     .arg(moeda));
        lista->CheckBox1->setChecked(true);
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
            EXPECT_EQ(d->Panel4->maximumHeight(), c.altura);
            // isHidden looks at the label itself and not at whether its parents are on the screen,
            // so the result is the choice made for that row.
            EXPECT_EQ(!d->LbEstrangeira1->isHidden(), c.linha1);
            EXPECT_EQ(!d->LbEstrangeira2->isHidden(), c.linha2);
            d->close();
        });
        lista->Q_Titulo_Receber->cancel();
    }
}

// The typed search: a field, an operator and the text, over every status.
TEST_F(TitulosReceberTest, TheTypedSearchNarrowsTheList)
{
    auto lista = abreLista();
    // With all the statuses allowed, a title missing from the result was left out by the typed
    // condition and not by a box.
    for (QCheckBox* box : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
        box->setChecked(true);
    struct Caso {
        const char* campo;
        const char* operador;
        // The text for the customer is the last four digits of the code, such as 1001 of 7001001,
        // which all three titles contain. The value condition is inclusive: 200 keeps V as well as
        // L.
        QString texto;
        const char* esperado;
    } casos[] = {
        {"Código Cliente", "Contendo", n(base + 1).right(4), "A L V"},
        {"Código Cliente", "Contendo", QStringLiteral("99999999"), ""},
        {"Numero Titulo", "=", QStringLiteral("V"), "V"},
        {"Chave", "=", n(base + 3), "L"},
        {"Valor", ">=", QStringLiteral("200"), "L V"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(c.campo), QString::fromLatin1(c.operador), c.texto).toStdString());
        lista->ComboBox1->setCurrentIndex(lista->ComboBox1->findText(QString::fromUtf8(c.campo)));
        // findText gives -1 for a caption that is not offered. Asserting here stops the test
        // before it searches with some other field.
        ASSERT_GE(lista->ComboBox1->currentIndex(), 0);
        // Setting the index from code is followed by calling the change handler by hand. It runs
        // before the operator is looked up, which is the order in which a user meets the two
        // boxes.
        lista->ComboBox1Change(lista->ComboBox1);
        lista->ComboBox2->setCurrentIndex(lista->ComboBox2->findText(QString::fromLatin1(c.operador)));
        ASSERT_GE(lista->ComboBox2->currentIndex(), 0);
        lista->Word_Search->setText(c.texto);
        lista->B_Pesquisa->click();
        EXPECT_EQ(numeros(*lista).join(u' '), QString::fromLatin1(c.esperado));
    }
}

// Leaving the header's edits of a new title: the commitment checks of the
// unified chart and of the plain one, the value converted by today's index
// value, and "Previsões" emptying the customer.
TEST_F(TitulosReceberTest, TheHeaderExitsCheckTheCommitmentAndConvertTheValue)
{
    const QString b = n(base), e = n(empresa);
    // Four situations are prepared. Account base has a child account, so it is not a leaf.
    // Commitment base + 5 is active but has no account, and base + 6 is switched off. Index 2 is
    // worth 5 on the pinned day.
    exec(QStringLiteral("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo)"
                        " VALUES (%1 + 5, 'Sem conta', %1, 1), (%1 + 6, 'Desativado', %1, 0);"
                        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
                        " VALUES (%1, %2, %1, 'Vendas');"
                        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                        " codigo_conta_pai) VALUES (%1 + 1, %2, %1 + 900, 'Filha', %1);"
                        "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, '2026-12-16', 5)"
                        " ON CONFLICT DO NOTHING;")
             .arg(b, e));
    struct Empenho {
        // The mode of the chart for this case: 1 looks the commitment up as an accounting account,
        // 0 treats it as a plain commitment. The inactive commitment is tested in plain mode, the
        // other two in unified mode.
        int plano;
        double codigo;
        QString mensagem;
    } empenhos[] = {
        {1, base, QStringLiteral("Não pode haver lançamentos para conta %1 porque ela não é do Ultimo Nível").arg(b)},
        {1, base + 5, QStringLiteral("Conta Contábil Desativada!!")},
        {0, base + 6, QStringLiteral("Empenho Desativado!!")},
    };
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
        const auto f = [&t](const char* campo) -> db::Field& { return t.fieldByName(QString::fromLatin1(campo)); };
        for (const Empenho& c : empenhos) {
            SCOPED_TRACE(c.mensagem.toStdString());
            // The mode is set on the open form, which makes it possible to try both charts in one
            // opening without changing the stored configuration.
            d->plano_contas_unificado = c.plano;
            f("CODIGO_EMPENHO").setAsFloat(c.codigo);
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
            // The exit is called directly, so its silent abort arrives here as an exception after
            // the message has been shown.
            EXPECT_THROW(d->DBEdit3Exit(d->DBEdit3), ui::SilentAbort);
        }
        struct Valor {
            double indice;
            // In the national currency the exit leaves the open value and the converted total
            // alone, so the 7 and 9 put there survive. In index 2 the value of 1000 at 5 gives
            // 5000 converted and open, and the converted total takes 1000. The updated value
            // equals the converted one in both cases.
            double aberto, totalConvertido, convertido;
        } valores[] = {{1, 7, 9, 1000}, {2, 5000, 1000, 5000}};
        for (const Valor& v : valores) {
            SCOPED_TRACE(v.indice);
            // Recognisable numbers are placed in both fields before each exit. They tell a field
            // that was left alone from one that was written with a new amount.
            f("VALOR_ABERTO").setAsFloat(7);
            f("VALOR_TOTAL_CONVERTIDO").setAsFloat(9);
            f("CODIGO_INDICE").setAsFloat(v.indice);
            f("VALOR").setAsFloat(1000);
            d->DBEdit4Exit(d->DBEdit4);
            EXPECT_EQ(f("VALOR_ABERTO").asFloat(), v.aberto);
            EXPECT_EQ(f("VALOR_TOTAL_CONVERTIDO").asFloat(), v.totalConvertido);
            EXPECT_EQ(f("VALOR_CONVERTIDO").asFloat(), v.convertido);
            EXPECT_EQ(f("VALOR_ATUALIZADO").asFloat(), v.convertido);
        }
        f("CODIGO_CLIENTE").setAsFloat(base + 1);
        QAbstractButton* previsoes = d->AdrockDBRadioGroup1->button(1);
        EXPECT_TRUE(previsoes && previsoes->isEnabled());
        // EXPECT does not stop the driver, so the pointer is tested again before it is used.
        if (previsoes) {
            previsoes->click();
            EXPECT_TRUE(f("CODIGO_CLIENTE").isNull());
        }
        t.cancel();
        d->close();
    });
}

// The account check before the save: a settled title is saved unchecked; an
// account of another bank is refused; with the local company in use, an
// account of the company the local one is a branch of is refused too.
TEST_F(TitulosReceberTest, TheAccountCheckRefusesAnotherBanksOrCompanysAccountButNotOnASettledTitle)
{
    const QString b = n(base), e = n(empresa);
    // The new account lies at bank base + 2 but belongs to the parent company, of which the test's
    // company is a branch. This makes it right for the bank and wrong for the company.
    exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (%2 + 100, 'Matriz');"
                        "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (%2 + 100, %2);"
                        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta,"
                        " nome, codigo_empresa) VALUES (%1 + 3, %1 + 2, '33333', 'Conta da Matriz', %2 + 100);")
             .arg(b, e));
    struct Caso {
        const char* numero;
        // Whether the local company is in use. The same account of the parent company is refused
        // with 1 and saved with 0.
        int empresaLocal;
        // All the cases put bank base + 2 on the title. Account base + 1 belongs to the other
        // bank, so V is refused with it, while L is saved with it because it is already settled.
        // Account base + 3 does belong to the bank.
        double conta;
        const char* mensagem;
        const char* gravado; // account key less base; empty when refused
    } casos[] = {
        {"L", 0, base + 1, nullptr, "1"},
        {"V", 0, base + 1, "Conta corrente inválida ou não pertence ao banco informado!", ""},
        {"V", 1, base + 3, "A Conta Corrente informada pertence a outra empresa. Por favor verifique!", ""},
        {"V", 0, base + 3, nullptr, "3"},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.numero)).arg(c.empresaLocal).toStdString());
        // Written before the list is searched and the detail opened, so that the whole case runs
        // under the same setting.
        exec(QStringLiteral("UPDATE korva.config_korva SET utiliza_empresa_local = %1").arg(c.empresaLocal));
        for (QCheckBox* box : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            box->setChecked(true);
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            if (t.state() == db::DatasetState::Browse)
                t.edit();
            t.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(base + 2);
            t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(c.conta);
            t.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(QStringLiteral("x"));
            // A null message becomes an empty string in fromUtf8, which the helper takes as a save
            // that has to succeed.
            gravaOuRecusa(dialogs, d, t, QString::fromUtf8(c.mensagem), ui::MsgType::Error);
        });
        // The account is read back less the base. The two refused saves of V leave the column
        // NULL, so the result is empty, and the last case can still start from an untouched title.
        EXPECT_EQ(scalar(QStringLiteral("SELECT sequencial_conta_corrente - %1 FROM korva_fin.titulo_receber"
                                        " WHERE codigo_empresa = %2 AND numero_titulo = '%3'")
                             .arg(b, e, QString::fromLatin1(c.numero))),
                  QString::fromLatin1(c.gravado));
    }
}

// Checks of the save, each refusing with its own message and saving
// nothing: an origin "F" title outside billing, a commitment of a group that
// is neither revenue nor non-operating, a refund over its supplier advance
// (the refund exactly at the advance passes).
TEST_F(TitulosReceberTest, TheSaveChecksRefuseWithTheirMessages)
{
    const QString b = n(base);
    // Group base + 1 is of type "D", neither revenue nor non-operating, and holds commitment base
    // + 7. Title A becomes a refund of a supplier advance of 100, so its value may not go above
    // that.
    exec(QStringLiteral("INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (%1 + 1, 'Despesas', 'D');"
                        "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES (%1 + 7, 'Despesa', %1 + 1);"
                        "INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao)"
                        " VALUES (%1, 100, '2026-12-01 08:00:00');"
                        "INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,"
                        " sequencial_titulo_receber) VALUES (%1, %1, %1 + 1);")
             .arg(b));
    // The amounts in the message are formatted with the application's own function, so that the
    // decimal sign matches what the screen shows.
    const QString excede = QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 01/12/2026 08:00:00."
                                          "A somatória dos ressarcimentos: %1 com valor compensado :%2, ultrapassa o valor do "
                                          "adiantamento:%3. Por Favor, verifique!")
                               .arg(db::formatFloat(QStringLiteral("####0.00"), 100.01),
                                    db::formatFloat(QStringLiteral("####0.00"), 0),
                                    db::formatFloat(QStringLiteral("####0.00"), 100));
    struct Caso {
        // Chooses the button that opens the detail: a new title numbered R-1, or the fixture's
        // title A being altered.
        bool novo;
        const char* origem;
        double empenho, valor;
        QString mensagem;
        ui::MsgType tipo;
        // What the table holds after the save. A refused new title leaves nothing. A keeps 100.00
        // both when 100.01 is refused and when exactly 100 is accepted, so the missing message
        // tells those two cases apart.
        const char* gravado;
    } casos[] = {
        {true, "F", base, 10, QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"),
         ui::MsgType::Information, ""},
        {true, "D", base + 7, 10,
         QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
         ui::MsgType::Error, ""},
        {false, "D", base, 100.01, excede, ui::MsgType::Custom, "100.00"},
        {false, "D", base, 100, {}, ui::MsgType::Information, "100.00"},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        lista->CheckBox1->setChecked(true);
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, c.novo ? lista->B_Novo : lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            const auto f = [&t](const char* campo) -> db::Field& { return t.fieldByName(QString::fromLatin1(campo)); };
            // A new row is already being inserted, so this starts editing for the altered title
            // when it is merely being browsed.
            if (t.state() == db::DatasetState::Browse)
                t.edit();
            if (c.novo) {
                f("CODIGO_ESPECIE").setAsString(QStringLiteral("D%1").arg(n(empresa)));
                f("NUMERO_TITULO").setAsString(QStringLiteral("R-1"));
                f("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
                f("DATA_VENCIMENTO").setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
                // The new row comes with origin "D". Writing "F" by hand imitates a billing title,
                // which this list refuses because it was not opened from billing.
                f("ORIGEM").setAsString(QString::fromLatin1(c.origem));
            }
            f("CODIGO_EMPENHO").setAsFloat(c.empenho);
            f("VALOR").setAsFloat(c.valor);
            gravaOuRecusa(dialogs, d, t, c.mensagem, c.tipo);
        });
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(valor::text, ' ') FROM korva_fin.titulo_receber"
                                        " WHERE codigo_empresa = %1 AND numero_titulo = '%2'")
                             .arg(n(empresa), QLatin1String(c.novo ? "R-1" : "A"))),
                  QString::fromLatin1(c.gravado));
    }
}

// The grid paints settled titles black, those due before today red and the
// others blue, today's included.
TEST_F(TitulosReceberTest, TheGridColoursByDueDateAndSettlement)
{
    // The clock of the client is pinned, so "before today" in the grid means before 16/12/2026.
    RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
    // These two titles sit on either side of the limit: one due on the day itself, which is not
    // yet overdue, and one due the day before.
    titulo(4, "HOJE", "2026-12-16", 10, {});
    titulo(5, "ONTEM", "2026-12-15", 10, {});
    auto lista = abreLista();
    for (QCheckBox* box : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
        box->setChecked(true);
    lista->B_Pesquisa->click();
    const struct {
        const char* numero;
        Qt::GlobalColor cor;
    } casos[] = {{"A", Qt::blue}, {"HOJE", Qt::blue}, {"ONTEM", Qt::red}, {"V", Qt::red}, {"L", Qt::black}};
    QAbstractItemModel* modelo = lista->DBGrid1->model();
    const int coluna = colunaDoCampo(*lista->DBGrid1, QStringLiteral("NUMERO_TITULO"));
    ASSERT_GE(coluna, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        int linha = -1;
        // The row is found by the number shown in the grid. The result stays at -1 when no cell
        // shows it, which the assertion after the loop catches.
        for (int r = 0; r < modelo->rowCount(); ++r)
            if (modelo->index(r, coluna).data().toString() == QString::fromLatin1(c.numero))
                linha = r;
        ASSERT_GE(linha, 0);
        // The colour is taken from the model's foreground role, which is what the view paints
        // with. No screenshot is needed.
        EXPECT_EQ(modelo->index(linha, coluna).data(Qt::ForegroundRole).value<QColor>(), QColor(c.cor));
    }
    RelogioLocal::Define({});
}

// The list's parameters as a caller sets them: a key bypasses the status
// flags, a user without the right sees only the titles he created, and a
// title of two invoices is listed once per invoice.
TEST_F(TitulosReceberTest, TheListsParametersKeyFlagsCompanyAndTheUsersRight)
{
    // An open title that will count as created by somebody else. It appears only in the cases
    // where the user may see all titles.
    titulo(4, "O", "2027-01-25", 400, {});
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET usuario_criacao = 'OUTRO'"
                        " WHERE sequencial_titulo_receber = %1")
             .arg(n(base + 4)));
    const QString b = n(base);
    // Two invoices are tied to title V, so the list yields it twice. That is why V is doubled in
    // the expected texts below.
    exec(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, numero_nota) VALUES (%1 + 1, 501),"
                        " (%1 + 2, 502);"
                        "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
                        " sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1 + 1, %1 + 2, %1 + 1),"
                        " (%1 + 2, %1 + 2, %1 + 2);")
             .arg(b));
    auto lista = abreLista();
    struct Caso {
        // 0 asks for the list by its flags. With a key the flags no longer count: L is found
        // although just open titles are asked for. The user's right still counts, and the title
        // created by another user stays out even when asked for by key.
        double chave;
        // All three flags at "N" give the same result as all three at "S": with nothing chosen, no
        // status is left out.
        const char *aberto, *liquidado, *vencido;
        // With false the company parameter is 0, and the title is then found by its key alone.
        bool empresa;
        const char* direito; // FUNCIONARIO.VISUALIZAR_TITULO_RECEBER; nullptr: no row
        const char* esperado;
    } casos[] = {
        {0, "S", "S", "S", true, "1", "A L O V V"},
        {0, "N", "N", "N", true, "1", "A L O V V"},
        {0, "S", "N", "N", true, "1", "A O"},
        {0, "S", "N", "N", true, nullptr, "A"},
        {0, "S", "S", "S", true, "0", "A L V V"},
        {base + 3, "S", "N", "N", true, "1", "L"},
        {base + 3, "N", "N", "S", false, nullptr, "L"},
        {base + 4, "S", "S", "S", false, nullptr, ""},
    };
    // Removes the staff row before putting a new one in. This makes the three situations possible:
    // no row, a row with 0 and a row with 1. No row and 0 both limit the user to his own titles.
    const auto direito = [this](const char* d) {
        exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        if (d)
            exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, visualizar_titulo_receber)"
                                " VALUES (upper(session_user), %1)")
                     .arg(QString::fromLatin1(d)));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2%3%4 %5 %6")
                         .arg(c.chave)
                         .arg(QString::fromLatin1(c.aberto), QString::fromLatin1(c.liquidado),
                              QString::fromLatin1(c.vencido))
                         .arg(c.empresa)
                         .arg(c.direito ? QString::fromLatin1(c.direito) : QStringLiteral("-"))
                         .toStdString());
        direito(c.direito);
        db::Query& q = *lista->Q_Titulo_Receber;
        // The parameters are changed on a closed query, and opening it runs it again with the new
        // ones.
        q.close();
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(c.chave);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(c.empresa ? empresa : 0);
        q.paramByName(QStringLiteral("ABERTO")).setAsString(QString::fromLatin1(c.aberto));
        q.paramByName(QStringLiteral("LIQUIDADO")).setAsString(QString::fromLatin1(c.liquidado));
        q.paramByName(QStringLiteral("VENCIDO")).setAsString(QString::fromLatin1(c.vencido));
        q.open();
        EXPECT_EQ(numeros(*lista).join(u' '), QString::fromLatin1(c.esperado));
    }
    // The right is taken away again. V is still found below, because the fixture's titles count as
    // the user's own.
    direito(nullptr);
    // The two rows of V carry one invoice each.
    db::Query& q = *lista->Q_Titulo_Receber;
    q.close();
    // Just the key is changed; the other parameters keep the values of the last case, with no
    // company and all the flags set.
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(base + 2);
    q.open();
    QStringList notas;
    for (int i = 0; i < q.recordCount(); ++i)
        notas << q.fieldByName(QStringLiteral("NOTA_SAIDA")).valueAt(i).toString();
    notas.sort();
    EXPECT_EQ(notas.join(u' '), QStringLiteral("501 502"));
}

// From billing's invoice screen the saved title is tied to the invoice in the
// same transaction: a link the database refuses leaves no title behind.
TEST_F(TitulosReceberTest, TheBillingSaveLinksTheInvoiceOrRollsTheTitleBack)
{
    const QString b = n(base);
    // Only invoice base + 7 exists. The second case points at base + 8, so its link must fail in
    // the database.
    exec(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, numero_nota) VALUES (%1 + 7, 707)").arg(b));
    // The invoice detail's road: its user holds ALTERAR_NOTA_SAIDA, without which the tie is refused.
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                        "INSERT INTO korva_rh.funcionario (username, alterar_nota_saida) VALUES (upper(session_user), 1)"));
    // Takes the invoice right away again on leaving the test, by whatever exit.
    const auto semDireitoNota = qScopeGuard(
        [this] { exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)")); });
    struct Caso {
        const char* numero;
        double nota; // the invoice the screen points at; base + 8 does not exist
        const char* vinculo;
    } casos[] = {
        {"F-1", base + 7, "1"},
        {"F-2", base + 8, nullptr},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // The invoice screen is reduced to a query of one row with the two columns needed here. It
        // is declared inside the loop, so it lives for one case.
        db::Query nota;
        nota.setSql({QStringLiteral("SELECT CAST(%1 AS numeric) SEQUENCIAL_NOTA_SAIDA, CAST(NULL AS numeric) SEQUENCIAL_PEDIDO")
                         .arg(n(c.nota))});
        nota.open();
        lista->NotaOrigem = &nota;
        // Marks the list as opened from billing. Origin "F", which the list refuses when used on
        // its own, is accepted here.
        lista->avulsa = false;
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            EXPECT_TRUE(d);
            t.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("F"));
            t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(QStringLiteral("D%1").arg(n(empresa)));
            t.fieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QString::fromLatin1(c.numero));
            t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(base + 1);
            t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(base);
            t.fieldByName(QStringLiteral("VALOR")).setAsFloat(150);
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
            if (c.vinculo) {
                grava(d);
            } else {
                // The database's refusal reaches the user past the button.
                erros.clear();
                test::UiDriver::pressButton(d->B_Grava);
                // Exactly one error has to arrive. None would mean that the title was saved
                // without its link.
                EXPECT_EQ(erros.size(), 1u) << "saved";
                // The check above does not stop the driver, and front() on an empty list is not
                // allowed.
                if (!erros.empty()) {
                    try {
                        // Rethrowing is the way to reach the concrete type behind an
                        // exception_ptr. It makes the SQLSTATE readable; an error of another type
                        // is reported as a failure with its text.
                        std::rethrow_exception(erros.front());
                    } catch (const db::DbError& e) {
                        EXPECT_EQ(e.sqlState(), QStringLiteral("23503")); // foreign key of the link
                    } catch (...) {
                        ADD_FAILURE() << ui::exceptionText(erros.front()).toStdString();
                    }
                    erros.clear();
                }
                // The row was not cancelled, so closing asks whether to save. Answering No leaves
                // the refused title out for good.
                dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No,
                                      ui::MsgType::Confirmation);
                d->close();
            }
        });
        // The list must not go on pointing at the query, which is destroyed at the end of this
        // pass.
        lista->NotaOrigem = nullptr;
        // Gives the origin and the number of links to this invoice. Without a title the GROUP BY
        // has no group, so the result is empty, which is how the second case shows that the title
        // went back with its link.
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(t.origem, '/', count(r.*)) FROM korva_fin.titulo_receber t"
                                        " LEFT JOIN korva_fin.relacionamento_titulo_receber r"
                                        "   ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                        "  AND r.sequencial_nota_saida = %1"
                                        " WHERE t.codigo_empresa = %2 AND t.numero_titulo = '%3' GROUP BY t.origem")
                             .arg(n(c.nota), n(empresa), QString::fromLatin1(c.numero))),
                  c.vinculo ? QStringLiteral("F/1") : QString());
        // Checked after both outcomes: neither the save nor the refusal may leave a transaction
        // open for the next step.
        EXPECT_FALSE(session().inTransaction());
    }
}

// The file and the listing of three titles whose customers' names hold a
// comma and a quote, against reviewed goldens (the suite's varying company
// and codes written as E, B and B+1..B+3).
TEST_F(TitulosReceberTest, TheExportAndTheListingOfThreeTitlesMatchTheirGoldens)
{
    // A and L keep the customer with the comma, and V moves to the one with the quotes. Both kinds
    // of quoting thus appear in the same file.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET razao_social = 'Silva, Souza & Cia' WHERE codigo_cliente = %1;"
                        "UPDATE korva_fin.cliente SET razao_social = 'Casa \"Boi Gordo\"' WHERE codigo_cliente = %1 + 1;"
                        "UPDATE korva_fin.titulo_receber SET codigo_cliente = %1 + 1 WHERE sequencial_titulo_receber = %2")
             .arg(n(base + 1), n(base + 2)));
    // Replaces the varying keys before the company number, so that the number is looked for only
    // in the text that is left. With a base of 7001000, for example, 7001003 becomes "B+3" and
    // 7001000 becomes "B".
    const auto normal = [this](QString t) {
        for (int i = 3; i >= 0; --i)
            t.replace(n(base + i), i ? QStringLiteral("B+%1").arg(i) : QStringLiteral("B"));
        return t.replace(n(empresa), QStringLiteral("E"));
    };
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    // Two boxes were checked, yet three titles are expected: the box for open titles is already on
    // when the list is shown.
    ASSERT_EQ(lista->Q_Titulo_Receber->recordCount(), 3);
    QTemporaryDir pasta;
    const QString nome = QDir(pasta.path()).filePath(QStringLiteral("titulos"));
    test::ScriptedDialogs dialogs;
    dialogs.expectOpenFile(nome);
    dialogs.expectMessage(QStringLiteral("Arquivo gerado !"), ui::Ok, ui::MsgType::Information);
    lista->b_exportar->click();
    QFile arquivo(nome + QStringLiteral(".csv"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // Going through Latin-1 maps each byte to one character and back, so the Windows-1252 bytes
    // survive the replacement unchanged and are compared as such.
    test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), QStringLiteral("titulos_receber.csv"),
                         normal(QString::fromLatin1(bytes)).toLatin1());

    // The print time is part of the page, so it is fixed before the report runs.
    lista->ppRelatorio->printDateTime = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    QString modelo;
    // The preview is modal, so its pages are captured inside the expectation, while the window
    // still exists.
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        if (p)
            modelo = test::modeloPaginas(p->ppViewer1->pages());
        return 0;
    });
    ASSERT_TRUE(lista->B_Print->isVisible() && lista->B_Print->isEnabled());
    lista->B_Print->click();
    dialogs.verify();
    // The login name also appears on the page and depends on the database user. It is replaced by
    // a fixed word before the comparison.
    test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), QStringLiteral("listagem_titulos_receber.txt"),
                         normal(modelo).replace(UsuarioBanco().trimmed(), QStringLiteral("USUARIO")).toUtf8());
}

// With the unified chart the commitment is an accounting account: of a
// revenue group, a leaf of the company's chart, with a permitted cost object
// where the company asks one; the issuer and the agent must be active.
TEST_F(TitulosReceberTest, TheUnifiedChartChecksTheAccountItsCostObjectAndTheParties)
{
    const QString b = n(base), e = n(empresa);
    // Account base + 11 demands a cost object and allows base + 1 and base + 2. Account base + 12
    // has a child, so it is not a leaf. Commitment base + 13 has no account, and base + 14 belongs
    // to an expense group. The agent base + 1 hangs on the inactive entity of the fixture.
    exec(QStringLiteral(
             "UPDATE korva.config_korva SET plano_contas_unificado = 1;"
             "INSERT INTO korva_fin.parametros (codigo_empresa, obrigatorio_objeto_custo) VALUES (%2, 1);"
             "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (%1 + 1, 'Despesas', 'D');"
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES"
             " (%1 + 11, 'Com objeto', %1), (%1 + 12, 'Sintética', %1), (%1 + 13, 'Sem conta', %1),"
             " (%1 + 14, 'Despesa', %1 + 1);"
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
             " (%1 + 11, %2, %1 + 11, 'Com objeto'), (%1 + 12, %2, %1 + 12, 'Sintética'), (%1 + 14, %2, %1 + 14, 'Despesa');"
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai)"
             " VALUES (%1 + 15, %2, %1 + 915, 'Analítica', %1 + 12);"
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (%1 + 1, 'Abate'),"
             " (%1 + 2, 'Desossa'), (%1 + 3, 'Frota');"
             "UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = %1 + 11;"
             "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)"
             " VALUES (%1 + 11, %1 + 1), (%1 + 11, %1 + 2);"
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade)"
             " VALUES (%1 + 1, 'Agente Inativo', %1 + 2);")
             .arg(b, e));
    // Array elements are initialised in order, so U-5 can take its message from the entry with
    // index 3, which is complete by then. An account with children and a missing account give the
    // same text. Cases put in before U-4 would shift that index.
    struct Caso {
        const char* numero;
        // 0 leaves the field empty. Each case breaks a single rule and is otherwise valid: from
        // U-6 on, the account and the cost object are right, so the check reaches the issuer and
        // the agent.
        double empenho, objeto, emitente, agente;
        QString mensagem;
        ui::MsgType tipo;
    } casos[] = {
        {"U-1", base + 14, 0, 0, 0,
         QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"),
         ui::MsgType::Error},
        {"U-2", base + 11, 0, 0, 0, QStringLiteral("Objeto de Custo Obrigatório"), ui::MsgType::Custom},
        {"U-3", base + 11, base + 3, 0, 0,
         QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
         ui::MsgType::Error},
        {"U-4", base + 12, 0, 0, 0,
         QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                        "necessário configurá-la no cadastro de Plano de Contas! "),
         ui::MsgType::Error},
        {"U-5", base + 13, 0, 0, 0, casos[3].mensagem, ui::MsgType::Error},
        {"U-6", base + 11, base + 1, base + 2, 0,
         QStringLiteral("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         ui::MsgType::Error},
        {"U-7", base + 11, base + 1, 0, base + 1,
         QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         ui::MsgType::Error},
        {"U-8", base + 11, base + 1, 0, 0, {}, ui::MsgType::Information},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            // The form takes the mode from the configuration when it opens. This is checked first,
            // since otherwise the cases would run against the plain chart.
            EXPECT_EQ(d->plano_contas_unificado, 1);
            const auto f = [&t](const char* campo) -> db::Field& { return t.fieldByName(QString::fromLatin1(campo)); };
            f("CODIGO_ESPECIE").setAsString(QStringLiteral("D%1").arg(n(empresa)));
            f("NUMERO_TITULO").setAsString(QString::fromLatin1(c.numero));
            f("CODIGO_CLIENTE").setAsFloat(base + 1);
            f("VALOR").setAsFloat(50);
            f("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
            f("DATA_VENCIMENTO").setAsDateTime(QDateTime(QDate(2027, 1, 29), QTime()));
            f("CODIGO_EMPENHO").setAsFloat(c.empenho);
            if (c.objeto)
                f("CODIGO_OBJETO_CUSTO").setAsFloat(c.objeto);
            if (c.emitente) {
                f("CODIGO_CLIENTE_EMITENTE").setAsFloat(c.emitente);
                f("EMITENTE").setAsString(QStringLiteral("Cliente Inativo"));
            }
            if (c.agente) {
                f("CODIGO_REPRESENTANTE").setAsFloat(c.agente);
                f("RAZAO_SOCIAL_REPRESENTANTE").setAsString(QStringLiteral("Agente Inativo"));
            }
            gravaOuRecusa(dialogs, d, t, c.mensagem, c.tipo);
        });
        // Only U-8 is stored, as "11/1": account base + 11 with cost object base + 1. The refused
        // cases have no row and give an empty text.
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_empenho - %1, '/', codigo_objeto_custo - %1)"
                                        " FROM korva_fin.titulo_receber WHERE codigo_empresa = %2 AND numero_titulo = '%3'")
                             .arg(b, e, QString::fromLatin1(c.numero))),
                  c.mensagem.isEmpty() ? QStringLiteral("11/1") : QString());
    }
}

// A typed account number of one account fills it; of two accounts of the
// bank it asks which, through the account search.
TEST_F(TitulosReceberTest, ATypedAccountNumberOfTwoAccountsAsksWhichOne)
{
    const QString b = n(base), e = n(empresa);
    // Two more accounts at bank base + 1 share one number, while the fixture's 11111 stays unique
    // there.
    exec(QStringLiteral("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                        " codigo_empresa) VALUES (%1 + 3, %1 + 1, '33333', 'Conta Matriz', %2),"
                        " (%1 + 4, %1 + 1, '33333', 'Conta Filial', %2)")
             .arg(b, e));
    struct Caso {
        const char* numero;
        double escolhida; // 0: no question
        double conta;
    } casos[] = {{"11111", 0, base + 1}, {"33333", base + 4, base + 4}};
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
        // The bank comes first, because the account number is looked for among the accounts of
        // that bank.
        t.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(base + 1);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            if (c.escolhida) {
                dialogs.expectMessage(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe "
                                                     "a conta corrente desejada na pesquisa a seguir!"),
                                      ui::Ok, ui::MsgType::Warning);
                dialogs.expectModalDriven([&](QWidget* p) {
                    auto* pesquisa = qobject_cast<TF_PesquisaGlobal*>(p);
                    ASSERT_TRUE(pesquisa);
                    // All the accounts of bank base + 1 are offered: the fixture's and the two new
                    // ones. The account at the other bank is not among them.
                    EXPECT_EQ(pesquisa->Query->recordCount(), 3);
                    ASSERT_TRUE(pesquisa->Query->locate(QStringLiteral("ID"), c.escolhida));
                    pesquisa->B_OK->click();
                });
            }
            t.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(QString::fromLatin1(c.numero));
            // Leaving the edit starts the lookup. One match fills the key directly; with two, the
            // message and the search come up inside this call, so both were scripted before it.
            d->DBEdit17Exit(d->DBEdit17);
            EXPECT_EQ(t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat(), c.conta);
        }
        t.cancel();
        d->close();
    });
}

// Unchecking the last status box checks another: "Liquidados" after
// "Abertos", "Abertos" after either other; no search runs.
TEST_F(TitulosReceberTest, TheLastStatusBoxUncheckedChecksAnother)
{
    auto lista = abreLista();
    QCheckBox* caixas[] = {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3};
    struct Caso {
        int sozinha;
        const char* depois; // the three boxes after the click
    } casos[] = {{0, "NSN"}, {1, "SNN"}, {2, "SNN"}};
    // The rows as they are before the clicks. If they are the same afterwards, changing the boxes
    // did not start a search.
    const QStringList antes = numeros(*lista);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sozinha);
        for (int i = 0; i < 3; ++i)
            caixas[i]->setChecked(i == c.sozinha);
        ASSERT_TRUE(caixas[c.sozinha]->isVisible() && caixas[c.sozinha]->isEnabled());
        caixas[c.sozinha]->click();
        QString estado;
        // One letter for each box in screen order, so "NSN" means that only the settled titles are
        // checked.
        for (QCheckBox* b : caixas)
            estado += b->isChecked() ? u'S' : u'N';
        EXPECT_EQ(estado, QString::fromLatin1(c.depois));
        EXPECT_EQ(numeros(*lista), antes);
    }
}

} // namespace

// "G&erar Parcelas" of a new title: the dialog's count, spacing and
// contract mode, the parcel taken from the model's number, and a collision
// stopping the run with the installments made before it kept.
class ParcelasReceberTest : public TitulosReceberTest {
protected:
    // A new title numbered Numero, 100.00 due 20/01/2027, split by the driver.
    void divide(const QString& Numero, const QVariant& Contrato, const std::function<void(TF_GerarParcelasContasReceber&, test::ScriptedDialogs&)>& Conduz)
    {
        auto lista = abreLista();
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(QStringLiteral("D%1").arg(n(empresa)));
            t.fieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(Numero);
            t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(base + 1);
            t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(base);
            t.fieldByName(QStringLiteral("VALOR")).setAsFloat(100);
            // Issued on 01/11/2026, like the fixture's titles, for the same customer and species.
            // A fixture title that is given one of the new numbers then collides with an
            // installment.
            t.fieldByName(QStringLiteral("DATA_EMISSAO")).setAsDateTime(QDateTime(QDate(2026, 11, 1), QTime()));
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDateTime(QDateTime(QDate(2027, 1, 20), QTime()));
            t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(QDateTime(QDate(2027, 1, 20), QTime()));
            // A valid value switches the dialog to contract mode; an empty QVariant leaves the
            // plain split.
            d->ValorContrato = Contrato;
            dialogs.expectModal([&](QWidget* g) {
                auto* p = qobject_cast<TF_GerarParcelasContasReceber*>(g);
                // The dialog has to show the due date and the value of the title just typed,
                // formatted as on the screen. The contract's label appears only in contract mode.
                EXPECT_EQ(p->Label3->text(), QStringLiteral("20/01/2027"));
                EXPECT_EQ(p->Label7->text(), QStringLiteral("100,00"));
                EXPECT_EQ(p->Label6->isVisibleTo(p), Contrato.isValid());
                EXPECT_TRUE(p->B_OK->isVisible() && p->B_OK->isEnabled());
                Conduz(*p, dialogs);
                // The dialog does not close itself when the installments are done, so it is closed
                // here once the driver has read what it needs from it.
                p->close();
                return 0;
            });
            EXPECT_TRUE(d->b_parcela->isVisible() && d->b_parcela->isEnabled());
            d->b_parcela->click();
            t.cancel();
            d->close();
        });
    }

    // The company's titles but the fixture's three: number=due date.
    QString novos()
    {
        // The conditions on the value and on equal due dates are part of the check. An installment
        // with another amount, or with just one of its dates moved, would be missing from the text
        // and the comparison would fail.
        return scalar(QStringLiteral("SELECT coalesce(string_agg(concat(numero_titulo, '=', to_char(data_vencimento, 'YYYY-MM-DD')), ' '"
                                     " ORDER BY numero_titulo), '') FROM korva_fin.titulo_receber"
                                     " WHERE codigo_empresa = %1 AND sequencial_titulo_receber NOT BETWEEN %2 AND %3"
                                     " AND valor = 100 AND data_vencimento_original = data_vencimento")
                          .arg(n(empresa), n(base + 1), n(base + 3)));
    }
};

TEST_F(ParcelasReceberTest, TheInstallmentsFollowCountSpacingContractAndTheParcelOfTheNumber)
{
    // The separator put between the stem of the number and the parcel in the new numbers.
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (%1, '-')")
             .arg(n(empresa)));
    // The plain split leaves the model as it is and adds as many titles as asked. "NF9/1" split in
    // 3 gives NF9-2, NF9-3 and NF9-4, due 30, 60 and 90 days after 20/01/2027, that is on 19/02,
    // 21/03 and 20/04.
    struct Caso {
        const char* nome;
        // The parcel is the number after the last part's separator. "FX-7" goes on with 8 and 9.
        // "500" has no separator and gives "-501", with an empty stem. "ABC-X" has no numeric
        // parcel, so its copy starts at 1.
        const char* numero;  // the model's number
        // In contract mode the model counts as one of the parcels. 300 in 3 parcels of 100 makes
        // two copies. 2 parcels come to 200 and are refused, and 1 parcel for a contract of 100
        // fits without making a copy.
        QVariant contrato;   // contract mode when set
        const char* quantidade;
        // With the fixed spacing the copies keep the model's due date; with the projection each
        // one moves on by the days in the second edit. That edit is not filled here, so its preset
        // of 30 days applies.
        int espacamento;     // 0 "Fixo", 1 "Projeção Dias"
        // Title V takes this number for the case. With CL-3 taken, the run makes CL-2, meets the
        // collision on the next one and stops, and CL-2 stays.
        const char* ocupado; // a number another title already has
        const char* mensagem;
        const char* titulos; // the model and its copies: number=due date
        // The key of the last copy after a complete run. It remains 0 when no copy was made and
        // also when the run stopped at a collision, even though CL-2 exists by then.
        bool ultimo;         // v_new_sequencial names the last copy
    } casos[] = {
        {"3 x 30 dias", "NF9/1", {}, "3", 1, nullptr, "Parcelas geradas com sucesso !",
         "NF9-2=2027-02-19 NF9-3=2027-03-21 NF9-4=2027-04-20 NF9/1=2027-01-20", true},
        {"contrato 300 em 3", "CT-1", 300.0, "3", 0, nullptr, "Parcelas geradas com sucesso !",
         "CT-1=2027-01-20 CT-2=2027-01-20 CT-3=2027-01-20", true},
        {"contrato com 2", "CT-1", 300.0, "2", 0, nullptr, "Valor total parcelas diferente do valor do contrato !",
         "CT-1=2027-01-20", false},
        {"contrato com 1", "CT-1", 100.0, "1", 0, nullptr, "Parcelas geradas com sucesso !", "CT-1=2027-01-20", false},
        {"fixo", "FX-7", {}, "2", 0, nullptr, "Parcelas geradas com sucesso !", "FX-7=2027-01-20 FX-8=2027-01-20 FX-9=2027-01-20",
         true},
        {"sem separador", "500", {}, "1", 1, nullptr, "Parcelas geradas com sucesso !", "-501=2027-02-19 500=2027-01-20", true},
        {"não numérico", "ABC-X", {}, "1", 1, nullptr, "Parcelas geradas com sucesso !", "ABC-1=2027-02-19 ABC-X=2027-01-20",
         true},
        {"colisão na segunda", "CL-1", {}, "3", 1, "CL-3",
         "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie "
         "e empresa!",
         "CL-1=2027-01-20 CL-2=2027-02-19", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes what the previous case made, and gives V the occupied number or its own name
        // back. The cases can then use the same numbers again.
        exec(QStringLiteral("DELETE FROM korva_fin.titulo_receber WHERE codigo_empresa = %1 AND sequencial_titulo_receber"
                            " NOT BETWEEN %2 AND %3;"
                            "UPDATE korva_fin.titulo_receber SET numero_titulo = coalesce(%4, 'V')"
                            " WHERE sequencial_titulo_receber = %5")
                 .arg(n(empresa), n(base + 1), n(base + 3),
                      c.ocupado ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.ocupado)) : QStringLiteral("NULL"),
                      n(base + 2)));
        // Starts at a value the dialog would not give, so a driver that did not get to its end is
        // told apart from a run that left 0.
        double criado = -1;
        divide(QString::fromUtf8(c.numero), c.contrato, [&](TF_GerarParcelasContasReceber& p, test::ScriptedDialogs& d) {
            p.Edit1->setText(QString::fromLatin1(c.quantidade));
            // The spacing's option clicked as a user checks it.
            const QList<QRadioButton*> opcoes = p.AdrockRadioGroup1->findChildren<QRadioButton*>();
            ASSERT_GT(opcoes.size(), c.espacamento);
            ASSERT_TRUE(opcoes.at(c.espacamento)->isVisible() && opcoes.at(c.espacamento)->isEnabled());
            // The space bar on the option (the quantity's edit keeps the focus).
            test::UiDriver::press(Qt::Key_Space, opcoes.at(c.espacamento));
            EXPECT_EQ(p.AdrockRadioGroup1->itemIndex(), c.espacamento);
            // The edit for the days is shown for the projection alone.
            EXPECT_EQ(p.Edit2->isVisibleTo(&p), c.espacamento == 1);
            d.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
            d.expectMessage(QString::fromUtf8(c.mensagem));
            p.B_OK->click();
            // Read while the dialog still exists, and compared after it has gone.
            criado = p.v_new_sequencial;
        });
        EXPECT_EQ(novos(), QString::fromUtf8(c.titulos));
        const QString ultimo = scalar(QStringLiteral("SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber"
                                                     " WHERE codigo_empresa = %1 AND sequencial_titulo_receber NOT BETWEEN %2 AND %3")
                                      .arg(n(empresa), n(base + 1), n(base + 3)));
        // The last copy has the highest key among the titles that do not belong to the fixture, so
        // max finds it.
        EXPECT_EQ(criado, c.ultimo ? ultimo.toDouble() : 0.0);
    }
}

// A settled model whose bank gave it a nosso número: its copies are open
// titles without that number.
TEST_F(ParcelasReceberTest, InstallmentsOfASettledModelStartUnsettledAndWithoutItsBankNumber)
{
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (%1, '-')")
             .arg(n(empresa)));
    // The title is settled from inside the driver. By then the detail has stored it, and the
    // UPDATE finds it by its number; the copies are then made from the settled row.
    divide(QStringLiteral("LQ-1"), {}, [&](TF_GerarParcelasContasReceber& p, test::ScriptedDialogs& d) {
        // Settled and numbered by the bank once saved, before the split.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00000000042', valor_recebido = 100,"
                            " data_baixa = '2026-12-05', usuario_baixa = 'FULANO', usuario_reabertura = 7,"
                            " data_reabertura = '2026-12-06' WHERE numero_titulo = 'LQ-1' AND codigo_empresa = %1")
                 .arg(n(empresa)));
        p.Edit1->setText(QStringLiteral("2"));
        d.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
        d.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
        p.B_OK->click();
    });
    // concat_ws leaves NULL columns out altogether. A copy therefore reads as number, value and
    // 0.00 received, with nothing after that, while the model shows its settlement, its reopening
    // and its bank number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('/', numero_titulo, valor, valor_recebido, data_baixa,"
                                    " usuario_baixa, usuario_reabertura, data_reabertura, numero_titulo_banco), ' '"
                                    " ORDER BY numero_titulo) FROM korva_fin.titulo_receber"
                                    " WHERE codigo_empresa = %1 AND numero_titulo LIKE 'LQ-%'")
                         .arg(n(empresa))),
              QStringLiteral("LQ-1/100.00/100.00/2026-12-05 00:00:00/FULANO/7/2026-12-06 00:00:00/00000000042 LQ-2/100.00/0.00"
                             " LQ-3/100.00/0.00"));
}

// Another user splitting the same title holds its row until it has written
// the next number: this run waits, finds that number and stops.
TEST_F(ParcelasReceberTest, TwoUsersSplittingOneTitleNeverMakeOneNumberTwice)
{
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (%1, '-')")
             .arg(n(empresa)));
    // A connection of its own takes the part of the second user, because a row lock does not stop
    // the session that holds it.
    test::ConnPtr outro = database().connect();
    // Runs one command on the other connection and accepts both kinds of success: without rows, as
    // for BEGIN, and with rows, as for the SELECT. The result is freed after the message has been
    // read.
    const auto roda = [&](const QString& sql) {
        PGresult* r = PQexec(outro.get(), sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        EXPECT_TRUE(ok) << PQerrorMessage(outro.get());
        PQclear(r);
    };
    divide(QStringLiteral("CC-1"), {}, [&](TF_GerarParcelasContasReceber& p, test::ScriptedDialogs& d) {
        const QString modelo = QStringLiteral("SELECT sequencial_titulo_receber FROM korva_fin.titulo_receber"
                                              " WHERE codigo_empresa = %1 AND numero_titulo = 'CC-1'")
                                   .arg(n(empresa));
        // The transaction stays open from here until the thread commits. In the meantime the
        // model's row is locked, and the new CC-2 cannot be seen from the first connection.
        roda(QStringLiteral("BEGIN"));
        roda(modelo + QStringLiteral(" FOR UPDATE"));
        roda(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                            " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, codigo_empenho, data_emissao,"
                            " data_vencimento_original, data_vencimento, valor, codigo_indice, origem)"
                            " SELECT nextval('korva_fin.sq_titulo_receber'), 'CC-2', codigo_empresa, codigo_empresa_local,"
                            " codigo_cliente, sequencial_especie_titulo, codigo_empenho, data_emissao, data_vencimento_original,"
                            " data_vencimento, valor, codigo_indice, origem FROM korva_fin.titulo_receber"
                            " WHERE sequencial_titulo_receber = (%1)")
                 .arg(modelo));
        // The commit needs a thread of its own. The click below blocks the test's thread while it
        // waits for the row, so a commit placed after it would never be reached.
        std::thread fim([&] {
            // Gives the click time to get as far as the lock. By then the main thread no longer
            // uses the other connection, which libpq does not allow two threads to use at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            roda(QStringLiteral("COMMIT"));
        });
        p.Edit1->setText(QStringLiteral("2"));
        d.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
        // After the wait the run sees CC-2, which was committed in the meantime, and reports the
        // collision instead of making the number again.
        d.expectMessage(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, "
                                       "cliente, data emissão, espécie e empresa!"),
                        ui::Ok, ui::MsgType::Warning);
        p.B_OK->click();
        // Joined inside the driver, because the thread uses variables captured by reference, and a
        // std::thread destroyed while still joinable ends the program.
        fim.join();
        EXPECT_EQ(p.v_new_sequencial, 0);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM korva_fin.titulo_receber"
                                    " WHERE codigo_empresa = %1 AND numero_titulo LIKE 'CC-%'")
                         .arg(n(empresa))),
              QStringLiteral("CC-1 CC-2"));
}

// After the split the screen keeps the new title's profile: a user without
// ALTERAR_TITULO types the installment's due date and saves it; another
// workstation of the same user may not change that header.
TEST_F(ParcelasReceberTest, TheSplitsInstallmentTakesItsTypedDueDateWithoutTheRight)
{
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (%1, '-')")
             .arg(n(empresa)));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    // The split is written out here and does not use divide, because the detail has to stay open
    // afterwards: the due date is typed on the installment that the split has just made.
    noDetalhe(*lista, dialogs, lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
        t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(QStringLiteral("D%1").arg(n(empresa)));
        t.fieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("DV-1"));
        t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(base + 1);
        t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(base);
        t.fieldByName(QStringLiteral("VALOR")).setAsFloat(100);
        t.fieldByName(QStringLiteral("DATA_EMISSAO")).setAsDateTime(QDateTime(QDate(2026, 11, 1), QTime()));
        t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDateTime(QDateTime(QDate(2027, 1, 20), QTime()));
        t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(QDateTime(QDate(2027, 1, 20), QTime()));
        dialogs.expectModal([&](QWidget* g) {
            auto* p = qobject_cast<TF_GerarParcelasContasReceber*>(g);
            p->Edit1->setText(QStringLiteral("1"));
            dialogs.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::Yes);
            dialogs.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
            EXPECT_TRUE(test::UiDriver::pressButton(p->B_OK));
            p->close();
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d->b_parcela));
        // After the split the detail stands on the installment DV-2 and no longer on the typed
        // title. What is typed here goes to DV-2.
        ui::DBDateEdit* vencimento = d->AdrockDBDateTimeEdit2;
        ASSERT_TRUE(vencimento->isVisible() && vencimento->isEnabled() && !vencimento->isReadOnly());
        test::UiDriver::click(vencimento);
        vencimento->selectAll();
        test::UiDriver::type(QStringLiteral("25022027"), vencimento);
        // Leaving the edit hands the typed date to the field, so this comes before the save.
        test::UiDriver::tab();
        grava(d);
    });
    const QString titulos = QStringLiteral("SELECT string_agg(concat(numero_titulo, '=', to_char(data_vencimento_original, 'MM-DD'), '/',"
                                           " to_char(data_vencimento, 'MM-DD')), ' ' ORDER BY numero_titulo)"
                                           " FROM korva_fin.titulo_receber WHERE codigo_empresa = %1 AND numero_titulo LIKE 'DV-%'")
                                .arg(n(empresa));
    // The model keeps 20/01, and the installment has 25/02 in both its original and its current
    // due date.
    EXPECT_EQ(scalar(titulos), QStringLiteral("DV-1=01-20/01-20 DV-2=02-25/02-25"));
    // A second connection of the same user does not have what the first one gained by creating the
    // title. It falls back on the user's own rights, which do not include altering a title.
    test::ConnPtr outra = database().connect();
    PGresult* r = PQexec(outra.get(), QStringLiteral("UPDATE korva_fin.titulo_receber SET data_vencimento_original = '2027-03-01'"
                                                     " WHERE codigo_empresa = %1 AND numero_titulo = 'DV-2'")
                                          .arg(n(empresa))
                                          .toUtf8()
                                          .constData());
    // The primary message is read on its own, without the severity and the context lines that the
    // full error text would bring.
    EXPECT_EQ(QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)),
              QStringLiteral("Usuário sem permissão para alterar o título a receber DV-2."));
    PQclear(r);
    EXPECT_EQ(scalar(titulos), QStringLiteral("DV-1=01-20/01-20 DV-2=02-25/02-25"));
}

// "Enviar Aprovação" / "Retornar Edição" of a hand-entered title, by its
// approval situation: the question, the refusal, the stored situation and
// its one report row.
TEST_F(TitulosReceberTest, SendingForApprovalAndBackFollowsTheSituationAndKeepsOneReport)
{
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, obrig_aprov_receber_manuais) VALUES (%1, 1)")
             .arg(n(empresa)));
    const QString chave = n(base + 1);
    // The cases run on one title, and the report it gets in the first case stays. The count of 1
    // in the refused cases comes from that, so a case placed before the first one would find none.
    struct Caso {
        const char* nome;
        const char* situacao;
        // With the title both settled and waiting for approval, the message about the settlement
        // wins.
        bool baixado;
        bool falhaRelatorio;
        const char* legenda;  // the button's caption on showing
        // A question without an error is a change that goes through. A question with an error is
        // one that fails after the user has said yes, and an error without a question is refused
        // at once.
        const char* pergunta; // nullptr: refused with erro
        const char* erro;
        // Sending and returning both clear the approval's date and user, which leaves "N///1" or
        // "P///1". A refused or failed case keeps the date and user it started with.
        const char* depois;   // situation/approval date/user/reports, as stored
        const char* legendaDepois;
    } casos[] = {
        {"pendente envia", "P", false, false, "Enviar Aprovação", "Deseja Enviar para Aprovação o Título à Receber?", nullptr,
         "N///1", "Retornar Edição"},
        {"aguardando recusa", "N", false, false, "Retornar Edição", nullptr,
         "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para "
         "Reabrir e realizar novas alterações!.",
         "N/2026-12-10 00:00:00/APROVADOR/1", "Retornar Edição"},
        {"aprovado retorna", "A", false, false, "Retornar Edição",
         "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", nullptr, "P///1", "Enviar Aprovação"},
        {"reenviado sobrescreve", "P", false, false, "Enviar Aprovação", "Deseja Enviar para Aprovação o Título à Receber?",
         nullptr, "N///1", "Retornar Edição"},
        {"reprovado retorna", "R", false, false, "Retornar Edição", "Deseja Retornar para Edição o Título à Receber?", nullptr,
         "P///1", "Enviar Aprovação"},
        {"baixado antes de pendente", "N", true, false, "Retornar Edição", nullptr,
         "Operação não permitida! O Título já foi baixado.", "N/2026-12-10 00:00:00/APROVADOR/1", "Retornar Edição"},
        {"relatório falha", "P", false, true, "Enviar Aprovação", "Deseja Enviar para Aprovação o Título à Receber?",
         "Falha ao enviar o Título à Receber para Aprovação. Erro: armazenamento recusado",
         "P/2026-12-10 00:00:00/APROVADOR/1", "Enviar Aprovação"},
    };
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    QByteArray primeiro;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the title into the situation of the case, with an approval date and user that a
        // successful change has to remove.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET manual = 1, situacao_aprovacao = '%1',"
                            " data_aprovacao = '2026-12-10', usuario_aprovacao = 'APROVADOR', data_baixa = %2"
                            " WHERE sequencial_titulo_receber = %3")
                 .arg(QString::fromLatin1(c.situacao), c.baixado ? QStringLiteral("'2026-12-05'") : QStringLiteral("NULL"),
                      chave));
        // Makes the storing of the report fail inside the database. The title must then stay in
        // "P" with its old approval data, which shows that the change of situation and the report
        // are kept or dropped together.
        if (c.falhaRelatorio)
            ownerExec(QStringLiteral("CREATE FUNCTION korva_fin.recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS"
                                     " $$BEGIN RAISE EXCEPTION 'armazenamento recusado'; END$$;"
                                     "CREATE TRIGGER recusa_anexo BEFORE INSERT OR UPDATE ON korva_fin.titulo_receber_anexo"
                                     " FOR EACH ROW EXECUTE FUNCTION korva_fin.recusa_anexo()"));
        // The situation was changed behind the list's back, so the list is read again before the
        // detail is opened on it.
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
            EXPECT_TRUE(d->B_EnviarAprovacao->isVisible() && d->B_EnviarAprovacao->isEnabled());
            EXPECT_EQ(d->B_EnviarAprovacao->text(), QString::fromUtf8(c.legenda));
            if (c.pergunta)
                dialogs.expectMessage(QString::fromUtf8(c.pergunta), ui::Yes, ui::MsgType::Confirmation);
            if (c.erro)
                dialogs.expectMessage(QString::fromUtf8(c.erro), ui::Ok, ui::MsgType::Error);
            d->B_EnviarAprovacao->click();
            EXPECT_EQ(d->B_EnviarAprovacao->text(), QString::fromUtf8(c.legendaDepois));
            // The first letter of the expected text is the situation, so the open row has to show
            // the same one as the table.
            EXPECT_EQ(lista->Q_Titulo_Receber->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString(),
                      QString::fromUtf8(c.depois).left(1));
            // The header is locked while the title waits for approval.
            if (c.pergunta && !c.erro) {
                // Back in editing ("P") the customer's button is free again; waiting for approval
                // ("N") it is not.
                EXPECT_EQ(d->b_cliente->isEnabled(), QString::fromUtf8(c.depois).startsWith(u'P'));
            }
            lista->Q_Titulo_Receber->cancel();
            d->close();
        });
        if (c.falhaRelatorio)
            ownerExec(QStringLiteral("DROP TRIGGER recusa_anexo ON korva_fin.titulo_receber_anexo;"
                                     "DROP FUNCTION korva_fin.recusa_anexo()"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', situacao_aprovacao, coalesce(data_aprovacao::text, ''),"
                                        " coalesce(usuario_aprovacao, ''), (SELECT count(*) FROM korva_fin.titulo_receber_anexo a"
                                        " WHERE a.sequencial_titulo_receber = t.sequencial_titulo_receber))"
                                        " FROM korva_fin.titulo_receber t WHERE sequencial_titulo_receber = %1")
                             .arg(chave)),
                  QString::fromUtf8(c.depois));
        // The stored report is a PDF named after the title; sent again, the row is overwritten.
        const QString nome = scalar(QStringLiteral("SELECT nome_relatorio FROM korva_fin.titulo_receber_anexo"
                                                   " WHERE sequencial_titulo_receber = %1").arg(chave));
        EXPECT_TRUE(nome.startsWith(QStringLiteral("TR%1_").arg(chave)) && nome.endsWith(QStringLiteral(".PDF"))) << nome.toStdString();
        // The bytes are turned into text and the first four compared with the mark that starts a
        // PDF file, so an empty or foreign content would be noticed.
        EXPECT_EQ(scalar(QStringLiteral("SELECT substr(encode(relatorio_aprovacao, 'escape'), 1, 4) FROM korva_fin.titulo_receber_anexo"
                                        " WHERE sequencial_titulo_receber = %1").arg(chave)),
                  QStringLiteral("%PDF"));
        // The report is built as a file before it is stored. No copy may be left in the private
        // folder afterwards.
        EXPECT_FALSE(QFile::exists(QDir(PastaPrivada()).filePath(nome)));
    }
}

// The approval report's page, previewed (GeraArquivo 0), against its golden.
TEST_F(TitulosReceberTest, TheApprovalReportShowsTheTitlesCaptionsAndValues)
{
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET multa = 2, mora_diaria = 0.5, observacao = 'Cobrar na entrega',"
                        " usuario_criacao = 'CRIADOR', data_criacao = '2026-11-01 08:00:00' WHERE sequencial_titulo_receber = %1")
             .arg(n(base + 1)));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    QString modelo;
    // The preview opens modally inside GeraRelatorio, so the expectation comes before the call,
    // and the pages are taken while the window exists.
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        if (p)
            modelo = test::modeloPaginas(p->ppViewer1->pages());
        return 0;
    });
    // The time of printing appears on the page and is fixed for the comparison.
    lista->ppReport_Ocorrencia->printDateTime = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    lista->GeraRelatorio(base + 1, QDate(2026, 12, 16), 0);
    dialogs.verify();
    // Keys, company and user name are replaced by fixed marks, from the highest offset down to the
    // base, as the golden file holds them.
    for (int i = 3; i >= 0; --i)
        modelo.replace(n(base + i), i ? QStringLiteral("B+%1").arg(i) : QStringLiteral("B"));
    modelo.replace(n(empresa), QStringLiteral("E"));
    test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), QStringLiteral("relatorio_aprovacao_titulo.txt"),
                         modelo.replace(UsuarioBanco().trimmed(), QStringLiteral("USUARIO")).toUtf8());
}

// "Observações": rows typed in the grid are written with the title's save, a
// row without its day or value is dropped (a stored one deleted), and
// "Exclui" deletes at once.
TEST_F(TitulosReceberTest, ObservationRowsAreSavedWithTheTitleAndEmptyOnesDropped)
{
    const QString chave = n(base + 1);
    // The setting belongs to the case: with it the observation tab is expected to be visible.
    // Title A starts with two stored rows, for the days 05 and 06.
    exec(QStringLiteral("UPDATE korva.config_korva SET codigo_cooperativa = 1;"
                        "INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,"
                        " observacao1, observacao2, observacao3, observacao4) VALUES (%1, %1, '05', '123', '1', 50),"
                        " (%1 + 1, %1, '06', '124', '1', 60)")
             .arg(chave));
    // Reads the rows from the table in the order of their day. A dropped row is missing from the
    // text altogether.
    const auto linhas = [&] {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('/', observacao1, observacao2, observacao3, observacao4), ' '"
                                     " ORDER BY observacao1) FROM korva_fin.titulo_receber_observacao"
                                     " WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    };
    // The first row is complete and is kept. The second has no day and the third no value, so both
    // have to disappear in the save.
    struct Linha {
        const char* dia;
        const char* nota;
        const char* serie;
        QVariant valor;
    } novas[] = {{"10", "555", "2", 75.0}, {nullptr, "999", nullptr, 10.0}, {"11", "777", "3", {}}};
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        EXPECT_TRUE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheet3)));
        d->PageControl1->setCurrentWidget(d->TabSheet3);
        db::Query& o = *d->Q_Observacao;
        EXPECT_EQ(o.recordCount(), 2);
        for (const Linha& l : novas) {
            EXPECT_TRUE(d->b_add_pagar->isVisible() && d->b_add_pagar->isEnabled());
            d->b_add_pagar->click();
            if (l.dia)
                o.fieldByName(QStringLiteral("DIA")).setAsString(QString::fromLatin1(l.dia));
            o.fieldByName(QStringLiteral("N_NOTA")).setAsString(QString::fromLatin1(l.nota));
            if (l.serie)
                o.fieldByName(QStringLiteral("SERIE")).setAsString(QString::fromLatin1(l.serie));
            if (l.valor.isValid())
                o.fieldByName(QStringLiteral("VALOR")).setAsFloat(l.valor.toDouble());
            // Posting accepts the row into the query, even an incomplete one. The table is written
            // when the title is saved, and the incomplete rows are sorted out there.
            o.post();
        }
        // The stored second row loses its value.
        EXPECT_TRUE(o.locate(QStringLiteral("DIA"), QStringLiteral("06")));
        d->b_modifica_pagar->click();
        // This row is already stored, so leaving it without a value must delete it from the table
        // and not merely skip it.
        o.fieldByName(QStringLiteral("VALOR")).clear();
        d->B_Grava->click();
    });
    EXPECT_EQ(linhas(), QStringLiteral("05/123/1/50.00 10/555/2/75.00"));

    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        db::Query& o = *d->Q_Observacao;
        EXPECT_EQ(o.recordCount(), 2);
        EXPECT_TRUE(o.locate(QStringLiteral("DIA"), QStringLiteral("05")));
        // The amount is shown with a decimal comma and two places, although it was entered as a
        // plain 50.
        EXPECT_EQ(o.fieldByName(QStringLiteral("VALOR")).displayText(), QStringLiteral("50,00"));
        d->PageControl1->setCurrentWidget(d->TabSheet3);
        d->b_exclui_pagar->click();
        // The title's own edit is cancelled, and the row is gone all the same. The deletion
        // therefore does not wait for the title to be saved.
        lista->Q_Titulo_Receber->cancel();
        d->close();
    });
    EXPECT_EQ(linhas(), QStringLiteral("10/555/2/75.00"));
}

// "Comentários": a long comment comes back whole into the follow-up form and
// is kept whole when changed; only its author changes it; deleting follows
// the sales parameters.
TEST_F(TitulosReceberTest, CommentsKeepTheirWholeTextAndFollowTheirAuthorsRights)
{
    const QString chave = n(base + 1);
    const QString eu = UsuarioBanco();
    // Well beyond the 200 characters that the list of comments shows, so that any cut on the way
    // would be seen.
    const QString longo = QString(1000, u'x');
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    const auto naTela = [&](const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& conduz) {
        naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet6, conduz);
    };
    // Gives the user, the length of the text and the date of the next follow-up for each comment.
    // The length is enough to tell a whole text from a cut one.
    const auto texto = [&] {
        return scalar(QStringLiteral("SELECT string_agg(concat(usuario, ':', length(comentario), ':',"
                                     " coalesce(to_char(data_prox_ocorrencia, 'YYYY-MM-DD'), '-')), ' ' ORDER BY usuario)"
                                     " FROM korva_fin.comentario_titulo_receber WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    };

    naTela([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        dialogs.expectModal([&](QWidget* w) {
            auto* f = qobject_cast<TF_Acompanhamento_Titulo_Receber*>(w);
            EXPECT_FALSE(f->cbProxAcompanhamento->isChecked());
            EXPECT_FALSE(f->DBEDATA_PROX_OCORRENCIA->isEnabled());
            // The form works on the detail's own comment query, so its fields are set through that
            // query.
            d.Q_Comentario->fieldByName(QStringLiteral("TEXTO")).setAsString(longo);
            // The box enables the date, which starts out disabled for a new comment.
            f->cbProxAcompanhamento->click();
            EXPECT_TRUE(f->DBEDATA_PROX_OCORRENCIA->isEnabled());
            d.Q_Comentario->fieldByName(QStringLiteral("DATA_PROX_OCORRENCIA"))
                .setAsDateTime(QDateTime(QDate(2026, 12, 20), QTime()));
            f->B_Grava->click();
            return 0;
        });
        EXPECT_TRUE(d.b_add_adiciona->isVisible() && d.b_add_adiciona->isEnabled());
        d.b_add_adiciona->click();
    });
    EXPECT_EQ(texto(), QStringLiteral("%1:1000:2026-12-20").arg(eu));

    naTela([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The list's column holds the first 200 characters. The form must not take its text from
        // there.
        EXPECT_EQ(d.Q_Comentario->fieldByName(QStringLiteral("COMENTARIO")).asString().size(), 200);
        dialogs.expectModal([&](QWidget* w) {
            auto* f = qobject_cast<TF_Acompanhamento_Titulo_Receber*>(w);
            EXPECT_TRUE(f->cbProxAcompanhamento->isChecked());
            EXPECT_EQ(f->DBRichEdit1->toPlainText(), longo);
            // One more character than before: a stored length of 1001 shows that the change was
            // made to the whole text.
            d.Q_Comentario->fieldByName(QStringLiteral("TEXTO")).setAsString(longo + QStringLiteral("!"));
            f->B_Grava->click();
            return 0;
        });
        d.b_Mod_Comentario->click();
    });
    EXPECT_EQ(texto(), QStringLiteral("%1:1001:2026-12-20").arg(eu));

    // Another user's comment: not changed here, not even by a double click.
    exec(QStringLiteral("INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber,"
                        " sequencial_titulo_receber, data_ocorrencia, comentario, usuario)"
                        " VALUES (%1, %1, '2026-12-17 09:00:00', 'de outro', 'OUTRO')")
             .arg(chave));
    naTela([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The list now also holds the user's own comment, so the other user's one is chosen
        // explicitly.
        ASSERT_TRUE(d.Q_Comentario->locate(QStringLiteral("USUARIO"), QStringLiteral("OUTRO")));
        dialogs.expectMessage(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                              ui::Ok, ui::MsgType::Information);
        d.b_Mod_Comentario->click();
    });

    struct Caso {
        const char* nome;
        // The two permissions work apart. The first lets a user delete his own comments and does
        // not extend to those of others. The second covers the comments of others, and in the case
        // that succeeds the user is also a collection user of the company.
        int proprio, outros;
        bool cobranca;       // the user is a collection user of the company
        const char* autor;   // whose comment is deleted
        bool exclui;
    } casos[] = {
        {"o próprio apaga o seu", 1, 0, false, "EU", true},
        {"o próprio não apaga o de outro", 1, 0, false, "OUTRO", false},
        {"cobrança apaga o de outro", 0, 1, true, "OUTRO", true},
        {"nenhum dos dois", 0, 0, false, "OUTRO", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // "EU" in the table of cases means the user who is running the test, whose name is known
        // only at run time.
        const QString autor = QLatin1String(c.autor) == QLatin1String("EU") ? eu : QString::fromLatin1(c.autor);
        // Parameters, collection users and comments are rebuilt for each case, so one case's
        // permission or deleted comment does not carry over to the next. Exactly one comment
        // exists when the button is pressed.
        exec(QStringLiteral("DELETE FROM korva_ven.parametros_usuario_cobranca; DELETE FROM korva_ven.parametros WHERE codigo_empresa = %1;"
                            "INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir)"
                            " VALUES (%1, %2, %3);"
                            "DELETE FROM korva_fin.comentario_titulo_receber WHERE sequencial_titulo_receber = %4;"
                            "INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber,"
                            " data_ocorrencia, comentario, usuario) VALUES (%4, %4, '2026-12-17 09:00:00', 'a apagar', '%5')")
                 .arg(n(empresa))
                 .arg(c.proprio)
                 .arg(c.outros)
                 .arg(chave, autor));
        if (c.cobranca)
            exec(QStringLiteral("INSERT INTO korva_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (%1, '%2')")
                     .arg(n(empresa), eu));
        naTela([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            if (c.exclui)
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes, ui::MsgType::Confirmation);
            else
                dialogs.expectMessage(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros"
                                                     " de \"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                                      ui::Ok, ui::MsgType::Information);
            d.b_Del_comentario->click();
        });
        // The text is empty once the only comment has gone, so this compares the table with what
        // the case expects.
        EXPECT_EQ(texto().isEmpty(), c.exclui);
    }
}

// The "Boleto" tab's refusals, by the title's state: the invoice's document,
// the stored boletos, receipts, a value instruction, the withdrawal
// instruction and the title's origin in a substitute boleto.
TEST_F(TitulosReceberTest, TheBoletoButtonsRefuseByTheTitlesState)
{
    const QString chave = n(base + 1), b = n(base);
    // The species is of type "CS". Instruction base is the one the parameters name for withdrawing
    // a title from the bank, and base + 1 changes the value. The checks below look for these two
    // on the title.
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A';"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (%1, 'Carteira', 'CS');"
                        "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = %1 WHERE sequencial_titulo_receber = %2;"
                        "INSERT INTO korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (%3, %1)"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_instrucao_cancelamento = %1;"
                        "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, atualiza_titulo) VALUES (%1, 'Pedido de baixa', 'B', 'C', 0),"
                        " (%1 + 1, 'Alteração de valor', 'V', 'N', 1)")
             .arg(b, chave, n(empresa)));
    const QString semNota = QString(), historico = QStringLiteral(
        "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");
    const QString semBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
    const QString nfe = QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 4711 estiver Autorizada! Por favor, verifique!");
    struct Caso {
        const char* nome;
        // The states are combined on purpose to show which check comes first. With both a rejected
        // invoice and a boleto, the invoice's message wins; with receipts, replacing is refused
        // because of the history before the withdrawal instruction is asked for.
        const char* estado;  // letters: N rejected NF-e, B boleto, R receipt, V value instruction,
                             // W withdrawal instruction, C born from a substitute, Z nothing left to receive
        const char* botao;
        QString mensagem;
        ui::MsgType tipo;
    } casos[] = {
        {"NF-e rejeitada visualiza", "NB", "Visualiza", nfe, ui::MsgType::Error},
        {"NF-e rejeitada atualiza", "N", "Atualizar", nfe, ui::MsgType::Error},
        {"NF-e rejeitada complementa", "NB", "Complementar", nfe, ui::MsgType::Error},
        {"NF-e rejeitada substitui", "NB", "Substituir", nfe, ui::MsgType::Error},
        {"sem nota complementa", "B", "Complementar",
         QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"),
         ui::MsgType::Information},
        {"recebido atualiza", "R", "Atualizar", historico, ui::MsgType::Information},
        {"recebido substitui", "BR", "Substituir", historico, ui::MsgType::Information},
        {"instrução de valor", "BV", "Atualizar",
         QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!"),
         ui::MsgType::Information},
        {"sem boleto complementa", "", "Complementar", semBoleto, ui::MsgType::Information},
        {"sem boleto substitui", "", "Substituir", semBoleto, ui::MsgType::Information},
        {"retirada e nada a receber substitui", "BWZ", "Substituir",
         QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"), ui::MsgType::Information},
        {"retirada e nada a receber complementa", "BRWZ", "Complementar",
         QStringLiteral("Operação não permitida! O título não possui a instrução (%1) de retirada do banco, ou já está baixado. Por favor verifique!").arg(b),
         ui::MsgType::Information},
        {"sem retirada substitui", "B", "Substituir",
         QStringLiteral("Operação não permitida! O título não possui a instrução (%1) de retirada do banco. Por favor verifique!").arg(b),
         ui::MsgType::Information},
        {"nascido de substituto complementa", "BC", "Complementar",
         QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! "),
         ui::MsgType::Error},
        {"nascido de substituto substitui", "BC", "Substituir",
         QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! "),
         ui::MsgType::Error},
    };
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString e = QString::fromLatin1(c.estado);
        // Takes away what an earlier case may have left on the title, in all the tables the
        // letters write to, so that the state is just the one spelled out by the case.
        exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = %1;"
                            "DELETE FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1;"
                            "DELETE FROM korva_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = %1;"
                            "DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber = %1;"
                            "DELETE FROM korva_fin.item_conversao_receber WHERE sequencial_titulo_destino = %1;"
                            "UPDATE korva_fin.titulo_receber SET valor = 100 WHERE sequencial_titulo_receber = %1")
                 .arg(chave));
        // The rejected document and its invoice stay in place between cases, and only their link
        // to the title is removed. Their inserts therefore tolerate an existing row, while the
        // link is made again.
        if (e.contains(u'N'))
            exec(QStringLiteral("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (%1, 'R', 4711)"
                                " ON CONFLICT DO NOTHING;"
                                "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (%1, %1) ON CONFLICT DO NOTHING;"
                                "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
                                " sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %1, %1)")
                     .arg(chave));
        if (e.contains(u'B'))
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                                " nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                                " VALUES (%1, %1, 'boleto.pdf', '%PDF-1.4', '2026-12-01 10:00:00', 'M', 100)")
                     .arg(chave));
        if (e.contains(u'R'))
            exec(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber,"
                                " situacao, data, valor_bruto, valor_liquido) VALUES (%1, %1, 'P', '2026-12-10', 50, 50)")
                     .arg(chave));
        if (e.contains(u'V'))
            exec(QStringLiteral("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                                " codigo_instrucao_cobranca) VALUES (%1 + 1, %1, %2 + 1)")
                     .arg(chave, b));
        if (e.contains(u'W'))
            exec(QStringLiteral("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                                " codigo_instrucao_cobranca) VALUES (%1, %1, %2)")
                     .arg(chave, b));
        if (e.contains(u'C'))
            exec(QStringLiteral("INSERT INTO korva_fin.conversao_receber (sequencial_conversao) VALUES (%1) ON CONFLICT DO NOTHING;"
                                "INSERT INTO korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao,"
                                " sequencial_titulo_origem, sequencial_titulo_destino, origem) VALUES (%1, %1, %2, %1, 'B')")
                     .arg(chave, n(base + 2)));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            // Nothing left to receive is imitated on the open row by setting its updated value to
            // 0. The stored title keeps its value of 100.
            if (e.contains(u'Z'))
                t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setAsFloat(0);
            EXPECT_TRUE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabBoleto)));
            d->PageControl1->setCurrentWidget(d->TabBoleto);
            ui::SpeedButton* botao = nullptr;
            // The button is found by its caption among the four, so the case also fails when a
            // caption has changed.
            for (ui::SpeedButton* s : {d->btnVisualizaBoleto, d->btnNovoBoleto, d->btnComplementar, d->btnSubstituirBoleto})
                if (s->text() == QString::fromLatin1(c.botao))
                    botao = s;
            EXPECT_TRUE(botao && botao->isVisible() && botao->isEnabled());
            EXPECT_EQ(d->grdBoleto->model()->rowCount(), e.contains(u'B') ? 1 : 0);
            // The message has to appear in place of a boleto. No window for making one is
            // scripted, just this box.
            dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
            if (botao)
                botao->click();
            t.cancel();
            d->close();
        });
    }
}

// A Supplier Pay title (its authorisation code stored) keeps only "Visualiza"
// and "Envia" of the boleto tab; without the code all five follow the species.
TEST_F(TitulosReceberTest, ASupplierPayTitlesBoletoIsOnlySeenAndSent)
{
    const QString chave = n(base + 1), b = n(base);
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A';"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (%1, 'Carteira', 'CS');"
                        "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = %1 WHERE sequencial_titulo_receber = %2")
             .arg(b, chave));
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    // The empty code is stored as NULL through NULLIF, so the first pass runs on an ordinary title
    // and the second on one with an authorisation.
    for (const char* codigo : {"", "AUT-778"}) {
        SCOPED_TRACE(codigo);
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET supplier_codigo_autorizacao = NULLIF('%1', '')"
                            " WHERE sequencial_titulo_receber = %2")
                 .arg(QString::fromLatin1(codigo), chave));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
        const bool supplier = *codigo != 0;
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            d->PageControl1->setCurrentWidget(d->TabBoleto);
            // The captions of the usable buttons, in the order of the loop below, which is also
            // the order in the expected text.
            QStringList ativos;
            for (ui::SpeedButton* s :
                 {d->btnVisualizaBoleto, d->btnNovoBoleto, d->btnComplementar, d->btnSubstituirBoleto, d->btnEnvia})
                if (s->isVisible() && s->isEnabled())
                    ativos << s->text();
            EXPECT_EQ(ativos.join(u','), supplier ? QStringLiteral("Visualiza,Envia")
                                                  : QStringLiteral("Visualiza,Atualizar,Complementar,Substituir,Envia"));
            t.cancel();
            d->close();
        });
    }
}

// "Instruções": adding through the instruction form with its checks, and
// deleting by the button's state, the user's right, the creation order of
// title-updating instructions and a financial return's instruction.
TEST_F(TitulosReceberTest, InstructionsAreAddedAndDeletedByTheirChecks)
{
    const QString chave = n(base + 1), b = n(base);
    // Type base needs a complement. Base + 1 changes the species of collection, base + 2 updates
    // the title, and base + 3 is not visible on a single title. The user may delete instructions
    // for now; the deletion cases switch that right themselves.
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber) VALUES"
                        " (%1, 'Protestar', 'P', 'C', 1, 0, 1), (%1 + 1, 'Troca de espécie', 'I', 'C', 0, 0, 1),"
                        " (%1 + 2, 'Abatimento', 'A', 'N', 0, 1, 1), (%1 + 3, 'Só em lote', 'P', 'C', 0, 0, 0);"
                        "INSERT INTO korva_rh.funcionario (username, permite_excluir_instrucoes) VALUES (upper(session_user), 1)"
                        " ON CONFLICT (username) DO UPDATE SET permite_excluir_instrucoes = 1")
             .arg(b));
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    const auto naAbaInstrucoes = [&](const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& conduz) {
        naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet5, conduz);
    };
    // Lists the stored instructions by key as type offset/complement, so "0/cartório" is type base
    // with its text.
    const auto guardadas = [&] {
        return scalar(QStringLiteral("SELECT coalesce(string_agg(concat(codigo_instrucao_cobranca - %1, '/', complemento), ' '"
                                     " ORDER BY sequencial_instrucao_receber), '') FROM korva_fin.instrucao_titulo"
                                     " WHERE sequencial_titulo_receber = %2")
                          .arg(b, chave));
    };

    struct Novo {
        const char* nome;
        int tipo;             // offset of the type's code
        const char* complemento;
        // Two points of refusal are told apart: this one when the code's edit is left, the next
        // one when the form is saved. With both texts empty the instruction is stored.
        QString erroCodigo;   // refused when leaving the code
        QString erroGravar;   // refused when saving
        ui::MsgType kind;
    } novos[] = {
        {"não visível no título", 3, nullptr, QStringLiteral("A instrução de cobrança informada não é válida."), {},
         ui::MsgType::Error},
        {"altera a espécie", 1, nullptr, {},
         QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                        "programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
         ui::MsgType::Information},
        {"sem complemento", 0, nullptr, {},
         QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."), ui::MsgType::Error},
        {"com complemento", 0, "cartório", {}, {}, ui::MsgType::Error},
        {"atualiza o título", 2, nullptr, {}, {}, ui::MsgType::Error},
    };
    for (const Novo& c : novos) {
        SCOPED_TRACE(c.nome);
        naAbaInstrucoes([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            adicionaInstrucao(d, dialogs, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao* f) {
                // The code typed and left, as the user does.
                EXPECT_TRUE(f->DBEdit1->isEnabled());
                EXPECT_TRUE(ui::setActiveControl(f, f->DBEdit1));
                f->DBEdit1->selectAll();
                test::UiDriver::type(n(base + c.tipo), f->DBEdit1);
                if (!c.erroCodigo.isEmpty()) {
                    dialogs.expectMessage(c.erroCodigo, ui::Ok, c.kind);
                    // The edit refuses to give up the focus, so the change of active control fails
                    // and the code remains active until it is corrected or the form is left.
                    EXPECT_FALSE(ui::setActiveControl(f, nullptr));
                    EXPECT_EQ(ui::activeControl(f), f->DBEdit1);
                    dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
                    test::UiDriver::pressButton(f->B_Sair);
                    // The form has been left without saving, so the rest of the driver does not
                    // apply to this case.
                    return;
                }
                // Setting no active control leaves the code's edit, which runs its check just as
                // tabbing away would.
                EXPECT_TRUE(ui::setActiveControl(f, nullptr));
                if (c.complemento) {
                    EXPECT_TRUE(ui::setActiveControl(f, f->DBEdit2));
                    test::UiDriver::type(QString::fromUtf8(c.complemento), f->DBEdit2);
                    EXPECT_TRUE(ui::setActiveControl(f, nullptr));
                }
                if (!c.erroGravar.isEmpty()) {
                    dialogs.expectMessage(c.erroGravar, ui::Ok, c.kind);
                    test::UiDriver::pressButton(f->B_Grava);
                    // A refused save leaves the form open with the typed data. Leaving it then
                    // asks about the changes, and the answer is No.
                    EXPECT_TRUE(f->isVisible());
                    dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
                    test::UiDriver::pressButton(f->B_Sair);
                } else {
                    test::UiDriver::pressButton(f->B_Grava);
                }
                EXPECT_FALSE(f->isVisible());
            });
        });
    }
    // Two of the five attempts were stored. The type without a complement was saved with a single
    // dot in its place.
    EXPECT_EQ(guardadas(), QStringLiteral("0/cartório 2/."));

    // A second title-updating instruction, later; one sent in a remittance;
    // one of a financial return.
    exec(QStringLiteral("INSERT INTO korva_fin.remessa (sequencial_remessa, numero_remessa, data_remessa) VALUES (%2, 77, '2026-12-15');"
                        "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                        " codigo_instrucao_cobranca, complemento, data_criacao, sequencial_remessa, id_boletim_ocorrencia_dev) VALUES"
                        " (%2 + 10, %2, %1 + 2, '.', korva.sysdate() + interval '1 hour', NULL, NULL),"
                        " (%2 + 11, %2, %1, 'enviada', korva.sysdate() + interval '2 hours', %2, NULL),"
                        " (%2 + 12, %2, %1, 'devolução', korva.sysdate() + interval '3 hours', NULL, 5)")
             .arg(b, chave));
    const QString ordem = QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                         "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                         "criada deverá ser a primeira a ser excluída.");
    struct Exclusao {
        const char* nome;
        // Both of the instructions that update the title carry the dot, one created an hour after
        // the other. The older one may not go while the newer one exists.
        const char* complemento; // which instruction
        int permite;
        // An instruction already sent in a remittance cannot be deleted at all: its button is
        // disabled and no message is needed.
        bool habilitado;
        QString mensagem;        // empty: deleted
        // Tells whether the refusal comes after the user has confirmed. A missing right is
        // reported before the question, the other two refusals after it.
        bool pergunta;
    } exclusoes[] = {
        {"enviada ao banco", "enviada", 1, false, {}, false},
        {"sem direito", "cartório", 0, true, QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), false},
        {"devolução financeira", "devolução", 1, true,
         QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                        "Financeira) para efetuar a manutenção da instrução."),
         true},
        {"a mais antiga das que atualizam", ".", 1, true, ordem, true},
    };
    for (const Exclusao& c : exclusoes) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = %1 WHERE username = upper(session_user)")
                 .arg(c.permite));
        const QString antes = guardadas();
        naAbaInstrucoes([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            db::Query& q = *d.Q_Instrucao;
            ASSERT_TRUE(q.locate(QStringLiteral("COMPLEMENTO"), QString::fromUtf8(c.complemento)));
            EXPECT_EQ(d.b_del_instrucao->isEnabled(), c.habilitado);
            if (!c.habilitado)
                return;
            if (c.pergunta)
                dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes, ui::MsgType::Confirmation);
            dialogs.expectMessage(c.mensagem, ui::Ok);
            d.b_del_instrucao->click();
            // Drops what the refused deletion may have left pending in the query, so that it is
            // not carried into the closing of the detail.
            q.cancelUpdates();
        });
        // All four cases leave the stored instructions as they were.
        EXPECT_EQ(guardadas(), antes);
    }
    // The newest title-updating one goes first, then the older one.
    for (const char* id : {static_cast<const char*>("10"), static_cast<const char*>(nullptr)}) {
        naAbaInstrucoes([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            db::Query& q = *d.Q_Instrucao;
            // The first pass takes the newest by its key. The second looks for what is left of the
            // type that updates the title. In this order both deletions are allowed.
            ASSERT_TRUE(id ? q.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), base + 1 + 10)
                           : q.locate(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), base + 2));
            dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes, ui::MsgType::Confirmation);
            d.b_del_instrucao->click();
        });
    }
    EXPECT_EQ(guardadas(), QStringLiteral("0/cartório 0/enviada 0/devolução"));

    // Changing an instruction: an approved one of a type that needs approval
    // is locked while payments are approved (aprovacao_pagamento not 0).
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber, necessita_aprovacao)"
                        " VALUES (%1 + 4, 'Prorrogar', 'P', 'C', 1, 0, 1, 1);"
                        "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                        " codigo_instrucao_cobranca, complemento, data_criacao, situacao_aprovacao) VALUES"
                        " (%2 + 20, %2, %1 + 4, 'aprovada', korva.sysdate(), 'A'),"
                        " (%2 + 21, %2, %1 + 4, 'pendente', korva.sysdate(), 'P'),"
                        " (%2 + 22, %2, %1, 'sem aprovação', korva.sysdate(), 'A')")
             .arg(b, chave));
    // Two conditions have to meet for the lock: the instruction is approved and of a type that
    // needs approval, while payments are being approved. Each of the other rows lacks one of them
    // and stays changeable.
    struct Alteracao {
        const char* nome;
        int aprovacaoPagamento;
        const char* complemento;
        bool habilitado;
    } alteracoes[] = {
        {"approved, payments approved", 1, "aprovada", false},
        {"approved, no payment approval", 0, "aprovada", true},
        {"pending, payments approved", 1, "pendente", true},
        {"a type without approval, payments approved", 1, "sem aprovação", true},
    };
    for (const Alteracao& c : alteracoes) {
        SCOPED_TRACE(c.nome);
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = %1").arg(c.aprovacaoPagamento));
        naAbaInstrucoes([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            ASSERT_TRUE(d.Q_Instrucao->locate(QStringLiteral("COMPLEMENTO"), QString::fromUtf8(c.complemento)));
            EXPECT_TRUE(d.b_mod_Instrucao->isVisible());
            EXPECT_EQ(d.b_mod_Instrucao->isEnabled(), c.habilitado);
        });
    }
    // Puts the setting back to 0 for the tests that follow, since SetUp does not write it.
    ownerExec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = 0"));
}

// An instruction typed and saved with the mouse leaves its code the form's
// active control; the title opened again lists its rows, none being edited:
// no check of that code runs on them, no error reaches the user.
TEST_F(TitulosReceberTest, ReopeningTheTitleAfterAnInstructionRunsNoCheckOnItsRows)
{
    // The type needs no complement, so the instruction can be saved with the code alone and
    // without leaving its edit first.
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber)"
                        " VALUES (%1, 'Protestar', 'P', 'C', 0, 0, 1)")
             .arg(n(base)));
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet5, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
        adicionaInstrucao(d, dialogs, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao* f) {
            EXPECT_TRUE(ui::setActiveControl(f, f->DBEdit1));
            f->DBEdit1->selectAll();
            test::UiDriver::type(n(base), f->DBEdit1);
            test::UiDriver::pressButton(f->B_Grava);
            EXPECT_FALSE(f->isVisible());
            // Pressing the button with the mouse did not move the focus, so the code is still the
            // active control although the form is gone. This is the situation the second opening
            // has to cope with.
            EXPECT_EQ(ui::activeControl(f), f->DBEdit1);
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(complemento, ' ') FROM korva_fin.instrucao_titulo"
                                    " WHERE sequencial_titulo_receber = %1")
                         .arg(n(base + 1))),
              QStringLiteral("."));
    // What the first opening collected is dropped, so that the errors reported at the end come
    // from opening the title again.
    erros.clear();
    naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet5, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // Being merely browsed, the rows give the code's check nothing to run on.
        EXPECT_EQ(d.Q_Instrucao->state(), db::DatasetState::Browse);
        EXPECT_EQ(d.Q_Instrucao->recordCount(), 1);
    });
    for (const std::exception_ptr& e : erros)
        ADD_FAILURE() << "error on reopening: " << ui::exceptionText(e).toStdString();
}

// "Envia" on the boleto tab: without a boleto it offers "Atualizar"; with
// two, the newer one is written under its bare stored name into the private
// folder, attached, and the company's template (when its switch is on) fills
// the composer; sending queues the notification with every variable filled.
TEST_F(TitulosReceberTest, EnviaNotifiesTheClientWithTheNewestBoletoAndTheCompanysTemplate)
{
    const QString chave = n(base + 1), b = n(base), e = n(empresa);
    // The template contains the variables one after the other, separated by bars. In the stored
    // message each value can then be checked at its own place, and a variable without data shows
    // as two bars side by side.
    const QString tags = QStringLiteral(
        "<EMPRESA_CNPJ>|<EMPRESA_RAZAO_SOCIAL>|<EMPRESA_ENDERECO>|<EMPRESA_CEP>|<EMPRESA_UF>|<EMPRESA_CIDADE>|"
        "<LISTA_ANEXO>|<CLIENTE_CNPJ>|<CLIENTE_RAZAO_SOCIAL>|<CLIENTE_LISTA_ATRASADOS>|<CLIENTE_TOTAL_ATRASADOS>|"
        "<CLIENTE_LISTA_VENCER>|<CLIENTE_TOTAL_VENCER>|<CLIENTE_LISTA_ABERTOS>|<CLIENTE_TOTAL_ABERTOS>|"
        "<CLIENTE_LIMITE_CREDITO>|<CLIENTE_SALDO_LIMITE_CREDITO>|<DATA_REMESSA>|<CONTA_REMESSA>|<AGENCIA_REMESSA>|"
        "<CLIENTE_TITULOS_VENCIMENTO_DIA>|<RAZAO_SOCIAL_REPRESENTANTE>|<TITULO_NUMERO_NOTA>|<TITULO_DATA_VENCIMENTO>");
    // The company gets the address data that the variables use, the template is tied to it through
    // its financial parameters, and the active customer's entity gets the e-mail address that will
    // receive the message.
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A';"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (%1, 'Carteira', 'CS');"
                        "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = %1 WHERE sequencial_titulo_receber = %2;"
                        "UPDATE korva_fis.empresa SET cgc = '11444777000161', endereco = 'Rua do Frigorífico, 10',"
                        " cep = '79000000', uf = 'MS', cidade = 'Campo Grande' WHERE codigo_empresa = %3;"
                        "INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default)"
                        " VALUES (1, 'cobranca@korva.com.br') ON CONFLICT DO NOTHING;"
                        "INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)"
                        " VALUES (%1, 1, 'Boleto <EMPRESA_RAZAO_SOCIAL>', '%4');"
                        "INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) VALUES (%3, 1, %1);"
                        "INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                        " VALUES (%1, %1 + 1, 'FI', 'financeiro@cliente%3.com.br')")
             .arg(b, chave, e, tags));
    // Read back and not assumed: the process may already have existed with another sender, and the
    // insert above would then have left it alone.
    const QString remetente = scalar(QStringLiteral("SELECT remetente_default FROM korva.processo_notificacao"
                                                    " WHERE id_processo_notificacao = 1"));
    const QString guardado = PastaPrivada() + QStringLiteral("x.pdf");
    // The place the file would land in if the folders in its stored name were followed. Nothing
    // may be written there.
    const QString fora = QDir::cleanPath(PastaPrivada() + QStringLiteral("../../x.pdf"));
    // Both files are removed beforehand, so what is found later was written by this run.
    QFile::remove(guardado);
    QFile::remove(fora);
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    const QString semBoleto = QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?");
    const QString pergunta = QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?");
    // Adds the check of the button to the way to the boleto tab, for the three openings of this
    // test.
    const auto naAbaBoleto = [&](const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& conduz) {
        naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabBoleto, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
            EXPECT_TRUE(d.btnEnvia->isVisible() && d.btnEnvia->isEnabled());
            conduz(d);
        });
    };

    // No boleto: No ends; Yes runs "Atualizar", refused here by the receipt.
    exec(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber,"
                        " situacao, data, valor_bruto, valor_liquido) VALUES (%1, %1, 'P', '2026-12-10', 50, 50)")
             .arg(chave));
    naAbaBoleto([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The same question is answered both ways in one opening. After No nothing else may come
        // up; after Yes the refusal of the other button appears, since the pending receipt still
        // stands.
        dialogs.expectMessage(semBoleto, ui::No, ui::MsgType::Warning);
        d.btnEnvia->click();
        dialogs.expectMessage(semBoleto, ui::Yes, ui::MsgType::Warning);
        dialogs.expectMessage(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. "
                                             "Por favor utilize a opção Complementar!"),
                              ui::Ok, ui::MsgType::Information);
        d.btnEnvia->click();
    });
    // The receipt that blocked the other button goes away, and two boletos come in. The newer one
    // has blanks and folders around its name, and only "x.pdf" may remain of it.
    exec(QStringLiteral("DELETE FROM korva_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = %1;"
                        "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                        " nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto) VALUES"
                        " (%1, %1, 'velho.pdf', '%PDF-1.4 velho', '2026-12-01 10:00:00', 'M', 100),"
                        " (%1 + 1, %1, '  ../../x.pdf ', '%PDF-1.4 novo', '2026-12-02 10:00:00', 'M', 100)")
             .arg(chave));

    struct Caso {
        const char* nome;
        // The switch of the company's template. With 0 the composer still opens with the boleto
        // attached, but with an empty subject and text, and the case ends without sending.
        int chave;       // ENVIAR_EMAIL_BOLETO
        bool envia;
        QString assunto; // the composer's subject when it opens
    } casos[] = {
        {"modelo desligado", 0, false, QString()},
        {"modelo ligado, enviado", 1, true, QStringLiteral("Boleto <EMPRESA_RAZAO_SOCIAL>")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE korva_fin.parametros SET enviar_email_boleto = %1 WHERE codigo_empresa = %2")
                 .arg(c.chave)
                 .arg(e));
        naAbaBoleto([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            // No comes first and must open nothing. Only the second press, answered with Yes,
            // leads to the composer.
            dialogs.expectMessage(pergunta, ui::No, ui::MsgType::Confirmation);
            d.btnEnvia->click();
            dialogs.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
            dialogs.expectModal([&](QWidget* w) {
                auto* notify = qobject_cast<TF_Notify*>(w);
                EXPECT_TRUE(notify->lvAnexos->isVisible());
                EXPECT_EQ(notify->lvAnexos->topLevelItemCount(), 1);
                // The count was only expected and not asserted, so it is checked again before the
                // first item is touched.
                if (notify->lvAnexos->topLevelItemCount() == 1) {
                    EXPECT_EQ(notify->lvAnexos->topLevelItem(0)->text(0), QStringLiteral("x.pdf"));
                }
                EXPECT_EQ(notify->edtAssunto->text(), c.assunto);
                // The composer still shows the variables by name. They are replaced when the
                // notification is generated, which the stored message shows below.
                EXPECT_EQ(notify->meMensagens->toPlainText(), c.chave ? tags : QString());
                if (c.envia) {
                    dialogs.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), ui::Yes, ui::MsgType::Confirmation);
                    dialogs.expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"), ui::Ok);
                    notify->btnEnviar->click();
                }
                return 0;
            });
            d.btnEnvia->click();
        });
        QFile f(guardado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The content proves that the newer of the two boletos was written.
        EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 novo"));
        EXPECT_FALSE(QFile::exists(fora));
    }
    // Compares the whole notification in one text: sender, recipient, source table, company,
    // subject and message. The values follow the order of the variables in the template. Those
    // between the customer's name and the due date have no data here and leave just their bars.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('#', remetente, destinatario, tabela, codigo_empresa, assunto, mensagem)"
                                    "  FROM korva.notificacao WHERE destinatario = 'financeiro@cliente%1.com.br'")
                         .arg(e)),
              QStringList({remetente, QStringLiteral("financeiro@cliente%1.com.br").arg(e), QStringLiteral("KORVA_VEN.ENTIDADE"), e,
                           QStringLiteral("Boleto Empresa %1").arg(e),
                           QStringLiteral("11444777000161|Empresa %1|Rua do Frigorífico, 10|79000000|MS|Campo Grande|x.pdf|"
                                          "11222333000181|Cliente Ativo|||||||||||||||20/01/2027")
                               .arg(e)})
                  .join(u'#'));
    // The attachment is stored with its bytes, under the same bare name that the composer showed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(a.nome_arquivo, ' ', convert_from(a.anexo, 'UTF8'))"
                                    "  FROM korva.notificacao_anexo a JOIN korva.notificacao n ON n.id_notificacao = a.id_notificacao"
                                    " WHERE n.destinatario = 'financeiro@cliente%1.com.br'")
                         .arg(e)),
              QStringLiteral("x.pdf %PDF-1.4 novo"));
}

// The instruction form's search lists the types meant for single titles the
// user may use and fills the chosen one as typing its code would; a double
// click on an instruction shows its whole observation, scrolled past 500
// characters, and nothing for an instruction without one.
TEST_F(TitulosReceberTest, TheInstructionSearchAndTheLongObservationViewer)
{
    const QString chave = n(base + 1), b = n(base);
    // Of the four types, base + 2 is not meant for single titles and base + 3 is reserved for
    // another user, so the search may offer the first two only. The three instructions have
    // observations of 500 characters, of 501 and none.
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber) VALUES"
                        " (%1, 'Protestar', 'P', 'C', 1, 0, 1), (%1 + 1, 'Baixar', 'B', 'V', 0, 0, 1),"
                        " (%1 + 2, 'Só em lote', 'P', 'C', 0, 0, 0), (%1 + 3, 'Só do gerente', 'P', 'C', 0, 0, 1);"
                        "INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario)"
                        " VALUES (%1 + 3, 'GERENTE');"
                        "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                        " codigo_instrucao_cobranca, complemento, observacao, data_criacao) VALUES"
                        " (%1, %2, %1, 'a', repeat('x', 500), '2026-12-01 10:00'),"
                        " (%1 + 1, %2, %1, 'b', repeat('y', 501), '2026-12-02 10:00'),"
                        " (%1 + 2, %2, %1, 'c', NULL, '2026-12-03 10:00')")
             .arg(b, chave));
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet5, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
        adicionaInstrucao(d, dialogs, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao* f) {
            EXPECT_TRUE(f->b_instrucao->isVisible() && f->b_instrucao->isEnabled());
            QStringList listadas;
            dialogs.expectModalDriven([&](QWidget* p) {
                auto* pesquisa = qobject_cast<TF_PesquisaGlobal*>(p);
                ASSERT_TRUE(pesquisa);
                db::Query& q = *pesquisa->Query;
                for (q.first(); !q.eof(); q.next()) {
                    const double codigo = q.fieldByName(QStringLiteral("Código")).asFloat();
                    // Only the types of this test's key range are gathered, so those that other
                    // tests may have stored do not disturb the comparison.
                    if (codigo >= base && codigo < base + 10)
                        listadas << q.fieldByName(QStringLiteral("Descrição")).asString();
                }
                ASSERT_TRUE(q.locate(QStringLiteral("Código"), base));
                pesquisa->B_OK->click();
            });
            f->b_instrucao->click();
            EXPECT_EQ(listadas, QStringList({QStringLiteral("Baixar"), QStringLiteral("Protestar")}));
            db::Query& i = *d.Q_Instrucao;
            // The chosen type arrives with its code and its description, and the complement's edit
            // opens because this type asks for one.
            EXPECT_EQ(i.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).asFloat(), base);
            EXPECT_EQ(i.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Protestar"));
            EXPECT_TRUE(f->DBEdit2->isEnabled());
            // The instruction was only begun, so its row is cancelled before the form closes and
            // nothing is saved.
            i.cancel();
            f->close();
        });

        struct Caso {
            // The row's index also gives the length of the text: row 0 holds 500 characters and
            // row 1 holds 501. The scroll bar appears with the second, just past the limit.
            int linha;
            bool abre;
            Qt::ScrollBarPolicy vertical;
        } casos[] = {{0, true, Qt::ScrollBarAlwaysOff}, {1, true, Qt::ScrollBarAlwaysOn}, {2, false, {}}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.linha);
            if (c.abre)
                dialogs.expectModal([&](QWidget* w) {
                    auto* o = qobject_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao*>(w);
                    EXPECT_TRUE(o->DBMemo1->isReadOnly());
                    EXPECT_EQ(o->DBMemo1->toPlainText().size(), 500 + c.linha);
                    EXPECT_EQ(o->DBMemo1->verticalScrollBarPolicy(), c.vertical);
                    EXPECT_EQ(o->DBMemo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                    EXPECT_EQ(o->B_OK->text(), QStringLiteral("&Sair"));
                    EXPECT_FALSE(o->B_Cancela->isVisible());
                    o->B_OK->click();
                    return 0;
                });
            const QModelIndex celula = d.DBGrid2->model()->index(c.linha, 0);
            // The cell is brought into view and the pending events are handled first. Its
            // rectangle is then the one on the screen, and the mouse hits the right row.
            d.DBGrid2->scrollTo(celula);
            QApplication::processEvents();
            // A single click comes before the double click, as with a real mouse, and makes the
            // row the current one.
            QTest::mouseClick(d.DBGrid2->viewport(), Qt::LeftButton, {}, d.DBGrid2->visualRect(celula).center());
            QTest::mouseDClick(d.DBGrid2->viewport(), Qt::LeftButton, {}, d.DBGrid2->visualRect(celula).center());
            // Verified row by row, so that a viewer missing for one row is not blamed on the next.
            // For the row without an observation nothing was scripted.
            dialogs.verify();
        }
    });
}

// "Serasa/PEFIN": the item's boleto waits for its batch to be closed; a run
// whose boleto fails (the reported title has no bank) and one that stores it
// on the item both leave neither the temporary title nor the item's
// reference to it.
TEST_F(TitulosReceberTest, TheCreditBureauBoletoWaitsForTheBatchAndLeavesNoTemporaryTitle)
{
    const QString b = n(base), a = n(base + 1), v = n(base + 2), e = n(empresa);
    // The batch, number 55, is still open. The item belongs to title A and reports A and V. Title
    // A has no bank yet, which is what makes the first boleto fail after the batch has been
    // closed.
    exec(QStringLiteral("INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa) VALUES (%1, 55);"
                        "INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, id_serasa_pefin,"
                        " indicador_tipo_comunicado, codigo_empresa, data_emissao, data_vencimento, valor_boleto, numero_titulo,"
                        " data_base) VALUES (%1, %2, %1, 'B', %4, '2026-12-16', '2026-12-30', 300, 'PEFIN-55', '2026-12-16');"
                        "INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber)"
                        " VALUES (%1, %2), (%1, %3);"
                        "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa)"
                        " VALUES (%1, 'COBRANÇA REGISTRADA', 'CO', '109', 2);"
                        "UPDATE korva_fin.serasa_pefin_item SET id_especie_cobranca = %1 WHERE id_serasa_pefin_item = %1")
             .arg(b, a, v, e));
    // The number of titles of the company. A temporary title that stayed behind would raise it.
    const auto titulos = [&] {
        return scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = %1").arg(e));
    };
    const QString antes = titulos();
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    // Takes the boxes to expect as a function and runs it just before the click, once the tab is
    // open and its button is known to be usable.
    const auto naAbaSerasa = [&](const std::function<void()>& roteiro) {
        naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSerasa, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
            EXPECT_EQ(d.Grd_BoletoSerasa->model()->rowCount(), 1);
            EXPECT_TRUE(d.btnVisualizaBoletoSerasa->isVisible() && d.btnVisualizaBoletoSerasa->isEnabled());
            roteiro();
            d.btnVisualizaBoletoSerasa->click();
        });
    };
    naAbaSerasa([&] {
        dialogs.expectMessage(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 55 ainda não foi "
                                             "fechada. Por favor, verifique!"),
                              ui::Ok, ui::MsgType::Error);
    });
    exec(QStringLiteral("UPDATE korva_fin.serasa_pefin SET data_fechamento = '2026-12-15', usuario_fechamento = 'FULANO'"
                        " WHERE id_serasa_pefin = %1")
             .arg(b));
    // The boleto form found the temporary title and refused it for its bank.
    naAbaSerasa([&] {
        dialogs.expectMessage(QStringLiteral("O título referente a nota  não esta relacionado a nenhum banco!"), ui::Ok,
                              ui::MsgType::Error);
    });
    // The reference to the temporary title comes out as "nenhum" when it is empty, followed by the
    // name of the stored file. Before a boleto exists the name adds nothing, which leaves the
    // blank at the end.
    const auto item = [&] {
        return scalar(QStringLiteral("SELECT concat(coalesce(sequencial_titulo_gerado::text, 'nenhum'), ' ', nome_arquivo)"
                                     "  FROM korva_fin.serasa_pefin_item WHERE id_serasa_pefin_item = %1")
                          .arg(b));
    };
    EXPECT_EQ(titulos(), antes);
    EXPECT_EQ(item(), QStringLiteral("nenhum "));

    // With the reported title's bank the boleto is stored on the item and
    // shown; the temporary title is gone as well.
    cobranca341(base + 1);
    // From here on a boleto is really made and opened. The object catches the opening and remains
    // in place until the end of the test.
    Abridor shell;
    test::ConfiguracaoTeste config("[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n");
    naAbaSerasa([&] {
        dialogs.expectMessage(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), ui::Ok, ui::MsgType::Warning);
    });
    EXPECT_EQ(shell.abertos, QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(titulos(), antes);
    // The reference is empty again, and the file's name has been stored on the item. Its beginning
    // is enough to check.
    EXPECT_TRUE(item().startsWith(QStringLiteral("nenhum Tit"))) << item().toStdString();
    // The boleto was made with the help of a title but belongs to the item, so no title of the
    // company may hold one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto b"
                                    "  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = b.sequencial_titulo_receber"
                                    " WHERE t.codigo_empresa = %1")
                         .arg(e)),
              QStringLiteral("0"));
}

// "Atualizar" on a title being edited saves it first; the boleto its dialog
// makes (an account still being approved: its key is recorded) is then
// listed on the tab.
TEST_F(TitulosReceberTest, AtualizarSavesTheEditedTitleAndListsTheNewBoleto)
{
    Abridor shell;
    test::ConfiguracaoTeste config("[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n");
    const QString chave = n(base + 1), b = n(base), e = n(empresa);
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A';"));
    cobranca341(base + 1);
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabBoleto, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.grdBoleto->model()->rowCount(), 0);
        db::Query& t = *lista->Q_Titulo_Receber;
        // The title is left in the middle of an edit on purpose: the button has to deal with the
        // pending change by itself.
        t.edit();
        t.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("Editado antes do boleto"));
        dialogs.expectModal([&](QWidget* w) {
            auto* boleto = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(w);
            EXPECT_TRUE(boleto);
            // Read from the table while the dialog is open. The changed text is already there, so
            // the save comes before the dialog and not after the boleto.
            EXPECT_EQ(scalar(QStringLiteral("SELECT observacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                                 .arg(chave)),
                      QStringLiteral("Editado antes do boleto"));
            boleto->mmJustificativa->setPlainText(QStringLiteral("Boleto pedido pelo cliente"));
            dialogs.expectMessage(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), ui::Ok, ui::MsgType::Warning);
            boleto->B_Visualiza->click();
            return 0;
        });
        ASSERT_TRUE(d.btnNovoBoleto->isVisible() && d.btnNovoBoleto->isEnabled());
        d.btnNovoBoleto->click();
        // The grid shows the new boleto without the tab or the title being opened again.
        EXPECT_EQ(d.grdBoleto->model()->rowCount(), 1);
        // The title goes back to being edited, as it was before the press. The helper then cancels
        // it and closes the detail.
        EXPECT_TRUE(t.state() == db::DatasetState::Edit);
    });
    EXPECT_EQ(shell.abertos, QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(count(*), ' ', min(justificativa)) FROM korva_fin.titulo_receber_boleto"
                                    " WHERE sequencial_titulo_receber = %1")
                         .arg(chave)),
              QStringLiteral("1 Boleto pedido pelo cliente"));
}

// The title is read again inside the instruction's save: when that reading
// fails the instruction is rolled back and its form stays open in edit.
TEST_F(TitulosReceberTest, AFailingReloadRollsTheNewInstructionBack)
{
    const QString chave = n(base + 1), b = n(base);
    exec(QStringLiteral("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                        " tipo_complemento, complemento, atualiza_titulo, visivel_titulo_receber)"
                        " VALUES (%1, 'Protestar', 'P', 'C', 1, 0, 1)")
             .arg(b));
    const auto instrucoes = [&] {
        return scalar(QStringLiteral("SELECT count(*) FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    };
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    naAba(*lista, dialogs, &TF_Titulo_Receber_Novo_Detalhe::TabSheet5, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
        adicionaInstrucao(d, dialogs, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao* f) {
            db::Query& q = *d.Q_Instrucao;
            q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setAsFloat(base);
            // The code was put into the field directly, so the exit that checks it and prepares
            // the complement is called by hand.
            f->DBEdit1Exit(f->DBEdit1);
            q.fieldByName(QStringLiteral("COMPLEMENTO")).setAsString(QStringLiteral("cartório"));
            // Renaming the routine makes the next reading of the title fail, since the list's
            // query calls it. The instruction's own insert does not fail by itself, so a missing
            // row can only come from the rollback.
            ownerExec(QStringLiteral("ALTER FUNCTION korva_fin.pkg_titulo_receber__valor_atualizado(numeric, timestamp)"
                                     " RENAME TO pkg_titulo_receber__valor_atualizado_fora"));
            QStringList erros;
            const ui::ExceptionHandler anterior = ui::exceptionHandler();
            // The fixture's handler is replaced for one click by one that keeps the texts, and the
            // earlier one is put back before the local list goes out of scope.
            ui::setExceptionHandler([&erros](std::exception_ptr e) { erros << ui::exceptionText(e); });
            f->B_Grava->click();
            ui::setExceptionHandler(anterior);
            EXPECT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros.join(u'|').contains(QStringLiteral("pkg_titulo_receber__valor_atualizado")))
                << erros.join(u'|').toStdString();
            // The routine gets its name back before the checks, because closing the form and later
            // tests read the title again.
            ownerExec(QStringLiteral("ALTER FUNCTION korva_fin.pkg_titulo_receber__valor_atualizado_fora(numeric, timestamp)"
                                     " RENAME TO pkg_titulo_receber__valor_atualizado"));
            EXPECT_EQ(instrucoes(), QStringLiteral("0"));
            EXPECT_TRUE(f->isVisible());
            // Both editing states are accepted. What matters is that the user's instruction is
            // still there to be saved again.
            EXPECT_TRUE(q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert);
            q.cancel();
            // After cancelling the row itself, what was waiting to be written is dropped too, so
            // that the form can close without a question.
            q.cancelUpdates();
            f->close();
        });
    });
    EXPECT_EQ(instrucoes(), QStringLiteral("0"));
}

// The payables approval screen (a stand-in: its row's two values and its
// refresh timer, stopped while it hands the row over) shows the row's
// receivable title read-only, settled or not; the list goes and the timer
// runs again, also when showing fails.
TEST_F(TitulosReceberTest, TheApprovalRowsTitleShowsReadOnlyAndTheTimerRunsAgain)
{
    QWidget aprovacao;
    QTimer timer(&aprovacao);
    // Five minutes, far longer than the test takes. The timer is thus seen as running without
    // firing.
    timer.setInterval(300000);
    struct Caso {
        const char* nome;
        int titulo;
        const char* numero;
        bool falha;
    } casos[] = {
        {"em aberto", 1, "A", false},
        {"liquidado", 3, "L", false},
        {"falha ao mostrar", 1, "A", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The caller's part of the agreement: the timer is stopped when the row is handed over,
        // and the function under test has to start it again.
        timer.stop();
        test::ScriptedDialogs dialogs;
        bool mostrou = false;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            EXPECT_TRUE(d);
            // The expectation above does not end the driver, so it leaves here before using a
            // window of another kind.
            if (!d)
                return 0;
            // Shows that the detail really came up. The expectations inside the driver would
            // otherwise count for nothing if it had not run.
            mostrou = true;
            EXPECT_EQ(d->MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QString::fromLatin1(c.numero));
            EXPECT_TRUE(d->B_Sair->isEnabled());
            EXPECT_FALSE(d->B_Grava->isEnabled());
            EXPECT_FALSE(d->Novo1->isVisible());
            EXPECT_FALSE(d->Grava1->isVisible());
            EXPECT_FALSE(d->b_parcela->isVisible());
            EXPECT_TRUE(d->AdrockDBRadioGroup1->effectiveReadOnly() || !d->AdrockDBRadioGroup1->isEnabled());
            for (QLineEdit* e : {static_cast<QLineEdit*>(d->DBEdit1), static_cast<QLineEdit*>(d->DBEdit4)})
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            if (c.falha)
                throw std::runtime_error("falha ao mostrar");
            d->B_Sair->click();
            return 0;
        });
        // The window that owns the title's screens, the company, the key of the title and the
        // timer to be started again.
        const LinhaAprovacaoPagamento linha{&aprovacao, int(empresa), base + c.titulo, &timer};
        if (c.falha)
            EXPECT_THROW(ExibeTituloReceberAprovacao(linha), std::runtime_error);
        else
            ExibeTituloReceberAprovacao(linha);
        dialogs.verify();
        EXPECT_TRUE(mostrou);
        // These checks hold for the failing case as well: the timer runs, the global no longer
        // names a list, and no list is left among the window's children.
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
        EXPECT_TRUE(aprovacao.findChildren<TF_Titulo_Receber_Novo*>().isEmpty());
    }
}

// Two workstations on title A: B saved 150,00 due 20/02/2027 while A had the
// detail open; A's save of the fine alone is refused with the message, A's
// typed fine stays on the screen and B's values in the database. Reopened,
// A's save goes through over B's values.
TEST_F(TitulosReceberTest, ASaveOverWhatAnotherWorkstationSavedIsRefused)
{
    test::ConnPtr outra = database().connect2();
    const QString chave = n(base + 1);
    // Value, due date and fine in one text. The fine is still empty after the first pass, which
    // leaves a blank at the end.
    const auto gravado = [&] {
        return scalar(QStringLiteral("SELECT concat(valor, ' ', to_char(data_vencimento, 'DD/MM/YYYY'), ' ', multa)"
                                     " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    };
    auto lista = abreLista();
    // In the first pass the other workstation saves while the detail is open, and the save is
    // refused. In the second the list has been read again, and the same fine goes through. Value
    // and due date are then the other's, with Saturday 20/02 moved to Monday 22/02.
    for (bool recarregado : {false, true}) {
        SCOPED_TRACE(recarregado ? "reopened" : "open while B saved");
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("A")));
        test::ScriptedDialogs dialogs;
        noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query& t) {
            if (!recarregado)
                test::runAsData(outra.get(), QStringLiteral("UPDATE korva_fin.titulo_receber SET valor = 150,"
                                                            " data_vencimento = '2027-02-20' WHERE sequencial_titulo_receber = %1")
                                                 .arg(chave));
            ASSERT_TRUE(d->DBEdit5->isVisible() && d->DBEdit5->isEnabled());
            ui::setActiveControl(d, d->DBEdit5);
            d->DBEdit5->selectAll();
            test::UiDriver::type(QStringLiteral("7,50"), d->DBEdit5);
            // Leaving the edit hands the 7,50 to the field before the save is pressed.
            ui::setActiveControl(d, nullptr);
            erros.clear();
            test::UiDriver::pressButton(d->B_Grava);
            if (recarregado) {
                EXPECT_TRUE(erros.empty());
                return;
            }
            ASSERT_EQ(erros.size(), 1u);
            // The text names the table and the key of the row, so the user can tell which record
            // was changed by someone else.
            EXPECT_EQ(ui::exceptionText(erros[0]),
                      db::RowConflict::text(QStringLiteral("KORVA_FIN.TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER = %1").arg(chave)));
            erros.clear();
            // The typed fine is still in the open row although the save failed, and the next line
            // shows that the table was not touched by it.
            EXPECT_EQ(t.fieldByName(QStringLiteral("MULTA")).asFloat(), 7.5);
            EXPECT_EQ(gravado(), QStringLiteral("150.00 20/02/2027 "));
            // The refused change is still pending, so closing asks about it. No lets it go.
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
            d->close();
        });
        if (!recarregado)
            lista->B_Pesquisa->click(); // closed and searched again, as the message asks
    }
    // The save moves a Saturday's due date to the Monday.
    EXPECT_EQ(gravado(), QStringLiteral("150.00 22/02/2027 7.5000"));
}

// Two workstations on a title waiting to be sent: B approved it while A had
// the detail open showing it pending; A's "Enviar Aprovação" is refused with
// the message, B's approval stays and no report is stored.
TEST_F(TitulosReceberTest, SendingForApprovalOverAnotherWorkstationsApprovalIsRefused)
{
    exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, obrig_aprov_receber_manuais) VALUES (%1, 1)")
             .arg(n(empresa)));
    const QString chave = n(base + 1);
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET manual = 1, situacao_aprovacao = 'P', data_aprovacao = NULL,"
                        " usuario_aprovacao = NULL, data_baixa = NULL WHERE sequencial_titulo_receber = %1")
             .arg(chave));
    test::ConnPtr outra = database().connect2();
    auto lista = abreLista();
    lista->CheckBox2->setChecked(true);
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_Titulo_Receber->locate(QStringLiteral("CHAVE"), base + 1));
    test::ScriptedDialogs dialogs;
    noDetalhe(*lista, dialogs, lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe* d, db::Query&) {
        // The approval is stored after the detail has read the title, so the screen goes on
        // showing it as pending.
        test::runAsData(outra.get(), QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'A',"
                                                    " data_aprovacao = '2026-12-11', usuario_aprovacao = 'APROVADOR'"
                                                    " WHERE sequencial_titulo_receber = %1")
                                         .arg(chave));
        ASSERT_TRUE(d->B_EnviarAprovacao->isVisible() && d->B_EnviarAprovacao->isEnabled());
        EXPECT_EQ(d->B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
        // The question still comes up, because the screen does not know of the approval. The
        // conflict is noticed when the new situation is written.
        dialogs.expectMessage(QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"), ui::Yes,
                              ui::MsgType::Confirmation);
        erros.clear();
        d->B_EnviarAprovacao->click();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(ui::exceptionText(erros[0]),
                  db::RowConflict::text(QStringLiteral("KORVA_FIN.TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER = %1").arg(chave)));
        erros.clear();
        // The caption would read differently had the sending gone through, so it confirms that the
        // open screen did not move on.
        EXPECT_EQ(d->B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
        lista->Q_Titulo_Receber->cancel();
        d->close();
    });
    // Situation, date and user are those of the other workstation, and the final 0 says that no
    // report was stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', situacao_aprovacao, data_aprovacao, usuario_aprovacao,"
                                    " (SELECT count(*) FROM korva_fin.titulo_receber_anexo a"
                                    " WHERE a.sequencial_titulo_receber = t.sequencial_titulo_receber))"
                                    " FROM korva_fin.titulo_receber t WHERE sequencial_titulo_receber = %1")
                         .arg(chave)),
              QStringLiteral("A/2026-12-11 00:00:00/APROVADOR/0"));
}
