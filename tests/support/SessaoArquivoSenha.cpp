/*
 * Connects through a password file in a temporary folder and makes a session on that connection
 * the default. The destructor withdraws the default before detaching the session.
 */
#include "support/SessaoArquivoSenha.h"

#include <stdexcept>

namespace korva::test {

SessaoArquivoSenha::SessaoArquivoSenha(const QString& banco)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make the password file's folder");
    m_conn = connectWithPassFile(banco, m_dir.path());
    m_sessao.attach(m_conn.get());
    db::Session::setDefaultSession(&m_sessao);
}

SessaoArquivoSenha::~SessaoArquivoSenha()
{
    db::Session::setDefaultSession(nullptr);
    m_sessao.detach();
}

} // namespace korva::test
