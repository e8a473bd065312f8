/*
 * Turns the English error text of a failed connection into one Portuguese sentence for the user.
 * The text is searched for known fragments, row by row through a fixed table, and the first row
 * that fits supplies the cause. When no row fits, a general sentence without a cause comes back,
 * so unknown text is not shown. The order of the rows is therefore part of the logic, and a new
 * row has to be placed with care.
 */
#pragma once

#include <QString>
#include <cstring>

namespace korva::db {

// The reason a connection could not be opened, in the user's words; libpq's
// and the server's own text (English) stays out of it. Header-only: the host
// program, which does not link the module, says the same.
inline QString DescreveFalhaConexao(const QString& erro)
{
    // One row: what to look for and what to say.
    struct Causa {
        // Compared as Latin-1 and without regard to case, so plain ASCII is enough here.
        const char* trecho;
        // UTF-8, and only the tail of a sentence: no capital at the start and no full stop,
        // because it is inserted after a colon.
        const char* texto;
    };
    // libpq's and the server's texts, most particular first.
    static constexpr Causa causas[] = {
        {"certificate verify failed", "o certificado do servidor não é reconhecido pela autoridade certificadora "
                                      "configurada (sslrootcert)"},
        {"does not match host name", "o certificado do servidor não corresponde ao nome do servidor"},
        {"root certificate file", "o arquivo da autoridade certificadora (sslrootcert) não pode ser lido"},
        {"certificate present, but not private key", "a chave do certificado do cliente (sslkey) não pode ser lida"},
        {"could not open certificate file", "o certificado do cliente (sslcert) não pode ser lido"},
        {"could not load private key", "a chave do certificado do cliente (sslkey) não pode ser lida"},
        {"private key file", "a chave do certificado do cliente (sslkey) não pode ser lida"},
        {"connection requires a valid client certificate", "o servidor exige um certificado do cliente válido"},
        {"certificate authentication failed", "o certificado do cliente não corresponde ao usuário"},
        {"tlsv1 alert unknown ca", "o servidor não reconhece o certificado do cliente"},
        {"sslv3 alert certificate", "o servidor recusou o certificado do cliente"},
        {"server does not support SSL", "o servidor não aceita conexões seguras (SSL)"},
        {"channel binding", "o servidor não oferece a vinculação de canal exigida (channel_binding)"},
        {"password authentication failed", "usuário ou senha inválidos"},
        {"no password supplied", "nenhuma senha foi informada"},
        {"no pg_hba.conf entry", "o servidor não permite a conexão deste usuário a partir desta estação"},
        {"is not permitted to log in", "o usuário não tem permissão de acesso"},
        {"database", "o banco de dados não existe"},
        // target_session_attrs: no server of the list is of the kind asked.
        {"session is not read-only", "nenhum dos servidores informados é somente leitura (target_session_attrs)"},
        {"session is read-only", "nenhum dos servidores informados aceita gravação (target_session_attrs)"},
        {"server is not in hot standby mode", "nenhum dos servidores informados é um servidor de reserva "
                                              "(target_session_attrs)"},
        {"server is in hot standby mode", "nenhum dos servidores informados é o servidor primário "
                                          "(target_session_attrs)"},
        {"timeout expired", "o servidor não respondeu no tempo de conexão"},
        {"Connection refused", "o servidor recusou a conexão (não está no ar nesse endereço e porta)"},
        {"could not translate host name", "o nome do servidor não foi encontrado"},
        {"No such file or directory", "o servidor não está no ar nesse endereço"},
        {"the database system is starting up", "o servidor de banco de dados ainda está iniciando"},
        {"the database system is shutting down", "o servidor de banco de dados está sendo desligado"},
        {"too many connections", "o servidor atingiu o limite de conexões"},
    };
    // The earliest row wins, not the earliest place in the text. A message holding both
    // "Connection refused" and "password authentication failed" reports the password, since that
    // row stands higher. The "database" row stands above "the database system is starting up",
    // which is reached only because the test below skips the wider row when "does not exist" is
    // absent.
    for (const Causa& c : causas)
        if (erro.contains(QLatin1String(c.trecho), Qt::CaseInsensitive)) {
            // "database" alone is too wide: only the server's "does not exist".
            if (std::strcmp(c.trecho, "database") == 0 && !erro.contains(QLatin1String("does not exist")))
                continue;
            // The row's text replaces %1, and the final stop comes from this pattern.
            return QStringLiteral("Não foi possível conectar ao banco de dados: %1.").arg(QString::fromUtf8(c.texto));
        }
    return QStringLiteral("Não foi possível conectar ao banco de dados.");
}

} // namespace korva::db
