/*
 * Converts numbers, dates and text between their stored form and the form users see and type.
 * Numbers to be shown are first reduced to decimal digits and an exponent, and both the mask
 * formatter and the plain one work on those digits, so they agree on what a value is. Masks are
 * read character by character, with quoted parts copied as they stand. The parsers accept a fixed
 * notation, with comma decimals and the day first, and report failure through a flag or an invalid
 * date. The Windows-1252 conversions share one table for both directions. Apart from constants the
 * functions keep no state; the separators written come from FormatSettings.
 */
#include "db/Format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace korva::db {

namespace {

// A decimal value d1.d2d3... x 10^exp (digits without leading or trailing
// zeros; empty digits is zero).
struct Decimal {
    // 1234.5 is "12345" with exp 3, and 0.05 is "5" with exp -2. The sign is not kept; callers
    // take it from the original number.
    QByteArray digits;
    int exp = 0;
};

// The value's text at 15 significant digits, as the module shows numbers: the
// binary noise of client arithmetic (0.285 * 100 = 28.499999999999996) stays
// out, and 1.005 reads as 1.005, so halves are decided on what the user sees.
Decimal decimalOf(double v)
{
    Decimal d;
    v = std::fabs(v);
    // NaN and the infinities also come out as zero here, so a caller that must tell them apart
    // tests first, as floatToStr does.
    if (v == 0 || !std::isfinite(v))
        return d;
    char buf[40];
    // One digit before the point and 14 after it make the 15. 28.499999999999996 prints as
    // 2.85000000000000e+01, which leaves "285" with exp 1.
    std::snprintf(buf, sizeof buf, "%.14e", v);
    const char* e = std::strchr(buf, 'e');
    d.digits += buf[0];
    // Skips the separator by its position, so it does not matter which character the C locale puts
    // there.
    d.digits += QByteArray(buf + 2, int(e - buf - 2));
    d.exp = std::atoi(e + 1);
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

// Rounds to the given decimal places, halves away from zero.
void roundTo(Decimal& d, int places)
{
    // The count of leading digits that survive. For 1.005 at 2 places it is 0 + 1 + 2 = 3; the
    // fourth digit, 5, rounds "100" up to "101", which is 1.01.
    const int keep = d.exp + 1 + places;
    if (d.digits.isEmpty() || keep >= d.digits.size())
        return;
    // The value lies below a tenth of the last place kept, as 0.004 at 0 places, and cannot round
    // up. A keep of exactly 0 must go on: 0.5 at 0 places becomes 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9.99 at 1 place keeps "99", turns it into "00",
        // then gains a leading 1 and a higher exponent: 10.
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.prepend('1');
            ++d.exp;
        } else {
            d.digits[i] = char(d.digits[i] + 1);
        }
    }
    // Restores the rule that digits end without zeros, and lets a value rounded to nothing be
    // recognised by empty digits.
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
}

QByteArray integerDigits(const Decimal& d)
{
    QByteArray out;
    if (d.digits.isEmpty())
        return out;
    // Fills up with zeros to the exponent: "12" with exp 3 gives "1200". A value below 1 gives an
    // empty text, so the mask decides whether a leading 0 appears.
    for (int i = 0; i <= d.exp; ++i)
        out += i < d.digits.size() ? d.digits[i] : '0';
    return out;
}

// Cuts without rounding, so formatFloat calls roundTo with the same number of places beforehand.
QByteArray fractionDigits(const Decimal& d, int places)
{
    QByteArray out;
    for (int j = 0; j < places; ++j) {
        // Negative for the zeros after the point: 0.05 has idx -1, then 0, and gives "05".
        const int idx = d.exp + 1 + j;
        out += idx >= 0 && idx < d.digits.size() ? d.digits[idx] : '0';
    }
    return out;
}

