/*
 * Keeps a bank code in one normal form and works out its check digit and name from it at each
 * call, so no derived value is stored.
 */
#include "banking/engine/TgbBanco.h"

#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCobranca.h"

namespace korva {

void TgbBanco::SetCodigo(const QString& Value)
{
    const QString codigo = FormatarTexto(Value, 3, false, u'0');
    m_Codigo = codigo == u"000" ? QString() : codigo;
}

QString TgbBanco::Digito() const
{
    return m_Codigo.isEmpty() ? QString() : CalcularModulo11Peso(m_Codigo, 9, false);
}

QString TgbBanco::Nome() const
{
    return ResolverNomeBanco(m_Codigo);
}

void TgbBanco::Assign(const TgbBanco& ABanco)
{
    SetCodigo(ABanco.m_Codigo);
}

} // namespace korva
