#pragma once

#include <QString>
#include <QStringList>

namespace korva::net {

// The forms a secret takes in a request or in a peer's echo of it: as it is,
// percent-encoded (either case of hex, '+' or "%20" for a blank), escaped
// inside a JSON string (with and without \u escapes), and base64 (standard
// and URL alphabets, with and without padding).
QStringList secretForms(const QString& secret);
// The text with every form of every secret replaced by mask, longest first,
// so a short secret inside a longer form never leaves half of it.
QString maskSecrets(QString text, const QStringList& secrets, const QString& mask);

} // namespace korva::net
