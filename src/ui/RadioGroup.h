#pragma once

#include "ui/FocusControl.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace korva::ui {

// Lays a group's options in its grid in columns, as the original's radio
// groups do: each column in turn takes its options down, as many as the
// count divided by the columns, rounded up.
void DispoeOpcoes(QGroupBox& grupo, const QButtonGroup& opcoes, int colunas);

// The original's radio group: a captioned box of exclusive options, one per
// item, in Columns (1 unless given); ItemIndex is the checked one, -1 none.
class RadioGroup : public QGroupBox, public FocusControl {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& title = {}, QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);
    int itemIndex() const;
    void setItemIndex(int index);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    // After the user checks an option.
    Handler onClick;

private:
    QButtonGroup* m_buttons;
    QStringList m_items;
    int m_columns = 1;
};

} // namespace korva::ui
