#pragma once

#include <QString>

namespace korva::duplicata_sql {

// The duplicate texts of the invoiced-documents list and of the e-document
// centre: the duplicate layouts complete each with their own filter.
// Orders of the load list whose representative earns commission type 3.
QString verificaMarchant();
// Titles of collection kinds of type "CA" of the invoice or its order.
QString impressaoDuplicata();
// The same titles of any collection kind, customer of the title.
QString impressaoDuplicataMetodoC();
QString impressaoDuplicataPaquimbeira();
// One per installment of the order's payment condition.
QString duplicataSemTitulo();
// Number the invoice's followed by "-1", value the invoice's total.
QString duplicataMarchant();

} // namespace korva::duplicata_sql
