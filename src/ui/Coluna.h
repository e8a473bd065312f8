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

// The same of a width in pixels (0: the view's), maybe read-only; field
// names may hold accents too.
inline DatasetModel::Column ColunaLargura(const char* campo, const char* titulo, int largura, bool somenteLeitura)
{
    DatasetModel::Column c = Coluna("", titulo);
    c.fieldName = QString::fromUtf8(campo);
    c.width = largura;
    c.readOnly = somenteLeitura;
    return c;
}

} // namespace korva::ui
