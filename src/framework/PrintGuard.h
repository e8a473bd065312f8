#pragma once

#include <functional>

class QObject;
class QWidget;

namespace korva {

// The print forms' one-click guard: the focused control posts and runs its
// exit handler, a second click while the first still runs ends silently, and
// the flag is cleared when the handler returns or fails.
void CliqueProtegido(QWidget* form, bool& BotaoClicado, const std::function<void(QObject*)>& handler,
                     QObject* Sender);

} // namespace korva
