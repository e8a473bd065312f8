#include "Pedidos.h"

#include "db/Params.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "support/CheckoutGravador.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"

#include <QAbstractItemModel>
#include <QGroupBox>

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// An order's situation, its closing and reopening, from the header that
// "&Altera" on the list opens.
class FechamentoPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 920;
        mundo(empresa++, {}, {{"permite_reabrir_pedido", 1}});
    }

    // The list found again and "&Altera" on the order; work runs on the
    // header shown, which it may close.
    void noCabecalho(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work,
                     const QString& aviso = {})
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
        // Said while the header shows.
        if (!aviso.isEmpty())
            dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Information);
        tela->B_Altera->click();
    }

    QString coluna(double p, const char* c)
    {
        return scalar(u"SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(QLatin1String(c)).arg(p, 0, 'f', 0));
    }

    // The database errors the application's handler shows.
    QStringList erros(const std::function<void()>& work)
    {
        QStringList r;
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&r](std::exception_ptr e) { r.append(ui::exceptionText(e)); });
        work();
        ui::setExceptionHandler(antes);
        return r;
    }

    double romaneio(const QString& placa, const QString& lacre)
    {
        const double r = id();
        insereLinha(session(), u"korva_ven.romaneio"_s,
                    {{"sequencial_romaneio", r}, {"placa_veiculo", placa.isEmpty() ? QVariant() : QVariant(placa)},
                     {"numero_lacre", lacre.isEmpty() ? QVariant() : QVariant(lacre)}});
        return r;
    }
};

// The situation the header recomputes beside the list's own rule, with the
// order's condition.
TEST_F(FechamentoPedidoTest, TheHeaderAndTheListDeriveTheSituationByTheirOwnRules)
{
    const double mixNulo = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", mixNulo}, {"descricao", "Variação 2"}, {"numero_tabela", mixNulo},
                 {"variacao_unidade_vendida", 2}, {"tipo_preco", "UN"}});
    struct Caso {
        const char* caso;
        Campos pedido;
        Campos item; // empty: no line
        QVariant cabecalho, lista;
        const char* condicao;
    };
    const Caso casos[] = {
        {"closed, typed, mix 0, registry not consulted", {{"situacao", "E"}, {"situacao_sintegra", "N"}}, {},
         u"Pendente"_s, u"Pendente"_s, "ABERTO"},
        {"closed, typed, table of no mix type", {{"situacao", "E"}, {"sequencial_tabela_preco", mixNulo}}, {},
         QVariant(), QVariant(), "ABERTO"},
        {"approved, all shipped with quantities", {},
         {{"expedido", 1}, {"quantidade_peso", 10}, {"quantidade_expedido", 10}}, u"Em Expedição"_s, u"Expedido"_s,
         "ABERTO"},
        {"approved, all shipped, no quantities", {}, {{"expedido", 1}}, u"Expedido"_s, u"Expedido"_s, "ABERTO"},
        {"invoiced, not closed", {{"situacao", "F"}, {"fechado", 0}}, {}, u"Incompleto"_s, u"Faturado"_s, "ABERTO"},
        {"discount 100, invoiced, no invoice", {{"situacao", "F"}, {"desconto_especial", 100}}, {}, u"Faturado"_s,
         u"Faturado"_s, "FATURADO"},
        {"discount 100, approved", {{"desconto_especial", 100}}, {{"expedido", 0}}, u"Aprovado"_s, u"Aprovado"_s,
         "ABERTO"},
    };
    std::vector<double> pedidos;
    for (const Caso& c : casos) {
        const double p = pedido(c.pedido);
        item(p, c.item);
        pedidos.push_back(p);
    }
    abre();
    localiza();
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.caso);
        db::Query q;
        q.setSql(pedido_sql::BuscaSituacao());
        q.paramByName(u"SEQUENCIAL_PEDIDO"_s).setValue(pedidos[i]);
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.fieldByName(u"SITUACAO_PED"_s).value().toString(), c.cabecalho.toString());
        EXPECT_EQ(q.fieldByName(u"SITUACAO_PED"_s).isNull(), c.cabecalho.isNull());
        EXPECT_EQ(valor(pedidos[i], "SITUACAO_PED").toString(), c.lista.toString());
        EXPECT_EQ(q.fieldByName(u"CONDICAO_PEDIDO"_s).asString(), QLatin1String(c.condicao));
    }
    // No row for a key of 0 or less.
    db::Query q;
    q.setSql(pedido_sql::BuscaSituacao());
    q.paramByName(u"SEQUENCIAL_PEDIDO"_s).setValue(0);
    q.open();
    EXPECT_TRUE(q.isEmpty());
}

