// The release sheet by product and its standard products.
#include "sales/pricing/U_LiberacaoPrecoProduto.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "sales/pricing/LiberacaoPreco.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

namespace korva {

// Plain pointers that own nothing. Each form's destructor resets its pointer if it still refers to
// that form, so code that reads one must be ready for null.
TF_LiberacaoPrecoProduto* F_LiberacaoPrecoProduto = nullptr;
TF_LiberacaoPrecoProdutoPadrao* F_LiberacaoPrecoProdutoPadrao = nullptr;

namespace {

// These two are passed to the search window as its operator: the header searches use kContendo,
// the product searches kIniciado.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;
// Shared by NumEdit4Exit, which tests the condition when it is typed, and Q_ProdutosBeforePost,
// which tests it again when a row is posted.
const char kCondicaoInvalida[] = "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";
// DTVProdutoFocusedItemChanged shows this in Panel1 while the grid cursor is in the VENDA_LIBERADA
// column.
const char kExplicacao[] = "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de "
                           "estar bloqueada na tabela de preço";

// The search dialog takes a whole text: only the sheet's numbers go into it.
QString n(double v) { return db::floatToStr(v); }

// A release of the key whose window holds both dates; the parameters are the
// sheet's (EMPRESA, REPRESENTANTE, CLIENTE, TABELA, CONDICAO, INICIO, FIM).
const char kDaChave[] = R"sql(L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA
   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO
   AND L.DATA_VENCIMENTO <= :INICIO AND :INICIO <= NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
   AND L.DATA_VENCIMENTO <= :FIM AND :FIM <= NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))sql";

// Fills the parameters that the lock, update, insert and delete have in common, so they all
// address a release by the same key. PRODUTO is not part of kDaChave: the statements that need it
// add their own test on SEQUENCIAL_PRODUTO. A condition of 0 means none, which kDaChave matches to
// a null column through NVL.
void chave(db::Params& p, const TF_LiberacaoPrecoProduto::Liberacao& l)
{
    p.add(QStringLiteral("EMPRESA")).setAsFloat(l.empresa);
    p.add(QStringLiteral("REPRESENTANTE")).setAsFloat(l.representante);
    p.add(QStringLiteral("CLIENTE")).setAsFloat(l.cliente);
    p.add(QStringLiteral("TABELA")).setAsFloat(l.tabela);
    p.add(QStringLiteral("CONDICAO")).setAsFloat(l.condicao);
    p.add(QStringLiteral("PRODUTO")).setAsFloat(l.produto);
    // Both dates go in as midnight, so a release stored with midnight dates for days 1 to 10
    // matches a sheet for days 1 to 10, both ends included. A sheet for days 8 to 12 does not
    // match it, since day 12 lies outside. A release with a null end date counts as a single day.
    p.add(QStringLiteral("INICIO")).setValue(QDateTime(l.inicio, QTime(0, 0)));
    p.add(QStringLiteral("FIM")).setValue(QDateTime(l.fim, QTime(0, 0)));
}

} // namespace

// Feeds the product search of both forms. The callers take result column 1 as the product code, so
// the code must stay the first column. Leaving out the standard products keeps a second copy of
// one from being picked for the standard list, and SqlProdutos already puts those on the sheet
// without being asked.
QString SqlProdutosNaoPadrao()
{
    return QStringLiteral("SELECT /*PRG #6575*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" "
                          "FROM KORVA_VEN.PRODUTO P WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.LIBERACAO_PRECO_PRODUTO LP "
                          "WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)");
}

// Builds the sheet from three sets joined by UNION ALL: standard products with a matching release,
// standard products without one, and released products outside the standard list. The EXISTS tests
// keep the sets apart, so a product does not turn up in two of them. The first set names the
// columns, and the second supplies its values by position, so a column added to one must be added
// at the same place in the other.
QString TF_LiberacaoPrecoProduto::SqlProdutos()
{
    const QString chaveL = QString::fromUtf8(kDaChave);
    // Template for the first and third sets: %1 is the key test, %2 the PADRAO value and %3 either
    // nothing or NOT. Several releases of one product that match the key and share VENDA_LIBERADA
    // fold into one row: released prices of 9.50 and 9.80 show as 9.50 because of MIN, while
    // commission and weight take MAX. Releases that differ in VENDA_LIBERADA stay as separate
    // rows.
    const QString grupo = QStringLiteral(R"sql(SELECT L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
       NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA,
       MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO, MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO,
       MAX(L.COMISSAO) COMISSAO, MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, %2 PADRAO
  FROM KORVA_VEN.LIBERACAO_PRECO L
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE %1
   AND %3 EXISTS (SELECT 1 FROM KORVA_VEN.LIBERACAO_PRECO_PRODUTO LP WHERE LP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)
 GROUP BY L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0),
          NVL(L.VENDA_LIBERADA, 0))sql");
    // The three-argument form of arg replaces the markers in one pass, so text put in for one is
    // not searched for another. The middle set has no release to read: its table price comes from
    // the minimum price function and its released price is 0, the value that Q_Atualiza takes as
    // nothing to store. The final sort uses the numeric part first, so a code 9 comes before 10,
    // and the code text breaks ties.
    return QStringLiteral("SELECT /*PRG #6575*/ * FROM (") + grupo.arg(chaveL, QStringLiteral("1"), QString())
           + QStringLiteral(R"sql(
UNION ALL
SELECT LP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, 0, 0,
       KORVA_VEN.PKG_TABELA_PRECO__PRECO_MINIMO(CAST(:TABELA AS numeric), LP.SEQUENCIAL_PRODUTO, CAST(:EMPRESA AS numeric),
         CAST(:CLIENTE AS numeric), CAST(:CONDICAO AS numeric), CAST(:INICIO AS timestamp), P.SEQUENCIAL_LINHA,
         C.SEQUENCIAL_REGIAO_VENDA, CAST(:REPRESENTANTE AS numeric)),
       0, 0, 0, 0, 1
  FROM KORVA_VEN.LIBERACAO_PRECO_PRODUTO LP
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.LIBERACAO_PRECO L WHERE L.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO AND )sql")
           + chaveL + QStringLiteral(")\nUNION ALL\n") + grupo.arg(chaveL, QStringLiteral("0"), QStringLiteral("NOT"))
           + QStringLiteral(") X ORDER BY TO_NUMBER(SUBSTR(KORVA.SO_NUMERO(X.CODIGO_PRODUTO), 1, 50)), X.CODIGO_PRODUTO");
}

// Takes a PostgreSQL advisory lock on a hash of company, customer, representative, table,
// condition and product. The lock lasts until the transaction ends, so this has to be called
// inside one, as Q_Atualiza does. The dates are not in the hash: two posts of the same key with
// different windows also wait for each other. The literal prefix keeps these hashes apart from
// those of other uses of advisory locks.
void TF_LiberacaoPrecoProduto::TravaChave(db::Session& s, const Liberacao& l)
{
    db::Params k;
    chave(k, l);
    s.exec(QStringLiteral("SELECT /*PRG #6575*/ pg_advisory_xact_lock(hashtextextended(concat_ws(':', "
                          "'liberacao_preco', CAST(:EMPRESA AS numeric), CAST(:CLIENTE AS numeric), "
                          "CAST(:REPRESENTANTE AS numeric), CAST(:TABELA AS numeric), CAST(:CONDICAO AS numeric), "
                          "CAST(:PRODUTO AS numeric)), 0))"),
           k);
}

