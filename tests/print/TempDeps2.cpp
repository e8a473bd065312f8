// Stand-in until the ui layer lands on main; removed at the merge.
#include "ui/Abort.h"

namespace korva::ui {
bool guard(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace korva::ui
