/*
 * Lets the user fill in one invoice row of the detail window's dataset, showing just the inputs
 * that fit its kind. The kind radio drives AplicaEspecie, which swaps the two outer panels; inside
 * the NF-e panel the own-invoice box drives AplicaPropria, which swaps number lookup and typed
 * key. Choosing a number, by search or by typing, ends in DBEdit1Exit, which looks up the access
 * key and writes it to the row. The controls are bound to the data source of the detail window, so
 * what they edit is the current record there, and that window reloads its invoice list when this
 * one closes.
 */
#include "shipping/fretes/U_Frete_CTRC_Nota.h"

#include "core/EConvertError.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "shipping/fretes/TelaFretes.h"
#include "shipping/fretes/U_Fretes_CTRC_Detalhe.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace korva {

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe) : TF_DetailGrid2(detalhe), Detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Frete_CTRC_Nota"));
    setWindowTitle(QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
    ui::DataSource* ds = detalhe->DS_Frete_CTRC_Nota;
    const auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int largura) {
        return fretes::edit(pai, ds, nome, campo, largura);
    };
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 2, 4, 2);
    RG_Especie = new ui::DBRadioGroup(QStringLiteral("  Espécie  "), corpo);
    RG_Especie->setObjectName(QStringLiteral("RG_Especie"));
    RG_Especie->setItems({QStringLiteral("NFe"), QStringLiteral("NF Modelo 1A")});
    RG_Especie->setValues({QStringLiteral("55"), QStringLiteral("1A")});
    RG_Especie->setColumns(2);
    RG_Especie->setDataSource(ds);
    RG_Especie->setDataField(QStringLiteral("MODELO_NF"));
    v->addWidget(RG_Especie);

    // A pair takes two grid columns, the label at c and its control at c + 1, so the calls pass 0
    // or 2. The label is made without a parent and gets one when the layout of a panel takes it
    // in.
    const auto linha = [](QGridLayout* g, int r, int c, const char* texto, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(texto));
        l->setBuddy(w);
        g->addWidget(l, r, c);
        g->addWidget(w, r, c + 1);
    };
    Panel_1A = new QWidget(corpo);
    Panel_1A->setObjectName(QStringLiteral("Panel_1A"));
    auto* g = new QGridLayout(Panel_1A);
    g->setContentsMargins(0, 0, 0, 0);
    DBDateEdit1 = new ui::DBDateEdit(Panel_1A);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->setDataSource(ds);
    DBDateEdit1->setDataField(QStringLiteral("DATA_EMISSAO"));
    linha(g, 0, 0, "Data Emissão", DBDateEdit1);
    linha(g, 0, 2, "CFOP", edit(Panel_1A, "DBEdit_Cfop", "CODIGO_NATUREZA_OPERACAO", 60));
    linha(g, 1, 0, "Série", edit(Panel_1A, "DBEdit_Serie", "SERIE", 45));
    linha(g, 1, 2, "Documento", edit(Panel_1A, "DBEdit_Documento", "NUMERO_DOCUMENTO", 90));
    linha(g, 2, 0, "BC Cálculo ICMS", edit(Panel_1A, "DBEdit_Base", "BASE_CALCULO_ICMS", 100));
    linha(g, 2, 2, "ICMS", edit(Panel_1A, "DBEdit_Icms", "VALOR_ICMS", 100));
    linha(g, 3, 0, "BC Cálculo ICMS ST", edit(Panel_1A, "DBEdit_BaseST", "BASE_CALCULO_ICMS_ST", 100));
    linha(g, 3, 2, "ICMS ST", edit(Panel_1A, "DBEdit_IcmsST", "VALOR_ICMS_ST", 100));
    linha(g, 4, 0, "Total Produtos", edit(Panel_1A, "DBEdit_Produtos", "VALOR_PRODUTOS", 100));
    linha(g, 4, 2, "Total NF", edit(Panel_1A, "DBEdit_TotalNF", "VALOR_TOTAL_NF", 100));
    v->addWidget(Panel_1A);

    Panel_NFe = new QWidget(corpo);
    Panel_NFe->setObjectName(QStringLiteral("Panel_NFe"));
    auto* n = new QVBoxLayout(Panel_NFe);
    n->setContentsMargins(0, 0, 0, 0);
    CB_Propria = new ui::DBCheckBox(QStringLiteral("Nota Fiscal Própria"), Panel_NFe);
    CB_Propria->setObjectName(QStringLiteral("CB_Propria"));
    CB_Propria->setDataSource(ds);
    CB_Propria->setDataField(QStringLiteral("NOTA_FISCAL_PROPRIA"));
    CB_Propria->setValueChecked(QStringLiteral("1"));
    CB_Propria->setValueUnchecked(QStringLiteral("0"));
    n->addWidget(CB_Propria);
    Panel_Propria = new QWidget(Panel_NFe);
    auto* p = new QHBoxLayout(Panel_Propria);
    p->setContentsMargins(0, 0, 0, 0);
    // Bound to the same NUMERO_DOCUMENTO field as DBEdit_Documento on the 1A panel. Both stay in
    // step, and the lookup on leaving is wired to this one alone.
    DBEdit1 = edit(Panel_Propria, "DBEdit1", "NUMERO_DOCUMENTO", 90);
    b_nota_saida = new ui::SpeedButton({}, Panel_Propria);
    b_nota_saida->setObjectName(QStringLiteral("b_nota_saida"));
    b_nota_saida->setText(QStringLiteral("..."));
    b_nota_saida->setFixedWidth(24);
    L_Chave = new QLabel(Panel_Propria);
    L_Chave->setObjectName(QStringLiteral("L_Chave"));
    auto* lNota = new QLabel(QStringLiteral("Nota Saída"), Panel_Propria);
    lNota->setBuddy(DBEdit1);
    p->addWidget(lNota);
    p->addWidget(DBEdit1);
    p->addWidget(b_nota_saida);
    p->addWidget(L_Chave, 1);
    n->addWidget(Panel_Propria);
    Panel_Terceiros = new QWidget(Panel_NFe);
    auto* t = new QHBoxLayout(Panel_Terceiros);
    t->setContentsMargins(0, 0, 0, 0);
    DBEdit_Chave = edit(Panel_Terceiros, "DBEdit_Chave", "CHAVE_ACESSO_NFE", 330);
    // An NF-e access key has 44 digits.
    DBEdit_Chave->setMaxLength(44);
    auto* lChave = new QLabel(QStringLiteral("Chave Acesso NFe"), Panel_Terceiros);
    lChave->setBuddy(DBEdit_Chave);
    t->addWidget(lChave);
    t->addWidget(DBEdit_Chave, 1);
    n->addWidget(Panel_Terceiros);
    v->addWidget(Panel_NFe);
    v->addStretch(1);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 200);
    FirstTabField = RG_Especie;

    // Panels first, then the fields: a change of kind drops what was typed for the former kind, so
    // that a 1A total, say, is not saved under an NF-e.
    RG_Especie->onClick = [this](QObject*) {
        AplicaEspecie();
        LimparCampos();
    };
    ui::on(CB_Propria, &QAbstractButton::clicked, this, [this] { AplicaPropria(); });
    ui::on(b_nota_saida, &QAbstractButton::clicked, this, [this] { b_nota_saidaClick(b_nota_saida); });
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
}

