/*
 * Builds and checks the dialog for one shipping criterion, which shows either a date range or a
 * batch number depending on the radio buttons of the item window. Showing it picks the panel and
 * gives a new row today's dates; saving checks just the panel in view and then hands over to the
 * base class. The limit on the quantity is not tested here but in the item window's before-post
 * event, which also clears the fields of the kind not chosen.
 */
#include "sales/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "sales/items/CamposItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace korva {

namespace {

} // namespace

// The item window is both the Qt parent and the source of the radio button state, so it has to
// outlive the dialog.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto* item, ui::DataSource* ds)
    : TF_DetailGrid5(item), m_item(item)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
    setWindowTitle(S("Detalhes Critério Expedição"));
    const auto painel = [this](const char* nome) {
        auto* f = new QFrame(this);
        f->setObjectName(QLatin1String(nome));
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        mainLayout()->addWidget(f);
        return f;
    };
    const auto data = [ds](QWidget* pai, const char* nome, const char* campo) {
        auto* e = new ui::DBDateEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(100);
        return e;
    };
    pnlData = painel("pnlData");
    edtDataInicial = data(pnlData, "edtDataInicial", "DATA_INICIAL");
    edtDataFinal = data(pnlData, "edtDataFinal", "DATA_FINAL");
    pnlData->layout()->addWidget(new QLabel(S("Data Inicial"), pnlData));
    pnlData->layout()->addWidget(edtDataInicial);
    pnlData->layout()->addWidget(new QLabel(S("Data Final"), pnlData));
    pnlData->layout()->addWidget(edtDataFinal);
    // The cast relies on painel giving each frame a QHBoxLayout; the QLayout that layout() returns
    // has no addStretch.
    static_cast<QHBoxLayout*>(pnlData->layout())->addStretch(1);
    pnlNumeroLote = painel("pnlNumeroLote");
    edtNumeroLote = itens::CampoItem(pnlNumeroLote, ds, "edtNumeroLote", "NUMERO_LOTE", 160);
    pnlNumeroLote->layout()->addWidget(new QLabel(S("Número Lote"), pnlNumeroLote));
    pnlNumeroLote->layout()->addWidget(edtNumeroLote);
    static_cast<QHBoxLayout*>(pnlNumeroLote->layout())->addStretch(1);
    auto* q = painel("pnlQuantidade");
    edtQuantidade = itens::CampoItem(q, ds, "edtQuantidade", "QUANTIDADE", 100);
    q->layout()->addWidget(new QLabel(S("Quantidade"), q));
    q->layout()->addWidget(edtQuantidade);
    static_cast<QHBoxLayout*>(q->layout())->addStretch(1);
    mainLayout()->addStretch(1);
    // Provisional: FormShow sets it again once it knows which panel is visible.
    FirstTabField = edtDataInicial;
    resize(420, 200);
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    m_item->criterio = 1;
    // Only a new row gets default dates; a changed one keeps its own. The dates are filled in for
    // a batch too, and the post clears them.
    if (MainTable && MainTable->state() == db::DatasetState::Insert) {
        // The date comes from the server and the empty time becomes midnight, so both ends of the
        // range start out equal and pass the order check.
        const QDateTime hoje(DataServidor().date(), QTime());
        MainTable->fieldByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(hoje);
        MainTable->fieldByName(QStringLiteral("DATA_FINAL")).setAsDateTime(hoje);
    }
    const bool datas = m_item->rbDataProducao->isChecked() || m_item->rbDataValidade->isChecked();
    pnlData->setVisible(datas);
    pnlNumeroLote->setVisible(!datas);
    // The first field must be on the visible panel, as a hidden control cannot take the focus.
    FirstTabField = datas ? static_cast<QWidget*>(edtDataInicial) : static_cast<QWidget*>(edtNumeroLote);
    ui::setActiveControl(this, FirstTabField);
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(QObject* Sender)
{
    // Runs before the fields are read, so the checks see whatever it leaves in the row.
    ExecutaOnExit();
    // The focus is moved before Abort, because nothing after Abort is executed.
    const auto recusa = [this](QWidget* campo, const char* texto) {
        ui::Dialogs::instance().warning(S(texto));
        ui::setActiveControl(this, campo);
        ui::Abort();
    };
    const db::Field& inicial = MainTable->fieldByName(QStringLiteral("DATA_INICIAL"));
    const db::Field& final_ = MainTable->fieldByName(QStringLiteral("DATA_FINAL"));
    if (pnlData->isVisible()) {
        // Both null checks come before the comparison, which needs two real dates.
        if (inicial.isNull())
            recusa(edtDataInicial, "Data Inicial Deve Ser Preenchida.");
        if (final_.isNull())
            recusa(edtDataFinal, "Data Final Deve Ser Preenchida.");
        // Equal dates are one day's production or validity.
        if (final_.asDateTime() < inicial.asDateTime())
            recusa(edtDataFinal, "Data Inicial Deve Ser Menor Que a Data Final");
    } else if (pnlNumeroLote->isVisible()
               && MainTable->fieldByName(QStringLiteral("NUMERO_LOTE")).asString().trimmed().isEmpty()) {
        // The text is trimmed first, so a batch number made only of spaces is refused as empty.
        recusa(edtNumeroLote, "Número do Lote dev ser Preenchido.");
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

} // namespace korva
