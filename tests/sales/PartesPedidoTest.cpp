/*
 * Drives the order list and its header dialog over a PostgreSQL database and checks what a sales
 * order accepts, proposes and stores for its customer, agent, category, price table, payment
 * condition, collection species, team, region and section. The fixture builds a company of its own
 * for a case, the case bends a few rows, and the header is opened through the list's buttons, so
 * the checks run inside a callback while the modal is still open. Dialogs are scripted before the
 * step that raises them and verified afterwards; stored results are then read back by SQL. The
 * fixture's key members change with every new world, so texts holding keys are built only once
 * that world exists.
 */
#include "Pedidos.h"

#include "core/CreditoCliente.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_MotivoSintegra.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/FakeHttpServer.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Memo.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using test::UiDriver;
using namespace Qt::StringLiterals;

namespace {

// Keys travel as doubles, and the default number format keeps six significant digits: 1234567
// would come out as 1.23457e+06. With 'f' and no decimals it stays 1234567, which fits an SQL text
// as well as a comparison with what a field shows.
QString chave(double v) { return QString::number(v, 'f', 0); }

// The order's parties on a world whose user is the agent's own entity.
class PartesPedidoTest : public test::PedidosFixture {
protected:
    // The base set-up has to come first, since novoMundo already runs SQL through the session.
    // Tests with a single scenario work on the world made here; those that loop over cases, or
    // need other sales parameters, call novoMundo again and leave this world behind.
    void SetUp() override
    {
        PedidosFixture::SetUp();
        novoMundo();
    }

    void novoMundo(const Campos& parametros = {})
    {
        // The counter is static, so it runs on over all the tests of the process: the first world
        // is company 700, the next 701. That is what lets a test count orders by codigo_empresa
        // and expect exactly 0 or 1 although earlier cases left their rows in the same tables.
        static int empresa = 700;
        mundo(empresa++, parametros);
        // Ties the login's employee row to the agent's entity, from which a new header proposes
        // its agent. Employee names are stored in upper case, hence upper(session_user). The row
        // is shared by all worlds, so a new world moves the user on to its own agent.
        exec(u"UPDATE korva_rh.funcionario SET id_entidade = (SELECT id_entidade FROM korva_fin.representante WHERE "
             "codigo_representante = %1) WHERE username = upper(session_user)"_s.arg(chave(agente)));
        // The header's agent field takes the code of the entity, while the order stores
        // codigo_representante. Both are needed: this one to type and to compare with the field,
        // agente to compare with the stored row.
        entidadeAgente = scalar(u"SELECT e.codigo_entidade FROM korva_ven.entidade e JOIN korva_fin.representante r ON "
                                "r.id_entidade = e.id_entidade WHERE r.codigo_representante = %1"_s.arg(chave(agente)))
                             .toDouble();
        // No registry query unless a test asks for one.
        exec(u"UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = %1"_s
                 .arg(chave(categoria)));
        linha = id();
        // Both places of %2 are filled with the same key, so product 1234 gets the code P1234. The
        // tests that type a product, or expect one named in a message, build the same text from
        // produto.
        exec(u"UPDATE korva_ven.produto SET sequencial_linha = %1, tipo_unidade_expedicao = 'U', "
             "forma_expedicao_padrao = 'L', codigo_unidade_peso = NULL, codigo_produto = 'P%2' WHERE sequencial_produto = %2"_s
                 .arg(chave(linha), chave(produto)));
        insereLinha(session(), u"korva_ven.linha_representante"_s,
                    {{"sequencial_linha", linha}, {"codigo_representante", agente}});
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", produto}, {"preco", 20}});
        // The table's price is the line's.
        const double tipo = id();
        insereLinha(session(), u"korva_ven.tipo_tabela"_s, {{"id_tipo_tabela", tipo}, {"permitir_alterar_preco", 0}});
        exec(u"UPDATE korva_ven.tabela_preco SET id_tipo_tabela = %1 WHERE sequencial_tabela_preco = %2"_s.arg(
            chave(tipo), chave(tabela)));
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva.config_korva)"_s);
        // These settings belong to the installation, not to a company, and the update has no
        // WHERE, so a value set by an earlier test is put back here. A test that needs another
        // value, such as order numbers from the sequence, has to set it after novoMundo.
        ownerExec(u"UPDATE korva.config_korva SET utiliza_tabela_preco = 0, limite_itens_pedido = NULL, "
                  "controla_numeracao_pedido = 0"_s);
    }

