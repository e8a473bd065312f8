/*
 * Edits one other tax line of an inbound invoice, with its controls bound to the current row.
 * FormShow decides from the invoice status and the row state what may be typed, and from then on
 * the exits of the fields drive the work. Leaving the type looks it up, may fix the rate and shows
 * or hides the withholding code, which is in turn checked against the type. Leaving the base or
 * the rate recomputes the tax unless the release box is ticked. recalcula and
 * chkLiberadoImpostoClick call each other, so the order of their steps matters.
 */
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/impostos/U_Nota_Entrada_ImpostosSql.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace korva {

// The latest screen built. The constructor sets it as its last step and the destructor clears it.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;

namespace {

// Changes only the Base role, the background of an edit, and keeps the rest of the widget's own
// palette.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Window colour for what may be typed, menu colour otherwise.
void habilita(QWidget* w, bool janela)
{
    w->setEnabled(janela);
    pinta(w, janela ? QApplication::palette().color(QPalette::Base) : QApplication::palette().color(QPalette::Button));
}

// Checked only: a line of no release shows the box grey.
bool marcado(const ui::DBCheckBox* c)
{
    return c->checkState() == Qt::Checked;
}

// isVisible is also false when a parent is hidden, so DBEdit5 cannot take the focus while
// PanelCodigoRetencao is hidden.
bool podeFocar(QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

} // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(
    TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* linhas)
    : TF_DetailGrid2(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Imposto"));
    setWindowFlag(Qt::Window);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Binds an edit to a column of the current row, so a handler that writes the field through
    // MainTable needs no step of its own to fill the control.
    const auto edit = [&](QWidget* pai, const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(linhas);
        e->setDataField(QLatin1String(campo));
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Imposto"), corpo), 0, 0);
    DBEdit4 = edit(corpo, "DBEdit4", "CODIGO_TIPO_IMPOSTO");
    g->addWidget(DBEdit4, 0, 1);
    b_imposto = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_imposto->setObjectName(QStringLiteral("b_imposto"));
    g->addWidget(b_imposto, 0, 2);
    DBText3 = edit(corpo, "DBText3", "NOME_IMPOSTO");
    // The name is only shown: it can be neither typed nor reached with Tab, and DBEdit4Exit fills
    // it from the type.
    DBText3->setReadOnly(true);
    DBText3->setFocusPolicy(Qt::NoFocus);
    g->addWidget(DBText3, 0, 3);

    // Code, button and description share one panel, so DBEdit4Exit shows or hides the three with a
    // single call.
    PanelCodigoRetencao = new QWidget(corpo);
    PanelCodigoRetencao->setObjectName(QStringLiteral("PanelCodigoRetencao"));
    auto* r = new QHBoxLayout(PanelCodigoRetencao);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new QLabel(QString::fromUtf8("Código Retenção"), PanelCodigoRetencao));
    DBEdit5 = edit(PanelCodigoRetencao, "DBEdit5", "CODIGO_RETENCAO");
    r->addWidget(DBEdit5);
    b_CodigoRetencao = new ui::SpeedButton(QStringLiteral("..."), PanelCodigoRetencao);
    b_CodigoRetencao->setObjectName(QStringLiteral("b_CodigoRetencao"));
    r->addWidget(b_CodigoRetencao);
    DBText1 = edit(PanelCodigoRetencao, "DBText1", "DESCRICAO_CODIGO_RETENCAO");
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    r->addWidget(DBText1, 1);
    g->addWidget(PanelCodigoRetencao, 1, 0, 1, 4);

    g->addWidget(new QLabel(QString::fromUtf8("Base Cálculo"), corpo), 2, 0);
    DBEdit1 = edit(corpo, "DBEdit1", "BASE_CALCULO");
    g->addWidget(DBEdit1, 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Alíquota"), corpo), 3, 0);
    DBEdit2 = edit(corpo, "DBEdit2", "ALIQUOTA");
    g->addWidget(DBEdit2, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), corpo), 4, 0);
    DBEdit3 = edit(corpo, "DBEdit3", "IMPOSTO_CREDITADO");
    g->addWidget(DBEdit3, 4, 1);
    chkLiberadoImposto = new ui::DBCheckBox(QStringLiteral("Liberar"), corpo);
    chkLiberadoImposto->setObjectName(QStringLiteral("chkLiberadoImposto"));
    chkLiberadoImposto->setToolTip(QStringLiteral("Alterar o valor do imposto"));
    // The column holds 1 for released and 0 for not released; these texts must agree with the
    // numbers chkLiberadoImpostoClick writes.
    chkLiberadoImposto->setValueChecked(QStringLiteral("1"));
    chkLiberadoImposto->setValueUnchecked(QStringLiteral("0"));
    chkLiberadoImposto->setDataSource(linhas);
    chkLiberadoImposto->setDataField(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO"));
    g->addWidget(chkLiberadoImposto, 4, 2, 1, 2);
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(620, 260);

    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    ui::on(b_imposto, &QAbstractButton::clicked, this, [this] { b_impostoClick(b_imposto); });
    ui::on(b_CodigoRetencao, &QAbstractButton::clicked, this, [this] { b_CodigoRetencaoClick(b_CodigoRetencao); });
    // Qt emits clicked for a user's click but not for setChecked, which is why recalcula has to
    // call the handler itself after it unticks the box.
    ui::on(chkLiberadoImposto, &QAbstractButton::clicked, this,
           [this] { chkLiberadoImpostoClick(chkLiberadoImposto); });
    ui::ligaTeclaBusca(DBEdit4, b_imposto);
    ui::ligaTeclaBusca(DBEdit5, b_CodigoRetencao);
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = this;
}

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo()
{
    // A newer screen may have taken the pointer over; then it must stay.
    if (F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo == this)
        F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;
}

db::Query& TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Gives the list as SQL text that goes into the picker's query and into the check of a typed code,
// so both refuse the same types. Type 3, for example, passes on a freight invoice and is refused
// on another.
QString TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::exclusaoFrete() const
{
    return Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0
               ? QStringLiteral("(1, 2)")
               : QStringLiteral("(1, 2, 3, 4, 8, 11)");
}

// Runs in a fixed order: the base class first, then the lookup of the type, then the enabling of
// the controls, which overrides what the lookup enabled, and last the old values and the state of
// the release box.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);
    // A line that already has a type needs its withholding panel shown or hidden before the focus
    // is chosen below. Without a type there is nothing to look up.
    if (MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat() > 0)
        DBEdit4Exit(DBEdit4);
    const QString situacao = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
    const bool fechada = situacao == QLatin1String("F") || situacao == QLatin1String("C");
    // The actions and the two buttons are switched together, so a closed invoice offers no other
    // way to add or save.
    for (QAction* a : {Adiciona1, Novo1, Grava1, Modifica1})
        a->setEnabled(!fechada);
    B_Novo->setEnabled(!fechada);
    B_Grava->setEnabled(!fechada);
    if (fechada) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, b_imposto, DBEdit1, DBEdit2, DBEdit3, DBEdit5,
                                                          b_CodigoRetencao, chkLiberadoImposto})
            habilita(w, false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3})
            habilita(w, true);
        chkLiberadoImposto->setEnabled(true);
        const bool novo = MainTable->state() == db::DatasetState::Insert;
        // Type and withholding code can be changed only while the row is being inserted; on a
        // saved row they are locked along with their search buttons.
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit5, b_imposto, b_CodigoRetencao})
            habilita(w, novo);
        // The loop above has just enabled the rate, undoing what DBEdit4Exit may have done for a
        // fixed one, so a saved line is locked again here from its own column.
        if (!novo && MainTable->fieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).asString() == QLatin1String("F"))
            habilita(DBEdit2, false);
    }
    // A new line starts on the type. On a saved line that field is disabled, so the base gets the
    // focus, and on a closed invoice neither does.
    if (podeFocar(DBEdit4))
        DBEdit4->setFocus();
    else if (podeFocar(DBEdit1))
        DBEdit1->setFocus();
    // Must come before the call below, which can move the focus and so set off an exit. That exit
    // compares with these values, and ones left from an earlier line would look like a change and
    // untick a released tax.
    baseCalculo_Old = MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat();
    aliquota_Old = MainTable->fieldByName(QStringLiteral("ALIQUOTA")).asFloat();
    baseCalculo_New = 0;
    aliquota_New = 0;
    // Gives the value field its read-only state and colour, which the enabling above does not know
    // about.
    chkLiberadoImpostoClick(chkLiberadoImposto);
}

