#pragma once

#include "print/PageReport.h"

#include <QList>
#include <QString>

namespace korva::print {

// Where printed reports go. The program's sends them to the module's current
// printer through QPrinter; tests install one that writes a PDF file.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void print(const QList<ReportPage>& pages, const QString& title, int copies) = 0;

    static ReportPrinter& instance();
    // Installs p (not owned); nullptr restores the current printer's.
    static void setInstance(ReportPrinter* p);

    // Several reports printed one after another (a run of boletos) as one
    // job: while a batch is open, instance() keeps their pages, and the
    // outermost batch prints them when it ends, so a file choice holds all
    // of them, not the last one.
    class Lote {
    public:
        Lote();
        ~Lote();
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;
        // Prints what was kept; a batch left without it prints nothing.
        void conclui();

    private:
        bool m_concluido = false;
    };
};

} // namespace korva::print
