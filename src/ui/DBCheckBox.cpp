/*
 * Maps a bound field to a check state and back. fieldState works out the state for showField,
 * while a click goes through nextCheckState and userChanged, and writeField later turns the state
 * into a field value.
 */
#include "ui/DBCheckBox.h"

#include "db/Field.h"

namespace korva::ui {

namespace {

bool matches(const QString& values, const QString& text)
{
    // List entries are trimmed but the text is not: "Yes; Y" matches "y".
    const QStringList list = values.split(u';');
    for (const QString& v : list)
        if (v.trimmed().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), DBControl(this)
{
    setTristate(true);
    showField();
    applyReadOnly(effectiveReadOnly());
}

void DBCheckBox::setValueChecked(const QString& v)
{
    m_valueChecked = v;
    showField();
}

void DBCheckBox::setValueUnchecked(const QString& v)
{
    m_valueUnchecked = v;
    showField();
}

Qt::CheckState DBCheckBox::fieldState() const
{
    db::Field* f = field();
    if (!f)
        return Qt::Unchecked;
    // Null is tested before the type, so a null Boolean shows grey. For other types the checked
    // list is tried first and wins when both lists hold the text.
    if (f->isNull())
        return Qt::PartiallyChecked;
    if (f->dataType() == db::DataType::Boolean)
        return f->asBoolean() ? Qt::Checked : Qt::Unchecked;
    const QString text = f->asString();
    if (matches(m_valueChecked, text))
        return Qt::Checked;
    if (matches(m_valueUnchecked, text))
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void DBCheckBox::showField()
{
    setCheckState(fieldState());
}

void DBCheckBox::writeField()
{
    db::Field* f = field();
    switch (checkState()) {
    case Qt::PartiallyChecked:
        f->clear();
        break;
    case Qt::Checked:
    case Qt::Unchecked:
        if (f->dataType() == db::DataType::Boolean)
            f->setValue(checkState() == Qt::Checked);
        else
            f->setAsString((checkState() == Qt::Checked ? m_valueChecked : m_valueUnchecked).section(u';', 0, 0));
        break;
    }
}

void DBCheckBox::applyReadOnly(bool readOnly)
{
    // QCheckBox has no read-only mode of its own, so nextCheckState tests this flag and the box
    // stays enabled.
    m_readOnly = readOnly;
}

void DBCheckBox::nextCheckState()
{
    if (m_readOnly)
        return;
    // Worked out before userChanged, since going into edit may reset the state that is toggled.
    // Grey goes to checked.
    const Qt::CheckState next = checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    userChanged([&] { setCheckState(next); });
}

} // namespace korva::ui
