#include "framework/PrintGuard.h"

#include "ui/Abort.h"
#include "ui/FocusTracker.h"

namespace korva {

void CliqueProtegido(QWidget* form, bool& BotaoClicado, const std::function<void(QObject*)>& handler, QObject* Sender)
{
    if (!ui::setActiveControl(form, nullptr))
        ui::Abort();
    if (BotaoClicado)
        ui::Abort();
    BotaoClicado = true;
    struct Clear {
        bool& b;
        ~Clear() { b = false; }
    } clear{BotaoClicado};
    if (handler)
        handler(Sender);
}

} // namespace korva
