/*
 * Locks the tool-bar buttons, menu items and DB grids of a form and later gives each its former
 * state back. lock appends one entry per control just before it changes that control, and restore
 * walks the same list. The class name stored in an entry tells restore which cast and which
 * property to use, so both methods must agree on the three names.
 */
#include "framework/SavedObjects.h"

#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <typeinfo>

namespace korva {

namespace {

// An item of one of the form's pop-up menus (not a separator, nor the
// actions Qt keeps for its own tool bars and menus).
bool isMenuItem(const QAction* a)
{
    if (a->isSeparator() || a->menu())
        return false;
    for (QObject* o : a->associatedObjects())
        if (qobject_cast<QMenu*>(o))
            return true;
    return false;
}

} // namespace

void SavedObjects::lock(QWidget* form, const QObject* keepButton, const QObject* keepItem,
                        std::vector<TSavedObject>& saved)
{
    // The exact class decides, as the class name did: a subclass is left alone.
    const QList<QObject*> all = form->findChildren<QObject*>();
    for (QObject* o : all) {
        const std::type_info& m = typeid(*o);
        if (m == typeid(ui::SpeedButton) && o != keepButton) {
            auto* b = static_cast<ui::SpeedButton*>(o);
            // The state goes into the list before the control changes, so the entry holds the old
            // value. Buttons and menu items use Enabled, grids use ReadOnly.
            saved.push_back({b, QStringLiteral("TSpeedButton"), b->isEnabled(), false, false});
            b->setEnabled(false);
        } else if (m == typeid(QAction) && o != keepItem && isMenuItem(static_cast<QAction*>(o))) {
            auto* a = static_cast<QAction*>(o);
            saved.push_back({a, QStringLiteral("TMenuItem"), a->isEnabled(), false, false});
            a->setEnabled(false);
        } else if (m == typeid(ui::DBGrid)) {
            auto* g = static_cast<ui::DBGrid*>(o);
            saved.push_back({g, QStringLiteral("TDBGrid"), false, g->readOnly(), false});
            g->setReadOnly(true);
        }
    }
}

void SavedObjects::restore(const std::vector<TSavedObject>& saved)
{
    // Entry 0 belongs to the caller, so a list with one entry or none restores nothing.
    for (size_t i = 1; i < saved.size(); ++i) {
        const TSavedObject& s = saved[i];
        // The QPointer is null when the control was destroyed after it was saved.
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QLatin1String("TDBGrid"))
            static_cast<ui::DBGrid*>(s.SavedObject.data())->setReadOnly(s.ReadOnly);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else
            static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
    }
}

} // namespace korva
