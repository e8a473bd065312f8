/*
 * Builds the common frame of the search dialogs and sends their buttons, menu items and double
 * click to a few handlers. Confirming and cancelling end in B_OKClick and B_CancelaClick, which
 * set the modal result, and both search items end in SearchButtonClick, which the derived dialog
 * supplies. After confirming, fieldValue reads the chosen value from the current row of Query.
 */
#include "framework/SearchDialog.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QVBoxLayout>

#include <stdexcept>

namespace korva {

// Band must be declared before the const pointers in the class, because members are initialised in
// declaration order and these copy the pointers Band has just created.
SearchDialog::SearchDialog(QWidget* parent)
    : Form(parent),
      Band(this),
      Panel_ToolBar(Band.Panel_ToolBar),
      Panel_TopToolBar(Band.Panel_TopToolBar),
      ToolBar1(Band.ToolBar1),
      Bevel_Panel(Band.Bevel_Panel)
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(560, 380);

    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = Band.addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    ToolBarBand::setButtonVisible(B_Tabela, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    mainLayout()->addWidget(Panel1);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new ui::DataSource(Query, this);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    mainLayout()->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    Pesquisar1 = PopupMenu1->addAction(QStringLiteral("&Pesquisar"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QStringLiteral("OK"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QStringLiteral("Cancela"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(DBGrid1, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    Pesquisar2 = PopupMenu2->addAction(QStringLiteral("&Localizar"));
    // Return searches here but confirms in PopupMenu1, so the two menus have to serve different
    // controls.
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(DBGrid1); });
    ui::on(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(Pesquisar1); });
    ui::on(OK1, &QAction::triggered, this, [this] { OK1Click(OK1); });
    ui::on(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(Cancela1); });
    ui::on(Pesquisar2, &QAction::triggered, this, [this] { Pesquisar2Click(Pesquisar2); });
}

SearchDialog::~SearchDialog()
{
    // The grid lets go of the query before it ends.
    DBGrid1->setDataSource(nullptr);
}

void SearchDialog::B_OKClick(QObject*)
{
    setModalResult(QDialog::Accepted);
}

void SearchDialog::B_CancelaClick(QObject*)
{
    setModalResult(QDialog::Rejected);
}

void SearchDialog::DBGrid1DblClick(QObject*)
{
    // Goes through the virtual handler, so an override of B_OKClick in a derived dialog also
    // answers the double click.
    B_OKClick(B_OK);
}

void SearchDialog::OK1Click(QObject*)
{
    B_OKClick(B_OK);
}

void SearchDialog::Cancela1Click(QObject*)
{
    B_CancelaClick(B_Cancela);
}

void SearchDialog::Pesquisar1Click(QObject*)
{
    SearchButtonClick();
}

void SearchDialog::Pesquisar2Click(QObject*)
{
    SearchButtonClick();
    // The focus moves only after the search has returned, so a search that throws leaves it where
    // it was.
    DBGrid1->setFocus();
}

QVariant SearchDialog::fieldValue(int ResultField)
{
    // ResultField counts from 1 but the message gives the 0-based index: with three fields, 1 to 3
    // pass and 4 is reported as index 3.
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(ResultField - 1) + ")");
    return Query->field(ResultField - 1).value();
}

} // namespace korva
