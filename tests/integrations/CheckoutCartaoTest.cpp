/*
 * Drives the card checkout client through link creation, payment queries, capture and void against
 * a fake HTTP checkout and a test database. A new fixture for each test sets up a company, a card
 * species, a client and a product. pedido() then adds an order, CriarLinkPagamento gives it a
 * link, and pago() takes it on to the paid state that capture and void start from. The tests
 * compare four traces of a call: the reply text, the order's columns, its history rows and the
 * requests the fake received. Resource rows in the database decide which operations may be sent,
 * so a test disables one by deleting its row.
 */
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/api/DrovelinCheckout_API_Conn.h"
#include "integrations/clientes/Cielo_API_Checkout.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeCheckout.h"
#include "support/FaturamentoRun.h"
#include "support/SessaoArquivoSenha.h"
#include "support/TestDatabase.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// One value for both sides: it is stored in the API row and given to the fake, so token requests
// agree. The token test also searches the call log for it.
const char* const kSenhaCheckout = "s3nh@-do-checkout";

// Keys are held as doubles. With format 'f' and no decimals 7100001 prints in full, where
// QString's default of six significant digits would give 7.1e+06 and match no row.
QString chaveTexto(double v) { return QString::number(v, 'f', 0); }

// A company whose card species pays through the fake checkout; the session's
// connection takes its password from a password file, as the host's does, so
// that the checkout's own connection finds it too.
class CheckoutCartaoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the session opened next needs the name of its database.
        DbTest::SetUp();
        m_propria = std::make_unique<test::SessaoArquivoSenha>(database().name());
        // Static, since each test gets a new fixture object while the counter has to go on. The
        // first test passes 7100000 to the scenario and uses company 401, the second 7200000 and
        // 402, so their keys stay apart.
        static int seq = 0;
        ++seq;
        m_c = std::make_unique<test::CenarioFaturamento>(sessao(), seq * 100000.0 + 7000000);
        m_empresa = 400 + seq;
        m_c->empresa(m_empresa);
        // Ties the session's user to the new company. ON CONFLICT lets a row that is already there
        // stand, so the setup does not fail on it.
        dado(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1) "
            "ON CONFLICT DO NOTHING"_s.arg(m_empresa));
        // Started before the API row is written, because that row stores the fake's base address.
        m_fake.start();
        m_api = m_c->novaChave();
        // The stored values differ on purpose from the plain form: the address ends in a slash,
        // though the expected paths have a single one after "api", and the user has blanks around
        // it, though the fake is built with "loja".
        m_c->insere(u"korva_mat.integracao_api"_s, {{u"id_integracao_api"_s, m_api},
                                                    {u"nome"_s, u"Cielo Checkout"_s},
                                                    {u"url"_s, m_fake.baseUrl() + u"/api/"_s},
                                                    {u"usuario"_s, u" loja "_s},
                                                    {u"senha"_s, QString::fromLatin1(kSenhaCheckout)}});
        // The map gives the service for each resource name. One row for each entry enables the
        // operations, and tests that need one disabled take its row away again with desliga().
        const auto servicos = test::FakeCheckout::servicos();
        for (auto it = servicos.begin(); it != servicos.end(); ++it)
            recurso(it.key(), it.value());
        m_especie = m_c->novaChave();
        // The integration type 1 together with the API key makes this a checkout species. The
        // refusal test builds another with type 0 and no API, and its orders are turned away.
        m_c->insere(u"korva_fin.especie_cobranca"_s, {{u"id_especie_cobranca"_s, m_especie},
                                                      {u"descricao"_s, u"Cartão Checkout"_s},
                                                      {u"tipo"_s, u"CT"_s},
                                                      {u"tipo_integracao_api"_s, 1},
                                                      {u"id_integracao_api"_s, m_api}});
        m_cliente = m_c->cliente();
        test::asData(sessao(), [&] {
            sql(u"UPDATE korva_fin.cliente SET e_mail = 'compras@cliente.com.br' WHERE codigo_cliente = %1"_s.arg(
                chaveTexto(m_cliente)));
        });
        m_produto = m_c->novaChave();
        // The description has 24 characters, so it shows the cut to 20 in the link's text:
        // "PICANHA BOVINA RESFR".
        m_c->insere(u"korva_ven.produto"_s, {{u"sequencial_produto"_s, m_produto},
                                             {u"descricao"_s, u"PICANHA BOVINA RESFRIADA"_s},
                                             {u"codigo_unidade_medida"_s, u"KG"_s}});
    }

    void TearDown() override
    {
        // The fixture's own session closes before the base class tears down, so that its
        // connection is not still open during that step.
        m_propria.reset();
        DbTest::TearDown();
    }

    // Valid only between SetUp and TearDown, as the pointer is empty before the one and after the
    // other.
    db::Session& sessao() { return m_propria->sessao(); }

    // Returns the first column of the first row. No row, a NULL and an empty text all come back as
    // an empty string, so a check against empty cannot tell them apart. Statements that return no
    // rows, such as an UPDATE, can go through here too.
    QString sql(const QString& texto)
    {
        const db::Result r = sessao().exec(texto);
        return r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
    }
    // Runs sql() inside asData, for the tables the tests prepare or inspect directly. The
    // callback's result is carried out through the captured r.
    QString dado(const QString& texto)
    {
        QString r;
        test::asData(sessao(), [&] { r = sql(texto); });
        return r;
    }

    // Enables one operation of the API for the test's company: the row pairs the resource name
    // with the service it calls.
    void recurso(const QString& nome, const QString& servico)
    {
        m_c->insere(u"korva_mat.integracao_recurso"_s, {{u"id_integracao_recurso"_s, m_c->novaChave()},
                                                        {u"id_integracao_api"_s, m_api},
                                                        {u"nome_recurso"_s, nome},
                                                        {u"stored_procedure"_s, servico},
                                                        {u"codigo_empresa"_s, m_empresa}});
    }
    // Having no row is what disables a resource. Filtering by API and name is enough, because each
    // test makes an API key of its own.
    void desliga(const QString& nome)
    {
        dado(u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = %1 AND nome_recurso = '%2'"_s.arg(
            chaveTexto(m_api), nome));
    }

    // A card order of one line: 10 kg at 150.00, so 1500.00 to pre-authorise.
    double pedido(const test::CenarioFaturamento::Colunas& mais = {})
    {
        // The key also yields the visible order number, key minus 7000000: 7100005 becomes 100005.
        // The link test rebuilds the number in the same way to find it in the body.
        const double p = m_c->novaChave();
        test::CenarioFaturamento::Colunas c{{u"sequencial_pedido"_s, p},
                                            {u"codigo_empresa"_s, m_empresa},
                                            {u"numero_pedido"_s, p - 7000000},
                                            {u"situacao"_s, u"E"_s},
                                            {u"id_especie_cobranca"_s, m_especie},
                                            {u"codigo_cliente"_s, m_cliente},
                                            {u"data_entrega"_s, QDateTime::currentDateTime().addDays(2)}};
        // A column given by the caller replaces the default of the same name, and others are
        // appended, so a default is not named twice in the INSERT. Passing id_especie_cobranca
        // swaps the species, while passing id_link adds a column.
        for (const auto& m : mais) {
            const auto igual = std::find_if(c.begin(), c.end(), [&](const auto& x) { return x.first == m.first; });
            if (igual != c.end())
                igual->second = m.second;
            else
                c.push_back(m);
        }
        m_c->insere(u"korva_ven.pedido"_s, c);
        // Unit "K" makes the quantity kilograms, so this line is worth 150000 cents and weighs
        // 10000 grams in the link's body.
        m_c->insere(u"korva_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, m_c->novaChave()},
                                                 {u"sequencial_pedido"_s, p},
                                                 {u"sequencial_produto"_s, m_produto},
                                                 {u"quantidade"_s, 10},
                                                 {u"valor_unitario"_s, 150},
                                                 {u"tipo_unidade_medida"_s, u"K"_s}});
        return p;
    }
    // An invoiced title of the order.
    void titulo(double p, const QString& valor)
    {
        // Leaves a title of the given value tied to order p. The value is placed in the SQL as it
        // stands, without quotes, so it has to be a plain number such as 1500.01; as text it
        // reaches the database without passing through a double.
        const double t = m_c->novaChave();
        m_c->insere(u"korva_fin.titulo_receber"_s, {{u"sequencial_titulo_receber"_s, t}});
        dado(u"UPDATE korva_fin.titulo_receber SET valor = %1 WHERE sequencial_titulo_receber = %2"_s.arg(valor, chaveTexto(t)));
        // The title row itself names no order here; this relation is what ties the two together.
        m_c->insere(u"korva_fin.relacionamento_titulo_receber"_s, {{u"id_relacionamento_titulo_receber"_s, m_c->novaChave()},
                                                                   {u"sequencial_titulo_receber"_s, t},
                                                                   {u"sequencial_pedido"_s, p}});
    }
    // The order's history rows, oldest first: "operacao status valor".
    QStringList linhas(double p)
    {
        // Sorting by the row's key gives the order of insertion, on which the comparisons of whole
        // lists rely. A NULL value shows as "-", so a deleted link reads "C 5 -", whereas a value
        // of zero reads "0.00".
        QStringList r;
        const db::Result h = sessao().exec(
            u"SELECT concat(operacao, ' ', status, ' ', coalesce(valor::text, '-')) FROM korva_ven.historico_transacao_cartao "
            "WHERE sequencial_pedido = %1 ORDER BY id_historico_transacao_cartao"_s.arg(chaveTexto(p)));
        for (int i = 0; i < h.rows(); ++i)
            r << h.text(i, 0);
        return r;
    }
    QString estado(double p)
    {
        // concat() skips NULLs but keeps the slashes, so the four positions stay readable: an
        // order with no link yet reads "E///", and one with a fresh link "E/P/lnk-1/".
        return sql(u"SELECT concat(situacao, '/', cartao_situacao, '/', id_link, '/', order_number_link) "
                   "FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
    }
    // The journal's paths of the orders' routes.
    QStringList caminhos()
    {
        // Token requests are left out, as they depend on the token's validity and not on the
        // operation under test. Of a query string only the amount is shown, for example
        // "?amount=120000".
        QStringList r;
        for (const auto& q : m_fake.requests())
            if (!q.path.endsWith(u"/token"_s))
                r << q.method + u' ' + q.path + (q.query.isEmpty() ? QString() : u"?amount="_s + q.query.value(u"amount"_s));
        return r;
    }
    // A paid order: its link made, its payment found at the checkout.
    double pago(qint64 centavos, const QString& status = u"PAID"_s)
    {
        // Goes through the real calls instead of writing the paid state by hand, so the order gets
        // its order number and the rows "A 1" and "P 2" as in use. The checks are EXPECT because
        // GoogleTest's ASSERT macros need a function returning void; a failure here therefore does
        // not stop the test.
        const double p = pedido();
        QString r;
        EXPECT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), r), u"OK"_s);
        const QString link = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
        // The fake knows the payment by link id, so the link has to exist and be read first. This
        // only changes the fake; the order learns of it through the query that follows.
        m_fake.paga(link, status, centavos);
        EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(chaveTexto(p), r), u"OK"_s);
        return p;
    }

    std::unique_ptr<test::SessaoArquivoSenha> m_propria;
    std::unique_ptr<test::CenarioFaturamento> m_c;
    // A member, so each test has a fresh fake: its links count again from lnk-1 and its request
    // count from zero, which several tests rely on.
    test::FakeCheckout m_fake{u"loja"_s, QString::fromLatin1(kSenhaCheckout)};
    double m_empresa = 0, m_api = 0, m_especie = 0, m_cliente = 0, m_produto = 0;
};

