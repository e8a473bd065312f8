/*
 * Drives a notification screen against a test database and checks which rows it queues, which
 * messages it shows and what it leaves behind. Most tests build a list of entities, hand it to the
 * screen, script the expected dialogs in order of appearance, and then run the screen modally
 * while a callback presses its buttons. Results are read back with SQL once the modal call
 * returns. The database is brought to the same rows before each fixture test, so expected ids,
 * addresses and times can be written as literals. The address and file size rules are static
 * functions and are tested without database or screen.
 */
#include "core/Shell.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_Notify.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using korva::ListaObjetos;
using korva::TAnexo;
using korva::TEntidade;
using korva::TF_Notify;
using korva::TNotificacoes;
using korva::test::ScriptedDialogs;
namespace db = korva::db;
namespace ui = korva::ui;

namespace {

// Fails the test on any exception a handler let through.
class NoHandledErrors {
public:
    // The handler belongs to the ui library rather than to this object, so the previous one is
    // kept and put back by the destructor. Objects of this class should therefore end in the
    // reverse order of their creation.
    NoHandledErrors() : m_saved(ui::exceptionHandler())
    {
        // ADD_FAILURE marks the test as failed without leaving it, so the remaining checks still
        // run and show how far the screen got.
        ui::setExceptionHandler([](std::exception_ptr e) { ADD_FAILURE() << ui::exceptionText(e).toStdString(); });
    }
    ~NoHandledErrors() { ui::setExceptionHandler(m_saved); }

private:
    ui::ExceptionHandler m_saved;
};

// Records the files handed to the desktop.
class RecordingShell : public korva::Shell {
public:
    // The registered pointer is this very object. It has to live longer than the calls that may
    // open a file, and it cannot be copied, since a copy's destructor would unregister the
    // original.
    RecordingShell() { korva::Shell::setInstance(this); }
    ~RecordingShell() override { korva::Shell::setInstance(nullptr); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;
    bool open(const QString& file) override
    {
        // Returning true tells the caller that the desktop accepted the file, so the screen takes
        // its success path although nothing is launched.
        opened << file;
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList opened;
};

// Exposes the screen's validation of a list to build.
class NotifyScreen : public TF_Notify {
public:
    using TF_Notify::validarListaDeEmail;
};

// Staff member KORVA_TESTE has entity 10; entities 7, 8 and 9 are customers.
const char* const kData = R"sql(
    DELETE FROM korva.notificacao_anexo;
    DELETE FROM korva.notificacao;
    DELETE FROM korva.auto_texto;
    UPDATE korva_rh.funcionario SET id_entidade = NULL;
    DELETE FROM korva_ven.entidade_email;
    DELETE FROM korva.processo_notificacao;
    INSERT INTO korva.processo_notificacao VALUES
      (1, 'cobranca@korva.com.br'), (2, 'compras@korva.com.br'), (3, 'avisos@korva.com.br');
    INSERT INTO korva.auto_texto VALUES
      (11, 1, 'Boleto vencido', 'Seu boleto venceu.'),
      (12, 1, 'Boleto a vencer', 'Seu boleto vence amanhã.'),
      (21, 2, 'Pedido de compra', 'Segue o pedido.');
    INSERT INTO korva_ven.entidade_email VALUES
      (1, 7, 'FI', 'financeiro@sete.com.br'), (2, 7, 'PE', 'Joao@Sete.com.br'), (3, 7, 'FI', 'contas@sete.com.br'),
      (4, 7, NULL, 'semtipo@sete.com.br'),
      (5, 8, 'FI', 'fin@oito.com.br'), (6, 8, 'CP', 'compras@oito.com.br'),
      (7, 10, 'PE', 'eu@korva.com.br'), (8, 10, 'CO', 'vendas@korva.com.br');
    SELECT setval('korva_ven.sq_entidade_email', 100);
)sql";

// Fixture for the tests that need the database. The entities and the staff row are inserted once
// for the suite, while notifications, templates and e-mail addresses are deleted and inserted
// again before each test.
class Notify : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // Codes differ from ids on purpose (entity 7 has code 107), so a mix-up of the two shows
        // in the results: the recipients table must show 107 and the queued row must hold 7.
        ownerExec(u"INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
                  u"(7, 107, 'Cliente Sete'), (8, 108, 'Cliente Oito'), (9, 109, 'Sem Email'), "
                  u"(10, 110, 'Funcionário');"
                  u"INSERT INTO korva_rh.funcionario (username) VALUES ('"_s +
                  korva::test::testUser().toUpper() + u"')"_s);
    }

