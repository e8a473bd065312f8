#pragma once

#include "core/RepasseImpressao.h"

#include <QString>

#include <memory>
#include <vector>

namespace korva {

namespace db {
class Query;
}

// The print hand-over of the centre's invoices to the per-client duplicate
// layouts, which read it as they read the invoiced-documents list: the four
// duplicate texts, the marchant check and the duplicate printer.
class RepasseDuplicatasCentro : public TRepasseImpressao {
public:
    // notas: the financial documents on the row that chose the text.
    explicit RepasseDuplicatasCentro(db::Query& notas);
    ~RepasseDuplicatasCentro() override;

    // The text of the invoice of notas' current row: the standard one outside
    // meatpacking and soap plants, else method C (the one without titles when
    // the load list has orders of commission type 3), or the marchant one.
    QString escolheTexto();

private:
    db::Query* consulta(const QString& sql);
    std::vector<std::unique_ptr<db::Query>> m_consultas;
};

// The layout an accepted duplicate name of the configuration prints through;
// empty for any other name.
QString ExportacaoDuplicataCentro(const QString& nome);

// The duplicates of key 8's invoices through the layout: under key 0 the
// invoices, or under key 2 their titles for the layout that reads titles;
// that key is cleared again afterwards.
void ImprimeDuplicatasCentro(const QString& exportacao, db::Query& notas);

} // namespace korva
