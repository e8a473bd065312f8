#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace korva {

namespace db {
class Query;
}

// The overdue check of a customer whose order goes on a load list, as the
// invoicing screen and the order list ask it, each with its own query.
struct ConsultaInadimplencia {
    // Binds :CODIGO_EMPRESA and :CODIGO_CLIENTE; the oldest due date first.
    QString sql;
    // The due date column of a row.
    QString campoVencimento;
    // "code - name" of the customer of the first row, as the question shows it.
    std::function<QString(db::Query& vencidos)> cliente;
};

// Who answered for an order put on a load list, and when (the server's time).
struct InclusaoRomaneio {
    QString usuario;
    QDateTime data;
};

// True when the order may go on the load list: no overdue row (the
// connected user answers), or Yes to the question and a second login with
// the right to include such a customer (that user answers), whose refusal
// is said. inclusao changes only on True; an error of the login dialog ends
// the action silently.
bool ValidaClienteInadimplente(const ConsultaInadimplencia& consulta, double CodigoEmpresa, double CodigoCliente,
                               InclusaoRomaneio& inclusao);

} // namespace korva
