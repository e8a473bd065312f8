#pragma once

#include <QMap>
#include <QString>

namespace korva {

// The installation setting safetrace/ligacoes: "LINK=server" entries (one a
// line, or a list), each unit's database link name and the local foreign
// server (and schema) that stands for it. Names are [A-Za-z0-9_]; links
// compare in capitals, servers in lower case. A malformed entry raises an
// error naming the setting and the entry.
QMap<QString, QString> LigacoesSafeTrace(const QString& texto);
// The setting as the installation has it.
QMap<QString, QString> LigacoesSafeTraceConfiguradas();

} // namespace korva
