// The cost rows of the payable title detail ("Distribuição Financeira"): the
// tab with its totals and allocation-table panel, the row editor, the checks
// before a row is posted or deleted, the generation from the inbound invoice
// and the check that the rows add up to the title's value.
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Custo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_GerarParcelasContasPagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

// Keeps the cost rows of one payable title in a cached query that the tab's grid and a single
// modal editor share through one data source. montaCusto builds the query, the tab and this
// editor, and AbreCusto loads the rows of the current title. The editor fills and checks fields as
// the user leaves them, while the query's own events check the row again at post and delete, so
// both ways of saving pass the same rules. Totals come from the database through LeTotaisCusto,
// which writes them to the tab and, through this pointer, to the editor once it exists.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// The commitment is an inner join, so a cost row appears only if its commitment exists; object and
// history are left joins because a row may have neither. Concatenating a null gives null, so a row
// without an object has an empty description, not "() ". The description and history code columns
// exist for display: the insert and update statements in montaCusto do not write them.
const char* const kSqlCusto = R"sql(SELECT /*PRG #4044*/ C.SEQUENCIAL_TITULO_PAGAR, C.ID_CUSTO_TITULO_PAGAR, C.CODIGO_OBJETO_CUSTO,
       C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM,
       '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       '(' || C.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,
       C.OBSERVACAO, C.ID_HISTORICO, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO
  FROM KORVA_FIN.CUSTO_TITULO_PAGAR C
  JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
  LEFT JOIN KORVA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE
 ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR)sql";

// The title's value repeats on each joined cost row, hence MAX and not SUM: a title of 1000 with
// rows of 300 and 450 gives 750 distributed and 250 left. The GROUP BY makes a title with no cost
// rows return no row at all, and LeTotaisCusto relies on that to tell "nothing distributed" from
// an amount. The value is the stored one, not the one being typed.
const char* const kSqlTotal = R"sql(SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR
  FROM KORVA_FIN.CUSTO_TITULO_PAGAR C
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE
 GROUP BY C.SEQUENCIAL_TITULO_PAGAR)sql";

// The account facts of a commitment in the title's company or the company it is a branch of.
const char* const kSqlContaContabil = R"sql(SELECT /*PRG #4046*/ CC.CONTA CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(X.CODIGO_OBJETO_CUSTO) END FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,
       CC.CODIGO_CONTA_CONTABIL, CC.CONTA,
       (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(O.DESCRICAO) END FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
          JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) DESCRICAO
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :EMPENHO
   AND (CC.CODIGO_EMPRESA = :EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)sql";

// The user's financial commitments of an expense or non-operating group in the company.
const char* const kSqlEmpenhos = R"sql(SELECT DISTINCT /*PRG #4046*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho"
  FROM KORVA_GER.EMPENHO E
  JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
  JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = %1
  JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
  JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = UPPER(USER)
 WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 %2)sql";

// The leaf accounts of the company whose number is such a commitment.
const char* const kSqlContas = R"sql(SELECT DISTINCT /*PRG #4046*/ CC.DESCRICAO "Descrição", CC.CONTA "Conta Contábil"
  FROM KORVA_FIS.CONTA_CONTABIL CC
  JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = CC.CONTA AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1
  JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
 WHERE KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   AND (CC.CODIGO_EMPRESA = %1
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1)) %2)sql";

// The user's active cost objects linked to the commitment in the company.
const char* const kSqlObjetos = R"sql(SELECT DISTINCT /*PRG #4046*/ O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM KORVA_GER.OBJETO_CUSTO O
  JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
  JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = UPPER(USER)
 WHERE O.ATIVO = 1 %1)sql";

// Writes a numeric code as plain digits for use inside SQL text and lookups. The fixed format with
// no decimals matters: Qt's default would turn 1234567 into 1.23457e+06.
QString numero(double v)
{
    return QString::number(v, 'f', 0);
}

// Runs a statement with named values on the default session. A QString is bound as text and
// anything else as a float, so a date has to be passed as text and cast inside the SQL, as the
// minimum term check in Q_CustoBeforePost does.
db::Result le(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return db::Session::defaultSession()->exec(QString::fromUtf8(sql), p);
}

// Reads a numeric cell and gives 0 for a missing row, a null or text that is not a number. Callers
// use this to treat "not found" as "no"; where null and 0 must differ, they test isNull on the
// result themselves.
double numeroDe(const db::Result& r, int linha, int coluna)
{
    return r.rows() > linha && !r.isNull(linha, coluna) ? r.text(linha, coluna).toDouble() : 0;
}

// Creates a data-bound field. With leitura set it is a description only: read-only, out of the tab
// order and painted in the button colour so it does not look like an input. The object name
// matters, since controls are also looked up by name.
ui::DBEdit* novoEdit(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, bool leitura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    return e;
}

