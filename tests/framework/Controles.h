#pragma once

#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/FocusTracker.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace korva::test {

// Collects the texts of the errors the module's handler shows while alive.
class HandledErrors {
public:
    HandledErrors() : m_saved(ui::exceptionHandler())
    {
        ui::setExceptionHandler([this](std::exception_ptr e) { texts.append(ui::exceptionText(e)); });
    }
    ~HandledErrors() { ui::setExceptionHandler(m_saved); }
    QStringList texts;

private:
    ui::ExceptionHandler m_saved;
};

// Focuses an edit of the screen and types over its text.
inline void typeInto(QWidget* screen, ui::DBEdit* edit, const QString& text)
{
    ASSERT_TRUE(ui::setActiveControl(screen, edit));
    edit->selectAll();
    UiDriver::type(text, edit);
}

} // namespace korva::test
