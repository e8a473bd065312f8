/*
 * Builds and runs the tab where an inbound item's social security retention is entered and
 * calculated. Its widgets are bound to the item's dataset, so data passes between the steps as
 * fields of the current row. Entering a tax type loads its rates; leaving a base or rate field
 * sends bases and rates to a database function, whose two results become the retentions, and the
 * totals then subtract subcontracted and process amounts. Ticking a release box lets the user type
 * a retention that later calculations keep. The process links save the item first, open the
 * process dialog and bring its sum back. Most handlers do nothing unless the item is being edited.
 */
#include "inbound/item/previdencia/U_Nota_Entrada_Item_Previdencia.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/MontagemItem.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/previdencia/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/Tag.h"
#include "ui/TeclaBusca.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

#include <exception>

namespace korva {

namespace {

// The tax types a retention may take: inbound, of the Reinf's social
// security, open to every category or linked to this one.
const char* const kCondicaoTiposImposto = R"sql(
 WHERE T.ENTRADA = 1
   AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR (T.PERMITIR_TODAS_CATEGORIAS = 0
            AND EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))))sql";

// The search list and the lookup of a typed code append the same condition, so a code that cannot
// be picked cannot be typed either. Both need SEQUENCIAL_CATEGORIA_ENTRADA bound before they run.
QString sqlPesquisaTiposImposto()
{
    return QStringLiteral("SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\""
                          " FROM KORVA_FIS.TIPO_IMPOSTO T") +
           QString::fromUtf8(kCondicaoTiposImposto);
}

// The shared condition already begins with WHERE, which is why the code's own test can be joined
// on with AND at the end.
QString sqlTipoImposto()
{
    return QStringLiteral("SELECT /*PRG #1757*/ T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB,"
                          " T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS,"
                          " T.PERMITIR_ALIQUOTAS_DIVERSAS FROM KORVA_FIS.TIPO_IMPOSTO T") +
           QString::fromUtf8(kCondicaoTiposImposto) + QStringLiteral(" AND T.CODIGO_TIPO_IMPOSTO = :codigo_tipo_imposto");
}

const char* const kSqlTiposServico =
    "select codigo \"Código\", descricao \"Descrição\" from korva_fis.v_reinf_classificacao_servicos t";

constexpr int kContendo = 1;

// Lets blank fields take part in sums and comparisons as 0, so a new item needs no special case.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// A partially checked box counts as not ticked.
bool marcada(const QCheckBox* c)
{
    return c->checkState() == Qt::Checked;
}

// Changes the field background and text colour on a copy of the widget's palette, leaving its
// other colours as they are.
void cores(QWidget* w, const QColor& fundo, const QColor& texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, texto);
    w->setPalette(p);
}

} // namespace

// A label that looks and acts like a link: the hand cursor, underline and blue text are set once
// here, and a click is reported as a signal. Being a QLabel, it is also found by
// HabilitaCamposPrevidencia's search for labels, which is how the links are switched on and off.
LinkPrevidencia::LinkPrevidencia(const QString& texto, QWidget* pai) : QLabel(texto, pai)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
}

