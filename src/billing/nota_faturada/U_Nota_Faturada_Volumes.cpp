/*
 * Puts the invoiced-documents list in a grid where only the volume count can be edited. The grid
 * borrows the list's data source instead of opening a query of its own, so both windows work on
 * the same current row and the same pending edits.
 */
#include "billing/nota_faturada/U_Nota_Faturada_Volumes.h"

#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

namespace korva {

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Nota_Faturada_Volumes"));
    setWindowTitle(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The cast gives null for a parent of another type, and the grid then gets no data source
    // here.
    if (auto* lista = qobject_cast<TF_Nota_Faturada*>(parent))
        DBGrid1->setDataSource(lista->DS_Nota_Fiscal);
    const auto coluna = [](const char* campo, const char* titulo, bool editavel) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = !editavel;
        return c;
    };
    DBGrid1->setColumns({coluna("NUMERO_PEDIDO", "No. Pedido", false), coluna("NOTA_SAIDA", "No. Nota", false),
                         coluna("RAZAO_SOCIAL", "Razão Social Cliente", false),
                         coluna("QUANTIDADE_VOLUMES", "Volume", true)});
    mainLayout()->addWidget(DBGrid1, 1);
    // Only saving and leaving: there is no new row here.
    ToolBarBand::setButtonVisible(B_Novo, false);
    resize(560, 320);
}

TF_Nota_Faturada_Volumes::~TF_Nota_Faturada_Volumes()
{
    // Cleared only while it still points to this window, so destroying an older one leaves a newer
    // one's pointer intact.
    if (F_Nota_Faturada_Volumes == this)
        F_Nota_Faturada_Volumes = nullptr;
}

void TF_Nota_Faturada_Volumes::FormShow(QObject* Sender)
{
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}

} // namespace korva
