#pragma once

#include "support/TestDatabase.h"

#include <QString>

namespace korva::test {

// The order rights' fixtures: a plain user's staff record.
class DireitosPedidoBase : public DbTest {
protected:
    // The user's staff record holding only the one right given (none: no right at all).
    static void soComDireitoPedido(const QString& usuario, const char* direito)
    {
        using namespace Qt::Literals::StringLiterals;
        ownerExec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(usuario));
        ownerExec(direito ? u"INSERT INTO korva_rh.funcionario (username, %1) VALUES ('%2', 1)"_s.arg(
                                QLatin1String(direito), usuario)
                          : u"INSERT INTO korva_rh.funcionario (username) VALUES ('%1')"_s.arg(usuario));
    }
};

} // namespace korva::test