void LinkPrevidencia::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The click counts on release, and only inside the label, so pressing and then dragging away
    // cancels it. The position is in the label's own coordinates, as is rect().
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Parented to the item screen, so it is destroyed with it; the references to the screen and to the
// invoice detail are kept and must stay valid until then. The widgets are made first, since the
// connections below use their pointers.
TF_Nota_Entrada_Item_Previdencia::TF_Nota_Entrada_Item_Previdencia(TF_Nota_Entrada_Detalhe_Item_Novo& tela,
                                                                   TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba,
                                                                   ui::DataSource* itens)
    : QObject(&tela), m_tela(tela), m_detalhe(detalhe)
{
    monta(aba, itens);
    ui::on(chkPossuiContribuicao, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { chkPossuiContribuicaoClick(chkPossuiContribuicao); }); });
    ui::on(btnTipoImposto, &QAbstractButton::clicked, this, [this] { btnTipoImpostoClick(btnTipoImposto); });
    ui::on(btnTipoServico, &QAbstractButton::clicked, this, [this] { btnTipoServicoClick(btnTipoServico); });
    ui::ligaTeclaBusca(edtTipoImposto, btnTipoImposto);
    ui::ligaTeclaBusca(edtTipoServico, btnTipoServico);
    edtTipoImposto->onExit = [this](QObject* s) { edtTipoImpostoExit(s); };
    edtTipoServico->onExit = [this](QObject* s) { edtTipoServicoExit(s); };
    // These are the amounts that feed the calculation or the totals, so leaving one of them
    // recalculates everything.
    for (ui::DBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
        e->onExit = [this](QObject* s) { edtPrevBaseCalculoExit(s); };
    for (ui::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
        e->onExit = [this](QObject* s) { edtPrincipalAliqExit(s); };
    // A retention typed by hand is a result, not an input to the calculation, so leaving it just
    // renews the totals.
    edtPrincipalRetApurada->onExit = [this](QObject* s) { edtPrincipalRetApuradaExit(s); };
    edtAdicionalApurada->onExit = [this](QObject* s) { edtAdicionalApuradaExit(s); };
    ui::on(chkLiberaRetencaoPrincipal, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { chkLiberaRetencaoPrincipalClick(chkLiberaRetencaoPrincipal); }); });
    ui::on(chkLiberaRetencaoAdicional, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { chkLiberaRetencaoAdicionalClick(chkLiberaRetencaoAdicional); }); });
    ui::on(lblPrevProcessoPrincipal, &LinkPrevidencia::clicked, this,
           [this] { ui::guard([this] { lblPrevProcessoPrincipalClick(lblPrevProcessoPrincipal); }); });
    ui::on(lblPrevProcessoAdicional, &LinkPrevidencia::clicked, this,
           [this] { ui::guard([this] { lblPrevProcessoAdicionalClick(lblPrevProcessoAdicional); }); });
    // Moving to another item, or changing a field of this one, refreshes the two description
    // labels, which are not bound to a field themselves.
    connect(itens, &ui::DataSource::dataChange, this, [this] { mostraDescricoes(); });
    // The tab widget reports each page change, so the index is compared with this tab's page
    // before the rates are unlocked or locked for the current item.
    ui::on(tela.PageControl4, &QTabWidget::currentChanged, this, [this, aba](int i) {
        if (m_tela.PageControl4->widget(i) == aba)
            ui::guard([this, aba] { tbPrevidenciaShow(aba); });
    });
}

