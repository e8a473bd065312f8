/*
 * Builds the energy tab of the invoice detail and keeps the invoice's connection type and voltage
 * group in step with its document model. montaEnergia must run first: it creates the lookup
 * queries and the bound combos, and leaves the tab hidden. ExibeAbaEnergia then reads the current
 * invoice row, shows or hides the tab, and writes to the row only while it is being edited.
 */
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// The utility bills (models 06, 28, 29, 66), the model compared as a number.
bool modeloEnergia(const QString& modelo)
{
    bool numero = false;
    // "06" and "6" both give 6; an empty text or one with letters, such as "1B", fails to convert
    // and is no utility bill.
    const int m = modelo.trimmed().toInt(&numero);
    return numero && (m == 6 || m == 28 || m == 29 || m == 66);
}

// A code read as none: empty or zero.
bool semCodigo(const db::Field& f)
{
    const QString t = f.asString().trimmed();
    // Text that is not a number converts to 0 and so counts as none too, as do "0" and "00".
    return t.isEmpty() || t.toDouble() == 0;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaEnergia()
{
    ui::DataSource* ds = Lista->DS_Nota_Entrada;
    // The queries are only prepared here; ExibeAbaEnergia opens them when a bill first needs them.
    // The table name is put into the text because SQL can't bind it as a parameter.
    auto lista = [this](const char* nome, const char* tabela) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(QStringLiteral("SELECT /*PRG #1754*/ CODIGO, DESCRICAO FROM KORVA_FIS.%1 ORDER BY CODIGO")
                      .arg(QLatin1String(tabela)));
        return q;
    };
    qryGrupoTensao = lista("qryGrupoTensao", "V_GRUPO_TENSAO");
    qryTipoLigacao = lista("qryTipoLigacao", "V_TIPO_LIGACAO");
    pnlNotaEnergiaEletrica = new QWidget(tbsEnergia);
    pnlNotaEnergiaEletrica->setObjectName(QStringLiteral("pnlNotaEnergiaEletrica"));
    (new QVBoxLayout(tbsEnergia))->addWidget(pnlNotaEnergiaEletrica);
    QWidget* painel = pnlNotaEnergiaEletrica;
    auto combo = [this, ds, painel](const char* nome, db::Query* q, const char* campo) {
        auto* c = new ui::DBLookupComboBox(painel);
        c->setObjectName(QLatin1String(nome));
        c->setListSource(new ui::DataSource(q, this));
        c->setKeyField(QStringLiteral("CODIGO"));
        c->setListField(QStringLiteral("DESCRICAO"));
        c->setDataSource(ds);
        c->setDataField(QLatin1String(campo));
        c->setMinimumWidth(260);
        return c;
    };
    cmbGrupoTensao = combo("cmbGrupoTensao", qryGrupoTensao, "GRUPO_TENSAO");
    cmbTipoLigacao = combo("cmbTipoLigacao", qryTipoLigacao, "TIPO_LIGACAO");
    auto* g = new QGridLayout(painel);
    g->addWidget(new QLabel(QStringLiteral("Grupo Tensão"), painel), 0, 0);
    g->addWidget(cmbGrupoTensao, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo Ligação"), painel), 1, 0);
    g->addWidget(cmbTipoLigacao, 1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
    // Hiding keeps the page in the tab widget, so ExibeAbaEnergia can still find it with indexOf.
    PageControl2->setTabVisible(PageControl2->indexOf(tbsEnergia), false);
}

// A utility bill shows its energy tab and takes the company's connection
// type and voltage group where none is chosen; any other model has neither.
void TF_Nota_Entrada_Detalhe_Novo::ExibeAbaEnergia()
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    // A closed, cancelled, denied or analysed invoice is only consulted here.
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString().trimmed();
    // An empty status gives a null character, which matches none of the letters below, so that
    // invoice stays editable.
    const QChar letra = situacao.isEmpty() ? QChar() : situacao.at(0);
    const bool editando = (n.state() == db::DatasetState::Edit || n.state() == db::DatasetState::Insert) &&
                          letra != u'C' && letra != u'F' && letra != u'O' && letra != u'R';
    db::Field& ligacao = n.fieldByName(QStringLiteral("TIPO_LIGACAO"));
    db::Field& tensao = n.fieldByName(QStringLiteral("GRUPO_TENSAO"));
    const int aba = PageControl2->indexOf(tbsEnergia);
    // Codes are cleared to "0", which semCodigo reads as none: going from model 06 to 55 and back
    // to 06 fills the company's defaults in again. A null field stays null.
    if (!modeloEnergia(n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString())) {
        // Written only when it changes, so a consulted invoice stays unchanged.
        if (editando)
            for (db::Field* f : {&ligacao, &tensao})
                if (!f->isNull() && f->asString().trimmed() != QLatin1String("0"))
                    f->setAsString(QStringLiteral("0"));
        PageControl2->setTabVisible(aba, false);
        return;
    }
    PageControl2->setTabVisible(aba, true);
    // The active check spares a second run of the lists on later calls.
    for (db::Query* q : {qryGrupoTensao, qryTipoLigacao})
        if (!q->active())
            q->open();
    // A consulted bill gets its tab and lists, but no defaults.
    if (!editando)
        return;
    db::Query p(nullptr, n.session());
    p.setSql(QStringLiteral("SELECT /*PRG #1754*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO"
                            " FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    p.open();
    // A company with no parameter row leaves both fields as they are.
    if (p.isEmpty())
        return;
    // A code already chosen wins: with parameter 3, a field holding "0" becomes "3" and one
    // holding "2" stays. Format 'f' with no decimals writes plain digits, where the default format
    // would turn 1234567 into an exponent.
    auto copia = [&p](db::Field& campo, const char* parametro) {
        const double valor = p.fieldByName(QLatin1String(parametro)).asFloat();
        if (semCodigo(campo) && valor > 0)
            campo.setAsString(QString::number(valor, 'f', 0));
    };
    copia(ligacao, "CODIGO_TIPO_LIGACAO");
    copia(tensao, "CODIGO_GRUPO_TENSAO");
}

} // namespace korva
