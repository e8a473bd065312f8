/*
 * Helps tests that need two processes at once: one function starts this same executable on chosen
 * tests, the other polls the server until enough sessions are blocked on a table lock.
 */
#include "support/SegundoProcesso.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korva::test {

pid_t iniciaSegundoProcesso(const std::string& filtro, const std::string& variavel, const std::string& valor,
                            const posix_spawn_file_actions_t* acoes)
{
    // The path comes from the application object, so one must exist in the calling process.
    const std::string programa = QCoreApplication::applicationFilePath().toStdString();
    std::vector<std::string> argumentos = {programa, "--gtest_filter=" + filtro};
    std::vector<std::string> ambiente;
    // The parent's sharding or filter settings would otherwise choose its tests.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GTEST_", 6) != 0)
            ambiente.emplace_back(*e);
    ambiente.push_back(variavel + "=" + valor);
    // Pointers are taken only once both string vectors are complete, since a later push_back could
    // move the strings. Both lists end in a null pointer, as posix_spawn requires.
    std::vector<char*> argv, envp;
    for (std::string& a : argumentos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : ambiente)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t filho = 0;
    if (posix_spawn(&filho, programa.c_str(), acoes, nullptr, argv.data(), envp.data()) != 0)
        return 0;
    return filho;
}

bool esperaTravas(PGconn* c, int count)
{
    // 6000 turns with 10 ms pauses give at least 60 seconds. A failed query yields -1 and is
    // simply tried again.
    for (int i = 0; i < 6000; ++i) {
        PGresult* r = PQexec(c, "SELECT count(*) FROM pg_locks l JOIN pg_class t ON t.oid = l.relation "
                                "WHERE t.relname = 'nota_saida_sequencia' AND NOT l.granted");
        const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        if (n >= count)
            return true;
        usleep(10000);
    }
    return false;
}

} // namespace korva::test
