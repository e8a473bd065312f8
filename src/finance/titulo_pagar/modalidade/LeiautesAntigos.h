#pragma once

#include <QString>

class QTabWidget;
class QWidget;

namespace korva {
namespace db {
class Query;
}
namespace ui {
class DataSource;
}

namespace modalidade {

// The radio groups of the first Bradesco tab (its DOC/TED type, purposes, account
// and document types, balance-check time and DDA panel) and of HSBC (service
// type, clearing house, account type), with their click and exit rules.
void MontaGruposBradesco(QWidget* Form, QTabWidget* Paginas, db::Query& Linha, ui::DataSource* ds);
void MontaGruposHsbc(QWidget* Form, QTabWidget* Paginas, db::Query& Linha, ui::DataSource* ds);
// What the row's code shows and enables on those pages.
void ArrumaBradesco(QTabWidget* Paginas, db::Query& Linha);
void ArrumaHsbc(QTabWidget* Paginas, db::Query& Linha);

} // namespace modalidade
} // namespace korva
