// The reclassification webhook of a closed or reopened inbound invoice,
// posted by the detail's save inside its transaction, against a service that
// answers as the firm's integration platform does.
#include "inbound/Detalhe.h"

#include "support/FakeHttpServer.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <mutex>

namespace korva::detalhe_entrada {
namespace {

// Takes a post to any path, records it and answers status 200 with the current body. Success or
// refusal is therefore told by the JSON alone, not by the HTTP status.
class ServicoReclassificacao : public test::FakeHttpServer {
public:
    ServicoReclassificacao()
    {
        server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // The handler runs on a thread of the server while a test may change the answer
            // through responde(), so both take the lock around m_corpo.
            std::lock_guard lock(m_m);
            res.status = 200;
            res.set_content(m_corpo, "application/json");
        });
        // Started last, when the route is in place and no request can come before it.
        start();
    }
    // The answer holds for all later posts until it is changed again, also across tests, since
    // they share one service.
    void responde(const std::string& corpo)
    {
        std::lock_guard lock(m_m);
        m_corpo = corpo;
    }

private:
    std::mutex m_m;
    std::string m_corpo = R"({"status":"OK","message":"recebido"})";
};

// The host's connection takes its password from a password file, as the
// service's log connection does.
class ReclassificacaoNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // Made anew for each test, before the seed's early return, because the folder and the
        // connection are members of the fixture object.
        m_conexao = test::connectWithPassFile(database().name(), m_pasta.path());
        // The service doubles as the flag of the seed: it does not exist until servico() is called
        // below for its address, so the block runs in the first test and is skipped afterwards.
        if (s_servico)
            return;
        // The materials are chosen for the composite cases further down: 8001 has a product but no
        // EFD type, 8002 has both, and 8004 has the type but no product. The integration's address
        // is the local service's, known only once that runs.
        exec(QStringLiteral("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, "
                            "url, usuario, senha) VALUES"
                            " (8001, 'DrovelinWebhooks', '%1/api/', 'korva', 's3gr3d0');"
                            "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                            "id_integracao_api, nome_recurso,"
                            " stored_procedure, codigo_empresa) VALUES (8001, 8001, "
                            "'Reclassificacao', 'webhook/reclassificacao', 301);"
                            // Invoice 8001 receives the parts of material 8001 (product 8001):
                            // product 8002 in warehouse 3.
                            "INSERT INTO korva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (8001);"
                            "INSERT INTO korva_mat.material (codigo_material, id_tipo_item_efd) VALUES (8001, NULL), "
                            "(8002, 8001), (8004, 8001);"
                            "INSERT INTO korva_ven.produto (sequencial_produto, "
                            "codigo_produto, codigo_material) VALUES"
                            " (8001, 'PAI', 8001), (8002, 'PARTE', 8002);"
                            "INSERT INTO korva_ven.composicao (sequencial_produto, "
                            "sequencial_produto_filho, quantidade) VALUES"
                            " (8001, 8002, 2);")
                 .arg(servico().baseUrl()));
        // One number serves as the key of the invoice, its item, the reception and the reception's
        // item, and as the invoice number. The quantities differ so that a payload shows its
        // source: 1 on the invoice's item, 2 in the composition and 4 in the reception.
        for (int n : {8001, 8002}) {
            exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, "
                                "nota_entrada, codigo_empresa,"
                                " situacao, origem, data_entrada, data_emissao, "
                                "sequencial_categoria, codigo_indice,"
                                " codigo_fornecedor, valor_total, especie, serie, peso_liquido) VALUES (%1, "
                                "%1, 301, 'A', 'M',"
                                " DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001, 10, "
                                // The net weight the reception below weighed: no divergence.
                                "'NFE', '1', 12.5);"
                                "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, "
                                "sequencial_nota_entrada,"
                                " codigo_material, quantidade) VALUES (%1, %1, 8001, 1);"
                                "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, "
                                "codigo_empresa,"
                                " data_recepcao, numero_nota, serie, id_entidade, "
                                "tipo_documento) VALUES"
                                " (%1, 301, DATE '2026-12-15', %1, '1', 3001, 'N');"
                                "INSERT INTO korva_ven.item_recepcao_produto "
                                "(id_item_recepcao_produto,"
                                " id_recepcao_produto, sequencial_produto, codigo_almoxarifado, "
                                "quantidade, peso)"
                                " VALUES (%1, %1, 8002, 3, 4, 12.5);")
                     .arg(n));
        }
        // Only 8001 holds a composite item: product 8002 put into its own stock account.
        exec(u"INSERT INTO korva_mat.conta_corrente_estoque (sequencial_estoque, codigo_material) VALUES"
             u" (8001, 8002), (8003, 8002);"
             u"INSERT INTO korva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
             u" sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (8001, 8001, 8001, 8002, 8001)"_s);
    }

    static ServicoReclassificacao& servico()
    {
        // Created on first use and kept for the suite, so that the address stored by the seed
        // stays good for all its tests.
        if (!s_servico)
            s_servico = std::make_unique<ServicoReclassificacao>();
        return *s_servico;
    }
    static void TearDownTestSuite()
    {
        // Stops the service and at the same time clears the seed's flag, so a later run of the
        // suite seeds again.
        s_servico.reset();
        DetalheTest::TearDownTestSuite();
    }

    // Opens invoice n, marks it as a close marks it (operation, sending)
    // and saves it with a new total; answers the detail's flag after it.
    QString grava(int n, const QString& operacao, double total)
    {
        // Copied while the detail is open. If the detail does not open it stays empty, and the
        // comparison with S or N fails.
        QString envia;
        test::ScriptedDialogs dialogs;
        abreLista(
            dialogs,
            [&](TF_Nota_Entrada_Novo& l) {
                // A save closes the invoice: the closed ones are listed too.
                if (!l.CkbFechadas->isChecked()) {
                    // The press after the click runs the search again, since the invoice may have
                    // been closed by an earlier save and would not be found among the open ones.
                    test::UiDriver::click(l.CkbFechadas);
                    test::UiDriver::pressButton(l.btnLocaliza);
                }
                clicaLinha(l, n);
                dialogs.expectModal([&](QWidget* w) {
                    auto& d = *qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                    // Set by hand after the detail has opened and before the save, which stands in
                    // for the close or reopen button; the press itself is covered by the last
                    // test.
                    d.Tipo_Operacao = operacao;
                    d.EnviaWebHooks = u"S"_s;
                    // Each call brings a total of its own, so the tests can tell from the database
                    // whether the save was kept.
                    poe(d, "VALOR_TOTAL", total);
                    test::UiDriver::pressButton(d.B_Grava);
                    envia = d.EnviaWebHooks;
                    return 0;
                });
                ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
            },
            301, m_conexao.get());
        dialogs.verify();
        return envia;
    }

    // Compared as text, with the column's two decimals: 20 reads back as 20.00.
    QString total(int n)
    {
        return scalar(QStringLiteral("SELECT valor_total FROM korva_mat.nota_entrada WHERE "
                                     "sequencial_nota_entrada = %1")
                          .arg(n));
    }

    // Declared before the connection, and so destroyed after it: the password file is there as
    // long as the connection is.
    QTemporaryDir m_pasta;
    test::ConnPtr m_conexao;
    static inline std::unique_ptr<ServicoReclassificacao> s_servico;
};