void TF_Frete_CTRC_Nota::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AplicaEspecie();
}

void TF_Frete_CTRC_Nota::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base handler runs first because it may turn Action into caNone, which keeps the window
    // open. The list is reloaded only for a real close with no edit pending.
    if (Action != TCloseAction::caNone && MainTable && MainTable->state() == db::DatasetState::Browse)
        Detalhe->AbreNotas();
}

void TF_Frete_CTRC_Nota::AplicaEspecie()
{
    // The radio's choice: the field takes it when the radio is left.
    const bool modelo1A = RG_Especie->itemIndex() == 1;
    // Index 1 is model 1A; any other index falls to the NF-e panel. AplicaPropria is needed only
    // there, since its two panels sit inside Panel_NFe.
    Panel_1A->setVisible(modelo1A);
    Panel_NFe->setVisible(!modelo1A);
    if (!modelo1A)
        AplicaPropria();
    // The panel shown first, so that the window may shrink to it.
    if (layout())
        layout()->activate();
    // The height is 300 for 1A and 200 for NF-e unless the layout needs more: with a minimum hint
    // of 340 a 1A window becomes 340 high, with 250 it stays at 300. The hint is right only once
    // the layout has been activated for the new panels.
    resize(width(), qMax(modelo1A ? 300 : 200, minimumSizeHint().height()));
}

