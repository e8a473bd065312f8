// A component of a freight payment.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "core/U_KORVA_Tela.h"
#include "db/Query.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>

namespace korva {

// Set by the payment dialog's detalhe() just before the dialog is used and reset by the
// destructor, so it is null whenever no component dialog exists.
TF_Faturamento_Detalhe_RomaneioCompPagFrete* F_Faturamento_Detalhe_RomaneioCompPagFrete = nullptr;

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(ui::DataSource* fonte,
                                                                                         ui::DataSource* tipos,
                                                                                         QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioCompPagFrete"));
    setWindowTitle(QStringLiteral("Detalhes Componentes do Pagamento do Frete"));
    QGridLayout* g = detalhe_romaneio::corpoDialogo(*this, Band.Panel_ToolBar);
    QWidget* corpo = g->parentWidget();
    g->addWidget(new QLabel(QStringLiteral("Tipo"), corpo), 0, 0);
    cmbTipo = new ui::DBLookupComboBox(corpo);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    // The list belongs to the payment dialog, which opens its query in FormShow; this dialog
    // neither opens nor frees it.
    cmbTipo->setListSource(tipos);
    cmbTipo->setKeyField(QStringLiteral("CODIGO"));
    cmbTipo->setListField(QStringLiteral("DESCRITIVO"));
    cmbTipo->setDataSource(fonte);
    cmbTipo->setDataField(QStringLiteral("TIPO_COMPONENTE"));
    g->addWidget(cmbTipo, 0, 1);
    using detalhe_romaneio::editor;
    edtValor = editor(corpo, g, 1, 0, "edtValor", "Valor Componente", "VALOR_COMPONENTE", fonte);
    edtDescricao = editor(corpo, g, 2, 0, "edtDescricao", "Descrição", "DESCRICAO", fonte);
    edtDescricao->setEnabled(false);
    FirstTabField = cmbTipo;
    // QComboBox emits activated for a choice by the user, not for a change made by code. That is
    // why FormShow calls cmbTipoChange() itself for the type already stored in the row.
    ui::on(cmbTipo, &QComboBox::activated, this, [this] { cmbTipoChange(); });
}

TF_Faturamento_Detalhe_RomaneioCompPagFrete::~TF_Faturamento_Detalhe_RomaneioCompPagFrete()
{
    // The comparison keeps a dialog destroyed late from clearing the pointer of a newer one.
    if (F_Faturamento_Detalhe_RomaneioCompPagFrete == this)
        F_Faturamento_Detalhe_RomaneioCompPagFrete = nullptr;
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    cmbTipoChange();
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::cmbTipoChange()
{
    // Without a main table the type counts as something other than "99", so the description stays
    // disabled.
    const bool outros = MainTable && MainTable->fieldByName(QStringLiteral("TIPO_COMPONENTE")).asString() == QLatin1String("99");
    edtDescricao->setEnabled(outros);
    EstiloEdicaoControle(edtDescricao, outros);
    // Changing the type from "99" to another code erases the description, so no text stays behind
    // in a field that can no longer be edited. The tests avoid writing outside edit mode or
    // touching a field that is already null.
    if (!outros && MainTable && DetailSave::editing(MainTable)
        && !MainTable->fieldByName(QStringLiteral("DESCRICAO")).isNull())
        MainTable->fieldByName(QStringLiteral("DESCRICAO")).clear();
}

} // namespace korva
