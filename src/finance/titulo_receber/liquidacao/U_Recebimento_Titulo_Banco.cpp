/*
 * Runs the bank side of a settlement through two dialogs that share the screen's
 * Q_Recebimento_Titulo. The receipt dialog lists the work rows, takes account, history, species,
 * document and date, and on OK sums the net values into one movement for GravaRecebimentoBanco.
 * The detail dialog edits the current row and keeps its gross and net values in step through
 * surcharges and discounts. The account must be resolved first, because its key feeds both the
 * duplicate document check and the movement. When the returns wizard holds the transaction, detail
 * edits stay pending and deletions run inside a savepoint.
 */
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Banco.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"
#include "finance/titulo_receber/liquidacao/RecebimentoBanco.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>

namespace korva {

// The receipt dialog's constructor sets this pointer and its destructor clears it, so it is valid
// only while a receipt dialog exists.
TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;
TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

namespace {

using titulo_receber::sessao;

const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");
const QString kHistorico = QStringLiteral("Histórico Inexistente !");
const QString kDocumento =
    QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !");
const QString kFaltaDados = QStringLiteral("Falta Dados !");

// The four accounts of the detail dialog: one family, differing in columns.
struct MembroConta {
    const char* conta;
    const char* valor;
    const char* permiteConta;
    const char* permiteValor;
    const char* falta;
};
// The order is a contract: surcharges at 0 and 1, discounts at 2 and 3. The constructor's control
// arrays and the permission columns read in FormShow use the same index, so a reordering here must
// be repeated there.
const MembroConta kContas[4] = {
    {"CONTA_CA1", "ACRESCIMO1", "REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO1_PERMITE_VALOR", "Falta Conta Acréscimo 1 !"},
    {"CONTA_CA2", "ACRESCIMO2", "REC_ACRESCIMO2_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_VALOR", "Falta Conta Acréscimo 2 !"},
    {"CONTA_CD1", "DESCONTO1", "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR", "Falta Conta Desconto 1 !"},
    {"CONTA_CD2", "DESCONTO2", "REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR", "Falta Conta Desconto 2 !"},
};

// Accounts of the company or of a company of which it is a branch.
const QString kDaEmpresa = QStringLiteral(
    "(CODIGO_EMPRESA = %1 OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = %1))");

// The mask keeps at least one whole digit and two decimals, so an empty selection still shows a
// zero amount instead of a blank.
QString total(double v)
{
    return db::formatFloat(QStringLiteral("#,###,###,##0.00"), v);
}

} // namespace

// ---- Settlement detail dialog ----

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : TF_DetailGrid2(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento Título"));
    ui::DataSource* ds = Tela->DS_Recebimento_Titulo;
    auto* g = new QGridLayout;
    // Each field built here is bound to the screen's data source, so typing goes straight into the
    // current work row and no copy back is needed on save.
    const auto edit = [&](const char* nome, const char* campo, bool somenteLeitura = false) {
        auto* e = new ui::DBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(somenteLeitura);
        e->setFixedWidth(110);
        return e;
    };
    // The row counter is shared: linha advances it by reference, and the rows laid out by hand
    // advance it themselves. A row that forgets to do so would be drawn over by the next one.
    int l = 0;
    const auto linha = [&](const QString& rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        g->addWidget(new QLabel(rotulo, this), l, 0);
        g->addWidget(a, l, 1);
        if (b)
            g->addWidget(b, l, 2);
        if (c)
            g->addWidget(c, l, 3);
        ++l;
    };
    linha(QStringLiteral("Título"), edit("DBEdit2", "CODIGO_ESPECIE", true), edit("DBEdit3", "NUMERO_TITULO", true));
    linha(QStringLiteral("Vencimento"), edit("DBEdit4", "DATA_VENCIMENTO", true));
    linha(QStringLiteral("Valor"), edit("DBEdit5", "VALOR", true), new QLabel(QStringLiteral("Valor em Aberto"), this),
          edit("DBEdit15", "VALOR_ABERTO", true));
    RadioBruto = new QRadioButton(QStringLiteral("&Bruto"), this);
    RadioBruto->setObjectName(QStringLiteral("RadioBruto"));
    RadioBruto->setChecked(true);
    RadioLiquido = new QRadioButton(QStringLiteral("&Líquido"), this);
    RadioLiquido->setObjectName(QStringLiteral("RadioLiquido"));
    DBEdit1 = edit("DBEdit1", "VALOR_BRUTO");
    DBEdit6 = edit("DBEdit6", "VALOR_LIQUIDO");
    g->addWidget(RadioBruto, l, 0);
    g->addWidget(DBEdit1, l++, 1);
    g->addWidget(RadioLiquido, l, 0);
    g->addWidget(DBEdit6, l++, 1);
    // These arrays hold the addresses of the member pointers, so the loop below fills the members
    // themselves. Row 2, for example, creates DBEdit9, DBEdit13 and b_cd1 for DESCONTO1.
    ui::DBEdit** valores[4] = {&DBEdit7, &DBEdit8, &DBEdit9, &DBEdit10};
    ui::DBEdit** contas[4] = {&DBEdit11, &DBEdit12, &DBEdit13, &DBEdit14};
    ui::SpeedButton** botoes[4] = {&b_ca1, &b_ca2, &b_cd1, &b_cd2};
    const char* const rotulos[4] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    const char* const nomes[4][3] = {{"DBEdit7", "DBEdit11", "b_ca1"}, {"DBEdit8", "DBEdit12", "b_ca2"},
                                     {"DBEdit9", "DBEdit13", "b_cd1"}, {"DBEdit10", "DBEdit14", "b_cd2"}};
    for (int i = 0; i < 4; ++i) {
        *valores[i] = edit(nomes[i][0], kContas[i].valor);
        *contas[i] = edit(nomes[i][1], kContas[i].conta);
        *botoes[i] = new ui::SpeedButton(QStringLiteral("..."), this);
        (*botoes[i])->setObjectName(QString::fromLatin1(nomes[i][2]));
        ui::ligaTeclaBusca(*contas[i], *botoes[i]);
        Label_Conta[i] = new QLabel(this);
        auto* conta = new QHBoxLayout;
        conta->addWidget(*contas[i]);
        conta->addWidget(*botoes[i]);
        conta->addWidget(Label_Conta[i], 1);
        g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), l, 0);
        g->addWidget(*valores[i], l, 1);
        g->addLayout(conta, l++, 2, 1, 2);
        // The handlers outlive the loop, so they capture this copy by value; a reference to i
        // would dangle by the time a field is left.
        const int m = i;
        (*contas[i])->onExit = [this, m](QObject*) { DescricaoConta(m); };
        (*valores[i])->onExit = [this](QObject*) { Atualiza_Valor(); };
        ui::on(*botoes[i], &QAbstractButton::clicked, this, [this, m] { b_contaClick(m); });
    }
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(this);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataSource(ds);
    AdrockDBDateTimeEdit1->setDataField(QStringLiteral("DATA"));
    // With the date locked, FormShow gives the first tab stop to the gross or net field instead.
    AdrockDBDateTimeEdit1->setEnabled(false);
    linha(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    DBMemo1 = new ui::DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setFixedHeight(60);
    g->addWidget(new QLabel(QStringLiteral("Observações"), this), l, 0);
    g->addWidget(DBMemo1, l++, 1, 1, 3);
    mainLayout()->addLayout(g);
    DBEdit1->onExit = [this](QObject*) { Atualiza_Valor(); };
    DBEdit6->onExit = [this](QObject*) { Atualiza_Valor(); };
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles RadioBruto.
    ui::on(RadioBruto, &QRadioButton::toggled, this, [this] { Verifica_Opcao(); });
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe()
{
    // The global is cleared only if it still points here, so destroying one dialog cannot wipe the
    // pointer to another.
    if (F_Recebimento_Titulo_Banco_Detalhe == this)
        F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

// Only the chosen base value can be typed. Atualiza_Valor computes the other one and would
// overwrite anything entered there.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    titulo_receber::ativa(DBEdit1, RadioBruto->isChecked());
    titulo_receber::ativa(DBEdit6, !RadioBruto->isChecked());
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(QObject* Sender)
{
    // Rows cannot be added from this dialog; it works on those already in the screen's query.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    // Picks the first control that will accept input: the date if enabled, otherwise whichever of
    // gross and net is the chosen base.
    FirstTabField = AdrockDBDateTimeEdit1->isEnabled() ? static_cast<QWidget*>(AdrockDBDateTimeEdit1)
                    : RadioBruto->isChecked()          ? static_cast<QWidget*>(DBEdit1)
                                                       : static_cast<QWidget*>(DBEdit6);
    Verifica_Opcao();
    db::Params p;
    p.add(QStringLiteral("empresa")).setAsFloat(m_tela->EmpresaLocal());
    db::Result r = sessao().exec(
        QStringLiteral("SELECT rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_desconto1_permite_conta,"
                       " rec_desconto2_permite_conta, rec_acrescimo1_permite_valor, rec_acrescimo2_permite_valor,"
                       " rec_desconto1_permite_valor, rec_desconto2_permite_valor"
                       "  FROM korva_fin.parametros WHERE codigo_empresa = :empresa"),
        p);
    ui::DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    ui::DBEdit* valores[4] = {DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    ui::SpeedButton* botoes[4] = {b_ca1, b_ca2, b_cd1, b_cd2};
    // Column i holds the account permission and column 4 + i the value permission. For DESCONTO1,
    // i is 2, so columns 2 and 6 are read. Only the text 1 grants a permission, and a company
    // without a parameter row gets none, which leaves all eight fields locked.
    for (int i = 0; i < 4; ++i) {
        const bool conta = r.rows() && r.text(0, i) == QLatin1String("1");
        const bool valor = r.rows() && r.text(0, 4 + i) == QLatin1String("1");
        titulo_receber::ativa(contas[i], conta);
        botoes[i]->setEnabled(conta);
        titulo_receber::ativa(valores[i], valor);
        DescricaoConta(i);
    }
    // The base handler runs last, once the first tab field and the permissions are in place.
    TF_DetailGrid2::FormShow(Sender);
}

// Recomputes the dependent value of the current row from the chosen base. It runs whenever an
// amount field is left and again on save and on exit, so repeated calls must give the same result;
// the rounding and the whole-cent sums ensure that.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    if (!w.active() || w.isEmpty())
        return;
    // The lambda reads the field at the moment of the call, so the sums below see the amounts
    // already rounded by the loop.
    const auto v = [&](const char* c) { return EmCentavos(w.fieldByName(QString::fromLatin1(c)).asFloat()); };
    // The field writes below need an open edit. A row already being edited or inserted is left in
    // its state.
    if (w.state() == db::DatasetState::Browse)
        w.edit();
    // What was typed is kept in cents, as the receipt stores it; the other
    // value is their sum in cents.
    for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"}) {
        db::Field& f = w.fieldByName(QString::fromLatin1(c));
        // A null amount stays null, and a field is written only when rounding really changes it.
        if (!f.isNull() && f.asFloat() != Centavos(f.asFloat()))
            f.setAsFloat(Centavos(f.asFloat()));
    }
    // With gross 100.00, ACRESCIMO1 5.50 and DESCONTO1 2.00, extras is 550 - 200 = 350 cents and
    // the net value becomes 10000 + 350, or 103.50. Starting from net 103.50, the same 350 is
    // subtracted and gross returns to 100.00.
    const qint64 extras = v("ACRESCIMO1") + v("ACRESCIMO2") - v("DESCONTO1") - v("DESCONTO2");
    if (RadioBruto->isChecked())
        w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsFloat(double(v("VALOR_BRUTO") + extras) / 100);
    else
        w.fieldByName(QStringLiteral("VALOR_BRUTO")).setAsFloat(double(v("VALOR_LIQUIDO") - extras) / 100);
}

void TF_Recebimento_Titulo_Banco_Detalhe::DescricaoConta(int m)
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    const db::Field& f = w.fieldByName(QString::fromLatin1(kContas[m].conta));
    // Stays empty when the row has no account, which clears the description left by the previous
    // row.
    QString descricao;
    if (!f.isNull())
        descricao = BuscaValor(QStringLiteral("KORVA_FIS.CONTA_CONTABIL"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CONTA"),
                               kDaEmpresa.arg(QString::number(m_tela->EmpresaLocal(), 'f', 0)), f.asFloat())
                        .toString();
    Label_Conta[m]->setText(descricao);
}

void TF_Recebimento_Titulo_Banco_Detalhe::b_contaClick(int m)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    // The company condition uses its argument twice, so both places receive the same named
    // parameter and a single bind below covers them. The cast gives that parameter a definite
    // type.
    p.Query->setSql(QStringLiteral("SELECT DESCRICAO \"Descrição\", CONTA \"Conta Contábil\" FROM KORVA_FIS.CONTA_CONTABIL"
                                   " WHERE upper(DESCRICAO) LIKE :wordsearch AND ") +
                    kDaEmpresa.arg(QStringLiteral(":empresa::numeric")) + QStringLiteral(" ORDER BY 1"));
    p.Query->paramByName(QStringLiteral("empresa")).setAsFloat(m_tela->EmpresaLocal());
    // Result columns count from 1, so this returns CONTA, not the description shown first.
    // Changing the select order means changing this number.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // A null choice means nothing was picked; the row is then left as it was and no edit is
    // opened.
    if (escolhido.isNull())
        return;
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    if (w.state() == db::DatasetState::Browse)
        w.edit();
    w.fieldByName(QString::fromLatin1(kContas[m].conta)).setAsFloat(escolhido.toDouble());
    // Setting the field from code does not fire the edit's exit handler, so the description is
    // refreshed here.
    DescricaoConta(m);
}

