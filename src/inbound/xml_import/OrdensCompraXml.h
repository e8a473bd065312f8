#pragma once

#include "db/Params.h"

#include <QString>

namespace korva {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace xml_import {

// The listed purchase orders as (year, number) pairs, from the bound text
// :ORDENS with one "year/number" line each; a line that is no such pair
// matches no order.
const QString& OrdensListadas();

// The material band's and the titles' searches (kinds 0, 5, 6, 7, 10): the
// SQL with its bound values and the default search field; 0 for another kind.
int PesquisaMaterial(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t, int tipo, QString& sql, db::Params& ps);

// The listed orders' materials, each with its order (the first rows of the
// material search), and the usable material with its purchase unit for a
// code and the XML unit (:CODIGO_MATERIAL, :UNIDADE).
const QString& SqlMateriaisDasOrdens();
const QString& SqlMaterialDoItem();

// The purchase orders of the issuer (and of its head office and branches)
// the company may still receive, as b_add_ordem offers them.
const QString& SqlOrdensCompraAbertas();

} // namespace xml_import
} // namespace korva