    // "&Altera" on the order; drive works the header.
    void altera(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& drive)
    {
        // The list of an earlier call is dropped and opened again, so that it loads the rows of
        // the present world. Orders and preparations must therefore be written before altera is
        // called; what is to change under an open header belongs in drive.
        tela.reset();
        abre();
        localiza();
        // locate makes the order the list's current row, which the click below then opens.
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        // Scripted before the click, because click() returns only after the modal has ended. The
        // callback holds its own copy of drive and runs it on the open header; the Cancel it
        // returns is the result the modal hands back once drive is through.
        dialogs.expectModal([drive](QWidget* w) {
            drive(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    // "&Novo" on the list; drive works the new order's header.
    void novo(test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& drive)
    {
        tela.reset();
        abre();
        dialogs.expectModal([drive](QWidget* w) {
            drive(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        // A disabled button ignores click() without a word. Asserting its state first makes that
        // show as a failure here and not as a header that did not open.
        ASSERT_TRUE(tela->B_Novo->isVisible() && tela->B_Novo->isEnabled());
        tela->B_Novo->click();
    }

    // The column is pasted into the SELECT as it stands, so an expression does as well as a name:
    // some tests pass concat(...) or coalesce(...) to compare several columns at once or to tell a
    // null from an empty text.
    QString coluna(double p, const char* c)
    {
        return scalar(u"SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(QLatin1String(c), chave(p)));
    }

    int conta(const QString& sql) { return scalar(sql).toInt(); }

    // Opens a connection of its own for each call, so it sees committed rows only, whatever the
    // fixture's session has pending; some tests rely on just that to watch an open transaction
    // from outside. A failed query returns the server's message as the value, which then appears
    // in the failed comparison. A null, or a result without rows, comes back as an empty text.
    static QString doDono(const QString& sql)
    {
        test::ConnPtr c = database().connectOwner();
        PGresult* r = PQexec(c.get(), sql.toUtf8().constData());
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                : QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return v;
    }

    // The category asks the registry, whose manager does not answer.
    void registroSemResposta()
    {
        // Must follow novoMundo, which turns the query off for the world's category and sets the
        // keys used here.
        exec(u"UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = %1"_s
                 .arg(chave(categoria)));
        // An answer kept from an earlier case could be used instead of a query, since the worlds'
        // customers share their tax number. With the cache empty the save has to turn to the
        // manager.
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = %1"_s.arg(chave(m_empresa)));
        // The row is deleted and written anew, as the company may already have one. The manager's
        // address points to this machine, on a port where nothing listens, so the connection fails
        // at once and the order is left unanswered without waiting for a time limit.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, cgc, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha) VALUES (%1, '11.444.777/0001-61', 'http://127.0.0.1', %2, 'grupo 1', 'manager', "
             "'s3gr3do:manager')"_s.arg(chave(m_empresa))
                 .arg(test::FakeHttpServer::closedPort()));
    }

    void direitoDeHabilitar(int v)
    {
        // Grants (1) or withdraws (0) the right of the logged-in user, the one who clicks the
        // enable button. It is separate from the right of the user who confirms with a second
        // login, which supervisorHabilita sets; enabling an order needs both.
        exec(u"UPDATE korva_rh.funcionario SET libera_pedido_sem_sintegra = %1 WHERE username = upper(session_user)"_s.arg(v));
    }
    // The confirming user (the second login) and its own right to enable.
    void supervisorHabilita(int v)
    {
        // Employees are not per company, so the row may be there from an earlier test. The upsert
        // creates it or changes just the right, which lets a test call this twice, first with 0
        // and then with 1.
        exec(u"INSERT INTO korva_rh.funcionario (username, libera_pedido_sem_sintegra) VALUES ('%1', %2) "
             "ON CONFLICT (username) DO UPDATE SET libera_pedido_sem_sintegra = EXCLUDED.libera_pedido_sem_sintegra"_s
                 .arg(test::testUser2().toUpper())
                 .arg(v));
    }

    // A CEP of this world that no city has.
    QString semCidade() const { return u"2%1"_s.arg(qint64(cidade) % 10000000, 7, 10, QLatin1Char('0')); }

    // Entity code of the world's agent, read by novoMundo and replaced with each new world. It is
    // what the header's agent field shows and takes; the key stored on the order is agente.
    double entidadeAgente = 0;
    double linha = 0;
};

// "&Novo": the agent of the user's entity; the customer typed proposes its
// region, category, table, condition and species, and with all ready the
// first line opens; the header is saved through every check, its number
// from the sequence, its order occurrence written.
TEST_F(PartesPedidoTest, ANewOrderFromNovoToItsFirstLine)
{
    // Has to come after SetUp, whose novoMundo puts the setting back to 0. With 1 the number is
    // drawn from sq_pedido, which the comparison with the sequence's last_value relies on further
    // down.
    ownerExec(u"UPDATE korva.config_korva SET controla_numeracao_pedido = 1"_s);
    test::ScriptedDialogs dialogs;
    double numero = 0;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_LE(h.width(), 1366);
        EXPECT_LE(h.height(), 768);
        // Nothing has been typed yet: the agent comes from the entity of the logged-in user, and
        // the field shows its entity code, not the agent's key.
        EXPECT_EQ(h.DBEdit1->text(), chave(entidadeAgente));
        EXPECT_EQ(h.MainTable->fieldByName(u"NOME_FANTASIA_REPRESENTANTE"_s).asString(), u"Agente"_s);
        ASSERT_TRUE(h.DBEdit4->isVisible() && h.DBEdit4->isEnabled());
        // Queued before the customer is typed, because that one entry completes the header: on
        // leaving the field the parties are proposed, the order is stored and the line dialog
        // opens, all within the call of digita below.
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<TF_DigitacaoPedidoDetalheProduto*>(w);
            // The header was stored before its first line.
            numero = h.MainTable->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
            // Read by SQL while the line dialog is still open, which shows the header's row is in
            // the table before a line can refer to it.
            EXPECT_EQ(coluna(numero, "codigo_cliente"), chave(cliente));
            digita(t.Codigo_Produto, u"P"_s + chave(produto));
            digita(t.DBEdit2, u"10"_s, false);
            // The quantity was typed without leaving its field, and click() called from code moves
            // no focus. Setting the focus elsewhere and letting the events run makes the field's
            // exit happen before the line is saved.
            t.Codigo_Produto->setFocus();
            QCoreApplication::processEvents();
            t.B_Grava->click();
            return int(ui::Ok);
        });
        digita(h.DBEdit4, chave(cliente));
        // By now the line dialog has come and gone, so the checks from here on see the header
        // after its save and with its first line, which is why one record is expected in
        // Q_Item_Pedido.
        EXPECT_EQ(h.MainTable->fieldByName(u"REGIAO_VENDA"_s).asString(), u"Capital"_s);
        EXPECT_EQ(h.DBEdit3->text(), chave(categoria));
        EXPECT_EQ(h.edtNumeroTabela->text(), chave(tabela));
        // The world's agent has a single price table, so there is nothing to choose and the field
        // is locked.
        EXPECT_FALSE(h.edtNumeroTabela->isEnabled());
        EXPECT_EQ(h.edtCondicaoPagamento->text(), chave(condicao));
        EXPECT_EQ(h.DBEdit11->text(), chave(especie));
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 1);
        // Leaves a picture of the filled header in an output folder beside the test program; the
        // folder is made first, since saving a picture does not create one.
        const QDir saida(QCoreApplication::applicationDirPath() + u"/output"_s);
        EXPECT_TRUE(saida.mkpath(u"."_s));
        EXPECT_TRUE(h.grab().save(saida.filePath(u"novo_pedido.png"_s), "PNG"));
    });
    dialogs.verify();
    // The number is the sequence's last.
    ASSERT_EQ(chave(numero), doDono(u"SELECT last_value FROM korva_ven.sq_pedido"_s));
    // One text for the whole row. concat_ws leaves nulls out together with their separator, so a
    // column that was not filled makes the text shorter and the comparison fails instead of
    // passing as an empty value.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', codigo_cliente, codigo_representante, sequencial_categoria_pedido, "
                     "sequencial_tabela_preco, sequencial_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda, "
                     "situacao_sintegra, local_expedicao) FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chave(numero))),
              QStringList({chave(cliente), chave(agente), chave(categoria), chave(tabela), chave(condicao), chave(especie),
                           chave(regiao), u"H"_s, u"L"_s})
                  .join(u'|'));
    EXPECT_EQ(conta(u"SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s.arg(chave(numero))), 1);
    EXPECT_EQ(doDono(u"SELECT count(*) FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido = %1"_s.arg(chave(numero))),
              u"1"_s);
}

// Each check of a save, in the chain's order, refusing an order: its
// message, the field it focuses (else the focus stays where the user typed),
// the row still editing, nothing written.
TEST_F(PartesPedidoTest, EachCheckOfTheSaveRefusesWithItsMessage)
{
    using Tela = std::function<void(TF_DigitacaoPedidoDetalhe&)>;
    // One refusal. The order is inserted first, then prepara runs, then the header opens, then
    // naTela: a row that must be in place while the header loads or a value is typed, and gone by
    // the save, is therefore removed in naTela and not in prepara.
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        const char* mensagem; // with the world's keys as in the SQL
        // The default is the memo in which the test types last. A check that sets no focus of its
        // own leaves it there, so this also proves that the refusal did not move the user.
        const char* foco = "DBMemo5";
        Campos parametros = {}; // the company's sales parameters
        Campos pedido = {};
        Tela naTela = {}; // what the user or another workstation does on the open header
        const char* aoSair = nullptr; // what the focused field says as "&Sair" takes the focus, keeping it
        bool comLinhas = false;        // an order with lines: no closing question before the checks
        const char* pagina = nullptr;  // the header's page the step shows
    };
    // The world's keys are read when the case runs, on its own world.
    double outro = 0; // a key the case makes
    // Fills the placeholders with the keys as they stand at the call. outro is held by reference,
    // so a key drawn during preparation is seen: with outro at 5000, "{outro} + 1" becomes "5000 +
    // 1". The text is taken by value because replace changes it in place. SQL and expected
    // messages go through the same function.
    const auto troca = [this, &outro](QString s) {
        return s.replace(u"{cliente}"_s, chave(cliente))
            .replace(u"{agente}"_s, chave(agente))
            .replace(u"{cidade}"_s, chave(cidade))
            .replace(u"{tabela}"_s, chave(tabela))
            .replace(u"{condicao}"_s, chave(condicao))
            .replace(u"{categoria}"_s, chave(categoria))
            .replace(u"{regiao}"_s, chave(regiao))
            .replace(u"{especie}"_s, chave(especie))
            .replace(u"{outro}"_s, chave(outro))
            .replace(u"{produto}"_s, chave(produto))
            .replace(u"{usuario}"_s, test::testUser().toUpper())
            .replace(u"{empresa}"_s, chave(m_empresa));
    };
    // Runs several statements from one text, one at a time. The split is on a semicolon followed
    // by a space and knows nothing of quotes, so a literal with that pair in it would be cut in
    // two; the case texts must not contain it.
    const auto roda = [this, troca](const QString& texto) {
        for (const QString& comando : troca(texto).split(u"; "_s))
            exec(comando);
    };
    // These wrap a text into a function and expand it only when that function runs. The table of
    // cases is built before any case has its world, so expanding here would put the keys of the
    // world made by SetUp into every statement.
    const auto sql = [roda](QString texto) { return [roda, texto] { roda(texto); }; };
    const auto naTelaSql = [roda](QString texto) { return [roda, texto](TF_DigitacaoPedidoDetalhe&) { roda(texto); }; };
    // A key of this world for the case's own rows, then its SQL.
    const auto novo = [this, &outro, roda](QString texto) {
        return [this, &outro, roda, texto] {
            // Drawn as the case is prepared and before the text is expanded, since the text refers
            // to it as {outro}. Within this test the name novo means this helper and hides the
            // fixture's method, which opens a new order.
            outro = id();
            roda(texto);
        };
    };
    const auto nada = [] {};
    // 'R' makes the header work by sales region and 'E' by sales team. Both bring checks that the
    // default world skips, so the cases about regions and teams have to ask for them.
    const Campos regiaoAgente = {{"filtro_digitacao_pedido", "R"}};
    const Campos modoEquipe = {{"filtro_digitacao_pedido", "E"}};
    // The last statement puts the team on the order, which exists by the time a case is prepared.
    // The user is made a member but the agent is not: left as it is, the save is refused for the
    // agent, and with the user's row deleted under the open header it is refused for the user.
    const QString equipe = u"INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES "
                           "({outro}, {outro}, 'Equipe'); INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, "
                           "username) VALUES ({outro}, upper(session_user)); UPDATE korva_ven.pedido SET "
                           "id_equipe_venda = {outro} WHERE codigo_empresa = {empresa}"_s;
    // In each entry one thing is wrong in a world that is otherwise valid, so the message expected
    // is that of a single check. An entry that damages two things would be answered by whichever
    // check comes first in the chain.
    const std::vector<Caso> casos = {
        {"category deactivated after it was typed",
         novo(u"INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES ({outro}, 'Outra'); "
              "INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) "
              "VALUES ({outro}, {agente})"_s),
         "Atenção! Esta categoria está desativada!", "DBEdit3", {}, {},
         [&](TF_DigitacaoPedidoDetalhe& h) {
             // The category is typed while still active, so leaving the field accepts it; the
             // deactivation that follows is then found by the save alone. With the two steps the
             // other way round the field itself would refuse it.
             digita(h.DBEdit3, chave(outro));
             roda(u"UPDATE korva_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = {outro}"_s);
         },
         "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!"},
        {"entity without CEP", sql(u"UPDATE korva_ven.entidade SET cep = NULL WHERE codigo_entidade = {cliente}"_s),
         "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!"},
        {"CEP without city",
         sql(u"INSERT INTO korva_fin.cep (cep) VALUES ('99999999'); UPDATE korva_ven.entidade SET cep = '99999999' "
             "WHERE codigo_entidade = {cliente}"_s),
         "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: 99999999"},
        {"city without IBGE code", sql(u"UPDATE korva_fin.cidade SET codigo_municipio_ibge = NULL WHERE codigo_cidade = {cidade}"_s),
         "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: {cidade} - Campinas"},
        {"customer without CEP", sql(u"UPDATE korva_fin.cliente SET cep = NULL WHERE codigo_cliente = {cliente}"_s),
         "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!"},
        {"customer's CEP without city",
         sql(u"INSERT INTO korva_fin.cep (cep) VALUES ('99999998'); UPDATE korva_fin.cliente SET cep = '99999998' "
             "WHERE codigo_cliente = {cliente}"_s),
         "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: 99999998"},
        {"reserved number without a series", nada,
         "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!", "DBMemo5",
         {}, {},
         [](TF_DigitacaoPedidoDetalhe& h) {
             // The panel's stand-in, until the header shows its own.
             auto* painel = new QFrame(&h);
             // The frame has the header as its parent, so it is deleted along with it and needs no
             // cleaning up. Only the number is filled in below; the series stays empty, which is
             // what the check objects to.
             painel->show();
             h.pnlNumeroReservado = painel;
             h.MainTable->fieldByName(u"NUMERO_RESERVADO_NOTA"_s).setAsFloat(501);
         }},
        {"region no longer the user's",
         sql(u"UPDATE korva_rh.funcionario SET visualizar_pedidos = 0 WHERE username = upper(session_user); INSERT INTO "
             "korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), {regiao})"_s),
         "Região de Venda não permitida para o usuário! ", "DBMemo5", regiaoAgente, {},
         naTelaSql(u"DELETE FROM korva_fin.regiao_usuario WHERE sequencial_regiao_venda = {regiao}"_s)},
        {"team no longer the user's", novo(equipe),
         "O usuário \"{usuario}\" não possui permissão de cadastro de pedidos\nna Equipe de Venda informada ou a equipe "
         "de venda não existe.\n\nInforme uma Equipe de Venda válida!",
         "dbEquipeVenda", modoEquipe, {},
         naTelaSql(u"DELETE FROM korva_ven.equipe_venda_usuario WHERE id_equipe_venda = {outro}"_s)},
        {"agent no member of the team", novo(equipe),
         // The agent's field is locked on a stored order: the pages take the focus.
         "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !", "PageControl1",
         modoEquipe},
        {"blocked customer",
         sql(u"INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
             "VALUES (nextval('korva_fin.sq_historico_bloqueio_cliente'), {cliente}, '2026-03-01', 'L'), "
             "(nextval('korva_fin.sq_historico_bloqueio_cliente'), {cliente}, '2026-03-02', 'B')"_s),
         "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"customer of another agent",
         sql(u"DELETE FROM korva_fin.cliente_representante WHERE codigo_cliente = {cliente}"_s),
         "Esse Cliente não é deste Representante!"},
        {"blocked table",
         sql(u"INSERT INTO korva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) VALUES "
             "({tabela}, '2026-03-01', 'B')"_s),
         "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"table no longer of the agent", nada, "Essa Tabela de Preço não pertence a este Representante!", "DBMemo5", {},
         {}, naTelaSql(u"DELETE FROM korva_ven.tabela_preco_representante WHERE codigo_representante = {agente}"_s)},
        {"condition not of the customer's situation",
         sql(u"DELETE FROM korva_fin.condicao_situacao WHERE sequencial_condicao_pagamento = {condicao}"_s),
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"table of conditions without the order's",
         sql(u"UPDATE korva_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = {tabela}"_s),
         "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        {"species no longer of the agent", nada,
         "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", "DBMemo5", {},
         {}, naTelaSql(u"DELETE FROM korva_fin.especie_cobranca_repres WHERE codigo_representante = {agente}"_s)},
        {"species not of the region",
         novo(u"INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES ({outro}, 'Cheque', "
              "'CH'); INSERT INTO korva_fin.regiao_especie_cobranca (sequencial_regiao_venda, id_especie_cobranca) VALUES "
              "({regiao}, {outro})"_s),
         "Espécie de Cobrança não permitida para esta Região de Venda! ", "DBMemo5", regiaoAgente},
        {"agent not of the region", nada, "Este agente não é permitido para a região do cliente!", "DBMemo5",
         regiaoAgente},
        {"region not the user's, who sees not all",
         sql(u"INSERT INTO korva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES "
             "({agente}, {regiao}); UPDATE korva_rh.funcionario SET visualizar_regioes = 0 WHERE username = "
             "upper(session_user)"_s),
         "Região de Venda não permitida para o usuário!\nUsuário sem permissão de visualizar todas as regiões de venda",
         "DBMemo5", regiaoAgente},
        {"agent not of the user's region",
         sql(u"UPDATE korva_rh.funcionario SET visualizar_pedidos = 0 WHERE username = upper(session_user); INSERT INTO "
             "korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), {regiao})"_s),
         "Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! ", "DBMemo5", regiaoAgente},
        {"category not of the agent",
         sql(u"DELETE FROM korva_ven.categoria_pedido_representante WHERE codigo_representante = {agente}"_s),
         "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        {"category not of the customer", nada,
         "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!", "DBMemo5",
         {{"filtro_categoria_pedido", 1}}},
        {"category of neither",
         sql(u"DELETE FROM korva_ven.categoria_pedido_representante WHERE codigo_representante = {agente}"_s),
         "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", "DBMemo5",
         {{"filtro_categoria_pedido", 2}}},
        {"category of other companies only",
         sql(u"UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = {categoria}"_s),
         "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        {"customer's entity recoded meanwhile", nada, "Este Cliente não pertence ao Agente informado! ", "DBMemo5", {}, {},
         [&](TF_DigitacaoPedidoDetalhe&) {
             // The open header keeps the entity code it has read, while the customer's entity now
             // bears the new key. The customer's own row is untouched, so it is the code alone
             // that no longer matches at the save.
             outro = id();
             roda(u"UPDATE korva_ven.entidade SET codigo_entidade = {outro} WHERE id_entidade = (SELECT id_entidade FROM "
                  "korva_fin.cliente WHERE codigo_cliente = {cliente})"_s);
         }},
        {"return of third-party goods without their warehouse",
         sql(u"UPDATE korva_ven.categoria_pedido SET retorno_benef_terceiro = 1 WHERE sequencial_categoria_pedido = "
             "{categoria}"_s),
         "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro {cliente} - Cliente"},
        {"section not of the customer",
         novo(u"INSERT INTO korva_ven.secao_comercial (id_secao_comercial, descricao) VALUES ({outro}, 'Açougue'); INSERT "
              "INTO korva_ven.secao_comercial (id_secao_comercial, descricao) VALUES ({outro} + 1, 'Frios'); INSERT INTO "
              "korva_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial) VALUES ({cliente}, {outro}); UPDATE "
              "korva_ven.pedido SET id_secao_comercial = {outro} + 1 WHERE codigo_empresa = {empresa}"_s),
         "Seção inválida para o cliente informado !"},
        {"export port that is none",
         sql(u"UPDATE korva_fin.cliente SET uf = 'EX' WHERE codigo_cliente = {cliente}; UPDATE korva_ven.categoria_pedido "
             "SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = {categoria}; INSERT INTO "
             "korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
             "valor_unitario, tipo_unidade_medida, expedido) SELECT sequencial_pedido + 1, sequencial_pedido, {produto}, "
             "10, 2, 'P', 0 FROM korva_ven.pedido WHERE codigo_empresa = {empresa}"_s),
         "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor "
         "verifique.",
         // The page shown; its port field comes with the export page's other fields.
         "PageControl1", {}, {{"sequencial_porto", 999999}},
         [&](TF_DigitacaoPedidoDetalhe& h) {
             // A foreign customer's stored order shows its export page.
             EXPECT_TRUE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.Tab_Exp)));
         },
         nullptr, true, "Tab_Exp"},
        {"SUFRAMA expired",
         sql(u"UPDATE korva_ven.categoria_pedido SET valida_suframa = 1 WHERE sequencial_categoria_pedido = {categoria}; "
             "UPDATE korva_fin.cliente SET suframa = '200100500', data_validade_suframa = '2026-03-10' WHERE "
             "codigo_cliente = {cliente}"_s),
         "A data de validade SUFRAMA deste cliente venceu dia 10/03/2026!\nAtualize o cadastro do Cliente ou escolha "
         "outra Categoria de Pedido que não valide clientes suframa."},
        {"delivery date the export layout needs",
         sql(u"UPDATE korva_ven.parametros SET layout_exportacao_dados = 5 WHERE codigo_empresa = {empresa}"_s),
         "É necessário informar a data de entrega!", "dtDataEntrega"},
        {"inactive customer", sql(u"UPDATE korva_ven.entidade SET ativa = 0 WHERE codigo_entidade = {cliente}"_s),
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive agent",
         sql(u"UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM "
             "korva_fin.representante WHERE codigo_representante = {agente})"_s),
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A world for each case, since the preparations delete links, deactivate parties or change
        // parameters; in a shared world the damage of one case would answer in place of the next
        // one's check.
        novoMundo(c.parametros);
        const double p = pedido(Campos{{"situacao", "E"}, {"fechado", 0}, {"observacao_pedido", "antes"}} + c.pedido);
        c.prepara();
        test::ScriptedDialogs dialogs;
        altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            if (c.naTela)
                c.naTela(h);
            // Typed after naTela for two reasons: the row now has a change to save, and the focus
            // rests on the memo, from where the expected focus is judged. The field is not left,
            // hence false.
            digita(h.DBMemo5, u"depois"_s, false);
            // An order without lines is asked about closing before the chain runs. No keeps it
            // open and lets the save go on to the check under test, so the question has to be
            // queued ahead of the refusal.
            if (!c.comLinhas)
                dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
            dialogs.expectMessage(troca(QString::fromUtf8(c.mensagem)));
            h.B_Grava->click();
            dialogs.verify();
            EXPECT_TRUE(h.isVisible());
            // A refused save keeps the dialog open and the row in editing, so the user can correct
            // the field and try again without typing the rest anew.
            EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
            // The focused control, or the one it is part of.
            const QWidget* foco = QApplication::focusWidget();
            // The focus may sit on an inner editor of a composite control, so the search climbs
            // from the focused widget through its parents until the expected name turns up. It
            // stops at the header, which means the focus was somewhere else; the failure then
            // names the widget that had it.
            while (foco && foco != &h && foco->objectName() != QLatin1String(c.foco))
                foco = foco->parentWidget();
            EXPECT_TRUE(foco && foco != &h) << "foco em "
                                           << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                           : QString())
                                                  .toStdString();
            if (c.pagina) {
                EXPECT_EQ(h.PageControl1->currentWidget()->objectName(), QLatin1String(c.pagina));
            }
            if (c.aoSair)
                dialogs.expectMessage(QString::fromUtf8(c.aoSair));
            else
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            // The row still holds the typed change, so leaving asks whether to save it. The answer
            // No queued above throws it away, and the stored text can be expected unchanged once
            // the dialog is gone.
            h.B_Sair->click();
        });
        dialogs.verify();
        EXPECT_EQ(coluna(p, "observacao_pedido"), u"antes"_s);
    }
}

