#include "Pedidos.h"

#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "support/NFe.h"
#include "ui/DBTableView.h"

#include <QTabWidget>

using namespace korva;
using test::Campos;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// A chain order's distribution over the stores of its customer's head office,
// from the header that "&Altera" on the list opens.
class DistribuicaoRedeTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 950;
        mundo(empresa++, {}, {{"permite_reabrir_pedido", 1}});
        matriz = test::cnpjDe(u"4455667700%1"_s.arg(empresa % 100, 2, 10, QLatin1Char('0')));
        // The head office, never a store; the ordering customer is one.
        loja(u"Matriz"_s, u"Matriz Rede"_s, false);
        exec(u"UPDATE korva_fin.cliente SET cgc_matriz = '%1' WHERE codigo_cliente = %2"_s.arg(matriz).arg(cliente, 0, 'f', 0));
    }

    // A store of the chain (a customer with the head office's tax number).
    double loja(const QString& fantasia, const QString& razao, bool filial = true)
    {
        const double c = id();
        insereLinha(session(), u"korva_fin.cliente"_s,
                    {{"codigo_cliente", c}, {"razao_social", razao}, {"nome_fantazia", fantasia},
                     {"cgc", filial ? test::cnpjDe(u"%1"_s.arg(qint64(c) % 1000000000000LL, 12, 10, QLatin1Char('0'))) : matriz},
                     {"cgc_matriz", filial ? QVariant(matriz) : QVariant()}, {"uf", "SP"}});
        return c;
    }

    void bloqueia(double c, const char* tipo)
    {
        insereLinha(session(), u"korva_fin.historico_bloqueio_cliente"_s,
                    {{"id_historico_bloqueio", id()}, {"codigo_cliente", c}, {"tipo", tipo},
                     {"data", QDateTime(QDate(2026, 3, 1), QTime(8, 0))}});
    }

    void noCabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work)
    {
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([work](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            work(h);
            if (h.isVisible())
                h.B_Sair->click();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    // "Destinos" with the stores' boxes clicked as given (code -> wanted
    // tick), then "&Confirmar"; the refusals expected said on the way.
    void destinos(TF_DigitacaoPedidoDetalhe& h, test::ScriptedDialogs& dialogs, const std::vector<double>& clicar,
                  const std::function<void(TF_DigitacaoPedidoDetalhesRedeLojas&)>& antes = {}, bool confirma = true)
    {
        dialogs.expectModal([&](QWidget* w) -> int {
            auto& d = *static_cast<TF_DigitacaoPedidoDetalhesRedeLojas*>(w);
            EXPECT_EQ(d.windowTitle(), u"Redes Lojas"_s);
            if (antes)
                antes(d);
            for (double c : clicar) {
                if (!d.Q_RedesLojas.locate(u"CODIGO_CLIENTE"_s, c)) {
                    ADD_FAILURE() << "store not listed: " << c;
                    continue;
                }
                const int row = d.Q_RedesLojas.recNo() - 1;
                QAbstractItemModel* m = d.cxGridRedesLojasDBTV->model();
                const QModelIndex i = m->index(row, 0);
                const bool marcado = m->data(i, Qt::CheckStateRole).toInt() == Qt::Checked;
                m->setData(i, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            if (confirma)
                d.B_Adicionar->click();
            else
                d.B_Sair->click();
            return int(ui::Ok);
        });
        h.PageControl1->setCurrentWidget(h.tabDistribuicaoRede);
        h.btnDestinos->click();
    }

    // The order's distribution rows: per item, "store:quantity" of each
    // column with a store, or "-:quantity" for a quantity without store.
    QStringList linhas(double p)
    {
        QStringList r;
        db::Query q;
        q.setSql(u"SELECT d.* FROM korva_ven.pedido_distribuicao_rede d JOIN korva_ven.item_pedido i "
                 "ON i.sequencial_item_pedido = d.sequencial_item_pedido WHERE i.sequencial_pedido = :P "
                 "ORDER BY i.sequencial_item_pedido"_s);
        q.paramByName(u"P"_s).setValue(p);
        q.open();
        for (int row = 0; row < q.recordCount(); ++row) {
            QStringList cols;
            for (int n = 1; n <= 50; ++n) {
                const QVariant c = q.fieldByName(u"CODIGO_CLIENTE_%1"_s.arg(n)).valueAt(row);
                const QVariant v = q.fieldByName(u"QUANTIDADE_%1"_s.arg(n)).valueAt(row);
                if (c.isNull() && v.isNull())
                    continue;
                cols << u"%1@%2:%3"_s.arg(c.isNull() ? u"-"_s : QString::number(c.toDouble() - cliente, 'f', 0))
                            .arg(n)
                            .arg(v.isNull() ? QString() : QString::number(v.toDouble()));
            }
            r << cols.join(u' ');
        }
        return r;
    }

    // A quantity typed into the grid's cell of a row and store column.
    QStringList digita(TF_DigitacaoPedidoDetalhe& h, int row, int coluna, const QString& texto)
    {
        QStringList r;
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&r](std::exception_ptr e) { r.append(ui::exceptionText(e)); });
        QAbstractItemModel* m = h.cxGridDistribuicaoRede->model();
        const int c = h.cxGridDistribuicaoRede->datasetModel()->columnOf(u"QUANTIDADE_%1"_s.arg(coluna));
        m->setData(m->index(row, c), texto, Qt::EditRole);
        ui::setExceptionHandler(antes);
        return r;
    }

    QString titulo(TF_DigitacaoPedidoDetalhe& h, int coluna)
    {
        const int c = h.cxGridDistribuicaoRede->datasetModel()->columnOf(u"QUANTIDADE_%1"_s.arg(coluna));
        return h.cxGridDistribuicaoRede->isColumnHidden(c)
                   ? QString()
                   : h.cxGridDistribuicaoRede->model()->headerData(c, Qt::Horizontal).toString();
    }

    QString matriz;
};

const QString kUltrapassa = u"Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade "
                            "do pedido. Por favor verifique."_s;

// Ticking the box shows the tab; three stores chosen at once get three
// columns; quantities up to the item's pass, one more is refused in the cell
// and at the post; an empty cell counts 0; removing a store hides its column
// and keeps its quantities until a new store takes it; unticking all deletes
// the rows.
TEST_F(DistribuicaoRedeTest, StoresGetColumnsAndQuantitiesStayWithinTheItem)
{
    const double a = loja(u"Loja Centro Norte"_s, u"A Loja Centro"_s);
    const double b = loja(u"Loja B"_s, u"B Loja"_s);
    const double c = loja(u"Loja C"_s, u"C Loja"_s);
    const double p = pedido({{"fechado", 0}});
    item(p, {{"quantidade", 10}});
    item(p, {{"quantidade", 4}});
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.ckbDistribuicaoRede->isEnabled());
        EXPECT_FALSE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.tabDistribuicaoRede)));
        h.ckbDistribuicaoRede->click();
        EXPECT_TRUE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.tabDistribuicaoRede)));
        destinos(h, dialogs, {a, b, c}, [&](TF_DigitacaoPedidoDetalhesRedeLojas& d) {
            // The ordering store and its sisters; the head office never.
            EXPECT_EQ(d.Q_RedesLojas.recordCount(), 4);
            EXPECT_FALSE(d.Q_RedesLojas.locate(u"RAZAO_SOCIAL"_s, u"Matriz Rede"_s));
            EXPECT_EQ(d.qtdeAdicionada, 0);
        });
        EXPECT_EQ(linhas(p), (QStringList{u"%1@1: %2@2: %3@3:"_s.arg(a - cliente).arg(b - cliente).arg(c - cliente),
                                          u"%1@1: %2@2: %3@3:"_s.arg(a - cliente).arg(b - cliente).arg(c - cliente)}));
        EXPECT_EQ(titulo(h, 1), QString::number(a, 'f', 0) + u"\nLoja Centro"_s);
        EXPECT_EQ(titulo(h, 4), QString());
        EXPECT_EQ(digita(h, 0, 1, u"6"_s), QStringList());
        EXPECT_EQ(digita(h, 0, 2, u"4"_s), QStringList());
        EXPECT_EQ(digita(h, 0, 3, u"1"_s), QStringList{kUltrapassa});
        EXPECT_EQ(digita(h, 0, 2, QString()), QStringList());
        EXPECT_EQ(digita(h, 0, 3, u"4"_s), QStringList());
        EXPECT_EQ(linhas(p)[0], u"%1@1:6 %2@2: %3@3:4"_s.arg(a - cliente).arg(b - cliente).arg(c - cliente));
        EXPECT_EQ(h.Q_ItemDistribuicaoRede.fieldByName(u"TOTAL_DISTRIBUIDO"_s).asFloat(), 10);
        EXPECT_TRUE(salvaTela(h, u"distribuicao_rede.png"_s));
        // At the post: the item's quantity lower than what the row holds.
        h.Q_ItemDistribuicaoRede.edit();
        h.Q_ItemDistribuicaoRede.fieldByName(u"QUANTIDADE"_s).setAsFloat(9);
        dialogs.expectMessage(kUltrapassa, ui::Ok, ui::MsgType::Error);
        EXPECT_THROW(h.Q_ItemDistribuicaoRede.post(), ui::SilentAbort);
        h.Q_ItemDistribuicaoRede.cancel();
        // Store B removed: its column hidden, the others' quantities kept.
        destinos(h, dialogs, {b});
        EXPECT_EQ(titulo(h, 2), QString());
        EXPECT_EQ(linhas(p)[0], u"%1@1:6 %2@3:4"_s.arg(a - cliente).arg(c - cliente));
        // Store C removed and B back: B takes the lowest free column, cleared;
        // C's quantities stay in its column.
        destinos(h, dialogs, {c, b});
        EXPECT_EQ(linhas(p)[0], u"%1@1:6 %2@2: -@3:4"_s.arg(a - cliente).arg(b - cliente));
        destinos(h, dialogs, {a, b});
    });
    dialogs.verify();
    // The rows deleted; the rebuild after the dialog gives each item an empty one again.
    EXPECT_EQ(linhas(p), (QStringList{QString(), QString()}));
    EXPECT_EQ(scalar(u"SELECT distribuicao_rede FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(p, 0, 'f', 0)),
              u"1"_s);
}

