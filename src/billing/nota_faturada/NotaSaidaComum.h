#pragma once

#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Session.h"

#include <QString>
#include <QVariant>

// Small helpers the invoice detail's files share.
namespace korva::nota_saida {

inline db::Session& sessao()
{
    return *db::Session::defaultSession();
}

inline bool editando(const db::Dataset* q)
{
    return q->state() == db::DatasetState::Edit || q->state() == db::DatasetState::Insert;
}

// The first column of the first row of a one-parameter query, 0 without one.
inline double primeiro(const QString& sql, const QString& param, const QVariant& valor)
{
    db::Params p;
    p.add(param).setValue(valor);
    const db::Result r = sessao().exec(sql, p);
    return r.rows() == 0 || r.isNull(0, 0) ? 0 : r.text(0, 0).toDouble();
}

} // namespace korva::nota_saida
