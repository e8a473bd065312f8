// The stock of an order line's product (the commercial stock or the sales
// quota, on "Geral") and the line's reservations of stored pallets and boxes
// (on "Critério Expedição"). Nothing is kept between lines: each is read
// again on show, on a new product or campaign and on the refresh buttons.
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "sales/items/U_DigitacaoPedidoDetalheReserva.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace korva {

namespace {

// Version 1 reads the stock for production, version 2 the commercial one;
// any other version no row.
const char* const kSqlEstoqueVenda = R"sql(SELECT /*PRG#270*/ S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM KORVA_VEN.PRODUTO P
 CROSS JOIN KORVA_MAT.PKG_SALDO_ESTOQUE__PPL_SALDO_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric),
       CAST(:CODIGO_ALMOXARIFADO AS numeric), P.CODIGO_MATERIAL, CAST(:HOJE AS timestamp), CAST(:DATA_EMBARQUE AS timestamp)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND (SELECT C.VERSAO_ESTOQUE_COMERCIAL FROM KORVA.CONFIG_KORVA C LIMIT 1) = 1
UNION ALL
SELECT S.QUANTIDADE_DISPONIVEL, S.PESO_DISPONIVEL, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)
  FROM KORVA_VEN.PRODUTO P
 CROSS JOIN KORVA_MAT.PKG_SALDO_ESTOQUE__PPL_SALDO_COMERCIAL_DISPONIVEL(CAST(:CODIGO_ALMOXARIFADO AS numeric),
       P.CODIGO_MATERIAL, CAST(:HOJE AS timestamp), CAST(:DATA_EMBARQUE AS timestamp)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND (SELECT C.VERSAO_ESTOQUE_COMERCIAL FROM KORVA.CONFIG_KORVA C LIMIT 1) = 2)sql";

// The quota function runs once for each product row in the LATERAL subquery, so its result can
// serve both as the volume count and as the factor for the weight. A quota of 10 with a net weight
// of 2.5 shows 10 volumes and a quantity of 25; a product with no net weight shows a quantity of
// 0. The CASTs give the bound values definite types for the function call.
const char* const kSqlDisponibilidade = R"sql(SELECT /*PRG#270*/ D.DISPONIVEL, D.DISPONIVEL * NVL(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM KORVA_VEN.PRODUTO P
 CROSS JOIN LATERAL (SELECT KORVA_VEN.PKG_DISPONIBILIDADE_PRODUTO__ESTOQUE_DISPONIVEL_COTA(CAST(:P_CODIGO_EMPRESA AS numeric),
       P.SEQUENCIAL_PRODUTO, CAST(:P_SEQUENCIAL_REGIAO_VENDA AS numeric), CAST(:P_SEQUENCIAL_SETOR_VENDA AS numeric),
       CAST(:P_DATA AS timestamp), CAST(:P_ID_CAMPANHA_FIFO AS numeric)) DISPONIVEL) D
 WHERE P.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO)sql";

// "Qtde." is what the pallet holds of the line's product: units for a
// product moved by quantity, else its boxes.
const char* const kSqlReservaPallet = R"sql(SELECT /*PRG#270*/ R.ID_ITEM_RESERVA_PALLET, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_PALLET, R.DATA_RESERVA,
       R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO,
       R.QUANTIDADE_RESERVADA, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,
       (SELECT SUM(CASE WHEN P.FORMA_MOVIMENTACAO = 'L' THEN NVL(L.QUANTIDADE, 0) ELSE 1 END)
          FROM KORVA_PCP.LOTE_ENTRADA L JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         WHERE L.ID_PALLET = R.ID_PALLET AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) QUANTIDADE
  FROM KORVA_VEN.ITEM_RESERVA_PALLET R
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO
  LEFT JOIN KORVA_PCP.PALLET PL ON PL.ID_PALLET = R.ID_PALLET
  LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = PL.ID_ENDERECO_ALMOXARIFADO
  LEFT JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_PALLET)sql";

// One row stands for one reserved box, so there is no quantity column as in the pallet query. The
// address comes from the box's pallet when the pallet has one, else from the box itself. Chamber
// and address are outer joined, so a box without an address stays in the list with those columns
// blank.
const char* const kSqlReservaCaixa = R"sql(SELECT /*PRG#270*/ R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA, R.DATA_RESERVA,
       R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO,
       L.ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO
  FROM KORVA_VEN.ITEM_RESERVA_CAIXA R
  JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
  JOIN KORVA_PCP.PALLET PL ON PL.ID_PALLET = L.ID_PALLET
  LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO E
    ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PL.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
  LEFT JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_CAIXA)sql";

