#pragma once

#include <QString>
#include <QStringList>

namespace korva::titulo_receber {

// The columns of KORVA_FIN.TITULO_RECEBER the record carries (the species
// code comes from the species table instead).
const QStringList& ColunasTitulo();

// Q_Titulo_Receber as designed: the record with its joins, computed columns,
// the optional blocks and the search parameters.
QString SqlTituloReceber();
// Upd_Titulo_Receber.
QStringList InsertTituloReceber();
QStringList ModifyTituloReceber();
QStringList DeleteTituloReceber();

// The list's company filter.
QString SqlEmpresa();

} // namespace korva::titulo_receber
