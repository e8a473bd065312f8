#pragma once

#include "framework/U_Relatorio_Default.h"

#include <QObject>
#include <QString>

namespace korva::db {
class Query;
}

namespace korva {

// The materials of one inbound invoice, listed for the company they go to:
// the invoice's numbers and totals once, then its items with their warehouse
// and the material's average cost today.
class TF_Relatorio_Nota_Entrada_Unica : public QObject, public TF_Relatorio_Default {
public:
    // nota: the invoice's header row (the detail's main table).
    explicit TF_Relatorio_Nota_Entrada_Unica(db::Query& nota, QObject* parent = nullptr);

    db::Query* Query1;
    db::Query* Q_Item_Entrada;
    print::ReportElement* NotaEntradaID;
    print::ReportElement* EmpresaOrigemID;
    print::ReportElement* EmpresaDestinoID;
    print::ReportElement* DataEntrada;
    print::ReportElement* DataEmissao;
    print::ReportElement* TotalItens;
    print::ReportElement* TotalGeral;

    QString EmpresaDestino() const { return FEmpresaDestinoID; }
    void SetEmpresaDestino(const QString& valor);

    // Before the report prints: the items read again and the captions set.
    void QuickRepBeforePrint();

private:
    db::Query& m_nota;
    QString FEmpresaDestinoID;
};

} // namespace korva
