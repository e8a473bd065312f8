/*
 * Asks for the justification text and reports through ok whether it was confirmed. The text limit
 * is enforced while typing, and B_OKClick and B_CancelaClick set ok before handing over to
 * TFilter.
 */
#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"

#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"

#include <QAction>
#include <QTextCursor>
#include <QVBoxLayout>

namespace korva {

TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar = nullptr;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    setWindowTitle(QStringLiteral("Informe uma Justificativa..."));
    Memo1 = new ui::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    mainLayout()->addWidget(Memo1, 1);
    // No character past the column's size is typed or pasted.
    ui::on(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        if (t.size() <= kTamanhoJustificativa)
            return;
        // Setting the text fires textChanged again; the nested call sees exactly 250 characters
        // and returns, so it doesn't loop. A pasted text of 300 loses its last 50.
        Memo1->setPlainText(t.left(kTamanhoJustificativa));
        // Replacing the text sends the cursor to the start, so typing would otherwise go on there.
        Memo1->moveCursor(QTextCursor::End);
    });
    Cancela1 = new QAction(QStringLiteral("&Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    addAction(Cancela1);
    ui::on(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(Cancela1); });
    resize(480, 200);
    F_Consulta_Divergencia_Baixar = this;
}

TF_Consulta_Divergencia_Baixar::~TF_Consulta_Divergencia_Baixar()
{
    if (F_Consulta_Divergencia_Baixar == this)
        F_Consulta_Divergencia_Baixar = nullptr;
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(QObject* Sender)
{
    if (Memo1->toPlainText().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Justificativa inválida !"));
        Memo1->setFocus();
        // Abort leaves the handler here; otherwise ok would become true and TFilter would accept
        // the empty text.
        ui::Abort();
    }
    ok = true;
    TFilter::B_OKClick(Sender);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(QObject* Sender)
{
    // Resets ok explicitly, so an earlier confirmation on the same form doesn't survive a cancel.
    ok = false;
    TFilter::B_CancelaClick(Sender);
}

} // namespace korva
