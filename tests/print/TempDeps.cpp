// Stand-ins until the ui and db layers land on main; removed at the merge.
#include "db/Format.h"
#include "ui/Dialogs.h"

namespace korva::ui {
namespace {
Dialogs* current = nullptr;
}
Dialogs& Dialogs::instance() { return *current; }
void Dialogs::setInstance(Dialogs* d) { current = d; }
} // namespace korva::ui

namespace korva::db {
QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    for (QChar c : text)
        out.append(c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) ? char(c.unicode())
                   : c.unicode() == 0x20AC                                            ? char(0x80)
                                                                                      : '?');
    return out;
}
} // namespace korva::db
