// A term installment of a freight payment.
#include "billing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "ui/DBEdit.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

// The constructor leaves this pointer alone; whoever creates the form assigns it, and the
// destructor clears it.
TF_Faturamento_Detalhe_RomaneioInfoPagPrazo* F_Faturamento_Detalhe_RomaneioInfoPagPrazo = nullptr;

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(ui::DataSource* fonte,
                                                                                         QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioInfoPagPrazo"));
    setWindowTitle(QStringLiteral("Detalhes Informações do Pagamento a Prazo"));
    // A widget holds only one layout, so a vertical one already installed by the base class is
    // reused and a new one is created only when the cast yields null.
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    if (!raiz)
        raiz = new QVBoxLayout(this);
    raiz->addWidget(Band.Panel_ToolBar);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Builds one row of the grid, label in column 0 and edit in column 1, and binds the edit to
    // the column campo of fonte. Capturing by reference is fine because the lambda is called only
    // inside this constructor.
    const auto edit = [&](int linha, const char* nome, const char* rotulo, const char* campo) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(fonte);
        e->setDataField(QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), linha, 0);
        g->addWidget(e, linha, 1);
        return e;
    };
    edtVencimento = edit(0, "edtVencimento", "Vencimento", "DATA_VENCIMENTO");
    edtValorParcela = edit(1, "edtValorParcela", "Valor Parcela", "VALOR_PARCELA");
    raiz->addWidget(corpo, 1);
    // Can only be set here, once edit() has created the due-date field.
    FirstTabField = edtVencimento;
}

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::~TF_Faturamento_Detalhe_RomaneioInfoPagPrazo()
{
    // Compares first, so that destroying an older form does not clear a pointer that already names
    // a newer one.
    if (F_Faturamento_Detalhe_RomaneioInfoPagPrazo == this)
        F_Faturamento_Detalhe_RomaneioInfoPagPrazo = nullptr;
}

} // namespace korva
