// "Valor Frete": altering a load list's freight.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA_Tela.h"
#include "db/Query.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

// Lets the user edit a load list's freight rate, expenses and justification through controls bound
// to the invoicing screen's DS_Romaneio, so the form keeps no separate copy of the values. The
// constructor builds the controls once and needs F_Faturamento to exist already. Each FormShow
// then takes the rate's caption and the expense permissions from the closing screen, when there is
// one. Leaving the rate editor hands control back to that screen for its container freight check.
TF_Faturamento_Detalhe_Romaneio_Frete* F_Faturamento_Detalhe_Romaneio_Frete = nullptr;

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Frete"));
    setWindowTitle(QStringLiteral("Valor Frete"));
    ToolBarBand::setButtonVisible(B_Novo, false);
    Novo1->setVisible(false);
    // The base form may already have installed a layout, and a QWidget holds only one, so an
    // existing QVBoxLayout is reused and a new one is made only when none is found.
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    if (!raiz) {
        raiz = new QVBoxLayout(this);
        raiz->setContentsMargins(0, 0, 0, 0);
    }
    raiz->addWidget(Band.Panel_ToolBar);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    ui::DataSource* ds = F_Faturamento->DS_Romaneio;
    using detalhe_romaneio::editor;
    edtValorFrete = editor(corpo, g, 0, 0, "edtValorFrete", "Valor Frete (KG)", "VALOR_FRETE_TABELA", ds);
    // Found by the name "lbl_" plus the editor's name; FormShow uses the pointer without a null
    // test, so the two names must change together.
    LbValorFrete = corpo->findChild<QLabel*>(QStringLiteral("lbl_edtValorFrete"));
    edtValorDescarga = editor(corpo, g, 1, 0, "edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA", ds);
    edtValorPedagio = editor(corpo, g, 2, 0, "edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO", ds);
    edtValorSeguro = editor(corpo, g, 3, 0, "edtValorSeguro", "Valor Seguro", "VALOR_SEGURO", ds);
    edtDespesaAdicional = editor(corpo, g, 4, 0, "edtDespesaAdicional", "Desp. Adicional", "DESPESA_ADICIONAL_FRETE", ds);
    g->addWidget(new QLabel(QStringLiteral("Justificativa"), corpo), 5, 0);
    mmJustificativa = new ui::DBMemo(corpo);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    mmJustificativa->setDataSource(ds);
    mmJustificativa->setDataField(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"));
    g->addWidget(mmJustificativa, 5, 1);
    raiz->addWidget(corpo, 1);
    FirstTabField = edtValorFrete;
    edtValorFrete->onExit = [this](QObject* s) { edtValorFreteExit(s); };
}

TF_Faturamento_Detalhe_Romaneio_Frete::~TF_Faturamento_Detalhe_Romaneio_Frete()
{
    // Cleared only when it still points here, so destroying an older instance does not wipe the
    // pointer to a newer one.
    if (F_Faturamento_Detalhe_Romaneio_Frete == this)
        F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    TF_Faturamento_Detalhe_Romaneio* tela = F_Faturamento_Detalhe_Romaneio;
    // Reset first, so a caption from an earlier showing does not remain when the query is closed
    // or empty.
    LbValorFrete->setText(QStringLiteral("Valor Frete (KG)"));
    if (!tela)
        return;
    db::Query& valores = *tela->Q_ValoresTelaAutomatico;
    if (valores.active() && !valores.isEmpty())
        LbValorFrete->setText(valores.fieldByName(QStringLiteral("LABEL_FRETE")).asString());
    const std::pair<ui::DBEdit*, bool> despesas[] = {{edtValorDescarga, tela->vPermiteAlterarDescarga},
                                                     {edtValorPedagio, tela->vPermiteAlterarPedagio},
                                                     {edtValorSeguro, tela->vPermiteAlterarSeguro},
                                                     {edtDespesaAdicional, tela->vPermiteAlterarDespAdic}};
    // A refused expense becomes read-only; edtValorFrete is not in the list, so its state is left
    // alone here.
    for (const auto& [e, permite] : despesas) {
        e->setReadOnly(!permite);
        EstiloEdicaoControle(e, permite);
    }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit(QObject*)
{
    if (F_Faturamento_Detalhe_Romaneio)
        F_Faturamento_Detalhe_Romaneio->validarFreteContainer(false);
}

} // namespace korva
