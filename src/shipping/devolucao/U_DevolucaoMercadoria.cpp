/*
 * Prepares the return of goods from an issued invoice and hands it to a wizard. CarregaNota is the
 * one way an invoice gets in or out of the form: it fills Contexto, opens the invoice lines and
 * empties the list of returned items. The user then copies lines into the in-memory
 * Q_WorkItemPedido and edits them, and totais recalculates the totals in Contexto after each
 * change. b_assistenteClick completes Contexto through PreencheContexto and shows the wizard,
 * which works on the same Contexto by pointer and leaves its outcome there.
 */
#include "shipping/devolucao/U_DevolucaoMercadoria.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/liquidacao/RecebimentoBanco.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

// The constructor does not set this pointer, so whoever creates the form has to; the destructor
// resets it.
TF_DevolucaoMercadoria* F_DevolucaoMercadoria = nullptr;

namespace {

const QString kSemNota = QStringLiteral("Informe a nota fiscal devolvida!");
const QString kNotaInexistente = QStringLiteral("Nota fiscal não encontrada nesta empresa!");
const QString kSemItem = QStringLiteral("Selecione um item da nota fiscal!");
const QString kItemRepetido = QStringLiteral("Este item já foi incluído na devolução!");

// An invoice of the company with its order, customer and load list.
const QString kSqlNota = QStringLiteral(R"sql(SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL, C.CGC, N.VALOR_TOTAL, R.PLACA_VEICULO, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO IP
                          WHERE IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND IP.ID_DISTRIBUICAO_PEDIDO IS NOT NULL)
            THEN 1 ELSE 0 END PEDIDO_AGRUPADO
  FROM KORVA_MAT.NOTA_SAIDA N
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)sql");

// The invoice's lines; an invoice without lines of its own is read from its
// order. The order's line of the product gives the units and prices the
// re-invoicing order copies.
const QString kSqlItens = QStringLiteral(R"sql(SELECT I.SEQUENCIAL_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.QUANTIDADE_CAIXA CAIXAS,
       I.VALOR_TOTAL, coalesce(I.VALOR_ICMS_ST, 0) VALOR_ICMS_ST, coalesce(I.VALOR_UNITARIO, L.VALOR_UNITARIO) VALOR_UNITARIO,
       L.TIPO_UNIDADE_MEDIDA, L.UNIDADE_MEDIDA_FATURAMENTO, L.QUANTIDADE_FATURAMENTO, L.VALOR_UNITARIO_FATURAMENTO,
       L.VALOR_UNITARIO_TABELA
  FROM KORVA_MAT.ITEM_NOTA_SAIDA I
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN LATERAL (SELECT IP.* FROM KORVA_VEN.ITEM_PEDIDO IP
                      WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO LIMIT 1) L ON true
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
UNION ALL
SELECT IP.SEQUENCIAL_PRODUTO, P.DESCRICAO, IP.QUANTIDADE, NULL, IP.VALOR_TOTAL, 0, IP.VALOR_UNITARIO,
       IP.TIPO_UNIDADE_MEDIDA, IP.UNIDADE_MEDIDA_FATURAMENTO, IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO_FATURAMENTO,
       IP.VALOR_UNITARIO_TABELA
  FROM KORVA_VEN.ITEM_PEDIDO IP
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_NOTA_SAIDA X WHERE X.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)
 ORDER BY 1)sql");

double centavos(double v)
{
    return Centavos(v);
}

// Columns are read-only unless editavel is passed as true. Field names are plain ASCII, but titles
// carry accents such as those of Descrição and so are decoded as UTF-8.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura, bool editavel = false)
{
    ui::DatasetModel::Column c;
    c.fieldName = QString::fromLatin1(campo);
    c.title = QString::fromUtf8(titulo);
    c.width = largura;
    c.readOnly = !editavel;
    return c;
}

} // namespace

