#pragma once

#include "db/Dataset.h"

namespace korva::db {

// A dataset without SQL: fields are declared by code, rows are kept in memory
// and edited through the same interface as a query.
class MemTable : public Dataset {
    Q_OBJECT
public:
    explicit MemTable(QObject* parent = nullptr);

    void addFieldDef(const QString& name, DataType type, int size = 0);
    void clearFieldDefs();
    // Opens empty (or keeps the rows when already open).
    void createDataset() { open(); }
    // Removes every row, keeping the fields.
    void emptyTable();

protected:
    std::shared_ptr<RowSource> doOpen(std::vector<Column>& columns) override;
    void doApplyUpdate(UpdateKind) override {}

private:
    std::vector<Column> m_defs;
};

} // namespace korva::db
