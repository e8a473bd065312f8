#include "core/Excecao.h"
#include "core/Shell.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "framework/NumEdit.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "support/XlsxReader.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/Tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace korva;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
using korva::test::XlsxReader;

namespace {

// Returns the read-only flag by whichever interface the widget has. Classes with no such flag,
// such as buttons and labels, fall through to false, so a false result does not prove that a
// widget accepts input.
bool somenteLeitura(QWidget* w)
{
    // The data-aware interface is asked first, so a widget that is also a Qt edit answers with its
    // own flag and not with the one of its Qt base.
    if (auto* db = dynamic_cast<ui::DBControl*>(w))
        return db->readOnly();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->isReadOnly();
    // The abstract base covers date edits, integer spin boxes and decimal spin boxes in one test.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->isReadOnly();
    return false;
}

// TabFocus is one bit of the policy, so it is masked and not compared: StrongFocus contains it and
// counts as a tab stop, ClickFocus does not.
bool paradaTab(QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }
QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }
// The background expected on locked edits. It is taken from the application palette at each call,
// so the tests hold under whatever colours the running style has.
QColor corMenu() { return QApplication::palette("QMenu").color(QPalette::Window); }

// What switching off is expected to do to a control. The two active effects exclude each other: a
// read-only control stays enabled, and a disabled one is not made read-only.
enum class Efeito { Nenhum, SomenteLeitura, Desabilitado };

struct ClasseCaso {
    // Goes into the failure trace, to tell which row of the table failed.
    const char* classe;
    // Builds the control as a child of the given parent, which owns and deletes it.
    std::function<QWidget*(QWidget*)> cria;
    Efeito efeito;
};

const std::vector<ClasseCaso>& classesControles()
{
    // Holds factories and not widgets, so a single static list can serve while each call still
    // produces a fresh control in its initial state.
    static const std::vector<ClasseCaso> casos = {
        {"TEdit", [](QWidget* p) { return new ui::Edit(p); }, Efeito::SomenteLeitura},
        {"TDBEdit", [](QWidget* p) { return new ui::DBEdit(p); }, Efeito::SomenteLeitura},
        {"other TCustomEdit: plain line edit", [](QWidget* p) { return new QLineEdit(p); }, Efeito::Desabilitado},
        {"other TCustomEdit: the numeric edit", [](QWidget* p) { return new TNumEdit(p); }, Efeito::Desabilitado},
        {"TMemo", [](QWidget* p) { return new ui::Memo(p); }, Efeito::Desabilitado},
        {"TDBMemo", [](QWidget* p) { return new ui::DBMemo(p); }, Efeito::Desabilitado},
        {"TDBDateEdit", [](QWidget* p) { return new ui::DBDateEdit(p); }, Efeito::Desabilitado},
        {"TButton", [](QWidget* p) { return new QPushButton(p); }, Efeito::Desabilitado},
        {"TSpeedButton", [](QWidget* p) { return new ui::SpeedButton({}, p); }, Efeito::Desabilitado},
        {"a tool button is no speed button", [](QWidget* p) { return new QToolButton(p); }, Efeito::Nenhum},
        {"TCheckBox", [](QWidget* p) { return new QCheckBox(p); }, Efeito::Desabilitado},
        {"TDBCheckBox", [](QWidget* p) { return new ui::DBCheckBox({}, p); }, Efeito::Desabilitado},
        {"TCustomRadioGroup", [](QWidget* p) {
             auto* g = new ui::RadioGroup({}, p);
             // Items give the group real child buttons, so the recursion meets a composite control
             // with something inside it.
             g->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
             return g;
         },
         Efeito::Desabilitado},
        {"TcxDBRadioGroup", [](QWidget* p) { return new ui::DBRadioGroup({}, p); }, Efeito::Desabilitado},
        {"TcxDateEdit", [](QWidget* p) { return new QDateEdit(p); }, Efeito::Desabilitado},
        {"TDBLookupComboBox", [](QWidget* p) { return new ui::DBLookupComboBox(p); }, Efeito::Desabilitado},
        {"TcxDBCurrencyEdit", [](QWidget* p) { return new QDoubleSpinBox(p); }, Efeito::Desabilitado},
        {"TcxGrid", [](QWidget* p) { return new ui::DBGrid(p); }, Efeito::Desabilitado},
        {"a combo box is not listed", [](QWidget* p) {
             // An editable combo box contains a QLineEdit. If the recursion went into it, that
             // edit would be switched although the combo itself is not listed.
             auto* c = new QComboBox(p);
             c->setEditable(true); // its inner line edit is part of it
             return c;
         },
         Efeito::Nenhum},
        {"a spin box and its inner edit are not listed", [](QWidget* p) { return new QSpinBox(p); }, Efeito::Nenhum},
        {"TcxDBMemo is not listed", [](QWidget* p) { return new QTextEdit(p); }, Efeito::Nenhum},
        {"a label", [](QWidget* p) { return new QLabel(p); }, Efeito::Nenhum},
    };
    return casos;
}

