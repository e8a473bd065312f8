#pragma once

#include "ui/Edit.h"

#include <functional>

namespace korva {

// The numeric edit: while it has the focus it shows the plain number and lets
// only a well-formed number with a fixed number of decimals be typed; without
// the focus it paints the number itself, with thousands separators if asked.
class TNumEdit : public ui::Edit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Left, right (the default) or centred, in editing and in painting.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    quint8 Decimals() const { return m_decimals; }
    void SetDecimals(quint8 decimals);

    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);

    // The number read from the text; writing it shows it with Decimals places.
    double Value() const;
    void SetValue(double value);

    // Accepted range; none when both are 0.
    double MaxValue = 0;
    double MinValue = 0;
    // Called, instead of the beep, when the focus leaves with a value out of range.
    Handler OnOutOfRange;

    // What the control paints when it has no focus.
    QString paintedText() const;

    // The system beep of every numeric edit; tests replace it to count.
    using BeepHook = std::function<void()>;
    // Installs hook (empty: the system beep) and answers the one it replaces.
    static BeepHook setBeepHook(BeepHook hook);

protected:
    void enterStep() override;
    void exitStep() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double ValorDoTexto() const;
    QString fixedText(double value) const;
    // The key's step before the edit sees it; false drops the key.
    bool KeyPress(QChar& key);
    bool allSelected() const;
    int selStart() const;
    bool fitsWidth() const;
    static void Beep();

    Qt::Alignment m_alignment = Qt::AlignRight;
    quint8 m_decimals = 2;
    bool m_showSeparator = true;
    bool m_mouseFocus = false; // a click gave the focus: it selects everything
};

} // namespace korva
