#include "framework/ListagemColunas.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QHeaderView>

namespace korva {

db::Dataset* DatasetDaGrade(const ui::DBGrid* grid)
{
    return grid && grid->dataSource() ? grid->dataSource()->dataset() : nullptr;
}

QList<ColunaListagem> ColunasDaGrade(const ui::DBGrid* grid)
{
    QList<ColunaListagem> out;
    const QList<ui::DatasetModel::Column> columns = grid->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const ui::DatasetModel::Column& c = columns.at(i);
        ColunaListagem col;
        col.campo = c.fieldName;
        col.titulo = grid->datasetModel()->headerData(i, Qt::Horizontal).toString();
        // A hidden column keeps the width it was given.
        col.largura = c.width > 0 ? c.width : grid->columnWidth(i);
        if (col.largura <= 0)
            col.largura = grid->horizontalHeader()->defaultSectionSize();
        col.visivel = c.visible;
        col.alinhamentoTitulo = c.titleAlignment;
        const db::Field* f = grid->datasetModel()->fieldOf(i);
        col.alinhamento = c.alignment ? c.alignment : (f ? f->alignment() : Qt::Alignment(Qt::AlignLeft));
        out.append(col);
    }
    return out;
}

} // namespace korva
