#pragma once

#include <QString>
#include <stdexcept>

namespace korva::print {

// A job that cannot reach its printer; the text is shown to the user.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace korva::print