TEST_F(ReclassificacaoNotaEntradaTest, AnOkPostsOnceAndClearsTheFlag)
{
    // Counted from here, because the service is shared and its requests add up over the tests.
    const int antes = servico().requestCount();
    EXPECT_EQ(grava(8001, u"I"_s, 20), u"N"_s);
    ASSERT_EQ(servico().requestCount(), antes + 1);
    const QJsonObject doc = QJsonDocument::fromJson(servico().requests().last().body).object();
    EXPECT_EQ(doc.value(u"documento"_s).toString(), u"Reclassificacao"_s);
    EXPECT_EQ(doc.value(u"operacao"_s).toString(), u"insert"_s);
    const QJsonObject dados = doc.value(u"dados"_s).toObject();
    EXPECT_EQ(dados.value(u"documento"_s).toString(), u"NE8001"_s);
    // The entry date with a zero time; the issue date would be 2026-12-06.
    EXPECT_EQ(dados.value(u"data"_s).toString(), u"2026-12-15 00:00:00"_s);
    const QJsonObject item = dados.value(u"itens"_s).toArray().first().toObject();
    // Origin and destination are the composite pair, 8001 and its part 8002. The quantity 1 equals
    // the invoice item's and not the reception's 4, while warehouse 3 and weight 12.5 are the
    // values stored with the reception.
    EXPECT_EQ(item.value(u"codigo_produto_origem"_s).toString(), u"8001"_s);
    EXPECT_EQ(item.value(u"codigo_produto_destino"_s).toString(), u"8002"_s);
    EXPECT_EQ(item.value(u"codigo_almoxarifado_origem"_s).toDouble(), 3);
    EXPECT_EQ(item.value(u"quantidade"_s).toDouble(), 1);
    EXPECT_EQ(item.value(u"peso"_s).toDouble(), 12.5);
    EXPECT_EQ(total(8001), u"20.00"_s);
}

