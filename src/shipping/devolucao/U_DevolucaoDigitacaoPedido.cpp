/*
 * Enters the header and items of a return's order through the assistant's query, which this window
 * borrows, so both work on one record and one edit state. FormShow loads the company settings and
 * the user's permission that lookups and exit handlers depend on. A search button goes through
 * Pesquisa, which writes the chosen code and calls the edit's exit handler, so picked and typed
 * codes meet the same checks. Saving sets a flag for FormClose, which removes an order without
 * items, asks about zero prices and writes the load list for a saved order.
 */
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "shipping/devolucao/ConsultaDevolucao.h"
#include "shipping/devolucao/RegrasPedidoDevolucao.h"
#include "shipping/devolucao/U_AprovacaoTituloPagarDetalhe.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Registered by whoever creates the window; the constructor leaves it alone and the destructor
// clears it if it still names this window.
TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

using devolucao::existe;
using namespace devolucao;

namespace {

const QString kAgenteEquipe = QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda "
                                             "informada !");
const QString kCategoria = QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!");
// Asked by FormClose. Yes deletes the order with its items, and any other answer keeps the window
// open.
const QString kValorZerado = QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                            "excluído. Deseja continuar?");

// Goes from the entity code, which is what the user types, to the customer code that the other
// tables use. TEM_SECAO counts the customer's sections: above zero it opens the section panel and
// moves the choice of price table to the section. An entity that is not a customer gives no row.
const QString kSqlCliente = QStringLiteral(R"sql(SELECT /*PRG #5122*/ C.CODIGO_CLIENTE, E.ID_ENTIDADE, C.CGC_MATRIZ,
       (SELECT COUNT(*) FROM korva_ven.secao_comercial_cliente S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO
  FROM KORVA_VEN.ENTIDADE E
  JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)sql");

// The customer's credit: its limit, what it owes in open titles and
// post-dated cheques today, its pending orders and what is left.
const QString kSqlCredito = QStringLiteral(R"sql(SELECT /*PRG #5122*/ X.*, X.LIMITE_CREDITO - X.LIMITE_DEBITO - X.PEDIDOS_PENDENTES SALDO
  FROM (SELECT NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO,
               NVL((SELECT SUM(korva_fin.pkg_titulo_receber__valor_aberto(T.SEQUENCIAL_TITULO_RECEBER, korva.sysdate()))
                      FROM KORVA_FIN.TITULO_RECEBER T
                     WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND T.DATA_BAIXA IS NULL), 0)
               + NVL((SELECT SUM(korva_fin.pkg_cheque_pre__valor_aberto(H.SEQUENCIAL_CHEQUE_PRE, TRUNC(korva.sysdate())))
                        FROM KORVA_FIN.CHEQUE_PRE H
                       WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.DATA_BAIXA IS NULL), 0) LIMITE_DEBITO,
               NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO, S.DESCRICAO,
               korva_fin.pkg_cliente__pedidos_pendentes(C.CODIGO_CLIENTE, CAST(:codigo_empresa AS numeric),
                                                        CAST(:sequencial_pedido AS numeric)) PEDIDOS_PENDENTES
          FROM KORVA_FIN.CLIENTE C
          LEFT JOIN KORVA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)sql");

// The connected user as an agent, through its staff record.
const QString kSqlAgenteConectado = QStringLiteral(R"sql(SELECT /*PRG #5122*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE,
       E.FANTASIA
  FROM KORVA_FIN.REPRESENTANTE R
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE F.USERNAME = :usuario
 ORDER BY R.CODIGO_REPRESENTANTE
 LIMIT 1)sql");

// The agents of the user's sales teams (:EQUIPE 0 for every team).
const QString kSqlAgentesEquipe = QStringLiteral(R"sql(SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia",
       R.CODIGO_REPRESENTANTE
  FROM KORVA_FIN.REPRESENTANTE R
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN korva_ven.equipe_venda_membro M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KORVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
  JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
 WHERE U.USERNAME = :usuario
   AND (CAST(:equipe AS numeric) = 0 OR EV.CODIGO_EQUIPE_VENDA = :equipe))sql");

// The categories each mode offers for the header's company.
QString sqlCategorias(int modo)
{
    // A category whose company permission is null or 0 is open to every company; with another
    // value it needs a row for the order's company.
    const QString empresa = QStringLiteral(
        " AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_EMPRESA X WHERE "
        "X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_EMPRESA = :empresa))");
    // The type column records which link a row came from. It also keeps UNION from merging a
    // category linked to both agent and customer, since the two rows differ there; DBEdit3Exit
    // depends on that to filter by link. DEFAULT is quoted because it is a reserved word.
    const QString agente = QStringLiteral(
        "SELECT /*PRG#270*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", NVL(R.\"DEFAULT\", 0) "
        "\"Default\", 'R' TIPO FROM KORVA_VEN.CATEGORIA_PEDIDO C JOIN KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R ON "
        "R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE R.CODIGO_REPRESENTANTE = :representante") +
                           empresa;
    const QString cliente = QStringLiteral(
        "SELECT /*PRG#270*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", NVL(K.\"DEFAULT\", 0) "
        "\"Default\", 'C' TIPO FROM KORVA_VEN.CATEGORIA_PEDIDO C JOIN KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K ON "
        "K.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE K.CODIGO_CLIENTE = :cliente") +
                            empresa;
    // Modes 0 and 1 offer a single source, with defaults first. The others join both: mode 2 sorts
    // the type downwards, so the agent's R rows precede the customer's C rows, and the last branch
    // sorts it upwards, so the customer's come first. The numbers in ORDER BY are column
    // positions: 1 the code, 3 the default flag, 4 the type.
    switch (modo) {
    case 0: return agente + QStringLiteral(" ORDER BY 3 DESC");
    case 1: return cliente + QStringLiteral(" ORDER BY 3 DESC");
    case 2: return agente + QStringLiteral(" UNION ") + cliente + QStringLiteral(" ORDER BY 4 DESC, 3 DESC, 1 DESC");
    default: return agente + QStringLiteral(" UNION ") + cliente + QStringLiteral(" ORDER BY 4, 3, 1 DESC");
    }
}

QString texto(const QVariant& v)
{
    return v.isValid() ? v.toString() : QString();
}

} // namespace

// Hands out the same text this window's credit box runs. Whoever runs it has to bind the customer,
// the company and the order number.
QString SqlCreditoClienteDevolucao()
{
    return kSqlCredito;
}

// The assistant is stored in the initializer list because montaTela already takes its data source
// from it. It is not owned and must outlive the window.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente* assistente, QWidget* parent)
    : TF_DetailGrid2(parent), Assistente(assistente)
{
    setObjectName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    setWindowTitle(QStringLiteral("Digitação Pedido"));
    const auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    Q_Cliente = consulta("Q_Cliente", kSqlCliente);
    // Runs at every opening of the customer query, both on show and after a new customer is typed,
    // so the section panel follows the customer without separate calls.
    Q_Cliente->afterOpen = [this](db::Dataset& d) { Q_ClienteAfterOpen(d); };
    Q_Credito_Cliente = consulta("Q_Credito_Cliente", kSqlCredito);
    Q_Credito_Cliente->afterOpen = [](db::Dataset& d) {
        // DESCRICAO is the result's one text column, so it is left out; the rest are amounts.
        for (db::Field* f : d.fields())
            if (f->fieldName() != QLatin1String("DESCRICAO"))
                f->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    };
    DS_Credito_Cliente = new ui::DataSource(Q_Credito_Cliente, this);
    Q_VerificaPermissao = consulta("Q_VerificaPermissao",
                                   QStringLiteral("SELECT /*PRG #5122*/ VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS FROM "
                                                  "KORVA_RH.FUNCIONARIO WHERE USERNAME LIKE :usuario"));
    montaTela();
    // Has to follow montaTela, which creates the edit.
    FirstTabField = DBEdit2;
    efetivado = false;
    Historico_Pedido = false;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    if (F_DevolucaoDigitacaoPedido == this)
        F_DevolucaoDigitacaoPedido = nullptr;
}

// The record belongs to the assistant: editing, posting or moving it here is seen there too.
db::Query& TF_DevolucaoDigitacaoPedido::pedido() const
{
    return *Assistente->Q_Pedido;
}

// May be null when the order was opened outside a return, so callers test it before reading.
TContextoDevolucao* TF_DevolucaoDigitacaoPedido::contexto() const
{
    return Assistente->Contexto;
}

// The return's company wins over the one on the order. Without a context, as when an existing
// order is just looked at, the order's own company is used.
double TF_DevolucaoDigitacaoPedido::empresaDevolucao() const
{
    return contexto() ? contexto()->CodigoEmpresa : pedido().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// Exit handlers and the customer query's handler ask this before they write or change controls, so
// that looking through an order does not alter it.
bool TF_DevolucaoDigitacaoPedido::editando() const
{
    const db::DatasetState s = pedido().state();
    return s == db::DatasetState::Edit || s == db::DatasetState::Insert;
}

// False until the permission query is open and has a row, so an unknown user gets the restricted
// behaviour. True lifts the limits tied to the user's regions in the lookups and frees the payment
// condition on an existing order.
bool TF_DevolucaoDigitacaoPedido::VisualizarPedidos() const
{
    return Q_VerificaPermissao->active() && !Q_VerificaPermissao->isEmpty() &&
           Q_VerificaPermissao->fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asFloat() != 0;
}

// Lays out the header rows, the credit box, three tabs and the return button, then connects the
// exit handlers. The local helpers share one row counter, so the order of the calls below is the
// order of rows on screen; a row inserted between them shifts those after it.
void TF_DevolucaoDigitacaoPedido::montaTela()
{
    ui::DataSource* ds = Assistente->DS_Pedido;
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new QGridLayout;
    cabecalho->setHorizontalSpacing(4);
    cabecalho->setVerticalSpacing(2);
    int linha = 0;
    // A width of 0 leaves the size to the layout, which is how description edits come to fill the
    // remaining space.
    const auto edit = [ds, corpo](const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        if (largura)
            e->setFixedWidth(largura);
        return e;
    };
    // Descriptions are filled by the exit handlers and take no focus, so tabbing goes from code to
    // code.
    const auto descricao = [&edit](const char* campo) {
        auto* e = edit(campo, campo, 0);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    const auto botao = [corpo](const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), corpo);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // One header row: caption, code, search button, description; in its own
    // panel when the row is shown or hidden as a whole.
    const auto campo = [&](const char* rotulo, ui::DBEdit*& e, const char* nome, const char* coluna, ui::SpeedButton*& b,
                           const char* nomeBotao, const char* colunaDescricao, QFrame** painel = nullptr) {
        // The edit helper creates its controls under the body. When the row has a panel, they are
        // given to it further down.
        QWidget* dono = corpo;
        QHBoxLayout* h = nullptr;
        if (painel) {
            *painel = new QFrame(corpo);
            (*painel)->setObjectName(QString::fromLatin1(rotulo) == QLatin1String("Seção") ? QStringLiteral("Panel_Secao")
                                     : QString::fromUtf8(rotulo).startsWith(QLatin1String("Equipe"))
                                         ? QStringLiteral("Panel_EquipeVenda")
                                         : QStringLiteral("Panel_RegiaoVenda"));
            h = new QHBoxLayout(*painel);
            h->setContentsMargins(0, 0, 0, 0);
            dono = *painel;
        }
        auto* l = new QLabel(QString::fromUtf8(rotulo), dono);
        e = edit(nome, coluna, 80);
        b = botao(nomeBotao);
        l->setBuddy(e);
        ui::DBEdit* d = descricao(colunaDescricao);
        ui::ligaTeclaBusca(e, b);
        // The pointer is copied into the handler because the parameter is a reference to a member.
        // Pesquisa uses it to find the edit that belongs to the button.
        ui::on(b, &QAbstractButton::clicked, this, [this, b] { Pesquisa(b); });
        // Moving the controls into the panel makes one setVisible on the panel hide the complete
        // row. The fixed caption width is needed because a panel has its own layout and does not
        // share the grid's caption column.
        if (h) {
            e->setParent(dono);
            b->setParent(dono);
            d->setParent(dono);
            l->setFixedWidth(130);
            h->addWidget(l);
            h->addWidget(e);
            h->addWidget(b);
            h->addWidget(d, 1);
            // The panel fills all four grid columns of its row: caption, code, button and
            // description.
            cabecalho->addWidget(*painel, linha++, 0, 1, 4);
        } else {
            cabecalho->addWidget(l, linha, 0);
            cabecalho->addWidget(e, linha, 1);
            cabecalho->addWidget(b, linha, 2);
            cabecalho->addWidget(d, linha++, 3);
        }
    };
    campo("Empresa", DBEdit2, "DBEdit2", "CODIGO_EMPRESA", SpeedButton1, "SpeedButton1", "RAZAO_SOCIAL");
    {
        auto* l = new QLabel(QStringLiteral("Pedido"), corpo);
        ui::DBEdit* numero = descricao("NUMERO_PEDIDO");
        l->setBuddy(numero);
        numero->setFixedWidth(100);
        auto* h = new QHBoxLayout;
        h->addWidget(l);
        h->addWidget(numero);
        h->addStretch(1);
        cabecalho->addLayout(h, linha++, 3);
    }
    // Hidden by FormShow and shown again by Q_ClienteAfterOpen when the customer has sections.
    campo("Seção", DBEdit9, "DBEdit9", "ID_SECAO_COMERCIAL", b_secao, "b_secao", "DESCRICAO_SECAO_COMERCIAL", &Panel_Secao);
    campo("Categoria", DBEdit3, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", B_Categoria, "B_Categoria", "DESCRICAO_CATEGORIA");
    campo("Tabela Preço", DBEdit5, "DBEdit5", "NUMERO_TABELA", B_TabelaPreco, "B_TabelaPreco", "DESCRICAO_TABELA_PRECO");
    campo("Condição Pagamento", DBEdit6, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", B_CondicaoPagamento,
          "B_CondicaoPagamento", "DESCRICAO_CONDICAO_PAGAMENTO");
    campo("Espécie Pagamento", DBEdit11, "DBEdit11", "ID_ESPECIE_COBRANCA", B_EspeciePagamento, "B_EspeciePagamento",
          "DESCRICAO_ESPECIE_COBRANCA");
    campo("Cliente", DBEdit4, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", b_Cliente, "b_Cliente", "NOME_FANTASIA_CLIENTE");
    campo("Agente", DBEdit1, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", b_representante, "b_representante",
          "NOME_FANTASIA_REPRESENTANTE");
    campo("Equipe de Venda", dbEquipeVenda, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", b_EquipeVenda, "b_EquipeVenda",
          "DESCRICAO_EQUIPE_VENDA", &Panel_EquipeVenda);
    campo("Região de Venda", DBEdit7, "DBEdit7", "SEQUENCIAL_REGIAO_VENDA", SpeedButton2, "SpeedButton2", "REGIAO_VENDA",
          &Panel_RegiaoVenda);
    {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(QStringLiteral("Data"), corpo);
        dbEmissao = descricao("DATA_EMISSAO");
        dbEmissao->setFixedWidth(100);
        l->setBuddy(dbEmissao);
        CheckBox1 = new QCheckBox(QStringLiteral("Data Entrega"), corpo);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        AdrockDBDateTimeEdit1 = new ui::DBDateEdit(corpo);
        AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
        AdrockDBDateTimeEdit1->setDataSource(ds);
        AdrockDBDateTimeEdit1->setDataField(QStringLiteral("DATA_ENTREGA"));
        AdrockDBDateTimeEdit1->setFixedWidth(100);
        h->addWidget(l);
        h->addWidget(dbEmissao);
        h->addSpacing(12);
        h->addWidget(CheckBox1);
        h->addWidget(AdrockDBDateTimeEdit1);
        h->addStretch(1);
        cabecalho->addLayout(h, linha++, 0, 1, 4);
        // Connected to clicked and not to toggled, because FormShow sets the box from the stored
        // date. A toggled handler would run at that moment and move the focus.
        ui::on(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    }
    cabecalho->setColumnStretch(3, 1);

    auto* topo = new QHBoxLayout;
    topo->addLayout(cabecalho, 1);
    gbSituacaoCliente = new QGroupBox(QStringLiteral("Situação do Cliente "), corpo);
    gbSituacaoCliente->setObjectName(QStringLiteral("gbSituacaoCliente"));
    {
        auto* f = new QFormLayout(gbSituacaoCliente);
        // These edits read the credit query, not the order, so they change when abreCredito runs
        // and cannot be typed into.
        const auto credito = [this](const char* rotulo, const char* coluna) {
            auto* e = new ui::DBEdit(gbSituacaoCliente);
            e->setObjectName(QString::fromLatin1(coluna));
            e->setDataSource(DS_Credito_Cliente);
            e->setDataField(QString::fromLatin1(coluna));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setFixedWidth(110);
            static_cast<QFormLayout*>(gbSituacaoCliente->layout())->addRow(QString::fromUtf8(rotulo), e);
        };
        credito("Limite Crédito", "LIMITE_CREDITO");
        credito("Débito", "LIMITE_DEBITO");
        credito("Saldo", "SALDO");
        credito("Limite p/ Pedido", "LIMITE_PEDIDO");
        credito("Situação", "DESCRICAO");
        (void)f;
    }
    topo->addWidget(gbSituacaoCliente, 0, Qt::AlignTop);
    v->addLayout(topo);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Tab_Produtos = new QWidget(PageControl1);
    Tab_Produtos->setObjectName(QStringLiteral("Tab_Produtos"));
    montaItens(Tab_Produtos);
    PageControl1->addTab(Tab_Produtos, QStringLiteral("&Produtos"));
    Tab_Observacoes = new QWidget(PageControl1);
    Tab_Observacoes->setObjectName(QStringLiteral("Tab_Observacoes"));
    {
        auto* g = new QGridLayout(Tab_Observacoes);
        const auto memo = [this, ds](const char* nome, const char* coluna) {
            auto* m = new ui::DBMemo(Tab_Observacoes);
            m->setObjectName(QString::fromLatin1(nome));
            m->setDataSource(ds);
            m->setDataField(QString::fromLatin1(coluna));
            return m;
        };
        DBMemo1 = memo("DBMemo1", "OBSERVACAO");
        DBMemo2 = memo("DBMemo2", "OBSERVACAO_NOTA");
        // A plain text edit, unlike the two memos beside it: its text is not a column of the
        // order. FormClose reads it as the load list's remarks.
        Memo1 = new QPlainTextEdit(Tab_Observacoes);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        int c = 0;
        for (auto [rotulo, w] : {std::pair<const char*, QWidget*>{"Obs. Expedição", DBMemo1},
                                 {"Obs. Faturamento", DBMemo2},
                                 {"Obs. Romaneio", Memo1}}) {
            auto* l = new QLabel(QString::fromUtf8(rotulo), Tab_Observacoes);
            l->setBuddy(w);
            g->addWidget(l, 0, c);
            g->addWidget(w, 1, c++);
        }
    }
    PageControl1->addTab(Tab_Observacoes, QStringLiteral("Observações"));
    Tab_Descontos = new QWidget(PageControl1);
    Tab_Descontos->setObjectName(QStringLiteral("Tab_Descontos"));
    {
        auto* f = new QFormLayout(Tab_Descontos);
        // Adding the edit through the form layout ties caption and edit together;
        // Visualiza_Descontos later finds the caption from the edit in order to hide both.
        const auto desconto = [this, ds, f](const char* rotulo, const char* coluna) {
            auto* e = new ui::DBEdit(Tab_Descontos);
            e->setObjectName(QString::fromLatin1(coluna));
            e->setDataSource(ds);
            e->setDataField(QString::fromLatin1(coluna));
            e->setFixedWidth(90);
            f->addRow(QString::fromUtf8(rotulo), e);
            return e;
        };
        dbDescontoPromocional = desconto("Desconto Promocional", "DESCONTO_PROMOCIONAL");
        dbDescontoEspecial = desconto("Desconto Especial", "DESCONTO_ESPECIAL");
        dbDescontoFinanceiro = desconto("Desconto Financeiro", "DESCONTO_DUPLICATA");
    }
    PageControl1->addTab(Tab_Descontos, QStringLiteral("Descontos"));
    v->addWidget(PageControl1, 1);

    // Starts hidden; FormShow reveals it when the order was opened as history.
    b_devolucao = Band.addButton(QStringLiteral("b_devolucao"), QStringLiteral("&Devolução"));
    ToolBarBand::setButtonVisible(b_devolucao, false);
    ui::on(b_devolucao, &QAbstractButton::clicked, this, [this] { b_devolucaoClick(b_devolucao); });

    mainLayout()->addWidget(corpo, 1);
    resize(1000, 660);

    // Pesquisa calls these handlers itself after a lookup, so they have to work without a real
    // loss of focus and must not assume that the user typed the value.
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit7->onExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit3->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit6->onExit = [this](QObject* s) { DBEdit6Exit(s); };
    DBEdit11->onExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit9->onExit = [this](QObject* s) { DBEdit9Exit(s); };
    dbEquipeVenda->onExit = [this](QObject* s) { dbEquipeVendaExit(s); };
    // Just these two edits are watched; they are the ones eventFilterCabecalho tests for.
    DBEdit4->installEventFilter(this);
    DBEdit11->installEventFilter(this);
}

// Returning true swallows the key, so Escape does not also reach what would normally handle it.
// Everything not treated here goes on to the base class, whose own filtering depends on seeing it.
bool TF_DevolucaoDigitacaoPedido::eventFilterCabecalho(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Escape in the customer goes on to the agent; Enter in the species adds the items.
        if (watched == DBEdit4 && k == Qt::Key_Escape) {
            DBEdit1->setFocus();
            return true;
        }
        if (watched == DBEdit11 && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            // A refused item raises an exception, and exceptions must not travel through Qt's
            // event dispatch, so it is stopped here.
            ui::guard([this] { b_adicionaClick(b_adiciona); });
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Shows the message, moves the focus if a target was given and ends by raising. Callers count on
// it not returning: DBEdit1Exit, for example, reads the first result row right after the call that
// refuses an empty result. A null target leaves the focus where it is. The type arrives as a plain
// int and is turned back into the dialog's enum.
[[noreturn]] void TF_DevolucaoDigitacaoPedido::recusa(QWidget* foco, const QString& texto, int tipo)
{
    ui::Dialogs::instance().message(texto, static_cast<ui::MsgType>(tipo), ui::Ok);
    if (foco)
        foco->setFocus();
    ui::Abort();
}

// ---- show ----

void TF_DevolucaoDigitacaoPedido::FormShow(QObject* Sender)
{
    // The steps below have an order: settings come first, the section panel is hidden before the
    // customer query opens, and items and permissions are loaded before the controls that depend
    // on them are set.
    TF_DetailGrid2::FormShow(Sender);
    db::Query& p = pedido();
    const auto f = [&p](const char* c) -> db::Field& { return p.fieldByName(QString::fromLatin1(c)); };
    const double empresa = empresaDevolucao();
    // Reads one column of the company's parameter row.
    const auto parametro = [](const char* coluna, double codigo) {
        return BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QString::fromLatin1(coluna),
                          QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
    };
    // Selects the mode of sqlCategorias and the link that DBEdit3Exit accepts.
    vFiltroCategoriaVenda = parametro("FILTRO_CATEGORIA_PEDIDO", empresa).toInt();
    vFiltro_digitacao_pedido = texto(parametro("FILTRO_DIGITACAO_PEDIDO", empresa)).trimmed();
    // The two panels exclude each other: E asks for a sales team, and anything else, an empty
    // setting included, asks for a region.
    Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    Panel_RegiaoVenda->setVisible(vFiltro_digitacao_pedido != QLatin1String("E"));
    // When this is 1, SqlPesquisa and DBEdit5Exit accept only price tables of the order's company.
    tabela_preco_descentralizada = parametro("TABELA_PRECO_DESCENTRALIZADA", DBEdit2->text().toDouble()).toInt();
    LimiteItensPedido = BuscaConfig(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();

    // An order being edited already has an agent and a customer, so its delivery date and
    // permitted discounts can be shown at once. For a new one the discount tab stays hidden until
    // an exit handler fills those in and calls Visualiza_Descontos.
    if (p.state() == db::DatasetState::Edit) {
        CheckBox1->setChecked(!f("DATA_ENTREGA").isNull());
        Visualiza_Descontos();
    } else {
        PageControl1->setTabVisible(PageControl1->indexOf(Tab_Descontos), false);
    }
    AdrockDBDateTimeEdit1->setEnabled(CheckBox1->isChecked());
    EstiloEdicaoControle(AdrockDBDateTimeEdit1, CheckBox1->isChecked());

    DBEdit2->setFocus();
    // Must come before the customer query opens. Its handler shows the panel for a customer with
    // sections, but returns early when the order is not being edited, so hiding is the state to
    // start from.
    Panel_Secao->setVisible(false);
    Q_Cliente->close();
    Q_Cliente->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(f("CODIGO_ENTIDADE_CLIENTE").value());
    Q_Cliente->open();
    abreCredito();
    AbreItens();
    // Opened before the payment condition is looked at below: until then VisualizarPedidos answers
    // false.
    Q_VerificaPermissao->close();
    Q_VerificaPermissao->paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    Q_VerificaPermissao->open();

    // A table that came from the customer is not to be replaced by hand. pintaTabelaPreco follows
    // because it also looks at the items, which AbreItens has loaded by now.
    const bool tabelaLivre = f("TABELA_CLIENTE").isNull();
    DBEdit5->setEnabled(tabelaLivre);
    B_TabelaPreco->setEnabled(tabelaLivre);
    pintaTabelaPreco();
    // A new order may choose its condition freely; on an existing one that takes the permission to
    // view orders.
    const bool condicaoLivre = p.state() == db::DatasetState::Insert || VisualizarPedidos();
    EstiloEdicaoControle(DBEdit6, condicaoLivre);
    B_CondicaoPagamento->setEnabled(condicaoLivre);

    PageControl1->setCurrentWidget(Tab_Produtos);
    ToolBarBand::setButtonVisible(b_devolucao, Historico_Pedido);
    b_devolucao->setEnabled(Historico_Pedido);

    // Grid columns 7 to 9 are shown only for a company that has the billing criterion switched on;
    // counting is from zero.
    const bool criterio = parametro("HABILITA_CRITERIO_FATURAMENTO", f("CODIGO_EMPRESA").asFloat()).toInt() == 1;
    for (int c = 7; c <= 9; ++c)
        DBGrid1->setColumnHidden(c, !criterio);

    // The connected user as the order's agent.
    const db::Result agente =
        devolucao::executa(kSqlAgenteConectado, {{"usuario", UsuarioBanco()}});
    // A row means that the user is an agent through the staff record. Result columns are 0 entity
    // code, 1 agent code, 2 agent type and 3 trade name.
    const bool representanteDigitando = agente.rows() > 0;
    const bool inserindo = p.state() == db::DatasetState::Insert;
    // Under the team filter an agent enters orders in their own name, so a new order is filled in
    // with it. Types S and G may still change the agent; for the others the edit is read-only and
    // the search button off.
    if (representanteDigitando && vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString tipo = agente.text(0, 2);
        if (inserindo) {
            f("CODIGO_ENTIDADE_REPRESENTANTE").setAsFloat(agente.text(0, 0).toDouble());
            f("CODIGO_REPRESENTANTE").setAsFloat(agente.text(0, 1).toDouble());
            f("NOME_FANTASIA_REPRESENTANTE").setAsString(agente.text(0, 3));
        }
        const bool livre = tipo == QLatin1String("S") || tipo == QLatin1String("G");
        DBEdit1->setReadOnly(!livre);
        EstiloEdicaoControle(DBEdit1, livre);
        DBEdit1->setEnabled(true);
        b_representante->setEnabled(livre);
    } else if (!representanteDigitando) {
        if (inserindo)
            for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})
                f(c).setValue(QVariant());
        // A user who is not an agent starts a new order with the agent empty and picks one. An
        // agent working without the team filter falls in neither branch and the controls stay as
        // they were.
        DBEdit1->setReadOnly(false);
        EstiloEdicaoControle(DBEdit1, true);
        b_representante->setEnabled(true);
    }
    // Kept for DBEdit1Exit, which must not send the focus back to the agent edit when the user is
    // an agent and may be unable to change it.
    vRepresentanteDigitando = representanteDigitando;
    vTipoRepresentante = representanteDigitando ? agente.text(0, 2) : QString();
}

// Reads the keys from the order, so it has to run after CODIGO_CLIENTE has been written. On a new
// order the values may still be null and are bound as such; a null customer matches no row and the
// box stays empty.
void TF_DevolucaoDigitacaoPedido::abreCredito()
{
    db::Query& p = pedido();
    Q_Credito_Cliente->close();
    Q_Credito_Cliente->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Q_Credito_Cliente->paramByName(QStringLiteral("codigo_empresa")).setValue(p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Credito_Cliente->paramByName(QStringLiteral("sequencial_pedido"))
        .setValue(p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
    Q_Credito_Cliente->open();
}

// The edit looks open for typing only while the order has no items yet, since their prices came
// from the current table. The last line makes its enabled state follow the search button, so
// callers control both through the button.
void TF_DevolucaoDigitacaoPedido::pintaTabelaPreco()
{
    const bool semItens = !Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty();
    EstiloEdicaoControle(DBEdit5, DBEdit5->isEnabled() && semItens);
    DBEdit5->setEnabled(B_TabelaPreco->isEnabled());
}

// Does nothing while the order is just being viewed. With TEM_SECAO at 2 the panel appears, and on
// a new order the price table button goes off, because DBEdit9Exit will bring the table of the
// chosen section. An existing order keeps the button state that FormShow gives it.
void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(db::Dataset& d)
{
    if (!editando())
        return;
    const double secoes = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("TEM_SECAO")).asFloat();
    Panel_Secao->setVisible(secoes > 0);
    if (pedido().state() == db::DatasetState::Insert) {
        EstiloEdicaoControle(DBEdit5, secoes <= 0);
        B_TabelaPreco->setEnabled(secoes <= 0);
    }
}

// Shows the discount edits that agent and customer allow. The special discount needs both: a row
// of 1, 0, 1, 0 shows the promotional edit alone, as the last 0 is the customer's refusal. Called
// again when the agent or the customer changes, since either can alter the answer.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    db::Query& p = pedido();
    const db::Result r = devolucao::executa(
        QStringLiteral("SELECT NVL(R.DESCONTO_PROMOCIONAL, 0), NVL(R.DESCONTO_CONCEDIDO, 0), NVL(R.DESCONTO_ESPECIAL, 0),"
                       " NVL((SELECT C.PERMITIR_DESCONTO_ESPECIAL FROM KORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE ="
                       " :cliente), 0) FROM KORVA_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = :representante"),
        {{"cliente", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()},
         {"representante", p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()}});
    // Without a matching agent there is no row, each flag is false and the tab is hidden.
    const auto flag = [&r](int c) { return r.rows() > 0 && r.text(0, c).toDouble() == 1; };
    const bool promocional = flag(0), financeiro = flag(1), especial = flag(2) && flag(3);
    const bool pagina = promocional || financeiro || especial;
    PageControl1->setTabVisible(PageControl1->indexOf(Tab_Descontos), pagina);
    if (!pagina)
        return;
    for (auto [e, permitido] : {std::pair<ui::DBEdit*, bool>{dbDescontoPromocional, promocional},
                                {dbDescontoFinanceiro, financeiro},
                                {dbDescontoEspecial, especial}}) {
        e->setVisible(permitido);
        if (auto* l = qobject_cast<QFormLayout*>(Tab_Descontos->layout())->labelForField(e))
            l->setVisible(permitido);
        // While the tab is shown, a discount left over from an earlier agent or customer is set to
        // 0 once its edit is hidden, as the user could no longer see or remove it. Null and 0 are
        // not rewritten, so the order is not touched for nothing.
        if (!permitido && editando() && !e->field()->isNull() && e->field()->asFloat() != 0)
            e->field()->setAsFloat(0);
    }
}

// Ticking opens the date and goes to it, and the stored date is not changed. Unticking erases it,
// if the order is being edited, and sends the focus on: to the agent on a new order, to the
// category on an existing one.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click()
{
    const bool marcado = CheckBox1->isChecked();
    AdrockDBDateTimeEdit1->setEnabled(marcado);
    EstiloEdicaoControle(AdrockDBDateTimeEdit1, marcado);
    if (marcado) {
        AdrockDBDateTimeEdit1->setFocus();
        return;
    }
    if (editando())
        pedido().fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(QVariant());
    (pedido().state() == db::DatasetState::Insert ? DBEdit1 : DBEdit3)->setFocus();
}

// ---- lookups ----

QString TF_DevolucaoDigitacaoPedido::SqlPesquisa(ui::SpeedButton* b, int& coluna) const
{
    // Tells the caller which result column holds the code, counted from 1. Texts that put the
    // description first set it to 2; changing the column order of a text means changing this
    // number with it.
    coluna = 1;
    const bool porRegiao = vFiltro_digitacao_pedido == QLatin1String("R");
    // With the permission the condition is dropped and so is its parameter. Pesquisa copes because
    // it binds just the names it finds in the text.
    const QString restringeUsuario = VisualizarPedidos() ? QString() : QStringLiteral(" AND U.USERNAME = :usuario");
    if (b == SpeedButton1)
        return QStringLiteral("SELECT /*PRG #5122*/ E.CODIGO_EMPRESA \"Código Empresa\", '(' || LPAD(E.CODIGO_EMPRESA::text, "
                              "2, '0') || ') ' || E.RAZAO_SOCIAL \"Razão Social\" FROM KORVA_FIS.EMPRESA E");
    if (b == SpeedButton2)
        return QStringLiteral("SELECT /*PRG #5122*/ DISTINCT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.NOME \"Nome\" FROM "
                              "KORVA_FIN.REGIAO_VENDA RV") +
               (VisualizarPedidos() ? QString()
                                    : QStringLiteral(" JOIN KORVA_FIN.REGIAO_USUARIO U ON U.SEQUENCIAL_REGIAO_VENDA = "
                                                     "RV.SEQUENCIAL_REGIAO_VENDA WHERE U.USERNAME = :usuario"));
    if (b == b_representante) {
        // Any filter other than R uses the sales teams. The outer SELECT drops the agent code,
        // which the dialog does not need but DBEdit1Exit reads from the same text.
        if (!porRegiao)
            return QStringLiteral("SELECT \"Código\", \"Nome Fantasia\" FROM (") + kSqlAgentesEquipe + QStringLiteral(") A");
        return QStringLiteral("SELECT /*PRG #5122*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\" FROM "
                              "KORVA_FIN.REPRESENTANTE R JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE JOIN "
                              "KORVA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE JOIN "
                              "KORVA_FIN.REGIAO_USUARIO U ON U.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE "
                              "RR.SEQUENCIAL_REGIAO_VENDA = :regiao") +
               restringeUsuario;
    }
    // Without an agent on the order the null test lets the customers of every agent through; with
    // one, just that agent's. The region condition is added under filter R alone. DISTINCT is
    // needed because a customer can be linked to several agents.
    if (b == b_Cliente)
        return QStringLiteral("SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME "
                              "\"Razão Social\", E.CPF_CNPJ \"CNPJ\" FROM KORVA_FIN.CLIENTE C JOIN KORVA_VEN.ENTIDADE E ON "
                              "E.ID_ENTIDADE = C.ID_ENTIDADE JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = "
                              "C.CODIGO_CLIENTE WHERE (CAST(:representante AS numeric) IS NULL OR CR.CODIGO_REPRESENTANTE = "
                              ":representante)") +
               (porRegiao ? QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = :regiao") : QString()) +
               QStringLiteral(" ORDER BY 2");
    if (b == B_Categoria)
        return sqlCategorias(vFiltroCategoriaVenda);
    // A null cancelled flag counts as not cancelled. The table has to be linked to the order's
    // agent, the same rule that DBEdit5Exit applies to a typed number.
    if (b == B_TabelaPreco) {
        coluna = 2;
        return QStringLiteral("SELECT /*PRG #5122*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" FROM "
                              "KORVA_VEN.TABELA_PRECO T JOIN KORVA_VEN.Tabela_Preco_Representante R ON "
                              "R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE R.CODIGO_REPRESENTANTE = "
                              ":representante AND NVL(T.CANCELADO, 0) <> 1") +
               (tabela_preco_descentralizada == 1 ? QStringLiteral(" AND T.CODIGO_EMPRESA = :empresa") : QString());
    }
    // The conditions come through the customer's situation, so without a customer on the order the
    // list is empty.
    if (b == B_CondicaoPagamento) {
        coluna = 2;
        return QStringLiteral("SELECT /*PRG #5122*/ CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM "
                              "KORVA_VEN.CONDICAO_PAGAMENTO CP JOIN KORVA_FIN.Condicao_Situacao S ON "
                              "S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN KORVA_FIN.CLIENTE C "
                              "ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE WHERE C.CODIGO_CLIENTE = "
                              ":cliente");
    }
    // A customer with species of their own is offered those; otherwise the agent's are listed.
    // DBEdit4Exit sets the flag, and DBEdit11Exit tests a typed code against the same side.
    if (b == B_EspeciePagamento) {
        coluna = 2;
        const QString tipo = QStringLiteral(
            "CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN "
            "'À Vista' END \"Tipo\"");
        return especie_pagamento_cliente == 1
                   ? QStringLiteral("SELECT /*PRG #5122*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", ") +
                         tipo +
                         QStringLiteral(" FROM KORVA_FIN.ESPECIE_COBRANCA E JOIN KORVA_FIN.Especie_Cobranca_Cliente X ON "
                                        "X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = :cliente")
                   : QStringLiteral("SELECT /*PRG #5122*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", ") +
                         tipo +
                         QStringLiteral(" FROM KORVA_FIN.ESPECIE_COBRANCA E JOIN KORVA_FIN.Especie_Cobranca_Repres X ON "
                                        "X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_REPRESENTANTE = "
                                        ":representante");
    }
    if (b == b_secao) {
        coluna = 2;
        return QStringLiteral("SELECT /*PRG #5122*/ S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM "
                              "KORVA_VEN.SECAO_COMERCIAL S WHERE EXISTS (SELECT 1 FROM korva_ven.secao_comercial_cliente X "
                              "WHERE X.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND X.CODIGO_CLIENTE = :cliente)");
    }
    // Reached by the one button of Pesquisa's table not handled above, the sales team's.
    return QStringLiteral("SELECT /*PRG#270*/ DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\" FROM "
                          "KORVA_VEN.EQUIPE_VENDA EV JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = "
                          "EV.ID_EQUIPE_VENDA WHERE U.USERNAME = :usuario ORDER BY 2");
}

// Runs a lookup for the edit beside the button: builds the text, binds the header's values, opens
// the dialog and treats the choice as if it had been typed.
void TF_DevolucaoDigitacaoPedido::Pesquisa(ui::SpeedButton* b)
{
    // Pairs each button with its edit through member pointers, which allows one static table for
    // every instance. A new search button needs a row here and a branch in SqlPesquisa, or it
    // would get the sales team text.
    static const std::pair<ui::SpeedButton* TF_DevolucaoDigitacaoPedido::*, ui::DBEdit* TF_DevolucaoDigitacaoPedido::*>
        kEdits[] = {{&TF_DevolucaoDigitacaoPedido::SpeedButton1, &TF_DevolucaoDigitacaoPedido::DBEdit2},
                    {&TF_DevolucaoDigitacaoPedido::b_secao, &TF_DevolucaoDigitacaoPedido::DBEdit9},
                    {&TF_DevolucaoDigitacaoPedido::B_Categoria, &TF_DevolucaoDigitacaoPedido::DBEdit3},
                    {&TF_DevolucaoDigitacaoPedido::B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::DBEdit5},
                    {&TF_DevolucaoDigitacaoPedido::B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::DBEdit6},
                    {&TF_DevolucaoDigitacaoPedido::B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::DBEdit11},
                    {&TF_DevolucaoDigitacaoPedido::b_Cliente, &TF_DevolucaoDigitacaoPedido::DBEdit4},
                    {&TF_DevolucaoDigitacaoPedido::b_representante, &TF_DevolucaoDigitacaoPedido::DBEdit1},
                    {&TF_DevolucaoDigitacaoPedido::b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::dbEquipeVenda},
                    {&TF_DevolucaoDigitacaoPedido::SpeedButton2, &TF_DevolucaoDigitacaoPedido::DBEdit7}};
    ui::DBEdit* e = nullptr;
    for (const auto& [botao, edit] : kEdits)
        if (this->*botao == b)
            e = this->*edit;
    // A button outside the table does nothing.
    if (!e)
        return;
    e->setFocus();
    int coluna = 1;
    const QString sql = SqlPesquisa(b, coluna);
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The header's values are bound: the dialog keeps the parameters its wrapped text still names.
    db::Query& q = *F_PesquisaGlobal2->Query;
    db::Query& p = pedido();
    // The text is set before the values because the parameters looked up below come from it.
    q.close();
    q.setSql(sql);
    const QVariant equipe = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).value();
    // A missing team becomes 0, which the team text reads as every team. Other missing values stay
    // null, and the conditions that use them either match nothing or test for null themselves.
    const std::pair<const char*, QVariant> valores[] = {
        {"usuario", UsuarioBanco()},
        {"regiao", p.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value()},
        {"representante", p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()},
        {"cliente", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()},
        {"empresa", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
        {"equipe", equipe.isNull() || !equipe.isValid() ? QVariant(0.0) : equipe}};
    for (const auto& [nome, v] : valores)
        if (db::Param* x = q.params().findParam(QString::fromLatin1(nome))) {
            // Wrapping the literal in a string_view compares the characters; two const char
            // pointers would compare addresses. The user name is bound as text, and the codes as
            // numbers so that they match numeric columns.
            if (nome == std::string_view("usuario"))
                x->setAsString(v.toString());
            else if (v.isNull() || !v.isValid())
                x->setValue(QVariant());
            else
                x->setAsFloat(v.toDouble());
        }
    // The second column number is the other one of the first two: a text with the code in column 2
    // passes 2 and 1, one with the code first passes 1 and 2.
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql, coluna, coluna == 1 ? 2 : 1, 1, pgWordSearch);
    // No choice leaves the order as it was, not even put into edit.
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    if (!editando())
        p.edit();
    // The record has to be in edit before a field is written. The exit handler then fills the
    // description and applies the checks; a refusal there raises out of this method.
    e->field()->setValue(escolhido);
    if (e->onExit)
        e->onExit(e);
}

// ---- exits ----

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& p = pedido();
    p.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIS.Empresa"), QStringLiteral("Razao_Social"),
                             QStringLiteral("codigo_empresa"), {}, p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()));
}

// An empty or zero code clears the name. With the permission the name is looked up directly;
// without it the region has to be linked to the user, and if it is not, the focus returns to the
// edit and the name is cleared without a message.
void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(QObject*)
{
    if (!editando())
        return;
    db::Field& regiao = pedido().fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    db::Field& nome = pedido().fieldByName(QStringLiteral("REGIAO_VENDA"));
    if (regiao.isNull() || regiao.asFloat() == 0) {
        nome.setValue(QVariant());
        return;
    }
    if (VisualizarPedidos()) {
        nome.setValue(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                 QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {}, regiao.value()));
        return;
    }
    const QVariant v = db::firstValue(QStringLiteral("SELECT RV.NOME FROM KORVA_FIN.REGIAO_VENDA RV JOIN KORVA_FIN.REGIAO_USUARIO U ON "
                                            "U.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA WHERE "
                                            "RV.SEQUENCIAL_REGIAO_VENDA = :regiao AND U.USERNAME = :usuario"),
                             {{"regiao", regiao.asFloat()}, {"usuario", UsuarioBanco()}});
    if (!v.isValid()) {
        DBEdit7->setFocus();
        nome.setValue(QVariant());
        return;
    }
    nome.setValue(v);
}

// Resolves the typed entity code into the agent code, name and order form. It is skipped when the
// order has not changed or the code is empty or zero. Filter E also checks that the agent belongs
// to one of the user's teams, while R takes the agent as found.
void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& entidade = p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
    if (!RegistroAlterado(&p) || entidade.isNull() || entidade.asFloat() == 0)
        return;
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QVariant equipe = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).value();
        // Wraps the lookup's own text, so typed and listed agents follow one rule. A missing team
        // is sent as 0, which accepts the agents of all the user's teams.
        const db::Result r = devolucao::executa(
            QStringLiteral("SELECT * FROM (") + kSqlAgentesEquipe + QStringLiteral(") A WHERE \"Código\" = :entidade"),
            {{"usuario", UsuarioBanco()},
             {"equipe", equipe.isValid() && !equipe.isNull() ? equipe.toDouble() : 0.0},
             {"entidade", entidade.asFloat()}});
        if (r.rows() == 0)
            recusa(vRepresentanteDigitando ? nullptr : DBEdit1, kAgenteEquipe, int(ui::MsgType::Warning));
        // Columns follow kSqlAgentesEquipe: 0 the entity code, 1 the trade name, 2 the agent code.
        // Reordering that SELECT breaks these reads.
        p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(r.text(0, 2).toDouble());
        p.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).setAsString(r.text(0, 1));
    } else if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // The entity's ID is the bridge: the typed code gives the ID, and the ID gives both the
        // agent code and the name.
        const QVariant id = BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                       QStringLiteral("CODIGO_ENTIDADE"), {}, entidade.asFloat());
        p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))
            .setValue(BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                 QStringLiteral("ID_ENTIDADE"), {}, id));
        p.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE"))
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"),
                                 QStringLiteral("ID_ENTIDADE"), {}, id));
    }
    // Depends on the agent code written just above, as do the discounts that follow.
    p.fieldByName(QStringLiteral("FORMA_PEDIDO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                             QStringLiteral("CODIGO_REPRESENTANTE"), {},
                             p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()));
    Visualiza_Descontos();
}

