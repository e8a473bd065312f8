#pragma once

#include <libpq-fe.h>
#include <spawn.h>
#include <string>
#include <sys/types.h>

namespace korva::test {

// Runs this test program again with only the tests matching filtro, the
// environment without GTEST_ settings plus variavel=valor, and the file actions
// given (may be null). Answers the child's pid, or 0 when it could not start.
pid_t iniciaSegundoProcesso(const std::string& filtro, const std::string& variavel, const std::string& valor,
                            const posix_spawn_file_actions_t* acoes = nullptr);

// Waits, without a fixed pause, until count sessions wait for the invoice
// sequence table's lock; false after a generous deadline.
bool esperaTravas(PGconn* c, int count);

} // namespace korva::test
