/*
 * Turns text to one letter case by rewriting it inside the validator, which accepts every input,
 * so nothing typed is refused.
 */
#include "ui/CharCase.h"

#include <QLineEdit>

namespace korva::ui {

CharCaseValidator::CharCaseValidator(CharCase charCase, QObject* parent) : QValidator(parent), m_case(charCase) {}

QValidator::State CharCaseValidator::validate(QString& input, int&) const
{
    input = apply(m_case, input);
    return Acceptable;
}

QString CharCaseValidator::apply(CharCase charCase, const QString& text)
{
    switch (charCase) {
    case CharCase::Upper:
        return text.toUpper();
    case CharCase::Lower:
        return text.toLower();
    case CharCase::Normal:
        break;
    }
    return text;
}

void CharCaseValidator::install(QLineEdit* edit, CharCase charCase)
{
    // Only a validator of this class is deleted; one of another kind is just detached or replaced.
    if (auto* old = qobject_cast<const CharCaseValidator*>(edit->validator())) {
        edit->setValidator(nullptr);
        delete old;
    }
    if (charCase != CharCase::Normal)
        edit->setValidator(new CharCaseValidator(charCase, edit));
    else
        edit->setValidator(nullptr);
    // Text already in the edit is converted too: "abc" becomes "ABC" under Upper.
    edit->setText(CharCaseValidator::apply(charCase, edit->text()));
}

} // namespace korva::ui
