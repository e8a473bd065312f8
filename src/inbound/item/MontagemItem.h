#pragma once

// The item screen's tabs lay their controls out at fixed places, as the
// screen draws them; these make one control each.
#include "ui/DBCheckBox.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace korva::item_entrada {

inline QWidget* painel(QWidget* pai, const char* nome, int x, int y, int w, int h)
{
    auto* p = new QWidget(pai);
    p->setObjectName(QLatin1String(nome));
    p->setGeometry(x, y, w, h);
    return p;
}

inline QLabel* rotulo(QWidget* pai, const QString& texto, int x, int y, int w = 150)
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, 16);
    return l;
}

// A caption that shows a field (its text set by the tab), named.
inline QLabel* nomeCampo(QWidget* pai, const char* objeto, int x, int y, int w)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    l->setGeometry(x, y, w, 16);
    l->setProperty("campo", true);
    return l;
}

template <class E>
E* campo(QWidget* pai, ui::DataSource* ds, const char* nome, const char* field, int x, int y, int w)
{
    auto* e = new E(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(field));
    e->setGeometry(x, y, w, 21);
    return e;
}

// A box of a "1"/"0" field.
inline ui::DBCheckBox* caixa(QWidget* pai, ui::DataSource* ds, const char* nome, const QString& texto,
                             const char* field, int x, int y, int w)
{
    auto* c = new ui::DBCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setDataSource(ds);
    c->setDataField(QLatin1String(field));
    c->setValueChecked(QStringLiteral("1"));
    c->setValueUnchecked(QStringLiteral("0"));
    c->setGeometry(x, y, w, 19);
    return c;
}

inline ui::SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 23)
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, w, 21);
    return b;
}

} // namespace korva::item_entrada
