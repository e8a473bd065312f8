#pragma once

#include <QList>
#include <QString>

namespace korva {

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

// A grid column as a listing takes it.
struct ColunaListagem {
    QString campo;
    QString titulo;
    int largura = 0; // pixels
    bool visivel = true;
    Qt::Alignment alinhamentoTitulo;
    Qt::Alignment alinhamento; // the column's, else its field's
};

// The dataset behind the grid (nullptr when it has none) and its columns in
// the grid's order.
db::Dataset* DatasetDaGrade(const ui::DBGrid* grid);
QList<ColunaListagem> ColunasDaGrade(const ui::DBGrid* grid);

} // namespace korva