// The inbound types of the invoice's country its category allows.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(QObject*)
{
    DBEdit4->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    // A null PERMITIR_TODAS_CATEGORIAS counts as 1, so such a type is listed for every category.
    // With 0 it is listed only if TIPO_IMPOSTO_CATEGORIA_ENTRADA has a row for the invoice's own
    // category.
    p.Query->setSql(QStringLiteral("SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\""
                                   "  FROM KORVA_FIS.PAIS PA"
                                   "  JOIN KORVA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = PA.ID_PAIS"
                                   "  JOIN KORVA_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO"
                                   " WHERE PA.CODIGO_PAIS = CAST(:CODIGO_PAIS AS varchar) AND T.ENTRADA = 1"
                                   "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1"
                                   "        FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
                                   "       WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
                                   "         AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))"
                                   "   AND T.CODIGO_TIPO_IMPOSTO NOT IN %1"
                                   " ORDER BY T.CODIGO_TIPO_IMPOSTO")
                        .arg(exclusaoFrete()));
    // Taken from the parameter of the lines' own query, so the picker and the lines work with the
    // same country.
    p.Query->paramByName(QStringLiteral("CODIGO_PAIS"))
        .setValue(m_detalhe.Impostos->Q_Outra_Tributacao->paramByName(QStringLiteral("CODIGO_PAIS")).value());
    p.Query->paramByName(QStringLiteral("CATEGORIA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    p.ResultField = 1;
    p.WordSearch = false;
    const QVariant escolhido = p.Open();
    // A null result leaves the line as it was.
    if (escolhido.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(escolhido);
    // The picked code goes through the same lookup as a typed one, which fills in the name, the
    // rate and the panel.
    DBEdit4Exit(DBEdit4);
}

// Looks the type up and adapts the line to it. A code that is unknown or in the excluded list
// finds no row; dirf then stays 0 and the line is handled as one without a withholding code.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(QObject*)
{
    // The hidden screen keeps its last control active after a save.
    if (!DetailSave::editing(MainTable))
        return;
    db::Query t(nullptr, MainTable->session());
    t.setSql(QStringLiteral("SELECT /*PRG #1754*/ T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF,"
                            " T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,"
                            " NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,"
                            " (SELECT COUNT(*) FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
                            "   WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
                            "     AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) POSSUI_CATEGORIA"
                            "  FROM KORVA_FIS.TIPO_IMPOSTO T WHERE T.CODIGO_TIPO_IMPOSTO = :CODIGO"
                            "   AND T.CODIGO_TIPO_IMPOSTO NOT IN %1")
                 .arg(exclusaoFrete()));
    const db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    // An empty code is passed as null, which equals nothing in SQL, and not as the number 0.
    t.paramByName(QStringLiteral("CODIGO")).setValue(codigo.isNull() ? QVariant() : QVariant(codigo.asFloat()));
    t.paramByName(QStringLiteral("CATEGORIA")).setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    t.open();
    int dirf = 0;
    if (!t.isEmpty()) {
        db::Field& nome = MainTable->fieldByName(QStringLiteral("NOME_IMPOSTO"));
        // This also runs when a saved line is opened, so a name that is already right is not
        // written again.
        if (nome.asString() != t.fieldByName(QStringLiteral("DESCRICAO")).asString())
            nome.setValue(t.fieldByName(QStringLiteral("DESCRICAO")).value());
        // The picker's category rule, repeated for codes typed by hand. A type with the flag 0 and
        // a count of 0 is refused, while one matching row is enough to let it pass.
        if (t.fieldByName(QStringLiteral("PERMITIR_TODAS_CATEGORIAS")).asFloat() != 1
            && t.fieldByName(QStringLiteral("POSSUI_CATEGORIA")).asFloat() == 0) {
            ui::Dialogs::instance().warning(QString::fromUtf8(
                "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
                "Tipo Imposto!"));
            ui::Abort();
        }
        const QString situacao = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
        // "F" marks a fixed rate: it is copied from the type and the field is locked. With a fixed
        // rate of 1.5 the line gets 1.5 whatever stood there before. Other types free the rate
        // again, except on a closed invoice. The tax itself is not computed here but by recalcula.
        if (t.fieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).asString() != QLatin1String("F")) {
            if (situacao != QLatin1String("F") && situacao != QLatin1String("C"))
                habilita(DBEdit2, true);
        } else {
            habilita(DBEdit2, false);
            MainTable->fieldByName(QStringLiteral("ALIQUOTA"))
                .setValue(t.fieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO")).value());
        }
        dirf = t.fieldByName(QStringLiteral("INCLUIR_DIRF")).asInteger();
    }
    // If the user left the type by going to the release box, the focus must stay there; moving it
    // on would take it from the control just chosen.
    const bool naCaixa = ui::activeControl(this) == chkLiberadoImposto;
    if (dirf != 1) {
        PanelCodigoRetencao->setVisible(false);
        // A code chosen for an earlier type must not stay on the line once its panel is hidden.
        MainTable->fieldByName(QStringLiteral("CODIGO_RETENCAO")).clear();
        if (!naCaixa && podeFocar(DBEdit1))
            DBEdit1->setFocus();
    } else {
        // The panel has to be shown first, because podeFocar refuses a field whose parent is
        // hidden.
        PanelCodigoRetencao->setVisible(true);
        if (!naCaixa && podeFocar(DBEdit5))
            DBEdit5->setFocus();
    }
}

// Offers only the withholding codes linked to the line's current type, so the type has to be
// chosen first: with a null type the query finds nothing.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(QObject*)
{
    DBEdit5->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QString::fromUtf8("SELECT /*PRG #1754*/ TRI.CODIGO_RETENCAO \"Código Retenção\","
                                      " TRI.DESCRICAO \"Descrição\""
                                      "  FROM KORVA_FIS.TIPO_RETENCAO_IRRF TRI"
                                      "  JOIN KORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
                                      "    ON P.ID_TIPO_RETENCAO_IRRF = TRI.ID_TIPO_RETENCAO_IRRF"
                                      " WHERE P.CODIGO_TIPO_IMPOSTO = :TIPO ORDER BY TRI.CODIGO_RETENCAO"));
    p.Query->paramByName(QStringLiteral("TIPO"))
        .setValue(MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value());
    p.ResultField = 1;
    p.WordSearch = false;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_RETENCAO")).setValue(escolhido);
    // The pick passes the same check as a typed code, and that check also fills in the
    // description.
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(QObject*)
{
    // The hidden screen keeps its last control active after a save.
    if (!DetailSave::editing(MainTable))
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_RETENCAO"));
    bool numero = false;
    // The number serves only to test the input; the search below uses the trimmed text, so leading
    // zeros survive. " 0561 " passes as 561 and is looked up as "0561", while an empty text, "abc"
    // or "0" is refused.
    const double valor = codigo.asString().trimmed().toDouble(&numero);
    if (!numero || valor <= 0) {
        dlg.warning(QString::fromUtf8("Atenção! Código Retenção não localizado. Por favor verifique."));
        ui::Abort();
    }
    db::Query r(nullptr, MainTable->session());
    r.setSql(impostos_entrada::SqlRetencaoPermitida());
    r.paramByName(QStringLiteral("CODIGO_RETENCAO")).setValue(codigo.asString().trimmed());
    r.paramByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))
        .setValue(MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value());
    r.open();
    // The code may exist and still not be linked to this type; both cases give no row and the same
    // warning.
    if (r.isEmpty()) {
        dlg.warning(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                                      "cadastro de Tipo Imposto!"));
        ui::Abort();
    }
    MainTable->fieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO")).setValue(r.fieldByName(QStringLiteral("DESCRICAO")).value());
}

