/*
 * Distributes the products of one shipped order among several customers, each share being a
 * distribution header with its items. One form class serves two screens, by quantity and by
 * weight, and m_peso picks the SQL, the controls and the rules of each. FormShow takes the order
 * from the invoicing screen; leaving the customer field then looks up that customer's distribution
 * and reloads the lists of what is left and what is already given. Adding, changing or deleting an
 * item first saves the header through Grava, then hands the item dataset to the detail dialog,
 * whose inserts and posts come back through the dataset hooks set in monta. The key in
 * sequencial_distribuicao ties new items to their header, so the header has to be saved first.
 * Leaving the form removes distributions of the order that have no items.
 */
#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/gera_nota_saida/U_DistribuicaoMarchantDetalhe.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormKeyboard.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Both pointers are reset by the destructor when the form they point to is destroyed, so test them
// for null before use.
TF_DistribuicaoMarchant* F_DistribuicaoMarchant = nullptr;
TF_DistribuicaoMarchantPeso* F_DistribuicaoMarchantPeso = nullptr;

namespace {

// The two screens word the same refusal differently and also use different dialog calls for it,
// which is why many messages below branch on m_peso.
const QString kInformeCliente = QStringLiteral("Por favor Informe um cliente!");
const QString kInformeClientePeso = QStringLiteral("Informe um Cliente !");

// Program marks of the weight screen's statements.
QString marca(bool peso) { return peso ? QStringLiteral("/*PRG#8768*/ ") : QString(); }

// Writes a key with no decimals and no exponent. The default format of QString::number keeps six
// significant digits, so 1234567 would become 1.23457e+06 and be useless inside SQL text or in a
// field that texto reads back.
QString numero(double v) { return QString::number(v, 'f', 0); }

// The default session is dereferenced without a test, so it has to exist before this form runs a
// statement.
db::Session& sessao() { return *db::Session::defaultSession(); }

double campo(db::Dataset& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asFloat(); }

double texto(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// A shipment may hold several orders; the ordering matters because FormShow works with the first
// row, the lowest SEQUENCIAL_PEDIDO. The left join keeps an order that has no payment condition,
// whereas the inner join requires its representative to exist.
const QString kSqlPedido = QStringLiteral(R"sql(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       concat(trim_scale(P.CODIGO_REPRESENTANTE)::varchar, ' - ', R.NOME_FANTASIA) NOME_FANTASIA_REPRESENTANTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)sql");

// The representative's name is left out because the weight screen hides that label, but
// CODIGO_REPRESENTANTE stays: SqlPesquisaCliente filters the customer search by it.
const QString kSqlPedidoPeso = QStringLiteral(R"sql(SELECT /*PRG#8768*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)sql");

// The order, customer and number must all match. A number that belongs to another customer or
// order therefore opens empty, and Grava reports it as not registered. Opening with number 0 is
// how the form gets an empty dataset ready for an insert.
const QString kSqlDistribuicao = QStringLiteral(R"sql(SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO, D.SEQUENCIAL_CONDICAO_PAGAMENTO,
       D.ID_ESPECIE_COBRANCA
  FROM KORVA_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT)sql");

// PESO_MARCHANT is read on both screens, though only the weight screen shows and writes it. The
// columns taken from PRODUTO are for display and for the check in Q_ItemDistribuicaoBeforePost;
// the update statements set in monta don't store them.
const QString kSqlItemDistribuicao = QStringLiteral(R"sql(SELECT I.ID_DISTRIBUICAO_MARCHANT_ITEM, I.ID_DISTRIBUICAO_MARCHANT, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,
       I.VALOR_UNITARIO, I.PESO_MARCHANT, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA
  FROM KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM I
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT
 ORDER BY I.ID_DISTRIBUICAO_MARCHANT_ITEM)sql");

// A customer not blocked: its latest row of the block history (the highest
// key of its latest date) is no 'B'.
const char* const kNaoBloqueado = R"sql(NVL((SELECT H.TIPO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
              WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
              ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B')sql";

} // namespace

// Builds the query for what is left to distribute: the order's quantity per product minus the sum
// already held by the order's distribution items. In the quantity version, an order with 5 of a
// composite holding 2 of product A, plus 3 of A on its own line, yields 13 of A. SEQUENCIAL_PEDIDO
// is always a parameter; umProduto adds CODIGO_PRODUTO and semItem adds
// ID_DISTRIBUICAO_MARCHANT_ITEM, so the caller must bind whichever it asks for.
QString TF_DistribuicaoMarchant::SqlProdutos(bool porPeso, bool umProduto, bool semItem)
{
    // The order's quantity of each product: a composite item counts as its
    // components. Both the list and the item dialog count the quantities to
    // invoice, so no more is distributed than was shipped.
    const QString porQuantidade = QStringLiteral(R"sql(SELECT X.SEQUENCIAL_PRODUTO, SUM(X.QUANTIDADE) QUANTIDADE, MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
               0 PESO_DISTRIBUICAO
          FROM (SELECT I.SEQUENCIAL_PRODUTO, NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE, I.VALOR_UNITARIO
                  FROM KORVA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
                UNION ALL
                SELECT C.SEQUENCIAL_PRODUTO_FILHO, NVL(I.QUANTIDADE, 0) * C.QUANTIDADE, I.VALOR_UNITARIO
                  FROM KORVA_VEN.ITEM_PEDIDO I
                  JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X
         GROUP BY X.SEQUENCIAL_PRODUTO)sql");
    // By weight: the order's own items, with the weight of their boxes (the
    // components' boxes for a product shipped as its components).
    const QString porItem = QStringLiteral(R"sql(SELECT X.SEQUENCIAL_PRODUTO, SUM(X.QUANTIDADE) QUANTIDADE, MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
               SUM(X.PESO) PESO_DISTRIBUICAO
          FROM (SELECT I.SEQUENCIAL_PRODUTO, NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE, I.VALOR_UNITARIO,
                       NVL((SELECT SUM(L.PESO) FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                               AND CASE WHEN NVL(PI.ROMANEIO_COMPOSICAO, 0) = 1
                                        THEN L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO
                                                                        FROM KORVA_VEN.COMPOSICAO C
                                                                       WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
                                        ELSE NVL(L.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO) = I.SEQUENCIAL_PRODUTO
                                    END), 0) PESO
                  FROM KORVA_VEN.ITEM_PEDIDO I
                  JOIN KORVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X
         GROUP BY X.SEQUENCIAL_PRODUTO)sql");
    // D comes from a left join and is null for a product not distributed yet, hence the NVL:
    // without it the remainder would be null and the product would drop out of the list.
    const QString resto = QStringLiteral("V.QUANTIDADE - NVL(D.QUANTIDADE, 0)");
    const QString pesoResto = QStringLiteral("V.PESO_DISTRIBUICAO - NVL(D.PESO, 0)");
    QString colunasPeso;
    // The averages divide by 1 when the truncated quantity is 0, which avoids a division by zero.
    // With 30 of weight and 12 units left the average is 2.5; with 0 or 0.5 units left the average
    // equals the remaining weight itself.
    if (porPeso)
        colunasPeso = QStringLiteral(R"sql(,
       V.PESO_DISTRIBUICAO, V.QUANTIDADE QUANTIDADE_DISTRIBUICAO, %2 PESO_A_DISTRIBUIR,
       (%2) / CASE WHEN TRUNC(%1) = 0 THEN 1 ELSE %1 END PESO_MEDIO_DISTRIBUIR,
       V.PESO_DISTRIBUICAO / CASE WHEN TRUNC(V.QUANTIDADE) = 0 THEN 1 ELSE V.QUANTIDADE END PESO_MEDIO_EMBARCADO,
       NVL(PR.PESO_BRUTO, 0) PESO_MEDIO_PRODUTO)sql")
                          .arg(resto, pesoResto);
    // The two filters exclude each other. The list leaves out products with nothing left, while
    // the search for one product returns its row even when the remainder is 0, so the caller reads
    // a real 0 for it.
    QStringList filtros;
    if (umProduto)
        filtros << QStringLiteral("PR.CODIGO_PRODUTO = :CODIGO_PRODUTO");
    else
        filtros << QStringLiteral("%1 <> 0").arg(resto);
    // The pieces go in through a single arg call, which replaces all its markers in one pass, so
    // text inserted for one marker is not searched again for the others. QUANTIDADE in the result
    // is the remainder, not the order's total; the weight version carries the total as
    // QUANTIDADE_DISTRIBUICAO.
    return QStringLiteral(R"sql(SELECT %1PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA,
       PR.PESO_BRUTO PESO, V.VALOR_UNITARIO, %2 QUANTIDADE%3
  FROM (%4) V
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = V.SEQUENCIAL_PRODUTO
  LEFT JOIN (SELECT DI.SEQUENCIAL_PRODUTO, SUM(DI.QUANTIDADE) QUANTIDADE, SUM(NVL(DI.PESO_MARCHANT, 0)) PESO
               FROM KORVA_VEN.DISTRIBUICAO_MARCHANT DM
               JOIN KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM DI ON DI.ID_DISTRIBUICAO_MARCHANT = DM.ID_DISTRIBUICAO_MARCHANT
              WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO%5
              GROUP BY DI.SEQUENCIAL_PRODUTO) D ON D.SEQUENCIAL_PRODUTO = V.SEQUENCIAL_PRODUTO
 WHERE %6
 ORDER BY PR.CODIGO_PRODUTO)sql")
        .arg(marca(porPeso), resto, colunasPeso, porPeso ? porItem : porQuantidade,
             semItem ? QStringLiteral("\n                AND DI.ID_DISTRIBUICAO_MARCHANT_ITEM <> :ID_DISTRIBUICAO_MARCHANT_ITEM")
                     : QString(),
             filtros.join(QStringLiteral(" AND ")));
}

// The plain constructor gives the quantity screen; the weight screen comes from the derived class,
// which passes true.
TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(QWidget* parent) : TF_DistribuicaoMarchant(parent, false) {}

// m_peso is set in the initialiser list because monta reads it to choose statements and controls,
// and it decides the behaviour of nearly every handler afterwards.
TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(QWidget* parent, bool porPeso)
    : TF_Single_Form(parent), m_peso(porPeso)
{
    setObjectName(m_peso ? QStringLiteral("F_DistribuicaoMarchantPeso") : QStringLiteral("F_DistribuicaoMarchant"));
    setWindowTitle(QStringLiteral("Distribuição"));
    // This button has to exist before monta runs, since monta connects its click.
    b_desfaz = Band.addButton(QStringLiteral("b_desfaz"), QStringLiteral("&Desfazer Distribuição"));
    monta();
    // The dialog is the screen's for its whole life.
    m_detalhe = new TF_DistribuicaoMarchantDetalhe(this);
}

// Adds no behaviour of its own: the whole difference between the screens lies in the flag passed
// to the base class.
TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(QWidget* parent) : TF_DistribuicaoMarchant(parent, true) {}

// Each global is cleared only if it points to this very object, so destroying one instance doesn't
// wipe the pointer to another one that is still open.
TF_DistribuicaoMarchant::~TF_DistribuicaoMarchant()
{
    if (F_DistribuicaoMarchant == this)
        F_DistribuicaoMarchant = nullptr;
    if (F_DistribuicaoMarchantPeso == this)
        F_DistribuicaoMarchantPeso = nullptr;
}

// Builds the form once, in dependency order: datasets and their update statements, data sources,
// controls, then the signals and dataset hooks that use them. Nothing is opened here; FormShow
// does that once the order is known.
void TF_DistribuicaoMarchant::monta()
{
    // The queries are children of the form, so Qt deletes them together with it.
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    const QString m = marca(m_peso);
    Q_Pedido = query("Q_Pedido", m_peso ? kSqlPedidoPeso : kSqlPedido);
    Q_Produto = query("Q_Produto", SqlProdutos(m_peso, false));
    Q_Distribuicao = query("Q_Distribuicao", kSqlDistribuicao);
    Q_ItemDistribuicao = query("Q_ItemDistribuicao", kSqlItemDistribuicao);

    // With cached updates a post stays in memory until applyUpdates sends it. Grava relies on this
    // to put the database write and the commit under one error handler.
    Q_Distribuicao->setCachedUpdates(true);
    db::UpdateSql& u = Q_Distribuicao->updateSql();
    // Only the weight screen names ID_ESPECIE_COBRANCA in its statements. The quantity screen has
    // no field for it, and by leaving it out of the update it keeps whatever value the row already
    // holds.
    if (m_peso) {
        u.insertSQL = QStringList{
            m + QStringLiteral("insert into KORVA_VEN.DISTRIBUICAO_MARCHANT"),
            QStringLiteral("  (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO,"),
            QStringLiteral("   ID_ESPECIE_COBRANCA)"),
            QStringLiteral("values (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO,"),
            QStringLiteral("   :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)")};
        u.modifySQL = QStringList{
            m + QStringLiteral("update KORVA_VEN.DISTRIBUICAO_MARCHANT set CODIGO_CLIENTE = :CODIGO_CLIENTE,"),
            QStringLiteral("  SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,"),
            QStringLiteral("  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
            QStringLiteral("where ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT")};
    } else {
        u.insertSQL = QStringList{
            QStringLiteral("insert into KORVA_VEN.DISTRIBUICAO_MARCHANT"),
            QStringLiteral("  (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO)"),
            QStringLiteral("values (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO,"),
            QStringLiteral("   :SEQUENCIAL_CONDICAO_PAGAMENTO)")};
        u.modifySQL = QStringList{
            QStringLiteral("update KORVA_VEN.DISTRIBUICAO_MARCHANT set CODIGO_CLIENTE = :CODIGO_CLIENTE,"),
            QStringLiteral("  SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO"),
            QStringLiteral("where ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT")};
    }
    // This removes the header row alone. The paths that undo a whole distribution delete the items
    // with their own SQL.
    u.deleteSQL = QStringList{m + QStringLiteral("delete from KORVA_VEN.DISTRIBUICAO_MARCHANT"),
                              QStringLiteral("where ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT")};

    Q_ItemDistribuicao->setCachedUpdates(true);
    db::UpdateSql& i = Q_ItemDistribuicao->updateSql();
    // As with the charge type in the header, PESO_MARCHANT enters the item statements on the
    // weight screen alone, so a change made on the quantity screen leaves a stored weight
    // untouched.
    const QString peso = m_peso ? QStringLiteral(", PESO_MARCHANT") : QString();
    i.insertSQL = QStringList{
        m + QStringLiteral("insert into KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM"),
        QStringLiteral("  (ID_DISTRIBUICAO_MARCHANT_ITEM, ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO, QUANTIDADE,"),
        QStringLiteral("   VALOR_UNITARIO%1)").arg(peso),
        QStringLiteral("values (:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE,"),
        QStringLiteral("   :VALOR_UNITARIO%1)").arg(m_peso ? QStringLiteral(", :PESO_MARCHANT") : QString())};
    i.modifySQL = QStringList{
        m + QStringLiteral("update KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM set SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,"),
        QStringLiteral("  QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO%1")
            .arg(m_peso ? QStringLiteral(", PESO_MARCHANT = :PESO_MARCHANT") : QString()),
        QStringLiteral("where ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM")};
    // Both keys are matched, so the row goes only if it still belongs to the distribution it was
    // read from.
    i.deleteSQL = QStringList{m + QStringLiteral("delete from KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM"),
                              QStringLiteral("where ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM"),
                              QStringLiteral("  and ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT")};

    DS_Produto = new ui::DataSource(Q_Produto, this);
    DS_Distribuicao = new ui::DataSource(Q_Distribuicao, this);
    DS_ItemDistribuicao = new ui::DataSource(Q_ItemDistribuicao, this);
    // Items are edited in the detail dialog, so bound controls must not put the dataset into edit
    // mode by themselves.
    DS_ItemDistribuicao->setAutoEdit(false);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    // Creates a label owned by the form's body; a name is set only for labels whose text the code
    // changes later.
    const auto rotulo = [corpo](const char* t, const char* nome = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(t), corpo);
        if (nome)
            l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto botao = [corpo](const char* nome, const char* t) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(t), corpo);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    const auto edit = [corpo](const char* nome) {
        auto* e = new ui::Edit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };

    auto* cabecalho = new QHBoxLayout;
    lblPedido = rotulo("", "lblPedido");
    lblAgente = rotulo("", "lblAgente");
    lblCondicaoPedido = rotulo("", "lblCondicaoPedido");
    cabecalho->addWidget(rotulo("Pedido"));
    cabecalho->addWidget(lblPedido);
    if (!m_peso) {
        cabecalho->addWidget(rotulo("Agente"));
        cabecalho->addWidget(lblAgente);
    } else {
        // The label is created on both screens so that the pointer is valid, but here it gets no
        // place in a layout. Left visible, it would be drawn over the corner of the body.
        lblAgente->hide();
    }
    cabecalho->addWidget(rotulo("Cond. Pagamento"));
    cabecalho->addWidget(lblCondicaoPedido);
    cabecalho->addStretch(1);
    v->addLayout(cabecalho);

    auto* g = new QGridLayout;
    Edit_Cliente = edit("Edit_Cliente");
    b_cliente = botao("b_cliente", "...");
    lblCliente = rotulo("", "lblCliente");
    g->addWidget(rotulo("Cliente"), 0, 0);
    g->addWidget(Edit_Cliente, 0, 1);
    g->addWidget(b_cliente, 0, 2);
    g->addWidget(lblCliente, 0, 3);
    Edit_Condicao = edit("Edit_Condicao");
    // "0" is the written form of "no condition chosen": Edit_CondicaoExit returns at once for it.
    Edit_Condicao->setText(QStringLiteral("0"));
    b_Condicao = botao("b_Condicao", "...");
    lblCondicao = rotulo("", "lblCondicao");
    g->addWidget(rotulo("Cond. Pagamento"), 1, 0);
    g->addWidget(Edit_Condicao, 1, 1);
    g->addWidget(b_Condicao, 1, 2);
    g->addWidget(lblCondicao, 1, 3);
    Edit_Especie = edit("Edit_Especie");
    Edit_Especie->setText(QStringLiteral("0"));
    b_especie = botao("b_especie", "...");
    lblEspecie = rotulo("", "lblEspecie");
    rotuloEspecie = rotulo("Espécie Cobrança");
    // The row of the number field depends on the screen: 3 on the weight screen, where the charge
    // type takes row 2, and 2 on the quantity screen.
    int linha = 2;
    if (m_peso) {
        g->addWidget(rotuloEspecie, linha, 0);
        g->addWidget(Edit_Especie, linha, 1);
        g->addWidget(b_especie, linha, 2);
        g->addWidget(lblEspecie, linha, 3);
        ++linha;
    } else {
        // These controls are never put in the layout on the quantity screen, yet they must exist
        // because the signal connections and the event filter below use them on both screens.
        for (QWidget* w : std::initializer_list<QWidget*>{rotuloEspecie, Edit_Especie, b_especie, lblEspecie})
            w->hide();
    }
    Edit_Distribuicao = edit("Edit_Distribuicao");
    Edit_Distribuicao->setText(QStringLiteral("0"));
    b_distribuicao = botao("b_distribuicao", "...");
    lblDistribuicao = rotulo("", "lblDistribuicao");
    rotuloDistribuicao = rotulo("Distribuição");
    g->addWidget(rotuloDistribuicao, linha, 0);
    g->addWidget(Edit_Distribuicao, linha, 1);
    g->addWidget(b_distribuicao, linha, 2);
    g->addWidget(lblDistribuicao, linha, 3);
    b_executa = botao("b_executa", "Atualizar");
    b_executa->setToolTip(QStringLiteral("Atualizar [F9]"));
    g->addWidget(b_executa, 0, 4);
    g->setColumnStretch(3, 1);
    // rgPeso is created on the weight screen only, so code that reads it has to be limited to that
    // screen.
    if (m_peso) {
        rgPeso = new ui::RadioGroup(QStringLiteral("Distribuição por peso:"), corpo);
        rgPeso->setObjectName(QStringLiteral("rgPeso"));
        rgPeso->setItems({QStringLiteral("Peso Médio Produto"), QStringLiteral("Peso Médio Embarcado"),
                          QStringLiteral("Peso Médio Distribuído")});
        // The order of the items is the meaning of the index: 0 is the average from the product
        // record, 1 the shipped average, 2 the average of what is still to be distributed.
        // Reordering them changes what a stored or tested index stands for.
        rgPeso->setItemIndex(0);
        rgPeso->setToolTip(QStringLiteral("Peso médio produto = Peso médio no cadastro do produto - Peso médio "
                                          "embarcado = Peso total do produto / quantidade - Peso Médio Distribuído = "
                                          "Peso que falta distribuir do romaneio / pela quantidade restante"));
        // The span of linha + 1 rows places the group beside every row of the grid, four on this
        // screen.
        g->addWidget(rgPeso, 0, 5, linha + 1, 1);
    }
    v->addLayout(g);

    const auto& col = ui::Coluna;
    auto* aDistribuir = new QGroupBox(QStringLiteral("A Distribuir"), corpo);
    auto* va = new QVBoxLayout(aDistribuir);
    grdProduto = new ui::DBGrid(aDistribuir);
    grdProduto->setObjectName(QStringLiteral("grdProduto"));
    grdProduto->setDataSource(DS_Produto);
    // The list is a calculated result with no update statements, so it is for display.
    grdProduto->setReadOnly(true);
    // The weight columns exist only in the weight version of SqlProdutos. The quantity screen
    // shows the product's gross weight under the alias PESO instead.
    if (m_peso)
        grdProduto->setColumns({col("CODIGO_PRODUTO", "Código"), col("DESCRICAO", "Produto"),
                                col("UNID_MEDIDA", "Unidade"), col("QUANTIDADE", "Quantidade"),
                                col("VALOR_UNITARIO", "Vlr Unit"), col("PESO_DISTRIBUICAO", "Peso Embarcado"),
                                col("PESO_A_DISTRIBUIR", "Peso a Distribuir"),
                                col("PESO_MEDIO_PRODUTO", "Média Peso Produto"),
                                col("PESO_MEDIO_EMBARCADO", "Média Peso Embarcado"),
                                col("PESO_MEDIO_DISTRIBUIR", "Média Peso Distribuído")});
    else
        grdProduto->setColumns({col("CODIGO_PRODUTO", "Código"), col("DESCRICAO", "Produto"),
                                col("UNID_MEDIDA", "Unidade"), col("QUANTIDADE", "Quantidade"),
                                col("VALOR_UNITARIO", "Vlr Unit"), col("PESO", "Peso Médio")});
    va->addWidget(grdProduto);
    v->addWidget(aDistribuir, 1);

    auto* distribuicao = new QGroupBox(QStringLiteral("Distribuição"), corpo);
    auto* vd = new QVBoxLayout(distribuicao);
    grdItens = new ui::DBGrid(distribuicao);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setDataSource(DS_ItemDistribuicao);
    grdItens->setReadOnly(true);
    QList<ui::DatasetModel::Column> colunas{col("CODIGO_PRODUTO", "Código"), col("DESCRICAO", "Produto"),
                                            col("CODIGO_UNIDADE_MEDIDA", "Unidade"), col("QUANTIDADE", "Quantidade"),
                                            col("VALOR_UNITARIO", "Vlr Unit.")};
    // The quantity screen reads this column too but doesn't show it, as it never fills it in.
    if (m_peso)
        colunas << col("PESO_MARCHANT", "Peso");
    grdItens->setColumns(colunas);
    vd->addWidget(grdItens);
    auto* botoes = new QHBoxLayout;
    b_adiciona = new ui::SpeedButton(QStringLiteral("&Adiciona"), distribuicao);
    b_adiciona->setObjectName(QStringLiteral("b_adiciona"));
    b_modifica = new ui::SpeedButton(QStringLiteral("&Modifica"), distribuicao);
    b_modifica->setObjectName(QStringLiteral("b_modifica"));
    b_exclui = new ui::SpeedButton(QStringLiteral("&Exclui"), distribuicao);
    b_exclui->setObjectName(QStringLiteral("b_exclui"));
    for (ui::SpeedButton* b : {b_adiciona, b_modifica, b_exclui})
        botoes->addWidget(b);
    botoes->addStretch(1);
    vd->addLayout(botoes);
    v->addWidget(distribuicao, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 620);

    // The hidden menu item of F9.
    QAction* f9 = FormKeyboard::addFormKey(this, QStringLiteral("Atualizar"), QKeySequence(Qt::Key_F9));
    // F9 runs the same handler as the button, so both apply the same customer check before
    // reloading.
    ui::on(f9, &QAction::triggered, this, [this] { b_executaClick(b_executa); });

    ui::on(b_cliente, &QAbstractButton::clicked, this, [this] { b_clienteClick(b_cliente); });
    ui::on(b_Condicao, &QAbstractButton::clicked, this, [this] { b_CondicaoClick(b_Condicao); });
    ui::on(b_distribuicao, &QAbstractButton::clicked, this, [this] { b_distribuicaoClick(b_distribuicao); });
    ui::on(b_especie, &QAbstractButton::clicked, this, [this] { b_especieClick(b_especie); });
    ui::on(b_executa, &QAbstractButton::clicked, this, [this] { b_executaClick(b_executa); });
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(b_adiciona); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(b_modifica); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(b_exclui); });
    ui::on(b_desfaz, &QAbstractButton::clicked, this, [this] { b_desfazClick(b_desfaz); });
    // A double click on an item acts as the modify button, including the header save that comes
    // first.
    ui::on(grdItens, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(b_modifica); });
    // The onExit hooks do the lookup for a typed code. A value set by code doesn't go through
    // them, so pesquisa calls the matching handler itself.
    Edit_Cliente->onExit = [this](QObject* s) { Edit_ClienteExit(s); };
    Edit_Condicao->onExit = [this](QObject* s) { Edit_CondicaoExit(s); };
    Edit_Distribuicao->onExit = [this](QObject* s) { Edit_DistribuicaoExit(s); };
    Edit_Especie->onExit = [this](QObject* s) { Edit_EspecieExit(s); };
    // The filter catches F3 and Enter in these four fields before the edit itself handles the key.
    for (ui::Edit* e : {Edit_Cliente, Edit_Condicao, Edit_Distribuicao, Edit_Especie})
        e->installEventFilter(this);

