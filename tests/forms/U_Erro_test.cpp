/*
 * Provokes failures inside a screen's handler and checks what the user then sees, against a real
 * test database. An exception goes to the handler installed through ui::setExceptionHandler, on to
 * F_Erro->Translate, and ends in a modal that a script reads and closes. The fixture replaces a
 * database routine so that translated text can be told from raw text. A message carrying
 * CTB_ONLINE takes another path: it opens the list of accounting inconsistencies, or nothing when
 * there are no rows. Dialog steps must be queued before the click or guard call, because the modal
 * runs inside it.
 */
#include "forms/U_Erro.h"

#include "core/Excecao.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/C_Form5.h"
#include "print/ReportPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTableView>
#include <functional>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::ScriptedDialogs;
using test::UiDriver;

// Keeps the pages sent to the printer.
class ImpressoraGravada : public print::ReportPrinter {
public:
    // The instance is registered for the object's lifetime, and the destructor clears it without
    // bringing back an earlier one, so two of these must not overlap.
    ImpressoraGravada() { setInstance(this); }
    ~ImpressoraGravada() override { setInstance(nullptr); }
    void print(const QList<print::ReportPage>& pages, const QString& title, int copies) override
    {
        paginas = pages;
        titulo = title;
        copias = copies;
    }
    QList<print::ReportPage> paginas;
    QString titulo;
    // Stays 0 when nothing was printed, which tells a missing job from a real one.
    int copias = 0;
};

// A screen of the system whose handler runs work and then the rest of its steps.
class TF_TelaTeste : public TF_Single_Form5 {
public:
    // The work runs at each click, not here, so whatever it captures by reference must outlive the
    // screen.
    explicit TF_TelaTeste(std::function<void()> trabalho) : m_trabalho(std::move(trabalho))
    {
        B_Grava = Band.addButton(u"B_Grava"_s, u"&Grava"_s);
        ui::on(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    }

    void B_GravaClick(QObject*)
    {
        // When this throws, the next line is skipped and restoRodou stays false; that is how the
        // tests see that the handler was cut short. Nothing sets the flag back to false.
        m_trabalho();
        restoRodou = true;
    }

    ui::SpeedButton* B_Grava = nullptr;
    bool restoRodou = false;

private:
    std::function<void()> m_trabalho;
};

// Owns the global F_Erro for the length of one test and routes uncaught handler exceptions to it.
// Its helpers raise database errors with a chosen text and record what the form displayed.
class ErroTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A test can end with the failing translation installed, so every test starts by putting
        // the working one back.
        rotinas(false);
        exec(u"DELETE FROM korva_fis.inconsistencia_contabilizacao"_s);
        F_Erro = new TF_Erro;
        // The lambda reads the global F_Erro when an error arrives, so the form has to exist
        // before the handler is installed.
        ui::setExceptionHandler([](std::exception_ptr e) { F_Erro->Translate(nullptr, e); });
    }

    void TearDown() override
    {
        // Reverse order of SetUp: with the handler gone first, no late exception can reach
        // Translate through a deleted form.
        ui::setExceptionHandler(nullptr);
        delete F_Erro;
        F_Erro = nullptr;
        DbTest::TearDown();
    }

    // The error package as a translation that can be told from the text it
    // translates, or failing; and a routine that raises a given text.
    void rotinas(bool traducaoFalha)
    {
        // The working version turns "X" into "Traduzida: X". The failing one raises a text that no
        // test expects, so if that text leaked into the form the comparison would fail.
        ownerExec(traducaoFalha ? uR"sql(
            CREATE OR REPLACE FUNCTION korva.pkg_erro__mensagem_erro(mensagem varchar) RETURNS varchar
            LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'pacote indisponível'; END $$;
        )sql"_s
                                : uR"sql(
            CREATE OR REPLACE FUNCTION korva.pkg_erro__mensagem_erro(mensagem varchar) RETURNS varchar
            LANGUAGE sql AS $$ SELECT 'Traduzida: ' || mensagem $$;
        )sql"_s);
        // The message is an argument of the '%' format and not the format itself, so a percent
        // sign in it would not be taken as a placeholder.
        ownerExec(uR"sql(
            CREATE OR REPLACE FUNCTION korva.teste_falha(mensagem varchar) RETURNS void
            LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION '%', mensagem; END $$;
        )sql"_s);
    }

    // Runs a failing statement the way a screen's code does.
    static void falhaNoBanco(const QString& mensagem)
    {
        // The text travels as a bound parameter, so accents and quotes need no escaping. The
        // server raises while open() runs, and the exception leaves through that call.
        db::Query q;
        q.setSql(u"select korva.teste_falha(:mensagem) from dual"_s);
        q.paramByName(u"mensagem"_s).setAsString(mensagem);
        q.open();
    }

    // What the error form showed, read while it is open.
    struct Exibido {
        // Tells a form that never opened from one that opened with an empty memo.
        bool mostrado = false;
        QString memo;
        QString tecnica;
    };

    // Queues one error form. The script runs later and writes through the reference, so exibido
    // must still be alive when the failure is provoked.
    void esperaErro(ScriptedDialogs& dialogs, Exibido& exibido)
    {
        dialogs.expectModalDriven([&exibido](QWidget* tela) {
            auto* erro = qobject_cast<TF_Erro*>(tela);
            // ASSERT leaves only this lambda, not the test. With the wrong kind of window mostrado
            // stays false, and the caller's own check then fails too.
            ASSERT_NE(erro, nullptr);
            exibido.mostrado = true;
            exibido.memo = erro->Memo1->toPlainText();
            exibido.tecnica = erro->sMensagemTecnica;
            // The fields are read before this click, as it dismisses the form.
            UiDriver::click(erro->SpeedButton1);
        });
    }

    // Counts what the test's session can see. Rows written by another connection are not included:
    // the accounting test gets 0 here while the other connection still counts its own row.
    int linhasInconsistencia() { return scalar(u"select count(*) from korva_fis.inconsistencia_contabilizacao"_s).toInt(); }
};

