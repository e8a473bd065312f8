/*
 * Turns the orders of one load list into outgoing invoices, one header with its items at a time.
 * FormShow reads the load list from F_Faturamento; b_executaClick checks the input, numbers and
 * stores the header and opens the item dialog, whose posts return through Q_Item_Saida's events to
 * pick lots and fill weights and tax codes. The picked lots wait in m_lotes for
 * MarcaLotesDistribuidos, and nota_saida carries the header's key between the steps. Mode 'C'
 * works by product instead of by order item. Closing removes headers without items and compares
 * invoices with orders.
 */
#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida_Produto.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormKeyboard.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/CheckBox.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

namespace {

const QString kParametros = QStringLiteral("É necessário digitar os parâmetros corretamente! ");
const QString kBloqueado = QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!");
const QString kSintegra = QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!");
const QString kNotaNaData = QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?");
// The balance is appended directly to this text, hence the space at its end.
const QString kSaldo = QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é ");
const QString kGrupoIcms =
    QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ");
const QString kNotasInferior = QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! ");

// The order of the rows matters: FormShow takes customer and category from the first one, or from
// the last in mode 'C'. The left joins keep an order whose customer or representative has no
// record. Customer code 42 is shown as 000042, followed by the name.
const QString kSqlPedido = QStringLiteral(R"sql(SELECT /*PRG#4492*/ P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       P.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(P.VALOR_FRETE, 0) VALOR_FRETE, P.ORDEM_CARREGAMENTO,
       concat(LPAD(trim_scale(P.CODIGO_CLIENTE)::varchar, 6, '0'), ' - ', C.RAZAO_SOCIAL) CLIENTE,
       concat(LPAD(trim_scale(P.CODIGO_REPRESENTANTE)::varchar, 6, '0'), ' - ', R.RAZAO_SOCIAL) REPRESENTANTE
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)sql");

// The quantity of a product already on the load list's invoices.
const char* const kNaNota = R"sql(NVL((SELECT SUM(S.QUANTIDADE)
              FROM KORVA_VEN.ITEM_SAIDA_PRODUTO S
              JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
             WHERE N.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
               AND S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0))sql";

// Shows what is still to be invoiced: with 30 shipped and 12 of the product on the load list's
// invoices, the row says 18. A difference of 0 drops the row, and TOTAL_PECAS adds up only the
// rows that remain.
const QString kSqlItemPedido = QStringLiteral(R"sql(SELECT T.*, SUM(T.QUANTIDADE) OVER () TOTAL_PECAS
  FROM (SELECT /*PRG#4492*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO,
               NVL(I.QUANTIDADE_EXPEDIDO, 0) - %1 QUANTIDADE,
               I.VALOR_UNITARIO VALOR, NVL(I.DESCONTO, 0) DESCONTO, PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA,
               PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.CODIGO_LINHA SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA,
               I.QUANTIDADE_PESO PESO
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
          JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND I.SEQUENCIAL_ITEM_PEDIDO > 0) T
 WHERE T.QUANTIDADE <> 0
 ORDER BY T.NOME, T.SEQUENCIAL_ITEM_PEDIDO)sql")
                                     .arg(QLatin1String(kNaNota));

// Mode 'C': one row per product of the load list.
const QString kSqlItemPedidoDistribuir = QStringLiteral(R"sql(SELECT T.*, SUM(T.QUANTIDADE) OVER () TOTAL_PECAS
  FROM (SELECT /*PRG#4492*/ 0 SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_PEDIDO,
               SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)) - %1 QUANTIDADE,
               0 VALOR, 0 DESCONTO, PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,
               PR.CODIGO_LINHA SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA, SUM(I.QUANTIDADE_PESO) PESO
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
          JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND I.SEQUENCIAL_ITEM_PEDIDO > 0
         GROUP BY P.SEQUENCIAL_ROMANEIO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO,
                  PR.DESCRICAO, PR.CODIGO_LINHA, PR.ESPECIE_VOLUME, PR.MARCA) T
 WHERE T.QUANTIDADE <> 0
 ORDER BY T.NOME, T.SEQUENCIAL_PRODUTO)sql")
                                               .arg(QLatin1String(kNaNota));

// Value of an invoice item: quantity for unit 'U', weight for the others, times the price less the
// percentage discount. 10 units at 4.50 with 10 % off give 40.50, and a null discount counts as
// none. Each statement that takes this text in must name the item table I.
const char* const kValorItem =
    "ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE I.PESO END "
    "* (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)";

// One arg call fills both places of %1. The totals over the whole invoice are repeated on each
// row, so the footer can read them from whichever row is current. Ordering by key lists the items
// as they were numbered.
const QString kSqlItemSaida = QStringLiteral(R"sql(SELECT /*PRG#4492*/ I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE,
       I.DESCONTO, I.PESO, I.PESO_BRUTO,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,
       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.ESPECIE_VOLUME, PR.MARCA,
       %1 VALOR_TOTAL, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_NATUREZA_OPERACAO,
       SUM(I.QUANTIDADE) OVER () TOTAL_PECAS, SUM(%1) OVER () VALOR_TOTAL_GERAL, SUM(I.PESO) OVER () PESO_TOTAL_GERAL
  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota_saida
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)sql")
                                    .arg(QLatin1String(kValorItem));

// NVL keeps invoices whose situation is null, since NULL NOT IN (...) is not true and would drop
// them. The ungrouped sum gives one row even without items, so its reader needs no test for an
// empty result.
const QString kSqlPesoRomaneio = QStringLiteral(R"sql(SELECT /*PRG#4492*/ NVL(SUM(I.PESO), 0) PESO
  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R'))sql");

// Products and discounts are summed apart before they are joined, one row each; joined first, two
// discount rows would count each item twice. Products of 1000, discounts of 50 and freight of 30
// give 980.
const QString kSqlTotais = QStringLiteral(R"sql(SELECT /*PRG#4492*/ T.TOTAL_PRODUTOS, D.TOTAL_DESCONTOS,
       T.TOTAL_PRODUTOS - D.TOTAL_DESCONTOS + CAST(:valor_frete AS NUMERIC) TOTAL_NOTA
  FROM (SELECT NVL(SUM(%1), 0) TOTAL_PRODUTOS FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota_saida) T,
       (SELECT NVL(SUM(D.VALOR), 0) TOTAL_DESCONTOS FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D
         WHERE D.SEQUENCIAL_NOTA_SAIDA = :nota_saida) D)sql")
                                 .arg(QLatin1String(kValorItem));

const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG#4492*/ UTILIZA_ORDEM_CARREGAMENTO, CONSULTA_SINTEGRA, CONSULTA_SINTEGRA_MARCHANT,
       UTILIZA_FRETE_PEDIDO, SERIE, ESPECIE
  FROM KORVA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa)sql");

// Opening the query is what calls the numbering function, so b_executaClick does it inside the
// transaction that holds the numbering lock.
const QString kSqlNumeroNFe =
    QStringLiteral("SELECT /*PRG #4486*/ KORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'NS') NUMERO_NOTA FROM DUAL");

const QString kSqlCategoriaPedido = QStringLiteral(R"sql(SELECT /*PRG#4492*/ C.GERA_DOC_SEM_VALIDADE_FISCAL, C.SERIE SERIE_CATEGORIA,
       C.ESPECIE ESPECIE_CATEGORIA
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)sql");

