/*
 * Builds the entry screen for one line of the invoice's distribution and keeps its codes,
 * descriptions and account consistent while the user types. The fields write straight into the
 * current record of the distribution query owned by TF_Nota_Entrada_Custo, so there is no separate
 * copy to save. Leaving a code field, or picking a value through its search button, runs the same
 * exit handler, which looks the code up, refuses it or fills in what depends on it. FormShow must
 * run first: it reads which chart of accounts is in use, and that setting decides which lookups,
 * locks and fields apply afterwards.
 */
#include "inbound/detail/custo/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

// Points to the most recently built screen; the constructor sets it and the destructor resets it.
TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;

namespace {

// Prints a code without decimals or exponent so that it can be pasted into SQL text: 1234567 gives
// "1234567", where the default format would give "1.23457e+06".
QString numero(double v)
{
    return QString::number(v, 'f', 0);
}

// The accounts of the invoice's company or of a company it is a branch of.
const char* const kEscopo = "(%1.CODIGO_EMPRESA = %2 OR %1.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                            " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %2))";

// The staff record of the database user links the cost objects he may use.
const char* const kDoUsuario = " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = %1"
                               " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                               " AND FU.USERNAME = UPPER(USER)";

} // namespace

// Lays out the fields and wires their handlers. The data sources of custo are read here, so they
// must already exist when this screen is built, and custo and detalhe are kept as references that
// must outlive it.
TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                                                       TF_Nota_Entrada_Custo& custo)
    : TF_DetailGrid2(&detalhe), m_detalhe(detalhe), m_custo(custo)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    setWindowTitle(S("Detalhes Distribuição Financeira"));
    setWindowFlag(Qt::Window);
    Q_ContaContabil = new db::Query(this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil->setSql(nota_entrada::SqlContaContabil());

    ui::DataSource* linhas = custo.DS_DistribuicaoCusto;
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    GroupBox1 = new QWidget(corpo);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(GroupBox1);
    g->setContentsMargins(0, 0, 0, 0);
    // With leitura set, the field shows a description that the lookups fill in: it cannot be typed
    // in and takes no focus, so tabbing goes from one code to the next.
    const auto edit = [](QWidget* pai, const char* nome, const char* campo, ui::DataSource* ds, bool leitura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    const auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setFixedWidth(24);
        return b;
    };
    g->addWidget(new QLabel(QStringLiteral("Valor"), GroupBox1), 0, 0);
    DBEdit4 = edit(GroupBox1, "DBEdit4", "VALOR", linhas, false);
    g->addWidget(DBEdit4, 0, 1);
    Label2 = new QLabel(QStringLiteral("Empenho"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    g->addWidget(Label2, 1, 0);
    DBEdit2 = edit(GroupBox1, "DBEdit2", "CODIGO_EMPENHO", linhas, false);
    g->addWidget(DBEdit2, 1, 1);
    b_empenho = botao(GroupBox1, "b_empenho");
    g->addWidget(b_empenho, 1, 2);
    DBText2 = edit(GroupBox1, "DBText2", "DESCRICAO_EMPENHO", linhas, true);
    g->addWidget(DBText2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Objeto Custo"), GroupBox1), 2, 0);
    DBEdit1 = edit(GroupBox1, "DBEdit1", "CODIGO_OBJETO_CUSTO", linhas, false);
    g->addWidget(DBEdit1, 2, 1);
    b_ObjetoCusto = botao(GroupBox1, "b_ObjetoCusto");
    g->addWidget(b_ObjetoCusto, 2, 2);
    DBText1 = edit(GroupBox1, "DBText1", "DESCRICAO_OBJETO_CUSTO", linhas, true);
    g->addWidget(DBText1, 2, 3);
    // The account row has a panel of its own so that FormShow can hide its label, field, button
    // and description together when the commitment code is itself the account.
    Panel1 = new QWidget(GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->addWidget(new QLabel(S("Conta Contábil"), Panel1));
    DBEdit3 = edit(Panel1, "DBEdit3", "CONTA", linhas, false);
    p1->addWidget(DBEdit3);
    b_ContaContabil = botao(Panel1, "b_ContaContabil");
    p1->addWidget(b_ContaContabil);
    DBText3 = edit(Panel1, "DBText3", "DESCRICAO_CONTA_CONTABIL", linhas, true);
    p1->addWidget(DBText3, 1);
    g->addWidget(Panel1, 3, 0, 1, 4);
    g->setColumnStretch(3, 1);
    v->addWidget(GroupBox1);

    Panel2 = new QWidget(corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->addWidget(new QLabel(QStringLiteral("A Distribuir R$ "), Panel2));
    // The two totals come from DS_Total_Custo, not from the line, so they describe the whole
    // invoice and change only when that query is read again.
    DBText4 = edit(Panel2, "DBText4", "A_DISTRIBUIR", custo.DS_Total_Custo, true);
    QPalette vermelho = DBText4->palette();
    vermelho.setColor(QPalette::Text, Qt::red);
    DBText4->setPalette(vermelho);
    p2->addWidget(DBText4);
    p2->addWidget(new QLabel(S("Distribuído R$ "), Panel2));
    DBText5 = edit(Panel2, "DBText5", "VALOR_DISTRIBUIDO", custo.DS_Total_Custo, true);
    QPalette marinho = DBText5->palette();
    marinho.setColor(QPalette::Text, QColor(0, 0, 128));
    DBText5->setPalette(marinho);
    p2->addWidget(DBText5);
    p2->addStretch(1);
    v->addWidget(Panel2);
    mainLayout()->addWidget(corpo, 1);
    resize(640, 240);
    FirstTabField = DBEdit4;

    // Only the commitment has an enter handler, because it alone needs its earlier value
    // remembered to tell a real change from a mere pass through the field.
    DBEdit2->onEnter = [this](QObject* s) { DBEdit2Enter(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit3->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    ui::on(b_empenho, &QAbstractButton::clicked, this, [this] { b_empenhoClick(); });
    ui::on(b_ObjetoCusto, &QAbstractButton::clicked, this, [this] { b_ObjetoCustoClick(); });
    ui::on(b_ContaContabil, &QAbstractButton::clicked, this, [this] { b_ContaContabilClick(); });
    ui::ligaTeclaBusca(DBEdit2, b_empenho);
    ui::ligaTeclaBusca(DBEdit1, b_ObjetoCusto);
    ui::ligaTeclaBusca(DBEdit3, b_ContaContabil);
    F_Nota_Entrada_Detalhe_Custo_Novo = this;
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo()
{
    // If a second screen was built meanwhile, the global already points to that one and must not
    // be cleared by the death of this one.
    if (F_Nota_Entrada_Detalhe_Custo_Novo == this)
        F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
}

db::Query& TF_Nota_Entrada_Detalhe_Custo_Novo::Linha() const
{
    // Returns the query shared with the distribution grid, so writes through it change the record
    // the grid stands on.
    return *m_custo.Q_DistribuicaoCusto;
}

db::Query& TF_Nota_Entrada_Detalhe_Custo_Novo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// The company code as text, ready to be inserted in the SQL. With alias CC and company 5, kEscopo
// becomes "(CC.CODIGO_EMPRESA = 5 OR CC.CODIGO_EMPRESA IN (... F.CODIGO_EMPRESA_FILIAL = 5))".
QString TF_Nota_Entrada_Detalhe_Custo_Novo::empresaTexto() const
{
    return numero(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// A cancelled, closed or refused invoice's line is only shown.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::bloqueada() const
{
    // Only the first letter counts here, so a longer status beginning with C, F or R blocks the
    // line too.
    const QString s = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
    return s.startsWith(u'C') || s.startsWith(u'F') || s.startsWith(u'R');
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::alterando() const
{
    return Linha().state() == db::DatasetState::Edit;
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::mudouEmpenho() const
{
    // Tells whether dependent fields may be overwritten. A new line always allows it; a line being
    // edited only when the commitment differs: old 300 and new 300 keep the stored cost object,
    // new 310 replaces it. In any other state it is false, which also prevents writes to a record
    // not open for editing.
    return Linha().state() == db::DatasetState::Insert || (alterando() && new_conta != old_conta);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::travaObjeto(bool trava)
{
    // The field is made read-only, not disabled, because the exit handlers stop when DBEdit1 is
    // disabled; a disabled field would also stop the commitment from being checked.
    b_ObjetoCusto->setEnabled(!trava);
    DBEdit1->setReadOnly(trava);
}

// Serves both the search window and the check of a typed code, so a code is accepted by the same
// rules by which it is offered. The condition is appended to the WHERE clause and must start with
// " AND". The description has to stay the first column, since DBEdit2Exit reads it by position.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::sqlEmpenhos(const QString& condicao) const
{
    const QString empresa = empresaTexto();
    // In the unified chart a commitment is an account with the same number, hence the join on
    // CC.CONTA. Only accounts without children, in the company's scope and allowed by the
    // invoice's references, are listed.
    if (plano_contas_unificado == 1)
        return S("SELECT DISTINCT /*PRG #1754*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
                 " FROM KORVA_GER.EMPENHO E"
                 " JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                 " AND G.TIPO IN ('D', 'I')"
                 " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                 " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
               + S(kEscopo).arg(QStringLiteral("CC"), empresa) + m_custo.restricaoReferencias(QStringLiteral("CC"))
               + condicao;
    // In the separate chart the user must be linked to a cost object of the commitment in this
    // company. A commitment with three such cost objects would come back three times without
    // DISTINCT.
    return S("SELECT DISTINCT /*PRG #1754*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\""
             " FROM KORVA_GER.EMPENHO E"
             " JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
             " AND G.TIPO IN ('D', 'I')"
             " JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = ")
           + empresa + S(kDoUsuario).arg(QStringLiteral("EC.CODIGO_OBJETO_CUSTO"))
           + S(" WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1") + condicao;
}

// Lists the cost objects open to the user and valid for the line's commitment. In the unified
// chart it relies on Q_ContaContabil holding that commitment's account, so callers run
// verifica_conta_contabil first. O.ATIVO is returned as third column so that DBEdit1Exit can tell
// an inactive object from an unknown one.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::sqlObjetos(const QString& condicao) const
{
    QString restricao;
    const double empenho = Linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat();
    if (plano_contas_unificado == 1) {
        // The list is narrowed only when the account has several linked objects. With a count of 4
        // just those linked are offered; with 0 or 1 no account filter is added.
        if (Q_ContaContabil->active() && !Q_ContaContabil->isEmpty()
            && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1)
            restricao = S(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO"
                          " FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = %1)")
                            .arg(numero(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()));
    } else {
        restricao = S(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM KORVA_GER.EMPENHO_CONTA EC"
                      " WHERE EC.CODIGO_EMPENHO = %1 AND EC.CODIGO_EMPRESA = %2)")
                        .arg(numero(empenho), empresaTexto());
    }
    return S("SELECT DISTINCT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\", O.ATIVO"
             " FROM KORVA_GER.OBJETO_CUSTO O")
           + S(kDoUsuario).arg(QStringLiteral("O.CODIGO_OBJETO_CUSTO")) + S(" WHERE 1 = 1") + restricao + condicao;
}

// The condition comes last in the statement, so it may also carry an ORDER BY, as the search
// button does. An account whose ATIVA is null counts as active. DBEdit3Exit reads the description
// and the internal code by position, as third and fourth columns.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::sqlContas(const QString& condicao) const
{
    return S("SELECT /*PRG #1754*/ CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\","
             " CC.CODIGO_CONTA_CONTABIL FROM KORVA_FIS.CONTA_CONTABIL CC"
             " WHERE NVL(CC.ATIVA, 1) = 1"
             " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
           + S(kEscopo).arg(QStringLiteral("CC"), empresaTexto()) + condicao;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(QObject* Sender)
{
    db::Query& c = Linha();
    // Both start equal, so a line opened for editing counts as unchanged and its stored cost
    // object survives the check made further down.
    new_conta = old_conta = c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat();
    FirstTabField = DBEdit4;
    if (!bloqueada()) {
        HabilitaControles(Panel2, true);
        HabilitaControles(GroupBox1, true);
    }
    // The exit handlers do nothing while this flag is false, which keeps focus moves during the
    // first display from starting lookups. Focus is therefore set before the flag.
    if (!vchecaFormShow) {
        DBEdit4->setFocus();
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow(Sender);
    // Read again at every display, and before the check below, because the SQL builders and
    // handlers branch on this member.
    plano_contas_unificado = BuscaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    // The screen is reused from line to line, so a lock left by the previous one is lifted before
    // the current account decides again.
    travaObjeto(false);
    if (alterando() && unificado)
        verifica_conta_contabil(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    Label2->setText(unificado ? S("Conta Contábil") : S("Empenho"));
    Panel1->setVisible(!unificado);
    const bool fechada = Nota().fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F");
    if (fechada) {
        HabilitaControles(Panel2, false);
        HabilitaControles(GroupBox1, false);
    }
    // Set in both directions, so the buttons and menu actions come back when the next invoice
    // shown is not closed.
    B_Novo->setEnabled(!fechada);
    B_Grava->setEnabled(!fechada);
    Novo1->setEnabled(!fechada);
    Grava1->setEnabled(!fechada);
}

// Reads the account behind a commitment in the unified chart and settles the cost object: filled
// in and locked when just one fits, free when there is a choice, emptied and locked when the
// account takes none. Values are written only if mudouEmpenho() is true, whereas the lock is
// applied either way.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo_empenho)
{
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(numero(codigo_empenho));
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ContaContabil->open();
    // The query is opened before this return, so sqlObjetos can still use the account of a blocked
    // invoice while the line itself stays untouched.
    if (bloqueada())
        return;
    db::Query& c = Linha();
    const bool refaz = mudouEmpenho();
    // Commitment and account share one number in this chart: commitment 300 gives account 300.
    if (refaz)
        c.fieldByName(QStringLiteral("CONTA")).setAsFloat(codigo_empenho);
    const double centro = Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat();
    const double objetos = Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat();
    // Cost centre 1 with one object leaves nothing to choose. When an unchanged line is reopened,
    // the object is locked but the stored one is not replaced.
    if (centro == 1 && objetos == 1) {
        if (refaz) {
            c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
                .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
                .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value());
        }
        travaObjeto(true);
        return;
    }
    // Reached, for example, with cost centre 1 and 4 objects: the user picks one and the value
    // already on the line is kept.
    if (centro != 0) {
        travaObjeto(false);
        return;
    }
    // The account takes no cost object, so one left from the former commitment would no longer
    // belong on the line.
    if (refaz) {
        c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
    }
    travaObjeto(true);
}

// Remembers the commitment before typing starts; DBEdit2Exit then sets new_conta, and
// mudouEmpenho() compares the two.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(QObject*)
{
    old_conta = Linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick()
{
    // Focus goes to the field first so that DBEdit2Enter has recorded the old commitment before
    // the chosen one is written.
    DBEdit2->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(sqlEmpenhos(QString()), 2, 1, 1, pgWordSearch);
    if (v.isNull())
        return;
    Linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
    // Writing the field from code does not leave it, so the exit handler is called directly to
    // check the choice and fill the dependent fields.
    DBEdit2Exit(b_empenho);
}

// The line's account: the commitment's own, else its link for the cost
// object, else the account numbered as the commitment; with references, only
// among those their rule allows.
void TF_Nota_Entrada_Detalhe_Custo_Novo::consultaConta()
{
    db::Query& c = Linha();
    const QString empresa = empresaTexto();
    QString restricao;
    // The restriction applies only if the related-documents tab is visible and at least one
    // document is stored. With the tab hidden, the && skips the database query.
    const bool referencias = m_detalhe.PageControl1->isTabVisible(m_detalhe.PageControl1->indexOf(m_detalhe.tsDocumentosRelacionados))
                             && db::Session::defaultSession()
                                        ->exec(S("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA LIMIT 1"),
                                               [&] {
                                                   db::Params p;
                                                   p.add(QStringLiteral("NOTA"), db::DataType::Float)
                                                       .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
                                                   return p;
                                               }())
                                        .rows()
                                    > 0;
    if (referencias)
        restricao = m_custo.restricaoReferencias(QStringLiteral("CC"));
    // ORDEM ranks the three sources and LIMIT 1 keeps the best: if commitment 300 has its own
    // account and an account numbered 300 also exists, rank 1 wins. Rank 2 requires the commitment
    // to have no account of its own, so when the references exclude that account only rank 3 can
    // still answer.
    const QString sql =
        S("SELECT /*PRG #1754*/ CONTA, CODIGO_CONTA_CONTABIL, DESCRICAO FROM ("
          " SELECT 1 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM KORVA_GER.EMPENHO E"
          " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL"
          " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO%1"
          " UNION ALL"
          " SELECT 2, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM KORVA_GER.EMPENHO E"
          " JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA"
          " AND EC.CODIGO_OBJETO_CUSTO = NVL(CAST(:CODIGO_OBJETO_CUSTO AS numeric), 0)"
          " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL"
          " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.CODIGO_CONTA_CONTABIL IS NULL%1"
          " UNION"
          " SELECT 3, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL CC"
          " WHERE CC.CONTA = :CODIGO_EMPENHO AND %2%1) T ORDER BY ORDEM LIMIT 1")
            .arg(restricao, S(kEscopo).arg(QStringLiteral("CC"), empresa));
    db::Params p;
    p.add(QStringLiteral("CODIGO_EMPENHO"), db::DataType::Float).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    p.add(QStringLiteral("CODIGO_EMPRESA"), db::DataType::Float).setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // An empty cost object is passed as null, which the SQL turns into 0 and so looks for a link
    // stored under object 0. The cast gives the null a type.
    const db::Field& objeto = c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    p.add(QStringLiteral("CODIGO_OBJETO_CUSTO"), db::DataType::Float)
        .setValue(objeto.isNull() ? QVariant() : QVariant(objeto.asFloat()));
    const db::Result r = db::Session::defaultSession()->exec(sql, p);
    // Without a match the line keeps the account it had, and the user can type one.
    if (r.rows() == 0)
        return;
    c.fieldByName(QStringLiteral("CONTA")).setValue(r.text(0, 0).toDouble());
    // Passes the account found through the same check as a typed one, which also fills its
    // internal code and description. An inactive account is therefore refused here too.
    DBEdit3Exit(DBEdit3);
}

// Validates the commitment and brings the rest of the line into step with it. The account is
// settled before the commitment itself is looked up, so a refused code may already have changed
// the dependent fields.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(QObject*)
{
    if (!vchecaFormShow)
        return;
    // A record that is merely being browsed cannot be written to, so leaving the field then has no
    // effect.
    db::Query& c = Linha();
    if (c.state() != db::DatasetState::Edit && c.state() != db::DatasetState::Insert)
        return;
    const db::Field& empenho = c.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // Must be set before verifica_conta_contabil, which compares it with old_conta to decide
    // whether to overwrite. An empty commitment counts as 0.
    new_conta = empenho.isNull() ? 0 : empenho.asFloat();
    if (empenho.isNull() || !DBEdit1->isEnabled())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(new_conta);
    else
        consultaConta();
    // Runs the search statement narrowed to the typed code, so an existing code that the search
    // would not offer is refused as well.
    db::Params p;
    p.add(QStringLiteral("CODIGO"), db::DataType::Float).setValue(new_conta);
    const db::Result r = db::Session::defaultSession()->exec(sqlEmpenhos(QStringLiteral(" AND E.CODIGO_EMPENHO = :CODIGO")), p);
    if (r.rows() == 0) {
        ui::Dialogs::instance().warning(
            unificado ? S("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                          "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                      : S("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                          "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
        // Focus returns to the field before the abort, which must not come back: the statement
        // after this block reads row 0 of a result that is empty here.
        DBEdit2->setFocus();
        ui::Abort();
    }
    c.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).setAsString(r.text(0, 0));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick()
{
    DBEdit1->setFocus();
    // Reloads the account for the commitment now on the line, because sqlObjetos filters by
    // whatever Q_ContaContabil holds.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(Linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The search offers active objects only; the check of a typed code omits this condition so
    // that it can give inactivity its own message.
    const QVariant v = F_PesquisaGlobal2->Open(sqlObjetos(QStringLiteral(" AND O.ATIVO = 1")), 2, 1, 1, pgWordSearch);
    if (v.isNull())
        return;
    Linha().fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
    DBEdit1Exit(b_ObjetoCusto);
}

// Validates the cost object, fills its description and, in the separate chart, looks for the
// account again.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(QObject*)
{
    db::Query& c = Linha();
    if (!vchecaFormShow || !DBEdit1->isEnabled()
        || (c.state() != db::DatasetState::Edit && c.state() != db::DatasetState::Insert))
        return;
    if (c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    // Read again after the account check, which on a new line may have replaced the typed object
    // with the only valid one or cleared it. Once cleared, there is nothing left to validate.
    const db::Field& objeto = c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (objeto.isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("CODIGO"), db::DataType::Float).setValue(objeto.asFloat());
    const db::Result r =
        db::Session::defaultSession()->exec(sqlObjetos(QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO")), p);
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (r.rows() == 0) {
        dlg.warning(S("Objeto Custo não cadastrado ou não permitido para o usuário!"));
        DBEdit1->setFocus();
        ui::Abort();
    }
    if (r.text(0, 2).toDouble() == 0) {
        dlg.warning(S("Objeto de Custo não esta Ativo!!"));
        DBEdit1->setFocus();
        ui::Abort();
    }
    c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setAsString(r.text(0, 0));
    // In the separate chart the account may depend on the pair of commitment and cost object, so a
    // new object can lead to another account. In the unified chart the commitment alone determines
    // it.
    if (!unificado)
        consultaConta();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick()
{
    DBEdit3->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The restriction must precede the ORDER BY, since both are appended as one string to the end
    // of the WHERE clause.
    const QVariant v = F_PesquisaGlobal2->Open(
        sqlContas(m_custo.restricaoReferencias(QStringLiteral("CC")) + S(" ORDER BY CC.CLASSIFICACAO")), 1, 3, 1,
        pgWordSearch);
    if (v.isNull())
        return;
    Linha().fieldByName(QStringLiteral("CONTA")).setValue(v);
    DBEdit3Exit(b_ContaContabil);
}

// Checks the account and stores its internal code and description beside the number. It runs for
// typed, searched and automatically found accounts alike, so these three fields are kept together.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(QObject*)
{
    db::Query& c = Linha();
    if (!vchecaFormShow || (c.state() != db::DatasetState::Edit && c.state() != db::DatasetState::Insert))
        return;
    const db::Field& conta = c.fieldByName(QStringLiteral("CONTA"));
    // An emptied account is accepted without a lookup, and the internal code and description are
    // left as they were.
    if (conta.isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("CONTA"), db::DataType::Float).setValue(conta.asFloat());
    const db::Result r = db::Session::defaultSession()->exec(sqlContas(QStringLiteral(" AND CC.CONTA = :CONTA")), p);
    if (r.rows() == 0) {
        ui::Dialogs::instance().warning(S("Conta contábil não cadastrada ou inativa!"));
        DBEdit3->setFocus();
        ui::Abort();
    }
    c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(r.text(0, 3).toDouble());
    c.fieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).setAsString(r.text(0, 2));
}

} // namespace korva
