/*
 * Turns numbers, money, dates and times into text by picking a mask and handing the value to the
 * formatters in db; the last-six rule alone works on plain text.
 */
#include "print/PrintFormat.h"

#include "db/Format.h"

#include <cmath>

namespace korva {

QString FormatFloat(const QString& mask, double value) { return db::formatFloat(mask, value); }

QString FloatToStr(double value) { return db::floatToStr(value); }

QString UltimosSeis(const QString& text) { return text.size() <= 6 ? text : text.right(6); }

QString FormatNumber(double value, int decimals)
{
    // Two decimals make the mask "#,##0.00"; zero or a negative count leaves it whole.
    QString mask = QStringLiteral("#,##0");
    if (decimals > 0)
        mask += u'.' + QString(decimals, u'0');
    return db::formatFloat(mask, value);
}

QString FormatCurrency(double value)
{
    // The sign is taken off first so that it can stand ahead of "R$"; -0.004 gives "0,00" here and
    // so prints without a minus.
    const QString amount = FormatNumber(std::fabs(value), 2);
    // No sign on an amount that rounds to zero.
    const bool negative = value < 0 && amount != QStringLiteral("0,00");
    return (negative ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + amount;
}

QString TimeToStr(const QTime& time)
{
    // The date is filler: the mask prints the time alone.
    return db::formatDateTime(QStringLiteral("hh:nn:ss"), QDateTime(QDate(1899, 12, 30), time));
}

QString FormatDateTime(const QString& mask, const QDateTime& value) { return db::formatDateTime(mask, value); }

QString DateTimeToStr(const QDateTime& value) { return db::dateTimeToStr(value); }

} // namespace korva
