/*
 * Asks, before an inbound invoice is printed, for its client, rural property and carrier, and
 * saves them on the invoice row that the list already has current. The form keeps no copy of the
 * row: each handler reads and writes the list's Q_Nota_Entrada, which FormShow puts into edit, so
 * FormShow has to run before a handler sets a field. The configured billing method, read at show,
 * decides which groups appear, which property table is searched and which checks OK makes. OK
 * posts and applies the row, while Cancel only resets the values left for the print.
 */
#include "inbound/list/U_Nota_Entrada_Impressao.h"

#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace korva {

TF_Nota_Entrada_Impressao* F_Nota_Entrada_Impressao = nullptr;

namespace {

// The configuration text is trimmed and compared with these two values exactly. Anything else, an
// empty setting included, takes the last branch of FormShow, without the property group.
const QString kMetodoA = QStringLiteral("METODO_A");
const QString kMetodoC = QStringLiteral("METODO_C");

// The search form is created at the first use and then shared through its global. A null result
// means that nothing was picked, and the callers then leave the row untouched. The callers'
// SELECTs list the name first and the code second, and they use the returned value as the code.
QVariant pesquisa(const QString& sql)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
}

} // namespace

// The list must already have its DS_Nota_Entrada and must outlive this dialog, which keeps a bare
// pointer to it. The client and carrier boxes are bound to the row. The property box is not, so
// its text reaches the row only through Edit_PropriedadeExit or OK.
TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TF_Nota_Entrada_Novo* lista, QWidget* parent)
    : TFilter(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Impressao"));
    setWindowTitle(S("Impressão"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto botao = [&](const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), corpo);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    auto legenda = [&](const char* nome, const char* texto) {
        auto* l = new QLabel(S(texto), corpo);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    ui::DataSource* ds = lista->DS_Nota_Entrada;

    lbCliente = legenda("lbCliente", "Cliente");
    DBEdit1 = new ui::DBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(ds);
    DBEdit1->setDataField(QStringLiteral("CODIGO_CLIENTE"));
    b_Cliente = botao("b_Cliente");
    DBText1 = legenda("DBText1", "");
    lbPropriedade = legenda("lbPropriedade", "Propriedade");
    Edit_Propriedade = new ui::Edit(corpo);
    Edit_Propriedade->setObjectName(QStringLiteral("Edit_Propriedade"));
    b_propriedade = botao("b_propriedade");
    Lb_Propriedade = legenda("Lb_Propriedade", "-");
    lbTransportadora = legenda("lbTransportadora", "Transportadora");
    DBEdit2 = new ui::DBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(ds);
    DBEdit2->setDataField(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    b_transportadora = botao("b_transportadora");
    Lb_Transportadora = legenda("Lb_Transportadora", "");
    int linha = 0;
    // Builds one grid row per group, linha running 0, 1, 2: caption, editor, search button, then
    // the looked-up name. The first tuple spells out its type so that the other two can be plain
    // braces.
    for (auto [rotulo, edit, b, texto] : {std::tuple<QLabel*, QWidget*, ui::SpeedButton*, QLabel*>{lbCliente, DBEdit1, b_Cliente, DBText1},
                                          {lbPropriedade, Edit_Propriedade, b_propriedade, Lb_Propriedade},
                                          {lbTransportadora, DBEdit2, b_transportadora, Lb_Transportadora}}) {
        edit->setFixedWidth(90);
        texto->setMinimumWidth(280);
        g->addWidget(rotulo, linha, 0);
        g->addWidget(edit, linha, 1);
        g->addWidget(b, linha, 2);
        g->addWidget(texto, linha, 3);
        ++linha;
    }
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);

    ui::on(b_Cliente, &QAbstractButton::clicked, this, [this] { b_ClienteClick(b_Cliente); });
    ui::on(b_propriedade, &QAbstractButton::clicked, this, [this] { b_propriedadeClick(b_propriedade); });
    ui::on(b_transportadora, &QAbstractButton::clicked, this, [this] { b_transportadoraClick(b_transportadora); });
    // The exit handlers refresh the looked-up names after typing. The search buttons call the same
    // handlers themselves, since setting a value from code makes no exit happen.
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    Edit_Propriedade->onExit = [this](QObject* s) { Edit_PropriedadeExit(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    ui::ligaTeclaBusca(DBEdit1, b_Cliente);
    ui::ligaTeclaBusca(Edit_Propriedade, b_propriedade);
    ui::ligaTeclaBusca(DBEdit2, b_transportadora);
    resize(520, 170);
    F_Nota_Entrada_Impressao = this;
}

TF_Nota_Entrada_Impressao::~TF_Nota_Entrada_Impressao()
{
    // Only this dialog's own registration is cleared. If a newer dialog has taken the global
    // meanwhile, its pointer stays.
    if (F_Nota_Entrada_Impressao == this)
        F_Nota_Entrada_Impressao = nullptr;
}

void TF_Nota_Entrada_Impressao::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    if (m_mostrado)
        return;
    // Marked before FormShow runs, so that a show event arriving during it, or after it failed,
    // does not load the form again over what the user has typed.
    m_mostrado = true;
    ui::guard([this] { FormShow(this); });
}

// A group is shown or hidden as a whole, its four widgets together, so that no caption or button
// is left without its box.
void TF_Nota_Entrada_Impressao::mostraPropriedade(bool visivel)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbPropriedade, Edit_Propriedade, b_propriedade, Lb_Propriedade})
        w->setVisible(visivel);
}