    // The order matters: the script first clears the staff member's entity, then reloads the
    // addresses, and only afterwards is the link to entity 10 set.
    void SetUp() override
    {
        DbTest::SetUp();
        ownerExec(QString::fromUtf8(kData));
        ownerExec(u"UPDATE korva_rh.funcionario SET id_entidade = 10"_s);
        // Fixes the server time that queued rows are expected to carry. The last argument, false,
        // makes the setting last for the whole session, so it survives the commits and rollbacks
        // of a test.
        exec("SELECT set_config('korva.data_servidor', '2026-03-10 14:30:00', false)");
    }

    // The search dialog hangs on a global pointer, so it is removed here and not carried into the
    // next test. The pointer is cleared before the delete runs, and deleting null does nothing,
    // which covers the tests that open no search.
    void TearDown() override
    {
        delete std::exchange(korva::F_PesquisaGlobal2, nullptr);
        DbTest::TearDown();
    }

    // Writes a file into the test's temporary directory and returns its full path. The bytes are
    // flushed when the local QFile is destroyed on return, so the caller can attach the file at
    // once.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Builds an attachment the way a caller of the screen would. The path need not exist: the size
    // text of a missing file is "-1 bytes", which lets a test attach one on purpose.
    static TAnexo anexo(const QString& path)
    {
        TAnexo a;
        a.nomeArquivo = QFileInfo(path).fileName();
        a.caminhoArquivo = path;
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(path);
        return a;
    }

    // The entities of a caller, keyed by id as text.
    static void addEntity(ListaObjetos<TEntidade>& list, double id,
                          const QList<std::pair<QString, QString>>& tags = {})
    {
        // The list takes ownership through the moved pointer. Tags are added in the order given,
        // which matters when a name occurs twice.
        auto e = std::make_unique<TEntidade>();
        e->idEntidade = id;
        for (const auto& [variavel, valor] : tags)
            e->adicionarTag(variavel, valor);
        list.add(QString::number(id), std::move(e));
    }

    // Rows of the recipients table as "ticked|code|name|e-mail".
    static QStringList recipients(TF_Notify& screen)
    {
        QStringList out;
        // Cells are fetched by row number, so reading the table does not depend on which recipient
        // is current, and columns are looked up by name, so their order is free.
        db::MemTable& t = *screen.qryDestinatario;
        for (int r = 0; r < t.recordCount(); ++r) {
            QStringList cells;
            for (const char* f : {"SELECIONADO", "CODIGO_CLIENTE", "RAZAO_SOCIAL", "EMAIL"})
                cells << db::variantToText(t.valueAt(r, t.fieldByName(QString::fromLatin1(f)).index()));
            out << cells.join(u'|');
        }
        return out;
    }

    // Keeps the first piece of each row, the tick, so tests of the selection buttons can compare
    // short lists such as 1, 0, 1.
    static QStringList ticks(TF_Notify& screen)
    {
        QStringList out;
        for (const QString& row : recipients(screen))
            out << row.section(u'|', 0, 0);
        return out;
    }

    // Runs a query on the test's own session and returns one "a|b|c" string per row. Being the
    // same session, it would also see uncommitted rows, so a test that cares about the commit must
    // check the transaction state separately.
    QStringList rows(const QString& sql)
    {
        db::Query q(nullptr, &session());
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            // Binary columns are turned into hexadecimal, because zero bytes and bytes above 127
            // would not compare reliably as text.
            for (int i = 0; i < q.fieldCount(); ++i)
                cells << (q.field(i).dataType() == db::DataType::Blob ? QString::fromLatin1(q.field(i).asBytes().toHex())
                                                                      : q.field(i).asString());
            out << cells.join(u'|');
        }
        return out;
    }

    // Drives the search dialog that the screen opens: lists its rows (sorted)
    // and chooses the one whose first column is key.
    static std::function<void(QWidget*)> choose(QStringList& listed, const QString& key)
    {
        // The list is captured by reference because the dialog opens long after this function has
        // returned; the caller's variable must still exist then. The key is captured by value.
        return [&listed, key](QWidget*) {
            korva::TF_PesquisaGlobal2& d = *korva::F_PesquisaGlobal2;
            for (d.Query->first(); !d.Query->eof(); d.Query->next()) {
                QStringList cells;
                for (int i = 0; i < d.Query->fieldCount(); ++i)
                    cells << d.Query->field(i).asString();
                listed << cells.join(u'|');
            }
            // Sorting keeps the expectations independent of the order in which the query delivers
            // its rows.
            listed.sort();
            // The loop above ends behind the last row, so the cursor has to be placed on the
            // wanted one before OK takes it. A failed ASSERT leaves only this callback, and OK is
            // then not pressed.
            ASSERT_TRUE(d.Query->locate(d.Query->field(0).fieldName(), key));
            d.B_OK->click();
        };
    }

    // Each test has its own fixture object and so its own directory, which Qt deletes with its
    // content when the object goes.
    QTemporaryDir m_dir;
};

