/*
 * Runs the dialog in which one item of a distribution is entered, by quantity and, in weight mode,
 * by weight as well. The editors are bound to the owning screen's item dataset, so input goes
 * straight into the record being edited, while Q_Produto holds what the order still has of the
 * product. Leaving the product field loads that row, copies description and key into the item and
 * looks up a price; leaving the quantity field caps it at what is free and, by weight, derives the
 * weight. The cap adds m_tela->quantidade, which the product handler may reset, so the product has
 * to be settled first.
 */
#include "billing/gera_nota_saida/U_DistribuicaoMarchantDetalhe.h"

#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditRotulado.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

// The marker goes into the search text in weight mode only; otherwise the empty string leaves the
// statement as it is.
QString marca(bool peso) { return peso ? QStringLiteral("/*PRG#8769*/ ") : QString(); }

// The highest price of the order's items of the product, a composite's items
// lending theirs to its components.
const QString kSqlPreco = QStringLiteral(R"sql(SELECT MAX(X.VALOR_UNITARIO)
  FROM (SELECT I.VALOR_UNITARIO
          FROM KORVA_VEN.ITEM_PEDIDO I
          JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND PR.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO
           AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
        UNION ALL
        SELECT I.VALOR_UNITARIO
          FROM KORVA_VEN.ITEM_PEDIDO I
          JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          JOIN KORVA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND PF.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO) X)sql");

// By weight: the first order item of the product.
const QString kSqlPrecoPeso = QStringLiteral(R"sql(SELECT /*PRG#8769*/ I.VALOR_UNITARIO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)sql");

// The window sum repeats the product's total on each row, so reading the first row is enough.
// Weights of 2.5, null and 4 give three rows of 6.5; with no distributed item there is no row,
// which calculaPeso takes as zero.
const QString kSqlValidaDistribuicao = QStringLiteral(R"sql(SELECT /*PRG#8769*/ sum(NVL(dmi.peso_marchant, 0)) over () peso_marchant
  FROM korva_ven.distribuicao_marchant dm
  JOIN korva_ven.distribuicao_marchant_item dmi ON dmi.id_distribuicao_marchant = dm.id_distribuicao_marchant
  JOIN korva_ven.produto pr ON pr.sequencial_produto = dmi.sequencial_produto
 WHERE dm.sequencial_pedido = :SEQUENCIAL_PEDIDO
   AND pr.codigo_produto = :CODIGO_PRODUTO)sql");

ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, const char* nome, const char* rotulo, const char* campo,
                   ui::DataSource* ds)
{
    return ui::EditRotulado(pai, g, linha, 0, nome, rotulo, campo, ds);
}

} // namespace

// The layout is built for the mode tela reports now, while the handlers ask porPeso() again later,
// so the mode must not change during the dialog's life. Outside weight mode DBEdit_Peso stays
// null.
TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant* tela)
    : TF_DetailGrid2(tela), m_tela(tela)
{
    setObjectName(tela->porPeso() ? QStringLiteral("F_DistribuicaoMarchantDetalhePeso")
                                  : QStringLiteral("F_DistribuicaoMarchantDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Distribuição"));
    ui::DataSource* ds = tela->DS_ItemDistribuicao;

    Q_Produto = new db::Query(this);
    Q_Produto->setObjectName(QStringLiteral("Q_Produto"));
    // With true the statement takes a product code, which abreProduto binds; SqlPesquisaProduto
    // passes false and fills in only the order.
    Q_Produto->setSql(TF_DistribuicaoMarchant::SqlProdutos(tela->porPeso(), true));
    Q_valida_distribuicao = new db::Query(this);
    Q_valida_distribuicao->setObjectName(QStringLiteral("Q_valida_distribuicao"));
    Q_valida_distribuicao->setSql(kSqlValidaDistribuicao);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    DBEdit_Produto = editor(corpo, g, 0, "DBEdit_Produto", "Produto", "CODIGO_PRODUTO", ds);
    b_produto = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_produto->setObjectName(QStringLiteral("b_produto"));
    g->addWidget(b_produto, 0, 2);
    DBText_Descricao = new ui::DBEdit(corpo);
    DBText_Descricao->setObjectName(QStringLiteral("DBText_Descricao"));
    DBText_Descricao->setDataSource(ds);
    DBText_Descricao->setDataField(QStringLiteral("DESCRICAO"));
    // The text comes from Q_Produto through DBEdit_ProdutoExit, so the field is neither typed in
    // nor a stop for the keyboard.
    DBText_Descricao->setReadOnly(true);
    DBText_Descricao->setFocusPolicy(Qt::NoFocus);
    g->addWidget(DBText_Descricao, 0, 3);
    DBEdit_Quantidade = editor(corpo, g, 1, "DBEdit_Quantidade", "Quantidade", "QUANTIDADE", ds);
    // By weight the weight takes row 2 and pushes the price to row 3; otherwise the price itself
    // sits in row 2.
    int linha = 2;
    DBEdit_Peso = nullptr;
    if (tela->porPeso())
        DBEdit_Peso = editor(corpo, g, linha++, "DBEdit_Peso", "Peso", "PESO_MARCHANT", ds);
    DBEdit_Valor = editor(corpo, g, linha, "DBEdit_Valor", "Valor Unitário", "VALOR_UNITARIO", ds);
    // The price is the order's; by weight it may be typed.
    DBEdit_Valor->setEnabled(tela->porPeso());
    if (DBEdit_Peso) {
        // Chains the four editors directly, so that the search button is no stop between product
        // and quantity.
        setTabOrder(DBEdit_Produto, DBEdit_Quantidade);
        setTabOrder(DBEdit_Quantidade, DBEdit_Peso);
        setTabOrder(DBEdit_Peso, DBEdit_Valor);
    }
    mainLayout()->addWidget(corpo, 1);
    resize(560, 170);

    FirstTabField = DBEdit_Produto;
    ui::on(b_produto, &QAbstractButton::clicked, this, [this] { b_produtoClick(b_produto); });
    DBEdit_Produto->onExit = [this](QObject* s) { DBEdit_ProdutoExit(s); };
    DBEdit_Quantidade->onExit = [this](QObject* s) { DBEdit_QuantidadeExit(s); };
    DBEdit_Produto->installEventFilter(this);
    DBEdit_Valor->installEventFilter(this);
}