ui::SpeedButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new ui::SpeedButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// ---- The editor ----

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* Detalhe, ui::DataSource* Custos)
    // No parent: the detail finds its own controls by name, and these share some names.
    : TF_DetailGrid2(nullptr), m_detalhe(Detalhe)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(QStringLiteral("Distribuição Financeira"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Valor"), corpo), 0, 0);
    // The fields bind to the same data source as the tab's grid, so the editor works on whatever
    // row the grid stands on and holds no copy of it.
    DBEdit1 = novoEdit(corpo, Custos, "DBEdit1", "VALOR", false);
    DBEdit1->setFixedWidth(120);
    g->addWidget(DBEdit1, 0, 1);
    GroupBox1 = new QGroupBox(QStringLiteral("Destino"), corpo);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* d = new QGridLayout(GroupBox1);
    d->addWidget(new QLabel(QStringLiteral("Objeto Custo"), GroupBox1), 0, 0);
    DBEdit2 = novoEdit(GroupBox1, Custos, "DBEdit2", "CODIGO_OBJETO_CUSTO", false);
    DBEdit2->setFixedWidth(90);
    d->addWidget(DBEdit2, 0, 1);
    b_objeto = botao(GroupBox1, "b_objeto", "...");
    d->addWidget(b_objeto, 0, 2);
    DBText1 = novoEdit(GroupBox1, Custos, "DBText1", "DESCRICAO_OBJETO_CUSTO", true);
    d->addWidget(DBText1, 0, 3);
    lblEmpenho = new QLabel(QStringLiteral("Empenho"), GroupBox1);
    lblEmpenho->setObjectName(QStringLiteral("lblEmpenho"));
    d->addWidget(lblEmpenho, 1, 0);
    DBEdit3 = novoEdit(GroupBox1, Custos, "DBEdit3", "CODIGO_EMPENHO", false);
    DBEdit3->setFixedWidth(90);
    d->addWidget(DBEdit3, 1, 1);
    b_empenho = botao(GroupBox1, "b_empenho", "...");
    d->addWidget(b_empenho, 1, 2);
    DBText2 = novoEdit(GroupBox1, Custos, "DBText2", "DESCRICAO_EMPENHO", true);
    d->addWidget(DBText2, 1, 3);
    // Not bound to a field: MostraConta writes here the account that the database finds for the
    // commitment, company and object together.
    L_Conta_Contabil = new QLabel(GroupBox1);
    L_Conta_Contabil->setObjectName(QStringLiteral("L_Conta_Contabil"));
    d->addWidget(L_Conta_Contabil, 2, 1, 1, 3);
    g->addWidget(GroupBox1, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Observaçâo"), corpo), 2, 0);
    DBMemo1 = new ui::DBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(Custos);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(DBMemo1, 2, 1, 1, 3);
    Panelhistorico = new QGroupBox(QStringLiteral("Histórico Contábil"), corpo);
    Panelhistorico->setObjectName(QStringLiteral("Panelhistorico"));
    auto* h = new QHBoxLayout(Panelhistorico);
    DBEdit4 = novoEdit(Panelhistorico, Custos, "DBEdit4", "CODIGO_HISTORICO", false);
    DBEdit4->setFixedWidth(90);
    h->addWidget(DBEdit4);
    btn_historico = botao(Panelhistorico, "btn_historico", "...");
    h->addWidget(btn_historico);
    DBText3 = novoEdit(Panelhistorico, Custos, "DBText3", "DESCRICAO_HISTORICO", true);
    h->addWidget(DBText3, 1);
    g->addWidget(Panelhistorico, 3, 0, 1, 4);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Distribuído"), corpo));
    // This label and lblADistribuir are filled from outside the editor, by the detail's
    // LeTotaisCusto, so that both windows show the same figures.
    lblDistribuido = new QLabel(corpo);
    lblDistribuido->setObjectName(QStringLiteral("lblDistribuido"));
    totais->addWidget(lblDistribuido);
    totais->addSpacing(20);
    totais->addWidget(new QLabel(QStringLiteral("A Distribuir"), corpo));
    lblADistribuir = new QLabel(corpo);
    lblADistribuir->setObjectName(QStringLiteral("lblADistribuir"));
    totais->addWidget(lblADistribuir);
    totais->addStretch(1);
    g->addLayout(totais, 4, 0, 1, 4);
    mainLayout()->addWidget(corpo, 1);
    resize(620, 380);
    // The three code fields validate and fill their description when left. The search buttons
    // below call the same handlers after a choice, so a typed code and a picked one go through the
    // same steps.
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit3->onExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit4->onExit = [this](QObject*) { DBEdit4Exit(); };
    ui::on(b_objeto, &QAbstractButton::clicked, this, [this] { b_objetoClick(); });
    ui::on(b_empenho, &QAbstractButton::clicked, this, [this] { b_empenhoClick(); });
    ui::on(btn_historico, &QAbstractButton::clicked, this, [this] { btn_historicoClick(); });
    ui::ligaTeclaBusca(DBEdit2, b_objeto);
    ui::ligaTeclaBusca(DBEdit3, b_empenho);
    ui::ligaTeclaBusca(DBEdit4, btn_historico);
}

// Opens or locks the choice of cost object. The field becomes read-only instead of disabled, and
// DBEdit2Exit tests for that: a locked object was set or cleared by the account and is not checked
// against the user's list.
void TF_Titulo_Pagar_Detalhe_Custo::ativaObjeto(bool Ativo)
{
    b_objeto->setEnabled(Ativo);
    DBEdit2->setReadOnly(!Ativo);
}

// Sets the state of the controls anew at each showing, because the same editor instance serves row
// after row and a former showing may have disabled some of them. The steps are ordered from
// general to specific: later ones overrule the enabling done by earlier ones.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& c = *MainTable;
    // With utiliza_devolucao on, the editor cannot start another row by itself; new rows then come
    // from b_adicionaClick, which inserts before showing the editor.
    const bool devolucao = F_Titulo_Pagar->utiliza_devolucao == 1;
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(!devolucao);
    Novo1->setEnabled(!devolucao);
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // A row whose ORIGEM is 'A' keeps its commitment and object; its value can still be changed.
    // ORIGEM is not in the insert or update statements, so this screen never sets it.
    const bool automatica = c.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit3, b_objeto, b_empenho})
        w->setEnabled(!automatica);
    DBEdit1->setEnabled(true);
    GroupBox1->setEnabled(true);
    // A stored row shows its account; its object is checked again only when the user leaves the field.
    if (c.state() == db::DatasetState::Insert)
        L_Conta_Contabil->clear();
    else
        MostraConta();
    // Has to come after the enabling loop, since it decides again whether the object is open, and
    // for a row of origin 'A' it locks it in each of its cases. It may also set or clear the row's
    // object. A new row has no commitment to verify yet, so there the check waits for DBEdit3Exit.
    if (c.state() == db::DatasetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil();
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // In the unified chart the commitment field already holds the account number, so the separate
    // account line would say the same thing twice.
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    // The accounting history panel is shown only when this parameter is 1. A missing parameter row
    // reads as 0 and hides it.
    const db::Result h = le("SELECT /*PRG #4046*/ VALOR_N FROM KORVA_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME",
                            {{"NOME", QStringLiteral("p$_visualiza_historico_titulo_pagar")}});
    Panelhistorico->setVisible(numeroDe(h, 0, 0) == 1);
    // Rows tied to a closed inbound invoice lose their input fields and the new and save buttons.
    // This stands after all the enabling above; moved earlier, DBEdit1, GroupBox1 and the buttons
    // would be switched on again.
    if (m_detalhe->v_nota_entrada_fechado) {
        HabilitaControles(GroupBox1, false);
        DBEdit1->setEnabled(false);
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
    }
    m_detalhe->LeTotaisCusto();
}

// Applies the account's rules to the row's object under the unified chart. An account with cost
// centre and exactly one linked object gets that object, locked; with none or several linked
// objects, the user chooses; without cost centre the object is cleared and locked. An unknown
// account reads as 0 and falls into the last case. For example, cost centre 1 with only object 42
// writes 42, while cost centre 1 with objects 42 and 43 leaves the choice open.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil()
{
    db::Query& c = *MainTable;
    // The company is the title's, and the statement also accepts accounts of a company it is a
    // branch of. Only the first row, the one with the lowest account code, is used.
    const db::Result r = le(kSqlContaContabil, {{"EMPENHO", c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat()},
                                                {"EMPRESA", F_Titulo_Pagar->Q_TituloPagar->fieldByName(
                                                                QStringLiteral("CODIGO_EMPRESA")).asFloat()}});
    // The branches below may write fields, which needs the row in insert or edit state. When
    // Q_CustoBeforePost calls this, the row is already in one of them and nothing happens here.
    if (c.state() != db::DatasetState::Insert && c.state() != db::DatasetState::Edit)
        c.edit();
    const double centro = numeroDe(r, 0, 1), objetos = numeroDe(r, 0, 2);
    const bool automatica = c.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
    if (centro == 1 && objetos == 1) {
        // The statement fills the object and its description only when the account has exactly
        // one, which is what the condition has just established; with more, both columns would be
        // null.
        c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(r.text(0, 3));
        c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setAsString(r.text(0, 6));
        ativaObjeto(false);
    } else if (centro != 0) {
        // Several objects, or none linked, leave the choice to the user, except on a row of origin
        // 'A', whose object stays locked.
        ativaObjeto(!automatica);
    } else {
        // An account without a cost centre must not carry an object, so one left from a former
        // commitment is removed along with its description.
        c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        ativaObjeto(false);
    }
}