// Splits a mask into its sections at ';' outside quoted literals.
QStringList sectionsOf(const QString& mask)
{
    // Starts with one empty section, so callers can use the first without a test. Quotes stay in
    // the text, because shapeOf and renderSection have to see them again.
    QStringList out{QString()};
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out << QString();
            continue;
        }
        out.last() += c;
    }
    return out;
}

// What a mask section asks of a number, counted before rendering. "#,##0.00" has 4 integer
// placeholders, minInt 1, minFrac 2, maxFrac 2 and thousands set.
struct SectionShape {
    int intPlaceholders = 0;
    // Counted from the first '0' to the last integer placeholder, so "0##" demands three digits.
    int minInt = 0;
    int minFrac = 0;
    // Also the number of places the value is rounded to.
    int maxFrac = 0;
    bool thousands = false;
};

SectionShape shapeOf(const QString& s)
{
    SectionShape shape;
    int firstZero = -1;
    bool point = false;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u',')
            shape.thousands = true;
        else if (c == u'.')
            point = true;
        else if (c == u'0' || c == u'#') {
            if (point) {
                ++shape.maxFrac;
                // The last '0' sets the minimum, so every place before it is forced too: "0.#0"
                // always shows two decimals.
                if (c == u'0')
                    shape.minFrac = shape.maxFrac;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = shape.intPlaceholders;
                ++shape.intPlaceholders;
            }
        }
    }
    shape.minInt = firstZero < 0 ? 0 : shape.intPlaceholders - firstZero;
    return shape;
}

// Fills one section with the digits of a value already rounded to shape.maxFrac. No sign is
// written here; formatFloat adds it.
QString renderSection(const QString& s, const SectionShape& shape, const Decimal& value)
{
    QByteArray intStr = integerDigits(value);
    while (intStr.size() < shape.minInt)
        intStr.prepend('0');
    QByteArray frac = fractionDigits(value, shape.maxFrac);
    // Drops optional zeros only: 1.5 under "0.0#" keeps "5", and under "0.00" keeps "50".
    while (frac.size() > shape.minFrac && frac.endsWith('0'))
        frac.chop(1);

    QString out;
    const int len = int(intStr.size());
    int next = 0; // next integer digit to write
    // Writes integer digits up to, but not including, upTo; a bound already passed or negative
    // writes nothing. A separator follows a digit when a multiple of three remains: in 1234567
    // after the 1 (6 left) and the 4 (3 left).
    auto writeInt = [&](int upTo) {
        for (; next < upTo; ++next) {
            out += QChar(intStr[next]);
            const int left = len - 1 - next;
            if (shape.thousands && left > 0 && left % 3 == 0)
                out += FormatSettings::thousandSeparator;
        }
    };
    int k = 0, j = 0;
    bool point = false;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            // The bound ties the last placeholder to the last digit. For 1234 under "#0" the first
            // placeholder writes "123" and the second "4"; for 5 under "###0" the first three
            // write nothing.
            if (!point) {
                // Digits beyond the placeholders go at the first one.
                writeInt(len - shape.intPlaceholders + k + 1);
                ++k;
            } else {
                // Placeholders past the trimmed fraction write nothing.
                if (j < frac.size())
                    out += QChar(frac[j]);
                ++j;
            }
        } else if (c == u'.') {
            if (!point) {
                // Writes the digits no placeholder has taken, so 12 under ".00" does not lose its
                // integer part.
                writeInt(len);
                // 5 under "0.##" has no fraction left and so gets no separator.
                if (!frac.isEmpty())
                    out += FormatSettings::decimalSeparator;
                point = true;
            }
        } else if (c != u',') {
            // Other characters are copied. A comma is not, since shapeOf has already read it as
            // the wish for thousands.
            out += c;
        }
    }
    return out;
}

// Entry k is the character of byte 0x80 + k. One table serves both directions, so a change to it
// keeps them in step.
const std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Monday comes first, to match QDate::dayOfWeek() - 1. The names are UTF-8 and must be read with
// fromUtf8.
const char* const shortDays[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};
const char* const longDays[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                "sexta-feira",   "sábado",      "domingo"};
const char* const shortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                   "jul", "ago", "set", "out", "nov", "dez"};
const char* const longMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

} // namespace