// Every line edit inside w, w itself aside (the parts of a composite control).
QList<QLineEdit*> editsInternos(QWidget* w)
{
    // The search covers the whole subtree, so an edit nested several levels deep inside a spin box
    // or a grid is found too.
    QList<QLineEdit*> lista = w->findChildren<QLineEdit*>();
    lista.removeAll(qobject_cast<QLineEdit*>(w));
    return lista;
}

} // namespace

// Switches one control of each class off and on again. The off state is compared with the table,
// the on state must be the same for all classes: editable and enabled.
TEST(HabilitaControles, CadaClasseComSuaRegra)
{
    for (const ClasseCaso& c : classesControles()) {
        SCOPED_TRACE(c.classe);
        // A new form for each case owns the panel and the control, so no state passes from one row
        // to the next.
        QWidget form;
        // Inside a nested panel, to go through the recursion.
        auto* painel = new QGroupBox(&form);
        QWidget* w = c.cria(painel);
        HabilitaControles(&form, false);
        EXPECT_EQ(somenteLeitura(w), c.efeito == Efeito::SomenteLeitura);
        // isEnabledTo looks at the control and its parents below the panel, so the answer does not
        // depend on the state of the panel or the form.
        EXPECT_EQ(w->isEnabledTo(painel), c.efeito != Efeito::Desabilitado);
        // A disabled panel would disable its children with it, and controls expected to stay
        // enabled would be blocked for the user.
        EXPECT_TRUE(painel->isEnabled());
        for (QLineEdit* interno : editsInternos(w)) {
            // A composite control is switched as a whole. Its inner edits must keep their own
            // flags, in both the listed and the unlisted classes.
            EXPECT_FALSE(interno->isReadOnly());
            EXPECT_TRUE(interno->isEnabledTo(w));
        }
        HabilitaControles(&form, true);
        EXPECT_FALSE(somenteLeitura(w));
        EXPECT_TRUE(w->isEnabledTo(painel));
    }
}

// Switching off with a mark writes it to the tag of what was switched, and switching on with the
// same mark touches nothing else. This is how controls that were already off are told apart later.
TEST(HabilitaControles, MarcaRestauraSoOQueDesabilitou)
{
    QWidget form;
    auto* b1 = new QPushButton(&form);
    auto* b2 = new QPushButton(&form);
    b2->setEnabled(false); // disabled before: stays so
    auto* e1 = new ui::Edit(&form);
    auto* painel = new QGroupBox(&form);
    auto* m1 = new ui::Memo(painel);
    auto* b3 = new QPushButton(painel);
    b3->setEnabled(false);
    auto* c1 = new QCheckBox(painel);
    // An earlier tag does not protect a control: this 3 is overwritten by the mark 7 below, and is
    // not brought back afterwards by these calls as far as the test checks.
    ui::setTag(c1, 3);

    HabilitaControlesMarcados(&form, false, 7);
    EXPECT_FALSE(b1->isEnabledTo(&form));
    EXPECT_TRUE(e1->isReadOnly());
    EXPECT_FALSE(m1->isEnabledTo(painel));
    EXPECT_FALSE(c1->isEnabledTo(painel));
    EXPECT_EQ(ui::tag(b1), 7);
    // Both buttons were off before the call and so get no mark. Were they marked, the last call
    // would wrongly enable them.
    EXPECT_EQ(ui::tag(b2), 0);
    EXPECT_EQ(ui::tag(b3), 0);
    EXPECT_EQ(ui::tag(c1), 7);
    EXPECT_EQ(ui::tag(painel), 7); // marked though not switched

    // Enabling with another mark touches nothing.
    HabilitaControlesMarcados(&form, true, 8);
    EXPECT_FALSE(b1->isEnabledTo(&form));
    EXPECT_TRUE(e1->isReadOnly());

    HabilitaControlesMarcados(&form, true, 7);
    // Mark 7 matches now, so what the first call switched comes back, while the unmarked b2 and b3
    // stay off.
    EXPECT_TRUE(b1->isEnabledTo(&form));
    EXPECT_FALSE(b2->isEnabledTo(&form));
    EXPECT_FALSE(b3->isEnabledTo(painel));
    EXPECT_FALSE(e1->isReadOnly());
    EXPECT_TRUE(m1->isEnabledTo(painel));
    EXPECT_TRUE(c1->isEnabledTo(painel));
    EXPECT_TRUE(painel->isEnabled());
}

