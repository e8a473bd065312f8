/*
 * Puts a menu bar on a screen, with an action for each entry of menuScreens that opens that entry
 * through the module. The entry function is looked up once, at installation, so a failed lookup
 * surfaces there and not at a click. Each click calls the captured pointer and turns a false
 * result or an exception into a message for reportFailure.
 */
#include "host/DemoMenu.h"

#include "entry/Telas.h"
#include "host/ScreenByName.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <exception>

namespace korva::host {

void installScreenMenu(QWidget* screen, ModuleLibrary& module, std::function<void(const char*)> reportFailure)
{
    // The bar is placed by the screen's layout, so without one there is nothing to install.
    if (!screen || !screen->layout())
        return;
    const auto abreTela = module.symbol<korva::abre_telaFn>("abre_tela");
    auto* bar = new QMenuBar(screen);
    bar->setObjectName(QStringLiteral("menuTelasDemo"));
    QMenu* telas = bar->addMenu(QStringLiteral("&Telas"));
    for (const ScreenName* s : menuScreens()) {
        const char* name = s->name;
        // The screen is the context object, so the connection ends with it. Only the name's
        // pointer is captured, so its text must outlive the menu.
        QObject::connect(telas->addAction(QString::fromUtf8(s->caption)), &QAction::triggered, screen,
                         [abreTela, name, reportFailure] {
                             // Nothing may leave a handler of the event loop.
                             try {
                                 if (!abreTela(nullptr, name))
                                     reportFailure("the module has no screen of that name");
                             } catch (const std::exception& e) {
                                 reportFailure(e.what());
                             } catch (...) {
                                 reportFailure("the screen ended with an error");
                             }
                         });
    }
    screen->layout()->setMenuBar(bar);
    // On a screen already shown, a child added shows only when told.
    bar->show();
}

} // namespace korva::host
