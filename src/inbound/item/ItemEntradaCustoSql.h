#pragma once

#include <QString>

// The texts of the unit cost's walk over complementary invoices, for the
// item screen's queries and their bench.
namespace korva::item_entrada_custo {

QString SqlNFComplementar();
QString SqlNFOrigem();
QString SqlNFItem();

} // namespace korva::item_entrada_custo
