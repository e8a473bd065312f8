#pragma once

#include <QByteArray>
#include <QString>

namespace korva::xml_import {

// The layout version of a received document, for the import dialog, the
// inbound list's imports and the Multi CT-e screen alike. Kind "NFE": the
// text holding versao="2.00" gives "2.00" whatever else it holds; otherwise
// versao="4.00" gives "4.00" and versao="3.10" gives "3.10" (exactly so
// quoted). Any other kind: the versao attribute of cteProc. A text that is
// not an authorised document of the kind gives erro and no version.
struct VersaoLida {
    QString versao;
    QString erro;
};

VersaoLida VersaoXml(const QByteArray& xml, const QString& especie);

} // namespace korva::xml_import