// Lets the user pick the commitment, or the account under the unified chart, then validates the
// choice as if it had been typed.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    DBEdit3->setFocus();
    const QString empresa = numero(F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // The second placeholder stays empty here and receives a code condition in DBEdit3Exit.
    // Because list and check share one statement, what can be picked is also what is accepted; a
    // new condition belongs in the shared text, not in one of the two.
    const QString sql = plano_contas_unificado == 1 ? QString::fromUtf8(kSqlContas).arg(empresa, QString())
                                                    : QString::fromUtf8(kSqlEmpenhos).arg(empresa, QString());
    // The search window is created at first use and then kept for later searches, also by the
    // other search buttons of this editor.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The code is the second column of both statements, which goes with the 2 passed first; the
    // history search further down selects its code first and passes 1.
    const QVariant v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    // A null means nothing was chosen, and the row stays as it was.
    if (v.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
    // Setting the field in code does not leave the control, so the exit handler is called by hand
    // to check the code and fill the description.
    DBEdit3Exit();
}

// Checks the commitment when the field is left. Under the unified chart it first lets the account
// decide about the object, then looks the code up with the statement behind the search list, and
// finally rebuilds the description.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    db::Query& c = *MainTable;
    const db::Field& empenho = c.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // A disabled field cannot have been changed by the user, and an empty one is not refused here
    // so that the user can leave it; B_GravaClick refuses a row without a commitment.
    if (!DBEdit3->isEnabled() || empenho.isNull())
        return;
    if (plano_contas_unificado == 1)
        verifica_conta_contabil();
    const QString empresa = numero(F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    db::Params p;
    p.add(QStringLiteral("CODIGO"), db::DataType::Float).setValue(empenho.asFloat());
    const QString sql = plano_contas_unificado == 1
                            ? QString::fromUtf8(kSqlContas).arg(empresa, QStringLiteral("AND CC.CONTA = :CODIGO"))
                            : QString::fromUtf8(kSqlEmpenhos).arg(empresa, QStringLiteral("AND E.CODIGO_EMPENHO = :CODIGO"));
    // No row means the code is unknown, inactive, not financial or, outside the unified chart, not
    // linked to this user. Focus returns to the field before Abort, because Abort leaves the
    // method and the description is not rewritten for a refused code.
    if (db::Session::defaultSession()->exec(sql, p).rows() == 0) {
        ui::Dialogs::instance().warning(
            plano_contas_unificado == 1
                ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                                 "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                 "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
        DBEdit3->setFocus();
        ui::Abort();
    }
    const QVariant descricao = BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), {}, numero(empenho.asFloat()));
    // Builds the text in the form that the cost query itself produces, such as "(4105) Frete". The
    // joined column is not read again until the query reopens, so without this the grid and the
    // editor would go on showing the former commitment.
    c.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setAsString(QStringLiteral("(%1) %2").arg(empenho.asString().trimmed(), descricao.toString().trimmed()));
}

// With the unified chart, an account of several objects narrows them to its own.
static QString filtroObjetos(int Unificado, double Objetos, const QString& Empresa, bool ComCodigo)
{
    // Builds the extra condition for the object list. Under the unified chart, an account with
    // three objects adds the subselect on the account, while one with none or one adds no account
    // condition. The text contains :EMPENHO only in some cases, so callers must look for it before
    // binding a value.
    QString f;
    if (Unificado == 1) {
        if (Objetos > 1)
            f = QStringLiteral("AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO"
                               " FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KORVA_FIS.CONTA_CONTABIL CC"
                               " ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :EMPENHO)");
    } else {
        // Outside the unified chart, the objects are those linked to the commitment in the title's
        // company. The company goes in as digits; the commitment stays a named parameter for the
        // caller to fill.
        f = QStringLiteral("AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM KORVA_GER.EMPENHO_CONTA EC"
                           " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = %1)")
                .arg(Empresa);
    }
    // With the code condition the statement checks one typed object; without it, the same
    // conditions give the list to pick from.
    if (ComCodigo)
        f += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO");
    return f;
}

// Lets the user pick a cost object from those that fit the row's commitment or account, then hands
// the choice to DBEdit2Exit for the same check as a typed code.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    DBEdit2->setFocus();
    db::Query& c = *MainTable;
    double objetos = 0;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil();
        // verifica_conta_contabil returns nothing, so the number of linked objects, third column
        // of the result, is read here again. It decides whether the list is narrowed to the
        // account's own objects.
        objetos = numeroDe(le(kSqlContaContabil, {{"EMPENHO", c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat()},
                                                  {"EMPRESA", F_Titulo_Pagar->Q_TituloPagar->fieldByName(
                                                                  QStringLiteral("CODIGO_EMPRESA")).asFloat()}}),
                           0, 2);
    }
    const QString empresa = numero(F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // The search dialog takes no parameters: the commitment is a number of the row.
    QString filtro = filtroObjetos(plano_contas_unificado, objetos, empresa, false);
    // When the filter carries no :EMPENHO, this replaces nothing and the list is limited only by
    // the user's rights and active objects. The value put in place is digits only, as numero
    // produces them.
    filtro.replace(QStringLiteral(":EMPENHO"), numero(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat()));
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlObjetos).arg(filtro), 2, 1, 1, pgWordSearch);
    if (v.isNull())
        return;
    c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
    DBEdit2Exit();
}

// Checks the object when the field is left and brings the account line up to date. The check is
// skipped when the field is disabled, locked by the account or empty; whether an object is
// required is decided at post.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    db::Query& c = *MainTable;
    const db::Field& objeto = c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (DBEdit2->isEnabled() && !DBEdit2->isReadOnly() && !objeto.isNull()) {
        double objetos = 0;
        if (plano_contas_unificado == 1) {
            // Runs before the lookup, because the account may replace the object just typed.
            // objeto refers to the field itself, so the value bound below is the one after this
            // call.
            verifica_conta_contabil();
            objetos = numeroDe(le(kSqlContaContabil, {{"EMPENHO", c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat()},
                                                      {"EMPRESA", F_Titulo_Pagar->Q_TituloPagar->fieldByName(
                                                                      QStringLiteral("CODIGO_EMPRESA")).asFloat()}}),
                               0, 2);
        }
        const QString empresa = numero(F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        const QString filtro = filtroObjetos(plano_contas_unificado, objetos, empresa, true);
        db::Params p;
        p.add(QStringLiteral("CODIGO"), db::DataType::Float).setValue(objeto.asFloat());
        // The parameter is added only when the filter mentions it, which keeps the parameter list
        // in step with the statement.
        if (filtro.contains(QLatin1String(":EMPENHO")))
            p.add(QStringLiteral("EMPENHO"), db::DataType::Float).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
        const db::Result r = db::Session::defaultSession()->exec(QString::fromUtf8(kSqlObjetos).arg(filtro), p);
        if (r.rows() == 0) {
            ui::Dialogs::instance().warning(
                plano_contas_unificado == 1
                    ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                     "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de "
                                     "Conta Contábil!")
                    : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                     "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"));
            DBEdit2->setFocus();
            ui::Abort();
        }
        // The first column of the object list is its description, taken from the row that has just
        // proved the code valid.
        c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setAsString(r.text(0, 0));
    }
    // Stands outside the check because the account depends on the commitment as well: the line
    // must follow a change there even when the object was not checked.
    MostraConta();
}

// Shows number and name of the account that the database function finds for commitment, company
// and object. When no account is found the line is emptied, so it never keeps the account of a
// former row.
void TF_Titulo_Pagar_Detalhe_Custo::MostraConta()
{
    db::Query& c = *MainTable;
    const db::Result r = le("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL CC"
                            " WHERE CC.CODIGO_CONTA_CONTABIL = KORVA_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO)",
                            {{"EMPENHO", c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat()},
                             {"EMPRESA", F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()},
                             {"OBJETO", c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat()}});
    L_Conta_Contabil->setText(r.rows() > 0 ? r.text(0, 0) : QString());
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    DBEdit4->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #4046*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM KORVA_FIS.HISTORICO"
                       " ORDER BY DESCRICAO"),
        1, 2, 3, pgWordSearch);
    if (v.isNull())
        return;
    db::Query& c = *MainTable;
    c.fieldByName(QStringLiteral("CODIGO_HISTORICO")).setValue(v);
    // The cost row stores the history's ID while the user works with its code, so both are filled.
    // Q_CustoBeforePost derives the ID from the code once more, which covers codes typed without
    // this search.
    c.fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), {}, v));
    DBEdit4Exit();
}

