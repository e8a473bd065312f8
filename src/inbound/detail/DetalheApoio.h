#pragma once

// Small pieces the detail's groups share: read-only grid columns, a query of
// the header's invoice reopened, the header saved and left in edit.
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBTableView.h"

#include <initializer_list>
#include <tuple>

namespace korva::detalhe_apoio {

// Field, caption and width of each column; the grid only shows.
inline void colunasLeitura(ui::DBTableView* grade,
                           std::initializer_list<std::tuple<const char*, const char*, int>> lista)
{
    QList<ui::DatasetModel::Column> cs;
    for (const auto& [campo, titulo, largura] : lista) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = QString::fromUtf8(titulo);
        c.readOnly = true;
        c.width = largura;
        cs << c;
    }
    grade->setColumns(cs);
}

// Reopens q for the invoice the header stands on.
inline void reabreDaNota(db::Query& q, db::Query& nota)
{
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
}

// The header saved as it stands and put back in edit.
inline void gravaCabecalhoEmEdicao(TF_Nota_Entrada_Detalhe_Novo& detalhe)
{
    db::Query& n = *detalhe.Lista->Q_Nota_Entrada;
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    detalhe.Grava();
    n.edit();
}

} // namespace korva::detalhe_apoio