// The datasets and data sources come first because montaTela binds the combo box and the grids to
// them.
TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_DevolucaoMercadoria"));
    setWindowTitle(QStringLiteral("Devolução de Produtos"));

    // The key stays a column of its own beside the joined text, because the combo box shows
    // DESCRICAO but every query of this form filters by CODIGO_EMPRESA.
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(QStringLiteral(R"sql(SELECT E.CODIGO_EMPRESA, E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO
  FROM KORVA_FIS.EMPRESA E
 ORDER BY E.CODIGO_EMPRESA)sql"));
    DS_Empresa = new ui::DataSource(Q_Empresa, this);
    Q_NotaSaida = new db::Query(this);
    Q_NotaSaida->setObjectName(QStringLiteral("Q_NotaSaida"));
    Q_NotaSaida->setSql(kSqlNota);
    Q_ItemNota = new db::Query(this);
    Q_ItemNota->setObjectName(QStringLiteral("Q_ItemNota"));
    Q_ItemNota->setSql(kSqlItens);
    DS_ItemNota = new ui::DataSource(Q_ItemNota, this);
    Q_Parametros = new db::Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->setSql(QStringLiteral(R"sql(SELECT P.CODIGO_INSTRUCAO_PARCIAL, P.CODIGO_INSTRUCAO_INTEGRAL, P.CODIGO_BONIFICACAO,
       P.CLASSIFICACAO_SEM_ENVIO, P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO
  FROM KORVA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"));
    // The commission type is a left join, so a representative without one still gives a row. An
    // order without a representative gives none, which PreencheContexto turns into an empty
    // composicao.
    Q_Representante = new db::Query(this);
    Q_Representante->setObjectName(QStringLiteral("Q_Representante"));
    Q_Representante->setSql(QStringLiteral(R"sql(SELECT R.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL, TC.COMPOSICAO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql"));

    // The returned items live in memory, one row per product; this form writes none of them to the
    // database.
    Q_WorkItemPedido = new db::MemTable(this);
    Q_WorkItemPedido->setObjectName(QStringLiteral("Q_WorkItemPedido"));
    Q_WorkItemPedido->addFieldDef(QStringLiteral("SEQUENCIAL_PRODUTO"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("DESCRICAO"), db::DataType::String, 100);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("QUANTIDADE_FATURADA"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("QUANTIDADE"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("CAIXAS"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("DESCONTO"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("VALOR_TOTAL"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("VALOR_ICMS_ST"), db::DataType::Float);
    // What the re-invoicing order's lines take of each returned item.
    Q_WorkItemPedido->addFieldDef(QStringLiteral("VALOR_UNITARIO"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("TIPO_UNIDADE_MEDIDA"), db::DataType::String, 1);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), db::DataType::String, 10);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("QUANTIDADE_FATURAMENTO"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), db::DataType::Float);
    Q_WorkItemPedido->addFieldDef(QStringLiteral("VALOR_UNITARIO_TABELA"), db::DataType::Float);
    // Creates the table from the definitions above, so a new field has to be added before this
    // call.
    Q_WorkItemPedido->createDataset();
    // Covers both a newly added item and an edited one. Removing a row is not a post, so
    // b_removeClick calls totais itself.
    Q_WorkItemPedido->afterPost = [this](db::Dataset&) { totais(); };
    DS_WorkItemPedido = new ui::DataSource(Q_WorkItemPedido, this);

    montaTela();

    // The context gets the datasets themselves and not copies: a row removed through the context
    // disappears from this form's grid as well, and the pointers hold only as long as this form
    // exists.
    Contexto.Q_WorkItemPedido = Q_WorkItemPedido;
    Contexto.Q_Parametros = Q_Parametros;
    // Lets the holder of the context remove the current returned item with the same steps as the
    // button, including the new totals. b_remove is read when the function is called, not here.
    Contexto.RemoveItem = [this] { b_removeClick(b_remove); };
    Contexto.Q_InstrucaoTitulo = SqlInstrucaoTituloDevolucao();
    Contexto.Q_Titulo_Aberto = SqlTitulosAbertos();
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria()
{
    // The test keeps the destruction of one form from clearing a pointer that already refers to
    // another.
    if (F_DevolucaoMercadoria == this)
        F_DevolucaoMercadoria = nullptr;
}

// Builds the controls from top to bottom and connects the handlers at the end, when the widgets
// they use all exist.
void TF_DevolucaoMercadoria::montaTela()
{
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(6, 4, 6, 4);

    auto* nota = new QGroupBox(QStringLiteral("Nota Fiscal Devolvida"), corpo);
    auto* g = new QGridLayout(nota);
    DBLookupComboBox1 = new ui::DBLookupComboBox(nota);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(300);
    g->addWidget(new QLabel(QStringLiteral("Empresa"), nota), 0, 0);
    g->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    Edit_Nota = new TNumEdit(nota);
    Edit_Nota->setObjectName(QStringLiteral("Edit_Nota"));
    Edit_Nota->SetDecimals(0);
    Edit_Nota->setFixedWidth(100);
    b_nota = new ui::SpeedButton(QStringLiteral("..."), nota);
    b_nota->setObjectName(QStringLiteral("b_nota"));
    Lb_Nota = new QLabel(nota);
    Lb_Nota->setObjectName(QStringLiteral("Lb_Nota"));
    g->addWidget(new QLabel(QStringLiteral("Nota Saída"), nota), 1, 0);
    g->addWidget(Edit_Nota, 1, 1);
    g->addWidget(b_nota, 1, 2);
    g->addWidget(Lb_Nota, 1, 3);
    g->setColumnStretch(3, 1);
    v->addWidget(nota);

    auto* tipo = new QHBoxLayout;
    AdrockRadioGroup1 = new ui::RadioGroup(QStringLiteral("Operação"), corpo);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    // The position of an option is its meaning: PreencheContexto passes the index on as
    // Contexto.tipo, so Devolução is 0, Retorno de Bonificação 4 and the last one 8. Add new
    // options at the end, or the numbers of the others change.
    AdrockRadioGroup1->setItems({QStringLiteral("Devolução"), QStringLiteral("Refaturamento"),
                                 QStringLiteral("Instruções"), QStringLiteral("Bonificação"),
                                 QStringLiteral("Retorno de Bonificação"), QStringLiteral("Devolução Rejeitada"),
                                 QStringLiteral("Classificação"), QStringLiteral("Devolução com Título a Pagar"),
                                 QStringLiteral("Devolução com Abatimento Outra Venda")});
    AdrockRadioGroup1->setColumns(3);
    AdrockRadioGroup1->setItemIndex(0);
    tipo->addWidget(AdrockRadioGroup1, 3);
    auto* lado = new QVBoxLayout;
    AdrockRadioGroup2 = new ui::RadioGroup(QStringLiteral("Tipo"), corpo);
    AdrockRadioGroup2->setObjectName(QStringLiteral("AdrockRadioGroup2"));
    // Passed on as Contexto.extensao, 0 for Parcial and 1 for Integral. It is the user's choice
    // and is not derived from the quantities returned.
    AdrockRadioGroup2->setItems({QStringLiteral("Parcial"), QStringLiteral("Integral")});
    AdrockRadioGroup2->setColumns(2);
    AdrockRadioGroup2->setItemIndex(0);
    lado->addWidget(AdrockRadioGroup2);
    CheckBox1 = new QCheckBox(QStringLiteral("Quebra de Peso"), corpo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    lado->addWidget(CheckBox1);
    tipo->addLayout(lado, 1);
    v->addLayout(tipo);

    v->addWidget(new QLabel(QStringLiteral("Itens da Nota Fiscal"), corpo));
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_ItemNota);
    // The invoice lines are just the source from which b_adicionaClick copies; changes are made in
    // the second grid.
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({coluna("SEQUENCIAL_PRODUTO", "Produto", 70), coluna("DESCRICAO", "Descrição", 300),
                         coluna("QUANTIDADE", "Quantidade", 90), coluna("CAIXAS", "Caixas", 70),
                         coluna("VALOR_TOTAL", "Valor Total", 100), coluna("VALOR_ICMS_ST", "ICMS ST", 80)});
    v->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    b_adiciona = new ui::SpeedButton(QStringLiteral("&Adiciona Item"), corpo);
    b_adiciona->setObjectName(QStringLiteral("b_adiciona"));
    b_remove = new ui::SpeedButton(QStringLiteral("&Remove Item"), corpo);
    b_remove->setObjectName(QStringLiteral("b_remove"));
    botoes->addWidget(b_adiciona);
    botoes->addWidget(b_remove);
    botoes->addStretch(1);
    v->addLayout(botoes);
    v->addWidget(new QLabel(QStringLiteral("Itens Devolvidos"), corpo));
    DBGrid2 = new ui::DBGrid(corpo);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_WorkItemPedido);
    // Quantity, boxes and discount can be typed. The invoiced quantity stays fixed because totais
    // divides by it.
    DBGrid2->setColumns({coluna("SEQUENCIAL_PRODUTO", "Produto", 70), coluna("DESCRICAO", "Descrição", 300),
                         coluna("QUANTIDADE_FATURADA", "Qtde Faturada", 90),
                         coluna("QUANTIDADE", "Qtde Devolvida", 100, true), coluna("CAIXAS", "Caixas", 70, true),
                         coluna("DESCONTO", "Desconto", 90, true)});
    v->addWidget(DBGrid2, 1);

    auto* pagar = new QGroupBox(QStringLiteral("Título a Pagar"), corpo);
    auto* p = new QHBoxLayout(pagar);
    Edit_Fornecedor = new TNumEdit(pagar);
    Edit_Fornecedor->setObjectName(QStringLiteral("Edit_Fornecedor"));
    Edit_Fornecedor->SetDecimals(0);
    Edit_Fornecedor->setFixedWidth(90);
    Lb_Fornecedor = new QLabel(pagar);
    Lb_Fornecedor->setObjectName(QStringLiteral("Lb_Fornecedor"));
    Edit_ValorDevolucao = new TNumEdit(pagar);
    Edit_ValorDevolucao->setObjectName(QStringLiteral("Edit_ValorDevolucao"));
    Edit_ValorDevolucao->SetDecimals(2);
    Edit_ValorDevolucao->SetShowSeparator(true);
    Edit_ValorDevolucao->setFixedWidth(120);
    p->addWidget(new QLabel(QStringLiteral("Fornecedor"), pagar));
    p->addWidget(Edit_Fornecedor);
    p->addWidget(Lb_Fornecedor, 1);
    p->addWidget(new QLabel(QStringLiteral("Valor"), pagar));
    p->addWidget(Edit_ValorDevolucao);
    v->addWidget(pagar);

    auto* rodape = new QHBoxLayout;
    Lb_Situacao = new QLabel(corpo);
    Lb_Situacao->setObjectName(QStringLiteral("Lb_Situacao"));
    b_assistente = new ui::SpeedButton(QStringLiteral("A&ssistente de Devolução"), corpo);
    b_assistente->setObjectName(QStringLiteral("b_assistente"));
    b_assistente->setMinimumWidth(200);
    rodape->addWidget(Lb_Situacao, 1);
    rodape->addWidget(b_assistente);
    v->addLayout(rodape);
    mainLayout()->addWidget(corpo, 1);
    resize(1000, 680);

    Edit_Nota->onExit = [this](QObject* s) { Edit_NotaExit(s); };
    Edit_Fornecedor->onExit = [this](QObject* s) { Edit_FornecedorExit(s); };
    ui::ligaTeclaBusca(Edit_Nota, b_nota);
    ui::on(b_nota, &QAbstractButton::clicked, this, [this] { b_notaClick(b_nota); });
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(b_adiciona); });
    ui::on(b_remove, &QAbstractButton::clicked, this, [this] { b_removeClick(b_remove); });
    ui::on(b_assistente, &QAbstractButton::clicked, this, [this] { b_assistenteClick(b_assistente); });
    // The activated signal comes from a choice by the user, not from setKeyValue, so FormShow does
    // its own load. Invoice numbers are looked up within a company, so the number and all that was
    // loaded for it are dropped; choosing the same company again does this too.
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this] {
        Edit_Nota->SetValue(0);
        CarregaNota(0);
    });
}

void TF_DevolucaoMercadoria::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Reopened at each show to pick up changes to the companies. The list is refreshed before the
    // key is set, so that the key is looked for among the current rows.
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->refreshList();
    DBLookupComboBox1->setKeyValue(EmpresaAtual());
    CarregaNota(0);
}