TEST_F(ReclassificacaoNotaEntradaTest, AnotherAnswerCancelsTheSave)
{
    // Set for one save and put back before the checks, so a failing ASSERT cannot leave the
    // refusal to the next test.
    servico().responde(R"({"status":"ERRO","message":"Produto sem saldo"})");
    const int antes = servico().requestCount();
    EXPECT_EQ(grava(8001, u"D"_s, 30), u"S"_s);
    servico().responde(R"({"status":"OK","message":"recebido"})");
    // The post did go out; it is the answer that makes the save fail, with the service's message
    // at the end of the error.
    EXPECT_EQ(servico().requestCount(), antes + 1);
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_EQ(m_erros.first(), u"Erro ao comunicar com o WebHooks Produto sem saldo"_s);
    m_erros.clear();
    // Tested as "not 30.00" because the total before depends on which tests ran: 10.00 from the
    // seed or 20.00 after the first one.
    EXPECT_NE(total(8001), u"30.00"_s);
}

TEST_F(ReclassificacaoNotaEntradaTest, NoCompositeItemOrNoCloseOrReopenPostsNothing)
{
    const int antes = servico().requestCount();
    // Invoice 8002 has no composite row and 8001 has one but the operation N. Both saves go
    // through, as the totals show, and the flag stays S because nothing was sent.
    EXPECT_EQ(grava(8002, u"I"_s, 40), u"S"_s);
    EXPECT_EQ(grava(8001, u"N"_s, 50), u"S"_s);
    EXPECT_EQ(servico().requestCount(), antes);
    EXPECT_EQ(total(8002), u"40.00"_s);
    EXPECT_EQ(total(8001), u"50.00"_s);
}

// A composite row of invoice 8002's item counts only when whole: its item,
// the component as material and product, its stock account and the
// component's EFD item type.
TEST_F(ReclassificacaoNotaEntradaTest, OnlyAWholeCompositeRowPostsTheReclassification)
{
    struct Caso {
        const char* nome;
        const char* item;       // the composite row's item
        const char* componente; // its component material
        const char* estoque;    // its stock account
        bool posta;
    };
    // The first row is complete and each other spoils one link: stock account 8099 does not exist,
    // item 8001 belongs to invoice 8001, the item is NULL, material 8001 has no EFD type, and 8004
    // has no product.
    const Caso casos[] = {
        {"whole", "8002", "8002", "8001", true},
        {"no stock account", "8002", "8002", "8099", false},
        {"another invoice's item", "8001", "8002", "8001", false},
        {"no item", "NULL", "8002", "8001", false},
        {"component without EFD type", "8002", "8001", "8001", false},
        {"component that is no product", "8002", "8004", "8001", false},
    };
    double valor = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case reuses id 8002, so the row of the case before has to go first.
        exec(QStringLiteral("DELETE FROM korva_mat.item_entrada_composto WHERE id_item_entrada_composto = 8002;"
                            "INSERT INTO korva_mat.item_entrada_composto (id_item_entrada_composto,"
                            " sequencial_nota_entrada, sequencial_item_entrada, codigo_material, sequencial_estoque)"
                            " VALUES (8002, 8002, %1, %2, %3)")
                 .arg(QLatin1String(c.item), QLatin1String(c.componente), QLatin1String(c.estoque)));
        const int antes = servico().requestCount();
        // Runs from 61 to 66, so that each round's total proves its own save; an incomplete row
        // stops the post but not the save.
        valor += 1;
        EXPECT_EQ(grava(8002, u"I"_s, valor), c.posta ? u"N"_s : u"S"_s);
        EXPECT_EQ(servico().requestCount(), antes + (c.posta ? 1 : 0));
        EXPECT_EQ(total(8002), QString::number(valor, 'f', 2));
    }
    // The test of an invoice without composite items relies on 8002 having none, whatever the
    // order of the tests.
    exec(u"DELETE FROM korva_mat.item_entrada_composto WHERE id_item_entrada_composto = 8002"_s);
}