// Capture and void, each from an order paid for 1500.00 whose amount sent
// and invoiced differ as the row says.
TEST_F(CheckoutCartaoTest, CaptureAndVoidTakeOnlyWhatWasInvoicedAndNeverTwice)
{
    // A row sets up invoice, fake answer and card state, then gives the four results to compare:
    // reply, request, history row and final card state.
    struct Caso {
        const char* caso;
        bool captura;
        QString titulo;      // invoiced; empty: none (the amount sent)
        int statusFake;      // 0: the fake's default
        QString cartaoAntes; // card state set before; empty: as paid
        QString resultado;   // "OK", a text, or "{" for the error reply object
        QString sufixo;      // the request's tail, empty: no request
        QString linha;       // the history row recorded, empty: none
        // The order's cartao_situacao expected at the end, also for rows where the call is
        // refused.
        QString cartao;
    };
    // An invoice of 1200.00 against 1500.00 sends amount=120000, in cents, while the full 1500.00
    // sends no amount at all. Status 7 counts as captured; status 1 is an error for a capture but
    // accepted for a void. The last row goes over by a single cent, 1500.01, to test the exact
    // limit.
    const Caso casos[] = {
        {"a capture of part of the amount", true, u"1200.00"_s, 0, {}, u"OK"_s, u"/capture?amount=120000"_s,
         u"V 2 1200.00"_s, u"A"_s},
        {"a capture of the whole amount", true, u"1500.00"_s, 0, {}, u"OK"_s, u"/capture"_s, u"V 2 1500.00"_s, u"A"_s},
        {"a capture authorised", true, {}, 7, {}, u"OK"_s, u"/capture"_s, u"V 7 1500.00"_s, u"A"_s},
        {"a capture still in processing", true, {}, 1, {},
         u"Erro ao capturar a transação: Transação em processamento"_s, u"/capture"_s, {}, u"A"_s},
        {"a void answered pending", false, {}, 1, {}, u"OK"_s, u"/void"_s, u"C 1 1500.00"_s, u"C"_s},
        {"a void of a voided order", false, {}, 0, u"C"_s,
         u"A Transação já está cancelado no sistema Cielo, Verifique."_s, {}, {}, u"C"_s},
        {"an invoice above the amount sent", true, u"1500.01"_s, 0, {},
         u"O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."_s, {},
         {}, u"A"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // An order of its own for each row, so that no row sees the captures, titles or card state
        // of another although they share the fake.
        const double p = pago(150000);
        // The checkout's order number is "pedido-" plus the link id. Both the fake's status
        // settings and the capture and void addresses go by it.
        const QString numero = u"pedido-"_s + sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
        if (!c.titulo.isEmpty())
            titulo(p, c.titulo);
        // Zero leaves the fake's own answer, which shows up in the history as 2 for a capture.
        if (c.statusFake)
            c.captura ? m_fake.statusCaptura(numero, c.statusFake) : m_fake.statusVoid(numero, c.statusFake);
        // Writes the voided state into the order alone, without telling the fake. The refusal then
        // has to come from the order's own column, as the check for no new request confirms.
        if (!c.cartaoAntes.isEmpty())
            dado(u"UPDATE korva_ven.pedido SET cartao_situacao = '%1' WHERE sequencial_pedido = %2"_s.arg(c.cartaoAntes, chaveTexto(p)));
        // Taken after the preparation, so that the rows and requests made by pago() are not
        // counted as effects of the call under test.
        const QStringList antes = linhas(p);
        const int pedidos = m_fake.requestCount();
        QString resposta;
        TCieloCheckout checkout;
        const QString r = c.captura ? checkout.CapturarTransacao(chaveTexto(p), resposta) : checkout.CancelarTransacao(chaveTexto(p), resposta);
        EXPECT_EQ(r, c.resultado);
        const QStringList feitos = caminhos();
        // Without a suffix the request count has to stand still, meaning the refusal came before
        // anything was sent. Otherwise the latest order request has to be the PUT; the list cannot
        // be empty, since pago() made a link.
        if (c.sufixo.isEmpty()) {
            EXPECT_EQ(m_fake.requestCount(), pedidos);
        } else {
            EXPECT_EQ(feitos.last(), u"PUT /api/public/v2/orders/"_s + numero + c.sufixo);
        }
        // The whole history is compared, not just its end, so an extra row fails as well as a
        // missing one. The capture still in processing is the case of a request sent but no row
        // written.
        QStringList esperadas = antes;
        if (!c.linha.isEmpty())
            esperadas << c.linha;
        EXPECT_EQ(linhas(p), esperadas);
        EXPECT_EQ(sql(u"SELECT cartao_situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p))), c.cartao);
    }
}

TEST_F(CheckoutCartaoTest, ASecondCaptureIsRefusedByTheCheckoutAndRecordsNothing)
{
    const double p = pago(150000);
    QString resposta;
    // ASSERT, because a second capture proves nothing unless the first one succeeded.
    ASSERT_EQ(TCieloCheckout().CapturarTransacao(chaveTexto(p), resposta), u"OK"_s);
    const QStringList depois = linhas(p);
    const QString r = TCieloCheckout().CapturarTransacao(chaveTexto(p), resposta);
    // This refusal comes from the checkout, so it is wrapped in the error object. Only the fixed
    // start and the checkout's own words are compared, not the text between them.
    EXPECT_TRUE(r.startsWith(u"{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar "_s)) << r.toStdString();
    EXPECT_TRUE(r.contains(u"transação já capturada"_s)) << r.toStdString();
    EXPECT_EQ(linhas(p), depois);
    // A single capture of 150000 cents, the 1500.00 of the order, stands at the fake after both
    // calls.
    const auto capturado = m_fake.capturado();
    EXPECT_EQ(capturado.size(), 1);
    EXPECT_EQ(capturado.first(), 150000);
    // Through the centre's step too: the void of what was captured, then no second void.
    EXPECT_EQ(TCieloCheckout().CancelarTransacao(chaveTexto(p), resposta), u"OK"_s);
    // The void has set the order's card state, so the repeat gets the plain sentence that the
    // table above expects without any request.
    EXPECT_EQ(TCieloCheckout().CancelarTransacao(chaveTexto(p), resposta),
              u"A Transação já está cancelado no sistema Cielo, Verifique."_s);
    EXPECT_EQ(m_fake.cancelado().first(), 150000);
}

// The link's payments and the checkout order, each from a fresh link.
TEST_F(CheckoutCartaoTest, PaymentsAndOrderQueriesRecordTheCheckoutsState)
{
    // Each row gives the checkout's answer and whether the link may still be paid, then the reply,
    // order state and history row that follow.
    struct Caso {
        const char* caso;
        QString status; // the link's payment; empty: expired
        bool vigente;   // the link's validity still running
        QString resultado;
        // In the form estado() returns. "{L}" holds the place of the link id, which is known only
        // once the link has been made.
        QString estado;
        QString linha;
    };
    // Paid and authorised both approve the order, with codes 2 and 7. Denied and expired cancel
    // it, with card states R and C, and the expired one is recorded with 0.00 and no order number.
    // The last two rows leave the order at "E/P" with no new row, one through an error reply and
    // one through an OK.
    const Caso casos[] = {
        {"paid", u"PAID"_s, true, u"OK"_s, u"A/A/{L}/pedido-{L}"_s, u"P 2 1500.00"_s},
        {"authorised, any case", u"Authorized"_s, true, u"OK"_s, u"A/A/{L}/pedido-{L}"_s, u"P 7 1500.00"_s},
        {"denied", u"DENIED"_s, true, u"OK"_s, u"C/R/{L}/pedido-{L}"_s, u"C 3 1500.00"_s},
        {"expired after the validity", QString(), false, u"OK"_s, u"C/C/{L}/"_s, u"C 4 0.00"_s},
        {"an empty 404 while valid", QString(), true, u"{"_s, u"E/P/{L}/"_s, {}},
        {"not finished is not recorded", u"NOT FINISHED"_s, true, u"OK"_s, u"E/P/{L}/"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = pedido();
        QString resposta;
        ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
        const QString link = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
        // An expired link has no payment to report, so the fake is told either to expire it or to
        // hold a payment of 1500.00 in cents.
        if (c.status.isEmpty())
            m_fake.expira(link);
        else
            m_fake.paga(link, c.status, 150000);
        // Moves the end of the link's validity an hour into the past. With the same empty answer
        // from the checkout, this date alone separates a cancelled order from one still waiting.
        if (!c.vigente)
            dado(u"UPDATE korva_ven.historico_transacao_cartao SET vigencia_autorizacao = korva.sysdate() - interval '1 hour' "
                 "WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
        const QString r = TCieloCheckout().ConsultarPagamentoIDLink(chaveTexto(p), resposta);
        // "{" marks a row whose reply is the error object, which is compared by its beginning
        // only.
        if (c.resultado == u"{"_s)
            EXPECT_TRUE(r.startsWith(u"{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar "_s))
                << r.toStdString();
        else
            EXPECT_EQ(r, c.resultado);
        // The row is const and replace() changes the string it is called on, hence the copy.
        EXPECT_EQ(estado(p), QString(c.estado).replace(u"{L}"_s, link));
        // Making the link has already recorded "A 1 1500.00", so that row comes first in every
        // case.
        QStringList esperadas{u"A 1 1500.00"_s};
        if (!c.linha.isEmpty())
            esperadas << c.linha;
        EXPECT_EQ(linhas(p), esperadas);
    }
}

TEST_F(CheckoutCartaoTest, TheCheckoutOrderQueryRecordsBrandAndCodeAndAnEmptyCartAsZero)
{
    // pago() used the link's query, which records operation P. The order query tested here records
    // F, so the two sources can be told apart in the history.
    const double p = pago(150000);
    const QString numero = sql(u"SELECT order_number_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
    QString resposta;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    // With its items gone the cart has no value, and that is recorded as 0.00 instead of being
    // left out. The status is still 2, so the change of value alone is enough for a second F row.
    m_fake.semItens(numero);
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    // A status with a trailing blank is no status: nothing recorded.
    m_fake.statusPedido(numero, u"PAID "_s);
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    // Three order queries leave only two F rows, since the status with the trailing blank adds
    // none.
    EXPECT_EQ(linhas(p), (QStringList{u"A 1 1500.00"_s, u"P 2 1500.00"_s, u"F 2 1500.00"_s, u"F 2 0.00"_s}));
    // LIMIT 1 on the ascending key takes the first F row, recorded while the cart still had its
    // items. The validity changes from run to run, so it is only checked for being present.
    EXPECT_EQ(sql(u"SELECT concat(bandeira, '/', codigo_autorizacao, '/', CAST(vigencia_autorizacao IS NOT NULL AS text)) "
                  "FROM korva_ven.historico_transacao_cartao WHERE sequencial_pedido = %1 AND operacao = 'F' "
                  "ORDER BY id_historico_transacao_cartao LIMIT 1"_s.arg(chaveTexto(p))),
              u"Visa/A150000/true"_s);
    // An order that has had no link has no checkout order number either, so the query is refused.
    const double semNumero = pedido();
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(semNumero), resposta),
              u"Order Number Link não gerado para o pedido, Verifique."_s);
}

// Code 0 means the text is no known status. "Paid" and "PAID" both give 2, but "não finalizado"
// gives 0 where "NÃO FINALIZADO" gives 6, because the small "ã" is not folded to "Ã".
TEST_F(CheckoutCartaoTest, StatusTextsFoldOnlyTheLettersAToZ)
{
    const struct {
        const char* texto;
        int codigo;
    } casos[] = {{"paid", 2},     {"Paid", 2},        {"PAID", 2},       {"PAID ", 0},     {"NOT FINISHED", 6},
                 {"voided", 5},   {"Chargeback", 8},  {"pendente", 1},   {"NÃO FINALIZADO", 6}, {"não finalizado", 0},
                 {"", 0}};
    // fromUtf8 matters for the accented rows: read as Latin-1, the two bytes of "Ã" would become
    // two characters and the text would not match. The mapping is static, so no order or
    // connection is involved.
    for (const auto& c : casos)
        EXPECT_EQ(TCieloCheckout::StatusTransacao(QString::fromUtf8(c.texto)), c.codigo) << c.texto;
}

// A link made twice: the first is closed at the checkout before the second
// is made, so no payable link is left that the order does not show.
TEST_F(CheckoutCartaoTest, ALinkMadeTwiceClosesTheFirstAtTheCheckout)
{
    const double p = pedido();
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    // Read before the second call, which overwrites the link id in the order.
    const QString primeiro = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_EQ(estado(p), u"E/P/lnk-2/"_s);
    EXPECT_EQ(primeiro, u"lnk-1"_s);
    EXPECT_TRUE(m_fake.links().value(u"lnk-1"_s).isEmpty());
    // The order of the calls is the point here: the DELETE of lnk-1 stands between the two POSTs,
    // so the two links are not open at the same time.
    EXPECT_EQ(caminhos(), (QStringList{u"POST /api/public/v1/products"_s, u"DELETE /api/public/v1/products/lnk-1"_s,
                                       u"POST /api/public/v1/products"_s}));
    EXPECT_EQ(sql(u"SELECT url_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p))),
              u"https://cielolink.com.br/lnk-2"_s);
    // Closing the first link is recorded with status 5 and no value, between the rows of the two
    // links.
    EXPECT_EQ(linhas(p), (QStringList{u"A 1 1500.00"_s, u"C 5 -"_s, u"A 1 1500.00"_s}));
    // Two notifications against three history rows: the count matches the links made, with none
    // added for the one closed.
    EXPECT_EQ(dado(u"SELECT count(*) FROM korva.notificacao WHERE tabela = 'KORVA_VEN.PEDIDO' AND chave = '%1'"_s.arg(chaveTexto(p))),
              u"2"_s);
    // The body as the checkout takes it (the fake checked order and types): cents and grams.
    const QByteArray corpo = m_fake.links().value(u"lnk-2"_s);
    // Compared on the raw bytes, because parsing would lose the order of the fields. 1500.00
    // becomes 150000 cents and 10 kg becomes 10000 grams, both sent as strings.
    EXPECT_TRUE(corpo.contains("\"price\":\"150000\",\"weight\":\"10000\"")) << corpo.toStdString();
    // The name shows the order number, which pedido() derived from the key by taking off 7000000.
    EXPECT_TRUE(corpo.contains(QByteArray("\"name\":\"Pedido (") + chaveTexto(p - 7000000).toUtf8() + ")\"")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("\"description\":\"PICANHA BOVINA RESFR - ")) << corpo.toStdString();
    // The fake keeps its reasons for turning requests away; an empty list means it accepted both
    // bodies.
    EXPECT_TRUE(m_fake.recusas().isEmpty()) << m_fake.recusas().join(u'\n').toStdString();
    // Update, query and delete of the same link; the query records nothing; then the link is gone.
    EXPECT_EQ(TCieloCheckout().AtualizarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    // Deleting clears the link id and sets the card state to C, while the order itself stays at E.
    EXPECT_EQ(estado(p), u"E/C//"_s);
    // Skips the three rows already checked. Of the three calls, the update adds "A 1", the query
    // nothing and the deletion "C 5".
    EXPECT_EQ(linhas(p).mid(3), (QStringList{u"A 1 1500.00"_s, u"C 5 -"_s}));
    EXPECT_EQ(caminhos().mid(3), (QStringList{u"PUT /api/public/v1/products/lnk-2"_s, u"GET /api/public/v1/products/lnk-2"_s,
                                              u"DELETE /api/public/v1/products/lnk-2"_s}));
    EXPECT_TRUE(m_fake.links().value(u"lnk-2"_s).isEmpty());
}

// Without the delete resource the first link cannot be closed: no second one.
TEST_F(CheckoutCartaoTest, WithoutTheDeleteResourceNoSecondLinkIsMade)
{
    const double outro = pedido();
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(outro), resposta), u"OK"_s);
    // Taken away only after the first link exists, since the refusal concerns orders that already
    // have one.
    desliga(u"ExcluirLinkPagamento"_s);
    const int pedidos = m_fake.requestCount();
    EXPECT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(outro), resposta),
              u"O pedido já possui um link de pagamento e a exclusão de links não está habilitada, Verifique."_s);
    // Neither a deletion nor a new link was requested, so the first link remains the one the order
    // shows.
    EXPECT_EQ(m_fake.requestCount(), pedidos);
    EXPECT_EQ(linhas(outro), QStringList{u"A 1 1500.00"_s});
}

// A void is final: the checkout reads "Voided" from then on, and a stale
// "PAID" answered after it approves nothing again.
TEST_F(CheckoutCartaoTest, AVoidIsFinalAndAStalePaidAnswerChangesNothing)
{
    const double p = pago(150000);
    const QString link = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CancelarTransacao(chaveTexto(p), resposta), u"OK"_s);
    // A void records operation C with code 5 like a deleted link, but with the amount voided
    // instead of an empty value.
    const QStringList anulado{u"A 1 1500.00"_s, u"P 2 1500.00"_s, u"C 5 1500.00"_s};
    EXPECT_EQ(linhas(p), anulado);
    // The checkout's own answers after the void: voided, as recorded.
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(chaveTexto(p), resposta), u"OK"_s);
    // The reply carries the checkout's answer even though nothing is written, so this shows the
    // query really reached the voided state.
    EXPECT_TRUE(resposta.contains(u"Voided"_s)) << resposta.toStdString();
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_TRUE(resposta.contains(u"Voided"_s)) << resposta.toStdString();
    // Only the card state moves to C. The order's own state stays A, and link and order number are
    // kept, unlike after a deletion.
    EXPECT_EQ(estado(p), u"A/C/"_s + link + u"/pedido-"_s + link);
    EXPECT_EQ(linhas(p), anulado);
    // A stale answer of the link's payments still saying paid.
    m_fake.paga(link, u"PAID"_s, 150000);
    // The reply is still OK, so the caller sees no error; what protects the voided order is that
    // neither its state nor its history moves.
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_EQ(estado(p), u"A/C/"_s + link + u"/pedido-"_s + link);
    EXPECT_EQ(linhas(p), anulado);
}

