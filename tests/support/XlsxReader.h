#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace korva::test {

// Reads back the first sheet of an XLSX file, to check what a writer wrote.
class XlsxReader {
public:
    enum class Type { String, Number, Boolean };
    struct Cell {
        Type type = Type::String;
        QVariant value;       // QString, double or bool
        QString numberFormat; // the cell's format code, empty for General
    };

    // Throws std::runtime_error when the file is no readable workbook.
    explicit XlsxReader(const QString& fileName);

    bool has(const QString& ref) const { return m_cells.contains(ref); }
    // By reference ("A1"); a missing cell is an empty string cell.
    Cell cell(const QString& ref) const { return m_cells.value(ref); }
    int rowCount() const { return m_rows; }
    QString sheetName() const { return m_sheetName; }
    // A column's width as the file sets it (from 0); 0 when it sets none.
    double columnWidth(int column) const { return m_widths.value(column); }

private:
    QString m_sheetName;
    QHash<int, double> m_widths;
    QHash<QString, Cell> m_cells;
    int m_rows = 0;
};

} // namespace korva::test