void TF_Nota_Entrada_Impressao::mostraCliente(bool visivel)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbCliente, DBEdit1, b_Cliente, DBText1})
        w->setVisible(visivel);
}

// Fills the boxes from the current row, then puts that row into edit for the handlers. The layout
// is chosen by the billing method: METODO_A shows the property and sets the client's kind,
// METODO_C hides the client, and any other value hides the property.
void TF_Nota_Entrada_Impressao::FormShow(QObject*)
{
    db::Query& n = *m_lista->Q_Nota_Entrada;
    DBEdit2Exit(this);
    DBText1->setText(n.fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).asString());
    vCalculoFaturamento = BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed();
    const QVariant propriedade = n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value();
    auto textoPropriedade = [&] {
        // Written with no decimals and no exponent: 1234567 gives "1234567", where the default
        // format would give "1.23457e+06". A null property gives an empty box instead of "0".
        return propriedade.isNull() ? QString() : QString::number(propriedade.toDouble(), 'f', 0);
    };
    if (vCalculoFaturamento == kMetodoA) {
        mostraPropriedade(true);
        Edit_Propriedade->clear();
        Lb_Propriedade->setText(QStringLiteral("-"));
        Edit_Propriedade->setText(textoPropriedade());
        Edit_PropriedadeExit(this);
        const double cliente = n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
        // Client code 0 prints as "G", any other code as "I". Only this branch sets the kind; the
        // other methods leave the list's value as it was.
        m_lista->vTipoClienteImpressao = cliente == 0 ? QStringLiteral("G") : QStringLiteral("I");
    } else if (vCalculoFaturamento == kMetodoC) {
        mostraCliente(false);
        Edit_Propriedade->setText(textoPropriedade());
    } else {
        mostraPropriedade(false);
        // The box is emptied because OK stores what it holds: with the group hidden, OK clears
        // ID_PROPRIEDADE_RURAL on the row.
        Edit_Propriedade->clear();
    }
    if (n.state() != db::DatasetState::Edit)
        n.edit();
    // Zero stands for no property chosen. OK replaces it only when the property box has a number.
    m_lista->vPropriedadeImpressao = 0;
}

