// Stand-ins until the ui and db layers land on main; removed at the merge.
#include "ui/Dialogs.h"

namespace korva::ui {
namespace {
Dialogs* current = nullptr;
}
Dialogs& Dialogs::instance() { return *current; }
void Dialogs::setInstance(Dialogs* d) { current = d; }
} // namespace korva::ui

