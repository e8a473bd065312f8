#pragma once

#include "ui/FocusControl.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace korva::ui {

// The original's radio group: a captioned box of exclusive options, one per
// item; ItemIndex is the checked one, -1 none.
class RadioGroup : public QGroupBox, public FocusControl {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& title = {}, QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);
    int itemIndex() const;
    void setItemIndex(int index);

    // After the user checks an option.
    Handler onClick;

private:
    QButtonGroup* m_buttons;
    QStringList m_items;
};

} // namespace korva::ui