    // Formats are set after opening because the fields are looked up by name in the result. The
    // branch is needed since the weight averages are absent from the quantity query.
    Q_Produto->afterOpen = [this](db::Dataset& q) {
        if (m_peso) {
            for (const char* c : {"PESO_DISTRIBUICAO", "PESO_A_DISTRIBUIR", "PESO_MEDIO_DISTRIBUIR",
                                  "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_PRODUTO", "PESO"})
                q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
            q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0.##"));
        } else {
            q.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.000"));
            q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
        }
        q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
    };
    // No branch is needed here: both screens use the same item query, so PESO_MARCHANT is present
    // even where no column shows it.
    Q_ItemDistribuicao->afterOpen = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
        q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
        q.fieldByName(QStringLiteral("PESO_MARCHANT")).setDisplayFormat(QStringLiteral("##,##0.000"));
        (void)this;
    };
    // These hooks fire for whatever inserts into or posts the item dataset, the detail dialog
    // included, so keys and limits are handled here rather than in the dialog's callers.
    Q_ItemDistribuicao->afterInsert = [this](db::Dataset&) { Q_ItemDistribuicaoAfterInsert(); };
    Q_ItemDistribuicao->beforePost = [this](db::Dataset&) { Q_ItemDistribuicaoBeforePost(); };
    // On the weight screen each saved item changes the remaining weight and its average, so the
    // list is reread at once instead of waiting for the dialog to close.
    if (m_peso)
        Q_ItemDistribuicao->afterPost = [this](db::Dataset&) { reabreProdutos(); };
    Q_Distribuicao->beforePost = [this](db::Dataset&) { Q_DistribuicaoBeforePost(); };
}