// Refreshes only the description, and empties it when the code is removed. The stored ID is left
// alone here and follows at post.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    db::Query& c = *MainTable;
    const db::Field& codigo = c.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
    c.fieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .setValue(codigo.isNull() ? QVariant()
                                  : BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_HISTORICO"), {}, numero(codigo.asFloat())));
}

// Saves the row from the editor. Normally the base class does it; with utiliza_devolucao on, the
// row is posted, applied and committed here and the editor closes.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject* Sender)
{
    // Goes first because the field handlers may still change or refuse what was typed; the test
    // and the save below must see the row after them.
    ExecutaOnExit();
    // DBEdit3Exit lets an empty commitment pass, so this is where the editor insists on one. The
    // editor stays open with the focus on the missing field.
    if (MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull()) {
        ui::Dialogs::instance().information(QStringLiteral("Cadastre um empenho válido!"));
        DBEdit3->setFocus();
        return;
    }
    if (F_Titulo_Pagar->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    try {
        // The order matters: post runs the checks of Q_CustoBeforePost and then
        // GeraCustoTituloPagar, applyUpdates sends the cached row to the database, and
        // commitUpdates clears it from the cache. Without the last step the row would remain
        // pending although already written.
        MainTable->post();
        MainTable->applyUpdates();
        MainTable->commitUpdates();
    } catch (...) {
        // If post succeeded and a later step failed, the row is in browse state and the fields
        // could not be corrected, so it goes back to edit. A refused post leaves the row in insert
        // or edit, and nothing is needed. The exception is passed on and the editor stays open.
        if (MainTable->state() == db::DatasetState::Browse)
            MainTable->edit();
        throw;
    }
    close();
}

// Closes through the base class normally; with utiliza_devolucao on, it offers to save changes
// first, in the same three steps as B_GravaClick. The totals are read again in both modes, since
// the closing may have stored a changed row.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject* Sender, TCloseAction& Action)
{
    db::Query& c = *MainTable;
    if (F_Titulo_Pagar->utiliza_devolucao != 1) {
        TF_DetailGrid2::FormClose(Sender, Action);
    } else if ((c.updatesPending() || RegistroAlterado(&c)) &&
               ui::Dialogs::instance().message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                               ui::MsgType::Confirmation, ui::Yes | ui::No) == ui::Yes) {
        c.post();
        c.applyUpdates();
        c.commitUpdates();
    }
    m_detalhe->LeTotaisCusto();
}

// ---- The detail's tab ----

void TF_Titulo_Pagar_Detalhe::montaCusto()
{
    // Builds the cost tab once: the queries and their events, the controls, then the editor. The
    // rows come later, when AbreCusto sets the title's key and opens the query.
    Q_Custo_Titulo_Pagar = new db::Query(this);
    Q_Custo_Titulo_Pagar->setObjectName(QStringLiteral("Q_Custo_Titulo_Pagar"));
    Q_Custo_Titulo_Pagar->setSql(QString::fromUtf8(kSqlCusto));
    // With cached updates a post changes only memory; the statements below run at applyUpdates.
    // Until then the row is absent from totals and checks that read the table.
    Q_Custo_Titulo_Pagar->setCachedUpdates(true);
    db::UpdateSql& u = Q_Custo_Titulo_Pagar->updateSql();
    // Writes only columns of the cost table; the descriptions come from joins. An empty value is
    // stored as 0, and ORIGEM is not listed, so it is left to the database.
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4044*/ INTO KORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO) VALUES (:ID_CUSTO_TITULO_PAGAR,"
        " :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, COALESCE(:VALOR, 0), :OBSERVACAO, :ID_HISTORICO)")};
    // The row is found by the key as it was read, which is what the OLD_ prefix stands for, while
    // the other parameters carry the new values.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4044*/ KORVA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,"
        " OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4044*/ FROM KORVA_FIN.CUSTO_TITULO_PAGAR"
                                             " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    Q_Custo_Titulo_Pagar->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // These handlers hold the rules of a row, whichever window or button changes it: defaults on
    // insert, checks before post and delete, generation from the invoice after post. Code that
    // changes rows through this query gets them without calling anything; direct SQL on the table
    // gets none of them.
    Q_Custo_Titulo_Pagar->afterInsert = [this](db::Dataset& q) { Q_CustoAfterInsert(q); };
    // Moving to another row reads the totals again. This can fire before the editor has been
    // created, which is why LeTotaisCusto tests the editor's pointer.
    Q_Custo_Titulo_Pagar->afterScroll = [this](db::Dataset&) { LeTotaisCusto(); };
    Q_Custo_Titulo_Pagar->beforePost = [this](db::Dataset& q) { Q_CustoBeforePost(q); };
    Q_Custo_Titulo_Pagar->afterPost = [this](db::Dataset&) { GeraCustoTituloPagar(); };
    Q_Custo_Titulo_Pagar->beforeDelete = [this](db::Dataset& q) { Q_CustoBeforeDelete(q); };
    DSQ_Custo_Titulo_Pagar = new ui::DataSource(Q_Custo_Titulo_Pagar, this);
    Q_Total_Custo = new db::Query(this);
    Q_Total_Custo->setObjectName(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo->setSql(QString::fromUtf8(kSqlTotal));

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* v = new QVBoxLayout(TabSheet2);
    v->setContentsMargins(2, 2, 2, 2);
    auto* botoes = new QHBoxLayout;
    b_adiciona = botao(TabSheet2, "b_adiciona", "A&diciona");
    b_modifica = botao(TabSheet2, "b_modifica", "M&odifica");
    b_exclui = botao(TabSheet2, "b_exclui", "E&xclui");
    for (auto* b : {b_adiciona, b_modifica, b_exclui})
        botoes->addWidget(b);
    botoes->addStretch(1);
    // The allocation-table panel belongs to the unified chart; AbreCusto shows or hides it each
    // time the rows are loaded.
    Panel12 = new QWidget(TabSheet2);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* p = new QHBoxLayout(Panel12);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(new QLabel(QStringLiteral("Tabela"), Panel12));
    Edit2 = new ui::Edit(Panel12);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(70);
    p->addWidget(Edit2);
    SpeedButton4 = botao(Panel12, "SpeedButton4", "...");
    p->addWidget(SpeedButton4);
    Label44 = new QLabel(Panel12);
    Label44->setObjectName(QStringLiteral("Label44"));
    Label44->setMinimumWidth(200);
    p->addWidget(Label44);
    SpeedButton5 = botao(Panel12, "SpeedButton5", "Aplicar");
    SpeedButton5->setToolTip(QStringLiteral("Inclui a Distribuição Financeira da tabela"));
    p->addWidget(SpeedButton5);
    botoes->addWidget(Panel12);
    v->addLayout(botoes);
    using ui::Coluna;
    DBGrid2 = new ui::DBGrid(TabSheet2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DSQ_Custo_Titulo_Pagar);
    // The grid only shows rows. Changes go through the editor, where leaving a field triggers the
    // lookups.
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({Coluna("VALOR", "Valor"), Coluna("DESCRICAO_OBJETO_CUSTO", "Objeto Custo"),
                         Coluna("DESCRICAO_EMPENHO", "Empenho")});
    v->addWidget(DBGrid2, 1);
    auto* totais = new QHBoxLayout;
    // Adds a caption and a named value label to the totals line and returns the value label, so
    // the three totals share one layout and LeTotaisCusto can fill them.
    const auto rotulo = [this, totais](const char* texto, const char* nome) {
        totais->addWidget(new QLabel(QString::fromUtf8(texto), TabSheet2));
        auto* l = new QLabel(TabSheet2);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(100);
        totais->addWidget(l);
        totais->addSpacing(16);
        return l;
    };
    lblValorTitulo = rotulo("Valor Título", "lblValorTitulo");
    lblDistribuido = rotulo("Distribuído", "lblDistribuido");
    lblADistribuir = rotulo("A Distribuir", "lblADistribuir");
    totais->addStretch(1);
    v->addLayout(totais);
    PageControl1->addTab(TabSheet2, QStringLiteral("Distribuição Financeira"));

    // Created after the data source because its constructor binds the fields to it. MainTable must
    // be set right afterwards: the editor's methods use it without a test.
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(this, DSQ_Custo_Titulo_Pagar);
    F_Titulo_Pagar_Detalhe_Custo->MainTable = Q_Custo_Titulo_Pagar;
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(); });
    // Double click, menu entries and buttons lead to the same handlers. A disabled button
    // therefore does not block the other ways in, and b_modificaClick tests the button's state
    // itself.
    ui::on(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(); });
    ui::on(Adiciona1, &QAction::triggered, this, [this] { b_adicionaClick(); });
    ui::on(Modifica1, &QAction::triggered, this, [this] { b_modificaClick(); });
    ui::on(Exclui1, &QAction::triggered, this, [this] { b_excluiClick(); });
    ui::on(SpeedButton4, &QAbstractButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::on(SpeedButton5, &QAbstractButton::clicked, this, [this] { SpeedButton5Click(); });
    Edit2->onExit = [this](QObject*) { Edit2Exit(); };
    ui::ligaTeclaBusca(Edit2, SpeedButton4);
}

