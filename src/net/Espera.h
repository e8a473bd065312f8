#pragma once

#include <QString>

#include <memory>

typedef void CURL;

namespace korva::net {

// A call a user waits for: while it runs the windows repaint and the user may
// cancel it. The module's configuration registers the dialog that shows it;
// without one (or off the interface thread) the call simply waits.
class Espera {
public:
    virtual ~Espera() = default;
    // Lets the windows handle their events; true once the user cancelled.
    virtual bool passo() = 0;
};

// The dialog of a wait for the named service.
using FonteEspera = std::unique_ptr<Espera> (*)(const QString& servico);
void setWaitSource(FonteEspera fonte);

// The transfer of an easy handle, driven by libcurl's multi interface on
// this thread: between its steps the wait of the service runs. Answers the
// transfer's code; cancelled says the user ended it (the code is then
// CURLE_ABORTED_BY_CALLBACK and nothing more is sent or read).
int executa(CURL* curl, const QString& servico, bool& cancelado);

} // namespace korva::net
