/*
 * Lets the user tick the stores of a chain that share an order's items, and stores them as
 * numbered pairs of client and quantity columns in PEDIDO_DISTRIBUICAO_REDE. Showing the form
 * loads the stores of the order open in F_DigitacaoPedidoDetalhe and takes over the stored count.
 * Each tick is posted to cached updates, where the afterPost handler checks it and keeps
 * qtdeAdicionada current. Confirming writes only the differences between SELECIONADO and
 * OLD_SELECAO in one transaction. The count must stay exact, because 0 deletes the whole
 * distribution.
 */
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "sales/orders/DistribuicaoRedeSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QColor>
#include <QSet>
#include <QToolBar>

namespace korva {

TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

namespace {

namespace sql = distribuicao_rede_sql;

const char kBloqueado[] = "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.";
// The text spells out 50 while the check uses sql::kColunas, so the two have to change together.
const char kLimite[] = "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.";

// The order is read from the open order form; with no form or table the result is null.
QVariant pedidoDoCabecalho()
{
    return F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->MainTable
               ? F_DigitacaoPedidoDetalhe->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()
               : QVariant();
}

} // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"));
    setWindowTitle(S("Redes Lojas"));
    // Both inserts go before the first action, giving separator, confirm button, then the former
    // first action. With an empty toolbar this is null and Qt appends instead.
    QAction* primeiro = Band.ToolBar1->actions().value(0);
    B_Adicionar = new ui::SpeedButton(S("&Confirmar"), Band.ToolBar1);
    B_Adicionar->setObjectName(QStringLiteral("B_Adicionar"));
    B_Adicionar->setToolTip(S("Adicionar Lojas Selecionadas"));
    Band.ToolBar1->insertSeparator(primeiro);
    Band.ToolBar1->insertWidget(primeiro, B_Adicionar);
    ui::on(B_Adicionar, &QAbstractButton::clicked, this, [this] { B_AdicionarClick(); });

    Q_RedesLojas.setParent(this);
    Q_RedesLojas.setObjectName(QStringLiteral("Q_RedesLojas"));
    Q_RedesLojas.setSql(sql::RedesLojas());
    // Ticks stay in the cache; GravaLojasSelecionadas reads them from there and writes with
    // statements of its own.
    Q_RedesLojas.setCachedUpdates(true);
    // Runs after the post, when SELECIONADO already has its new value; a refused tick must
    // therefore be undone by another post.
    Q_RedesLojas.afterPost = [this](db::Dataset&) { cxGridRedesLojasDBTVSELECIONADOPropertiesChange(); };
    DS_RedesLojas.setDataset(&Q_RedesLojas);
    Q_LocalizaColuna.setParent(this);
    Q_LocalizaColuna.setObjectName(QStringLiteral("Q_LocalizaColuna"));
    // This variant looks up the column of one client, while the one with false lists every column
    // the order uses.
    Q_LocalizaColuna.setSql(sql::LocalizaColuna(true));

    cxGridRedesLojasDBTV = new ui::DBTableView(this);
    cxGridRedesLojasDBTV->setObjectName(QStringLiteral("cxGridRedesLojasDBTV"));
    cxGridRedesLojasDBTV->setDataSource(&DS_RedesLojas);
    const auto coluna = [](const char* f, const char* t, int largura, bool visivel = true) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(f);
        c.title = QString::fromUtf8(t);
        c.readOnly = true;
        c.width = largura;
        c.visible = visivel;
        return c;
    };
    QList<ui::DatasetModel::Column> cols{
        coluna("SELECIONADO", "Sel.", 40),
        coluna("CODIGO_CLIENTE", "Código", 70),
        coluna("CGC", "CNPJ", 130),
        coluna("NOME_FANTAZIA", "Fantasia", 200),
        coluna("RAZAO_SOCIAL", "Razão Social", 260),
        coluna("DESCRICAO_SIT_CLIENTE", "Situação", 100),
        coluna("OLD_SELECAO", "OLD_SELECAO", 0, false),
        coluna("COLUNA", "COLUNA", 0, false),
        coluna("SITUACAO_CLIENTE", "SITUACAO_CLIENTE", 0, false),
    };
    // Columns are read-only by default; the tick is the one thing the user may change.
    cols[0].readOnly = false;
    cols[0].checkBox = true;
    cxGridRedesLojasDBTV->setColumns(cols);
    // A blocked store in red.
    cxGridRedesLojasDBTV->datasetModel()->cellStyle = [this](int row, int, int role) -> QVariant {
        // Painting asks for arbitrary rows, so the value comes from valueAt(row) and the current
        // record does not move.
        if (role != Qt::ForegroundRole || !Q_RedesLojas.active())
            return {};
        const bool bloqueado =
            Q_RedesLojas.fieldByName(QStringLiteral("SITUACAO_CLIENTE")).valueAt(row).toString() == QLatin1String("B");
        return QColor(bloqueado ? Qt::red : Qt::black);
    };
    mainLayout()->addWidget(cxGridRedesLojasDBTV, 1);
    resize(860, 480);
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas()
{
    // Only the instance the global points to clears it, so destroying another one leaves the
    // pointer intact.
    if (F_DigitacaoPedidoDetalhesRedeLojas == this)
        F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
}