// The same order saved twice keeps one reservation; 0 only clears it; a
// number another order holds is refused naming that order.
TEST_F(PartesPedidoTest, TheReservedNumberOfAnOrder)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double outro = pedido({{"situacao", "E"}, {"fechado", 0}});
    abre();
    localiza();
    db::Query& m = tela->MainTable;
    db::Session& s = session();
    // Calls the list's reservation step by itself, inside a transaction opened here as a save
    // would do. The edit only lends the row its series and number and is cancelled afterwards;
    // what remains is the reservation that the commit wrote. On a refusal the work is rolled back
    // and the edit cancelled before the exception goes on, or the next locate would meet a row
    // still in editing.
    const auto reserva = [&](double pedido, const QVariant& numero) {
        EXPECT_TRUE(m.locate(u"SEQUENCIAL_PEDIDO"_s, pedido));
        m.edit();
        m.fieldByName(u"SERIE_RESERVADO_NOTA"_s).setAsString(u"1"_s);
        m.fieldByName(u"NUMERO_RESERVADO_NOTA"_s).setValue(numero);
        s.startTransaction();
        try {
            tela->geraRegistroNumeroReservado();
            s.commit();
        } catch (...) {
            s.rollback();
            m.cancel();
            throw;
        }
        m.cancel();
    };
    // Reads all the reservations of an order as one text, so a second row would show as a second
    // entry after a comma. Without rows string_agg gives null, which compares as an empty QString.
    const auto reservas = [&](double pedido) {
        return scalar(u"SELECT string_agg(concat(serie, ':', numero_inicial, ':', numero_final, ':', motivo), ',') FROM "
                      "korva_mat.inutilizacao_nfe WHERE sequencial_pedido = %1"_s.arg(chave(pedido)));
    };
    reserva(p, 501);
    // The second call with the same number finds the order's own reservation. It must neither be
    // refused as taken nor add a row, so the text below holds one entry, from 501 to 501.
    reserva(p, 501);
    EXPECT_EQ(reservas(p), u"1:501:501:Numeração Reservada para o Pedido %1"_s.arg(chave(p)));
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido %1! "
                              "Verifique!"_s.arg(chave(p)));
        // The dialog tells the user and SilentAbort stops the save without a second message. The
        // refused order must be left with no reservation, as checked below.
        EXPECT_THROW(reserva(outro, 501), ui::SilentAbort);
        dialogs.verify();
    }
    EXPECT_EQ(reservas(outro), QString());
    reserva(p, 0);
    EXPECT_EQ(reservas(p), QString());
}

// The load-list builder moves an order while its header is open elsewhere:
// the header's save keeps the builder's positions, 1..n.
TEST_F(PartesPedidoTest, AHeaderSaveKeepsTheLoadListsPositions)
{
    // Order p stands at position 1 and q at position 2 of the same load list. The builder's move
    // below swaps them in the table while the open header still holds 1 for p.
    const double r = id();
    insereLinha(session(), u"korva_ven.romaneio"_s, {{"sequencial_romaneio", r}});
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"sequencial_romaneio", r}, {"ordem_carregamento", 1},
                             {"observacao_pedido", "antes"}});
    item(p);
    const double q = pedido({{"situacao", "E"}, {"fechado", 0}, {"sequencial_romaneio", r}, {"ordem_carregamento", 2}});
    test::ScriptedDialogs dialogs;
    altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        // A second connection plays the other workstation. Its statement runs outside a
        // transaction block and so is committed at once, before the header saves.
        test::ConnPtr outra = database().connect();
        PGresult* res = PQexec(outra.get(), u"SELECT korva_ven.pkg_pedido__retarda_ordem_carregamento(%1, %2)"_s
                                                .arg(chave(r), chave(p))
                                                .toUtf8()
                                                .constData());
        EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK) << PQresultErrorMessage(res);
        PQclear(res);
        digita(h.DBMemo5, u"depois"_s, false);
        h.B_Grava->click();
        dialogs.verify();
    });
    dialogs.verify();
    // The memo's typed text goes in front of the old one, so the save did take place. Had it
    // written back the position it loaded, p would be at 1 again and both orders would share that
    // place.
    EXPECT_EQ(coluna(p, "observacao_pedido"), u"depoisantes"_s);
    EXPECT_EQ(coluna(p, "ordem_carregamento"), u"2"_s);
    EXPECT_EQ(coluna(q, "ordem_carregamento"), u"1"_s);
}

// Two workstations reserving one number at once: the look-up of the second
// does not see the first's uncommitted row, the index does; it is warned
// naming the first order, and one reservation stays.
TEST_F(PartesPedidoTest, TwoSavesReservingOneNumberAtOnce)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double primeiro = pedido({{"situacao", "E"}, {"fechado", 0}});
    test::ConnPtr outra = database().connect();
    // Runs a statement on the other workstation's connection and tells whether it went well. A
    // libpq connection must not be used by two threads at once: after the thread below starts,
    // only that thread uses it until join.
    const auto roda = [&](const QString& sql) {
        PGresult* r = PQexec(outra.get(), sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    };
    // The transaction stays open with its reservation written but uncommitted. Other sessions
    // cannot read that row, yet the unique index already holds its key.
    ASSERT_TRUE(roda(u"BEGIN"_s));
    ASSERT_TRUE(roda(u"INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, "
                     "motivo, codigo_empresa, sequencial_pedido) VALUES (nextval('korva_mat.sq_inutilizacao_nfe'), '1', 777, "
                     "777, 'Numeração Reservada para o Pedido %1', %2, %1)"_s.arg(chave(primeiro), chave(m_empresa))));
    abre();
    localiza();
    db::Query& m = tela->MainTable;
    ASSERT_TRUE(m.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    m.edit();
    m.fieldByName(u"SERIE_RESERVADO_NOTA"_s).setAsString(u"1"_s);
    m.fieldByName(u"NUMERO_RESERVADO_NOTA"_s).setAsFloat(777);
    // The other workstation commits while this one waits on the index.
    std::thread confirma([&] {
        // The pause gives the main thread time to look the number up, find nothing and block on
        // its insert, as PostgreSQL makes a duplicate key wait for the other transaction to end.
        // The commit then turns the wait into a duplicate-key error. A commit that came too early
        // would let the look-up find the row, and the test would no longer reach the index.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        roda(u"COMMIT"_s);
    });
    db::Session& s = session();
    s.startTransaction();
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido %1! "
                          "Verifique!"_s.arg(chave(primeiro)));
    EXPECT_THROW(tela->geraRegistroNumeroReservado(), ui::SilentAbort);
    // Joined before anything that could leave the test, since destroying a running std::thread
    // ends the process. The transaction was opened by the test, so it is the test that rolls it
    // back.
    confirma.join();
    s.rollback();
    m.cancel();
    dialogs.verify();
    // Both reservations are looked for by series and number, not by order, so a second row would
    // add its order to the text. Only the order that committed first may appear.
    EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_pedido::text, ',') FROM korva_mat.inutilizacao_nfe WHERE serie = '1' "
                     "AND numero_inicial = 777"_s),
              chave(primeiro));
}

