#pragma once

#include "ui/DatasetModel.h"

namespace korva::ui {

// A grid column of a field under its title (UTF-8 text), every other
// property as the model's default.
inline DatasetModel::Column Coluna(const char* campo, const char* titulo)
{
    DatasetModel::Column c;
    c.fieldName = QString::fromLatin1(campo);
    c.title = QString::fromUtf8(titulo);
    return c;
}

} // namespace korva::ui