// Turns the invoice number into its internal key, which is what CarregaNota takes. A number of 0
// means no invoice and clears the form without a message.
void TF_DevolucaoMercadoria::Edit_NotaExit(QObject*)
{
    if (Edit_Nota->Value() == 0) {
        CarregaNota(0);
        return;
    }
    db::Params p;
    p.add(QStringLiteral("empresa")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    p.add(QStringLiteral("nota")).setAsFloat(Edit_Nota->Value());
    // An aggregate without GROUP BY returns one row even when nothing matches, with null in it, so
    // the null test below is the one that detects an unknown number. If several invoices share the
    // number, the lowest key wins. Invoices without an order are left out, since the return is
    // built on the order.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT min(N.SEQUENCIAL_NOTA_SAIDA) FROM KORVA_MAT.NOTA_SAIDA N"
                       " WHERE N.CODIGO_EMPRESA = :empresa AND N.NOTA_SAIDA = :nota AND N.SEQUENCIAL_PEDIDO IS NOT NULL"),
        p);
    const QVariant chave = r.rows() && !r.isNull(0, 0) ? QVariant(r.text(0, 0).toDouble()) : QVariant();
    if (!chave.isValid() || chave.isNull()) {
        ui::Dialogs::instance().message(kNotaInexistente, ui::MsgType::Information, ui::Ok);
        // Clears the previous invoice first, so that the wizard cannot be started with it while
        // the field shows a number that was not found.
        CarregaNota(0);
        Edit_Nota->setFocus();
        // Leaves the handler here, so the load below is not reached without a key.
        ui::Abort();
    }
    CarregaNota(chave.toDouble());
}

