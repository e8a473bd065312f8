#pragma once

#include "db/Session.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

namespace korva::test {

// The module's default session on a connection whose password comes from a
// password file, as the host's does, so that the module's own connections
// (the integration log's, the checkout's) find it too. Ends the default
// session when it goes.
class SessaoArquivoSenha {
public:
    explicit SessaoArquivoSenha(const QString& banco);
    ~SessaoArquivoSenha();
    SessaoArquivoSenha(const SessaoArquivoSenha&) = delete;
    SessaoArquivoSenha& operator=(const SessaoArquivoSenha&) = delete;

    db::Session& sessao() { return m_sessao; }

private:
    QTemporaryDir m_dir;
    ConnPtr m_conn;
    db::Session m_sessao;
};

} // namespace korva::test
