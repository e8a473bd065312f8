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

private:
    QHash<QString, Cell> m_cells;
    int m_rows = 0;
};

} // namespace korva::test