// Validates the row and closes the dialog. Outside returns mode it also saves through Grava; in
// returns mode the row stays pending for the wizard's transaction.
void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    // Must come before the totals: it rounds the amounts to cents and opens the edit that the
    // field writes below depend on.
    Atualiza_Valor();
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    const auto v = [&](const char* c) { return w.fieldByName(QString::fromLatin1(c)).asFloat(); };
    // These two sums are what the receipt dialog's grid shows per title. They are filled only
    // here, so changes to the four single amounts reach the grid totals through this handler.
    w.fieldByName(QStringLiteral("ACRESCIMOS")).setAsFloat(v("ACRESCIMO1") + v("ACRESCIMO2"));
    w.fieldByName(QStringLiteral("DESCONTOS")).setAsFloat(v("DESCONTO1") + v("DESCONTO2"));
    for (const MembroConta& c : kContas) {
        const db::Field& conta = w.fieldByName(QString::fromLatin1(c.conta));
        // An account is required only where an amount is above zero. ACRESCIMO1 at 5.00 with
        // CONTA_CA1 null stops the save with that account's message, while a zero amount passes
        // without an account.
        if (v(c.valor) > 0 && (conta.isNull() || conta.asString().trimmed().isEmpty())) {
            ui::Dialogs::instance().error(QString::fromUtf8(c.falta));
            // The abort leaves the handler before Grava and close, so the dialog stays open with
            // the typed values.
            throw ui::SilentAbort();
        }
    }
    if (w.state() == db::DatasetState::Browse)
        w.edit();
    if (!m_tela->devolucao) {
        Grava();
        // Tag tells the two ways out apart: 1 after a save, 0 when the dialog is left through
        // B_SairClick.
        Tag = 1;
        close();
    } else {
        // The returns wizard holds the transaction: nothing is saved here.
        Tag = 1;
        close();
    }
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(QObject*)
{
    ExecutaOnExit();
    Atualiza_Valor();
    Tag = 0;
    close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    // In returns mode the base close handling is skipped, so the pending row is left for the
    // wizard to deal with.
    if (!m_tela->devolucao)
        TF_DetailGrid2::FormClose(Sender, Action);
}

