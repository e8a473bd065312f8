#pragma once

#include <QString>
#include <stdexcept>

namespace korva {

// A failure of the system's own rules, carrying the text to show.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString Message() const { return m_mensagem; }

private:
    QString m_mensagem;
};

} // namespace korva
