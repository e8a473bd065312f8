#pragma once

#include "db/Session.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace korva::fretes_ctrc {

// Q_Fretes: a company's bills of the ticked states over a period, as an inline
// view whose derived columns a caller may filter (the outer WHERE).
QString SqlFretes();
// "Editar CTRC": the load list's bills (bound SEQUENCIAL_ROMANEIO), the
// first giving the list's company and period, and the filter appended to
// SqlFretes.
QString SqlFretesDoRomaneio();
QString FiltroRomaneio();
// upd_Fretes.
QStringList InsertFretes();
QStringList ModifyFretes();
QStringList DeleteFretes();

// Q_Empresa and Q_Parametros of the list.
QString SqlEmpresa();
QString SqlParametros();
// The title conditions of the focused bill (bound ID_FRETE_CTRC).
QString SqlVerificaColigada();
QString SqlTerceiros();

// Q_FreteCTRCNota of the detail and its update statements.
QString SqlFreteCTRCNota();
QStringList InsertFreteCTRCNota();
QStringList ModifyFreteCTRCNota();
QStringList DeleteFreteCTRCNota();

// A statement of the freight screens on the default session, its values
// bound by name: texts as strings, the rest as numbers.
db::Result consulta(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores);

} // namespace korva::fretes_ctrc