// Queries repeated without a change at the checkout record one row each
// state, and a link's query never takes a paid order back to pending.
TEST_F(CheckoutCartaoTest, RepeatedQueriesRecordOneRowPerStateChange)
{
    const double p = pago(150000);
    const QString link = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
    QString resposta;
    // pago() has already recorded the payment, so of the six queries only the first order query
    // adds a row, "F 2".
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(chaveTexto(p), resposta), u"OK"_s);
        // Placed between the two payment queries because this one reads the link, not its payment.
        // The check after the loop shows that the order stayed approved.
        EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
        EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    }
    EXPECT_EQ(linhas(p), (QStringList{u"A 1 1500.00"_s, u"P 2 1500.00"_s, u"F 2 1500.00"_s}));
    EXPECT_EQ(estado(p), u"A/A/"_s + link + u"/pedido-"_s + link);
    // A change is recorded: the checkout order captured reads paid again, a new state.
    m_fake.statusPedido(u"pedido-"_s + link, u"Authorized"_s);
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(chaveTexto(p), resposta), u"OK"_s);
    // The value is the same as before and only the code goes from 2 to 7, so a change of status
    // alone also makes a new row.
    EXPECT_EQ(linhas(p).last(), u"F 7 1500.00"_s);
}

// A bearer the checkout no longer takes: the call refused, nothing recorded.
TEST_F(CheckoutCartaoTest, AnExpiredBearerIsRefusedAndRecordsNothing)
{
    const double p = pedido();
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    // Only the fake is told. The validity stored in the database still lies ahead, so the client
    // sends the old token and the refusal comes from the checkout, unlike the renewal test, where
    // the stored date has run out.
    m_fake.expiraToken();
    const QString r = TCieloCheckout().AtualizarLinkPagamento(chaveTexto(p), resposta);
    EXPECT_NE(r, u"OK"_s);
    // The reply is only checked for not being OK; the fake's list of refusals shows that the
    // bearer was the cause.
    EXPECT_TRUE(m_fake.recusas().contains(u"bearer expirado"_s)) << m_fake.recusas().join(u'\n').toStdString();
    EXPECT_EQ(linhas(p), QStringList{u"A 1 1500.00"_s});
    EXPECT_EQ(estado(p), u"E/P/lnk-1/"_s);
}

