// The open invoice's unit costs, through the item family's routine, and the
// waiting panel while the list and the detail take the invoice.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "inbound/item/CustoUnitarioItem.h"
#include "inbound/xml_import/GravacaoXmlApoio.h"

#include <QLabel>

namespace korva {

using namespace xml_import::gravacao;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada)
{
    if (!geraCustoMedio)
        return;
    item_entrada_custo::AtualizaCustoUnitarioNota(sessao(), SQ_NotaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mostraAguarde(int esquerda, int topo)
{
    if (!pnlGerandoNota) {
        pnlGerandoNota = new QLabel(QString::fromUtf8("Aguarde, criando nota!"), this);
        pnlGerandoNota->setObjectName(QStringLiteral("pnlGerandoNota"));
        pnlGerandoNota->setAlignment(Qt::AlignCenter);
        pnlGerandoNota->setFrameShape(QFrame::Panel);
        pnlGerandoNota->setAutoFillBackground(true);
        pnlGerandoNota->resize(260, 60);
    }
    pnlGerandoNota->move(esquerda, topo);
    pnlGerandoNota->show();
    pnlGerandoNota->raise();
    pnlGerandoNota->repaint();
}

} // namespace korva
