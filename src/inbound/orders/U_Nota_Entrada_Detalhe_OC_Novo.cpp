/*
 * Opens a window with two tables: the purchase order item on top and the invoices linked to its
 * order below. The upper table shows the caller's data source and follows its current row, while
 * the lower one has its own query. The two are not linked, so the caller must call abre with the
 * order and material whenever the item changes.
 */
#include "inbound/orders/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/DetalheApoio.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"

#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

namespace korva {

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(QWidget* parent, ui::DataSource* item)
    : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_OC_Novo"));
    setWindowTitle(QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
    // Makes this a separate window even though it has a parent, which still owns and deletes it.
    setWindowFlag(Qt::Window);
    Q_Notas = new db::Query(this);
    Q_Notas->setObjectName(QStringLiteral("Q_Notas"));
    // The lateral subquery adds up the chosen material within each invoice, so two lines of 10 and
    // 5 show as 15. A SUM over no rows still returns one row of nulls, so a linked invoice without
    // that material stays in the list with blank amounts. The sums cover the whole invoice, not
    // just the part delivered for this order.
    Q_Notas->setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ N.NOTA_ENTRADA, N.SERIE, N.DATA_EMISSAO, N.DATA_ENTRADA, N.SITUACAO, I.QUANTIDADE,"
        " I.VALOR_TOTAL FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE O"
        " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA"
        " LEFT JOIN LATERAL (SELECT SUM(IE.QUANTIDADE) QUANTIDADE, SUM(IE.VALOR_TOTAL) VALOR_TOTAL"
        " FROM KORVA_MAT.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
        " AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL) I ON TRUE"
        " WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"
        " ORDER BY N.NOTA_ENTRADA DESC"));
    DS_Notas = new ui::DataSource(Q_Notas, this);
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    // Created empty; nothing in this class writes its text, so the caller has to.
    DBText3 = new QLabel(corpo);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    v->addWidget(DBText3);
    view_Item = new ui::DBTableView(corpo);
    view_Item->setObjectName(QStringLiteral("view_Item"));
    // The data source belongs to the caller and must stay alive while this window shows it.
    view_Item->setDataSource(item);
    detalhe_apoio::colunasLeitura(view_Item, {{"ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra", 90},
                        {"QUANTIDADE", "Quantidade", 110},
                        {"QUANTIDADE_RECEBIDA", "Recebida", 110},
                        {"QUANTIDADE_SALDO", "Saldo", 110},
                        {"VALOR_UNITARIO", "Valor Unitário", 90},
                        {"FRETE", "Frete", 80},
                        {"VALOR_IMPOSTOS", "Impostos", 80},
                        {"DESCONTO_VALOR", "Desconto", 80},
                        {"ACRESCIMO_VALOR", "Acréscimo", 80},
                        {"VALOR_TOTAL", "Valor Total", 90}});
    // Kept low because this table is meant for a single item; the invoice table is added with a
    // stretch of 1 and takes the remaining height.
    view_Item->setMaximumHeight(80);
    v->addWidget(view_Item);
    view_Notas = new ui::DBTableView(corpo);
    view_Notas->setObjectName(QStringLiteral("view_Notas"));
    view_Notas->setDataSource(DS_Notas);
    detalhe_apoio::colunasLeitura(view_Notas, {{"NOTA_ENTRADA", "Nota Entrada", 90},
                         {"SERIE", "Série", 50},
                         {"DATA_EMISSAO", "Data Emissão", 90},
                         {"DATA_ENTRADA", "Data Entrada", 90},
                         {"SITUACAO", "Situação", 60},
                         {"QUANTIDADE", "Quantidade", 90},
                         {"VALOR_TOTAL", "Valor Total", 90}});
    v->addWidget(view_Notas, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 360);
}

TF_Nota_Entrada_Detalhe_OC_Novo::~TF_Nota_Entrada_Detalhe_OC_Novo() = default;

// The query is closed while its three parameters change, so it runs once with a matching set. A
// null year or number matches no invoice, because SQL equality with null is not true; a null
// material leaves the invoices listed with blank sums.
void TF_Nota_Entrada_Detalhe_OC_Novo::abre(const QVariant& ano, const QVariant& numero, const QVariant& material)
{
    Q_Notas->close();
    Q_Notas->paramByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(ano);
    Q_Notas->paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(numero);
    Q_Notas->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
    Q_Notas->open();
}

} // namespace korva
