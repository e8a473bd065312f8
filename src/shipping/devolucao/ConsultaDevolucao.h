#pragma once

#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace korva::devolucao {

inline db::Session& sessao()
{
    return *db::Session::defaultSession();
}

// Values bound by name, each as a number, a text or null.
using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

inline db::Params parametros(Valores valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores) {
        db::Param& x = p.add(QString::fromLatin1(nome), valor.typeId() == QMetaType::QString ? db::DataType::String
                                                        : valor.typeId() == QMetaType::QDateTime ? db::DataType::DateTime
                                                                                                  : db::DataType::Float);
        x.setValue(valor);
    }
    return p;
}

inline db::Result executa(const QString& sql, Valores valores = {})
{
    return sessao().exec(sql, parametros(valores));
}

inline bool existe(const QString& sql, Valores valores = {})
{
    return executa(sql, valores).rows() > 0;
}

// One step written at once: in its own transaction unless one is open.
template <class F>
void passo(F&& trabalho)
{
    if (sessao().inTransaction())
        trabalho();
    else
        sessao().transact(trabalho);
}

} // namespace korva::devolucao
