#pragma once

#include "framework/SearchDialog.h"
#include "framework/pgStyle.h"

#include <QStringList>
#include <QVariant>

class QRadioButton;

namespace korva {

namespace ui {
class ComboBox;
class Edit;
} // namespace ui

// The search over any SQL with a field list, an operator list and a case
// option. The caller's SQL is wrapped as "SELECT * FROM (" ... ") t" with
// the WHERE and ORDER BY markers after it; the typed value is always a
// parameter and the field name the server's spelling, quoted.
class FieldSearchDialog : public SearchDialog {
    Q_OBJECT
public:
    FieldSearchDialog(const QStringList& operators, QWidget* parent);

    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    // Sorts ascending by the clicked column, keeping the search condition.
    void DBGrid1TitleClick(int Column);

protected:
    // The wrapped SQL: the caller's text between "SELECT * FROM (" and ") t",
    // then the two markers.
    static QStringList wrappedSql(const QString& SQL);
    // Fills the field list (names in capitals) and selects the defaults (1-based).
    void selectDefaults(int DefaultField, int DefaultOperator);
    // Replaces the condition line between the markers by the one for the
    // chosen field, operator, case option and typed value, and opens.
    void searchQuery();
    // Shows the dialog and gives the value of field ResultField on OK, Null
    // otherwise; the query is closed afterwards.
    QVariant showAndChoose(int ResultField);
};

} // namespace korva
