/*
 * Shows the module's exceptions to the user. Translate takes the text of the exception, rolls back
 * an aborted transaction and then goes one of two ways: a text with the accounting mark leads to
 * the list of inconsistencies, any other text is translated by the database into the memo of this
 * modal form. The rollback has to come first, since both ways run statements on the default
 * session. The technical text stays in sMensagemTecnica, from where the memo's menu can copy it.
 */
#include "forms/U_Erro.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "net/HttpClient.h"
#include "framework/FormKeyboard.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <memory>
#include <stdexcept>

namespace korva {

TF_Erro* F_Erro = nullptr;

namespace {

// The screen's own texts.
const QString kCaption = QStringLiteral("Mensagem");
const QString kOk = QStringLiteral("&OK");
const QString kCopiar = QStringLiteral("Copiar informações técnicas");
const QString kFechar = QStringLiteral("Fechar");
const QString kMensagemExibida = QStringLiteral("****** Mensagem Exibida ******");
const QString kMensagemTecnica = QStringLiteral("****** Mensagem Técnica ******");
// Looked for anywhere in the exception's text; finding it selects the list instead of the message.
const QString kMarcaContabil = QStringLiteral("CTB_ONLINE");

const QString kSqlTraducao = QStringLiteral("select korva.pkg_erro__mensagem_erro(:1) mensagem from dual");

// A failed statement leaves the transaction aborted here: nothing else runs
// in it until it is rolled back.
void DesfazTransacaoAbortada(db::Session* s)
{
    if (s && s->attached() && s->transactionAborted())
        s->rollback();
}

db::Session& Sessao()
{
    db::Session* s = db::Session::defaultSession();
    // A missing session becomes an exception. MostraMensagem catches it and shows the untranslated
    // text; from ProcessaInconsistencias it goes on to the caller.
    if (!s)
        throw std::runtime_error("no database session");
    return *s;
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : Form(parent)
{
    setupUi();
}

TF_Erro::~TF_Erro()
{
    // Only the instance that the global points to clears it, so destroying another TF_Erro leaves
    // F_Erro alone.
    if (F_Erro == this)
        F_Erro = nullptr;
}

void TF_Erro::setupUi()
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(kCaption);
    // Without a frame there is no title bar to close the form by; SpeedButton1 and Fechar1 do it.
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setFrameShape(QFrame::Box);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 32, 32);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    // Text and Base serve the memo and ButtonText the button, so one palette does for both.
    QPalette marinho;
    marinho.setColor(QPalette::Text, QColor(0, 0, 128));
    marinho.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    marinho.setColor(QPalette::Base, Qt::white);

    Memo1 = new ui::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(60, 16, 403, 146);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPalette(marinho);

    SpeedButton1 = new ui::SpeedButton(kOk, this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(388, 172, 75, 25);
    SpeedButton1->setPalette(marinho);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(kCopiar);
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(kFechar);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    // The memo's menu: its Enter closes the form while the memo has the focus.
    FormKeyboard::setPopupMenu(Memo1, PopupMenu1);

    ui::on(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(Fechar1); });
    ui::on(Copiarinformaestcnicas1, &QAction::triggered, this,
           [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
}

void TF_Erro::Translate(QObject* /*Sender*/, std::exception_ptr E)
{
    // A silent abort means that the action ends without a message, so neither the database nor the
    // screen is touched.
    if (!E || ui::isSilentAbort(E))
        return;
    const QString texto = ui::exceptionText(E);
    DesfazTransacaoAbortada(db::Session::defaultSession());

    if (texto.contains(kMarcaContabil)) {
        ProcessaInconsistencias();
        return;
    }

    // Both texts start out equal and the handlers below change one of them: a lost connection adds
    // its detail to the technical text, an HTTP error replaces the text shown.
    sMensagemTecnica = texto;
    QString mostrada = texto;
    // A lost connection or a failed outside call: the user reads Portuguese,
    // libpq's or libcurl's words are the technical information.
    try {
        // Thrown again only to learn its type; an exception of another type keeps both texts as
        // they are.
        std::rethrow_exception(E);
    } catch (const db::ConnectionLost& c) {
        sMensagemTecnica += u'\n' + c.detail();
    } catch (const net::HttpError& h) {
        mostrada = h.mensagem();
        // The full stop is added only where it is absent: "Falha no envio" becomes "Falha no
        // envio.", and a text that has one stays the same.
        if (!mostrada.endsWith(u'.'))
            mostrada += u'.';
    } catch (...) {
    }
    MostraMensagem(mostrada);
    // With the focus in the memo, Enter (the shortcut of Fechar1) closes the form straight away.
    Memo1->setFocus(Qt::OtherFocusReason);
    ui::Dialogs::instance().showModal(this);
}

void TF_Erro::MostraMensagem(const QString& texto)
{
    // When the translation itself fails (a lost connection, say), the
    // technical text is all there is to show. It runs under a savepoint so
    // that its failure leaves an open transaction usable.
    QString mensagem;
    try {
        auto consulta = std::make_unique<db::Query>(this, &Sessao());
        consulta->setSql(kSqlTraducao);
        // The placeholder :1 is bound by its name, here the string "1".
        consulta->paramByName(QStringLiteral("1")).setAsString(texto);
        Sessao().savepointCall([&] { consulta->open(); });
        // No row leaves the memo empty; falling back to texto is for a thrown error only.
        mensagem = consulta->isEmpty() ? QString() : consulta->field(0).asString();
    } catch (...) {
        mensagem = texto;
    }
    Memo1->setPlainText(mensagem);
}

// Calls the server's grava routine, lists the rows that the form's query then finds, and
// afterwards calls zera and deletes the rows. An error while listing is kept in falha, so that the
// clean-up still runs, and is thrown on at the end.
void TF_Erro::ProcessaInconsistencias()
{
    db::Session& s = Sessao();
    s.call(QStringLiteral("korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia"));

    std::exception_ptr falha;
    try {
        F_ProcessarContabilizacaoInconsistencia = new TF_ProcessarContabilizacaoInconsistencia(nullptr);
        db::Query& q = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        q.close();
        q.open();
        // With no row no window opens, but the clean-up below still takes place.
        if (!q.isEmpty())
            ui::Dialogs::instance().showModal(F_ProcessarContabilizacaoInconsistencia);
    } catch (...) {
        falha = std::current_exception();
    }
    // Deleting a null pointer does nothing, which covers a constructor that threw before the
    // global was assigned.
    delete F_ProcessarContabilizacaoInconsistencia;
    F_ProcessarContabilizacaoInconsistencia = nullptr;

    // A statement that failed while the list was open may have left the transaction aborted;
    // without this the two statements below would be refused.
    DesfazTransacaoAbortada(&s);
    s.call(QStringLiteral("korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia"));
    s.exec(QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabilizacao"));
    if (falha)
        std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click(QObject* /*Sender*/)
{
    // Ends the modal run begun in Translate. The button and the Fechar action both come here.
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject* /*Sender*/)
{
    // For a shown text A and a technical text B the clipboard gets the first heading, A, an empty
    // line, the second heading and B.
    const QStringList linhas{kMensagemExibida, Memo1->toPlainText(), QString(), kMensagemTecnica, sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(u'\n'));
}

} // namespace korva