// The close's press: reaching F posts the close once, the reopen posts once;
// a save that fails after F leaves the situation as read and posts nothing.
TEST_F(ReclassificacaoNotaEntradaTest, ACloseAndAReopenPostOnceAFailedSavePostsNothing)
{
    // An invoice of its own, with the same reception and a complete composite row, so that closing
    // and reopening it does not disturb 8001 and 8002. It gets stock account 8003, which the seed
    // created for the same material.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, valor_total, especie,"
         " serie, peso_liquido) VALUES (8003, 8003, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', 3001, 1,"
         " 3001, 10, 'NFE', '1', 12.5);"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (8003, 8003, 8001, 1);"
         "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota,"
         " serie, id_entidade, tipo_documento) VALUES (8003, 301, DATE '2026-12-15', 8003, '1', 3001, 'N');"
         "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto,"
         " sequencial_produto, codigo_almoxarifado, quantidade, peso) VALUES (8003, 8003, 8002, 3, 4, 12.5);"
         "INSERT INTO korva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
         " sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (8003, 8003, 8003, 8002, 8003)"_s);
    // The server refuses the closed situation of this invoice once.
    ownerExec(
        u"CREATE FUNCTION korva_mat.teste_recusa_8003() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.sequencial_nota_entrada = 8003 AND NEW.situacao = 'F' THEN RAISE EXCEPTION 'disco cheio'; END IF;"
        " RETURN NEW; END $$;"
        "CREATE TRIGGER teste_recusa_8003 BEFORE UPDATE ON korva_mat.nota_entrada FOR EACH ROW"
        " EXECUTE FUNCTION korva_mat.teste_recusa_8003()"_s);
    // Opens invoice n, presses the close or reopen button once and hands back its caption, which
    // is read before the window goes. The caption names the next action: "Reabrir" means the
    // invoice is now closed.
    auto pressiona = [this](int n, QString* legenda) {
        test::ScriptedDialogs dialogs;
        abreLista(
            dialogs,
            [&](TF_Nota_Entrada_Novo& l) {
                if (!l.CkbFechadas->isChecked()) {
                    test::UiDriver::click(l.CkbFechadas);
                    test::UiDriver::pressButton(l.btnLocaliza);
                }
                clicaLinha(l, n);
                dialogs.expectModal([&](QWidget* w) {
                    auto& d = *qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                    EXPECT_TRUE(test::UiDriver::pressButton(d.b_conferir_nota));
                    *legenda = d.b_conferir_nota->text();
                    // Holds after all three presses: the failed close leaves nothing waiting to be
                    // sent, and the two accepted ones clear the flag.
                    EXPECT_EQ(d.EnviaWebHooks, u"N"_s);
                    return 0;
                });
                ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
            },
            301, m_conexao.get());
        dialogs.verify();
    };
    auto situacao = [this] {
        // concat() takes NULL as empty text, so "A|" also checks that no divergence date was
        // written; with the || operator the whole result would be NULL.
        return scalar(u"SELECT concat(situacao, '|', data_baixa_divergencia) FROM korva_mat.nota_entrada"
                      " WHERE sequencial_nota_entrada = 8003"_s);
    };
    const int antes = servico().requestCount();
    QString legenda;
    // The first press meets the trigger, which raises when the row is about to become 'F'.
    // Caption, stored situation and request count must all be as before, with the trigger's text
    // inside the single error.
    pressiona(8003, &legenda);
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_NE(m_erros.first().indexOf(u"disco cheio"_s), -1);
    m_erros.clear();
    EXPECT_EQ(legenda, u"&Fechar Nota"_s);
    EXPECT_EQ(situacao(), u"A|"_s);
    EXPECT_EQ(servico().requestCount(), antes);

    // The refusal lasts as long as the trigger exists. It is dropped before its function, because
    // PostgreSQL does not drop a function that a trigger still uses.
    ownerExec(u"DROP TRIGGER teste_recusa_8003 ON korva_mat.nota_entrada;"
                         "DROP FUNCTION korva_mat.teste_recusa_8003()"_s);
    // The same press now succeeds: the invoice is closed and exactly one post is added.
    pressiona(8003, &legenda);
    EXPECT_EQ(legenda, u"&Reabrir Nota"_s);
    EXPECT_EQ(situacao(), u"F|"_s);
    ASSERT_EQ(servico().requestCount(), antes + 1);
    EXPECT_EQ(QJsonDocument::fromJson(servico().requests().last().body).object().value(u"operacao"_s).toString(),
              u"insert"_s);
    // The third press reopens the invoice, giving two posts in all. Its operation is pinned only
    // as different from "insert", and the invoice ends open, as it began.
    pressiona(8003, &legenda);
    EXPECT_EQ(legenda, u"&Fechar Nota"_s);
    EXPECT_EQ(situacao(), u"A|"_s);
    ASSERT_EQ(servico().requestCount(), antes + 2);
    EXPECT_NE(QJsonDocument::fromJson(servico().requests().last().body).object().value(u"operacao"_s).toString(),
              u"insert"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
