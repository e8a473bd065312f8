// The filter memo over any text: accepted or refused with a message, never
// both, and an accepted memo binds every literal.
#include "framework/MemoCriterion.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const korva::FilterFields campos{{QStringLiteral("codigo"), korva::db::DataType::Float},
                                            {QStringLiteral("nome"), korva::db::DataType::String},
                                            {QStringLiteral("Data Cadastro"), korva::db::DataType::DateTime}};
    const QString memo = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const korva::MemoCriterion c = korva::MemoCriterion::parse(memo, campos, QStringLiteral("f_"));
    if (c.ok() == !c.error().isEmpty())
        std::abort();
    if (!c.ok() && !c.sql().isEmpty())
        std::abort();
    // The one constant the memo writes itself: the date format of a LIKE on a
    // date field (to_char(column, 'DD/MM/YYYY')); any other quote is a pasted literal.
    const QString sql = QString(c.sql()).replace(QStringLiteral("'DD/MM/YYYY'"), QString());
    if (c.ok() && (sql.contains(u'\'') || sql.contains(u';')))
        std::abort();
    return 0;
}