// The header's state by the order's situation, and whether its lines may
// change: each row fails one condition of the change rule.
TEST_F(FechamentoPedidoTest, TheScreenStateAndTheChangeRuleFollowTheSituation)
{
    const double origem = pedido();
    const double nota = id();
    struct Caso {
        const char* caso;
        Campos pedido;
        bool nota; // an invoice of the order, its NF-e in "D"
        bool refaturado; // linked to an occurrence report
        const char* botao;
        bool fecharHabilitado, memoHabilitado;
        int dataEntrega; // enabled 1, disabled 0, -1 as the set-up left it
        bool alterar;
    };
    const Caso casos[] = {
        {"open", {{"fechado", 0}}, false, false, "&Fechar", true, true, 1, true},
        {"closed", {}, false, false, "&Reabrir", true, false, 0, false},
        // Only the delivery date is opened on a derived order.
        {"derived from a chain distribution", {{"fechado", 0}, {"sequencial_pedido_origem", origem}}, false, false,
         "&Fechar", false, true, 1, false},
        {"re-invoicing order", {{"fechado", 0}}, false, true, "&Fechar", true, true, -1, false},
        {"invoiced, its NF-e in typing", {{"fechado", 0}, {"situacao", "F"}}, true, false, "&Fechar", false, true, -1,
         false},
        {"cancelled, not distributed", {{"situacao", "C"}}, false, false, "&Reabrir", false, false, 0, false},
        {"sealed load list", {{"fechado", 0}, {"sequencial_romaneio", romaneio(u"ABC1D23"_s, u"L-5"_s)}}, false, false,
         "&Fechar", true, true, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = pedido(Campos{{"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}} + c.pedido);
        item(p);
        if (c.refaturado)
            insereLinha(session(), u"korva_ven.boletim_pedido_refaturado"_s,
                        {{"sequencial_pedido", p}, {"id_boletim_ocorrencia_dev", id()}});
        if (c.nota) {
            const double n = nota + p;
            insereLinha(session(), u"korva_mat.nota_saida"_s,
                        {{"sequencial_nota_saida", n}, {"codigo_empresa", m_empresa}, {"sequencial_pedido", p},
                         {"numero_nota", 700}, {"serie", "1"}});
            insereLinha(session(), u"korva_nfe.nota_fiscal"_s,
                        {{"id_nota_fiscal", n}, {"sequencial_nota", n}, {"situacao", "D"}});
        }
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(h.B_FecharPedido->text(), QString::fromUtf8(c.botao));
            EXPECT_EQ(h.B_FecharPedido->isEnabled(), c.fecharHabilitado);
            EXPECT_EQ(h.DBMemo5->isEnabled() && !h.DBMemo5->readOnly(), c.memoHabilitado);
            if (c.dataEntrega >= 0) {
                EXPECT_EQ(h.dtDataEntrega->isEnabled(), c.dataEntrega == 1);
            }
            EXPECT_TRUE(h.B_Sair->isEnabled());
            EXPECT_EQ(h.alterarPedido(), c.alterar);
        });
        dialogs.verify();
    }
}

// "&Fechar" on an open order: saved with the delivery date unticked,
// validated and closed in the database, the screen closed; opened again it
// is only shown, "&Reabrir" on and its situation coloured.
TEST_F(FechamentoPedidoTest, ClosingValidatesInTheDatabaseAndLocksTheScreen)
{
    const double p = pedido({{"fechado", 0}, {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
    item(p);
    test::ScriptedDialogs dialogs;
    bool fechou = false;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Fechar"_s);
        ASSERT_TRUE(h.B_FecharPedido->isVisible() && h.B_FecharPedido->isEnabled());
        h.CheckBox1->click();
        ASSERT_FALSE(h.CheckBox1->isChecked());
        h.B_FecharPedido->click();
        fechou = !h.isVisible();
    });
    dialogs.verify();
    EXPECT_TRUE(fechou);
    EXPECT_EQ(coluna(p, "fechado"), u"1"_s);
    EXPECT_EQ(coluna(p, "revalidar_pedido"), u"0"_s);
    EXPECT_EQ(coluna(p, "data_entrega"), QString());
    test::ScriptedDialogs again;
    noCabecalho(p, again, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Reabrir"_s);
        EXPECT_TRUE(h.B_FecharPedido->isEnabled());
        EXPECT_FALSE(h.DBMemo5->isEnabled());
        EXPECT_FALSE(h.B_Grava->isEnabled());
        EXPECT_TRUE(h.B_Sair->isEnabled());
        EXPECT_TRUE(h.cxGridItens->isEnabled());
        EXPECT_EQ(h.MainTable->fieldByName(u"SITUACAO_PED"_s).asString(), u"Aprovado"_s);
        EXPECT_EQ(h.txtSituacaoPedido->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_FALSE(h.alterarPedido());
    });
    again.verify();
}

// A reason of the database's validation reaches the error form: the header
// stays saved and open.
TEST_F(FechamentoPedidoTest, AValidationReasonLeavesTheOrderOpenWithTheHeaderSaved)
{
    // Credit 100, held by customer and category, 90 already pending: the
    // save passes, the 20 of the order do not.
    exec(u"UPDATE korva_fin.cliente SET limite_credito = 100, bloqueio_limite = 1 WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
    exec(u"UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = %1"_s.arg(categoria, 0, 'f', 0));
    item(pedido(), {{"quantidade", 45}});
    const double p = pedido({{"fechado", 0}, {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
    item(p);
    test::ScriptedDialogs dialogs;
    QStringList vistos;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.CheckBox1->click();
        vistos = erros([&] { h.B_FecharPedido->click(); });
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Fechar"_s);
        EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
    });
    dialogs.verify();
    EXPECT_EQ(vistos, QStringList{u"O valor do pedido ultrapassa o limite de crédito do cliente."_s});
    EXPECT_EQ(coluna(p, "fechado"), u"0"_s);
    EXPECT_EQ(coluna(p, "data_entrega"), QString());
}

// "&Grava" asks whether to close an order without load list; No saves it
// open.
TEST_F(FechamentoPedidoTest, AnsweringNoToClosingSavesTheOrderOpen)
{
    const double p = pedido({{"fechado", 0}});
    item(p);
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
        h.B_Grava->click();
    });
    dialogs.verify();
    EXPECT_EQ(coluna(p, "fechado"), u"0"_s);
}

// An open order on a load list closes without a question when saved.
TEST_F(FechamentoPedidoTest, AnOpenOrderOnALoadListClosesWhenSaved)
{
    const double p = pedido({{"fechado", 0}, {"sequencial_romaneio", romaneio({}, {})}});
    item(p);
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) { h.B_Grava->click(); });
    dialogs.verify();
    EXPECT_EQ(coluna(p, "fechado"), u"1"_s);
}

// Reopening: each check refuses in its order and writes nothing; a plate
// without seal is allowed, and the order is open and editable again.
TEST_F(FechamentoPedidoTest, ReopeningIsRefusedByEachCheckInOrder)
{
    const double cartao = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                {{"id_especie_cobranca", cartao}, {"descricao", "Cartão"}, {"tipo", "CT"}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    const double semDireito = pedido();
    const double comCartao = pedido({{"id_especie_cobranca", cartao}, {"cartao_situacao", "P"}});
    const double transferido = pedido();
    insereLinha(session(), u"korva_pcp.ordem_transferencia"_s,
                {{"id_ordem_transferencia", id()}, {"transf_sequencial_pedido", transferido}});
    const double lacrado = pedido({{"sequencial_romaneio", romaneio(u"ABC1D23"_s, u"L-77"_s)}});
    const double soPlaca = pedido({{"sequencial_romaneio", romaneio(u"ABC1D23"_s, {})}});
    for (double p : {semDireito, comCartao, transferido, lacrado, soPlaca})
        item(p);
    const QString usuario = test::testUser().toUpper();
    struct Caso {
        const char* caso;
        double pedido;
        QString aviso;
        ui::MsgType tipo;
    };
    const auto n = [](double p) { return QString::number(p, 'f', 0); };
    const Caso casos[] = {
        {"no right", semDireito, u"Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"_s, ui::MsgType::Warning},
        {"card pre-authorisation sent", comCartao,
         u"Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de "
         "Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"_s,
         ui::MsgType::Error},
        {"of a transfer order", transferido, {}, ui::MsgType::Error},
        {"sealed load list", lacrado,
         u"Operação não permitida! O Pedido "_s + n(lacrado) + u" já teve seu romaneio encerrado ao receber o lacre."_s,
         ui::MsgType::Error},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_rh.funcionario SET permite_reabrir_pedido = %1 WHERE username = '%2'"_s
                 .arg(c.pedido == semDireito ? 0 : 1)
                 .arg(usuario));
        test::ScriptedDialogs dialogs;
        const QString aviso = c.pedido == transferido ? u"Pedido Gerado Automaticamente através do processo de Ordem de "
                                                        "Transferência. Somente é permitido visualizar os dados"_s
                                                      : QString();
        noCabecalho(c.pedido, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            if (c.pedido == transferido) {
                // The whole screen shown only: reopening is not reachable.
                EXPECT_FALSE(h.B_FecharPedido->isEnabled());
                return;
            }
            ASSERT_TRUE(h.B_FecharPedido->isEnabled());
            dialogs.expectMessage(c.aviso, ui::Ok, c.tipo);
            h.B_FecharPedido->click();
            EXPECT_EQ(h.B_FecharPedido->text(), u"&Reabrir"_s);
        }, aviso);
        dialogs.verify();
        EXPECT_EQ(coluna(c.pedido, "fechado"), u"1"_s);
        EXPECT_EQ(coluna(c.pedido, "revalidar_pedido"), u"0"_s);
    }
    test::ScriptedDialogs dialogs;
    noCabecalho(soPlaca, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.B_FecharPedido->click();
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Fechar"_s);
        EXPECT_TRUE(h.DBMemo5->isEnabled());
        EXPECT_TRUE(h.B_Grava->isEnabled());
        EXPECT_FALSE(h.MainTable->modified());
        EXPECT_TRUE(h.alterarPedido());
        // The next save matches the stored situation.
        h.MainTable->fieldByName(u"PEDIDO_CLIENTE"_s).setValue(u"OC-9"_s);
        h.Grava();
    });
    dialogs.verify();
    EXPECT_EQ(coluna(soPlaca, "fechado"), u"0"_s);
    EXPECT_EQ(coluna(soPlaca, "revalidar_pedido"), u"1"_s);
    EXPECT_EQ(coluna(soPlaca, "pedido_cliente"), u"OC-9"_s);
}

