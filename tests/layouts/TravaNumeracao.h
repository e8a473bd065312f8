#pragma once

#include "support/ScriptedDialogs.h"

#include <libpq-fe.h>

#include <functional>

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
