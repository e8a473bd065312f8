#pragma once

#include <QValidator>

class QLineEdit;

namespace korva::ui {

// The original's CharCase of edits: typed text turns to capitals or small letters.
enum class CharCase { Normal, Upper, Lower };

// Validator that changes the case of what is typed into a line edit.
class CharCaseValidator : public QValidator {
    Q_OBJECT
public:
    explicit CharCaseValidator(CharCase charCase, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    static QString apply(CharCase charCase, const QString& text);
    // Installs (or, for Normal, removes) the validator on edit.
    static void install(QLineEdit* edit, CharCase charCase);

private:
    CharCase m_case;
};

} // namespace korva::ui