// F3 opens the search that belongs to the focused field. Enter in the last field of the header
// goes straight on to adding an item: the number field on the quantity screen, the charge type on
// the weight screen while the number is hidden. Keys not handled here go on to the base class.
bool TF_DistribuicaoMarchant::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_F3) {
            // Starts as true and is cleared only when no search belongs to the field. If a search
            // is aborted midway the key still counts as handled and doesn't reach the edit.
            bool tratado = true;
            ui::guard([&] {
                if (watched == Edit_Cliente)
                    b_clienteClick(Edit_Cliente);
                else if (watched == Edit_Condicao)
                    b_CondicaoClick(Edit_Condicao);
                else if (watched == Edit_Distribuicao)
                    b_distribuicaoClick(Edit_Distribuicao);
                else if (watched == Edit_Especie && m_peso)
                    b_especieClick(Edit_Especie);
                else
                    tratado = false;
            });
            if (tratado)
                return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter doesn't move the focus, so the exit handler hasn't run yet for the typed
            // number. It is called here when the number differs from the one already loaded, so
            // that customer and condition are filled in before b_adicionaClick saves the header.
            if (watched == Edit_Distribuicao && !m_peso) {
                ui::guard([this] {
                    if (numeroDistribuicao() != sequencial_distribuicao)
                        Edit_DistribuicaoExit(Edit_Distribuicao);
                    b_adicionaClick(b_adiciona);
                });
                return true;
            }
            // A hidden number means that the customer has no distribution shown yet, so Enter
            // starts one. Once the number is visible, Enter in this field is left to the base
            // class.
            if (watched == Edit_Especie && m_peso && Edit_Distribuicao->isHidden()) {
                ui::guard([this] {
                    Edit_EspecieExit(Edit_Especie);
                    b_adicionaClick(b_adiciona);
                });
                return true;
            }
        }
    }
    return TF_Single_Form::eventFilter(watched, event);
}

