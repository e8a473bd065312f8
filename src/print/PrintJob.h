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

    // Something was placed on some page.
    bool hasContent() const;
};

} // namespace korva::print
