#pragma once

#include "entry/Faturamento.h"
#include "support/TestDatabase.h"

#include <QString>

namespace korva::test {

// A test in the host's place: its own connection as the ordinary test role,
// not attached by anyone before ZAVede; the module is released after each test.
class ModuloTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_host = database().connect();
    }

    void TearDown() override
    {
        LibExit();
        DbTest::TearDown();
        m_host.reset();
    }

    PGconn* host() { return m_host.get(); }

    // Runs SQL on the host's connection; the first column of the first row.
    QString naConexao(PGconn* c, const QString& sql)
    {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
        QString valor;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
            valor = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        if (!ok)
            ADD_FAILURE() << erro.toStdString() << " in " << sql.toStdString();
        return valor;
    }
    QString naConexao(const QString& sql) { return naConexao(host(), sql); }

    // A hand-over row as the host writes it.
    void entrega(PGconn* c, const QString& nome, const QString& valor, int ordem)
    {
        naConexao(c, QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('%1', '%2', %3)")
                         .arg(nome, valor)
                         .arg(ordem));
    }

private:
    ConnPtr m_host;
};

} // namespace korva::test