// The customer's registry answer on saving a new order whose category asks
// for it, through the e-document manager: enabled marks the order "H" with
// the reply kept as an occurrence (so does the manager's exception), not
// enabled marks it "B" and blocks the customer (its first line and its next
// save are refused), a failed or late query leaves it "N" with nothing
// written and "&Habilitar Pedido" enabled, a person is "H" without a query;
// the order is stored in each.
TEST_F(PartesPedidoTest, TheRegistryAnswerMarksTheNewOrder)
{
    using test::FakeDocumentManager;
    const FakeDocumentManager::Credentials acesso{u"grupo 1"_s, u"11.444.777/0001-61"_s, u"manager"_s,
                                                 u"s3gr3do:manager"_s};
    // Shortens the wait for the manager to 500 ms. The late case has its reply held back for 3000
    // ms, well beyond that limit, so it runs into the time-out without slowing the test by much.
    test::ConfiguracaoTeste config("[sefaz]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    FakeDocumentManager manager(acesso);
    manager.start();
    FakeDocumentManager::Cadastro habilitado;
    habilitado.cnpj = u"11222333000181"_s;
    // The same registration with only its situation code changed, so the two answers differ in
    // nothing else that could decide between enabled and blocked.
    FakeDocumentManager::Cadastro inativo = habilitado;
    inativo.cSit = u"0"_s;
    // One answer and what it leaves behind. The counts are of rows for the world's own customer,
    // so they start from zero in each case.
    struct Caso {
        const char* caso;
        FakeDocumentManager::Reply resposta;
        const char* situacao;
        int ocorrencias; // automatic queries kept
        int bloqueios;
        const char* texto; // shown on the header
        bool fisica = false; // a person: no query
    };
    const Caso casos[] = {
        {"habilitado", {200, FakeDocumentManager::consCad(u"111"_s, u"Consulta cadastro com uma ocorrência"_s, {habilitado}), 0},
         "H", 1, 0, "HABILITADO"},
        {"não habilitado", {200, FakeDocumentManager::consCad(u"111"_s, u"x"_s, {inativo}), 0}, "B", 1, 1,
         "NÃO HABILITADO - VENDA BLOQUEADA!"},
        {"erro do servidor", {500, "erro", 0}, "N", 0, 0, "Não foi possível consultar..."},
        {"exceção do manager", {200, FakeDocumentManager::exception(u"CNPJ inválido"_s), 0}, "H", 1, 0, "HABILITADO"},
        {"sem resposta a tempo", {200, FakeDocumentManager::consCad(u"111"_s, u"x"_s, {habilitado}), 3000}, "N", 0, 0,
         "Não foi possível consultar..."},
        {"pessoa física", {}, "H", 0, 0, "HABILITADO", true},
    };
    int consultas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo();
        exec(u"UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = %1"_s
                 .arg(chave(categoria)));
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = %1"_s.arg(chave(m_empresa)));
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, cgc, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha) VALUES (%1, '11.444.777/0001-61', 'http://127.0.0.1', %2, 'grupo 1', 'manager', "
             "'s3gr3do:manager')"_s.arg(chave(m_empresa))
                 .arg(manager.port()));
        if (c.fisica) {
            exec(u"UPDATE korva_fin.cliente SET tipo_pessoa = 'F' WHERE codigo_cliente = %1"_s.arg(chave(cliente)));
        } else {
            // A reply is queued only where a query is expected. For a person none goes out, and a
            // reply left in the queue would be handed to a later request.
            manager.enqueue(c.resposta);
            ++consultas;
        }
        // Here pedidos counts requests to the manager, not orders: the difference after the save
        // tells whether this case sent one.
        const int pedidos = manager.requestCount();
        test::ScriptedDialogs dialogs;
        double numero = 0;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // Once the customer is accepted the header goes on to its first line. For a customer
            // the answer has blocked, a message takes the place of the line dialog; in the other
            // cases, the unanswered ones included, the dialog opens and is cancelled.
            if (c.bloqueios)
                dialogs.expectMessage(u"Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"_s);
            else
                dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
            digita(h.DBEdit4, chave(cliente));
            numero = h.MainTable->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
            EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), QString::fromUtf8(c.texto));
            // Compares the first character of the expected situation: only an order left at 'N' is
            // still open to being enabled by hand.
            EXPECT_EQ(h.btnHabilitaPedido->isEnabled(), *c.situacao == 'N');
            if (c.bloqueios) {
                // The next save of the blocked customer's order is refused.
                dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
                // The answer has written a block row for the customer, so this second save fails
                // at the check for blocked customers, which comes before any further query. That
                // keeps the number of requests at one.
                dialogs.expectMessage(u"Não é possível realizar esta operação com um Cliente Bloqueado!"_s);
                digita(h.DBMemo5, u"depois"_s, false);
                h.B_Grava->click();
                EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
            }
        });
        EXPECT_EQ(manager.requestCount() - pedidos, c.fisica ? 0 : 1);
        dialogs.verify();
        ASSERT_NE(numero, 0);
        EXPECT_EQ(coluna(numero, "situacao_sintegra"), QString::fromUtf8(c.situacao));
        // The occurrence's file is named after the tax number and the day of the query, day first,
        // so the name expected here has to be built from the current date.
        const QString arquivo = u"11222333000181"_s + QDate::currentDate().toString(u"ddMMyyyy"_s) + u".xml"_s;
        EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1 AND tipo_consulta = "
                        "'Z' AND nome_arquivo = '%2'"_s.arg(chave(cliente), arquivo)),
                  c.ocorrencias);
        // The registry's reply is the occurrence's file.
        if (c.ocorrencias && c.resposta.body.contains("retConsCad")) {
            // Qt replaces only a percent sign followed by a digit, so the wildcards around
            // retConsCad reach the LIKE as they are and %1 alone is filled.
            EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1 AND arquivo LIKE "
                            "'%retConsCad%'"_s.arg(chave(cliente))),
                      1);
        }
        EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = %1 AND tipo = 'B' "
                        "AND motivo = 'NEGATIVADO - INATIVO NA SEFAZ'"_s.arg(chave(cliente))),
                  c.bloqueios);
    }
    // The total over all cases also catches a query sent outside the span measured in each one.
    EXPECT_EQ(manager.requestCount(), consultas);
    EXPECT_TRUE(manager.problems().isEmpty()) << manager.problems().join(u"; "_s).toStdString();
}

// An order the registry did not answer: "&Habilitar Pedido" refuses a user
// without the right; with it, a confirmed login and a reason (an empty one
// is asked again) store the order enabled by the confirming user, who is
// named on the order and on the reason, the customer's occurrence, and the
// button goes off.
TEST_F(PartesPedidoTest, TheUserEnablesAnOrderTheRegistryDidNotAnswer)
{
    registroSemResposta();
    // Two users take part: the one logged in, whose right the button checks, and the one
    // confirming, whose right is needed for the write. Here the second has it from the start and
    // the first is tested without it and then with it.
    supervisorHabilita(1);
    const auto direito = [this](int v) { direitoDeHabilitar(v); };
    direito(0);
    test::ScriptedDialogs dialogs;
    double numero = 0;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        // Without an answer the order is stored all the same and its first line opens; it is
        // cancelled to get back to the header.
        dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        digita(h.DBEdit4, chave(cliente));
        numero = h.MainTable->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
        EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), u"Não foi possível consultar..."_s);
        ASSERT_TRUE(h.btnHabilitaPedido->isVisible() && h.btnHabilitaPedido->isEnabled());

        dialogs.expectMessage(u"Usuário sem permissão para Habilitar o Pedido"_s);
        h.btnHabilitaPedido->click();
        dialogs.verify();

        // The header stays open while the right is granted, and the next click goes through: the
        // right is read at the click and not kept from the opening.
        direito(1);
        // expectModalDriven leaves the outcome to the dialog itself: the script fills the fields
        // and presses its buttons. The login is queued before the reason because that is the order
        // in which the click opens them.
        dialogs.expectModalDriven([](QWidget* w) {
            auto* l = static_cast<TF_Login_Confirmacao*>(w);
            l->Usuario->setText(test::testUser2());
            l->Senha->setText(test::testPassword2());
            UiDriver::pressButton(l->B_OK);
        });
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* m = qobject_cast<TF_MotivoSintegra*>(w);
            ASSERT_NE(m, nullptr);
            // The first click finds the memo empty, so a message comes and the window stays. With
            // the text filled in, the same button closes it and the reason is accepted.
            dialogs.expectMessage(u"Informe um Motivo!"_s);
            m->B_Sair->click();
            EXPECT_TRUE(m->isVisible());
            m->Memo1->setPlainText(u"Sefaz fora do ar, cliente conhecido"_s);
            m->B_Sair->click();
        });
        h.btnHabilitaPedido->click();
        EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), u"HABILITADO PELO USUÁRIO"_s);
        EXPECT_FALSE(h.btnHabilitaPedido->isEnabled());
    });
    dialogs.verify();
    ASSERT_NE(numero, 0);
    EXPECT_EQ(coluna(numero, "situacao_sintegra"), u"F"_s);
    // The order names the user who confirmed, not the one logged in; the customer's occurrence,
    // checked below, carries the same name.
    EXPECT_EQ(coluna(numero, "usuario_habilitacao"), test::testUser2().toUpper());
    EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1 AND tipo_consulta = 'O' "
                    "AND historico = 'Sefaz fora do ar, cliente conhecido' AND usuario = '%2'"_s.arg(chave(cliente))
                        .arg(test::testUser2().toUpper())),
              1);
}

// The new order's header refuses a customer or a category as it is typed:
// its message, the typed value kept and the focus back on it where the field
// is refused, no order stored.
TEST_F(PartesPedidoTest, TheHeaderRefusesACustomerOrCategoryAsTyped)
{
    // One value refused while it is typed. The message is a function because some texts contain
    // keys of the world, which do not exist yet when the table is built.
    struct Caso {
        const char* caso;
        std::function<QString()> prepara; // the value typed
        bool categoria;                   // typed on the category, else on the customer
        std::function<QString()> mensagem;
        bool foco;
    };
    const auto oCliente = [this] { return chave(cliente); };
    const Caso casos[] = {
        {"vínculo com o agente excluído",
         [&] {
             // The link is not deleted but marked as ended, so the row between customer and agent
             // is still there. A look-up that only asked whether such a row exists would let the
             // customer through.
             exec(u"UPDATE korva_fin.cliente_representante SET data_exclusao = current_date, usuario_exclusao = 'X' "
                  "WHERE codigo_cliente = %1"_s.arg(chave(cliente)));
             return oCliente();
         },
         false, [] { return u"Este Cliente não é deste Representante!"_s; }, true},
        {"cliente sem região",
         [&] {
             exec(u"UPDATE korva_fin.cliente SET sequencial_regiao_venda = NULL WHERE codigo_cliente = %1"_s.arg(
                 chave(cliente)));
             return oCliente();
         },
         false,
         [] {
             return u" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou "
                    "informe uma região \n na tela de seleção de pedidos."_s;
         },
         false},
        {"CEP do cliente sem cidade",
         [&] {
             // semCidade builds an eight-digit code out of the world's city key: a 2 followed by
             // the key in seven places, so key 1234 gives 20001234. Being derived from the key, it
             // differs from world to world and can be inserted again for a new one.
             exec(u"INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('%1', NULL)"_s.arg(semCidade()));
             exec(u"UPDATE korva_fin.cliente SET cep = '%1' WHERE codigo_cliente = %2"_s.arg(semCidade(), chave(cliente)));
             return oCliente();
         },
         false,
         [&] { return u"Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: %1"_s.arg(semCidade()); },
         false},
        {"categoria sem o agente nem o cliente",
         [&] {
             // The category exists and is active; it merely has no link to the agent or to the
             // customer. The refusal is thus about belonging, not about an unknown code.
             const double outra = id();
             insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                         {{"sequencial_categoria_pedido", outra}, {"descricao", "Outra"}, {"ativa", 1}});
             return chave(outra);
         },
         true,
         [] {
             return u"Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou "
                    "se está ativa!"_s;
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo();
        const QString valor = c.prepara();
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ui::DBEdit* campo = c.categoria ? h.DBEdit3 : h.DBEdit4;
            ASSERT_TRUE(campo->isVisible() && campo->isEnabled());
            // Must be queued before the typing, since the refusal is raised within digita as the
            // field is left.
            dialogs.expectMessage(c.mensagem());
            digita(campo, valor);
            dialogs.verify();
            // The refused value stays in the field for the user to correct. The focus is compared
            // only for the cases that send it back to the field.
            EXPECT_EQ(campo->text(), valor);
            if (c.foco) {
                EXPECT_EQ(QApplication::focusWidget(), campo);
            }
            EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 0);
        });
        dialogs.verify();
        // The company is new in this case, so a count of 0 over all its orders proves that the
        // refusal came before the header was stored.
        EXPECT_EQ(conta(u"SELECT count(*) FROM korva_ven.pedido WHERE codigo_empresa = %1"_s.arg(chave(m_empresa))), 0);
    }
}

// Enabling an order the registry did not answer: a wrong password changes
// nothing; a confirming user without the right of it, or a write the
// database refuses, takes the server's error to the error handler and
// writes nothing, the order still to enable; then enabled, the next
// "&Grava" keeps it.
TEST_F(PartesPedidoTest, AWrongPasswordOrAFailedSaveWhileEnabling)
{
    registroSemResposta();
    // The roles are the reverse of a plain refusal at the button: the logged-in user may enable,
    // so the click opens the login, while the confirming user lacks the right and is stopped only
    // when the order is written.
    direitoDeHabilitar(1);
    supervisorHabilita(0);
    const auto ocorrencias = [this] {
        return conta(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1 AND tipo_consulta = 'O'"_s
                         .arg(chave(cliente)));
    };
    test::ScriptedDialogs dialogs;
    double numero = 0;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        digita(h.DBEdit4, chave(cliente));
        numero = h.MainTable->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
        ASSERT_NE(numero, 0);
        ASSERT_TRUE(h.btnHabilitaPedido->isVisible() && h.btnHabilitaPedido->isEnabled());

        dialogs.expectModalDriven([&](QWidget* w) {
            auto* l = static_cast<TF_Login_Confirmacao*>(w);
            l->Usuario->setText(test::testUser2());
            // The right password with one letter added is certain to be wrong. The login must
            // survive the refusal, so the script leaves it by its cancel button, after which the
            // order and the header have to be as they were.
            l->Senha->setText(test::testPassword2() + u"x"_s);
            dialogs.expectMessage(u"Senha e usuário não combinam !"_s);
            UiDriver::pressButton(l->B_OK);
            EXPECT_TRUE(l->isVisible());
            l->B_Cancela->click();
        });
        h.btnHabilitaPedido->click();
        dialogs.verify();
        EXPECT_EQ(h.MainTable->fieldByName(u"SITUACAO_SINTEGRA"_s).asString(), u"N"_s);
        EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), u"Não foi possível consultar..."_s);
        EXPECT_TRUE(h.btnHabilitaPedido->isEnabled());
        EXPECT_EQ(ocorrencias(), 0);

        // Refused by the database: a confirming user without the right, and a
        // write refused as it is made.
        const auto habilita = [&](const QString& motivo) {
            // habilita plays one whole attempt, from the login to the reason, with valid entries
            // in both. Whether it succeeds then depends on the database alone.
            dialogs.expectModalDriven([](QWidget* w) {
                auto* l = static_cast<TF_Login_Confirmacao*>(w);
                l->Usuario->setText(test::testUser2());
                l->Senha->setText(test::testPassword2());
                UiDriver::pressButton(l->B_OK);
            });
            dialogs.expectModalDriven([motivo](QWidget* w) {
                auto* m = static_cast<TF_MotivoSintegra*>(w);
                m->Memo1->setPlainText(motivo);
                m->B_Sair->click();
            });
            QStringList erros;
            const ui::ExceptionHandler antes = ui::exceptionHandler();
            // Errors raised in the click go to the application's handler. It is swapped for one
            // that collects their texts, and restored before the return because the collector
            // refers to a local list. An attempt without errors yields an empty text, which is how
            // success is recognised further down.
            ui::setExceptionHandler([&erros](std::exception_ptr e) { erros.append(ui::exceptionText(e)); });
            h.btnHabilitaPedido->click();
            ui::setExceptionHandler(antes);
            dialogs.verify();
            return erros.join(u'|');
        };
        EXPECT_TRUE(habilita(u"Cliente antigo"_s).contains(u"Usuário sem permissão para Habilitar o Pedido"_s));
        supervisorHabilita(1);
        // The trigger fires only for updates that set the situation to 'F', so it stops the
        // enabling write and no other. It stands in for a failure in the middle of the work, after
        // both dialogs have been answered.
        ownerExec(u"CREATE FUNCTION korva_ven.recusa_habilitado() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                  "EXCEPTION 'gravação recusada'; END $$; CREATE TRIGGER recusa_habilitado BEFORE UPDATE ON "
                  "korva_ven.pedido FOR EACH ROW WHEN (NEW.situacao_sintegra = 'F') EXECUTE FUNCTION "
                  "korva_ven.recusa_habilitado()"_s);
        EXPECT_TRUE(habilita(u"Cliente antigo"_s).contains(u"gravação recusada"_s));
        // Removed before the third attempt, which has to succeed. It sits on the shared orders
        // table, so leaving it would also refuse the enabling of orders in other tests.
        ownerExec(u"DROP TRIGGER recusa_habilitado ON korva_ven.pedido; DROP FUNCTION korva_ven.recusa_habilitado()"_s);
        // The dataset, the label and the button are checked as well as the table: a failed write
        // must not leave the header showing an enabled order that the database does not have.
        EXPECT_EQ(h.MainTable->fieldByName(u"SITUACAO_SINTEGRA"_s).asString(), u"N"_s);
        EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), u"Não foi possível consultar..."_s);
        EXPECT_TRUE(h.btnHabilitaPedido->isEnabled());
        EXPECT_EQ(coluna(numero, "situacao_sintegra"), u"N"_s);
        EXPECT_EQ(coluna(numero, "usuario_habilitacao"), QString());
        EXPECT_EQ(ocorrencias(), 0);

        EXPECT_EQ(habilita(u"Cliente antigo"_s), QString());
        EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(h.MainTable->fieldByName(u"SITUACAO_SINTEGRA"_s).asString(), u"F"_s);
        EXPECT_EQ(h.txtSituacaoConsultaSefaz->text(), u"HABILITADO PELO USUÁRIO"_s);
        EXPECT_EQ(coluna(numero, "situacao_sintegra"), u"F"_s);
        EXPECT_EQ(ocorrencias(), 1);

        dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
        h.B_Grava->click();
        // The registry still cannot be reached, so a save that asked it again would bring the
        // order back to 'N'. Keeping 'F' shows that the user's decision stands.
        EXPECT_EQ(coluna(numero, "situacao_sintegra"), u"F"_s);
    });
    dialogs.verify();
}

