#pragma once

// What the two related-documents screens share: their bound reads and the
// searches both offer.
#include "db/Params.h"
#include "db/Session.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace korva::documentos_relacionados {

inline QString S(const char* t)
{
    return QString::fromUtf8(t);
}

inline QString numero(double v)
{
    return QString::number(v, 'f', 0);
}

// Values bound by name: a text as a string, anything else as a number.
inline db::Params parametros(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return p;
}

// A read with its values bound by name.
inline db::Result le(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    return db::Session::defaultSession()->exec(sql, parametros(valores));
}

// The customers and suppliers that have inbound invoices, by name.
inline QString SqlPesquisaFornecedorCliente()
{
    return S("SELECT /*PRG #1754*/ T.* FROM (SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\","
             " C.CODIGO_CLIENTE \"Código\" FROM KORVA_FIN.CLIENTE C WHERE EXISTS (SELECT 1 FROM"
             " KORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)"
             " UNION SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F"
             " WHERE EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR ="
             " F.CODIGO_FORNECEDOR)) T ORDER BY 1");
}

} // namespace korva::documentos_relacionados
