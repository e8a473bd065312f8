/*
 * Writes an amount in words in three layers. upToThousand() words a group of up to three digits,
 * words() splits a whole number into such groups and adds their scale, and Text() separates the
 * whole part from the cents and adds the currency words. Zero is handled in Text() alone, as the
 * lower layers give an empty string for it.
 */
#include "print/TExtenso.h"

#include "db/Format.h"

#include <QStringList>
#include <cmath>

namespace korva {

namespace {

// Indexed by the number itself; the empty entries keep the positions right.
const char* const units[] = {"",     "um",       "dois",      "três",     "quatro",  "cinco",   "seis",
                             "sete", "oito",     "nove",      "dez",      "onze",    "doze",    "treze",
                             "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const tens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const hundreds[] = {"",           "cento",      "duzentos",  "trezentos", "quatrocentos",
                                "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
QString upToThousand(int n)
{
    // Exactly 100 has its own word; 101 to 199 use "cento", as in 123, "cento e vinte e três".
    if (n == 100)
        return QStringLiteral("cem");
    QStringList parts;
    if (n >= 100)
        parts << QString::fromUtf8(hundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 20) {
        parts << QString::fromUtf8(tens[rest / 10]);
        if (rest % 10)
            parts << QString::fromUtf8(units[rest % 10]);
    } else if (rest > 0) {
        parts << QString::fromUtf8(units[rest]);
    }
    return parts.join(QStringLiteral(" e "));
}

// Groups of three digits, highest first: "um milhão", "dois mil", ...; the
// last group joins with "e" when it is below 100 or whole hundreds
// ("mil e um", "mil e duzentos", "mil duzentos e trinta").
QString words(long long n)
{
    struct Scale {
        long long size;
        const char* one;
        const char* many;
    };
    // A null word marks the units, which carry no scale name.
    static const Scale scales[] = {{1000000000000LL, "um trilhão", "trilhões"},
                                   {1000000000LL, "um bilhão", "bilhões"},
                                   {1000000LL, "um milhão", "milhões"},
                                   {1000LL, "mil", "mil"},
                                   {1LL, nullptr, nullptr}};
    QList<QPair<int, QString>> groups;
    for (const Scale& s : scales) {
        // For 1234567 the groups are 1, 234 and 567.
        const int g = int(n / s.size % 1000);
        // Empty groups are left out, so the last one in the list is the last that is not zero:
        // 1200000 ends with "duzentos mil" and reads "um milhão e duzentos mil".
        if (g == 0)
            continue;
        QString text;
        if (!s.one)
            text = upToThousand(g);
        else if (g == 1)
            text = QString::fromUtf8(s.one);
        else
            text = upToThousand(g) + u' ' + QString::fromUtf8(s.many);
        groups.append({g, text});
    }
    QString out;
    for (int i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            const int g = groups.at(i).first;
            const bool last = i == groups.size() - 1;
            out += last && (g < 100 || g % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        out += groups.at(i).second;
    }
    return out;
}

} // namespace

QString TExtenso::Text() const
{
    // Cents as the database would round them, from the amount's decimal text.
    const QString fixed = db::formatFloat(QStringLiteral("0.00"), std::fabs(Value));
    const qsizetype comma = fixed.indexOf(u',');
    const long long reais = fixed.left(comma).toLongLong();
    const int centavos = fixed.mid(comma + 1).toInt();

    // A blank currency word leaves the number alone, without a dangling blank.
    auto com = [](QString numero, const QString& palavra) {
        return palavra.isEmpty() ? numero : numero + u' ' + palavra;
    };
    // Tested after rounding, so 0.004 also reads as zero.
    if (reais == 0 && centavos == 0)
        return com(QStringLiteral("zero"), MoedaPlural);
    QString out;
    if (reais > 0) {
        if (reais == 1)
            out = com(words(reais), MoedaSingular);
        else if (reais % 1000000 == 0 && !MoedaPlural.isEmpty())
            out = words(reais) + QStringLiteral(" de ") + MoedaPlural; // "um milhão de reais"
        else
            out = com(words(reais), MoedaPlural);
    }
    if (centavos > 0) {
        // An amount below one has no whole part to join: 0.50 is just "cinquenta centavos".
        if (!out.isEmpty())
            out += QStringLiteral(" e ");
        out += com(upToThousand(centavos), centavos == 1 ? CentavoSingular : CentavoPlural);
    }
    return out;
}

} // namespace korva