// The replicated credit refresh inside a save that is not its own: three
// failed attempts, a second apart, leave the caller's transaction open, not
// aborted and uncommitted; outside any transaction a working refresh commits
// its own.
TEST_F(PartesPedidoTest, TheCreditRefreshInsideAnOpenSaveLeavesItsTransaction)
{
    const QString rotina = u"korva_ven.atualiza_hist_credito_cliente(numeric, numeric, numeric)"_s;
    // Fetches the routine's full definition, which can be run as it is to put the routine back.
    // The look-up by signature takes the argument types only, without names.
    const QString original = doDono(u"SELECT pg_get_functiondef('%1'::regprocedure)"_s.arg(rotina));
    // doDono hands back the server's message when a query fails, so the text is examined before
    // the routine is replaced. Stopping here means that nothing is overwritten which could not be
    // restored.
    ASSERT_TRUE(original.startsWith(u"CREATE OR REPLACE FUNCTION"_s)) << original.toStdString();
    // The replacement fails at every call. It repeats the argument names and the return type,
    // since PostgreSQL does not let CREATE OR REPLACE change either of them.
    ownerExec(u"CREATE OR REPLACE FUNCTION %1 RETURNS numeric LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
              "'indisponível'; END $$"_s.arg(u"korva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, "
                                             "p_atualizou numeric, p_empresa_local numeric)"_s));
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"observacao_pedido", "antes"}});
    // Reads through a separate connection and therefore shows the committed text only. While the
    // save is open it must still say "antes"; if it said "depois", the refresh would have
    // committed its caller's work.
    const auto observacao = [&] {
        return doDono(u"SELECT observacao_pedido FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(chave(p)));
    };
    const auto historicos = [&] {
        return doDono(u"SELECT count(*) FROM korva_ven.historico_limite_credito_rpl WHERE codigo_cliente = %1"_s.arg(
            chave(cliente)));
    };
    db::Session& s = session();
    std::vector<int> esperas;
    // The wait is passed in, so the test records the pauses asked for and does not sleep. Three
    // entries of 1000 stand for the three failed attempts.
    const auto espera = [&esperas](int ms) { esperas.push_back(ms); };
    s.startTransaction();
    s.exec(u"UPDATE korva_ven.pedido SET observacao_pedido = 'depois' WHERE sequencial_pedido = %1"_s.arg(chave(p)));
    EXPECT_FALSE(AtualizaHistoricoCreditoCliente(cliente, m_empresa, espera));
    EXPECT_EQ(esperas, (std::vector<int>{1000, 1000, 1000}));
    EXPECT_TRUE(s.inTransaction());
    // In PostgreSQL an error aborts the whole transaction unless it is confined by a savepoint.
    // The flag being clear, and the commit below still storing the update, show that the three
    // failures did not reach the caller's work.
    EXPECT_FALSE(s.transactionAborted());
    EXPECT_EQ(observacao(), u"antes"_s);
    s.commit();
    EXPECT_EQ(observacao(), u"depois"_s);

    // Restores the routine before the second half, which needs it to work, and for whatever runs
    // later on the same database.
    ownerExec(original);
    esperas.clear();
    EXPECT_TRUE(AtualizaHistoricoCreditoCliente(cliente, m_empresa, espera));
    EXPECT_TRUE(esperas.empty());
    // This time there was no transaction to join, so the refresh had to open and commit its own.
    // The row count read through the other connection confirms that the result is committed.
    EXPECT_FALSE(s.inTransaction());
    EXPECT_EQ(historicos(), u"1"_s);
}

// A refusal after the reservation and the registry's answer undoes their
// rows: a number reserved, the customer not enabled, then the category's
// return invoice missing; no reservation, no occurrence, no block row, no
// order.
TEST_F(PartesPedidoTest, ARefusalAfterTheRegistryLeavesNoRowOfIt)
{
    using test::FakeDocumentManager;
    test::ConfiguracaoTeste config("[sefaz]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    FakeDocumentManager manager({u"grupo 1"_s, u"11.444.777/0001-61"_s, u"manager"_s, u"s3gr3do:manager"_s});
    manager.start();
    registroSemResposta();
    // registroSemResposta has pointed the company to a closed port; here that is replaced by the
    // port of the manager that does answer. The two calls have to stay in this order.
    exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = %2"_s.arg(manager.port()).arg(
        chave(m_empresa)));
    // This kind of category demands a return invoice. It serves as the late refusal: the header
    // shows the field for it, the test leaves it empty, and the save fails only after the number
    // is reserved and the registry has answered.
    exec(u"UPDATE korva_ven.categoria_pedido SET faturamento_produto_falta = 1 WHERE sequencial_categoria_pedido = %1"_s.arg(
        chave(categoria)));
    FakeDocumentManager::Cadastro inativo;
    inativo.cnpj = u"11222333000181"_s;
    inativo.cSit = u"0"_s;
    manager.enqueue(FakeDocumentManager::consCad(u"111"_s, u"x"_s, {inativo}));
    // The reservation takes its key from a sequence, which no rollback turns back.
    const auto reservas = [] {
        // A sequence nobody has used reports its start value with is_called false, so it would
        // look the same before and after its first draw. Counting that state as 0 makes the step
        // visible: 0 before, 1 after.
        return doDono(u"SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM korva_mat.sq_inutilizacao_nfe"_s)
            .toLongLong();
    };
    const qint64 antes = reservas();
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        // No line dialog is expected here: with the return invoice missing the header is not
        // ready, so the order is not stored on leaving the customer.
        digita(h.DBEdit4, chave(cliente));
        ASSERT_TRUE(h.pnlNotaDevolucao->isVisible());
        // The reserved-number panel's stand-in, until the header shows its own.
        auto* painel = new QFrame(&h);
        painel->show();
        h.pnlNumeroReservado = painel;
        h.MainTable->fieldByName(u"SERIE_RESERVADO_NOTA"_s).setAsString(u"1"_s);
        h.MainTable->fieldByName(u"NUMERO_RESERVADO_NOTA"_s).setAsFloat(601);
        dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
        dialogs.expectMessage(
            u"Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"_s);
        h.B_Grava->click();
        dialogs.verify();
        // Still Insert, not Edit: the order has not reached the table, and the user can complete
        // the same new row.
        EXPECT_EQ(h.MainTable->state(), db::DatasetState::Insert);
    });
    dialogs.verify();
    // These two lines keep the zero counts below from being empty proof. The manager did receive a
    // query and the reservation did draw a key, so the missing rows were written and undone, not
    // simply left out.
    EXPECT_EQ(manager.requestCount(), 1);
    EXPECT_GT(reservas(), antes);
    EXPECT_EQ(doDono(u"SELECT count(*) FROM korva_mat.inutilizacao_nfe WHERE serie = '1' AND numero_inicial = 601"_s), u"0"_s);
    EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1"_s.arg(chave(cliente))), 0);
    EXPECT_EQ(conta(u"SELECT count(*) FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = %1"_s.arg(
                  chave(cliente))),
              0);
    EXPECT_EQ(conta(u"SELECT count(*) FROM korva_ven.pedido WHERE codigo_empresa = %1"_s.arg(chave(m_empresa))), 0);
}

// The agent typed on a new order's header (entity code): the row's agent,
// its name and sale form after the exit; an entity that is no agent leaves
// the agent empty with the entity's name; an inactive agent is refused.
TEST_F(PartesPedidoTest, TheAgentTypedOnTheHeader)
{
    // One entity code typed in the agent's field and what the row holds after leaving it. A null
    // message means that the exit must pass without a dialog.
    struct Caso {
        const char* caso;
        std::function<QString()> prepara; // the entity code typed
        const char* mensagem;             // nullptr: none
        bool representante;               // CODIGO_REPRESENTANTE is the world's agent
        const char* nome;
        const char* forma;
    };
    const Caso casos[] = {
        {"o agente",
         [&] {
             // The agent's usual form of sale, set here to 'V', is what the order's FORMA_PEDIDO
             // has to take over when he is typed.
             exec(u"UPDATE korva_fin.representante SET venda_padrao = 'V' WHERE codigo_representante = %1"_s.arg(chave(agente)));
             return chave(entidadeAgente);
         },
         nullptr, true, "Agente", "V"},
        {"entidade que não é agente", [&] { return chave(cliente); }, nullptr, false, "Cliente", ""},
        {"agente inativo",
         [&] {
             exec(u"UPDATE korva_ven.entidade SET ativa = 0 WHERE codigo_entidade = %1"_s.arg(chave(entidadeAgente)));
             return chave(entidadeAgente);
         },
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", true, "Agente", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo();
        // The header starts without the user's agent.
        exec(u"UPDATE korva_rh.funcionario SET id_entidade = NULL WHERE username = upper(session_user)"_s);
        // Runs after the user's own agent has been taken away, so that whatever agent the row
        // shows can only come from the code typed here.
        const QString valor = c.prepara();
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.DBEdit1->isVisible() && h.DBEdit1->isEnabled());
            if (c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            digita(h.DBEdit1, valor);
            dialogs.verify();
            const auto f = [&h](const char* nome) { return h.MainTable->fieldByName(QLatin1String(nome)).asString(); };
            // The inactive agent is reported, yet he stays in the row with his name. Only the
            // entity that is no agent at all leaves CODIGO_REPRESENTANTE empty.
            EXPECT_EQ(f("CODIGO_REPRESENTANTE"), c.representante ? chave(agente) : QString());
            EXPECT_EQ(f("NOME_FANTASIA_REPRESENTANTE"), QString::fromUtf8(c.nome));
            // The form of sale is compared only where the exit passed without a message.
            if (!c.mensagem) {
                EXPECT_EQ(f("FORMA_PEDIDO"), QString::fromUtf8(c.forma));
            }
        });
        dialogs.verify();
    }
}

