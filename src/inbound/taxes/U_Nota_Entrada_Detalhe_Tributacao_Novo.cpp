/*
 * Shows one ICMS or IPI line of an inbound invoice and lets the user enter exempt or other amounts
 * by hand. FormShow gives the row a valid tax type and then calls HabilitaDesabilita, which also
 * runs on each click on the type and alone decides between editing and viewing. Leaving the
 * treatment on a new row fetches the matching remark from the detail screen. Tabbing past either
 * end of the fields saves the row, so a series of lines can be entered from the keyboard.
 */
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace korva {

// Set at the end of the constructor to the latest screen built.
TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;

namespace {

// Window colour for what may be typed, menu colour otherwise.
void habilita(QWidget* w, bool janela)
{
    w->setEnabled(janela);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                                                                 ui::DataSource* linhas)
    : TF_DetailGrid2(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo"));
    setWindowTitle(QString::fromUtf8("Nota Entrada Tributação Detalhe "));
    setWindowFlag(Qt::Window);
    PnlTributacao = new QWidget(this);
    PnlTributacao->setObjectName(QStringLiteral("PnlTributacao"));
    auto* g = new QGridLayout(PnlTributacao);
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(PnlTributacao);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(linhas);
        e->setDataField(QLatin1String(campo));
        return e;
    };
    rtipoimposto = new ui::DBRadioGroup(QStringLiteral("Imposto"), PnlTributacao);
    rtipoimposto->setObjectName(QStringLiteral("rtipoimposto"));
    // Items and values pair up by position: ICMS is stored as 1 and IPI as 2.
    rtipoimposto->setItems({QStringLiteral("ICMS"), QStringLiteral("IPI")});
    rtipoimposto->setValues({QStringLiteral("1"), QStringLiteral("2")});
    rtipoimposto->setColumns(2);
    rtipoimposto->setDataSource(linhas);
    rtipoimposto->setDataField(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    g->addWidget(rtipoimposto, 0, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Base Cálculo"), PnlTributacao), 1, 0);
    DBEdit1 = edit("DBEdit1", "BASE_CALCULO");
    // Locked until HabilitaDesabilita has looked at the invoice and the row.
    DBEdit1->setEnabled(false);
    g->addWidget(DBEdit1, 1, 1);
    cx = new ui::DBRadioGroup(QString::fromUtf8("Tributação"), PnlTributacao);
    cx->setObjectName(QStringLiteral("cx"));
    cx->setItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"),
                  QString::fromUtf8("Diferença"), QString::fromUtf8("Substituição Tributária")});
    // Stored values run from 1 to 5 while the buttons count from 0, so button 1, "Isentas", stores
    // 2. HabilitaDesabilita relies on this order.
    cx->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5")});
    cx->setDataSource(linhas);
    cx->setDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    g->addWidget(cx, 2, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Alíquota"), PnlTributacao), 3, 0);
    DBEdit2 = edit("DBEdit2", "ALIQUOTA");
    g->addWidget(DBEdit2, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor Imposto"), PnlTributacao), 4, 0);
    DBEdit3 = edit("DBEdit3", "IMPOSTO_CREDITADO");
    g->addWidget(DBEdit3, 4, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Alíquota ICMS Correspondente"), PnlTributacao), 5, 0);
    DBEdit4 = edit("DBEdit4", "ALIQUOTA_ICMS_CORRESP");
    g->addWidget(DBEdit4, 5, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Observações"), PnlTributacao), 6, 0);
    DBEdit5 = edit("DBEdit5", "OBSERVACOES");
    g->addWidget(DBEdit5, 6, 1);
    mainLayout()->addWidget(PnlTributacao, 1);
    resize(520, 380);

    // A change of tax sets the controls up again, and on a new row this also puts the treatment
    // back to 2.
    rtipoimposto->onClick = [this](QObject*) { HabilitaDesabilita(); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    cx->onExit = [this](QObject* s) { cxExit(s); };
    F_Nota_Entrada_Detalhe_Tributacao_Novo = this;
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo()
{
    // Cleared only while it still points here, so that a newer screen keeps its pointer.
    if (F_Nota_Entrada_Detalhe_Tributacao_Novo == this)
        F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Field& tipo = MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    // A row whose type is neither ICMS nor IPI becomes ICMS with treatment 1. If it is being
    // inserted, the call below changes that treatment to 2, so this has to come first.
    if (tipo.asInteger() != 1 && tipo.asInteger() != 2) {
        tipo.setAsFloat(1);
        MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsFloat(1);
    }
    HabilitaDesabilita();
    // On a row that is only shown, the base is disabled and must not be given the focus.
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
}

// A line typed here is exempt or other; a generated line, or any line of a
// freight invoice, is only shown.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita()
{
    const bool frete = m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0;
    const db::DatasetState estado = MainTable->state();
    // A new row can be edited, and so can a saved one being edited whose ORIGEM is "M". A row with
    // another ORIGEM, or one just being browsed, cannot, and freight overrules all of these.
    const bool editavel =
        !frete
        && (estado == db::DatasetState::Insert
            || (estado == db::DatasetState::Edit
                && MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("M")));
    if (editavel) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit4, DBEdit5})
            habilita(w, true);
        // Both switches are needed: a group that is enabled but still read-only would take no
        // choice.
        for (ui::DBRadioGroup* r : {rtipoimposto, cx}) {
            r->setEnabled(true);
            r->setReadOnly(false);
        }
        // Only a new row gets the default; a saved one keeps its treatment.
        if (estado == db::DatasetState::Insert)
            MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsFloat(2);
        // Buttons 1 and 2 are the values 2 and 3, exempt and other, the only treatments that can
        // be picked by hand.
        for (int i = 0; i < 5; ++i)
            cx->button(i)->setEnabled(i == 1 || i == 2);
        // Rate and tax stay locked even on an editable row, since an exempt or other line is
        // entered with its base alone.
        habilita(DBEdit2, false);
        habilita(DBEdit3, false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, rtipoimposto, cx, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
            habilita(w, false);
    }
}

// The rate is a percentage: 18 on a base of 1000 gives 180.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit(QObject*)
{
    if (!DetailSave::editing(MainTable))
        return;
    MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ALIQUOTA")).asFloat()
                    * MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat() / 100);
}

// The remark depends on company, treatment, tax and the number in Edit1. It is fetched only while
// inserting, so a saved row keeps its text; on a new row each exit replaces what is there.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(QObject*)
{
    if (MainTable->state() != db::DatasetState::Insert)
        return;
    MainTable->fieldByName(QStringLiteral("OBSERVACOES"))
        .setValue(m_detalhe.Observacao_Imposto(
            m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
            MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat(),
            MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat(),
            m_detalhe.Impostos->Edit1->currentText().trimmed().toDouble()));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    // Done after the base class has started the new row, because the row shown before may have
    // left the group disabled.
    rtipoimposto->setEnabled(true);
}

// Makes Tab on the last usable field, or Shift+Tab on the first, save the row instead of leaving
// the panel.
bool TF_Nota_Entrada_Detalhe_Tributacao_Novo::focusNextPrevChild(bool next)
{
    QList<QWidget*> campos;
    // Qt's focus chain is a ring through the whole window, so the walk stops at the first widget
    // outside the panel. Disabled controls are left out, so the first and last fields follow from
    // what HabilitaDesabilita enabled.
    for (QWidget* w = PnlTributacao->nextInFocusChain(); w && PnlTributacao->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            campos << w;
    QWidget* atual = QApplication::focusWidget();
    // Without an edit in progress there is nothing to save, and Tab moves on as usual.
    if (!campos.isEmpty() && atual == (next ? campos.last() : campos.first()) && DetailSave::editing(MainTable)) {
        ui::guard([this] { B_GravaClick(PnlTributacao); });
        // Tells Qt that the key has been handled, so it does not move the focus as well.
        return true;
    }
    return TF_DetailGrid2::focusNextPrevChild(next);
}

} // namespace korva
