#pragma once

#include <QToolButton>

namespace korva::ui {

// The original's speed button: a flat tool-bar button that takes no focus, so
// clicking it leaves the form's active control (and its exit handler) alone.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace korva::ui