// Gives the key of the current order, or 0 when the order query is closed or empty, so the
// datasets can still be opened in that case.
double TF_DistribuicaoMarchant::pedido() const
{
    return Q_Pedido->active() && !Q_Pedido->isEmpty() ? campo(*Q_Pedido, "SEQUENCIAL_PEDIDO") : 0;
}

double TF_DistribuicaoMarchant::cliente() const { return texto(Edit_Cliente->text()); }

double TF_DistribuicaoMarchant::numeroDistribuicao() const { return texto(Edit_Distribuicao->text()); }

// Shows or hides the four controls of the number as a unit. On the weight screen this visibility
// is also state: Grava and eventFilter read isHidden of the edit to tell a new distribution from
// an existing one.
void TF_DistribuicaoMarchant::mostraNumero(bool visivel)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{rotuloDistribuicao, Edit_Distribuicao, b_distribuicao, lblDistribuicao})
        w->setVisible(visivel);
}

// ---- datasets ----

void TF_DistribuicaoMarchant::reabreProdutos()
{
    // The parameter is changed while the query is closed, and the reopening is what brings in
    // quantities saved meanwhile. Every step that changes items calls this method so the list
    // keeps matching the database.
    Q_Produto->close();
    Q_Produto->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    Q_Produto->open();
}

// Reads the header for the order and customer now on the form, so both must be settled before the
// call. Anything not yet applied in the dataset is dropped by the close.
void TF_DistribuicaoMarchant::reabreCabecalho(double numero)
{
    Q_Distribuicao->close();
    Q_Distribuicao->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    Q_Distribuicao->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
    Q_Distribuicao->paramByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(numero);
    Q_Distribuicao->open();
}

// Loads the items by distribution number alone. Edit_DistribuicaoExit later reads this parameter
// back to tell which distribution is on screen.
void TF_DistribuicaoMarchant::reabreItens(double numero)
{
    Q_ItemDistribuicao->close();
    Q_ItemDistribuicao->paramByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(numero);
    Q_ItemDistribuicao->open();
}

