#pragma once

// How the item screen's units place their controls: absolute geometry, the
// edits bound to the detail's item row.
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QTabWidget>

namespace korva::item_tela {

inline QLabel* rotulo(QWidget* pai, const QString& texto, int x, int y, int w = 110)
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, 16);
    return l;
}

inline ui::DBEdit* edit(ui::DataSource* ds, QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setGeometry(x, y, w, 21);
    return e;
}

inline ui::SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 23)
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, w, 21);
    return b;
}

// A page added to pc, or put at indice.
inline QWidget* pagina(QTabWidget* pc, const char* nome, const QString& texto, int indice = -1)
{
    auto* p = new QWidget(pc);
    p->setObjectName(QLatin1String(nome));
    if (indice < 0)
        pc->addTab(p, texto);
    else
        pc->insertTab(indice, p, texto);
    return p;
}

} // namespace korva::item_tela