// Checks a new customer and then fills in what follows from it. The checks come before
// CODIGO_CLIENTE is written, so a refusal leaves the derived customer fields as they were. Price
// table, condition and species are filled in only while they are empty, which preserves what the
// user has already chosen.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& entidade = p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    if (entidade.isNull() || !RegistroAlterado(&p))
        return;
    // Reopening also runs Q_ClienteAfterOpen, which shows or hides the section panel for the new
    // customer before the checks below.
    Q_Cliente->close();
    Q_Cliente->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(entidade.asFloat());
    Q_Cliente->open();
    // An entity that is not a customer gives a null code. No agent link can match null, so such an
    // entity is refused by the agent check further down.
    const QVariant cliente = Q_Cliente->isEmpty() ? QVariant() : Q_Cliente->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();

    // Another order of the customer today (days compared, not instants).
    if (devolucao::PedidoDoClienteNoDia(cliente, p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()) &&
        ui::Dialogs::instance().message(kMesmaData, ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes)
        ui::Abort();
    // A blocked customer is refused whatever the agent. The focus is not moved by this refusal or
    // by the next.
    if (devolucao::ClienteBloqueado(cliente))
        recusa(nullptr, kBloqueado, int(ui::MsgType::Error));
    if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR JOIN KORVA_FIN.REPRESENTANTE R ON"
                               " R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE JOIN KORVA_VEN.ENTIDADE E ON"
                               " E.ID_ENTIDADE = R.ID_ENTIDADE WHERE CR.CODIGO_CLIENTE = :cliente AND E.CODIGO_ENTIDADE ="
                               " :agente"),
                {{"cliente", cliente}, {"agente", p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).value()}}))
        recusa(nullptr, kNaoRepresentante, int(ui::MsgType::Error));

    // Written before the discounts and the credit are refreshed, because both read the customer
    // from the order.
    p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    p.fieldByName(QStringLiteral("NOME_FANTASIA_CLIENTE"))
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("CODIGO_ENTIDADE"),
                             {}, entidade.asFloat()));
    Visualiza_Descontos();
    abreCredito();

    // The customer's own price table, when it has no sections.
    const double secoes = Q_Cliente->isEmpty() ? 0 : Q_Cliente->fieldByName(QStringLiteral("TEM_SECAO")).asFloat();
    if (secoes == 0 && p.fieldByName(QStringLiteral("NUMERO_TABELA")).isNull()) {
        const db::Result t = devolucao::executa(
            QStringLiteral("SELECT T.NUMERO_TABELA, T.DESCRICAO FROM KORVA_FIN.CLIENTE C JOIN KORVA_VEN.TABELA_PRECO T ON"
                           " T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO WHERE C.CODIGO_CLIENTE = :cliente AND"
                           " NVL(T.CANCELADO, 0) <> 1"),
            {{"cliente", cliente}});
        // A table of the customer's own is filled in and its button switched off; without one the
        // user may search. A cancelled table counts as none.
        const bool propria = t.rows() > 0;
        if (propria) {
            p.fieldByName(QStringLiteral("NUMERO_TABELA")).setAsFloat(t.text(0, 0).toDouble());
            p.fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).setAsString(t.text(0, 1));
        }
        EstiloEdicaoControle(DBEdit5, !propria);
        B_TabelaPreco->setEnabled(!propria);
    }
    // The one condition the customer's situation allows.
    if (p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).isNull()) {
        const db::Result c = devolucao::executa(
            QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM KORVA_VEN.CONDICAO_PAGAMENTO CP JOIN"
                           " KORVA_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_CONDICAO_PAGAMENTO ="
                           " CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN KORVA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE ="
                           " S.SEQUENCIAL_SITUACAO_CLIENTE WHERE C.CODIGO_CLIENTE = :cliente"),
            {{"cliente", cliente}});
        // With exactly one allowed condition there is nothing to choose. With two or more the
        // field stays empty for the user, and DBEdit6Exit checks the choice.
        if (c.rows() == 1) {
            p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsFloat(c.text(0, 0).toDouble());
            p.fieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).setAsString(c.text(0, 1));
        }
    }
    // The customer's own payment species, its default filled in.
    if (p.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).isNull()) {
        const db::Result e = devolucao::executa(
            QStringLiteral("SELECT X.ID_ESPECIE_COBRANCA, E.DESCRICAO, NVL(X.PADRAO, 0) FROM"
                           " KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X JOIN KORVA_FIN.ESPECIE_COBRANCA E ON"
                           " E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = :cliente"),
            {{"cliente", cliente}});
        // Decides from here on whether the species lookup and its check use the customer's list or
        // the agent's.
        especie_pagamento_cliente = e.rows() > 0 ? 1 : 0;
        // Only a single default is used. Flags 0, 1, 0 give index 1 and a count of 1, so the
        // second species is filled in; flags 1, 1, 0 give a count of 2 and the field stays empty.
        int padrao = -1, padroes = 0;
        for (int i = 0; i < e.rows(); ++i)
            if (e.text(i, 2).toDouble() == 1) {
                padrao = i;
                ++padroes;
            }
        if (padroes == 1) {
            p.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(e.text(padrao, 0).toDouble());
            p.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).setAsString(e.text(padrao, 1));
        }
    }
    // Goes to the section first when there is one, since it determines the price table, and
    // otherwise to the category.
    if (Panel_Secao->isVisible() && DBEdit9->isEnabled())
        DBEdit9->setFocus();
    else if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
}