// ---- Bank receipt dialog ----

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : TFilter(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    setWindowTitle(QStringLiteral("Recebimento Título"));
    resize(760, 560);
    auto* grupo = new QLabel(QStringLiteral("Títulos Selecionados"), this);
    mainLayout()->addWidget(grupo);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The detail dialog is bound to the same source, so the row selected in this grid is the one
    // that Modifica and Exclui act on.
    DBGrid1->setDataSource(Tela->DS_Recebimento_Titulo);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
    mainLayout()->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    b_modifica = new ui::SpeedButton(QStringLiteral("Modifica"), this);
    b_modifica->setObjectName(QStringLiteral("b_modifica"));
    b_exclui = new ui::SpeedButton(QStringLiteral("Exclui"), this);
    b_exclui->setObjectName(QStringLiteral("b_exclui"));
    botoes->addWidget(b_modifica);
    botoes->addWidget(b_exclui);
    botoes->addStretch(1);
    mainLayout()->addLayout(botoes);
    auto* g = new QGridLayout;
    int l = 0;
    const auto edit = [&](const char* nome, int largura) {
        auto* e = new ui::Edit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFixedWidth(largura);
        return e;
    };
    // The edit must exist before its button, because the search key is tied to both of them here.
    const auto busca = [&](const char* nome, ui::Edit* e) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), this);
        b->setObjectName(QString::fromLatin1(nome));
        ui::ligaTeclaBusca(e, b);
        return b;
    };
    Edit3 = edit("Edit3", 120);
    b_conta = busca("b_conta", Edit3);
    Label_Conta = new QLabel(this);
    Label_Banco = new QLabel(this);
    Label_Agencia = new QLabel(this);
    g->addWidget(new QLabel(QStringLiteral("Conta"), this), l, 0);
    g->addWidget(Edit3, l, 1);
    g->addWidget(b_conta, l, 2);
    g->addWidget(Label_Conta, l++, 3);
    g->addWidget(new QLabel(QStringLiteral("Banco"), this), l, 0);
    g->addWidget(Label_Banco, l++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Agência"), this), l, 0);
    g->addWidget(Label_Agencia, l++, 1, 1, 3);
    Edit5 = edit("Edit5", 80);
    b_historico = busca("b_historico", Edit5);
    Label_Historico = new QLabel(QStringLiteral("-"), this);
    Label_Historico->setObjectName(QStringLiteral("Label_Historico"));
    g->addWidget(new QLabel(QStringLiteral("Histórico"), this), l, 0);
    g->addWidget(Edit5, l, 1);
    g->addWidget(b_historico, l, 2);
    g->addWidget(Label_Historico, l++, 3);
    Edit6 = edit("Edit6", 60);
    b_especie = busca("b_especie", Edit6);
    g->addWidget(new QLabel(QStringLiteral("Espécie"), this), l, 0);
    g->addWidget(Edit6, l, 1);
    g->addWidget(b_especie, l++, 2);
    Edit7 = edit("Edit7", 160);
    g->addWidget(new QLabel(QStringLiteral("Documento"), this), l, 0);
    g->addWidget(Edit7, l++, 1, 1, 2);
    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    g->addWidget(new QLabel(QStringLiteral("Data"), this), l, 0);
    g->addWidget(DateEdit1, l++, 1);
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label14 = new QLabel(this);
    Label14->setObjectName(QStringLiteral("Label14"));
    g->addWidget(new QLabel(QStringLiteral("Total"), this), l, 0);
    g->addWidget(Label9, l, 1);
    g->addWidget(Label14, l++, 2);
    g->setColumnStretch(3, 1);
    mainLayout()->addLayout(g);

    // These handlers run when the user leaves a field. Code that fills Edit3 or Edit5 by setText
    // has to call the matching handler itself, as FormShow and the search buttons do.
    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    Edit5->onExit = [this](QObject* s) { Edit5Exit(s); };
    Edit7->onExit = [this](QObject* s) { Edit7Exit(s); };
    ui::on(b_conta, &QAbstractButton::clicked, this, [this] { b_contaClick(b_conta); });
    ui::on(b_historico, &QAbstractButton::clicked, this, [this] { b_historicoClick(b_historico); });
    ui::on(b_especie, &QAbstractButton::clicked, this, [this] { b_especieClick(b_especie); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(b_modifica); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(b_exclui); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(DBGrid1); });
    // As a child of this dialog, the detail dialog lives exactly as long as it does, and the same
    // instance serves every Modifica.
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(Tela, this);
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco()
{
    if (F_Recebimento_Titulo_Banco == this)
        F_Recebimento_Titulo_Banco = nullptr;
    // This body runs before Qt deletes the child dialog, so the global is already null when the
    // child's own destructor compares it.
    F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Banco::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Running FormShow then would take another sequence number and overwrite what the
    // user had typed.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Recebimento_Titulo_Banco::FormShow(QObject*)
{
    m_geraDocumento = BuscaConfig(QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
    if (m_geraDocumento) {
        // The number is taken at opening, not at confirmation. It becomes the movement's key in
        // confirma even if the user changes the document text, and a dialog closed without
        // confirming does not reuse it.
        seq_movimento_bancario = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_MOVIMENTO_BANCARIO"));
        Edit7->setText(QString::number(seq_movimento_bancario, 'f', 0));
    }
    // Any operation other than N locks the account, species and date and disables deletion.
    const bool novo = operacao == QLatin1String("N");
    Edit3->setEnabled(novo);
    Edit6->setEnabled(novo);
    DateEdit1->setEnabled(novo);
    b_especie->setEnabled(novo);
    b_exclui->setEnabled(novo);
    db::Params p;
    p.add(QStringLiteral("tipo")).setAsFloat(m_tela->CodigoTipoBaixa());
    // The left join keeps the settlement type's row even when it has no default account, so the
    // history and permissions still load. A null permission counts as 0, meaning not allowed.
    db::Result r = sessao().exec(QStringLiteral(
                                     "SELECT c.numero_conta, coalesce(t.permite_alterar_conta, 0), t.codigo_historico_bancario,"
                                     " coalesce(t.permite_alterar_historico, 0) FROM korva_fin.tipo_baixa t"
                                     " LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente"
                                     " WHERE t.codigo_tipo_baixa = :tipo"),
                                 p);
    const bool alteraConta = r.rows() && r.text(0, 1) != QLatin1String("0");
    const bool alteraHistorico = r.rows() && r.text(0, 3) != QLatin1String("0");
    Edit3->setText(r.rows() ? r.text(0, 0) : QString());
    titulo_receber::estilo(Edit3, alteraConta);
    Edit5->setText(r.rows() ? r.text(0, 2) : QString());
    // Passing false loads the default history without an error message when the type has none. The
    // call also fills the species from that history.
    Edit5Exit(Edit5, false);
    titulo_receber::estilo(Edit5, alteraHistorico);
    b_historico->setEnabled(alteraHistorico);
    b_conta->setEnabled(novo && alteraConta);
    // The default account is resolved at once so that seq_conta and the labels match the field.
    // Edit3Exit throws for an account it cannot find, and the guard lets the dialog open anyway.
    if (!Edit3->text().isEmpty())
        ui::guard([this] { Edit3Exit(Edit3); });
}

void TF_Recebimento_Titulo_Banco::Edit3Exit(QObject*)
{
    // The result is read by position: key, number, name, bank code and name, agency code and name.
    // The inner joins mean that an account lacking its agency or bank returns no row and is
    // reported as invalid.
    db::Result r = recebimento::LeConta(
        *m_tela, Edit3->text().trimmed(),
        QStringLiteral("SELECT c.sequencial_conta_corrente, c.numero_conta, c.nome, b.codigo_banco, b.nome,"
                       " a.codigo_agencia, a.nome FROM korva_fin.conta_corrente c"
                       " JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"
                       " JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco"));
    if (!r.rows()) {
        ui::Dialogs::instance().error(kContaInvalida);
        Edit3->setFocus();
        // The throw also stops the caller: B_OKClick calls this first, so an invalid account never
        // reaches confirma.
        throw ui::SilentAbort();
    }
    // Replaced only after a successful lookup; a failed one leaves the previous key in place,
    // which is why B_OKClick looks the account up again.
    seq_conta = r.text(0, 0).toDouble();
    Label_Conta->setText(r.text(0, 2));
    Label_Banco->setText(r.text(0, 3) + QStringLiteral(" - ") + r.text(0, 4));
    Label_Agencia->setText(r.text(0, 5) + QStringLiteral(" - ") + r.text(0, 6));
}

// Loads the description, the default species and the permission to change it. Unlike the account
// handler it never throws, so B_OKClick has to check for empty fields itself.
void TF_Recebimento_Titulo_Banco::Edit5Exit(QObject*, bool Mensagem)
{
    const QString codigo = Edit5->text().trimmed();
    if (codigo.isEmpty()) {
        if (Mensagem)
            ui::Dialogs::instance().error(kHistorico);
        Label_Historico->setText(QStringLiteral("-"));
        Edit5->setFocus();
        return;
    }
    db::Params p;
    p.add(QStringLiteral("codigo"), db::DataType::String).setAsString(codigo);
    // The code is compared as text, so letters typed by mistake find no row instead of causing a
    // numeric conversion error.
    db::Result r = sessao().exec(QStringLiteral("SELECT descricao, codigo_especie_movimento,"
                                                " coalesce(permite_alterar_especie, 0) FROM korva_fin.historico_bancario"
                                                " WHERE codigo_historico_bancario::varchar = :codigo"),
                                 p);
    Label_Historico->setText(r.rows() ? r.text(0, 0) : QString());
    // An unknown history blanks the species as well, and B_OKClick refuses an empty species, so
    // such a code cannot be confirmed.
    Edit6->setText(r.rows() ? r.text(0, 1) : QString());
    const bool altera = r.rows() && r.text(0, 2) != QLatin1String("0");
    titulo_receber::estilo(Edit6, altera);
    b_especie->setEnabled(altera);
}

void TF_Recebimento_Titulo_Banco::Edit7Exit(QObject*)
{
    if (!m_geraDocumento)
        return;
    db::Params p;
    // A duplicate needs the same account, document and species together; the same number under
    // another species is accepted. The account key comes from Edit3Exit, which must therefore have
    // run for the account now on screen.
    p.add(QStringLiteral("conta")).setAsFloat(seq_conta);
    p.add(QStringLiteral("documento"), db::DataType::String).setAsString(Edit7->text().trimmed());
    p.add(QStringLiteral("especie"), db::DataType::String).setAsString(Edit6->text().trimmed());
    db::Result r = sessao().exec(QStringLiteral("SELECT 1 FROM korva_fin.movimento_bancario"
                                                " WHERE sequencial_conta_corrente = :conta AND documento = :documento"
                                                "   AND codigo_especie_movimento = :especie LIMIT 1"),
                                 p);
    if (r.rows()) {
        ui::Dialogs::instance().error(kDocumento);
        Edit7->setFocus();
        throw ui::SilentAbort();
    }
}

void TF_Recebimento_Titulo_Banco::b_contaClick(QObject*)
{
    const QVariant escolhido = recebimento::EscolheConta(
        *m_tela, QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.nome \"Agência\" FROM korva_fin.conta_corrente c"
                                " JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"));
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    // Resolves the chosen number as if it had been typed, which sets seq_conta and the bank and
    // agency labels.
    Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT descricao \"Descrição\", codigo_historico_bancario \"Código\""
                                   " FROM korva_fin.historico_bancario WHERE upper(descricao) LIKE :wordsearch ORDER BY 1"));
    // The code is the second column and the description the first, so the search runs on the text
    // while the code goes into Edit5.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    Edit5->setText(escolhido.toString());
    Edit5Exit(Edit5);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT codigo_especie_movimento \"Espécie\", tipo \"Tipo\""
                                   " FROM korva_fin.especie_movimento WHERE tipo = 'C' ORDER BY 1"));
    p.ResultField = 1;
    // This select has no wordsearch parameter, so word search is switched off here.
    p.WordSearch = false;
    const QVariant escolhido = p.Open();
    if (!escolhido.isNull())
        Edit6->setText(escolhido.toString());
}