void TF_Nota_Entrada_Item_Previdencia::monta(QWidget* aba, ui::DataSource* ds)
{
    using item_entrada::painel;
    using item_entrada::rotulo;
    // Tag 1: typed by the user.
    auto edit = [ds](QWidget* pai, const char* nome, const char* field, int x, int y, int w, bool digitado) {
        auto* e = item_entrada::campo<ui::DBEdit>(pai, ds, nome, field, x, y, w);
        // The tag decides who controls the field later. Tagged edits are made read-only or
        // writable by HabilitaCamposPrevidencia; the others start closed and out of the tab order,
        // and are opened, where at all, by aliquotasEditaveis for the rates and by liberacao for
        // the two retentions.
        if (digitado) {
            ui::setTag(e, 1);
        } else {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    auto caixa = [ds](QWidget* pai, const char* nome, const QString& texto, const char* field, int x, int y, int w) {
        return item_entrada::caixa(pai, ds, nome, texto, field, x, y, w);
    };
    auto botao = [](QWidget* pai, const char* nome, int x, int y) {
        ui::SpeedButton* b = item_entrada::botao(pai, nome, QStringLiteral("..."), x, y);
        ui::setTag(b, 1);
        return b;
    };
    auto descricao = [](QWidget* pai, const char* nome, int x, int y, int w) {
        return item_entrada::nomeCampo(pai, nome, x, y, w);
    };
    auto link = [](QWidget* pai, const char* nome, int x, int y) {
        auto* l = new LinkPrevidencia(QStringLiteral("Detalhes"), pai);
        l->setObjectName(QLatin1String(nome));
        l->setGeometry(x, y, 60, 16);
        // The buttons and links carry the tag as well, but HabilitaCamposPrevidencia looks at it
        // just for edits; it switches these by their type.
        ui::setTag(l, 1);
        return l;
    };

    // The panels and the two tab pages are the direct parents of the controls.
    // HabilitaCamposPrevidencia walks just one level below each, so a control put inside a further
    // container would be missed.
    pnlPrevClient = painel(aba, "pnlPrevClient", 0, 0, 736, 66);
    chkPossuiContribuicao = caixa(pnlPrevClient, "chkPossuiContribuicao",
                                  QStringLiteral("Possui Retenção da Contribuição Previdenciária"),
                                  "PREV_POSSUI_CONTRIBUICAO", 8, 2, 340);
    rotulo(pnlPrevClient, QStringLiteral("Tipo Imposto"), 8, 24);
    edtTipoImposto = edit(pnlPrevClient, "edtTipoImposto", "CODIGO_TIPO_IMPOSTO", 8, 40, 60, true);
    btnTipoImposto = botao(pnlPrevClient, "btnTipoImposto", 70, 40);
    txtTipoImposto = descricao(pnlPrevClient, "txtTipoImposto", 98, 43, 260);
    rotulo(pnlPrevClient, QStringLiteral("Tipo Serviço"), 366, 24);
    edtTipoServico = edit(pnlPrevClient, "edtTipoServico", "CODIGO_TIPO_SERVICO", 366, 40, 80, true);
    btnTipoServico = botao(pnlPrevClient, "btnTipoServico", 448, 40);
    txtTipoServico = descricao(pnlPrevClient, "txtTipoServico", 476, 43, 258);

    pgctrlPrevidRetencoes = new QTabWidget(aba);
    pgctrlPrevidRetencoes->setObjectName(QStringLiteral("pgctrlPrevidRetencoes"));
    pgctrlPrevidRetencoes->setGeometry(4, 66, 730, 116);
    tbPrincipal = new QWidget(pgctrlPrevidRetencoes);
    tbPrincipal->setObjectName(QStringLiteral("tbPrincipal"));
    pgctrlPrevidRetencoes->addTab(tbPrincipal, QStringLiteral("Retenção Principal"));
    tbAdicional = new QWidget(pgctrlPrevidRetencoes);
    tbAdicional->setObjectName(QStringLiteral("tbAdicional"));
    pgctrlPrevidRetencoes->addTab(tbAdicional, QStringLiteral("Retenção Adicional"));

    rotulo(tbPrincipal, QStringLiteral("Base Retenção"), 6, 4, 96);
    edtPrevBaseCalculo = edit(tbPrincipal, "edtPrevBaseCalculo", "PREV_BASE_CALCULO", 6, 20, 96, true);
    rotulo(tbPrincipal, QStringLiteral("Alíquota"), 106, 4, 64);
    edtPrincipalAliq = edit(tbPrincipal, "edtPrincipalAliq", "PREV_ALIQUOTA", 106, 20, 64, false);
    rotulo(tbPrincipal, QStringLiteral("Retenção Apurada (+)"), 176, 4, 130);
    edtPrincipalRetApurada = edit(tbPrincipal, "edtPrincipalRetApurada", "PREV_RETENCAO_PRINCIPAL", 176, 20, 100, false);
    chkLiberaRetencaoPrincipal = caixa(tbPrincipal, "chkLiberaRetencaoPrincipal", QStringLiteral("Liberar"),
                                       "LIBERA_RETENCAO_PRINCIPAL", 176, 44, 100);
    rotulo(tbPrincipal, QStringLiteral("Ret. Subcontratados (-)"), 312, 4, 138);
    edtPrincipalSub = edit(tbPrincipal, "edtPrincipalSub", "PREV_RETENCAO_SUBCONTRATADO", 312, 20, 100, true);
    rotulo(tbPrincipal, QStringLiteral("Não Retidos por Processos (-)"), 456, 4, 170);
    edtPrincipalRetido = edit(tbPrincipal, "edtPrincipalRetido", "PREV_VALOR_PROCESSO_PRINCIPAL", 456, 20, 100, false);
    lblPrevProcessoPrincipal = link(tbPrincipal, "lblPrevProcessoPrincipal", 456, 46);
    rotulo(tbPrincipal, QStringLiteral("TOTAL   = "), 630, 4, 90);
    edtPrincipalTotal = edit(tbPrincipal, "edtPrincipalTotal", "PREV_TOTAL_PRINCIPAL", 630, 20, 90, false);

    rotulo(tbAdicional, QStringLiteral("15 anos"), 6, 4, 70);
    edt15Anos = edit(tbAdicional, "edt15Anos", "PREV_BASE_15_ANOS", 6, 20, 90, true);
    edtAliq15Anos = edit(tbAdicional, "edtAliq15Anos", "PREV_ALIQUOTA_15_ANOS", 6, 46, 90, false);
    rotulo(tbAdicional, QStringLiteral("20 anos"), 100, 4, 70);
    edt20anos = edit(tbAdicional, "edt20anos", "PREV_BASE_20_ANOS", 100, 20, 90, true);
    edtAliq20Anos = edit(tbAdicional, "edtAliq20Anos", "PREV_ALIQUOTA_20_ANOS", 100, 46, 90, false);
    rotulo(tbAdicional, QStringLiteral("25 anos"), 194, 4, 70);
    edt25Anos = edit(tbAdicional, "edt25Anos", "PREV_BASE_25_ANOS", 194, 20, 90, true);
    edtAliq25Anos = edit(tbAdicional, "edtAliq25Anos", "PREV_ALIQUOTA_25_ANOS", 194, 46, 90, false);
    rotulo(tbAdicional, QStringLiteral("Retenção Apurada (+)"), 290, 4, 128);
    edtAdicionalApurada = edit(tbAdicional, "edtAdicionalApurada", "PREV_RETENCAO_ADICIONAL", 290, 20, 100, false);
    chkLiberaRetencaoAdicional = caixa(tbAdicional, "chkLiberaRetencaoAdicional", QStringLiteral("Liberar"),
                                       "LIBERA_RETENCAO_ADICIONAL", 290, 46, 100);
    rotulo(tbAdicional, QStringLiteral("Não Retido por Processo (-)"), 424, 4, 170);
    edtValorProcessoAdicional =
        edit(tbAdicional, "edtValorProcessoAdicional", "PREV_VALOR_PROCESSO_ADICIONAL", 424, 20, 100, false);
    lblPrevProcessoAdicional = link(tbAdicional, "lblPrevProcessoAdicional", 424, 46);
    rotulo(tbAdicional, QStringLiteral("TOTAL    ="), 630, 4, 90);
    edtAdicionalTotal = edit(tbAdicional, "edtAdicionalTotal", "PREV_TOTAL_ADICIONAL", 630, 20, 90, false);

    pnlTotalPrev = painel(aba, "pnlTotalPrev", 0, 184, 736, 30);
    rotulo(pnlTotalPrev, QStringLiteral("Total Retenção"), 534, 7, 96);
    edtTotalGeralPrevidencia =
        edit(pnlTotalPrev, "edtTotalGeralPrevidencia", "PREV_TOTAL_GERAL", 638, 4, 90, false);

    // The starting state: rates, retentions, process amounts and totals are all locked. Rates open
    // later if the tax type allows it and retentions if their box is ticked, while the process
    // amounts and totals are set by code.
    for (ui::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos, edtPrincipalRetApurada,
                          edtAdicionalApurada, edtPrincipalRetido, edtValorProcessoAdicional, edtPrincipalTotal,
                          edtAdicionalTotal, edtTotalGeralPrevidencia})
        AplicaEstadoEdicao(e, EstadoEdicao::Travado);
}

// Dereferences the table without a test, so it must exist; editando() includes that test and is
// the usual check to make first.
db::Query& TF_Nota_Entrada_Item_Previdencia::Item() const
{
    return *m_tela.MainTable;
}

db::Query& TF_Nota_Entrada_Item_Previdencia::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

bool TF_Nota_Entrada_Item_Previdencia::editando() const
{
    return m_tela.MainTable && DetailSave::editing(m_tela.MainTable);
}

// The category comes from the invoice, not from the item, and limits which tax types are accepted.
QString TF_Nota_Entrada_Item_Previdencia::categoria() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString();
}