// Stores one release as an update or, when no row matches the key and window, an insert, all in
// one transaction. The lock comes first because two sessions could otherwise both find nothing to
// update and both insert.
void TF_LiberacaoPrecoProduto::Q_Atualiza(const Liberacao& l)
{
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] {
        // Two sheets posting one key at once: the second waits, then updates.
        TravaChave(s, l);
        db::Params p;
        chave(p, l);
        p.add(QStringLiteral("PRECO_ANTERIOR")).setAsFloat(l.precoAnterior);
        p.add(QStringLiteral("PRECO_LIBERADO")).setAsFloat(l.precoLiberado);
        // A release for the whole network carries no minimum quantity, so null is stored whatever
        // the row holds.
        p.add(QStringLiteral("QUANTIDADE")).setValue(l.rede ? QVariant() : l.quantidade);
        p.add(QStringLiteral("COMISSAO")).setAsFloat(l.comissao);
        p.add(QStringLiteral("ALTERA_COMISSAO")).setAsFloat(l.alteraComissao);
        p.add(QStringLiteral("REDE")).setAsFloat(l.rede ? 1 : 0);
        p.add(QStringLiteral("VENDA_LIBERADA")).setAsFloat(l.vendaLiberada);
        // A released price of 0 means the row has no release, so neither statement runs. This is
        // how a standard product that was merely listed can be posted without creating a record.
        if (l.precoLiberado == 0)
            return;
        // The window is both searched for and rewritten: a stored release for days 1 to 10, posted
        // from a sheet for days 3 to 5, is found because it holds both dates and then becomes days
        // 3 to 5. If several releases match, all of them receive the same values.
        const db::Result r = s.exec(QStringLiteral(R"sql(UPDATE /*PRG #6575*/ KORVA_VEN.LIBERACAO_PRECO L SET
   PRECO_ANTERIOR = :PRECO_ANTERIOR, PRECO_LIBERADO = :PRECO_LIBERADO,
   PESO_MINIMO_LIBERACAO = CAST(:QUANTIDADE AS numeric), DATA_VENCIMENTO = :INICIO, DATA_VENCIMENTO_FINAL = :FIM,
   COMISSAO = :COMISSAO, ALTERA_COMISSAO = :ALTERA_COMISSAO, REDE = :REDE, VENDA_LIBERADA = :VENDA_LIBERADA
 WHERE L.SEQUENCIAL_PRODUTO = :PRODUTO AND )sql") + QString::fromUtf8(kDaChave),
                                    p);
        // A matched row ends the work here, and the identifier drawn for l.id goes unused.
        if (r.affected() > 0)
            return;
        p.add(QStringLiteral("ID")).setAsFloat(l.id);
        // NULLIF turns condition 0 back into null, the counterpart of the NVL in kDaChave. Without
        // that pair a release without a condition would be stored in one form and looked up in
        // another.
        s.exec(QStringLiteral(R"sql(INSERT INTO /*PRG #6575*/ KORVA_VEN.LIBERACAO_PRECO
  (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,
   SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO,
   DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, REDE, VENDA_LIBERADA)
VALUES (:ID, :CLIENTE, :EMPRESA, :REPRESENTANTE, :TABELA, NULLIF(CAST(:CONDICAO AS numeric), 0), :PRODUTO,
   :PRECO_ANTERIOR, :PRECO_LIBERADO, CAST(:QUANTIDADE AS numeric), :INICIO, :FIM, :COMISSAO, :ALTERA_COMISSAO, :REDE,
   :VENDA_LIBERADA))sql"),
               p);
    });
}