// Accepts a category when the configured link offers it: mode 0 wants the agent's, mode 1 the
// customer's, and other modes take either. A category linked just to the customer is therefore
// refused in mode 0 and accepted in mode 2.
void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& categoria = p.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (!RegistroAlterado(&p) || categoria.isNull() || categoria.asFloat() == 0)
        return;
    const QString vinculo = vFiltroCategoriaVenda == 0   ? QStringLiteral("R.TIPO = 'R'")
                            : vFiltroCategoriaVenda == 1 ? QStringLiteral("R.TIPO = 'C'")
                                                         : QStringLiteral("1 = 1");
    // The joined text of mode 2 serves for every mode and the link is filtered outside it, so the
    // same four parameters are bound each time. An invalid result means that no row matched.
    const QVariant descricao =
        db::firstValue(QStringLiteral("SELECT \"Descrição\" FROM (") + sqlCategorias(2) +
                  QStringLiteral(") R WHERE R.\"Código\" = :categoria AND ") + vinculo,
              {{"representante", p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()},
               {"cliente", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()},
               {"empresa", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
               {"categoria", categoria.asFloat()}});
    if (!descricao.isValid())
        recusa(DBEdit3, kCategoria, int(ui::MsgType::Warning));
    p.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setValue(descricao);
}

