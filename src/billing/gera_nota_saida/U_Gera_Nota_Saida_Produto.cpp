/*
 * Turns a product code into a filled invoice item. A code typed in DBEdit1 or picked in the search
 * leads to DBEdit1Exit, which reads the product from the load list, subtracts what its invoices
 * already hold and writes the result into the builder's Q_Item_Saida row. Valor_Total then
 * computes the total from that same row. The editors are bound to the row through DS_Item_Saida,
 * so the handlers and the screen share one state, and the row must be in edit or insert mode for
 * the handlers to write. On commit, control goes back to the builder, which ties the lots.
 */
#include "billing/gera_nota_saida/U_Gera_Nota_Saida_Produto.h"

#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "ui/CheckBox.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditRotulado.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace korva {

TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

namespace {

// One row per order item of the product. Lots come in by LEFT JOIN, so an item without lots still
// appears, with weight 0. The quantity is a grouping column and not a sum, so an item of 10 pieces
// in three lots stays 10. The ORDER BY puts the lowest order item first, the row that DBEdit1Exit
// reads.
const QString kSqlProduto = QStringLiteral(R"sql(SELECT /*PRG#4492*/ I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,
       I.QUANTIDADE_FATURAR QUANTIDADE, I.VALOR_UNITARIO VALOR, NVL(I.DESCONTO, 0) DESCONTO, PR.DESCRICAO NOME,
       PR.ESPECIE_VOLUME, PR.MARCA, NVL(SUM(L.PESO), 0) PESO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND PR.CODIGO_PRODUTO = :codigo_produto
 GROUP BY I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE_FATURAR,
          I.VALOR_UNITARIO, I.DESCONTO, PR.DESCRICAO, PR.ESPECIE_VOLUME, PR.MARCA
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql");

// Mode 'C': the product over the whole load list.
const QString kSqlProdutoDistribuir = QStringLiteral(R"sql(SELECT /*PRG#4492*/ PR.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,
       SUM(I.QUANTIDADE_EXPEDIDO) QUANTIDADE, 0 VALOR, 0 DESCONTO, PR.DESCRICAO NOME, PR.ESPECIE_VOLUME, PR.MARCA,
       SUM(I.QUANTIDADE_PESO) PESO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND PR.CODIGO_PRODUTO = :codigo_produto
 GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO, PR.ESPECIE_VOLUME, PR.MARCA)sql");

// A sum without GROUP BY returns one row even when nothing matches, and NVL makes it 0, so the
// subtraction in DBEdit1Exit needs no check for an empty result.
const QString kSqlProdutoNota = QStringLiteral(R"sql(SELECT /*PRG#4492*/ NVL(SUM(S.QUANTIDADE), 0) QUANTIDADE
  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO S
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
 WHERE N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND S.SEQUENCIAL_PRODUTO = :sequencial_produto)sql");

// Unlike the invoiced quantity, this can come back empty when the price table lacks the product,
// so its emptiness is tested before PRECO is used.
const QString kSqlValorPauta = QStringLiteral(R"sql(SELECT /*PRG#4492*/ IP.PRECO
  FROM KORVA_VEN.ITEM_PRECO IP
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_TABELA_PRECO = :numero_tabela
   AND PR.CODIGO_PRODUTO = :codigo_produto)sql");

ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, const char* nome, const char* rotulo, const char* campo,
                   ui::DataSource* ds)
{
    return ui::EditRotulado(pai, g, linha, 0, nome, rotulo, campo, ds);
}

} // namespace

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TF_Gera_Nota_Saida* builder)
    : TF_DetailGrid2(builder), m_builder(builder)
{
    setObjectName(QStringLiteral("F_Gera_Nota_Saida_Produto"));
    setWindowTitle(QStringLiteral("Detalhes do Produto"));
    ui::DataSource* ds = builder->DS_Item_Saida;

    Q_Produto = new db::Query(this);
    Q_Produto->setObjectName(QStringLiteral("Q_Produto"));
    // The mode is read once, here, so the builder must know it before the dialog is created. Both
    // statements return the same column names, which lets DBEdit1Exit serve either. In mode 'C'
    // VALOR and DESCONTO are 0, so the unit price starts at 0 unless the price table supplies one.
    Q_Produto->setSql(m_builder->modoC() ? kSqlProdutoDistribuir : kSqlProduto);
    Q_Produto_Nota = new db::Query(this);
    Q_Produto_Nota->setObjectName(QStringLiteral("Q_Produto_Nota"));
    Q_Produto_Nota->setSql(kSqlProdutoNota);
    Q_ValorPauta = new db::Query(this);
    Q_ValorPauta->setObjectName(QStringLiteral("Q_ValorPauta"));
    Q_ValorPauta->setSql(kSqlValorPauta);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    DBEdit1 = editor(corpo, g, 0, "DBEdit1", "Produto", "CODIGO_PRODUTO", ds);
    b_cliente = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_cliente->setObjectName(QStringLiteral("b_cliente"));
    g->addWidget(b_cliente, 0, 2);
    DBText1 = new ui::DBEdit(corpo);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(ds);
    DBText1->setDataField(QStringLiteral("DESCRICAO_PRODUTO"));
    // The description is written by DBEdit1Exit together with the product's key; keeping it
    // read-only and out of the tab order stops the two from drifting apart by typing.
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    g->addWidget(DBText1, 0, 3);
    DBEdit2 = editor(corpo, g, 1, "DBEdit2", "Quantidade", "QUANTIDADE", ds);
    DBEdit3 = editor(corpo, g, 2, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", ds);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 160);

    FirstTabField = DBEdit1;
    // The builder holds the lots chosen for the item, so the dialog only passes the commit and its
    // flag on.
    OnCommit = [this](bool excluido) { m_builder->MarcaLotesDistribuidos(excluido); };
    ui::on(b_cliente, &QAbstractButton::clicked, this, [this] { b_clienteClick(b_cliente); });
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit3->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit1->installEventFilter(this);
}

TF_Gera_Nota_Saida_Produto::~TF_Gera_Nota_Saida_Produto()
{
    // The global is cleared only when it points to this instance, so destroying another one leaves
    // it intact.
    if (F_Gera_Nota_Saida_Produto == this)
        F_Gera_Nota_Saida_Produto = nullptr;
}

bool TF_Gera_Nota_Saida_Produto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::guard([this] { b_clienteClick(DBEdit1); });
        // The key is consumed here, so the editor does not also handle F3.
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Gera_Nota_Saida_Produto::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    DBEdit1->setFocus();
    // Without this reset, a dialog shown again after its exit button was used would ignore the
    // product code, since DBEdit1Exit returns while sair is set.
    sair = false;
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(QObject* Sender)
{
    TF_DetailGrid2::B_SairClick(Sender);
    sair = true;
}

QString TF_Gera_Nota_Saida_Produto::SqlPesquisaProduto() const
{
    // The quantity listed is the plain sum over the order items; what invoices already took is
    // subtracted later, in DBEdit1Exit. The load list is formatted with 'f' and no decimals
    // because the default format would turn 1234567 into 1.23457e+06 inside the statement.
    return QStringLiteral("SELECT /*PRG#4492*/ PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\", "
                          "SUM(I.QUANTIDADE_FATURAR) \"Quantidade\" "
                          "FROM KORVA_VEN.PEDIDO P "
                          "JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                          "JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                          "WHERE P.SEQUENCIAL_ROMANEIO = %1 "
                          "GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO")
        .arg(m_builder->romaneio(), 0, 'f', 0);
}

void TF_Gera_Nota_Saida_Produto::b_clienteClick(QObject*)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant r = F_PesquisaGlobal2->Open(SqlPesquisaProduto(), 1, 2, 1, pgWordSearch);
    // A search closed without a choice leaves the row untouched.
    if (r.isNull())
        return;
    db::Query& item = *m_builder->Q_Item_Saida;
    item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(r.toString());
    // The exit handler is called directly, so a picked code goes through the same checks and
    // filling as a typed one.
    DBEdit1Exit(DBEdit1);
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(QObject*)
{
    db::Query& item = *m_builder->Q_Item_Saida;
    if (!DetailSave::editing(&item))
        return;
    db::Field& codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // A row that already has a quantity is left alone: with 5 in QUANTIDADE, passing through the
    // code again does not overwrite the quantity or price. A new row with quantity 0 gets filled.
    if (codigo.isNull() || codigo.asString().trimmed() == QLatin1String("0") || sair ||
        item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() != 0)
        return;
    const QString produto = codigo.asString().trimmed();
    Q_ValorPauta->close();
    Q_ValorPauta->paramByName(QStringLiteral("numero_tabela")).setValue(BuscaConfig(QStringLiteral("tabela_pauta")));
    Q_ValorPauta->paramByName(QStringLiteral("codigo_produto")).setAsString(produto);
    Q_ValorPauta->open();
    Q_Produto->close();
    Q_Produto->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_builder->romaneio());
    Q_Produto->paramByName(QStringLiteral("codigo_produto")).setAsString(produto);
    Q_Produto->open();
    // This is checked before any field is written, so a product outside the load list leaves the
    // row's other fields as they were.
    if (Q_Produto->isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Este produto não pertence a este pedido! "));
        DBEdit1->setFocus();
        return;
    }
    Q_Produto->first();
    const double sequencialProduto = Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    Q_Produto_Nota->close();
    Q_Produto_Nota->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(m_builder->romaneio());
    Q_Produto_Nota->paramByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencialProduto);
    Q_Produto_Nota->open();
    const auto f = [this](const char* c) -> db::Field& { return Q_Produto->fieldByName(QString::fromLatin1(c)); };
    item.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).setAsString(f("NOME").asString());
    item.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(sequencialProduto);
    item.fieldByName(QStringLiteral("ESPECIE_VOLUME")).setValue(f("ESPECIE_VOLUME").value());
    item.fieldByName(QStringLiteral("MARCA")).setValue(f("MARCA").value());
    // This unit type decides what Valor_Total multiplies. The unit is trimmed and upper-cased
    // first, so " kg " gives "P" (by weight) and "CX" gives "U" (by quantity).
    item.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
        .setAsString(f("CODIGO_UNIDADE_MEDIDA").asString().trimmed().toUpper() == QLatin1String("KG") ? QStringLiteral("P")
                                                                                                     : QStringLiteral("U"));
    // Proposes what is left to invoice: with 100 on the load list and 30 already in its invoices,
    // the row gets 70. A product invoiced in full gives 0.
    item.fieldByName(QStringLiteral("QUANTIDADE"))
        .setAsFloat(f("QUANTIDADE").asFloat() - Q_Produto_Nota->fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
    // The table price needs three things: the box ticked, a table configured and the product found
    // in it. If one fails, the price of the product query is used.
    const bool pauta = m_builder->CheckBox1->isChecked() && BuscaConfig(QStringLiteral("tabela_pauta")).toDouble() != 0 &&
                       !Q_ValorPauta->isEmpty();
    item.fieldByName(QStringLiteral("VALOR_UNITARIO"))
        .setAsFloat(pauta ? Q_ValorPauta->fieldByName(QStringLiteral("PRECO")).asFloat() : f("VALOR").asFloat());
    item.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(f("DESCONTO").asFloat());
    // Comes last because it reads the unit type, quantity and unit price written above.
    Valor_Total();
}

void TF_Gera_Nota_Saida_Produto::DBEdit3Exit(QObject*) {}

// Works on the row's current values and does nothing outside edit or insert mode. The discount is
// not part of the result. Rounding example: 3 units at 0.125 make 0.375, that is 37.5 cents, which
// goes to the even 38 and gives 0.38; 1 unit at 0.125 is 12.5 cents and gives 0.12.
void TF_Gera_Nota_Saida_Produto::Valor_Total()
{
    db::Query& item = *m_builder->Q_Item_Saida;
    if (!DetailSave::editing(&item))
        return;
    const auto f = [&item](const char* c) { return item.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const double m = item.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QLatin1String("U")
                         ? f("QUANTIDADE")
                         : f("PESO");
    // Rounded to the cent, halves to the even cent.
    item.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(std::nearbyint(f("VALOR_UNITARIO") * m * 100) / 100);
}

} // namespace korva