void TF_Nota_Entrada_Impressao::b_ClienteClick(QObject*)
{
    DBEdit1->setFocus();
    const QVariant v = pesquisa(S("SELECT /*PRG #1753*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\","
                                  " CGC \"CGC\", NOME_FANTASIA \"Fantasia\" FROM KORVA_FIN.CLIENTE ORDER BY 1"));
    if (v.isNull())
        return;
    m_lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(v);
    // Called by hand so that the name on the row and in the label follows the new code.
    DBEdit1Exit(b_Cliente);
}

// Looks the name up by the code on the row, not by the text in the box, and stores it beside the
// code, so that RAZAO_SOCIAL_CLIENTE and CODIGO_CLIENTE stay in step.
void TF_Nota_Entrada_Impressao::DBEdit1Exit(QObject*)
{
    db::Query& n = *m_lista->Q_Nota_Entrada;
    const QVariant nome = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_CLIENTE"), QString(),
                                     n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    n.fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).setValue(nome);
    DBText1->setText(nome.toString());
}

// The method picks the table: METODO_A searches KORVA_COOP by address, the others search KORVA_PEC
// by description. Edit_PropriedadeExit makes the same choice, so the two must change together or a
// picked code would be looked up in the wrong table.
void TF_Nota_Entrada_Impressao::b_propriedadeClick(QObject*)
{
    Edit_Propriedade->setFocus();
    QString sql;
    if (vCalculoFaturamento == kMetodoA) {
        sql = S("SELECT /*PRG #1753*/ P.ENDERECO \"Endereço\", P.ID_PROPRIEDADE_RURAL \"Código\""
                " FROM KORVA_COOP.PROPRIEDADE_RURAL P");
        // The client's own properties; the code is the stored number, never typed text.
        const db::Field& cliente = m_lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CODIGO_CLIENTE"));
        // Client 1234 adds "WHERE P.ID_ENTIDADE IN (... C.CODIGO_CLIENTE = 1234)". With a null or
        // zero client nothing is added and the properties of every client are offered.
        if (!cliente.isNull() && cliente.asFloat() != 0)
            sql += QStringLiteral(" WHERE P.ID_ENTIDADE IN (SELECT C.ID_ENTIDADE FROM KORVA_FIN.CLIENTE C"
                                  " WHERE C.CODIGO_CLIENTE = %1)")
                       .arg(QString::number(cliente.asFloat(), 'f', 0));
    } else {
        sql = S("SELECT /*PRG #1753*/ P.DESCRICAO \"Descrição\", P.ID_PROPRIEDADE_RURAL \"Código\""
                " FROM KORVA_PEC.PROPRIEDADE_RURAL P");
    }
    const QVariant v = pesquisa(sql + QStringLiteral(" ORDER BY 1"));
    if (v.isNull())
        return;
    Edit_Propriedade->setText(QString::number(v.toDouble(), 'f', 0));
    Edit_PropriedadeExit(b_propriedade);
}