TF_DistribuicaoMarchantDetalhe::~TF_DistribuicaoMarchantDetalhe() = default;

// F3 in the product field opens the search, and Enter in the price, the last field, runs
// B_NovoClick so that items can be entered one after another from the keyboard. Returning true
// consumes the key.
bool TF_DistribuicaoMarchantDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (watched == DBEdit_Produto && tecla == Qt::Key_F3) {
            // Qt does not support exceptions passing through its event delivery, so the handler
            // runs under ui::guard.
            ui::guard([this] { b_produtoClick(DBEdit_Produto); });
            return true;
        }
        if (watched == DBEdit_Valor && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            ui::guard([this] { B_NovoClick(B_Novo); });
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Closing first makes the query run again with the new code. A code without a row leaves it open
// but empty, which callers must test before reading its fields.
void TF_DistribuicaoMarchantDetalhe::abreProduto(const QString& codigo)
{
    Q_Produto->close();
    Q_Produto->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(m_tela->pedido());
    Q_Produto->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
    Q_Produto->open();
}

// A closed or empty query counts as nothing available, so callers can compare quantities without a
// check of their own.
double TF_DistribuicaoMarchantDetalhe::disponivel() const
{
    return Q_Produto->active() && !Q_Produto->isEmpty()
               ? Q_Produto->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()
               : 0;
}

void TF_DistribuicaoMarchantDetalhe::FormShow(QObject* Sender)
{
    // Chosen before the base FormShow runs: with a kept quantity, say 12, the quantity field comes
    // first, with 0 the product field.
    FirstTabField = m_tela->quantidade != 0 ? static_cast<QWidget*>(DBEdit_Quantidade) : DBEdit_Produto;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& item = *m_tela->Q_ItemDistribuicao;
    codigoProduto = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
    // An item that already holds a quantity needs its product row at once for the cap. Otherwise
    // the query is closed, so that a row from an earlier showing is not counted as available.
    if (m_tela->quantidade > 0)
        abreProduto(codigoProduto);
    else
        Q_Produto->close();
}

QString TF_DistribuicaoMarchantDetalhe::SqlPesquisaProduto() const
{
    QString sql = TF_DistribuicaoMarchant::SqlProdutos(m_tela->porPeso(), false);
    // Only the order's number goes into the text.
    sql.replace(QLatin1String(":SEQUENCIAL_PEDIDO"), QString::number(m_tela->pedido(), 'f', 0));
    return QStringLiteral("SELECT %1T.CODIGO_PRODUTO \"Código\", T.DESCRICAO \"Descrição\", T.QUANTIDADE \"Quantidade\" "
                          "FROM (%2) T WHERE T.QUANTIDADE > 0 ORDER BY 1")
        .arg(marca(m_tela->porPeso()), sql);
}

void TF_DistribuicaoMarchantDetalhe::b_produtoClick(QObject*)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant r = F_PesquisaGlobal2->Open(SqlPesquisaProduto(), 1, 2, 1, pgWordSearch);
    if (r.isNull())
        return;
    // Writing the field does not run the exit handler, so it is called by hand to load
    // description, key and price as if the code had been typed.
    m_tela->Q_ItemDistribuicao->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(r.toString());
    DBEdit_ProdutoExit(DBEdit_Produto);
}