// Checks that the typed table is linked to the order's agent and, where tables are kept per
// company, that it belongs to the order's company. The description is written only after that.
void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& numero = p.fieldByName(QStringLiteral("NUMERO_TABELA"));
    if (!RegistroAlterado(&p) || numero.isNull() || numero.asFloat() == 0)
        return;
    const QString daEmpresa = tabela_preco_descentralizada == 1 ? QStringLiteral(" AND T.CODIGO_EMPRESA = :empresa") : QString();
    if (!existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.TABELA_PRECO T JOIN KORVA_VEN.TABELA_PRECO_REPRESENTANTE R ON"
                               " R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE T.NUMERO_TABELA = :numero AND"
                               " R.CODIGO_REPRESENTANTE = :representante") +
                    daEmpresa,
                {{"numero", numero.asFloat()},
                 {"representante", p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()},
                 {"empresa", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}))
        recusa(nullptr, kTabelaRepresentante, int(ui::MsgType::Error));
    // One number can exist both for the company and without a company. Sorting nulls last prefers
    // the company's: for table 5 with a row for company 2 and one for none, an order of company 2
    // gets the first description.
    p.fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))
        .setValue(db::firstValue(QStringLiteral("SELECT DESCRICAO FROM KORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :numero AND"
                                       " (CODIGO_EMPRESA = :empresa OR CODIGO_EMPRESA IS NULL) ORDER BY CODIGO_EMPRESA"
                                       " NULLS LAST LIMIT 1"),
                        {{"numero", numero.asFloat()}, {"empresa", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}));
}

