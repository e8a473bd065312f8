#pragma once

#include "print/PageReport.h"

#include <QObject>

namespace korva::db {
class Query;
}

namespace korva {

// The standard duplicate: one receivable title per A4 page, printed twice
// on it ("1ª Via" above, "2ª Via" below), for the invoices of selection key 8
// of the companies the user may work for. The boleto form holds it; its
// caller fills the key, reopens Q_Duplicata and shows ppRpDuplicata when
// there are rows.
class TDuplicataPadrao : public QObject {
public:
    explicit TDuplicataPadrao(QObject* parent = nullptr);

    db::Query* Q_Duplicata = nullptr;
    print::PageReport ppRpDuplicata;

    // Distance of the second copy below the first.
    static constexpr double kSegundaVia = 140.229;

private:
    void montaVia(double topo, int via);
    QList<print::ReportElement*> m_logos;
};

} // namespace korva
