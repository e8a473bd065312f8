/*
 * Shows a report in a modal window with paging, zoom and printing. Execute lends the report to the
 * form for one modal run; showing the window resets it through FormShow, which brings the focus to
 * the page box, and entering that box generates the pages into the viewer. From then on the viewer
 * holds the position: buttons, menu and keys drive it, and its signals write page number and
 * status back to the widgets. The page box is the centre for the keyboard, so its key presses are
 * filtered here before the edit sees them.
 */
#include "framework/U_Preview.h"

#include "framework/FormKeyboard.h"
#include "framework/NumEdit.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace korva {

TF_Preview* F_Preview = nullptr;

namespace {

// The order matters: AdrockComboBox1Change picks the first three entries by their index here and
// reads the later ones as a number once the percent sign is removed. A new entry must come after
// those three and look like "75%".
const QStringList kZoom{QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                        QStringLiteral("Tamanho Normal"),    QStringLiteral("10%"),
                        QStringLiteral("25%"),               QStringLiteral("50%"),
                        QStringLiteral("75%"),               QStringLiteral("100%"),
                        QStringLiteral("150%")};

// The menu owns the action it adds, so the pointers kept in the form are never deleted by hand.
QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    return a;
}

// The scroll bar clamps the value to its range: at 95 with a maximum of 100 and a single step of
// 1, ten steps end at 100.
void step(QScrollBar* bar, int steps) { bar->setValue(bar->value() + steps * bar->singleStep()); }

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : Form(parent), Band(this)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);

    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprimir o relatório"));
    Band.addDivider();
    Band.ToolBar1->addWidget(new QLabel(QStringLiteral("Paginação"), this));
    SpeedButton3 = Band.addButton(QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 = Band.addButton(QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 = Band.addButton(QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 = Band.addButton(QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));
    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetAlignment(Qt::AlignHCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetValue(1);
    NumEdit1->setFixedWidth(60);
    Band.ToolBar1->addWidget(NumEdit1);
    Band.addDivider();
    Band.ToolBar1->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems(kZoom);
    Band.ToolBar1->addWidget(AdrockComboBox1);

    ppViewer1 = new print::ReportViewer(this);
    // The viewer takes no focus, so a click on the page does not draw the keys away from the page
    // box, which handles them.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    mainLayout()->addWidget(ppViewer1, 1);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* status = new QHBoxLayout(Panel1);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    status->addWidget(L_Status);
    mainLayout()->addWidget(Panel1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = item(PopupMenu1, "Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Irparapgina1 = item(PopupMenu1, "Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item(PopupMenu1, "Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator();
    Sair1 = item(PopupMenu1, "Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { ppViewer1->firstPage(); });
    ui::on(SpeedButton4, &QAbstractButton::clicked, this, [this] { ppViewer1->priorPage(); });
    ui::on(SpeedButton5, &QAbstractButton::clicked, this, [this] { ppViewer1->nextPage(); });
    ui::on(SpeedButton6, &QAbstractButton::clicked, this, [this] { ppViewer1->lastPage(); });
    ui::on(Imprime1, &QAction::triggered, this, [this] { B_ImprimeClick(Imprime1); });
    ui::on(Irparapgina1, &QAction::triggered, this, [this] { Irparapgina1Click(Irparapgina1); });
    ui::on(Zoom1, &QAction::triggered, this, [this] { Zoom1Click(Zoom1); });
    ui::on(Sair1, &QAction::triggered, this, [this] { B_SairClick(Sair1); });
    ui::on(ppViewer1, &print::ReportViewer::pageChanged, this, [this] { ppViewer1PageChange(ppViewer1); });
    ui::on(ppViewer1, &print::ReportViewer::statusChanged, this, [this] { ppViewer1StatusChange(ppViewer1); });
    // activated comes from the user's choice alone; setCurrentIndex in FormShow does not run this
    // handler.
    ui::on(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(AdrockComboBox1); });
    NumEdit1->onEnter = [this](QObject* s) { NumEdit1Enter(s); };
    NumEdit1->onExit = [this](QObject* s) { NumEdit1Exit(s); };
    NumEdit1->installEventFilter(this);
    resize(1000, 760);
}

TF_Preview::~TF_Preview()
{
    // Another instance kept in the global must survive the end of this one, so only its own
    // pointer is cleared.
    if (F_Preview == this)
        F_Preview = nullptr;
}

void TF_Preview::Execute(print::PageReport& Report)
{
    m_report = &Report;
    // A destructor clears the pointer so that it also happens when showModal throws; the form
    // never keeps a report beyond the call that lent it.
    struct Release {
        TF_Preview* f;
        ~Release() { f->m_report = nullptr; }
    } release{this};
    ui::Dialogs::instance().showModal(this);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Handling them would reset the zoom and generate the report again.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Preview::FormShow(QObject*)
{
    // Must be cleared before the box is entered, because NumEdit1Enter returns at once while it is
    // true and a second display would keep the earlier report's pages.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    // Selecting entry 0 by code does not trigger the zoom handler, so the matching zoom is set
    // here.
    ppViewer1->setZoomSetting(print::ReportViewer::ZoomSetting::PageWidth);
    // The page box is the first control to take the focus; shown again, the
    // form still has it as its active control, so it enters it anew.
    if (ui::activeControl(this) == NumEdit1)
        NumEdit1Enter(NumEdit1);
    else
        NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::NumEdit1Enter(QObject*)
{
    // The focus returns to the box after a zoom choice or the go-to command; the flag keeps these
    // later entries from generating again. Without a report there is nothing to generate.
    if (Executed || !m_report)
        return;
    ppViewer1->setPages(m_report->generate());
    // Set after generate, so that a failed generation is tried again at the next entry.
    Executed = true;
}

// Serves both leaving the box and the Enter key, so a typed page is reached either way.
void TF_Preview::NumEdit1Exit(QObject*) { ppViewer1->gotoPage(int(NumEdit1->Value())); }

// Lets the page box drive the viewer. A key answered with true is swallowed by eventFilter, so
// arrows, Home and End scroll the page and do not move the caret; other keys, such as digits, go
// on to the edit.
bool TF_Preview::NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    const bool ctrl = Shift & Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(NumEdit1);
        return true;
    case Qt::Key_PageUp:
        // Scrolls inside the page first and turns back only from its top, landing at the bottom of
        // the prior page so that reading continues upwards. At the top of page 1 nothing moves,
        // but the key still counts as taken.
        if (v->value() > v->minimum())
            step(v, -10);
        else if (ppViewer1->absolutePageNo() > 1) {
            ppViewer1->priorPage();
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_PageDown:
        // With a range of 0 to 25, a single step of 1 and the bar at 20, the first press stops at
        // 25 and the second shows the next page from its top. At the bottom of the last page
        // nothing moves.
        if (v->value() < v->maximum())
            step(v, 10);
        else if (ppViewer1->absolutePageNo() < ppViewer1->pageCount()) {
            ppViewer1->nextPage();
            v->setValue(v->minimum());
        }
        return true;
    case Qt::Key_End:
        // With Ctrl the key goes to the last page, without it to the bottom of the current one;
        // Home mirrors this.
        if (ctrl)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrl)
            ppViewer1->firstPage();
        else
            v->setValue(v->minimum());
        return true;
    case Qt::Key_Left:
        step(h, -1);
        return true;
    case Qt::Key_Right:
        step(h, 1);
        return true;
    case Qt::Key_Up:
        step(v, -1);
        return true;
    case Qt::Key_Down:
        step(v, 1);
        return true;
    default:
        return false;
    }
}

// Returning true stops the event before the edit gets it. Key presses of the page box are decided
// here alone and do not reach Form::eventFilter; everything else does.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool taken = false;
        ui::guard([&] { taken = NumEdit1KeyDown(key->key(), key->modifiers()); });
        return taken;
    }
    return Form::eventFilter(watched, event);
}

void TF_Preview::ppViewer1PageChange(QObject*) { NumEdit1->SetValue(ppViewer1->absolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(QObject*) { L_Status->setText(ppViewer1->status()); }

void TF_Preview::AdrockComboBox1Change(QObject*)
{
    using Zoom = print::ReportViewer::ZoomSetting;
    // "75%" becomes "75" and then 75.0. "Tamanho Normal" has no number to read, so it has its own
    // branch, with the same effect as "100%".
    const QString z = AdrockComboBox1->currentText();
    if (z == kZoom.at(0))
        ppViewer1->setZoomSetting(Zoom::PageWidth);
    else if (z == kZoom.at(1))
        ppViewer1->setZoomSetting(Zoom::WholePage);
    else if (z == kZoom.at(2))
        ppViewer1->setZoomPercentage(100);
    else
        ppViewer1->setZoomPercentage(QString(z).remove(QLatin1Char('%')).toDouble());
    // Back to the page box, or the scrolling keys would go on changing the combo box.
    ui::setActiveControl(this, NumEdit1);
}

void TF_Preview::B_ImprimeClick(QObject*)
{
    // Printing needs the pages in the viewer; this generates them when entering the box has not
    // done so.
    if (!Executed)
        NumEdit1Enter(NumEdit1);
    // A report without pages, or no report at all, ends here before the print dialog opens.
    if (ppViewer1->pageCount() == 0)
        return;
    int copies = 1;
    if (!ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copies))
        return;
    // Prints the pages the viewer already holds instead of generating them anew. The title is
    // empty when no report is lent.
    print::ReportPrinter::instance().print(ppViewer1->pages(), m_report ? m_report->title : QString(), copies);
}

void TF_Preview::B_SairClick(QObject*) { close(); }

// Moving the focus is enough: the number typed next takes effect through NumEdit1Exit, on Enter or
// on leaving the box.
void TF_Preview::Irparapgina1Click(QObject*) { ui::setActiveControl(this, NumEdit1); }

void TF_Preview::Zoom1Click(QObject*) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

} // namespace korva
