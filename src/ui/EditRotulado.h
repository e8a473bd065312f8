#pragma once

#include "ui/DBEdit.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace korva::ui {

// An edit bound to campo of ds in row linha of g, beside its label (UTF-8
// text, object name "lbl_" + nome) at coluna; no label when rotulo is null.
inline DBEdit* EditRotulado(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                            const char* campo, DataSource* ds, QLabel** lbl = nullptr)
{
    auto* e = new DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (rotulo) {
        auto* l = new QLabel(QString::fromUtf8(rotulo), pai);
        l->setObjectName(QStringLiteral("lbl_%1").arg(QLatin1String(nome)));
        g->addWidget(l, linha, coluna);
        if (lbl)
            *lbl = l;
    }
    g->addWidget(e, linha, coluna + 1);
    return e;
}

} // namespace korva::ui
