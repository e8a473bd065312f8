#pragma once

#include <QChar>
#include <QDialog>

class QKeyEvent;
class QVBoxLayout;

namespace korva {

class FormKeyboard;

// What every form of the framework shares: a dialog window whose own Esc
// (reject) and Enter (default button) do nothing, so that only the keys the
// screen gives act; the form's keyboard (pop-up menu shortcuts, key
// preview); the modal result; a vertical layout that the tool-bar band and
// the screen's controls fill from the top.
//
// Modal results are QDialog's: OK is Accepted, Cancel (and closing) Rejected.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    FormKeyboard* keyboard() const { return m_keyboard; }
    bool keyPreview() const;
    void setKeyPreview(bool on);

    int modalResult() const { return result(); }
    // Ends the modal show with r, as the original's ModalResult did.
    void setModalResult(int r) { done(r); }

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;

public:

    QVBoxLayout* mainLayout() const { return m_layout; }

protected:
    // The form's key handler under key preview (Key 0 consumes the key).
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

    void keyPressEvent(QKeyEvent* event) override;

private:
    FormKeyboard* m_keyboard;
    QVBoxLayout* m_layout;
};

} // namespace korva