// Typing by sales team: the user's agent brings his only team; another team
// of the user typed shows its name; the agent typed again is refused as no
// member of it.
TEST_F(PartesPedidoTest, TheSalesTeamOfTheAgent)
{
    // Replaces the world made by SetUp by one in team mode; the rows below must come after it, as
    // they use the new agent's key.
    novoMundo({{"filtro_digitacao_pedido", "E"}});
    const double norte = id(), sul = id();
    insereLinha(session(), u"korva_ven.equipe_venda"_s,
                {{"id_equipe_venda", norte}, {"codigo_equipe_venda", norte}, {"descricao", "Equipe Norte"}});
    insereLinha(session(), u"korva_ven.equipe_venda"_s,
                {{"id_equipe_venda", sul}, {"codigo_equipe_venda", sul}, {"descricao", "Equipe Sul"}});
    // The user belongs to both teams, the agent to the northern one alone. That gives a single
    // team to propose, and still lets the southern one be typed.
    exec(u"INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (%1, upper(session_user)), "
         "(%2, upper(session_user))"_s.arg(chave(norte), chave(sul)));
    insereLinha(session(), u"korva_ven.equipe_venda_membro"_s,
                {{"id_equipe_venda", norte}, {"codigo_representante", agente}});
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        const auto f = [&h](const char* nome) { return h.MainTable->fieldByName(QLatin1String(nome)).asString(); };
        ASSERT_TRUE(h.dbEquipeVenda->isVisible() && h.dbEquipeVenda->isEnabled());
        EXPECT_EQ(f("CODIGO_EQUIPE_VENDA"), chave(norte));
        EXPECT_EQ(f("DESCRICAO_EQUIPE_VENDA"), u"Equipe Norte"_s);
        digita(h.dbEquipeVenda, chave(sul));
        EXPECT_EQ(f("DESCRICAO_EQUIPE_VENDA"), u"Equipe Sul"_s);
        // The southern team was accepted because the user is in it. The agent is not, so typing
        // him again is checked against the team now on the order and refused, although he was the
        // one proposed at the start.
        dialogs.expectMessage(u"Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"_s);
        digita(h.DBEdit1, chave(entidadeAgente));
        dialogs.verify();
        EXPECT_EQ(QApplication::focusWidget(), h.DBEdit1);
    });
    dialogs.verify();
}

// The customer typed on a new order's header proposes its parties: the
// row's region, category, table, condition and species after the exit, the
// table field locked only for a single table, the export page only for a
// foreign customer; with both lists the category of the agent comes first
// in mode 2 and the customer's in mode 3, each marked default.
TEST_F(PartesPedidoTest, TheCustomerTypedProposesItsParties)
{
    // What the header must propose for one customer. With condicaoUnica false two conditions are
    // open to him, so none is proposed, the header stays short of ready and no line dialog is
    // expected.
    struct Caso {
        const char* caso;
        int modoCategoria;
        std::function<void()> prepara;
        bool tabelaDois;      // the customer's default second table, else the agent's only one
        bool tabelaTravada;   // the table field is locked
        bool categoriaDoCliente;
        bool exportacao;
        bool condicaoUnica = true; // else nothing is proposed and the first line waits
    };
    // Filled by the preparations and read by the checks, so they live outside both. They keep the
    // keys of the last case that set them and mean something only in a case whose preparation does
    // so.
    double segunda = 0, doCliente = 0;
    const auto duasTabelas = [&] {
        segunda = id();
        insereLinha(session(), u"korva_ven.tabela_preco"_s,
                    {{"sequencial_tabela_preco", segunda}, {"descricao", "Tabela Dois"}, {"numero_tabela", segunda},
                     {"variacao_unidade_vendida", 0}, {"tipo_preco", "UN"}});
        // The customer gets a list of his own with two tables, the second marked as his default.
        // The second is not linked to the agent, so its being proposed shows that the customer's
        // list goes before the agent's.
        insereLinha(session(), u"korva_fin.cliente_tabela_preco"_s,
                    {{"codigo_cliente", cliente}, {"sequencial_tabela_preco", tabela}, {"padrao", 0}});
        insereLinha(session(), u"korva_fin.cliente_tabela_preco"_s,
                    {{"codigo_cliente", cliente}, {"sequencial_tabela_preco", segunda}, {"padrao", 1}});
        // Two conditions, none principal: the header is not ready, no line
        // opens and the table is not stored yet.
        const double outra = id();
        insereLinha(session(), u"korva_ven.condicao_pagamento"_s,
                    {{"sequencial_condicao_pagamento", outra}, {"codigo_condicao_pagamento", outra}, {"descricao", "14 dias"}});
        insereLinha(session(), u"korva_ven.parcela_condicao"_s,
                    {{"id_parcela_condicao", id()}, {"sequencial_condicao_pagamento", outra}, {"numero_parcela", 1},
                     {"quantidade_dias", 14}});
        // Allows the second condition for the customer's own situation. Without this row it would
        // not be open to him, and the first would again be the single one and be proposed.
        exec(u"INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) SELECT "
             "sequencial_situacao_cliente, %1 FROM korva_fin.cliente WHERE codigo_cliente = %2"_s.arg(chave(outra),
                                                                                                     chave(cliente)));
    };
    const auto categoriaDoCliente = [&] {
        doCliente = id();
        insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                    {{"sequencial_categoria_pedido", doCliente}, {"descricao", "Do Cliente"}, {"ativa", 1},
                     {"consulta_sit_cliente_sefaz", 0}});
        // The column's name is a reserved word of SQL and has to carry its quotes inside the name.
        insereLinha(session(), u"korva_ven.categoria_pedido_cliente"_s,
                    {{"sequencial_categoria_pedido", doCliente}, {"codigo_cliente", cliente}, {"\"DEFAULT\"", 1}});
    };
    const Caso casos[] = {
        {"uma tabela do agente", 0, [] {}, false, true, false, false},
        {"duas tabelas do cliente", 0, duasTabelas, true, false, false, false, false},
        {"cliente estrangeiro", 0,
         [&] { exec(u"UPDATE korva_fin.cliente SET uf = 'EX' WHERE codigo_cliente = %1"_s.arg(chave(cliente))); }, false,
         true, false, true},
        {"modo 2: a do agente primeiro", 2, categoriaDoCliente, false, true, false, false},
        {"modo 3: a do cliente primeiro", 3, categoriaDoCliente, false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The mode is a sales parameter of the company, so it must be given as the world is made
        // and not changed by the preparation.
        novoMundo({{"filtro_categoria_pedido", c.modoCategoria}});
        c.prepara();
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // Everything ready: the first line opens, and is left.
            if (c.condicaoUnica)
                dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
            digita(h.DBEdit4, chave(cliente));
            dialogs.verify();
            const auto f = [&h](const char* nome) { return h.MainTable->fieldByName(QLatin1String(nome)).asString(); };
            EXPECT_EQ(f("CODIGO_CLIENTE"), chave(cliente));
            EXPECT_EQ(f("NOME_CLIENTE"), u"Cliente"_s);
            EXPECT_EQ(f("SEQUENCIAL_REGIAO_VENDA"), chave(regiao));
            // In modes 2 and 3 both the agent and the customer have a category to offer, and the
            // mode alone decides which comes first. The rows are the same in both cases, so a
            // difference can only come from the order of the lists.
            EXPECT_EQ(f("SEQUENCIAL_CATEGORIA_PEDIDO"), chave(c.categoriaDoCliente ? doCliente : categoria));
            EXPECT_EQ(f("DESCRICAO_CATEGORIA"), c.categoriaDoCliente ? u"Do Cliente"_s : u"Venda"_s);
            EXPECT_EQ(h.edtNumeroTabela->text(), chave(c.tabelaDois ? segunda : tabela));
            EXPECT_EQ(f("DESCRICAO_TABELA_PRECO"), c.tabelaDois ? u"Tabela Dois"_s : u"Tabela"_s);
            EXPECT_EQ(h.edtNumeroTabela->isEnabled(), !c.tabelaTravada);
            EXPECT_EQ(f("CODIGO_CONDICAO_PAGAMENTO"), c.condicaoUnica ? chave(condicao) : QString());
            EXPECT_EQ(h.edtCondicaoPagamento->isEnabled(), !c.condicaoUnica);
            if (!c.condicaoUnica) {
                // The first flag not ready is the condition's: the field before it.
                EXPECT_EQ(QApplication::focusWidget(), h.edtNumeroTabela);
                EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 0);
            }
            EXPECT_EQ(f("ID_ESPECIE_COBRANCA"), chave(especie));
            // The export page depends on the customer's state being 'EX' and is judged right after
            // he is typed, on an order that is still being made.
            EXPECT_EQ(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.Tab_Exp)), c.exportacao);
        });
        dialogs.verify();
    }
}

// The category typed on a new order's header, after the exit: its
// description, whether it was accepted and the return-invoice panel; an
// unknown or inactive category is refused with its message, an emptied one
// only loses its description, one of other companies passes as typed.
TEST_F(PartesPedidoTest, TheCategoryTypedOnTheHeader)
{
    // Makes a category linked to the agent, so belonging to him is not in question and the result
    // of a case depends on the columns it passes in.
    const auto outra = [this](const Campos& campos) {
        const double c = id();
        insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                    Campos{{"sequencial_categoria_pedido", c}, {"descricao", "Outra"}, {"consulta_sit_cliente_sefaz", 0}}
                        + campos);
        insereLinha(session(), u"korva_ven.categoria_pedido_representante"_s,
                    {{"sequencial_categoria_pedido", c}, {"codigo_representante", agente}});
        return chave(c);
    };
    // One entry in the category field. No customer is typed in this test, so the header stays
    // incomplete and no line dialog gets in the way.
    struct Caso {
        const char* caso;
        std::function<QString()> prepara; // the value typed
        bool antes;                       // the world's category typed first
        bool recusa;
        const char* descricao;
        bool aceita; // Categoria_OK
        bool devolucao;
    };
    const Caso casos[] = {
        {"apagada", [] { return QString(); }, true, false, "", true, false},
        {"desconhecida", [this] { return chave(id()); }, false, true, "", false, false},
        {"inativa do agente", [&] { return outra({{"ativa", 0}}); }, false, true, "", false, false},
        {"só de outra empresa",
         [&] {
             // Restricted to a list of companies that holds company 1 only, while the worlds count
             // from 700. Leaving the field does not look at that; it is the save which refuses a
             // category of other companies.
             const QString c = outra({{"ativa", 1}, {"permissao_empresa", 1}});
             exec(u"INSERT INTO korva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES "
                  "(%1, 1)"_s.arg(c));
             return c;
         },
         false, false, "Outra", true, false},
        {"faturamento de produto em falta", [&] { return outra({{"ativa", 1}, {"faturamento_produto_falta", 1}}); },
         false, false, "Outra", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo();
        const QString valor = c.prepara();
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.DBEdit3->isVisible() && h.DBEdit3->isEnabled());
            // Emptying needs something to empty: the world's category is typed first, which also
            // sets Categoria_OK. The flag is expected to be still true afterwards, because an
            // emptied field loses its description without being judged again.
            if (c.antes) {
                digita(h.DBEdit3, chave(categoria));
                ASSERT_TRUE(h.Categoria_OK);
            }
            if (c.recusa)
                dialogs.expectMessage(u"Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou "
                                      "Representante, ou se está ativa!"_s);
            if (valor.isEmpty()) {
                // An empty value cannot be typed, so the text is selected and deleted by key and
                // the field is left with Tab, which runs the same exit as a typed value.
                h.DBEdit3->setFocus();
                QCoreApplication::processEvents();
                h.DBEdit3->selectAll();
                QTest::keyClick(h.DBEdit3, Qt::Key_Delete);
                UiDriver::tab();
                QCoreApplication::processEvents();
            } else {
                digita(h.DBEdit3, valor);
            }
            dialogs.verify();
            EXPECT_EQ(h.MainTable->fieldByName(u"DESCRICAO_CATEGORIA"_s).asString(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(h.Categoria_OK, c.aceita);
            EXPECT_EQ(h.pnlNotaDevolucao->isVisible(), c.devolucao);
            // The flag and the panel go in opposite directions: as soon as the category asks for a
            // return invoice the panel shows and the header is held back until one is given.
            EXPECT_EQ(h.NotaDevolucao_Ok, !c.devolucao);
            if (c.recusa) {
                EXPECT_EQ(QApplication::focusWidget(), h.DBEdit3);
            }
        });
        dialogs.verify();
    }
}