// A new base or rate takes the released value back and recomputes it.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::recalcula(const char* campo, double& antigo, double& novo)
{
    // The hidden screen keeps its last control active after a save.
    if (!DetailSave::editing(MainTable))
        return;
    // The caller passes its own pair of members, so a change of the base and one of the rate are
    // told apart.
    novo = MainTable->fieldByName(QLatin1String(campo)).asFloat();
    if (novo != antigo && marcado(chkLiberadoImposto)) {
        // Unticked before the call, which comes back here through DBEdit2Exit: the box is no
        // longer ticked then, so the second pass only computes and the calls end. With a rate of
        // 10 and a released line whose base goes from 1000 to 1200, the box is cleared and the
        // value becomes 120.
        chkLiberadoImposto->setChecked(false);
        chkLiberadoImpostoClick(chkLiberadoImposto);
    }
    const double aliquota = MainTable->fieldByName(QStringLiteral("ALIQUOTA")).asFloat();
    // A rate of 0 leaves the value alone, so an amount without a rate is not overwritten with 0. A
    // grey box counts as not released here.
    if (aliquota != 0 && !marcado(chkLiberadoImposto))
        MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
            .setAsFloat(aliquota / 100 * MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat());
    // From now on this is the value to compare with, so leaving the field again without a change
    // does not untick a box ticked in between.
    antigo = novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(QObject*)
{
    recalcula("BASE_CALCULO", baseCalculo_Old, baseCalculo_New);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(QObject*)
{
    recalcula("ALIQUOTA", aliquota_Old, aliquota_New);
}

// Released, the value is typed (light yellow); otherwise it follows the rate.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(QObject*)
{
    // Outside editing the value field keeps the look FormShow gave it.
    if (!DetailSave::editing(MainTable))
        return;
    const bool liberado = marcado(chkLiberadoImposto);
    // Written only when it changes: opening a line alters nothing.
    db::Field& campo = MainTable->fieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO"));
    if (campo.asFloat() != (liberado ? 1 : 0))
        campo.setAsFloat(liberado ? 1 : 0);
    // The field stays enabled and is only made read-only, so its amount can still be selected and
    // copied.
    DBEdit3->setReadOnly(!liberado);
    pinta(DBEdit3, liberado ? QColor(255, 255, 128) : QApplication::palette().color(QPalette::Button));
    if (liberado) {
        if (podeFocar(DBEdit3))
            DBEdit3->setFocus();
    } else {
        // Computes the value from the current rate and base, replacing an amount typed while the
        // box was ticked. The box is not ticked here, so recalcula does not call back.
        DBEdit2Exit(DBEdit2);
    }
}

} // namespace korva
