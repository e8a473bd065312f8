/*
 * Writes typed cells into a single worksheet through libxlsxwriter and turns its error codes into
 * exceptions. The constructor creates workbook and sheet, the write methods fill cells, and
 * close() produces the file. Number formats are created on first use and shared by later cells.
 * The workbook pointer is the ownership mark: it is null once close() has taken the workbook over.
 * Cells can be written only before close(), because the sheet goes with the workbook.
 */
#include "print/XlsxWriter.h"

#include <QFile>

#include <stdexcept>
#include <xlsxwriter.h>

namespace korva::print {

XlsxWriter::XlsxWriter(const QString& fileName, const QString& sheetName)
    : m_fileName(fileName), m_fileBytes(QFile::encodeName(fileName))
{
    const QByteArray sheet = sheetName.toUtf8();
    m_workbook = workbook_new(m_fileBytes.constData());
    if (!m_workbook)
        throw std::runtime_error("XLSX: cannot create " + fileName.toStdString());
    m_sheet = workbook_add_worksheet(m_workbook, sheet.isEmpty() ? nullptr : sheet.constData());
    if (!m_sheet) {
        // The destructor doesn't run when a constructor throws, so the workbook has to be freed
        // here.
        lxw_workbook_free(m_workbook);
        throw std::runtime_error("XLSX: cannot create " + fileName.toStdString());
    }
}

XlsxWriter::~XlsxWriter()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

lxw_format* XlsxWriter::format(const QString& numberFormat)
{
    if (numberFormat.isEmpty())
        return nullptr;
    // The reference is to the map's own slot, null on first sight of a format, so assigning it
    // also stores it. A thousand cells in "#,##0.00" share one format object.
    lxw_format*& f = m_formats[numberFormat];
    if (!f) {
        f = workbook_add_format(m_workbook);
        format_set_num_format(f, numberFormat.toUtf8().constData());
    }
    return f;
}

void XlsxWriter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error("XLSX " + m_fileName.toStdString() + ": " + lxw_strerror(lxw_error(error)));
}

void XlsxWriter::writeString(int row, int column, const QString& text)
{
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr));
}

void XlsxWriter::writeNumber(int row, int column, double value, const QString& numberFormat)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format(numberFormat)));
}

void XlsxWriter::writeDateTime(int row, int column, const QDateTime& value, const QString& numberFormat)
{
    const QDate d = value.date();
    const QTime t = value.time();
    // Seconds carry the milliseconds as a fraction: 5 s and 250 ms become 5.25.
    lxw_datetime dt{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &dt, format(numberFormat)));
}

void XlsxWriter::writeBoolean(int row, int column, bool value)
{
    check(worksheet_write_boolean(m_sheet, lxw_row_t(row), lxw_col_t(column), value ? 1 : 0, nullptr));
}

void XlsxWriter::setColumnWidth(int column, double width)
{
    check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr));
}

void XlsxWriter::close()
{
    lxw_workbook* wb = m_workbook;
    // Cleared before check() can throw, otherwise the destructor would free the workbook a second
    // time.
    m_workbook = nullptr;
    // workbook_close frees the workbook whatever it answers.
    check(workbook_close(wb));
}

} // namespace korva::print