// Shows the name of the typed property. Under METODO_A that is all: text that is no number is
// looked up as 0, and the row is written only by OK. The other methods reject such text here,
// "12a" for instance, and store the number on the row at once, or clear the field when the box is
// empty.
void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit(QObject*)
{
    const QString texto = Edit_Propriedade->text().trimmed();
    if (vCalculoFaturamento == kMetodoA) {
        Lb_Propriedade->setText(
            db::firstValue(QStringLiteral("SELECT /*PRG #1753*/ ENDERECO FROM KORVA_COOP.PROPRIEDADE_RURAL"
                                   " WHERE ID_PROPRIEDADE_RURAL = :VALOR"),
                    {{"VALOR", texto.isEmpty() ? QVariant() : QVariant(texto.toDouble())}})
                .toString());
        return;
    }
    bool numero = false;
    const double id = texto.toDouble(&numero);
    if (!texto.isEmpty() && !numero)
        throw EConvertError::invalidInteger(texto);
    Lb_Propriedade->setText(db::firstValue(QStringLiteral("SELECT /*PRG #1753*/ DESCRICAO FROM KORVA_PEC.PROPRIEDADE_RURAL"
                                                   " WHERE ID_PROPRIEDADE_RURAL = :VALOR"),
                                    {{"VALOR", texto.isEmpty() ? QVariant() : QVariant(id)}})
                                .toString());
    db::Field& campo = m_lista->Q_Nota_Entrada->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (texto.isEmpty())
        campo.clear();
    else
        campo.setValue(id);
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick(QObject*)
{
    DBEdit2->setFocus();
    const QVariant v = pesquisa(S("SELECT /*PRG #1753*/ RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA"
                                  " \"Código\" FROM KORVA_VEN.TRANSPORTADORA ORDER BY 1"));
    if (v.isNull())
        return;
    m_lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(v);
    DBEdit2Exit(b_transportadora);
}

// Refreshes the label only. The code itself is already on the row, through the bound box or the
// search button.
void TF_Nota_Entrada_Impressao::DBEdit2Exit(QObject*)
{
    Lb_Transportadora->setText(
        BuscaValor(QStringLiteral("KORVA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(),
                   m_lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value())
            .toString());
}

// Validates, completes the row, saves it, and only then sets ok and lets the base close the
// dialog. An exception on the way skips both, so ok is never set for a row that failed to save.
void TF_Nota_Entrada_Impressao::B_OKClick(QObject* Sender)
{
    // The active control's exit runs first: what was typed reaches the row.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    db::Query& n = *m_lista->Q_Nota_Entrada;
    // METODO_C hides the client group, so there is no client to insist on. For the other methods
    // the code must exist in CLIENTE; a null code matches no row and is refused as well.
    if (vCalculoFaturamento != kMetodoC
        && db::firstValue(QStringLiteral("SELECT /*PRG #1753*/ 1 FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :VALOR"),
                   {{"VALOR", n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}})
               .isNull()) {
        ui::Dialogs::instance().error(QStringLiteral("Cliente não cadastrado !"));
        // The steps below do not test the client again: they rely on Abort leaving the method.
        ui::Abort();
    }
    db::Field& cgcCliente = n.fieldByName(QStringLiteral("CGC_CLIENTE"));
    // An empty client tax number is filled with the supplier's, but only if some client is
    // registered under it. With no match the lookup gives null, stored as empty text. A number
    // already present is kept.
    if (cgcCliente.asString().isEmpty())
        cgcCliente.setValue(db::firstValue(QStringLiteral("SELECT /*PRG #1753*/ CGC FROM KORVA_FIN.CLIENTE WHERE CGC = :VALOR"
                                                   " ORDER BY CODIGO_CLIENTE LIMIT 1"),
                                    {{"VALOR", n.fieldByName(QStringLiteral("CGC_FORNECEDOR")).asString()}})
                                .toString());
    const QString propriedade = Edit_Propriedade->text().trimmed();
    db::Field& idPropriedade = n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    // The box is read again because its exit handler does not write the row under METODO_A. The
    // number goes both to the list, for the print, and to the row.
    if (!propriedade.isEmpty()) {
        bool numero = false;
        const double id = propriedade.toDouble(&numero);
        if (!numero)
            throw EConvertError::invalidInteger(propriedade);
        m_lista->vPropriedadeImpressao = id;
        idPropriedade.setValue(id);
    } else {
        idPropriedade.clear();
    }
    if (n.state() == db::DatasetState::Edit) {
        // The query caches its updates: post only closes the edit, applyUpdates sends it to the
        // database and commitUpdates empties the cache. If the sending fails, the cached change is
        // dropped before the error goes on, so that a later apply does not send it again.
        n.post();
        try {
            n.applyUpdates();
        } catch (...) {
            n.cancelUpdates();
            throw;
        }
        n.commitUpdates();
    }
    ok = true;
    TFilter::B_OKClick(Sender);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick(QObject* Sender)
{
    m_lista->vPropriedadeImpressao = 0;
    ok = false;
    TFilter::B_CancelaClick(Sender);
}

} // namespace korva