void TF_DevolucaoMercadoria::b_notaClick(QObject*)
{
    Edit_Nota->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    db::Query& q = *F_PesquisaGlobal2->Query;
    // Uses the same two conditions as Edit_NotaExit, the company and the presence of an order, so
    // that an invoice offered here is also found there.
    const QString sql = QStringLiteral(R"sql(SELECT N.NOTA_SAIDA "Nota", N.SEQUENCIAL_PEDIDO "Pedido", N.DATA_EMISSAO "Emissão",
       C.RAZAO_SOCIAL "Cliente", N.VALOR_TOTAL "Valor"
  FROM KORVA_MAT.NOTA_SAIDA N
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE N.CODIGO_EMPRESA = :EMPRESA
   AND N.SEQUENCIAL_PEDIDO IS NOT NULL)sql");
    // Open has no argument for the company, so the value is bound on the search window's own
    // query. The SQL has to be set before that, because it is what declares the parameter.
    q.close();
    q.setSql(sql);
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 4, 1, pgWordSearch);
    if (v.isNull() || !v.isValid())
        return;
    // The value picked is treated as an invoice number, not as a key, and therefore takes the same
    // route as a typed one.
    Edit_Nota->SetValue(v.toDouble());
    Edit_NotaExit(Edit_Nota);
}

