#include "host/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace korva::host {

namespace {

constexpr const char* kScreenClass = "korva::TF_Faturamento";
constexpr int kPollMs = 100;

} // namespace

Screenshot::Screenshot(QString file, const char* screenClass)
    : m_file(std::move(file)), m_screenClass(screenClass ? screenClass : kScreenClass)
{
    m_timer.setInterval(kPollMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

void Screenshot::start()
{
    m_timer.start();
}

void Screenshot::poll()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits(m_screenClass)) {
            // Seen once first: a screen that runs events while it shows
            // would be closed before its own loop starts.
            if (m_visto != window) {
                m_visto = window;
                return;
            }
            m_timer.stop();
            m_saved = window->grab().save(m_file, "PNG");
            if (!m_saved)
                std::fprintf(stderr, "korva: could not write %s\n", qPrintable(m_file));
            window->close();
            return;
        }
    }
    // Something else holds the modal loop (the clock warning, the error form).
    if (QWidget* modal = QApplication::activeModalWidget()) {
        m_timer.stop();
        const auto* box = qobject_cast<QMessageBox*>(modal);
        std::fprintf(stderr, "korva: %s\n", qPrintable(box ? box->text() : QString::fromLatin1(modal->metaObject()->className())));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

} // namespace korva::host