// The process decides which address type is taken. For process 1 entity 7 gets its two FI
// addresses joined by ";", while its PE address and the one without a type stay out. An entity
// with no matching address still gets a ticked row, with an empty e-mail.
TEST_F(Notify, RecipientsTakeTheAddressesOfTheProcessTypeAndTheSenderItsDefault)
{
    struct Row {
        const char* what;
        double process;
        QList<double> entities;
        bool attachments;
        QStringList recipients;
        QString sender;
    };
    const Row cases[] = {
        {"process 1: the two FI addresses",
         1,
         {7, 9},
         true,
         {u"1|107|Cliente Sete|financeiro@sete.com.br;contas@sete.com.br"_s, u"1|109|Sem Email|"_s},
         u"cobranca@korva.com.br"_s},
        {"process 2: the CP address", 2, {8}, false, {u"1|108|Cliente Oito|compras@oito.com.br"_s},
         u"compras@korva.com.br"_s},
        {"process 3: no type, no address", 3, {7}, false, {u"1|107|Cliente Sete|"_s}, u"avisos@korva.com.br"_s},
    };
    NoHandledErrors errors;
    for (const Row& c : cases) {
        SCOPED_TRACE(c.what);
        ListaObjetos<TEntidade> entities;
        for (double id : c.entities)
            addEntity(entities, id);
        // Declared after the list, so it is destroyed first: the screen keeps a pointer to the
        // caller's entities, as a check below shows, and must not outlive them.
        TF_Notify screen;
        screen.gerenciarNotificacoes(c.process, u"KORVA_FIN.TITULO_RECEBER"_s, &entities, 1, c.attachments);

        EXPECT_EQ(recipients(screen), c.recipients);
        EXPECT_EQ(screen.cmbRemetente->text(), c.sender);
        EXPECT_EQ(screen.ListaEntidades, &entities);
        // The screen is not shown in this test, so isVisible() would be false in both cases.
        // isVisibleTo() asks whether the panel would appear if the screen did.
        EXPECT_EQ(screen.pnlAnexo->isVisibleTo(&screen), c.attachments);
        // Without the attachment panel the message box grows by 130 pixels, from 248 to 378.
        EXPECT_EQ(screen.meMensagens->height(), c.attachments ? 248 : 378);
        // Then the staff member's own addresses.
        QStringList senders;
        for (int i = 0; i < screen.cmbRemetente->count(); ++i)
            senders << screen.cmbRemetente->itemText(i);
        EXPECT_EQ(senders, (QStringList{c.sender, u"eu@korva.com.br"_s, u"vendas@korva.com.br"_s}));
    }
}

