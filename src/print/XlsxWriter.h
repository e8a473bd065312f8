#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace korva::print {

// One-sheet XLSX file through libxlsxwriter: cells are written by (row,
// column) from 0 with their own type; close() writes the file. A writer
// destroyed without close() writes nothing.
class XlsxWriter {
public:
    // sheetName empty: the library's default ("Sheet1").
    explicit XlsxWriter(const QString& fileName, const QString& sheetName = {});
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    void writeString(int row, int column, const QString& text);
    // numberFormat is Excel's ("#,##0.00"); empty: General.
    void writeNumber(int row, int column, double value, const QString& numberFormat = {});
    void writeDateTime(int row, int column, const QDateTime& value, const QString& numberFormat);
    void writeBoolean(int row, int column, bool value);
    // Width in characters, as Excel counts them.
    void setColumnWidth(int column, double width);

    // Writes the file; throws std::runtime_error naming the file when it fails.
    void close();

private:
    lxw_format* format(const QString& numberFormat);
    void check(int error) const;

    QString m_fileName;
    QByteArray m_fileBytes; // the name as the library holds it, until close
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QHash<QString, lxw_format*> m_formats; // owned by the workbook
};

} // namespace korva::print