// Adds the reserved quantities of the line's pallets to the number of its box reservations, each
// box counting as one: pallets of 40 and 24 plus 3 boxes give 67. The NVL is needed because SUM
// over no rows is null and would make the whole total null. The statement has no FROM of its own,
// so it returns exactly one row and AtualizaDadosReserva can read the field without testing for an
// empty result.
const char* const kSqlReserva = R"sql(SELECT /*PRG#270*/ NVL((SELECT SUM(P.QUANTIDADE_RESERVADA) FROM KORVA_VEN.ITEM_RESERVA_PALLET P
                  WHERE P.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)), 0)
       + (SELECT COUNT(*) FROM KORVA_VEN.ITEM_RESERVA_CAIXA C
           WHERE C.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)) TOTAL_RESERVA)sql";

// Drops the decimals and pads with a zero to at least two digits: 7.9 gives "07" and 123 stays
// "123". The value is cut, not rounded, so a started unit is not shown as a full one.
QString inteiro2(double v)
{
    return QStringLiteral("%1").arg(qint64(std::trunc(v)), 2, 10, QLatin1Char('0'));
}

} // namespace

// Builds the two stock groups with one shared lambda and connects their buttons. No query is
// opened here; Estoque_Vendas and AbreDisponibilidade set the parameters and open them later.
void TF_DigitacaoPedidoDetalheProduto::setupEstoque()
{
    // Fills one group box: it ties the query to the data source, adds three display fields and
    // returns the refresh button. The two queries name their volume column differently, so that
    // name is passed in; DISPONIVEL_PESO and UNIDADE_MEDIDA must be column names in both
    // statements.
    const auto painel = [this](QGroupBox* g, db::Query& q, ui::DataSource& ds, const char* sql, const char* volumes,
                               const char* botao) {
        q.setParent(this);
        q.setSql(QString::fromUtf8(sql));
        // The formats are set after each open, when the fields of the result are there to take
        // them. The lambda outlives this call, so it keeps the column name as a copied pointer;
        // that holds because the callers pass string literals, which last as long as the program.
        q.afterOpen = [volumes](db::Dataset& d) {
            d.fieldByName(QLatin1String(volumes)).setDisplayFormat(QStringLiteral(",0.000"));
            d.fieldByName(QStringLiteral("DISPONIVEL_PESO")).setDisplayFormat(QStringLiteral(",0.000"));
        };
        ds.setParent(this);
        ds.setDataset(&q);
        auto* h = new QHBoxLayout(g);
        // This lambda captures by reference, which is fine only because it is used up before
        // painel returns. It must not be stored in a signal handler.
        const auto campo = [&](const char* titulo, const char* nome, int largura) {
            auto* e = new ui::DBEdit(g);
            e->setDataSource(&ds);
            e->setDataField(QLatin1String(nome));
            e->setReadOnly(true);
            // The values are computed by the query, so the edit is read-only and is also left out
            // of the tab order and of focus by mouse click.
            e->setFocusPolicy(Qt::NoFocus);
            e->setFixedWidth(largura);
            h->addWidget(new QLabel(S(titulo), g));
            h->addWidget(e);
        };
        campo("Volumes", volumes, 100);
        campo("Quantidade", "DISPONIVEL_PESO", 110);
        campo("Unidade", "UNIDADE_MEDIDA", 50);
        auto* b = new ui::SpeedButton(S("Atualizar"), g);
        b->setObjectName(QLatin1String(botao));
        b->setToolTip(S("Atualizar Situação do Cliente"));
        h->addWidget(b);
        h->addStretch(1);
        return b;
    };
    // The sales quota group, whose volume column is DISPONIVEL.
    B_AtualizaEstoqueVendas = painel(gbEstoqueVendas, Q_Disponibilidade, DS_Disponibilidade, kSqlDisponibilidade,
                                     "DISPONIVEL", "B_AtualizaEstoqueVendas");
    // The commercial stock group, whose volume column is DISPONIVEL_CAIXA. In the UNION the column
    // names come from the first SELECT, so this name holds for both stock versions.
    B_AtualizaEstoqueComercial = painel(gbEstoqueComercial, Q_Estoque_venda, DS_Estoque_venda, kSqlEstoqueVenda,
                                        "DISPONIVEL_CAIXA", "B_AtualizaEstoqueComercial");
    Q_Disponibilidade.setObjectName(QStringLiteral("Q_Disponibilidade"));
    Q_Estoque_venda.setObjectName(QStringLiteral("Q_Estoque_venda"));
    ui::on(B_AtualizaEstoqueVendas, &QAbstractButton::clicked, this, [this] { B_AtualizaEstoqueVendasClick(); });
    ui::on(B_AtualizaEstoqueComercial, &QAbstractButton::clicked, this, [this] { B_AtualizaEstoqueComercialClick(); });
}

