#include "framework/Form.h"

#include "framework/FormKeyboard.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace korva {

Form::Form(QWidget* parent)
    : QDialog(parent),
      m_keyboard(new FormKeyboard(this, [this](QObject* sender, QChar& key) { FormKeyPress(sender, key); })),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

Form::~Form() = default;

bool Form::keyPreview() const
{
    return m_keyboard->keyPreview();
}

void Form::setKeyPreview(bool on)
{
    m_keyboard->setKeyPreview(on);
}

void Form::FormKeyPress(QObject*, QChar&) {}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's: its Esc rejects and its Enter clicks a default button.
    QWidget::keyPressEvent(event);
}

} // namespace korva
