// The return order's items: copied from the returned goods, replaced by the
// components of their product, priced and checked against the order's price
// table before each is written.
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "framework/C_PesquisaGlobal.h"
#include "shipping/devolucao/ConsultaDevolucao.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

using devolucao::existe;

namespace {

// Shown by Q_Item_PedidoBeforePost when the number of stored items equals LimiteItensPedido.
const QString kLimite = QStringLiteral("Quantidade de itens maior que a quantidade permitida.");
const QString kForaDaTabela = QStringLiteral("Este produto não pertence à esta tabela! ");
const QString kSemComposicao = QStringLiteral("Este produto não possui composição!");
// The %1 takes the limit that refused the price, with two decimals: the base, released,
// promotional or minimum price, depending on which test failed.
const QString kMinimo = QStringLiteral("Valor unitário não pode ser menor que %1 !");

// The unit is stored as U or P and read here as UN or KG, so it has to be turned back before a
// write. A line in units is worth quantity times net weight times unit value: 10 units of 2.5 kg
// at 4.00 give 100.00. VALOR_TOTAL_GERAL repeats the order's total on each row and rounds only
// after adding, so two lines of 1.004 show 1.00 each but total 2.01.
const QString kSqlItens = QStringLiteral(R"sql(SELECT /*PRG #5122*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.ACRESCIMO_FINANCEIRO, I.DESCONTO, I.DATA_VALIDADE,
       I.MODO_EMBARQUE, I.PRECO_CUSTO, I.EXPEDIDO EXPEDIDO_ITEM, I.ROTULO, I.QUANTIDADE_FATURAMENTO,
       I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END DESC_UNIDADE,
       P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO, 2)
            ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2) END VALOR_TOTAL,
       ROUND(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO
                      ELSE I.QUANTIDADE * I.VALOR_UNITARIO END) OVER (), 2) VALOR_TOTAL_GERAL,
       NVL(I.VALOR_UNITARIO_US, 0) - NVL(I.ACRESCIMO_FINANCEIRO, 0) * NVL(I.QUANTIDADE, 0) VALOR_TOTAL_US,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND I.SEQUENCIAL_ITEM_PEDIDO > 0
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql");

// Writes only the columns that an edit or the pricing may change; VALOR_TOTAL is calculated by the
// query and is not stored. The OLD_ parameter is the key as it was read. Another field made
// editable in the grid is kept only if it is added here too.
const QString kModifyItem = QStringLiteral(R"sql(UPDATE /*PRG #5122*/ KORVA_VEN.ITEM_PEDIDO SET
   QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
   PRECO_CUSTO = :PRECO_CUSTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,
   VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
   QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
   VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)sql");

const QString kDeleteItem = QStringLiteral(
    "DELETE /*PRG #5122*/ FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");

// Lines in kilos count their quantity as it is, the others multiply it by the product's net
// weight: 8 kilos plus 10 units of 2.5 kg give 33. A SUM without grouping returns one row even for
// an order without items, and NVL makes it 0, so the caller needs no test for an empty result.
const QString kSqlPeso = QStringLiteral(R"sql(SELECT /*PRG #5122*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE
                     ELSE P.PESO_LIQUIDO * I.QUANTIDADE END), 0) PESO_BRUTO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql");

// Used for the copy of the returned goods, which writes straight to the table because the dataset
// refuses inserts. The shipping mode is fixed at 'B'; the other values come by name from
// b_adicionaClick.
const QString kInsereItem = QStringLiteral(R"sql(INSERT /*PRG #5122*/ INTO KORVA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,
   MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
   QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_TABELA)
VALUES (:item, :pedido, :produto, :quantidade, :unitario, :unidade, 'B', :producao_dia, :expedido, :unidade_faturamento,
        :unitario_faturamento, :quantidade_faturamento, :tabela))sql");

// Keeps a missing number missing: a null field goes to the database as null and not as 0, which
// would read as a real quantity or price.
QVariant numeroOuNulo(const db::Field& f)
{
    return f.isNull() ? QVariant() : QVariant(f.asFloat());
}

} // namespace

