#pragma once

#include <QList>

namespace korva {

namespace db {
class Session;
}

// Before a settlement writes anything: locks its titles (key order, no wait)
// inside the caller's open transaction and re-reads what is open of them. A
// title another session is settling, one settled meanwhile, or one whose open
// value is no longer the one its work rows were listed with, is refused with
// the system's message and a silent abort; under a savepoint, so the
// caller's transaction stays usable.
void TravaTitulosLiquidacao(db::Session& Sessao, QList<double> Titulos);

} // namespace korva
