// The closing screen's datasets and controls.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/DetalheRomaneioSql.h"
#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "framework/C_DetailGrid5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditRotulado.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

using namespace detalhe_romaneio;

namespace detalhe_romaneio {

// Creates the queries, widgets and event links of the load-list closing screen, along with small
// helpers for laying out fields, buttons, tab pages and detail dialogs. The three form methods
// depend on each other in order: criaDatasets makes the queries and data sources, criaControles
// binds grids to them, and ligaEventos attaches handlers to both. The queries are set up closed,
// with their parameters still to be filled. The field editors don't use those queries: they are
// bound to the DS_Romaneio data source of F_Faturamento, so what is typed goes to the record held
// there.
ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                   const char* campo, ui::DataSource* ds)
{
    return ui::EditRotulado(pai, g, linha, coluna, nome, rotulo, campo, ds);
}

// Stacks the given bar above a new body widget and returns the grid layout of that body, which the
// caller then fills. The stretch goes to the body, so with a value above zero it takes the spare
// height.
QGridLayout* corpoDialogo(QWidget& tela, QWidget* barra, int stretch)
{
    // The dialog must have either no layout or a vertical one. With another kind the cast gives
    // null, and Qt does not install a second layout on a widget that already has one.
    auto* raiz = qobject_cast<QVBoxLayout*>(tela.layout());
    if (!raiz)
        raiz = new QVBoxLayout(&tela);
    raiz->addWidget(barra);
    auto* corpo = new QWidget(&tela);
    raiz->addWidget(corpo, stretch);
    return new QGridLayout(corpo);
}

// Runs one action on a detail dataset: 0 adds a record, 1 edits the current one and any other
// value deletes. A caller must therefore not pass an unknown code expecting nothing to happen.
void operaDetalhe(TF_DetailGrid5& tela, db::Query& q, int operacao, const std::function<void()>& reabre)
{
    // The guard calls reabre on normal return and when an action throws, so the list is reloaded
    // even after a cancelled or failed edit. The function passed must not be empty, since it is
    // called without a check.
    const auto fim = qScopeGuard(reabre);
    if (operacao == 0)
        tela.NovoRegistro(q);
    else if (operacao == 1)
        tela.AlteraRegistro(q);
    else
        tela.ExcluiRegistro(q, true, ui::Yes);
}

} // namespace detalhe_romaneio

