/*
 * Holds the constructor and destructor where TRDprint is complete, as its unique_ptr members
 * require, with the session fallback and text padding.
 */
#include "core/RepasseImpressao.h"

#include "db/Session.h"
#include "print/TRDprint.h"

namespace korva {

TRepasseImpressao::TRepasseImpressao() = default;

TRepasseImpressao::~TRepasseImpressao() = default;

db::Session& TRepasseImpressao::sessao() const { return Sessao ? *Sessao : *db::Session::defaultSession(); }

QString TRepasseImpressao::RetRec(const QString& Rec, int quant)
{
    // "12" in 5 characters gets three leading spaces.
    const int falta = quant - Rec.size();
    return falta > 0 ? QString(falta, u' ') + Rec : Rec;
}

} // namespace korva
