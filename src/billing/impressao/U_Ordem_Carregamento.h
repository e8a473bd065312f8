#pragma once

#include "print/PageReport.h"

#include <QList>
#include <QObject>

class QWidget;

namespace korva {

namespace db {
class MemTable;
class Query;
}

// The delivery order ("Ordem de Entrega") of a set of invoices: one page
// report over Q_Ordem_Carregamento, a group per load list, shown in the
// preview. The invoiced-documents list and the invoicing screen each keep
// one (its logo is read once per instance).
class TOrdemCarregamento : public QObject {
    Q_OBJECT
public:
    explicit TOrdemCarregamento(QObject* parent = nullptr);
    ~TOrdemCarregamento() override;

    db::Query* Q_Ordem_Carregamento;
    print::PageReport RP_Ordem_Carregamento;
    print::ReportElement* ppImage1 = nullptr;

    // Puts the invoices under key 0 of KORVA.CLAUSULA_IN and shows their
    // delivery order; without any says "Não há ordens de entrega a serem
    // impressas !" and shows nothing. False when nothing was shown.
    bool Imprime(const QList<double>& notas, QWidget* dono);

    void RP_Ordem_CarregamentoBeforePrint();

private:
    void criaRelatorio();
    db::MemTable* m_linhas;
    print::ReportBand m_grupoCabecalho{QStringLiteral("groupHeader")};
    print::ReportBand m_grupoRodape{QStringLiteral("groupFooter")};
    // The row the page being made starts with, for the page header's values.
    int m_linha = 0;
};

} // namespace korva
