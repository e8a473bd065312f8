#pragma once

#include <QString>

namespace korva::patrimonio_item {

// The next free asset code: the highest of all companies plus 1.
inline QString SqlProximoCodigoBem()
{
    return QStringLiteral("SELECT /*PRG #1757*/ COALESCE(MAX(CODIGO_BEM) + 1, 1) PROXIMO FROM KORVA_FIS.BEM");
}

// Assets of the item's company with the code typed, not made from the item.
inline QString SqlCodigoBemExistente()
{
    return QStringLiteral("SELECT /*PRG #1757*/ COUNT(*) FROM KORVA_FIS.BEM"
                          " WHERE CODIGO_BEM = :CODIGO_BEM"
                          "   AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA"
                          "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

} // namespace korva::patrimonio_item