// Sets up the queries, header, grid and handlers but opens no dataset; FormShow does that once the
// company and dates are known. The header fields work as a chain: leaving the customer field fills
// the representative and the price table, the table fills the condition, and a valid condition
// reloads the grid.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_LiberacaoPrecoProduto"));
    setWindowTitle(S("Planilha de Liberação"));
    for (db::Query* q : {&QEmpresa, &Q_Produtos, &Q_Parametros, &Q_PermissaoUsuario, &Q_Entidade})
        q->setParent(this);
    QEmpresa.setObjectName(QStringLiteral("QEmpresa"));
    Q_Produtos.setObjectName(QStringLiteral("Q_Produtos"));
    // The extra row with code 0 stands for all companies. Choosing it, like choosing any company
    // but the current one, makes the sheet read-only through editaEmpresa.
    QEmpresa.setSql(QStringLiteral(
        "SELECT /*PRG #6575*/ * FROM (SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || "
        "E.RAZAO_SOCIAL RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA E WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 "
        "UNION ALL SELECT 0, '<Todas>') X ORDER BY 2"));
    DSQEmpresa.setDataset(&QEmpresa);
    Q_Parametros.setSql(QStringLiteral("SELECT /*PRG #6575*/ LIBERAR_PRECO_ACORDO_QTDE_NEG FROM KORVA_VEN.PARAMETROS "
                                       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_PermissaoUsuario.setSql(SqlPermissaoForaFaixa());
    Q_Entidade.setSql(QStringLiteral("SELECT /*PRG #6575*/ ID_ENTIDADE, FANTASIA FROM KORVA_VEN.V_ENTIDADE "
                                     "WHERE CODIGO_ENTIDADE = CAST(:CODIGO AS numeric)"));
    Q_Produtos.setSql(SqlProdutos());
    // Posted rows stay in the dataset's cache. The real write to the database is made by
    // Q_Atualiza, called from Q_ProdutosBeforePost, so the cached changes are dropped at the next
    // reload rather than applied.
    Q_Produtos.setCachedUpdates(true);
    DSQ_Produtos.setDataset(&Q_Produtos);

    b_execute = Band.addButton(QStringLiteral("b_execute"), S("Execute"), S("Execute (F9)"));
    // F9 and the band button are two ways to the same handler; the action is added to the form so
    // that its shortcut works without a menu.
    Execute1 = new QAction(S("Execute"), this);
    Execute1->setShortcut(QKeySequence(Qt::Key_F9));
    addAction(Execute1);

    auto* cabecalho = new QFrame(this);
    auto* g = new QGridLayout(cabecalho);
    g->addWidget(new QLabel(S("Empresa"), cabecalho), 0, 0);
    dblEmpresa = new ui::DBLookupComboBox(cabecalho);
    dblEmpresa->setObjectName(QStringLiteral("dblEmpresa"));
    dblEmpresa->setListSource(&DSQEmpresa);
    dblEmpresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    dblEmpresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    dblEmpresa->setMinimumWidth(360);
    g->addWidget(dblEmpresa, 0, 1, 1, 3);
    const auto busca = [cabecalho](const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), cabecalho);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    const auto rotulo = [cabecalho](const char* nome) {
        auto* l = new QLabel(cabecalho);
        l->setObjectName(QLatin1String(nome));
        l->setMinimumWidth(300);
        return l;
    };
    const auto numerico = [cabecalho](const char* nome) {
        auto* e = new TNumEdit(cabecalho);
        e->setObjectName(QLatin1String(nome));
        e->SetDecimals(0);
        e->SetShowSeparator(false);
        e->setFixedWidth(90);
        return e;
    };
    const auto texto = [cabecalho](const char* nome) {
        auto* e = new ui::Edit(cabecalho);
        e->setObjectName(QLatin1String(nome));
        e->setFixedWidth(90);
        return e;
    };
    const auto linha = [&](int r, const char* titulo, QWidget* e, ui::SpeedButton* b, QLabel* l) {
        g->addWidget(new QLabel(QString::fromUtf8(titulo), cabecalho), r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(b, r, 2);
        g->addWidget(l, r, 3);
    };
    NumEdit1 = numerico("NumEdit1");
    SpeedButton2 = busca("SpeedButton2", "Pesquisa Representantes");
    Label2 = rotulo("Label2");
    linha(1, "Representante", NumEdit1, SpeedButton2, Label2);
    NumEdit2 = numerico("NumEdit2");
    SpeedButton8 = busca("SpeedButton8", "Pesquisa Clientes");
    Label5 = rotulo("Label5");
    linha(2, "Cliente", NumEdit2, SpeedButton8, Label5);
    // The table number and the condition code are plain text fields, unlike the two above.
    // NumEdit3Exit therefore has to check for itself that the text is a number before it reaches
    // the query.
    NumEdit3 = texto("NumEdit3");
    SpeedButton3 = busca("SpeedButton3", "Pesquisa Tabela de Preços");
    Label6 = rotulo("Label6");
    linha(3, "Tabela de Preço", NumEdit3, SpeedButton3, Label6);
    NumEdit4 = texto("NumEdit4");
    SpeedButton4 = busca("SpeedButton4", "Pesquisa Condições de Pagamento");
    Label9 = rotulo("Label9");
    linha(4, "Condição", NumEdit4, SpeedButton4, Label9);
    auto* datas = new QHBoxLayout;
    AdrockDateTimeEdit1 = new QDateEdit(cabecalho);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = new QDateEdit(cabecalho);
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    for (QDateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        datas->addWidget(d);
    }
    CheckBox1 = new QCheckBox(S("Rede"), cabecalho);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    datas->addWidget(CheckBox1);
    datas->addStretch(1);
    g->addWidget(new QLabel(S("Data"), cabecalho), 5, 0);
    g->addLayout(datas, 5, 1, 1, 3);
    g->setColumnStretch(4, 1);

    GroupBox1 = new QGroupBox(S(" Produtos "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* vp = new QVBoxLayout(GroupBox1);
    auto* botoes = new QHBoxLayout;
    B_Adiciona = new ui::SpeedButton(S("&Incluir"), GroupBox1);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Exclui = new ui::SpeedButton(S("&Excluir"), GroupBox1);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    b_produtos = new ui::SpeedButton(S("&Produtos Padrão"), GroupBox1);
    b_produtos->setObjectName(QStringLiteral("b_produtos"));
    b_produtos->setToolTip(S("Produtos Padrão"));
    for (ui::SpeedButton* b : {B_Adiciona, B_Exclui, b_produtos})
        botoes->addWidget(b);
    botoes->addStretch(1);
    vp->addLayout(botoes);
    DTVProduto = new ui::DBGrid(GroupBox1);
    DTVProduto->setObjectName(QStringLiteral("DTVProduto"));
    DTVProduto->setDataSource(&DSQ_Produtos);
    const auto coluna = [](const char* campo, const char* titulo, int largura, bool leitura, bool marca = false) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        c.readOnly = leitura;
        c.checkBox = marca;
        return c;
    };
    // Column order matters to other methods: CheckBox1Click and Q_ProdutosAfterOpen reach
    // PESO_MINIMO_LIBERACAO as columns[2], and new rows put the cursor in column 0, the product
    // code. COMISSAO is last because leaving it by Tab or Enter starts the next new row in
    // FormKeyUp.
    DTVProduto->setColumns({coluna("CODIGO_PRODUTO", "Código", 80, false),
                            coluna("DESCRICAO", "Descrição", 300, true),
                            coluna("PESO_MINIMO_LIBERACAO", "Peso Mínimo", 100, false),
                            coluna("PRECO_ANTERIOR", "Preço Tabela", 100, true),
                            coluna("PRECO_LIBERADO", "Preço Liberado", 100, false),
                            coluna("VENDA_LIBERADA", "Forçar Venda Liberada", 140, false, true),
                            coluna("ALTERA_COMISSAO", "", 30, false, true), coluna("COMISSAO", "Comissão", 90, false)});
    PopupMenu1 = new QMenu(DTVProduto);
    QAction* incluir = PopupMenu1->addAction(S("&Incluir"));
    incluir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QAction* excluir = PopupMenu1->addAction(S("&Excluir"));
    excluir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    QAction* padrao = PopupMenu1->addAction(S("&Produtos Padrão"));
    DTVProduto->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::on(DTVProduto, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu1->popup(DTVProduto->viewport()->mapToGlobal(p)); });
    vp->addWidget(DTVProduto, 1);
    Panel1 = new QLabel(GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    vp->addWidget(Panel1);

    mainLayout()->addWidget(cabecalho);
    mainLayout()->addWidget(GroupBox1, 1);
    resize(1100, 640);

    // The search buttons and NumEdit2Exit call these exit handlers directly after they fill a
    // field, so a handler must depend on the field's content and not on the focus having moved.
    NumEdit1->onExit = [this](QObject*) { NumEdit1Exit(); };
    NumEdit2->onExit = [this](QObject*) { NumEdit2Exit(); };
    NumEdit3->onExit = [this](QObject*) { NumEdit3Exit(); };
    NumEdit4->onExit = [this](QObject*) { NumEdit4Exit(); };
    // Links the search key of each field to its button, so keyboard and mouse open the same
    // search.
    ui::ligaTeclaBusca(NumEdit1, SpeedButton2);
    ui::ligaTeclaBusca(NumEdit2, SpeedButton8);
    ui::ligaTeclaBusca(NumEdit3, SpeedButton3);
    ui::ligaTeclaBusca(NumEdit4, SpeedButton4);
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::on(SpeedButton8, &QAbstractButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::on(SpeedButton4, &QAbstractButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::on(b_execute, &QAbstractButton::clicked, this, [this] { b_executeClick(); });
    ui::on(Execute1, &QAction::triggered, this, [this] { b_executeClick(); });
    ui::on(AdrockDateTimeEdit2, &QDateEdit::editingFinished, this, [this] { AdrockDateTimeEdit2Exit(); });
    ui::on(dblEmpresa, &QComboBox::activated, this, [this] { dblEmpresaClick(); });
    ui::on(CheckBox1, &QAbstractButton::clicked, this, [this] { CheckBox1Click(); });
    ui::on(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
    ui::on(b_produtos, &QAbstractButton::clicked, this, [this] { b_produtosClick(); });
    // The menu actions are not disabled together with the buttons, so these lambdas test the
    // button first. Without the test, a shortcut could add or delete on a sheet that is read-only.
    ui::on(incluir, &QAction::triggered, this, [this] { if (B_Adiciona->isEnabled()) B_AdicionaClick(); });
    ui::on(excluir, &QAction::triggered, this, [this] { if (B_Exclui->isEnabled()) B_ExcluiClick(); });
    ui::on(padrao, &QAction::triggered, this, [this] { b_produtosClick(); });
    // A double click anywhere in the grid arrives here; the handler itself ignores columns other
    // than the product code.
    ui::on(DTVProduto, &QAbstractItemView::doubleClicked, this, [this] { DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(); });
    ui::on(DTVProduto->selectionModel(), &QItemSelectionModel::currentChanged, this,
           [this] { DTVProdutoFocusedItemChanged(); });
    // F3 in the grid: the product search, in the "Código" column only.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), DTVProduto, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    ui::on(f3, &QShortcut::activated, this, [this] { DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(); });

    // Lets eventFilter see the grid's key releases, which FormKeyUp needs for moving on to a new
    // row.
    DTVProduto->installEventFilter(this);
    // These hooks tie the dataset to the form: the header values go in before each open, the
    // columns are set up after it, and a row is checked and written before it is posted. They
    // capture this, which is why the destructor clears them.
    Q_Produtos.beforeOpen = [this](db::Dataset& d) { Q_ProdutosBeforeOpen(d); };
    Q_Produtos.afterOpen = [this](db::Dataset& d) { Q_ProdutosAfterOpen(d); };
    Q_Produtos.afterScroll = [this](db::Dataset& d) { Q_ProdutosAfterScroll(d); };
    Q_Produtos.afterInsert = [this](db::Dataset& d) { Q_ProdutosAfterInsert(d); };
    Q_Produtos.beforePost = [this](db::Dataset& d) { Q_ProdutosBeforePost(d); };
}

// The hooks call methods that use widgets and other members. Clearing them first means that
// nothing the dataset does while it is closed or destroyed can call into a form that is already
// partly gone.
TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto()
{
    Q_Produtos.beforeOpen = nullptr;
    Q_Produtos.afterOpen = nullptr;
    Q_Produtos.afterScroll = nullptr;
    Q_Produtos.afterInsert = nullptr;
    Q_Produtos.beforePost = nullptr;
    if (F_LiberacaoPrecoProduto == this)
        F_LiberacaoPrecoProduto = nullptr;
}

// Reads the current row of QEmpresa and not the combo box itself. A closed or empty list gives 0,
// the same code as the row for all companies.
double TF_LiberacaoPrecoProduto::empresaCombo()
{
    return QEmpresa.active() && !QEmpresa.isEmpty() ? QEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

// True when the chosen company has LIBERAR_PRECO_ACORDO_QTDE_NEG equal to 1. A company without a
// parameter row counts as not having it. Q_ProdutosBeforeOpen refreshes Q_Parametros, so the
// answer belongs to the company of the last load.
bool TF_LiberacaoPrecoProduto::parametroQuantidade()
{
    return Q_Parametros.active() && !Q_Parametros.isEmpty()
           && Q_Parametros.fieldByName(QStringLiteral("LIBERAR_PRECO_ACORDO_QTDE_NEG")).asInteger() == 1;
}

// Rows are written with v_codigo_empresa, not with the company in the combo. Editing while another
// company is displayed would store the release under the wrong one, so the two must agree.
bool TF_LiberacaoPrecoProduto::editaEmpresa() { return empresaCombo() == v_codigo_empresa; }

// Order matters: opening Q_Produtos runs Q_ProdutosBeforeOpen, which reads the dates and the
// current company row. Both must be in place before that open, and the locate is what makes the
// company row the user's own.
void TF_LiberacaoPrecoProduto::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    v_codigo_empresa = EmpresaAtual().toDouble();
    const QDate hoje = DataServidor().date();
    AdrockDateTimeEdit1->setDate(hoje);
    AdrockDateTimeEdit2->setDate(hoje);
    QEmpresa.close();
    QEmpresa.open();
    QEmpresa.locate(QStringLiteral("CODIGO_EMPRESA"), v_codigo_empresa);
    dblEmpresa->setKeyValue(v_codigo_empresa);
    Q_Produtos.close();
    Q_Produtos.open();
    if (dblEmpresa->isEnabled())
        ui::setActiveControl(this, dblEmpresa);
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaCombo());
    Q_Parametros.open();
    Panel1->clear();
}

// Posts the pending row, if there is one, and so runs the checks and the write in
// Q_ProdutosBeforePost. When a check aborts, the caller's remaining steps are not reached: a
// reload or a close does not go on over a rejected row.
void TF_LiberacaoPrecoProduto::postaLinha()
{
    if (Q_Produtos.state() == db::DatasetState::Edit || Q_Produtos.state() == db::DatasetState::Insert)
        Q_Produtos.post();
}

void TF_LiberacaoPrecoProduto::B_SairClick(QObject* Sender)
{
    postaLinha();
    TF_Single_Form5::B_SairClick(Sender);
}

// Focuses the field and runs a search for it. The search window is created on first use and then
// shared through F_PesquisaGlobal5. A null result means nothing was chosen, and the callers then
// leave the field as it was.
QVariant TF_LiberacaoPrecoProduto::pesquisa(QWidget* e, const QString& sql, int resultado, int coluna, int operador)
{
    ui::setActiveControl(this, e);
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch);
}

// The user types an entity code, while releases are keyed by representative, so this goes from
// code to ID_ENTIDADE and from there to CODIGO_REPRESENTANTE. The stored representative is zeroed
// first, so an unknown code leaves the key incomplete and the next load disables the grid.
void TF_LiberacaoPrecoProduto::NumEdit1Exit()
{
    v_codigo_representante = 0;
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO")).setAsFloat(NumEdit1->Value());
    Q_Entidade.open();
    const QVariant id = Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    const QVariant r = id.isNull() ? QVariant()
                                   : BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"),
                                                QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"), {}, id);
    // The name is shown as soon as the entity exists, even if it is not a representative. A name
    // on the label is therefore no proof that v_codigo_representante was set.
    Label2->setText(Q_Entidade.isEmpty() ? QString() : Q_Entidade.fieldByName(QStringLiteral("FANTASIA")).asString());
    if (r.isNull())
        return;
    v_codigo_representante = r.toDouble();
    // The representative has already been accepted at this point, so it must be zeroed again
    // before the abort. When the call comes from NumEdit2Exit, the abort also stops the price
    // table lookup that would follow.
    if (id.toDouble() != 0 && EntidadeAtiva(id.toDouble()) == 0) {
        ui::Dialogs::instance().error(S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro "
                                        "de Entidades! "));
        v_codigo_representante = 0;
        ui::Abort();
    }
}

// Resolves the customer as NumEdit1Exit does the representative, then fills the rest of the header
// from it: representative, price table and, through NumEdit3Exit, the payment condition. A
// representative typed earlier is replaced.
void TF_LiberacaoPrecoProduto::NumEdit2Exit()
{
    v_codigo_cliente = 0;
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO")).setAsFloat(NumEdit2->Value());
    Q_Entidade.open();
    const QVariant id = Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    const QVariant c = id.isNull() ? QVariant()
                                   : BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                                                QStringLiteral("ID_ENTIDADE"), {}, id);
    if (!c.isNull())
        v_codigo_cliente = c.toDouble();
    Label5->setText(Q_Entidade.isEmpty() ? QString() : Q_Entidade.fieldByName(QStringLiteral("FANTASIA")).asString());
    if (!id.isNull() && id.toDouble() != 0 && EntidadeAtiva(id.toDouble()) == 0) {
        ui::Dialogs::instance().error(S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro "
                                        "de Entidades! "));
        v_codigo_cliente = 0;
        ui::Abort();
    }
    db::Query r;
    // Reads the links that have not been deleted and takes the first by descending entity code: a
    // customer linked to entities 120 and 340 gets 340. An unknown customer arrives here as 0 and
    // ends in the same message as one without links.
    r.setSql(QStringLiteral("SELECT /*PRG #6575*/ DISTINCT E.CODIGO_ENTIDADE FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR "
                            "JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE "
                            "JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE WHERE CR.CODIGO_CLIENTE = :CLIENTE "
                            "AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL ORDER BY 1 DESC"));
    r.paramByName(QStringLiteral("CLIENTE")).setAsFloat(v_codigo_cliente);
    r.open();
    if (r.isEmpty()) {
        ui::Dialogs::instance().error(S("Atenção! O cliente informado não está parametrizado em nenhum Representante. "
                                        "Por favor, verifique!"));
        ui::Abort();
    }
    NumEdit1->SetValue(r.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asFloat());
    // Must run before the table query below, which uses the v_codigo_representante set by this
    // call.
    NumEdit1Exit();
    db::Query t;
    // Picks the non-cancelled table with the lowest sequence among those the representative has in
    // the chosen company. If there is none, the field is emptied, and NumEdit3Exit then falls back
    // to the customer's own table.
    t.setSql(QStringLiteral("SELECT /*PRG #6575*/ T.NUMERO_TABELA FROM KORVA_VEN.TABELA_PRECO T "
                            "JOIN KORVA_VEN.TABELA_PRECO_REPRESENTANTE TR ON TR.SEQUENCIAL_TABELA_PRECO = "
                            "T.SEQUENCIAL_TABELA_PRECO WHERE T.CODIGO_EMPRESA = :EMPRESA AND TR.CODIGO_REPRESENTANTE = "
                            ":REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1 ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"));
    t.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaCombo());
    t.paramByName(QStringLiteral("REPRESENTANTE")).setAsFloat(v_codigo_representante);
    t.open();
    NumEdit3->setText(t.isEmpty() ? QString() : t.fieldByName(QStringLiteral("NUMERO_TABELA")).asString());
    NumEdit3Exit();
}

