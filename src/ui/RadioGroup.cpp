#include "ui/RadioGroup.h"

#include "ui/Abort.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korva::ui {

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), FocusControl(this), m_buttons(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int) {
        if (onClick)
            guard([this] { onClick(this); });
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : m_buttons->buttons()) {
        m_buttons->removeButton(b);
        delete b;
    }
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        layout()->addWidget(b);
        m_buttons->addButton(b, i);
    }
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_buttons->button(index)) {
        b->setChecked(true);
        return;
    }
    // No option: an exclusive group cannot uncheck its last one by itself.
    if (QAbstractButton* c = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        c->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

} // namespace korva::ui