void TF_Nota_Entrada_Item_Previdencia::mostraDescricoes()
{
    db::Query* q = m_tela.MainTable;
    // A missing, closed or empty table gives blank labels, and so does a field the query does not
    // have. This runs on every data change, so it reads the dataset without writing to it.
    const bool aberto = q && q->active() && !q->isEmpty();
    auto texto = [q, aberto](const char* c) {
        db::Field* f = aberto ? q->findField(QLatin1String(c)) : nullptr;
        return f ? f->asString() : QString();
    };
    txtTipoImposto->setText(texto("DESCRICAO_TIPO_IMPOSTO"));
    txtTipoServico->setText(texto("DESCRICAO_TIPO_SERVICO"));
}

// ---- Switching the retention on or off ----

void TF_Nota_Entrada_Item_Previdencia::chkPossuiContribuicaoClick(QObject*)
{
    // The fields below are written straight to the row, which needs it to be in an edit state.
    if (!editando())
        return;
    // A closed invoice: the click has no effect (the show calls this too).
    if (Nota().fieldByName(QStringLiteral("SITUACAO")).asString().left(1) == QLatin1String("F"))
        return;
    const bool possui = marcada(chkPossuiContribuicao);
    HabilitaCamposPrevidencia(possui);
    db::Query& item = Item();
    auto v = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    // A base is proposed only while it is still 0 or blank, so one typed earlier is kept. With
    // goods of 1000, expenses of 50 and an invoice discount of 100 the base is 950; if
    // NAO_CONSIDERA_DESCONTO is 1, the discount is left in and it is 1050.
    if (possui && v("PREV_BASE_CALCULO") == 0) {
        const bool semDesconto = item.fieldByName(QStringLiteral("NAO_CONSIDERA_DESCONTO")).asInteger() == 1;
        double base = v("VALOR_MERCADORIA") + v("DESPESAS_ACESSORIAS");
        if (!semDesconto)
            base -= v("DESCONTO_NOTA");
        item.fieldByName(QStringLiteral("PREV_BASE_CALCULO")).setAsFloat(base);
    }
    // HabilitaCamposPrevidencia passes over check boxes, so the two release boxes are switched
    // here. The main box is left alone, otherwise it could not be ticked again after being
    // cleared.
    chkLiberaRetencaoPrincipal->setEnabled(possui);
    chkLiberaRetencaoAdicional->setEnabled(possui);
}

