// What a freight category turns on in the header: the destination state atop
// the financial tab, and the transport panel's carrier and modality fields.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

// The states, after an empty entry that leaves the destination unset.
const char* const kSqlUF = R"sql(SELECT /*PRG #1754*/ T.UF FROM (
  SELECT CAST(NULL AS varchar) UF, 0 ORDEM
  UNION ALL
  SELECT E.UF, 1 FROM KORVA_MAT.ESTADO E) T
 ORDER BY T.ORDEM, T.UF)sql";

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaUFDestino()
{
    Q_UF = new db::Query(this);
    Q_UF->setObjectName(QStringLiteral("Q_UF"));
    Q_UF->setSql(QString::fromUtf8(kSqlUF));
    DS_UF = new ui::DataSource(Q_UF, this);
    Label63 = new QLabel(QStringLiteral("UF Destino"), pnDistribuicaoFinanceiraTopo);
    Label63->setObjectName(QStringLiteral("Label63"));
    DBLookupComboBox1 = new ui::DBLookupComboBox(pnDistribuicaoFinanceiraTopo);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_UF);
    DBLookupComboBox1->setKeyField(QStringLiteral("UF"));
    DBLookupComboBox1->setListField(QStringLiteral("UF"));
    DBLookupComboBox1->setDataSource(Lista->DS_Nota_Entrada);
    DBLookupComboBox1->setDataField(QStringLiteral("UF_DESTINO"));
    DBLookupComboBox1->setFixedWidth(60);
    auto* linha = qobject_cast<QBoxLayout*>(pnDistribuicaoFinanceiraTopo->layout());
    linha->insertWidget(0, Label63);
    linha->insertWidget(1, DBLookupComboBox1);
    linha->insertSpacing(2, 12);
    Label63->setVisible(false);
    DBLookupComboBox1->setVisible(false);
}

// A freight invoice names the state its goods go to; any other has none.
void TF_Nota_Entrada_Detalhe_Novo::exibeUFDestino(bool frete)
{
    if (frete)
        pnDistribuicaoFinanceiraTopo->setVisible(true);
    Label63->setVisible(frete);
    DBLookupComboBox1->setVisible(frete);
    Q_UF->close();
    if (frete) {
        Q_UF->open();
        return;
    }
    if (db::Field* f = Nota().findField(QStringLiteral("UF_DESTINO")); f && !f->isNull())
        f->clear();
}

// A freight category whose invoice has no transport tab types no carrier or
// modality: a model typed later that shows the tab shows them hidden.
void TF_Nota_Entrada_Detalhe_Novo::exibeCamposTransporte(bool frete)
{
    const bool aba = PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte));
    if (!aba && !frete)
        return;
    if (!aba)
        PnlTransporte->setVisible(true);
    Q_ModalidadeFrete->close();
    Q_ModalidadeFrete->open();
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, DBEdit14, DBEdit15, DBEdit13, Label16, b_transportadora,
                                                      Label20, b_modalidade, DBText18, DBText19, DBEdit17})
        w->setVisible(aba);
}

} // namespace korva
