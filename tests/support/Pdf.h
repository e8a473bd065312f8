#pragma once

#include <QString>

#include <vector>

namespace korva::test {

// A PDF file read back with poppler's pdfinfo, which knows nothing of the
// module's code: its pages, -1 when the file is missing or unreadable.
int paginasPdf(const QString& arquivo);

// The file's text as poppler's pdftotext reads it; empty when unreadable.
QString textoPdf(const QString& arquivo);

// The width of each page in points, rounded, in order; empty when unreadable.
std::vector<int> largurasPaginasPdf(const QString& arquivo);

} // namespace korva::test