// Covers the whole path of a successful sending: open an attachment, add an address by search,
// fill the text, confirm, then check the queued notifications, their attachments and the address
// table.
TEST_F(Notify, SendingQueuesEachTickedRecipientWithItsAttachmentsFilledVariablesAndNewAddresses)
{
    NoHandledErrors errors;
    RecordingShell shell;
    const QByteArray geral("%PDF geral\n");
    // The length is given because the zero byte in the middle would otherwise end the string.
    // Counted out, there are 13 characters plus the literal's own closing zero, which gives the 14
    // bytes shown in the attachment list.
    const QByteArray boleto(QByteArray("boleto\0\xff sete", 14));
    const QString pathGeral = file(u"geral.pdf"_s, geral);
    const QString pathBoleto = file(u"boleto7.pdf"_s, boleto);

    ListaObjetos<TEntidade> entities;
    // The value of <VALOR> is itself a variable that is listed later, so it must be resolved
    // again: <VALOR> becomes <DATA>, which becomes 10/03/2026. The names use mixed case to show
    // that case does not matter.
    addEntity(entities, 7, {{u"<nome>"_s, u"Sete"_s}, {u"<LISTA_ANEXO>"_s, QString()}, {u"<VALOR>"_s, u"<DATA>"_s},
                            {u"<DATA>"_s, u"10/03/2026"_s}});
    // <NOME> is given twice and the first value, "Oito", must win. There is no <VALOR> here, so
    // that variable has to stay in the message as it was typed.
    addEntity(entities, 8, {{u"<NOME>"_s, u"Oito"_s}, {u"<NOME>"_s, u"Duplicado"_s}, {u"<Lista_Anexo>"_s, QString()}});
    TF_Notify screen;
    screen.gerenciarNotificacoes(1, u"KORVA_FIN.TITULO_RECEBER"_s, &entities, 1, true);
    // Key 0 attaches the file to all recipients. The next line uses key 7, which limits the file
    // to entity 7.
    ASSERT_TRUE(screen.adicionarAnexo(anexo(pathGeral), 0));
    ASSERT_TRUE(screen.adicionarAnexo(anexo(pathBoleto), 7));

    ScriptedDialogs dialogs;
    QStringList shown;
    QStringList listedAddresses;
    // This callback runs inside showModal() further down, once the screen is up. The expectations
    // after it are for the dialogs that its clicks open, in that order.
    dialogs.expectModalDriven([&](QWidget*) {
        for (int i = 0; i < screen.lvAnexos->topLevelItemCount(); ++i)
            shown << screen.lvAnexos->topLevelItem(i)->text(0) + u' ' + screen.lvAnexos->topLevelItem(i)->text(1);
        screen.lvAnexos->setCurrentItem(screen.lvAnexos->topLevelItem(1));
        // Changing the current item does not send a double click, so the signal is emitted by
        // hand.
        emit screen.lvAnexos->itemDoubleClicked(screen.lvAnexos->topLevelItem(1), 0);
        // Entity 7 gains its personal address: recorded as a new FI address.
        screen.qryDestinatario->first();
        // Acts on the current recipient, hence the first() before it. The click returns only after
        // the search dialog, driven by its own callback, has been closed.
        screen.btnEmailDestinatario->click();
        screen.edtAssunto->setText(u"Boleto de <NOME>"_s);
        screen.meMensagens->setPlainText(u"Prezado <Nome>, vence em <valor>. Anexos: <lista_anexo>"_s);
        screen.btnEnviar->click();
    });
    dialogs.expectModalDriven(choose(listedAddresses, u"Joao@Sete.com.br"_s));
    dialogs.expectMessage(u"Deseja Enviar as Notificações?"_s, ui::Yes, ui::MsgType::Confirmation);
    dialogs.expectMessage(u"Notificações Geradas com Sucesso!"_s, ui::Ok);

    ui::Dialogs::instance().showModal(&screen);
    dialogs.verify();

    EXPECT_EQ(shown, (QStringList{u"geral.pdf 11 bytes"_s, u"boleto7.pdf 14 bytes"_s}));
    EXPECT_EQ(shell.opened, QStringList{pathBoleto});
    // The two FI addresses already in the row are not offered. The address without a type is
    // listed as "Pessoal", like the PE one.
    EXPECT_EQ(listedAddresses, (QStringList{u"Joao@Sete.com.br|Pessoal"_s, u"semtipo@sete.com.br|Pessoal"_s}));
    EXPECT_FALSE(screen.isVisible()) << "the screen closes after sending";
    // The list built for sending must be gone afterwards, so that nothing is left pointing at it.
    EXPECT_EQ(screen.listaNotificacoes, nullptr);

    const QString user = korva::test::testUser().toUpper();
    // The chosen address is appended to entity 7's own and keeps its capitals. The file list
    // follows the attachments of each recipient: two names for 7, only the common file for 8. The
    // 0 is the enviado column: this step queues the notification and does not mark it as sent.
    EXPECT_EQ(rows(u"SELECT chave, id_processo_notificacao, to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS'), "
                   u"usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, "
                   u"codigo_empresa FROM korva.notificacao ORDER BY id_notificacao"_s),
              (QStringList{
                  u"7|1|2026-03-10 14:30:00|"_s + user +
                      u"|E|cobranca@korva.com.br|financeiro@sete.com.br;contas@sete.com.br;Joao@Sete.com.br|"
                      u"Boleto de Sete|Prezado Sete, vence em 10/03/2026. Anexos: geral.pdf; boleto7.pdf|0|"
                      u"KORVA_FIN.TITULO_RECEBER|1"_s,
                  u"8|1|2026-03-10 14:30:00|"_s + user +
                      u"|E|cobranca@korva.com.br|fin@oito.com.br|Boleto de Oito|"
                      u"Prezado Oito, vence em <valor>. Anexos: geral.pdf|0|KORVA_FIN.TITULO_RECEBER|1"_s,
              }));
    // The common file is stored once per notification and the other only under entity 7. Comparing
    // the bytes shows that the zero byte did not cut the content short.
    EXPECT_EQ(rows(u"SELECT n.chave, a.nome_arquivo, a.anexo FROM korva.notificacao_anexo a "
                   u"JOIN korva.notificacao n ON n.id_notificacao = a.id_notificacao "
                   u"ORDER BY n.id_notificacao, a.id_notificacao_anexo"_s),
              (QStringList{u"7|geral.pdf|"_s + QString::fromLatin1(geral.toHex()),
                           u"7|boleto7.pdf|"_s + QString::fromLatin1(boleto.toHex()),
                           u"8|geral.pdf|"_s + QString::fromLatin1(geral.toHex())}));
    // The setup sets the sequence to 100, so ids above it belong to rows added by the screen. The
    // address existed as PE, yet it is recorded again with the process's type FI, and in lower
    // case.
    EXPECT_EQ(rows(u"SELECT id_entidade, tipo_mail, email FROM korva_ven.entidade_email "
                   u"WHERE id_entidade_email > 100"_s),
              QStringList{u"7|FI|joao@sete.com.br"_s});
}