// The tax codes hang on the product's group, the invoice's category and the region of the
// customer's state. A customer whose state is not found gives a null region, which equals nothing,
// so the result is empty and Q_Item_SaidaBeforePost refuses the item.
const QString kSqlGrupoIcms = QStringLiteral(R"sql(SELECT /*PRG#4492*/ G.CODIGO_SITUACAO_TRIBUTARIA, G.CODIGO_NATUREZA_OPERACAO
  FROM KORVA_VEN.ITEM_GRUPO_ICMS G
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
 WHERE PR.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido
   AND G.DESTINO = (SELECT E.CODIGO_REGIAO_UF
                      FROM KORVA_FIN.CLIENTE C
                      JOIN KORVA_MAT.ESTADO E ON E.UF = C.UF
                     WHERE C.CODIGO_CLIENTE = :codigo_cliente)
 ORDER BY G.ID_ITEM_GRUPO_ICMS)sql");

// Components are returned only for a product with ROMANEIO_COMPOSICAO set to 1. For other
// composites the result is empty, and the post looks for lots of the product itself.
const QString kSqlExisteComposicao = QStringLiteral(R"sql(SELECT /*PRG#4492*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE
  FROM KORVA_VEN.COMPOSICAO C
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
 WHERE C.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND NVL(PR.ROMANEIO_COMPOSICAO, 0) = 1
 ORDER BY C.SEQUENCIAL_PRODUTO_FILHO)sql");

const QString kSqlExisteSimilar = QStringLiteral(R"sql(SELECT /*PRG#4492*/ G.PRODUTO_SUBSTITUIDO, 1 QUANTIDADE
  FROM KORVA_VEN.GRUPO_PRODUTO G
 WHERE G.SEQUENCIAL_PRODUTO = :sequencial_produto
 ORDER BY G.ID_GRUPO_PRODUTO)sql");

// Free lots, at most :limite of them (whole lots, as the row count did), in
// key order; a lot another save is taking is skipped, never shared.
const char* const kLoteLivre = "NVL(L.DISTRIBUIDO, 0) = 0 AND L.ID_ITEM_SAIDA_PRODUTO IS NULL";
// A limit of 2.7 takes two lots and a negative one none; PostgreSQL would reject a negative LIMIT.
// FOR UPDATE holds the rows until the transaction ends, so picking the lots and marking them in
// MarcaLotesDistribuidos must share one transaction.
const QString kSqlLotesItem = QStringLiteral(R"sql(SELECT /*PRG#4492*/ L.ID_ITEM_PEDIDO_LOTE, NVL(L.PESO, 0) PESO, NVL(L.PESO_EMBALAGEM, 0) PESO_EMBALAGEM
  FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
 WHERE L.SEQUENCIAL_ITEM_PEDIDO = :chave
   AND %1
 ORDER BY L.ID_ITEM_PEDIDO_LOTE
 LIMIT GREATEST(FLOOR(:limite::numeric), 0)::bigint
   FOR UPDATE SKIP LOCKED)sql")
                                    .arg(QLatin1String(kLoteLivre));
// A lot's own product goes before that of its order item, so the lots of a component are found by
// the component's key even though the order names the composite. OF L locks the lots alone and
// leaves the joined orders free for others.
const QString kSqlLotesProduto = QStringLiteral(R"sql(SELECT /*PRG#4492*/ L.ID_ITEM_PEDIDO_LOTE, NVL(L.PESO, 0) PESO, NVL(L.PESO_EMBALAGEM, 0) PESO_EMBALAGEM
  FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :romaneio
   AND NVL(L.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO) = :chave
   AND %1
 ORDER BY L.ID_ITEM_PEDIDO_LOTE
 LIMIT GREATEST(FLOOR(:limite::numeric), 0)::bigint
   FOR UPDATE OF L SKIP LOCKED)sql")
                                       .arg(QLatin1String(kLoteLivre));

// Keys and numbers are held as doubles; this prints them without decimals or exponent.
QString numero(double v) { return QString::number(v, 'f', 0); }

db::Session& sessao() { return *db::Session::defaultSession(); }

db::Result executa(const QString& sql, const db::Params& p = {}) { return sessao().exec(sql, p); }

// The parameters set earlier stay in force; only the rows are read again.
void reabre(db::Query& q)
{
    q.close();
    q.open();
}

double campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asFloat(); }

} // namespace