// Loads the invoice with this key, or clears the form when the key is 0 or matches nothing. Both
// cases run through the same steps, so each field of the context set here is either filled or
// reset.
void TF_DevolucaoMercadoria::CarregaNota(double SequencialNotaSaida)
{
    Q_NotaSaida->close();
    Q_NotaSaida->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(SequencialNotaSaida);
    Q_NotaSaida->open();
    // Any load discards the returned items, even when the same invoice is loaded again, because
    // they belong to the lines being replaced.
    Q_WorkItemPedido->emptyTable();
    const auto f = [this](const char* c) { return Q_NotaSaida->fieldByName(QString::fromLatin1(c)).asFloat(); };
    // Without a row there are no values to read, so each assignment below falls back to 0 or an
    // empty string, and nothing of the previous invoice remains.
    const bool achou = !Q_NotaSaida->isEmpty();
    Contexto.SequencialNotaSaida = achou ? SequencialNotaSaida : 0;
    Contexto.sequencialPedido = achou ? f("SEQUENCIAL_PEDIDO") : 0;
    Contexto.CodigoCliente = achou ? f("CODIGO_CLIENTE") : 0;
    // 1 when at least one distribution item of the order has a distribution assigned, otherwise 0.
    Contexto.pedidoAgrupado = achou ? int(f("PEDIDO_AGRUPADO")) : 0;
    Contexto.PlacaVeiculo = achou ? Q_NotaSaida->fieldByName(QStringLiteral("PLACA_VEICULO")).asString() : QString();
    Contexto.NumeroLacre = achou ? Q_NotaSaida->fieldByName(QStringLiteral("NUMERO_LACRE")).asString() : QString();
    Contexto.SequencialTransportadora = achou ? f("SEQUENCIAL_TRANSPORTADORA") : 0;
    // A return number from an earlier wizard run must not carry over to this invoice.
    Contexto.idDevolucaoPedido = 0;
    // The format with no decimals keeps a long order number readable: by default Qt would show
    // 1234567 as 1.23457e+06.
    Lb_Nota->setText(achou ? QStringLiteral("Pedido %1 - %2")
                                 .arg(QString::number(Contexto.sequencialPedido, 'f', 0),
                                      Q_NotaSaida->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString())
                           : QString());
    Q_ItemNota->close();
    // Both keys are needed: the lines come from the invoice if it has any, and otherwise from the
    // order. After a failed load both are 0, which replaces the lines of the previous invoice.
    Q_ItemNota->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(Contexto.SequencialNotaSaida);
    Q_ItemNota->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Contexto.sequencialPedido);
    Q_ItemNota->open();
    // The returning customer as a supplier, by its CNPJ or CPF.
    const QString cgc = achou ? Q_NotaSaida->fieldByName(QStringLiteral("CGC")).asString().trimmed() : QString();
    // An empty document number is not searched for, as it identifies nobody. No match also ends as
    // 0, because an empty QVariant converts to 0.
    Edit_Fornecedor->SetValue(
        cgc.isEmpty()
            ? 0
            : BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CODIGO_FORNECEDOR"),
                         QStringLiteral("CGC"), {}, cgc)
                  .toDouble());
    // Called directly to bring the supplier's name in line with the code just set.
    Edit_FornecedorExit(Edit_Fornecedor);
    // The list is empty at this point, so this brings the totals to 0 and also overwrites a value
    // typed for the previous invoice.
    totais();
    Lb_Situacao->clear();
}