// Creates the queries, the grid and the buttons of the items page. The queries come first because
// the data source and the grid are built on them, and b_adicionaClick, AbreItens and the item
// events use these pointers without testing them, so this has to run before any of those.
void TF_DevolucaoDigitacaoPedido::montaItens(QWidget* pagina)
{
    Q_Item_Pedido = new db::Query(this);
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->setSql(kSqlItens);
    // Posts and deletions stay in the dataset's cache until applyUpdates sends them with the
    // statements below; Q_Item_PedidoAfterPost and b_excluiClick do that at once, row by row.
    Q_Item_Pedido->setCachedUpdates(true);
    db::UpdateSql& u = Q_Item_Pedido->updateSql();
    u.modifySQL = kModifyItem.split(u'\n');
    u.deleteSQL = kDeleteItem.split(u'\n');
    // Rows enter the order only through the SQL of b_adicionaClick and b_ComposicaoClick, so an
    // insert started from the grid is stopped here. That is also why no insert statement is set
    // above.
    Q_Item_Pedido->beforeInsert = [](db::Dataset&) { ui::Abort(); };
    // Remembers the table value before the pricing can overwrite it: Q_Item_PedidoBeforePost puts
    // this value back when the order is a re-invoicing.
    Q_Item_Pedido->afterEdit = [this](db::Dataset& d) {
        valorTabelaEntrada = d.fieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).asFloat();
    };
    Q_Item_Pedido->beforePost = [this](db::Dataset& d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido->afterPost = [this](db::Dataset& d) { Q_Item_PedidoAfterPost(d); };
    // The formats are set after each opening because AbreItens closes and reopens the query after
    // every change to the items.
    Q_Item_Pedido->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR_TOTAL", "DESCONTO"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                              "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("###,##0.00"));
    };
    // Only quantity and unit value lead to a new total. CalculaTotalItem itself writes
    // VALOR_TOTAL, which is not in this test, so its own change does not call it again.
    connect(Q_Item_Pedido, &db::Dataset::dataChanged, this, [this](db::Field* f) {
        if (f && (f->fieldName() == QLatin1String("QUANTIDADE") || f->fieldName() == QLatin1String("VALOR_UNITARIO")))
            CalculaTotalItem();
    });
    DS_Item_Pedido = new ui::DataSource(Q_Item_Pedido, this);
    Q_Peso = new db::Query(this);
    Q_Peso->setObjectName(QStringLiteral("Q_Peso"));
    Q_Peso->setSql(kSqlPeso);
    DS_Peso = new ui::DataSource(Q_Peso, this);
    Q_Composicao = new db::Query(this);
    Q_Composicao->setObjectName(QStringLiteral("Q_Composicao"));
    Q_Composicao->setSql(QStringLiteral("SELECT /*PRG #5122*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM "
                                        "KORVA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    // The price function is queried like a table and returns the prices and the minimum weight for
    // one product under the order's conditions. Q_Item_PedidoBeforePost fills its twelve
    // parameters before each opening; the last three arguments are fixed.
    Q_PPL_TABELA_PRECO = new db::Query(this);
    Q_PPL_TABELA_PRECO->setObjectName(QStringLiteral("Q_PPL_TABELA_PRECO"));
    Q_PPL_TABELA_PRECO->setSql(QStringLiteral(
        "SELECT /*PRG #5122*/ * FROM KORVA_VEN.PKG_TABELA_PRECO__PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO, "
        ":CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA, "
        ":CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, 0, NULL, 0)"));
    Q_TipoComissao = new db::Query(this);
    Q_TipoComissao->setObjectName(QStringLiteral("Q_TipoComissao"));
    Q_TipoComissao->setSql(QStringLiteral(
        "SELECT /*PRG #5122*/ T.COMPOSICAO FROM korva_fin.tipo_comissao T JOIN KORVA_FIN.REPRESENTANTE R ON "
        "R.id_tipo_comissao = T.ID_TIPO_COMISSAO WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    auto* h = new QHBoxLayout;
    DBGrid1 = new ui::DBGrid(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item_Pedido);
    // The order of the columns matters: other methods address them by position, with 3 for the
    // quantity, where the cursor is placed, and 4 for the unit, whose keys eventFilter handles. A
    // column added or moved before them means changing those numbers.
    DBGrid1->setColumns({ui::ColunaLargura("CODIGO_PRODUTO", "Produto", 70, true), ui::ColunaLargura("NOME", "Descrição", 260, true),
                         ui::ColunaLargura("DATA_VALIDADE", "Validade", 80, true), ui::ColunaLargura("QUANTIDADE", "Quantidade", 90, false),
                         ui::ColunaLargura("TIPO_UNIDADE_MEDIDA", "Und", 40, true), ui::ColunaLargura("VALOR_UNITARIO", "Unitário", 90, false),
                         ui::ColunaLargura("VALOR_TOTAL", "Total", 90, true),
                         ui::ColunaLargura("UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", 80, false),
                         ui::ColunaLargura("QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", 90, false),
                         ui::ColunaLargura("VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", 90, false)});
    DBGrid1->onTitleClick = [this](int c) { AlternaOrdemGrid(DBGrid1, c); };
    // Lets eventFilter see the grid's keys before the grid does, which the unit column depends on.
    DBGrid1->installEventFilter(this);
    h->addWidget(DBGrid1, 1);
    auto* botoes = new QVBoxLayout;
    const auto botao = [pagina, botoes](const char* nome, const QString& texto) {
        auto* b = new ui::SpeedButton(texto, pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setMinimumWidth(110);
        botoes->addWidget(b);
        return b;
    };
    b_adiciona = botao("b_adiciona", QStringLiteral("&Adiciona Itens"));
    b_Composicao = botao("b_Composicao", QStringLiteral("&Composição"));
    b_exclui = botao("b_exclui", QStringLiteral("E&xclui Item"));
    botoes->addStretch(1);
    h->addLayout(botoes);
    v->addLayout(h, 1);
    auto* rodape = new QHBoxLayout;
    lbValorTotal = new QLabel(pagina);
    lbValorTotal->setObjectName(QStringLiteral("lbValorTotal"));
    lbPesoTotal = new QLabel(pagina);
    lbPesoTotal->setObjectName(QStringLiteral("lbPesoTotal"));
    rodape->addWidget(lbValorTotal);
    rodape->addSpacing(24);
    rodape->addWidget(lbPesoTotal);
    rodape->addStretch(1);
    v->addLayout(rodape);
    // Stays off until b_adicionaClick has run, as there is no copied item to break into components
    // before that.
    b_Composicao->setEnabled(false);
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(b_adiciona); });
    ui::on(b_Composicao, &QAbstractButton::clicked, this, [this] { b_ComposicaoClick(b_Composicao); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(b_exclui); });
}

// Reads the items and the weight again for the order in the header and refreshes both labels. It
// is called after every write, since copies and components bypass the dataset. The reopened query
// has lost its edit state and position, so callers that need them must restore them.
void TF_DevolucaoDigitacaoPedido::AbreItens()
{
    const QVariant numero = pedido().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    Q_Item_Pedido->close();
    Q_Item_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(numero);
    Q_Item_Pedido->open();
    Q_Peso->close();
    Q_Peso->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(numero);
    Q_Peso->open();
    // The total comes from the current row, which serves because each row carries the same figure;
    // an order without items has no row to read and shows 0.
    const double total =
        Q_Item_Pedido->isEmpty() ? 0 : Q_Item_Pedido->fieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).asFloat();
    lbValorTotal->setText(QStringLiteral("Valor Total Pedido: %L1").arg(total, 0, 'f', 2));
    lbPesoTotal->setText(
        QStringLiteral("Peso Total Pedido: %L1").arg(Q_Peso->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat(), 0, 'f', 2));
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() const
{
    // A setting that cannot be read counts as switched off: the item is then posted without the
    // minimum price checks instead of being blocked by the error.
    try {
        return BuscaConfig(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void TF_DevolucaoDigitacaoPedido::CalculaTotalItem()
{
    db::Query& q = *Q_Item_Pedido;
    // Changes reported outside an edit, such as those of a reopening, must not write to the row.
    // The value set below is only a preview while the user types: it is not in the update
    // statement, and the reading after the post replaces it.
    if (q.state() != db::DatasetState::Edit)
        return;
    const double quantidade = q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    const double unitario = q.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat();
    const bool unidade = q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QLatin1String("UN");
    const double peso = q.fieldByName(QStringLiteral("PESO_BRUTO")).asFloat();
    q.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(ArredondaDecimal(unidade ? quantidade * peso * unitario : quantidade * unitario, 2));
}

// ---- copying the returned items ----

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(QObject*)
{
    // The handler can also be called directly, so the state of the button is tested here as well.
    // The button is switched off after a copy, which keeps a second call from repeating the work.
    if (!b_adiciona->isEnabled() || !b_adiciona->isVisible())
        return;
    db::Query& p = pedido();
    TContextoDevolucao* c = contexto();
    // Without a context the kind is -1, which is not a re-invoicing, so no table value would be
    // carried over.
    const int tipo = c ? c->tipo : -1;
    // A header still being edited is saved first, so that the order exists before the link and the
    // items refer to it. It goes back to edit mode afterwards, so the user can go on changing it.
    if (editando()) {
        Grava();
        devolucao::passo([&] {
            // A second copy (after "Novo" or a deletion) keeps the one link.
            devolucao::executa(QStringLiteral("INSERT INTO korva_ven.devolucao_pedido_refaturado"
                                              " (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)"
                                              " SELECT nextval('korva_ven.sq_devolucao_pedido_refaturado'), :retorno,"
                                              " :pedido WHERE NOT EXISTS (SELECT 1 FROM"
                                              " korva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = :retorno"
                                              " AND sequencial_pedido = :pedido)"),
                               {{"retorno", c ? c->idDevolucaoPedido : 0},
                                {"pedido", p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat()}});
        });
        p.edit();
    }
    const double numero = p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    // Without a context or its working items nothing is copied, but the steps after this block
    // still open whatever items the order already has.
    if (c && c->Q_WorkItemPedido) {
        db::MemTable& w = *c->Q_WorkItemPedido;
        const auto f = [&w](const char* n) -> db::Field& { return w.fieldByName(QString::fromLatin1(n)); };
        // The returned goods are copied together or not at all.
        devolucao::passo([&] {
            for (w.first(); !w.eof(); w.next()) {
                const double produto = f("SEQUENCIAL_PRODUTO").asFloat();
                // The test is by product within the order. Pressing the button again after a
                // deletion therefore brings back the missing products and leaves the remaining
                // ones with the quantities and prices already typed.
                if (existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :produto AND"
                                          " SEQUENCIAL_PEDIDO = :pedido"),
                           {{"produto", produto}, {"pedido", numero}}))
                    continue;
                // The working items hold the stored codes, so the comparison below is with U and
                // not with UN. A line in units takes its quantity from CAIXAS, any other from
                // QUANTIDADE: 4 boxes weighing 50 kilos enter as 4 when the unit is U and as 50
                // when it is P.
                const QString unidade = f("TIPO_UNIDADE_MEDIDA").asString();
                devolucao::executa(
                    kInsereItem,
                    {{"item", ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ITEM_PEDIDO"))},
                     {"pedido", numero},
                     {"produto", produto},
                     {"quantidade", unidade == QLatin1String("U") ? f("CAIXAS").asFloat() : f("QUANTIDADE").asFloat()},
                     {"unitario", f("UNIDADE_MEDIDA_FATURAMENTO").isNull() ? 0.0 : f("VALOR_UNITARIO").asFloat()},
                     {"unidade", unidade.isEmpty() ? QVariant() : QVariant(unidade)},
                     {"producao_dia", BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"),
                                                 QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                                 QStringLiteral("SEQUENCIAL_PRODUTO"), {}, produto)},
                     {"expedido", 1},
                     {"unidade_faturamento", f("UNIDADE_MEDIDA_FATURAMENTO").isNull()
                                                 ? QVariant()
                                                 : QVariant(f("UNIDADE_MEDIDA_FATURAMENTO").asString())},
                     {"unitario_faturamento", numeroOuNulo(f("VALOR_UNITARIO_FATURAMENTO"))},
                     {"quantidade_faturamento", numeroOuNulo(f("QUANTIDADE_FATURAMENTO"))},
                     // Only a re-invoicing keeps the table value of the returned line.
                     {"tabela", tipo == TContextoDevolucao::Refaturamento ? numeroOuNulo(f("VALOR_UNITARIO_TABELA"))
                                                                          : QVariant()}});
            }
        });
    }
    AbreItens();
    // Leaves the first item ready for typing, on the quantity column. An empty order has no row to
    // edit.
    if (!Q_Item_Pedido->isEmpty())
        Q_Item_Pedido->edit();
    DBGrid1->setFocus();
    DBGrid1->setSelectedIndex(3);
    b_adiciona->setEnabled(false);
    b_Composicao->setEnabled(true);
    pintaTabelaPreco();
}

// Replaces the current item by the components of its product. The components are looked up before
// anything is deleted, so a product without composition ends with a message and keeps its item.
// The new lines start with quantity and unit value 0 and are to be filled in and priced by the
// normal edit and post.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(QObject*)
{
    db::Query& q = *Q_Item_Pedido;
    if (!q.active() || q.isEmpty() || q.state() == db::DatasetState::Insert)
        return;
    // The header is saved before its items change and then returned to edit mode, as in
    // b_adicionaClick.
    if (editando()) {
        Grava();
        pedido().edit();
    }
    // Values typed in this item and not yet posted are dropped, since the row is about to be
    // deleted.
    if (q.state() == db::DatasetState::Edit)
        q.cancel();
    Q_Composicao->close();
    Q_Composicao->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    Q_Composicao->open();
    if (Q_Composicao->isEmpty()) {
        ui::Dialogs::instance().message(kSemComposicao, ui::MsgType::Information, ui::Ok);
        ui::Abort();
    }
    // Both keys are taken now, because the item they come from is deleted below and the query is
    // reopened at the end.
    const double item = q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
    const double numero = q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    TContextoDevolucao* c = contexto();
    QVariant unidade;
    if (c && c->Q_WorkItemPedido && !c->Q_WorkItemPedido->isEmpty()) {
        const db::Field& u = c->Q_WorkItemPedido->fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
        unidade = u.isNull() ? QVariant() : QVariant(u.asString());
    }
    // The item and its components change together: a failure keeps the item.
    devolucao::passo([&] {
        devolucao::executa(QStringLiteral("DELETE FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :item"),
                           {{"item", item}});
        for (Q_Composicao->first(); !Q_Composicao->eof(); Q_Composicao->next()) {
            const double filho = Q_Composicao->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).asFloat();
            devolucao::executa(
                QStringLiteral("INSERT INTO KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                               " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
                               " PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (nextval('korva_ven.sq_item_pedido'), :pedido,"
                               " :produto, 0, 0, :unidade, 'B', :producao_dia)"),
                {{"pedido", numero},
                 {"produto", filho},
                 {"unidade", unidade},
                 {"producao_dia", BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"),
                                             QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                             QStringLiteral("SEQUENCIAL_PRODUTO"), {}, filho)}});
        }
    });
    AbreItens();
    if (!q.isEmpty())
        q.edit();
    DBGrid1->setSelectedIndex(3);
}

// Deletes the current item after a confirmation; any answer other than Yes, and an empty or closed
// list, leaves everything as it is.
void TF_DevolucaoDigitacaoPedido::b_excluiClick(QObject*)
{
    db::Query& q = *Q_Item_Pedido;
    if (!q.active() || q.isEmpty())
        return;
    if (ui::Dialogs::instance().message(QStringLiteral("Deseja excluir registro?"), ui::MsgType::Confirmation,
                                        ui::Yes | ui::No) != ui::Yes)
        return;
    // Ends a running edit without posting it, so the price checks of a post cannot get in the way
    // of the deletion.
    if (q.state() == db::DatasetState::Edit)
        q.cancel();
    // Only marks the row in the cache. applyUpdates then sends the delete to the database, and
    // commitUpdates comes last because it clears the pending change, which must not happen before
    // the delete has been carried out.
    q.remove();
    devolucao::passo([&] { q.applyUpdates(); });
    q.commitUpdates();
    AbreItens();
    // The copy is allowed again, so that a returned product deleted by mistake can be brought
    // back.
    b_adiciona->setEnabled(true);
}

// ---- writing an item ----

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(db::Dataset& d)
{
    db::Query& p = pedido();
    const auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
    const auto h = [&p](const char* c) { return p.fieldByName(QString::fromLatin1(c)).value(); };
    // The row holds the unit as shown, but the table stores P and U. The change has to come before
    // the pricing, which tests for P to decide how the weight is worked out. Other values,
    // including an empty one, pass unchanged.
    db::Field& unidade = f("TIPO_UNIDADE_MEDIDA");
    if (unidade.asString() == QLatin1String("KG"))
        unidade.setAsString(QStringLiteral("P"));
    else if (unidade.asString() == QLatin1String("UN"))
        unidade.setAsString(QStringLiteral("U"));

    // The configured limit, reached exactly.
    const int itens = db::firstValue(QStringLiteral("SELECT /*PRG#4189*/ COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                                           ":pedido"),
                            {{"pedido", f("SEQUENCIAL_PEDIDO").asFloat()}})
                          .toInt();
    // The count is read from the table and already includes the line being posted, because items
    // are inserted before they can be edited. With a limit of 30, a post passes at 29 stored items
    // and is refused at 30. The default limit of 0 matches nothing here, since at least this line
    // is stored.
    if (itens == LimiteItensPedido) {
        ui::Dialogs::instance().message(kLimite, ui::MsgType::Warning, ui::Ok);
        ui::Abort();
    }
    const double produto = f("SEQUENCIAL_PRODUTO").asFloat();
    // This check does not depend on the configuration: a product missing from the order's price
    // table is refused even when ValidaTabelaPreco is false.
    if (!existe(QStringLiteral("SELECT 1 FROM korva_ven.item_preco WHERE SEQUENCIAL_TABELA_PRECO = :tabela AND"
                               " SEQUENCIAL_PRODUTO = :produto"),
                {{"tabela", h("SEQUENCIAL_TABELA_PRECO")}, {"produto", produto}})) {
        ui::Dialogs::instance().message(kForaDaTabela, ui::MsgType::Error, ui::Ok);
        ui::Abort();
    }
    // The value from the start of the edit, not the one in the field, which the pricing below
    // replaces.
    const double valorTabela = valorTabelaEntrada;
    // Stays 0 when the price-table checks are off, and also when the price function returns no
    // row.
    double precoMinimo = 0;
    if (ValidaTabelaPreco()) {
        const db::Result t = devolucao::executa(
            QStringLiteral("SELECT T.TIPO_PRECO, T.SEQUENCIAL_TABELA_BASE, (SELECT CONDICAO_PAGAMENTO_VISTA FROM"
                           " KORVA.CONFIG_KORVA LIMIT 1) FROM KORVA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO ="
                           " :tabela"),
            {{"tabela", h("SEQUENCIAL_TABELA_PRECO")}});
        const QString tipoPreco = t.rows() ? t.text(0, 0) : QString();
        // For these two price types the configured CONDICAO_PAGAMENTO_VISTA replaces the order's
        // own payment condition in the price search. If it is not configured, the order's
        // condition is used.
        const bool avista = t.rows() && !t.isNull(0, 2) &&
                            (tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO"));
        db::Query& ppl = *Q_PPL_TABELA_PRECO;
        ppl.close();
        // An empty header column goes to the price function as null; converting it directly would
        // turn it into the code 0.
        const auto param = [&ppl](const char* n, const QVariant& v) {
            db::Param& x = ppl.paramByName(QString::fromLatin1(n));
            if (v.isNull() || !v.isValid())
                x.setValue(QVariant());
            else
                x.setAsFloat(v.toDouble());
        };
        param("SEQ_TABELA_PRECO", h("SEQUENCIAL_TABELA_PRECO"));
        param("SEQ_PRODUTO", produto);
        param("CODIGO_EMPRESA", h("CODIGO_EMPRESA"));
        param("CODIGO_CLIENTE", h("CODIGO_CLIENTE"));
        param("SEQ_CONDICAO_PAGAMENTO", avista ? QVariant(t.text(0, 2).toDouble()) : h("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        ppl.paramByName(QStringLiteral("DATA")).setAsDateTime(p.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
        param("SEQUENCIAL_LINHA", sequencial_linha);
        param("SEQUENCIAL_REGIAO_VENDA", h("SEQUENCIAL_REGIAO_VENDA"));
        param("CODIGO_REPRESENTANTE", h("CODIGO_REPRESENTANTE"));
        param("SEQ_ESPECIE_COBRANCA", h("ID_ESPECIE_COBRANCA"));
        param("ID_SECAO_COMERCIAL", h("ID_SECAO_COMERCIAL"));
        const double quantidade = f("QUANTIDADE").asFloat();
        // The function expects the weight of the whole line. Kilos are already a weight; otherwise
        // the quantity is multiplied by the product's gross weight, so 10 units of 2.5 kg are sent
        // as 25.
        param("PESO", unidade.asString() == QLatin1String("P") ? quantidade : quantidade * f("PESO_BRUTO").asFloat());
        ppl.open();
        // The limits and the typed price are both rounded to two decimals before they are
        // compared, so a difference below a cent does not refuse an item. Without a result row
        // each price counts as 0.
        const auto preco = [&ppl](const char* c) {
            return ppl.isEmpty() ? 0.0 : ArredondaDecimal(ppl.fieldByName(QString::fromLatin1(c)).asFloat(), 2);
        };
        const double v = ArredondaDecimal(f("VALOR_UNITARIO").asFloat(), 2);
        // The tests below rely on this not returning: Abort ends the post, and the item stays
        // unwritten.
        const auto recusaPreco = [](double limite) {
            ui::Dialogs::instance().message(kMinimo.arg(db::formatFloat(QStringLiteral("0.00"), limite)), ui::MsgType::Warning, ui::Ok);
            ui::Abort();
        };
        // A price table with a base table is checked against the base, released and promotional
        // prices; any other only against its own minimum. A product missing from the base table
        // gives a warning, but the checks go on.
        if (!ppl.isEmpty() && ppl.fieldByName(QStringLiteral("TABELA_PRECO_BASE")).asFloat() != 0) {
            if (ppl.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).isNull())
                ui::Dialogs::instance().message(
                    QStringLiteral("O Produto %1 não está informado na Tabela Base %2 .Verifique!")
                        .arg(f("CODIGO_PRODUTO").asString(), ppl.fieldByName(QStringLiteral("NUMERO_TABELA_BASE")).asString()),
                    ui::MsgType::Warning, ui::Ok);
            const double base = preco("PRECO_BASE"), liberado = preco("PRECO_LIBERADO"), promocao = preco("PRECO_PROMOCAO");
            // A price at or above the base passes at once. Below it, a released price decides if
            // there is one, then a promotional one, and with neither the base itself is the limit.
            // With base 10.00, none released and promotion 8.50, a price of 8.70 passes and 8.40
            // is refused; with 9.00 released, 8.70 is refused as well.
            if (base > v) {
                if (liberado <= 0) {
                    if (promocao <= 0)
                        recusaPreco(base);
                    if (v < promocao)
                        recusaPreco(promocao);
                } else if (v < liberado) {
                    recusaPreco(liberado);
                }
            }
        } else if (v < preco("PRECO_MINIMO")) {
            // Without a result row the minimum is 0, so only a negative price is refused here.
            recusaPreco(preco("PRECO_MINIMO"));
        }
        // Taken without rounding, unlike the comparisons above, and stored as both the table value
        // and the minimum value of the line. The steps further down may still replace the table
        // value, but not the minimum.
        precoMinimo = ppl.isEmpty() ? 0 : ppl.fieldByName(QStringLiteral("PRECO_MINIMO")).asFloat();
        f("VALOR_UNITARIO_TABELA").setAsFloat(precoMinimo);
        f("VALOR_UNITARIO_MINIMO").setAsFloat(precoMinimo);
        f("PESO_MINIMO_NEGOCIADO")
            .setAsFloat(ppl.isEmpty() ? 0 : ppl.fieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).asFloat());
    }
    // A re-invoicing keeps the table value the copy wrote.
    if (contexto() && contexto()->tipo == TContextoDevolucao::Refaturamento) {
        f("VALOR_UNITARIO_TABELA").setAsFloat(valorTabela);
        // Leaves before the commission rule, which would otherwise overwrite the value just
        // restored.
        return;
    }
    Q_TipoComissao->close();
    Q_TipoComissao->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(h("CODIGO_REPRESENTANTE"));
    Q_TipoComissao->open();
    // The rest applies only to representatives whose commission type has composition O. For the
    // others, and for those without a commission type, the table value set above stands.
    if (Q_TipoComissao->isEmpty() ||
        Q_TipoComissao->fieldByName(QStringLiteral("COMPOSICAO")).asString() != QLatin1String("O"))
        return;
    // Any setting other than T takes the minimum price as the table value; with T the value comes
    // from the database function below, calculated for this customer, region, product line and
    // payment condition.
    if (BuscaConfig(QStringLiteral("valor_unitario_tabela_preco")).toString() != QLatin1String("T")) {
        f("VALOR_UNITARIO_TABELA").setAsFloat(precoMinimo);
        return;
    }
    f("VALOR_UNITARIO_TABELA")
        .setAsFloat(db::firstValue(QStringLiteral("SELECT KORVA_VEN.PKG_TABELA_PRECO__valor_unitario_tabela(:tabela, :produto, :linha,"
                                         " :condicao, :cliente, :regiao)"),
                          {{"tabela", h("SEQUENCIAL_TABELA_PRECO")},
                           {"produto", produto},
                           {"linha", sequencial_linha},
                           {"condicao", h("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                           {"cliente", h("CODIGO_CLIENTE")},
                           {"regiao", h("SEQUENCIAL_REGIAO_VENDA")}})
                        .toDouble());
}

// Sends the posted row to the database at once, reads everything again so that the totals include
// it, and puts the user back on the same item in edit mode.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(db::Dataset&)
{
    db::Query& q = *Q_Item_Pedido;
    // The key is kept before AbreItens closes the query; afterwards the current row would be the
    // first one, and the locate below needs the key to return to this item.
    const double item = q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
    devolucao::passo([&] { q.applyUpdates(); });
    q.commitUpdates();
    AbreItens();
    q.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
    DBGrid1->setSelectedIndex(3);
    // Starting the edit again also stores the table value just written as the new starting value
    // for the next post.
    q.edit();
}

bool TF_DevolucaoDigitacaoPedido::eventFilter(QObject* watched, QEvent* event)
{
    // The "Und" column takes its unit from a letter: G, K or P for kilos, N or U for units.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && DBGrid1->selectedIndex() == 4 &&
        Q_Item_Pedido->state() == db::DatasetState::Edit) {
        // The field receives the displayed form, KG or UN, which Q_Item_PedidoBeforePost turns
        // into the stored code.
        const int k = static_cast<QKeyEvent*>(event)->key();
        QString unidade;
        if (k == Qt::Key_G || k == Qt::Key_K || k == Qt::Key_P)
            unidade = QStringLiteral("KG");
        else if (k == Qt::Key_N || k == Qt::Key_U)
            unidade = QStringLiteral("UN");
        if (!unidade.isEmpty()) {
            Q_Item_Pedido->fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setAsString(unidade);
            // The key ends here, so the grid does not also treat the letter as typed text. Every
            // other key and event goes on to eventFilterCabecalho.
            return true;
        }
    }
    return eventFilterCabecalho(watched, event);
}

} // namespace korva