// Mode 0 locks the form for viewing and mode 1 opens it for editing. Each control class is
// followed through both, since locking means something different for edits, memos, buttons and
// radio groups.
TEST(HabilitaEdicao, ZeroEUm)
{
    QWidget form;
    auto* edit = new ui::Edit(&form);
    auto* desabilitado = new ui::Edit(&form);
    // Mode 0 leaves this edit disabled, but mode 1 enables it: unlike the marked variant, this
    // helper does not remember the earlier state.
    desabilitado->setEnabled(false);
    auto* memo = new ui::Memo(&form);
    auto* dbMemo = new ui::DBMemo(&form);
    auto* data = new QDateEdit(&form);
    auto* botao = new QPushButton(&form);
    auto* radio = new ui::DBRadioGroup({}, &form);
    auto* cxMemo = new QTextEdit(&form);
    auto* linha = new QLineEdit(&form); // a custom edit of no edit class: left alone
    // A panel with one edit is a container here, not a control.
    auto* painel = new QWidget(&form);
    auto* sozinho = new ui::Edit(painel);

    HabilitaEdicao(&form, 0);
    // The casts give the braced list one element type, without which the loop could not deduce it
    // from pointers to different classes.
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(data), static_cast<QWidget*>(sozinho)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(somenteLeitura(w));
        // Locked edits leave the tab order, so the keyboard passes over fields that cannot be
        // changed.
        EXPECT_FALSE(paradaTab(w));
        EXPECT_EQ(fundo(w), corMenu());
    }
    // The locked and editable colours must differ, or the background checks could not tell the two
    // states apart.
    EXPECT_NE(corMenu(), QColor(Qt::white));
    EXPECT_FALSE(desabilitado->isEnabledTo(&form)); // enabled state not changed
    for (QWidget* w : {static_cast<QWidget*>(memo), static_cast<QWidget*>(dbMemo)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(somenteLeitura(w));
        EXPECT_TRUE(paradaTab(w)); // memos stay tab stops
        EXPECT_EQ(fundo(w), corMenu());
    }
    // Two ways of locking meet here: the push button is disabled, while the data-aware radio group
    // turns read-only and stays enabled.
    EXPECT_FALSE(botao->isEnabledTo(&form));
    EXPECT_TRUE(radio->readOnly());
    EXPECT_TRUE(radio->isEnabledTo(&form));
    // Through the form-wide call a QTextEdit is left alone, although the per-control style
    // function in the next test does change it.
    EXPECT_FALSE(cxMemo->isReadOnly());
    EXPECT_FALSE(linha->isReadOnly());

    HabilitaEdicao(&form, 1);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(desabilitado), static_cast<QWidget*>(memo),
                       static_cast<QWidget*>(data), static_cast<QWidget*>(sozinho)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(somenteLeitura(w));
        EXPECT_TRUE(paradaTab(w));
        EXPECT_TRUE(w->isEnabledTo(&form));
        EXPECT_EQ(fundo(w), QColor(Qt::white));
    }
    EXPECT_TRUE(botao->isEnabledTo(&form));
    EXPECT_FALSE(radio->readOnly());

    // Any other value than 1 disables the buttons but styles the edits as editable.
    HabilitaEdicao(&form, 2);
    EXPECT_FALSE(botao->isEnabledTo(&form));
    EXPECT_FALSE(edit->isReadOnly());
}

