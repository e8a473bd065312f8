// The order list's print and stock actions.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "sales/orders/ImpressaoPedidoSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "ui/DBBandedTableView.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

// Prints the marked orders, or the current one when none is marked. The keys go through clause
// list 2 into the dialog's Q_Pedidos.
void TF_DigitacaoPedido::B_PrintClick(QObject*)
{
    if (!MainTable.active() || MainTable.isEmpty())
        return;
    // The list's controls come back also after an error.
    struct Volta {
        TF_DigitacaoPedido* t;
        int registro;
        ~Volta()
        {
            // The saved position is used only if it still exists: row 12 of a list that now has 10
            // is not restored.
            if (registro > 0 && registro <= t->MainTable.recordCount())
                t->MainTable.setRecNo(registro);
            t->MainTable.enableControls();
        }
    } volta{this, MainTable.recNo()};
    MainTable.disableControls();
    LimpaClausulaIn(2);
    grd_Pedido->collapseAll();
    auto dialogo = std::make_unique<TF_DigitacaoPedidoParametroRelatorio>(this);
    F_DigitacaoPedidoParametroRelatorio = dialogo.get();
    db::Field& sequencial = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    if (ContaSelecionados() > 0) {
        const db::Field& sel = MainTable.fieldByName(QStringLiteral("SELECIONA"));
        // valueAt reads by row index, counted from 0, so the list's cursor need not move.
        for (int r = 0; r < MainTable.recordCount(); ++r)
            if (sel.valueAt(r).toString() == QLatin1String("1"))
                InsereClausulaIn(2, sequencial.valueAt(r).toDouble());
    } else {
        InsereClausulaIn(2, sequencial.asFloat());
    }
    // The marker is replaced after list 2 is filled and before the dialog is shown.
    SubstituiSQL(dialogo->Q_Pedidos, QStringLiteral("/*FILTRO*/"), impressao_pedido_sql::FiltroClausula());
    // Controls are on while the dialog is open and off again afterwards, which pairs with the
    // enableControls in Volta.
    MainTable.enableControls();
    ui::Dialogs::instance().showModal(dialogo.get());
    MainTable.disableControls();
    // Cleared while the dialog still exists, so the global does not outlive it.
    F_DigitacaoPedidoParametroRelatorio = nullptr;
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick()
{
    auto dialogo = std::make_unique<TF_DigitacaoPedidoConsultaSaldo>(this);
    ui::Dialogs::instance().showModal(dialogo.get());
}

} // namespace korva