// A mask holds up to three used sections: positive, negative and zero. A missing or empty section
// falls back to the first.
QString formatFloat(const QString& mask, double value)
{
    if (mask.isEmpty())
        return floatToStr(value);
    const QStringList sections = sectionsOf(mask);
    const bool negative = value < 0;
    int which = 0;
    // The negative section gets no automatic minus, as it carries its own marks: -1.5 under
    // "0.00;(0.00)" shows in brackets.
    if (negative && sections.size() > 1 && !sections[1].isEmpty())
        which = 1;
    SectionShape shape = shapeOf(sections[which]);
    Decimal d = decimalOf(value);
    // Rounding comes before the test for zero, so -0.001 under "0.00" counts as zero and loses its
    // sign.
    roundTo(d, shape.maxFrac);
    bool sign = negative && which == 0;
    if (d.digits.isEmpty()) {
        sign = false; // no "-0,00"
        if (sections.size() > 2 && !sections[2].isEmpty())
            which = 2;
        else
            which = 0;
        // The section may have changed, so its shape is read again. The zero needs no second
        // rounding.
        shape = shapeOf(sections[which]);
    }
    const QString body = renderSection(sections[which], shape, d);
    return sign ? QStringLiteral("-") + body : body;
}

QString formatDateTime(const QString& mask, const QDateTime& value)
{
    if (!value.isValid())
        return {};
    if (mask.isEmpty())
        return dateTimeToStr(value);
    const QDate d = value.date();
    const QTime t = value.time();
    // Mask letters are matched without regard to case, while literal text is copied from the
    // original mask.
    const QString lower = mask.toLower();
    // Looked up over the whole mask, because the hour is usually written before its marker is
    // reached.
    const bool twelve = lower.contains(u"am/pm") || lower.contains(u"a/p") || lower.contains(u"ampm");
    QString out;
    bool afterHour = false; // an "m" right after the hour is the minute
    const qsizetype n = mask.size();
    qsizetype i = 0;
    // Length of the run of one letter starting at i. It is at least 1 for the current character,
    // so the loop moves on.
    auto run = [&](QChar c) {
        qsizetype r = 0;
        while (i + r < n && lower[i + r] == c)
            ++r;
        return int(r);
    };
    while (i < n) {
        const QChar c = lower[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = mask.indexOf(mask[i], i + 1);
            // An unclosed quote takes the rest of the mask, and i then passes n and ends the loop.
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(mask).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // The markers are tested before the single letters; otherwise their "m" would be read as a
        // month.
        if (lower.mid(i, 5) == u"am/pm") {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        if (lower.mid(i, 3) == u"a/p") {
            out += t.hour() < 12 ? u'a' : u'p';
            i += 3;
            continue;
        }
        if (lower.mid(i, 4) == u"ampm") {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
            continue;
        }
        const int r = run(c);
        if (c == u'd') {
            if (r == 1)
                out += QString::number(d.day());
            else if (r == 2)
                out += two(d.day());
            else if (r == 3)
                out += QString::fromUtf8(shortDays[d.dayOfWeek() - 1]);
            else if (r == 4)
                out += QString::fromUtf8(longDays[d.dayOfWeek() - 1]);
            else if (r == 5)
                out += dateToStr(d);
            else
                out += QString::fromUtf8(longDays[d.dayOfWeek() - 1]) + QStringLiteral(", ") + QString::number(d.day())
                       + QStringLiteral(" de ") + QString::fromUtf8(longMonths[d.month() - 1])
                       + QStringLiteral(" de ") + QString::number(d.year());
            afterHour = false;
        } else if (c == u'm') {
            // "hh:mm" gives minutes and "dd/mm" the month. Three or more letters are a month name
            // even after an hour.
            if (afterHour && r <= 2) {
                out += r == 1 ? QString::number(t.minute()) : two(t.minute());
            } else if (r == 1) {
                out += QString::number(d.month());
            } else if (r == 2) {
                out += two(d.month());
            } else if (r == 3) {
                out += QString::fromUtf8(shortMonths[d.month() - 1]);
            } else {
                out += QString::fromUtf8(longMonths[d.month() - 1]);
            }
            afterHour = false;
        } else if (c == u'y') {
            out += r <= 2 ? two(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
            afterHour = false;
        } else if (c == u'h') {
            int h = t.hour();
            if (twelve)
                h = h % 12 == 0 ? 12 : h % 12;
            out += r == 1 ? QString::number(h) : two(h);
            afterHour = true;
        } else if (c == u'n') {
            out += r == 1 ? QString::number(t.minute()) : two(t.minute());
            afterHour = false;
        } else if (c == u's') {
            out += r == 1 ? QString::number(t.second()) : two(t.second());
            afterHour = false;
        } else if (c == u'z') {
            out += r >= 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QChar(u'0')) : QString::number(t.msec());
        } else if (c == u't') {
            out += r == 1 ? two(t.hour()) + u':' + two(t.minute())
                          : two(t.hour()) + u':' + two(t.minute()) + u':' + two(t.second());
        } else if (c == u'c') {
            out += dateTimeToStr(value);
        } else {
            out += QStringView(mask).mid(i, r);
            // A colon or a space keeps the link between hour and minute; any other character
            // copied here breaks it.
            afterHour = afterHour && (c == u':' || c == u' ');
        }
        i += r;
    }
    return out;
}

QString floatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const Decimal d = decimalOf(value);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out = value < 0 ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(d.digits);
    // Outside this range the number is written with an exponent: 1e15 gives "1E15", while 0.00001
    // (exp -5) is still written out.
    if (d.exp < -5 || d.exp >= 15) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += FormatSettings::decimalSeparator + digits.mid(1);
        return out + u'E' + QString::number(d.exp);
    }
    if (d.exp >= 0) {
        out += QString::fromLatin1(integerDigits(d));
        // 1200 has only two stored digits for four integer places and so has no fraction.
        if (digits.size() > d.exp + 1)
            out += FormatSettings::decimalSeparator + digits.mid(d.exp + 1);
    } else {
        // For 0.05, exp -2 asks for one zero between the separator and the "5".
        out += u'0' + QString(FormatSettings::decimalSeparator) + QString(-d.exp - 1, u'0') + digits;
    }
    return out;
}