// Two failures of different depth are mixed with good data: one notification whose insert is
// refused, and one whose first attachment cannot be read. Both must be reported, and what remains
// must still be queued.
TEST_F(Notify, QueueingGoesOnAfterAFailedNotificationOrAttachmentInsideTheCallersTransaction)
{
    NoHandledErrors errors;
    const QString pathBoa = file(u"boa.txt"_s, "conteudo");
    // Only the path is made here; the file itself is left out so that reading it fails.
    const QString pathFalta = m_dir.filePath(u"falta.txt"_s);

    ListaObjetos<TNotificacoes> list;
    const auto add = [&](double chave, double processo, const QStringList& paths) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = chave;
        n->tabela = u"KORVA_FIN.TITULO_RECEBER"_s;
        n->remetente = u"cobranca@korva.com.br"_s;
        n->destinatario = u"fin@oito.com.br"_s;
        n->assunto = u"Boleto <N>"_s;
        n->mensagem = u"Mensagem <n>"_s;
        n->nome = u"Cliente"_s;
        n->codigoEmpresa = 1;
        n->idProcesso = processo;
        n->Entidade->idEntidade = chave;
        n->Entidade->adicionarTag(u"<N>"_s, chave);
        for (const QString& p : paths)
            n->ListaAnexos.add(QFileInfo(p).fileName(), std::make_unique<TAnexo>(anexo(p)));
        list.add(QString::number(chave), std::move(n));
    };
    add(1, 999, {pathBoa}); // no such process: its insert fails
    // The missing file comes first, so "boa.txt" is stored only if the loop goes on after the
    // error.
    add(2, 1, {pathFalta, pathBoa});

    ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Erro ao gerar Notificação. Erro: insert or update on table \"notificacao\" violates "
                          u"foreign key constraint \"notificacao_id_processo_notificacao_fkey\""_s,
                          ui::Ok, ui::MsgType::Error);
    // The system's own words for a missing file, in the interface's language.
    QFile falta(pathFalta);
    // This open is expected to fail. Only a failed attempt fills errorString(), from which the
    // expected message is built.
    falta.open(QIODevice::ReadOnly);
    dialogs.expectMessage(u"Erro ao gerar Anexo Notificação. Erro: Não foi possível abrir o arquivo \""_s + pathFalta +
                              u"\": "_s + falta.errorString(),
                          ui::Ok, ui::MsgType::Error);
    // The caller has work pending when the sending starts. PostgreSQL refuses further statements
    // in a transaction after an error until there is a rollback, so the failed insert must be
    // undone without losing the caller's row 50.
    session().startTransaction();
    exec("INSERT INTO korva.processo_notificacao VALUES (50, 'chamador@korva.com.br')");
    TF_Notify screen;
    const bool ok = screen.notificar(list);
    dialogs.verify();

    // One failure is enough for a false result, even though notification 2 was queued. Callers
    // cannot read false as "nothing was written".
    EXPECT_FALSE(ok) << "a failed write is not reported as success";
    EXPECT_FALSE(session().inTransaction()) << "the queued row was committed";
    EXPECT_EQ(rows(u"SELECT chave, assunto, mensagem FROM korva.notificacao"_s),
              QStringList{u"2|Boleto 2|Mensagem 2"_s});
    EXPECT_EQ(rows(u"SELECT nome_arquivo FROM korva.notificacao_anexo"_s), QStringList{u"boa.txt"_s});
    // The commit also covers what the caller had pending, so its row is kept and its transaction
    // is over when the call returns.
    EXPECT_EQ(rows(u"SELECT remetente_default FROM korva.processo_notificacao WHERE id_processo_notificacao = 50"_s),
              QStringList{u"chamador@korva.com.br"_s});
}