// A cancelled distributed order keeps "&Reabrir"; reopening takes it back
// to approved and deletes its generated orders in one commit.
TEST_F(FechamentoPedidoTest, ReopeningACancelledDistributedOrderUndoesItsDistribution)
{
    exec(u"UPDATE korva_fin.cliente SET cgc_matriz = '11222333000181' WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
    const double p = pedido({{"situacao", "C"}, {"distribuicao_rede", 1},
                             {"data_cancelamento", QDateTime(QDate(2026, 3, 11), QTime(9, 0))}});
    item(p);
    for (int i = 0; i < 2; ++i)
        item(pedido({{"sequencial_pedido_origem", p}}));
    const double semDistribuicao = pedido({{"situacao", "C"}});
    item(semDistribuicao);
    test::ScriptedDialogs cancelado;
    noCabecalho(semDistribuicao, cancelado, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Reabrir"_s);
        EXPECT_FALSE(h.B_FecharPedido->isEnabled());
    });
    cancelado.verify();
    test::ScriptedDialogs dialogs;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.B_FecharPedido->isEnabled());
        EXPECT_TRUE(h.PossuiPedidosDistribuidos());
        h.B_FecharPedido->click();
        EXPECT_EQ(h.B_FecharPedido->text(), u"&Fechar"_s);
    });
    dialogs.verify();
    EXPECT_EQ(coluna(p, "concat(situacao, '/', fechado, '/', data_cancelamento)"), u"A/0/"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido_origem = %1"_s.arg(p, 0, 'f', 0)),
              u"0"_s);
}