// Copies the current line of the upper grid into the returned items, at first with its full
// quantity.
void TF_DevolucaoMercadoria::b_adicionaClick(QObject*)
{
    if (!Q_ItemNota->active() || Q_ItemNota->isEmpty()) {
        ui::Dialogs::instance().message(kSemItem, ui::MsgType::Information, ui::Ok);
        ui::Abort();
    }
    const double produto = Q_ItemNota->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    // The product identifies a returned item, so a product already in the list is refused, even if
    // it comes from another line of the invoice.
    if (Q_WorkItemPedido->locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)) {
        ui::Dialogs::instance().message(kItemRepetido, ui::MsgType::Information, ui::Ok);
        ui::Abort();
    }
    db::MemTable& w = *Q_WorkItemPedido;
    w.append();
    // Copies the value as a variant, so the same helper serves text and numbers.
    const auto copia = [this, &w](const char* de, const char* para) {
        w.fieldByName(QString::fromLatin1(para)).setValue(Q_ItemNota->fieldByName(QString::fromLatin1(de)).value());
    };
    copia("SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO");
    copia("DESCRICAO", "DESCRICAO");
    // The quantity is copied twice: QUANTIDADE_FATURADA stays as the base of the proportion and
    // QUANTIDADE is the one the user lowers. For a line of 10 the item starts as 10 of 10, that
    // is, at its full value.
    copia("QUANTIDADE", "QUANTIDADE_FATURADA");
    copia("QUANTIDADE", "QUANTIDADE");
    copia("CAIXAS", "CAIXAS");
    copia("VALOR_TOTAL", "VALOR_TOTAL");
    copia("VALOR_ICMS_ST", "VALOR_ICMS_ST");
    for (const char* c : {"VALOR_UNITARIO", "TIPO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                          "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
        copia(c, c);
    // The invoice line has no source for this field, so it starts at 0 and is typed by the user.
    w.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(0);
    // Posting runs afterPost and with it totais, so no separate call is needed here.
    w.post();
}

// Removes the current row of the lower grid and does nothing on an empty list. It also serves
// Contexto.RemoveItem.
void TF_DevolucaoMercadoria::b_removeClick(QObject*)
{
    if (Q_WorkItemPedido->isEmpty())
        return;
    Q_WorkItemPedido->remove();
    totais();
}

// Shows the name for the supplier code. Code 0 skips the search, and an unknown code leaves the
// label empty because an empty QVariant converts to an empty string.
void TF_DevolucaoMercadoria::Edit_FornecedorExit(QObject*)
{
    Lb_Fornecedor->setText(Edit_Fornecedor->Value() == 0
                               ? QString()
                               : BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                            QStringLiteral("CODIGO_FORNECEDOR"), {}, Edit_Fornecedor->Value())
                                     .toString());
}