TEST_F(CheckoutCartaoTest, EachRefusalComesBeforeAnyRequest)
{
    // A card species like the fixture's, but with integration type 0 and no API, so its orders do
    // not belong to the checkout.
    const double outra = m_c->novaChave();
    m_c->insere(u"korva_fin.especie_cobranca"_s,
                {{u"id_especie_cobranca"_s, outra}, {u"tipo"_s, u"CT"_s}, {u"tipo_integracao_api"_s, 0}});
    const double foraDoCheckout = pedido({{u"id_especie_cobranca"_s, outra}});
    const double semLink = pedido();
    // A text that is no number gets the same answer as order 0. The three rows without a link use
    // an order that is valid otherwise, so the missing link id is the only reason left.
    const struct {
        const char* caso;
        TCieloCheckout::Operacao op;
        QString pedido;
        QString texto;
    } casos[] = {
        {"order 0", TCieloCheckout::Operacao::Criar, u"0"_s, u"Pedido não foi encontrado, Verifique."_s},
        {"not a number", TCieloCheckout::Operacao::Criar, u"abc"_s, u"Pedido não foi encontrado, Verifique."_s},
        {"another species", TCieloCheckout::Operacao::Criar, chaveTexto(foraDoCheckout),
         u"Espécie de Cobrança não configurada para Checkout Cielo, Verifique."_s},
        {"update without link", TCieloCheckout::Operacao::Atualizar, chaveTexto(semLink),
         u"ID Link Checkout Cielo não localizado, Verifique."_s},
        {"delete without link", TCieloCheckout::Operacao::Excluir, chaveTexto(semLink),
         u"ID Link Checkout Cielo não localizado, Verifique."_s},
        {"payments without link", TCieloCheckout::Operacao::Pagamentos, chaveTexto(semLink),
         u"ID Link Checkout Cielo não localizado, Verifique."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TCieloCheckout k;
        QString resposta;
        QString r;
        // Turns the row's operation into the method to call. The default branch serves the
        // payments row, the one value in the table without a case of its own.
        switch (c.op) {
        case TCieloCheckout::Operacao::Criar: r = k.CriarLinkPagamento(c.pedido, resposta); break;
        case TCieloCheckout::Operacao::Atualizar: r = k.AtualizarLinkPagamento(c.pedido, resposta); break;
        case TCieloCheckout::Operacao::Excluir: r = k.ExcluirLinkPagamento(c.pedido, resposta); break;
        default: r = k.ConsultarPagamentoIDLink(c.pedido, resposta); break;
        }
        EXPECT_EQ(r, c.texto);
    }
    // Checked once after the loop: the count starts at zero with the fixture, so it covers every
    // row.
    EXPECT_EQ(m_fake.requestCount(), 0);
}

TEST_F(CheckoutCartaoTest, ADisabledResourceSendsNothing)
{
    desliga(u"CriarLinkPagamento"_s);
    desliga(u"ExcluirLinkPagamento"_s);
    // The order comes with a link already in its columns, as no call in this test could make one.
    const double p = pedido({{u"id_link"_s, u"lnk-antigo"_s}, {u"url_link"_s, u"https://cielolink.com.br/x"_s}});
    QString resposta;
    // The delete resource is missing too, yet the reply is the one for an empty answer and not the
    // refusal of a second link: the disabled creation decides first, and nothing is recorded.
    EXPECT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"Retorno da API vazio. Por favor verifique."_s);
    EXPECT_EQ(linhas(p), QStringList());
    // With its resource disabled the deletion still succeeds on the order alone: link cleared,
    // card state C and a history row, without a request to the checkout.
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    EXPECT_EQ(estado(p), u"E/C//"_s);
    EXPECT_EQ(linhas(p), QStringList{u"C 5 -"_s});
    EXPECT_EQ(m_fake.requestCount(), 0);
}

