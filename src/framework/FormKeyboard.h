#pragma once

#include <QChar>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QWidget;

namespace korva {

// The keyboard of one form, as the original's forms had it. A key pressed in
// the form first looks for a shortcut in the pop-up menus of the focused
// control and of its parents up to the form (the innermost menu wins, a
// disabled item lets the key pass); then, with key preview on, the form's key
// handler sees the character before the focused control does: setting it to
// 0 consumes the key, changing it delivers the other character instead.
// Keys of the form itself (addFormKey) come after the pop-up menus.
class FormKeyboard : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QObject* sender, QChar& key)>;

    FormKeyboard(QWidget* form, KeyHandler onKeyPress);

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // Gives control its pop-up menu (right click shows it; its items'
    // shortcuts act while the focus is inside control).
    static void setPopupMenu(QWidget* control, QMenu* menu);
    static QMenu* popupMenu(const QWidget* control);

    // A key of the whole form with no visible control of its own (the
    // original's hidden menu items): it acts wherever the focus is in the
    // form, after the pop-up menus, while the answered action is enabled;
    // hiding it changes nothing. The action belongs to the form.
    static QAction* addFormKey(QWidget* form, const QString& caption, const QKeySequence& key);

    // The character of a key press as the original's key handlers saw it
    // (Enter 13, Esc 27, Backspace 8); a null character when the key has none.
    static QChar keyChar(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* shortcutFor(QWidget* control, const QKeyEvent* event) const;

    QWidget* m_form;
    KeyHandler m_onKeyPress;
    bool m_keyPreview = false;
    bool m_forwarding = false;
};

} // namespace korva