// For a QTextEdit the style changes the read-only flag and the background, but neither the enabled
// state nor the focus policy.
TEST(EstiloEdicao, TcxDBMemoEClassesDeFora)
{
    QWidget form;
    auto* cxMemo = new QTextEdit(&form);
    cxMemo->setEnabled(false);
    // ClickFocus has no tab bit, so a style that added or removed the tab stop would change the
    // policy and show up below.
    cxMemo->setFocusPolicy(Qt::ClickFocus);
    EstiloEdicaoControle(cxMemo, true);
    EXPECT_FALSE(cxMemo->isEnabledTo(&form)); // not enabled
    EXPECT_EQ(cxMemo->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(fundo(cxMemo), QColor(Qt::white));
    EstiloEdicaoControle(cxMemo, false);
    EXPECT_TRUE(cxMemo->isReadOnly());
    EXPECT_EQ(cxMemo->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(fundo(cxMemo), corMenu());

    // Exact classes only: a plain line edit and a label are left alone.
    auto* linha = new QLineEdit(&form);
    // The colour is compared with its own earlier value and not with white, because an untouched
    // edit may already be white.
    const QColor antes = fundo(linha);
    EstiloEdicao(linha, 0);
    EXPECT_FALSE(linha->isReadOnly());
    EXPECT_TRUE(paradaTab(linha));
    EXPECT_EQ(fundo(linha), antes);
}

// Visible controls are packed from the left in the order of their tags, each starting where the
// one before ends, and the vertical position is kept.
TEST(OrganizaToolBar, PosicoesPelaTag)
{
    QWidget barra;
    const int larguras[] = {30, 50, 70};
    // Widths 30, 50 and 70 with tags 2, 0 and 1 give the order 50, 70, 30, so the left edges
    // become 0, 50 and 50 + 70 = 120.
    const int tags[] = {2, 0, 1};
    QList<QPushButton*> botoes;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(&barra);
        // The starting positions lie far to the right of the expected ones, so a button that was
        // not moved cannot pass by chance.
        b->setGeometry(200 + i * 10, 3, larguras[i], 20);
        ui::setTag(b, tags[i]);
        botoes.append(b);
    }
    auto* fora = new QPushButton(&barra); // tag 7: not smaller than the count
    fora->setGeometry(500, 3, 40, 20);
    ui::setTag(fora, 7);

    OrganizaToolBar(&barra);
    EXPECT_EQ(botoes[1]->x(), 0);  // tag 0, width 50
    EXPECT_EQ(botoes[2]->x(), 50); // tag 1, width 70
    EXPECT_EQ(botoes[0]->x(), 120);
    EXPECT_EQ(botoes[0]->y(), 3);
    EXPECT_EQ(fora->x(), 500);

    // A hidden control keeps its place and takes none.
    botoes[2]->hide();
    // Moved away again, so the second call has to place it. With the 70 wide button hidden it
    // lands at 50 and not at 120.
    botoes[0]->move(300, 3);
    // The bar is never shown, so isVisible is false for all its buttons. Only the explicit hide
    // sets one apart.
    OrganizaToolBar(&barra);
    EXPECT_EQ(botoes[1]->x(), 0);
    EXPECT_EQ(botoes[0]->x(), 50);
}

// In a QToolBar the layout decides the positions, so moving widgets would not last. The order must
// come from the bar's list of actions.
TEST(OrganizaToolBar, BarraDeFerramentasPelaOrdemDasAcoes)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* barra = new QToolBar(&form);
    layout->addWidget(barra);
    const int tags[] = {2, 0, 1};
    QList<ui::SpeedButton*> botoes;
    for (int t : tags) {
        auto* b = new ui::SpeedButton(QString::number(t), barra);
        ui::setTag(b, t);
        // The bar wraps the button in an action of its own, and that action is what gets
        // reordered.
        barra->addWidget(b);
        botoes.append(b);
    }
    form.resize(400, 60);
    // The visibility and position checks below have meaning only on a form that has been shown and
    // laid out.
    UiDriver::activate(&form);

    OrganizaToolBar(barra);
    // Layout changes are handled through posted events, so the positions are stale until these
    // have run.
    QApplication::processEvents();
    QStringList ordem;
    for (QAction* a : barra->actions())
        ordem << qobject_cast<QToolButton*>(barra->widgetForAction(a))->text();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // Taking a widget's action out of a toolbar can hide the widget, so a reorder has to leave all
    // buttons visible.
    for (ui::SpeedButton* b : botoes)
        EXPECT_TRUE(b->isVisible());
    EXPECT_LT(botoes[1]->x(), botoes[2]->x());
    EXPECT_LT(botoes[2]->x(), botoes[0]->x());
    // At least the width of the first button lies between the two, which leaves room for any
    // spacing the style adds.
    EXPECT_GE(botoes[2]->x(), botoes[1]->x() + botoes[1]->width());
}

// The helper must first bring up the tab page that holds the control, because a widget on a hidden
// page cannot receive the focus.
TEST(FocaControle, AbreAAbaEDaOFoco)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* abas = new QTabWidget(&form);
    layout->addWidget(abas);
    auto* primeira = new QWidget;
    new ui::Edit(primeira);
    auto* segunda = new QWidget;
    // The group box puts a level between the page and the target, so looking at the direct parent
    // alone would not find the page.
    auto* caixa = new QGroupBox(segunda);
    (new QVBoxLayout(segunda))->addWidget(caixa);
    auto* alvo = new ui::Edit(caixa);
    (new QVBoxLayout(caixa))->addWidget(alvo);
    abas->addTab(primeira, QStringLiteral("Um"));
    abas->addTab(segunda, QStringLiteral("Dois"));
    UiDriver::activate(&form);
    ASSERT_EQ(abas->currentIndex(), 0);

    FocaControle(alvo);
    EXPECT_EQ(abas->currentIndex(), 1);
    // The form's own focus widget is read, which does not depend on the form being the active
    // window of the desktop.
    EXPECT_EQ(form.focusWidget(), alvo);

    // A control that cannot take the focus: the page still shows.
    abas->setCurrentIndex(0);
    alvo->setEnabled(false);
    FocaControle(alvo);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_NE(form.focusWidget(), alvo);
}