TEST_F(CheckoutCartaoTest, TheTokenIsRenewedOnceWhenItExpiresAndNeverLogged)
{
    // Plants a token that ran out a minute ago, so the first operation has to fetch a new one
    // before it can go out.
    dado(u"UPDATE korva_mat.integracao_api SET token = 'tok-velho', validade_token = korva.sysdate() - interval '1 minute' "
         "WHERE id_integracao_api = %1"_s.arg(chaveTexto(m_api)));
    const double p = pedido();
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    ASSERT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    // One token for two operations: the second reuses the one that the first stored in the API
    // row.
    EXPECT_EQ(m_fake.tokensEmitidos(), 1);
    const QString token = m_fake.tokenAtual();
    EXPECT_EQ(dado(u"SELECT token FROM korva_mat.integracao_api WHERE id_integracao_api = %1"_s.arg(chaveTexto(m_api))), token);
    // A lower bound is enough and keeps the check independent of the time that has passed since
    // the renewal.
    EXPECT_EQ(dado(u"SELECT CAST(validade_token > korva.sysdate() + interval '19 minutes' AS text) FROM korva_mat.integracao_api "
                   "WHERE id_integracao_api = %1"_s.arg(chaveTexto(m_api))),
              u"true"_s);
    // Two log rows, one per operation; the renewal leaves none; no secret in any column or reply.
    EXPECT_EQ(dado(u"SELECT count(*) FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                   "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = %1"_s.arg(chaveTexto(m_api))),
              u"2"_s);
    // Joins the sent, received, message and status columns of all log rows into one text, so that
    // a single search covers them.
    const QString log = dado(u"SELECT string_agg(concat(l.json_envio, l.json_retorno, l.mensagem_retorno, l.situacao), '|') "
                             "FROM korva_mat.integracao_log l"_s);
    EXPECT_FALSE(log.contains(token));
    EXPECT_FALSE(log.contains(QString::fromLatin1(kSenhaCheckout)));
    EXPECT_TRUE(log.contains(u"Integração Concluida"_s)) << log.toStdString();
    // A token the checkout no longer takes and a refused renewal.
    dado(u"UPDATE korva_mat.integracao_api SET senha = 'errada', validade_token = korva.sysdate() - interval '1 second' "
         "WHERE id_integracao_api = %1"_s.arg(chaveTexto(m_api)));
    // The wrong password matters only because the token has expired too; a token still valid would
    // be used as it is. The reply is a plain sentence, not the error object.
    EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta), u"Falha ao gerar novo token."_s);
    // The first query found the link as recorded: no second row.
    EXPECT_EQ(linhas(p), QStringList{u"A 1 1500.00"_s});
}