// Another session holds the load list's row as the invoicing run does and
// seals it or invoices the order: the reopening waits for it, then is
// refused with nothing written.
TEST_F(FechamentoPedidoTest, AReopeningWaitsForTheRunAndSeesTheSealOrTheInvoice)
{
    struct Caso {
        const char* caso;
        const char* corrida; // what the run writes, {R} the load list, {P} the order
        bool lacre;
    };
    const Caso casos[] = {
        {"sealed", "UPDATE korva_ven.romaneio SET numero_lacre = 'L-9' WHERE sequencial_romaneio = {R}", true},
        {"invoiced", "UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = {P}", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double r = romaneio(u"ABC1D23"_s, {});
        const double p = pedido({{"sequencial_romaneio", r}});
        item(p);
        test::ConnPtr outra = database().connect();
        PQclear(PQexec(outra.get(), "BEGIN"));
        PGresult* trava = PQexec(outra.get(), QStringLiteral("SELECT 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = "
                                                             "%1 FOR UPDATE")
                                                  .arg(r, 0, 'f', 0)
                                                  .toUtf8()
                                                  .constData());
        ASSERT_EQ(PQresultStatus(trava), PGRES_TUPLES_OK);
        PQclear(trava);
        const QByteArray escrita = QString::fromLatin1(c.corrida)
                                      .replace(u"{R}"_s, QString::number(r, 'f', 0))
                                      .replace(u"{P}"_s, QString::number(p, 'f', 0))
                                      .toUtf8();
        std::thread corrida([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            PQclear(PQexec(outra.get(), escrita.constData()));
            PQclear(PQexec(outra.get(), "COMMIT"));
        });
        test::ScriptedDialogs dialogs;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            dialogs.expectMessage(c.lacre ? u"Operação não permitida! O Pedido "_s + QString::number(p, 'f', 0)
                                                + u" já teve seu romaneio encerrado ao receber o lacre."_s
                                          : u"Alteração não permitida! O Pedido já foi faturado!"_s,
                                  ui::Ok, ui::MsgType::Error);
            h.B_FecharPedido->click();
            EXPECT_EQ(h.B_FecharPedido->text(), u"&Reabrir"_s);
        });
        corrida.join();
        dialogs.verify();
        EXPECT_EQ(coluna(p, "concat(fechado, '/', revalidar_pedido)"), u"1/0"_s);
    }
}

