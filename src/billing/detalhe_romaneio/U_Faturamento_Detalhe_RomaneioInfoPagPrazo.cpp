// A term installment of a freight payment.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

// Filled in by detalhe() of the payment dialog, which also destroys the dialog; the destructor
// below then sets it back to null.
TF_Faturamento_Detalhe_RomaneioInfoPagPrazo* F_Faturamento_Detalhe_RomaneioInfoPagPrazo = nullptr;

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(ui::DataSource* fonte,
                                                                                         QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioInfoPagPrazo"));
    setWindowTitle(QStringLiteral("Detalhes Informações do Pagamento a Prazo"));
    QGridLayout* g = detalhe_romaneio::corpoDialogo(*this, Band.Panel_ToolBar);
    QWidget* corpo = g->parentWidget();
    using detalhe_romaneio::editor;
    // This dialog holds no rules of its own. The date and the value are checked when the row is
    // posted, by Q_InformacoesPagPrazoBeforePost in the payment dialog, whose dataset stands
    // behind fonte.
    edtVencimento = editor(corpo, g, 0, 0, "edtVencimento", "Vencimento", "DATA_VENCIMENTO", fonte);
    edtValorParcela = editor(corpo, g, 1, 0, "edtValorParcela", "Valor Parcela", "VALOR_PARCELA", fonte);
    FirstTabField = edtVencimento;
}

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::~TF_Faturamento_Detalhe_RomaneioInfoPagPrazo()
{
    // Resets the pointer just when it still refers to this object, so a newer dialog's pointer
    // survives.
    if (F_Faturamento_Detalhe_RomaneioInfoPagPrazo == this)
        F_Faturamento_Detalhe_RomaneioInfoPagPrazo = nullptr;
}

} // namespace korva