// Loads the cost rows of the current title. It also serves to reread them after a database
// function has written rows behind the query's back, as GeraCustoTituloPagar and SpeedButton5Click
// do.
void TF_Titulo_Pagar_Detalhe::AbreCusto()
{
    // Closed first so that the open below runs the statement again with the new key instead of
    // keeping the rows of the former title.
    Q_Custo_Titulo_Pagar->close();
    Q_Custo_Titulo_Pagar->paramByName(QStringLiteral("CHAVE"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    Q_Custo_Titulo_Pagar->open();
    Panel12->setVisible(plano_contas_unificado == 1);
    // Allocated by accounting account, the third column names the account.
    QList<ui::DatasetModel::Column> colunas = DBGrid2->columns();
    const QString terceira = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    // The columns are set again only when the title really changes, and the size test guards the
    // access to the third one.
    if (colunas.size() > 2 && colunas[2].title != terceira) {
        colunas[2].title = terceira;
        DBGrid2->setColumns(colunas);
    }
    LeTotaisCusto();
}

// Formats an amount by the currency mask of the title. A mask with a 0 or # is a number format and
// is used directly. "US$" has neither, so the amount gets two decimals with the symbol and a space
// in front. No mask, or a query without that field, gives the plain amount.
QString TF_Titulo_Pagar_Detalhe::FormataMoeda(double Valor) const
{
    const db::Field* m = titulo().findField(QStringLiteral("MASCARA"));
    const QString mascara = m ? m->asString().trimmed() : QString();
    // A currency whose mask is only its symbol shows the symbol before the amount.
    if (!mascara.contains(QLatin1Char('0')) && !mascara.contains(QLatin1Char('#'))) {
        const QString valor = db::formatFloat(QStringLiteral(",0.00"), Valor);
        return mascara.isEmpty() ? valor : mascara + QLatin1Char(' ') + valor;
    }
    return db::formatFloat(mascara, Valor);
}

// Reads the totals of the stored rows, writes them to the tab and the editor, and tells whether
// the title has any cost row. Callers may read A_DISTRIBUIR from Q_Total_Custo only after a true
// result; after false the whole title value is still open.
bool TF_Titulo_Pagar_Detalhe::LeTotaisCusto()
{
    Q_Total_Custo->close();
    Q_Total_Custo->paramByName(QStringLiteral("CHAVE"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    Q_Total_Custo->open();
    const double valor = titulo().fieldByName(QStringLiteral("VALOR")).asFloat();
    const bool ha = !Q_Total_Custo->isEmpty();
    lblValorTitulo->setText(FormataMoeda(valor));
    const QString distribuido = ha ? FormataMoeda(Q_Total_Custo->fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat())
                                   : QString();
    // With no stored rows the query is empty, so the remainder is the title's own value: a title
    // of 500 shows a blank distributed amount and 500 to distribute.
    const QString resto = FormataMoeda(ha ? Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() : valor);
    lblDistribuido->setText(distribuido);
    lblADistribuir->setText(resto);
    if (F_Titulo_Pagar_Detalhe_Custo) {
        F_Titulo_Pagar_Detalhe_Custo->lblDistribuido->setText(distribuido);
        F_Titulo_Pagar_Detalhe_Custo->lblADistribuir->setText(resto);
    }
    return ha;
}

void TF_Titulo_Pagar_Detalhe::Q_CustoAfterInsert(db::Dataset& q)
{
    // The key is drawn from the sequence when the row is inserted, so it is known before anything
    // is written. A row cancelled later leaves a gap in the numbers.
    q.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    // The new row proposes what is left to distribute.
    q.fieldByName(QStringLiteral("VALOR"))
        .setAsFloat(LeTotaisCusto() ? Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat()
                                    : titulo().fieldByName(QStringLiteral("VALOR")).asFloat());
}

// Stops the caller with a message unless the user may change the distribution. Palavra is the verb
// put into that message: "adicionar", "alterar" or "excluir". It must come first in a handler,
// before anything is saved or changed.
void TF_Titulo_Pagar_Detalhe::PermissaoDistribuicao(const QString& Palavra)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const db::Result f = le("SELECT /*PRG #4044*/ PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO FROM KORVA_RH.FUNCIONARIO"
                            " WHERE USERNAME = :USUARIO",
                            {{"USUARIO", UsuarioBanco()}});
    // One flag governs adding, changing and deleting alike. A user without an employee row, or
    // with the flag empty, reads as 0 and is refused.
    if (numeroDe(f, 0, 0) == 0) {
        d.information(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(Palavra));
        ui::Abort();
    }
    db::Query& t = titulo();
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    // A second right applies only when payment approval is in use, the title's situation is 'A' or
    // 'V' and its origin is not 'P'. Here only an explicit 0 in ALTERAR_DISTRIBUICAO refuses; an
    // empty value lets the user go on, unlike the flag above, where empty means no.
    if (BuscaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 &&
        (situacao == QLatin1String("A") || situacao == QLatin1String("V")) &&
        t.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("P") && !f.isNull(0, 1) &&
        f.text(0, 1).toDouble() == 0) {
        d.information(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados "
                                     "ou Vistados !")
                          .arg(Palavra));
        ui::Abort();
    }
}

// Adds a cost row to the title. The title itself is saved before the row is inserted, and is put
// back into edit state at the end so that the user can go on with it.
void TF_Titulo_Pagar_Detalhe::b_adicionaClick()
{
    PermissaoDistribuicao(QStringLiteral("adicionar"));
    db::Query& t = titulo();
    const db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    if (editando() || valor.value() != valor.oldValue()) {
        if (!editando())
            t.edit();
        // The remainder that a new row proposes is calculated from the stored title value. Without
        // this save, a title raised from 1000 to 1200 with 600 distributed would propose 400
        // instead of 600.
        Gravar(t);
        if (m_lista->utiliza_devolucao == 1) {
            // With utiliza_devolucao on, the row is inserted here and the editor only shown;
            // otherwise the base class's NovoRegistro takes over. The same split runs through
            // changing, deleting, saving and closing, so a change to one mode must be followed
            // through in all of them.
            Q_Custo_Titulo_Pagar->insert();
            ui::Dialogs::instance().showModal(F_Titulo_Pagar_Detalhe_Custo);
        } else {
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(*Q_Custo_Titulo_Pagar);
        }
    }
    if (!editando())
        t.edit();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick()
{
    PermissaoDistribuicao(QStringLiteral("alterar"));
    // Needed here because the double click and the menu entry arrive without passing through the
    // button, and because a title without cost rows has nothing to change.
    if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar->isEmpty())
        return;
    db::Query& t = titulo();
    const db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    // A new title, or one whose value was changed, is stored first, since the editor's totals come
    // from the database.
    if (t.state() == db::DatasetState::Insert || valor.value() != valor.oldValue()) {
        Gravar(t);
        Q_Custo_Titulo_Pagar->edit();
    }
    if (m_lista->utiliza_devolucao == 1) {
        // Only a row in browse state is switched to edit; after the save above it may already be
        // there.
        if (Q_Custo_Titulo_Pagar->state() == db::DatasetState::Browse)
            Q_Custo_Titulo_Pagar->edit();
        ui::Dialogs::instance().showModal(F_Titulo_Pagar_Detalhe_Custo);
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(*Q_Custo_Titulo_Pagar);
    }
}

// Deletes the current cost row, directly or through the base class according to the mode, and then
// warns if part of the title is left undistributed. Q_CustoBeforeDelete can still stop the
// deletion from within.
void TF_Titulo_Pagar_Detalhe::b_excluiClick()
{
    PermissaoDistribuicao(QStringLiteral("excluir"));
    if (Q_Custo_Titulo_Pagar->isEmpty())
        return;
    if (m_lista->utiliza_devolucao == 1) {
        Q_Custo_Titulo_Pagar->remove();
        Q_Custo_Titulo_Pagar->applyUpdates();
        Q_Custo_Titulo_Pagar->commitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(*Q_Custo_Titulo_Pagar);
    }
    const bool ha = LeTotaisCusto();
    // From a title of 1000 with rows of 600 and 400, deleting the 400 leaves 400 missing. Deleting
    // the last row leaves no totals row, so the whole title value counts as missing.
    const double falta = ha ? Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat()
                            : titulo().fieldByName(QStringLiteral("VALOR")).asFloat();
    if (!ha || falta > 0)
        ui::Dialogs::instance().warning(
            QStringLiteral("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!").arg(QString::number(falta)));
}

// Tells whether the title's costs belong to its inbound invoice. Title and invoice must both have
// origin 'M', and the invoice's entry date must not lie before the configured start date. With a
// start of 1 March, an entry on 1 March counts and one on 28 February does not; an empty date on
// either side means no.
bool TF_Titulo_Pagar_Detalhe::CustoDaNotaEntrada()
{
    db::Query& t = titulo();
    // Answers from the loaded title when it can, so titles without an invoice or of another origin
    // cost no query.
    if (t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() ||
        t.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("M"))
        return false;
    const db::Result r = le("SELECT /*PRG #4046*/ 1 FROM KORVA_MAT.NOTA_ENTRADA N, KORVA.CONFIG_KORVA C"
                            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND N.ORIGEM = 'M' AND N.DATA_ENTRADA IS NOT NULL"
                            " AND C.DATA_SISTEMA_CUSTO_NE IS NOT NULL AND C.DATA_SISTEMA_CUSTO_NE <= N.DATA_ENTRADA",
                            {{"NOTA", t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()}});
    return r.rows() > 0;
}

namespace {

const QString kTravaNota = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
                                          "originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira "
                                          "da Nota!");

} // namespace

// Checks a cost row right before it is posted, whether it comes from the editor or from code using
// the query. The numbered steps run in order and the first refusal ends the post. Steps 6 and 8
// also write: the object may be set or cleared to suit the account, and the history's ID is filled
// from its code.
void TF_Titulo_Pagar_Detalhe::Q_CustoBeforePost(db::Dataset& q)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& t = titulo();
    const int unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const double empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    const double empenho = q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat();
    const db::Field& objeto = q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    const QString usuario = UsuarioBanco();
    // Objects linked to the account whose number is the commitment.
    const double objetosConta = numeroDe(le(kSqlContaContabil, {{"EMPENHO", empenho}, {"EMPRESA", empresa}}), 0, 2);
    // Shows the reason and aborts, so it does not return: code after a call can rely on the
    // condition having been met.
    const auto recusa = [&d](const QString& texto, ui::MsgType tipo = ui::MsgType::Error) {
        d.message(texto, tipo, ui::Ok);
        ui::Abort();
    };
    // The user's objects counted against the commitment (and the object when given).
    const auto doUsuario = [&](bool comObjeto) {
        // SEM_OBJETO set to 1 switches the object condition off, so one statement answers both
        // questions: has the user any object for this account, and has the user this particular
        // one.
        if (unificado == 1)
            return numeroDe(le("SELECT /*PRG #4046*/ COUNT(*) FROM KORVA_GER.OBJETO_CUSTO O"
                               " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                               " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                               " AND FU.USERNAME = :USUARIO"
                               " LEFT JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                               " LEFT JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
                               " WHERE O.ATIVO = 1 AND CC.CONTA = :EMPENHO"
                               " AND (:SEM_OBJETO = 1 OR O.CODIGO_OBJETO_CUSTO = :OBJETO)",
                               {{"USUARIO", usuario}, {"EMPENHO", empenho}, {"SEM_OBJETO", comObjeto ? 0.0 : 1.0},
                                {"OBJETO", objeto.asFloat()}}),
                            0, 0);
        // Outside the unified chart the links are kept per commitment and company, so the company
        // is part of the condition here.
        return numeroDe(le("SELECT /*PRG #4046*/ COUNT(*) FROM KORVA_GER.EMPENHO_CONTA EC"
                           " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                           " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                           " AND FU.USERNAME = :USUARIO"
                           " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
                           " AND (:SEM_OBJETO = 1 OR EC.CODIGO_OBJETO_CUSTO = :OBJETO)",
                           {{"USUARIO", usuario}, {"EMPENHO", empenho}, {"EMPRESA", empresa},
                            {"SEM_OBJETO", comObjeto ? 0.0 : 1.0}, {"OBJETO", objeto.asFloat()}}),
                        0, 0);
    };
    // 1. The user's rights, unless the plant works by "METODO_C".
    if (BuscaConfig(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
        if (doUsuario(false) == 0) {
            // Under the unified chart the user's rights count only if the account has more than
            // one object. With one or none there is nothing to choose, and a count of 0 does not
            // refuse the row.
            if (unificado != 1)
                recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"));
            else if (objetosConta > 1)
                recusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"));
        }
        if (!objeto.isNull() && doUsuario(true) == 0) {
            if (unificado != 1)
                recusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"));
            else if (objetosConta > 1)
                recusa(QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a "
                                      "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"));
        }
    }
    // 2. Commitment and object belong together.
    if (unificado != 1) {
        // A row without an object is looked up as object 0, so it passes only if the commitment
        // has such a link in this company.
        const db::Result par = le("SELECT /*PRG #4046*/ 1 FROM KORVA_GER.EMPENHO_CONTA EC"
                                  " JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                                  " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
                                  " AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1",
                                  {{"EMPENHO", empenho}, {"EMPRESA", empresa}, {"OBJETO", objeto.isNull() ? 0.0 : objeto.asFloat()}});
        if (par.rows() == 0)
            recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"));
    } else if (objetosConta > 1) {
        // With several objects the chosen one must be linked to the account. Accounts with one
        // object or none are left to step 6, which first lets the account set or clear it.
        const db::Result par = le("SELECT /*PRG #4046*/ 1 FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                                  " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
                                  " WHERE CC.CONTA = :EMPENHO AND X.CODIGO_OBJETO_CUSTO = :OBJETO",
                                  {{"EMPENHO", empenho}, {"OBJETO", objeto.asFloat()}});
        if (par.rows() == 0)
            recusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"));
    }
    // 3. The object is one of the user's.
    if (!objeto.isNull() && (unificado != 1 || objetosConta > 1) && doUsuario(true) == 0)
        recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
    // 4. An expense or non-operating group.
    const db::Result grupo = le("SELECT /*PRG #4046*/ G.TIPO FROM KORVA_GER.EMPENHO E"
                                " JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')",
                                {{"EMPENHO", empenho}});
    if (grupo.rows() == 0)
        recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"));
    // 5. The minimum term, the commitment's own when it has one.
    const db::Result prazo = le("SELECT /*PRG #4046*/ COALESCE(P.DIAS_MINIMO_VENCIMENTO, 0),"
                                " DATE_TRUNC('day', T.DATA_VENCIMENTO)::date - DATE_TRUNC('day', T.DATA_EMISSAO)::date"
                                " FROM KORVA_FIN.PARAMETROS P, (SELECT CAST(:VENCIMENTO AS timestamp) DATA_VENCIMENTO,"
                                " CAST(:EMISSAO AS timestamp) DATA_EMISSAO) T WHERE P.CODIGO_EMPRESA = :LOCAL",
                                {{"VENCIMENTO", t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().toString(Qt::ISODate)},
                                 {"EMISSAO", t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(Qt::ISODate)},
                                 {"LOCAL", t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat()}});
    // The general minimum comes from the parameters of the title's local company, while the
    // commitment's own, read next, is kept under the title's company. No parameter row reads as 0,
    // which means no minimum.
    double minimo = numeroDe(prazo, 0, 0);
    // Whole calendar days, with the time of day cut off: issued on the 10th at 18:00 and due on
    // the 15th at 08:00 counts as 5 days.
    const double dias = numeroDe(prazo, 0, 1);
    const db::Result proprio = le("SELECT /*PRG #4046*/ MIN(PE.DIAS_MINIMO_VENCIMENTO) FROM KORVA_FIN.PARAMETROS_EMPENHO PE"
                                  " JOIN KORVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO"
                                  " WHERE P.CODIGO_EMPRESA = :EMPRESA AND PE.CODIGO_EMPENHO = :EMPENHO",
                                  {{"EMPRESA", empresa}, {"EMPENHO", empenho}});
    // MIN over no rows still returns one row holding null, so the null test is the one that tells
    // "no own minimum". An own minimum of 0 is valid and lifts the general one; a negative value
    // is ignored.
    if (proprio.rows() > 0 && !proprio.isNull(0, 0) && proprio.text(0, 0).toDouble() >= 0)
        minimo = proprio.text(0, 0).toDouble();
    // A minimum of 5 accepts a term of exactly 5 days and stops one of 4. The release for this
    // supplier, title number, user and due date is looked up only when the term is too short, and
    // 0 means there is none.
    if (minimo > 0 && dias < minimo &&
        VerificaLiberacaoVencimento(empresa, t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat(),
                                    t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), usuario.trimmed().toUpper(),
                                    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime()) == 0)
        recusa(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(QString::number(minimo)),
               ui::MsgType::Information);
    // 6. The unified chart: the account's objects and a visible leaf account.
    if (unificado == 1) {
        // Runs before the object is tested because it may put the account's only object into the
        // row or clear it. objeto refers to the field, so the test below sees the new value. The
        // number of linked objects read earlier still holds, as the commitment does not change
        // here.
        F_Titulo_Pagar_Detalhe_Custo->verifica_conta_contabil();
        if (objetosConta >= 1) {
            const db::Result ok = le("SELECT /*PRG #4046*/ 1 FROM KORVA_GER.OBJETO_CUSTO O"
                                     " JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                                     " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
                                     " WHERE O.ATIVO = 1 AND CC.CONTA = :EMPENHO AND O.CODIGO_OBJETO_CUSTO = :OBJETO",
                                     {{"EMPENHO", empenho}, {"OBJETO", objeto.asFloat()}});
            // Once the account has linked objects, the row must name one of them and it must be
            // active. An account with no linked objects goes the other way: the object is removed.
            if (objeto.isNull() || ok.rows() == 0)
                recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        } else {
            q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        }
        // Repeats the conditions of the account search list, so an account that cannot be picked
        // cannot be posted either. The two have to change together.
        const db::Result conta = le("SELECT /*PRG #4046*/ 1 FROM KORVA_FIS.CONTA_CONTABIL CC"
                                    " JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = CC.CONTA"
                                    " JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                    " WHERE CC.CONTA = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                                    " AND G.TIPO IN ('D', 'I')"
                                    " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
                                    " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                                    " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
                                    {{"EMPENHO", empenho}, {"EMPRESA", empresa}});
        if (conta.rows() == 0)
            recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                  "cadastro de Plano de Contas! "));
    }
    // 7. Costs of a hand-entered invoice are the invoice's: only their values change here.
    if (CustoDaNotaEntrada() &&
        (q.state() == db::DatasetState::Insert ||
         q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value() != q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).oldValue() ||
         objeto.value() != objeto.oldValue()))
        recusa(kTravaNota);
    // 8. The history by its code.
    const db::Field& historico = q.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
    // The ID follows the code shown to the user, replacing whatever was there; removing the code
    // stores null. This is what makes a typed history code reach the table, since the update
    // writes only the ID.
    q.fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(historico.isNull() ? QVariant()
                                     : BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                  QStringLiteral("CODIGO_HISTORICO"), {}, numero(historico.asFloat())));
}