// A blocked store already in a column stays, red; a new tick of a blocked
// store and the 51st store are refused and unticked; leaving the dialog
// changes nothing.
TEST_F(DistribuicaoRedeTest, BlockedStoresAndTheFiftyFirstAreRefused)
{
    std::vector<double> lojas;
    for (int i = 0; i < 51; ++i)
        lojas.push_back(loja(u"Loja %1"_s.arg(i, 2, 10, QLatin1Char('0')), u"Loja %1"_s.arg(i, 2, 10, QLatin1Char('0'))));
    const double bloqueada = loja(u"Bloqueada"_s, u"Bloqueada"_s);
    const double antiga = loja(u"Antiga"_s, u"Antiga"_s);
    bloqueia(antiga, "D");
    const double p = pedido({{"fechado", 0}, {"distribuicao_rede", 1}});
    const double i = item(p);
    insereLinha(session(), u"korva_ven.pedido_distribuicao_rede"_s,
                {{"id_pedido_distribuicao_rede", id()}, {"sequencial_item_pedido", i}, {"codigo_cliente_1", antiga}});
    bloqueia(antiga, "B");
    bloqueia(bloqueada, "B");
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        std::vector<double> clicar{bloqueada};
        clicar.insert(clicar.end(), lojas.begin(), lojas.begin() + 50);
        destinos(h, dialogs, clicar, [&](TF_DigitacaoPedidoDetalhesRedeLojas& d) {
            dialogs.expectMessage(u"ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."_s, ui::Ok, ui::MsgType::Error);
            dialogs.expectMessage(u"ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."_s,
                                  ui::Ok, ui::MsgType::Error);
            EXPECT_EQ(d.qtdeAdicionada, 1);
            // The blocked store with a column comes first, red.
            EXPECT_EQ(d.Q_RedesLojas.fieldByName(u"CODIGO_CLIENTE"_s).asFloat(), antiga);
            EXPECT_EQ(d.cxGridRedesLojasDBTV->model()->data(d.cxGridRedesLojasDBTV->model()->index(0, 1), Qt::ForegroundRole)
                          .value<QColor>(),
                      QColor(Qt::red));
            EXPECT_EQ(d.Q_RedesLojas.fieldByName(u"DESCRICAO_SIT_CLIENTE"_s).asString(), u"Bloqueado"_s);
        }, false);
        EXPECT_EQ(linhas(p), QStringList{u"%1@1:"_s.arg(antiga - cliente)});
        // 49 more fill the 50; the 51st is refused, one untick lets another in.
        std::vector<double> ate50(lojas.begin(), lojas.begin() + 50);
        ate50.push_back(lojas[0]);
        ate50.push_back(lojas[50]);
        destinos(h, dialogs, ate50, [&](TF_DigitacaoPedidoDetalhesRedeLojas&) {
            dialogs.expectMessage(u"ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."_s,
                                  ui::Ok, ui::MsgType::Error);
        });
        EXPECT_EQ(linhas(p)[0].count(u'@'), 50);
        const QString linha = u" "_s + linhas(p)[0];
        EXPECT_FALSE(linha.contains(u" %1@"_s.arg(lojas[0] - cliente)));
        EXPECT_TRUE(linha.contains(u" %1@"_s.arg(lojas[50] - cliente)));
        EXPECT_TRUE(linha.contains(u" %1@1:"_s.arg(antiga - cliente)));
    });
    dialogs.verify();
}

