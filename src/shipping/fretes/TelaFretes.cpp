/*
 * Builds the small controls that the freight screens share and picks the text colour of their list
 * rows. The functions keep no state of their own; they work on the widgets, data source and
 * dataset passed to them.
 */
#include "shipping/fretes/TelaFretes.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Session.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QLayout>

namespace korva::fretes {

// The default session must exist before the first call, as its pointer is dereferenced without a
// test.
db::Session& sessao()
{
    return *db::Session::defaultSession();
}

ui::DBEdit* edit(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura)
{
    return {.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura};
}

QCheckBox* caixaSituacao(QWidget* pai, QLayout* l, const char* nome, const char* texto, const char* cor)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    // The colour goes into the style sheet as it stands, so cor must be a colour that Qt style
    // sheets understand.
    c->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
    l->addWidget(c);
    return c;
}

QVariant corSituacao(const ui::DBGrid& grade, db::Dataset& lista, int row, int role, QLatin1String aberta)
{
    if (role != Qt::ForegroundRole)
        return {};
    // recNo counts from 1 and row from 0, so record 3 is row 2. Without focus in the grid, the
    // current row keeps its state colour.
    if (grade.rowSelected(row) || (grade.hasFocus() && row == lista.recNo() - 1))
        return QColor(Qt::white);
    const db::Field* f = lista.findField(QStringLiteral("SITUACAO"));
    // If the list has no SITUACAO field the state is an empty text, which is compared like any
    // other.
    const QString s = f ? f->valueAt(row).toString() : QString();
    if (s == aberta)
        return QColor(Qt::blue);
    if (s == QLatin1String("I"))
        return QColor(Qt::black);
    return QColor(Qt::red);
}

} // namespace korva::fretes