void TF_Nota_Entrada_Item_Previdencia::HabilitaCamposPrevidencia(bool Habilita)
{
    // Remembered for the search buttons and the process links, whose handlers test it before doing
    // anything.
    m_ligados = Habilita;
    for (QWidget* pai : {pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional})
        for (QObject* o : pai->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w)
                continue;
            auto* edit = qobject_cast<ui::DBEdit*>(w);
            // Plain captions and links pass this test. Labels marked with the "campo" property do
            // not, so they keep their state.
            const bool rotulo = qobject_cast<QLabel*>(w) && !w->property("campo").toBool();
            if (!rotulo && !edit && !qobject_cast<ui::SpeedButton*>(w))
                continue;
            // The tab widget itself is not in the list, so the user can still move between the two
            // retention pages while their contents are disabled.
            w->setEnabled(Habilita);
            // Restricted to the typed fields: making a rate or a retention writable here would
            // bypass the tax type's permission or the release box.
            if (edit && ui::tag(edit) == 1) {
                cores(edit, Habilita ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button),
                      QApplication::palette().color(QPalette::Text));
                edit->setReadOnly(!Habilita);
            }
        }
}

// ---- The tax and service types ----

void TF_Nota_Entrada_Item_Previdencia::btnTipoImpostoClick(QObject*)
{
    // The row has to be editable, since a chosen code is written to it at once.
    if (!m_ligados || !btnTipoImposto->isEnabled() || !editando())
        return;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QString sql = sqlPesquisaTiposImposto();
    db::Query& q = *F_PesquisaGlobal2->Query;
    // The category is bound on the search form's own query before Open is called, because the call
    // passes the SQL text but no parameter values.
    q.close();
    q.setSql(sql);
    q.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria());
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 2, kContendo, pgWordSearch);
    if (v.isNull() || !v.isValid())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(v);
    // A picked code goes through the same steps as a typed one. They begin by looking at the
    // edit's text, so this relies on the edit already showing the value just set on the field.
    edtTipoImpostoExit(edtTipoImposto);
}

void TF_Nota_Entrada_Item_Previdencia::edtTipoImpostoExit(QObject*)
{
    if (!editando())
        return;
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    // With no code there is nothing to look up: the name is blanked and the method leaves before
    // any rate is changed.
    if (edtTipoImposto->text().trimmed().isEmpty()) {
        campo("DESCRICAO_TIPO_IMPOSTO").clear();
        mostraDescricoes();
        return;
    }
    db::Query tipo(nullptr, item.session());
    tipo.setSql(sqlTipoImposto());
    tipo.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria());
    // The value comes from the field, while the test for blank above used the edit's text; the
    // typed code must therefore have reached the field by the time this handler runs.
    tipo.paramByName(QStringLiteral("codigo_tipo_imposto")).setValue(campo("CODIGO_TIPO_IMPOSTO").value());
    tipo.open();
    // A code that does not exist and one that the category does not allow both return no row and
    // get the same warning. The old name is cleared first so that it does not stand beside the
    // wrong code, and the abort stops the method before the rates are overwritten.
    if (tipo.isEmpty()) {
        campo("DESCRICAO_TIPO_IMPOSTO").clear();
        mostraDescricoes();
        ui::Dialogs::instance().warning(
            QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"));
        edtTipoImposto->setFocus();
        ui::Abort();
    }
    auto t = [&tipo](const char* c) { return tipo.fieldByName(QLatin1String(c)).value(); };
    campo("DESCRICAO_TIPO_IMPOSTO").setValue(t("DESCRICAO"));
    // Kept on the item so that tbPrevidenciaShow can decide about the rates later without querying
    // the tax type again.
    campo("PERMITIR_ALIQUOTAS_DIVERSAS").setValue(t("PERMITIR_ALIQUOTAS_DIVERSAS"));
    const QVariant cprb = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"),
                                     QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                     Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    // The supplier's flag chooses the main rate. With a CPRB rate of 3.5 and a principal rate of
    // 11, a flag of 1 gives 3.5, while 0 or null gives 11.
    campo("PREV_ALIQUOTA").setValue(nulo0(cprb) == 1 ? t("REINF_ALIQUOTA_CPRB") : t("REINF_ALIQUOTA_PRINCIPAL"));
    campo("PREV_ALIQUOTA_15_ANOS").setValue(t("REINF_ALIQUOTA_15_ANOS"));
    campo("PREV_ALIQUOTA_20_ANOS").setValue(t("REINF_ALIQUOTA_20_ANOS"));
    campo("PREV_ALIQUOTA_25_ANOS").setValue(t("REINF_ALIQUOTA_25_ANOS"));
    // Just the blanks become 0, so amounts already entered survive a change of tax type.
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS",
                          "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (campo(c).isNull())
            campo(c).setAsFloat(0);
    mostraDescricoes();
    // Must come after the rates and zeros above, because the calculation reads them back from the
    // row.
    CalculaRetencoesPrevidencia();
    aliquotasEditaveis(nulo0(t("PERMITIR_ALIQUOTAS_DIVERSAS")) != 0);
}