// The card link on closing: asked of the checkout only for a card species it
// serves, before the closing; a refusal or failure keeps the order open
// with the header saved.
TEST_F(FechamentoPedidoTest, ClosingACardOrderAsksTheCheckoutForItsLink)
{
    const auto especieCartao = [&](int integracao, QVariant api) {
        const double e = id();
        insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                    {{"id_especie_cobranca", e}, {"descricao", "Cartão"}, {"tipo", "CT"},
                     {"tipo_integracao_api", integracao}, {"id_integracao_api", api}});
        insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                    {{"codigo_representante", agente}, {"id_especie_cobranca", e}});
        return e;
    };
    // The checkout's API, its link resource switched on or not.
    const double apiLigada = id(), apiDesligada = id();
    for (double api : {apiLigada, apiDesligada})
        insereLinha(session(), u"korva_mat.integracao_api"_s,
                    {{"id_integracao_api", api}, {"nome", "Cielo Checkout"}, {"url", "https://cielo.example"}});
    insereLinha(session(), u"korva_mat.integracao_recurso"_s,
                {{"id_integracao_recurso", id()}, {"id_integracao_api", apiLigada}, {"nome_recurso", "CriarLinkPagamento"}});
    const double integrado = especieCartao(1, apiLigada), fora = especieCartao(0, QVariant());
    const double desligado = especieCartao(1, apiDesligada);
    struct Caso {
        const char* caso;
        double especie;   // 0: the fixture's bill
        bool gravador;    // the recording checkout installed (else the stand-in)
        QString resposta; // of CriarLinkPagamento
        QStringList chamadas;
        QString erro;
        bool painel;
        const char* fechado;
        const char* link;
    };
    const QString criar = u"CriarLinkPagamento {P}"_s;
    const Caso casos[] = {
        {"a bill", 0, true, {}, {}, {}, false, "1", ""},
        {"a card outside the checkout", fora, true, {}, {}, {}, true, "1", ""},
        {"the checkout makes the link", integrado, true, {}, {criar}, {}, true, "1", "lnk-{P}"},
        {"an unreachable checkout", integrado, true, u"!Sem conexão com o servidor"_s, {criar},
         u"Erro ao comunicar com a Cielo \rSem conexão com o servidor"_s, true, "0", ""},
        {"a refusal of the checkout", desligado, true, u"Retorno da API vazio. Por favor verifique."_s, {criar},
         u"Erro ao comunicar com a Cielo \rRetorno da API vazio. Por favor verifique."_s, true, "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = pedido({{"fechado", 0}, {"situacao", "E"}, {"id_especie_cobranca", c.especie ? c.especie : especie},
                                 {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
        item(p);
        std::unique_ptr<test::CheckoutGravador> checkout;
        if (c.gravador) {
            checkout = std::make_unique<test::CheckoutGravador>();
            if (!c.resposta.isEmpty())
                checkout->respostas[u"CriarLinkPagamento"_s] = c.resposta;
        }
        test::ScriptedDialogs dialogs;
        QStringList vistos;
        noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(h.pnlSituacaoPagamento->isVisible(), c.painel);
            h.CheckBox1->click();
            h.MainTable->fieldByName(u"PEDIDO_CLIENTE"_s).setValue(u"OC-42"_s);
            vistos = erros([&] { h.B_FecharPedido->click(); });
        });
        dialogs.verify();
        const QString chave = QString::number(p, 'f', 0);
        QStringList esperadas;
        for (const QString& s : c.chamadas)
            esperadas << QString(s).replace(u"{P}"_s, chave);
        if (checkout) {
            EXPECT_EQ(checkout->chamadas, esperadas);
        }
        EXPECT_EQ(vistos, c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(coluna(p, "fechado"), QLatin1String(c.fechado));
        EXPECT_EQ(coluna(p, "pedido_cliente"), u"OC-42"_s);
        EXPECT_EQ(coluna(p, "id_link"), QString::fromLatin1(c.link).replace(u"{P}"_s, chave));
    }
}