// Cost rows that belong to the inbound invoice cannot be deleted from the title. Abort ends the
// deletion before the row leaves the query.
void TF_Titulo_Pagar_Detalhe::Q_CustoBeforeDelete(db::Dataset&)
{
    if (CustoDaNotaEntrada()) {
        ui::Dialogs::instance().error(kTravaNota);
        ui::Abort();
    }
}

// Lets the database generate the title's costs from its inbound invoice after a cost row is
// posted. It acts only when the title has no stored costs or its value differs from the stored
// one, and only from the configured start date on. Rows already matching the stored value are left
// alone.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    // Moves the focus off this control before the title is read, so that an entry still open in it
    // can reach the title's field first.
    if (QWidget* valor = controle("DBEdit7"); valor && valor->hasFocus())
        focaCampo("dbMultaPerc");
    db::Query& t = titulo();
    const db::Field& nota = t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull())
        return;
    const double chave = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    // Looks at the table, not at the query: the row just posted is still cached and does not count
    // as a stored cost.
    const bool semCusto = le("SELECT /*PRG #4044*/ 1 FROM KORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                             " LIMIT 1",
                             {{"CHAVE", chave}})
                              .rows() == 0;
    const db::Result guardado =
        le("SELECT /*PRG #4044*/ VALOR FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE", {{"CHAVE", chave}});
    // A new title posted but not stored yet has no row to cost: its cost
    // comes once it is stored (an inbound invoice's title stored by its add).
    if (guardado.rows() == 0 && !editando())
        return;
    // A title without a stored row counts as changed. Otherwise stored and current value are
    // compared: 1000 stored against 1200 on the screen means the costs must be generated again.
    const bool mudouValor = guardado.rows() == 0 || numeroDe(guardado, 0, 0) != valor.asFloat();
    if (!semCusto && !mudouValor)
        return;
    // Without a configured start date or an issue date nothing is generated, nor for a title
    // issued before the start; one issued exactly at the start qualifies. This tests the title's
    // issue date, whereas CustoDaNotaEntrada tests the invoice's entry date.
    const QVariant desde = BuscaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const db::Field& emissao = t.fieldByName(QStringLiteral("DATA_EMISSAO"));
    if (desde.isNull() || desde.toString().isEmpty() || emissao.isNull() ||
        desde.toDateTime() > emissao.asDateTime())
        return;
    // The database function called below receives keys and the due date but not the value, so a
    // changed value has to be stored before it runs.
    if (editando()) {
        db::Params p;
        p.add(QStringLiteral("VALOR"), db::DataType::Float).setValue(valor.asFloat());
        p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(chave);
        const QString sql = QStringLiteral("UPDATE /*PRG #4044*/ KORVA_FIN.TITULO_PAGAR SET VALOR = :VALOR"
                                           " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
        db::Session& s = *db::Session::defaultSession();
        if (t.state() == db::DatasetState::Insert) {
            s.exec(sql, p); // a title not stored yet: its own insert follows
        } else {
            // Over the value as the screen read it; then it is the title's
            // value as read, so the title's own save that follows is no conflict.
            const QVariant novo = valor.value();
            s.exec(sql, p, db::RowAsRead(t, {QStringLiteral("VALOR")}));
            t.refreshField(valor.index(), novo);
        }
        Gravar(t);
    }
    db::Params p;
    p.add(QStringLiteral("NOTA"), db::DataType::Float).setValue(nota.asFloat());
    p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(chave);
    const db::Field& vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // The due date travels as ISO text and is cast in the statement; a title without one passes
    // null.
    p.add(QStringLiteral("VENCIMENTO"), db::DataType::String)
        .setValue(vencimento.isNull() ? QVariant() : QVariant(vencimento.asDateTime().toString(Qt::ISODate)));
    db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(:NOTA, :CHAVE,"
                       " CAST(:VENCIMENTO AS timestamp))"),
        p);
    // The function writes to the table directly, so the query must be reopened to show the
    // generated rows and their totals.
    AbreCusto();
}

