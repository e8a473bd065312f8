#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace korva::db {

// The module's fixed format settings.
struct FormatSettings {
    static constexpr QChar decimalSeparator = u',';
    static constexpr QChar thousandSeparator = u'.';
    static inline const QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
};

// Delphi-style number mask ("#,##0.00", "0.000", "#,##0.00;-#,##0.00;0");
// halves round away from zero on the value, as the database's ROUND does.
QString formatFloat(const QString& mask, double value);
// Delphi-style date-time mask ("dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss").
QString formatDateTime(const QString& mask, const QDateTime& value);
// A number in the module's settings without thousands ("1234,5").
QString floatToStr(double value);
// Parses a number in the module's settings ("1.234,5" or "1234,5"); ok false otherwise.
double strToFloat(const QString& text, bool* ok);
// Parses "dd/mm/yyyy" (with optional " hh:nn[:ss]"); invalid when it is no date.
QDateTime strToDateTime(const QString& text);
QString dateToStr(const QDate& d);
QString dateTimeToStr(const QDateTime& dt);
// Text of a variant in the module's settings (numbers with ",", dates "dd/mm/yyyy").
QString variantToText(const QVariant& v);

// Windows-1252 at the module's boundaries; characters outside it become "?".
QByteArray toWindows1252(const QString& text);
// The same bytes written to out (room for text.size() bytes); answers how many.
qsizetype toWindows1252(QStringView text, char* out);
QString fromWindows1252(const QByteArray& bytes);

} // namespace korva::db
