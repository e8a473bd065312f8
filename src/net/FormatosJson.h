#pragma once

#include <QDateTime>
#include <QString>

namespace korva::net {

// Texts of numbers and dates as the outside services receive them, the
// same whatever the process's or Qt's locale says.

// A number as the Brazilian regional format writes it: decimal comma, no
// thousands separator, the shortest text of 15 significant digits (12,5).
QString numeroRegional(double valor);
// Every comma of the text as a point: the fields sent "(, → .)" (12,5 → 12.5).
QString virgulaParaPonto(QString texto);
// "yyyy-mm-dd hh:nn:ss"; empty for a null date.
QString dataHoraJson(const QDateTime& momento);
// The local date and time as they are, marked Z though not converted to UTC,
// with milliseconds: "2024-02-23T08:05:09.000Z".
QString dataHoraLocalZ(const QDateTime& momento);
// ISO 8601 with milliseconds and the moment's offset from UTC ("-03:00"),
// or "Z" when the offset is zero.
QString dataHoraComFuso(const QDateTime& momento);

} // namespace korva::net
