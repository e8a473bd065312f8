#pragma once

class QObject;

namespace korva::ui {

// The original's Tag: an integer every control carries (the dynamic property
// "Tag", 0 when never set).
int tag(const QObject* control);
void setTag(QObject* control, int value);

} // namespace korva::ui