namespace {

// Records the files handed to the desktop.
class ShellGravado : public Shell {
public:
    // Replaces the global shell for the lifetime of the object. Instances must not overlap, since
    // the first one destroyed resets the global to null for the other too.
    ShellGravado() { Shell::setInstance(this); }
    ~ShellGravado() override { Shell::setInstance(nullptr); }
    // A copy would clear the global instance in its destructor while the original is still in use.
    ShellGravado(const ShellGravado&) = delete;
    ShellGravado& operator=(const ShellGravado&) = delete;
    bool open(const QString& file) override
    {
        chamadas << QStringLiteral("open ") + file;
        return false; // the shell's answer is ignored
    }
    bool print(const QString& file) override
    {
        chamadas << QStringLiteral("print ") + file;
        return false;
    }
    // Calls in the order they came, as the verb, a space and the path.
    QStringList chamadas;
};

} // namespace

TEST(Shell, AbreEImprimeArquivosQueExistem)
{
    QTemporaryDir pasta;
    // The space in the name shows that the path reaches the shell whole and without added quotes.
    const QString arquivo = pasta.filePath(QStringLiteral("nota fiscal.pdf"));
    {
        // The inner block closes the file, so its content is written before the helpers look at
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    ShellGravado shell;
    // True although the recorder answers false: the result tells that the file exists and was
    // handed over, not that the desktop opened it.
    EXPECT_TRUE(AbreArquivo(arquivo));
    EXPECT_TRUE(ImprimeArquivo(arquivo));
    EXPECT_FALSE(AbreArquivo(pasta.filePath(QStringLiteral("falta.pdf"))));
    EXPECT_FALSE(ImprimeArquivo(pasta.filePath(QStringLiteral("falta.pdf"))));
    EXPECT_FALSE(AbreArquivo(pasta.path())); // a folder is no file
    // Two entries for five calls: the missing file and the folder are refused before the shell is
    // asked.
    EXPECT_EQ(shell.chamadas, (QStringList{QStringLiteral("open ") + arquivo, QStringLiteral("print ") + arquivo}));
}

TEST(Shell, BibliotecaDeJuncaoEmbutida)
{
    struct Caso {
        QString arquivo;
        bool disponivel;
    };
    // The two known names match in any letter case. Other names, and an empty one, are reported as
    // not available.
    const std::vector<Caso> casos = {
        {QStringLiteral("PDFSplitMerge.DLL"), true}, {QStringLiteral("pdfsplitmerge.dll"), true},
        {QStringLiteral("pdfkit.dll"), true},        {QStringLiteral("PDFKIT.DLL"), true},
        {QStringLiteral("outra.dll"), false},        {QStringLiteral("libqpdf.so"), false},
        {QString(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        EXPECT_EQ(DLLDisponivel(c.arquivo), c.disponivel);
    }
    ScriptedDialogs dialogs; // any message would fail the test
    // Installing and registering must return quietly, with neither an exception nor a message box.
    EXPECT_NO_THROW(InstalaPDFSplitMerge(true));
    EXPECT_NO_THROW(RegistraDLL(QStringLiteral("PDFSplitMerge.DLL"), true, true));
    EXPECT_FALSE(ExecutaComoAdministrador(QStringLiteral("regsvr32"), QStringLiteral("/s x.dll")));
    EXPECT_EQ(CaminhoRegsvr32(), QString());
}

namespace {

// Writes one page for each size in the list, which must not be empty because the first entry is
// read before the loop.
void escrevePdf(const QString& arquivo, const QList<QPageSize::PageSizeId>& paginas)
{
    QPdfWriter pdf(arquivo);
    // The size of the first page has to be set before the painter starts, since starting it opens
    // that page.
    pdf.setPageSize(QPageSize(paginas.first()));
    // Declared after the writer and so destroyed before it, which ends the painting while the
    // writer still exists.
    QPainter p(&pdf);
    for (int i = 0; i < paginas.size(); ++i) {
        if (i > 0) {
            // A new size applies from the next page on, so it is set before newPage and not after.
            pdf.setPageSize(QPageSize(paginas[i]));
            pdf.newPage();
        }
        p.drawText(100, 100, QString::number(i));
    }
}

// Points TMPDIR at a folder of its own while it lives, so that files made by the code under test
// land there and go away with it.
class PastaTemporariaDoTeste {
public:
    // The members are initialised before the body runs, so the old value is saved and the folder
    // created before the variable changes.
    PastaTemporariaDoTeste() : m_antes(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_pasta.path().toLocal8Bit()); }
    // The variable is put back first. The folder is removed after this body, when the members are
    // destroyed.
    ~PastaTemporariaDoTeste() { qputenv("TMPDIR", m_antes); }
    PastaTemporariaDoTeste(const PastaTemporariaDoTeste&) = delete;
    PastaTemporariaDoTeste& operator=(const PastaTemporariaDoTeste&) = delete;
    QString caminho(const QString& nome) const { return m_pasta.filePath(nome); }
    QString path() const { return m_pasta.path(); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
};

} // namespace

TEST(JuntaPDFs, NaOrdemDaListaNaPastaTemporaria)
{
    PastaTemporariaDoTeste temp;
    // The canonical path is used because the temporary folder may itself be reached through a
    // link. The merge is expected to work in a subfolder with this prefix, not in the shared
    // folder.
    ASSERT_TRUE(PastaTemporaria().startsWith(QDir(temp.path()).canonicalPath() + QStringLiteral("/korva-")));
    // A link planted at the merged file's name in the shared folder.
    const QString alheio = temp.caminho(QStringLiteral("alheio"));
    escrevePdf(alheio, {QPageSize::A5});
    // The lambda keeps the file local, so it is closed again before the merge runs.
    const QByteArray antes = [&] {
        QFile f(alheio);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A merge written straight to the shared folder would go through this link and change the file
    // behind it, which the byte comparison below would show.
    ASSERT_TRUE(QFile::link(alheio, temp.caminho(QStringLiteral("Dactes16032024101500.pdf"))));
    const QString a = temp.caminho(QStringLiteral("a.pdf"));
    const QString b = temp.caminho(QStringLiteral("b.pdf"));
    escrevePdf(a, {QPageSize::A5});
    escrevePdf(b, {QPageSize::A4, QPageSize::Letter});

    const QString saida = JuntaPDFs({b, a}, QStringLiteral("Dactes16032024101500.pdf"));
    // The name is appended without a separator, so the folder path must end with one, and repeated
    // calls must return the same folder.
    EXPECT_EQ(saida, PastaTemporaria() + QStringLiteral("Dactes16032024101500.pdf"));
    // Page widths in points show the order: b comes first with A4 (595) and Letter (612), then a
    // with A5 (420).
    EXPECT_EQ(test::largurasPaginasPdf(saida), (std::vector<int>{595, 612, 420}));
    QFile f(alheio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);

    // A source that is missing fails to the caller.
    EXPECT_ANY_THROW(JuntaPDFs({a, temp.caminho(QStringLiteral("falta.pdf"))}, QStringLiteral("x.pdf")));
}

namespace {

// A grid over a memory table of three rows with every kind of field.
class ExportaGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itens.addFieldDef(QStringLiteral("CODIGO"), db::DataType::Integer);
        itens.addFieldDef(QStringLiteral("DESCRICAO"), db::DataType::String, 40);
        itens.addFieldDef(QStringLiteral("VALOR"), db::DataType::Float);
        itens.addFieldDef(QStringLiteral("EMISSAO"), db::DataType::Date);
        itens.addFieldDef(QStringLiteral("PESAGEM"), db::DataType::DateTime);
        // The fields must be defined before the dataset is created from them.
        itens.createDataset();
        struct Linha {
            int codigo;
            const char* descricao;
            double valor;
            QDate emissao;
            QDateTime pesagem;
        };
        // The gaps are deliberate: row 2 has no PESAGEM, row 3 neither DESCRICAO nor EMISSAO. With
        // the header in sheet row 1 they become cells E3, B4 and D4.
        const Linha linhas[] = {
            {1, "Picanha", 59.9, QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 15), QTime(8, 30, 15))},
            {2, "Alcatra", 1234.5, QDate(2024, 1, 2), QDateTime()},
            {3, nullptr, 0.125, QDate(), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))},
        };
        for (const Linha& l : linhas) {
            itens.append();
            itens.fieldByName(QStringLiteral("CODIGO")).setAsInteger(l.codigo);
            // A missing value is not assigned at all, so the field stays null and does not become
            // an empty text.
            if (l.descricao)
                itens.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString::fromUtf8(l.descricao));
            itens.fieldByName(QStringLiteral("VALOR")).setAsFloat(l.valor);
            if (l.emissao.isValid())
                itens.fieldByName(QStringLiteral("EMISSAO")).setValue(l.emissao);
            if (l.pesagem.isValid())
                itens.fieldByName(QStringLiteral("PESAGEM")).setAsDateTime(l.pesagem);
            itens.post();
        }
        // The display format is expected as the number format of the cells, and the display label
        // below as the column header in place of the field name.
        itens.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,##0.00"));
        itens.fieldByName(QStringLiteral("DESCRICAO")).setDisplayLabel(QStringLiteral("Descrição"));
        itens.first();
        grid.setDataSource(&fonte);
    }

    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    db::MemTable itens;
    // Declared after the table it points to and before the grid that uses it, so destruction in
    // reverse order never leaves a dangling pointer.
    ui::DataSource fonte{&itens};
    ui::DBGrid grid;
};