namespace {

// Makes a small "..." button. Callers place it in column 2 of the same grid row as the field it
// belongs to, and pai owns it.
ui::SpeedButton* botao(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome)
{
    auto* b = new ui::SpeedButton({}, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    g->addWidget(b, linha, coluna);
    return b;
}

// Adds a tab page and returns it for the caller to fill. The title is decoded as UTF-8 because
// titles such as "Expedição Armazém" have accents, which Latin-1 decoding would garble; the object
// names are plain ASCII.
QWidget* pagina(QTabWidget* pc, const char* nome, const char* titulo)
{
    auto* w = new QWidget(pc);
    w->setObjectName(QString::fromLatin1(nome));
    pc->addTab(w, QString::fromUtf8(titulo));
    return w;
}

} // namespace

// Sets up the texts and update statements, but opens nothing. It has to run before criaControles,
// which hands the data sources to the grids, and before ligaEventos, which assigns the query
// handlers and reads one query's text.
void TF_Faturamento_Detalhe_Romaneio::criaDatasets()
{
    namespace sql = detalhe_romaneio_sql;
    // The left joins keep the parameter row even when the company or its country is missing;
    // CODIGO_PAIS is then null. A null XML version is read as '3.10' and a null integration flag
    // as 0, so callers need no null check for these two.
    Q_Parametros = consulta("Q_Parametros", QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO,
       P.CALCULA_FRETE_AUTOMATICO, P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS,
       P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO, P.RETENCAO_ICMS_FRETE, P.RETENCAO_ICMS_FRETE_ALIQUOTA,
       P.RETENCAO_ICMS_FRETE_CFOP, P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,
       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE, P.LAYOUT_INTEGRACAO
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql"));
    Q_ParametrosExportacao = consulta("Q_ParametrosExportacao", QStringLiteral(R"sql(SELECT /*PRG#4407*/ MASCARA_CERTIFICADO_SANITARIO, MASCARA_NUMERO_CONTAINER
  FROM KORVA_VEN.PARAMETRO_EXPORTACAO
 WHERE CODIGO_EMPRESA = :codigo_empresa)sql"));
    // Both sides are trimmed so that blanks around a stored or supplied user name do not prevent
    // the match.
    Q_PermissaoFuncionario = consulta("Q_PermissaoFuncionario", QStringLiteral(R"sql(SELECT /*PRG#4407*/ PERMITE_INF_QTDE_GANCHOS_ROMAN, PERMITE_INF_QTDE_PALLET_ROMAN
  FROM KORVA_RH.FUNCIONARIO
 WHERE TRIM(USERNAME) = TRIM(:usuario::varchar))sql"));
    // The first branch adds one null entry, and its ORDEM of 0 puts it ahead of the states, which
    // have ORDEM 1 and follow alphabetically. This gives the user a way to choose no state. The
    // row stored as '.' is kept out of the list.
    Q_UF = consulta("Q_UF", QStringLiteral(R"sql(SELECT /*PRG#4407*/ UF FROM (SELECT 0 ORDEM, NULL::varchar UF FROM DUAL
                   UNION ALL
                   SELECT 1, UF FROM KORVA_MAT.ESTADO WHERE UF <> '.') T
 ORDER BY T.ORDEM, T.UF)sql"));
    // The first character of the XML version decides which freight modes are offered. '4.00'
    // starts with 4, so the first condition holds and all rows come back; '3.10' fails it, and the
    // list is limited to codes 0 to 4 and 9. A null version also falls back to that short list.
    Q_ModalidadePadrao = consulta("Q_ModalidadePadrao", QStringLiteral(R"sql(SELECT /*PRG#4407*/ CODIGO_MODALIDADE_FRETE,
       SUBSTR(CONCAT(CODIGO_MODALIDADE_FRETE, ' - ', DESCRICAO), 1, 120) DESC_MODALIDADE
  FROM KORVA_FIS.MODALIDADE_FRETE_NFE
 WHERE SUBSTR(:VERSAO_XML_NFE::varchar, 1, 1) IN ('4', '5', '6', '7', '8', '9')
    OR CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
 ORDER BY CODIGO_MODALIDADE_FRETE)sql"));
    Q_TIpoOperacaoTransportadora = consulta("Q_TIpoOperacaoTransportadora", QStringLiteral(R"sql(SELECT /*PRG#4407*/ ID_TIPO_OPERACAO_TRANSP, CONCAT(CODIGO_INTEGRACAO_REDUVIZO, ' - ', DESCRICAO) DESCRICAO
  FROM KORVA_VEN.TIPO_OPERACAO_TRANSP
 ORDER BY ID_TIPO_OPERACAO_TRANSP)sql"));
    // Same plate written with or without hyphen and blanks; the weighing's day
    // no earlier than the departure less one day (the first whole day from
    // there) and no later than the departure's day.
    Q_Pesagem = consulta("Q_Pesagem", sql::pesagem());
    Q_PesoBruto = consulta("Q_PesoBruto", sql::pesoBruto());
    Q_Container = consulta("Q_Container", sql::container());
    // The lateral subquery works out the two quantities once per item, so the gross weight
    // function receives the same figures that the row returns. For an item sold by unit ('U'), 10
    // pieces of a product with a net weight of 2.5 give 10 shipped and a weight of 25. For other
    // units the ordered quantity is itself the weight, with null read as 0.
    Q_ImportaItensPedido = consulta("Q_ImportaItensPedido", QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.NUMERO_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, T.QUANTIDADE_EXPEDIDO, T.QUANTIDADE_PESO,
       KORVA_VEN.PESO_BRUTO_PRODUTO(PR.SEQUENCIAL_PRODUTO, T.QUANTIDADE_PESO, 0, T.QUANTIDADE_EXPEDIDO) QUANTIDADE_PESO_BRUTO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 CROSS JOIN LATERAL (SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE
                                 WHEN NVL(I.QUANTIDADE_EXPEDIDO, 1) = 0 THEN 1 END QUANTIDADE_EXPEDIDO,
                            CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(PR.PESO_LIQUIDO * I.QUANTIDADE, 0)
                                 ELSE NVL(I.QUANTIDADE, 0) END QUANTIDADE_PESO) T
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY PR.CODIGO_PRODUTO)sql"));

    Q_Item_Pedido = consulta("Q_Item_Pedido", sql::itemPedido());
    Q_Item_Pedido->setCachedUpdates(true);
    // QUANTIDADE_FATURAR is written from the same parameter as QUANTIDADE_EXPEDIDO, so the
    // quantity to bill follows the quantity shipped: entering 8 stores 8 in both. A null EXPEDIDO
    // is saved as 1, meaning that saving an item marks it as shipped unless the row says
    // otherwise. The statement lists its columns, so another editable column must be added here to
    // be stored.
    Q_Item_Pedido->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       EXPEDIDO = NVL(:EXPEDIDO::numeric, 1), NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO, CANCELADO = :CANCELADO,
       ROTULO = :ROTULO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)sql")};
    Q_TotalItem = consulta("Q_TotalItem", sql::totalItem());

    Q_CreditoCliente = consulta("Q_CreditoCliente", sql::creditoCliente());
    Q_CreditoClienteRPL = consulta("Q_CreditoClienteRPL", sql::creditoClienteRPL());
    // This query starts without a text, although its data source and afterOpen handler are
    // attached during construction. Its SQL must be set before it is opened.
    Q_Credito_Cliente = consulta("Q_Credito_Cliente", {});
    Q_Categoria = consulta("Q_Categoria", QStringLiteral(R"sql(SELECT /*PRG#4407*/ BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO
  FROM KORVA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido)sql"));
    Q_Cliente = consulta("Q_Cliente", sql::cliente());
    Q_Pedidos_Dia = consulta("Q_Pedidos_Dia", sql::pedidosDia());

    Q_Pedidos = consulta("Q_Pedidos", QStringLiteral(R"sql(SELECT /*PRG#4407*/ SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE
  FROM KORVA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND SITUACAO = 'A'
 ORDER BY SEQUENCIAL_PEDIDO)sql"));
    // An order can hold the same product on more than one item; the sort and LIMIT 1 then pick the
    // item with the lowest sequence. With no match the result is empty, not a row of nulls.
    Q_ItemPedido = consulta("Q_ItemPedido", QStringLiteral(R"sql(SELECT /*PRG#4407*/ SEQUENCIAL_ITEM_PEDIDO
  FROM KORVA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND SEQUENCIAL_PRODUTO = :sequencial_produto
 ORDER BY SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)sql"));
    // When a code belongs to several products, the lowest sequence wins, so the same code leads to
    // the same product each time.
    Q_Produto = consulta("Q_Produto", QStringLiteral(R"sql(SELECT /*PRG#4407*/ SEQUENCIAL_PRODUTO
  FROM KORVA_VEN.PRODUTO
 WHERE CODIGO_PRODUTO = :codigo_produto::varchar
 ORDER BY SEQUENCIAL_PRODUTO
 LIMIT 1)sql"));
    Q_Romaneio = consulta("Q_Romaneio", QStringLiteral(R"sql(SELECT arquivo_importado
  FROM korva_ven.romaneio
 WHERE sequencial_romaneio = :sequencial_romaneio)sql"));
    // TAMANHO_LINHA repeats the summed size of all returned fields on each row: fields of 10, 8
    // and 12 characters give 30. The rows come in start-position order, so they can be walked from
    // left to right along a line. The inner joins mean that a warehouse with no return layout
    // yields no rows at all.
    Q_LayoutRetornoArmazenagem = consulta("Q_LayoutRetornoArmazenagem", QStringLiteral(R"sql(SELECT /*PRG#4407*/ C.*, SUM(C.TAMANHO) OVER () TAMANHO_LINHA
  FROM KORVA_VEN.ARMAZEM_EXPORTACAO A
  JOIN KORVA_VEN.LAYOUT_IMP_REGISTRO R ON R.ID_LAYOUT_INTEGRACAO = A.ID_LAYOUT_INTEGRACAO_RET_FAT
  JOIN KORVA_VEN.LAYOUT_IMP_CAMPO C ON C.ID_LAYOUT_IMP_REGISTRO = R.ID_LAYOUT_IMP_REGISTRO
 WHERE A.ID_ARMAZEM_EXPORTACAO = :id_armazem_exportacao
 ORDER BY C.POSICAO_INICIAL, C.ID_LAYOUT_IMP_CAMPO)sql"));
    // The inner query first merges the temporary rows per product and order, and the outer one
    // adds the product's totals across orders. If product A has 5 in order 1 and 7 in order 2,
    // there are two rows, both with QUANTIDADE_TOTAL 12 and TOTAL_REGISTROS 2. ULTIMO_REGISTRO is
    // 0 on the first and 1 on the second. ROW_NUMBER must keep the same sort as the final ORDER
    // BY, or the mark would land on a row that is not read last.
    Q_TempRemessaArmazem = consulta("Q_TempRemessaArmazem", QStringLiteral(R"sql(SELECT /*PRG#4407*/ T.CODIGO_PRODUTO, T.QUANTIDADE, T.PESO,
       SUM(T.QUANTIDADE) OVER (PARTITION BY T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,
       SUM(T.PESO) OVER (PARTITION BY T.CODIGO_PRODUTO) PESO_TOTAL,
       T.SEQUENCIAL_PEDIDO,
       COUNT(*) OVER () TOTAL_REGISTROS,
       CASE WHEN ROW_NUMBER() OVER (ORDER BY T.SEQUENCIAL_PEDIDO, T.CODIGO_PRODUTO) = COUNT(*) OVER ()
            THEN 1 ELSE 0 END ULTIMO_REGISTRO
  FROM (SELECT CODIGO_PRODUTO, SEQUENCIAL_PEDIDO, SUM(QUANTIDADE) QUANTIDADE, SUM(PESO) PESO
          FROM KORVA_VEN.TEMP_REMESSA_ARMAZENAGEM
         GROUP BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO) T
 ORDER BY T.SEQUENCIAL_PEDIDO, T.CODIGO_PRODUTO)sql"));
    Q_Inconsistencias = consulta("Q_Inconsistencias", QStringLiteral(R"sql(SELECT /*PRG#4407*/ DISTINCT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO
  FROM KORVA_VEN.ROMANEIO_DIVERGENCIA
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY ID_ROMANEIO_DIVERGENCIA)sql"));
    // The same list as Q_Inconsistencias, narrowed to TIPO 'O'. Changes to the columns or the key
    // of one should be made in the other as well.
    Q_InconsistenciasObrigatorias = consulta("Q_InconsistenciasObrigatorias", QStringLiteral(R"sql(SELECT /*PRG#4407*/ DISTINCT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO
  FROM KORVA_VEN.ROMANEIO_DIVERGENCIA
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND TIPO = 'O'
 ORDER BY ID_ROMANEIO_DIVERGENCIA)sql"));

    // Packaging weight is the shipped quantity times the weight of one package, and gross weight
    // adds it to the net weight: 10 packages of 0.5 with 200 net give 5 and 205. Items without a
    // package count as 0 packaging. ligaEventos wraps this whole text in another SELECT that uses
    // the columns EXPEDIDO and SEQUENCIAL_PEDIDO, so neither may be renamed or dropped here alone.
    Q_ItensSemLeitorTolvereda = consulta("Q_ItensSemLeitorTolvereda", QStringLiteral(R"sql(SELECT /*PRG#4407*/ I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       I.TIPO_UNIDADE_MEDIDA,
       CASE I.TIPO_UNIDADE_MEDIDA WHEN 'P' THEN 'KG' WHEN 'U' THEN 'PC' WHEN 'L' THEN 'LT' ELSE '-' END DESCRICAO_TIPO_UNIDADE_MEDIDA,
       I.QUANTIDADE QUANTIDADE_PEDIDO, I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDA, I.QUANTIDADE_PESO PESO_EXPEDIDO,
       NVL(I.QUANTIDADE_EXPEDIDO, 0) * NVL(E.PESO, 0) PESO_EMBALAGEM,
       NVL(I.QUANTIDADE_PESO, 0) + NVL(I.QUANTIDADE_EXPEDIDO, 0) * NVL(E.PESO, 0) PESO_BRUTO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND I.MODO_EMBARQUE = 'B'
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql"));
    Q_ItensSemLeitorTolvereda->setCachedUpdates(true);
    // Never applied: the grid writes its items itself and reopens.
    Q_ItensSemLeitorTolvereda->updateSql().modifySQL = QStringList{QStringLiteral("/* UPD_ItensSemLeitorTolvereda */")};
    // The four sums are separate subqueries because an item can have many lots. Joining lots to
    // items in a single query would repeat the ordered quantity once per lot, so an item of 100
    // with 4 lots would add up to 400. Items with a null unit are counted with the non-weight
    // ones, since the NVL turns the null into 'X'. Selecting from DUAL gives one row, and each sum
    // falls back to 0.
    Q_TotalItensTolvereda = consulta("Q_TotalItensTolvereda", QStringLiteral(R"sql(SELECT /*PRG#4407*/
       NVL((SELECT SUM(I.QUANTIDADE) FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
             WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.TIPO_UNIDADE_MEDIDA = 'P'), 0) QUANTIDADE_PEDIDO_PESO,
       NVL((SELECT SUM(I.QUANTIDADE) FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
             WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(I.TIPO_UNIDADE_MEDIDA, 'X') <> 'P'), 0) QUANTIDADE_PEDIDO_UND,
       NVL((SELECT SUM(L.PESO) FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
              JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
             WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE_EXPEDIDO_PESO,
       NVL((SELECT SUM(L.QUANTIDADE) FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
              JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
             WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE_EXPEDIDO_UND
  FROM DUAL)sql"));
    // The text is left empty here and is filled in by ligaEventos from the query of the simplified
    // grid.
    Q_VerificaItensSemLeitorTolvereda = consulta("Q_VerificaItensSemLeitorTolvereda", {});
    Q_Pedido = consulta("Q_Pedido", QStringLiteral(R"sql(SELECT /*PRG #285*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO, C.RAZAO_SOCIAL CLIENTE,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_ITEM,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) QUANTIDADE_EXPEDIDO,
       P.EXPEDIDO,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QTDE_ITENS
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql"));
    Q_Pedido->setCachedUpdates(true);
    // Just the order's own columns are written back; the client name and the item counts are
    // computed by the SELECT and have no place in the update. The WHERE uses the key as loaded,
    // because the statement also assigns SEQUENCIAL_PEDIDO.
    Q_Pedido->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG #285*/ KORVA_VEN.PEDIDO
   SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, NUMERO_PEDIDO = :NUMERO_PEDIDO,
       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO, EXPEDIDO = :EXPEDIDO
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)sql")};

    // Each data source takes its query pointer at construction, which is why these lines come
    // after all the queries.
    DS_Item_Pedido = new ui::DataSource(Q_Item_Pedido, this);
    DS_TotalItem = new ui::DataSource(Q_TotalItem, this);
    DS_Credito_Cliente = new ui::DataSource(Q_Credito_Cliente, this);
    DS_ItensSemLeitorTolvereda = new ui::DataSource(Q_ItensSemLeitorTolvereda, this);
    DS_TotalItensTolvereda = new ui::DataSource(Q_TotalItensTolvereda, this);
    DS_Inconsistencias = new ui::DataSource(Q_Inconsistencias, this);
}

// Builds the screen from top to bottom: toolbar, then a scrolling area with the general and
// freight pages. The order in which blocks are added to the layouts is their order on screen. Only
// the structure is made here; handlers are attached by ligaEventos.
void TF_Faturamento_Detalhe_Romaneio::criaControles()
{
    // F_Faturamento and its DS_Romaneio must exist before this form is built, since the pointer is
    // read without a check and then given to the editors.
    ui::DataSource* ds = F_Faturamento->DS_Romaneio;
    // The command for a new record is both hidden and disabled, on the toolbar button and on
    // Novo1, so neither one offers it on this screen.
    ToolBarBand::setButtonVisible(B_Novo, false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    b_ImportaPesos = Band.addButton(QStringLiteral("b_ImportaPesos"), QStringLiteral("Importar Pesos"), {});
    b_CalcularFrete = Band.addButton(QStringLiteral("b_CalcularFrete"), QStringLiteral("Calcular Frete"), {});
    b_FecharFrete = Band.addButton(QStringLiteral("b_FecharFrete"), QStringLiteral("Fechar Frete"), {});
    btnEncerrar = Band.addButton(QStringLiteral("btnEncerrar"), QStringLiteral("&Fechar Romaneio"),
                                 QStringLiteral("Encerrar / Reabrir Encerramento do Frete"));

    // A vertical layout that the form already has is reused with its margins; the margins are set
    // to zero just for one created here. As in corpoDialogo, a layout of another kind would not
    // fit this code.
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    if (!raiz) {
        raiz = new QVBoxLayout(this);
        raiz->setContentsMargins(0, 0, 0, 0);
    }
    raiz->addWidget(Band.Panel_ToolBar);
    // The general page is taller than a 768-line screen: it scrolls there.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("rolagemDadosGerais"));
    // The tab widget stretches with the window and scroll bars appear only once the viewport is
    // smaller than its minimum size. Without this it would keep its own size and leave empty space
    // on a large screen.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    raiz->addWidget(rolagem, 1);
    pgc_dados_gerais = new QTabWidget(rolagem);
    pgc_dados_gerais->setObjectName(QStringLiteral("pgc_dados_gerais"));
    rolagem->setWidget(pgc_dados_gerais);
    TBS_dados_gerais = pagina(pgc_dados_gerais, "TBS_dados_gerais", "Dados Gerais");
    TBS_frete = pagina(pgc_dados_gerais, "TBS_frete", "Frete");
    auto* geral = new QVBoxLayout(TBS_dados_gerais);

    Panel1 = new QFrame(TBS_dados_gerais);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QHBoxLayout(Panel1);
    pnlDadosEsquerda = new QFrame(Panel1);
    pnlDadosEsquerda->setObjectName(QStringLiteral("pnlDadosEsquerda"));
    // Grid rows are numbered by hand from 0 to 16. A field put in the middle means renumbering
    // those below it, because two widgets given the same cell would overlap.
    auto* g = new QGridLayout(pnlDadosEsquerda);
    // The carrier fields sit in a frame with a grid of its own, as do the delivery sector and the
    // plates further down. Hiding such a frame hides its label, editor and button together, and it
    // takes one row of the outer grid across four columns.
    pnlTransportadora = new QFrame(pnlDadosEsquerda);
    pnlTransportadora->setObjectName(QStringLiteral("pnlTransportadora"));
    auto* gt = new QGridLayout(pnlTransportadora);
    DBEdit2 = editor(pnlTransportadora, gt, 0, 0, "DBEdit2", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", ds);
    b_transportadora = botao(pnlTransportadora, gt, 0, 2, "b_transportadora");
    g->addWidget(pnlTransportadora, 0, 0, 1, 4);
    edtModalidade = editor(pnlDadosEsquerda, g, 1, 0, "edtModalidade", "Modalidade Frete", "CODIGO_MODALIDADE_FRETE", ds);
    edtPedidoCTe = editor(pnlDadosEsquerda, g, 2, 0, "edtPedidoCTe", "Pedido CT-e", "ID_CTE_PEDIDO", ds);
    btnPesquisaPedidoCTe = botao(pnlDadosEsquerda, g, 2, 2, "btnPesquisaPedidoCTe");
    edtTipoOperacao = editor(pnlDadosEsquerda, g, 3, 0, "edtTipoOperacao", "Tipo Operação", "ID_TIPO_OPERACAO_TRANSP", ds);
    // The label is found by name, "lbl_" followed by the editor's object name. If the editor is
    // renamed, this string must change too, or findChild returns null. The same holds for
    // lblCarregamento, lblSeloFiscal and lblSerie.
    lblTipoOperacao = pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_edtTipoOperacao"));
    pnlSetorEntrega = new QFrame(pnlDadosEsquerda);
    pnlSetorEntrega->setObjectName(QStringLiteral("pnlSetorEntrega"));
    auto* gs = new QGridLayout(pnlSetorEntrega);
    DBEdit15 = editor(pnlSetorEntrega, gs, 0, 0, "DBEdit15", "Setor Entrega", "CODIGO_SETOR_ENTREGA", ds);
    b_setor_entrega = botao(pnlSetorEntrega, gs, 0, 2, "b_setor_entrega");
    g->addWidget(pnlSetorEntrega, 4, 0, 1, 4);
    DBEdit7 = editor(pnlDadosEsquerda, g, 5, 0, "DBEdit7", "Veículo", "CODIGO_VEICULO", ds);
    b_veiculo = botao(pnlDadosEsquerda, g, 5, 2, "b_veiculo");
    DBEdit8 = editor(pnlDadosEsquerda, g, 6, 0, "DBEdit8", "Motorista", "CODIGO_MOTORISTA", ds);
    b_motorista = botao(pnlDadosEsquerda, g, 6, 2, "b_motorista");
    DBEdit9 = editor(pnlDadosEsquerda, g, 7, 0, "DBEdit9", "Entregador 1", "CODIGO_ENTREGADOR", ds);
    b_entregador = botao(pnlDadosEsquerda, g, 7, 2, "b_entregador");
    DBE_Entregador2 = editor(pnlDadosEsquerda, g, 8, 0, "DBE_Entregador2", "Entregador 2", "CODIGO_ENTREGADOR2", ds);
    b_entregador2 = botao(pnlDadosEsquerda, g, 8, 2, "b_entregador2");
    DBEdit13 = editor(pnlDadosEsquerda, g, 9, 0, "DBEdit13", "Pesagem", "ID_PESAGEM", ds);
    btn_pesagem = botao(pnlDadosEsquerda, g, 9, 2, "btn_pesagem");
    DBEdit6 = editor(pnlDadosEsquerda, g, 10, 0, "DBEdit6", "Lacre", "NUMERO_LACRE", ds);
    cxDBTimeEdit1 = editor(pnlDadosEsquerda, g, 11, 0, "cxDBTimeEdit1", "Horário Lacre", "HORARIO_LACRE", ds);
    DBEditCarregamento = editor(pnlDadosEsquerda, g, 12, 0, "DBEditCarregamento", "Carregamento", "CARREGAMENTO", ds);
    lblCarregamento = pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_DBEditCarregamento"));
    DBEditCertificado = editor(pnlDadosEsquerda, g, 13, 0, "DBEditCertificado", "Número Certificado", "NUMERO_CERTIFICADO", ds);
    pnlPlaca = new QFrame(pnlDadosEsquerda);
    pnlPlaca->setObjectName(QStringLiteral("pnlPlaca"));
    auto* gp = new QGridLayout(pnlPlaca);
    DBEditPlaca = editor(pnlPlaca, gp, 0, 0, "DBEditPlaca", "Placa Veículo / UF", "PLACA_VEICULO", ds);
    // Made directly instead of through editor because it has no label of its own: it shares the
    // row and the "Placa Veículo / UF" label of the plate. DBEditSeloDigito below is built the
    // same way, next to the seal number.
    cmbUF = new ui::DBEdit(pnlPlaca);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    cmbUF->setDataSource(ds);
    cmbUF->setDataField(QStringLiteral("UF_PLACA"));
    gp->addWidget(cmbUF, 0, 2);
    DBEditCarreta = editor(pnlPlaca, gp, 1, 0, "DBEditCarreta", "Placa 1a. Carreta", "PLACA_CARRETA", ds);
    DBEditCarreta2 = editor(pnlPlaca, gp, 2, 0, "DBEditCarreta2", "Placa 2a. Carreta", "PLACA_CARRETA2", ds);
    g->addWidget(pnlPlaca, 14, 0, 1, 4);
    DBEditSeloNumero = editor(pnlDadosEsquerda, g, 15, 0, "DBEditSeloNumero", "Selo Fiscal", "SELO_FISCAL_NUMERO", ds);
    lblSeloFiscal = pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_DBEditSeloNumero"));
    DBEditSeloDigito = new ui::DBEdit(pnlDadosEsquerda);
    DBEditSeloDigito->setObjectName(QStringLiteral("DBEditSeloDigito"));
    DBEditSeloDigito->setDataSource(ds);
    DBEditSeloDigito->setDataField(QStringLiteral("SELO_FISCAL_DIGITO"));
    g->addWidget(DBEditSeloDigito, 15, 2);
    DBEditSeloSerie = editor(pnlDadosEsquerda, g, 16, 0, "DBEditSeloSerie", "Série", "SELO_FISCAL_SERIE", ds);
    lblSerie = pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_DBEditSeloSerie"));
    p1->addWidget(pnlDadosEsquerda, 1);
    geral->addWidget(Panel1);

    Panel2 = new QFrame(TBS_dados_gerais);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g2 = new QGridLayout(Panel2);
    DBEditGancho = editor(Panel2, g2, 0, 0, "DBEditGancho", "Qtde. Ganchos", "QUANTIDADE_GANCHO", ds);
    DBEditPallet = editor(Panel2, g2, 0, 2, "DBEditPallet", "Qtde. Pallet", "QUANTIDADE_PALLET", ds);
    lblStatus = new QLabel(QStringLiteral(" -"), Panel2);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    g2->addWidget(lblStatus, 1, 0, 1, 4);
    geral->addWidget(Panel2);

    GroupBox4 = new QGroupBox(QStringLiteral("Situação do Cliente "), TBS_dados_gerais);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* g4 = new QGridLayout(GroupBox4);
    g4->addWidget(new QLabel(QStringLiteral("Cliente"), GroupBox4), 0, 1);
    g4->addWidget(new QLabel(QStringLiteral("Rede"), GroupBox4), 0, 2);
    // One caption per credit line, in the order of the indexes of lblCreditoCliente and
    // lblCreditoRede. Code that fills those arrays relies on this order, so a line moved here must
    // be moved there as well.
    const char* const linhas[] = {"Limite Crédito", "Tolerância Categ.", "Débito", "Pedidos Pendentes", "Saldo",
                                  "Limite p/ Pedido"};
    for (int i = 0; i < 6; ++i) {
        auto* rotulo = new QLabel(QString::fromUtf8(linhas[i]), GroupBox4);
        // The last caption is kept in a member so that it can be reached later. The index 5 is
        // tied to the position of "Limite p/ Pedido" in the array and has to move with it.
        if (i == 5) {
            lblLimitePedido = rotulo;
            rotulo->setObjectName(QStringLiteral("lblLimitePedido"));
        }
        // Row 0 holds the "Cliente" and "Rede" headings, so line i goes to row i + 1. "Débito", at
        // index 2, lands in row 3, with its caption in column 0, the client's value in column 1
        // and the network's in column 2.
        g4->addWidget(rotulo, i + 1, 0);
        lblCreditoCliente[i] = new QLabel(GroupBox4);
        lblCreditoCliente[i]->setObjectName(QStringLiteral("lblCreditoCliente%1").arg(i));
        lblCreditoRede[i] = new QLabel(GroupBox4);
        lblCreditoRede[i]->setObjectName(QStringLiteral("lblCreditoRede%1").arg(i));
        g4->addWidget(lblCreditoCliente[i], i + 1, 1);
        g4->addWidget(lblCreditoRede[i], i + 1, 2);
    }
    geral->addWidget(GroupBox4);

    Panel5 = new QFrame(TBS_dados_gerais);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* g5 = new QGridLayout(Panel5);
    DBEditContainer = editor(Panel5, g5, 0, 0, "DBEditContainer", "Número Container", "NUMERO_CONTAINER", ds);
    DBEditLacreAgencia = editor(Panel5, g5, 0, 2, "DBEditLacreAgencia", "Lacre Agência", "NUMERO_LACRE_AGENCIA", ds);
    DBEditLacreNavio = editor(Panel5, g5, 1, 0, "DBEditLacreNavio", "Lacre Navio", "LACRE_NAVIO", ds);
    DBEditLacreInspecao = editor(Panel5, g5, 1, 2, "DBEditLacreInspecao", "Lacre Inspeção", "LACRE_INSPECAO", ds);
    geral->addWidget(Panel5);

    CheckBox1 = new QCheckBox(QStringLiteral("Importar Pesos"), TBS_dados_gerais);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    geral->addWidget(CheckBox1);

    PageControl1 = new QTabWidget(TBS_dados_gerais);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    geral->addWidget(PageControl1, 1);
    TabPedidoSemLeitor = pagina(PageControl1, "TabPedidoSemLeitor", "Pedidos Sem Leitor");
    TabPedidoSemLeitorTolvereda = pagina(PageControl1, "TabPedidoSemLeitorTolvereda", "Pedido Sem Leitor");
    TabSheet2 = pagina(PageControl1, "TabSheet2", "Fretes por Pedido");
    TabSheet3 = pagina(PageControl1, "TabSheet3", "Certificado Sanitário Nacional");
    TabFreteAutomatico = pagina(PageControl1, "TabFreteAutomatico", "Fretes por Pedido");
    TabExpedicaoArmazem = pagina(PageControl1, "TabExpedicaoArmazem", "Expedição Armazém");
    tbsTransporte = pagina(PageControl1, "tbsTransporte", "Transporte");
    tabRemessaFormacaoLote = pagina(PageControl1, "tabRemessaFormacaoLote", "Remessa Formação Lote");

    auto* vi = new QVBoxLayout(TabPedidoSemLeitor);
    btnObterPeso = new ui::SpeedButton({}, TabPedidoSemLeitor);
    btnObterPeso->setObjectName(QStringLiteral("btnObterPeso"));
    btnObterPeso->setText(QStringLiteral("Obter Peso"));
    btnObterPeso->setToolTip(QStringLiteral("Obter Peso Líquido da Pesagem Balanção informada"));
    vi->addWidget(btnObterPeso);
    grdFamiliaGrupoDBTableView1 = new ui::DBGrid(TabPedidoSemLeitor);
    grdFamiliaGrupoDBTableView1->setObjectName(QStringLiteral("grdFamiliaGrupoDBTableView1"));
    grdFamiliaGrupoDBTableView1->setDataSource(DS_Item_Pedido);
    vi->addWidget(grdFamiliaGrupoDBTableView1, 1);
    lblValorTotal = new QLabel(TabPedidoSemLeitor);
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    vi->addWidget(lblValorTotal);
    // Called once the grid exists and has its data source, as it concerns the editing of that
    // grid's items.
    AplicaEdicaoItens();

    auto* vt = new QVBoxLayout(TabPedidoSemLeitorTolvereda);
    dbgItensSemLeitorTolvereda = new ui::DBGrid(TabPedidoSemLeitorTolvereda);
    dbgItensSemLeitorTolvereda->setObjectName(QStringLiteral("dbgItensSemLeitorTolvereda"));
    dbgItensSemLeitorTolvereda->setDataSource(DS_ItensSemLeitorTolvereda);
    // The column headed "Expedido (Kg)" shows PESO_BRUTO, which includes the packaging, and not
    // the net weight. With 200 net and 5 of packaging it reads 205.
    dbgItensSemLeitorTolvereda->setColumns({
        {QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), true},
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), true},
        {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição"), true},
        {QStringLiteral("DESCRICAO_TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und."), true},
        {QStringLiteral("QUANTIDADE_PEDIDO"), QStringLiteral("Qtd. Pedido"), true},
        {QStringLiteral("PESO_BRUTO"), QStringLiteral("Expedido (Kg)"), false},
        {QStringLiteral("QUANTIDADE_EXPEDIDA"), QStringLiteral("Quantidade"), false},
        {QStringLiteral("PESO_EMBALAGEM"), QStringLiteral("Peso Embalagem"), true},
    });
    vt->addWidget(dbgItensSemLeitorTolvereda, 1);

    auto* va = new QVBoxLayout(TabExpedicaoArmazem);
    auto* barra = new QHBoxLayout;
    B_importar = new ui::SpeedButton({}, TabExpedicaoArmazem);
    B_importar->setObjectName(QStringLiteral("B_importar"));
    B_importar->setText(QStringLiteral("&Importar"));
    B_importar->setToolTip(QStringLiteral("Grava e fecha a tela"));
    B_Detalhes = new ui::SpeedButton({}, TabExpedicaoArmazem);
    B_Detalhes->setObjectName(QStringLiteral("B_Detalhes"));
    B_Detalhes->setText(QStringLiteral("&Detalhes"));
    barra->addWidget(B_importar);
    barra->addWidget(B_Detalhes);
    va->addLayout(barra);
    auto* gn = new QGridLayout;
    // Though it sits on the warehouse page, this field is bound to the same load-list record as
    // the general fields, so it is saved along with them.
    DBEditNotaRetorno = editor(TabExpedicaoArmazem, gn, 0, 0, "DBEditNotaRetorno", "Nota Retorno", "SEQUENCIAL_NOTA_ENTRADA", ds);
    SpeedButton1 = botao(TabExpedicaoArmazem, gn, 0, 2, "SpeedButton1");
    va->addLayout(gn);
    pgcArmazem = new QTabWidget(TabExpedicaoArmazem);
    pgcArmazem->setObjectName(QStringLiteral("pgcArmazem"));
    TabPedidosArmazem = pagina(pgcArmazem, "TabPedidosArmazem", "Pedidos");
    TabInconsistencias = pagina(pgcArmazem, "TabInconsistencias", "Inconsistências");
    auto* vinc = new QVBoxLayout(TabInconsistencias);
    grdInconsistencias = new ui::DBGrid(TabInconsistencias);
    grdInconsistencias->setObjectName(QStringLiteral("grdInconsistencias"));
    grdInconsistencias->setDataSource(DS_Inconsistencias);
    grdInconsistencias->setReadOnly(true);
    grdInconsistencias->setColumns({{QStringLiteral("TIPO"), QStringLiteral("Tipo"), true},
                                    {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true}});
    vinc->addWidget(grdInconsistencias);
    va->addWidget(pgcArmazem, 1);

    // These pages start hidden and are shown when they apply, as ConfiguraRemessaFormacaoLote does
    // for the last of them. Hiding keeps the page in the tab widget, so indexOf still finds it
    // later; a removed page would give -1. Looking up the index by widget also keeps this working
    // when pages are added or reordered. The two pages for orders without a reader stay visible at
    // this point.
    for (QWidget* w : {TabSheet2, TabSheet3, TabFreteAutomatico, TabExpedicaoArmazem, tbsTransporte, tabRemessaFormacaoLote})
        PageControl1->setTabVisible(PageControl1->indexOf(w), false);
    pgc_dados_gerais->setTabVisible(pgc_dados_gerais->indexOf(TBS_frete), false);
}

// Must run after criaDatasets and criaControles, whose pointers it uses. Wiring this late also
// keeps the tab handlers quiet during construction, because a QTabWidget already signals a change
// of page when its first page is added.
void TF_Faturamento_Detalhe_Romaneio::ligaEventos()
{
    using ui::on;
    on(b_ImportaPesos, &QAbstractButton::clicked, this, [this] { b_ImportaPesosClick(b_ImportaPesos); });
    on(btnEncerrar, &QAbstractButton::clicked, this, [this] { btnEncerrarClick(btnEncerrar); });
    on(btnObterPeso, &QAbstractButton::clicked, this, [this] { btnObterPesoClick(btnObterPeso); });
    on(B_importar, &QAbstractButton::clicked, this, [this] { B_importarClick(B_importar); });
    on(B_Detalhes, &QAbstractButton::clicked, this, [this] { B_DetalhesClick(B_Detalhes); });
    // The clicked signal answers to the user and not to setChecked, so code can set the box
    // without running the handler.
    on(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(CheckBox1); });
    // Unlike the check box, currentChanged also fires when code switches the page, for example
    // through setCurrentWidget in ConfiguraRemessaFormacaoLote. The handler must therefore expect
    // calls that no user click caused.
    on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(PageControl1); });
    on(pgc_dados_gerais, &QTabWidget::currentChanged, this, [this] { pgc_dados_geraisChange(pgc_dados_gerais); });

    // The dataset handlers have to be assigned before the first open. A query opened earlier would
    // skip its afterOpen step, and edits would be posted without the before and after steps.
    Q_Item_Pedido->afterOpen = [this](db::Dataset& d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido->afterInsert = [this](db::Dataset& d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido->beforePost = [this](db::Dataset& d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido->afterPost = [this](db::Dataset& d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido->afterScroll = [this](db::Dataset& d) { Q_Item_PedidoAfterScroll(d); };
    Q_Credito_Cliente->afterOpen = [this](db::Dataset& d) { Q_Credito_ClienteAfterOpen(d); };
    Q_TotalItem->afterOpen = [this](db::Dataset& d) { Q_TotalItemAfterOpen(d); };
    Q_ItensSemLeitorTolvereda->afterOpen = [this](db::Dataset& d) { Q_ItensSemLeitorTolveredaAfterOpen(d); };
    Q_ItensSemLeitorTolvereda->beforeInsert = [this](db::Dataset& d) { Q_ItensSemLeitorTolveredaBeforeInsert(d); };
    Q_ItensSemLeitorTolvereda->beforePost = [this](db::Dataset& d) { Q_ItensSemLeitorTolveredaBeforePost(d); };
    Q_ItensSemLeitorTolvereda->afterPost = [this](db::Dataset& d) { Q_ItensSemLeitorTolveredaAfterPost(d); };
    Q_TotalItensTolvereda->afterOpen = [this](db::Dataset& d) { Q_TotalItensTolveredaAfterOpen(d); };
    // The check query of the simplified grid is built from the grid's own text.
    Q_VerificaItensSemLeitorTolvereda->setSql(QStringLiteral("SELECT count(1) total,\n"
                                                             "sum(CASE WHEN v.expedido = 1 THEN 1 ELSE 0 END) total_expedido\n"
                                                             "FROM (")
                                              + Q_ItensSemLeitorTolvereda->sqlText()
                                              + QStringLiteral(") v\nWHERE v.sequencial_pedido = :sequencial_pedido"));
}

} // namespace korva