// The five totals of the returned items, from their invoice lines for the
// quantity returned.
void TF_DevolucaoMercadoria::totais()
{
    double valor = 0, st = 0, desconto = 0;
    db::MemTable& w = *Q_WorkItemPedido;
    // The loop moves the cursor of the table that the lower grid shows, so the current row is
    // remembered and restored. An empty table has no row to go back to.
    const db::Bookmark b = w.bookmark();
    for (w.first(); !w.eof(); w.next()) {
        const double faturada = w.fieldByName(QStringLiteral("QUANTIDADE_FATURADA")).asFloat();
        // The share of the line that is returned, for example 4 of 10 gives 0.4. Without an
        // invoiced quantity the whole line counts, which also avoids a division by zero.
        const double parte = faturada > 0 ? w.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() / faturada : 1;
        valor += parte * w.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
        st += parte * w.fieldByName(QStringLiteral("VALOR_ICMS_ST")).asFloat();
        // The discount is added as typed and not scaled by the share, since it already refers to
        // the returned item.
        desconto += w.fieldByName(QStringLiteral("DESCONTO")).asFloat();
    }
    if (!w.isEmpty())
        w.gotoBookmark(b);
    // Go by the sums and not by the names: totalDesconto2 is the goods alone and totalDesconto is
    // goods plus ST, neither being a discount. With 4 of 10 returned from a line of 500.00 with
    // 50.00 of ST and a discount of 5.00, the five values are 200, 20, 220, 5 and 225.
    Contexto.totalDesconto2 = centavos(valor);
    Contexto.totalValorIcmsSt = centavos(st);
    Contexto.totalDesconto = centavos(valor + st);
    Contexto.descontoSobrepreco = centavos(desconto);
    Contexto.totalGeral = centavos(valor + st + desconto);
    // Replaces whatever is in the field, so a value typed by the user lasts only until the totals
    // are next calculated.
    Edit_ValorDevolucao->SetValue(Contexto.totalDesconto);
}