void TF_Frete_CTRC_Nota::AplicaPropria()
{
    // Reads the box rather than the field, so the panels follow a click at once. Swapping them
    // leaves the field values as they are.
    const bool propria = CB_Propria->isChecked();
    Panel_Propria->setVisible(propria);
    Panel_Terceiros->setVisible(!propria);
}

void TF_Frete_CTRC_Nota::LimparCampos()
{
    // Fields can be emptied only while the record is being inserted or edited; in Browse the call
    // does nothing.
    if (!MainTable || MainTable->state() == db::DatasetState::Browse)
        return;
    // MODELO_NF and NOTA_FISCAL_PROPRIA are left out, so the choice that led here survives the
    // clearing.
    for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "SEQUENCIAL_NOTA_SAIDA", "CHAVE_ACESSO_NFE",
                          "SERIE", "NUMERO_DOCUMENTO", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST",
                          "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF", "CHAVE_ACESSO"})
        MainTable->fieldByName(QString::fromLatin1(c)).clear();
    // The label is not bound to a field, so it has to be emptied by hand.
    L_Chave->clear();
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(QObject*)
{
    DBEdit1->setFocus();
    // The search window is created once and shared, so its query and options are set again before
    // each use.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringLiteral(R"sql(SELECT /*PRG# 5116*/ NF.NUMERO_DOCUMENTO "Nota Saida", NF.SERIE "Série",
       NF.DATA_EMISSAO "Data Emissão", NF.CHAVE_ACESSO "Chave de Acesso", NS.SEQUENCIAL_NOTA_SAIDA "Sequencial"
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
 WHERE (NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)
 ORDER BY NF.DATA_EMISSAO DESC, NF.NUMERO_DOCUMENTO)sql"));
    // Points at the fifth column of the query, "Sequencial". Reordering the SELECT list means
    // changing this number, because the result is stored as SEQUENCIAL_NOTA_SAIDA below.
    p.ResultField = 5;
    p.WordSearch = false;
    // A null result means nothing was picked, and the record stays untouched.
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    db::Query& q = *MainTable;
    // Needed before the field writes when the record is just being viewed; an insert or edit
    // already under way goes on.
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(escolhido);
    db::Params pr;
    pr.add(QStringLiteral("SEQ")).setAsFloat(escolhido.toDouble());
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG# 5116*/ NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ"), pr);
    if (r.rows() > 0)
        q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(r.text(0, 0));
    // Setting the number from code does not leave the edit, so the key lookup is called directly.
    DBEdit1Exit(DBEdit1);
}

void TF_Frete_CTRC_Nota::DBEdit1Exit(QObject*)
{
    db::Query& q = *MainTable;
    // Works from the field, not the edit's text, so it serves typing and search alike. Outer
    // spaces are dropped: " 123 " gives 123, while "12a" or an empty text throws before anything
    // is queried or written.
    const QString texto = q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString().trimmed();
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
    db::Params p;
    p.add(QStringLiteral("NUMERO")).setAsFloat(double(numero));
    // Number alone: the first key by key order.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG# 5116*/ CHAVE_ACESSO FROM KORVA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :NUMERO"
                       " ORDER BY ID_NOTA_FISCAL LIMIT 1"),
        p);
    const QString chave = r.rows() > 0 ? r.text(0, 0) : QString();
    // With no match the field becomes null rather than an empty string, and the label goes blank,
    // so a key found for an earlier number does not linger.
    q.fieldByName(QStringLiteral("CHAVE_ACESSO")).setValue(chave.isEmpty() ? QVariant() : QVariant(chave));
    L_Chave->setText(chave);
}

} // namespace korva