// Opens the commercial stock for the given product code. When the group is hidden it returns
// before touching the query, so a caller cannot take for granted that the query is open
// afterwards; B_AtualizaEstoqueComercialClick tests for this.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(const QString& Codigo)
{
    // isVisibleTo asks whether the group would show if this form did, so the test also works while
    // the form itself is not on screen yet. A plain isVisible would be false then and the stock
    // would not be read.
    if (!gbEstoqueComercial->isVisibleTo(this))
        return;
    // The day the order ships, else the day it is delivered, else today.
    QDateTime embarque = pedido("DATA_EMBARQUE").asDateTime();
    // The shipping date wins, then the delivery date, then the server's date. An order without a
    // shipping date but with delivery on the 20th is therefore checked for the 20th. A QDateTime
    // built from a date and an empty QTime stands at midnight.
    if (pedido("DATA_EMBARQUE").isNull())
        embarque = pedido("DATA_ENTREGA").isNull() ? QDateTime(DataServidor().date(), QTime())
                                                   : pedido("DATA_ENTREGA").asDateTime();
    // The query is closed before its parameters change, and all of them are set before it opens
    // again, so the result belongs to one product and one date.
    Q_Estoque_venda.close();
    Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(pedido("CODIGO_EMPRESA").value());
    Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(Codigo_Almoxarifado);
    Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(Codigo.trimmed());
    // Today is taken from DataServidor, not from the workstation's clock, and cut to midnight, so
    // the time of day does not enter the calculation.
    Q_Estoque_venda.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    Q_Estoque_venda.paramByName(QStringLiteral("DATA_EMBARQUE")).setAsDateTime(embarque);
    Q_Estoque_venda.open();
}

// Reads the sales quota for the product held in sequencial_produto. Region, sector and issue date
// come from the order and the campaign from the line, so a change in one of these reaches the
// quota only when this method runs again.
void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade()
{
    Q_Disponibilidade.close();
    const auto p = [this](const char* nome) -> db::Param& { return Q_Disponibilidade.paramByName(QLatin1String(nome)); };
    p("P_CODIGO_EMPRESA").setValue(pedido("CODIGO_EMPRESA").value());
    p("P_SEQUENCIAL_PRODUTO").setAsFloat(sequencial_produto);
    p("P_SEQUENCIAL_REGIAO_VENDA").setValue(pedido("SEQUENCIAL_REGIAO_VENDA").value());
    p("P_SEQUENCIAL_SETOR_VENDA").setValue(pedido("SEQUENCIAL_SETOR_VENDA").value());
    p("P_DATA").setAsDateTime(pedido("DATA_EMISSAO").asDateTime());
    p("P_ID_CAMPANHA_FIFO").setAsFloat(item("ID_CAMPANHA_FIFO").asFloat());
    Q_Disponibilidade.open();
}

// Runs the quota query again with the parameters AbreDisponibilidade last set. It brings new stock
// figures for the same product and campaign; it does not read the order or the line again.
void TF_DigitacaoPedidoDetalheProduto::B_AtualizaEstoqueVendasClick()
{
    Q_Disponibilidade.close();
    Q_Disponibilidade.open();
}

// With a product code typed in, the refresh goes through Estoque_Vendas, which also takes the
// order's dates again. If the code is blank, or the group is hidden and Estoque_Vendas returns
// early, the query is still closed and is opened with the parameters it already had.
void TF_DigitacaoPedidoDetalheProduto::B_AtualizaEstoqueComercialClick()
{
    Q_Estoque_venda.close();
    if (!Codigo_Produto->text().trimmed().isEmpty())
        Estoque_Vendas(Codigo_Produto->text());
    // Estoque_Vendas normally leaves the query open; this test avoids opening it a second time.
    if (!Q_Estoque_venda.active())
        Q_Estoque_venda.open();
}

