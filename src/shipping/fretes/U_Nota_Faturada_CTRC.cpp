/*
 * Lets the user choose between editing the bills of billing's current load list and generating new
 * ones. Both ways open a modal screen that lives only for the call, with a global pointer set
 * while it is open. The edit way first reads the load list's bills, to preset the bill list's
 * filters before showing it.
 */
#include "shipping/fretes/U_Nota_Faturada_CTRC.h"

#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "shipping/fretes/U_GerarFrete.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QVBoxLayout>

#include <memory>

namespace korva {

void AbreGerarFrete(QWidget* Owner)
{
    auto tela = std::make_unique<TF_GerarFrete>(Owner);
    F_GerarFrete = tela.get();
    // Declared after tela, so it is destroyed first: the global is cleared before the screen is
    // deleted, also when showModal throws.
    struct Solta {
        ~Solta() { F_GerarFrete = nullptr; }
    } solta;
    ui::Dialogs::instance().showModal(tela.get());
}

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Nota_Faturada_CTRC"));
    setWindowTitle(QStringLiteral("Opções"));
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    RadioGroup1 = new ui::RadioGroup(QString(), corpo);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
    RadioGroup1->setItemIndex(0);
    v->addWidget(RadioGroup1);
    mainLayout()->addWidget(corpo, 1);
    resize(260, 150);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(QObject* Sender)
{
    TFilter5::SpeedButton2Click(Sender);
    // Index 1 generates; whatever else the group returns falls to editing.
    if (RadioGroup1->itemIndex() == 1)
        AbreGerarFrete(this);
    else
        EditarCTRC();
}

void TF_Nota_Faturada_CTRC::EditarCTRC()
{
    // Without a billing screen the load list is 0.
    const double romaneio = F_Faturamento ? F_Faturamento->RomaneioCorrente() : 0;
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    const db::Result fretes = db::Session::defaultSession()->exec(fretes_ctrc::SqlFretesDoRomaneio(), p);
    auto lista = std::make_unique<TF_Fretes_CTRC>(this);
    F_Fretes_CTRC = lista.get();
    struct Solta {
        ~Solta() { F_Fretes_CTRC = nullptr; }
    } solta;
    TF_Fretes_CTRC& l = *lista;
    l.editar_frete = true;
    db::Query& q = *l.Q_Fretes;
    // The filter text brings in the SEQUENCIAL_ROMANEIO parameter, so it must be appended before
    // the parameter is set.
    q.setSql(q.sqlText() + fretes_ctrc::FiltroRomaneio());
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    const QDate hoje = DataServidor().date();
    // No bill: company 0, which shows none.
    l.Q_Empresa->close();
    l.Q_Empresa->open();
    l.Combo_Empresa->setKeyValue(fretes.rows() > 0 ? fretes.text(0, 0).toDouble() : 0.0);
    // The period runs from the date in the first row to the server's today.
    l.DateEdit1->setDate(fretes.rows() > 0 ? QDate::fromString(fretes.text(0, 1), Qt::ISODate) : hoje);
    l.DateEdit2->setDate(hoje);
    // All three are ticked so that status does not hide a bill of the load list. FiltrarTipo comes
    // last, once every filter is set.
    for (QCheckBox* c : {l.CheckBox_Pendentes, l.CheckBox_Impressos, l.CheckBox_Cancelados})
        c->setChecked(true);
    l.FiltrarTipo();
    ui::Dialogs::instance().showModal(&l);
}

} // namespace korva
