#pragma once

#include <QString>
#include <QVariant>

class QBoxLayout;
class QObject;
class QWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DataSource;
class SpeedButton;
}

// The pieces the order line's screen and its detail dialogs build alike.
namespace itens {

// An edit on campo of ds; a read-only one takes no focus either.
ui::DBEdit* CampoItem(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura,
                      bool leitura = false);

// A button of texto (UTF-8) at the end of l.
ui::SpeedButton* BotaoItem(QWidget* pai, QBoxLayout* l, const char* nome, const char* texto);

// The rows a line keeps in a table of its own, saved by a dialog: cached
// updates with their three statements, and ds on them.
void PreparaDetalheItem(QObject* dono, db::Query& q, ui::DataSource& ds, const char* nome, const char* sql,
                        const QString& insert, const QString& modify, const QString& remove);

// Reopens q on the rows of the line item (:SEQUENCIAL_ITEM_PEDIDO).
void AbrePorItem(db::Query& q, const QVariant& item);

} // namespace itens
} // namespace korva
