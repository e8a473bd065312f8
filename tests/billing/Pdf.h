#pragma once

#include <QFile>
#include <QString>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace korva::test {

// The pages of a PDF file, read back with qpdf; -1 when it is missing.
inline int paginasPdf(const QString& arquivo)
{
    if (!QFile::exists(arquivo))
        return -1;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(arquivo).constData());
    return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
}

} // namespace korva::test
