#pragma once

#include <QString>

#include <functional>

namespace korva {

namespace db {
class Dataset;
class Query;
class Session;
} // namespace db

// The unit cost of an inbound item (VALOR_UNITARIO), needing no screen: the
// item screen runs it on the row it edits, the import saves over the items
// of the invoice they have just written.
namespace item_entrada_custo {

// The three queries of the walk over complementary invoices, declared once by
// their owner and reopened at each call.
struct ConsultasCusto {
    db::Query& complementar;
    db::Query& origem;
    db::Query& item;
};
// Gives each its text.
void PreparaConsultas(const ConsultasCusto& q);

// Recomputes VALOR_UNITARIO of item (a row in edit or insert) over its
// invoice nota (the header row, as the list reads it) and the invoice's
// chain: forward to its last complement, back to its first origin. The
// header's company and totals are copied into the row on the way; difal runs
// before each row's cost (the edited row's differential). Answers the value
// the row held before.
double ValorUnitario(const ConsultasCusto& q, db::Dataset& item, db::Dataset& nota, const std::function<void()>& difal);

// The item's DIFAL form: kept when mantemForma (an invoice of a return), else
// the rules'.
QString FormaDifal(db::Dataset& item, db::Dataset& nota, bool mantemForma);
// The edited row's differential: its form (unless kept) and, for a positive
// merchandise value, its value and base.
void CalculaValorDiferencialAliquota(db::Dataset& item, db::Dataset& nota, bool mantemForma, bool liberaBase);

// Every item of the invoice (its number) recomputed and written, on the
// session's open transaction: the import saves' unit costs.
void AtualizaCustoUnitarioNota(db::Session& sessao, double sequencialNota);

} // namespace item_entrada_custo
} // namespace korva