// A closing refused after the link was made: the next one asks for the link
// again, and its save finds the order as the checkout left it.
TEST_F(FechamentoPedidoTest, ASecondClosingAsksForTheLinkAgain)
{
    const double cartao = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                {{"id_especie_cobranca", cartao}, {"descricao", "Cartão"}, {"tipo", "CT"}, {"tipo_integracao_api", 1}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    exec(u"UPDATE korva_fin.cliente SET limite_credito = 100, bloqueio_limite = 1 WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
    exec(u"UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = %1"_s.arg(categoria, 0, 'f', 0));
    item(pedido(), {{"quantidade", 45}});
    // Approved before: the checkout's "E" must not make the closing's save miss the row.
    const double p = pedido({{"fechado", 0}, {"situacao", "A"}, {"id_especie_cobranca", cartao},
                             {"data_entrega", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
    item(p);
    test::CheckoutGravador checkout;
    test::ScriptedDialogs dialogs;
    QStringList primeira, segunda;
    bool fechou = false;
    noCabecalho(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.CheckBox1->click();
        primeira = erros([&] { h.B_FecharPedido->click(); });
        EXPECT_TRUE(h.isVisible());
        // The card state shown stays as it was read.
        EXPECT_EQ(h.MainTable->fieldByName(u"CARTAO_SITUACAO"_s).asString(), QString());
        exec(u"UPDATE korva_fin.cliente SET limite_credito = 1000 WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
        segunda = erros([&] { h.B_FecharPedido->click(); });
        fechou = !h.isVisible();
    });
    dialogs.verify();
    const QString chave = QString::number(p, 'f', 0);
    EXPECT_EQ(primeira, QStringList{u"O valor do pedido ultrapassa o limite de crédito do cliente."_s});
    EXPECT_EQ(segunda, QStringList());
    EXPECT_TRUE(fechou);
    EXPECT_EQ(checkout.chamadas, (QStringList{u"CriarLinkPagamento "_s + chave, u"CriarLinkPagamento "_s + chave}));
    EXPECT_EQ(coluna(p, "concat(fechado, '/', situacao, '/', cartao_situacao)"), u"1/E/P"_s);
}

// Deleting the link, a public routine no button reaches: refused once a
// payment was started, otherwise asked of the checkout; always False.
TEST_F(FechamentoPedidoTest, DeletingTheLinkIsRefusedOnceAPaymentStarted)
{
    const double cartao = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                {{"id_especie_cobranca", cartao}, {"descricao", "Cartão"}, {"tipo", "CT"}, {"tipo_integracao_api", 1}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    const double pago = pedido({{"id_especie_cobranca", cartao}, {"id_link", "L-1"}, {"order_number_link", "ON-1"}});
    const double semPagamento = pedido({{"id_especie_cobranca", cartao}, {"id_link", "L-2"}});
    item(pago);
    item(semPagamento);
    test::CheckoutGravador checkout;
    test::ScriptedDialogs dialogs;
    noCabecalho(pago, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        try {
            h.ExcluiSuperLinkCartao();
            ADD_FAILURE() << "not refused";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u"Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                      "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do "
                      "Cartão!"_s);
        }
    });
    noCabecalho(semPagamento, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) { EXPECT_FALSE(h.ExcluiSuperLinkCartao()); });
    dialogs.verify();
    EXPECT_EQ(checkout.chamadas, QStringList{u"ExcluirLinkPagamento "_s + QString::number(semPagamento, 'f', 0)});
    EXPECT_EQ(coluna(semPagamento, "cartao_situacao"), u"C"_s);
}

// "Histórico" of the card panel lists the order's card events in the order
// they were recorded, the texts of their letters and codes, the reason when
// known; another order's rows stay out.
TEST_F(FechamentoPedidoTest, TheCardHistoryListsTheOrdersEventsInTheirOrder)
{
    const double cartao = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                {{"id_especie_cobranca", cartao}, {"descricao", "Cartão"}, {"tipo", "CT"}, {"tipo_integracao_api", 1}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    exec(u"INSERT INTO korva_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) "
         "VALUES ('57', 'Cartão expirado') ON CONFLICT DO NOTHING"_s);
    const double p = pedido({{"id_especie_cobranca", cartao}}), vazio = pedido({{"id_especie_cobranca", cartao}});
    const double outro = pedido({{"id_especie_cobranca", cartao}});
    item(p);
    item(vazio);
    // Keys out of the recording order: the screen follows DATA, then DATA_EVENTO.
    const struct {
        double pedido;
        const char *operacao, *data, *evento;
        QVariant valor, status, motivo;
    } linhas[] = {
        {p, "V", "2026-03-12 10:00:00", "2026-03-12 10:00:00", 1234.5, 2, QVariant()},
        {p, "A", "2026-03-10 09:00:00", "2026-03-10 09:00:00", 1500, 1, QVariant()},
        {p, "C", "2026-03-11 08:00:00", "2026-03-11 08:30:00", QVariant(), 0, u"57"_s},
        {p, "P", "2026-03-11 08:00:00", "2026-03-11 08:10:00", 1500, QVariant(), u"99"_s},
        {outro, "A", "2026-03-09 09:00:00", "2026-03-09 09:00:00", 10, 1, QVariant()},
    };
    for (const auto& l : linhas)
        insereLinha(session(), u"korva_ven.historico_transacao_cartao"_s,
                    {{"id_historico_transacao_cartao", id()}, {"sequencial_pedido", l.pedido}, {"operacao", l.operacao},
                     {"data", QDateTime::fromString(QString::fromLatin1(l.data), u"yyyy-MM-dd HH:mm:ss"_s)},
                     {"data_evento", QDateTime::fromString(QString::fromLatin1(l.evento), u"yyyy-MM-dd HH:mm:ss"_s)},
                     {"valor", l.valor}, {"status", l.status}, {"motivo", l.motivo}});
    const auto historico = [&](double pedido) {
        QStringList visto;
        test::ScriptedDialogs dialogs;
        noCabecalho(pedido, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_TRUE(h.btnSituacaoPagamento->isVisible());
            EXPECT_TRUE(h.btnSituacaoPagamento->isEnabled());
            dialogs.expectModal([&](QWidget* w) {
                EXPECT_EQ(w->windowTitle(), u"Histórico Transação Pagamento"_s);
                auto* grade = w->findChild<ui::DBGrid*>(u"cxGridTransacao"_s);
                QAbstractItemModel* m = grade->model();
                QStringList titulos;
                for (int c = 0; c < m->columnCount(); ++c)
                    titulos << m->headerData(c, Qt::Horizontal).toString();
                EXPECT_EQ(titulos, (QStringList{u"Operação"_s, u"Data"_s, u"Data Evento"_s, u"Vigência"_s, u"Valor"_s,
                                                u"Status"_s, u"Motivo"_s}));
                for (int r = 0; r < m->rowCount(); ++r) {
                    QStringList celulas;
                    for (int c : {0, 2, 4, 5, 6})
                        celulas << m->data(m->index(r, c)).toString();
                    visto << celulas.join(u'|');
                }
                return int(ui::Cancel);
            });
            h.btnSituacaoPagamento->click();
        });
        dialogs.verify();
        return visto;
    };
    const QStringList visto = historico(p);
    ASSERT_EQ(visto.size(), 4);
    EXPECT_TRUE(visto[0].startsWith(u"Pré-Autorização Crédito|"_s)) << visto[0].toStdString();
    EXPECT_TRUE(visto[0].endsWith(u"|1.500,00|Pendente|"_s)) << visto[0].toStdString();
    EXPECT_TRUE(visto[1].startsWith(u"Consulta Pré-Autorização|"_s)) << visto[1].toStdString();
    EXPECT_TRUE(visto[1].endsWith(u"|1.500,00|Chargeback|"_s)) << visto[1].toStdString();
    EXPECT_TRUE(visto[2].startsWith(u"Cancelamento|"_s)) << visto[2].toStdString();
    EXPECT_TRUE(visto[2].endsWith(u"||Chargeback|Cartão expirado"_s)) << visto[2].toStdString();
    EXPECT_TRUE(visto[3].endsWith(u"|1.234,50|Pago|"_s)) << visto[3].toStdString();
    EXPECT_EQ(historico(vazio), QStringList());
}

} // namespace
