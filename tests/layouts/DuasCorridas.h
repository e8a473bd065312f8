#pragma once

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Session.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/SegundoProcesso.h"
#include "support/TestDatabase.h"

#include <QObject>
#include <QScopeGuard>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <thread>

namespace korva::test {

// The host's call of exportacao on the documents of chaves: an owner and its
// text printer.
inline void ChamaNoDono(const QString& exportacao, std::initializer_list<double> chaves)
{
    LimpaClausulaIn(0);
    for (double c : chaves)
        InsereClausulaIn(0, c);
    QObject dono;
    TRDprint rd;
    TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
}

// This process runs imprime while a second one, this program run again with
// the tests of filtro (the database's name in variavel), prints others of the
// same company; a third connection holds the numbering lock until both wait
// for it. Each step that goes wrong is reported here; true when both waited
// at once and the child's checks passed.
inline bool DuasCorridas(const TestDatabase& banco, const char* filtro, const char* variavel,
                         const std::function<void()>& imprime)
{
    auto trava = banco.connect2();
    auto observa = banco.connect2();
    PGresult* r = PQexec(trava.get(), "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE");
    const bool travada = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!travada) {
        ADD_FAILURE() << PQerrorMessage(trava.get());
        return false;
    }
    const pid_t filho = iniciaSegundoProcesso(filtro, variavel, banco.name().toStdString());
    if (filho == 0) {
        ADD_FAILURE() << "the second process did not start";
        return false;
    }
    bool ambas = false;
    int estado = -1;
    {
        const auto espera = qScopeGuard([&] {
            if (PQtransactionStatus(trava.get()) != PQTRANS_IDLE)
                PQclear(PQexec(trava.get(), "ROLLBACK"));
            waitpid(filho, &estado, 0);
        });
        if (!esperaTravas(observa.get(), 1)) {
            ADD_FAILURE() << "the second process never waited for the numbering";
            return false;
        }
        std::thread solta([&] {
            ambas = esperaTravas(observa.get(), 2);
            PQclear(PQexec(trava.get(), "ROLLBACK"));
        });
        const auto junta = qScopeGuard([&] { solta.join(); });
        imprime();
    }
    const bool passou = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    EXPECT_TRUE(passou) << "the second process's checks failed";
    EXPECT_TRUE(ambas) << "both processes waited for the numbering at once";
    return ambas && passou;
}

// The second process of DuasCorridas, on the database variavel names:
// company 1's session, jobs to its own sink; false when the variable is not
// set (the test is not the child).
inline bool SegundaCorrida(const char* variavel, const std::function<void(print::RecordingSink&)>& imprime)
{
    const QString banco = qEnvironmentVariable(variavel);
    if (banco.isEmpty())
        return false;
    ConnPtr conn = connectAs(banco, testUser(), testPassword());
    db::Session sessao;
    sessao.attach(conn.get());
    db::Session::setDefaultSession(&sessao);
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    const auto fim = qScopeGuard([&] {
        print::JobSink::setInstance(nullptr);
        db::Session::setDefaultSession(nullptr);
        sessao.detach();
    });
    sessao.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
    imprime(sink);
    return true;
}

} // namespace korva::test
