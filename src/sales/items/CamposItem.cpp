/*
 * Builds the small pieces shared by the order-line screens: bound edits, row buttons, and detail
 * queries that PreparaDetalheItem sets up once and AbrePorItem then opens for one line at a time.
 */
#include "sales/items/CamposItem.h"

#include "db/Query.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QBoxLayout>

namespace korva::itens {

ui::DBEdit* CampoItem(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura, bool leitura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setFixedWidth(largura);
    if (leitura) {
        // Read-only alone would still let Tab stop on the edit, so the focus policy is switched
        // off too.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

ui::SpeedButton* BotaoItem(QWidget* pai, QBoxLayout* l, const char* nome, const char* texto)
{
    auto* b = new ui::SpeedButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

void PreparaDetalheItem(QObject* dono, db::Query& q, ui::DataSource& ds, const char* nome, const char* sql,
                        const QString& insert, const QString& modify, const QString& remove)
{
    q.setParent(dono);
    q.setObjectName(QLatin1String(nome));
    q.setSql(QString::fromUtf8(sql));
    q.setCachedUpdates(true);
    db::UpdateSql& u = q.updateSql();
    u.insertSQL = QStringList{insert};
    u.modifySQL = QStringList{modify};
    u.deleteSQL = QStringList{remove};
    ds.setParent(dono);
    ds.setDataset(&q);
}

void AbrePorItem(db::Query& q, const QVariant& item)
{
    // Closed before the parameter changes, so the rows of the previous line do not stay open
    // beside the new key.
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
    q.open();
}

} // namespace korva::itens
