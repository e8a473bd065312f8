/*
 * Shows a job one page at a time as an image in a scroll area, with buttons to move between pages
 * and to print. Each navigation button goes through showPage, which keeps the page number in
 * range, draws that page through PagePainter and updates the label and buttons. Printing hands the
 * job itself to the JobSink, not the images on screen.
 */
#include "print/PreviewWindow.h"

#include "print/JobSink.h"
#include "print/PagePainter.h"
#include "ui/Abort.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace korva::print {

namespace {

// Dots per inch of the page image: a page 8 inches wide becomes 768 pixels.
constexpr double previewDpi = 96;

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

PreviewWindow::PreviewWindow(const PrintJob& job, const QString& caption, TBotaoImprimir botao, QWidget* parent)
    : QDialog(parent), m_job(job)
{
    setObjectName(QStringLiteral("RDprintPreview"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_first = button(QStringLiteral("|<"), QStringLiteral("primeira"), this);
    m_previous = button(QStringLiteral("<"), QStringLiteral("anterior"), this);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("posicao"));
    m_next = button(QStringLiteral(">"), QStringLiteral("proxima"), this);
    m_last = button(QStringLiteral(">|"), QStringLiteral("ultima"), this);
    m_print = button(QStringLiteral("Imprimir"), QStringLiteral("imprimir"), this);
    auto* close = button(QStringLiteral("Fechar"), QStringLiteral("fechar"), this);
    for (QWidget* w : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous),
                       static_cast<QWidget*>(m_position), static_cast<QWidget*>(m_next),
                       static_cast<QWidget*>(m_last)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(m_print);
    bar->addWidget(close);
    layout->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    // Created without a parent because setWidget makes the scroll area its owner.
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("pagina"));
    scroll->setWidget(m_view);
    // The label keeps its own size instead of filling the area, so large pages scroll. showPage
    // has to resize it for each image.
    scroll->setWidgetResizable(false);
    layout->addWidget(scroll, 1);

    // A value that is neither Ativo nor Invisivel leaves the button visible but greyed out.
    m_print->setEnabled(botao == Ativo);
    m_print->setVisible(botao != Invisivel);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(pageCount()); });
    connect(m_print, &QPushButton::clicked, this, [this] { ui::guard([this] { printJob(); }); });
    // Closing accepts the dialog whether or not anything was printed, so its result does not tell
    // the caller about printing.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 700);
    // Comes last because it writes to the label, the position text and the four navigation buttons
    // made above.
    showPage(1);
}

void PreviewWindow::showPage(int page)
{
    // Without pages there is nothing to draw, and the clamp below needs an upper bound of at least
    // 1.
    if (m_job.pages.isEmpty())
        return;
    // Page numbers start at 1 while the list starts at 0. A request for page 0 or for one past the
    // end stays on the first or last page.
    m_page = std::clamp(page, 1, pageCount());
    const QImage img = PagePainter::image(m_job, m_job.pages.at(m_page - 1), previewDpi);
    m_view->setPixmap(QPixmap::fromImage(img));
    m_view->resize(img.size());
    m_position->setText(QStringLiteral("Página %1 de %2").arg(m_page).arg(pageCount()));
    m_first->setEnabled(m_page > 1);
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < pageCount());
    m_last->setEnabled(m_page < pageCount());
}

// Asks for the spooler, so the port name stays empty. The window remains open, and the job can be
// sent again.
void PreviewWindow::printJob() { JobSink::instance().send(m_job, Destination{true, {}}); }

} // namespace korva::print
