/*
 * Builds the freight row of the invoice's transport tab and decides when the tab's controls can be
 * used. montaTransporte comes first, since the other methods use the widgets and queries it
 * creates. ConfiguraTransporte then reads the invoice row and what its category sets, may write
 * the freight fields, and switches the panel through HabilitaTransporte and DesabilitaTransporte.
 * Those two reach many controls by object name under PnlTransporte, so the names and the parentage
 * are part of the contract. Each query fills its own parameter just before it opens, so callers
 * only open it.
 */
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace korva {

namespace {

// The freight types of the NF-e: the six of the older layouts, all from
// version 4 on; 0 and 1 stored as the invoice's "C" and "F".
const char* const kSqlModalidadeFrete = R"sql(SELECT /*PRG #1754*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(concat(M.CODIGO_MODALIDADE_FRETE, ' - ', M.DESCRICAO), 1, 120) DESCRICAO,
       CASE M.CODIGO_MODALIDADE_FRETE WHEN 0 THEN 'C' WHEN 1 THEN 'F'
            ELSE M.CODIGO_MODALIDADE_FRETE::text END CODIGO
  FROM KORVA_FIS.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR CASE WHEN substr(coalesce(CAST(:VERSAO_XML_NFE AS text), ''), 1, 1) ~ '^[0-9]$'
            THEN substr(CAST(:VERSAO_XML_NFE AS text), 1, 1)::integer > 3 ELSE false END
 ORDER BY M.CODIGO_MODALIDADE_FRETE)sql";

// Gives a row only when the category sets a freight type, a modality or both. An empty result
// therefore means that the category leaves both to the user, and a null category also gives no
// row.
const char* const kSqlModalidadeTransporte = R"sql(SELECT /*PRG #1754*/ C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL))sql";

// Colours an edit to match its state: the normal field background when janela is true, the button
// grey when it is false. Only the colour changes, so callers enable or disable the widget
// themselves.
void cor(QWidget* w, bool janela)
{
    // The by-name callers pass the result of findChild directly, which is null when no such
    // control exists.
    if (!w)
        return;
    // Starting from the widget's own palette keeps its other colours; only Base is replaced.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

// The transport tab: freight type and transport modality. The carrier, plate,
// cities and volumes join it with their lookups; the routines below reach
// them by name.
void TF_Nota_Entrada_Detalhe_Novo::montaTransporte()
{
    ui::DataSource* ds = Lista->DS_Nota_Entrada;
    Q_ModalidadeFrete = new db::Query(this);
    Q_ModalidadeFrete->setObjectName(QStringLiteral("Q_ModalidadeFrete"));
    Q_ModalidadeFrete->setSql(QString::fromUtf8(kSqlModalidadeFrete));
    // The first character of the version decides the list: "4.00" gives 4, which is above 3, so
    // every row is listed, while "3.10" gives only the six fixed codes. Without an open, filled
    // Q_Parametros the parameter is null, the SQL turns it into '' and the digit test fails before
    // the cast, so the six codes remain.
    Q_ModalidadeFrete->beforeOpen = [this](db::Dataset&) {
        Q_ModalidadeFrete->paramByName(QStringLiteral("VERSAO_XML_NFE"))
            .setValue(Q_Parametros->active() && !Q_Parametros->isEmpty()
                          ? Q_Parametros->fieldByName(QStringLiteral("VERSAO_XML_NFE")).value()
                          : QVariant());
    };
    Q_ModalidadeTransporte = new db::Query(this);
    Q_ModalidadeTransporte->setObjectName(QStringLiteral("Q_ModalidadeTransporte"));
    Q_ModalidadeTransporte->setSql(QString::fromUtf8(kSqlModalidadeTransporte));
    // Read from the invoice row at each open, so a category just changed on screen counts before
    // it is saved.
    Q_ModalidadeTransporte->beforeOpen = [this](db::Dataset&) {
        Q_ModalidadeTransporte->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
            .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    };
    DS_ModalidadeFrete = new ui::DataSource(Q_ModalidadeFrete, this);

    auto* aba = new QVBoxLayout(tbsTransporte);
    aba->setContentsMargins(4, 2, 4, 2);
    PnlTransporte = new QWidget(tbsTransporte);
    PnlTransporte->setObjectName(QStringLiteral("PnlTransporte"));
    aba->addWidget(PnlTransporte);
    aba->addStretch(1);
    // Four rows (modality, carrier, cities, volumes) in the height of the
    // other tabs of the row, so the screen keeps to 768 lines.
    auto* v = new QVBoxLayout(PnlTransporte);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    Panel4 = new QWidget(PnlTransporte);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* linha = new QHBoxLayout(Panel4);
    linha->setContentsMargins(0, 0, 0, 0);
    // The object name matters here: the enabling routines find labels through it.
    auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    Label17 = rotulo(Panel4, "Label17", QStringLiteral("Modalidade Frete"));
    Pn_ModalidadeFrete = new QWidget(Panel4);
    Pn_ModalidadeFrete->setObjectName(QStringLiteral("Pn_ModalidadeFrete"));
    DBLookupComboBox2 = new ui::DBLookupComboBox(Pn_ModalidadeFrete);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setListSource(DS_ModalidadeFrete);
    // The key is CODIGO, not the numeric code, because TIPO_FRETE holds the converted value: an
    // invoice with "C" shows the row of code 0, one with "2" the row of code 2.
    DBLookupComboBox2->setKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox2->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->setDataSource(ds);
    DBLookupComboBox2->setDataField(QStringLiteral("TIPO_FRETE"));
    DBLookupComboBox2->setMinimumWidth(260);
    (new QHBoxLayout(Pn_ModalidadeFrete))->addWidget(DBLookupComboBox2);
    // The modality's label, code, search and description are the header's
    // lookups, placed here (montaCabecalho).
    Pn_ModalidadeTransporte = new QWidget(Panel4);
    Pn_ModalidadeTransporte->setObjectName(QStringLiteral("Pn_ModalidadeTransporte"));
    (new QHBoxLayout(Pn_ModalidadeTransporte))->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label17, Pn_ModalidadeFrete, Pn_ModalidadeTransporte})
        linha->addWidget(w);
    linha->addStretch(1);
    v->addWidget(Panel4);
}