TEST_F(Notify, AListThatFailsValidationIsRefusedWithItsMessageAndNothingIsQueued)
{
    struct Row {
        const char* what;
        std::function<void(TNotificacoes&)> change;
        QString message;
    };
    // Entity 7 is kept valid in all cases and only entity 8 is changed. The message must therefore
    // name the second one, which shows that the check goes through the list and does not stop at
    // the first.
    const QString tail = u"8 - Cliente Oito!"_s;
    // "Blank" comes in several forms: spaces, a null QVariant and a null string must all be
    // refused. Addresses are split at ";", so a final one leaves an empty last address, which is
    // invalid. Blanks around the addresses in the valid case are accepted.
    const Row cases[] = {
        {"blank message", [](TNotificacoes& n) { n.mensagem = u"  "_s; },
         u"É Necessário Informar uma Mensagem para a Entidade: "_s},
        {"blank sender", [](TNotificacoes& n) { n.remetente = QVariant(); },
         u"É Necessário Informar o Remetente para a Entidade: "_s},
        {"blank subject", [](TNotificacoes& n) { n.assunto = QString(); },
         u"É Necessário Informar o Assunto para a Entidade: "_s},
        {"blank addresses", [](TNotificacoes& n) { n.destinatario = u" "_s; },
         u"É Necessário informar o Email para a Entidade: "_s},
        {"a second address invalid", [](TNotificacoes& n) { n.destinatario = u"fin@oito.com.br;fin@oito"_s; },
         u"Email Inválido para a Entidade: "_s},
        {"a final ';'", [](TNotificacoes& n) { n.destinatario = u"fin@oito.com.br;"_s; },
         u"Email Inválido para a Entidade: "_s},
        {"valid", [](TNotificacoes& n) { n.destinatario = u" fin@oito.com.br; compras@oito.com.br "_s; }, QString()},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.what);
        ListaObjetos<TNotificacoes> list;
        for (double chave : {7.0, 8.0}) {
            auto n = std::make_unique<TNotificacoes>();
            n->chave = chave;
            n->nome = chave == 7 ? u"Cliente Sete"_s : u"Cliente Oito"_s;
            n->remetente = u"cobranca@korva.com.br"_s;
            n->destinatario = u"fin@oito.com.br"_s;
            n->assunto = u"Assunto"_s;
            n->mensagem = u"Mensagem"_s;
            if (chave == 8)
                c.change(*n);
            list.add(QString::number(chave), std::move(n));
        }
        ScriptedDialogs dialogs;
        if (!c.message.isEmpty())
            dialogs.expectMessage(c.message + tail, ui::Ok, ui::MsgType::Warning);
        NotifyScreen screen;
        // The result must be true exactly when no message is expected.
        EXPECT_EQ(screen.validarListaDeEmail(list), c.message.isEmpty());
    }

    // On the screen: refused, nothing queued, and the screen closes.
    NoHandledErrors errors;
    // Entity 9 has no address in the database, so the same refusal can be reached through the
    // screen alone, without changing a list by hand.
    ListaObjetos<TEntidade> entities;
    addEntity(entities, 9);
    TF_Notify screen;
    screen.gerenciarNotificacoes(1, u"T"_s, &entities, 1, false);
    ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget*) {
        screen.edtAssunto->setText(u"Assunto"_s);
        screen.meMensagens->setPlainText(u"Mensagem"_s);
        screen.btnEnviar->click();
    });
    // The confirmation is asked before the list is validated, so the user answers yes and only
    // then sees the refusal.
    dialogs.expectMessage(u"Deseja Enviar as Notificações?"_s, ui::Yes);
    dialogs.expectMessage(u"É Necessário informar o Email para a Entidade: 9 - Sem Email!"_s);
    ui::Dialogs::instance().showModal(&screen);
    dialogs.verify();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
}