// Turns the table number into v_sequencial_tabela_preco. A number found in the chosen company
// decides whether a payment condition applies and proposes one; otherwise the table registered for
// the customer is used, if it has one.
void TF_LiberacaoPrecoProduto::NumEdit3Exit()
{
    v_sequencial_tabela_preco = 0;
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG #6575*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, "
                            "NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA FROM KORVA_VEN.TABELA_PRECO "
                            "WHERE CODIGO_EMPRESA = :EMPRESA AND NUMERO_TABELA = CAST(NULLIF(:NUMERO, '') AS numeric) "
                            "ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1"));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaCombo());
    const QString numero = NumEdit3->text().trimmed();
    // The SQL casts this text to numeric, so text such as 12A would make the statement fail. It is
    // replaced by an empty value, which NULLIF turns into null; null matches no table, and the
    // lookup goes on to the customer's table.
    bool ok = false;
    numero.toDouble(&ok);
    q.paramByName(QStringLiteral("NUMERO")).setAsString(ok ? numero : QString());
    q.open();
    if (!q.isEmpty()) {
        v_sequencial_tabela_preco = q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
        Label6->setText(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
        // Kept for Q_ProdutosAfterOpen, which uses it to choose the title, format and editing of
        // the weight column, and for the quantity handler that looks up the table price.
        v_variacao_unidade_vendida = q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asFloat();
        // A table of type UN takes no payment condition here, so the field and its search are
        // disabled and the condition steps below are skipped.
        const bool un = q.fieldByName(QStringLiteral("TIPO_PRECO")).asString() == QLatin1String("UN");
        NumEdit4->setEnabled(!un);
        SpeedButton4->setEnabled(!un);
        if (un) {
            NumEdit4->clear();
            return;
        }
        db::Query c;
        // Proposes the condition with the lowest sequence among those tied to the customer's
        // situation. If there is none, the field is left empty and NumEdit4Exit goes on with
        // condition 0.
        c.setSql(QStringLiteral("SELECT /*PRG #6575*/ CP.CODIGO_CONDICAO_PAGAMENTO FROM KORVA_FIN.CLIENTE C "
                                "JOIN KORVA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = "
                                "C.SEQUENCIAL_SITUACAO_CLIENTE JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON "
                                "CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                "WHERE C.CODIGO_CLIENTE = :CLIENTE ORDER BY CS.SEQUENCIAL_CONDICAO_PAGAMENTO LIMIT 1"));
        c.paramByName(QStringLiteral("CLIENTE")).setAsFloat(v_codigo_cliente);
        c.open();
        NumEdit4->setText(c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asString());
        // For a valid condition this call also loads the grid, so typing a customer code alone can
        // bring up the finished sheet.
        NumEdit4Exit();
        return;
    }
    // Not of the company: the customer's own table, wherever it belongs.
    db::Query p;
    p.setSql(QStringLiteral("SELECT /*PRG #6575*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO "
                            "FROM KORVA_FIN.CLIENTE C JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = "
                            "C.SEQUENCIAL_TABELA_PRECO WHERE C.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) <> 1"));
    p.paramByName(QStringLiteral("CLIENTE")).setAsFloat(v_codigo_cliente);
    p.open();
    // Without a usable table the sequence stays 0, which ajustaBotoes and Q_ProdutosAfterOpen
    // treat as a missing key. Number and description are overwritten too, so the field shows the
    // table really in use and not the one typed.
    v_sequencial_tabela_preco = p.isEmpty() ? 0 : p.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
    NumEdit3->setText(p.isEmpty() ? QString() : p.fieldByName(QStringLiteral("NUMERO_TABELA")).asString());
    Label6->setText(p.isEmpty() ? QString() : p.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Turns the condition code into its sequence. An empty field is allowed and leaves 0, which the
// queries treat as a release without a condition.
void TF_LiberacaoPrecoProduto::NumEdit4Exit()
{
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QVariant c = BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"),
                                  QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                  QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo);
    if (c.isNull()) {
        ui::Dialogs::instance().message(S("Condição não informada ou não cadastrada!"), ui::MsgType::Warning, ui::Ok,
                                        S("Atenção"));
        ui::setActiveControl(this, NumEdit4);
        return;
    }
    v_sequencial_condicao_pagamento = c.toDouble();
    // A condition must be registered and also valid for this customer and table. When it is, its
    // description is shown and the sheet is loaded at once, since this is the last field of the
    // header chain.
    if (CondicaoValida(v_codigo_cliente, v_sequencial_tabela_preco, c)) {
        Label9->setText(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), {}, c)
                            .toString());
        b_executeClick();
        return;
    }
    ui::Dialogs::instance().warning(S(kCondicaoInvalida));
    v_sequencial_tabela_preco = 0;
    ui::setActiveControl(this, NumEdit4);
    Label9->clear();
}

// Offers the representatives with a live link to the current customer, so the customer has to be
// resolved first. Result column 1 is the entity code, the kind of code NumEdit1 expects.
void TF_LiberacaoPrecoProduto::SpeedButton2Click()
{
    const QVariant v = pesquisa(
        NumEdit1,
        QStringLiteral("SELECT /*PRG #6575*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME "
                       "\"Razão Social\", E.CPF_CNPJ \"CNPJ\" FROM KORVA_VEN.V_ENTIDADE E JOIN KORVA_FIN.REPRESENTANTE R "
                       "ON R.ID_ENTIDADE = E.ID_ENTIDADE JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON "
                       "CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE WHERE CR.CODIGO_CLIENTE = %1 AND "
                       "CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL ORDER BY 2")
            .arg(n(v_codigo_cliente)),
        1, 2, kContendo);
    if (v.isNull())
        return;
    // The exit handler is called by hand so that the chosen code is resolved at once, without
    // waiting for the user to leave the field.
    NumEdit1->SetValue(v.toDouble());
    NumEdit1Exit();
}

// Lists customers that have at least one live representative link, the same condition that
// NumEdit2Exit demands, so a customer chosen here is not turned down for lacking one.
void TF_LiberacaoPrecoProduto::SpeedButton8Click()
{
    const QVariant v = pesquisa(
        NumEdit2,
        QStringLiteral("SELECT /*PRG #6575*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME "
                       "\"Razão Social\", E.CPF_CNPJ \"CNPJ\" FROM KORVA_VEN.V_ENTIDADE E JOIN KORVA_FIN.CLIENTE C "
                       "ON C.ID_ENTIDADE = E.ID_ENTIDADE JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = "
                       "C.CODIGO_CLIENTE WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL ORDER BY 2"),
        1, 2, kContendo);
    if (v.isNull())
        return;
    NumEdit2->SetValue(v.toDouble());
    NumEdit2Exit();
}

// Offers the non-cancelled tables of the current representative in the chosen company. Both
// numbers are written into the SQL text because the search takes no parameters; they come from
// resolved fields and not from typed text.
void TF_LiberacaoPrecoProduto::SpeedButton3Click()
{
    const QVariant v = pesquisa(
        NumEdit3,
        QStringLiteral("SELECT /*PRG #6575*/ T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\" FROM "
                       "KORVA_VEN.TABELA_PRECO T JOIN KORVA_VEN.TABELA_PRECO_REPRESENTANTE TR ON "
                       "TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE TR.CODIGO_REPRESENTANTE = %1 AND "
                       "T.CODIGO_EMPRESA = %2 AND NVL(T.CANCELADO, 0) <> 1")
            .arg(n(v_codigo_representante), n(empresaCombo())),
        1, 1, kContendo);
    if (v.isNull())
        return;
    NumEdit3->setText(v.toString());
    NumEdit3Exit();
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click()
{
    // Takes result column 2 and not 1 as in the other searches: NumEdit4 holds the condition code,
    // and NumEdit4Exit looks up the sequence from it.
    const QVariant v = pesquisa(NumEdit4, SqlCondicoesValidas(n(v_codigo_cliente), n(v_sequencial_tabela_preco), true),
                                2, 1, kContendo);
    if (v.isNull())
        return;
    NumEdit4->setText(v.toString());
    NumEdit4Exit();
}

// Reloads the sheet for the current header. The pending row is posted first, so an edit is written
// and not lost. cancelUpdates then drops the cached rows, which Q_Atualiza has already stored, and
// the open reads the database again with fresh parameters.
void TF_LiberacaoPrecoProduto::b_executeClick()
{
    postaLinha();
    Q_Produtos.close();
    Q_Produtos.cancelUpdates();
    Q_Produtos.open();
}

// Leaving the end date reloads the grid. The start date has no handler of its own and is picked up
// at the next load.
void TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit() { b_executeClick(); }

void TF_LiberacaoPrecoProduto::dblEmpresaClick() { b_executeClick(); }

// A release for the whole network is stored without a quantity, so its column is locked while the
// box is checked. The columns are read as a list, changed and set again as a whole; position 2 is
// PESO_MINIMO_LIBERACAO.
void TF_LiberacaoPrecoProduto::CheckBox1Click()
{
    QList<ui::DatasetModel::Column> colunas = DTVProduto->columns();
    colunas[2].readOnly = CheckBox1->isChecked() || !parametroQuantidade();
    DTVProduto->setColumns(colunas);
}

// The one place where the sheet's parameters are filled, so each open, whoever asks for it, uses
// the header as it stands.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(db::Dataset&)
{
    const auto p = [this](const char* nome) -> db::Param& { return Q_Produtos.paramByName(QLatin1String(nome)); };
    p("EMPRESA").setAsFloat(empresaCombo());
    p("INICIO").setValue(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
    p("FIM").setValue(QDateTime(AdrockDateTimeEdit2->date(), QTime(0, 0)));
    p("REPRESENTANTE").setAsFloat(v_codigo_representante);
    p("CLIENTE").setAsFloat(v_codigo_cliente);
    p("TABELA").setAsFloat(v_sequencial_tabela_preco);
    p("CONDICAO").setAsFloat(v_sequencial_condicao_pagamento);
    // Reloaded before the rows because Q_ProdutosAfterOpen asks parametroQuantidade whether the
    // weight column can be edited, and the answer depends on the chosen company.
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaCombo());
    Q_Parametros.open();
}

// Editing needs a representative, a customer and a table, plus the user's own company; the
// condition is left out because 0 is a valid value for it. Deleting also needs a row with PADRAO
// 0: a standard product cannot be removed here even if it has a release, since it belongs to the
// list kept in the other form.
void TF_LiberacaoPrecoProduto::ajustaBotoes()
{
    const bool chave = v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
    const bool edita = chave && editaEmpresa();
    B_Adiciona->setEnabled(edita);
    DTVProduto->setReadOnly(!edita);
    B_Exclui->setEnabled(edita && Q_Produtos.active() && !Q_Produtos.isEmpty()
                         && Q_Produtos.fieldByName(QStringLiteral("PADRAO")).asInteger() == 0);
}

// Prepares fields and columns for the rows just loaded. Without a full key the grid is disabled;
// with a key but another company it stays enabled and read-only, so its rows can still be looked
// at.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(db::Dataset& d)
{
    const bool chave = v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
    DTVProduto->setEnabled(chave);
    ajustaBotoes();
    for (const char* f : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        d.fieldByName(QLatin1String(f)).setDisplayFormat(QStringLiteral(",0.00"));
    db::Field& peso = d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO"));
    peso.setDisplayFormat(QStringLiteral(",0.000"));
    const bool porQuantidade = !CheckBox1->isChecked() && parametroQuantidade();
    QList<ui::DatasetModel::Column> colunas = DTVProduto->columns();
    // Read-only in the grid: the row's own rules still write the column.
    colunas[2].readOnly = !(porQuantidade || v_variacao_unidade_vendida != 0);
    // For a variation of 1 the column holds an expected quantity: it gets that title, is shown
    // without decimals and can be edited even when the company parameter is off. For another value
    // the weight title is set when the parameter allows quantities and the network box is clear.
    if (v_variacao_unidade_vendida == 1) {
        colunas[2].title = S("Qtde Prevista");
        peso.setDisplayFormat(QStringLiteral(",0"));
    } else if (porQuantidade) {
        colunas[2].title = S("Peso Mínimo");
    }
    DTVProduto->setColumns(colunas);
    // CarregaProdutoGrade may clear the product code itself, which would call this handler again.
    // m_validando breaks that loop.
    d.fieldByName(QStringLiteral("CODIGO_PRODUTO")).onChange = [this](db::Field& f) {
        if (!m_validando)
            CarregaProdutoGrade(f.asString());
    };
    d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).onChange = [this](db::Field& f) {
        // The quantity range's table price.
        if (m_validando || v_variacao_unidade_vendida != 1 || Q_Produtos.state() == db::DatasetState::Browse)
            return;
        // The lookup uses the quantity just typed, so a table with quantity ranges gives the price
        // of the matching one. If nothing is found, the earlier table price stays in the row.
        const PrecoTabela p =
            ConsultaPrecoTabela(v_sequencial_tabela_preco, Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat(),
                                v_sequencial_condicao_pagamento, f.asFloat());
        if (p.achou)
            Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).setAsFloat(p.preco);
    };
}

// PADRAO can differ from row to row, so the delete button has to be judged again each time the
// current row changes.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(db::Dataset&) { ajustaBotoes(); }

// PADRAO 0 marks a typed row as not standard, which is what allows it to be deleted. The two check
// box columns start at 0 so that they are not null.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("PADRAO")).setAsFloat(0);
    d.fieldByName(QStringLiteral("ALTERA_COMISSAO")).setAsFloat(0);
    d.fieldByName(QStringLiteral("VENDA_LIBERADA")).setAsFloat(0);
}

