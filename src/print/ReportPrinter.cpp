/*
 * Chooses where a finished report goes and can gather several reports into one job. instance()
 * returns the collecting printer while a batch is open, and otherwise the installed printer or the
 * one that uses the current printer. Open batches are counted in one shared Pendente, so nested
 * batches feed the same job and the outermost conclui() prints it.
 */
#include "print/ReportPrinter.h"

#include "print/CurrentPrinter.h"
#include "print/ReportPainter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPrinter>

#include <algorithm>
#include <utility>

namespace korva::print {

namespace {

class ToCurrentPrinter : public ReportPrinter {
public:
    void print(const QList<ReportPage>& pages, const QString& title, int copies) override
    {
        if (!CurrentPrinter::askIfNeeded(QStringLiteral("Imprimir"), copies))
            ui::Abort();
        QPrinter printer(QPrinter::HighResolution);
        CurrentPrinter::applyTo(printer);
        printer.setDocName(title);
        printer.setCopyCount(std::max(1, copies));
        ReportPainter::print(pages, printer);
        CurrentPrinter::markFileWritten();
    }
};

ReportPrinter* installed = nullptr;

// The batch being kept: its pages, the first report's title, the most copies asked.
struct Pendente {
    int abertos = 0;
    QList<ReportPage> pages;
    QString title;
    int copies = 1;
};
Pendente& pendente()
{
    static Pendente p;
    return p;
}

class Guardador : public ReportPrinter {
public:
    void print(const QList<ReportPage>& pages, const QString& title, int copies) override
    {
        Pendente& p = pendente();
        // The title is settled by the first report that brings pages.
        if (p.pages.isEmpty())
            p.title = title;
        p.pages += pages;
        p.copies = std::max(p.copies, copies);
    }
};

ReportPrinter& destino()
{
    static ToCurrentPrinter program;
    return installed ? *installed : program;
}

} // namespace

ReportPrinter& ReportPrinter::instance()
{
    static Guardador guardador;
    return pendente().abertos > 0 ? static_cast<ReportPrinter&>(guardador) : destino();
}

ReportPrinter::Lote::Lote() { ++pendente().abertos; }

ReportPrinter::Lote::~Lote()
{
    if (m_concluido)
        return;
    // Left by an error or a cancel: what was kept is dropped, not printed half.
    Pendente& p = pendente();
    if (--p.abertos == 0)
        p = Pendente{};
}

void ReportPrinter::Lote::conclui()
{
    if (m_concluido)
        return;
    // Marked first, so the destructor does not count this batch down again, even when printing
    // throws.
    m_concluido = true;
    Pendente& p = pendente();
    if (--p.abertos > 0)
        return;
    // The shared state is emptied before printing, so a failed print leaves no pages behind for
    // the next batch.
    Pendente feito = std::exchange(p, Pendente{});
    if (!feito.pages.isEmpty())
        destino().print(feito.pages, feito.title, feito.copies);
}

void ReportPrinter::setInstance(ReportPrinter* p) { installed = p; }

} // namespace korva::print