TEST_F(Notify, AnErrorOnTheWayIsShownAndTheScreenStaysOpen)
{
    NoHandledErrors errors;
    ListaObjetos<TEntidade> entities;
    addEntity(entities, 8);
    TF_Notify screen;
    screen.gerenciarNotificacoes(1, u"T"_s, &entities, 1, false);
    // Taking the sequence away makes the sending fail on its way. It is renamed after the screen
    // has loaded its data, so only the click on send meets the error.
    ownerExec(u"ALTER SEQUENCE korva.sq_notificacao RENAME TO sq_notificacao_fora"_s);
    ScriptedDialogs dialogs;
    bool open = false;
    dialogs.expectModalDriven([&](QWidget*) {
        screen.edtAssunto->setText(u"Assunto"_s);
        screen.meMensagens->setPlainText(u"Mensagem"_s);
        screen.btnEnviar->click();
        // Must be noted inside the callback: once showModal() has returned, the screen's
        // visibility no longer tells how the failed click left it.
        open = screen.isVisible();
    });
    dialogs.expectMessage(u"Deseja Enviar as Notificações?"_s, ui::Yes);
    dialogs.expectMessage(u"Erro: Sequence KORVA.SQ_NOTIFICACAO não existe!"_s, ui::Ok, ui::MsgType::Error);
    ui::Dialogs::instance().showModal(&screen);
    // Renamed back before the checks that follow, because the setup of the next test does not
    // restore sequence names and a missing one would make other tests fail too.
    ownerExec(u"ALTER SEQUENCE korva.sq_notificacao_fora RENAME TO sq_notificacao"_s);
    dialogs.verify();
    EXPECT_TRUE(open);
    // The half-built list has to be dropped on the error path as well, since the screen stays open
    // and send may be pressed again.
    EXPECT_EQ(screen.listaNotificacoes, nullptr);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
}

TEST(NotifyEmail, TheAddressRule)
{
    struct Row {
        QString address;
        bool valid;
    };
    // Apart from the length, the cases vary one thing at a time. The valid "ab.c@defg" shows that
    // the required dot may stand before the at sign, so the rule is looser than a check for a
    // domain.
    const Row cases[] = {
        {u"a@b.com"_s, false},            // 7 characters
        {u"ab.c@defg"_s, true},           // 9, a dot in the local part
        {u"ana@korva.com.br"_s, true},
        {u" ana@korva.com"_s, true},      // blanks are not refused
        {u"ana.@korva.com"_s, false},     // dot right before the at sign
        {u"ana@.korva.com"_s, false},     // dot right after it
        {u"ana@ko@rva.com"_s, false},     // a second at sign
        {u"anakorva.com.br"_s, false},    // none
        {u".ana@korva.com"_s, false},     // leading dot
        {u"ana@korva.com."_s, false},     // trailing dot
        {u"@anakorva.com"_s, false},      // leading at sign
        {u"anakorva.com@"_s, false},      // trailing at sign
        {u"anakorva@combr"_s, false},     // no dot
        {u"joão@korva.com"_s, false},     // accented letter
        {u"ana+1@korva.com"_s, false},    // "+"
        {u"ana@korva.com;"_s, false},     // ";"
        {u"ana²@korva.com"_s, false},     // last of the set
        {u"ana˜@korva.com"_s, false},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(TF_Notify::validarEmail(c.address), c.valid);
    }
}

TEST(NotifySize, TheSizeAsTextIn64Bits)
{
    QTemporaryDir dir;
    struct Row {
        qint64 size;
        QString text;
    };
    // The unit changes only above 1024 of the smaller one, so 1024 stays in bytes and 1048576 is
    // still "1024 Kb". One decimal is kept and dropped when zero: 1025 / 1024 is about 1.001 and
    // gives "1 Kb", 1536 / 1024 gives "1,5 Kb". The LL suffix makes the last product a 64-bit one.
    const Row cases[] = {
        {1024, u"1024 bytes"_s},
        {1025, u"1 Kb"_s},
        {1536, u"1,5 Kb"_s},
        {1048576, u"1024 Kb"_s},
        {1572864, u"1,5 Mb"_s},
        {1073741824, u"1024 Mb"_s},
        {3LL * 1073741824 + 536870912, u"3,5 Gb"_s}, // beyond a 32-bit count
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(u"f"_s + QString::number(c.size));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(c.size)); // sparse: no disk used
        f.close();
        EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(path), c.text);
    }
    // A missing file gives -1 as its size and is shown as such, without an exception.
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(dir.filePath(u"falta"_s)), u"-1 bytes"_s);
}