// Runs whenever the order is being edited, changed or not. The condition is valid if the
// customer's situation allows it, and the same query supplies the description, so a missing row is
// the refusal.
void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& codigo = p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    if (!editando() || codigo.isNull() || codigo.asFloat() == 0)
        return;
    const QVariant descricao = db::firstValue(
        QStringLiteral("SELECT CP.DESCRICAO FROM KORVA_VEN.CONDICAO_PAGAMENTO CP JOIN KORVA_FIN.CONDICAO_SITUACAO S ON"
                       " S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN KORVA_FIN.CLIENTE C ON"
                       " C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE JOIN KORVA_VEN.ENTIDADE E ON"
                       " E.ID_ENTIDADE = C.ID_ENTIDADE WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :codigo AND"
                       " E.CODIGO_ENTIDADE = :entidade LIMIT 1"),
        {{"codigo", codigo.asFloat()}, {"entidade", p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).value()}});
    if (!descricao.isValid())
        recusa(nullptr, kCondicao, int(ui::MsgType::Error));
    p.fieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).setValue(descricao);
}

// Tests the typed species against the list the lookup would show: the customer's when DBEdit4Exit
// found species of their own, otherwise the agent's. The message follows the same choice, so the
// user learns which side does not allow it.
void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& especie = p.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (!RegistroAlterado(&p) || especie.isNull() || especie.asFloat() == 0)
        return;
    const bool doCliente = especie_pagamento_cliente == 1;
    const bool achou = doCliente
                           ? existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X JOIN KORVA_FIN.CLIENTE C"
                                                   " ON C.CODIGO_CLIENTE = X.CODIGO_CLIENTE JOIN KORVA_VEN.ENTIDADE E ON"
                                                   " E.ID_ENTIDADE = C.ID_ENTIDADE WHERE X.ID_ESPECIE_COBRANCA = :especie AND"
                                                   " E.CODIGO_ENTIDADE = :entidade"),
                                    {{"especie", especie.asFloat()},
                                     {"entidade", p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).value()}})
                           : existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES X JOIN"
                                                   " KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE ="
                                                   " X.CODIGO_REPRESENTANTE JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE ="
                                                   " R.ID_ENTIDADE WHERE X.ID_ESPECIE_COBRANCA = :especie AND"
                                                   " E.CODIGO_ENTIDADE = :entidade"),
                                    {{"especie", especie.asFloat()},
                                     {"entidade", p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).value()}});
    if (!achou)
        recusa(nullptr, doCliente ? kEspecieCliente : kEspecieRepresentante, int(ui::MsgType::Error));
    p.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie.asFloat()));
}