// Fills the current row from a typed or searched code. The table price comes from the same
// function that SqlProdutos uses for standard products without a release, so both kinds of row
// start from the same price.
void TF_LiberacaoPrecoProduto::CarregaProdutoGrade(const QString& codigo)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG #6575*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, "
                            "KORVA_VEN.PKG_TABELA_PRECO__PRECO_MINIMO(CAST(:TABELA AS numeric), P.SEQUENCIAL_PRODUTO, "
                            "CAST(:EMPRESA AS numeric), CAST(:CLIENTE AS numeric), CAST(:CONDICAO AS numeric), "
                            "CAST(:INICIO AS timestamp), P.SEQUENCIAL_LINHA, C.SEQUENCIAL_REGIAO_VENDA, "
                            "CAST(:REPRESENTANTE AS numeric)) PRECO_MINIMO FROM KORVA_VEN.PRODUTO P "
                            "LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE WHERE P.CODIGO_PRODUTO = :CODIGO"));
    q.paramByName(QStringLiteral("TABELA")).setAsFloat(v_sequencial_tabela_preco);
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(v_codigo_empresa);
    q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(v_codigo_cliente);
    q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(v_sequencial_condicao_pagamento);
    q.paramByName(QStringLiteral("INICIO")).setValue(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
    q.paramByName(QStringLiteral("REPRESENTANTE")).setAsFloat(v_codigo_representante);
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.trimmed());
    q.open();
    const auto f = [this](const char* nome) -> db::Field& { return Q_Produtos.fieldByName(QLatin1String(nome)); };
    // Set before the first field is written and lowered by the scope guard, which also covers an
    // exception. If it stayed true, later changes of code or quantity would be ignored.
    m_validando = true;
    const auto fim = qScopeGuard([this] { m_validando = false; });
    if (q.isEmpty()) {
        ui::Dialogs::instance().error(S("Produto não encontrado!"));
        // An unknown code discards the row: the code is emptied, and the post makes
        // Q_ProdutosBeforePost see a blank code, cancel the row and abort. The flag is lowered by
        // hand because the guard would act only after that post.
        f("CODIGO_PRODUTO").clear();
        m_validando = false;
        Q_Produtos.post();
        return;
    }
    f("DESCRICAO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    f("SEQUENCIAL_PRODUTO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    f("PRECO_ANTERIOR").setValue(q.fieldByName(QStringLiteral("PRECO_MINIMO")).value());
    // Values entered for an earlier product in the same row must not carry over to the new one.
    for (const char* z : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
        f(z).setAsFloat(0);
}

// Reached by double click and by F3. It works only in the product code column and only while rows
// may be added.
void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick()
{
    if (!B_Adiciona->isEnabled())
        return;
    const QString campo = DTVProduto->columnFieldName(DTVProduto->currentIndex().column());
    if (campo.compare(QLatin1String("CODIGO_PRODUTO"), Qt::CaseInsensitive) != 0)
        return;
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(SqlProdutosNaoPadrao(), 1, 2, kIniciado, pgWordSearch);
    if (v.isNull())
        return;
    // A field can be written only in edit or insert state, so a row that is just being viewed is
    // put into edit first.
    if (Q_Produtos.state() == db::DatasetState::Browse)
        Q_Produtos.edit();
    // Setting the code fires its change handler, and CarregaProdutoGrade then fills in the
    // description and the prices.
    Q_Produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(v);
}

bool TF_LiberacaoPrecoProduto::eventFilter(QObject* watched, QEvent* event)
{
    // FormKeyUp can post a row, and that post can abort, so the call runs inside ui::guard. The
    // event is not consumed: it still goes on to the base class.
    if (watched == DTVProduto && event->type() == QEvent::KeyRelease)
        ui::guard([&] { FormKeyUp(static_cast<QKeyEvent*>(event)->key()); });
    return TF_Single_Form5::eventFilter(watched, event);
}

// Lets the user enter products one after another: releasing Tab or Enter in COMISSAO posts the new
// row and appends the next. Rows being edited are left alone, since the state must be Insert. If
// the post aborts, no row is appended.
void TF_LiberacaoPrecoProduto::FormKeyUp(int Key)
{
    if (Key != Qt::Key_Tab && Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    const QString campo = DTVProduto->columnFieldName(DTVProduto->currentIndex().column());
    if (campo.compare(QLatin1String("COMISSAO"), Qt::CaseInsensitive) != 0
        || Q_Produtos.state() != db::DatasetState::Insert)
        return;
    Q_Produtos.post();
    Q_Produtos.append();
    // recNo counts from 1 and the model from 0, so record 5 is row 4. Column 0 is the product
    // code, where typing starts.
    DTVProduto->setCurrentIndex(DTVProduto->model()->index(Q_Produtos.recNo() - 1, 0));
}

void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged()
{
    const QString campo = DTVProduto->columnFieldName(DTVProduto->currentIndex().column());
    Panel1->setText(campo.compare(QLatin1String("VENDA_LIBERADA"), Qt::CaseInsensitive) == 0 ? S(kExplicacao)
                                                                                               : QString());
}

// Checks the row and writes it to the database before the dataset accepts it. Each refusal ends in
// ui::Abort ahead of Q_Atualiza, so a refused row leaves the tables untouched. Code after an abort
// relies on that call not returning.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(db::Dataset& d)
{
    const auto f = [&d](const char* nome) -> db::Field& { return d.fieldByName(QLatin1String(nome)); };
    // A blank row is cancelled as well as aborted. With the abort alone it would stay pending, and
    // each later attempt to leave, reload or add would stumble over it again.
    if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
        d.cancel();
        ui::Abort();
    }
    // Rows of another company than the sheet's are only shown.
    if (!editaEmpresa())
        ui::Abort();
    // Commission makes sense only with a released price, so both commission fields are reset when
    // the price is 0.
    if (f("PRECO_LIBERADO").asFloat() == 0) {
        f("COMISSAO").setAsFloat(0);
        f("ALTERA_COMISSAO").setAsFloat(0);
    }
    // Tested again because customer or table may have changed since the condition was typed.
    // Condition 0 means none and needs no test.
    if (v_sequencial_condicao_pagamento != 0
        && !CondicaoValida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        ui::Dialogs::instance().warning(S(kCondicaoInvalida));
        ui::Abort();
    }
    Liberacao l;
    const double anterior = f("PRECO_ANTERIOR").asFloat();
    const double liberado = f("PRECO_LIBERADO").asFloat();
    // Only a price below the table price needs the user's ranges. With a table price of 10.00, a
    // release at 9.00 is evaluated, while 10.00 or 11.00 passes straight on.
    if (anterior > liberado) {
        const ResultadoFaixa r = AvaliaFaixas(FaixasDoUsuario(ModoFaixa::PorTipo), PermiteForaFaixa(Q_PermissaoUsuario),
                                              anterior, liberado, ModoFaixa::PorTipo);
        // The message and the refusal are separate: a result may warn and still let the post go
        // on, and the row is turned down only when cancela is set.
        if (!r.mensagem.isEmpty())
            ui::Dialogs::instance().warning(r.mensagem);
        if (r.cancela)
            ui::Abort();
        l.foraAlcada = r.foraAlcada ? 1 : 0;
    }
    // A number is drawn for each post that gets this far, though Q_Atualiza uses it only for an
    // insert. Updates and zero prices therefore leave gaps in the sequence.
    l.id = ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_LIBERACAO_PRECO"));
    l.empresa = v_codigo_empresa;
    l.cliente = v_codigo_cliente;
    l.representante = v_codigo_representante;
    l.tabela = v_sequencial_tabela_preco;
    l.condicao = v_sequencial_condicao_pagamento;
    l.produto = f("SEQUENCIAL_PRODUTO").asFloat();
    l.precoAnterior = anterior;
    l.precoLiberado = liberado;
    // An empty quantity counts as 0 here. Null is kept for network releases, and Q_Atualiza
    // decides that from l.rede.
    l.quantidade = f("PESO_MINIMO_LIBERACAO").isNull() ? QVariant(0.0) : QVariant(f("PESO_MINIMO_LIBERACAO").asFloat());
    l.comissao = f("COMISSAO").asFloat();
    l.alteraComissao = f("ALTERA_COMISSAO").asFloat();
    l.vendaLiberada = f("VENDA_LIBERADA").asFloat();
    l.inicio = AdrockDateTimeEdit1->date();
    l.fim = AdrockDateTimeEdit2->date();
    l.rede = CheckBox1->isChecked();
    Q_Atualiza(l);
}

// Posts the pending row first; if that is refused, no new row is started. The cursor then goes to
// the product code of the appended record.
void TF_LiberacaoPrecoProduto::B_AdicionaClick()
{
    postaLinha();
    Q_Produtos.append();
    DTVProduto->setFocus();
    DTVProduto->setCurrentIndex(DTVProduto->model()->index(Q_Produtos.recNo() - 1, 0));
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick()
{
    if (!ui::Dialogs::instance().question(S("Deseja excluir registro?")))
        return;
    if (Q_Produtos.state() == db::DatasetState::Insert)
        Q_Produtos.cancel();
    else
        postaLinha();
    Liberacao l;
    l.empresa = v_codigo_empresa;
    l.cliente = v_codigo_cliente;
    l.representante = v_codigo_representante;
    l.tabela = v_sequencial_tabela_preco;
    l.condicao = v_sequencial_condicao_pagamento;
    l.produto = Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    l.inicio = AdrockDateTimeEdit1->date();
    l.fim = AdrockDateTimeEdit2->date();
    // The delete uses the same key and window test as the update, so it removes every release of
    // the product that this sheet would have overwritten, including several shown folded into one
    // row.
    db::Params p;
    chave(p, l);
    db::Session::defaultSession()->exec(QStringLiteral("DELETE /*PRG #6575*/ FROM KORVA_VEN.LIBERACAO_PRECO L WHERE "
                                                       "L.SEQUENCIAL_PRODUTO = :PRODUTO AND ")
                                            + QString::fromUtf8(kDaChave),
                                        p);
    // Reloads because the delete went straight to the database and the dataset still holds the old
    // row.
    b_executeClick();
}

// Opens the standard product list as a modal window. The scope guard clears the global pointer and
// deletes the form even if showing it fails.
void TF_LiberacaoPrecoProduto::b_produtosClick()
{
    auto* padrao = new TF_LiberacaoPrecoProdutoPadrao(this);
    F_LiberacaoPrecoProdutoPadrao = padrao;
    const auto libera = qScopeGuard([padrao] {
        F_LiberacaoPrecoProdutoPadrao = nullptr;
        delete padrao;
    });
    ui::Dialogs::instance().showModal(padrao);
    // The standard list decides which rows SqlProdutos returns and their PADRAO value, so the
    // sheet is read again after the window closes.
    b_executeClick();
}

// A simple list form: the grid is read-only, and the two buttons change the table through direct
// SQL and then reopen the query to show the result.
TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_LiberacaoPrecoProdutoPadrao"));
    setWindowTitle(S("Produtos Padrão"));
    Q_ProdutosPadrao.setParent(this);
    Q_ProdutosPadrao.setObjectName(QStringLiteral("Q_ProdutosPadrao"));
    // Sorted like the sheet, numeric part first and then the code text, so both windows list
    // products in the same order.
    Q_ProdutosPadrao.setSql(QStringLiteral(
        "SELECT /*PRG #6575*/ LP.ID_LIBERACAO_PRECO_PRODUTO, LP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO "
        "FROM KORVA_VEN.LIBERACAO_PRECO_PRODUTO LP JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = "
        "LP.SEQUENCIAL_PRODUTO ORDER BY TO_NUMBER(SUBSTR(KORVA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)), P.CODIGO_PRODUTO"));
    DSQ_ProdutosPadrao.setDataset(&Q_ProdutosPadrao);
    B_Adiciona = Band.addButton(QStringLiteral("B_Adiciona"), S("&Adiciona"), S("Adiciona produto"));
    B_Exclui = Band.addButton(QStringLiteral("B_Exclui"), S("E&xclui"), S("Exclui produto"));
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DSQ_ProdutosPadrao);
    DBGrid1->setReadOnly(true);
    ui::DatasetModel::Column produto, descricao;
    produto.fieldName = QStringLiteral("CODIGO_PRODUTO");
    produto.title = S("Produto");
    produto.width = 90;
    descricao.fieldName = QStringLiteral("DESCRICAO");
    descricao.title = S("Descrição");
    descricao.width = 360;
    DBGrid1->setColumns({produto, descricao});
    mainLayout()->addWidget(DBGrid1, 1);
    resize(520, 420);
    ui::on(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
}

// Also covers a form destroyed by some other route than b_produtosClick, which clears the pointer
// before it deletes.
TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao()
{
    if (F_LiberacaoPrecoProdutoPadrao == this)
        F_LiberacaoPrecoProdutoPadrao = nullptr;
}

// Reopens the list at each showing so that changes made elsewhere in the meantime appear.
void TF_LiberacaoPrecoProdutoPadrao::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_ProdutosPadrao.close();
    Q_ProdutosPadrao.open();
}