TEST_F(CheckoutCartaoTest, ARecordingThatFailsHalfwayLeavesOrderAndHistoryAsTheyWere)
{
    // Makes the notification insert raise, which breaks the recording after the checkout has
    // already answered. The trigger is created through ownerExec, apart from the session under
    // test.
    ownerExec(u"CREATE OR REPLACE FUNCTION korva.teste_recusa_notificacao() RETURNS trigger LANGUAGE plpgsql AS "
              "$$ BEGIN RAISE EXCEPTION 'notificação recusada'; END $$; "
              "DROP TRIGGER IF EXISTS teste_recusa ON korva.notificacao; "
              "CREATE TRIGGER teste_recusa BEFORE INSERT ON korva.notificacao FOR EACH ROW "
              "EXECUTE FUNCTION korva.teste_recusa_notificacao()"_s);
    const double p = pedido();
    QString resposta;
    const QString r = TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta);
    // Dropped before the checks, so that the trigger is gone whatever they find.
    ownerExec(u"DROP TRIGGER teste_recusa ON korva.notificacao"_s);
    EXPECT_TRUE(r.contains(u"notificação recusada"_s)) << r.toStdString();
    // The order reads as if no link had been asked for, so the link id was undone together with
    // the failed notification.
    EXPECT_EQ(estado(p), u"E///"_s);
    EXPECT_EQ(linhas(p), QStringList());
    // The link was made at the checkout, and its call logged once.
    EXPECT_EQ(m_fake.links().size(), 1);
    // The call's log row is kept although the recording was undone, which leaves a trace of the
    // link that now exists at the checkout.
    EXPECT_EQ(dado(u"SELECT count(*) FROM korva_mat.integracao_log WHERE chave = '%1'"_s.arg(chaveTexto(p))), u"1"_s);
}