double strToFloat(const QString& text, bool* ok)
{
    // Thousands only in whole groups: "1.5" is no number here, "1.234" is 1234.
    static const QRegularExpression re(
        QStringLiteral(R"(^([+-]?)(\d{1,3}(?:\.\d{3})+|\d*)(?:,(\d*))?(?:[eE]([+-]?\d+))?$)"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    // The pattern also matches with no digits at all, so at least one is required on either side
    // of the comma: ",5" is 0.5 and "5," is 5, but "," fails.
    bool good = m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(3) > 0);
    double v = 0;
    if (good) {
        // Rebuilt with a point and no grouping, because std::from_chars reads that notation
        // whatever the locale.
        QByteArray c = m.captured(1).toLatin1() + m.captured(2).remove(u'.').toLatin1();
        // Gives ",5" and "-,5" the integer digit they lack, making "0.5" and "-0.5".
        if (c.isEmpty() || c == "-" || c == "+")
            c += '0';
        if (m.capturedLength(3) > 0)
            c += '.' + m.captured(3).toLatin1();
        if (m.capturedLength(4) > 0)
            c += 'e' + m.captured(4).toLatin1();
        // std::from_chars does not accept a leading plus sign.
        const char* begin = c.constData() + (c.startsWith('+') ? 1 : 0);
        const auto r = std::from_chars(begin, c.constData() + c.size(), v);
        // Fails for numbers beyond the range of double, such as "1e999".
        good = r.ec == std::errc() && r.ptr == c.constData() + c.size();
    }
    if (ok)
        *ok = good;
    return good ? v : 0;
}

QDateTime strToDateTime(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2) {
        // Two-digit years fall within the 50 years around today.
        const int base = QDate::currentDate().year() - 50;
        // Puts the year in the century of base and moves it on by 100 if it falls before base.
        // Were the current year 2030, base would be 1980: 85 gives 1985, and 79 gives 2079.
        year += base / 100 * 100;
        if (year < base)
            year += 100;
    }
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    // Without seconds the sixth capture is empty and reads as 0; without a time the result is
    // midnight.
    const QTime t = m.capturedLength(4) ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                                        : QTime(0, 0);
    // The pattern checks only the digit counts; this refuses 31/02 or 25:00.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

QString dateToStr(const QDate& d) { return d.isValid() ? d.toString(u"dd/MM/yyyy") : QString(); }

QString dateTimeToStr(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    // Midnight is shown as a bare date, which strToDateTime reads back as midnight.
    if (t == QTime(0, 0))
        return dateToStr(dt.date());
    return dateToStr(dt.date()) + u' ' + t.toString(u"hh:mm:ss");
}

// The common text form of a value, used by fields for text columns and default display. Null gives
// an empty text, and bytes are read as Windows-1252.
QString variantToText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return floatToStr(v.toDouble());
    case QMetaType::QDate:
        return dateToStr(v.toDate());
    case QMetaType::QDateTime:
        return dateTimeToStr(v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return fromWindows1252(v.toByteArray());
    default:
        return v.toString();
    }
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    // One byte for each UTF-16 unit is the upper limit; a surrogate pair yields one byte for two
    // units, so the array may need shortening.
    out.truncate(toWindows1252(text, out.data()));
    return out;
}

