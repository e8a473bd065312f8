// The parameter scanner over any SQL text: it never fails, and every mark it
// names appears in the text it read.
#include "db/ParamScanner.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const korva::db::ParamScanner::Scanned s = korva::db::ParamScanner::scan(sql);
    for (const QString& nome : s.names)
        if (!sql.contains(u':' + nome, Qt::CaseInsensitive))
            std::abort();
    return 0;
}
