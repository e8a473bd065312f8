// The volumes of an imported or reversal invoice, on the transport tab.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

namespace korva {

// Adds the volumes row to the transport panel. It needs montaTransporte to have run, since it uses
// PnlTransporte and appends to that panel's layout.
void TF_Nota_Entrada_Detalhe_Novo::montaVolumes()
{
    PnlQuantVol = new QWidget(PnlTransporte);
    PnlQuantVol->setObjectName(QStringLiteral("PnlQuantVol"));
    auto* linha = new QHBoxLayout(PnlQuantVol);
    linha->setContentsMargins(0, 0, 0, 0);
    // Makes a label and an edit bound to a field of the invoice row, and returns the edit.
    // HabilitaTransporte and DesabilitaTransporte look up these object names, so renaming one here
    // drops it from both.
    auto edicao = [this, linha](const char* rotulo, const char* nomeRotulo, const char* nome, const char* campo,
                                int largura) {
        auto* l = new QLabel(QString::fromUtf8(rotulo), PnlQuantVol);
        l->setObjectName(QLatin1String(nomeRotulo));
        auto* e = new ui::DBEdit(PnlQuantVol);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(Lista->DS_Nota_Entrada);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(largura);
        linha->addWidget(l);
        linha->addWidget(e);
        return e;
    };
    DBEdit12 = edicao("Qtd. Volumes", "lblQtdVolumes", "DBEdit12", "QUANTIDADE_VOLUMES", 80);
    DBEdit18 = edicao("Espécie Volumes", "lblEspVol", "DBEdit18", "ESPECIE_VOLUMES", 160);
    linha->addStretch(1);
    PnlTransporte->layout()->addWidget(PnlQuantVol);
    // The row starts hidden. findChild also finds hidden widgets, so enabling and colouring still
    // reach it.
    PnlQuantVol->setVisible(false);
}

} // namespace korva