// The caller supplies room for at least text.size() bytes; the return value is the number written,
// and no terminator is added.
qsizetype toWindows1252(QStringView text, char* out)
{
    // Over the UTF-16 units: a character beyond the first plane (a surrogate
    // pair) and a lone surrogate are one '?' each, as any character the code
    // page lacks.
    char* d = out;
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Files and texts are mostly plain ASCII: sixteen or eight units at a time where they are.
#ifdef __SSE2__
        while (i + 16 <= n) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
            // The mask keeps the bits that any unit of 0x80 or above must have, so a zero result
            // for all lanes means pure ASCII.
            const __m128i alto = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(alto, _mm_setzero_si128())) != 0xFFFF)
                break;
            // Narrows sixteen units to sixteen bytes; values below 0x80 are not altered by the
            // saturation.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(a, b));
            d += 16;
            i += 16;
        }
#endif
        while (i + 8 <= n) {
            quint64 a, b;
            // Copied with memcpy because the text need not be aligned for a 64-bit read.
            std::memcpy(&a, s + i, 8);
            std::memcpy(&b, s + i + 4, 8);
            if ((a | b) & 0xFF80FF80FF80FF80ULL)
                break;
            for (int k = 0; k < 8; ++k)
                d[k] = char(s[i + k]);
            d += 8;
            i += 8;
        }
        // The blocks above may have consumed the text exactly to its end, and s[n] must not be
        // read.
        if (i == n)
            break;
        const char16_t u = s[i];
        // In these two ranges the byte equals the code point. The units between them go on to the
        // table.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = char(u);
            continue;
        }
        char byte = '?';
        // Steps over the low half, so the pair leaves a single '?'.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        else if (!QChar::isSurrogate(u))
            for (int k = 0; k < 32; ++k)
                if (cp1252High[k] == u) {
                    // U+20AC is entry 0 and becomes byte 0x80.
                    byte = char(0x80 + k);
                    break;
                }
        *d++ = byte;
    }
    return d - out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Each byte gives exactly one character, so this direction cannot fail.
        out += b >= 0x80 && b < 0xA0 ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

} // namespace korva::db
