/*
 * Translates an edit mask into QLineEdit's mask language and later turns the edited text into the
 * value to store. The literals gathered by parse() are what stored() removes.
 */
#include "ui/EditMask.h"

#include <QStringList>

namespace korva::ui {

EditMask EditMask::parse(const QString& mask)
{
    EditMask m;
    // The fields are split at the last two ";" so that an escaped ";" stays in the mask.
    QString corpo = mask;
    QString blank = QStringLiteral("_");
    const QStringList partes = mask.split(u';');
    if (partes.size() >= 3 && !mask.endsWith(QLatin1String("\\;"))) {
        blank = partes.last().left(1);
        m.saveLiterals = partes[partes.size() - 2] != QLatin1String("0");
        // Rejoining restores separators inside the mask: "0\;0;1;_" splits into four parts, and
        // the first two become "0\;0" again.
        corpo = partes.mid(0, partes.size() - 2).join(u';');
    } else if (partes.size() == 2) {
        m.saveLiterals = partes[1] != QLatin1String("0");
        corpo = partes[0];
    }
    if (blank.isEmpty())
        blank = QStringLiteral(" ");

    // Characters the line editor reads as mask characters are escaped as literals.
    static const QString kEspeciais = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString qt;
    for (int i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        switch (c.unicode()) {
        // The two notations swap these digits: Qt requires a digit for 9 and leaves it optional
        // for 0.
        case '0': qt += u'9'; break;
        case '9': qt += u'0'; break;
        case 'L': qt += u'A'; break;
        case 'l': qt += u'a'; break;
        case 'A': qt += u'N'; break;
        case 'a': qt += u'n'; break;
        case 'C': qt += u'X'; break;
        case 'c': qt += u'x'; break;
        case '#': qt += u'#'; break;
        case '>': qt += u'>'; break;
        case '<': qt += u'<'; break;
        case '\\':
            // A backslash ending the mask has nothing to escape and is dropped.
            if (i + 1 < corpo.size()) {
                const QChar lit = corpo[++i];
                m.literals += lit;
                if (kEspeciais.contains(lit))
                    qt += u'\\';
                qt += lit;
            }
            break;
        default:
            m.literals += c;
            if (kEspeciais.contains(c))
                qt += u'\\';
            qt += c;
        }
    }
    m.inputMask = qt + u';' + blank;
    return m;
}

QString EditMask::stored(const QString& editorText) const
{
    QString sem;
    QString restantes = literals;
    for (const QChar c : editorText) {
        // Only the next pending literal is removed, in mask order. With "00/00/0000;0;_" the
        // literals are "//", and "12/05/2024" is stored as "12052024".
        const int k = restantes.indexOf(c);
        if (k == 0) {
            restantes.remove(0, 1);
            continue;
        }
        sem += c;
    }
    // Tested even when literals are saved, so an unfilled "/  /" is stored as empty.
    if (sem.trimmed().isEmpty())
        return {};
    return saveLiterals ? editorText : sem;
}

} // namespace korva::ui
