// Typed numbers and dates, and the display masks stored with the fields: any
// text is read or refused, any mask formats, never crash.
#include "db/Format.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace korva::db;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: {
        bool ok = false;
        const double v = strToFloat(texto, &ok);
        if (ok && std::isfinite(v)) {
            // What the module shows (15 significant digits) reads back as
            // nearly the same number whenever it reads back.
            bool de_volta = false;
            const double v2 = strToFloat(floatToStr(v), &de_volta);
            if (de_volta && std::fabs(v2 - v) > 1e-14 * std::fabs(v) + 1e-300)
                std::abort();
        }
        break;
    }
    case 1:
        try {
            const QDateTime d = strToDateTime(texto);
            (void)dateTimeToStr(d);
        } catch (const std::exception&) {
            // refused with its message
        }
        break;
    default:
        // The text as a mask over a few values.
        for (double v : {0.0, -1234.5, 0.005, 1e15, -1e-7})
            (void)formatFloat(texto.left(64), v);
        (void)formatDateTime(texto.left(64), QDateTime(QDate(2026, 12, 17), QTime(10, 5, 7, 123)));
        break;
    }
    return 0;
}
