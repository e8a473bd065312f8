#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace korva::print {

// A user-defined paper form of the module's printer: a named page size in
// millimetres, whose printable area is the whole sheet. There is no spooler
// form behind it; the reports printed while it is the printer's form take
// its size as their page.
struct FormularioPapel {
    QString nome;
    QSizeF tamanho;
};

class FormulariosPapel {
public:
    // Replaces the form of that name and makes it the printer's form.
    static void define(const QString& nome, const QSizeF& tamanhoMm);
    // The printer's form, when one was defined.
    static std::optional<FormularioPapel> atual();
    // Back to the paper of each report.
    static void limpa();
};

} // namespace korva::print