// Reloads on each showing, which drops ticks left unconfirmed and follows a change of order.
void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_RedesLojas.close();
    Q_RedesLojas.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoDoCabecalho());
    Q_RedesLojas.open();
    qtdeAdicionada = Q_RedesLojas.isEmpty() ? 0 : int(Q_RedesLojas.fieldByName(QStringLiteral("QTDE_ADICIONADA")).asInteger());
}

// Keeps the count in step with the ticks and refuses a blocked store or one beyond the limit.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange()
{
    if (m_desmarcando)
        return;
    if (Q_RedesLojas.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 0) {
        --qtdeAdicionada;
        return;
    }
    // Undoes the tick with a second post, which calls this same method again. The flag makes that
    // call return at once: with 10 stores counted, a blocked one would otherwise lower the count
    // to 9 without ever having been added.
    const auto recusa = [this](const char* texto) {
        ui::Dialogs::instance().error(S(texto));
        m_desmarcando = true;
        try {
            Q_RedesLojas.edit();
            Q_RedesLojas.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(0);
            Q_RedesLojas.post();
        } catch (...) {
            // Reset on failure too, or later ticks would go uncounted and unchecked.
            m_desmarcando = false;
            throw;
        }
        m_desmarcando = false;
        ui::Abort();
    };
    if (Q_RedesLojas.fieldByName(QStringLiteral("SITUACAO_CLIENTE")).asString() == QLatin1String("B"))
        recusa(kBloqueado);
    // The store just ticked is not counted yet, hence the + 1: with kColunas stores in place the
    // next one is refused.
    if (qtdeAdicionada + 1 > sql::kColunas)
        recusa(kLimite);
    ++qtdeAdicionada;
}

// A failed save throws past the second call, so the form stays open with its ticks.
void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick()
{
    GravaLojasSelecionadas();
    B_SairClick(B_Sair);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas()
{
    const QVariant pedido = pedidoDoCabecalho();
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    const QString itensDoPedido = QStringLiteral("WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM "
                                                 "KORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
    // One transaction: a failure leaves the distribution as it was.
    db::Session& s = *db::Session::defaultSession();
    s.startTransaction();
    try {
        // No store left: the rows themselves go, and the quantities with them.
        if (qtdeAdicionada == 0) {
            s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE ") + itensDoPedido, p);
        } else {
            // The statements below are plain updates and change nothing for an item without a row,
            // so the rows have to exist first.
            s.exec(sql::InsereLinhasFaltantes(), p);
            // The columns in use; a new store takes the lowest free one.
            QSet<int> usadas;
            {
                db::Query q;
                q.setSql(sql::LocalizaColuna(false));
                q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
                q.open();
                for (int r = 0; r < q.recordCount(); ++r)
                    usadas.insert(int(q.fieldByName(QStringLiteral("COLUNA")).valueAt(r).toInt()));
            }
            const db::Field& selecionado = Q_RedesLojas.fieldByName(QStringLiteral("SELECIONADO"));
            const db::Field& antes = Q_RedesLojas.fieldByName(QStringLiteral("OLD_SELECAO"));
            const db::Field& cliente = Q_RedesLojas.fieldByName(QStringLiteral("CODIGO_CLIENTE"));
            for (int r = 0; r < Q_RedesLojas.recordCount(); ++r) {
                const int agora = selecionado.valueAt(r).toInt();
                const int antigo = antes.valueAt(r).toInt();
                // Unchanged stores keep their column, and with it the quantities already typed.
                if (agora == antigo)
                    continue;
                // A copy, because p also serves statements that have no CODIGO_CLIENTE.
                db::Params pc = p;
                pc.add(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente.valueAt(r));
                if (agora == 1) {
                    // With columns 1, 2 and 4 in use the new store gets 3 and the next one 5. The
                    // quantity is set to null so that it does not inherit the former store's
                    // figures.
                    int n = 1;
                    while (usadas.contains(n))
                        ++n;
                    usadas.insert(n);
                    s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET %1 = :CODIGO_CLIENTE, "
                                          "%2 = NULL ")
                                   .arg(sql::colunaCliente(n), sql::colunaQuantidade(n))
                               + itensDoPedido,
                           pc);
                } else {
                    Q_LocalizaColuna.close();
                    Q_LocalizaColuna.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
                    Q_LocalizaColuna.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente.valueAt(r));
                    Q_LocalizaColuna.open();
                    // A store without a column, or with one outside 1 to kColunas, has nothing to
                    // release.
                    if (Q_LocalizaColuna.isEmpty())
                        continue;
                    const int n = int(Q_LocalizaColuna.fieldByName(QStringLiteral("COLUNA")).asInteger());
                    if (n < 1 || n > sql::kColunas)
                        continue;
                    // Free from here on, so a store ticked further down the list can take this
                    // column.
                    usadas.remove(n);
                    // The column's quantities stay until another store takes it.
                    s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET %1 = NULL ")
                                   .arg(sql::colunaCliente(n))
                               + itensDoPedido,
                           p);
                }
            }
        }
        s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // Rethrown so that B_AdicionarClick does not close the form as if the save had worked.
        throw;
    }
}

} // namespace korva