// Stops the caller when the stored cost rows do not add up to the title's value. It applies only
// while AtivaOuDesativa is set, to titles with a value other than 0 whose kind makes the
// allocation mandatory; an unknown kind counts as not mandatory.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    db::Query& t = titulo();
    const double valor = t.fieldByName(QStringLiteral("VALOR")).asFloat();
    if (!AtivaOuDesativa || valor == 0)
        return;
    const db::Result especie = le("SELECT /*PRG #4044*/ OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM KORVA_FIN.ESPECIE_TITULO"
                                  " WHERE SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL",
                                  {{"SEQUENCIAL", t.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).asFloat()}});
    if (numeroDe(especie, 0, 0) != 1)
        return;
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    // COALESCE turns "no rows" into 0, so a title of 150.00 that must be allocated and has no
    // costs is refused with 0.00 against 150.00.
    const double soma = numeroDe(le("SELECT /*PRG #4044*/ COALESCE(SUM(VALOR), 0) FROM KORVA_FIN.CUSTO_TITULO_PAGAR"
                                    " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE",
                                    {{"CHAVE", t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat()}}),
                                 0, 0);
    // As texts: exact to the cent, whatever the row values carry beyond it.
    const QString textoValor = db::formatFloat(mascara, valor), textoSoma = db::formatFloat(mascara, soma);
    // Three rows of 33.333 add up to 99.999, which reads 100.00 and matches a title of 100. Three
    // rows of 33.33 give 99.99 and are refused.
    if (textoValor == textoSoma)
        return;
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // Must happen before the Abort at the end, which leaves the method: the title returns to edit
    // state so that the user can correct it after the message.
    if (!editando())
        t.edit();
    ui::Dialogs::instance().error(QStringLiteral("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !")
                                      .arg(textoSoma, textoValor));
    ui::Abort();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click()
{
    Edit2->setFocus();
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(QStringLiteral("SELECT /*PRG #4044*/ ID_TABELA_RATEIO \"Tabela\","
                                                              " DESCRICAO \"Descrição\" FROM KORVA_GER.TABELA_RATEIO"),
                                               1, 2, 1, pgWordSearch, QString());
    if (v.isNull())
        return;
    Edit2->setText(v.toString());
    // Setting the text in code does not leave the field, so the exit handler is called to show the
    // chosen table's description.
    Edit2Exit();
}