// The rebuild adds a row for an item without one and aligns the columns,
// but not on a cancelled order; a confirmation that fails leaves the rows.
TEST_F(DistribuicaoRedeTest, TheRebuildCompletesRowsAndAFailingConfirmationChangesNothing)
{
    const double a = loja(u"Loja A"_s, u"A"_s);
    const double b = loja(u"Loja B"_s, u"B"_s);
    struct Caso {
        const char* caso;
        const char* situacao;
        QString segunda;
    };
    const Caso casos[] = {
        {"open", "A", u"%1@1:"_s.arg(a - cliente)},
        {"cancelled", "C", QString()},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const double p = pedido({{"fechado", 0}, {"distribuicao_rede", 1}, {"situacao", k.situacao}});
        const double i = item(p);
        item(p);
        insereLinha(session(), u"korva_ven.pedido_distribuicao_rede"_s,
                    {{"id_pedido_distribuicao_rede", id()}, {"sequencial_item_pedido", i}, {"codigo_cliente_1", a},
                     {"quantidade_1", 3}});
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            h.PageControl1->setCurrentWidget(h.tabDistribuicaoRede);
            EXPECT_EQ(linhas(p), (QStringList{u"%1@1:3"_s.arg(a - cliente), k.segunda}));
            EXPECT_EQ(h.Q_ItemDistribuicaoRede.recordCount(), 2);
        });
        dialogs.verify();
    }
    // The second store's column update fails in the database: the first
    // store's is not kept either.
    const double c = loja(u"Loja C"_s, u"C"_s);
    const double p = pedido({{"fechado", 0}, {"distribuicao_rede", 1}});
    for (double q : {3.0, 0.0})
        insereLinha(session(), u"korva_ven.pedido_distribuicao_rede"_s,
                    {{"id_pedido_distribuicao_rede", id()}, {"sequencial_item_pedido", item(p)}, {"codigo_cliente_1", a},
                     {"quantidade_1", q == 0 ? QVariant() : QVariant(q)}});
    test::DbTest::ownerExec(u"CREATE FUNCTION korva_ven.teste_recusa_loja() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.codigo_cliente_3 IS NOT NULL THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$"_s);
    test::DbTest::ownerExec(u"CREATE TRIGGER recusa BEFORE UPDATE ON korva_ven.pedido_distribuicao_rede FOR EACH ROW "
                            "EXECUTE FUNCTION korva_ven.teste_recusa_loja()"_s);
    test::ScriptedDialogs dialogs;
    QStringList vistos;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&vistos](std::exception_ptr e) { vistos.append(ui::exceptionText(e)); });
        destinos(h, dialogs, {b, c});
        ui::setExceptionHandler(antes);
    });
    dialogs.verify();
    test::DbTest::ownerExec(u"DROP TRIGGER recusa ON korva_ven.pedido_distribuicao_rede; "
                            "DROP FUNCTION korva_ven.teste_recusa_loja()"_s);
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_EQ(linhas(p), (QStringList{u"%1@1:3"_s.arg(a - cliente), u"%1@1:"_s.arg(a - cliente)}));
}