// Builds the reservations box on the given page and returns it, so that the caller can place it in
// its own layout. The queries get their SQL here but stay closed until AtualizaDadosReserva gives
// them the line's key.
QWidget* TF_DigitacaoPedidoDetalheProduto::setupReservas(QWidget* pagina)
{
    // The entries must all deduce to the same tuple type, or the braced list does not compile.
    // Q_Reserva is prepared like the others but gets no data source, as its single total is read
    // in code and shown through labels.
    for (auto [q, sql, nome] : {std::tuple{&Q_ReservaPallet, kSqlReservaPallet, "Q_ReservaPallet"},
                                std::tuple{&Q_ReservaCaixa, kSqlReservaCaixa, "Q_ReservaCaixa"},
                                std::tuple{&Q_Reserva, kSqlReserva, "Q_Reserva"}}) {
        q->setParent(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(QString::fromUtf8(sql));
    }
    DS_ReservaPallet.setParent(this);
    DS_ReservaPallet.setDataset(&Q_ReservaPallet);
    DS_ReservaCaixa.setParent(this);
    DS_ReservaCaixa.setDataset(&Q_ReservaCaixa);
    gbReservas = new QGroupBox(S(" Reservas "), pagina);
    gbReservas->setObjectName(QStringLiteral("gbReservas"));
    auto* g = new QGridLayout(gbReservas);
    // Both grids are read-only: reservations are added through the dialogs and removed through the
    // delete buttons, not edited in place.
    const auto grade = [this](const char* nome, ui::DataSource* ds, const QList<ui::DatasetModel::Column>& colunas) {
        auto* v = new ui::DBGrid(gbReservas);
        v->setObjectName(QLatin1String(nome));
        v->setReadOnly(true);
        v->setDataSource(ds);
        v->setColumns(colunas);
        v->setMinimumHeight(90);
        return v;
    };
    gridReservaPallet = grade("gridReservaPallet", &DS_ReservaPallet,
                              {ui::Coluna("ID_PALLET", "Pallet"), ui::Coluna("CAMARA", "Câmara"),
                               ui::Coluna("ENDERECO", "Endereço"), ui::Coluna("QUANTIDADE", "Qtde."),
                               ui::Coluna("QUANTIDADE_RESERVADA", "Reserva")});
    gridReservaCaixa = grade("gridReservaCaixa", &DS_ReservaCaixa,
                             {ui::Coluna("ID_LOTE_ENTRADA", "Número Caixa"), ui::Coluna("ID_PALLET", "Pallet"),
                              ui::Coluna("CAMARA", "Câmara"), ui::Coluna("ENDERECO", "Endereço")});
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(S(texto), gbReservas);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    B_ReservaPallet = botao("B_ReservaPallet", "Reservar Pallet");
    B_ExcluiReservaPallet = botao("B_ExcluiReservaPallet", "Excluir Pallet");
    B_ReservaCaixa = botao("B_ReservaCaixa", "Reservar Caixa");
    B_ExcluiReservaCaixa = botao("B_ExcluiReservaCaixa", "Excluir Caixa");
    auto* bp = new QHBoxLayout;
    bp->addWidget(B_ReservaPallet);
    bp->addWidget(B_ExcluiReservaPallet);
    bp->addStretch(1);
    auto* bc = new QHBoxLayout;
    bc->addWidget(B_ReservaCaixa);
    bc->addWidget(B_ExcluiReservaCaixa);
    bc->addStretch(1);
    g->addLayout(bp, 0, 0);
    g->addLayout(bc, 0, 1);
    g->addWidget(gridReservaPallet, 1, 0);
    g->addWidget(gridReservaCaixa, 1, 1);
    auto* rodape = new QHBoxLayout;
    // These two labels are plain text, not bound to data. They keep their starting values until
    // AtualizaDadosReserva writes the line's quantity and what is left to reserve.
    lbTotalItem = new QLabel(QStringLiteral("00"), gbReservas);
    lbTotalItem->setObjectName(QStringLiteral("lbTotalItem"));
    lbFaltam = new QLabel(QStringLiteral("0"), gbReservas);
    lbFaltam->setObjectName(QStringLiteral("lbFaltam"));
    rodape->addWidget(new QLabel(S("Total do Ítem:"), gbReservas));
    rodape->addWidget(lbTotalItem);
    rodape->addSpacing(20);
    rodape->addWidget(new QLabel(S("Faltam:"), gbReservas));
    rodape->addWidget(lbFaltam);
    rodape->addStretch(1);
    g->addLayout(rodape, 2, 0, 1, 2);
    ui::on(B_ReservaPallet, &QAbstractButton::clicked, this, [this] { B_ReservaPalletClick(); });
    ui::on(B_ReservaCaixa, &QAbstractButton::clicked, this, [this] { B_ReservaCaixaClick(); });
    ui::on(B_ExcluiReservaPallet, &QAbstractButton::clicked, this, [this] { B_ExcluiReservaPalletClick(); });
    ui::on(B_ExcluiReservaCaixa, &QAbstractButton::clicked, this, [this] { B_ExcluiReservaCaixaClick(); });
    return gbReservas;
}

// Reads both lists and the total again for the current line, then works out the labels. It has to
// run after each change to the reservations, since the labels are not tied to the queries.
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva()
{
    const QVariant chave = item("SEQUENCIAL_ITEM_PEDIDO").value();
    // The three queries share one parameter name, so one loop serves them all. With a null key the
    // comparison matches no row: both lists come up empty and the total is 0.
    for (db::Query* q : {&Q_ReservaPallet, &Q_ReservaCaixa, &Q_Reserva}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(chave);
        q->open();
    }
    // Line quantity and reserved total are both cut to whole numbers before the subtraction. A
    // quantity of 10.7 with 4 reserved shows a total of "10" and "06" missing.
    const double quantidade = std::trunc(item("QUANTIDADE").asFloat());
    const double faltam = quantidade - std::trunc(Q_Reserva.fieldByName(QStringLiteral("TOTAL_RESERVA")).asFloat());
    // A fully reserved line shows a plain "0" rather than "00", and so does one with more reserved
    // than ordered, so no negative number appears.
    lbFaltam->setText(faltam < 1 ? QStringLiteral("0") : inteiro2(faltam));
    lbTotalItem->setText(inteiro2(quantidade));
}

// The dialog is loaded with the line's product before it is shown. It is owned here and destroyed
// when the method returns, so no pointer to it may be kept.
void TF_DigitacaoPedidoDetalheProduto::B_ReservaPalletClick()
{
    auto d = std::make_unique<TF_DigitacaoPedidoDetalheReservaPallet>(this);
    d->Abre(item("SEQUENCIAL_PRODUTO").asFloat());
    d->Mostra();
}

// Works as B_ReservaPalletClick does, with the dialog for single boxes.
void TF_DigitacaoPedidoDetalheProduto::B_ReservaCaixaClick()
{
    auto d = std::make_unique<TF_DigitacaoPedidoDetalheReservaCaixa>(this);
    d->Abre(item("SEQUENCIAL_PRODUTO").asFloat());
    d->Mostra();
}

namespace {

// Deletes the reservation row of the grid's current line at once, after
// the question; the grid and the labels are read again.
void excluiReserva(TF_DigitacaoPedidoDetalheProduto& t, db::Query& q, const char* pergunta, const char* tabela,
                   const char* chave)
{
    // Without an open query or a row there is no current reservation to delete, so the user is not
    // even asked.
    if (!q.active() || q.isEmpty())
        return;
    if (!ui::Dialogs::instance().question(S(pergunta)))
        return;
    db::Query d;
    // Table and column names cannot be bound as parameters, so they are put into the text; both
    // callers pass constants. The key value itself is bound. The same column name is used in the
    // WHERE and to read the value from q, so the grid's query must select the key under that very
    // name.
    d.setSql(QStringLiteral("DELETE /*PRG#270*/ FROM %1 WHERE %2 = :CHAVE").arg(QLatin1String(tabela), QLatin1String(chave)));
    d.paramByName(QStringLiteral("CHAVE")).setValue(q.fieldByName(QLatin1String(chave)).value());
    d.execSQL();
    // The reread closes and reopens q, so the deleted row's key has to be taken before this point.
    // If the DELETE throws, this line is not reached and the grid stays as it was.
    t.AtualizaDadosReserva();
}

} // namespace

// Passes the pallet query with its table and key; the deletion covers the one reservation row
// under the grid's cursor, not the pallet itself.
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiReservaPalletClick()
{
    excluiReserva(*this, Q_ReservaPallet, "Deseja excluir o Pallet da reserva?", "KORVA_VEN.ITEM_RESERVA_PALLET",
                  "ID_ITEM_RESERVA_PALLET");
}

// The same for a box: the reservation row goes, the box's LOTE_ENTRADA row stays.
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiReservaCaixaClick()
{
    excluiReserva(*this, Q_ReservaCaixa, "Deseja excluir a Caixa da reserva?", "KORVA_VEN.ITEM_RESERVA_CAIXA",
                  "ID_ITEM_RESERVA_CAIXA");
}

} // namespace korva