// Shows the description of the typed allocation table. Empty or non-numeric text is not an error
// here; it only empties the label.
void TF_Titulo_Pagar_Detalhe::Edit2Exit()
{
    bool ok = false;
    const double codigo = Edit2->text().trimmed().toDouble(&ok);
    Label44->setText(ok ? BuscaValor(QStringLiteral("KORVA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("ID_TABELA_RATEIO"), {}, numero(codigo))
                              .toString()
                        : QString());
}

// Adds the cost rows of an allocation table to the title. The title is stored first, then the user
// confirms, a database function inserts the rows and the query is reopened to show them.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click()
{
    db::Query& t = titulo();
    const db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    // The function finds the title by its key, so a new title or a changed value must be in the
    // database beforehand. A title merely in edit state is saved too, as long as its DATA_BAIXA is
    // empty.
    if (t.state() == db::DatasetState::Insert || valor.value() != valor.oldValue() ||
        (t.state() == db::DatasetState::Edit && t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull())) {
        if (m_lista->utiliza_devolucao == 1)
            Gravar(t);
        else
            Grava();
        // Saving can take the title out of edit state; it is put back so the user can go on
        // editing. This holds even when no table code was given and the method ends just below.
        if (!editando())
            t.edit();
    }
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty())
        return;
    // The question shows the description from Label44, which Edit2Exit filled, while the code sent
    // to the database comes from the field itself.
    if (!ui::Dialogs::instance().question(
            QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label44->text())))
        return;
    bool ok = false;
    const double tabela = codigo.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' não é um número válido").arg(codigo).toStdString());
    db::Params p;
    p.add(QStringLiteral("TABELA"), db::DataType::Float).setValue(tabela);
    p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ KORVA_GER.PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(:TABELA, :CHAVE)"), p);
    AbreCusto();
}

} // namespace korva