void TF_Nota_Entrada_Item_Previdencia::btnTipoServicoClick(QObject*)
{
    if (!m_ligados || !btnTipoServico->isEnabled() || !editando())
        return;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // This list has no parameters, so the query is ready as soon as its SQL is set.
    const QString sql = QString::fromUtf8(kSqlTiposServico);
    db::Query& q = *F_PesquisaGlobal2->Query;
    q.close();
    q.setSql(sql);
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 2, kContendo, pgWordSearch);
    if (v.isNull() || !v.isValid())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_TIPO_SERVICO")).setValue(v);
    // Runs the typed code's lookup for the picked one too, which fills in the description.
    edtTipoServicoExit(edtTipoServico);
}

void TF_Nota_Entrada_Item_Previdencia::edtTipoServicoExit(QObject*)
{
    if (!editando())
        return;
    // The description is part of the item's row, so writing it here is what mostraDescricoes then
    // shows.
    db::Field& descricao = Item().fieldByName(QStringLiteral("DESCRICAO_TIPO_SERVICO"));
    const QString texto = edtTipoServico->text().trimmed();
    if (texto.isEmpty()) {
        descricao.clear();
        mostraDescricoes();
        return;
    }
    bool numero = false;
    (void)texto.toDouble(&numero);
    // A code is a number: any other text names no service.
    const QVariant achado = numero ? BuscaValor(QStringLiteral("korva_fis.v_reinf_classificacao_servicos"),
                                                QStringLiteral("descricao"), QStringLiteral("codigo"), QString(),
                                                texto.toDouble())
                                   : QVariant();
    // Written even when nothing was found, in which case the null clears the old name. For the
    // text "abc" no lookup is made at all, the result stays null and the warning below follows.
    descricao.setValue(achado);
    mostraDescricoes();
    if (achado.isNull()) {
        ui::Dialogs::instance().warning(QStringLiteral("Código tipo serviço informado não foi encontrado."));
        edtTipoServico->setFocus();
        // Ends the exit handling after the focus has gone back to the field, so that the user can
        // correct the code.
        ui::Abort();
    }
}

// ---- The retentions and their totals ----

void TF_Nota_Entrada_Item_Previdencia::CalculaRetencoesPrevidencia()
{
    db::Query& item = Item();
    // Works on the row's current values, so whoever changes a base or a rate must have stored it
    // before calling this.
    auto v = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    db::Query calculo(nullptr, item.session());
    calculo.setSql(QStringLiteral(
        "SELECT /*PRG #1757*/ P_VALOR_PRINCIPAL, P_VALOR_ADICIONAL"
        "  FROM KORVA_MAT.PKG_ITEM_ENTRADA__CALCULAR_IMPOSTOS_PREVIDENCIA(CAST(:P1 AS numeric), CAST(:P2 AS numeric),"
        " CAST(:P3 AS numeric), CAST(:P4 AS numeric), CAST(:P5 AS numeric), CAST(:P6 AS numeric), CAST(:P7 AS numeric),"
        " CAST(:P8 AS numeric), CAST(:P9 AS numeric), CAST(:P10 AS numeric))"));
    // The order is that of the function's parameters, P1 to P10, so the list must not be
    // rearranged. The third and tenth are sent as 0. Subcontracted and process amounts are not
    // among them, as they are subtracted afterwards in TotalizaPrevidencia.
    const double valores[] = {v("PREV_BASE_CALCULO"),     v("PREV_ALIQUOTA"),         0,
                              v("PREV_BASE_15_ANOS"),     v("PREV_ALIQUOTA_15_ANOS"), v("PREV_BASE_20_ANOS"),
                              v("PREV_ALIQUOTA_20_ANOS"), v("PREV_BASE_25_ANOS"),     v("PREV_ALIQUOTA_25_ANOS"),
                              0};
    // The parameters are numbered from 1 and the array from 0: index 0 fills P1 and index 9 fills
    // P10.
    for (int i = 0; i < 10; ++i)
        calculo.paramByName(QStringLiteral("P%1").arg(i + 1)).setAsFloat(valores[i]);
    calculo.open();
    const QVariant principal = calculo.fieldByName(QStringLiteral("P_VALOR_PRINCIPAL")).value();
    const QVariant adicional = calculo.fieldByName(QStringLiteral("P_VALOR_ADICIONAL")).value();
    // Outside an edit state the results are dropped, which lets liberacao call this without
    // testing the state itself.
    if (!editando())
        return;
    // A released retention belongs to the user, so the calculated value does not replace it. The
    // two boxes are independent: one retention can be typed while the other is still calculated.
    if (!marcada(chkLiberaRetencaoPrincipal))
        item.fieldByName(QStringLiteral("PREV_RETENCAO_PRINCIPAL")).setValue(principal);
    if (!marcada(chkLiberaRetencaoAdicional))
        item.fieldByName(QStringLiteral("PREV_RETENCAO_ADICIONAL")).setValue(adicional);
    TotalizaPrevidencia();
}

