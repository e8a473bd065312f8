/*
 * Shows the result of any SQL and hands back one field of the row the user picks. Open builds the
 * text, binds the values, opens the query and decides whether the search panel shows; Tag carries
 * that decision to FormShow. A search runs through B_LocalizaClick, which accepts the dialog by
 * itself when a single row is left. ROWID columns are hidden whenever the query opens.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "framework/SqlNames.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>

namespace korva {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

QStringList operators()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

bool isRowId(const QString& name)
{
    return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : FieldSearchDialog(operators(), parent)
{
    B_Localiza = Band.addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);

    FormKeyboard::setPopupMenu(this, PopupMenu1);
    FormKeyboard::setPopupMenu(Word_Search, PopupMenu2);
    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    ui::on(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(Word_Search); });
    Query->afterOpen = [this](db::Dataset&) { QueryAfterOpen(); };
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField, const db::Params& Params)
{
    Query->close();
    QStringList lines = wrappedSql(SQL);
    const QString order = OrderField.trimmed();
    // The query gets its text and values before the sort is added, because describedColumnOf looks
    // the column up in the query itself. Its answer, quoted, goes into the SQL, not OrderField as
    // the caller wrote it.
    if (!order.isEmpty()) {
        Query->setSql(lines);
        Query->params().assignValues(Params);
        lines.append(QStringLiteral("ORDER BY ") + SqlNames::quoted(SqlNames::describedColumnOf(*Query, order)));
    }
    // Same-named values survive every later change of the text (the searches).
    Query->setSql(lines);
    Query->params().assignValues(Params);
    Query->open();

    const bool search = Style == pgWordSearch;
    ToolBarBand::setButtonVisible(B_Localiza, search);
    B_Localiza->setEnabled(search);
    Panel1->setEnabled(search);
    Panel1->setVisible(search);
    Pesquisar1->setEnabled(search);
    Pesquisar1->setVisible(search);
    if (search) {
        selectDefaults(DefaultField, DefaultOperator);
        // Counting down keeps the indexes still to visit valid; counting up would skip the entry
        // after a removed one.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (isRowId(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
    }
    // FormShow reads Tag to place the focus, so Tag is set first.
    Tag = search ? 1 : 0;
    FormShow(this);
    return showAndChoose(ResultField);
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::SearchButtonClick()
{
    B_LocalizaClick(B_Localiza);
}

// With two or more rows Abort ends the action silently, so nothing after this call runs in the
// caller. With no rows the dialog stays open for another search.
void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    searchQuery();
    if (Query->recordCount() == 1) {
        B_OKClick(B_OK);
    } else if (Query->recordCount() >= 2) {
        Query->first();
        ui::Abort();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    // Both states are set, so a column hidden for an earlier result shows again when another field
    // takes its place. A column without a field counts as an empty name and stays visible.
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, isRowId(DBGrid1->datasetModel()->fieldOf(c)
                                                ? DBGrid1->datasetModel()->fieldOf(c)->fieldName()
                                                : QString()));
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject*)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

} // namespace korva