// The save's completions and the refusals that depend on a mode: a card
// species passes a blocked customer, freight is charged only under
// modalities 0 and 3 and its type follows the modality, a section the
// customer has none of and a team outside team mode are dropped, mode 3
// takes the customer's category like mode 2, team mode needs a team.
TEST_F(PartesPedidoTest, TheSavesCompletionsAndItsModes)
{
    // One save and one column to look at afterwards. A message means a refusal, with the column
    // still at its old value; without one, the column shows what the save stored or completed.
    struct Caso {
        const char* caso;
        Campos parametros;
        Campos pedido;
        std::function<void()> prepara;
        const char* mensagem; // nullptr: saved
        // Passed to coluna, so it may be an expression. Where a value must have been dropped,
        // coalesce turns the null into the word "nula", which cannot be mistaken for an empty
        // text.
        const char* coluna;   // of the stored order, after the save
        const char* valor;
    };
    const auto nada = [] {};
    const Caso casos[] = {
        {"cartão com o cliente bloqueado", {}, {},
         [&] {
             // The block alone makes the save fail, as the test of the refusals shows. Changing
             // the species to the card type 'CT' is the one difference that lets this order
             // through.
             exec(u"UPDATE korva_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = %1"_s.arg(chave(especie)));
             exec(u"INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
                  "VALUES (nextval('korva_fin.sq_historico_bloqueio_cliente'), %1, '2026-03-02', 'B')"_s.arg(chave(cliente)));
         },
         nullptr, "observacao_pedido", "depoisantes"},
        {"frete cobrado na modalidade 3", {}, {{"cobrar_frete_venda", 1}, {"codigo_modalidade_frete", 3}}, nada, nullptr,
         "tipo_frete", "C"},
        {"frete cobrado na modalidade 1", {}, {{"cobrar_frete_venda", 1}, {"codigo_modalidade_frete", 1}}, nada,
         "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", "observacao_pedido",
         "antes"},
        {"modalidade 2", {}, {{"codigo_modalidade_frete", 2}}, nada, nullptr, "tipo_frete", "F"},
        {"seção sem seções do cliente", {}, {{"id_secao_comercial", 5}}, nada, nullptr,
         "coalesce(id_secao_comercial::text, 'nula')", "nula"},
        {"equipe fora do modo equipe", {}, {{"id_equipe_venda", 77}},
         [&] {
             // The user is made a member of the team, so its removal from the order cannot be laid
             // to a missing permission; it follows from the company not working by teams.
             insereLinha(session(), u"korva_ven.equipe_venda"_s,
                         {{"id_equipe_venda", 77}, {"codigo_equipe_venda", 77}, {"descricao", "Equipe"}});
             exec(u"INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (77, upper(session_user))"_s);
         },
         nullptr,
         "coalesce(id_equipe_venda::text, 'nula')", "nula"},
        {"modo 3 com a categoria do cliente", {{"filtro_categoria_pedido", 3}}, {},
         [&] {
             // Without the agent's link only the customer's can justify the category. A save that
             // passes therefore shows that mode 3 accepts it.
             exec(u"DELETE FROM korva_ven.categoria_pedido_representante WHERE codigo_representante = %1"_s.arg(chave(agente)));
             insereLinha(session(), u"korva_ven.categoria_pedido_cliente"_s,
                         {{"sequencial_categoria_pedido", categoria}, {"codigo_cliente", cliente}});
         },
         nullptr, "observacao_pedido", "depoisantes"},
        {"modo equipe sem equipe", {{"filtro_digitacao_pedido", "E"}}, {}, nada,
         "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", "observacao_pedido", "antes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo(c.parametros);
        const double p = pedido(Campos{{"situacao", "E"}, {"fechado", 0}, {"observacao_pedido", "antes"}} + c.pedido);
        c.prepara();
        test::ScriptedDialogs dialogs;
        altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            digita(h.DBMemo5, u"depois"_s, false);
            // The orders here have no lines, so the question about closing comes in every case,
            // ahead of a refusal if there is one.
            dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
            if (c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            h.B_Grava->click();
            dialogs.verify();
            if (c.mensagem) {
                EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                h.B_Sair->click();
            }
        });
        dialogs.verify();
        // Read once the header has gone, so it shows what is committed: "depoisantes" for a save
        // that went through, "antes" for one that was refused and then abandoned.
        EXPECT_EQ(coluna(p, c.coluna), QString::fromUtf8(c.valor));
    }
}

// The category search in its four modes: the agent's, the customer's, both
// with the agent's first or the customer's first (a category of both listed
// once for each), defaults first; never an inactive one nor one of other
// companies only. The chosen one passes the exit as a typed one.
TEST_F(PartesPedidoTest, TheCategorySearchByMode)
{
    for (int modo = 0; modo <= 3; ++modo) {
        SCOPED_TRACE(modo);
        novoMundo({{"filtro_categoria_pedido", modo}});
        // No species for the agent: the header stays short of ready.
        exec(u"DELETE FROM korva_fin.especie_cobranca_repres WHERE codigo_representante = %1"_s.arg(chave(agente)));
        // The two flags decide on whose list the category goes. A customer's link made here is
        // marked default, which is why the categories that must not be proposed have to be
        // corrected afterwards.
        const auto nova = [this](const char* descricao, int ativa, bool doAgente, bool doCliente) {
            const double c = id();
            insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                        {{"sequencial_categoria_pedido", c}, {"descricao", descricao}, {"ativa", ativa},
                         {"consulta_sit_cliente_sefaz", 0}});
            if (doAgente)
                insereLinha(session(), u"korva_ven.categoria_pedido_representante"_s,
                            {{"sequencial_categoria_pedido", c}, {"codigo_representante", agente}});
            if (doCliente)
                insereLinha(session(), u"korva_ven.categoria_pedido_cliente"_s,
                            {{"sequencial_categoria_pedido", c}, {"codigo_cliente", cliente}, {"\"DEFAULT\"", 1}});
            return chave(c);
        };
        const QString doCliente = nova("Do Cliente", 1, false, true);
        const QString ambas = nova("De Ambos", 1, true, false);
        // Made with the agent's link only and given the customer's by hand, without the default
        // mark, so that it stands after "Do Cliente" in the customer's part of the list.
        insereLinha(session(), u"korva_ven.categoria_pedido_cliente"_s,
                    {{"sequencial_categoria_pedido", ambas.toDouble()}, {"codigo_cliente", cliente}});
        const QString inativa = nova("Inativa", 0, true, true);
        const QString outraEmpresa = nova("De Outra Empresa", 1, true, true);
        // Only "Do Cliente" is the customer's default, which the customer proposes.
        exec(u"UPDATE korva_ven.categoria_pedido_cliente SET \"DEFAULT\" = 0 WHERE sequencial_categoria_pedido IN (%1, %2)"_s
                 .arg(inativa, outraEmpresa));
        // Allowed for company 1 alone, hence not for this world's. It is linked to both agent and
        // customer like the inactive one, so nothing but the restriction can keep it out of the
        // list.
        exec(u"UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = %1"_s.arg(
            outraEmpresa));
        exec(u"INSERT INTO korva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (%1, 1)"_s
                 .arg(outraEmpresa));
        const QString doAgente = chave(categoria);
        // The index is the mode. In modes 2 and 3 the two lists are joined, not merged, so "De
        // Ambos" stands once in each part: mode 2 gives the agent's pair and then the customer's,
        // mode 3 the reverse.
        const QList<QStringList> esperados = {{doAgente, ambas},
                                              {doCliente, ambas},
                                              {doAgente, ambas, doCliente, ambas},
                                              {doCliente, ambas, doAgente, ambas}};
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            digita(h.DBEdit4, chave(cliente));
            ASSERT_TRUE(h.B_Categoria->isVisible() && h.B_Categoria->isEnabled());
            QStringList oferecidos;
            // The search window's query is read through its global object while the window is
            // open. The first column holds the key; placing the query on "De Ambos" and returning
            // Accepted stands for the user choosing that row.
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                for (int r = 0; r < q.recordCount(); ++r)
                    oferecidos << chave(q.fields().at(0)->valueAt(r).toDouble());
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), ambas.toDouble()));
                return int(QDialog::Accepted);
            });
            h.B_Categoria->click();
            dialogs.verify();
            EXPECT_EQ(oferecidos, esperados.at(modo));
            // "De Ambos" is on the list in all four modes, so the same choice works throughout.
            // Its description and the flag are filled in only by the field's exit, which shows
            // that a chosen value takes the same path as a typed one.
            EXPECT_EQ(h.MainTable->fieldByName(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).asString(), ambas);
            EXPECT_EQ(h.MainTable->fieldByName(u"DESCRICAO_CATEGORIA"_s).asString(), u"De Ambos"_s);
            EXPECT_TRUE(h.Categoria_OK);
        });
        dialogs.verify();
    }
}

// Typing by sales region: the customer must be the agent's in one of the
// agent's regions; the order takes the customer's region, another region of
// the agent too; a customer of a region the agent does not serve is
// refused and emptied.
TEST_F(PartesPedidoTest, TheCustomerTypedByRegion)
{
    // Where the customer's region stands towards the agent. His link to the agent is intact in all
    // three cases, so the region alone decides.
    struct Caso {
        const char* caso;
        int regiaoDoCliente; // 0 the world's, 1 another of the agent, 2 one the agent does not serve
    };
    const Caso casos[] = {{"região do agente", 0}, {"outra região do agente", 1}, {"região que o agente não atende", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo({{"filtro_digitacao_pedido", "R"}});
        const double outra = id(), alheia = id();
        insereLinha(session(), u"korva_fin.regiao_venda"_s,
                    {{"sequencial_regiao_venda", outra}, {"descricao", "Interior"}, {"nome", "Interior"}});
        insereLinha(session(), u"korva_fin.regiao_venda"_s,
                    {{"sequencial_regiao_venda", alheia}, {"descricao", "Litoral"}, {"nome", "Litoral"}});
        for (double r : {regiao, outra}) {
            insereLinha(session(), u"korva_fin.regiao_representante"_s,
                        {{"codigo_representante", agente}, {"sequencial_regiao_venda", r}});
        }
        // The user may see all three regions, the one the agent does not serve included. The
        // refusal of the third case can then come only from the agent's regions.
        for (double r : {regiao, outra, alheia})
            exec(u"INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), %1)"_s
                     .arg(chave(r)));
        const double doCliente = c.regiaoDoCliente == 0 ? regiao : c.regiaoDoCliente == 1 ? outra : alheia;
        exec(u"UPDATE korva_fin.cliente SET sequencial_regiao_venda = %1 WHERE codigo_cliente = %2"_s.arg(chave(doCliente),
                                                                                                      chave(cliente)));
        const bool aceito = c.regiaoDoCliente != 2;
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(h.MainTable->fieldByName(u"CODIGO_REPRESENTANTE"_s).asString(), chave(agente));
            // An accepted customer completes the header, so the first line opens; a refused one
            // brings the message instead, and the two scripts exclude each other.
            if (aceito)
                dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
            else
                dialogs.expectMessage(u"Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda "
                                      "informada!"_s);
            digita(h.DBEdit4, chave(cliente));
            dialogs.verify();
            if (aceito) {
                EXPECT_EQ(h.MainTable->fieldByName(u"SEQUENCIAL_REGIAO_VENDA"_s).asString(), chave(doCliente));
                EXPECT_EQ(h.MainTable->fieldByName(u"REGIAO_VENDA"_s).asString(),
                          c.regiaoDoCliente == 0 ? u"Capital"_s : u"Interior"_s);
            } else {
                // Unlike a refusal that keeps the typed value, this one empties the field. The
                // focus goes back to it for another customer.
                EXPECT_TRUE(h.MainTable->fieldByName(u"CODIGO_ENTIDADE_CLIENTE"_s).isNull());
                EXPECT_EQ(QApplication::focusWidget(), h.DBEdit4);
            }
        });
        dialogs.verify();
        // An accepted customer's order was stored before its first line.
        EXPECT_EQ(conta(u"SELECT count(*) FROM korva_ven.pedido WHERE codigo_empresa = %1 AND sequencial_regiao_venda = %2"_s
                            .arg(chave(m_empresa), chave(doCliente))),
                  aceito ? 1 : 0);
    }
}

// F3 in the customer field searches the agent's customers, those whose link
// is in force only; a cancelled search changes nothing; Esc goes to the
// agent's field.
TEST_F(PartesPedidoTest, F3AndEscInTheCustomerField)
{
    const double excluido = id();
    insereLinha(session(), u"korva_ven.entidade"_s,
                {{"id_entidade", excluido}, {"codigo_entidade", excluido}, {"nome", "Antigo"}, {"fantasia", "Antigo"}});
    insereLinha(session(), u"korva_fin.cliente"_s,
                {{"codigo_cliente", excluido}, {"id_entidade", excluido}, {"razao_social", "Antigo Ltda"}, {"tipo_pessoa", "J"}});
    // The former customer is linked to the same agent, but the link carries an end date, so he
    // must be missing from the list. Nothing else sets him apart for the search.
    exec(u"INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao, "
         "usuario_exclusao) VALUES (%1, %2, current_date, 'X')"_s.arg(chave(excluido), chave(agente)));
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.B_Cliente->isVisible() && h.B_Cliente->isEnabled());
        QStringList oferecidos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                oferecidos << chave(q.fields().at(0)->valueAt(r).toDouble());
            return int(QDialog::Rejected);
        });
        // The focus event has to be delivered before the key, so that the key meets a field which
        // has been properly entered.
        h.DBEdit4->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(h.DBEdit4, Qt::Key_F3);
        dialogs.verify();
        // The whole list is compared, with no filter for this world. Customers of other worlds do
        // not appear because they belong to other agents.
        EXPECT_EQ(oferecidos, QStringList{chave(cliente)});
        EXPECT_TRUE(h.MainTable->fieldByName(u"CODIGO_ENTIDADE_CLIENTE"_s).isNull());
        QTest::keyClick(h.DBEdit4, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), h.DBEdit1);
    });
    dialogs.verify();
}

