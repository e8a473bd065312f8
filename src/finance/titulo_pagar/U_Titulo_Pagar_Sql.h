#pragma once

#include <QString>
#include <QStringList>

namespace korva::titulo_pagar {

// The columns of KORVA_FIN.TITULO_PAGAR the record carries, in the order of
// the select list.
const QStringList& ColunasTitulo();

// Q_TituloPagar as designed: the record with its joins, derived columns,
// the twenty optional blocks and the search parameters.
QString SqlTituloPagar();
// UpdateSQL1.
QStringList InsertTituloPagar();
QStringList ModifyTituloPagar();
QStringList DeleteTituloPagar();

// Q_Empresa of the list and Q_BloqueiaAlteracaoTitulo.
QString SqlEmpresa();
QString SqlBloqueiaAlteracaoTitulo();

} // namespace korva::titulo_pagar
