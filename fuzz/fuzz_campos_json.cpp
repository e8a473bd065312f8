// A checkout reply over any bytes: a member read as the order screens read
// "orderNumber"; never a crash, an empty text for anything unreadable.
#include "integrations/clientes/CamposJson.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString json = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    korva::CamposJsonString(json, QStringLiteral("orderNumber"));
    korva::CamposJsonString(json, QString());
    return 0;
}
