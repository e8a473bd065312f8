#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace korva::host {

// Waits for the invoicing screen to show, saves its picture as a PNG and
// closes it. Started before the screen opens, it runs inside the module's
// modal loop or the host's own. A message shown instead of the screen is
// written to standard error and closed, and nothing is saved.
class Screenshot {
public:
    // screenClass: the screen awaited (nullptr: the invoicing screen).
    explicit Screenshot(QString file, const char* screenClass = nullptr);

    void start();
    bool saved() const { return m_saved; }

private:
    void poll();

    QString m_file;
    const char* m_screenClass;
    QPointer<QWidget> m_visto;
    QTimer m_timer;
    bool m_saved = false;
};

} // namespace korva::host
