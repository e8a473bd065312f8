/*
 * Keeps a set of radio buttons in step with a field's text; a button's id in the group is its
 * index in m_items and m_values. showField goes from text to button and writeField from button to
 * text, both through valueOf. A click is offered to userChanged first, and the field is shown
 * again when it is not taken.
 */
#include "ui/DBRadioGroup.h"

#include "db/Field.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace korva::ui {

DBRadioGroup::DBRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), DBControl(this), m_buttons(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, &DBRadioGroup::clicked);
    applyReadOnly(effectiveReadOnly());
}

void DBRadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : m_buttons->buttons()) {
        m_buttons->removeButton(b);
        delete b;
    }
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_buttons->addButton(b, i);
    }
    DispoeOpcoes(*this, *m_buttons, m_columns);
    showField();
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = std::max(columns, 1);
    DispoeOpcoes(*this, *m_buttons, m_columns);
}

void DBRadioGroup::setValues(const QStringList& values)
{
    m_values = values;
    showField();
}

int DBRadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

QAbstractButton* DBRadioGroup::button(int index) const
{
    return m_buttons->button(index);
}

QString DBRadioGroup::valueOf(int index) const
{
    // Values may be fewer than items: with items Yes and No and the one value "S", index 0 gives
    // "S" and index 1 gives "No".
    return index < m_values.size() ? m_values[index] : m_items.value(index);
}

void DBRadioGroup::check(int index)
{
    if (QAbstractButton* b = m_buttons->button(index)) {
        b->setChecked(true);
        return;
    }
    if (QAbstractButton* c = m_buttons->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one step.
        m_buttons->setExclusive(false);
        c->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

void DBRadioGroup::showField()
{
    db::Field* f = field();
    int index = -1;
    if (f && !f->isNull())
        for (int i = 0; i < m_items.size() && index < 0; ++i)
            if (valueOf(i) == f->asString())
                index = i;
    check(index);
}

void DBRadioGroup::writeField()
{
    db::Field* f = field();
    const int index = itemIndex();
    // No option checked is written as null, the counterpart of showField checking none for a null
    // field.
    if (index < 0)
        f->clear();
    else
        f->setAsString(valueOf(index));
}

void DBRadioGroup::applyReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

void DBRadioGroup::clicked(int index)
{
    if (m_readOnly) {
        // The button is already checked when the click arrives, so the field is shown again to
        // undo it.
        showField();
        return;
    }
    // Going into edit may show the field's old value; the callback checks the clicked option
    // again.
    if (!userChanged([&] { check(index); })) {
        showField();
        return;
    }
    if (onClick)
        onClick(this);
}

} // namespace korva::ui
