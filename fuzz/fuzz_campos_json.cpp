// A peer's JSON reply over any bytes: members read as the checkout and the
// trip monitors read them; never a crash, an empty text for anything unreadable.
#include "net/CamposJson.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString json = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    korva::net::getCamposJsonString(json, QStringLiteral("orderNumber"));
    korva::net::getCamposJsonString(json, QStringLiteral("codigo"));
    korva::net::getCamposJsonString(json, QString());
    return 0;
}