void TF_DistribuicaoMarchantDetalhe::DBEdit_ProdutoExit(QObject*)
{
    db::Query& item = *m_tela->Q_ItemDistribuicao;
    // Focus can also leave the field when the record is not being edited, for instance after a
    // cancel; its fields must not be written then.
    if (!DetailSave::editing(&item))
        return;
    const bool peso = m_tela->porPeso();
    const double digitada = item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    const QString codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
    if (!peso) {
        // The quantity kept back belonged to the product the item had.
        if (codigo != codigoProduto)
            m_tela->quantidade = 0;
        else
            codigoProduto = codigo;
    }
    // An empty code gives the item up: the pending change is cancelled and the dialog closes.
    if (codigo.isEmpty()) {
        item.cancel();
        close();
        return;
    }
    abreProduto(codigo);
    if (Q_Produto->isEmpty()) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
        DBEdit_Produto->setFocus();
        return;
    }
    // With a row but nothing left, the item keeps the description and product key it had.
    if (disponivel() > 0) {
        item.fieldByName(QStringLiteral("DESCRICAO"))
            .setAsString(Q_Produto->fieldByName(QStringLiteral("DESCRICAO")).asString());
        item.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setAsFloat(Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    }
    // With 10 typed, 4 available and 3 kept back, the handler lowers the quantity to 7; with 8
    // kept back, 12 are free and the 10 stay.
    if (!peso && disponivel() < digitada)
        DBEdit_QuantidadeExit(DBEdit_Quantidade);
    db::Field& valor = item.fieldByName(QStringLiteral("VALOR_UNITARIO"));
    // By weight a nonzero price already in the item, perhaps typed, wins over the order's.
    // Otherwise the price is looked up at each exit.
    if (peso && !valor.isNull() && valor.asFloat() != 0)
        return;
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(m_tela->pedido());
    p.add(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
    const db::Result r = sessao().exec(peso ? kSqlPrecoPeso : kSqlPreco, p);
    // Without a matching order item kSqlPreco gives one null row and kSqlPrecoPeso no row; both
    // leave the price as it is.
    if (r.rows() > 0 && !r.isNull(0, 0))
        valor.setAsFloat(r.text(0, 0).toDouble());
}

void TF_DistribuicaoMarchantDetalhe::DBEdit_QuantidadeExit(QObject*)
{
    db::Query& item = *m_tela->Q_ItemDistribuicao;
    if (!DetailSave::editing(&item))
        return;
    db::Field& q = item.fieldByName(QStringLiteral("QUANTIDADE"));
    // The item's own quantity is already taken off the rest, so it is added back. With 4 left and
    // 6 kept back, 10 are accepted and an entry of 12 becomes 10.
    const double livre = disponivel() + m_tela->quantidade;
    if (livre < q.asFloat()) {
        const QString aviso = QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") +
                              QString::number(livre, 'g', 15);
        if (m_tela->porPeso())
            ui::Dialogs::instance().showMessage(aviso);
        else
            ui::Dialogs::instance().warning(aviso);
        q.setAsFloat(livre);
    }
    // Comes after the cap, so that the weight is derived from the corrected quantity.
    if (m_tela->porPeso())
        calculaPeso();
}

// Once some weight of the product was distributed, the item's weight is its
// quantity times the chosen average; before that it stays as typed.
void TF_DistribuicaoMarchantDetalhe::calculaPeso()
{
    db::Query& item = *m_tela->Q_ItemDistribuicao;
    const QString codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
    Q_valida_distribuicao->close();
    Q_valida_distribuicao->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(m_tela->pedido());
    Q_valida_distribuicao->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
    Q_valida_distribuicao->open();
    const double distribuido = Q_valida_distribuicao->isEmpty()
                                   ? 0
                                   : Q_valida_distribuicao->fieldByName(QStringLiteral("PESO_MARCHANT")).asFloat();
    if (distribuido <= 0)
        return;
    // The averages are columns of Q_Produto, which may still be closed if the product field has
    // not been left since the dialog showed.
    if (!Q_Produto->active() || Q_Produto->isEmpty())
        abreProduto(codigo);
    if (Q_Produto->isEmpty())
        return;
    double quantidade = item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    const int base = m_tela->rgPeso ? m_tela->rgPeso->itemIndex() : 0;
    const char* media = "PESO_MEDIO_PRODUTO";
    if (base == 1)
        media = "PESO_MEDIO_EMBARCADO";
    if (base == 2) {
        media = "PESO_MEDIO_DISTRIBUIR";
        // For this base a quantity below 1 weighs as one piece, while the item's QUANTIDADE stays
        // unchanged. With an average of 18.4, a quantity of 0 gives 18.4 and 3 gives 55.2.
        if (quantidade < 1)
            quantidade = 1;
    }
    item.fieldByName(QStringLiteral("PESO_MARCHANT"))
        .setAsFloat(quantidade * Q_Produto->fieldByName(QString::fromLatin1(media)).asFloat());
}

} // namespace korva
