#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace korva {

// A control's state saved while an edit screen is shown read-only.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    // Entry 0 only: the form had its show handler.
    bool OnShow = false;
};

// Read-only mode of the edit screens: exactly the tool-bar buttons, the menu
// items and the DB grids are locked (subclasses and edits stay as they are),
// and given back as they were. The list grows as needed.
class SavedObjects {
public:
    // Locks the form's controls except keepButton and keepItem, appending
    // their states to saved (entry 0, the show handler, is the caller's).
    static void lock(QWidget* form, const QObject* keepButton, const QObject* keepItem,
                     std::vector<TSavedObject>& saved);
    // Gives every saved control (entries 1 on) its state back.
    static void restore(const std::vector<TSavedObject>& saved);
};

} // namespace korva