// Expected wording of the dialogs and the exception. A change of text in the program has to be
// repeated here.
const QString Titulo = QStringLiteral("Exportar dados do grid");
const QString Concluida = QStringLiteral("Exportação do grid concluída.");
const QString Substitui = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
const QString NaoSuportada = QStringLiteral("Extensão de arquivo não suportada!");

// Excel's serial day number of a date.
double serial(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

} // namespace

TEST_F(ExportaGridTest, EscolheArquivo)
{
    const QString existente = arquivo(QStringLiteral("existe.xlsx"));
    // The temporary object creates an empty file and closes it at the end of the statement, which
    // is enough for the overwrite question.
    QFile(existente).open(QIODevice::WriteOnly);
    struct Caso {
        const char* descricao;
        QString escolhido;
        int resposta; // to the overwrite question, 0 when none is asked
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"cancelled", QString(), 0, QString()},
        {"a new file", arquivo(QStringLiteral("nova.xlsx")), 0, arquivo(QStringLiteral("nova.xlsx"))},
        {"existing, replaced", existente, ui::Yes, existente},
        {"existing, kept", existente, ui::No, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(c.escolhido);
        // The question is scripted only for cases that carry an answer. For a new file or a
        // cancelled dialog none may appear.
        if (c.resposta)
            dialogs.expectMessage(Substitui, c.resposta, ui::MsgType::Confirmation);
        EXPECT_EQ(EscolheArquivoExportacao(), c.esperado);
        dialogs.verify();
        // The first dialog recorded is the save dialog, so this checks its title.
        EXPECT_EQ(dialogs.records().first().text, Titulo);
    }
}