// A new order takes the discount of its most specific commercial agreement:
// the company's for the customer before the company's for anyone; without
// own ones, the one its head office extends to the chain.
TEST_F(PartesPedidoTest, ANewOrderTakesItsCommercialAgreement)
{
    struct Caso {
        const char* caso;
        bool proprios;
        const char* valor; // CONDICAO_DESCONTO_VALOR:CONDICAO_DESCONTO_ACRESCER stored
    };
    const Caso casos[] = {{"o do cliente antes do da empresa", true, "3.00:0.50"}, {"o da matriz à rede", false, "2.00:0.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo();
        // Adds one agreement with a key of its own. Which columns are given decides how far it
        // reaches: a company, a customer, or a head office with its chain.
        const auto acordo = [this](const Campos& campos) {
            insereLinha(session(), u"korva_ven.condicao_desconto"_s, Campos{{"id_condicao_desconto", id()}} + campos);
        };
        // Two agreements of the company compete here: a discount of 1 for anyone, and 3 with 0.5
        // added for this customer. The expected 3.00:0.50 can only come from the narrower one.
        if (c.proprios) {
            acordo({{"codigo_empresa", m_empresa}, {"desconto_instrucao", 1}});
            acordo({{"codigo_empresa", m_empresa}, {"codigo_cliente", cliente}, {"desconto_financeiro", 3},
                    {"desconto_financeiro_acrescido", 0.5}});
        }
        // The head office, another customer, extends its agreement to its chain.
        const double matriz = id();
        insereLinha(session(), u"korva_fin.cliente"_s,
                    {{"codigo_cliente", matriz}, {"razao_social", "Matriz Ltda"}, {"tipo_pessoa", "J"},
                     {"cgc", "11222333000262"}});
        // The chain is known by the head office's tax number, kept on the customer. The head
        // office's agreement exists in both cases, so the first one also shows that it yields to
        // the company's own.
        exec(u"UPDATE korva_fin.cliente SET cgc_matriz = '11222333000262' WHERE codigo_cliente = %1"_s.arg(chave(cliente)));
        acordo({{"codigo_cliente", matriz}, {"desconto_instrucao", 2}, {"desconto_instrucao_acrescido", 0}, {"incluir_rede", 1}});
        test::ScriptedDialogs dialogs;
        double numero = 0;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
            digita(h.DBEdit4, chave(cliente));
            numero = h.MainTable->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
        });
        dialogs.verify();
        ASSERT_NE(numero, 0);
        // Rounding in SQL gives both parts two decimals whatever the column's scale, so a stored 3
        // compares as 3.00.
        EXPECT_EQ(coluna(numero, "concat(round(condicao_desconto_valor, 2), ':', round(condicao_desconto_acrescer, 2))"),
                  QString::fromUtf8(c.valor));
    }
}

// The agent search: by sales region, the agents of regions someone sees
// (all of them when the user sees every region, else the user's own); by
// sales team, the members of the user's teams, of the order's team once it
// has one.
TEST_F(PartesPedidoTest, TheAgentSearchByRegionAndByTeam)
{
    // One search and whom it may offer. The regions and teams are the same in every case; only the
    // mode, the user's view and the team on the order change.
    struct Caso {
        const char* caso;
        const char* filtro;
        int visualizarPedidos;
        bool semEquipe; // the team proposed is emptied before the search
        bool ambos;     // both agents offered, else the world's only
    };
    const Caso casos[] = {
        {"região, vê todas", "R", 1, false, true},
        {"região, só as suas", "R", 0, false, false},
        {"equipe do pedido", "E", 1, false, false},
        {"equipes do usuário", "E", 1, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        novoMundo({{"filtro_digitacao_pedido", c.filtro}});
        exec(u"UPDATE korva_rh.funcionario SET visualizar_pedidos = %1 WHERE username = upper(session_user)"_s.arg(
            c.visualizarPedidos));
        // The user is a supervising agent: he may search for others.
        exec(u"UPDATE korva_fin.representante SET tipo_agente = 'S' WHERE codigo_representante = %1"_s.arg(chave(agente)));
        const double entidadeDois = id(), dois = id(), outraRegiao = id(), norte = id(), sul = id();
        insereLinha(session(), u"korva_ven.entidade"_s,
                    {{"id_entidade", entidadeDois}, {"codigo_entidade", entidadeDois}, {"nome", "Agente Dois"},
                     {"fantasia", "Agente Dois"}});
        insereLinha(session(), u"korva_fin.representante"_s,
                    {{"codigo_representante", dois}, {"id_entidade", entidadeDois}, {"nome_fantasia", "Agente Dois"}});
        insereLinha(session(), u"korva_fin.regiao_venda"_s,
                    {{"sequencial_regiao_venda", outraRegiao}, {"descricao", "Interior"}, {"nome", "Interior"}});
        insereLinha(session(), u"korva_fin.regiao_representante"_s,
                    {{"codigo_representante", agente}, {"sequencial_regiao_venda", regiao}});
        insereLinha(session(), u"korva_fin.regiao_representante"_s,
                    {{"codigo_representante", dois}, {"sequencial_regiao_venda", outraRegiao}});
        // The second agent's region is seen only by another user. That is enough for a user who
        // sees everything, but it keeps the agent from one limited to his own regions.
        exec(u"INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) VALUES (upper(session_user), %1), "
             "('OUTRO', %2)"_s.arg(chave(regiao), chave(outraRegiao)));
        // Each team has one agent, and the user belongs to both teams. The agent proposed brings
        // the first team to the order, which limits the search to him; with the team emptied, the
        // user's two teams bring both agents back.
        for (const auto& [equipe, membro] : {std::pair{norte, agente}, std::pair{sul, dois}}) {
            insereLinha(session(), u"korva_ven.equipe_venda"_s,
                        {{"id_equipe_venda", equipe}, {"codigo_equipe_venda", equipe}, {"descricao", "Equipe"}});
            exec(u"INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (%1, upper(session_user))"_s
                     .arg(chave(equipe)));
            insereLinha(session(), u"korva_ven.equipe_venda_membro"_s,
                        {{"id_equipe_venda", equipe}, {"codigo_representante", membro}});
        }
        const QStringList esperados =
            c.ambos ? QStringList{chave(entidadeAgente), chave(entidadeDois)} : QStringList{chave(entidadeAgente)};
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            if (c.semEquipe) {
                // Cleared by key and left with Tab, as a user would do it, so the field's exit
                // takes the team off the order before the search is opened.
                h.dbEquipeVenda->setFocus();
                QCoreApplication::processEvents();
                h.dbEquipeVenda->selectAll();
                QTest::keyClick(h.dbEquipeVenda, Qt::Key_Delete);
                UiDriver::tab();
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(h.b_representante->isVisible() && h.b_representante->isEnabled());
            QStringList oferecidos;
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                // Agents of other worlds' regions and teams are not this one's concern.
                for (int r = 0; r < q.recordCount(); ++r) {
                    // The query may hold agents of worlds made earlier, since the user row is
                    // shared. Only the two of this world are kept, in the order in which they were
                    // offered, which the comparison also checks.
                    const QString e = chave(q.fields().at(0)->valueAt(r).toDouble());
                    if (e == chave(entidadeAgente) || e == chave(entidadeDois))
                        oferecidos << e;
                }
                return int(QDialog::Rejected);
            });
            h.b_representante->click();
            dialogs.verify();
            EXPECT_EQ(oferecidos, esperados);
        });
        dialogs.verify();
    }
}

// A customer who buys in commercial sections: the section decides the
// table, so none is proposed and its field is locked; the section panel
// shows and the header waits, the focus back on the customer. An unknown
// section changes nothing and says nothing; the customer's section brings
// its table, without the table's own checks.
TEST_F(PartesPedidoTest, ACustomerWithSectionsLeavesTheTableToTheSection)
{
    const double secao = id();
    insereLinha(session(), u"korva_ven.secao_comercial"_s, {{"id_secao_comercial", secao}, {"descricao", "Açougue"}});
    // The link carries the table as well: for this customer the section is what leads to a price
    // table.
    insereLinha(session(), u"korva_ven.secao_comercial_cliente"_s,
                {{"codigo_cliente", cliente}, {"id_secao_comercial", secao}, {"sequencial_tabela_preco", tabela}});
    // The header shows a table by its number and stores it by its key, so the number is fetched to
    // compare with the field.
    const QString numeroTabela =
        scalar(u"SELECT numero_tabela FROM korva_ven.tabela_preco WHERE sequencial_tabela_preco = %1"_s.arg(chave(tabela)));
    struct Caso {
        const char* caso;
        double secao;
        const char* descricao;
        bool aceita;
    };
    // Both cases run on one open header, and the order matters: the unknown section must leave the
    // table empty, which could no longer be told once the valid one had filled it.
    const Caso casos[] = {
        {"unknown section", secao + 1000, "", false},
        {"the customer's section", secao, "Açougue", true},
    };
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_FALSE(h.Panel_Secao->isVisible());
        digita(h.DBEdit4, chave(cliente));
        // The panel was hidden before the customer was typed, so it is he who brings it up. With
        // Secao_OK false the header is not ready, hence no line dialog is scripted.
        EXPECT_TRUE(h.Panel_Secao->isVisible());
        EXPECT_TRUE(h.MainTable->fieldByName(u"NUMERO_TABELA"_s).isNull());
        EXPECT_FALSE(h.edtNumeroTabela->isEnabled());
        EXPECT_FALSE(h.B_TabelaPreco->isEnabled());
        EXPECT_FALSE(h.Secao_OK);
        EXPECT_EQ(QApplication::focusWidget(), h.DBEdit4);
        EXPECT_EQ(h.Q_Item_Pedido.recordCount(), 0);
        ASSERT_TRUE(h.DBEdit9->isVisible() && h.DBEdit9->isEnabled());
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            digita(h.DBEdit9, chave(c.secao));
            const auto f = [&h](const char* n) { return h.MainTable->fieldByName(QLatin1String(n)).asString(); };
            EXPECT_EQ(f("DESCRICAO_SECAO_COMERCIAL"), QString::fromUtf8(c.descricao));
            EXPECT_EQ(f("NUMERO_TABELA"), c.aceita ? numeroTabela : QString());
            EXPECT_EQ(h.MainTable->fieldByName(u"SEQUENCIAL_TABELA_PRECO"_s).asFloat() == tabela, c.aceita);
            // The section settles both flags together: once it is accepted the table counts as
            // accepted too.
            EXPECT_EQ(h.Secao_OK && h.TabelaPreco_OK, c.aceita);
        }
    });
    dialogs.verify();
}

// An open order's category changed on the header checks the ICMS group of
// each line for the new category: a line without one is named and the save
// refused; a save that keeps the category does not look.
TEST_F(PartesPedidoTest, ANewCategoryNeedsTheICMSGroupOfEachLine)
{
    for (const bool muda : {true, false}) {
        SCOPED_TRACE(muda ? "categoria trocada" : "categoria mantida");
        novoMundo();
        const double grupo = id();
        // The group exists and is given to the product, but has no entry for the new category,
        // which is what the check looks for. The description is made longer than the message
        // shows.
        insereLinha(session(), u"korva_ven.grupo_icms"_s, {{"sequencial_grupo_icms", grupo}, {"codigo_grupo_icms", "G7"}});
        exec(u"UPDATE korva_ven.produto SET sequencial_grupo_icms = %1, descricao = 'Picanha maturada especial' WHERE "
             "sequencial_produto = %2"_s.arg(chave(grupo), chave(produto)));
        const double nova = id();
        insereLinha(session(), u"korva_ven.categoria_pedido"_s,
                    {{"sequencial_categoria_pedido", nova}, {"descricao", "Bonificação"}, {"ativa", 1},
                     {"consulta_sit_cliente_sefaz", 0}});
        // The new category is linked to the agent and active, so it passes when typed and only the
        // ICMS check can stand in its way.
        insereLinha(session(), u"korva_ven.categoria_pedido_representante"_s,
                    {{"sequencial_categoria_pedido", nova}, {"codigo_representante", agente}});
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"observacao_pedido", "antes"}});
        item(p);
        test::ScriptedDialogs dialogs;
        altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            digita(h.DBMemo5, u"depois"_s, false);
            // Asked only when the category is kept. With a changed one the ICMS check stops the
            // save before it gets as far as the question.
            if (!muda)
                dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
            if (muda) {
                ASSERT_TRUE(h.DBEdit3->isVisible() && h.DBEdit3->isEnabled());
                digita(h.DBEdit3, chave(nova));
                // The message names the category, the destination, the group and then the
                // products, each with its code and the first 20 characters of its description:
                // "Picanha maturada especial" is cut to "Picanha maturada esp".
                dialogs.expectMessage(u"Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a "
                                      "categoria %1 e destino %2\nGrupo ICMS: G7\nProdutos: \nP%3 Picanha maturada esp"_s
                                          .arg(chave(nova), h.MainTable->fieldByName(u"CODIGO_REGIAO_UF"_s).asString(),
                                               chave(produto)));
            }
            h.B_Grava->click();
            dialogs.verify();
            if (muda) {
                EXPECT_EQ(h.MainTable->state(), db::DatasetState::Edit);
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                h.B_Sair->click();
            }
        });
        dialogs.verify();
        // Category and note are compared as one text, so a refused save must have stored neither
        // of them, while the save with the same category stores the note although its line has no
        // group entry either.
        EXPECT_EQ(coluna(p, "concat(sequencial_categoria_pedido, ':', observacao_pedido)"),
                  muda ? u"%1:antes"_s.arg(chave(categoria)) : u"%1:depoisantes"_s.arg(chave(categoria)));
    }
}

} // namespace
