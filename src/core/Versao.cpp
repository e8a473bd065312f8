#include "core/Versao.h"

namespace korva {

QString VersaoSistema() { return QStringLiteral(KORVA_VERSAO); }

} // namespace korva