// Choosing a section also chooses the price table, replacing the one on the order. The left join
// returns a section without a table too, and the number is then set to null. A section that is not
// linked to the customer changes nothing.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(QObject*)
{
    db::Query& p = pedido();
    db::Field& secao = p.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL"));
    if (secao.isNull() || !RegistroAlterado(&p))
        return;
    const db::Result r = devolucao::executa(
        QStringLiteral("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO FROM korva_ven.secao_comercial_cliente X JOIN"
                       " KORVA_VEN.SECAO_COMERCIAL S ON S.ID_SECAO_COMERCIAL = X.ID_SECAO_COMERCIAL LEFT JOIN"
                       " KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = X.SEQUENCIAL_TABELA_PRECO WHERE"
                       " X.CODIGO_CLIENTE = :cliente AND X.ID_SECAO_COMERCIAL = :secao"),
        {{"cliente", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}, {"secao", secao.asFloat()}});
    if (r.rows() == 0)
        return;
    p.fieldByName(QStringLiteral("DESCRICAO_SECAO_COMERCIAL")).setAsString(r.text(0, 0));
    // Null is tested on its own, because converting an empty text would store table number 0.
    p.fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1).toDouble()));
    p.fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).setAsString(r.text(0, 2));
}

// Resolves the team's code into its name and ID, provided that the user belongs to the team.
// Otherwise both are set to null, so the order does not keep the ID of an earlier team.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(QObject*)
{
    db::Query& p = pedido();
    db::Field& codigo = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"));
    if (codigo.isNull() || !RegistroAlterado(&p))
        return;
    // The typed code is bound, never joined into the text.
    const db::Result r = devolucao::executa(
        QStringLiteral("SELECT EV.DESCRICAO, EV.ID_EQUIPE_VENDA FROM KORVA_VEN.EQUIPE_VENDA EV JOIN"
                       " KORVA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA WHERE U.USERNAME ="
                       " :usuario AND EV.CODIGO_EQUIPE_VENDA = :codigo LIMIT 1"),
        {{"usuario", UsuarioBanco()}, {"codigo", codigo.asFloat()}});
    p.fieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).setValue(r.rows() ? QVariant(r.text(0, 0)) : QVariant());
    p.fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).setValue(r.rows() ? QVariant(r.text(0, 1).toDouble()) : QVariant());
}