TEST_F(ExportaGridTest, ExtensaoNaoSuportada)
{
    // Typed without extension (the dialog adds ".Null"), or the older format.
    for (const QString& nome : {QStringLiteral("planilha"), QStringLiteral("planilha.Null"),
                                QStringLiteral("planilha.XLS"), QStringLiteral("planilha.csv")}) {
        SCOPED_TRACE(nome.toStdString());
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(arquivo(nome));
        try {
            // Choosing the file succeeds in these cases; the extension is what makes the export
            // throw.
            ExportaGrid(&grid);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), NaoSuportada);
        }
        // The refusal must come before any output, so that no empty or partial file is left
        // behind.
        EXPECT_FALSE(QFile::exists(arquivo(nome)));
    }
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(QString());
    EXPECT_NO_THROW(ExportaGrid(&grid)); // cancelled: nothing happens
}

TEST_F(ExportaGridTest, XlsxComTodasAsLinhasETipos)
{
    itens.last(); // the position does not limit the export
    // The upper-case extension is accepted, so the check of the extension ignores letter case.
    const QString nome = arquivo(QStringLiteral("Itens.XLSX"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(nome);
        dialogs.expectMessage(Concluida, ui::Ok, ui::MsgType::Information);
        ExportaGrid(&grid);
    }
    const XlsxReader xlsx(nome);
    // One header row and three records.
    EXPECT_EQ(xlsx.rowCount(), 4);
    struct Celula {
        const char* ref;
        XlsxReader::Type tipo;
        QVariant valor;
        QString formato;
    };
    using T = XlsxReader::Type;
    // Dates are stored as days since 30 December 1899 with the time as a fraction: 15 March 2024
    // is 45366, and 08:30:15 adds 30615 / 86400, about 0.35434. The value 0.125 must arrive
    // unrounded although its format shows two decimals.
    const Celula celulas[] = {
        {"A1", T::String, QStringLiteral("CODIGO"), {}},
        {"B1", T::String, QStringLiteral("Descrição"), {}},
        {"C1", T::String, QStringLiteral("VALOR"), {}},
        {"E1", T::String, QStringLiteral("PESAGEM"), {}},
        {"A2", T::Number, 1.0, {}},
        {"B2", T::String, QStringLiteral("Picanha"), {}},
        {"C2", T::Number, 59.9, QStringLiteral("#,##0.00")},
        {"D2", T::Number, serial(QDate(2024, 3, 15)), QStringLiteral("dd/mm/yyyy")},
        {"E2", T::Number, serial(QDate(2024, 3, 15)) + (8 * 3600 + 30 * 60 + 15) / 86400.0,
         QStringLiteral("dd/mm/yyyy hh:mm:ss")},
        {"C3", T::Number, 1234.5, QStringLiteral("#,##0.00")},
        {"A4", T::Number, 3.0, {}},
        {"C4", T::Number, 0.125, QStringLiteral("#,##0.00")},
    };
    for (const Celula& c : celulas) {
        SCOPED_TRACE(c.ref);
        // Stops here when the cell is missing, so the lines below do not read a cell that is not
        // there.
        ASSERT_TRUE(xlsx.has(QString::fromLatin1(c.ref)));
        const XlsxReader::Cell cell = xlsx.cell(QString::fromLatin1(c.ref));
        EXPECT_EQ(cell.type, c.tipo);
        // Numbers get a small tolerance because a time fraction has no exact binary form. Texts
        // must match exactly.
        if (c.tipo == T::Number)
            EXPECT_NEAR(cell.value.toDouble(), c.valor.toDouble(), 1e-9);
        else
            EXPECT_EQ(cell.value, c.valor);
        // The two date columns carry formats although the fixture sets none on their fields, so
        // the export has to choose these by field type.
        EXPECT_EQ(cell.numberFormat, c.formato);
    }
    // Nulls stay empty cells.
    EXPECT_FALSE(xlsx.has(QStringLiteral("E3")));
    EXPECT_FALSE(xlsx.has(QStringLiteral("B4")));
    EXPECT_FALSE(xlsx.has(QStringLiteral("D4")));
}

namespace {

class HabilitaDiferimentoTest : public korva::test::DbTest {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so that has to be called explicitly, and before
        // the SQL below.
        DbTest::SetUp();
        // Emptying the table first leaves exactly these three codes, with the flag set, clear and
        // null, and makes sure that 999 is unknown.
        exec("DELETE FROM korva_fis.situacao_tributaria;"
             "INSERT INTO korva_fis.situacao_tributaria VALUES ('051', 1), ('000', 0), ('090', NULL)");
        item.addFieldDef(QStringLiteral("PERCENTUAL_DIFERIMENTO"), db::DataType::Float);
        item.createDataset();
        // The record is appended but not posted, so the row is still being edited when the helper
        // changes the percentage.
        item.append();
        item.fieldByName(QStringLiteral("PERCENTUAL_DIFERIMENTO")).setAsFloat(33.33);
        edit.setDataSource(&fonte);
        // Source and field name together bind the edit to the percentage, through which the test
        // sees what the helper does to the value.
        edit.setDataField(QStringLiteral("PERCENTUAL_DIFERIMENTO"));
    }

    db::MemTable item;
    ui::DataSource fonte{&item};
    ui::DBEdit edit;
};

} // namespace