TEST_F(CheckoutCartaoTest, TransportFailuresNameTheCheckoutAndTheCauseInPortuguese)
{
    // A limit of 500 ms against the 3000 ms delay of the time-out row, so that row fails by the
    // client's limit well before the server answers.
    test::ConfiguracaoTeste config("[checkout]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    const double p = pedido();
    QString resposta;
    // Made while the API row still points at the working fake; without a link id the queries below
    // would be refused before reaching the network.
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    struct Caso {
        const char* caso;
        int status;          // 0: no server (refused), -1: TLS to a plain server
        QByteArray corpo;
        const char* tipo;
        int atrasoMs;
        QString causa;
    };
    // The last two rows answer 200 and still count as failures: a web page and an empty body are
    // no JSON reply, so the status alone does not decide.
    const Caso casos[] = {
        {"time-out", 200, "{}", "application/json", 3000, u"sem resposta no tempo"_s},
        {"refused", 0, {}, "", 0, u"conexão recusada"_s},
        {"TLS", -1, {}, "", 0, u"certificado inválido"_s},
        {"HTTP 500 without a body", 500, {}, "text/plain", 0, u"erro do serviço 500"_s},
        {"HTML page", 200, "<!DOCTYPE html><html><body>Entrar</body></html>", "text/html", 0, u"resposta inválida"_s},
        {"empty body", 200, {}, "application/json", 0, u"resposta inválida"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::FakeHttpServer bruto;
        // Captures the row by reference, which holds because the rows outlive the server stopped
        // at the end of each pass.
        const auto responde = [&c](const httplib::Request&, httplib::Response& res) {
            if (c.atrasoMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(c.atrasoMs));
            res.status = c.status;
            res.set_content(c.corpo.toStdString(), c.tipo);
        };
        // The same answer for any path and for the three methods, so the result does not depend on
        // which address the client builds.
        bruto.server().Get(".*", responde);
        bruto.server().Post(".*", responde);
        bruto.server().Put(".*", responde);
        bruto.start();
        // Status 0 points at a port where nothing listens, and -1 speaks https to a server that
        // only knows plain HTTP, so in both rows the handler's answer is not reached.
        const QString url = c.status == 0    ? u"http://127.0.0.1:%1/api"_s.arg(test::FakeHttpServer::closedPort())
                            : c.status == -1 ? u"https://127.0.0.1:%1/api"_s.arg(bruto.port())
                                             : bruto.baseUrl() + u"/api"_s;
        dado(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(url,
                                                                                               chaveTexto(m_api)));
        // The wrapper is the same for all causes: errorCode reads "404" even for the HTTP 500 row,
        // and only the ending names the cause.
        EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta),
                  u"{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar Falha na comunicação "
                  "com o serviço Checkout: %1\"}"_s.arg(c.causa));
        // The call log keeps the technical text, never the user's sentence.
        EXPECT_FALSE(dado(u"SELECT json_retorno FROM korva_mat.integracao_log WHERE chave = '%1' "
                          "ORDER BY id_integracao_log DESC LIMIT 1"_s.arg(chaveTexto(p)))
                         .contains(u"Falha na comunicação"_s));
        bruto.stop();
    }
}

TEST_F(CheckoutCartaoTest, AStoppedCheckoutGivesTheErrorReplyWithoutRaising)
{
    const double p = pedido();
    QString resposta;
    // The link comes first, while the fake can still be reached; only then is the address changed.
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    dado(u"UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:%1/api' WHERE id_integracao_api = %2"_s.arg(
        test::FakeHttpServer::closedPort()).arg(chaveTexto(m_api)));
    // The failure comes back as text like any other reply. An exception leaving the call would end
    // the test here.
    EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta),
              u"{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar Falha na comunicação com o "
              "serviço Checkout: conexão recusada\"}"_s);
    dado(u"UPDATE korva_mat.integracao_api SET url = NULL WHERE id_integracao_api = %1"_s.arg(chaveTexto(m_api)));
    // No address: nothing sent and the resource no longer counts as enabled.
    EXPECT_EQ(TCieloCheckout().ConsultarLinkPagamento(chaveTexto(p), resposta), u"Retorno da API vazio. Por favor verifique."_s);
    // The connection itself: the missing address is logged with 500.
    TDrovelinCheckoutConn conn;
    // Filled in by the call with the status that goes with the log entry, separate from the
    // errorCode in the reply.
    int status = 0;
    QString retorno;
    // Calls the connection directly, because the operation above already stops at the missing
    // address and would not show how the connection answers it. The reply says "404" while the
    // status handed back is 500.
    EXPECT_EQ(conn.RequestJson(chaveTexto(m_api), u"G"_s, u"public/v1/products"_s, u"ConsultarLinkPagamento"_s, chaveTexto(p),
                               JsonDocumento::object(), u"x"_s, status, retorno, u"G"_s, TAutenticacao::OAUTH2, false, true),
              u"{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"URL API não informado.\"}"_s);
    EXPECT_EQ(status, 500);
    EXPECT_EQ(dado(u"SELECT situacao FROM korva_mat.integracao_log WHERE chave = '%1' ORDER BY id_integracao_log DESC "
                   "LIMIT 1"_s.arg(chaveTexto(p))),
              u"Integração Pendente (Servidor)"_s);
}