// Checks the text displayed, the interrupted handler and the state of the transaction. After a
// failed statement PostgreSQL refuses further commands until a rollback, so the translation query
// can work only once the transaction has been undone. An Exception thrown by the program leaves
// the transaction healthy, and there even a failing translation must not spoil it.
TEST_F(ErroTest, FalhaDoHandlerChegaAoFormularioTraduzida)
{
    struct Caso {
        const char* nome;
        bool transacao;            // the screen works inside an open transaction
        bool traducaoFalha;        // the translation routine itself fails
        bool erroDoBanco;          // a failed statement, or the system's own refusal
        QString memo;
        bool transacaoAbertaDepois;
    };
    // In the last case nothing fails in the database until the translation does. The memo falls
    // back to the raw text and the transaction must still be open and not aborted, whereas in the
    // second case it must be gone.
    const Caso casos[] = {
        {"comando que falha", false, false, true, u"Traduzida: Cliente sem limite"_s, false},
        {"na transação aberta: desfeita e traduzida", true, false, true, u"Traduzida: Cliente sem limite"_s, false},
        {"tradução que falha: o texto técnico", false, true, true, u"Cliente sem limite"_s, false},
        {"tradução que falha na transação sã: ela segue usável", true, true, false, u"Cliente sem limite"_s, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rotinas(c.traducaoFalha);
        TF_TelaTeste tela([&] {
            if (c.erroDoBanco)
                falhaNoBanco(u"Cliente sem limite"_s);
            else
                throw Exception(u"Cliente sem limite"_s);
        });
        if (c.transacao)
            session().startTransaction();

        ScriptedDialogs dialogs;
        Exibido exibido;
        esperaErro(dialogs, exibido);
        tela.B_Grava->click();
        dialogs.verify();

        EXPECT_TRUE(exibido.mostrado);
        EXPECT_EQ(exibido.memo, c.memo);
        // The technical text is the raw message in all four cases, whether or not the translation
        // worked.
        EXPECT_EQ(exibido.tecnica, u"Cliente sem limite"_s);
        EXPECT_FALSE(tela.restoRodou);
        EXPECT_EQ(session().inTransaction(), c.transacaoAbertaDepois);
        EXPECT_FALSE(session().transactionAborted());
        // Only the last case arrives here with an open transaction; it is ended so that it does
        // not reach the teardown.
        if (session().inTransaction())
            session().rollback();
    }
}

// ui::Abort must still unwind the handler, hence the check on restoRodou, but the error form must
// stay closed.
TEST_F(ErroTest, AbortoSilenciosoNaoMostraNada)
{
    TF_TelaTeste tela([] { ui::Abort(); });
    ScriptedDialogs dialogs; // any dialog fails the test
    tela.B_Grava->click();
    EXPECT_FALSE(tela.restoRodou);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Three stages: an edit is held in the client, the server process behind the session is ended, and
// the same button is clicked twice. The first click reports the loss and keeps the edit; the
// second saves it over a new connection that must carry the old session's identity and settings.
TEST_F(ErroTest, AConexaoPerdidaEDitaUmaVezEmPortuguesEAProximaAcaoFunciona)
{
    // The table may be left from an earlier run, so it is emptied and refilled to hold just the
    // row (1, 'Ana').
    ownerExec(uR"sql(
        CREATE TABLE IF NOT EXISTS korva.t_reconecta (id numeric PRIMARY KEY, nome varchar(30));
        GRANT SELECT, INSERT, UPDATE, DELETE ON korva.t_reconecta TO PUBLIC;
        DELETE FROM korva.t_reconecta;
        INSERT INTO korva.t_reconecta VALUES (1, 'Ana');
    )sql"_s);
    // Reads through the session under test, so the process id and settings are those of the
    // connection that is lost and later replaced.
    const auto valor = [this](const QString& sql) { return session().exec(sql).text(0, 0); };
    // A setting and the session id are fixed before the loss, to be compared with what the new
    // connection reports.
    session().setSetting(u"korva.teste_reconecta"_s, u"mantida"_s);
    const QString sessao = session().sessionId();

    // A screen whose save applies the user's unsaved change.
    db::Query q;
    q.setSql(u"/*PRG# 9184*/ SELECT id, nome FROM korva.t_reconecta ORDER BY id"_s);
    q.updateSql().modifySQL = QStringList{u"/*PRG# 9184*/ UPDATE korva.t_reconecta SET nome = :NOME WHERE id = :OLD_ID"_s};
    // With cached updates post() keeps the edit in the client and applyUpdates() sends it. This is
    // why the loss is met inside the click and not while editing.
    q.setCachedUpdates(true);
    q.open();
    TF_TelaTeste tela([&] {
        // The order matters: when applyUpdates() throws, commitUpdates() is not reached and the
        // change remains pending for the next click.
        q.applyUpdates();
        q.commitUpdates();
    });
    q.edit();
    q.fieldByName(u"nome"_s).setAsString(u"Ana Paula"_s);
    q.post();

    // The server ends the connection under the screen (an administrator, a
    // restart), from another connection of the same role: the owner may not.
    const QString pid = valor(u"SELECT pg_backend_pid()::text"_s);
    const test::ConnPtr outra = database().connect();
    // The second argument makes the server wait up to 5000 milliseconds for the process to end,
    // and 't' says that it did. Without the wait the click could still find the old connection
    // alive.
    ASSERT_EQ(test::firstValue(outra.get(), u"SELECT pg_terminate_backend(%1, 5000)"_s.arg(pid)), u"t"_s);

    {
        ScriptedDialogs dialogs;
        Exibido exibido;
        esperaErro(dialogs, exibido);
        tela.B_Grava->click();
        dialogs.verify();
        // The prefix is added by a database function, so its presence shows that the translation
        // ran on a working connection after the old one was lost.
        EXPECT_EQ(exibido.memo, u"Traduzida: "_s + db::ConnectionLost::text(true));
        // libpq's words are only the technical information.
        EXPECT_TRUE(exibido.tecnica.contains(u"terminating connection"_s)) << exibido.tecnica.toStdString();
        EXPECT_FALSE(exibido.memo.contains(u"FATAL"_s));
    }
    EXPECT_FALSE(tela.restoRodou);
    // Nothing half-written; the screen keeps what the user typed.
    EXPECT_EQ(scalar(u"SELECT nome FROM korva.t_reconecta WHERE id = 1"_s), u"Ana"_s);
    // The pending change and the typed value must both survive, or the second click would have
    // nothing to save.
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.fieldByName(u"nome"_s).asString(), u"Ana Paula"_s);

    // The next action works on the same session as it was set up.
    EXPECT_NE(valor(u"SELECT pg_backend_pid()::text"_s), pid);
    {
        ScriptedDialogs dialogs; // no dialog now
        tela.B_Grava->click();
    }
    // The same screen and the same query are used again, so the flag turns true only with this
    // second click.
    EXPECT_TRUE(tela.restoRodou);
    EXPECT_EQ(scalar(u"SELECT nome FROM korva.t_reconecta WHERE id = 1"_s), u"Ana Paula"_s);
    // The client's idea of the session id and the one held by the server must both equal the value
    // noted before the loss.
    EXPECT_EQ(session().sessionId(), sessao);
    EXPECT_EQ(valor(u"SELECT korva.sessao_atual()::text"_s), sessao);
    // A new server process starts from its defaults. Finding 'mantida' here means that the setting
    // made before the loss was applied again.
    EXPECT_EQ(valor(u"SELECT current_setting('korva.teste_reconecta')"_s), u"mantida"_s);
    EXPECT_EQ(valor(u"SHOW search_path"_s), u"oracle, pg_catalog, public"_s);
    EXPECT_EQ(valor(u"SHOW DateStyle"_s), u"ISO, DMY"_s);
    EXPECT_EQ(valor(u"SHOW lock_timeout"_s), u"30s"_s);
    q.close();
}

// Two failures follow one another, and the copied text must come from the second, so nothing of
// the first may linger in the form.
TEST_F(ErroTest, CopiaAsCincoPartesDaUltimaMensagem)
{
    ScriptedDialogs dialogs;
    dialogs.expectModalDriven([](QWidget* tela) { UiDriver::click(static_cast<TF_Erro*>(tela)->SpeedButton1); });
    QString copiado;
    dialogs.expectModalDriven([&copiado](QWidget* tela) {
        auto* erro = static_cast<TF_Erro*>(tela);
        erro->Copiarinformaestcnicas1->trigger();
        copiado = QApplication::clipboard()->text();
        // Enter on the memo is the menu's "Fechar".
        UiDriver::press(Qt::Key_Return, erro->Memo1);
        EXPECT_FALSE(erro->isVisible());
        EXPECT_EQ(erro->result(), QDialog::Accepted);
    });
    // The guard call takes the place of a button click: an exception leaving the lambda reaches
    // the same handler.
    ui::guard([] { falhaNoBanco(u"primeira falha"_s); });
    ui::guard([] { falhaNoBanco(u"segunda falha"_s); });
    dialogs.verify();

    // The five parts are a heading, the displayed text, an empty line, a second heading and the
    // raw text, with no line break after the last.
    EXPECT_EQ(copiado, u"****** Mensagem Exibida ******\n"
                       u"Traduzida: segunda falha\n"
                       u"\n"
                       u"****** Mensagem Técnica ******\n"
                       u"segunda falha"_s);
}

// The marker CTB_ONLINE is recognised anywhere in the message. The rows of this session are then
// listed, printed on request and removed, while the ordinary error form stays closed.
TEST_F(ErroTest, ContabilizacaoOnlineMostraAsInconsistenciasDaSessao)
{
    struct Caso {
        const char* nome;
        QString mensagem;
        int linhas; // rows the accounting left for this session
    };
    const Caso casos[] = {
        {"com linhas", u"CTB_ONLINE"_s, 2},
        {"marca no meio do texto", u"ORA-20001: lançamento CTB_ONLINE recusado"_s, 1},
        {"sem linhas: nada aparece", u"erro CTB_ONLINE"_s, 0},
    };
    exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Frigorífico Sul') "
         u"ON CONFLICT DO NOTHING"_s);
    // Company 7 and 15 March 2024 become the session's context; the company name and the period
    // checked below come from them. The final false makes the setting last for the session and not
    // just the transaction.
    exec(u"SELECT korva.pkg_korva__set_empresa(7), set_config('korva.data_servidor', '2024-03-15 10:30:00', false)"_s);
    // Another database session's rows are neither shown nor removed.
    test::ConnPtr outra = database().connect2();
    test::runAsData(outra.get(), QStringLiteral("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                                                "(codigo_empresa, chave) VALUES (9, 'OUTRA')"));

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // With i = 0 the row is dated 2024-03-01 with key CH1 and document 101; with i = 1 it is
        // 2024-03-02, CH2 and 102. The date pattern holds for up to nine rows.
        for (int i = 0; i < c.linhas; ++i)
            exec(QStringLiteral("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                                "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                                "VALUES (7, timestamp '2024-03-0%1', 'CH%1', 'NFS', '10%1', repeat('x', 300))")
                     .arg(i + 1));

        ScriptedDialogs dialogs;
        ImpressoraGravada impressora;
        QStringList chaves;
        QString rodape, empresa, periodo;
        // Without rows no dialog is queued, so a window that opened anyway would fail the case.
        if (c.linhas > 0) {
            dialogs.expectModal([&](QWidget* tela) {
                auto* f = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(tela);
                EXPECT_NE(f, nullptr);
                if (!f)
                    return int(ui::Cancel);
                EXPECT_EQ(f->windowTitle(), u"Inconsistências Contábeis"_s);
                // The key column is found by its caption, so its position in the grid may change
                // without breaking the test.
                QAbstractItemModel* m = f->cxGrid1->model();
                for (int r = 0; r < m->rowCount(); ++r)
                    for (int col = 0; col < m->columnCount(); ++col)
                        if (m->headerData(col, Qt::Horizontal).toString() == u"Chave"_s)
                            chaves << m->index(r, col).data().toString();
                rodape = f->Rodape->text();
                empresa = f->sEmpresaContabil;
                periodo = f->sPeriodoContabil;
                // The printed list goes through the print dialog, without preview.
                f->B_Imprime->click();
                f->B_Sair->click();
                return int(ui::Ok);
            });
            // Queued after the list because it opens from within it. The 2 is the number of copies
            // that must arrive at the printer.
            dialogs.expectPrintSetup(true, 2);
        }
        TF_TelaTeste tela([&] { falhaNoBanco(c.mensagem); });
        tela.B_Grava->click();
        dialogs.verify();

        EXPECT_FALSE(tela.restoRodou);
        EXPECT_EQ(chaves.size(), c.linhas);
        if (c.linhas == 2) {
            EXPECT_EQ(chaves, (QStringList{u"CH1"_s, u"CH2"_s}));
            EXPECT_EQ(rodape, u"Total:2"_s);
            EXPECT_EQ(empresa, u"FRIGORÍFICO SUL"_s);
            // Both ends are the session's date, not the dates of the rows, which are 1 and 2
            // March.
            EXPECT_EQ(periodo, u"15/03/2024 a 15/03/2024"_s);
            ASSERT_EQ(impressora.paginas.size(), 1);
            EXPECT_EQ(impressora.copias, 2);
            const print::ReportPage& p = impressora.paginas.at(0);
            EXPECT_EQ(impressora.titulo, u"Relação Inconsistências Contabilização"_s);
            EXPECT_EQ(p.textsOf(u"pageHeader"_s),
                      (QStringList{u"Relação Inconsistências Contabilização"_s, u"Empresa:"_s, u"FRIGORÍFICO SUL"_s,
                                   u"Período:"_s, u"15/03/2024 a 15/03/2024"_s}));
            EXPECT_EQ(p.textsOf(u"columnHeader"_s), (QStringList{u"Empresa"_s, u"Data"_s, u"Chave"_s, u"Espécie"_s,
                                                                 u"Documento"_s, u"Descrição"_s}));
            const QStringList linhas = p.textsOf(u"detail"_s);
            // Two rows of six columns give 12 texts; indexes 0 to 5 belong to the first row, and
            // index 5 is its description.
            ASSERT_EQ(linhas.size(), 12);
            EXPECT_EQ(linhas.mid(0, 5), (QStringList{u"7"_s, u"01/03/2024"_s, u"CH1"_s, u"NFS"_s, u"101"_s}));
            // The whole description, in several lines: the row grows.
            EXPECT_EQ(linhas.at(5), QString(300, u'x'));
            const print::PlacedItem* d = p.find(u"ppDBDESCRICAO_ERRO"_s);
            EXPECT_GT(d->rect.height(), 8);
            EXPECT_TRUE(d->wordWrap);
            EXPECT_EQ(p.find(u"ppPagina"_s)->text, u"1"_s);
            EXPECT_EQ(p.find(u"ppLbPagina"_s)->text, u"Pag.:"_s);
        }
        EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty()); // its own text is not shown
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
        // The rows must be gone after the list closes; otherwise the next case would list more
        // than the rows it inserted.
        EXPECT_EQ(linhasInconsistencia(), 0);
    }
    // The other connection must still find its own single row, so the removal was limited to this
    // session. The result belongs to the caller and is freed with PQclear.
    PGresult* r = PQexec(outra.get(), "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
}

// The row is inserted before the transaction starts, so the rollback that the failed statement
// calls for does not take it away.
TEST_F(ErroTest, ContabilizacaoOnlineNaTransacaoAbortadaDesfazAntes)
{
    exec(u"INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, chave) VALUES (7, 'CH1')"_s);
    session().startTransaction();
    ScriptedDialogs dialogs;
    // The value -1 means that the list never opened, as opposed to opening with no rows.
    int linhas = -1;
    dialogs.expectModal([&linhas](QWidget* tela) {
        linhas = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(tela)->Q_Inconsistencia->recordCount();
        return int(ui::Ok);
    });
    ui::guard([] { falhaNoBanco(u"CTB_ONLINE"_s); });
    dialogs.verify();
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(session().inTransaction());
    EXPECT_EQ(linhasInconsistencia(), 0);
}

} // namespace
} // namespace korva