TEST_F(HabilitaDiferimentoTest, PeloValorOuPelaSituacaoTributaria)
{
    struct Caso {
        const char* descricao;
        QString codigo;
        // 0 and 1 decide directly. With -1 the tax situation code is looked up, and an empty or
        // unknown code or a null flag counts as no deferral.
        int diferimento;
        bool habilitado;
    };
    const std::vector<Caso> casos = {
        {"deferred", QString(), 1, true},
        {"not deferred", QString(), 0, false},
        {"from a deferred tax situation", QStringLiteral("051"), -1, true},
        {"from a tax situation without deferral", QStringLiteral("000"), -1, false},
        {"from a tax situation with null deferral", QStringLiteral("090"), -1, false},
        {"unknown tax situation", QStringLiteral("999"), -1, false},
        {"no code: not read", QString(), -1, false},
        {"a given value wins over the code", QStringLiteral("000"), 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Restored for each case, because a case that disables the edit sets the percentage to 0
        // and would spoil the next one.
        item.fieldByName(QStringLiteral("PERCENTUAL_DIFERIMENTO")).setAsFloat(33.33);
        HabilitaDiferimento(c.codigo, &edit, c.diferimento);
        EXPECT_EQ(edit.isEnabled(), c.habilitado);
        EXPECT_EQ(fundo(&edit), c.habilitado ? QColor(Qt::white) : corMenu());
        // Disabling also clears the percentage, so no deferral remains in a field the user can no
        // longer edit. Enabling keeps the 33.33.
        EXPECT_DOUBLE_EQ(item.fieldByName(QStringLiteral("PERCENTUAL_DIFERIMENTO")).asFloat(),
                         c.habilitado ? 33.33 : 0);
    }
}
