#pragma once

#include <QString>

namespace korva {

namespace db {
class Query;
}
namespace print {
class PageReport;
}

// The conference DANFE: one block per invoice of notas (issuer, number and
// series, the stripe, recipient, instalments, taxes, carrier, additional
// information) and under it the invoice's items. Before each invoice prints,
// faturas and itens reopen with its ID_NOTA_FISCAL as :id_nota_fiscal.
void MontaDanfeConferencia(print::PageReport& relatorio, db::Query& notas, db::Query& faturas, db::Query& itens,
                           const QString& tarja1, const QString& tarja2, const QString& tarja3);

// The queries it reads; notas takes the invoices of selection key 2, or of
// the key given.
QString SqlDanfeNotas(int chave);
extern const QString kSqlDanfeNotas;
extern const QString kSqlDanfeFaturas;
extern const QString kSqlDanfeItens;

} // namespace korva