// Prepares the form for the shipment selected on the invoicing screen. The order query is opened
// first because the other three reopenings take their order key from it through pedido.
void TF_DistribuicaoMarchant::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    Edit_Cliente->setFocus();
    lblCliente->clear();
    lblCondicao->clear();
    lblEspecie->clear();
    b_desfaz->setEnabled(false);
    // The weight screen starts without a number; it appears once the customer is found to have a
    // distribution or gets its first item.
    if (m_peso)
        mostraNumero(false);
    // Without the invoicing screen, or with no shipment selected there, the key stays 0 and the
    // labels below fall back to blank text.
    double romaneio = 0;
    if (F_Faturamento && F_Faturamento->Q_Romaneio->active() && !F_Faturamento->Q_Romaneio->isEmpty())
        romaneio = campo(*F_Faturamento->Q_Romaneio, "SEQUENCIAL_ROMANEIO");
    Q_Pedido->close();
    Q_Pedido->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    Q_Pedido->open();
    Q_Pedido->first();
    const bool tem = !Q_Pedido->isEmpty();
    lblPedido->setText(tem ? Q_Pedido->fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString() : QString());
    if (!m_peso)
        lblAgente->setText(tem ? Q_Pedido->fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).asString()
                               : QString());
    lblCondicaoPedido->setText(tem ? Q_Pedido->fieldByName(QStringLiteral("DESCRICAO_CONDICAO")).asString()
                                   : QString());
    // Number 0 opens the header and item datasets with no distribution chosen, while the product
    // list already shows what is left of the order.
    reabreCabecalho(0);
    reabreProdutos();
    reabreItens(0);
}

// ---- client, condition, species and number ----

void TF_DistribuicaoMarchant::Edit_ClienteExit(QObject*)
{
    // The number belongs to the previous customer, so it is dropped before anything else. Kept, it
    // would make the next save edit that customer's distribution.
    Edit_Distribuicao->setText(QStringLiteral("0"));
    const double codigo = cliente();
    // The quantity screen lets an empty customer field be left quietly. The weight screen carries
    // on to the lookup and its message.
    if (codigo <= 0 && !m_peso)
        return;
    db::Params p;
    p.add(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo);
    QString filtro;
    // The two screens accept different customers. By weight, the customer must share a
    // representative with the order's own customer; by quantity, it must belong to the
    // representative of the order itself.
    if (m_peso) {
        p.add(QStringLiteral("CODIGO_CLIENTE"))
            .setAsFloat(Q_Pedido->isEmpty() ? 0 : campo(*Q_Pedido, "CODIGO_CLIENTE"));
        filtro = QStringLiteral("CR.CODIGO_REPRESENTANTE IN (SELECT X.CODIGO_REPRESENTANTE FROM KORVA_FIN.CLIENTE_REPRESENTANTE X "
                                "WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    } else {
        p.add(QStringLiteral("CODIGO_REPRESENTANTE"))
            .setAsFloat(Q_Pedido->isEmpty() ? 0 : campo(*Q_Pedido, "CODIGO_REPRESENTANTE"));
        filtro = QStringLiteral("CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
    }
    // The text of kNaoBloqueado refers to the customer table as C, so each query that uses it must
    // keep that alias.
    const db::Result r = sessao().exec(QStringLiteral("SELECT %1C.CODIGO_CLIENTE FROM KORVA_VEN.ENTIDADE E "
                                                      "JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE "
                                                      "JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
                                                      "WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND %2 AND %3 LIMIT 1")
                                           .arg(marca(m_peso), filtro, QLatin1String(kNaoBloqueado)),
                                       p);
    // No row means that one of the conditions failed, without telling which. Abort ends the
    // handler here, so the datasets and labels of the form are not touched for a refused customer.
    if (r.rows() == 0) {
        ui::Dialogs& d = ui::Dialogs::instance();
        if (m_peso)
            d.showMessage(QStringLiteral("Cliente bloqueado!"));
        else
            d.error(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
        Edit_Cliente->setFocus();
        ui::Abort();
    }
    lblCliente->setText(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"),
                                   m_peso ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("nome_fantazia"),
                                   QStringLiteral("CODIGO_CLIENTE"), {}, codigo)
                            .toString());
    // A distribution found here has already filled in its number, so b_executaClick loads its
    // header and items.
    if (LocalizaDistribuicao()) {
        if (m_peso) {
            mostraNumero(true);
            b_desfaz->setEnabled(true);
        }
        b_executaClick(b_executa);
        return;
    }
    if (m_peso) {
        // The customer has no distribution yet: header and items are opened empty and the number
        // is hidden, which makes the next Grava take the insert path.
        reabreCabecalho(0);
        reabreItens(0);
        lblCondicao->clear();
        mostraNumero(false);
        b_executaClick(b_executa);
        return;
    }
    reabreProdutos();
    reabreCabecalho(0);
    reabreItens(0);
    Edit_Condicao->setText(QStringLiteral("0"));
    lblCondicao->clear();
    Edit_Distribuicao->setText(QStringLiteral("0"));
}

// Looks for the customer's distribution in this order and, if there are several, takes the lowest
// key. On success it fills the number field and sequencial_distribuicao as a side effect; on
// failure it changes nothing, so the caller can go on with a new one.
bool TF_DistribuicaoMarchant::LocalizaDistribuicao()
{
    db::Params p;
    p.add(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT %1D.ID_DISTRIBUICAO_MARCHANT, D.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO, "
                       "CP.DESCRICAO FROM KORVA_VEN.DISTRIBUICAO_MARCHANT D "
                       "LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP "
                       "ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO "
                       "WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
                       "ORDER BY D.ID_DISTRIBUICAO_MARCHANT LIMIT 1")
            .arg(marca(m_peso)),
        p);
    if (r.rows() == 0)
        return false;
    // The condition fields are overwritten only if the stored header has a condition; otherwise
    // what the user typed stays.
    if (!r.isNull(0, 1)) {
        Edit_Condicao->setText(r.text(0, 2));
        lblCondicao->setText(r.text(0, 3));
        sequencial_condicao = r.text(0, 1).toDouble();
    }
    Edit_Distribuicao->setText(r.text(0, 0));
    // Field and member are set together because the next steps use both: the refresh reads the
    // field, while new items take the member.
    sequencial_distribuicao = r.text(0, 0).toDouble();
    return true;
}

// The representative's key is written into the text because the search window is given a finished
// statement with no parameters. It comes from a number through numero, so no quoting is needed,
// and ORDER BY 2 sorts by trade name.
QString TF_DistribuicaoMarchant::SqlPesquisaCliente() const
{
    return QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", "
                          "E.CPF_CNPJ \"CNPJ\" FROM KORVA_VEN.ENTIDADE E "
                          "JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE "
                          "JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
                          "WHERE CR.CODIGO_REPRESENTANTE = %1 AND %2 ORDER BY 2")
        .arg(numero(Q_Pedido->active() && !Q_Pedido->isEmpty() ? campo(*Q_Pedido, "CODIGO_REPRESENTANTE") : 0),
             QLatin1String(kNaoBloqueado));
}

// Runs a search and then treats the chosen code as if it had been typed: the exit handler passed
// in as a member pointer validates it and fills the labels.
void TF_DistribuicaoMarchant::pesquisa(const QString& sql, QLineEdit* edit,
                                       void (TF_DistribuicaoMarchant::*saida)(QObject*))
{
    // The search window is created at first use and kept in its global, so later searches reuse
    // it.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant r = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    // A null result means nothing was chosen; the field keeps its text and no check is run again.
    if (r.isNull())
        return;
    edit->setText(r.toString());
    (this->*saida)(edit);
}

void TF_DistribuicaoMarchant::b_clienteClick(QObject*)
{
    pesquisa(SqlPesquisaCliente(), Edit_Cliente, &TF_DistribuicaoMarchant::Edit_ClienteExit);
}