// Adds the net values as whole cents, so binary fractions cannot build up: 0.10 and 0.20 give 10 +
// 20 = 30 cents, exactly 0.30. Rows are read by index, without stepping the cursor, and no rows
// give zero.
void TF_Recebimento_Titulo_Banco::RecalculaTotal()
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    qint64 soma = 0;
    for (int i = 0; i < w.recordCount(); ++i)
        soma += EmCentavos(w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).valueAt(i).toDouble());
    Label9->setText(total(double(soma) / 100));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(QObject*)
{
    if (m_tela->Q_Recebimento_Titulo->isEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(*m_tela->Q_Recebimento_Titulo);
    // Gross, surcharges or discounts may have changed the row's net value, so the total is taken
    // again after the dialog returns.
    RecalculaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(QObject*)
{
    if (!b_exclui->isEnabled() || m_tela->Q_Recebimento_Titulo->isEmpty())
        return;
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    if (!m_tela->devolucao) {
        F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
    } else if (ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?"))) {
        // The returns wizard holds the transaction: the row goes inside it, uncommitted.
        sessao().savepointCall([&] {
            // The deletion is sent within the savepoint, so a failure can be undone up to that
            // point without losing the wizard's earlier work.
            w.remove();
            w.applyUpdates();
        });
        // Reached only if the savepoint call did not throw. It settles the query's own cached
        // changes; the database transaction stays open.
        w.commitUpdates();
    }
    RecalculaTotal();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(QObject*)
{
    // Both checks run again because OK can be pressed while a field still has the focus. The
    // account goes first, since the document check uses its key, and either one aborts the
    // confirmation by throwing.
    Edit3Exit(Edit3);
    Edit7Exit(Edit7);
    if (Edit3->text().trimmed().isEmpty() || Edit6->text().trimmed().isEmpty() || Edit5->text().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(kFaltaDados);
        return;
    }
    db::Session& s = sessao();
    // The counter is read right before and right after confirma, so the stored difference covers
    // the saving statements and not the checks above or the reload below.
    const quint64 antes = s.statementsSent();
    confirma();
    comandosUltimaConfirmacao = s.statementsSent() - antes;
    // The screen is reloaded only after a successful confirmation. If confirma throws, neither
    // this nor close runs, and the dialog stays open with its data.
    m_tela->Reativa_Sql(this);
    close();
}

// Gathers the dialog's fields into one movement covering all the work rows and hands it over to be
// saved. It checks nothing itself and relies on B_OKClick for a valid account, history and
// species.
void TF_Recebimento_Titulo_Banco::confirma()
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    MovimentoRecebimento m;
    // The movement is the sum of the receipts' stored cents.
    qint64 centavos = 0;
    for (int i = 0; i < w.recordCount(); ++i)
        centavos += EmCentavos(w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).valueAt(i).toDouble());
    // The sum becomes a decimal only once, at the end: rows of 103.50 and 46.25 add up to 14975
    // cents and are passed on as 149.75.
    m.valor = double(centavos) / 100;
    // The summing walk leaves the last work row current: the movement takes its company.
    if (!w.isEmpty())
        w.last();
    m.empresa = m_tela->EmpresaLocal();
    m.conta = seq_conta;
    m.data = DateEdit1->date();
    m.historico = Edit5->text().trimmed();
    m.especie = Edit6->text().trimmed();
    m.documento = Edit7->text();
    // Without automatic numbering no sequence number was drawn, and 0 is passed as the key.
    m.chave = m_geraDocumento ? seq_movimento_bancario : 0;
    GravaRecebimentoBanco(sessao(), *m_tela->Q_Movimento, m);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(QObject* Sender)
{
    // Pending changes to the work rows are dropped before the base class handles the cancel.
    m_tela->Q_Recebimento_Titulo->cancelUpdates();
    TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Banco::closeEvent(QCloseEvent* event)
{
    // Runs on every accepted or refused close request, including the close that follows a
    // confirmed receipt, so it has to cope with a receipt that confirma has already handed over.
    recebimento::DesfazAberta(*m_tela);
    TFilter::closeEvent(event);
}

} // namespace korva
