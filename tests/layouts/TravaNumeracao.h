#pragma once

#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <libpq-fe.h>

#include <chrono>
#include <functional>
#include <thread>

namespace korva::test {

// True when another connection can take the invoice numbering lock now.
inline bool TravaLivre(PGconn* c)
{
    PGresult* r = PQexec(c, "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE NOWAIT");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQclear(PQexec(c, "ROLLBACK"));
    return ok;
}

// Another workstation numbers one invoice of company empresa: it waits for
// the numbering lock; answers the number it took (empty when it failed).
inline QString NumeraOutraNota(PGconn* c, int empresa)
{
    const QByteArray sql = QStringLiteral("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE; "
                                          "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = sequencia_nota + 1 "
                                          "WHERE codigo_empresa = %1 RETURNING sequencia_nota")
                               .arg(empresa)
                               .toLatin1();
    PGresult* r = PQexec(c, sql.constData());
    QString numero;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        numero = QString::fromLatin1(PQgetvalue(r, 0, 0));
    PQclear(r);
    PQclear(PQexec(c, "COMMIT"));
    return numero;
}

// Another workstation that read company empresa's sequence under the
// numbering lock: it holds the lock from now and, demora after inicio,
// stores numero and commits.
class EstacaoQueGrava {
public:
    EstacaoQueGrava(PGconn* c, int empresa, int numero, std::chrono::milliseconds demora) : m_c(c)
    {
        m_travou = roda("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE");
        inicio = std::chrono::steady_clock::now();
        if (!m_travou)
            return;
        const QByteArray grava = QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1 "
                                                "WHERE codigo_empresa = %2; COMMIT")
                                     .arg(numero)
                                     .arg(empresa)
                                     .toLatin1();
        m_escrita = std::thread([this, grava, demora] {
            std::this_thread::sleep_for(demora);
            roda(grava.constData());
        });
    }
    ~EstacaoQueGrava() { espera(); }
    EstacaoQueGrava(const EstacaoQueGrava&) = delete;
    EstacaoQueGrava& operator=(const EstacaoQueGrava&) = delete;

    bool travou() const { return m_travou; }
    // Until it has committed.
    void espera()
    {
        if (m_escrita.joinable())
            m_escrita.join();
    }

    std::chrono::steady_clock::time_point inicio;

private:
    bool roda(const char* sql)
    {
        PGresult* r = PQexec(m_c, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    }

    PGconn* m_c;
    bool m_travou = false;
    std::thread m_escrita;
};

// Scripted dialogs that run a probe when a message shows (to look at the
// lock while the layout waits on its question).
class DialogosComSonda : public ScriptedDialogs {
public:
    std::function<void()> sonda;
    int message(const QString& text, ui::MsgType type, int buttons, const QString& caption = {},
                int defaultButton = ui::NoButton) override
    {
        if (sonda)
            sonda();
        return ScriptedDialogs::message(text, type, buttons, caption, defaultButton);
    }
};

} // namespace korva::test
