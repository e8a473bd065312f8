/*
 * Builds a small parentless tool window with the current page number and a cancel button that
 * hands the click to the caller's function.
 */
#include "print/ProgressWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva::print {

ProgressWindow::ProgressWindow(const QString& title, std::function<void()> onCancel)
    : QWidget(nullptr, Qt::Tool), m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("RDprintProgresso"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("pagina"));
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancelar"));
    layout->addWidget(m_label);
    layout->addWidget(m_cancel);
    // The click neither closes nor hides the window; that is left to its owner. An empty function
    // is allowed and makes the button do nothing.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    // Needs the label made above.
    setPage(1);
}

void ProgressWindow::setPage(int page) { m_label->setText(QStringLiteral("Página %1").arg(page)); }

} // namespace korva::print
