#pragma once

#include "print/PageReport.h"

#include <QList>

#include <memory>

namespace korva {

namespace db {
class Query;
}

// The cheque request of payable titles: one line per title of
// KORVA_FIN.V_TITULO_PAGAR with its late interest and discount of today.
class TF_Relatorio_Solicitacao_Cheque {
public:
    TF_Relatorio_Solicitacao_Cheque();
    ~TF_Relatorio_Solicitacao_Cheque();

    db::Query* Q_Relatorio;
    print::PageReport Relatorio;

    // Q_Relatorio over the given titles.
    void SelecionaTitulos(const QList<double>& Chaves);
    // Opens the query and sends the report to the printer.
    void Imprime(int Copias);

private:
    std::unique_ptr<db::Query> m_query;
};

} // namespace korva
