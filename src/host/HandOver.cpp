/*
 * Hands a language and a company to the database over the caller's connection, first as two rows
 * of the session table, then through a set_empresa call.
 */
#include "host/HandOver.h"

#include "host/PgConnection.h"

namespace korva::host {

void HandOver::write(const PgConnection& connection, int language, int company)
{
    connection.exec(QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) "
                                   "VALUES ('*BDE*LANGUAGE', $1, 1), ('*BDE*DEFAULT COMPANY', $2, 2)"),
                    {QString::number(language), QString::number(company)});
    connection.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa($1)"), {QString::number(company)});
}

} // namespace korva::host