// Builds datasets, widgets and wiring but opens no query, because the load list is not known
// before FormShow.
TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Gera_Nota_Saida"));
    setWindowTitle(QStringLiteral("Gera Nota Fiscal"));
    SpeedButton3 = Band.addButton(QStringLiteral("SpeedButton3"), QStringLiteral("&Nova Nota"));
    b_Detalhe = Band.addButton(QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhes"));

    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    Q_Pedido = query("Q_Pedido", kSqlPedido);
    Q_Item_Pedido = query("Q_Item_Pedido", kSqlItemPedido);
    Q_Item_Saida = query("Q_Item_Saida", kSqlItemSaida);
    Q_Peso_Romaneio = query("Q_Peso_Romaneio", kSqlPesoRomaneio);
    Q_Totais = query("Q_Totais", kSqlTotais);
    Q_Parametros = query("Q_Parametros", kSqlParametros);
    Q_NumeroNFe = query("Q_NumeroNFe", kSqlNumeroNFe);
    Q_CategoriaPedido = query("Q_CategoriaPedido", kSqlCategoriaPedido);
    Q_GrupoIcms = query("Q_GrupoIcms", kSqlGrupoIcms);
    Q_ExisteComposicao = query("Q_ExisteComposicao", kSqlExisteComposicao);
    Q_ExisteSimilar = query("Q_ExisteSimilar", kSqlExisteSimilar);

    // Posted and deleted items are held in the dataset until they are applied with the two
    // statements below. No update statement is set: the screen adds and removes items. The insert
    // stores '040' when the item has no tax situation code.
    Q_Item_Saida->setCachedUpdates(true);
    db::UpdateSql& u = Q_Item_Saida->updateSql();
    u.insertSQL = QStringList{
        QStringLiteral("insert into KORVA_VEN.ITEM_SAIDA_PRODUTO"),
        QStringLiteral("  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"),
        QStringLiteral("   TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, PESO_BRUTO, VALOR_UNITARIO_PAUTA, VALOR_TOTAL,"),
        QStringLiteral("   CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)"),
        QStringLiteral("values (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,"),
        QStringLiteral("   :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :PESO_BRUTO, :VALOR_UNITARIO_PAUTA,"),
        QStringLiteral("   :VALOR_TOTAL, NVL(:CODIGO_SITUACAO_TRIBUTARIA::varchar, '040'), :CODIGO_NATUREZA_OPERACAO)")};
    u.deleteSQL = QStringList{QStringLiteral("delete from KORVA_VEN.ITEM_SAIDA_PRODUTO"),
                              QStringLiteral("where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")};
    DS_Item_Pedido = new ui::DataSource(Q_Item_Pedido, this);
    DS_Item_Saida = new ui::DataSource(Q_Item_Saida, this);
    // Items change only through the item dialog, so the grid must not put the dataset into edit
    // state.
    DS_Item_Saida->setAutoEdit(false);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* g = new QGridLayout;
    const auto rotulo = [corpo](const char* t) { return new QLabel(QString::fromUtf8(t), corpo); };
    const auto botao = [corpo](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), corpo);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    lblNumero = rotulo("");
    lblNumero->setObjectName(QStringLiteral("lblNumero"));
    g->addWidget(rotulo("Número"), 0, 0);
    g->addWidget(lblNumero, 0, 1);
    dtEmissao = new QDateEdit(corpo);
    dtEmissao->setObjectName(QStringLiteral("dtEmissao"));
    dtSaida = new QDateEdit(corpo);
    dtSaida->setObjectName(QStringLiteral("dtSaida"));
    for (QDateEdit* d : {dtEmissao, dtSaida}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    g->addWidget(rotulo("Emissão"), 0, 2);
    g->addWidget(dtEmissao, 0, 3);
    g->addWidget(rotulo("Saída"), 0, 4);
    g->addWidget(dtSaida, 0, 5);
    lblRomaneio = rotulo("");
    lblRomaneio->setObjectName(QStringLiteral("lblRomaneio"));
    g->addWidget(rotulo("Romaneio"), 0, 6);
    g->addWidget(lblRomaneio, 0, 7);
    Edit2 = new ui::Edit(corpo);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    b_cliente = botao("b_cliente", "...");
    lblCliente = rotulo("");
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    g->addWidget(rotulo("Cliente"), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(b_cliente, 1, 2);
    g->addWidget(lblCliente, 1, 3, 1, 5);
    Edit3 = new ui::Edit(corpo);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    b_categoria = botao("b_categoria", "...");
    lblCategoria = rotulo("");
    lblCategoria->setObjectName(QStringLiteral("lblCategoria"));
    g->addWidget(rotulo("Categoria Nota"), 2, 0);
    g->addWidget(Edit3, 2, 1);
    g->addWidget(b_categoria, 2, 2);
    g->addWidget(lblCategoria, 2, 3, 1, 3);
    CheckBox1 = new ui::CheckBox(QStringLiteral("Utiliza Pauta"), corpo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    g->addWidget(CheckBox1, 2, 6);
    b_executa = botao("b_executa", "&Gerar Nota");
    b_executa->setToolTip(QStringLiteral("Gerar Nota [F9]"));
    g->addWidget(b_executa, 2, 7);
    v->addLayout(g);

    const auto& col = ui::Coluna;
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item_Pedido);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({col("CODIGO_PRODUTO", "Produto"), col("NOME", "Descrição"),
                         col("TIPO_UNIDADE_MEDIDA", "Unidade"), col("QUANTIDADE", "Quantidade"), col("PESO", "Peso")});
    v->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = botao("SpeedButton1", "&Adiciona");
    SpeedButton2 = botao("SpeedButton2", "&Remove");
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addStretch(1);
    v->addLayout(botoes);
    DBGrid2 = new ui::DBGrid(corpo);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Item_Saida);
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({col("CODIGO_PRODUTO", "Produto"), col("DESCRICAO_PRODUTO", "Descrição"),
                         col("DESCRICAO_TIPO_UNIDADE", "Unidade"), col("QUANTIDADE", "Quantidade"), col("PESO", "Peso"),
                         col("VALOR_UNITARIO", "Valor Unitário"), col("DESCONTO", "Desc (%)"),
                         col("VALOR_TOTAL", "Valor Total")});
    v->addWidget(DBGrid2, 1);
    auto* rodape = new QHBoxLayout;
    lblTotalPecas = rotulo("");
    lblTotalPecas->setObjectName(QStringLiteral("lblTotalPecas"));
    lblTotalQuilos = rotulo("");
    lblTotalQuilos->setObjectName(QStringLiteral("lblTotalQuilos"));
    lblPesoDistribuido = rotulo("");
    lblPesoDistribuido->setObjectName(QStringLiteral("lblPesoDistribuido"));
    lblPesoDistribuido->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    rodape->addWidget(rotulo("Total Peças"));
    rodape->addWidget(lblTotalPecas);
    rodape->addWidget(rotulo("Total Quilos"));
    rodape->addWidget(lblTotalQuilos);
    rodape->addStretch(1);
    rodape->addWidget(rotulo("Peso Total Distribuído"));
    rodape->addWidget(lblPesoDistribuido);
    v->addLayout(rodape);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 600);

    // The hidden menu item of F9.
    QAction* gerar = FormKeyboard::addFormKey(this, QStringLiteral("Gerar Nota"), QKeySequence(Qt::Key_F9));
    ui::on(gerar, &QAction::triggered, this, [this] {
        // The shortcut does not go through the button, so its state is tested here. Otherwise F9
        // could store a second header while the items of the first are being entered.
        if (b_executa->isEnabled())
            b_executaClick(b_executa);
    });

    ui::on(b_executa, &QAbstractButton::clicked, this, [this] { b_executaClick(b_executa); });
    ui::on(b_cliente, &QAbstractButton::clicked, this, [this] { b_clienteClick(b_cliente); });
    ui::on(b_categoria, &QAbstractButton::clicked, this, [this] { b_categoriaClick(b_categoria); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    ui::on(b_Detalhe, &QAbstractButton::clicked, this, [this] { b_DetalheClick(b_Detalhe); });
    Edit2->onExit = [this](QObject* s) { Edit2Exit(s); };
    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    Edit2->installEventFilter(this);
    Edit3->installEventFilter(this);

    Q_Item_Pedido->afterOpen = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.00"));
        q.fieldByName(QStringLiteral("TOTAL_PECAS")).setDisplayFormat(QStringLiteral(",0.000"));
        q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0"));
        (void)this;
    };
    // Runs at each opening, the reopenings in AtivaQuery included, so the footer follows the
    // invoice shown.
    Q_Item_Saida->afterOpen = [this](db::Dataset& q) {
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "PESO_TOTAL_GERAL"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        q.fieldByName(QStringLiteral("DESCONTO")).setDisplayFormat(QStringLiteral(",0.000"));
        q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0"));
        q.fieldByName(QStringLiteral("TOTAL_PECAS")).setDisplayFormat(QStringLiteral("0"));
        // The total is the same on each row, so the current one will do; without items the label
        // is blank rather than 0.
        lblTotalPecas->setText(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("TOTAL_PECAS")).displayText());
        lblTotalQuilos->setText(q.isEmpty() ? QString()
                                            : q.fieldByName(QStringLiteral("PESO_TOTAL_GERAL")).displayText());
    };
    Q_Peso_Romaneio->afterOpen = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.00"));
        lblPesoDistribuido->setText(q.fieldByName(QStringLiteral("PESO")).displayText());
    };
    // These events tie an item to its lots: the insert gives it a key, beforePost picks the lots
    // and may abort, and afterDelete frees them. They also fire for the changes the item dialog
    // makes, since it works on this same dataset.
    Q_Item_Saida->afterInsert = [this](db::Dataset&) { Q_Item_SaidaAfterInsert(); };
    Q_Item_Saida->beforePost = [this](db::Dataset&) { Q_Item_SaidaBeforePost(); };
    Q_Item_Saida->afterPost = [this](db::Dataset&) { Q_Item_SaidaAfterPost(); };
    Q_Item_Saida->afterDelete = [this](db::Dataset&) { Q_Item_SaidaAfterDelete(); };
}

TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida()
{
    // Another instance may have taken the global pointer meanwhile, so it is cleared only while it
    // still refers to this one.
    if (F_Gera_Nota_Saida == this)
        F_Gera_Nota_Saida = nullptr;
}

// F3 opens the search that belongs to the field holding the focus. The key is consumed here, so
// neither the edit nor the base class sees it.
bool TF_Gera_Nota_Saida::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Edit2 || watched == Edit3) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::guard([this, watched] {
            if (watched == Edit2)
                b_clienteClick(Edit2);
            else
                b_categoriaClick(Edit3);
        });
        return true;
    }
    return TF_Single_Form::eventFilter(watched, event);
}

