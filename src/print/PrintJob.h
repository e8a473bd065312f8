#pragma once

#include "print/PrintPage.h"

#include <QList>
#include <QString>

namespace korva::print {

// A composed text job: its pages and what the back ends need to send it.
class PrintJob {
public:
    PrintJob() = default;

    QList<PrintPage> pages;
    int copias = 1;
    TAcentuacao acentuacao = Transliterate;
    QString titulo;
    // Margins of drawn pages, in millimetres.
    double margemEsquerda = 10, margemDireita = 10, margemSuperior = 10, margemInferior = 10;
    QString fonteGrafica = QStringLiteral("Courier New");
    // The user confirmed the printer set-up for this job: where it goes was asked.
    bool destinoConfirmado = false;
    // The text printer that composed it: its own earlier jobs of a run may
    // write the file its confirmed set-up left, another document's may not.
    // 0: no text printer. Numbers, not addresses: a freed printer's address
    // comes back for the next one.
    quint64 origem = 0;

    // Something was placed on some page.
    bool hasContent() const;
};

} // namespace korva::print