// The transport fields of a freight document follow its category: a freight
// type or modality the category sets is not chosen again, and a document
// opened again with category and model unchanged keeps what the user chose.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraTransporte()
{
    db::Query& n = Nota();
    // With no open row or with the tab hidden, nothing is touched, neither fields nor controls.
    if (!n.active() || !PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte)))
        return;
    const QString modelo = n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString().trimmed();
    // The model is compared as a number, so "057" counts as 57. Text that is no number converts to
    // 0 and takes the same path as the other models, with the tab enabled in whatever state the
    // row is.
    const double numero = modelo.toDouble();
    if (modelo.isEmpty() || (numero != 57 && numero != 63 && numero != 67)) {
        HabilitaTransporte();
        return;
    }
    // Below this point the invoice's fields may be written, which needs a row in edit or insert. A
    // row only being browsed keeps its controls as they are.
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        return;
    // Everything goes off first, and the branches below decide what comes back.
    DesabilitaTransporte();
    // Closed and opened again so that the result belongs to the category now in the row, not to
    // the one read last time.
    Q_ModalidadeTransporte->close();
    Q_ModalidadeTransporte->open();
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (Q_ModalidadeTransporte->isEmpty()) {
        if (situacao != QLatin1String("F"))
            HabilitaTransporte();
        else
            DesabilitaTransporte();
        return;
    }
    // Both values must equal the remembered ones. Changing only the model, say from 57 to 67, is
    // enough for the category's values to be written over the user's.
    const bool inalterados = n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asFloat()
                                 == v_sequencial_categoria_entrada_old
                             && n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString()
                                    == v_codigo_modelo_documento_old;
    const QString tipoFrete = Q_ModalidadeTransporte->fieldByName(QStringLiteral("TIPO_FRETE")).asString().trimmed();
    if (!tipoFrete.isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label17, Pn_ModalidadeFrete, DBLookupComboBox2})
            w->setEnabled(false);
        cor(DBLookupComboBox2, false);
        // The list must be open for the locked combo to show the description of the stored code.
        // One already open is not read again.
        if (!Q_ModalidadeFrete->active())
            Q_ModalidadeFrete->open();
        // The field may be absent from the query, hence findField and the null test.
        if (db::Field* f = n.findField(QStringLiteral("TIPO_FRETE")); f && !inalterados)
            f->setAsString(tipoFrete);
    } else {
        Pn_ModalidadeFrete->setEnabled(true);
        Label17->setEnabled(true);
        cor(DBLookupComboBox2, true);
    }
    const QString modalidade =
        Q_ModalidadeTransporte->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).asString().trimmed();
    if (!modalidade.isEmpty()) {
        db::Field* codigo = n.findField(QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE"));
        if (codigo && !inalterados) {
            codigo->setValue(Q_ModalidadeTransporte->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).value());
            // What the modality edit's exit shows of it.
            if (db::Field* d = n.findField(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")))
                d->setValue(BuscaValor(QStringLiteral("KORVA_MAT.MODALIDADE_TRANSPORTE"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE"), QString(), codigo->value()));
        }
        // An empty situation becomes a null character, which matches none of the three letters;
        // at(0) on an empty string would be out of range.
        const QChar letra = situacao.isEmpty() ? QChar() : situacao.at(0);
        if (letra != u'C' && letra != u'F' && letra != u'R')
            HabilitaTransporte();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Label20, Pn_ModalidadeTransporte, DBEdit17})
            w->setEnabled(true);
        cor(DBEdit17, true);
    }
}

// Turns the tab's controls on and gives the edits their normal background. The containers come
// before their contents, because in Qt a child stays disabled as long as its parent is.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaTransporte()
{
    HabilitaControles(PnlTransporte, true);
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Panel4, Pn_ModalidadeFrete})
        w->setEnabled(true);
    // isEnabled() is also false when an ancestor is disabled, so these three follow the real state
    // of the freight panel, not just the call made above.
    for (QWidget* w : std::initializer_list<QWidget*>{Pn_ModalidadeTransporte, Label17, Label20})
        w->setEnabled(Pn_ModalidadeFrete->isEnabled());
    for (const char* nome : {"Label16", "Label18", "lblCidadeOrigem", "lblCidadeDestino", "lblQtdVolumes", "lblEspVol",
                             "DBText19", "DBText18", "DBText3", "DBText20"})
        if (auto* w = PnlTransporte->findChild<QWidget*>(QLatin1String(nome)))
            w->setEnabled(true);
    cor(DBLookupComboBox2, true);
    for (const char* nome :
         {"DBEdit17", "DBEdit13", "DBEdit14", "DBEdit15", "DBEdit19", "DBEdit22", "DBEdit12", "DBEdit18"})
        cor(PnlTransporte->findChild<QWidget*>(QLatin1String(nome)), true);
}