void TF_Gera_Nota_Saida::leRomaneio()
{
    // Everything is reset first, so that without the invoicing screen or an open load list the
    // keys are 0 and not those of an earlier showing.
    m_romaneio = m_empresa = m_empresaTela = m_transportadora = 0;
    m_distribuir.clear();
    m_data = QDate::currentDate();
    if (!F_Faturamento)
        return;
    db::Query& r = *F_Faturamento->Q_Romaneio;
    if (r.active() && !r.isEmpty()) {
        m_romaneio = campo(r, "SEQUENCIAL_ROMANEIO");
        m_distribuir = r.fieldByName(QStringLiteral("DISTRIBUIR")).asString();
        // Two companies are kept apart: m_empresa belongs to the load list and is used for
        // numbering and the header, while m_empresaTela is the one selected on the invoicing
        // screen and picks the row of Q_Parametros.
        m_empresa = campo(r, "CODIGO_EMPRESA");
        m_transportadora = campo(r, "SEQUENCIAL_TRANSPORTADORA");
    }
    if (F_Faturamento->Q_Empresa->active() && !F_Faturamento->Q_Empresa->isEmpty())
        m_empresaTela = campo(*F_Faturamento->Q_Empresa, "CODIGO_EMPRESA");
    m_data = F_Faturamento->AdrockDateTimeEdit3->date();
}

// Lists the representatives of the orders under key 0 of KORVA.CLAUSULA_IN, from which
// SqlPesquisaCliente reads them in mode 'C'. Other code writes to the same key, so it is emptied
// first and filled again whenever it may have been overwritten. The loop leaves Q_Pedido at its
// end.
void TF_Gera_Nota_Saida::representantesNaChave0()
{
    LimpaClausulaIn(0);
    // An order without a representative adds none.
    for (Q_Pedido->first(); !Q_Pedido->eof(); Q_Pedido->next())
        if (db::Field& r = Q_Pedido->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")); !r.isNull())
            InsereClausulaIn(0, r.asFloat());
}

// The steps build on each other: the load list's key opens Q_Pedido, its current order fills
// customer and category, and AtivaQuery then needs both m_romaneio and nota_saida.
void TF_Gera_Nota_Saida::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    leRomaneio();
    if (modoC()) {
        Q_Item_Pedido->setSql(kSqlItemPedidoDistribuir);
    }
    db::Params p;
    p.add(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    const db::Result nfe = executa(QStringLiteral("SELECT /*PRG#4492*/ NVL(UTILIZA_NFE, 0), "
                                                  "NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) FROM KORVA_VEN.PARAMETROS "
                                                  "WHERE CODIGO_EMPRESA = :codigo_empresa"),
                                   p);
    // A company without a parameter row counts as 0 for both values, which leads b_executaClick to
    // the plain 'NF' numbering.
    utiliza_nfe = nfe.rows() > 0 ? nfe.text(0, 0).toInt() : 0;
    tipo_ambiente = nfe.rows() > 0 ? nfe.text(0, 1).toInt() : 0;

    Q_Pedido->close();
    Q_Pedido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
    Q_Pedido->open();
    // Without orders there is nothing to invoice, and F9 is off together with the button.
    b_executa->setEnabled(!Q_Pedido->isEmpty());
    // The row chosen here stays important afterwards: the order's key, its freight, its category
    // and, outside mode 'C', its representative are read from Q_Pedido's current row.
    if (modoC()) {
        CheckBox1->setChecked(true);
        CheckBox1->setEnabled(false);
        representantesNaChave0();
        Q_Pedido->last();
    } else {
        Q_Pedido->first();
    }

    // Zero stands for no header yet. It must be set before AtivaQuery, which opens the items of
    // nota_saida and would otherwise show those of an earlier invoice.
    nota_saida = peso_bruto = peso_liquido = 0;
    dtEmissao->setDate(m_data);
    dtSaida->setDate(m_data);
    lblRomaneio->setText(numero(m_romaneio));
    // These need a stored header: b_executaClick turns on the first two, and AtivaQuery the third
    // once the invoice has items.
    for (ui::SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setEnabled(false);

    Edit2->setText(Q_Pedido->isEmpty() ? QString() : Q_Pedido->fieldByName(QStringLiteral("codigo_cliente")).asString());
    // Setting the text does not count as leaving the field, so the name is looked up by calling
    // the handler; the same goes for the category below.
    Edit2Exit(Edit2);
    Edit3->setText(Q_Pedido->isEmpty() ? QString()
                                       : Q_Pedido->fieldByName(QStringLiteral("sequencial_categoria_pedido")).asString());
    Edit3Exit(Edit3);

    Edit2->setFocus();
    AtivaQuery();
    // Opened after AtivaQuery, which only reopens this query if it is already active. The
    // parameter set here serves the later reopenings too.
    Q_Peso_Romaneio->close();
    Q_Peso_Romaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
    Q_Peso_Romaneio->open();
}

// ---- customer and category ----

QString TF_Gera_Nota_Saida::SqlPesquisaCliente() const
{
    // Mode 'C' offers the customers of all the load list's representatives, otherwise only those
    // of the current order's. Representative 17 gives IN (17); without an order, IN (0) keeps the
    // statement valid.
    const QString representantes =
        modoC() ? QStringLiteral("(SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)")
                : QStringLiteral("(%1)").arg(Q_Pedido->active() && !Q_Pedido->isEmpty()
                                                 ? campo(*Q_Pedido, "CODIGO_REPRESENTANTE")
                                                 : 0,
                                             0, 'f', 0);
    // A customer linked to several of the representatives joins to several rows, which DISTINCT
    // folds into one.
    return QStringLiteral("SELECT DISTINCT /*PRG#4492*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", "
                          "E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\" "
                          "FROM KORVA_VEN.ENTIDADE E "
                          "JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE "
                          "JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
                          "WHERE CR.CODIGO_REPRESENTANTE IN %1 "
                          "ORDER BY 2")
        .arg(representantes);
}

void TF_Gera_Nota_Saida::b_clienteClick(QObject*)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant r = F_PesquisaGlobal2->Open(SqlPesquisaCliente(), 1, 2, 1, pgWordSearch);
    if (r.isNull())
        return;
    // The chosen code takes the same path as a typed one, so the name shown beside it is looked up
    // again.
    Edit2->setText(r.toString());
    Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::Edit2Exit(QObject*)
{
    const QString t = Edit2->text().trimmed();
    // An empty or zero code is not looked up and leaves the label alone, so SpeedButton3Click and
    // FormClose clear the label together with the field.
    if (t.isEmpty() || t == QLatin1String("0"))
        return;
    lblCliente->setText(
        BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("CODIGO_ENTIDADE"), {}, t)
            .toString());
}

void TF_Gera_Nota_Saida::b_categoriaClick(QObject*)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The code is the second column here, hence 2, 1 where the customer search passes 1, 2.
    const QVariant r = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#4492*/ descricao \"Descrição\", sequencial_categoria_pedido \"Código\" "
                       "FROM KORVA_VEN.CATEGORIA_PEDIDO"),
        2, 1, 1, pgWordSearch);
    if (r.isNull())
        return;
    Edit3->setText(r.toString());
    Edit3Exit(Edit3);
}

// An empty field clears the label, so no description of an earlier category stays beside it.
void TF_Gera_Nota_Saida::Edit3Exit(QObject*)
{
    const QString t = Edit3->text().trimmed();
    lblCategoria->setText(t.isEmpty() ? QString()
                                      : BuscaValor(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("Descricao"),
                                                   QStringLiteral("Sequencial_Categoria_Pedido"), {}, t)
                                            .toString());
}

// ---- the invoice header ----

