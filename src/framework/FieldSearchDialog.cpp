/*
 * Lets the user filter a query by one field, one operator and one typed value, and pick a row. The
 * caller's SQL is wrapped as a derived table with marker lines after it; each search rewrites the
 * lines between those markers, binds the value and reopens the query. selectDefaults needs a Query
 * that already knows its fields, and showAndChoose closes the query at the end.
 */
#include "framework/FieldSearchDialog.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/SearchCondition.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "framework/WaitCursor.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"

#include <QGridLayout>
#include <QRadioButton>

namespace korva {

namespace {

const QString parameterName = QStringLiteral("WordSearch");

// Closes the query on every way out of a scope; the query is borrowed and must outlive the guard.
class ClosesQuery {
public:
    explicit ClosesQuery(db::Query* query) : m_query(query) {}
    ~ClosesQuery() { m_query->close(); }
    ClosesQuery(const ClosesQuery&) = delete;
    ClosesQuery& operator=(const ClosesQuery&) = delete;

private:
    db::Query* m_query;
};

} // namespace

FieldSearchDialog::FieldSearchDialog(const QStringList& operators, QWidget* parent) : SearchDialog(parent)
{
    auto* grid = new QGridLayout(Panel1);
    ComboBox1 = new ui::ComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new ui::ComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operators);
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    grid->addWidget(ComboBox1, 0, 0);
    grid->addWidget(ComboBox2, 0, 1);
    grid->addWidget(Word_Search, 0, 2);
    grid->addWidget(RadioMaiuscula, 1, 0);
    grid->addWidget(RadioMinuscula, 1, 1);
    grid->addWidget(RadioIdentico, 1, 2);
    grid->setColumnStretch(2, 1);

    DBGrid1->onTitleClick = [this](int column) { DBGrid1TitleClick(column); };
}

QStringList FieldSearchDialog::wrappedSql(const QString& SQL)
{
    // As a derived table the caller's SQL keeps its own WHERE and GROUP BY, and the condition can
    // name any output column, computed ones included. The text must therefore be valid inside
    // parentheses, with no closing semicolon.
    return {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") t"), SqlSort::WhereMarker,
            SqlSort::OrderMarker};
}

void FieldSearchDialog::selectDefaults(int DefaultField, int DefaultOperator)
{
    ComboBox1->clear();
    for (const QString& name : Query->fieldNames())
        ComboBox1->addItem(name.toUpper());
    // The defaults count from 1 and combo indexes from 0, so 1 selects the first entry.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
}

void FieldSearchDialog::searchQuery()
{
    WaitCursor wait;
    db::Field& field = Query->fieldByName(ComboBox1->currentText());
    const auto option = RadioMaiuscula->isChecked()   ? SearchCondition::CaseOption::Upper
                        : RadioMinuscula->isChecked() ? SearchCondition::CaseOption::Lower
                                                      : SearchCondition::CaseOption::Identical;
    // Uses the field's own name, not the capitals shown in the list, because a quoted name is
    // case-sensitive on the server. It is read before setSql changes the query.
    const SearchCondition condition(field.fieldName(), field.dataType(), ComboBox2->currentText(), option,
                                    Word_Search->text());

    QStringList lines = Query->sql();
    // The last marker counts, so one inside the caller's SQL is not mistaken for the wrapper's.
    const int order = SqlSort::lastMarkerLine(lines, SqlSort::OrderMarker);
    int where = SqlSort::lastMarkerLine(lines, SqlSort::WhereMarker);
    if (where < 0)
        where = order >= 0 ? order : int(lines.size());
    const int end = order > where ? order : where + 1;
    lines.erase(lines.begin() + std::min<qsizetype>(where, lines.size()),
                lines.begin() + std::min<qsizetype>(end, lines.size()));
    lines.insert(where, SqlSort::WhereMarker);
    lines.insert(where + 1, condition.line(parameterName));

    Query->setSql(lines);
    // The parameter comes from the condition line, so it can be bound only after setSql and must
    // be bound before open.
    Query->paramByName(parameterName).setAsString(condition.value());
    Query->open();
}

void FieldSearchDialog::DBGrid1TitleClick(int Column)
{
    SqlSort::sortGrid(DBGrid1, Column, SqlSort::AddWhere::Never);
}

QVariant FieldSearchDialog::showAndChoose(int ResultField)
{
    // Declared first so that the query is closed after a cancel or an exception too. On OK the
    // return value is built before the guard's destructor runs, so the field is read while the
    // query is still open.
    ClosesQuery closes(Query);
    // A reused dialog starts without the last caller's answer.
    setResult(QDialog::Rejected);
    const int result = ui::Dialogs::instance().showModal(this);
    if (result != QDialog::Accepted)
        return {};
    return fieldValue(ResultField);
}

} // namespace korva
