#pragma once

#include <QVariant>

namespace korva {

// The nosso-número range check of a bank account: true when the range is
// exhausted; warns in TF_MensagemNossoNumero when it has ended or, for an
// account that asks for it, is ending. False also when nothing is found and
// when anything fails. It reads nothing of any screen.
bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente);

} // namespace korva