// ---- new, save, close ----

void TF_DevolucaoDigitacaoPedido::Grava()
{
    // Rethrowing is essential: B_GravaClick would otherwise go on to mark the order as saved and
    // close the window. After a save that succeeds, the assistant's pending key is reset to 0.
    try {
        TF_DetailGrid2::Grava();
    } catch (...) {
        // The order's key under selection key 0 stays when a later check refuses.
        Assistente->GravaChavePendente();
        throw;
    }
    Assistente->chavePendente = 0;
}

// The header is put into edit before the base class starts a new item. The add button is enabled
// last, after the base class has set its own buttons.
void TF_DevolucaoDigitacaoPedido::B_NovoClick(QObject* Sender)
{
    if (!editando())
        pedido().edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_adiciona->setEnabled(true);
}

// Grava raises when a check refuses, so the flag and the closing are reached only after a
// successful save. The flag must be set before close, because FormClose reads it to decide on the
// load list.
void TF_DevolucaoDigitacaoPedido::B_GravaClick(QObject*)
{
    if (!editando())
        pedido().edit();
    Grava();
    // Only a saved order makes its load list.
    efetivado = true;
    close();
}

// Decides what becomes of the order when the window closes. The base class may already have
// refused, and then nothing is touched. Both the deletion and the load list happen here, so code
// that closes the window has to go through this method.
void TF_DevolucaoDigitacaoPedido::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == TCloseAction::caNone)
        return;
    // The item being typed is written before the items are looked at, as
    // going through them would.
    db::Query& itens = *Q_Item_Pedido;
    if (itens.active() && itens.state() == db::DatasetState::Edit) {
        // An untouched item is cancelled, which avoids a needless write. If posting a changed one
        // fails, guard returns false and the window stays open, so what was typed is not lost.
        if (!itens.modified())
            itens.cancel();
        else if (!ui::guard([&itens] { itens.post(); })) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    const double numero = Assistente->pedido;
    const double retorno = contexto() ? contexto()->idDevolucaoPedido : 0;
    // Rows that refer to the order go before the order itself. passo makes the three deletions one
    // transaction, or part of the one already open, so a failure does not leave an order half
    // removed. Number and return are copied, with 0 for the return when there is no context.
    const auto excluiPedido = [numero, retorno] {
        devolucao::passo([&] {
            devolucao::executa(QStringLiteral("DELETE FROM KORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO ="
                                              " :pedido AND ID_DEVOLUCAO_PEDIDO = :retorno"),
                               {{"pedido", numero}, {"retorno", retorno}});
            devolucao::executa(QStringLiteral("DELETE FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"),
                               {{"pedido", numero}});
            devolucao::executa(QStringLiteral("DELETE FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"),
                               {{"pedido", numero}});
        });
    };
    // An order left without items goes with its link to the return.
    if (numero != 0 &&
        !existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"), {{"pedido", numero}})) {
        excluiPedido();
    } else if (numero != 0 &&
               existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido AND"
                                     " NVL(VALOR_UNITARIO, 0) <= 0"),
                      {{"pedido", numero}})) {
        // A null unit price counts as zero here. Anything but Yes, closing the question included,
        // keeps the window open so that the prices can be corrected.
        if (ui::Dialogs::instance().message(kValorZerado, ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes) {
            Action = TCloseAction::caNone;
            return;
        }
        excluiPedido();
        return;
    }
    // Leaving without saving keeps an order that has priced items but makes no load list for it.
    if (!efetivado)
        return;
    db::Query& p = pedido();
    const auto f = [&p](const char* c) { return p.fieldByName(QString::fromLatin1(c)).value(); };
    TContextoDevolucao* c = contexto();
    // The load list and its orders are one piece of work.
    devolucao::passo([&] {
        const double romaneio = ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ROMANEIO"));
        // The list is created as released, dated by the database clock, and leaves on the order's
        // issue date. Vehicle plate, seal and carrier come from the return; without one the first
        // two are empty texts. A carrier of 0 means none and is stored as null.
        devolucao::executa(
            QStringLiteral("INSERT INTO KORVA_VEN.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,"
                           " Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre,"
                           " sequencial_transportadora, liberado) VALUES (:romaneio, :empresa, korva.sysdate(), :saida,"
                           " :regiao, :usuario, :observacoes, :placa, :lacre, :transportadora, 1)"),
            {{"romaneio", romaneio},
             {"empresa", f("CODIGO_EMPRESA")},
             {"saida", p.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime()},
             {"regiao", f("SEQUENCIAL_REGIAO_VENDA")},
             {"usuario", UsuarioBanco()},
             {"observacoes", Memo1->toPlainText()},
             {"placa", c ? c->PlacaVeiculo : QString()},
             {"lacre", c ? c->NumeroLacre : QString()},
             {"transportadora", c && c->SequencialTransportadora != 0 ? QVariant(c->SequencialTransportadora) : QVariant()}});
        // Ties the orders listed under selection key 0 to the new list. It is in the same step as
        // the insert, so a failure here also takes back the list.
        devolucao::executa(QStringLiteral("UPDATE KORVA_VEN.PEDIDO SET ordem_carregamento = 0, sequencial_romaneio ="
                                          " :romaneio WHERE sequencial_pedido IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN"
                                          " WHERE CHAVE = 0)"),
                           {{"romaneio", romaneio}});
    });
}

// Mode, title and order are set before AbreConsultas because they decide which keys it binds. The
// window is modal, so the local owner keeps it alive until the user closes it, and the guard then
// clears the global pointer before the window is destroyed.
void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(QObject*)
{
    auto detalhes = std::make_unique<TF_AprovacaoTituloPagarDetalhe>(this);
    F_AprovacaoTituloPagarDetalhe = detalhes.get();
    const auto solta = qScopeGuard([] { F_AprovacaoTituloPagarDetalhe = nullptr; });
    detalhes->titulo_historico = true;
    detalhes->SequencialTituloReceber = TituloHistorico;
    detalhes->SequencialPedidoHistorico = pedido().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    detalhes->AbreConsultas();
    ui::Dialogs::instance().showModal(detalhes.get());
}

} // namespace korva