// Thirty lines: the description is cut at 512 characters, its items joined
// by "|" alone; price and weight still count every line.
TEST_F(CheckoutCartaoTest, TheLinksDescriptionIsCutAt512AndTheAmountsCountEveryLine)
{
    const double p = pedido();
    // With the line from pedido() this makes thirty. Rounding each line gives 29 x 15.02 = 435.58,
    // where rounding only the sum of 435.435 would lose 14 cents, so the price shows which way is
    // taken.
    for (int i = 0; i < 29; ++i)
        m_c->insere(u"korva_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, m_c->novaChave()},
                                                 {u"sequencial_pedido"_s, p},
                                                 {u"sequencial_produto"_s, m_produto},
                                                 {u"quantidade"_s, 1.5},
                                                 {u"valor_unitario"_s, 10.01},
                                                 {u"tipo_unidade_medida"_s, u"K"_s}});
    QString resposta;
    ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
    const QByteArray corpo = m_fake.links().value(u"lnk-1"_s);
    // Parsed here, unlike in the link test, because the length of the description and the single
    // values matter, not the order of the fields.
    const nlohmann::json j = nlohmann::json::parse(corpo.toStdString());
    const QString descricao = QString::fromStdString(j["description"].get<std::string>());
    // Cut at 512, then each "|," between items one character shorter.
    EXPECT_LE(descricao.size(), 512);
    // Thirty items have at most 29 separators, and each loses one character after the cut, so the
    // text stays longer than 482. A shorter one would mean it was cut too early.
    EXPECT_GT(descricao.size(), 512 - 30);
    EXPECT_FALSE(descricao.contains(u"|,"_s));
    EXPECT_TRUE(descricao.startsWith(u"PICANHA BOVINA RESFR - "_s)) << descricao.toStdString();
    // 1500.00 + 29 x 15.015 rounded to 15.02 a line = 1935.58; 10 kg + 29 x 1.5 kg.
    EXPECT_EQ(j["price"], "193558");
    // In grams: 10000 for the first line plus 29 x 1500 = 43500.
    EXPECT_EQ(j["weight"], "53500");
}

// The link's weight, one line an order: a shipped line's weighed quantity;
// a shipped line not weighed yet weighs as before shipping (a unit line by
// its average weight, never its count of units as kilograms).
TEST_F(CheckoutCartaoTest, TheLinksWeightTakesTheWeighedQuantityOrTheLinesOwnWeight)
{
    // The weighed and average weights are QVariant so that a row can leave them NULL, which is a
    // different input from a weighed 0.
    struct Caso {
        const char* caso;
        int expedido;
        const char* unidade;
        double quantidade;
        QVariant pesado;
        QVariant pesoMedio;
        const char* gramas;
    };
    // Weighed quantities win when above zero: 9.875 kg gives 9875 grams and 11.2 kg gives 11200. A
    // NULL or zero falls back to the line's own weight, which for units is 4 x 2.5 kg = 10000
    // grams. Units without an average weight count as 0, not as 4 kg.
    const Caso casos[] = {
        {"shipped and weighed", 1, "K", 10, 9.875, QVariant(), "9875"},
        {"shipped, weighed zero: the quantity", 1, "K", 10, 0, QVariant(), "10000"},
        {"shipped, not weighed: the quantity", 1, "K", 10, QVariant(), QVariant(), "10000"},
        {"units shipped and weighed", 1, "U", 4, 11.2, 2.5, "11200"},
        {"units shipped, not weighed: by the average weight", 1, "U", 4, QVariant(), 2.5, "10000"},
        {"units shipped, weighed zero: by the average weight", 1, "U", 4, 0, 2.5, "10000"},
        {"units not shipped", 0, "U", 4, QVariant(), 2.5, "10000"},
        {"units without an average weight", 0, "U", 4, QVariant(), QVariant(), "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = m_c->novaChave();
        // Written out instead of calling pedido(), whose own line of 10 kg would add 10000 grams
        // to each result.
        m_c->insere(u"korva_ven.pedido"_s, {{u"sequencial_pedido"_s, p},
                                            {u"codigo_empresa"_s, m_empresa},
                                            {u"numero_pedido"_s, p - 7000000},
                                            {u"situacao"_s, u"E"_s},
                                            {u"id_especie_cobranca"_s, m_especie},
                                            {u"codigo_cliente"_s, m_cliente},
                                            {u"data_entrega"_s, QDateTime::currentDateTime().addDays(2)}});
        m_c->insere(u"korva_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, m_c->novaChave()},
                                                 {u"sequencial_pedido"_s, p},
                                                 {u"sequencial_produto"_s, m_produto},
                                                 {u"quantidade"_s, c.quantidade},
                                                 {u"valor_unitario"_s, 10},
                                                 {u"tipo_unidade_medida"_s, QString::fromLatin1(c.unidade)},
                                                 {u"expedido"_s, c.expedido},
                                                 {u"quantidade_peso"_s, c.pesado},
                                                 {u"peso_medio_estoque"_s, c.pesoMedio}});
        QString resposta;
        ASSERT_EQ(TCieloCheckout().CriarLinkPagamento(chaveTexto(p), resposta), u"OK"_s);
        // All rows share one fake and each makes another link, so the id is read back and not
        // assumed to be lnk-1.
        const QString link = sql(u"SELECT id_link FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chaveTexto(p)));
        const nlohmann::json j = nlohmann::json::parse(m_fake.links().value(link).toStdString());
        EXPECT_EQ(j["weight"], c.gramas);
    }
}

} // namespace