// Unrounded: each term is already to the cent.
void TF_Nota_Entrada_Item_Previdencia::TotalizaPrevidencia()
{
    if (!editando())
        return;
    db::Query& item = Item();
    auto v = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    // For example, a retention of 1100 less 200 subcontracted and 150 held by processes gives 750.
    // An additional retention of 300 less 50 gives 250, and the general total is 1000.
    const double principal =
        v("PREV_RETENCAO_PRINCIPAL") - v("PREV_RETENCAO_SUBCONTRATADO") - v("PREV_VALOR_PROCESSO_PRINCIPAL");
    const double adicional = v("PREV_RETENCAO_ADICIONAL") - v("PREV_VALOR_PROCESSO_ADICIONAL");
    item.fieldByName(QStringLiteral("PREV_TOTAL_PRINCIPAL")).setAsFloat(principal);
    item.fieldByName(QStringLiteral("PREV_TOTAL_ADICIONAL")).setAsFloat(adicional);
    item.fieldByName(QStringLiteral("PREV_TOTAL_GERAL")).setAsFloat(principal + adicional);
}

void TF_Nota_Entrada_Item_Previdencia::edtPrevBaseCalculoExit(QObject*)
{
    // Serves the bases and the subcontracted amount. The latter changes just the totals, but they
    // are renewed at the end of the calculation anyway.
    if (editando())
        CalculaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::edtPrincipalAliqExit(QObject*)
{
    // A changed rate alters the retentions themselves, so the database function has to run again.
    if (editando())
        CalculaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::edtPrincipalRetApuradaExit(QObject*)
{
    // Reached after the user types into a released retention; its total follows without a call to
    // the database.
    if (editando())
        TotalizaPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::edtAdicionalApuradaExit(QObject*)
{
    // The same for the additional retention, whose total also enters the general one.
    if (editando())
        TotalizaPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::liberacao(ui::DBCheckBox* caixa, ui::DBEdit* retencao, bool recalcula)
{
    // Opens or closes one retention field to match its box. Enabled state, read-only flag and
    // focus policy change together, since the field was created read-only and without focus; the
    // colours then show which state it is in.
    const bool liberada = marcada(caixa);
    retencao->setEnabled(liberada);
    retencao->setReadOnly(!liberada);
    retencao->setFocusPolicy(liberada ? Qt::StrongFocus : Qt::NoFocus);
    if (liberada)
        cores(retencao, QColor(255, 255, 174), Qt::black);
    else
        cores(retencao, QApplication::palette().color(QPalette::Button), QColor(128, 128, 128));
    // Clearing the box puts the calculated value back over the typed one. The table is tested
    // first because the calculation reads the current row. Callers that just restore the look pass
    // false, so that displaying an item does not change it.
    if (recalcula && !liberada && m_tela.MainTable && m_tela.MainTable->active() && !m_tela.MainTable->isEmpty())
        CalculaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::AjustaEdicoes()
{
    if (db::Query* q = m_tela.MainTable) {
        // The fields are the detail's: formatted here, then shown again.
        auto formato = [q](ui::DBEdit* e, const QString& f) {
            // Fields that are absent or already have this format are skipped, which makes repeated
            // calls cheap.
            db::Field* campo = q->findField(e->dataField());
            if (!campo || campo->displayFormat() == f)
                return;
            campo->setDisplayFormat(f);
            // Setting the same field name again makes the edit show its value in the new format.
            e->setDataField(e->dataField());
        };
        for (ui::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
            formato(e, QStringLiteral(",0.00 %"));
        for (ui::DBEdit* e : {edtPrevBaseCalculo, edtPrincipalRetApurada, edtPrincipalSub, edtPrincipalRetido,
                              edtPrincipalTotal, edt15Anos, edt20anos, edt25Anos, edtAdicionalApurada,
                              edtValorProcessoAdicional, edtAdicionalTotal, edtTotalGeralPrevidencia})
            formato(e, QStringLiteral(",0.00"));
    }
    // The process amounts and totals are locked again whatever the item's state, since they are
    // derived from other fields.
    for (ui::DBEdit* e : {edtPrincipalRetido, edtValorProcessoAdicional, edtPrincipalTotal, edtAdicionalTotal,
                          edtTotalGeralPrevidencia})
        AplicaEstadoEdicao(e, EstadoEdicao::Travado);
    liberacao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada, false);
    liberacao(chkLiberaRetencaoAdicional, edtAdicionalApurada, false);
    // The argument is not used, so null will do; what matters is that the rates are locked or
    // opened for the current item.
    tbPrevidenciaShow(nullptr);
}

void TF_Nota_Entrada_Item_Previdencia::chkLiberaRetencaoPrincipalClick(QObject*)
{
    // Leaves out the last argument, unlike AjustaEdicoes, because a click by the user may have to
    // bring the calculated retention back.
    liberacao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
}

void TF_Nota_Entrada_Item_Previdencia::chkLiberaRetencaoAdicionalClick(QObject*)
{
    liberacao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

void TF_Nota_Entrada_Item_Previdencia::aliquotasEditaveis(bool editaveis)
{
    for (ui::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
        AplicaEstadoEdicao(e, editaveis ? EstadoEdicao::Editavel : EstadoEdicao::Travado);
        // The focus policy is set as well, because these edits were created without focus and
        // could not otherwise be reached by keyboard or mouse.
        e->setFocusPolicy(editaveis ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TF_Nota_Entrada_Item_Previdencia::tbPrevidenciaShow(QObject*)
{
    db::Query* q = m_tela.MainTable;
    db::Field* f = q && q->active() ? q->findField(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS")) : nullptr;
    // The rates stay locked if the table is closed, the field is absent or its value is null or 0;
    // any other value opens them.
    aliquotasEditaveis(f && nulo0(f->value()) != 0);
    mostraDescricoes();
}

// ---- Suspension processes ----

void TF_Nota_Entrada_Item_Previdencia::TipoRetencaoProcesso(int Tipo, QString& Texto)
{
    // 0 gives "P" and 1 gives "A"; any other number leaves Texto as the caller passed it.
    if (Tipo == 0)
        Texto = QStringLiteral("P");
    else if (Tipo == 1)
        Texto = QStringLiteral("A");
}

void TF_Nota_Entrada_Item_Previdencia::AbreProcessosRetencao(int Tipo, const QString& Campo, double Empresa,
                                                             double SequencialItem)
{
    db::Query& item = Item();
    // The item is saved first, so that its processes can refer to it; its
    // own before-post steps are the detail's checks, run here.
    const auto antesDeGravar = item.beforePost;
    item.beforePost = nullptr;
    // An error is held back instead of leaving at once, so that the hook is restored and the item
    // returns to editing before the caller sees it. If it escaped earlier, the item would go on
    // without its before-post checks.
    std::exception_ptr erro;
    try {
        m_detalhe.Itens->BeforePostItemEntrada();
        // The qualified name calls the base class's save directly, passing over any override in
        // the item screen.
        m_tela.TF_DetailGrid2::Grava();
    } catch (...) {
        erro = std::current_exception();
    }
    item.beforePost = antesDeGravar;
    // Saving ends the edit state. It is resumed here because the process total is written to the
    // item after the dialog.
    if (!DetailSave::editing(&item))
        m_tela.Altera();
    if (erro)
        std::rethrow_exception(erro);
    // The caller read the number before the save, so a new item arrives here as 0. Once saved it
    // has its number, which is read again for the dialog's rows to refer to.
    if (SequencialItem == 0)
        SequencialItem = item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat();

    QString tipo;
    TipoRetencaoProcesso(Tipo, tipo);
    TF_Nota_Entrada_Detalhe_Item_Processos dialogo(qApp ? QApplication::activeWindow() : nullptr, SequencialItem, tipo,
                                                   Empresa);
    // Blocks until the dialog is dismissed. The object lives on the stack until the end of this
    // method, so its rows can still be summed on the next line.
    ui::Dialogs::instance().showModal(&dialogo);
    // The sum replaces the old amount however the dialog was left, because its rows were saved one
    // by one while it was open.
    item.fieldByName(Campo).setAsFloat(dialogo.valorTotalDosProcessos());
    // Processes do not enter the calculation itself; this is called to carry the new amount into
    // the totals.
    CalculaRetencoesPrevidencia();
}

void TF_Nota_Entrada_Item_Previdencia::lblPrevProcessoPrincipalClick(QObject*)
{
    // The link works just while the retention is switched on for the item.
    if (!m_ligados || !lblPrevProcessoPrincipal->isEnabled())
        return;
    AbreProcessosRetencao(0, QStringLiteral("PREV_VALOR_PROCESSO_PRINCIPAL"),
                          Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                          Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat());
}

void TF_Nota_Entrada_Item_Previdencia::lblPrevProcessoAdicionalClick(QObject*)
{
    if (!m_ligados || !lblPrevProcessoAdicional->isEnabled())
        return;
    // Kind 1 selects the additional retention's processes. The kind and the field name must agree,
    // or the sum of one retention would be written to the other.
    AbreProcessosRetencao(1, QStringLiteral("PREV_VALOR_PROCESSO_ADICIONAL"),
                          Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                          Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat());
}

} // namespace korva