// Closing an approved order spread over three stores makes one order per
// store with its quantities and cancels it; reopening removes them.
TEST_F(DistribuicaoRedeTest, ClosingAnApprovedOrderMakesOneOrderPerStore)
{
    const double lojas[] = {loja(u"L1"_s, u"L1"_s), loja(u"L2"_s, u"L2"_s), loja(u"L3"_s, u"L3"_s)};
    const double p = pedido({{"fechado", 0}, {"distribuicao_rede", 1}, {"situacao", "A"},
                             {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
    const double i1 = item(p, {{"quantidade", 10}, {"valor_total", 20}});
    const double i2 = item(p, {{"quantidade", 6}, {"valor_total", 12}});
    insereLinha(session(), u"korva_ven.pedido_distribuicao_rede"_s,
                {{"id_pedido_distribuicao_rede", id()}, {"sequencial_item_pedido", i1}, {"codigo_cliente_1", lojas[0]},
                 {"codigo_cliente_2", lojas[1]}, {"codigo_cliente_3", lojas[2]}, {"quantidade_1", 5}, {"quantidade_2", 3},
                 {"quantidade_3", 2}});
    insereLinha(session(), u"korva_ven.pedido_distribuicao_rede"_s,
                {{"id_pedido_distribuicao_rede", id()}, {"sequencial_item_pedido", i2}, {"codigo_cliente_1", lojas[0]},
                 {"codigo_cliente_2", lojas[1]}, {"codigo_cliente_3", lojas[2]}, {"quantidade_1", 6}});
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectMessage(u"Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."_s);
        h.CheckBox1->click();
        h.B_FecharPedido->click();
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(p, 0, 'f', 0)), u"C"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(trim_scale(pe.codigo_cliente - %2) || ':' || pe.situacao || ':' || "
                     "trim_scale(pe.valor_total) || ':' || (SELECT string_agg(trim_scale(i.quantidade)::text, ',' ORDER BY "
                     "i.sequencial_item_pedido) FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = pe.sequencial_pedido), "
                     "' ' ORDER BY pe.codigo_cliente) FROM korva_ven.pedido pe WHERE pe.sequencial_pedido_origem = %1"_s
                         .arg(p, 0, 'f', 0)
                         .arg(cliente, 0, 'f', 0)),
              u"%1:A:22:5,6 %2:A:6:3 %3:A:4:2"_s.arg(lojas[0] - cliente).arg(lojas[1] - cliente).arg(lojas[2] - cliente));
    test::ScriptedDialogs reabre;
    noCabecalho(p, reabre, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.B_FecharPedido->isEnabled());
        h.B_FecharPedido->click();
    });
    reabre.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido_origem = %1"_s.arg(p, 0, 'f', 0)),
              u"0"_s);
}

} // namespace
