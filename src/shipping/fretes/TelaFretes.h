#pragma once

#include "ui/DataSource.h"
#include "ui/DatasetModel.h"

#include <QLatin1String>
#include <QVariant>

class QCheckBox;
class QLayout;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Session;
} // namespace db
namespace ui {
class DBEdit;
class DBGrid;
} // namespace ui

// Pieces the freight-bill and manifest screens build alike.
namespace fretes {

// Where these screens run their statements.
db::Session& sessao();

// An edit named nome bound to campo of ds; largura fixes its width (0: free).
ui::DBEdit* edit(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura);

// A grid column: its field, its title and its width in pixels.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura);

// A box of the lists' state filter, in the colour of the rows it shows, added to l.
QCheckBox* caixaSituacao(QWidget* pai, QLayout* l, const char* nome, const char* texto, const char* cor);

// The text colour of a list's row by its SITUACAO: white on a marked or the
// focused row, blue for aberta (the state still open), black when printed,
// red otherwise.
QVariant corSituacao(const ui::DBGrid& grade, db::Dataset& lista, int row, int role, QLatin1String aberta);

} // namespace fretes
} // namespace korva