// Turns the panel off and greys its edits. The labels and buttons are also disabled one by one,
// and a widget disabled by its own call stays off when its parent is enabled again, so enabling
// has to reach them too.
void TF_Nota_Entrada_Detalhe_Novo::DesabilitaTransporte()
{
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Panel4, Pn_ModalidadeTransporte})
        w->setEnabled(false);
    cor(DBLookupComboBox2, false);
    // The edits get only the colour here; being under PnlTransporte, they are already disabled
    // with it.
    for (const char* nome :
         {"DBEdit17", "DBEdit13", "DBEdit14", "DBEdit15", "DBEdit19", "DBEdit22", "DBEdit12", "DBEdit18"})
        cor(PnlTransporte->findChild<QWidget*>(QLatin1String(nome)), false);
    for (const char* nome : {"Label17", "Label20", "Label16", "Label18", "lblCidadeOrigem", "lblCidadeDestino",
                             "lblQtdVolumes", "lblEspVol", "DBText19", "DBText18", "DBText3", "DBText20",
                             "b_modalidade", "b_transportadora", "btnCidadeOrigem", "btnCidadeDestino"})
        if (auto* w = PnlTransporte->findChild<QWidget*>(QLatin1String(nome)))
            w->setEnabled(false);
}

} // namespace korva