// Brings the choices on the screen into the context just before the wizard starts; the invoice's
// own data is already there from CarregaNota.
void TF_DevolucaoMercadoria::PreencheContexto()
{
    Contexto.tipo = AdrockRadioGroup1->itemIndex();
    Contexto.extensao = AdrockRadioGroup2->itemIndex();
    Contexto.quebraPeso = CheckBox1->isChecked();
    Contexto.CodigoEmpresa = DBLookupComboBox1->keyValue().toDouble();
    // Despite its name, this field receives the supplier code from the Título a Pagar group, not
    // the customer of the invoice.
    Contexto.ClienteDevolucao = Edit_Fornecedor->Value();
    Contexto.ValorDevolucao = Edit_ValorDevolucao->Value();
    // Reopened for the company now selected, and left open because the context shares this query.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Contexto.CodigoEmpresa);
    Q_Parametros->open();
    // A company without a parameter row gets 0.
    Contexto.codigoInstrucaoIntegral =
        Q_Parametros->isEmpty() ? 0 : Q_Parametros->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL")).asFloat();
    Q_Representante->close();
    Q_Representante->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Contexto.sequencialPedido);
    Q_Representante->open();
    Contexto.composicao =
        Q_Representante->isEmpty() ? QString() : Q_Representante->fieldByName(QStringLiteral("COMPOSICAO")).asString();
    totais();
    // Read again because totais has just rewritten the field. On return the context therefore
    // holds the calculated value, and the caller puts a typed one back.
    Contexto.ValorDevolucao = Edit_ValorDevolucao->Value();
}

void TF_DevolucaoMercadoria::b_assistenteClick(QObject*)
{
    // The key in the context counts here, not the number in the field, so an invoice has to have
    // been found and loaded.
    if (Contexto.SequencialNotaSaida == 0) {
        ui::Dialogs::instance().message(kSemNota, ui::MsgType::Information, ui::Ok);
        Edit_Nota->setFocus();
        ui::Abort();
    }
    // Has to be read before PreencheContexto, which overwrites the field. If the items add up to
    // 220 and the user typed 200, the context goes to 220 and then back to 200; a field at 0
    // leaves the calculated 220.
    const double valor = Edit_ValorDevolucao->Value();
    PreencheContexto();
    // A value typed by the user stands.
    if (valor != 0)
        Contexto.ValorDevolucao = valor;
    // The receivable detail makes the wizard at its creation.
    if (!F_DevolucaoMercadoriaAssistente)
        m_titulos = std::make_unique<TF_Titulo_Receber_Novo>(this);
    // Read after the step above, because the pointer may be null until then. m_titulos keeps the
    // receivable form alive, so a later click finds the wizard and reuses it.
    TF_DevolucaoMercadoriaAssistente* a = F_DevolucaoMercadoriaAssistente;
    // Set at every start, so a reused wizard works on the context of the form that opens it.
    a->Contexto = &Contexto;
    // Reset before showing, so that success in an earlier run is not taken for the result of this
    // one.
    Contexto.AssistenteConcluido = false;
    ui::Dialogs::instance().showModal(a);
    // Runs after the modal wizard has closed. This form sets the return number only to 0, so the
    // number shown here is the one left in the shared context during the wizard.
    Lb_Situacao->setText(Contexto.AssistenteConcluido
                             ? QStringLiteral("Devolução %1 concluída.").arg(QString::number(Contexto.idDevolucaoPedido, 'f', 0))
                             : QStringLiteral("Assistente cancelado."));
}

} // namespace korva
