#pragma once

#include <QString>

namespace korva {

// The last import error of a Multi CT-e order, written at once in a
// statement of its own (it outlives the import's rollback); an empty text
// empties it. Complementary CT-e keep theirs in their own table.
void GravaLogErroReduvIZO(double ProtocoloIntegracao, const QString& Mensagem, bool Complementar = false);

} // namespace korva