// The search offers products that are not yet on the list, which keeps duplicates out as far as
// this window's user is concerned; the insert makes no such test of its own.
void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick()
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(SqlProdutosNaoPadrao(), 1, 2, kIniciado, pgWordSearch);
    if (v.isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("CODIGO")).setAsString(v.toString());
    // The search returns a product code while the table stores SEQUENCIAL_PRODUTO, so the insert
    // takes its row from a select on PRODUTO. A code that no longer exists inserts nothing, and
    // LIMIT 1 keeps a repeated code from adding two rows.
    db::Session::defaultSession()->exec(
        QStringLiteral("INSERT INTO /*PRG #6575*/ KORVA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, "
                       "SEQUENCIAL_PRODUTO) SELECT nextval('korva_ven.sq_liberacao_preco_produto'), P.SEQUENCIAL_PRODUTO "
                       "FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO LIMIT 1"),
        p);
    Q_ProdutosPadrao.close();
    Q_ProdutosPadrao.open();
}

// The empty list is tested before the question, so the user is not asked to confirm the deletion
// of nothing.
void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick()
{
    if (Q_ProdutosPadrao.isEmpty() || !ui::Dialogs::instance().question(S("Deseja excluir registro?")))
        return;
    db::Params p;
    p.add(QStringLiteral("PRODUTO")).setValue(Q_ProdutosPadrao.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    // Removes the product from the standard list but leaves its releases alone. The sheet then
    // shows such a release with PADRAO 0, and it can be deleted there.
    db::Session::defaultSession()->exec(
        QStringLiteral("DELETE /*PRG #6575*/ FROM KORVA_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :PRODUTO"), p);
    Q_ProdutosPadrao.close();
    Q_ProdutosPadrao.open();
}

} // namespace korva