// Goes through the remaining buttons in a single modal run. The callback only collects states;
// most comparisons come after the screen has closed.
TEST_F(Notify, TemplatesSelectionButtonsAndAttachmentsOnTheScreen)
{
    NoHandledErrors errors;
    ListaObjetos<TEntidade> entities;
    for (double id : {7.0, 8.0, 9.0})
        addEntity(entities, id);
    TF_Notify screen;
    screen.gerenciarNotificacoes(1, u"T"_s, &entities, 1, true);
    const QString planilha = file(u"Planilha.xlsx"_s, QByteArray(1536, 'x'));

    ScriptedDialogs dialogs;
    QStringList templates, again;
    QStringList afterInvert, afterAll, afterNone;
    QStringList listed, afterRemove;
    dialogs.expectModalDriven([&](QWidget*) {
        // The subject is replaced, the message appended.
        screen.meMensagens->setPlainText(u"Linha já escrita"_s);
        // Each click opens the template search again and the same template is chosen twice. That
        // tells replacing from appending: the subject must appear once, the message text twice
        // below the line already there.
        screen.btnLocalizarAssunto->click();
        screen.btnLocalizarAssunto->click();

        screen.qryDestinatario->setRecNo(2);
        // A field can be written only while its record is in edit mode. The change is left
        // unposted when the next button is pressed, so the ticks go from 1, 0, 1 to 0, 1, 0 only
        // if the pending edit is taken into account.
        screen.qryDestinatario->edit();
        screen.qryDestinatario->fieldByName(u"SELECIONADO"_s).setAsInteger(0);
        screen.b_InverterSelecao->click();
        afterInvert = ticks(screen);
        screen.b_SelecionarTodos->click();
        afterAll = ticks(screen);
        screen.b_DesmarcarTodos->click();
        afterNone = ticks(screen);
        screen.btnEnviar->click(); // nobody ticked: the screen stays

        screen.btnAnexarArquivo->click();
        screen.btnAnexarArquivo->click(); // the same name again
        for (int i = 0; i < screen.lvAnexos->topLevelItemCount(); ++i)
            listed << screen.lvAnexos->topLevelItem(i)->text(0) + u' ' + screen.lvAnexos->topLevelItem(i)->text(1);
        // In Qt, clearing the selection leaves the current item as it is. The button must
        // therefore go by the selection, or it would remove a row that is not highlighted.
        screen.lvAnexos->clearSelection();
        screen.btnRemoverAnexo->click(); // nothing selected: nothing removed
        afterRemove << QString::number(screen.lvAnexos->topLevelItemCount());
        screen.lvAnexos->setCurrentItem(screen.lvAnexos->topLevelItem(0));
        screen.btnRemoverAnexo->click();
        // The view and the list behind it are counted separately, because removing an attachment
        // has to shorten both.
        afterRemove << QString::number(screen.lvAnexos->topLevelItemCount())
                    << QString::number(screen.listaAnexos.count());
        EXPECT_TRUE(screen.isVisible());
    });
    dialogs.expectModalDriven(choose(templates, u"12"_s));
    dialogs.expectModalDriven(choose(again, u"12"_s));
    dialogs.expectMessage(u"Deseja Enviar as Notificações?"_s, ui::Yes);
    dialogs.expectMessage(u"ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."_s, ui::Ok,
                          ui::MsgType::Warning);
    dialogs.expectOpenFile(planilha);
    dialogs.expectOpenFile(planilha);
    dialogs.expectMessage(u"ATENÇÃO: O Arquivo \" Planilha.xlsx\" já foi anexado. Por favor verifique."_s, ui::Ok,
                          ui::MsgType::Warning);
    ui::Dialogs::instance().showModal(&screen);
    dialogs.verify();

    // Template 21 belongs to process 2 and must not be offered on a screen opened for process 1.
    EXPECT_EQ(templates, (QStringList{u"11|Boleto vencido|Seu boleto venceu."_s,
                                      u"12|Boleto a vencer|Seu boleto vence amanhã."_s}));
    EXPECT_EQ(screen.edtAssunto->text(), u"Boleto a vencer"_s);
    EXPECT_EQ(screen.meMensagens->text(),
              u"Linha já escrita\nSeu boleto vence amanhã.\nSeu boleto vence amanhã."_s);
    EXPECT_EQ(afterInvert, (QStringList{u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(afterAll, (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(afterNone, (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(listed, QStringList{u"Planilha.xlsx 1,5 Kb"_s});
    EXPECT_EQ(afterRemove, (QStringList{u"1"_s, u"0"_s, u"0"_s}));
}

} // namespace