void TF_DistribuicaoMarchant::Edit_CondicaoExit(QObject*)
{
    const QString codigo = Edit_Condicao->text().trimmed();
    // Returning here also leaves sequencial_condicao as it was.
    if (codigo == QLatin1String("0"))
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Params c;
    // The same parameter set serves both queries: the first turns the typed code into a key, the
    // second adds the customer and asks whether the customer's situation allows that condition.
    c.add(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsFloat(texto(codigo));
    const db::Result s = sessao().exec(QStringLiteral("SELECT %1SEQUENCIAL_CONDICAO_PAGAMENTO FROM KORVA_VEN.CONDICAO_PAGAMENTO "
                                                      "WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO "
                                                      "ORDER BY 1 LIMIT 1")
                                           .arg(marca(m_peso)),
                                       c);
    // Several rows may share a code; the lowest key is taken, and 0 when the code is unknown.
    // FormClose compares this member with the header's value to decide whether a pending edit is
    // worth saving.
    sequencial_condicao = s.rows() > 0 ? s.text(0, 0).toDouble() : 0;
    if (!m_peso && cliente() <= 0) {
        d.information(kInformeCliente);
        Edit_Cliente->setFocus();
        ui::Abort();
    }
    c.add(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
    const db::Result r = sessao().exec(QStringLiteral("SELECT %1CP.DESCRICAO FROM KORVA_VEN.CONDICAO_PAGAMENTO CP "
                                                      "JOIN KORVA_FIN.CONDICAO_SITUACAO CS "
                                                      "ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                                      "JOIN KORVA_FIN.CLIENTE C "
                                                      "ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE "
                                                      "WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO "
                                                      "AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE LIMIT 1")
                                           .arg(marca(m_peso)),
                                       c);
    if (r.rows() > 0) {
        lblCondicao->setText(r.text(0, 0));
        return;
    }
    const QString aviso = QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! ");
    if (m_peso)
        d.showMessage(aviso);
    else
        d.warning(aviso);
}

// Offers the conditions tied to the customer's situation, the same rule that Edit_CondicaoExit
// checks for a typed code.
QString TF_DistribuicaoMarchant::SqlPesquisaCondicao() const
{
    return QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\" "
                          "FROM KORVA_VEN.CONDICAO_PAGAMENTO CP "
                          "JOIN KORVA_FIN.CONDICAO_SITUACAO CS "
                          "ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO "
                          "JOIN KORVA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE "
                          "WHERE C.CODIGO_CLIENTE = %1 ORDER BY 1")
        .arg(numero(cliente()));
}

void TF_DistribuicaoMarchant::b_CondicaoClick(QObject*)
{
    // The list depends on the customer, so on the quantity screen the search isn't opened without
    // one.
    if (!m_peso && cliente() <= 0) {
        ui::Dialogs::instance().information(kInformeCliente);
        ui::Abort();
    }
    pesquisa(SqlPesquisaCondicao(), Edit_Condicao, &TF_DistribuicaoMarchant::Edit_CondicaoExit);
}

// By quantity, the search covers every distribution of the order and shows the condition, since
// choosing one also brings in its customer. By weight, it is limited to the customer already
// entered.
QString TF_DistribuicaoMarchant::SqlPesquisaDistribuicao() const
{
    QString sql = QStringLiteral("SELECT D.ID_DISTRIBUICAO_MARCHANT \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\", "
                                 "C.RAZAO_SOCIAL \"Razão Social\"%1 FROM KORVA_VEN.DISTRIBUICAO_MARCHANT D "
                                 "LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE%2 "
                                 "WHERE D.SEQUENCIAL_PEDIDO = %3")
                      .arg(m_peso ? QString() : QStringLiteral(", CP.DESCRICAO \"Cond. Pagamento\""),
                           m_peso ? QString()
                                  : QStringLiteral(" LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP "
                                                   "ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO"),
                           numero(pedido()));
    if (m_peso)
        sql += QStringLiteral(" AND D.CODIGO_CLIENTE = %1").arg(numero(cliente()));
    return sql + QStringLiteral(" ORDER BY 1");
}

void TF_DistribuicaoMarchant::b_distribuicaoClick(QObject*)
{
    pesquisa(SqlPesquisaDistribuicao(), Edit_Distribuicao, &TF_DistribuicaoMarchant::Edit_DistribuicaoExit);
}

// On the quantity screen a number is enough to fill the rest of the header: customer, condition
// and their keys are read from the stored row. On the weight screen the customer comes first, so
// leaving the field just updates the undo button.
void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(QObject*)
{
    const double n = numeroDistribuicao();
    if (m_peso) {
        b_desfaz->setEnabled(n != 0);
        return;
    }
    if (n == 0)
        return;
    db::Params p;
    p.add(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(n);
    const db::Result r = sessao().exec(QStringLiteral("SELECT D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, "
                                                      "CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                                      "FROM KORVA_VEN.DISTRIBUICAO_MARCHANT D "
                                                      "LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE "
                                                      "LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP "
                                                      "ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                                      "WHERE D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT"),
                                       p);
    // An unknown number gives a warning and leaves the customer, the condition and both key
    // members as they were.
    if (r.rows() == 0) {
        ui::Dialogs::instance().warning(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"));
        return;
    }
    // The customer has to be in its field before the refresh below, because b_executaClick and
    // reabreCabecalho read it from there.
    Edit_Cliente->setText(r.text(0, 0));
    lblCliente->setText(r.text(0, 1));
    Edit_Condicao->setText(r.isNull(0, 2) ? QStringLiteral("0") : r.text(0, 2));
    lblCondicao->setText(r.text(0, 3));
    sequencial_condicao = r.isNull(0, 4) ? 0 : r.text(0, 4).toDouble();
    // Recording the number here lets eventFilter see that it is already loaded and skip a second
    // lookup on Enter.
    sequencial_distribuicao = n;
    b_desfaz->setEnabled(true);
    // The refresh is skipped when the item list already shows this distribution. Reopening with
    // number 57 typed and 57 loaded would only repeat the same reads and lose the position in the
    // grid.
    const bool outra = !Q_ItemDistribuicao->active() ||
                       Q_ItemDistribuicao->paramByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).asFloat() != n;
    if (outra)
        b_executaClick(b_executa);
}

void TF_DistribuicaoMarchant::b_especieClick(QObject*)
{
    pesquisa(QStringLiteral("SELECT /*PRG#8768*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" "
                       "FROM KORVA_FIN.ESPECIE_COBRANCA ORDER BY 1"), Edit_Especie, &TF_DistribuicaoMarchant::Edit_EspecieExit);
}

// A charge type of 0 means none and blanks the label without a lookup. Whether the type may be
// used is checked later, when the header is posted.
void TF_DistribuicaoMarchant::Edit_EspecieExit(QObject*)
{
    const double especie = texto(Edit_Especie->text());
    lblEspecie->setText(especie == 0 ? QString()
                                     : BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie)
                                           .toString());
}

// ---- refresh, header and items ----

void TF_DistribuicaoMarchant::b_executaClick(QObject*)
{
    // This returns instead of aborting, so a caller carries on after the message; one that must
    // stop, such as ValidaItensDistribuicao, raises its own Abort.
    if (cliente() <= 0) {
        ui::Dialogs& d = ui::Dialogs::instance();
        if (m_peso)
            d.showMessage(kInformeClientePeso);
        else
            d.information(kInformeCliente);
        Edit_Cliente->setFocus();
        return;
    }
    reabreProdutos();
    reabreCabecalho(numeroDistribuicao());
    reabreItens(numeroDistribuicao());
    // Undo is offered only when items are on screen, so this result replaces any earlier setting
    // of the button.
    b_desfaz->setEnabled(!Q_ItemDistribuicao->isEmpty());
}

// Copies the form's fields into the header row. The dataset must already be in edit or insert
// mode, which Grava sees to. An unknown condition code is stored as null, and a charge type of 0
// writes nothing, so an edited row keeps the type it has.
void TF_DistribuicaoMarchant::PreencheDistribuicao()
{
    db::Params c;
    c.add(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsFloat(texto(Edit_Condicao->text()));
    const db::Result s = sessao().exec(QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM KORVA_VEN.CONDICAO_PAGAMENTO "
                                                      "WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO "
                                                      "ORDER BY 1 LIMIT 1"),
                                       c);
    db::Field& condicao = Q_Distribuicao->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (s.rows() > 0)
        condicao.setAsFloat(s.text(0, 0).toDouble());
    else
        condicao.clear();
    Q_Distribuicao->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
    if (m_peso && texto(Edit_Especie->text()) != 0)
        Q_Distribuicao->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(texto(Edit_Especie->text()));
}

// Runs on each post of the header. A charge type of kind 'CO' is accepted only with a row in
// CONTA_CORRENTE_ESPECIE; other kinds pass, and so does a header without a type. A type key that
// doesn't exist returns no row either and is refused with the same message.
void TF_DistribuicaoMarchant::Q_DistribuicaoBeforePost()
{
    if (!m_peso)
        return;
    db::Field& especie = Q_Distribuicao->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (especie.isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(especie.asFloat());
    const db::Result r = sessao().exec(QStringLiteral("SELECT /*PRG#8768*/ 1 FROM KORVA_FIN.ESPECIE_COBRANCA E "
                                                      "WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA "
                                                      "AND (NVL(E.TIPO, ' ') <> 'CO' OR EXISTS (SELECT 1 FROM "
                                                      "KORVA_FIN.CONTA_CORRENTE_ESPECIE CE "
                                                      "WHERE CE.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA))"),
                                       p);
    if (r.rows() == 0) {
        ui::Dialogs::instance().showMessage(
            QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! "
                           "Verifique! "));
        Edit_Especie->setFocus();
        // When the post comes from Grava, the Abort passes through its catch block, which rolls
        // back and drops the unsaved header.
        ui::Abort();
    }
}

// Saves the header and leaves its key in sequencial_distribuicao, which the items need. There are
// three cases: a number on the form edits that distribution, a customer who already has one on the
// quantity screen reuses it, and otherwise a new header is inserted.
void TF_DistribuicaoMarchant::Grava()
{
    // A header without a customer would become an invoice without one: the
    // weight screen refuses it too.
    if (cliente() <= 0) {
        ui::Dialogs& d = ui::Dialogs::instance();
        if (m_peso)
            d.showMessage(kInformeClientePeso);
        else
            d.information(kInformeCliente);
        Edit_Cliente->setFocus();
        ui::Abort();
    }
    const double numero = numeroDistribuicao();
    // On the weight screen the number counts only while its field is shown. isHidden tells whether
    // the field itself was hidden, whereas isVisible would also be false when just the window is
    // not on screen.
    const bool editaNumero = m_peso ? (!Edit_Distribuicao->isHidden() && numero != 0) : numero != 0;
    if (editaNumero) {
        // The row is read again just before the edit, so a distribution removed meanwhile, or a
        // number that doesn't fit this customer and order, is caught here.
        reabreCabecalho(numero);
        if (Q_Distribuicao->isEmpty()) {
            ui::Dialogs::instance().warning(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"));
            ui::Abort();
        }
        Q_Distribuicao->edit();
        PreencheDistribuicao();
        sequencial_distribuicao = campo(*Q_Distribuicao, "ID_DISTRIBUICAO_MARCHANT");
    } else if (!m_peso && LocalizaDistribuicao()) {
        reabreCabecalho(sequencial_distribuicao);
        Q_Distribuicao->edit();
    } else {
        // The key is taken before the row is posted because the items have to refer to it. If the
        // sequence gives 57, the header is stored as 57 and Q_ItemDistribuicaoAfterInsert writes
        // 57 into each new item.
        reabreCabecalho(0);
        Q_Distribuicao->insert();
        sequencial_distribuicao = ProximoSequencial(QStringLiteral("korva_ven.sq_distribuicao_marchant"));
        Q_Distribuicao->fieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(sequencial_distribuicao);
        Q_Distribuicao->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
        PreencheDistribuicao();
    }
    db::Session& s = sessao();
    // A transaction already open is joined, not nested, and the commit below then ends that one.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        Q_Distribuicao->post();
        // The order matters: post puts the change in the cache, applyUpdates sends it, and only
        // after the commit does commitUpdates clear the cache. Clearing it earlier would lose the
        // pending change if the commit failed.
        Q_Distribuicao->applyUpdates();
        s.commit();
        Q_Distribuicao->commitUpdates();
        reabreCabecalho(numeroDistribuicao());
        // The reread above may have opened a transaction again; it is closed so that none stays
        // open while the user works in the dialog.
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        if (DetailSave::editing(Q_Distribuicao))
            Q_Distribuicao->cancel();
        Q_Distribuicao->cancelUpdates();
        throw;
    }
}

// Opens the item dialog on the form's own item dataset, so whatever the dialog posts runs the key
// and quantity hooks of this form. The header must already be saved, since a new item takes its
// key.
void TF_DistribuicaoMarchant::abreDetalhe(bool novo)
{
    if (!Q_ItemDistribuicao->active())
        reabreItens(sequencial_distribuicao);
    if (novo)
        m_detalhe->NovoRegistro(*Q_ItemDistribuicao);
    else
        m_detalhe->AlteraRegistro(*Q_ItemDistribuicao);
}

void TF_DistribuicaoMarchant::b_adicionaClick(QObject*)
{
    // The header is committed before the dialog opens. If the user then leaves the dialog without
    // an item, the header remains, which is the case ValidaItensDistribuicao reports at the end.
    Grava();
    // Holds what the item had before the dialog opened: 0 for a new one, the stored quantity when
    // b_modificaClick opens it.
    quantidade = 0;
    abreDetalhe(true);
    reabreProdutos();
    // The number has to be in the field before the check at the end, which counts the items of the
    // distribution shown there. It also makes the next add go to this same distribution.
    Edit_Distribuicao->setText(numero(sequencial_distribuicao));
    if (!m_peso) {
        reabreItens(sequencial_distribuicao);
    } else if (Edit_Distribuicao->isHidden()) {
        // The customer's next item goes to the same distribution, as when
        // the customer is chosen again, not to a second one.
        mostraNumero(true);
        b_desfaz->setEnabled(true);
    }
    Edit_Cliente->setFocus();
    ValidaItensDistribuicao(false);
}

void TF_DistribuicaoMarchant::b_modificaClick(QObject*)
{
    // The header is saved here too, so a changed condition or charge type is stored along with a
    // change to an item.
    Grava();
    if (!Q_ItemDistribuicao->active() || Q_ItemDistribuicao->isEmpty())
        return;
    // Read before the dialog opens, while the row still holds the old quantity.
    quantidade = campo(*Q_ItemDistribuicao, "QUANTIDADE");
    abreDetalhe(false);
    reabreProdutos();
    ValidaItensDistribuicao(false);
}

void TF_DistribuicaoMarchant::b_excluiClick(QObject*)
{
    Grava();
    if (!Q_ItemDistribuicao->active() || Q_ItemDistribuicao->isEmpty())
        return;
    m_detalhe->ExcluiRegistro(*Q_ItemDistribuicao);
    // The deleted quantity returns to the list. The check after it tells the user if that was the
    // distribution's last item.
    reabreProdutos();
    ValidaItensDistribuicao(false);
}

// Gives a new item its key and its header as soon as the row is created, so neither is left to the
// dialog. The weight starts at 0 instead of null on the weight screen.
void TF_DistribuicaoMarchant::Q_ItemDistribuicaoAfterInsert()
{
    Q_ItemDistribuicao->fieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_ven.sq_distribuicao_marchant_item")));
    Q_ItemDistribuicao->fieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(sequencial_distribuicao);
    if (m_peso)
        Q_ItemDistribuicao->fieldByName(QStringLiteral("PESO_MARCHANT")).setAsFloat(0);
}

// Runs inside the item's save transaction.
void TF_DistribuicaoMarchant::Q_ItemDistribuicaoBeforePost()
{
    db::Query& item = *Q_ItemDistribuicao;
    const double q = campo(item, "QUANTIDADE");
    if (!m_peso && q <= 0) {
        ui::Dialogs::instance().warning(QStringLiteral("Quantidade Informada deve ser maior que zero!"));
        ui::Abort();
    }
    // Another workstation may have distributed the same product since the
    // dialog read what was left: under the order's lock, what the other
    // items leave is read again.
    db::Params l;
    l.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    // The lock on the order row lasts until the item's transaction ends. A second workstation
    // saving an item of the same order waits at this statement and then counts the item just
    // saved, so two saves can't both take the same remainder.
    sessao().exec(QStringLiteral("SELECT 1 FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO FOR UPDATE"), l);
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    p.add(QStringLiteral("CODIGO_PRODUTO"))
        .setAsString(item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed());
    // The item's own stored quantity is kept out of the sum. With 10 in the order, 4 held by other
    // items and this one going from 3 to 6, the free quantity is 10 - 4 = 6 and the change passes;
    // counting its own 3 would leave 3 and refuse it.
    p.add(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM")).setAsFloat(campo(item, "ID_DISTRIBUICAO_MARCHANT_ITEM"));
    const db::Result r = sessao().exec(SqlProdutos(m_peso, true, true), p);
    // Stays 0 when the product isn't among the order's products, so any positive quantity is then
    // refused.
    double livre = 0;
    // The column is found by its exact name without regard to case, because databases differ in
    // how they fold names. An exact match also keeps QUANTIDADE_DISTRIBUICAO, the order's total on
    // the weight screen, from being taken for the remainder.
    for (int c = 0; r.rows() > 0 && c < r.columns(); ++c)
        if (r.columnName(c).compare(QLatin1String("quantidade"), Qt::CaseInsensitive) == 0)
            livre = r.text(0, c).toDouble();
    // Equal is allowed, so a product can be distributed down to zero.
    if (q > livre) {
        const QString aviso = QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") +
                              QString::number(livre, 'g', 15);
        if (m_peso)
            ui::Dialogs::instance().showMessage(aviso);
        else
            ui::Dialogs::instance().warning(aviso);
        ui::Abort();
    }
}

// Checks for distributions without items in two ways. With Sair false it looks at the number on
// the form, after an item action, and sends the user back to it; with Sair true it looks at the
// whole order on leaving and deletes the empty ones.
void TF_DistribuicaoMarchant::ValidaItensDistribuicao(bool Sair)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Session& s = sessao();
    if (!Sair) {
        db::Params p;
        p.add(QStringLiteral("p_id_distribuicao_marchant")).setAsFloat(numeroDistribuicao());
        const double itens = s.exec(QStringLiteral("SELECT %1count(*) qtde_item FROM korva_ven.distribuicao_marchant_item "
                                                   "WHERE id_distribuicao_marchant = :p_id_distribuicao_marchant")
                                        .arg(marca(m_peso)),
                                    p)
                                 .text(0, 0)
                                 .toDouble();
        if (itens == 0) {
            d.information(QStringLiteral("A distribuição de código ") + numero(numeroDistribuicao()) +
                          QStringLiteral(" não possue itens. Verifique."));
            // The number field may be hidden on the weight screen, and a hidden widget can't take
            // the focus, so the customer field gets it instead.
            if (Edit_Distribuicao->isVisible())
                Edit_Distribuicao->setFocus();
            else
                Edit_Cliente->setFocus();
            b_executaClick(b_executa);
            // The refresh comes before the Abort so that the form shows the real state once the
            // calling handler is cut off.
            ui::Abort();
        }
        return;
    }
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    // The left join gives an empty distribution one row with a null item, which count(d) counts
    // and count(i) doesn't. One distribution with 3 items and one with none give 4 against 3, so
    // there is something to delete; with no empty ones, or no distributions at all, the counts are
    // equal.
    const db::Result c = s.exec(QStringLiteral("SELECT %1count(d.id_distribuicao_marchant) qtde_distribuicao, "
                                               "COUNT(i.id_distribuicao_marchant) qtde_item "
                                               "FROM korva_ven.distribuicao_marchant d "
                                               "LEFT JOIN korva_ven.distribuicao_marchant_item i "
                                               "ON i.id_distribuicao_marchant = d.id_distribuicao_marchant "
                                               "WHERE d.sequencial_pedido = :SEQUENCIAL_PEDIDO")
                                    .arg(marca(m_peso)),
                                p);
    if (c.text(0, 0).toDouble() <= c.text(0, 1).toDouble())
        return;
    d.information(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."));
    // The delete tests each header again for items when it runs, so a distribution that gained an
    // item after the count is kept.
    s.transact([&] {
        s.exec(QStringLiteral("DELETE %1FROM korva_ven.distribuicao_marchant d WHERE d.sequencial_pedido = :SEQUENCIAL_PEDIDO "
                              "AND NOT EXISTS (SELECT 1 FROM korva_ven.distribuicao_marchant_item i "
                              "WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant)")
                   .arg(marca(m_peso)),
               p);
    });
}

// Deletes a whole distribution after a confirmation. The items go before the header that they
// refer to, both in one transaction, so a failure leaves neither half deleted.
void TF_DistribuicaoMarchant::b_desfazClick(QObject*)
{
    const double n = numeroDistribuicao();
    if (ui::Dialogs::instance().message(QStringLiteral("Deseja desfazer a Distribuição ") + numero(n) + QStringLiteral(" ?"),
                                        ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes)
        return;
    db::Session& s = sessao();
    s.transact([&] {
        db::Params p;
        p.add(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsFloat(n);
        s.exec(QStringLiteral("DELETE %1FROM KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM "
                              "WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT")
                   .arg(marca(m_peso)),
               p);
        s.exec(QStringLiteral("DELETE %1FROM KORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT")
                   .arg(marca(m_peso)),
               p);
    });
    // The number no longer exists, so it is cleared before the refresh. The quantities then appear
    // again in the list of what is left, and the next save won't try to edit the deleted header.
    Edit_Distribuicao->setText(QStringLiteral("0"));
    b_executaClick(b_executa);
}

// ---- leaving ----

void TF_DistribuicaoMarchant::B_SairClick(QObject*)
{
    // The list is reread so the question reflects the database at this moment. It holds only
    // products with a remainder, so a list with rows means that part of the order is not
    // distributed yet.
    reabreProdutos();
    if (!Q_Produto->isEmpty() &&
        ui::Dialogs::instance().message(
            QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), ui::MsgType::Confirmation,
            ui::Yes | ui::No) != ui::Yes) {
        Edit_Cliente->setFocus();
        return;
    }
    // Closing goes through closeEvent and so through FormClose, the same path as the title bar's
    // button.
    close();
}

void TF_DistribuicaoMarchant::FormClose(QObject*, TCloseAction&)
{
    // A header change left pending is finished first.
    if (Q_Distribuicao->active()) {
        const db::DatasetState st = Q_Distribuicao->state();
        const double condicao = Q_Distribuicao->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
        // An open edit is saved only if its condition differs from the one last chosen or loaded
        // on the form; any other open edit or insert is cancelled. Both must be settled before the
        // check for empty distributions runs.
        if (st == db::DatasetState::Edit && condicao != sequencial_condicao) {
            DetailSave::save(*Q_Distribuicao, {}, [this] { Q_Distribuicao->cancel(); });
        } else if (DetailSave::editing(Q_Distribuicao)) {
            Q_Distribuicao->cancel();
        }
    }
    // Every way out, the title bar's too, leaves no distribution without
    // items behind: the invoicing run would make empty invoices of them.
    ValidaItensDistribuicao(true);
}

void TF_DistribuicaoMarchant::closeEvent(QCloseEvent* event)
{
    TCloseAction acao = TCloseAction::caFree;
    // If FormClose raises an error or an Abort, guard returns false and the close is refused, so
    // the window stays open with its data instead of vanishing halfway through the clean-up.
    if (!ui::guard([&] { FormClose(this, acao); }) || acao == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    TF_Single_Form::closeEvent(event);
}

} // namespace korva
