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

} // namespace korva::nota_saida