void TF_Gera_Nota_Saida::b_executaClick(QObject*)
{
    // The checks up to the transaction write nothing, and each one that fails leaves through
    // ui::Abort, so the steps below it can rely on it. Then the header is numbered and stored in
    // one piece, and item entry starts at once.
    ui::Dialogs& d = ui::Dialogs::instance();
    const QString cliente = Edit2->text().trimmed(), categoria = Edit3->text().trimmed();
    bool numeros = false;
    // The conversions serve only as a test and their values are dropped. A text such as 12a or an
    // empty one sets numeros to false, and the category is tried only if the customer passed.
    cliente.toDouble(&numeros);
    if (numeros)
        categoria.toDouble(&numeros);
    // A code that is no number is no code either.
    if (cliente.isEmpty() || categoria.isEmpty() || !numeros) {
        d.error(kParametros);
        Edit2->setFocus();
        ui::Abort();
    }

    db::Params c;
    c.add(QStringLiteral("codigo_cliente")).setAsString(cliente);
    const db::Result bloqueio = executa(QStringLiteral("SELECT /*PRG#4492*/ H.TIPO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H "
                                                       "WHERE H.CODIGO_CLIENTE = :codigo_cliente "
                                                       "ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_BLOQUEIO DESC "
                                                       "LIMIT 1"),
                                        c);
    // Only the latest entry counts: a block 'B' followed by a later entry of another type no
    // longer stops the invoice, and a customer without history is not blocked. On equal dates the
    // higher key decides.
    if (bloqueio.rows() > 0 && bloqueio.text(0, 0) == QLatin1String("B")) {
        d.error(kBloqueado);
        ui::Abort();
    }

    Q_Parametros->close();
    // The parameters are those of the company selected on the invoicing screen, while number and
    // header below use the load list's company.
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(m_empresaTela);
    Q_Parametros->open();
    // Besides the check below, this key goes into the header; with no orders it is 0.
    const double pedido = Q_Pedido->isEmpty() ? 0 : campo(*Q_Pedido, "SEQUENCIAL_PEDIDO");
    if (!Q_Parametros->isEmpty() && campo(*Q_Parametros, "CONSULTA_SINTEGRA_MARCHANT") == 1) {
        // Characters 39-46 that are no number match no order.
        db::Params s;
        s.add(QStringLiteral("codigo_cliente")).setAsString(cliente);
        s.add(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
        // CASE tests for digits before the cast, since casting any other text to numeric would
        // raise an error and end the whole statement. With order 51234, an attachment carrying
        // 51234 in those characters passes.
        const db::Result anexo = executa(QStringLiteral(R"sql(SELECT /*PRG#4492*/ 1 FROM KORVA_FIN.ANEXO_CLIENTE A
 WHERE A.CODIGO_CLIENTE = :codigo_cliente
   AND CASE WHEN TRIM(SUBSTR(A.OBSERVACAO, 39, 8)) ~ '^[0-9]+$'
            THEN TRIM(SUBSTR(A.OBSERVACAO, 39, 8))::numeric END = :sequencial_pedido
 LIMIT 1)sql"),
                                         s);
        if (anexo.rows() == 0) {
            d.error(kSintegra);
            ui::Abort();
        }
    }

    db::Params e;
    e.add(QStringLiteral("codigo_cliente")).setAsString(cliente);
    e.add(QStringLiteral("data_emissao")).setAsDate(dtEmissao->date());
    // A second invoice on the same day is allowed once it is confirmed; the question comes up only
    // if one was found. Equality works as a day test because the header is stored with its time
    // cut off.
    if (executa(QStringLiteral("SELECT /*PRG#4492*/ 1 FROM KORVA_MAT.NOTA_SAIDA WHERE CODIGO_CLIENTE = :codigo_cliente "
                               "AND DATA_EMISSAO = :data_emissao::timestamp LIMIT 1"),
                e)
                .rows() > 0 &&
        d.message(kNotaNaData, ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes)
        ui::Abort();

    // The number is taken under the company's numbering lock, held until the
    // header is stored, so this screen and the invoicing run never share one.
    db::Session& s = sessao();
    // A transaction that is already open is continued, and the commit or rollback below then ends
    // all of it.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        db::Params emp;
        emp.add(QStringLiteral("codigo_empresa")).setAsFloat(m_empresa);
        // Has to come before the highest number is read: two sessions that both read 1500 first
        // would go on to store the same number.
        s.exec(QStringLiteral("SELECT korva_mat.trava_numeracao_nota_saida(:codigo_empresa::numeric)"), emp);
        lblNumero->clear();
        // The first proposal is the company's highest 'NF' number plus 200, so 1500 gives 1700 and
        // a company without such invoices starts at 200. It stands unless the branch below
        // replaces it.
        double numeroNota =
            s.exec(QStringLiteral("SELECT /*PRG#4492*/ NVL(MAX(NOTA_SAIDA), 0) + 200 FROM KORVA_MAT.NOTA_SAIDA "
                                  "WHERE CODIGO_EMPRESA = :codigo_empresa AND ESPECIE = 'NF'"),
                   emp)
                .text(0, 0)
                .toDouble();
        lblNumero->setText(numero(numeroNota));
        QString especie, serie;
        // Only when both values are 1 does the proposal give way to another number; in any other
        // case the kind 'NF' goes with the number just found.
        if (utiliza_nfe == 1 && tipo_ambiente == 1) {
            Q_CategoriaPedido->close();
            Q_CategoriaPedido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
            Q_CategoriaPedido->open();
            Q_CategoriaPedido->first();
            // Unless the category's flag is 1, the function supplies the number, and kind and
            // series come from the company's parameters. With the flag at 1 the category names
            // both, and the number is the next within them: after 88 comes 89, and the first is 1.
            if (campo(*Q_CategoriaPedido, "GERA_DOC_SEM_VALIDADE_FISCAL") != 1) {
                Q_NumeroNFe->close();
                Q_NumeroNFe->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(m_empresa);
                Q_NumeroNFe->open();
                numeroNota = campo(*Q_NumeroNFe, "NUMERO_NOTA");
                especie = Q_Parametros->fieldByName(QStringLiteral("ESPECIE")).asString();
                serie = Q_Parametros->fieldByName(QStringLiteral("SERIE")).asString();
            } else {
                especie = Q_CategoriaPedido->fieldByName(QStringLiteral("ESPECIE_CATEGORIA")).asString();
                serie = Q_CategoriaPedido->fieldByName(QStringLiteral("SERIE_CATEGORIA")).asString();
                db::Params ns;
                ns.add(QStringLiteral("codigo_empresa")).setAsFloat(m_empresa);
                ns.add(QStringLiteral("especie")).setAsString(especie);
                ns.add(QStringLiteral("serie")).setAsString(serie);
                numeroNota = s.exec(QStringLiteral("SELECT /*PRG#4492*/ NVL(MAX(NOTA_SAIDA), 0) + 1 "
                                                   "FROM KORVA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :codigo_empresa "
                                                   "AND ESPECIE = :especie AND SERIE = :serie"),
                                    ns)
                                 .text(0, 0)
                                 .toDouble();
            }
            lblNumero->setText(numero(numeroNota));
        } else {
            especie = QStringLiteral("NF");
            serie = BuscaConfig(QStringLiteral("controla_formulario")).toDouble() != 0 ? QStringLiteral("-")
                                                                                       : QStringLiteral("U");
        }

        nota_saida = ProximoSequencial(QStringLiteral("korva_mat.sq_nota_saida"));
        db::Params h;
        h.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
        h.add(QStringLiteral("nota_saida")).setAsFloat(numeroNota);
        h.add(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
        h.add(QStringLiteral("codigo_empresa")).setAsFloat(m_empresa);
        h.add(QStringLiteral("especie")).setAsString(especie);
        h.add(QStringLiteral("serie")).setAsString(serie);
        h.add(QStringLiteral("data_saida")).setAsDate(dtSaida->date());
        h.add(QStringLiteral("data_emissao")).setAsDate(dtEmissao->date());
        // Kind of volume and brand are taken from the load list item the grid stands on, and are
        // null when none is left.
        h.add(QStringLiteral("especie_volumes"))
            .setValue(Q_Item_Pedido->isEmpty() ? QVariant() : Q_Item_Pedido->fieldByName(QStringLiteral("ESPECIE_VOLUME")).value());
        h.add(QStringLiteral("marca"))
            .setValue(Q_Item_Pedido->isEmpty() ? QVariant() : Q_Item_Pedido->fieldByName(QStringLiteral("MARCA")).value());
        h.add(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
        h.add(QStringLiteral("codigo_cliente")).setAsString(cliente);
        db::Param& transportadora = h.add(QStringLiteral("sequencial_transportadora"));
        // Zero means that the load list has no carrier; it is stored as null and not as a key of
        // 0.
        if (m_transportadora != 0)
            transportadora.setAsFloat(m_transportadora);
        else
            transportadora.clear();
        h.add(QStringLiteral("sequencial_categoria_pedido")).setAsString(categoria);
        // Totals and weights start at 0 and are filled by Atualiza_Totais and Atualiza_Pesos after
        // the item dialog. TRUNC cuts the time off both dates, which the same-day question above
        // relies on.
        s.exec(QStringLiteral(R"sql(INSERT /*PRG#4492*/ INTO KORVA_MAT.NOTA_SAIDA
       (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO,
        TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO,
        PESO_BRUTO, PESO_LIQUIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,
        SEQUENCIAL_CATEGORIA_PEDIDO, ORIGEM)
VALUES (:sequencial_nota_saida, :nota_saida, :sequencial_pedido, :codigo_empresa, :especie, :serie,
        TRUNC(:data_saida::timestamp), TRUNC(:data_emissao::timestamp), 0, 0, 0, :especie_volumes, :marca, 'G',
        :sequencial_romaneio, 0, 0, :codigo_cliente, :sequencial_transportadora, 'C', 0,
        :sequencial_categoria_pedido, 'M'))sql"),
               h);
        // From here the header exists even if no item follows; FormClose deletes the ones left
        // empty.
        s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // The key was set before the insert, so it is taken back; otherwise later steps would work
        // on a header that was never stored. The error then goes on to the caller.
        nota_saida = 0;
        throw;
    }

    Q_Item_Pedido->first();
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
    // One header at a time: the button stays off until SpeedButton3Click starts the next invoice
    // or FormClose finds this header deleted.
    b_executa->setEnabled(false);
    SpeedButton1Click(SpeedButton1);
}

// ---- items ----

void TF_Gera_Nota_Saida::SpeedButton1Click(QObject*)
{
    // Opened anew for the current header, so that the dialog adds to this invoice and not to the
    // one shown before.
    Q_Item_Saida->close();
    Q_Item_Saida->paramByName(QStringLiteral("nota_saida")).setAsFloat(nota_saida);
    Q_Item_Saida->open();
    // The destructor runs however NovoRegistro ends, an exception included, so header totals,
    // weights and grids are brought up to date in each case. An exception leaving a destructor
    // would end the program, hence the guard.
    struct Fim {
        TF_Gera_Nota_Saida* t;
        ~Fim()
        {
            t->m_dialogo = nullptr;
            F_Gera_Nota_Saida_Produto = nullptr;
            ui::guard([this] {
                t->Atualiza_Totais();
                t->Atualiza_Pesos();
                t->AtivaQuery();
            });
        }
    };
    auto dialogo = std::make_unique<TF_Gera_Nota_Saida_Produto>(this);
    // Declared after dialogo and therefore destroyed before it: the two pointers are cleared while
    // the dialog still exists, so nothing can reach a deleted object through them.
    Fim fim{this};
    // m_dialogo is what lets Q_Item_SaidaBeforePost do its work; SpeedButton2Click sets only the
    // global pointer, because a removal picks no lots.
    m_dialogo = F_Gera_Nota_Saida_Produto = dialogo.get();
    dialogo->NovoRegistro(*Q_Item_Saida);
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterInsert()
{
    // The key is drawn from the sequence now and not at the time of writing, since the lots are
    // tied to the item by it.
    Q_Item_Saida->fieldByName(QStringLiteral("id_item_saida_produto"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_item_saida_produto")));
    Q_Item_Saida->fieldByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
    // Starting from 0 instead of null gives calculations a number even before the user has typed
    // one.
    for (const char* c : {"valor_unitario", "quantidade", "desconto"})
        Q_Item_Saida->fieldByName(QString::fromLatin1(c)).setAsFloat(0);
}

// Adds to m_lotes and to the two weight sums, so that several calls can gather the lots of one
// item; the caller resets them first. If fewer lots are free than asked for, the list and the
// weights cover just those found.
void TF_Gera_Nota_Saida::selecionaLotes(const QString& sql, double chave, double limite)
{
    db::Params p;
    p.add(QStringLiteral("chave")).setAsFloat(chave);
    p.add(QStringLiteral("limite")).setAsFloat(limite);
    // kSqlLotesItem has no such placeholder, so the parameter is added only for a statement that
    // names it.
    if (sql.contains(QLatin1String(":romaneio")))
        p.add(QStringLiteral("romaneio")).setAsFloat(m_romaneio);
    const db::Result r = executa(sql, p);
    for (int i = 0; i < r.rows(); ++i) {
        m_lotes.push_back(r.text(i, 0).toDouble());
        m_pesoLotes += r.text(i, 1).toDouble();
        m_embalagemLotes += r.text(i, 2).toDouble();
    }
}

// Completes and checks the item before it is accepted: lots and weights, value, quantity, list
// price, tax codes. An abort at any point stops the post; the lots picked by then are only locked
// and not yet marked as distributed.
void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost()
{
    db::Query& item = *Q_Item_Saida;
    // Lots, quantities and the total all depend on the item dialog, so a post made without it
    // passes through untouched.
    if (!m_dialogo)
        return;
    db::Query& produto = *m_dialogo->Q_Produto;
    const double quantidade = campo(item, "QUANTIDADE");
    // Kept in a member because MarcaLotesDistribuidos needs the key when it marks the lots.
    item_saida_produto = campo(item, "ID_ITEM_SAIDA_PRODUTO");
    const double sequencialProduto = campo(item, "SEQUENCIAL_PRODUTO");

    // An earlier attempt that was aborted may have left lots here; kept, they would be marked for
    // this item and counted in its weight.
    m_lotes.clear();
    m_pesoLotes = m_embalagemLotes = 0;
    Q_ExisteComposicao->close();
    Q_ExisteComposicao->paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    Q_ExisteComposicao->open();
    if (!Q_ExisteComposicao->isEmpty()) {
        // Each component asks for its share: 5 pieces of a composite holding 2 of a component take
        // up to 10 lots of that component. The lots may come from any order of the load list.
        for (Q_ExisteComposicao->first(); !Q_ExisteComposicao->eof(); Q_ExisteComposicao->next())
            selecionaLotes(kSqlLotesProduto, campo(*Q_ExisteComposicao, "SEQUENCIAL_PRODUTO_FILHO"),
                           quantidade * campo(*Q_ExisteComposicao, "QUANTIDADE"));
    } else {
        // Outside mode 'C' the lots must belong to the very order item the dialog's product row
        // names. In mode 'C' any order of the load list may supply them, since its rows stand for
        // products.
        if (!modoC())
            selecionaLotes(kSqlLotesItem, produto.active() ? campo(produto, "SEQUENCIAL_ITEM_PEDIDO") : 0, quantidade);
        else
            selecionaLotes(kSqlLotesProduto, sequencialProduto, quantidade);
        // Only if the product's own lots bring no weight are the lots of the products listed in
        // GRUPO_PRODUTO for it tried.
        if (m_pesoLotes == 0) {
            Q_ExisteSimilar->close();
            Q_ExisteSimilar->paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
            Q_ExisteSimilar->open();
            for (Q_ExisteSimilar->first(); !Q_ExisteSimilar->eof(); Q_ExisteSimilar->next())
                selecionaLotes(kSqlLotesProduto, campo(*Q_ExisteSimilar, "PRODUTO_SUBSTITUIDO"), quantidade);
        }
    }
    // The net weight is the lots' weight less their packaging: 20.5 with 0.5 of packaging gives
    // 20.0 net and 20.5 gross.
    item.fieldByName(QStringLiteral("PESO")).setAsFloat(m_pesoLotes - m_embalagemLotes);
    item.fieldByName(QStringLiteral("PESO_BRUTO")).setAsFloat(m_pesoLotes);
    // Comes after the weights because an item sold by weight takes its value from PESO.
    m_dialogo->Valor_Total();

    db::Params q;
    q.add(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
    q.add(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    // Read from the database at this moment and not from the grids, so that items stored since the
    // dialog was opened count too.
    const double naNota =
        executa(QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(S.QUANTIDADE), 0) FROM KORVA_VEN.ITEM_SAIDA_PRODUTO S "
                               "JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA "
                               "WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio "
                               "AND S.SEQUENCIAL_PRODUTO = :sequencial_produto"),
                q)
            .text(0, 0)
            .toDouble();
    // Without a product row nothing exists, so any positive quantity is refused.
    const double existente = produto.active() && !produto.isEmpty() ? campo(produto, "QUANTIDADE") : 0;
    // With 30 existing, 12 already on invoices and 20 entered, 32 exceeds 30 and the post is
    // aborted; 18 would still pass.
    if (naNota + quantidade > existente) {
        const double lida = m_dialogo->Q_Produto_Nota->active() && !m_dialogo->Q_Produto_Nota->isEmpty()
                                ? campo(*m_dialogo->Q_Produto_Nota, "QUANTIDADE")
                                : 0;
        ui::Dialogs::instance().information(kSaldo + QString::number(existente - lida, 'g', 15));
        ui::Abort();
    }

    db::Params pp;
    pp.add(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    const db::Result pauta = executa(QStringLiteral("SELECT /*PRG#4492*/ I.PRECO FROM KORVA_VEN.ITEM_PRECO I, KORVA.CONFIG_KORVA C "
                                                    "WHERE I.SEQUENCIAL_PRODUTO = :sequencial_produto "
                                                    "AND I.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND I.PRECO > 0 "
                                                    "ORDER BY I.SEQUENCIAL_TABELA_PRECO LIMIT 1"),
                                     pp);
    db::Field& valorPauta = item.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"));
    // A list price the item already carries is kept and only a missing one is filled in. If the
    // configured table has no positive price for the product, the field becomes 0 whatever it
    // held.
    if (pauta.rows() > 0) {
        if (valorPauta.isNull())
            valorPauta.setAsFloat(pauta.text(0, 0).toDouble());
    } else {
        valorPauta.setAsFloat(0);
    }

    // An empty text is no number to compare a key with, so it is sent as 0.
    const auto codigo = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed(); };
    Q_GrupoIcms->close();
    Q_GrupoIcms->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsString(codigo(Edit3->text()));
    Q_GrupoIcms->paramByName(QStringLiteral("codigo_cliente")).setAsString(codigo(Edit2->text()));
    Q_GrupoIcms->paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    Q_GrupoIcms->open();
    // Without tax codes for this product, category and customer region the item is not accepted.
    // The category and customer are the ones in the fields now, so they must still be those of the
    // header.
    if (Q_GrupoIcms->isEmpty()) {
        ui::Dialogs::instance().error(kGrupoIcms);
        ui::Abort();
    }
    item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))
        .setValue(Q_GrupoIcms->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).value());
    item.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))
        .setValue(Q_GrupoIcms->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value());
}

// Works on the lots and the item key left by the last Q_Item_SaidaBeforePost. For a deletion there
// is nothing to mark, as Q_Item_SaidaAfterDelete frees the lots.
void TF_Gera_Nota_Saida::MarcaLotesDistribuidos(bool Excluido)
{
    if (Excluido)
        return;
    for (double lote : m_lotes) {
        db::Params p;
        p.add(QStringLiteral("id_item_saida_produto")).setAsFloat(item_saida_produto);
        p.add(QStringLiteral("id_item_pedido_lote")).setAsFloat(lote);
        executa(QStringLiteral(" update /*PRG#4492*/ korva_ven.item_pedido_lote "
                               "    set distribuido = 1, "
                               "        id_item_saida_produto = :id_item_saida_produto "
                               "  where id_item_pedido_lote = :id_item_pedido_lote"),
                p);
    }
    // Emptied so that a second call cannot mark the same lots again.
    m_lotes.clear();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost()
{
    // Moves on to the next product of the load list for the next entry; on the last row the cursor
    // stays.
    if (Q_Item_Pedido->active() && Q_Item_Pedido->recNo() < Q_Item_Pedido->recordCount())
        Q_Item_Pedido->next();
    reabre(*Q_Peso_Romaneio);
}

void TF_Gera_Nota_Saida::SpeedButton2Click(QObject*)
{
    if (!Q_Item_Saida->active() || Q_Item_Saida->isEmpty())
        return;
    // Kept before the deletion because the row is gone by the time Q_Item_SaidaAfterDelete needs
    // its key to find the lots.
    item_saida = campo(*Q_Item_Saida, "ID_ITEM_SAIDA_PRODUTO");
    // Clears the pointers and reopens the grids however the removal ends, so a refused deletion
    // also shows the rows as they are stored.
    struct Fim {
        TF_Gera_Nota_Saida* t;
        ~Fim()
        {
            t->m_dialogo = nullptr;
            F_Gera_Nota_Saida_Produto = nullptr;
            ui::guard([this] { t->AtivaQuery(); });
        }
    };
    auto dialogo = std::make_unique<TF_Gera_Nota_Saida_Produto>(this);
    Fim fim{this};
    F_Gera_Nota_Saida_Produto = dialogo.get();
    dialogo->ExcluiRegistro(*Q_Item_Saida);
}

// Runs in the deletion's transaction, before its commit.
void TF_Gera_Nota_Saida::Q_Item_SaidaAfterDelete()
{
    db::Params p;
    p.add(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(item_saida);
    // Both columns are reset together because a lot counts as free only when it is not distributed
    // and names no item. From then on another item can pick it.
    executa(QStringLiteral(" UPDATE /*PRG#4492*/ KORVA_VEN.ITEM_PEDIDO_LOTE "
                           "    SET DISTRIBUIDO = 0, "
                           "        ID_ITEM_SAIDA_PRODUTO = NULL "
                           "  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO "
                           "    AND DISTRIBUIDO = 1  "),
            p);
}

// Reads both grids again after items changed and tries to keep the cursor on the same product. A
// product that has been invoiced in full is no longer listed, and the first row is taken instead.
void TF_Gera_Nota_Saida::AtivaQuery()
{
    const double produto =
        Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty() ? campo(*Q_Item_Pedido, "SEQUENCIAL_PRODUTO") : 0;
    Q_Item_Pedido->close();
    if (modoC())
        Q_Item_Pedido->setSql(kSqlItemPedidoDistribuir);
    Q_Item_Pedido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
    Q_Item_Pedido->open();
    if (!Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto))
        Q_Item_Pedido->first();
    Q_Item_Saida->close();
    Q_Item_Saida->paramByName(QStringLiteral("nota_saida")).setAsFloat(nota_saida);
    Q_Item_Saida->open();
    // The next invoice may be started only once this one has items.
    SpeedButton3->setEnabled(!Q_Item_Saida->isEmpty());
    // The item's post reopened it before the item was written.
    if (Q_Peso_Romaneio->active())
        reabre(*Q_Peso_Romaneio);
}

// Sums the stored items afresh instead of adding to the old totals, so a repeated call gives the
// same result. The freight is that of Q_Pedido's current order, and 0 without one.
void TF_Gera_Nota_Saida::Atualiza_Totais()
{
    Q_Totais->close();
    Q_Totais->paramByName(QStringLiteral("nota_saida")).setAsFloat(nota_saida);
    Q_Totais->paramByName(QStringLiteral("valor_frete"))
        .setAsFloat(Q_Pedido->active() && !Q_Pedido->isEmpty() ? campo(*Q_Pedido, "VALOR_FRETE") : 0);
    // The statement gives exactly one row even for an invoice without items, so the totals are
    // read without a test.
    Q_Totais->open();
    db::Params p;
    p.add(QStringLiteral("valor_total")).setAsFloat(campo(*Q_Totais, "TOTAL_NOTA"));
    p.add(QStringLiteral("total_produtos")).setAsFloat(campo(*Q_Totais, "TOTAL_PRODUTOS"));
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
    executa(QStringLiteral("UPDATE /*PRG#4492*/ KORVA_MAT.NOTA_SAIDA SET VALOR_TOTAL = :valor_total, "
                           "TOTAL_PRODUTOS = :total_produtos WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            p);
}

// Writes the sums of the stored items to the header and keeps them in peso_liquido and peso_bruto;
// without items both are 0.
void TF_Gera_Nota_Saida::Atualiza_Pesos()
{
    db::Params n;
    n.add(QStringLiteral("nota_saida")).setAsFloat(nota_saida);
    const db::Result somas = executa(QStringLiteral("SELECT NVL(SUM(PESO), 0), NVL(SUM(PESO_BRUTO), 0) "
                                                    "FROM KORVA_VEN.ITEM_SAIDA_PRODUTO "
                                                    "WHERE SEQUENCIAL_NOTA_SAIDA = :nota_saida"),
                                     n);
    peso_liquido = somas.text(0, 0).toDouble();
    peso_bruto = somas.text(0, 1).toDouble();
    db::Params p;
    p.add(QStringLiteral("peso_liquido")).setAsFloat(peso_liquido);
    p.add(QStringLiteral("peso_bruto")).setAsFloat(peso_bruto);
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
    executa(QStringLiteral("UPDATE /*PRG#4492*/ KORVA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = :peso_liquido, "
                           "PESO_BRUTO = :peso_bruto WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            p);
}

// Hands the current invoice to the database routine. It is called once when the invoice is left,
// whether for the next one, for the details or on closing, and not for each item, so it works on
// all the items entered.
void TF_Gera_Nota_Saida::Tributacao()
{
    db::Params p;
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
    executa(QStringLiteral("SELECT korva_ven.pkg_nota_saida__tributacao(:sequencial_nota_saida::numeric)"), p);
}

// ---- next invoice, details, closing ----

void TF_Gera_Nota_Saida::SpeedButton3Click(QObject*)
{
    // Comes first, while nota_saida still names the invoice being finished; b_executaClick gives
    // it a new key later.
    Tributacao();
    peso_bruto = peso_liquido = 0;
    dtEmissao->setDate(m_data);
    dtSaida->setDate(m_data);
    Edit2->clear();
    lblCliente->clear();
    // The category is proposed again from the current order, while the customer has to be entered
    // anew.
    Edit3->setText(Q_Pedido->isEmpty() ? QString()
                                       : Q_Pedido->fieldByName(QStringLiteral("sequencial_categoria_pedido")).asString());
    Edit3Exit(Edit3);
    Q_Item_Saida->close();
    // Items cannot be added or removed until b_executaClick has stored the next header and turns
    // both buttons on again.
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    Edit2->setFocus();
    b_executa->setEnabled(!Q_Pedido->isEmpty());
}

void TF_Gera_Nota_Saida::b_DetalheClick(QObject*)
{
    if (F_Faturamento)
        F_Faturamento->distribuido = true;
    // Called before the list opens, so that the routine has run for the current invoice by the
    // time it is shown.
    Tributacao();
    if (F_Nota_Faturada)
        ui::Dialogs::instance().showModal(F_Nota_Faturada);
    // The list's prints fill key 0 with invoices: the customer search of
    // mode 'C' reads the representatives from it again.
    if (modoC())
        representantesNaChave0();
    // Invoices may have changed while the list was open, so both grids and the distributed weight
    // are read again.
    AtivaQuery();
}

void TF_Gera_Nota_Saida::closeEvent(QCloseEvent* event)
{
    TCloseAction acao = TCloseAction::caFree;
    // The window stays open if FormClose asks for it with caNone or if it ended early, in which
    // case guard returns false. Only then is the base class left out.
    if (!ui::guard([&] { FormClose(this, acao); }) || acao == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    TF_Single_Form::closeEvent(event);
}

// Settles the whole load list before the screen goes: taxes of the current invoice, removal of
// empty headers, then the count of invoices against orders. Setting Action to caNone is what keeps
// the screen open.
void TF_Gera_Nota_Saida::FormClose(QObject*, TCloseAction& Action)
{
    if (ui::Dialogs::instance().message(QStringLiteral("Deseja Sair?"), ui::MsgType::Confirmation, ui::Yes | ui::No,
                                        QStringLiteral("Confirmação"), ui::No) != ui::Yes) {
        Action = TCloseAction::caNone;
        return;
    }
    Tributacao();
    db::Session& s = sessao();
    db::Params r;
    r.add(QStringLiteral("sequencial_romaneio")).setAsFloat(m_romaneio);
    // Headers without items arise when the item dialog is left without storing one. All those of
    // the load list are removed, the current one included, because they would otherwise count as
    // invoices below.
    s.exec(QStringLiteral("DELETE /*PRG#4492*/ FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio "
                          "AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I "
                          "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"),
           r);
    // Committed before the count, so the removal stands even if the screen then stays open.
    if (s.inTransaction())
        s.commit();
    const db::Result q = s.exec(QStringLiteral("SELECT korva_ven.quantidade_notas_romaneio(:sequencial_romaneio::numeric), "
                                               "korva_ven.quantidade_pedidos_romaneio(:sequencial_romaneio::numeric)"),
                                r);
    const double notas = q.text(0, 0).toDouble(), pedidos = q.text(0, 1).toDouble();
    // No invoice is left, so the routine that undoes the invoicing is run for the load list.
    // Action is untouched and the screen closes.
    if (notas == 0) {
        s.exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(:sequencial_romaneio::numeric)"), r);
        if (s.inTransaction())
            s.commit();
        return;
    }
    // With 3 invoices for 5 orders the screen stays open; 5 invoices or more let it close.
    if (notas < pedidos) {
        ui::Dialogs::instance().error(kNotasInferior);
        Action = TCloseAction::caNone;
        // The header shown may have gone with the empty ones: the screen is
        // then ready for a new header, so that the missing invoices can be made.
        db::Params h;
        h.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
        // The query runs only if there was a header at all. A count of 0 means that the removal
        // above took it.
        if (nota_saida != 0 &&
            s.exec(QStringLiteral("SELECT count(*) FROM KORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
                                  ":sequencial_nota_saida"),
                   h)
                    .text(0, 0)
                    .toDouble() == 0) {
            // Returns the screen to a state without a header, as FormShow does, so that no item
            // can be added to the deleted one. The category stays filled in.
            nota_saida = peso_bruto = peso_liquido = 0;
            Edit2->clear();
            lblCliente->clear();
            Q_Item_Saida->close();
            for (ui::SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
                b->setEnabled(false);
            b_executa->setEnabled(!Q_Pedido->isEmpty());
            Edit2->setFocus();
        }
    }
}

} // namespace korva
