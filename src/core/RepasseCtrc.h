#pragma once

#include <QVariantList>

namespace korva {

class TRDprint;
namespace db {
class Query;
}

// What the freight-bill list hands a bill print named by the configuration:
// the bills (the list's query and the keys chosen, in the order chosen), the
// company row, whether it prints or previews, the two text printers of the
// list and its rural-property query. A print reads only this.
struct TRepasseCtrc {
    db::Query* Q_Fretes = nullptr;
    QVariantList Selecionados;
    db::Query* Q_Empresa = nullptr;
    bool Imprimir = false;
    TRDprint* RDprint1 = nullptr;
    TRDprint* RDprint = nullptr;
    db::Query* Q_PropriedadeRural = nullptr;
};

} // namespace korva
