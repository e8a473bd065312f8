/*
 * Builds a plain multi-line edit in which Tab moves the focus on instead of typing a tab.
 */
#include "ui/Memo.h"

namespace korva::ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent), FocusControl(this)
{
    setTabChangesFocus(true);
}

} // namespace korva::ui
