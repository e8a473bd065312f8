/*
 * Keeps a box of radio buttons in step with a list of items, each button's id in the QButtonGroup
 * being its item's index. Selection is read and set through those ids, and DispoeOpcoes walks them
 * to fill the grid, so they must run from 0 without gaps. Changing items or columns lays the grid
 * out again.
 */
#include "ui/RadioGroup.h"

#include "ui/Abort.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace korva::ui {

void DispoeOpcoes(QGroupBox& grupo, const QButtonGroup& opcoes, int colunas)
{
    auto* grade = static_cast<QGridLayout*>(grupo.layout());
    const QList<QAbstractButton*> botoes = opcoes.buttons();
    for (QAbstractButton* b : botoes)
        grade->removeWidget(b);
    colunas = std::max(colunas, 1);
    // Rounded up: 5 options in 2 columns give (5 + 1) / 2 = 3 a column, so option 3 opens the
    // second column at row 0.
    const int porColuna = std::max<int>((botoes.size() + colunas - 1) / colunas, 1);
    for (int i = 0; i < botoes.size(); ++i)
        grade->addWidget(opcoes.button(i), i % porColuna, i / porColuna);
}

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), FocusControl(this), m_buttons(new QButtonGroup(this))
{
    // DispoeOpcoes casts the box's layout to QGridLayout without a check, so this must stay a
    // grid.
    new QGridLayout(this);
    // idClicked comes from clicks and not from setChecked, so setItemIndex does not run onClick.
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
        m_buttons->addButton(b, i);
    }
    DispoeOpcoes(*this, *m_buttons, m_columns);
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(columns, 1);
    DispoeOpcoes(*this, *m_buttons, m_columns);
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
