#pragma once

#include <QByteArray>
#include <QString>

namespace korva::print {

// Code page 850, the printer's PC 850 character table.
class Pc850 {
public:
    // A character the table does not hold becomes "?".
    static QByteArray encode(const QString& text);
    static QString decode(const QByteArray& bytes);
};

} // namespace korva::print
