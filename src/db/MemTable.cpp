#include "db/MemTable.h"

namespace korva::db {

MemTable::MemTable(QObject* parent) : Dataset(parent) {}

void MemTable::addFieldDef(const QString& name, DataType type, int size)
{
    m_defs.push_back({name, type, size});
    if (!active())
        defineFields(m_defs);
}

void MemTable::clearFieldDefs()
{
    m_defs.clear();
    if (!active())
        defineFields(m_defs);
}

void MemTable::emptyTable() { removeAllRows(); }

std::shared_ptr<Dataset::RowSource> MemTable::doOpen(std::vector<Column>& columns)
{
    columns = m_defs;
    return nullptr;
}

} // namespace korva::db
