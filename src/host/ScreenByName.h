#pragma once

#include "host/ModuleLibrary.h"
#include "host/PgConnection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace korva::host {

// A screen the host opens by name, and the selection key its caller fills
// with the keys given after the name (none when the screen reads no keys).
struct ScreenName {
    const char* name;
    std::optional<int> selectionKey;
    // When set, exactly this many keys.
    std::optional<int> keyCount = std::nullopt;
    // The screen's class, whose picture --screenshot takes.
    const char* screenClass = nullptr;
    // Its name in the demo host's "Telas" menu, as the host's own menus name
    // it; none for a screen opened on keys its caller hands.
    const char* caption = nullptr;
};

// The fixed table of names --tela takes; any other is refused.
const ScreenName* findScreen(const QString& name);
QStringList screenNames();
// The screens of the demo host's menu, in the table's order.
std::vector<const ScreenName*> menuScreens();

// ZAVede, the keys under the screen's selection key, abre_tela, LibExit.
// Failures go to reportFailure; 1 after one, else 0.
int openScreen(ModuleLibrary& module, const PgConnection& connection, const ScreenName& screen,
               const QStringList& keys, const std::function<void(const char*)>& reportFailure);

} // namespace korva::host
