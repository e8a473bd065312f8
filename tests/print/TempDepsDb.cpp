// Stand-in until the db layer lands on main; removed at the merge.
#include "db/Format.h"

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
